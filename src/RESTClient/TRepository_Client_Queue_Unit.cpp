#include "RESTClient/TRepository_Client_Queue_Unit.h"

#include <QThread>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kDefaultRetries = 100;
constexpr int kDefaultPauseMs = 50;

// A monitor owned by a thread: the owner may enter again, only the owner may leave. Unlike
// std::recursive_mutex, a release by another thread is refused instead of being undefined.
class TOwnedRecursiveLock {
public:
    bool TryEnter() {
        std::lock_guard g(FMutex);
        const std::thread::id me = std::this_thread::get_id();
        if (FDepth == 0) {
            FOwner = me;
            FDepth = 1;
            return true;
        }
        if (FOwner == me) {
            ++FDepth;
            return true;
        }
        return false;
    }
    bool Leave() {
        std::lock_guard g(FMutex);
        if (FDepth == 0 || FOwner != std::this_thread::get_id()) return false;
        if (--FDepth == 0) FOwner = std::thread::id();
        return true;
    }
    bool HeldByCurrentThread() {
        std::lock_guard g(FMutex);
        return FDepth > 0 && FOwner == std::this_thread::get_id();
    }

private:
    std::mutex FMutex;
    std::thread::id FOwner;
    int FDepth = 0;
};

struct TQueueState {
    TOwnedRecursiveLock Lock;
    TThreadStringBuilder TextLog;
    TDebugLog DebugLog{u"RCQ DEBUG"_s};
    std::atomic<bool> Busy{false};
    std::atomic<int32_t> Counter{0};
    std::mutex DescriptionMutex;
    QString Description;
    std::atomic<int> Retries{kDefaultRetries};
    std::atomic<int> PauseMs{kDefaultPauseMs};

    QString GetDescription() {
        std::lock_guard g(DescriptionMutex);
        return Description;
    }
    void SetDescription(const QString& a_text) {
        std::lock_guard g(DescriptionMutex);
        Description = a_text;
    }
};

TQueueState& State() {
    static TQueueState s_state;
    return s_state;
}

QString TRepository_Client_Queue_BoolText(bool a_value) { return a_value ? u"True"_s : u"False"_s; }

// One "[RCQ]" line; the log is emptied right after a line written at a multiple of 300
// operations, so it holds at most the lines since the last such multiple.
void WriteTextLogLine(const QString& a_text) {
    TQueueState& s = State();
    const int32_t counter = s.Counter.load();
    s.TextLog.AppendLine(Format(u"[RCQ] [%s, op number: %d, main thread: %s, thread: %.8x] %s."_s,
                                {DateToStr(TClock::Now()), counter, TRepository_Client_Queue_BoolText(TLogThreadInfo::IsMainThread()),
                                 TLogThreadInfo::CurrentThreadId(), a_text}));
    if (counter % 300 == 0) s.TextLog.Clear();
}

}  // namespace

int32_t TRepository_Client_Queue::TryLock(const QString& a_operationDescription, QString& AErrorMessage) {
    AErrorMessage.clear();
    TQueueState& s = State();
    bool entered = s.Lock.TryEnter();
    if (!entered) {
        s.DebugLog.AppendLine(Format(u"ERROR! TryLock failed for \"%s\". Retry.."_s, {a_operationDescription}));
        const int retries = s.Retries.load();
        const int pauseMs = s.PauseMs.load();
        int made = 0;
        while (made < retries && !entered) {
            QThread::msleep(static_cast<unsigned long>(pauseMs));
            ++made;
            entered = s.Lock.TryEnter();
        }
        if (!entered) {
            s.DebugLog.AppendLine(
                Format(u"ERROR! TryLock failed for \"%s\" (retry: %d)."_s, {a_operationDescription, made}));
            WriteTextLogLine(Format(u"ERR! TryLock failed. Request from: \"%s\"."_s, {a_operationDescription}));
            AErrorMessage = s.DebugLog.ToString();
            return -1;
        }
    }
    s.Busy = true;
    // Numbers stay positive: after the largest one the count starts again from 1.
    int32_t next = 0;
    int32_t current = s.Counter.load();
    do {
        next = current == std::numeric_limits<int32_t>::max() ? 1 : current + 1;
    } while (!s.Counter.compare_exchange_weak(current, next));
    s.SetDescription(a_operationDescription + Format(u"ThreadId: %d"_s, {TLogThreadInfo::CurrentThreadId()}));
    return next;
}

void TRepository_Client_Queue::Unlock(int32_t ALockId) {
    TQueueState& s = State();
    if (ALockId <= 0) {
        WriteTextLogLine(Format(u"ERR! Unlock LockId: %d."_s, {ALockId}));
        return;
    }
    if (!s.Lock.HeldByCurrentThread()) {
        // Only the holder may release; another thread's release would break its serialisation.
        WriteTextLogLine(Format(u"ERR! Unlock LockId: %d, the lock is not held by this thread."_s, {ALockId}));
        return;
    }
    s.Busy = false;
    (void)s.Lock.Leave();
}

void TRepository_Client_Queue::ForceUnlock() {
    TQueueState& s = State();
    s.DebugLog.AppendLine(Format(u"ForceUnlock! Busy: %s, op number: %d, description: \"%s\"."_s,
                                 {TRepository_Client_Queue_BoolText(s.Busy.load()), s.Counter.load(), s.GetDescription()}));
    s.Busy = false;
    s.SetDescription(QString());
    (void)s.Lock.Leave();
}

QString TRepository_Client_Queue::GetCurrent_OneLine() {
    TQueueState& s = State();
    return Format(u"LockInfo: %s, %d, \"%s\", IsCurrentThread %s."_s,
                  {TRepository_Client_Queue_BoolText(s.Busy.load()), s.Counter.load(), s.GetDescription(),
                   TRepository_Client_Queue_BoolText(TLogThreadInfo::IsMainThread())});
}

void TRepository_Client_Queue::AppendLine_Log(QString* a_sb) {
    if (!a_sb) return;
    *a_sb += Log_ToString();
    *a_sb += QLatin1Char('\n');
}

void TRepository_Client_Queue::AppendLine_Log2(TThreadStringBuilder* a_sb) {
    if (!a_sb) return;
    a_sb->AppendLine(Log_ToString());
}

QString TRepository_Client_Queue::Log_ToString() {
    return State().TextLog.TakeText();
}

bool TRepository_Client_Queue::IsHeldByCurrentThread() { return State().Lock.HeldByCurrentThread(); }

void TRepository_Client_Queue::SetRetryPolicy(int a_retries, int a_pauseMs) {
    State().Retries = a_retries < 0 ? 0 : a_retries;
    State().PauseMs = a_pauseMs < 0 ? 0 : a_pauseMs;
}

void TRepository_Client_Queue::ResetRetryPolicy() { SetRetryPolicy(kDefaultRetries, kDefaultPauseMs); }

TServerLockGuard::TServerLockGuard(const QString& a_operationDescription)
    : FLockId(TRepository_Client_Queue::TryLock(a_operationDescription, FErrorMessage)) {}

TServerLockGuard::~TServerLockGuard() {
    if (FLockId > 0) TRepository_Client_Queue::Unlock(FLockId);
}
