#include "Modelli/Spiaggia/CmdQueue_Unit.h"

#include <QCoreApplication>
#include <QThread>
#include <condition_variable>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"

// ---------------------------------------------------------------------------------------------
// The queue thread: one cycle every 100 ms until told to stop; a stop request wakes it at once.
class TCmdQueueThread : public QThread {
public:
    explicit TCmdQueueThread(TCmdQueueController* a_controller) : FQueueController(a_controller) {}
    ~TCmdQueueThread() override {
        RequestStop();
        wait();
    }

    void RequestStop() {
        {
            std::lock_guard<std::mutex> lk(FWaitLock);
            FStop = true;
        }
        FWake.notify_all();
    }
    bool StopRequested() const {
        std::lock_guard<std::mutex> lk(FWaitLock);
        return FStop;
    }
    bool EndedWithException() const { return FEndedWithException.load(); }

protected:
    void run() override {
        try {
            for (;;) {
                if (StopRequested()) break;
                if (!QCoreApplication::instance() || QCoreApplication::closingDown()) break;
                if (!FQueueController) break;
                {
                    // A command run on this thread reads one project, alive until it ends.
                    const TCalvexa_TieniDati tieni;
                    FQueueController->Tick();
                }
                std::unique_lock<std::mutex> lk(FWaitLock);
                FWake.wait_for(lk, std::chrono::milliseconds(100), [this] { return FStop; });
                if (FStop) break;
            }
        } catch (...) {
            FEndedWithException = true;
        }
    }

private:
    TCmdQueueController* FQueueController;
    mutable std::mutex FWaitLock;
    std::condition_variable FWake;
    bool FStop = false;
    std::atomic<bool> FEndedWithException{false};
};

// ---------------------------------------------------------------------------------------------
TCmdQueueItemBase::TCmdQueueItemBase(int32_t a_cmdId, int32_t a_interlockedState, QString a_displayText,
                                     int32_t a_destViewId)
    : FCmdId(a_cmdId),
      FCmdInterlockedState(a_interlockedState),
      FCmdDisplayText(std::move(a_displayText)),
      FCmdDestViewId(a_destViewId) {}

TCmdQueueItemBase::~TCmdQueueItemBase() = default;

// ---------------------------------------------------------------------------------------------
TCmdQueueItemMessage::TCmdQueueItemMessage(std::unique_ptr<TCmdQueueItemBase> a_cmd) : FCmd(std::move(a_cmd)) {}

TCmdQueueItemMessage::~TCmdQueueItemMessage() = default;

bool TCmdQueueItemMessage::Send(std::unique_ptr<TCmdQueueItemBase> a_cmd, TMessageManager* a_manager) {
    TMessageManager& mm = a_manager ? *a_manager : TMessageManager::DefaultManager();
    TCmdQueueItemMessage msg(std::move(a_cmd));
    mm.SendMessage(nullptr, msg);
    return !msg.FOwnsObject;
}

std::unique_ptr<TCmdQueueItemBase> TCmdQueueItemMessage::GetCmd_TakeOwnership() const {
    FOwnsObject = false;
    return std::move(FCmd);
}

bool TCmdQueueItemMessage::CheckDestViewId(int32_t a_viewId) const {
    return FOwnsObject && FCmd && FCmd->FCmdDestViewId == a_viewId;
}

// ---------------------------------------------------------------------------------------------
int32_t TInterlockedStateController::ReadState() { return FState.exchange(FState.load()); }

bool TInterlockedStateController::TryChangeState(int32_t NewState) {
    int32_t expected = 0;
    return FState.compare_exchange_strong(expected, NewState);
}

void TInterlockedStateController::CloseState(int32_t State) {
    int32_t expected = State;
    FState.compare_exchange_strong(expected, 0);
}

// ---------------------------------------------------------------------------------------------
TCmdQueue::TCmdQueue() = default;
TCmdQueue::~TCmdQueue() = default;

int TCmdQueue::Count() const {
    std::lock_guard<std::mutex> lk(FLockObj);
    return static_cast<int>(FCmdQueue.size());
}

void TCmdQueue::Clear() {
    std::lock_guard<std::mutex> lk(FLockObj);
    FCmdQueue.clear();
}

void TCmdQueue::Enqueue(std::unique_ptr<TCmdQueueItemBase> Cmd) {
    if (!Cmd) return;
    std::lock_guard<std::mutex> lk(FLockObj);
    FCmdQueue.push_back(std::move(Cmd));
}

