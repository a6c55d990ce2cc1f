// The session editor offscreen: a new session today from 10:00 to 11:00, the quick buttons for
// the start hour and the length, hours out of order refused, and a saved session put into the
// course's copy only, under its key.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "CorsiTestSupport.h"
#include "App/Corsi/Corsi_Edit_Logic_Unit.h"
#include "UI/Corsi/Frame_CouseSession_AddEdit_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CouseSession_AddEdit_Test_detail {

using namespace corsi_test;

// Fixture with one course that already has one session. The editor works on that course directly,
// with no repository, so the tests read the result from Yoga.
class SessionEditor : public CorsiTest {
protected:
    void SetUp() override {
        CorsiTest::SetUp();
        Yoga = Course(u"{YOGA}"_s, u"Yoga"_s, TCourseStateEnum::cs_VisibileAlPubblico, DayUTC(7, 1), DayUTC(7, 31));
        // In local time this session runs on 20 July from 9:00 to 10:30, which the editor is
        // expected to show when it opens {S1}.
        Yoga->Sessions()->Add(Session(u"{S1}"_s, u"{YOGA}"_s, u"Prima"_s, AtUTC(7, 20, 9, 0), AtUTC(7, 20, 10, 30)));
        View = std::make_unique<TFrame_CouseSession_AddEdit>();
        View->FOnClose = [this](bool a_saved, const QString& a_key) { Closes << std::make_pair(a_saved, a_key); };
        ASSERT_NO_FATAL_FAILURE(Mostra(View.get(), 760, 420));
    }
    void TearDown() override {
        // The view goes first: it was given a plain pointer to Yoga and its callback captures this
        // fixture.
        View.reset();
        CorsiTest::TearDown();
    }
    // Waits for the deferred quick button.
    void Quick(QPushButton* a_b, const QTime& a_start, const QTime& a_end) {
        Clic(a_b);
        // Both times are compared in one condition, so a state with only one of them updated does
        // not end the wait. EXPECT lets the test go on and prints the times reached.
        EXPECT_TRUE(Finche([&] { return View->TimeEditStart->time() == a_start && View->TimeEditEnd->time() == a_end; }))
            << a_b->text().toStdString() << ": " << View->TimeEditStart->time().toString().toStdString() << " - "
            << View->TimeEditEnd->time().toString().toStdString();
    }

    // The fixture owns the course; the editor gets only the plain pointer, so the course must
    // outlive its use there.
    std::unique_ptr<TCorso> Yoga;
    std::unique_ptr<TFrame_CouseSession_AddEdit> View;
    QList<std::pair<bool, QString>> Closes;
};

TEST_F(SessionEditor, ANewSessionTodayAndTheQuickButtons) {
    View->SetModel(Yoga.get(), kAddSession);
    EXPECT_FALSE(View->IsEdit());
    EXPECT_EQ(View->txtToolbarTop_Title->text(), u"Nuova sessione"_s);
    EXPECT_EQ(View->DateEdit->date(), QDate(2024, 7, 10));
    EXPECT_EQ(View->TimeEditStart->time(), QTime(10, 0));
    EXPECT_EQ(View->TimeEditEnd->time(), QTime(11, 0));
    EXPECT_TRUE(View->EditSessionName->text().isEmpty());
    Foto(View.get(), u"course_session_edit_new"_s);

    // A start button also sets the end, one hour later: 15:00 gives 16:00.
    Quick(View->sbtnStartTime_SetTime_D, QTime(15, 0), QTime(16, 0));
    Quick(View->sbtnEndTime_SetDuration_D, QTime(15, 0), QTime(17, 0));
    // The session was 15:00 to 17:00, yet the end becomes 12:00 and not 13:00: a start button goes
    // back to one hour and does not keep the length.
    Quick(View->sbtnStartTime_SetTime_B, QTime(11, 0), QTime(12, 0));
    // A length button leaves the start alone and counts from it: 11:00 and an hour and a half give
    // 12:30.
    Quick(View->sbtnEndTime_SetDuration_C, QTime(11, 0), QTime(12, 30));
    // Past midnight the length changes nothing: seen once a later deferral has run.
    View->TimeEditStart->setTime(QTime(23, 30));
    // From 23:30 the end would fall on the next day, which a session with a single date cannot
    // hold, so the end stays at 12:30.
    Clic(View->sbtnEndTime_SetDuration_B);
    bool after = false;
    // An unchanged time gives nothing to wait for, so a timer of 60 ms marks the moment by which
    // the button's own deferred work has to be done.
    TTimerOneShot::Start(60, View.get(), [&after] { after = true; });
    ASSERT_TRUE(Finche([&] { return after; }));
    EXPECT_EQ(View->TimeEditEnd->time(), QTime(12, 30));

    // Saved: into the course's copy under the new key, nothing else.
    View->TimeEditStart->setTime(QTime(18, 0));
    View->TimeEditEnd->setTime(QTime(19, 0));
    View->EditSessionName->setText(u" Tramonto "_s);
    // The key exists before the save; it is read now to check the close and to find the session in
    // the course.
    const QString key = View->ModelEdit()->SessionId;
    Clic(View->sbtnToolbarTop_Save);
    // The second press comes before the first has been waited for. It must neither close again nor
    // add another session, which the pause and the two counts below check.
    Clic(View->sbtnToolbarTop_Save);
    ASSERT_TRUE(Finche([&] { return !Closes.isEmpty(); }));
    QTest::qWait(250);
    ASSERT_EQ(Closes.size(), 1);
    EXPECT_EQ(Closes[0], std::make_pair(true, key));
    const TCorso_Sessione* saved = Yoga->Sessions()->Find_bySessionId(key);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->CourseId, u"{YOGA}"_s);
    // The blanks stay, unlike those around a course's name, which the course editor removes.
    EXPECT_EQ(saved->SessionName, u" Tramonto "_s) << "kept as typed";
    EXPECT_EQ(UTCToLocalTime(saved->StartDateTimeUTC), DateTimeCore::EncodeDateTime(2024, 7, 10, 18, 0, 0, 0));
    EXPECT_EQ(UTCToLocalTime(saved->EndDateTimeUTC), DateTimeCore::EncodeDateTime(2024, 7, 10, 19, 0, 0, 0));
    // {S1} and the new session: the double press added one, not two.
    EXPECT_EQ(Yoga->Sessions()->Count(), 2);
}

