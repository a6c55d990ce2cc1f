/*
 * Converts between the map's metres and the coordinates of the scrolled content, and finds the
 * spots to highlight by colour. Metri_to_Contenuto is the base: Cella_Contenuto applies it to two
 * corners of a spot, and the callout and centring rectangles start from that result. Nothing is
 * stored between calls.
 */
#include "Modelli/Spiaggia/BeachView_MappaGeometria_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"

using namespace DateTimeCore;

namespace BeachView_MappaGeometria_Unit_detail {
// Replaces a scale of zero or less with 1, so an unset factor does not collapse the whole map into
// one point.
float Positivo(float a_v) { return a_v > 0 ? a_v : 1.0f; }
}  // namespace BeachView_MappaGeometria_Unit_detail

QPointF TBeachView_MappaGeometria::Metri_to_Contenuto(const TConvertitore_Metri_Pixels_Nuovo& a_conv,
                                                      const TouchXY_to_CanvasXY_Result& a_tocco, QPointF a_metri) {
    using namespace BeachView_MappaGeometria_Unit_detail;
    const QPointF px = a_conv.Metri_to_Pixel(a_metri);
    // Scales first and then shifts, as the offsets are already in content units. Pixel 100 with
    // canvas scale 2 and zoom 1.5 gives 300, and an offset of 20 makes it 320.
    const double k = double(Positivo(a_tocco.BitmapCanvasScale)) * double(Positivo(a_tocco.Zoom));
    return QPointF(px.x() * k + a_tocco.ImageControlOffsetX, px.y() * k + a_tocco.ImageControlOffsetY);
}

QRectF TBeachView_MappaGeometria::Cella_Contenuto(const TConvertitore_Metri_Pixels_Nuovo& a_conv,
                                                  const TouchXY_to_CanvasXY_Result& a_tocco, const TCellaNelSettore& a_cella) {
    const QPointF a = Metri_to_Contenuto(a_conv, a_tocco, QPointF(a_cella.Layout_PosX, a_cella.Layout_PosY));
    const QPointF b = Metri_to_Contenuto(a_conv, a_tocco,
                                         QPointF(a_cella.Layout_PosX + a_cella.Layout_Larghezza,
                                                 a_cella.Layout_PosY + a_cella.Layout_Altezza));
    return QRectF(a, b);
}

float TBeachView_MappaGeometria::Allinea(float a_valore, float a_scala) {
    // A scale of zero or less returns the value untouched, which also avoids the division by zero.
    if (a_scala <= 0) return a_valore;
    // nearbyint normally rounds halves to the even number; the small addition pushes them up. With
    // scale 2, 10.25 becomes 20.5, rounds to 21 and gives 10.5, where plain rounding would give
    // 10.
    return float(std::nearbyint(double(a_valore) * a_scala + 0.0001) / a_scala);
}

QRectF TBeachView_MappaGeometria::Cella_RettangoloCallout(const TConvertitore_Metri_Pixels_Nuovo& a_conv,
                                                          const TouchXY_to_CanvasXY_Result& a_tocco,
                                                          const TCellaNelSettore& a_cella, float a_scala) {
    const QRectF r = Cella_Contenuto(a_conv, a_tocco, a_cella);
    // Position and size are aligned separately, so the right and bottom edges are sums of two
    // aligned values.
    return QRectF(Allinea(float(r.x()), a_scala), Allinea(float(r.y()), a_scala), Allinea(float(r.width()), a_scala),
                  Allinea(float(r.height()), a_scala));
}

QRectF TBeachView_MappaGeometria::Cella_RettangoloCentratura(const TConvertitore_Metri_Pixels_Nuovo& a_conv,
                                                             const TouchXY_to_CanvasXY_Result& a_tocco,
                                                             const TCellaNelSettore& a_cella) {
    const QRectF r = Cella_Contenuto(a_conv, a_tocco, a_cella);
    // A square around the same centre, with sides of at least 12: a 30 by 8 spot gives 30 by 30, a
    // 5 by 4 spot gives 12 by 12.
    const double s = std::max({r.width(), r.height(), 12.0});
    const QPointF c = r.center();
    return QRectF(c.x() - s / 2, c.y() - s / 2, s, s);
}

QPointF TBeachView_MappaGeometria::Viewport_PerCentrare(const QRectF& a_r, float a_viewerWidth, float a_viewerHeight) {
    return QPointF(a_r.left() - a_viewerWidth / 2.0, a_r.top() - a_viewerHeight / 2.0);
}

QStringList TBeachView_Evidenzia::SpotIds_PerColore(const TElencoDi_Prenotazione* a_bookings, int32_t a_colorId,
                                                   const TPeriodoDiOsservazione_Risolvi_Result& a_periodo) {
    QStringList sl;
    if (!a_bookings || !a_periodo.Valido) return sl;
    const TDateTime da = DateOf(a_periodo.DataOraDa);
    // A one-day period ends on its first day, whatever date DataOraA carries.
    const TDateTime a = a_periodo.NumeroDiGG_Intero == 1 ? da : DateOf(a_periodo.DataOraA);
    for (const auto& b : a_bookings->List()) {
        if (!b || b->ColorId != a_colorId) continue;
        // Both ends are included: the 10th to the 12th asks each matching booking three times.
        // DateOf keeps d on whole days, so the comparison with the last day stays exact.
        for (TDateTime d = da; d <= a; d = DateOf(d + 1.0)) b->BusySpot_AddToSL(d, sl);
    }
    // A booking that holds the same spot on several days can add it once per day; each id is kept
    // once, in order of first appearance.
    sl.removeDuplicates();
    return sl;
}
