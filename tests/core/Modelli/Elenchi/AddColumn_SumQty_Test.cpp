/*
 * Checks when a week, month or total sum is due, what the accumulator adds up, and which sum
 * columns end up in a grid model. The date table asks the three accumulator types directly through
 * NeedInsertSumColumn. The grid tests fill FModel with day cells, run
 * TAddColumn_SumColumns_Adapter over it, and read the resulting columns back as Col values.
 * ExpectColumns then compares them in id order, so the order in which columns are inserted is part
 * of what is tested. The cells must be in the model before the adapter runs, because the adapter
 * takes its days from them.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Elenchi/AddColumn_SumQty_Unit.h"
#include "../FixedClockTestSupport.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::EncodeDate;

namespace AddColumn_SumQty_Test_detail {

struct EndCase {
    int y, m, d;
    // Fraction of a day added to the date: 0.75 is 18:00 on the same date.
    double timeOfDay;
    bool weekEnds;
    bool monthEnds;
};

class SumPeriodEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(SumPeriodEnds, WeekClosesOnSundaysMonthOnItsLastWholeDayTotalNever) {
    const EndCase c = GetParam();
    const TDateTime d = EncodeDate(c.y, c.m, c.d) + c.timeOfDay;
    TAddColumn_SumQty_Week week;
    TAddColumn_SumQty_Month month;
    TAddColumn_SumQty_Total total;
    EXPECT_EQ(week.NeedInsertSumColumn(d), c.weekEnds);
    EXPECT_EQ(month.NeedInsertSumColumn(d), c.monthEnds);
    EXPECT_FALSE(total.NeedInsertSumColumn(d));
}

// The table pairs neighbours that differ in one thing. 28 February ends the month in 2023 but not
// in 2024, and 31 March 2024 ends it at 0 but not at 0.5, while the week's answer stays true for
// both times.
INSTANTIATE_TEST_SUITE_P(
    Table, SumPeriodEnds,
    ::testing::Values(EndCase{2024, 7, 7, 0, true, false},     // Sunday
                      EndCase{2024, 7, 7, 0.75, true, false},  // Sunday evening
                      EndCase{2024, 7, 8, 0, false, false},    // Monday
                      EndCase{2024, 7, 6, 0, false, false},    // Saturday
                      EndCase{2024, 1, 31, 0, false, true},    // Wednesday, end of January
                      EndCase{2024, 1, 30, 0, false, false}, EndCase{2024, 2, 29, 0, false, true},  // leap year
                      EndCase{2024, 2, 28, 0, false, false}, EndCase{2023, 2, 28, 0, false, true},  // not a leap year
                      EndCase{2024, 4, 30, 0, false, true},
                      EndCase{2024, 3, 31, 0, true, true},     // Sunday and end of March
                      EndCase{2024, 3, 31, 0.5, true, false},  // a time of day: not the month's end
                      EndCase{2024, 12, 31, 0, false, true}));

TEST(SumQtyAccumulator, SumsPerIdAndCountsEveryDay) {
    TAddColumn_SumQty_Week acc;
    EXPECT_EQ(acc.Days(), 0);
    EXPECT_TRUE(acc.PairsToArray().isEmpty());
    // Two adds to one id merge into a single sum, 2 + 3 = 5. Add leaves the day count alone: three
    // adds and two AddDay calls give Days() == 2.
    acc.Add(u"OMB"_s, 2);
    acc.Add(u"OMB"_s, 3);
    acc.Add(u"SDR"_s, 1);
    acc.AddDay();
    acc.AddDay();  // a day on which no row had a value still counts
    EXPECT_EQ(acc.Days(), 2);
    auto pairs = acc.PairsToArray();
    // Sorted by id first, so the test does not depend on the order in which PairsToArray hands out
    // the pairs.
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, (QList<QPair<QString, int32_t>>{{u"OMB"_s, 5}, {u"SDR"_s, 1}}));
    // Clear drops the sums and the day count together, which lets one accumulator serve one period
    // after another.
    acc.Clear();
    EXPECT_EQ(acc.Days(), 0);
    EXPECT_TRUE(acc.PairsToArray().isEmpty());
}

// The sum columns of a model, read back as (after, kind, closing, header) with each row's sum.
struct Col {
    TDateTime after;
    TGrid_ColumnKind kind;
    bool last;
    QString header;
    // A missing cell must stay distinct from a sum, so -1 is used here and in the expected lists
    // instead of 0.
    int32_t omb;  // -1: no cell
    int32_t sdr;
};

class SumColumnsOfAGrid : public calvexa_test::TFixedClockTest {
protected:
    SumColumnsOfAGrid() : TFixedClockTest(DateTimeCore::EncodeDateTime(2024, 7, 1, 9, 0, 0, 0)) {}

    void SetUp() override {
        TFixedClockTest::SetUp();
        FModel.AddRow_Resource(u"OMB"_s, u"Ombrellone"_s);
        // A row without a resource between the two others, so every adapter run in these tests
        // also has to get past one.
        FModel.AddRow_Empty();
        FModel.AddRow_Resource(u"SDR"_s, u"Sdraio"_s);
    }

    // OMB 1 on every day from a_first to a_last; SDR a_sdr on the given days.
    void Fill(TDateTime a_first, TDateTime a_last, const QList<TDateTime>& a_sdrDays, int32_t a_sdr) {
        // Both ends are included and the step is one whole day: 3 July to 16 July writes 14 cells.
        for (TDateTime d = a_first; d <= a_last; d += 1) FModel.AddCell(u"OMB"_s, d, 1);
        for (TDateTime d : a_sdrDays) FModel.AddCell(u"SDR"_s, d, a_sdr);
    }

    QList<Col> Columns() const {
        QList<Col> cols;
        // Column ids count from 1, not 0, hence the <= in the condition.
        for (int32_t id = 1; id <= FModel.GetSumColumnsCount(); ++id) {
            const TGrid_SumColumnModel* c = FModel.FindSumColumn_byColumnId(id);
            // An id without a column is left out of the list, so a gap shows up as a size mismatch
            // in ExpectColumns.
            if (!c) continue;
            Col col{c->AfterDate, c->ColumnKind, c->IsLastSUMColumns, c->ColumnHeader, -1, -1};
            int32_t q = 0;
            // q is read only after a successful lookup, so the OMB sum cannot leak into sdr when
            // SDR has no cell.
            if (FModel.FindSumColumnCell(id, u"OMB"_s, q)) col.omb = q;
            if (FModel.FindSumColumnCell(id, u"SDR"_s, q)) col.sdr = q;
            cols.append(col);
        }
        return cols;
    }

    static void ExpectColumns(const QList<Col>& a_actual, const QList<Col>& a_expected) {
        // Must stop here on a mismatch, since the loop indexes a_expected with a_actual's size. A
        // fatal assertion only leaves this helper, and it needs a function returning void.
        ASSERT_EQ(a_actual.size(), a_expected.size());
        for (qsizetype i = 0; i < a_actual.size(); ++i) {
            // Adds the column's index to each failure message from this pass of the loop.
            SCOPED_TRACE(i);
            EXPECT_EQ(a_actual[i].after, a_expected[i].after);
            EXPECT_EQ(a_actual[i].kind, a_expected[i].kind);
            EXPECT_EQ(a_actual[i].last, a_expected[i].last);
            EXPECT_EQ(a_actual[i].header, a_expected[i].header);
            EXPECT_EQ(a_actual[i].omb, a_expected[i].omb);
            EXPECT_EQ(a_actual[i].sdr, a_expected[i].sdr);
        }
    }

    TGrid_CountResourcePerDay_Model FModel;
};

constexpr auto kWeek = TGrid_ColumnKind::gck_SUM_Week;
constexpr auto kMonth = TGrid_ColumnKind::gck_SUM_Month;
constexpr auto kTotal = TGrid_ColumnKind::gck_SUM_Total;

TEST_F(SumColumnsOfAGrid, WednesdayToTuesdayTwoWeeksLaterInOneMonth) {
    const TDateTime first = EncodeDate(2024, 7, 3);  // Wednesday
    const TDateTime last = EncodeDate(2024, 7, 16);  // Tuesday
    // Weeks cut the 14 days into 3 to 7 July (5), 8 to 14 July (7) and 15 to 16 July (2). SDR has
    // 2 on the 5th and 2 on the 16th, so the middle week has no SDR cell and the month and total
    // show 4.
    Fill(first, last, {EncodeDate(2024, 7, 5), EncodeDate(2024, 7, 16)}, 2);
    // The three flags ask for the week, month and total columns, in that order.
    TAddColumn_SumColumns_Adapter(&FModel, true, true, true).AddSumColumnsForModelDays();
    ExpectColumns(Columns(), {
                                 {EncodeDate(2024, 7, 7), kWeek, false, u"SOMMA\nSETT.\n[27]"_s, 5, 2},
                                 {EncodeDate(2024, 7, 14), kWeek, false, u"SOMMA\nSETT.\n[28]"_s, 7, -1},
                                 {last, kWeek, true, u"SOMMA\nSETT.\n[29]"_s, 2, 2},
                                 {last, kMonth, true, u"SOMMA\nMESE\nlug"_s, 14, 4},
                                 {last, kTotal, true, u"SOMMA\nTOTALE"_s, 14, 4},
                             });
    // The three columns after the last day are found by their ids, which are their places in the
    // list above counted from 1. On a shared date the order is week, month, total.
    EXPECT_EQ(FModel.FindSumColumn(last, true), (QList<int32_t>{3, 4, 5}));
}

TEST_F(SumColumnsOfAGrid, LeapYearFebruaryClosesOnThe29th) {
    const TDateTime first = EncodeDate(2024, 2, 26);  // Monday
    const TDateTime last = EncodeDate(2024, 3, 5);    // Tuesday
    // The week and month sums run independently. February closes with 4 days (26 to 29), while the
    // week goes on over the month's end and closes on 3 March with 7. March then has 5 days and
    // the total is 4 + 5 = 9.
    Fill(first, last, {EncodeDate(2024, 2, 27), EncodeDate(2024, 3, 5)}, 2);
    TAddColumn_SumColumns_Adapter(&FModel, true, true, true).AddSumColumnsForModelDays();
    ExpectColumns(Columns(), {
                                 {EncodeDate(2024, 2, 29), kMonth, false, u"SOMMA\nMESE\nfeb"_s, 4, 2},
                                 {EncodeDate(2024, 3, 3), kWeek, false, u"SOMMA\nSETT.\n[9]"_s, 7, 2},
                                 {last, kWeek, true, u"SOMMA\nSETT.\n[10]"_s, 2, 2},
                                 {last, kMonth, true, u"SOMMA\nMESE\nmar"_s, 5, 2},
                                 {last, kTotal, true, u"SOMMA\nTOTALE"_s, 9, 4},
                             });
}

TEST_F(SumColumnsOfAGrid, OtherYearsFebruaryClosesOnThe28th) {
    const TDateTime first = EncodeDate(2023, 2, 27);  // Monday
    const TDateTime last = EncodeDate(2023, 3, 1);
    // The empty list gives SDR no cell at all, which is why its sums are expected as -1 and not 0.
    Fill(first, last, {}, 0);
    TAddColumn_SumColumns_Adapter(&FModel, false, true, false).AddSumColumnsForModelDays();
    ExpectColumns(Columns(), {
                                 {EncodeDate(2023, 2, 28), kMonth, false, u"SOMMA\nMESE\nfeb"_s, 2, -1},
                                 {last, kMonth, true, u"SOMMA\nMESE\nmar"_s, 1, -1},
                             });
}

TEST_F(SumColumnsOfAGrid, APeriodEndingOnASundayOrAMonthsEndGetsNoEmptyClosingColumn) {
    // Monday 24 June to Sunday 30 June: the Sunday's and the month's columns took every day.
    const TDateTime first = EncodeDate(2024, 6, 24);
    const TDateTime last = EncodeDate(2024, 6, 30);
    Fill(first, last, {}, 0);
    // The 30th closes both the week and the month in the normal run, so their closing flag is
    // false and nothing is left over for the end. Only the total, which no date closes, is added
    // by the closing step.
    TAddColumn_SumColumns_Adapter(&FModel, true, true, true).AddSumColumnsForModelDays();
    ExpectColumns(Columns(), {
                                 {last, kWeek, false, u"SOMMA\nSETT.\n[26]"_s, 7, -1},
                                 {last, kMonth, false, u"SOMMA\nMESE\ngiu"_s, 7, -1},
                                 {last, kTotal, true, u"SOMMA\nTOTALE"_s, 7, -1},
                             });
}

TEST_F(SumColumnsOfAGrid, DaysWithoutValuesStillCountForTheClosingColumn) {
    // Values on Saturday 6 and Monday 8 July only, weeks summed: Sunday the 7th has no value but
    // is a counted day, and Monday opens a new week that closes the grid.
    FModel.AddCell(u"OMB"_s, EncodeDate(2024, 7, 6), 3);
    FModel.AddCell(u"SDR"_s, EncodeDate(2024, 7, 8), 1);
    // OMB has no value in the week that starts on the 8th, so it gets no cell there (-1), just as
    // SDR gets none in the week before.
    TAddColumn_SumColumns_Adapter(&FModel, true, false, false).AddSumColumnsForModelDays();
    ExpectColumns(Columns(), {
                                 {EncodeDate(2024, 7, 7), kWeek, false, u"SOMMA\nSETT.\n[27]"_s, 3, -1},
                                 {EncodeDate(2024, 7, 8), kWeek, true, u"SOMMA\nSETT.\n[28]"_s, -1, 1},
                             });
}

TEST_F(SumColumnsOfAGrid, NoSumColumnsWithoutCountedDaysOrWithoutAskedKinds) {
    TAddColumn_SumColumns_Adapter(&FModel, true, true, true).AddSumColumnsForModelDays();
    EXPECT_EQ(FModel.GetSumColumnsCount(), 0);  // a model without cells

    // Now there are 31 days with values, so the absence of columns can only come from the three
    // false flags.
    Fill(EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 31), {}, 0);
    TAddColumn_SumColumns_Adapter(&FModel, false, false, false).AddSumColumnsForModelDays();
    EXPECT_EQ(FModel.GetSumColumnsCount(), 0);

    // Closing columns come only from helpers that counted a day since they were last emptied.
    TAddColumn_SumColumns_Adapter adapter(&FModel, true, true, true);
    // The closing step is called on a fresh adapter without the walk over the days. Its helpers
    // have counted nothing, so no column appears although the model holds cells and all kinds are
    // asked for.
    adapter.InsertLastColumnsIfRequired(EncodeDate(2024, 7, 31));
    EXPECT_EQ(FModel.GetSumColumnsCount(), 0);
}

TEST_F(SumColumnsOfAGrid, TotalOnlyGivesOneClosingColumn) {
    const TDateTime first = EncodeDate(2024, 6, 28);
    const TDateTime last = EncodeDate(2024, 7, 9);
    // Three days of June and nine of July give 12. The range passes two Sundays and a month's end,
    // and none of them may produce a column when only the total is asked for.
    Fill(first, last, {first}, 5);
    TAddColumn_SumColumns_Adapter(&FModel, false, false, true).AddSumColumnsForModelDays();
    ExpectColumns(Columns(), {{last, kTotal, true, u"SOMMA\nTOTALE"_s, 12, 5}});
}

}  // namespace AddColumn_SumQty_Test_detail
