/*
 * Two concerns meet here: a process-wide registry of schema names that decides which identifiers
 * may be written into SQL text, and thin wrappers that run statements or bind parameters on a
 * connection the caller supplies. Names must be registered before QuoteIdentifier, and therefore
 * SelectCount, will accept them. The scalar readers share one routine that opens the query and
 * lets a callback judge the first field. Only the registry is shared state, and its mutex guards
 * each access.
 */
#include "Foundation/SQL_Utils_Unit.h"

#include <QSet>
#include <cmath>
#include <mutex>

#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace {

std::mutex g_identifiersLock;
// Built on first use, so a registration made during static initialisation finds it ready. Callers
// hold g_identifiersLock.
QSet<QString>& Identifiers() {
    static QSet<QString> set;
    return set;
}

// Compares code units with ASCII ranges, so accented letters fail. "_a1" passes, while "1a" fails
// because a digit may not come first.
bool IsPlainIdentifier(const QString& a_name) {
    if (a_name.isEmpty()) return false;
    for (qsizetype i = 0; i < a_name.size(); ++i) {
        const char16_t c = a_name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (i > 0 && digit))) return false;
    }
    return true;
}

// The first column of the first row of a statement without parameters; false when there is no row.
template <class F>
bool FirstValue(TSQLiteConnection& a_connection, const QString& a_sql, F&& a_read) {
    TSQLiteQuery query(a_connection);
    query.SetSQL(a_sql);
    query.Open();
    if (query.Eof() || query.FieldCount() == 0) return false;
    // The callback runs while the query is still open and must copy out what it needs, since the
    // query ends with this function.
    return a_read(query.Fields(0));
}

}  // namespace

void TQBX_SQLHelper::RegisterSchemaIdentifiers(std::initializer_list<QString> a_names) {
    RegisterSchemaIdentifiers(QStringList(a_names));
}

void TQBX_SQLHelper::RegisterSchemaIdentifiers(const QStringList& a_names) {
    std::lock_guard<std::mutex> lock(g_identifiersLock);
    // Names that are not plain are skipped silently and surface later, when QuoteIdentifier raises
    // for them. Repeated names change nothing.
    for (const QString& name : a_names)
        if (IsPlainIdentifier(name)) Identifiers().insert(name);
}

bool TQBX_SQLHelper::IsSchemaIdentifier(const QString& a_name) {
    if (!IsPlainIdentifier(a_name)) return false;
    std::lock_guard<std::mutex> lock(g_identifiersLock);
    return Identifiers().contains(a_name);
}

QString TQBX_SQLHelper::QuoteIdentifier(const QString& a_name) {
    if (!IsSchemaIdentifier(a_name)) throw EInvalidSQLIdentifier(u"Invalid SQL identifier: \"%1\"."_s.arg(a_name));
    // No doubling of embedded quotes is needed, because a plain identifier cannot contain one.
    return QLatin1Char('"') + a_name + QLatin1Char('"');
}

// The name is bound as a value here, so it need not be registered. Views do not count, as only
// entries of type 'table' are looked up.
bool TQBX_SQLHelper::TableExists(TSQLiteConnection& a_connection, const QString& a_tableName) {
    TSQLiteQuery query(a_connection);
    query.SetSQL(u"SELECT name FROM sqlite_master WHERE type='table' AND name=:name"_s);
    query.ParamByName(u"name"_s).SetAsWideString(a_tableName);
    query.Open();
    return !query.Eof() && query.Fields(0).AsString() == a_tableName;
}

int32_t TQBX_SQLHelper::SelectCount(TSQLiteConnection& a_connection, const QString& a_tableName) {
    int32_t count = -1;
    // QuoteIdentifier raises before any statement is run. A count above 2147483647 does not fit
    // and also ends as -1.
    if (!ExecuteScalar_Integer(a_connection, u"SELECT COUNT(*) FROM "_s + QuoteIdentifier(a_tableName), count))
        return -1;
    return count;
}

