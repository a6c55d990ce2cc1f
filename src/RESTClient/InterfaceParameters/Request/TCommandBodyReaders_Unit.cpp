/*
 * Turns the JSON text of the booking commands into filled request models. A reader first judges
 * the text by its opening characters or by emptiness, then parses it, picks the command's body and
 * copies the members into the model. Selection, texts and events share one template for the token,
 * filter and observation period they have in common. The body pointers point into the parsed tree,
 * so the tree has to stay alive until the model is filled. The delete reader reports nothing,
 * while the selection, texts, events and booking code readers return null with a message.
 */
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/ClientRestRequest_BookingCode_Unit.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBody_ParseSupport_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TPeriodoDiOsservazione_Risolto_JSONReader_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The match is by exact characters: {"deleteBooking":{ and the form with one space after the colon
// pass, while a leading blank or a second space does not.
bool TCommandBodyReaders_StartsAsCommand(const QString& a_text, const QString& a_root) { return CommandBody_StartsAsCommand(a_text, a_root); }
const TJSONObject* TCommandBodyReaders_BodyOf(const TJSONObject* a_root, const QString& a_name) { return CommandBody_BodyOf(a_root, a_name); }

// Null when the member is missing, is marked as not existing or has no positive day count, so null
// means that the body sets no observation period.
std::unique_ptr<TPeriodoDiOsservazione> PeriodOf(const TJSONObject* a_jo) {
    const TJSONObject* period = TQBX_Json_ReaderBase::GetObject(a_jo, u"observationPeriod"_s);
    if (!period) return nullptr;
    return TPeriodoDiOsservazione_Risolto_JSONReader::ToPeriod(TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromJO(period));
}

// Always yields arguments: without a "filter" member the builder is built untouched. The result of
// the reading is ignored on purpose of the flow, so a filter that fails halfway still gives the
// values set before the failure.
std::shared_ptr<IRepository_Prenotazioni_Select_Args> FilterOf(const TJSONObject* a_jo) {
    auto builder = TRepository_Prenotazioni_Select_Args30gen::Create();
    if (const TJSONObject* filter = TQBX_Json_ReaderBase::GetObject(a_jo, u"filter"_s))
        (void)TSelectBookingFromRepository_Filter_JSONReader::ReadFromJO(filter, builder.get());
    return builder->Build();
}

// The token, filter and observation period every booking selection carries.
template <typename T>
void ReadTokenFilterPeriod(const TJSONObject* a_jo, T* a_dest) {
    a_dest->FToken = TQBX_Json_ReaderBase::ReadString(a_jo, u"token"_s);
    a_dest->SetFilter_Copy(FilterOf(a_jo));
    // The period belongs to this function and is destroyed on return, so the request has to take a
    // copy and must not keep the pointer. Null is passed on when the body has no usable period.
    const std::unique_ptr<TPeriodoDiOsservazione> period = PeriodOf(a_jo);
    a_dest->SetObservationPeriod_Copy(period.get());
}

// Untyped pointers let one check serve models of unrelated types, as only null matters here. The
// JSON object is tested first, so when both are null the message names that one.
bool CheckReadArgs(const void* a_jo, const void* a_dest, const QString& a_prefix, QString& a_error) {
    if (!a_jo) {
        a_error = a_prefix + u"JObject is null."_s;
        return false;
    }
    if (!a_dest) {
        a_error = a_prefix + u"Model is null."_s;
        return false;
    }
    return true;
}
}  // namespace

// --- filter ---

bool TSelectBookingFromRepository_Filter_JSONReader::ReadFromJO(const TJSONObject* AJO, IRepository_Prenotazioni_Select_Args_BUILDER* ADest) {
    if (!AJO || !ADest) return false;
    // Exceptions end here as false. Setters already called keep their effect, and both callers in
    // these readers ignore the result and build from what was set.
    try {
        if (const TJSONObject* period = GetObject(AJO, u"period"_s)) {
            const TPeriodoDiOsservazione_Risolvi_Result r = TPeriodoDiOsservazione_Risolto_JSONReader::ReadFromJO(period);
            // The "days" member alone decides the form; it is not compared with the two dates.
            // With 1, the start day and its portion are set and the end is ignored; with 3, the
            // range runs from start date to end date and the portion is ignored. An invalid period
            // or a count of 0 or less leaves the period builder as it was.
            if (r.Valido && r.NumeroDiGG_Intero == 1)
                ADest->GetPeriodBuilder()->ImpostaPeriodo(r.Porzione, DateTimeCore::DateOf(r.DataOraDa));
            else if (r.Valido && r.NumeroDiGG_Intero >= 2)
                ADest->GetPeriodBuilder()->ImpostaPeriodo(DateTimeCore::DateOf(r.DataOraDa), DateTimeCore::DateOf(r.DataOraA));
        }
        // Starts empty, so a missing "spotIds" sets an empty list.
        QStringList spots;
        (void)ReadStringArrayIntoList(AJO, u"spotIds"_s, false, spots, Qt::CaseSensitive);
        ADest->SetSpotIDs(spots);
        ADest->SetClienteNome(ReadString(AJO, u"guestName"_s));
        ADest->SetGeneraStatoOccupazione(CommandBody_ReadFlag(AJO, u"computeState"_s));
        ADest->SetSoloConvenzionate(CommandBody_ReadFlag(AJO, u"hotelAgreementOnly"_s));
        ADest->SetTestoGenerico(ReadString(AJO, u"filterText"_s));
        ADest->SetCercaAncheInTarga(CommandBody_ReadFlag(AJO, u"useLicensePlate"_s));
        ADest->SetTestoDaCercareInTarga(ReadString(AJO, u"licensePlateFilter"_s));
        ADest->SetCaricaAncheTesti(CommandBody_ReadFlag(AJO, u"loadBookingTexts"_s));
        ADest->SetCaricaAncheTotaliPagamenti(CommandBody_ReadFlag(AJO, u"loadPaymentsTotals"_s));
        return true;
    } catch (...) {
        return false;
    }
}

// Accepts the filter wrapped in "selectBookingFilter" or with its members directly in the root:
// {"guestName":"X"} and {"selectBookingFilter":{"guestName":"X"}} give the same arguments.
std::shared_ptr<IRepository_Prenotazioni_Select_Args> TSelectBookingFromRepository_Filter_JSONReader::ReadFromString(const QString& AText) {
    auto builder = TRepository_Prenotazioni_Select_Args30gen::Create();
    if (AText.isEmpty() || AText == u"{}"_s || AText == u"null"_s || AText == u"{null}"_s) return builder->Build();
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(AText);
    const TJSONObject* root = jv ? jv->AsObject() : nullptr;
    // Valid JSON that is not an object, such as [1], ends here too and gives the empty arguments,
    // with no sign to the caller that the text was not understood.
    if (!root) return builder->Build();
    (void)ReadFromJO(TCommandBodyReaders_BodyOf(root, u"selectBookingFilter"_s), builder.get());
    return builder->Build();
}

// --- delete booking ---

bool TClientRestRequest_DeleteBooking_JSONReader::IsRequest(const QString& AText) { return TCommandBodyReaders_StartsAsCommand(AText, u"deleteBooking"_s); }

// The prefix test is evaluated before the call, but the helper looks at emptiness first; that is
// why an empty text yields an empty request although it lacks the prefix.
std::unique_ptr<TClientRestRequest_DeleteBooking> TClientRestRequest_DeleteBooking_JSONReader::ReadFromString(const QString& ARequestText) {
    return CommandBody_ReadOrEmpty<TClientRestRequest_DeleteBooking>(
        ARequestText, u"deleteBooking"_s, IsRequest(ARequestText),
        [](const TJSONObject* a_jo, TClientRestRequest_DeleteBooking* a_dest) { return ReadFromJO(a_jo, a_dest); });
}

// True means that both pointers were given, not that a booking is named: a missing "bookingId"
// leaves that field empty and still returns true.
bool TClientRestRequest_DeleteBooking_JSONReader::ReadFromJO(const TJSONObject* AJO, TClientRestRequest_DeleteBooking* ADest) {
    if (!AJO || !ADest) return false;
    ADest->FToken = ReadString(AJO, u"token"_s);
    ADest->FBookingId = ReadString(AJO, u"bookingId"_s);
    return true;
}

// --- booking texts ---

// --- booking selection ---

bool TClientRestRequest_SelectBooking_JSONReader::IsRequest(const QString& ARequestText) {
    // The closing quote belongs to the prefix, so a "getBookingTexts" command does not pass as
    // "getBooking".
    return TCommandBodyReaders_StartsAsCommand(ARequestText, u"getBooking"_s);
}

// Returns null exactly when a message explains why, apart from exceptions not derived from
// std::exception, which pass through to the caller.
std::unique_ptr<TClientRestRequest_SelectBooking> TClientRestRequest_SelectBooking_JSONReader::Deserialize(
    const QString& ARequestText, QString& AErrorMessage) {
    const QString p = u"[SelectBookings Request Deserializer] ERROR! "_s;
    AErrorMessage.clear();
    // The command test is passed as true, so its message can never be used and stays empty. A body
    // of another command is therefore not refused: with no "getBooking" object inside, the members
    // are looked up in its root. Callers that must tell commands apart need IsRequest first.
    const std::unique_ptr<TJSONValue> jv =
        CommandBody_ParseObject(ARequestText, IsEmptyJSONText(ARequestText), true,
                                {p + u"Request is empty or null."_s, QString(), p + u"Parse failed."_s, p + u"Value class is \""_s},
                                AErrorMessage);
    if (!jv) return nullptr;
    try {
        auto request = std::make_unique<TClientRestRequest_SelectBooking>();
        ReadTokenFilterPeriod(TCommandBodyReaders_BodyOf(jv->AsObject(), u"getBooking"_s), request.get());
        return request;
    } catch (const std::exception& e) {
        AErrorMessage = p + u"EXCEPTION! "_s + QString::fromUtf8(e.what());
        return nullptr;
    }
}

// --- booking texts ---

bool TClientRestRequest_BookingTexts_Select_JSONReader::IsRequest(const QString& AText) {
    return TCommandBodyReaders_StartsAsCommand(AText, u"getBookingTexts"_s);
}

// Stricter than the booking selection: a text without the command prefix is refused before
// parsing, so bare members in the root are not accepted here.
std::unique_ptr<TClientRestRequest_BookingTexts_Select> TClientRestRequest_BookingTexts_Select_JSONReader::ReadFromString(
    const QString& ARequestText, QString& AErrorMessage) {
    const QString p = u"[SelectBookingsTexts Request Deserializer] ERROR! "_s;
    AErrorMessage.clear();
    const std::unique_ptr<TJSONValue> jv = CommandBody_ParseObject(
        ARequestText, IsEmptyJSONText(ARequestText), IsRequest(ARequestText),
        {p + u"Request is empty or null."_s, p + u"Not a valid request."_s, p + u"Parse failed."_s, p + u"Value class is \""_s},
        AErrorMessage);
    if (!jv) return nullptr;
    auto request = std::make_unique<TClientRestRequest_BookingTexts_Select>();
    if (!ReadFromJO(TCommandBodyReaders_BodyOf(jv->AsObject(), u"getBookingTexts"_s), request.get(), AErrorMessage)) return nullptr;
    return request;
}

// The message is written only on failure and not cleared on success, so a direct caller has to go
// by the returned value. ReadFromString clears it beforehand.
bool TClientRestRequest_BookingTexts_Select_JSONReader::ReadFromJO(const TJSONObject* AJO, TClientRestRequest_BookingTexts_Select* ADest,
                                                                   QString& AErrorMessage) {
    if (!CheckReadArgs(AJO, ADest, u"[SelectBookingsTexts Request Deserializer] ERROR! "_s, AErrorMessage)) return false;
    try {
        ReadTokenFilterPeriod(AJO, ADest);
        return true;
    } catch (const std::exception& e) {
        // Passed on by ReadFromString as it stands, so this text reaches the caller without the
        // reader's prefix.
        AErrorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

// --- booking events ---

bool TClientRestRequest_SelectBookingEvents_JSONReader::IsRequest(const QString& ARequestJSON) {
    return TCommandBodyReaders_StartsAsCommand(ARequestJSON, u"getBookingEvents"_s);
}

std::unique_ptr<TClientRestRequest_SelectBookingEvents> TClientRestRequest_SelectBookingEvents_JSONReader::ReadFromString(
    const QString& AText, QString& AErrorMessage) {
    const QString p = u"[GetBookingsEvents JSON Parser] ERROR! "_s;
    AErrorMessage.clear();
    // Only the exact empty forms: a padded one is read as a command.
    const bool empty = AText.isEmpty() || AText == u"{}"_s || AText == u"null"_s || AText == u"{null}"_s;
    const std::unique_ptr<TJSONValue> jv = CommandBody_ParseObject(
        AText, empty, true,
        {p + u"Request is null or empty."_s, QString(), p + u"Request parse failed."_s, p + u"Request parse failed. Value is \""_s},
        AErrorMessage);
    if (!jv) return nullptr;
    auto request = std::make_unique<TClientRestRequest_SelectBookingEvents>();
    // Kept apart from AErrorMessage so that the reason can be quoted inside the full message: an
    // inner text of bad id becomes Request parse failed with message: "bad id". after the prefix.
    QString inner;
    if (!ReadFromJO(TCommandBodyReaders_BodyOf(jv->AsObject(), u"getBookingEvents"_s), request.get(), inner)) {
        AErrorMessage = p + u"Request parse failed with message: \""_s + inner + u"\"."_s;
        return nullptr;
    }
    return request;
}

bool TClientRestRequest_SelectBookingEvents_JSONReader::ReadFromJO(const TJSONObject* AJO, TClientRestRequest_SelectBookingEvents* ADest,
                                                                   QString& AErrorMessage) {
    // The empty prefix is deliberate in effect: ReadFromString adds its own around the inner
    // message, and a second one would repeat it.
    if (!CheckReadArgs(AJO, ADest, QString(), AErrorMessage)) return false;
    try {
        ReadTokenFilterPeriod(AJO, ADest);
        // Each flag and its last-id member are read independently: an id is stored even when the
        // matching flag is false.
        ADest->FIncludeBookingTexts = CommandBody_ReadFlag(AJO, u"includeBookingTexts"_s);
        ADest->FIncludeBookingSpotDisplacements = CommandBody_ReadFlag(AJO, u"includeBookingSpotDisplacements"_s);
        ADest->FLastBookingSpotDisplacementEventId = ReadInt64(AJO, u"lastBookingSpotDisplacementEventsId"_s);
        ADest->FLastBookingRecordTimestamp = ReadInt64(AJO, u"lastBookingRecordTimestamp"_s);
        ADest->FLastBookingEventsId = ReadInt64(AJO, u"lastBookingEventsId"_s);
        // The wire name says group by date where the field says sum by date. The member strings
        // form the protocol, so renaming a field must not change them.
        ADest->FIncludeResourceSumByDateEvents = CommandBody_ReadFlag(AJO, u"includeResourceGroupByDateEvents"_s);
        ADest->FLastBookingResourceSumByDateEventsId = ReadInt64(AJO, u"lastResourceGroupByDateEventId"_s);
        ADest->FIncludeResourceEvents = CommandBody_ReadFlag(AJO, u"includeResourceEvents"_s);
        ADest->FLastBookingResourceEventsId = ReadInt64(AJO, u"lastResourceEventId"_s);
        return true;
    } catch (const std::exception& e) {
        // The model may be partly filled at this point; ReadFromString discards it, while a direct
        // caller must not use it after false.
        AErrorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

// --- booking code ---

bool TClientRestRequest_BookingCode_Request_JSONReader::IsRequest(const QString& ARequestText) {
    return TCommandBodyReaders_StartsAsCommand(ARequestText, u"request_bookingCode"_s);
}

// Works on an instance because it implements the deserializer interface. The prefix is required,
// and the model is filled in place, with no separate method for an already parsed object.
std::unique_ptr<TClientRestRequest_BookingCode_Request> TClientRestRequest_BookingCode_Request_JSONReader::DeserializeFromString(
    const QString& ARequestText, QString& AErrorMessage) {
    const QString p = u"[Booking Code Request Deserializer] ERROR! "_s;
    AErrorMessage.clear();
    const std::unique_ptr<TJSONValue> jv = CommandBody_ParseObject(ARequestText, IsEmptyJSONText(ARequestText), IsRequest(ARequestText),
                                                                   {p + u"Request is empty or null."_s, p + u"Not a valid request."_s,
                                                                    p + u"Request parse failed."_s, p + u"Value class name: \""_s},
                                                                   AErrorMessage);
    if (!jv) return nullptr;
    try {
        const TJSONObject* jo = TCommandBodyReaders_BodyOf(jv->AsObject(), u"request_bookingCode"_s);
        auto r = std::make_unique<TClientRestRequest_BookingCode_Request>();
        r->Token = ReadString(jo, u"token"_s);
        r->CmdName = ReadString(jo, u"cmdName"_s);
        r->DeviceId = ReadString(jo, u"deviceId"_s);
        r->DeviceCode = ReadString(jo, u"deviceCode"_s);
        r->OperatorId = ReadString(jo, u"operatorId"_s);
        r->OperatorCode = ReadString(jo, u"operatorCode"_s);
        r->AppCode = ReadString(jo, u"appCode"_s);
        // The booking code travels under the name "newSerialNumber"; the sender has to use that
        // spelling.
        r->BookingCode = ReadString(jo, u"newSerialNumber"_s);
        // Stored as the text received; no Base64 decoding or check takes place here.
        r->DataAsBase64 = ReadString(jo, u"data"_s);
        return r;
    } catch (const std::exception& e) {
        AErrorMessage = p + u"EXCEPTION! "_s + QString::fromUtf8(e.what());
        return nullptr;
    }
}
