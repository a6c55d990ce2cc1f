// The courses model: sort orders, the next meeting, names kept unique case aside, one-way
// cancellation, copies.
#include <gtest/gtest.h>

#include "Modelli/Base/Corsi_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

using namespace Qt::StringLiterals;

namespace Corsi_Test_detail {
namespace {

using namespace DateTimeCore;

// The fixed time is held by the clock class itself, so every user of the clock sees it. The
// destructor gives it back 0 even when a failed ASSERT leaves the test early. Two of these must
// not be nested: the inner one would drop the outer one's time as it ends.
struct FixedClock {
    explicit FixedClock(TDateTime a_local) { TClock::SetFixedNow(a_local); }
    ~FixedClock() { TClock::SetFixedNow(0); }
};

std::unique_ptr<TCorso_Sessione> Session(const QString& a_id, TDateTime a_start, TDateTime a_end) {
    auto s = std::make_unique<TCorso_Sessione>();
    s->SessionId = a_id;
    s->StartDateTimeUTC = a_start;
    s->EndDateTimeUTC = a_end;
    return s;
}

// The defaults give a course in preparation with 0 as its end, so a row states just what its sort
// position depends on.
std::unique_ptr<TCorso> Course(const QString& a_id, const QString& a_name, TDateTime a_start,
                               TCourseStateEnum a_state = TCourseStateEnum::cs_InPreparazione, TDateTime a_end = 0) {
    auto c = std::make_unique<TCorso>();
    c->CourseId = a_id;
    c->CourseName = a_name;
    c->StartDateTimeUTC = a_start;
    c->CourseState = a_state;
    c->EndDateTimeUTC = a_end;
    return c;
}

// The pointers still belong to the list, so the ids are copied out and can be compared after the
// list has changed.
QStringList SessionIds(const QList<TCorso_Sessione*>& a) {
    QStringList r;
    for (auto* s : a) r << s->SessionId;
    return r;
}

// "a" and "b" start together at 0.4 and are separated by their ends, 0.45 and 0.7; "c" starts last
// although it was added first.
TEST(CoursesModel, SessionsSortByStartThenEnd) {
    TCorso_Sessione_List l;
    const TDateTime d = EncodeDate(2024, 7, 1);
    l.Add(Session(u"c"_s, d + 0.5, d + 0.6));
    l.Add(Session(u"b"_s, d + 0.4, d + 0.7));
    l.Add(Session(u"a"_s, d + 0.4, d + 0.45));
    // A null session is ignored, so the count stays at 3.
    l.Add(nullptr);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(SessionIds(l.ToArray()), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // The list keeps its own order.
    EXPECT_EQ(l.Items(0)->SessionId, u"c"_s);
}

// Each id is the expected position, and the courses go in backwards. "4" starts a day later. "0"
// comes first by name although its state is the highest. "1" precedes "2" and "3" by state, and
// those two differ in their ends, d + 3 and d + 5.
TEST(CoursesModel, CoursesSortByStartNameStateEnd) {
    TCorso_List l;
    const TDateTime d = EncodeDate(2024, 7, 1);
    l.Add(Course(u"4"_s, u"Yoga"_s, d + 1));
    l.Add(Course(u"3"_s, u"Yoga"_s, d, TCourseStateEnum::cs_Annullato, d + 5));
    l.Add(Course(u"2"_s, u"Yoga"_s, d, TCourseStateEnum::cs_Annullato, d + 3));
    l.Add(Course(u"1"_s, u"Yoga"_s, d, TCourseStateEnum::cs_VisibileAlPubblico));
    l.Add(Course(u"0"_s, u"Surf"_s, d, TCourseStateEnum::cs_Terminato));
    QStringList ids;
    for (auto* c : l.ToArray()) ids << c->CourseId;
    EXPECT_EQ(ids, (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
}

TEST(CoursesModel, SpacesAndParticipantsSort) {
    TCourse_Space_List spaces;
    for (const QString& n : {u"Sala"_s, u"Arena"_s, u"Pontile"_s}) {
        auto s = std::make_unique<TCourse_Space>();
        s->Name = n;
        spaces.Add(std::move(s));
    }
    QStringList byName, asListed;
    for (auto* s : spaces.ToArray(TCourse_Space_OrderBy::csob_SpaceName)) byName << s->Name;
    // Without a sort order the spaces come back as they were added.
    for (auto* s : spaces.ToArray(TCourse_Space_OrderBy::csob_None)) asListed << s->Name;
    EXPECT_EQ(byName, (QStringList{u"Arena"_s, u"Pontile"_s, u"Sala"_s}));
    EXPECT_EQ(asListed, (QStringList{u"Sala"_s, u"Arena"_s, u"Pontile"_s}));

    TCorso_Partecipante_List people;
    const struct {
        const char* Id;
        QString Name;
        TDateTime Enrolled;
    } rows[] = {{"p1", u"Rossi"_s, 3}, {"p2", u"Bianchi"_s, 9}, {"p3", u"Rossi"_s, 1}};
    for (const auto& r : rows) {
        auto p = std::make_unique<TCorso_Partecipante>();
        p->CourseParticipantID = QString::fromLatin1(r.Id);
        p->ParticipantName = r.Name;
        p->IscrittoInDataUTC = r.Enrolled;
        people.Add(std::move(p));
    }
    QStringList ids;
    for (auto* p : people.ToArray()) ids << p->CourseParticipantID;
    // Bianchi precedes Rossi, and the two Rossi are ordered by enrolment: p3 with 1 before p1 with
    // 3.
    EXPECT_EQ(ids, (QStringList{u"p2"_s, u"p3"_s, u"p1"_s}));
}

TEST(CoursesModel, NextSessionStartsNowOrLaterAndIsNotCancelled) {
    const TDateTime nowLocal = EncodeDateTime(2024, 7, 10, 10, 0, 0, 0);
    FixedClock clock(nowLocal);
    // The session times are built from the clock's own UTC value, so the outcome doesn't depend on
    // the time zone of the machine.
    const TDateTime now = TClock::NowUTC();
    TCorso_Sessione_List l;
    l.Add(Session(u"past"_s, now - 1, now - 0.9));
    // Starts about 14 minutes from now, well before "later", so it would be picked after "now" is
    // deleted if cancelled sessions were not passed over.
    auto cancelled = Session(u"cancelled"_s, now + 0.01, now + 0.02);
    cancelled->CancelSession();
    l.Add(std::move(cancelled));
    l.Add(Session(u"later"_s, now + 0.5, now + 0.6));
    // Starts exactly now, which still counts as next.
    l.Add(Session(u"now"_s, now, now + 0.04));
    ASSERT_NE(l.Find_Next(), nullptr);
    EXPECT_EQ(l.Find_Next()->SessionId, u"now"_s);
    l.Delete(u"now"_s);
    EXPECT_EQ(l.Find_Next()->SessionId, u"later"_s);
    // "past" and "later" are left: a session that is over but was not cancelled is still counted.
    EXPECT_EQ(l.Count_NotCancelled(), 2);
    l.Delete(u"later"_s);
    EXPECT_EQ(l.Find_Next(), nullptr);
}

// The blocks end the first fixed clock before the second one starts, a day later. A second
// cancellation that wrote its own time would therefore move the value by a whole day.
TEST(CoursesModel, CancelTwiceKeepsTheFirstTime) {
    TCorso_Sessione s;
    {
        FixedClock clock(EncodeDateTime(2024, 7, 10, 10, 0, 0, 0));
        s.CancelSession();
    }
    const TDateTime first = s.CanceledDateTimeUTC;
    EXPECT_GT(first, 0);
    {
        FixedClock clock(EncodeDateTime(2024, 7, 11, 10, 0, 0, 0));
        s.CancelSession();
    }
    EXPECT_EQ(s.CanceledDateTimeUTC, first);
    TCorso_Partecipante p;
    EXPECT_TRUE(p.IsStillAttending());
    p.CancelParticipation();
    const TDateTime left = p.RimossoInDataUTC;
    p.CancelParticipation();
    EXPECT_EQ(p.RimossoInDataUTC, left);
    EXPECT_FALSE(p.IsStillAttending());
}

// The second argument is the id of a course to leave out of the search, so that a course can be
// saved under the name it already has. An empty id leaves none out.
TEST(CoursesModel, NameExistsCaseAsideAndIgnoringOneCourse) {
    TCorso_List l;
    l.Add(Course(u"{A}"_s, u"Yoga al tramonto"_s, 1));
    l.Add(Course(u"{B}"_s, u"Surf"_s, 1));
    EXPECT_TRUE(l.NameExists(u"YOGA AL TRAMONTO"_s, QString()));
    EXPECT_TRUE(l.NameExists(u"yoga al tramonto"_s, u"{B}"_s));
    EXPECT_FALSE(l.NameExists(u"Yoga al tramonto"_s, u"{A}"_s));
    EXPECT_FALSE(l.NameExists(u"Vela"_s, QString()));
}

// The state decides first: 2 and 3 are over even with an end in the future, while a published
// course is over once its end has passed. State 7 is unknown and stays not over although its end
// was ten days ago.
TEST(CoursesModel, OverOrCancelledByStateAndEnd) {
    FixedClock clock(EncodeDateTime(2024, 7, 10, 10, 0, 0, 0));
    const TDateTime now = TClock::NowUTC();
    const struct {
        const char* Name;
        int State;
        TDateTime End;
        bool Over;
    } cases[] = {
        {"published, ended", 1, now - 1, true},
        {"published, running", 1, now + 1, false},
        {"prepared, running", 0, now + 1, false},
        {"cancelled, in the future", 2, now + 10, true},
        {"ended state", 3, now + 10, true},
        {"unknown state", 7, now - 10, false},
    };
    for (const auto& c : cases) {
        TCorso course;
        course.CourseState = TCourseStateEnum(c.State);
        course.EndDateTimeUTC = c.End;
        EXPECT_EQ(course.ItsCanceledOrOver(), c.Over) << c.Name;
    }
}

TEST(CoursesModel, DeleteAndCopies) {
    TCorso_Partecipante_List people;
    auto p = std::make_unique<TCorso_Partecipante>();
    p->SetNewPrimaryKey();
    // The id is copied before the participant is moved into the list, because p is empty
    // afterwards.
    const QString id = p->CourseParticipantID;
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(id.size(), 38);
    EXPECT_EQ(id, id.toUpper());
    people.Add(std::move(p));
    EXPECT_FALSE(people.Delete(u"{NONE}"_s));
    EXPECT_FALSE(people.IdExists(QString()));
    EXPECT_TRUE(people.IdExists(id));
    EXPECT_TRUE(people.Delete(id));
    EXPECT_EQ(people.Count(), 0);

    TCorso c;
    c.CourseName = u"Vela"_s;
    c.Sessions()->Add(Session(u"s1"_s, 1, 2));
    auto clone = c.DeepClone();
    EXPECT_EQ(clone->Sessions()->Count(), 1);
    // Changing the clone's session must not reach the original, which shows that sessions are
    // copied and not shared.
    clone->Sessions()->Items(0)->SessionName = u"changed"_s;
    EXPECT_TRUE(c.Sessions()->Items(0)->SessionName.isEmpty());
    // Copying from null resets the course: its name and its sessions are emptied.
    c.DeepCopy(nullptr);
    EXPECT_TRUE(c.CourseName.isEmpty());
    EXPECT_EQ(c.Sessions()->Count(), 0);
}

}  // namespace
}  // namespace Corsi_Test_detail
