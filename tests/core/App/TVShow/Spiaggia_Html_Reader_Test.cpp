// The reader of the LAN server's page "spiaggia.html" and information texts, against the fake
// LAN server: what it asks, what it gives back, and every failure turned into the error text.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "../../RESTClient/RESTClientTestSupport.h"
#include "FakeLanServer.h"
#include "App/TVShow/Spiaggia_Html_Reader_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "TestSupport.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace Spiaggia_Html_Reader_Test_detail {

using calvexa_test::FakeLanServer;

class ServerPageReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Server.Start()); }
    // The installed controller is reached through static calls and would outlive the fixture, so
    // it is removed here; otherwise the next test would start with a connection to a server that
    // is gone.
    void TearDown() override { TServerClientControllerAccess::Install(nullptr); }

public:
    // The device's server connection goes to a_port.
    void ConnectTo(quint16 a_port) {
        Controller = restclient_test::LanController(a_port, restclient_test::TimeoutsFactory(1000, 1000, 2000));
        ASSERT_TRUE(Controller->Connect());
        // The lambda holds its own shared pointer, so the controller lives as long as it is
        // installed, even if the member is assigned again.
        TServerClientControllerAccess::Install([c = Controller] { return c; });
    }

    // These members are public because the case lambdas reach them through a ServerPageReaderTest
    // reference. A TEST_F body belongs to a derived class, and protected access through a base
    // reference would not compile there.
    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
    restclient_test::ScopedLockRetryPolicy LockPolicy{5, 10};
};

TEST_F(ServerPageReaderTest, ReadsThePageAndTheInformationTextsOfTheServer) {
    const QString page = u"<html><body>Lido è aperto</body></html>"_s;
    Server.SetReply(u"GetPOs"_s, FakeReply::Text(page));
    Server.SetReply(u"GetDbInfo"_s, FakeReply::Text(u"SQLite 3, 12 prenotazioni"_s));
    Server.SetReply(u"GetServerInfo"_s, FakeReply::Text(u"{\"result\":{\"name\":\"Lido\"}}"_s));
    ConnectTo(Server.Port());
    // Drops whatever was asked while connecting, so the calls counted below are the reader's own.
    Server.ClearCalls();

    // The error starts with old text because a successful read must clear it, not just leave it
    // alone.
    QString text, error = u"stale"_s;
    ASSERT_TRUE(TSpiaggia_Html_Reader::GetSpiaggiaHtml(text, error));
    EXPECT_EQ(text, page);
    EXPECT_TRUE(error.isEmpty());
    const QList<FakeLanCall> calls = Server.CallsOf(u"GetPOs"_s);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().Args, QStringList{u"spiaggia.html"_s});

    EXPECT_EQ(TSpiaggia_Html_Reader::GetDbInfo(), u"SQLite 3, 12 prenotazioni"_s);
    EXPECT_EQ(TSpiaggia_Html_Reader::GetServerInfo(), u"{\"result\":{\"name\":\"Lido\"}}"_s);
}

TEST_F(ServerPageReaderTest, EveryFailureBecomesTheErrorText) {
    struct TCase {
        const char* Name;
        std::function<void(ServerPageReaderTest&)> Arrange;
        // A default QString is contained in any text, so those cases ask only for a non-empty
        // error; the others also name a piece of it.
        QString ErrorContains;
    };
    const TCase cases[] = {
        {"no server connection", [](ServerPageReaderTest&) {}, u"Questo dispositivo non è connesso al server."_s},
        {"the server is down", [](ServerPageReaderTest& t) { t.ConnectTo(FakeLanServer::UnusedPort()); }, QString()},
        {"another contract",
         [](ServerPageReaderTest& t) {
             t.Server.SetContract(u"FFFFFFFFFFFFFFFF"_s);
             t.ConnectTo(t.Server.Port());
         },
         u"FFFFFFFFFFFFFFFF"_s},
        {"the server answers an error",
         [](ServerPageReaderTest& t) {
             for (const QString& m : {u"GetPOs"_s, u"GetDbInfo"_s, u"GetServerInfo"_s})
                 t.Server.SetReply(m, FakeReply::HttpError(500, u"boom"_s));
             t.ConnectTo(t.Server.Port());
         },
         QString()},
        {"the server answers no text",
         [](ServerPageReaderTest& t) {
             // The reply arrives without an HTTP error, but its value is the number 12 where a
             // string is due, so the failure comes from reading the result.
             for (const QString& m : {u"GetPOs"_s, u"GetDbInfo"_s, u"GetServerInfo"_s})
                 t.Server.SetReply(m, FakeReply::Outputs(u"[12]"_s));
             t.ConnectTo(t.Server.Port());
         },
         u"a text was expected"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts unconnected and with no scripted replies. The contract is set again
        // because the case with another contract changes it on the shared server, and later cases
        // would then fail for the wrong reason.
        TServerClientControllerAccess::Install(nullptr);
        Server.ClearScripts();
        Server.SetContract(u"27E14B16FB6B4E7F"_s);
        c.Arrange(*this);

        QString text = u"stale"_s, error;
        EXPECT_FALSE(TSpiaggia_Html_Reader::GetSpiaggiaHtml(text, error));
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(error.contains(c.ErrorContains)) << error;
        // These two calls have no error parameter, so the failure travels in the returned text.
        // The prefix is 5 characters long, and a size above 5 proves that a message follows it.
        for (const QString& info : {TSpiaggia_Html_Reader::GetServerInfo(), TSpiaggia_Html_Reader::GetDbInfo()}) {
            EXPECT_TRUE(info.startsWith(u"ERR: "_s)) << info;
            EXPECT_GT(info.size(), 5);
            EXPECT_TRUE(info.contains(c.ErrorContains)) << info;
        }
    }
}

}  // namespace Spiaggia_Html_Reader_Test_detail
