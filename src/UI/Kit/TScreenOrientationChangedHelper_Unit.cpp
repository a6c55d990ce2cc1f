/*
 * Connects to the primary screen's orientation signal and hands fresh screen data to the callback,
 * with the subscribe id marking whether messages are accepted.
 */
#include "UI/Kit/TScreenOrientationChangedHelper_Unit.h"

#include <QGuiApplication>
#include <QScreen>
#include <atomic>

#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::atomic<int32_t> g_subscribeId{0};
}

TScreenOrientationChangedHelper::TScreenOrientationChangedHelper() { Sottoscrivi(); }

TScreenOrientationChangedHelper::~TScreenOrientationChangedHelper() { PrimaDiChiamareFree(); }

void TScreenOrientationChangedHelper::Sottoscrivi() {
    if (FOrientationChangedSubscribeId != -1) return;
    FOrientationChangedSubscribeId = ++g_subscribeId;
    // Without a QGuiApplication there is no screen to connect to, yet the id is set, so a direct
    // call of OrientamentoCambiato still reaches the callback.
    if (QScreen* screen =
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr) {
        // The context is the screen, not this object, so the helper's end does not break the
        // connection by itself; Annulla has to, or the lambda would use a dead this.
        FConnessione = QObject::connect(screen, &QScreen::orientationChanged, screen, [this](Qt::ScreenOrientation) {
            TUIExceptionGuard::Esegui(u"TScreenOrientationChangedHelper"_s, [&] { OrientamentoCambiato(); });
        });
    }
}

void TScreenOrientationChangedHelper::Annulla() {
    QObject::disconnect(FConnessione);
    FConnessione = {};
    FOrientationChangedSubscribeId = -1;
}

void TScreenOrientationChangedHelper::SetIsEnabled(bool a_value) {
    if (a_value == FIsEnabled) return;
    FIsEnabled = a_value;
    if (a_value)
        Sottoscrivi();
    else
        Annulla();
}

void TScreenOrientationChangedHelper::PrimaDiChiamareFree() {
    OnOrientationChanged = nullptr;
    Annulla();
}

void TScreenOrientationChangedHelper::OrientamentoCambiato() {
    if (FOrientationChangedSubscribeId == -1 || !FIsEnabled || !OnOrientationChanged) return;
    TQBX_GetScreenSize_Result info;
    (void)GetScreenInfo(info);
    OnOrientationChanged(info);
}
