/*
 * Copies one SQLite file into another on a thread-pool task and reports the progress to the main
 * thread. Both public starts go through Start, which claims the single running slot under a mutex
 * and gives the task its own reference to the shared state. The task updates that state first and
 * queues the notification after it, so a callback gets the state that belongs to its event.
 * Clearing Running is the task's last change to the state, and it is what WaitEnd and the
 * destructor wait for.
 */
#include "Data/EmbeddedDbBackupHelper_Unit.h"

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Data/TQBX_SQLiteBackup_Unit.h"

using namespace Qt::StringLiterals;

// Owned jointly by the helper and the running task, so it outlives whichever ends first. Lock
// guards Running; the atomics let the getters read without taking it.
struct TEmbeddedDbBackupHelper::TShared {
    std::mutex Lock;
    std::condition_variable Ended;
    bool Running = false;  // a task holds the operation
    std::atomic<TEmbeddedDbOperation> Operation{TEmbeddedDbOperation::edbo_NotSpecified};
    std::atomic<TEmbeddedDbASyncState> State{TEmbeddedDbASyncState::edbas_NotStarted};
    std::atomic<int32_t> ErrorsCount{0};
};

TEmbeddedDbBackupHelper::TEmbeddedDbBackupHelper()
    : MessageOwnerId(TQBX_GUIDHelper::NewGUID_AsString()), F(std::make_shared<TShared>()), FContext(std::make_unique<QObject>()) {}

TEmbeddedDbBackupHelper::~TEmbeddedDbBackupHelper() {
    OnStateChangedProc = nullptr;
    {
        // The task never waits for the main thread, so this wait ends.
        std::unique_lock<std::mutex> lock(F->Lock);
        F->Ended.wait(lock, [this] { return !F->Running; });
    }
    FContext.reset();  // notifications not yet delivered go with it
}

bool TEmbeddedDbBackupHelper::StartBackupAsync(const QString& a_dbFile, const QString& a_backupFile) {
    return Start(TEmbeddedDbOperation::edbo_Backup, a_dbFile, a_backupFile, a_dbFile);
}

bool TEmbeddedDbBackupHelper::StartRestoreAsync(const QString& a_dbFile, const QString& a_backupFile) {
    // The backup is the source here and the database the destination. The database is passed again
    // as the file whose connections must be closed during the copy, which the task does for a
    // restore only.
    return Start(TEmbeddedDbOperation::edbo_Restore, a_backupFile, a_dbFile, a_dbFile);
}

