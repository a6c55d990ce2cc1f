/*
 * Checks how the occupancy of selected beach spots is worked out from a reading of bookings, how
 * the editor state resolves beach, sector and spot, and how many free days a spot shows while a
 * booking is being edited. DueSpiagge supplies a topology of two beaches, and Lettura builds on it
 * a reading of July with one booking on each beach. The cases pass both to the code under test and
 * look at the resulting state. Since the dates and ids are shared, a change to either helper
 * alters the expected day counts below.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "../../Data/BookingDbTestSupport.h"
#include "App/Calvexa_Prenotazione_CelleSelezionate_Stato_Calcola_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "App/SelezionaPostoSpiaggia_Regole_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace CelleSelezionate_Stato_Test_detail {

using DateTimeCore::EncodeDate;

TDateTime L(int a_day) { return EncodeDate(2024, 7, a_day); }

// Beaches {S1} (umbrellas {U1}, {U2} of sector {A}) and {S2} (umbrella {V1} of sector {B}).
std::shared_ptr<TTopologia> DueSpiagge() {
    auto t = std::make_shared<TTopologia>();
    // Builds one beach with a single sector. Each part is filled first and then moved into its
    // parent, after which the local pointer is empty and must not be used again.
    const auto spiaggia = [&](const QString& a_id, const QString& a_settore, const QStringList& a_celle) {
        auto s = std::make_unique<TSpiaggia>();
        s->Id = a_id;
        s->Nome = a_id;
        auto st = std::make_unique<TSettore>();
        st->SettoreId = a_settore;
        int n = 0;
        for (const QString& id : a_celle) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = id;
            c->Numero = ++n;
            c->TipoCella = 11;
            c->Visibile = true;
            st->Add(std::move(c));
        }
        s->Settori()->Add(std::move(st));
        (void)t->Spiagge()->Add(std::move(s));
    };
    spiaggia(u"{S1}"_s, u"{A}"_s, {u"{U1}"_s, u"{U2}"_s});
    spiaggia(u"{S2}"_s, u"{B}"_s, {u"{V1}"_s});
    return t;
}

std::unique_ptr<TPrenotazione> Su(const QString& a_id, TDateTime a_da, TDateTime a_a, const QString& a_cella,
                                  const QString& a_spiaggia) {
    auto b = booking_db_test::Booking(a_id, a_da, a_a, a_cella);
    b->Id = a_id;
    // The position made by the shared helper is changed in place, because the tests need bookings
    // on both beaches. The booking must have at least one position, or front() has nothing to
    // return.
    b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = a_spiaggia;
    return b;
}

// Read 1..31 July: {U1} held 1..12 by {B1}, {V1} 14..20 by {B2}.
std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> Lettura(const std::shared_ptr<const TTopologia>& a_t,
                                                                        bool a_ok = true) {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Su(u"{B1}"_s, L(1), L(12), u"{U1}"_s, u"{S1}"_s));
    list->Add(Su(u"{B2}"_s, L(14), L(20), u"{V1}"_s, u"{S2}"_s));
    TPeriodoDiOsservazione_PiuGiorni letto(L(1), true, L(31), true);
    // A failed reading carries an error text but still receives the full list of bookings. The
    // failure cases therefore show that the flag decides, not missing data.
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(a_ok, a_ok ? QString() : u"Timeout"_s, &letto,
                                                                         std::move(list), nullptr);
    r->SetTopologia(a_t);
    r->GeneraStatoOccupazione(&letto, 0);
    return r;
}

// Spots of different beaches may be selected together. An unknown id among them is dropped without
// making the state invalid.
TEST(StatoCelleSelezionate, SpotsOfTwoBeachesReadWellGiveAValidStateAcrossBoth) {
    const auto t = DueSpiagge();
    auto s = CelleSelezionate_CreaStatoPrenotazione(Lettura(t), {u"{U1}"_s, u"{V1}"_s, u"{ZZ}"_s}, t);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->FValido) << s->FErrorText.toStdString();
    EXPECT_TRUE(s->FErrorText.isEmpty());
    EXPECT_EQ(s->FCelleId, (QStringList{u"{U1}"_s, u"{V1}"_s}));  // the found ids
    ASSERT_TRUE(s->CelleStatoPO());
    EXPECT_EQ(s->CelleStatoPO()->GetNumeroDiCelle(), 2);
    EXPECT_TRUE(s->CelleStatoPO()->GetCellaId(u"{U1}"_s)->IsGiornoOccupato(L(5)));
    EXPECT_TRUE(s->CelleStatoPO()->GetCellaId(u"{V1}"_s)->IsGiornoOccupato(L(15)));
    // Day 13 lies between the two bookings, 1 to 12 and 14 to 20, so the combined state is free on
    // that day.
    EXPECT_FALSE(s->CelleStatoPO()->IsGiornoOccupato(L(13)));
    EXPECT_EQ(s->CelleInfo()->GetNumeroDiCelle(), 2);
}

// Failures are reported inside the returned object, which is never null in these cases.
TEST(StatoCelleSelezionate, EveryFailureComesBackAsAnInvalidStateWithItsText) {
    const auto t = DueSpiagge();
    struct Caso {
        const char* Nome;
        QStringList Ids;
        bool LetturaOK;
        // When set, no reading is passed at all and LetturaOK has no effect.
        bool SenzaLettura;
        QString Errore;
    };
    const Caso casi[] = {
        {"no id in the topology", {u"{ZZ}"_s, QString()}, true, false, u"Solo una spiaggia consentita. Numero di spiagge: 0."_s},
        {"no id at all", {}, true, false, u"Solo una spiaggia consentita. Numero di spiagge: 0."_s},
        {"a reading with an error", {u"{U1}"_s}, false, false, u"Non è possibile generare lo stato prenotazione."_s},
        {"no reading", {u"{U1}"_s, u"{U2}"_s}, true, true, u"Non è possibile generare lo stato prenotazione."_s},
        {"two beaches, a reading with an error", {u"{U1}"_s, u"{V1}"_s}, false, false,
         u"Non è possibile generare lo stato prenotazione."_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto s = CelleSelezionate_CreaStatoPrenotazione(c.SenzaLettura ? nullptr : Lettura(t, c.LetturaOK), c.Ids, t);
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->FValido);
        // The state has its own text for a bad reading. The "Timeout" stored in the reading does
        // not appear in it.
        EXPECT_EQ(s->FErrorText, c.Errore);
        // Even an invalid state holds an occupancy object, with no spots in it, so callers can
        // read it without a null check.
        ASSERT_TRUE(s->CelleStatoPO());
        EXPECT_EQ(s->CelleStatoPO()->Count(), 0);
    }
}

TEST(StatoCelleSelezionate, SpotsOfOneBeachKeepTheGivenIdsAndHandTheirObjectsOverOnce) {
    const auto t = DueSpiagge();
    auto s = CelleSelezionate_CreaStatoPrenotazione(Lettura(t), {u"{U2}"_s, u"{U1}"_s}, t);
    ASSERT_TRUE(s && s->FValido) << s->FErrorText.toStdString();
    // The order of the request is kept, {U2} before {U1}, although the sector lists them the other
    // way round.
    EXPECT_EQ(s->FCelleId, (QStringList{u"{U2}"_s, u"{U1}"_s}));
    auto info = s->GetCelleInfo_TakeOwnership();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetNumeroDiCelle(), 2);
    // Ownership passes to the caller on the first call, and a second one gets null. The spot
    // information and the occupancy are handed over independently of each other.
    EXPECT_EQ(s->GetCelleInfo_TakeOwnership(), nullptr);
    auto stato = s->GetCelleStatoPO_TakeOwnership();
    ASSERT_TRUE(stato);
    EXPECT_TRUE(stato->IsGiornoOccupato(L(3)));
    EXPECT_EQ(s->GetCelleStatoPO_TakeOwnership(), nullptr);
}

// Each id is looked up within what was set before it, so the order is topology, beach, sector,
// spot.
TEST(EditorState, TheBeachSectorAndSpotResolveInTurnAndAnEmptyIdForgetsItsModel) {
    TEditor_ControllerState e;
    e.SetTopologia(DueSpiagge());
    e.SetSpiaggiaId(u"{S1}"_s);
    e.SetSettoreId(u"{A}"_s);
    e.SetCellaId(u"{U2}"_s);
    ASSERT_TRUE(e.FSpiaggiaModel && e.FSettoreModel && e.FCellaModel);
    EXPECT_EQ(e.FCellaModel->CellaId, u"{U2}"_s);
    EXPECT_EQ(e.GetCella(u"{V1}"_s), nullptr);  // another beach's spot
    // This lookup names its beach, so it finds a sector of {S2} while {S1} is the current one.
    EXPECT_EQ(e.GetSettore(u"{S2}"_s, u"{B}"_s)->SettoreId, u"{B}"_s);
    EXPECT_EQ(e.GetSettore(u"{S9}"_s, u"{B}"_s), nullptr);
    e.SetCellaId(QString());
    EXPECT_EQ(e.FCellaModel, nullptr);
    e.SetSettoreId(u"{B}"_s);  // not a sector of the current beach
    // The previous sector {A} must not survive a failed lookup, or the id and the model would
    // point to different sectors.
    EXPECT_EQ(e.FSettoreModel, nullptr);
    e.Clear();
    EXPECT_TRUE(e.FSpiaggiaId.isEmpty() && e.FSettoreId.isEmpty() && e.FCellaId.isEmpty());
    EXPECT_EQ(e.FSpiaggiaModel, nullptr);
    // The topology is dropped as well, so it has to be set again before any new id can resolve.
    EXPECT_EQ(e.FTopologiaModel, nullptr);
}

TEST(VistaPrivataSpiaggia, TheBookingBeingBuiltHoldsItsSpotsAndTheEditedOneIsLeftOutWhole) {
    // {U1} held 1..12 by {B1}; the edited booking {B1} becomes, in its new form, {U2} 10..11.
    const auto t = DueSpiagge();
    const auto lettura = Lettura(t);
    auto nuova = Su(u"{NUOVA}"_s, L(10), L(11), u"{U2}"_s, u"{S1}"_s);
    const auto base = TSelezionaPosto_Regole::CalcolaGiorniLiberi(lettura, u"{S1}"_s, L(10), QString());
    // Leaves out {B1} and counts the new form in its place. The new booking is lent as a plain
    // pointer and stays with the caller, who uses it again below.
    const auto vista = TSelezionaPosto_Regole::CalcolaGiorniLiberi(lettura, u"{S1}"_s, L(10), u"{B1}"_s, nuova.get());
    ASSERT_TRUE(base.OK && vista.OK);
    // Free days are counted from the 10th up to the first occupied one. {U1} is held until the
    // 12th, which gives 0 free and 3 occupied (10, 11 and 12), even though it is free later on.
    EXPECT_EQ(base.GGLiberi->value(u"{U1}"_s), 0);
    EXPECT_EQ(base.GGOccupati->value(u"{U1}"_s), 3);
    // From the 10th to the end of the reading on the 31st, both included: 31 - 10 + 1 = 22.
    EXPECT_EQ(base.GGLiberi->value(u"{U2}"_s), 22);
    EXPECT_EQ(vista.GGLiberi->value(u"{U1}"_s), 22);  // the old form is gone
    EXPECT_EQ(vista.GGLiberi->value(u"{U2}"_s), 0);   // the new form holds its spot
    EXPECT_EQ(vista.GGOccupati->value(u"{U2}"_s), 2);
    // The reading itself is untouched.
    EXPECT_EQ(lettura->POList()->Count(), 2);
    // The booking being built is counted in the view only. Adding it to the shared reading would
    // make it visible to every other user of that reading.
    EXPECT_FALSE(lettura->POList()->Find(u"{NUOVA}"_s));
    // The tapped spot's state counts it too.
    auto p = TSelezionaPosto_Regole::LeggiStatoPosto(lettura, t, u"{U2}"_s, u"{B1}"_s, u"{NUOVA}"_s, nuova.get());
    ASSERT_TRUE(p && p->GetSpotStateRef());
    EXPECT_TRUE(p->GetSpotStateRef()->IsGiornoOccupato(L(10)));
    EXPECT_FALSE(p->GetSpotStateRef()->IsGiornoOccupato(L(12)));
    auto p1 = TSelezionaPosto_Regole::LeggiStatoPosto(lettura, t, u"{U1}"_s, u"{B1}"_s, u"{NUOVA}"_s, nuova.get());
    ASSERT_TRUE(p1 && p1->GetSpotStateRef());
    // Day 5 lies before the new dates and would still be occupied if only the overlapping days of
    // {B1} were removed.
    EXPECT_FALSE(p1->GetSpotStateRef()->IsGiornoOccupato(L(5)));
}

}  // namespace CelleSelezionate_Stato_Test_detail
