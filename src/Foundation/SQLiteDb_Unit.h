#pragma once
// Access to the embedded SQLite database: a connection, prepared statements, a query with named
// parameters and fields by name, and transactions. A connection is used by one thread at a time
// (it is opened without SQLite's own mutex); sharing between threads goes through the pool of the
// connection manager.
//
// How the program's value kinds are stored in the file (the same for writing and reading):
//   integers and Booleans  INTEGER (Booleans 0/1)
//   floating point, money  REAL (money read back half to even at four decimals)
//   texts                  TEXT (UTF-8)
//   date-times             TEXT "yyyy-mm-dd hh:nn:ss.zzz" (naive, no zone); on reading also REAL as a
//                          Julian day number and INTEGER as Unix time, SQLite's own numeric forms
//   GUIDs                  BLOB of 16 bytes (RFC 4122 order); on reading also GUID text

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/Exception_Unit.h"

struct sqlite3;
struct sqlite3_stmt;
class TSQLiteStatement;

// A failure reported by the database engine; the message is the engine's own text.
class ESQLiteError : public Exception {
public:
    ESQLiteError(QString a_message, int a_errorCode, int a_extendedErrorCode)
        : Exception(std::move(a_message)), FErrorCode(a_errorCode), FExtendedErrorCode(a_extendedErrorCode) {}
    int ErrorCode() const noexcept { return FErrorCode; }                  // SQLITE_BUSY, SQLITE_CONSTRAINT...
    int ExtendedErrorCode() const noexcept { return FExtendedErrorCode; }  // SQLITE_CONSTRAINT_PRIMARYKEY...

private:
    int FErrorCode;
    int FExtendedErrorCode;
};

// The storage class of a column value of the current row.
enum class TSQLiteValueKind { Null, Integer, Float, Text, Blob };

// The data type of a query parameter; a NULL parameter keeps its type.
enum class TDbParamType {
    Unknown,
    Integer,
    LargeInt,
    Float,
    Currency,
    Boolean,
    String,
    WideString,
    WideMemo,
    DateTime,
    Guid,
    Blob
};

namespace SQLiteValues {
// "yyyy-mm-dd hh:nn:ss.zzz" of a date-time, rounded to the millisecond.
QString DateTimeToText(TDateTime a_value);
// The text forms above ("yyyy-mm-dd", optional " hh:nn", ":ss", ".fraction", "T" for the blank,
// a final "Z" ignored); false for anything else.
[[nodiscard]] bool TryTextToDateTime(const QString& a_text, TDateTime& a_value);
}  // namespace SQLiteValues

class TSQLiteConnection {
public:
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    // Parameters as "Name=Value" lines, names without regard to case:
    //   DriverID     must be "SQLite" when present
    //   Database     the database file (required)
    //   OpenMode     "CreateUTF8" (default: the file is created when missing), "ReadWrite", "ReadOnly"
    //   BusyTimeout  milliseconds a statement waits for another connection's lock (default 5000)
    //   ForeignKeys  "On" switches foreign-key enforcement on (default: SQLite's default, off)
    explicit TSQLiteConnection(QStringList a_params = {});
    ~TSQLiteConnection();
    TSQLiteConnection(const TSQLiteConnection&) = delete;
    TSQLiteConnection& operator=(const TSQLiteConnection&) = delete;

    const QStringList& Params() const { return FParams; }
    void SetParams(QStringList a_params);  // takes effect at the next Open
    QString DatabaseName() const;          // the "Database" parameter

    // Opens the file in WAL journal mode with the busy timeout; raises ESQLiteError or Exception.
    void Open();
    // True when the connection is open, already or now; every failure answers false.
    [[nodiscard]] bool TryOpen() noexcept;
    void Close() noexcept;
    bool Connected() const { return FDb != nullptr; }
    sqlite3* Handle() const { return FDb; }

    // Runs every statement of a script (no parameters) and answers the rows that its
    // INSERT/UPDATE/DELETE statements changed. A script that fails after opening a transaction
    // of its own leaves no transaction open.
    int ExecSQL(const QString& a_script);

    bool InTransaction() const;
    int64_t LastInsertRowId() const;

