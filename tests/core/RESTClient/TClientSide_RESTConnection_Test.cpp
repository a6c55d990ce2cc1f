#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "FakeLanServer.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClientTestSupport.h"
#include "RESTClient/TClientSide_RESTConnection_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TServiceCalvexaServerMethods_Unit.h"

using namespace Qt::StringLiterals;

namespace TClientSide_RESTConnection_Test_detail {

using calvexa_test::FakeLanServer;
using K = TClientSide_RESTConnectionTimeoutsKind;

namespace {
std::shared_ptr<IClientSide_RESTConnection> Connection(quint16 a_port, K a_kind = K::rctk_Normal) {
    TClientSide_RESTConnectionFactory_mORMot factory;
    return factory.CreateConnection(
        std::make_shared<TClientSide_CreateRESTConnectionParams>(FakeLanServer::Address(), a_port, false, a_kind));
}
}  // namespace

TEST(RESTConnection, PortZeroGivesTheDefaultPortAndHttpsNeverReachesTheConnection) {
    TClientSide_RESTConnectionFactory_mORMot factory;
    const auto zero = factory.CreateConnection(
        std::make_shared<TClientSide_CreateRESTConnectionParams>(u"srv"_s, 0, false, K::rctk_Normal));
    EXPECT_EQ(zero->GetConnectionInfo()->GetServerPort(), 8188);
    EXPECT_EQ(zero->GetConnectionObject()->Port(), 8188);
    EXPECT_EQ(zero->GetConnectionObject()->Server(), u"srv"_s);

    const auto https = factory.CreateConnection(
        std::make_shared<TClientSide_CreateRESTConnectionParams>(u"srv"_s, 443, true, K::rctk_Fast));
    EXPECT_TRUE(https->GetCreateConnectionParams()->GetUseHTTPS());
    EXPECT_FALSE(https->GetConnectionInfo()->GetUseHTTPS());
    EXPECT_EQ(https->GetConnectionInfo()->GetServerPort(), 443);
    EXPECT_FALSE(https->GetConnectionObject()->Https());
    EXPECT_EQ(https->GetConnectionObject()->ServerURL(), u"http://srv:443/"_s);
    EXPECT_EQ(https->GetConnectionObject()->ServerTimeStamp(), 0);
}

TEST(RESTConnection, TimeoutsOfEachKind) {
    const struct {
        K kind;
        uint32_t connect, send, receive;
    } cases[] = {{K::rctk_Fast, 3000, 3000, 3000}, {K::rctk_Normal, 2000, 15000, 60000}, {K(7), 2000, 15000, 60000}};
    for (const auto& c : cases) {
        const auto t = TClientSide_RESTConnectionTimeouts::ForKind(c.kind);
        EXPECT_EQ(t->GetConnectionTimeoutMS(), c.connect);
        EXPECT_EQ(t->GetSendTimeoutMS(), c.send);
        EXPECT_EQ(t->GetReceiveTimeoutMS(), c.receive);
        const auto connection = Connection(1, c.kind);
        EXPECT_EQ(connection->GetConnectionObject()->ConnectionTimeout(), c.connect);
        EXPECT_EQ(connection->GetConnectionObject()->SendTimeout(), c.send);
        EXPECT_EQ(connection->GetConnectionObject()->ReceiveTimeout(), c.receive);
    }
}

TEST(RESTConnection, MissingArgumentsAreRefused) {
    TClientSide_RESTConnectionFactory_mORMot factory;
    try {
        (void)factory.CreateConnection(nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: CreateConnectionParams."_s);
    }
    try {
        (void)TClientSide_RESTConnectionFactory_mORMot::CreateRESTClient(nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: ConnectionInfo."_s);
    }
}

TEST(RESTConnection, CheckCanConnectWithTheServerUpLearnsItsTimeStamp) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    server.SetTimeStamp(123456789);
    const auto connection = Connection(server.Port());
    QString text = u"stale"_s;
    EXPECT_TRUE(connection->CheckCanConnect(text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(connection->GetConnectionObject()->ServerTimeStamp(), 123456789);
    EXPECT_TRUE(connection->GetConnectionObject()->IsConnectionOpen());
    ASSERT_EQ(server.Calls().size(), 1);
    EXPECT_EQ(server.Calls()[0].HttpMethod, QByteArray("GET"));
    EXPECT_EQ(server.Calls()[0].Path, u"/cx/TimeStamp"_s);
}

TEST(RESTConnection, CheckCanConnectWithTheServerDownGivesTheFailureTextAndTheClientsMessage) {
    const quint16 port = FakeLanServer::UnusedPort();
    const auto connection = Connection(port);
    QString text;
    EXPECT_FALSE(connection->CheckCanConnect(text));
    const QString head = Format(u"Connection failed to 127.0.0.1:%d. "_s, {int(port)});
    EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
    EXPECT_GT(text.size(), head.size());
    EXPECT_FALSE(connection->GetConnectionObject()->IsConnectionOpen());
}

TEST(RESTConnection, AServerWithoutTimeStampIsNotConnectedAndTheTextHasNoDetail) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    server.SetTimeStamp(0);
    const auto connection = Connection(server.Port());
    QString text;
    EXPECT_FALSE(connection->CheckCanConnect(text));
    EXPECT_EQ(text, Format(u"Connection failed to 127.0.0.1:%d."_s, {int(server.Port())}));
}

TEST(RESTConnection, FailureTextsWithoutConnectionObjectOrInformation) {
    auto info = std::make_shared<TClientSide_RESTConnectionInfo>(u"h"_s, 9, false, K::rctk_Fast,
                                                                 TClientSide_RESTConnectionTimeouts::ForKind(K::rctk_Fast));
    TClientSide_RESTConnection_mORMot connection(nullptr, info, nullptr);
    QString text;
    EXPECT_FALSE(connection.CheckCanConnect(text));
    EXPECT_EQ(text, u"Connection failed to h:9. Connection object is null."_s);
    EXPECT_EQ(TClientSide_RESTConnection_mORMot::FailureText(nullptr, QString()), u"Connection failed to server."_s);
}

TEST(RESTConnection, AFailedStepMarksTheStopwatchEvenWhenLaterStepsSucceed) {
    TClientRESTOpStopWatchHelper stopWatch(u"GetPOs()"_s);
    stopWatch.ConnectEnd(false);
    stopWatch.ExecuteEnd(true);
    stopWatch.ParseEnd(true);
    EXPECT_TRUE(stopWatch.ContieneErrori());
    const QString text = stopWatch.ToString();
    EXPECT_TRUE(text.startsWith(u"GetPOs() ERR! Connect! "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u" ms, Execute "_s));
    EXPECT_TRUE(text.contains(u" ms, Parse "_s));
    EXPECT_TRUE(text.endsWith(u" ms."_s));

    TClientRESTOpStopWatchHelper clean{QString()};
    clean.ConnectEnd(true);
    clean.ExecuteEnd(true);
    clean.ParseEnd(true);
    EXPECT_FALSE(clean.ContieneErrori());
    EXPECT_TRUE(clean.ToString().startsWith(u"Connect "_s));
}

TEST(ServerDataModel, RootCxWithTheServersRecordClassesInOrder) {
    const std::unique_ptr<TSQLModel> model = GetServerDataModel(u"cx/"_s);
    EXPECT_EQ(model->Root(), u"cx"_s);
    ASSERT_EQ(model->Tables().size(), 22);
    EXPECT_EQ(model->Tables().first().ClassName, u"TSQLRecordServerInfo"_s);
    EXPECT_EQ(model->Tables().last().ClassName, u"TSQLRecordClientDevice"_s);
    EXPECT_EQ(model->GetTableName(u"TSQLRecordBooking"_s), u"Booking"_s);
    EXPECT_EQ(model->GetTableName(u"TSQLBookingExtension"_s), u"BookingExtension"_s);
    EXPECT_TRUE(model->GetTableName(u"TSQLRecordNone"_s).isEmpty());
    const TSQLRecordClassInfo& booking = model->Tables()[model->GetTableIndex(u"TSQLRecordBooking"_s)];
    ASSERT_EQ(booking.Fields.size(), 37);
    EXPECT_EQ(booking.Fields[20].Name, u"DateTimeStart"_s);
    EXPECT_EQ(booking.Fields[20].TypeName, u"TTimeLog"_s);
    EXPECT_EQ(booking.Fields[35].Name, u"DataJson"_s);
}

TEST(ServerDataModel, PackedDateTimeRoundTripsWholeSeconds) {
    const TDateTime value = DateTimeCore::EncodeDateTime(2024, 8, 15, 17, 45, 30, 250);
    const int64_t packed = TTimeLogHelper::FromDateTime(value);
    EXPECT_EQ(packed & 63, 30);
    EXPECT_EQ((packed >> 6) & 63, 45);
    EXPECT_EQ((packed >> 12) & 31, 17);
    EXPECT_EQ((packed >> 17) & 31, 14);
    EXPECT_EQ((packed >> 22) & 15, 7);
    EXPECT_EQ(packed >> 26, 2024);
    EXPECT_EQ(TTimeLogHelper::ToDateTime(packed), DateTimeCore::EncodeDateTime(2024, 8, 15, 17, 45, 30, 0));
    EXPECT_EQ(TTimeLogHelper::FromDateTime(0), 0);
    EXPECT_EQ(TTimeLogHelper::ToDateTime(0), 0);
    EXPECT_EQ(TTimeLogHelper::ToDateTime((int64_t(2024) << 26) | (int64_t(1) << 22) | (int64_t(30) << 17)), 0);
}

TEST(ServerMethodsProxy, AServerWithAnotherContractRefusesTheProxy) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    server.SetContract(u"0000000000000000"_s);
    const auto connection = Connection(server.Port());
    EXPECT_THROW(TServiceCalvexaServerMethods proxy(connection->GetConnectionObject()), EServiceContractError);
    EXPECT_THROW(TServiceCalvexaServerMethods proxy(nullptr), Exception);
    server.SetContract(u"27E14B16FB6B4E7F"_s);
    TServiceCalvexaServerMethods proxy(connection->GetConnectionObject());
    EXPECT_EQ(proxy.ContractReceived(), u"27E14B16FB6B4E7F"_s);
    EXPECT_EQ(server.CallsOf(u"_contract_"_s).last().Body, QByteArray("[]"));
}

TEST(ServerMethodsProxy, OutputsOfTheMethodsWithSeveralValuesOrARecord) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    server.SetReply(u"Project_GetLastModTime"_s, FakeReply::Outputs(u"[\"2024-05-01\",true,\"{P}\",true]"_s));
    server.SetReply(u"GetRawData"_s,
                    FakeReply::Outputs(u"[{\"Header\":\"h\",\"Content\":\"\\uFFF0aGVsbG8=\"}]"_s));
    server.SetReply(u"GetDbInfo"_s, FakeReply::Outputs(u"[12]"_s));
    const auto connection = Connection(server.Port());
    TServiceCalvexaServerMethods proxy(connection->GetConnectionObject());

    QString lastModTime;
    QString defaultProject;
    bool isDefault = false;
    EXPECT_TRUE(proxy.Project_GetLastModTime(u"c"_s, u"p"_s, lastModTime, isDefault, defaultProject));
    EXPECT_EQ(lastModTime, u"2024-05-01"_s);
    EXPECT_TRUE(isDefault);
    EXPECT_EQ(defaultProject, u"{P}"_s);
    EXPECT_EQ(server.CallsOf(u"Project_GetLastModTime"_s).last().Args, QStringList({u"c"_s, u"p"_s}));

    const TGetRawDataResult raw = proxy.GetRawData(u"r"_s);
    EXPECT_EQ(raw.Header, u"h"_s);
    EXPECT_EQ(raw.Content, QByteArray("hello"));

    // A number where a text belongs is not of the protocol.
    EXPECT_THROW(proxy.GetDbInfo(), ERESTClientError);
    proxy.SetRawData(u"x"_s);
    EXPECT_EQ(proxy.GetPOModifiedSince(3, u"p"_s), QString());
    EXPECT_EQ(server.CallsOf(u"GetPOModifiedSince"_s).last().Body, QByteArray("[3,\"p\"]"));
}

}  // namespace TClientSide_RESTConnection_Test_detail
