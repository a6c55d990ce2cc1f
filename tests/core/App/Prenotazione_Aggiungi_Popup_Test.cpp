/*
 * Exercises the steps behind the pop-ups of the booking wizard: deleting, opening and repricing a
 * row, choosing a package, and picking a spot on the beach view. A purchase is a list of rows in
 * which package and resource rows point to their spot row by its insertion number, while the
 * pop-ups address a row by its view model id. The first fixture works on that document alone. The
 * second also publishes a reading in the shared beach state, a singleton that must be cleared
 * before and after each test. Its tests check that the picker keeps its own reading and that a
 * picked spot enters the document completely or not at all.
 */
#include <gtest/gtest.h>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "App/Prenotazione_Aggiungi_Popup_Unit.h"
#include "App/Prenotazione_Aggiungi_VistaSpiaggia_Unit.h"
#include "Modelli/Scheda/Prenotazione_Passo_SelezionaPacchetto_Modello_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "../Modelli/WizardPopupTestSupport.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Aggiungi_Popup_Test_detail {

using namespace wizard_popup_test;
using Popup = TPrenotazione_Aggiungi_Popup;

class PopupWizard : public WizardPopupTest {};

TEST_F(PopupWizard, DeletingASpotTakesItsPackageAndResourcesAndTheFirstSpotLeftBecomesCurrent) {
    // Posto returns the insertion number of the spot row, the key that child rows hold as their
    // parent; it is not the view model id that EliminaRiga takes.
    const int32_t a1 = Posto(u"{A1}"_s, D(7, 1), 7);
    const int32_t a2 = Posto(u"{A2}"_s, D(7, 1), 7);
    // Adding {A2} has not moved the current spot, so the resource added next belongs to {A1}.
    ASSERT_EQ(R.Parent_PerInserimentoRisorse_NumProg(), a1);
    ASSERT_TRUE(Risorsa(u"{SDR}"_s));
    // Two spots with a package each make four rows, and the resource under {A1} is the fifth.
    ASSERT_EQ(Doc.RowCount(), 5);
    const auto e = Popup::EliminaRiga(Doc, R, Doc.Trova_NumProgr(a1)->ViewModelId());
    EXPECT_TRUE(e.Eliminata);
    EXPECT_TRUE(e.Messaggio.isEmpty());
    EXPECT_TRUE(e.PostoCorrenteCambiato);
    // The spot {A1}, its package and its resource are gone: 5 - 3 = 2.
    ASSERT_EQ(Doc.RowCount(), 2);
    for (const TAcquisti_RowModel* r : Doc.ToArray())
        EXPECT_TRUE(r->NumeroProgressivoDiInserimento == a2 || r->Parent_NumeroProgressivoDiInserimento == a2);
    // Without this move, the next resource would be attached to a spot that no longer exists.
    EXPECT_EQ(R.Parent_PerInserimentoRisorse_NumProg(), a2);
    EXPECT_EQ(R.CellaId_PerInserimentoRisorse(), u"{A2}"_s);
    // The last spot stays, with its message.
    const auto ultimo = Popup::EliminaRiga(Doc, R, Doc.Trova_NumProgr(a2)->ViewModelId());
    EXPECT_FALSE(ultimo.Eliminata);
    EXPECT_EQ(ultimo.Messaggio, u"Non è possibile eliminare: Deve essere presente almeno un posto spiaggia."_s);
    EXPECT_EQ(Doc.RowCount(), 2);
    // A resource row goes alone.
    TAcquisti_RowModel* res = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(res);
    EXPECT_TRUE(Popup::EliminaRiga(Doc, R, res->ViewModelId()).Eliminata);
    EXPECT_EQ(Doc.RowCount(), 2);
}

