#pragma once
// What a press, a release and the viewport's moves on the beach map mean, without widgets: a
// short click on a point, a double tap, or a drag that pans and selects nothing. Time comes from
// an injected millisecond clock; the one timer of the tap rules is a deadline that the owner
// drives (a widget timer in the window, the test's own hand in tests).

#include <QPointF>
#include <cstdint>
#include <functional>

#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"

// Milliseconds of a monotonic clock.
using TTocchi_ClockMs = std::function<int64_t()>;

enum class TStatoValutazioneDoubleTap_Enum : int32_t {
    StatoValutazioneDoubleTap_NonInCorso = 0,
    StatoValutazioneDoubleTap_PrimoMouseDown,
    StatoValutazioneDoubleTap_PrimoMouseUp,
    StatoValutazioneDoubleTap_SecondoMouseDown,
    StatoValutazioneDoubleTap_SecondoMouseUp,
    StatoValutazioneDoubleTap_TIMER,
};

// Single and double taps. Distances in viewer coordinates.
class TQBX_DoubleTap_Helper {
public:
    static constexpr int32_t kIntervalloMs = 180;
    static constexpr float kDistanzaMax = 5;

    // Without a clock the process's steady clock is used.
    explicit TQBX_DoubleTap_Helper(TTocchi_ClockMs a_clock = {});
    TQBX_DoubleTap_Helper(const TQBX_DoubleTap_Helper&) = delete;
    TQBX_DoubleTap_Helper& operator=(const TQBX_DoubleTap_Helper&) = delete;

    void Clear();
    void MouseDown(float a_rawX, float a_rawY);
    void MouseUp(float a_rawX, float a_rawY);
    // Fires the timer when its deadline has come; true when it fired.
    bool Tick();
    void PrimaDiChiamareFree();

    bool TimerAttivo() const { return FTimerScadenza >= 0; }
    // Milliseconds left before the timer fires (0 when due), -1 when off.
    int64_t TimerRestanteMs() const;
    TStatoValutazioneDoubleTap_Enum Stato() const { return FStato; }

    std::function<void()> OnSingleTap;
    std::function<void()> OnDoubleTap;
    // Called each time the timer is started or stopped, so an owner can follow it.
    std::function<void()> OnTimerCambiato;

private:
    void TimerAvvia();
    void TimerFerma();
    void Timer_OnTimer();

    TTocchi_ClockMs FClock;
    int64_t FTimerScadenza = -1;
    TStatoValutazioneDoubleTap_Enum FStato = TStatoValutazioneDoubleTap_Enum::StatoValutazioneDoubleTap_NonInCorso;
    TStatoValutazioneDoubleTap_Enum FTimerSaveState = TStatoValutazioneDoubleTap_Enum::StatoValutazioneDoubleTap_NonInCorso;
    bool FAccettaSingleTap = false;
    bool FAccettaDoubleTap = false;
    QPointF FFirstMouseDown_Pos;
};

enum class TStatoVistaZoom_Enum : int32_t {
    StatoVistaZoom_VistaCliccabile = 0,  // taps select spots
    StatoVistaZoom_VistaGenerale = 1,    // taps are not reported
};

// The map viewer's pointer events turned into a short click, a double tap and viewport changes.
class TSpiaggia_ImageViewer_Tocchi {
public:
    static constexpr float kDistanzaClickMax = 6;   // press to release, 6.0 still counts
    static constexpr float kPassoViewportMax = 5;   // one viewport step during a press

    explicit TSpiaggia_ImageViewer_Tocchi(TTocchi_ClockMs a_clock = {});

    // Viewer coordinates; a_vp is the viewport position at that moment.
    void MouseDown(float a_x, float a_y, QPointF a_vp);
    // a_tocco: the release converted against the viewer.
    void MouseUp(float a_x, float a_y, const TouchXY_to_CanvasXY_Result& a_tocco);
    void ViewportChanged(QPointF a_vp);
    void MouseLeave();

    void SetEnabled(bool a_enabled) { FIsEnabled = a_enabled; }
    bool IsEnabled() const { return FIsEnabled; }
    TStatoVistaZoom_Enum StatoVistaZoom = TStatoVistaZoom_Enum::StatoVistaZoom_VistaCliccabile;
    bool MousePremuto() const { return FMouseDown; }
    QPointF MouseDown_RawPos() const { return FMouseDown_RawPos; }
    const TouchXY_to_CanvasXY_Result& UltimoTocco() const { return FXY; }
    TQBX_DoubleTap_Helper& DoubleTapHelper() { return FDoubleTap; }
    void PrimaDiChiamareFree();

    std::function<void(const TouchXY_to_CanvasXY_Result&)> OnShortClick;
    std::function<void()> OnDoubleTap_Restore;
    std::function<void()> OnViewportChanged;

private:
    void SingleTap();

    TQBX_DoubleTap_Helper FDoubleTap;
    bool FIsEnabled = true;
    bool FMouseDown = false;
    QPointF FMouseDown_RawPos, FMouseDown_LastVP, FMouseUp_RawPos;
    TouchXY_to_CanvasXY_Result FXY;
};
