/*
 * Checks the text and index helpers around bookings. The attribute builder and reader are tested
 * against each other, then the reader alone on a table of hand-written lines. The same kind of tag
 * heads the CSV of resource events grouped by date, whose round trip, row limit and refusals come
 * next. The last test covers the index of bookings by spot and day and its comparison with another
 * index.
 */
#include <gtest/gtest.h>

#include <QIODevice>
#include <QTextStream>

#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesBuilder_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Occupazione/TCellaId_BookingList_Unit.h"

using namespace Qt::StringLiterals;

namespace OccupazioneTesti_Test_detail {

// A quote inside a value is doubled on writing and halved on reading, so say "hi" now travels as
// say ""hi"" now between its outer quotes. An empty value is still written, as empty="".
TEST(AttributesLines, BuilderQuotesAndReaderReadsBack) {
    TAttributesBuilder b;
    b.Add(u"count"_s, u"3"_s);
    b.Add(u"lastId"_s, u"120"_s);
    EXPECT_EQ(b.ToString(), u"count=\"3\" lastId=\"120\""_s);
    TAttributesBuilder q;
    q.Add(u"text"_s, u"say \"hi\" now"_s);
    q.Add(u"empty"_s, QString());
    EXPECT_EQ(q.ToString(), u"text=\"say \"\"hi\"\" now\" empty=\"\""_s);
    const TAttributesReader r(u"<x "_s + q.ToString() + u">"_s);
    EXPECT_EQ(r.ElementName(), u"x"_s);
    EXPECT_EQ(r.GetValue(u"text"_s), u"say \"hi\" now"_s);
    EXPECT_EQ(r.GetValue(u"empty"_s), QString());
}

TEST(AttributesLines, ElementNamesValuesAndNumbers) {
    // Names match whatever their case (COUNT finds count), and of two attributes with one name the
    // first wins, so a gives 1 and not 9. Text that is no whole number, such as 12x, gives 0,
    // while $1F and 0x10 are read as hexadecimal: 1 * 16 + 15 = 31, and 16.
    struct {
        const char16_t* line;
        const char16_t* element;
        const char16_t* name;
        const char16_t* value;
        int64_t number;
    } casi[] = {
        {u"<bookingTexts count=\"3\">", u"bookingTexts", u"COUNT", u"3", 3},
        {u"<bookingResourceEvents groupBy=\"date\" count=\"2\" lastId=\"77\"/>", u"bookingResourceEvents", u"lastId",
         u"77", 77},
        {u"</closing a=\"1\">", u"closing", u"a", u"1", 1},
        {u"<\\closing a=\"1\">", u"closing", u"a", u"1", 1},
        {u"<only>", u"only", u"a", u"", 0},
        {u"plain=\"5\" other=\"6\"", u"", u"other", u"6", 6},
        {u"<t  a=\"1\"   b=\"two words\" a=\"9\">", u"t", u"a", u"1", 1},
        {u"<t b=\"two words\">", u"t", u"b", u"two words", 0},
        {u"<t n=\"12x\">", u"t", u"n", u"12x", 0},
        {u"<t n=\"$1F\" m=\" -4\">", u"t", u"n", u"$1F", 31},
        {u"<t n=\"0x10\">", u"t", u"n", u"0x10", 16},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        const TAttributesReader r(QString::fromUtf16(c.line));
        EXPECT_EQ(r.ElementName(), QString::fromUtf16(c.element));
        EXPECT_EQ(r.GetValue(QString::fromUtf16(c.name)), QString::fromUtf16(c.value));
        EXPECT_EQ(r.GetValue_AsInt64_orDefault(QString::fromUtf16(c.name)), c.number);
        EXPECT_EQ(r.GetValue_AsInt_orDefault(u"missing"_s), 0);
    }
    EXPECT_EQ(TAttributesReader(u"<t m=\" -4\">"_s).GetValue_AsInt_orDefault(u"m"_s), -4);
    EXPECT_EQ(TAttributesReader(u"<only>"_s).Pieces().size(), 0);
    EXPECT_EQ(TAttributesReader(u"<e groupBy=\"date\" count=\"1\" lastId=\"2\"/>"_s).Pieces().size(), 3);
}

TEST(ResourceEventsByDate, WritesReadsAndSums) {
    TBookingResourceEvent_GroupByDate empty;
    QString text;
    int32_t rows = -1;
    empty.ToCSV(text, rows);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(rows, 0);

    TBookingResourceEvent_GroupByDate g;
    // Two events of one date and resource are merged into one row: 1 + 1 and 0 + 2 give 2;2. The
    // third is 86400 seconds, one day, later and gets its own row, where the zero count is written
    // as an empty field.
    g.Add(1720000000, u"{A1}"_s, 1, 0);
    g.Add(1720000000, u"{A1}"_s, 1, 2);
    g.Add(1720086400, u"{A2}"_s, 0, 1);
    g.SetLastModifiedBookingResourceEventId(42);
    g.ToCSV(text, rows);
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(text.startsWith(u"<bookingResourceEvents groupBy=\"date\" count=\"2\" lastId=\"42\"/>\n"_s));
    EXPECT_TRUE(text.contains(u"1720000000;{A1};2;2;;;\n"_s));
    EXPECT_TRUE(text.contains(u"1720086400;{A2};;1;;;\n"_s));

    QTextStream in(&text, QIODevice::ReadOnly);
    TBookingResourceEvent_GroupByDate back;
    ASSERT_TRUE(back.FromCSV(in, QString()));
    EXPECT_EQ(back.LastModifiedBookingResourceEventId(), 42);
    int32_t sedie = 0, sdraio = 0;
    back.GetResourcesCount(1720000000, sedie, sdraio);
    EXPECT_EQ(sedie, 2);
    EXPECT_EQ(sdraio, 2);
    back.GetResourcesCount(1, sedie, sdraio);
    EXPECT_EQ(sedie + sdraio, 0);
}

TEST(ResourceEventsByDate, HeaderCountLimitsTheRowsAndBadHeadersAreRefused) {
    QString rows = u"5;{A1};1;;\n5;{A2};;\n6;{A3};1;1\n"_s;
    QTextStream in(&rows, QIODevice::ReadOnly);
    TBookingResourceEvent_GroupByDate g;
    // The header is passed in, so the stream starts at the rows. Its count of 2 ends the reading
    // after two of the three, and the third line must still be there for the next reader.
    ASSERT_TRUE(g.FromCSV(in, u"<bookingResourceEvents groupBy=\"date\" count=\"2\" lastId=\"9\"/>"_s));
    EXPECT_EQ(g.DaysCount(), 1);
    ASSERT_NE(g.FindDate(5), nullptr);
    EXPECT_EQ(g.FindDate(5)->GetCount(), 2);  // the empty counts still make the entry
    EXPECT_EQ(in.readLine(), u"6;{A3};1;1"_s);

    QString none;
    QTextStream empty(&none, QIODevice::ReadOnly);
    // A count of zero, or another element without groupBy, gives false. Further down, a groupBy
    // whose value differs in case, or one under a wrong element name, throws instead.
    EXPECT_FALSE(g.FromCSV(empty, u"<bookingResourceEvents groupBy=\"date\" count=\"0\" lastId=\"9\"/>"_s));
    EXPECT_FALSE(g.FromCSV(empty, u"<bookingTexts count=\"2\">"_s));
    int32_t count = 0;
    int64_t last = 0;
    EXPECT_THROW((void)TBookingResourceEvent_GroupByDate::ReadHeader(
                     u"<bookingResourceEvents groupBy=\"Date\" count=\"1\">"_s, count, last),
                 Exception);
    EXPECT_THROW((void)TBookingResourceEvent_GroupByDate::ReadHeader(u"<other groupBy=\"date\">"_s, count, last),
                 Exception);
    EXPECT_FALSE(TBookingResourceEvent_GroupByDate::ReadHeader(u"no tag"_s, count, last));
    QString bad = u"x;{A1};1;1\n"_s;
    QTextStream badIn(&bad, QIODevice::ReadOnly);
    EXPECT_THROW((void)g.FromCSV(badIn, QString()), Exception);
    // Empty counts are accepted but their separators must be there: this row ends after the
    // resource and throws, while 5;{A2};; was read above.
    QString shortRow = u"5;{A1}\n"_s;
    QTextStream shortIn(&shortRow, QIODevice::ReadOnly);
    EXPECT_THROW((void)g.FromCSV(shortIn, QString()), Exception);
}

TEST(SpotDateBookingIndex, KeepsEachBookingOncePerDayAndSpot) {
    TCellaId_BookingList index;
    index.Add(u"{A1}"_s, 45000.25, u"{B1}"_s);
    index.Add(u"{A1}"_s, 45000.75, u"{b1}"_s);  // same day, same id ignoring case
    index.Add(u"{A1}"_s, 45001, u"{B1}"_s);
    index.Add(u"{A1}"_s, 45001, u"{B2}"_s);
    index.Add(u"{A1}"_s, 45002, u"{B2}"_s);
    index.Add(u"{A1}"_s, 45002, u"{B1}"_s);
    // Six additions leave five entries, since the day is the whole part of the date and 45000.25
    // and 45000.75 fall together. Asked by spot, the days are merged too, which leaves B1 and B2.
    EXPECT_EQ(index.GetBookingIdsForSpotId(u"{A1}"_s).size(), 2);
    EXPECT_TRUE(index.GetBookingIdsForSpotId(QString()).isEmpty());
    EXPECT_TRUE(index.GetBookingIdsForSpotId(u"{ZZ}"_s).isEmpty());
    const auto flat = index.Flatten();
    EXPECT_EQ(flat.size(), 5);
    for (const auto& r : flat) EXPECT_EQ(r.CellId, u"{A1}"_s);
    EXPECT_TRUE(TCellaId_BookingList().Flatten().isEmpty());

    TCellaId_BookingList other;
    other.Add(u"{A1}"_s, 45000, u"{B1}"_s);
    other.Add(u"{A1}"_s, 45001, u"{B2}"_s);
    other.Add(u"{A1}"_s, 45001, u"{B1}"_s);
    other.Add(u"{A1}"_s, 45002, u"{B1}"_s);
    other.Add(u"{A1}"_s, 45002, u"{B2}"_s);
    other.Add(u"{A9}"_s, 45002, u"{B9}"_s);  // only in the other: not looked for
    QString text;
    EXPECT_TRUE(index.Compare(&other, text));
    EXPECT_TRUE(text.isEmpty());
    // Differs from index in two ways: on 45001 B2 is missing, which is reported by its id, and day
    // 45002 does not exist, which is reported as a missing key.
    TCellaId_BookingList third;
    third.Add(u"{A1}"_s, 45000, u"{B1}"_s);
    third.Add(u"{A1}"_s, 45001, u"{B1}"_s);
    third.Add(u"{A1}"_s, 45001, u"{B3}"_s);
    third.Add(u"{A1}"_s, 45003, u"{B2}"_s);
    EXPECT_FALSE(index.Compare(&third, text));
    EXPECT_TRUE(text.contains(u"[BookingList_DictSpotIdBookingList] Dict.List {B2}\n"_s));
    EXPECT_TRUE(text.contains(u"[BookingList_DictSpotIdBookingList] Dict.Key is missing.\n"_s));
    EXPECT_FALSE(index.Compare(nullptr, text));
}

}  // namespace
