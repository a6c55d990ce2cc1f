#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

#include "../Foundation/PathsTestFolder.h"
#include "FakeLanServer.h"
#include "Foundation/MessageManager_Unit.h"
#include "RESTClientTestSupport.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace TClientConnectionController_Test_detail {

using calvexa_test::FakeLanServer;

namespace {
struct TStatusRecord {
    TDb_Enum Mode;
    TDb_Server_Connection_Status Status;
    QString Name;
};

class ConnectionControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        auto& mm = TMessageManager::DefaultManager();
        FSubs.push_back(mm.SubscribeToMessage<TViewConnectionStatusUpdateMessage>(
            [this](const void*, const TViewConnectionStatusUpdateMessage& m) {
                FUI.append({m.FDBMode, m.FServerStatus, m.FServerNameAndVersion});
            }));
        FSubs.push_back(mm.SubscribeToMessage<TConnectionStatusChangedMessage>(
            [this](const void*, const TConnectionStatusChangedMessage& m) {
                FChanged.append({m.FDBMode, m.FServerStatus, m.FServerNameAndVersion});
            }));
        FSubs.push_back(mm.SubscribeToMessage<TMessageFromMainMenu>(
            [this](const void*, const TMessageFromMainMenu& m) { FMenu.append(m.MenuItemId()); }));
        FListener.FOnConnectionStatusChanged = [this](TDb_Enum a_kind) { FHeard.append(a_kind); };
    }
    void TearDown() override {
        FController.reset();
        for (int id : FSubs) TMessageManager::DefaultManager().Unsubscribe(id);
    }
    void SaveLanCfg(const QString& a_address, quint16 a_port) {
        TDbLocationCfg cfg = restclient_test::LanCfg(a_port, a_address);
        cfg.FDBRole = TDbRole_Enum::dbr_Primario;
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error;
    }
    TClientConnectionController& Controller() {
        if (!FController)
            FController = std::make_unique<TClientConnectionController>(restclient_test::TimeoutsFactory(1000, 1000, 2000));
        return *FController;
    }
    // Runs the main thread's events until the condition holds (the limit only catches a hang).
    bool WaitFor(const std::function<bool()>& a_condition) {
        QDeadlineTimer deadline(calvexa_test::kHangMs);
        while (!a_condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return a_condition();
    }
    bool WaitForStatus(TDb_Server_Connection_Status a_status) {
        return WaitFor([&] { return Controller().FDb_Server_ConnectionStatus == a_status; });
    }

    TTempDocumentsFolder FDocs{false};
    FakeLanServer FServer;
    std::unique_ptr<TClientConnectionController> FController;
    TRESTClient_ConnectionStatus_Listener FListener;
    QList<int> FSubs;
    QList<TStatusRecord> FUI, FChanged;
    QList<int> FMenu;
    QList<TDb_Enum> FHeard;
};
}  // namespace

TEST_F(ConnectionControllerTest, FirstStartWritesAnEmbeddedConfigurationAndConnectsNowhere) {
    Controller().DbLocation_DetermineDatabaseBasedOnCfg();
    EXPECT_EQ(TDbLocationCfg_Factory::GetLocalCfgFileStatus(), TDbLocationCfg_LocalFile_Status_Enum::dblcfg_lf_s_EsisteEmbedded);
    EXPECT_EQ(Controller().FDb, TDb_Enum::db_Embedded_FireDAC);
    ASSERT_EQ(FUI.size(), 1);
    EXPECT_EQ(FUI[0].Mode, TDb_Enum::db_Embedded_FireDAC);
    EXPECT_EQ(FHeard, QList<TDb_Enum>{TDb_Enum::db_Embedded_FireDAC});
    EXPECT_TRUE(FListener.GetIsConnected());
    EXPECT_FALSE(Controller().FmORMotClientController);
    EXPECT_TRUE(FMenu.isEmpty());
}

TEST_F(ConnectionControllerTest, LanConfigurationConnectsAndTheListenerHearsOnlyOnceConnected) {
    ASSERT_TRUE(FServer.Start());
    SaveLanCfg(FakeLanServer::Address(), FServer.Port());
    Controller().DbLocation_DetermineDatabaseBasedOnCfg();
    EXPECT_EQ(Controller().FDb, TDb_Enum::db_REST_mORMot);
    ASSERT_TRUE(WaitForStatus(TDb_Server_Connection_Status::db_scs_Connected));
    ASSERT_TRUE(WaitFor([&] { return !Controller().FDb_Server_NameAndVersion.isEmpty(); }));
    EXPECT_TRUE(ClientConnection_IsOnServer() == false);  // the singleton is another controller
    EXPECT_TRUE(Controller().FDb_Server_IsConnected);
    EXPECT_EQ(Controller().FDb_Server_NameAndVersion, u"Fake LAN Server 2024.1"_s);
    ASSERT_GE(FUI.size(), 3);
    EXPECT_EQ(FUI[0].Status, TDb_Server_Connection_Status::db_scs_Idle);
    EXPECT_EQ(FUI[1].Status, TDb_Server_Connection_Status::db_scs_Connecting);
    EXPECT_EQ(FUI.last().Status, TDb_Server_Connection_Status::db_scs_Connected);
    EXPECT_TRUE(FHeard.contains(TDb_Enum::db_REST_mORMot));
    for (const TStatusRecord& r : FChanged)
        if (r.Mode == TDb_Enum::db_REST_mORMot) {
            EXPECT_EQ(r.Status, TDb_Server_Connection_Status::db_scs_Connected);
        }
    EXPECT_TRUE(Controller().IsTimerActive());

    // The same server again: nothing new for the listener; another server behind the address: heard.
    const int heard = FHeard.size();
    Controller().OnMormotEvent(TMormotClient_Event_Enum::mormotce_Server_Connected, QString());
    EXPECT_EQ(FHeard.size(), heard);
    FServer.SetServerInfo(u"Other Server"_s, u"2025.2"_s);
    ASSERT_TRUE(Controller().FmORMotClientController->Connect());
    ASSERT_TRUE(WaitFor([&] { return Controller().FDb_Server_NameAndVersion == u"Other Server 2025.2"_s; }));
    EXPECT_EQ(FHeard.size(), heard + 1);
}

