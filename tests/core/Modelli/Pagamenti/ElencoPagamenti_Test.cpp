/*
 * Checks the payments code from the grouping of stay lengths, through the daily summary and its
 * grid rows, to the payments list and its CSV text. The shared season has amounts small enough to
 * add by hand and a null booking that both builders must skip. Summary and list are each filled by
 * CreaRiepilogoPrenotazione and then read through ToSortedArray, whose items feed the grid or the
 * CSV helper. Their rules differ: the summary goes by operation day and tells refunds by sign
 * alone, while the list goes by registration day and also takes cause 19 as a refund.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../FixedClockTestSupport.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Grid_ViewModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"

using namespace Qt::StringLiterals;

namespace ElencoPagamenti_Test_detail {

using namespace prenotazione_test;
using G = TRiepilogoPagamenti_Gruppo_PerGiorni_Enum;
using RK = TRiepilogoPagamenti_Grid_ViewModel_RowKind_Enum;

namespace {

// Without a_reg the registration equals the operation time. Only negative values mean that, so a 0
// is stored as it is and stands for a payment registered without a time.
void Pay(TPrenotazione& a_b, int32_t a_num, TDateTime a_op, const char* a_amount, int32_t a_cause, const QString& a_descr,
         TDateTime a_reg = -1) {
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->PosizioneOrdinale = a_num;
    p->DataOraOperazione = a_op;
    p->DataOraRegistrazione = a_reg < 0 ? a_op : a_reg;
    p->Importo = C(a_amount);
    p->Causale = a_cause;
    p->Descrizione = a_descr;
    a_b.GetPagamentiList()->Add(std::move(p));
}

// One fixed season: payments on the bounds of July, refunds by sign and by cause 19, a
// cancelled booking and spots counted once.
class PeriodoDiPagamenti : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // 1 day.
        B1 = Prenotazione(D(7, 1), D(7, 1));
        B1->Codice = u"B-1"_s;
        B1->OspiteNome = u"Bianchi"_s;
        Pay(*B1, 1, DT(7, 1, 10, 0), "50", 1, u"Acconto"_s);
        // Late on the last day of July, to show that an end bound of 31 July takes in the whole
        // day. The quote and the semicolon are there for the CSV.
        Pay(*B1, 2, DT(7, 31, 18, 0), "20", 1, u"Saldo; \"ok\""_s);
        // 3 days on A1 twice, A2 deleted, A3 ended.
        B2 = Prenotazione(D(7, 1), D(7, 3), {u"{A1}", u"{A1}", u"{A2}", u"{A3}"});
        B2->Codice = u"B-2"_s;
        B2->OspiteNome = u"Rossi"_s;
        auto posti = B2->PosizioniSullaSpiaggia()->ToArray();
        // Deleted spots drop out of the count while ended ones stay. With A1 listed twice, the
        // four entries count as 2.
        posti[2]->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
        posti[3]->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
        Pay(*B2, 1, DT(7, 1, 9, 0), "100", 1, u"Per prenotazione B-2"_s);
        Pay(*B2, 2, DT(7, 2, 9, 0), "-30", 19, u"Storno"_s);
        // Positive but with cause 19: the summary counts it as a receipt and the list as a refund.
        Pay(*B2, 3, DT(7, 2, 9, 30), "10", 19, u"Rimborso"_s);
        Pay(*B2, 4, DT(7, 3, 9, 0), "-5", 0, u"Rettifica"_s);
        // Cancelled, 60 days.
        B3 = Prenotazione(D(7, 1), D(8, 29));
        B3->Codice = u"B-3"_s;
        B3->OspiteNome = u"Verdi"_s;
        B3->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
        Pay(*B3, 1, DT(7, 1, 11, 0), "200", 1, u"Acconto"_s);
        // 59 days; paid the day before the period, registered without a time.
        B4 = Prenotazione(D(6, 1), D(7, 29));
        B4->Codice = u"B-4"_s;
        B4->OspiteNome = u"Neri"_s;
        // The 0 leaves the registration unset, so the list has to fall back on the operation time.
        Pay(*B4, 1, DT(6, 30, 12, 0), "40", 1, u"Acconto"_s, 0);
        // The null entry checks that the builders step over it.
        All = {B1.get(), B2.get(), nullptr, B3.get(), B4.get()};
    }
    std::unique_ptr<TPrenotazione> B1, B2, B3, B4;
    QList<const TPrenotazione*> All;
};

TEST(RiepilogoPagamentiGruppi, LengthsFallInTheirGroups) {
    // Values sit on both sides of the group limits: 13 and 14, 29 and 30, 59 and 60. 59 days still
    // belong to the 30 to 59 group and the last one begins at 60. Zero and negative lengths have
    // no group.
    const QList<std::pair<int, G>> table = {
        {0, G::rp_gpg_NonSpecificato}, {1, G::rp_gpg_1g},         {2, G::rp_gpg_2gg_3gg},    {3, G::rp_gpg_2gg_3gg},
        {13, G::rp_gpg_4gg_13gg},      {14, G::rp_gpg_14gg_29gg}, {29, G::rp_gpg_14gg_29gg}, {30, G::rp_gpg_30gg_59gg},
        {59, G::rp_gpg_30gg_59gg},     {60, G::rp_gpg_59gg_up},   {-3, G::rp_gpg_NonSpecificato},
    };
    for (const auto& [days, group] : table) EXPECT_EQ(TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::GG_to_Group(days), group) << days;
    using H = TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper;
    EXPECT_EQ(H::ToDisplayText(G::rp_gpg_1g), u"1 g"_s);
    EXPECT_EQ(H::ToDisplayText(G::rp_gpg_4gg_13gg), u"Da 4 gg a 13 gg"_s);
    EXPECT_EQ(H::ToDisplayText(G::rp_gpg_59gg_up), u"59 gg o più"_s);
    // A value outside the enum makes ToRange throw, and the text of the exception is compared.
    EXPECT_EQ(calvexa_test::ErrorOf([] { (void)H::ToRange(G(7)); }), u"Error Message"_s);
    TRiepilogoPagamenti_Gruppo_PerGiorni_Sum sum;
    TPrenotazione_Pagamento p;
    p.Importo = Currency(5);
    // Unlike ToRange, adding to a group outside the enum and reading it do not throw; the sum
    // reads as zero.
    sum.Add_Pagamento(G(9), &p);
    EXPECT_EQ(sum.GetSumPagamenti(G(9)), Currency());
}

TEST_F(PeriodoDiPagamenti, SummaryByOperationDayWithGroupsAndRefundsBySign) {
    // Both end days count: 1 to 3 July is 3, 1 July to 29 August is 31 + 29 = 60, and 1 June to 29
    // July is 30 + 29 = 59. The group checks below rest on these lengths.
    ASSERT_EQ(B2->DeterminaNumeroDiGiorniPrenotati(), 3);
    ASSERT_EQ(B3->DeterminaNumeroDiGiorniPrenotati(), 60);
    ASSERT_EQ(B4->DeterminaNumeroDiGiorniPrenotati(), 59);
    TRiepilogoPagamenti r;
    r.CreaRiepilogoPrenotazione(All, TRiepilogoPagamenti_Parametri{});
    const auto items = r.ToSortedArray();
    ASSERT_EQ(items.size(), 5);  // 30/6, 1/7, 2/7, 3/7, 31/7; the cancelled one left out
    EXPECT_EQ(items[0]->Date, D(6, 30));
    EXPECT_EQ(items[0]->FGruppiPerGGPermanenza.GetSumPagamenti(G::rp_gpg_30gg_59gg), C("40"));
    const auto* d1 = items[1];
    EXPECT_EQ(d1->Date, D(7, 1));
    EXPECT_EQ(d1->OperationCount, 2);
    // 50 from B1 and 100 from B2. The 200 of the cancelled B3 on the same day is left out by the
    // default parameters.
    EXPECT_EQ(d1->Pos, C("150"));
    EXPECT_EQ(d1->FGruppiPerGGPermanenza.GetSumPagamenti(G::rp_gpg_1g), C("50"));
    EXPECT_EQ(d1->FGruppiPerGGPermanenza.GetSumPagamenti(G::rp_gpg_2gg_3gg), C("100"));
    const auto* d2 = items[2];
    // The sign alone decides: +10 with cause 19 is a receipt here.
    EXPECT_EQ(d2->PosCount, 1);
    EXPECT_EQ(d2->Pos, C("10"));
    EXPECT_EQ(d2->NegCount, 1);
    EXPECT_EQ(d2->Neg, C("-30"));
    // Groups add up receipts only: the -30 of the same day does not lower the 10. The -5 of 3 July
    // likewise leaves its group at zero.
    EXPECT_EQ(d2->FGruppiPerGGPermanenza.GetSumPagamenti(G::rp_gpg_2gg_3gg), C("10"));
    EXPECT_EQ(items[3]->Neg, C("-5"));
    EXPECT_EQ(items[3]->FGruppiPerGGPermanenza.GetSumPagamenti(G::rp_gpg_2gg_3gg), Currency());
    EXPECT_EQ(r.Find_ByViewModelId(d2->FViewModelId), d2);
    EXPECT_LT(items[0]->FViewModelId, 0x7fffffff);

    TRiepilogoPagamenti_Parametri withCancelled;
    withCancelled.IncludiPrenotazioniAnnullate = true;
    // Built again on the same object, so old days must be dropped first. 1 July becomes 150 + 200
    // = 350; sums carried over from the first run would make it larger.
    r.CreaRiepilogoPrenotazione(All, withCancelled);
    const auto again = r.ToSortedArray();
    EXPECT_EQ(again[1]->Pos, C("350"));
    EXPECT_EQ(again[1]->FGruppiPerGGPermanenza.GetSumPagamenti(G::rp_gpg_59gg_up), C("200"));
}

TEST_F(PeriodoDiPagamenti, GridRowsMonthHeadersSeparatorTotalAndNet) {
    TRiepilogoPagamenti r;
    r.CreaRiepilogoPrenotazione(All, TRiepilogoPagamenti_Parametri{});
    TRiepilogoPagamenti_Grid_ViewModel vm;
    vm.Prepare(r.ToSortedArray());
    // giugno, 30/6, luglio, 1/7, 2/7, 3/7, 31/7, separator, total, net.
    ASSERT_EQ(vm.FRowCount, 10);
    QStringList first;
    for (int i = 0; i < vm.FRowCount; ++i) first << vm.CellText(i, 0);
    EXPECT_EQ(first, (QStringList{u"giugno 2024"_s, u"30/06/2024"_s, u"luglio 2024"_s, u"01/07/2024"_s, u"02/07/2024"_s,
                                  u"03/07/2024"_s, u"31/07/2024"_s, QString(), u"TOTALI"_s, u"NETTO"_s}));
    // The separator is a month header row with no text that asks for a line, so code that looks at
    // the row kind alone cannot tell it from a real header.
    EXPECT_EQ(vm.FindRow_ByRowIndexAbs(7)->FRowKind, RK::rpgvmrk_Mese_Intestazione);
    EXPECT_TRUE(static_cast<TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Intestazione*>(vm.FindRow_ByRowIndexAbs(7))->FDrawLine);
    // Operations by day are 1 + 2 + 2 + 1 + 1 = 7. Receipts are 40 + 150 + 10 + 20 = 220, refunds
    // -30 - 5 = -35, and the net is 185.
    EXPECT_EQ(vm.CellText(8, 1), u"7"_s);
    EXPECT_EQ(vm.CellText(8, 2), u"220,00 \u20AC"_s);
    EXPECT_EQ(vm.CellText(8, 3), u"-35,00 \u20AC"_s);
    EXPECT_EQ(vm.CellText(9, 2), u"185,00 \u20AC"_s);
    EXPECT_EQ(vm.CellText(9, 1), QString());
    EXPECT_EQ(vm.CellText(3, 3), QString());  // zero: empty cell
    EXPECT_EQ(vm.ColumnHeaders().size(), 11);
    EXPECT_EQ(vm.ColumnHeaders()[3], u"Storni"_s);
    // Index 10 is one past the last of the ten rows and gives null instead of failing.
    EXPECT_EQ(vm.FindRow_ByRowIndexAbs(10), nullptr);

    // Receipts only: no net row; one day: header, day, separator, total.
    TRiepilogoPagamenti one;
    one.CreaRiepilogoPrenotazione({B4.get()}, TRiepilogoPagamenti_Parametri{});
    vm.Prepare(one.ToSortedArray());
    EXPECT_EQ(vm.FRowCount, 4);
    // With no days there is no separator or total either, and the rows of the previous Prepare are
    // gone.
    vm.Prepare({});
    EXPECT_EQ(vm.FRowCount, 0);
    EXPECT_TRUE(vm.FItems.empty());
    // December then January: two headers.
    auto dec = Prenotazione(D(12, 30), D(12, 30));
    // Months follow the payments and not the stay, which is a single day in December. Row 0 is the
    // December header, row 1 its day and row 2 the January header.
    Pay(*dec, 1, DT(12, 31, 9, 0), "1", 1, u"x"_s);
    Pay(*dec, 2, DateTimeCore::EncodeDateTime(2025, 1, 1, 9, 0, 0, 0), "1", 1, u"x"_s);
    one.CreaRiepilogoPrenotazione({dec.get()}, TRiepilogoPagamenti_Parametri{});
    vm.Prepare(one.ToSortedArray());
    EXPECT_EQ(vm.CellText(0, 0), u"dicembre 2024"_s);
    EXPECT_EQ(vm.CellText(2, 0), u"gennaio 2025"_s);
}

TEST_F(PeriodoDiPagamenti, ListAmountsSpotsBoundsAndSorts) {
    TElencoPagamenti list;
    list.CreaRiepilogoPrenotazione(All, true);
    EXPECT_EQ(list.Count(), 8);
    // Bounds of 0 mean no limit on that side. The 8 rows are 2 + 4 + 1 + 1, the cancelled booking
    // included.
    const auto all = list.ToSortedArray(true, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0);
    ASSERT_EQ(all.size(), 8);
    // By registration day, then guest, then number; B4's registration is its operation time.
    QStringList order;
    for (auto* i : all) order << i->BookingCode + u"/"_s + QString::number(i->FBookingPayment->PosizioneOrdinale);
    // On 1 July the guests Bianchi, Rossi and Verdi come by name although they paid at 10:00, 9:00
    // and 11:00: the hour plays no part.
    EXPECT_EQ(order, (QStringList{u"B-4/1"_s, u"B-1/1"_s, u"B-2/1"_s, u"B-3/1"_s, u"B-2/2"_s, u"B-2/3"_s, u"B-2/4"_s,
                                  u"B-1/2"_s}));
    const auto* refundByCause = all[5];
    // Refunds are kept as positive amounts, whether the cause or the sign marks them: +10 with
    // cause 19 gives 10, and -30 gives 30.
    EXPECT_EQ(refundByCause->PaymentNeg, C("10"));
    EXPECT_EQ(refundByCause->PaymentPos, Currency());
    EXPECT_EQ(all[6]->PaymentNeg, C("5"));  // negative with cause 0
    EXPECT_EQ(all[4]->PaymentNeg, C("30"));
    EXPECT_EQ(all[2]->BookingSlotsCount, 2);  // A1 once, A2 deleted, A3 ended kept
    EXPECT_EQ(all[0]->PaymentDataOraRegistrazione, DT(6, 30, 12, 0));

    // The start is given as 23:00 on 1 July, yet the payments of that morning are in, because
    // bounds are cut to the day. B-4 falls out by date, registered on 30 June, and B-3 because it
    // is cancelled.
    const auto july = list.ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Guest, DT(7, 1, 23, 0), D(7, 31));
    order.clear();
    for (auto* i : july) order << i->BookingCode + u"/"_s + QString::number(i->FBookingPayment->PosizioneOrdinale);
    EXPECT_EQ(order, (QStringList{u"B-1/1"_s, u"B-1/2"_s, u"B-2/1"_s, u"B-2/2"_s, u"B-2/3"_s, u"B-2/4"_s}));
    // One day as both bounds gives that whole day: the -30 and the +10 of B-2.
    EXPECT_EQ(list.ToSortedArray(true, TElencoPagamentiSortGroupBy::plgb_Date, D(7, 2), D(7, 2)).size(), 2);
    // A grouping outside the enum throws with its number in the text and does not fall back to an
    // order.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)list.ToSortedArray(true, TElencoPagamentiSortGroupBy(2), 0, 0); }),
              u"GroupBy: 2."_s);
    TElencoPagamenti cancelledOut;
    cancelledOut.CreaRiepilogoPrenotazione(All, false);
    EXPECT_EQ(cancelledOut.Count(), 7);
}

TEST_F(PeriodoDiPagamenti, CSVByteForByteAndReadBackByPython) {
    TElencoPagamenti list;
    list.CreaRiepilogoPrenotazione({B1.get()}, false);
    B1->TotaleDaPagare = C("70");  // the items keep the totals they were built with
    const QString csv = TElencoPagamenti_CSVHelper::CSVText(list.ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0));
    const QString header =
        u"\"DataEOraRegistrazione\";\"Causale\";\"Descrizione\";\"ImportoRicevuto\";\"ImportoReso\";\"Valuta\";"
        u"\"CodicePrenotazione\";\"StatoPrenotazione\";\"DataInizialePrenotazione\";\"DataFinalePrenotazione\";"
        u"\"NumeroDiPosti\";\"SommarioPosti\";\"Cliente\";\"ClienteTelefono\";\"ClienteEMail\";\"ProgressivoCliente\";"
        u"\"ModalitaDiPagamento\";\"TotaleDaPagare\";\"TotalePagato\";\"TotaleRimborsi\";\"TotaleResiduo\";\"Pagato\"\r\n"_s;
    // The spot summary and the state text are taken from the code itself, so this test fixes the
    // CSV layout and not their wording.
    const QString slots = list.ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0)[0]->BookingSlotsSummaryText;
    const QString state = TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione);
    // The Valuta column holds a day, not a currency. An empty refund is a bare "0", while totals
    // of zero keep two decimals and the euro sign. Quotes inside a value are doubled, and
    // ProgressivoCliente is the payment's number, 1 and then 2.
    const QString expected =
        header +
        u"\"01/07/2024 10:00:00\";\"Pagamento\";\"Acconto\";\"50,00 \u20AC\";\"0\";\"01/07/2024\";\"B-1\";\""_s + state +
        u"\";\"01/07/2024\";\"01/07/2024\";\"1\";\""_s + slots +
        u"\";\"Bianchi\";\"\";\"\";\"1\";\"\";\"0,00 \u20AC\";\"0,00 \u20AC\";\"0,00 \u20AC\";\"0,00 \u20AC\";\"NON PAGATO\"\r\n"
        u"\"31/07/2024 18:00:00\";\"Pagamento\";\"Saldo; \"\"ok\"\"\";\"20,00 \u20AC\";\"0\";\"31/07/2024\";\"B-1\";\""_s + state +
        u"\";\"01/07/2024\";\"01/07/2024\";\"1\";\""_s + slots +
        u"\";\"Bianchi\";\"\";\"\";\"2\";\"\";\"0,00 \u20AC\";\"0,00 \u20AC\";\"0,00 \u20AC\";\"0,00 \u20AC\";\"NON PAGATO\"\r\n"_s;
    EXPECT_EQ(csv, expected);
    EXPECT_FALSE(slots.isEmpty());
    // No items give no text at all, not even the header.
    EXPECT_TRUE(TElencoPagamenti_CSVHelper::CSVText({}).isEmpty());

    // Skips only the check by a second reader; the comparisons above have already run.
    if (QStandardPaths::findExecutable(u"python3"_s).isEmpty()) GTEST_SKIP() << "python3 missing";
    QTemporaryDir dir;
    QFile f(dir.filePath(u"p.csv"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csv.toUtf8());
    // Writes out the buffered bytes before the other process opens the file.
    f.close();
    QProcess py;
    // newline='' hands the row ends to the csv module untouched. The output gives the number of
    // rows, the set of row lengths, the second payment's description and the first one's amount;
    // {22} means that header and rows have the same number of fields.
    py.start(u"python3"_s, {u"-c"_s, u"import csv,sys\n"
                                     u"rows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8'),delimiter=';'))\n"
                                     u"print(len(rows),set(len(r) for r in rows),rows[2][2],rows[1][3])"_s,
                           f.fileName()});
    ASSERT_TRUE(py.waitForFinished(calvexa_test::kHangMs));
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), u"3 {22} Saldo; \"ok\" 50,00 \u20AC"_s);
}

TEST(CSVBase, QuotesSeparatorsRowEndsAndNoHeaderWithoutValues) {
    // The header is written through the same AddField and EndRow that set it off, so the base has
    // to count it as begun before calling WriteHeaderRow, or the calls would never end.
    struct TTwo : TCSV_Base {
        void WriteHeaderRow() override {
            AddField(u"A"_s);
            AddField(u"B"_s);
            EndRow();
        }
    };
    TTwo empty;
    // Ending a row without a value writes the row end only, since the header waits for the first
    // AddField.
    empty.EndRow();
    EXPECT_EQ(empty.ToString(), u"\r\n"_s);
    TTwo csv;
    csv.AddField(u"x"_s);
    // A null string still gives a quoted empty field, which keeps later values in their columns.
    csv.AddField(QString());
    csv.AddField(u"a\"b"_s);
    csv.AddField(u"1;2"_s);
    // The header comes first although no call here asks for it. The last row has no row end until
    // EndRow is called.
    EXPECT_EQ(csv.ToString(), u"\"A\";\"B\"\r\n\"x\";\"\";\"a\"\"b\";\"1;2\""_s);
    csv.EndRow();
    EXPECT_TRUE(csv.ToString().endsWith(u"\"1;2\"\r\n"_s));
}

}  // namespace
}  // namespace ElencoPagamenti_Test_detail
