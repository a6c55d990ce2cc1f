/*
 * Checks the pure arithmetic behind the beach view: zoom steps and limits, fitting a bitmap to a
 * viewer, keeping the centre in place while zooming, the small overview rectangle, and the range
 * of days to read. The functions are static and work on plain numbers, so the tests need no
 * window. Most of them run a table of inputs against expected results.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>

#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "TestSupport.h"

using namespace DateTimeCore;

TEST(BeachViewZoom, StepsAndWheelRoundToOneDecimalWithinLimits) {
    struct Caso {
        double da;
        bool piu;
        double atteso;
    };
    // Rounding comes before the limits: 1.04 down gives 0.94, then 0.9, while 0.3 down gives 0.2
    // and is raised to 0.25. At a limit the step returns the limit itself.
    const Caso casi[] = {{1.95, true, 2.0}, {2.0, true, 2.0}, {0.3, false, 0.25}, {0.25, false, 0.25},
                         {1.0, true, 1.1},  {1.04, false, 0.9}, {0.5, true, 0.6}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(TBeachView_Zoom::Step(c.da, c.piu), c.atteso) << c.da << " " << c.piu;
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::Clamp(7), 2.0);
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::Clamp(0.01), 0.25);
}

// The wheel and the buttons stop at 0.25 and 2; from a fit below 0.25 they only go up.
TEST(BeachViewZoom, StepsFromAFitBelowTheLowerLimitOnlyGoUp) {
    struct Caso {
        double da;
        bool piu;
        double atteso;
    };
    // From 0.12 a step down changes nothing, since raising it to 0.25 would zoom in on a request
    // to zoom out. A step up from 0.12 gives 0.22, rounds to 0.2 and is lifted to 0.25. Inside the
    // limits the usual rounding applies: 0.36 down gives 0.26, then 0.3.
    const Caso casi[] = {{0.12, false, 0.12}, {0.12, true, 0.25}, {0.2, true, 0.3},  {0.03, true, 0.25},
                         {0.25, false, 0.25}, {0.25, true, 0.4},  {2.0, true, 2.0},  {0.36, false, 0.3}};
    for (const Caso& c : casi) EXPECT_NEAR(TBeachView_Zoom::Passo(c.da, c.piu), c.atteso, 1e-9) << c.da << " " << c.piu;
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::Limita(0.1), 0.25);
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::Limita(2.5), 2.0);
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::Limita(0.7), 0.7);
}

TEST(BeachViewZoom, AFitShowsTheWholeBitmapHoweverLarge) {
    struct Caso {
        double vw, vh, bw, bh;
    };
    // The tighter side decides. For 12800 by 1320 in 435 by 500 the width allows about 0.034 and
    // the height about 0.38, so the factor stays near 0.034, far below the limit for manual steps.
    const Caso casi[] = {{435, 500, 12800, 1320}, {435, 500, 200, 100}, {800, 600, 800, 600}, {715.5, 400.5, 3001, 999}};
    for (const Caso& c : casi) {
        const double z = TBeachView_Zoom::Adatta(c.vw, c.vh, c.bw, c.bh);
        EXPECT_GT(z, 0);
        EXPECT_LE(z, TBeachView_Zoom::kMax);
        // Whole pixels up, still inside.
        EXPECT_LE(std::ceil(c.bw * z), std::floor(c.vw)) << c.bw;
        EXPECT_LE(std::ceil(c.bh * z), std::floor(c.vh)) << c.bh;
    }
    EXPECT_LT(TBeachView_Zoom::Adatta(435, 500, 12800, 1320), 0.04);
    // A tiny bitmap would fit at more than 21 times its size, but the upper limit still holds.
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::Adatta(435, 500, 20, 10), TBeachView_Zoom::kMax);
    // A zero width cannot be divided by, so the factor falls back to 1.
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::Adatta(435, 500, 0, 10), 1);
    EXPECT_LT(TBeachView_Zoom::FitSide(435, 12800), 0.04);  // a side fit has no lower limit either
}

TEST(BeachViewZoom, ZoomKeepsTheViewerCentreInPlace) {
    // The viewer's centre shows content point (200, 150). At double zoom that point lies at (400,
    // 300), and taking off half the viewer leaves (200, 150) as the new corner.
    const QPointF vp = TBeachView_Zoom::ViewportAfterZoom(QPointF(0, 0), 1, 2, 400, 300);
    EXPECT_DOUBLE_EQ(vp.x(), 200);
    EXPECT_DOUBLE_EQ(vp.y(), 150);
    // Any start: the content point at the viewer's centre stays at the centre.
    const QPointF start(130, 70);
    const double o = 0.8, s = 1.7, w = 500, h = 260;
    // Dividing by the old zoom turns the centre from scaled pixels into unscaled content units,
    // which can be compared across zooms.
    const QPointF centreContent((start.x() + w / 2) / o, (start.y() + h / 2) / o);
    const QPointF vp2 = TBeachView_Zoom::ViewportAfterZoom(start, o, s, w, h);
    EXPECT_NEAR((vp2.x() + w / 2) / s, centreContent.x(), 1e-9);
    EXPECT_NEAR((vp2.y() + h / 2) / s, centreContent.y(), 1e-9);
}

TEST(BeachViewZoom, StoredFormFitAndHint) {
    EXPECT_EQ(TBeachView_Zoom::ToStored(1.25), 12500);
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::FromStored(12500), 1.25);
    EXPECT_EQ(TBeachView_Zoom::ToStored(0.1f), 1000);  // a float's error does not leak into the stored value
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::FitSide(420, 800), 0.5);
    EXPECT_DOUBLE_EQ(TBeachView_Zoom::FitSide(420, 0), 1);
    EXPECT_EQ(TBeachView_Zoom::HintText(1.25), QStringLiteral("Zoom: 125%\nTocca per modificare"));
    // The hint applies the zoom limits before it formats, so 9 reads as 200% and 0.1 further down
    // as 25%.
    EXPECT_EQ(TBeachView_Zoom::HintText(9), QStringLiteral("Zoom: 200%\nTocca per modificare"));
    // A fitted factor on a half percent rounds to the even one.
    EXPECT_EQ(TBeachView_Zoom::HintText(1.125), QStringLiteral("Zoom: 112%\nTocca per modificare"));
    // 37.5 goes up to 38 because 38 is even, just as 112.5 above goes down to 112.
    EXPECT_EQ(TBeachView_Zoom::HintText(0.375), QStringLiteral("Zoom: 38%\nTocca per modificare"));
    EXPECT_EQ(TBeachView_Zoom::HintText(0.1), QStringLiteral("Zoom: 25%\nTocca per modificare"));
}

TEST(ViewportMoverGeometry, RectangleFollowsTheViewerAndStaysInsideTheWorld) {
    QRectF r;
    // Empty content: no rectangle.
    EXPECT_FALSE(TViewportMover_Geometria::ViewportBounds(TViewportMover_Posizione::Capture(0, 500, 0, 0, 100, 100), 133,
                                                          64, r));
    // A viewer larger than its content: the whole world view.
    ASSERT_TRUE(TViewportMover_Geometria::ViewportBounds(TViewportMover_Posizione::Capture(300, 200, 0, 0, 900, 900),
                                                         133, 64, r));
    // The rectangle is cut to the world view; unclamped, the viewer of 900 over a content of 300
    // would give three times its width.
    EXPECT_EQ(r, QRectF(0, 0, 133, 64));
    // A quarter of the content, scrolled to its middle.
    const auto pos = TViewportMover_Posizione::Capture(1330, 640, 665, 320, 332.5, 160);
    ASSERT_TRUE(TViewportMover_Geometria::ViewportBounds(pos, 133, 64, r));
    EXPECT_NEAR(r.x(), 66.5, 1e-4);
    EXPECT_NEAR(r.y(), 32, 1e-4);
    EXPECT_NEAR(r.width(), 33.25, 1e-4);
    EXPECT_NEAR(r.height(), 16, 1e-4);
    // A click near the right edge: clamped so the visible part does not run past the beach.
    const QPointF tl = TViewportMover_Geometria::ClampTopLeft(QPointF(130 - 33.25 / 2, -5), 33.25, 16, 133, 64);
    // The requested left edge is 130 - 16.625 = 113.375, but the rectangle only fits up to 133 -
    // 33.25 = 99.75. The negative top is raised to 0.
    EXPECT_NEAR(tl.x(), 133 - 33.25, 1e-4);
    EXPECT_EQ(tl.y(), 0);
    const QPointF w = TViewportMover_Geometria::WorldPosition(pos, tl, 133, 64);
    // Mapping back multiplies by ten: 99.75 becomes 997.5, the furthest scroll at which the viewer
    // is still full.
    EXPECT_NEAR(w.x(), 1330 - 332.5, 1e-3);
    EXPECT_EQ(w.y(), 0);
}

TEST(BeachViewReadWindow, FromTheMondayToSeptemberOrOneHundredTwentyDays) {
    struct Caso {
        TDateTime giorno;
        TDateTime inizio, fine;
    };
    // The start is the Monday of the week: 15 September 2024 is a Sunday, so it goes back to the
    // 9th. The August window ends with September. The two later ones end on a Sunday 125 days
    // after their Monday, which makes 18 whole weeks. The half day in the last row must not show
    // up in either bound.
    const Caso casi[] = {
        {EncodeDate(2024, 8, 10), EncodeDate(2024, 8, 5), EncodeDate(2024, 9, 30)},
        {EncodeDate(2024, 9, 15), EncodeDate(2024, 9, 9), EncodeDate(2025, 1, 12)},
        {EncodeDate(2024, 10, 3) + 0.5, EncodeDate(2024, 9, 30), EncodeDate(2025, 2, 2)},
    };
    for (const Caso& c : casi) {
        TDateTime i = 0, f = 0;
        TBeachView_FinestraLettura::Calcola(c.giorno, c.giorno, i, f);
        EXPECT_EQ(i, c.inizio) << c.giorno;
        EXPECT_EQ(f, c.fine) << c.giorno;
    }
}
