#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QList>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "../FixedClockTestSupport.h"
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"

using namespace Qt::StringLiterals;

namespace Stat_ToolbarTop_SelectSingleDate_Model_Test_detail {

using States = TStat_SelectSingleDate_ButtonStates;
using Toolbar = TStat_ToolbarTop_SelectSingleDate_Model;

TDateTime J(int a_day, int a_month = 6) { return DateTimeCore::EncodeDate(2024, a_month, a_day); }

// Today is Monday 10 June 2024, 09:15.
class SingleDateToolbar : public calvexa_test::TFixedClockTest {
protected:
    SingleDateToolbar() : TFixedClockTest(DateTimeCore::EncodeDateTime(2024, 6, 10, 9, 15, 0, 0)) {}
};

TEST_F(SingleDateToolbar, ANewToolbarAsksForADateWithOnlyTodayEnabled) {
    Toolbar t;
    EXPECT_EQ(t.SelectedDateInfoText(), u"Selezionare una data!"_s);
    EXPECT_EQ(t.ButtonStates(), (States{true, false, false, false}));
    EXPECT_EQ(t.GetSelectedDate(), 0);
}

TEST_F(SingleDateToolbar, TheSentenceOfTheDayDropsTheTimeOfDay) {
    Toolbar t;
    EXPECT_TRUE(t.SetSelectedDate(J(3) + 14.5 / 24));
    EXPECT_EQ(t.GetSelectedDate(), J(3));
    EXPECT_EQ(t.SelectedDateInfoText(), u"Data osservata: lun 3 giugno 2024"_s);
    EXPECT_TRUE(t.GotoNext());
    EXPECT_EQ(t.GetSelectedDate(), J(4));
    EXPECT_EQ(t.SelectedDateInfoText(), u"Data osservata: mar 4 giugno 2024"_s);
    // Back to no day.
    EXPECT_TRUE(t.SetSelectedDate(0));
    EXPECT_EQ(t.SelectedDateInfoText(), u"Selezionare una data!"_s);
    EXPECT_EQ(t.ButtonStates(), (States{true, false, false, false}));
}

TEST_F(SingleDateToolbar, ButtonsEnabledAtEachBound) {
    struct TCase {
        TDateTime Min, Max, Day;
        States Expected;  // today, previous, next, calendar
    } cases[] = {
        {0, 0, J(5), {true, true, true, true}},           // no bounds: both ways open
        {J(5), J(20), J(5), {true, false, true, true}},   // on the lower bound
        {J(5), J(20), J(20), {true, true, false, true}},  // on the upper bound
        {J(5), J(5), J(5), {true, false, false, true}},   // a one-day period
        {J(5), J(20), J(10), {false, true, true, true}},  // today selected
        {J(5), 0, J(30), {true, true, true, true}},       // only a lower bound
        {J(1), J(3), J(10), {false, true, false, true}},  // today past the end: previous still reachable
    };
    for (const TCase& c : cases) {
        Toolbar t;
        t.SetOnSelectSingleDayFromCalendar([](std::shared_ptr<const ISelectSingleDayFromCalendarParams>) {});
        // The hosts' order: the day first, then the bounds, which show at the next change.
        t.SetMinMaxDates(c.Min, c.Max);
        ASSERT_TRUE(t.SetSelectedDate(c.Day));
        EXPECT_EQ(t.ButtonStates(), c.Expected) << DateTimeCore::DayOf(c.Min) << "-" << DateTimeCore::DayOf(c.Max)
                                                 << " day " << DateTimeCore::DayOf(c.Day);
    }
}

TEST_F(SingleDateToolbar, PressesMoveWithinTheBoundsAndTellTheHost) {
    Toolbar t;
    QList<TDateTime> told;
    t.OnDateChanged = [&](TDateTime d) { told.append(d); };
    ASSERT_TRUE(t.SetSelectedDate(J(6)));
    t.SetMinMaxDates(J(5), J(7));
    EXPECT_TRUE(told.isEmpty());  // the setter never tells

    EXPECT_TRUE(t.GotoPrev());
    EXPECT_EQ(t.GetSelectedDate(), J(5));
    EXPECT_FALSE(t.ButtonStates().GotoPrev);
    EXPECT_FALSE(t.GotoPrev());  // refused at the bound: the day stays, nobody told
    EXPECT_EQ(t.GetSelectedDate(), J(5));
    EXPECT_TRUE(t.GotoNext());
    EXPECT_TRUE(t.GotoNext());
    EXPECT_FALSE(t.GotoNext());
    EXPECT_EQ(t.GetSelectedDate(), J(7));
    EXPECT_EQ(told, (QList<TDateTime>{J(5), J(6), J(7)}));

    // Today lies outside the bounds and is still selected by its button.
    EXPECT_TRUE(t.GotoToday());
    EXPECT_EQ(t.GetSelectedDate(), J(10));
    EXPECT_FALSE(t.ButtonStates().Today);
    EXPECT_FALSE(t.ButtonStates().GotoNext);
    EXPECT_FALSE(t.GotoToday());  // already today: nothing
    EXPECT_EQ(told.size(), 4);

    EXPECT_FALSE(t.SetSelectedDate(J(10) + 0.75));  // the same day: nothing refreshed
}

TEST_F(SingleDateToolbar, NewBoundsShowOnlyAtTheNextPress) {
    Toolbar t;
    ASSERT_TRUE(t.SetSelectedDate(J(6)));
    EXPECT_TRUE(t.ButtonStates().GotoPrev);
    t.SetMinMaxDates(J(6), J(30));
    EXPECT_TRUE(t.ButtonStates().GotoPrev);  // not refreshed yet
    int told = 0;
    t.OnDateChanged = [&](TDateTime) { ++told; };
    EXPECT_FALSE(t.GotoPrev());  // the new bound forbids it: only the states follow
    EXPECT_FALSE(t.ButtonStates().GotoPrev);
    EXPECT_EQ(t.GetSelectedDate(), J(6));
    EXPECT_EQ(told, 0);
}

TEST_F(SingleDateToolbar, TheCalendarGetsTheDayAndTheBounds) {
    Toolbar t;
    t.SelectFromCalendar();  // no handler: nothing
    ASSERT_TRUE(t.SetSelectedDate(J(6)));
    EXPECT_FALSE(t.ButtonStates().Select);
    std::shared_ptr<const ISelectSingleDayFromCalendarParams> got;
    t.SetOnSelectSingleDayFromCalendar([&](std::shared_ptr<const ISelectSingleDayFromCalendarParams> p) { got = p; });
    t.SetMinMaxDates(J(1) + 0.3, J(30) + 0.9);
    t.SelectFromCalendar();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetCurrentDate(), J(6));
    EXPECT_EQ(got->GetDateMin(), J(1));
    EXPECT_EQ(got->GetDateMax(), J(30));
    EXPECT_EQ(t.GetSelectedDate(), J(6));
}

