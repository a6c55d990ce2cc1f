// A booking deleted from the reading on show the long way (taken out of the list, everything
// counted again) leaves its spots free in the recounted occupancy, the free days and the
// spot's day-by-day state; for a reading of one day and one of the season.
#include <gtest/gtest.h>

#include <memory>

#include "../Data/BookingDbTestSupport.h"
#include "../Modelli/BeachStateReadingTestSupport.h"
#include "BeachViewTestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Data/BookingStoreObservers_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachView_EliminaPO_Ricalcolo_Test_detail {

using DateTimeCore::EncodeDate;

TDateTime Luglio(int a_day) { return EncodeDate(2024, 7, a_day); }

// The id is set again on the finished booking, so the literal passed here, such as {B1}, is the
// key that Find, EliminaPO and the store's note can use later.
std::unique_ptr<TPrenotazione> Soggiorno(const QString& a_id, int a_da, int a_a, const QString& a_cella) {
    auto b = booking_db_test::Booking(a_id, Luglio(a_da), Luglio(a_a), a_cella);
    b->Id = a_id;
    return b;
}

// {B1} on {A1} 1-5 July, {B2} on {A2} 3 July, read for a_letto and drawn for a_disegno.
std::shared_ptr<TBeachView_ReadResult_Lettura> LetturaDi(const TPeriodoDiOsservazione& a_letto,
                                                         const TPeriodoDiOsservazione& a_disegno) {
    // The second stay starts and ends on 3 July, a booking of a single day. {A3} and {A4} start
    // with no booking at all.
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Soggiorno(u"{B1}"_s, 1, 5, u"{A1}"_s));
    list->Add(Soggiorno(u"{B2}"_s, 3, 3, u"{A2}"_s));
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &a_letto, std::move(list),
                                                                         nullptr);
    // The spots are set before either count is made. The 4 given here, to the occupancy count and
    // to the wrapper must stay the same number.
    r->SetTopologia(beach_reading_test::Beach(4));
    // Both counts run over a_disegno and not a_letto: with the season read and one day drawn, the
    // list holds {B1} for its five days while the counts look at 3 July alone.
    r->GeneraStatoOccupazione(&a_disegno, 4);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_disegno);
    return std::make_shared<TBeachView_ReadResult_Lettura>(r, 4);
}


constexpr auto kLibera = TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera;
constexpr auto kOccupata = TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero;

// Adds nothing to its base; it gives these tests their own suite name and is the base of the
// fixture with the database further down.
class BeachViewDeletedBookingRecount : public beach_view_test::TBeachViewHooksTest {};

