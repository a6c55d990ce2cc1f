/*
 * Checks a layout that places tiles from left to right and starts a new row when the next one no
 * longer fits. Start sets the row width, and each AddItem returns the top left corner of the tile.
 * Padding, distances and direction are set before Start. The positions depend on the tiles added
 * before, so the calls in each test must stay in order.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Foundation/HorizontalWrap_VerticalFlow_Layout_Unit.h"

// The row starts at 10 and tiles are 20 apart: 10 + 134 + 20 = 164. That tile ends at 298 and
// fits. A third would start at 318 and end at 452, so it goes down by the row height and a gap of
// 24. The row index counts from 0, whatever its name says.
TEST(HorizontalWrapLayout, TwoTilesOf134FitARowOf320AndTheThirdWraps) {
    THorizontalWrap_VerticalFlow_Layout l;
    l.Start(320);
    EXPECT_EQ(l.AddItem(134, 104), QPointF(10, 8));
    EXPECT_EQ(l.AddItem(134, 104), QPointF(164, 8));
    EXPECT_EQ(l.AddItem(134, 104), QPointF(10, 8 + 104 + 24));
    EXPECT_EQ(l.RowIndexBase1(), 1);
    EXPECT_EQ(l.Count(), 3);
}

// Two tiles would end at 298, inside 300, yet the second wraps: the padding on the right counts
// too.
TEST(HorizontalWrapLayout, AWidthOf300HoldsOneTilePerRow) {
    THorizontalWrap_VerticalFlow_Layout l;
    l.Start(300);
    EXPECT_EQ(l.AddItem(134, 100), QPointF(10, 8));
    EXPECT_EQ(l.AddItem(134, 100), QPointF(10, 132));
    EXPECT_EQ(l.AddItem(134, 100), QPointF(10, 256));
}

// The first two end at 90 of 100; the third would start at 100. Its top is the taller height, 60,
// plus the gap of 5.
TEST(HorizontalWrapLayout, TheRowGrowsToItsTallestItem) {
    THorizontalWrap_VerticalFlow_Layout l;
    l.SetPadding(0, 0, 0, 0);
    l.SetDistances(10, 5);
    l.Start(100);
    l.AddItem(40, 20);
    l.AddItem(40, 60);
    EXPECT_EQ(l.AddItem(40, 10), QPointF(0, 65));
}

// The first break closes a row of height 0 and still adds 24 + 16, giving 48.
TEST(HorizontalWrapLayout, AGroupBreakAddsSixteenUnitsAlsoAfterAnEmptyRow) {
    THorizontalWrap_VerticalFlow_Layout l;
    l.Start(320);
    l.NuovoGruppo();
    EXPECT_EQ(l.AddItem(134, 104), QPointF(10, 8 + 24 + 16));
    l.NuovoGruppo();
    EXPECT_EQ(l.AddItem(134, 104), QPointF(10, 48 + 104 + 24 + 16));
}

// The tile does not fit even in an empty row, so the row is closed once at height 0 and the tile
// is placed anyway. It is not tried again, which would never end.
TEST(HorizontalWrapLayout, AFirstItemWiderThanTheRowLandsOneGapLower) {
    THorizontalWrap_VerticalFlow_Layout l;
    l.Start(100);
    EXPECT_EQ(l.AddItem(200, 50), QPointF(10, 8 + 24));
}

TEST(HorizontalWrapLayout, WithoutWrappingItemsStayOnOneRow) {
    THorizontalWrap_VerticalFlow_Layout l;
    l.SetFlowDirection(TItemsInScrollBox_FlowDirection::isb_fd_Left_to_Right_NoWrap);
    l.Start(100);
    EXPECT_EQ(l.AddItem(134, 104), QPointF(10, 8));
    EXPECT_EQ(l.AddItem(134, 104), QPointF(164, 8));
}

TEST(HorizontalWrapLayout, AnUnknownDirectionRaises) {
    THorizontalWrap_VerticalFlow_Layout l;
    l.SetFlowDirection(static_cast<TItemsInScrollBox_FlowDirection>(7));
    // Start stands outside the try block: the direction is not checked until a tile is added.
    l.Start(100);
    try {
        (void)l.AddItem(10, 10);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error Message"));
    }
}
