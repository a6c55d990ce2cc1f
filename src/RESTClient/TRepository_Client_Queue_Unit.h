#pragma once
// The one lock of every access to the LAN server. The REST client is not safe for several
// threads at once, while server calls come from the main thread, pool tasks and reading threads:
// each user takes this process-wide lock with a description of its operation, by trying for a
// bounded time (one immediate try, then up to 100 retries 50 ms apart), and releases it when done.
// The thread that holds the lock may take it again; every successful take needs its own release.
//
//   QString err;
//   const int32_t id = TRepository_Client_Queue::TryLock(u"ClientC.Connect"_s, err);
//   if (id > 0) { ...; }            // -1: skip the work, return the own failure value
//   TRepository_Client_Queue::Unlock(id);   // an id not above 0 is only logged
//
// Two in-memory logs record the lock traffic: the lock text log ("[RCQ]" lines of failed takes
// and bad releases) and the lock debug log ("RCQ DEBUG": retry notes, forced releases).

#include <QString>
#include <cstdint>

class TThreadStringBuilder;

struct TRepository_Client_Queue {
    TRepository_Client_Queue() = delete;

    // The new operation number (above 0) and an empty message; or -1 and the debug log's whole
    // text (which empties it) when the lock stayed taken through every retry. Never raises.
    [[nodiscard]] static int32_t TryLock(const QString& a_operationDescription, QString& AErrorMessage);
    // Releases once for an id above 0 (from the thread that holds the lock); otherwise only logs.
    static void Unlock(int32_t ALockId);
    // Logs, clears the busy flag and the description and releases once; a release refused
    // because the calling thread does not hold the lock is ignored.
    static void ForceUnlock();
    // "LockInfo: <busy>, <op counter>, \"<description>\", IsCurrentThread <main thread>."
    static QString GetCurrent_OneLine();
    // The lock text log's whole text appended as one line, then the text log emptied; nothing
    // (the log kept) for a null target.
    static void AppendLine_Log(QString* a_sb);
    static void AppendLine_Log2(TThreadStringBuilder* a_sb);
    // The lock text log's text; the text log is emptied.
    static QString Log_ToString();

    // Whether the calling thread holds the lock (diagnostics and assertions only).
    static bool IsHeldByCurrentThread();

    // The retry limit (100) and the pause between retries (50 ms). Tests shorten the wait so that
    // a refused take does not cost five seconds; the program never changes them.
    static void SetRetryPolicy(int a_retries, int a_pauseMs);
    static void ResetRetryPolicy();
};

// Takes the server lock for the lifetime of the object and releases it at the end.
class TServerLockGuard {
public:
    explicit TServerLockGuard(const QString& a_operationDescription);
    ~TServerLockGuard();
    TServerLockGuard(const TServerLockGuard&) = delete;
    TServerLockGuard& operator=(const TServerLockGuard&) = delete;

    [[nodiscard]] bool IsLocked() const { return FLockId > 0; }
    int32_t LockId() const { return FLockId; }
    const QString& ErrorMessage() const { return FErrorMessage; }

private:
    QString FErrorMessage;
    int32_t FLockId = -1;
};
