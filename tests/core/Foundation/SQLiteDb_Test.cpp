/*
 * Tests the SQLite layer on a new database file for each test: connections, queries, fields,
 * statements, transactions and errors. A connection is built from Name=Value texts and has to be
 * opened; a query then takes its SQL, next its parameter values, and runs by Open for rows or
 * ExecSQL for changes, after which fields are read from the current row until Eof.
 * TSQLiteStatement is the lower level, with bind, step and reset done by the caller. Engine
 * failures arrive as ESQLiteError, values of the wrong kind as EConvertError, and misuse such as
 * an unknown parameter as Exception.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <thread>

#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace SQLiteDb_Test_detail {

class SQLiteDb : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FFile = FDir.filePath(u"cx.sdb"_s);
        FConn = std::make_unique<TSQLiteConnection>(QStringList{u"DriverID=SQLite"_s, u"Database="_s + FFile});
        FConn->Open();
    }
    QString Text(const QString& a_sql) {
        TSQLiteQuery q(*FConn);
        q.SetSQL(a_sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    QTemporaryDir FDir;
    QString FFile;
    std::unique_ptr<TSQLiteConnection> FConn;
};

TEST_F(SQLiteDb, ConnectionsUseWriteAheadLogAndLeaveForeignKeysAsSQLiteDoes) {
    // Write-ahead mode is stored in the database file, while foreign_keys belongs to a single
    // connection. That is why a second connection to the same file can switch it on below.
    EXPECT_EQ(Text(u"PRAGMA journal_mode"_s), u"wal"_s);
    EXPECT_EQ(Text(u"PRAGMA foreign_keys"_s), u"0"_s);
    TSQLiteConnection fk({u"Database="_s + FFile, u"ForeignKeys=On"_s, u"BusyTimeout=250"_s});
    fk.Open();
    TSQLiteQuery q(fk);
    q.SetSQL(u"PRAGMA foreign_keys"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

TEST_F(SQLiteDb, WriterWaitsForAnotherConnectionsLockUntilItsTimeout) {
    FConn->ExecSQL(u"CREATE TABLE W (A)"_s);
    // The holder does not let go, so this writer waits its whole timeout; 50 ms keeps the test
    // short.
    TSQLiteConnection impatient({u"Database="_s + FFile, u"BusyTimeout=50"_s});
    impatient.Open();
    {
        // Nothing is written in this transaction and the other writer is still refused, so the
        // write lock is taken when the transaction begins and not at its first change. The end of
        // the block gives it back for the second half of the test.
        TSQLiteTransaction holding(*FConn);
        try {
            impatient.ExecSQL(u"INSERT INTO W VALUES (1)"_s);
            FAIL() << "the lock was not held";
        } catch (const ESQLiteError& e) {
            EXPECT_EQ(e.ErrorCode(), SQLITE_BUSY);
        }
    }
    // With the default wait the writer gets the lock once the holder commits.
    TSQLiteConnection patient({u"Database="_s + FFile});
    patient.Open();
    auto holder = std::make_unique<TSQLiteTransaction>(*FConn);
    FConn->ExecSQL(u"INSERT INTO W VALUES (1)"_s);
    // From here to the join only this thread uses FConn, while the main thread works on patient,
    // so no connection is used by two threads at once.
    std::thread committer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        holder->Commit();
    });
    EXPECT_NO_THROW(patient.ExecSQL(u"INSERT INTO W VALUES (2)"_s));
    committer.join();
    EXPECT_EQ(Text(u"SELECT COUNT(*) FROM W"_s), u"2"_s);
}

TEST_F(SQLiteDb, OpenFailsCleanlyForBadParameters) {
    QFile notDb(FDir.filePath(u"notdb.sdb"_s));
    ASSERT_TRUE(notDb.open(QIODevice::WriteOnly));
    // SQLite opens files lazily and finds out that the content is no database only when it first
    // reads it, so TryOpen has to go as far as a read to answer false here.
    notDb.write(QByteArray(4096, 'x'));
    notDb.close();
    const QStringList bad[] = {
        {},                                                  // no file: would be a temporary database
        {u"Database="_s},                                    // the same
        {u"DriverID=MSSQL"_s, u"Database="_s + FFile},       // another driver
        {u"Database="_s + FDir.filePath(u"none/cx.sdb"_s)},  // folder missing
        {u"Database="_s + notDb.fileName()},                 // not a database
        {u"Database="_s + FDir.filePath(u"new.sdb"_s), u"OpenMode=ReadWrite"_s},  // not created
    };
    for (const QStringList& params : bad) {
        TSQLiteConnection c(params);
        EXPECT_FALSE(c.TryOpen()) << params.join(u';').toStdString();
        EXPECT_FALSE(c.Connected());
    }
    EXPECT_FALSE(QFile::exists(FDir.filePath(u"new.sdb"_s)));
}

TEST_F(SQLiteDb, QueryFindsNamedParametersOutsideLiteralsAndComments) {
    TSQLiteQuery q(*FConn);
    // Only :a, :b2 and :POId count as parameters; the others stand in a string, a quoted name,
    // square brackets and two kinds of comment. :A is the same parameter as :a, because letter
    // case is ignored, so the count is 3. The line break ends the first comment; without it the
    // rest of the text would belong to it.
    q.SetSQL(u"SELECT :a, ':b', \":c\", [:d], -- :e\n /* :f */ :A, :b2 FROM x WHERE y = :POId"_s);
    ASSERT_EQ(q.ParamCount(), 3);
    EXPECT_EQ(q.Params(0).Name(), u"a"_s);
    EXPECT_EQ(q.Params(1).Name(), u"b2"_s);
    EXPECT_EQ(q.Params(2).Name(), u"POId"_s);
    EXPECT_EQ(q.FindParam(u"poid"_s), &q.Params(2));
    EXPECT_EQ(q.FindParam(u"e"_s), nullptr);
    EXPECT_THROW(q.ParamByName(u"f"_s), Exception);
}

