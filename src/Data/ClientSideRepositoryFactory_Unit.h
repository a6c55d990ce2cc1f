#pragma once
// Where every repository of the client comes from: a new factory per piece of work gives the
// client-side repository of the configured data location (this device or the LAN server), and
// that gives each repository anew. Nothing is cached: the data location is read on every call.
#include <cstdint>
#include <memory>
#include <utility>

#include "RESTClient/TDbLocationCfg_Unit.h"

class IBookingCodeDefinition_Repository;
class IBookingCode_Repository;
class IBookingRepository;
class IClientRepositoryService_TicketNumbering;
class ICustomerRepository;


class IClientSideRepository {
public:
    virtual ~IClientSideRepository();
    virtual std::shared_ptr<ICustomerRepository> GetCustomerRepository() = 0;
    virtual std::shared_ptr<IBookingRepository> GetBookingRepository() = 0;
    virtual std::shared_ptr<IBookingCode_Repository> GetBookingCodeRepository() = 0;
    virtual std::shared_ptr<IBookingCodeDefinition_Repository> GetBookingCodeDefinitionRepository() = 0;
    virtual std::shared_ptr<IClientRepositoryService_TicketNumbering> GetTicketNumberingRepository() = 0;
};

class IClientSideRepositoryFactory {
public:
    virtual ~IClientSideRepositoryFactory();
    virtual std::shared_ptr<IClientSideRepository> CreateClientSideRepository() = 0;
};

class TClientSideRepositoryFactory final : public IClientSideRepositoryFactory {
public:
    // rt_mORMot when the data live on a server (LAN or cloud), rt_Embedded otherwise.
    static TRepositoryType CurrentRepositoryType();
    // The same choice as a question: every reading and screen that has a way for each data
    // location asks here, so that one place says where the data live.
    static bool DatiSulServer() { return CurrentRepositoryType() == TRepositoryType::rt_mORMot; }
    // Of two ways of doing one piece of work (the beach-state reading's store, for instance), the
    // one for where the data live now, chosen as the repositories are.
    template <class T>
    static T PerLuogoDeiDati(T AEmbedded, T AServer) {
        return DatiSulServer() ? std::move(AServer) : std::move(AEmbedded);
    }
    // "Not implemented. RepositoryType: Cloud." for rt_Cloud, "Not implemented. RepositoryType: %d."
    // for any other unknown value.
    static std::shared_ptr<IClientSideRepository> CreateFor(TRepositoryType AType);
    std::shared_ptr<IClientSideRepository> CreateClientSideRepository() override;
};

class TClientSideRepositoryFactoryForLocalDB final : public IClientSideRepository {
public:
    std::shared_ptr<ICustomerRepository> GetCustomerRepository() override;
    std::shared_ptr<IBookingRepository> GetBookingRepository() override;
    std::shared_ptr<IBookingCode_Repository> GetBookingCodeRepository() override;
    std::shared_ptr<IBookingCodeDefinition_Repository> GetBookingCodeDefinitionRepository() override;
    std::shared_ptr<IClientRepositoryService_TicketNumbering> GetTicketNumberingRepository() override;
};

class TClientSideRepositoryFactoryForRESTmORMot final : public IClientSideRepository {
public:
    std::shared_ptr<ICustomerRepository> GetCustomerRepository() override;
    std::shared_ptr<IBookingRepository> GetBookingRepository() override;
    std::shared_ptr<IBookingCode_Repository> GetBookingCodeRepository() override;
    std::shared_ptr<IBookingCodeDefinition_Repository> GetBookingCodeDefinitionRepository() override;
    std::shared_ptr<IClientRepositoryService_TicketNumbering> GetTicketNumberingRepository() override;
};

// The booking repository always follows the data location, whichever client-side object asks.
struct TBookingRepositoryFactory {
    TBookingRepositoryFactory() = delete;
    static std::shared_ptr<IBookingRepository> GetBookingRepository();
};