TEST_F(PopupWizard, ASpotOfTheEditedBookingOpensNeitherPopUp) {
    TPrenotazione_Aggiungi_Documento doc;
    // Needs its own row helper, because a helper works on one purchase and this document has
    // another one; just the period is taken over from the fixture's.
    TPrenotazione_Aggiungi_Righe righe(doc.POS_Acquisto());
    righe.Periodo = R.Periodo;
    // The fourth argument marks the spot as one the booking already has, as the flag asserted
    // below shows. The result is a view model id, hence Trova and not Trova_NumProgr.
    const int32_t vm = righe.Posto_Aggiungi(u"{A1}"_s, 7, u"{PK}"_s, true, D(7, 1));
    TAcquisti_RowModel* spot = doc.POS_Acquisto()->Trova(vm);
    ASSERT_TRUE(spot && spot->SOLO_IN_MEMORIA_PostoEsistenteDaEditare);
    const auto r = Popup::ApriRiga(doc, spot, {});
    EXPECT_FALSE(r.Apri);
    EXPECT_EQ(r.Messaggio, Popup::Testo_PostoEsistente());
    EXPECT_TRUE(r.Messaggio.startsWith(u"Non è possibile modificare qui un posto già acquistato.\n"_s));
    // The package row is found through its spot, and it is refused with a text of its own that
    // still points to adding resources.
    const auto p = Popup::ApriPacchetto(doc, doc.POS_Acquisto()->Find_Pacchetto_perPosto(spot->NumeroProgressivoDiInserimento));
    EXPECT_FALSE(p.Apri);
    EXPECT_EQ(p.Messaggio, u"Non è possibile modificare il pacchetto del posto già acquistato.\nE' possibile aggiungere "
                           u"risorse in questo posto."_s);
}

TEST_F(PopupWizard, TheRowPopUpsCalendarSeesOnlyTheRowsSpotOrNotTheEditedBooking) {
    // {A1} held by the edited booking {E} on 2..3 July and by {ALTRA} on 5 July; {A2} by {ALTRA} on 6 July.
    TElencoDi_Prenotazione list;
    list.Add(Su(u"{E}"_s, D(7, 2), D(7, 3), {u"{A1}"}));
    list.Add(Su(u"{ALTRA}"_s, D(7, 5), D(7, 6), {u"{A1}", u"{A2}"}));
    // The list has taken over its bookings, so the edited one is built again as a separate object
    // with the same id, spot and days.
    auto esistente = Su(u"{E}"_s, D(7, 2), D(7, 3), {u"{A1}"});
    for (const auto modo : {TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione,
                            TView_PO_Add_Mode_Enum::vpoam_AggiungiAcquistoAPrenotazioneEsistente}) {
        SCOPED_TRACE(int(modo));
        TPrenotazione_Aggiungi_Documento doc;
        const auto stato = StatoCelle({u"{A1}"_s, u"{A2}"_s}, D(7, 1), D(7, 7), list);
        doc.ImpostaDati(false, modo, esistente.get(), u"{S1}"_s, stato.get(), D(7, 1), D(7, 7), &Celle);
        TPrenotazione_Aggiungi_Righe righe(doc.POS_Acquisto());
        righe.Periodo = R.Periodo;
        TAcquisti_RowModel* spot = doc.POS_Acquisto()->Trova(righe.Posto_Aggiungi(u"{A1}"_s, 7, u"{PK}"_s, false, D(7, 1)));
        ASSERT_TRUE(spot);
        // The spot row starts on 1 July for 7 days, and the calendar opens on exactly that period.
        const auto a = Popup::ApriRiga(doc, spot, {});
        ASSERT_TRUE(a.Apri) << a.Messaggio.toStdString();
        EXPECT_EQ(a.CellaId, u"{A1}"_s);
        EXPECT_EQ(a.Osservazione_Data, D(7, 1));
        EXPECT_EQ(a.Osservazione_GG, 7);
        ASSERT_TRUE(a.StatoPerCalendario);
        // 5 July is held by {ALTRA}, so it is taken in both modes.
        EXPECT_TRUE(a.StatoPerCalendario->IsGiornoOccupato(D(7, 5)));
        if (modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione) {
            // The state passed in covered {A1} and {A2}; the pop-up gets one cut down to the cell
            // of its row.
            EXPECT_EQ(a.StatoPerCalendario->GetNumeroDiCelle(), 1);
            EXPECT_EQ(a.StatoPerCalendario->GetCellaId(u"{A2}"_s), nullptr);
            // For a new booking {E} is just another booking, so its 2 July counts as taken. In the
            // other mode {E} is the one being edited.
            EXPECT_TRUE(a.StatoPerCalendario->IsGiornoOccupato(D(7, 2)));
        } else {
            EXPECT_FALSE(a.StatoPerCalendario->IsGiornoOccupato(D(7, 2)));  // its own spots are free to it
            EXPECT_FALSE(a.StatoPerCalendario->IsGiornoOccupato(D(7, 3)));
        }
        // A resource row takes its spot row's period.
        righe.ScegliPosto(spot->NumeroProgressivoDiInserimento);
        // Changed from 1 July and 7 days to 3 July and 4 days, so the values expected for the
        // resource cannot be left over from the first opening.
        spot->DataDa = D(7, 3);
        spot->TempoAcquistato.ImpostaGiorni(4);
        const TArticolo_Aggiungi_Esito e = righe.Articolo_Aggiungi(u"{SDR}"_s);
        TAcquisti_RowModel* res = doc.POS_Acquisto()->Trova(e.RigaDaMostrare_VmId);
        ASSERT_TRUE(res);
        const auto ar = Popup::ApriRiga(doc, res, {});
        EXPECT_TRUE(ar.Apri);
        EXPECT_EQ(ar.Osservazione_Data, D(7, 3));
        EXPECT_EQ(ar.Osservazione_GG, 4);
    }
}

