#pragma once
// When the overview bar over the map shows and hides, and where its viewport rectangle sits,
// without widgets. Time comes from the caller (milliseconds of a monotonic clock).

#include <QPointF>
#include <QRectF>
#include <cstdint>

class TMappaCentrale_Regole {
public:
    static constexpr float kSpostamentoMin = 20;   // more than this from the press shows the bar
    static constexpr int64_t kPressioneLungaMs = 300;
    static constexpr int64_t kNascondiMs = 600;
    static constexpr int64_t kDissolvenzaMs = 200;

    // The last measured position of the viewer.
    struct TUltimaPosizione {
        bool Valida = false;
        float WorldWidth = 0, WorldHeight = 0;  // the content size
        float ViewportPositionX = 0, ViewportPositionY = 0;
        float ViewportWidth = 0, ViewportHeight = 0;  // cut to the content size
    };
    static TUltimaPosizione Misura(float a_contentW, float a_contentH, QPointF a_vp, float a_viewerW, float a_viewerH);
    // The part in view inside a thumbnail of a_w x a_h; false when it cannot be placed.
    static bool RettangoloViewport(const TUltimaPosizione& a_pos, float a_w, float a_h, QRectF& a_rect);

    enum class TEsito { Nulla, Mostra, Riposiziona };

    void MouseDown(QPointF a_vp, int64_t a_nowMs);
    void MouseUp(int64_t a_nowMs);
    // A viewport at a_vp: show the bar (Mostra), move its rectangle and keep it (Riposiziona),
    // or nothing.
    TEsito ViewportModificata(QPointF a_vp, int64_t a_nowMs);
    // The bar is shown now; it hides a_ms (600 when 0) + 200 later.
    void Mostrato(int64_t a_nowMs, int64_t a_ms = 0);
    // The program moved the viewport itself (a zoom): no bar for it; later moves count from here.
    void ViewportImpostato(QPointF a_vp);
    void Nascosto();
    // True once when the hide time has come: the bar must hide.
    bool Tick(int64_t a_nowMs);

    bool Visualizzata() const { return FVisualizzata; }
    bool MouseDown_InCorso() const { return FMouseDown; }
    // Milliseconds to the hide time, -1 when none is set.
    int64_t NascondiTra(int64_t a_nowMs) const;

private:
    bool FVisualizzata = false;
    bool FMouseDown = false;
    QPointF FMouseDown_VP;
    int64_t FMouseDown_Ms = 0;
    bool FLastVP_Valido = false;
    QPointF FLastVP;
    int64_t FNascondiAlle = -1;
};
