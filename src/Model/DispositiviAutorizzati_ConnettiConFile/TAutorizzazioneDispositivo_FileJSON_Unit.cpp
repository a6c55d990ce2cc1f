/*
 * Turns a device authorization record into JSON text and back, and loads, saves, finds and deletes
 * the file that holds it. Saving goes from the file helper through the serializer and the writer
 * to text, which is then stored; loading decodes the bytes and goes through the deserializer and
 * the reader into a new record. Writer and reader have to agree on section and member names. A new
 * field also belongs in Clear, in UgualeA and, when the signature has to cover it, in
 * SignatureAddFields. The two signature values are only carried along here, not computed.
 */
#include "Model/DispositiviAutorizzati_ConnettiConFile/TAutorizzazioneDispositivo_FileJSON_Unit.h"

#include <QFile>
#include <QStringDecoder>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The member that wraps the whole record in the file; the writer always adds it, while the reader
// can do without it.
const QString kRoot = u"calvexa_clientAuthConnectionInfo"_s;

// A sub-object member; null when missing; raises when it holds something else.
const TJSONObject* SubObject(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    // An explicit JSON null counts as missing, so the reader skips that section and its fields
    // stay cleared.
    if (!v || v->IsNull()) return nullptr;
    if (!v->IsObject()) throw EConvertError(Format(u"\"%s\" is not an object"_s, {a_name}));
    return v->AsObject();
}

int64_t IntegerMember(const TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? TQBX_Json_ReaderBase::ReadInt64(a_jo, a_name) : 0;
}
}  // namespace

// --- model ---

TAutorizzazioneDispositivo_FileJSON::TAutorizzazioneDispositivo_FileJSON()
    : FCreate_Id(TQBX_GUIDHelper::NewGUID_AsString()), FCreate_DateTimeUTC(TClock::NowUTC()), FVersion(1) {}

// The order and the form of these calls determine what is hashed: moving, adding or dropping one
// changes the hash of records already signed. The salt and the signature value are not among the
// fields.
void TAutorizzazioneDispositivo_FileJSON::SignatureAddFields(TSignatureHashHelper& a_helper) const {
    a_helper.SetKey(TSignedRecordKeyId::srk_AutorizzazioneDispositivo_FileJSON);
    a_helper.AddString(FCreate_Id);
    a_helper.AddDateTime(FCreate_DateTimeUTC);
    a_helper.AddInteger(FVersion);
    a_helper.AddString(FServerId);
    // The addresses go in one by one in list order, so the same addresses in another order are
    // different input.
    for (const QString& ip : FServerIPs) a_helper.AddString(ip);
    a_helper.AddDateTime(FAuthCreatedDt);
    a_helper.AddBoolean(FAuthExpires);
    a_helper.AddDateTime(FAuthExpirationDate);
    a_helper.AddString(FAuthCode);
    a_helper.AddString(FDeviceId);
    a_helper.AddInteger(int(FDeviceKind));
    a_helper.AddString(FDeviceName);
    a_helper.AddString(FDeviceBookingCode);
    a_helper.AddInteger(FDeviceRole);
    a_helper.AddInteger(FDeviceRoleSub);
    // The colour goes in as a double, which holds every 32-bit value exactly. Passing it as an
    // integer instead could change the hash.
    a_helper.AddDateTime(double(FColor));
}

// Leaves the record blanker than a new one: the constructor gives a fresh id, the current time and
// version 1, while here the id is empty and both the time and the version are 0. The reader relies
// on this to keep generated values out of a loaded record.
void TAutorizzazioneDispositivo_FileJSON::Clear() {
    FCreate_Id.clear();
    FCreate_DateTimeUTC = 0;
    FVersion = 0;
    FServerId.clear();
    FServerIPs.clear();
    FAuthCreatedDt = 0;
    FAuthExpires = false;
    FAuthExpirationDate = 0;
    FAuthCode.clear();
    FDeviceId.clear();
    FDeviceKind = TDeviceKind_Enum::dk_NotSpecified;
    FDeviceName.clear();
    FDeviceBookingCode.clear();
    FDeviceRole = 0;
    FDeviceRoleSub = 0;
    FColor = 0;
    SignatureClear();
}

std::unique_ptr<TAutorizzazioneDispositivo_FileJSON> TAutorizzazioneDispositivo_FileJSON::DeepClone() const {
    // The id and time generated by the constructor are overwritten by the copy, so the clone
    // carries the same id as its source.
    auto clone = std::make_unique<TAutorizzazioneDispositivo_FileJSON>();
    clone->DeepCopyFrom(this);
    return clone;
}

void TAutorizzazioneDispositivo_FileJSON::DeepCopyFrom(const TAutorizzazioneDispositivo_FileJSON* a_source) {
    // Runs before the copy, so a null source leaves a blank record. The source must be a different
    // object from this one.
    Clear();
    if (a_source) *this = *a_source;
}

