/*
 * Checks the ledger that TContoCorrente_Model_Factory builds from a booking, in which purchases
 * become debits and payments become payment rows, or credits when negative. The helpers fill a
 * booking with purchases and payments, CreateCC turns it into a list of rows, and the tests read
 * the rows back by index or id. Other tests fill a TContoCorrente_Model_List by hand to pin down
 * its sort orders, its JSON text, reading that text back from memory and from disk, and lookup,
 * copy and deletion.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QTemporaryDir>

#include "Modelli/Pagamenti/ContoCorrente_Model_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../FixedClockTestSupport.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace ContoCorrente_Model_Test_detail {

using namespace prenotazione_test;
using K = TContoCorrente_Model_RowKind_Enum;
using O = TContoCorrente_Model_OrderBy_Enum;

namespace {

// The year is fixed at 2024. Milliseconds are needed because a payment tied to a purchase is dated
// one millisecond after it.
TDateTime DTms(int a_month, int a_day, int a_h, int a_m, int a_s, int a_ms) {
    return DateTimeCore::EncodeDateTime(2024, a_month, a_day, a_h, a_m, a_s, a_ms);
}

// A purchase numbered a_num, made at a_when, of a_total; an unpriceable one when a_total is null.
std::unique_ptr<TPOS_Acquisto> Acquisto(int32_t a_num, TDateTime a_when, const char* a_total) {
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = a_num;
    a->DataDiCreazione = a_when;
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Risorsa;
    r->ModelId = u"{NESSUNA}"_s;
    r->Qta = 1;
    if (a_total) {
        // The total is put straight on the row and given priority, so the purchase comes to
        // exactly a_total: "100" must show up as a debit of 100.
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = C(a_total);
    } else {
        r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_MezzaGiornata;  // a unit no row is priced in
    }
    a->Add(std::move(r));
    return a;
}

// The id is made from the number, so payment 2 is "{P2}", and registration and operation get the
// same time. a_source is the number of the purchase being paid; 0 names none.
std::unique_ptr<TPrenotazione_Pagamento> Pagamento(int32_t a_num, TDateTime a_op, const char* a_amount,
                                                   const QString& a_descr, int32_t a_source = 0) {
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->Id = u"{P%1}"_s.arg(a_num);
    p->PosizioneOrdinale = a_num;
    p->DataOraRegistrazione = a_op;
    p->DataOraOperazione = a_op;
    p->Importo = C(a_amount);
    // The sign chooses the causale: -20 gets 19, while 50 gets 1. Zero is not below zero, so it
    // gets 1 too.
    p->Causale = p->Importo < Currency() ? 19 : 1;
    p->Descrizione = a_descr;
    p->Sorgente_POSAcquisto_NumeroProgressivo = a_source;
    return p;
}

class ContoCorrente : public PrenotazioneTest {};

// The two results differ on purpose: a null booking gives a null pointer, a booking with nothing
// in it gives a real list with no rows.
TEST_F(ContoCorrente, NoBookingGivesNothingAndAnEmptyBookingAnEmptyLedger) {
    EXPECT_EQ(TContoCorrente_Model_Factory::CreateCC(nullptr), nullptr);
    TPrenotazione b;
    const auto cc = TContoCorrente_Model_Factory::CreateCC(&b);
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->Count(), 0);
}

TEST_F(ContoCorrente, PurchasesInNumberOrderSkipTheUnpricedOneAndTheFirstKeepsTheMark) {
    TPrenotazione b;
    b.Codice = u"B-7"_s;
    // Added out of order; number 2 cannot be priced; number 3 comes after it.
    b.POS_Acquisti()->Add(Acquisto(3, DT(7, 3, 9, 0), "15"));
    b.POS_Acquisti()->Add(Acquisto(2, DT(7, 2, 9, 0), nullptr));
    b.POS_Acquisti()->Add(Acquisto(4, DT(7, 4, 9, 0), "5"));
    b.POS_Acquisti()->Add(Acquisto(1, DT(7, 1, 9, 0), "100"));
    // Proves first that purchase 2 really raises when its totals are computed. Without this, a
    // change that made it priceable would show up below only as a puzzling row count.
    ASSERT_FALSE(calvexa_test::ErrorOf([&] { (void)b.POS_Acquisti()->Find_ByNumeroProgressivo(2)->CalcolaTotali(); }).isEmpty());

    const auto cc = TContoCorrente_Model_Factory::CreateCC(&b);
    const auto rows = cc->Select();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->FDescription, u"Acquisto num. 1, per prenotazione B-7"_s);
    EXPECT_EQ(rows[1]->FDescription, u"Acquisto num. 3"_s);  // the invalid 2 does not pass its mark on
    EXPECT_EQ(rows[2]->FDescription, u"Acquisto num. 4"_s);
    EXPECT_EQ(rows[0]->FRowKind, K::rs_Debit);
    EXPECT_EQ(rows[0]->FDare, C("100"));
    EXPECT_EQ(rows[0]->FAvere, Currency());
    EXPECT_EQ(rows[1]->FSourceRef_PurchaseId, u"3"_s);
    EXPECT_EQ(rows[1]->FOperationDateTimeUTC, DT(7, 3, 9, 0));
    EXPECT_EQ(rows[0]->FId.size(), 38);
}

TEST_F(ContoCorrente, TheFirstPurchaseIsMarkedEvenWhenItIsNotNumberOne) {
    TPrenotazione b;
    b.Codice = u"B-8"_s;
    b.POS_Acquisti()->Add(Acquisto(5, DT(7, 1, 9, 0), "10"));
    const auto cc = TContoCorrente_Model_Factory::CreateCC(&b);
    ASSERT_EQ(cc->Count(), 1);
    // The mark with the booking code goes by place and not by number: 5 is the lowest number
    // present, so it gets it.
    EXPECT_EQ(cc->GetFirst()->FDescription, u"Acquisto num. 5, per prenotazione B-8"_s);
}

TEST_F(ContoCorrente, PaymentsFollowThePurchaseTheyPayAndRefundsAreCredits) {
    TPrenotazione b;
    b.POS_Acquisti()->Add(Acquisto(1, DTms(7, 1, 10, 0, 0, 0), "100"));
    b.POS_Acquisti()->Add(Acquisto(2, DTms(7, 5, 16, 0, 0, 0), "40"));
    // No purchase number is given, but the description begins with "Per prenotazione", which ties
    // the payment to the first purchase: its row moves from 9 July 08:00 to 1 July 10:00:00.001.
    b.GetPagamentiList()->Add(Pagamento(1, DT(7, 9, 8, 0), "50", u"Per prenotazione B-1"_s));
    // Tied by number: purchase 2 was made on 5 July at 16:00, so this row is dated 16:00:00.001 on
    // that day.
    b.GetPagamentiList()->Add(Pagamento(2, DT(7, 9, 9, 0), "40", u"Bar"_s, 2));
    b.GetPagamentiList()->Add(Pagamento(3, DT(7, 9, 10, 0), "-20", u"Storno"_s));
    b.GetPagamentiList()->Add(Pagamento(4, DT(7, 9, 11, 0), "10", u"per prenotazione"_s));  // case matters

    const auto cc = TContoCorrente_Model_Factory::CreateCC(&b);
    const auto rows = cc->Select();
    // Select does not sort by date: the two purchases come first, then the payments by position.
    // Row 2, dated 1 July, therefore follows the purchase of 5 July.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[2]->FOperationDateTimeUTC, DTms(7, 1, 10, 0, 0, 1));
    EXPECT_EQ(rows[3]->FOperationDateTimeUTC, DTms(7, 5, 16, 0, 0, 1));
    EXPECT_EQ(rows[5]->FOperationDateTimeUTC, DT(7, 9, 11, 0));
    EXPECT_EQ(rows[4]->FRowKind, K::rs_Credit);
    // A refund keeps its minus sign and stays on the FAvere side; it is not turned into a positive
    // FDare.
    EXPECT_EQ(rows[4]->FAvere, C("-20"));
    EXPECT_EQ(rows[4]->FDare, Currency());
    EXPECT_EQ(rows[2]->FRowKind, K::rs_Payment);
    EXPECT_EQ(rows[3]->FSourceRef_PaymentNum, 2);
    EXPECT_EQ(rows[3]->FSourceRef_PaymentId, u"{P2}"_s);
    // The booking's own payment is not moved.
    EXPECT_EQ(b.PagamentiList()->FindBy_PosizioneOrdinale(1)->DataOraOperazione, DT(7, 9, 8, 0));

    QString json;
    // The time is written without any shift, so 10:00 stays 10:00 with a Z after it, and a credit
    // is written as kind 3.
    ASSERT_TRUE(TContoCorrente_Model_JSONWriter::GetInstance().ToJSON(cc.get(), json));
    EXPECT_TRUE(json.contains(u"\"opKind\":3,\"opDT\":\"2024-07-09T10:00:00.000Z\",\"descr\":\"Storno\","
                              u"\"valueD\":0.0,\"valueA\":-20.0,\"color\":\"0\""_s))
        << json;
}

TEST_F(ContoCorrente, FourOrdersWithTies) {
    TContoCorrente_Model_List list;
    auto add = [&](const char16_t* a_id, int32_t a_pos, TDateTime a_op, TDateTime a_create, K a_kind) {
        auto r = std::make_unique<TContoCorrente_Model_Row>();
        r->FId = QString::fromUtf16(a_id);
        r->FOrdinalPosition = a_pos;
        r->FOperationDateTimeUTC = a_op;
        r->FDataOraCreazioneUTC = a_create;
        r->FRowKind = a_kind;
        list.Add(std::move(r));
    };
    // The two times are one millisecond apart, so an order that compared only whole seconds would
    // take them as equal and fail.
    const TDateTime t1 = DTms(7, 1, 10, 0, 0, 0), t2 = DTms(7, 1, 10, 0, 0, 1);
    add(u"a", 3, t2, t1, K::rs_Payment);
    add(u"b", 2, t1, t2, K::rs_Payment);
    add(u"c", 1, t1, t2, K::rs_Debit);
    add(u"d", 2, t1, t1, K::rs_Credit);
    auto ids = [&](O a_order) {
        QString s;
        for (auto* r : list.ToArray(a_order)) s += r->FId;
        return s;
    };
    EXPECT_EQ(ids(O::lvrob_NonSpecificato), u"abcd"_s);
    // c has position 1 and a has 3. b and d share both position 2 and time t1, and come out in the
    // order they were added.
    EXPECT_EQ(ids(O::lvrob_OrdinalPosition_Date), u"cbda"_s);
    // b, c and d share t1. d was created first, c goes before b because a debit sorts before a
    // payment, and a is last with t2.
    EXPECT_EQ(ids(O::lvrob_Date), u"dcba"_s);  // same time: creation, then kind
    // a is newest. Among the three at t1, c has position 1 and goes ahead of b and d, which both
    // have 2.
    EXPECT_EQ(ids(O::lvrob_DateDESC), u"acbd"_s);  // same millisecond: ascending position
    // Positions are renumbered from 1 in ascending date order, d c b a: d goes from 2 to 1 and a
    // from 3 to 4. No row has position 0 afterwards.
    list.RecalculateOrdinalPosition();
    EXPECT_EQ(list.Find(u"d"_s)->FOrdinalPosition, 1);
    EXPECT_EQ(list.Find(u"a"_s)->FOrdinalPosition, 4);
    EXPECT_EQ(list.Find_byOrdinalPosition(0), nullptr);
}

TEST_F(ContoCorrente, JSONIsByteExactAndReadsBack) {
    TContoCorrente_Model_List list;
    auto r1 = std::make_unique<TContoCorrente_Model_Row>();
    r1->FId = u"{R1}"_s;
    r1->FOrdinalPosition = 1;
    r1->FDataOraCreazioneUTC = DTms(7, 10, 8, 30, 0, 0);
    r1->FRowKind = K::rs_Debit;
    r1->FOperationDateTimeUTC = DTms(7, 10, 10, 0, 0, 250);
    r1->FDescription = u"Acquisto num. 1, per prenotazione B-1"_s;
    r1->FDare = C("100");
    r1->FSourceRef_PurchaseId = u"1"_s;
    auto r2 = std::make_unique<TContoCorrente_Model_Row>();
    r2->FId = u"{R2}"_s;
    r2->FDataOraUltimaModificaUTC = DTms(7, 11, 9, 0, 0, 0);
    r2->FRowKind = K::rs_Credit;
    r2->FDescription = u"Storno \"caff\u00e8\"\n"_s;
    r2->FAvere = C("-12.5");
    r2->FCategoryDisplayText = u"Bar"_s;
    // As an unsigned number this is 4294901760, above the signed 32-bit maximum of 2147483647. It
    // is written as decimal text in quotes.
    r2->FColor = 0xFFFF0000u;
    r2->FImageName = u"img"_s;
    r2->FSourceRef_PaymentId = u"{P2}"_s;
    r2->FSourceRef_PaymentNum = 2;
    list.Add(std::move(r1));
    list.Add(std::move(r2));
    // A row left at its defaults shows which fields are written regardless: the two values and the
    // color. Its empty texts, zero dates and zero position are left out.
    list.Add(std::make_unique<TContoCorrente_Model_Row>());

    QString json;
    ASSERT_TRUE(TContoCorrente_Model_JSONWriter::GetInstance().ToJSON(&list, json));
    const QString expected =
        u"{\"categories\":["
        u"{\"id\":\"{R1}\",\"pos\":1,\"dtCreate\":\"2024-07-10T08:30:00.000Z\",\"opKind\":1,"
        u"\"opDT\":\"2024-07-10T10:00:00.250Z\",\"descr\":\"Acquisto num. 1, per prenotazione B-1\","
        u"\"valueD\":100.0,\"valueA\":0.0,\"color\":\"0\",\"refPurchaseId\":\"1\"},"
        u"{\"id\":\"{R2}\",\"dtModify\":\"2024-07-11T09:00:00.000Z\",\"opKind\":3,"
        u"\"descr\":\"Storno \\\"caff\\u00E8\\\"\\u000A\",\"valueD\":0.0,\"valueA\":-12.5,\"group\":\"Bar\","
        u"\"color\":\"4294901760\",\"imageName\":\"img\",\"refPaymentId\":\"{P2}\",\"refPaymentNum\":2},"
        u"{\"valueD\":0.0,\"valueA\":0.0,\"color\":\"0\"}"
        u"]}"_s;
    EXPECT_EQ(json, expected);

    const auto back = TContoCorrente_Model_JSONReader::GetInstance().String_to_Obj(json);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), 3);
    QString again;
    // Writing the list that was read must give the same text again, so a written field that the
    // reader dropped or altered would show here.
    ASSERT_TRUE(TContoCorrente_Model_JSONWriter::GetInstance().ToJSON(back.get(), again));
    EXPECT_EQ(again, expected);
    const auto* b2 = back->Find(u"{R2}"_s);
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->FDescription, u"Storno \"caff\u00e8\"\n"_s);
    EXPECT_EQ(b2->FColor, 0xFFFF0000u);
    EXPECT_EQ(b2->FAvere, C("-12.5"));
    EXPECT_EQ(back->Find(u"{R1}"_s)->FOperationDateTimeUTC, DTms(7, 10, 10, 0, 0, 250));
}

TEST_F(ContoCorrente, ReaderNeverRaisesAndFilesRoundTrip) {
    auto& reader = TContoCorrente_Model_JSONReader::GetInstance();
    EXPECT_EQ(reader.String_to_Obj(u"not json"_s), nullptr);
    // One field of the wrong type rejects the whole text, not just its row.
    EXPECT_EQ(reader.String_to_Obj(u"{\"categories\":[{\"pos\":\"x\"}]}"_s), nullptr);
    // Absent fields are no error and keep their defaults. The amount is rounded to four decimals,
    // so 1.23456 becomes 1.2346.
    const auto missing = reader.String_to_Obj(u"{\"categories\":[{\"valueD\":1.23456}]}"_s);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetFirst()->FDare, C("1.2346"));
    EXPECT_TRUE(missing->GetFirst()->FId.isEmpty());

    QTemporaryDir dir;
    // The folder "sub" does not exist in the fresh temporary directory, so WriteToFile has to
    // create it.
    const QString path = dir.filePath(u"sub/cc.json"_s);
    TPrenotazione b;
    b.GetPagamentiList()->Add(Pagamento(1, DT(7, 9, 8, 0), "30", u"Acconto"_s));
    const auto cc = TContoCorrente_Model_Factory::CreateCC(&b);
    ASSERT_TRUE(TContoCorrente_Model_JSONWriter::GetInstance().WriteToFile(path, cc.get()));
    QString error;
    const auto loaded = reader.LoadFromFile(path, error);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->GetFirst()->FAvere, C("30"));
    EXPECT_EQ(reader.LoadFromFile(QString(), error), nullptr);
    EXPECT_EQ(reader.LoadFromFile(dir.filePath(u"none.json"_s), error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ContoCorrente, KindTextsAndListOperations) {
    EXPECT_EQ(TContoCorrente_Model_RowKind_EnumHelper::ToDisplayText(K::rs_Reset), u"Manuale"_s);
    EXPECT_EQ(TContoCorrente_Model_RowKind_EnumHelper::ToDisplayText(K::rs_Credit), u"Credito"_s);
    EXPECT_EQ(calvexa_test::ErrorOf([] { (void)TContoCorrente_Model_RowKind_EnumHelper::ToDisplayText(K(9)); }),
              u"Error Message"_s);
    TContoCorrente_Model_List list;
    auto r = TContoCorrente_Model_List::CreateModel();
    r->FCategoryDisplayText = u" Bar "_s;
    const QString id = r->FId;
    // The plain pointer is kept because r is empty after the move; the list owns the row from then
    // on.
    TContoCorrente_Model_Row* raw = r.get();
    list.Add(std::move(r));
    list.Add(std::unique_ptr<TContoCorrente_Model_Row>(raw));  // the same row again: ignored
    EXPECT_EQ(list.Count(), 1);
    // The search ignores case and outer spaces, so "bar" finds " Bar ". The second argument is an
    // id to leave out, which is why passing the row's own id finds nothing.
    EXPECT_EQ(list.Find_byName(u"bar"_s, QString()), raw);
    EXPECT_EQ(list.Find_byName(u"bar"_s, id), nullptr);
    TContoCorrente_Model_List copy;
    // The copy keeps the ids but holds rows of its own, so deleting from the first list leaves it
    // at one row.
    copy.DeepCopyFrom(&list);
    EXPECT_NE(copy.Find(id), raw);
    list.Delete(id);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Count(), 1);
}

}  // namespace
}  // namespace ContoCorrente_Model_Test_detail
