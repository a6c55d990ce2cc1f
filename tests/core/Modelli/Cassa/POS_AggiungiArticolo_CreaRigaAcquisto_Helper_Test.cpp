/*
 * Checks how a catalogue article becomes a priced purchase row, how an existing row is priced
 * again in place, and how a row's price is explained in words. The fixture fills the process-wide
 * TCalvexa root with a trial project and gives one resource and one package the same small price
 * list. The tests pass articles or rows to the code and compare the outcome with a direct call to
 * the price calculation, and in places with a literal amount. Since the root is shared, a test
 * depends on SetUp having run completely and on TearDown emptying the project afterwards.
 */
#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Cassa/POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Unit.h"
#include "Modelli/Scheda/PrezzoRiga_Spiegazione_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Factory_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Test_detail {

using namespace prezzi_test;
using Calc = TListino_Calcoli_GrigliaPrezziPerEntita;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;

namespace {

// Price per day of price-list rows 1-2 and 3-5 for 1, 3, 5 and 7 days.
std::unique_ptr<TListino_List> ListinoGiorni() {
    // The first grid alone holds prices; the special one has date columns but no row bands. Five
    // days on row 3 fall in the second band and third column: 28 a day, 140 in all.
    auto l = Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                     GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 3, 5, 7}, {{1, 2}, {3, 5}},
                                 {{P("20"), P("19"), P("18"), P("17")}, {P("30"), P("29"), P("28"), P("27")}}),
                     GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
    return l;
}

class CreaRigaAcquisto : public PrezziTest {
protected:
    void SetUp() override {
        // The project first: the root's first use installs its own seasons, which the test's replace.
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        PrezziTest::SetUp();
        TCalvexa& root = TCalvexa::Instance();
        // ListinoGiorni returns a temporary that is destroyed at the end of the statement, so its
        // content has to be copied, not its pointer kept. The results of Find are used unchecked:
        // the trial project must contain {SDR} and {PK}.
        root.Risorse()->Find(u"{SDR}"_s)->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni().get());
        root.Pacchetti()->Find(u"{PK}"_s)->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni().get());
    }
    // Runs in the reverse order of SetUp, project first and base class last.
    void TearDown() override {
        prenotazione_test::SvuotaProgetto();
        PrezziTest::TearDown();
    }
    // The first and last moments are given at noon, as 0.5 of a TDateTime is half a day, so that a
    // time of day is there to be removed. The days count both ends: with a_gg = 5 the last day is
    // 1 + 5 - 1, that is 5 July.
    static TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione Info(int32_t a_qta, int32_t a_gg, int32_t a_fila) {
        TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
        info.Pulisci();
        info.SetQta(a_qta);
        info.SetDataIniziale(D(7, 1));
        info.SetNumeroDiGiorni(a_gg);
        info.SetDataMinMax(D(7, 1) + 0.5, D(7, 1) + a_gg - 1 + 0.5);
        info.SetFila(a_fila);
        return info;
    }
    TPacchetto* Pacchetto() const { return TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s); }
    TRisorsa* Sdraio() const { return TCalvexa::Instance().Risorse()->Find(u"{SDR}"_s); }
};

TEST_F(CreaRigaAcquisto, APackageWithoutTimeBuysTheBookingDaysAtItsListPrice) {
    const auto info = Info(1, 5, 3);
    EXPECT_EQ(info.FDataMin, D(7, 1));  // without the time of day
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper h;
    EXPECT_TRUE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Pacchetto, u"{PK}"_s, Pacchetto(), info));
    const auto row = h.GetModel_takeOwnership();
    ASSERT_TRUE(row);
    // The row is handed over once; a second request finds nothing left in the helper.
    EXPECT_EQ(h.GetModel_takeOwnership(), nullptr);
    EXPECT_EQ(row->TempoAcquistato.Giorni, 5);
    // The expected price comes from the same calculation that the program uses, so the literal 140
    // below is what would reveal a mistake common to both.
    const auto atteso = Calc::DeterminaPrezzo(Pacchetto()->PrezzoNuovo(), D(7, 1), 5, 3);
    ASSERT_TRUE(atteso.RisultatoValido) << atteso.ErrorText;
    EXPECT_TRUE(row->PrezzoDeterminato);
    EXPECT_EQ(row->PrezzoTotale, atteso.Prezzo);
    EXPECT_EQ(row->PrezzoTotale, C("140"));
    EXPECT_EQ(row->PrezzoUnitario, atteso.PrezzoUnitario);
    // In spite of its name, this field holds the description of the calculation when a price was
    // found, and the error text when it was not.
    EXPECT_EQ(row->Prezzo_DeterminaErrore, atteso.Descrizione);
}

