#include "Foundation/TQBX_ScreenOrientationsController_Unit.h"

TQBX_ScreenOrientationsController& TQBX_ScreenOrientationsController::Instance() {
    static TQBX_ScreenOrientationsController instance;
    return instance;
}

TScreenOrientations TQBX_ScreenOrientationsController::Tutte() {
    return TScreenOrientationFlag::soPortrait | TScreenOrientationFlag::soLandscape |
           TScreenOrientationFlag::soInvertedPortrait | TScreenOrientationFlag::soInvertedLandscape;
}

void TQBX_ScreenOrientationsController::Imposta(TScreenOrientations a_orientations) {
    FLastPush_Orientations = a_orientations;
    // Without a screen service there is nothing to tell: the set is only remembered.
}

void TQBX_ScreenOrientationsController::Imposta_All() { Imposta(Tutte()); }