// Dates are compared as whole milliseconds, so tiny differences between the floating-point values
// do not matter. The signature is part of the comparison: equal contents with different salts are
// not equal.
bool TAutorizzazioneDispositivo_FileJSON::UgualeA(const TAutorizzazioneDispositivo_FileJSON& a_other) const {
    return FCreate_Id == a_other.FCreate_Id &&
           DateTimeCore::ToMSecs(FCreate_DateTimeUTC) == DateTimeCore::ToMSecs(a_other.FCreate_DateTimeUTC) &&
           FVersion == a_other.FVersion && FServerId == a_other.FServerId && FServerIPs == a_other.FServerIPs &&
           DateTimeCore::ToMSecs(FAuthCreatedDt) == DateTimeCore::ToMSecs(a_other.FAuthCreatedDt) &&
           FAuthExpires == a_other.FAuthExpires &&
           DateTimeCore::ToMSecs(FAuthExpirationDate) == DateTimeCore::ToMSecs(a_other.FAuthExpirationDate) &&
           FAuthCode == a_other.FAuthCode && FDeviceId == a_other.FDeviceId && FDeviceKind == a_other.FDeviceKind &&
           FDeviceName == a_other.FDeviceName && FDeviceBookingCode == a_other.FDeviceBookingCode &&
           FDeviceRole == a_other.FDeviceRole && FDeviceRoleSub == a_other.FDeviceRoleSub &&
           FColor == a_other.FColor && FSignature_Salt == a_other.FSignature_Salt &&
           FSignature_Value_Base64 == a_other.FSignature_Value_Base64;
}

// --- writer ---

QString TAutorizzazioneDispositivo_FileJSON_JSONWriter::Obj_to_String(const TAutorizzazioneDispositivo_FileJSON* a_model) {
    if (!a_model) return {};
    try {
        auto info = std::make_unique<TJSONObject>();
        // A plain pointer for the calls below. The object changes owner when info moves into the
        // root but is not relocated; nothing may be added through info itself after that.
        TJSONObject* o = info.get();
        AddInteger(o, u"version"_s, a_model->FVersion);
        AddString(o, u"id"_s, a_model->FCreate_Id);
        AddDateTime(o, u"createdDt"_s, a_model->FCreate_DateTimeUTC);

        auto issuer = std::make_unique<TJSONObject>();
        AddString(issuer.get(), u"serverId"_s, a_model->FServerId);
        AddStringArray(issuer.get(), u"serverLocalAddresses"_s, a_model->FServerIPs);
        // Each section is filled first and then handed over. After the move the local pointer is
        // null, so later additions to that section must come before this line.
        o->AddPair(u"issuer"_s, std::move(issuer));

        auto auth = std::make_unique<TJSONObject>();
        AddDateTime(auth.get(), u"createdDt"_s, a_model->FAuthCreatedDt);
        AddBoolean(auth.get(), u"expires"_s, a_model->FAuthExpires);
        AddDateTime(auth.get(), u"expirationDt"_s, a_model->FAuthExpirationDate);
        AddString(auth.get(), u"code"_s, a_model->FAuthCode);
        o->AddPair(u"authorization"_s, std::move(auth));

        auto recipient = std::make_unique<TJSONObject>();
        TJSONObject* r = recipient.get();
        AddString(r, u"deviceId"_s, a_model->FDeviceId);
        // Written as the number of the enum value, so renumbering the kinds would change the
        // meaning of files already saved.
        AddInteger(r, u"deviceKind"_s, int32_t(a_model->FDeviceKind));
        AddString(r, u"deviceName"_s, a_model->FDeviceName);
        AddString(r, u"deviceBookingCode"_s, a_model->FDeviceBookingCode);
        AddInteger(r, u"deviceRole"_s, int32_t(a_model->FDeviceRole));
        AddInteger(r, u"deviceRoleSub"_s, a_model->FDeviceRoleSub);
        // Written as text and not as a JSON number; the reader takes it back with ReadUInt64.
        AddUnsignedAsText(r, u"color"_s, a_model->FColor);
        o->AddPair(u"recipient"_s, std::move(recipient));

        auto signature = std::make_unique<TJSONObject>();
        // The salt is stored under the name "data"; the reader uses the same name.
        AddString(signature.get(), u"data"_s, a_model->FSignature_Salt);
        AddString(signature.get(), u"value"_s, a_model->FSignature_Value_Base64);
        o->AddPair(u"signature"_s, std::move(signature));

        TJSONObject root;
        root.AddPair(kRoot, std::move(info));
        return root.ToJSON();
    } catch (...) {
        // Any failure while building gives the empty text, the same answer as for a null record.
        return {};
    }
}

// --- reader ---

