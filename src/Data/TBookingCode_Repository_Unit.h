#pragma once
// Where booking codes come from: the repositories through which the program reads and writes
// the booking-code definition and asks for a new code or the counter (the embedded ones keep the
// definition in "bookingCodeFormat.json" and the counter in the table PO_COD), and the factories
// that build each booking-code request sent to the LAN server when the data live there.

#include <QString>
#include <cstdint>
#include <memory>

#include "Modelli/Prenotazione/ClientRestRequest_BookingCode_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"  // the default BookingCodeDefinition_Read_WithDamage frees one

class TBookingCodeDefinition;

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
    // The same; a_damage tells why a stored definition that exists could not be read.
    virtual std::unique_ptr<TBookingCodeDefinition> BookingCodeDefinition_Read_WithDamage(QString& a_damage) {
        a_damage.clear();
        return BookingCodeDefinition_Read();
    }
};

// The definition file "bookingCodeFormat.json" of the "Dati" folder.
class TBookingCodeDefinition_RepositoryEmbedded : public IBookingCodeDefinition_Repository {
public:
    [[nodiscard]] bool BookingCodeDefinition_Write(const TBookingCodeDefinition* AModel) override;
    std::unique_ptr<TBookingCodeDefinition> BookingCodeDefinition_Read() override;
    // A file that exists but does not read is kept beside as ".bak" (replacing an earlier copy)
    // and a_damage names it with the reason; it is not overwritten until a definition is saved.
    std::unique_ptr<TBookingCodeDefinition> BookingCodeDefinition_Read_WithDamage(QString& a_damage) override;
};

class TBookingCode_RepositoryEmbedded : public IBookingCode_Repository {
public:
    // A code of the stored definition. A missing file gets the default definition written; a
    // damaged or unusable one is left as it is and the code uses the default definition, the
    // operator told (once per damaged file in the run). Raises what the generator raises (a
    // counter that cannot be advanced, data that live on a server).
    QString BookingCode_CreateNew() override;
    // The number the next code will use; -1 with the reason in AErrorMessage when the table
    // cannot be read.
    int64_t BookingCode_SerialNumber_Peek(QString& AErrorMessage) override;
    // Stores the number the next code uses; false when it cannot, and for a value outside
    // 1..2147483647 (the counter is a 32-bit number).
    [[nodiscard]] bool BookingCode_SerialNumber_Set(int64_t ANewValue) override;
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
