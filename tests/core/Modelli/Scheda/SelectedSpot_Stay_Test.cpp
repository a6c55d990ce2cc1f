/*
 * Checks the model behind choosing a first day and a number of days on one spot, and the small
 * recogniser that tells a tap from a drag. Spot() turns a list of busy day ranges into the
 * observed state of {A1}, and ImpostaModello loads it with a function, the days to carry and a
 * proposed date. From then on the selection lives in the model: steps, moves and taps change it or
 * are refused, and the bounds, texts and save state are read back from it.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "../../Data/BookingDbTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "../FixedClockTestSupport.h"
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace SelectedSpot_Stay_Test_detail {

using booking_db_test::Booking;
using DateTimeCore::EncodeDate;
using TFunzione = TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum;

namespace {

TDateTime J(int a_day) { return EncodeDate(2024, 7, a_day); }

// Both ends are held days: {5, 6} takes 5 and 6 July and leaves the 7th free.
struct TBusy {
    int From, To;
};

// Spot {A1} observed from 1 to 20 July, held by bookings over the given days.
std::shared_ptr<const ISelectedSpotParams> Spot(std::initializer_list<TBusy> a_busy, int32_t a_tipoCella = 0) {
    TElencoDi_Prenotazione list;
    int n = 0;
    for (const TBusy& b : a_busy) {
        auto booking = Booking(u"B%1"_s.arg(++n), J(b.From), J(b.To));
        booking->Id = u"{B%1}"_s.arg(n);
        list.Add(std::move(booking));
    }
    // The observed period closes the free runs at both ends. With 5 and 6 July busy the runs are 1
    // to 4 and 7 to 20, and no selection goes past the 20th.
    TPeriodoDiOsservazione_PiuGiorni period(J(1), true, J(20), true);
    auto state = TStatoPO_UnaCella_PiuGiorni::CreaStato(&period, u"{A1}"_s, &list, nullptr, QString(), QString());
    auto spot = std::make_unique<TCellaNelSettore>();
    spot->CellaId = u"{A1}"_s;
    spot->Numero = 12;
    spot->TipoCella = a_tipoCella;
    return std::make_shared<TSelectedSpotParams>(u"{A1}"_s, std::move(spot), std::move(state), QString(), J(1), J(20));
}

class SelectedSpotStay : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    TSelectedSpot_StayModel M;
};

// The proposed 5 July stays readable as StartDate while the selection jumps to the 7th. From there
// to the 20th are 20 - 7 + 1 = 14 days. An added booking starts with one day, however long the run
// is.
TEST_F(SelectedSpotStay, BusyOnTheProposedDateStartsOnTheFirstFreeDay) {
    M.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(5), Spot({{5, 6}}));
    EXPECT_EQ(M.StartDate(), J(5));
    EXPECT_EQ(M.SelectedStartDate(), J(7));
    EXPECT_EQ(M.NumeroDiGG(), 1);
    EXPECT_EQ(M.MaxNumeroDiGG(), 14);
    EXPECT_EQ(M.MinDateStart(), J(7));  // the day before is held
    EXPECT_EQ(M.MaxDateEnd(), J(20));
    EXPECT_FALSE(M.CanMoveStart(-1));
    EXPECT_TRUE(M.CanMoveStart(1));
    EXPECT_EQ(M.StartDateText(nullptr), u"07/07/2024"_s);
}

TEST_F(SelectedSpotStay, AMoveKeepsItsDaysOnlyAsFarAsTheFreeRunHolds) {
    const auto spot = Spot({{8, 12}});  // free 3 to 7: five days
    M.ImpostaModello(TFunzione::supnsf_SpostaPosto, 7, J(3), spot);
    EXPECT_EQ(M.NumeroDiGG(), 5);
    EXPECT_EQ(M.EndDate(), J(7));
    EXPECT_EQ(M.DaysText(), u"5 giorni"_s);
    // Adding a booking takes one day whatever a move would carry.
    M.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 7, J(3), spot);
    EXPECT_EQ(M.NumeroDiGG(), 1);
    // Two days fit in the five free ones, so the number asked for is kept: the run only lowers it.
    M.ImpostaModello(TFunzione::supnsf_SpostaPosto, 2, J(3), spot);
    EXPECT_EQ(M.NumeroDiGG(), 2);
}

TEST_F(SelectedSpotStay, ARunOfFourDaysStopsTheSteppersAtFour) {
    M.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(3), Spot({{7, 9}}));
    ASSERT_EQ(M.MaxNumeroDiGG(), 4);
    EXPECT_EQ(M.DaysText(), u"1 giorno\n3 gg disponibili"_s);
    // A step that would pass the end is refused whole, not cut to what fits: 1 + 10 is over 4, so
    // the selection stays at one day.
    EXPECT_FALSE(M.CanStepDays(10));
    EXPECT_FALSE(M.StepDays(10));
    EXPECT_EQ(M.NumeroDiGG(), 1);
    EXPECT_TRUE(M.StepDays(1));
    EXPECT_TRUE(M.StepDays(1));
    EXPECT_EQ(M.DaysText(), u"3 giorni\n1 g disponibile"_s);
    EXPECT_TRUE(M.StepDays(1));
    EXPECT_FALSE(M.StepDays(1));
    EXPECT_EQ(M.NumeroDiGG(), 4);
    EXPECT_EQ(M.DaysText(), u"4 giorni"_s);
    EXPECT_EQ(M.EndDate(), J(6));
    // Four days fill the run: the start can go back (1 and 2 July are free) but not on.
    EXPECT_FALSE(M.CanMoveStart(1));
    EXPECT_TRUE(M.MoveStart(-1));
    EXPECT_EQ(M.SelectedStartDate(), J(2));
    // The same holds downwards: 4 - 10 would fall below one day, so nothing changes, while a step
    // of -1 gives 3.
    EXPECT_FALSE(M.StepDays(-10));
    EXPECT_TRUE(M.StepDays(-1));
    EXPECT_EQ(M.NumeroDiGG(), 3);
    // A step of 2 raises an error even though it is small; the steps accepted or refused with a
    // plain result in this test are 1 and 10, either way.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)M.StepDays(2); }), u"Error Message"_s);
}

TEST_F(SelectedSpotStay, ATapIntoAnotherFreeRunAdoptsItsBoundsAndLowersTheDays) {
    M.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(1), Spot({{5, 6}, {10, 20}}));
    ASSERT_TRUE(M.SetNumeroDiGG(4));
    // A busy day and the empty date 0 are both refused, and the selection stays on 1 July.
    EXPECT_FALSE(M.TapDay(J(5)));  // busy
    EXPECT_FALSE(M.TapDay(0));
    EXPECT_EQ(M.SelectedStartDate(), J(1));
    ASSERT_TRUE(M.TapDay(J(8)));  // the run 7 to 9
    EXPECT_EQ(M.SelectedStartDate(), J(8));
    EXPECT_EQ(M.MinDateStart(), J(7));
    EXPECT_EQ(M.MaxDateEnd(), J(9));
    EXPECT_EQ(M.MaxNumeroDiGG(), 3);
    // The run 7 to 9 has three days, but from the 8th only two are left, so the four chosen days
    // drop to 2. For the same reason another day cannot be added below, although the maximum is 3.
    EXPECT_EQ(M.NumeroDiGG(), 2);
    EXPECT_EQ(M.EndDate(), J(9));
    EXPECT_TRUE(M.CanMoveStart(-1));
    EXPECT_FALSE(M.CanStepDays(1));
}

// With every observed day held there is no first day: the selection is 0 with 0 days, which blocks
// saving and turns the date text into a prompt.
TEST_F(SelectedSpotStay, ASpotWithoutFreeDaysCannotBeSaved) {
    M.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(3), Spot({{1, 20}}));
    EXPECT_EQ(M.SelectedStartDate(), 0);
    EXPECT_EQ(M.NumeroDiGG(), 0);
    EXPECT_FALSE(M.CanSave());
    EXPECT_EQ(M.StartDateText(nullptr), u"Selezionare data iniziale!"_s);
    EXPECT_EQ(M.DaysText(), QString());
    EXPECT_FALSE(M.CanStepDays(1));
}

// BeginClose answers true to the first call only, so a second request to close finds it already
// done. Loading a spot, even the same one, allows one more close.
TEST_F(SelectedSpotStay, ClosingHappensOncePerLoadedSpot) {
    const auto spot = Spot({});
    M.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(3), spot);
    EXPECT_TRUE(M.CanSave());
    EXPECT_TRUE(M.BeginClose());
    EXPECT_FALSE(M.BeginClose());
    M.ImpostaModello(TFunzione::supnsf_SelezionaIlPostoDaAggiungere, 0, J(3), spot);
    EXPECT_TRUE(M.BeginClose());
}

// A price list row of 0 leaves that part of the title out.
TEST_F(SelectedSpotStay, TitleNamesTheFunctionTheNumberAndThePriceListRow) {
    M.ImpostaModello(TFunzione::supnsf_SpostaPosto, 0, J(3), Spot({}));
    EXPECT_TRUE(M.Title(3).startsWith(u"Sposta in "_s));
    EXPECT_TRUE(M.Title(3).endsWith(u" Num. 12 , fila listino: 3"_s));
    EXPECT_TRUE(M.Title(0).endsWith(u" Num. 12"_s));
}

// The panel's title names the spot by its own kind (an umbrella here), not by its sector's name.
TEST_F(SelectedSpotStay, TitleGivesTheSpotsKind) {
    // Kind and number are both 12 here: the kind gives the word "Ombrellone", the number gives
    // "Num. 12".
    M.ImpostaModello(TFunzione::supnsf_SpostaPosto, 0, J(3), Spot({}, 12));
    EXPECT_EQ(M.Title(0), u"Sposta in Ombrellone Num. 12"_s);
    EXPECT_EQ(M.Title(3), u"Sposta in Ombrellone Num. 12 , fila listino: 3"_s);
}

// The limits are inclusive: 300 ms is still a tap and 301 is not, and a shift of 3 and 4, a
// distance of 5, passes while 6 along either axis does not.
TEST(SelectedSpotCalendarTap, ALongPressOrADragIsNoTap) {
    struct TCase {
        double Dx, Dy;
        int64_t Ms;
        bool Tap;
    } cases[] = {{0, 0, 300, true}, {0, 0, 301, false}, {3, 4, 100, true}, {6, 0, 100, false}, {0, -6, 10, false}};
    for (const TCase& c : cases) {
        TSelectedSpot_CalendarTap tap;
        tap.Press(50, 80, 1000);
        EXPECT_EQ(tap.Release(50 + c.Dx, 80 + c.Dy, 1000 + c.Ms), c.Tap) << c.Dx << " " << c.Dy << " " << c.Ms;
        // A release uses up its press, so a second one at the very same point is refused.
        EXPECT_FALSE(tap.Release(50, 80, 1000 + c.Ms));  // no press left
    }
}

}  // namespace

}  // namespace SelectedSpot_Stay_Test_detail
