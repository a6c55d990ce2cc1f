#pragma once
// The connection-parameters file the server hands an operator for one device ("*.cxcauth"):
// the issuing server and its local addresses, the authorisation code with its dates, the device
// that may connect, and a signature. UTF-8 with a byte-order mark:
//   {"calvexa_clientAuthConnectionInfo":{"version","id","createdDt","issuer":{...},
//    "authorization":{...},"recipient":{...},"signature":{"data","value"}}}

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Model/JSONSerializerResult_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Model/TServer_ClientDeviceAuth_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

class TAutorizzazioneDispositivo_FileJSON final : public TSignatureBaseClass {
public:
    // A new id (braced GUID), now (UTC) and version 1.
    TAutorizzazioneDispositivo_FileJSON();
    void SignatureAddFields(TSignatureHashHelper& a_helper) const override;

    // Every field empty or zero, the version included.
    void Clear();
    std::unique_ptr<TAutorizzazioneDispositivo_FileJSON> DeepClone() const;
    // Clears, then copies a given source.
    void DeepCopyFrom(const TAutorizzazioneDispositivo_FileJSON* a_source);
    [[nodiscard]] bool UgualeA(const TAutorizzazioneDispositivo_FileJSON& a_other) const;

    QString FCreate_Id;
    TDateTime FCreate_DateTimeUTC = 0;
    int32_t FVersion = 0;
    QString FServerId;
    QStringList FServerIPs;
    TDateTime FAuthCreatedDt = 0;
    bool FAuthExpires = false;
    TDateTime FAuthExpirationDate = 0;
    QString FAuthCode;
    QString FDeviceId;
    TDeviceKind_Enum FDeviceKind = TDeviceKind_Enum::dk_NotSpecified;
    QString FDeviceName;
    QString FDeviceBookingCode;
    uint8_t FDeviceRole = 0;
    int32_t FDeviceRoleSub = 0;
    uint32_t FColor = 0;
};

class TAutorizzazioneDispositivo_FileJSON_JSONWriter final : public TQBX_JsonWriterBase {
public:
    // "" for a missing model or any failure.
    QString Obj_to_String(const TAutorizzazioneDispositivo_FileJSON* a_model);
};

class TAutorizzazioneDispositivo_FileJSON_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // Clears the model; an empty text is success; a text that is not JSON, or a member of an
    // unexpected kind, fails (with a message). Raises without a model.
    [[nodiscard]] bool String_in_Obj(const QString& a_text, TAutorizzazioneDispositivo_FileJSON* a_model);
    std::unique_ptr<TAutorizzazioneDispositivo_FileJSON> String_to_Obj(const QString& a_text);
};

class TConnectionAuthorizationFileModelSerializer final : public IJSONSerializer<TAutorizzazioneDispositivo_FileJSON> {
public:
    // Raises "Argument is null: AuthFileModel." without a model.
    std::unique_ptr<IJSONSerializerResult> Serialize(const TAutorizzazioneDispositivo_FileJSON* a_model) override;
};

class TConnectionAuthorizationFileModelDeserializer final
    : public IJSONDeserializer<TAutorizzazioneDispositivo_FileJSON> {
public:
    // Blank text: no success, no model. Otherwise success, with the model or none (not JSON).
    std::unique_ptr<IJSONDeserializerResult<TAutorizzazioneDispositivo_FileJSON>> Deserialize(
        const QString& a_text) override;
};

std::unique_ptr<IJSONSerializer<TAutorizzazioneDispositivo_FileJSON>> CreateConnectionAuthorizationFileSerializer();
std::unique_ptr<IJSONDeserializer<TAutorizzazioneDispositivo_FileJSON>> CreateConnectionAuthorizationFileDeserializer();

class IConnectionAuthorizationFileHelper {
public:
    virtual ~IConnectionAuthorizationFileHelper() = default;
    virtual bool FileExists(const QString& a_filePathAndName) = 0;
    virtual bool DeleteFile(const QString& a_filePathAndName) = 0;
    virtual std::unique_ptr<TAutorizzazioneDispositivo_FileJSON> LoadFromFile(const QString& a_filePathAndName,
                                                                              bool& a_fileExists,
                                                                              QString& a_errorMessage) = 0;
    virtual bool SaveToFile(const QString& a_filePathAndName, const TAutorizzazioneDispositivo_FileJSON* a_model,
                            QString& a_errorMessage) = 0;
};

// Never raises; a damaged file loads as nothing with an empty message.
class TConnectionAuthorizationFileHelper final : public IConnectionAuthorizationFileHelper {
public:
    bool FileExists(const QString& a_filePathAndName) override;
    bool DeleteFile(const QString& a_filePathAndName) override;
    std::unique_ptr<TAutorizzazioneDispositivo_FileJSON> LoadFromFile(const QString& a_filePathAndName,
                                                                      bool& a_fileExists,
                                                                      QString& a_errorMessage) override;
    // The folder must exist.
    bool SaveToFile(const QString& a_filePathAndName, const TAutorizzazioneDispositivo_FileJSON* a_model,
                    QString& a_errorMessage) override;
};
