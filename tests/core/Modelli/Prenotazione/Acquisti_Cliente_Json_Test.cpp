// The purchases and the customer inside a booking document: their members, the discount's two
// "sc" members, the payment information by mode, and the customer's flags and two text shapes.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>

#include "../BookingJsonTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TClienteNellaPrenotazione_JSONReader_Unit.h"
#include "Modelli/Prenotazione/TClienteNellaPrenotazione_JSONWriter_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_JSONReader_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_JSONWriter_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace Acquisti_Cliente_Json_Test_detail {

using namespace booking_json_test;

namespace {

// Gives one purchase as a bare object, without the "acquisti" array around it. To read it back, a
// test has to wrap the text as {"acquisti":[...]}, which is the form ReadPurchases takes.
QString PurchaseText(const TPOS_Acquisto& a_purchase) {
    TJSONObject jo;
    TPOS_Acquisti_JSONWriter::GetInstance()->Write_Acquisto(&a_purchase, &jo);
    return jo.ToJSON();
}

// The caller owns the list that comes back. A refused text gives a null pointer, so each test
// checks the result before looking inside it.
std::unique_ptr<TPOS_Acquisti> ReadPurchases(const QString& a_text) {
    return TPOS_Acquisti_JSONReader::GetInstance()->String_to_Model(a_text);
}

// Fixes the locale and the clock for the tests below, those of the customer included, so that the
// texts they expect can be written out character by character.
class PurchasesJson : public testing::Test {
protected:
    void SetUp() override {
        // Italian writes decimals with a comma, while the documents need a point. A writer that
        // followed the default locale would give 20,0 where 20.0 is expected and fail here.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A purchase read without a creation time takes the current one. With the clock held
        // still, that time can be compared for equality.
        TClock::SetFixedNow(DTm(2024, 7, 10, 10, 30));
    }
    void TearDown() override { TClock::SetFixedNow(0); }
};

}  // namespace

TEST_F(PurchasesJson, ACashPurchaseWritesItsMembersInOrder) {
    TPOS_Acquisto a;
    a.DataDiCreazione = DTm(2024, 7, 1, 9, 0);
    a.NumeroProgressivo = 1;
    a.PagamentoInfo()->PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash_Exact;
    a.PagamentoInfo()->CashInfo()->Amount = Money("20");
    // The amounts left at zero inside "cash", the zero "convPerc" and the empty "items" are all
    // written, so their presence does not depend on their value. Mode 2 is pos_apm_Cash_Exact, and
    // its details go under "cash".
    EXPECT_EQ(PurchaseText(a), u"{\"dtc\":\"2024-07-01T09:00:00.000Z\",\"np\":1,\"pi\":{\"m\":2,\"cash\":{\"a\":20.0,"
                               u"\"v\":0.0,\"r\":0.0,\"s\":0.0}},\"convPerc\":0.0,\"items\":[]}"_s);

    // A purchase without creation time keeps the member, empty, and reads back with now.
    TPOS_Acquisto zero;
    // "pi" comes right after "dtc", so a progressive number that was never set is left out rather
    // than written as 0. The payment information stays as an empty object.
    EXPECT_TRUE(PurchaseText(zero).startsWith(u"{\"dtc\":\"\",\"pi\":{}"_s));
    auto back = ReadPurchases(u"{\"acquisti\":["_s + PurchaseText(zero) + u"]}"_s);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_NotSpecified).front()->DataDiCreazione, TClock::Now());
    // The text carried no "np", so the number comes from the reader, which gives 1 to the first
    // purchase of an empty list.
    EXPECT_EQ(back->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_NotSpecified).front()->NumeroProgressivo, 1);
}