bool TEmbeddedDbBackupHelper::Start(TEmbeddedDbOperation a_operation, const QString& a_source, const QString& a_dest,
                                    const QString& a_dbFile) {
    {
        std::lock_guard<std::mutex> lock(F->Lock);
        // Refused before a field is touched, so the state and error count of the running operation
        // stay intact.
        if (F->Running) return false;
        F->Running = true;
        F->Operation = a_operation;
        F->State = TEmbeddedDbASyncState::edbas_StartingOperation;
        F->ErrorsCount = 0;
    }
    std::shared_ptr<TShared> shared = F;
    QObject* context = FContext.get();  // lives until the task has ended (see the destructor)
    // Copied here so that the pool task does not read helper fields the main thread may be
    // changing.
    const bool send = SendMessages;
    const QString ownerId = MessageOwnerId;
    const bool isBackup = a_operation == TEmbeddedDbOperation::edbo_Backup;
    const bool isRestore = a_operation == TEmbeddedDbOperation::edbo_Restore;

    // Queued to the main thread: the callback with the state of the event, then the message.
    auto notify = [this, context, shared, send, ownerId, isBackup, isRestore, a_operation](
                      TEmbeddedDbBackupMessageKind a_kind, const QString& a_error, const QString& a_progress) {
        // Read on the pool thread at the time of the event: when the main thread gets to the
        // queued call, the state may already have moved on, for example from running to ended.
        const TEmbeddedDbASyncState state = shared->State.load();
        const int32_t errors = shared->ErrorsCount.load();
        QMetaObject::invokeMethod(
            context,
            [this, send, ownerId, isBackup, isRestore, a_operation, state, errors, a_kind, a_error, a_progress] {
                if (OnStateChangedProc) {
                    // An exception from the callback is dropped here, so the message below still
                    // goes out and nothing escapes into the event loop.
                    try {
                        OnStateChangedProc(a_operation, state);
                    } catch (...) {
                    }
                }
                if (send) {
                    try {
                        TMessageManager::DefaultManager().SendMessage(
                            this, TEmbeddedDbBackupMessage(ownerId, a_kind, isBackup, isRestore, errors, a_error, a_progress));
                    } catch (...) {
                    }
                }
            },
            Qt::QueuedConnection);
    };

    QThreadPool::globalInstance()->start([shared, notify, a_source, a_dest, a_dbFile, isRestore] {
        // No exception may leave the task: it would skip the lines that clear Running, and the
        // destructor would then wait forever.
        try {
            TQBX_SQLiteBackup engine;
            engine.Database = a_source;
            engine.DestDatabase = a_dest;
            engine.DestMode = TQBX_SQLiteBackupDestMode::smCreate;
            engine.OnBeforeExecute = [&] {
                shared->State = TEmbeddedDbASyncState::edbas_OperationRunning;
                notify(TEmbeddedDbBackupMessageKind::edbbmk_Start, QString(), QString());
            };
            engine.OnError = [&](const QString& a_message) {
                ++shared->ErrorsCount;
                notify(TEmbeddedDbBackupMessageKind::edbbmk_Update_Error, a_message, QString());
            };
            engine.OnProgress = [&](int a_copied, int a_total) {
                notify(TEmbeddedDbBackupMessageKind::edbbmk_Update_Progress, QString(),
                       Format(u"%d / %d"_s, {a_copied, a_total}));
            };
            bool ok = false;
            if (isRestore) {
                // Lives to the end of this branch, so the connections stay closed until the copy
                // has returned.
                const TQBX_SQLiteConnessioniChiuse closed(a_dbFile);
                ok = engine.Backup();
            } else {
                ok = engine.Backup();
            }
            // A copy that fails without calling OnError still counts as one error; otherwise the
            // operation would end in edbas_EndOK.
            if (!ok && shared->ErrorsCount.load() == 0) ++shared->ErrorsCount;
        } catch (const std::exception& e) {
            ++shared->ErrorsCount;
            notify(TEmbeddedDbBackupMessageKind::edbbmk_Update_Error, QString::fromUtf8(e.what()), QString());
        } catch (...) {
            ++shared->ErrorsCount;
        }
        // Set before Running is cleared, so a thread woken in WaitEnd reads the outcome and not
        // edbas_OperationRunning.
        shared->State = shared->ErrorsCount.load() > 0 ? TEmbeddedDbASyncState::edbas_EndERR : TEmbeddedDbASyncState::edbas_EndOK;
        notify(TEmbeddedDbBackupMessageKind::edbbmk_End, QString(), QString());
        {
            std::lock_guard<std::mutex> lock(shared->Lock);
            shared->Running = false;
        }
        // The helper may already be gone, since its destructor can go on once Running is false.
        // The task's own reference keeps the condition variable alive for this call.
        shared->Ended.notify_all();
    });
    return true;
}

bool TEmbeddedDbBackupHelper::WaitEnd(int a_timeoutMs) {
    if (QCoreApplication::instance() && IsMainThread()) throw Exception(u"WaitEnd() is not allowed on the main thread."_s);
    std::unique_lock<std::mutex> lock(F->Lock);
    // With nothing running this returns at once, and a negative limit counts as 0. A timeout ends
    // only the wait; the copy goes on.
    if (!F->Ended.wait_for(lock, std::chrono::milliseconds(a_timeoutMs < 0 ? 0 : a_timeoutMs), [this] { return !F->Running; }))
        return false;
    // Also false before the first start, when the state is still edbas_NotStarted.
    return F->State.load() == TEmbeddedDbASyncState::edbas_EndOK;
}

TEmbeddedDbOperation TEmbeddedDbBackupHelper::Operation() const { return F->Operation.load(); }
TEmbeddedDbASyncState TEmbeddedDbBackupHelper::State() const { return F->State.load(); }
int32_t TEmbeddedDbBackupHelper::ErrorsCount() const { return F->ErrorsCount.load(); }
