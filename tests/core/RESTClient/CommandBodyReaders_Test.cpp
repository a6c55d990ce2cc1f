/*
 * Checks the readers that turn command bodies back into request models, mostly on text made by the
 * matching writers and otherwise on hand-written JSON. Beyond the round trip, the tests fix how
 * lenient the readers are: which values count as a set flag, which members may be absent or of a
 * wrong type, and when the root member may be left out. Filters and observation periods are nested
 * in several bodies, so the same expectations return for them, such as repeated spot identifiers
 * being kept once. Faults are compared by their full message.
 */
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

TEST(CommandBodyReaders, BookingEventsBodyWrittenByTheClientReadsBack) {
    TClientRestRequest_SelectBookingEvents r;
    r.FToken = u"{T}"_s;
    r.FIncludeBookingTexts = true;
    r.FLastBookingEventsId = 77;
    r.FIncludeResourceEvents = true;
    r.FLastBookingResourceEventsId = 5;
    auto filter = TRepository_Prenotazioni_Select_Args30gen::Create();
    filter->SetSpotIDs({u"A"_s, u"B"_s});
    filter->SetClienteNome(u"Rossi"_s);
    // Build comes after the setters, so the filter it hands over holds the spots and the name.
    r.SetFilter_Copy(filter->Build());
    const TPeriodoDiOsservazione_PiuGiorni period(DateTimeCore::EncodeDate(2024, 7, 1), false,
                                                  DateTimeCore::EncodeDate(2024, 7, 3), false);
    r.SetObservationPeriod_Copy(&period);
    const QString text = TClientRestRequest_SelectBookingEvents_JSONWriter().WriteToText(&r);
    QString error;
    auto back = TClientRestRequest_SelectBookingEvents_JSONReader::ReadFromString(text, error);
    ASSERT_TRUE(back) << error << text;
    EXPECT_EQ(back->FToken, u"{T}"_s);
    EXPECT_TRUE(back->FIncludeBookingTexts);
    EXPECT_EQ(back->FLastBookingEventsId, 77);
    EXPECT_TRUE(back->FIncludeResourceEvents);
    EXPECT_EQ(back->FLastBookingResourceEventsId, 5);
    EXPECT_EQ(back->GetFilter()->GetSpotIDs(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(back->GetFilter()->GetClienteNome(), u"Rossi"_s);
    ASSERT_TRUE(back->GetObservationPeriod());
    // Two different dates come back as a range, even though both end flags were false when the
    // period was written.
    EXPECT_EQ(back->GetObservationPeriod()->Kind(), TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_PeriodoDaA);
}

TEST(CommandBodyReaders, FlagsAreTheNumberOneOrTrueOnly) {
    QString error;
    // Each value is spliced into the JSON as it stands, so the quotes in the first one make it a
    // string. A string "1" is not a set flag; the number 1 and true are.
    for (const auto& [value, expected] : {std::pair{u"\"1\""_s, false}, std::pair{u"true"_s, true}, std::pair{u"1"_s, true}}) {
        auto r = TClientRestRequest_SelectBookingEvents_JSONReader::ReadFromString(
            u"{\"getBookingEvents\":{\"includeBookingTexts\":"_s + value + u"}}"_s, error);
        // A flag of the wrong type does not make the body invalid: the request is still read, with
        // the flag off.
        ASSERT_TRUE(r) << error;
        EXPECT_EQ(r->FIncludeBookingTexts, expected) << value;
    }
    // An empty object gets the message for a null or empty request; an array is reported by the
    // class name of the parsed value.
    EXPECT_FALSE(TClientRestRequest_SelectBookingEvents_JSONReader::ReadFromString(u"{}"_s, error));
    EXPECT_EQ(error, u"[GetBookingsEvents JSON Parser] ERROR! Request is null or empty."_s);
    EXPECT_FALSE(TClientRestRequest_SelectBookingEvents_JSONReader::ReadFromString(u"[1]"_s, error));
    EXPECT_EQ(error, u"[GetBookingsEvents JSON Parser] ERROR! Request parse failed. Value is \"TJSONArray\"."_s);
}

TEST(CommandBodyReaders, DeleteTextsAndBookingCodeBodies) {
    TClientRestRequest_DeleteBooking del;
    del.FToken = u"{D}"_s;
    del.FBookingId = u"42"_s;
    auto delBack = TClientRestRequest_DeleteBooking_JSONReader::ReadFromString(TClientRestRequest_DeleteBooking_JSONWriter().WriteToText(&del));
    ASSERT_TRUE(delBack);
    EXPECT_TRUE(delBack->UgualeA(&del));
    EXPECT_FALSE(TClientRestRequest_DeleteBooking_JSONReader::ReadFromString(u"{\"other\":{}}"_s));

    QString error;
    EXPECT_FALSE(TClientRestRequest_BookingTexts_Select_JSONReader::ReadFromString(u"{\"x\":{}}"_s, error));
    EXPECT_EQ(error, u"[SelectBookingsTexts Request Deserializer] ERROR! Not a valid request."_s);
    // The filter names spot A twice and is read as A and B. The period has days 1 and no end date,
    // which gives the single-day kind instead of a range.
    auto texts = TClientRestRequest_BookingTexts_Select_JSONReader::ReadFromString(
        u"{\"getBookingTexts\":{\"token\":\"t\",\"filter\":{\"spotIds\":[\"A\",\"B\",\"A\"]},"
        u"\"observationPeriod\":{\"exists\":1,\"days\":1,\"mode\":2,\"dateTimeStart\":\"2024-07-10T00:00:00.000Z\"}}}"_s,
        error);
    ASSERT_TRUE(texts) << error;
    EXPECT_EQ(texts->GetFilter()->GetSpotIDs(), (QStringList{u"A"_s, u"B"_s}));
    ASSERT_TRUE(texts->GetObservationPeriod());
    EXPECT_EQ(texts->GetObservationPeriod()->Kind(), TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione);

    TClientRestRequest_BookingCode_Request code;
    code.Token = u"{C}"_s;
    code.CmdName = u"writeBookingCode"_s;
    code.BookingCode = u"120"_s;
    TClientRestRequest_BookingCode_Request_JSONReader reader;
    auto codeBack = reader.DeserializeFromString(TClientRestRequest_BookingCode_Request_JSONWriter().WriteToText(&code), error);
    ASSERT_TRUE(codeBack) << error;
    EXPECT_TRUE(codeBack->UgualeA(&code));
    // The same reader object is used again after a success; the earlier result must not affect the
    // refusal or its message.
    EXPECT_FALSE(reader.DeserializeFromString(u""_s, error));
    EXPECT_EQ(error, u"[Booking Code Request Deserializer] ERROR! Request is empty or null."_s);
}

TEST(CommandBodyReaders, FilterFromAStandaloneText) {
    // Here the filter is a document of its own with its own root member, not nested in a request.
    // The number 1 switches on the plate search, and the text to look for is a separate member.
    auto args = TSelectBookingFromRepository_Filter_JSONReader::ReadFromString(
        u"{\"selectBookingFilter\":{\"guestName\":\"Bianchi\",\"useLicensePlate\":1,\"licensePlateFilter\":\"AB\"}}"_s);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->GetClienteNome(), u"Bianchi"_s);
    EXPECT_TRUE(args->GetCercaAncheInTarga());
    EXPECT_EQ(args->GetTestoDaCercareInTarga(), u"AB"_s);
    // Unreadable text gives arguments with an empty guest name, not null, so a caller can't
    // recognise a bad filter by testing the pointer.
    auto empty = TSelectBookingFromRepository_Filter_JSONReader::ReadFromString(u"not json"_s);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetClienteNome().isEmpty());
}

