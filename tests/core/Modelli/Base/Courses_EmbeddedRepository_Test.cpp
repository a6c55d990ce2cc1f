// The courses kept in the two local files of the season: first save, a damaged file told, kept
// as .bak and left alone, a write that fails saying why, an emptied space list that still takes
// a new space, unknown keys.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../../Foundation/PathsTestFolder.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/Courses_EmbeddedRepository_Unit.h"
#include "Modelli/Base/Courses_LocalFile_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace Courses_EmbeddedRepository_Test_detail {
namespace {

// Reads without text mode, so byte-order marks and damaged content are compared byte for byte. A
// file that can't be opened gives the same empty result as an empty one.
QByteArray ReadAll(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members are built in the order they are declared, so the temporary documents folder exists
// before the repository and outlives it. Keep FDocs first.
class CoursesOnThisDevice : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here also keeps the test body from running.
        ASSERT_TRUE(FDocs.IsValid());
        // The data folder is made beforehand because saving the spaces doesn't create a missing
        // folder, as the last test shows.
        QDir().mkpath(QFileInfo(TCourses_LocalFile::GetFilePathAndName()).path());
    }
    TTempDocumentsFolder FDocs;
    TCourses_EmbeddedRepository Repo;
};

// The course has no id, so saving it has to assign one.
std::unique_ptr<TCorso> NewCourse(const QString& a_name) {
    auto c = std::make_unique<TCorso>();
    c->CourseName = a_name;
    return c;
}

TEST_F(CoursesOnThisDevice, TheFilesAreInTheSeasonDataFolder) {
    EXPECT_TRUE(TCourses_LocalFile::GetFilePathAndName().endsWith(u"/Dati/courses.json"_s));
    EXPECT_TRUE(TCourses_LocalFile::GetFilePathAndName_Spaces().endsWith(u"/Dati/coursesSpaces.json"_s));
}

// A missing file is a normal start and reads as an empty list, while an unreadable one gives null.
// The steps build on each other: the first save creates the file, the second course makes two, and
// saving that one again under the same key keeps it at two.
TEST_F(CoursesOnThisDevice, NoFileIsAnEmptyListAndTheFirstSaveCreatesIt) {
    EXPECT_FALSE(TCourses_LocalFile::FileExists());
    auto all = Repo.Course_SelectAll();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count(), 0);
    // Filled beforehand to show that a successful save empties it.
    QString error = u"x"_s;
    auto saved = Repo.Course_SaveOne(NewCourse(u"Vela"_s).get(), error);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(saved->CourseId.size(), 38);
    EXPECT_TRUE(TCourses_LocalFile::FileExists());
    const QByteArray bytes = ReadAll(TCourses_LocalFile::GetFilePathAndName());
    EXPECT_TRUE(bytes.startsWith("{\"courses\":[{"));  // no byte-order mark
    auto one = Repo.Course_SelectOne(saved->CourseId);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->CourseName, u"Vela"_s);
    // A key not yet stored is kept.
    auto keyed = NewCourse(u"Surf"_s);
    keyed->CourseId = u"{MY-KEY}"_s;
    ASSERT_TRUE(Repo.Course_SaveOne(keyed.get(), error));
    EXPECT_TRUE(Repo.Course_SelectOne(u"{MY-KEY}"_s));
    // Saving again replaces it.
    keyed->CourseName = u"Surf 2"_s;
    ASSERT_TRUE(Repo.Course_SaveOne(keyed.get(), error));
    EXPECT_EQ(Repo.Course_SelectAll()->Count(), 2);
    EXPECT_EQ(Repo.Course_SelectOne(u"{MY-KEY}"_s)->CourseName, u"Surf 2"_s);
    // Deleting an unknown key rewrites the same list.
    EXPECT_TRUE(Repo.Course_DeleteOne(u"{NONE}"_s));
    EXPECT_TRUE(Repo.Course_DeleteOne(QString()));
    EXPECT_EQ(Repo.Course_SelectAll()->Count(), 2);
    EXPECT_TRUE(Repo.Course_DeleteAll());
    // Deleting everything leaves the file in place with an empty object, which reads back as an
    // empty list.
    EXPECT_EQ(ReadAll(TCourses_LocalFile::GetFilePathAndName()), QByteArray("{}"));
}

