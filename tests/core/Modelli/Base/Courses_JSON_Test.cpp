// The courses' JSON form: what is left out, money always with a decimal point, ASCII with \u
// escapes, the participant's "bookindCode", and the readers' edge cases.
#include <gtest/gtest.h>

#include "Modelli/Base/Calvexa_Courses_JSONWriter_Unit.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/Courses_JSONReader_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

using namespace Qt::StringLiterals;

namespace Courses_JSON_Test_detail {
namespace {

// The price is written even at 0, while the state, limits, dates, empty lists and the
// includeDetails flag are dropped.
TEST(CoursesJSON, BareCourseLeavesOutZeroMembersButKeepsPrice) {
    TCorso c;
    c.CourseId = u"{C1}"_s;
    c.CourseName = u"Yoga"_s;
    const QString text = TCalvexa_Courses_JSONWriter().WriteCourse_ToString(&c, false);
    EXPECT_EQ(text, u"{\"course\":{\"courseId\":\"{C1}\",\"priceTotal\":0.0,\"name\":\"Yoga\"}}"_s);
}

// The whole text is compared, so a change in the order of the members fails here too. The text is
// then read back to show that nothing in it is lost on the way.
TEST(CoursesJSON, FullCourseMembersInOrder) {
    TCorso c;
    c.CourseId = u"{C1}"_s;
    c.SpaceId = u"{S}"_s;
    c.StartDateTimeUTC = DateTimeCore::EncodeDateTime(2024, 7, 1, 8, 0, 0, 0);
    c.CourseState = TCourseStateEnum::cs_VisibileAlPubblico;
    // Written as the number 1, not as true.
    c.IscrizioniAperte = true;
    c.PartecipantiMin = 2;
    c.PartecipantiMax = 10;
    c.IconId = 4;
    c.Prezzo = Currency(7);
    c.CourseName = u"Città"_s;
    auto s = std::make_unique<TCorso_Sessione>();
    s->SessionId = u"{X}"_s;
    s->CourseId = u"{C1}"_s;
    c.Sessions()->Add(std::move(s));
    auto p = std::make_unique<TCorso_Partecipante>();
    p->CourseParticipantID = u"{P}"_s;
    p->BookingCode = u"B-17"_s;
    // Raw money counts ten-thousandths: 12345678 is 1234.5678. The participant's payments are left
    // unset and still appear as 0.0.
    p->TotaleAcquisti = Currency::FromRaw(12345678);
    c.Partecipants()->Add(std::move(p));
    const QString text = TCalvexa_Courses_JSONWriter().WriteCourse_ToString(&c, true);
    EXPECT_EQ(text,
              u"{\"course\":{\"courseId\":\"{C1}\",\"spaceId\":\"{S}\",\"startDT\":\"2024-07-01T08:00:00.000Z\","
              "\"state\":1,\"isRegistrationOpen\":1,\"participantMin\":2,\"participantMax\":10,\"iconId\":4,"
              "\"priceTotal\":7.0,\"name\":\"Citt\\u00E0\",\"courseSessions\":[{\"sessionId\":\"{X}\",\"courseId\":\"{C1}\"}],"
              "\"courseParticipants\":[{\"participantId\":\"{P}\",\"bookindCode\":\"B-17\",\"totalPurchases\":1234.5678,"
              "\"totalPayments\":0.0}]},\"includeDetails\":1}"_s);
    // Starts as false, so the true below must come from the includeDetails member of the text.
    bool details = false;
    auto back = TCalvexa_Courses_JSONReader::Course_ReadFromString(text, details);
    ASSERT_TRUE(back);
    EXPECT_TRUE(details);
    EXPECT_EQ(back->CourseName, u"Città"_s);
    EXPECT_EQ(back->Prezzo, Currency(7));
    EXPECT_EQ(back->StartDateTimeUTC, c.StartDateTimeUTC);
    ASSERT_EQ(back->Partecipants()->Count(), 1);
    EXPECT_EQ(back->Partecipants()->Items(0)->BookingCode, u"B-17"_s);
    EXPECT_EQ(back->Partecipants()->Items(0)->TotaleAcquisti, Currency::FromRaw(12345678));
    EXPECT_EQ(back->Sessions()->Count(), 1);
    // The accented letter leaves as an escape sequence, so the text survives any ASCII-compatible
    // encoding.
    for (QChar ch : text) EXPECT_LT(ch.unicode(), 128);
}

// An open registration is accepted as true or 1, but not as the text "1". The booking code is read
// under the key "bookindCode" alone, so correcting that spelling on one side would lose the code.
// Sessions are read whether or not includeDetails is there, and a root without "course" is taken
// as the course itself.
TEST(CoursesJSON, ReaderEdgeCases) {
    struct TCase {
        const char* Name;
        QString Text;
        bool Open;
        QString BookingCode;
        int Sessions;
    };
    const QList<TCase> cases = {
        {"open as true", u"{\"course\":{\"isRegistrationOpen\":true}}"_s, true, QString(), 0},
        {"open as 1", u"{\"course\":{\"isRegistrationOpen\":1}}"_s, true, QString(), 0},
        {"open as text", u"{\"course\":{\"isRegistrationOpen\":\"1\"}}"_s, false, QString(), 0},
        {"booking code under its own key",
         u"{\"course\":{\"courseParticipants\":[{\"bookindCode\":\"K1\"}]}}"_s, false, u"K1"_s, 0},
        {"booking code under another key",
         u"{\"course\":{\"courseParticipants\":[{\"bookingCode\":\"K1\"}]}}"_s, false, QString(), 0},
        {"sessions without includeDetails", u"{\"course\":{\"courseSessions\":[{\"sessionId\":\"s\"}]}}"_s, false,
         QString(), 1},
        {"the root as the course", u"{\"courseSessions\":[{},{}]}"_s, false, QString(), 2},
    };
    for (const TCase& c : cases) {
        bool details = false;
        auto course = TCalvexa_Courses_JSONReader::Course_ReadFromString(c.Text, details);
        ASSERT_TRUE(course) << c.Name;
        EXPECT_EQ(course->IscrizioniAperte, c.Open) << c.Name;
        // The count is checked first because most rows have no participant to ask for a code.
        const QString code = course->Partecipants()->Count() ? course->Partecipants()->Items(0)->BookingCode : QString();
        EXPECT_EQ(code, c.BookingCode) << c.Name;
        EXPECT_EQ(course->Sessions()->Count(), c.Sessions) << c.Name;
    }
    // Starts as true to show that a failed read sets it back to false.
    bool details = true;
    EXPECT_FALSE(TCalvexa_Courses_JSONReader::Course_ReadFromString(u"not json"_s, details));
    EXPECT_FALSE(details);
    EXPECT_FALSE(TCalvexa_Courses_JSONReader::Course_ReadFromString(u"[1]"_s, details));
}

// An empty list has three accepted forms: an empty object, an empty array and an empty "courses"
// array. One bad element or value rejects the whole list: a good first course followed by null
// gives null, not a list of one.
TEST(CoursesJSON, CourseListsEmptyArraysAndFailures) {
    TCorso_List empty;
    EXPECT_EQ(TCalvexa_Courses_JSONWriter::WriteToString_Static(&empty), u"{}"_s);
    const struct {
        const char* Name;
        QString Text;
        bool Read;
        int Count;
    } cases[] = {
        {"{}", u"{}"_s, true, 0},
        {"[]", u"[]"_s, true, 0},
        {"empty courses", u"{\"courses\":[]}"_s, true, 0},
        {"two courses", u"{\"courses\":[{\"name\":\"a\"},{\"name\":\"b\"}]}"_s, true, 2},
        {"root array", u"[{\"name\":\"a\"}]"_s, true, 1},
        {"not an object element", u"{\"courses\":[{},null]}"_s, false, 0},
        {"bad number", u"{\"courses\":[{\"state\":\"x\"}]}"_s, false, 0},
        {"bad date", u"{\"courses\":[{\"startDT\":\"yesterday\"}]}"_s, false, 0},
        {"not JSON", u"{courses"_s, false, 0},
        {"a number", u"12"_s, false, 0},
    };
    for (const auto& c : cases) {
        auto list = TCalvexa_Courses_JSONReader::CreateFromString_Static(c.Text);
        // Null means the text was refused, which is different from a list with no courses.
        EXPECT_EQ(bool(list), c.Read) << c.Name;
        if (list) EXPECT_EQ(list->Count(), c.Count) << c.Name;
    }
}

// A state outside the known ones keeps its number instead of failing the read or falling back to
// another state, and such a course isn't taken as over.
TEST(CoursesJSON, UnknownStateKeptAsRead) {
    auto list = TCalvexa_Courses_JSONReader::CreateFromString_Static(u"{\"courses\":[{\"state\":9}]}"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(int(list->Items(0)->CourseState), 9);
    EXPECT_FALSE(list->Items(0)->ItsCanceledOrOver());
}

// Unlike the list reader, a reader of one object returns what it had when it met the error: the id
// is there, but the bad date stops it before the name. The caller therefore gets no sign that the
// session is incomplete.
TEST(CoursesJSON, OneObjectReadersKeepWhatWasReadBeforeAFailure) {
    auto s = TCalvexa_Courses_JSONReader::Read_CourseSession_FromString(
        u"{\"courseSession\":{\"sessionId\":\"s1\",\"startDT\":\"bad\",\"name\":\"after\"}}"_s);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SessionId, u"s1"_s);
    EXPECT_TRUE(s->SessionName.isEmpty());
    EXPECT_FALSE(TCalvexa_Courses_JSONReader::Read_CourseSession_FromString(QString()));
    // Read without a "courseParticipant" wrapper: the root is the participant.
    auto p = TCalvexa_Courses_JSONReader::Read_CourseParticipant_FromString(u"{\"name\":\"Anna\",\"totalPayments\":10.5}"_s);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ParticipantName, u"Anna"_s);
    // 10.5 in ten-thousandths is 105000.
    EXPECT_EQ(p->TotalePagamenti, Currency::FromRaw(105000));
}

// An empty list is written as a bare object and must read back as an empty list. Null is kept for
// text that can't be used, and here a root array is refused, although the course list accepts one.
TEST(CoursesJSON, SpacesDocument) {
    TCourse_Space_List spaces;
    const TCalvexa_Courses_JSONWriter w;
    EXPECT_EQ(w.WriteSpaces_ToString(&spaces), u"{}"_s);
    auto s = std::make_unique<TCourse_Space>();
    s->SpaceId = u"{S1}"_s;
    s->Name = u"Sala"_s;
    s->Kind = TCourse_Space_Kind::csk_Room;
    spaces.Add(std::move(s));
    EXPECT_EQ(w.WriteSpaces_ToString(&spaces), u"{\"spaces\":[{\"id\":\"{S1}\",\"name\":\"Sala\",\"kind\":1}]}"_s);
    // A single space has the same members, but under "space" and without an array.
    EXPECT_EQ(w.WriteSpace_ToString(spaces.Items(0)), u"{\"space\":{\"id\":\"{S1}\",\"name\":\"Sala\",\"kind\":1}}"_s);
    // A document without the array is an empty list, so a space can be added after the last.
    auto none = TCalvexa_Courses_JSONReader::Read_Spaces_FromString(u"{}"_s);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_FALSE(TCalvexa_Courses_JSONReader::Read_Spaces_FromString(u"[]"_s));
    EXPECT_FALSE(TCalvexa_Courses_JSONReader::Read_Spaces_FromString(QString()));
    auto back = TCalvexa_Courses_JSONReader::Read_Spaces_FromString(w.WriteSpaces_ToString(&spaces));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->Items(0)->Kind, TCourse_Space_Kind::csk_Room);
}

}  // namespace
}  // namespace Courses_JSON_Test_detail