TEST_F(SQLiteDb, RepeatedParameterIsBoundEverywhere) {
    TSQLiteQuery q(*FConn);
    // The query sees one parameter here, but SQLite tells :Codice and :codice apart, so the single
    // value has to be bound at both places.
    q.SetSQL(u"SELECT :Codice || '-' || :codice"_s);
    q.ParamByName(u"Codice"_s).SetAsString(u"AB"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), u"AB-AB"_s);
}

TEST_F(SQLiteDb, ParameterWithoutValueRaises) {
    TSQLiteQuery q(*FConn);
    q.SetSQL(u"SELECT :A"_s);
    // SQLite itself would read an unbound parameter as NULL; the query raises so that a forgotten
    // value does not silently become one.
    EXPECT_THROW(q.Open(), Exception);
}

TEST_F(SQLiteDb, EveryValueKindReadsBackAsWritten) {
    FConn->ExecSQL(
        u"CREATE TABLE R (I INTEGER, L INTEGER, F REAL, C CURRENCY, B BOOLEAN, S NVARCHAR2(120), M WTEXT, "
        "D DATETIME, G GUID, X BLOB, E BLOB)"_s);
    const QUuid id = QUuid::createUuid();
    const TDateTime when = DateTimeCore::EncodeDateTime(2024, 7, 15, 14, 30, 5, 123);
    // The emoji lies beyond the 16-bit range, a surrogate pair in a QString and four bytes in
    // UTF-8, so converting unit by unit would spoil it.
    const QString unicode = u"Caffè «Lungomare» 🏖"_s;
    TSQLiteQuery ins(*FConn);
    ins.SetSQL(u"INSERT INTO R VALUES (:I, :L, :F, :C, :B, :S, :M, :D, :G, :X, :E)"_s);
    ins.ParamByName(u"I"_s).SetAsInteger(-42);
    ins.ParamByName(u"L"_s).SetAsLargeInt(9000000000123LL);
    ins.ParamByName(u"F"_s).SetAsFloat(0.1);
    ins.ParamByName(u"C"_s).SetAsCurrency(Currency::FromRaw(123456789));  // 12345.6789
    ins.ParamByName(u"B"_s).SetAsBoolean(true);
    ins.ParamByName(u"S"_s).SetAsWideString(unicode);
    ins.ParamByName(u"M"_s).SetAsWideMemo(u"line 1\nline 2"_s);
    ins.ParamByName(u"D"_s).SetAsDateTime(when);
    ins.ParamByName(u"G"_s).SetAsGuid(id);
    // The length is passed because the first byte is zero: measured as a C string the data would
    // be empty.
    ins.ParamByName(u"X"_s).SetAsBlob(QByteArray("\0\1\2", 3));
    // SQLite binds NULL when a blob comes with a null pointer, so an empty array needs its own
    // handling to be stored as a blob of length 0.
    ins.ParamByName(u"E"_s).SetAsBlob(QByteArray());
    EXPECT_EQ(ins.ExecSQL(), 1);

    TSQLiteQuery q(*FConn);
    // typeof and length tell what is really stored, which the field getters could hide by
    // converting.
    q.SetSQL(u"SELECT R.*, typeof(G) AS TG, length(G) AS LG, typeof(E) AS TE FROM R"_s);
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(u"I"_s).AsInteger(), -42);
    EXPECT_EQ(q.FieldByName(u"L"_s).AsLargeInt(), 9000000000123LL);
    // Compared exactly: a REAL is an 8-byte double, so 0.1 comes back with the same bits although
    // it is not precisely a tenth.
    EXPECT_EQ(q.FieldByName(u"F"_s).AsFloat(), 0.1);
    EXPECT_EQ(q.FieldByName(u"C"_s).AsCurrency(), Currency::FromRaw(123456789));
    EXPECT_TRUE(q.FieldByName(u"B"_s).AsBoolean());
    EXPECT_EQ(q.FieldByName(u"S"_s).AsString(), unicode);
    EXPECT_EQ(q.FieldByName(u"M"_s).AsString(), u"line 1\nline 2"_s);
    EXPECT_EQ(q.FieldByName(u"D"_s).AsString(), u"2024-07-15 14:30:05.123"_s);
    // Compared in whole milliseconds, because TDateTime holds the time as a fraction of a day and
    // its last bits may differ after the way through text.
    EXPECT_EQ(DateTimeCore::ToMSecs(q.FieldByName(u"D"_s).AsDateTime()), DateTimeCore::ToMSecs(when));
    EXPECT_EQ(q.FieldByName(u"G"_s).AsGuid(), id);
    EXPECT_EQ(q.FieldByName(u"G"_s).AsString(), id.toString(QUuid::WithBraces).toUpper());
    EXPECT_EQ(q.FieldByName(u"TG"_s).AsString(), u"blob"_s);  // the 16-byte identifier
    EXPECT_EQ(q.FieldByName(u"LG"_s).AsInteger(), 16);
    EXPECT_EQ(q.FieldByName(u"X"_s).AsBytes(), QByteArray("\0\1\2", 3));
    EXPECT_EQ(q.FieldByName(u"TE"_s).AsString(), u"blob"_s);  // empty, not NULL
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST_F(SQLiteDb, NullReadsAsTheZeroValue) {
    TSQLiteQuery q(*FConn);
    q.SetSQL(u"SELECT NULL AS N"_s);
    q.Open();
    // The getters answer zero values for NULL and do not raise, so IsNull is the only way here to
    // tell NULL from a real 0 or an empty text.
    const TSQLiteField f = q.FieldByName(u"N"_s);
    EXPECT_TRUE(f.IsNull());
    EXPECT_EQ(f.AsInteger(), 0);
    EXPECT_EQ(f.AsString(), QString());
    EXPECT_EQ(f.AsDateTime(), 0.0);
    EXPECT_TRUE(f.AsGuid().isNull());
    EXPECT_EQ(f.AsCurrency(), Currency());
    EXPECT_FALSE(f.AsBoolean());
}

