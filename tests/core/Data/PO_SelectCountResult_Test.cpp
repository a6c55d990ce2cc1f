/*
 * Checks the per-index counters, 0 to 9: repeated adds accumulate, and an index outside that range
 * is ignored on Add and reads as zero from GetCount.
 */
#include <gtest/gtest.h>

#include "Data/PO_SelectCountResult_Unit.h"

TEST(PO_SelectCountResult, CountsPerIndexAndReadsZeroForIndexesNeverAddedOrOutOfRange) {
    TPO_SelectCountResult c;
    for (int i = -1; i <= 10; ++i) EXPECT_EQ(c.GetCount(i), 0) << i;
    c.Add(1);
    c.Add(1);
    c.Add(9);
    c.Add(0);
    c.Add(10);  // outside the ten counters: ignored, nothing written past them
    c.Add(-1);
    EXPECT_EQ(c.GetCount(0), 1);
    EXPECT_EQ(c.GetCount(1), 2);
    EXPECT_EQ(c.GetCount(2), 0);
    EXPECT_EQ(c.GetCount(9), 1);
    EXPECT_EQ(c.GetCount(10), 0);
}
