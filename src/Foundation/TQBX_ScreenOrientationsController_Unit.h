#pragma once
// The one place that tells the platform which screen orientations the program accepts, keeping the
// last set pushed so that a view can restore it. A desk computer has no screen service that
// rotates the program: there the set is only remembered.

#include <QFlags>

enum class TScreenOrientationFlag {
    soPortrait = 0x1,
    soLandscape = 0x2,
    soInvertedPortrait = 0x4,
    soInvertedLandscape = 0x8
};
Q_DECLARE_FLAGS(TScreenOrientations, TScreenOrientationFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TScreenOrientations)

class TQBX_ScreenOrientationsController {
public:
    // Created on first use, freed at the end of the run.
    static TQBX_ScreenOrientationsController& Instance();

    void Imposta(TScreenOrientations a_orientations);
    void Imposta_All();
    // Empty before the first push.
    TScreenOrientations ReadLast() const { return FLastPush_Orientations; }
    // Whether the platform has a screen service that applies the set.
    bool HaScreenService() const { return FHaScreenService; }

    static TScreenOrientations Tutte();

private:
    TQBX_ScreenOrientationsController() = default;

    bool FHaScreenService = false;
    TScreenOrientations FLastPush_Orientations;
};
