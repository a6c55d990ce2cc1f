/*
 * Pins the JSON bodies sent for booking requests, then the copy, equality and ownership rules of
 * the request objects that hold their data. The body tests compare short results as exact text and
 * parse longer ones back to look at single members. The model tests work on the request classes
 * directly, with bookings that are either handed over or merely lent.
 */
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

TEST(BookingRequestBodies, BookingTextsCarryTheTokenAndADefaultFilterWithoutPeriod) {
    EXPECT_EQ(TRESTRequestFactory::GetBookingTexts(u"{T}"_s),
              u"{\"getBookingTexts\":{\"token\":\"{T}\",\"filter\":{\"guestName\":\"\",\"computeState\":1,"
              "\"filterText\":\"\",\"licensePlateFilter\":\"\"}}}"_s);
    // The first 33 characters end just inside the filter's key, enough to show that an empty token
    // is still written.
    EXPECT_EQ(TRESTRequestFactory::GetBookingTexts(QString()).left(33), u"{\"getBookingTexts\":{\"token\":\"\",\"f"_s);
}

TEST(BookingRequestBodies, BookingEventsAlwaysCarryTheFiveIdsAndNeverAFalseFlag) {
    // With no filter and no period, the default filter is still written, while the token, the
    // period and the flags are left out. The ids stay, as zeros.
    const QString none = TRESTRequestFactory::GetBookingEvents(QString(), nullptr, nullptr, false, 0, false, 0, false, 0,
                                                               false, 0);
    EXPECT_EQ(none, u"{\"getBookingEvents\":{\"filter\":{\"guestName\":\"\",\"computeState\":1,\"filterText\":\"\","
                    "\"licensePlateFilter\":\"\"},\"lastBookingSpotDisplacementEventsId\":0,"
                    "\"lastBookingRecordTimestamp\":0,\"lastBookingEventsId\":0,\"lastResourceGroupByDateEventId\":0,"
                    "\"lastResourceEventId\":0}}"_s);

    auto builder = TRepository_Prenotazioni_Select_Args30gen::Create();
    // The empty id does not reach the JSON: the spotIds array checked at the end holds one
    // element, not two.
    builder->SetSpotIDs({u"S1"_s, QString()});
    builder->SetClienteNome(u"Bianchi"_s);
    const auto filter = builder->Build();
    // With both flags true, 1 to 3 July counts as three days, which is the value expected in
    // "days" below.
    TPeriodoDiOsservazione_PiuGiorni period(DateTimeCore::EncodeDate(2024, 7, 1), true, DateTimeCore::EncodeDate(2024, 7, 3),
                                            true);
    // The four ids differ so that a swapped argument shows up. 11 goes to the booking events, 12
    // to the resource groups by date, 13 to the resource events and 14, though passed last, to the
    // spot displacements, the first id written.
    const QString all = TRESTRequestFactory::GetBookingEvents(u"{T}"_s, filter, &period, true, 11, true, 12, true, 13,
                                                              true, 14);
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(all);
    ASSERT_TRUE(root);
    const TJSONObject* body = root->GetObject(u"getBookingEvents"_s);
    ASSERT_TRUE(body);
    QStringList names;
    // Names are gathered in the order they were written, so the comparison fixes the order of the
    // members as well as their presence.
    for (const TJSONPair& p : *body) names << p.Name();
    EXPECT_EQ(names, QStringList({u"token"_s, u"filter"_s, u"observationPeriod"_s, u"includeBookingTexts"_s,
                                  u"includeBookingSpotDisplacements"_s, u"lastBookingSpotDisplacementEventsId"_s,
                                  u"lastBookingRecordTimestamp"_s, u"lastBookingEventsId"_s,
                                  u"includeResourceGroupByDateEvents"_s, u"lastResourceGroupByDateEventId"_s,
                                  u"includeResourceEvents"_s, u"lastResourceEventId"_s}));
    EXPECT_EQ(body->GetValue(u"lastBookingSpotDisplacementEventsId"_s)->Value(), u"14"_s);
    // The timestamp stays 0 even here, where the other four ids are set.
    EXPECT_EQ(body->GetValue(u"lastBookingRecordTimestamp"_s)->Value(), u"0"_s);
    EXPECT_EQ(body->GetValue(u"lastBookingEventsId"_s)->Value(), u"11"_s);
    EXPECT_EQ(body->GetValue(u"lastResourceGroupByDateEventId"_s)->Value(), u"12"_s);
    EXPECT_EQ(body->GetValue(u"lastResourceEventId"_s)->Value(), u"13"_s);
    // A true flag is written as 1, and a false one is left out altogether, as the first half
    // shows.
    EXPECT_EQ(body->GetValue(u"includeBookingTexts"_s)->Value(), u"1"_s);
    EXPECT_EQ(body->GetObject(u"filter"_s)->GetArray(u"spotIds"_s)->Count(), 1);
    EXPECT_EQ(body->GetObject(u"observationPeriod"_s)->GetValue(u"days"_s)->Value(), u"3"_s);
}

