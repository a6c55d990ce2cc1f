/*
 * Writes and reads the JSON bodies of several commands, each a root object with one member named
 * after the command. The readers share one path: test the start of the text for the command name,
 * parse it, step into the named member and copy its texts into a new request. They differ in how
 * they report trouble: the single-booking reader gives a message, while the save-booking reader
 * returns null or a request without a booking. Course data stays in Base64 on its way through; no
 * code here decodes it.
 */
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders2_Unit.h"

#include "Modelli/Prenotazione/CaratteriNonConsentitiNeiCampi_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/ClientRestRequest_Booking_Unit.h"
#include "RESTClient/InterfaceParameters/Request/ClientRestRequest_Booking_SelectOne_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBody_ParseSupport_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// These three helpers give short local names to the shared parsing functions and add no checks of
// their own.
bool StartsAsCommand(const QString& a_text, const QString& a_root) { return CommandBody_StartsAsCommand(a_text, a_root); }
const TJSONObject* BodyOf(const TJSONObject* a_root, const QString& a_name) { return CommandBody_BodyOf(a_root, a_name); }
std::unique_ptr<TJSONValue> Parse(const QString& a_text) { return TJSONValue::ParseJSONValue(a_text); }
}  // namespace

QString TClientRestRequest_Courses_Select_JSONWriter::WriteToText(const TClientRestRequest_Courses_Select* ASource) {
    TClientRestRequest_Courses_Select_JSONWriter w;
    // The options are set on the writer object itself, so this call has to come before the first
    // AddString.
    w.ImpostaTutteLeOpzioniDiRisparmio();
    auto jo = std::make_unique<TJSONObject>();
    if (ASource) {
        // The member names must match those in
        // TClientRestRequest_Courses_Select_JSONReader::ReadFromJO, so rename them in both places.
        // Note that FCourseSpaceId travels as "spaceId".
        w.AddString(jo.get(), u"token"_s, ASource->FToken);
        w.AddString(jo.get(), u"cmdName"_s, ASource->FCmdName);
        w.AddString(jo.get(), u"spaceId"_s, ASource->FCourseSpaceId);
        w.AddString(jo.get(), u"courseId"_s, ASource->FCourseId);
        w.AddString(jo.get(), u"sessionId"_s, ASource->FSessionId);
        w.AddString(jo.get(), u"participantId"_s, ASource->FParticipantId);
        w.AddString(jo.get(), u"data"_s, ASource->FDataAsBase64);
    }
    TJSONObject root;
    // Added even for a null source, which gives a "request_courses" member holding an empty
    // object.
    root.AddPair(u"request_courses"_s, std::move(jo));
    return root.ToJSON();
}

QString TClientRestRequest_PrevVersionData_Request_JSONWriter::WriteToText(const TClientRestRequest_PrevVersionData_Request* ASource) {
    TClientRestRequest_PrevVersionData_Request_JSONWriter w;
    // As in the courses writer, the options come before the first member is added.
    w.ImpostaTutteLeOpzioniDiRisparmio();
    auto jo = std::make_unique<TJSONObject>();
    if (ASource) {
        // These seven names are the ones the matching ReadFromJO looks up, so the two lists have
        // to change together.
        w.AddString(jo.get(), u"token"_s, ASource->FToken);
        w.AddString(jo.get(), u"cmdName"_s, ASource->FCmdName);
        w.AddString(jo.get(), u"deviceId"_s, ASource->FDeviceId);
        w.AddString(jo.get(), u"deviceCode"_s, ASource->FDeviceCode);
        w.AddString(jo.get(), u"operatorId"_s, ASource->FOperatorId);
        w.AddString(jo.get(), u"operatorCode"_s, ASource->FOperatorCode);
        w.AddString(jo.get(), u"appCode"_s, ASource->FAppCode);
    }
    TJSONObject root;
    root.AddPair(u"request_previousData"_s, std::move(jo));
    return root.ToJSON();
}

// --- one booking ---

bool TClientRestRequest_Booking_SelectOne_JSONReader::IsRequest(const QString& AText) {
    return StartsAsCommand(AText, u"selectOneBooking"_s);
}

std::unique_ptr<TClientRestRequest_Booking_SelectOne> TClientRestRequest_Booking_SelectOne_JSONReader::ReadFromString(
    const QString& ARequestText, QString& AErrorMessage) {
    AErrorMessage.clear();
    // Both tests are worked out here and passed in with the messages. The messages are told apart
    // by position only: empty text, not this command, failed parse, and a parsed value of the
    // wrong kind, so their order must be kept.
    const std::unique_ptr<TJSONValue> jv = CommandBody_ParseObject(
        ARequestText, IsEmptyJSONText(ARequestText), IsRequest(ARequestText),
        {u"[GetBookingByID JSON Parser] ERROR! Request is null or empty."_s,
         u"[GetBookingByID Request Deserializer] ERROR! Not a valid request."_s, u"[GetBookingByID JSON Parser] ERROR! Parse failed."_s,
         u"[GetBookingByID JSON Parser] ERROR! Parse failed. Value is \""_s},
        AErrorMessage);
    if (!jv) return nullptr;
    // This pointer looks into the tree owned by jv, so jv has to stay alive until both texts have
    // been read.
    const TJSONObject* jo = BodyOf(jv->AsObject(), u"selectOneBooking"_s);
    // The constructor trims both values, so a "bookingId" of " 7 " arrives as "7".
    return std::make_unique<TClientRestRequest_Booking_SelectOne>(ReadString(jo, u"token"_s), ReadString(jo, u"bookingId"_s));
}

