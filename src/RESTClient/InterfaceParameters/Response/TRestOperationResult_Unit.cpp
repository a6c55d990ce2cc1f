/*
 * Turns the server's operation replies into result objects and back, with everything under one
 * "result" object. The base class handles the three common members and then calls the Do hooks,
 * through which a subclass treats its own keys. The static FromJSON functions create the concrete
 * type and run the shared ReadFromJSON on it, so the hooks reach the subclass. Exceptions raised
 * while parsing or inside a hook end in SetParseError, which wipes the fields read so far and
 * leaves error code 1.
 */
#include "RESTClient/InterfaceParameters/Response/TRestOperationResult_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using R = TQBX_Json_ReaderBase;

// Raises when the number does not fit 32 bits: 2147483647 passes, 2147483648 raises EConvertError.
// ReadFromJSON catches that, so one oversized number makes the whole reply a parse error instead
// of giving a wrapped value.
int32_t ReadInt32(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t value = R::ReadInt64(a_jo, a_name);
    if (value < INT32_MIN || value > INT32_MAX) throw EConvertError(Format(u"\"%s\" out of range."_s, {a_name}));
    return int32_t(value);
}

// The member's text when it is present and not null.
bool PresentText(const TJSONObject* a_jo, const QString& a_name, QString& a_text) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v || v->IsNull()) return false;
    // A nested object or array comes back as JSON text, a scalar as its plain value. a_text stays
    // untouched when the member is missing or null, so callers test the result first.
    a_text = v->IsObject() || v->IsArray() ? v->ToJSON() : v->Value();
    return true;
}

template <class T>
std::unique_ptr<T> NewFromJSON(const QString& a_text) {
    auto result = std::make_unique<T>();
    result->ReadFromJSON(a_text);
    return result;
}

}  // namespace

TRestOperationResult::TRestOperationResult() = default;
// Defined here, where TJSONObject is a complete type: the header only declares it, and destroying
// the unique_ptr member needs the full class.
TRestOperationResult::~TRestOperationResult() = default;

void TRestOperationResult::Clear() {
    FEseguito = false;
    FErrorCode = 0;
    FErrorText.clear();
    DoClear();
}

void TRestOperationResult::DoClear() {}
void TRestOperationResult::DoWriteJSON(TJSONObject*) const {}
void TRestOperationResult::DoReadJSON(const TJSONObject*) {}
void TRestOperationResult::DoDebugText(QString&) const {}

void TRestOperationResult::ReadFromJSON(const QString& a_text) {
    FResultJO.reset();
    // An empty text is not a parse error: it leaves not executed with error code 0, while an
    // unreadable text gives code 1.
    if (a_text.isEmpty()) {
        Clear();
        return;
    }
    try {
        std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
        if (!root) throw Exception(u"The reply is not a JSON object."_s);
        // RemovePair detaches the object from root, which dies at the end of this block, so
        // FResultJO can own it beyond the parsing.
        std::unique_ptr<TJSONValue> result = root->RemovePair(u"result"_s);
        if (!result || !result->IsObject()) throw Exception(u"The reply has no \"result\" object."_s);
        // The cast relies on the IsObject test above. The object is stored before the members are
        // read, and SetParseError drops it again if one of them raises.
        FResultJO.reset(static_cast<TJSONObject*>(result.release()));
        FEseguito = JSONObject_GetBoolean(FResultJO.get(), u"executed"_s);
        FErrorCode = ReadInt32(FResultJO.get(), u"errorCode"_s);
        FErrorText = R::ReadString(FResultJO.get(), u"errorText"_s);
        DoReadJSON(FResultJO.get());
    } catch (const std::exception& e) {
        SetParseError(ExceptionMessageText(e), a_text);
    } catch (...) {
        SetParseError(QString(), a_text);
    }
}

void TRestOperationResult::SetParseError(const QString& a_message, const QString& a_text) {
    FResultJO.reset();
    Clear();
    FEseguito = false;
    FErrorCode = 1;
    // The text {"a":1} gives: Parse err! The reply has no "result" object. {"a":1}
    FErrorText = u"Parse err! "_s + a_message + QLatin1Char(' ') + a_text.left(80);
}

std::unique_ptr<TRestOperationResult> TRestOperationResult::FromJSON(const QString& a_text) {
    return NewFromJSON<TRestOperationResult>(a_text);
}

