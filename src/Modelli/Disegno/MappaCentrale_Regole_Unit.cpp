/*
 * Decides from press, viewport and clock events when the bar appears, stays and hides, and scales
 * the visible area into a thumbnail. ViewportModificata only advises: the caller shows the bar and
 * confirms with Mostrato, then polls Tick and reports the hiding with Nascosto. The hide time is
 * shared by these calls, and -1 means none is set.
 */
#include "Modelli/Disegno/MappaCentrale_Regole_Unit.h"

#include <algorithm>
#include <cmath>

TMappaCentrale_Regole::TUltimaPosizione TMappaCentrale_Regole::Misura(float a_contentW, float a_contentH, QPointF a_vp,
                                                                      float a_viewerW, float a_viewerH) {
    TUltimaPosizione p;
    p.WorldWidth = a_contentW;
    p.WorldHeight = a_contentH;
    p.ViewportPositionX = float(a_vp.x());
    p.ViewportPositionY = float(a_vp.y());
    p.ViewportWidth = std::min(a_viewerW, a_contentW);
    p.ViewportHeight = std::min(a_viewerH, a_contentH);
    p.Valida = a_contentW > 0 && a_contentH > 0;
    return p;
}

bool TMappaCentrale_Regole::RettangoloViewport(const TUltimaPosizione& a_pos, float a_w, float a_h, QRectF& a_rect) {
    if (!a_pos.Valida || a_pos.WorldWidth == 0 || a_pos.WorldHeight == 0 || a_pos.ViewportWidth == 0 ||
        a_pos.ViewportHeight == 0)
        return false;
    // Plain proportion: content 1000 wide, viewport at 250 and 500 wide, thumbnail 200 wide give
    // left 50 and width 100.
    a_rect = QRectF(a_w * a_pos.ViewportPositionX / a_pos.WorldWidth, a_h * a_pos.ViewportPositionY / a_pos.WorldHeight,
                    a_w * a_pos.ViewportWidth / a_pos.WorldWidth, a_h * a_pos.ViewportHeight / a_pos.WorldHeight);
    return true;
}

void TMappaCentrale_Regole::MouseDown(QPointF a_vp, int64_t a_nowMs) {
    FMouseDown = true;
    FMouseDown_VP = a_vp;
    FMouseDown_Ms = a_nowMs;
}

// The press position is kept, so a map still gliding after the release is measured from it.
void TMappaCentrale_Regole::MouseUp(int64_t) { FMouseDown = false; }

TMappaCentrale_Regole::TEsito TMappaCentrale_Regole::ViewportModificata(QPointF a_vp, int64_t a_nowMs) {
    if (FLastVP_Valido && a_vp == FLastVP) return TEsito::Nulla;
    FLastVP_Valido = true;
    FLastVP = a_vp;
    if (!FVisualizzata) {
        const double d = std::hypot(a_vp.x() - FMouseDown_VP.x(), a_vp.y() - FMouseDown_VP.y());
        // The distance must exceed the limit: a move of (12, 16) is exactly 20 and shows nothing,
        // unless the button has been held for over 300 ms.
        if (d > kSpostamentoMin || (FMouseDown && a_nowMs - FMouseDown_Ms > kPressioneLungaMs)) return TEsito::Mostra;
        return TEsito::Nulla;
    }
    // Each real move while the bar is shown sets the hide time anew.
    FNascondiAlle = a_nowMs + kNascondiMs;
    return TEsito::Riposiziona;
}

void TMappaCentrale_Regole::ViewportImpostato(QPointF a_vp) {
    FLastVP_Valido = true;
    FLastVP = a_vp;
    FMouseDown_VP = a_vp;
}

void TMappaCentrale_Regole::Mostrato(int64_t a_nowMs, int64_t a_ms) {
    FVisualizzata = true;
    FNascondiAlle = a_nowMs + (a_ms != 0 ? a_ms : kNascondiMs) + kDissolvenzaMs;
}

void TMappaCentrale_Regole::Nascosto() {
    FVisualizzata = false;
    FNascondiAlle = -1;
}

bool TMappaCentrale_Regole::Tick(int64_t a_nowMs) {
    if (FNascondiAlle < 0 || a_nowMs < FNascondiAlle) return false;
    // Cleared so that the next call returns false; FVisualizzata stays true until Nascosto.
    FNascondiAlle = -1;
    return true;
}

int64_t TMappaCentrale_Regole::NascondiTra(int64_t a_nowMs) const {
    if (FNascondiAlle < 0) return -1;
    return std::max<int64_t>(0, FNascondiAlle - a_nowMs);
}
