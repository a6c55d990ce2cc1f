/*
 * Runs the project synchronisation check against a fake LAN server and compares what it reports:
 * the UI states, the final result, the project id and the log text. The fixture connects a real
 * client to the fake server, and its Esegui starts a machine and pumps events until the run is
 * over. A run either reaches its end callback or stops with an error state alone, and the tests
 * tell the two apart. Logs of concluded runs go to date-stamped files, while suspended or stopped
 * runs keep theirs in the machine. The remaining tests cover those files: naming, parsing,
 * pruning, listing and deletion.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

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
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "CacheDeiDatiSulServer/TReadProjectFromServer_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "TestSupport.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"
#include "Foundation/TTimeLogHelper_Unit.h"
#include <QFileInfo>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace ProjectCacheStateMachine_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;
using F = TProgetto_CacheLocale_StateMachine_Funzione_Enum;
using ProjectCacheStateMachine_Test_R = TProgetto_CacheLocale_StateMachine_ResultEnum;
using U = TAggiornaUI_Enum;

namespace {
// Shared fixture for the machine tests. Its members are public because the preparation lambdas in
// the case tables reach them through a reference to this base class, which protected access would
// not allow from the classes that TEST_F derives.
class ProjectCacheStateMachineTest : public root_test::RootTest {
public:
    // The order matters: the base set-up comes first, and the server must be started before its
    // port can go into FCfg. The client is handed to the shared controller after it has connected.
    // A fatal failure here makes GoogleTest skip the test body.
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
        // The controller is reached through a function and outlives the fixture, so its reference
        // to the client is dropped here, before the fixture's own server is destroyed.
        GetClientConnectionController().FmORMotClientController.reset();
        RootTest::TearDown();
    }
    // Stores the role together with the current contents of FCfg, so FCfg must already name the
    // right server port. A failed ASSERT leaves this helper but not the calling test, which
    // carries on with the failure recorded.
    void SalvaCfg(TDbRole_Enum a_ruolo) {
        FCfg.FDBRole = a_ruolo;
        QString err;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&FCfg, err)) << err.toStdString();
    }
    // Adds one project row filled from the local project and returns its id. Calling it twice
    // gives two rows with the same UID and name, which is how the tests build a server holding
    // more than one project.
    int64_t AggiungiProgettoSulServer() {
        TSQLRecordDefinizioneProgetto r;
        r.UID = u"{PROJECT}"_s;
        r.Nome = u"Lido"_s;
        TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
        return FTable.Add(r);
    }
    // Runs the check and waits (pumping events) for its end or for a state that stops it.
    void Esegui(F a_funzione) {
        // A run may stop without calling FOnTerminato, so the flag and the states are cleared
        // first. FRisultato and FId are not reset: until FFinito is true they still hold the
        // values of an earlier run.
        FStati.clear();
        FFinito = false;
        // Each run gets a new machine, and the assignment destroys the previous one. The machine
        // then stays in the fixture after the run, so a test can read its log until the next call
        // of Esegui.
        FMachine = std::make_unique<TProgetto_CacheLocale_StateMachine>(nullptr);
        FMachine->FOnProgress = [this](U a_s) {
            // Both callbacks must arrive on the application's thread, whatever thread does the
            // work, because their receivers touch the UI.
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
        QDeadlineTimer deadline(calvexa_test::kHangMs);
        // Events are pumped while waiting, since callbacks queued for the application's thread
        // would otherwise not be delivered. The deadline turns a hanging run into a failed test
        // instead of an endless loop.
        while (FMachine->TaskInCorso() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // One more round delivers what was queued between the last pump and the moment the task
        // was seen to be over.
        QCoreApplication::processEvents();
        ASSERT_FALSE(FMachine->TaskInCorso());
    }
    // Counts the listed log files. A null list gives -1, so it cannot be mistaken for an empty
    // one, which gives 0.
    static int LogSalvati() {
        const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
        return list ? int(list->size()) : -1;
    }

    FakeLanServer FServer;
    // FTable is built on FServer and so has to be declared after it. Members are destroyed in
    // reverse order, which means the machine goes first and the table still has its server while
    // it is taken down.
    FakeProjectTable FTable{FServer};
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
    TDbLocationCfg FCfg;
    std::unique_ptr<TProgetto_CacheLocale_StateMachine> FMachine;
    QList<U> FStati;
    bool FFinito = false;
    ProjectCacheStateMachine_Test_R FRisultato = ProjectCacheStateMachine_Test_R::pclsm_Err;
    // -1 differs from both values a run can report here: 0 for an error and a positive id for a
    // project.
    int64_t FId = -1;
};
}  // namespace

// With no role set and no project on the server, the run settles the role by itself.
// DeterminaRuolo is called afterwards to show that the choice was stored and not just used for
// this run.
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
    // The list is ordered from newest to oldest, so front() is the log of the latest run.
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
    // The import function does not take the shortcut for matching copies: the operator asked for a
    // transfer, so the run still ends in a request for confirmation.
    Esegui(F::pclsm_f_Importa);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Wait_Conferma_Copia_DAserver_Aclient);
    // Still the one project registered by the first run: neither of the later runs wrote another.
    EXPECT_EQ(FTable.Count(), 1);
}

TEST_F(ProjectCacheStateMachineTest, ASecondaryDeviceIsAskedToTakeTheServerProjectAndKeepsTheLogForTheConfirmation) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    const int64_t id = AggiungiProgettoSulServer();
    Esegui(F::pclsm_f_Controlla);
    // Waiting for a confirmation counts as an end too: FOnTerminato is called, with a result that
    // names the direction of the copy.
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Wait_Conferma_Copia_DAserver_Aclient);
    EXPECT_EQ(FId, id);
    EXPECT_EQ(FStati, QList<U>{U::aui_Wait_Conferma_Copia_DAserver_Aclient});
    // Nothing is written to disk yet, since the log goes on after the operator's answer. The list
    // itself exists and is empty, hence 0 and not -1.
    EXPECT_EQ(LogSalvati(), 0);
    const QString log = FMachine->Log()->ToString();
    EXPECT_TRUE(log.contains(u"Il progetto presente sul server deve essere copiato in questo dispositivo."_s));
    EXPECT_TRUE(log.contains(u"Procedura di sincronizzazione sospesa per richiesta di conferma."_s));
}

TEST_F(ProjectCacheStateMachineTest, APrimaryDeviceWhoseCopyIsNewerOffersToOverwriteTheServer) {
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    const int64_t id = AggiungiProgettoSulServer();
    // The local copy has to name this project before it is invalidated. Without a copy, a primary
    // device cannot tell which version is newer and is offered the server's project instead, as
    // the "primary check, one" row further down shows.
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    // Invalidated after the server's last change: this device changed last.
    ASSERT_TRUE(TServerCache_Info_LocalFileHelper().InvalidateCache());
    Esegui(F::pclsm_f_Controlla);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Wait_Conferma_Copia_DAclient_Aserver);
    EXPECT_EQ(FId, id);
    EXPECT_TRUE(FMachine->Log()->ToString().contains(u"Il progetto sul dispositivo è più recente del progetto sul server."_s));
}

// Separates two kinds of failure. Where the check cannot be carried out (wrong configuration,
// unreadable server) the run stops with a state, no end callback and no file. Where it reaches a
// verdict that happens to be an error, it ends with pclsm_Err and saves its log.
TEST_F(ProjectCacheStateMachineTest, FailuresStopWithTheirStateAndOnlyEndedRunsSaveALog) {
    struct Case {
        const char* name;
        std::function<void(ProjectCacheStateMachineTest&)> prepare;
        F funzione;
        U stato;
        bool finito;
        // Compared just for runs that do not end, because an ended run has already emptied the
        // machine's log into a file.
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
             // The rows share one server table that is not emptied between them, so the row that
             // adds projects stands last. Placed earlier, it would leave two projects behind for
             // the row that needs an empty server.
             t.SalvaCfg(TDbRole_Enum::dbr_Primario);
             t.AggiungiProgettoSulServer();
             t.AggiungiProgettoSulServer();
         },
         F::pclsm_f_Esporta, U::aui_Err_Primario, true, u"---Funzione di esportazione---"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the "unreadable server" row, whose setting would otherwise last into the rows
        // after it.
        FTable.SetFailing(false);
        const auto vecchi = TProgetto_LogFile_List::GetCommonDBBACK_For();
        // Logs of earlier rows are removed so that the counts of 1 or 0 below speak for this run
        // alone.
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

// Three faults in the authorisation lead to the same UI state, and just the log line tells them
// apart. The run must stop so early that the server sees no call at all.
TEST_F(ProjectCacheStateMachineTest, WithoutAValidAuthorisationTheCheckStopsBeforeAnyServerCall) {
    using device_auth_test::TAuth;
    const struct {
        const char* name;
        // nullopt means that the file stays deleted; any other value is written as a new
        // authorisation after the deletion.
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
        // Forgets the calls made so far, such as those from connecting in SetUp, so that the count
        // of 0 below covers this run alone. It has to stand directly before the run.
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
    // The primary role saved in the last pass of the loop is still in force. The authorisation is
    // therefore the one thing that changed, and the project count goes from 0 to 1.
    Esegui(F::pclsm_f_Controlla);
    EXPECT_TRUE(FFinito);
    EXPECT_EQ(FTable.Count(), 1);
}

// A machine may be destroyed while its task is still working. The task has to finish without
// touching the dead machine or calling its callback.
TEST_F(ProjectCacheStateMachineTest, AMachineDroppedMidRunFinishesUntold) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    AggiungiProgettoSulServer();
    // The delay holds back the server's replies, so that the scope below is left while the run is
    // still waiting for one.
    FServer.SetMinimumDelay(150);
    // Declared outside the inner scope because the callback captures it by reference and must
    // still find it if it is called late.
    bool detto = false;
    {
        TProgetto_CacheLocale_StateMachine m(nullptr);
        m.FOnTerminato = [&](ProjectCacheStateMachine_Test_R, int64_t) { detto = true; };
        m.AvviaControlloCacheLocale(F::pclsm_f_Controlla);
    }
    QDeadlineTimer deadline(calvexa_test::kHangMs);
    // There is no machine left to ask for TaskInCorso, so the wait watches the global thread pool
    // instead, until none of its threads is active.
    while (QThreadPool::globalInstance()->activeThreadCount() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A callback queued by the finishing task would be delivered here and set detto, so the check
    // has to come after this call.
    QCoreApplication::processEvents();
    EXPECT_FALSE(detto);
}

// Takes the stamp out of a file name and returns the name without it. Digits need no zero padding:
// "2024-5-7_9-5-3" reads as the same moment as "2024-05-07_09-05-03". Month 13, plain letters and
// a name with no stamp are refused.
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
        // Name and date are compared just for accepted names; the name given in a refused row is
        // not checked.
        if (c.ok) {
            EXPECT_EQ(name, c.nameAndExt);
            EXPECT_EQ(DateTimeCore::ToQDateTimeNaive(dt), c.when);
        }
    }
    const QString made = TFileName_Date_Helper::GetBackupFileNameAndExt(u"/x/log"_s);
    // The folder "/x/" is dropped and the dot stays even though "log" has no extension. An empty
    // name throws instead of giving a name made of the stamp alone.
    EXPECT_TRUE(made.startsWith(u"log_(BK"_s) && made.endsWith(u")."_s)) << made.toStdString();
    EXPECT_THROW(TFileName_Date_Helper::GetBackupFileNameAndExt(QString()), Exception);
}

TEST_F(ProjectCacheStateMachineTest, OnlyTheElevenNewestLogsStay) {
    const QString folder = TProgetto_LogFile_List::GetCommonDBBACKPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 1; i <= 12; ++i) {
        // The precision in %.2d pads the day to two digits, giving 05-01 to 05-12.
        QFile f(folder + Format(u"/synclog_(BK2024-05-%.2d_10-00-00).txt"_s, {i}));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(folder + u"/synclog_(BKnot-a-stamp).txt"_s).open(QIODevice::WriteOnly);
    TProgetto_LogFile_List::EliminaTutti_TranneUltimi();
    EXPECT_FALSE(QFile::exists(folder + u"/synclog_(BK2024-05-01_10-00-00).txt"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BK2024-05-02_10-00-00).txt"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BKnot-a-stamp).txt"_s));
    // Twelve dated logs less the oldest make 11. The file with the unreadable stamp is neither
    // counted nor pruned, so 12 files remain in the folder.
    EXPECT_EQ(LogSalvati(), 11);
}


// The whole decision of a run, one row each: role and projects on the server against the three
// functions, as the operator meets them.
TEST_F(ProjectCacheStateMachineTest, EveryRoleAndProjectCountDecidesAsItsTableSays) {
    using R = ProjectCacheStateMachine_Test_R;
    using D = TDbRole_Enum;
    // progetti is the number of projects put on the server before the run. It rises in
    // progettiDopo just where the run registers the project itself, from 0 to 1. ruoloDopo differs
    // from ruolo in the two rows that start without a role.
    struct Case {
        const char* name;
        D ruolo;
        int progetti;
        F funzione;
        QList<U> stati;
        R risultato;
        int progettiDopo;  // on the server after the run
        QString riga;
        D ruoloDopo;
    };
    const U In = U::aui_ScritturaDelProgettoSulServerInCorso, Fatto = U::aui_ScritturaDelProgettoSulServerEseguita;
    const U DaServer = U::aui_Wait_Conferma_Copia_DAserver_Aclient, DaClient = U::aui_Wait_Conferma_Copia_DAclient_Aserver;
    const QString registrato = u"Il progetto è stato registrato sul server."_s;
    const QString piuDiUno = u"Il server contiene più di un progetto: è necessario registrare un solo progetto sul server."_s;
    const QString vuoto = u"Il server non contiene il progetto: è necessario registrare il progetto sul server."_s;
    const QString importa = u"Importa il progetto presente sul server in questo dispositivo."_s;
    const QString esporta = u"Il progetto presente su questo dispositivo verrà copiato sul server."_s;
    // The role makes a difference for the check alone. Import and export give the same states,
    // result and text for a primary and a secondary device, which is why their rows come in
    // matching pairs. More than one project on the server is an error for all three functions, but
    // the state shown depends on the function and, in a check, on the role.
    const QList<Case> cases = {
        {"no role, empty server", D::dbr_NonSpecificato, 0, F::pclsm_f_Controlla, {In, Fatto}, R::pclsm_OK, 1,
         u"Determinato automaticamente ruolo primario, perché il server non contiene il progetto."_s, D::dbr_Primario},
        {"no role, one project", D::dbr_NonSpecificato, 1, F::pclsm_f_Controlla, {DaServer}, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient,
         1, u"Determinato automaticamente ruolo secondario."_s, D::dbr_Secondario},
        {"primary check, empty", D::dbr_Primario, 0, F::pclsm_f_Controlla, {In, Fatto}, R::pclsm_OK, 1, registrato, D::dbr_Primario},
        {"primary check, one", D::dbr_Primario, 1, F::pclsm_f_Controlla, {DaServer}, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient, 1,
         u"Non è possibile determinare quale versione del progetto sia più recente."_s, D::dbr_Primario},
        {"primary check, two", D::dbr_Primario, 2, F::pclsm_f_Controlla, {U::aui_Err_Primario_EsistePiuDiUnProgetto}, R::pclsm_Err, 2,
         u"Errore: Il server contiene più di un progetto."_s, D::dbr_Primario},
        {"secondary check, empty", D::dbr_Secondario, 0, F::pclsm_f_Controlla, {U::aui_Err_Secondario_ServerVuoto}, R::pclsm_Err, 0, vuoto,
         D::dbr_Secondario},
        {"secondary check, one", D::dbr_Secondario, 1, F::pclsm_f_Controlla, {DaServer}, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient, 1,
         u"Il progetto presente sul server deve essere copiato in questo dispositivo."_s, D::dbr_Secondario},
        {"secondary check, two", D::dbr_Secondario, 2, F::pclsm_f_Controlla, {U::aui_Err_Secondario_EsistePiuDiUnProgetto}, R::pclsm_Err,
         2, piuDiUno, D::dbr_Secondario},
        {"primary import, empty", D::dbr_Primario, 0, F::pclsm_f_Importa, {U::aui_Err_Secondario_ServerVuoto}, R::pclsm_Err, 0, vuoto,
         D::dbr_Primario},
        {"primary import, one", D::dbr_Primario, 1, F::pclsm_f_Importa, {DaServer}, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient, 1,
         importa, D::dbr_Primario},
        {"primary import, two", D::dbr_Primario, 2, F::pclsm_f_Importa, {U::aui_Err_Secondario_EsistePiuDiUnProgetto}, R::pclsm_Err, 2,
         piuDiUno, D::dbr_Primario},
        {"secondary import, empty", D::dbr_Secondario, 0, F::pclsm_f_Importa, {U::aui_Err_Secondario_ServerVuoto}, R::pclsm_Err, 0, vuoto,
         D::dbr_Secondario},
        {"secondary import, one", D::dbr_Secondario, 1, F::pclsm_f_Importa, {DaServer}, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient, 1,
         importa, D::dbr_Secondario},
        {"secondary import, two", D::dbr_Secondario, 2, F::pclsm_f_Importa, {U::aui_Err_Secondario_EsistePiuDiUnProgetto}, R::pclsm_Err,
         2, piuDiUno, D::dbr_Secondario},
        {"primary export, empty", D::dbr_Primario, 0, F::pclsm_f_Esporta, {In, Fatto}, R::pclsm_OK, 1, registrato, D::dbr_Primario},
        {"primary export, one", D::dbr_Primario, 1, F::pclsm_f_Esporta, {DaClient}, R::pclsm_Wait_Conferma_Copia_DAclient_Aserver, 1,
         esporta, D::dbr_Primario},
        {"primary export, two", D::dbr_Primario, 2, F::pclsm_f_Esporta, {U::aui_Err_Primario}, R::pclsm_Err, 2, u"Errore."_s,
         D::dbr_Primario},
        {"secondary export, empty", D::dbr_Secondario, 0, F::pclsm_f_Esporta, {In, Fatto}, R::pclsm_OK, 1, registrato, D::dbr_Secondario},
        {"secondary export, one", D::dbr_Secondario, 1, F::pclsm_f_Esporta, {DaClient}, R::pclsm_Wait_Conferma_Copia_DAclient_Aserver, 1,
         esporta, D::dbr_Secondario},
        {"secondary export, two", D::dbr_Secondario, 2, F::pclsm_f_Esporta, {U::aui_Err_Primario}, R::pclsm_Err, 2, u"Errore."_s,
         D::dbr_Secondario},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server and no local copy for every row.
        FakeLanServer server;
        ASSERT_TRUE(server.Start());
        FakeProjectTable table{server};
        // FCfg must point to this row's server before SalvaCfg stores it, or the saved
        // configuration would still name the port of an earlier one.
        FCfg = restclient_test::LanCfg(server.Port());
        auto client = std::make_shared<TmORMot_ClientController>(TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                                                                 restclient_test::TimeoutsFactory(1000, 1000, 3000));
        client->SetDbLocationCfg(&FCfg);
        ASSERT_TRUE(client->Connect());
        // Replaces the previous row's client, whose server was destroyed at the end of that pass.
        // The last client is released in TearDown.
        GetClientConnectionController().FmORMotClientController = client;
        (void)TServerCache_Info_LocalFileHelper().DeleteFile();
        SalvaCfg(c.ruolo);
        int64_t primo = 0;
        for (int i = 0; i < c.progetti; ++i) {
            // The fixture's AggiungiProgettoSulServer would write to FTable on the fixture's own
            // server, so the row is built here and added to the local table.
            TSQLRecordDefinizioneProgetto r;
            r.UID = u"{PROJECT}"_s;
            r.Nome = u"Lido"_s;
            TProgetto_CacheLocale_ORM_Helper::RiempiRecordDaProgettoLocale(r);
            const int64_t id = table.Add(r);
            // Remembers the first id, which the run has to report when it is the sole project
            // there.
            if (i == 0) primo = id;
        }
        Esegui(c.funzione);
        EXPECT_EQ(FStati, c.stati);
        // Every row here reaches the end callback, including the errors: each is a decision taken
        // on a readable server.
        ASSERT_TRUE(FFinito);
        EXPECT_EQ(FRisultato, c.risultato);
        EXPECT_EQ(table.Count(), c.progettiDopo);
        // An error names no project, even with two on the server, so the id is 0. A single project
        // is reported by its own id, and a newly registered one by a positive id that cannot be
        // known beforehand.
        if (c.risultato == R::pclsm_Err) EXPECT_EQ(FId, 0);
        if (c.progetti == 1) EXPECT_EQ(FId, primo);
        if (c.progetti == 0 && c.risultato == R::pclsm_OK) EXPECT_GT(FId, 0);
        TDbRole_Enum ruolo = TDbRole_Enum::dbr_NonSpecificato;
        ASSERT_TRUE(TDbLocationCfg_Factory::DeterminaRuolo(ruolo));
        EXPECT_EQ(ruolo, c.ruoloDopo);
        // Ended runs leave their log in a file, waiting ones keep it for the confirmation.
        QString log = FMachine->Log()->ToString();
        if (c.risultato == R::pclsm_OK || c.risultato == R::pclsm_Err) {
            EXPECT_TRUE(log.isEmpty());
            const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
            ASSERT_TRUE(list && !list->empty());
            QFile f(list->front()->FFullPathAndName);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
            // The saved file begins with the three bytes of the UTF-8 byte order mark, which are
            // cut off before decoding.
            log = QString::fromUtf8(bytes.mid(3));
        }
        EXPECT_TRUE(log.contains(c.riga)) << log.toStdString();
        if (c.risultato == R::pclsm_Err) EXPECT_TRUE(log.contains(u"La procedura non può continuare."_s));
        if (c.funzione == F::pclsm_f_Esporta) EXPECT_TRUE(log.contains(u"---Funzione di esportazione---"_s));
        if (c.funzione == F::pclsm_f_Importa) EXPECT_TRUE(log.contains(u"---Funzione di importazione---"_s));
    }
}

// A primary device whose copy names the server's one project: which way the copy goes, from the
// two last-change times and the two ids.
TEST_F(ProjectCacheStateMachineTest, APrimaryDeviceComparesItsCopyWithTheServersProject) {
    using R = ProjectCacheStateMachine_Test_R;
    // A TDateTime counts days, and a day has 86,400,000 milliseconds, so this fraction is one
    // millisecond.
    constexpr TDateTime kMs = 1.0 / 86400000.0;
    struct Case {
        const char* name;
        // Edits the cache information of a fresh local copy. The second argument is the time of
        // the server's last change, against which the rows place the local one.
        std::function<void(TServerCache_Info&, TDateTime a_serverTime)> change;
        U stato;
        R risultato;
        QString riga;
    };
    // With t as the server's time, an invalidation at exactly t counts as equal, t + 1 ms sends
    // the copy to the server and t - 1 ms fetches it. The id outranks the time: the "replaced
    // project" row is a full day newer than the server, yet its id is off by 100, so the server's
    // project wins. An id of 0 means that the copy names no project.
    const QList<Case> cases = {
        {"invalidated at the server's change", [](TServerCache_Info& i, TDateTime t) { i.FInvalidate = true; i.FInvalidateUTC = t; },
         U::aui_Primario_Uguale, R::pclsm_OK, u"Il progetto sul server e il progetto sul dispositivo sono sincronizzati."_s},
        {"invalidated one millisecond after", [](TServerCache_Info& i, TDateTime t) { i.FInvalidate = true; i.FInvalidateUTC = t + kMs; },
         U::aui_Wait_Conferma_Copia_DAclient_Aserver, R::pclsm_Wait_Conferma_Copia_DAclient_Aserver,
         u"Il progetto sul dispositivo è più recente del progetto sul server."_s},
        {"invalidated one millisecond before", [](TServerCache_Info& i, TDateTime t) { i.FInvalidate = true; i.FInvalidateUTC = t - kMs; },
         U::aui_Wait_Conferma_Copia_DAserver_Aclient, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient,
         u"Il progetto sul server è più recente del progetto sul dispositivo."_s},
        {"invalidated a day before", [](TServerCache_Info& i, TDateTime t) { i.FInvalidate = true; i.FInvalidateUTC = t - 1; },
         U::aui_Wait_Conferma_Copia_DAserver_Aclient, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient,
         u"Il progetto sul server è più recente del progetto sul dispositivo."_s},
        {"a replaced project", [](TServerCache_Info& i, TDateTime t) { i.FInvalidate = true; i.FInvalidateUTC = t + 1; i.FRecordId += 100; },
         U::aui_Wait_Conferma_Copia_DAserver_Aclient, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient,
         u"Il progetto sul server è stato sostituito."_s},
        {"a copy without a project", [](TServerCache_Info& i, TDateTime) { i.FRecordId = 0; },
         U::aui_Wait_Conferma_Copia_DAserver_Aclient, R::pclsm_Wait_Conferma_Copia_DAserver_Aclient,
         u"La configurazione della copia del progetto non esiste o non contiene un riferimento a un progetto."_s},
    };
    SalvaCfg(TDbRole_Enum::dbr_Primario);
    const int64_t id = AggiungiProgettoSulServer();
    // Read once, since no row changes the project on the server; the count checked after each run
    // confirms that none is added.
    const TDateTime serverTime = TTimeLogHelper::ToDateTime(FTable.Row(id).ModTime);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading the project again gives each row a fresh copy with the right id and undoes the
        // edits of the row before. Load, edit and save then follow in that order, because the
        // machine finds the information in the file.
        ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
        bool exists = false;
        auto info = TServerCache_Info_LocalFileHelper().LoadFromFile(exists);
        ASSERT_TRUE(info);
        c.change(*info, serverTime);
        ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(info.get()));
        Esegui(F::pclsm_f_Controlla);
        EXPECT_EQ(FStati, QList<U>{c.stato});
        ASSERT_TRUE(FFinito);
        EXPECT_EQ(FRisultato, c.risultato);
        // The id is the server's, even in the rows where the local copy names another project or
        // none.
        EXPECT_EQ(FId, id);
        EXPECT_EQ(FTable.Count(), 1);
        QString log = FMachine->Log()->ToString();
        // The one row that ends with OK has moved its log to a file; the others wait for a
        // confirmation and still hold it in the machine.
        if (c.risultato == R::pclsm_OK) {
            const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
            ASSERT_TRUE(list && !list->empty());
            QFile f(list->front()->FFullPathAndName);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            log = QString::fromUtf8(f.readAll());
        }
        EXPECT_TRUE(log.contains(c.riga)) << log.toStdString();
    }
    // A copy that matches the server ends a check without asking for the count.
    ASSERT_TRUE(TProgetto_CacheLocale_ORM_Helper::LeggiDalServer_SalvaNellaCacheLocale(nullptr, id, nullptr));
    // The copy was not invalidated this time, so the run ends with aui_Finito_Uguale. An
    // invalidated copy with equal times goes through the comparison instead and ends with
    // aui_Primario_Uguale.
    Esegui(F::pclsm_f_Controlla);
    EXPECT_EQ(FStati, QList<U>{U::aui_Finito_Uguale});
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_OK);
}

TEST_F(ProjectCacheStateMachineTest, AFirstProjectCountThatFailsIsTriedAgain) {
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    const int64_t id = AggiungiProgettoSulServer();
    // The queued error answers the first call in place of the table. Later calls get the real
    // answer, so the run can succeed on a repeat.
    FServer.QueueReply(u"ORM.Execute"_s, FakeReply::HttpError(500, u"Busy"_s));
    Esegui(F::pclsm_f_Controlla);
    ASSERT_TRUE(FFinito);
    EXPECT_EQ(FRisultato, ProjectCacheStateMachine_Test_R::pclsm_Wait_Conferma_Copia_DAserver_Aclient);
    EXPECT_EQ(FId, id);
    // One failed call and at least one repeat. The lower bound leaves room for further queries
    // through the same method.
    EXPECT_GE(FServer.CountOf(u"ORM.Execute"_s), 2);
    // Every attempt failing stops the run with its state and no end.
    for (int i = 0; i < 3; ++i) FServer.QueueReply(u"ORM.Execute"_s, FakeReply::HttpError(500, u"Busy"_s));
    Esegui(F::pclsm_f_Controlla);
    EXPECT_FALSE(FFinito);
    EXPECT_EQ(FStati, QList<U>{U::aui_Err_LetturaDelServer_NumeroDiProgetti});
}

TEST_F(ProjectCacheStateMachineTest, AnEndedRunSavesItsLogAndKeepsTheElevenNewest) {
    const QString folder = TProgetto_LogFile_List::GetCommonDBBACKPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 1; i <= 11; ++i) {
        // Eleven logs dated 2020 fill the quota with entries older than the one the run is about
        // to save.
        QFile f(folder + Format(u"/synclog_(BK2020-01-%.2d_10-00-00).txt"_s, {i}));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SalvaCfg(TDbRole_Enum::dbr_Secondario);
    Esegui(F::pclsm_f_Controlla);  // an empty server: ends with an error
    ASSERT_TRUE(FFinito);
    const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
    ASSERT_TRUE(list);
    // The run's log is the twelfth, so the oldest, of 1 January 2020, has to go. Pruning thus
    // happens as part of the saving, with no separate call from the test.
    ASSERT_EQ(list->size(), 11u);
    EXPECT_FALSE(QFile::exists(folder + u"/synclog_(BK2020-01-01_10-00-00).txt"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BK2020-01-02_10-00-00).txt"_s));
    const QString newest = QFileInfo(list->front()->FFullPathAndName).fileName();
    EXPECT_TRUE(newest.startsWith(u"synclog_(BK"_s) && newest.endsWith(u").txt"_s)) << newest.toStdString();
    QFile f(list->front()->FFullPathAndName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(u"Procedura di sincronizzazione conclusa. Risultato: NON RIUSCITO."_s));
}

TEST(ProjectSyncLogFiles, NamesCarryTheStampBeforeTheExtension) {
    // Date and time are added because the whole part of a TDateTime is the day and the fraction is
    // the time of day.
    TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 5, 7) + DateTimeCore::EncodeTime(9, 5, 3, 0));
    EXPECT_EQ(TFileName_Date_Helper::GetDateAndTimeAsText(), u"2024-05-07_09-05-03"_s);
    const struct {
        QString in, out;
    } cases[] = {
        {u"synclog.txt"_s, u"synclog_(BK2024-05-07_09-05-03).txt"_s},
        {u"log"_s, u"log_(BK2024-05-07_09-05-03)."_s},
        {u"/some/folder/pcl.log.txt"_s, u"pcl.log_(BK2024-05-07_09-05-03).txt"_s},
    };
    // The stamp goes before the last dot: "pcl.log.txt" keeps "pcl.log" together and just ".txt"
    // moves behind the stamp. A leading folder is dropped, so the caller has to put the path back.
    for (const auto& c : cases) EXPECT_EQ(TFileName_Date_Helper::GetBackupFileNameAndExt(c.in), c.out) << c.in.toStdString();
    // A name without extension parses back to itself followed by its dot.
    QString name;
    TDateTime dt = 0;
    EXPECT_TRUE(TFileName_Date_Helper::ParseBackupFileNameAndExt(u"log_(BK2024-05-07_09-05-03)."_s, name, dt));
    EXPECT_EQ(name, u"log."_s);
    // The tested clock is shared by the whole process, so it is reset as soon as the names that
    // depend on it have been checked.
    TClock::SetFixedNow(0);
    // Stamps that are not six numbers, or no valid date and time.
    for (const QString& bad : {u"2024-05-07"_s, u"2024-05-07_09-05"_s, u"2024-05-07_09-05-03_1"_s, u"2024-02-30_09-05-03"_s,
                               u"2024-05-07_24-00-00"_s, u"2024-05-x_09-05-03"_s}) {
        // Too few or too many numbers, 30 February, hour 24 and a letter are refused alike. dt
        // enters the loop with the date parsed above, so the 0 expected below shows that a refusal
        // clears it.
        EXPECT_FALSE(TFileName_Date_Helper::ParseDateAndTimeAsText(bad, dt)) << bad.toStdString();
        EXPECT_EQ(dt, 0);
    }
}

TEST_F(ProjectCacheStateMachineTest, TwelveLogsArePrunedToElevenAndElevenAreLeftAlone) {
    const QString folder = TProgetto_LogFile_List::GetCommonDBBACKPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 1; i <= 11; ++i) {
        // Days are left unpadded on purpose for the ordering: as text, "2024-5-10" comes before
        // "2024-5-1_", since '0' sorts before '_'.
        QFile f(folder + Format(u"/synclog_(BK2024-5-%d_9-0-0).txt"_s, {i}));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile(folder + u"/synclog_(BK2024-13-01_10-00-00).txt"_s).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(folder + u"/old_(BK2024-01-01_10-00-00).txt"_s));  // a folder is no log
    TProgetto_LogFile_List::EliminaTutti_TranneUltimi();
    // Eleven valid logs are exactly the number kept, so the first call deletes nothing, although
    // the folder holds two more entries.
    EXPECT_EQ(LogSalvati(), 11);
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BK2024-5-1_9-0-0).txt"_s));
    // This twelfth valid log takes the count over the limit, and the next call has to remove one.
    QFile(folder + u"/synclog_(BK2024-5-12_9-0-0).txt"_s).open(QIODevice::WriteOnly);
    TProgetto_LogFile_List::EliminaTutti_TranneUltimi();
    EXPECT_EQ(LogSalvati(), 11);
    // 1 May goes, the oldest by its parsed date. Sorting by name would have picked 10 May instead.
    EXPECT_FALSE(QFile::exists(folder + u"/synclog_(BK2024-5-1_9-0-0).txt"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BK2024-5-2_9-0-0).txt"_s));
    // Month 13 is never listed, so never deleted; the folder stays too.
    EXPECT_TRUE(QFile::exists(folder + u"/synclog_(BK2024-13-01_10-00-00).txt"_s));
    EXPECT_TRUE(QDir(folder + u"/old_(BK2024-01-01_10-00-00).txt"_s).exists());
    const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
    ASSERT_TRUE(list);
    // The front entry is 12 May, the newest date, which would not come last in an ordering by
    // name.
    EXPECT_EQ(DateTimeCore::ToQDateTimeNaive(list->front()->FDateTime), QDateTime(QDate(2024, 5, 12), QTime(9, 0, 0), Qt::UTC));
}

// Names are exact to the second, so two saves within one second lead to the same file. The second
// text must be added to the first and not replace it.
TEST_F(ProjectCacheStateMachineTest, TwoLogsSavedInOneSecondAreBothKept) {
    // Fixing the clock guarantees that both saves get the same stamp; with the real clock, a
    // second could pass between them.
    TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 5, 7) + DateTimeCore::EncodeTime(9, 5, 3, 0));
    ASSERT_TRUE(TProgetto_LogFile_List::SalvaLog(u"prima verifica"_s));
    ASSERT_TRUE(TProgetto_LogFile_List::SalvaLog(u"seconda verifica"_s));
    TClock::SetFixedNow(0);
    EXPECT_EQ(LogSalvati(), 1);
    QFile f(TProgetto_LogFile_List::GetCommonDBBACKPath() + u"/synclog_(BK2024-05-07_09-05-03).txt"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The byte order mark appears once at the start, and the second text follows after a line
    // break of CR and LF, with none at the end.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBFprima verifica\r\nseconda verifica"));
}

TEST_F(ProjectCacheStateMachineTest, TheLogListTellsTheNewestFindsByIdAndDeletesOnlyFiles) {
    EXPECT_EQ(TProgetto_LogFile_List::GetInfoPiuRecente().NumeroDiBackupDisponibili, 0);
    // Having no logs is a normal answer with its own text, not an error.
    EXPECT_EQ(TProgetto_LogFile_List::GetInfoPiuRecente().GetDisplayText_RigaNelListView(), u"Nessun log disponibile"_s);
    const QString folder = TProgetto_LogFile_List::GetCommonDBBACKPath();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* n : {"synclog_(BK2024-05-07_09-05-03).txt", "synclog_(BK2024-06-01_10-00-00).txt", "other_(BK2023-01-01_00-00-00).log"})
        QFile(folder + u'/' + QString::fromLatin1(n)).open(QIODevice::WriteOnly);
    const TProgetto_LogFile_Risultato info = TProgetto_LogFile_List::GetInfoPiuRecente();
    // The third file counts as well, in spite of its other prefix and its .log extension: the
    // stamp is what makes a file a log.
    EXPECT_EQ(info.NumeroDiBackupDisponibili, 3);
    EXPECT_EQ(QFileInfo(info.PiuRecente_FileName).fileName(), u"synclog_(BK2024-06-01_10-00-00).txt"_s);
    EXPECT_EQ(info.GetDisplayText_RigaNelListView(), u"Log più recente: "_s + DateTimeToStr(info.PiuRecente_DT));
    TProgetto_LogFile_Risultato senzaData;
    // A count without a date still gives the label, with nothing after it, rather than a
    // meaningless date.
    senzaData.NumeroDiBackupDisponibili = 1;
    EXPECT_EQ(senzaData.GetDisplayText_RigaNelListView(), u"Log più recente: "_s);

    const auto list = TProgetto_LogFile_List::GetCommonDBBACK_For();
    ASSERT_TRUE(list && list->size() == 3u);
    // Ids are unique and increasing within the run.
    EXPECT_NE((*list)[0]->FViewModelId, (*list)[1]->FViewModelId);
    const auto again = TProgetto_LogFile_List::GetCommonDBBACK_For();
    // A second listing of the same files gives them new, higher ids. An id is therefore good for
    // the list it came from and cannot be looked up in a later one.
    EXPECT_GT((*again)[0]->FViewModelId, (*list)[2]->FViewModelId);
    // The result is the plain pointer held by the list, so it stays valid no longer than the list
    // does. An unknown id or a null list gives nullptr.
    EXPECT_EQ(TProgetto_LogFile_List::FindViewModelId(list.get(), (*list)[1]->FViewModelId), (*list)[1].get());
    EXPECT_EQ(TProgetto_LogFile_List::FindViewModelId(list.get(), -5), nullptr);
    EXPECT_EQ(TProgetto_LogFile_List::FindViewModelId(nullptr, 1), nullptr);
    TProgetto_LogFile_List::Elimina((*list)[0].get());
    EXPECT_FALSE(QFile::exists((*list)[0]->FFullPathAndName));
    // Deleting removes the file but leaves the entry, so a caller has to fetch a new list to see
    // the change.
    EXPECT_EQ(list->size(), 3u);
    // The first entry's file is already gone at this point, which must not keep the other two from
    // being deleted.
    TProgetto_LogFile_List::EliminaTutti(list.get());
    EXPECT_EQ(LogSalvati(), 0);

    // A log beside a given file goes into "ProjectSyncLog" next to it.
    const QString beside = TProgetto_LogFile_List::GetDBBACKPathAndName(folder + u"/../x/pcl.txt"_s);
    // Both sides are cleaned because the given path contains "..", which would make equal folders
    // differ as text.
    EXPECT_EQ(QDir::cleanPath(QFileInfo(beside).absolutePath()), QDir::cleanPath(folder + u"/../x/ProjectSyncLog"_s));
    EXPECT_TRUE(QFileInfo(beside).fileName().startsWith(u"pcl_(BK"_s));
    // The test never creates this folder, so asking for the name is what creates it: the call has
    // an effect on the disk.
    EXPECT_TRUE(QDir(QFileInfo(beside).absolutePath()).exists());
}

}  // namespace ProjectCacheStateMachine_Test_detail
