/*
 * Checks when the overview bar of the map appears, moves and hides. The rules object has no clock
 * or timer: each test feeds it presses, viewport positions and times in milliseconds, reads the
 * outcome, and reports with Mostrato and Nascosto what was done with the bar.
 */
#include <gtest/gtest.h>

#include "Modelli/Disegno/MappaCentrale_Regole_Unit.h"


namespace MappaCentrale_Regole_Test_detail {

using E = TMappaCentrale_Regole::TEsito;

TEST(OverviewBarRules, APanOfMoreThan20PointsShowsTheBar) {
    TMappaCentrale_Regole r;
    r.MouseDown(QPointF(100, 100), 0);
    EXPECT_EQ(r.ViewportModificata(QPointF(120, 100), 10), E::Nulla);  // 20: not yet
    EXPECT_EQ(r.ViewportModificata(QPointF(120, 100), 20), E::Nulla);  // the same position again
    EXPECT_EQ(r.ViewportModificata(QPointF(121, 100), 30), E::Mostra);
}

TEST(OverviewBarRules, AProgrammaticMoveFarFromTheLastPressShowsItToo) {
    TMappaCentrale_Regole r;
    r.MouseDown(QPointF(0, 0), 0);
    // Once released, the 300 ms rule no longer applies, even at 1000 ms. The distance is still
    // taken from the press at (0, 0): 15 is too little, 40 is enough.
    r.MouseUp(50);
    EXPECT_EQ(r.ViewportModificata(QPointF(0, 15), 1000), E::Nulla);
    EXPECT_EQ(r.ViewportModificata(QPointF(0, 40), 1100), E::Mostra);
}

TEST(OverviewBarRules, APressHeldOver300msShowsItOnAnyMove) {
    TMappaCentrale_Regole r;
    r.MouseDown(QPointF(0, 0), 0);
    EXPECT_EQ(r.ViewportModificata(QPointF(2, 0), 300), E::Nulla);
    EXPECT_EQ(r.ViewportModificata(QPointF(3, 0), 301), E::Mostra);
}

TEST(OverviewBarRules, TheBarHides800msAfterAShowAnd600msAfterTheLastChange) {
    TMappaCentrale_Regole r;
    r.Mostrato(1000);
    EXPECT_FALSE(r.Tick(1799));
    EXPECT_TRUE(r.Tick(1800));
    r.Nascosto();
    r.Mostrato(2000);
    // The bar is already visible, so a far move only repositions it. It also puts off hiding from
    // 2000 + 800 = 2800 to 2500 + 600 = 3100.
    EXPECT_EQ(r.ViewportModificata(QPointF(50, 50), 2500), E::Riposiziona);
    EXPECT_FALSE(r.Tick(3099));
    EXPECT_TRUE(r.Tick(3100));
    EXPECT_FALSE(r.Tick(5000));  // once
}

TEST(OverviewBarRules, TheViewportRectangleIsThePartInViewScaledToTheThumbnail) {
    const auto pos = TMappaCentrale_Regole::Misura(1130, 540, QPointF(565, 270), 565, 2000);
    EXPECT_EQ(pos.ViewportHeight, 540);  // cut to the content
    QRectF r;
    ASSERT_TRUE(TMappaCentrale_Regole::RettangoloViewport(pos, 113, 54, r));
    // The thumbnail is a tenth of the content, 113 for 1130, so 565 becomes 56.5 and 270 becomes
    // 27.
    EXPECT_EQ(r, QRectF(56.5, 27, 56.5, 54));
    // A content width of 0 leaves no scale to work with, hence no rectangle.
    EXPECT_FALSE(TMappaCentrale_Regole::RettangoloViewport(TMappaCentrale_Regole::Misura(0, 10, {}, 5, 5), 113, 54, r));
}

}  // namespace MappaCentrale_Regole_Test_detail
