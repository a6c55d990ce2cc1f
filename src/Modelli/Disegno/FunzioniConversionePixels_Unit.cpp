/*
 * Converts a touch in three steps: viewer point to bitmap canvas point, canvas point to whole
 * pixels, pixels to metres. The first step fills a result record that the later ones read, and
 * RisultatoValido tells whether its X and Y may be used. TouchXY_to_PosInMetri runs the whole
 * chain and reports failure by its return value. The screen scale, used only by
 * CanvasXY_to_Pixels, is read once and kept, unless an imposed value overrides it.
 */
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <mutex>

#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"TouchXY_to_CanvasXY()"_s;

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
float Arrotonda(float a_value) { return float(std::nearbyint(a_value)); }  // halves to even

}  // namespace

TouchXY_to_CanvasXY_Result TTouchXYHelper::TouchXY_to_CanvasXY(const TImageViewer_Stato* a_viewer, float ATouchX,
                                                               float ATouchY) {
    TouchXY_to_CanvasXY_Result r;
    r.TouchX = ATouchX;
    r.TouchY = ATouchY;
    if (!a_viewer) {
        r.ErrorMessage = QStringLiteral("[%1] ImageViewer is null.").arg(kTag);
        return r;
    }
    if (!a_viewer->BitmapPresente) {
        r.ErrorMessage = QStringLiteral("[%1] ImageViewer.Bitmap is null.").arg(kTag);
        return r;
    }
    if (a_viewer->BitmapWidth <= 0 || a_viewer->BitmapHeight <= 0) {
        r.ErrorMessage = QStringLiteral("[%1 ]ImageViewer.Bitmap is empty.").arg(kTag);
        return r;
    }
    // The record is filled as the checks go on, so a refused touch still shows the values read up
    // to that point.
    r.BitmapCanvasScale = a_viewer->BitmapCanvasScale;
    r.VPX = a_viewer->VPX;
    r.VPY = a_viewer->VPY;
    r.Zoom = a_viewer->Zoom;
    r.TouchX_Plus_VPX = ATouchX + r.VPX;
    r.TouchY_Plus_VPY = ATouchY + r.VPY;
    // Although the text says warning, the result stays invalid: without the control's offset the
    // point cannot be placed on the bitmap.
    if (!a_viewer->ImageControlPresente) {
        r.ErrorMessage = u"Warning. ImageViewer.Image = null."_s;
        return r;
    }
    r.ImageControlOffsetX = a_viewer->ImageControlX;
    r.ImageControlOffsetY = a_viewer->ImageControlY;
    r.ImageControlWidth = a_viewer->ImageControlWidth;
    r.ImageControlHeight = a_viewer->ImageControlHeight;
    // Example: touch 100, viewport 50 and control offset 10 give 140; at zoom 2 the canvas point
    // is 70.
    float x = r.TouchX_Plus_VPX - r.ImageControlOffsetX;
    float y = r.TouchY_Plus_VPY - r.ImageControlOffsetY;
    if (x < 0 || y < 0) {
        r.ErrorMessage = QStringLiteral("Error: x: %1, y: %2.").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
        return r;
    }
    // A zoom of 0 or less is treated as 1, which avoids a division by zero.
    if (r.Zoom != 1 && r.Zoom > 0) {
        x /= r.Zoom;
        y /= r.Zoom;
    }
    // Compared after the zoom is removed, because the bitmap's size is in canvas pixels. The upper
    // edge is outside: with width 200, 199.9 is accepted and 200 is not.
    if (x >= a_viewer->BitmapWidth || y >= a_viewer->BitmapHeight) {
        r.ErrorMessage = QStringLiteral("Error: (x: %1 >= bmp.w: %2) or (y: %3 >= bmp.h: %4)")
                             .arg(x, 0, 'f', 2)
                             .arg(a_viewer->BitmapWidth)
                             .arg(y, 0, 'f', 2)
                             .arg(a_viewer->BitmapHeight);
        return r;
    }
    r.RisultatoValido = true;
    r.X = x;
    r.Y = y;
    return r;
}

