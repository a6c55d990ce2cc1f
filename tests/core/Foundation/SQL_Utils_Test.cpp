/*
 * Runs the static SQL helpers against a real SQLite file that the fixture creates anew for each of
 * its tests, with one table PO. The tests cover table names, which SelectCount takes only when
 * registered as schema identifiers, scalar reads that report a missing value by answering false, a
 * wrapper that runs a procedure in a transaction, parameters that become NULL for empty values,
 * and the BEGIN and COMMIT put round a script. Registered names belong to the helper class and not
 * to a connection, so they must be registered before a count on their table.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>
#include <cmath>
#include <functional>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/SQL_Utils_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"

using namespace Qt::StringLiterals;

namespace SQL_Utils_Test_detail {

class SQLHelper : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with FConn
        // still null.
        ASSERT_TRUE(FDir.isValid());
        // Missing is registered although there is no such table: its count has to get past the
        // name check and fail in the database instead.
        TQBX_SQLHelper::RegisterSchemaIdentifiers({u"PO"_s, u"Missing"_s, u"t"_s, u"Nome"_s});
        FConn = std::make_unique<TSQLiteConnection>(QStringList{u"Database="_s + FDir.filePath(u"cx.sdb"_s)});
        FConn->Open();
        FConn->ExecSQL(u"CREATE TABLE PO (Id INTEGER PRIMARY KEY, Nome TEXT)"_s);
    }
    int Count(const QString& a_table) { return TQBX_SQLHelper::SelectCount(*FConn, a_table); }
    void InsertName(const QString& a_name) {
        TSQLiteQuery q(*FConn);
        q.SetSQL(u"INSERT INTO PO (Nome) VALUES (:Nome)"_s);
        q.ParamByName(u"Nome"_s).SetAsWideString(a_name);
        q.ExecSQL();
    }

    // Members are destroyed in reverse order, so the connection declared after the directory
    // closes first and its files can then be removed; an open file would block that on Windows.
    QTemporaryDir FDir;
    std::unique_ptr<TSQLiteConnection> FConn;
};

TEST_F(SQLHelper, TableExistsAnswersForTheExactName) {
    EXPECT_TRUE(TQBX_SQLHelper::TableExists(*FConn, u"PO"_s));
    EXPECT_FALSE(TQBX_SQLHelper::TableExists(*FConn, u"po"_s));  // letter case counts
    EXPECT_FALSE(TQBX_SQLHelper::TableExists(*FConn, u"Missing"_s));
    EXPECT_FALSE(TQBX_SQLHelper::TableExists(*FConn, QString()));
}

TEST_F(SQLHelper, TableExistsOfAnInjectedNameIsFalseAndHarmless) {
    // Pasted between quotes, the second text would read 'PO' OR '1'='1', which is true for each
    // row. The answer false shows that the whole text is taken as one name.
    EXPECT_FALSE(TQBX_SQLHelper::TableExists(*FConn, u"PO; DROP TABLE PO"_s));
    EXPECT_FALSE(TQBX_SQLHelper::TableExists(*FConn, u"PO' OR '1'='1"_s));
    EXPECT_TRUE(TQBX_SQLHelper::TableExists(*FConn, u"PO"_s));
}

TEST_F(SQLHelper, SelectCountOfEmptyAndFilledTables) {
    EXPECT_EQ(Count(u"PO"_s), 0);
    InsertName(u"a"_s);
    InsertName(u"b"_s);
    EXPECT_EQ(Count(u"PO"_s), 2);
}

TEST_F(SQLHelper, SelectCountOfAMissingTableLetsTheDatabaseErrorThrough) {
    try {
        (void)Count(u"Missing"_s);
        FAIL() << "no exception";
    } catch (const ESQLiteError& e) {
        // The message is checked as well as the type: it has to be the engine's own text, not one
        // made up by the helper.
        EXPECT_TRUE(e.Message().contains(u"no such table"_s)) << e.Message().toStdString();
    }
}

TEST_F(SQLHelper, SelectCountRefusesNamesOutsideTheSchema) {
    EXPECT_THROW((void)Count(u"PO; DROP TABLE PO"_s), EInvalidSQLIdentifier);
    // SQLite itself keeps sqlite_master in the database and the name is well formed, so it is
    // refused only for not being registered.
    EXPECT_THROW((void)Count(u"sqlite_master"_s), EInvalidSQLIdentifier);
    EXPECT_TRUE(TQBX_SQLHelper::TableExists(*FConn, u"PO"_s));
}

TEST(SQLHelperIdentifiers, OnlyRegisteredPlainIdentifiersAreAccepted) {
    // The last two names are no plain identifiers, one for its blanks and semicolon, the other for
    // its leading digit. Registering them does not raise, and they are still refused afterwards.
    TQBX_SQLHelper::RegisterSchemaIdentifiers({u"PO_POSS"_s, u"DataOraDa"_s, u"PO; DROP TABLE PO"_s, u"1x"_s});
    struct Case {
        const char16_t* Name;
        bool Allowed;
    };
    const Case cases[] = {
        {u"PO_POSS", true},
        {u"DataOraDa", true},
        {u"po_poss", false},  // registered names are exact
        {u"NotRegistered", false},
        {u"PO; DROP TABLE PO", false},  // registering it did not make it an identifier
        {u"1x", false},
        {u"", false},
        {u"PO\"", false},
        {u"Data Ora", false},
        {u"Città", false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        EXPECT_EQ(TQBX_SQLHelper::IsSchemaIdentifier(name), c.Allowed) << name.toStdString();
        // An accepted name comes back in double quotes. For the others QuoteIdentifier throws
        // where IsSchemaIdentifier merely answers false, so SQL text can't be built with them by
        // oversight.
        if (c.Allowed)
            EXPECT_EQ(TQBX_SQLHelper::QuoteIdentifier(name), u"\""_s + name + u"\""_s);
        else
            EXPECT_THROW((void)TQBX_SQLHelper::QuoteIdentifier(name), EInvalidSQLIdentifier) << name.toStdString();
    }
}

TEST_F(SQLHelper, InjectionThroughAValueStaysData) {
    // Pasted into the INSERT, this text would close the string and the bracket, drop t and turn
    // the rest into a comment. Bound as a parameter it is stored as it is, and the SELECT finds it
    // by the same characters.
    const QString evil = u"x'); DROP TABLE t; --"_s;
    FConn->ExecSQL(u"CREATE TABLE t (Nome TEXT)"_s);
    TSQLiteQuery q(*FConn);
    q.SetSQL(u"INSERT INTO t (Nome) VALUES (:Nome)"_s);
    q.ParamByName(u"Nome"_s).SetAsWideString(evil);
    EXPECT_EQ(q.ExecSQL(), 1);
    TSQLiteQuery r(*FConn);
    r.SetSQL(u"SELECT Nome FROM t WHERE Nome = :Nome"_s);
    r.ParamByName(u"Nome"_s).SetAsWideString(evil);
    r.Open();
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.FieldByName(u"Nome"_s).AsString(), evil);
    EXPECT_TRUE(TQBX_SQLHelper::TableExists(*FConn, u"t"_s));
    EXPECT_EQ(Count(u"t"_s), 1);
}

TEST_F(SQLHelper, ScalarIntegerAnswersOnlyForIntegers) {
    struct Case {
        const char16_t* Sql;
        bool Ok;
        int32_t Value;
    };
    // Nothing is converted: 1.5 and 'text' are refused, and so is 5000000000, an integer but above
    // 2147483647, the top of int32_t. NULL, a wrong type and no row at all give the same answer,
    // false with the value -1.
    const Case cases[] = {
        {u"SELECT 42", true, 42},          {u"SELECT -7", true, -7},         {u"SELECT NULL", false, -1},
        {u"SELECT 'text'", false, -1},     {u"SELECT 1.5", false, -1},       {u"SELECT x'00'", false, -1},
        {u"SELECT 5000000000", false, -1}, {u"SELECT 1 WHERE 0", false, -1},
    };
    for (const Case& c : cases) {
        // 123 is neither an expected result nor the -1 of a failure, so an output left untouched
        // would show.
        int32_t v = 123;
        EXPECT_EQ(TQBX_SQLHelper::ExecuteScalar_Integer(*FConn, QString::fromUtf16(c.Sql), v), c.Ok)
            << QString::fromUtf16(c.Sql).toStdString();
        EXPECT_EQ(v, c.Value);
    }
    int32_t v = 0;
    // SQL the engine cannot run raises; false is kept for queries that run but give no integer.
    EXPECT_THROW((void)TQBX_SQLHelper::ExecuteScalar_Integer(*FConn, u"SELECT * FROM Missing"_s, v), ESQLiteError);
}

TEST_F(SQLHelper, ScalarStringAnswersOnlyForTexts) {
    struct Case {
        const char16_t* Sql;
        bool Ok;
        const char16_t* Value;
    };
    // An empty text is a success with an empty value and a failure leaves the value empty too, so
    // callers must read the answer to tell them apart. The number 42 is refused, not turned into
    // text.
    const Case cases[] = {
        {u"SELECT 'città'", true, u"città"}, {u"SELECT ''", true, u""},         {u"SELECT NULL", false, u""},
        {u"SELECT 42", false, u""},          {u"SELECT 1 WHERE 0", false, u""},
    };
    for (const Case& c : cases) {
        QString v = u"old"_s;
        EXPECT_EQ(TQBX_SQLHelper::ExecuteScalar_String(*FConn, QString::fromUtf16(c.Sql), v), c.Ok);
        EXPECT_EQ(v, QString::fromUtf16(c.Value));
    }
    QString v;
    EXPECT_THROW((void)TQBX_SQLHelper::ExecuteScalar_String(*FConn, u"SELEC 1"_s, v), ESQLiteError);
}

TEST_F(SQLHelper, TransactionCommitsWhenTheProcedureEnds) {
    // The procedure works on the connection that holds the transaction; work done through another
    // connection would be no part of it.
    EXPECT_TRUE(TQBX_SQLHelper::EseguiInTransazione(*FConn, [&] {
        InsertName(u"a"_s);
        InsertName(u"b"_s);
    }));
    EXPECT_EQ(Count(u"PO"_s), 2);
    EXPECT_FALSE(FConn->InTransaction());
}

TEST_F(SQLHelper, TransactionRollsBackWhenTheProcedureRaises) {
    // Three ways to leave by exception: the library's own class, an engine error and a bare int,
    // which only a handler for all types can catch. Each inserts a row first, so the count of 0
    // afterwards proves the rollback.
    const std::function<void()> raisers[] = {
        [&] {
            InsertName(u"a"_s);
            throw Exception(u"stop"_s);
        },
        [&] {
            InsertName(u"a"_s);
            FConn->ExecSQL(u"INSERT INTO Missing VALUES (1)"_s);
        },
        [&] {
            InsertName(u"a"_s);
            throw 42;  // not even an exception class
        },
    };
    for (const auto& proc : raisers) {
        // The exception does not come out of the call, so the false answer is what tells the
        // caller that nothing was kept.
        EXPECT_FALSE(TQBX_SQLHelper::EseguiInTransazione(*FConn, proc));
        EXPECT_EQ(Count(u"PO"_s), 0);
        EXPECT_FALSE(FConn->InTransaction());
    }
}

TEST_F(SQLHelper, TransactionInsideATransactionRollsBackOnlyItsOwnWork) {
    // SQLite does not nest BEGIN, so inner work must be undone on its own without ending the outer
    // transaction. "inner" is undone, while "outer" and "inner2" stay pending until the outer
    // Commit.
    TSQLiteTransaction outer(*FConn);
    InsertName(u"outer"_s);
    EXPECT_FALSE(TQBX_SQLHelper::EseguiInTransazione(*FConn, [&] {
        InsertName(u"inner"_s);
        throw Exception(u"stop"_s);
    }));
    EXPECT_TRUE(TQBX_SQLHelper::EseguiInTransazione(*FConn, [&] { InsertName(u"inner2"_s); }));
    outer.Commit();
    QString names;
    // group_concat over an empty table is NULL, for which the scalar read answers false, so losing
    // the outer rows would stop the test here.
    ASSERT_TRUE(TQBX_SQLHelper::ExecuteScalar_String(*FConn, u"SELECT group_concat(Nome, ',') FROM PO"_s, names));
    EXPECT_EQ(names, u"outer,inner2"_s);
}

TEST_F(SQLHelper, TransactionObjectRollsBackUnlessCommitted) {
    {
        // The block is there to make the destructor, and with it the rollback, run before the
        // count below.
        TSQLiteTransaction tx(*FConn);
        InsertName(u"a"_s);
    }
    EXPECT_EQ(Count(u"PO"_s), 0);
    try {
        TSQLiteTransaction tx(*FConn);
        InsertName(u"a"_s);
        throw Exception(u"stop"_s);
    } catch (const Exception&) {
    }
    EXPECT_EQ(Count(u"PO"_s), 0);
    EXPECT_FALSE(FConn->InTransaction());
    {
        TSQLiteTransaction tx(*FConn);
        InsertName(u"a"_s);
        tx.Commit();
        // Commit ends the transaction, so the destructor has nothing left to undo and the row
        // stays.
        EXPECT_FALSE(tx.IsActive());
    }
    EXPECT_EQ(Count(u"PO"_s), 1);
}

TEST_F(SQLHelper, EmptyValuesBecomeNullOfTheirType) {
    struct Case {
        const char* Name;
        std::function<void(TSQLiteQuery&)> Set;
        bool Null;
        TDbParamType Type;
    };
    const QUuid id = QUuid::fromString(u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"_s);
    // For integers only 0 becomes NULL; -3 is stored even by the helper named for positive values.
    // For dates 0.5 and -0.5 count as empty like 0.0, since their day part is 0, a time without a
    // date, while 45488.75 is kept.
    const Case cases[] = {
        {"Integer 0", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"V"_s, 0); }, true,
         TDbParamType::Integer},
        {"Integer 5", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"V"_s, 5); },
         false, TDbParamType::Integer},
        {"Integer -3", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_Integer_Positive(q, u"V"_s, -3); },
         false, TDbParamType::Integer},
        {"Int32 0", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_Int32(q, u"V"_s, 0); }, true,
         TDbParamType::Integer},
        {"Text empty", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_WideString(q, u"V"_s, QString()); },
         true, TDbParamType::WideString},
        {"Text", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_WideString(q, u"V"_s, u"Rossi"_s); }, false,
         TDbParamType::WideString},
        {"Guid empty", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_Guid(q, u"V"_s, QUuid()); }, true,
         TDbParamType::Guid},
        {"Guid", [&](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_Guid(q, u"V"_s, id); }, false,
         TDbParamType::Guid},
        {"Date 0", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"V"_s, 0.0); }, true,
         TDbParamType::DateTime},
        {"Noon of no day", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"V"_s, 0.5); }, true,
         TDbParamType::DateTime},
        {"Negative time", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"V"_s, -0.5); }, true,
         TDbParamType::DateTime},
        {"Date", [](TSQLiteQuery& q) { TQBX_SQLHelper::SetParamValueOrNull_DateTime(q, u"V"_s, 45488.75); }, false,
         TDbParamType::DateTime},
    };
    FConn->ExecSQL(u"CREATE TABLE V (V)"_s);
    for (const Case& c : cases) {
        // Leaves only this case's row for the scalar read, which would otherwise see the row of an
        // earlier case.
        FConn->ExecSQL(u"DELETE FROM V"_s);
        TSQLiteQuery q(*FConn);
        q.SetSQL(u"INSERT INTO V (V) VALUES (:V)"_s);
        c.Set(q);
        EXPECT_EQ(q.ParamByName(u"V"_s).IsNull(), c.Null) << c.Name;
        // The type is set for NULL too, so an empty parameter still tells what kind of value it
        // stands for.
        EXPECT_EQ(q.ParamByName(u"V"_s).DataType(), c.Type) << c.Name;
        q.ExecSQL();
        int32_t isNull = -1;
        // The second look goes through the database, because a parameter could call itself NULL
        // and still be bound as 0 or as an empty text. The start value -1 is neither answer of IS
        // NULL.
        ASSERT_TRUE(TQBX_SQLHelper::ExecuteScalar_Integer(*FConn, u"SELECT V IS NULL FROM V"_s, isNull));
        EXPECT_EQ(isNull == 1, c.Null) << c.Name;
    }
}

TEST_F(SQLHelper, NullHelpersOnAnUnknownParameterRaise) {
    TSQLiteQuery q(*FConn);
    q.SetSQL(u"SELECT :A"_s);
    EXPECT_THROW(TQBX_SQLHelper::SetParamValueOrNull_WideString(q, u"B"_s, u"x"_s), Exception);
}

TEST(SQLHelperTokens, BeginAndCommitAreAddedOnlyWhereMissing) {
    struct Case {
        const char16_t* In;
        const char16_t* Out;
    };
    // An empty script stays empty, and semicolons are not doubled: a script ending in one gets
    // COMMIT; right after it, and one ending in COMMIT gets just the semicolon. Lower case tokens
    // are not recognised, so begin;X receives a BEGIN before its own.
    const Case cases[] = {
        {u"", u""},
        {u"CREATE TABLE X (A)", u"BEGIN;CREATE TABLE X (A);COMMIT;"},
        {u"BEGIN;CREATE TABLE X (A);COMMIT;", u"BEGIN;CREATE TABLE X (A);COMMIT;"},
        {u"BEGIN;CREATE TABLE X (A);COMMIT", u"BEGIN;CREATE TABLE X (A);COMMIT;"},
        {u"CREATE TABLE X (A);", u"BEGIN;CREATE TABLE X (A);COMMIT;"},
        {u"begin;X", u"BEGIN;begin;X;COMMIT;"},  // case-sensitive
        {u"X;commit;", u"BEGIN;X;commit;COMMIT;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TQBX_SQLHelper::SQL_AddTokens_BEGIN_and_COMMIT(QString::fromUtf16(c.In)), QString::fromUtf16(c.Out))
            << QString::fromUtf16(c.In).toStdString();
}

TEST_F(SQLHelper, WrappedScriptRunsAsOneTransaction) {
    // The count is 2, one for each INSERT; BEGIN, CREATE TABLE and COMMIT add nothing to it.
    EXPECT_EQ(FConn->ExecSQL(TQBX_SQLHelper::SQL_AddTokens_BEGIN_and_COMMIT(
                  u"CREATE TABLE X (A);INSERT INTO X VALUES (1);INSERT INTO X VALUES (2)"_s)),
              2);
    EXPECT_FALSE(FConn->InTransaction());
    // A failing wrapped script (the table is already there) leaves no transaction open behind it.
    EXPECT_THROW(FConn->ExecSQL(TQBX_SQLHelper::SQL_AddTokens_BEGIN_and_COMMIT(u"CREATE TABLE X (A)"_s)), ESQLiteError);
    // SQLite does not end a transaction merely because a statement in it failed, and the COMMIT of
    // the script is never reached. Without a rollback the next BEGIN on this connection would be
    // refused.
    EXPECT_FALSE(FConn->InTransaction());
}

}  // namespace
