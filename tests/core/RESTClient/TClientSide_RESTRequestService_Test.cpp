/*
 * Calls the request service's text operations against a fake LAN server and checks which server
 * method each call reaches and what text comes back. One table of member pointers feeds the loops,
 * so the working, controller-less and unreachable cases cover the same operations. The service
 * finds its controller through a static getter, which a test installs before calling and the
 * fixture clears afterwards. The remaining tests settle who may remove that getter and that a
 * retried save repeats its token.
 */
#include <gtest/gtest.h>

#include "FakeLanServer.h"
#include "RESTClientTestSupport.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TmORMot_ClientController_Unit.h"

using namespace Qt::StringLiterals;

namespace TClientSide_RESTRequestService_Test_detail {

using calvexa_test::FakeLanServer;
using restclient_test::LanController;
using restclient_test::TimeoutsFactory;

namespace {

using TOperation = QString (IClientSide_RESTRequestService::*)(const QString&);

// The name labels failures and also goes into the request text, which tells apart operations that
// share a server method.
struct TRoute {
    const char* name;
    TOperation operation;
    const char16_t* method;  // the server method that must carry the text
};

// Only insert and delete leave GetPOs. The loops below know just these rows, so an operation
// without a row is not tested by them.
const TRoute kRoutes[] = {
    {"TicketNumbering_GetNextNumber", &IClientSide_RESTRequestService::TicketNumbering_GetNextNumber, u"GetPOs"},
    {"TicketNumbering_Read", &IClientSide_RESTRequestService::TicketNumbering_Read, u"GetPOs"},
    {"TicketNumbering_Write", &IClientSide_RESTRequestService::TicketNumbering_Write, u"GetPOs"},
    {"BookingCode_CreateNew", &IClientSide_RESTRequestService::BookingCode_CreateNew, u"GetPOs"},
    {"BookingCode_SerialNumber_Peek", &IClientSide_RESTRequestService::BookingCode_SerialNumber_Peek, u"GetPOs"},
    {"BookingCode_SerialNumber_Set", &IClientSide_RESTRequestService::BookingCode_SerialNumber_Set, u"GetPOs"},
    {"BookingCodeDefinition_Write", &IClientSide_RESTRequestService::BookingCodeDefinition_Write, u"GetPOs"},
    {"BookingCodeDefinition_Read", &IClientSide_RESTRequestService::BookingCodeDefinition_Read, u"GetPOs"},
    {"GetBookingEvents", &IClientSide_RESTRequestService::GetBookingEvents, u"GetPOs"},
    {"GetBookingTexts", &IClientSide_RESTRequestService::GetBookingTexts, u"GetPOs"},
    {"BookingInsert", &IClientSide_RESTRequestService::BookingInsert, u"AddPO"},
    {"BookingDelete", &IClientSide_RESTRequestService::BookingDelete, u"UpdatePO"},
};

class RESTRequestServiceTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without a
    // running server.
    void SetUp() override { ASSERT_TRUE(Server.Start()); }
    // The getter is static and outlives the fixture. Left in place, it would hand the next test a
    // controller aimed at this test's port.
    void TearDown() override { TServerClientControllerAccess::Install(nullptr); }

    void InstallController(quint16 a_port, std::shared_ptr<IClientSide_RESTConnectionFactory> a_factory =
                                               TimeoutsFactory(2000, 2000, 3000)) {
        Controller = LanController(a_port, std::move(a_factory));
        // The lambda holds its own copy of the shared pointer, so the controller lives as long as
        // the getter does, whatever happens to the fixture member.
        TServerClientControllerAccess::Install([c = Controller] { return c; });
    }

    FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
};

}  // namespace

TEST_F(RESTRequestServiceTest, EveryOperationPassesItsTextUnchangedThroughItsServerMethod) {
    InstallController(Server.Port());
    // Each handler puts its method name before the echoed text, so one comparison of the reply
    // proves both the route and the unchanged text.
    Server.SetHandler(u"GetPOs"_s, [](const FakeLanCall& a_call) { return FakeReply::Text(u"GetPOs:"_s + a_call.RequestText()); });
    Server.SetHandler(u"AddPO"_s, [](const FakeLanCall& a_call) { return FakeReply::Text(u"AddPO:"_s + a_call.RequestText()); });
    Server.SetHandler(u"UpdatePO"_s,
                      [](const FakeLanCall& a_call) { return FakeReply::Text(u"UpdatePO:"_s + a_call.RequestText()); });
    const std::shared_ptr<IClientSide_RESTRequestService> service =
        TClientSide_RESTRequestServiceFactory::GetRESTRequestService();
    for (const TRoute& route : kRoutes) {
        // For TicketNumbering_Read the request is {"anyCommand":{"op":"TicketNumbering_Read"}} and
        // the reply must be GetPOs: followed by that same text.
        const QString request = u"{\"anyCommand\":{\"op\":\""_s + QString::fromLatin1(route.name) + u"\"}}"_s;
        const QString method = QString::fromUtf16(route.method);
        EXPECT_EQ(((*service).*route.operation)(request), method + u":"_s + request) << route.name;
        // The reply shows what the client got back; the last recorded call shows what really
        // arrived at the server.
        EXPECT_EQ(Server.Calls().last().ServiceMethod, method) << route.name;
        EXPECT_EQ(Server.Calls().last().RequestText(), request) << route.name;
    }
}