bool TAutorizzazioneDispositivo_FileJSON_JSONReader::String_in_Obj(const QString& a_text,
                                                                    TAutorizzazioneDispositivo_FileJSON* a_model) {
    // Thrown outside the try block, so a null target reaches the caller as an exception and not as
    // false.
    if (!a_model) throw Exception(u"Argument is null: Model."_s);
    // Cleared before anything is parsed, so no old value survives a failed read and members
    // missing from the text stay blank.
    a_model->Clear();
    // Blank text is a successful read of a blank record at this level; the deserializer refuses
    // such text before it gets here.
    if (a_text.trimmed().isEmpty()) return true;
    const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_text);
    const TJSONObject* rootObject = root ? root->AsObject() : nullptr;
    // Without an object at the top the answer is false and no message is added, unlike the reading
    // errors caught below.
    if (!rootObject) return false;
    try {
        const TJSONObject* jo = GetObject(rootObject, kRoot);
        // Without the wrapper member the fields are looked up directly in the top object, so both
        // layouts can be read.
        if (!jo) jo = rootObject;
        a_model->FVersion = int32_t(ReadInt64(jo, u"version"_s));
        a_model->FCreate_Id = ReadString(jo, u"id"_s);
        a_model->FCreate_DateTimeUTC = ReadDateTime(jo, u"createdDt"_s, true);
        if (const TJSONObject* issuer = SubObject(jo, u"issuer"_s)) {
            a_model->FServerId = ReadString(issuer, u"serverId"_s);
            a_model->FServerIPs = ReadStringList(issuer, u"serverLocalAddresses"_s, false);
        }
        if (const TJSONObject* auth = SubObject(jo, u"authorization"_s)) {
            a_model->FAuthCreatedDt = ReadDateTime(auth, u"createdDt"_s, true);
            a_model->FAuthExpires = JSONObject_GetBoolean(auth, u"expires"_s);
            a_model->FAuthExpirationDate = ReadDateTime(auth, u"expirationDt"_s, true);
            a_model->FAuthCode = ReadString(auth, u"code"_s);
        }
        if (const TJSONObject* r = SubObject(jo, u"recipient"_s)) {
            a_model->FDeviceId = ReadString(r, u"deviceId"_s);
            // Only the low 8 bits are kept: 258 would become 2. The number is not compared with
            // the known kinds. The role below is narrowed the same way.
            a_model->FDeviceKind = TDeviceKind_Enum(uint8_t(IntegerMember(r, u"deviceKind"_s)));
            a_model->FDeviceName = ReadString(r, u"deviceName"_s);
            a_model->FDeviceBookingCode = ReadString(r, u"deviceBookingCode"_s);
            a_model->FDeviceRole = uint8_t(IntegerMember(r, u"deviceRole"_s));
            a_model->FDeviceRoleSub = int32_t(IntegerMember(r, u"deviceRoleSub"_s));
            // The mask keeps the low 32 bits: 0x1000000FF becomes 0xFF.
            a_model->FColor = uint32_t(ReadUInt64(r, u"color"_s) & 0xFFFFFFFFu);
        }
        if (const TJSONObject* s = SubObject(jo, u"signature"_s)) {
            a_model->FSignature_Salt = ReadString(s, u"data"_s);
            a_model->FSignature_Value_Base64 = ReadString(s, u"value"_s);
        }
        return true;
    } catch (const std::exception& e) {
        // The fields read before the error stay in the record, so after false its contents are
        // partial and not to be used.
        AddMessage(Format(u"[TAutorizzazioneDispositivo_FileJSON_JSONReader] %s"_s, {QString::fromUtf8(e.what())}));
        return false;
    }
}

std::unique_ptr<TAutorizzazioneDispositivo_FileJSON> TAutorizzazioneDispositivo_FileJSON_JSONReader::String_to_Obj(
    const QString& a_text) {
    auto model = std::make_unique<TAutorizzazioneDispositivo_FileJSON>();
    // A partly filled record is dropped here, so a caller gets either a completely read one or
    // null.
    if (!String_in_Obj(a_text, model.get())) return nullptr;
    return model;
}

// --- serializer and deserializer ---

std::unique_ptr<IJSONSerializerResult> TConnectionAuthorizationFileModelSerializer::Serialize(
    const TAutorizzazioneDispositivo_FileJSON* a_model) {
    // A null record is refused with an exception, although the writer alone would answer the empty
    // text.
    if (!a_model) throw Exception(u"Argument is null: AuthFileModel."_s);
    TAutorizzazioneDispositivo_FileJSON_JSONWriter writer;
    return std::make_unique<TJSONSerializerResult>(true, QString(), writer.Obj_to_String(a_model));
}

