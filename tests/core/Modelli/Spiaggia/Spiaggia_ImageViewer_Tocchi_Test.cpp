/*
 * Checks how presses, releases and viewport moves become single taps, double taps or drags. The
 * rules object reads the time from a function and waits for its timer to be ticked, so the tests
 * advance both by hand and can test a limit to the millisecond. Its callbacks write to a list of
 * event texts and a counter, which the tests compare after each gesture.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "Modelli/Spiaggia/Spiaggia_ImageViewer_Tocchi_Unit.h"


namespace Spiaggia_ImageViewer_Tocchi_Test_detail {

namespace {

// The map's pointer rules on a clock moved by hand: the timer fires only when the test ticks
// past its deadline.
class TapRulesTest : public testing::Test {
protected:
    // The clock is the fixture's own FNow, declared before FTocchi so that it has its value before
    // the rules object is built.
    TapRulesTest() : FTocchi([this] { return FNow; }) {
        FTocchi.OnShortClick = [this](const TouchXY_to_CanvasXY_Result& r) {
            FEventi << QStringLiteral("single %1,%2").arg(r.X).arg(r.Y);
        };
        FTocchi.OnDoubleTap_Restore = [this] { FEventi << QStringLiteral("double"); };
        FTocchi.OnViewportChanged = [this] { ++FViewportChanged; };
    }
    // Moves the clock by a_ms, ticking every millisecond as a widget timer would.
    void Attendi(int64_t a_ms) {
        // One tick per millisecond lets the timer fire at its exact deadline; a single jump could
        // not tell 179 ms from 180.
        for (int64_t i = 0; i < a_ms; ++i) {
            ++FNow;
            FTocchi.DoubleTapHelper().Tick();
        }
    }
    // Touch and canvas coordinates are made equal, so the event text shows the same numbers as the
    // tap.
    TouchXY_to_CanvasXY_Result Tocco(float a_x, float a_y, bool a_valido = true) {
        TouchXY_to_CanvasXY_Result r;
        r.TouchX = a_x;
        r.TouchY = a_y;
        r.X = a_x;
        r.Y = a_y;
        r.RisultatoValido = a_valido;
        return r;
    }
    // Only the release is shifted by a_rilascioDx, and the clock has moved by a_tenutoMs when this
    // returns.
    void Tap(float a_x, float a_y, int64_t a_tenutoMs = 20, float a_rilascioDx = 0) {
        FTocchi.MouseDown(a_x, a_y, QPointF(0, 0));
        Attendi(a_tenutoMs);
        FTocchi.MouseUp(a_x + a_rilascioDx, a_y, Tocco(a_x + a_rilascioDx, a_y));
    }

    int64_t FNow = 1000;
    TSpiaggia_ImageViewer_Tocchi FTocchi;
    QStringList FEventi;
    int FViewportChanged = 0;
};

}  // namespace

TEST_F(TapRulesTest, AQuickTapIsReportedOnce180msAfterTheRelease) {
    Tap(100, 40);
    Attendi(179);
    EXPECT_TRUE(FEventi.isEmpty());
    Attendi(1);
    EXPECT_EQ(FEventi, QStringList{QStringLiteral("single 100,40")});
    Attendi(1000);
    EXPECT_EQ(FEventi.size(), 1);
}

TEST_F(TapRulesTest, TwoTapsCloseInTimeAndPlaceAreOneDoubleTapAndNoSingle) {
    struct TCaso {
        const char* Nome;
        float Dx;
        QStringList Attesi;
    };
    const TCaso casi[] = {
        {"same place", 0, {QStringLiteral("double")}},
        {"4 apart", 4, {QStringLiteral("double")}},
        {"6 apart: the sequence is dropped", 6, {}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        FEventi.clear();
        // The rows share one rules object, so a sequence left open by one must not pair with the
        // first tap of the next.
        FTocchi.DoubleTapHelper().Clear();
        Tap(100, 40);
        Attendi(130);  // the second press 150 ms after the first
        Tap(100 + c.Dx, 40);
        Attendi(1000);
        EXPECT_EQ(FEventi, c.Attesi);
    }
}

TEST_F(TapRulesTest, APressHeldStillIsOneTapOnRelease) {
    FTocchi.MouseDown(50, 50, QPointF(0, 0));
    Attendi(400);
    EXPECT_TRUE(FEventi.isEmpty());
    FTocchi.MouseUp(50, 50, Tocco(50, 50));
    // There is no wait before this check: after a 400 ms hold the tap is reported inside MouseUp,
    // and the later wait shows that it is not repeated.
    EXPECT_EQ(FEventi, QStringList{QStringLiteral("single 50,50")});
    Attendi(1000);
    EXPECT_EQ(FEventi.size(), 1);
}

TEST_F(TapRulesTest, AReleaseUpTo6PointsFromItsPressIsATap) {
    // The limit is inclusive: 6.0 is still a tap and 6.01 is not.
    Tap(10, 10, 20, 6.0f);
    Attendi(200);
    EXPECT_EQ(FEventi.size(), 1);
    FEventi.clear();
    Tap(10, 10, 20, 6.01f);
    Attendi(200);
    EXPECT_TRUE(FEventi.isEmpty());
}

TEST_F(TapRulesTest, AViewportStepOver5DuringAPressIsADragAndNoTap) {
    // Small steps add up to more than 5 without cancelling: each step is compared with the last.
    FTocchi.MouseDown(10, 10, QPointF(0, 0));
    // The steps are 3 and 3, 6 in total, yet the tap survives; the 5.5 further down is a single
    // step and cancels it.
    FTocchi.ViewportChanged(QPointF(3, 0));
    FTocchi.ViewportChanged(QPointF(6, 0));
    FTocchi.MouseUp(10, 10, Tocco(10, 10));
    Attendi(200);
    EXPECT_EQ(FEventi.size(), 1);
    EXPECT_EQ(FViewportChanged, 2);
    FEventi.clear();
    FTocchi.MouseDown(10, 10, QPointF(0, 0));
    FTocchi.ViewportChanged(QPointF(0, 5.5));
    FTocchi.MouseUp(10, 10, Tocco(10, 10));
    Attendi(400);
    EXPECT_TRUE(FEventi.isEmpty());
}

TEST_F(TapRulesTest, TheOverallViewReportsNoTapButItsDoubleTapAndADisabledViewerNothing) {
    FTocchi.StatoVistaZoom = TStatoVistaZoom_Enum::StatoVistaZoom_VistaGenerale;
    Tap(10, 10);
    Attendi(300);
    EXPECT_TRUE(FEventi.isEmpty());
    Tap(10, 10);
    Attendi(50);
    Tap(10, 10);
    // The double tap is already reported when the second release returns, with no timer to wait
    // for.
    EXPECT_EQ(FEventi, QStringList{QStringLiteral("double")});

    FEventi.clear();
    FTocchi.StatoVistaZoom = TStatoVistaZoom_Enum::StatoVistaZoom_VistaCliccabile;
    FTocchi.SetEnabled(false);
    Attendi(300);
    Tap(10, 10);
    FTocchi.ViewportChanged(QPointF(50, 50));
    Attendi(300);
    EXPECT_TRUE(FEventi.isEmpty());
    EXPECT_EQ(FViewportChanged, 0);
    FTocchi.MouseLeave();  // still tells the owner
    EXPECT_EQ(FViewportChanged, 1);
}

TEST_F(TapRulesTest, ATouchOutsideTheDrawingIsNoTap) {
    FTocchi.MouseDown(10, 10, QPointF(0, 0));
    FTocchi.MouseUp(10, 10, Tocco(10, 10, false));
    Attendi(300);
    EXPECT_TRUE(FEventi.isEmpty());
}

TEST_F(TapRulesTest, ASecondPressHeldPastTheTimerMakesTheFirstASingleTap) {
    Tap(10, 10);
    Attendi(100);
    // There is no release here: the timer runs out with the second press still down, and the first
    // tap is then reported by itself.
    FTocchi.MouseDown(10, 10, QPointF(0, 0));
    Attendi(200);
    EXPECT_EQ(FEventi, QStringList{QStringLiteral("single 10,10")});
}

}  // namespace Spiaggia_ImageViewer_Tocchi_Test_detail
