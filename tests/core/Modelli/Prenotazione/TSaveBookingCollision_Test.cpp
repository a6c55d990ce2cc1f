/*
 * Tests the description of a failed booking save: which bookings are in the way, and on which spot
 * and day each of them collides. The model owns two lists, bookings and collisions, linked only by
 * booking id, and is written to JSON, read back, copied and turned into a message for the user.
 * Reading from a string is tolerant and returns what it could read, or null for text that is not
 * JSON. Reading from a parsed object lets conversion errors through to the caller.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

using namespace Qt::StringLiterals;

namespace TSaveBookingCollision_Test_detail {
using namespace prenotazione_test;

// A zero date or an empty code stands for a value that is not set.
std::unique_ptr<TBookingQuickInfo> Info(const char16_t* a_id, const char16_t* a_code, TPOTipo_Enum a_state,
                                        TDateTime a_start, TDateTime a_end) {
    auto q = std::make_unique<TBookingQuickInfo>();
    q->BookingId = S(a_id);
    q->BookingCode = S(a_code);
    q->BookingState = a_state;
    q->BookingDateTimeStart = a_start;
    q->BookingDateTimeEnd = a_end;
    return q;
}

// Nothing checks that the booking id exists in the booking list, so a collision can refer to an
// unknown booking, as the message test does.
std::unique_ptr<TSaveBookingCollisionItem> Collisione(const char16_t* a_id, const char16_t* a_spot, TDateTime a_date) {
    auto c = std::make_unique<TSaveBookingCollisionItem>();
    c->BookingId = S(a_id);
    c->SpotId = S(a_spot);
    c->Date = a_date;
    return c;
}

class CollisioniDiSalvataggio : public PrenotazioneTest {};

TEST_F(CollisioniDiSalvataggio, DescriptionWrittenAndReadBackIsTheSame) {
    TSaveBookingCollision model;
    model.BookingList()->Add(Info(u"{B1}", u"P-1", TPOTipo_Enum::POTipo_Occupazione, DT(6, 10, 13, 0),
                                  DateTimeCore::EncodeDateTime(2024, 6, 12, 23, 59, 59, 999)));
    // Only the id is set here, and the writer leaves out the rest: the element becomes just
    // {"bookingId":"{B2}"}.
    model.BookingList()->Add(Info(u"{B2}", u"", TPOTipo_Enum::POTipo_NON_SPECIFICATO, 0, 0));
    model.CollisionList()->Add(Collisione(u"{B1}", u"{A1}", D(6, 10)));
    model.CollisionList()->Add(Collisione(u"{B1}", u"{A2}", D(6, 11)));
    model.CollisionList()->Add(Collisione(u"{B2}", u"{A1}", DT(6, 12, 8, 0)));
    const QString text = TSaveBookingCollision_JSONWriter::Description_WriteToString(&model);
    EXPECT_TRUE(text.startsWith(u"{\"collisionDescription\":{\"bookings\":{\"bookingDescriptionItems\":["_s));
    EXPECT_TRUE(text.contains(u"{\"bookingId\":\"{B2}\"}"_s));
    // The time is written as it stands, 13:00 with a Z and milliseconds, with no shift from local
    // time.
    EXPECT_TRUE(text.contains(u"\"startDt\":\"2024-06-10T13:00:00.000Z\""_s));

    const auto back = TSaveBookingCollision_JSONReader::Description_ReadString(text);
    // The assertions stop the test here, before the pointers are used, if the read fails.
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->BookingList()->Count(), 2);
    ASSERT_EQ(back->CollisionList()->Count(), 3);
    const TBookingQuickInfo* q = back->BookingList()->Find(u"{B1}"_s);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->BookingCode, u"P-1"_s);
    EXPECT_EQ(q->BookingState, TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_EQ(q->BookingDateTimeStart, DT(6, 10, 13, 0));
    // The end of day keeps its 999 milliseconds on the way out and back.
    EXPECT_EQ(q->BookingDateTimeEnd, DateTimeCore::EncodeDateTime(2024, 6, 12, 23, 59, 59, 999));
    const TBookingQuickInfo* empty = back->BookingList()->Find(u"{B2}"_s);
    EXPECT_TRUE(empty->BookingCode.isEmpty());
    // Members that are missing from the text come back as the unset values, so leaving them out
    // loses nothing.
    EXPECT_EQ(empty->BookingState, TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    EXPECT_TRUE(back->CollisionList()->Exists(u"{B2}"_s, u"{A1}"_s, DT(6, 12, 8, 0)));
    // Collisions are matched on the full date and time: 12 June at 8:00 is found, midnight of the
    // same day is not.
    EXPECT_FALSE(back->CollisionList()->Exists(u"{B2}"_s, u"{A1}"_s, D(6, 12)));
    // Writing the model again gives the same text, so the order of members and elements is fixed.
    EXPECT_EQ(TSaveBookingCollision_JSONWriter::Description_WriteToString(back.get()), text);
}

TEST_F(CollisioniDiSalvataggio, DescriptionWithoutItsOuterMemberReadsTheSame) {
    // Here bookings and collisions stand at the top level, without collisionDescription around
    // them. The reader accepts both shapes.
    const QString text =
        u"{\"bookings\":{\"bookingDescriptionItems\":[{\"bookingId\":\"x\",\"state\":3}]},"
        u"\"collisions\":{\"collisionDescriptionItems\":[{\"bookingId\":\"x\",\"spotId\":\"s\",\"date\":\"2024-07-01T00:00:00.000Z\"}]}}"_s;
    const auto model = TSaveBookingCollision_JSONReader::Description_ReadString(text);
    ASSERT_NE(model, nullptr);
    // The state travels as a number, and 3 is read as the cancelled state.
    EXPECT_EQ(model->BookingList()->Find(u"x"_s)->BookingState, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    EXPECT_TRUE(model->CollisionList()->Exists(u"x"_s, u"s"_s, D(7, 1)));
}

TEST_F(CollisioniDiSalvataggio, NonObjectElementsAreSkippedAndTextThatIsNotJsonGivesNothing) {
    // The 7 between the two objects is passed over without ending the read, so b is still reached.
    const auto list = TBookingQuickInfo_JSONReader::ReadString_List(
        u"{\"bookingDescriptionItems\":[{\"bookingId\":\"a\"},7,{\"bookingId\":\"b\"}]}"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(TBookingQuickInfo_JSONReader::ReadString_List(u"nope"_s), nullptr);
    EXPECT_EQ(TSaveBookingCollision_JSONReader::Description_ReadString(u"{"_s), nullptr);
    // An empty object is valid JSON and gives an empty list, not null; a caller can tell it from
    // unreadable text.
    EXPECT_EQ(TSaveBookingCollision_JSONReader::ReadString_List(u"{}"_s)->Count(), 0);
}

TEST_F(CollisioniDiSalvataggio, AStateThatIsNotANumberStopsTheReadKeepingWhatWasRead) {
    const QString text =
        u"{\"bookingDescriptionItems\":[{\"bookingId\":\"a\"},{\"bookingId\":\"b\",\"state\":\"x\"}]}"_s;
    const auto list = TBookingQuickInfo_JSONReader::ReadString_List(text);
    ASSERT_NE(list, nullptr);
    // The read stops at the second element: a is kept and b is not added, even though its id was
    // readable. The conversion error is swallowed here.
    EXPECT_EQ(list->Count(), 1);
    const auto jo = TJSONObject::ParseJSONObject(text);
    TBookingQuickInfo_List dest;
    // The same data through the object reader raises the error instead, so code that calls it
    // directly must handle EConvertError.
    EXPECT_THROW(TBookingQuickInfo_JSONReader::ReadJSONObject(jo.get(), &dest), EConvertError);
}

TEST_F(CollisioniDiSalvataggio, WritersNeedADestinationOnlyForAModel) {
    TBookingQuickInfo_List list;
    // The model is looked at first: with none there is nothing to write, and a missing destination
    // does not matter.
    EXPECT_NO_THROW(TBookingQuickInfo_JSONWriter::WriteToJSONObject(nullptr, nullptr));
    EXPECT_THROW(TBookingQuickInfo_JSONWriter::WriteToJSONObject(&list, nullptr), Exception);
    EXPECT_THROW(TSaveBookingCollision_JSONWriter::Description_WriteToJSONObject(
                     std::make_unique<TSaveBookingCollision>().get(), nullptr),
                 Exception);
    EXPECT_TRUE(TBookingQuickInfo_JSONWriter::WriteToString(nullptr).isEmpty());
    // An empty list still writes its array, whereas a null list gives an empty string.
    EXPECT_EQ(TBookingQuickInfo_JSONWriter::WriteToString(&list), u"{\"bookingDescriptionItems\":[]}"_s);
    EXPECT_TRUE(TSaveBookingCollision_JSONWriter::Description_WriteToString(nullptr).isEmpty());
}

TEST_F(CollisioniDiSalvataggio, MessageDescribesTheFirstCollision) {
    TSaveBookingCollision model;
    // Without a collision there is nothing to describe and the text is empty.
    EXPECT_TRUE(model.ToMessageText(0).isEmpty());
    model.BookingList()->Add(Info(u"{B1}", u"P-1", TPOTipo_Enum::POTipo_Prenotazione, D(6, 10), D(6, 12)));
    model.CollisionList()->Add(Collisione(u"{B1}", u"{A1}", D(6, 11)));
    // This second collision must leave no trace in the message, which covers the first one only.
    model.CollisionList()->Add(Collisione(u"{B9}", u"{A2}", D(6, 11)));
    EXPECT_EQ(model.ToMessageText(0), u"Prenotazione P-1\n  Stato: "_s +
                                          TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione) +
                                          u"\n  Data: 10/06/2024 - 12/06/2024\n  Posto: Ombrellone A1\n"
                                          u"  Data collisione: 11/06/2024\n"_s);
    // With the end on the same day as the start, at 18:00, the range shrinks to a single date.
    model.BookingList()->Find(u"{B1}"_s)->BookingDateTimeEnd = DT(6, 10, 18, 0);
    EXPECT_TRUE(model.ToMessageText(0).contains(u"\n  Data: 10/06/2024\n"_s));

    TSaveBookingCollision unknown;
    unknown.CollisionList()->Add(Collisione(u"{B9}", u"{ZZ}", D(6, 11)));
    // A booking missing from the list leaves the code blank and brings in an id line in place of
    // state and dates. A spot missing from the catalogue leaves its name blank.
    EXPECT_EQ(unknown.ToMessageText(5), u"Prenotazione \n  Id: {B9}\n  Posto: \n  Data collisione: 11/06/2024\n"_s);
}

TEST_F(CollisioniDiSalvataggio, CopiesAreDeep) {
    TSaveBookingCollision model;
    model.BookingList()->Add(Info(u"{B1}", u"P-1", TPOTipo_Enum::POTipo_Prenotazione, D(6, 10), D(6, 12)));
    model.CollisionList()->Add(Collisione(u"{B1}", u"{A1}", D(6, 11)));
    const auto copy = model.DeepClone();
    // Emptying the original must not touch the copy, which owns its own bookings and collisions.
    model.Clear();
    EXPECT_EQ(copy->BookingList()->Count(), 1);
    EXPECT_EQ(copy->CollisionList()->ToArray().first()->SpotId, u"{A1}"_s);
    EXPECT_TRUE(copy->BookingList()->Exists(u"{B1}"_s));
    // Booking ids are compared with regard to letter case.
    EXPECT_FALSE(copy->BookingList()->Exists(u"{b1}"_s));
}

}  // namespace
