#pragma once
// The REST request service: the repositories that keep their data on the LAN server hand it a
// JSON request text of their own command format and get the server's JSON reply text back, so
// that each depends on this one small interface rather than on the REST client. The service
// neither reads nor changes the texts: a caller that sends the same text again (a save retried
// after a time-out, with the token it was built with) asks the server the same question again,
// which the server can recognise by that token.
//
// An empty reply is the only failure signal (no server client controller, the server lock not
// taken, no proxy, a failed step); callers report it in their own words. Any thread may call it.

#include <QString>
#include <functional>
#include <memory>

class TmORMot_ClientController;

class IClientSide_RESTRequestService {
public:
    virtual ~IClientSide_RESTRequestService() = default;
    // Through the general command channel (the server's GetPOs).
    virtual QString TicketNumbering_GetNextNumber(const QString& ARequestJSON) = 0;
    virtual QString TicketNumbering_Read(const QString& ARequestJSON) = 0;
    virtual QString TicketNumbering_Write(const QString& ARequestJSON) = 0;
    virtual QString BookingCode_CreateNew(const QString& ARequestJSON) = 0;
    virtual QString BookingCode_SerialNumber_Peek(const QString& ARequestJSON) = 0;
    virtual QString BookingCode_SerialNumber_Set(const QString& ARequestJSON) = 0;
    virtual QString BookingCodeDefinition_Write(const QString& ARequestJSON) = 0;
    virtual QString BookingCodeDefinition_Read(const QString& ARequestJSON) = 0;
    virtual QString GetBookingEvents(const QString& ARequestJSON) = 0;
    virtual QString GetBookingTexts(const QString& ARequestJSON) = 0;
    // The occupancy the server computes itself (the bookingData text).
    virtual QString GetBooking(const QString& ARequestJSON) = 0;
    // The earlier season's data imported on the server ("request_previousData").
    virtual QString PreviousData(const QString& ARequestJSON) = 0;
    // Through the server's AddPO.
    virtual QString BookingInsert(const QString& ARequestJSON) = 0;
    // Through the server's UpdatePO.
    virtual QString BookingDelete(const QString& ARequestJSON) = 0;
};

// Where the running program's server client controller is found: the client connection
// controller holds it and installs a getter here when it starts; none is installed while the
// device is not in server mode.
struct TServerClientControllerAccess {
    TServerClientControllerAccess() = delete;
    using TGetter = std::function<std::shared_ptr<TmORMot_ClientController>()>;

    // An empty getter removes the installed one. a_owner marks who installed it, so that its
    // owner can later take back only its own getter.
    static void Install(TGetter a_getter, const void* a_owner = nullptr);
    // Removes the installed getter only when a_owner installed it.
    static void Uninstall(const void* a_owner);
    // The controller, or null (nothing installed, or the getter has none).
    static std::shared_ptr<TmORMot_ClientController> Get();
};

class TClientSide_RESTRequestService_mORMot final : public IClientSide_RESTRequestService {
public:
    // The controller of TServerClientControllerAccess, asked anew for every call.
    TClientSide_RESTRequestService_mORMot();

    QString TicketNumbering_GetNextNumber(const QString& ARequestJSON) override;
    QString TicketNumbering_Read(const QString& ARequestJSON) override;
    QString TicketNumbering_Write(const QString& ARequestJSON) override;
    QString BookingCode_CreateNew(const QString& ARequestJSON) override;
    QString BookingCode_SerialNumber_Peek(const QString& ARequestJSON) override;
    QString BookingCode_SerialNumber_Set(const QString& ARequestJSON) override;
    QString BookingCodeDefinition_Write(const QString& ARequestJSON) override;
    QString BookingCodeDefinition_Read(const QString& ARequestJSON) override;
    QString GetBookingEvents(const QString& ARequestJSON) override;
    QString GetBookingTexts(const QString& ARequestJSON) override;
    QString GetBooking(const QString& ARequestJSON) override;
    QString PreviousData(const QString& ARequestJSON) override;
    QString BookingInsert(const QString& ARequestJSON) override;
    QString BookingDelete(const QString& ARequestJSON) override;

private:
    QString GetPOS(const QString& ARequestJSON);
};

struct TClientSide_RESTRequestServiceFactory {
    TClientSide_RESTRequestServiceFactory() = delete;
    static std::shared_ptr<IClientSide_RESTRequestService> GetRESTRequestService();
};
