#pragma once
// The courses screens' tests: courses kept in memory by a repository that can refuse, a fixture
// on a private documents folder with the clock fixed on Wednesday 10 July 2024 at 09:00 (Rome)
// and a scripted dialog service, and presses made where the operator makes them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/IRepository_Couses_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "TestSupport.h"

namespace corsi_test {

// Courses kept in memory; saves and deletions can be refused.
class TMemoryCourses final : public IRepository_Courses {
public:
    TCorso_List Stored;
    bool Refuse = false;
    QString RefuseReason = QStringLiteral("Il server non ha restituito un risultato.");
    int Saves = 0;
    std::unique_ptr<TCorso_List> Course_SelectAll() override { return Stored.DeepClone(); }
    std::unique_ptr<TCorso> Course_SelectOne(const QString& a_id) override {
        const TCorso* c = Stored.Find_byCourseId(a_id);
        return c ? c->DeepClone() : nullptr;
    }
    std::unique_ptr<TCorso_List> Course_SaveAll(const TCorso_List*) override { return nullptr; }
    std::unique_ptr<TCorso> Course_SaveOne(const TCorso* ACourse, QString& AErrorText) override {
        ++Saves;
        AErrorText.clear();
        if (Refuse) {
            AErrorText = RefuseReason;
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

// Wednesday 10 July 2024, 09:00 in Rome.
inline TDateTime Now() { return DateTimeCore::EncodeDateTime(2024, 7, 10, 9, 0, 0, 0); }
// A day at local midnight, in UTC as the courses store it.
inline TDateTime DayUTC(int a_month, int a_day) { return LocalTimeToUTC(DateTimeCore::EncodeDate(2024, a_month, a_day)); }
inline TDateTime AtUTC(int a_month, int a_day, int a_hour, int a_minute) {
    return LocalTimeToUTC(DateTimeCore::EncodeDateTime(2024, a_month, a_day, a_hour, a_minute, 0, 0));
}

inline std::unique_ptr<TCorso> Course(const QString& a_id, const QString& a_name, TCourseStateEnum a_state,
                                      TDateTime a_startUTC, TDateTime a_endUTC) {
    auto c = std::make_unique<TCorso>();
    c->CourseId = a_id;
    c->CourseName = a_name;
    c->CourseState = a_state;
    c->StartDateTimeUTC = a_startUTC;
    c->EndDateTimeUTC = a_endUTC;
    c->IscrizioniAperte = true;
    return c;
}

inline std::unique_ptr<TCorso_Sessione> Session(const QString& a_id, const QString& a_courseId, const QString& a_name,
                                                TDateTime a_startUTC, TDateTime a_endUTC) {
    auto s = std::make_unique<TCorso_Sessione>();
    s->SessionId = a_id;
    s->CourseId = a_courseId;
    s->SessionName = a_name;
    s->StartDateTimeUTC = a_startUTC;
    s->EndDateTimeUTC = a_endUTC;
    return s;
}

class CorsiTest : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(Now());
        FPreviousDialog = TDialogService::Get();
        TDialogService::Install(Dialog);
    }
    void TearDown() override {
        TDialogService::Install(FPreviousDialog);
        TClock::SetFixedNow(0);
        QLocale::setDefault(FLocale);
    }

    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialog = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<TMemoryCourses> Repo = std::make_shared<TMemoryCourses>();

private:
    QLocale FLocale;
    std::shared_ptr<IDialogService> FPreviousDialog;
};

// The screen on show at that size, as the window system exposes it.
inline void Mostra(QWidget* a_w, int a_width, int a_height) {
    a_w->resize(a_width, a_height);
    a_w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a_w));
}

// A state awaited with the event loop running; the limit only catches a hang.
inline bool Finche(const std::function<bool()>& a_cond, int a_ms = 60000) { return QTest::qWaitFor(a_cond, a_ms); }

// A left click at the centre of what the operator sees: the widget must be on show and enabled,
// and is clicked once nothing covers it there (a page sliding in, a layer fading out).
inline void Clic(QWidget* a_w) {
    ASSERT_NE(a_w, nullptr);
    ASSERT_TRUE(a_w->isVisible()) << a_w->objectName().toStdString();
    ASSERT_TRUE(a_w->isEnabled()) << a_w->objectName().toStdString();
    const QPoint centre = a_w->rect().center();
    ASSERT_TRUE(Finche([&] {
        QWidget* top = a_w->window()->childAt(a_w->mapTo(a_w->window(), centre));
        return top == a_w || a_w->isAncestorOf(top);
    })) << "covered: " << a_w->objectName().toStdString();
    QTest::mouseClick(a_w, Qt::LeftButton, Qt::NoModifier, centre);
}

// A click on a row of a list, at a_x from its left (its middle for -1).
inline void ClicRiga(QTreeWidget* a_lv, QTreeWidgetItem* a_item, int a_x = -1) {
    ASSERT_NE(a_item, nullptr);
    a_lv->scrollToItem(a_item);
    const QRect r = a_lv->visualItemRect(a_item);
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(a_lv->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(a_x < 0 ? r.center().x() : r.left() + a_x, r.center().y()));
}

// The widget saved as <name>.png in CALVEXA_SCREENSHOT_DIR, when set.
inline void Foto(QWidget* a_w, const QString& a_name) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_name + QStringLiteral(".png"));
}

}  // namespace corsi_test