    // Raises an ESQLiteError with the connection's last error.
    [[noreturn]] void RaiseLastError() const;
    [[noreturn]] static void RaiseError(sqlite3* a_db, int a_rc);

    // Raises Exception when the connection is not open.
    void EnsureOpen() const;

    // The statement of a_sql (one statement) kept prepared on this connection until it closes,
    // made at the first call: for a statement run again and again (a save, the rows of an
    // import), which would otherwise be parsed and prepared each time. Handed out reset, with no
    // bindings; good until the same text is asked for again. Raises as TSQLiteStatement does.
    TSQLiteStatement& StatementKept(const QString& a_sql);

private:
    friend class TSQLiteTransaction;

    struct TBusyWait;
    QStringList FParams;
    sqlite3* FDb = nullptr;
    std::unique_ptr<TBusyWait> FBusyWait;
    int FSavepointCounter = 0;
    std::vector<std::pair<QString, std::unique_ptr<TSQLiteStatement>>> FKept;
};

// One prepared statement (exactly one SQL statement; a final ";" and blanks are allowed).
// Parameter indexes count from 1, column indexes from 0, as in SQLite.
class TSQLiteStatement {
public:
    TSQLiteStatement(TSQLiteConnection& a_connection, const QString& a_sql);
    // Takes over a statement already prepared on the connection (one statement of a script).
    TSQLiteStatement(TSQLiteConnection& a_connection, sqlite3_stmt* a_prepared);
    ~TSQLiteStatement();
    TSQLiteStatement(const TSQLiteStatement&) = delete;
    TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;

    int ParamCount() const;
    // The index of ":name" (the name given with or without the ":"), 0 when absent.
    int ParamIndex(const QString& a_name) const;
    QString ParamName(int a_index) const;  // without the prefix character

    void BindNull(int a_index);
    void BindInt64(int a_index, int64_t a_value);
    void BindDouble(int a_index, double a_value);
    void BindText(int a_index, const QString& a_value);
    void BindBlob(int a_index, const QByteArray& a_value);
    // By name; a name the statement does not hold raises Exception.
    void BindNull(const QString& a_name);
    void BindInt64(const QString& a_name, int64_t a_value);
    void BindDouble(const QString& a_name, double a_value);
    void BindText(const QString& a_name, const QString& a_value);
    void BindBlob(const QString& a_name, const QByteArray& a_value);
    void ClearBindings();

    // Next row: true when a row is ready, false when the statement is done. Raises ESQLiteError.
    [[nodiscard]] bool Step();
    // Runs a statement that gives no rows to its end; the rows it changed.
    int Execute();
    void Reset();
    // Rows changed by the statement's last run to its end (0 for statements that change none).
    int Changes() const { return FChanges; }

    int ColumnCount() const;
    QString ColumnName(int a_column) const;
    QString ColumnDeclType(int a_column) const;
    // The length a column declared as CHAR/TEXT/CLOB(n) gives, 0 for none; found once per column.
    int ColumnDeclaredTextLength(int a_column) const;
    int ColumnIndex(const QString& a_name) const;  // without regard to case; -1 when absent
    TSQLiteValueKind ColumnKind(int a_column) const;
    bool ColumnIsNull(int a_column) const { return ColumnKind(a_column) == TSQLiteValueKind::Null; }
    int64_t ColumnInt64(int a_column) const;
    double ColumnDouble(int a_column) const;
    QString ColumnText(int a_column) const;
    QByteArray ColumnBlob(int a_column) const;

    sqlite3_stmt* Handle() const { return FStmt; }
    TSQLiteConnection& Connection() const { return FConnection; }
    // Set by a caller that has checked the parameters' names against its own, so that a
    // statement kept on the connection is checked once, not at every run.
    bool ParamNamesChecked() const { return FParamNamesChecked; }
    void SetParamNamesChecked() { FParamNamesChecked = true; }

private:
    int RequireParam(const QString& a_name) const;
    void Check(int a_rc) const;

    TSQLiteConnection& FConnection;
    sqlite3_stmt* FStmt = nullptr;
    int64_t FTotalChangesBefore = 0;
    int FChanges = 0;
    bool FParamNamesChecked = false;
    mutable std::vector<int> FDeclaredTextLength;  // per column; -1: not yet found
};

