/*
 * Wraps the SQLite C library in a connection, a prepared statement, a query with named parameters,
 * a field reader and a transaction guard. A query turns its text into a statement, binds its
 * parameters by name, steps through the rows and hands out fields that read whatever row is
 * current at the time of the call. Failed SQLite calls that are checked become ESQLiteError, while
 * values that cannot be converted become EConvertError. Statements, queries and transactions hold
 * a reference to their connection, so the connection must be open before they run and must outlive
 * them. Text or blob bytes handed out without a copy belong to SQLite and last until the statement
 * moves, is reset or is closed.
 */
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <iterator>

#include <sqlite3.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Days between the Julian day epoch and 1899-12-30 00:00.
constexpr double kJulianDayOfDateTimeZero = 2415018.5;

// Settings are "Name=Value" lines, split at the first "=", so a value may itself hold "=":
// "Database=a=b.db" gives "a=b.db". Lines without "=" or with nothing before it are skipped, and a
// name that is not found gives an empty string, which callers treat as "not set".
QString ParamValue(const QStringList& a_params, const QString& a_name) {
    QString value;
    for (const QString& line : a_params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        if (line.left(eq).trimmed().compare(a_name, Qt::CaseInsensitive) == 0) value = line.mid(eq + 1).trimmed();
    }
    return value;  // the last line of a name wins
}

// Anything other than On, True or 1 counts as off, including an empty or misspelt value.
bool IsOn(const QString& a_value) {
    return a_value.compare(u"On"_s, Qt::CaseInsensitive) == 0 || a_value.compare(u"True"_s, Qt::CaseInsensitive) == 0 ||
           a_value == u"1"_s;
}

// Takes the raw handle rather than the connection because Open runs it before the handle is stored
// in FDb.
void ExecSimple(sqlite3* a_db, const char* a_sql) {
    const int rc = sqlite3_exec(a_db, a_sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) TSQLiteConnection::RaiseError(a_db, rc);
}

// Must agree with the characters SQLite accepts in a parameter name. If it stopped earlier or
// later than SQLite does, the name found here would differ from the one the prepared statement
// reports, and BindParams would not match them.
bool IsIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