std::unique_ptr<IJSONDeserializerResult<TAutorizzazioneDispositivo_FileJSON>>
TConnectionAuthorizationFileModelDeserializer::Deserialize(const QString& a_text) {
    using TResult = TJSONDeserializerResult<TAutorizzazioneDispositivo_FileJSON>;
    // Blank text is reported as a failure with no model and an empty message, so a caller must
    // look at the success flag and not at the message.
    if (a_text.trimmed().isEmpty()) return std::make_unique<TResult>(false, QString(), nullptr);
    TAutorizzazioneDispositivo_FileJSON_JSONReader reader;
    return std::make_unique<TResult>(true, QString(), reader.String_to_Obj(a_text));
}

// Hands out the interface, so callers do not depend on the concrete class; the caller owns the new
// object, which holds nothing about any record.
std::unique_ptr<IJSONSerializer<TAutorizzazioneDispositivo_FileJSON>> CreateConnectionAuthorizationFileSerializer() {
    return std::make_unique<TConnectionAuthorizationFileModelSerializer>();
}

std::unique_ptr<IJSONDeserializer<TAutorizzazioneDispositivo_FileJSON>> CreateConnectionAuthorizationFileDeserializer() {
    return std::make_unique<TConnectionAuthorizationFileModelDeserializer>();
}

// --- file helper ---

bool TConnectionAuthorizationFileHelper::FileExists(const QString& a_filePathAndName) {
    // An empty path and a failed check both answer false, so false does not prove that the file is
    // absent.
    if (a_filePathAndName.isEmpty()) return false;
    try {
        return TDOSHelper::FileExists(a_filePathAndName);
    } catch (...) {
        return false;
    }
}

// Never lets an exception out: an empty path or an error during deletion answers false, without
// saying why.
bool TConnectionAuthorizationFileHelper::DeleteFile(const QString& a_filePathAndName) {
    if (a_filePathAndName.isEmpty()) return false;
    try {
        return TDOSHelper::DeleteFile(a_filePathAndName);
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TAutorizzazioneDispositivo_FileJSON> TConnectionAuthorizationFileHelper::LoadFromFile(
    const QString& a_filePathAndName, bool& a_fileExists, QString& a_errorMessage) {
    // Both outputs are reset first, so values left from an earlier call cannot be taken for
    // results of this one.
    a_fileExists = false;
    a_errorMessage.clear();
    if (a_filePathAndName.isEmpty()) {
        a_errorMessage = u"Argument is null: FilePathAndName."_s;
        return nullptr;
    }
    try {
        if (!FileExists(a_filePathAndName)) {
            a_errorMessage = Format(u"Il file \"%s\" non esiste."_s, {a_filePathAndName});
            return nullptr;
        }
        // Set before the file is opened: when opening or reading fails, the caller sees null with
        // a_fileExists true and can tell a damaged file from a missing one.
        a_fileExists = true;
        QFile file(a_filePathAndName);
        // Thrown only to reach the handler below, which turns every standard exception into the
        // error message.
        if (!file.open(QIODevice::ReadOnly)) throw Exception(file.errorString());
        const QByteArray bytes = file.readAll();
        // A byte-order mark decides the encoding; without one the text is UTF-8.
        auto encoding = QStringConverter::encodingForData(bytes);
        QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
        QString text = decoder.decode(bytes);
        // Removes a byte-order mark that is still in the decoded text, so that the JSON parser
        // starts at the first real character.
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        auto result = TConnectionAuthorizationFileModelDeserializer().Deserialize(text);
        // The model passes to the caller.
        if (result->GetSuccess()) return result->GetModel();
        a_errorMessage = result->GetErrorMessage();
        return nullptr;
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return nullptr;
    }
}

bool TConnectionAuthorizationFileHelper::SaveToFile(const QString& a_filePathAndName,
                                                    const TAutorizzazioneDispositivo_FileJSON* a_model,
                                                    QString& a_errorMessage) {
    a_errorMessage.clear();
    if (a_filePathAndName.isEmpty()) {
        a_errorMessage = u"Nome del file non specificato."_s;
        return false;
    }
    // Checked before the serializer is called, so a missing record gives this message and not the
    // serializer's exception text.
    if (!a_model) {
        a_errorMessage = u"Modello non specificato."_s;
        return false;
    }
    try {
        // Replaced in one step: a failed write leaves the old file whole.
        auto result = CreateConnectionAuthorizationFileSerializer()->Serialize(a_model);
        // A refused serialization returns before the file helper is called, so the existing file
        // is not touched.
        if (!result->GetSuccess()) {
            a_errorMessage = result->GetErrorMessage();
            return false;
        }
        return TAppFileHelper::SaveUtf8BomText(a_filePathAndName, result->GetJSONText(), a_errorMessage);
    } catch (const std::exception& e) {
        // Exceptions from the serializer and from the file helper both end as false with their
        // text, so the caller handles one kind of failure.
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    }
}
