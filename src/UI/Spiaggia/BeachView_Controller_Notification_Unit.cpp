/*
 * Drives the banner through four states: hidden, fading in, visible, fading out. The opacity
 * animation is only the visible part; the state moves on when a single-shot follow-up timer runs
 * the one stored step, and a second timer starts the fade-out. An undisturbed banner therefore
 * takes 220 + 2000 + 220 = 2440 ms from show to hidden. The view, its effect and its animation can
 * vanish with the parent widget, so they are held by QPointer and tested before use.
 */
#include "UI/Spiaggia/BeachView_Controller_Notification_Unit.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"

using namespace Qt::StringLiterals;
using TState = TNotificationViewState;

TFrame_BeachView_NotificationItem::TFrame_BeachView_NotificationItem(QWidget* AParent) : QWidget(AParent) {
    resize(533, 51);
    // Clicks pass through the banner to the view underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    txtDescription = new QLabel(u"Sono stati evidenziati i posti"_s, this);
    txtDescription->setAlignment(Qt::AlignCenter);
    QFont f = txtDescription->font();
    f.setPointSize(14);
    txtDescription->setFont(f);
    txtDescription->setStyleSheet(u"color:#0055A7;"_s);
}

void TFrame_BeachView_NotificationItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0, -0.5, -0.5);
    // The colour is ARGB: alpha 0x77 is 119 of 255, so the view below shows through at a little
    // over half.
    p.fillRect(r, QColor::fromRgba(0x77E8FF1E));
    p.setPen(QColor(Qt::lightGray));  // silver: left, bottom and right sides
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.bottomRight(), r.topRight());
    // Refits the label at each paint, so it follows the banner's width without a resize handler.
    txtDescription->setGeometry(rect());
}

TBeachView_Controller_Notification& TBeachView_Controller_Notification::GetInstance() {
    static TBeachView_Controller_Notification instance;
    return instance;
}

void TBeachView_Controller_Notification::Timers_CreaSeNecessario() {
    // Children of the application: they go with it, never after it.
    if (!FTimer) {
        FTimer = new QTimer(qApp);
        FTimer->setSingleShot(true);
        FTimer->setInterval(2000);
        QObject::connect(FTimer, &QTimer::timeout, qApp, [this] {
            FTimer->stop();
            View_Hide();
        });
    }
    if (!FSeguito) {
        FSeguito = new QTimer(qApp);
        FSeguito->setSingleShot(true);
        // 20 ms longer than the 200 ms fade, so the fade has normally ended when the step runs. A
        // coarse timer may be off by 5 percent, about 11 ms, hence the precise type.
        FSeguito->setInterval(220);
        FSeguito->setTimerType(Qt::PreciseTimer);
        QObject::connect(FSeguito, &QTimer::timeout, qApp, [this] {
            // The step is taken out and the field cleared before the call, so a step that stores a
            // successor would not have it wiped afterwards.
            const std::function<void()> step = std::move(FSeguitoStep);
            FSeguitoStep = nullptr;
            // Exceptions must not escape into Qt's event loop, so a failing step is logged and
            // ends here.
            try {
                if (step) step();
            } catch (const std::exception& e) {
                StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] "_s + ExceptionMessageText(e));
            }
        });
    }
}

void TBeachView_Controller_Notification::SetParent(QWidget* AControl) {
    View_Dealloca();
    FParent_Weak = AControl;
    auto& highlights = TBeachView_Controller_HighlightedSpots::GetInstance();
    if (AControl) {
        highlights.SetNotificationSink([this](const QString& a_description) {
            TBeachView_Controller_NotificationData d;
            d.Description = a_description;
            ShowNotification(d);
        });
    } else {
        highlights.SetNotificationSink(nullptr);
    }
}

