#pragma once
// The embedded database copied to a backup file, or a backup file copied back over the database,
// with SQLite's online backup on a pool task. Each engine event updates the helper at once and
// reaches the main thread queued: the state-changed callback, then, when SendMessages is on, a
// TEmbeddedDbBackupMessage on the default message manager. Nothing waits for the main thread,
// so WaitEnd never blocks it; WaitEnd itself is for other threads and takes a time limit.
// The helper is made and freed on the main thread; freeing it waits for a running copy to end
// and drops the notifications not yet delivered.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/MessageManager_Unit.h"

class QObject;

enum class TEmbeddedDbOperation : int32_t { edbo_NotSpecified, edbo_Backup, edbo_Restore };
enum class TEmbeddedDbASyncState : int32_t {
    edbas_NotStarted,
    edbas_StartingOperation,
    edbas_OperationRunning,
    edbas_EndOK,
    edbas_EndERR
};
enum class TEmbeddedDbBackupMessageKind : int32_t { edbbmk_Start, edbbmk_Update_Error, edbbmk_Update_Progress, edbbmk_End };

class TEmbeddedDbBackupMessage final : public TMessageBase {
public:
    TEmbeddedDbBackupMessage(QString a_ownerId, TEmbeddedDbBackupMessageKind a_kind, bool a_isBackup, bool a_isRestore,
                             int32_t a_errorCount, QString a_errorMessage, QString a_progressText)
        : FMessageOwnerId(std::move(a_ownerId)), FMessageKind(a_kind), FIsOperationBackup(a_isBackup),
          FIsOperationRestore(a_isRestore), FErrorCount(a_errorCount), FErrorMessage(std::move(a_errorMessage)),
          FProgressText(std::move(a_progressText)) {}
    const QString& MessageOwnerId() const { return FMessageOwnerId; }
    TEmbeddedDbBackupMessageKind MessageKind() const { return FMessageKind; }
    bool IsOperationBackup() const { return FIsOperationBackup; }
    bool IsOperationRestore() const { return FIsOperationRestore; }
    int32_t ErrorCount() const { return FErrorCount; }
    const QString& ErrorMessage() const { return FErrorMessage; }
    const QString& ProgressText() const { return FProgressText; }

private:
    QString FMessageOwnerId;
    TEmbeddedDbBackupMessageKind FMessageKind;
    bool FIsOperationBackup;
    bool FIsOperationRestore;
    int32_t FErrorCount;
    QString FErrorMessage;
    QString FProgressText;
};

using TOnStateChangedProc = std::function<void(TEmbeddedDbOperation a_operation, TEmbeddedDbASyncState a_state)>;

class TEmbeddedDbBackupHelper {
public:
    TEmbeddedDbBackupHelper();
    ~TEmbeddedDbBackupHelper();
    TEmbeddedDbBackupHelper(const TEmbeddedDbBackupHelper&) = delete;
    TEmbeddedDbBackupHelper& operator=(const TEmbeddedDbBackupHelper&) = delete;

    // Taken at each start for the whole operation.
    bool SendMessages = true;
    QString MessageOwnerId;  // a new GUID text
    // Called on the main thread.
    TOnStateChangedProc OnStateChangedProc;

    // Copies DbFile into BackupFile (created when missing). False, starting nothing, while an
    // operation runs.
    [[nodiscard]] bool StartBackupAsync(const QString& a_dbFile, const QString& a_backupFile);
    // Copies BackupFile over DbFile, the program's connections to it closed meanwhile; a failed
    // copy leaves the database as it was.
    [[nodiscard]] bool StartRestoreAsync(const QString& a_dbFile, const QString& a_backupFile);
    // Blocks until the running operation ends or a_timeoutMs pass: true when it ended in
    // edbas_EndOK. Raises "WaitEnd() is not allowed on the main thread." there.
    [[nodiscard]] bool WaitEnd(int a_timeoutMs);

    TEmbeddedDbOperation Operation() const;
    TEmbeddedDbASyncState State() const;
    int32_t ErrorsCount() const;

private:
    struct TShared;
    [[nodiscard]] bool Start(TEmbeddedDbOperation a_operation, const QString& a_source, const QString& a_dest,
                             const QString& a_dbFile);

    std::shared_ptr<TShared> F;
    std::unique_ptr<QObject> FContext;
};
