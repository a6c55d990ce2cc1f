/*
 * Turns presses, releases and viewport moves into single taps, double taps or nothing, with a
 * small state machine and one deadline. While enabled, the viewer class passes presses and
 * releases to its tap helper, which answers through OnSingleTap and OnDoubleTap. The first release
 * restarts the deadline, and the single tap is reported when that expires without a second press.
 * Nothing here runs by itself, so the owner has to call Tick. The viewer then filters a single tap
 * by zoom state, conversion result and distance before it reports a short click.
 */
#include "Modelli/Spiaggia/Spiaggia_ImageViewer_Tocchi_Unit.h"

#include <chrono>
#include <cmath>

namespace Spiaggia_ImageViewer_Tocchi_Unit_detail {

int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

float Distanza(QPointF a, QPointF b) { return float(std::hypot(a.x() - b.x(), a.y() - b.y())); }

}  // namespace Spiaggia_ImageViewer_Tocchi_Unit_detail

using S = TStatoValutazioneDoubleTap_Enum;

TQBX_DoubleTap_Helper::TQBX_DoubleTap_Helper(TTocchi_ClockMs a_clock)
    : FClock(a_clock ? std::move(a_clock) : TTocchi_ClockMs(Spiaggia_ImageViewer_Tocchi_Unit_detail::SteadyMs)) {}

void TQBX_DoubleTap_Helper::TimerAvvia() {
    // Restarting simply moves the deadline: started at clock 1000 it falls at 1180.
    FTimerScadenza = FClock() + kIntervalloMs;
    if (OnTimerCambiato) OnTimerCambiato();
}

void TQBX_DoubleTap_Helper::TimerFerma() {
    // A negative deadline means off, so stopping an idle timer notifies nobody.
    if (FTimerScadenza < 0) return;
    FTimerScadenza = -1;
    if (OnTimerCambiato) OnTimerCambiato();
}

int64_t TQBX_DoubleTap_Helper::TimerRestanteMs() const {
    if (FTimerScadenza < 0) return -1;
    const int64_t r = FTimerScadenza - FClock();
    return r > 0 ? r : 0;
}

void TQBX_DoubleTap_Helper::Clear() {
    TimerFerma();
    FStato = S::StatoValutazioneDoubleTap_NonInCorso;
    FAccettaSingleTap = false;
    FAccettaDoubleTap = false;
}

void TQBX_DoubleTap_Helper::MouseDown(float a_rawX, float a_rawY) {
    TimerFerma();
    const QPointF p(a_rawX, a_rawY);
    switch (FStato) {
        case S::StatoValutazioneDoubleTap_NonInCorso:
        case S::StatoValutazioneDoubleTap_SecondoMouseUp:
        case S::StatoValutazioneDoubleTap_TIMER:
            FAccettaSingleTap = false;
            FAccettaDoubleTap = false;
            FFirstMouseDown_Pos = p;
            FStato = S::StatoValutazioneDoubleTap_PrimoMouseDown;
            TimerAvvia();
            break;
        case S::StatoValutazioneDoubleTap_PrimoMouseDown:
        case S::StatoValutazioneDoubleTap_SecondoMouseDown: break;
        case S::StatoValutazioneDoubleTap_PrimoMouseUp:
            // With the first press at (10,10), a second at (13,14) is exactly 5 away and accepted,
            // while (14,14) is about 5.66 away and ends the gesture. The timer was stopped above,
            // so the first tap is lost too.
            if (Spiaggia_ImageViewer_Tocchi_Unit_detail::Distanza(p, FFirstMouseDown_Pos) > kDistanzaMax) {
                FStato = S::StatoValutazioneDoubleTap_NonInCorso;  // dropped: no tap of either kind
            } else {
                FStato = S::StatoValutazioneDoubleTap_SecondoMouseDown;
                TimerAvvia();
            }
            break;
    }
}

void TQBX_DoubleTap_Helper::MouseUp(float a_rawX, float a_rawY) {
    TimerFerma();
    switch (FStato) {
        case S::StatoValutazioneDoubleTap_PrimoMouseDown:
            FStato = S::StatoValutazioneDoubleTap_PrimoMouseUp;
            // Accepted but not reported yet: a second press within 180 ms can still make it a
            // double tap.
            FAccettaSingleTap = true;
            TimerAvvia();
            break;
        case S::StatoValutazioneDoubleTap_SecondoMouseDown:
            FStato = S::StatoValutazioneDoubleTap_SecondoMouseUp;
            FAccettaSingleTap = false;
            FAccettaDoubleTap = true;
            if (OnDoubleTap) OnDoubleTap();
            break;
        case S::StatoValutazioneDoubleTap_TIMER:
            // True when the deadline passed with the first press still held, which tells this case
            // from a timer that has already reported its tap.
            if (FTimerSaveState == S::StatoValutazioneDoubleTap_PrimoMouseDown) {
                // A long press released in place is a tap.
                FTimerSaveState = S::StatoValutazioneDoubleTap_NonInCorso;
                if (Spiaggia_ImageViewer_Tocchi_Unit_detail::Distanza(QPointF(a_rawX, a_rawY), FFirstMouseDown_Pos) <= kDistanzaMax && OnSingleTap) OnSingleTap();
            }
            break;
        default: break;
    }
}

