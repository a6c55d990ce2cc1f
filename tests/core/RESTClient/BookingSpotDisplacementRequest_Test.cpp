/*
 * Checks the JSON body of the displacement request in both directions, and the reader that turns a
 * resolved period into a period object. The writer's text is compared literally first, then fed to
 * the reader, so the two must agree on member names and number forms. The fault cases fix the
 * exact message for each kind of unusable text. The last test skips the request and calls the
 * period reader directly: text to resolved period, then to a single day, a range or null.
 */
#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "RESTClient/InterfaceParameters/Request/ClientRestRequest_BookingSpotDisplacement_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TPeriodoDiOsservazione_Risolto_JSONReader_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

TEST(BookingSpotDisplacementRequest, EmptyRequestIsWrittenWithTheThreeFixedMembers) {
    TClientRestRequest_BookingSpotDisplacement r;
    // The comparison is on the whole text, so member order counts. The open-only flag, the
    // identifiers and the period are left out while they hold their defaults.
    EXPECT_EQ(TClientRestRequest_BookingSpotDisplacement_JSONWriter::WriteToText(&r),
              u"{\"bookingSpotDisplacementEvents\":{\"token\":\"\",\"cmdId\":0,\"lastEventId\":0}}"_s);
    // A null model still yields the root member, holding an empty object.
    EXPECT_EQ(TClientRestRequest_BookingSpotDisplacement_JSONWriter::WriteToText(nullptr),
              u"{\"bookingSpotDisplacementEvents\":{}}"_s);
}

TEST(BookingSpotDisplacementRequest, WrittenAndReadBackWithPeriodAndIdentifiers) {
    TClientRestRequest_BookingSpotDisplacement r;
    r.FToken = u"{T}"_s;
    r.FCmd = TClientRestRequest_BookingSpotDisplacement_Cmd::crr_bsd_cmd_Select;
    r.FLastId = 41;
    r.FSoloSpostamentiNonConclusi = true;
    // The empty identifier in the middle is dropped on the way: three go in, and both the text and
    // the model read back hold just A and B.
    r.FBookingIds = {u"A"_s, u""_s, u"B"_s};
    const TPeriodoDiOsservazione_PiuGiorni period(DateTimeCore::EncodeDate(2024, 7, 1), true,
                                                  DateTimeCore::EncodeDate(2024, 7, 5), true);
    r.SetObservationPeriod_Copy(&period);
    const QString text = TClientRestRequest_BookingSpotDisplacement_JSONWriter::WriteToText(&r);
    // The flag is written as the number 1, not as true. One substring spans three members, so a
    // change in their order fails here too.
    EXPECT_TRUE(text.contains(u"\"onlyOpen\":1,\"bookingIds\":[\"A\",\"B\"],\"observationPeriod\":{\"exists\":1"_s)) << text;
    QString error;
    auto back = TClientRestRequest_BookingSpotDisplacement_JSONReader().Deserialize(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->FToken, u"{T}"_s);
    EXPECT_EQ(back->FCmd, TClientRestRequest_BookingSpotDisplacement_Cmd::crr_bsd_cmd_Select);
    EXPECT_EQ(back->FLastId, 41);
    EXPECT_TRUE(back->FSoloSpostamentiNonConclusi);
    EXPECT_EQ(back->FBookingIds, (QStringList{u"A"_s, u"B"_s}));
    ASSERT_TRUE(back->ObservationPeriod());
    TDateTime from = 0, to = 0;
    // Both dates come back through reference arguments; with both end flags true they are the
    // first and the last day themselves.
    back->GetDates(from, to);
    EXPECT_EQ(from, DateTimeCore::EncodeDate(2024, 7, 1));
    EXPECT_EQ(to, DateTimeCore::EncodeDate(2024, 7, 5));
}

TEST(BookingSpotDisplacementRequest, ReaderFaultsAndRepeatedIdentifiers) {
    TClientRestRequest_BookingSpotDisplacement_JSONReader reader;
    QString error;
    struct Case {
        QString text, message;
    };
    const QString p = u"[Spots Displacements Request Deserializer] ERROR! "_s;
    // Blanks around the braces do not count, so this is an empty request. An object with another
    // root and a text cut short each have their own message.
    const Case cases[] = {{u" {} "_s, p + u"Request is empty or null."_s},
                          {u"{\"other\":{}}"_s, p + u"Not a valid request."_s},
                          {u"{\"bookingSpotDisplacementEvents\":{"_s, p + u"Request parse failed."_s}};
    for (const Case& c : cases) {
        EXPECT_FALSE(reader.Deserialize(c.text, error));
        EXPECT_EQ(error, c.message);
    }
    // The flag is accepted here as true, although the writer puts 1. The repeated "7" is kept
    // once, at its first place.
    auto r = reader.Deserialize(u"{\"bookingSpotDisplacementEvents\": {\"bookingIds\":[\"7\",\"x\",\"7\"],\"onlyOpen\":true,"
                                u"\"observationPeriod\":{\"exists\":0}}}"_s,
                                error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->FBookingIds, (QStringList{u"7"_s, u"x"_s}));
    // The numeric view skips "x", which is no number, instead of failing or giving 0 for it.
    EXPECT_EQ(r->GetBookingIds_asInt64(), QList<int64_t>{7});
    EXPECT_TRUE(r->FSoloSpostamentiNonConclusi);
    EXPECT_FALSE(r->ObservationPeriod());
    auto copy = r->DeepClone();
    EXPECT_TRUE(copy->UgualeA(r.get()));
    // Changing the clone's list must make the two differ; if they shared one list, both would
    // change and still compare equal.
    copy->FBookingIds.append(u"9"_s);
    EXPECT_FALSE(copy->UgualeA(r.get()));
}

TEST(ResolvedPeriodReader, OneDayKeepsItsPortionSeveralDaysIncludeBothEnds) {
    // With days 1 no end date is needed, and mode 2 gives the whole day.
    const auto one = TPeriodoDiOsservazione_Risolto_JSONReader::ToPeriod(TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromText(
        u"{\"exists\":1,\"days\":1,\"mode\":2,\"dateTimeStart\":\"2024-07-10T00:00:00.000Z\"}"_s));
    ASSERT_TRUE(one);
    // The kind is asserted before the static_cast below, which checks nothing itself.
    ASSERT_EQ(one->Kind(), TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
    const auto* day = static_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(one.get());
    EXPECT_EQ(day->Data(), DateTimeCore::EncodeDate(2024, 7, 10));
    EXPECT_EQ(day->Porzione(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    const auto many = TPeriodoDiOsservazione_Risolto_JSONReader::ToPeriod(TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromText(
        u"{\"exists\":true,\"days\":3,\"dateTimeStart\":\"2024-07-10T12:00:00.000Z\",\"dateTimeEnd\":\"2024-07-12T12:00:00.000Z\"}"_s));
    ASSERT_TRUE(many);
    EXPECT_EQ(many->Kind(), TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_PeriodoDaA);
    // No period results from zero days, nor from a text without "exists", even when it gives days.
    EXPECT_FALSE(TPeriodoDiOsservazione_Risolto_JSONReader::ToPeriod(
        TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromText(u"{\"exists\":1,\"days\":0}"_s)));
    EXPECT_FALSE(TPeriodoDiOsservazione_Risolto_JSONReader::ToPeriod(
        TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromText(u"{\"days\":2}"_s)));
}
