#pragma once
// Where booking codes come from: the repositories through which the program reads and writes
// the booking-code definition and asks for a new code or the counter (the embedded ones keep the
// definition in "bookingCodeFormat.json" and the counter in the table PO_COD), and the
// booking-code request sent to the LAN server when the data live there: the request object, its
// JSON text {"request_bookingCode":{...}} and the factories that build each command.

#include <QString>
#include <cstdint>
#include <memory>

#include "QBX_JSON_Helper_Unit.h"

class TBookingCodeDefinition;
class TJSONObject;

class IBookingCode_Repository {
public:
    virtual ~IBookingCode_Repository() = default;
    virtual QString BookingCode_CreateNew() = 0;
    virtual int64_t BookingCode_SerialNumber_Peek(QString& AErrorMessage) = 0;
    [[nodiscard]] virtual bool BookingCode_SerialNumber_Set(int64_t ANewValue) = 0;
};

class IBookingCodeDefinition_Repository {
public:
    virtual ~IBookingCodeDefinition_Repository() = default;
    [[nodiscard]] virtual bool BookingCodeDefinition_Write(const TBookingCodeDefinition* AModel) = 0;
    // Caller owns the result; null when there is none that can be read.
    virtual std::unique_ptr<TBookingCodeDefinition> BookingCodeDefinition_Read() = 0;
};

// The definition file "bookingCodeFormat.json" of the "Dati" folder.
class TBookingCodeDefinition_RepositoryEmbedded : public IBookingCodeDefinition_Repository {
public:
    [[nodiscard]] bool BookingCodeDefinition_Write(const TBookingCodeDefinition* AModel) override;
    std::unique_ptr<TBookingCodeDefinition> BookingCodeDefinition_Read() override;
};

class TBookingCode_RepositoryEmbedded : public IBookingCode_Repository {
public:
    // A code of the stored definition; a missing or unusable one is replaced by the default
    // definition, which is written to the file. Raises what the generator raises (a counter that
    // cannot be advanced, data that live on a server).
    QString BookingCode_CreateNew() override;
    // The number the next code will use; -1 with the reason in AErrorMessage when the table
    // cannot be read.
    int64_t BookingCode_SerialNumber_Peek(QString& AErrorMessage) override;
    // Stores the number the next code uses; false when it cannot, and for a value outside
    // 1..2147483647 (the counter is a 32-bit number).
    [[nodiscard]] bool BookingCode_SerialNumber_Set(int64_t ANewValue) override;
};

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

class IBookingCodeRESTLegacyRequestFactory {
public:
    virtual ~IBookingCodeRESTLegacyRequestFactory() = default;
    virtual std::unique_ptr<TClientRestRequest_BookingCode_Request> PeekBookingCodeSerialNumber() = 0;
    virtual std::unique_ptr<TClientRestRequest_BookingCode_Request> WriteBookingCodeSerialNumber(
        int64_t ANewSerialNumber) = 0;
    virtual std::unique_ptr<TClientRestRequest_BookingCode_Request> NewBookingCode() = 0;
    virtual QString SerializeRequest(const TClientRestRequest_BookingCode_Request* ARequest) = 0;
};

class IBookingCodeTemplateRESTLegacyRequestFactory {
public:
    virtual ~IBookingCodeTemplateRESTLegacyRequestFactory() = default;
    virtual std::unique_ptr<TClientRestRequest_BookingCode_Request> SaveBookingCodeTemplate(
        const TBookingCodeDefinition* ATemplateModel) = 0;
    virtual std::unique_ptr<TClientRestRequest_BookingCode_Request> LoadBookingCodeDefinition() = 0;
    virtual QString SerializeRequest(const TClientRestRequest_BookingCode_Request* ARequest) = 0;
};

// Each request starts with a new braced GUID as Token.
class TBookingCodeRESTLegacyRequestFactory : public IBookingCodeRESTLegacyRequestFactory {
public:
    std::unique_ptr<TClientRestRequest_BookingCode_Request> PeekBookingCodeSerialNumber() override;
    std::unique_ptr<TClientRestRequest_BookingCode_Request> WriteBookingCodeSerialNumber(
        int64_t ANewSerialNumber) override;
    // With this device's and the operator's data.
    std::unique_ptr<TClientRestRequest_BookingCode_Request> NewBookingCode() override;
    QString SerializeRequest(const TClientRestRequest_BookingCode_Request* ARequest) override;
};

class TBookingCodeTemplateRESTLegacyRequestFactory : public IBookingCodeTemplateRESTLegacyRequestFactory {
public:
    // DataAsBase64: the definition's text as UTF-8 in Base64, a CR LF after every 76 characters.
    std::unique_ptr<TClientRestRequest_BookingCode_Request> SaveBookingCodeTemplate(
        const TBookingCodeDefinition* ATemplateModel) override;
    std::unique_ptr<TClientRestRequest_BookingCode_Request> LoadBookingCodeDefinition() override;
    QString SerializeRequest(const TClientRestRequest_BookingCode_Request* ARequest) override;
};
