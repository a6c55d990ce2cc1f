#include <gtest/gtest.h>

#include <QIODevice>
#include <QTextStream>

#include "Modelli/Prenotazione/BookingEventSections_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/BookingTexts_Unit.h"
#include "Modelli/Base/CSVSerializerHelper_Unit.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachStateTexts_Test_detail {
using R = TParseCSVLineResult;

// ---- CSV with entities

struct FieldCase {
    const char16_t* Text;
    R Expected;
    const char16_t* Value;
};

class CSVFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CSVFieldTest, ReadsOneField) {
    const FieldCase c = GetParam();
    TCSVStringReader reader{QString::fromUtf16(c.Text)};
    QString value;
    EXPECT_EQ(TCSVSerializerHelper::ExtractNextFieldValue(reader, value), c.Expected);
    EXPECT_EQ(value, QString::fromUtf16(c.Value));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSVFieldTest,
    ::testing::Values(FieldCase{u"\"{&quot}{&semicolon}{&newline}\";x", R::plr_FieldsSeparator, u"\";\r\n"},
                      FieldCase{u";x", R::plr_FieldsSeparator, u""},
                      FieldCase{u"12ab;", R::plr_FieldsSeparator, u"12ab"},
                      FieldCase{u"12\r\n3", R::plr_EndOfLine, u"12"},
                      FieldCase{u"1\n2", R::plr_EOF, u"1\n2"},  // a lone LF belongs to an unquoted value
                      FieldCase{u"abc", R::plr_Error, u""},
                      FieldCase{u"\"x{abc}y\"", R::plr_EOF, u"x{abc}y"},
                      FieldCase{u"\"x{abc\"", R::plr_EOF, u"x{abc"},
                      FieldCase{u"\"last\"", R::plr_EOF, u"last"},
                      FieldCase{u"\"a\"\nb", R::plr_Error, u"a"},  // rows end with CR LF only
                      FieldCase{u"<tag>", R::plr_XML, u""}));

TEST(CSVWithEntitiesTest, LineEndsAreWrittenOnceAndRowsRoundTrip) {
    EXPECT_EQ(TCSVSerializerHelper::ToSerializedText(u"\";\n"_s), u"\"{&quot}{&semicolon}{&newline}\""_s);
    EXPECT_EQ(TCSVSerializerHelper::ToSerializedText(u"a\n\nb"_s), u"\"a{&newline}b\""_s);
    EXPECT_EQ(TCSVSerializerHelper::ToSerializedText(u"a\r\n\r\nb"_s), u"\"a{&newline}{&newline}b\""_s);
    EXPECT_EQ(TCSVSerializerHelper::ToSerializedText(QString()), QString());

    TCSVWithEntitiesWriter w;
    w.AddColumnName(u"id"_s);
    w.AddColumnName(u"note"_s);
    w.AddEndOfLine();
    w.AddFieldValue(int64_t(42));
    w.AddFieldValue(u"riga 1\r\nriga \"2\"; fine"_s);
    w.AddFieldValue(QString());
    w.AddEndOfLine();
    EXPECT_EQ(w.GetRowsCount(), 1);
    TCSVWithEntitiesReader r(w.ToString());
    EXPECT_EQ(r.ReadString(), u"id"_s);
    EXPECT_EQ(r.ReadString(), u"note"_s);
    EXPECT_EQ(r.LastResult(), R::plr_EndOfLine);
    int64_t id = 0;
    EXPECT_TRUE(r.ReadInt64(id));
    EXPECT_EQ(id, 42);
    EXPECT_EQ(r.ReadString(), u"riga 1\r\nriga \"2\"; fine"_s);
    EXPECT_EQ(r.ReadString(), QString());
}

// ---- booking texts

TEST(BookingTextsTest, TextsRoundTripWithQuotesSemicolonsAndLineBreaks) {
    TBookingTexts_List list;
    auto a = std::make_unique<TBookingTextsRec>();
    a->BookingId = 7;
    a->BookingCode = u"C-7"_s;
    a->GuestName = u"Rossi \"Mario\"; jr"_s;
    a->CarPlate = u"AB123CD\r\nXY987ZW"_s;
    a->Text1 = u"presso\nhotel"_s;
    a->Text3 = u"t3"_s;
    list.Add(std::move(a));
    auto b = std::make_unique<TBookingTextsRec>();
    b->BookingId = 8;
    list.Add(std::move(b));
    const QString text = TBookingTexts_List_Parser::List_to_String(&list);
    ASSERT_TRUE(TBookingTexts_List_Parser::IsList(text));
    auto back = TBookingTexts_List_Parser::String_to_List(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 2);
    const TBookingTextsRec& r = *back->List()[0];
    EXPECT_EQ(r.GuestName, u"Rossi \"Mario\"; jr"_s);
    EXPECT_EQ(r.CarPlate, u"AB123CD\nXY987ZW"_s);  // CR LF travels as LF
    EXPECT_EQ(r.Text1, u"presso\nhotel"_s);
    EXPECT_EQ(r.Text3, u"t3"_s);
    EXPECT_EQ(back->List()[1]->BookingId, 8);

    // Into bookings: only server ids above 0 get texts.
    TElencoDi_Prenotazione bookings;
    auto known = std::make_unique<TPrenotazione>();
    known->Id = u"7"_s;
    bookings.Add(std::move(known));
    auto guid = std::make_unique<TPrenotazione>();
    guid->Id = u"{G}"_s;
    bookings.Add(std::move(guid));
    back->UpdateBookings(&bookings);
    EXPECT_EQ(bookings.Find(u"7"_s)->OspiteNome, u"Rossi \"Mario\"; jr"_s);
    EXPECT_EQ(bookings.Find(u"7"_s)->ClienteNellaPO()->Targhe, u"AB123CD\nXY987ZW"_s);
    EXPECT_TRUE(bookings.Find(u"{G}"_s)->OspiteNome.isEmpty());
}

