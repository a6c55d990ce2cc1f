// The courses view offscreen: the list read on a worker and grouped by state, a new course
// saved from today to tomorrow, a duplicate name refused, a new session with the quick buttons,
// "Annulla" discarding an added session and a refused save leaving the list as stored.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include "Base/Corsi_Unit.h"
#include "Base/IRepository_Couses_Unit.h"
#include "Corsi/Frame_Courses_Main_Unit.h"
#include "Date_Utilita_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DialogService_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Frame_Courses_Main_Test_detail {
namespace {

class TMessages final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Shown << a_testo; }
    QStringList Shown;
};

// Courses kept in memory; saves can be refused.
class TMemoryCourses final : public IRepository_Courses {
public:
    TCorso_List Stored;
    bool Refuse = false;
    std::unique_ptr<TCorso_List> Course_SelectAll() override { return Stored.DeepClone(); }
    std::unique_ptr<TCorso> Course_SelectOne(const QString& a_id) override {
        const TCorso* c = Stored.Find_byCourseId(a_id);
        return c ? c->DeepClone() : nullptr;
    }
    std::unique_ptr<TCorso_List> Course_SaveAll(const TCorso_List*) override { return nullptr; }
    std::unique_ptr<TCorso> Course_SaveOne(const TCorso* ACourse, QString& AErrorText) override {
        if (Refuse) {
            AErrorText = u"Il server non ha restituito un risultato."_s;
            return nullptr;
        }
        if (TCorso* c = Stored.Find_byCourseId(ACourse->CourseId))
            c->DeepCopy(ACourse);
        else
            Stored.Add(ACourse->DeepClone());
        return ACourse->DeepClone();
    }
    bool Course_DeleteAll() override { return false; }
    bool Course_DeleteOne(const QString& a_id) override {
        if (Refuse) return false;
        Stored.Delete(a_id);
        return true;
    }
    std::unique_ptr<TCorso_Sessione> Session_SaveOne(const TCorso_Sessione*) override { return nullptr; }
    bool Session_DeleteOne(const QString&) override { return false; }
    std::unique_ptr<TCorso_Partecipante> Participant_SaveOne(const TCorso_Partecipante*) override { return nullptr; }
    bool Participant_DeleteOne(const QString&) override { return false; }
};

class CoursesView : public ::testing::Test {
protected:
    void SetUp() override {
        TClock::SetFixedNow(EncodeDateTime(2024, 7, 10, 9, 0, 0, 0));
        TDialogService::Install(Dialog);
        auto yoga = std::make_unique<TCorso>();
        yoga->CourseId = u"{YOGA}"_s;
        yoga->CourseName = u"Yoga"_s;
        yoga->CourseState = TCourseStateEnum::cs_VisibileAlPubblico;
        yoga->StartDateTimeUTC = TClock::NowUTC() - 2;
        yoga->EndDateTimeUTC = TClock::NowUTC() + 20;
        yoga->IscrizioniAperte = true;
        Repo->Stored.Add(std::move(yoga));
        View = std::make_unique<TFrame_Courses_Main>(nullptr, [r = Repo] { return r; });
        View->resize(720, 520);
        View->show();
        View->Animation_In_Start();
        View->Animation_In_End();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !View->RepositoryTaskRunning(); }, 5000));
    }
    void TearDown() override {
        View.reset();
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    void Grab(const QString& a_name) { EXPECT_TRUE(View->grab().save(QDir::temp().filePath(a_name))); }

    std::shared_ptr<TMessages> Dialog = std::make_shared<TMessages>();
    std::shared_ptr<TMemoryCourses> Repo = std::make_shared<TMemoryCourses>();
    std::unique_ptr<TFrame_Courses_Main> View;
};

