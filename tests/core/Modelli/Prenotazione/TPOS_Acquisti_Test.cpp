/*
 * Checks the money arithmetic and the bookkeeping of purchases, of the list that holds them and of
 * the payments of a booking. A table-driven suite builds a purchase from rows, applies agreement,
 * discount and payment, and compares the partial totals with amounts written as text and turned
 * into currency by C(). The single tests that follow cover row numbering, parent and child rows,
 * copies, and ownership once an object enters a list. The current time kNow and the agreement {CV}
 * at 10 percent are not set up in the tests themselves, which rely on the shared fixture for them.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include "Foundation/Format_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TPOS_Acquisti_Test_detail {
using namespace prenotazione_test;

using M = TPOS_Acquisto_PagamentoModo_Enum;

// Quantity is fixed at 1, so the unit price is also the amount of the row. Tests that need a
// discount, a number or a deletion change the returned row before moving it into Add, which takes
// ownership.
std::unique_ptr<TAcquisti_RowModel> Riga(const char* a_prezzo, const QString& a_nome = QString()) {
    auto row = std::make_unique<TAcquisti_RowModel>();
    row->ModelType = TModelTypes::Acquisto;
    row->PrezzoUnitario = C(a_prezzo);
    row->Qta = 1;
    row->Nome = a_nome;
    return row;
}

// ---- purchase totals: agreement, discount, rows, payments and balance

struct TTotali {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores, as gtest requires.
    const char* Nome;
    std::vector<const char*> Righe;
    bool Convenzione;  // the 10 % agreement
    // Decides how ScontoValore is read: with stUsato_Percentuale 20 on 50.00 gives 10.00, with
    // stUsato_Valore 5.00 is the amount itself.
    TScontoTipo_Enum Sconto;
    const char* ScontoValore;
    // Selects the Pay_ call made by the test. With pos_apm_NonSpecificato no payment is made, and
    // Importo and Contanti play no part.
    M Modo;
    const char* Importo;   // amount settled
    const char* Contanti;  // cash handed over (cash modes)
    const char* Undiscounted;
    const char* Convenzione_Valore;
    // Keeps the sign it was entered with, while the subtotal goes down by its size: -5.00 on 30.00
    // is reported as -5.00 and leaves 25.00.
    const char* ScontoAllaFine;
    const char* SubTotale;
    // Money actually received, not the amount settled: 40.00 in cash against 45.00 gives 40.00,
    // and a purchase put on credit gives 0.
    const char* Versato;
    const char* Bilancio;
};

// In these cases SubTotale is Undiscounted less the agreement and less the size of the discount,
// and Bilancio is SubTotale less Versato. The agreement is taken on the full total even beside a
// discount: 10 percent of 50.00 is 5.00, where 10 percent of the discounted 45.00 would be 4.50.
const TTotali kTotali[] = {
    {"AgreementTakesTenPercent",
     {"30.00", "20.00"},
     true,
     TScontoTipo_Enum::stNonUsato,
     "0",
     M::pos_apm_NonSpecificato,
     "0",
     "0",
     "50.00",
     "5.00",
     "0",
     "45.00",
     "0",
     "45.00"},
    {"AgreementAndDiscountBothOnTheUndiscountedTotal",
     {"30.00", "20.00"},
     true,
     TScontoTipo_Enum::stUsato_Valore,
     "5.00",
     M::pos_apm_NonSpecificato,
     "0",
     "0",
     "50.00",
     "5.00",
     "5.00",
     "40.00",
     "0",
     "40.00"},
    {"PercentDiscountOfThePurchase",
     {"30.00", "20.00"},
     false,
     TScontoTipo_Enum::stUsato_Percentuale,
     "20",
     M::pos_apm_NonSpecificato,
     "0",
     "0",
     "50.00",
     "0",
     "10.00",
     "40.00",
     "0",
     "40.00"},
    {"NegativeDiscountStillReduces",
     {"30.00"},
     false,
     TScontoTipo_Enum::stUsato_Valore,
     "-5.00",
     M::pos_apm_NonSpecificato,
     "0",
     "0",
     "30.00",
     "0",
     "-5.00",
     "25.00",
     "0",
     "25.00"},
    {"CashWithChangeBringsInTheAmount",
     {"30.00", "20.00"},
     true,
     TScontoTipo_Enum::stNonUsato,
     "0",
     M::pos_apm_Cash,
     "45.00",
     "50.00",
     "50.00",
     "5.00",
     "0",
     "45.00",
     "45.00",
     "0"},
    {"CashShortLeavesTheRest",
     {"30.00", "20.00"},
     true,
     TScontoTipo_Enum::stNonUsato,
     "0",
     M::pos_apm_Cash,
     "45.00",
     "40.00",
     "50.00",
     "5.00",
     "0",
     "45.00",
     "40.00",
     "5.00"},
    {"ExactCash",
     {"45.00"},
     false,
     TScontoTipo_Enum::stNonUsato,
     "0",
     M::pos_apm_Cash_Exact,
     "45.00",
     "0",
     "45.00",
     "0",
     "0",
     "45.00",
     "45.00",
     "0"},
    {"CreditIsNotPaidIn",
     {"30.00", "20.00"},
     true,
     TScontoTipo_Enum::stNonUsato,
     "0",
     M::pos_apm_Credit,
     "45.00",
     "0",
     "50.00",
     "5.00",
     "0",
     "45.00",
     "0",
     "45.00"},
    // 12.3465 x 10 / 100 = 1.23465: the half goes to the even 1.2346.
    {"AgreementRoundsHalfToEven",
     {"12.3465"},
     true,
     TScontoTipo_Enum::stNonUsato,
     "0",
     M::pos_apm_NonSpecificato,
     "0",
     "0",
     "12.3465",
     "1.2346",
     "0",
     "11.1119",
     "0",
     "11.1119"},
};

// Joining the fixture with the parameter interface gives every table row its own fixture object,
// so no purchase state passes from one case to the next.
class Acquisti_Totali : public PrenotazioneTest, public testing::WithParamInterface<TTotali> {};

// Builds one purchase from the table row and checks the whole result of CalcolaTotali, so that a
// wrong total can be traced to the first partial amount that differs.
TEST_P(Acquisti_Totali, DueIsRowsLessDiscountAndAgreementAndBalanceIsDueLessMoneyIn) {
    const TTotali& c = GetParam();
    TPOS_Acquisto a;
    for (const char* prezzo : c.Righe) a.Add(Riga(prezzo));
    if (c.Convenzione) a.Convenzione_Set(u"{CV}"_s);
    a.ScontoDescrizione.Modo = c.Sconto;
    a.ScontoDescrizione.Sconto = C(c.ScontoValore);
    // Points at the payment data inside the purchase: what is written through p is what
    // CalcolaTotali reads back as Versato.
    TPOS_Acquisto_Pagamento_Info* p = a.PagamentoInfo();
    // At most one of these three conditions holds, since they compare the same mode. A table row
    // with a further mode needs its own line here, otherwise it would be calculated as unpaid.
    if (c.Modo == M::pos_apm_Cash) p->Pay_Cash(C(c.Importo), C(c.Contanti));
    if (c.Modo == M::pos_apm_Cash_Exact) p->Pay_CashExact(C(c.Importo));
    if (c.Modo == M::pos_apm_Credit) p->Pay_Credit(C(c.Importo), u"{CONTO}"_s);

    const TAcquisti_RowModelList_CalcolaTotaliResult t = a.CalcolaTotali();
    EXPECT_TRUE(t.RisultatoOK);
    EXPECT_EQ(t.UndiscountedTotal, C(c.Undiscounted));
    EXPECT_EQ(t.Convenzione_Usa, c.Convenzione);
    EXPECT_EQ(t.Convenzione_Valore, C(c.Convenzione_Valore));
    EXPECT_EQ(t.ScontoAllaFine, C(c.ScontoAllaFine));
    // No row of the table has a discount of its own, so this compares the two fields only for a
    // discount given on the whole purchase.
    EXPECT_EQ(t.Discount, t.ScontoAllaFine);
    EXPECT_EQ(t.SubTotale, C(c.SubTotale));
    EXPECT_EQ(t.Grandtotal, C(c.SubTotale));
    EXPECT_EQ(t.Versato, C(c.Versato));
    // With 45.00 due, 50.00 in cash brings in 45.00 and leaves 0, because the change is not
    // income; 40.00 in cash leaves 5.00.
    EXPECT_EQ(t.Bilancio, C(c.Bilancio));
}

// The generator replaces the numeric suffix with Nome, so a failing case is reported by its
// meaning and not by its place in the table.
INSTANTIATE_TEST_SUITE_P(Tabella, Acquisti_Totali, testing::ValuesIn(kTotali),
                         [](const testing::TestParamInfo<TTotali>& a_info) { return std::string(a_info.param.Nome); });

class Acquisti : public PrenotazioneTest {};

// The priority row counts with its stored 80.00: neither the unit price of 10.00 nor its 10
// percent discount is applied. The second row gives 20.00 - 2.00 = 18.00 and the deleted one
// nothing, hence 98.00.
TEST_F(Acquisti, PriorityRowCountsAsStoredWithoutItsDiscountAndDeletedRowsCountNowhere) {
    TPOS_Acquisto a;
    auto priority = Riga("10.00");
    priority->PrioritaPrezzoTotale = true;
    priority->PrezzoTotale = C("80.00");
    priority->ScontoDescrizione.Modo = TScontoTipo_Enum::stUsato_Percentuale;
    priority->ScontoDescrizione.Sconto = Currency(10);
    a.Add(std::move(priority));
    auto discounted = Riga("20.00");
    discounted->ScontoDescrizione.Modo = TScontoTipo_Enum::stUsato_Valore;
    discounted->ScontoDescrizione.Sconto = C("2.00");
    a.Add(std::move(discounted));
    auto deleted = Riga("1000.00", u"Cancellata"_s);
    deleted->ImpostaEliminata();
    a.Add(std::move(deleted));
    const TAcquisti_RowModelList_CalcolaTotaliResult t = a.CalcolaTotali();
    // Despite the name, this total is already net of the discounts inside the rows: 98.00 and not
    // 100.00.
    EXPECT_EQ(t.UndiscountedTotal, C("98.00"));
    // Only the 2.00 of the second row. The 8.00 that 10 percent of the priority row would give
    // does not appear.
    EXPECT_EQ(t.ScontiNelleRighe, C("2.00"));
    EXPECT_EQ(t.Grandtotal, C("98.00"));
    // A deleted row stays in the purchase and keeps its number, so the highest number is 3 while
    // only two rows are active.
    EXPECT_EQ(a.GetMax_NumProgr(), 3);
    EXPECT_EQ(a.Count_NotDeleted(), 2);
    // The payment description, unlike the totals, still names the deleted row.
    EXPECT_TRUE(a.CreaDescrizionePerPagamento().contains(u"Cancellata"_s));
}

// One row that cannot be calculated is enough: the exception leaves CalcolaTotali, and the caller
// gets neither a partial total nor a result with RisultatoOK false.
TEST_F(Acquisti, RowWhoseCalculationRaisesEndsTheTotals) {
    TPOS_Acquisto a;
    a.Add(Riga("10.00"));
    auto broken = Riga("10.00");
    broken->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_MezzaGiornata;
    a.Add(std::move(broken));
    EXPECT_THROW(a.CalcolaTotali(), Exception);
}

// A row without a number gets the highest number plus one, and a row that brings a number keeps
// it: 1, then the given 7, then 8. The null pointer adds no row.
TEST_F(Acquisti, RowsAreNumberedAndFoundByTheirIds) {
    TPOS_Acquisto a;
    a.Add(Riga("1"));
    auto seven = Riga("2");
    seven->NumeroProgressivoDiInserimento = 7;
    a.Add(std::move(seven));
    a.Add(Riga("3"));
    a.Add(nullptr);
    // These are plain pointers to rows the purchase owns. They stay usable after Delete, which
    // only marks the row, but not after DisposeRow, which takes it out.
    const QList<TAcquisti_RowModel*> rows = a.ToArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->NumeroProgressivoDiInserimento, 1);
    EXPECT_EQ(rows[2]->NumeroProgressivoDiInserimento, 8);
    // Rows have two keys that must not be mixed up: ViewModelId for Trova, Delete and DisposeRow,
    // and the insertion number for Trova_NumProgr and for parent links.
    EXPECT_EQ(a.Trova(rows[1]->ViewModelId()), rows[1]);
    EXPECT_EQ(a.Trova_NumProgr(8), rows[2]);
    EXPECT_TRUE(a.Delete(rows[0]->ViewModelId()));
    EXPECT_TRUE(rows[0]->IsDeleted);
    EXPECT_EQ(a.RowCount(), 3);
    // The id is copied before the row is disposed of, because rows[2] may not be dereferenced
    // afterwards.
    const int32_t last = rows[2]->ViewModelId();
    EXPECT_TRUE(a.DisposeRow(last));
    EXPECT_FALSE(a.DisposeRow(last));
    EXPECT_FALSE(a.Delete(last));
    a.Add(Riga("4"));
    // Numbers come from the rows still present, so 8 is given out again: with number 8 disposed
    // of, the highest left is 7.
    EXPECT_EQ(a.ToArray().last()->NumeroProgressivoDiInserimento, 8);
    a.ImpostaTuttiComeEliminati();
    EXPECT_EQ(a.Count_NotDeleted(), 0);
}

// In order of insertion the rows get the numbers 1 for the spot, 2 for the package without id or
// parent, 3 for {PK} and 4 for the resource. The last two hang from the spot through parent number
// 1.
TEST_F(Acquisti, SpotRowsTheirPackagesAndTheRowsHangingFromThem) {
    TPOS_Acquisto a;
    auto spot = std::make_unique<TAcquisti_RowModel>();
    spot->ModelType = TModelTypes::Posto;
    spot->ModelId = u"{A1}"_s;
    spot->DataDa = D(7, 12);
    spot->TempoAcquistato.ImpostaGiorni(3);
    a.Add(std::move(spot));
    auto orphan = std::make_unique<TAcquisti_RowModel>();
    orphan->ModelType = TModelTypes::Pacchetto;
    a.Add(std::move(orphan));
    auto pkg = std::make_unique<TAcquisti_RowModel>();
    pkg->ModelType = TModelTypes::Pacchetto;
    pkg->ModelId = u"{PK}"_s;
    pkg->Parent_NumeroProgressivoDiInserimento = 1;
    pkg->DataDa = D(7, 10);
    pkg->TempoAcquistato.ImpostaGiorni(1);
    a.Add(std::move(pkg));
    auto res = std::make_unique<TAcquisti_RowModel>();
    res->ModelType = TModelTypes::Risorsa;
    res->Parent_NumeroProgressivoDiInserimento = 1;
    a.Add(std::move(res));

    const QList<TAcquisti_RowModel*> rows = a.ToArray();
    EXPECT_EQ(a.FindCell_byCellId(u"{A1}"_s), rows[0]);
    // Cell ids are compared with regard to case here.
    EXPECT_EQ(a.FindCell_byCellId(u"{a1}"_s), nullptr);
    EXPECT_EQ(a.Count_Cells_NotDeleted(), 1);
    EXPECT_EQ(a.Find_Pacchetto_perPosto(1), rows[2]);
    // Zero means no parent and not a row, so the package left without a parent is not returned for
    // it.
    EXPECT_EQ(a.Find_Pacchetto_perPosto(0), nullptr);
    QString pacchettoId;
    int32_t n = 0;
    a.GetPacchetto(pacchettoId, n);
    // Both package rows are counted, the one without an id included, and the id stays empty. The
    // count therefore has to be read together with the id.
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(pacchettoId.isEmpty());
    // Takes an insertion number but returns ViewModelIds, in row order. The second argument
    // decides whether the spot itself comes first.
    EXPECT_EQ(a.Select_SottoCelleDiCellaId_comeVMId(1, false),
              (QList<int32_t>{rows[2]->ViewModelId(), rows[3]->ViewModelId()}));
    EXPECT_EQ(a.Select_SottoCelleDiCellaId_comeVMId(1, true),
              (QList<int32_t>{rows[0]->ViewModelId(), rows[2]->ViewModelId(), rows[3]->ViewModelId()}));
    TDateTime min = 0, max = 0;
    EXPECT_TRUE(TPOS_Acquisto::GetDate_MinMax_CellsRisorsePacchetti(&a, min, max));
    EXPECT_EQ(min, D(7, 10));
    // The last day is included: three days from 12 July end on 14 July. The minimum is the
    // package's 10 July, and the rows given no date do not pull it down to 0.
    EXPECT_EQ(max, D(7, 14));

    // Removes only the package without an id, which takes the rows from 4 to 3 and leaves the spot
    // at index 0 for the next step.
    a.RimuoviPacchettiConModelIdNull();
    EXPECT_EQ(a.RowCount(), 3);
    a.ToArray()[0]->SOLO_IN_MEMORIA_PostoEsistenteDaEditare = true;
    a.RimuoviRighe_InMemoriaDaModificare();
    // Only the flagged spot goes. Its package and resource stay in the purchase, although the row
    // they name as parent is gone.
    EXPECT_EQ(a.RowCount(), 2);
    EXPECT_EQ(a.Count_Cells_NotDeleted(), 0);
}

// The length is tested between rows, not inside one. After the first row the text has 100
// characters, so the second is added whole and makes 132; that is past 120, so the third is left
// out and the full stop closes the text.
TEST_F(Acquisti, PaymentDescriptionStopsAfterPassingOneHundredTwentyCharacters) {
    TPOS_Acquisto a;
    EXPECT_TRUE(a.CreaDescrizionePerPagamento().isEmpty());
    a.Add(Riga("1", QString(100, QLatin1Char('a'))));
    auto described = Riga("1", u"ignored"_s);
    // When a row has a description, it is used instead of the name.
    described->Descrizione = QString(30, QLatin1Char('b'));
    a.Add(std::move(described));
    a.Add(Riga("1", u"never"_s));
    const QString text = a.CreaDescrizionePerPagamento();
    EXPECT_EQ(text, QString(100, QLatin1Char('a')) + u", "_s + QString(30, QLatin1Char('b')) + u"."_s);
}

// Setting an agreement copies its name and percentage into the purchase. An unknown id clears all
// three fields, so the values of the agreement set before do not linger.
TEST_F(Acquisti, UnknownAgreementLeavesNone) {
    TPOS_Acquisto a;
    a.Convenzione_Set(u"{CV}"_s);
    EXPECT_EQ(a.ConvenzioneNome, u"Hotel"_s);
    EXPECT_EQ(a.ConvenzionePerc, Currency(10));
    ASSERT_NE(a.Convenzione_Risolvi(), nullptr);
    a.Convenzione_Set(u"{NONE}"_s);
    EXPECT_TRUE(a.ConvenzioneId.isEmpty());
    EXPECT_TRUE(a.ConvenzioneNome.isEmpty());
    EXPECT_EQ(a.ConvenzionePerc, Currency());
    EXPECT_EQ(a.Convenzione_Risolvi(), nullptr);
}

// The copy keeps the ViewModelIds, so an id taken from one purchase finds the matching row in the
// other.
TEST_F(Acquisti, CopyKeepsRowIdsNumbersAndPayment) {
    TPOS_Acquisto a;
    a.NumeroProgressivo = 4;
    a.DataDiCreazione = DT(7, 1, 9, 0);
    a.Add(Riga("10"));
    a.PagamentoInfo()->Pay_Cash(C("10"), C("20"));
    a.Convenzione_Set(u"{CV}"_s);
    const auto copy = a.DeepClone();
    EXPECT_EQ(copy->NumeroProgressivo, 4);
    EXPECT_EQ(copy->DataDiCreazione, DT(7, 1, 9, 0));
    EXPECT_EQ(copy->ToArray().first()->ViewModelId(), a.ToArray().first()->ViewModelId());
    EXPECT_EQ(copy->PagamentoInfo()->PaymentMode, M::pos_apm_Cash);
    // The cash details are copied along with the mode: 20 handed over for 10 leaves a change of
    // 10.
    EXPECT_EQ(copy->PagamentoInfo()->CashInfo()->Change, C("10"));
    EXPECT_EQ(copy->ConvenzioneId, u"{CV}"_s);
    EXPECT_FALSE(copy->IsEmpty());
    copy->Clear();
    EXPECT_TRUE(copy->IsEmpty());
    // Clear empties the purchase but leaves its number, so it keeps its identity in a list.
    EXPECT_EQ(copy->NumeroProgressivo, 4);
}

TEST_F(Acquisti, ListNumbersPurchasesAndAddsTheSameObjectOnce) {
    TPOS_Acquisti list;
    TPOS_Acquisto* first = list.Add(std::make_unique<TPOS_Acquisto>());
    EXPECT_EQ(first->NumeroProgressivo, 1);
    EXPECT_EQ(first->DataDiCreazione, kNow);
    auto seven = std::make_unique<TPOS_Acquisto>();
    seven->NumeroProgressivo = 7;
    seven->Add(Riga("12"));
    TPOS_Acquisto* s = list.Add(std::move(seven));
    EXPECT_EQ(s->NumeroProgressivo, 7);
    // This second unique_ptr names an object the list already owns. Add has to recognise it and
    // give up the new ownership without deleting, or the purchase would be freed twice. The count
    // stays at 2.
    EXPECT_EQ(list.Add(std::unique_ptr<TPOS_Acquisto>(first)), first);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Add(std::make_unique<TPOS_Acquisto>())->NumeroProgressivo, 8);
    EXPECT_EQ(list.Find_ByNumeroProgressivo(7), s);
    EXPECT_EQ(list.GetLast()->NumeroProgressivo, 8);
    TDateTime data = 0;
    Currency importo;
    EXPECT_TRUE(list.GetUltimoAcquistoInfo(data, importo));
    // The latest purchase is the empty number 8, so the amount is zero and not the 12 of number 7.
    EXPECT_EQ(importo, Currency());
    EXPECT_EQ(list.ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition)[1], s);
    EXPECT_EQ(list.GetDisplayText().NumeroDiAcquisti, 3);
    const auto copy = list.DeepClone();
    EXPECT_EQ(copy->Find_ByNumeroProgressivo(7)->CalcolaTotali().Grandtotal, Currency(12));
    TPOS_Acquisti empty;
    EXPECT_FALSE(empty.GetUltimoAcquistoInfo(data, importo));
    EXPECT_EQ(empty.GetDisplayText().UltimoAcquistoData, 0);
}

// ---- payment information of a purchase

class Pagamenti : public PrenotazioneTest {};

TEST_F(Pagamenti, CashWithChangeIsDescribedWithCashAndChange) {
    TPOS_Acquisto_Pagamento_Info p;
    p.Pay_Cash(C("45.00"), C("50.00"));
    EXPECT_EQ(p.CashInfo()->Change, C("5.00"));
    EXPECT_EQ(p.CashInfo()->ResiduoACredito, Currency());
    EXPECT_EQ(p.GetVersato(), C("45.00"));
    // The expected text is built from the same translation entry, so the check does not depend on
    // the wording.
    EXPECT_EQ(p.GetDescrizione(), Format(TTraduci::Id(2444), {C("50.00"), C("5.00")}));
    p.Pay_Cash(C("45.00"), C("40.00"));
    EXPECT_EQ(p.CashInfo()->Change, Currency());
    EXPECT_EQ(p.CashInfo()->ResiduoACredito, C("5.00"));
    EXPECT_EQ(p.GetVersato(), C("40.00"));
    p.Pay_CashExact(C("12.00"));
    EXPECT_EQ(p.GetVersato(), C("12.00"));
    EXPECT_EQ(p.GetDescrizione(), TTraduci::Id(2443));
    p.Pay_Credit(C("30.00"), u"{C}"_s);
    // Here credit counts with its full 30.00, whereas the totals of a purchase leave it out of
    // Versato. The two figures are not interchangeable.
    EXPECT_EQ(p.GetVersato(), C("30.00"));
    EXPECT_EQ(p.GetDescrizione(), TTraduci::Id(2445));
    p.Clear();
    EXPECT_TRUE(p.IsEmpty());
    EXPECT_EQ(p.GetVersato(), Currency());
    EXPECT_TRUE(p.GetDescrizione().isEmpty());
}

TEST_F(Pagamenti, CardKeepsOnlyTheLastFourDigits) {
    TPOS_Acquisto_Pagamento_Info p;
    p.PaymentMode = M::pos_apm_Card;
    p.CardInfo()->SetAccountNumber(u"4111 1111-1111 1234"_s);
    p.CardInfo()->Amount = C("20");
    EXPECT_EQ(p.CardInfo()->AccountNumber(), u"1234"_s);
    EXPECT_EQ(p.GetDescrizione(), Format(TTraduci::Id(2446), {u"1234"_s}));
    EXPECT_EQ(p.GetVersato(), C("20"));
    // A number shorter than four digits is kept whole, without padding.
    p.CardInfo()->SetAccountNumber(u"12"_s);
    EXPECT_EQ(p.CardInfo()->AccountNumber(), u"12"_s);
}

// CopyFrom resets a part the source lacks instead of destroying it, so the card pointer taken
// before the copy remains valid and then shows an amount of zero.
TEST_F(Pagamenti, CopyClearsThePartsTheSourceLacksWithoutFreeingThem) {
    TPOS_Acquisto_Pagamento_Info target;
    target.PaymentMode = M::pos_apm_Card;
    target.CardInfo()->Amount = C("20");
    const TPOS_Acquisto_Pagamento_Card_Info* card = target.CardInfo_SeEsiste();
    TPOS_Acquisto_Pagamento_Info source;
    source.Pay_Cash(C("10"), C("10"));
    target.CopyFrom(&source);
    EXPECT_EQ(target.PaymentMode, M::pos_apm_Cash);
    EXPECT_EQ(target.CardInfo_SeEsiste(), card);
    EXPECT_EQ(card->Amount, Currency());
    EXPECT_EQ(target.CashInfo()->Cash, C("10"));
    // The _SeEsiste getters only look. Asking through one of them shows that the copy did not
    // create a credit part that neither side had.
    EXPECT_EQ(target.CreditInfo_SeEsiste(), nullptr);
    target.CopyFrom(nullptr);
    EXPECT_TRUE(target.IsEmpty());
}

// ---- payments and refunds of a booking

TEST_F(Pagamenti, BookingPaymentsAreNumberedFromTheHighestPosition) {
    // Position 0 asks for a number, which is the highest so far plus one. The inputs 0, 0, 5, 0
    // therefore become 1, 2, 5, 6.
    TPrenotazione_Pagamento_Elenco list;
    EXPECT_EQ(list.LIST(), nullptr);
    for (const int32_t pos : {0, 0, 5, 0}) {
        auto p = std::make_unique<TPrenotazione_Pagamento>();
        p->PosizioneOrdinale = pos;
        list.Add(std::move(p));
    }
    QList<int32_t> positions;
    for (const auto* p : list.ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobNonSpecificato))
        positions.append(p->PosizioneOrdinale);
    EXPECT_EQ(positions, (QList<int32_t>{1, 2, 5, 6}));
    EXPECT_TRUE(list.ElencoModificato());
    // The operation time was not set by the test, yet the stored payment carries the current time.
    EXPECT_EQ(list.FindBy_PosizioneOrdinale(5)->DataOraOperazione, kNow);
    TDateTime data = 0;
    Currency importo;
    EXPECT_TRUE(list.GetUltimoPagamentoInfo(data, importo));
    EXPECT_EQ(data, kNow);
}

// Position decides first, then time: a2 is added before a1 but happened a day later. a1 and a1bis
// are equal in both, so they keep the order in which they were added.
TEST_F(Pagamenti, OrderedPaymentsAreByPositionThenTimeAndStable) {
    TPrenotazione_Pagamento_Elenco list;
    auto add = [&list](int32_t a_pos, TDateTime a_when, const char16_t* a_id) {
        auto p = std::make_unique<TPrenotazione_Pagamento>();
        p->PosizioneOrdinale = a_pos;
        p->DataOraOperazione = a_when;
        p->Id = S(a_id);
        list.Add(std::move(p));
    };
    add(2, DT(7, 3, 9, 0), u"b");
    add(1, DT(7, 5, 9, 0), u"a2");
    add(1, DT(7, 4, 9, 0), u"a1");
    add(1, DT(7, 4, 9, 0), u"a1bis");
    QStringList ids;
    for (const auto* p : list.ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale))
        ids.append(p->Id);
    EXPECT_EQ(ids, (QStringList{u"a1"_s, u"a1bis"_s, u"a2"_s, u"b"_s}));
}

// An untouched payment reads as a plain payment and 19 as a refund. An unknown reason, negative
// ones included, gives a text with its number instead of an error.
TEST_F(Pagamenti, ReasonsEqualityAndCopies) {
    TPrenotazione_Pagamento p;
    EXPECT_EQ(p.RisolviCausale(), u"Pagamento"_s);
    p.Causale = 19;
    EXPECT_EQ(p.RisolviCausale(), u"Rimborso"_s);
    p.Causale = 2;
    EXPECT_EQ(p.RisolviCausale(), u"Causale sconosciuta: 2"_s);
    p.Causale = -3;
    EXPECT_EQ(p.RisolviCausale(), u"Causale sconosciuta: -3"_s);
    auto other = p.DeepClone();
    other->DataOraRegistrazione = DT(7, 1, 9, 0);
    // The registration time is left out of the comparison, whereas a difference of one cent in the
    // amount is enough to make two payments unequal.
    EXPECT_TRUE(p.IsEqualTo(other.get()));
    other->Importo = C("0.01");
    EXPECT_FALSE(p.IsEqualTo(other.get()));

    TPrenotazione_Pagamento_Elenco full;
    full.Add(std::make_unique<TPrenotazione_Pagamento>());
    TPrenotazione_Pagamento_Elenco empty;
    // Copying an empty list removes the payments and also drops the modified mark that Add had
    // set. Clearing a list that is already empty does not set it again.
    full.DeepCopyFrom(&empty);
    EXPECT_EQ(full.Count(), 0);
    EXPECT_FALSE(full.ElencoModificato());
    full.Clear();
    EXPECT_FALSE(full.ElencoModificato());
}

}  // namespace