bool TQBX_DoubleTap_Helper::Tick() {
    if (FTimerScadenza < 0 || FClock() < FTimerScadenza) return false;
    Timer_OnTimer();
    return true;
}

// If a second press is held past the deadline, the first tap is still accepted and is reported
// here as a single one; the later release then reports nothing.
void TQBX_DoubleTap_Helper::Timer_OnTimer() {
    TimerFerma();
    FTimerSaveState = FStato;
    FStato = S::StatoValutazioneDoubleTap_TIMER;
    if (FAccettaSingleTap && OnSingleTap) {
        FTimerSaveState = S::StatoValutazioneDoubleTap_NonInCorso;
        OnSingleTap();
    }
}

void TQBX_DoubleTap_Helper::PrimaDiChiamareFree() {
    // Set directly instead of through TimerFerma, so that OnTimerCambiato is not called during
    // teardown.
    FTimerScadenza = -1;
    OnSingleTap = nullptr;
    OnDoubleTap = nullptr;
    OnTimerCambiato = nullptr;
}

// ---------------------------------------------------------------------------------------------

TSpiaggia_ImageViewer_Tocchi::TSpiaggia_ImageViewer_Tocchi(TTocchi_ClockMs a_clock) : FDoubleTap(std::move(a_clock)) {
    // Both lambdas capture this, so the viewer must stay at its address; the non-copyable helper
    // member keeps it from being copied.
    FDoubleTap.OnSingleTap = [this] { SingleTap(); };
    FDoubleTap.OnDoubleTap = [this] {
        if (OnDoubleTap_Restore) OnDoubleTap_Restore();
    };
}

void TSpiaggia_ImageViewer_Tocchi::MouseDown(float a_x, float a_y, QPointF a_vp) {
    if (!FIsEnabled) return;
    FMouseDown = true;
    FMouseDown_RawPos = QPointF(a_x, a_y);
    FMouseDown_LastVP = a_vp;
    FDoubleTap.MouseDown(a_x, a_y);
}

void TSpiaggia_ImageViewer_Tocchi::MouseUp(float a_x, float a_y, const TouchXY_to_CanvasXY_Result& a_tocco) {
    if (!FIsEnabled) return;
    FMouseDown = false;
    FMouseUp_RawPos = QPointF(a_x, a_y);
    // Position and conversion are stored before the helper sees the release, because after a long
    // press it calls SingleTap at once, which reads both.
    FXY = a_tocco;
    FDoubleTap.MouseUp(a_x, a_y);
}

void TSpiaggia_ImageViewer_Tocchi::ViewportChanged(QPointF a_vp) {
    if (!FIsEnabled) return;
    if (FMouseDown) {
        // Each step against the previous one, not against the press: a drag is no tap.
        if (Spiaggia_ImageViewer_Tocchi_Unit_detail::Distanza(FMouseDown_LastVP, a_vp) > kPassoViewportMax) FDoubleTap.Clear();
        // Ten steps of 4 keep the tap alive although they add up to 40; one step of 6 ends it.
        FMouseDown_LastVP = a_vp;
    }
    if (OnViewportChanged) OnViewportChanged();
}

void TSpiaggia_ImageViewer_Tocchi::MouseLeave() {
    if (OnViewportChanged) OnViewportChanged();
}

void TSpiaggia_ImageViewer_Tocchi::SingleTap() {
    // The zoom state counts at the moment of reporting, which may be later than the release.
    if (StatoVistaZoom != TStatoVistaZoom_Enum::StatoVistaZoom_VistaCliccabile) return;
    if (!FXY.RisultatoValido) return;
    if (Spiaggia_ImageViewer_Tocchi_Unit_detail::Distanza(FMouseDown_RawPos, FMouseUp_RawPos) > kDistanzaClickMax) return;
    if (OnShortClick) OnShortClick(FXY);
}

void TSpiaggia_ImageViewer_Tocchi::PrimaDiChiamareFree() {
    OnShortClick = nullptr;
    OnDoubleTap_Restore = nullptr;
    OnViewportChanged = nullptr;
    FDoubleTap.PrimaDiChiamareFree();
}
