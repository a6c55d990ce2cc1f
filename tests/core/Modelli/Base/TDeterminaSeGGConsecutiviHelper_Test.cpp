/*
 * Adds periods to the helper by end date or by length, then checks day total, item count, overall
 * range and whether the periods follow one another without a gap.
 */
#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Base/TDeterminaSeGGConsecutiviHelper_Unit.h"


namespace TDeterminaSeGGConsecutiviHelper_Test_detail {

TEST(ConsecutiveDays, PeriodsFromTwoDaysCountTheirDaysAndTheirItems) {
    const TDateTime d1 = DateTimeCore::EncodeDate(2024, 7, 1);
    TDeterminaSeGGConsecutiviHelper h;
    h.Add_From_To(d1, d1 + 2);  // 3 days
    h.Add_From_GG(d1 + 3, 4);   // 4 July to 7 July
    EXPECT_EQ(h.TotaleGG(), 7);
    TDateTime minimo = 0, massimo = 0;
    EXPECT_EQ(h.GetDateMinMax(minimo, massimo), 2);  // the items here, not the days
    EXPECT_EQ(minimo, d1);
    // Four days from 4 July end on 7 July, which is d1 + 6.
    EXPECT_EQ(massimo, d1 + 6);
    EXPECT_TRUE(h.DeterminaSeSonoConsecutivi());
    // 10 July leaves 8 and 9 July uncovered, which breaks the run.
    h.Add_From_GG(d1 + 9, 1);
    EXPECT_FALSE(h.DeterminaSeSonoConsecutivi());
    h.Clear();
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(h.TotaleGG(), 0);
    // An empty list counts as consecutive.
    EXPECT_TRUE(h.DeterminaSeSonoConsecutivi());
}

}  // namespace TDeterminaSeGGConsecutiviHelper_Test_detail
