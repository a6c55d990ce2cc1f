/*
 * Checks a grid model that counts resources by day, with rows of data, empty rows and totals, plus
 * sum columns, tags and booking states for its cells. Rows are added first, because cells refer to
 * a row by its resource id; values are then read by id or by row number, counted from 1. Lookups
 * that find no value return false and set the output to 0, while an unknown resource id given to
 * the cell methods raises an error. One long test compares the model with plain maps, and the last
 * one checks that Clear brings it back to the start.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QStringList>
#include <map>

#include "../FixedClockTestSupport.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"

using namespace Qt::StringLiterals;
using calvexa_test::ErrorOf;
using DateTimeCore::EncodeDate;

namespace Grid_CountResourcePerDay_Model_Test_detail {

class GridOfDaysModel : public calvexa_test::TFixedClockTest {
protected:
    GridOfDaysModel() : TFixedClockTest(DateTimeCore::EncodeDateTime(2024, 7, 1, 10, 0, 0, 0)) {}
    // Rows: 1 "Ombrellone" (data), 2 empty, 3 "Sdraio" (data), 4 total.
    void FillRows(TGrid_CountResourcePerDay_Model& m) {
        m.AddRow_Resource(u"OMB"_s, u"Ombrellone"_s);
        m.AddRow_Empty();
        m.AddRow_Resource(u"SDR"_s, u"Sdraio"_s);
        m.AddRow_Total(u"Totale"_s);
    }
};

TEST_F(GridOfDaysModel, RowsWithoutCellsLeaveBothDatesAtZero) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    EXPECT_EQ(m.RowCount(), 4);
    EXPECT_EQ(m.DateStart(), 0);
    EXPECT_EQ(m.DateEnd(), 0);
    // Starts at -1 so that the 0 checked below can come just from the call, which sets its output
    // even when it finds nothing.
    int32_t v = -1;
    EXPECT_FALSE(m.GetCellValue(u"OMB"_s, EncodeDate(2024, 7, 1), v));
    EXPECT_EQ(v, 0);
}

TEST_F(GridOfDaysModel, RowsKeepTheirKindTextAndId) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    EXPECT_EQ(m.GetRowKind(1), TGrid_RowKind::grk_Data);
    EXPECT_EQ(m.GetRowKind(2), TGrid_RowKind::grk_EmptyRow);
    EXPECT_EQ(m.GetRowKind(4), TGrid_RowKind::grk_Total);
    EXPECT_EQ(m.GetRowHeaderText(3), u"Sdraio"_s);
    EXPECT_EQ(m.GetRowHeaderText(2), QString());
    EXPECT_EQ(m.GetRowHeaderText(4), u"Totale"_s);
    // Row 9 doesn't exist: the header text is simply empty there, whereas GetRowKind raises an
    // error for a row outside the grid.
    EXPECT_EQ(m.GetRowHeaderText(9), QString());

    QString id, text;
    EXPECT_TRUE(m.GetResourceForRow(3, id, text));
    EXPECT_EQ(id, u"SDR"_s);
    EXPECT_EQ(text, u"Sdraio"_s);
    // Row 4 is a total and has no resource. The call must also empty both texts, which still hold
    // the values of row 3.
    EXPECT_FALSE(m.GetResourceForRow(4, id, text));
    EXPECT_TRUE(id.isEmpty());
    EXPECT_TRUE(text.isEmpty());

    QStringList ids = m.GetResourceIds();
    // Sorted first, so that the check doesn't depend on the order in which the ids are returned.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{u"OMB"_s, u"SDR"_s}));
}

TEST_F(GridOfDaysModel, TwoValuesOfOneDayAtDifferentTimesMakeOneCell) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    const TDateTime day = EncodeDate(2024, 7, 3);
    // 06:00 and 18:00 of the same day: the time is dropped, so 2 and 3 add up to 5 in one cell,
    // and a read at day + 0.9 finds it too.
    m.AddCell(u"OMB"_s, day + 0.25, 2);
    m.AddCell(u"OMB"_s, day + 0.75, 3);
    m.AddCell(u"SDR"_s, EncodeDate(2024, 7, 10) + 0.5, 1);
    int32_t v = 0;
    ASSERT_TRUE(m.GetCellValue(u"OMB"_s, day, v));
    EXPECT_EQ(v, 5);
    // The same cell read by row number, where 1 stands for the row of "OMB".
    ASSERT_TRUE(m.GetCellValue(1, day + 0.9, v));
    EXPECT_EQ(v, 5);
    // Another row on the same day, and the same row on another day, are cells of their own.
    EXPECT_FALSE(m.GetCellValue(u"SDR"_s, day, v));
    EXPECT_FALSE(m.GetCellValue(1, EncodeDate(2024, 7, 10), v));
    // The bounds are whole days, although the cells were added with a time of day.
    EXPECT_EQ(m.DateStart(), day);
    EXPECT_EQ(m.DateEnd(), EncodeDate(2024, 7, 10));
}

TEST_F(GridOfDaysModel, CellsOfDaysYearsAheadKeepTheirOwnKeys) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    // About ten years after the other cell, and added before it: a key that wrapped round or was
    // cut short could make the two days meet, and "SDR" would then show a value on the late day.
    const TDateTime late = EncodeDate(2034, 6, 30);
    m.AddCell(u"OMB"_s, late, 7);
    m.AddCell(u"SDR"_s, EncodeDate(2024, 7, 1), 1);
    int32_t v = 0;
    ASSERT_TRUE(m.GetCellValue(u"OMB"_s, late, v));
    EXPECT_EQ(v, 7);
    ASSERT_TRUE(m.GetCellValue(u"SDR"_s, EncodeDate(2024, 7, 1), v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(m.GetCellValue(u"SDR"_s, late, v));
}

TEST_F(GridOfDaysModel, UnknownRowsAndRepeatedIdsAreRefused) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    const TDateTime day = EncodeDate(2024, 7, 3);
    // ErrorOf gives back the text of the error raised by the call.
    EXPECT_EQ(ErrorOf([&] { m.AddCell(u"NONE"_s, day, 1); }), u"Error Message"_s);
    // The refused cell moved no date.
    EXPECT_EQ(m.DateStart(), 0);
    EXPECT_EQ(ErrorOf([&] {
                  int32_t v = 0;
                  (void)m.GetCellValue(u"NONE"_s, day, v);
              }),
              u"Error Message"_s);
    // Valid row numbers here run from 1 to 4, so 0 and 5 are the nearest ones outside.
    EXPECT_EQ(ErrorOf([&] { (void)m.GetRowKind(0); }), u"Error Message"_s);
    EXPECT_EQ(ErrorOf([&] { (void)m.GetRowKind(5); }), u"Error Message"_s);
    // The repeated id is refused even with another text, and no row is left behind: the count
    // stays at 4.
    EXPECT_EQ(ErrorOf([&] { m.AddRow_Resource(u"OMB"_s, u"Altro"_s); }), u"Duplicates not allowed"_s);
    EXPECT_EQ(m.RowCount(), 4);
    int32_t v = 0;
    // By row number a missing row gives false, not an error as an unknown id does.
    EXPECT_FALSE(m.GetCellValue(0, day, v));
    EXPECT_FALSE(m.GetCellValue(99, day, v));
}

TEST_F(GridOfDaysModel, SumsOfADayCountOnlyDataRowsWithAValue) {
    TGrid_CountResourcePerDay_Model m;
    const TDateTime day = EncodeDate(2024, 7, 3);
    int32_t v = -1;
    // A grid without rows, and below one without data rows, has no sum: the result is false with
    // 0, which keeps "no value" apart from a true sum of 0.
    EXPECT_FALSE(m.GetSum_Total(day, v));
    EXPECT_EQ(v, 0);

    m.AddRow_Total(u"Totale"_s);
    m.AddRow_Empty();
    EXPECT_FALSE(m.GetSum_Total(day, v));
    EXPECT_EQ(v, 0);

    // With the two rows above, the numbers are now 3 "OMB", 4 empty, 5 "SDR", 6 "LET" and 7 total.
    m.AddRow_Resource(u"OMB"_s, u"Ombrellone"_s);
    m.AddRow_Empty();
    m.AddRow_Resource(u"SDR"_s, u"Sdraio"_s);
    m.AddRow_Resource(u"LET"_s, u"Lettino"_s);
    m.AddRow_Total(u"Totale"_s);
    v = -1;
    EXPECT_FALSE(m.GetSum_Total(day, v));  // data rows, but no value on that day
    EXPECT_EQ(v, 0);

    m.AddCell(u"OMB"_s, day, 4);
    m.AddCell(u"LET"_s, day, 3);
    // On the next day, so that its 100 would show at once if days were mixed up.
    m.AddCell(u"SDR"_s, day + 1, 100);
    ASSERT_TRUE(m.GetSum_Total(day, v));
    EXPECT_EQ(v, 7);
    // Both ends of the range count. Rows 3 to 5 give the 4 of "OMB", as "SDR" has nothing on this
    // day; rows 4 to 5 have no value at all; rows 5 to 6 give the 3 of "LET".
    ASSERT_TRUE(m.GetSum(3, 5, day, v));
    EXPECT_EQ(v, 4);
    EXPECT_FALSE(m.GetSum(4, 5, day, v));
    EXPECT_EQ(v, 0);
    ASSERT_TRUE(m.GetSum(5, 6, day, v));
    EXPECT_EQ(v, 3);
}

TEST_F(GridOfDaysModel, SumColumnIdsFollowTheHighestAndAreFoundByDayAndClosing) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    const TDateTime sunday = EncodeDate(2024, 6, 30);
    const TDateTime end = EncodeDate(2024, 7, 2);
    EXPECT_EQ(m.GetSumColumnsCount(), 0);
    EXPECT_EQ(m.FindSumColumn_byColumnId(1), nullptr);
    // The result is the id of the new column. Ids go up by one from 1, and several columns may
    // follow the same date, here a week and a month.
    EXPECT_EQ(m.AddSumColumn(sunday, TGrid_ColumnKind::gck_SUM_Week, u"W"_s, false), 1);
    EXPECT_EQ(m.AddSumColumn(sunday, TGrid_ColumnKind::gck_SUM_Month, u"M"_s, false), 2);
    EXPECT_EQ(m.AddSumColumn(end, TGrid_ColumnKind::gck_SUM_Week, u"W2"_s, true), 3);
    EXPECT_EQ(m.AddSumColumn(end, TGrid_ColumnKind::gck_SUM_Total, u"T"_s, true), 4);
    EXPECT_EQ(m.GetSumColumnsCount(), 4);

    // The flag must match the one given when the column was added, so one date can have normal and
    // closing columns that are found separately.
    EXPECT_EQ(m.FindSumColumn(sunday, false), (QList<int32_t>{1, 2}));
    EXPECT_TRUE(m.FindSumColumn(sunday, true).isEmpty());
    EXPECT_EQ(m.FindSumColumn(end, true), (QList<int32_t>{3, 4}));
    EXPECT_TRUE(m.FindSumColumn(end, false).isEmpty());
    EXPECT_TRUE(m.FindSumColumn(sunday + 0.5, false).isEmpty());  // the exact date only

    const TGrid_SumColumnModel* c = m.FindSumColumn_byColumnId(2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ColumnKind, TGrid_ColumnKind::gck_SUM_Month);
    EXPECT_EQ(c->ColumnHeader, u"M"_s);
    EXPECT_EQ(c->AfterDate, sunday);
    EXPECT_FALSE(c->IsLastSUMColumns);

    m.AddSumColumnCell(1, u"OMB"_s, 6);
    m.AddSumColumnCell(1, u"OMB"_s, 9);  // kept, never merged: the first one answers
    m.AddSumColumnCell(3, u"SDR"_s, 2);
    int32_t q = -1;
    ASSERT_TRUE(m.FindSumColumnCell(1, u"OMB"_s, q));
    EXPECT_EQ(q, 6);
    // A miss sets q back from 6 to 0.
    EXPECT_FALSE(m.FindSumColumnCell(1, u"SDR"_s, q));
    EXPECT_EQ(q, 0);
    ASSERT_TRUE(m.FindSumColumnCell(3, u"SDR"_s, q));
    EXPECT_EQ(q, 2);
}

TEST_F(GridOfDaysModel, CellTagsKeepOneCopyPerTagOnceTheCellHasAList) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    const TDateTime day = EncodeDate(2024, 7, 3);
    EXPECT_EQ(m.GetColumnTagsString(day), nullptr);  // no tag ever added
    const QStringList empty;
    // An empty list and a null one add nothing, and they don't count as a first tag either: the
    // column lookup still returns null. The cast picks the overload that takes a list.
    m.AddCellTagString(u"OMB"_s, day, &empty);
    m.AddCellTagString(u"OMB"_s, day, static_cast<const QStringList*>(nullptr));
    EXPECT_EQ(m.GetColumnTagsString(day), nullptr);

    m.AddCellTagString(u"OMB"_s, day, u"{A}"_s);
    m.AddCellTagString(u"OMB"_s, day, u"{A}"_s);
    m.AddCellTagString(u"OMB"_s, day, u"{B}"_s);
    EXPECT_EQ(m.GetCellTagsString(u"OMB"_s, day), (QStringList{u"{A}"_s, u"{B}"_s}));

    // A list into a cell without tags keeps its repeats; into a cell with tags only what is new.
    const QStringList twice{u"{C}"_s, u"{C}"_s, u"{A}"_s};
    m.AddCellTagString(u"SDR"_s, day, &twice);
    EXPECT_EQ(m.GetCellTagsString(u"SDR"_s, day), twice);
    const QStringList more{u"{D}"_s, u"{A}"_s, u"{D}"_s};
    // {D} is new and added, {A} is already there, and the second {D} is by now there as well,
    // which gives {A}, {B}, {D}.
    m.AddCellTagString(u"OMB"_s, day, &more);
    EXPECT_EQ(m.GetCellTagsString(u"OMB"_s, day), (QStringList{u"{A}"_s, u"{B}"_s, u"{D}"_s}));

    EXPECT_TRUE(m.GetCellTagsString(u"OMB"_s, day + 1).isEmpty());
    // An unknown row gives an empty list here, not an error as it does with GetCellValue.
    EXPECT_TRUE(m.GetCellTagsString(u"NONE"_s, day).isEmpty());

    auto column = m.GetColumnTagsString(day);
    ASSERT_NE(column, nullptr);
    // The tags of both rows are merged without repeats, even though "SDR" holds {C} twice. They
    // are sorted because the order isn't part of what is checked.
    QStringList sorted = *column;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{u"{A}"_s, u"{B}"_s, u"{C}"_s, u"{D}"_s}));
    auto other = m.GetColumnTagsString(day + 1);
    // Once the model has some tag, a day without tags gives an empty list and no longer null, so
    // callers have to handle both.
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isEmpty());
}

TEST_F(GridOfDaysModel, BookingStateOfACellIsTheLastSetForThatDay) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    const TDateTime day = EncodeDate(2024, 7, 3);
    // A cell whose state was never set answers with this default and raises no error.
    EXPECT_EQ(m.GetCellBookingState(u"OMB"_s, day), TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    m.AddCellBookingState(u"OMB"_s, day, TPOTipo_Enum::POTipo_Prenotazione);
    // Replaces the state set just before; states aren't collected as tags are.
    m.AddCellBookingState(u"OMB"_s, day, TPOTipo_Enum::POTipo_Occupazione);
    m.AddCellBookingState(u"SDR"_s, day, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    EXPECT_EQ(m.GetCellBookingState(u"OMB"_s, day), TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_EQ(m.GetCellBookingState(u"SDR"_s, day), TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    EXPECT_EQ(m.GetCellBookingState(u"OMB"_s, day + 1), TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    // The key holds the time of day: readers pass the same whole day as the writer.
    EXPECT_EQ(m.GetCellBookingState(u"OMB"_s, day + 0.5), TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    // Days before 1970 have keys of their own too.
    m.AddCellBookingState(u"OMB"_s, EncodeDate(1965, 3, 1), TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    EXPECT_EQ(m.GetCellBookingState(u"OMB"_s, EncodeDate(1965, 3, 1)), TPOTipo_Enum::POTipo_Prenotazione_Annullata);
}

TEST_F(GridOfDaysModel, CellsTagsAndStatesInAnyOrderEqualAPlainRecord) {
    // Days out of order, before the first and far beyond it (decades apart), zero counts, and
    // two rows taking turns: each cell, tag list and state as a plain record of the adds says.
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    const TDateTime base = EncodeDate(2024, 7, 10);
    // The list has 0 three times and -3 twice, so some cells are added to more than once, while
    // 9000 and 9001 are neighbours far from the rest.
    const int offsets[] = {0, 5, -3, 2, 0, 40, -30, 9000, -9000, 3, 9001, 1, -3, 0};
    // Keyed by the whole day, because the cells are added at day + 0.25 and the model drops the
    // time. Tags and states are written with the whole day itself, so their maps use the date as
    // it is.
    std::map<std::pair<QString, int64_t>, int32_t> cells;
    std::map<std::pair<QString, TDateTime>, QStringList> tags;
    std::map<std::pair<QString, TDateTime>, TPOTipo_Enum> states;
    int n = 0;
    for (const int offset : offsets)
        for (const QString& row : {u"OMB"_s, u"SDR"_s}) {
            // "SDR" gets the mirrored day, so the two rows fill different days: offset 5 is base +
            // 5 for "OMB" and base - 5 for "SDR".
            const TDateTime day = base + (row == u"SDR"_s ? -offset : offset);
            const int32_t count = n % 4;  // zero counts still make a cell
            m.AddCell(row, day + 0.25, count);
            // For "OMB" on the base day n is 0, 8 and 26, so the counts 0 + 0 + 2 make 2, the tags
            // are {T0} and {T2}, and the state is the one from n = 26.
            cells[{row, int64_t(day)}] += count;
            const QString tag = u"{T%1}"_s.arg(n % 3);
            m.AddCellTagString(row, day, tag);
            QStringList& t = tags[{row, day}];
            if (!t.contains(tag)) t.append(tag);
            const auto state = static_cast<TPOTipo_Enum>(1 + n % 3);
            m.AddCellBookingState(row, day, state);
            states[{row, day}] = state;
            ++n;
        }
    // Goes one day past the outermost cells on both sides, so it also reads days that lie outside
    // the model's date range.
    for (int offset = -9002; offset <= 9002; ++offset)
        for (const QString& row : {u"OMB"_s, u"SDR"_s}) {
            const TDateTime day = base + offset;
            const auto c = cells.find({row, int64_t(day)});
            int32_t v = -1;
            // ASSERT stops at the first wrong day; otherwise one fault could fill the log with
            // thousands of lines.
            ASSERT_EQ(m.GetCellValue(row, day, v), c != cells.end()) << offset;
            EXPECT_EQ(v, c != cells.end() ? c->second : 0) << offset;
            const auto t = tags.find({row, day});
            EXPECT_EQ(m.GetCellTagsString(row, day), t != tags.end() ? t->second : QStringList()) << offset;
            const auto st = states.find({row, day});
            EXPECT_EQ(m.GetCellBookingState(row, day),
                      st != states.end() ? st->second : TPOTipo_Enum::POTipo_NON_SPECIFICATO)
                << offset;
        }
    // Both ends come from the offset 9001: the mirrored "SDR" day is the first one and the "OMB"
    // day the last.
    EXPECT_EQ(m.DateStart(), base - 9001);
    EXPECT_EQ(m.DateEnd(), base + 9001);
}

TEST_F(GridOfDaysModel, ClearEmptiesEverythingForReuse) {
    TGrid_CountResourcePerDay_Model m;
    FillRows(m);
    const TDateTime day = EncodeDate(2024, 7, 3);
    m.AddCell(u"OMB"_s, day, 1);
    m.AddSumColumn(day, TGrid_ColumnKind::gck_SUM_Total, u"T"_s, true);
    m.AddSumColumnCell(1, u"OMB"_s, 1);
    m.AddCellTagString(u"OMB"_s, day, u"{A}"_s);
    m.AddCellBookingState(u"OMB"_s, day, TPOTipo_Enum::POTipo_Prenotazione);
    // Has to empty the rows, cells, sum columns, tags and states together, as what stayed behind
    // could show up again under the same ids.
    m.Clear();
    EXPECT_EQ(m.RowCount(), 0);
    EXPECT_EQ(m.DateStart(), 0);
    EXPECT_EQ(m.DateEnd(), 0);
    EXPECT_TRUE(m.GetResourceIds().isEmpty());
    EXPECT_EQ(m.GetSumColumnsCount(), 0);
    // Null again, as in a model that never had a tag.
    EXPECT_EQ(m.GetColumnTagsString(day), nullptr);
    EXPECT_EQ(m.GetCellBookingState(u"OMB"_s, day), TPOTipo_Enum::POTipo_NON_SPECIFICATO);

    m.AddRow_Resource(u"OMB"_s, u"Ombrellone"_s);  // the id is free again
    int32_t v = 0;
    // The old value of this row and day must not come back with the id.
    EXPECT_FALSE(m.GetCellValue(u"OMB"_s, day, v));
    // The numbering of sum columns starts again at 1.
    EXPECT_EQ(m.AddSumColumn(day, TGrid_ColumnKind::gck_SUM_Week, u"W"_s, false), 1);
}

}  // namespace Grid_CountResourcePerDay_Model_Test_detail
