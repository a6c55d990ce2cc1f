/*
 * Checks how purchase rows are made from a package or a resource, and how an existing row is
 * priced again in place. The fixture fills the global project and gives its resource and its
 * package the same small price list, so each test can set the row's price beside what the price
 * calculator gives for the same date, days and price-list row. New rows are made by a helper that
 * keeps the row until it is taken, while rebuilding works directly on the caller's row. The
 * refused cases check that no row appears or that the old price stays.
 */
#include <gtest/gtest.h>

#include "Calvexa_Pacchetti_Unit.h"
#include "Calvexa_Risorse_Unit.h"
#include "Modelli/POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Unit.h"
#include "PrenotazioneTestSupport.h"
#include "PrezziTestSupport.h"
#include "TAcquisti_RowModel_Unit.h"
#include "TCalvexa_Unit.h"
#include "TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "TSpot_PriceListRow_Helper_Unit.h"

using namespace Qt::StringLiterals;
using namespace prezzi_test;
using Calc = TListino_Calcoli_GrigliaPrezziPerEntita;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;

namespace {

// Price per day of price-list rows 1-2 and 3-5 for 1, 3, 5 and 7 days.
std::unique_ptr<TListino_List> ListinoGiorni() {
    // Rows are matched by range and days by column: 5 days on row 3 fall in the second range and
    // third column, 28 a day, which gives the 140 expected below. The special grid is left without
    // prices.
    auto l = Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                     GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 3, 5, 7}, {{1, 2}, {3, 5}},
                                 {{P("20"), P("19"), P("18"), P("17")}, {P("30"), P("29"), P("28"), P("27")}}),
                     GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
    return l;
}

class CreaRigaAcquisto : public PrezziTest {
protected:
    // The order matters: the project is emptied, then filled, and only then can {SDR} and {PK} be
    // found, as the results of Find are used without a check.
    void SetUp() override {
        PrezziTest::SetUp();
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        TCalvexa& root = TCalvexa::Instance();
        // The list made here lives only until the end of the statement, so its content is copied
        // into the resource; the package gets a copy of another one.
        root.Risorse()->Find(u"{SDR}"_s)->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni().get());
        root.Pacchetti()->Find(u"{PK}"_s)->PrezzoNuovo()->DeepCopyFrom(ListinoGiorni().get());
    }
    void TearDown() override {
        prenotazione_test::SvuotaProgetto();
        PrezziTest::TearDown();
    }
    // Describes a stay from 1 July of a_gg days, first day included.
    static TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione Info(int32_t a_qta, int32_t a_gg, int32_t a_fila) {
        TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
        info.Pulisci();
        info.SetQta(a_qta);
        info.SetDataIniziale(D(7, 1));
        info.SetNumeroDiGiorni(a_gg);
        // Both limits are set at noon, so a test can see whether the time of day is dropped. For 5
        // days the last one is 5 July, 1 + 5 - 1.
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
    // The first call handed the row over, so the helper has nothing left to give.
    EXPECT_EQ(h.GetModel_takeOwnership(), nullptr);
    EXPECT_EQ(row->TempoAcquistato.Giorni, 5);
    const auto atteso = Calc::DeterminaPrezzo(Pacchetto()->PrezzoNuovo(), D(7, 1), 5, 3);
    ASSERT_TRUE(atteso.RisultatoValido);
    EXPECT_TRUE(row->PrezzoDeterminato);
    EXPECT_EQ(row->PrezzoTotale, atteso.Prezzo);
    // The fixed amount, 5 days at 28, keeps the test from passing merely because the helper and
    // the calculator share the same wrong result.
    EXPECT_EQ(row->PrezzoTotale, C("140"));
    EXPECT_EQ(row->PrezzoUnitario, atteso.PrezzoUnitario);
    EXPECT_EQ(row->Prezzo_DeterminaErrore, atteso.Descrizione);
}

