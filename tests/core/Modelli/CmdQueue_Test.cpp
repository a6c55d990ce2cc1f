/*
 * Exercises the command queue from the busy state up to the beach view's commands. A command goes
 * in through Enqueue_ifNotExists, a tick or the queue thread takes the head and sets its busy
 * state, and a TCmdQueueItemMessage carries it to the subscribed listener. Whoever takes the
 * command over must give the state back with CloseState, or the next command that needs one keeps
 * waiting. Most tests drive the ticks by hand through QueueFixture, so the order of events is
 * fixed; one runs the real thread.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <vector>

#include "Modelli/BeachView_CmdQueueItems_Unit.h"
#include "Modelli/CmdQueue_Unit.h"
#include "TestSupport.h"

namespace {

// Id and busy state are separate arguments, so a test can also build a command with state 0, which
// occupies nothing.
std::unique_ptr<TCmdQueueItemBase> Cmd(int32_t a_id, int32_t a_state) {
    return std::make_unique<TCmdQueueItemBase>(a_id, a_state, QString(), 0);
}

// A controller driven by hand, delivering into its own message manager; the listener takes each
// command over and records it.
struct QueueFixture {
    // Declared before the controller, which receives its address on construction; members are
    // destroyed in reverse, so the manager also outlives the controller.
    TMessageManager mm;
    TCmdQueueController ctl{TCmdQueueController::TThreadMode::ManualTicks, &mm};
    std::vector<int32_t> delivered;
    // When false, the listener leaves the command inside the message, which counts as a delivery
    // nobody took over.
    bool take = true;
    int32_t sub = 0;
    QueueFixture() {
        // The handler captures this, so a fixture must stay where it was built and not be copied
        // or moved.
        sub = mm.SubscribeToMessage<TCmdQueueItemMessage>([this](const void*, const TCmdQueueItemMessage& m) {
            delivered.push_back(m.Cmd()->FCmdId);
            // The command is dropped at once, but its busy state remains set: after a tick, the
            // test itself has to call CloseState.
            if (take) (void)m.GetCmd_TakeOwnership();
        });
    }
    // The local pointer keeps a refused command, which is then destroyed on return; tests that
    // look at a refused command call the controller directly.
    bool Add(int32_t id, int32_t state) {
        auto c = Cmd(id, state);
        return ctl.Enqueue_ifNotExists(c);
    }
};

}  // namespace

// Busy state: every row of the transition table.
TEST(InterlockedState, TransitionTable) {
    // State 0 is idle. The result column holds what TryChangeState returns; it is false in the
    // "close" rows, where no result is taken.
    struct Row {
        int32_t start;
        const char* event;
        int32_t arg;
        int32_t expected;
        bool result;
    };
    // Only idle can be entered, and only the holder's value closes: from 3, "close" 5 leaves 3,
    // while "close" 3 gives 0. Trying 3 again from 3 fails as well, so the state is not
    // re-entrant.
    const Row rows[] = {
        {0, "try", 3, 3, true},  {0, "close", 3, 0, false}, {3, "try", 5, 3, false},
        {3, "close", 3, 0, false}, {3, "close", 5, 3, false}, {3, "try", 3, 3, false},
    };
    for (const Row& r : rows) {
        TInterlockedStateController s;
        // A new controller is already idle, so only a non-zero start has to be set.
        if (r.start) ASSERT_TRUE(s.TryChangeState(r.start));
        bool res = false;
        if (QByteArray(r.event) == "try") res = s.TryChangeState(r.arg);
        else s.CloseState(r.arg);
        EXPECT_EQ(s.ReadState(), r.expected) << r.start << " " << r.event << " " << r.arg;
        EXPECT_EQ(res, r.result) << r.start << " " << r.event << " " << r.arg;
    }
}

TEST(CmdQueue, DequeueOfEmptyQueueGivesNothingAndLeavesTheStateIdle) {
    TCmdQueue q;
    TInterlockedStateController s;
    EXPECT_EQ(q.Dequeue(&s), nullptr);
    EXPECT_EQ(s.ReadState(), 0);
}

TEST(CmdQueue, SameKindIsRefusedWhileWaitingAndWhileRunning) {
    QueueFixture f;
    EXPECT_TRUE(f.Add(1, 1));
    EXPECT_FALSE(f.Add(1, 1));  // waiting
    EXPECT_TRUE(f.Add(2, 2));
    EXPECT_EQ(f.ctl.Count(), 2);
    // The tick moves command 1 from waiting to running, so the next refusal comes from the busy
    // state and no longer from the queue.
    EXPECT_TRUE(f.ctl.Tick());
    EXPECT_EQ(f.ctl.ReadState(), 1);
    EXPECT_FALSE(f.Add(1, 1));  // running
    f.ctl.CloseState(1);
    // Kind 1 is accepted again although 2 still waits, because neither the queue nor the busy
    // state holds a 1 now.
    EXPECT_TRUE(f.Add(1, 1));
}

TEST(CmdQueue, RefusedAndNullCommandsStayWithTheCaller) {
    QueueFixture f;
    std::unique_ptr<TCmdQueueItemBase> none;
    EXPECT_FALSE(f.ctl.Enqueue_ifNotExists(none));
    ASSERT_TRUE(f.Add(4, 4));
    auto second = Cmd(4, 4);
    EXPECT_FALSE(f.ctl.Enqueue_ifNotExists(second));
    // The pointer is passed by reference and emptied only on acceptance, so the caller can still
    // use or retry a refused command.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(f.ctl.Count(), 1);
}

TEST(CmdQueue, DeliversOneAtATimeInOrderAndWaitsForTheBusyStateToBeGivenBack) {
    QueueFixture f;
    ASSERT_TRUE(f.Add(1, 1));
    ASSERT_TRUE(f.Add(2, 2));
    ASSERT_TRUE(f.Add(3, 3));
    EXPECT_TRUE(f.ctl.Tick());
    EXPECT_FALSE(f.ctl.Tick());  // 1 still runs: 2 waits at the head
    EXPECT_FALSE(f.ctl.Tick());
    f.ctl.CloseState(7);  // not the running kind: nothing changes
    EXPECT_FALSE(f.ctl.Tick());
    f.ctl.CloseState(1);
    EXPECT_TRUE(f.ctl.Tick());
    f.ctl.CloseState(2);
    EXPECT_TRUE(f.ctl.Tick());
    EXPECT_EQ(f.delivered, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(f.ctl.Count(), 0);
}

TEST(CmdQueue, CommandWithoutBusyStateIsDeliveredWhileAnotherRunsButTheOneBehindItWaits) {
    QueueFixture f;
    ASSERT_TRUE(f.Add(1, 1));
    ASSERT_TRUE(f.ctl.Tick());
    // State 0 needs no turn, so 9 can pass while 1 runs. It does not overtake, though: it is
    // simply at the head when the tick comes.
    ASSERT_TRUE(f.Add(9, 0));
    ASSERT_TRUE(f.Add(2, 2));
    EXPECT_TRUE(f.ctl.Tick());
    // Delivering 9 must not overwrite the state that command 1 still holds.
    EXPECT_EQ(f.ctl.ReadState(), 1);
    EXPECT_FALSE(f.ctl.Tick());
    EXPECT_EQ(f.delivered, (std::vector<int32_t>{1, 9}));
}

// A delivery that nobody takes over, or whose listener fails before taking it, gives the busy
// state back, so the queue never stays blocked.
TEST(CmdQueue, UntakenOrFailedDeliveryReleasesTheBusyState) {
    {
        QueueFixture f;
        f.take = false;
        ASSERT_TRUE(f.Add(1, 1));
        ASSERT_TRUE(f.Add(2, 2));
        EXPECT_TRUE(f.ctl.Tick());
        // Nobody took command 1, so its state is already free when the tick returns, and the next
        // tick can deliver 2 without a CloseState.
        EXPECT_EQ(f.ctl.ReadState(), 0);
        EXPECT_TRUE(f.ctl.Tick());
        EXPECT_EQ(f.delivered, (std::vector<int32_t>{1, 2}));
    }
    {
        TMessageManager mm;
        TCmdQueueController ctl(TCmdQueueController::TThreadMode::ManualTicks, &mm);
        mm.SubscribeToMessage<TCmdQueueItemMessage>(
            [](const void*, const TCmdQueueItemMessage&) { throw std::runtime_error("listener failed"); });
        auto c = Cmd(5, 5);
        ASSERT_TRUE(ctl.Enqueue_ifNotExists(c));
        // The listener's exception does not leave Tick, which still reports a delivery.
        EXPECT_TRUE(ctl.Tick());
        EXPECT_EQ(ctl.ReadState(), 0);
    }
}

TEST(CmdQueue, ReceiverGuardReleasesOnEveryExitUnlessHandedOn) {
    QueueFixture f;
    ASSERT_TRUE(f.Add(1, 1));
    ASSERT_TRUE(f.ctl.Tick());
    try {
        // The guard adopts the state the tick has set; unwinding from the throw runs its
        // destructor, which closes state 1.
        TCmdStateGuard g(&f.ctl, 1);
        throw std::runtime_error("task failed");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(f.ctl.ReadState(), 0);

    ASSERT_TRUE(f.Add(2, 2));
    ASSERT_TRUE(f.ctl.Tick());
    int32_t handedOn = 0;
    {
        TCmdStateGuard g(&f.ctl, 2);
        // Release returns the state value and disarms the guard, so leaving the scope closes
        // nothing and the duty to call CloseState passes to the holder of handedOn.
        handedOn = g.Release();  // a view now holds it
    }
    EXPECT_EQ(f.ctl.ReadState(), 2);
    f.ctl.CloseState(handedOn);
    EXPECT_EQ(f.ctl.ReadState(), 0);
}

TEST(CmdQueue, ThreadStopDropsWaitingCommands) {
    QueueFixture f;
    ASSERT_TRUE(f.Add(1, 1));
    ASSERT_TRUE(f.Add(2, 2));
    f.ctl.ThreadStop();
    EXPECT_EQ(f.ctl.Count(), 0);
    EXPECT_FALSE(f.ctl.Tick());
    EXPECT_TRUE(f.delivered.empty());
}

TEST(CmdQueueItemMessage, OwnsItsCommandUntilTakenAndChecksTheDestination) {
    TCmdQueueItemMessage m(std::make_unique<TCmdQueueItemBase>(2, 2, QString(), 4));
    EXPECT_TRUE(m.CheckDestViewId(4));
    EXPECT_FALSE(m.CheckDestViewId(3));
    auto c = m.GetCmd_TakeOwnership();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(m.OwnsCmd());
    // View 4 matched before, but once the command is taken the message has no destination left to
    // compare.
    EXPECT_FALSE(m.CheckDestViewId(4));
}

TEST(CmdQueueController, TerminateTwiceLeavesNoInstance) {
    calvexa_test::EnsureApp();
    // Shows that an instance existed, so the null check after the two calls proves something. The
    // other controller tests here build their own controllers and do not depend on this one.
    ASSERT_NE(TCmdQueueController::Instance(), nullptr);
    TCmdQueueController::Terminate();
    TCmdQueueController::Terminate();
    EXPECT_EQ(TCmdQueueController::Instance(), nullptr);
}

// The real queue thread delivers on its own thread; the test waits for the delivery itself.
TEST(CmdQueueController, QueueThreadDeliversOffTheCallingThreadAndIsRecreatedAfterAStop) {
    calvexa_test::EnsureApp();
    TMessageManager mm;
    TCmdQueueController ctl(TCmdQueueController::TThreadMode::QueueThread, &mm);
    // One promise per delivery, since a promise can be set only once; n selects p1 for the first
    // and p2 for the second.
    std::promise<std::thread::id> p1, p2;
    int n = 0;
    mm.SubscribeToMessage<TCmdQueueItemMessage>([&](const void*, const TCmdQueueItemMessage& m) {
        auto c = m.GetCmd_TakeOwnership();
        (n++ == 0 ? p1 : p2).set_value(std::this_thread::get_id());
        // The handler took the command over, so it must free state 3 itself; a kind that still
        // runs would be refused on the second enqueue.
        ctl.CloseState(c->FCmdInterlockedState);
    });
    auto c = Cmd(3, 3);
    ASSERT_TRUE(ctl.Enqueue_ifNotExists(c));
    auto f1 = p1.get_future();
    // The time limit turns a lost delivery into a failed test instead of an endless wait.
    ASSERT_EQ(f1.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(f1.get(), std::this_thread::get_id());
    ctl.ThreadStop();
    EXPECT_FALSE(ctl.ThreadRunning());
    auto c2 = Cmd(3, 3);
    ASSERT_TRUE(ctl.Enqueue_ifNotExists(c2));
    // Enqueuing alone brings the stopped thread back; no separate start call is made.
    EXPECT_TRUE(ctl.ThreadRunning());
    auto f2 = p2.get_future();
    EXPECT_EQ(f2.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

// Every kind's command takes the busy state of its own ordinal and carries no label.
TEST(BeachViewCmdItems, KindsSetIdAndBusyStateToTheirOrdinal) {
    std::vector<std::unique_ptr<TBeachViewCmdBase>> cmds;
    cmds.push_back(std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(2, true, QStringLiteral("C1"), 45000.0, 3,
                                                                          TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
    cmds.push_back(std::make_unique<TCmdQueueItem_OpenView_EditBooking>(4, QStringLiteral("B"), QString(), 0.0,
                                                                        TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
    cmds.push_back(std::make_unique<TCmdQueueItem_OpenView_SelectOneBooking>(3, QString(), 0.0, 0.0));
    cmds.push_back(std::make_unique<TCmdQueueItem_ReadDiffBookingStateFromServer>(0, nullptr));
    cmds.push_back(std::make_unique<TCmdQueueItem_ShowViewTableau>(0));
    cmds.push_back(std::make_unique<TCmdQueueItem_ShowViewStat>(0));
    cmds.push_back(std::make_unique<TCmdQueueItem_PrintGrigliaArredi>(0));
    cmds.push_back(std::make_unique<TCmdQueueItem_SetObservationPeriod>(0, nullptr));
    // Matched by index with the commands pushed above, so a new kind must be added at the same
    // place in both. The ordinals have gaps.
    const int32_t expected[] = {1, 2, 4, 6, 8, 11, 13, 14};
    for (size_t i = 0; i < cmds.size(); ++i) {
        EXPECT_EQ(cmds[i]->FCmdId, expected[i]);
        EXPECT_EQ(cmds[i]->FCmdInterlockedState, expected[i]);
        EXPECT_TRUE(cmds[i]->FCmdDisplayText.isEmpty());
    }
    EXPECT_EQ(cmds[0]->FCmdDestViewId, 2);
}

// A command's kind decides on duplicates, not its payload: cells A and B differ, yet the second
// request is refused while the first waits.
TEST(BeachViewCmdItems, TwoCreateBookingCommandsForDifferentCellsAreOneKind) {
    QueueFixture f;
    std::unique_ptr<TCmdQueueItemBase> a = std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
        2, false, QStringLiteral("A"), 45000.0, 1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    std::unique_ptr<TCmdQueueItemBase> b = std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
        2, false, QStringLiteral("B"), 45000.0, 1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    QStringList log;
    auto sink = [&](const QString& s) { log << s; };
    EXPECT_TRUE(BeachView_CmdQueue_EnqueueCmd(&f.ctl, std::move(a), sink));
    EXPECT_FALSE(BeachView_CmdQueue_EnqueueCmd(&f.ctl, std::move(b), sink));
    EXPECT_FALSE(BeachView_CmdQueue_EnqueueCmd(&f.ctl, nullptr, sink));
    // The count is read before the command joins. The accepted one logs a single line with 0, the
    // refused one logs its attempt and then an error, both with 1, and null logs only an error.
    EXPECT_EQ(log, (QStringList{QStringLiteral("[BeachView] EnqueueCmd id 1, count: 0.."),
                                QStringLiteral("[BeachView] EnqueueCmd id 1, count: 1.."),
                                QStringLiteral("[BeachView] ERROR EnqueueCmd id 1, count: 1."),
                                QStringLiteral("[BeachView] EnqueueCmd ERROR CMD is null!")}));
}

TEST(BeachViewCmdItems, DestroyingACommandReleasesItsPayloadOnce) {
    auto params = std::make_shared<const TDiffReadParams>(nullptr, 3, 4, 5, 6, 0);
    std::weak_ptr<const IDiffReadParams> w = params;
    {
        TCmdQueueItem_ReadDiffBookingStateFromServer c(0, params);
        // Drops the test's own reference, leaving the command as sole owner; the weak pointer can
        // then show that the payload lives exactly as long as the command.
        params.reset();
        EXPECT_EQ(c.GetDiffReadParams()->GetModTimeMax(), 3);
        EXPECT_FALSE(w.expired());
    }
    EXPECT_TRUE(w.expired());
}