TEST_F(CoursesOnThisDevice, ADamagedFileRefusesEveryChangeAndStaysAsItWas) {
    // The text breaks off after the first course, as if a write had been cut short.
    const QByteArray damaged = "{\"courses\":[{\"name\":\"Vela\"},";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TCourses_LocalFile::GetFilePathAndName(), damaged));
    // Null and not an empty list: if the damage read as empty, the next save would replace the
    // stored courses with just the new one.
    EXPECT_FALSE(Repo.Course_SelectAll());
    QString error;
    EXPECT_FALSE(Repo.Course_SaveOne(NewCourse(u"Surf"_s).get(), error));
    EXPECT_FALSE(Repo.Course_DeleteOne(u"{X}"_s));
    TCorso_Sessione s;
    s.CourseId = u"{X}"_s;
    // With an unreadable list the session is refused by a null result; the exception for an
    // unknown course needs a list that could be read.
    EXPECT_FALSE(Repo.Session_SaveOne(&s));
    EXPECT_FALSE(Repo.Session_DeleteOne(u"{S}"_s));
    EXPECT_EQ(ReadAll(TCourses_LocalFile::GetFilePathAndName()), damaged);
}

// A damaged file: the reason names it and says what is wrong; its copy is kept as
// "courses.json.bak" as soon as it is found; every change of one course refuses with that
// reason, and the file is never written over.
struct DamageCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    const char* name;
    QByteArray bytes;
    const char* reason;
};

// The fixture already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in Test a second time.
class DamagedCoursesFile : public CoursesOnThisDevice, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedCoursesFile, IsToldKeptAndLeftAsItWas) {
    const DamageCase c = GetParam();
    const QString file = TCourses_LocalFile::GetFilePathAndName();
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, c.bytes));
    QString reason;
    // The read alone makes the backup copy: the checks below find it before any change has been
    // tried.
    EXPECT_FALSE(Repo.Course_SelectAll_WithReason(reason));
    // Both values go into one arg call, so a percent sign in the path can't be taken for a
    // placeholder when the reason is inserted.
    EXPECT_TRUE(reason.startsWith(u"Il file dei corsi \"%1\" non si legge: %2. "_s.arg(file, QString::fromUtf8(c.reason))))
        << reason;
    EXPECT_TRUE(reason.contains(u"conservato come \"%1.bak\""_s.arg(file))) << reason;
    EXPECT_EQ(Repo.BackupFile(), file + u".bak"_s);
    EXPECT_EQ(ReadAll(Repo.BackupFile()), c.bytes);

    QString error;
    EXPECT_FALSE(Repo.Course_SaveOne(NewCourse(u"Surf"_s).get(), error));
    // The save reports the same text as the read, so whoever tries a change learns the same cause.
    EXPECT_EQ(error, reason);
    EXPECT_FALSE(Repo.Course_DeleteOne(u"{X}"_s));
    EXPECT_FALSE(Repo.Course_SelectOne(u"{X}"_s));
    EXPECT_EQ(ReadAll(file), c.bytes);
    EXPECT_EQ(ReadAll(Repo.BackupFile()), c.bytes);
}

