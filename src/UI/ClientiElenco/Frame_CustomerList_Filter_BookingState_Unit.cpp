/*
 * Keeps one optional booking state behind four icon buttons. A released button passes its tag to
 * the inherited click handling, and Handle then toggles FSelectedValue, plays the feedback,
 * redraws the icons and reports the change. Tags 1 to 4 double as enum values, while the button
 * and image arrays use the tag minus one. Clear and SetIsEnabled first drop a click that is still
 * waiting.
 */
#include "UI/ClientiElenco/Frame_CustomerList_Filter_BookingState_Unit.h"

#include <QLabel>
#include <QPixmap>

#include "UI/ClientiElenco/Common_Images_3_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

std::atomic<int> TFrame_CustomerList_Filter_BookingState::FCreationCounter{0};

namespace Frame_CustomerList_Filter_BookingState_Unit_detail {

using S = TCustomerListFilter_BookingTemporalState;
std::array<QString, 4> Hints() {
    return {u"Prenotazione in corso"_s, u"Prenotazione da confermare"_s, u"Futuro"_s, u"Passato"_s};
}

// A plain cast without a check, so callers must pass 1 to 4; Handle tests the range before it
// calls this.
S StateOf(int a_tag) { return S(a_tag); }

}  // namespace Frame_CustomerList_Filter_BookingState_Unit_detail

namespace BSF_D = Frame_CustomerList_Filter_BookingState_Unit_detail;

// Two different failures are kept apart: None gives null, while a value outside the enum raises. A
// new state therefore needs a case here and in GetColor.
const QImage* TCustomerListFilterBookingTemporalState_BitmapHelper::GetBitmap48px(BSF_D::S AState, bool AIsOn) {
    const char* name = nullptr;
    switch (AState) {
        case BSF_D::S::clf_bts_None: return nullptr;
        case BSF_D::S::clf_bts_SullaSpiaggia: name = AIsOn ? "img_beach_32px_18FFFF" : "img_beach_32px_757575"; break;
        case BSF_D::S::clf_bts_DaConfermare:
            name = AIsOn ? "img_calendar_question_32px_18FFFF" : "img_calendar_question_32px_757575";
            break;
        case BSF_D::S::clf_bts_Futuro: name = AIsOn ? "img_calendar_32px_18FFFF" : "img_calendar_32px_757575"; break;
        case BSF_D::S::clf_bts_Passato: name = AIsOn ? "img_calendar_remove_32px_18FFFF" : "img_calendar_remove_32px_757575"; break;
        default: throw Exception(u"Error Message"_s);
    }
    return TCommon_Images_3::Instance().Image(QString::fromLatin1(name));
}

uint32_t TCustomerListFilterBookingTemporalState_BitmapHelper::GetColor(BSF_D::S AState, bool AIsOn) {
    switch (AState) {
        case BSF_D::S::clf_bts_None: return 0;
        case BSF_D::S::clf_bts_SullaSpiaggia:
        case BSF_D::S::clf_bts_DaConfermare:
        case BSF_D::S::clf_bts_Futuro:
        case BSF_D::S::clf_bts_Passato: return AIsOn ? 0xFF18FFFFu : 0xFF757575u;
        default: throw Exception(u"Error Message"_s);
    }
}

TFrame_CustomerList_Filter_BookingState::TFrame_CustomerList_Filter_BookingState(QWidget* AOwner)
    : TFrame_QuattroPulsanti_Sfumati(AOwner, BSF_D::Hints(), QRect(9, 9, 32, 32), u"BookingState filter click"_s) {
    setObjectName(u"TFrame_CustomerList_Filter_BookingState%1"_s.arg(++FCreationCounter));
    resize(369, 74);
    setMinimumSize(369, 74);
    Clear();
}

TFrame_CustomerList_Filter_BookingState::~TFrame_CustomerList_Filter_BookingState() = default;

// Does not call FOnChanged, so an owner that filters by the state must refresh its list itself.
void TFrame_CustomerList_Filter_BookingState::Clear() {
    DropPendingClick();
    FSelectedValue = BSF_D::S::clf_bts_None;
    RefreshImages();
}

// The waiting click is dropped so that it cannot change the choice after the buttons are disabled.
// The chosen state is kept.
void TFrame_CustomerList_Filter_BookingState::SetIsEnabled(bool AValue) {
    DropPendingClick();
    for (QWidget* b : Buttons) b->setEnabled(AValue);
}

void TFrame_CustomerList_Filter_BookingState::RefreshImages() {
    for (int i = 0; i < 4; ++i) {
        const BSF_D::S state = BSF_D::StateOf(i + 1);
        // At most one icon is drawn as on, because each is compared with the single
        // FSelectedValue.
        const QImage* bitmap = TCustomerListFilterBookingTemporalState_BitmapHelper::GetBitmap48px(state, state == FSelectedValue);
        if (bitmap) Images[size_t(i)]->setPixmap(QPixmap::fromImage(*bitmap));
        else Images[size_t(i)]->clear();
    }
}

void TFrame_CustomerList_Filter_BookingState::ButtonReleased(int AIndex) {
    BtnClick(Buttons[size_t(AIndex)]->property("Tag").toInt());
}

void TFrame_CustomerList_Filter_BookingState::Handle(int ATag) {
    if (ATag < 1 || ATag > 4) return;
    const BSF_D::S state = BSF_D::StateOf(ATag);
    bool isOn = true;
    // With nothing chosen, tag 2 selects state 2 and reports it as on; tag 2 again resets the
    // value to None and reports state 2 as off. Going straight from 2 to 3 sends one report, state
    // 3 on, and none for state 2.
    if (FSelectedValue == state) {
        FSelectedValue = BSF_D::S::clf_bts_None;
        isOn = false;
    } else {
        FSelectedValue = state;
    }
    FadeBackground(ATag - 1, -1);
    RunFeedback(ATag - 1, TCustomerListFilterBookingTemporalState_BitmapHelper::GetColor(state, isOn));
    RefreshImages();
    // Comes last, so the callback already sees the new FSelectedValue and icons.
    if (FOnChanged) FOnChanged(state, isOn);
}
