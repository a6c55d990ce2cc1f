#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "../Data/BookingDbTestSupport.h"
#include "../Modelli/BeachStateReadingTestSupport.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Data/BookingStoreObservers_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "../Modelli/StagioniTestSupport.h"
#include "BeachViewTestSupport.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachView_Lettura_Test_detail {

using booking_db_test::Booking;
using DateTimeCore::EncodeDate;

namespace {

TDateTime J(int a_day) { return EncodeDate(2024, 7, a_day); }

std::unique_ptr<TPrenotazione> Con(std::unique_ptr<TPrenotazione> a_b, const QString& a_id) {
    a_b->Id = a_id;
    return a_b;
}

// A reading of 1-31 July drawn for 3 July, as the reading thread leaves it: B1 on {A1} 1-5 July,
// B2 on {A2} 3 July, B3 on {A3} 10-12 July.
std::shared_ptr<TBeachView_ReadResult_Lettura> Lettura(TDateTime a_disegno = J(3)) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Con(Booking(u"C1"_s, J(1), J(5), u"{A1}"_s, u"Bianchi"_s), u"{B1}"_s));
    list->Add(Con(Booking(u"C2"_s, J(3), J(3), u"{A2}"_s), u"{B2}"_s));
    list->Add(Con(Booking(u"C3"_s, J(10), J(12), u"{A3}"_s), u"{B3}"_s));
    TPeriodoDiOsservazione_PiuGiorni letto(J(1), true, J(31), true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
    r->SetTopologia(beach_reading_test::Beach(4));
    TPeriodoDiOsservazione_SingoloGiorno disegno(a_disegno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    r->GeneraStatoOccupazione(&disegno, 4);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
    return std::make_shared<TBeachView_ReadResult_Lettura>(r, 4);
}

TStatoOccupazioneCella_Enum Stato(const TBeachView_ReadResult& a_r, const QString& a_cella) {
    return beach_view_test::StatoCella(a_r, a_cella);
}

constexpr auto kLibera = TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
constexpr auto kOccupata = TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero;

class BeachViewReadingResult : public beach_view_test::TBeachViewHooksTest {
protected:
    void TearDown() override {
        beach_view_test::TBeachViewHooksTest::TearDown();
        TClock::SetFixedNow(0);
    }
};

}  // namespace

TEST_F(BeachViewReadingResult, TheRendererAndTheSelectionReadTheReadingsOccupancy) {
    auto r = Lettura();
    ASSERT_TRUE(r->FLetturaOK);
    ASSERT_NE(r->Bookings(), nullptr);
    EXPECT_EQ(r->Bookings()->Count(), 3);
    EXPECT_EQ(Stato(*r, u"{A1}"_s), kOccupata);
    EXPECT_EQ(Stato(*r, u"{A2}"_s), kOccupata);
    EXPECT_EQ(Stato(*r, u"{A3}"_s), kLibera);  // booked only from 10 July
    // One drawn day: the booking holding the spot, for its callout and marks.
    TDisegnaSpiaggia_SpotBookingInfo info;
    ASSERT_TRUE(r->StatoCelle()->Find_bySpotId(u"{A1}"_s, info));
    EXPECT_EQ(info.GuestName, u"Bianchi"_s);
    EXPECT_EQ(info.BookingEndDate, J(5));
    // The busy-days bar and the selection's day-by-day states.
    ASSERT_NE(r->GiorniLiberi(), nullptr);
    int32_t liberi = -1, occupati = -1;
    r->GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(u"{A4}"_s, liberi, occupati);
    EXPECT_EQ(occupati, 0);
    EXPECT_EQ(r->StatoPerSelezione(), r->Lettura());
    TDateTime da = 0, a = 0;
    ASSERT_TRUE(r->GetPeriodoLetturaDb(da, a));
    EXPECT_EQ(DateTimeCore::DateOf(da), J(1));
    EXPECT_EQ(DateTimeCore::DateOf(a), J(31));
    ASSERT_NE(r->PeriodoDisegno(), nullptr);
    EXPECT_EQ(DateTimeCore::DateOf(r->PeriodoDisegno()->Risolvi().DataOraDa), J(3));
}

