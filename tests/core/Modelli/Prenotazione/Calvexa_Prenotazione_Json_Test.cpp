// The booking document: golden texts of both forms, the reading rules, documents that cannot
// be read whole (kept as far as they read, with the damage mark), the round trip in any time
// zone, and bookings files.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <thread>
#include <vector>

#include "../BookingJsonTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/TClienteNellaPrenotazione_JSONReader_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Prenotazione_Json_Test_detail {

using namespace booking_json_test;

namespace {

using W = TCalvexa_Prenotazione_JsonWriter;
using Calvexa_Prenotazione_Json_Test_R = TCalvexa_Prenotazione_JsonReader;

// The text also serves as a fingerprint: two bookings with equal texts hold the same content as
// far as the document carries it. Writing is not free of effects, though, because it clears the
// booking id of the moves inside the booking.
QString Full(const TPrenotazione& b) { return W::PrenotazioneToString(&b, true); }

// A booking read from a text on its own; null when the read fails.
std::unique_ptr<TPrenotazione> Read(const QString& a_text) {
    // Null only tells that the reader returned false. A booking that comes back may still have
    // lost elements on the way, so a test that needs a whole read also asks IsDanneggiata().
    auto b = std::make_unique<TPrenotazione>();
    if (!Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(a_text, b.get())) return nullptr;
    return b;
}

// The clock is fixed because the reader fills some missing times with TClock::Now(). The tests can
// then compare those times for equality instead of within a tolerance.
class BookingJson : public testing::Test {
protected:
    void SetUp() override { TClock::SetFixedNow(DTm(2024, 7, 10, 10, 30)); }
    // The clock is shared by the whole process, so the fixed July time must not stay behind for
    // the next test.
    void TearDown() override { TClock::SetFixedNow(0); }
};

}  // namespace

// -------------------------------------------------------------------------------------------------
// Writing

TEST_F(BookingJson, FullFormMatchesTheGoldenDocument) {
    auto b = FullBooking();
    // The comparison is on the whole text, so key order, number format and left-out keys count as
    // much as the values. A change in any of them breaks documents compared as text.
    EXPECT_EQ(W::PrenotazioneToString(b.get(), true), Golden("booking_full.json"));
}

TEST_F(BookingJson, DatabaseFormMatchesTheGoldenDocument) {
    auto b = FullBooking();
    // Same booking, other form: with false the writer leaves out what the database keeps in
    // columns of its own, such as the id and the code.
    EXPECT_EQ(W::PrenotazioneToString(b.get(), false), Golden("booking_db.json"));
}

TEST_F(BookingJson, ANewBookingWritesOnlyItsStateMoneyAndEmptyChildren) {
    TPrenotazione b;
    // Empty texts and dates leave no key, while the amounts are written even at zero and the
    // children even when empty. The three totals and the state belong to the full form alone; tRmb
    // is in both forms.
    EXPECT_EQ(W::PrenotazioneToString(&b, true),
              u"{\"v\":\"1\",\"stato\":1,\"totDaPagare\":0.0,\"totPagato\":0.0,\"totResiduo\":0.0,\"tRmb\":0.0,"
              u"\"cliente\":{},\"acquisti\":[],\"risA\":[],\"posA\":[]}"_s);
    EXPECT_EQ(W::PrenotazioneToString(&b, false),
              u"{\"v\":\"1db\",\"tRmb\":0.0,\"cliente\":{},\"acquisti\":[],\"risA\":[],\"posA\":[]}"_s);
}

TEST_F(BookingJson, TheSameContentGivesTheSameTextWhateverTheOrderOfPayments) {
    auto a = FullBooking();
    // Two writes of one object must agree: the first may not leave anything behind that changes
    // the second.
    EXPECT_EQ(Full(*a), Full(*a));

    // The payments are written by position: their order in the list does not count.
    auto b = FullBooking();
    auto reordered = std::make_unique<TPrenotazione_Pagamento_Elenco>();
    // With no order asked for, the array comes back in the order of the list, which the position 2
    // in first place confirms.
    const auto payments = b->PagamentiList_SeEsiste()->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobNonSpecificato);
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(payments[0]->PosizioneOrdinale, 2);  // the fixture adds them out of order
    auto c = FullBooking();
    c->GetPagamentiList()->Clear();
    // Clones are added because the list takes ownership of what it gets, and b must keep its own
    // payments for the comparison. The new list runs 1, 2 where b runs 2, 1.
    c->GetPagamentiList()->Add(payments[1]->DeepClone());
    c->GetPagamentiList()->Add(payments[0]->DeepClone());
    EXPECT_EQ(Full(*c), Full(*b));
    EXPECT_TRUE(c->IsEqualTo(b.get()));

    // The booked spots are written in list order: another order is another booking.
    auto d = FullBooking();
    auto spots = std::make_unique<TElencoDi_PosizioneSullaSpiaggia>();
    const auto list = d->PosizioniSullaSpiaggia()->ToArray();
    d->PosizioniSullaSpiaggia()->Clear();
    // The clones come from b, since d has just been emptied. Taking element 1 before element 0
    // swaps the two spots and changes nothing else.
    d->PosizioniSullaSpiaggia()->Add(b->PosizioniSullaSpiaggia()->ToArray()[1]->DeepClone());
    d->PosizioniSullaSpiaggia()->Add(b->PosizioniSullaSpiaggia()->ToArray()[0]->DeepClone());
    EXPECT_NE(Full(*d), Full(*b));
    // Equality follows the document here: what gives another text also compares as different.
    EXPECT_FALSE(d->IsEqualTo(b.get()));
}

