/*
 * Drives a calendar selection through taps, box taps, kind changes and initial parameters, and
 * checks the dates, day count and next action that result. Con builds a selection ready for
 * tapping, Lug supplies days of July 2024, and Verifica replays a list of taps on one object, so
 * each expected row depends on the taps before it. The later tests read the values derived from
 * that state: hover hints and colours, button and box contents, day states and the closing result.
 * Dates are compared for exact equality, with 0 standing for a date that is not set.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Calendar_Selection_Unit.h"
#include "Foundation/Calendar_Style_Unit.h"
#include "Foundation/Calendar_Texts_Unit.h"
#include "Foundation/Exception_Unit.h"


namespace Calendar_Selection_Test_detail {
using DateTimeCore::EncodeDate;
using Kind = TCalendar_SelectionKind;
using Action = TCalendarDatesSelection_NextClickAction;

// Keeps year and month fixed, so day differences in the tables can be read straight off the
// numbers: 10 to 14 is 5 days, both ends counted.
TDateTime Lug(int d) { return EncodeDate(2024, 7, d); }

// Reset comes before SetKind, so a test starts with no dates and with a kind in force. The kind
// SetKind returns is dropped here; the tests on switching and on permissions check it.
TCalendar_Selection Con(Kind a_kind) {
    TCalendar_Selection s;
    s.Reset();
    (void)s.SetKind(a_kind);
    return s;
}

// One tap and what the selection holds afterwards (0 = unset).
struct Tocco {
    // A Giorno of 0 would make the row check the current state without tapping.
    int Giorno;
    int Inizio, Fine, Giorni;
    Action Prossima;
};

// Takes the selection by reference and leaves it changed, so a test can call it again after a box
// tap and go on from there. The tap index in a failure message restarts at 0 with each call.
void Verifica(TCalendar_Selection& s, const std::vector<Tocco>& a_tocchi) {
    for (size_t i = 0; i < a_tocchi.size(); ++i) {
        const auto& t = a_tocchi[i];
        // 0.4 of a day is 09:36; if the fraction were kept, the comparisons with whole dates below
        // would fail.
        if (t.Giorno > 0) s.SelectDate(Lug(t.Giorno) + 0.4);  // the time of day of a tap is dropped
        EXPECT_EQ(s.DateStart(), t.Inizio ? Lug(t.Inizio) : 0) << "tap " << i;
        EXPECT_EQ(s.DateEnd(), t.Fine ? Lug(t.Fine) : 0) << "tap " << i;
        EXPECT_EQ(s.NumberOfDays(), t.Giorni) << "tap " << i;
        EXPECT_EQ(s.NextClickAction(), t.Prossima) << "tap " << i;
    }
}

TEST(CalendarSelection, PeriodTapsSetStartThenEndThenMoveAndClearThem) {
    auto s = Con(Kind::csk_TwoOrMoreDays);
    // From 10-14, a tap on 12 pulls the end back, and 8 lies before the start, so the start moves
    // and the end stays: 8-12 is 5 days. Tapping the start takes two steps to clear everything:
    // the first tap on 8 drops only the end, the second drops the start too and the next action
    // returns to choosing a start.
    Verifica(s, {
                    {10, 10, 0, 1, Action::cds_nca_SelectDateEnd},
                    {14, 10, 14, 5, Action::cds_nca_SelectDateEnd},
                    {12, 10, 12, 3, Action::cds_nca_SelectDateEnd},
                    {8, 8, 12, 5, Action::cds_nca_SelectDateEnd},
                    {8, 8, 0, 1, Action::cds_nca_SelectDateEnd},
                    {8, 0, 0, 0, Action::cds_nca_SelectDateStart},
                });
}

TEST(CalendarSelection, TapBeforeALoneStartMakesTheOldStartTheEnd) {
    auto s = Con(Kind::csk_TwoOrMoreDays);
    // The order of taps does not matter for a first period: 10 then 7 gives 7-10, 4 days, with no
    // end before its start.
    Verifica(s, {{10, 10, 0, 1, Action::cds_nca_SelectDateEnd}, {7, 7, 10, 4, Action::cds_nca_SelectDateEnd}});
}

// The start box arms a single tap: once the start has moved, the next action is the end again, so
// the box must be tapped anew before each further move of the start.
TEST(CalendarSelection, AfterTappingTheStartBoxTheNextTapMovesTheStartAndDropsAnEndNotAfterIt) {
    auto s = Con(Kind::csk_TwoOrMoreDays);
    Verifica(s, {{10, 10, 0, 1, Action::cds_nca_SelectDateEnd}, {14, 10, 14, 5, Action::cds_nca_SelectDateEnd}});
    s.StartBoxTapped();
    EXPECT_EQ(s.NextClickAction(), Action::cds_nca_SelectDateStart);
    Verifica(s, {{12, 12, 14, 3, Action::cds_nca_SelectDateEnd}});
    s.StartBoxTapped();
    // The period is 12-14 at this point. A start on 20 would lie after the end, so the end is
    // dropped and one day remains instead of a reversed period.
    Verifica(s, {{20, 20, 0, 1, Action::cds_nca_SelectDateEnd}});
    s.StartBoxTapped();
    s.EndBoxTapped();
    EXPECT_EQ(s.NextClickAction(), Action::cds_nca_SelectDateEnd);
    // The first call took the selection from select-start to select-end; this second one finds it
    // already there and must leave it unchanged.
    s.EndBoxTapped();  // only from select-start
    EXPECT_EQ(s.NextClickAction(), Action::cds_nca_SelectDateEnd);
}

// With a day chosen, the next action reads as selecting the end even for this kind, though no end
// is ever set: the tap on 12 replaces 10. Code that reads the action must therefore look at the
// kind as well.
TEST(CalendarSelection, OneDayTapsMoveTheDayAndClearItWhenTappedAgain) {
    auto s = Con(Kind::csk_OneDay);
    Verifica(s, {
                    {10, 10, 0, 1, Action::cds_nca_SelectDateEnd},
                    {12, 12, 0, 1, Action::cds_nca_SelectDateEnd},
                    {12, 0, 0, 0, Action::cds_nca_SelectDateStart},
                });
}

// The flag has two independent causes: more than 7 days, or dates in two different months. 1-7
// July stays false and 1-8 turns true, while 30 June to 2 July is true with just 3 days.
TEST(CalendarSelection, OverlapFlagForLongPeriodsAndPeriodsAcrossMonths) {
    struct Caso {
        TDateTime Da, A;
        int32_t Giorni;
        bool Sovrapp;
    };
    const Caso casi[] = {{Lug(3), Lug(5), 3, false},
                         {Lug(1), Lug(7), 7, false},
                         {Lug(1), Lug(8), 8, true},
                         {EncodeDate(2024, 6, 30), Lug(2), 3, true}};
    for (const auto& c : casi) {
        // A fresh selection for each row, since a tap on leftover dates would move an end instead
        // of starting a period.
        auto s = Con(Kind::csk_TwoOrMoreDays);
        s.SelectDate(c.Da);
        s.SelectDate(c.A);
        EXPECT_EQ(s.NumberOfDays(), c.Giorni);
        EXPECT_EQ(s.Overlaps(), c.Sovrapp) << c.Giorni;
    }
}

// The prediction follows the tap rules: 14 would close 10-14 (5 days), 7 would make the old start
// the end (7-10, 4 days), and the start itself would be cleared, hence 0. The last two checks show
// that the queries left 10 as a lone start.
TEST(CalendarSelection, CountIfTappedPredictsWithoutChangingTheSelection) {
    auto s = Con(Kind::csk_TwoOrMoreDays);
    EXPECT_EQ(s.CountIfTapped(Lug(10)), 1);
    s.SelectDate(Lug(10));
    EXPECT_EQ(s.CountIfTapped(Lug(14)), 5);
    EXPECT_EQ(s.CountIfTapped(Lug(7)), 4);
    EXPECT_EQ(s.CountIfTapped(Lug(10)), 0);
    EXPECT_EQ(s.DateStart(), Lug(10));
    EXPECT_EQ(s.DateEnd(), 0);
}

TEST(CalendarSelection, SwitchingToOneDayKeepsOnlyTheStart) {
    auto s = Con(Kind::csk_TwoOrMoreDays);
    s.SelectDate(Lug(1));
    s.SelectDate(Lug(9));
    // Stops the test if the nine-day period is not flagged, as the later check that the flag is
    // cleared would then prove nothing.
    ASSERT_TRUE(s.Overlaps());
    // SetKind hands back the kind now in force. Dropping the end also has to bring the day count
    // and the overlap flag up to date, otherwise they would still describe the nine days.
    EXPECT_EQ(s.SetKind(Kind::csk_OneDay), Kind::csk_OneDay);
    EXPECT_EQ(s.DateStart(), Lug(1));
    EXPECT_EQ(s.DateEnd(), 0);
    EXPECT_EQ(s.NumberOfDays(), 1);
    EXPECT_FALSE(s.Overlaps());
    EXPECT_EQ(s.NextClickAction(), Action::cds_nca_SelectDateEnd);
    EXPECT_EQ(s.SetKind(Kind::csk_TwoOrMoreDays), Kind::csk_TwoOrMoreDays);
    EXPECT_EQ(s.DateStart(), Lug(1));  // a period kind leaves the selection as it is
}

// Neither permission is set on the parameters, so there is no kind to fall back on. The exception
// has to come before the dates are touched: 4 July is still the start afterwards.
TEST(CalendarSelection, InitialSelectionWithBothKindsForbiddenRaisesAndChangesNothing) {
    auto s = Con(Kind::csk_TwoOrMoreDays);
    s.SelectDate(Lug(4));
    TCalendar_ShowParams_InitialSelection p;
    try {
        (void)s.ApplyInitial(&p, nullptr);
        // Reached only if ApplyInitial returns normally. FAIL records the failure and leaves the
        // test, so the date check below is skipped in that case.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error Message"));
    }
    EXPECT_EQ(s.DateStart(), Lug(4));
}

// A usable initial selection decides the kind, and the remembered one in the configuration counts
// only without it; with neither, the result is one day. A period that starts and ends on 5 July
// comes back as one day with no end.
TEST(CalendarSelection, InitialSelectionKindsAndDates) {
    struct Caso {
        bool Presente, UnGiorno;
        TDateTime Da, A;
        Kind CfgKind;
        Kind Atteso;
        TDateTime AttesoDa, AttesoA;
        int32_t Giorni;
        bool Sovrapp;
    };
    const Caso casi[] = {
        {false, false, 0, 0, Kind::csk_NotSpecified, Kind::csk_OneDay, 0, 0, 0, false},
        {false, false, 0, 0, Kind::csk_TwoOrMoreDays, Kind::csk_TwoOrMoreDays, 0, 0, 0, false},
        {true, true, Lug(5) + 0.3, 0, Kind::csk_TwoOrMoreDays, Kind::csk_OneDay, Lug(5), 0, 1, false},
        {true, false, Lug(5), Lug(5), Kind::csk_NotSpecified, Kind::csk_OneDay, Lug(5), 0, 1, false},
        {true, false, EncodeDate(2024, 6, 30), Lug(2), Kind::csk_OneDay, Kind::csk_TwoOrMoreDays,
         EncodeDate(2024, 6, 30), Lug(2), 3, true},
        {true, false, Lug(3), Lug(5), Kind::csk_NotSpecified, Kind::csk_TwoOrMoreDays, Lug(3), Lug(5), 3, false},
        // A period handed in end first is put in order.
        {true, false, Lug(12), Lug(9), Kind::csk_NotSpecified, Kind::csk_TwoOrMoreDays, Lug(9), Lug(12), 4, false},
        // A period without an end is no selection: the remembered kind holds.
        {true, false, Lug(12), 0, Kind::csk_TwoOrMoreDays, Kind::csk_TwoOrMoreDays, 0, 0, 0, false},
    };
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        TCalendar_ShowParams_InitialSelection p;
        // Both kinds are allowed, so the permissions cannot alter the result and each row tests
        // only the choice between dates and remembered kind.
        p.CanSelectOneDay = p.CanSelectTwoOrMoreDays = true;
        p.InitialSelection = c.Presente;
        p.InitialSelection_IsOneDay = c.UnGiorno;
        p.InitialSelection_DateStart = c.Da;
        p.InitialSelection_DateEnd = c.A;
        TCalendar_ShowParams_Cfg cfg;
        cfg.SelectionKind = c.CfgKind;
        // No Reset or SetKind first: ApplyInitial is called on a newly constructed selection.
        TCalendar_Selection s;
        EXPECT_EQ(s.ApplyInitial(&p, &cfg), c.Atteso) << i;
        EXPECT_EQ(s.DateStart(), c.AttesoDa) << i;
        EXPECT_EQ(s.DateEnd(), c.AttesoA) << i;
        EXPECT_EQ(s.NumberOfDays(), c.Giorni) << i;
        EXPECT_EQ(s.Overlaps(), c.Sovrapp) << i;
        // Even with dates loaded, the next action is still None after ApplyInitial. The kind it
        // returns is passed on to SetKind in the next test.
        EXPECT_EQ(s.NextClickAction(), Action::cds_nca_None) << i;
    }
}

// Permissions outrank the kind of the initial selection. A single day where only periods are
// allowed keeps 5 July as the start of a period; 5-8 July where only one day is allowed loses its
// end and counts 1. The second round reuses the same selection, so ApplyInitial must replace what
// the first one left.
TEST(CalendarSelection, KindNotAllowedBecomesTheAllowedOne) {
    TCalendar_ShowParams_InitialSelection p;
    p.CanSelectTwoOrMoreDays = true;
    p.InitialSelection = true;
    p.InitialSelection_IsOneDay = true;
    p.InitialSelection_DateStart = Lug(5);
    TCalendar_Selection s;
    EXPECT_EQ(s.SetKind(s.ApplyInitial(&p, nullptr)), Kind::csk_TwoOrMoreDays);
    EXPECT_EQ(s.DateStart(), Lug(5));
    p.CanSelectOneDay = true;
    p.CanSelectTwoOrMoreDays = false;
    p.InitialSelection_IsOneDay = false;
    p.InitialSelection_DateEnd = Lug(8);
    EXPECT_EQ(s.SetKind(s.ApplyInitial(&p, nullptr)), Kind::csk_OneDay);
    EXPECT_EQ(s.DateEnd(), 0);
    EXPECT_EQ(s.NumberOfDays(), 1);
}

// The index counts from 1 at the start of the period and runs on across the month boundary: 30
// June is 1, 1 July is 2, 2 July is 3. Days outside give 0.
TEST(CalendarSelection, DayStatesAndIndexesOfAPeriod) {
    auto s = Con(Kind::csk_TwoOrMoreDays);
    s.SelectDate(EncodeDate(2024, 6, 30));
    s.SelectDate(Lug(2));
    // Starts at -1 so that the 0 expected for 29 June proves the call wrote the index.
    int32_t i = -1;
    EXPECT_EQ(s.DayState(EncodeDate(2024, 6, 29), i), TCalendar_DaySelectionState::None);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(s.DayState(EncodeDate(2024, 6, 30), i), TCalendar_DaySelectionState::PeriodStart);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(s.DayState(Lug(1), i), TCalendar_DaySelectionState::Inside);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(s.DayState(Lug(2), i), TCalendar_DaySelectionState::PeriodEnd);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(s.DayState(Lug(3), i), TCalendar_DaySelectionState::None);
    auto u = Con(Kind::csk_OneDay);
    u.SelectDate(Lug(4));
    EXPECT_EQ(u.DayState(Lug(4), i), TCalendar_DaySelectionState::SingleDay);
}

// The hint counts from today (15 July) for the one-day kind and while a period has no start; once
// a period has its start, it shows the length a tap would give. With 10 chosen, hovering 14 reads
// 5 days. A tap that would clear the selection reads "Annulla".
TEST(CalendarSelection, HoverHintsTellDistanceFromTodayOrWhatATapWouldDo) {
    const auto T = TCalendar_Texts_Factory::CreateTexts();
    const TDateTime oggi = Lug(15);
    struct Caso {
        Kind Tipo;
        int Inizio;  // 0: nothing selected
        int Sopra;
        const char16_t* Testo;
        uint32_t Colore;
    };
    // Colours are ARGB. Days after today and period lengths share one colour, today and past days
    // have their own, and "Annulla" is red for one day but takes the period colour for a period.
    const Caso casi[] = {
        {Kind::csk_OneDay, 0, 18, u"fra 3 giorni", 0xFF9ACD32},  {Kind::csk_OneDay, 0, 16, u"Domani", 0xFF9ACD32},
        {Kind::csk_OneDay, 0, 15, u"Oggi", 0xFFFFFFFF},          {Kind::csk_OneDay, 0, 14, u"Ieri", 0xFFFF4500},
        {Kind::csk_OneDay, 0, 10, u"5 giorni fa", 0xFFFF4500},   {Kind::csk_OneDay, 20, 20, u"Annulla", 0xFFFF0000},
        {Kind::csk_OneDay, 20, 18, u"fra 3 giorni", 0xFF9ACD32}, {Kind::csk_TwoOrMoreDays, 0, 14, u"Ieri", 0xFFFF4500},
        {Kind::csk_TwoOrMoreDays, 10, 14, u"5 giorni", 0xFF9ACD32},
        {Kind::csk_TwoOrMoreDays, 10, 11, u"2 giorni", 0xFF9ACD32},
        {Kind::csk_TwoOrMoreDays, 10, 10, u"Annulla", 0xFF9ACD32},
    };
    for (const auto& c : casi) {
        auto s = Con(c.Tipo);
        if (c.Inizio) s.SelectDate(Lug(c.Inizio));
        const auto h = s.MouseOverHint(Lug(c.Sopra), oggi, *T);
        EXPECT_EQ(h.Text, QString::fromUtf16(c.Testo)) << c.Sopra;
        EXPECT_EQ(h.Color, c.Colore) << c.Sopra;
    }
    auto s = Con(Kind::csk_TwoOrMoreDays);
    s.SelectDate(Lug(10));
    EXPECT_EQ(s.MouseOverHint(Lug(10), oggi, *T).Text, QStringLiteral("Annulla"));
    // With 10-11 chosen, a tap on the start would drop only the end, so the hint changes from
    // "Annulla" to one remaining day, in the singular form.
    s.SelectDate(Lug(11));
    EXPECT_EQ(s.MouseOverHint(Lug(12), oggi, *T).Text, QStringLiteral("3 giorni"));
    EXPECT_EQ(s.MouseOverHint(Lug(10), oggi, *T).Text, QStringLiteral("1 giorno"));
    // No hand over 11, which is already the end; the hand appears over the start, where a tap does
    // change something.
    EXPECT_FALSE(s.HoverCursorIsHand(Lug(11)));
    EXPECT_TRUE(s.HoverCursorIsHand(Lug(10)));
}

// The outline shows which part of the selection a tap would affect, so it depends on both the
// hovered day and the pending action. With 10 alone, 12 gets the end colour, 8 the start colour
// because it would become the new start, and 10 the delete colour.
TEST(CalendarSelection, HoverOutlineColourFollowsTheNextAction) {
    const auto S = TCalendar_Style_Factory::Create_Dark();
    const uint32_t del = 0xFFFF0000, ini = 0xFF0078D7, fin = 0xFFFFB900;
    auto s = Con(Kind::csk_TwoOrMoreDays);
    EXPECT_EQ(s.HoverActionColor(Lug(3), *S), ini);
    s.SelectDate(Lug(10));
    EXPECT_EQ(s.HoverActionColor(Lug(10), *S), del);
    EXPECT_EQ(s.HoverActionColor(Lug(12), *S), fin);
    EXPECT_EQ(s.HoverActionColor(Lug(8), *S), ini);
    s.SelectDate(Lug(12));
    EXPECT_EQ(s.HoverActionColor(Lug(10), *S), fin);  // would clear only the end
    // Arming the start changes the answer for the same day: 10 went from the end colour to the
    // delete colour, and 11, inside the period, now counts as a new start.
    s.StartBoxTapped();
    EXPECT_EQ(s.HoverActionColor(Lug(10), *S), del);
    EXPECT_EQ(s.HoverActionColor(Lug(11), *S), ini);
}

TEST(CalendarSelection, GotoButtonsFollowTheSelection) {
    const auto T = TCalendar_Texts_Factory::CreateTexts();
    auto u = Con(Kind::csk_OneDay);
    auto g = u.GotoButtons(*T);
    EXPECT_FALSE(g.StartEnabled);
    EXPECT_FALSE(g.EndEnabled);
    u.SelectDate(Lug(3));
    // The result is a snapshot, so it has to be fetched again after each tap.
    g = u.GotoButtons(*T);
    EXPECT_TRUE(g.StartEnabled);
    EXPECT_EQ(g.StartHint, QStringLiteral("Vai al giorno selezionato"));
    EXPECT_FALSE(g.EndEnabled);
    EXPECT_TRUE(g.EndHint.isEmpty());

    auto p = Con(Kind::csk_TwoOrMoreDays);
    p.SelectDate(Lug(3));
    g = p.GotoButtons(*T);
    EXPECT_TRUE(g.StartEnabled);
    EXPECT_FALSE(g.EndEnabled);  // until a period of two days exists
    p.SelectDate(Lug(4));
    g = p.GotoButtons(*T);
    EXPECT_TRUE(g.EndEnabled);
    EXPECT_EQ(g.EndHint, QStringLiteral("Vai al giorno finale del periodo selezionato"));
}

TEST(CalendarSelection, SelectionBoxesShowPromptsThenDatesAndTheDayCount) {
    const auto T = TCalendar_Texts_Factory::CreateTexts();
    auto p = Con(Kind::csk_TwoOrMoreDays);
    auto b = p.SelectionBoxes(*T);
    EXPECT_EQ(b.StartOpacity, 0.5);
    EXPECT_FALSE(b.StartTitleVisible);
    EXPECT_EQ(b.StartText, QStringLiteral("Seleziona data iniziale"));
    EXPECT_TRUE(b.DaysAndEndVisible);
    EXPECT_EQ(b.EndRectOpacity, 0.3);
    EXPECT_FALSE(b.EndTextVisible);
    EXPECT_TRUE(b.DaysText.isEmpty());

    p.SelectDate(Lug(10));
    b = p.SelectionBoxes(*T);
    EXPECT_EQ(b.StartTitle, QStringLiteral("Data iniziale"));
    EXPECT_EQ(b.StartText, QStringLiteral("10 luglio 2024\nmercoledì"));
    EXPECT_EQ(b.StartFontSize, 15);
    EXPECT_EQ(b.EndRectOpacity, 0.5);
    EXPECT_EQ(b.EndText, QStringLiteral("Seleziona data finale"));
    EXPECT_EQ(b.DaysText, QStringLiteral("1 g"));

    p.SelectDate(Lug(14));
    b = p.SelectionBoxes(*T);
    EXPECT_EQ(b.EndTitle, QStringLiteral("Data finale"));
    EXPECT_EQ(b.EndText, QStringLiteral("14 luglio 2024\ndomenica"));
    EXPECT_EQ(b.DaysText, QStringLiteral("5 gg"));
    EXPECT_EQ(b.EndRectOpacity, 1);

    // The one-day kind hides the day count and the end box, and puts weekday and date on one line
    // in a larger font, where a period breaks them over two lines.
    auto u = Con(Kind::csk_OneDay);
    b = u.SelectionBoxes(*T);
    EXPECT_EQ(b.StartText, QStringLiteral("Seleziona una data toccando un giorno nel calendario"));
    EXPECT_FALSE(b.DaysAndEndVisible);
    u.SelectDate(Lug(10));
    b = u.SelectionBoxes(*T);
    EXPECT_EQ(b.StartTitle, QStringLiteral("Data da osservare"));
    EXPECT_EQ(b.StartText, QStringLiteral("mercoledì 10 luglio 2024"));
    EXPECT_EQ(b.StartFontSize, 16);

    // Default-built texts supply no unit for the count. The period was 10-14, the tap on 12 makes
    // it 10-12, and the bare number 3 is left.
    TCalendarTexts vuoti;
    p.SelectDate(Lug(12));
    EXPECT_EQ(p.SelectionBoxes(vuoti).DaysText, QStringLiteral("3"));
}

// The hand cursor marks the box whose tap would switch the action, the outline the one the next
// tap fills, so with a start chosen they sit on opposite boxes. Before the first tap neither box
// offers a switch.
TEST(CalendarSelection, NextClickVisualsPointAtTheBoxTheNextTapFills) {
    auto p = Con(Kind::csk_TwoOrMoreDays);
    auto v = p.NextClickVisuals();
    EXPECT_FALSE(v.StartBoxHandCursor);
    EXPECT_FALSE(v.EndBoxHandCursor);
    EXPECT_FALSE(v.OutlineOnEndBox);
    p.SelectDate(Lug(10));
    v = p.NextClickVisuals();
    EXPECT_TRUE(v.StartBoxHandCursor);
    EXPECT_FALSE(v.EndBoxHandCursor);
    EXPECT_TRUE(v.OutlineOnEndBox);
    p.StartBoxTapped();
    v = p.NextClickVisuals();
    EXPECT_FALSE(v.StartBoxHandCursor);
    EXPECT_TRUE(v.EndBoxHandCursor);
    EXPECT_FALSE(v.OutlineOnEndBox);
    auto u = Con(Kind::csk_OneDay);
    u.SelectDate(Lug(10));
    // The pending action is to select the end here too, but the one-day kind has no end box to
    // outline.
    EXPECT_FALSE(u.NextClickVisuals().OutlineOnEndBox);
}

// What counts as complete depends on the kind: a period needs both dates, one day just its start.
// Confirming too early returns a result with OK false rather than raising, so callers must test OK
// before using the dates.
TEST(CalendarSelection, ConfirmNeedsACompleteSelectionAndEscapeClearsIt) {
    auto p = Con(Kind::csk_TwoOrMoreDays);
    p.SelectDate(Lug(10));
    EXPECT_FALSE(p.IsComplete());
    auto r = p.CloseResult_OK();
    EXPECT_FALSE(r.OK);
    EXPECT_FALSE(r.IsOneDay);
    p.SelectDate(Lug(12));
    ASSERT_TRUE(p.IsComplete());
    r = p.CloseResult_OK();
    EXPECT_TRUE(r.OK);
    EXPECT_EQ(r.DateStart, Lug(10));
    EXPECT_EQ(r.DateEnd, Lug(12));
    p.ClearSelection();
    EXPECT_EQ(p.DateStart(), 0);
    EXPECT_EQ(p.NumberOfDays(), 0);
    EXPECT_EQ(p.NextClickAction(), Action::cds_nca_SelectDateStart);

    auto u = Con(Kind::csk_OneDay);
    u.SelectDate(Lug(10));
    r = u.CloseResult_OK();
    EXPECT_TRUE(r.OK);
    EXPECT_TRUE(r.IsOneDay);
    EXPECT_EQ(r.DateEnd, 0);
    // Called on the class, as cancelling needs no selection. IsOneDay is true here whatever kind
    // was in use, so it says nothing unless OK is set.
    const auto c = TCalendar_Selection::CloseResult_Cancel();
    EXPECT_FALSE(c.OK);
    EXPECT_TRUE(c.IsOneDay);
}

}  // namespace
