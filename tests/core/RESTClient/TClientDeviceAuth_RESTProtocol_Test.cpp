#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QObject>
#include <QThread>

#include "../LIBRARY/CryptoTestSupport.h"
#include "FakeDeviceAuthServer.h"
#include "FakeLanServer.h"
#include "RESTClientTestSupport.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TClientDeviceAuth_RESTProtocol_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace TClientDeviceAuth_RESTProtocol_Test_detail {

using calvexa_test::FakeDeviceAuthServer;
using calvexa_test::FakeLanServer;
using Step = FakeDeviceAuthServer::Step;
using Fault = FakeDeviceAuthServer::Fault;

namespace {
class DeviceAuthProtocolTest : public crypto_test::TCryptoTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ASSERT_TRUE(FServer.Start());
        FEnv.HelperFactory = std::make_shared<TClientSide_RESTHelperFactory>(restclient_test::TimeoutsFactory(1500, 1500, 3000));
        FEnv.Repository = FRepo;
    }
    QString Address() const { return FakeLanServer::Address() + u":"_s + QString::number(FServer.Port()); }
    // A record of an earlier authorisation, stored on the device.
    TClientDeviceAuth_ClientSide_File StoreOldRecord() {
        TClientDeviceAuth_ClientSide_File old;
        old.FServerId = u"{OLD}"_s;
        old.FServerAddress = u"10.1.1.1"_s;
        old.FAuthCodeNum = u"999"_s;
        old.FDeviceId = u"{OLD-DEVICE}"_s;
        old.Sign();
        EXPECT_TRUE(FRepo->SaveToFile(&old));
        return old;
    }
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> Stored() {
        bool exists = false;
        return FRepo->LoadFromFile(exists);
    }

    FakeLanServer FServer;
    FakeDeviceAuthServer FAuth{FServer, u"123456"_s};
    std::shared_ptr<TClientDeviceAuth_ClientSide_File_LocalFileHelper> FRepo =
        std::make_shared<TClientDeviceAuth_ClientSide_File_LocalFileHelper>();
    TClientDeviceAuth_RESTProtocol::TEnvironment FEnv;
};
}  // namespace

TEST_F(DeviceAuthProtocolTest, FullAuthorisationStoresTheGrantAndTheCheckPasses) {
    StoreOldRecord();
    QString error;
    ASSERT_TRUE(TClientDeviceAuth_RESTProtocol::Esegui(Address(), u"123456"_s, error, FEnv)) << error;
    EXPECT_TRUE(error.isEmpty());
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsSignatureValid());
    EXPECT_EQ(stored->FServerId, FakeDeviceAuthServer::ServerId());
    EXPECT_EQ(stored->FDeviceId, FakeDeviceAuthServer::DeviceId());
    EXPECT_EQ(stored->FServerAddress, Address());
    EXPECT_EQ(stored->FAuthCodeNum, u"123456"_s);
    EXPECT_EQ(stored->FColor, 0xFF3366CC);
    EXPECT_EQ(FAuth.CountOf(Step::Start), 1);
    EXPECT_EQ(FAuth.CountOf(Step::Accept), 1);
    // The grant and the device id are for this user's eyes only.
    const QString file = TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_Cfg_ClientDeviceAuth_json);
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    ASSERT_TRUE(TClientDeviceAuth_RESTProtocol::Auth_Check(error, FEnv)) << error;
    FAuth.Revoke();
    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Auth_Check(error, FEnv));
    EXPECT_EQ(error, u"False. ErrorMessage: Dispositivo non autorizzato."_s);
}

TEST_F(DeviceAuthProtocolTest, EveryReplyFaultIsRefusedAndTheDeviceStaysAsItWas) {
    struct Case {
        Step step;
        Fault fault;
        QString messageStart;
    };
    const Case cases[] = {
        {Step::Start, Fault::BadSignature, u"[Response1] Signature check failed."_s},
        {Step::Start, Fault::WrongRequestId, u"La risposta ricevuta dal server si riferisce ad una richiesta diversa.\n"_s},
        {Step::Start, Fault::Failure, u"Risposta ricevuta:\n  Errore simulato."_s},
        {Step::Start, Fault::WrongTitle, u"[Response1] Data \"Other\", Expected \"ClientDeviceAuth\"."_s},
        {Step::Start, Fault::ExpiredGrant, u"Auth expired."_s},
        {Step::Start, Fault::BadGrantSignature, u"[Response1] Auth Signature check failed."_s},
        {Step::Accept, Fault::BadSignature, u"[Response2] Signature check failed."_s},
        {Step::Accept, Fault::WrongRequestId, u"La risposta ricevuta dal server si riferisce ad una richiesta diversa.\n"_s},
        {Step::Accept, Fault::Failure, u"[Response2] False. ErrorMessage: Errore simulato."_s},
        {Step::Accept, Fault::WrongTitle,
         u"[Response2] Response \"ClientDeviceAuth Accept\", Expected \"ClientDeviceAuth Accept OK\"."_s},
    };
    const TClientDeviceAuth_ClientSide_File old = StoreOldRecord();
    for (const Case& c : cases) {
        FAuth.SetFault(Step::Start, Fault::None);
        FAuth.SetFault(Step::Accept, Fault::None);
        FAuth.SetFault(c.step, c.fault);
        QString error;
        EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Esegui(Address(), u"123456"_s, error, FEnv));
        EXPECT_TRUE(error.startsWith(c.messageStart)) << error;
        auto stored = Stored();
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->UgualeA(old)) << c.messageStart;
    }
}