TEST_F(SQLiteDb, DateTimesAreReadFromTheirTextAndNumericForms) {
    struct Case {
        const char16_t* Sql;
        int Y, M, D, H, N, S, Z;
    };
    // Missing parts count as zero, a fourth decimal is dropped (05.1234 gives 123 ms) and the Z
    // shifts nothing. The two numeric forms have different units: julianday gives the REAL
    // 2460507.0, in days, and unixepoch the INTEGER 1721023200, in seconds.
    const Case cases[] = {
        {u"SELECT '2024-07-15 14:30:05.123'", 2024, 7, 15, 14, 30, 5, 123},
        {u"SELECT '2024-07-15T14:30:05.1234Z'", 2024, 7, 15, 14, 30, 5, 123},
        {u"SELECT '2024-07-15 14:30'", 2024, 7, 15, 14, 30, 0, 0},
        {u"SELECT '2024-07-15'", 2024, 7, 15, 0, 0, 0, 0},
        {u"SELECT julianday('2024-07-15 12:00:00')", 2024, 7, 15, 12, 0, 0, 0},
        {u"SELECT unixepoch('2024-07-15 06:00:00')", 2024, 7, 15, 6, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TSQLiteQuery q(*FConn);
        q.SetSQL(QString::fromUtf16(c.Sql));
        q.Open();
        const TDateTime v = q.Fields(0).AsDateTime();
        EXPECT_EQ(DateTimeCore::ToMSecs(v),
                  DateTimeCore::ToMSecs(DateTimeCore::EncodeDateTime(c.Y, c.M, c.D, c.H, c.N, c.S, c.Z)))
            << QString::fromUtf16(c.Sql).toStdString();
    }
    // 2024-02-30 has the right form but is no real day: it must raise and not roll over to 1
    // March.
    for (const char16_t* bad : {u"SELECT '15/07/2024'", u"SELECT '2024-02-30'", u"SELECT 'x'"}) {
        TSQLiteQuery q(*FConn);
        q.SetSQL(QString::fromUtf16(bad));
        q.Open();
        EXPECT_THROW((void)q.Fields(0).AsDateTime(), EConvertError);
    }
}

TEST_F(SQLiteDb, DateTimeTextsSortAsTheirDates) {
    // Filters like "DataOraDa >= :DataOraDa" compare the stored texts.
    const TDateTime a = DateTimeCore::EncodeDateTime(2024, 7, 9, 23, 59, 59, 999);
    const TDateTime b = DateTimeCore::EncodeDate(2024, 7, 10);
    // The two moments are one millisecond apart. The order holds because parts are padded with
    // zeros: without them 2024-7-9 would sort after 2024-7-10.
    EXPECT_LT(SQLiteValues::DateTimeToText(a), SQLiteValues::DateTimeToText(b));
    // The whole part of a TDateTime is the day and the fraction the time, so adding 0.5 gives
    // noon, and 0.0 is midnight of the day the count starts from.
    EXPECT_EQ(SQLiteValues::DateTimeToText(DateTimeCore::EncodeDate(2024, 7, 10) + 0.5), u"2024-07-10 12:00:00.000"_s);
    EXPECT_EQ(SQLiteValues::DateTimeToText(0.0), u"1899-12-30 00:00:00.000"_s);
}

TEST_F(SQLiteDb, ScriptCountsOnlyTheRowsItsDataStatementsChanged) {
    EXPECT_EQ(FConn->ExecSQL(u"CREATE TABLE A (X); INSERT INTO A VALUES (1); INSERT INTO A VALUES (2);"_s), 2);
    // The engine's change counter keeps the number of the last INSERT, UPDATE or DELETE, and
    // CREATE TABLE does not reset it, so the counter alone can't be the answer.
    EXPECT_EQ(FConn->ExecSQL(u"CREATE TABLE B (X)"_s), 0);  // not the count left by the inserts
    EXPECT_EQ(FConn->ExecSQL(u"BEGIN;COMMIT;"_s), 0);
    EXPECT_EQ(FConn->ExecSQL(u"UPDATE A SET X = 0 WHERE X = 99"_s), 0);
    EXPECT_EQ(FConn->ExecSQL(u"DELETE FROM A "_s), 2);
    // Blanks and comments compile to no statement at all, which counts as a script with nothing to
    // do and not as an error.
    EXPECT_EQ(FConn->ExecSQL(u"  -- only a comment\n"_s), 0);
}

TEST_F(SQLiteDb, EngineErrorsCarryTheEngineTextAndCode) {
    FConn->ExecSQL(u"CREATE TABLE K (Id INTEGER PRIMARY KEY, Nome TEXT)"_s);
    FConn->ExecSQL(u"INSERT INTO K VALUES (1, 'a')"_s);
    try {
        FConn->ExecSQL(u"INSERT INTO K VALUES (1, 'b')"_s);
        FAIL();
    } catch (const ESQLiteError& e) {
        // The plain code is the low byte of the extended one: 1555 is 6 * 256 + 19. The plain code
        // gives the kind of failure, the extended one says which constraint was broken.
        EXPECT_EQ(e.ErrorCode(), SQLITE_CONSTRAINT);
        EXPECT_EQ(e.ExtendedErrorCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
    }
    try {
        FConn->ExecSQL(u"ALTER TABLE K ADD COLUMN Nome TEXT"_s);
        FAIL();
    } catch (const ESQLiteError& e) {
        EXPECT_TRUE(e.Message().contains(u"duplicate column name"_s)) << e.Message().toStdString();
    }
}

TEST_F(SQLiteDb, QueryRunsAgainWithNewParameterValues) {
    FConn->ExecSQL(u"CREATE TABLE S (A INTEGER PRIMARY KEY, B TEXT)"_s);
    TSQLiteQuery q(*FConn);
    q.SetSQL(u"INSERT OR IGNORE INTO S VALUES (:A, :B)"_s);
    // The second 2 is skipped by INSERT OR IGNORE without raising, so three rows remain.
    // RowsAffected speaks only of the last run, the insert of 3, hence 1.
    for (int i : {1, 2, 2, 3}) {
        q.ParamByName(u"A"_s).SetAsInteger(i);
        q.ParamByName(u"B"_s).SetAsString(u"n%1"_s.arg(i));
        q.ExecSQL();
    }
    EXPECT_EQ(q.RowsAffected(), 1);
    // Only A is set again: B still has its value from the last run, since values stay on the
    // query, and a missing one would raise.
    q.ParamByName(u"A"_s).SetAsInteger(3);
    EXPECT_EQ(q.ExecSQL(), 0);  // ignored duplicate
    q.SetSQL(u"SELECT group_concat(B, ',') FROM S"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), u"n1,n2,n3"_s);
}

TEST_F(SQLiteDb, StatementBindsByNameAndIndex) {
    FConn->ExecSQL(u"CREATE TABLE S (A INTEGER, B TEXT)"_s);
    TSQLiteStatement st(*FConn, u"INSERT INTO S VALUES (:A, :B);"_s);
    EXPECT_EQ(st.ParamCount(), 2);
    // Parameters are numbered from 1, as in SQLite, while columns are read from 0. The name may
    // come with its colon and in another letter case.
    EXPECT_EQ(st.ParamIndex(u":b"_s), 2);
    for (int i = 0; i < 3; ++i) {
        st.BindInt64(u"A"_s, i);
        st.BindText(2, u"n%1"_s.arg(i));
        EXPECT_EQ(st.Execute(), 1);
        // SQLite takes new bindings only on a statement that was reset after its last step.
        st.Reset();
    }
    EXPECT_THROW(st.BindNull(u"C"_s), Exception);
    TSQLiteStatement sel(*FConn, u"SELECT B FROM S ORDER BY A DESC"_s);
    ASSERT_TRUE(sel.Step());
    EXPECT_EQ(sel.ColumnText(0), u"n2"_s);
    // A statement object holds a single statement. The closing semicolon of the INSERT above is
    // accepted, a second statement after it is not.
    EXPECT_THROW(TSQLiteStatement(*FConn, u"SELECT 1; SELECT 2"_s), Exception);
}

// A statement kept on the connection is made once for its text, handed out reset with no values
// bound whatever its last use left (a row half read, a refused row), and made again after the
// connection is opened again.
TEST_F(SQLiteDb, AStatementKeptIsMadeOnceAndHandedOutReset) {
    FConn->ExecSQL(u"CREATE TABLE K (A INTEGER PRIMARY KEY, B TEXT)"_s);
    const QString insert = u"INSERT INTO K VALUES (:A, :B)"_s;
    // The connection owns the statement and finds it by its text. Asking for the same text again
    // resets it under any earlier reference, so two reads can't go on with one text at the same
    // time.
    TSQLiteStatement& first = FConn->StatementKept(insert);
    first.BindInt64(1, 1);
    first.BindText(2, u"uno"_s);
    EXPECT_EQ(first.Execute(), 1);
    // The same key again: refused, and the statement stays usable.
    TSQLiteStatement& again = FConn->StatementKept(insert);
    EXPECT_EQ(&again, &first);
    again.BindInt64(1, 1);
    // Nothing is tidied up here after the refusal; the next StatementKept call does that.
    EXPECT_THROW(again.Execute(), ESQLiteError);
    TSQLiteStatement& third = FConn->StatementKept(insert);
    third.BindInt64(1, 2);  // B left unbound: NULL, not the "uno" bound before
    EXPECT_EQ(third.Execute(), 1);
    EXPECT_EQ(Text(u"SELECT coalesce(B, 'null') FROM K WHERE A = 2"_s), u"null"_s);
    // A read left on its first row is started again.
    const QString select = u"SELECT A FROM K ORDER BY A"_s;
    TSQLiteStatement& rows = FConn->StatementKept(select);
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.ColumnInt64(0), 1);
    // Without the reset, the Step below would go on to the row with A = 2, because the first read
    // was left on 1.
    TSQLiteStatement& rowsAgain = FConn->StatementKept(select);
    EXPECT_NE(&rowsAgain, &first);
    ASSERT_TRUE(rowsAgain.Step());
    EXPECT_EQ(rowsAgain.ColumnInt64(0), 1);
    // Closed and opened again: the kept statements went with the old handle.
    FConn->Close();
    FConn->Open();
    // The references taken before Close must not be used any more: their statements are gone, so
    // the same text is made anew on the new handle.
    TSQLiteStatement& reopened = FConn->StatementKept(insert);
    reopened.BindInt64(1, 3);
    reopened.BindText(2, u"tre"_s);
    EXPECT_EQ(reopened.Execute(), 1);
    EXPECT_EQ(Text(u"SELECT group_concat(A) FROM K"_s), u"1,2,3"_s);
    FConn->Close();
    EXPECT_THROW(FConn->StatementKept(insert), Exception);
}

