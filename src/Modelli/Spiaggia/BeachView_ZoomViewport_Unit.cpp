#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>

using namespace DateTimeCore;

double TBeachView_Zoom::Clamp(double a_zoom) { return std::clamp(a_zoom, kMin, kMax); }

double TBeachView_Zoom::Step(double a_zoom, bool a_piu) {
    double z = a_zoom + (a_piu ? 0.1 : -0.1);
    if (z > 0) z = std::nearbyint(z * 10) / 10;
    return Clamp(z);
}

double TBeachView_Zoom::Passo(double a_zoom, bool a_piu) {
    if (a_zoom < kMin) return a_piu ? std::max(kMin, Step(a_zoom, true)) : a_zoom;
    return Step(a_zoom, a_piu);
}

double TBeachView_Zoom::Adatta(double a_viewerW, double a_viewerH, double a_bitmapW, double a_bitmapH) {
    if (!(a_bitmapW > 0) || !(a_bitmapH > 0) || !(a_viewerW > 0) || !(a_viewerH > 0)) return 1;
    // A hair under the exact ratio: the content's size, rounded up to whole pixels, must not
    // reach past the viewer and call for scroll bars.
    const double z = std::min(std::floor(a_viewerW) / a_bitmapW, std::floor(a_viewerH) / a_bitmapH) * (1 - 1e-6);
    return std::isfinite(z) && z > 0 ? std::min(z, kMax) : 1;
}

int64_t TBeachView_Zoom::ToStored(double a_zoom) { return int64_t(std::nearbyint(a_zoom * 10000)); }

double TBeachView_Zoom::FromStored(int64_t a_tenThousandths) { return double(a_tenThousandths) / 10000.0; }

QPointF TBeachView_Zoom::ViewportAfterZoom(QPointF a_vp, double a_old, double a_new, double a_viewerW,
                                           double a_viewerH) {
    if (a_old <= 0 || a_new <= 0) return a_vp;
    const double f = (a_new - a_old) / (2 * a_new);
    return QPointF((a_new / a_old) * (a_viewerW * f + a_vp.x()), (a_new / a_old) * (a_viewerH * f + a_vp.y()));
}

double TBeachView_Zoom::FitSide(double a_viewer, double a_bitmap) {
    if (!(a_bitmap > 0)) return 1;
    const double z = (a_viewer - 20) / a_bitmap;
    return std::isfinite(z) && z > 0 ? z : 1;
}

QString TBeachView_Zoom::HintText(double a_zoom) {
    // Whole percent, halves to even like every rounding of the program.
    return QStringLiteral("Zoom: %1%\nTocca per modificare").arg(int64_t(std::nearbyint(Clamp(a_zoom) * 100)));
}

TViewportMover_Posizione TViewportMover_Posizione::Capture(float a_contentW, float a_contentH, float a_vpX, float a_vpY,
                                                           float a_viewerW, float a_viewerH) {
    TViewportMover_Posizione p;
    p.WorldWidth = a_contentW;
    p.WorldHeight = a_contentH;
    p.ViewportPositionX = a_vpX;
    p.ViewportPositionY = a_vpY;
    p.ViewportWidth = std::min(a_viewerW, a_contentW);
    p.ViewportHeight = std::min(a_viewerH, a_contentH);
    p.Valida = a_contentW > 0 && a_contentH > 0;
    return p;
}

bool TViewportMover_Geometria::ViewportBounds(const TViewportMover_Posizione& a_pos, float a_w, float a_h,
                                              QRectF& a_bounds) {
    if (!a_pos.Valida || a_pos.ViewportWidth == 0 || a_pos.ViewportHeight == 0 || a_pos.WorldWidth == 0 ||
        a_pos.WorldHeight == 0)
        return false;
    a_bounds = QRectF(a_w * a_pos.ViewportPositionX / a_pos.WorldWidth, a_h * a_pos.ViewportPositionY / a_pos.WorldHeight,
                      a_w * a_pos.ViewportWidth / a_pos.WorldWidth, a_h * a_pos.ViewportHeight / a_pos.WorldHeight);
    return true;
}

QPointF TViewportMover_Geometria::ClampTopLeft(QPointF a_p, float a_rectW, float a_rectH, float a_w, float a_h) {
    double x = std::max(0.0, a_p.x());
    double y = std::max(0.0, a_p.y());
    if (x + a_rectW > a_w) x = std::max(0.0, double(a_w - a_rectW));
    if (y + a_rectH > a_h) y = std::max(0.0, double(a_h - a_rectH));
    return QPointF(x, y);
}

QPointF TViewportMover_Geometria::WorldPosition(const TViewportMover_Posizione& a_pos, QPointF a_topLeft, float a_w,
                                                float a_h) {
    if (a_w <= 0 || a_h <= 0) return QPointF();
    return QPointF(a_pos.WorldWidth * (a_topLeft.x() * 100 / a_w) / 100,
                   a_pos.WorldHeight * (a_topLeft.y() * 100 / a_h) / 100);
}

void TBeachView_FinestraLettura::Calcola(TDateTime a_dataOraDa, TDateTime a_dataOraA, TDateTime& a_inizio,
                                         TDateTime& a_fine) {
    const TDateTime giorno = DateOf(a_dataOraDa);
    // DayOfTheWeek: Monday 1 ... Sunday 7.
    a_inizio = giorno - (DayOfTheWeek(giorno) - 1);
    a_fine = EncodeDate(YearOf(a_dataOraA), 9, 30);
    if (a_fine <= a_inizio || DaysBetween(a_inizio, a_fine) + 1 < 30) {
        const TDateTime t = a_inizio + 120;
        a_fine = t + (7 - DayOfTheWeek(t));
    }
}