TEST_F(PurchasesJson, TheDiscountReasonAndDescriptionShareTheirKey) {
    // Members is the exact run of text expected between "np" and "pi" for that reason and
    // description.
    struct TCase {
        int32_t Causale;
        QString Descrizione;
        QString Members;
    };
    // With both set, "sc" appears twice, the number first and then the text. A lookup by name
    // answers only the first of a repeated member, so reading by name alone would lose "Fedeltà".
    // A reason of 0 or an empty description writes no "sc" of its own, and the one left is told
    // apart by being a number or a string.
    const TCase cases[] = {{3, u"Fedeltà"_s, u"\"sm\":1,\"sc\":3,\"sc\":\"Fedelt\\u00E0\",\"sv\":10.0,"_s},
                           {0, u"Amici"_s, u"\"sm\":1,\"sc\":\"Amici\",\"sv\":10.0,"_s},
                           {3, QString(), u"\"sm\":1,\"sc\":3,\"sv\":10.0,"_s}};
    for (const TCase& c : cases) {
        TPOS_Acquisto a;
        a.DataDiCreazione = DTm(2024, 7, 1, 9, 0);
        a.NumeroProgressivo = 4;
        a.ScontoDescrizione.Modo = TScontoTipo_Enum::stUsato_Percentuale;
        a.ScontoDescrizione.Causale = c.Causale;
        a.ScontoDescrizione.Descrizione = c.Descrizione;
        a.ScontoDescrizione.Sconto = Money("10");
        const QString text = PurchaseText(a);
        // The members are matched together with their neighbours on both sides, so an extra member
        // or a changed order fails too, not just a missing one.
        EXPECT_TRUE(text.contains(u"\"np\":4,"_s + c.Members + u"\"pi\":{}"_s)) << text;
        auto back = ReadPurchases(u"{\"acquisti\":["_s + text + u"]}"_s);
        ASSERT_TRUE(back);
        const TPOS_Acquisto* r = back->Find_ByNumeroProgressivo(4);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ScontoDescrizione.Causale, c.Causale);
        EXPECT_EQ(r->ScontoDescrizione.Descrizione, c.Descrizione);
        EXPECT_EQ(r->ScontoDescrizione.Sconto, Money("10"));
        // Writing the purchase that was read must give the same text again, which also covers what
        // is not compared above, such as the discount mode and the creation time.
        EXPECT_EQ(PurchaseText(*r), text);
    }
}

TEST_F(PurchasesJson, PaymentInformationIsReadByItsMode) {
    // Each mode has its details under a key of its own: 5 reads "card", 4 reads "credit". Modes 1
    // and 3 come here without any, which is accepted.
    auto card = ReadPurchases(u"{\"acquisti\":[{\"np\":1,\"pi\":{\"m\":5,\"card\":{\"a\":35.5,\"t\":2}}},"
                              u"{\"np\":2,\"pi\":{\"m\":1}},{\"np\":3,\"pi\":{\"m\":4,\"credit\":{\"a\":7.0,"
                              u"\"ccid\":\"{CC}\"}}},{\"np\":4,\"pi\":{\"m\":3}}]}"_s);
    ASSERT_TRUE(card);
    const TPOS_Acquisto_Pagamento_Info* p1 = card->Find_ByNumeroProgressivo(1)->PagamentoInfo();
    EXPECT_EQ(p1->PaymentMode, TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Card);
    // The details may be absent, in which case the pointer is null; the assertion ends the test
    // before the next line would use it.
    ASSERT_TRUE(p1->CardInfo_SeEsiste());
    EXPECT_EQ(p1->CardInfo_SeEsiste()->Amount, Money("35.5"));
    EXPECT_EQ(card->Find_ByNumeroProgressivo(2)->PagamentoInfo()->PaymentMode,
              TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Other);
    const TPOS_Acquisto_Pagamento_Credit_Info* p3 = card->Find_ByNumeroProgressivo(3)->PagamentoInfo()->CreditInfo_SeEsiste();
    ASSERT_TRUE(p3);
    EXPECT_EQ(p3->CCId, u"{CC}"_s);
    EXPECT_EQ(p3->Amount, Money("7"));
    // Cash without its details: the mode, no amounts.
    EXPECT_EQ(card->Find_ByNumeroProgressivo(4)->PagamentoInfo()->PaymentMode,
              TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash);

    // Phone and PayPal, like other, carry no details.
    auto senzaDettagli = ReadPurchases(u"{\"acquisti\":[{\"np\":1,\"pi\":{\"m\":6}},{\"np\":2,\"pi\":{\"m\":7}}]}"_s);
    ASSERT_TRUE(senzaDettagli);
    EXPECT_EQ(senzaDettagli->Find_ByNumeroProgressivo(1)->PagamentoInfo()->PaymentMode,
              TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Phone);
    EXPECT_EQ(senzaDettagli->Find_ByNumeroProgressivo(2)->PagamentoInfo()->PaymentMode,
              TPOS_Acquisto_PagamentoModo_Enum::pos_apm_PayPal);

    // Modes 8 and -1 fall outside the known ones, the highest read above being 7. The other texts
    // have a member of the wrong kind at each level: the payment, its card details, the list
    // itself and a row. One bad purchase refuses the whole text; no partial list comes back.
    for (const QString& bad : {u"{\"acquisti\":[{\"pi\":{\"m\":8}}]}"_s, u"{\"acquisti\":[{\"pi\":{\"m\":-1}}]}"_s,
                               u"{\"acquisti\":[{\"pi\":[]}]}"_s, u"{\"acquisti\":[{\"pi\":{\"m\":5,\"card\":3}}]}"_s,
                               u"{\"acquisti\":{}}"_s, u"{\"acquisti\":[{\"items\":[1]}]}"_s, u"not json"_s})
        EXPECT_FALSE(ReadPurchases(bad)) << bad;
    // No list gives an empty text, not an empty document.
    EXPECT_EQ(TPOS_Acquisti_JSONWriter::GetInstance()->Model_to_String(nullptr), QString());
}

