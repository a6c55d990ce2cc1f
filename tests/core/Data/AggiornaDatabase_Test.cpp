/*
 * Exercises AggiornaDatabase and TRepository_Versione on SQLite files. An upgrade test prepares a
 * database in some earlier state, runs the upgrade through DbUpgrade::Upgrade, then checks the
 * returned flag, the log text and the file itself, read back with StoredVersion, Scalar and
 * Columns. The connection manager lives just for the length of one Upgrade call, so the tests
 * prepare and inspect the file on connections opened outside it. The tests of the version
 * repository use a connection of their own, and those that set the static clock or error hook
 * clear it again.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Data/AggiornaDatabase_Unit.h"
#include "DbTestSupport.h"
#include "Data/TRepository_Versione_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiornaDatabase_Test_detail {
using namespace db_test;

class DbUpgrade : public ::testing::Test {
protected:
    TDbFixture F;

    // Returns the upgrade's own answer after the manager is gone. Since start and destruction are
    // both in here, a test can call it twice on the same file, as the rerun after a failure does.
    bool Upgrade(QString* a_log = nullptr) {
        F.StartManager();
        const bool ok = AggiornaDatabase(a_log);
        TQBX_DbConnectionManager::DestroyInstance();
        return ok;
    }
    // Looks at the table's real columns in the file, not at the log, and answers false at the
    // first name of AddedByVersion1() that is absent.
    bool HasAllNewColumns() {
        const QStringList cols = Columns(F.DbFile(), TQBX_DbTabella::PO);
        for (const QString& c : AddedByVersion1())
            if (!cols.contains(c)) return false;
        return true;
    }
};

struct TEarlierState {
    const char* Name;
    TVersionState State;
};

class DbUpgradeFromEarlierState : public DbUpgrade, public ::testing::WithParamInterface<TEarlierState> {};

TEST_P(DbUpgradeFromEarlierState, AddsTheSixColumnsFillsThemAndWritesVersion1) {
    // Three rows are stored first, so that the count of 3 below proves the fill reached rows older
    // than the columns.
    CreateOldDatabase(F.DbFile(), GetParam().State, 3);
    QString log;
    ASSERT_TRUE(Upgrade(&log)) << log.toStdString();
    EXPECT_TRUE(HasAllNewColumns());
    EXPECT_EQ(StoredVersion(F.DbFile()), 1);
    // A second row would make the version ambiguous, so the missing-table, empty-table and version
    // 0 cases must all end with exactly one.
    EXPECT_EQ(Scalar(F.DbFile(), u"SELECT COUNT(*) FROM Version"_s), 1);
    // the rows that were there get the new columns' zero values, not NULL
    EXPECT_EQ(Scalar(F.DbFile(),
                     u"SELECT COUNT(*) FROM PO WHERE TotBambini = 0 AND OspiteFlag = 0 AND "
                     u"ClientRowState = 0 AND ContractType = 0 AND TotGG = 0 AND DatiUlteriori = ''"_s),
              3);
    EXPECT_TRUE(log.contains(u"[DbUpgrade] Avvio. Versione Db corrente: 0.\n"_s));
    EXPECT_TRUE(log.contains(u"[DbUpgrade] OK. WriteDbVersion 1.\n"_s));
    EXPECT_TRUE(log.endsWith(u"[DbUpgrade] Fine. Errori: 0.\n"_s));
}

INSTANTIATE_TEST_SUITE_P(States, DbUpgradeFromEarlierState,
                         ::testing::Values(TEarlierState{"NoVersionTable", TVersionState::NoTable},
                                           TEarlierState{"NoVersionRow", TVersionState::EmptyTable},
                                           TEarlierState{"Version0", TVersionState::Row0}),
                         [](const auto& a_info) { return std::string(a_info.param.Name); });

TEST_F(DbUpgrade, Version1IsANoOpWithOnlyTheTwoFrameLines) {
    // The stored number says 1 while the table still has its old columns. The upgrade goes by the
    // number alone, which is why the columns are still missing afterwards.
    CreateOldDatabase(F.DbFile(), TVersionState::Row1);
    QString log;
    ASSERT_TRUE(Upgrade(&log));
    EXPECT_EQ(log, u"[DbUpgrade] Avvio. Versione Db corrente: 1.\n[DbUpgrade] Fine. Errori: 0.\n"_s);
    EXPECT_FALSE(HasAllNewColumns());  // nothing was touched
    EXPECT_EQ(StoredVersion(F.DbFile()), 1);
}

TEST_F(DbUpgrade, ColumnsAlreadyPresentAreFoundWithoutTryingToAddThem) {
    {
        // The inner scope closes this connection before the upgrade opens its own. The database
        // comes from the current schema, so it already has the six columns.
        auto conn = Open(F.DbFile());
        ASSERT_EQ(TQBX_DbLocalController::DDL_CreateDb(*conn)->FNumeroDiErrori, 0);
    }
    QString log;
    ASSERT_TRUE(Upgrade(&log)) << log.toStdString();
    // One line for each of the six columns; together with the absence of ALTER TABLE it shows that
    // presence is checked beforehand, not discovered from a failed statement.
    EXPECT_EQ(log.count(u"[DbUpgrade] Column already esists.\n"_s), 6);
    EXPECT_FALSE(log.contains(u"ALTER TABLE"_s));
    EXPECT_EQ(StoredVersion(F.DbFile()), 1);
}

TEST_F(DbUpgrade, AFailureMidwayKeepsWhatWasAppliedLeavesVersion0AndARerunCompletes) {
    CreateOldDatabase(F.DbFile(), TVersionState::Row0, 2);
    {
        // Refuses every update made once the fourth column exists.
        auto conn = Open(F.DbFile());
        // The condition is evaluated for each updated row. While the first three columns are being
        // added ContractType does not exist, so their fills pass; from the fourth step on, a fill
        // that touches a row is aborted.
        conn->ExecSQL(
            u"CREATE TRIGGER inject_failure BEFORE UPDATE ON PO WHEN (SELECT COUNT(*) FROM pragma_table_info('PO') "
            u"WHERE name = 'ContractType') > 0 BEGIN SELECT RAISE(ABORT, 'injected failure'); END;"_s);
    }
    QString log;
    EXPECT_FALSE(Upgrade(&log));
    EXPECT_TRUE(log.contains(u"[DbUpgrade] 4) Aggiungo la colonna \"ContractType\"..\n"_s));
    // The failed statement is tried once more, and the later steps still run.
    EXPECT_EQ(log.count(u"[DbUpgrade] ExecSQL \"UPDATE PO SET ContractType = 0 WHERE ContractType IS NULL\"..\n"_s), 2);
    EXPECT_TRUE(log.contains(u"[DbUpgrade] ERR! injected failure\n"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"6) Aggiungo"_s));
    EXPECT_TRUE(log.endsWith(u"[DbUpgrade] Fine. Errori: 1.\n"_s)) << log.toStdString();
    // Every column is there (the statements that succeeded stay), and the version is still 0.
    EXPECT_TRUE(HasAllNewColumns());
    // The first columns were filled before the trigger began to refuse, and the later failure does
    // not roll them back.
    EXPECT_EQ(Scalar(F.DbFile(), u"SELECT COUNT(*) FROM PO WHERE TotBambini = 0 AND OspiteFlag = 0"_s), 2);
    EXPECT_EQ(StoredVersion(F.DbFile()), 0);

    // With the trigger gone the fills can succeed. The temporary connection is released at the end
    // of this statement, before the upgrade starts.
    Open(F.DbFile())->ExecSQL(u"DROP TRIGGER inject_failure"_s);
    QString rerun;
    ASSERT_TRUE(Upgrade(&rerun)) << rerun.toStdString();
    EXPECT_EQ(rerun.count(u"[DbUpgrade] Column already esists.\n"_s), 6);
    // The rerun found the columns present, yet these rows had been left without values by the
    // aborted fills. The fill therefore has to run for existing columns too, or a half-done
    // upgrade would never be completed.
    EXPECT_EQ(Scalar(F.DbFile(), u"SELECT COUNT(*) FROM PO WHERE ContractType = 0 AND TotGG = 0"_s), 2);
    EXPECT_EQ(StoredVersion(F.DbFile()), 1);
}

TEST_F(DbUpgrade, TwoVersionRowsRefuseTheVersionButKeepTheNewColumns) {
    CreateOldDatabase(F.DbFile(), TVersionState::Row0);
    // Adds a second row next to the one made by Row0, so there is no single row in which to write
    // version 1.
    Open(F.DbFile())
        ->ExecSQL(
            u"INSERT INTO Version (CreateDTUTC, UID, AppVersion, DbVersion) VALUES ('2023-05-02', '{B}', 0, 0)"_s);
    QString log;
    EXPECT_FALSE(Upgrade(&log));
    EXPECT_TRUE(log.contains(u"[DbUpgrade] ERR! WriteDbVersion 1.\n"_s));
    EXPECT_TRUE(HasAllNewColumns());
    // Both rows keep version 0: the refused write changes neither of them.
    EXPECT_EQ(Scalar(F.DbFile(), u"SELECT COUNT(*) FROM Version WHERE DbVersion = 0"_s), 2);
}

TEST_F(DbUpgrade, ADatabaseWithoutTheBookingsTableFailsEveryStepAndWritesNoVersion) {
    // Creates the file with a different table, so the database opens normally and the failures
    // come from the absence of PO.
    Open(F.DbFile())->ExecSQL(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO_POSS));
    QString log;
    EXPECT_FALSE(Upgrade(&log));
    EXPECT_TRUE(log.contains(u"[DbUpgrade] ERR! no such table: PO"_s)) << log.toStdString();
    // This tally and the closing line count different things: 12 errors inside the step, 1 in the
    // final total.
    EXPECT_TRUE(log.contains(u"[DbUpgrade] Errors: 12.\n"_s)) << log.toStdString();
    EXPECT_TRUE(log.endsWith(u"[DbUpgrade] Fine. Errori: 1.\n"_s));
    EXPECT_EQ(StoredVersion(F.DbFile()), -1);  // no version row written
}

TEST_F(DbUpgrade, WithoutConnectionManagerItFailsWithoutRaising) {
    // Upgrade() is not used here because it would start the manager whose absence is being tried.
    QString log;
    EXPECT_FALSE(AggiornaDatabase(&log));
    EXPECT_TRUE(log.startsWith(u"[DbUpgrade] ERR! "_s)) << log.toStdString();
}

// --- the Version table's repository ---

class VersionRepository : public ::testing::Test {
protected:
    TDbFixture F;
    // Members are built in order of declaration, so F must stay above C, whose initializer asks it
    // for the file name.
    std::unique_ptr<TSQLiteConnection> C = Open(F.DbFile());
};

TEST_F(VersionRepository, GetDbVersionCreatesTheMissingTableAndReadsZero) {
    // GetDbVersion takes no connection, so it needs the manager, unlike the calls below that are
    // given *C.
    F.StartManager();
    EXPECT_EQ(TRepository_Versione::GetDbVersion(), 0);
    EXPECT_TRUE(TRepository_Versione::TableExists(*C));
}

TEST_F(VersionRepository, InsertThenUpdateKeepsOneRowWithANewWriteTime) {
    // The clock is pinned so that the creation and write times can be compared exactly; the second
    // write is pinned a day later to tell the two apart.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 1, 9, 0, 0, 0));
    ASSERT_TRUE(TRepository_Versione::CreateTable(*C, true));
    ASSERT_TRUE(TRepository_Versione::Insert_or_Update(*C, 0));
    auto first = TRepository_Versione::Select(*C);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->DbVersion, 0);
    EXPECT_EQ(first->Validate(), QString());
    EXPECT_TRUE(first->UID.startsWith(QLatin1Char('{')));
    EXPECT_EQ(first->CreateDTUTC, TClock::Now());

    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 2, 9, 0, 0, 0));
    ASSERT_TRUE(TRepository_Versione::Insert_or_Update(*C, 1));
    auto second = TRepository_Versione::Select(*C);
    // Released before the next ASSERT, which would leave the function on failure and let the
    // pinned time reach later tests.
    TClock::SetFixedNow(0);
    ASSERT_TRUE(second);
    EXPECT_EQ(TRepository_Versione::Count(*C), 1);
    EXPECT_EQ(second->DbVersion, 1);
    // Same Id and creation time but a later write time: the second call updated the row in place
    // and did not replace it.
    EXPECT_EQ(second->Id, first->Id);
    EXPECT_EQ(second->CreateDTUTC, first->CreateDTUTC);
    EXPECT_EQ(second->LastWriteDTUTC, DateTimeCore::EncodeDateTime(2024, 7, 2, 9, 0, 0, 0));
    EXPECT_FALSE(second->IsEqual(*first));
    // Levels the fields that differ and lower-cases the UID. Equality then holds, so IsEqual
    // ignores the case of the UID.
    second->DbVersion = 0;
    second->LastWriteDTUTC = first->LastWriteDTUTC;
    second->UID = second->UID.toLower();
    EXPECT_TRUE(second->IsEqual(*first));
}

TEST_F(VersionRepository, FailuresGoToTheHookAndAnswerFalse) {
    QStringList reported;
    TRepository_Versione::SetErrorHook([&](const QString& a_text) { reported << a_text; });
    EXPECT_FALSE(TRepository_Versione::Insert(*C, 1));  // no table
    EXPECT_EQ(TRepository_Versione::Select(*C), nullptr);
    // The hook is static and its lambda refers to the local list, so it must be removed before
    // this function returns.
    TRepository_Versione::SetErrorHook(nullptr);
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[0], u"[Versione].Insert() ERR! no such table: Version."_s);
    EXPECT_TRUE(reported[1].startsWith(u"[Versione].Select() ERR! "_s));
    EXPECT_TRUE(TRepository_Versione::DropTable(*C, false));  // a missing table needs no drop
}

TEST_F(VersionRepository, ValidateNamesTheMissingUID) {
    TDBRec_Versione rec;
    EXPECT_EQ(rec.Validate(), u"UID"_s);
}

}  // namespace