TEST_F(BookingJson, WritingABookingClearsTheBookingIdOfItsMovesButComparingDoesNot) {
    auto b = FullBooking();
    // The pointer looks straight into the booking's own list, so the checks below see what happens
    // to the move itself and not to a copy.
    const TBooking_Spot_Displacement* move = b->SpotDisplacementList()->List().front().get();
    ASSERT_FALSE(move->BookingId.isEmpty());
    const auto other = FullBooking();
    EXPECT_TRUE(b->IsEqualTo(other.get()));
    EXPECT_FALSE(move->BookingId.isEmpty());  // equality reads, never changes

    const QString text = W::PrenotazioneToString(b.get(), true);
    // The id is cleared in the object, not merely left out of the text. Code that still needs a
    // move's booking id has to take it before the booking is written.
    EXPECT_TRUE(move->BookingId.isEmpty());
    EXPECT_FALSE(text.contains(u"\"bid\""_s));
    // Outside a booking a move keeps its booking id.
    TJSONObject jo;
    TBooking_Spot_Displacement alone;
    alone.BookingId = u"{B}"_s;
    // Called directly, the writer of a single move does not touch the id. The clearing therefore
    // belongs to the writing of a whole booking.
    W().SpotDisplacement_to_JsonObject(&alone, &jo);
    EXPECT_EQ(jo.ToJSON(), u"{\"bid\":\"{B}\"}"_s);
}

TEST_F(BookingJson, MoneyIsWrittenWithAPointAndReadExactlyToTheTenThousandth) {
    TPrenotazione b;
    b.TotaleRimborsi = Money("7.5");
    b.TotaleDaPagare = Money("100");
    const QString text = Full(b);
    // An amount is written with the decimals it needs but at least one: 7.5 stays 7.5 and 100
    // becomes 100.0. The comma in the searched text makes sure that no further digits follow.
    EXPECT_TRUE(text.contains(u"\"tRmb\":7.5,"_s));
    EXPECT_TRUE(text.contains(u"\"totDaPagare\":100.0,"_s));

    // Rounding must be done in one step. The fifth decimal of 7.123449 is 4, so the result is
    // 7.1234; going through 7.12345 first would wrongly lift it to 7.1235.
    auto r1 = Read(u"{\"v\":\"1\",\"tRmb\":7.123449}"_s);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->TotaleRimborsi, Money("7.1234"));
    // Here the fifth decimal is 6, so the fourth goes up: 7.12346 becomes 7.1235.
    auto r2 = Read(u"{\"v\":\"1\",\"tRmb\":7.12346}"_s);
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->TotaleRimborsi, Money("7.1235"));
}

// Other, phone and PayPal carry no details: the mode number alone, read back to the same booking.
TEST_F(BookingJson, APurchasePaidInAModeWithoutDetailsIsWrittenAsItsModeAndReadsBack) {
    for (const auto mode : {TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Other, TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Phone,
                            TPOS_Acquisto_PagamentoModo_Enum::pos_apm_PayPal}) {
        SCOPED_TRACE(int(mode));
        auto b = FullBooking();
        auto a = std::make_unique<TPOS_Acquisto>();
        // The number is set by hand and survives the Add, as the text below shows. It lets the
        // test find this purchase again among those of the fixture.
        a->NumeroProgressivo = 9;
        a->PagamentoInfo()->PaymentMode = mode;
        b->POS_Acquisti()->Add(std::move(a));
        const QString text = Full(*b);
        // The brace closing right after the mode is the point of the check: any detail written for
        // the mode would stand between the two.
        EXPECT_TRUE(text.contains(u"\"np\":9,\"pi\":{\"m\":%1},"_s.arg(int(mode)))) << text.toStdString();
        auto back = Read(text);
        ASSERT_TRUE(back);
        // A read can succeed with elements left out, so a non-null result alone would not prove
        // that the purchase was understood.
        EXPECT_FALSE(back->IsDanneggiata());
        EXPECT_EQ(back->POS_Acquisti()->Find_ByNumeroProgressivo(9)->PagamentoInfo()->PaymentMode, mode);
        EXPECT_TRUE(back->IsEqualTo(b.get()));
    }
}

// -------------------------------------------------------------------------------------------------
// Reading and round trips

