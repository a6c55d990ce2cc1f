#include "ClientiElenco/Frame_Customer_GuestFlags_Edit_Unit.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QTransform>
#include <QVariantAnimation>

#include "ClientiElenco/Common_Images_3_Unit.h"
#include "TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

std::atomic<int> TFrame_Customer_GuestFlags_Edit::FCreationCounter{0};

namespace Frame_Customer_GuestFlags_Edit_Unit_detail {

constexpr int kButton = 50;
constexpr int kGap = 8;
const char* const kNames[] = {"Pin", "Bookmark", "Flag", "Star"};

TCustomer_Flag FlagOf(int a_index) { return TCustomer_Flag(a_index + 1); }

}  // namespace Frame_Customer_GuestFlags_Edit_Unit_detail

using namespace Frame_Customer_GuestFlags_Edit_Unit_detail;

TFrame_Customer_GuestFlags_Edit::TFrame_Customer_GuestFlags_Edit(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"TFrame_Customer_GuestFlags_Edit%1"_s.arg(++FCreationCounter));
    resize(369, 76);
    setMinimumSize(369, 76);
    Layout3 = new QWidget(this);
    Layout3->setObjectName(u"Layout3"_s);
    Layout3->setGeometry(11, 7, 342, 50);
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(kNames[i]);
        auto* button = new QWidget(Layout3);
        button->setObjectName(u"lyGuest_"_s + name);
        button->setGeometry(i * (kButton + kGap), 0, kButton, kButton);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(TCustomer_Flag_Helper::Hint(FlagOf(i)));
        button->setProperty("Tag", i + 1);
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);

        auto* bg = new QWidget(button);
        bg->setObjectName(u"rGuest_"_s + name);
        bg->setGeometry(0, 0, kButton, kButton);
        bg->setAttribute(Qt::WA_TransparentForMouseEvents);
        bg->setAttribute(Qt::WA_StyledBackground);
        bg->setStyleSheet(u"background-color: #E2F0F9; border-radius: 3px;"_s);
        auto* effect = new QGraphicsOpacityEffect(bg);
        effect->setOpacity(0);
        bg->setGraphicsEffect(effect);

        auto* img = new QLabel(button);
        img->setObjectName(u"img_Guest_"_s + name);
        img->setGeometry(1, 1, 48, 48);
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

TFrame_Customer_GuestFlags_Edit::~TFrame_Customer_GuestFlags_Edit() = default;

bool& TFrame_Customer_GuestFlags_Edit::Current(int AIndex) { return FCurrent[size_t(AIndex)]; }
bool TFrame_Customer_GuestFlags_Edit::Current(int AIndex) const { return FCurrent[size_t(AIndex)]; }

void TFrame_Customer_GuestFlags_Edit::ImpostaModalitaFiltro() {
    FInModalitaFiltro = true;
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
    FOnBtnClickTimerExecuting = false;
    ++FClickGeneration;
}

void TFrame_Customer_GuestFlags_Edit::Prepare(bool APin, bool ABookmark, bool AFlag, bool AStar) {
    FPrepared = {APin, ABookmark, AFlag, AStar};
    FCurrent = FPrepared;
    FIsPrepared = true;
    RefreshImages();
    SetIsEnabled(true);
    FOnBtnClickTimerExecuting = false;
    ++FClickGeneration;
}

void TFrame_Customer_GuestFlags_Edit::Save(bool& APin, bool& ABookmark, bool& AFlag, bool& AStar) const {
    APin = FCurrent[0];
    ABookmark = FCurrent[1];
    AFlag = FCurrent[2];
    AStar = FCurrent[3];
}

bool TFrame_Customer_GuestFlags_Edit::IsModified() const { return FIsPrepared && FCurrent != FPrepared; }

void TFrame_Customer_GuestFlags_Edit::RefreshImage(int AIndex) {
    QLabel* img = Images[size_t(AIndex)];
    const QImage* bitmap = TCustomer_Flag_Helper::GetBitmap48px(FlagOf(AIndex), Current(AIndex));
    if (!bitmap) {
        img->clear();
        return;
    }
    QImage picture = *bitmap;
    // The pin lies down when off.
    if (AIndex == 0 && !Current(AIndex)) picture = picture.transformed(QTransform().rotate(90));
    if (FInModalitaFiltro) picture = picture.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    img->setPixmap(QPixmap::fromImage(picture));
}

void TFrame_Customer_GuestFlags_Edit::RefreshImages() {
    for (int i = 0; i < 4; ++i) RefreshImage(i);
}

void TFrame_Customer_GuestFlags_Edit::FadeBackground(int AIndex, double ATo) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(Backgrounds[size_t(AIndex)]->graphicsEffect());
    if (!effect) return;
    QVariantAnimation*& running = FBackgroundAnimations[size_t(AIndex)];
    if (running) running->stop();
    if (ATo < 0) {  // stop only, and clear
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

bool TFrame_Customer_GuestFlags_Edit::eventFilter(QObject* AWatched, QEvent* AEvent) {
    for (int i = 0; i < 4; ++i) {
        if (AWatched != Buttons[size_t(i)]) continue;
        switch (AEvent->type()) {
            case QEvent::MouseButtonRelease:
                if (Buttons[size_t(i)]->isEnabled()) BtnClick(i);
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

void TFrame_Customer_GuestFlags_Edit::BtnClick(int AIndex) {
    if (FOnBtnClickTimerExecuting) return;
    FOnBtnClickTimerExecuting = true;
    const int generation = FClickGeneration;
    TTimerOneShot::Start(
        60, this,
        [this, AIndex, generation] {
            if (generation != FClickGeneration) return;
            struct TEnd {
                bool& flag;
                ~TEnd() { flag = false; }
            } end{FOnBtnClickTimerExecuting};
            Handle(AIndex);
        },
        u"GuestFlags click"_s);
}

void TFrame_Customer_GuestFlags_Edit::Handle(int AIndex) {
    if (AIndex < 0 || AIndex > 3) return;
    if (FInModalitaFiltro)
        for (int i = 0; i < 4; ++i)
            if (i != AIndex) Current(i) = false;
    Current(AIndex) = !Current(AIndex);
    const bool isOn = Current(AIndex);
    FadeBackground(AIndex, -1);
    const uint32_t color = TCustomer_Flag_Helper::GetColor(FlagOf(AIndex), isOn);
    rCustomerFlag_Feedback->setStyleSheet(
        u"background-color: #%1; border: none;"_s.arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
    TClickFeedbackHelper::Feedback_Run(Buttons[size_t(AIndex)], rCustomerFlag_Feedback, 0.4);
    if (FInModalitaFiltro) RefreshImages();
    else RefreshImage(AIndex);
    if (FOnChanged) FOnChanged(FlagOf(AIndex), isOn);
}
