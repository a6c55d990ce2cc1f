/*
 * Checks three payment and statistics frames against small models built in memory, with the clock
 * fixed at 10:00 on 10 July 2024. Each test builds its data, hands it to a frame, reads back
 * labels, rows or chart slices, and then clears the frame to see what goes and what stays. The
 * list frame fills itself later, from the event loop, so its test waits; the two statistics frames
 * are read straight after their update call.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QChart>
#include <QLabel>
#include <QListView>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

#include "../../core/Modelli/FixedClockTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "UI/Pagamenti/Frame_CX_AcquistiEPagamenti_Elenco_Unit.h"
#include "UI/Pagamenti/Frame_Stat_DA_FARE_RECUPERA_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PagamentiListeEStatistiche_Test_detail {

TDateTime DT(int a_month, int a_day, int a_h, int a_m) { return DateTimeCore::EncodeDateTime(2024, a_month, a_day, a_h, a_m, 0, 0); }

class PagamentiListe : public calvexa_test::TFixedClockTest {
protected:
    PagamentiListe() : TFixedClockTest(DT(7, 10, 10, 0)) {}
};

// Builds a purchase with a single row. PrioritaPrezzoTotale is set and the whole amount goes in
// PrezzoTotale, so no unit price is needed: Acquisto(1, ..., 180, ...) is a purchase of 180.
std::unique_ptr<TPOS_Acquisto> Acquisto(int32_t a_num, TDateTime a_when, int a_total, const QString& a_nome) {
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = a_num;
    a->DataDiCreazione = a_when;
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Risorsa;
    r->ModelId = u"{R}"_s;
    r->Nome = a_nome;
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = Currency(a_total);
    a->Add(std::move(r));
    return a;
}

TEST_F(PagamentiListe, ThePurchasesAndPaymentsListFillsAfterTheEntryAndClearsItsSelection) {
    TPrenotazione b;
    b.POS_Acquisti()->Add(Acquisto(1, DT(7, 2, 9, 0), 180, u"Ombrellone prima fila"_s));
    b.POS_Acquisti()->Add(Acquisto(2, DT(7, 4, 16, 30), 12, u"Lettino aggiuntivo"_s));
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->DataOraOperazione = DT(7, 4, 16, 30);
    p->Importo = Currency(12);
    // Ties this payment to purchase number 2, which has the same time and amount. The second
    // payment has no such tie and carries a description instead.
    p->Sorgente_POSAcquisto_NumeroProgressivo = 2;
    b.GetPagamentiList()->Add(std::move(p));
    auto p2 = std::make_unique<TPrenotazione_Pagamento>();
    p2->DataOraOperazione = DT(7, 3, 11, 0);
    p2->Importo = Currency(100);
    p2->Descrizione = u"Acconto in contanti"_s;
    b.GetPagamentiList()->Add(std::move(p2));

    TFrame_CX_AcquistiEPagamenti_Elenco f;
    TFrame_CX_AcquistiEPagamenti_Elenco second;
    // Two frames alive at the same time must have different object names that share the same
    // beginning.
    EXPECT_NE(f.objectName(), second.objectName());
    EXPECT_TRUE(f.objectName().startsWith(u"Frame_CX_AcquistiEPagamenti_Elenco"_s));
    f.resize(560, 320);
    f.show();
    // The frame is given a pointer to b, which is declared before it and therefore outlives it.
    f.ImpostaModello(&b);
    f.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    f.AnimazioneDiAperturaTerminata();
    // Still empty right after the entry has ended: the rows are added later, from the event loop.
    EXPECT_EQ(f.RowCount(), 0);
    // Two purchases and two payments make 4 rows; the payment tied to a purchase has a row of its
    // own too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.RowCount() == 4; }, calvexa_test::kHangMs));
    EXPECT_EQ(f.lv->model()->index(0, 0).data().toString(), Format(u"%m"_s, {Currency(180)}));
    kit_test::SalvaPng(&f, u"AcquistiEPagamenti_Elenco"_s);

    const QRect r = f.lv->visualRect(f.lv->model()->index(1, 0));
    QTest::mouseClick(f.lv->viewport(), Qt::LeftButton, {}, r.center());
    // The click is still being carried out when mouseClick returns. Once it is over the list has
    // no current row, so the same row can be clicked again.
    EXPECT_TRUE(f.ItemClickExecuting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.ItemClickExecuting(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(f.lv->currentIndex().isValid());

    f.Clear();
    EXPECT_EQ(f.RowCount(), 0);
    // After Clear a further end of entry must not bring the rows back; the 80 ms leave room for a
    // late filling to show itself.
    f.AnimazioneDiAperturaTerminata();
    QTest::qWait(80);
    EXPECT_EQ(f.RowCount(), 0);
}

TEST_F(PagamentiListe, TheGuestFrameShowsTheDaysCompositionAndCounts) {
    TBookings_Equipments_Spots_SumPerDayList stat(false, nullptr, nullptr, DT(7, 1, 0, 0), DT(7, 31, 0, 0), DT(7, 1, 0, 0),
                                                  DT(7, 31, 0, 0));
    // One single, two couples, one family and one unspecified. There is no group among them, yet
    // "Gruppi" must read 1 below, so a stay of another kind is counted there.
    const TOspiteTipo_Enum kinds[] = {TOspiteTipo_Enum::OspiteTipo_Singolo, TOspiteTipo_Enum::OspiteTipo_Coppia,
                                      TOspiteTipo_Enum::OspiteTipo_Coppia, TOspiteTipo_Enum::OspiteTipo_Famiglia,
                                      TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO};
    int n = 0;
    for (TOspiteTipo_Enum k : kinds) {
        TPrenotazione b;
        b.Id = u"{G%1}"_s.arg(++n);
        b.ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
        b.ImpostaPermanenza(DT(7, 10, 0, 0), true, DT(7, 10, 0, 0), true);
        b.OspiteTipo = k;
        // The unspecified booking has nobody in it and the other four have 2 adults each, even the
        // single: 4 x 2 = 8 adults. The family alone adds 2 minors.
        b.TotaleAdulti = k == TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO ? 0 : 2;
        b.TotaleMinori = k == TOspiteTipo_Enum::OspiteTipo_Famiglia ? 2 : 0;
        stat.BookingsSum_ForDay_List()->IncludeBooking(&b, DT(7, 10, 0, 0));
    }
    TFrame_Stat_DA_FARE_RECUPERA_OSPITI f;
    f.resize(520, 900);
    f.Translate();
    EXPECT_EQ(f.txtPersoneTotali_Adulti->text(), u"Adulti"_s);
    EXPECT_EQ(f.txtCompGruppi->text(), u"Gruppi"_s);
    // The bookings were included for midnight and the frame is asked for 15:00 on the same day:
    // the time of day must make no difference.
    f.iUpdate(&stat, DT(7, 10, 15, 0));
    f.iUpdate2(&stat, DT(7, 10, 15, 0));
    EXPECT_EQ(f.txtCoppieValore->text(), u"2"_s);
    EXPECT_EQ(f.txtGruppiValore->text(), u"1"_s);
    EXPECT_EQ(f.txtPersoneTotali_Adulti_Valore->text(), u"8"_s);
    // ASSERT, because the next line takes the slice at position 3, the fourth.
    ASSERT_EQ(f.SeriesComposizione()->count(), 4);
    EXPECT_EQ(f.SeriesComposizione()->slices()[3]->label(), u"Gruppi 1"_s);
    EXPECT_EQ(f.SeriesPersoneTotali()->slices()[0]->label(), u"Adulti 8"_s);
    f.show();
    QTest::qWait(50);
    kit_test::SalvaPng(&f, u"Stat_Ospiti"_s);
    f.iClear();
    EXPECT_EQ(f.SeriesComposizione()->count(), 0);
    EXPECT_TRUE(f.txtPersoneTotali_Adulti_Valore->text().isEmpty());
    EXPECT_EQ(f.SeriesPersoneTotali()->count(), 3);  // the totals chart stays
    // Without statistics the frame must stay empty rather than fail.
    f.iUpdate(nullptr, DT(7, 10, 0, 0));
    EXPECT_EQ(f.SeriesComposizione()->count(), 0);
}

TEST_F(PagamentiListe, TheEquipmentFrameFillsOneChartAndMarksTheOthersNotUsed) {
    TRisorse res;
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(u"{L}"_s);
    r->SetNome(u"Lettino"_s);
    r->SetNomePlurale(u"Lettini"_s);
    r->SetQuantita(10);
    ASSERT_TRUE(res.Add(std::move(r)));
    TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI f;
    f.resize(720, 260);
    // Passes one resource, with 10 pieces in all and 4 in the map under its id. It takes the first
    // chart, titled with the plural name, and the other two are left without a resource.
    f.Internal_TabRisorse_ChartInAlto_Aggiorna(&res, {{u"{L}"_s, 4}});
    EXPECT_EQ(f.txtRisorsa1Titolo->text(), u"Lettini"_s);
    EXPECT_EQ(f.txtRisorsa2Titolo->text(), u"non usato"_s);
    EXPECT_EQ(f.txtRisorsa3Titolo->text(), u"non usato"_s);
    ASSERT_EQ(TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::Series(f.ChartRisorsa1)->count(), 2);
    // A chart not in use isn't empty: it holds one slice in a fixed opaque grey, where the chart
    // in use has two.
    EXPECT_EQ(TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::Series(f.ChartRisorsa2)->count(), 1);
    EXPECT_EQ(TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::Series(f.ChartRisorsa2)->slices()[0]->color(),
              QColor::fromRgba(0xFF778899));
    f.show();
    QTest::qWait(50);
    kit_test::SalvaPng(&f, u"Stat_Allestimenti"_s);
    f.iClear();
    EXPECT_TRUE(f.txtRisorsa1Titolo->text().isEmpty());
    // Clearing goes further than "not used": the title is blank and the chart has no slice at all.
    EXPECT_EQ(TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::Series(f.ChartRisorsa1)->count(), 0);
}

}  // namespace Frame_PagamentiListeEStatistiche_Test_detail
