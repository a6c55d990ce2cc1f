// The list of the courses offscreen: grouped by state with the purple mark and a " Modifica "
// button on each course, the button opening its course once, a tap on a row opening nothing,
// and the delete mode deleting the ticked courses the repository lets go.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "CorsiTestSupport.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Frame_Corsi_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Corsi_ListView_Test_detail {

using namespace corsi_test;

// Drives the course list on a shown widget, with one course in each of three states, and checks
// both what the operator sees and what the repository keeps. The fixture fills a model, copies it
// into the in-memory repository, then gives the view both; the keys of opened courses come back
// through a callback. The tests press with Clic and ClicRiga and wait with Finche where the view
// reacts only later, with the event loop running. Rows are looked up again by key after a change
// of mode or a deletion, not held across it.
class CoursesList : public CorsiTest {
protected:
    void SetUp() override {
        CorsiTest::SetUp();
        Model.Add(Course(u"{PREP}"_s, u"Vela"_s, TCourseStateEnum::cs_InPreparazione, DayUTC(7, 15), DayUTC(7, 20)));
        auto yoga = Course(u"{RUN}"_s, u"Yoga"_s, TCourseStateEnum::cs_VisibileAlPubblico, DayUTC(7, 8), DayUTC(7, 30));
        // The session starts on 12 July, two days after the fixed clock of 10 July, so this course
        // has a next session for its row to show.
        yoga->Sessions()->Add(Session(u"{S1}"_s, u"{RUN}"_s, u"Saluto al sole"_s, AtUTC(7, 12, 8, 0), AtUTC(7, 12, 9, 0)));
        Model.Add(std::move(yoga));
        Model.Add(Course(u"{OVER}"_s, u"Surf"_s, TCourseStateEnum::cs_Terminato, DayUTC(6, 1), DayUTC(6, 30)));
        // The repository gets its own list, so a deletion has to be checked in both places.
        Repo->Stored.DeepCopy(&Model);
        View = std::make_unique<TFrame_Corsi_ListView>();
        View->SetRepository([r = Repo] { return r; });
        View->FOnCourseClick = [this](const QString& a_key) { Opened << a_key; };
        // Mostra's ASSERT leaves only Mostra itself; this wrapper also stops SetUp when the window
        // never appears.
        ASSERT_NO_FATAL_FAILURE(Mostra(View.get(), 760, 520));
        View->Animation_In_Start();
        View->SetModel(&Model);
        View->RefreshList_and_Select(QString());
    }
    void TearDown() override {
        // The view goes while the model it points to, the fixed clock and the scripted dialog
        // service are still in place.
        View.reset();
        CorsiTest::TearDown();
    }
    QStringList Groups() const {
        QStringList g;
        for (int i = 0; i < View->lv->topLevelItemCount(); ++i) g << View->lv->topLevelItem(i)->text(0);
        return g;
    }

    TCorso_List Model;
    std::unique_ptr<TFrame_Corsi_ListView> View;
    QStringList Opened;
};

TEST_F(CoursesList, GroupsInTheirOrderEachCourseWithItsMarkAndButton) {
    EXPECT_EQ(Groups(), (QStringList{u"In preparazione"_s, u"In corso"_s, u"Terminati"_s}));
    for (const QString& key : {u"{PREP}"_s, u"{RUN}"_s, u"{OVER}"_s}) {
        QTreeWidgetItem* row = View->Row(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_FALSE(row->icon(0).isNull());
        QPushButton* edit = View->RowEditButton(key);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), u" Modifica "_s);
        EXPECT_TRUE(edit->isVisible());
    }
    EXPECT_TRUE(View->Row(u"{RUN}"_s)->text(0).startsWith(u"Yoga\nSuccessivo: "_s));
    EXPECT_EQ(View->Row(u"{RUN}"_s)->text(1), u"Partecipanti: 0  Iscrizioni aperte"_s);
    // Course() opens enrolment on every course it builds, so the missing "Iscrizioni aperte" comes
    // from the course being over, not from the flag.
    EXPECT_EQ(View->Row(u"{OVER}"_s)->text(1), u"Partecipanti: 0"_s) << "a course that is over";
    EXPECT_EQ(View->RowEditButton(u"{NONE}"_s), nullptr);

    // The mark: a purple disc of 36 with a white check mark over it.
    const QImage mark = TFrame_Corsi_ListView::CourseRowImage();
    // Fatal, because the pixel reads below need these bounds.
    ASSERT_EQ(mark.size(), QSize(36, 36));
    // Pixel (6, 18) lies 12 left of the centre, inside the radius of 18; the corner (0, 0) is
    // about 25 away, outside the disc, so it must be transparent.
    EXPECT_EQ(QColor(mark.pixel(6, 18)), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(qAlpha(mark.pixel(0, 0)), 0);
    bool white = false;
    // Purple has red 128 and green 0, so only the check mark can pass both limits of 200.
    for (int y = 8; y < 28 && !white; ++y)
        for (int x = 8; x < 28 && !white; ++x) white = qRed(mark.pixel(x, y)) > 200 && qGreen(mark.pixel(x, y)) > 200;
    EXPECT_TRUE(white);
    Foto(View.get(), u"courses_listview"_s);
}