TEST_F(SingleDateToolbar, OneDayViewsResolveTheirBoundsAndDay) {
    struct TCase {
        TDateTime StatStart, StatEnd, ReadStart, ReadEnd, Given;
        TDateTime Min, Max, Day;
    } cases[] = {
        {J(5), J(20), J(1), J(30), J(12) + 0.6, J(5), J(20), J(12)},  // inside: its date part
        {J(5), J(20), J(1), J(30), J(2), J(5), J(20), J(5)},          // before: raised to the start
        {J(5), J(20), J(1), J(30), J(25), J(5), J(20), J(20)},        // after: lowered to the end
        {J(5), J(20), J(1), J(30), 0, J(5), J(20), J(10)},            // none: today
        {J(12), J(20), J(1), J(30), 0, J(12), J(20), J(12)},          // today raised into the period
        {0, 0, J(1), J(8), 0, J(1), J(8), J(8)},                      // the read period stands in
        {0, 0, 0, 0, J(25), 0, 0, J(25)},                             // no bounds
    };
    for (const TCase& c : cases) {
        const auto b = TStat_SingleDay_Bounds::Resolve(c.StatStart, c.StatEnd, c.ReadStart, c.ReadEnd, c.Given);
        EXPECT_EQ(b.DateMin, c.Min);
        EXPECT_EQ(b.DateMax, c.Max);
        EXPECT_EQ(b.Day, c.Day) << "given " << DateTimeCore::DayOf(c.Given);
    }
    // Without statistics only the day is resolved.
    const auto none = TStat_SingleDay_Bounds::Resolve(nullptr, 0);
    EXPECT_EQ(none.DateMin, 0);
    EXPECT_EQ(none.DateMax, 0);
    EXPECT_EQ(none.Day, J(10));
}

}  // namespace Stat_ToolbarTop_SelectSingleDate_Model_Test_detail
