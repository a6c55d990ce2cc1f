#pragma once
// The beach view's command queue: commands wait first in, first out; one thread of its own takes
// at most one of them every 100 ms and delivers it as a TCmdQueueItemMessage. A single-slot busy
// state, changed only by compare-and-swap, lets one busy-taking command run at a time; a command
// whose kind is waiting or running is refused.
//
// The cycle itself (Tick) is public, so that a controller made without its thread is driven by
// hand: tests give it deterministic ticks instead of waiting on the clock.

#include <QString>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "Foundation/MessageManager_Unit.h"

class TCmdQueueThread;

// Base of every command of the queue.
class TCmdQueueItemBase {
public:
    TCmdQueueItemBase(int32_t a_cmdId, int32_t a_interlockedState, QString a_displayText, int32_t a_destViewId);
    virtual ~TCmdQueueItemBase();
    TCmdQueueItemBase(const TCmdQueueItemBase&) = delete;
    TCmdQueueItemBase& operator=(const TCmdQueueItemBase&) = delete;

    int32_t FCmdId = 0;
    int32_t FCmdInterlockedState = 0;  // the busy state while this runs; 0 or less: takes none
    QString FCmdDisplayText;
    int32_t FCmdDestViewId = 0;
};

// A command in transit from the queue thread to its receiver. The message owns the command until
// a receiver takes it out.
class TCmdQueueItemMessage : public TMessageBase {
public:
    explicit TCmdQueueItemMessage(std::unique_ptr<TCmdQueueItemBase> a_cmd);
    ~TCmdQueueItemMessage() override;

    // Sends a message for the command through a_manager (the default manager when null),
    // synchronously on the calling thread; the message and any command left in it go afterwards.
    // Returns whether a receiver took the command over.
    static bool Send(std::unique_ptr<TCmdQueueItemBase> a_cmd, TMessageManager* a_manager = nullptr);

    // The command, which the caller owns from now on; the message keeps nothing. Listeners get
    // the message as const; taking the command is the one change they make to it.
    std::unique_ptr<TCmdQueueItemBase> GetCmd_TakeOwnership() const;
    [[nodiscard]] bool CheckDestViewId(int32_t a_viewId) const;
    [[nodiscard]] bool OwnsCmd() const { return FOwnsObject; }
    const TCmdQueueItemBase* Cmd() const { return FCmd.get(); }

private:
    mutable std::unique_ptr<TCmdQueueItemBase> FCmd;
    mutable bool FOwnsObject = true;
};

// The busy state: 0 idle, otherwise the interlocked state of the command in execution.
class TInterlockedStateController {
public:
    [[nodiscard]] int32_t ReadState();
    // 0 -> NewState in one compare-and-swap; true when it took place.
    [[nodiscard]] bool TryChangeState(int32_t NewState);
    // State -> 0 in one compare-and-swap; any other value is left alone.
    void CloseState(int32_t State);

private:
    std::atomic<int32_t> FState{0};
};

// The queue proper, guarded by its own lock.
class TCmdQueue {
public:
    TCmdQueue();
    ~TCmdQueue();

    int Count() const;
    void Clear();
    void Enqueue(std::unique_ptr<TCmdQueueItemBase> Cmd);
    // The head command when it may run now: one that takes no busy state, or one whose state
    // StateController could take; else null, and the head and all behind it keep waiting.
    std::unique_ptr<TCmdQueueItemBase> Dequeue(TInterlockedStateController* StateController);
    [[nodiscard]] bool CmdId_Exists_or_Executing(int32_t CmdId, TInterlockedStateController* StateController) const;

private:
    mutable std::mutex FLockObj;
    std::deque<std::unique_ptr<TCmdQueueItemBase>> FCmdQueue;
};

class TCmdQueueController {
public:
    enum class TThreadMode { QueueThread, ManualTicks };

    // a_manager: where commands are delivered (the default manager when null).
    explicit TCmdQueueController(TThreadMode a_mode = TThreadMode::QueueThread, TMessageManager* a_manager = nullptr);
    ~TCmdQueueController();
    TCmdQueueController(const TCmdQueueController&) = delete;
    TCmdQueueController& operator=(const TCmdQueueController&) = delete;

    // The process-wide controller, made on first use; null once Terminate has run.
    static TCmdQueueController* Instance();
    // Stops and frees the process-wide controller; a second call does nothing.
    static void Terminate();

    // False (and the command stays with the caller) for none or for a kind waiting or running.
    [[nodiscard]] bool Enqueue_ifNotExists(std::unique_ptr<TCmdQueueItemBase>& Cmd);
    void Enqueue(std::unique_ptr<TCmdQueueItemBase> Cmd);
    std::unique_ptr<TCmdQueueItemBase> Dequeue();
    [[nodiscard]] bool CmdId_Exists_or_Executing(int32_t CmdId) const;
    // Ends the running command of that state so the queue goes on; 0 or less, or a state that is
    // not the running one, changes nothing.
    void CloseState(int32_t State);
    int Count() const;
    int32_t ReadState() const;
    void ThreadStop();

    // One cycle of the queue thread: dequeue at most one command and deliver it. A busy state
    // taken for a command that no receiver took over (no listener, or one that raised before
    // taking it) is given back here, so a failed delivery never blocks the queue.
    // Returns whether a command was delivered.
    bool Tick();

    // Diagnostics and tests: whether a queue thread is alive now.
    bool ThreadRunning() const;
    // Whether the next enqueue makes a new thread: none yet, or the last one finished, was told
    // to stop or died of an exception.
    [[nodiscard]] bool NeedCreateThread() const;

private:
    void CreateThreadIfRequired();

    TThreadMode FMode;
    TMessageManager* FManager;
    std::unique_ptr<TCmdQueue> FCmdQueue;
    std::unique_ptr<TInterlockedStateController> FCmdState;
    std::unique_ptr<TCmdQueueThread> FThread;
};

// Gives a command's busy state back when it goes out of scope, unless Release() handed the duty
// on (to a view that gives it back when it closes). Every exit path of a receiver's task is
// covered, exceptions included.
class TCmdStateGuard {
public:
    TCmdStateGuard(TCmdQueueController* a_controller, int32_t a_state) : FController(a_controller), FState(a_state) {}
    ~TCmdStateGuard() {
        if (FController && FState > 0) FController->CloseState(FState);
    }
    TCmdStateGuard(const TCmdStateGuard&) = delete;
    TCmdStateGuard& operator=(const TCmdStateGuard&) = delete;
    // Returns the state and stops guarding it.
    int32_t Release() {
        const int32_t s = FState;
        FState = 0;
        return s;
    }

private:
    TCmdQueueController* FController;
    int32_t FState;
};
