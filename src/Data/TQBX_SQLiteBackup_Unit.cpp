/*
 * Copies SQLite files with the engine's online backup interface, runs VACUUM, ANALYZE and the
 * integrity check, and combines these into logged maintenance operations. Work is reported through
 * optional callbacks, and the maintenance class turns those into log lines and an error count. A
 * restore closes the program's own connections to the file, saves the current database, and only
 * then overwrites it.
 */
#include "Data/TQBX_SQLiteBackup_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <sqlite3.h>

#include <QFileInfo>

#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kBusyTimeoutMs = TSQLiteConnection::kDefaultBusyTimeoutMs;
constexpr int kBusyRetries = 100;  // 100 waits of 50 ms while another connection holds a lock

// An sqlite3 handle that is closed when it goes.
class THandle {
public:
    ~THandle() {
        // SQLite can hand out a handle even when opening fails, so it is closed here whether or
        // not Open succeeded.
        if (FDb) sqlite3_close_v2(FDb);
    }
    // False with the engine's message.
    bool Open(const QString& a_file, int a_flags, QString& a_error) {
        const QByteArray name = a_file.toUtf8();
        // SQLITE_OPEN_NOMUTEX leaves out the engine's lock on the handle, so one handle must not
        // be used by two threads at once.
        const int rc = sqlite3_open_v2(name.constData(), &FDb, a_flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            // The handle is null only when SQLite could not allocate it; the text then has to come
            // from the code alone.
            a_error = FDb ? QString::fromUtf8(sqlite3_errmsg(FDb)) : QString::fromUtf8(sqlite3_errstr(rc));
            return false;
        }
        sqlite3_busy_timeout(FDb, kBusyTimeoutMs);
        return true;
    }
    sqlite3* Get() const { return FDb; }
    QString LastError() const { return QString::fromUtf8(sqlite3_errmsg(FDb)); }

private:
    sqlite3* FDb = nullptr;
};

}  // namespace

// OnBeforeExecute runs even when a check then fails. After that comes either OnError once, with
// false returned, or OnAfterExecute with true.
bool TQBX_SQLiteBackup::Backup() {
    auto fail = [this](const QString& a_message) {
        if (OnError) OnError(a_message);
        return false;
    };
    if (OnBeforeExecute) OnBeforeExecute();
    if (Database.isEmpty() || !QFileInfo(Database).isFile())
        return fail(u"Database \""_s + Database + u"\" not found."_s);
    if (DestDatabase.isEmpty()) return fail(u"Destination database not set."_s);
    // In smReadWrite mode the target must exist; smCreate also accepts an existing file, whose
    // content is replaced.
    if (DestMode == TQBX_SQLiteBackupDestMode::smReadWrite && !QFileInfo(DestDatabase).isFile())
        return fail(u"Database \""_s + DestDatabase + u"\" not found."_s);
    if (QFileInfo(Database).absoluteFilePath() == QFileInfo(DestDatabase).absoluteFilePath())
        return fail(u"Source and destination are the same file."_s);

    QString error;
    THandle source;
    if (!source.Open(Database, SQLITE_OPEN_READONLY, error)) return fail(error);
    THandle dest;
    const int destFlags =
        SQLITE_OPEN_READWRITE | (DestMode == TQBX_SQLiteBackupDestMode::smCreate ? SQLITE_OPEN_CREATE : 0);
    if (!dest.Open(DestDatabase, destFlags, error)) return fail(error);

    // The destination comes first in this call, and SQLite records a failure on the destination
    // handle.
    sqlite3_backup* backup = sqlite3_backup_init(dest.Get(), "main", source.Get(), "main");
    if (!backup) return fail(dest.LastError());
    int rc = SQLITE_OK;
    int busyWaits = 0;
    // A negative count copies all remaining pages in one step. With PagesPerStep 100 and a source
    // of 250 pages, progress is reported as 100, 200 and 250 of 250.
    const int pages = PagesPerStep > 0 ? PagesPerStep : -1;
    for (;;) {
        rc = sqlite3_backup_step(backup, pages);
        if (rc == SQLITE_OK || rc == SQLITE_DONE) {
            // The limit counts waits in a row, so every successful step starts again from zero.
            // After 100 waits, about 5 seconds of sleep, the next busy answer ends the loop.
            busyWaits = 0;
            const int total = sqlite3_backup_pagecount(backup);
            if (OnProgress) OnProgress(total - sqlite3_backup_remaining(backup), total);
            if (rc == SQLITE_DONE) break;
        } else if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++busyWaits <= kBusyRetries) {
            sqlite3_sleep(50);
        } else {
            break;
        }
    }
    // Needed after success and failure alike, while both handles are still open: it frees the
    // backup object and undoes an unfinished copy. rc keeps the code of the last step.
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        // A busy or locked step need not leave an error on the destination handle; the text is
        // then made from the step's code.
        const int code = sqlite3_errcode(dest.Get());
        return fail(code != SQLITE_OK ? dest.LastError() : QString::fromUtf8(sqlite3_errstr(rc)));
    }
    if (OnAfterExecute) OnAfterExecute();
    return true;
}

