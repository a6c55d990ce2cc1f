#include "RESTClient/TDbLocationCfg_Unit.h"

#include "CryptographyAndDigitalSignature/CryptoAndSignatureProvider_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kSealPrefix = u"cxenc1:"_s;
const QString kReaderTag = u"[CfgDBLocationJSONReader]"_s;

QString BoolText(bool a_value) { return a_value ? u"True"_s : u"False"_s; }
}  // namespace

void TDbLocationCfg::Clear() { *this = TDbLocationCfg(); }

void TDbLocationCfg::CopyFrom(const TDbLocationCfg* Source) {
    Clear();
    if (Source) *this = *Source;
}

void TDbLocationCfg::SetDefaults() {
    Clear();
    FVersion = 1;
    FUID = TQBX_GUIDHelper::NewGUID_AsString();
    FDbLocation = TDbLocation_Enum::dbl_Embedded;
    FDBRole = TDbRole_Enum::dbr_NonSpecificato;
}

bool TDbLocationCfg::IsValidData() const {
    switch (FDbLocation) {
        case TDbLocation_Enum::dbl_Embedded:
            return true;
        case TDbLocation_Enum::dbl_LAN:
            return LANAddress_IsValid();
        case TDbLocation_Enum::dbl_Cloud:
            return CloudAddress_IsValid();
        default:
            return false;
    }
}

bool TDbLocationCfg::CheckIpAddress(const QString& Text) { return !Text.trimmed().isEmpty(); }

QString TDbLocationCfg::ToMultiLineDisplayText() const {
    QString text;
    const auto line = [&text](const QString& a_line) { text += a_line + QLatin1Char('\n'); };
    line(TTraduci::Id(2068));
    line(TTraduci::Id(IsValidData() ? 2069 : 2070));
    line(Format(TTraduci::Id(2071), {FVersion, FUID}));
    line(Format(TTraduci::Id(2072), {DbLocationCfg_DeviceRoleDisplayText(FDBRole, false)}));
    line(Format(TTraduci::Id(2073), {DbLocationCfg_ServerLocationDisplayText(FDbLocation)}));
    if (FDbLocation == TDbLocation_Enum::dbl_LAN) {
        line(TTraduci::Id(2074));
        line(Format(TTraduci::Id(2075), {FLAN_Address, FLAN_Mode, BoolText(FLAN_UseHttps)}));
    } else if (FDbLocation == TDbLocation_Enum::dbl_Cloud) {
        line(TTraduci::Id(2076));
        line(Format(TTraduci::Id(2077), {FCloud_Address, FCloud_Mode, BoolText(FCloud_UseHttps)}));
        if (!FCloud_UserName.isEmpty()) line(Format(TTraduci::Id(2078), {FCloud_UserName}));
    }
    return text;
}

QString DbLocationCfg_ServerLocationDisplayText(TDbLocation_Enum Location) {
    switch (Location) {
        case TDbLocation_Enum::dbl_NonSpecificato:
            return TTraduci::Id(2056);
        case TDbLocation_Enum::dbl_Embedded:
            return TTraduci::Id(2057);
        case TDbLocation_Enum::dbl_LAN:
            return TTraduci::Id(2058);
        case TDbLocation_Enum::dbl_Cloud:
            return TTraduci::Id(2059);
    }
    return TTraduci::Id(2060);
}

QString DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum Role, bool WithDescription) {
    switch (Role) {
        case TDbRole_Enum::dbr_NonSpecificato:
            return TTraduci::Id(2061);
        case TDbRole_Enum::dbr_Primario:
            return WithDescription ? TTraduci::Id(2062) + QLatin1Char('\n') + TTraduci::Id(2063) : TTraduci::Id(2062);
        case TDbRole_Enum::dbr_Secondario:
            return WithDescription ? TTraduci::Id(2064) + QLatin1Char('\n') + TTraduci::Id(2065) : TTraduci::Id(2064);
        case TDbRole_Enum::dbr_Secondario_NoImporti:
            return TTraduci::Id(2066);
    }
    return Format(TTraduci::Id(2067), {int(Role)});
}

// --- passwords ---

bool TDbLocationCfg_PasswordHelper::IsProtected(const QString& a_stored) { return a_stored.startsWith(kSealPrefix); }

QString TDbLocationCfg_PasswordHelper::Protect(const QString& a_plain) {
    if (a_plain.isEmpty()) return QString();
    QString sealed;
    TCryptoAndSignatureManager::GetProvider()->CreateAESTextEncryptionAndSignatureProvider()->EncryptAndSignText_AsBase64(
        a_plain, TSymmetricKeyUse::sku_PasswordInConfigurationFile, sealed);
    if (sealed.isEmpty()) throw Exception(u"[CfgDBLocationJSONWriter] Password protection failed."_s);
    return kSealPrefix + sealed;
}

QString TDbLocationCfg_PasswordHelper::Unprotect(const QString& a_stored) {
    if (!IsProtected(a_stored)) return a_stored;
    try {
        QString plain;
        if (TCryptoAndSignatureManager::GetProvider()
                ->CreateAESTextEncryptionAndSignatureProvider()
                ->CheckSignatureAndDecryptText_FromBase64(a_stored.mid(kSealPrefix.size()),
                                                          TSymmetricKeyUse::sku_PasswordInConfigurationFile, plain))
            return plain;
    } catch (...) {
    }
    return QString();
}

// --- JSON ---

