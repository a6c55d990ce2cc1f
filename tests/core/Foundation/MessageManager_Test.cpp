/*
 * Pins down the contract of the message manager: listeners subscribe per message class, a send
 * calls them synchronously on the sender's thread in subscription order, and an id ends a
 * subscription. The single-threaded tests come first and cover what listeners may do during a
 * delivery, namely subscribe, unsubscribe, send again or throw. The threaded ones then check
 * concurrent use and that Unsubscribe waits for a delivery running on another thread. Most tests
 * build their own manager, so their subscriptions cannot meet; the last one uses the shared
 * default manager and has to clean up after itself.
 */
#include <gtest/gtest.h>

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Foundation/MessageManager_Unit.h"

using namespace Qt::StringLiterals;

namespace MessageManager_Test_detail {

// The value lets a listener show which message it received, not merely that one arrived.
class TPingMessage : public TMessageBase {
public:
    explicit TPingMessage(int a_value) : Value(a_value) {}
    int Value;
};

class TPongMessage : public TMessageBase {};

// It is a TPingMessage by inheritance, which lets a test tell matching by exact type from matching
// by base class.
class TDerivedPingMessage : public TPingMessage {
public:
    using TPingMessage::TPingMessage;
};

using TTextMessage = TMessage<QString>;

TEST(MessageManagerTest, DeliversToEverySubscriberInSubscriptionOrderWithTheSender) {
    TMessageManager mm;
    std::vector<int> calls;
    const int sender = 0;
    const void* seenSender = nullptr;
    // Each listener adds its own tens to the message value 1, so 11, 21, 31 proves both the order
    // of the calls and the content received.
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage& m) { calls.push_back(10 + m.Value); });
    mm.SubscribeToMessage<TPingMessage>([&](const void* s, const TPingMessage& m) {
        calls.push_back(20 + m.Value);
        seenSender = s;
    });
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage& m) { calls.push_back(30 + m.Value); });
    mm.SendMessage(&sender, TPingMessage(1));
    EXPECT_EQ(calls, (std::vector<int>{11, 21, 31}));
    // The sender comes through as an untyped address, so identity is all that can be compared.
    EXPECT_EQ(seenSender, &sender);
}

TEST(MessageManagerTest, IdsArePositiveAndDistinctAcrossClasses) {
    TMessageManager mm;
    const int32_t a = mm.SubscribeToMessage<TPingMessage>([](const void*, const TPingMessage&) {});
    const int32_t b = mm.SubscribeToMessage<TPongMessage>([](const void*, const TPongMessage&) {});
    const int32_t c = mm.SubscribeToMessage<TPingMessage>([](const void*, const TPingMessage&) {});
    EXPECT_GT(a, 0);
    // Ids must differ between classes too, because Unsubscribe can be called with the id alone and
    // then has nothing else to pick the subscription by.
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
}

TEST(MessageManagerTest, MessageClassesAreKeptApartByExactType) {
    TMessageManager mm;
    int pings = 0, pongs = 0, derived = 0, texts = 0;
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { ++pings; });
    mm.SubscribeToMessage<TPongMessage>([&](const void*, const TPongMessage&) { ++pongs; });
    mm.SubscribeToMessage<TDerivedPingMessage>([&](const void*, const TDerivedPingMessage&) { ++derived; });
    QString text;
    mm.SubscribeToMessage<TTextMessage>([&](const void*, const TTextMessage& m) {
        ++texts;
        text = m.Value();
    });
    mm.SendMessage(nullptr, TPingMessage(0));
    mm.SendMessage(nullptr, TPongMessage());
    // This raises only the derived counter; delivery to base-class listeners as well would bring
    // pings to 2.
    mm.SendMessage(nullptr, TDerivedPingMessage(0));
    mm.SendMessage(nullptr, TTextMessage(u"ciao"_s));
    mm.SendMessage(nullptr, TMessage<int>(3));  // nobody listens: nothing happens
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(pongs, 1);
    EXPECT_EQ(derived, 1);
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(text, u"ciao"_s);
}

