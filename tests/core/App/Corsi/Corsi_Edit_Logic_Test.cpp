// The rules behind the courses screens: a new course from today to tomorrow, names unique up to
// case, dates in order, a refused save leaving the list as stored, new sessions and the quick
// buttons, and the lists grouped by state.
#include <gtest/gtest.h>

#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/IRepository_Couses_Unit.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Corsi_Edit_Logic_Test_detail {
namespace {

// The fixed time is shared by the whole process. The destructor also runs when an ASSERT leaves
// the test early, so the frozen time does not carry over into the next test.
struct FixedClock {
    explicit FixedClock(TDateTime a_local) { TClock::SetFixedNow(a_local); }
    ~FixedClock() { TClock::SetFixedNow(0); }
};

// Saves answer a copy with the server's key, or refuse with a text.
class TFakeCourses final : public IRepository_Courses {
public:
    bool Refuse = false;
    // Counts refused calls too, so a test can tell whether a save was stopped before it reached
    // the repository.
    int Saves = 0;
    std::unique_ptr<TCorso_List> Course_SelectAll() override { return std::make_unique<TCorso_List>(); }
    std::unique_ptr<TCorso> Course_SelectOne(const QString&) override { return nullptr; }
    std::unique_ptr<TCorso_List> Course_SaveAll(const TCorso_List*) override { return nullptr; }
    // The one save that does real work here; the other overrides answer with an empty list, null
    // or false. The course passed in stays untouched, and the answer is a separate object that the
    // caller owns.
    std::unique_ptr<TCorso> Course_SaveOne(const TCorso* ACourse, QString& AErrorText) override {
        ++Saves;
        if (Refuse) {
            AErrorText = u"Server occupato"_s;
            return nullptr;
        }
        auto c = ACourse->DeepClone();
        // Only a course without an id gets the server's key; an existing id passes through
        // unchanged.
        if (c->CourseId.isEmpty()) c->CourseId = u"{SERVER}"_s;
        return c;
    }
    bool Course_DeleteAll() override { return false; }
    bool Course_DeleteOne(const QString&) override { return false; }
    std::unique_ptr<TCorso_Sessione> Session_SaveOne(const TCorso_Sessione*) override { return nullptr; }
    bool Session_DeleteOne(const QString&) override { return false; }
    std::unique_ptr<TCorso_Partecipante> Participant_SaveOne(const TCorso_Partecipante*) override { return nullptr; }
    bool Participant_DeleteOne(const QString&) override { return false; }
};

std::unique_ptr<TCorso> Named(const QString& a_id, const QString& a_name) {
    auto c = std::make_unique<TCorso>();
    c->CourseId = a_id;
    c->CourseName = a_name;
    return c;
}

TEST(CourseEditor, ANewCourseRunsFromTodayToTomorrowAtLocalMidnight) {
    // The clock stands at 16:30, so the test fails if the time of day slips into the proposed
    // dates.
    FixedClock clock(EncodeDateTime(2024, 7, 10, 16, 30, 0, 0));
    TCorso_List list;
    TCourse_EditController edit;
    edit.SetModel(&list, kAddCourse);
    EXPECT_FALSE(edit.IsEdit());
    EXPECT_EQ(edit.StartDay(), EncodeDate(2024, 7, 10));
    EXPECT_EQ(edit.EndDay(), EncodeDate(2024, 7, 11));
    EXPECT_TRUE(edit.ModelEdit()->IscrizioniAperte);
    auto repo = std::make_shared<TFakeCourses>();
    // An empty text means that the save succeeded. The spaces around the name are removed, so "
    // Vela  " is stored as "Vela".
    EXPECT_EQ(edit.Save(u"  Vela  "_s, edit.StartDay(), edit.EndDay(), repo), QString());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->CourseName, u"Vela"_s);
    // The dates are stored in UTC while the editor works with local days. Converting back must
    // give local midnight exactly, whatever the time zone of the machine.
    EXPECT_EQ(UTCToLocalTime(list.Items(0)->StartDateTimeUTC), EncodeDate(2024, 7, 10));
    EXPECT_EQ(UTCToLocalTime(list.Items(0)->EndDateTimeUTC), EncodeDate(2024, 7, 11));
}

