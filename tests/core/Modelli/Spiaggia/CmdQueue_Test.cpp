/*
 * Checks the command queue from its parts up to the real thread. A command is queued only if its
 * kind is neither waiting nor running; a tick takes the head, claims its busy state and sends it
 * as a message, and a listener may take ownership. Whoever takes the command must later give the
 * busy state back, or the next command that needs one stays at the head. Most tests tick by hand,
 * so the order is fixed, and only the controller tests start a thread. The last groups cover the
 * concrete commands and what they carry.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "TestSupport.h"


namespace CmdQueue_Test_detail {

namespace {

// A bare command with no label and destination view 0. The id names the kind used to refuse
// duplicates; the state is what it occupies while running, with 0 or less occupying nothing.
std::unique_ptr<TCmdQueueItemBase> Cmd(int32_t a_id, int32_t a_state) {
    return std::make_unique<TCmdQueueItemBase>(a_id, a_state, QString(), 0);
}

// A controller driven by hand, delivering into its own message manager; the listener takes each
// command over and records it.
struct QueueFixture {
    // Declared before the controller, which keeps a pointer to it, so it is built first and
    // destroyed last.
    TMessageManager mm;
    TCmdQueueController ctl{TCmdQueueController::TThreadMode::ManualTicks, &mm};
    std::vector<int32_t> delivered;
    // Set to false to play a listener that looks at the command but leaves it in the message.
    bool take = true;
    int32_t sub = 0;
    QueueFixture() {
        sub = mm.SubscribeToMessage<TCmdQueueItemMessage>([this](const void*, const TCmdQueueItemMessage& m) {
            delivered.push_back(m.Cmd()->FCmdId);
            // The returned owner is dropped at once, which destroys the command but does not
            // release the busy state. A test that goes on must call CloseState itself.
            if (take) (void)m.GetCmd_TakeOwnership();
        });
    }
    bool Add(int32_t id, int32_t state) {
        // Enqueue takes the pointer by reference and empties it only on success, so a refused
        // command is destroyed here with the local variable.
        auto c = Cmd(id, state);
        return ctl.Enqueue_ifNotExists(c);
    }
};

}  // namespace

// Busy state: every row of the transition table.
TEST(InterlockedState, TransitionTable) {
    struct Row {
        int32_t start;
        const char* event;
        int32_t arg;
        int32_t expected;
        bool result;
    };
    // A state can be claimed only from idle, and closed only by the value that holds it. Even the
    // holder cannot claim it again: with 3 held, trying 3 fails and 3 stays.
    const Row rows[] = {
        {0, "try", 3, 3, true},  {0, "close", 3, 0, false}, {3, "try", 5, 3, false},
        {3, "close", 3, 0, false}, {3, "close", 5, 3, false}, {3, "try", 3, 3, false},
    };
    for (const Row& r : rows) {
        TInterlockedStateController s;
        // A new controller is idle, so a start of 0 needs no preparation.
        if (r.start) ASSERT_TRUE(s.TryChangeState(r.start));
        bool res = false;
        if (QByteArray(r.event) == "try") res = s.TryChangeState(r.arg);
        else s.CloseState(r.arg);
        EXPECT_EQ(s.ReadState(), r.expected) << r.start << " " << r.event << " " << r.arg;
        // Closing returns nothing, so its rows expect the untouched false.
        EXPECT_EQ(res, r.result) << r.start << " " << r.event << " " << r.arg;
    }
}

TEST(CmdQueue, DequeueOfEmptyQueueGivesNothingAndLeavesTheStateIdle) {
    TCmdQueue q;
    TInterlockedStateController s;
    // An empty queue must not claim anything, or the controller would stay busy with no command to
    // release it.
    EXPECT_EQ(q.Dequeue(&s), nullptr);
    EXPECT_EQ(s.ReadState(), 0);
}

TEST(CmdQueue, SameKindIsRefusedWhileWaitingAndWhileRunning) {
    QueueFixture f;
    EXPECT_TRUE(f.Add(1, 1));
    EXPECT_FALSE(f.Add(1, 1));  // waiting
    EXPECT_TRUE(f.Add(2, 2));
    EXPECT_EQ(f.ctl.Count(), 2);
    EXPECT_TRUE(f.ctl.Tick());
    // The tick has removed command 1 from the queue, so from here only the busy state marks its
    // kind as running.
    EXPECT_EQ(f.ctl.ReadState(), 1);
    EXPECT_FALSE(f.Add(1, 1));  // running
    f.ctl.CloseState(1);
    // Closing the state frees the kind at once, although command 2 is still waiting.
    EXPECT_TRUE(f.Add(1, 1));
}

TEST(CmdQueue, RefusedAndNullCommandsStayWithTheCaller) {
    QueueFixture f;
    std::unique_ptr<TCmdQueueItemBase> none;
    EXPECT_FALSE(f.ctl.Enqueue_ifNotExists(none));
    ASSERT_TRUE(f.Add(4, 4));
    auto second = Cmd(4, 4);
    EXPECT_FALSE(f.ctl.Enqueue_ifNotExists(second));
    // The caller still owns the refused command and can retry or discard it.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(f.ctl.Count(), 1);
}

TEST(CmdQueue, DeliversOneAtATimeInOrderAndWaitsForTheBusyStateToBeGivenBack) {
    QueueFixture f;
    ASSERT_TRUE(f.Add(1, 1));
    ASSERT_TRUE(f.Add(2, 2));
    ASSERT_TRUE(f.Add(3, 3));
    EXPECT_TRUE(f.ctl.Tick());
    // A tick that cannot deliver returns false and leaves the head in place, so it can be repeated
    // at no cost.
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
    // State 0 means this command never competes for the busy state, so it can pass while 1 runs.
    ASSERT_TRUE(f.Add(9, 0));
    ASSERT_TRUE(f.Add(2, 2));
    EXPECT_TRUE(f.ctl.Tick());
    // Delivering command 9 must leave the claim of command 1 untouched.
    EXPECT_EQ(f.ctl.ReadState(), 1);
    // Command 2 is now the head and needs the state that 1 still holds.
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
        // The state was claimed for the delivery and released again because the command was still
        // in the message afterwards. That is why the next tick can deliver 2 without a CloseState.
        EXPECT_EQ(f.ctl.ReadState(), 0);
        EXPECT_TRUE(f.ctl.Tick());
        EXPECT_EQ(f.delivered, (std::vector<int32_t>{1, 2}));
    }
    {
        TMessageManager mm;
        TCmdQueueController ctl(TCmdQueueController::TThreadMode::ManualTicks, &mm);
        // This listener throws before it takes the command, so ownership never leaves the message.
        mm.SubscribeToMessage<TCmdQueueItemMessage>(
            [](const void*, const TCmdQueueItemMessage&) { throw std::runtime_error("listener failed"); });
        auto c = Cmd(5, 5);
        ASSERT_TRUE(ctl.Enqueue_ifNotExists(c));
        // The exception stays inside the tick, which still reports that a command left the queue.
        EXPECT_TRUE(ctl.Tick());
        EXPECT_EQ(ctl.ReadState(), 0);
    }
}

TEST(CmdQueue, ReceiverGuardReleasesOnEveryExitUnlessHandedOn) {
    QueueFixture f;
    ASSERT_TRUE(f.Add(1, 1));
    ASSERT_TRUE(f.ctl.Tick());
    try {
        // The guard takes over the duty to close state 1; stack unwinding runs its destructor
        // before the handler is entered.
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
        // Release returns the state and disarms the guard, so leaving the block closes nothing.
        // From then on the holder of the returned value has to close it.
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
    // Stopping also empties the queue in manual mode, where there is no thread to end. Commands
    // that were waiting are never delivered.
    f.ctl.ThreadStop();
    EXPECT_EQ(f.ctl.Count(), 0);
    EXPECT_FALSE(f.ctl.Tick());
    EXPECT_TRUE(f.delivered.empty());
}

TEST(CmdQueueItemMessage, OwnsItsCommandUntilTakenAndChecksTheDestination) {
    // The last argument is the destination view, the number the message compares against.
    TCmdQueueItemMessage m(std::make_unique<TCmdQueueItemBase>(2, 2, QString(), 4));
    EXPECT_TRUE(m.CheckDestViewId(4));
    EXPECT_FALSE(m.CheckDestViewId(3));
    auto c = m.GetCmd_TakeOwnership();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(m.OwnsCmd());
    // Once the command is taken, the message has no destination left to match and refuses even the
    // right view.
    EXPECT_FALSE(m.CheckDestViewId(4));
}

TEST(CmdQueueController, TerminateTwiceLeavesNoInstance) {
    calvexa_test::EnsureApp();
    ASSERT_NE(TCmdQueueController::Instance(), nullptr);
    TCmdQueueController::Terminate();
    // The second call finds no instance and must do nothing.
    TCmdQueueController::Terminate();
    // Asking again after the end gives null and does not build a new instance. The other tests
    // here use controllers of their own and do not depend on it.
    EXPECT_EQ(TCmdQueueController::Instance(), nullptr);
}

// The real queue thread delivers on its own thread; the test waits for the delivery itself.
TEST(CmdQueueController, QueueThreadDeliversOffTheCallingThreadAndIsRecreatedAfterAStop) {
    calvexa_test::EnsureApp();
    TMessageManager mm;
    TCmdQueueController ctl(TCmdQueueController::TThreadMode::QueueThread, &mm);
    // A promise can be fulfilled once, so each of the two deliveries gets its own.
    std::promise<std::thread::id> p1, p2;
    int n = 0;
    mm.SubscribeToMessage<TCmdQueueItemMessage>([&](const void*, const TCmdQueueItemMessage& m) {
        auto c = m.GetCmd_TakeOwnership();
        (n++ == 0 ? p1 : p2).set_value(std::this_thread::get_id());
        // Gives state 3 back, since the kind counts as running until then and a second command of
        // kind 3 has to be accepted below.
        ctl.CloseState(c->FCmdInterlockedState);
    });
    auto c = Cmd(3, 3);
    // Queueing also starts the thread; nothing here starts it explicitly.
    ASSERT_TRUE(ctl.Enqueue_ifNotExists(c));
    auto f1 = p1.get_future();
    // The wait is bounded, so a lost delivery fails the test instead of hanging it.
    ASSERT_EQ(f1.wait_for(std::chrono::milliseconds(calvexa_test::kHangMs)), std::future_status::ready);
    EXPECT_NE(f1.get(), std::this_thread::get_id());
    ctl.ThreadStop();
    EXPECT_FALSE(ctl.ThreadRunning());
    auto c2 = Cmd(3, 3);
    // After a stop the same controller accepts commands again and starts a new thread for them.
    ASSERT_TRUE(ctl.Enqueue_ifNotExists(c2));
    EXPECT_TRUE(ctl.ThreadRunning());
    auto f2 = p2.get_future();
    EXPECT_EQ(f2.wait_for(std::chrono::milliseconds(calvexa_test::kHangMs)), std::future_status::ready);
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
    // In the order of the commands above. The gaps are kinds this test does not build.
    const int32_t expected[] = {1, 2, 4, 6, 8, 11, 13, 14};
    for (size_t i = 0; i < cmds.size(); ++i) {
        EXPECT_EQ(cmds[i]->FCmdId, expected[i]);
        EXPECT_EQ(cmds[i]->FCmdInterlockedState, expected[i]);
        EXPECT_TRUE(cmds[i]->FCmdDisplayText.isEmpty());
    }
    EXPECT_EQ(cmds[0]->FCmdDestViewId, 2);
}

TEST(BeachViewCmdItems, TwoCreateBookingCommandsForDifferentCellsAreOneKind) {
    QueueFixture f;
    std::unique_ptr<TCmdQueueItemBase> a = std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
        2, false, QStringLiteral("A"), 45000.0, 1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    std::unique_ptr<TCmdQueueItemBase> b = std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
        2, false, QStringLiteral("B"), 45000.0, 1, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    QStringList log;
    auto sink = [&](const QString& s) { log << s; };
    // Takes the command by value, unlike the controller's own call, so a refused one is not handed
    // back.
    EXPECT_TRUE(BeachView_CmdQueue_EnqueueCmd(&f.ctl, std::move(a), sink));
    EXPECT_FALSE(BeachView_CmdQueue_EnqueueCmd(&f.ctl, std::move(b), sink));
    EXPECT_FALSE(BeachView_CmdQueue_EnqueueCmd(&f.ctl, nullptr, sink));
    // An attempt logs the count before queueing: 0 for the first, 1 for the second. The refused
    // one adds an error line, and a null command logs only its error, as there is no id to show.
    EXPECT_EQ(log, (QStringList{QStringLiteral("[BeachView] EnqueueCmd id 1, count: 0.."),
                                QStringLiteral("[BeachView] EnqueueCmd id 1, count: 1.."),
                                QStringLiteral("[BeachView] ERROR EnqueueCmd id 1, count: 1."),
                                QStringLiteral("[BeachView] EnqueueCmd ERROR CMD is null!")}));
}

TEST(BeachViewCmdItems, DestroyingACommandReleasesItsPayloadOnce) {
    auto params = std::make_shared<const TDiffReadParams>(nullptr, 3, 4, 5, 6, 0);
    // A weak pointer watches the payload without keeping it alive.
    std::weak_ptr<const IDiffReadParams> w = params;
    {
        TCmdQueueItem_ReadDiffBookingStateFromServer c(0, params);
        // With the test's own reference gone, the command is the only owner, so the payload's end
        // shows exactly when the command lets go.
        params.reset();
        EXPECT_EQ(c.GetDiffReadParams()->GetModTimeMax(), 3);
        EXPECT_FALSE(w.expired());
    }
    EXPECT_TRUE(w.expired());
}

// The head decides: a command taking no busy state always leaves; one taking a state leaves only
// when the state is idle, and then holds it.
TEST(CmdQueue, DequeueDependsOnTheHeadsStateAndTheBusyState) {
    struct Row {
        int32_t headState;
        int32_t busy;  // 0: idle
        bool leaves;
        int32_t busyAfter;
    };
    // Negative head states behave like 0: they leave at any time and do not change the busy state.
    // A head needing 5 waits behind 7 and just the same behind 5, since equal kinds may not
    // overlap.
    const Row rows[] = {
        {0, 0, true, 0}, {-1, 0, true, 0}, {0, 7, true, 7}, {-3, 7, true, 7}, {5, 0, true, 5}, {5, 7, false, 7}, {5, 5, false, 5},
    };
    for (const Row& r : rows) {
        TCmdQueue q;
        TInterlockedStateController s;
        if (r.busy) ASSERT_TRUE(s.TryChangeState(r.busy));
        // Plain Enqueue skips the duplicate check, so the row tests the head rule alone.
        q.Enqueue(Cmd(9, r.headState));
        auto c = q.Dequeue(&s);
        EXPECT_EQ(c != nullptr, r.leaves) << r.headState << " " << r.busy;
        EXPECT_EQ(q.Count(), r.leaves ? 0 : 1) << r.headState << " " << r.busy;
        EXPECT_EQ(s.ReadState(), r.busyAfter) << r.headState << " " << r.busy;
    }
    // Without a state controller only commands that take no busy state leave.
    TCmdQueue q;
    q.Enqueue(Cmd(1, 1));
    // With no controller there is nowhere to claim state 1, so the command stays queued, as the
    // check for id 1 below relies on.
    EXPECT_EQ(q.Dequeue(nullptr), nullptr);
    EXPECT_FALSE(q.CmdId_Exists_or_Executing(2, nullptr));
    EXPECT_TRUE(q.CmdId_Exists_or_Executing(1, nullptr));
}

TEST(CmdQueue, CloseStateOfZeroOrLessOrOfAnotherKindChangesNothing) {
    QueueFixture f;
    ASSERT_TRUE(f.Add(3, 3));
    ASSERT_TRUE(f.ctl.Tick());
    // Zero and negatives stand for commands that never claimed anything, so closing them must not
    // free the state held by 3.
    for (int32_t s : {0, -3, 2, 4}) {
        f.ctl.CloseState(s);
        EXPECT_EQ(f.ctl.ReadState(), 3) << s;
    }
    f.ctl.CloseState(3);
    EXPECT_EQ(f.ctl.ReadState(), 0);
}

TEST(CmdQueueController, NeedCreateThreadUntilAThreadRunsAndAgainAfterItsStop) {
    calvexa_test::EnsureApp();
    TMessageManager mm;
    TCmdQueueController ctl(TCmdQueueController::TThreadMode::QueueThread, &mm);
    EXPECT_TRUE(ctl.NeedCreateThread());
    // No listener is subscribed and the command has state 0, so its delivery leaves no busy state
    // behind.
    auto c = Cmd(8, 0);
    ASSERT_TRUE(ctl.Enqueue_ifNotExists(c));
    EXPECT_FALSE(ctl.NeedCreateThread());
    ctl.ThreadStop();
    EXPECT_TRUE(ctl.NeedCreateThread());
    // Holds whether the thread delivered the command before the stop or the stop dropped it.
    EXPECT_EQ(ctl.Count(), 0);
}

// Every kind: its class, id and busy state equal to its ordinal, the creator's view id, no label.
TEST(BeachViewCmdItems, EveryKindCarriesItsOrdinalAndTheCreatorsViewId) {
    using P = TSingoloGiorno_Porzione_Enum;
    struct Row {
        std::unique_ptr<TBeachViewCmdBase> cmd;
        TCmdQueueItemId kind;
        int32_t view;
    };
    // Rows own their commands and can only be moved, so they are pushed one by one; an initializer
    // list would need copies. The order matters, as the payload checks below pick rows by index.
    std::vector<Row> rows;
    rows.push_back({std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(2, false, QStringLiteral("C"), 45000.0, 1, P::SoloMattina),
                    TCmdQueueItemId::cmdqiid_OpenView_CreateBooking, 2});
    rows.push_back({std::make_unique<TCmdQueueItem_OpenView_EditBooking>(4, QStringLiteral("B"), QStringLiteral("C"), 45000.0, P::SoloPomeriggio),
                    TCmdQueueItemId::cmdqiid_OpenView_EditBooking, 4});
    rows.push_back({std::make_unique<TCmdQueueItem_OpenView_Booking_DirectCmd>(
                        12, QStringLiteral("B"), TBeachView_SharedState_MsgID::bvssmid_Booking_Tel, QStringLiteral("C"), 45000.0, 45001.0),
                    TCmdQueueItemId::cmdqiid_OpenView_BookingDirectCmd, 12});
    rows.push_back({std::make_unique<TCmdQueueItem_OpenView_SelectOneBooking>(3, QString(), 0.0, 0.0),
                    TCmdQueueItemId::cmdqiid_OpenView_SelectOneBooking, 3});
    rows.push_back({std::make_unique<TCmdQueueItem_ReadBookingStateFromServer>(0),
                    TCmdQueueItemId::cmdqiid_ReadBookingStateFromServer, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_ReadDiffBookingStateFromServer>(0, nullptr),
                    TCmdQueueItemId::cmdqiid_ReadDiffBookingStateFromServer, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_Repository_Read_BookingTexts>(0, 77),
                    TCmdQueueItemId::cmdqiid_Repository_Read_BookingTexts, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_ShowViewTableau>(0), TCmdQueueItemId::cmdqiid_OpenView_Tableau, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_ShowViewSearch>(0), TCmdQueueItemId::cmdqiid_OpenView_Search, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_ShowViewLists>(0), TCmdQueueItemId::cmdqiid_OpenView_Lists, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_ShowViewStat>(0), TCmdQueueItemId::cmdqiid_OpenView_Stat, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_ShowViewVisioneComplessiva>(0),
                    TCmdQueueItemId::cmdqiid_OpenView_VisioneComplessiva, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_PrintGrigliaArredi>(0), TCmdQueueItemId::cmdqiid_PrintGrigliaArredi, 0});
    rows.push_back({std::make_unique<TCmdQueueItem_SetObservationPeriod>(0, nullptr),
                    TCmdQueueItemId::cmdqiid_SetObservationPeriod, 0});
    ASSERT_EQ(rows.size(), 14u);  // kinds 1 to 14
    for (const Row& r : rows) {
        const int32_t k = int32_t(r.kind);
        EXPECT_EQ(r.cmd->FCmdId, k);
        EXPECT_EQ(r.cmd->FCmdInterlockedState, k);
        // Checked apart from the id, because the kind is what the casts below rely on.
        EXPECT_EQ(r.cmd->Kind(), r.kind);
        EXPECT_EQ(r.cmd->FCmdDestViewId, r.view) << k;
        EXPECT_TRUE(r.cmd->FCmdDisplayText.isEmpty()) << k;
    }
    // The payloads are carried as given.
    const auto* d = static_cast<const TCmdQueueItem_OpenView_Booking_DirectCmd*>(rows[2].cmd.get());
    // The static cast is unchecked: it is valid only while row 2 is the direct command. Inserting
    // a row before it means changing the index here and for row 6.
    EXPECT_EQ(d->FBookingCmdId, TBeachView_SharedState_MsgID::bvssmid_Booking_Tel);
    EXPECT_EQ(d->FObservedDateEnd, 45001.0);
    EXPECT_EQ(static_cast<const TCmdQueueItem_Repository_Read_BookingTexts*>(rows[6].cmd.get())->FModTimeMax, 77);
    const auto* cb = static_cast<const TCmdQueueItem_OpenView_CreateBooking*>(rows[0].cmd.get());
    EXPECT_EQ(cb->Fporzione, P::SoloMattina);
    EXPECT_EQ(cb->FnumeroDiGG, 1);
}

// A set-period command without a model is a valid command (it stands for today); one with a model
// keeps it alive until the command goes, and lets it go once.
TEST(BeachViewCmdItems, SetObservationPeriodHoldsItsModelUntilItGoes) {
    QueueFixture f;
    std::unique_ptr<TCmdQueueItemBase> vuoto = std::make_unique<TCmdQueueItem_SetObservationPeriod>(0, nullptr);
    EXPECT_TRUE(f.ctl.Enqueue_ifNotExists(vuoto));
    EXPECT_TRUE(f.ctl.Tick());
    EXPECT_EQ(f.delivered, (std::vector<int32_t>{14}));
    // The fixture's listener destroyed the command but left state 14 claimed, so it is closed by
    // hand.
    f.ctl.CloseState(14);

    std::shared_ptr<const ISelezionaDataDaCalendarioModel> m = TSelezionaDataDaCalendarioModelFactory::Prepare_Period(
        DateTimeCore::EncodeDate(2024, 7, 1), DateTimeCore::EncodeDate(2024, 7, 3));
    std::weak_ptr<const ISelezionaDataDaCalendarioModel> w = m;
    // Moving the model in leaves the command as its only owner; a copy would keep it alive after
    // the reset and the last check would fail.
    auto c = std::make_unique<TCmdQueueItem_SetObservationPeriod>(0, std::move(m));
    // Both ends count: 1 to 3 July is three days.
    EXPECT_EQ(c->FModel->GetNumeroDiGiorni(), 3);
    EXPECT_FALSE(w.expired());
    c.reset();
    EXPECT_TRUE(w.expired());
}

}  // namespace CmdQueue_Test_detail