TEST_F(PopupWizard, AResourceRepricedForItsQuantityAndAPackageChosenForItsSpot) {
    const int32_t n = Posto(u"{A1}"_s, D(7, 1), 7);
    TAcquisti_RowModel* res = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(res);
    // Read while the quantity is still 1, to compare with the total for 2 after the repricing.
    const Currency uno = res->CalcolaPrezzoTotaleDiRiga().TotaleConIVA;
    ASSERT_TRUE(res->AumentaQta());
    ASSERT_TRUE(Popup::Riga_RicalcolaPrezzo(Doc, res));
    EXPECT_EQ(res->Qta, 2);
    EXPECT_EQ(res->CalcolaPrezzoTotaleDiRiga().TotaleConIVA, uno * Currency(2));
    TAcquisti_RowModel spot;
    EXPECT_FALSE(Popup::Riga_RicalcolaPrezzo(Doc, &spot));  // a spot row has no price source here

    // ScegliPacchetto is given the insertion number of the package row, not that of the spot.
    const int32_t pk = Doc.Find_Pacchetto_perPosto(n)->NumeroProgressivoDiInserimento;
    QString messaggio;
    ASSERT_TRUE(Popup::ScegliPacchetto(Doc, R, pk, u"{PK2}"_s, messaggio));
    EXPECT_EQ(Doc.Find_Pacchetto_perPosto(n)->ModelId, u"{PK2}"_s);
    // The choice changes two rows: the package row takes the new id and the spot row takes the
    // price.
    EXPECT_EQ(Doc.Trova_NumProgr(n)->PrezzoTotale, PrezzoListino("30", D(7, 1), 7, 2));
    // NessunPacchetto is a real choice with an id of its own: it returns true, empties the
    // package's ModelId and sets the spot's price to zero. An empty id, as below, means that
    // nothing was chosen.
    ASSERT_TRUE(Popup::ScegliPacchetto(Doc, R, pk, TPacchetti_Ids::NessunPacchetto, messaggio));
    EXPECT_TRUE(Doc.Find_Pacchetto_perPosto(n)->ModelId.isEmpty());
    EXPECT_EQ(Doc.Trova_NumProgr(n)->PrezzoTotale, Currency());
    EXPECT_FALSE(Popup::ScegliPacchetto(Doc, R, pk, QString(), messaggio));  // nothing chosen: just closes
    EXPECT_TRUE(messaggio.isEmpty());
}

