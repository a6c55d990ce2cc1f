/*
 * Builds a row of four square buttons whose background fades in under the mouse, and delays each
 * click briefly before acting on it. The frame filters the buttons' events: entering and leaving
 * drive FadeBackground and a timer per button, while a release on an enabled button goes to
 * ButtonReleased. BtnClick holds one pending click at a time and passes it to Handle, unless
 * DropPendingClick has cancelled it meanwhile. The button, background, image, timer and animation
 * arrays share the same index, 0 to 3.
 */
#include "UI/ClientiElenco/Frame_QuattroPulsanti_Sfumati_Unit.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTimer>
#include <QVariantAnimation>

#include "UI/ClientiElenco/Common_Images_3_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_QuattroPulsanti_Sfumati_Unit_detail {

// With the gap, the buttons start at 0, 58, 116 and 174.
constexpr int kButton = 50;
constexpr int kGap = 8;
const char* const kNames[] = {"Pin", "Bookmark", "Flag", "Star"};

}  // namespace Frame_QuattroPulsanti_Sfumati_Unit_detail

namespace QPS_D = Frame_QuattroPulsanti_Sfumati_Unit_detail;

TFrame_QuattroPulsanti_Sfumati::TFrame_QuattroPulsanti_Sfumati(QWidget* AOwner, const std::array<QString, 4>& AHints,
                                                               const QRect& AImageRect, const QString& AClickLogText)
    : QWidget(AOwner), FClickLogText(AClickLogText) {
    Layout3 = new QWidget(this);
    Layout3->setObjectName(u"Layout3"_s);
    Layout3->setGeometry(11, 7, 342, 50);
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(QPS_D::kNames[i]);
        auto* button = new QWidget(Layout3);
        button->setObjectName(u"lyGuest_"_s + name);
        button->setGeometry(i * (QPS_D::kButton + QPS_D::kGap), 0, QPS_D::kButton, QPS_D::kButton);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(AHints[size_t(i)]);
        // The tag counts from 1 to 4, while the arrays count from 0.
        button->setProperty("Tag", i + 1);
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);

        auto* bg = new QWidget(button);
        bg->setObjectName(u"rGuest_"_s + name);
        bg->setGeometry(0, 0, QPS_D::kButton, QPS_D::kButton);
        // The background and the image let the mouse through, so that the release reaches the
        // button, the only widget being filtered.
        bg->setAttribute(Qt::WA_TransparentForMouseEvents);
        bg->setAttribute(Qt::WA_StyledBackground);
        bg->setStyleSheet(u"background-color: #E2F0F9; border-radius: 3px;"_s);
        auto* effect = new QGraphicsOpacityEffect(bg);
        effect->setOpacity(0);
        bg->setGraphicsEffect(effect);

        auto* img = new QLabel(button);
        img->setObjectName(u"img_Guest_"_s + name);
        img->setGeometry(AImageRect);
        img->setAlignment(Qt::AlignCenter);
        img->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto* timer = new QTimer(this);
        timer->setObjectName(u"Timer_"_s + name);
        timer->setSingleShot(true);
        timer->setInterval(1000);
        // Fades the background out one second after the last enter or leave, even if the mouse is
        // still resting on the button.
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
}

TFrame_QuattroPulsanti_Sfumati::~TFrame_QuattroPulsanti_Sfumati() = default;

void TFrame_QuattroPulsanti_Sfumati::DropPendingClick() {
    FOnBtnClickTimerExecuting = false;
    // A timer already started still fires, but finds another generation and returns. For example,
    // a click taken at generation 3 is ignored once this makes it 4.
    ++FClickGeneration;
}

void TFrame_QuattroPulsanti_Sfumati::FadeBackground(int AIndex, double ATo) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(Backgrounds[size_t(AIndex)]->graphicsEffect());
    if (!effect) return;
    QVariantAnimation*& running = FBackgroundAnimations[size_t(AIndex)];
    if (running) running->stop();
    // A negative target clears the background at once, without animation.
    if (ATo < 0) {
        effect->setOpacity(0);
        return;
    }
    auto* a = new QVariantAnimation(this);
    a->setDuration(200);
    // Starting from the present opacity avoids a jump: a fade-in interrupted at 0.4 goes back from
    // 0.4 to 0.
    a->setStartValue(effect->opacity());
    a->setEndValue(ATo);
    connect(a, &QVariantAnimation::valueChanged, effect, [effect](const QVariant& v) { effect->setOpacity(v.toDouble()); });
    connect(a, &QObject::destroyed, this, [this, AIndex, a] {
        // A stopped animation is deleted later, from the event loop, when the slot may already
        // hold its successor; only its own entry may be cleared.
        if (FBackgroundAnimations[size_t(AIndex)] == a) FBackgroundAnimations[size_t(AIndex)] = nullptr;
    });
    running = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFrame_QuattroPulsanti_Sfumati::RunFeedback(int AIndex, uint32_t AColor) {
    rCustomerFlag_Feedback->setStyleSheet(
        u"background-color: #%1; border: none;"_s.arg(AColor & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
    TClickFeedbackHelper::Feedback_Run(Buttons[size_t(AIndex)], rCustomerFlag_Feedback, 0.4);
}

bool TFrame_QuattroPulsanti_Sfumati::eventFilter(QObject* AWatched, QEvent* AEvent) {
    for (int i = 0; i < 4; ++i) {
        if (AWatched != Buttons[size_t(i)]) continue;
        switch (AEvent->type()) {
            case QEvent::MouseButtonRelease:
                if (Buttons[size_t(i)]->isEnabled()) ButtonReleased(i);
                // The release is consumed even when the button is disabled; enter and leave go on
                // to the base class.
                return true;
            case QEvent::Enter:
                FadeBackground(i, 1);
                // Stopping and starting again gives a full second from this event.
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

void TFrame_QuattroPulsanti_Sfumati::BtnClick(int AValue) {
    // Further clicks are dropped from the first one until Handle has returned, not just during the
    // 60 ms wait.
    if (FOnBtnClickTimerExecuting) return;
    FOnBtnClickTimerExecuting = true;
    const int generation = FClickGeneration;
    TTimerOneShot::Start(
        60, this,
        [this, AValue, generation] {
            // Returns before the guard exists, so a cancelled click cannot release the flag of a
            // newer one.
            if (generation != FClickGeneration) return;
            // Releases the flag on every way out of Handle, exceptions included. It refers to a
            // member, so the frame must still exist when Handle returns.
            struct TEnd {
                bool& flag;
                ~TEnd() { flag = false; }
            } end{FOnBtnClickTimerExecuting};
            Handle(AValue);
        },
        FClickLogText);
}
