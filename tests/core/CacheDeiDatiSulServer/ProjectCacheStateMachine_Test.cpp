#include <gtest/gtest.h>
#include "Exception_Unit.h"
#include "DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <optional>

#include "../Modelli/RootTestSupport.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "DeviceAuthTestSupport.h"
#include "FakeLanServer.h"
#include "FakeProjectTable.h"
#include "FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "TClientConnectionController_Unit.h"
#include "TDbLocationCfg_Repository_Unit.h"
#include "TProgetto_CacheLocale_StateMachine_Unit.h"
#include "TProjectLocalCache_Unit.h"
#include "TReadProjectFromServer_Unit.h"
#include "TThreadStringBuilder_Unit.h"
#include "Format_Unit.h"
#include "TestSupport.h"
#include "TmORMot_ClientController_Unit.h"
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace ProjectCacheStateMachine_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;
using F = TProgetto_CacheLocale_StateMachine_Funzione_Enum;
using ProjectCacheStateMachine_Test_R = TProgetto_CacheLocale_StateMachine_ResultEnum;
using U = TAggiornaUI_Enum;

namespace {
class ProjectCacheStateMachineTest : public root_test::RootTest {
public:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        ASSERT_TRUE(device_auth_test::SalvaAutorizzazione());
        ASSERT_TRUE(FServer.Start());
        auto client = std::make_shared<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                                                                 restclient_test::TimeoutsFactory(1000, 1000, 3000));
        FCfg = restclient_test::LanCfg(FServer.Port());
        client->SetDbLocationCfg(&FCfg);
        ASSERT_TRUE(client->Connect());
        GetClientConnectionController().FmORMotClientController = client;
    }
    void TearDown() override {
        GetClientConnectionController().FmORMotClientController.reset();
        RootTest::TearDown();
    }
    void SalvaCfg(TDbRole_Enum a_ruolo) {
        FCfg.FDBRole = a_ruolo;
        QString err;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&FCfg, err)) << err.toStdString();
    }
    int64_t AggiungiProgettoSulServer() {
        TSQLRecordDefinizioneProgetto r;
        r.UID = u"{PROJECT}"_s;
        r.Nome = u"Lido"_s;
        TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
        return FTable.Add(r);
    }
    // Runs the check and waits (pumping events) for its end or for a state that stops it.
    void Esegui(F a_funzione) {
        FStati.clear();
        FFinito = false;
        FMachine = std::make_unique<TProgetto_CacheLocale_StateMachine>(nullptr);
        FMachine->FOnProgress = [this](U a_s) {
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            FStati.append(a_s);
        };
        FMachine->FOnTerminato = [this](ProjectCacheStateMachine_Test_R a_r, int64_t a_id) {
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            FFinito = true;
            FRisultato = a_r;
            FId = a_id;
        };
        FMachine->AvviaControlloCacheLocale(a_funzione);
        QDeadlineTimer deadline(15000);
        while (FMachine->TaskInCorso() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
        ASSERT_FALSE(FMachine->TaskInCorso());
    }
    static int LogSalvati() {
        const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
        return list ? int(list->size()) : -1;
    }

    FakeLanServer FServer;
    FakeProjectTable FTable{FServer};
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
    TDbLocationCfg FCfg;
    std::unique_ptr<TProgetto_CacheLocale_StateMachine> FMachine;
    QList<U> FStati;
    bool FFinito = false;
    ProjectCacheStateMachine_Test_R FRisultato = ProjectCacheStateMachine_Test_R::pclsm_Err;
    int64_t FId = -1;
};
}  // namespace

TEST_F(ProjectCacheStateMachineTest, ADeviceWithoutRoleOnAnEmptyServerBecomesPrimaryAndRegistersItsProject) {
    SalvaCfg(TDbRole_Enum::dbr_NonSpecificato);
    Esegui(F::pclsm_f_Controlla);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_OK);
    EXPECT_GT(FId, 0);
    EXPECT_EQ(FTable.Count(), 1);
    TDbRole_Enum ruolo = TDbRole_Enum::dbr_NonSpecificato;
    ASSERT_TRUE(TDbLocationCfg_Factory::DeterminaRuolo(ruolo));
    EXPECT_EQ(ruolo, TDbRole_Enum::dbr_Primario);
    EXPECT_EQ(FStati, (QList<U>{U::aui_ScritturaDelProgettoSulServerInCorso, U::aui_ScritturaDelProgettoSulServerEseguita}));
    // The finished run's log is saved and the machine's log emptied.
    ASSERT_EQ(LogSalvati(), 1);
    const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
    QFile f(list->front()->FFullPathAndName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(testo.contains(u"Verifica della sincronizzazione del Progetto."_s));
    EXPECT_TRUE(testo.contains(u"Determinato automaticamente ruolo primario, perché il server non contiene il progetto."_s));
    EXPECT_TRUE(testo.contains(u"Il progetto è stato registrato sul server."_s));
    EXPECT_TRUE(testo.contains(u"Procedura di sincronizzazione conclusa. Risultato: RIUSCITO."_s));
    EXPECT_EQ(FMachine->Log()->Length(), 0);

    // Now the copy matches the server: a check ends at once, an import still waits for the operator.
    Esegui(F::pclsm_f_Controlla);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_OK);
    EXPECT_EQ(FStati, QList<U>{U::aui_Finito_Uguale});
    Esegui(F::pclsm_f_Importa);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Wait_Conferma_Copia_DAserver_Aclient);
    EXPECT_EQ(FTable.Count(), 1);
}

