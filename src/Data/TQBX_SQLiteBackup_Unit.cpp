#include "TQBX_SQLiteBackup_Unit.h"

#include <sqlite3.h>

#include <QFileInfo>

#include "SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kBusyTimeoutMs = TSQLiteConnection::kDefaultBusyTimeoutMs;
constexpr int kBusyRetries = 100;  // 100 waits of 50 ms while another connection holds a lock

// An sqlite3 handle that is closed when it goes.
class THandle {
public:
    ~THandle() {
        if (FDb) sqlite3_close_v2(FDb);
    }
    // False with the engine's message.
    bool Open(const QString& a_file, int a_flags, QString& a_error) {
        const QByteArray name = a_file.toUtf8();
        const int rc = sqlite3_open_v2(name.constData(), &FDb, a_flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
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

bool TQBX_SQLiteBackup::Backup() {
    auto fail = [this](const QString& a_message) {
        if (OnError) OnError(a_message);
        return false;
    };
    if (OnBeforeExecute) OnBeforeExecute();
    if (Database.isEmpty() || !QFileInfo(Database).isFile())
        return fail(u"Database \""_s + Database + u"\" not found."_s);
    if (DestDatabase.isEmpty()) return fail(u"Destination database not set."_s);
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

    sqlite3_backup* backup = sqlite3_backup_init(dest.Get(), "main", source.Get(), "main");
    if (!backup) return fail(dest.LastError());
    int rc = SQLITE_OK;
    int busyWaits = 0;
    const int pages = PagesPerStep > 0 ? PagesPerStep : -1;
    for (;;) {
        rc = sqlite3_backup_step(backup, pages);
        if (rc == SQLITE_OK || rc == SQLITE_DONE) {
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
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_errcode(dest.Get());
        return fail(code != SQLITE_OK ? dest.LastError() : QString::fromUtf8(sqlite3_errstr(rc)));
    }
    if (OnAfterExecute) OnAfterExecute();
    return true;
}

bool TQBX_SQLiteValidate::Sweep() { return Run(u"VACUUM"_s, false); }

bool TQBX_SQLiteValidate::Analyze() { return Run(u"ANALYZE"_s, false); }

bool TQBX_SQLiteValidate::CheckOnly() { return Run(u"PRAGMA integrity_check"_s, true); }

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
