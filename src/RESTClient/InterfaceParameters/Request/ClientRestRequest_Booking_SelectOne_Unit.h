#pragma once
// The select-one-booking request: the argument of the server method GetPO_ById, asking for the
// booking of one server id. Its JSON is {"selectOneBooking":{"token":"...","bookingId":"..."}}.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;

class TClientRestRequest_Booking_SelectOne {
public:
    TClientRestRequest_Booking_SelectOne();
    // Both texts trimmed of surrounding blanks.
    TClientRestRequest_Booking_SelectOne(const QString& a_token, const QString& a_bookingID);

    // Both fields equal; false for a null other.
    bool UgualeA(const TClientRestRequest_Booking_SelectOne* a_other) const;
    void Clear();
    std::unique_ptr<TClientRestRequest_Booking_SelectOne> DeepClone() const;
    // Clears, then copies both fields from a non-null source.
    void DeepCopy(const TClientRestRequest_Booking_SelectOne* a_source);
    bool IsBookingIDNull() const { return FBookingID.isEmpty(); }

    QString FToken;
    QString FBookingID;
};

// Both members written also when empty.
class TClientRestRequest_Booking_SelectOne_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Nothing for a null request or a null object.
    void WriteToJO(const TClientRestRequest_Booking_SelectOne* a_request, TJSONObject* a_jo) const;
    // The whole document; "" for a null request.
    QString WriteToText(const TClientRestRequest_Booking_SelectOne* a_request) const;
};

struct TRESTRequestFactory_SelectBooking {
    TRESTRequestFactory_SelectBooking() = delete;
    // A new request with a new braced GUID as token and the id in decimal.
    static std::unique_ptr<TClientRestRequest_Booking_SelectOne> CreateRequest(int64_t a_bookingId);
    static QString RequestModel_to_JSONString(const TClientRestRequest_Booking_SelectOne* a_request);
    static QString CreateRequest_asJSONString(int64_t a_bookingId);
};
