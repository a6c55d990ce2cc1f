#pragma once
// The online backup of an SQLite database file into another (SQLite's sqlite3_backup_*), used
// both to make a backup copy and to restore one over the database, the validation services
// (sweep, analyse, integrity check), and the maintenance operations built on them. All run on
// the caller's thread, each with connections of their own, and report through their events.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

enum class TQBX_SQLiteBackupDestMode {
    smCreate,     // the destination file is created when missing, replaced in content otherwise
    smReadWrite,  // the destination file must exist
};

class TQBX_SQLiteBackup {
public:
    QString Database;      // the source file
    QString DestDatabase;  // the destination file
    TQBX_SQLiteBackupDestMode DestMode = TQBX_SQLiteBackupDestMode::smCreate;
    int PagesPerStep = 256;

    std::function<void()> OnBeforeExecute;
    std::function<void(int a_pagesCopied, int a_pagesTotal)> OnProgress;
    std::function<void(const QString& a_message)> OnError;
    std::function<void()> OnAfterExecute;  // only after a backup that completed

    // Copies every page of the source into the destination, in one consistent snapshot; a
    // destination open elsewhere sees the new content. False (after OnError) on any failure,
    // which leaves the destination as it was.
    [[nodiscard]] bool Backup();
};

class TQBX_SQLiteValidate {
public:
    QString Database;

    std::function<void()> OnBeforeExecute;
    std::function<void(const QString& a_message)> OnProgress;  // one line of the integrity check
    std::function<void(const QString& a_message)> OnError;
    std::function<void()> OnAfterExecute;

    // VACUUM.
    [[nodiscard]] bool Sweep();
    // ANALYZE.
    [[nodiscard]] bool Analyze();
    // PRAGMA integrity_check: true when the database is sound; each problem it finds is a
    // progress line.
    [[nodiscard]] bool CheckOnly();

private:
    bool Run(const QString& a_sql, bool a_integrity);
};

// The maintenance operations of one database file as the maintenance screen runs them, on the
// caller's thread: each writes its steps and failures to OnLog and counts the failures. A
// restore closes the program's connections to the database while the file is replaced and
// first takes a backup of the database as it is: without that backup nothing is restored.
class TQBX_SQLiteMaintenance {
public:
    QString Database;
    std::function<void(const QString& a_line)> OnLog;
    // Called after every data change (backup copied over the database, sweep).
    std::function<void()> OnDatabaseChanged;

    // A new backup in the common backups folder.
    bool Backup();
    // The chosen backup copied over the database, after the safety backup.
    bool Restore(const QString& a_backupPathAndName);
    bool Sweep();
    bool Analyze();
    // The integrity check, ending with its result line.
    bool Check();

    int32_t NumeroDiErrori() const { return FNumeroDiErrori; }
    // The backup of the database taken by the last restore (empty when none was taken).
    QString SafetyBackup() const { return FSafetyBackup; }

private:
    void Log(const QString& a_line);
    void Error(const QString& a_message, const QString& a_empty);
    bool Copy(const QString& a_source, const QString& a_dest, const QString& a_started, const QString& a_ended);
    TQBX_SQLiteValidate Validator();

    int32_t FNumeroDiErrori = 0;
    QString FSafetyBackup;
};

// The program's connections to one database file closed for as long as the object lives (none
// when the program's connection definition is of another file), reopened afterwards.
class TQBX_SQLiteConnessioniChiuse {
public:
    explicit TQBX_SQLiteConnessioniChiuse(const QString& a_database);
    ~TQBX_SQLiteConnessioniChiuse();
    TQBX_SQLiteConnessioniChiuse(const TQBX_SQLiteConnessioniChiuse&) = delete;
    TQBX_SQLiteConnessioniChiuse& operator=(const TQBX_SQLiteConnessioniChiuse&) = delete;

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};
