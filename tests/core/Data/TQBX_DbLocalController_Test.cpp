#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "BookingDbTestSupport.h"
#include "ChildTest_TestSupport.h"
#include "DbTestSupport.h"
#include "TestSupport.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TRepository_Versione_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_DbLocalController_Test_detail {
using namespace db_test;

class DbLocalController : public ::testing::Test {
protected:
    ~DbLocalController() override { TQBX_DbLocalController::AppTerminate(); }

    TTempDocumentsFolder FDocs;

    QString DbPath() const { return FDocs.Season() + u"/Db/cx2.sdb"_s; }
    QString TemplatePath() const { return FDocs.Bundle() + u"/DbTemplate/cxTemplate.sdb"_s; }
    void MakeTemplate() {
        QDir().mkpath(QFileInfo(TemplatePath()).path());
        TQBX_DbLocalController::CreaDatabaseDaSchema(TemplatePath());
    }
};

TEST_F(DbLocalController, PathsAreTheSeasonDbFileAndTheBundleTemplate) {
    EXPECT_EQ(TQBX_DbLocalController::RisolviPercorsoENomeDb(), DbPath());
    EXPECT_EQ(TQBX_DbLocalController::GetDbRelativePathAndName(), DbPath());
    EXPECT_EQ(TQBX_DbLocalController::RisolviPercorsoENomeDb_Template(), TemplatePath());
}

TEST_F(DbLocalController, FirstStartCopiesTheTemplateLogsAndUpgrades) {
    MakeTemplate();
    TRecordingLogger log;
    TQBX_DbLocalController::AppStart(&log);
    EXPECT_TRUE(QFile::exists(DbPath()));
    EXPECT_EQ(log.Lines, (QStringList{u"[LOCAL DB] GetDbRelativePathAndName: \""_s + DbPath() + u"\";"_s,
                                      u"[LOCAL DB] GetDbPathAndName: \""_s + DbPath() + u"\";"_s}));
    EXPECT_EQ(TRepository_Versione::GetDbVersion(), 1);
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(StoredVersion(TemplatePath()), -1);  // the template itself is left as it was
}