// RisultatoValido is not looked at here: a refused touch has X and Y at 0 and gives (0, 0), so
// callers must test it first.
QPointF TTouchXYHelper::CanvasXY_to_Pixels(const TouchXY_to_CanvasXY_Result& ATouchResult) {
    const float s = ScreenScale();
    if (s != 1) return QPointF(Arrotonda(ATouchResult.X / s), Arrotonda(ATouchResult.Y / s));
    return QPointF(Arrotonda(ATouchResult.X), Arrotonda(ATouchResult.Y));
}

bool TTouchXYHelper::GetTouchPosInMeters(const TouchXY_to_CanvasXY_Result& ATouchResult,
                                         const TConvertitore_Metri_Pixels_Nuovo* APixelsConverter,
                                         QPointF& APosInMeters) {
    // Tested before the result, so a missing converter raises even for a refused touch.
    if (!APixelsConverter) throw Exception(u"Argument is null: PixelsConverter."_s);
    if (!ATouchResult.RisultatoValido) {
        APosInMeters = QPointF(-1, -1);
        return false;
    }
    const float c = ATouchResult.BitmapCanvasScale;
    const bool dividi = c != 1 && c > 0;
    // Rounding comes before the change to metres, so positions move in steps of one pixel. Canvas
    // point 70 at canvas scale 2 is pixel 35; with 10 as the factor and device scale 1 that is 3.5
    // metres.
    const float px = Arrotonda(dividi ? ATouchResult.X / c : ATouchResult.X);
    const float py = Arrotonda(dividi ? ATouchResult.Y / c : ATouchResult.Y);
    const float f = APixelsConverter->FFattoreDiScala_Metri_Pixels;
    const float ds = APixelsConverter->DeviceScale();
    APosInMeters = QPointF(px / f * ds, py / f * ds);
    return true;
}

bool TTouchXYHelper::TouchXY_to_PosInMetri(const TImageViewer_Stato* a_viewer, float ATouchX, float ATouchY,
                                           const TConvertitore_Metri_Pixels_Nuovo* APixelsConverter,
                                           QPointF& APosMeters) {
    // (0, 0) is also a real point of the beach, so only the return value tells a failure.
    APosMeters = QPointF(0, 0);
    // Returning here keeps GetTouchPosInMeters from raising for a null converter.
    if (!APixelsConverter) return false;
    const TouchXY_to_CanvasXY_Result r = TouchXY_to_CanvasXY(a_viewer, ATouchX, ATouchY);
    if (!r.RisultatoValido) return false;
    QPointF m;
    if (!GetTouchPosInMeters(r, APixelsConverter, m)) return false;
    APosMeters = m;
    return true;
}

namespace FunzioniConversionePixels_Unit_detail {
float gScalaImposta = 0;
}

void TTouchXYHelper::ScreenScale_Imposta(float a_scale) {
    FunzioniConversionePixels_Unit_detail::gScalaImposta = a_scale > 0 ? a_scale : 0;
}

float TTouchXYHelper::ScreenScale() {
    // Looked at on every call and never stored in the cached value, so an imposed scale can be set
    // and removed at any time.
    if (FunzioniConversionePixels_Unit_detail::gScalaImposta > 0) return FunzioniConversionePixels_Unit_detail::gScalaImposta;
    static std::once_flag once;
    static float scala = 1;
    std::call_once(once, [] {
        // The single run is used up even without an application object, and 1 then stays for the
        // rest of the process. The first call that needs the platform's scale must therefore come
        // after QGuiApplication is created.
        if (!qGuiApp) return;
        const QScreen* s = QGuiApplication::primaryScreen();
        const float v = s ? float(s->devicePixelRatio()) : 1.0f;
        scala = v > 0 ? v : 1.0f;
    });
    return scala;
}