TEST_F(CreaRigaAcquisto, APackageWithoutAPriceForItsRowHasNoPriceAndTheReason) {
    const auto info = Info(1, 3, 1);
    // This package is not part of the project; the helper gets it by pointer.
    TPacchetto senzaPrezzi;  // its price list holds no grid
    senzaPrezzi.SetPacchettoId(u"{P0}"_s);
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper h;
    EXPECT_TRUE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Pacchetto, u"{P0}"_s, &senzaPrezzi, info));
    const auto row = h.GetModel_takeOwnership();
    ASSERT_TRUE(row);
    const auto atteso = Calc::DeterminaPrezzo(senzaPrezzi.PrezzoNuovo(), D(7, 1), 3, 1);
    // Makes sure the calculator fails too, so that the reason compared below is a real one. The
    // row is still made, with zero prices.
    ASSERT_FALSE(atteso.RisultatoValido);
    EXPECT_FALSE(row->PrezzoDeterminato);
    EXPECT_EQ(row->PrezzoUnitario, Currency());
    EXPECT_EQ(row->PrezzoTotale, Currency());
    EXPECT_EQ(row->PrezzoUnitario_UdM_Tempo, TPrezzoUdM_Enum::pudm_Giorno);
    EXPECT_EQ(row->Prezzo_DeterminaErrore, atteso.ErrorText);
}

// The quantity of 0 must become 1, and the time bought in hours must win over the three days given
// to Info.
TEST_F(CreaRigaAcquisto, AResourceBuysAtLeastOnePieceAndOtherKindsMakeNoRow) {
    auto info = Info(0, 3, 1);
    info.FTempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Ore, 0, 4);  // hours: one day
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper h;
    EXPECT_TRUE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Risorsa, u"{SDR}"_s, Sdraio(), info));
    const auto row = h.GetModel_takeOwnership();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Qta, 1);
    EXPECT_EQ(row->ModelId, u"{SDR}"_s);
    EXPECT_EQ(row->TempoAcquistato.Giorni, 1);

    EXPECT_TRUE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Risorsa, u"{X}"_s, nullptr, info));
    // For a resource, true does not mean that a row exists, so a caller has to check the pointer
    // it takes. A package without its object gives false instead.
    EXPECT_EQ(h.GetModel_takeOwnership(), nullptr);  // true for a resource even without a row
    EXPECT_FALSE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Pacchetto, u"{X}"_s, nullptr, info));
    EXPECT_FALSE(h.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Posto, u"{A1}"_s, nullptr, info));
    EXPECT_EQ(h.GetModel_takeOwnership(), nullptr);
}

TEST_F(CreaRigaAcquisto, RebuildingAResourceOfSeveralDaysPricesItPerDayWithTotalPriority) {
    struct Caso {
        int32_t Giorni;
        bool Priorita;
    };
    // Three days must set the priority of the total price, a single day must not; both must be
    // priced again.
    for (const Caso c : {Caso{3, true}, Caso{1, false}}) {
        TAcquisti_RowModel row;
        row.ModelId = u"{SDR}"_s;
        row.ModelType = TModelTypes::Risorsa;
        row.CellaId = u"{A3}"_s;  // its price-list row, not the first
        row.Qta = 1;
        row.DataDa = D(7, 1);
        row.TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, c.Giorni, 0);
        // An amount the price list cannot give, so a row left as it was would fail the comparison.
        row.PrezzoTotale = C("999");
        EXPECT_TRUE(TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::RigaAcquisto_RicreaModello(&row)) << c.Giorni;
        const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(u"{A3}"_s);
        // Stops here if the spot has no price-list row, as the expected price would then mean
        // nothing.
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
    // All three rows have the type Posto and differ only in the id, the last one being null.
    for (const QString& id : {u"{A1}"_s, u"{nessuno}"_s, QString()}) {
        TAcquisti_RowModel row;
        row.ModelId = id;
        row.ModelType = TModelTypes::Posto;
        row.Qta = 1;
        row.DataDa = D(7, 1);
        row.TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 3, 0);
        row.PrezzoTotale = C("120");
        EXPECT_FALSE(TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::RigaAcquisto_RicreaModello(&row)) << id;
        // A refused rebuild must leave the earlier price and priority as they were, not clear
        // them.
        EXPECT_EQ(row.PrezzoTotale, C("120"));
        EXPECT_FALSE(row.PrioritaPrezzoTotale);
    }
}

}  // namespace