TEST_F(CreaRigaAcquisto, APackageWithoutAPriceForItsRowHasNoPriceAndTheReason) {
    const auto info = Info(1, 3, 1);
    // This package is a local object that is not added to the catalogue, so the helper must work
    // from the pointer it is given and not look the id up.
    TPacchetto senzaPrezzi;  // its price list holds no grid
    senzaPrezzi.SetPacchettoId(u"{P0}"_s);
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper h;
    // The result says that a row was made, not that it has a price.
    EXPECT_TRUE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Pacchetto, u"{P0}"_s, &senzaPrezzi, info));
    const auto row = h.GetModel_takeOwnership();
    ASSERT_TRUE(row);
    const auto atteso = Calc::DeterminaPrezzo(senzaPrezzi.PrezzoNuovo(), D(7, 1), 3, 1);
    ASSERT_FALSE(atteso.RisultatoValido);
    EXPECT_FALSE(row->PrezzoDeterminato);
    EXPECT_EQ(row->PrezzoUnitario, Currency());
    EXPECT_EQ(row->PrezzoTotale, Currency());
    // The unit of measure is set to the day even when both prices stay at zero.
    EXPECT_EQ(row->PrezzoUnitario_UdM_Tempo, TPrezzoUdM_Enum::pudm_Giorno);
    EXPECT_EQ(row->Prezzo_DeterminaErrore, atteso.ErrorText);
}

TEST_F(CreaRigaAcquisto, AResourceBuysAtLeastOnePieceAndOtherKindsMakeNoRow) {
    // Quantity 0 is deliberate: the row must still come out with one piece.
    auto info = Info(0, 3, 1);
    // This replaces the 3 days put in by Info with 0 days and 4 hours, and the row is expected to
    // count them as 1 day.
    info.FTempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Ore, 0, 4);  // hours: one day
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper h;
    EXPECT_TRUE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Risorsa, u"{SDR}"_s, Sdraio(), info));
    const auto row = h.GetModel_takeOwnership();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Qta, 1);
    EXPECT_EQ(row->ModelId, u"{SDR}"_s);
    EXPECT_EQ(row->TempoAcquistato.Giorni, 1);

    EXPECT_TRUE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Risorsa, u"{X}"_s, nullptr, info));
    EXPECT_EQ(h.GetModel_takeOwnership(), nullptr);  // true for a resource even without a row
    // Without an article a package gives false, where the resource above gave true. Code that
    // calls this for a resource therefore has to check the row itself, not the result.
    EXPECT_FALSE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Pacchetto, u"{X}"_s, nullptr, info));
    EXPECT_FALSE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Posto, u"{A1}"_s, nullptr, info));
    EXPECT_EQ(h.GetModel_takeOwnership(), nullptr);
}

TEST_F(CreaRigaAcquisto, RebuildingAResourceOfSeveralDaysPricesItPerDayWithTotalPriority) {
    struct Caso {
        int32_t Giorni;
        bool Priorita;
    };
    // Three days and one day are the two sides of the rule: above one day the total takes priority
    // over the unit price, for a single day it does not.
    for (const Caso c : {Caso{3, true}, Caso{1, false}}) {
        TAcquisti_RowModel row;
        row.ModelId = u"{SDR}"_s;
        row.ModelType = TModelTypes::Risorsa;
        row.CellaId = u"{A3}"_s;  // its price-list row, not the first
        row.Qta = 1;
        row.DataDa = D(7, 1);
        row.TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, c.Giorni, 0);
        // An amount that the list does not give, so the comparison below cannot pass on a row left
        // untouched.
        row.PrezzoTotale = C("999");
        EXPECT_TRUE(TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::RigaAcquisto_RicreaModello(&row)) << c.Giorni;
        // The price row is looked up from the cell as the rebuilt row must do it. A value of 0 or
        // less would make the comparison meaningless, hence the ASSERT.
        const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(u"{A3}"_s);
        ASSERT_GT(fila, 0);
        const auto atteso = Calc::DeterminaPrezzo(Sdraio()->PrezzoNuovo(), D(7, 1), c.Giorni, fila);
        ASSERT_TRUE(atteso.RisultatoValido);
        EXPECT_EQ(row.PrezzoTotale, atteso.Prezzo) << c.Giorni;
        EXPECT_TRUE(row.PrezzoDeterminato);
        EXPECT_EQ(row.PrioritaPrezzoTotale, c.Priorita) << c.Giorni;
        if (c.Priorita) EXPECT_EQ(row.PrezzoUnitario_UdM_Tempo, TPrezzoUdM_Enum::pudm_Giorno);
    }
}

