#include "Model/TClientDeviceAuth_JSON_Unit.h"

#include <QFileInfo>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "CryptographyAndDigitalSignature/JSONFileCryptoHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kRecord = u"clientDeviceAuth"_s;
const QString kList = u"clientDevicesAuth"_s;
const QString kItems = u"items"_s;
const QString kRequest = u"clientDeviceAuth_request"_s;

QString MemberText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v || v->IsNull() || v->IsObject() || v->IsArray()) return {};
    return v->Value();
}

// The integer value of the member's text (a number, or a string holding one); 0 when
// missing; raises for anything else or a value outside the range.
int64_t TClientDeviceAuth_JSON_IntegerOfText(const TJSONObject* a_jo, const QString& a_name, int64_t a_min, int64_t a_max) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v) return 0;
    const QString text = v->Value();
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if ((!v->IsNumber() && !v->IsString()) || !ok || value < a_min || value > a_max)
        throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {text}));
    return value;
}

// The object of one record: {"serverId":..., ...}.
std::unique_ptr<TJSONObject> RecordObject(const TQBX_JsonWriterBase& a_writer, const TServer_ClientDeviceAuth& a_item) {
    auto jo = std::make_unique<TJSONObject>();
    TJSONObject* o = jo.get();
    a_writer.AddInt64(o, u"serverId"_s, a_item.FServerRecordPK);
    a_writer.AddString(o, u"serverUId"_s, a_item.FServerId);
    a_writer.AddDateTime(o, u"createDt"_s, a_item.FAuthCreatedDt);
    a_writer.AddBoolean(o, u"expires"_s, a_item.FAuthExpires);
    a_writer.AddDateTime(o, u"expirationDate"_s, a_item.FAuthExpirationDate);
    a_writer.AddString(o, u"authCode"_s, a_item.FAuthCodeNum);
    a_writer.AddString(o, u"authCode2"_s, a_item.FAuthCodeLong);
    a_writer.AddString(o, u"deviceId"_s, a_item.FDeviceId);
    a_writer.AddInteger(o, u"deviceKind"_s, int32_t(a_item.FDeviceKind));
    a_writer.AddString(o, u"deviceName"_s, a_item.FDeviceName);
    a_writer.AddString(o, u"deviceBookingCode"_s, a_item.FDeviceBookingCode);
    a_writer.AddInteger(o, u"deviceRole"_s, int32_t(a_item.FDeviceRole));
    a_writer.AddInteger(o, u"deviceRoleSub"_s, a_item.FDeviceRoleSub);
    a_writer.AddUnsignedAsText(o, u"deviceColor"_s, a_item.FColor);
    a_writer.AddString(o, u"signatureData"_s, a_item.FSignature_Salt);
    a_writer.AddString(o, u"signature"_s, a_item.FSignature_Value_Base64);
    return jo;
}

// {"clientDeviceAuth":{...}}
std::unique_ptr<TJSONObject> WrappedRecord(const TQBX_JsonWriterBase& a_writer,
                                           const TServer_ClientDeviceAuth& a_item) {
    auto wrapper = std::make_unique<TJSONObject>();
    wrapper->AddPair(kRecord, RecordObject(a_writer, a_item));
    return wrapper;
}