TEST(MessageManagerTest, UnsubscribedListenerIsNotCalledAndUnknownIdsAreIgnored) {
    TMessageManager mm;
    int calls = 0;
    const int32_t id = mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { ++calls; });
    EXPECT_TRUE(mm.HasSubscribers<TPingMessage>());
    // The typed form removes an id only within its own class, so the send that follows still
    // reaches the ping listener and makes the single counted call.
    mm.Unsubscribe<TPongMessage>(id);  // another class: not this subscription
    mm.SendMessage(nullptr, TPingMessage(0));
    mm.Unsubscribe(id);
    // Removing the same id twice is harmless, so an owner need not track whether it has already
    // unsubscribed.
    mm.Unsubscribe(id);
    mm.Unsubscribe(12345);
    mm.SendMessage(nullptr, TPingMessage(0));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(mm.HasSubscribers<TPingMessage>());
}

TEST(MessageManagerTest, UnsubscribingInsideACallbackAffectsTheRestOfTheDelivery) {
    TMessageManager mm;
    std::vector<int> calls;
    // Both ids are declared ahead of the lambdas because the first listener reads them by
    // reference; they are filled in by the time a message is sent.
    int32_t idSelf = 0, idLater = 0;
    idSelf = mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) {
        calls.push_back(1);
        mm.Unsubscribe(idSelf);   // itself
        mm.Unsubscribe(idLater);  // one that has not run yet in this delivery
    });
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { calls.push_back(2); });
    idLater = mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { calls.push_back(3); });
    mm.SendMessage(nullptr, TPingMessage(0));
    mm.SendMessage(nullptr, TPingMessage(0));
    // The first message gives 1 and 2, as the third listener is removed before its turn; the
    // second message finds just the middle one and gives another 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(MessageManagerTest, SubscribingInsideACallbackTakesEffectFromTheNextMessage) {
    TMessageManager mm;
    int late = 0;
    bool subscribed = false;
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) {
        // Without this guard, every further ping would add one more inner listener.
        if (subscribed) return;
        subscribed = true;
        mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { ++late; });
    });
    mm.SendMessage(nullptr, TPingMessage(0));
    // The listener added during the first delivery is not part of it, so a callback that
    // subscribes cannot prolong the delivery it runs in.
    EXPECT_EQ(late, 0);
    mm.SendMessage(nullptr, TPingMessage(0));
    EXPECT_EQ(late, 1);
}

TEST(MessageManagerTest, ACallbackMaySendAnotherMessage) {
    TMessageManager mm;
    std::vector<int> calls;
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) {
        calls.push_back(1);
        // The nested send completes before this callback goes on, which puts 2 between 1 and 3. A
        // manager holding a non-recursive lock while it calls listeners would block here.
        mm.SendMessage(nullptr, TPongMessage());
        calls.push_back(3);
    });
    mm.SubscribeToMessage<TPongMessage>([&](const void*, const TPongMessage&) { calls.push_back(2); });
    mm.SendMessage(nullptr, TPingMessage(0));
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST(MessageManagerTest, AnExceptionFromAListenerReachesTheSender) {
    TMessageManager mm;
    int after = 0;
    mm.SubscribeToMessage<TPingMessage>([](const void*, const TPingMessage&) { throw std::runtime_error("x"); });
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { ++after; });
    EXPECT_THROW(mm.SendMessage(nullptr, TPingMessage(0)), std::runtime_error);
    // The exception ends the delivery, so listeners subscribed after the one that threw do not get
    // this message.
    EXPECT_EQ(after, 0);
}

TEST(MessageManagerTest, DeliveryRunsOnTheSendersThread) {
    TMessageManager mm;
    std::thread::id seen;
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { seen = std::this_thread::get_id(); });
    std::thread worker([&] { mm.SendMessage(nullptr, TPingMessage(0)); });
    // The id has to be read before the join, because a joined std::thread reports the id of no
    // thread.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(seen, workerId);
}