TEST_F(CreaRigaAcquisto, RebuildingASpotOrAnUnknownArticleChangesNothing) {
    // The three rows are all of type Posto and differ in their id alone: a spot, an unknown id and
    // an empty one. Each is refused and keeps its 120.
    for (const QString& id : {u"{A1}"_s, u"{nessuno}"_s, QString()}) {
        TAcquisti_RowModel row;
        row.ModelId = id;
        row.ModelType = TModelTypes::Posto;
        row.Qta = 1;
        row.DataDa = D(7, 1);
        row.TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 3, 0);
        row.PrezzoTotale = C("120");
        EXPECT_FALSE(TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::RigaAcquisto_RicreaModello(&row)) << id;
        EXPECT_EQ(row.PrezzoTotale, C("120"));
        EXPECT_FALSE(row.PrioritaPrezzoTotale);
    }
}


// Makes a row of one piece from 1 July with no price set, so a price reported for it must have
// been worked out by the code under test. Callers pass 0 as a_parent for a row that hangs from no
// other.
std::unique_ptr<TAcquisti_RowModel> RigaSpiegata(TModelType a_tipo, const QString& a_id, int32_t a_num, int32_t a_parent,
                                                 int32_t a_gg) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->ModelId = a_id;
    r->NumeroProgressivoDiInserimento = a_num;
    r->Parent_NumeroProgressivoDiInserimento = a_parent;
    r->Qta = 1;
    r->DataDa = D(7, 1);
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    return r;
}

using SpiegaPrezzo = CreaRigaAcquisto;

// SpiegaPrezzo is an alias of the fixture above, so setup is the same while the results are listed
// under a suite name of their own.
TEST_F(SpiegaPrezzo, AManualPriceIsExplainedByItsPriority) {
    TPOS_Acquisto acq;
    auto r = RigaSpiegata(TModelTypes::Risorsa, u"{SDR}"_s, 1, 0, 4);
    r->PrezzoManuale = true;
    r->PrezzoUnitario = C("12.50");
    // The total deliberately differs from 4 days at 12.50. With daily priority the answer is 12.50
    // x 4 = 50 and 47 is ignored; once the total has priority the answer is 47.
    r->PrezzoTotale = C("47");
    QString testo;
    bool determinato = false;
    Currency prezzo;
    PrezzoRiga_Spiegazione(testo, &acq, r.get(), determinato, prezzo);
    EXPECT_TRUE(determinato);
    EXPECT_EQ(prezzo, C("50"));
    EXPECT_EQ(testo, u"Il prezzo è stato impostato manualmente.\n\nPriorità: Prezzo giornaliero.\n"
                     u"Il prezzo è soggetto ad arrotondamento dovuto al numero di giorni."_s);
    r->PrioritaPrezzoTotale = true;
    PrezzoRiga_Spiegazione(testo, &acq, r.get(), determinato, prezzo);
    EXPECT_EQ(prezzo, C("47"));
    EXPECT_TRUE(testo.contains(u"Priorità: Prezzo totale."_s));
    // The three outputs still hold the values of the previous call, so this shows that they are
    // reset when there is no purchase.
    PrezzoRiga_Spiegazione(testo, nullptr, r.get(), determinato, prezzo);
    EXPECT_TRUE(testo.isEmpty());
    EXPECT_FALSE(determinato);
    EXPECT_EQ(prezzo, Currency());
}

