// The asynchronous copy of the embedded database to a backup file and back: the copy is sound
// (integrity check), the events reach the main thread in order, an engine error ends the
// operation as failed, and WaitEnd refuses the main thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <future>

#include "DbTestSupport.h"
#include "Data/EmbeddedDbBackupHelper_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/MessageManager_Unit.h"

using namespace Qt::StringLiterals;

namespace EmbeddedDbBackupHelper_Test_detail {
using namespace db_test;
using S = TEmbeddedDbASyncState;
using K = TEmbeddedDbBackupMessageKind;

// Each test starts from a database holding the two rows 'uno' and 'due'; what the helper reports
// is gathered in the lists below and compared after WaitOff.
class EmbeddedDbBackup : public ::testing::Test {
protected:
    void SetUp() override {
        auto conn = Open(F.DbFile());
        conn->ExecSQL(u"CREATE TABLE T (X TEXT); INSERT INTO T VALUES ('uno'); INSERT INTO T VALUES ('due');"_s);
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TEmbeddedDbBackupMessage>(
            [this](const void*, const TEmbeddedDbBackupMessage& a_m) {
                // The default manager is shared by the whole process, so messages of other helpers
                // are dropped by owner id.
                if (a_m.MessageOwnerId() != FOwner) return;
                // How many progress messages arrive depends on the copy; leaving them out lets
                // Kinds be compared as an exact list.
                if (a_m.MessageKind() == K::edbbmk_Update_Progress) return;
                Kinds << a_m.MessageKind();
                if (a_m.MessageKind() == K::edbbmk_Update_Error) Errors << a_m.ErrorMessage();
                LastErrorCount = a_m.ErrorCount();
                LastIsRestore = a_m.IsOperationRestore();
            });
    }
    // The subscribed lambda holds a bare this, and the manager outlives the fixture, so a
    // subscription left behind would call into a destroyed object.
    void TearDown() override { TMessageManager::DefaultManager().Unsubscribe<TEmbeddedDbBackupMessage>(FSub); }

    // Waits from another thread, the main thread's queue running meanwhile.
    bool WaitOff(TEmbeddedDbBackupHelper& a_h) {
        // WaitEnd throws on the main thread, hence the second thread; the loop keeps the main
        // queue running so that events posted to it are delivered.
        auto f = std::async(std::launch::async, [&] { return a_h.WaitEnd(10000); });
        while (f.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) QCoreApplication::processEvents();
        // WaitEnd may return while the last events are still queued, so the queue runs for another
        // 100 ms before the lists are compared.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 100) QCoreApplication::processEvents();
        return f.get();
    }
    static QString Integrity(const QString& a_file) {
        auto conn = Open(a_file);
        TSQLiteQuery q(*conn);
        q.SetSQL(u"PRAGMA integrity_check"_s);
        q.Open();
        return q.Fields(0).AsString();
    }
    // Joins the rows into one string, "uno,due" for the starting data, so a single comparison
    // covers the content.
    static QString Values(const QString& a_file) {
        auto conn = Open(a_file);
        TSQLiteQuery q(*conn);
        q.SetSQL(u"SELECT group_concat(X, ',') FROM T"_s);
        q.Open();
        return q.Fields(0).AsString();
    }
    // Must come before the start call: until FOwner holds the helper's id, the subscription
    // discards its messages.
    void Watch(TEmbeddedDbBackupHelper& a_h) {
        FOwner = a_h.MessageOwnerId;
        a_h.OnStateChangedProc = [this](TEmbeddedDbOperation, TEmbeddedDbASyncState a_s) { States << a_s; };
    }

