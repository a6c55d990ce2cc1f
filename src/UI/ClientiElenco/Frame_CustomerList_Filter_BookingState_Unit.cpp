#include "ClientiElenco/Frame_CustomerList_Filter_BookingState_Unit.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVariantAnimation>

#include "ClientiElenco/Common_Images_3_Unit.h"
#include "Exception_Unit.h"
#include "TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

std::atomic<int> TFrame_CustomerList_Filter_BookingState::FCreationCounter{0};

namespace Frame_CustomerList_Filter_BookingState_Unit_detail {

using S = TCustomerListFilter_BookingTemporalState;
constexpr int kButton = 50;
constexpr int kGap = 8;
const char* const kNames[] = {"Pin", "Bookmark", "Flag", "Star"};
const char16_t* const kHints[] = {u"Prenotazione in corso", u"Prenotazione da confermare", u"Futuro", u"Passato"};

S StateOf(int a_tag) { return S(a_tag); }

}  // namespace Frame_CustomerList_Filter_BookingState_Unit_detail

namespace BSF_D = Frame_CustomerList_Filter_BookingState_Unit_detail;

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

TFrame_CustomerList_Filter_BookingState::TFrame_CustomerList_Filter_BookingState(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"TFrame_CustomerList_Filter_BookingState%1"_s.arg(++FCreationCounter));
    resize(369, 74);
    setMinimumSize(369, 74);
    Layout3 = new QWidget(this);
    Layout3->setObjectName(u"Layout3"_s);
    Layout3->setGeometry(11, 7, 342, 50);
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(BSF_D::kNames[i]);
        auto* button = new QWidget(Layout3);
        button->setObjectName(u"lyGuest_"_s + name);
        button->setGeometry(i * (BSF_D::kButton + BSF_D::kGap), 0, BSF_D::kButton, BSF_D::kButton);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QString::fromUtf16(BSF_D::kHints[i]));
        button->setProperty("Tag", i + 1);
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);

        auto* bg = new QWidget(button);
        bg->setObjectName(u"rGuest_"_s + name);
        bg->setGeometry(0, 0, BSF_D::kButton, BSF_D::kButton);
        bg->setAttribute(Qt::WA_TransparentForMouseEvents);
        bg->setAttribute(Qt::WA_StyledBackground);
        bg->setStyleSheet(u"background-color: #E2F0F9; border-radius: 3px;"_s);
        auto* effect = new QGraphicsOpacityEffect(bg);
        effect->setOpacity(0);
        bg->setGraphicsEffect(effect);

        auto* img = new QLabel(button);
        img->setObjectName(u"img_Guest_"_s + name);
        img->setGeometry(9, 9, 32, 32);
        img->setAlignment(Qt::AlignCenter);
        img->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto* timer = new QTimer(this);
        timer->setObjectName(u"Timer_"_s + name);
        timer->setSingleShot(true);
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, this, [this, i] { FadeBackground(i, 0); });

        Buttons[size_t(i)] = button;
        Backgrounds[size_t(i)] = bg;
        Images[size_t(i)] = img;
        Timers[size_t(i)] = timer;
    }
    rCustomerFlag_Feedback = new QWidget(Layout3);
    rCustomerFlag_Feedback->setObjectName(u"rCustomerFlag_Feedback"_s);
    rCustomerFlag_Feedback->setAttribute(Qt::WA_StyledBackground);
    rCustomerFlag_Feedback->setStyleSheet(u"background-color: silver; border: none;"_s);
    rCustomerFlag_Feedback->setGeometry(0, 0, 1, 50);
    TClickFeedbackHelper::Feedback_Init(rCustomerFlag_Feedback);
    Clear();
}

TFrame_CustomerList_Filter_BookingState::~TFrame_CustomerList_Filter_BookingState() = default;

void TFrame_CustomerList_Filter_BookingState::Clear() {
    FOnBtnClickTimerExecuting = false;
    ++FClickGeneration;
    FSelectedValue = BSF_D::S::clf_bts_None;
    RefreshImages();
}