TEST_F(BookingJson, TheLocalZoneIsReadAfreshByTheDateConversions) {
    const TDateTime summer = DTm(2024, 7, 1, 13, 0);
    // 7200 seconds is two hours ahead of UTC, so the test expects the process to run in a zone
    // with that summer offset, such as Europe/Rome.
    EXPECT_EQ(DateTimeCore::LocalOffsetSecondsAt(summer), 7200);
    {
        TTimeZoneGuard zone("America/New_York");
        // New York is four hours behind UTC in July. An offset remembered from the first call
        // would still be 7200 here.
        EXPECT_EQ(DateTimeCore::LocalOffsetSecondsAt(summer), -4 * 3600);
    }
    // The guard has gone out of scope and put the earlier zone back, and the conversion must
    // notice that as well.
    EXPECT_EQ(DateTimeCore::LocalOffsetSecondsAt(summer), 7200);
}

TEST_F(BookingJson, TheGoldenDocumentReadsBackToAnEqualBookingInAnyTimeZone) {
    // The zones lie on both sides of UTC, with and without summer time, so a shift by the local
    // offset in either direction would show in at least one of them.
    for (const char* zone : {"Europe/Rome", "America/New_York", "Asia/Tokyo", "UTC"}) {
        TTimeZoneGuard guard(zone);
        auto read = Read(Golden("booking_full.json"));
        ASSERT_TRUE(read) << zone;
        EXPECT_EQ(read->DataOraDa(), DTm(2024, 7, 1, 13, 0)) << zone;
        EXPECT_EQ(read->DataOraDiCreazione, DTm(2024, 6, 20, 8, 15, 30, 250)) << zone;
        const auto original = FullBooking();
        EXPECT_TRUE(read->IsEqualTo(original.get())) << zone;
        // Writing the read booking again must give the golden text to the last character. This
        // also catches fields that IsEqualTo might not compare.
        EXPECT_EQ(Full(*read), Golden("booking_full.json")) << zone;
        EXPECT_EQ(read->OspiteFlag, 130);  // from the customer's flags
        EXPECT_EQ(read->POS_Acquisti()->Count(), 2);
        EXPECT_EQ(read->POS_Acquisti()->Find_ByNumeroProgressivo(1)->PagamentoInfo()->CardInfo()->AccountNumber(),
                  u"1234"_s);
        // The reader fills these lists itself, yet that must not count as a change; otherwise a
        // booking that was only loaded would look edited.
        EXPECT_FALSE(read->NowShowList()->ElencoModificato());
        EXPECT_FALSE(read->PagamentiList_SeEsiste()->ElencoModificato());
    }
}

TEST_F(BookingJson, ABookingWrittenInOneZoneAndReadInAnotherKeepsItsLocalTimes) {
    QString text;
    {
        // The inner block ends the New York guard before the Sydney one starts, so the two changes
        // of zone do not overlap.
        TTimeZoneGuard zone("America/New_York");
        auto b = FullBooking();
        text = Full(*b);
    }
    // The Z does not mean that the time was converted: 13:00 on the clock is written as 13:00,
    // whatever the zone. That is why the reader must not shift it either.
    EXPECT_TRUE(text.contains(u"\"dtDa\":\"2024-07-01T13:00:00.000Z\""_s));
    TTimeZoneGuard zone("Australia/Sydney");
    auto read = Read(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->DataOraDa(), DTm(2024, 7, 1, 13, 0));
    EXPECT_EQ(Full(*read), text);
}

TEST_F(BookingJson, ADatabaseFormDocumentKeepsTheColumnFieldsTheCallerSet) {
    auto b = std::make_unique<TPrenotazione>();
    // These two stand for values taken from table columns. They are set before the read because
    // the database form does not carry them and must leave them alone.
    b->Id = u"{ID}"_s;
    b->Codice = u"C-1"_s;
    ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(Golden("booking_db.json"), b.get()));
    EXPECT_EQ(b->Id, u"{ID}"_s);
    EXPECT_EQ(b->Codice, u"C-1"_s);
    EXPECT_EQ(b->TotaleRimborsi, Money("-3.25"));
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->Count(true), 2);

    // The full form replaces them; a missing "codice" empties the code.
    ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{\"v\":\"1\",\"id\":\"{X}\"}"_s, b.get()));
    // In the full form a missing key is a value too, the empty one. Reading a full document over a
    // filled booking therefore wipes plain fields it does not mention.
    EXPECT_EQ(b->Id, u"{X}"_s);
    EXPECT_TRUE(b->Codice.isEmpty());
}

