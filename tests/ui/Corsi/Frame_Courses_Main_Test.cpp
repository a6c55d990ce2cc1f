// The courses view offscreen: the list read on a worker, a course opened read afresh (or told
// that it cannot be read), a new course saved and the list scrolled to it, "Annulla" closing
// once, and a damaged courses file told on opening and on saving, kept as .bak, never written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "Modelli/Base/Courses_LocalFile_Unit.h"
#include "CorsiTestSupport.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Frame_Corsi_ListView_Unit.h"
#include "UI/Corsi/Frame_Course_AddEdit_Unit.h"
#include "UI/Corsi/Frame_Courses_Main_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Courses_Main_Test_detail {

using namespace corsi_test;

// Opened without text mode, so line ends are not translated and the result can be compared byte
// for byte. A file that cannot be opened gives an empty array, as an empty file does.
QByteArray Bytes(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The view is not built in a SetUp, because it reads the courses when opened: each test first
// fills the repository or writes the file, then calls Open.
class CoursesView : public CorsiTest {
protected:
    // The view is destroyed before the base is torn down, as its close callback counts into this
    // fixture.
    void TearDown() override {
        View.reset();
        CorsiTest::TearDown();
    }
    // The view as the main window opens it; a_memory: on the courses kept in memory.
    void Open(bool a_memory = true) {
        // With a repository function the view works on Repo, whose Stored the tests can change
        // behind its back; without one it uses its own default, the local courses file.
        if (a_memory)
            View = std::make_unique<TFrame_Courses_Main>(nullptr, [r = Repo] { return r; });
        else
            View = std::make_unique<TFrame_Courses_Main>();
        View->FOnCloseProc = [this] { ++Closes; };
        // A failed ASSERT inside a helper returns from that helper only, so the wrapper is needed
        // to stop Open as well.
        ASSERT_NO_FATAL_FAILURE(Mostra(View.get(), 860, 560));
        View->Animation_In_Start();
        View->Animation_In_End();
        // The list is read on a worker. Without this wait a test could look at the rows before
        // they have arrived.
        ASSERT_TRUE(Finche([&] { return !View->RepositoryTaskRunning(); }));
    }
    TFrame_Corsi_ListView* List() const { return View->View_Courses(); }
    // Call it before Open when the course should be in the first list read.
    void Yoga() {
        Repo->Stored.Add(Course(u"{YOGA}"_s, u"Yoga"_s, TCourseStateEnum::cs_VisibileAlPubblico, DayUTC(7, 8), DayUTC(7, 30)));
    }

    std::unique_ptr<TFrame_Courses_Main> View;
    // Counts the close requests, so a double close shows as 2 instead of passing unnoticed.
    int Closes = 0;
};

TEST_F(CoursesView, ANewCourseIsSavedAndTheListScrollsToIt) {
    Yoga();
    // With Yoga these make 26 rows, a list long enough to give the scrolling check below a
    // purpose. The number is padded to two digits, as in "Corso 01", so the names sort in number
    // order.
    for (int d = 1; d <= 25; ++d)
        Repo->Stored.Add(Course(u"{C%1}"_s.arg(d), u"Corso %1"_s.arg(d, 2, 10, QChar(u'0')),
                                TCourseStateEnum::cs_VisibileAlPubblico, DayUTC(7, 1), DayUTC(8, 31)));
    Open();
    ASSERT_NE(List()->Row(u"{YOGA}"_s), nullptr);
    EXPECT_EQ(View->CoursesModel()->Count(), 26);
    EXPECT_FALSE(List()->rToolbarTop->isVisible()) << "one bar with the title";
    EXPECT_FALSE(View->txtLetturaNonRiuscita->isVisible());
    EXPECT_EQ(View->txtToolbarTop_Title->text(), u"Corsi"_s);
    Foto(View.get(), u"courses_main_list"_s);

    Clic(List()->sbtnToolbarBottom_Add);
    ASSERT_TRUE(Finche([&] { return View->DetailPageShown() && View->View_Course(); }));
    TFrame_Course_AddEdit* editor = View->View_Course();
    // Waits for the editor to be visible and the detail page to have finished its slide before
    // typing and taking the screenshot.
    ASSERT_TRUE(Finche([&] { return editor->isVisible() && View->tiAnimation_Detail->pos() == QPoint(0, 0); }));
    editor->EditCourseName->setText(u"Windsurf"_s);
    Foto(View.get(), u"courses_main_new_course"_s);
    Clic(editor->sbtnToolbarTop_Save);
    ASSERT_TRUE(Finche([&] { return !View->DetailPageShown(); })) << Dialog->Messaggi.join(u'|');
    ASSERT_EQ(Repo->Stored.Count(), 27);
    // The store held 26 courses, so the appended one is at index 26 of 27. Its key, not that
    // index, is used to find the row, since the list may show another order.
    const QString key = Repo->Stored.Items(26)->CourseId;
    QTreeWidgetItem* row = List()->Row(key);
    ASSERT_NE(row, nullptr);
    EXPECT_GE(List()->LV_Select_Index(), 0);
    EXPECT_EQ(List()->lv->currentItem(), row);
    // visualItemRect is in viewport coordinates, so a row scrolled out of sight lies outside the
    // viewport's rectangle. Overlapping it means that at least part of the row is on screen.
    EXPECT_TRUE(List()->lv->viewport()->rect().intersects(List()->lv->visualItemRect(row))) << "scrolled to it";
    EXPECT_TRUE(Dialog->Messaggi.isEmpty()) << Dialog->Messaggi.join(u'|');
}

TEST_F(CoursesView, ACourseIsReadAfreshOnOpeningAndOneGoneIsToldAndNotOpened) {
    Yoga();
    Repo->Stored.Add(Course(u"{SURF}"_s, u"Surf"_s, TCourseStateEnum::cs_InPreparazione, DayUTC(7, 15), DayUTC(7, 20)));
    Open();
    // Changed in the store after the list was read, so the row is stale. The editor can show the
    // new name only if opening reads the course again.
    Repo->Stored.Find_byCourseId(u"{YOGA}"_s)->CourseName = u"Yoga del mattino"_s;
    Clic(List()->RowEditButton(u"{YOGA}"_s));
    ASSERT_TRUE(Finche([&] { return View->DetailPageShown(); }));
    EXPECT_EQ(View->View_Course()->EditCourseName->text(), u"Yoga del mattino"_s);
    // Waited for before "Annulla" is pressed, so the click does not meet a page still moving.
    ASSERT_TRUE(Finche([&] { return View->tiAnimation_Detail->pos() == QPoint(0, 0); })) << "slid into place";
    Clic(View->View_Course()->sbtnToolbarTop_Cancel);
    ASSERT_TRUE(Finche([&] { return !View->DetailPageShown(); }));

    // The row is still listed after the course is gone from the store, so its edit button can be
    // pressed and the fresh read finds nothing.
    Repo->Stored.Delete(u"{SURF}"_s);
    Clic(List()->RowEditButton(u"{SURF}"_s));
    ASSERT_TRUE(Finche([&] { return !Dialog->Messaggi.isEmpty(); }));
    EXPECT_EQ(Dialog->Messaggi, QStringList{u"Impossibile leggere il modello."_s});
    EXPECT_FALSE(View->DetailPageShown());
}

TEST_F(CoursesView, TwoQuickPressesOnAnnullaCloseTheViewOnce) {
    Open();
    // Two presses with no wait for the close between them; only one of them may reach the
    // callback.
    Clic(View->sbtnToolbarTop_Cancel);
    Clic(View->sbtnToolbarTop_Cancel);
    ASSERT_TRUE(Finche([&] { return Closes > 0; }));
    QTest::qWait(250);  // a second close would be due by now
    EXPECT_EQ(Closes, 1);
    // Opened again, it closes again.
    View->Animation_In_Start();
    View->Animation_In_End();
    // Whatever holds back the second press must be released on reopening, or the next "Annulla"
    // would be ignored and the count would stay at 1.
    ASSERT_TRUE(Finche([&] { return !View->RepositoryTaskRunning(); }));
    Clic(View->sbtnToolbarTop_Cancel);
    ASSERT_TRUE(Finche([&] { return Closes == 2; }));
}

// A damaged "courses.json": told with its name and reason when the view opens and when a course
// is added, kept as "courses.json.bak", and never written over.
struct DamageCase {
    // Becomes the suffix of the test's name, where gtest takes only letters, digits and
    // underscores, with no blanks; it must also be unique in the table.
    const char* name;
    QByteArray bytes;
    // UTF-8 text, put in place of %2 in the expected message.
    const char* reason;
};

// WithParamInterface adds the table's parameter to the existing fixture, so Open and List work
// here as in the plain tests.
class DamagedCoursesFile : public CoursesView, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedCoursesFile, IsToldKeptAndNeverWrittenOver) {
    const DamageCase c = GetParam();
    // The path comes from the class that reads the file, and the folder is created first because
    // it may not exist yet. All this must precede Open, which reads the file.
    const QString file = TCourses_LocalFile::GetFilePathAndName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, c.bytes));
    Open(false);
    ASSERT_TRUE(Finche([&] { return !Dialog->Messaggi.isEmpty(); }));
    ASSERT_EQ(Dialog->Messaggi.size(), 1);
    const QString told = Dialog->Messaggi[0];
    // The file name fills both places of %1. Passing both values to one arg call replaces them in
    // a single pass, so a percent sign in the path is not taken for a marker.
    const QString expected = u"Il file dei corsi \"%1\" non si legge: %2. Il file è stato conservato come \"%1.bak\". I "
                             u"corsi non possono essere aggiunti, modificati o eliminati finché non viene riparato."_s
                                 .arg(file, QString::fromUtf8(c.reason));
    EXPECT_EQ(told, expected);
    EXPECT_EQ(Bytes(file + u".bak"_s), c.bytes) << "the copy";
    // One bad entry empties the whole list: in the case with the stray 7, the valid "Vela" beside
    // it is not shown either.
    EXPECT_EQ(List()->lv->topLevelItemCount(), 0);
    // Told on the screen as well, where the courses would be.
    EXPECT_TRUE(View->txtLetturaNonRiuscita->isVisible());
    EXPECT_EQ(View->txtLetturaNonRiuscita->text(), expected);
    Foto(View.get(), u"courses_main_damaged"_s);

    // Adding a course is refused with the same reason; the file stays as it was.
    Clic(List()->sbtnToolbarBottom_Add);
    ASSERT_TRUE(Finche([&] { return View->DetailPageShown() && View->View_Course(); }));
    TFrame_Course_AddEdit* editor = View->View_Course();
    ASSERT_TRUE(Finche([&] { return editor->EditCourseName->isVisible(); }));
    editor->EditCourseName->setText(u"Vela"_s);
    Clic(editor->sbtnToolbarTop_Save);
    ASSERT_TRUE(Finche([&] { return Dialog->Messaggi.size() == 2; }));
    // The save fails with the text told on opening, after its own first line, so the user sees the
    // file and the reason again.
    EXPECT_EQ(Dialog->Messaggi[1], u"Errore: Salvataggio non riuscito.\n"_s + expected);
    EXPECT_TRUE(View->DetailPageShown()) << "the editor stays open";
    EXPECT_EQ(Bytes(file), c.bytes);
    EXPECT_EQ(Bytes(file + u".bak"_s), c.bytes);
    // The refused course must not appear in the list, which would then differ from the file.
    EXPECT_EQ(View->CoursesModel()->Count(), 0) << "nothing listed that was not stored";
}

// The cases go from text that is not JSON, through a wrong top level, to a wrong value inside a
// course or a session. The last one is a bare array and fails only at the session's date, so an
// array is accepted as the top level while the number 42 is not. The function at the end names
// each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedCoursesFile,
    ::testing::Values(
        DamageCase{"truncated", "{\"courses\":[{\"name\":\"Vela\"},",
                   "il testo non è JSON valido: il file potrebbe essere troncato"},
        DamageCase{"empty", "", "il file è vuoto"},
        DamageCase{"aNumber", "42", "il contenuto è un numero, non un oggetto"},
        DamageCase{"aCourseNotAnObject", "{\"courses\":[{\"name\":\"Vela\"},7]}", "Elemento dell'elenco non valido"},
        DamageCase{"aStateNotANumber", "{\"courses\":[{\"name\":\"Vela\",\"state\":\"uno\"}]}",
                   "\"state\": 'uno' is not a valid integer value"},
        DamageCase{"aSessionDayNotADate",
                   "[{\"name\":\"Vela\",\"courseSessions\":[{\"name\":\"Prima\",\"startDT\":\"ieri\"}]}]",
                   "\"startDT\": 'ieri' is not a valid date and time"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace Frame_Courses_Main_Test_detail