// A named parameter of a query: a value of a data type, or NULL of a data type.
class TSQLiteParam {
public:
    explicit TSQLiteParam(QString a_name) : FName(std::move(a_name)) {}

    const QString& Name() const { return FName; }
    TDbParamType DataType() const { return FDataType; }
    bool IsNull() const { return FIsNull; }
    bool IsAssigned() const { return FAssigned; }  // a value or NULL was set

    void SetNull(TDbParamType a_dataType);  // NULL of that type
    void Clear() { SetNull(FDataType); }    // NULL, keeping the type
    void SetAsInteger(int32_t a_value);
    void SetAsLargeInt(int64_t a_value);
    void SetAsFloat(double a_value);
    void SetAsCurrency(Currency a_value);
    void SetAsBoolean(bool a_value);
    void SetAsString(const QString& a_value);
    void SetAsWideString(const QString& a_value);
    void SetAsWideMemo(const QString& a_value);
    void SetAsDateTime(TDateTime a_value);
    void SetAsGuid(const QUuid& a_value);
    void SetAsBlob(const QByteArray& a_value);

    // The value as set (the zero value for NULL).
    int64_t AsLargeInt() const { return FIsNull ? 0 : FInt; }
    double AsFloat() const { return FIsNull ? 0.0 : FDouble; }
    Currency AsCurrency() const { return FIsNull ? Currency() : Currency::FromRaw(FInt); }
    bool AsBoolean() const { return !FIsNull && FInt != 0; }
    TDateTime AsDateTime() const { return FIsNull ? 0.0 : FDouble; }
    QString AsString() const { return FIsNull ? QString() : FText; }
    QUuid AsGuid() const { return FIsNull ? QUuid() : FGuid; }
    QByteArray AsBlob() const { return FIsNull ? QByteArray() : FBlob; }

    // Binds the value to every occurrence of the parameter in a statement.
    void BindTo(TSQLiteStatement& a_statement, int a_index) const;

private:
    void Assign(TDbParamType a_type);

    QString FName;
    TDbParamType FDataType = TDbParamType::Unknown;
    bool FIsNull = true;
    bool FAssigned = false;
    int64_t FInt = 0;
    double FDouble = 0;
    QString FText;
    QUuid FGuid;
    QByteArray FBlob;
};

class TSQLiteQuery;

// A column's value as the row gives it, its text or blob bytes held by whoever made it: read
// as TSQLiteField reads the column, also after the statement has moved on and on any thread.
struct TSQLiteValore {
    TSQLiteValueKind Kind = TSQLiteValueKind::Null;
    int64_t Int = 0;
    double Double = 0;
    const char* Bytes = nullptr;  // text (UTF-8) or blob
    int Size = 0;
};

// What a column's declaration tells a reading of its values.
struct TSQLiteColonna {
    QString Nome;
    int LunghezzaDiTaglio = 0;  // texts cut to this length when above 0
    bool Guid = false;          // declared GUID: a 16-byte blob reads as the id's text
};

// The readings of TSQLiteField over a copied value: the same answers, the same EConvertError.
struct TSQLiteValore_Lettura {
    TSQLiteValore_Lettura() = delete;
    static QString AsString(const TSQLiteValore& a_v, const TSQLiteColonna& a_c);
    static int64_t AsLargeInt(const TSQLiteValore& a_v, const TSQLiteColonna& a_c);
    static int32_t AsInteger(const TSQLiteValore& a_v, const TSQLiteColonna& a_c);
    static Currency AsCurrency(const TSQLiteValore& a_v, const TSQLiteColonna& a_c);
    static bool AsBoolean(const TSQLiteValore& a_v, const TSQLiteColonna& a_c);
    static TDateTime AsDateTime(const TSQLiteValore& a_v, const TSQLiteColonna& a_c);
    static QUuid AsGuid(const TSQLiteValore& a_v, const TSQLiteColonna& a_c);
};

// A column of the query's current row. Valid while the query stays on that row.
class TSQLiteField {
public:
    TSQLiteField(const TSQLiteQuery& a_query, int a_column) : FQuery(&a_query), FColumn(a_column) {}

    QString FieldName() const;
    QString DeclaredType() const;
    TSQLiteValueKind Kind() const;
    bool IsNull() const { return Kind() == TSQLiteValueKind::Null; }

