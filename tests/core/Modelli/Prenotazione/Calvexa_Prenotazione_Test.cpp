/*
 * Tests a beach booking from creation to reuse: which child objects it makes on demand, how
 * actions move it between states, how copies and equality treat its parts, what its history
 * records, and how guests are described and counted. The state tests drive bookings through a
 * guard, then an action, and read back the state, the time stamps and the history event. Expected
 * times come from a fixed clock, kNow, which some tests replace through TClock::SetFixedNow before
 * acting. The copy tests share one builder that fills the booking's child lists, so a part lost in
 * a clone or ignored by a comparison shows up.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Foundation/Traduci_Unit.h"

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace Calvexa_Prenotazione_Test_detail {
using namespace prenotazione_test;

using E = TPOTipo_Enum;
using Storia = TPrenotazione_Storia_EventoTipo_Enum;

// An empty subclass gives these tests their own suite name while they share the common fixture;
// GoogleTest wants one fixture class per suite.
class Prenotazione_Stato : public PrenotazioneTest {};

TEST_F(Prenotazione_Stato, NewBookingIsBookedWithNextViewModelIdAndNoOptionalChildren) {
    TPrenotazione first;
    TPrenotazione second;
    // The two bookings must be constructed back to back: ids come from a running counter, so
    // another booking made in between would break the +1.
    EXPECT_EQ(second.ViewModelId(), first.ViewModelId() + 1);
    EXPECT_EQ(second.Stato(), E::POTipo_Prenotazione);
    EXPECT_TRUE(second.IsPrenotazione());
    EXPECT_EQ(second.EventiAccaduti_Count(), 0);
    EXPECT_FALSE(second.EventiAccaduti_Esiste());
    EXPECT_EQ(second.EventiAccaduti(), nullptr);
    // The order of these three checks matters. PagamentiList() makes the list, so the SeEsiste
    // read before it sees null and the one after it does not.
    EXPECT_EQ(second.PagamentiList_SeEsiste(), nullptr);
    EXPECT_NE(second.PagamentiList(), nullptr);
    EXPECT_NE(second.PagamentiList_SeEsiste(), nullptr);
    // Unlike the payments getter, these two do not create anything; the lists stay null until
    // their own create-if-necessary methods run.
    EXPECT_EQ(second.NowShowList(), nullptr);
    EXPECT_EQ(second.SpotDisplacementList(), nullptr);
    EXPECT_NE(second.ClienteNellaPO(), nullptr);
    EXPECT_NE(second.PosizioniSullaSpiaggia(), nullptr);
    EXPECT_NE(second.Risorse(), nullptr);
    EXPECT_NE(second.POS_Acquisti(), nullptr);
}

// The customer's details are made on first use, once, whoever asks first; details never made
// copy and clear as empty ones.
TEST_F(Prenotazione_Stato, CustomerDetailsAreMadeOnceOnFirstUseAndCopyAsEmptyWhenNeverMade) {
    TPrenotazione b;
    EXPECT_EQ(b.ClienteNellaPO_SeCreato(), nullptr);
    // One slot per thread: each thread writes only its own element, so the vector needs no lock,
    // and the joins finish before the slots are read.
    std::vector<TCliente_NellaPrenotazione*> seen(8, nullptr);
    {
        std::vector<std::thread> threads;
        // The index is captured by value because the loop variable changes while the threads run;
        // the booking and the vector are captured by reference.
        for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = b.ClienteNellaPO(); });
        for (std::thread& t : threads) t.join();
    }
    for (TCliente_NellaPrenotazione* c : seen) EXPECT_EQ(c, seen.front());
    // The non-creating getter must now return the very object that the threads received.
    EXPECT_EQ(b.ClienteNellaPO_SeCreato(), seen.front());

    b.ClienteNellaPO()->Richieste = u"Ombra"_s;
    b.ClienteNellaPO()->CustomerFlag_Star = true;
    TPrenotazione empty;
    // The target already has details and the source has none. The target keeps a details object,
    // but its content goes back to that of a new one.
    b.DeepCopyFrom(&empty);
    ASSERT_NE(b.ClienteNellaPO_SeCreato(), nullptr);
    EXPECT_TRUE(b.ClienteNellaPO()->IsEqual(TCliente_NellaPrenotazione().DeepClone().get()));
    EXPECT_FALSE(b.ClienteNellaPO()->CustomerFlag_Star);
    // Being copied from must not create the details in the source.
    EXPECT_EQ(empty.ClienteNellaPO_SeCreato(), nullptr);

    TPrenotazione full;
    full.ClienteNellaPO()->Telefono = u"333"_s;
    // The opposite direction: a target that never made its details gets them during the copy, with
    // the source's phone in them.
    empty.DeepCopyFrom(&full);
    ASSERT_NE(empty.ClienteNellaPO_SeCreato(), nullptr);
    EXPECT_EQ(empty.ClienteNellaPO()->Telefono, u"333"_s);
}

// The resources and the purchases are made on first use, once, whoever asks first; a booking
// that never made them reads them as empty lists, and copies as one that holds none.
TEST_F(Prenotazione_Stato, ResourcesAndPurchasesAreMadeOnceOnFirstUseAndCopyAsEmptyWhenNeverMade) {
    TPrenotazione b;
    // These reads come before any creating getter, so they check the reader on lists that do not
    // exist yet.
    EXPECT_EQ(b.Risorse_DaLeggere().Count(), 0);
    EXPECT_EQ(b.POS_Acquisti_DaLeggere().Count(), 0);
    std::vector<TPrenotazione_Risorsa_Elenco*> risorse(8, nullptr);
    std::vector<TPOS_Acquisti*> acquisti(8, nullptr);
    {
        std::vector<std::thread> threads;
        for (size_t i = 0; i < risorse.size(); ++i)
            threads.emplace_back([&, i] {
                // Each thread asks for both lists, so the first creation of the one and of the
                // other are both contended.
                risorse[i] = b.Risorse();
                acquisti[i] = b.POS_Acquisti();
            });
        for (std::thread& t : threads) t.join();
    }
    for (size_t i = 0; i < risorse.size(); ++i) {
        EXPECT_EQ(risorse[i], risorse.front());
        EXPECT_EQ(acquisti[i], acquisti.front());
    }
    // Addresses are compared, not counts: once the lists exist, the readers must return the real
    // ones, or later additions would not be seen through them.
    EXPECT_EQ(&b.Risorse_DaLeggere(), risorse.front());
    EXPECT_EQ(&b.POS_Acquisti_DaLeggere(), acquisti.front());

    auto risorsa = std::make_unique<TPrenotazione_Risorsa>();
    risorsa->RisorsaId = u"{SEDIA}"_s;
    risorsa->QtaTotale = 2;
    // Ownership of the resource moves into the list, so the local pointer must not be used after
    // this line.
    b.Risorse()->Add_JSONReader(std::move(risorsa));
    (void)b.POS_Acquisti()->Add(std::make_unique<TPOS_Acquisto>());
    TPrenotazione full;
    full.DeepCopyFrom(&b);
    EXPECT_EQ(full.Risorse_DaLeggere().Count(), 1);
    EXPECT_EQ(full.POS_Acquisti_DaLeggere().Count(), 1);
    EXPECT_TRUE(full.IsEqualTo(&b));

    // Being const, this booking can be used only through const methods, so nothing here can go
    // through a non-const creating getter.
    const TPrenotazione never;
    // The target holds one resource and one purchase from the copy above; copying a booking
    // without lists must remove both, not leave them in place.
    full.DeepCopyFrom(&never);
    EXPECT_EQ(full.Risorse_DaLeggere().Count(), 0);
    EXPECT_EQ(full.POS_Acquisti_DaLeggere().Count(), 0);
    EXPECT_TRUE(full.IsEqualTo(&never));
    EXPECT_EQ(never.Risorse_DaLeggere().Count(), 0);
}

// One row per action: the state it starts from, whether its guard allows it, the state it leaves
// and which pair of stamps it writes now (the others stay as they were).
struct TTransizione {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* Nome;
    E Da;
    // When false, only the guard is checked and the action is not run, so the target state and the
    // stamps of that row are not read.
    bool Permessa;
    E A;
    // Pointers to members let one test body run each action with its guard; they are called as
    // (b.*t.Azione)() on a concrete booking.
    void (TPrenotazione::*Azione)();
    bool (TPrenotazione::*Guardia)() const;
    // Conferma, Arrivo and Fine each stand for a local and a UTC field written together.
    // ConfermaAzzerata means that both confirmation fields go back to 0.
    enum { Conferma, Arrivo, Fine, ConfermaAzzerata } Stamps;
};

// Eight allowed transitions come first, then six refused ones. Cancelling and concluding share the
// Fine stamps: AnnullaPrenotata goes from POTipo_Prenotazione to POTipo_Prenotazione_Annullata and
// writes the concluded pair. A new action or starting state needs a row here to be covered.
const TTransizione kTransizioni[] = {
    {"Conferma", E::POTipo_Prenotazione_InAttesa, true, E::POTipo_Prenotazione, &TPrenotazione::Conferma,
     &TPrenotazione::PuoiConfermare, TTransizione::Conferma},
    {"RimuoviConferma", E::POTipo_Prenotazione, true, E::POTipo_Prenotazione_InAttesa, &TPrenotazione::RimuoviConferma,
     &TPrenotazione::CanCancelConfirm, TTransizione::ConfermaAzzerata},
    {"OccupaPrenotata", E::POTipo_Prenotazione, true, E::POTipo_Occupazione, &TPrenotazione::Occupa,
     &TPrenotazione::PuoiOccupare, TTransizione::Arrivo},
    {"OccupaInAttesa", E::POTipo_Prenotazione_InAttesa, true, E::POTipo_Occupazione, &TPrenotazione::Occupa,
     &TPrenotazione::PuoiOccupare, TTransizione::Arrivo},
    {"ConcludiOccupazione", E::POTipo_Occupazione, true, E::POTipo_Occupazione_Terminata,
     &TPrenotazione::ConcludiOccupazione, &TPrenotazione::PuoiConcludereOccupazione, TTransizione::Fine},
    {"ConcludiPrenotata", E::POTipo_Prenotazione, true, E::POTipo_Occupazione_Terminata,
     &TPrenotazione::ConcludiOccupazione, &TPrenotazione::PuoiConcludereOccupazione, TTransizione::Fine},
    {"AnnullaPrenotata", E::POTipo_Prenotazione, true, E::POTipo_Prenotazione_Annullata,
     &TPrenotazione::AnnullaPrenotazione, &TPrenotazione::PuoiAnnullarePrenotazione, TTransizione::Fine},
    {"AnnullaInAttesa", E::POTipo_Prenotazione_InAttesa, true, E::POTipo_Prenotazione_Annullata,
     &TPrenotazione::AnnullaPrenotazione, &TPrenotazione::PuoiAnnullarePrenotazione, TTransizione::Fine},
    {"ConfermaNonDaInAttesa", E::POTipo_Prenotazione, false, E::POTipo_Prenotazione, &TPrenotazione::Conferma,
     &TPrenotazione::PuoiConfermare, TTransizione::Conferma},
    {"OccupaAnnullata", E::POTipo_Prenotazione_Annullata, false, E::POTipo_Occupazione, &TPrenotazione::Occupa,
     &TPrenotazione::PuoiOccupare, TTransizione::Arrivo},
    {"OccupaTerminata", E::POTipo_Occupazione_Terminata, false, E::POTipo_Occupazione, &TPrenotazione::Occupa,
     &TPrenotazione::PuoiOccupare, TTransizione::Arrivo},
    {"AnnullaOccupata", E::POTipo_Occupazione, false, E::POTipo_Prenotazione_Annullata,
     &TPrenotazione::AnnullaPrenotazione, &TPrenotazione::PuoiAnnullarePrenotazione, TTransizione::Fine},
    {"ConcludiAnnullata", E::POTipo_Prenotazione_Annullata, false, E::POTipo_Occupazione_Terminata,
     &TPrenotazione::ConcludiOccupazione, &TPrenotazione::PuoiConcludereOccupazione, TTransizione::Fine},
    {"RimuoviConfermaInAttesa", E::POTipo_Prenotazione_InAttesa, false, E::POTipo_Prenotazione_InAttesa,
     &TPrenotazione::RimuoviConferma, &TPrenotazione::CanCancelConfirm, TTransizione::ConfermaAzzerata},
};

// WithParamInterface adds GetParam() to the ordinary fixture, so each table row runs as a separate
// test with its own setup.
class Prenotazione_Transizioni : public PrenotazioneTest, public testing::WithParamInterface<TTransizione> {};

TEST_P(Prenotazione_Transizioni, GuardAllowsOnlyItsStatesAndActionStampsNowAndRecordsTheChange) {
    const TTransizione& t = GetParam();
    TPrenotazione b;
    // The state is forced because some starting states, such as cancelled, would otherwise need
    // other actions first, and those would add events and stamps of their own.
    b.ImpostaStato_Force(t.Da);
    // Earlier stamps, so that the stamps an action leaves alone can be seen.
    const TDateTime before = DT(7, 1, 9, 0);
    // The same old value goes into local and UTC fields alike. It only has to differ from both 0
    // and the current time, so that cleared, rewritten and untouched stamps can be told apart.
    b.ConfirmedDateTimeLocal = b.ArrivatoDataOra = b.ConclusoDataOra = before;
    b.ConfirmedDateTimeUTC = b.CheckInDateTimeUTC = b.ConcludedDateTimeUTC = before;
    EXPECT_EQ((b.*t.Guardia)(), t.Permessa);
    // For a refused row the guard's answer is the whole test; what the action does when called
    // anyway is not checked here.
    if (!t.Permessa) return;

    (b.*t.Azione)();
    EXPECT_EQ(b.Stato(), t.A);
    const TDateTime utc = TCalvexa_Date_Helper::Local_to_UCT(kNow);
    // Three outcomes: now, cleared or untouched. In the RimuoviConferma row both confirmation
    // stamps become 0 while the arrival and conclusion stamps keep the value of before.
    const TDateTime conferma = t.Stamps == TTransizione::Conferma           ? kNow
                               : t.Stamps == TTransizione::ConfermaAzzerata ? 0
                                                                            : before;
    EXPECT_EQ(b.ConfirmedDateTimeLocal, conferma);
    EXPECT_EQ(b.ConfirmedDateTimeUTC, t.Stamps == TTransizione::Conferma           ? utc
                                      : t.Stamps == TTransizione::ConfermaAzzerata ? 0
                                                                                   : before);
    EXPECT_EQ(b.ArrivatoDataOra, t.Stamps == TTransizione::Arrivo ? kNow : before);
    EXPECT_EQ(b.CheckInDateTimeUTC, t.Stamps == TTransizione::Arrivo ? utc : before);
    EXPECT_EQ(b.ConclusoDataOra, t.Stamps == TTransizione::Fine ? kNow : before);
    EXPECT_EQ(b.ConcludedDateTimeUTC, t.Stamps == TTransizione::Fine ? utc : before);

    // Forcing the state records nothing, so the single event must come from the action. ASSERT
    // stops here if the list is empty, because first() is called on it next.
    ASSERT_EQ(b.EventiAccaduti_Count(), 1);
    const TPrenotazione_Storia_Item* e = b.EventiAccaduti_ToArray().first();
    EXPECT_EQ(e->EventoTipo, Storia::Prenotazione_Storia_EventoTipo_ModificatoStato);
    EXPECT_EQ(e->EventsGroupNumber, 0);
    // The old state's text is the first argument and the new state's the second; swapping them
    // would describe the change backwards.
    EXPECT_EQ(e->Descrizione,
              Format(TTraduci::Id(617), {TPOTipo_Helper::ToDisplayText(t.Da), TPOTipo_Helper::ToDisplayText(t.A)}));
    EXPECT_TRUE(e->DataJSON.isEmpty());
    // The event carries the same moment as the booking's own stamp, in local time and in UTC.
    EXPECT_EQ(e->DataOra, kNow);
    EXPECT_EQ(e->CreateDateTimeUTC, utc);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Prenotazione_Transizioni, testing::ValuesIn(kTransizioni),
                         [](const testing::TestParamInfo<TTransizione>& a_info) {
                             // Without this the tests would be numbered; with it a failure reads
                             // like Tabella/Prenotazione_Transizioni.<test>/OccupaPrenotata.
                             return std::string(a_info.param.Nome);
                         });

TEST_F(Prenotazione_Stato, OccupyOnHoldNamesOnHoldStateFirstInTheEvent) {
    TPrenotazione b;
    b.ImpostaStato_Force(E::POTipo_Prenotazione_InAttesa);
    ASSERT_TRUE(b.PuoiOccupare());
    b.Occupa();
    // The table test builds its expected text from the same translation lookups as the code, so
    // only a literal here pins the actual wording and the order of the two states.
    EXPECT_EQ(b.EventiAccaduti_ToArray().first()->Descrizione,
              u"Stato modificato da Parziale/Da confermare a Presenza"_s);
}

TEST_F(Prenotazione_Stato, ConfirmAgainAfterRemovingTheConfirmationStampsTheNewTime) {
    TPrenotazione b;
    // Allowed straight away, because a new booking starts in the booked state. It also leaves the
    // booking on hold, which is what Conferma needs.
    b.RimuoviConferma();
    EXPECT_EQ(b.ConfirmedDateTimeLocal, 0);
    EXPECT_EQ(b.ConfirmedDateTimeUTC, 0);
    TClock::SetFixedNow(DT(7, 10, 11, 0));
    b.Conferma();
    EXPECT_EQ(b.ConfirmedDateTimeLocal, DT(7, 10, 11, 0));
    EXPECT_EQ(b.ConfirmedDateTimeUTC, TCalvexa_Date_Helper::Local_to_UCT(DT(7, 10, 11, 0)));
}

TEST_F(Prenotazione_Stato, AnUnknownStoredStateRaisesBeforeTheActionChangesAnything) {
    TPrenotazione b;
    // The cast makes a value outside the known states, as a stored record might hold; forcing
    // accepts it without complaint.
    b.ImpostaStato_Force(TPOTipo_Enum(9));
    EXPECT_THROW(b.AnnullaPrenotazione(), Exception);
    // State, stamp and history are all still as before the call, so a caller that catches the
    // exception holds an unchanged booking.
    EXPECT_EQ(int(b.Stato()), 9);
    EXPECT_EQ(b.ConclusoDataOra, 0);
    EXPECT_EQ(b.EventiAccaduti_Count(), 0);
}

TEST_F(Prenotazione_Stato, ForceSetsOnlyTheState) {
    TPrenotazione b;
    b.ImpostaStato_Force(E::POTipo_Occupazione);
    EXPECT_EQ(b.Stato(), E::POTipo_Occupazione);
    EXPECT_EQ(b.ArrivatoDataOra, 0);
    EXPECT_EQ(b.EventiAccaduti_Count(), 0);
}

TEST_F(Prenotazione_Stato, OccupationAddedForTomorrowArrivesAtItsBookedStartAndForTodayNow) {
    TPrenotazione tomorrow;
    tomorrow.ImpostaPermanenza(D(7, 11), true, D(7, 14), true);
    // The start, 7/11, lies after the current day, so the arrival is stamped with the booked start
    // instead of the clock. No history event is added, unlike with Occupa.
    tomorrow.ImpostaStato_InSedeDiAggiungiPrenotazione(E::POTipo_Occupazione);
    EXPECT_EQ(tomorrow.ArrivatoDataOra, D(7, 11));
    EXPECT_EQ(tomorrow.CheckInDateTimeUTC, TCalvexa_Date_Helper::Local_to_UCT(D(7, 11)));
    EXPECT_EQ(tomorrow.EventiAccaduti_Count(), 0);

    TPrenotazione today;
    today.ImpostaPermanenza(D(7, 10), true, D(7, 14), true);
    today.ImpostaStato_InSedeDiAggiungiPrenotazione(E::POTipo_Occupazione);
    // A stay that starts on the current day counts as arriving now, so the stamp is the clock's
    // time and not the start of the stay.
    EXPECT_EQ(today.ArrivatoDataOra, kNow);

    TPrenotazione noStart;
    noStart.ImpostaStato_InSedeDiAggiungiPrenotazione(E::POTipo_Occupazione);
    // With no stay set there is no start to use, and the arrival falls back to the current time.
    EXPECT_EQ(noStart.ArrivatoDataOra, kNow);

    TPrenotazione booked;
    booked.ImpostaPermanenza(D(7, 11), true, D(7, 14), true);
    booked.ImpostaStato_InSedeDiAggiungiPrenotazione(E::POTipo_Prenotazione);
    // Only an occupation gets an arrival stamp; adding a plain booking leaves it at 0 even though
    // the start is in the future.
    EXPECT_EQ(booked.ArrivatoDataOra, 0);
}

TEST_F(Prenotazione_Stato, LastStateChangeIsTheLatestByFullTimeStamp) {
    TPrenotazione b;
    // Both changes fall on the same day, 9:00 and 18:00, so comparing dates alone could not tell
    // which is the later.
    TClock::SetFixedNow(DT(7, 10, 9, 0));
    b.Occupa();
    TClock::SetFixedNow(DT(7, 10, 18, 0));
    b.ConcludiOccupazione();
    // An older change recorded later in the list still sorts first.
    auto older = std::make_unique<TPrenotazione_Storia_Item>();
    older->EventoTipo = Storia::Prenotazione_Storia_EventoTipo_ModificatoStato;
    older->DataOra = DT(7, 10, 8, 0);
    older->CreateDateTimeUTC = TCalvexa_Date_Helper::Local_to_UCT(DT(7, 10, 8, 0));
    b.EventiAccaduti_AddItem(std::move(older));

    const TPrenotazione_Storia_Item* last = b.GetLastStateChangedHistoryItem();
    ASSERT_NE(last, nullptr);
    // The list order is 9:00, 18:00, 8:00. Taking the last element would give 8:00; the greatest
    // time stamp gives 18:00.
    EXPECT_EQ(last->DataOra, DT(7, 10, 18, 0));
    TDateTime local = 0, utc = 0;
    EXPECT_TRUE(b.GetStateChangedDateTime(local, utc));
    EXPECT_EQ(local, DT(7, 10, 18, 0));
    EXPECT_EQ(utc, TCalvexa_Date_Helper::Local_to_UCT(DT(7, 10, 18, 0)));

    TPrenotazione none;
    EXPECT_EQ(none.GetLastStateChangedHistoryItem(), nullptr);
    EXPECT_FALSE(none.GetStateChangedDateTime(local, utc));
    // The variable still held 18:00 from the call above, so this shows that a failed lookup resets
    // the output and does not leave a stale time.
    EXPECT_EQ(local, 0);
}

// -------------------------------------------------------------------------------------------------

class Prenotazione_Copia : public PrenotazioneTest {};

// Builds a booking with something in each child list, so the tests below can compare, clone and
// reset all of them. They rely on its exact numbers: two spots and one each of resource, purchase,
// payment, no-show, move and history event.
std::unique_ptr<TPrenotazione> PrenotazioneCompleta() {
    auto b = Prenotazione(D(7, 8), D(7, 12), {u"{A1}", u"{A2}"});
    b->Codice = u"X-1"_s;
    b->OspiteNome = u"Rossi"_s;
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Famiglia;
    b->TotaleAdulti = 2;
    b->ClienteNellaPO()->Cognome = u"Rossi"_s;
    b->ClienteNellaPO()->CustomerFlag_Star = true;
    // The resource is looked up by id in the shared application data, so the builder depends on an
    // entry {SDR} being there.
    b->Risorse()->AddFromRisorsa(TCalvexa::Instance().Risorse()->Find(u"{SDR}"_s), 1, D(7, 8), 0, 0, true, nullptr);
    auto acquisto = std::make_unique<TPOS_Acquisto>();
    auto row = std::make_unique<TAcquisti_RowModel>();
    row->ModelType = TModelTypes::Risorsa;
    row->PrezzoUnitario = Currency(10);
    row->Qta = 1;
    acquisto->Add(std::move(row));
    acquisto->PagamentoInfo()->Pay_Cash(Currency(10), Currency(20));
    b->POS_Acquisti()->Add(std::move(acquisto));
    auto pagamento = std::make_unique<TPrenotazione_Pagamento>();
    pagamento->Importo = Currency(10);
    b->GetPagamentiList()->Add(std::move(pagamento));
    // Must come before NowShowList() is used below, because that getter returns null until the
    // list has been created.
    b->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->CellaId = u"{A1}"_s;
    ns->DataDa = ns->DataA = D(7, 9);
    b->NowShowList()->Add(std::move(ns));
    auto move = std::make_unique<TBooking_Spot_Displacement>();
    move->SpostamentoNum = 1;
    move->BookingId = b->Id;
    b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(move));
    // This adds the one history event that the clone test counts, and sets the arrival stamp as
    // well.
    b->Occupa();
    return b;
}

TEST_F(Prenotazione_Copia, DeepCloneHasTheSameContentAndItsOwnViewModelId) {
    const auto b = PrenotazioneCompleta();
    const auto copy = b->DeepClone();
    EXPECT_NE(copy->ViewModelId(), b->ViewModelId());
    // Equality is checked in both directions, so a comparison that looks only at the parts of one
    // side would be noticed.
    EXPECT_TRUE(copy->IsEqualTo(b.get()));
    EXPECT_TRUE(b->IsEqualTo(copy.get()));
    EXPECT_EQ(copy->PosizioniSullaSpiaggia()->Count(true), 2);
    // The spots must be separate objects; sharing them would let a change to the copy alter the
    // source.
    EXPECT_NE(copy->PosizioniSullaSpiaggia()->List().front().get(), b->PosizioniSullaSpiaggia()->List().front().get());
    EXPECT_EQ(copy->EventiAccaduti_Count(), 1);
    EXPECT_EQ(copy->PagamentiList_Count(), 1);
    EXPECT_EQ(copy->NowShowList()->Count(), 1);
    EXPECT_EQ(copy->SpotDisplacementList_GetCount(), 1);
    EXPECT_TRUE(copy->ClienteNellaPO()->CustomerFlag_Star);
}

TEST_F(Prenotazione_Copia, EqualityNoticesAChangeAnywhere) {
    const auto b = PrenotazioneCompleta();
    struct TCambio {
        const char* Nome;
        // Receives a fresh clone to alter, so the cases do not build on each other.
        std::function<void(TPrenotazione&)> Cambia;
    };
    // Each entry changes one thing to a value that differs from the builder's, for example
    // resource quantity 1 to 2, payment 10 to 5, or stay end 7/12 to 7/13. If the builder's values
    // change, check that these still differ.
    const TCambio cambi[] = {
        {"code", [](TPrenotazione& x) { x.Codice = u"X-2"_s; }},
        {"stay", [](TPrenotazione& x) { x.ModificaDataFinale_EndOfTheDay(D(7, 13)); }},
        {"spot", [](TPrenotazione& x) { x.PosizioniSullaSpiaggia()->List().back()->NumeroDiAdulti = 3; }},
        {"resource", [](TPrenotazione& x) { x.Risorse()->ReadOnlyList().front()->QtaTotale = 2; }},
        {"purchase", [](TPrenotazione& x) { x.POS_Acquisti()->GetLast()->ToArray().front()->Qta = 2; }},
        {"payment", [](TPrenotazione& x) { x.GetPagamentiList()->FindBy_PosizioneOrdinale(1)->Importo = Currency(5); }},
        {"no-show", [](TPrenotazione& x) { x.NowShowList()->Clear(); }},
        {"history",
         [](TPrenotazione& x) { x.EventiAccaduti_Add(Storia::Prenotazione_Storia_EventoTipo_Altro, 1, {}, {}); }},
        {"move", [](TPrenotazione& x) { x.SpotDisplacementList()->List().front()->Hide = true; }},
        {"customer mark", [](TPrenotazione& x) { x.ClienteNellaPO()->CustomerFlag_Star = false; }},
        {"phone", [](TPrenotazione& x) { x.SetOspiteTelefono(u"333 1"_s); }},
        {"account", [](TPrenotazione& x) { x.SetContoId(u"{C2}"_s); }},
        {"spot's guest",
         [](TPrenotazione& x) { x.PosizioniSullaSpiaggia()->List().back()->SetOspiteDescrizione(u"Anna"_s); }},
    };
    for (const TCambio& c : cambi) {
        const auto copy = b->DeepClone();
        c.Cambia(*copy);
        // The name is printed on failure, since otherwise nothing would tell which entry the
        // comparison missed.
        EXPECT_FALSE(copy->IsEqualTo(b.get())) << c.Nome;
    }
    // Not part of the content: the stored record's stamp, the guest flag and the moves' booking id.
    const auto copy = b->DeepClone();
    copy->RecModTimeUTC = 99;
    copy->OspiteFlag = 3;
    copy->SpotDisplacementList()->Clear_BookingId();
    EXPECT_TRUE(copy->IsEqualTo(b.get()));
    // Comparing with null is allowed and gives false.
    EXPECT_FALSE(b->IsEqualTo(nullptr));
}

// The texts most bookings leave empty live in one block apart: each reads back what was set, a
// copy carries them and changes apart from the source.
TEST_F(Prenotazione_Copia, TextsKeptApartReadBackAndCopyWithTheBooking) {
    struct TCampo {
        const char* Nome;
        // The setter and getter of one text are kept side by side, so a single loop can cover all
        // of them.
        void (TPrenotazione::*Imposta)(const QString&);
        const QString& (TPrenotazione::*Leggi)() const;
    };
    const TCampo campi[] = {
        {"created by", &TPrenotazione::SetCreatoDa, &TPrenotazione::CreatoDa},
        {"changed by", &TPrenotazione::SetModificatoDa, &TPrenotazione::ModificatoDa},
        {"customer", &TPrenotazione::SetOspiteId, &TPrenotazione::OspiteId},
        {"phone", &TPrenotazione::SetOspiteTelefono, &TPrenotazione::OspiteTelefono},
        {"e-mail", &TPrenotazione::SetOspiteEmail, &TPrenotazione::OspiteEmail},
        {"account", &TPrenotazione::SetContoId, &TPrenotazione::ContoId},
        {"agreement", &TPrenotazione::SetListinoId, &TPrenotazione::ListinoId},
        {"payment method", &TPrenotazione::SetModalitaDiPagamento, &TPrenotazione::ModalitaDiPagamento},
        {"stored extra", &TPrenotazione::SetDatiUlteriori, &TPrenotazione::DatiUlteriori},
    };
    for (const TCampo& c : campi) {
        TPrenotazione b;
        (b.*c.Imposta)(u"valore"_s);
        // After one text is set, all nine are read. Only the row whose address equals the current
        // one may hold the value, which catches a setter or getter wired to a neighbour's field.
        for (const TCampo& altro : campi)
            EXPECT_EQ((b.*altro.Leggi)(), &altro == &c ? u"valore"_s : QString()) << c.Nome << " / " << altro.Nome;
        const auto copy = b.DeepClone();
        // The copy starts with the value and is then overwritten with another; the source must
        // still read the first one, so the block cannot be shared between the two.
        EXPECT_EQ(((*copy).*c.Leggi)(), u"valore"_s) << c.Nome;
        ((*copy).*c.Imposta)(u"altro"_s);
        EXPECT_EQ((b.*c.Leggi)(), u"valore"_s) << c.Nome;
        // A copy of a booking without any of them empties the target's.
        copy->DeepCopyFrom(std::make_unique<TPrenotazione>().get());
        EXPECT_TRUE(((*copy).*c.Leggi)().isEmpty()) << c.Nome;
    }
    // The read damage shares the block and travels with the copy.
    TPrenotazione b;
    b.ImpostaDanniDiLettura({u"riga 3"_s});
    b.SetOspiteTelefono(u"333"_s);
    EXPECT_TRUE(b.DeepClone()->IsDanneggiata());
    // An empty list clears the damage. The phone set earlier must survive, so clearing one entry
    // may not drop the whole block.
    b.ImpostaDanniDiLettura({});
    EXPECT_FALSE(b.IsDanneggiata());
    EXPECT_EQ(b.OspiteTelefono(), u"333"_s);

    // A booked spot's own (a move's origin, who made and changed it) the same way.
    TPosizioneSullaSpiaggia p;
    p.SetSpostamentoDaId(u"{P0}"_s);
    p.SetCreatoDateTime(D(7, 1));
    p.SetModificatoDaUserId(u"anna"_s);
    const auto pc = p.DeepClone();
    pc->SetSpostamentoDaId(u"{P1}"_s);
    EXPECT_EQ(p.SpostamentoDaId(), u"{P0}"_s);
    EXPECT_EQ(pc->SpostamentoDaId(), u"{P1}"_s);
    EXPECT_EQ(pc->CreatoDateTime(), D(7, 1));
    EXPECT_EQ(pc->ModificatoDaUserId(), u"anna"_s);
    // Texts and times that were not set read as empty and 0 on the clone too.
    EXPECT_TRUE(pc->OspiteDescrizione().isEmpty());
    EXPECT_EQ(pc->ModificatoDateTime(), 0);
}

TEST_F(Prenotazione_Copia, CopyFromABookingWithoutHistoryEmptiesTheTargetHistory) {
    TPrenotazione target;
    target.Occupa();
    ASSERT_EQ(target.EventiAccaduti_Count(), 1);
    TPrenotazione source;
    // Taken before the copy, because the view-model id belongs to the object and not to its
    // content: a copy into an existing booking must not change it.
    const int32_t vm = target.ViewModelId();
    target.DeepCopyFrom(&source);
    // The history list itself remains and is only emptied, in contrast to a new booking, where it
    // is null.
    EXPECT_NE(target.EventiAccaduti(), nullptr);
    EXPECT_EQ(target.EventiAccaduti_Count(), 0);
    EXPECT_EQ(target.ViewModelId(), vm);
    EXPECT_EQ(target.Stato(), E::POTipo_Prenotazione);
}

TEST_F(Prenotazione_Copia, PrepareForANewBookingResetsItsDataButKeepsNoShowsMovesAndStoredMarks) {
    auto b = PrenotazioneCompleta();
    // These values are set after the builder so that the reset has something to clear or to keep
    // in each group checked below.
    b->RecModTimeUTC = 7;
    b->TotGG = 5;
    b->SetDatiUlteriori(u"x"_s);
    b->SetOspiteTelefono(u"333"_s);
    b->SetListinoId(u"{L}"_s);
    b->ImpostaDanniDiLettura({u"riga 3"_s});
    b->PreparaPerAggiungiPrenotazione();
    EXPECT_TRUE(b->OspiteTelefono().isEmpty());
    EXPECT_TRUE(b->ListinoId().isEmpty());
    EXPECT_FALSE(b->IsDanneggiata());
    EXPECT_TRUE(b->Id.isEmpty());
    EXPECT_TRUE(b->Codice.isEmpty());
    EXPECT_EQ(b->CreataSorgente, TPO_Sorgente_Enum::PO_Sorgente_Locale);
    // The creation time is stored in UTC, unlike the local arrival and conclusion stamps.
    EXPECT_EQ(b->DataOraDiCreazione, TCalvexa_Date_Helper::Local_to_UCT(kNow));
    // The state becomes unspecified, not the booked state of a newly constructed booking.
    EXPECT_EQ(b->Stato(), E::POTipo_NON_SPECIFICATO);
    EXPECT_FALSE(b->UsaDataDaA());
    EXPECT_EQ(b->DataOraDa(), 0);
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->Count(true), 0);
    EXPECT_EQ(b->Risorse()->Count(), 0);
    EXPECT_EQ(b->POS_Acquisti()->Count(), 0);
    EXPECT_EQ(b->EventiAccaduti_Count(), 0);
    EXPECT_EQ(b->PagamentiList_Count(), 0);
    EXPECT_EQ(b->ArrivatoDataOra, 0);
    EXPECT_TRUE(b->ClienteNellaPO()->Cognome.isEmpty());
    // From here on come the values that survive the reset. The record stamp, day total, extra
    // data, no-shows and moves keep what they had, so code reusing a booking this way still
    // carries them.
    EXPECT_EQ(b->RecModTimeUTC, 7);
    EXPECT_EQ(b->TotGG, 5);
    EXPECT_EQ(b->DatiUlteriori(), u"x"_s);
    EXPECT_EQ(b->NowShowList()->Count(), 1);
    EXPECT_EQ(b->SpotDisplacementList_GetCount(), 1);
}

// -------------------------------------------------------------------------------------------------

class Prenotazione_Storia : public PrenotazioneTest {};

TEST_F(Prenotazione_Storia, BookingCodeChangeKeepsTheOldCodeInTheEventData) {
    TPrenotazione b;
    b.Codice = u"OLD-1"_s;
    // The method records the old code and then assigns the new one itself. Setting Codice
    // beforehand would lose the old code, as the event reads it from the booking.
    b.BookingCode_Change_AddHistoryEvent(u"NEW-2"_s, 3);
    EXPECT_EQ(b.Codice, u"NEW-2"_s);
    ASSERT_EQ(b.EventiAccaduti_Count(), 1);
    const TPrenotazione_Storia_Item* e = b.EventiAccaduti_ToArray().first();
    EXPECT_EQ(e->EventoTipo, Storia::Prenotazione_Storia_EventoTipo_SostituitoBookingCode);
    EXPECT_EQ(e->EventsGroupNumber, 3);
    EXPECT_EQ(e->DataJSON, u"{\"code\":\"OLD-1\"}"_s);
    EXPECT_EQ(e->Descrizione, u"Codice precedente: \"OLD-1\", Nuovo codice: \"NEW-2\""_s);
    // The highest group number in the history, here the 3 just passed in.
    EXPECT_EQ(b.GetHistoryMaxGroup(), 3);
}

TEST_F(Prenotazione_Storia, ImportRecordKeepsThePreviousIdentity) {
    TPrenotazione b;
    b.Id = u"{OLD}"_s;
    b.Codice = u"C\u00e9"_s;
    b.DataOraDiCreazione = DT(3, 1, 8, 30);
    // The event captures the id, code and creation time the booking has at this moment, so it must
    // be added before the id is replaced below.
    b.AddHistoryEvent_Imported(2);
    b.Id = u"{NEW}"_s;
    const TPrenotazione_Storia_Item* e = b.GetLastImportedHistoryEvent();
    ASSERT_NE(e, nullptr);
    // Characters outside ASCII are written as escapes, and the creation time as ISO text with
    // milliseconds and a Z. The value 8:30 is not shifted, because the field already holds UTC.
    EXPECT_EQ(e->DataJSON,
              u"{\"id\":\"{OLD}\",\"code\":\"C\\u00E9\",\"createDateTime\":\"2024-03-01T08:30:00.000Z\"}"_s);
    EXPECT_EQ(b.GetPrevIdFromLastImportedHistoryEvent(), u"{OLD}"_s);
    // A creation time of 0 means none, and its key is left out instead of being written as a date.
    EXPECT_EQ(TBooking_HistoryEventJSONData_Imported::GetDataAsJSONText(u"i"_s, u"c"_s, 0),
              u"{\"id\":\"i\",\"code\":\"c\"}"_s);
}

TEST_F(Prenotazione_Storia, IdOfDataTextIsEmptyForNoObjectOrNoId) {
    // Empty text, an array, an object without an id and text that is not JSON all give an empty id
    // and raise nothing, so a caller need only test for empty.
    EXPECT_TRUE(TBooking_HistoryEventJSONData_Imported::GetId(QString()).isEmpty());
    EXPECT_TRUE(TBooking_HistoryEventJSONData_Imported::GetId(u"[1,2]"_s).isEmpty());
    EXPECT_TRUE(TBooking_HistoryEventJSONData_Imported::GetId(u"{\"code\":\"x\"}"_s).isEmpty());
    EXPECT_TRUE(TBooking_HistoryEventJSONData_Imported::GetId(u"not json"_s).isEmpty());
    EXPECT_EQ(TBooking_HistoryEventJSONData_Imported::GetId(u"{\"id\":\"a\"}"_s), u"a"_s);
    TPrenotazione none;
    EXPECT_TRUE(none.GetPrevIdFromLastImportedHistoryEvent().isEmpty());
}

TEST_F(Prenotazione_Storia, AddedItemWithoutTimeIsStampedNow) {
    TPrenotazione b;
    // A null item is ignored, so the count stays at 0.
    b.EventiAccaduti_AddItem(nullptr);
    EXPECT_EQ(b.EventiAccaduti_Count(), 0);
    auto item = std::make_unique<TPrenotazione_Storia_Item>();
    item->EventoTipo = Storia::Prenotazione_Storia_EventoTipo_ImpostatoNoShowPercheClienteAndatoViaPrima;
    b.EventiAccaduti_AddItem(std::move(item));
    ASSERT_EQ(b.EventiAccaduti_Count(), 1);
    // The time is filled in only because the item had none; the older state change in the earlier
    // test came with its own 8:00 and kept it.
    EXPECT_EQ(b.EventiAccaduti_ToArray().first()->DataOra, kNow);
}

// -------------------------------------------------------------------------------------------------

class Prenotazione_Ospiti : public PrenotazioneTest {};

TEST_F(Prenotazione_Ospiti, GuestTextJoinsThePresentTotalsElseTheKindElseNotSpecified) {
    using O = TOspiteTipo_Enum;
    struct TCaso {
        O Tipo;
        // The three totals, in the order in which their texts are joined.
        int A, M, B;
        QString Atteso;
    };
    // A total of 1 takes a fixed singular text, a larger one a format with the number. So 1, 2, 0
    // gives text 1294, a comma, then 1297 with 2, and the zero is left out. A total of -1 counts
    // as absent too. The kind appears only when no total is present: a couple with 2, 0, 1 does
    // not mention it.
    const TCaso casi[] = {
        {O::OspiteTipo_NON_SPECIFICATO, 1, 2, 0, TTraduci::Id(1294) + u", "_s + Format(TTraduci::Id(1297), {2})},
        {O::OspiteTipo_Coppia, 2, 0, 1, Format(TTraduci::Id(1295), {2}) + u", "_s + TTraduci::Id(1298)},
        {O::OspiteTipo_NON_SPECIFICATO, 0, 1, 3, TTraduci::Id(1296) + u", "_s + Format(TTraduci::Id(1299), {3})},
        {O::OspiteTipo_Famiglia, 0, 0, 0, TOspiteTipo_Helper::ToDisplayText(O::OspiteTipo_Famiglia)},
        {O::OspiteTipo_NON_SPECIFICATO, 0, 0, 0, TTraduci::Id(1293)},
        {O::OspiteTipo_Gruppo, -1, 0, 2, Format(TTraduci::Id(1299), {2})},
    };
    for (const TCaso& c : casi)
        EXPECT_EQ(TPrenotazione::NumeroDiOspiti_ToString(c.Tipo, c.A, c.M, c.B), c.Atteso) << c.Atteso.toStdString();
}

TEST_F(Prenotazione_Ospiti, TotalsCountTheSpotsThatAreNotDeleted) {
    auto b = Prenotazione(D(7, 8), D(7, 12), {u"{A1}", u"{A2}", u"{A3}"});
    // The deleted spot stays in the list and is only marked, so the count has to skip it: three
    // spots less one gives 2.
    b->PosizioniSullaSpiaggia()->List()[1]->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
    b->TotaleAdulti = 2;
    b->TotaleBambini = 1;
    int32_t posti = 0, adulti = 0, minori = 0, bambini = 0;
    b->DeterminaNumeroTotaleDiOspiti(posti, adulti, minori, bambini);
    EXPECT_EQ(posti, 2);
    // Guests come from the booking's own totals, not from its spots, so deleting a spot does not
    // lower them.
    EXPECT_EQ(adulti, 2);
    EXPECT_EQ(minori, 0);
    EXPECT_EQ(bambini, 1);
}

}  // namespace