TEST_F(ConnectionControllerTest, TicksNoticeALostServerAndReconnect) {
    ASSERT_TRUE(FServer.Start());
    SaveLanCfg(FakeLanServer::Address(), FServer.Port());
    Controller().DbLocation_DetermineDatabaseBasedOnCfg();
    ASSERT_TRUE(WaitForStatus(TDb_Server_Connection_Status::db_scs_Connected));
    ASSERT_TRUE(WaitFor([&] { return !Controller().FDb_Server_Timer_InCorso && !Controller().FRESTServer_OperationRunning; }));

    FServer.SetReply(u"GetServerInfo"_s, FakeReply::HttpError(500, u"down"_s));
    Controller().mORMot_Timer_OnTimer();
    ASSERT_TRUE(WaitForStatus(TDb_Server_Connection_Status::db_scs_NotConnected));
    EXPECT_FALSE(Controller().FDb_Server_IsConnected);
    EXPECT_EQ(FHeard.last(), TDb_Enum::db_Unknown);
    EXPECT_TRUE(Controller().IsTimerActive());

    FServer.ClearScripts();
    ASSERT_TRUE(WaitFor([&] { return !Controller().FDb_Server_Timer_InCorso && !Controller().FRESTServer_OperationRunning; }));
    Controller().mORMot_Timer_OnTimer();
    ASSERT_TRUE(WaitForStatus(TDb_Server_Connection_Status::db_scs_Connected));
    EXPECT_EQ(FHeard.last(), TDb_Enum::db_REST_mORMot);

    // Once the main window has opened a view the checks stop.
    ASSERT_TRUE(WaitFor([&] { return !Controller().FDb_Server_Timer_InCorso && !Controller().FRESTServer_OperationRunning; }));
    Controller().FSospendi = true;
    FServer.SetReply(u"GetServerInfo"_s, FakeReply::HttpError(500, u"down"_s));
    const int calls = FServer.CountOf(u"GetServerInfo"_s);
    Controller().mORMot_Timer_OnTimer();
    EXPECT_FALSE(Controller().FDb_Server_Timer_InCorso);
    EXPECT_EQ(FServer.CountOf(u"GetServerInfo"_s), calls);
}

TEST_F(ConnectionControllerTest, UnreachableServerIsNotConnectedAndRetriedByTheTimer) {
    SaveLanCfg(FakeLanServer::Address(), FakeLanServer::UnusedPort());
    Controller().DbLocation_DetermineDatabaseBasedOnCfg();
    ASSERT_TRUE(WaitForStatus(TDb_Server_Connection_Status::db_scs_NotConnected));
    EXPECT_TRUE(Controller().IsTimerActive());
    EXPECT_FALSE(FHeard.contains(TDb_Enum::db_REST_mORMot));
}

TEST_F(ConnectionControllerTest, SelectLocationViewOpensOnceAndEventsWaitWhileItIsOpen) {
    std::function<void(bool)> closeView;
    int opened = 0;
    Controller().SetOpenSelectDbLocationView([&](std::function<void(bool)> a_onClose) {
        ++opened;
        closeView = std::move(a_onClose);
    });
    Controller().FDb = TDb_Enum::db_REST_mORMot;
    Controller().ClickEventInViewConnectionStatus(TViewConnectionStatusActionEnum::vcsa_Click_Idle);
    Controller().ClickEventInViewConnectionStatus(TViewConnectionStatusActionEnum::vcsa_Click_Connected);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(FMenu, QList<int>{54002});
    const int ui = FUI.size();
    Controller().OnMormotEvent(TMormotClient_Event_Enum::mormotce_Server_Connected, QString());
    EXPECT_EQ(FUI.size(), ui);
    EXPECT_FALSE(Controller().IsTimerActive());
    closeView(false);
    EXPECT_EQ(FMenu, (QList<int>{54002, 54003}));
    EXPECT_FALSE(Controller().IsTimerActive());  // it was not running before
    EXPECT_FALSE(Controller().FViewSelectDbLocationOpen);

    Controller().ClickEventInViewConnectionStatus(TViewConnectionStatusActionEnum(7));
    EXPECT_EQ(opened, 1);
}

TEST_F(ConnectionControllerTest, SavedLocationIsDecidedAgainWhenTheViewCloses) {
    QString error;
    TDbLocationCfg bad;
    bad.SetDefaults();
    bad.FDbLocation = TDbLocation_Enum::dbl_LAN;  // no address: not enough data
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&bad, error)) << error;
    Controller().SetOpenSelectDbLocationView([&](std::function<void(bool)> a_onClose) {
        ASSERT_TRUE(TDbLocationCfg_Factory::SaveEmbedded());
        a_onClose(true);
    });
    Controller().DbLocation_DetermineDatabaseBasedOnCfg();
    EXPECT_EQ(Controller().FDb, TDb_Enum::db_Embedded_FireDAC);
    EXPECT_EQ(FMenu, (QList<int>{54002, 54003}));
    ASSERT_GE(FUI.size(), 2);
    EXPECT_EQ(FUI.first().Mode, TDb_Enum::db_Unknown);
    EXPECT_EQ(FUI.last().Mode, TDb_Enum::db_Embedded_FireDAC);
}

}  // namespace TClientConnectionController_Test_detail