TEST_F(DbLocalController, SecondStartLeavesTheExistingFileAlone) {
    MakeTemplate();
    TQBX_DbLocalController::AppStart(nullptr);
    TQBX_DbLocalController::AppTerminate();
    Open(DbPath())->ExecSQL(u"INSERT INTO PO_COD (DeviceId) VALUES ('kept')"_s);
    // a changed template is not copied again
    QFile::remove(TemplatePath());
    Open(TemplatePath())->ExecSQL(u"CREATE TABLE Other (X)"_s);

    TQBX_DbLocalController::AppStart(nullptr);
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(Scalar(DbPath(), u"SELECT COUNT(*) FROM PO_COD WHERE DeviceId = 'kept'"_s), 1);
    EXPECT_EQ(Scalar(DbPath(), u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'Other'"_s), 0);
}

TEST_F(DbLocalController, WithoutTemplateTheDatabaseIsBuiltFromTheSchema) {
    ASSERT_FALSE(QFile::exists(TemplatePath()));
    TQBX_DbLocalController::AppStart(nullptr);
    TQBX_DbLocalController::AppTerminate();
    for (TQBX_DbTabella t :
         {TQBX_DbTabella::Version, TQBX_DbTabella::PO, TQBX_DbTabella::PO_POSS, TQBX_DbTabella::PO_COD})
        EXPECT_EQ(Columns(DbPath(), t), TQBX_DbSchema::Colonne(t)) << TQBX_DbSchema::NomeTabella(t).toStdString();
    EXPECT_EQ(StoredVersion(DbPath()), 1);
    // nothing of the construction stays beside the database
    EXPECT_EQ(QDir(QFileInfo(DbPath()).path()).entryList(QDir::Files).filter(u".new-"_s), QStringList());
}

TEST_F(DbLocalController, ACopyThatCannotBeMadeRaisesTheCopyMessage) {
    MakeTemplate();
    // a file where the "Db" folder should be
    QDir().mkpath(FDocs.Season());
    TTempDocumentsFolder::WriteFile(FDocs.Season() + u"/Db"_s, "x");
    const QString msg = MessageOf([] { TQBX_DbLocalController::AppStart(nullptr); });
    EXPECT_TRUE(msg.startsWith(u"[Copia] [Db] Impossibile creare il database dal modello. Errore: "_s))
        << msg.toStdString();
    EXPECT_TRUE(msg.endsWith(u", source: "_s + TemplatePath() + u", dest: "_s + DbPath() + u"."_s));
    EXPECT_FALSE(GetDbConnectionManager().IsPooledConnectionActive());
}

TEST_F(DbLocalController, AnUpgradeThatCannotAddTheColumnsStopsTheStartNamingTheDatabase) {
    QDir().mkpath(FDocs.Season() + u"/Db"_s);
    Open(DbPath())->ExecSQL(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO_COD));  // no bookings table
    TRecordingLogger log;
    const QString msg = MessageOf([&log] { TQBX_DbLocalController::AppStart(&log); });
    EXPECT_TRUE(msg.startsWith(u"Il database delle prenotazioni \""_s + DbPath() + u"\" non può essere aggiornato: "_s
                               u"[DbUpgrade] ERR! "_s))
        << msg.toStdString();
    EXPECT_TRUE(msg.endsWith(u"\n[DbUpgrade] Fine. Errori: 1."_s)) << msg.toStdString();
    EXPECT_TRUE(log.Lines.contains(u"[DbUpgrade] Errors: 12."_s));
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(StoredVersion(DbPath()), -1);  // no version row written
}

TEST_F(DbLocalController, TwoVersionRowsDoNotStopTheStartTheColumnsAreAddedAndTheNextStartTriesAgain) {
    QDir().mkpath(FDocs.Season() + u"/Db"_s);
    CreateOldDatabase(DbPath(), TVersionState::Row0, 2);
    Open(DbPath())->ExecSQL(
        u"INSERT INTO Version (CreateDTUTC, UID, AppVersion, DbVersion) VALUES ('2023-05-02', '{B}', 0, 0)"_s);
    TRecordingLogger log;
    TQBX_DbLocalController::AppStart(&log);  // does not raise
    EXPECT_TRUE(log.Lines.contains(u"[DbUpgrade] ERR! WriteDbVersion 1."_s)) << log.Lines.join(u"\n"_s).toStdString();
    TQBX_DbLocalController::AppTerminate();
    for (const QString& c : AddedByVersion1()) EXPECT_TRUE(Columns(DbPath(), TQBX_DbTabella::PO).contains(c)) << c;
    EXPECT_EQ(Scalar(DbPath(), u"SELECT COUNT(*) FROM PO WHERE TotGG = 0 AND DatiUlteriori = ''"_s), 2);
    EXPECT_EQ(Scalar(DbPath(), u"SELECT COUNT(*) FROM Version WHERE DbVersion = 0"_s), 2);
    // The next start meets the columns in place and starts again, and a booking saves.
    TQBX_DbLocalController::AppStart(nullptr);
    TBooking_RepositoryEmbedded repository;
    auto booking = booking_db_test::Booking(u"V2"_s, booking_db_test::D(7, 10), booking_db_test::D(7, 12));
    QString error;
    EXPECT_TRUE(repository.Insert(booking.get(), 1, nullptr, &error)) << error;
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(Scalar(DbPath(), u"SELECT COUNT(*) FROM PO WHERE Codice = 'V2'"_s), 1);
}

TEST_F(DbLocalController, ADatabaseFileWithoutTablesGetsTheSchema) {
    for (const QByteArray& contenuto : {QByteArray(), QByteArray("SQLite format 3")}) {
        if (contenuto.isEmpty()) {
            ASSERT_TRUE(TTempDocumentsFolder::WriteFile(DbPath(), QByteArray()));  // 0 bytes
        } else {
            QFile::remove(DbPath());
            Open(DbPath())->ExecSQL(u"CREATE TABLE T (X); DROP TABLE T;"_s);  // a database with no table
        }
        TRecordingLogger log;
        TQBX_DbLocalController::AppStart(&log);
        EXPECT_TRUE(log.Lines.contains(u"[LOCAL DB] \""_s + DbPath() + u"\" non aveva tabelle: schema creato;"_s));
        TQBX_DbLocalController::AppTerminate();
        for (TQBX_DbTabella t :
             {TQBX_DbTabella::Version, TQBX_DbTabella::PO, TQBX_DbTabella::PO_POSS, TQBX_DbTabella::PO_COD})
            EXPECT_EQ(Columns(DbPath(), t), TQBX_DbSchema::Colonne(t)) << TQBX_DbSchema::NomeTabella(t).toStdString();
        EXPECT_EQ(StoredVersion(DbPath()), 1);
    }
}

TEST_F(DbLocalController, ADatabaseThatCannotBeOpenedIsKeptByteForByteAndNamedWithTheReason) {
    MakeTemplate();
    QByteArray intestazioneRovinata;
    {
        // A real database whose header is damaged.
        const QString sano = FDocs.Path() + u"/sano.sdb"_s;
        TQBX_DbLocalController::CreaDatabaseDaSchema(sano);
        QFile f(sano);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        intestazioneRovinata = f.readAll();
        intestazioneRovinata.replace(0, 16, QByteArray(16, 'x'));
    }
    for (const QByteArray& danneggiato : {QByteArray("questo non è un database\n"), intestazioneRovinata}) {
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(DbPath(), danneggiato));
        const QString msg = MessageOf([] { TQBX_DbLocalController::AppStart(nullptr); });
        EXPECT_EQ(msg, u"Il database delle prenotazioni \""_s + DbPath() +
                           u"\" non può essere aperto: il file non è un database o è danneggiato (file is not a "_s
                           u"database). Il file non è stato modificato: ripristinarlo da una copia di sicurezza o "_s
                           u"rivolgersi all'assistenza."_s);
        EXPECT_FALSE(msg.contains(u"Connection == NULL"_s));
        EXPECT_FALSE(GetDbConnectionManager().IsPooledConnectionActive());
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(DbPath()), danneggiato);  // never replaced by the template
        TQBX_DbLocalController::AppTerminate();
    }
}

