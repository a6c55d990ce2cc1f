/*
 * Checks a process-wide SQLite connection manager against real database files: its activation, its
 * pool, its own single connection, its shutdown, its temporary closing and the query helper that
 * runs on it. The manager is reached through static calls, so the fixture destroys the instance
 * before and after a test to keep one case from leaking into the next. Tests hand it a recording
 * definition whose path, pooling flag and extra parameter lines decide how it behaves. Results are
 * then read from several sides: the pool statistics, texts caught from exceptions or from the
 * error hook, and row counts taken over a separate connection.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_DbConnectionManager_Test_detail {

// A definition that records the locking modes it is asked for and can add parameters.
class TRecordingDefinition : public IDbLocalConnectionDefinition {
public:
    // The extra lines are appended after the driver and database lines, which is how a test tunes
    // the pool, for example with POOL_MaximumItems=1.
    TRecordingDefinition(QString a_path, bool a_pooled, QStringList a_extra = {})
        : FPath(std::move(a_path)), FPooled(a_pooled), FExtra(std::move(a_extra)) {}
    QString GetDbPathAndName() override { return FPath; }
    bool GetActivatePooledConnection() override { return FPooled; }
    QString GetDriverName() override { return u"SQLite"_s; }
    // Records the mode before answering, so the list keeps the order of the requests. The lock
    // lets the manager ask from one thread while a test reads from another.
    QStringList CreateConnectionDefinitionParametes(TDbConnectionLockingModeEnum a_mode) override {
        std::lock_guard<std::mutex> lock(FLock);
        FModes.push_back(a_mode);
        return QStringList{u"DriverID=SQLite"_s, u"Database="_s + FPath} + FExtra;
    }
    // Returns a copy taken under the lock, so the caller can compare it after the lock is gone.
    std::vector<TDbConnectionLockingModeEnum> Modes() {
        std::lock_guard<std::mutex> lock(FLock);
        return FModes;
    }

private:
    QString FPath;
    bool FPooled;
    QStringList FExtra;
    std::mutex FLock;
    std::vector<TDbConnectionLockingModeEnum> FModes;
};

// Turns an expected failure into text that can be compared. An empty result means that nothing was
// thrown, or that the message itself was empty; an exception of another type passes through and
// fails the test.
QString MessageOf(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// Opens its own connection straight on the file, bypassing the manager, so it counts committed
// rows and not those of a transaction still open elsewhere. The table name is joined into the SQL
// because an identifier cannot be bound as a parameter.
int CountRows(const QString& a_dbFile, const QString& a_table) {
    TSQLiteConnection c({u"Database="_s + a_dbFile, u"OpenMode=ReadWrite"_s});
    c.Open();
    TSQLiteQuery q(c);
    q.SetSQL(u"SELECT COUNT(*) FROM "_s + a_table);
    q.Open();
    return q.Fields(0).AsInteger();
}

// The temporary folder is removed with the fixture object, which happens after TearDown, so the
// manager is destroyed before its database file disappears.
class DbConnectionManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FDbFile = FDir.filePath(u"cx.sdb"_s);
        // Creating an instance while one exists keeps the old definition, so a leftover instance
        // would make the test run against the wrong file.
        TQBX_DbConnectionManager::DestroyInstance();
    }
    void TearDown() override {
        TQBX_DbConnectionManager::DestroyInstance();
        // Hooks set by the tests capture a local list by reference. Left in place, such a hook
        // would write into a dead list when a later test reports an error.
        TQBX_DbConnectionManager::SetErrorHook({});
        // The wait is a static setting that outlives the instance; tests change it to 20 or 100000
        // ms, so it is put back here.
        TQBX_DbConnectionManager::SetDestroyWaitTimeoutMs(10000);
    }
    // FDef keeps hold of the definition, so a test can still ask it later which modes were
    // requested.
    void StartPooled(QStringList a_extra = {}) {
        FDef = std::make_shared<TRecordingDefinition>(FDbFile, true, std::move(a_extra));
        TQBX_DbConnectionManager::CreateInstance(FDef);
    }
    // The connection goes back when c leaves scope, so the pool may already hold an idle one when
    // the test continues. A failed ASSERT leaves this helper but not the calling test.
    void CreateTable(const QString& a_sql) {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        ASSERT_TRUE(c);
        c->ExecSQL(a_sql);
    }
    // Takes the connection as an argument and touches no fixture state, so worker threads can call
    // it with the connection they hold. The colon belongs to the SQL text and is left out of the
    // parameter name.
    static void Insert(TSQLiteConnection& a_conn, int a_thread, int a_n) {
        TSQLiteQuery q(a_conn);
        q.SetSQL(u"INSERT INTO T (Thread, N) VALUES (:Thread, :N)"_s);
        q.ParamByName(u"Thread"_s).SetAsInteger(a_thread);
        q.ParamByName(u"N"_s).SetAsInteger(a_n);
        q.ExecSQL();
    }

    QTemporaryDir FDir;
    QString FDbFile;
    std::shared_ptr<TRecordingDefinition> FDef;
};

// Compared literally, so the wording is part of the contract. The same text is expected without an
// instance, with an instance that does not pool, and after DestroyInstance.
const QString kNotActivated = u"[Connect] CreatePooledConnection() ERR! ConnectionManager non attivato."_s;

TEST_F(DbConnectionManager, PooledConnectionBeforeCreateInstanceRaisesNotActivated) {
    EXPECT_EQ(MessageOf([] { (void)GetDbConnectionManager().CreatePooledConnection(true); }), kNotActivated);
}

// An instance exists here, but its definition answers false to pooling. That gives the same error
// as no instance at all, even when an unopened connection is asked for.
TEST_F(DbConnectionManager, PooledConnectionWithoutPoolingAskedRaisesNotActivated) {
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TRecordingDefinition>(FDbFile, false));
    EXPECT_EQ(MessageOf([] { (void)GetDbConnectionManager().CreatePooledConnection(false); }), kNotActivated);
    EXPECT_FALSE(GetDbConnectionManager().IsPooledConnectionActive());
}

TEST_F(DbConnectionManager, NullDefinitionRaisesAndLeavesCreateInstanceAvailable) {
    EXPECT_EQ(MessageOf([] { TQBX_DbConnectionManager::CreateInstance(nullptr); }),
              u"[DBCM] CreateInstance() ERR! Parametro NULL."_s);
    // The rejected call must not count as the first creation; if it did, this one would be ignored
    // as a second CreateInstance is.
    StartPooled();
    EXPECT_TRUE(GetDbConnectionManager().IsPooledConnectionActive());
}

// The second call neither raises nor replaces anything: the reported path and the file behind a
// pooled connection both stay cx.sdb.
TEST_F(DbConnectionManager, SecondCreateInstanceKeepsTheFirstDefinition) {
    StartPooled();
    TQBX_DbConnectionManager::CreateInstance(
        std::make_shared<TRecordingDefinition>(FDir.filePath(u"other.sdb"_s), true));
    EXPECT_EQ(GetDbConnectionManager().GetDbPathAndName(), FDbFile);
    TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->DatabaseName(), FDbFile);
}

TEST_F(DbConnectionManager, EmptyDatabaseNameRaises) {
    const QString expected = u"[Connect] GetDbPathAndName() ERR! DatabaseFileName is null."_s;
    EXPECT_EQ(MessageOf([] { (void)GetDbConnectionManager().GetDbPathAndName(); }), expected);
    // A definition with an empty path is accepted at creation; the error comes when the name is
    // asked for, with the same text as when there is no definition.
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TRecordingDefinition>(QString(), false));
    EXPECT_EQ(MessageOf([] { (void)GetDbConnectionManager().GetDbPathAndName(); }), expected);
}

TEST_F(DbConnectionManager, DestroyInstanceAllowsANewDefinition) {
    StartPooled();
    TQBX_DbConnectionManager::DestroyInstance();
    // The manager can still be asked about its state after the instance is gone; it answers that
    // no pool is active instead of raising.
    EXPECT_FALSE(GetDbConnectionManager().IsPooledConnectionActive());
    const QString other = FDir.filePath(u"other.sdb"_s);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TRecordingDefinition>(other, true));
    EXPECT_EQ(GetDbConnectionManager().GetDbPathAndName(), other);
}

// This definition ignores the mode it is given, so code that needs different parameters per
// locking mode will not get them from here.
TEST_F(DbConnectionManager, LocalDefinitionGivesItsTwoParameterLinesWhateverTheMode) {
    TQBX_DbLocalConnectionDefinition_Calvexa2015 def(u"/data/Db/cx2.sdb"_s, true);
    EXPECT_EQ(def.GetDbPathAndName(), u"/data/Db/cx2.sdb"_s);
    EXPECT_TRUE(def.GetActivatePooledConnection());
    EXPECT_EQ(def.GetDriverName(), u"SQLite"_s);
    for (auto mode : {TDbConnectionLockingModeEnum::DbConnectionLockingMode_Exclusive,
                      TDbConnectionLockingModeEnum::DbConnectionLockingMode_Shared,
                      TDbConnectionLockingModeEnum::DbConnectionLockingMode_Pooled})
        EXPECT_EQ(def.CreateConnectionDefinitionParametes(mode),
                  (QStringList{u"DriverID=SQLite"_s, u"Database=/data/Db/cx2.sdb"_s}));
    // The flag comes back as it was passed, even with a null path.
    EXPECT_FALSE(TQBX_DbLocalConnectionDefinition_Calvexa2015(QString(), false).GetActivatePooledConnection());
}

TEST_F(DbConnectionManager, LocalDefinitionOpensTheDatabaseThroughThePool) {
    TQBX_DbConnectionManager::CreateInstance(
        std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(FDbFile, true));
    TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(c);
    // SQLite may put off writing a new database until something is stored in it, so a table is
    // created before the file is looked for.
    c->ExecSQL(u"CREATE TABLE X (A)"_s);
    EXPECT_TRUE(QFile::exists(FDbFile));
}

// The manager's own connection is separate from the pooled ones. It must share the file when a
// pool works on it too, and may lock it exclusively when there is none.
TEST_F(DbConnectionManager, OwnConnectionIsSharedWhenPoolingAndExclusiveOtherwise) {
    StartPooled();
    TSQLiteConnection* own = GetDbConnectionManager().GetConnection(true);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->Connected());
    EXPECT_EQ(GetDbConnectionManager().GetConnection(false), own);  // one connection, kept
    // Pooled comes first although no pooled connection was taken, then Shared when the own
    // connection is allocated. The second GetConnection call asks for no mode, so the list stops
    // at two.
    EXPECT_EQ(FDef->Modes(), (std::vector<TDbConnectionLockingModeEnum>{
                                 TDbConnectionLockingModeEnum::DbConnectionLockingMode_Pooled,
                                 TDbConnectionLockingModeEnum::DbConnectionLockingMode_Shared}));
    GetDbConnectionManager().CloseConnection();
    EXPECT_FALSE(own->Connected());
    // Closing keeps the object, so a pointer obtained earlier still refers to the same connection.
    // Passing false fetches it without opening it again.
    EXPECT_EQ(GetDbConnectionManager().GetConnection(false), own);  // closed, still allocated

    TQBX_DbConnectionManager::DestroyInstance();
    auto plain = std::make_shared<TRecordingDefinition>(FDbFile, false);
    TQBX_DbConnectionManager::CreateInstance(plain);
    ASSERT_NE(GetDbConnectionManager().GetConnection(true), nullptr);
    // Without a pool there is a single request, and it is for exclusive use.
    EXPECT_EQ(plain->Modes(), std::vector<TDbConnectionLockingModeEnum>{
                                  TDbConnectionLockingModeEnum::DbConnectionLockingMode_Exclusive});
}

TEST_F(DbConnectionManager, OwnConnectionThatCannotOpenIsFreedAndReported) {
    QStringList reported;
    TQBX_DbConnectionManager::SetErrorHook([&](const QString& t) { reported << t; });
    // SQLite can create a missing file but not a missing folder, so this path reliably fails to
    // open.
    const QString bad = FDir.filePath(u"missing-folder/cx.sdb"_s);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TRecordingDefinition>(bad, false));
    // A failed open is told by a null pointer and one call of the hook, not by an exception, so
    // callers have to test the result.
    EXPECT_EQ(GetDbConnectionManager().GetConnection(true), nullptr);
    // Fatal on purpose: the next check reads element 0, which an empty list does not have.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(u"[Connect] ERROR! Database: \""_s + bad + u"\". "_s))
        << reported[0].toStdString();
    // The failed attempt leaves the manager usable. With false nothing is opened, so a connection
    // is returned even though its path could not be opened.
    TSQLiteConnection* unopened = GetDbConnectionManager().GetConnection(false);
    ASSERT_NE(unopened, nullptr);
    EXPECT_FALSE(unopened->Connected());
}

TEST_F(DbConnectionManager, PooledConnectionThatCannotOpenGivesNoneAndIsReported) {
    QStringList reported;
    TQBX_DbConnectionManager::SetErrorHook([&](const QString& t) { reported << t; });
    const QString bad = FDir.filePath(u"missing-folder/cx.sdb"_s);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TRecordingDefinition>(bad, true));
    // The pool reports the same failure through an empty holder, which tests as false.
    EXPECT_FALSE(GetDbConnectionManager().CreatePooledConnection(true));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(u"[Connect] ERROR! Database: \""_s + bad + u"\". "_s));
    // A slot lost on a failed open would count as in use from then on and shrink the pool.
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().InUse, 0);  // the slot came back
}

TEST_F(DbConnectionManager, UnopenedPooledConnectionOpensLater) {
    StartPooled();
    // With false the holder is filled but the connection is closed; opening it is then up to the
    // caller.
    TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(false);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->Connected());
    c->Open();
    EXPECT_TRUE(c->Connected());
}

TEST_F(DbConnectionManager, GivenBackConnectionIsReusedOpen) {
    StartPooled();
    // Kept to compare addresses: the same object must come back, which shows that the pool reused
    // it instead of building another.
    TSQLiteConnection* first = nullptr;
    {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        first = c.get();
        EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().InUse, 1);
    }
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().Idle, 1);
    TQBX_PooledConnection again = GetDbConnectionManager().CreatePooledConnection(true);
    EXPECT_EQ(again.get(), first);
    EXPECT_TRUE(again->Connected());
}

// A holder that goes away in the middle of a transaction must not pass that transaction, or its
// write lock, on to the next user.
TEST_F(DbConnectionManager, TransactionLeftOpenIsRolledBackWhenGivenBack) {
    StartPooled();
    CreateTable(u"CREATE TABLE T (Thread INTEGER, N INTEGER)"_s);
    {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        // IMMEDIATE takes the write lock at once, so a transaction that survived the return would
        // also block other writers.
        c->ExecSQL(u"BEGIN IMMEDIATE"_s);
        Insert(*c, 1, 1);
    }
    TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
    EXPECT_FALSE(c->InTransaction());
    // InTransaction() would be false after a commit as well; the zero rows seen from another
    // connection show that the insert was undone.
    EXPECT_EQ(CountRows(FDbFile, u"T"_s), 0);
}

TEST_F(DbConnectionManager, ExhaustedPoolGivesNoneAfterItsWaitAndIsReported) {
    QStringList reported;
    TQBX_DbConnectionManager::SetErrorHook([&](const QString& t) { reported << t; });
    // One slot and a wait of 50 ms, so the pool runs out at the first request and the test does
    // not sit through the default wait.
    StartPooled({u"POOL_MaximumItems=1"_s, u"POOL_AcquireTimeout=50"_s});
    TQBX_PooledConnection held = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(held);
    // The only connection is held by this same thread, so nobody can give it back during the wait
    // and the request has to time out.
    EXPECT_FALSE(GetDbConnectionManager().CreatePooledConnection(true));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(u"All 1 pooled connections are in use."_s));
    // Released by hand because the holder would otherwise live to the end of the test; the freed
    // slot then serves the next request.
    held.Release();
    EXPECT_TRUE(GetDbConnectionManager().CreatePooledConnection(true));
}

TEST_F(DbConnectionManager, WaitingRequestGetsTheConnectionGivenBack) {
    StartPooled({u"POOL_MaximumItems=1"_s});
    TQBX_PooledConnection held = GetDbConnectionManager().CreatePooledConnection(true);
    TSQLiteConnection* raw = held.get();
    // Tells the main thread that the other one is about to ask for a connection.
    std::promise<void> waiting;
    auto other = std::async(std::launch::async, [&] {
        waiting.set_value();
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        return c.get();
    });
    waiting.get_future().wait();
    // Gives the other thread time to start waiting inside the pool. If it is slower than that, it
    // finds the connection idle and the checks still hold.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    held.Release();
    // The address is compared and not used, since the other thread's holder has already given the
    // connection back.
    EXPECT_EQ(other.get(), raw);
    // A peak of 1 shows that the waiting request was served by a handover and not by a second
    // connection over the limit.
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().PeakInUse, 1);
}

struct TConcurrentWritesCase {
    const char* Name;
    int RowsPerTransaction;  // 0: every insert on its own (autocommit)
};

class PooledConcurrentWrites : public DbConnectionManager,
                               public ::testing::WithParamInterface<TConcurrentWritesCase> {};

// Eight threads share four connections, so requests have to queue. The expected total is 8 * 200 =
// 1600 rows: a lost insert lowers the count, and a repeated one breaks the primary key (Thread, N)
// and is reported as a failure.
TEST_P(PooledConcurrentWrites, EightThreadsLoseNoRowAndSeeNoBusy) {
    constexpr int kThreads = 8;
    constexpr int kRows = 200;
    StartPooled({u"POOL_MaximumItems=4"_s});
    CreateTable(u"CREATE TABLE T (Thread INTEGER NOT NULL, N INTEGER NOT NULL, PRIMARY KEY (Thread, N))"_s);
    const int perTx = GetParam().RowsPerTransaction;
    std::atomic<int> failures{0};
    std::mutex messageLock;
    QString firstMessage;
    // Called from the worker threads: the counter is atomic, but the text needs the lock. The
    // first message is kept because later failures may just follow from it.
    auto fail = [&](const QString& m) {
        ++failures;
        std::lock_guard<std::mutex> lock(messageLock);
        if (firstMessage.isEmpty()) firstMessage = m;
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference and stays alive until the joins below.
        threads.emplace_back([&, t] {
            int n = 0;
            while (n < kRows) {
                try {
                    // Taken anew on every pass, so the threads keep competing for slots: 200 times
                    // per thread with autocommit, 200 / 20 = 10 times with transactions.
                    TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
                    if (!c) {
                        fail(u"no connection"_s);
                        return;
                    }
                    if (perTx == 0) {
                        Insert(*c, t, n++);
                    } else {
                        // Declared after c, so it is destroyed first and the transaction object is
                        // gone before the connection returns to the pool.
                        TSQLiteTransaction tx(*c);
                        // A read first: with a deferred BEGIN this is the upgrade that deadlocks.
                        TSQLiteQuery q(*c);
                        q.SetSQL(u"SELECT COUNT(*) FROM T"_s);
                        q.Open();
                        q.Close();
                        for (int k = 0; k < perTx && n < kRows; ++k) Insert(*c, t, n++);
                        tx.Commit();
                    }
                } catch (const Exception& e) {
                    fail(e.Message());
                    return;
                }
            }
        });
    }
    // Joining comes before the checks, so the threads have ended and their holders are gone when
    // the counts are read.
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0) << firstMessage.toStdString();
    EXPECT_EQ(CountRows(FDbFile, u"T"_s), kThreads * kRows);
    const TQBX_PooledConnectionsStats stats = GetDbConnectionManager().GetPooledConnectionsStats();
    EXPECT_LE(stats.PeakInUse, 4);
    EXPECT_EQ(stats.InUse, 0);
}

// The lambda names the two runs after the case instead of by index; gtest wants such names made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DbConnectionManager, PooledConcurrentWrites,
                         ::testing::Values(TConcurrentWritesCase{"Autocommit", 0},
                                           TConcurrentWritesCase{"Transactions", 20}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DbConnectionManager, DestroyInstanceWaitsForConnectionsOfOtherThreads) {
    StartPooled();
    CreateTable(u"CREATE TABLE T (Thread INTEGER, N INTEGER)"_s);
    std::atomic<bool> workDone{false};
    // Makes sure the connection is already out when DestroyInstance starts; otherwise there might
    // be nothing to wait for.
    std::promise<void> holding;
    std::thread worker([&] {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        holding.set_value();
        // Long enough to show that the destroying thread really waits, and far below the 10000 ms
        // limit restored by TearDown.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Insert(*c, 1, 1);
        workDone = true;  // before the connection goes back
    });
    holding.get_future().wait();
    TQBX_DbConnectionManager::DestroyInstance();
    // Not fatal, so that join() is still reached: destroying a std::thread that was not joined
    // ends the program.
    EXPECT_TRUE(workDone.load());
    worker.join();
    EXPECT_EQ(CountRows(FDbFile, u"T"_s), 1);
    EXPECT_EQ(MessageOf([] { (void)GetDbConnectionManager().CreatePooledConnection(true); }), kNotActivated);
}

TEST_F(DbConnectionManager, DestroyInstanceDoesNotWaitForTheCallersOwnConnection) {
    TQBX_DbConnectionManager::SetDestroyWaitTimeoutMs(100000);  // a wait here would hang the test
    StartPooled();
    CreateTable(u"CREATE TABLE T (Thread INTEGER, N INTEGER)"_s);
    TQBX_PooledConnection mine = GetDbConnectionManager().CreatePooledConnection(true);
    // Called by the very thread that holds a connection. Waiting for that one could not succeed,
    // because the thread that would give it back is the one waiting.
    TQBX_DbConnectionManager::DestroyInstance();
    Insert(*mine, 1, 1);  // still usable by its holder
    mine.Release();       // closed, not pooled
    EXPECT_EQ(CountRows(FDbFile, u"T"_s), 1);
    StartPooled();
    // Read from a new pool: a connection of the old instance, released after its end, must not
    // turn up here.
    const TQBX_PooledConnectionsStats stats = GetDbConnectionManager().GetPooledConnectionsStats();
    EXPECT_EQ(stats.InUse + stats.Idle, 0);
}

TEST_F(DbConnectionManager, ConnectionStillOutAfterTheDestroyWaitStaysUsable) {
    TQBX_DbConnectionManager::SetDestroyWaitTimeoutMs(20);
    StartPooled();
    CreateTable(u"CREATE TABLE T (Thread INTEGER, N INTEGER)"_s);
    std::promise<void> holding;
    // Holds the worker back until DestroyInstance has returned, so its insert surely runs after
    // the 20 ms wait was given up.
    std::promise<void> destroyed;
    std::thread worker([&] {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        holding.set_value();
        destroyed.get_future().wait();
        Insert(*c, 2, 2);
    });
    holding.get_future().wait();
    TQBX_DbConnectionManager::DestroyInstance();
    destroyed.set_value();
    worker.join();
    EXPECT_EQ(CountRows(FDbFile, u"T"_s), 1);
}

TEST_F(DbConnectionManager, TemporaryCloseClosesEverythingAndTheEndReopens) {
    StartPooled();
    ASSERT_NE(GetDbConnectionManager().GetConnection(true), nullptr);
    { TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true); }
    ASSERT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().Idle, 1);

    // The record remembers whether the own connection was open and has to be handed to the
    // matching End call, which reopens on that basis.
    const TTempCloseConnectionsRec rec = GetDbConnectionManager().TemporarilyCloseAllConnections();
    EXPECT_TRUE(rec.WasConnected);
    // Asked with false, so that looking at the state does not open the connection.
    EXPECT_FALSE(GetDbConnectionManager().GetConnection(false)->Connected());
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().Idle, 0);

    GetDbConnectionManager().TemporarilyCloseAllConnectionsEnd(rec);
    EXPECT_TRUE(GetDbConnectionManager().GetConnection(false)->Connected());
    EXPECT_TRUE(GetDbConnectionManager().CreatePooledConnection(true));
}

TEST_F(DbConnectionManager, TemporaryCloseEndLeavesAClosedOwnConnectionClosed) {
    StartPooled();
    ASSERT_NE(GetDbConnectionManager().GetConnection(false), nullptr);
    const TTempCloseConnectionsRec rec = GetDbConnectionManager().TemporarilyCloseAllConnections();
    // The own connection was allocated but not opened, so the End call has nothing to restore and
    // must leave it closed.
    EXPECT_FALSE(rec.WasConnected);
    GetDbConnectionManager().TemporarilyCloseAllConnectionsEnd(rec);
    EXPECT_FALSE(GetDbConnectionManager().GetConnection(false)->Connected());
}

TEST_F(DbConnectionManager, CopyOfTheFileAloneHoldsEveryCommitWhileAConnectionIsOut) {
    StartPooled();
    CreateTable(u"CREATE TABLE T (Thread INTEGER, N INTEGER)"_s);
    // Held through the temporary close, so the manager cannot rely on closing all connections to
    // bring the data into the main file. With a write-ahead log, recent commits can sit in a side
    // file until a checkpoint.
    TQBX_PooledConnection stillOut = GetDbConnectionManager().CreatePooledConnection(true);
    {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        // Fifty separate commits, since no transaction is opened around them.
        for (int i = 0; i < 50; ++i) Insert(*c, 1, i);
    }
    const TTempCloseConnectionsRec rec = GetDbConnectionManager().TemporarilyCloseAllConnections();
    const QString copy = FDir.filePath(u"copy.sdb"_s);
    ASSERT_TRUE(QFile::copy(FDbFile, copy));  // the main file only, as a backup copies it
    EXPECT_EQ(CountRows(copy, u"T"_s), 50);
    GetDbConnectionManager().TemporarilyCloseAllConnectionsEnd(rec);
    stillOut.Release();
    // This connection was handed out before the temporary close, so it does not rejoin the pool
    // even though the End call has already run.
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().Idle, 0);  // closed, not pooled
}

TEST_F(DbConnectionManager, ExecuteQueryRunsPrepareAndReadWithTheUserData) {
    StartPooled();
    // SQLite itself does not enforce the declared length, so the eight letters inserted below are
    // stored whole; the cut to five shows when the field is read.
    CreateTable(u"CREATE TABLE P (Nome NVARCHAR2(5), N INTEGER)"_s);
    {
        TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
        c->ExecSQL(u"INSERT INTO P VALUES ('abcdefgh', 1); INSERT INTO P VALUES ('xy', 2)"_s);
    }
    QStringList names;
    int marker = 7;
    // The first step sets the SQL and its parameters, the helper then opens the query, and the
    // second step reads it. The user pointer reaches the first step unchanged.
    const bool ok = TExecuteQueryHelper::ExecuteQuery(
        &marker,
        [](TSQLiteQuery& q, void* ud) {
            EXPECT_EQ(*static_cast<int*>(ud), 7);
            q.SetSQL(u"SELECT Nome FROM P WHERE N >= :Min ORDER BY N"_s);
            q.ParamByName(u"Min"_s).SetAsInteger(1);
            return true;
        },
        [&](TSQLiteQuery& q, void*) {
            // The query arrives open on its first row, so the loop tests Eof before reading and
            // advances afterwards; with no rows the body would not run.
            for (; !q.Eof(); q.Next()) names << q.FieldByName(u"Nome"_s).AsString();
            return true;
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(names, (QStringList{u"abcde"_s, u"xy"_s}));  // cut to the declared length
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().InUse, 0);
}

// Failures come back as false and no exception escapes, whether the pool, the SQL or one of the
// two steps is the cause.
TEST_F(DbConnectionManager, ExecuteQueryAnswersFalseOnEveryFailure) {
    auto select1 = [](TSQLiteQuery& q, void*) {
        q.SetSQL(u"SELECT 1"_s);
        return true;
    };
    EXPECT_FALSE(TExecuteQueryHelper::ExecuteQuery(nullptr, select1, nullptr));  // no pool yet
    StartPooled();
    EXPECT_TRUE(TExecuteQueryHelper::ExecuteQuery(nullptr, select1, nullptr));  // no reading step
    // Shows whether the reading step ran. It must stay false through the failures below, which
    // happen before any reading.
    bool readCalled = false;
    auto read = [&](TSQLiteQuery&, void*) {
        readCalled = true;
        return true;
    };
    EXPECT_FALSE(TExecuteQueryHelper::ExecuteQuery(
        nullptr, [](TSQLiteQuery&, void*) { return false; }, read));
    EXPECT_FALSE(readCalled);
    EXPECT_FALSE(TExecuteQueryHelper::ExecuteQuery(nullptr, select1, [](TSQLiteQuery&, void*) { return false; }));
    EXPECT_FALSE(TExecuteQueryHelper::ExecuteQuery(
        nullptr, [](TSQLiteQuery&, void*) -> bool { throw Exception(u"boom"_s); }, read));
    EXPECT_FALSE(TExecuteQueryHelper::ExecuteQuery(
        nullptr,
        [](TSQLiteQuery& q, void*) {
            q.SetSQL(u"SELECT * FROM Missing"_s);
            return true;
        },
        read));
    EXPECT_FALSE(TExecuteQueryHelper::ExecuteQuery(nullptr, nullptr, read));
    EXPECT_FALSE(readCalled);
    // The connection has to go back on the failing paths too, including the one where a step
    // throws.
    EXPECT_EQ(GetDbConnectionManager().GetPooledConnectionsStats().InUse, 0);
}

}  // namespace