    TDbFixture F;
    int32_t FSub = 0;
    QString FOwner;
    QList<K> Kinds;
    QList<S> States;
    QStringList Errors;
    // -1 tells "no message arrived" from a reported count of 0.
    int32_t LastErrorCount = -1;
    bool LastIsRestore = false;
};

TEST_F(EmbeddedDbBackup, BackupThenRestoreGiveASoundDatabaseAndTheEventsInOrder) {
    const QString bak = F.Docs().Path() + u"/copia.sdb"_s;
    TEmbeddedDbBackupHelper h;
    Watch(h);
    EXPECT_EQ(h.State(), S::edbas_NotStarted);
    ASSERT_TRUE(h.StartBackupAsync(F.DbFile(), bak));
    EXPECT_TRUE(WaitOff(h));
    EXPECT_EQ(h.State(), S::edbas_EndOK);
    EXPECT_EQ(h.Operation(), TEmbeddedDbOperation::edbo_Backup);
    EXPECT_EQ(Integrity(bak), u"ok"_s);
    EXPECT_EQ(Values(bak), u"uno,due"_s);
    EXPECT_EQ(Kinds, (QList<K>{K::edbbmk_Start, K::edbbmk_End}));
    ASSERT_FALSE(States.isEmpty());
    // The first state told to the callback is already OperationRunning; StartingOperation is not
    // announced through it.
    EXPECT_EQ(States.first(), S::edbas_OperationRunning);
    EXPECT_EQ(States.last(), S::edbas_EndOK);

    // Emptying the table first means the two rows found later can only have come from the backup.
    Open(F.DbFile())->ExecSQL(u"DELETE FROM T"_s);
    Kinds.clear();
    States.clear();
    ASSERT_TRUE(h.StartRestoreAsync(F.DbFile(), bak));
    EXPECT_TRUE(WaitOff(h));
    EXPECT_EQ(h.Operation(), TEmbeddedDbOperation::edbo_Restore);
    EXPECT_TRUE(LastIsRestore);
    EXPECT_EQ(Integrity(F.DbFile()), u"ok"_s);
    EXPECT_EQ(Values(F.DbFile()), u"uno,due"_s);
    EXPECT_EQ(Kinds, (QList<K>{K::edbbmk_Start, K::edbbmk_End}));
}

TEST_F(EmbeddedDbBackup, AnEngineErrorEndsTheOperationAsFailed) {
    TEmbeddedDbBackupHelper h;
    Watch(h);
    const QString before = Values(F.DbFile());
    // A restore from a backup that does not exist: the engine reports it, the database stays.
    ASSERT_TRUE(h.StartRestoreAsync(F.DbFile(), F.Docs().Path() + u"/manca.sdb"_s));
    EXPECT_FALSE(WaitOff(h));
    EXPECT_EQ(h.State(), S::edbas_EndERR);
    EXPECT_EQ(h.ErrorsCount(), 1);
    // A failed operation still closes with an End message, after the error, so a listener can rely
    // on End in both outcomes.
    EXPECT_EQ(Kinds, (QList<K>{K::edbbmk_Start, K::edbbmk_Update_Error, K::edbbmk_End}));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(u"manca.sdb"_s)) << Errors.first().toStdString();
    EXPECT_EQ(LastErrorCount, 1);
    ASSERT_FALSE(States.isEmpty());
    EXPECT_EQ(States.last(), S::edbas_EndERR);
    EXPECT_EQ(Values(F.DbFile()), before);
}

TEST_F(EmbeddedDbBackup, WaitEndRefusesTheMainThreadAndASecondStartWaitsForTheFirst) {
    TEmbeddedDbBackupHelper h;
    // Watch is not called here: the outcome is read from State and the return values alone.
    h.SendMessages = false;
    EXPECT_THROW((void)h.WaitEnd(10), Exception);
    ASSERT_TRUE(h.StartBackupAsync(F.DbFile(), F.Docs().Path() + u"/a.sdb"_s));
    // Either still running (refused) or already over; never two at once.
    const bool second = h.StartBackupAsync(F.DbFile(), F.Docs().Path() + u"/b.sdb"_s);
    EXPECT_TRUE(WaitOff(h));
    // If the second start was accepted, the first copy was already over and WaitOff waited for the
    // second, so its file must exist.
    if (second) EXPECT_TRUE(QFile::exists(F.Docs().Path() + u"/b.sdb"_s));
    EXPECT_EQ(h.State(), S::edbas_EndOK);
}

TEST_F(EmbeddedDbBackup, WaitEndGivesUpAtItsTimeLimitWhileTheCopyWaitsForALock) {
    const QString bak = F.Docs().Path() + u"/bloccata.sdb"_s;
    // The destination already holds a different table; finding T in it at the end shows that the
    // copy replaced the old content.
    Open(bak)->ExecSQL(u"CREATE TABLE Vecchia (Y TEXT)"_s);
    auto blocco = Open(bak);
    blocco->ExecSQL(u"BEGIN EXCLUSIVE"_s);  // the copy cannot write its destination meanwhile
    TEmbeddedDbBackupHelper h;
    Watch(h);
    ASSERT_TRUE(h.StartBackupAsync(F.DbFile(), bak));
    QElapsedTimer t;
    t.start();
    // The main thread blocks in get() without running its queue, so the time limit has to work
    // without any help from the main thread.
    auto presto = std::async(std::launch::async, [&] { return h.WaitEnd(150); });
    EXPECT_FALSE(presto.get());
    EXPECT_LT(t.elapsed(), calvexa_test::kHangMs);
    // Giving up the wait does not cancel the operation: it is still under way, in whichever of the
    // two states the lock caught it.
    EXPECT_TRUE(h.State() == S::edbas_StartingOperation || h.State() == S::edbas_OperationRunning);
    // Once the lock goes, the same operation carries on to its end without a new start.
    blocco->ExecSQL(u"ROLLBACK"_s);
    blocco.reset();
    EXPECT_TRUE(WaitOff(h));
    EXPECT_EQ(h.State(), S::edbas_EndOK);
    EXPECT_EQ(Integrity(bak), u"ok"_s);
    EXPECT_EQ(Values(bak), u"uno,due"_s);
}

}  // namespace EmbeddedDbBackupHelper_Test_detail