TEST_F(BeachViewReadingResult, AFailedReadingDrawsNothingAndKeepsItsMessage) {
    auto r = std::make_shared<TBeachView_ReadResult_Lettura>(TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(u"disk gone"_s));
    EXPECT_FALSE(r->FLetturaOK);
    EXPECT_EQ(r->MessaggioDiErrore(), u"disk gone"_s);
    EXPECT_EQ(r->StatoCelle(), nullptr);
    EXPECT_EQ(r->GiorniLiberi(), nullptr);
    TDateTime da = 0, a = 0;
    EXPECT_FALSE(r->GetPeriodoLetturaDb(da, a));
    EXPECT_EQ(db_test::MessageOf([] { TBeachView_ReadResult_Lettura x(nullptr); }), u"Argument is null: Lettura."_s);
    // A reading that says it succeeded but has no bookings list (the query was refused).
    TBeachView_ReadResult_Lettura senzaLista(
        std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(senzaLista.FLetturaOK);
    EXPECT_EQ(senzaLista.StatoCelle(), nullptr);
}

// The booking repository controller's notes reach the result on show; the occupancy follows at
// once, so the map never counts (or points at) a booking that has gone.
TEST_F(BeachViewReadingResult, SavesAndDeletesReportedByTheRepositoryControllerChangeTheStateOnShow) {
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    auto r = Lettura();
    ss->DataFromRep_Set(r, false);
    ASSERT_TRUE(ss->DataFromRep_ExistsAndValid());

    // B2 moved from {A2} to {A4}.
    auto moved = Con(Booking(u"C2"_s, J(3), J(3), u"{A4}"_s), u"{B2}"_s);
    TBookingStoreObservers::Application()->Changed(*moved);
    EXPECT_EQ(Stato(*r, u"{A2}"_s), kLibera);
    EXPECT_EQ(Stato(*r, u"{A4}"_s), kOccupata);
    EXPECT_EQ(r->Bookings()->Count(), 3);

    TBookingStoreObservers::Application()->Deleted(u"{B1}"_s);
    EXPECT_EQ(r->Bookings()->Find(u"{B1}"_s), nullptr);
    EXPECT_EQ(Stato(*r, u"{A1}"_s), kLibera);
    TDisegnaSpiaggia_SpotBookingInfo info;
    EXPECT_FALSE(r->StatoCelle()->Find_bySpotId(u"{A1}"_s, info));
    EXPECT_TRUE(r->StatoCelle()->Find_bySpotId(u"{A4}"_s, info));

    // A booking new to the result is added and counted.
    TBookingStoreObservers::Application()->Changed(*Con(Booking(u"C9"_s, J(2), J(4), u"{A3}"_s), u"{B9}"_s));
    EXPECT_EQ(Stato(*r, u"{A3}"_s), kOccupata);
    // The shared state's own re-count of the drawn period gives the same picture.
    EXPECT_TRUE(ss->SostituisciPO_o_Aggiorna(u"t"_s, nullptr, u"{B9}"_s, true));
    EXPECT_EQ(Stato(*r, u"{A3}"_s), kLibera);
}

// A store reported by the repository controller changes the booking's own spots in place (the
// occupancy is not counted again for the whole beach) and ends as a reading of the new list does.
TEST_F(BeachViewReadingResult, AStoreReportedByTheControllerUpdatesOnlyTheBookingsSpotsAndMatchesAFreshCount) {
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    auto r = Lettura();
    ss->DataFromRep_Set(r, false);
    const TStatoOccupazioneCelle_Abstract* prima = r->Lettura()->StatoOccupazioneCelle();
    ASSERT_TRUE(prima);

    // B1 shortened to 1-2 July and moved to {A2}; B3 from 10-12 July to 3 July.
    TBookingStoreObservers::Application()->Changed(*Con(Booking(u"C1"_s, J(1), J(2), u"{A2}"_s), u"{B1}"_s));
    TBookingStoreObservers::Application()->Changed(*Con(Booking(u"C3"_s, J(3), J(3), u"{A3}"_s), u"{B3}"_s));
    EXPECT_EQ(r->Lettura()->StatoOccupazioneCelle(), prima);

    // The same bookings read afresh.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Con(Booking(u"C1"_s, J(1), J(2), u"{A2}"_s), u"{B1}"_s));
    list->Add(Con(Booking(u"C2"_s, J(3), J(3), u"{A2}"_s), u"{B2}"_s));
    list->Add(Con(Booking(u"C3"_s, J(3), J(3), u"{A3}"_s), u"{B3}"_s));
    TPeriodoDiOsservazione_PiuGiorni letto(J(1), true, J(31), true);
    auto fresca = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
    fresca->SetTopologia(beach_reading_test::Beach(4));
    TPeriodoDiOsservazione_SingoloGiorno disegno(J(3), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    fresca->GeneraStatoOccupazione(&disegno, 4);
    fresca->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
    TBeachView_ReadResult_Lettura attesa(fresca, 4);
    for (const QString& cella : {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s}) {
        SCOPED_TRACE(cella.toStdString());
        EXPECT_EQ(Stato(*r, cella), Stato(attesa, cella));
        TDisegnaSpiaggia_SpotBookingInfo a, b;
        EXPECT_EQ(r->StatoCelle()->Find_bySpotId(cella, a), attesa.StatoCelle()->Find_bySpotId(cella, b));
    }
    EXPECT_EQ(Stato(*r, u"{A1}"_s), kLibera);
    EXPECT_EQ(Stato(*r, u"{A3}"_s), kOccupata);
}

TEST_F(BeachViewReadingResult, ASpotsStateGetsTheBookingCopiesOfTheStateOnShow) {
    TBeachView_SharedState::Instance()->DataFromRep_Set(Lettura(), false);
    ASSERT_EQ(GetBookingCacheInRAM().Count(), 0);
    TPeriodoDiOsservazione_PiuGiorni periodo(J(1), true, J(7), true);
    auto r = Lettura();
    auto stato = TStatoPO_UnaCella_PiuGiorni::CreaStato(&periodo, u"{A1}"_s, r->Bookings(), nullptr, QString(), QString());
    ASSERT_NE(stato, nullptr);
    auto copie = stato->GetTuttoIlGiorno();
    ASSERT_EQ(copie->Count(), 1);
    EXPECT_EQ(copie->List().front()->Id, u"{B1}"_s);
}

TEST_F(BeachViewReadingResult, TheEmbeddedRepositoryCachesWhatItReadsInTheBookingsCacheInMemory) {
    booking_db_test::TBookingDbFixture db;
    auto ctrl = AppServices().CreateBookingRepositoryController();
    auto builder = ctrl->CreateSaveBookingParamsBuilder();
    builder->SetBookingTakeOwnership(Booking(u"C1"_s, J(1), J(2)));
    auto saved = ctrl->SaveBooking(builder->Build());
    ASSERT_TRUE(saved->GetSuccess());
    const QString id = saved->GetSavedBookingRef()->Id;
    GetBookingCacheInRAM().Clear();
    TBooking_RepositoryEmbedded rep;
    ASSERT_TRUE(rep.Read_StoreInCache({id}));
    auto copia = GetBookingCacheInRAM().GetCopy_by_IdString(id);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->Codice, u"C1"_s);
}

TEST(BeachViewReadWindow, TheFilterReadsFromTheMondayToTheEndOfSeptemberOrTheWindowOf120Days) {
    struct TCaso {
        TDateTime giorno, inizio, fine;
    };
    for (const TCaso& c : {TCaso{EncodeDate(2024, 8, 10), EncodeDate(2024, 8, 5), EncodeDate(2024, 9, 30)},
                           TCaso{EncodeDate(2024, 9, 15), EncodeDate(2024, 9, 9), EncodeDate(2025, 1, 12)}}) {
        auto p = TBeachView_Lettura::Periodo(c.giorno, c.giorno, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        auto filtro = TBeachView_Lettura::FiltroLettura_PerPeriodo(p.get());
        ASSERT_NE(filtro, nullptr);
        ASSERT_NE(filtro->GetPeriodo(), nullptr);
        const TPeriodoDiOsservazione_Risolvi_Result r = filtro->GetPeriodo()->Risolvi();
        EXPECT_EQ(DateTimeCore::DateOf(r.DataOraDa), c.inizio);
        EXPECT_EQ(DateTimeCore::DateOf(r.DataOraA), c.fine);
    }
    EXPECT_EQ(db_test::MessageOf([] { (void)TBeachView_Lettura::FiltroLettura_PerPeriodo(nullptr); }),
              u"Argument is null: Observed period."_s);
    // A span of whole days, or one day with its part.
    EXPECT_NE(dynamic_cast<TPeriodoDiOsservazione_PiuGiorni*>(
                  TBeachView_Lettura::Periodo(J(1), J(3), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno).get()),
              nullptr);
    auto mattina = TBeachView_Lettura::Periodo(J(1), J(1), TSingoloGiorno_Porzione_Enum::SoloMattina);
    EXPECT_EQ(mattina->Risolvi().Porzione, TSingoloGiorno_Porzione_Enum::SoloMattina);
}

TEST(BeachViewReadWindow, TheSeasonsRangeWidensAPeriodOnlyWhereItReachesBeyond) {
    const auto piu = [](TDateTime a_da, TDateTime a_a) {
        return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_da, true, a_a, true);
    };
    const auto stagioni = piu(EncodeDate(2024, 5, 1), EncodeDate(2024, 8, 31));
    struct TCaso {
        TDateTime da, a;  // the other period (0: none)
        TDateTime attesoDa, attesoA;
        bool atteso;
    };
    for (const TCaso& c : {
             TCaso{0, 0, EncodeDate(2024, 5, 1), EncodeDate(2024, 8, 31), true},
             TCaso{EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 10), EncodeDate(2024, 5, 1), EncodeDate(2024, 8, 31), true},
             TCaso{EncodeDate(2024, 4, 1), EncodeDate(2024, 9, 30), EncodeDate(2024, 4, 1), EncodeDate(2024, 9, 30), false},
             TCaso{EncodeDate(2024, 7, 1), EncodeDate(2024, 10, 10), EncodeDate(2024, 5, 1), EncodeDate(2024, 10, 10), true},
         }) {
        const auto altro = c.da > 0 ? piu(c.da, c.a) : nullptr;
        TDateTime da = -1, a = -1;
        EXPECT_EQ(TSeasonDatesRangeOrWider::GetWiderDatesRange(stagioni.get(), altro.get(), da, a), c.atteso);
        EXPECT_EQ(da, c.attesoDa);
        EXPECT_EQ(a, c.attesoA);
    }
    TDateTime da = -1, a = -1;
    const auto altro = piu(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 10));
    EXPECT_FALSE(TSeasonDatesRangeOrWider::GetWiderDatesRange(nullptr, altro.get(), da, a));
    EXPECT_EQ(da, 0);
    EXPECT_EQ(a, 0);
}

