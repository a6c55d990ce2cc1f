/*
 * Tests the guest count of one day from the inside out: the pie slices made from bare counts, then
 * the view fed with hand-made parameters, then the host that draws its parameters from season
 * statistics and a toolbar day. Adults, minors and one estimated guest per booking without numbers
 * make up the total, while children appear only in their own counter and in the pie. A missing day
 * or missing statistics leaves the view in its no-data state. The host cases compute their
 * statistics first and pass them to Prepare, after which the toolbar drives the day shown.
 */
#include <gtest/gtest.h>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Statistiche/GuestsCount_SingleDay_ViewModel_Unit.h"
#include "../StagioneFissaTestSupport.h"

using namespace Qt::StringLiterals;

namespace GuestsCount_SingleDay_ViewModel_Test_detail {
using namespace stagione_fissa_test;
using VM = TGuestsCount_SingleDay_ViewModel;

// The booking total is fixed at 5 and split by a_noGuests, so Params(2, 3, 1, 4) describes 5
// bookings, 3 with numbers and 2 without. Keep a_noGuests between 0 and 5, or the middle count
// turns negative.
std::shared_ptr<const IGuestsCount_SingleDay_ViewParams> Params(int a_noGuests, int a_adults, int a_minors,
                                                               int a_children, TDateTime a_day = G(10)) {
    return std::make_shared<const TGuestsCount_SingleDay_ViewParams>(a_day, 5, 5 - a_noGuests, a_noGuests, a_adults,
                                                                     a_minors, a_children);
}

// Each percentage is taken over the sum of the three counts and rounded on its own, with exact
// halves going to the even neighbour. For 3 adults and 37 minors that is 7.5 to 8 and 92.5 to 92.
// An all-zero day must give 0% everywhere instead of dividing by zero.
TEST(GuestsCountPie, SlicesInOrderWithHalfEvenPercentagesAndTheCountersColours) {
    struct TCase {
        int Adults, Minors, Children;
        const char16_t* A;
        const char16_t* M;
        const char16_t* B;
    } cases[] = {
        {3, 1, 0, u"Adulti 75%", u"Minori 25%", u"Bambini 0%"},
        {1, 1, 1, u"Adulti 33%", u"Minori 33%", u"Bambini 33%"},  // need not add up to 100
        {1, 7, 0, u"Adulti 12%", u"Minori 88%", u"Bambini 0%"},   // 12.5 and 87.5 to the even neighbour
        {3, 37, 0, u"Adulti 8%", u"Minori 92%", u"Bambini 0%"},   // 7.5 up, 92.5 down
        {1, 39, 0, u"Adulti 2%", u"Minori 98%", u"Bambini 0%"},   // 2.5 exactly, though 1/40 is no exact double
        {0, 0, 0, u"Adulti 0%", u"Minori 0%", u"Bambini 0%"},
        {-2, 2, 0, u"Adulti 0%", u"Minori 100%", u"Bambini 0%"},  // a negative count is 0
    };
    for (const TCase& c : cases) {
        const auto items = VM::CreatePieItems(c.Adults, c.Minors, c.Children)->ToArray();
        ASSERT_EQ(items.size(), 3);
        // Only the adults need the clamp to 0, because the table's one negative count stands in
        // that column. The comparison covers count, legend text and colour together.
        EXPECT_EQ(items[0], (TPieSeriesDataItem{std::max(c.Adults, 0), Q(c.A), 0xFFDBF9FFu}));
        EXPECT_EQ(items[1], (TPieSeriesDataItem{c.Minors, Q(c.M), 0xFFFFDBFBu}));
        EXPECT_EQ(items[2], (TPieSeriesDataItem{c.Children, Q(c.B), 0xFFF6FFDBu}));
    }
}

TEST(GuestsCountView, TheEstimateForBookingsWithoutNumbersFollowsTheSwitch) {
    // The title spells out weekday and month, so the locale must be set before the view is
    // prepared. The default locale is process-wide and this test does not put it back.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    VM v;
    v.PrepareViewGuestsCount(Params(2, 3, 1, 4));
    EXPECT_EQ(v.TitleText(), u"Conteggio Ospiti  mercoledì 10 luglio 2024"_s);
    EXPECT_EQ(v.AdultsText(), u"3"_s);
    EXPECT_EQ(v.MinorsText(), u"1"_s);
    EXPECT_EQ(v.ChildrenText(), u"4"_s);
    // Two bookings without numbers are enough to select the imprecise-count notice and to offer
    // the switch, which starts switched on.
    EXPECT_EQ(v.NoticeDescriptionText(),
              u"Il conteggio ospiti non è preciso perché alcune prenotazioni sono state registrate senza indicare il numero di ospiti."_s);
    EXPECT_TRUE(v.EstimateSwitchVisible());
    EXPECT_TRUE(v.EstimateSwitchEnabled());
    EXPECT_TRUE(v.EstimateSwitchOn());
    // Children are in the pie and their counter, not in the total.
    EXPECT_EQ(v.SumNotSpecifiedText(), u"2"_s);
    // 3 adults + 1 minor + 2 estimated guests = 6; counting the 4 children as well would give 10.
    EXPECT_EQ(v.SumTotalText(), u"6"_s);
    EXPECT_EQ(v.PieItems()->ToArray()[2].Count, 4);

    v.SetEstimateSwitchOn(false);
    // Switching off removes the estimate from both texts at once, taking the total from 6 to 4,
    // without preparing the view again.
    EXPECT_EQ(v.SumNotSpecifiedText(), u"0"_s);
    EXPECT_EQ(v.SumTotalText(), u"4"_s);
    // Showing a day again switches the estimate back on.
    v.PrepareViewGuestsCount(Params(2, 3, 1, 4, G(11)));
    EXPECT_TRUE(v.EstimateSwitchOn());
    EXPECT_EQ(v.SumTotalText(), u"6"_s);

    // Every booking with numbers: the exact-count notice, no switch, no estimate.
    v.PrepareViewGuestsCount(Params(0, 3, 1, 0));
    EXPECT_EQ(v.NoticeDescriptionText(),
              u"Conteggio ospiti ottenuto sommando il numero di ospiti in ciascuna prenotazione."_s);
    EXPECT_FALSE(v.EstimateSwitchVisible());
    v.SetEstimateSwitchOn(true);  // a hidden switch adds nothing
    EXPECT_EQ(v.SumNotSpecifiedText(), u"0"_s);
    EXPECT_EQ(v.SumTotalText(), u"4"_s);
}

TEST(GuestsCountView, WithoutADayTheViewShowsNoData) {
    VM v;
    // One input is a null pointer, the other has valid counts but day 0, so a zero day alone must
    // be enough to show no data.
    for (const auto& p : {std::shared_ptr<const IGuestsCount_SingleDay_ViewParams>(), Params(2, 3, 1, 0, 0)}) {
        // The view is filled first so that the checks below prove old values are cleared, which a
        // view that was never filled could not show.
        v.PrepareViewGuestsCount(Params(2, 3, 1, 0));
        v.PrepareViewGuestsCount(p);
        EXPECT_EQ(v.Params(), nullptr);
        EXPECT_EQ(v.TitleText(), u"Conteggio Ospiti - Dati non disponibili"_s);
        EXPECT_EQ(v.AdultsText(), u"-"_s);
        EXPECT_EQ(v.MinorsText(), u"-"_s);
        EXPECT_EQ(v.ChildrenText(), u"-"_s);
        // Without data the counters show a dash, whereas the sum texts are empty strings.
        EXPECT_EQ(v.SumAdultsText(), QString());
        EXPECT_EQ(v.SumTotalText(), QString());
        EXPECT_EQ(v.PieItems(), nullptr);
        EXPECT_EQ(v.NoticeDescriptionText(), QString());
        EXPECT_FALSE(v.EstimateSwitchVisible());
        EXPECT_FALSE(v.EstimateSwitchOn());
        EXPECT_FALSE(v.EstimateSwitchEnabled());
    }
}

class GuestsCountHost : public StagioneFissaTest {
protected:
    // Computes statistics for a_from to a_to out of the fixture's bookings, with all of July
    // passed as the other period. It uses EXPECT because the fatal ASSERT macros cannot be used in
    // a function that returns a value.
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Stat(TDateTime a_from, TDateTime a_to) {
        TBookings_Equipments_Spots_SumPerDayList_Factory f;
        QString error;
        auto s = f.Calcola(false, &FList, error, G(1), G(31), a_from, a_to);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return s;
    }
};

TEST_F(GuestsCountHost, TheFixedSeasonsDayWithBookingsWithoutNumbers) {
    TStat_GuestsCount_SingleDay_Host h;
    // No day given: today, the 10th, within 8 to 13 July.
    h.Prepare(u"{SP1}"_s, Stat(G(8), G(13)), 0);
    EXPECT_EQ(h.CurrentDate(), G(10));
    EXPECT_EQ(h.Toolbar().GetSelectedDate(), G(10));
    EXPECT_EQ(h.Toolbar().GetDateMin(), G(8));
    EXPECT_EQ(h.Toolbar().GetDateMax(), G(13));
    // PREN, OCC, MATT, POM, MOVE, DUE, EXTR: 7 adults, 3 minors, three bookings without numbers.
    const TGuestsCount_SingleDay_ViewModel& v = h.View();
    ASSERT_NE(v.Params(), nullptr);
    EXPECT_EQ(v.Params()->GetBookingsCount(), 7);
    EXPECT_EQ(v.Params()->GetBookingsCount_NoGuests(), 3);
    EXPECT_EQ(v.SumAdultsText(), u"7"_s);
    EXPECT_EQ(v.SumMinorsText(), u"3"_s);
    // Three bookings without numbers add one guest each: 7 + 3 + 3 = 13.
    EXPECT_EQ(v.SumNotSpecifiedText(), u"3"_s);
    EXPECT_EQ(v.SumTotalText(), u"13"_s);
    const auto pie = v.PieItems()->ToArray();
    ASSERT_EQ(pie.size(), 3);
    // The pie leaves the estimate out: 7 of the 10 known guests are 70%, not 7 of 13.
    EXPECT_EQ(pie[0].LegendDisplayText, u"Adulti 70%"_s);
    EXPECT_EQ(pie[1].LegendDisplayText, u"Minori 30%"_s);
    EXPECT_EQ(pie[2].LegendDisplayText, u"Bambini 0%"_s);

    // The tool bar moves the day; a day given outside the period is moved into it.
    EXPECT_TRUE(h.Toolbar().GotoNext());
    EXPECT_EQ(h.CurrentDate(), G(11));
    EXPECT_EQ(h.View().Params()->GetDate(), G(11));
    h.Prepare(u"{SP1}"_s, Stat(G(8), G(13)), G(20));
    // The 20th lies past the period's end and is lowered to the 13th, where the next step is
    // refused and the day stays.
    EXPECT_EQ(h.CurrentDate(), G(13));
    EXPECT_FALSE(h.Toolbar().GotoNext());
    EXPECT_EQ(h.CurrentDate(), G(13));

    // A day without bookings, and no statistics at all, show no data.
    h.Prepare(u"{SP1}"_s, Stat(G(20), G(22)), G(21));
    EXPECT_EQ(h.View().TitleText(), u"Conteggio Ospiti - Dati non disponibili"_s);
    h.Prepare(u"{SP1}"_s, nullptr, G(21));
    // Null statistics must be accepted: the view loses its parameters and the toolbar its lower
    // bound, which reads 0.
    EXPECT_EQ(h.View().Params(), nullptr);
    EXPECT_EQ(h.Toolbar().GetDateMin(), 0);
}

}  // namespace GuestsCount_SingleDay_ViewModel_Test_detail