TEST_F(ProjectCacheStateMachineTest, ASecondaryDeviceIsAskedToTakeTheServerProjectAndKeepsTheLogForTheConfirmation) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    const int64_t id = AggiungiProgettoSulServer();
    Esegui(F::pclsm_f_Controlla);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Wait_Conferma_Copia_DAserver_Aclient);
    EXPECT_EQ(FId, id);
    EXPECT_EQ(FStati, QList<U>{U::aui_Wait_Conferma_Copia_DAserver_Aclient});
    EXPECT_EQ(LogSalvati(), 0);
    const QString log = FMachine->Log()->ToString();
    EXPECT_TRUE(log.contains(u"Il progetto presente sul server deve essere copiato in questo dispositivo."_s));
    EXPECT_TRUE(log.contains(u"Procedura di sincronizzazione sospesa per richiesta di conferma."_s));
}

TEST_F(ProjectCacheStateMachineTest, APrimaryDeviceWhoseCopyIsNewerOffersToOverwriteTheServer) {
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    const int64_t id = AggiungiProgettoSulServer();
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    // Invalidated after the server's last change: this device changed last.
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().InvalidateCache());
    Esegui(F::pclsm_f_Controlla);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Wait_Conferma_Copia_DAclient_Aserver);
    EXPECT_EQ(FId, id);
    EXPECT_TRUE(FMachine->Log()->ToString().contains(u"Il progetto sul dispositivo è più recente del progetto sul server."_s));
}

TEST_F(ProjectCacheStateMachineTest, FailuresStopWithTheirStateAndOnlyEndedRunsSaveALog) {
    struct Case {
        const char* name;
        std::function<void(ProjectCacheStateMachineTest&)> prepare;
        F funzione;
        U stato;
        bool finito;
        QString riga;
    };
    const QList<Case> cases = {
        {"embedded configuration",
         [](ProjectCacheStateMachineTest&) { ASSERT_TRUE(TDbLocationCfg_Factory::SaveEmbedded()); },
         F::pclsm_f_Controlla, U::aui_Err_DbLocationCfg_DiversoDaLAN, false,
         u"La configurazione di controllo della connessione al server non è impostata su \"Rete locale\"."_s},
        {"unreadable server",
         [](ProjectCacheStateMachineTest& t) {
             t.SalvaCfg(TDbRole_Enum::dbr_Secondario);
             t.FTable.SetFailing(true);
         },
         F::pclsm_f_Controlla, U::aui_Err_LetturaDelServer_NumeroDiProgetti, false,
         u"Errore: Impossibile determinare i progetti presenti sul server."_s},
        {"secondary on an empty server",
         [](ProjectCacheStateMachineTest& t) { t.SalvaCfg(TDbRole_Enum::dbr_Secondario); }, F::pclsm_f_Controlla,
         U::aui_Err_Secondario_ServerVuoto, true,
         u"Il server non contiene il progetto: è necessario registrare il progetto sul server."_s},
        {"two projects on export",
         [](ProjectCacheStateMachineTest& t) {
             t.SalvaCfg(TDbRole_Enum::dbr_Primario);
             t.AggiungiProgettoSulServer();
             t.AggiungiProgettoSulServer();
         },
         F::pclsm_f_Esporta, U::aui_Err_Primario, true, u"---Funzione di esportazione---"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FTable.SetFailing(false);
        const auto vecchi = TProgetto_LogFile_List::GetCommonDBBACK_For();
        for (const auto& it : *vecchi) QFile::remove(it->FFullPathAndName);
        c.prepare(*this);
        Esegui(c.funzione);
        EXPECT_EQ(FStati, QList<U>{c.stato});
        EXPECT_EQ(FFinito, c.finito);
        if (c.finito) {
            EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Err);
            EXPECT_EQ(LogSalvati(), 1);
        } else {
            EXPECT_EQ(LogSalvati(), 0);
            EXPECT_TRUE(FMachine->Log()->ToString().contains(c.riga)) << FMachine->Log()->ToString().toStdString();
        }
    }
}

