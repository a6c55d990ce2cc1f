#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString TClientDeviceAuth_ClientSide_File_kRoot = u"clientDeviceAuth"_s;

// The integer value of a number member or of a string holding one; 0 when missing; raises
// for anything else or a value outside the range.
int64_t IntegerOfText(const TJSONObject* a_jo, const QString& a_name, int64_t a_min, int64_t a_max) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v) return 0;
    if (!v->IsNumber() && !v->IsString()) throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {a_name}));
    const QString text = v->Value().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < a_min || value > a_max)
        throw EConvertError(Format(u"'%s' is not a valid integer value"_s, {text}));
    return value;
}
}  // namespace

// --- TClientDeviceAuth_ClientSide_File ---

void TClientDeviceAuth_ClientSide_File::SignatureAddFields(TSignatureHashHelper& a_helper) const {
    a_helper.SetKey(TSignedRecordKeyId::srk_ClientDeviceAuth_ClientSide_File);
    a_helper.AddDateTime(FCreateDt);
    a_helper.AddString(FClientData);
    a_helper.AddString(FServerId);
    a_helper.AddString(FServerAddress);
    a_helper.AddDateTime(FAuthCreatedDt);
    a_helper.AddBoolean(FAuthExpires);
    a_helper.AddDateTime(FAuthExpirationDate);
    a_helper.AddString(FAuthCodeLong);
    a_helper.AddString(FAuthCodeNum);
    a_helper.AddString(FDeviceId);
    a_helper.AddInteger(int(FDeviceKind));
    a_helper.AddString(FDeviceName);
    a_helper.AddString(FDeviceBookingCode);
    a_helper.AddInteger(FDeviceRole);
    a_helper.AddInteger(FDeviceRoleSub);
}

void TClientDeviceAuth_ClientSide_File::Clear() { *this = TClientDeviceAuth_ClientSide_File(); }

std::unique_ptr<TClientDeviceAuth_ClientSide_File> TClientDeviceAuth_ClientSide_File::DeepClone() const {
    return std::make_unique<TClientDeviceAuth_ClientSide_File>(*this);
}

void TClientDeviceAuth_ClientSide_File::DeepCopyFrom(const TClientDeviceAuth_ClientSide_File* a_source) {
    if (!a_source) throw Exception(u"Argument is null: Source."_s);
    *this = *a_source;
}

void TClientDeviceAuth_ClientSide_File::CreatedDt_SetNowUTC() { FCreateDt = TClock::NowUTC(); }

bool TClientDeviceAuth_ClientSide_File::IsAuthCodeValid() const {
    return !FAuthCodeNum.isEmpty() && !FAuthCodeNum.startsWith(u'*') && !FAuthCodeNum.startsWith(u"CANC"_s);
}

bool TClientDeviceAuth_ClientSide_File::UgualeA(const TClientDeviceAuth_ClientSide_File& a_other) const {
    return FCreateDt == a_other.FCreateDt && FClientData == a_other.FClientData && FServerId == a_other.FServerId &&
           FServerAddress == a_other.FServerAddress && FAuthCreatedDt == a_other.FAuthCreatedDt &&
           FAuthExpires == a_other.FAuthExpires && FAuthExpirationDate == a_other.FAuthExpirationDate &&
           FAuthCodeNum == a_other.FAuthCodeNum && FAuthCodeLong == a_other.FAuthCodeLong &&
           FDeviceId == a_other.FDeviceId && FDeviceKind == a_other.FDeviceKind &&
           FDeviceName == a_other.FDeviceName && FDeviceBookingCode == a_other.FDeviceBookingCode &&
           FDeviceRole == a_other.FDeviceRole && FDeviceRoleSub == a_other.FDeviceRoleSub &&
           FColor == a_other.FColor && FSignature_Salt == a_other.FSignature_Salt &&
           FSignature_Value_Base64 == a_other.FSignature_Value_Base64;
}

// --- reader ---

std::unique_ptr<TClientDeviceAuth_ClientSide_File> TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(
    const QString& a_jsonText) {
    if (a_jsonText.trimmed().isEmpty()) return nullptr;
    try {
        const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(a_jsonText);
        const TJSONObject* rootObject = root ? root->AsObject() : nullptr;
        const TJSONObject* jo = rootObject ? GetObject(rootObject, TClientDeviceAuth_ClientSide_File_kRoot) : nullptr;
        if (!jo) return nullptr;
        auto m = std::make_unique<TClientDeviceAuth_ClientSide_File>();
        m->FCreateDt = ReadDateTime(jo, u"createDt"_s, true);
        m->FClientData = ReadString(jo, u"clientData"_s);
        m->FServerId = ReadString(jo, u"serverId"_s);
        m->FServerAddress = ReadString(jo, u"serverAddress"_s);
        m->FAuthCreatedDt = ReadDateTime(jo, u"authCreateDt"_s, true);
        m->FAuthExpires = JSONObject_GetBoolean(jo, u"authExpires"_s);
        m->FAuthExpirationDate = ReadDateTime(jo, u"authExpirationDate"_s, true);
        m->FAuthCodeNum = ReadString(jo, u"authCode"_s);
        m->FAuthCodeLong = ReadString(jo, u"authCode2"_s);
        m->FDeviceId = ReadString(jo, u"deviceId"_s);
        m->FDeviceKind = TDeviceKind_Enum(IntegerOfText(jo, u"deviceKind"_s, 0, 255));
        m->FDeviceName = ReadString(jo, u"deviceName"_s);
        m->FDeviceBookingCode = ReadString(jo, u"deviceBookingCode"_s);
        m->FDeviceRole = uint8_t(IntegerOfText(jo, u"deviceRole"_s, 0, 255));
        m->FDeviceRoleSub = int32_t(IntegerOfText(jo, u"deviceRoleSub"_s, INT32_MIN, INT32_MAX));
        m->FColor = int64_t(ReadUInt64(jo, u"deviceColor"_s));
        m->FSignature_Salt = ReadString(jo, u"signatureData"_s);
        m->FSignature_Value_Base64 = ReadString(jo, u"signature"_s);
        return m;
    } catch (...) {
        return nullptr;
    }
}