TEST_F(BookingJson, OnlyAVersionEndingInLowerCaseDbIsTheDatabaseForm) {
    struct TCase {
        QString Version;
        bool DatabaseForm;
    };
    // Only the ending counts, in exact case: 2db is the database form as much as 1db, while 1DB
    // and a missing version fall back to the full form.
    const TCase cases[] = {{u"\"v\":\"1db\","_s, true}, {u"\"v\":\"2db\","_s, true}, {u"\"v\":\"1DB\","_s, false},
                           {u"\"v\":\"1\","_s, false},  {QString(), false}};
    for (const TCase& c : cases) {
        TPrenotazione b;
        // The code is the probe. No document in the table has a "codice", so the full form empties
        // it and the database form leaves KEEP in place.
        b.Codice = u"KEEP"_s;
        ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{"_s + c.Version + u"\"colorId\":3}"_s, &b)) << c.Version;
        EXPECT_EQ(b.Codice == u"KEEP"_s, c.DatabaseForm) << c.Version;
        // The colour is read in both forms, which shows that the document was really processed and
        // not just passed over.
        EXPECT_EQ(b.ColorId, 3);
    }
}

TEST_F(BookingJson, AListMissingFromTheDocumentIsKeptAndAnEmptyOneEmptiesIt) {
    auto b = FullBooking();
    // For lists, absent and empty are different things: without the key the reader does not touch
    // what the booking holds, here two events and two payments.
    ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{\"v\":\"1db\"}"_s, b.get()));
    EXPECT_EQ(b->EventiAccaduti_Count(), 2);
    EXPECT_EQ(b->PagamentiList_Count(), 2);
    ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{\"v\":\"1db\",\"eventi\":[],\"pagamenti\":[]}"_s, b.get()));
    EXPECT_EQ(b->EventiAccaduti_Count(), 0);
    EXPECT_EQ(b->PagamentiList_Count(), 0);
    // The no-shows were named in neither document, so the one from the fixture is still there
    // after both reads.
    EXPECT_EQ(b->NowShowList()->Count(), 1);
}

// Empty lists of resources and purchases: they empty the resources a booking held and add no
// purchase; a booking read from them writes the document of one that never held any.
TEST_F(BookingJson, EmptyResourcesAndPurchasesEmptyTheResourcesAndAddNothing) {
    const QString empty = u"{\"v\":\"1db\",\"risA\":[],\"acquisti\":[]}"_s;
    auto b = FullBooking();
    // The number is taken before the read because purchases are added to, not replaced. An empty
    // list thus has to leave it unchanged.
    const int purchases = b->POS_Acquisti_DaLeggere().Count();
    ASSERT_GT(b->Risorse_DaLeggere().Count(), 0);
    ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(empty, b.get()));
    // Resources follow the other rule: the list in the document takes the place of the old one, so
    // an empty list removes them.
    EXPECT_EQ(b->Risorse_DaLeggere().Count(), 0);
    EXPECT_EQ(b->POS_Acquisti_DaLeggere().Count(), purchases);

    const auto read = Read(empty);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Risorse_DaLeggere().Count(), 0);
    EXPECT_EQ(read->POS_Acquisti_DaLeggere().Count(), 0);
    const auto fresh = Read(u"{\"v\":\"1db\"}"_s);
    ASSERT_NE(fresh, nullptr);
    // The same text whether the lists were ever made or not.
    (void)fresh->Risorse();
    (void)fresh->POS_Acquisti();
    // The calls above make the lists of the fresh booking on demand. An existing empty list and
    // one that was never made must not differ in the text.
    EXPECT_EQ(Full(*read), Full(*fresh));
}

TEST_F(BookingJson, ReadingTheSameDocumentTwiceAddsThePurchasesAgainAndReplacesTheLists) {
    TPrenotazione b;
    ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(Golden("booking_full.json"), &b));
    ASSERT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(Golden("booking_full.json"), &b));
    // The document has two purchases and each read appends them, giving 2 + 2 = 4. Whoever wants
    // the document's purchases alone must read into a new booking.
    EXPECT_EQ(b.POS_Acquisti()->Count(), 4);
    // Spots and resources are replaced by each read, so they stay at the two of the document.
    EXPECT_EQ(b.PosizioniSullaSpiaggia()->Count(true), 2);
    EXPECT_EQ(b.Risorse()->Count(), 2);
}

TEST_F(BookingJson, AnIntegerMayComeAsTextButNeverWithAFraction) {
    // The text "2" is converted to the number 2, which is the state Occupazione.
    auto a = Read(u"{\"v\":\"1\",\"stato\":\"2\"}"_s);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Stato(), TPOTipo_Enum::POTipo_Occupazione);
    // 2.0 has a whole value but is written with a fraction, and that is enough to refuse it. The
    // state is a field of the booking itself, so the whole read fails and Read gives null.
    EXPECT_FALSE(Read(u"{\"v\":\"1\",\"stato\":2.0}"_s));
    // A missing key is the empty value.
    auto b = Read(u"{\"v\":\"1\"}"_s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Stato(), TPOTipo_Enum::POTipo_NON_SPECIFICATO);
}