// The distinct ":Name" parameters of a text, in order of first appearance, skipping literals,
// quoted identifiers and comments as SQLite's tokenizer does.
QStringList ParamNamesOf(const QString& a_sql) {
    QStringList names;
    const qsizetype n = a_sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = a_sql.at(i);
        const QChar next = i + 1 < n ? a_sql.at(i + 1) : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // A doubled quote stands for the quote itself and does not end the literal, so in
            // 'it''s :x' the :x stays text. An unclosed literal runs j up to n, which puts i past
            // the end and stops the outer loop.
            qsizetype j = i + 1;
            while (j < n) {
                if (a_sql.at(j) == c) {
                    if (j + 1 < n && a_sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
        } else if (c == QLatin1Char('[')) {
            // Bracketed identifiers have no escape for "]", so the first one closes them; without
            // one the rest of the text is skipped.
            const qsizetype j = a_sql.indexOf(QLatin1Char(']'), i + 1);
            i = j < 0 ? n : j + 1;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype j = a_sql.indexOf(QLatin1Char('\n'), i + 2);
            i = j < 0 ? n : j + 1;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype j = a_sql.indexOf(u"*/"_s, i + 2);
            i = j < 0 ? n : j + 2;
        } else if (c == QLatin1Char(':') && !next.isNull() && IsIdentChar(next)) {
            qsizetype j = i + 1;
            while (j < n && IsIdentChar(a_sql.at(j))) ++j;
            const QString name = a_sql.mid(i + 1, j - i - 1);
            // Names that differ only in case share one entry: ":Id ... :ID" gives just "Id", spelt
            // as it first appears.
            if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
            i = j;
        } else {
            ++i;
        }
    }
    return names;
}

// The declared length of a text column ("NVARCHAR2(120)" gives 120), 0 when none.
int DeclaredTextLength(const QString& a_declType) {
    const QString upper = a_declType.toUpper();
    // Types that do not hold text are turned away first, so the 10 in "DECIMAL(10,2)" is never
    // taken for a text length.
    if (!upper.contains(u"CHAR"_s) && !upper.contains(u"TEXT"_s) && !upper.contains(u"CLOB"_s)) return 0;
    const qsizetype open = upper.indexOf(QLatin1Char('('));
    const qsizetype close = upper.indexOf(QLatin1Char(')'), open + 1);
    if (open < 0 || close < 0) return 0;
    bool ok = false;
    // The whole content of the brackets must be a number: "VARCHAR(40)" gives 40, while
    // "VARCHAR(40 CHAR)" fails the conversion and counts as having no length.
    const int len = upper.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok && len > 0 ? len : 0;
}

// Reads "dd" digits at a_pos; false when they are not digits.
bool ReadNumber(const QString& a_text, qsizetype a_pos, int a_digits, int& a_value) {
    // Checking the length first lets callers probe past the end of a short text. Signs and blanks
    // are refused as well, and a_value is left untouched on failure.
    if (a_pos + a_digits > a_text.size()) return false;
    int v = 0;
    for (int k = 0; k < a_digits; ++k) {
        const QChar c = a_text.at(a_pos + k);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + (c.unicode() - '0');
    }
    a_value = v;
    return true;
}

// Whether what follows a statement is only blanks, ";" and comments.
bool IsBlankTail(sqlite3* a_db, const char* a_tail, const char* a_end) {
    // Lets SQLite itself judge the tail: blanks and comments prepare without error but yield no
    // statement. A real statement, a syntax error or a lack of progress gives false. The trial
    // prepare replaces the handle's last error, so an error that is still wanted must be read
    // before this is called.
    while (a_tail && a_tail < a_end) {
        sqlite3_stmt* extra = nullptr;
        const char* next = nullptr;
        const int rc = sqlite3_prepare_v2(a_db, a_tail, int(a_end - a_tail), &extra, &next);
        sqlite3_finalize(extra);
        if (extra || rc != SQLITE_OK || next == a_tail) return false;
        a_tail = next;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
namespace SQLiteValues {

QString DateTimeToText(TDateTime a_value) {
    // The rough bound also stops NaN and infinity, and keeps the milliseconds far inside 64 bits.
    // The exact limit, years 1 to 9999, is checked after decoding.
    if (!std::isfinite(a_value) || std::fabs(a_value) > 3.0e6) throw EConvertError(u"Invalid date-time value"_s);
    const int64_t ms = DateTimeCore::ToMSecs(a_value);
    const int64_t days = ms / DateTimeCore::kMSecsPerDay;  // towards zero: the day part
    // The time of day counts forward even for days before the zero date. For -108000000 ms, days
    // is -1 and the remainder -21600000 becomes 21600000, so the text shows day -1 at 06:00 and
    // not 18:00 of the day before.
    int64_t t = std::llabs(ms % DateTimeCore::kMSecsPerDay);
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(double(days), y, m, d);
    if (y < 1 || y > 9999) throw EConvertError(u"Invalid date-time value"_s);
    const int h = int(t / 3600000);
    t %= 3600000;
    const int n = int(t / 60000);
    t %= 60000;
    const int s = int(t / 1000);
    const int z = int(t % 1000);
    return DateTimeCore::FixedWidthDateTimeText(y, m, d, h, n, s, z, u' ', false);
}

// Accepts "yyyy-mm-dd", optionally followed by a blank or "T" and "hh:mm", then ":ss", then a
// fraction of a second. Anything left over makes it fail, and a_value is written only on success.
bool TryTextToDateTime(const QString& a_text, TDateTime& a_value) {
    QString text = a_text.trimmed();
    // The "Z" is merely dropped: the time is returned as written, with no shift to local time.
    if (text.endsWith(QLatin1Char('Z'))) text.chop(1);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // The order of the tests matters: the length check has to come before at(4) and at(7), which
    // must not be called past the end of the text.
    if (!ReadNumber(text, 0, 4, y) || text.size() < 10 || text.at(4) != QLatin1Char('-') ||
        !ReadNumber(text, 5, 2, mo) || text.at(7) != QLatin1Char('-') || !ReadNumber(text, 8, 2, d))
        return false;
    qsizetype pos = 10;
    if (pos < text.size()) {
        if (text.at(pos) != QLatin1Char(' ') && text.at(pos) != QLatin1Char('T')) return false;
        // After "hh" the length is checked again before the ":" is read, so a text that ends at
        // the hour is refused instead of being read out of range.
        if (!ReadNumber(text, pos + 1, 2, h) || pos + 3 >= text.size() || text.at(pos + 3) != QLatin1Char(':') ||
            !ReadNumber(text, pos + 4, 2, mi))
            return false;
        pos += 6;
        if (pos < text.size()) {
            if (text.at(pos) != QLatin1Char(':') || !ReadNumber(text, pos + 1, 2, s)) return false;
            pos += 3;
            if (pos < text.size()) {
                if (text.at(pos) != QLatin1Char('.')) return false;
                ++pos;
                const qsizetype start = pos;
                double frac = 0, scale = 0.1;
                while (pos < text.size() && text.at(pos).isDigit()) {
                    frac += scale * (text.at(pos).unicode() - '0');
                    scale /= 10;
                    ++pos;
                }
                if (pos == start || pos != text.size()) return false;
                // Digits past the third are rounded: ".1239" gives 124. ".9996" would round to
                // 1000, which is not a valid millisecond, so it is held at 999 rather than carried
                // into the seconds.
                ms = int(std::lround(frac * 1000));
                if (ms == 1000) ms = 999;
            }
        }
    }
    TDateTime date = 0, time = 0;
    if (!DateTimeCore::TryEncodeDate(y, mo, d, date) || h > 23 || !DateTimeCore::TryEncodeTime(h, mi, s, ms, time))
        return false;
    // The inverse of DateTimeToText: before the zero date the time is subtracted, because the
    // fraction counts forward within the day whatever the sign. Day -1 at 06:00 becomes -1 - 0.25
    // = -1.25.
    a_value = date >= 0 ? date + time : date - time;
    return true;
}

}  // namespace SQLiteValues

// ---------------------------------------------------------------------------------------------
// Waiting for another connection's lock. SQLite's own timeout handler sleeps longer and longer
// (up to 100 ms a time), so under steady contention a long waiter keeps losing to fresh ones;
// short, even sleeps keep every waiter in the race until its time is up.
struct TSQLiteConnection::TBusyWait {
    int TimeoutMs = kDefaultBusyTimeoutMs;
    std::chrono::steady_clock::time_point Start;

    static int Handler(void* a_self, int a_count) {
        auto* self = static_cast<TBusyWait*>(a_self);
        const auto now = std::chrono::steady_clock::now();
        // SQLite passes 0 on the first call for a given lock and counts up from there, so this
        // restarts the clock for each new wait. With a timeout of 0 the next test gives up at
        // once.
        if (a_count == 0) self->Start = now;
        if (now - self->Start >= std::chrono::milliseconds(self->TimeoutMs)) return 0;  // SQLITE_BUSY
        // The first eight tries ask for 1 ms, later ones for 2 ms. Returning 1 tells SQLite to try
        // the lock again.
        std::this_thread::sleep_for(std::chrono::milliseconds(a_count < 8 ? 1 : 2));
        return 1;
    }
};

TSQLiteConnection::TSQLiteConnection(QStringList a_params) : FParams(std::move(a_params)) {}

TSQLiteConnection::~TSQLiteConnection() { Close(); }

// An open connection goes on with the settings it was opened with: Open returns early while FDb is
// set, so a change to mode, timeout or foreign keys needs Close and Open.
void TSQLiteConnection::SetParams(QStringList a_params) { FParams = std::move(a_params); }

QString TSQLiteConnection::DatabaseName() const { return ParamValue(FParams, u"Database"_s); }

// Does nothing when already open. FDb is set as the very last step, so a failure anywhere leaves
// the connection closed and Open can be tried again.
void TSQLiteConnection::Open() {
    if (FDb) return;
    const QString driver = ParamValue(FParams, u"DriverID"_s);
    // A missing DriverID is accepted; only a different driver named explicitly is refused.
    if (!driver.isEmpty() && driver.compare(u"SQLite"_s, Qt::CaseInsensitive) != 0)
        throw Exception(u"Driver \"%1\" is not supported."_s.arg(driver));
    const QString database = DatabaseName();
    // An empty name would open a private temporary database: never what the caller means.
    if (database.isEmpty()) throw Exception(u"No database file given."_s);

    // NOMUTEX switches off SQLite's own locking of the handle, so a connection and everything made
    // from it must be used by one thread at a time.
    int flags = SQLITE_OPEN_NOMUTEX;
    // Only the exact words ReadOnly and ReadWrite, in any case, restrict the opening. An absent or
    // unknown mode falls through to the last branch, which creates the file when it does not
    // exist.
    const QString mode = ParamValue(FParams, u"OpenMode"_s);
    if (mode.compare(u"ReadOnly"_s, Qt::CaseInsensitive) == 0)
        flags |= SQLITE_OPEN_READONLY;
    else if (mode.compare(u"ReadWrite"_s, Qt::CaseInsensitive) == 0)
        flags |= SQLITE_OPEN_READWRITE;
    else
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

    bool ok = false;
    int busyMs = ParamValue(FParams, u"BusyTimeout"_s).toInt(&ok);
    // Missing, non-numeric and negative values fall back to the default, while 0 is kept and means
    // no waiting.
    if (!ok || busyMs < 0) busyMs = kDefaultBusyTimeoutMs;

    sqlite3* db = nullptr;
    const QByteArray fileName = QFile::encodeName(database);
    const int rc = sqlite3_open_v2(fileName.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. The code and the text are read
        // from it before it is closed, and the close is still needed to free it.
        const int ext = db ? sqlite3_extended_errcode(db) : rc;
        const QString msg = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        // The low byte of an extended code is the primary code: 517 (busy snapshot) & 0xff = 5
        // (busy). The exception carries both, as it does everywhere else in this code.
        throw ESQLiteError(msg, ext & 0xff, ext);
    }
    try {
        // From here on SQLite's calls may return extended codes, so a result must be compared with
        // SQLITE_OK, SQLITE_ROW or SQLITE_DONE, or masked with 0xff before it is compared with a
        // primary error code.
        sqlite3_extended_result_codes(db, 1);
        if (!FBusyWait) FBusyWait = std::make_unique<TBusyWait>();
        // The timeout is set before the handler is registered, and both come before the first
        // statements, because the journal switch and the first read can already meet another
        // connection's lock. SQLite keeps the bare pointer, so the object must stay alive as long
        // as the handle may call it.
        FBusyWait->TimeoutMs = busyMs;
        sqlite3_busy_handler(db, &TBusyWait::Handler, FBusyWait.get());
        // Readers never block the writer and the writer never blocks readers. A file that cannot
        // switch (read-only folder) keeps its journal mode and stays usable.
        if ((flags & SQLITE_OPEN_READONLY) == 0) sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        // SQLite holds this setting per connection and not in the file, so it has to be sent at
        // every opening. When the setting is off nothing is sent and the library's default
        // applies.
        if (IsOn(ParamValue(FParams, u"ForeignKeys"_s))) ExecSimple(db, "PRAGMA foreign_keys=ON");
        // Touch the file now, so that a file that is not a database fails here and not at first use.
        ExecSimple(db, "SELECT count(*) FROM sqlite_master");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    FDb = db;
}

// For callers that need just a yes or no: the reason for the failure is lost. An already open
// connection gives true.
bool TSQLiteConnection::TryOpen() noexcept {
    try {
        Open();
        return true;
    } catch (...) {
        return false;
    }
}

void TSQLiteConnection::Close() noexcept {
    if (!FDb) return;
    // Kept statements are finalised before the handle is closed, since they would otherwise hold
    // it open. References obtained from StatementKept are invalid from here on.
    FKept.clear();
    // close_v2: statements still alive keep the handle until they are finalised.
    sqlite3_close_v2(FDb);
    FDb = nullptr;
    FSavepointCounter = 0;
}

void TSQLiteConnection::EnsureOpen() const {
    if (!FDb) throw Exception(u"Connection is not open."_s);
}

// Keeps one prepared statement per exact text, so repeated calls skip the parsing. Two users of
// the same text share one statement: the second call resets it and ends the first one's reading.
// Entries stay until Close and are found by a linear search, so this suits a small set of fixed
// texts with parameters, not texts with values written into them.
TSQLiteStatement& TSQLiteConnection::StatementKept(const QString& a_sql) {
    EnsureOpen();
    for (auto& [sql, statement] : FKept)
        if (sql == a_sql) {
            statement->Reset();
            statement->ClearBindings();
            return *statement;
        }
    FKept.emplace_back(a_sql, std::make_unique<TSQLiteStatement>(*this, a_sql));
    return *FKept.back().second;
}

// The query is made and dropped inside the call, so nobody can give its parameters a value: a
// script with a ":Name" in it fails with "has no value".
int TSQLiteConnection::ExecSQL(const QString& a_script) {
    TSQLiteQuery query(*this);
    query.SetSQL(a_script);
    return query.ExecSQL();
}

// SQLite turns autocommit off for the length of an explicit transaction, so this also sees one
// begun by plain SQL and not just by TSQLiteTransaction.
bool TSQLiteConnection::InTransaction() const { return FDb && sqlite3_get_autocommit(FDb) == 0; }

int64_t TSQLiteConnection::LastInsertRowId() const { return FDb ? sqlite3_last_insert_rowid(FDb) : 0; }

void TSQLiteConnection::RaiseLastError() const {
    EnsureOpen();
    RaiseError(FDb, sqlite3_errcode(FDb));
}

// Call it straight after the failing call: the code and text come from the handle, and another
// call on that handle may replace them. a_rc is used only when there is no handle.
void TSQLiteConnection::RaiseError(sqlite3* a_db, int a_rc) {
    const int ext = a_db ? sqlite3_extended_errcode(a_db) : a_rc;
    const QString msg = QString::fromUtf8(a_db ? sqlite3_errmsg(a_db) : sqlite3_errstr(a_rc));
    throw ESQLiteError(msg, ext & 0xff, ext);
}

// ---------------------------------------------------------------------------------------------
TSQLiteStatement::TSQLiteStatement(TSQLiteConnection& a_connection, const QString& a_sql) : FConnection(a_connection) {
    FConnection.EnsureOpen();
    sqlite3* db = FConnection.Handle();
    const QByteArray utf8 = a_sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &FStmt, &tail);
    if (rc != SQLITE_OK) TSQLiteConnection::RaiseError(db, rc);
    // Empty text, or text with just a comment, prepares successfully but gives a null statement.
    if (!FStmt) throw Exception(u"The SQL text holds no statement."_s);
    if (!IsBlankTail(db, tail, utf8.constData() + utf8.size())) {
        // The destructor does not run for an object whose constructor throws, so the statement has
        // to be finalised by hand here.
        sqlite3_finalize(FStmt);
        FStmt = nullptr;
        throw Exception(u"The SQL text holds more than one statement."_s);
    }
    // Step compares the connection's running total with this mark to tell whether this statement
    // changed any rows.
    FTotalChangesBefore = sqlite3_total_changes64(db);
}

// Takes over a statement that is already prepared and finalises it in the destructor, so the
// caller must not finalise it as well. ExecSQL uses this while walking through a script.
TSQLiteStatement::TSQLiteStatement(TSQLiteConnection& a_connection, sqlite3_stmt* a_prepared)
    : FConnection(a_connection), FStmt(a_prepared) {
    FTotalChangesBefore = sqlite3_total_changes64(FConnection.Handle());
}

TSQLiteStatement::~TSQLiteStatement() { sqlite3_finalize(FStmt); }

void TSQLiteStatement::Check(int a_rc) const {
    if (a_rc != SQLITE_OK) TSQLiteConnection::RaiseError(FConnection.Handle(), a_rc);
}

int TSQLiteStatement::ParamCount() const { return sqlite3_bind_parameter_count(FStmt); }

// Indices start at 1 as in SQLite, which leaves 0 free to mean "not found". The name may be given
// with or without the leading ":".
int TSQLiteStatement::ParamIndex(const QString& a_name) const {
    const QString wanted = a_name.startsWith(QLatin1Char(':')) ? a_name.mid(1) : a_name;
    const int count = ParamCount();
    for (int i = 1; i <= count; ++i)
        if (ParamName(i).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return 0;
}

QString TSQLiteStatement::ParamName(int a_index) const {
    const char* name = sqlite3_bind_parameter_name(FStmt, a_index);
    if (!name || !*name) return QString();
    // Skips the prefix character that SQLite includes in the name: ":Id" gives "Id" and "?5" gives
    // "5". A plain "?" has no name and gives an empty string.
    return QString::fromUtf8(name + 1);
}

int TSQLiteStatement::RequireParam(const QString& a_name) const {
    const int index = ParamIndex(a_name);
    if (index == 0) throw Exception(u"Parameter \"%1\" not found."_s.arg(a_name));
    return index;
}

// SQLite refuses a bind on a statement that has been stepped and not reset since, and Check turns
// that into an exception. Call Reset before binding again.
void TSQLiteStatement::BindNull(int a_index) { Check(sqlite3_bind_null(FStmt, a_index)); }
void TSQLiteStatement::BindInt64(int a_index, int64_t a_value) { Check(sqlite3_bind_int64(FStmt, a_index, a_value)); }
void TSQLiteStatement::BindDouble(int a_index, double a_value) { Check(sqlite3_bind_double(FStmt, a_index, a_value)); }
void TSQLiteStatement::BindText(int a_index, const QString& a_value) {
    const QByteArray utf8 = a_value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy; the UTF-8 buffer is local and is gone when
    // this method returns.
    Check(sqlite3_bind_text64(FStmt, a_index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}
// SQLite binds NULL when the data pointer is null, whatever the length, so an empty array is
// passed as the address of an empty literal.
void TSQLiteStatement::BindBlob(int a_index, const QByteArray& a_value) {
    // A zero-length blob is still a blob, never NULL.
    Check(sqlite3_bind_blob64(FStmt, a_index, a_value.isEmpty() ? "" : a_value.constData(),
                              sqlite3_uint64(a_value.size()), SQLITE_TRANSIENT));
}
void TSQLiteStatement::BindNull(const QString& a_name) { BindNull(RequireParam(a_name)); }
void TSQLiteStatement::BindInt64(const QString& a_name, int64_t a_value) { BindInt64(RequireParam(a_name), a_value); }
void TSQLiteStatement::BindDouble(const QString& a_name, double a_value) { BindDouble(RequireParam(a_name), a_value); }
void TSQLiteStatement::BindText(const QString& a_name, const QString& a_value) {
    BindText(RequireParam(a_name), a_value);
}
void TSQLiteStatement::BindBlob(const QString& a_name, const QByteArray& a_value) {
    BindBlob(RequireParam(a_name), a_value);
}
// Reset leaves the bound values in place. Clearing them sets them to NULL, so a value from the
// previous run cannot slip into the next one.
void TSQLiteStatement::ClearBindings() { sqlite3_clear_bindings(FStmt); }

// True means a row is ready to be read, false that the statement has finished. The change count is
// set only on finishing, so it says nothing while rows are still coming.
bool TSQLiteStatement::Step() {
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        sqlite3* db = FConnection.Handle();
        // sqlite3_changes keeps the count of the last data change even after DDL: count only
        // when this statement changed something.
        FChanges = sqlite3_total_changes64(db) != FTotalChangesBefore ? int(sqlite3_changes64(db)) : 0;
        return false;
    }
    // The error text is read before the reset that would replace it.
    sqlite3* db = FConnection.Handle();
    const int ext = sqlite3_extended_errcode(db);
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    // The reset makes the statement usable again after a failure; without it the next bind would
    // be refused.
    sqlite3_reset(FStmt);
    throw ESQLiteError(msg, ext & 0xff, ext);
}

// Rows are stepped over and dropped, since a statement takes full effect only when it is run to
// its end.
int TSQLiteStatement::Execute() {
    while (Step()) {
    }
    return FChanges;
}

void TSQLiteStatement::Reset() {
    sqlite3_reset(FStmt);
    FChanges = 0;
    // The mark must be taken again. With the old one, a second run that changes nothing would
    // still see a difference made by the first run and report its count.
    FTotalChangesBefore = sqlite3_total_changes64(FConnection.Handle());
}

int TSQLiteStatement::ColumnCount() const { return sqlite3_column_count(FStmt); }

QString TSQLiteStatement::ColumnName(int a_column) const {
    return QString::fromUtf8(sqlite3_column_name(FStmt, a_column));
}

QString TSQLiteStatement::ColumnDeclType(int a_column) const {
    const char* t = sqlite3_column_decltype(FStmt, a_column);
    return t ? QString::fromUtf8(t) : QString();
}

int TSQLiteStatement::ColumnDeclaredTextLength(int a_column) const {
    if (a_column < 0) return 0;
    // The lengths are cached per column because they are asked for at every text read: -1 means
    // not looked up yet and 0 means looked up with no length found. An index past the last column
    // skips the cache.
    if (FDeclaredTextLength.size() != size_t(ColumnCount())) FDeclaredTextLength.assign(size_t(ColumnCount()), -1);
    if (size_t(a_column) >= FDeclaredTextLength.size()) return DeclaredTextLength(ColumnDeclType(a_column));
    int& len = FDeclaredTextLength[size_t(a_column)];
    if (len < 0) len = DeclaredTextLength(ColumnDeclType(a_column));
    return len;
}

// When two columns have the same name, as after a join, the first one wins. Give them aliases to
// reach the others.
int TSQLiteStatement::ColumnIndex(const QString& a_name) const {
    const int count = ColumnCount();
    for (int i = 0; i < count; ++i)
        if (ColumnName(i).compare(a_name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Ask for the kind before reading the value: SQLite does not define the type it reports once a
// getter has converted the column.
TSQLiteValueKind TSQLiteStatement::ColumnKind(int a_column) const {
    switch (sqlite3_column_type(FStmt, a_column)) {
        case SQLITE_INTEGER:
            return TSQLiteValueKind::Integer;
        case SQLITE_FLOAT:
            return TSQLiteValueKind::Float;
        case SQLITE_TEXT:
            return TSQLiteValueKind::Text;
        case SQLITE_BLOB:
            return TSQLiteValueKind::Blob;
        default:
            return TSQLiteValueKind::Null;
    }
}

int64_t TSQLiteStatement::ColumnInt64(int a_column) const { return sqlite3_column_int64(FStmt, a_column); }
double TSQLiteStatement::ColumnDouble(int a_column) const { return sqlite3_column_double(FStmt, a_column); }

QString TSQLiteStatement::ColumnText(int a_column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, a_column));
    // The length is asked after the text, because reading the text may convert the value and the
    // byte count must be that of the converted form. Passing it on also keeps text with embedded
    // zeros whole.
    const int bytes = sqlite3_column_bytes(FStmt, a_column);
    return text ? QString::fromUtf8(text, bytes) : QString();
}

QByteArray TSQLiteStatement::ColumnBlob(int a_column) const {
    const void* data = sqlite3_column_blob(FStmt, a_column);
    const int bytes = sqlite3_column_bytes(FStmt, a_column);
    // SQLite gives a null pointer for a zero-length blob as well as for NULL, so the two look the
    // same here; ColumnKind tells them apart.
    return data ? QByteArray(static_cast<const char*>(data), bytes) : QByteArray();
}

// ---------------------------------------------------------------------------------------------
void TSQLiteParam::Assign(TDbParamType a_type) {
    // The setters call this first and then fill the one slot BindTo reads for that type: FInt also
    // carries booleans and the raw currency value, FDouble also carries date-times. Slots of
    // earlier types keep stale values, so the type must never be changed without its slot.
    FDataType = a_type;
    FIsNull = false;
    FAssigned = true;
}

// An explicit null counts as a value given, which is what separates it from a parameter nobody has
// set: BindTo throws for the latter.
void TSQLiteParam::SetNull(TDbParamType a_dataType) {
    FDataType = a_dataType;
    FIsNull = true;
    FAssigned = true;
}

void TSQLiteParam::SetAsInteger(int32_t a_value) {
    Assign(TDbParamType::Integer);
    FInt = a_value;
}
void TSQLiteParam::SetAsLargeInt(int64_t a_value) {
    Assign(TDbParamType::LargeInt);
    FInt = a_value;
}
void TSQLiteParam::SetAsFloat(double a_value) {
    Assign(TDbParamType::Float);
    FDouble = a_value;
}
void TSQLiteParam::SetAsCurrency(Currency a_value) {
    Assign(TDbParamType::Currency);
    FInt = a_value.Raw();
}
void TSQLiteParam::SetAsBoolean(bool a_value) {
    Assign(TDbParamType::Boolean);
    FInt = a_value ? 1 : 0;
}
void TSQLiteParam::SetAsString(const QString& a_value) {
    Assign(TDbParamType::String);
    FText = a_value;
}
void TSQLiteParam::SetAsWideString(const QString& a_value) {
    Assign(TDbParamType::WideString);
    FText = a_value;
}
void TSQLiteParam::SetAsWideMemo(const QString& a_value) {
    Assign(TDbParamType::WideMemo);
    FText = a_value;
}
void TSQLiteParam::SetAsDateTime(TDateTime a_value) {
    Assign(TDbParamType::DateTime);
    FDouble = a_value;
}
void TSQLiteParam::SetAsGuid(const QUuid& a_value) {
    Assign(TDbParamType::Guid);
    FGuid = a_value;
}
void TSQLiteParam::SetAsBlob(const QByteArray& a_value) {
    Assign(TDbParamType::Blob);
    FBlob = a_value;
}

void TSQLiteParam::BindTo(TSQLiteStatement& a_statement, int a_index) const {
    if (!FAssigned) throw Exception(u"Parameter \"%1\" has no value."_s.arg(FName));
    if (FIsNull) {
        a_statement.BindNull(a_index);
        return;
    }
    switch (FDataType) {
        case TDbParamType::Integer:
        case TDbParamType::LargeInt:
        case TDbParamType::Boolean:
            a_statement.BindInt64(a_index, FInt);
            break;
        case TDbParamType::Float:
            a_statement.BindDouble(a_index, FDouble);
            break;
        case TDbParamType::Currency:
            // Money goes to the file as a floating-point number and not as the raw integer. A
            // column with numeric affinity stores 12.0 as the integer 12, so AsCurrency has to
            // accept both kinds when reading it back.
            a_statement.BindDouble(a_index, Currency::FromRaw(FInt).ToDouble());
            break;
        case TDbParamType::String:
        case TDbParamType::WideString:
        case TDbParamType::WideMemo:
            a_statement.BindText(a_index, FText);
            break;
        case TDbParamType::DateTime:
            // Dates are stored as text, the form TryTextToDateTime reads. A value outside years 1
            // to 9999 throws here, before the statement runs.
            a_statement.BindText(a_index, SQLiteValues::DateTimeToText(FDouble));
            break;
        case TDbParamType::Guid:
            // Stored as the 16 bytes in RFC 4122 order, which is what AsGuid and AsString decode.
            a_statement.BindBlob(a_index, FGuid.toRfc4122());
            break;
        case TDbParamType::Blob:
            a_statement.BindBlob(a_index, FBlob);
            break;
        case TDbParamType::Unknown:
            a_statement.BindNull(a_index);
            break;
    }
}

// ---------------------------------------------------------------------------------------------
const TSQLiteStatement& TSQLiteField::Stmt() const {
    // A field holds no data of its own, only its query and column number. After Next the same
    // field reads the new row, and it throws once the rows have run out.
    FQuery->RequireRow();
    return *FQuery->FStatement;
}

void TSQLiteField::RaiseConvert(const QString& a_kind) const {
    throw EConvertError(u"Field \"%1\" cannot be read as %2."_s.arg(FieldName(), a_kind));
}

// Needs an open query but no current row, so names and declared types can be read from an empty
// result too.
QString TSQLiteField::FieldName() const {
    if (!FQuery->FStatement) throw Exception(u"Query is not open."_s);
    return FQuery->FStatement->ColumnName(FColumn);
}
QString TSQLiteField::DeclaredType() const {
    if (!FQuery->FStatement) throw Exception(u"Query is not open."_s);
    return FQuery->FStatement->ColumnDeclType(FColumn);
}
TSQLiteValueKind TSQLiteField::Kind() const { return Stmt().ColumnKind(FColumn); }

namespace {

[[noreturn]] void TSQLiteValore_Raise(const TSQLiteColonna& a_c, const QString& a_kind) {
    throw EConvertError(u"Field \"%1\" cannot be read as %2."_s.arg(a_c.Nome, a_kind));
}

QString TSQLiteValore_Testo(const TSQLiteValore& a_v) {
    return a_v.Bytes ? QString::fromUtf8(a_v.Bytes, a_v.Size) : QString();
}

}  // namespace

QString TSQLiteValore_Lettura::AsString(const TSQLiteValore& a_v, const TSQLiteColonna& a_c) {
    switch (a_v.Kind) {
        case TSQLiteValueKind::Null:
            return QString();
        case TSQLiteValueKind::Integer:
            return QString::number(a_v.Int);
        case TSQLiteValueKind::Float:
            // Writes the fewest digits that still read back as the same number, so 0.1 gives "0.1"
            // and not its long binary expansion.
            return QString::number(a_v.Double, 'g', QLocale::FloatingPointShortest);
        case TSQLiteValueKind::Text: {
            QString text = TSQLiteValore_Testo(a_v);
            // A cut length of 0 means no cutting. With a length of 3, "ABCDE" gives "ABC"; the
            // count is in UTF-16 units, not in bytes.
            if (a_c.LunghezzaDiTaglio > 0 && text.size() > a_c.LunghezzaDiTaglio) text.truncate(a_c.LunghezzaDiTaglio);
            return text;
        }
        case TSQLiteValueKind::Blob: {
            const QByteArray bytes = a_v.Bytes ? QByteArray(a_v.Bytes, a_v.Size) : QByteArray();
            // Both conditions are needed: 16 bytes in a column not declared GUID are decoded as
            // UTF-8 like other blobs.
            if (bytes.size() == 16 && a_c.Guid) return QUuid::fromRfc4122(bytes).toString(QUuid::WithBraces).toUpper();
            return QString::fromUtf8(bytes);
        }
    }
    return QString();
}

int64_t TSQLiteValore_Lettura::AsLargeInt(const TSQLiteValore& a_v, const TSQLiteColonna& a_c) {
    switch (a_v.Kind) {
        case TSQLiteValueKind::Null:
            return 0;
        case TSQLiteValueKind::Integer:
            return a_v.Int;
        case TSQLiteValueKind::Float: {
            const double v = a_v.Double;
            // The limit lies just under 2^63, beyond which the cast would be undefined. Written as
            // a negated "less than", the test also catches NaN, for which every comparison is
            // false. Fractions are cut towards zero: -2.7 gives -2.
            if (!(std::fabs(v) < 9.2e18)) TSQLiteValore_Raise(a_c, u"an integer"_s);
            return int64_t(std::trunc(v));
        }
        case TSQLiteValueKind::Text: {
            bool ok = false;
            // The text must be a whole number: "12.5" and empty text raise an error instead of
            // giving 12 or 0.
            const int64_t v = TSQLiteValore_Testo(a_v).trimmed().toLongLong(&ok);
            if (!ok) TSQLiteValore_Raise(a_c, u"an integer"_s);
            return v;
        }
        case TSQLiteValueKind::Blob:
            break;
    }
    TSQLiteValore_Raise(a_c, u"an integer"_s);
}

int32_t TSQLiteValore_Lettura::AsInteger(const TSQLiteValore& a_v, const TSQLiteColonna& a_c) {
    const int64_t v = AsLargeInt(a_v, a_c);
    // A value too large for 32 bits raises an error rather than wrapping round silently.
    if (v < INT32_MIN || v > INT32_MAX) TSQLiteValore_Raise(a_c, u"a 32-bit integer"_s);
    return int32_t(v);
}

Currency TSQLiteValore_Lettura::AsCurrency(const TSQLiteValore& a_v, const TSQLiteColonna& a_c) {
    switch (a_v.Kind) {
        case TSQLiteValueKind::Null:
            return Currency();
        case TSQLiteValueKind::Integer:
            return Currency::FromInt64(a_v.Int);
        case TSQLiteValueKind::Float:
            return Currency::FromDouble(a_v.Double);
        case TSQLiteValueKind::Text: {
            Currency v;
            // The decimal sign is fixed to "." so that stored text reads the same whatever the
            // user's regional settings are.
            if (!Currency::TryParse(TSQLiteValore_Testo(a_v).trimmed(), v, QLatin1Char('.')))
                TSQLiteValore_Raise(a_c, u"money"_s);
            return v;
        }
        case TSQLiteValueKind::Blob:
            break;
    }
    TSQLiteValore_Raise(a_c, u"money"_s);
}

bool TSQLiteValore_Lettura::AsBoolean(const TSQLiteValore& a_v, const TSQLiteColonna& a_c) {
    switch (a_v.Kind) {
        case TSQLiteValueKind::Null:
            return false;
        case TSQLiteValueKind::Integer:
            return a_v.Int != 0;
        case TSQLiteValueKind::Float:
            return a_v.Double != 0;
        case TSQLiteValueKind::Text: {
            const QString t = TSQLiteValore_Testo(a_v).trimmed();
            if (t.compare(u"true"_s, Qt::CaseInsensitive) == 0 || t == u"1"_s) return true;
            // Text is read strictly: "2", "yes" or empty text leave the switch and raise an error,
            // whereas a number counts as true whenever it is not zero.
            if (t.compare(u"false"_s, Qt::CaseInsensitive) == 0 || t == u"0"_s) return false;
            break;
        }
        case TSQLiteValueKind::Blob:
            break;
    }
    TSQLiteValore_Raise(a_c, u"a Boolean"_s);
}

// The stored kind decides the reading: integers go through UnixToDateTime, floats are Julian days
// and text is a written date. NULL gives 0, the same result as the zero date itself, so check the
// kind when the difference matters.
TDateTime TSQLiteValore_Lettura::AsDateTime(const TSQLiteValore& a_v, const TSQLiteColonna& a_c) {
    switch (a_v.Kind) {
        case TSQLiteValueKind::Null:
            return 0;
        case TSQLiteValueKind::Integer:
            return DateTimeCore::UnixToDateTime(a_v.Int);
        case TSQLiteValueKind::Float:
            // Julian day 2451545.0 gives 36526.5, which is 2000-01-01 at noon. A plain day count
            // stored as a float would therefore come out 2415018.5 days too early.
            return a_v.Double - kJulianDayOfDateTimeZero;
        case TSQLiteValueKind::Text: {
            TDateTime v = 0;
            // A short ASCII text (as the dates are stored) is read where it stands.
            const char* t = a_v.Bytes;
            const int n = a_v.Size;
            char16_t buffer[48];
            bool ascii = t && n > 0 && n <= int(std::size(buffer));
            for (int i = 0; ascii && i < n; ++i) {
                if (static_cast<unsigned char>(t[i]) >= 0x80) ascii = false;
                buffer[i] = char16_t(static_cast<unsigned char>(t[i]));
            }
            // fromRawData wraps the local buffer without copying it, so the string must not
            // outlive this call. Text that is empty, longer than the buffer or not ASCII takes the
            // slower way through UTF-8 decoding.
            const bool ok = ascii ? SQLiteValues::TryTextToDateTime(QString::fromRawData(reinterpret_cast<const QChar*>(buffer), n), v)
                                  : SQLiteValues::TryTextToDateTime(TSQLiteValore_Testo(a_v), v);
            if (!ok) TSQLiteValore_Raise(a_c, u"a date-time"_s);
            return v;
        }
        case TSQLiteValueKind::Blob:
            break;
    }
    TSQLiteValore_Raise(a_c, u"a date-time"_s);
}

QUuid TSQLiteValore_Lettura::AsGuid(const TSQLiteValore& a_v, const TSQLiteColonna& a_c) {
    switch (a_v.Kind) {
        case TSQLiteValueKind::Null:
            return QUuid();
        case TSQLiteValueKind::Blob: {
            if (a_v.Bytes && a_v.Size == 16) return QUuid::fromRfc4122(QByteArrayView(a_v.Bytes, 16));
            break;
        }
        case TSQLiteValueKind::Text: {
            const QString t = TSQLiteValore_Testo(a_v).trimmed();
            if (t.isEmpty()) return QUuid();
            const QUuid id = QUuid::fromString(t);
            // fromString returns the null GUID for malformed text too. A null result is accepted
            // only when the text really spells out the null GUID; otherwise it is an error.
            if (!id.isNull() || t == QUuid().toString() || t == QUuid().toString(QUuid::WithoutBraces)) return id;
            break;
        }
        default:
            break;
    }
    TSQLiteValore_Raise(a_c, u"a GUID"_s);
}

namespace {
// A column's value read through the row's own value of the column: one call into the statement
// per column instead of one per fact asked (its kind, its value, its length). The connection is
// used by one thread at a time, which is what that value asks.
TSQLiteValore TSQLiteStatement_ValoreDellaRiga(sqlite3_stmt* a_stmt, int a_col) {
    TSQLiteValore v;
    sqlite3_value* x = sqlite3_column_value(a_stmt, a_col);
    switch (sqlite3_value_type(x)) {
        case SQLITE_INTEGER:
            v.Kind = TSQLiteValueKind::Integer;
            v.Int = sqlite3_value_int64(x);
            break;
        case SQLITE_FLOAT:
            v.Kind = TSQLiteValueKind::Float;
            v.Double = sqlite3_value_double(x);
            break;
        case SQLITE_TEXT:
            v.Kind = TSQLiteValueKind::Text;
            // The pointer leads into SQLite's own memory and holds until the statement is stepped,
            // reset or finalised. The text is fetched before its size, as the size must be that of
            // the UTF-8 form.
            v.Bytes = reinterpret_cast<const char*>(sqlite3_value_text(x));
            v.Size = sqlite3_value_bytes(x);
            break;
        case SQLITE_BLOB:
            v.Kind = TSQLiteValueKind::Blob;
            v.Bytes = static_cast<const char*>(sqlite3_value_blob(x));
            v.Size = sqlite3_value_bytes(x);
            break;
        default:
            break;
    }
    return v;
}
}  // namespace

TSQLiteValore TSQLiteField::Valore() const { return TSQLiteStatement_ValoreDellaRiga(Stmt().Handle(), FColumn); }

// Reads several columns of the current row with a single check of the query's state. a_out must
// have room for a_n values. A negative column number, such as FieldIndex gives for a name it does
// not find, yields a default value instead of an error.
void TSQLiteQuery::Valori(const int* a_colonne, size_t a_n, TSQLiteValore* a_out) const {
    RequireRow();
    sqlite3_stmt* const st = FStatement->Handle();
    for (size_t i = 0; i < a_n; ++i)
        a_out[i] = a_colonne[i] >= 0 ? TSQLiteStatement_ValoreDellaRiga(st, a_colonne[i]) : TSQLiteValore();
}

TSQLiteColonna TSQLiteField::Colonna() const {
    TSQLiteColonna c;
    c.Nome = FieldName();
    // The statement, and with it a current row, is asked for only when trimming is on; the name
    // and the declared type need just an open query.
    c.LunghezzaDiTaglio = FQuery->FTrimStrings ? std::max(0, Stmt().ColumnDeclaredTextLength(FColumn)) : 0;
    c.Guid = DeclaredType().compare(u"GUID"_s, Qt::CaseInsensitive) == 0;
    return c;
}

namespace {
// The column's facts a reading of this value needs, found only when it needs them.
TSQLiteColonna TSQLiteField_ColonnaPer(const TSQLiteField& a_f, const TSQLiteValore& a_v, bool a_trim,
                                       const TSQLiteStatement& a_st, int a_col) {
    TSQLiteColonna c;
    if (a_v.Kind == TSQLiteValueKind::Text && a_trim) c.LunghezzaDiTaglio = std::max(0, a_st.ColumnDeclaredTextLength(a_col));
    if (a_v.Kind == TSQLiteValueKind::Blob && a_v.Size == 16)
        c.Guid = a_f.DeclaredType().compare(u"GUID"_s, Qt::CaseInsensitive) == 0;
    return c;
}
}  // namespace

namespace {
// The field's name goes into the reading only when the value cannot be read (the message
// names the field): finding it costs more than most readings.
template <typename T>
T TSQLiteField_Leggi(const TSQLiteField& a_f, const TSQLiteValore& a_v, TSQLiteColonna a_c,
                     T (*a_leggi)(const TSQLiteValore&, const TSQLiteColonna&)) {
    try {
        return a_leggi(a_v, a_c);
    } catch (const EConvertError&) {
        // The same reading is repeated on the same value, so it fails again, this time with the
        // name in its message. The bytes in a_v are still valid because the statement has not
        // moved in between.
        a_c.Nome = a_f.FieldName();
        return a_leggi(a_v, a_c);
    }
}
}  // namespace

// The value is fetched first, which also checks that there is a current row. Then come the column
// facts this value needs, and last the conversion. The macro uses private members, so it works
// only inside methods of TSQLiteField.
#define CALVEXA_SQLITEFIELD_READ(a_fn)                                                                     \
    const TSQLiteValore v = Valore();                                                                      \
    return TSQLiteField_Leggi(*this, v, TSQLiteField_ColonnaPer(*this, v, FQuery->FTrimStrings, Stmt(), FColumn), \
                              &TSQLiteValore_Lettura::a_fn);

QString TSQLiteField::AsString() const { CALVEXA_SQLITEFIELD_READ(AsString) }
int64_t TSQLiteField::AsLargeInt() const { CALVEXA_SQLITEFIELD_READ(AsLargeInt) }
int32_t TSQLiteField::AsInteger() const { CALVEXA_SQLITEFIELD_READ(AsInteger) }
Currency TSQLiteField::AsCurrency() const { CALVEXA_SQLITEFIELD_READ(AsCurrency) }
bool TSQLiteField::AsBoolean() const { CALVEXA_SQLITEFIELD_READ(AsBoolean) }
TDateTime TSQLiteField::AsDateTime() const { CALVEXA_SQLITEFIELD_READ(AsDateTime) }
QUuid TSQLiteField::AsGuid() const { CALVEXA_SQLITEFIELD_READ(AsGuid) }

#undef CALVEXA_SQLITEFIELD_READ

double TSQLiteField::AsFloat() const {
    const TSQLiteStatement& st = Stmt();
    switch (st.ColumnKind(FColumn)) {
        case TSQLiteValueKind::Null:
            return 0;
        case TSQLiteValueKind::Integer:
            return double(st.ColumnInt64(FColumn));
        case TSQLiteValueKind::Float:
            return st.ColumnDouble(FColumn);
        case TSQLiteValueKind::Text: {
            bool ok = false;
            const double v = st.ColumnText(FColumn).trimmed().toDouble(&ok);
            if (!ok) RaiseConvert(u"a number"_s);
            return v;
        }
        case TSQLiteValueKind::Blob:
            break;
    }
    RaiseConvert(u"a number"_s);
}

QByteArray TSQLiteField::AsBytes() const {
    const TSQLiteStatement& st = Stmt();
    switch (st.ColumnKind(FColumn)) {
        case TSQLiteValueKind::Null:
            return QByteArray();
        case TSQLiteValueKind::Blob:
            return st.ColumnBlob(FColumn);
        default:
            // Numbers and text go through AsString, so a text is also cut to its declared length
            // when the query trims strings.
            return AsString().toUtf8();
    }
}

// For text the result points straight at SQLite's memory: use it before the query moves or closes,
// or make a deep copy. Unlike AsString and AsBytes it does not cut text to the declared length.
// Other kinds come back from AsBytes as ordinary copies.
QByteArray TSQLiteField::AsUtf8Text_NoCopy() const {
    const TSQLiteStatement& st = Stmt();
    if (st.ColumnKind(FColumn) != TSQLiteValueKind::Text) return AsBytes();
    const unsigned char* text = sqlite3_column_text(st.Handle(), FColumn);
    const int size = sqlite3_column_bytes(st.Handle(), FColumn);
    return text ? QByteArray::fromRawData(reinterpret_cast<const char*>(text), size) : QByteArray();
}

// ---------------------------------------------------------------------------------------------
TSQLiteQuery::TSQLiteQuery(TSQLiteConnection& a_connection) : FConnection(a_connection) {}

TSQLiteQuery::~TSQLiteQuery() = default;

// Replaces the parameter objects, so references from FindParam or ParamByName die here and values
// must be set again after a change of text. The kept statement is dropped because it belongs to
// the old text.
void TSQLiteQuery::SetSQL(const QString& a_sql) {
    Close();
    FPrepared.reset();
    FSQL = a_sql;
    FParams.clear();
    FRowsAffected = 0;
    const QStringList names = ParamNamesOf(a_sql);
    for (const QString& name : names) FParams.push_back(std::make_unique<TSQLiteParam>(name));
}

// The name is compared as given, without a leading ":": write "Id" and not ":Id", unlike in
// TSQLiteStatement::ParamIndex.
TSQLiteParam* TSQLiteQuery::FindParam(const QString& a_name) {
    for (const auto& p : FParams)
        if (p->Name().compare(a_name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

TSQLiteParam& TSQLiteQuery::ParamByName(const QString& a_name) {
    TSQLiteParam* p = FindParam(a_name);
    if (!p) throw Exception(u"Parameter \"%1\" not found."_s.arg(a_name));
    return *p;
}

void TSQLiteQuery::BindParams(TSQLiteStatement& a_statement) const {
    const int count = a_statement.ParamCount();
    // Walks the statement's own parameters rather than the query's. SQLite counts ":Id" and ":ID"
    // as two parameters, and this way both receive the value of the single entry "Id". In a script
    // it also skips names that this statement does not use.
    for (int i = 1; i <= count; ++i) {
        const QString name = a_statement.ParamName(i);
        const TSQLiteParam* param = nullptr;
        for (const auto& p : FParams)
            if (p->Name().compare(name, Qt::CaseInsensitive) == 0) param = p.get();
        // Positional "?" parameters have no name to bind them by.
        if (!param) throw Exception(u"Parameter %1 of the statement has no name that the query knows."_s.arg(i));
        param->BindTo(a_statement, i);
    }
}

// The first row is already fetched on return, so callers test for the end before reading and call
// Next afterwards. The text must be a single statement. FStatement is set last, so an error in
// binding or in the first step leaves the query closed.
void TSQLiteQuery::Open() {
    Close();
    auto statement = std::make_unique<TSQLiteStatement>(FConnection, FSQL);
    BindParams(*statement);
    FEof = !statement->Step();
    FRowsAffected = statement->Changes();
    FStatement = std::move(statement);
}

// Finalising the statement ends its read and releases the lock that goes with it. The text, the
// parameters and their values remain, so the query can be opened again.
void TSQLiteQuery::Close() {
    FStatement.reset();
    FEof = true;
}

void TSQLiteQuery::Next() {
    if (!FStatement) throw Exception(u"Query is not open."_s);
    // Stepping a finished statement would make SQLite run it again from the first row, so nothing
    // is done at the end.
    if (FEof) return;
    FEof = !FStatement->Step();
}

void TSQLiteQuery::RequireRow() const {
    if (!FStatement) throw Exception(u"Query is not open."_s);
    if (FEof) throw Exception(u"Query has no current row."_s);
}

int TSQLiteQuery::FieldCount() const { return FStatement ? FStatement->ColumnCount() : 0; }

TSQLiteField TSQLiteQuery::Fields(int a_index) const {
    if (!FStatement) throw Exception(u"Query is not open."_s);
    if (a_index < 0 || a_index >= FStatement->ColumnCount()) throw Exception(u"Field index out of range."_s);
    return TSQLiteField(*this, a_index);
}

// On a closed query this gives -1, just as for an unknown name, where FieldByName throws in both
// cases.
int TSQLiteQuery::FieldIndex(const QString& a_name) const { return FStatement ? FStatement->ColumnIndex(a_name) : -1; }

TSQLiteField TSQLiteQuery::FieldByName(const QString& a_name) const {
    if (!FStatement) throw Exception(u"Query is not open."_s);
    const int index = FStatement->ColumnIndex(a_name);
    if (index < 0) throw Exception(u"Field \"%1\" not found."_s.arg(a_name));
    return TSQLiteField(*this, index);
}

// Runs a script of one or more statements and returns the sum of their changed rows: an update of
// 3 rows and a delete of 2 give 5. Outside a transaction each statement is committed on its own,
// so those that ran before a failure stay in effect.
int TSQLiteQuery::ExecSQL() {
    Close();
    FConnection.EnsureOpen();
    sqlite3* db = FConnection.Handle();
    const bool wasInTransaction = FConnection.InTransaction();
    // p, end and tail all point into this buffer, so it must live until the loop ends.
    const QByteArray utf8 = FSQL.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    int total = 0;
    try {
        if (FPrepared) {  // the same one-statement text again: bind and run
            FPrepared->Reset();
            FPrepared->ClearBindings();
            BindParams(*FPrepared);
            // The count is taken before the Reset that sets it back to zero. That Reset also
            // releases the statement's locks while it waits for the next run.
            total = FPrepared->Execute();
            FPrepared->Reset();
            FRowsAffected = total;
            return total;
        }
        while (p < end) {
            sqlite3_stmt* raw = nullptr;
            const char* tail = nullptr;
            // Statements are prepared one at a time, each after the previous one has run, because
            // a later one may use a table that an earlier one creates.
            const int rc = sqlite3_prepare_v2(db, p, int(end - p), &raw, &tail);
            if (rc != SQLITE_OK) TSQLiteConnection::RaiseError(db, rc);
            if (!raw) {  // blanks or a comment
                // Without progress the loop would never end.
                if (tail == p) break;
                p = tail;
                continue;
            }
            auto statement = std::make_unique<TSQLiteStatement>(FConnection, raw);
            BindParams(*statement);
            total += statement->Execute();
            statement->Reset();
            // Kept only when the first statement of the text is also the last. It has just been
            // reset, so it holds no lock while it is stored.
            if (p == utf8.constData() && IsBlankTail(db, tail, end)) FPrepared = std::move(statement);
            p = tail;
        }
    } catch (...) {
        // A script that began its own transaction and failed half-way must not leave the
        // connection inside it (the next user of a pooled connection would inherit it).
        if (!wasInTransaction && FConnection.InTransaction()) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    FRowsAffected = total;
    return total;
}

// ---------------------------------------------------------------------------------------------
TSQLiteTransaction::TSQLiteTransaction(TSQLiteConnection& a_connection) : FConnection(a_connection) {
    FConnection.EnsureOpen();
    if (FConnection.InTransaction()) {
        // SQLite has no nested transactions, so an inner one becomes a savepoint. The counter
        // gives each its own name, which keeps an inner release from hitting an outer savepoint.
        FSavepoint = u"calvexa_sp_%1"_s.arg(++FConnection.FSavepointCounter);
        ExecSimple(FConnection.Handle(), (u"SAVEPOINT "_s + FSavepoint).toUtf8().constData());
    } else {
        // IMMEDIATE takes the write lock now, so waiting for another writer happens here through
        // the busy handler. A plain BEGIN would take it at the first write, where a transaction
        // that has already read may be refused at once.
        ExecSimple(FConnection.Handle(), "BEGIN IMMEDIATE");
    }
    FActive = true;
}

// Leaving the scope without Commit, for instance through an exception, undoes the work. After a
// successful Commit this does nothing.
TSQLiteTransaction::~TSQLiteTransaction() { Rollback(); }

void TSQLiteTransaction::Commit() {
    if (!FActive) throw Exception(u"Transaction is not active."_s);
    if (FSavepoint.isEmpty())
        ExecSimple(FConnection.Handle(), "COMMIT");
    else
        ExecSimple(FConnection.Handle(), (u"RELEASE SAVEPOINT "_s + FSavepoint).toUtf8().constData());
    // Cleared only after the statement succeeded: if the commit throws, the transaction is still
    // active and can be tried again or is undone by the destructor. Releasing a savepoint just
    // merges its changes into the outer transaction, which still has to commit them.
    FActive = false;
}

void TSQLiteTransaction::Rollback() noexcept {
    if (!FActive) return;
    FActive = false;
    sqlite3* db = FConnection.Handle();
    // The engine may already have rolled the whole transaction back itself (disk full, I/O error).
    if (!db || sqlite3_get_autocommit(db)) return;
    if (FSavepoint.isEmpty()) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        // Rolling back to a savepoint undoes its changes but leaves it on the stack, so it is
        // released as well. The outer transaction stays open with its earlier work intact.
        const QByteArray sql =
            (u"ROLLBACK TO SAVEPOINT "_s + FSavepoint + u"; RELEASE SAVEPOINT "_s + FSavepoint).toUtf8();
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
}