TEST_F(PurchasesJson, ARowWithoutATimeUnitHasNoPurchasedTimeAndPurchasesAreAdded) {
    // The first row has "tag" but no "tau": its unit stays unspecified, yet the 3 days are kept.
    // Its quantity comes as the string "2" and still reads as a number. Neither row carries a
    // number, so they are numbered 1 and 2 by their place.
    auto list = ReadPurchases(u"{\"acquisti\":[{\"np\":1,\"items\":[{\"n\":\"Lettino\",\"tag\":3,\"qt\":\"2\"},"
                              u"{\"tau\":2,\"tag\":3}]}]}"_s);
    ASSERT_TRUE(list);
    const QList<TAcquisti_RowModel*> rows = list->Find_ByNumeroProgressivo(1)->ToArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->TempoAcquistato.UdM, TQtaTempo_UdM_Enum::qt_udm_NonSpecificato);
    EXPECT_EQ(rows[0]->TempoAcquistato.Giorni, 3);
    EXPECT_EQ(rows[0]->Qta, 2);
    EXPECT_EQ(rows[0]->NumeroProgressivoDiInserimento, 1);
    EXPECT_EQ(rows[1]->NumeroProgressivoDiInserimento, 2);
    EXPECT_EQ(rows[1]->TempoAcquistato.UdM, TQtaTempo_UdM_Enum::qt_udm_Giorni);

    // This list already holds a purchase numbered 1, to show what ReadArray does with a list that
    // is not empty.
    TPOS_Acquisti held;
    auto mine = std::make_unique<TPOS_Acquisto>();
    mine->NumeroProgressivo = 1;
    (void)held.Add(std::move(mine));
    TJSONObject none;
    // A document without "acquisti" answers -1, which a caller can tell from a count of purchases
    // read, and leaves the list as it was.
    EXPECT_EQ(TPOS_Acquisti_JSONReader::GetInstance()->ReadArray(&none, &held), -1);
    EXPECT_EQ(held.Count(), 1);
    // The first purchase repeats the number already held and the second has none. The repeated
    // number neither replaces nor merges with the held purchase: 1 held and 2 read make 3.
    auto doc = TJSONObject::ParseJSONObject(u"{\"acquisti\":[{\"np\":1},{}]}"_s);
    ASSERT_TRUE(doc);
    EXPECT_EQ(TPOS_Acquisti_JSONReader::GetInstance()->ReadArray(doc.get(), &held), 2);
    EXPECT_EQ(held.Count(), 3);  // added to those held, the new ones numbered after them
}

// -------------------------------------------------------------------------------------------------
// Customer

TEST_F(PurchasesJson, TheCustomerFlagsTravelAsOneMask) {
    TCliente_NellaPrenotazione c;
    c.FlagLeale = true;
    c.CustomerFlag_Star = true;
    c.Nome = u"Niccolò"_s;
    const auto* writer = TClienteNellaPrenotazione_JSONWriter::GetInstance();
    // The two flags set give 130, that is 128 + 2. Empty texts are left out, so only the name and
    // the mask remain. The second argument chooses between the bare members and the same members
    // inside "cliente".
    EXPECT_EQ(writer->ModelToString(&c, false), u"{\"ino\":\"Niccol\\u00F2\",\"fgm\":130}"_s);
    EXPECT_EQ(writer->ModelToString(&c, true), u"{\"cliente\":{\"ino\":\"Niccol\\u00F2\",\"fgm\":130}}"_s);
    TCliente_NellaPrenotazione empty;
    // A mask of 0 is left out as well, while the "cliente" wrapper is written even with nothing in
    // it.
    EXPECT_EQ(writer->ModelToString(&empty, true), u"{\"cliente\":{}}"_s);

    auto* reader = TClienteNellaPrenotazione_JSONReader::GetInstance();
    TCliente_NellaPrenotazione r;
    // These flags are set beforehand to show that the mask read replaces them all: with "fgm" at 1
    // only FlagSegnalato is left on.
    r.FlagLeale = true;
    r.FlagAnimali = true;
    ASSERT_TRUE(reader->String_in_Model(u"{\"fgm\":1}"_s, &r));
    EXPECT_TRUE(r.FlagSegnalato);
    EXPECT_FALSE(r.FlagLeale);
    EXPECT_FALSE(r.FlagAnimali);
    EXPECT_EQ(r.Flags_to_Mask(), 1);
    // A document that has no "fgm" clears the flags too; they are not kept from before the read.
    ASSERT_TRUE(reader->String_in_Model(u"{\"nv\":\"x\"}"_s, &r));
    EXPECT_EQ(r.Flags_to_Mask(), 0);

    // Both shapes read to the same customer.
    TCliente_NellaPrenotazione fromSub, fromBare;
    // The reader is not told which shape it gets; it has to recognise the "cliente" wrapper by
    // itself.
    ASSERT_TRUE(reader->String_in_Model(writer->ModelToString(&c, true), &fromSub));
    ASSERT_TRUE(reader->String_in_Model(writer->ModelToString(&c, false), &fromBare));
    EXPECT_EQ(writer->ModelToString(&fromSub, false), writer->ModelToString(&c, false));
    EXPECT_EQ(writer->ModelToString(&fromBare, false), writer->ModelToString(&c, false));
    // A refused text answers false and leaves the name read earlier in place.
    EXPECT_FALSE(reader->String_in_Model(u"not json"_s, &fromBare));
    EXPECT_EQ(fromBare.Nome, u"Niccolò"_s);
}