// A start on a read-only database names it and its "-shm" file and opens nothing; once the
// database is writable again the next start works, also with a "-shm" file an earlier start
// left read-only.
TEST_F(DbLocalController, AReadOnlyDatabaseIsToldWithItsShmFileAndAStartAfterTheMendWorks) {
    MakeTemplate();
    TQBX_DbLocalController::AppStart(nullptr);
    TQBX_DbLocalController::AppTerminate();
    Open(DbPath())->ExecSQL(u"INSERT INTO PO_COD (DeviceId) VALUES ('kept')"_s);
    const QFileDevice::Permissions writable = QFile::permissions(DbPath());
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(DbPath(), readOnly));
    QFile::remove(DbPath() + u"-shm"_s);
    const QString msg = MessageOf([] { TQBX_DbLocalController::AppStart(nullptr); });
    EXPECT_EQ(msg, u"Il database delle prenotazioni \""_s + DbPath() +
                       u"\" è in sola lettura: le prenotazioni non possono essere registrate. Rendere scrivibili i file \""_s +
                       DbPath() + u"\" e \""_s + DbPath() + u"-shm\" (e \""_s + DbPath() +
                       u"-wal\", se presente) e riavviare il programma."_s);
    EXPECT_FALSE(QFile::exists(DbPath() + u"-shm"_s));  // nothing left read-only beside it
    TQBX_DbLocalController::AppTerminate();

    // The database mended, its "-shm" still read-only from an earlier start.
    ASSERT_TRUE(QFile::setPermissions(DbPath(), writable));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(DbPath() + u"-shm"_s, QByteArray()));
    ASSERT_TRUE(QFile::setPermissions(DbPath() + u"-shm"_s, readOnly));
    TQBX_DbLocalController::AppStart(nullptr);
    EXPECT_TRUE(QFile::permissions(DbPath() + u"-shm"_s) & QFileDevice::WriteOwner);
    TQBX_DbLocalController::AppTerminate();
    Open(DbPath())->ExecSQL(u"INSERT INTO PO_COD (DeviceId) VALUES ('after')"_s);
    EXPECT_EQ(Scalar(DbPath(), u"SELECT COUNT(*) FROM PO_COD WHERE DeviceId IN ('kept', 'after')"_s), 2);
}