TEST(BookingTextsTest, HeaderCountsAndCache) {
    QString text = u"<bookingTexts count=\"2\">\n1;\"a\";;;;;;;\n2;\"b\";;;;;;;\n3;\"c\";;;;;;;\n"_s;
    QTextStream reader(&text, QIODevice::ReadOnly);
    const QString header = reader.readLine();
    auto list = TBookingTexts_List_Parser::StringReader_to_List(reader, header);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(reader.readLine(), u"3;\"c\";;;;;;;"_s);  // left for the caller
    EXPECT_FALSE(TBookingTexts_List_Parser::String_to_List(u"<other count=\"1\">\n1;;;;;;;;\n"_s));
    EXPECT_FALSE(TBookingTexts_List_Parser::String_to_List(u"x;\"a\";;;;;;;\n"_s));  // id not a number

    TBookingTexts_Cache& cache = BookingTextsCache();
    cache.SetList_TakeOwnership(list.get());
    int32_t notFound = -1;
    auto some = cache.Select_Copy({u"2"_s, u"99"_s, QString(), u"abc"_s}, notFound);
    EXPECT_EQ(some->Count(), 1);
    EXPECT_EQ(notFound, 1);
    cache.SetList_TakeOwnership(nullptr);
    EXPECT_EQ(cache.Count(), 2);
    TBookingTexts_List empty;
    cache.SetList_TakeOwnership(&empty);
    EXPECT_EQ(cache.Count(), 0);
}

// ---- event sections

TEST(BookingEventSectionsTest, DisplacementsAndTotalsRoundTrip) {
    TBooking_Spot_Displacement_List moves;
    auto m = std::make_unique<TBooking_Spot_Displacement>();
    m->BookingId = u"12"_s;
    m->SpostamentoNum = 1;
    m->Da_SpotId = u"{A;1}"_s;
    m->A_SpotId = u"{A2}"_s;
    m->Da_LastDate = DateTimeCore::EncodeDate(2024, 7, 3);
    m->A_FirstDate = DateTimeCore::EncodeDate(2024, 7, 4);
    m->Hide = true;
    moves.Add(std::move(m));
    int64_t lastId = 0;
    auto back = TBookingStopDisplacementEvent_ListParser::String_to_List(
        TBookingStopDisplacementEvent_ListParser::List_to_String(&moves, 77), lastId);
    EXPECT_EQ(lastId, 77);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->List()[0]->Da_SpotId, u"{A;1}"_s);
    EXPECT_DOUBLE_EQ(back->List()[0]->A_FirstDate, DateTimeCore::EncodeDate(2024, 7, 4));
    EXPECT_TRUE(back->List()[0]->Hide);

    TElencoDi_Prenotazione bookings;
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"12"_s;
    b->TotaleDaPagare = Currency::FromRaw(125000);
    b->TotaleResiduo = Currency::FromRaw(125000);
    b->SetModalitaDiPagamento(u"contanti\r\nresto \"ok\""_s);
    bookings.Add(std::move(b));
    const QString totals = TBookingsMonetaryTotals_ListParser::List_to_String(&bookings);
    EXPECT_TRUE(totals.contains(u"12;125000;0;0;125000;0;"_s));
    EXPECT_FALSE(totals.contains(u"\r\n"_s));
    TElencoDi_Prenotazione target;
    auto t = std::make_unique<TPrenotazione>();
    t->Id = u"12"_s;
    TPrenotazione* tp = t.get();
    target.Add(std::move(t));
    target.Dict_BookingId_Booking_Add(u"12"_s, tp);
    TBookingsMonetaryTotals_ListParser::String_to_List(totals, &target);
    EXPECT_EQ(tp->TotaleDaPagare, Currency::FromRaw(125000));
    EXPECT_EQ(tp->TotalePagato, Currency());
    EXPECT_EQ(tp->ModalitaDiPagamento(), u"contanti\r\nresto \"ok\""_s);
}