TEST(BookingRequestBodies, DeleteWritesTokenAndIdEvenWhenEmptyAndEscapesNonASCII) {
    EXPECT_EQ(TRESTRequestFactory::DeleteBooking(u"{è}"_s, u"42"_s),
              u"{\"deleteBooking\":{\"token\":\"{\\u00E8}\",\"bookingId\":\"42\"}}"_s);
    EXPECT_EQ(TRESTRequestFactory::DeleteBooking(QString(), QString()),
              u"{\"deleteBooking\":{\"token\":\"\",\"bookingId\":\"\"}}"_s);
}

TEST(BookingRequestBodies, SaveCarriesTheBookingsFullDocumentUnderTheToken) {
    TPrenotazione booking;
    booking.Codice = u"AB12"_s;
    booking.OspiteNome = u"Rossi"_s;
    const QString text = TRESTRequestFactory::SaveBooking_GetRESTRequestAsJSON(u"{T}"_s, 3, &booking);
    // The root owns the parsed tree; body and data below only point into it and are valid as long
    // as it lives.
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(text);
    ASSERT_TRUE(root);
    const TJSONObject* body = root->GetObject(u"saveBooking"_s);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Pairs(0).Name(), u"token"_s);
    EXPECT_EQ(body->GetValue(u"token"_s)->Value(), u"{T}"_s);
    const TJSONObject* data = body->GetObject(u"bookingData"_s);
    ASSERT_TRUE(data);
    // This value does not follow the second argument of the call: 3 was passed and "v" reads 1.
    EXPECT_EQ(data->GetValue(u"v"_s)->Value(), u"1"_s);
    // Searching the raw text shows that the guest name is carried without tying the test to its
    // place in the document.
    EXPECT_TRUE(text.contains(u"\"Rossi\""_s));
    // No booking: the token alone.
    EXPECT_EQ(TRESTRequestFactory::SaveBooking_GetRESTRequestAsJSON(u"t"_s, 1, nullptr),
              u"{\"saveBooking\":{\"token\":\"t\"}}"_s);
}

TEST(BookingRequestModels, OwnershipAndEquality) {
    auto owned = std::make_unique<TPrenotazione>();
    // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
    TPrenotazione* ownedPtr = owned.get();
    // Declared before the requests that borrow it, so it is destroyed after them.
    TPrenotazione lent;
    TClientRestRequest_SaveBooking a;
    a.FToken = u"t"_s;
    a.SetBooking_TakeOwnership(std::move(owned));
    EXPECT_TRUE(a.IsBookingModelOwned());
    EXPECT_EQ(a.GetBooking(), ownedPtr);
    TClientRestRequest_SaveBooking b;
    b.FToken = u"t"_s;
    b.SetBookingRef(&lent);
    EXPECT_FALSE(b.IsBookingModelOwned());
    // What counts is whether a booking is present: two different bookings compare equal, but a
    // booking against none does not.
    EXPECT_TRUE(a.UgualeA(&b));  // contents are not compared
    b.SetBookingRef(nullptr);
    EXPECT_FALSE(a.UgualeA(&b));
    b.SetBookingRef(&lent);

    // A lent booking stays lent in a copy; an owned one is cloned.
    const auto copyOfB = b.DeepClone();
    EXPECT_EQ(copyOfB->GetBooking(), &lent);
    const auto copyOfA = a.DeepClone();
    EXPECT_TRUE(copyOfA->IsBookingModelOwned());
    // The clone has a booking object of its own, so clearing the first request below does not
    // touch it.
    EXPECT_NE(copyOfA->GetBooking(), ownedPtr);
    a.Clear();
    EXPECT_EQ(a.GetBooking(), nullptr);

    TClientRestRequest_DeleteBooking d1, d2;
    d1.FToken = d2.FToken = u"t"_s;
    d1.FBookingId = u"1"_s;
    d2.FBookingId = u"2"_s;
    EXPECT_FALSE(d1.UgualeA(&d2));
    // The receiver is the target: d2 takes over booking id "1" from d1.
    d2.DeepCopy(&d1);
    EXPECT_TRUE(d1.UgualeA(&d2));

    TClientRestRequest_SelectBookingEvents e1, e2;
    EXPECT_TRUE(e1.UgualeA(&e2));
    e2.FLastBookingEventsId = 5;
    EXPECT_FALSE(e1.UgualeA(&e2));
    e1.DeepCopy(&e2);
    EXPECT_TRUE(e1.UgualeA(&e2));
    // Clearing a request never clears the caller's filter it refers to.
    auto builder = TRepository_Prenotazioni_Select_Args30gen::Create();
    builder->SetClienteNome(u"x"_s);
    const auto filter = builder->Build();
    e1.SetFilter_Copy(filter);
    e1.Clear();
    EXPECT_EQ(filter->GetClienteNome(), u"x"_s);
    // After Clear the request still returns a filter object, not null, and its name is empty.
    EXPECT_EQ(e1.GetFilter()->GetClienteNome(), QString());
}
