/*
 * Checks how a touch on the screen becomes a point of the bitmap and then metres on the beach.
 * Viewer states are built by hand, passed to TouchXY_to_CanvasXY, and its result goes on to
 * CanvasXY_to_Pixels or GetTouchPosInMeters; TouchXY_to_PosInMetri does the whole path in one call
 * and must agree with them. The screen scale is static state of TTouchXYHelper, so a test that
 * sets it has to put it back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../../Data/DbTestSupport.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"

using namespace Qt::StringLiterals;

namespace FunzioniConversionePixels_Test_detail {

namespace {

// A viewer showing a 600 x 400 bitmap whose image control sits at (10, 20).
TImageViewer_Stato Viewer(float a_vpx, float a_vpy, float a_zoom) {
    TImageViewer_Stato v;
    v.BitmapPresente = true;
    v.BitmapWidth = 600;
    v.BitmapHeight = 400;
    v.VPX = a_vpx;
    v.VPY = a_vpy;
    v.Zoom = a_zoom;
    v.ImageControlPresente = true;
    v.ImageControlX = 10;
    v.ImageControlY = 20;
    // The control takes the zoomed size while BitmapWidth stays unzoomed: at zoom 2 it is 1200
    // wide for a bitmap of 600.
    v.ImageControlWidth = 600 * a_zoom;
    v.ImageControlHeight = 400 * a_zoom;
    return v;
}

// One row of the table. An empty Viewer stands for a null pointer, and X and Y count only when
// Valido is true; failing rows just carry 0 there.
struct TCaso {
    const char* Nome;
    std::optional<TImageViewer_Stato> Viewer;
    float TouchX, TouchY;
    bool Valido;
    float X, Y;
    QString Errore;
};

}  // namespace

TEST(TouchConversion, ATouchBecomesAPointOfTheBitmapOrSaysWhyNot) {
    // Left at its defaults, with neither bitmap nor control set up; the row expects the bitmap
    // message, so the bitmap is checked before the control.
    TImageViewer_Stato senzaBitmap;
    TImageViewer_Stato vuota = Viewer(0, 0, 1);
    // A width of 0 alone makes the bitmap empty, the height is still 400.
    vuota.BitmapWidth = 0;
    TImageViewer_Stato senzaControllo = Viewer(0, 0, 1);
    senzaControllo.ImageControlPresente = false;
    const TCaso casi[] = {
        {"at zoom 1", Viewer(0, 0, 1), 110, 70, true, 100, 50, QString()},
        // Scrolled by (200, 100) and zoomed twice: the viewport is added, then the zoom divided.
        {"scrolled and zoomed", Viewer(200, 100, 2), 10, 20, true, 100, 50, QString()},
        {"no viewer", std::nullopt, 1, 1, false, 0, 0, u"[TouchXY_to_CanvasXY()] ImageViewer is null."_s},
        {"no bitmap", senzaBitmap, 1, 1, false, 0, 0, u"[TouchXY_to_CanvasXY()] ImageViewer.Bitmap is null."_s},
        {"an empty bitmap", vuota, 1, 1, false, 0, 0, u"[TouchXY_to_CanvasXY() ]ImageViewer.Bitmap is empty."_s},
        {"no image control", senzaControllo, 1, 1, false, 0, 0, u"Warning. ImageViewer.Image = null."_s},
        {"left of the drawing", Viewer(0, 0, 1), 5, 30, false, 0, 0, u"Error: x: -5.00, y: 10.00."_s},
        {"past the drawing", Viewer(0, 0, 2), 1210, 30, false, 0, 0,
         u"Error: (x: 600.00 >= bmp.w: 600) or (y: 5.00 >= bmp.h: 400)"_s},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const TouchXY_to_CanvasXY_Result r =
            TTouchXYHelper::TouchXY_to_CanvasXY(c.Viewer ? &*c.Viewer : nullptr, c.TouchX, c.TouchY);
        // The error text is compared for valid rows as well, where it must be empty, and the touch
        // is handed back even when the conversion fails.
        EXPECT_EQ(r.RisultatoValido, c.Valido);
        EXPECT_EQ(r.ErrorMessage, c.Errore);
        EXPECT_FLOAT_EQ(r.TouchX, c.TouchX);
        if (c.Valido) {
            EXPECT_FLOAT_EQ(r.X, c.X);
            EXPECT_FLOAT_EQ(r.Y, c.Y);
        }
    }
}

TEST(TouchConversion, ABitmapPointBecomesMetresOnTheBeach) {
    TConvertitore_Metri_Pixels_Nuovo conv;
    conv.FFattoreDiScala_Metri_Pixels = 30;
    conv.FDeviceScale = 1;
    const TImageViewer_Stato v = Viewer(0, 0, 1);
    // Nothing is rounded at this stage: X is 90.4 here and becomes 90 only on the way to metres.
    TouchXY_to_CanvasXY_Result r = TTouchXYHelper::TouchXY_to_CanvasXY(&v, 100.4f, 80);
    ASSERT_TRUE(r.RisultatoValido);
    QPointF m;
    ASSERT_TRUE(TTouchXYHelper::GetTouchPosInMeters(r, &conv, m));
    EXPECT_DOUBLE_EQ(m.x(), 90.0 / 30);  // pixel 90 (100.4 - 10, rounded)
    EXPECT_DOUBLE_EQ(m.y(), 60.0 / 30);
    // A canvas twice as dense: its pixels are halved first.
    r.BitmapCanvasScale = 2;
    ASSERT_TRUE(TTouchXYHelper::GetTouchPosInMeters(r, &conv, m));
    EXPECT_DOUBLE_EQ(m.x(), 45.0 / 30);
    // Halves round to even (on a screen of scale 1, as here).
    r.X = 2.5f;
    r.Y = 3.5f;
    // This test does not force a screen scale, so the check runs only where the scale happens to
    // be 1. BitmapCanvasScale is still 2 here, yet 2.5 gives 2 and not 1: CanvasXY_to_Pixels
    // leaves that scale alone.
    if (TTouchXYHelper::ScreenScale() == 1) EXPECT_EQ(TTouchXYHelper::CanvasXY_to_Pixels(r), QPointF(2, 4));

    r.RisultatoValido = false;
    EXPECT_FALSE(TTouchXYHelper::GetTouchPosInMeters(r, &conv, m));
    EXPECT_EQ(m, QPointF(-1, -1));
    // The result is still invalid here and the null converter is reported all the same, so that
    // check comes first.
    EXPECT_EQ(db_test::MessageOf([&] { (void)TTouchXYHelper::GetTouchPosInMeters(r, nullptr, m); }),
              u"Argument is null: PixelsConverter."_s);
}

namespace {

// The viewer of the map: image control at the origin, no scroll.
TImageViewer_Stato ViewerAllOrigine(float a_zoom, int a_w = 600, int a_h = 400, float a_canvasScale = 1) {
    TImageViewer_Stato v = Viewer(0, 0, a_zoom);
    v.ImageControlX = 0;
    v.ImageControlY = 0;
    // Only the bitmap size changes; the control keeps the size Viewer gave it, because the range
    // of a touch is checked against the bitmap.
    v.BitmapWidth = a_w;
    v.BitmapHeight = a_h;
    v.BitmapCanvasScale = a_canvasScale;
    return v;
}

// Sets the static screen scale for the enclosing scope. The destructor sets it to 0 again, even
// when an ASSERT leaves the test early.
struct TScalaSchermo {
    explicit TScalaSchermo(float a_s) { TTouchXYHelper::ScreenScale_Imposta(a_s); }
    ~TScalaSchermo() { TTouchXYHelper::ScreenScale_Imposta(0); }
};

}  // namespace

TEST(TouchConversion, ZoomEdgesAndScreenScale) {
    const TImageViewer_Stato v = ViewerAllOrigine(0.5f);
    TouchXY_to_CanvasXY_Result r = TTouchXYHelper::TouchXY_to_CanvasXY(&v, 100, 40);
    ASSERT_TRUE(r.RisultatoValido);
    // With control and viewport at 0 only the zoom counts: 100 / 0.5 = 200 and 40 / 0.5 = 80.
    EXPECT_FLOAT_EQ(r.X, 200);
    EXPECT_FLOAT_EQ(r.Y, 80);
    // Exactly on the width is outside; one point before is inside.
    const TImageViewer_Stato v1 = ViewerAllOrigine(1);
    EXPECT_FALSE(TTouchXYHelper::TouchXY_to_CanvasXY(&v1, 600, 10).RisultatoValido);
    EXPECT_TRUE(TTouchXYHelper::TouchXY_to_CanvasXY(&v1, 599.9f, 10).RisultatoValido);
    const TouchXY_to_CanvasXY_Result sinistra = TTouchXYHelper::TouchXY_to_CanvasXY(&v1, -3, 10);
    EXPECT_FALSE(sinistra.RisultatoValido);
    EXPECT_EQ(sinistra.ErrorMessage, u"Error: x: -3.00, y: 10.00."_s);

    TScalaSchermo scala(2);
    r.X = 101;
    r.Y = 50;
    EXPECT_EQ(TTouchXYHelper::CanvasXY_to_Pixels(r), QPointF(50, 25));  // 50.5 rounds to even
}

TEST(TouchConversion, BothMetreConversionsFindTheSameSpotOnADenserBitmap) {
    TScalaSchermo scala(1);
    TConvertitore_Metri_Pixels_Nuovo conv;
    conv.FFattoreDiScala_Metri_Pixels = 30;
    conv.FDeviceScale = 1;
    // A bitmap drawn at twice the side, on a screen of scale 1.
    const TImageViewer_Stato v = ViewerAllOrigine(1, 1200, 800, 2);
    QPointF direct, viaResult;
    ASSERT_TRUE(TTouchXYHelper::TouchXY_to_PosInMetri(&v, 600, 300, &conv, direct));
    const TouchXY_to_CanvasXY_Result r = TTouchXYHelper::TouchXY_to_CanvasXY(&v, 600, 300);
    ASSERT_TRUE(TTouchXYHelper::GetTouchPosInMeters(r, &conv, viaResult));
    EXPECT_EQ(direct, viaResult);
    EXPECT_DOUBLE_EQ(direct.x(), 300.0 / 30);
    EXPECT_DOUBLE_EQ(direct.y(), 150.0 / 30);

    // Starts from a value no failure returns, to show that the output is overwritten. Here a null
    // converter gives false and (0, 0), whereas GetTouchPosInMeters reports an error for it and
    // uses (-1, -1) for an invalid touch.
    QPointF m(7, 7);
    EXPECT_FALSE(TTouchXYHelper::TouchXY_to_PosInMetri(&v, 600, 300, nullptr, m));
    EXPECT_EQ(m, QPointF(0, 0));
    m = QPointF(7, 7);
    EXPECT_FALSE(TTouchXYHelper::TouchXY_to_PosInMetri(&v, 5000, 300, &conv, m));
    EXPECT_EQ(m, QPointF(0, 0));
}

}  // namespace FunzioniConversionePixels_Test_detail