void TFrame_CustomerList_Filter_BookingState::SetIsEnabled(bool AValue) {
    FOnBtnClickTimerExecuting = false;
    ++FClickGeneration;
    for (QWidget* b : Buttons) b->setEnabled(AValue);
}

void TFrame_CustomerList_Filter_BookingState::RefreshImages() {
    for (int i = 0; i < 4; ++i) {
        const BSF_D::S state = BSF_D::StateOf(i + 1);
        const QImage* bitmap = TCustomerListFilterBookingTemporalState_BitmapHelper::GetBitmap48px(state, state == FSelectedValue);
        if (bitmap) Images[size_t(i)]->setPixmap(QPixmap::fromImage(*bitmap));
        else Images[size_t(i)]->clear();
    }
}

void TFrame_CustomerList_Filter_BookingState::FadeBackground(int AIndex, double ATo) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(Backgrounds[size_t(AIndex)]->graphicsEffect());
    if (!effect) return;
    QVariantAnimation*& running = FBackgroundAnimations[size_t(AIndex)];
    if (running) running->stop();
    if (ATo < 0) {
        effect->setOpacity(0);
        return;
    }
    auto* a = new QVariantAnimation(this);
    a->setDuration(200);
    a->setStartValue(effect->opacity());
    a->setEndValue(ATo);
    connect(a, &QVariantAnimation::valueChanged, effect, [effect](const QVariant& v) { effect->setOpacity(v.toDouble()); });
    connect(a, &QObject::destroyed, this, [this, AIndex, a] {
        if (FBackgroundAnimations[size_t(AIndex)] == a) FBackgroundAnimations[size_t(AIndex)] = nullptr;
    });
    running = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

bool TFrame_CustomerList_Filter_BookingState::eventFilter(QObject* AWatched, QEvent* AEvent) {
    for (int i = 0; i < 4; ++i) {
        if (AWatched != Buttons[size_t(i)]) continue;
        switch (AEvent->type()) {
            case QEvent::MouseButtonRelease:
                if (Buttons[size_t(i)]->isEnabled()) BtnClick(Buttons[size_t(i)]->property("Tag").toInt());
                return true;
            case QEvent::Enter:
                FadeBackground(i, 1);
                Timers[size_t(i)]->stop();
                Timers[size_t(i)]->start();
                break;
            case QEvent::Leave:
                FadeBackground(i, 0);
                Timers[size_t(i)]->stop();
                Timers[size_t(i)]->start();
                break;
            default: break;
        }
        break;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TFrame_CustomerList_Filter_BookingState::BtnClick(int ATag) {
    if (FOnBtnClickTimerExecuting) return;
    FOnBtnClickTimerExecuting = true;
    const int generation = FClickGeneration;
    TTimerOneShot::Start(
        60, this,
        [this, ATag, generation] {
            if (generation != FClickGeneration) return;
            struct TEnd {
                bool& flag;
                ~TEnd() { flag = false; }
            } end{FOnBtnClickTimerExecuting};
            Handle(ATag);
        },
        u"BookingState filter click"_s);
}

void TFrame_CustomerList_Filter_BookingState::Handle(int ATag) {
    if (ATag < 1 || ATag > 4) return;
    const BSF_D::S state = BSF_D::StateOf(ATag);
    bool isOn = true;
    if (FSelectedValue == state) {
        FSelectedValue = BSF_D::S::clf_bts_None;
        isOn = false;
    } else {
        FSelectedValue = state;
    }
    FadeBackground(ATag - 1, -1);
    const uint32_t color = TCustomerListFilterBookingTemporalState_BitmapHelper::GetColor(state, isOn);
    rCustomerFlag_Feedback->setStyleSheet(
        u"background-color: #%1; border: none;"_s.arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
    TClickFeedbackHelper::Feedback_Run(Buttons[size_t(ATag - 1)], rCustomerFlag_Feedback, 0.4);
    RefreshImages();
    if (FOnChanged) FOnChanged(state, isOn);
}
