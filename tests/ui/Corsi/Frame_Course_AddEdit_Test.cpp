// The course editor offscreen: its two tabs, a new course saved from today to tomorrow at local
// midnight, names and days refused with their reasons, a refused save saying why and staying
// open, and a session added through the slid-in session editor dropped again by "Annulla".
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "CorsiTestSupport.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Frame_CourseSessions_ListView_Unit.h"
#include "UI/Corsi/Frame_CouseSession_AddEdit_Unit.h"
#include "UI/Corsi/Frame_Course_AddEdit_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Course_AddEdit_Test_detail {

using namespace corsi_test;

// Fixture holding two separate course lists: Model is what the editor is opened on, Repo->Stored
// is what the repository has saved. Comparing them shows whether a change stayed in the editor,
// reached the list or was stored.
class CourseEditor : public CorsiTest {
protected:
    void SetUp() override {
        CorsiTest::SetUp();
        Model.Add(Course(u"{YOGA}"_s, u"Yoga"_s, TCourseStateEnum::cs_VisibileAlPubblico, DayUTC(7, 8), DayUTC(7, 30)));
        // Stored gets its own copy of the courses, so a change made in Model cannot pass for a
        // saved one.
        Repo->Stored.DeepCopy(&Model);
        View = std::make_unique<TFrame_Course_AddEdit>();
        // The pointer is captured by value and handed out on each call, so the view saves into the
        // same repository whose Stored and Saves the tests read.
        View->SetRepository([r = Repo] { return r; });
        View->FOnClose = [this](bool a_saved, const QString& a_key) { Closes << std::make_pair(a_saved, a_key); };
        ASSERT_NO_FATAL_FAILURE(Mostra(View.get(), 900, 560));
    }
    // The view goes before the base is torn down, because its callback captures this fixture and
    // it works on Model and the repository.
    void TearDown() override {
        View.reset();
        CorsiTest::TearDown();
    }
    // Gives the editor its course and then runs both halves of the opening animation. It can be
    // called again on the same view, which is how the tests reopen the editor after a close.
    void Open(const QString& a_key) {
        View->SetModel(&Model, a_key);
        View->Animation_In_Start();
        View->Animation_In_End();
    }
    // Presses the tab with the mouse at its centre instead of setting the current page, so the tab
    // bar itself is exercised. indexOf gives -1 for a widget that is not a page, hence the check
    // before tabRect.
    void ClicTab(QWidget* a_page) {
        const int i = View->tcCourse->indexOf(a_page);
        ASSERT_GE(i, 0);
        QTest::mouseClick(View->tcCourse->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          View->tcCourse->tabBar()->tabRect(i).center());
        ASSERT_EQ(View->tcCourse->currentWidget(), a_page);
    }
    // A save ends either in a close or in a message, so this waits for the sum of both to grow.
    // Counting before the click lets it work with entries left from earlier saves: with no close
    // and one old message, before is 1 and a successful save brings the sum to 2.
    void Save() {
        const int before = Closes.size() + Dialog->Messaggi.size();
        Clic(View->sbtnToolbarTop_Save);
        ASSERT_TRUE(Finche([&] { return Closes.size() + Dialog->Messaggi.size() > before; }));
    }

    TCorso_List Model;
    std::unique_ptr<TFrame_Course_AddEdit> View;
    // One entry for each close, in order: whether the course was saved, and its key. It is not
    // cleared between saves, so later checks expect a running total.
    QList<std::pair<bool, QString>> Closes;
};

