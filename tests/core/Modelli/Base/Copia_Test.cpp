/*
 * Checks the list of copied periods: its total of days, its first and last day, and whether the
 * periods follow each other without a gap. Each item carries a start, an end and its own number of
 * days; totals add up those numbers, while the limits come from the dates with the time removed.
 * One test works on the list shared by the whole program, the others on lists of their own.
 */
#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Base/Copia_Unit.h"

using namespace Qt::StringLiterals;

namespace Copia_Test_detail {

TEST(CopiedDates, TheSharedListCountsItsDaysAndItsLatestEnd) {
    // The shared list outlives the test, so it is cleared before use and again at the end;
    // otherwise items would leak between tests.
    TCopia_List& l = TCopia_Manager::Copia();
    l.Clear();
    int32_t gg = -1;
    EXPECT_EQ(l.TotaleGG_ToString_Short(gg), u"0 gg"_s);
    EXPECT_EQ(gg, 0);
    EXPECT_EQ(l.GetDateEndMax(), 0);
    const TDateTime d = DateTimeCore::EncodeDate(2024, 7, 10);
    l.Add(u"{A1}"_s, d, d + 0.75, 1);
    EXPECT_EQ(l.TotaleGG_ToString_Short(gg), u"1 gg"_s);
    l.Add(u"{A2}"_s, d + 3, d + 6.5, 4);
    l.Add(u"{A2}"_s, d + 3, d + 6.5, 4);  // duplicates are kept
    // 1 + 4 + 4: the repeated item counts again.
    EXPECT_EQ(l.TotaleGG_ToString_Short(gg), u"9 gg"_s);
    EXPECT_EQ(l.GetDateEndMax(), d + 6);
    EXPECT_TRUE(l.ToArray().front().POId.isEmpty());
    EXPECT_EQ(&TCopia_Manager::Copia(), &l);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

namespace {
TDateTime Luglio(int a_giorno) { return DateTimeCore::EncodeDate(2024, 7, a_giorno); }
}  // namespace

TEST(CopiedDates, AnEmptyListHasNoDaysAndIsConsecutive) {
    TCopia_List l;
    TDateTime minimo = -1, massimo = -1;
    // The -1 values show that both limits are overwritten with 0, not left as they were.
    EXPECT_EQ(l.GetDateMinMax(minimo, massimo), 0);
    EXPECT_EQ(minimo, 0);
    EXPECT_EQ(massimo, 0);
    EXPECT_TRUE(l.DeterminaSeSonoConsecutivi());
}

// A gap shows when the span is longer than the sum of days: 10 and 12 July span 3 days but hold 2.
// Overlapping periods hold more than they span (1-5 and 3-4 July: 7 against 5) and still count as
// consecutive.
TEST(CopiedDates, PeriodsAreJudgedByTheirDaysWhateverTheirOrder) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> periodi;  // first day, days
        bool consecutivi;
    };
    const std::vector<Caso> casi = {
        {"1-3 and 4-6 July", {{1, 3}, {4, 3}}, true},
        {"1-3 and 5-6 July", {{1, 3}, {5, 2}}, false},
        {"1-5 and 3-4 July overlap", {{1, 5}, {3, 2}}, true},
        {"later period added first", {{4, 3}, {1, 3}}, true},
        {"later period added first with a gap", {{5, 2}, {1, 3}}, false},
        {"10 and 11 July, span 2", {{10, 1}, {11, 1}}, true},
        {"10 and 12 July, span 3", {{10, 1}, {12, 1}}, false},
    };
    for (const auto& c : casi) {
        TCopia_List l;
        // The last day is included: first day 4 with 3 days ends on 4 + 3 - 1 = 6 July.
        for (const auto& [giorno, gg] : c.periodi)
            l.Add(u"{X}"_s, Luglio(giorno) + 0.5, Luglio(giorno + gg - 1) + 0.75, gg);
        EXPECT_EQ(l.DeterminaSeSonoConsecutivi(), c.consecutivi) << c.nome;
    }
}

TEST(CopiedDates, MinMaxGivesTheDaysWithoutTimeAndTheTotalOfDays) {
    TCopia_List l;
    l.Add(u"{A}"_s, Luglio(20) + 0.5, Luglio(22) + 0.9, 3);
    l.Add(u"{B}"_s, Luglio(2) + 0.25, Luglio(5) + 0.1, 4);
    TDateTime minimo = 0, massimo = 0;
    EXPECT_EQ(l.GetDateMinMax(minimo, massimo), 7);  // the days, not the two items
    EXPECT_EQ(minimo, Luglio(2));
    EXPECT_EQ(massimo, Luglio(22));
}

}  // namespace Copia_Test_detail
