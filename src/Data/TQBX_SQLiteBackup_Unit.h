#pragma once
// The online backup of an SQLite database file into another (SQLite's sqlite3_backup_*), used
// both to make a backup copy and to restore one over the database, and the validation
// services of the maintenance screen (sweep, analyse, integrity check). Both run on the
// caller's thread, each with connections of their own, and report through their events; no
// operation raises.

#include <QString>
#include <QStringList>
#include <functional>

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
