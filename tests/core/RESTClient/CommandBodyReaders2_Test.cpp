/*
 * Checks request bodies by writing a model, reading the text back and comparing, then by giving
 * the readers texts with a wrong root, wrong member types or no JSON at all. The readers differ in
 * how they fail: some return null, with or without a message, and one returns an empty model. The
 * last test covers the factory that gathers the texts of one booking and turns its identifier into
 * a number.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "../Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "RESTClient/InterfaceParameters/Request/ClientRestRequest_Booking_SelectOne_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders2_Unit.h"

using namespace Qt::StringLiterals;

TEST(CommandBodyReaders2, OneBookingBody) {
    const TClientRestRequest_Booking_SelectOne r(u"{T}"_s, u"42"_s);
    QString error;
    auto back = TClientRestRequest_Booking_SelectOne_JSONReader::ReadFromString(
        TClientRestRequest_Booking_SelectOne_JSONWriter().WriteToText(&r), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->UgualeA(&r));
    // The token sits at the top level instead of inside the request's root member, so the body is
    // refused although it is valid JSON.
    EXPECT_FALSE(TClientRestRequest_Booking_SelectOne_JSONReader::ReadFromString(u"{\"token\":\"x\"}"_s, error));
    EXPECT_EQ(error, u"[GetBookingByID Request Deserializer] ERROR! Not a valid request."_s);
}

TEST(CommandBodyReaders2, SaveBodyCarriesTheBookingCleanedOrNone) {
    TClientRestRequest_SaveBooking r;
    r.FToken = u"{S}"_s;
    auto booking = prenotazione_test::Prenotazione(DateTimeCore::EncodeDate(2024, 7, 1), DateTimeCore::EncodeDate(2024, 7, 2));
    // The semicolon and both quotes are gone after the trip while the letters and the blank stay,
    // so a guest name need not come back as it was entered.
    booking->OspiteNome = u"Ros;si \"Mario\""_s;
    // The request owns the booking from here on and the local pointer is null, so the name has to
    // be set before this line.
    r.SetBooking_TakeOwnership(std::move(booking));
    auto back = TClientRestRequest_SaveBooking_JSONReader::ReadFromString(TClientRestRequest_SaveBooking_JSONWriter().WriteToText(&r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FToken, u"{S}"_s);
    ASSERT_TRUE(back->GetBooking());
    EXPECT_EQ(back->GetBooking()->OspiteNome, u"Rossi Mario"_s);
    // A bookingData that is no object counts as no booking. The body itself is still accepted, so
    // callers must test GetBooking separately.
    auto without = TClientRestRequest_SaveBooking_JSONReader::ReadFromString(u"{\"saveBooking\":{\"token\":\"t\",\"bookingData\":5}}"_s);
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->GetBooking());
    EXPECT_FALSE(TClientRestRequest_SaveBooking_JSONReader::ReadFromString(u""_s));
}

TEST(CommandBodyReaders2, CourseAndEarlierSeasonBodies) {
    TClientRestRequest_Courses_Select c;
    c.FToken = u"{C}"_s;
    c.FCmdName = u"selectCourses"_s;
    c.FCourseSpaceId = u"S1"_s;
    const QString text = TClientRestRequest_Courses_Select_JSONWriter::WriteToText(&c);
    // Just the identifier that was filled is written; the model's unset ones leave no empty
    // members behind.
    EXPECT_EQ(text, u"{\"request_courses\":{\"token\":\"{C}\",\"cmdName\":\"selectCourses\",\"spaceId\":\"S1\"}}"_s);
    auto cb = TClientRestRequest_Courses_Select_JSONReader::ReadFromString(text);
    ASSERT_TRUE(cb);
    EXPECT_EQ(cb->FCourseSpaceId, u"S1"_s);
    EXPECT_FALSE(TClientRestRequest_Courses_Select_JSONReader::ReadFromString(u"{\"x\":{}}"_s));

    TClientRestRequest_PrevVersionData_Request p;
    p.FCmdName = u"previousVersion imported data read"_s;
    p.FDeviceId = u"{D}"_s;
    auto pb = TClientRestRequest_PrevVersionData_Request_JSONReader::ReadFromString(
        TClientRestRequest_PrevVersionData_Request_JSONWriter::WriteToText(&p));
    ASSERT_TRUE(pb);
    EXPECT_EQ(pb->FCmdName, p.FCmdName);
    EXPECT_EQ(pb->FDeviceId, p.FDeviceId);
    // Unlike the course reader above, this one answers unreadable text with an empty model, so a
    // null test does not detect the failure; the empty command name does.
    auto empty = TClientRestRequest_PrevVersionData_Request_JSONReader::ReadFromString(u"not json"_s);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->FCmdName.isEmpty());
}

#include "RESTClient/InterfaceParameters/Request/TBookingTexts_Factory_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

TEST(BookingTextsFactory, TextsOfOneBooking) {
    auto b = prenotazione_test::Prenotazione(DateTimeCore::EncodeDate(2024, 7, 1), DateTimeCore::EncodeDate(2024, 7, 2));
    // The booking as the helper builds it is refused with an exception. The same object is
    // accepted once the fields below are set, so this check has to come first.
    EXPECT_THROW(TBookingTexts_Factory::FromBooking(b.get()), Exception);
    b->Id = u"123"_s;
    b->Codice = u"A-1"_s;
    b->OspiteNome = u"Rossi"_s;
    b->ClienteNellaPO()->Targhe = u"AB123CD"_s;
    b->ClienteNellaPO()->DomiciliatoPresso = u"Hotel Mare"_s;
    auto r = TBookingTexts_Factory::FromBooking(b.get());
    ASSERT_TRUE(r);
    // The identifier is text in the booking and a number in the result: "123" becomes 123.
    EXPECT_EQ(r->BookingId, 123);
    EXPECT_EQ(r->BookingCode, u"A-1"_s);
    EXPECT_EQ(r->CarPlate, u"AB123CD"_s);
    EXPECT_EQ(r->Text1, u"Hotel Mare"_s);
    EXPECT_TRUE(r->Text2.isEmpty());
    // A null booking gives null and does not throw, unlike the unfinished booking above.
    EXPECT_FALSE(TBookingTexts_Factory::FromBooking(nullptr));
}
