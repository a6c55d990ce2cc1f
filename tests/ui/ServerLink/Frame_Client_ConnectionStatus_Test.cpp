/*
 * Follows the connection bar through its looks and checks which actions taps ask for. State
 * reaches the frame as messages, sent either by a connection controller talking to a fake server
 * or by the test itself, and the frame answers taps through FOnAction. Network results and actions
 * may come later than the call that causes them, so the tests wait for them.
 */
#include <gtest/gtest.h>

#include "UI/ServerLink/Frame_Client_ConnectionStatus_Unit.h"
#include "ServerLinkUiTestSupport.h"
#include "RESTClient/TClientConnectionController_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Client_ConnectionStatus_Test_detail {

using kit_test::AttendiFinche;

namespace {
class ConnectionStatusTest : public serverlink_test::TServerLinkUiTest {
protected:
    void SetUp() override {
        TServerLinkUiTest::SetUp();
        Frame = std::make_unique<TFrame_Client_ConnectionStatus>();
        Frame->resize(420, 44);
        // Actions are collected in order, so a test can check both the latest one and that no
        // extra one came.
        Frame->FOnAction = [this](TViewConnectionStatusActionEnum a) { Actions.append(a); };
        Frame->show();
    }
    void TearDown() override {
        // Destroyed before the base class clears up, and while Actions, which its callback writes
        // to, still exists.
        Frame.reset();
        TServerLinkUiTest::TearDown();
    }
    static void SaveLan(const QString& a_host, int a_port) {
        TDbLocationCfg cfg;
        cfg.SetDefaults();
        cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
        cfg.FDBRole = TDbRole_Enum::dbr_Secondario;
        cfg.FLAN_Address = a_host;
        cfg.FLAN_Port = a_port;
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error;
    }
    std::unique_ptr<TFrame_Client_ConnectionStatus> Frame;
    QList<TViewConnectionStatusActionEnum> Actions;
};
}  // namespace

TEST_F(ConnectionStatusTest, FollowsTheControllerFromAFreshDeviceToTheServerAndBack) {
    // Nothing has been sent yet: this is the look a new frame starts with.
    EXPECT_EQ(Frame->Look(), TColoreALato::cal_DeviScegliereArchivio);
    EXPECT_EQ(Frame->StateText(), u"Tocca qui per scegliere dove conservare le prenotazioni"_s);

    StartServer();
    TClientConnectionController ccc(serverlink_test::ShortTimeouts());
    ccc.DbLocation_DetermineDatabaseBasedOnCfg();  // no file: this device
    EXPECT_EQ(Frame->Look(), TColoreALato::cal_Embedded);
    EXPECT_EQ(Frame->StateText(), u"Conserva le prenotazioni su questo dispositivo"_s);
    EXPECT_FALSE(Frame->RetryShown());
    kit_test::SalvaPng(Frame.get(), u"status_embedded"_s);

    SaveLan(calvexa_test::FakeLanServer::Address(), Server->Port());
    // The same call as before now finds the saved settings and picks the server, so the bar
    // changes from this device to the connection.
    ccc.DbLocation_DetermineDatabaseBasedOnCfg();
    ASSERT_TRUE(AttendiFinche([&] { return Frame->Look() == TColoreALato::cal_Server_Connected; }));
    EXPECT_EQ(Frame->StateText(), u"Connesso al server"_s);
    EXPECT_FALSE(Frame->RetryShown());
    kit_test::SalvaPng(Frame.get(), u"status_connected"_s);

    // The server goes away: the next check finds it.
    Server->Stop();
    // Called directly so that the check runs now and the test does not depend on the timer's
    // interval.
    ccc.mORMot_Timer_OnTimer();
    ASSERT_TRUE(AttendiFinche([&] { return Frame->Look() == TColoreALato::cal_Server_NotConnected; }));
    EXPECT_EQ(Frame->StateText(), u"Non connesso"_s);
    EXPECT_TRUE(Frame->RetryShown());
    kit_test::SalvaPng(Frame.get(), u"status_notconnected"_s);

    Frame->sbtnServerConnectionStatusClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Actions.isEmpty(); }));
    EXPECT_EQ(Actions, QList{TViewConnectionStatusActionEnum::vcsa_TryConnect});
}

TEST_F(ConnectionStatusTest, TapsTurnIntoTheActionOfTheLookShown) {
    Frame->rStateRightClick();
    ASSERT_TRUE(AttendiFinche([&] { return Actions.size() == 1; }));
    EXPECT_EQ(Actions.last(), TViewConnectionStatusActionEnum::vcsa_OpenViewSelectDbLocation);

    TViewConnectionStatusUpdateMessage::Send_UpdateUI_Embedded();
    // An idle server reported after the embedded message does not take over the bar: the next tap
    // still opens the embedded view.
    TViewConnectionStatusUpdateMessage::Send_UpdateUI_Server(TDb_Server_Connection_Status::db_scs_Idle, QString(), QString());
    Frame->rStateRightClick();
    ASSERT_TRUE(AttendiFinche([&] { return Actions.size() == 2; }));
    EXPECT_EQ(Actions.last(), TViewConnectionStatusActionEnum::vcsa_OpenViewEmbedded);

    // A cloud message leaves the bar as it was.
    TViewConnectionStatusUpdateMessage::Send_UpdateUI_Server(TDb_Server_Connection_Status::db_scs_Connecting, QString(), QString());
    // Connected is sent on purpose, as it would change the text if the bar took cloud messages;
    // the text must stay at the connecting one sent just before.
    auto cloud = std::make_unique<TViewConnectionStatusUpdateMessage>(TDb_Enum::db_Cloud, TDb_Server_Connection_Status::db_scs_Connected,
                                                                      QString(), QString());
    TMessageManager::DefaultManager().SendMessage(nullptr, *cloud);
    EXPECT_EQ(Frame->StateText(), u"Connessione in corso.."_s);
    Frame->rStateRightClick();
    ASSERT_TRUE(AttendiFinche([&] { return Actions.size() == 3; }));
    EXPECT_EQ(Actions.last(), TViewConnectionStatusActionEnum::vcsa_Click_Connecting);

    // The retry button does nothing unless the device is not connected.
    Frame->sbtnServerConnectionStatusClick();
    // There is no event to wait for when nothing should happen, so a fixed pause is given and the
    // count must still be 3.
    kit_test::Attendi(150);
    EXPECT_EQ(Actions.size(), 3);

    // The left part only informs.
    Frame->rStateLeftClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Dialogs->Messages.isEmpty(); }));
    EXPECT_EQ(Dialogs->LastMessage(), TFrame_Client_ConnectionStatus::InfoText());
    EXPECT_EQ(Actions.size(), 3);
}

}  // namespace Frame_Client_ConnectionStatus_Test_detail