QString TCfgDBLocationJSONSerializer::ToJSON(const TDbLocationCfg* Model) {
    if (!Model) return QString();
    try {
        auto cfg = std::make_unique<TJSONObject>();
        JSONObject_AddIntegerIfNotZero(cfg.get(), u"version"_s, Model->FVersion);
        JSONObject_AddStringIfNotEmpty(cfg.get(), u"uid"_s, Model->FUID);
        JSONObject_AddIntegerIfNotZero(cfg.get(), u"serverLocation"_s, int32_t(Model->FDbLocation));
        JSONObject_AddIntegerIfNotZero(cfg.get(), u"deviceRole"_s, int32_t(Model->FDBRole));

        auto lan = std::make_unique<TJSONObject>();
        JSONObject_AddStringIfNotEmpty(lan.get(), u"serverAddress"_s, Model->FLAN_Address);
        JSONObject_AddIntegerIfNotZero(lan.get(), u"port"_s, Model->FLAN_Port);
        JSONObject_AddTrueFlag(lan.get(), u"useHttps"_s, Model->FLAN_UseHttps);
        JSONObject_AddIntegerIfNotZero(lan.get(), u"mode"_s, Model->FLAN_Mode);
        JSONObject_AddStringIfNotEmpty(lan.get(), u"userName"_s, Model->FLAN_UserName);
        JSONObject_AddStringIfNotEmpty(lan.get(), u"password"_s, TDbLocationCfg_PasswordHelper::Protect(Model->FLAN_Password));
        JSONObject_AddStringIfNotEmpty(lan.get(), u"serverId"_s, Model->FLAN_ServerId);
        cfg->AddPair(u"lan"_s, std::move(lan));

        auto cloud = std::make_unique<TJSONObject>();
        JSONObject_AddStringIfNotEmpty(cloud.get(), u"serverAddress"_s, Model->FCloud_Address);
        JSONObject_AddTrueFlag(cloud.get(), u"useHttps"_s, Model->FCloud_UseHttps);
        JSONObject_AddIntegerIfNotZero(cloud.get(), u"mode"_s, Model->FCloud_Mode);
        JSONObject_AddStringIfNotEmpty(cloud.get(), u"userName"_s, Model->FCloud_UserName);
        JSONObject_AddStringIfNotEmpty(cloud.get(), u"password"_s,
                                       TDbLocationCfg_PasswordHelper::Protect(Model->FCloud_Password));
        cfg->AddPair(u"cloud"_s, std::move(cloud));

        TJSONObject root;
        root.AddPair(u"serverLocationCfg"_s, std::move(cfg));
        return root.ToJSON();
    } catch (...) {
        return QString();
    }
}

bool TCfgDBLocationJSONDeserializer::FromJSON(const QString& JSONText, TDbLocationCfg* Model, QString& ErrorText) {
    ErrorText.clear();
    if (!Model) throw Exception(kReaderTag + u" Argument is null: Model."_s);
    if (JSONText.trimmed().isEmpty()) {
        Model->Clear();
        ErrorText = kReaderTag + u" Argument is null: JSONText."_s;
        return false;
    }
    const std::unique_ptr<TJSONValue> root = TJSONValue::ParseJSONValue(JSONText);
    if (!root) {
        ErrorText = kReaderTag + u" Error: JSON parse failed."_s;
        return false;
    }
    try {
        const TJSONObject* rootJO = root->AsObject();
        if (!rootJO) {
            ErrorText = kReaderTag + Format(u" Error: JSON root is \"%s\"."_s, {root->ClassName()});
            return false;
        }
        const TJSONObject* cfg = JSONObject_GetObject(rootJO, u"serverLocationCfg"_s);
        if (!cfg) cfg = rootJO;
        Model->FVersion = JSONObject_GetInteger(cfg, u"version"_s);
        Model->FUID = JSONObject_GetString(cfg, u"uid"_s);
        Model->FDbLocation = TDbLocation_Enum(JSONObject_GetInteger(cfg, u"serverLocation"_s));
        Model->FDBRole = TDbRole_Enum(JSONObject_GetInteger(cfg, u"deviceRole"_s));
        if (const TJSONObject* lan = JSONObject_GetObject(cfg, u"lan"_s)) {
            Model->FLAN_Address = JSONObject_GetString(lan, u"serverAddress"_s);
            Model->FLAN_Port = JSONObject_GetInteger(lan, u"port"_s);
            Model->FLAN_UseHttps = JSONObject_GetBoolean(lan, u"useHttps"_s);
            Model->FLAN_Mode = JSONObject_GetInteger(lan, u"mode"_s);
            Model->FLAN_UserName = JSONObject_GetString(lan, u"userName"_s);
            Model->FLAN_Password = TDbLocationCfg_PasswordHelper::Unprotect(JSONObject_GetString(lan, u"password"_s));
            Model->FLAN_ServerId = JSONObject_GetString(lan, u"serverId"_s);
        }
        if (const TJSONObject* cloud = JSONObject_GetObject(cfg, u"cloud"_s)) {
            Model->FCloud_Address = JSONObject_GetString(cloud, u"serverAddress"_s);
            Model->FCloud_UseHttps = JSONObject_GetBoolean(cloud, u"useHttps"_s);
            Model->FCloud_Mode = JSONObject_GetInteger(cloud, u"mode"_s);
            Model->FCloud_UserName = JSONObject_GetString(cloud, u"userName"_s);
            Model->FCloud_Password =
                TDbLocationCfg_PasswordHelper::Unprotect(JSONObject_GetString(cloud, u"password"_s));
        }
        return JSONObject_IsNumber(cfg, u"version"_s);
    } catch (const std::exception& e) {
        Model->Clear();
        ErrorText = kReaderTag + u" Error: JSON parse failed. "_s + ExceptionMessageText(e);
    }
    return false;
}
