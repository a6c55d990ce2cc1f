/*
 * Drives the scripted server double that the other server-link tests rely on, partly through its
 * static command parser and partly over real local connections. Each networked test starts its own
 * server, scripts replies under a command name or a method name, and then calls it through the
 * production HTTP client or the service proxy. The port is asked of the server after Start(), so
 * no fixed number is assumed.
 */
#include <gtest/gtest.h>

#include <QTcpSocket>

#include "FakeLanServer.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClientTestSupport.h"
#include "RESTClient/TClientSide_RESTConnection_Unit.h"
#include "RESTClient/TSQLRestClientHTTP_Unit.h"
#include "RESTClient/TServiceCalvexaServerMethods_Unit.h"

using namespace Qt::StringLiterals;

namespace FakeLanServer_Test_detail {

using calvexa_test::FakeLanServer;

namespace {
// Builds a client without connecting it. The tests that go through the proxy or CallURI make their
// call straight away, and the restart test calls Connect() itself because the connection is what
// it checks.
std::shared_ptr<TSQLRestClientHTTP> Client(quint16 a_port) {
    return std::make_shared<TSQLRestClientHTTP>(FakeLanServer::Address(), a_port, GetServerDataModel(u"cx"_s), false,
                                                QString(), QString(), 2000, 2000, 2000);
}
}  // namespace

TEST(FakeLanServer, NamesEachCommandByItsRootOrItsInnerName) {
    // A plain root names the command itself, while the request_ roots here take the name from an
    // inner cmdName or method. The token likewise comes from token or, for request_v1, from
    // requestUID. A missing token gives an empty string, and text that is not JSON empties both
    // results.
    const struct {
        const char16_t* request;
        const char16_t* name;
        const char16_t* token;
    } cases[] = {
        {u"{\"saveBooking\":{\"token\":\"{A}\",\"bookingData\":{}}}", u"saveBooking", u"{A}"},
        {u"{\"selectOneBooking\":{\"token\":\"t\",\"bookingId\":\"4\"}}", u"selectOneBooking", u"t"},
        {u"{\"request_bookingCode\":{\"token\":\"k\",\"cmdName\":\"peekBookingCode\"}}", u"peekBookingCode", u"k"},
        {u"{\"request_courses\":{\"cmdName\":\"selectCourses\"}}", u"selectCourses", u""},
        {u"{\"request_v1\":{\"requestUID\":\"{R}\",\"method\":\"next_cfg_numerazione_ricevuta_fiscale\"}}",
         u"next_cfg_numerazione_ricevuta_fiscale", u"{R}"},
        {u"not json", u"", u""},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a name or token from one case cannot satisfy the next.
        QString name;
        QString token;
        FakeLanServer::CommandOf(QString::fromUtf16(c.request), name, token);
        EXPECT_EQ(name, QString::fromUtf16(c.name));
        EXPECT_EQ(token, QString::fromUtf16(c.token));
    }
}

TEST(FakeLanServer, QueuedRepliesComeFirstThenTheHandlerAndACommandsScriptWinsOverItsMethods) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    // This reply is keyed by the method name, while the handler and the queued reply below are
    // keyed by the command carried in the request.
    server.SetReply(u"GetPOs"_s, FakeReply::Text(u"method"_s));
    server.SetHandler(u"peekBookingCode"_s, [](const FakeLanCall&) { return FakeReply::Text(u"handler"_s); });
    server.QueueReply(u"peekBookingCode"_s, FakeReply::Text(u"queued"_s));
    TServiceCalvexaServerMethods proxy(Client(server.Port()));
    const QString peek = u"{\"request_bookingCode\":{\"cmdName\":\"peekBookingCode\"}}"_s;
    // The first peek uses up the one queued reply, the second falls through to the handler, and
    // getBookingTexts, which has no script of its own, gets the reply of its method GetPOs.
    EXPECT_EQ(proxy.GetPOs(peek), u"queued"_s);
    EXPECT_EQ(proxy.GetPOs(peek), u"handler"_s);
    EXPECT_EQ(proxy.GetPOs(u"{\"getBookingTexts\":{}}"_s), u"method"_s);
    server.ClearScripts();
    // Unscripted commands are answered in their envelope, as not executed.
    EXPECT_TRUE(proxy.GetPOs(peek).startsWith(u"{\"response\":{\"cmdName\":\"peekBookingCode\""_s));
    EXPECT_TRUE(proxy.AddPO(u"{\"saveBooking\":{}}"_s).contains(u"\"executed\":false"_s));
    // Two scripted peeks and one after ClearScripts() make three, so clearing the scripts keeps
    // the record of calls.
    EXPECT_EQ(server.CountOf(u"peekBookingCode"_s), 3);
}

TEST(FakeLanServer, AnUnusedPortRefusesAndAStoppedServerListensAgainOnStart) {
    QTcpSocket socket;
    socket.connectToHost(FakeLanServer::Address(), FakeLanServer::UnusedPort());
    EXPECT_FALSE(socket.waitForConnected(2000));

    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    EXPECT_TRUE(server.IsListening());
    server.Stop();
    EXPECT_FALSE(server.IsListening());
    ASSERT_TRUE(server.Start());
    // Port() is read after the second Start(), so the test does not need the server to get its
    // earlier port back.
    EXPECT_TRUE(Client(server.Port())->Connect());
}

TEST(FakeLanServer, AnUnknownAddressIsAnHttpError) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    const auto client = Client(server.Port());
    // As the framework: anything it does not route is 400 with its error object.
    const THttpReply unknown = client->CallURI("GET", u"Nothing"_s, QByteArray());
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_TRUE(unknown.Body.contains("\"errorCode\":400")) << unknown.Body.toStdString();
    // A raw CallURI reports the failure as a status in its reply, whereas a remote service call to
    // an unknown method raises an exception.
    EXPECT_THROW(client->CallRemoteService(u"CalvexaServerMethods"_s, u"NoSuchMethod"_s, 1, TJSONArray()),
                 ERESTClientError);
}

}  // namespace FakeLanServer_Test_detail
