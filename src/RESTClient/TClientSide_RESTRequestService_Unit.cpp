/*
 * Forwards request texts to the server client controller and hands its reply back. A process-wide
 * getter, guarded by one mutex, is installed and removed by its owner; each request calls that
 * getter anew, so a service object holds no state and keeps working when the controller changes.
 * Twelve operations share GetPOS, while inserting and deleting a booking go to controller methods
 * of their own. A missing controller ends as an empty QString.
 */
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"

#include <mutex>

#include "RESTClient/TmORMot_ClientController_Unit.h"

namespace {
// Function-local statics are built on first use, so the three accessors also work when called
// during another unit's static initialisation. Getter and owner are touched only under this mutex.
std::mutex& GetterMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}
TServerClientControllerAccess::TGetter& Getter() {
    static TServerClientControllerAccess::TGetter s_getter;
    return s_getter;
}
const void*& Owner() {
    static const void* s_owner = nullptr;
    return s_owner;
}
}  // namespace

void TServerClientControllerAccess::Install(TGetter a_getter, const void* a_owner) {
    std::lock_guard g(GetterMutex());
    Getter() = std::move(a_getter);
    // Tests the stored getter, since a_getter has been moved from. Install replaces whatever is
    // there: after A and then B install, Uninstall(A) does nothing.
    Owner() = Getter() ? a_owner : nullptr;
}

void TServerClientControllerAccess::Uninstall(const void* a_owner) {
    std::lock_guard g(GetterMutex());
    // Without the null test, a null a_owner would match a getter installed without an owner and
    // remove it.
    if (!a_owner || Owner() != a_owner) return;
    Getter() = nullptr;
    Owner() = nullptr;
}

std::shared_ptr<TmORMot_ClientController> TServerClientControllerAccess::Get() {
    TGetter getter;
    {
        std::lock_guard g(GetterMutex());
        // Copied so that it runs outside the lock: std::mutex is not recursive, and a getter that
        // called Install or Get would otherwise deadlock. A copy may still be running when
        // Uninstall returns.
        getter = Getter();
    }
    if (!getter) return nullptr;
    try {
        return getter();
    } catch (...) {
        return nullptr;
    }
}

TClientSide_RESTRequestService_mORMot::TClientSide_RESTRequestService_mORMot() = default;

QString TClientSide_RESTRequestService_mORMot::GetPOS(const QString& ARequestJSON) {
    // The local shared_ptr keeps the controller alive until the call returns. The operation's name
    // is not passed on, so ARequestJSON alone must say what is wanted.
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    return controller ? controller->MormotClient_EseguiMetodo_SYNC_GetPOS(ARequestJSON) : QString();
}

QString TClientSide_RESTRequestService_mORMot::TicketNumbering_GetNextNumber(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::TicketNumbering_Read(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::TicketNumbering_Write(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::BookingCode_CreateNew(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::BookingCode_SerialNumber_Peek(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::BookingCode_SerialNumber_Set(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::BookingCodeDefinition_Write(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::BookingCodeDefinition_Read(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::GetBookingEvents(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::GetBookingTexts(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::GetBooking(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}
QString TClientSide_RESTRequestService_mORMot::PreviousData(const QString& ARequestJSON) {
    return GetPOS(ARequestJSON);
}

QString TClientSide_RESTRequestService_mORMot::BookingInsert(const QString& ARequestJSON) {
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    return controller ? controller->MormotClient_EseguiMetodo_SYNC_SaveBooking(ARequestJSON) : QString();
}

QString TClientSide_RESTRequestService_mORMot::BookingDelete(const QString& ARequestJSON) {
    const std::shared_ptr<TmORMot_ClientController> controller = TServerClientControllerAccess::Get();
    return controller ? controller->MormotClient_EseguiMetodo_SYNC_DeleteBooking(ARequestJSON) : QString();
}

std::shared_ptr<IClientSide_RESTRequestService> TClientSide_RESTRequestServiceFactory::GetRESTRequestService() {
    return std::make_shared<TClientSide_RESTRequestService_mORMot>();
}