QString TRestOperationResult::ToJSON() const {
    auto inner = std::make_unique<TJSONObject>();
    inner->AddPair(u"executed"_s, FEseguito);
    inner->AddPair(u"errorCode"_s, FErrorCode);
    inner->AddPair(u"errorText"_s, FErrorText);
    // The text is built from the fields and not from FResultJO, so keys of a reply that no field
    // holds are not written back.
    DoWriteJSON(inner.get());
    TJSONObject root;
    root.AddPair(u"result"_s, std::move(inner));
    return root.ToJSON();
}

QString TRestOperationResult::ErrAsJSONText(int32_t a_errorCode) {
    TRestOperationResult result;
    // A new result starts as executed, so the flag has to be turned off. Code 5 gives the error
    // text "ERR! ErrorCode: 5.".
    result.FEseguito = false;
    result.FErrorCode = a_errorCode;
    result.FErrorText = Format(u"ERR! ErrorCode: %d."_s, {a_errorCode});
    return result.ToJSON();
}

QString TRestOperationResult::ToDebugString() const {
    QString text;
    if (FEseguito) {
        text = u"OK"_s;
        // Subclass details appear just for an executed operation; a deleted booking with id 12
        // gives "OK POId: 12.".
        DoDebugText(text);
    } else {
        text = u"ERR! Op failed. "_s + Format(u"Error code: %d"_s, {FErrorCode}) +
               Format(u"Error message: %s"_s, {FErrorText});
    }
    return text + QLatin1Char('.');
}

// --- server information ---

std::unique_ptr<TGetServerInfo_Result> TGetServerInfo_Result::FromJSON(const QString& a_text) {
    return NewFromJSON<TGetServerInfo_Result>(a_text);
}

void TGetServerInfo_Result::SetUpDateTime_AsDateTimeUTC(TDateTime a_valueUTC) {
    FUpTime_AsUnixTime = DateTimeCore::DateTimeToUnix(a_valueUTC);
}

TDateTime TGetServerInfo_Result::GetUpDateTime_AsDateTimeUTC() const {
    return DateTimeCore::UnixToDateTime(FUpTime_AsUnixTime);
}

TDateTime TGetServerInfo_Result::GetUpDateTime_AsDateTimeLocal() const {
    return DateTimeCore::UTCToLocal(GetUpDateTime_AsDateTimeUTC());
}

void TGetServerInfo_Result::DoClear() {
    FName.clear();
    FVersionNumber = 0;
    FVersionSeason = 0;
    FVersionDisplayText.clear();
    FUpTime_AsUnixTime = 0;
}

void TGetServerInfo_Result::DoWriteJSON(TJSONObject* a_jo) const {
    a_jo->AddPair(u"serverName"_s, FName);
    a_jo->AddPair(u"serverVersionNumber"_s, FVersionNumber);
    a_jo->AddPair(u"serverVersionSeason"_s, FVersionSeason);
    a_jo->AddPair(u"serverVersionDisplayText"_s, FVersionDisplayText);
    a_jo->AddPair(u"serverUpTimeAsUnixTime"_s, FUpTime_AsUnixTime);
}

void TGetServerInfo_Result::DoReadJSON(const TJSONObject* a_jo) {
    FName = R::ReadString(a_jo, u"serverName"_s);
    FVersionNumber = ReadInt32(a_jo, u"serverVersionNumber"_s);
    FVersionSeason = ReadInt32(a_jo, u"serverVersionSeason"_s);
    FVersionDisplayText = R::ReadString(a_jo, u"serverVersionDisplayText"_s);
    // Read as 64 bits without the 32-bit check, so seconds past 2147483647, reached in January
    // 2038, are still accepted.
    FUpTime_AsUnixTime = R::ReadInt64(a_jo, u"serverUpTimeAsUnixTime"_s);
}

// --- database information ---

std::unique_ptr<TGetDbInfo_Result> TGetDbInfo_Result::FromJSON(const QString& a_text) {
    return NewFromJSON<TGetDbInfo_Result>(a_text);
}

void TGetDbInfo_Result::DoClear() {
    FName.clear();
    FVersion.clear();
    FDriver.clear();
}

void TGetDbInfo_Result::DoWriteJSON(TJSONObject* a_jo) const {
    a_jo->AddPair(u"dbName"_s, FName);
    a_jo->AddPair(u"dbVersion"_s, FVersion);
    a_jo->AddPair(u"dbDriver"_s, FDriver);
}