// One record from an object that holds the member "clientDeviceAuth"; null without it.
// Raises for members of the wrong kind.
std::unique_ptr<TServer_ClientDeviceAuth> ReadRecord(const TJSONObject* a_wrapper) {
    const TJSONObject* jo = a_wrapper ? a_wrapper->GetObject(kRecord) : nullptr;
    if (!jo) return nullptr;
    auto item = std::make_unique<TServer_ClientDeviceAuth>();
    item->FServerRecordPK = TQBX_Json_ReaderBase::ReadInt64(jo, u"serverId"_s);
    item->FServerId = MemberText(jo, u"serverUId"_s);
    item->FAuthCreatedDt = TQBX_Json_ReaderBase::ReadDateTime(jo, u"createDt"_s, true);
    item->FAuthExpires = JSONObject_GetBoolean(jo, u"expires"_s);
    item->FAuthExpirationDate = TQBX_Json_ReaderBase::ReadDateTime(jo, u"expirationDate"_s, true);
    item->FAuthCodeNum = MemberText(jo, u"authCode"_s);
    item->FAuthCodeLong = MemberText(jo, u"authCode2"_s);
    item->FDeviceId = MemberText(jo, u"deviceId"_s);
    item->FDeviceKind = TDeviceKind_Enum(TClientDeviceAuth_JSON_IntegerOfText(jo, u"deviceKind"_s, 0, 255));
    item->FDeviceName = MemberText(jo, u"deviceName"_s);
    item->FDeviceBookingCode = MemberText(jo, u"deviceBookingCode"_s);
    item->FDeviceRole = uint8_t(TClientDeviceAuth_JSON_IntegerOfText(jo, u"deviceRole"_s, 0, 255));
    item->FDeviceRoleSub = int32_t(TClientDeviceAuth_JSON_IntegerOfText(jo, u"deviceRoleSub"_s, INT32_MIN, INT32_MAX));
    // The colour travels as 32 or 64 bits: its low 32 bits are the ARGB value.
    item->FColor = uint32_t(TQBX_Json_ReaderBase::ReadUInt64(jo, u"deviceColor"_s) & 0xFFFFFFFFu);
    item->FSignature_Salt = MemberText(jo, u"signatureData"_s);
    item->FSignature_Value_Base64 = MemberText(jo, u"signature"_s);
    return item;
}
}  // namespace

// --- writers ---

QString TClientDeviceAuth_JSONWriter::WriteToString(const TServer_ClientDeviceAuth* a_item) {
    if (!a_item) return {};
    try {
        TClientDeviceAuth_JSONWriter writer;
        writer.ImpostaTutteLeOpzioniDiRisparmio();
        return WrappedRecord(writer, *a_item)->ToJSON();
    } catch (...) {
        return {};
    }
}

QString TClientDeviceAuth_JSONWriter::Serialize(const TServer_ClientDeviceAuth_List* a_list) {
    if (!a_list) return {};
    TClientDeviceAuth_JSONWriter writer;
    writer.ImpostaTutteLeOpzioniDiRisparmio();
    auto items = std::make_unique<TJSONArray>();
    for (const auto& record : *a_list)
        if (record) items->Add(WrappedRecord(writer, *record));
    auto list = std::make_unique<TJSONObject>();
    list->AddPair(kItems, std::move(items));
    TJSONObject root;
    root.AddPair(kList, std::move(list));
    return root.ToJSON();
}

