/*
 * Chooses between an embedded and a REST family of repositories by asking the data location
 * configuration. CreateClientSideRepository gets the current type and hands it to CreateFor, which
 * makes the family object; that object then makes its own customer, booking code and ticket
 * numbering repositories. Booking repositories take another path: both families pass the request
 * to TBookingRepositoryFactory, which asks for the location again. The family objects hold no
 * state.
 */
#include "Data/ClientSideRepositoryFactory_Unit.h"

#include "Data/CustomersList_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Data/TClientRESTRepositoryService_BookingCode_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"

using namespace Qt::StringLiterals;

IClientSideRepository::~IClientSideRepository() = default;
IClientSideRepositoryFactory::~IClientSideRepositoryFactory() = default;

// Gives one of two values and never rt_Cloud, so CreateClientSideRepository does not reach the
// cloud exception in CreateFor.
TRepositoryType TClientSideRepositoryFactory::CurrentRepositoryType() {
    return TDbLocationCfg_Factory::IsDbLocationRESTServer() ? TRepositoryType::rt_mORMot
                                                            : TRepositoryType::rt_Embedded;
}

std::shared_ptr<IClientSideRepository> TClientSideRepositoryFactory::CreateFor(TRepositoryType AType) {
    switch (AType) {
        case TRepositoryType::rt_Embedded:
            return std::make_shared<TClientSideRepositoryFactoryForLocalDB>();
        case TRepositoryType::rt_mORMot:
            return std::make_shared<TClientSideRepositoryFactoryForRESTmORMot>();
        case TRepositoryType::rt_Cloud:
            throw Exception(u"Not implemented. RepositoryType: Cloud."_s);
    }
    // Reached when the value matches no case, as an integer cast to the enum can: a value of 7
    // gives "Not implemented. RepositoryType: 7."
    throw Exception(Format(u"Not implemented. RepositoryType: %d."_s, {int(AType)}));
}

std::shared_ptr<IClientSideRepository> TClientSideRepositoryFactory::CreateClientSideRepository() {
    return CreateFor(CurrentRepositoryType());
}

// Decides at the moment of the call, not when the family object was made. If the location moves to
// a server in between, an existing TClientSideRepositoryFactoryForLocalDB gives the REST booking
// repository from then on, while its other getters stay embedded.
std::shared_ptr<IBookingRepository> TBookingRepositoryFactory::GetBookingRepository() {
    if (TDbLocationCfg_Factory::IsDbLocationRESTServer())
        return std::make_shared<TPrenotazione_RepRestMortmot_Model>();
    return std::make_shared<TBooking_RepositoryEmbedded>();
}

std::shared_ptr<ICustomerRepository> TClientSideRepositoryFactoryForLocalDB::GetCustomerRepository() {
    return std::make_shared<TCustomerRepository_Local>();
}
std::shared_ptr<IBookingRepository> TClientSideRepositoryFactoryForLocalDB::GetBookingRepository() {
    return TBookingRepositoryFactory::GetBookingRepository();
}
std::shared_ptr<IBookingCode_Repository> TClientSideRepositoryFactoryForLocalDB::GetBookingCodeRepository() {
    return std::make_shared<TBookingCode_RepositoryEmbedded>();
}
std::shared_ptr<IBookingCodeDefinition_Repository>
TClientSideRepositoryFactoryForLocalDB::GetBookingCodeDefinitionRepository() {
    return std::make_shared<TBookingCodeDefinition_RepositoryEmbedded>();
}
std::shared_ptr<IClientRepositoryService_TicketNumbering>
TClientSideRepositoryFactoryForLocalDB::GetTicketNumberingRepository() {
    return std::make_shared<TClientRepositoryService_TicketNumbering_Local>();
}

std::shared_ptr<ICustomerRepository> TClientSideRepositoryFactoryForRESTmORMot::GetCustomerRepository() {
    return std::make_shared<TCustomerRepository_ClientSideREST>();
}
std::shared_ptr<IBookingRepository> TClientSideRepositoryFactoryForRESTmORMot::GetBookingRepository() {
    return TBookingRepositoryFactory::GetBookingRepository();
}
std::shared_ptr<IBookingCode_Repository> TClientSideRepositoryFactoryForRESTmORMot::GetBookingCodeRepository() {
    // The same class serves codes and code definitions. This getter and the next one still make
    // separate objects, so nothing kept in one is seen through the other.
    return std::make_shared<TClientRESTRepositoryService_BookingCode_mORMot>();
}
std::shared_ptr<IBookingCodeDefinition_Repository>
TClientSideRepositoryFactoryForRESTmORMot::GetBookingCodeDefinitionRepository() {
    return std::make_shared<TClientRESTRepositoryService_BookingCode_mORMot>();
}
std::shared_ptr<IClientRepositoryService_TicketNumbering>
TClientSideRepositoryFactoryForRESTmORMot::GetTicketNumberingRepository() {
    return std::make_shared<TClientRepositoryService_TicketNumbering_mORMot>();
}