TEST(CourseEditor, ChecksInOrder) {
    TCorso_List list;
    list.Add(Named(u"{A}"_s, u"Yoga"_s));
    list.Add(Named(u"{B}"_s, u"Surf"_s));
    TCourse_EditController edit;
    // The course being edited is {B}, so "SURF" is its own name and passes, while "yOGA" clashes
    // with {A}.
    edit.SetModel(&list, u"{B}"_s);
    const TDateTime d = EncodeDate(2024, 7, 1);
    const struct {
        const char* Name;
        QString Text;
        TDateTime Start, End;
        QString Reason;
    } cases[] = {
        {"empty name", u"   "_s, d, d, u"Il nome del corso è obbligatorio."_s},
        {"another course's name up to case", u"yOGA"_s, d, d, u"Il nome \"yOGA\" è già utilizzato per un corso."_s},
        {"start after end", u"Surf"_s, d + 1, d, u"Data iniziale non può essere successiva a Data finale."_s},
        {"its own name, equal dates", u"SURF"_s, d, d, QString()},
    };
    // Each case breaks one rule at most, and an empty reason means that the values were accepted.
    // No repository is involved at this stage.
    for (const auto& c : cases) EXPECT_EQ(edit.UIToModel(c.Text, c.Start, c.End), c.Reason) << c.Name;
    // An id that is not in the list throws, so a stale key cannot silently turn into a new course.
    EXPECT_ANY_THROW(edit.SetModel(&list, u"{UNKNOWN}"_s));
}

TEST(CourseEditor, ARefusedSaveLeavesTheListAsStored) {
    TCorso_List list;
    list.Add(Named(u"{A}"_s, u"Yoga"_s));
    auto repo = std::make_shared<TFakeCourses>();
    repo->Refuse = true;
    TCourse_EditController edit;
    edit.SetModel(&list, u"{A}"_s);
    const TDateTime d = EncodeDate(2024, 7, 1);
    // The message joins the editor's own line and the text the repository gave through AErrorText.
    EXPECT_EQ(edit.Save(u"Yoga al mare"_s, d, d, repo), u"Errore: Salvataggio non riuscito.\nServer occupato"_s);
    EXPECT_EQ(list.Items(0)->CourseName, u"Yoga"_s);
    edit.SetModel(&list, kAddCourse);
    // This is the path for a new course: after the refusal, the list must not have gained an
    // entry.
    EXPECT_TRUE(edit.Save(u"Vela"_s, d, d, repo).startsWith(u"Errore: Salvataggio non riuscito.\n"_s));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(edit.Save(u"Yoga"_s, d, d, repo), u"Non è possibile salvare.\nIl nome \"Yoga\" è già utilizzato per un corso."_s);
    // Three saves were tried, but the duplicate name stopped the last one before the repository,
    // so the count is 2 and its message opens differently.
    EXPECT_EQ(repo->Saves, 2);
}

TEST(CourseEditor, AnAddedSessionCancelledWithTheCourseIsNotStored) {
    TCorso_List list;
    list.Add(Named(u"{A}"_s, u"Yoga"_s));
    TCourse_EditController edit;
    edit.SetModel(&list, u"{A}"_s);
    TSession_EditController session;
    // The session editor is given the edit copy of the course and not the course in the list. Its
    // Save needs no repository and changes only that copy in memory.
    session.SetModel(edit.ModelEdit(), kAddSession);
    EXPECT_EQ(session.Save(u"Prima"_s, session.Day(), session.StartTime(), session.EndTime()), QString());
    EXPECT_EQ(edit.ModelEdit()->Sessions()->Count(), 1);
    // "Annulla" in the course editor: the list's course never saw the edit copy.
    EXPECT_EQ(list.Items(0)->Sessions()->Count(), 0);
}

TEST(SessionEditor, NewSessionAndQuickButtons) {
    FixedClock clock(EncodeDateTime(2024, 7, 10, 8, 0, 0, 0));
    TCorso course;
    course.CourseId = u"{C}"_s;
    TSession_EditController edit;
    edit.SetModel(&course, kAddSession);
    EXPECT_EQ(edit.Day(), EncodeDate(2024, 7, 10));
    EXPECT_EQ(edit.StartTime(), QTime(10, 0));
    EXPECT_EQ(edit.EndTime(), QTime(11, 0));
    EXPECT_EQ(edit.ModelEdit()->CourseId, u"{C}"_s);
    EXPECT_TRUE(edit.ModelEdit()->SessionName.isEmpty());
    QTime start(10, 0), end(11, 0);
    // The slot 10:00-11:00 moves to 15:00-16:00: the end has to follow, or it would lie before the
    // new start.
    TSession_EditController::StartHour(15, start, end);
    EXPECT_EQ(start, QTime(15, 0));
    EXPECT_EQ(end, QTime(16, 0));
    // One hour and 30 minutes from 15:00 gives 16:30; the start is not moved.
    TSession_EditController::Duration(1, 30, start, end);
    EXPECT_EQ(end, QTime(16, 30));
    start = QTime(23, 30);
    // 23:30 plus one hour would pass midnight, so the end keeps its old value of 16:30, even
    // though that is now before the start.
    TSession_EditController::Duration(1, 0, start, end);
    EXPECT_EQ(end, QTime(16, 30));
    EXPECT_EQ(edit.Save(u"x"_s, edit.Day(), QTime(11, 0), QTime(10, 0)),
              u"Non è possibile salvare.\nOra iniziale non può essere successiva a ora finale."_s);
    // Equal times are accepted, as only a start later than the end is refused. Unlike the course
    // name, the session name keeps its spaces.
    EXPECT_EQ(edit.Save(u" x "_s, edit.Day(), QTime(10, 0), QTime(10, 0)), QString());
    ASSERT_EQ(course.Sessions()->Count(), 1);
    EXPECT_EQ(course.Sessions()->Items(0)->SessionName, u" x "_s);
}