// A database whose mode lets nobody read it is said as not readable, with the system's reason,
// not as a read-only one; nothing is opened or written beside it.
TEST_F(DbLocalController, ADatabaseNobodyMayReadIsToldAsNotReadableWithTheSystemsReason) {
    MakeTemplate();
    TQBX_DbLocalController::AppStart(nullptr);
    TQBX_DbLocalController::AppTerminate();
    const QByteArray before = TTempDocumentsFolder::ReadFile(DbPath());
    const QFileDevice::Permissions writable = QFile::permissions(DbPath());
    QFile::remove(DbPath() + u"-shm"_s);
    QFile::remove(DbPath() + u"-wal"_s);
    ASSERT_TRUE(QFile::setPermissions(DbPath(), QFileDevice::Permissions()));
    const QString msg = MessageOf([] { TQBX_DbLocalController::AppStart(nullptr); });
    ASSERT_TRUE(QFile::setPermissions(DbPath(), writable));
    EXPECT_EQ(msg, u"Il database delle prenotazioni \""_s + DbPath() + u"\" non può essere letto ("_s +
                       QString::fromLocal8Bit(std::strerror(EACCES)) +
                       u"): le prenotazioni non possono essere lette né registrate. Rendere leggibili e scrivibili i file \""_s +
                       DbPath() + u"\" e \""_s + DbPath() + u"-shm\" (e \""_s + DbPath() + u"-wal\", se presente) e riavviare il programma."_s);
    EXPECT_FALSE(msg.contains(u"sola lettura"_s));
    EXPECT_FALSE(QFile::exists(DbPath() + u"-shm"_s));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(DbPath()), before);
}

TEST_F(DbLocalController, WithoutConsentAMissingDatabaseIsNotCreated) {
    MakeTemplate();
    const QString msg = MessageOf([] { TQBX_DbLocalController::AppStart(nullptr, false); });
    EXPECT_EQ(msg, u"Il database delle prenotazioni \""_s + DbPath() + u"\" non c'è e non è stato creato."_s);
    EXPECT_FALSE(QFileInfo::exists(DbPath()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(DbPath()).path()));
}

TEST_F(DbLocalController, WhatAnInterruptedCreationLeftIsRemovedAtTheNextStart) {
    const QString cartella = FDocs.Season() + u"/Db/"_s;
    const QStringList avanzi = {u"cx2.sdb.new-1A2B3C4D.sdb"_s, u"cx2.sdb.new-1A2B3C4D.sdb-wal"_s,
                                u"cx2.sdb.new-1A2B3C4D.sdb-shm"_s, u"cx2.sdb.new-99999999.sdb-journal"_s};
    for (const QString& nome : avanzi) ASSERT_TRUE(TTempDocumentsFolder::WriteFile(cartella + nome, "x"));
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(cartella + u"cx2.sdb.new-notes.txt"_s, "kept"));
    TRecordingLogger log;
    TQBX_DbLocalController::AppStart(&log);
    for (const QString& nome : avanzi) {
        EXPECT_FALSE(QFileInfo::exists(cartella + nome)) << nome;
        EXPECT_TRUE(log.Lines.contains(u"[LOCAL DB] Rimosso \""_s + nome + u"\": creazione del database interrotta;"_s));
    }
    EXPECT_TRUE(QFileInfo::exists(cartella + u"cx2.sdb.new-notes.txt"_s));  // not one of them
    EXPECT_TRUE(QFileInfo::exists(DbPath()));
}

