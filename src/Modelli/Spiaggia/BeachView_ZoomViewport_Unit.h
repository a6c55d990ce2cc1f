#pragma once
// Arithmetic of the beach window's map: zoom steps and limits, the viewport kept centred while
// zooming, the overview's viewport rectangle and the position it reports, and the window of days
// read around an observed period. No widgets: the window and its overview call these.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

struct TBeachView_Zoom {
    TBeachView_Zoom() = delete;
    static constexpr double kMin = 0.25;
    static constexpr double kMax = 2.0;

    static double Clamp(double a_zoom);
    // Plus or minus 0.1, rounded to one decimal when positive, clamped.
    static double Step(double a_zoom, bool a_piu);
    // The wheel: forward zooms in by 0.1, backward out, same rounding and limits.
    static double Wheel(double a_zoom, bool a_avanti) { return Step(a_zoom, a_avanti); }
    // The limits of the wheel and of the "+" and "-" steps.
    static double Limita(double a_zoom) { return Clamp(a_zoom); }
    // A wheel or button step from a zoom a fit may have left below the lower limit: out keeps
    // it, in goes to the limit or above; otherwise Step.
    static double Passo(double a_zoom, bool a_piu);
    // The zoom that shows the whole bitmap inside the viewer, however small (never above the
    // upper limit); 1 when it cannot be computed.
    static double Adatta(double a_viewerW, double a_viewerH, double a_bitmapW, double a_bitmapH);
    // The options store the zoom as ten-thousandths.
    static int64_t ToStored(double a_zoom);
    static double FromStored(int64_t a_tenThousandths);
    // The viewport after zooming from a_old to a_new that keeps the viewer's centre in place.
    static QPointF ViewportAfterZoom(QPointF a_vp, double a_old, double a_new, double a_viewerW, double a_viewerH);
    // Fitting a side: (viewer - 20) / bitmap, however small; 1 when it cannot be computed.
    static double FitSide(double a_viewer, double a_bitmap);
    // The zoom bar's hint: "Zoom: 125%" and a second line.
    static QString HintText(double a_zoom);
};

// The last geometry of the map's viewer, in content coordinates.
struct TViewportMover_Posizione {
    bool Valida = false;
    float WorldWidth = 0, WorldHeight = 0;
    float ViewportPositionX = 0, ViewportPositionY = 0;
    float ViewportWidth = 0, ViewportHeight = 0;

    static TViewportMover_Posizione Capture(float a_contentW, float a_contentH, float a_vpX, float a_vpY,
                                            float a_viewerW, float a_viewerH);
};

struct TViewportMover_Geometria {
    TViewportMover_Geometria() = delete;
    // The viewport rectangle inside a world view of a_w x a_h; false when it cannot be placed.
    static bool ViewportBounds(const TViewportMover_Posizione& a_pos, float a_w, float a_h, QRectF& a_bounds);
    // Where the rectangle goes for a move to (x, y) of the world view, clamped inside it.
    static QPointF ClampTopLeft(QPointF a_p, float a_rectW, float a_rectH, float a_w, float a_h);
    // The content position that a rectangle at a_topLeft stands for.
    static QPointF WorldPosition(const TViewportMover_Posizione& a_pos, QPointF a_topLeft, float a_w, float a_h);
};

// The days read for an observed period: from the Monday of its first week to 30 September of
// its last day's year, or, when that is shorter than 30 days or before the start, to the Sunday
// ending the week 120 days after the start.
struct TBeachView_FinestraLettura {
    TBeachView_FinestraLettura() = delete;
    static void Calcola(TDateTime a_dataOraDa, TDateTime a_dataOraA, TDateTime& a_inizio, TDateTime& a_fine);
};
