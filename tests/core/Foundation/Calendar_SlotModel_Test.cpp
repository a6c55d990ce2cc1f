/*
 * Lays out months as blocks in rows and columns and checks the geometry and the searches built on
 * it. TCalendarCellLayout turns a width into a column count and a left offset, UpdateSlots uses a
 * layout to fill a list of month slots with title, weekday and day rectangles, and the list then
 * finds months and days by date or by point. The lists must be filled before they are indexed,
 * which is why the returned month count is usually asserted first. Expected positions are worked
 * out from cell sizes: 46 by 40 for a day, 12 for the left margin and 24 for the gap.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Calendar_SlotModel_Unit.h"


namespace Calendar_SlotModel_Test_detail {
using DateTimeCore::EncodeDate;

// One width with the column count and left offset it must give; the pairs 880/881 and 1226/1227
// sit on either side of a change in the column count.
struct ColonneCaso {
    float Larghezza;
    int32_t Colonne;
    int32_t Sinistra;
};

class CalendarColumnsTest : public ::testing::TestWithParam<ColonneCaso> {};

// The expected offsets are half of what remains after 346 per column, rounded down and not below
// 0: 1014 - 2 * 346 = 322 gives 161, 881 gives 94.5 and so 94, and 320 gives 0. There is at least
// one column however narrow the width.
TEST_P(CalendarColumnsTest, ColumnCountAndCentringLeftOffset) {
    const TCalendarCellLayout layout;
    // Both start at -1, a value no case expects, so an output left unwritten shows up.
    int32_t colonne = -1, sinistra = -1;
    layout.GetHValues(GetParam().Larghezza, colonne, sinistra);
    EXPECT_EQ(colonne, GetParam().Colonne);
    EXPECT_EQ(sinistra, GetParam().Sinistra);
}

// The frame passes the scroll box width minus 10.
INSTANTIATE_TEST_SUITE_P(Widths, CalendarColumnsTest,
                         ::testing::Values(ColonneCaso{100, 1, 0},      // too narrow for one month
                                           ColonneCaso{320, 1, 0},      // narrower than one month
                                           ColonneCaso{600, 1, 127},    //
                                           ColonneCaso{880, 1, 267},    // 890 wide: still one column
                                           ColonneCaso{881, 2, 94},     // 891 wide: two columns
                                           ColonneCaso{1014, 2, 161},   // 1024 wide
                                           ColonneCaso{1226, 2, 267},   // 1236 wide
                                           ColonneCaso{1227, 3, 94},    // 1237 wide: three columns
                                           ColonneCaso{1390, 3, 176}));

TEST(CalendarSlotModel, TwentyFourMonthsInTwoColumnsMakeTwelveRowsAcrossTheYearEnd) {
    const TCalendarCellLayout layout;
    TCalendar_MonthSlot_List slots;
    // The fifth argument is the column count, here fixed at 2; the tests that pass 0 get the count
    // that fits the width.
    ASSERT_EQ(TCalendarSlotFactory::UpdateSlots(2024, 1, 24, layout, 2, 1014, slots), 24);
    ASSERT_EQ(slots.Count(), 24);
    for (int i = 0; i < 24; ++i) {
        const auto& m = *slots.ReadOnlyList()[size_t(i)];
        // Months fill a row from left to right before the next one starts. Index 12 is January
        // 2025, in row 7, column 1.
        EXPECT_EQ(m.RowNumberB1, i / 2 + 1) << i;
        EXPECT_EQ(m.ColumnNumberB1, i % 2 + 1) << i;
        EXPECT_EQ(m.Year, 2024 + i / 12) << i;
        EXPECT_EQ(m.Month, i % 12 + 1) << i;
        EXPECT_EQ(m.Date, EncodeDate(m.Year, m.Month, 1));
    }
    // The second column starts after the first block and the gap.
    const auto& gen = *slots.ReadOnlyList()[0];
    const auto& feb = *slots.ReadOnlyList()[1];
    // The block starts 8 to the right of the day area, which itself begins at the left offset of
    // 161.
    EXPECT_EQ(gen.FullRect.left(), 161 + 8);
    EXPECT_EQ(feb.TitleRect.left(), gen.DaysRect.right() + 24 + 8);
    EXPECT_EQ(gen.TitleRect.top(), 8);
}

// A row's week number comes just before its first day in DaySlots, even when that row holds a
// single day. Weeks run Monday to Sunday, so Sunday 1 September still belongs to week 35, which
// began on 26 August.
TEST(CalendarSlotModel, MonthStartingOnSundayHasItsWeekNumberOnTheSameRow) {
    const TCalendarCellLayout layout;
    TCalendar_MonthSlot_List slots;
    ASSERT_EQ(TCalendarSlotFactory::UpdateSlots(2024, 9, 1, layout, 0, 1014, slots), 1);  // 1 Sep 2024 is a Sunday
    const auto& m = *slots.ReadOnlyList()[0];
    // Room for 30 days and 6 week numbers, all in use here because the month spans six rows.
    ASSERT_EQ(m.DaySlots.size(), 30 + 6);
    const auto& w = m.DaySlots[0];
    const auto& d1 = m.DaySlots[1];
    EXPECT_TRUE(w.IsWeekNumberSlot);
    EXPECT_FALSE(w.IsValidDay);
    EXPECT_EQ(w.WeekNumber, 35);
    EXPECT_EQ(w.WeekNumberAsText, QStringLiteral("35"));
    EXPECT_TRUE(d1.IsValidDay);
    EXPECT_EQ(d1.Day, 1);
    EXPECT_EQ(d1.DOW, 7);
    EXPECT_EQ(w.DayRect.top(), d1.DayRect.top());
    // 2 September starts a new row with its own week number.
    EXPECT_TRUE(m.DaySlots[2].IsWeekNumberSlot);
    EXPECT_EQ(m.DaySlots[3].Day, 2);
    // Day 2 is one row, 40 units, below day 1; its list index is 3 because the week number of the
    // new row takes index 2.
    EXPECT_EQ(m.DaySlots[3].DayRect.top(), d1.DayRect.top() + 40);
    // Six rows: 1, 2-8, 9-15, 16-22, 23-29, 30.
    EXPECT_EQ(m.DaysRect.height(), 6 * 40);
    // The weekday row shows the week holding the 1st, from Monday 26 August.
    ASSERT_EQ(m.DayHeaderSlots.size(), 7);
    EXPECT_EQ(m.DayHeaderSlots[0].Date, EncodeDate(2024, 8, 26));
    EXPECT_EQ(m.DayHeaderSlots[0].Month, 8);
    EXPECT_EQ(m.DayHeaderSlots[0].DOW_ToString, QStringLiteral("lun"));
    EXPECT_EQ(m.DayHeaderSlots[6].DOW_ToString, QStringLiteral("dom"));
    EXPECT_EQ(m.DayHeaderSlots[6].Date, EncodeDate(2024, 9, 1));
}

// The shortest case: 28 days in 4 full weeks. DaySlots still has 28 + 6 entries, so two stay
// empty, and code that walks the list must not take every entry for a day or a week number.
TEST(CalendarSlotModel, FebruaryOfNonLeapYearFromMondayFillsFourRowsExactly) {
    const TCalendarCellLayout layout;
    TCalendar_MonthSlot_List slots;
    ASSERT_EQ(TCalendarSlotFactory::UpdateSlots(2021, 2, 1, layout, 0, 1014, slots), 1);  // 1 Feb 2021: Monday
    const auto& m = *slots.ReadOnlyList()[0];
    ASSERT_EQ(m.DaySlots.size(), 34);
    int settimane = 0, giorni = 0, vuoti = 0;
    for (const auto& s : m.DaySlots) {
        if (s.IsWeekNumberSlot)
            ++settimane;
        else if (s.IsValidDay)
            ++giorni;
        else if (s.DayRect.isNull() && s.Date == 0)
            ++vuoti;
    }
    EXPECT_EQ(settimane, 4);
    EXPECT_EQ(giorni, 28);
    EXPECT_EQ(vuoti, 2);
    EXPECT_EQ(m.DaysRect.height(), 4 * 40);
    // Title and weekday row are 40 high each, so a block's height depends on its number of weeks:
    // 240 here.
    EXPECT_EQ(m.FullRect.bottom(), m.TitleRect.top() + 40 + 40 + 4 * 40);
}

TEST(CalendarSlotModel, MaxYIsZeroWhenEmptyAndTheLowestBlockBottomAfterLayout) {
    TCalendar_MonthSlot_List slots;
    EXPECT_EQ(slots.GetMaxY(), 0);
    // A null slot is ignored rather than stored, so code walking the list can dereference its
    // entries.
    slots.Add(nullptr);
    EXPECT_EQ(slots.Count(), 0);
    const TCalendarCellLayout layout;
    (void)TCalendarSlotFactory::UpdateSlots(2024, 1, 24, layout, 0, 1014, slots);
    float fondo = 0;
    for (const auto& m : slots.ReadOnlyList()) fondo = std::max(fondo, float(m->FullRect.bottom()));
    EXPECT_EQ(slots.GetMaxY(), fondo);
    // The last block is also the lowest because November and December 2025, which share the final
    // row, both need 5 weeks. In a row of uneven months an earlier block could reach further down,
    // so the last one is no general substitute for the maximum.
    EXPECT_EQ(slots.GetMaxY(), float(slots.ReadOnlyList().back()->FullRect.bottom()));
}

// A failed search also resets the record passed in, so a result from an earlier search cannot be
// mistaken for a new one. Day is set to 99 beforehand to make that reset visible.
TEST(CalendarSlotModel, LookUpsOutsideTheSheetFindNothingAndClearTheRecord) {
    const TCalendarCellLayout layout;
    TCalendar_MonthSlot_List slots;
    (void)TCalendarSlotFactory::UpdateSlots(2024, 1, 24, layout, 0, 1014, slots);
    TCalendar_DayInMonthSlot d;
    d.Day = 99;
    EXPECT_FALSE(slots.FindDay_byDate(EncodeDate(2023, 12, 31), d));
    EXPECT_EQ(d.Day, 0);
    EXPECT_FALSE(slots.FindDay_byDate(EncodeDate(2026, 1, 1), d));
    EXPECT_TRUE(slots.FindDay_byDate(EncodeDate(2025, 12, 31) + 0.75, d));  // time of day ignored
    EXPECT_EQ(d.Date, EncodeDate(2025, 12, 31));

    // References into the list's own slots, valid here because the list is not laid out again
    // before they are used.
    const auto& gen = *slots.ReadOnlyList()[0];
    const auto& feb = *slots.ReadOnlyList()[1];
    // Left of the title (outside the block).
    d.Day = 99;
    // One unit left of the block still lies within the day area, which starts 8 further left; the
    // block rectangle is what decides whether a point can hit.
    EXPECT_FALSE(slots.FindDay_byXY(QPointF(gen.FullRect.left() - 1, gen.DaysRect.top() + 5), d));
    EXPECT_EQ(d.Day, 0);
    // Between two blocks of a row.
    EXPECT_FALSE(slots.FindDay_byXY(QPointF((gen.FullRect.right() + feb.FullRect.left()) / 2, gen.DaysRect.top() + 5), d));
    // Between two rows.
    const auto& mar = *slots.ReadOnlyList()[2];
    EXPECT_FALSE(slots.FindDay_byXY(QPointF(gen.DaysRect.left() + 100, (gen.FullRect.bottom() + mar.FullRect.top()) / 2), d));
    EXPECT_EQ(slots.FindMonth_byYM(2025, 3)->Month, 3);
    EXPECT_EQ(slots.FindMonth_byYM(2026, 1), nullptr);
    // The search returns the address of the stored slot itself, not of a copy; a month outside the
    // sheet gives null.
    EXPECT_EQ(slots.FindMonth_byXY(QPointF(feb.FullRect.left() + 1, feb.FullRect.top() + 1)), &feb);
}

// The week-number cell reaches into Monday's cell, so one point can lie in both. The day has to
// win there, or taps near Monday's left edge would pick the week instead.
TEST(CalendarSlotModel, WeekNumberCellAnswersItsOwnStripAndTheMondayWinsWhereTheyOverlap) {
    const TCalendarCellLayout layout;
    TCalendar_MonthSlot_List slots;
    (void)TCalendarSlotFactory::UpdateSlots(2024, 7, 1, layout, 0, 1014, slots);  // 1 Jul 2024: Monday
    const auto& m = *slots.ReadOnlyList()[0];
    const auto& w = m.DaySlots[0];
    const auto& lun = m.DaySlots[1];
    ASSERT_TRUE(w.IsWeekNumberSlot);
    ASSERT_EQ(lun.Day, 1);
    // 46 / 1.5 has no exact binary form, hence a tolerance instead of equality.
    EXPECT_NEAR(w.DayRect.left(), lun.DayRect.left() - 46 / 1.5, 1e-4);
    TCalendar_DayInMonthSlot d;
    // Inside the block, on the part of the week-number cell left of Monday.
    ASSERT_TRUE(slots.FindDay_byXY(QPointF(lun.DayRect.left() - 2, lun.DayRect.top() + 10), d));
    EXPECT_TRUE(d.IsWeekNumberSlot);
    EXPECT_FALSE(d.IsValidDay);
    EXPECT_EQ(d.WeekNumber, 27);
    // On the overlapping strip of Monday.
    ASSERT_TRUE(slots.FindDay_byXY(QPointF(lun.DayRect.left() + 3, lun.DayRect.top() + 10), d));
    EXPECT_TRUE(d.IsValidDay);
    EXPECT_EQ(d.Day, 1);
}

// Layout and hit test over several widths and months: the centre and the corners of each day's cell.
struct GiornoCaso {
    float Larghezza;
    int Anno, Mese, Giorno;
    int32_t Colonne, Sinistra;
};

class CalendarDayHitTest : public ::testing::TestWithParam<GiornoCaso> {};

// Works out the day's rectangle independently from calendar arithmetic, then requires both the
// search by date and the search by point to agree with it.
TEST_P(CalendarDayHitTest, DayCellLiesInItsColumnAndRowAndAnswersTheLookUps) {
    const auto& c = GetParam();
    const TCalendarCellLayout layout;
    TCalendar_MonthSlot_List slots;
    ASSERT_EQ(TCalendarSlotFactory::UpdateSlots(2024, 1, 24, layout, 0, c.Larghezza, slots), 24);
    // Counts months from January 2024: February 2025 is 12 + 2 - 1 = 13, which in three columns is
    // row 5, column 2. Only 24 months are laid out, so a case must fall in 2024 or 2025 or the
    // index runs past the list.
    const int indice = (c.Anno - 2024) * 12 + c.Mese - 1;
    const auto& m = *slots.ReadOnlyList()[size_t(indice)];
    EXPECT_EQ(m.RowNumberB1, indice / c.Colonne + 1);
    EXPECT_EQ(m.ColumnNumberB1, indice % c.Colonne + 1);
    // One column step is 358: 12 margin, 7 days of 46 and a gap of 24. For February 2025 at width
    // 1227 the second column starts at 94 + 358 = 452.
    const float x0 = float(c.Sinistra) + float(m.ColumnNumberB1 - 1) * (12 + 7 * 46 + 24);
    EXPECT_EQ(m.DaysRect.left(), x0);

    const TDateTime data = EncodeDate(c.Anno, c.Mese, c.Giorno);
    const int dow = DateTimeCore::DayOfTheWeek(data);
    const int dowPrimo = DateTimeCore::DayOfTheWeek(EncodeDate(c.Anno, c.Mese, 1));
    // Zero-based week row, shifted by the weekday of the 1st. For 30 September 2024 the 1st is a
    // Sunday (7), so (29 + 6) / 7 = 5, the sixth row.
    const int riga = (c.Giorno - 1 + dowPrimo - 1) / 7;
    const QRectF atteso(x0 + 12 + (dow - 1) * 46, m.TitleRect.top() + 40 + 40 + riga * 40, 46, 40);

    TCalendar_DayInMonthSlot d;
    ASSERT_TRUE(slots.FindDay_byDate(data, d));
    EXPECT_EQ(d.DayRect, atteso);
    EXPECT_EQ(d.DOW, dow);
    EXPECT_EQ(d.Day_ToString, QString::number(c.Giorno));
    for (const QPointF p : {atteso.center(), atteso.topLeft() + QPointF(16, 0), atteso.bottomRight() - QPointF(0.01, 0.01)}) {
        TCalendar_DayInMonthSlot h;
        ASSERT_TRUE(slots.FindDay_byXY(p, h)) << p.x() << "," << p.y();
        EXPECT_TRUE(h.IsValidDay);
        EXPECT_EQ(h.Date, data);
    }
    // The right and bottom edges belong to the next cells.
    TCalendar_DayInMonthSlot h;
    // Sunday is left out because no day cell follows it on the right. Finding nothing is accepted,
    // since the neighbouring cell may be empty; what must not happen is that the edge still
    // answers with this day.
    if (dow < 7 && slots.FindDay_byXY(QPointF(atteso.right(), atteso.center().y()), h)) {
        EXPECT_NE(h.Date, data);
    }
    if (slots.FindDay_byXY(QPointF(atteso.center().x(), atteso.bottom()), h)) {
        EXPECT_NE(h.Date, data);
    }
}

INSTANTIATE_TEST_SUITE_P(WidthsAndMonths, CalendarDayHitTest,
                         ::testing::Values(GiornoCaso{1014, 2024, 1, 1, 2, 161},     // Monday, first row
                                           GiornoCaso{1014, 2024, 2, 29, 2, 161},    // leap day, second column
                                           GiornoCaso{1014, 2024, 9, 1, 2, 161},     // a Sunday on its own row
                                           GiornoCaso{1014, 2024, 9, 30, 2, 161},    // sixth row
                                           GiornoCaso{1390, 2024, 7, 14, 3, 176},    // three columns
                                           GiornoCaso{1390, 2025, 12, 31, 3, 176},   // last month laid out
                                           GiornoCaso{600, 2024, 3, 17, 1, 127},     // one column
                                           GiornoCaso{600, 2025, 6, 30, 1, 127},     //
                                           GiornoCaso{1227, 2025, 2, 28, 3, 94}));
}  // namespace
