#pragma once
// The booking-code request sent to the LAN server when the data live there: the request object,
// its command names and its JSON text {"request_bookingCode":{...}}.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"

class TJSONObject;

// Ordinals are stored: never reorder.
enum class TBookingCodeRequestId : uint8_t {
    bcrid_NotSpecified = 0,
    bcrid_Code_CreateNew = 1,             // "createBookingCode"
    bcrid_Code_SerialNumberPeek = 2,      // "peekBookingCode"
    bcrid_Code_SerialNumberSet = 3,       // "writeBookingCode"
    bcrid_Definition_Read = 4,            // "readBookingCodeDefinition"
    bcrid_Definition_Write = 5,           // "writeBookingCodeDefinition"
};

struct TBookingCodeRequestIdHelper {
    TBookingCodeRequestIdHelper() = delete;
    // Exact, case-sensitive; any other text gives bcrid_NotSpecified.
    static TBookingCodeRequestId CmdName_to_RequestId(const QString& ACmdName);
    // The command name; "" for bcrid_NotSpecified.
    static QString RequestId_to_CmdName(TBookingCodeRequestId AId);
};

// The base of the REST request objects (no fields, no operations of its own).
class TClientSide_RESTRequest_Base {
public:
    virtual ~TClientSide_RESTRequest_Base() = default;
};

class TClientRestRequest_BookingCode_Request : public TClientSide_RESTRequest_Base {
public:
    void Clear() { *this = TClientRestRequest_BookingCode_Request(); }
    std::unique_ptr<TClientRestRequest_BookingCode_Request> DeepClone() const;
    void DeepCopy(const TClientRestRequest_BookingCode_Request* ASource);  // null clears
    [[nodiscard]] bool UgualeA(const TClientRestRequest_BookingCode_Request* AOther) const;

    QString Token;
    QString CmdName;
    QString DeviceId;
    QString DeviceCode;
    QString OperatorId;
    QString OperatorCode;
    QString AppCode;
    QString BookingCode;  // the new serial number of "writeBookingCode"
    QString DataAsBase64;
};

// Every member left out when empty.
class TClientRestRequest_BookingCode_Request_JSONWriter : public TQBX_JsonWriterBase {
public:
    TClientRestRequest_BookingCode_Request_JSONWriter();
    ~TClientRestRequest_BookingCode_Request_JSONWriter() override;
    // Adds "request_bookingCode" to AJO (nothing when either is null).
    void WriteToJO(const TClientRestRequest_BookingCode_Request* ASource, TJSONObject* AJO) const;
    QString WriteToText(const TClientRestRequest_BookingCode_Request* ASource) const;
};