TEST_F(CourseEditor, ANewCourseRunsFromTodayToTomorrowAndIsStoredAtLocalMidnight) {
    Open(kAddCourse);
    EXPECT_EQ(View->txtToolbarTop_Title->text(), u"Nuovo corso"_s);
    EXPECT_EQ(View->tcCourse->tabText(0), u"Corso"_s);
    EXPECT_EQ(View->tcCourse->tabText(1), u"Sessioni"_s);
    EXPECT_EQ(View->tcCourse->currentWidget(), View->tiCourseName);
    EXPECT_TRUE(View->txtPrezzoIscrizioniStato->isVisible());
    EXPECT_EQ(View->txtPrezzoIscrizioniStato->text(), u"Prezzo, Iscrizioni aperte, Stato"_s);
    // The expected days are fixed, so the test depends on the fixture's "today" being 10 July
    // 2024.
    EXPECT_EQ(View->DateEditStart->date(), QDate(2024, 7, 10));
    EXPECT_EQ(View->DateEditEnd->date(), QDate(2024, 7, 11));
    EXPECT_TRUE(View->EditCourseName->text().isEmpty());
    Foto(View.get(), u"course_edit_new"_s);

    // The blanks around the name are dropped on saving: "  Vela  " is stored as "Vela".
    View->EditCourseName->setText(u"  Vela  "_s);
    Save();
    ASSERT_EQ(Closes.size(), 1) << Dialog->Messaggi.join(u'|');
    ASSERT_EQ(Repo->Stored.Count(), 2);
    // The new course is appended, so it stands at index 1, after {YOGA} at index 0.
    const TCorso* vela = Repo->Stored.Items(1);
    EXPECT_EQ(Closes[0], std::make_pair(true, vela->CourseId));
    EXPECT_EQ(vela->CourseName, u"Vela"_s);
    EXPECT_EQ(vela->CourseState, TCourseStateEnum::cs_InPreparazione);
    EXPECT_TRUE(vela->IscrizioniAperte);
    // The stored time is UTC, so it is turned back to local time before it is compared with
    // midnight; the UTC value itself need not be midnight.
    EXPECT_EQ(UTCToLocalTime(vela->StartDateTimeUTC), DateTimeCore::EncodeDate(2024, 7, 10));
    EXPECT_EQ(UTCToLocalTime(vela->EndDateTimeUTC), DateTimeCore::EncodeDate(2024, 7, 11));
    EXPECT_NE(Model.Find_byCourseId(vela->CourseId), nullptr) << "the main view's list holds it";
}

// The editor is opened once for the three refusals, so each case also proves that the previous
// refusal left it usable.
TEST_F(CourseEditor, NamesAndDaysAreRefusedWithTheirReasonAndTheEditorStays) {
    Open(kAddCourse);
    // Three blanks count as no name, "yOGA" clashes with the stored "Yoga" because case is
    // ignored, and 21 July as the start comes after 20 July as the end.
    struct Caso {
        QString name;
        QDate start, end;
        QString message;
    } casi[] = {
        {u"   "_s, QDate(2024, 7, 10), QDate(2024, 7, 11), u"Non è possibile salvare.\nIl nome del corso è obbligatorio."_s},
        {u"yOGA"_s, QDate(2024, 7, 10), QDate(2024, 7, 11),
         u"Non è possibile salvare.\nIl nome \"yOGA\" è già utilizzato per un corso."_s},
        {u"Surf"_s, QDate(2024, 7, 21), QDate(2024, 7, 20),
         u"Non è possibile salvare.\nData iniziale non può essere successiva a Data finale."_s},
    };
    for (const Caso& c : casi) {
        View->EditCourseName->setText(c.name);
        View->DateEditStart->setDate(c.start);
        View->DateEditEnd->setDate(c.end);
        // Cleared before Save takes its count, so that the single message checked below belongs to
        // this case.
        Dialog->Messaggi.clear();
        Save();
        ASSERT_EQ(Dialog->Messaggi.size(), 1);
        EXPECT_EQ(Dialog->Messaggi[0], c.message);
        EXPECT_TRUE(Closes.isEmpty());
    }
    // The refusals happen before the repository is asked to save anything.
    EXPECT_EQ(Repo->Saves, 0);
    // Equal days are taken.
    View->DateEditStart->setDate(QDate(2024, 7, 20));
    // The name "Surf" and the end of 20 July remain from the last case; only the start moved, from
    // 21 to 20 July, which is enough for the save to pass.
    Save();
    ASSERT_EQ(Closes.size(), 1);
    EXPECT_EQ(UTCToLocalTime(Repo->Stored.Items(1)->EndDateTimeUTC), DateTimeCore::EncodeDate(2024, 7, 20));

    // A course keeps its own name, in any case.
    Open(u"{YOGA}"_s);
    EXPECT_EQ(View->txtToolbarTop_Title->text(), u"Modifica corso"_s);
    EXPECT_EQ(View->DateEditStart->date(), QDate(2024, 7, 8));
    // "YOGA" matches the stored "Yoga" just as "yOGA" did above, but here the match is the course
    // being edited, so the duplicate check must leave it out.
    View->EditCourseName->setText(u"YOGA"_s);
    Save();
    ASSERT_EQ(Closes.size(), 2) << Dialog->Messaggi.join(u'|');
    EXPECT_EQ(Repo->Stored.Find_byCourseId(u"{YOGA}"_s)->CourseName, u"YOGA"_s);
}

