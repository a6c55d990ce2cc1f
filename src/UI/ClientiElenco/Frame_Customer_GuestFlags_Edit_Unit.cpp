/*
 * Keeps four on/off guest flags and draws each on a button of the base class. Prepare loads
 * FPrepared and FCurrent alike, Handle changes FCurrent alone, and IsModified compares the two;
 * Save gives back the edited state. Clear and Prepare both drop a waiting click, so it cannot
 * toggle flags loaded after it was made.
 */
#include "UI/ClientiElenco/Frame_Customer_GuestFlags_Edit_Unit.h"

#include <QLabel>
#include <QPixmap>
#include <QTransform>

#include "UI/ClientiElenco/Common_Images_3_Unit.h"

using namespace Qt::StringLiterals;

std::atomic<int> TFrame_Customer_GuestFlags_Edit::FCreationCounter{0};

namespace Frame_Customer_GuestFlags_Edit_Unit_detail {

// Flag values run one above the button index: index 0 gives value 1, index 3 gives value 4.
TCustomer_Flag FlagOf(int a_index) { return TCustomer_Flag(a_index + 1); }

std::array<QString, 4> Hints() {
    std::array<QString, 4> r;
    for (int i = 0; i < 4; ++i) r[size_t(i)] = TCustomer_Flag_Helper::Hint(FlagOf(i));
    return r;
}

}  // namespace Frame_Customer_GuestFlags_Edit_Unit_detail

using namespace Frame_Customer_GuestFlags_Edit_Unit_detail;

TFrame_Customer_GuestFlags_Edit::TFrame_Customer_GuestFlags_Edit(QWidget* AOwner)
    : TFrame_QuattroPulsanti_Sfumati(AOwner, Hints(), QRect(1, 1, 48, 48), u"GuestFlags click"_s) {
    setObjectName(u"TFrame_Customer_GuestFlags_Edit%1"_s.arg(++FCreationCounter));
    resize(369, 76);
    setMinimumSize(369, 76);
    Clear();
}

TFrame_Customer_GuestFlags_Edit::~TFrame_Customer_GuestFlags_Edit() = default;

bool& TFrame_Customer_GuestFlags_Edit::Current(int AIndex) { return FCurrent[size_t(AIndex)]; }
bool TFrame_Customer_GuestFlags_Edit::Current(int AIndex) const { return FCurrent[size_t(AIndex)]; }

void TFrame_Customer_GuestFlags_Edit::ImpostaModalitaFiltro() {
    FInModalitaFiltro = true;
    // The picture shrinks from 48 to 32 pixels around the same centre: 1 + 24 and 9 + 16 both give
    // 25.
    for (QLabel* img : Images) img->setGeometry(9, 9, 32, 32);
    RefreshImages();
}

void TFrame_Customer_GuestFlags_Edit::SetIsEnabled(bool AValue) {
    for (QWidget* b : Buttons) b->setEnabled(AValue);
}

void TFrame_Customer_GuestFlags_Edit::Clear() {
    FPrepared = {};
    FCurrent = {};
    FIsPrepared = false;
    RefreshImages();
    SetIsEnabled(false);
    DropPendingClick();
}

void TFrame_Customer_GuestFlags_Edit::Prepare(bool APin, bool ABookmark, bool AFlag, bool AStar) {
    FPrepared = {APin, ABookmark, AFlag, AStar};
    FCurrent = FPrepared;
    FIsPrepared = true;
    RefreshImages();
    SetIsEnabled(true);
    DropPendingClick();
}

void TFrame_Customer_GuestFlags_Edit::Save(bool& APin, bool& ABookmark, bool& AFlag, bool& AStar) const {
    APin = FCurrent[0];
    ABookmark = FCurrent[1];
    AFlag = FCurrent[2];
    AStar = FCurrent[3];
}

// Values are compared, not clicks: a flag toggled twice counts as unmodified.
bool TFrame_Customer_GuestFlags_Edit::IsModified() const { return FIsPrepared && FCurrent != FPrepared; }

void TFrame_Customer_GuestFlags_Edit::RefreshImage(int AIndex) {
    QLabel* img = Images[size_t(AIndex)];
    const QImage* bitmap = TCustomer_Flag_Helper::GetBitmap48px(FlagOf(AIndex), Current(AIndex));
    if (!bitmap) {
        img->clear();
        return;
    }
    // A copy of the helper's image, so turning or scaling it leaves the shared bitmap as it was.
    QImage picture = *bitmap;
    // The pin lies down when off.
    if (AIndex == 0 && !Current(AIndex)) picture = picture.transformed(QTransform().rotate(90));
    if (FInModalitaFiltro) picture = picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    img->setPixmap(QPixmap::fromImage(picture));
}

void TFrame_Customer_GuestFlags_Edit::RefreshImages() {
    for (int i = 0; i < 4; ++i) RefreshImage(i);
}

void TFrame_Customer_GuestFlags_Edit::ButtonReleased(int AIndex) { BtnClick(AIndex); }

void TFrame_Customer_GuestFlags_Edit::Handle(int AIndex) {
    if (AIndex < 0 || AIndex > 3) return;
    // The others go off first, then the clicked one toggles. With star on, a click on pin leaves
    // only pin on; a second click on pin leaves none on.
    if (FInModalitaFiltro)
        for (int i = 0; i < 4; ++i)
            if (i != AIndex) Current(i) = false;
    Current(AIndex) = !Current(AIndex);
    const bool isOn = Current(AIndex);
    FadeBackground(AIndex, -1);
    RunFeedback(AIndex, TCustomer_Flag_Helper::GetColor(FlagOf(AIndex), isOn));
    if (FInModalitaFiltro) RefreshImages();
    else RefreshImage(AIndex);
    // Called once, for the clicked flag only; flags switched off above by filter mode are not
    // reported separately.
    if (FOnChanged) FOnChanged(FlagOf(AIndex), isOn);
}