TEST_F(DbLocalController, EveryPooledConnectionEnforcesForeignKeysInWalMode) {
    TQBX_DbLocalController::AppStart(nullptr);
    TQBX_PooledConnection c = GetDbConnectionManager().CreatePooledConnection(true);
    ASSERT_TRUE(c);
    TSQLiteQuery q(*c);
    q.SetSQL(u"PRAGMA foreign_keys"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    q.SetSQL(u"PRAGMA journal_mode"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), u"wal"_s);
    // the spots of a booking go with it
    const QUuid po = QUuid::createUuid();
    TSQLiteQuery ins(*c);
    ins.SetSQL(
        u"INSERT INTO PO (POId, DataOraCreazione, CreataSorgente, NumeroDiModifiche, ClientRowState, Codice, Stato, "
        u"DataOraU, DataOraDaM, DataOraAP, DataOraDa, DataOraA, ContractType, TotGG, OspiteTipo, TotAdulti, TotMinori, "
        u"TotBambini, OspiteFlag, TotDaPagare, TotPagato, TotResiduo, Pagato, Dati, DatiUlteriori) VALUES (:Id, "
        u"'2024-07-01', 0, 0, 1, 'A1', 1, 0, 1, 1, '2024-07-10', '2024-07-12', 0, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, '{}', "
        u"'')"_s);
    ins.ParamByName(u"Id"_s).SetAsGuid(po);
    ins.ExecSQL();
    ins.SetSQL(u"INSERT INTO PO_POSS (PO_POSS_Id, ParentPOId, AreaId, CellaId) VALUES (:P, :Parent, :A, :C)"_s);
    ins.ParamByName(u"P"_s).SetAsGuid(QUuid::createUuid());
    ins.ParamByName(u"Parent"_s).SetAsGuid(po);
    ins.ParamByName(u"A"_s).SetAsGuid(QUuid::createUuid());
    ins.ParamByName(u"C"_s).SetAsGuid(QUuid::createUuid());
    ins.ExecSQL();
    ins.ParamByName(u"P"_s).SetAsGuid(QUuid::createUuid());
    ins.ParamByName(u"Parent"_s).SetAsGuid(QUuid::createUuid());  // no such booking
    EXPECT_THROW(ins.ExecSQL(), ESQLiteError);
    c->ExecSQL(u"DELETE FROM PO"_s);
    q.SetSQL(u"SELECT COUNT(*) FROM PO_POSS"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
}

TEST_F(DbLocalController, DefinitionResolvesMacrosAndAddsTheConnectionSettings) {
    TQBX_DbLocalConnectionDefinition_Calvexa2015 def(u"$(DOC)\\Calvexa2024\\Db\\cx2.sdb"_s, true,
                                                     TQBX_DbLocalController::ParametriDiConnessione());
    EXPECT_EQ(def.GetDbPathAndName(), DbPath());
    EXPECT_EQ(
        def.CreateConnectionDefinitionParametes(TDbConnectionLockingModeEnum::DbConnectionLockingMode_Pooled),
        (QStringList{u"DriverID=SQLite"_s, u"Database="_s + DbPath(), u"ForeignKeys=On"_s, u"BusyTimeout=5000"_s}));
}

TEST_F(DbLocalController, DDLOnADatabaseWithTheBookingsTableReportsOnlyThatTable) {
    QDir().mkpath(FDocs.Season() + u"/Db"_s);
    auto conn = Open(DbPath());
    conn->ExecSQL(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO));
    auto result = TQBX_DbLocalController::DDL_CreateDb(*conn);
    EXPECT_EQ(result->FNumeroDiErrori, 1);
    EXPECT_EQ(result->FErrorText, u"[TQBX_DbLocalController.DDL_CreateDb] Errore: Tabella Prenotazioni."_s);
    for (TQBX_DbTabella t : {TQBX_DbTabella::Version, TQBX_DbTabella::PO_POSS, TQBX_DbTabella::PO_COD})
        EXPECT_TRUE(TQBX_DbSchema::TableExists(*conn, t));
    EXPECT_FALSE(conn->InTransaction());
}