TEST_F(SpiegaPrezzo, ASpotRowIsPricedOnACopyFromItsPackage) {
    TPOS_Acquisto acq;
    acq.Add(RigaSpiegata(TModelTypes::Posto, u"{A3}"_s, 1, 0, 3));
    // The package row hangs from the spot row through parent number 1, and it is this row that
    // names the price list for the spot.
    acq.Add(RigaSpiegata(TModelTypes::Pacchetto, u"{PK}"_s, 2, 1, 3));
    TAcquisti_RowModel* posto = acq.Trova_NumProgr(1);
    TAcquisti_RowModel* pacchetto = acq.Trova_NumProgr(2);
    QString testo;
    bool determinato = false;
    Currency prezzo;
    PrezzoRiga_Spiegazione(testo, &acq, posto, determinato, prezzo);
    const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(u"{A3}"_s);
    // The expected price is built on a separate row of type Pacchetto, with the same start, days
    // and price row as the spot.
    TAcquisti_RowModel atteso;
    atteso.ModelType = TModelTypes::Pacchetto;
    EXPECT_TRUE(TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(Pacchetto()->PrezzoNuovo(), D(7, 1), 3, fila,
                                                                        &atteso));
    EXPECT_TRUE(determinato);
    EXPECT_EQ(prezzo, atteso.PrezzoTotale);
    EXPECT_TRUE(testo.startsWith(u"Il prezzo è stato determinato automaticamente, utilizzando il listino del "
                                 u"Pacchetto Standard.\n\nParametri: \n  Fila listino: "_s +
                                 QString::number(fila) + u"\n  Stagionale: No\n\n"_s))
        << testo;
    EXPECT_TRUE(testo.endsWith(atteso.Prezzo_DeterminaErrore + u"\n"_s));
    EXPECT_EQ(posto->PrezzoTotale, Currency());  // the row itself is untouched
    EXPECT_FALSE(posto->PrezzoDeterminato);

    // pacchetto points at the row inside the purchase, so the next call sees the new id. An id
    // that is not in the catalogue gives a text starting with "Errore:", while an empty id below
    // gives a message of its own.
    pacchetto->ModelId = u"{assente}"_s;
    PrezzoRiga_Spiegazione(testo, &acq, posto, determinato, prezzo);
    EXPECT_FALSE(determinato);
    EXPECT_TRUE(testo.startsWith(u"Errore: Non è possibile determinare automaticamente un prezzo"_s));
    pacchetto->ModelId.clear();
    PrezzoRiga_Spiegazione(testo, &acq, posto, determinato, prezzo);
    EXPECT_EQ(testo, u"Non è possibile determinare automaticamente un prezzo perché non è stato selezionato il "
                     u"Pacchetto."_s);
}

TEST_F(SpiegaPrezzo, AResourceFollowsTheSeasonOfItsSpotWhenItFollowsItsDays) {
    TPOS_Acquisto acq;
    auto posto = RigaSpiegata(TModelTypes::Posto, u"{A3}"_s, 1, 0, 3);
    posto->IsStagionale = true;
    acq.Add(std::move(posto));
    // The resource is passed by pointer and not added to the purchase. It has the 3 days of its
    // spot, which is what makes it take the seasonal list although its own flag is off and stays
    // off.
    auto risorsa = RigaSpiegata(TModelTypes::Risorsa, u"{SDR}"_s, 2, 1, 3);
    risorsa->CellaId = u"{A3}"_s;
    QString testo;
    bool determinato = false;
    Currency prezzo;
    PrezzoRiga_Spiegazione(testo, &acq, risorsa.get(), determinato, prezzo);
    EXPECT_TRUE(testo.contains(u"Applicato il listino Stagionale."_s)) << testo;
    EXPECT_FALSE(risorsa->IsStagionale);

    risorsa->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 2, 0);  // its own days: not seasonal
    PrezzoRiga_Spiegazione(testo, &acq, risorsa.get(), determinato, prezzo);
    EXPECT_FALSE(testo.contains(u"Applicato il listino Stagionale."_s)) << testo;
    EXPECT_TRUE(determinato);

    // The parent number still names row 1, yet that is not enough: the cell has to match a spot
    // row of the purchase too.
    risorsa->CellaId = u"{A1}"_s;  // its spot has no row
    PrezzoRiga_Spiegazione(testo, &acq, risorsa.get(), determinato, prezzo);
    EXPECT_EQ(testo, u"Non è possibile determinare automaticamente il prezzo della risorsa perché non è stata "
                     u"trovato il rigo fattura principale."_s);
    EXPECT_FALSE(determinato);
    EXPECT_EQ(prezzo, Currency());

    // A row of unspecified type gets neither text nor price, which differs from the cases above,
    // where a missing price is explained.
    auto articolo = RigaSpiegata(TModelTypes::NonSpecificato, u"{X}"_s, 3, 0, 1);
    PrezzoRiga_Spiegazione(testo, &acq, articolo.get(), determinato, prezzo);
    EXPECT_TRUE(testo.isEmpty());
    EXPECT_FALSE(determinato);
}

}  // namespace

}  // namespace POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Test_detail
