/*
 * Checks how a booking turns its first day, last day and two half-day flags into held halves, busy
 * days, temporal state and the decision to let a guest in. Table rows feed the parameterised
 * suites, while the plain fixture tests cover setting the stay, following changed spots, no-shows
 * and closed states. Output flags are usually seeded with the opposite of the expected value, so a
 * call that never writes them fails. The entry tests fix TClock before each query, because the
 * query takes no time argument. Bookings are built first, then given spots, no-shows or a forced
 * state, and only then queried.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Prenotazione_Date_Test_detail {
using namespace prenotazione_test;

using E = TPOTipo_Enum;
using T = TPrenotazioneStatoTemporale_Enum;
using P = TSingoloGiorno_Porzione_Enum;

// ---- the one half-day rule

struct TMezze {
    // Becomes the suffix of the generated test name, so it must be unique within its table and
    // hold only characters that gtest accepts in names.
    const char* Nome;
    TDateTime Primo;
    // Matters only when Giorno is the first day; on later days the morning is held whatever this
    // says.
    bool Mattina;
    TDateTime Ultimo;
    // The counterpart for the last day: it decides the afternoon of Ultimo and nothing before it.
    bool Pomeriggio;
    // The day being asked about. Each row keeps it within Primo and Ultimo; days outside the stay
    // are covered through the booking itself in kGiorni.
    TDateTime Giorno;
    bool AttesaMattina;
    bool AttesoPomeriggio;
};

// On a one-day stay both flags apply to the same day, so true and false leave just the morning.
// For 10 to 12 July with both flags false, the 10th keeps its afternoon, the 11th both halves and
// the 12th its morning.
const TMezze kMezze[] = {
    // one-day stays
    {"OneDayWhole", D(7, 10), true, D(7, 10), true, D(7, 10), true, true},
    {"OneDayMorning", D(7, 10), true, D(7, 10), false, D(7, 10), true, false},
    {"OneDayAfternoon", D(7, 10), false, D(7, 10), true, D(7, 10), false, true},
    {"OneDayNeither", D(7, 10), false, D(7, 10), false, D(7, 10), false, false},
    // a stay that starts in the afternoon and ends in the morning
    {"AfternoonArrivalFirstDay", D(7, 10), false, D(7, 12), false, D(7, 10), false, true},
    {"AfternoonArrivalMiddleDay", D(7, 10), false, D(7, 12), false, D(7, 11), true, true},
    {"MorningDepartureLastDay", D(7, 10), false, D(7, 12), false, D(7, 12), true, false},
    // the same stay with whole days
    {"WholeFirstDay", D(7, 10), true, D(7, 12), true, D(7, 10), true, true},
    {"WholeLastDay", D(7, 10), true, D(7, 12), true, D(7, 12), true, true},
    // two consecutive days: nothing strictly between them
    {"TwoDaysFirst", D(7, 10), false, D(7, 11), false, D(7, 10), false, true},
    {"TwoDaysSecond", D(7, 10), false, D(7, 11), false, D(7, 11), true, false},
    // a time of day never changes the day
    {"TimeOfDayIgnored", DT(7, 10, 13, 0), false, DT(7, 12, 23, 59), false, DT(7, 12, 9, 0), true, false},
};

// The rule is a static function of TPrenotazione, so this suite needs no booking and no booking
// fixture.
class Prenotazione_MezzeGiornate : public testing::TestWithParam<TMezze> {};

TEST_P(Prenotazione_MezzeGiornate, FirstDayMorningAndLastDayAfternoonFollowTheirFlagsOtherHalvesAreHeld) {
    const TMezze& c = GetParam();
    // Starting from the opposite of the expected result proves that both outputs are written,
    // including when the answer is false.
    bool m = !c.AttesaMattina, p = !c.AttesoPomeriggio;
    TPrenotazione::MezzeGiornate(c.Primo, c.Mattina, c.Ultimo, c.Pomeriggio, c.Giorno, m, p);
    EXPECT_EQ(m, c.AttesaMattina);
    EXPECT_EQ(p, c.AttesoPomeriggio);
}

// gtest would otherwise number the cases; the lambda names them after the row, so a failure points
// straight at it.
INSTANTIATE_TEST_SUITE_P(Tabella, Prenotazione_MezzeGiornate, testing::ValuesIn(kMezze),
                         [](const testing::TestParamInfo<TMezze>& a_info) { return std::string(a_info.param.Nome); });

// The booking answers day by day with the same rule, and no day outside its stay.
struct TGiornoDellaPrenotazione {
    const char* Nome;
    bool Mattina;     // arrival in the morning
    bool Pomeriggio;  // departure in the afternoon
    int Giorno;       // of July
    // The expected return value, kept apart from the two halves because a day can be held in only
    // one of them.
    bool Occupato;
    bool AttesaMattina;
    bool AttesoPomeriggio;
};

// The 9th and the 13th lie just outside the stay of 10 to 12 July, so both halves must be cleared
// there. The rows with both flags true show the end days held whole.
const TGiornoDellaPrenotazione kGiorni[] = {
    {"BeforeTheStay", false, false, 9, false, false, false},  {"ArrivalAfternoon", false, false, 10, true, false, true},
    {"Between", false, false, 11, true, true, true},          {"DepartureMorning", false, false, 12, true, true, false},
    {"AfterTheStay", false, false, 13, false, false, false},  {"ArrivalMorning", true, true, 10, true, true, true},
    {"DepartureAfternoon", true, true, 12, true, true, true},
};

// PrenotazioneTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base and make the class ambiguous.
class Prenotazione_GiorniDellaPermanenza : public PrenotazioneTest,
                                           public testing::WithParamInterface<TGiornoDellaPrenotazione> {};

TEST_P(Prenotazione_GiorniDellaPermanenza, StayFromTenthToTwelfthHoldsItsHalves) {
    const TGiornoDellaPrenotazione& c = GetParam();
    TPrenotazione b;
    b.ImpostaPermanenza(D(7, 10), c.Mattina, D(7, 12), c.Pomeriggio);
    // The spot covers the same days as the booking, so asking about the spot and asking about the
    // booking must agree on whether the day is held.
    b.PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 10), D(7, 12)));
    // Both start true so that the rows expecting false, such as the 9th, show that the call clears
    // them.
    bool m = true, p = true;
    EXPECT_EQ(b.DeterminaStatoSingoloGiorno(D(7, c.Giorno), true, m, p), c.Occupato);
    EXPECT_EQ(m, c.AttesaMattina);
    EXPECT_EQ(p, c.AttesoPomeriggio);
    // Seeded again because the previous call has overwritten both; without this a stale value
    // could pass for an answer.
    m = p = true;
    EXPECT_EQ(b.DeterminaPorzioneDiGiornoOccupato(D(7, c.Giorno), m, p), c.Occupato);
    EXPECT_EQ(m, c.AttesaMattina);
    EXPECT_EQ(p, c.AttesoPomeriggio);
    m = p = true;
    EXPECT_EQ(b.DeterminaStatoSingoloGiorno(true, u"{A1}"_s, D(7, c.Giorno), true, m, p), c.Occupato);
    // For a day outside the stay only the return value of the spot query is checked, so its halves
    // should not be relied on there.
    if (c.Occupato) {
        EXPECT_EQ(m, c.AttesaMattina);
        EXPECT_EQ(p, c.AttesoPomeriggio);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabella, Prenotazione_GiorniDellaPermanenza, testing::ValuesIn(kGiorni),
                         [](const testing::TestParamInfo<TGiornoDellaPrenotazione>& a_info) {
                             return std::string(a_info.param.Nome);
                         });

// ---- setting the stay

class Prenotazione_Permanenza : public PrenotazioneTest {};

// The one-day form writes the chosen half into the times themselves: 13:00 up to the last
// millisecond of the day for the afternoon.
TEST_F(Prenotazione_Permanenza, AfternoonOnlyDayRunsFromOnePmToTheEndOfTheDay) {
    TPrenotazione b;
    b.ImpostaPermanenza(D(7, 10), P::SoloPomeriggio);
    // This is what tells a one-day stay from a span: the portion overload leaves it false, the
    // overload with two days sets it true.
    EXPECT_FALSE(b.UsaDataDaA());
    EXPECT_EQ(b.DataOraDa(), DT(7, 10, 13, 0));
    EXPECT_EQ(b.DataOraA(), DateTimeCore::EncodeDateTime(2024, 7, 10, 23, 59, 59, 999));
    EXPECT_FALSE(b.DataOraDa_IncludeMattina());
    EXPECT_TRUE(b.DataOraA_IncludePomeriggio());
    EXPECT_TRUE(b.ArrivoPrevistoAlPomeriggio());
    EXPECT_TRUE(b.PartenzaPrevistaAlPomeriggio());
    // Seeded the wrong way round, morning true and afternoon false, so both must be corrected by
    // the call.
    bool m = true, p = false;
    EXPECT_TRUE(b.DeterminaPorzioneDiGiornoOccupato(D(7, 10), m, p));
    EXPECT_FALSE(m);
    EXPECT_TRUE(p);
}

TEST_F(Prenotazione_Permanenza, MorningOnlyDayLeavesTheAfternoonAndTheNextDayFree) {
    TPrenotazione b;
    b.ImpostaPermanenza(D(7, 10), P::SoloMattina);
    EXPECT_EQ(b.DataOraDa(), D(7, 10));
    // One millisecond before the 13:00 at which the afternoon half starts, so the two halves meet
    // without sharing an instant.
    EXPECT_EQ(b.DataOraA(), DateTimeCore::EncodeDateTime(2024, 7, 10, 12, 59, 59, 999));
    bool m = false, p = true;
    EXPECT_TRUE(b.DeterminaPorzioneDiGiornoOccupato(D(7, 10), m, p));
    EXPECT_TRUE(m);
    EXPECT_FALSE(p);
    // Only the return value is checked: the end at 12:59:59.999 must not spill over into the 11th.
    EXPECT_FALSE(b.DeterminaPorzioneDiGiornoOccupato(D(7, 11), m, p));
    EXPECT_TRUE(b.PartenzaPrevistaAlMattino());
}

TEST_F(Prenotazione_Permanenza, SpanWithAfternoonArrivalStartsAtOnePmAndEndsAtMidnightOfTheLastDay) {
    TPrenotazione b;
    b.ImpostaPermanenza(D(7, 10), false, D(7, 12), false);
    EXPECT_TRUE(b.UsaDataDaA());
    EXPECT_EQ(b.DataOraDa(), DT(7, 10, 13, 0));
    // For a span the end is stored as midnight of the last day, and whether the afternoon is
    // included is left to the flag. Comparing a time directly with DataOraA would therefore cut
    // the last day off.
    EXPECT_EQ(b.DataOraA(), D(7, 12));
    // The 18:00 on both dates must be dropped: a morning arrival gives midnight of the 10th, and
    // an included afternoon still leaves the end at midnight of the 12th.
    b.ImpostaPermanenza(DT(7, 10, 18, 0), true, DT(7, 12, 18, 0), true);
    EXPECT_EQ(b.DataOraDa(), D(7, 10));
    EXPECT_EQ(b.DataOraA(), D(7, 12));
}

TEST_F(Prenotazione_Permanenza, AMissingDayOrAnotherPortionRaisesAndChangesNothing) {
    TPrenotazione b;
    // A valid stay with distinctive values comes first, so that the checks after the failed calls
    // can detect a partial change.
    b.ImpostaPermanenza(D(7, 10), false, D(7, 12), true);
    // These portions do not describe a half or a whole of one given day, so the one-day overload
    // refuses them even with a valid date.
    for (const P portion : {P::Oggi, P::Settimanale, P::Stagionale}) {
        EXPECT_THROW(b.ImpostaPermanenza(D(7, 11), portion), Exception);
    }
    // Zero stands for a missing date. It is refused in the one-day form and at either end of a
    // span.
    EXPECT_THROW(b.ImpostaPermanenza(0, P::TuttoIlGiorno), Exception);
    EXPECT_THROW(b.ImpostaPermanenza(0, true, D(7, 12), true), Exception);
    EXPECT_THROW(b.ImpostaPermanenza(D(7, 10), true, 0, true), Exception);
    // None of the six failed calls may have touched the span set at the top, so its form, both
    // dates and the arrival flag are read back.
    EXPECT_TRUE(b.UsaDataDaA());
    EXPECT_EQ(b.DataOraDa(), DT(7, 10, 13, 0));
    EXPECT_EQ(b.DataOraA(), D(7, 12));
    EXPECT_FALSE(b.DataOraDa_IncludeMattina());
}

TEST_F(Prenotazione_Permanenza, StayFollowsASpotExtendedByTwoDaysOnce) {
    auto b = Prenotazione(D(7, 1), D(7, 5));
    // Writing to the spot does not update the booking by itself; the call below brings the
    // booking's dates into line.
    b->PosizioniSullaSpiaggia()->List().front()->DataA = D(7, 7);
    b->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(4);
    // When only the end moves, it is stored as the last millisecond of the new day. When both ends
    // move, as in the next test, it is midnight of the last day.
    EXPECT_EQ(b->DataOraA(), DateTimeCore::EncodeDateTime(2024, 7, 7, 23, 59, 59, 999));
    EXPECT_TRUE(b->DataOraA_IncludePomeriggio());
    EXPECT_EQ(b->DataOraDa(), D(7, 1));
    // Both end days count, so 1 to 7 July is seven days.
    EXPECT_EQ(b->TotGG, 7);
    ASSERT_EQ(b->EventiAccaduti_Count(), 1);
    const TPrenotazione_Storia_Item* e = b->EventiAccaduti_ToArray().first();
    EXPECT_EQ(e->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDate);
    // The number passed to the call is kept on the history entry, which lets related changes be
    // grouped.
    EXPECT_EQ(e->EventsGroupNumber, 4);
    EXPECT_EQ(e->Descrizione, u"DA: 01/07/2024-05/07/2024 5gg A: 01/07/2024-07/07/2024 7gg"_s);
    // The booking already matches its spot, so a second call must add no history entry, even with
    // a different group number.
    b->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(5);
    EXPECT_EQ(b->EventiAccaduti_Count(), 1);
}

TEST_F(Prenotazione_Permanenza, StayFollowsTheSpotsAtBothEndsOrAtTheStart) {
    auto b = Prenotazione(D(7, 3), D(7, 5));
    b->PosizioniSullaSpiaggia()->List().front()->ImpostaDataDa_DataA(D(7, 2), D(7, 9));
    // A negative group number still records the change, but the entry carries group 0.
    b->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(-1);
    EXPECT_EQ(b->DataOraDa(), D(7, 2));
    EXPECT_EQ(b->DataOraA(), D(7, 9));
    EXPECT_EQ(b->TotGG, 8);
    EXPECT_EQ(b->EventiAccaduti_ToArray().last()->EventsGroupNumber, 0);

    // Only the start moves this time. The end stays on the 9th, so the total becomes 4 to 9 July,
    // six days.
    b->PosizioniSullaSpiaggia()->List().front()->DataDa = D(7, 4);
    b->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(2);
    EXPECT_EQ(b->DataOraDa(), D(7, 4));
    EXPECT_TRUE(b->DataOraDa_IncludeMattina());
    EXPECT_EQ(b->TotGG, 6);
    EXPECT_EQ(b->EventiAccaduti_Count(), 2);
}

TEST_F(Prenotazione_Permanenza, StayDoesNotFollowWhenNoSpotIsLeft) {
    auto b = Prenotazione(D(7, 3), D(7, 5));
    // The deleted spot stays in the list but no longer counts, so there are no dates to follow and
    // the stay and its history remain as they were.
    b->PosizioniSullaSpiaggia()->List().front()->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente,
                                                           1);
    b->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(1);
    EXPECT_EQ(b->DataOraDa(), D(7, 3));
    EXPECT_EQ(b->EventiAccaduti_Count(), 0);
}

TEST_F(Prenotazione_Permanenza, DateChangeTextUsesTheSingularForOneDay) {
    // The arguments are the old first and last day, then the new ones. Equal days collapse to one
    // date with "1g"; otherwise both dates are printed with "gg".
    EXPECT_EQ(TPrenotazione::FmtDate_PerStoria(D(7, 1), D(7, 1), D(7, 1), D(7, 3)),
              u"DA: 01/07/2024 1g A: 01/07/2024-03/07/2024 3gg"_s);
}

TEST_F(Prenotazione_Permanenza, CountsOfDaysAreCalendarDays) {
    // A stay from the evening of one day to the morning of the next is two days, not one.
    auto b = std::make_unique<TPrenotazione>();
    // Only fifteen hours, yet it touches 1 and 2 July and so counts as two days.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", DT(7, 1, 18, 0), DT(7, 2, 9, 0)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A2}", DT(7, 2, 10, 0), DT(7, 3, 9, 0)));
    // The sum counts each spot separately, 2 + 2 = 4, while the booking counts 2 July once and
    // gets 3.
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->SommaGG(true, false), 4);
    EXPECT_EQ(b->DeterminaNumeroDiGiorniPrenotati(), 3);
    b->ImpostaStato_Force(E::POTipo_Occupazione_Terminata);
    b->ArrivatoDataOra = DT(7, 1, 18, 0);
    b->ConclusoDataOra = DT(7, 4, 9, 0);
    // Once the stay has ended, the count runs from the actual arrival to the actual conclusion: 1
    // to 4 July is four days, although the spots cover three.
    EXPECT_EQ(b->DeterminaNumeroDiGiorniPrenotati_InFunzioneDiStato(), 4);
}

TEST_F(Prenotazione_Permanenza, DatesInForceForClosedStatesAreTheActualOnes) {
    TPrenotazione b;
    b.ImpostaPermanenza(D(7, 1), true, D(7, 10), true);
    EXPECT_EQ(b.GetDataIniziale_InFunzioneDiStato(), D(7, 1));
    b.ImpostaStato_Force(E::POTipo_Prenotazione_Annullata);
    // With no conclusion time recorded yet, a cancelled booking falls back to its planned last
    // day.
    EXPECT_EQ(b.GetDataFinale_InFunzioneDiStato(), D(7, 10));
    b.ConclusoDataOra = DT(7, 5, 10, 0);
    EXPECT_EQ(b.GetDataFinale_InFunzioneDiStato(), DT(7, 5, 10, 0));
    b.ArrivatoDataOra = DT(7, 2, 9, 0);
    EXPECT_EQ(b.GetDataIniziale_InFunzioneDiStato(), DT(7, 2, 9, 0));
    // Back in an open state the planned dates apply again, even though the actual arrival and
    // conclusion are still stored.
    b.ImpostaStato_Force(E::POTipo_Prenotazione);
    EXPECT_EQ(b.GetDataIniziale_InFunzioneDiStato(), D(7, 1));
    EXPECT_EQ(b.GetDataFinale_InFunzioneDiStato(), D(7, 10));
}

TEST_F(Prenotazione_Permanenza, FirstAndLastDayDoNotSupportNoShows) {
    auto b = Prenotazione(D(7, 1), D(7, 5));
    EXPECT_TRUE(b->IsFirstDay(D(7, 1), false));
    EXPECT_TRUE(b->IsLastDay(DT(7, 5, 18, 0), false));
    EXPECT_FALSE(b->IsLastDay(D(7, 4), false));
    // Passing true asks for no-shows to be considered, which these two calls reject by raising
    // rather than ignoring the request.
    EXPECT_THROW((void)b->IsFirstDay(D(7, 1), true), Exception);
    EXPECT_THROW((void)b->IsLastDay(D(7, 5), true), Exception);
    // A booking without an end is treated as ending on its first day.
    TPrenotazione noEnd;
    noEnd.ModificaDataIniziale(D(7, 3));
    EXPECT_TRUE(noEnd.IsLastDay(D(7, 3), false));
}

// ---- no-show days on all spots and on one spot

struct TNoShow {
    const char* Nome;
    std::vector<const char16_t*> Celle;  // spots with a no-show on 3 July
    // Whether the query takes no-shows into account; when false, an absent spot still holds its
    // day.
    bool ConNoShow;
    bool Occupato;
};

// The first two rows have the same absences and differ only in the flag, which alone turns the day
// from free to held. One absence out of two spots never frees the booking's day.
const TNoShow kNoShow[] = {
    {"AllSpotsAbsentCountingNoShows", {u"{A1}", u"{A2}"}, true, false},
    {"AllSpotsAbsentIgnoringNoShows", {u"{A1}", u"{A2}"}, false, true},
    {"OneSpotAbsent", {u"{A1}"}, true, true},
    {"NoNoShow", {}, true, true},
};

class Prenotazione_NoShowDelGiorno : public PrenotazioneTest, public testing::WithParamInterface<TNoShow> {};

TEST_P(Prenotazione_NoShowDelGiorno, BookingHoldsTheDayUnlessEverySpotIsAbsent) {
    const TNoShow& c = GetParam();
    auto b = Prenotazione(D(7, 1), D(7, 5), {u"{A1}", u"{A2}"});
    // The list has to exist before the loop, which adds to it through NowShowList().
    b->NoShowList_CreaSeNecessario();
    for (const char16_t* cella : c.Celle) {
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->CellaId = S(cella);
        ns->DataDa = ns->DataA = D(7, 3);
        b->NowShowList()->Add(std::move(ns));
    }
    bool m = false, p = false;
    EXPECT_EQ(b->DeterminaStatoSingoloGiorno(D(7, 3), c.ConNoShow, m, p), c.Occupato);
    // The halves come back true in every row, even the one where the day is not held, so a caller
    // must look at the return value first.
    EXPECT_TRUE(m);
    EXPECT_TRUE(p);
    // Spot by spot: an absent spot does not hold the day, the other does.
    for (const char16_t* cella : {u"{A1}", u"{A2}"}) {
        const bool absent = std::find(c.Celle.begin(), c.Celle.end(), cella) != c.Celle.end();
        EXPECT_EQ(b->DeterminaStatoSingoloGiorno(true, S(cella), D(7, 3), c.ConNoShow, m, p), !(absent && c.ConNoShow));
        // The list must agree with the yes-or-no answer above: empty for an absent spot when
        // no-shows count, otherwise exactly one entry.
        EXPECT_EQ(b->DeterminaCelleOccupateInData(S(cella), D(7, 3), c.ConNoShow).size(),
                  absent && c.ConNoShow ? 0 : 1);
    }
    QStringList busy;
    b->BusySpot_AddToSL(D(7, 3), busy);
    // This call has no no-show switch and leaves absent spots out in any case: with both absent
    // the list is empty, even in the row that ignores no-shows.
    EXPECT_EQ(busy.size(), 2 - qsizetype(c.Celle.size()));
}

INSTANTIATE_TEST_SUITE_P(Tabella, Prenotazione_NoShowDelGiorno, testing::ValuesIn(kNoShow),
                         [](const testing::TestParamInfo<TNoShow>& a_info) { return std::string(a_info.param.Nome); });

class Prenotazione_GiorniOccupati : public PrenotazioneTest {
protected:
    // Adds one no-show for each spot of the booking, from day a_da to day a_a of July. It adds to
    // the existing entries, so repeated calls build up coverage.
    static void NoShowOvunque(TPrenotazione& a_b, int a_da, int a_a) {
        a_b.NoShowList_CreaSeNecessario();
        for (const auto& p : a_b.PosizioniSullaSpiaggia()->List()) {
            auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
            ns->CellaId = p->CellaId;
            ns->DataDa = D(7, a_da);
            ns->DataA = D(7, a_a);
            a_b.NowShowList()->Add(std::move(ns));
        }
    }
};

TEST_F(Prenotazione_GiorniOccupati, FirstBusyDaySkipsDaysWhenEverySpotIsAbsent) {
    auto b = Prenotazione(D(7, 1), D(7, 5), {u"{A1}", u"{A2}"});
    EXPECT_EQ(b->GetFirstBusyDay(), D(7, 1));
    EXPECT_EQ(b->GetLastBusyDay(), D(7, 5));
    NoShowOvunque(*b, 1, 2);
    EXPECT_EQ(b->GetFirstBusyDay(), D(7, 3));
    EXPECT_EQ(b->GetLastBusyDay(), D(7, 5));
    // Together with the earlier 1 to 2 July this leaves no day on which a spot is present.
    NoShowOvunque(*b, 3, 5);
    // Zero is the answer when no busy day exists, so callers must test for it before using the
    // result as a date.
    EXPECT_EQ(b->GetFirstBusyDay(), 0);
    EXPECT_EQ(b->GetLastBusyDay(), 0);
}

TEST_F(Prenotazione_GiorniOccupati, SpotsWithoutDatesTakeTheBookingsBounds) {
    // Built without spots so that only the three added below take part.
    auto b = Prenotazione(D(7, 1), D(7, 5), {});
    // A zero date on a spot means that the booking's own bound applies: this one runs 1 to 5 July,
    // {A2} runs 3 to 5 and {A3} runs 1 to 2.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", 0, 0));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A2}", D(7, 3), 0));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A3}", 0, D(7, 2)));
    auto ids = [&](int a_day) {
        QStringList out;
        for (const TPosizioneSullaSpiaggia* p : b->DeterminaCelleOccupateInData(QString(), D(7, a_day), false))
            out.append(p->CellaId);
        return out;
    };
    // {A2} has not started on the 1st, and by the 4th {A3} has ended; on the 6th the booking's end
    // stops the open-ended spots too.
    EXPECT_EQ(ids(1), (QStringList{u"{A1}"_s, u"{A3}"_s}));
    EXPECT_EQ(ids(4), (QStringList{u"{A1}"_s, u"{A2}"_s}));
    EXPECT_TRUE(ids(6).isEmpty());
}

TEST_F(Prenotazione_GiorniOccupati, ConcludedAndDeletedSpotsHoldNoDay) {
    auto b = Prenotazione(D(7, 1), D(7, 5), {u"{A1}", u"{A2}"});
    // Two different ways for a spot to stop holding days, a concluded state and a deletion, leave
    // the booking with nothing occupied although its dates still cover the 3rd.
    b->PosizioniSullaSpiaggia()->List()[0]->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
    b->PosizioniSullaSpiaggia()->List()[1]->SetDelete(TBooking_Spot_DeleteReason::bsdr_Spostamento, 1);
    bool m = false, p = false;
    EXPECT_FALSE(b->DeterminaStatoSingoloGiorno(false, QString(), D(7, 3), false, m, p));
    EXPECT_TRUE(b->DeterminaCelleOccupateInData(QString(), D(7, 3), false).isEmpty());
    TPrenotazione empty;
    // A booking that never had a spot answers false as well, without raising.
    EXPECT_FALSE(empty.DeterminaStatoSingoloGiorno(false, QString(), D(7, 3), false, m, p));
}

// ---- temporal state

class Prenotazione_StatoTemporale : public PrenotazioneTest {};

TEST_F(Prenotazione_StatoTemporale, AfterTheLastDayEachStateHasItsOwnEnding) {
    auto b = Prenotazione(D(7, 1), D(7, 5));
    const struct {
        E Stato;
        T Atteso;
    } casi[] = {{E::POTipo_Prenotazione, T::pstScaduto_SenzaCheckIn},
                {E::POTipo_Prenotazione_InAttesa, T::pstScaduto_SenzaCheckIn},
                {E::POTipo_Occupazione, T::pstTerminato_SenzaCheckOut},
                {E::POTipo_Occupazione_Terminata, T::pstTerminato},
                {E::POTipo_Prenotazione_Annullata, T::pstAnnullato}};
    for (const auto& c : casi) {
        b->ImpostaStato_Force(c.Stato);
        // Set to true beforehand because no spot is named in the query, so the call must turn it
        // to false.
        bool exists = true;
        EXPECT_EQ(b->DeterminaStatoTemporale2(D(7, 8), QString(), exists), c.Atteso);
        EXPECT_FALSE(exists);
    }
    b->ImpostaStato_Force(E::POTipo_Prenotazione);
    bool exists = false;
    EXPECT_EQ(b->DeterminaStatoTemporale2(D(6, 30), QString(), exists), T::pstFuturo);
    // The time of day does not matter: 22:00 on the 3rd is still inside the stay.
    EXPECT_EQ(b->DeterminaStatoTemporale2(DT(7, 3, 22, 0), QString(), exists), T::pstInCorso_SenzaCheckIn);
}

TEST_F(Prenotazione_StatoTemporale, SpotStateWinsByPrecedenceAndUnknownSpotFallsBackToTheBooking) {
    auto b = Prenotazione(D(7, 1), D(7, 12), {});
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 1), D(7, 5)));
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A2}", D(7, 6), D(7, 12)));
    b->ImpostaStato_Force(E::POTipo_Occupazione);
    bool exists = false;
    EXPECT_EQ(b->DeterminaStatoTemporale2(D(7, 8), QString(), exists), T::pstInCorso);
    // {A1} ended on the 5th, so on the 8th its own state differs from that of the booking, which
    // runs to the 12th.
    EXPECT_EQ(b->DeterminaStatoTemporale2(D(7, 8), u"{A1}"_s, exists), T::pstTerminato_SenzaCheckOut);
    EXPECT_TRUE(exists);
    EXPECT_EQ(b->DeterminaStatoTemporale2(D(7, 8), u"{A2}"_s, exists), T::pstInCorso);
    // An id the booking does not hold gives the booking's state, and only the output flag tells
    // this apart from a real match.
    EXPECT_EQ(b->DeterminaStatoTemporale2(D(7, 8), u"{ZZ}"_s, exists), T::pstInCorso);
    EXPECT_FALSE(exists);
    // The same spot held twice: the stay in progress wins over the ended one.
    b->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 7), D(7, 9)));
    EXPECT_EQ(b->DeterminaStatoTemporale2(D(7, 8), u"{A1}"_s, exists), T::pstInCorso);
    EXPECT_EQ(b->DeterminaStatoTemporale(), T::pstInCorso);
}

TEST_F(Prenotazione_StatoTemporale, GivenBookingDatesClipTheSpot) {
    auto b = Prenotazione(D(7, 1), D(7, 12));
    bool exists = false;
    // The dates passed in replace the booking's own. The spot runs to 12 July but is cut at the
    // 8th, so on the 9th it has expired.
    EXPECT_EQ(b->DeterminaStatoTemporale_HaveDate(D(7, 9), D(7, 1), D(7, 8), u"{A1}"_s, exists),
              T::pstScaduto_SenzaCheckIn);
    EXPECT_TRUE(exists);
    EXPECT_EQ(b->DeterminaStatoTemporale_HaveDate(D(7, 9), D(7, 10), D(7, 12), QString(), exists), T::pstFuturo);
    // Here the day comes first, followed by the booking's bounds. The spot itself covers 4 July,
    // but the given start on the 5th puts it in the future.
    EXPECT_EQ(b->Get_PSS_TemporalState_HaveBookingDates(b->PosizioniSullaSpiaggia()->List().front().get(), D(7, 4),
                                                        D(7, 5), D(7, 6)),
              T::pstFuturo);
}

// ---- may the guest enter now (administrative morning until 13:58, afternoon from 14:00)

// One kind of booking seen on 10 July: whether the guest may enter at 13:58, 13:59 and 14:00.
struct TEntrataOra {
    const char* Nome;
    int DaGiorno;
    bool Mattina;
    int AGiorno;
    bool Pomeriggio;
    bool Alle1358, Alle1359, Alle1400;
};

// Between the two boundaries an end of a longer stay is judged leniently, while a single half is
// judged strictly. At 13:59 an afternoon arrival on a longer stay may enter, but an afternoon-only
// booking has to wait until 14:00.
const TEntrataOra kEntrateAlleDue[] = {
    // The minute 13:59 is no longer the morning: an afternoon arrival may enter.
    {"ArrivalInTheAfternoon", 10, false, 12, true, false, true, true},
    {"ArrivalInTheMorning", 10, true, 12, true, true, true, true},
    {"MiddleDay", 8, false, 12, false, true, true, true},
    // ... and not yet the afternoon: a morning departure may still enter.
    {"DepartureInTheMorning", 8, true, 10, false, true, true, false},
    {"DepartureInTheAfternoon", 8, true, 10, true, true, true, true},
    // A one-day booking of one half needs that half itself: 13:59 belongs to neither.
    {"OneDayMorningOnly", 10, true, 10, false, true, false, false},
    {"OneDayAfternoonOnly", 10, false, 10, true, false, false, true},
    {"OneDayWhole", 10, true, 10, true, true, true, true},
    {"OneDayNeither", 10, false, 10, false, false, false, false},
};

class Prenotazione_EntrataAlleDue : public PrenotazioneTest, public testing::WithParamInterface<TEntrataOra> {};

TEST_P(Prenotazione_EntrataAlleDue, TheGateFollowsTheAdministrativeDayAroundTwoOClock) {
    const TEntrataOra& c = GetParam();
    // Both open states must give the same answers: having checked in does not change the hours.
    for (const E stato : {E::POTipo_Prenotazione, E::POTipo_Occupazione}) {
        TPrenotazione b;
        b.Ripristina_Permanenza(true, D(7, c.DaGiorno), c.Mattina, D(7, c.AGiorno), c.Pomeriggio);
        b.ImpostaStato_Force(stato);
        TClock::SetFixedNow(DT(7, 10, 13, 58));
        EXPECT_EQ(b.DeterminaSePuoEntrareOra(), c.Alle1358) << "13:58 state " << int(stato);
        // A TDateTime counts days, so 59.0 / 86400 adds 59 seconds and tests 13:59:59, the last
        // second of that minute.
        TClock::SetFixedNow(DT(7, 10, 13, 59) + 59.0 / 86400);
        EXPECT_EQ(b.DeterminaSePuoEntrareOra(), c.Alle1359) << "13:59 state " << int(stato);
        TClock::SetFixedNow(DT(7, 10, 14, 0));
        EXPECT_EQ(b.DeterminaSePuoEntrareOra(), c.Alle1400) << "14:00 state " << int(stato);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabella, Prenotazione_EntrataAlleDue, testing::ValuesIn(kEntrateAlleDue),
                         [](const testing::TestParamInfo<TEntrataOra>& a_info) {
                             return std::string(a_info.param.Nome);
                         });

struct TEntrata {
    const char* Nome;
    E Stato;
    int DaGiorno;
    bool Mattina;
    int AGiorno;
    bool Pomeriggio;
    TDateTime Ora;
    bool Atteso;
};

// The last three rows hold the whole of 10 July, so their refusal can come only from the state;
// the refusals before them come from the day or the hour.
const TEntrata kEntrate[] = {
    {"AfternoonArrivalAtTen", E::POTipo_Prenotazione, 10, false, 12, true, DT(7, 10, 10, 0), false},
    {"AfternoonArrivalAtThree", E::POTipo_Prenotazione, 10, false, 12, true, DT(7, 10, 15, 0), true},
    {"MorningDepartureAtEight", E::POTipo_Occupazione, 8, true, 10, false, DT(7, 10, 8, 0), true},
    {"AfterTheLastDay", E::POTipo_Prenotazione, 5, true, 9, true, DT(7, 10, 10, 0), false},
    {"BeforeTheFirstDay", E::POTipo_Prenotazione, 11, true, 12, true, DT(7, 10, 10, 0), false},
    {"OneDayOnAnotherDay", E::POTipo_Prenotazione, 11, true, 11, true, DT(7, 10, 10, 0), false},
    {"CancelledNever", E::POTipo_Prenotazione_Annullata, 10, true, 10, true, DT(7, 10, 10, 0), false},
    {"EndedNever", E::POTipo_Occupazione_Terminata, 10, true, 10, true, DT(7, 10, 10, 0), false},
    {"OnHoldNever", E::POTipo_Prenotazione_InAttesa, 10, true, 10, true, DT(7, 10, 10, 0), false},
};

class Prenotazione_Entrata : public PrenotazioneTest, public testing::WithParamInterface<TEntrata> {};

TEST_P(Prenotazione_Entrata, GuestMayEnterOnlyWhileAnActiveBookingHoldsToday) {
    const TEntrata& c = GetParam();
    TPrenotazione b;
    b.Ripristina_Permanenza(true, D(7, c.DaGiorno), c.Mattina, D(7, c.AGiorno), c.Pomeriggio);
    b.ImpostaStato_Force(c.Stato);
    // The query reads the current time from TClock, so the clock must be fixed before it is
    // called.
    TClock::SetFixedNow(c.Ora);
    EXPECT_EQ(b.DeterminaSePuoEntrareOra(), c.Atteso);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Prenotazione_Entrata, testing::ValuesIn(kEntrate),
                         [](const testing::TestParamInfo<TEntrata>& a_info) { return std::string(a_info.param.Nome); });

}  // namespace