TEST_F(DbLocalController, DDLOnAClosedConnectionCountsTheException) {
    TSQLiteConnection closed({u"Database="_s + DbPath()});
    auto result = TQBX_DbLocalController::DDL_CreateDb(closed);
    EXPECT_EQ(result->FNumeroDiErrori, 1);
    EXPECT_TRUE(result->FErrorText.startsWith(u"[TQBX_DbLocalController.DDL_CreateDb] Errore: "_s));
}

TEST_F(DbLocalController, CreateDbTaskMakesTheDatabaseUsable) {
    QDir().mkpath(FDocs.Season() + u"/Db"_s);
    TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
        DbPath(), true, TQBX_DbLocalController::ParametriDiConnessione()));
    TQBX_DbLocalController::CreateDb_IfNotExists();
    EXPECT_FALSE(TQBX_DbLocalController::PuoiUsareIlDatabase());  // until its end runs on this thread
    QElapsedTimer waited;
    waited.start();
    while (!TQBX_DbLocalController::PuoiUsareIlDatabase() && waited.elapsed() < calvexa_test::kHangMs) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_TRUE(TQBX_DbLocalController::PuoiUsareIlDatabase());
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(Columns(DbPath(), TQBX_DbTabella::PO), TQBX_DbSchema::Colonne(TQBX_DbTabella::PO));
}

TEST_F(DbLocalController, DropDbRemovesTheBookingsTableOnly) {
    TQBX_DbLocalController::AppStart(nullptr);
    TQBX_DbLocalController::DropDb();
    TQBX_DbLocalController::AppTerminate();
    EXPECT_EQ(Columns(DbPath(), TQBX_DbTabella::PO), QStringList());
    EXPECT_EQ(Scalar(DbPath(),
                     u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'po\\_%' "
                     u"ESCAPE '\\'"_s),
              0);
    EXPECT_EQ(Columns(DbPath(), TQBX_DbTabella::PO_COD), TQBX_DbSchema::Colonne(TQBX_DbTabella::PO_COD));
}

// ---------------------------------------------------------------- starts at once on a new folder

// One good bookings database in the folder and nothing else of its making beside it.
void ControllaUnDatabaseSano(const QString& a_db) {
    ASSERT_TRUE(QFileInfo(a_db).isFile());
    {
        auto conn = Open(a_db);
        TSQLiteQuery q(*conn);
        q.SetSQL(u"PRAGMA integrity_check"_s);
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), u"ok"_s);
    }
    for (TQBX_DbTabella t : {TQBX_DbTabella::Version, TQBX_DbTabella::PO, TQBX_DbTabella::PO_POSS, TQBX_DbTabella::PO_COD})
        EXPECT_EQ(Columns(a_db, t), TQBX_DbSchema::Colonne(t)) << TQBX_DbSchema::NomeTabella(t).toStdString();
    const QStringList accanto = QDir(QFileInfo(a_db).path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(accanto.filter(u".new-"_s), QStringList());
    EXPECT_EQ(accanto.filter(u".lock"_s), QStringList());
}

TEST_F(DbLocalController, CreationsAndCleanUpsAtOnceOnANewFolderEndWithOneGoodDatabase) {
    // Two creators and a start's clean-up at once, a few rounds, from the template and from the schema.
    for (const bool conModello : {false, true}) {
        if (conModello) MakeTemplate();
        for (int giro = 0; giro < 3; ++giro) {
            SCOPED_TRACE(u"modello %1, giro %2"_s.arg(int(conModello)).arg(giro).toStdString());
            QDir(QFileInfo(DbPath()).path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(DbPath()).path()));
            constexpr int kCreatori = 2;
            std::latch via(kCreatori + 1);
            std::vector<QString> errori(kCreatori + 1);
            std::vector<std::thread> fili;
            for (int i = 0; i < kCreatori; ++i)
                fili.emplace_back([&, i] {
                    via.arrive_and_wait();
                    errori[size_t(i)] = MessageOf([] { TQBX_DbLocalController::CopiaModelloSeNecessario(); });
                });
            fili.emplace_back([&] {
                via.arrive_and_wait();
                errori[kCreatori] = MessageOf([] { (void)TQBX_DbLocalController::RimuoviCreazioniInterrotte(); });
            });
            for (auto& f : fili) f.join();
            for (const QString& e : errori) EXPECT_EQ(e, QString());
            ControllaUnDatabaseSano(DbPath());
        }
    }
}