// 3 July is the one day shared by every stay used here: 1-5, 3 and 2-4 July. A drawing of this day
// alone therefore still shows each booked spot as occupied.
std::unique_ptr<TPeriodoDiOsservazione> Giorno3() {
    return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(Luglio(3),
                                                                  TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
}
std::unique_ptr<TPeriodoDiOsservazione> Luglio1_31() {
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(Luglio(1), true, Luglio(31), true);
}

// The periods are given as functions, so the table holds plain values and each case builds fresh
// periods that the test body owns.
struct TCasoEliminata {
    const char* Nome;
    std::unique_ptr<TPeriodoDiOsservazione> (*Letto)();
    std::unique_ptr<TPeriodoDiOsservazione> (*Disegno)();
    // Through the store's note of a deletion after a save counted in as an update (the in-place
    // road then refuses and the note takes the long one), else EliminaPO called directly.
    bool DallaNota;
};

const TCasoEliminata kCasiEliminata[] = {
    {"one day read", Giorno3, Giorno3, false},
    {"season read, one day drawn", Luglio1_31, Giorno3, false},
    {"season read and drawn", Luglio1_31, Luglio1_31, false},
    {"one day read, through the store's note", Giorno3, Giorno3, true},
    {"season read, one day drawn, through the store's note", Luglio1_31, Giorno3, true},
};

TEST_F(BeachViewDeletedBookingRecount, TheLongRoadLeavesTheDeletedBookingsSpotFreeAndTheOthersAsAFreshCount) {
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    for (const TCasoEliminata& caso : kCasiEliminata) {
        SCOPED_TRACE(caso.Nome);
        // Both periods are declared before the readings that receive pointers to them, so they
        // outlive those readings within each pass.
        const std::unique_ptr<TPeriodoDiOsservazione> letto = caso.Letto(), disegno = caso.Disegno();
        auto r = LetturaDi(*letto, *disegno);
        // The reading has to be on show before the deletion: the store's note carries only an id,
        // so it can reach r only through this shared state.
        ss->DataFromRep_Set(r, false);
        if (caso.DallaNota) {
            ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(Soggiorno(u"{B9}"_s, 2, 4, u"{A3}"_s)));
        }
        // {A1} must be busy first, otherwise finding it free afterwards would prove nothing about
        // the deletion.
        ASSERT_EQ(beach_view_test::StatoCella(*r, u"{A1}"_s), kOccupata);

        if (caso.DallaNota)
            TBookingStoreObservers::Application()->Deleted(u"{B1}"_s);
        else
            r->EliminaPO(u"{B1}"_s);

        // Counted again from the list without it.
        EXPECT_EQ(r->Bookings()->Find(u"{B1}"_s), nullptr);
        EXPECT_EQ(beach_view_test::StatoCella(*r, u"{A1}"_s), kLibera);
        TDisegnaSpiaggia_SpotBookingInfo info;
        EXPECT_FALSE(r->StatoCelle()->Find_bySpotId(u"{A1}"_s, info));
        // A spot without bookings may have no item or an item counting zero, and both pass. If the
        // item is there, its Booking must be null, so that it no longer points to the booking
        // taken out.
        if (const TCellaStatoPO_Item* item = r->Lettura()->StatoOccupazioneCelle()->GetStatoCella(u"{A1}"_s)) {
            EXPECT_EQ(item->NumeroDiPrenotazioniNelPeriodo, 0);
            EXPECT_EQ(item->Booking, nullptr);
        }
        // The busy-days bar and the spot's own days.
        int32_t liberi = -1, occupati = -1;
        // Starting from -1, a call that writes nothing fails the check against 0. {B1} covers one
        // of the drawn days when 3 July is drawn, five when the whole month is.
        r->GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(u"{A1}"_s, liberi, occupati);
        EXPECT_EQ(occupati, 0);
        // The range asked for is the whole stay of {B1}, even when a single day is drawn. No state
        // for the spot is accepted too.
        if (const auto stato = r->Lettura()->OttieniInformazioniSuCella(u"{A1}"_s, nullptr, QString()))
            EXPECT_EQ(stato->GetNumeroDiGGOccupati_Consecutivi(Luglio(1), Luglio(5)), 0);

        // The other spots as a reading of the list that is left.
        auto fresca = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), letto.get(),
                                                                                  r->Bookings()->DeepClone(), nullptr);
        // Same steps as in LetturaDi, on a deep copy of the list after the deletion. A {B1} left
        // in that list would appear in both readings and compare equal, which is why the checks
        // above use fixed values.
        fresca->SetTopologia(beach_reading_test::Beach(4));
        fresca->GeneraStatoOccupazione(disegno.get(), 4);
        fresca->GeneraGiorniLiberiEOccupatiPerCiascunaCella(disegno.get());
        const TBeachView_ReadResult_Lettura attesa(fresca, 4);
        for (const QString& cella : {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s}) {
            SCOPED_TRACE(cella.toStdString());
            EXPECT_EQ(beach_view_test::StatoCella(*r, cella), beach_view_test::StatoCella(attesa, cella));
            // The two pairs start from different values, so if neither call wrote anything the
            // comparison would fail instead of passing.
            int32_t l1 = -1, o1 = -1, l2 = -2, o2 = -2;
            r->GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(cella, l1, o1);
            attesa.GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(cella, l2, o2);
            EXPECT_EQ(l1, l2);
            EXPECT_EQ(o1, o2);
        }
        // Equality with the fresh reading would also hold if both had lost {B2}; this fixed value
        // rules that out.
        EXPECT_EQ(beach_view_test::StatoCella(*r, u"{A2}"_s), kOccupata);
        // The shared state is a single instance, so it is emptied before the next case puts its
        // own reading there.
        ss->DataFromRep_Clear();
    }
}