TEST_F(CoursesView, ANewCourseFromTodayToTomorrowIsSavedAndListed) {
    EXPECT_EQ(View->lv->topLevelItemCount(), 1);
    EXPECT_EQ(View->lv->topLevelItem(0)->text(0), u"In corso"_s);
    Grab(u"courses_list.png"_s);
    View->sbtnToolbarBottom_Add->click();
    EXPECT_EQ(View->PaginaCorrente(), 1);
    EXPECT_EQ(View->DateEditStart->date(), QDate(2024, 7, 10));
    EXPECT_EQ(View->DateEditEnd->date(), QDate(2024, 7, 11));
    View->EditCourseName->setText(u"Vela"_s);
    Grab(u"course_edit.png"_s);
    View->sbtnCourse_Save->click();
    EXPECT_TRUE(Dialog->Shown.isEmpty());
    EXPECT_EQ(View->PaginaCorrente(), 0);
    ASSERT_EQ(Repo->Stored.Count(), 2);
    const TCorso* vela = Repo->Stored.Items(1);
    EXPECT_EQ(UTCToLocalTime(vela->StartDateTimeUTC), EncodeDate(2024, 7, 10));
    EXPECT_EQ(UTCToLocalTime(vela->EndDateTimeUTC), EncodeDate(2024, 7, 11));
    EXPECT_EQ(View->lv->currentItem()->data(0, Qt::UserRole).toString(), vela->CourseId);
}

TEST_F(CoursesView, DuplicateNamesAndDatesOutOfOrderAreRefused) {
    View->sbtnToolbarBottom_Add->click();
    View->EditCourseName->setText(u"YOGA"_s);
    View->sbtnCourse_Save->click();
    ASSERT_EQ(Dialog->Shown.size(), 1);
    EXPECT_EQ(Dialog->Shown[0], u"Non è possibile salvare.\nIl nome \"YOGA\" è già utilizzato per un corso."_s);
    EXPECT_EQ(View->PaginaCorrente(), 1);
    View->EditCourseName->setText(u"Surf"_s);
    View->DateEditStart->setDate(QDate(2024, 7, 20));
    View->sbtnCourse_Save->click();
    EXPECT_EQ(Dialog->Shown.last(), u"Non è possibile salvare.\nData iniziale non può essere successiva a Data finale."_s);
    EXPECT_EQ(Repo->Stored.Count(), 1);
}

TEST_F(CoursesView, ANewSessionTheQuickButtonsAndCancel) {
    View->View_Course_Show(u"{YOGA}"_s);
    View->sbtnSessions_Add->click();
    EXPECT_EQ(View->PaginaCorrente(), 2);
    EXPECT_EQ(View->TimeEditStart->time(), QTime(10, 0));
    EXPECT_EQ(View->TimeEditEnd->time(), QTime(11, 0));
    EXPECT_TRUE(View->EditSessionName->text().isEmpty());
    View->StartHourButtons[3]->click();  // 15:00
    ASSERT_TRUE(QTest::qWaitFor([&] { return View->TimeEditStart->time() == QTime(15, 0); }, 2000));
    EXPECT_EQ(View->TimeEditEnd->time(), QTime(16, 0));
    View->DurationButtons[3]->click();  // 2:00
    ASSERT_TRUE(QTest::qWaitFor([&] { return View->TimeEditEnd->time() == QTime(17, 0); }, 2000));
    View->EditSessionName->setText(u"Prima lezione"_s);
    Grab(u"session_edit.png"_s);
    View->sbtnSession_Save->click();
    EXPECT_EQ(View->PaginaCorrente(), 1);
    EXPECT_EQ(View->lvSessions->topLevelItemCount(), 1);
    Grab(u"course_edit_sessions.png"_s);
    // "Annulla" in the course editor: nothing stored.
    View->sbtnCourse_Cancel->click();
    EXPECT_EQ(Repo->Stored.Items(0)->Sessions()->Count(), 0);
    EXPECT_EQ(View->CoursesModel()->Find_byCourseId(u"{YOGA}"_s)->Sessions()->Count(), 0);
}