bool TQBX_SQLiteValidate::Sweep() { return Run(u"VACUUM"_s, false); }

bool TQBX_SQLiteValidate::Analyze() { return Run(u"ANALYZE"_s, false); }

bool TQBX_SQLiteValidate::CheckOnly() { return Run(u"PRAGMA integrity_check"_s, true); }

// OnAfterExecute also runs when the integrity check finds problems. In that case the method
// returns false without OnError, which is kept for exceptions.
bool TQBX_SQLiteValidate::Run(const QString& a_sql, bool a_integrity) {
    if (OnBeforeExecute) OnBeforeExecute();
    bool ok = false;
    try {
        if (Database.isEmpty() || !QFileInfo(Database).isFile())
            throw Exception(u"Database \""_s + Database + u"\" not found."_s);
        TSQLiteConnection conn({u"Database="_s + Database, u"OpenMode=ReadWrite"_s});
        conn.Open();
        TSQLiteQuery query(conn);
        query.SetSQL(a_sql);
        if (a_integrity) {
            query.Open();
            ok = true;
            // A sound database gives the single row "ok". Any other row describes a problem, makes
            // the result false and goes to OnProgress, and reading continues so that all rows are
            // reported.
            for (; !query.Eof(); query.Next()) {
                const QString line = query.Fields(0).AsString();
                if (line == u"ok"_s) continue;
                ok = false;
                if (OnProgress) OnProgress(line);
            }
        } else {
            query.ExecSQL();
            ok = true;
        }
    } catch (const Exception& e) {
        if (OnError) OnError(e.Message());
        return false;
    } catch (const std::exception& e) {
        if (OnError) OnError(QString::fromUtf8(e.what()));
        return false;
    }
    if (OnAfterExecute) OnAfterExecute();
    return ok;
}

namespace {

// The program's connections to one database file closed for as long as it lives; none when the
// program's connection definition is of another file or there is none.
class TConnectionsClosed {
public:
    explicit TConnectionsClosed(const QString& a_db) {
        auto& manager = GetDbConnectionManager();
        try {
            FOurs = QFileInfo(manager.GetDbPathAndName()) == QFileInfo(a_db);
        } catch (const std::exception&) {
            FOurs = false;  // no connection definition: the program holds no connection to it
        }
        // The record returned here is needed to reopen, so it is kept until the destructor.
        if (FOurs) FClosed = manager.TemporarilyCloseAllConnections();
    }
    ~TConnectionsClosed() {
        if (!FOurs) return;
        // An exception leaving a destructor would end the program, so it stops here.
        try {
            GetDbConnectionManager().TemporarilyCloseAllConnectionsEnd(FClosed);
        } catch (...) {
            // reopening is retried by the next use of the pool
        }
    }
    TConnectionsClosed(const TConnectionsClosed&) = delete;
    TConnectionsClosed& operator=(const TConnectionsClosed&) = delete;

private:
    bool FOurs = false;
    TTempCloseConnectionsRec FClosed;
};

}  // namespace

// Wraps the guard, which is local to this source, so that the connections stay closed for the
// lifetime of the outer object.
struct TQBX_SQLiteConnessioniChiuse::TImpl {
    explicit TImpl(const QString& a_db) : Chiuse(a_db) {}
    TConnectionsClosed Chiuse;
};

TQBX_SQLiteConnessioniChiuse::TQBX_SQLiteConnessioniChiuse(const QString& a_database)
    : F(std::make_unique<TImpl>(a_database)) {}
// Defaulted here, where TImpl is complete, because std::unique_ptr needs the full type to delete
// it.
TQBX_SQLiteConnessioniChiuse::~TQBX_SQLiteConnessioniChiuse() = default;

void TQBX_SQLiteMaintenance::Log(const QString& a_line) {
    if (OnLog) OnLog(a_line);
}

// Counts the error and logs one line: "disk full" becomes "Errore: disk full", while an empty
// message logs a_empty without the prefix.
void TQBX_SQLiteMaintenance::Error(const QString& a_message, const QString& a_empty) {
    ++FNumeroDiErrori;
    Log(a_message.isEmpty() ? a_empty : u"Errore: "_s + a_message);
}