TEST_F(PopupWizard, ThePackageStepsHintTellsTheDaysOrWhyTheListIsEmpty) {
    // Builds a new request for each call, because the model takes ownership of it.
    const auto richiesta = [](const QString& a_spiaggia) {
        auto r = std::make_unique<TCercaPacchettiCompatibili_Richiesta>();
        r->SpiaggiaId_List()->Add(a_spiaggia);
        return r;
    };
    const int32_t cinque = Posto(u"{A1}"_s, D(7, 1), 5);
    const int32_t uno = Posto(u"{A2}"_s, D(7, 2), 1);
    struct Caso {
        const char* Nome;
        QString Spiaggia;
        int32_t Riga;
        QString Suggerimento;
        int Pacchetti;
    };
    // The first two cases reach the days by different rows, the package row for 5 days and the
    // spot row itself for 1 day, which also needs the singular "giorno". Row 0 stands for no row,
    // so there are no days to name.
    const Caso casi[] = {
        {"five days", u"{S1}"_s, Doc.Find_Pacchetto_perPosto(cinque)->NumeroProgressivoDiInserimento,
         u"Seleziona il pacchetto desiderato\nIl prezzo è calcolato per 5 giorni"_s, 2},
        {"one day, asked on the spot row", u"{S1}"_s, uno, u"Seleziona il pacchetto desiderato\nIl prezzo è calcolato per 1 giorno"_s,
         2},
        {"no row", u"{S1}"_s, 0, TTraduci::Id(383), 2},
        {"no package of that beach", u"{S9}"_s, 0, u"Nessun pacchetto compatibile"_s, 0},
    };
    // A new model for each case, so neither filter nor list carries over.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TPrenotazione_Passo_SelezionaPacchetto_Modello m;
        m.ImpostaParametri(richiesta(c.Spiaggia), true, &Doc, c.Riga, u"Lido"_s);
        EXPECT_EQ(m.Filtro(), TMostraPacchetti_Enum::MostraPacchetti_SoloPacchettiCompatibili);
        EXPECT_TRUE(m.FiltriAbilitati());
        EXPECT_EQ(m.Suggerimento(), c.Suggerimento);
        ASSERT_EQ(m.Pacchetti().size(), c.Pacchetti);
        if (c.Pacchetti == 0) {
            // The text names the beach by the name passed in, "Lido", not by the id {S9} of the
            // request.
            EXPECT_EQ(m.TestoNessunPacchetto(), u"Nessun pacchetto definito per la spiaggia \"Lido\".\n\nAggiungere almeno un "
                                                u"pacchetto in \"Progetto | Pacchetti\", quindi impostare il listino prezzi."_s);
        } else {
            EXPECT_TRUE(m.TestoNessunPacchetto().isEmpty());
            EXPECT_EQ(m.Pacchetti()[0]->PacchettoId(), u"{PK}"_s);  // the cheaper first
        }
    }
    // No request: every package, the filters off; a second tap on the same filter does nothing.
    TPrenotazione_Passo_SelezionaPacchetto_Modello tutti;
    tutti.ImpostaParametri(nullptr, true, nullptr, 0, QString());
    EXPECT_FALSE(tutti.FiltriAbilitati());
    EXPECT_EQ(tutti.Filtro(), TMostraPacchetti_Enum::MostraPacchetti_Tutti);
    // The result tells whether the filter changed: false for the one already set, true for
    // another.
    EXPECT_FALSE(tutti.ImpostaFiltro(TMostraPacchetti_Enum::MostraPacchetti_Tutti));
    EXPECT_TRUE(tutti.ImpostaFiltro(TMostraPacchetti_Enum::MostraPacchetti_SoloPacchettiCompatibili));
    // With no enabled package at all the list is empty.
    for (TPacchetto* p : TCalvexa::Instance().Pacchetti()->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        p->SetAbilitato(false);
    // Filled after the packages were disabled. The request names {S1}, which had two packages in
    // the cases above, so the empty list comes from the disabling, and the hint differs from the
    // one for a beach without compatible packages.
    TPrenotazione_Passo_SelezionaPacchetto_Modello vuoto;
    vuoto.ImpostaParametri(richiesta(u"{S1}"_s), true, nullptr, 0, u"Lido"_s);
    EXPECT_EQ(vuoto.Suggerimento(), u"L'elenco è vuoto."_s);
    EXPECT_TRUE(vuoto.Pacchetti().isEmpty());
    EXPECT_EQ(TPacchetti_Ids::NessunPacchetto, u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}"_s);
}