void TBeachView_Controller_Notification::View_Dealloca() {
    if (FTimer) FTimer->stop();
    if (FSeguito) FSeguito->stop();
    FSeguitoStep = nullptr;
    if (FAnimation) FAnimation->stop();
    // Timers and the pending step are stopped first, so none can run on a deleted view. The effect
    // and the animation belong to the view and go with it.
    delete FView.data();
    FView = nullptr;
    FViewState = TState::nvs_Hidden;
}

void TBeachView_Controller_Notification::View_ImpostaPosizione() {
    if (!FView || !FParent_Weak) return;
    const int w = FParent_Weak->isWindow() ? FParent_Weak->contentsRect().width() : FParent_Weak->width();
    FView->setGeometry(0, 0, w, 50);
}

void TBeachView_Controller_Notification::View_CreaSeNecessario() {
    if (FView) return;
    // The earlier banner may have been destroyed with its parent while visible; without this reset
    // View_Show would refuse the new one.
    FViewState = TState::nvs_Hidden;
    if (!FParent_Weak) throw Exception(ErrorMessageText());
    FView = new TFrame_BeachView_NotificationItem(FParent_Weak);
    FEffect = new QGraphicsOpacityEffect(FView);
    FEffect->setOpacity(0);
    FView->setGraphicsEffect(FEffect);
    FAnimation = new QPropertyAnimation(FEffect, "opacity", FView);
    FAnimation->setDuration(200);
    FAnimation->setEasingCurve(QEasingCurve::Linear);
    View_ImpostaPosizione();
    FView->show();
}

void TBeachView_Controller_Notification::Anima(double a_to) {
    if (!FAnimation) return;
    FAnimation->stop();
    // Starts from the current opacity, so a fade never jumps.
    FAnimation->setStartValue(FEffect->opacity());
    FAnimation->setEndValue(a_to);
    FAnimation->start();
}

void TBeachView_Controller_Notification::Seguito(std::function<void()> a_step) {
    // Replaces a step still waiting, and start() restarts a running timer, so at most one step is
    // pending. The timers must already exist.
    FSeguitoStep = std::move(a_step);
    FSeguito->start();
}

void TBeachView_Controller_Notification::ShowNotification(const TBeachView_Controller_NotificationData& AData) {
    Timers_CreaSeNecessario();
    // Stops the countdown of the earlier banner, which would otherwise hide the new one early. A
    // second show 1000 ms after the first starts fading out at 1000 + 220 + 2000 = 3220 ms.
    FTimer->stop();
    if (FViewState != TState::nvs_Hidden) {
        // The follow-up of the earlier show or hide belongs to it: cancelled.
        FSeguito->stop();
        FSeguitoStep = nullptr;
        if (FAnimation) FAnimation->stop();
        FViewState = TState::nvs_Hidden;
    }
    View_CreaSeNecessario();
    FView->txtDescription->setText(AData.Description);
    View_Show();
}

void TBeachView_Controller_Notification::View_Show() {
    if (!FView || FViewState != TState::nvs_Hidden) return;
    FEffect->setOpacity(0);
    FView->show();
    FView->raise();
    View_ImpostaPosizione();
    FViewState = TState::nvs_Visible_AnimationRunning;
    Anima(1);
    // Forces full opacity even if the animation lagged, and starts the 2000 ms only now, so they
    // count from the end of the fade-in.
    Seguito([this] {
        if (FAnimation) FAnimation->stop();
        if (FEffect) FEffect->setOpacity(1);
        FViewState = TState::nvs_Visible;
        FTimer->start();
    });
}

void TBeachView_Controller_Notification::View_Hide() {
    // Only a fully visible banner may fade out; a call in another state does nothing.
    if (!FView || FViewState != TState::nvs_Visible) return;
    FViewState = TState::nvs_Hidden_AnimationRunning;
    Anima(0);
    Seguito([this] {
        if (FAnimation) FAnimation->stop();
        if (FEffect) FEffect->setOpacity(0);
        if (FView) FView->hide();
        FViewState = TState::nvs_Hidden;
    });
}
