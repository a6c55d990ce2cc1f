#pragma once
// One thread waits until another signals it: a bare signal, and a signal that carries a result
// and an error message. The signal is never reset: once set, every later wait returns at once.
// An object destroyed without having been signalled signals itself first, so no waiter is left
// blocked by an object that went away.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IWaitEvent {
public:
    virtual ~IWaitEvent() = default;
    virtual void SetEvent() = 0;
    virtual void Wait() = 0;
    // Waits at most a_timeoutMs; the caller is not told whether the time ran out.
    virtual void Wait(uint32_t a_timeoutMs) = 0;
};

class IWaitEventWithResponse {
public:
    virtual ~IWaitEventWithResponse() = default;
    // Stores the result and the message, then signals (a later call overwrites both).
    virtual void SetEvent(bool a_result, const QString& a_errorMessage) = 0;
    virtual void Wait(bool& a_result, QString& a_errorMessage) = 0;
};

class TWaitEvent final : public IWaitEvent {
public:
    TWaitEvent();
    // a_onDestroyProc runs first thing when the object is destroyed.
    explicit TWaitEvent(std::function<void()> a_onDestroyProc);
    ~TWaitEvent() override;
    TWaitEvent(const TWaitEvent&) = delete;
    TWaitEvent& operator=(const TWaitEvent&) = delete;

    void SetEvent() override;
    void Wait() override;
    void Wait(uint32_t a_timeoutMs) override;
    bool SetEventReceived() const;

private:
    struct TData;
    std::unique_ptr<TData> FData;
    std::function<void()> FOnDestroyProc;
};

class TWaitEventWithResponse final : public IWaitEventWithResponse {
public:
    TWaitEventWithResponse();
    ~TWaitEventWithResponse() override;
    TWaitEventWithResponse(const TWaitEventWithResponse&) = delete;
    TWaitEventWithResponse& operator=(const TWaitEventWithResponse&) = delete;

    void SetEvent(bool a_result, const QString& a_errorMessage) override;
    void Wait(bool& a_result, QString& a_errorMessage) override;
    bool SetEventReceived() const;

private:
    struct TData;
    std::unique_ptr<TData> FData;
};