// --- save booking ---

bool TClientRestRequest_SaveBooking_JSONReader::IsRequest(const QString& AText) { return StartsAsCommand(AText, u"saveBooking"_s); }

std::unique_ptr<TClientRestRequest_SaveBooking> TClientRestRequest_SaveBooking_JSONReader::ReadFromString(const QString& AText) {
    // Null means that the text is empty or does not start as this command. Past this line a
    // request is always returned, even if parsing or ReadFromJO fails, so the caller must check
    // whether it holds a booking.
    if (IsEmptyJSONText(AText) || !IsRequest(AText)) return nullptr;
    auto request = std::make_unique<TClientRestRequest_SaveBooking>();
    const auto jv = Parse(AText);
    if (jv && jv->AsObject()) (void)ReadFromJO(BodyOf(jv->AsObject(), u"saveBooking"_s), request.get());
    return request;
}

bool TClientRestRequest_SaveBooking_JSONReader::ReadFromJO(const TJSONObject* AJO, TClientRestRequest_SaveBooking* ADest) {
    if (!AJO || !ADest) return false;
    // No exception leaves this method; any failure becomes false, which lets ReadFromString still
    // return its request.
    try {
        // The token is stored before the booking is looked at, so after a false result the request
        // may carry a token but no booking from this text.
        ADest->FToken = ReadString(AJO, u"token"_s);
        const TJSONObject* data = GetObject(AJO, u"bookingData"_s);
        if (!data) return false;
        // The booking is built apart from the request and handed over only once it has been read
        // in full; on failure it is simply freed.
        auto booking = std::make_unique<TPrenotazione>();
        TCalvexa_Prenotazione_JsonReader reader;
        if (!reader.GetPrenotazione(data, booking.get())) return false;
        // Normalizing has to come before the handover, because the move leaves this pointer null.
        TCharsNotUsedHelper::NormalizeBooking(booking.get());
        ADest->SetBooking_TakeOwnership(std::move(booking));
        return true;
    } catch (...) {
        return false;
    }
}

// --- courses and earlier-season data ---

bool TClientRestRequest_Courses_Select_JSONReader::IsRequest(const QString& AText) { return StartsAsCommand(AText, u"request_courses"_s); }

std::unique_ptr<TClientRestRequest_Courses_Select> TClientRestRequest_Courses_Select_JSONReader::ReadFromString(const QString& ARequestText) {
    // The outcome of the name test is passed in as the third argument, and the lambda passes the
    // parsed body on to ReadFromJO.
    return CommandBody_ReadOrEmpty<TClientRestRequest_Courses_Select>(
        ARequestText, u"request_courses"_s, IsRequest(ARequestText),
        [](const TJSONObject* a_jo, TClientRestRequest_Courses_Select* a_dest) { return ReadFromJO(a_jo, a_dest); });
}

bool TClientRestRequest_Courses_Select_JSONReader::ReadFromJO(const TJSONObject* AJO, TClientRestRequest_Courses_Select* ADest) {
    // False is returned only for a null argument, and then the destination is left untouched.
    if (!AJO || !ADest) return false;
    ADest->FToken = ReadString(AJO, u"token"_s);
    ADest->FCmdName = ReadString(AJO, u"cmdName"_s);
    ADest->FCourseSpaceId = ReadString(AJO, u"spaceId"_s);
    ADest->FCourseId = ReadString(AJO, u"courseId"_s);
    ADest->FSessionId = ReadString(AJO, u"sessionId"_s);
    ADest->FParticipantId = ReadString(AJO, u"participantId"_s);
    // The text is taken over still encoded; whoever needs the document has to decode the Base64
    // and then read the bytes as UTF-8.
    ADest->FDataAsBase64 = ReadString(AJO, u"data"_s);
    return true;
}

bool TClientRestRequest_PrevVersionData_Request_JSONReader::IsRequest(const QString& AText) {
    // ReadFromString below does not call this test, so a caller that must tell this command from
    // others has to call it first.
    return StartsAsCommand(AText, u"request_previousData"_s);
}

std::unique_ptr<TClientRestRequest_PrevVersionData_Request> TClientRestRequest_PrevVersionData_Request_JSONReader::ReadFromString(
    const QString& AText) {
    // No check of the command name here: any object is read as this body.
    return CommandBody_ReadOrEmpty<TClientRestRequest_PrevVersionData_Request>(
        AText, u"request_previousData"_s, true,
        [](const TJSONObject* a_jo, TClientRestRequest_PrevVersionData_Request* a_dest) { return ReadFromJO(a_jo, a_dest); });
}

bool TClientRestRequest_PrevVersionData_Request_JSONReader::ReadFromJO(const TJSONObject* AJO,
                                                                       TClientRestRequest_PrevVersionData_Request* ADest) {
    // As with the courses body, a null argument is the only cause of false; otherwise all seven
    // fields are overwritten.
    if (!AJO || !ADest) return false;
    ADest->FToken = ReadString(AJO, u"token"_s);
    ADest->FCmdName = ReadString(AJO, u"cmdName"_s);
    ADest->FDeviceId = ReadString(AJO, u"deviceId"_s);
    ADest->FDeviceCode = ReadString(AJO, u"deviceCode"_s);
    ADest->FOperatorId = ReadString(AJO, u"operatorId"_s);
    ADest->FOperatorCode = ReadString(AJO, u"operatorCode"_s);
    ADest->FAppCode = ReadString(AJO, u"appCode"_s);
    return true;
}