// --- writer ---

TClientDeviceAuth_ClientSide_File_JSONWriter::TClientDeviceAuth_ClientSide_File_JSONWriter() {
    ImpostaTutteLeOpzioniDiRisparmio();
}

QString TClientDeviceAuth_ClientSide_File_JSONWriter::WriteToString(const TClientDeviceAuth_ClientSide_File* a_model) {
    if (!a_model) return {};
    try {
        auto jo = std::make_unique<TJSONObject>();
        TJSONObject* o = jo.get();
        AddDateTime(o, u"createDt"_s, a_model->FCreateDt);
        AddString(o, u"clientData"_s, a_model->FClientData);
        AddString(o, u"serverId"_s, a_model->FServerId);
        AddString(o, u"serverAddress"_s, a_model->FServerAddress);
        AddDateTime(o, u"authCreateDt"_s, a_model->FAuthCreatedDt);
        AddBoolean(o, u"authExpires"_s, a_model->FAuthExpires);
        AddDateTime(o, u"authExpirationDate"_s, a_model->FAuthExpirationDate);
        AddString(o, u"authCode"_s, a_model->FAuthCodeNum);
        AddString(o, u"authCode2"_s, a_model->FAuthCodeLong);
        AddString(o, u"deviceId"_s, a_model->FDeviceId);
        AddInteger(o, u"deviceKind"_s, int32_t(a_model->FDeviceKind));
        AddString(o, u"deviceName"_s, a_model->FDeviceName);
        AddString(o, u"deviceBookingCode"_s, a_model->FDeviceBookingCode);
        AddInteger(o, u"deviceRole"_s, int32_t(a_model->FDeviceRole));
        AddInteger(o, u"deviceRoleSub"_s, a_model->FDeviceRoleSub);
        AddUnsignedAsText(o, u"deviceColor"_s, uint32_t(uint64_t(a_model->FColor) & 0xFFFFFFFFu));
        AddString(o, u"signatureData"_s, a_model->FSignature_Salt);
        AddString(o, u"signature"_s, a_model->FSignature_Value_Base64);
        TJSONObject root;
        root.AddPair(TClientDeviceAuth_ClientSide_File_kRoot, std::move(jo));
        return root.ToJSON();
    } catch (...) {
        return {};
    }
}

// --- repository ---

bool TClientDeviceAuth_ClientSide_File_LocalFileHelper::FileExists() {
    return TAppFileHelper::Exists(TAppFileEnum::af_Cfg_ClientDeviceAuth_json);
}

bool TClientDeviceAuth_ClientSide_File_LocalFileHelper::DeleteFile() {
    try {
        if (!FileExists()) return false;
        (void)TAppFileHelper::Delete(TAppFileEnum::af_Cfg_ClientDeviceAuth_json, false);
        return true;
    } catch (...) {
        return false;
    }
}

std::unique_ptr<TClientDeviceAuth_ClientSide_File> TClientDeviceAuth_ClientSide_File_LocalFileHelper::LoadFromFile(
    bool& AFileExists) {
    AFileExists = false;
    try {
        AFileExists = FileExists();
        if (!AFileExists) return nullptr;
        QString text;
        if (!TAppFileHelper::LoadJSON(TAppFileEnum::af_Cfg_ClientDeviceAuth_json, text)) return nullptr;
        return TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(text);
    } catch (...) {
        return nullptr;
    }
}

bool TClientDeviceAuth_ClientSide_File_LocalFileHelper::SaveToFile(const TClientDeviceAuth_ClientSide_File* AModel) {
    if (!AModel) return false;
    try {
        TClientDeviceAuth_ClientSide_File_JSONWriter writer;
        const QString text = writer.WriteToString(AModel);
        if (text.isEmpty()) return false;
        QString error;
        return TAppFileHelper::SaveJSON(TAppFileEnum::af_Cfg_ClientDeviceAuth_json, text, error, false);
    } catch (...) {
        return false;
    }
}

void TClientDeviceAuth_ClientSide_File_LocalFileHelper::InstallAsDefaultRepository() {
    TLocalCfg::SetClientDeviceAuthRepositoryFactory(
        [] { return std::make_shared<TClientDeviceAuth_ClientSide_File_LocalFileHelper>(); });
}