// The same from the embedded database: the reading's own road (the spots' places found while it
// reads, the counts made beside it), a wizard's save counted in, then the booking deleted through
// the booking repository controller.
class BeachViewDeletedBookingRecountFromTheStore : public BeachViewDeletedBookingRecount {
protected:
    // Returns the id the store gave back, or an empty string if the save failed. EXPECT is used
    // because ASSERT needs a function returning void; callers check for the empty id themselves.
    QString Salva(std::unique_ptr<TPrenotazione> a_b) {
        auto builder = FCtrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(a_b));
        const auto esito = FCtrl->SaveBooking(builder->Build());
        EXPECT_TRUE(esito->GetSuccess());
        return esito->GetSuccess() ? esito->GetSavedBookingRef()->Id : QString();
    }
    // Members are built in the order declared, so the database fixture is there before the
    // controller is created and is destroyed after it.
    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<IBookingRepositoryController> FCtrl = AppServices().CreateBookingRepositoryController();
};

TEST_F(BeachViewDeletedBookingRecountFromTheStore, ADeleteThroughTheControllerFreesTheSpotOfADayAndOfTheSeasonRead) {
    // b1 is not const because the booking is saved again at the end of each pass and may come back
    // with another id.
    QString b1 = Salva(booking_db_test::Booking(u"C1"_s, Luglio(1), Luglio(5), u"{A1}"_s));
    const QString b2 = Salva(booking_db_test::Booking(u"C2"_s, Luglio(3), Luglio(3), u"{A2}"_s));
    ASSERT_FALSE(b1.isEmpty());
    ASSERT_FALSE(b2.isEmpty());
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    for (const bool stagione : {false, true}) {
        SCOPED_TRACE(stagione ? "season" : "one day");
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        // For one day both ends are 3 July. The drawn period is 3 July in both passes; only the
        // period read changes.
        args->GetPeriodBuilder()->ImpostaPeriodo(stagione ? Luglio(1) : Luglio(3), stagione ? Luglio(31) : Luglio(3));
        const std::unique_ptr<TPeriodoDiOsservazione> disegno = Giorno3();
        std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> letta =
            TThreadLetturaStatoSpiaggia::EseguiLettura(args->Build(), disegno.get(), beach_reading_test::Beach(4));
        ASSERT_TRUE(letta->LetturaOK()) << letta->MessaggioDiErrore().toStdString();
        auto r = std::make_shared<TBeachView_ReadResult_Lettura>(letta, 4);
        ss->DataFromRep_Set(r, false);
        ASSERT_EQ(beach_view_test::StatoCella(*r, u"{A1}"_s), kOccupata);
        // {B9} is added to the reading in memory and never saved, so the next pass reads the
        // database without it.
        ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(Soggiorno(u"{B9}"_s, 2, 4, u"{A3}"_s)));

        QString errore;
        // The controller receives only the id, and the checks below expect r, the reading on show,
        // to have followed the deletion.
        ASSERT_TRUE(FCtrl->Repository_Delete(b1, errore)) << errore.toStdString();

        EXPECT_EQ(r->Bookings()->Find(b1), nullptr);
        EXPECT_EQ(beach_view_test::StatoCella(*r, u"{A1}"_s), kLibera);
        EXPECT_EQ(beach_view_test::StatoCella(*r, u"{A2}"_s), kOccupata);
        // {B9} exists only in the reading's own list, so {A3} stays occupied only if the recount
        // starts from that list and not from the database.
        EXPECT_EQ(beach_view_test::StatoCella(*r, u"{A3}"_s), kOccupata);
        int32_t liberi = -1, occupati = -1;
        r->GiorniLiberi()->GetNumeroDiGGLiberi_PerLaCella(u"{A1}"_s, liberi, occupati);
        EXPECT_EQ(occupati, 0);
        // Cleared before the booking is stored again, so that this save happens with no reading on
        // show.
        ss->DataFromRep_Clear();
        // Stored again for the next reading.
        b1 = Salva(booking_db_test::Booking(u"C1"_s, Luglio(1), Luglio(5), u"{A1}"_s));
    }
}

}  // namespace BeachView_EliminaPO_Ricalcolo_Test_detail