void TGetDbInfo_Result::DoReadJSON(const TJSONObject* a_jo) {
    FName = R::ReadString(a_jo, u"dbName"_s);
    FVersion = R::ReadString(a_jo, u"dbVersion"_s);
    FDriver = R::ReadString(a_jo, u"dbDriver"_s);
}

// --- save booking ---

TAddPO_Result::TAddPO_Result() = default;
TAddPO_Result::~TAddPO_Result() = default;

std::unique_ptr<TAddPO_Result> TAddPO_Result::FromJSON(const QString& a_text) {
    return NewFromJSON<TAddPO_Result>(a_text);
}

void TAddPO_Result::SetCollisionDescription_TakeOwnership(std::unique_ptr<TSaveBookingCollision> a_collision) {
    FCollisionDescription = std::move(a_collision);
}

void TAddPO_Result::DoClear() {
    FPOId.clear();
    FCollisionDescription.reset();
}

void TAddPO_Result::DoWriteJSON(TJSONObject* a_jo) const {
    a_jo->AddPair(u"id"_s, FPOId);
    // The owned collision wins over the borrowed one. The borrowed object has to live until ToJSON
    // has returned, because it is read here.
    const TSaveBookingCollision* collision =
        FCollisionDescription ? FCollisionDescription.get() : FCollisionDescriptionRef;
    if (!collision) return;
    // The writer delivers text, which is parsed again so that collisionData becomes a nested
    // object and not a quoted string. Empty text, or text that yields no object, leaves the key
    // out.
    const QString text = TSaveBookingCollision_JSONWriter::Description_WriteToString(collision);
    if (text.isEmpty()) return;
    if (std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(text))
        a_jo->AddPair(u"collisionData"_s, std::move(jo));
}

void TAddPO_Result::DoReadJSON(const TJSONObject* a_jo) {
    // ReadFromJSON does not clear before it reads a non-empty text, so a collision from an earlier
    // reply is dropped here.
    FCollisionDescription.reset();
    FPOId = R::ReadString(a_jo, u"id"_s);
    QString text;
    if (PresentText(a_jo, u"collisionData"_s, text) && !text.isEmpty())
        FCollisionDescription = TSaveBookingCollision_JSONReader::Description_ReadString(text);
}

void TAddPO_Result::DoDebugText(QString& a_text) const { a_text += u" POId: "_s + FPOId; }

// --- delete booking ---

std::unique_ptr<TDeletePO_Result> TDeletePO_Result::FromJSON(const QString& a_text) {
    return NewFromJSON<TDeletePO_Result>(a_text);
}

void TDeletePO_Result::DoClear() { FPOId.clear(); }

void TDeletePO_Result::DoWriteJSON(TJSONObject* a_jo) const { a_jo->AddPair(u"id"_s, FPOId); }

void TDeletePO_Result::DoReadJSON(const TJSONObject* a_jo) { FPOId = R::ReadString(a_jo, u"id"_s); }

void TDeletePO_Result::DoDebugText(QString& a_text) const { a_text += u" POId: "_s + FPOId; }

// --- one booking ---

std::unique_ptr<TGetPO_Result> TGetPO_Result::FromJSON(const QString& a_text) {
    return NewFromJSON<TGetPO_Result>(a_text);
}

void TGetPO_Result::DoClear() {
    FBookingId.clear();
    FBookingAsJSONText.clear();
}

void TGetPO_Result::DoWriteJSON(TJSONObject* a_jo) const {
    if (!FBookingId.isEmpty()) a_jo->AddPair(u"bookingId"_s, FBookingId);
    if (FBookingAsJSONText.isEmpty()) return;
    if (std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(FBookingAsJSONText))
        a_jo->AddPair(u"booking"_s, std::move(jo));
}

void TGetPO_Result::DoReadJSON(const TJSONObject* a_jo) {
    FBookingId.clear();
    FBookingAsJSONText.clear();
    QString text;
    if (PresentText(a_jo, u"bookingId"_s, text)) FBookingId = text;
    // The booking is serialised again from the parsed object, so its spacing may differ from that
    // of the reply.
    if (PresentText(a_jo, u"booking"_s, text)) FBookingAsJSONText = text;
}

void TGetPO_Result::DoDebugText(QString& a_text) const { a_text += u" BookingAsJSONText: "_s + FBookingAsJSONText; }
