#pragma once
// Booking codes when the data live on the LAN server: the server keeps the serial number and the
// code definition shared by all devices, and the device asks it for a new code, reads or sets the
// serial number and reads or writes the definition. Requests are "request_bookingCode" bodies sent
// through the REST request service; replies are the server's command response envelope.
// Nothing raises for an unreachable server or a bad reply: false, null, "" or -1.

#include <QString>
#include <cstdint>
#include <memory>

#include "Data/TBookingCode_Repository_Unit.h"

class TServerRestResponse;

class IBookingCodeRESTSerializedRequestFactory {
public:
    virtual ~IBookingCodeRESTSerializedRequestFactory() = default;
    virtual QString PeekBookingCodeSerialNumber() = 0;
    virtual QString WriteBookingCodeSerialNumber(int64_t ANewSerialNumber) = 0;
    virtual QString NewBookingCode() = 0;
};

class IBookingCodeTemplateRESTSerializedRequestFactory {
public:
    virtual ~IBookingCodeTemplateRESTSerializedRequestFactory() = default;
    virtual QString SaveBookingCodeTemplate(const TBookingCodeDefinition* ATemplate) = 0;
    virtual QString LoadBookingCodeDefinition() = 0;
};

class TBookingCodeRESTSerializedRequestFactory final : public IBookingCodeRESTSerializedRequestFactory {
public:
    QString PeekBookingCodeSerialNumber() override;
    QString WriteBookingCodeSerialNumber(int64_t ANewSerialNumber) override;
    // With this device's and the operator's data.
    QString NewBookingCode() override;
};

class TBookingCodeTemplateRESTSerializedRequestFactory final : public IBookingCodeTemplateRESTSerializedRequestFactory {
public:
    QString SaveBookingCodeTemplate(const TBookingCodeDefinition* ATemplate) override;
    QString LoadBookingCodeDefinition() override;
};

// Sends one booking-code command and reads its reply: the response (caller owns it) or null.
class TClientSide_RESTRequestService_BookingCode {
public:
    std::unique_ptr<TServerRestResponse> BookingCode_CreateNew();
    std::unique_ptr<TServerRestResponse> SerialNumber_Peek();
    std::unique_ptr<TServerRestResponse> SerialNumber_Set(int64_t ANewValue);
    std::unique_ptr<TServerRestResponse> BookingCodeDefinition_Write(const TBookingCodeDefinition* ADefinition);
    std::unique_ptr<TServerRestResponse> BookingCodeDefinition_Read();

    // Why the last reply gave no response ("" after a response); for diagnostics only.
    const QString& LastReplyError() const { return FLastReplyError; }

    // The response of a reply text, or null with the reason: "Il server non ha restituito un
    // risultato." (empty), "La risposta restituita dal server non è interpretabile." (an envelope
    // that does not read), "La risposta restituita dal server non è una risposta valida." (no envelope).
    static std::unique_ptr<TServerRestResponse> ReadReply(const QString& AReply, QString& AErrorText);

private:
    std::unique_ptr<TServerRestResponse> Read(const QString& AReply);
    QString FLastReplyError;
};

class TClientRESTRepositoryService_BookingCode_mORMot final : public IBookingCodeDefinition_Repository,
                                                              public IBookingCode_Repository {
public:
    [[nodiscard]] bool BookingCodeDefinition_Write(const TBookingCodeDefinition* AModel) override;
    std::unique_ptr<TBookingCodeDefinition> BookingCodeDefinition_Read() override;
    QString BookingCode_CreateNew() override;
    // -1 with an empty message when there is no answer; -1 with "Numero seriale non valido:
    // \"%s\"." for an answer that is not a whole number; -1 with the server's message when it
    // did not execute the command.
    int64_t BookingCode_SerialNumber_Peek(QString& AErrorMessage) override;
    [[nodiscard]] bool BookingCode_SerialNumber_Set(int64_t ANewValue) override;
};
