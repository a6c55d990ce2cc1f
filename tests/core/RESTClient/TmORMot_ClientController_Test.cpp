/*
 * Drives the client controller through HTTP requests to a fake server on the local machine. An
 * operation takes the shared server lock, reports its start, creates the client if there is none,
 * sends its request and then reports either a normal end or an error. The tests compare three
 * views of this: the returned value, the recorded events in their order, and the calls the server
 * saw. Failures come back as empty texts, null or false rather than as exceptions, and the lock
 * has to be free again afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "FakeLanServer.h"
#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TRestOperationResult_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "RESTClientTestSupport.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "RESTClient/TRepository_Client_Queue_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace TmORMot_ClientController_Test_detail {

using calvexa_test::FakeLanServer;
using restclient_test::EventRecorder;
using restclient_test::LanCfg;
using restclient_test::ScopedLockRetryPolicy;
using restclient_test::TimeoutsFactory;
using E = TMormotClient_Event_Enum;

namespace {

// SetUp starts only the server; each test builds its own controller, so it can choose port and
// time-outs. The controllers are locals of the test body and are therefore gone before Events and
// Server are destroyed, which their handler and connection use.
class ServerClientControllerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Server.Start()); }

    std::unique_ptr<TmORMot_ClientController> NewController(
        quint16 a_port, std::shared_ptr<IClientSide_RESTConnectionFactory> a_factory = TimeoutsFactory(2000, 2000, 3000)) {
        auto controller = std::make_unique<TmORMot_ClientController>(
            TClient_ConnectionController_Type::c_cc_t_NotSpecified, std::move(a_factory));
        // The handler is attached before any connection is tried, so the recorded list begins with
        // the very first event.
        controller->SetOnMormotEvent(Events.Handler());
        const TDbLocationCfg cfg = LanCfg(a_port);
        // cfg ends with this method while the controller is used after it, so the values have to
        // be taken over here.
        controller->SetDbLocationCfg(&cfg);
        return controller;
    }
    std::unique_ptr<TmORMot_ClientController> NewController() { return NewController(Server.Port()); }

    // True when another thread can take the server lock at once.
    static bool LockIsFree() {
        const ScopedLockRetryPolicy noWait(0, 0);
        bool free = false;
        // The probe needs a thread of its own: if the calling thread had kept the lock by mistake,
        // a take on that same thread would succeed and hide it.
        std::thread t([&] {
            QString error;
            const int32_t id = TRepository_Client_Queue::TryLock(u"probe"_s, error);
            free = id > 0;
            TRepository_Client_Queue::Unlock(id);
        });
        t.join();
        return free;
    }

    FakeLanServer Server;
    EventRecorder Events;
};

// The outer key, getBookingEvents, is the name under which the fake server files replies and calls
// for this request.
const QString kRequest = u"{\"getBookingEvents\":{\"token\":\"{T-1}\",\"lastBookingEventsId\":0}}"_s;

}  // namespace

TEST_F(ServerClientControllerTest, ConnectToAServerThatIsUpChecksItsContractAndStoresItsNameAndVersion) {
    auto controller = NewController();
    EXPECT_TRUE(controller->Connect());
    EXPECT_EQ(controller->ConnectedTo_ServerNameAndVersion(), u"Fake LAN Server 2024.1"_s);
    // The first Connected says that the client reached the server. Connect then runs GetServerInfo
    // as an operation of its own, with start and end, and reports Connected again once the name
    // and version are known.
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_Server_Connecting, E::mormotce_Server_Connected,
                                         E::mormotce_OperationStart, E::mormotce_OperationEnd,
                                         E::mormotce_Server_Connected}));
    EXPECT_EQ(Events.Texts()[2], u"GetServerInfo()"_s);
    QStringList names;
    for (const FakeLanCall& call : Server.Calls()) names << call.CommandName;
    // Time stamp and contract are checked before the first real service method is called.
    EXPECT_EQ(names, QStringList({u"Timestamp"_s, u"_contract_"_s, u"GetServerInfo"_s}));

    const TmORMotConnectionInfoRec info = controller->GetConnectionInfo(true);
    EXPECT_TRUE(info.IsConnected);
    EXPECT_EQ(info.ServerAddress, u"127.0.0.1"_s);
    EXPECT_FALSE(info.UseHttps);
    EXPECT_EQ(info.Connected_ServerName, Format(u"http://127.0.0.1:%d/"_s, {int(Server.Port())}));
    EXPECT_TRUE(controller->MormotClient_GetIsConnected());
    EXPECT_TRUE(controller->GetConnectionInfo(false).IsConnected);
}

TEST_F(ServerClientControllerTest, ASecondConnectWhileTheServerAnswersKeepsTheClient) {
    auto controller = NewController();
    ASSERT_TRUE(controller->Connect());
    const auto client = controller->iGetmORMotConnectionObj();
    Events.Clear();
    EXPECT_TRUE(controller->Connect());
    EXPECT_EQ(controller->iGetmORMotConnectionObj(), client);
    EXPECT_EQ(Events.CountOf(E::mormotce_Server_Connecting), 0);
    // Connected is reported even though nothing was rebuilt, so a handler must not take this event
    // as the sign of a new client; Connecting is that sign.
    EXPECT_EQ(Events.CountOf(E::mormotce_Server_Connected), 1);
}

TEST_F(ServerClientControllerTest, ConnectInEmbeddedModeReportsMissingParametersAndFails) {
    auto controller = NewController();
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    controller->SetDbLocationCfg(&cfg);
    EXPECT_FALSE(controller->Connect());
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_Server_Connecting, E::mormotce_Server_ConnectionParametersErr}));
    // Without a server address no client object is made at all, unlike the case of a server that
    // is down, where the client is kept.
    EXPECT_TRUE(controller->iIsmORMotConnectionObjNull());
    EXPECT_TRUE(Server.Calls().isEmpty());
    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest).isEmpty());
}

TEST_F(ServerClientControllerTest, ConnectWithTheServerDownKeepsAClientButReportsTheFailure) {
    auto controller = NewController(FakeLanServer::UnusedPort());
    // True means here that a client exists, not that the server answered. The failure shows in the
    // event, in IsConnected and in the empty name, so callers have to look at those.
    EXPECT_TRUE(controller->Connect());
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_Server_Connecting, E::mormotce_Server_ConnectionFailed}));
    EXPECT_FALSE(controller->GetConnectionInfo(true).IsConnected);
    EXPECT_TRUE(controller->ConnectedTo_ServerNameAndVersion().isEmpty());
    EXPECT_FALSE(controller->iIsmORMotConnectionObjNull());
    EXPECT_FALSE(controller->MormotClient_GetIsConnected_Now());
}

TEST_F(ServerClientControllerTest, AServerWithAnotherContractFailsEveryOperation) {
    Server.SetContract(u"FFFFFFFFFFFFFFFF"_s);
    auto controller = NewController();
    EXPECT_TRUE(controller->Connect());
    EXPECT_TRUE(controller->ConnectedTo_ServerNameAndVersion().isEmpty());
    Events.Clear();
    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest).isEmpty());
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_OperationStart, E::mormotce_OperationEndErr}));
    // The contract is checked before the service is called, so the request itself never reaches
    // the server.
    EXPECT_EQ(Server.CountOf(u"GetPOs"_s), 0);
    // The caller only gets an empty text; the reason is found in the timing text of the last
    // operation.
    EXPECT_TRUE(controller->LastOperationTimingText().startsWith(u"GetPOs() ERR! Connect! "_s));
}

TEST_F(ServerClientControllerTest, AnInvalidServerInformationLeavesASingleSpaceAsNameAndVersion) {
    Server.SetReply(u"GetServerInfo"_s, FakeReply::Text(u"not a result"_s));
    auto controller = NewController();
    EXPECT_TRUE(controller->Connect());
    // Name and version are joined with a space, and both are empty here. Testing this text for
    // emptiness therefore does not detect an unreadable answer, while it does detect a failed
    // connection.
    EXPECT_EQ(controller->ConnectedTo_ServerNameAndVersion(), u" "_s);
}

TEST_F(ServerClientControllerTest, TheGeneralCommandSendsTheRequestTextAsTheOnlyArgumentAndReturnsTheReply) {
    const QString reply = u"{\"response\":{\"cmdExecuted\":1,\"resultData\":\"città\"}}"_s;
    Server.SetReply(u"getBookingEvents"_s, FakeReply::Text(reply));
    auto controller = NewController();
    EXPECT_EQ(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest), reply);
    const QList<FakeLanCall> calls = Server.CallsOf(u"getBookingEvents"_s);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].HttpMethod, QByteArray("POST"));
    EXPECT_EQ(calls[0].Path, u"/cx/CalvexaServerMethods.GetPOs"_s);
    // The body is an array with one element, and that element is a string: the request is sent as
    // escaped text and not as a nested object.
    EXPECT_EQ(calls[0].Body,
              QByteArray("[\"{\\\"getBookingEvents\\\":{\\\"token\\\":\\\"{T-1}\\\",\\\"lastBookingEventsId\\\":0}}\"]"));
    EXPECT_EQ(calls[0].Token, u"{T-1}"_s);
    // The operation starts (lock held) before the client it needs is created on demand.
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_OperationStart, E::mormotce_Server_Connecting,
                                         E::mormotce_Server_Connected, E::mormotce_OperationEnd}));
    EXPECT_EQ(Events.Texts().value(0), u"GetPOs()"_s);
}

TEST_F(ServerClientControllerTest, SaveDeleteAndSelectGoThroughTheirOwnMethods) {
    Server.SetReply(u"saveBooking"_s, FakeReply::Text(u"saved"_s));
    Server.SetReply(u"deleteBooking"_s, FakeReply::Text(u"deleted"_s));
    Server.SetHandler(u"selectOneBooking"_s, [](const FakeLanCall& a_call) {
        TJSONObject extra;
        extra.AddPair(u"bookingId"_s, u"42"_s);
        extra.AddPair(u"booking"_s, TJSONObject::ParseJSONObject(u"{\"v\":\"1\"}"_s));
        EXPECT_TRUE(a_call.RequestText().contains(u"\"bookingId\":\"42\""_s));
        return FakeReply::Text(FakeLanServer::OperationResult(true, 0, QString(), &extra));
    });
    auto controller = NewController();
    EXPECT_EQ(controller->MormotClient_EseguiMetodo_SYNC_SaveBooking(u"{\"saveBooking\":{\"token\":\"a\"}}"_s),
              u"saved"_s);
    EXPECT_EQ(controller->MormotClient_EseguiMetodo_SYNC_DeleteBooking(u"{\"deleteBooking\":{\"token\":\"b\"}}"_s),
              u"deleted"_s);
    EXPECT_EQ(Server.CallsOf(u"saveBooking"_s).value(0).ServiceMethod, u"AddPO"_s);
    // Deleting a booking goes through the service method UpdatePO; only the command name inside
    // the request says that it is a deletion.
    EXPECT_EQ(Server.CallsOf(u"deleteBooking"_s).value(0).ServiceMethod, u"UpdatePO"_s);

    // The number 42 is turned into the text "42" in the request, which the handler above checks.
    const std::unique_ptr<TGetPO_Result> booking = controller->MormotClient_EseguiMetodo_SelectPO_byID_Sync(42);
    ASSERT_TRUE(booking);
    EXPECT_TRUE(booking->FEseguito);
    EXPECT_EQ(booking->FBookingId, u"42"_s);
    EXPECT_EQ(booking->FBookingAsJSONText, u"{\"v\":\"1\"}"_s);
    EXPECT_EQ(Server.CallsOf(u"selectOneBooking"_s).value(0).ServiceMethod, u"GetPO_ById"_s);
}

TEST_F(ServerClientControllerTest, DeleteAllAndBackupAnswerTheServersFlag) {
    auto controller = NewController();
    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_Booking_DeleteAll());
    Server.SetReply(u"Booking_DeleteAll"_s, FakeReply::Outputs(u"[false]"_s));
    EXPECT_FALSE(controller->MormotClient_EseguiMetodo_Booking_DeleteAll());
    Server.SetReply(u"Booking_DeleteAll"_s, FakeReply::HttpError(500, u"boom"_s));
    // False stands both for a server that answered no and for a request that failed, so the return
    // value alone cannot tell them apart.
    EXPECT_FALSE(controller->MormotClient_EseguiMetodo_Booking_DeleteAll());

    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_CreaBackup(77));
    // The id travels as the third argument, as text, after two empty ones.
    EXPECT_EQ(Server.CallsOf(u"Project_CreateBackup"_s).value(0).Args, QStringList({QString(), QString(), u"77"_s}));
}

TEST_F(ServerClientControllerTest, BadRepliesEndTheOperationWithAnErrorAndAnEmptyText) {
    const struct {
        const char* what;
        FakeReply reply;
    } cases[] = {{"empty body", FakeReply::EmptyBody()},
                 {"not JSON", FakeReply::NotJSON()},
                 {"HTTP error", FakeReply::HttpError(500, u"Internal error"_s)},
                 {"closed without reply", FakeReply::CloseWithoutReply()},
                 {"no result array", FakeReply::Raw("{\"result\":\"x\"}")},
                 {"not a text", FakeReply::Outputs(u"[5]"_s)}};
    // One controller goes through all the cases, so each bad reply must also leave it able to send
    // the next request. The good reply at the end proves this for the last case.
    auto controller = NewController();
    ASSERT_TRUE(controller->Connect());
    for (const auto& c : cases) {
        Server.SetReply(u"getBookingEvents"_s, c.reply);
        Events.Clear();
        EXPECT_TRUE(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest).isEmpty()) << c.what;
        EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_OperationStart, E::mormotce_OperationEndErr})) << c.what;
        // A lock left behind on an error path would block the other threads for good, so it is
        // probed after each kind of failure.
        EXPECT_TRUE(LockIsFree()) << c.what;
    }
    Server.SetReply(u"getBookingEvents"_s, FakeReply::Text(u"fine"_s));
    EXPECT_EQ(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest), u"fine"_s);
}

TEST_F(ServerClientControllerTest, AReplyLaterThanTheReceiveTimeOutFailsWithoutHangingAndReleasesTheLock) {
    // The receive time-out is 300 ms and the queued reply comes after 1500 ms, so the wait has to
    // be cut short. The queued reply is used once; the next request gets the standing one.
    auto controller = NewController(Server.Port(), TimeoutsFactory(1000, 1000, 300));
    Server.QueueReply(u"getBookingEvents"_s, FakeReply::Text(u"too late"_s).Delay(1500));
    Server.SetReply(u"getBookingEvents"_s, FakeReply::Text(u"in time"_s));
    // The starting text shows that the call really returned an empty string: had it thrown, the
    // old value would still be there.
    QString reply = u"unchanged"_s;
    EXPECT_NO_THROW(reply = controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest));
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(Events.Events().last(), E::mormotce_OperationEndErr);
    EXPECT_TRUE(LockIsFree());
    // The time-out leaves the controller disconnected, yet the next operation connects again by
    // itself, without a call to Connect.
    EXPECT_FALSE(controller->MormotClient_GetIsConnected_Now());
    // The same request sent again is answered.
    EXPECT_EQ(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest), u"in time"_s);
}

TEST_F(ServerClientControllerTest, ARefusedConnectionFailsEveryOperationWithoutHangingAndReleasesTheLock) {
    auto controller = NewController(FakeLanServer::UnusedPort());
    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest).isEmpty());
    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_SYNC_SaveBooking(kRequest).isEmpty());
    EXPECT_FALSE(controller->MormotClient_EseguiMetodo_SelectPO_byID_Sync(1));
    EXPECT_FALSE(controller->MormotClient_EseguiMetodo_GetServerInfo());
    EXPECT_FALSE(controller->MormotClient_EseguiMetodo_Booking_DeleteAll());
    EXPECT_FALSE(controller->MormotClient_GetIsConnected());
    // Five operations, five error ends: each one tries for itself and reports its own failure.
    // MormotClient_GetIsConnected is no operation and adds no such event.
    EXPECT_EQ(Events.CountOf(E::mormotce_OperationEndErr), 5);
    EXPECT_EQ(Events.CountOf(E::mormotce_OperationEnd), 0);
    EXPECT_TRUE(LockIsFree());
}

TEST_F(ServerClientControllerTest, ServerGoneAfterConnectIsSeenByTheNextOperation) {
    auto controller = NewController();
    ASSERT_TRUE(controller->Connect());
    Server.Stop();
    Events.Clear();
    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest).isEmpty());
    // No Connecting appears here: the existing client is kept, and the loss of the server is
    // noticed only when the request fails.
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_OperationStart, E::mormotce_OperationEndErr}));
    EXPECT_FALSE(controller->MormotClient_GetIsConnected_Now());
    EXPECT_TRUE(controller->Connect());
    EXPECT_TRUE(controller->ConnectedTo_ServerNameAndVersion().isEmpty());
}

TEST_F(ServerClientControllerTest, SeveralThreadsCallingAtOnceAreServedOneAtATimeAndNoneIsLost) {
    // The delay keeps each request open long enough for a second one to overlap if the lock did
    // not hold it back.
    Server.SetMinimumDelay(5);
    Server.SetHandler(u"getBookingEvents"_s, [](const FakeLanCall& a_call) {
        return FakeReply::Text(FakeLanServer::ResponseEnvelope(a_call, true, u"for "_s + a_call.Token));
    });
    auto controller = NewController();
    ASSERT_TRUE(controller->Connect());
    // Connecting has already sent requests and reported events, which would otherwise count
    // towards the totals below.
    Server.ClearCalls();
    Events.Clear();

    constexpr int kThreads = 8;
    std::vector<QString> replies(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // only its own element of a vector that was sized beforehand, so the replies need no lock.
        threads.emplace_back([&, i] {
            const QString request = u"{\"getBookingEvents\":{\"token\":\"T"_s + QString::number(i) + u"\"}}"_s;
            replies[size_t(i)] = controller->MormotClient_EseguiMetodo_SYNC_GetPOS(request);
        });
    }
    for (auto& t : threads) t.join();

    for (int i = 0; i < kThreads; ++i)
        EXPECT_TRUE(replies[size_t(i)].contains(u"\"resultData\":\"for T"_s + QString::number(i) + u"\""_s))
            << replies[size_t(i)].toStdString();
    EXPECT_EQ(Server.CountOf(u"getBookingEvents"_s), kThreads);
    EXPECT_EQ(Server.MaxConcurrentRequests(), 1);
    // The last thread waits behind seven others, at least 35 ms at 5 ms a request. The retries of
    // the lock must last that long, or its reply would be empty and its end missing here.
    EXPECT_EQ(Events.CountOf(E::mormotce_OperationEnd), kThreads);
    EXPECT_TRUE(LockIsFree());
}

TEST_F(ServerClientControllerTest, EventsOfAWorkerThreadReachTheHandlerOnTheMainThread) {
    auto controller = NewController();
    std::atomic<bool> offMain{false};
    // Replaces the handler of the fixture. It checks the thread and passes a neutral event on, so
    // that the recorder can show that something arrived.
    controller->SetOnMormotEvent([&](E, const QString&) {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) offMain = true;
        Events.Handler()(E::mormotce_NonSpecificato, QString());
    });
    std::thread t([&] { (void)controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest); });
    // The main thread is blocked in this join, so events have to be queued for it: a worker that
    // waited for the handler to finish would never end.
    t.join();
    EXPECT_TRUE(Events.Events().isEmpty() == false);
    EXPECT_FALSE(offMain.load());
}

TEST_F(ServerClientControllerTest, WithTheServerLockHeldElsewhereNothingIsSentAndNoEventIsReported) {
    const ScopedLockRetryPolicy noWait(1, 1);
    auto controller = NewController();
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        QString error;
        const int32_t id = TRepository_Client_Queue::TryLock(u"holder"_s, error);
        // Set only after the take, so the main thread starts its calls when the lock is surely
        // held elsewhere.
        holding = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        TRepository_Client_Queue::Unlock(id);
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Connect returns false here, while with an unreachable server it returns true: without the
    // lock it does not even get to make a client.
    EXPECT_FALSE(controller->Connect());
    EXPECT_TRUE(controller->MormotClient_EseguiMetodo_SYNC_GetPOS(kRequest).isEmpty());
    EXPECT_FALSE(controller->MormotClient_GetIsConnected());
    // Must come before the join, since the holder loops until it sees this flag.
    release = true;
    holder.join();
    // The start of an operation is reported only once the lock is held, so a refused operation
    // leaves no trace in the events.
    EXPECT_TRUE(Events.Events().isEmpty());
    EXPECT_TRUE(Server.Calls().isEmpty());
}

TEST_F(ServerClientControllerTest, CloseConnectionForcesANewClientAtTheNextConnect) {
    auto controller = NewController();
    ASSERT_TRUE(controller->Connect());
    Events.Clear();
    controller->CloseConnection();
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_CloseConnection}));
    EXPECT_TRUE(controller->iIsmORMotConnectionObjNull());
    EXPECT_TRUE(controller->Connect());
    // The list was not cleared after closing, so index 0 is still the closing event and the new
    // connection begins at index 1.
    EXPECT_EQ(Events.Events().value(1), E::mormotce_Server_Connecting);
}

TEST_F(ServerClientControllerTest, DestroyingTheControllerSendsNoEvent) {
    auto controller = NewController();
    ASSERT_TRUE(controller->Connect());
    Events.Clear();
    // Destruction stays silent, unlike CloseConnection, so a handler is not called while its
    // controller is being taken down.
    controller.reset();
    EXPECT_TRUE(Events.Events().isEmpty());
}

TEST_F(ServerClientControllerTest, ALocationOutsideTheFourIsRaisedByTheAddressAndFailsTheConnection) {
    auto controller = NewController();
    TDbLocationCfg cfg = LanCfg(Server.Port());
    // The value 9 lies outside the named locations and so reaches the branch that raises the
    // exception.
    cfg.FDbLocation = TDbLocation_Enum(9);
    controller->SetDbLocationCfg(&cfg);
    try {
        (void)controller->DbLocationCfg_GetServerAddress();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Not implemented. DB Location: 9."_s);
    }
    EXPECT_THROW((void)controller->GetConnectionInfo(true), Exception);
    // Connect meets the same bad location but lets no exception out: it returns false and reports
    // a failed connection, whereas the address and the connection info throw.
    EXPECT_FALSE(controller->Connect());
    EXPECT_EQ(Events.Events(), QList<E>({E::mormotce_Server_Connecting, E::mormotce_Server_ConnectionFailed}));
}

TEST_F(ServerClientControllerTest, ServerAddressByLocation) {
    auto controller = NewController();
    // An address made only of blanks counts as no address, whatever the port.
    TDbLocationCfg cfg = LanCfg(9000, u"   "_s);
    controller->SetDbLocationCfg(&cfg);
    EXPECT_TRUE(controller->DbLocationCfg_GetServerAddress().isEmpty());
    cfg.FDbLocation = TDbLocation_Enum::dbl_Cloud;
    cfg.FCloud_Address = u"cloud.example"_s;
    cfg.FCloud_UseHttps = true;
    // The LAN values are still in cfg, but the location now says cloud, and it alone decides which
    // address and which HTTPS flag are returned. The changed cfg is handed over again for this.
    controller->SetDbLocationCfg(&cfg);
    EXPECT_EQ(controller->DbLocationCfg_GetServerAddress(), u"cloud.example"_s);
    EXPECT_TRUE(controller->DbLocationCfg_GetUseHttps());
    EXPECT_EQ(controller->GetDbLocationCfg_Copy()->FCloud_Address, u"cloud.example"_s);
}

}  // namespace TmORMot_ClientController_Test_detail