TEST(CommandBodyReaders, BookingSelectionBodyWithOrWithoutItsRootMember) {
    const QString members =
        u"\"token\":\"{G}\",\"filter\":{\"spotIds\":[\"A\",\"B\",\"A\"],\"guestName\":\"Rossi\",\"computeState\":1},"
        u"\"observationPeriod\":{\"exists\":1,\"days\":3,\"mode\":2,\"dateTimeStart\":\"2024-07-10T00:00:00.000Z\","
        u"\"dateTimeEnd\":\"2024-07-12T00:00:00.000Z\"}"_s;
    // The same members are tried inside the getBooking root and bare at the top level; both forms
    // must give the same model.
    for (const QString& text : {u"{\"getBooking\":{"_s + members + u"}}"_s, u"{"_s + members + u"}"_s}) {
        // A text left from an earlier call must be cleared on success, since callers may reuse the
        // variable.
        QString error = u"old"_s;
        const auto r = TClientRestRequest_SelectBooking_JSONReader::Deserialize(text, error);
        ASSERT_TRUE(r) << error;
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(r->FToken, u"{G}"_s);
        EXPECT_EQ(r->GetFilter()->GetSpotIDs(), (QStringList{u"A"_s, u"B"_s}));
        EXPECT_EQ(r->GetFilter()->GetClienteNome(), u"Rossi"_s);
        EXPECT_TRUE(r->GetFilter()->GetGeneraStatoOccupazione());
        // The cast checks the concrete type too: for a null or single-day period it gives null and
        // the assertion stops the test.
        const auto* period = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(r->GetObservationPeriod());
        ASSERT_TRUE(period);
        // Several days: the first morning and the last afternoon are in, whatever the flags say.
        EXPECT_EQ(period->DataDa(), DateTimeCore::EncodeDate(2024, 7, 10));
        EXPECT_TRUE(period->DataDa_IncludeMattina());
        EXPECT_TRUE(period->DataA_IncludePomeriggio());
    }
    // The check looks at how the text begins. A blank after the colon is accepted, but a blank
    // before the brace is not, and getBookingTexts must not match merely because its name starts
    // with the same letters.
    EXPECT_TRUE(TClientRestRequest_SelectBooking_JSONReader::IsRequest(u"{\"getBooking\":{}}"_s));
    EXPECT_TRUE(TClientRestRequest_SelectBooking_JSONReader::IsRequest(u"{\"getBooking\": {}}"_s));
    EXPECT_FALSE(TClientRestRequest_SelectBooking_JSONReader::IsRequest(u"{\"getBookingTexts\":{}}"_s));
    EXPECT_FALSE(TClientRestRequest_SelectBooking_JSONReader::IsRequest(u" {\"getBooking\":{}}"_s));

    // A filter or period that is not an object counts as missing.
    QString error;
    const auto plain = TClientRestRequest_SelectBooking_JSONReader::Deserialize(
        u"{\"getBooking\":{\"token\":7,\"filter\":5,\"observationPeriod\":\"x\"}}"_s, error);
    ASSERT_TRUE(plain) << error;
    // A numeric token is read as its text, so 7 becomes "7" and is not refused.
    EXPECT_EQ(plain->FToken, u"7"_s);
    // GetFilter still gives an object, with nothing selected, whereas the unusable period comes
    // back as null. Callers need a null test for the period.
    EXPECT_TRUE(plain->GetFilter()->GetSpotIDs().isEmpty());
    EXPECT_FALSE(plain->GetObservationPeriod());
}

// Four faults share three messages. The text {null} is not valid JSON, yet it is reported as
// empty, like a lone blank, and not as a parse failure. A text cut off after the colon fails to
// parse, and an array parses but is refused with its class name.
TEST(CommandBodyReaders, BookingSelectionBodyFaults) {
    const struct {
        QString text;
        QString error;
    } cases[] = {
        {u" "_s, u"[SelectBookings Request Deserializer] ERROR! Request is empty or null."_s},
        {u"{null}"_s, u"[SelectBookings Request Deserializer] ERROR! Request is empty or null."_s},
        {u"{\"getBooking\":"_s, u"[SelectBookings Request Deserializer] ERROR! Parse failed."_s},
        {u"[1,2]"_s, u"[SelectBookings Request Deserializer] ERROR! Value class is \"TJSONArray\"."_s},
    };
    for (const auto& c : cases) {
        QString error;
        // Deserialize accepts a bare object without the root member, so a body with another root
        // is not among the faults listed here.
        EXPECT_FALSE(TClientRestRequest_SelectBooking_JSONReader::Deserialize(c.text, error)) << c.text.toStdString();
        EXPECT_EQ(error, c.error);
    }
}
