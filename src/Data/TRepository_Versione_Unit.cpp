/*
 * Keeps the schema version in the table Version, in two layers. GetDbVersion and WriteDbVersion
 * without a connection borrow one from the pool and hand it to their overloads, which first make
 * sure the table is there and then use the row operations. CreateTable, DropTable, Select, Insert
 * and Update turn a standard exception into a message for one shared error hook plus a failure
 * value. The version calls turn whatever still reaches them into -1 or false without a message.
 */
#include "Data/TRepository_Versione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/SQL_Utils_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TErrorHookSlot_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbSchema_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A local static is built on first use, so the hook can be set or reported to whatever the
// initialisation order of other statics.
TErrorHookSlot& TRepository_Versione_Hooks() {
    static TErrorHookSlot slot;
    return slot;
}

// The operation comes with its parentheses and the final full stop is added here: "Insert()" and
// "disk full" give "[Versione].Insert() ERR! disk full."
void TRepository_Versione_ReportError(const QString& a_operation, const QString& a_message) {
    TRepository_Versione_Hooks().Report(Format(u"[Versione].%s ERR! %s."_s, {a_operation, a_message}));
}

// Every row of "SELECT * FROM Version;"; raises on a database error.
std::vector<std::unique_ptr<TDBRec_Versione>> ReadAll(TSQLiteConnection& a_conn) {
    TSQLiteQuery query(a_conn);
    query.SetSQL(u"SELECT * FROM Version;"_s);
    query.Open();
    std::vector<std::unique_ptr<TDBRec_Versione>> rows;
    // Positions are looked up by name once per query, so the column order that SELECT * yields
    // does not matter.
    const int fId = query.FieldIndex(u"Id"_s);
    const int fCreate = query.FieldIndex(u"CreateDTUTC"_s);
    const int fLastWrite = query.FieldIndex(u"LastWriteDTUTC"_s);
    const int fUID = query.FieldIndex(u"UID"_s);
    const int fApp = query.FieldIndex(u"AppVersion"_s);
    const int fDb = query.FieldIndex(u"DbVersion"_s);
    for (; !query.Eof(); query.Next()) {
        auto rec = std::make_unique<TDBRec_Versione>();
        // A NULL (or a missing column) leaves the field at its zero value.
        auto isSet = [&](int a_field) { return a_field >= 0 && !query.Fields(a_field).IsNull(); };
        if (isSet(fId)) rec->Id = query.Fields(fId).AsLargeInt();
        if (isSet(fCreate)) rec->CreateDTUTC = query.Fields(fCreate).AsDateTime();
        if (isSet(fLastWrite)) rec->LastWriteDTUTC = query.Fields(fLastWrite).AsDateTime();
        if (isSet(fUID)) rec->UID = query.Fields(fUID).AsString();
        if (isSet(fApp)) rec->AppVersion = query.Fields(fApp).AsInteger();
        // A NULL here reads as 0, the same answer GetDbVersion gives for an empty table.
        if (isSet(fDb)) rec->DbVersion = query.Fields(fDb).AsInteger();
        rows.push_back(std::move(rec));
    }
    return rows;
}

// Lets errors through so that GetDbVersion can tell a failed read (-1) from an empty table (null,
// hence 0); Select folds both into null.
std::unique_ptr<TDBRec_Versione> SelectOrRaise(TSQLiteConnection& a_conn) {
    auto rows = ReadAll(a_conn);
    if (rows.empty()) return nullptr;
    return std::move(rows.front());
}

// Passes false for a_transazione because WriteDbVersion can arrive here with its transaction
// already open, and SQLite refuses a BEGIN inside another.
bool EnsureTable(TSQLiteConnection& a_conn) {
    return TRepository_Versione::TableExists(a_conn) || TRepository_Versione::CreateTable(a_conn, false);
}

}  // namespace

bool TDBRec_Versione::IsEqual(const TDBRec_Versione& a_other) const {
    return Id == a_other.Id && CreateDTUTC == a_other.CreateDTUTC && LastWriteDTUTC == a_other.LastWriteDTUTC &&
           UID.compare(a_other.UID, Qt::CaseInsensitive) == 0 && AppVersion == a_other.AppVersion &&
           DbVersion == a_other.DbVersion;
}

QString TDBRec_Versione::Validate() const { return UID.isEmpty() ? u"UID"_s : QString(); }

void TRepository_Versione::SetErrorHook(TErrorHook a_hook) {
    TRepository_Versione_Hooks().Set(std::move(a_hook));
}

int32_t TRepository_Versione::GetDbVersion() {
    try {
        TQBX_PooledConnection conn = GetDbConnectionManager().CreatePooledConnection(true);
        if (!conn) return -1;
        return GetDbVersion(*conn);
    } catch (...) {
        return -1;
    }
}

int32_t TRepository_Versione::GetDbVersion(TSQLiteConnection& a_conn) {
    try {
        // Reading the version can therefore write: on a database without the table, a connection
        // that may not write ends in -1.
        if (!EnsureTable(a_conn)) return -1;
        auto rec = SelectOrRaise(a_conn);
        // A row holding 1 gives 1, no row gives 0. Callers must test for -1 first, since a plain
        // "less than 1" would take a failure for an old database.
        return rec ? rec->DbVersion : 0;
    } catch (...) {
        return -1;
    }
}

bool TRepository_Versione::WriteDbVersion(int32_t a_versione) {
    try {
        TQBX_PooledConnection conn = GetDbConnectionManager().CreatePooledConnection(true);
        if (!conn) return false;
        // Declared after conn, so it is destroyed first, while the connection still exists. It
        // spans the table's creation and the row's write, and Commit is reached only when both
        // succeeded.
        TSQLiteTransaction transaction(*conn);
        if (!WriteDbVersion(*conn, a_versione)) return false;
        transaction.Commit();
        return true;
    } catch (...) {
        return false;
    }
}

