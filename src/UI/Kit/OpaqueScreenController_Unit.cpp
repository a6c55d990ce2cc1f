/*
 * Fades a translucent rectangle in and out over a parent widget and tracks which phase it is in.
 * Show builds the rectangle and its timer on first use, then starts an opacity animation and the
 * one-shot timer; Hide runs the fade back to zero with the same timer. TimerTick, not the
 * animation, moves the state from executing to settled, and after a fade-out it also parks the
 * rectangle.
 */
#include "UI/Kit/OpaqueScreenController_Unit.h"

#include <QApplication>
#include <QMainWindow>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The program's main window: its first main window, else the active window.
QWidget* FinestraPrincipale() {
    if (!qApp) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return QApplication::activeWindow();
}
}  // namespace

void TOpaqueScreenMessage::Send(TOpaqueScreenMessageId a_msgId, const QString& a_tagString) {
    const TOpaqueScreenMessage msg(a_msgId, a_tagString);
    TMessageManager::DefaultManager().SendMessage(nullptr, msg);
}

TOpaqueScreenController::TOpaqueScreenController(QWidget* a_parent) : FParent_Weak(a_parent) {}

TOpaqueScreenController::~TOpaqueScreenController() {
    FParent_Weak = nullptr;
    if (FTimer) {
        FTimer->disconnect();
        FTimer->stop();
        FTimer.reset();
    }
    // The animation is a child of the rectangle, so it is stopped and freed before the rectangle
    // is deleted.
    FermaAnimazione();
    if (TKitRettangolo* r = FRect.data()) {
        FRect = nullptr;
        r->hide();
        r->setParent(nullptr);
        delete r;
    }
}

void TOpaqueScreenController::CreaRettangolo() {
    // FRect is a QPointer: if the parent deletes the rectangle it turns null, and the next Show
    // builds a new rectangle and a new timer.
    if (FRect) return;
    FAnimationState = TClosableAnimationStateEnum::cas_NotVisible;
    if (!qApp || IsApplicationTerminating()) return;
    QWidget* parent = FParent_Weak ? FParent_Weak.data() : FinestraPrincipale();
    if (!parent) return;
    auto* r = new TKitRettangolo(parent, kColore);
    r->setObjectName(u"OpaqueScreen"_s);
    r->hide();
    r->SetOpacita(0);
    // One pixel at (-2, -2) lies outside the parent's visible area, so the idle rectangle covers
    // nothing.
    r->setGeometry(-2, -2, 1, 1);
    r->lower();
    FRect = r;
    FTimer = std::make_unique<QTimer>();
    FTimer->setSingleShot(true);
    FTimer->setInterval(210);
    // With the rectangle as context object, the connection ends when the rectangle is destroyed.
    QObject::connect(FTimer.get(), &QTimer::timeout, r,
                     [this] { (void)TUIExceptionGuard::Esegui(u"OpaqueScreen"_s, [this] { TimerTick(); }); });
}

void TOpaqueScreenController::FermaAnimazione() {
    if (QAbstractAnimation* an = FAnimazione.data()) {
        FAnimazione = nullptr;
        // The animation was started with DeleteWhenStopped, so stop() only schedules its deletion;
        // the direct delete frees it now, and Qt drops the pending request.
        an->stop();
        delete an;
    }
}

void TOpaqueScreenController::Anima(qreal a_a, int32_t a_delayMs) {
    FermaAnimazione();
    TKitRettangolo* r = FRect.data();
    auto* an = new QPropertyAnimation(r, "opacita");
    // Starting from the current opacity avoids a jump: a Hide that comes when the fade-in has
    // reached 0.4 runs from 0.4 to 0.
    an->setStartValue(r->Opacita());
    an->setEndValue(a_a);
    an->setDuration(200);
    if (a_delayMs > 0) {
        auto* group = new QSequentialAnimationGroup(r);
        group->addPause(a_delayMs);
        // The group takes ownership of the animation, so deleting the group in FermaAnimazione
        // frees both.
        group->addAnimation(an);
        FAnimazione = group;
    } else {
        an->setParent(r);
        FAnimazione = an;
    }
    FAnimazione->start(QAbstractAnimation::DeleteWhenStopped);
}

void TOpaqueScreenController::Show(int32_t a_delayMs) {
    CheckMainThread();
    CreaRettangolo();
    TKitRettangolo* r = FRect.data();
    if (!r) return;
    FAnimationState = TClosableAnimationStateEnum::cas_Visible_Executing;
    // A fade still running would overwrite the opacity set to 0 below, which Anima then reads as
    // its start value.
    FermaAnimazione();
    r->raise();
    TKitControlHelper::ImpostaAllineamento(r, TKitAllineamento::Contents);
    r->SetOpacita(0);
    r->show();
    Anima(1.0, a_delayMs);
    FTimer->start();
}

void TOpaqueScreenController::Hide() {
    CheckMainThread();
    TKitRettangolo* r = FRect.data();
    if (!r || !FTimer) return;  // nothing was shown
    FAnimationState = TClosableAnimationStateEnum::cas_NotVisible_Executing;
    Anima(0.0, 0);
    // Starting a running timer restarts it, so a Hide during a fade-in replaces the pending tick.
    // The 210 ms interval leaves the 200 ms fade time to end before the rectangle is hidden.
    FTimer->start();
}

void TOpaqueScreenController::TimerTick() {
    FTimer->stop();
    if (FAnimationState == TClosableAnimationStateEnum::cas_Visible_Executing) {
        FAnimationState = TClosableAnimationStateEnum::cas_Visible;
    } else if (FAnimationState == TClosableAnimationStateEnum::cas_NotVisible_Executing) {
        FermaAnimazione();
        if (TKitRettangolo* r = FRect.data()) {
            r->hide();
            r->SetOpacita(0);
            r->lower();
            TKitControlHelper::ImpostaAllineamento(r, TKitAllineamento::None);
            r->setGeometry(-2, -2, 1, 1);
        }
        FAnimationState = TClosableAnimationStateEnum::cas_NotVisible;
    }
}
