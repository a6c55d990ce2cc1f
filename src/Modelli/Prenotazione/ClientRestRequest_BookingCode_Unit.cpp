/*
 * Translates booking-code command names to ids and back, and turns a request object into the JSON
 * text for the server. A caller fills the public fields of a request and hands it to the writer,
 * whose WriteToText makes a root object and lets WriteToJO hang the body under it. The request
 * holds only strings, so a copy can be changed without touching its source.
 */
#include "Modelli/Prenotazione/ClientRestRequest_BookingCode_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

TBookingCodeRequestId TBookingCodeRequestIdHelper::CmdName_to_RequestId(const QString& ACmdName) {
    using R = TBookingCodeRequestId;
    // RequestId_to_CmdName holds the only table of names; this list says which ids to try.
    // "peekBookingCode" fails on the first id and returns on the second. A new id needs an entry
    // in both places.
    for (const R id : {R::bcrid_Code_CreateNew, R::bcrid_Code_SerialNumberPeek, R::bcrid_Code_SerialNumberSet,
                       R::bcrid_Definition_Read, R::bcrid_Definition_Write})
        if (ACmdName == RequestId_to_CmdName(id)) return id;
    return R::bcrid_NotSpecified;
}

QString TBookingCodeRequestIdHelper::RequestId_to_CmdName(TBookingCodeRequestId AId) {
    using R = TBookingCodeRequestId;
    switch (AId) {
        case R::bcrid_Code_CreateNew:
            return u"createBookingCode"_s;
        case R::bcrid_Code_SerialNumberPeek:
            return u"peekBookingCode"_s;
        case R::bcrid_Code_SerialNumberSet:
            return u"writeBookingCode"_s;
        case R::bcrid_Definition_Read:
            return u"readBookingCodeDefinition"_s;
        case R::bcrid_Definition_Write:
            return u"writeBookingCodeDefinition"_s;
        case R::bcrid_NotSpecified:
            break;
    }
    // Reached for bcrid_NotSpecified and also for a number outside the enum that was cast to it.
    return QString();
}

std::unique_ptr<TClientRestRequest_BookingCode_Request> TClientRestRequest_BookingCode_Request::DeepClone() const {
    return std::make_unique<TClientRestRequest_BookingCode_Request>(*this);
}

void TClientRestRequest_BookingCode_Request::DeepCopy(const TClientRestRequest_BookingCode_Request* ASource) {
    if (ASource == this) return;
    if (ASource)
        *this = *ASource;
    else
        Clear();
}

// A new field must be added by hand here and in WriteToJO; DeepClone and DeepCopy pick it up by
// themselves.
bool TClientRestRequest_BookingCode_Request::UgualeA(const TClientRestRequest_BookingCode_Request* AOther) const {
    return AOther && Token == AOther->Token && CmdName == AOther->CmdName && DeviceId == AOther->DeviceId &&
           DeviceCode == AOther->DeviceCode && OperatorId == AOther->OperatorId &&
           OperatorCode == AOther->OperatorCode && AppCode == AOther->AppCode && BookingCode == AOther->BookingCode &&
           DataAsBase64 == AOther->DataAsBase64;
}

TClientRestRequest_BookingCode_Request_JSONWriter::TClientRestRequest_BookingCode_Request_JSONWriter() {
    ImpostaTutteLeOpzioniDiRisparmio();
}

TClientRestRequest_BookingCode_Request_JSONWriter::~TClientRestRequest_BookingCode_Request_JSONWriter() = default;

void TClientRestRequest_BookingCode_Request_JSONWriter::WriteToJO(const TClientRestRequest_BookingCode_Request* ASource,
                                                                  TJSONObject* AJO) const {
    if (!ASource || !AJO) return;
    auto jo = std::make_unique<TJSONObject>();
    AddString(jo.get(), u"token"_s, ASource->Token);
    AddString(jo.get(), u"cmdName"_s, ASource->CmdName);
    AddString(jo.get(), u"deviceId"_s, ASource->DeviceId);
    AddString(jo.get(), u"deviceCode"_s, ASource->DeviceCode);
    AddString(jo.get(), u"operatorId"_s, ASource->OperatorId);
    AddString(jo.get(), u"operatorCode"_s, ASource->OperatorCode);
    AddString(jo.get(), u"appCode"_s, ASource->AppCode);
    // Field and key differ in name here: BookingCode travels as newSerialNumber.
    AddString(jo.get(), u"newSerialNumber"_s, ASource->BookingCode);
    AddString(jo.get(), u"data"_s, ASource->DataAsBase64);
    // Added even when every field was empty and left out, so the receiver still finds the
    // command's own object.
    AJO->AddPair(u"request_bookingCode"_s, std::move(jo));
}

QString TClientRestRequest_BookingCode_Request_JSONWriter::WriteToText(
    const TClientRestRequest_BookingCode_Request* ASource) const {
    TJSONObject root;
    WriteToJO(ASource, &root);
    return root.ToJSON();
}
