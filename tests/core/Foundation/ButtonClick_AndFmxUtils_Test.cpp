/*
 * Exercises the delayed click guard, the main-thread check and the application closing flag. A
 * click passes through Programma, which captures the position at once, records the sender as
 * pending and leaves the action to the event loop, so the tests must pump events with Attendi or
 * AttendiFinche before they look at its effects. The pending slot, the closing flag, the dialog
 * service and the error hook are shared by the whole process, which is why the fixture resets them
 * after each test.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <memory>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UIKitTestWait.h"

using namespace Qt::StringLiterals;

namespace ButtonClick_AndFmxUtils_Test_detail {
using uikit_test::Attendi;
using uikit_test::AttendiFinche;

// Returns fixed coordinates so that a test can compare them exactly. The bounds count as valid
// only when there is a sender.
std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition> CatturaFinta(QObject* a_sender) {
    return std::make_shared<TOpaqueWaitView_ClickedControl_CapturePosition>(
        TOpaqueWaitViewPosition::oevp_PressedControl, a_sender != nullptr, QRectF(1, 2, 3, 4), QPointF(5, 6));
}

// Schedules a click with the fake capture and no before-action hook. The short default delay keeps
// the tests quick.
void Clic(QObject* a_sender, std::function<void()> a_proc, int64_t a_delay = 5) {
    TButtonClickGuard::Programma(a_sender, std::move(a_proc), a_delay, CatturaFinta, nullptr);
}

class ButtonClickGuardTest : public ::testing::Test {
protected:
    void SetUp() override { calvexa_test::EnsureApp(); }
    void TearDown() override {
        // Cleared first, because an action that comes due while the flag is set is discarded, and
        // the flag would otherwise carry over into the next test.
        SetApplicationTerminating(false);
        // Let anything still pending run out before the next test.
        AttendiFinche([] { return TButtonClickGuard::PendingSender() == nullptr; });
        TDialogService::Install(nullptr);
        TUIExceptionGuard::SetOnErrore(nullptr);
    }
};

TEST_F(ButtonClickGuardTest, MainThreadCheckRaisesOnlyOffTheMainThread) {
    EXPECT_TRUE(IsMainThread());
    EXPECT_NO_THROW(CheckMainThread());
    QString message;
    // Starts as true so that a false value proves the worker really wrote it.
    bool offMain = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        offMain = IsMainThread();
        // The exception has to be caught inside the worker, since one that leaves a thread's
        // function ends the process. The message is handed over through a local, which is read
        // only after wait() has returned.
        try {
            CheckMainThread();
        } catch (const Exception& e) {
            message = e.Message();
        }
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(calvexa_test::kHangMs));
    EXPECT_FALSE(offMain);
    EXPECT_EQ(message, u"Requires Main thread."_s);
}

struct TDelayCase {
    int64_t asked;
    int64_t waited;
};

class ButtonClickDelayTest : public ButtonClickGuardTest, public ::testing::WithParamInterface<TDelayCase> {};

// The clock starts before the click, so the elapsed time can't come out shorter than the real
// delay. Zero and negative requests are replaced by 200 ms, while a positive one such as 70 is
// kept.
TEST_P(ButtonClickDelayTest, ActionRunsNoEarlierThanTheDelayAfterTheClick) {
    const TDelayCase c = GetParam();
    EXPECT_EQ(TButtonClickGuard::DelayEffettivo(c.asked), c.waited);
    QObject button;
    QElapsedTimer t;
    t.start();
    int64_t ranAfter = -1;
    Clic(
        &button, [&] { ranAfter = t.elapsed(); }, c.asked);
    // The action must not run inside the call itself, whatever delay was asked for.
    EXPECT_EQ(ranAfter, -1);
    ASSERT_TRUE(AttendiFinche([&] { return ranAfter >= 0; }));
    EXPECT_GE(ranAfter, c.waited);
}

INSTANTIATE_TEST_SUITE_P(Delays, ButtonClickDelayTest,
                         ::testing::Values(TDelayCase{0, 200}, TDelayCase{-5, 200}, TDelayCase{70, 70}));

TEST_F(ButtonClickGuardTest, SecondClickOnTheSameObjectWhilePendingIsIgnored) {
    QObject button;
    int runs = 0;
    Clic(&button, [&] { ++runs; });
    EXPECT_EQ(TButtonClickGuard::PendingSender(), &button);
    // Adding 100 tells the outcomes apart: 1 means the second click was dropped, 100 that it
    // replaced the first, and 101 that both ran.
    Clic(&button, [&] { runs += 100; });
    ASSERT_TRUE(AttendiFinche([&] { return runs > 0; }));
    // Leaves time for a wrongly queued second action, due after 5 ms, to show itself before the
    // count is checked.
    Attendi(20);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TButtonClickGuard::PendingSender(), nullptr);

    Clic(&button, [&] { ++runs; });  // after the action: scheduled again
    ASSERT_TRUE(AttendiFinche([&] { return runs == 2; }));
}

// Emptying the slot doesn't cancel what is already scheduled. The first button click, the two
// clicks without sender and the last button click all run, which gives 1 + 2 + 1 = 4.
TEST_F(ButtonClickGuardTest, ClickWithoutSenderAlwaysRunsAndEmptiesTheSlot) {
    QObject button;
    int runs = 0;
    Clic(
        &button, [&] { ++runs; }, 30);
    Clic(nullptr, [&] { ++runs; });
    Clic(nullptr, [&] { ++runs; });
    EXPECT_EQ(TButtonClickGuard::PendingSender(), nullptr);
    Clic(
        &button, [&] { ++runs; }, 30);  // the slot was emptied: accepted again
    ASSERT_TRUE(AttendiFinche([&] { return runs == 4; }));
}

TEST_F(ButtonClickGuardTest, LastClickPositionIsTheCaptureOfTheLastClick) {
    QObject button;
    bool ran = false;
    Clic(&button, [&] { ran = true; });
    // Read before any event is processed, which shows that the position is captured during the
    // click and not when the action runs.
    const auto pos = ButtonClick_GetLastClickPosition();
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->GetViewPosition(), TOpaqueWaitViewPosition::oevp_PressedControl);
    EXPECT_TRUE(pos->GetSenderBoundsInScreenCoordinatesValid());
    EXPECT_EQ(pos->GetSenderBoundsInScreenCoordinates(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(pos->GetMouseScreenPos(), QPointF(5, 6));
    ASSERT_TRUE(AttendiFinche([&] { return ran; }));
}

TEST_F(ButtonClickGuardTest, InvalidCaptureHasAZeroRectangle) {
    TOpaqueWaitView_ClickedControl_CapturePosition c(TOpaqueWaitViewPosition::oevp_PressedControl, false,
                                                     QRectF(1, 2, 3, 4), QPointF(9, 9));
    // When the bounds are flagged as invalid, the rectangle passed in is replaced by an empty one,
    // but the mouse position is still kept.
    EXPECT_FALSE(c.GetSenderBoundsInScreenCoordinatesValid());
    EXPECT_EQ(c.GetSenderBoundsInScreenCoordinates(), QRectF());
    EXPECT_EQ(c.GetMouseScreenPos(), QPointF(9, 9));
}

TEST_F(ButtonClickGuardTest, ActionNeverRunsWhileTheApplicationIsClosing) {
    QObject button;
    bool ran = false;
    Clic(
        &button, [&] { ran = true; }, 10);
    // Set after the click was accepted, so it is the moment of running that is tested and not the
    // scheduling.
    SetApplicationTerminating(true);
    EXPECT_TRUE(IsApplicationTerminating());
    Attendi(50);
    EXPECT_FALSE(ran);
    SetApplicationTerminating(false);
    // With the flag cleared again, a second wait shows that the action was discarded and not
    // merely postponed.
    Attendi(20);
    EXPECT_FALSE(ran);
}

TEST_F(ButtonClickGuardTest, ActionOfADestroyedSenderIsDropped) {
    bool ran = false;
    {
        QObject button;
        Clic(
            &button, [&] { ran = true; }, 10);
    }
    // Checked before any event is processed: destroying the sender frees the slot at once, so no
    // pointer to a dead object stays behind.
    EXPECT_EQ(TButtonClickGuard::PendingSender(), nullptr);
    Attendi(50);
    EXPECT_FALSE(ran);
}

// Records the messages that would be shown to the user, so that no window opens and the test can
// compare the texts.
class TRegistraMessaggi final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Testi.append(a_testo); }
    QStringList Testi;
};

// An exception from an action doesn't reach the event loop's caller. Its message goes to the error
// hook and to the dialog, and the slot is released, so the button can be clicked again.
TEST_F(ButtonClickGuardTest, ActionThatRaisesIsLoggedShownAndFreesTheSlot) {
    auto dialog = std::make_shared<TRegistraMessaggi>();
    TDialogService::Install(dialog);
    QString logged;
    TUIExceptionGuard::SetOnErrore([&](const QString&, const QString& a_msg) { logged = a_msg; });
    QObject button;
    Clic(&button, [] { throw Exception(u"Salvataggio non riuscito."_s); });
    ASSERT_TRUE(AttendiFinche([&] { return !logged.isEmpty(); }));
    EXPECT_EQ(logged, u"Salvataggio non riuscito."_s);
    EXPECT_EQ(dialog->Testi, QStringList{u"Salvataggio non riuscito."_s});
    EXPECT_EQ(TButtonClickGuard::PendingSender(), nullptr);
}

TEST_F(ButtonClickGuardTest, CaptureThatRaisesSchedulesNothingAndLaterClicksStillCount) {
    QObject button;
    int runs = 0;
    // The capture runs inside Programma, so its exception reaches the caller directly. The action
    // of this failed click is never counted, and the later wait for runs == 1 is met by the second
    // click alone.
    EXPECT_THROW(TButtonClickGuard::Programma(
                     &button, [&] { ++runs; }, 5,
                     [](QObject*) -> std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition> {
                         throw Exception(u"capture"_s);
                     },
                     nullptr),
                 Exception);
    EXPECT_EQ(TButtonClickGuard::PendingSender(), nullptr);
    Clic(&button, [&] { ++runs; });
    ASSERT_TRUE(AttendiFinche([&] { return runs == 1; }));
}

TEST_F(ButtonClickGuardTest, BeforeActionHookRunsFirstWithTheSender) {
    QObject button;
    QStringList order;
    QObject* seen = nullptr;
    // Calls Programma directly because Clic passes no hook. The hook gets the sender and must
    // finish before the action starts, as the recorded order shows.
    TButtonClickGuard::Programma(
        &button, [&] { order.append(u"azione"_s); }, 5, CatturaFinta,
        [&](QObject* a_sender) {
            seen = a_sender;
            order.append(u"prima"_s);
        });
    ASSERT_TRUE(AttendiFinche([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QStringList{u"prima"_s, u"azione"_s}));
    EXPECT_EQ(seen, &button);
}

TEST(AppCloseGate, NothingForbidsClosing) {
    EXPECT_TRUE(AppCanCloseNow());
    // Recording a close request doesn't change the answer.
    AppCloseRequest_Set();
    EXPECT_TRUE(AppCanCloseNow());
}

}  // namespace