TEST_F(BookingJson, TextsAndFlagsFollowTheirReadingRules) {
    // One document with a value of the wrong kind for nearly every field. Text fields take the
    // JSON value as it is spelled, flags accept nothing but a real true, and dates are parsed from
    // the text.
    auto b = Read(u"{\"v\":\"1\",\"ospiteNome\":12,\"ospTel\":true,\"modpag\":null,\"pagato\":true,\"dtDaMat\":2,"
                  u"\"dtAPom\":\"1\",\"creato\":\"2024-07-01T10:00:00+02:00\",\"modificato\":20240701}"_s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->OspiteNome, u"12"_s);
    EXPECT_EQ(b->OspiteTelefono(), u"true"_s);
    // A null in a text field is not the empty text: it arrives as the four letters "null".
    EXPECT_EQ(b->ModalitaDiPagamento(), u"null"_s);
    EXPECT_TRUE(b->Pagato);
    // 2 and, below, the text "1" are no JSON true, so both flags stay false. Neither value is an
    // error, and the read goes on.
    EXPECT_FALSE(b->DataOraDa_IncludeMattina());
    EXPECT_FALSE(b->DataOraA_IncludePomeriggio());
    EXPECT_EQ(b->DataOraDiCreazione, DTm(2024, 7, 1, 8, 0));  // an offset is shifted to UTC
    EXPECT_EQ(b->DataOraUltimaModifica, DTm(2024, 7, 1));    // a number is the text of its digits
}

TEST_F(BookingJson, NestedObjectsGetTheirMissingNumbersFromTheirLists) {
    // The objects carry almost nothing, so what is checked below comes from the reader's defaults:
    // a number from the place in the list, zero for dates and amounts, the clock for some creation
    // times.
    auto b = Read(u"{\"v\":\"1\",\"posA\":[{\"cI\":\"{A1}\"},{\"cI\":\"{A2}\"}],"
                  u"\"risA\":[{\"rsI\":\"{R}\"},{\"rsI\":\"{R2}\",\"pte\":12.0}],"
                  u"\"noshow\":[{\"c\":\"{A1}\",\"s\":\"2024-07-04T00:00:00.000Z\"}],"
                  u"\"pagamenti\":[{\"pi\":5.0}],\"eventi\":[{\"ety\":0,\"ede\":\"x\"}],"
                  u"\"sdispl\":[{\"createDt\":\"2024-07-03T16:00:00.000Z\"}]}"_s);
    ASSERT_TRUE(b);
    const auto spots = b->PosizioniSullaSpiaggia()->ToArray();
    ASSERT_EQ(spots.size(), 2);
    EXPECT_EQ(spots[0]->CellaId, u"{A1}"_s);
    // Without an "n" a spot is numbered by its place, counted from 1. Resources, no-shows and
    // payments get their numbers in the same way.
    EXPECT_EQ(spots[0]->NumeroProgressivo, 1);
    EXPECT_EQ(spots[1]->NumeroProgressivo, 2);
    EXPECT_EQ(spots[0]->Stato, TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato);
    EXPECT_EQ(spots[0]->DataDa, 0);
    const auto& res = b->Risorse()->ReadOnlyList();
    EXPECT_EQ(res[0]->PrezzoExtra, Currency());
    EXPECT_EQ(res[1]->PrezzoExtra, Currency(12));
    EXPECT_EQ(res[1]->PosizioneOrdinale, 2);
    const TPrenotazione_NoShow_Item* ns = b->NowShowList()->LIST()->front().get();
    EXPECT_EQ(ns->Id, 1);
    // No creation time was given, so the reader takes the present. The equality holds because the
    // fixture has fixed the clock.
    EXPECT_EQ(ns->DateTimeCreated, TClock::Now());
    EXPECT_FALSE(b->NowShowList()->ElencoModificato());
    const TPrenotazione_Pagamento* p = b->PagamentiList_SeEsiste()->LIST()->front().get();
    EXPECT_EQ(p->PosizioneOrdinale, 1);
    EXPECT_EQ(p->DataOraOperazione, TClock::Now());
    EXPECT_EQ(b->EventiAccaduti_ToArray().front()->EventoTipo,
              TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_NonSpecificato);
    // An event type of 0 is the unspecified one, and the writer leaves it out instead of writing
    // the zero.
    EXPECT_FALSE(Full(*b).contains(u"\"ety\""_s));
    const TBooking_Spot_Displacement* m = b->SpotDisplacementList()->List().front().get();
    EXPECT_EQ(m->CreateDateTimeUTC, DTm(2024, 7, 3, 16, 0));
    // Unlike a missing creation time of a payment, a missing closing time stays 0: the clock must
    // not close a move that is still open.
    EXPECT_EQ(m->ClosedDateTimeUTC, 0);
}