TEST_F(CourseEditor, ARefusedSaveSaysWhyAndTheListStaysAsStored) {
    Repo->Refuse = true;
    Open(u"{YOGA}"_s);
    View->EditCourseName->setText(u"Yoga al tramonto"_s);
    Save();
    ASSERT_EQ(Dialog->Messaggi.size(), 1);
    EXPECT_EQ(Dialog->Messaggi[0], u"Errore: Salvataggio non riuscito.\nIl server non ha restituito un risultato."_s);
    EXPECT_TRUE(Closes.isEmpty());
    EXPECT_EQ(View->EditCourseName->text(), u"Yoga al tramonto"_s) << "the input stays";
    // The list changes only after the repository has accepted the course, so a refusal needs no
    // undoing.
    EXPECT_EQ(Model.Find_byCourseId(u"{YOGA}"_s)->CourseName, u"Yoga"_s);
    // Saved once the repository takes it.
    Repo->Refuse = false;
    Save();
    ASSERT_EQ(Closes.size(), 1);
    EXPECT_EQ(Model.Find_byCourseId(u"{YOGA}"_s)->CourseName, u"Yoga al tramonto"_s);
}

TEST_F(CourseEditor, ASessionAddedAndThenTheCourseCancelledIsNotStored) {
    Open(u"{YOGA}"_s);
    ClicTab(View->tiCourseSessions);
    // This pointer and the session editor's are used again after the second Open, so both views
    // have to live on across a close of the course editor.
    TFrame_CourseSessions_ListView* sessions = View->View_Sessions();
    Clic(sessions->sbtnToolbarBottom_Add);
    // The page being shown and the editor existing are both waited for, since the pointer is used
    // right after.
    ASSERT_TRUE(Finche([&] { return View->SessionPageShown() && View->View_Session_AddEdit(); }));
    TFrame_CouseSession_AddEdit* editor = View->View_Session_AddEdit();
    // The slide-in has ended once the page stands at the origin; the input and the screenshot wait
    // for that.
    ASSERT_TRUE(Finche([&] { return editor->isVisible() && View->tiAnimation_Session->pos() == QPoint(0, 0); }));
    editor->EditSessionName->setText(u"Prima lezione"_s);
    Foto(View.get(), u"course_edit_session"_s);
    // A new session has its key before it is saved. It is taken now to find the row once the
    // editor has closed.
    const QString key = editor->ModelEdit()->SessionId;
    Clic(editor->sbtnToolbarTop_Save);
    // Saving the session adds a row to the course editor's list and slides back; the repository is
    // not involved until the course itself is saved.
    ASSERT_TRUE(Finche([&] { return !View->SessionPageShown() && sessions->Row(key); }));
    EXPECT_EQ(sessions->lv->currentItem(), sessions->Row(key));
    ASSERT_TRUE(Finche([&] { return View->tiAnimation_Course->pos() == QPoint(0, 0); }));
    Foto(View.get(), u"course_edit_sessions"_s);

    // "Annulla" drops the session with every other change.
    Clic(View->sbtnToolbarTop_Cancel);
    ASSERT_TRUE(Finche([&] { return !Closes.isEmpty(); }));
    EXPECT_EQ(Closes[0], std::make_pair(false, u"{YOGA}"_s));
    // The session went into the editor's own copy of the course, so cancelling leaves both Model
    // and the repository without it.
    EXPECT_EQ(Model.Find_byCourseId(u"{YOGA}"_s)->Sessions()->Count(), 0);
    EXPECT_EQ(Repo->Stored.Find_byCourseId(u"{YOGA}"_s)->Sessions()->Count(), 0);
    EXPECT_EQ(Repo->Saves, 0);

    // Opened again, the session is not there; saved, the course takes its sessions along.
    Open(u"{YOGA}"_s);
    EXPECT_EQ(View->tcCourse->currentWidget(), View->tiCourseName);
    ClicTab(View->tiCourseSessions);
    EXPECT_EQ(sessions->lv->topLevelItemCount(), 0);
    Clic(sessions->sbtnToolbarBottom_Add);
    ASSERT_TRUE(Finche([&] { return View->SessionPageShown() && editor->isVisible(); }));
    // Nothing is typed this time: the values a new session starts with are enough to save it.
    Clic(editor->sbtnToolbarTop_Save);
    ASSERT_TRUE(Finche([&] { return !View->SessionPageShown(); }));
    Save();
    ASSERT_EQ(Closes.size(), 2);
    EXPECT_EQ(Repo->Stored.Find_byCourseId(u"{YOGA}"_s)->Sessions()->Count(), 1);
}

}  // namespace Frame_Course_AddEdit_Test_detail
