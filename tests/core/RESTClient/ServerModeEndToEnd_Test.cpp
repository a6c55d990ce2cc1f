/*
 * Runs the server mode as a whole against fake servers: a device is authorised, the connection
 * controller links to the server named in the stored configuration, and bookings, booking codes
 * and receipt numbers then travel over that link. The repositories are not given a connection;
 * they find the current one through TServerClientControllerAccess, which is process-wide and so is
 * emptied around each test. A second test follows the stored device grant alone, and shows when it
 * stops being handed out.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "FakeDeviceAuthServer.h"
#include "FakeLanServer.h"
#include "Foundation/GlobalService_Unit.h"
#include "RESTClientTestSupport.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TClientDeviceAuth_RESTProtocol_Unit.h"
#include "Data/TClientRESTRepositoryService_BookingCode_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "App/TServerLinkServices_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ServerModeEndToEnd_Test_detail {

using calvexa_test::FakeDeviceAuthServer;
using calvexa_test::FakeLanServer;
using DateTimeCore::EncodeDate;

namespace {

// Holds the servers and the controller for one test. FServer is declared before FAuth because
// FAuth is constructed on it, and FController comes last so that it would be destroyed first.
class ServerModeEndToEndTest : public crypto_test::TCryptoTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ASSERT_TRUE(FServer.Start());
        // A link left by an earlier test is removed before the program's own services are
        // installed.
        TServerClientControllerAccess::Install(nullptr);
        TServerLinkServices::Install();
    }
    void TearDown() override {
        // The controller goes first, while the fake server is still alive. The device reader, the
        // repository factory, the installed link and the booking cache are shared by the process
        // and would otherwise reach the next test.
        FController.reset();
        TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);
        TLocalCfg::SetClientDeviceAuthRepositoryFactory({});
        TServerClientControllerAccess::Install(nullptr);
        GetBookingCacheInRAM().Clear();
    }
    QString Address() const { return FakeLanServer::Address() + u":"_s + QString::number(FServer.Port()); }
    // Connecting reports back through the event loop of this thread, so waiting has to process
    // events; a plain sleep would hold up the very result awaited. Each round is limited to 20 ms,
    // and the last check counts a condition that became true just as the time ran out.
    bool WaitFor(const std::function<bool()>& a_condition) {
        QDeadlineTimer deadline(calvexa_test::kHangMs);
        while (!a_condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return a_condition();
    }

    FakeLanServer FServer;
    FakeDeviceAuthServer FAuth{FServer, u"123456"_s};
    std::unique_ptr<TClientConnectionController> FController;
};

}  // namespace

TEST_F(ServerModeEndToEndTest, AnAuthorisedDeviceConnectsAndWorksOnTheServer) {
    // Authorised through the program's own store of the grant.
    QString error;
    ASSERT_TRUE(TClientDeviceAuth_RESTProtocol::Esegui(Address(), u"123456"_s, error)) << error;
    QString deviceId, deviceCode;
    ASSERT_TRUE(TBookingCode_ServerLink::ReadDeviceAuth(deviceId, deviceCode));
    EXPECT_EQ(deviceId, FakeDeviceAuthServer::DeviceId());
    EXPECT_EQ(deviceCode, u"A"_s);

    // "dbLoc.json" names the fake server; the controller connects to it.
    TDbLocationCfg cfg = restclient_test::LanCfg(FServer.Port());
    cfg.FDBRole = TDbRole_Enum::dbr_Primario;
    // The controller is given time-outs but no address; it has to find the server through this
    // saved configuration.
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error;
    // Nothing is linked until the controller exists, so the later match must be its doing.
    EXPECT_FALSE(TServerClientControllerAccess::Get());
    FController = std::make_unique<TClientConnectionController>(restclient_test::TimeoutsFactory(1000, 1000, 3000));
    FController->DbLocation_DetermineDatabaseBasedOnCfg();
    // Both conditions are needed, since the connected status alone does not show that the server's
    // name and version have arrived.
    ASSERT_TRUE(WaitFor([&] {
        return FController->FDb_Server_ConnectionStatus == TDb_Server_Connection_Status::db_scs_Connected &&
               !FController->FDb_Server_NameAndVersion.isEmpty();
    }));
    EXPECT_EQ(TServerClientControllerAccess::Get(), FController->FmORMotClientController);

    // A booking saved and read back through the server booking repository.
    TPrenotazione booking;
    booking.OspiteNome = u"Rossi"_s;
    booking.Codice = u"ROS"_s;
    booking.ImpostaPermanenza(EncodeDate(2024, 7, 1), true, EncodeDate(2024, 7, 3), true);
    TPrenotazione_RepRestMortmot_Model repo;
    QString errors;
    // Insert fills in the booking's id, which the Select below uses to read it back.
    ASSERT_TRUE(repo.Insert(&booking, 1, nullptr, &errors)) << errors;
    EXPECT_EQ(FServer.BookingCount(), 1);
    ASSERT_FALSE(booking.Id.isEmpty());
    const std::unique_ptr<TPrenotazione> read = repo.Select(booking.Id, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->OspiteNome, u"Rossi"_s);
    EXPECT_EQ(read->DataOraDa(), booking.DataOraDa());

    // A booking code from the server, asked with this device's id and code.
    FServer.SetBookingCodeSerialNumber(7);
    TClientRESTRepositoryService_BookingCode_mORMot codes;
    EXPECT_EQ(codes.BookingCode_CreateNew(), u"BC7"_s);
    // value(0) gives a default call when none was recorded, so a missing request fails the checks
    // below instead of reading past the end of the list.
    const QString codeRequest = FServer.CallsOf(u"createBookingCode"_s).value(0).RequestText();
    EXPECT_TRUE(codeRequest.contains(u"\"deviceId\":\"{DEVICE-1}\""_s)) << codeRequest.toStdString();
    EXPECT_TRUE(codeRequest.contains(u"\"deviceCode\":\"A\""_s)) << codeRequest.toStdString();

    // A receipt number from the server's numbering.
    FServer.SetReceiptNumbering(u"{\"receiptNum\":{\"prefix\":\"R-\",\"next_number\":5,\"suffix\":\"\"}}"_s);
    TClientRepositoryService_TicketNumbering_mORMot numbering;
    EXPECT_EQ(numbering.GetNextNumber(), u"R-5"_s);
    EXPECT_EQ(numbering.GetNextNumber(), u"R-6"_s);

    // Without the controller nothing reaches a server any more.
    FController.reset();
    EXPECT_FALSE(TServerClientControllerAccess::Get());
    // The code service object outlives the link. It answers with an empty code, which callers have
    // to expect.
    EXPECT_EQ(codes.BookingCode_CreateNew(), QString());
}

TEST_F(ServerModeEndToEndTest, ATamperedOrWithdrawnGrantGivesTheCodesNoDevicePart) {
    QString error;
    ASSERT_TRUE(TClientDeviceAuth_RESTProtocol::Esegui(Address(), u"123456"_s, error)) << error;
    const auto repo = GetGlobalService()->GetLocalCfg()->GetClientDeviceAuthRepository();
    ASSERT_TRUE(repo);
    bool exists = false;
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> record = repo->LoadFromFile(exists);
    ASSERT_TRUE(record);

    record->FDeviceBookingCode = u"Z"_s;  // edited by hand: the signature no longer holds
    // Saving does not sign the record again, so the file now holds the code "Z" under the
    // signature made for "A".
    ASSERT_TRUE(repo->SaveToFile(record.get()));
    // Both variables start with a value, so finding them empty proves that a refused read clears
    // its outputs.
    QString id = u"x"_s, code = u"y"_s;
    EXPECT_FALSE(TBookingCode_ServerLink::ReadDeviceAuth(id, code));
    EXPECT_TRUE(id.isEmpty() && code.isEmpty());

    // The device code is put back and the record signed anew, so the signature holds and the
    // refusal has to come from the CANC prefix of the authorisation code.
    record->FDeviceBookingCode = u"A"_s;
    record->FAuthCodeNum = u"CANC123456"_s;  // a cancelled code, signed
    record->Sign();
    ASSERT_TRUE(repo->SaveToFile(record.get()));
    EXPECT_FALSE(TBookingCode_ServerLink::ReadDeviceAuth(id, code));

    // With the file gone the read fails as well, and the data for a new booking code is still
    // created, just with an empty device id.
    ASSERT_TRUE(repo->DeleteFile());
    EXPECT_FALSE(TBookingCode_ServerLink::ReadDeviceAuth(id, code));
    const TCreateBookingCode_EnvironmentData data = TCreateBookingCode_EnvironmentDataFactory::CreateClient();
    EXPECT_TRUE(data.DeviceId.isEmpty());
}

}  // namespace ServerModeEndToEnd_Test_detail