TEST(BookingEventSectionsTest, ReadersStopAtTheirCountAndRefuseBadRows) {
    QString text = u"<bookingResourcePlainEvents lastId=\"9\" count=\"2\">\n"
                   u"100;12;{A1};1;1;{R}\n100;12;{A1};1;2;{R}\n<bookingsMonetaryTotals count=\"0\">\n"_s;
    QTextStream reader(&text, QIODevice::ReadOnly);
    int64_t lastId = 0;
    auto events = TBookingResourceEvents_PlainFactory::StringReader_to_Events(reader, reader.readLine(), lastId);
    EXPECT_EQ(events->Count(), 2);
    EXPECT_EQ(lastId, 9);
    EXPECT_TRUE(reader.readLine().startsWith(u"<bookingsMonetaryTotals"_s));

    int64_t id = 0;
    EXPECT_THROW((void)TBookingResourceEvents_PlainFactory::String_to_Events(u"x;12;{A1};1;1;{R}\n"_s, id), Exception);
    EXPECT_THROW((void)TBookingResourceEvents_PlainFactory::String_to_Events(u"100;12\n"_s, id), Exception);
    EXPECT_THROW(
        (void)TBookingStopDisplacementEvent_ListParser::String_to_List(u"<wrong count=\"1\">\n1;1;1;1;\"a\";0;1;\"b\";0;1\n"_s, id),
        Exception);
    auto none = TBookingStopDisplacementEvent_ListParser::String_to_List(u"<bookingSpotDisplacements count=\"0\" lastId=\"5\">\n"_s, id);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(id, 5);
}

TEST(BookingEventsParserTest, AReplyOfSectionsBecomesBookingsWithTheirTexts) {
    TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 7, 1) + 0.4);
    TPrenotazione b;
    b.Id = u"12"_s;
    b.ImpostaPermanenza(DateTimeCore::EncodeDate(2024, 7, 2), true, DateTimeCore::EncodeDate(2024, 7, 4), true);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = u"{A1}"_s;
    p->DataDa = DateTimeCore::EncodeDate(2024, 7, 2);
    p->DataA = DateTimeCore::EncodeDate(2024, 7, 4);
    b.PosizioniSullaSpiaggia()->Add(std::move(p));
    auto events = TBookingEvents_Factory::FromModel(&b);
    events->LastModifiedBookingEventsId = 31;
    TBookingTexts_List texts;
    auto t = std::make_unique<TBookingTextsRec>();
    t->BookingId = 12;
    t->GuestName = u"Bianchi\nLuca"_s;
    texts.Add(std::move(t));
    TElencoDi_Prenotazione forTotals;
    auto tb = std::make_unique<TPrenotazione>();
    tb->Id = u"12"_s;
    tb->TotaleDaPagare = Currency(30);
    forTotals.Add(std::move(tb));
    const QString reply = TBookingEvents_Factory::Events_to_String(events.get()) +
                          TBookingTexts_List_Parser::List_to_String(&texts) +
                          TBookingsMonetaryTotals_ListParser::List_to_String(&forTotals);
    TClock::SetFixedNow(0);

    TBookingEventsParserJSON parser(reply);
    auto parsed = parser.Parse();
    ASSERT_TRUE(parsed->GetSuccess());
    EXPECT_EQ(parser.FSectionCountBookingSpotsEvents, 1);
    EXPECT_EQ(parser.FSectionCountBookingTexts, 1);
    EXPECT_EQ(parser.FSectionCountBookingsMonetaryTotals, 1);
    EXPECT_EQ(parsed->GetLastModifiedBookingEventsId(), 31);
    auto list = parsed->GetBookingList(true);
    ASSERT_TRUE(list);
    EXPECT_FALSE(parsed->GetBookingList(true));
    ASSERT_TRUE(list->Find(u"12"_s));
    EXPECT_EQ(list->Find(u"12"_s)->OspiteNome, u"Bianchi\nLuca"_s);
    EXPECT_EQ(list->Find(u"12"_s)->TotaleDaPagare, Currency(30));

    EXPECT_FALSE(BookingEventsParserJSON_Crea(QString())->GetSuccess());
    EXPECT_FALSE(BookingEventsParserJSON_Crea(u"\n"_s + reply)->GetSuccess());  // the first line ends the text
    TBookingEventsParserJSON onlyTotals(u"<bookingsMonetaryTotals count=\"0\">\n"_s);
    EXPECT_FALSE(onlyTotals.Parse()->GetSuccess());
    EXPECT_EQ(onlyTotals.FSectionCountBookingsMonetaryTotals, 1);
}

TEST(BookingEventsParserTest, TheGetBookingRequestWritesItsParts) {
    TClientRestRequest_SelectBooking request;
    EXPECT_EQ(TClientRestRequest_SelectBooking_JSONWriter::WriteToText(&request).left(14), u"{\"getBooking\":"_s);
    request.FToken = u"{T}"_s;
    auto copy = request.DeepClone();
    EXPECT_TRUE(copy->UgualeA(&request));
    copy->FToken = u"{U}"_s;
    EXPECT_FALSE(copy->UgualeA(&request));
    EXPECT_TRUE(TClientRestRequest_SelectBooking_JSONWriter::WriteToText(&request).contains(u"\"token\":\"{T}\""_s));
}

}  // namespace
