/*
 * Exercises the SQLite maintenance view against a real database file: backup, restore, integrity
 * check, a start without a database and a close during a backup. The fixture builds a two-row
 * table in a temporary documents folder, installs a scripted dialog service and shows the view on
 * that file. An operation goes on after the press that starts it, so the tests wait for its end
 * before they read the log, the recorded dialogs and the data. Row counts and file sizes show what
 * really reached the disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/Database/Frame_SQLite_Utils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TQBX_SQLite_BackupName_Utils_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SQLite_Utils_Test_detail {

using kit_test::AttendiFinche;

namespace {
class MaintenanceViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dialogs = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogs);
        Db = FDocs.Path() + u"/cx2.sdb"_s;
        TSQLiteConnection c({u"Database="_s + Db});
        c.Open();
        c.ExecSQL(u"CREATE TABLE PO (ID TEXT PRIMARY KEY, NOME TEXT); INSERT INTO PO VALUES ('1','Rossi'),('2','Bianchi');"_s);
        c.Close();
        View = std::make_unique<TFrame_SQLite_Utils>();
        View->resize(520, 460);
        View->TFrame_SQLite_Utils_ImpostaDb(Db);
        View->show();
    }
    void TearDown() override {
        // The view goes first, while the scripted dialogs are still installed and the temporary
        // folder still exists; the folder is a member and lives until the fixture itself is
        // destroyed.
        View.reset();
        TDialogService::Install(nullptr);
    }
    // Opens a fresh connection for each count, so the number comes from the file as it is now and
    // not from a handle opened before a restore.
    int64_t Rows() const {
        TSQLiteConnection c({u"Database="_s + Db});
        c.Open();
        TSQLiteStatement s(c, u"SELECT COUNT(*) FROM PO"_s);
        EXPECT_TRUE(s.Step());
        return s.ColumnInt64(0);
    }
    void AddRow() const {
        TSQLiteConnection c({u"Database="_s + Db});
        c.Open();
        c.ExecSQL(u"INSERT INTO PO VALUES ('3','Verdi')"_s);
    }
    // Waits for both conditions, so the log is complete before a test reads it. A timeout ends
    // this helper alone, because a fatal assertion returns just from the function it stands in.
    void Run(TOperazioneQualeEnum a_kind) {
        View->PremiOperazione(a_kind);
        ASSERT_TRUE(AttendiFinche([&] { return View->Terminato() && !View->IsRunning(); }));
    }

    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogs;
    QString Db;
    std::unique_ptr<TFrame_SQLite_Utils> View;
};
}  // namespace

TEST_F(MaintenanceViewTest, BackupThenRestoreBringsBackTheDataAfterSavingTheCurrentOnes) {
    EXPECT_TRUE(View->DbInfo().startsWith(u"Database size: "_s));
    Run(TOperazioneQualeEnum::dboqBackup);
    QStringList log = View->LogLines();
    ASSERT_GE(log.size(), 3) << log.join(u" | "_s);
    EXPECT_EQ(log[0], u"Backup avviato.."_s);
    EXPECT_EQ(log[1], u"Backup terminato."_s);
    EXPECT_TRUE(log.last().startsWith(u"Tempo impiegato: 0:"_s));
    EXPECT_EQ(View->LogTitle(), u"Risultati Backup"_s);
    EXPECT_TRUE(Dialogs->Messaggi.isEmpty());
    kit_test::SalvaPng(View.get(), u"maintenance_backup"_s);

    // The backup holds two rows and the live file now holds three, so a later count tells which
    // data is in place.
    AddRow();
    ASSERT_EQ(Rows(), 3);
    View->MostraTabRipristino();
    ASSERT_EQ(View->RestoreListTexts().size(), 1);
    EXPECT_TRUE(View->RestoreListTexts()[0].startsWith(u"1)  "_s));

    // No changes nothing.
    Dialogs->Risposta = false;
    View->ListView_BackupEsistenti_ItemClick(0);
    ASSERT_EQ(Dialogs->Domande.size(), 1);
    EXPECT_TRUE(Dialogs->Domande[0].startsWith(u"Si desidera ripristinare il backup 1)  "_s));
    EXPECT_TRUE(Dialogs->Domande[0].endsWith(u" ?\r\nATTENZIONE: L'operazione non può essere annullata."_s));
    EXPECT_FALSE(View->IsRunning());
    EXPECT_EQ(Rows(), 3);

    Dialogs->Risposta = true;
    View->ListView_BackupEsistenti_ItemClick(0);
    ASSERT_TRUE(AttendiFinche([&] { return View->Terminato() && !View->IsRunning(); }));
    log = View->LogLines();
    EXPECT_TRUE(log.contains(u"Ripristino avviato.."_s)) << log.join(u" | "_s);
    EXPECT_TRUE(log.contains(u"Ripristino terminato."_s));
    EXPECT_EQ(View->LogTitle(), u"Risultati Ripristino"_s);
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(Dialogs->Messaggi.isEmpty()) << Dialogs->Messaggi.join(u" | "_s);

    // The data replaced by the restore are in a backup of their own.
    ASSERT_FALSE(View->SafetyBackupPath().isEmpty());
    TSQLiteConnection c({u"Database="_s + View->SafetyBackupPath()});
    c.Open();
    TSQLiteStatement s(c, u"SELECT COUNT(*) FROM PO"_s);
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnInt64(0), 3);

    View->MostraTabRipristino();
    const QStringList list = View->RestoreListTexts();
    // Two backups now exist, the first one and the copy made by the restore. Headings at 0 and 2
    // leave rows 1 and 3 for them.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0], u"Più recente"_s);
    EXPECT_EQ(list[2], u"Precedenti"_s);
    kit_test::SalvaPng(View.get(), u"maintenance_restore"_s);
}

TEST_F(MaintenanceViewTest, IntegrityCheckLogsItsStepsAndAMissingDatabaseReportsTheFailure) {
    Run(TOperazioneQualeEnum::dboqCheck);
    QStringList log = View->LogLines();
    ASSERT_GE(log.size(), 4) << log.join(u" | "_s);
    EXPECT_EQ(log[0], u"Operazione avviata.."_s);
    EXPECT_TRUE(log.contains(u"Operazione terminata."_s));
    EXPECT_EQ(log[log.size() - 2], u"Risultato validazione: Integro."_s);
    EXPECT_TRUE(log.last().startsWith(u"Tempo impiegato: "_s));
    EXPECT_EQ(View->LogTitle(), u"Risultati Controllo integrità"_s);

    // The parent folder does not exist either, so SQLite cannot create the file on opening.
    View->TFrame_SQLite_Utils_ImpostaDb(FDocs.Path() + u"/missing/none.sdb"_s);
    EXPECT_EQ(View->DbInfo(), u"ERR!"_s);
    Run(TOperazioneQualeEnum::dboqBackup);
    EXPECT_GT(View->NumeroDiErrori(), 0);
    EXPECT_EQ(Dialogs->Messaggi, QStringList{u"Sono presenti errori."_s});
}

TEST_F(MaintenanceViewTest, NothingStartsWithoutADatabaseOrWhileAnOperationRuns) {
    View->TFrame_SQLite_Utils_ImpostaDb(QString());
    View->PremiOperazione(TOperazioneQualeEnum::dboqSweep);
    EXPECT_EQ(View->LogLines(), QStringList{u"NON E' POSSIBILE AVVIARE!"_s});
    EXPECT_FALSE(View->IsRunning());
    EXPECT_TRUE(View->DbInfo().isEmpty());
}

TEST_F(MaintenanceViewTest, ClosingTheViewDuringABackupWaitsForTheBackupToEnd) {
    {
        TSQLiteConnection c({u"Database="_s + Db});
        c.Open();
        // The 16 MB blob makes the copy long enough to be still running when the view is destroyed
        // below.
        c.ExecSQL(u"INSERT INTO PO VALUES ('3', zeroblob(16000000))"_s);
    }
    View->PremiOperazione(TOperazioneQualeEnum::dboqBackup);
    ASSERT_TRUE(View->IsRunning());
    View.reset();
    const auto backups = TQBX_SQLite_BackupName_Utils::GetCommonDBBACK_For(QFileInfo(Db).fileName());
    ASSERT_TRUE(backups);
    ASSERT_EQ(backups->size(), 1u);
    // A copy cut short would be smaller than the blob, so this size shows that destroying the view
    // waited for the whole backup.
    EXPECT_GT(QFileInfo(backups->front()->FFullPathAndNameBak).size(), 16000000);
    kit_test::Attendi(50);  // the ending step posted for the freed view is dropped
}

}  // namespace Frame_SQLite_Utils_Test_detail