// The beach view over the shared reading of 1..31 July: {A1} held 1..3 by {B1}.
class VistaSpiaggiaWizard : public WizardPopupTest {
protected:
    // The order matters: the shared reading is cleared before anything can use it, and Righe is
    // made after ImpostaDati because it works on the purchase created there.
    void SetUp() override {
        WizardPopupTest::SetUp();
        wizard_popup_test::AzzeraLetturaCondivisa();
        // Starts with {A1} alone, so a test can see the cell of another spot being added when that
        // spot is picked.
        Celle.Aggiorna(TCalvexa::Instance().GetTopologia(), {u"{A1}"_s});
        Wiz.ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 5),
                        D(7, 7), &Celle);
        Righe = std::make_unique<TPrenotazione_Aggiungi_Righe>(Wiz.POS_Acquisto());
        Righe->Periodo = R.Periodo;
        Righe->Celle_InfoDaTopologia = Wiz.Celle_InfoDaTopologia();
        // The spot is taken from 5 July for 3 days, clear of the 1 to 3 July held by {B1}. A
        // result of 0 would mean that no row was added.
        ASSERT_NE(Righe->Posto_Aggiungi(u"{A1}"_s, 3, u"{PK}"_s, false, D(7, 5)), 0);
        Condividi(Leggi({{u"{B1}"_s, u"{A1}"_s}}));
    }
    void TearDown() override {
        wizard_popup_test::AzzeraLetturaCondivisa();
        WizardPopupTest::TearDown();
    }
    // Makes a reading of 1 to 31 July from pairs of booking id and cell. Each booking holds 1 to 3
    // July; it is built on {A1} and its position is then moved to the cell of the pair.
    static std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Leggi(const QList<std::pair<QString, QString>>& a_po) {
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        for (const auto& [id, cella] : a_po) {
            auto b = Su(id, D(7, 1), D(7, 3), {u"{A1}"});
            b->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = cella;
            b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = u"{S1}"_s;
            list->Add(std::move(b));
        }
        TPeriodoDiOsservazione_PiuGiorni letto(D(7, 1), true, D(7, 31), true);
        auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
        r->GeneraStatoOccupazione(&letto, 0);
        return r;
    }
    // Replaces the shared reading with a new result object, so a reading taken earlier is not
    // altered by it.
    static void Condividi(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_r) {
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(std::move(a_r), 3),
                                                            false);
    }
    // The booking ids of the shared reading of now.
    static QStringList IdsCondivisi() {
        // Holds a use of the shared reading while the ids are copied out, and releases it on
        // return. Without a valid reading the list stays empty.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
        QStringList out;
        if (uso.Valido())
            for (const auto& b : uso.Valido()->Bookings()->List()) out << b->Id;
        return out;
    }
    TPrenotazione_Aggiungi_Documento Wiz;
    // Declared after Wiz and so destroyed before it, as it works on a purchase that belongs to
    // Wiz.
    std::unique_ptr<TPrenotazione_Aggiungi_Righe> Righe;  // on the purchase ImpostaDati made
};

TEST_F(VistaSpiaggiaWizard, TheViewHoldsTheBookingBeingBuiltBesideTheSharedReadingWhichStaysAsItIs) {
    // The empty id asks for a new one for the booking being built.
    const TVistaSpiaggia_Dati d = TPrenotazione_Aggiungi_VistaSpiaggia::Apri(Wiz, QString(), TBeachView_SharedState::Instance());
    ASSERT_TRUE(d.OK);
    EXPECT_EQ(d.SpiaggiaId, u"{S1}"_s);
    EXPECT_EQ(d.DataIniziale, D(7, 5));
    ASSERT_TRUE(d.Lettura && d.InCostruzione);
    EXPECT_EQ(d.InCostruzione->Id, d.CurrentBooking_Id);
    // A GUID in braces: 32 digits, 4 hyphens and 2 braces.
    EXPECT_EQ(d.CurrentBooking_Id.size(), 38);
    EXPECT_EQ(d.InCostruzione->Codice, u"*"_s);  // no booking number is used up
    ASSERT_EQ(d.InCostruzione->PosizioniSullaSpiaggia()->ToArray().size(), 1);
    EXPECT_EQ(d.InCostruzione->PosizioniSullaSpiaggia()->ToArray().front()->CellaId, u"{A1}"_s);
    EXPECT_EQ(TBeachView_SharedState::Instance()->DataFromRep_UseCount(), 0);  // no use held while the picker is open
    // While the picker is open the shared reading is replaced, then a booking merged in place.
    Condividi(Leggi({{u"{B1}"_s, u"{A1}"_s}, {u"{B2}"_s, u"{A2}"_s}}));
    auto nuova = Su(u"{B3}"_s, D(7, 10), D(7, 12), {u"{A3}"});
    // {B3} is not yet in the shared reading, so replacing it adds it.
    TBeachView_SharedState::Instance()->Booking_Replace(nuova.get());
    // The picker still reads its own reading; the shared one holds every booking once and no temporary one.
    EXPECT_EQ(d.Lettura->POList()->Count(), 1);
    QStringList ids = IdsCondivisi();
    // Sorted because the order of the shared list is not what is checked here.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{u"{B1}"_s, u"{B2}"_s, u"{B3}"_s}));
    EXPECT_FALSE(ids.contains(d.CurrentBooking_Id));
}