TEST_F(SQLiteDb, FieldsNeedAnOpenQueryOnARow) {
    TSQLiteQuery q(*FConn);
    // WHERE 0 gives a result with a column A and no row, so after Open the column can be found by
    // name or index, while reading its value raises.
    q.SetSQL(u"SELECT 1 AS A WHERE 0"_s);
    EXPECT_THROW((void)q.FieldByName(u"A"_s), Exception);
    q.Open();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldIndex(u"a"_s), 0);
    EXPECT_THROW((void)q.FieldByName(u"A"_s).AsInteger(), Exception);
    EXPECT_THROW((void)q.FieldByName(u"B"_s), Exception);
}

TEST_F(SQLiteDb, ValueOfTheWrongKindRaisesAConversionError) {
    TSQLiteQuery q(*FConn);
    // The blob has 2 bytes, not the 16 of a GUID. 5000000000 does not fit in 32 bits and has to
    // raise: cut down to them it would read as 705032704.
    q.SetSQL(u"SELECT 'abc' AS T, x'0102' AS B, 5000000000 AS L"_s);
    q.Open();
    EXPECT_THROW((void)q.FieldByName(u"T"_s).AsInteger(), EConvertError);
    EXPECT_THROW((void)q.FieldByName(u"T"_s).AsGuid(), EConvertError);
    EXPECT_THROW((void)q.FieldByName(u"B"_s).AsGuid(), EConvertError);
    EXPECT_THROW((void)q.FieldByName(u"L"_s).AsInteger(), EConvertError);
    EXPECT_EQ(q.FieldByName(u"L"_s).AsLargeInt(), 5000000000LL);
}

}  // namespace