TEST_F(CoursesList, TheModificaButtonOpensItsCourseOnceAndATapOnTheRowOpensNothing) {
    ClicRiga(View->lv, View->Row(u"{PREP}"_s), 40);
    // Read straight after the click, before the event loop gets the time to clear the selection.
    EXPECT_FALSE(View->lv->selectedItems().isEmpty());
    // The tap only clears the selection, a moment later.
    ASSERT_TRUE(Finche([&] { return View->lv->selectedItems().isEmpty(); }));
    EXPECT_TRUE(Opened.isEmpty());

    QPushButton* edit = View->RowEditButton(u"{RUN}"_s);
    // Both presses come before the wait for the opening. Clic demands a visible, enabled button,
    // so the second one also shows that the first did not disable it.
    Clic(edit);
    Clic(edit);
    ASSERT_TRUE(Finche([&] { return !Opened.isEmpty(); }));
    QTest::qWait(250);  // a second opening would be due by now
    EXPECT_EQ(Opened, QStringList{u"{RUN}"_s});
    EXPECT_EQ(View->lv->currentItem(), nullptr);

    Clic(View->sbtnToolbarBottom_Add);
    // Adding uses the same callback, with kAddCourse in place of a course id, hence the second
    // entry.
    ASSERT_TRUE(Finche([&] { return Opened.size() == 2; }));
    EXPECT_EQ(Opened.last(), kAddCourse);
}

// The rounds share one view and one model: {PREP} survives the first two and is deleted in the
// third, so the refused deletion uses {RUN}.
TEST_F(CoursesList, TheDeleteModeDeletesTheTickedCoursesTheRepositoryLetsGo) {
    Clic(View->sbtnToolbarBottom_Delete);
    ASSERT_TRUE(Finche([&] { return View->IsEditMode() && !View->rToolbarBottom_Normal->isVisible(); }));
    EXPECT_TRUE(View->rToolbarBottom_Delete->isVisible());
    EXPECT_FALSE(View->RowEditButton(u"{PREP}"_s)->isVisible()) << "the row buttons hide";
    EXPECT_EQ(View->Row(u"{PREP}"_s)->checkState(0), Qt::Unchecked);
    Foto(View.get(), u"courses_listview_delete"_s);

    // "Conferma" with nothing ticked deletes nothing and leaves the mode.
    Clic(View->sbtnToolbarBottom_DeleteConfirm);
    ASSERT_TRUE(Finche([&] { return !View->IsEditMode() && !View->rToolbarBottom_Delete->isVisible(); }));
    EXPECT_EQ(Model.Count(), 3);
    EXPECT_TRUE(View->RowEditButton(u"{PREP}"_s)->isVisible());
    // checkState reads Unchecked for an empty box and for no box alike; only the absent role shows
    // that the boxes are gone.
    EXPECT_TRUE(View->Row(u"{PREP}"_s)->data(0, Qt::CheckStateRole).isNull());

    // A tap on a row ticks it; "Annulla" leaves the mode and deletes nothing.
    Clic(View->sbtnToolbarBottom_Delete);
    ASSERT_TRUE(Finche([&] { return View->IsEditMode(); }));
    ClicRiga(View->lv, View->Row(u"{PREP}"_s), 120);
    EXPECT_EQ(View->Row(u"{PREP}"_s)->checkState(0), Qt::Checked);
    // Clic asserts visibility at once without waiting for it, so the button must be on show first.
    ASSERT_TRUE(Finche([&] { return View->sbtnToolbarBottom_DeleteCancel->isVisible(); }));
    Clic(View->sbtnToolbarBottom_DeleteCancel);
    ASSERT_TRUE(Finche([&] { return !View->IsEditMode() && View->rToolbarBottom_Normal->isVisible(); }));
    EXPECT_EQ(Model.Count(), 3);

    // Ticked and confirmed: gone from the repository and the list.
    Clic(View->sbtnToolbarBottom_Delete);
    ASSERT_TRUE(Finche([&] { return View->IsEditMode(); }));
    ClicRiga(View->lv, View->Row(u"{PREP}"_s), 120);
    Clic(View->sbtnToolbarBottom_DeleteConfirm);
    ASSERT_TRUE(Finche([&] { return !View->IsEditMode(); }));
    EXPECT_EQ(View->Row(u"{PREP}"_s), nullptr);
    EXPECT_EQ(Model.Find_byCourseId(u"{PREP}"_s), nullptr);
    EXPECT_EQ(Repo->Stored.Find_byCourseId(u"{PREP}"_s), nullptr);
    // A group with no courses left is not listed: "In preparazione" goes with its only course.
    EXPECT_EQ(Groups(), (QStringList{u"In corso"_s, u"Terminati"_s}));

    // A deletion the repository refuses leaves the course listed.
    Repo->Refuse = true;
    Clic(View->sbtnToolbarBottom_Delete);
    ASSERT_TRUE(Finche([&] { return View->IsEditMode(); }));
    ClicRiga(View->lv, View->Row(u"{RUN}"_s), 120);
    Clic(View->sbtnToolbarBottom_DeleteConfirm);
    ASSERT_TRUE(Finche([&] { return !View->IsEditMode(); }));
    EXPECT_NE(View->Row(u"{RUN}"_s), nullptr);
    EXPECT_NE(Model.Find_byCourseId(u"{RUN}"_s), nullptr);
    // The refusal raises no message; Course_DeleteOne returns just false, with no error text.
    EXPECT_TRUE(Dialog->Messaggi.isEmpty()) << Dialog->Messaggi.join(u'|');
}

}  // namespace Frame_Corsi_ListView_Test_detail