// The rows fail at different depths: broken syntax, valid JSON with the wrong root, an array
// element that is null, a text where money belongs, and 3000000000, which is above the 32-bit
// limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedCoursesFile,
    ::testing::Values(DamageCase{"truncated", "{\"courses\":[{\"name\":\"Vela\"},",
                                 "il testo non è JSON valido: il file potrebbe essere troncato"},
                      DamageCase{"aText", "\"corsi\"", "il contenuto è un testo, non un oggetto"},
                      DamageCase{"aParticipantNotAnObject", "{\"courses\":[{\"courseParticipants\":[null]}]}",
                                 "Elemento dell'elenco non valido"},
                      DamageCase{"aTotalNotMoney", "{\"courses\":[{\"courseParticipants\":[{\"totalPayments\":\"x\"}]}]}",
                                 "\"totalPayments\": 'x' is not a valid currency value"},
                      DamageCase{"aMinimumTooLarge", "{\"courses\":[{\"participantMin\":3000000000}]}",
                                 "Numero fuori intervallo: \"participantMin\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving one course has to merge it into what is stored and so refuses a damaged file. Saving a
// whole list replaces everything and needs nothing from the old content, so it may go ahead, but
// the damaged bytes must be in the backup first.
TEST_F(CoursesOnThisDevice, AWholeListWritesOverADamagedFileOnlyOnceItsCopyIsKept) {
    const QString file = TCourses_LocalFile::GetFilePathAndName();
    const QByteArray damaged = "{\"courses\":[{\"name\":\"Vela\"},";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, damaged));
    // A folder where the copy goes: no copy, so nothing is written.
    ASSERT_TRUE(QDir().mkpath(Repo.BackupFile()));
    TCorso_List list;
    list.Add(NewCourse(u"Surf"_s));
    EXPECT_FALSE(Repo.Course_SaveAll(&list));
    QString reason;
    EXPECT_FALSE(Repo.Course_SelectAll_WithReason(reason));
    EXPECT_TRUE(reason.contains(u"Non è stato possibile conservarne una copia come \"%1\" ("_s.arg(Repo.BackupFile())))
        << reason;
    EXPECT_EQ(ReadAll(file), damaged);

    // With the folder gone the copy can be made, and the same call now succeeds.
    ASSERT_TRUE(QDir(Repo.BackupFile()).removeRecursively());
    ASSERT_TRUE(Repo.Course_SaveAll(&list));
    EXPECT_EQ(ReadAll(Repo.BackupFile()), damaged);
    auto read = Repo.Course_SelectAll_WithReason(reason);
    ASSERT_TRUE(read);
    // A successful read clears the reason left by the failed one.
    EXPECT_TRUE(reason.isEmpty());
    ASSERT_EQ(read->Count(), 1);
    EXPECT_EQ(read->Items(0)->CourseName, u"Surf"_s);
}

TEST_F(CoursesOnThisDevice, AFileThatCannotBeWrittenSaysWhy) {
    // The courses file's folder is a file: nothing can be made there.
    const QString blocker = FDocs.Path() + u"/blocker"_s;
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(blocker, "x"));
    // The path given here replaces the default courses file. A plain file in the place of the
    // folder makes the write fail whatever the user's permissions are.
    TCourses_EmbeddedRepository repo(blocker + u"/courses.json"_s);
    QString error;
    EXPECT_FALSE(repo.Course_SaveOne(NewCourse(u"Vela"_s).get(), error));
    EXPECT_TRUE(error.startsWith(u"Il file dei corsi \"%1/courses.json\" non è stato scritto: "_s.arg(blocker))) << error;
    // An ending of ": ." would mean that the system's reason was empty.
    EXPECT_FALSE(error.endsWith(u": ."_s)) << "with the system's reason";
}

// A session or participant is filed under the course named by its CourseId and gets its own id
// when saved. Deleting needs that id alone; the course is found from it.
TEST_F(CoursesOnThisDevice, SessionsAndParticipantsGoIntoTheirCourse) {
    QString error;
    auto course = Repo.Course_SaveOne(NewCourse(u"Vela"_s).get(), error);
    ASSERT_TRUE(course);
    TCorso_Sessione s;
    s.CourseId = course->CourseId;
    s.SessionName = u"Prima"_s;
    auto savedSession = Repo.Session_SaveOne(&s);
    ASSERT_TRUE(savedSession);
    EXPECT_FALSE(savedSession->SessionId.isEmpty());
    TCorso_Partecipante p;
    p.CourseId = course->CourseId;
    p.ParticipantName = u"Anna"_s;
    auto savedPerson = Repo.Participant_SaveOne(&p);
    ASSERT_TRUE(savedPerson);
    auto stored = Repo.Course_SelectOne(course->CourseId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Sessions()->Count(), 1);
    EXPECT_EQ(stored->Partecipants()->Count(), 1);
    // An unknown session gives false, unlike an unknown course, whose deletion succeeds.
    EXPECT_FALSE(Repo.Session_DeleteOne(u"{UNKNOWN}"_s));
    EXPECT_TRUE(Repo.Session_DeleteOne(savedSession->SessionId));
    EXPECT_TRUE(Repo.Participant_DeleteOne(savedPerson->CourseParticipantID));
    EXPECT_EQ(Repo.Course_SelectOne(course->CourseId)->Sessions()->Count(), 0);
}