bool TClientDeviceAuth_JSONWriter::WriteToFile(const TServer_ClientDeviceAuth_List* a_list,
                                               const QString& a_filePathAndName, bool a_encrypt,
                                               QString& a_errorMessage) {
    a_errorMessage.clear();
    if (a_filePathAndName.isEmpty()) {
        a_errorMessage = u"Argument is null: FilePathAndName."_s;
        return false;
    }
    try {
        return TJSONFileCryptoHelper::SaveJSONTextToFile(Serialize(a_list), a_filePathAndName, a_encrypt,
                                                         a_errorMessage);
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

QString TClientRequestData_ClientDeviceAuth_JSONWriter::WriteToString(
    const TClientRequestData_ClientDeviceAuth* a_data) {
    if (!a_data) return {};
    try {
        TClientRequestData_ClientDeviceAuth_JSONWriter writer;
        writer.ImpostaTutteLeOpzioniDiRisparmio();
        auto inner = std::make_unique<TJSONObject>();
        TJSONObject* o = inner.get();
        writer.AddInteger(o, u"step"_s, a_data->AuthRequestStep);
        writer.AddString(o, u"authCode"_s, a_data->AuthCode);
        writer.AddString(o, u"serverId"_s, a_data->ServerId);
        writer.AddString(o, u"clientDeviceId"_s, a_data->ClientDeviceId);
        writer.AddInteger(o, u"clientDeviceRole"_s, a_data->ClientDeviceRole);
        writer.AddInt64(o, u"clientDeviceDt"_s, a_data->ClientDeviceDt);
        writer.AddString(o, u"reqSalt"_s, a_data->ReqSalt);
        writer.AddString(o, u"signatureData"_s, a_data->FSignature_Salt);
        writer.AddString(o, u"signatureValue"_s, a_data->FSignature_Value_Base64);
        TJSONObject root;
        root.AddPair(kRequest, std::move(inner));
        return root.ToJSON();
    } catch (...) {
        return {};
    }
}

// --- readers ---

std::unique_ptr<TServer_ClientDeviceAuth> TClientDeviceAuth_JSONReader::JSONString_to_Model(const QString& a_text) {
    if (a_text.isEmpty()) return nullptr;
    try {
        const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_text);
        return root ? ReadRecord(root->AsObject()) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TServer_ClientDeviceAuth_List> TClientDeviceAuth_JSONReader::Deserialize(const QString& a_text) {
    auto list = std::make_unique<TServer_ClientDeviceAuth_List>();
    if (a_text.isEmpty()) return list;
    const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_text);
    const TJSONObject* jo = root ? root->AsObject() : nullptr;
    if (!jo) return list;
    const TJSONObject* listObject = jo->GetObject(kList);
    if (!listObject) {
        try {
            list->Add(ReadRecord(jo));
        } catch (...) {
        }
        return list;
    }
    const TJSONArray* items = listObject->GetArray(kItems);
    if (!items) return list;
    for (const TJSONValue* element : *items) {
        // An element that cannot be read is skipped; the others are kept.
        try {
            list->Add(ReadRecord(element ? element->AsObject() : nullptr));
        } catch (...) {
        }
    }
    return list;
}

std::unique_ptr<TServer_ClientDeviceAuth_List> TClientDeviceAuth_JSONReader::LoadFromFile(const QString& a_fileName,
                                                                                          QString& a_errorMessage) {
    a_errorMessage.clear();
    if (a_fileName.isEmpty()) {
        a_errorMessage = u"Argument is null: FileName."_s;
        return nullptr;
    }
    if (!QFileInfo::exists(a_fileName)) {
        a_errorMessage = u"File does not exist."_s;
        return nullptr;
    }
    try {
        QString text;
        if (!TJSONFileCryptoHelper::LoadJSONTextFromFile(a_fileName, text, a_errorMessage)) return nullptr;
        return Deserialize(text);
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return nullptr;
    }
}

std::unique_ptr<TClientRequestData_ClientDeviceAuth>
TClientRequestData_ClientDeviceAuth_JSONReader::JSONString_to_Model(const QString& a_jsonText, QString& a_errorText) {
    a_errorText.clear();
    if (a_jsonText.trimmed().isEmpty()) {
        a_errorText = u"[DeviceAuthRequestDeserializer] JSONText is empty."_s;
        return nullptr;
    }
    const int length = int(a_jsonText.size());
    try {
        const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_jsonText);
        if (!root) {
            a_errorText =
                Format(u"[DeviceAuthRequestDeserializer] Deserialize failed. JSONText length: %d."_s, {length});
            return nullptr;
        }
        const TJSONObject* jo = root->AsObject();
        if (!jo) {
            a_errorText = Format(u"[DeviceAuthRequestDeserializer] Root class name: \"%s\". JSONText length: %d."_s,
                                 {root->ClassName(), length});
            return nullptr;
        }
        const TJSONObject* req = jo->GetObject(kRequest);
        if (!req) {
            a_errorText = u"[DeviceAuthRequestDeserializer] Parse failed."_s;
            return nullptr;
        }
        auto data = std::make_unique<TClientRequestData_ClientDeviceAuth>();
        data->AuthRequestStep = uint8_t(TClientDeviceAuth_JSON_IntegerOfText(req, u"step"_s, 0, 255));
        data->AuthCode = MemberText(req, u"authCode"_s);
        data->ServerId = MemberText(req, u"serverId"_s);
        data->ClientDeviceId = MemberText(req, u"clientDeviceId"_s);
        data->ClientDeviceRole = uint8_t(TClientDeviceAuth_JSON_IntegerOfText(req, u"clientDeviceRole"_s, 0, 255));
        data->ClientDeviceDt = ReadInt64(req, u"clientDeviceDt"_s);
        data->ReqSalt = MemberText(req, u"reqSalt"_s);
        data->FSignature_Salt = MemberText(req, u"signatureData"_s);
        data->FSignature_Value_Base64 = MemberText(req, u"signatureValue"_s);
        return data;
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return nullptr;
    }
}
