// How the main window follows the reported data location.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <mutex>

#include "App/Main_ConnessioneStato_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "../Foundation/PathsTestFolder.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"

namespace Main_ConnessioneStato_Test_detail {

class TConnessioneFinta final : public IMain_ClientConnection {
public:
    TDb_Enum Db = TDb_Enum::db_Unknown;
    bool Connesso = false;
    QString Nome;
    bool OnServer = false;
    int32_t Lato = 1;
    int Determina = 0;

    TDb_Enum ConfiguredDb() override { return Db; }
    bool ServerIsConnected() override { return Connesso; }
    QString ServerNameAndVersion() override { return Nome; }
    bool IsOnServer() override { return OnServer; }
    int32_t DeterminaLatoPiuRecente(QString*) override { return Lato; }
    void DbLocation_DetermineDatabaseBasedOnCfg() override { ++Determina; }
    bool AndroidBack() override { return true; }
    void SelectDbLocation_RichiestaDiChiusuraDallEsterno() override {}
    void SetSospendi(bool) override {}
    void SetOnLogText(std::function<void(const QString&)>) override {}
};


TEST(MainConnessioneStato, EmbeddedReportIsUsableAndFollowsTheTvSettings) {
    TConnessioneFinta c;
    TMain_ConnessioneStato s(&c);
    int aggiorna = 0, ferma = 0;
    s.OnWebServer_AggiornaDaCfg = [&] { ++aggiorna; };
    s.OnWebServer_Ferma = [&] { ++ferma; };
    EXPECT_FALSE(s.IsConnessoAlDb());
    EXPECT_EQ(s.StatoCacheProgetto(), 0);
    // Set by hand so that the check after the report proves the report cleared it; it would be
    // false at that point anyway otherwise.
    s.FProgetto_SyncIniziale_InCorso = true;
    s.ConnectionStatus_Cambiato(TDb_Enum::db_Embedded_FireDAC, true);
    EXPECT_TRUE(s.IsConnessoAlDb());
    EXPECT_FALSE(s.IsServerMode());
    EXPECT_FALSE(s.FProgetto_SyncIniziale_InCorso);
    EXPECT_EQ(s.StatoCacheProgetto(), 1);
    EXPECT_FALSE(s.PulsanteSincronizzaVisibile());
    EXPECT_EQ(aggiorna, 1);
    // Leaving embedded mode stops the web server even though the new location is not connected
    // yet.
    s.ConnectionStatus_Cambiato(TDb_Enum::db_REST_mORMot, false);
    EXPECT_EQ(ferma, 1);
}

// The second identical report must not start another check. The report of an unknown location in
// between ends that state, so the following server report starts one again and the count goes from
// 1 to 2.
TEST(MainConnessioneStato, TwoServerReportsStartOneCacheCheck) {
    TConnessioneFinta c;
    c.Connesso = true;
    c.Nome = QStringLiteral("Calvexa Server 1.0");
    c.OnServer = true;
    TMain_ConnessioneStato s(&c);
    int avvii = 0;
    s.OnAvviaServerCache = [&] { ++avvii; };
    s.ConnectionStatus_Cambiato(TDb_Enum::db_REST_mORMot, true);
    s.ConnectionStatus_Cambiato(TDb_Enum::db_REST_mORMot, true);
    EXPECT_EQ(avvii, 1);
    EXPECT_TRUE(s.IsConnessoAlDb());
    // The side is asked for each time the button's visibility is read, so no new report is needed
    // after changing it. Side 2 shows the button and side 3 hides it.
    c.Lato = 2;
    EXPECT_TRUE(s.PulsanteSincronizzaVisibile());
    c.Lato = 3;
    EXPECT_FALSE(s.PulsanteSincronizzaVisibile());
    s.ConnectionStatus_Cambiato(TDb_Enum::db_Unknown, false);
    EXPECT_FALSE(s.IsConnessoAlDb());
    s.ConnectionStatus_Cambiato(TDb_Enum::db_REST_mORMot, true);
    EXPECT_EQ(avvii, 2);
}

TEST(MainConnessioneStato, ServerReportWithoutAConnectedServerChangesNoFlag) {
    TConnessioneFinta c;
    TMain_ConnessioneStato s(&c);
    int avvii = 0;
    s.OnAvviaServerCache = [&] { ++avvii; };
    s.ConnectionStatus_Cambiato(TDb_Enum::db_REST_mORMot, false);
    EXPECT_EQ(avvii, 0);
    EXPECT_FALSE(s.FConnessoAlDb);
    EXPECT_TRUE(s.IsServerMode());
    // Unknown mode but configured for the server also counts as server mode.
    s.ConnectionStatus_Cambiato(TDb_Enum::db_Unknown, false);
    // The last report said unknown, so from here the answer can only come from the configured
    // location.
    c.Db = TDb_Enum::db_REST_mORMot;
    EXPECT_TRUE(s.IsServerMode());
}

// The first call sets the running flag and asks the connection once; the second returns false
// without asking again. The flag stays set because no report arrives in this test to clear it.
TEST(MainConnessioneStato, TheDataLocationIsDeterminedOnce) {
    TConnessioneFinta c;
    TMain_ConnessioneStato s(&c);
    EXPECT_TRUE(s.Progetto_SyncIniziale_Avvia());
    EXPECT_FALSE(s.Progetto_SyncIniziale_Avvia());
    EXPECT_EQ(c.Determina, 1);
    EXPECT_TRUE(s.FProgetto_SyncIniziale_InCorso);
}

namespace {

// The reports sent while it lives, with the location the stand-in held at each one.
struct TReportsRecorder {
    // Subscribes for its whole lifetime with a callback that captures this and a_conn, so the
    // connection must be declared before the recorder and thus destroyed after it. ConfiguredDb is
    // read inside the callback, as reading it later would not show whether the location was known
    // when the report was delivered.
    explicit TReportsRecorder(TMain_ClientConnection_Locale* a_conn) {
        FId = TMessageManager::DefaultManager().SubscribeToMessage<TConnectionStatusChangedMessage>(
            [this, a_conn](const void*, const TConnectionStatusChangedMessage& a_msg) {
                // A report can be delivered while work runs in the thread pool, so the three lists
                // are filled under the lock and stay the same length.
                std::lock_guard g(FMutex);
                Modes.push_back(a_msg.FDBMode);
                States.push_back(a_msg.FServerStatus);
                Configured.push_back(a_conn->ConfiguredDb());
            });
    }
    // Without this the message manager would keep a callback pointing to a destroyed recorder and
    // the next report would use it.
    ~TReportsRecorder() { TMessageManager::DefaultManager().Unsubscribe<TConnectionStatusChangedMessage>(FId); }
    std::mutex FMutex;
    std::vector<TDb_Enum> Modes, Configured;
    std::vector<TDb_Server_Connection_Status> States;
    int32_t FId = -1;
};

}  // namespace

TEST(MainClientConnectionLocale, ALanLocationIsKnownBeforeItsOneReport) {
    TTempDocumentsFolder docs;
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FLAN_Address = QStringLiteral("127.0.0.1");
    cfg.FLAN_Port = 8190;
    QString error;
    // The configuration has to be written before the location is determined, since that is where
    // the choice of a LAN server is read from.
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
    TMain_ClientConnection_Locale conn;
    TReportsRecorder rec(&conn);
    conn.DbLocation_DetermineDatabaseBasedOnCfg();
    // The lists are read without the lock below, so the pool's work has to be finished first.
    // Waiting also makes the count of one report meaningful, since a second one would have arrived
    // by then.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_EQ(rec.Modes.size(), 1u);
    EXPECT_EQ(rec.Modes[0], TDb_Enum::db_REST_mORMot);
    // The report announces the location only; being configured for a server does not yet mean
    // being connected to it.
    EXPECT_EQ(rec.States[0], TDb_Server_Connection_Status::db_scs_NotConnected);
    EXPECT_EQ(rec.Configured[0], TDb_Enum::db_REST_mORMot);
    EXPECT_EQ(conn.ConfiguredDb(), TDb_Enum::db_REST_mORMot);
}

TEST(MainClientConnectionLocale, AFreshDeviceIsReportedEmbeddedAndTheChoiceWritten) {
    TTempDocumentsFolder docs;
    ASSERT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_NonEsiste);
    TMain_ClientConnection_Locale conn;
    TReportsRecorder rec(&conn);
    // Starts with some text so that the empty string checked afterwards proves the call cleared
    // it.
    QString error = QStringLiteral("x");
    // A static call that does not go through conn. The recorder still hears it, because it listens
    // to the default message manager and not to the connection.
    EXPECT_EQ(TMain_ClientConnection_Locale::DeterminaEInvia(&error), TDb_Enum::db_Embedded_FireDAC);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(rec.Modes.size(), 1u);
    EXPECT_EQ(rec.Modes[0], TDb_Enum::db_Embedded_FireDAC);
    EXPECT_EQ(rec.States[0], TDb_Server_Connection_Status::db_scs_Idle);
    // The status was NonEsiste before the call, so the change shows that determining the location
    // also wrote the file.
    EXPECT_NE(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_NonEsiste);
}

}  // namespace Main_ConnessioneStato_Test_detail