TEST_F(CoursesView, ARefusedSaveLeavesTheListAsStored) {
    Repo->Refuse = true;
    View->View_Course_Show(u"{YOGA}"_s);
    View->EditCourseName->setText(u"Yoga al tramonto"_s);
    View->sbtnCourse_Save->click();
    ASSERT_EQ(Dialog->Shown.size(), 1);
    EXPECT_EQ(Dialog->Shown[0], u"Errore: Salvataggio non riuscito.\nIl server non ha restituito un risultato."_s);
    EXPECT_EQ(View->PaginaCorrente(), 1);
    EXPECT_EQ(View->CoursesModel()->Find_byCourseId(u"{YOGA}"_s)->CourseName, u"Yoga"_s);
    View->sbtnCourse_Cancel->click();
    View->sbtnToolbarBottom_Add->click();
    View->EditCourseName->setText(u"Vela"_s);
    View->sbtnCourse_Save->click();
    EXPECT_EQ(View->CoursesModel()->Count(), 1);
}

TEST_F(CoursesView, CheckedCoursesAreDeletedOnConfirm) {
    View->sbtnToolbarBottom_Delete->click();
    EXPECT_TRUE(View->IsDeleteMode());
    View->sbtnToolbarBottom_DeleteConfirm->click();  // nothing checked
    EXPECT_FALSE(View->IsDeleteMode());
    EXPECT_EQ(Repo->Stored.Count(), 1);
    View->sbtnToolbarBottom_Delete->click();
    View->lv->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    Grab(u"courses_delete.png"_s);
    View->sbtnToolbarBottom_DeleteConfirm->click();
    EXPECT_EQ(Repo->Stored.Count(), 0);
    EXPECT_EQ(View->CoursesModel()->Count(), 0);
    EXPECT_EQ(View->lv->topLevelItemCount(), 0);
}

TEST_F(CoursesView, EachCourseRowHasItsPurpleMarkAndAModificaButtonThatOpensIt) {
    ASSERT_EQ(View->lv->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = View->lv->topLevelItem(0)->child(0);
    ASSERT_NE(row, nullptr);
    // The mark: a purple disc of 36 with a white check mark over it.
    const QImage mark = TFrame_Courses_Main::CourseRowImage();
    ASSERT_EQ(mark.size(), QSize(36, 36));
    EXPECT_EQ(QColor(mark.pixel(6, 18)), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(qAlpha(mark.pixel(0, 0)), 0);
    bool white = false;
    for (int y = 8; y < 28 && !white; ++y)
        for (int x = 8; x < 28 && !white; ++x) white = qRed(mark.pixel(x, y)) > 200 && qGreen(mark.pixel(x, y)) > 200;
    EXPECT_TRUE(white);
    EXPECT_FALSE(row->icon(0).isNull());

    QPushButton* edit = View->RowEditButton(u"{YOGA}"_s);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), u" Modifica "_s);
    EXPECT_EQ(View->RowEditButton(u"{NONE}"_s), nullptr);
    // The delete mode hides the row buttons, and a press there opens nothing.
    View->sbtnToolbarBottom_Delete->click();
    EXPECT_TRUE(edit->parentWidget()->isHidden());
    View->lvButtonClick(u"{YOGA}"_s);
    QTest::qWait(150);
    EXPECT_EQ(View->PaginaCorrente(), 0);
    View->sbtnToolbarBottom_DeleteCancel->click();
    EXPECT_FALSE(edit->parentWidget()->isHidden());
    Grab(u"courses_list_rows.png"_s);

    // Two quick presses open the course once, after the deferral, with the selection cleared.
    Repo->Stored.Items(0)->CourseName = u"Yoga del mattino"_s;  // read afresh on opening
    edit->click();
    edit->click();
    EXPECT_EQ(View->PaginaCorrente(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return View->PaginaCorrente() == 1; }, 2000));
    EXPECT_EQ(View->EditCourseName->text(), u"Yoga del mattino"_s);
    EXPECT_EQ(View->lv->currentItem(), nullptr);
    QTest::qWait(300);  // the page has slid into place
    EXPECT_EQ(View->findChild<QStackedWidget*>()->currentWidget()->pos(), QPoint(0, 0));
    Grab(u"course_edit_opened.png"_s);
}

}  // namespace
}  // namespace Frame_Courses_Main_Test_detail
