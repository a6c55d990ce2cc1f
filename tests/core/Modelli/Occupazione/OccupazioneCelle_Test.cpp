/*
 * Checks how bookings turn into spot states, by building occupancies from a small hand-made list
 * and comparing them with counts worked out by hand. The one-day and the several-day occupancy are
 * built from the same list and must agree, and both are then changed in place by adding or taking
 * out a booking. The state of a single spot is asked separately and resolves its bookings through
 * a process-wide cache, which the fixture empties after each test. The last fixture test uses the
 * sum of single days as the reference for a whole span, and the final test exercises a cache of
 * its own.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QHash>
#include <QList>
#include <utility>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace OccupazioneCelle_Test_detail {
using namespace prenotazione_test;

using OccupazioneCelle_Test_E = TStatoOccupazioneCella_Enum;
using P = TSingoloGiorno_Porzione_Enum;

// Gives each listed spot a position that spans the whole stay; tests that need a move or a partial
// stay edit the position dates afterwards. The two adults set here are what the expected adult
// counts rely on: three booking-days on a spot make 6.
std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TDateTime a_da, bool a_mattina, TDateTime a_a,
                                       bool a_pomeriggio, QStringList a_celle,
                                       TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
    b->ImpostaStato_Force(a_stato);
    b->TotaleAdulti = 2;
    for (const QString& c : a_celle) {
        // The spot and dates passed here are placeholders, overwritten by the next three
        // assignments.
        auto p = Posto(u"", D(1, 1), D(1, 1));
        p->CellaId = c;
        p->DataDa = TDateTime(int64_t(a_da));
        p->DataA = TDateTime(int64_t(a_a));
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    }
    return b;
}

// Booking() creates the position first, then the stay is narrowed to the wanted part of the day.
// The position keeps plain dates, so the half day is known from the stay alone.
std::unique_ptr<TPrenotazione> OneDay(const QString& a_id, TDateTime a_day, P a_porzione, const QString& a_cella,
                                      TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
    auto b = Booking(a_id, a_day, true, a_day, true, {a_cella}, a_stato);
    b->ImpostaPermanenza(a_day, a_porzione);
    return b;
}

void NoShow(TPrenotazione* a_po, const QString& a_cella, TDateTime a_day) {
    // The no-show list is created on demand, so this call has to come before anything is added to
    // it.
    a_po->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = a_cella;
    ns->DataDa = a_day;
    ns->DataA = a_day;
    a_po->NowShowList()->Add(std::move(ns));
}

// A small beach in the first week of July:
//   {A1} "W"  booked, whole days 2-4;  "AF" booked 5 (afternoon only) to 6
//   {A2} "M"  occupied on the 3rd, morning only;  "P" booked on the 3rd, afternoon only
//   {A3},{A4} "T" booked whole days 2-4 on two spots, no-show on {A4} on the 3rd
//   {A5} "C" cancelled and "X" ended on the 3rd
class OccupazioneCelle : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FList.Add(Booking(u"W"_s, D(7, 2), true, D(7, 4), true, {u"{A1}"_s}));
        FList.Add(Booking(u"AF"_s, D(7, 5), false, D(7, 6), true, {u"{A1}"_s}));
        FList.Add(OneDay(u"M"_s, D(7, 3), P::SoloMattina, u"{A2}"_s, TPOTipo_Enum::POTipo_Occupazione));
        FList.Add(OneDay(u"P"_s, D(7, 3), P::SoloPomeriggio, u"{A2}"_s));
        auto t = Booking(u"T"_s, D(7, 2), true, D(7, 4), true, {u"{A3}"_s, u"{A4}"_s});
        // Has to be recorded before the move into the list, after which t is empty.
        NoShow(t.get(), u"{A4}"_s, D(7, 3));
        FList.Add(std::move(t));
        FList.Add(OneDay(u"C"_s, D(7, 3), P::TuttoIlGiorno, u"{A5}"_s, TPOTipo_Enum::POTipo_Prenotazione_Annullata));
        FList.Add(OneDay(u"X"_s, D(7, 3), P::TuttoIlGiorno, u"{A5}"_s, TPOTipo_Enum::POTipo_Occupazione_Terminata));
    }
    void TearDown() override {
        // The cache is shared by the whole process. Bookings left in it would reach later tests,
        // and the spot state test expects to find nothing cached when it starts.
        GetBookingCacheInRAM().Clear();
        PrenotazioneTest::TearDown();
    }
    // Owns the bookings. Occupancies built from it hand out plain pointers to them, so it must
    // outlive their use.
    TElencoDi_Prenotazione FList;
};

// One row: the day and part of it that are asked, the spot, and the expected answers.
struct TCasoGiorno {
    const char* nome;
    int giorno;
    P porzione;
    const char16_t* cella;
    OccupazioneCelle_Test_E stato;
    int arrivi;
    int partenze;
    int prenotate;  // NumeroDiPrenotazioniNelPeriodo
};

// Each row builds a one-day occupancy and asks the same question along several routes: the info
// record, the state alone, the several-day occupancy of that single day, and the spot's own state.
TEST_F(OccupazioneCelle, OneDayAnswersEverySpot) {
    // Take {A2} on the 3rd: M holds the morning and P the afternoon, so the state is the whole
    // day. Both arrive and leave that day, giving 2 and 2, yet the booked count is 1 because M is
    // an occupation. For AF on the 6th, asking for the morning alone still yields the whole day: a
    // build does not cut a booking's halves down to the period.
    const TCasoGiorno casi[] = {
        {"whole-day booking, first day", 2, P::TuttoIlGiorno, u"{A1}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 1, 0, 1},
        {"whole-day booking, middle day", 3, P::TuttoIlGiorno, u"{A1}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 0, 0, 1},
        {"whole-day booking, last day", 4, P::TuttoIlGiorno, u"{A1}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 0, 1, 1},
        {"arrival in the afternoon", 5, P::TuttoIlGiorno, u"{A1}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_SoloPomeriggio, 1, 0, 1},
        {"arrival in the afternoon, morning asked", 5, P::SoloMattina, u"{A1}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera, 0, 0, 0},
        {"day after the afternoon arrival", 6, P::SoloMattina, u"{A1}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 0, 1, 1},
        {"morning occupied next to afternoon booked", 3, P::TuttoIlGiorno, u"{A2}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 2, 2, 1},
        {"only the morning asked", 3, P::SoloMattina, u"{A2}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_SoloMattina, 1, 1, 0},
        {"only the afternoon asked", 3, P::SoloPomeriggio, u"{A2}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_SoloPomeriggio, 1, 1, 1},
        {"two-spot booking, spot without no-show", 3, P::TuttoIlGiorno, u"{A3}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 0, 0, 1},
        {"two-spot booking, no-show frees the spot", 3, P::TuttoIlGiorno, u"{A4}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera, 0, 0, 0},
        {"two-spot booking, day without no-show", 4, P::TuttoIlGiorno, u"{A4}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 0, 1, 1},
        {"cancelled and ended hold nothing", 3, P::TuttoIlGiorno, u"{A5}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera, 0, 0, 0},
        {"a spot nobody touched", 3, P::TuttoIlGiorno, u"{Z9}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const TPeriodoDiOsservazione_SingoloGiorno periodo(D(7, c.giorno), c.porzione);
        const TStatoOccupazioneCelle_GiornoOPorzione giorno(&periodo, &FList, 0, QString());
        const QString cella = S(c.cella);
        TInfoCella info;
        // True is expected for free spots as well, even for {Z9}, which no booking names. The
        // return value therefore does not tell whether a spot is taken.
        EXPECT_TRUE(giorno.GetInfoCella(cella, info));
        EXPECT_EQ(info.a_statoPO, c.stato);
        EXPECT_EQ(giorno.GetStatoPOCella(cella), c.stato);
        EXPECT_EQ(info.a_numArrivi, c.arrivi);
        EXPECT_EQ(info.a_numPartenze, c.partenze);
        EXPECT_EQ(info.ACountBooking, c.prenotate);

        // The several-day occupancy of that one day, and the spot's own state, agree on it.
        const TPeriodoDiOsservazione_PiuGiorni unGiorno(D(7, c.giorno), c.porzione != P::SoloPomeriggio, D(7, c.giorno),
                                                        c.porzione != P::SoloMattina);
        // unGiorno carries the same part of the day as two bounds: a morning starts in the morning
        // and does not reach the afternoon (true, false), an afternoon is (false, true), a whole
        // day (true, true).
        const TStatoOccupazioneCelle_PiuGiorni piu(&unGiorno, &FList, 0, QString());
        EXPECT_EQ(piu.GetStatoPOCella(cella), c.stato);
        const auto spot = giorno.OttieniInformazioniSuCella(cella, &FList, nullptr, QString());
        ASSERT_NE(spot, nullptr);
        // The expected halves are derived from the expected state: a whole-day state blocks both,
        // a half-day state blocks its own half.
        const bool mattinaOccupata = c.stato == OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_SoloMattina ||
                                     c.stato == OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero;
        const bool pomeriggioOccupato = c.stato == OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_SoloPomeriggio ||
                                        c.stato == OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero;
        // A state describes both halves just when the whole day was asked. For the morning of the
        // 5th {A1} is expected free although AF holds the afternoon, so deriving the afternoon
        // from that row would be wrong.
        if (c.porzione == P::TuttoIlGiorno) {
            EXPECT_EQ(spot->GetPuoiPrenotareMattina(), !mattinaOccupata);
            EXPECT_EQ(spot->GetPuoiPrenotarePomeriggio(), !pomeriggioOccupato);
            // One held half is enough to make the day occupied, as on {A1} on the 5th with its
            // afternoon arrival.
            EXPECT_EQ(spot->IsGiornoOccupato(D(7, c.giorno)), c.stato != OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera);
        }
    }
}

// Two ways of counting meet here. Booked and occupied counts grow by one per booking and day: {A1}
// has W for three days and AF for two, so 5. Arrivals and departures grow once per booking and
// spot, so the same {A1} has 2 and 2. On {A4} the no-show removes the 3rd from the days, leaving
// 2, but not the arrival on the 2nd or the departure on the 4th.
TEST_F(OccupazioneCelle, SeveralDaysCountArrivalsAndDeparturesOncePerBookingAndSpot) {
    const TPeriodoDiOsservazione_PiuGiorni settimana(D(7, 1), true, D(7, 7), true);
    const TStatoOccupazioneCelle_PiuGiorni piu(&settimana, &FList, 0, QString());
    struct {
        const char16_t* cella;
        OccupazioneCelle_Test_E stato;
        int arrivi, partenze, prenotate, occupate;
    } casi[] = {
        {u"{A1}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 2, 2, 5, 0},
        {u"{A2}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 2, 2, 1, 1},
        {u"{A3}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 1, 1, 3, 0},
        {u"{A4}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero, 1, 1, 2, 0},
        {u"{A5}", OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.cella).toStdString());
        // May be null for a spot that nothing holds, such as {A5}; the checks below then read the
        // counts as 0.
        const TCellaStatoPO_Item* item = piu.GetStatoCella(S(c.cella));
        EXPECT_EQ(piu.GetStatoPOCella(S(c.cella)), c.stato);
        // Started at -1, a value no row expects, so a result that was not written is noticed.
        int32_t a = -1, p = -1, moves = -1;
        piu.ContaArriviEPartenze(S(c.cella), a, p, moves);
        EXPECT_EQ(a, c.arrivi);
        EXPECT_EQ(p, c.partenze);
        // T holds {A3} and {A4} side by side for its whole stay, which is not a move from one spot
        // to the other.
        EXPECT_EQ(moves, 0);
        EXPECT_EQ(item ? item->NumeroDiPrenotazioniNelPeriodo : 0, c.prenotate);
        EXPECT_EQ(item ? item->NumeroDiOccupazioniNelPeriodo : 0, c.occupate);
        // Adults are added per booking-day too: {A1} gives 2 * 5 = 10, not the 4 people of its two
        // bookings.
        EXPECT_EQ(item ? item->NumeroDiAdulti : 0, 2 * (c.prenotate + c.occupate));
    }
    // Same list and period: nothing differs.
    const TStatoOccupazioneCelle_PiuGiorni again(&settimana, &FList, 0, QString());
    QString text;
    EXPECT_TRUE(piu.Compare(&again, text));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(OccupazioneCelle, EveryDayOfASpanDecidesWhetherAHalfCanBeBooked) {
    // "AF" arrives on the 5th in the afternoon: the morning of the 6th is still held.
    const TPeriodoDiOsservazione_PiuGiorni span(D(7, 5), true, D(7, 6), true);
    // The spot state can be created straight from a list, without building an occupancy first.
    const auto spot = TStatoPO_UnaCella_PiuGiorni::CreaStato(&span, u"{A1}"_s, &FList, nullptr, QString(), QString());
    ASSERT_NE(spot, nullptr);
    // One item per day of the span, the 5th and the 6th. The 5th is the single day with just its
    // afternoon held.
    EXPECT_EQ(spot->Items().size(), 2u);
    EXPECT_EQ(spot->SoloPomeriggioCount(), 1);
    // A half can be booked for the span just when it is free on each of its days. The morning of
    // the 5th is free but that of the 6th is not, so the answer is no; the afternoon is held on
    // both days.
    EXPECT_FALSE(spot->GetPuoiPrenotareMattina());
    EXPECT_FALSE(spot->GetPuoiPrenotarePomeriggio());
    EXPECT_FALSE(spot->GetPuoiPrenotareTuttoIlGiorno());

    // The no-show day of {A4} is free on that spot only, and its no-show may be ignored on request.
    const TPeriodoDiOsservazione_PiuGiorni tre(D(7, 2), true, D(7, 4), true);
    const auto a4 = TStatoPO_UnaCella_PiuGiorni::CreaStato(&tre, u"{A4}"_s, &FList, nullptr, QString(), QString());
    ASSERT_NE(a4, nullptr);
    EXPECT_FALSE(a4->IsGiornoOccupato(D(7, 3)));
    EXPECT_TRUE(a4->IsGiornoOccupato(D(7, 4)));
    // The run of held days starts on the 2nd and is broken by the no-show on the 3rd, hence 1,
    // although the 4th is held again.
    EXPECT_EQ(a4->GetNumeroDiGGOccupati_Consecutivi(D(7, 2), D(7, 4)), 1);
    const auto a4Ignora = TStatoPO_UnaCella_PiuGiorni::CreaStato(&tre, u"{A4}"_s, &FList, nullptr, u"T"_s, QString());
    // With the no-shows of T ignored, the 2nd, 3rd and 4th are all held. The expected answer is
    // then -1 and not 3, so callers can't treat the result as a plain number of days.
    EXPECT_EQ(a4Ignora->GetNumeroDiGGOccupati_Consecutivi(D(7, 2), D(7, 4)), -1);
    const TPeriodoDiOsservazione_SingoloGiorno terzo(D(7, 3), P::TuttoIlGiorno);
    const auto a4Giorno = TStatoPO_UnaCella_PiuGiorni::CreaStato(&terzo, u"{A4}"_s, &FList, nullptr, QString(), QString());
    EXPECT_TRUE(a4Giorno->GetPuoiPrenotareTuttoIlGiorno());
    // The counterpart on the other spot of the same booking: the no-show names {A4}, so {A3} stays
    // held on the 3rd.
    EXPECT_EQ(TStatoPO_UnaCella_PiuGiorni::CreaStato(&terzo, u"{A3}"_s, &FList, nullptr, QString(), QString())
                  ->GetPuoiPrenotareMattina(),
              false);
}

// An update recognises a booking by its id, not by its address. The old marks have to go from each
// spot the booking held before the new ones are set, otherwise W would hold {A1} and {A5}
// together.
TEST_F(OccupazioneCelle, AddingAKnownBookingAgainReplacesItsMarks) {
    const TPeriodoDiOsservazione_SingoloGiorno terzo(D(7, 3), P::TuttoIlGiorno);
    const TPeriodoDiOsservazione_PiuGiorni settimana(D(7, 1), true, D(7, 7), true);
    TStatoOccupazioneCelle_GiornoOPorzione giorno(&terzo, &FList, 0, QString());
    TStatoOccupazioneCelle_PiuGiorni piu(&settimana, &FList, 0, QString());

    // "W" moves from {A1} to {A5} (a new object, as a save gives back).
    const auto moved = Booking(u"W"_s, D(7, 2), true, D(7, 4), true, {u"{A5}"_s});
    giorno.AggiornaStatoPO_UnGiornoOPorzione(moved.get());
    piu.AggiornaStatoPO_UnGiornoOPorzione(moved.get());
    giorno.AggiornaStatoPO_UnGiornoOPorzione(moved.get());  // twice: still once
    piu.AggiornaStatoPO_UnGiornoOPorzione(moved.get());

    // A spot whose last booking has gone has no item left. The state query answers free for it,
    // while GetStatoCella returns null, so users of the item must check for that.
    EXPECT_EQ(giorno.GetStatoPOCella(u"{A1}"_s), OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera);
    EXPECT_EQ(giorno.GetStatoCella(u"{A1}"_s), nullptr);
    EXPECT_EQ(giorno.GetStatoPOCella(u"{A5}"_s), OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero);
    EXPECT_EQ(giorno.GetStatoCella(u"{A5}"_s)->NumeroDiPrenotazioniNelPeriodo, 1);
    // W arrives on the 2nd, outside the single day observed here; the several-day occupancy below
    // does count that arrival.
    EXPECT_EQ(giorno.GetStatoCella(u"{A5}"_s)->NumeroDiArrivi, 0);

    const TCellaStatoPO_Item* a1 = piu.GetStatoCella(u"{A1}"_s);
    ASSERT_NE(a1, nullptr);  // "AF" still holds it on the 5th and 6th
    // What remains is AF alone: two days, one arrival, one departure.
    EXPECT_EQ(a1->NumeroDiPrenotazioniNelPeriodo, 2);
    EXPECT_EQ(a1->NumeroDiArrivi, 1);
    EXPECT_EQ(a1->NumeroDiPartenze, 1);
    // The item's booking pointer must move on to a booking that still holds the spot, rather than
    // keep the one that left.
    EXPECT_EQ(a1->Booking->Id, u"AF"_s);
    const TCellaStatoPO_Item* a5 = piu.GetStatoCella(u"{A5}"_s);
    ASSERT_NE(a5, nullptr);
    EXPECT_EQ(a5->NumeroDiPrenotazioniNelPeriodo, 3);
    EXPECT_EQ(a5->NumeroDiArrivi, 1);
    EXPECT_EQ(a5->NumeroDiPartenze, 1);

    // The same change made in place in the list the occupancy was built from: the spot states
    // follow once the booking is added again.
    EXPECT_TRUE(giorno.OttieniInformazioniSuCella(u"{A1}"_s, &FList, nullptr, QString())->IsGiornoOccupato(D(7, 3)));
    // FList still holds W on {A1} up to here, so the spot state built with it shows {A1} held even
    // though the counts above already follow the moved copy.
    FList.Find(u"W"_s)->DeepCopyFrom(moved.get());
    // Changing the object in the list is not announced to the occupancy; adding the booking again
    // is the step that brings the spot states in line with it.
    giorno.AggiornaStatoPO_UnGiornoOPorzione(FList.Find(u"W"_s));
    EXPECT_TRUE(giorno.OttieniInformazioniSuCella(u"{A5}"_s, &FList, nullptr, QString())->IsGiornoOccupato(D(7, 3)));
    EXPECT_FALSE(giorno.OttieniInformazioniSuCella(u"{A1}"_s, &FList, nullptr, QString())->IsGiornoOccupato(D(7, 3)));
    // The list's W takes the place of the separate object counted before under the same id, so the
    // count stays 1.
    EXPECT_EQ(giorno.GetStatoCella(u"{A5}"_s)->NumeroDiPrenotazioniNelPeriodo, 1);

    // Cancelled and added again: its spots become free.
    const auto cancelled = Booking(u"W"_s, D(7, 2), true, D(7, 4), true, {u"{A5}"_s},
                                   TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    giorno.AggiornaStatoPO_UnGiornoOPorzione(cancelled.get());
    piu.AggiornaStatoPO_UnGiornoOPorzione(cancelled.get());
    EXPECT_EQ(giorno.GetStatoPOCella(u"{A5}"_s), OccupazioneCelle_Test_E::StatoOccupazioneCella_Libera);
    // W was the sole holder of {A5}, so the item itself goes, not just its counts.
    EXPECT_EQ(piu.GetStatoCella(u"{A5}"_s), nullptr);
}

// Taking out one booking makes its spot be counted again from those that remain. The recount has
// to file them under their present ids; if the old ids stayed in the index, the later removals of
// AF2 and P2 would find nothing and leave the spots held.
TEST_F(OccupazioneCelle, ASpotCountedAgainListsItsBookingsUnderTheIdsTheyHaveNow) {
    const TPeriodoDiOsservazione_PiuGiorni settimana(D(7, 1), true, D(7, 7), true);
    const TPeriodoDiOsservazione_SingoloGiorno terzo(D(7, 3), P::TuttoIlGiorno);
    TStatoOccupazioneCelle_PiuGiorni piu(&settimana, &FList, 0, QString());
    TStatoOccupazioneCelle_GiornoOPorzione giorno(&terzo, &FList, 0, QString());
    // "AF" and "P" are given other ids in their list after the count; "W" beside "AF" on {A1}
    // and "M" beside "P" on {A2} then go.
    FList.Find(u"AF"_s)->Id = u"AF2"_s;
    FList.Find(u"P"_s)->Id = u"P2"_s;
    piu.TogliPrenotazione(u"W"_s);
    giorno.TogliPrenotazione(u"M"_s);
    const TCellaStatoPO_Item* a1 = piu.GetStatoCella(u"{A1}"_s);
    ASSERT_NE(a1, nullptr);
    // AF2 still counts its two days, the 5th and 6th, and its arrival on the 5th.
    EXPECT_EQ(a1->NumeroDiPrenotazioniNelPeriodo, 2);
    EXPECT_EQ(a1->NumeroDiArrivi, 1);
    EXPECT_EQ(giorno.GetStatoPOCella(u"{A2}"_s), OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_SoloPomeriggio);
    // Taken out under the ids they have now, nothing of them is left on their spots.
    piu.TogliPrenotazione(u"AF2"_s);
    giorno.TogliPrenotazione(u"P2"_s);
    EXPECT_EQ(piu.GetStatoCella(u"{A1}"_s), nullptr);
    EXPECT_EQ(giorno.GetStatoCella(u"{A2}"_s), nullptr);
}

// Booking Q covers the whole 3rd while the period is just its morning. Built from the list, the
// spot shows the whole day held; added by an update, it shows the morning alone. The same booking
// can thus give different states depending on the route it came in by.
TEST_F(OccupazioneCelle, TheUpdateLimitsTheHalvesToThePeriodAndTheBuildDoesNot) {
    const TPeriodoDiOsservazione_SingoloGiorno mattina(D(7, 3), P::SoloMattina);
    TElencoDi_Prenotazione one;
    one.Add(Booking(u"Q"_s, D(7, 3), true, D(7, 3), true, {u"{A1}"_s}));
    const TStatoOccupazioneCelle_GiornoOPorzione built(&mattina, &one, 0, QString());
    EXPECT_EQ(built.GetStatoPOCella(u"{A1}"_s), OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_GiornoIntero);
    // A null list is accepted and gives an occupancy with no marks, which updates can then fill.
    TStatoOccupazioneCelle_GiornoOPorzione empty(&mattina, nullptr, 0, QString());
    empty.AggiornaStatoPO_UnGiornoOPorzione(one.Find(u"Q"_s));
    EXPECT_EQ(empty.GetStatoPOCella(u"{A1}"_s), OccupazioneCelle_Test_E::StatoOccupazioneCella_Occupata_SoloMattina);
    // The ignored booking is left out of the build.
    const TStatoOccupazioneCelle_GiornoOPorzione ignored(&mattina, &one, 0, u"Q"_s);
    EXPECT_EQ(ignored.GetStatoCella(u"{A1}"_s), nullptr);
}

// Resources of a booking are counted on each of its spots in full, not shared out: one lounger on
// a two-spot booking reads as 1 on {A1} and 1 on {A2}. The arrival is repeated in the same way.
TEST_F(OccupazioneCelle, ChairsAndLoungersOfResourcesAndPackagesOnEverySpot) {
    auto b = Booking(u"R"_s, D(7, 3), true, D(7, 3), true, {u"{A1}"_s, u"{A2}"_s});
    auto sedia = std::make_unique<TPrenotazione_Risorsa>();
    sedia->RisorsaId = TStatoOccupazioneCelle_GiornoOPorzione::kRisorsaSediaId;
    sedia->QtaTotale = 2;
    sedia->ImpostaDataDa_DataA(D(7, 4), D(7, 5));  // not on the 3rd
    b->Risorse()->Add_JSONReader(std::move(sedia));
    auto sdraio = std::make_unique<TPrenotazione_Risorsa>();
    sdraio->RisorsaId = TStatoOccupazioneCelle_GiornoOPorzione::kRisorsaSdraioId;
    sdraio->QtaTotale = 1;  // no dates: every day
    b->Risorse()->Add_JSONReader(std::move(sdraio));
    TElencoDi_Prenotazione list;
    list.Add(std::move(b));
    const TPeriodoDiOsservazione_SingoloGiorno terzo(D(7, 3), P::TuttoIlGiorno);
    const TStatoOccupazioneCelle_GiornoOPorzione giorno(&terzo, &list, 0, QString());
    for (const QString& c : {u"{A1}"_s, u"{A2}"_s}) {
        TInfoCella info;
        ASSERT_TRUE(giorno.GetInfoCella(c, info));
        // The two chairs are dated 4 to 5 and the day asked is the 3rd, so they must not count.
        EXPECT_EQ(info.a_sedieCount, 0);
        EXPECT_EQ(info.a_sdraioCount, 1);
        EXPECT_EQ(info.a_numArrivi, 1);
        EXPECT_EQ(info.l_numArrivi_SenzaIngresso, 1);
        EXPECT_FALSE(info.a_pagato);
    }
    QString sb;
    // The one-day occupancy does not offer this export and throws instead of leaving an empty
    // text.
    EXPECT_THROW(giorno.SerializeListToCSV(sb), Exception);
}

// Compare returns false on a difference and describes it in the text, with the value of the left
// item first: Occupata_Mattina 1 0.
TEST_F(OccupazioneCelle, ItemComparisonNamesEachDifferingField) {
    TCellaStatoPO_Item a, b;
    a.CellaId = b.CellaId = u"{A1}"_s;
    a.Occupata_Mattina = true;
    QString text;
    EXPECT_FALSE(a.Compare(&b, text));
    EXPECT_EQ(text, u"Occupata_Mattina 1 0\n"_s);
    TPrenotazione x, y;
    x.Id = y.Id = u"same"_s;
    b.Occupata_Mattina = true;
    // Two separate objects with one id count as equal, so items from a list and from a clone of it
    // can be compared. A null against a booking is a difference.
    a.Booking = &x;
    b.Booking = &y;
    // Cleared so that the text checked at the end can come just from the comparisons that follow.
    text.clear();
    EXPECT_TRUE(a.Compare(&b, text));
    b.Booking = nullptr;
    EXPECT_FALSE(a.Compare(&b, text));
    EXPECT_EQ(text, u"Booking\n  A: same\n  B: NULL\n"_s);
}

// A spot state finds its bookings in the shared cache at the time it is asked. The same a2
// therefore gives an empty list first and M once the clones have been cached, without being made
// again.
TEST_F(OccupazioneCelle, SpotStateFindsBookingsThroughTheCache) {
    const TPeriodoDiOsservazione_PiuGiorni settimana(D(7, 1), true, D(7, 7), true);
    const TStatoOccupazioneCelle_PiuGiorni piu(&settimana, &FList, 0, QString());
    const auto a2 = piu.OttieniInformazioniSuCella(u"{A2}"_s, &FList, nullptr, QString());
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->GetSoloMattina()->Count(), 0);  // nothing cached yet
    // The cache takes ownership, so it gets clones and FList keeps its own bookings.
    GetBookingCacheInRAM().AddBooking_TakeOwnership(FList.Find(u"M"_s)->DeepClone());
    GetBookingCacheInRAM().AddBooking_TakeOwnership(FList.Find(u"P"_s)->DeepClone());
    EXPECT_EQ(a2->GetSoloMattina()->Count(), 1);
    EXPECT_EQ(a2->GetSoloPomeriggio()->Count(), 1);
    EXPECT_EQ(a2->GetTuttoIlGiorno()->Count(), 0);
    QString who;
    EXPECT_EQ(a2->IsGiornoOccupato_DaChi(D(7, 3), who), 2);
    EXPECT_EQ(who, u"M"_s);
    int32_t liberi = 0, occupati = 0;
    a2->GetNumeroDiGGLiberi(liberi, occupati);
    // Of the seven days just the 3rd is held, by M and P together: 6 free, 1 occupied.
    EXPECT_EQ(liberi, 6);
    EXPECT_EQ(occupati, 1);
    EXPECT_EQ(a2->DeterminaIlPrimoGiornoLiberoAPartireDa(D(7, 3)), D(7, 4));
    // The free days right before the 3rd are the 1st and 2nd.
    EXPECT_EQ(a2->DeterminaNumeroDiGiorniLiberiConsecutiviPrecedenti(D(7, 3)), 2);
    // Mind the order of the dates, the later one first. The answer 2 is the free run that begins
    // on the 1st and stops at the 3rd; counted back from the 7th it would be 4.
    EXPECT_EQ(a2->GetNumeroDiGGLiberi_Consecutivi(D(7, 7), D(7, 1)), 2);
    auto clone = a2->DeepClone();
    // Removing the ids from the clone frees its day but must leave a2 as it was, so the two cannot
    // share their day items.
    clone->RimuoviPOId(u"M"_s);
    clone->RimuoviPOId(u"P"_s);
    EXPECT_TRUE(clone->GetPuoiPrenotareTuttoIlGiorno());
    EXPECT_FALSE(a2->GetPuoiPrenotareTuttoIlGiorno());

    // A no-show recorded after the reading: the cached booking frees the day.
    auto t = FList.Find(u"T"_s)->DeepClone();
    // This no-show exists in the cached copy alone; the T in FList has one for {A4} and none for
    // {A3}.
    NoShow(t.get(), u"{A3}"_s, D(7, 3));
    GetBookingCacheInRAM().AddBooking_TakeOwnership(std::move(t));
    const auto a3 = piu.OttieniInformazioniSuCella(u"{A3}"_s, &FList, nullptr, QString());
    // The occupancy was built before that no-show, so the different answers for one day, 1 with it
    // respected and 0 with it ignored, come from the cached booking.
    EXPECT_EQ(a3->IsGiornoOccupato_DaChi(D(7, 3), who), 1);
    EXPECT_EQ(a3->IsGiornoOccupato_DaChi_IgnoraNoShow(D(7, 3), who), 0);
    EXPECT_EQ(a3->IsGiornoOccupato_DaChi_UsaFiltroCellaId(D(7, 4), QString(), who), 1);
}

// A span counts each booking on each of its days as the days counted one by one do: long stays,
// half days at both ends, stays that cross the period's bounds, a move, a second spot for part of
// a stay, a no-show in the middle, a position with no dates of its own; and so again once a booking
// is taken out.
TEST_F(OccupazioneCelle, ASpanCountsEveryDayAsTheDaysCountedOneByOne) {
    TElencoDi_Prenotazione lista;
    // Reaches beyond the period on both sides. Of its stay from 25 June to 25 July just the part
    // from the 2nd to the 20th may count, 19 days.
    lista.Add(Booking(u"L"_s, D(6, 25), true, D(7, 25), true, {u"{B1}"_s}));
    auto h = Booking(u"H"_s, D(7, 4), false, D(7, 15), false, {u"{B2}"_s}, TPOTipo_Enum::POTipo_Occupazione);
    // Paid, flagged and with a minor, so that those counters are compared on values other than
    // zero.
    h->Pagato = true;
    h->OspiteFlag = 1;
    h->TotaleMinori = 1;
    lista.Add(std::move(h));
    auto m = Booking(u"MV"_s, D(7, 3), true, D(7, 18), true, {u"{B3}"_s, u"{B4}"_s});
    // Cutting the two positions turns them into a move: {B3} up to the 9th, {B4} from the 10th.
    m->PosizioniSullaSpiaggia()->List()[0]->DataA = D(7, 9);
    m->PosizioniSullaSpiaggia()->List()[1]->DataDa = D(7, 10);
    lista.Add(std::move(m));
    auto n = Booking(u"NS"_s, D(7, 5), true, D(7, 14), true, {u"{B5}"_s});
    NoShow(n.get(), u"{B5}"_s, D(7, 8));
    lista.Add(std::move(n));
    auto z = Booking(u"Z"_s, D(7, 6), true, D(7, 12), false, {u"{B6}"_s}, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    // Zero stands for no date, so the position has no bounds of its own within the stay.
    z->PosizioniSullaSpiaggia()->List()[0]->DataDa = 0;
    z->PosizioniSullaSpiaggia()->List()[0]->DataA = 0;
    lista.Add(std::move(z));
    // A second spot for part of the stay only.
    auto pp = Booking(u"PP"_s, D(7, 3), true, D(7, 18), true, {u"{B7}"_s, u"{B8}"_s});
    // {B7} is limited to 6 to 12 while {B8} keeps the full stay, so the two overlap for seven
    // days.
    pp->PosizioniSullaSpiaggia()->List()[0]->DataDa = D(7, 6);
    pp->PosizioniSullaSpiaggia()->List()[0]->DataA = D(7, 12);
    lista.Add(std::move(pp));
    // Shares {B1} with the long stay on the 11th, so one spot has two bookings on the same day.
    lista.Add(OneDay(u"U"_s, D(7, 11), P::SoloPomeriggio, u"{B1}"_s));
    const QStringList celle{u"{B1}"_s, u"{B2}"_s, u"{B3}"_s, u"{B4}"_s, u"{B5}"_s, u"{B6}"_s, u"{B7}"_s, u"{B8}"_s};
    const TDateTime da = D(7, 2), a = D(7, 20);

    // The counts that add up day by day, and the flags any day sets.
    using I = TCellaStatoPO_Item;
    // Pointers to members let one loop add up and compare these fields. A new field that adds up
    // per day has to be listed here, or the span is not checked for it.
    const std::pair<const char*, int32_t I::*> conti[] = {{"occupied", &I::NumeroDiOccupazioniNelPeriodo},
                                                          {"booked", &I::NumeroDiPrenotazioniNelPeriodo},
                                                          {"to confirm", &I::NumeroDiPrenotazioniDaConfermareNelPeriodo},
                                                          {"paid", &I::NumeroDiPO_Pagate},
                                                          {"unpaid", &I::NumeroDiPO_NonPagate},
                                                          {"adults", &I::NumeroDiAdulti},
                                                          {"minors", &I::NumeroDiMinori},
                                                          {"flagged", &I::NumeroSegnalati}};
    const std::pair<const char*, bool I::*> segni[] = {{"occupied mornings", &I::Occupata_Mattina},
                                                       {"occupied afternoons", &I::Occupata_Pomeriggio},
                                                       {"booked mornings", &I::Prenotata_Mattina},
                                                       {"booked afternoons", &I::Prenotata_Pomeriggio}};
    // Every day of the period observed alone, added up.
    const auto giornoPerGiorno = [&](const TElencoDi_Prenotazione& a_lista) {
        // A spot gets an entry just when some day has an item for it, so a missing key means that
        // the span must have no item either.
        QHash<QString, I> somma;
        // Both ends are included: 2 to 20 makes 19 single-day occupancies.
        for (TDateTime d = da; d <= a; d += 1) {
            const TPeriodoDiOsservazione_PiuGiorni giorno(d, true, d, true);
            const TStatoOccupazioneCelle_PiuGiorni occ(&giorno, &a_lista, int32_t(celle.size()), QString());
            for (const QString& c : celle)
                if (const I* i = occ.GetStatoCella(c)) {
                    // Creates the entry on first use; the counts of later days are added to it.
                    I& t = somma[c];
                    for (const auto& [nome, campo] : conti) t.*campo += i->*campo;
                    for (const auto& [nome, campo] : segni) t.*campo = t.*campo || i->*campo;
                }
        }
        return somma;
    };
    const auto confronta = [&](const TStatoOccupazioneCelle_PiuGiorni& a_occ, const QHash<QString, I>& a_attese) {
        for (const QString& c : celle) {
            SCOPED_TRACE(c.toStdString());
            const I* i = a_occ.GetStatoCella(c);
            // A failed ASSERT leaves this lambda, not the test, so the caller carries on with its
            // next step.
            ASSERT_EQ(i != nullptr, a_attese.contains(c));
            if (!i) continue;
            // The hash is const, so this lookup cannot insert an entry; the check above has made
            // sure that the key is there.
            const I& t = a_attese[c];
            for (const auto& [nome, campo] : conti) EXPECT_EQ(i->*campo, t.*campo) << nome;
            for (const auto& [nome, campo] : segni) EXPECT_EQ(i->*campo, t.*campo) << nome;
        }
    };
    const TPeriodoDiOsservazione_PiuGiorni periodo(da, true, a, true);
    // Counted once over the whole span and not const, because a booking is taken out of it further
    // down. lista has to stay alive for that recount.
    TStatoOccupazioneCelle_PiuGiorni occ(&periodo, &lista, int32_t(celle.size()), QString());
    {
        SCOPED_TRACE("built");
        const auto attese = giornoPerGiorno(lista);
        // The long stay counts every day of the period, and the no-show's day is left out.
        ASSERT_TRUE(attese.contains(u"{B1}"_s));
        // Worked out by hand, so that the reference itself is checked: 19 days of L plus the one
        // afternoon of U.
        EXPECT_EQ(attese[u"{B1}"_s].NumeroDiPrenotazioniNelPeriodo, 19 + 1);
        // The stay from the 5th to the 14th has ten days, less the no-show on the 8th.
        EXPECT_EQ(attese[u"{B5}"_s].NumeroDiPrenotazioniNelPeriodo, 9);
        confronta(occ, attese);
    }
    {
        SCOPED_TRACE("a booking taken out, its spot counted again");
        occ.TogliPrenotazione(u"U"_s);
        // lista still contains U, so the reference needs a list without it, made of clones because
        // a list owns its bookings. {B1} must drop from 20 to the 19 days of L.
        TElencoDi_Prenotazione senza;
        for (const auto& b : lista.List())
            if (b->Id != u"U"_s) senza.Add(b->DeepClone());
        confronta(occ, giornoPerGiorno(senza));
    }
}

// Uses a cache of its own, so the shared one stays untouched.
TEST(BookingCacheInRAM, ReplacesByIdAndHandsOutCopies) {
    TBookingCacheInRAM cache;
    auto a = std::make_unique<TPrenotazione>();
    a->Id = u"{1}"_s;
    a->Codice = u"old"_s;
    TPrenotazione* raw = a.get();
    cache.AddBooking_TakeOwnership(std::move(a));
    // This second unique_ptr claims an object that the cache already owns. The add has to
    // recognise the same address and let go of it without deleting, or the stored booking would be
    // destroyed.
    cache.AddBooking_TakeOwnership(std::unique_ptr<TPrenotazione>(raw));  // the same object: nothing changes
    EXPECT_EQ(cache.Count(), 1);
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{1}"_s;
    b->Codice = u"new"_s;
    cache.AddBooking_TakeOwnership(std::move(b));
    auto empty = std::make_unique<TPrenotazione>();
    // A booking without an id is refused with an exception and the count stays as it was, since
    // the id is the key.
    EXPECT_THROW(cache.AddBooking_TakeOwnership(std::move(empty)), Exception);
    EXPECT_EQ(cache.Count(), 1);
    auto copy = cache.GetCopy_by_IdString(u"{1}"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Codice, u"new"_s);
    copy->Codice = u"changed"_s;
    // Changing a copy that was handed out must not reach the stored booking.
    EXPECT_EQ(cache.GetCopy_by_IdString(u"{1}"_s)->Codice, u"new"_s);
    EXPECT_EQ(cache.GetCopy_by_IdString(u"{2}"_s), nullptr);
    auto c = std::make_unique<TPrenotazione>();
    c->Id = u"{3}"_s;
    cache.AddBooking_TakeOwnership(std::move(c));
    int32_t errors = -1;
    // Four ids are asked: two are found, and of the other two, the empty one and the unknown one,
    // just one counts as an error.
    const auto list = cache.Select_Copy({u"{1}"_s, QString(), u"{2}"_s, u"{3}"_s}, errors);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(errors, 1);
    cache.DeleteById(u"{1}"_s);
    // An empty id deletes nothing: of the two bookings just {1} is gone afterwards.
    cache.DeleteById(QString());
    EXPECT_EQ(cache.Count(), 1);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

}  // namespace