// An element that cannot be read is left out with its message and the rest is read: the read
// succeeds and the booking carries the messages as its damage mark.
TEST_F(BookingJson, AnElementThatCannotBeReadIsSkippedAndMarksTheBooking) {
    struct TCase {
        const char16_t* Text;
        const char16_t* Message;  // the start of the booking's first damage message
    };
    // In the list rows a bad element stands before a good one, so a reader that stopped at the
    // first error would lose the good one. The last row does the same inside the customer, with a
    // bad flag and a readable phone.
    const TCase cases[] = {
        {u"{\"v\":\"1db\",\"risA\":[{\"qtt\":true},{\"rsI\":\"{R}\"}]}", u"[Risorsa] "},
        {u"{\"v\":\"1db\",\"posA\":[{\"n\":1.5},{\"cI\":\"{A}\"}]}", u"[Posizione] "},
        {u"{\"v\":\"1db\",\"posA\":[null,{\"cI\":\"{A}\"}]}", u"[Posizione] An element is TJSONNull"},
        {u"{\"v\":\"1db\",\"pagamenti\":[{\"pp\":\"x\"},{\"id\":\"{P}\",\"pi\":5.0}]}", u"[Pagamento] "},
        {u"{\"v\":\"1db\",\"pagamenti\":[{\"cdt\":\"ieri\"},{\"id\":\"{P}\"}]}", u"[Pagamento] "},
        {u"{\"v\":\"1db\",\"noshow\":[{\"s\":\"not a date\"},{\"c\":\"{A}\"}]}", u"[NoShow] "},
        {u"{\"v\":\"1db\",\"eventi\":[{\"ety\":\"abc\"},{\"ede\":\"ok\"}]}", u"[Evento] "},
        {u"{\"v\":\"1db\",\"eventi\":[5,{\"ede\":\"ok\"}]}", u"[Evento] An element is TJSONNumber"},
        {u"{\"v\":\"1db\",\"cliente\":{\"fgm\":\"x\",\"tel\":\"333\"}}", u"[TClienteNellaPrenotazione_JSONReader] "},
    };
    for (const TCase& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString());
        auto b = std::make_unique<TPrenotazione>();
        // A reader object is used here instead of the static call, because its Messages() are
        // compared with those left on the booking.
        Calvexa_Prenotazione_Json_Test_R reader;
        EXPECT_TRUE(reader.FromString(text, b.get()));
        // This has to stop the test on failure: front() below needs at least one message.
        ASSERT_TRUE(b->IsDanneggiata());
        EXPECT_TRUE(b->DanniDiLettura().front().startsWith(QString::fromUtf16(c.Message)))
            << b->DanniDiLettura().front().toStdString();
        // The booking carries the reader's messages unchanged, in the same number and order.
        EXPECT_EQ(b->DanniDiLettura(), reader.Messages());
        // The element after the damaged one is there; the mark is never written.
        const QString back = Full(*b);
        // One condition serves every row: each document has one of these marks in its readable
        // part.
        EXPECT_TRUE(back.contains(u"{R}"_s) || back.contains(u"{A}"_s) || back.contains(u"{P}"_s) ||
                    back.contains(u"\"ede\":\"ok\""_s) || back.contains(u"\"tel\":\"333\""_s))
            << back.toStdString();
        // These words occur in the message prefixes and not in the JSON keys, so finding one would
        // mean that a damage message had slipped into the document.
        EXPECT_FALSE(back.contains(u"Posizione"_s) || back.contains(u"Pagamento"_s) || back.contains(u"Evento"_s));
    }
    // A clean read leaves no mark, and takes away the mark of an earlier read.
    auto b = std::make_unique<TPrenotazione>();
    EXPECT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{\"v\":\"1db\",\"pagamenti\":[{\"pp\":\"x\"}]}"_s, b.get()));
    EXPECT_TRUE(b->IsDanneggiata());
    // A copy of a damaged booking must stay marked, or the damage would be forgotten as soon as
    // the booking is cloned.
    EXPECT_TRUE(b->DeepClone()->IsDanneggiata());
    // The same booking is read again on purpose: each read replaces the mark, so the old message
    // does not stick to a booking that now reads whole.
    EXPECT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(Golden("booking_db.json"), b.get()));
    EXPECT_FALSE(b->IsDanneggiata());
}