TEST(MessageManagerTest, SeveralThreadsSubscribeSendAndUnsubscribeAtOnce) {
    TMessageManager mm;
    std::atomic<int> pings{0};
    // This listener stays for the whole test, so it must see every ping even while pong
    // subscriptions come and go around it.
    mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) { ++pings; });
    constexpr int kThreads = 8;
    constexpr int kRounds = 300;
    std::vector<std::thread> threads;
    // Each thread writes its own element without a lock. That holds for int, but a vector of bool
    // packs its elements into shared words and would race.
    std::vector<int> missedOwnPong(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                // Shared, not on this stack: a pong of another thread may still be running this
                // listener right after the unsubscription.
                auto mine = std::make_shared<std::atomic<int>>(0);
                const int32_t id =
                    mm.SubscribeToMessage<TPongMessage>([mine](const void*, const TPongMessage&) { ++*mine; });
                mm.SendMessage(nullptr, TPongMessage());
                mm.SendMessage(nullptr, TPingMessage(t));
                mm.Unsubscribe(id);
                // The pong was sent on this same thread while the listener was subscribed, so at
                // least one call must have happened; pongs from other threads may raise the count
                // further, hence the test against 0.
                if (mine->load() == 0) ++missedOwnPong[size_t(t)];
            }
        });
    }
    for (auto& th : threads) th.join();
    // 8 threads times 300 rounds gives 2400 pings, with none lost or delivered twice.
    EXPECT_EQ(pings.load(), kThreads * kRounds);
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(missedOwnPong[size_t(t)], 0);
    EXPECT_FALSE(mm.HasSubscribers<TPongMessage>());
}

// Connection-status messages are sent from pool threads: a listener removed by its owner (which
// then goes) must not be running any more, nor be called again, once Unsubscribe returns.
TEST(MessageManagerTest, UnsubscribeWaitsForADeliveryRunningOnAnotherThread) {
    TMessageManager mm;
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool unsubscribing = false;
    std::atomic<bool> returned{false};
    std::atomic<bool> returnedWhileRunning{false};
    std::atomic<int> calls{0};
    const int32_t id = mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) {
        ++calls;
        std::unique_lock<std::mutex> guard(lock);
        entered = true;
        changed.notify_all();
        // The predicate is checked under the lock, so neither a spurious wake-up nor a
        // notification sent early can break the handshake.
        changed.wait(guard, [&] { return unsubscribing; });
        guard.unlock();
        // Time enough for an Unsubscribe that does not wait to come back while this still runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The main thread sets this flag right after Unsubscribe returns, so finding it set here
        // means that call did not wait for this listener.
        if (returned.load()) returnedWhileRunning = true;
    });
    std::thread sender([&] { mm.SendMessage(nullptr, TPingMessage(1)); });
    {
        std::unique_lock<std::mutex> guard(lock);
        // Waiting until the listener is inside guarantees that Unsubscribe meets a running
        // delivery, not one that is yet to start.
        changed.wait(guard, [&] { return entered; });
        // This must come before Unsubscribe: the listener waits for the flag while Unsubscribe
        // waits for the listener, so the opposite order would never end.
        unsubscribing = true;
        changed.notify_all();
    }
    mm.Unsubscribe(id);
    returned = true;
    sender.join();
    EXPECT_FALSE(returnedWhileRunning.load());
    std::thread again([&] { mm.SendMessage(nullptr, TPingMessage(2)); });
    again.join();
    // The second message was sent after the removal, so the count stays at the one call already
    // under way.
    EXPECT_EQ(calls.load(), 1);
}

// A listener that removes itself, on a thread of its own, is not waited for: it is the caller.
TEST(MessageManagerTest, AListenerMayUnsubscribeItselfOnAnyThread) {
    TMessageManager mm;
    int32_t id = 0;
    std::atomic<int> calls{0};
    id = mm.SubscribeToMessage<TPingMessage>([&](const void*, const TPingMessage&) {
        ++calls;
        // The id was stored before the worker thread started, so the listener can read it without
        // a lock.
        mm.Unsubscribe(id);
    });
    std::thread worker([&] {
        mm.SendMessage(nullptr, TPingMessage(1));
        mm.SendMessage(nullptr, TPingMessage(2));
    });
    worker.join();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_FALSE(mm.HasSubscribers<TPingMessage>());
}

TEST(MessageManagerTest, DefaultManagerIsOneProcessWideObject) {
    EXPECT_EQ(&TMessageManager::DefaultManager(), &TMessageManager::DefaultManager());
    int calls = 0;
    const int32_t id = TMessageManager::DefaultManager().SubscribeToMessage<TMessage<int>>(
        [&](const void*, const TMessage<int>& m) { calls += m.Value(); });
    TMessageManager::DefaultManager().SendMessage(nullptr, TMessage<int>(5));
    // The listener refers to a local of this test, so it must leave the shared manager before the
    // test ends. The send that follows proves it has gone: the sum stays 5 instead of reaching 10.
    TMessageManager::DefaultManager().Unsubscribe(id);
    TMessageManager::DefaultManager().SendMessage(nullptr, TMessage<int>(5));
    EXPECT_EQ(calls, 5);
}

}  // namespace
