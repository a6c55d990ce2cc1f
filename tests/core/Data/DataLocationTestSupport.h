#pragma once
// Tests that must hold in both data locations: the embedded database of this device, and the
// LAN server (the fake server on 127.0.0.1). The fixture prepares a private documents folder
// with either an embedded database or a data location that points at the fake server.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "../RESTClient/RESTClientTestSupport.h"
#include "BookingDbTestSupport.h"
#include "FakeLanServer.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"

namespace data_location_test {

enum class TLocation { Embedded, Server };

inline std::string LocationName(const ::testing::TestParamInfo<TLocation>& a_info) {
    return a_info.param == TLocation::Embedded ? "Embedded" : "Server";
}

class TDataLocationFixture : public ::testing::TestWithParam<TLocation> {
protected:
    void SetUp() override {
        if (GetParam() == TLocation::Server) {
            ASSERT_TRUE(Server.Start());
            TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(5);
            Controller = std::make_shared<TmORMot_ClientController>(
                TClient_ConnectionController_Type::c_cc_t_NotSpecified,
                restclient_test::TimeoutsFactory(1000, 2000, 4000));
            const TDbLocationCfg cfg = restclient_test::LanCfg(Server.Port());
            Controller->SetDbLocationCfg(&cfg);
            (void)Controller->Connect();
            TServerClientControllerAccess::Install([c = Controller] { return c; });
            QString error;
            ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
            ASSERT_TRUE(TDbLocationCfg_Factory::IsDbLocationRESTServer());
        } else {
            ASSERT_FALSE(TDbLocationCfg_Factory::IsDbLocationRESTServer());
        }
    }
    void TearDown() override {
        if (GetParam() == TLocation::Server) {
            TServerClientControllerAccess::Install(nullptr);
            TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(100);
        }
    }
    bool IsServer() const { return GetParam() == TLocation::Server; }

    booking_db_test::TBookingDbFixture Db;
    calvexa_test::FakeLanServer Server;
    std::shared_ptr<TmORMot_ClientController> Controller;
};

}  // namespace data_location_test