TEST(BeachViewReadWindow, AWholeSeasonSelectionReadsEverySeason) {
    std::shared_ptr<const TStagioni> progetto = stagioni_test::Progetto();
    TStagioniApplicazione::SetAccessor([progetto] { return progetto; });
    const auto giorni = [](bool a_tuttaLaStagione) {
        auto p = TBeachView_Lettura::Periodo(EncodeDate(2024, 8, 10), EncodeDate(2024, 8, 10),
                                             TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        const auto r = TBeachView_Lettura::FiltroLettura_PerPeriodo(p.get(), a_tuttaLaStagione)->GetPeriodo()->Risolvi();
        return std::pair{DateTimeCore::DateOf(r.DataOraDa), DateTimeCore::DateOf(r.DataOraA)};
    };
    // The seasons with both days run 1 May - 31 August: only the start moves.
    EXPECT_EQ(giorni(true), std::pair(EncodeDate(2024, 5, 1), EncodeDate(2024, 9, 30)));
    EXPECT_EQ(giorni(false), std::pair(EncodeDate(2024, 8, 5), EncodeDate(2024, 9, 30)));
    TStagioniApplicazione::SetAccessor(nullptr);
    EXPECT_EQ(giorni(true), std::pair(EncodeDate(2024, 8, 5), EncodeDate(2024, 9, 30)));
}

namespace {

// The LAN server's answer to an incremental reading: the events of the bookings given, the last
// booking-event id a_lastId.
std::shared_ptr<IParseBookingEventsResult> Modificate(std::vector<std::unique_ptr<TPrenotazione>> a_bookings,
                                                     int64_t a_lastId) {
    return beach_view_test::RispostaEventi(a_bookings, a_lastId);
}

}  // namespace

// The bookings another device changed replace their copies, new ones join, and the markers move
// on so that the next request asks only for what came after.
TEST_F(BeachViewReadingResult, AnIncrementalReadingMergesTheChangedBookingsAndMovesTheMarkersOn) {
    // The server sends bookings already over as removed: the day is one of the reading's.
    TClock::SetFixedNow(J(1) + 0.4);
    auto r = Lettura();
    r->Lettura()->LastModifiedBookingEventsId = 40;
    r->Lettura()->ModTimeMax = 900;
    std::vector<std::unique_ptr<TPrenotazione>> changed;
    changed.push_back(Con(Booking(u"C2"_s, J(3), J(3), u"{A4}"_s), u"{B2}"_s));  // moved from {A2}
    changed.push_back(Con(Booking(u"C9"_s, J(2), J(6), u"{A3}"_s), u"{B9}"_s));  // new
    auto parsed = Modificate(std::move(changed), 57);
    ASSERT_TRUE(parsed->GetSuccess());

    // The drawn day moves to 4 July with it: B1 still holds {A1}, B2 has left {A2}.
    TPeriodoDiOsservazione_SingoloGiorno giorno4(J(4), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    EXPECT_EQ(r->ApplicaModificate(*parsed, &giorno4), 2);
    EXPECT_EQ(r->Bookings()->Count(), 4);
    EXPECT_EQ(r->Lettura()->LastModifiedBookingEventsId, 57);
    EXPECT_EQ(r->Lettura()->ModTimeMax, 900);  // the merged copies carry no newer stamp
    EXPECT_EQ(DateTimeCore::DateOf(r->PeriodoDisegno()->Risolvi().DataOraDa), J(4));
    EXPECT_EQ(Stato(*r, u"{A1}"_s), kOccupata);
    EXPECT_EQ(Stato(*r, u"{A2}"_s), kLibera);
    EXPECT_EQ(Stato(*r, u"{A3}"_s), kOccupata);
    EXPECT_EQ(Stato(*r, u"{A4}"_s), kLibera);  // B2 is on {A4} only on 3 July
    // The bookings left the parsed result.
    EXPECT_EQ(parsed->GetBookingList(true), nullptr);

    // Again on the day now drawn: counted in place, the same picture as a whole recount.
    std::vector<std::unique_ptr<TPrenotazione>> again4;
    again4.push_back(Con(Booking(u"C1"_s, J(1), J(5), u"{A2}"_s), u"{B1}"_s));  // B1 from {A1} to {A2}
    auto moved = Modificate(std::move(again4), 58);
    EXPECT_EQ(r->ApplicaModificate(*moved, &giorno4), 1);
    EXPECT_EQ(r->Bookings()->Count(), 4);
    EXPECT_EQ(Stato(*r, u"{A1}"_s), kLibera);
    EXPECT_EQ(Stato(*r, u"{A2}"_s), kOccupata);
    int32_t liberi = -1, occupati = -1;
    r->GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(u"{A2}"_s, liberi, occupati);
    const int32_t occupatiInPosto = occupati;
    r->GeneraStatoOccupazione(&giorno4);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella();
    EXPECT_EQ(Stato(*r, u"{A1}"_s), kLibera);
    EXPECT_EQ(Stato(*r, u"{A2}"_s), kOccupata);
    r->GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(u"{A2}"_s, liberi, occupati);
    EXPECT_EQ(occupati, occupatiInPosto);
    EXPECT_EQ(r->Lettura()->LastModifiedBookingEventsId, 58);

    // An answer without changed bookings leaves everything, the markers included.
    auto none = Modificate({}, 99);
    EXPECT_EQ(r->ApplicaModificate(*none, nullptr), 0);
    EXPECT_EQ(r->Lettura()->LastModifiedBookingEventsId, 58);

    // A failed reading on show takes nothing.
    TBeachView_ReadResult_Lettura fallita(TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(u"x"_s));
    std::vector<std::unique_ptr<TPrenotazione>> one;
    one.push_back(Con(Booking(u"C9"_s, J(2), J(6), u"{A3}"_s), u"{B9}"_s));
    auto again = Modificate(std::move(one), 60);
    EXPECT_EQ(fallita.ApplicaModificate(*again, nullptr), 0);
    EXPECT_EQ(fallita.Lettura()->LastModifiedBookingEventsId, 0);
}

}  // namespace BeachView_Lettura_Test_detail
