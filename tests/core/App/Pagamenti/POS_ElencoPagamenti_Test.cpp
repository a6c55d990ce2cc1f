/*
 * Checks how the payments and purchases of a booking are turned into list rows, callout texts and
 * reprints, and how two factories build view models from the same kind of data. The fixture
 * booking B holds one purchase of 100 and the payments 40, 60 and -20; tests pick rows by their
 * index, so they depend on the sort order checked first. Reprints report back through callbacks,
 * and the tests wait for those before looking at the result.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include "Foundation/Exception_Unit.h"
#include "../../Modelli/FixedClockTestSupport.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Pagamenti/POS_ElencoAcquisti_ViewModel_Unit.h"
#include "App/Pagamenti/POS_ElencoPagamenti_Unit.h"
#include "../../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace POS_ElencoPagamenti_Test_detail {

using namespace prenotazione_test;
using Kind = TPaymentListKind_Enum;

namespace {

// A null a_total leaves the row without a price, so its totals cannot be worked out; a null a_paid
// leaves the purchase unpaid.
std::unique_ptr<TPOS_Acquisto> Purchase(int32_t a_num, TDateTime a_when, const char* a_total, const char* a_paid = nullptr) {
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = a_num;
    a->DataDiCreazione = a_when;
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Risorsa;
    r->Nome = u"Lettino"_s;
    r->Qta = 1;
    if (a_total) {
        // Makes the given total count as the price of the row, so no unit price or duration is
        // needed.
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = C(a_total);
    } else {
        r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_MezzaGiornata;  // a unit no row is priced in
    }
    a->Add(std::move(r));
    if (a_paid) a->PagamentoInfo()->Pay_CashExact(C(a_paid));
    return a;
}

// The sign of the amount chooses Causale: 40 gets 1 and -20 gets 19.
void Pay(TPrenotazione& a_b, int32_t a_num, TDateTime a_op, const char* a_amount, const QString& a_descr) {
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->PosizioneOrdinale = a_num;
    p->DataOraOperazione = a_op;
    p->Importo = C(a_amount);
    p->Causale = p->Importo < Currency() ? 19 : 1;
    p->Descrizione = a_descr;
    a_b.GetPagamentiList()->Add(std::move(p));
}

class ElencoPagamentiModel : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        // The expected texts use Italian number format, such as 60,00 with a comma. setDefault
        // holds for the whole process, not just for this test.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        B.Codice = u"B-5"_s;
        B.POS_Acquisti()->Add(Purchase(1, DT(7, 1, 9, 0), "100"));
        // The line break in the description is there on purpose: the callout keeps it, the view
        // model turns it into a space.
        Pay(B, 1, DT(7, 2, 10, 0), "40", u"Acconto\r\nin contanti"_s);
        Pay(B, 2, DT(7, 3, 10, 0), "60", QString());
        Pay(B, 3, DT(7, 3, 10, 0), "-20", u"Storno"_s);  // same millisecond as number 2
    }
    TPrenotazione B;
};

TEST_F(ElencoPagamentiModel, RowsByFilterNewestFirstWithBadgesAndColours) {
    TPOS_ElencoPagamenti_Model m;
    auto rows = m.Carica(&B);
    ASSERT_EQ(rows.size(), 2);  // payments only: no refund, no purchase
    EXPECT_EQ(rows[0].Testo, u"DESCRIZIONE ASSENTE"_s);
    EXPECT_EQ(rows[0].BadgeLettera, u"P"_s);
    EXPECT_EQ(rows[0].BadgeNumero, 2);
    EXPECT_EQ(rows[0].BadgeColore, 0xFF90EE90u);
    EXPECT_EQ(rows[0].Importo, u"60,00 \u20AC"_s);
    EXPECT_EQ(rows[0].ImportoColore, 0xFF228B22u);
    EXPECT_EQ(rows[1].Dettaglio, u"Pagamento num. 1, data: 02/07/2024 10:00:00"_s);

    m.SetFilter_RowKind(Kind::plk_All);
    rows = m.Carica(&B);
    ASSERT_EQ(rows.size(), 4);
    // Same millisecond: ascending position (2 before 3); the purchase is oldest.
    EXPECT_EQ(rows[0].BadgeNumero, 2);
    EXPECT_EQ(rows[1].BadgeLettera, u"C"_s);
    EXPECT_EQ(rows[1].BadgeColore, 0xFF800080u);
    EXPECT_EQ(rows[1].Importo, u"-20,00 \u20AC"_s);
    EXPECT_EQ(rows[3].BadgeLettera, u"D"_s);
    EXPECT_EQ(rows[3].BadgeNumero, 1);
    EXPECT_EQ(rows[3].Importo, u"100,00 \u20AC"_s);
    EXPECT_EQ(rows[3].ImportoColore, 0xFFFFA500u);
    EXPECT_EQ(rows[3].Dettaglio, u"Acquisto num. 1, data: 01/07/2024 09:00:00"_s);
    // Tags stay unique across reloads.
    EXPECT_EQ(rows[0].Tag, 3);
    EXPECT_FALSE(m.IdDelTag(rows[0].Tag).isEmpty());
    // A filter value that is not accepted raises an error instead of quietly showing some list.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { m.SetFilter_RowKind(Kind(2)); }), u"Error Message"_s);
    EXPECT_TRUE(m.Carica(nullptr).isEmpty());
}

TEST_F(ElencoPagamentiModel, BadgesAmountsOfBothKindsAndCallouts) {
    TContoCorrente_Model_Row r;
    r.FRowKind = TContoCorrente_Model_RowKind_Enum::rs_Reset;
    r.FDare = C("5");
    r.FAvere = C("3");
    auto row = TPOS_ElencoPagamenti_Model::RigaDi(&r, 1);
    EXPECT_EQ(row.BadgeLettera, u"R"_s);
    // When both amounts are set they are printed side by side in black; when both are zero, as
    // below, the text is empty.
    EXPECT_EQ(row.Importo, u"5,00 \u20AC  3,00 \u20AC"_s);
    EXPECT_EQ(row.ImportoColore, 0xFF000000u);
    r.FDare = r.FAvere = Currency();
    r.FRowKind = TContoCorrente_Model_RowKind_Enum::rs_NonSpecificato;
    row = TPOS_ElencoPagamenti_Model::RigaDi(&r, 1);
    EXPECT_TRUE(row.Importo.isEmpty());
    EXPECT_TRUE(row.BadgeLettera.isEmpty());
    QString l;
    uint32_t c = 0;
    // An unknown row kind raises an error, while rs_NonSpecificato above is accepted and gives an
    // empty badge.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { TPOS_ElencoPagamenti_Model::Badge(TContoCorrente_Model_RowKind_Enum(5), l, c); }),
              u"Error Message"_s);

    TPOS_ElencoPagamenti_Model m;
    m.SetFilter_RowKind(Kind::plk_All);
    const auto rows = m.Carica(&B);
    // With all kinds shown the order is payment 2, payment 3, payment 1, purchase 1, so payment 1
    // is at index 2.
    const auto pay = m.Callout(rows[2].CCModelId);  // payment 1
    EXPECT_EQ(pay.Titolo, u"Pagamento\nnum. 1 del 02/07/2024 10:00:00\nAcconto\r\nin contanti"_s);
    EXPECT_TRUE(pay.Totali);
    const auto purchase = m.Callout(rows[3].CCModelId);
    EXPECT_EQ(purchase.Titolo, u"Acquisto\nAcquisto num. 1, per prenotazione B-5"_s);
    EXPECT_FALSE(purchase.Totali);
    // An id that matches no row gives a callout marked as not valid, without an error.
    EXPECT_FALSE(m.Callout(u"{none}"_s).Valido);
}

TEST_F(ElencoPagamentiModel, ReprintsGoToTheirPrinterAndAFailedPurchaseReprintSaysSo) {
    TPOS_ElencoPagamenti_Model m;
    int payNum = 0, payMode = -1, purchaseNum = 0;
    bool purchaseNumbered = false;
    // The first function prints payments and the second purchases. Each returns whether it worked
    // and can hand back a message through its last argument.
    m.SetStampa(
        [&](const TPrenotazione*, int32_t a_num, int32_t a_mode, QString&) {
            payNum = a_num;
            payMode = a_mode;
            return true;
        },
        [&](const TPrenotazione*, int32_t a_num, bool a_numbered, QString& a_msg) {
            purchaseNum = a_num;
            purchaseNumbered = a_numbered;
            a_msg = u"Carta inceppata."_s;
            return false;
        });
    m.SetFilter_RowKind(Kind::plk_All);
    const auto rows = m.Carica(&B);
    QObject context;
    QStringList shown;
    bool done = false;
    // A true result means only that the reprint was accepted; how it went is known once done is
    // set. The 3 reaches the printer unchanged as its mode.
    ASSERT_TRUE(m.Ristampa(rows[0].CCModelId, 3, &context, [&](const QString& a) { shown << a; }, [&] { done = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    EXPECT_EQ(payNum, 2);
    EXPECT_EQ(payMode, 3);
    EXPECT_TRUE(shown.isEmpty());
    // Without this reset the next wait would end at once on the result of the first reprint.
    done = false;
    // For a purchase the same argument arrives as a yes or no: 1 becomes a_numbered true.
    ASSERT_TRUE(m.Ristampa(rows[3].CCModelId, 1, &context, [&](const QString& a) { shown << a; }, [&] { done = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    EXPECT_EQ(purchaseNum, 1);
    EXPECT_TRUE(purchaseNumbered);
    EXPECT_EQ(shown, QStringList{u"Stampa non riuscita.\nCarta inceppata."_s});
    // An unknown id is refused straight away, so the empty callbacks are not needed.
    EXPECT_FALSE(m.Ristampa(u"{none}"_s, 0, &context, {}, {}));
}

TEST_F(ElencoPagamentiModel, PaymentsViewModelsInNumberOrder) {
    // This list runs by payment number, oldest number first, unlike the newest-first rows of the
    // model.
    const auto vm = TPOS_ElencoPagamenti_ViewModel_Factory::ModelList_to_ViewModelList(B.PagamentiList());
    ASSERT_EQ(vm->Count(), 3);
    const auto* first = vm->ToArray()[0];
    EXPECT_EQ(first->ModelId(), u"1"_s);
    EXPECT_EQ(first->ModelType(), 4);
    EXPECT_EQ(first->Text(), u"num. 1 del 02/07/2024 10:00:00"_s);
    EXPECT_EQ(first->Detail(), u"Acconto in contanti"_s);
    EXPECT_EQ(first->TestoAllineatoADestra(), u"40"_s);
    EXPECT_EQ(vm->ToArray()[2]->TestoAllineatoADestra(), u"-20"_s);
}

TEST_F(ElencoPagamentiModel, PurchasesListBalanceColoursAndTotalsNotComputed) {
    TPOS_Acquisti list;
    // Added as 2, 1, 3, so the order by number seen below has to come from the factory.
    list.Add(Purchase(2, DT(7, 2, 9, 0), "30", "20"));
    list.Add(Purchase(1, DT(7, 1, 9, 0), "100", "100"));
    list.Add(Purchase(3, DT(7, 3, 9, 0), nullptr));
    const auto vm = TPOS_ElencoAcquisti_ViewModel_Factory::ModelList_to_ViewModelList(&list);
    ASSERT_EQ(vm->Count(), 3);
    const auto rows = vm->ToArray();
    EXPECT_EQ(rows[0]->ModelId(), u"1"_s);
    EXPECT_EQ(rows[0]->ModelType(), 3);
    EXPECT_TRUE(rows[0]->Text().startsWith(u"num. 1, "_s)) << rows[0]->Text();
    // The colour follows what is left to pay: 100 - 100 = 0 gives green, 30 - 20 = 10 gives red,
    // and black marks a purchase whose totals are not known.
    EXPECT_EQ(rows[0]->Color(), 0xFF008000u);
    EXPECT_EQ(rows[0]->TestoAllineatoADestra(), u"0"_s);
    EXPECT_EQ(rows[1]->Detail(), u"Totale 30,00 \u20AC, Pagato: 20,00 \u20AC, Da pagare: 10,00 \u20AC"_s);
    EXPECT_EQ(rows[1]->Color(), 0xFFFF0000u);
    EXPECT_EQ(rows[1]->TestoAllineatoADestra(), u"10"_s);
    EXPECT_EQ(rows[2]->Detail(), u"Errore: Totali non calcolati."_s);
    // Without totals the balance stays empty, since a 0 would look like a purchase paid in full.
    EXPECT_TRUE(rows[2]->TestoAllineatoADestra().isEmpty());
    EXPECT_EQ(rows[2]->Color(), 0xFF000000u);
    const auto items = TPOS_ElencoAcquisti_Items_ViewModel_Factory::ModelList_to_ViewModelList(list.Find_ByNumeroProgressivo(3));
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->ToArray()[0]->Text(), u"Lettino"_s);
    // For a single item without a computable price the amount is an error mark, whereas the
    // purchase list leaves it blank and explains it in the detail.
    EXPECT_EQ(items->ToArray()[0]->TestoAllineatoADestra(), u"ERR!"_s);
}

}  // namespace
}  // namespace POS_ElencoPagamenti_Test_detail