TEST(CoursesLists, GroupsAndRowTexts) {
    FixedClock clock(EncodeDateTime(2024, 7, 10, 9, 0, 0, 0));
    // The offsets added to this value are in days: 1 is tomorrow, 0.05 is 72 minutes and 0.04 is
    // just under an hour.
    const TDateTime now = TClock::NowUTC();
    TCorso_List list;
    auto prepared = Named(u"{P}"_s, u"Vela"_s);
    prepared->StartDateTimeUTC = now + 1;
    prepared->EndDateTimeUTC = now + 5;
    prepared->PartecipantiMin = 5;
    auto s = std::make_unique<TCorso_Sessione>();
    s->SessionId = u"{S}"_s;
    s->StartDateTimeUTC = now + 2;
    s->EndDateTimeUTC = now + 2.05;
    prepared->Sessions()->Add(std::move(s));
    list.Add(std::move(prepared));
    auto ended = Named(u"{E}"_s, u"Surf"_s);
    ended->CourseState = TCourseStateEnum::cs_Terminato;
    list.Add(std::move(ended));
    auto odd = Named(u"{O}"_s, u"Kite"_s);
    odd->CourseState = TCourseStateEnum(9);
    list.Add(std::move(odd));
    const auto rows = TCorsi_Elenco::Courses(&list);
    QStringList headers;
    for (const auto& r : rows)
        if (r.Header) headers << r.Text;
    EXPECT_EQ(headers, (QStringList{u"In preparazione"_s, u"In corso"_s, u"Terminati"_s}));
    // Three headers and three courses make six rows, with headers at 0, 2 and 4 and courses at 1,
    // 3 and 5. The indexes below depend on this.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[1].Key, u"{P}"_s);
    // Only the beginning and the end of the text are compared, which leaves the format of the date
    // between them open.
    EXPECT_TRUE(rows[1].Text.startsWith(u"Vela\nSuccessivo: "_s));
    EXPECT_TRUE(rows[1].Text.endsWith(u" (1 sessione)"_s));
    EXPECT_EQ(rows[1].Detail, u"Partecipanti: 0 (min. 5)  Iscrizioni chiuse"_s);
    EXPECT_EQ(rows[3].Key, u"{O}"_s);  // an unknown state under "In corso"
    // Without a minimum the "(min. ...)" part is dropped, and this ended course says nothing about
    // enrolment either.
    EXPECT_EQ(rows[5].Detail, u"Partecipanti: 0"_s);
    EXPECT_FALSE(rows[5].Text.contains(u"session"_s));

    TCorso course;
    const struct {
        const char* Id;
        double Start;
        // The cancelled session starts half a day from now, so by time alone it would stand beside
        // the future one. Being cancelled takes precedence.
        bool Cancel;
    } sessions[] = {{"future", 1, false}, {"past", -1, false}, {"cancelled", 0.5, true}};
    for (const auto& x : sessions) {
        auto ss = std::make_unique<TCorso_Sessione>();
        ss->SessionId = QString::fromLatin1(x.Id);
        ss->StartDateTimeUTC = now + x.Start;
        ss->EndDateTimeUTC = now + x.Start + 0.04;
        if (x.Cancel) ss->CancelSession();
        course.Sessions()->Add(std::move(ss));
    }
    QStringList order;
    // Headers give their text and sessions their key, so one flat list checks both the grouping
    // and the order. The sessions were added in a different order from the one expected.
    for (const auto& r : TCorsi_Elenco::Sessions(&course)) order << (r.Header ? r.Text : r.Key);
    EXPECT_EQ(order, (QStringList{u"In corso"_s, u"future"_s, u"Annullate"_s, u"cancelled"_s, u"Terminate"_s, u"past"_s}));
}

}  // namespace
}  // namespace Corsi_Edit_Logic_Test_detail