bool TQBX_SQLiteMaintenance::Copy(const QString& a_source, const QString& a_dest, const QString& a_started,
                                  const QString& a_ended) {
    const int32_t before = FNumeroDiErrori;
    TQBX_SQLiteBackup b;
    b.Database = a_source;
    b.DestDatabase = a_dest;
    b.DestMode = TQBX_SQLiteBackupDestMode::smCreate;
    b.OnBeforeExecute = [this, a_started] { Log(a_started); };
    b.OnError = [this](const QString& m) { Error(m, u"Errore di backup"_s); };
    b.OnAfterExecute = [this, a_ended] { Log(a_ended); };
    const bool ok = b.Backup();
    // The comparison with the earlier count keeps a failure already reported through OnError from
    // being counted twice.
    if (!ok && FNumeroDiErrori == before) Error(QString(), u"Errore di backup"_s);
    return ok;
}

bool TQBX_SQLiteMaintenance::Backup() {
    return Copy(Database, TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(Database), u"Backup avviato.."_s,
                u"Backup terminato."_s);
}

// The order protects the current data: if the safety copy fails, the restore is not attempted and
// the database file is not overwritten. When no database file exists there is nothing to save, and
// the copy creates it.
bool TQBX_SQLiteMaintenance::Restore(const QString& a_backupPathAndName) {
    // Cleared first, so that after a failed safety copy it does not still name the file of an
    // earlier restore.
    FSafetyBackup.clear();
    bool ok = false;
    {
        // The enclosing block ends before OnDatabaseChanged is called, so the pool has been told
        // to reopen by the time listeners react.
        const TConnectionsClosed closed(Database);
        bool safe = true;
        if (QFileInfo::exists(Database)) {
            TQBX_SQLiteBackup safety;
            safety.Database = Database;
            safety.DestDatabase = TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(Database);
            safety.OnError = [this](const QString& m) { Error(m, u"Errore di backup"_s); };
            const int32_t before = FNumeroDiErrori;
            safe = safety.Backup();
            if (safe) {
                FSafetyBackup = safety.DestDatabase;
                Log(u"Backup del database corrente: "_s + QFileInfo(safety.DestDatabase).fileName());
            } else if (FNumeroDiErrori == before) {
                Error(QString(), u"Errore di backup"_s);
            }
        }
        if (safe)
            ok = Copy(a_backupPathAndName, Database, u"Ripristino avviato.."_s, u"Ripristino terminato."_s);
        else
            Log(u"Ripristino non eseguito: il backup del database corrente non è riuscito."_s);
    }
    // Called after a failed or skipped restore too, so listeners cannot take it as a sign of
    // success.
    if (OnDatabaseChanged) OnDatabaseChanged();
    return ok;
}

// The callbacks capture this object and not the local validator, so returning it by value is fine,
// but it must not be used after this object is gone.
TQBX_SQLiteValidate TQBX_SQLiteMaintenance::Validator() {
    TQBX_SQLiteValidate v;
    v.Database = Database;
    v.OnBeforeExecute = [this] { Log(u"Operazione avviata.."_s); };
    v.OnProgress = [this](const QString& m) {
        if (!m.isEmpty()) Log(m);
    };
    v.OnError = [this](const QString& m) { Error(m, u"Errore"_s); };
    v.OnAfterExecute = [this] { Log(u"Operazione terminata."_s); };
    return v;
}

// OnDatabaseChanged follows whether or not VACUUM succeeded; Analyze does not call it.
bool TQBX_SQLiteMaintenance::Sweep() {
    const int32_t before = FNumeroDiErrori;
    TQBX_SQLiteValidate v = Validator();
    const bool ok = v.Sweep();
    if (!ok && FNumeroDiErrori == before) Error(QString(), u"Errore"_s);
    if (OnDatabaseChanged) OnDatabaseChanged();
    return ok;
}

bool TQBX_SQLiteMaintenance::Analyze() {
    const int32_t before = FNumeroDiErrori;
    TQBX_SQLiteValidate v = Validator();
    const bool ok = v.Analyze();
    if (!ok && FNumeroDiErrori == before) Error(QString(), u"Errore"_s);
    return ok;
}

bool TQBX_SQLiteMaintenance::Check() {
    TQBX_SQLiteValidate v = Validator();
    const bool ok = v.CheckOnly();
    Log(ok ? u"Risultato validazione: Integro."_s : u"Risultato validazione: ERR!"_s);
    // Problems found by the integrity check arrive through OnProgress, which logs without
    // counting, so the count is raised here.
    if (!ok) ++FNumeroDiErrori;
    return ok;
}
