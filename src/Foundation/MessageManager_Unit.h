#pragma once
// Typed messages between parts of the program that do not know each other: a subscriber asks
// for one message class (its exact type), gets an id back and is called synchronously, on the
// sender's thread, for every message of that class, in the order of subscription.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

// Base of every message class. Messages are delivered by their dynamic type: a subscriber of a
// base class does not receive messages of derived classes.
class TMessageBase {
public:
    virtual ~TMessageBase() = default;
};

// A message carrying one value.
template <typename T>
class TMessage : public TMessageBase {
public:
    explicit TMessage(T a_value) : FValue(std::move(a_value)) {}
    const T& Value() const { return FValue; }

private:
    T FValue;
};

class TMessageManager {
public:
    // The sender is whatever object sent the message (may be null); subscribers only compare it.
    using TMessageListener = std::function<void(const void* a_sender, const TMessageBase& a_message)>;

    TMessageManager();
    ~TMessageManager();
    TMessageManager(const TMessageManager&) = delete;
    TMessageManager& operator=(const TMessageManager&) = delete;

    // The process-wide manager.
    static TMessageManager& DefaultManager();

    // Ids are positive and never reused by this manager.
    int32_t SubscribeToMessage(std::type_index a_messageClass, TMessageListener a_listener);

    // a_listener(const void* sender, const M& message).
    template <typename M, typename F>
    int32_t SubscribeToMessage(F&& a_listener) {
        static_assert(std::is_base_of_v<TMessageBase, M>, "messages derive from TMessageBase");
        return SubscribeToMessage(std::type_index(typeid(M)),
                                  [fn = std::forward<F>(a_listener)](const void* a_sender, const TMessageBase& a_msg) {
                                      fn(a_sender, static_cast<const M&>(a_msg));
                                  });
    }

    // Removes the subscription; unknown ids (or an id already removed) are ignored. Safe from
    // inside any listener: a listener removed during a delivery is not called for the rest of it.
    // A delivery to that listener running on another thread is waited for, so that after the
    // return the listener is never running nor called again (a delivery on the calling thread,
    // the caller itself, is not waited for). A listener must therefore not wait for the thread
    // that removes it (a blocking call to the main thread while the main thread unsubscribes).
    void Unsubscribe(int32_t a_subscriptionId);
    void Unsubscribe(std::type_index a_messageClass, int32_t a_subscriptionId);
    template <typename M>
    void Unsubscribe(int32_t a_subscriptionId) {
        Unsubscribe(std::type_index(typeid(M)), a_subscriptionId);
    }

    // Calls every listener of the message's exact class, in subscription order, on the calling
    // thread, and returns when all have run. Listeners added during the delivery are called from
    // the next message on. An exception from a listener stops the delivery and reaches the sender.
    void SendMessage(const void* a_sender, const TMessageBase& a_message);

    bool HasSubscribers(std::type_index a_messageClass) const;
    template <typename M>
    bool HasSubscribers() const {
        return HasSubscribers(std::type_index(typeid(M)));
    }

private:
    struct TData;
    std::unique_ptr<TData> FData;
};
