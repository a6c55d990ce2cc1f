/*
 * Checks day totals and the latest end date on the one list shared through TCopia_Manager,
 * clearing it before and after so nothing leaks between tests.
 */
#include <gtest/gtest.h>

#include "DateTimeCore_Unit.h"
#include "Modelli/Copia_Unit.h"

using namespace Qt::StringLiterals;

namespace Copia_Test_detail {

TEST(CopiedDates, TheSharedListCountsItsDaysAndItsLatestEnd) {
    TCopia_List& l = TCopia_Manager::Copia();
    l.Clear();
    int32_t gg = -1;
    EXPECT_EQ(l.TotaleGG_ToString_Short(gg), u"0 gg"_s);
    EXPECT_EQ(gg, 0);
    EXPECT_EQ(l.GetDateEndMax(), 0);
    const TDateTime d = DateTimeCore::EncodeDate(2024, 7, 10);
    l.Add(u"{A1}"_s, d, d + 0.75, 1);
    EXPECT_EQ(l.TotaleGG_ToString_Short(gg), u"1 gg"_s);
    // From d + 3 to d + 6.5 is 4 calendar days, so with the duplicate the total is 1 + 4 + 4 = 9.
    l.Add(u"{A2}"_s, d + 3, d + 6.5, 4);
    l.Add(u"{A2}"_s, d + 3, d + 6.5, 4);  // duplicates are kept
    EXPECT_EQ(l.TotaleGG_ToString_Short(gg), u"9 gg"_s);
    // The time of day is dropped: d + 6.5 gives d + 6.
    EXPECT_EQ(l.GetDateEndMax(), d + 6);
    EXPECT_TRUE(l.ToArray().front().POId.isEmpty());
    EXPECT_EQ(&TCopia_Manager::Copia(), &l);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

}  // namespace Copia_Test_detail