TEST_F(RESTRequestServiceTest, WithoutAServerClientControllerEveryOperationAnswersAnEmptyText) {
    TServerClientControllerAccess::Install(nullptr);
    TClientSide_RESTRequestService_mORMot service;
    for (const TRoute& route : kRoutes) EXPECT_TRUE((service.*route.operation)(u"{}"_s).isEmpty()) << route.name;
    // The second way to have no controller: a getter is installed but returns null. The service
    // must cope with both.
    TServerClientControllerAccess::Install([] { return std::shared_ptr<TmORMot_ClientController>(); });
    for (const TRoute& route : kRoutes) EXPECT_TRUE((service.*route.operation)(u"{}"_s).isEmpty()) << route.name;
    // The fake server was running all along, so an empty list proves that nothing was sent.
    EXPECT_TRUE(Server.Calls().isEmpty());
}

TEST_F(RESTRequestServiceTest, AnOwnerTakesBackOnlyItsOwnGetter) {
    // Only the addresses of these two variables matter. They serve as distinct owner tags and
    // their values are not read.
    int first = 0, second = 0;
    InstallController(Server.Port());
    const auto controller = Controller;
    // Replaces the getter that InstallController registered without an owner, so from here the tag
    // is the address of first.
    TServerClientControllerAccess::Install([controller] { return controller; }, &first);
    TServerClientControllerAccess::Uninstall(&second);  // someone else's: stays
    EXPECT_EQ(TServerClientControllerAccess::Get(), controller);
    // A null owner does not match a tagged getter either, so it is no shortcut for removing
    // whatever is installed.
    TServerClientControllerAccess::Uninstall(nullptr);
    EXPECT_EQ(TServerClientControllerAccess::Get(), controller);
    TServerClientControllerAccess::Install([controller] { return controller; }, &second);
    TServerClientControllerAccess::Uninstall(&first);  // replaced since: stays
    EXPECT_EQ(TServerClientControllerAccess::Get(), controller);
    TServerClientControllerAccess::Uninstall(&second);
    // Once the matching owner has removed its getter, Get answers with a null pointer.
    EXPECT_FALSE(TServerClientControllerAccess::Get());
}

TEST_F(RESTRequestServiceTest, WithTheServerUnreachableEveryOperationAnswersAnEmptyText) {
    // A controller exists here, so the empty answers come from the failed connection and not from
    // the missing-controller case above.
    InstallController(FakeLanServer::UnusedPort());
    TClientSide_RESTRequestService_mORMot service;
    for (const TRoute& route : kRoutes) EXPECT_TRUE((service.*route.operation)(u"{}"_s).isEmpty()) << route.name;
}

TEST_F(RESTRequestServiceTest, ASaveRetriedAfterATimeOutCarriesTheSameTokenAgain) {
    InstallController(Server.Port(), TimeoutsFactory(1000, 1000, 300));
    // The queued reply serves the first save and comes after 1200, well past the limit of 300 set
    // above, so the client gives up. The second save falls to the handler, which answers at once.
    Server.QueueReply(u"saveBooking"_s, FakeReply::Text(u"late"_s).Delay(1200));
    Server.SetHandler(u"saveBooking"_s, [](const FakeLanCall& a_call) {
        return FakeReply::Text(FakeLanServer::OperationResult(true, 0, a_call.Token));
    });
    // With a body keyed saveBooking, BookingInsert reaches the server method saveBooking instead
    // of AddPO.
    const QString body = u"{\"saveBooking\":{\"token\":\"{5C1A0E52-6B0B-4E0D-9D61-1E5D2F1C3A77}\"}}"_s;
    const auto service = TClientSide_RESTRequestServiceFactory::GetRESTRequestService();
    EXPECT_TRUE(service->BookingInsert(body).isEmpty());
    const QString reply = service->BookingInsert(body);
    EXPECT_TRUE(reply.contains(u"{5C1A0E52-6B0B-4E0D-9D61-1E5D2F1C3A77}"_s)) << reply.toStdString();
    const QList<FakeLanCall> saves = Server.CallsOf(u"saveBooking"_s);
    // The server records the first save although the client timed out on it, hence two calls. The
    // check is fatal because both elements are indexed next.
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves[0].Token, saves[1].Token);
    EXPECT_EQ(saves[0].Body, saves[1].Body);
}

}  // namespace TClientSide_RESTRequestService_Test_detail
