/*
 * Models the request for one booking, writes it as JSON and offers a factory that goes from a
 * numeric booking id to the finished text. CreateRequest makes the object,
 * RequestModel_to_JSONString hands it to the writer, and CreateRequest_asJSONString chains the
 * two. The request holds plain text only, so the numeric id becomes decimal text on creation.
 */
#include "RESTClient/InterfaceParameters/Request/ClientRestRequest_Booking_SelectOne_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

TClientRestRequest_Booking_SelectOne::TClientRestRequest_Booking_SelectOne() = default;

TClientRestRequest_Booking_SelectOne::TClientRestRequest_Booking_SelectOne(const QString& a_token,
                                                                           const QString& a_bookingID)
    : FToken(a_token.trimmed()), FBookingID(a_bookingID.trimmed()) {}

bool TClientRestRequest_Booking_SelectOne::UgualeA(const TClientRestRequest_Booking_SelectOne* a_other) const {
    return a_other && FToken == a_other->FToken && FBookingID == a_other->FBookingID;
}

void TClientRestRequest_Booking_SelectOne::Clear() {
    FToken.clear();
    FBookingID.clear();
}

std::unique_ptr<TClientRestRequest_Booking_SelectOne> TClientRestRequest_Booking_SelectOne::DeepClone() const {
    auto copy = std::make_unique<TClientRestRequest_Booking_SelectOne>();
    copy->DeepCopy(this);
    return copy;
}

void TClientRestRequest_Booking_SelectOne::DeepCopy(const TClientRestRequest_Booking_SelectOne* a_source) {
    // The source must not be this same object, since its fields are read after the clearing. A
    // null source leaves both fields empty.
    Clear();
    if (!a_source) return;
    FToken = a_source->FToken;
    FBookingID = a_source->FBookingID;
}

void TClientRestRequest_Booking_SelectOne_JSONWriter::WriteToJO(const TClientRestRequest_Booking_SelectOne* a_request,
                                                                 TJSONObject* a_jo) const {
    if (!a_request || !a_jo) return;
    a_jo->AddPair(u"token"_s, a_request->FToken);
    a_jo->AddPair(u"bookingId"_s, a_request->FBookingID);
}

QString TClientRestRequest_Booking_SelectOne_JSONWriter::WriteToText(
    const TClientRestRequest_Booking_SelectOne* a_request) const {
    if (!a_request) return QString();
    auto inner = std::make_unique<TJSONObject>();
    WriteToJO(a_request, inner.get());
    TJSONObject root;
    // The inner object must be filled before this line, because the move hands it to the root and
    // leaves the local pointer null.
    root.AddPair(u"selectOneBooking"_s, std::move(inner));
    return root.ToJSON();
}

std::unique_ptr<TClientRestRequest_Booking_SelectOne> TRESTRequestFactory_SelectBooking::CreateRequest(
    int64_t a_bookingId) {
    // Each call takes a new token, so two requests for booking 42 both hold the id "42" but are
    // not equal under UgualeA.
    return std::make_unique<TClientRestRequest_Booking_SelectOne>(TQBX_GUIDHelper::NewGUID_AsString(),
                                                                  QString::number(a_bookingId));
}

QString TRESTRequestFactory_SelectBooking::RequestModel_to_JSONString(
    const TClientRestRequest_Booking_SelectOne* a_request) {
    const TClientRestRequest_Booking_SelectOne_JSONWriter writer;
    return writer.WriteToText(a_request);
}

QString TRESTRequestFactory_SelectBooking::CreateRequest_asJSONString(int64_t a_bookingId) {
    // The request lives only until its text is built and is freed on return; the caller receives
    // just the string.
    const std::unique_ptr<TClientRestRequest_Booking_SelectOne> request = CreateRequest(a_bookingId);
    return RequestModel_to_JSONString(request.get());
}
