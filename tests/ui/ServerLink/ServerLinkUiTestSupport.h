/*
 * Supplies the fixture the screen tests derive from. SetUp replaces services that the screens
 * reach through static functions, and TearDown puts the defaults back, so the screens need no test
 * code of their own. A test that needs a connection calls StartServer first; the others run
 * without a server. StoredCfg and StoredAuth read the files back, which lets a test compare what
 * was saved with what a screen shows.
 */
#pragma once
// Shared pieces of the server-link screen tests: a private documents folder with its key
// settings, a dialog service that records what the screens say and answers as told, the fake
// LAN server with its authorisation side, and short time-outs for every connection.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "../../core/LIBRARY/CryptoTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/DialogService_Unit.h"
#include "FakeDeviceAuthServer.h"
#include "FakeLanServer.h"
#include "UI/ServerLink/Frame_DbConnectionTest_mORMotREST_Unit.h"
#include "UI/ServerLink/Frame_DbLocation_Wiz_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TClientDeviceAuth_RESTProtocol_Unit.h"
#include "RESTClient/TClientSide_RESTConnection_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TLocalIPAddress_Unit.h"

namespace serverlink_test {

// Answers at once and opens no window, so a handler that asks a question runs to its end without
// an operator.
class TRecordingDialogs final : public IDialogService {
public:
    bool ChiediSiNo(const QString& a_testo) override {
        Questions.append(a_testo);
        return Answer;
    }
    void MostraMessaggio(const QString& a_testo) override { Messages.append(a_testo); }
    // QStringList::last needs a non-empty list, so an empty string stands for no message yet.
    QString LastMessage() const { return Messages.isEmpty() ? QString() : Messages.last(); }

    QStringList Questions;
    QStringList Messages;
    // No is the default, so a test that expects an action to be confirmed has to set this first.
    bool Answer = false;
};

inline std::shared_ptr<IClientSide_RESTConnectionFactory> ShortTimeouts() {
    return std::make_shared<TClientSide_RESTConnectionFactory_mORMot>(
        std::make_shared<TClientSide_RESTConnectionTimeouts>(800, 800, 2000));
}

// Every test: its own documents folder, the recording dialogs, short pauses and time-outs.
class TServerLinkUiTest : public crypto_test::TCryptoTest {
protected:
    void SetUp() override {
        Dialogs = std::make_shared<TRecordingDialogs>();
        TDialogService::Install(Dialogs);
        TClientDeviceAuth_ClientSide_File_LocalFileHelper::InstallAsDefaultRepository();
        TConnectionTestUsingmORMotClientController::SetConnectionFactory(ShortTimeouts());
        TFrame_DbConnectionTest_mORMotREST::SetTimings(10, 10, 3000);
        // Fixes the local network whatever machine runs the test: the address screens derive their
        // proposal 192.168.1. and their subnet warning from it.
        SetLocalIPAddress_LAN_Override(QStringLiteral("192.168.1.20"));
    }
    // These settings are static and outlive the fixture. Without the reset, the next test in the
    // process would inherit this test's dialogs, time-outs and local address.
    void TearDown() override {
        TDialogService::Install(nullptr);
        TConnectionTestUsingmORMotClientController::SetConnectionFactory(nullptr);
        TFrame_DbConnectionTest_mORMotREST::SetTimings(400, 500, 4000);
        TFrame_DbLocation_Wiz::SetAuthEnvironment({});
        SetLocalIPAddress_LAN_Override(QString());
    }
    // The fake server with its authorisation side, accepting a_code.
    void StartServer(const QString& a_code = QStringLiteral("12345678")) {
        Server = std::make_unique<calvexa_test::FakeLanServer>();
        // On failure this leaves StartServer only, with Auth still null, and the test body
        // continues.
        ASSERT_TRUE(Server->Start());
        Auth = std::make_unique<calvexa_test::FakeDeviceAuthServer>(*Server, a_code);
        TClientDeviceAuth_RESTProtocol::TEnvironment env;
        env.HelperFactory = std::make_shared<TClientSide_RESTHelperFactory>(ShortTimeouts());
        TFrame_DbLocation_Wiz::SetAuthEnvironment(env);
    }
    // Valid only after StartServer, because Server is null until then.
    QString ServerAddress() const {
        return calvexa_test::FakeLanServer::Address() + QStringLiteral(":") + QString::number(Server->Port());
    }
    // Loads a fresh copy from disk on each call, so it shows what was really saved and not a
    // screen's model. The result is null when loading reports failure.
    static std::unique_ptr<TDbLocationCfg> StoredCfg() {
        auto cfg = std::make_unique<TDbLocationCfg>();
        if (!TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(cfg.get())) return nullptr;
        return cfg;
    }
    static std::unique_ptr<TClientDeviceAuth_ClientSide_File> StoredAuth() {
        TClientDeviceAuth_ClientSide_File_LocalFileHelper helper;
        bool exists = false;
        // The exists flag is not passed on; callers go by the pointer alone and take null as no
        // authorisation.
        return helper.LoadFromFile(exists);
    }

    std::shared_ptr<TRecordingDialogs> Dialogs;
    std::unique_ptr<calvexa_test::FakeLanServer> Server;
    // Refers to *Server, so it has to be declared after it: members are destroyed in reverse order
    // and Auth goes first.
    std::unique_ptr<calvexa_test::FakeDeviceAuthServer> Auth;
};

}  // namespace serverlink_test
