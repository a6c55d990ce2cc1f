/*
 * Turns each booking-code operation into one round trip: a request text is built, handed to the
 * REST request service, and the reply text becomes a response object or null. The serialized
 * factories produce the text, the request layer sends it and parses the answer through ReadReply,
 * and the repository reduces the response to a bool, a number, a text or a definition. Exceptions
 * are caught in the repository methods alone, so code that calls the two lower layers directly
 * must be ready for them. Repository calls share no state here, because each one creates its own
 * request layer object.
 */
#include "Data/TClientRESTRepositoryService_BookingCode_Unit.h"

#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"

using namespace Qt::StringLiterals;

// ---- request texts

QString TBookingCodeRESTSerializedRequestFactory::PeekBookingCodeSerialNumber() {
    // The legacy factory does both steps, building the request object and turning it into text.
    // The request stays owned by the local variable, which only lends its pointer to
    // SerializeRequest.
    TBookingCodeRESTLegacyRequestFactory factory;
    const auto request = factory.PeekBookingCodeSerialNumber();
    return factory.SerializeRequest(request.get());
}

// The number is passed on as given; no range is applied on this side.
QString TBookingCodeRESTSerializedRequestFactory::WriteBookingCodeSerialNumber(int64_t ANewSerialNumber) {
    TBookingCodeRESTLegacyRequestFactory factory;
    const auto request = factory.WriteBookingCodeSerialNumber(ANewSerialNumber);
    return factory.SerializeRequest(request.get());
}

QString TBookingCodeRESTSerializedRequestFactory::NewBookingCode() {
    TBookingCodeRESTLegacyRequestFactory factory;
    const auto request = factory.NewBookingCode();
    return factory.SerializeRequest(request.get());
}

QString TBookingCodeTemplateRESTSerializedRequestFactory::SaveBookingCodeTemplate(const TBookingCodeDefinition* ATemplate) {
    TBookingCodeTemplateRESTLegacyRequestFactory factory;
    const auto request = factory.SaveBookingCodeTemplate(ATemplate);
    return factory.SerializeRequest(request.get());
}

QString TBookingCodeTemplateRESTSerializedRequestFactory::LoadBookingCodeDefinition() {
    TBookingCodeTemplateRESTLegacyRequestFactory factory;
    const auto request = factory.LoadBookingCodeDefinition();
    return factory.SerializeRequest(request.get());
}

// ---- request layer

std::unique_ptr<TServerRestResponse> TClientSide_RESTRequestService_BookingCode::ReadReply(const QString& AReply,
                                                                                           QString& AErrorText) {
    // Cleared first, so a variable reused for several replies does not keep an older reason. On
    // return the text is empty exactly when a response is returned.
    AErrorText.clear();
    if (AReply.isEmpty()) {
        AErrorText = u"Il server non ha restituito un risultato."_s;
        return nullptr;
    }
    // Tested before parsing so that a text that is no envelope at all gets a different reason from
    // an envelope that cannot be read.
    if (!TServerRestResponse_JSONReader::IsResponse(AReply)) {
        AErrorText = u"La risposta restituita dal server non è una risposta valida."_s;
        return nullptr;
    }
    std::unique_ptr<TServerRestResponse> response = TServerRestResponse_JSONReader::ReadFromString(AReply);
    if (!response) AErrorText = u"La risposta restituita dal server non è interpretabile."_s;
    return response;
}

// The reason belongs to the last reply this object has read. If the service call throws, Read is
// not reached and FLastReplyError keeps its earlier value.
std::unique_ptr<TServerRestResponse> TClientSide_RESTRequestService_BookingCode::Read(const QString& AReply) {
    return ReadReply(AReply, FLastReplyError);
}

// The service is requested from its factory at each call and not kept between calls.
std::unique_ptr<TServerRestResponse> TClientSide_RESTRequestService_BookingCode::BookingCode_CreateNew() {
    const QString request = TBookingCodeRESTSerializedRequestFactory().NewBookingCode();
    return Read(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->BookingCode_CreateNew(request));
}

