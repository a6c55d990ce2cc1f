/*
 * Drives the monthly calendar frame through synthetic mouse and keyboard events and checks the
 * selected period, the header texts, the hover frame and the month on show. Each test starts from
 * the same state: a fixed clock, a 350 by 520 window and the period 10..12 February 2027, with the
 * next tap picking the first day. Taps go to the image at the point the painter gives for a date,
 * and the frame answers through its change callback, which logs each new period in a string list.
 * Month changes run from a timer, so those tests wait for it to end before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "TestSupport.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CalendarioMensile_Test_detail {

TDateTime F2(int a_day) { return DateTimeCore::EncodeDate(2027, 2, a_day); }

// February 2027 (its 1st is a Monday), today the 10th; 3 days selected from the 10th.
class CalendarioFrame : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The fixed time must be set before the frame is built and prepared, so that "today" is
        // the 10th from the start; the 0.4 is a part of a day, 09:36.
        TClock::SetFixedNow(F2(10) + 0.4);
        F = std::make_unique<TFrame_CalendarioMensile>();
        F->resize(350, 520);
        // The period is read back from inside the callback, so GetSelected must already return the
        // new period when the host is told. An entry looks like "15..18".
        F->FOnDateChangedProc = [this] {
            TDateTime a = 0, b = 0;
            int32_t n = 0;
            ASSERT_TRUE(F->GetSelected(a, b, n));
            Avvisi << u"%1..%2"_s.arg(DateTimeCore::DayOf(a)).arg(DateTimeCore::DayOf(b));
        };
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        // Preparing the period must not fire the callback: the drag test expects the log still
        // empty without clearing it first.
        F->Prepara(false, F2(10), F2(12), true, 0, 0xFFFFFFFF);
    }
    // The clock is shared by the whole process, so the fixed time must not outlive the test.
    void TearDown() override { TClock::SetFixedNow(0); }
    // The painter's rectangles are used directly as positions in imgCalendario, so both must share
    // one coordinate system. A date the painter has no rectangle for fails the expectation here,
    // before any click on a wrong point is blamed.
    QPoint Centro(TDateTime a_d) const {
        QRectF r;
        EXPECT_TRUE(F->Painter()->RectFromDate(a_d, r));
        return r.center().toPoint();
    }
    void Tocca(TDateTime a_d) { QTest::mouseClick(F->imgCalendario, Qt::LeftButton, {}, Centro(a_d)); }
    // Gives the period as text, such as "10..12 3" for first day, last day and number of days, or
    // "-" when nothing is selected. The month is left out, so it suits periods within February.
    QString Selezione() const {
        TDateTime a = 0, b = 0;
        int32_t n = 0;
        if (!F->GetSelected(a, b, n)) return u"-"_s;
        return u"%1..%2 %3"_s.arg(DateTimeCore::DayOf(a)).arg(DateTimeCore::DayOf(b)).arg(n);
    }
    std::unique_ptr<TFrame_CalendarioMensile> F;
    QStringList Avvisi;
};

TEST_F(CalendarioFrame, TheHeaderTellsTheMonthThePeriodAndWhatTheNextTapPicks) {
    EXPECT_EQ(F->imgCalendario->size(), QSize(350, 350));
    // 28 days starting on a Monday fill exactly 4 rows of 7; the drag test relies on the empty
    // strip this leaves at the bottom of the image.
    EXPECT_EQ(F->Painter()->RigheSettimane(), 4);
    EXPECT_TRUE(F->txtMeseAnno->text().endsWith(u" 2027"_s));
    EXPECT_TRUE(F->txtMeseAnno->styleSheet().contains(u"3e3e3e"_s));
    EXPECT_EQ(F->txtNumeroDiGG->text(), u"3 gg"_s);
    EXPECT_EQ(F->txtDateStartButtonDay->text(), u"10"_s);
    EXPECT_EQ(F->txtDateEndButtonDay->text(), u"12"_s);
    // First-day mode shows in two places at once: the prompt for the initial date and the line
    // under the start button, with the end line hidden.
    EXPECT_EQ(F->txtInfo->text(), u"Tocca la data iniziale."_s);
    EXPECT_FALSE(F->LineStart->isHidden());
    EXPECT_TRUE(F->LineEnd->isHidden());
    EXPECT_EQ(F->rDateEnd->toolTip(), u"Tocca questo pulsante per selezionare la data finale del periodo."_s);
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        F->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/calendario_mensile.png"_s);
}

// The rows run in order on one frame, each from the state the row before left, so they can't be
// reordered. From 10..12, a tap on 15 passes the last day and gives 15..15; 18 then gives 15..18,
// 4 days counting both ends; 12 comes before the start and gives 12..18, 7 days.
TEST_F(CalendarioFrame, TapsOnTheImageMoveThePeriodAndTellTheHostOfEachNewOne) {
    struct Passo {
        const char* Nome;
        TDateTime Giorno;
        QString Selezione;
        QString Info;
        bool Avvisato;
    };
    const Passo passi[] = {
        {"a new first day after the last gives one day", F2(15), u"15..15 1"_s, u"Tocca la data finale."_s, true},
        {"the last day", F2(18), u"15..18 4"_s, u"Tocca la data finale."_s, true},
        {"an earlier first day, the last kept", F2(12), u"12..18 7"_s, u"Tocca la data finale."_s, true},
        {"the first day again: one day, first-day mode", F2(12), u"12..12 1"_s, u"Tocca la data iniziale."_s, true},
        {"the first day in first-day mode: last-day mode, the host not told", F2(12), u"12..12 1"_s,
         u"Tocca la data finale."_s, false},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.Nome);
        // Cleared for each step, so the check below tells whether this tap alone notified the
        // host. The last row needs it: its tap changes the mode but not the period.
        Avvisi.clear();
        Tocca(p.Giorno);
        EXPECT_EQ(Selezione(), p.Selezione);
        EXPECT_EQ(F->txtInfo->text(), p.Info);
        EXPECT_EQ(!Avvisi.isEmpty(), p.Avvisato);
        EXPECT_EQ(F->Painter()->Mese(), 2);  // the month shown stays
    }
    EXPECT_EQ(F->txtNumeroDiGG->text(), u"1 giorno"_s);
}

TEST_F(CalendarioFrame, ADragOrAPointOutsideTheGridChangesNothing) {
    const QPoint da = Centro(F2(15));
    QTest::mousePress(F->imgCalendario, Qt::LeftButton, {}, da);
    // Seven columns in 350 pixels are at most 50 wide, so 30 pixels right of a centre is already
    // outside the 15th's cell. Press and release on different days must not count as a tap.
    QTest::mouseRelease(F->imgCalendario, Qt::LeftButton, {}, da + QPoint(30, 0));
    QTest::mouseClick(F->imgCalendario, Qt::LeftButton, {}, QPoint(100, 345));  // below the fourth week row
    EXPECT_EQ(Selezione(), u"10..12 3"_s);
    EXPECT_TRUE(Avvisi.isEmpty());
}

TEST_F(CalendarioFrame, TheHoverFrameTakesTheModesColourOverADay) {
    QTest::mouseMove(F->imgCalendario, Centro(F2(20)));
    ASSERT_FALSE(F->RectangleMouseOverDay->isHidden());
    QRectF r;
    ASSERT_TRUE(F->Painter()->RectFromDate(F2(20), r));
    // The painter works in fractions of a pixel and a widget in whole ones; toAlignedRect gives
    // the smallest whole rectangle that contains the cell.
    EXPECT_EQ(F->RectangleMouseOverDay->geometry(), r.toAlignedRect());
    // In first-day mode a day outside the period gets the lighter blue, and the 10th, where the
    // period starts, the dark blue. After DateEndClick the same 20th turns orange.
    EXPECT_EQ(F->RectangleMouseOverDay->ColoreDi(F->RectangleMouseOverDay->Stroke()), 0xFF1E90FFu);
    QTest::mouseMove(F->imgCalendario, Centro(F2(10)));
    EXPECT_EQ(F->RectangleMouseOverDay->ColoreDi(F->RectangleMouseOverDay->Stroke()), 0xFF00008Bu);
    F->DateEndClick();
    QTest::mouseMove(F->imgCalendario, Centro(F2(20)));
    EXPECT_EQ(F->RectangleMouseOverDay->ColoreDi(F->RectangleMouseOverDay->Stroke()), 0xFFFF8C00u);
}

TEST_F(CalendarioFrame, TwoQuickTapsOnTheMonthBarMoveOneMonthAfterTheirDelay) {
    QTest::mouseClick(F->sbtnMeseSuccessivo, Qt::LeftButton);
    QTest::mouseClick(F->sbtnMeseSuccessivo, Qt::LeftButton);
    EXPECT_EQ(F->Painter()->Mese(), 2);  // not yet: the action runs from its timer
    // The second click falls while the first one's timer is pending and is dropped, so the month
    // ends at 3 and not 4.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !F->ButtonClickTimerExecuting(); }, calvexa_test::kHangMs));
    EXPECT_EQ(F->Painter()->Mese(), 3);
    EXPECT_TRUE(F->txtMeseAnno->styleSheet().contains(u"800000"_s));
    EXPECT_FALSE(F->imgCalendario->isHidden());
    // Back to the current month through the month text's action; the past stays closed.
    F->txtMeseAnnoClick();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !F->ButtonClickTimerExecuting(); }, calvexa_test::kHangMs));
    EXPECT_EQ(F->Painter()->Mese(), 2);
    // February is today's month here, so the action runs its course and the month stays 2.
    F->sbtnMesePrecedenteClick();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !F->ButtonClickTimerExecuting(); }, calvexa_test::kHangMs));
    EXPECT_EQ(F->Painter()->Mese(), 2);
}

TEST_F(CalendarioFrame, AModeOutsideTheEnumerationIsShownAndTheCalendarStaysUsable) {
    // Records the messages and answers no to questions, so no real dialog can block the test.
    struct TDialogo final : IDialogService {
        bool ChiediSiNo(const QString&) override { return false; }
        void MostraMessaggio(const QString& a_t) override { Messaggi << a_t; }
        QStringList Messaggi;
    };
    auto d = std::make_shared<TDialogo>();
    TDialogService::Install(d);
    // Sets the mode as a bare number, which allows a value the enumeration lacks. The tap must
    // then end in a message, and after mode 0 is restored the next tap must work as usual: 20 is
    // past 12, so the period becomes 20..20.
    F->Painter()->SetModoGrezzo(7);
    Tocca(F2(20));
    EXPECT_EQ(d->Messaggi, QStringList{u"Not implemented. Date mode: 7."_s});
    F->Painter()->SetModoGrezzo(0);
    Tocca(F2(20));
    EXPECT_EQ(Selezione(), u"20..20 1"_s);
    TDialogService::Install(nullptr);
}

// By the keyboard: the days are a stop; the focus by Tab puts the cursor on the first day chosen,
// the arrows move it a day or a week, Page Up and Page Down a month (the month on show follows),
// and Enter on it picks as a tap on that day does; the month before today is as far back as it
// goes, as by its arrow.
TEST_F(CalendarioFrame, TheArrowsThePageKeysAndEnterPickADayAsATapDoes) {
    QWidget* giorni = F->imgCalendario;
    EXPECT_TRUE(giorni->focusPolicy() & Qt::TabFocus);
    giorni->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return giorni->hasFocus(); }, calvexa_test::kHangMs));
    EXPECT_EQ(F->CursoreDaTastiera(), F2(10));
    EXPECT_TRUE(F->RectangleMouseOverDay->isVisible());
    QTest::keyClick(giorni, Qt::Key_Right);
    QTest::keyClick(giorni, Qt::Key_Right);
    QTest::keyClick(giorni, Qt::Key_Down);
    // 10 plus two days plus one week is 19.
    EXPECT_EQ(F->CursoreDaTastiera(), F2(19));
    QRectF r;
    ASSERT_TRUE(F->Painter()->RectFromDate(F2(19), r));
    EXPECT_EQ(F->RectangleMouseOverDay->geometry(), r.toAlignedRect());
    QTest::keyClick(giorni, Qt::Key_PageDown);
    EXPECT_EQ(F->CursoreDaTastiera(), DateTimeCore::EncodeDate(2027, 3, 19));
    EXPECT_EQ(F->Painter()->Mese(), 3);
    QTest::keyClick(giorni, Qt::Key_PageUp);
    EXPECT_EQ(F->CursoreDaTastiera(), F2(19));
    EXPECT_EQ(F->Painter()->Mese(), 2);
    EXPECT_TRUE(Avvisi.isEmpty()) << "moving the cursor picked a day";
    QTest::keyClick(giorni, Qt::Key_Return);
    TDateTime a = 0, b = 0, a2 = 0, b2 = 0;
    int32_t n = 0, n2 = 0;
    ASSERT_TRUE(F->GetSelected(a, b, n));
    // Period and mode are kept now, before the paging below, for the comparison with the second
    // calendar at the end.
    const TModoEnum modo = F->Painter()->Modo();
    EXPECT_EQ(Avvisi.size(), 1);
    // Back past the month before today: as far as the month arrow goes.
    for (int i = 0; i < 4; ++i) QTest::keyClick(giorni, Qt::Key_PageUp);
    // Year times 12 plus month makes months comparable across a year's end. Four steps back from
    // February 2027 would reach October 2026; the limit is January 2027, 2027 * 12 + 1 = 24325.
    const int mese = F->Painter()->Anno() * 12 + F->Painter()->Mese();
    EXPECT_GE(mese, 2027 * 12 + 1);
    EXPECT_TRUE(F->Painter()->AnnoEMeseUguale(F->CursoreDaTastiera()));
    // The cursor goes with the focus.
    giorni->clearFocus();
    EXPECT_FALSE(F->RectangleMouseOverDay->isVisible());
    // Zero stands for no cursor.
    EXPECT_EQ(F->CursoreDaTastiera(), 0);
    // Enter picked as a tap on the 19th of a calendar prepared alike picks.
    TFrame_CalendarioMensile altro;
    altro.resize(350, 520);
    altro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&altro));
    // Size and arguments must match those of SetUp, or the two results could differ for reasons
    // other than the keyboard.
    altro.Prepara(false, F2(10), F2(12), true, 0, 0xFFFFFFFF);
    QRectF r2;
    ASSERT_TRUE(altro.Painter()->RectFromDate(F2(19), r2));
    QTest::mouseClick(altro.imgCalendario, Qt::LeftButton, {}, r2.center().toPoint());
    ASSERT_TRUE(altro.GetSelected(a2, b2, n2));
    EXPECT_EQ(a, a2);
    EXPECT_EQ(b, b2);
    EXPECT_EQ(n, n2);
    EXPECT_EQ(modo, altro.Painter()->Modo());
    TDialogService::Install(nullptr);
}

}  // namespace Frame_CalendarioMensile_Test_detail