TEST_F(VistaSpiaggiaWizard, APickedSpotBecomesANewCurrentSpotRowWithTheChosenSpotsStateMadeAgain) {
    QString errore;
    // The added 0.3 is a time of day, 7:12, as a picked date may carry one. The row must start at
    // the date alone, which the check on DataDa shows.
    const int32_t vm = TPrenotazione_Aggiungi_VistaSpiaggia::Posto_AggiungiDaViewSpiaggia(
        Wiz, *Righe, u"{A2}"_s, D(7, 10) + 0.3, 4, TBeachView_SharedState::Instance(), nullptr, errore);
    ASSERT_NE(vm, 0) << errore.toStdString();
    const TAcquisti_RowModel* r = Wiz.POS_Acquisto()->Trova(vm);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ModelId, u"{A2}"_s);
    EXPECT_EQ(r->DataDa, D(7, 10));
    EXPECT_EQ(r->TempoAcquistato.Giorni, 4);
    // The new row also becomes the parent for resources, so what is added next goes to the picked
    // spot and not to {A1}.
    EXPECT_EQ(Righe->Parent_PerInserimentoRisorse_NumProg(), r->NumeroProgressivoDiInserimento);
    EXPECT_EQ(Righe->CellaId_PerInserimentoRisorse(), u"{A2}"_s);
    ASSERT_TRUE(Wiz.Celle_InfoDaTopologia());
    // {A1} was there from SetUp, and the picked {A2} has been added to the known cells.
    EXPECT_EQ(Wiz.Celle_InfoDaTopologia()->GetNumeroDiCelle(), 2);
    ASSERT_TRUE(Wiz.Celle_StatoPO());
    // {A1} is taken on 2 July by {B1}, which is known from the shared reading alone: the state was
    // made again from it and covers the earlier spot too.
    EXPECT_TRUE(Wiz.Celle_StatoPO()->GetCellaId(u"{A1}"_s)->IsGiornoOccupato(D(7, 2)));
    EXPECT_EQ(Wiz.POS_Acquisto()->Count_Cells_NotDeleted(), 2);
    // The booking built now holds both spots.
    const auto po = Wiz.CreaPrenotazioneDaSalvare(u"PO-1"_s);
    ASSERT_TRUE(po);
    EXPECT_EQ(po->PosizioniSullaSpiaggia()->ToArray().size(), 2);
}

TEST_F(VistaSpiaggiaWizard, WithoutAValidSharedReadingNothingOpensAndNothingIsAdded) {
    // Takes away the reading SetUp had shared, while the spot {A1} stays in the document.
    wizard_popup_test::AzzeraLetturaCondivisa();
    EXPECT_FALSE(TPrenotazione_Aggiungi_VistaSpiaggia::Apri(Wiz, QString(), TBeachView_SharedState::Instance()).OK);
    // The failed opening must not leave a use of the shared reading behind.
    EXPECT_EQ(TBeachView_SharedState::Instance()->DataFromRep_UseCount(), 0);
    QString errore;
    EXPECT_EQ(TPrenotazione_Aggiungi_VistaSpiaggia::Posto_AggiungiDaViewSpiaggia(
                  Wiz, *Righe, u"{A2}"_s, D(7, 10), 4, TBeachView_SharedState::Instance(), nullptr, errore),
              0);
    EXPECT_EQ(errore, u"Non è possibile generare lo stato prenotazione."_s);
    // Still just the spot from SetUp: the failure left neither a row nor, as the next check shows,
    // a cell for {A2}.
    EXPECT_EQ(Wiz.POS_Acquisto()->Count_Cells_NotDeleted(), 1);
    EXPECT_EQ(Wiz.Celle_InfoDaTopologia()->GetNumeroDiCelle(), 1);
}

}  // namespace Prenotazione_Aggiungi_Popup_Test_detail
