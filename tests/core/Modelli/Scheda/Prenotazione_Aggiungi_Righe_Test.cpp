/*
 * Checks how TPrenotazione_Aggiungi_Righe turns selected spots, a copy list or an existing booking
 * into purchase rows, and how taps on articles then change them. R writes into Doc and reads the
 * period and the spots that the fixture gives it. Spot rows come first and make the first spot
 * current; articles and tile prices then follow the current spot until ScegliPosto changes it or
 * PostoPerRisorse_Pulisci clears it. The project and the clock are global, so SetUp prepares them
 * again for each test.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Aggiungi_Righe_Test_detail {

using namespace prezzi_test;
using prenotazione_test::S;
using Calc = TListino_Calcoli_GrigliaPrezziPerEntita;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;
namespace Ids = TWrapList_Risorse_Ids;

// Price per day of price-list rows 1-2 and 3-5 for 1, 3, 5 and 7 days.
std::unique_ptr<TListino_List> ListinoGiorni(const char* a_base) {
    // Rows 1-2 cost the base less 0 to 3, rows 3-5 the base less 10 to 13. With base 20, 7 days in
    // row 2 are 17 a day, 119 in all; in row 3 they are 7 a day, 49 in all.
    const Currency b = C(a_base);
    const auto p = [&](int a_meno) { return TCella{true, b - Currency::FromInt64(a_meno)}; };
    return Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 3, 5, 7}, {{1, 2}, {3, 5}},
                               {{p(0), p(1), p(2), p(3)}, {p(10), p(11), p(12), p(13)}}),
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
}

// The booking tests' project ("{A1}" row 2, "{A2}" row 2, "{A3}" row 3) on 1 July 2024 with:
// package "{PK}" (20 a day, on beach "{S1}", default of "{A1}" and "{A2}"), package "{PK2}"
// (30 a day, same beach), resource "{SDR}" (20 a day) priced by day.
class RigheWizard : public PrezziTest {
protected:
    // The project is emptied and refilled first, because the lines below look up resources,
    // packages and spots that must already exist.
    void SetUp() override {
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        PrezziTest::SetUp();
        // The clock stands at 0.4 of a day into 1 July, so the period starts today and a date in
        // June is past.
        TClock::SetFixedNow(D(7, 1) + 0.4);
        TCalvexa& root = TCalvexa::Instance();
        root.Risorse()->Find(u"{SDR}"_s)->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni("20").get());
        TPacchetto* pk = root.Pacchetti()->Find(u"{PK}"_s);
        pk->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni("20").get());
        pk->SetSpiaggiaId(u"{S1}"_s);
        auto pk2 = std::make_unique<TPacchetto>();
        pk2->SetPacchettoId(u"{PK2}"_s);
        pk2->SetNome(u"Premium"_s);
        pk2->SetSpiaggiaId(u"{S1}"_s);
        pk2->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni("30").get());
        ASSERT_TRUE(root.Pacchetti()->Add(std::move(pk2)));
        // "{A3}" is left without a default package, which the tile price test relies on.
        for (const char16_t* id : {u"{A1}", u"{A2}"})
            root.GetTopologia()->TrovaCella_SoloCella(S(id))->PacchettoPredefinitoId = u"{PK}"_s;
        // "{A3}" an umbrella of price-list row 3: priced apart from "{A1}" (row 2).
        TCellaNelSettore* a3 = root.GetTopologia()->TrovaCella_SoloCella(u"{A3}"_s);
        a3->TipoCella = 11;
        a3->FilaPerListino = 3;
        // Cleared after the row of "{A3}" has changed, so that no row remembered earlier is used
        // for its price.
        TSpot_PriceListRow_Helper::Cache_Clear();
        R.Periodo.Osservazione_DataIniziale = D(7, 1);
        R.Periodo.Osservazione_NumeroDiGG = 7;
        R.Periodo.Permanenza_NumeroDiGG = 7;
        R.Periodo.Permanenza_DataDa = D(7, 1);
        R.Periodo.Permanenza_DataA = D(7, 7);
        // R keeps the address of Celle, still empty here. Seleziona fills the same object, so it
        // must run before Righe_DaCelleSelezionate.
        R.Celle_InfoDaTopologia = &Celle;
    }
    void TearDown() override {
        prenotazione_test::SvuotaProgetto();
        PrezziTest::TearDown();
    }
    void Seleziona(const QStringList& a_ids) { Celle.Aggiorna(TCalvexa::Instance().GetTopologia(), a_ids); }
    // Looks a row up by its insertion number, while Doc.Trova takes the view model id. Package
    // rows are numbered too.
    TAcquisti_RowModel* Posto(int32_t a_numProgr) const { return Doc.Trova_NumProgr(a_numProgr); }
    // Prices a fresh list directly, without R or the project, as a yardstick for the rows. It uses
    // EXPECT because ASSERT returns no value.
    Currency Prezzo(const char* a_base, int32_t a_gg, int32_t a_fila) const {
        const auto l = ListinoGiorni(a_base);
        const auto r = Calc::DeterminaPrezzo(l.get(), D(7, 1), a_gg, a_fila);
        EXPECT_TRUE(r.RisultatoValido) << r.ErrorText;
        return r.Prezzo;
    }
    // Rows and totals as text, to compare a purchase before and after.
    QString Impronta() const {
        // Dates, days and quantity are not in the text, so a change in one of them shows only if
        // it moves a price.
        QString out;
        for (const TAcquisti_RowModel* r : Doc.ToArray())
            out += Format(u"%d|%d|%s|%s|%s|%s;"_s, {r->NumeroProgressivoDiInserimento, r->ModelType, r->ModelId,
                                                   r->PrezzoTotale.ToString(), r->Nome,
                                                   r->IsDeleted ? u"D"_s : u"-"_s});
        return out + Doc.CalcolaTotali().Grandtotal.ToString();
    }

    // Doc must stay above R, because members are built in this order and R takes its address.
    TPOS_Acquisto Doc;
    TInformazioniTopologia_PiuCelle Celle;
    TPrenotazione_Aggiungi_Righe R{&Doc};
};

TEST_F(RigheWizard, TwoSelectedSpotsGiveTwoSpotRowsEachWithItsDefaultPackageTheFirstCurrent) {
    Seleziona({u"{A1}"_s, u"{A2}"_s});
    R.Righe_DaCelleSelezionate();
    // Each spot row is followed by its package row: the spots are numbered 1 and 3, the packages 2
    // and 4.
    ASSERT_EQ(Doc.RowCount(), 4);
    const TAcquisti_RowModel* a1 = Posto(1);
    const TAcquisti_RowModel* a2 = Posto(3);
    ASSERT_TRUE(a1 && a2);
    EXPECT_EQ(a1->ModelType, TModelTypes::Posto);
    EXPECT_EQ(a1->ModelId, u"{A1}"_s);
    EXPECT_EQ(a1->DataDa, D(7, 1));
    EXPECT_EQ(a1->TempoAcquistato.Giorni, 7);
    EXPECT_FALSE(a1->PuoiModificareQta);
    EXPECT_TRUE(a1->PuoiModificareTempo);
    for (int32_t n : {1, 3}) {
        const TAcquisti_RowModel* pr = Doc.Find_Pacchetto_perPosto(n);
        ASSERT_NE(pr, nullptr);
        EXPECT_EQ(pr->ModelId, u"{PK}"_s);
        EXPECT_EQ(pr->Nome, u"Standard"_s);
        EXPECT_EQ(pr->CellaId, Posto(n)->ModelId);
    }
    EXPECT_EQ(R.CellaId_PerInserimentoRisorse(), u"{A1}"_s);
    EXPECT_EQ(R.Parent_PerInserimentoRisorse_NumProg(), 1);
    EXPECT_EQ(R.Parent_PerInserimentoRisorse_VmId(), a1->ViewModelId());
    EXPECT_EQ(R.WrapList_Titolo(), u"Tocca per aggiungere a  "_s + TPrenotazione_Aggiungi_Righe::NomeCella(u"{A1}"_s, true));
    EXPECT_EQ(R.SpiaggiaUnica(), u"{S1}"_s);
}

// The package sets the price but the spot row bears it, so the grand total counts it once.
TEST_F(RigheWizard, TheSpotRowCarriesThePackagePriceAndThePackageRowIsAZeroMarker) {
    Seleziona({u"{A1}"_s});
    R.Righe_DaCelleSelezionate();
    const TAcquisti_RowModel* posto = Posto(1);
    const TAcquisti_RowModel* pr = Doc.Find_Pacchetto_perPosto(1);
    ASSERT_TRUE(posto && pr);
    EXPECT_EQ(posto->PrezzoTotale, Prezzo("20", 7, 2));
    EXPECT_EQ(posto->PrezzoTotale, C("119"));
    EXPECT_TRUE(posto->PrezzoDeterminato);
    EXPECT_FALSE(posto->PrezzoManuale);
    EXPECT_TRUE(pr->PrezzoManuale);
    EXPECT_EQ(pr->PrezzoTotale, Currency());
    EXPECT_EQ(pr->PrezzoUnitario, Currency());
    EXPECT_FALSE(pr->PrezzoDeterminato);
    EXPECT_EQ(Doc.CalcolaTotali().Grandtotal, C("119"));

    int32_t vm = 0;
    ASSERT_TRUE(R.Posto_ImpostaPacchetto(1, u"{PK2}"_s, vm));
    EXPECT_EQ(vm, pr->ViewModelId());  // the same package row, another package
    EXPECT_EQ(Doc.RowCount(), 2);
    // posto still points to the same row, repriced in place: 30 - 3 = 27 a day for 7 days.
    EXPECT_EQ(posto->PrezzoTotale, C("189"));
    EXPECT_FALSE(R.Posto_ImpostaPacchetto(2, u"{PK2}"_s, vm));  // 2 is the package row, not a spot
}

// Codice, Numero and NumeroNelSettore are written into the spot before it is named; the two texts
// are the results for false and for true.
struct TNomeCaso {
    const char16_t* Cella;
    const char16_t* Codice;
    int32_t Numero;
    int32_t NumeroNelSettore;
    const char16_t* Atteso;
    const char16_t* AttesoConTipo;
};

class NomeCella : public RigheWizard, public ::testing::WithParamInterface<TNomeCaso> {};

// The flag does not add the kind, it moves it: false puts "Ombrellone" at the end, true at the
// start.
TEST_P(NomeCella, CodeOrNumberThenPriceListRowThenKind) {
    const TNomeCaso& c = GetParam();
    TCellaNelSettore* cella = TCalvexa::Instance().GetTopologia()->TrovaCella_SoloCella(S(c.Cella));
    ASSERT_NE(cella, nullptr);
    cella->Codice = S(c.Codice);
    cella->Numero = c.Numero;
    cella->NumeroNelSettore = c.NumeroNelSettore;
    EXPECT_EQ(TPrenotazione_Aggiungi_Righe::NomeCella(S(c.Cella), false), S(c.Atteso));
    EXPECT_EQ(TPrenotazione_Aggiungi_Righe::NomeCella(S(c.Cella), true), S(c.AttesoConTipo));
}

// The cases walk down the fallbacks. A code wins over the numbers and also leaves out "Fila";
// without a code, Numero 15 wins over NumeroNelSettore 2; with Numero 0 the 4 is used; with both 0
// no number is written. "{A2}" shows no kind, so its two texts are equal.
INSTANTIATE_TEST_SUITE_P(
    Nomi, NomeCella,
    ::testing::Values(TNomeCaso{u"{A1}", u"A1", 1, 1, u"Cod. A1 , fila listino: 2 , Ombrellone", u"Ombrellone Cod. A1 , fila listino: 2"},
                      TNomeCaso{u"{A2}", u"", 15, 2, u"Num. 15 , Fila 2 , fila listino: 1", u"Num. 15 , Fila 2 , fila listino: 1"},
                      TNomeCaso{u"{A2}", u"", 0, 4, u"Num. 4 , Fila 2 , fila listino: 1", u"Num. 4 , Fila 2 , fila listino: 1"},
                      TNomeCaso{u"{A2}", u"", 0, 0, u"Fila 2 , fila listino: 1", u"Fila 2 , fila listino: 1"}));

TEST_F(RigheWizard, APastSingleDayMovesToTodayWhenTheSpotsAreFree) {
    R.Periodo.Osservazione_DataIniziale = D(6, 20);
    R.Periodo.Osservazione_NumeroDiGG = 1;
    Seleziona({u"{A1}"_s});
    R.Righe_DaCelleSelezionate();
    ASSERT_NE(Posto(1), nullptr);
    EXPECT_EQ(Posto(1)->DataDa, D(7, 1));
    EXPECT_EQ(Posto(1)->TempoAcquistato.Giorni, 1);
    // With a start date of 0 the 5 days are not used either: the row gets today and a single day.
    R.Periodo.Osservazione_DataIniziale = 0;
    R.Periodo.Osservazione_NumeroDiGG = 5;
    // Rows and current spot are both cleared before the second run. Numbering then starts at 1
    // again, so Posto(1) is the new row.
    Doc.Clear();
    R.PostoPerRisorse_Pulisci();
    R.Righe_DaCelleSelezionate();
    EXPECT_EQ(Posto(1)->DataDa, D(7, 1));
    EXPECT_EQ(Posto(1)->TempoAcquistato.Giorni, 1);
}

TEST_F(RigheWizard, CopyListRowsHaveNoPackageAndTheirOwnDays) {
    TCopia_List copia;
    // Both ends count, hence 3 days. These dates win over the 7 days from 1 July in R.Periodo.
    copia.Add(u"{A3}"_s, D(7, 5), D(7, 7), 3);
    // An entry with an empty spot id is skipped, so the two rows below are one spot and its
    // package row.
    copia.Add(QString(), D(7, 5), D(7, 7), 3);
    R.Righe_DaCopia(copia);
    ASSERT_EQ(Doc.RowCount(), 2);
    EXPECT_EQ(Posto(1)->DataDa, D(7, 5));
    EXPECT_EQ(Posto(1)->TempoAcquistato.Giorni, 3);
    // The package row exists even when no package is chosen, with a prompt as its name, and the
    // spot is priced 0.
    EXPECT_EQ(Doc.Find_Pacchetto_perPosto(1)->Nome, u"Selezionare un pacchetto"_s);
    EXPECT_EQ(Posto(1)->PrezzoTotale, Currency());
}

// Nome becomes part of the test name, so it may hold no blanks. ConPosto tells whether a spot is
// current before the tap.
struct TMsgCaso {
    const char* Nome;
    bool ConPosto;
    const char16_t* Id;
    const char16_t* Messaggio;
};

class ArticoloMessaggi : public RigheWizard, public ::testing::WithParamInterface<TMsgCaso> {};

TEST_P(ArticoloMessaggi, RefusedTapsLeaveThePurchaseAsItWas) {
    const TMsgCaso& c = GetParam();
    if (c.ConPosto) {
        Seleziona({u"{A1}"_s});
        R.Righe_DaCelleSelezionate();
    }
    const QString prima = Impronta();
    const TArticolo_Aggiungi_Esito e = R.Articolo_Aggiungi(S(c.Id));
    EXPECT_EQ(e.Messaggio, S(c.Messaggio));
    EXPECT_FALSE(e.DocumentoModificato);
    EXPECT_EQ(Impronta(), prima);
}

// The first two ids are tried with a current spot, so the message can only concern the article.
// The last three are tried without one, and each kind of article has its own wording for the
// missing number.
INSTANTIATE_TEST_SUITE_P(
    Messaggi, ArticoloMessaggi,
    ::testing::Values(TMsgCaso{"Vuoto", true, u"", u"Errore: Specificare articolo."},
                      TMsgCaso{"Sconosciuto", true, u"{NESSUNO}", u"Errore: Tipo articolo non identificato."},
                      TMsgCaso{"RisorsaSenzaPosto", false, u"{SDR}", u"Errore: Manca numero progressivo."},
                      TMsgCaso{"PacchettoSenzaPosto", false, u"{PK2}", u"Errore: Aggiungi pacchetto: Manca numero progressivo."},
                      TMsgCaso{"DeselezionaSenzaPosto", false, u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}",
                               u"Errore: Elimina pacchetto: Manca numero progressivo."}),
    [](const ::testing::TestParamInfo<TMsgCaso>& a_info) { return std::string(a_info.param.Nome); });

TEST_F(RigheWizard, AResourceGoesUnderTheCurrentSpotWithItsDaysAndPrice) {
    Seleziona({u"{A1}"_s, u"{A3}"_s});
    R.Righe_DaCelleSelezionate();
    ASSERT_EQ(R.ScegliPosto(3), TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_Cambiato);
    const TArticolo_Aggiungi_Esito e = R.Articolo_Aggiungi(u"{SDR}"_s);
    EXPECT_EQ(e.Messaggio, QString());
    ASSERT_TRUE(e.DocumentoModificato);
    const TAcquisti_RowModel* r = Doc.Trova(e.RigaDaMostrare_VmId);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ModelType, TModelTypes::Risorsa);
    EXPECT_EQ(r->CellaId, u"{A3}"_s);
    EXPECT_EQ(r->Parent_NumeroProgressivoDiInserimento, 3);
    EXPECT_EQ(r->DataDa, D(7, 1));
    EXPECT_EQ(r->TempoAcquistato.Giorni, 7);
    EXPECT_EQ(r->Qta, 1);
    // 49 in row 3; the row of "{A1}" would give 119, so a price taken from the wrong spot fails
    // here.
    EXPECT_EQ(r->PrezzoTotale, Prezzo("20", 7, 3));  // the row of the current spot, "{A3}"
}

// Booked spots enter the purchase so that resources can be put under them. They have a manual
// price of 0 although their position has a package, and their days are locked.
TEST_F(RigheWizard, DeselectOnAnExistingSpotKeepsItForResourcesOnly) {
    auto b = prenotazione_test::Prenotazione(D(7, 1), D(7, 3), {u"{A1}", u"{A3}"});
    int n = 0;
    for (TPosizioneSullaSpiaggia* p : b->PosizioniSullaSpiaggia()->ToArray()) {
        // The rows refer back to the booked positions by this number, through
        // PSS_NumeroProgressivo.
        p->NumeroProgressivo = ++n;
        p->PacchettoId = u"{PK}"_s;
    }
    R.Righe_DaPrenotazioneEsistente(b.get());
    ASSERT_NE(Posto(1), nullptr);
    EXPECT_TRUE(Posto(1)->SOLO_IN_MEMORIA_PostoEsistenteDaEditare);
    EXPECT_EQ(Posto(1)->PSS_NumeroProgressivo, 1);
    EXPECT_EQ(Posto(1)->TempoAcquistato.Giorni, 3);
    EXPECT_EQ(Posto(1)->PrezzoTotale, Currency());
    EXPECT_TRUE(Posto(1)->PrezzoManuale);
    EXPECT_FALSE(Posto(1)->PuoiModificareTempo);
    EXPECT_EQ(Doc.CalcolaTotali().Grandtotal, Currency());
    EXPECT_EQ(R.Parent_PerInserimentoRisorse_NumProg(), 1);

    // Deselecting keeps the package row: its id is emptied and its texts change.
    const TArticolo_Aggiungi_Esito e = R.Articolo_Aggiungi(Ids::DeselezionaPacchetto);
    ASSERT_TRUE(e.DocumentoModificato);
    const TAcquisti_RowModel* pr = Doc.Find_Pacchetto_perPosto(1);
    EXPECT_EQ(e.RigaDaMostrare_VmId, pr->ViewModelId());
    EXPECT_EQ(pr->ModelId, QString());
    EXPECT_EQ(pr->Nome, u"Pacchetto non selezionato"_s);
    EXPECT_EQ(pr->Descrizione, u"-SOLO PER AGGIUNGERE RISORSE-"_s);
    EXPECT_THROW(R.Righe_DaPrenotazioneEsistente(nullptr), Exception);
}

TEST_F(RigheWizard, TilePricesFollowTheCurrentSpotAndNeverTouchThePurchase) {
    Seleziona({u"{A1}"_s, u"{A3}"_s});
    R.Righe_DaCelleSelezionate();
    // Compared after each price request, because trying out prices must leave no row or price
    // behind in Doc.
    const QString prima = Impronta();
    const QStringList pacchetti{u"{PK}"_s, u"{PK2}"_s};
    const QStringList risorse{u"{SDR}"_s, u"{LET}"_s};
    // Results follow the request, packages first and then resources. In row 2 they are 119, 189,
    // 119 and 0.
    const auto p1 = R.WrapList_CalcolaPrezzi(pacchetti, risorse);
    EXPECT_EQ(Impronta(), prima);
    ASSERT_EQ(p1.size(), 4);
    EXPECT_TRUE(p1[0].PrezzoPresente);
    EXPECT_EQ(p1[0].Prezzo, Prezzo("20", 7, 2));
    EXPECT_EQ(p1[1].Prezzo, Prezzo("30", 7, 2));
    EXPECT_FALSE(p1[1].Testo.isEmpty());
    EXPECT_EQ(p1[2].Prezzo, Prezzo("20", 7, 2));
    EXPECT_TRUE(p1[3].PrezzoPresente);  // a resource without a price list: a row priced 0
    EXPECT_EQ(p1[3].Prezzo, Currency());
    EXPECT_EQ(R.PacchettoPredefinito_PostoCorrente(), u"{PK}"_s);

    ASSERT_EQ(R.ScegliPosto(3), TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_Cambiato);
    const auto p3 = R.WrapList_CalcolaPrezzi(pacchetti, risorse);
    EXPECT_EQ(Impronta(), prima);
    EXPECT_EQ(p3[0].Prezzo, Prezzo("20", 7, 3));
    EXPECT_EQ(p3[1].Prezzo, Prezzo("30", 7, 3));
    // 49 against 119. Without this check, prices that ignored the spot's row on both sides would
    // pass as well.
    EXPECT_NE(p3[0].Prezzo, p1[0].Prezzo);
    EXPECT_EQ(R.PacchettoPredefinito_PostoCorrente(), QString());
    // Choosing the spot that is already current asks for a deselection instead of reporting a
    // change.
    EXPECT_EQ(R.ScegliPosto(3), TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_DeselezionaRiga);
    EXPECT_EQ(R.ScegliPosto(4), TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_Nulla);  // a package row

    // Without a current spot the result is an empty list, not four entries without a price.
    R.PostoPerRisorse_Pulisci();
    EXPECT_TRUE(R.WrapList_CalcolaPrezzi(pacchetti, risorse).isEmpty());
    EXPECT_EQ(R.WrapList_Titolo(), QString());
}

TEST_F(RigheWizard, APackageTapSetsThePackageOfTheCurrentSpot) {
    Seleziona({u"{A1}"_s});
    R.Righe_DaCelleSelezionate();
    const TArticolo_Aggiungi_Esito e = R.Articolo_Aggiungi(u"{PK2}"_s);
    ASSERT_TRUE(e.DocumentoModificato);
    EXPECT_EQ(Doc.Find_Pacchetto_perPosto(1)->ModelId, u"{PK2}"_s);
    EXPECT_EQ(Posto(1)->PrezzoTotale, Prezzo("30", 7, 2));
    // This id is a command, not an article: the outcome tells the caller to open the beach view.
    EXPECT_TRUE(R.Articolo_Aggiungi(Ids::AggiungiPosto).ApriVistaSpiaggia);
}

TEST_F(RigheWizard, AnUnknownSpotAddsNothing) {
    // The returned 0 means that no row was made, and no spot becomes current either.
    EXPECT_EQ(R.Posto_Aggiungi(u"{NONE}"_s, 3, QString(), false, D(7, 1)), 0);
    EXPECT_EQ(Doc.RowCount(), 0);
    EXPECT_EQ(R.Parent_PerInserimentoRisorse_NumProg(), 0);
}

TEST_F(RigheWizard, TheWholeSeasonMakesTheSpotRowSeasonal) {
    TDateTime da = 0, a = 0;
    ASSERT_TRUE(TStagioniApplicazione::Get()->FindMinMax_InTuttiIGruppi(true, da, a));
    R.Periodo.IsTuttaLaStagione = true;
    // Both ends of the season count: from the 1st to the 10th there are 10 - 1 + 1 = 10 days.
    const int32_t gg = int32_t(a - da) + 1;
    const int32_t vm = R.Posto_Aggiungi(u"{A3}"_s, gg, QString(), false, da);
    ASSERT_NE(vm, 0);
    EXPECT_TRUE(Doc.Trova(vm)->IsStagionale);
    // One day short, with IsTuttaLaStagione still true: the flag alone does not make a row
    // seasonal, the days must cover the season too.
    const int32_t vm2 = R.Posto_Aggiungi(u"{A1}"_s, gg - 1, QString(), false, da);
    EXPECT_FALSE(Doc.Trova(vm2)->IsStagionale);
}

}  // namespace Prenotazione_Aggiungi_Righe_Test_detail