TEST_F(PurchasesJson, EveryCustomerMemberRoundTripsThroughTheBookingDocument) {
    auto b = FullBooking();
    // This is a reference into the booking, so what is set here is also what the whole booking
    // writes further down. Each text set below differs from the others, so two exchanged members
    // would show.
    TCliente_NellaPrenotazione& c = *b->ClienteNellaPO();
    c.Titolo = u"Dott."_s;
    c.SecondoNome = u"Maria"_s;
    c.Compleanni = u"01/02"_s;
    c.Professione = u"Medico"_s;
    // The six flags set here make up 125 of the expected 255; the other 130, FlagLeale and
    // CustomerFlag_Star, are already set by FullBooking().
    c.FlagSegnalato = true;
    c.FlagImportante = true;
    c.FlagDisabile = true;
    c.FlagAnimali = true;
    c.CustomerFlag_Pin = true;
    c.CustomerFlag_Flag = true;
    c.Email = u"a@b.it"_s;
    c.DomiciliatoPresso = u"Hotel"_s;
    c.DomiciliatoPresso_Row2 = u"camera 4"_s;
    c.DomiciliatoPresso_Tel = u"0541"_s;
    c.IndirizzoLocaleR1 = u"l1"_s;
    c.IndirizzoLocaleR2 = u"l2"_s;
    c.IndirizzoLocaleR3 = u"l3"_s;
    c.IndirizzoR1 = u"r1"_s;
    c.IndirizzoR2 = u"r2"_s;
    c.IndirizzoR3 = u"r3"_s;
    c.PartitaIVA = u"IT1"_s;
    c.Documento = u"CI"_s;
    c.Targhe2 = u"ZZ"_s;
    c.AltriNomiNelGruppo = u"Anna"_s;
    const QString text = TClienteNellaPrenotazione_JSONWriter::GetInstance()->ModelToString(&c, false);
    // The order of the members is fixed along with their values. Inside the customer "pi" is
    // PartitaIVA, while inside a purchase the same key holds the payment information.
    EXPECT_EQ(text,
              u"{\"nv\":\"Rossi Niccol\\u00F2\",\"iti\":\"Dott.\",\"ico\":\"Rossi\",\"ino\":\"Niccol\\u00F2\","
              u"\"isn\":\"Maria\",\"com\":\"01/02\",\"pro\":\"Medico\",\"ric\":\"Ombrellone in prima fila\","
              u"\"tar\":\"AB123CD\",\"fgm\":255,\"imp\":2,\"cpp\":1,\"tel\":\"+39 333 1234567\",\"eml\":\"a@b.it\","
              u"\"twa\":1,\"idp\":\"Hotel\",\"dr2\":\"camera 4\",\"dte\":\"0541\",\"la1\":\"l1\",\"la2\":\"l2\","
              u"\"la3\":\"l3\",\"ir1\":\"r1\",\"ir2\":\"r2\",\"ir3\":\"r3\",\"nns\":\"\\u20AC caparra\","
              u"\"cf\":\"RSSNCC80A01H501U\",\"pi\":\"IT1\",\"idd\":\"CI\",\"ai2\":\"ZZ\",\"ogm\":\"Anna\"}"_s);
    // The booking read into starts empty, so whatever the customer has afterwards came from the
    // document.
    TPrenotazione back;
    ASSERT_TRUE(TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(
        TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true), &back));
    EXPECT_EQ(TClienteNellaPrenotazione_JSONWriter::GetInstance()->ModelToString(back.ClienteNellaPO(), false), text);
    // The booking shows the customer's mask in a member of its own, which must agree with the
    // "fgm" of 255 above.
    EXPECT_EQ(back.OspiteFlag, 255);
}

}  // namespace Acquisti_Cliente_Json_Test_detail
