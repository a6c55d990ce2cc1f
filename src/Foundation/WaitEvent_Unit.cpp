/*
 * Blocks threads on a condition variable until a flag guarded by a mutex turns true. Signalled is
 * the flag the waits test; SetEventReceived is set by SetEvent alone, so a signal raised by a
 * destructor can be told from a real one. The second class works the same way and keeps its result
 * and message under the same lock as the flags.
 */
#include "Foundation/WaitEvent_Unit.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// A manual-reset event: signalled once, stays signalled.
struct TWaitEvent::TData {
    mutable std::mutex Lock;
    std::condition_variable Cond;
    bool Signalled = false;
    bool SetEventReceived = false;
};

TWaitEvent::TWaitEvent() : FData(std::make_unique<TData>()) {}

TWaitEvent::TWaitEvent(std::function<void()> a_onDestroyProc)
    : FData(std::make_unique<TData>()), FOnDestroyProc(std::move(a_onDestroyProc)) {}

TWaitEvent::~TWaitEvent() {
    if (FOnDestroyProc) {
        try {
            // Runs before the lock is taken, so the procedure may call SetEvent on this object;
            // that call then counts as the real signal.
            FOnDestroyProc();
        } catch (...) {
            // a destructor must not throw
        }
    }
    {
        std::lock_guard lock(FData->Lock);
        if (!FData->SetEventReceived) FData->Signalled = true;
    }
    FData->Cond.notify_all();
}

void TWaitEvent::SetEvent() {
    {
        std::lock_guard lock(FData->Lock);
        FData->Signalled = true;
        FData->SetEventReceived = true;
    }
    FData->Cond.notify_all();
}

void TWaitEvent::Wait() {
    std::unique_lock lock(FData->Lock);
    // The condition is tested before sleeping and after every wake-up, so an earlier signal is not
    // missed and a spurious wake-up does not end the wait.
    FData->Cond.wait(lock, [this] { return FData->Signalled; });
}

void TWaitEvent::Wait(uint32_t a_timeoutMs) {
    std::unique_lock lock(FData->Lock);
    // With 0 milliseconds this tests the flag and returns without sleeping.
    FData->Cond.wait_for(lock, std::chrono::milliseconds(a_timeoutMs), [this] { return FData->Signalled; });
}

bool TWaitEvent::SetEventReceived() const {
    std::lock_guard lock(FData->Lock);
    return FData->SetEventReceived;
}

struct TWaitEventWithResponse::TData {
    mutable std::mutex Lock;
    std::condition_variable Cond;
    bool Signalled = false;
    bool SetEventReceived = false;
    bool Result = false;
    QString ErrorMessage;
};

TWaitEventWithResponse::TWaitEventWithResponse() : FData(std::make_unique<TData>()) {}

TWaitEventWithResponse::~TWaitEventWithResponse() {
    {
        std::lock_guard lock(FData->Lock);
        if (!FData->SetEventReceived) {
            // A waiter released this way gets false and an empty message, the same as a failure
            // without text.
            FData->Result = false;
            FData->ErrorMessage.clear();
            FData->Signalled = true;
        }
    }
    FData->Cond.notify_all();
}

void TWaitEventWithResponse::SetEvent(bool a_result, const QString& a_errorMessage) {
    {
        // The values are in place before any waiter can wake up.
        std::lock_guard lock(FData->Lock);
        FData->Result = a_result;
        FData->ErrorMessage = a_errorMessage;
        FData->Signalled = true;
        FData->SetEventReceived = true;
    }
    FData->Cond.notify_all();
}

void TWaitEventWithResponse::Wait(bool& a_result, QString& a_errorMessage) {
    std::unique_lock lock(FData->Lock);
    FData->Cond.wait(lock, [this] { return FData->Signalled; });
    // Copied while the lock is still held, so the result and the message come from the same
    // SetEvent call.
    a_result = FData->Result;
    a_errorMessage = FData->ErrorMessage;
}

bool TWaitEventWithResponse::SetEventReceived() const {
    std::lock_guard lock(FData->Lock);
    return FData->SetEventReceived;
}
