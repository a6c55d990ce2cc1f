/*
 * Tests the texts, fill flags and bar width derived from a total and a busy count, including an
 * empty total and a busy count above the total.
 */
#include <gtest/gtest.h>

#include "Modelli/Statistiche/Stat_Bar_Values_Unit.h"

using namespace Qt::StringLiterals;

namespace Stat_Bar_Values_Test_detail {

namespace {

TEST(StatisticBarValues, CountsPercentagesAndFills) {
    struct TCase {
        int Count, Busy;
        const char16_t* TextBusy;
        const char16_t* TextFree;
        bool BusyFilled, FreeFilled;
        int BusyWidthOf200;
    } cases[] = {
        {10, 4, u"4 (40%)", u"6 (60%)", true, true, 80},
        {0, 0, u"0", u"0", false, false, 0},
        {3, 5, u"5 (100%)", u"0", true, false, 200},  // the busy count raises the total
        {8, 1, u"1 (12%)", u"7 (88%)", true, true, 25},  // 12.5 rounds to 12, 87.5 to 88
        {5, 0, u"0", u"5 (100%)", false, true, 0},
    };
    for (const TCase& c : cases) {
        const TStat_Bar_Values v = TStat_Bar_Values::Calcola(c.Count, c.Busy);
        EXPECT_EQ(v.TextBusy, QString::fromUtf16(c.TextBusy)) << c.Count << "/" << c.Busy;
        EXPECT_EQ(v.TextAvailable, QString::fromUtf16(c.TextFree)) << c.Count << "/" << c.Busy;
        EXPECT_EQ(v.BusyFilled, c.BusyFilled);
        EXPECT_EQ(v.FreeFilled, c.FreeFilled);
        // The width comes from the exact ratio, not from the rounded percentage: 1 of 8 over 200
        // is 25, while the displayed 12% would give 24.
        EXPECT_EQ(v.BusyWidth(200), c.BusyWidthOf200) << c.Count << "/" << c.Busy;
    }
}

}  // namespace

}  // namespace Stat_Bar_Values_Test_detail
