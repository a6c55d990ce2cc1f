#pragma once
// Calls a callback with the screen's size and orientation whenever the screen reports an
// orientation change, while enabled.

#include <QMetaObject>
#include <cstdint>
#include <functional>

#include "Foundation/ScreenInfo_Unit.h"

class TScreenOrientationChangedHelper {
public:
    using TOnOrientationChanged = std::function<void(const TQBX_GetScreenSize_Result& a_info)>;

    // Subscribes at once.
    TScreenOrientationChangedHelper();
    ~TScreenOrientationChangedHelper();
    TScreenOrientationChangedHelper(const TScreenOrientationChangedHelper&) = delete;
    TScreenOrientationChangedHelper& operator=(const TScreenOrientationChangedHelper&) = delete;

    TOnOrientationChanged OnOrientationChanged;
    bool IsEnabled() const { return FIsEnabled; }
    // False unsubscribes, true subscribes again.
    void SetIsEnabled(bool a_value);
    // -1 when not subscribed.
    int32_t OrientationChangedSubscribeId() const { return FOrientationChangedSubscribeId; }

    void PrimaDiChiamareFree();

    // What the screen's orientation-changed message does (public for tests).
    void OrientamentoCambiato();

private:
    void Sottoscrivi();
    void Annulla();

    int32_t FOrientationChangedSubscribeId = -1;
    bool FIsEnabled = true;
    QMetaObject::Connection FConnessione;
};