// A part that cannot be read fails the read, but the other parts are still read (the spots
// above all), and the booking is marked.
TEST_F(BookingJson, APartThatCannotBeReadFailsTheReadButTheRestIsKeptAndMarked) {
    struct TCase {
        const char16_t* Text;
        const char16_t* Message;
    };
    // These errors weigh more than a skipped element: a plain field, an amount too large for
    // money, a purchase, a move, or a list of the wrong kind. Resources fall on both sides: an
    // object with a bad field is skipped, but an element that is no object, like 3, fails the
    // read.
    const TCase cases[] = {
        {u"{\"v\":\"1\",\"stato\":2.0,\"posA\":[{\"cI\":\"{A}\"}]}", u"[Prenotazione] "},
        {u"{\"v\":\"1\",\"creato\":\"yesterday\",\"posA\":[{\"cI\":\"{A}\"}]}", u"[Prenotazione] "},
        {u"{\"v\":\"1\",\"totDaPagare\":1e30,\"posA\":[{\"cI\":\"{A}\"}]}", u"[Prenotazione] "},
        {u"{\"v\":\"1db\",\"colorId\":\"x\",\"posA\":[{\"cI\":\"{A}\"}]}", u"[Prenotazione] "},
        {u"{\"v\":\"1db\",\"acquisti\":[{\"pi\":{\"m\":8}}],\"posA\":[{\"cI\":\"{A}\"}]}", u"[Prenotazione] "},
        {u"{\"v\":\"1db\",\"acquisti\":[{\"items\":{}}],\"posA\":[{\"cI\":\"{A}\"}]}",
         u"[Prenotazione] \"items\" is TJSONObject"},
        {u"{\"v\":\"1db\",\"risA\":[3],\"posA\":[{\"cI\":\"{A}\"}]}", u"[Risorsa] An element is TJSONNumber"},
        {u"{\"v\":\"1db\",\"risA\":{},\"posA\":[{\"cI\":\"{A}\"}]}", u"[Prenotazione] \"risA\" is TJSONObject"},
        {u"{\"v\":\"1db\",\"posA\":[{\"cI\":\"{A}\"}],\"eventi\":\"none\"}",
         u"[Prenotazione] \"eventi\" is TJSONString"},
        {u"{\"v\":\"1db\",\"posA\":[{\"cI\":\"{A}\"}],\"sdispl\":[{\"i\":\"x\"}]}", u"[Spostamento] "},
        {u"{\"v\":\"1db\",\"posA\":[{\"cI\":\"{A}\"}],\"sdispl\":[7]}", u"[Spostamento] "},
    };
    for (const TCase& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString());
        auto b = std::make_unique<TPrenotazione>();
        // False does not mean that nothing was read. A caller that throws the booking away at this
        // point loses the parts that were fine.
        EXPECT_FALSE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(text, b.get()));
        ASSERT_TRUE(b->IsDanneggiata());
        EXPECT_TRUE(b->DanniDiLettura().front().startsWith(QString::fromUtf16(c.Message)))
            << b->DanniDiLettura().front().toStdString();
        // The spot must be there whether posA comes after the bad part or before it in the
        // document. The assert also protects the access to element 0.
        ASSERT_EQ(b->PosizioniSullaSpiaggia()->Count(true), 1);
        EXPECT_EQ(b->PosizioniSullaSpiaggia()->List()[0]->CellaId, u"{A}"_s);
    }
    // A posA that is no array: the spots the booking had stay.
    auto b = FullBooking();
    const int spots = b->PosizioniSullaSpiaggia()->Count(true);
    // An object in place of the array fails the read before the old spots are cleared. An empty
    // array would have been a valid order to empty the list.
    EXPECT_FALSE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{\"v\":\"1db\",\"posA\":{}}"_s, b.get()));
    EXPECT_TRUE(b->IsDanneggiata());
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->Count(true), spots);
}

TEST_F(BookingJson, ATextThatIsNoJSONObjectMarksTheBookingAndLeavesItAsItWas) {
    // Four ways of having no object: text that does not parse, valid JSON of another kind, no text
    // at all, and an object cut off in the middle.
    for (const QString& text : {u"not json"_s, u"[]"_s, QString(), u"{\"v\":"_s}) {
        SCOPED_TRACE(text.toStdString());
        auto b = FullBooking();
        const QString before = Full(*b);
        EXPECT_FALSE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(text, b.get()));
        EXPECT_EQ(Full(*b), before);
        // The one message is the same for all four, so it does not tell a parse error from a wrong
        // kind of document.
        EXPECT_EQ(b->DanniDiLettura(),
                  QStringList{u"[Prenotazione] Il documento della prenotazione non è un oggetto JSON."_s});
    }
}

TEST_F(BookingJson, ACustomerThatCannotBeReadIsKeptAsFarAsItReadsAndReported) {
    auto b = FullBooking();
    // The customer reader is one shared instance and its messages may already include some from
    // earlier tests. The test therefore measures the growth instead of expecting a fixed number.
    const int before = int(TClienteNellaPrenotazione_JSONReader::GetInstance()->MessagesSnapshot().size());
    EXPECT_TRUE(Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{\"v\":\"1db\",\"cliente\":{\"imp\":\"alto\",\"tel\":\"333\",\"fgm\":2}}"_s,
                                        b.get()));
    const QStringList messages = TClienteNellaPrenotazione_JSONReader::GetInstance()->MessagesSnapshot();
    ASSERT_GT(messages.size(), before);
    EXPECT_TRUE(messages.back().startsWith(u"[TClienteNellaPrenotazione_JSONReader] "_s));
    // The message goes to two places: the shared reader's list and the booking that was being
    // read.
    EXPECT_EQ(b->DanniDiLettura(), QStringList{messages.back()});
    EXPECT_EQ(b->ClienteNellaPO()->Importanza, 2);  // the value that did not read stays as it was
    // The phone comes after the bad importance in the document, so the reader went on past the
    // error.
    EXPECT_EQ(b->ClienteNellaPO()->Telefono, u"333"_s);
    // The customer's flags are copied to the booking even when another field of the customer did
    // not read.
    EXPECT_EQ(b->OspiteFlag, 2);
}