TEST_F(DeviceAuthProtocolTest, WrongCodeAndUnreachableServerLeaveNoNewRecord) {
    QString error;
    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Esegui(Address(), u"000000"_s, error, FEnv));
    EXPECT_EQ(error, u"Risposta ricevuta:\n  Codice di autorizzazione errato."_s);
    EXPECT_FALSE(FRepo->FileExists());

    const QString nowhere = FakeLanServer::Address() + u":"_s + QString::number(FakeLanServer::UnusedPort());
    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Esegui(nowhere, u"123456"_s, error, FEnv));
    // Told as a failed connection, with the address tried.
    EXPECT_EQ(error, u"Connessione fallita!\nAccendere il Server e controllare l'indirizzo.\n\nServer: \""_s + nowhere +
                         u"\"."_s);
    EXPECT_TRUE(TClientDeviceAuth_RESTProtocol::IsServerNonRaggiungibile(error));
    EXPECT_FALSE(FRepo->FileExists());

    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Esegui(u" "_s, u"123456"_s, error, FEnv));
    EXPECT_EQ(error, u"Argument is null: Server Address."_s);
}

TEST_F(DeviceAuthProtocolTest, CheckRefusesMissingOrCancelledRecordsWithoutAskingTheServer) {
    QString error;
    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Auth_Check(error, FEnv));
    EXPECT_EQ(error, u"Autorizzazione assente."_s);

    TClientDeviceAuth_ClientSide_File r;
    r.FServerAddress = Address();
    r.FAuthCodeNum = u"CANC123456"_s;
    r.Sign();
    ASSERT_TRUE(FRepo->SaveToFile(&r));
    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Auth_Check(error, FEnv));
    EXPECT_EQ(error, u"Codice di autorizzazione non valido."_s);
    r.FAuthCodeNum = u"123456"_s;  // signature no longer matches
    ASSERT_TRUE(FRepo->SaveToFile(&r));
    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Auth_Check(error, FEnv));
    EXPECT_EQ(error, u"Autorizzazione non valida."_s);
    EXPECT_EQ(FAuth.CountOf(Step::Check), 0);
}

TEST_F(DeviceAuthProtocolTest, CheckAnsweringAnotherRequestIsRefusedEvenWhenSuccessful) {
    QString error;
    ASSERT_TRUE(TClientDeviceAuth_RESTProtocol::Esegui(Address(), u"123456"_s, error, FEnv)) << error;
    FAuth.SetFault(Step::Check, Fault::WrongRequestId);
    EXPECT_FALSE(TClientDeviceAuth_RESTProtocol::Auth_Check(error, FEnv));
    const QStringList lines = error.split(u'\n');
    ASSERT_EQ(lines.size(), 7) << error;
    EXPECT_EQ(lines[0], u"La risposta ricevuta dal server si riferisce ad una richiesta diversa."_s);
    EXPECT_TRUE(lines[1].startsWith(u"  Request.DateTime: "_s));
    EXPECT_TRUE(lines[2].startsWith(u"  Response.DateTime: "_s));
    EXPECT_EQ(lines[3], u""_s);
    EXPECT_TRUE(lines[4].startsWith(u"  Request.RequestId: \"{"_s));
    EXPECT_TRUE(lines[5].startsWith(u"  Response.RequestId: \"{"_s));
}

TEST_F(DeviceAuthProtocolTest, AsyncExchangeAnswersOnTheMainThreadWhileItStaysFree) {
    QObject context;
    bool done = false, ok = false;
    QString error;
    QThread* answeredOn = nullptr;
    TClientDeviceAuth_RESTProtocol::EseguiAsync(
        &context, Address(), u"123456"_s,
        [&](bool a_ok, const QString& a_error) {
            done = true;
            ok = a_ok;
            error = a_error;
            answeredOn = QThread::currentThread();
        },
        FEnv);
    int turns = 0;
    QDeadlineTimer deadline(calvexa_test::kHangMs);
    while (!done && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ++turns;
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(answeredOn, QCoreApplication::instance()->thread());
    EXPECT_GT(turns, 0);
    ASSERT_TRUE(Stored());
}

}  // namespace TClientDeviceAuth_RESTProtocol_Test_detail
