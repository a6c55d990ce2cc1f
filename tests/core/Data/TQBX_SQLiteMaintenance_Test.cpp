/*
 * Drives backup, restore and checks through the maintenance object and examines the log lines,
 * error count and change notices they leave. Restore works in two steps: it saves the current
 * database to a safety backup, then copies the chosen file over it. The tests follow that order
 * through a normal run, a failure in the first step and a failure in the second. Value and Add
 * open short-lived connections of their own, so they show what has reached the file.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DbTestSupport.h"
#include "Data/TQBX_SQLiteBackup_Unit.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_SQLiteMaintenance_Test_detail {
using namespace db_test;

class SQLiteMaintenance : public ::testing::Test {
protected:
    SQLiteMaintenance() {
        auto conn = Open(F.DbFile());
        conn->ExecSQL(u"CREATE TABLE T (X TEXT); INSERT INTO T VALUES ('before');"_s);
        M.Database = F.DbFile();
        M.OnLog = [this](const QString& a_line) { Log << a_line; };
        M.OnDatabaseChanged = [this] { ++Changes; };
    }
    // The clock is shared by the whole process. Resetting it in the destructor also covers a test
    // that a failed ASSERT ends early, so the fixed time does not reach later tests.
    ~SQLiteMaintenance() override { TClock::SetFixedNow(0); }

    QString Bak() const { return F.Docs().Season() + u"/DBBAK"_s; }
    QString Value(const QString& a_file) {
        auto conn = Open(a_file);
        TSQLiteQuery q(*conn);
        q.SetSQL(u"SELECT group_concat(X, ',') FROM T"_s);
        q.Open();
        return q.Fields(0).AsString();
    }
    // The value goes into the SQL text as it is, so it must not contain a single quote.
    void Add(const QString& a_value) {
        auto conn = Open(F.DbFile());
        conn->ExecSQL(u"INSERT INTO T VALUES ('"_s + a_value + u"')"_s);
    }

    TDbFixture F;
    TQBX_SQLiteMaintenance M;
    QStringList Log;
    int Changes = 0;
};

TEST_F(SQLiteMaintenance, RestoreSavesTheCurrentDataThenBringsBackTheBackupInTheSameSecond) {
    // A fixed clock makes the file names predictable and forces both backups into the same second.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 15, 18, 5, 9, 0));
    F.StartManager();
    TQBX_PooledConnection live = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(live);

    ASSERT_TRUE(M.Backup());
    EXPECT_EQ(Log, (QStringList{u"Backup avviato.."_s, u"Backup terminato."_s}));
    const QString first = Bak() + u"/test_(BK2024-07-15_18-05-09).sdb"_s;
    ASSERT_TRUE(QFileInfo::exists(first));

    Add(u"after"_s);
    // Drops the lines of the first backup, so the comparison below sees just those of the restore.
    Log.clear();
    ASSERT_TRUE(M.Restore(first)) << Log.join(u" | "_s).toStdString();
    // the clock has not moved: the safety backup takes the next free name
    EXPECT_EQ(M.SafetyBackup(), Bak() + u"/test_(BK2024-07-15_18-05-09_2).sdb"_s);
    EXPECT_EQ(Log, (QStringList{u"Backup del database corrente: test_(BK2024-07-15_18-05-09_2).sdb"_s,
                                u"Ripristino avviato.."_s, u"Ripristino terminato."_s}));
    EXPECT_EQ(M.NumeroDiErrori(), 0);
    // Changes is not reset after the first backup, so this single notice covers Backup and Restore
    // together.
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Value(first), u"before"_s);
    // The safety copy has both rows because it was taken before the overwrite, while the chosen
    // backup keeps its single row.
    EXPECT_EQ(Value(M.SafetyBackup()), u"before,after"_s);
    EXPECT_EQ(Value(F.DbFile()), u"before"_s);

    // the program's connections are back and see the restored data
    TQBX_PooledConnection again = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(again);
    TSQLiteQuery q(*again);
    q.SetSQL(u"SELECT COUNT(*) FROM T"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);

    // both copies are listed, the later one of the second first
    auto list = TQBX_SQLite_BackupName_Utils::GetCommonDBBACK_For(F.DbFile());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->FFullPathAndNameBak, M.SafetyBackup());
    EXPECT_EQ((*list)[1]->FFullPathAndNameBak, first);
}

TEST_F(SQLiteMaintenance, AFailedSafetyBackupStopsBeforeTheRestore) {
    // The copy to restore is kept outside the backups folder, because a plain file is about to
    // take that folder's path.
    const QString chosen = F.Docs().Path() + u"/chosen.sdb"_s;
    {
        TQBX_SQLiteBackup copy;
        copy.Database = F.DbFile();
        copy.DestDatabase = chosen;
        ASSERT_TRUE(copy.Backup());
    }
    Add(u"after"_s);
    // a file where the backups folder should be: no backup can be written
    QDir().mkpath(F.Docs().Season());
    {
        // An empty file is enough: a directory cannot be created where a file of that name exists.
        // The season folder is made first, since opening a file does not create its parent.
        QFile blocker(Bak());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    F.StartManager();

    EXPECT_FALSE(M.Restore(chosen));
    // The log has no "Ripristino avviato.." line, so the restore was refused before it began.
    ASSERT_EQ(Log.size(), 2) << Log.join(u" | "_s).toStdString();
    EXPECT_TRUE(Log[0].startsWith(u"Errore: "_s));
    EXPECT_EQ(Log[1], u"Ripristino non eseguito: il backup del database corrente non è riuscito."_s);
    EXPECT_EQ(M.NumeroDiErrori(), 1);
    EXPECT_TRUE(M.SafetyBackup().isEmpty());
    // The row added after the copy is still there, so the database was not touched, and the pool
    // still hands out connections.
    EXPECT_EQ(Value(F.DbFile()), u"before,after"_s);
    EXPECT_TRUE(GetDbConnectionManager().CreatePooledConnection(true));
}

TEST_F(SQLiteMaintenance, ARestoreFromAMissingBackupIsReportedAndKeepsTheDatabase) {
    // The safety backup comes before the chosen file is opened, so it is logged and kept even
    // though the restore then fails.
    EXPECT_FALSE(M.Restore(F.Docs().Path() + u"/gone.sdb"_s));
    ASSERT_EQ(Log.size(), 3) << Log.join(u" | "_s).toStdString();
    EXPECT_TRUE(Log[0].startsWith(u"Backup del database corrente: "_s));
    EXPECT_EQ(Log[1], u"Ripristino avviato.."_s);
    EXPECT_TRUE(Log[2].startsWith(u"Errore: Database \""_s));
    EXPECT_EQ(M.NumeroDiErrori(), 1);
    EXPECT_EQ(Value(F.DbFile()), u"before"_s);
    EXPECT_EQ(Value(M.SafetyBackup()), u"before"_s);
}

TEST_F(SQLiteMaintenance, TheChecksLogTheirStepsAndCountFailures) {
    EXPECT_TRUE(M.Check());
    EXPECT_TRUE(M.Sweep());
    EXPECT_TRUE(M.Analyze());
    // Check logs three lines, the last being its verdict; Sweep and Analyze log two each, which
    // makes seven.
    EXPECT_EQ(Log, (QStringList{u"Operazione avviata.."_s, u"Operazione terminata."_s,
                                u"Risultato validazione: Integro."_s, u"Operazione avviata.."_s,
                                u"Operazione terminata."_s, u"Operazione avviata.."_s, u"Operazione terminata."_s}));
    EXPECT_EQ(M.NumeroDiErrori(), 0);
    EXPECT_EQ(Changes, 1);  // the sweep

    Log.clear();
    M.Database = F.DbFile() + u".missing"_s;
    EXPECT_FALSE(M.Check());
    EXPECT_FALSE(M.Backup());
    // Three lines come from Check (start, error, verdict) and two from Backup (start, error).
    ASSERT_EQ(Log.size(), 5) << Log.join(u" | "_s).toStdString();
    EXPECT_TRUE(Log[1].startsWith(u"Errore: "_s));
    EXPECT_EQ(Log[2], u"Risultato validazione: ERR!"_s);
    EXPECT_EQ(Log[3], u"Backup avviato.."_s);
    EXPECT_TRUE(Log[4].startsWith(u"Errore: "_s));
    // The count was 0 before these two calls and is now 3, although just two lines start with
    // "Errore: ", so it must not be read as the number of those lines.
    EXPECT_EQ(M.NumeroDiErrori(), 3);
}

}  // namespace