    // NULL reads as the zero value. A value that cannot be read as the kind asked raises EConvertError.
    QString AsString() const;
    int32_t AsInteger() const;
    int64_t AsLargeInt() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;
    QUuid AsGuid() const;
    QByteArray AsBytes() const;
    // A text as the database holds it (UTF-8), not copied: valid until the query moves on. Other
    // kinds as AsBytes.
    QByteArray AsUtf8Text_NoCopy() const;
    // The value as it stands in the row (its bytes valid until the query moves on).
    TSQLiteValore Valore() const;
    // The column's name and declaration as the readings above apply them to this query.
    TSQLiteColonna Colonna() const;

private:
    [[noreturn]] void RaiseConvert(const QString& a_kind) const;
    const TSQLiteStatement& Stmt() const;

    const TSQLiteQuery* FQuery;
    int FColumn;
};

// A statement with named parameters (":Name" in the text) and, once opened, a cursor over its rows.
class TSQLiteQuery {
public:
    explicit TSQLiteQuery(TSQLiteConnection& a_connection);
    ~TSQLiteQuery();
    TSQLiteQuery(const TSQLiteQuery&) = delete;
    TSQLiteQuery& operator=(const TSQLiteQuery&) = delete;

    TSQLiteConnection& Connection() const { return FConnection; }

    // Sets the text; closes the query and makes one parameter per distinct ":Name" of the text
    // (names without regard to case; literals and comments are skipped).
    void SetSQL(const QString& a_sql);
    const QString& SQL() const { return FSQL; }

    int ParamCount() const { return int(FParams.size()); }
    TSQLiteParam& Params(int a_index) { return *FParams.at(size_t(a_index)); }
    TSQLiteParam* FindParam(const QString& a_name);
    TSQLiteParam& ParamByName(const QString& a_name);  // raises Exception when absent

    // Texts read from a column declared with a length ("NVARCHAR2(120)") are cut to that length.
    void SetTrimStringsToDeclaredLength(bool a_value) { FTrimStrings = a_value; }
    bool TrimStringsToDeclaredLength() const { return FTrimStrings; }

    // Runs a statement that gives rows and stands on the first one (Eof when none).
    void Open();
    void Close();
    bool Active() const { return FStatement != nullptr; }
    bool Eof() const { return FEof; }
    void Next();

    int FieldCount() const;
    TSQLiteField Fields(int a_index) const;
    TSQLiteField FieldByName(const QString& a_name) const;  // raises Exception when absent
    int FieldIndex(const QString& a_name) const;            // -1 when absent
    // The values of these columns of the current row in one go (a column below 0 gives a
    // Null), their bytes valid until the query moves on.
    void Valori(const int* a_colonne, size_t a_n, TSQLiteValore* a_out) const;

    // Runs every statement of the text with the parameters; the rows changed.
    int ExecSQL();
    int RowsAffected() const { return FRowsAffected; }

private:
    friend class TSQLiteField;
    void BindParams(TSQLiteStatement& a_statement) const;
    void RequireRow() const;

    TSQLiteConnection& FConnection;
    QString FSQL;
    std::vector<std::unique_ptr<TSQLiteParam>> FParams;
    std::unique_ptr<TSQLiteStatement> FStatement;
    std::unique_ptr<TSQLiteStatement> FPrepared;  // a one-statement text kept prepared between ExecSQL calls
    bool FEof = true;
    bool FTrimStrings = false;
    int FRowsAffected = 0;
};

// A write transaction: BEGIN IMMEDIATE (so concurrent writers wait for the lock instead of
// deadlocking on an upgrade), or a savepoint inside a transaction already open. Rolls back
// unless committed.
class TSQLiteTransaction {
public:
    explicit TSQLiteTransaction(TSQLiteConnection& a_connection);
    ~TSQLiteTransaction();
    TSQLiteTransaction(const TSQLiteTransaction&) = delete;
    TSQLiteTransaction& operator=(const TSQLiteTransaction&) = delete;

    void Commit();
    void Rollback() noexcept;
    bool IsActive() const { return FActive; }

private:
    TSQLiteConnection& FConnection;
    QString FSavepoint;  // empty for the outermost transaction
    bool FActive = false;
};