// The creation's turn is the system's lock: the lock file a creation that ended left behind,
// whatever it holds or is, keeps no start waiting.
TEST_F(DbLocalController, ACreationLockFileLeftBehindKeepsNoStartWaiting) {
    const QString turno = DbPath() + u".creazione.lock"_s;
    const struct {
        const char* Nome;
        std::function<void()> Lascia;
    } casi[] = {
        {"empty", [&] { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(turno, {})); }},
        {"an earlier version's", [&] { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(turno, "4242\ncalvexa\ncassa-due\n")); }},
        {"naming this process",
         [&] { ASSERT_TRUE(TTempDocumentsFolder::WriteFile(turno, QByteArray::number(QCoreApplication::applicationPid()))); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(turno)); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        QDir(QFileInfo(DbPath()).path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(DbPath()).path()));
        c.Lascia();
        EXPECT_EQ(MessageOf([] { TQBX_DbLocalController::AppStart(nullptr); }), QString());
        TQBX_DbLocalController::AppTerminate();
        ControllaUnDatabaseSano(DbPath());
    }
}

constexpr const char* kFiglioDocumenti = "CALVEXA_TEST_DB_CREATION_DOCUMENTS";

// Run only as a child of the test below: one start of the database on the folder it is given,
// when told to go.
TEST(DbLocalControllerStartsAtOnce, ChildStart) {
    if (!calvexa_test::DocumentiDelGenitore(kFiglioDocumenti))
        GTEST_SKIP() << "child mode of TwoProgramsStartingAtOnceOnANewFolderBothStart";
    TCalvexaPathHelper::InizializzaUnit();
    std::cout << "pronto" << std::endl;
    std::string via;
    std::getline(std::cin, via);
    const QString errore = MessageOf([] {
        TQBX_DbLocalController::AppStart(nullptr);
        TQBX_DbLocalController::AppTerminate();
    });
    std::cout << (errore.isEmpty() ? std::string("avviato") : "errore: " + errore.toStdString()) << std::endl;
}

TEST_F(DbLocalController, TwoProgramsStartingAtOnceOnANewFolderBothStart) {
    constexpr int kProgrammi = 3;
    std::vector<std::unique_ptr<QProcess>> figli;
    for (int i = 0; i < kProgrammi; ++i) {
        figli.push_back(calvexa_test::AvviaCasoFiglio(u"DbLocalControllerStartsAtOnce.ChildStart"_s,
                                                      {{QString::fromLatin1(kFiglioDocumenti), FDocs.Path()}}));
        ASSERT_TRUE(figli.back()->waitForStarted(calvexa_test::kHangMs));
    }
    // Every one ready before any goes, so that they meet the missing database together.
    QList<QByteArray> uscite(kProgrammi);
    for (int i = 0; i < kProgrammi; ++i) {
        QProcess& p = *figli[size_t(i)];
        ASSERT_TRUE(calvexa_test::LeggiFinoA(p, "pronto\n", uscite[i])) << p.readAllStandardError().toStdString();
    }
    for (auto& p : figli) p->write("via\n");
    for (auto& p : figli) ASSERT_TRUE(p->waitForBytesWritten(calvexa_test::kHangMs));
    for (int i = 0; i < kProgrammi; ++i) {
        QProcess& p = *figli[size_t(i)];
        ASSERT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
        uscite[i] += p.readAllStandardOutput();
        EXPECT_TRUE(uscite[i].contains("avviato\n")) << uscite[i].toStdString() << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), 0);
    }
    ControllaUnDatabaseSano(DbPath());
    EXPECT_EQ(StoredVersion(DbPath()), 1);
}

}  // namespace
