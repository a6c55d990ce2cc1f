/*
 * Runs a caller's function between the start and the commit of a transaction and packs the
 * outcome, the elapsed time and the argument object into a result. StartTask does this on a thread
 * of Qt's global pool by calling ExecuteTransaction with a pooled connection, then passes the
 * result to the end procedure. Database errors become a result; other exceptions in a pool task go
 * to one process-wide error hook.
 */
#include "Data/TQBX_DbTask_Unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include "Foundation/Exception_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TErrorHookSlot_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// One slot shared by all threads, built at first use.
TErrorHookSlot& Hooks() {
    static TErrorHookSlot slot;
    return slot;
}

// Called from the catch blocks of pool tasks, where a second exception thrown by the hook must not
// escape into the thread pool.
void Report(const QString& a_text) noexcept {
    try {
        Hooks().Report(a_text);
    } catch (...) {
    }
}

// Puts the connection back into the open or closed state it had.
class TConnectionStateGuard {
public:
    explicit TConnectionStateGuard(TSQLiteConnection& a_conn) : FConn(a_conn), FWasConnected(a_conn.Connected()) {}
    ~TConnectionStateGuard() {
        // Acts only when the connection was closed on entry; one that was open is left as the work
        // leaves it.
        if (!FWasConnected) FConn.Close();
    }
    TConnectionStateGuard(const TConnectionStateGuard&) = delete;
    TConnectionStateGuard& operator=(const TConnectionStateGuard&) = delete;

private:
    TSQLiteConnection& FConn;
    bool FWasConnected;
};

}  // namespace

TDbTaskResult::~TDbTaskResult() = default;

std::unique_ptr<TDbTaskResult> TDbTaskResult::OK(int64_t a_ms, const QString& a_funcName,
                                                 std::unique_ptr<TObject> a_funcArgs,
                                                 std::unique_ptr<TObject> a_funcResult) {
    std::unique_ptr<TDbTaskResult> r(new TDbTaskResult());
    r->FCommitEseguito = true;
    r->FElapsedMilliseconds = a_ms;
    r->FFuncName = a_funcName;
    r->FFuncArgs = std::move(a_funcArgs);
    r->FFuncResult = std::move(a_funcResult);
    r->FError = 0;
    return r;
}

// The arguments come back even after a failure, so the caller can use them again. FFuncResult
// stays null.
std::unique_ptr<TDbTaskResult> TDbTaskResult::ERR(int64_t a_ms, const QString& a_funcName,
                                                  std::unique_ptr<TObject> a_funcArgs, const QString& a_errorMessage,
                                                  int32_t a_error) {
    std::unique_ptr<TDbTaskResult> r(new TDbTaskResult());
    r->FCommitEseguito = false;
    r->FElapsedMilliseconds = a_ms;
    r->FFuncName = a_funcName;
    r->FFuncArgs = std::move(a_funcArgs);
    r->FErrorMessage = a_errorMessage;
    r->FError = a_error;
    return r;
}

std::unique_ptr<TDbTaskResult> TDBTask::ExecuteTransaction(TSQLiteConnection& a_conn, const QString& a_ticket,
                                                           const TDbTaskFunc& a_func,
                                                           std::unique_ptr<TObject> a_funcArgs) {
    // Declared before the transaction and therefore destroyed after it, so the commit or rollback
    // is over before the connection is closed.
    TConnectionStateGuard state(a_conn);
    QElapsedTimer stopwatch;
    stopwatch.start();
    if (!a_conn.Connected()) a_conn.Open();
    TSQLiteTransaction transaction(a_conn);
    try {
        std::unique_ptr<TObject> funcResult;
        // The work only borrows the arguments, which stay owned here for the result. With an empty
        // function the transaction commits without work and the result object is null.
        if (a_func) funcResult = a_func(a_conn, a_funcArgs.get());
        // Inside the try, so a failing commit also gives an ERR result. The arguments are moved
        // only after it and are still available to the handler.
        transaction.Commit();
        return TDbTaskResult::OK(stopwatch.elapsed(), a_ticket, std::move(a_funcArgs), std::move(funcResult));
    } catch (const ESQLiteError& e) {
        transaction.Rollback();
        return TDbTaskResult::ERR(stopwatch.elapsed(), a_ticket, std::move(a_funcArgs), e.Message(), -1);
    }
    // Any other exception leaves through the transaction's destructor, which rolls back.
}

void TDBTask::StartTask(const QString& a_ticket, std::unique_ptr<TObject> a_funcArgs, TDbTaskFunc a_func,
                        TDbTaskEndProc a_endProc) {
    // std::function needs a copyable closure: the arguments travel in a shared holder.
    auto args = std::make_shared<std::unique_ptr<TObject>>(std::move(a_funcArgs));
    QThreadPool::globalInstance()->start([a_ticket, args, func = std::move(a_func), endProc = std::move(a_endProc)] {
        std::unique_ptr<TDbTaskResult> result;
        try {
            // Lives only inside the try block, so the connection is released before the end
            // procedure runs.
            TQBX_PooledConnection conn = GetDbConnectionManager().CreatePooledConnection(true);
            if (!conn) return;
            result = ExecuteTransaction(*conn, a_ticket, func, std::move(*args));
        } catch (const std::exception& e) {
            Report(u"[DBTask] "_s + a_ticket + u" ERR! "_s + ExceptionMessageText(e));
            return;
        } catch (...) {
            Report(u"[DBTask] "_s + a_ticket + u" ERR!"_s);
            return;
        }
        if (!endProc) return;
        // Capturing by reference works because the call is either direct or blocking, so the
        // task's locals outlive it. The handlers keep an exception from entering the main thread's
        // event loop.
        auto callEnd = [&] {
            try {
                endProc(a_ticket, *result);
            } catch (const std::exception& e) {
                Report(u"[DBTask] "_s + a_ticket + u" EndProc ERR! "_s + ExceptionMessageText(e));
            } catch (...) {
                Report(u"[DBTask] "_s + a_ticket + u" EndProc ERR!"_s);
            }
        };
        QCoreApplication* app = QCoreApplication::instance();
        // A blocking call to the current thread would deadlock, hence the thread test. The main
        // thread must be running its event loop: if it waits for the pool instead, both wait
        // forever. Without an application object the procedure runs on the pool thread.
        if (app && app->thread() != QThread::currentThread())
            QMetaObject::invokeMethod(app, callEnd, Qt::BlockingQueuedConnection);
        else
            callEnd();
    });
}

// The hook is called on the thread where the exception was caught, a pool thread or the main one,
// so it must cope with both.
void TDBTask::SetErrorHook(TErrorHook a_hook) {
    Hooks().Set(std::move(a_hook));
}