TEST_F(SessionEditor, HoursOutOfOrderAreRefusedAndEqualHoursTaken) {
    View->SetModel(Yoga.get(), u"{S1}"_s);
    EXPECT_TRUE(View->IsEdit());
    EXPECT_EQ(View->txtToolbarTop_Title->text(), u"Modifica sessione"_s);
    EXPECT_EQ(View->EditSessionName->text(), u"Prima"_s);
    EXPECT_EQ(View->DateEdit->date(), QDate(2024, 7, 20));
    EXPECT_EQ(View->TimeEditStart->time(), QTime(9, 0));
    EXPECT_EQ(View->TimeEditEnd->time(), QTime(10, 30));

    View->TimeEditStart->setTime(QTime(11, 0));
    View->TimeEditEnd->setTime(QTime(10, 0));
    Clic(View->sbtnToolbarTop_Save);
    ASSERT_TRUE(Finche([&] { return !Dialog->Messaggi.isEmpty(); }));
    EXPECT_EQ(Dialog->Messaggi.last(), u"Non è possibile salvare.\nOra iniziale non può essere successiva a ora finale."_s);
    // Gives a wrongly started close the time to arrive before its absence is checked.
    QTest::qWait(250);
    EXPECT_TRUE(Closes.isEmpty()) << "the editor stays open";
    // The refused hours were not written to the course: the session still starts at 9:00, not at
    // 11:00.
    EXPECT_EQ(UTCToLocalTime(Yoga->Sessions()->Find_bySessionId(u"{S1}"_s)->StartDateTimeUTC),
              DateTimeCore::EncodeDateTime(2024, 7, 20, 9, 0, 0, 0));

    // A refused save lets "Save" be pressed again.
    View->TimeEditEnd->setTime(QTime(11, 0));
    Clic(View->sbtnToolbarTop_Save);
    ASSERT_TRUE(Finche([&] { return !Closes.isEmpty(); }));
    EXPECT_EQ(Closes[0], std::make_pair(true, u"{S1}"_s));
    // Saved under its own key, the session replaces the old one, so the count stays at 1.
    EXPECT_EQ(Yoga->Sessions()->Count(), 1);
    EXPECT_EQ(UTCToLocalTime(Yoga->Sessions()->Find_bySessionId(u"{S1}"_s)->EndDateTimeUTC),
              DateTimeCore::EncodeDateTime(2024, 7, 20, 11, 0, 0, 0));

    // "Annulla" keeps the course as it is.
    View->SetModel(Yoga.get(), u"{S1}"_s);
    View->EditSessionName->setText(u"Cambiata"_s);
    Clic(View->sbtnToolbarTop_Cancel);
    ASSERT_TRUE(Finche([&] { return Closes.size() == 2; }));
    // A cancelled edit still reports the session's key, with false to say that nothing was saved.
    EXPECT_EQ(Closes[1], std::make_pair(false, u"{S1}"_s));
    EXPECT_EQ(Yoga->Sessions()->Find_bySessionId(u"{S1}"_s)->SessionName, u"Prima"_s);
}

}  // namespace Frame_CouseSession_AddEdit_Test_detail