std::unique_ptr<TServerRestResponse> TClientSide_RESTRequestService_BookingCode::SerialNumber_Peek() {
    const QString request = TBookingCodeRESTSerializedRequestFactory().PeekBookingCodeSerialNumber();
    return Read(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->BookingCode_SerialNumber_Peek(request));
}

std::unique_ptr<TServerRestResponse> TClientSide_RESTRequestService_BookingCode::SerialNumber_Set(int64_t ANewValue) {
    const QString request = TBookingCodeRESTSerializedRequestFactory().WriteBookingCodeSerialNumber(ANewValue);
    return Read(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->BookingCode_SerialNumber_Set(request));
}

std::unique_ptr<TServerRestResponse> TClientSide_RESTRequestService_BookingCode::BookingCodeDefinition_Write(
    const TBookingCodeDefinition* ADefinition) {
    const QString request = TBookingCodeTemplateRESTSerializedRequestFactory().SaveBookingCodeTemplate(ADefinition);
    return Read(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->BookingCodeDefinition_Write(request));
}

std::unique_ptr<TServerRestResponse> TClientSide_RESTRequestService_BookingCode::BookingCodeDefinition_Read() {
    const QString request = TBookingCodeTemplateRESTSerializedRequestFactory().LoadBookingCodeDefinition();
    return Read(TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->BookingCodeDefinition_Read(request));
}

// ---- repository

bool TClientRESTRepositoryService_BookingCode_mORMot::BookingCodeDefinition_Write(const TBookingCodeDefinition* AModel) {
    try {
        // The request layer object is a temporary that ends with this statement, and its
        // LastReplyError with it; the response is owned separately and lives on.
        const auto response = TClientSide_RESTRequestService_BookingCode().BookingCodeDefinition_Write(AModel);
        return response && response->FExecuted;
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TBookingCodeDefinition> TClientRESTRepositoryService_BookingCode_mORMot::BookingCodeDefinition_Read() {
    try {
        const auto response = TClientSide_RESTRequestService_BookingCode().BookingCodeDefinition_Read();
        // Without this test the result data of a command the server did not execute would be read
        // as a definition.
        if (!response || !response->FExecuted) return nullptr;
        return TBookingCodeDefinition_JSONReader::CreateFromString_Static(response->Get_ResultData_AsPlainText());
    } catch (...) {
        return nullptr;
    }
}

QString TClientRESTRepositoryService_BookingCode_mORMot::BookingCode_CreateNew() {
    try {
        const auto response = TClientSide_RESTRequestService_BookingCode().BookingCode_CreateNew();
        if (!response || !response->FExecuted) return QString();
        // A blank result trims to "", the same value as a failure, so callers need only one test
        // for emptiness.
        return response->Get_ResultData_AsPlainText().trimmed();
    } catch (...) {
        return QString();
    }
}

int64_t TClientRESTRepositoryService_BookingCode_mORMot::BookingCode_SerialNumber_Peek(QString& AErrorMessage) {
    AErrorMessage.clear();
    try {
        const auto response = TClientSide_RESTRequestService_BookingCode().SerialNumber_Peek();
        if (!response) return -1;
        if (!response->FExecuted) {
            AErrorMessage = response->FErrorMessage;
            return -1;
        }
        const QString text = response->Get_ResultData_AsPlainText().trimmed();
        bool ok = false;
        // The ok flag is needed because toLongLong returns 0 on failure, which would look like a
        // real serial number. " 42 " is trimmed and returns 42; "42a", an empty text or a value
        // beyond 64 bits leaves ok false and gives -1 with the text quoted in the message.
        const qlonglong value = text.toLongLong(&ok);
        if (!ok) {
            AErrorMessage = Format(u"Numero seriale non valido: \"%s\"."_s, {text});
            return -1;
        }
        return value;
    } catch (...) {
        return -1;
    }
}

// True means the server reported the command as executed; the number is not read back.
bool TClientRESTRepositoryService_BookingCode_mORMot::BookingCode_SerialNumber_Set(int64_t ANewValue) {
    try {
        const auto response = TClientSide_RESTRequestService_BookingCode().SerialNumber_Set(ANewValue);
        return response && response->FExecuted;
    } catch (...) {
        return false;
    }
}