std::unique_ptr<TCmdQueueItemBase> TCmdQueue::Dequeue(TInterlockedStateController* StateController) {
    std::lock_guard<std::mutex> lk(FLockObj);
    if (FCmdQueue.empty()) return nullptr;
    TCmdQueueItemBase* head = FCmdQueue.front().get();
    if (head->FCmdInterlockedState <= 0) {
        auto cmd = std::move(FCmdQueue.front());
        FCmdQueue.pop_front();
        return cmd;
    }
    // Strict first in, first out: while another command runs the head and all behind it wait.
    if (!StateController || !StateController->TryChangeState(head->FCmdInterlockedState)) return nullptr;
    auto cmd = std::move(FCmdQueue.front());
    FCmdQueue.pop_front();
    return cmd;
}

bool TCmdQueue::CmdId_Exists_or_Executing(int32_t CmdId, TInterlockedStateController* StateController) const {
    std::lock_guard<std::mutex> lk(FLockObj);
    for (const auto& c : FCmdQueue)
        if (c->FCmdId == CmdId) return true;
    return StateController && StateController->ReadState() == CmdId;
}

// ---------------------------------------------------------------------------------------------
namespace {
std::mutex g_instanceLock;
std::unique_ptr<TCmdQueueController> g_instance;
bool g_terminated = false;
}  // namespace

TCmdQueueController::TCmdQueueController(TThreadMode a_mode, TMessageManager* a_manager)
    : FMode(a_mode),
      FManager(a_manager),
      FCmdQueue(std::make_unique<TCmdQueue>()),
      FCmdState(std::make_unique<TInterlockedStateController>()) {}

TCmdQueueController::~TCmdQueueController() {
    ThreadStop();
    FCmdState.reset();
    FCmdQueue.reset();
}

TCmdQueueController* TCmdQueueController::Instance() {
    std::lock_guard<std::mutex> lk(g_instanceLock);
    if (!g_instance && !g_terminated) {
        g_instance = std::make_unique<TCmdQueueController>();
        // Stopped with the application object, while the message manager still exists, not
        // at static destruction with a thread perhaps still delivering.
        qAddPostRoutine([] { TCmdQueueController::Terminate(); });
    }
    return g_instance.get();
}

void TCmdQueueController::Terminate() {
    std::unique_ptr<TCmdQueueController> c;
    {
        std::lock_guard<std::mutex> lk(g_instanceLock);
        g_terminated = true;
        c = std::move(g_instance);
    }
    if (c) c->ThreadStop();
}

bool TCmdQueueController::Enqueue_ifNotExists(std::unique_ptr<TCmdQueueItemBase>& Cmd) {
    if (!Cmd || CmdId_Exists_or_Executing(Cmd->FCmdId)) return false;
    Enqueue(std::move(Cmd));
    return true;
}

void TCmdQueueController::Enqueue(std::unique_ptr<TCmdQueueItemBase> Cmd) {
    if (!Cmd || !FCmdQueue) return;
    FCmdQueue->Enqueue(std::move(Cmd));
    CreateThreadIfRequired();
}

std::unique_ptr<TCmdQueueItemBase> TCmdQueueController::Dequeue() {
    if (!FCmdQueue) return nullptr;
    return FCmdQueue->Dequeue(FCmdState.get());
}

bool TCmdQueueController::CmdId_Exists_or_Executing(int32_t CmdId) const {
    if (!FCmdQueue) return false;
    return FCmdQueue->CmdId_Exists_or_Executing(CmdId, FCmdState.get());
}

void TCmdQueueController::CloseState(int32_t State) {
    if (FCmdState && State > 0) FCmdState->CloseState(State);
}

int TCmdQueueController::Count() const { return FCmdQueue ? FCmdQueue->Count() : 0; }

int32_t TCmdQueueController::ReadState() const { return FCmdState ? FCmdState->ReadState() : 0; }

bool TCmdQueueController::Tick() {
    auto cmd = Dequeue();
    if (!cmd) return false;
    const int32_t state = cmd->FCmdInterlockedState;
    bool taken = false;
    try {
        taken = TCmdQueueItemMessage::Send(std::move(cmd), FManager);
    } catch (...) {
        // A listener failed; the loop goes on with its next cycle.
        taken = false;
    }
    // Nobody took the command over, so nobody will give its busy state back.
    if (!taken && state > 0) CloseState(state);
    return true;
}

bool TCmdQueueController::NeedCreateThread() const {
    return !FThread || FThread->isFinished() || FThread->StopRequested() || FThread->EndedWithException();
}

void TCmdQueueController::CreateThreadIfRequired() {
    if (FMode == TThreadMode::ManualTicks) return;
    if (!NeedCreateThread()) return;
    if (FThread) {
        FThread->RequestStop();
        FThread->wait();
        FThread.reset();
    }
    FThread = std::make_unique<TCmdQueueThread>(this);
    FThread->start();
}

void TCmdQueueController::ThreadStop() {
    if (FCmdQueue) FCmdQueue->Clear();
    if (FThread) {
        auto t = std::move(FThread);
        t->RequestStop();
        t->wait();
    }
}

bool TCmdQueueController::ThreadRunning() const { return FThread && FThread->isRunning(); }
