/*
 * Keeps listeners grouped by message class and calls them on the sender's thread. Sending copies
 * the list of the message's class under the manager's lock, then delivers with that lock released,
 * so listeners may send, subscribe or unsubscribe themselves. Each subscription has its own lock
 * and a record of the threads now inside its listener. Unsubscribing first takes the entry out of
 * the maps and then waits on that record, so the two locks are never held together.
 */
#include "Foundation/MessageManager_Unit.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace MessageManager_Unit_detail {

// One listener. Deliveries to it are counted by thread, so that removing it can wait for the
// ones running on other threads (never for one on its own thread: that is the caller itself).
struct TSubscription {
    int32_t Id = 0;
    TMessageManager::TMessageListener Listener;
    std::mutex Lock;
    std::condition_variable Done;
    // Read and changed under Lock. Once false, a delivery that still has this entry in its
    // snapshot skips the listener.
    bool Active = true;
    // One entry per delivery in progress. A thread appears twice when the listener, directly or
    // indirectly, sends a message that reaches itself again.
    std::vector<std::thread::id> Running;

    // False when the listener was removed (nothing was called).
    bool Deliver(const void* a_sender, const TMessageBase& a_message) {
        const std::thread::id me = std::this_thread::get_id();
        {
            const std::lock_guard<std::mutex> guard(Lock);
            if (!Active) return false;
            Running.push_back(me);
        }
        // Runs on normal return and on an exception alike; an entry left behind would make
        // Deactivate on another thread wait forever.
        struct TEnd {
            TSubscription& S;
            std::thread::id Me;
            ~TEnd() {
                {
                    const std::lock_guard<std::mutex> guard(S.Lock);
                    // Erases a single entry, so an outer delivery on the same thread stays
                    // recorded.
                    S.Running.erase(std::find(S.Running.begin(), S.Running.end(), Me));
                }
                S.Done.notify_all();
            }
        } end{*this, me};
        // Called without Lock held, so the listener can unsubscribe itself: Deactivate takes the
        // same non-recursive mutex.
        Listener(a_sender, a_message);
        return true;
    }

    void Deactivate() {
        const std::thread::id me = std::this_thread::get_id();
        std::unique_lock<std::mutex> guard(Lock);
        Active = false;
        // Entries of the calling thread do not count, because waiting for them would be waiting
        // for itself. With no deliveries running, all_of on an empty list is true and there is no
        // wait.
        Done.wait(guard, [&] {
            return std::all_of(Running.begin(), Running.end(), [&](const std::thread::id& a_id) { return a_id == me; });
        });
    }
};

}  // namespace MessageManager_Unit_detail

// Both maps change together under Lock: ByClass serves sending, ClassById finds the class of an id
// when unsubscribing.
struct TMessageManager::TData {
    mutable std::mutex Lock;
    int32_t LastId = 0;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<MessageManager_Unit_detail::TSubscription>>>
        ByClass;
    std::unordered_map<int32_t, std::type_index> ClassById;
};

TMessageManager::TMessageManager() : FData(std::make_unique<TData>()) {}

TMessageManager::~TMessageManager() = default;

TMessageManager& TMessageManager::DefaultManager() {
    // Never destroyed: objects with static lifetime may still unsubscribe while the program ends.
    static TMessageManager* const manager = new TMessageManager();
    return *manager;
}

int32_t TMessageManager::SubscribeToMessage(std::type_index a_messageClass, TMessageListener a_listener) {
    auto subscription = std::make_shared<MessageManager_Unit_detail::TSubscription>();
    subscription->Listener = std::move(a_listener);
    const std::lock_guard<std::mutex> guard(FData->Lock);
    // Numbered and appended under the same lock, so each list is in ascending id order, starting
    // from 1.
    subscription->Id = ++FData->LastId;
    FData->ByClass[a_messageClass].push_back(subscription);
    FData->ClassById.emplace(subscription->Id, a_messageClass);
    return subscription->Id;
}

void TMessageManager::Unsubscribe(int32_t a_subscriptionId) {
    std::shared_ptr<MessageManager_Unit_detail::TSubscription> removed;
    {
        const std::lock_guard<std::mutex> guard(FData->Lock);
        const auto found = FData->ClassById.find(a_subscriptionId);
        if (found == FData->ClassById.end()) return;
        // Looked up before the erase below, which invalidates the iterator that supplies the
        // class.
        auto list = FData->ByClass.find(found->second);
        FData->ClassById.erase(found);
        if (list == FData->ByClass.end()) return;
        auto& subscriptions = list->second;
        for (auto it = subscriptions.begin(); it != subscriptions.end(); ++it) {
            if ((*it)->Id == a_subscriptionId) {
                removed = std::move(*it);
                subscriptions.erase(it);
                break;
            }
        }
        // Empty lists are dropped because HasSubscribers tests only whether the class has an
        // entry.
        if (subscriptions.empty()) FData->ByClass.erase(list);
    }
    // Outside the manager's lock: deliveries to this listener still running on other threads
    // end before Unsubscribe returns; the listener (and what it captured) is released here.
    if (removed) removed->Deactivate();
}

void TMessageManager::Unsubscribe(std::type_index a_messageClass, int32_t a_subscriptionId) {
    {
        // The lock ends with this block, since the call below takes it again. If another thread
        // removes the id in between, that call finds nothing and returns.
        const std::lock_guard<std::mutex> guard(FData->Lock);
        const auto found = FData->ClassById.find(a_subscriptionId);
        if (found == FData->ClassById.end() || found->second != a_messageClass) return;
    }
    Unsubscribe(a_subscriptionId);
}

void TMessageManager::SendMessage(const void* a_sender, const TMessageBase& a_message) {
    std::vector<std::shared_ptr<MessageManager_Unit_detail::TSubscription>> snapshot;
    {
        const std::lock_guard<std::mutex> guard(FData->Lock);
        // typeid on a polymorphic reference gives the dynamic type, so a message passed as its
        // base still finds its own class.
        const auto found = FData->ByClass.find(std::type_index(typeid(a_message)));
        if (found == FData->ByClass.end()) return;
        // Copies shared pointers, which keep each subscription alive through the loop even if it
        // is removed meanwhile.
        snapshot = found->second;
    }
    for (const auto& subscription : snapshot) (void)subscription->Deliver(a_sender, a_message);
}

bool TMessageManager::HasSubscribers(std::type_index a_messageClass) const {
    const std::lock_guard<std::mutex> guard(FData->Lock);
    return FData->ByClass.find(a_messageClass) != FData->ByClass.end();
}
