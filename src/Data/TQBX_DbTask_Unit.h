#pragma once
// One unit of database work run inside a transaction on a connection, on the calling thread
// or on a pool task, with a result object that says whether it was committed and hands the
// work's object back. The end procedure of a pool task runs on the main thread.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"

class TSQLiteConnection;

class TDbTaskResult {
public:
    ~TDbTaskResult();
    TDbTaskResult(const TDbTaskResult&) = delete;
    TDbTaskResult& operator=(const TDbTaskResult&) = delete;

    // Committed; no message, error 0.
    static std::unique_ptr<TDbTaskResult> OK(int64_t a_ms, const QString& a_funcName,
                                             std::unique_ptr<TObject> a_funcArgs,
                                             std::unique_ptr<TObject> a_funcResult);
    // Rolled back; no function result.
    static std::unique_ptr<TDbTaskResult> ERR(int64_t a_ms, const QString& a_funcName,
                                              std::unique_ptr<TObject> a_funcArgs, const QString& a_errorMessage,
                                              int32_t a_error);

    bool CommitEseguito() const { return FCommitEseguito; }
    int64_t ElapsedMilliseconds() const { return FElapsedMilliseconds; }
    const QString& FuncName() const { return FFuncName; }
    const QString& ErrorMessage() const { return FErrorMessage; }
    int32_t Error() const { return FError; }  // 0 after success, -1 after a database error

    // The objects, still owned by the result (null when absent or already taken).
    TObject* FuncArgs() const { return FFuncArgs.get(); }
    TObject* FuncResult() const { return FFuncResult.get(); }
    // Hands the object over: from then on the caller owns it and the result holds none.
    std::unique_ptr<TObject> TakeFuncArgs() { return std::move(FFuncArgs); }
    std::unique_ptr<TObject> TakeFuncResult() { return std::move(FFuncResult); }
    // Whether the result still owns (and will free) the object.
    bool FuncArgs_Dealloca() const { return FFuncArgs != nullptr; }
    bool FuncResult_Dealloca() const { return FFuncResult != nullptr; }

private:
    TDbTaskResult() = default;

    bool FCommitEseguito = false;
    int64_t FElapsedMilliseconds = 0;
    QString FFuncName;
    std::unique_ptr<TObject> FFuncArgs;
    std::unique_ptr<TObject> FFuncResult;
    QString FErrorMessage;
    int32_t FError = 0;
};

// The work: runs on the task's connection inside its transaction; may return an object.
using TDbTaskFunc = std::function<std::unique_ptr<TObject>(TSQLiteConnection& a_conn, TObject* a_funcArgs)>;
// Called on the main thread when a task's work is over.
using TDbTaskEndProc = std::function<void(const QString& a_funcName, TDbTaskResult& a_result)>;

struct TDBTask {
    TDBTask() = delete;

    // Runs the work in a transaction on the connection (opened when closed, and put back in its
    // state afterwards). A database error of the work or of the commit rolls back and gives an
    // ERR result; any other exception rolls back and passes to the caller, as does a failure to
    // open the connection or start the transaction.
    static std::unique_ptr<TDbTaskResult> ExecuteTransaction(TSQLiteConnection& a_conn, const QString& a_ticket,
                                                             const TDbTaskFunc& a_func,
                                                             std::unique_ptr<TObject> a_funcArgs);

    // Runs the work on a pool task with a pooled connection of its own and returns at once.
    // a_endProc (may be empty) then runs on the main thread, the task waiting for it. A task
    // that gets no connection, or whose work raises something other than a database error,
    // ends without calling it.
    static void StartTask(const QString& a_ticket, std::unique_ptr<TObject> a_funcArgs, TDbTaskFunc a_func,
                          TDbTaskEndProc a_endProc);

    // Receives the texts of exceptions that end a task silently; nothing by default.
    using TErrorHook = std::function<void(const QString&)>;
    static void SetErrorHook(TErrorHook a_hook);
};
