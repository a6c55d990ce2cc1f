#pragma once
// Where a spot lies in the map viewer's content, with the one conversion the taps use in the
// other direction: metres through the converter to bitmap pixels, times the bitmap's canvas
// scale and the viewer's zoom, plus the inner image's offset. The callout's rectangle, the square
// the map centres on and the viewport that centres it are built from it; and the highlight lists
// of the map (the spots of the bookings of a colour over a period).

#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

struct TouchXY_to_CanvasXY_Result;
struct TPeriodoDiOsservazione_Risolvi_Result;
class TCellaNelSettore;
class TConvertitore_Metri_Pixels_Nuovo;
class TElencoDi_Prenotazione;

struct TBeachView_MappaGeometria {
    TBeachView_MappaGeometria() = delete;
    // a_tocco gives the zoom, the canvas scale and the image offsets (a zoom or a scale of 0 or
    // less counts as 1).
    static QPointF Metri_to_Contenuto(const TConvertitore_Metri_Pixels_Nuovo& a_conv, const TouchXY_to_CanvasXY_Result& a_tocco,
                                      QPointF a_metri);
    // The spot's box in the content.
    static QRectF Cella_Contenuto(const TConvertitore_Metri_Pixels_Nuovo& a_conv, const TouchXY_to_CanvasXY_Result& a_tocco,
                                  const TCellaNelSettore& a_cella);
    // The callout's rectangle: the spot's box, each side aligned to device pixels of a_scala
    // ((v × scale + 0.0001) rounded, divided by the scale; no alignment for a scale of 0 or less).
    static QRectF Cella_RettangoloCallout(const TConvertitore_Metri_Pixels_Nuovo& a_conv,
                                          const TouchXY_to_CanvasXY_Result& a_tocco, const TCellaNelSettore& a_cella,
                                          float a_scala);
    // The square around the spot's centre with the larger side of its box, at least 12.
    static QRectF Cella_RettangoloCentratura(const TConvertitore_Metri_Pixels_Nuovo& a_conv,
                                             const TouchXY_to_CanvasXY_Result& a_tocco, const TCellaNelSettore& a_cella);
    // The viewport position that brings a_r to the viewer's middle.
    static QPointF Viewport_PerCentrare(const QRectF& a_r, float a_viewerWidth, float a_viewerHeight);
    static float Allinea(float a_valore, float a_scala);
};

struct TBeachView_Evidenzia {
    TBeachView_Evidenzia() = delete;
    // The spots occupied by the bookings of that guest colour on every day of the resolved
    // period (only its first day when it spans one day); empty for an invalid period.
    static QStringList SpotIds_PerColore(const TElencoDi_Prenotazione* a_bookings, int32_t a_colorId,
                                         const TPeriodoDiOsservazione_Risolvi_Result& a_periodo);
};
