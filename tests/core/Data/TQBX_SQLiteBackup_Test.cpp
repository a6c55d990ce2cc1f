/*
 * Copies a small database to a backup file and back again while a pooled connection stays open,
 * and runs the validation operations on it. Watch turns the callbacks into a list of events, so a
 * test can check their order as well as their number. Value reads the rows through a connection of
 * its own, independent of the one used for the copy.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "DbTestSupport.h"
#include "Data/TQBX_SQLiteBackup_Unit.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_SQLiteBackup_Test_detail {
using namespace db_test;

class SQLiteBackup : public ::testing::Test {
protected:
    SQLiteBackup() {
        auto conn = Open(F.DbFile());
        conn->ExecSQL(u"CREATE TABLE T (X TEXT); INSERT INTO T VALUES ('before');"_s);
    }
    TDbFixture F;
    QStringList Events;

    // The callbacks capture the fixture, so the backup object must not run after it is gone.
    // Progress is recorded just at the last step, which keeps the expected list the same however
    // many steps a copy takes.
    void Watch(TQBX_SQLiteBackup& a_backup) {
        a_backup.OnBeforeExecute = [this] { Events << u"before"_s; };
        a_backup.OnAfterExecute = [this] { Events << u"after"_s; };
        a_backup.OnError = [this](const QString& a_m) { Events << u"error: "_s + a_m; };
        a_backup.OnProgress = [this](int a_done, int a_total) {
            if (a_done == a_total) Events << u"progress done"_s;
        };
    }
    QString Value(const QString& a_file) {
        auto conn = Open(a_file);
        TSQLiteQuery q(*conn);
        // Joins the rows into one string, so a single comparison covers both number and content:
        // "before" for one row, "before,after" for two.
        q.SetSQL(u"SELECT group_concat(X, ',') FROM T"_s);
        q.Open();
        return q.Fields(0).AsString();
    }
};

TEST_F(SQLiteBackup, BackupThenRestoreBringsBackTheCopiedContentWhileThePoolIsOpen) {
    F.StartManager();
    TQBX_PooledConnection live = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(live);
    // Asked for once and kept, because another call within the same second would hand out a
    // different name.
    const QString bak = TQBX_SQLite_BackupName_Utils::GetCommonDBBACKPathAndName(F.DbFile());

    TQBX_SQLiteBackup backup;
    backup.Database = F.DbFile();
    backup.DestDatabase = bak;
    Watch(backup);
    ASSERT_TRUE(backup.Backup()) << Events.join(u"; "_s).toStdString();
    EXPECT_EQ(Events, (QStringList{u"before"_s, u"progress done"_s, u"after"_s}));
    EXPECT_EQ(Value(bak), u"before"_s);

    // Written after the copy, so source and backup now differ and the restore has something to
    // undo.
    live->ExecSQL(u"INSERT INTO T VALUES ('after')"_s);
    EXPECT_EQ(Value(F.DbFile()), u"before,after"_s);

    // A restore is the same operation with source and destination swapped.
    TQBX_SQLiteBackup restore;
    restore.Database = bak;
    restore.DestDatabase = F.DbFile();
    restore.PagesPerStep = 1;
    ASSERT_TRUE(restore.Backup());
    EXPECT_EQ(Value(F.DbFile()), u"before"_s);
    // a connection that stayed open sees the restored content
    TSQLiteQuery q(*live);
    q.SetSQL(u"SELECT COUNT(*) FROM T"_s);
    q.Open();
    // This connection inserted the second row itself, so reading 1 shows it is not working from
    // old pages.
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

TEST_F(SQLiteBackup, AMissingSourceIsReportedAndLeavesNoDestination) {
    TQBX_SQLiteBackup backup;
    backup.Database = F.DbFile() + u".missing"_s;
    backup.DestDatabase = F.DbFile() + u".bak"_s;
    Watch(backup);
    EXPECT_FALSE(backup.Backup());
    ASSERT_EQ(Events.size(), 2);
    EXPECT_TRUE(Events[1].startsWith(u"error: "_s));
    // An empty file left here could be mistaken for a backup.
    EXPECT_FALSE(QFile::exists(backup.DestDatabase));
}

TEST_F(SQLiteBackup, ReadWriteModeNeedsAnExistingDestination) {
    TQBX_SQLiteBackup backup;
    backup.Database = F.DbFile();
    backup.DestDatabase = F.DbFile() + u".bak"_s;
    // The default mode used in the first test creates the destination; this one does not.
    backup.DestMode = TQBX_SQLiteBackupDestMode::smReadWrite;
    EXPECT_FALSE(backup.Backup());
    EXPECT_FALSE(QFile::exists(backup.DestDatabase));
}

TEST_F(SQLiteBackup, ValidationChecksSweepsAndAnalyses) {
    TQBX_SQLiteValidate validate;
    validate.Database = F.DbFile();
    QStringList events;
    validate.OnBeforeExecute = [&] { events << u"before"_s; };
    validate.OnAfterExecute = [&] { events << u"after"_s; };
    validate.OnError = [&](const QString& a_m) { events << a_m; };
    EXPECT_TRUE(validate.CheckOnly());
    EXPECT_TRUE(validate.Sweep());
    EXPECT_TRUE(validate.Analyze());
    // One before/after pair for each of the three calls; an error message would add an entry and
    // break the match.
    EXPECT_EQ(events, (QStringList{u"before"_s, u"after"_s, u"before"_s, u"after"_s, u"before"_s, u"after"_s}));
    validate.Database = F.DbFile() + u".missing"_s;
    events.clear();
    EXPECT_FALSE(validate.CheckOnly());
    EXPECT_EQ(events.size(), 2);
}

}  // namespace