// Opens no transaction itself; a caller wanting the steps to stand or fall together must hold one.
bool TRepository_Versione::WriteDbVersion(TSQLiteConnection& a_conn, int32_t a_versione) {
    try {
        return EnsureTable(a_conn) && Insert_or_Update(a_conn, a_versione);
    } catch (...) {
        return false;
    }
}

bool TRepository_Versione::TableExists(TSQLiteConnection& a_conn) {
    return TQBX_DbSchema::TableExists(a_conn, TQBX_DbTabella::Version);
}

int32_t TRepository_Versione::Count(TSQLiteConnection& a_conn) {
    TQBX_DbSchema::RegistraIdentificatori();
    return TQBX_SQLHelper::SelectCount(a_conn, TQBX_DbSchema::NomeTabella(TQBX_DbTabella::Version));
}

// Only standard exceptions are caught and reported; any other type passes to the caller, where the
// version calls have their catch-all.
bool TRepository_Versione::CreateTable(TSQLiteConnection& a_conn, bool a_transazione) {
    try {
        return TQBX_DbSchema::CreateTable(a_conn, TQBX_DbTabella::Version, a_transazione);
    } catch (const std::exception& e) {
        TRepository_Versione_ReportError(u"CreateTable()"_s, ExceptionMessageText(e));
        return false;
    }
}

bool TRepository_Versione::DropTable(TSQLiteConnection& a_conn, bool a_transazione) {
    try {
        // An absent table counts as dropped, so a repeated call still returns true.
        if (!TableExists(a_conn)) return true;
        return TQBX_DbSchema::DropTable(a_conn, TQBX_DbTabella::Version, a_transazione);
    } catch (const std::exception& e) {
        TRepository_Versione_ReportError(u"DropTable()"_s, ExceptionMessageText(e));
        return false;
    }
}

std::unique_ptr<TDBRec_Versione> TRepository_Versione::Select(TSQLiteConnection& a_conn) {
    try {
        return SelectOrRaise(a_conn);
    } catch (const std::exception& e) {
        TRepository_Versione_ReportError(u"Select()"_s, ExceptionMessageText(e));
        return nullptr;
    }
}

bool TRepository_Versione::Insert(TSQLiteConnection& a_conn, int32_t a_dbVersion) {
    try {
        // One clock reading serves both columns, so a new row has equal creation and write times.
        const TDateTime now = TClock::Now();
        TSQLiteQuery query(a_conn);
        query.SetSQL(
            u"INSERT INTO Version (  CreateDTUTC,  LastWriteDTUTC,  UID,  AppVersion,  DbVersion) VALUES (  "
            u":CreateDTUTC,  :LastWriteDTUTC,  :UID,  :AppVersion,  :DbVersion)"_s);
        query.ParamByName(u"CreateDTUTC"_s).SetAsDateTime(now);
        query.ParamByName(u"LastWriteDTUTC"_s).SetAsDateTime(now);
        query.ParamByName(u"UID"_s).SetAsWideString(TQBX_GUIDHelper::NewGUID_AsString());
        query.ParamByName(u"AppVersion"_s).SetAsInteger(0);
        query.ParamByName(u"DbVersion"_s).SetAsInteger(a_dbVersion);
        return query.ExecSQL() == 1;
    } catch (const std::exception& e) {
        TRepository_Versione_ReportError(u"Insert()"_s, ExceptionMessageText(e));
        return false;
    }
}

bool TRepository_Versione::Update(TSQLiteConnection& a_conn, TDBRec_Versione& a_rec) {
    try {
        // Changes the caller's record before the statement runs, so the new time stays in it even
        // when false is returned.
        a_rec.LastWriteDTUTC = TClock::Now();
        TSQLiteQuery query(a_conn);
        query.SetSQL(
            u"UPDATE Version SET   LastWriteDTUTC = :LastWriteDTUTC,  UID = :UID,  AppVersion = :AppVersion,  "
            u"DbVersion = :DbVersion WHERE  Id = :Id "_s);
        query.ParamByName(u"LastWriteDTUTC"_s).SetAsDateTime(a_rec.LastWriteDTUTC);
        query.ParamByName(u"UID"_s).SetAsWideString(a_rec.UID);
        query.ParamByName(u"AppVersion"_s).SetAsInteger(a_rec.AppVersion);
        query.ParamByName(u"DbVersion"_s).SetAsInteger(a_rec.DbVersion);
        query.ParamByName(u"Id"_s).SetAsLargeInt(a_rec.Id);
        // Zero rows, as when the Id is gone, gives false without a message.
        return query.ExecSQL() == 1;
    } catch (const std::exception& e) {
        TRepository_Versione_ReportError(u"Update()"_s, ExceptionMessageText(e));
        return false;
    }
}

bool TRepository_Versione::Insert_or_Update(TSQLiteConnection& a_conn, int32_t a_dbVersion) {
    const int32_t count = Count(a_conn);
    if (count == 0) return Insert(a_conn, a_dbVersion);
    // Two rows, or the -1 of a count without a value, stop here with nothing written.
    if (count != 1) return false;
    std::unique_ptr<TDBRec_Versione> rec = Select(a_conn);
    if (!rec) return false;
    // Only the version changes in the record just read, so UID and AppVersion are written back as
    // they were.
    rec->DbVersion = a_dbVersion;
    return Update(a_conn, *rec);
}

bool TRepository_Versione::DeleteAll(TSQLiteConnection& a_conn) {
    // Afterwards GetDbVersion answers 0 until a version is written again.
    a_conn.ExecSQL(u"DELETE FROM Version;"_s);
    return true;
}
