/*
 * Exercises an event that stays signalled once set, so later waits return at once. A wait with a
 * timeout returns in either case, and SetEventReceived tells whether the signal came. The second
 * type also hands a result and a message from the signaller to the waiter.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "Foundation/WaitEvent_Unit.h"

using namespace Qt::StringLiterals;

TEST(TWaitEvent, AWaiterOnAnotherThreadWakesUpWhenSignalled) {
    auto ev = std::make_shared<TWaitEvent>();
    std::atomic<bool> svegliato{false};
    std::thread waiter([ev, &svegliato] {
        ev->Wait();
        svegliato = true;
    });
    // Gives the waiter time to block; if it starts later, the check below still holds.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(svegliato);
    ev->SetEvent();
    waiter.join();
    EXPECT_TRUE(svegliato);
    EXPECT_TRUE(ev->SetEventReceived());
}

TEST(TWaitEvent, OnceSignalledEveryLaterWaitReturnsAtOnce) {
    TWaitEvent ev;
    ev.SetEvent();
    ev.SetEvent();  // changes nothing
    ev.Wait();
    ev.Wait();
    // A wait that ignored the earlier signal would hang here for 100 seconds.
    ev.Wait(100000);
    EXPECT_TRUE(ev.SetEventReceived());
}

TEST(TWaitEvent, AWaitWithATimeoutReturnsWithoutASignal) {
    TWaitEvent ev;
    ev.Wait(10);
    EXPECT_FALSE(ev.SetEventReceived());
}

TEST(TWaitEvent, DestructionCallsTheDestroyProcedureFirst) {
    int chiamate = 0;
    { TWaitEvent ev([&chiamate] { ++chiamate; }); }
    EXPECT_EQ(chiamate, 1);
}

TEST(TWaitEventWithResponse, TheWaiterReadsTheValuesOfTheSignal) {
    auto ev = std::make_shared<TWaitEventWithResponse>();
    bool result = false;
    QString msg;
    std::thread waiter([ev, &result, &msg] { ev->Wait(result, msg); });
    // The signal may come before the waiter reaches Wait; the stored values serve both orders.
    ev->SetEvent(true, u"ok"_s);
    waiter.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(msg, u"ok"_s);
}

TEST(TWaitEventWithResponse, ASecondSignalOverwritesResultAndMessage) {
    TWaitEventWithResponse ev;
    ev.SetEvent(true, u"primo"_s);
    ev.SetEvent(false, u"secondo"_s);
    bool result = true;
    QString msg;
    ev.Wait(result, msg);
    EXPECT_FALSE(result);
    EXPECT_EQ(msg, u"secondo"_s);
}