bool TQBX_SQLHelper::ExecuteScalar_Integer(TSQLiteConnection& a_connection, const QString& a_sql, int32_t& a_value) {
    // Preset so that each failing path leaves -1. As -1 can also be a genuine result, only the
    // return value tells them apart.
    a_value = -1;
    return FirstValue(a_connection, a_sql, [&](const TSQLiteField& f) {
        // No conversion is attempted: the text '5' or the real 5.0 is refused.
        if (f.Kind() != TSQLiteValueKind::Integer) return false;
        const int64_t v = f.AsLargeInt();
        // Checked in 64 bits before narrowing, so 2147483648 is refused and not wrapped to a
        // negative number.
        if (v < INT32_MIN || v > INT32_MAX) return false;
        a_value = int32_t(v);
        return true;
    });
}

bool TQBX_SQLHelper::ExecuteScalar_String(TSQLiteConnection& a_connection, const QString& a_sql, QString& a_value) {
    a_value.clear();
    return FirstValue(a_connection, a_sql, [&](const TSQLiteField& f) {
        if (f.Kind() != TSQLiteValueKind::Text) return false;
        a_value = f.AsString();
        return true;
    });
}

bool TQBX_SQLHelper::EseguiInTransazione(TSQLiteConnection& a_connection, const std::function<void()>& a_proc) {
    try {
        // Declared inside the try block, so an exception destroys the transaction before the
        // handler returns false. An empty procedure still commits and gives true.
        TSQLiteTransaction transaction(a_connection);
        if (a_proc) a_proc();
        transaction.Commit();
        return true;
    } catch (...) {
        return false;  // the transaction rolled back as it went
    }
}

void TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(TSQLiteQuery& a_query, const QString& a_paramName,
                                                          int32_t a_value) {
    TSQLiteParam& p = a_query.ParamByName(a_paramName);
    if (a_value == 0)
        p.SetNull(TDbParamType::Integer);
    else
        p.SetAsInteger(a_value);
}

void TQBX_SQLHelper::SetParamValueOrNull_Int32(TSQLiteQuery& a_query, const QString& a_paramName, int32_t a_value) {
    SetParamValueOrNull_Integer_Positive(a_query, a_paramName, a_value);
}

void TQBX_SQLHelper::SetParamValueOrNull_WideString(TSQLiteQuery& a_query, const QString& a_paramName,
                                                    const QString& a_value) {
    TSQLiteParam& p = a_query.ParamByName(a_paramName);
    if (a_value.isEmpty())
        p.SetNull(TDbParamType::WideString);
    else
        p.SetAsWideString(a_value);
}

void TQBX_SQLHelper::SetParamValueOrNull_Guid(TSQLiteQuery& a_query, const QString& a_paramName, const QUuid& a_value) {
    TSQLiteParam& p = a_query.ParamByName(a_paramName);
    if (a_value.isNull())
        p.SetNull(TDbParamType::Guid);
    else
        p.SetAsGuid(a_value);
}

void TQBX_SQLHelper::SetParamValueOrNull_DateTime(TSQLiteQuery& a_query, const QString& a_paramName,
                                                  TDateTime a_value) {
    TSQLiteParam& p = a_query.ParamByName(a_paramName);
    // Truncation drops the time: 0.75 (18:00 on day zero) becomes NULL, while 1.25 is bound with
    // its time.
    if (std::trunc(a_value) == 0)
        p.SetNull(TDbParamType::DateTime);
    else
        p.SetAsDateTime(a_value);
}

// "DELETE FROM t" becomes "BEGIN;DELETE FROM t;COMMIT;". The endings are tested on the original
// text, not the growing result, so "BEGIN;X;COMMIT" gains just the final semicolon.
QString TQBX_SQLHelper::SQL_AddTokens_BEGIN_and_COMMIT(const QString& a_sql) {
    if (a_sql.isEmpty()) return QString();
    QString result;
    if (!a_sql.startsWith(u"BEGIN;"_s)) result += u"BEGIN;"_s;
    result += a_sql;
    if (!a_sql.endsWith(QLatin1Char(';'))) result += QLatin1Char(';');
    if (!a_sql.endsWith(u"COMMIT"_s) && !a_sql.endsWith(u"COMMIT;"_s)) result += u"COMMIT;"_s;
    return result;
}
