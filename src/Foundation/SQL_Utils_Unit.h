#pragma once
// Statement helpers shared by the repositories of the embedded database: table checks, scalar
// queries, transactions, and parameters that become NULL for empty values.
//
// Values always travel as bound parameters. A table or column name that has to be written into a
// statement is accepted only when it is a plain identifier ([A-Za-z_][A-Za-z0-9_]*) that the
// program registered as part of its schema (RegisterSchemaIdentifiers); it is then quoted.

#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/Exception_Unit.h"

class TSQLiteConnection;
class TSQLiteQuery;

enum class TQBX_SQLOperation_Enum { soSelectOne, soSelectMany, soInsert, soUpdate, soDelete };

// A table or column name that is not a registered identifier of the schema.
class EInvalidSQLIdentifier : public Exception {
public:
    using Exception::Exception;
};

struct TQBX_SQLHelper {
    // The names of the program's own tables and columns; safe to call from any thread.
    static void RegisterSchemaIdentifiers(std::initializer_list<QString> a_names);
    static void RegisterSchemaIdentifiers(const QStringList& a_names);
    [[nodiscard]] static bool IsSchemaIdentifier(const QString& a_name);
    // The name in double quotes; raises EInvalidSQLIdentifier when it is not a registered identifier.
    static QString QuoteIdentifier(const QString& a_name);

    // Whether a table of exactly that name (letter case counts) exists. Database errors reach the caller.
    [[nodiscard]] static bool TableExists(TSQLiteConnection& a_connection, const QString& a_tableName);
    // The rows of the table, -1 when the query gives no integer. Database errors (a missing table)
    // reach the caller; an unregistered name raises EInvalidSQLIdentifier.
    static int32_t SelectCount(TSQLiteConnection& a_connection, const QString& a_tableName);
    // The first column of the first row: true with the value when it is an integer (of 32 bits);
    // false with -1 otherwise (NULL, another kind, no row). Database errors reach the caller.
    [[nodiscard]] static bool ExecuteScalar_Integer(TSQLiteConnection& a_connection, const QString& a_sql,
                                                    int32_t& a_value);
    // The same for a text: false with the empty text when NULL, not a text or no row.
    [[nodiscard]] static bool ExecuteScalar_String(TSQLiteConnection& a_connection, const QString& a_sql,
                                                   QString& a_value);
    // Runs the procedure in a transaction: committed and true, or rolled back and false when
    // anything raises (the transaction cannot be started, the procedure, the commit).
    [[nodiscard]] static bool EseguiInTransazione(TSQLiteConnection& a_connection, const std::function<void()>& a_proc);

    // The value, or NULL of integer type for 0 (negative values are set as they are).
    static void SetParamValueOrNull_Integer_Positive(TSQLiteQuery& a_query, const QString& a_paramName,
                                                     int32_t a_value);
    static void SetParamValueOrNull_Int32(TSQLiteQuery& a_query, const QString& a_paramName, int32_t a_value);
    // The text, or NULL of wide-string type when it is empty.
    static void SetParamValueOrNull_WideString(TSQLiteQuery& a_query, const QString& a_paramName,
                                               const QString& a_value);
    // The GUID, or NULL of GUID type for the empty GUID.
    static void SetParamValueOrNull_Guid(TSQLiteQuery& a_query, const QString& a_paramName, const QUuid& a_value);
    // The date-time, or NULL of date-time type when its day part is 0 (a pure time is no value).
    static void SetParamValueOrNull_DateTime(TSQLiteQuery& a_query, const QString& a_paramName, TDateTime a_value);

    // "BEGIN;" before the text (unless it begins so), ";" after it (unless it ends so) and
    // "COMMIT;" (unless it ends with "COMMIT" or "COMMIT;"); the empty text stays empty.
    static QString SQL_AddTokens_BEGIN_and_COMMIT(const QString& a_sql);
};