// A session or participant without a matching course raises instead of returning null, and so does
// deleting with an empty id. In each case the file keeps its bytes.
TEST_F(CoursesOnThisDevice, ASessionOfAnUnknownCourseRaises) {
    QString error;
    ASSERT_TRUE(Repo.Course_SaveOne(NewCourse(u"Vela"_s).get(), error));
    const QByteArray before = ReadAll(TCourses_LocalFile::GetFilePathAndName());
    TCorso_Sessione s;
    s.CourseId = u"{UNKNOWN}"_s;
    EXPECT_THROW((void)Repo.Session_SaveOne(&s), Exception);
    s.CourseId.clear();
    EXPECT_THROW((void)Repo.Session_SaveOne(&s), Exception);
    TCorso_Partecipante p;
    p.CourseId = u"{UNKNOWN}"_s;
    EXPECT_THROW((void)Repo.Participant_SaveOne(&p), Exception);
    EXPECT_THROW((void)Repo.Session_DeleteOne(QString()), Exception);
    EXPECT_THROW((void)Repo.Participant_DeleteOne(QString()), Exception);
    // At this point the session's CourseId is empty, so this is the message for a missing key.
    // That the call throws has been checked above.
    try {
        (void)Repo.Session_SaveOne(&s);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    EXPECT_EQ(ReadAll(TCourses_LocalFile::GetFilePathAndName()), before);
}

TEST_F(CoursesOnThisDevice, AnEmptiedSpaceListStillTakesANewSpace) {
    const QString file = TCourses_LocalFile::GetFilePathAndName_Spaces();
    // Unlike the courses, a missing spaces file reads as null and not as an empty list.
    EXPECT_FALSE(Repo.Spaces_SelectAll());
    TCourse_Space_List none;
    ASSERT_TRUE(Repo.Spaces_SaveAll(&none));
    // The spaces file begins with the UTF-8 byte-order mark, which the courses file doesn't have.
    EXPECT_EQ(ReadAll(file), QByteArray("\xEF\xBB\xBF{}"));
    TCourse_Space s;
    s.Name = u"Sala"_s;
    auto saved = Repo.CourseSpace_SaveOne(&s);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SpaceId.size(), 38);
    EXPECT_EQ(saved->Name, u"Sala"_s);
    EXPECT_TRUE(ReadAll(file).startsWith("\xEF\xBB\xBF{\"spaces\":["));
    EXPECT_TRUE(Repo.Space_SelectOne(saved->SpaceId));
    EXPECT_TRUE(Repo.Space_DeleteOne(saved->SpaceId));
    // After the last space is deleted the list reads as empty, not null, and that is what lets the
    // next save go through.
    EXPECT_EQ(Repo.Spaces_SelectAll()->Count(), 0);
    EXPECT_TRUE(Repo.CourseSpace_SaveOne(&s));
}

// The save fails and doesn't create the folder either, so the caller has to make sure it exists.
TEST_F(CoursesOnThisDevice, ASpacesFileInAMissingFolderIsNotCreated) {
    TCourses_EmbeddedRepository repo(QString(), FDocs.Path() + u"/nowhere/coursesSpaces.json"_s);
    TCourse_Space_List none;
    EXPECT_FALSE(repo.Spaces_SaveAll(&none));
    EXPECT_FALSE(QFileInfo::exists(FDocs.Path() + u"/nowhere"_s));
}

}  // namespace
}  // namespace Courses_EmbeddedRepository_Test_detail