// -------------------------------------------------------------------------------------------------
// Bookings files

TEST_F(BookingJson, ABookingsFileIsWrittenAndReadBackWhole) {
    QTemporaryDir dir;
    // The folders a and b do not exist yet in the new temporary directory; saving has to create
    // them.
    const QString path = dir.path() + u"/a/b/bookings.json"_s;
    TElencoDi_Prenotazione list;
    list.Add(FullBooking());
    // An untouched booking goes in beside the full one, to show that a nearly empty object is kept
    // as an entry and not dropped.
    list.Add(std::make_unique<TPrenotazione>());
    QString error;
    ASSERT_TRUE(W::SalvaFileLocale(&list, path, &error)) << error;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is plain UTF-8 without a byte order mark, so its first byte is already the opening
    // brace.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes), W::SerializeForFile(&list));
    EXPECT_TRUE(bytes.startsWith("{\"bookings\":[{\"v\":\"1\",\"id\":"));

    auto read = Calvexa_Prenotazione_Json_Test_R::List_LoadFromFile(path);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Count(), 2);
    EXPECT_TRUE(read->List()[0]->IsEqualTo(list.List()[0].get()));
    EXPECT_TRUE(read->List()[1]->IsEqualTo(list.List()[1].get()));
    // A missing file and an empty path both give null, which keeps them apart from a file with an
    // empty list.
    EXPECT_FALSE(Calvexa_Prenotazione_Json_Test_R::List_LoadFromFile(dir.path() + u"/missing.json"_s));
    EXPECT_FALSE(Calvexa_Prenotazione_Json_Test_R::List_LoadFromFile(QString()));
}

TEST_F(BookingJson, ABookingsDocumentMayBeABareArrayAndUnreadableBookingsAreLeftOut) {
    QString error;
    // Of the four elements the second fails on its state 1.5 and the third is no object. Here a
    // booking whose read fails is dropped whole, unlike in a single read, where the caller still
    // holds what was read.
    auto list = Calvexa_Prenotazione_Json_Test_R::JSONTextPlain_to_ModelList(u"[{\"v\":\"1\",\"id\":\"{1}\"},{\"v\":\"1\",\"stato\":1.5},null,"
                                              u"{\"v\":\"1\",\"id\":\"{3}\"}]"_s,
                                              error);
    ASSERT_TRUE(list);
    // Left-out bookings are not reported through the error text. Comparing counts is the only hint
    // to them in this call.
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->List()[0]->Id, u"{1}"_s);
    EXPECT_EQ(list->List()[1]->Id, u"{3}"_s);

    struct TCase {
        QString Text;
        QString Error;
    };
    // The result is null in every row, but the error text is filled for broken JSON alone.
    // Well-formed JSON without a list of bookings gives null and an empty error.
    const TCase failing[] = {{QString(), QString()},
                             {u"\"text\""_s, QString()},
                             {u"{\"bookings\":{}}"_s, QString()},
                             {u"{\"other\":[]}"_s, QString()},
                             {u"{\"bookings\":["_s, u"Parse."_s}};
    for (const TCase& c : failing) {
        // The text starts as "x" so that the check also proves that the call resets it; a stale
        // error would otherwise pass for a new one.
        error = u"x"_s;
        EXPECT_FALSE(Calvexa_Prenotazione_Json_Test_R::JSONTextPlain_to_ModelList(c.Text, error)) << c.Text;
        EXPECT_EQ(error, c.Error) << c.Text;
    }
}

// The repositories write and read bookings on worker threads: the shared purchases and customer
// readers and writers serve them all at once.
TEST_F(BookingJson, BookingsAreWrittenAndReadOnSeveralThreadsAtOnce) {
    const QString golden = Golden("booking_full.json");
    std::vector<std::thread> threads;
    // Each thread counts in its own slot, so the counters need no lock. The slots are read only
    // after the joins.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                // A new booking for each round, since a second read into the same one would double
                // its purchases and the text would no longer match.
                TPrenotazione b;
                if (!Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(golden, &b) || W::PrenotazioneToString(&b, true) != golden) ++failures[t];
                // The bad importance makes the shared customer reader record a message in every
                // round. Each thread must still find the mark on its own booking while the others
                // record theirs.
                if (!Calvexa_Prenotazione_Json_Test_R::StringToPrenotazione(u"{\"v\":\"1db\",\"cliente\":{\"imp\":\"x\"}}"_s, &b) ||
                    !b.IsDanneggiata())
                    ++failures[t];
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace Calvexa_Prenotazione_Json_Test_detail