TEST_F(ProjectCacheStateMachineTest, WithoutAValidAuthorisationTheCheckStopsBeforeAnyServerCall) {
    using device_auth_test::TAuth;
    const struct {
        const char* name;
        std::optional<TAuth> auth;
        QString riga;
    } cases[] = {
        {"missing", std::nullopt, u"Autorizzazione non esiste o non può essere interpretata."_s},
        {"tampered", TAuth::Manomessa, u"Autorizzazione è stata modificata illecitamente."_s},
        {"revoked code", TAuth::CodiceNonValido, u"Codice di Autorizzazione non valido."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A primary device facing an empty server would otherwise register its project there.
        SalvaCfg(TDbRole_Enum::dbr_Primario);
        (void)TClientDeviceAuth_ClientSide_File_LocalFileHelper().DeleteFile();
        if (c.auth) ASSERT_TRUE(device_auth_test::SalvaAutorizzazione(*c.auth));
        const auto vecchi = TProgetto_LogFile_List::GetCommonDBBACK_For();
        for (const auto& it : *vecchi) QFile::remove(it->FFullPathAndName);
        FServer.ClearCalls();
        Esegui(F::pclsm_f_Controlla);
        EXPECT_EQ(FStati, QList<U>{U::aui_Err_DbLocationCfg_FileAssenteORotto});
        EXPECT_FALSE(FFinito);
        EXPECT_EQ(FServer.Calls().size(), 0);
        EXPECT_EQ(FTable.Count(), 0);
        EXPECT_EQ(LogSalvati(), 0);
        EXPECT_TRUE(FMachine->Log()->ToString().contains(c.riga)) << FMachine->Log()->ToString().toStdString();
    }
    // A valid one again: the run goes on and the primary device registers its project.
    ASSERT_TRUE(device_auth_test::SalvaAutorizzazione());
    Esegui(F::pclsm_f_Controlla);
    EXPECT_TRUE(FFinito);
    EXPECT_EQ(FTable.Count(), 1);
}

TEST_F(ProjectCacheStateMachineTest, AMachineDroppedMidRunFinishesUntold) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    AggiungiProgettoSulServer();
    FServer.SetMinimumDelay(150);
    bool detto = false;
    {
        TProgetto_CacheLocale_StateMachine m(nullptr);
        m.FOnTerminato = [&](ProjectCacheStateMachine_Test_R, int64_t) { detto = true; };
        m.AvviaControlloCacheLocale(F::pclsm_f_Controlla);
    }
    QDeadlineTimer deadline(5000);
    while (QThreadPool::globalInstance()->activeThreadCount() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    EXPECT_FALSE(detto);
}

TEST(ProjectSyncLogFiles, DateStampedNamesParseBackAndBadStampsAreRefused) {
    struct Case {
        QString text;
        bool ok;
        QString nameAndExt;
        QDateTime when;
    };
    const QList<Case> cases = {
        {u"synclog_(BK2024-05-07_09-05-03).txt"_s, true, u"synclog.txt"_s, QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3), Qt::UTC)},
        {u"synclog_(BK2024-5-7_9-5-3).txt"_s, true, u"synclog.txt"_s, QDateTime(QDate(2024, 5, 7), QTime(9, 5, 3), Qt::UTC)},
        {u"synclog_(BK2024-13-07_09-05-03).txt"_s, false, u"synclog.txt"_s, {}},
        {u"synclog_(BKabc).txt"_s, false, u"synclog.txt"_s, {}},
        {u"synclog.txt"_s, false, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString name;
        TDateTime dt = 0;
        EXPECT_EQ(TFileName_Date_Helper::ParseBackupFileNameAndExt(c.text, name, dt), c.ok);
        if (c.ok) {
            EXPECT_EQ(name, c.nameAndExt);
            EXPECT_EQ(DateTimeCore::ToQDateTimeNaive(dt), c.when);
        }
    }
    const QString made = TFileName_Date_Helper::GetBackupFileNameAndExt(u"/x/log"_s);
    EXPECT_TRUE(made.startsWith(u"log_(BK"_s) && made.endsWith(u")."_s)) << made.toStdString();
    EXPECT_THROW(TFileName_Date_Helper::GetBackupFileNameAndExt(QString()), Exception);
}

TEST_F(ProjectCacheStateMachineTest, OnlyTheElevenNewestLogsStay) {
    const QString folder = TProgetto_LogFile_List::GetCommonDBBACKPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 1; i <= 12; ++i) {
        QFile f(folder + Format(u"/synclog_(BK2024-05-%.2d_10-00-00).txt"_s, {i}));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile(folder + u"/synclog_(BKnot-a-stamp).txt"_s).open(QIODevice::WriteOnly);
    TProgetto_LogFile_List::EliminaTutti_TranneUltimi();
    EXPECT_FALSE(QFile::exists(folder + u"/synclog_(BK2024-05-01_10-00-00).txt"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BK2024-05-02_10-00-00).txt"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BKnot-a-stamp).txt"_s));
    EXPECT_EQ(LogSalvati(), 11);
}

}  // namespace ProjectCacheStateMachine_Test_detail
