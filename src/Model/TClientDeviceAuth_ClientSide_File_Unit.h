#pragma once
// The device's own signed copy of what the LAN server granted it ("clientDeviceAuth.json" in
// the season's "Cfg" folder), its JSON form and the repository of that single file.
//
// The file is {"clientDeviceAuth":{...}}: empty strings, zero integers, zero dates and false
// flags are left out, a true flag is 1, "deviceColor" is always written as the unsigned decimal
// text of the colour's low 32 bits. Written as UTF-8 with a byte-order mark.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/GlobalService_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Model/TServer_ClientDeviceAuth_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

class TClientDeviceAuth_ClientSide_File final : public TSignatureBaseClass {
public:
    // Signed in this order: every field but FColor.
    void SignatureAddFields(TSignatureHashHelper& a_helper) const override;

    void Clear();
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> DeepClone() const;
    // Raises "Argument is null: Source." without a source.
    void DeepCopyFrom(const TClientDeviceAuth_ClientSide_File* a_source);
    void CreatedDt_SetNowUTC();
    // False when the code is empty or begins with "*" or "CANC" (case-sensitive).
    [[nodiscard]] bool IsAuthCodeValid() const;
    // Field by field, signature included.
    [[nodiscard]] bool UgualeA(const TClientDeviceAuth_ClientSide_File& a_other) const;

    TDateTime FCreateDt = 0;
    QString FClientData;
    QString FServerId;
    QString FServerAddress;
    TDateTime FAuthCreatedDt = 0;
    bool FAuthExpires = false;
    TDateTime FAuthExpirationDate = 0;
    QString FAuthCodeNum;
    QString FAuthCodeLong;
    QString FDeviceId;
    TDeviceKind_Enum FDeviceKind = TDeviceKind_Enum::dk_NotSpecified;
    QString FDeviceName;
    QString FDeviceBookingCode;
    uint8_t FDeviceRole = 0;  // a TDbRole_Enum ordinal
    int32_t FDeviceRoleSub = 0;
    int64_t FColor = 0;  // ARGB in the low 32 bits
};

class TClientDeviceAuth_ClientSide_File_JSONReader final : public TQBX_Json_ReaderBase {
public:
    // Null for an empty text, a text that is not an object holding "clientDeviceAuth", or any
    // member that cannot be converted. The signature is not checked here.
    static std::unique_ptr<TClientDeviceAuth_ClientSide_File> JSONString_to_Model(const QString& a_jsonText);
};

class TClientDeviceAuth_ClientSide_File_JSONWriter final : public TQBX_JsonWriterBase {
public:
    TClientDeviceAuth_ClientSide_File_JSONWriter();
    // "" for a missing model or any failure.
    QString WriteToString(const TClientDeviceAuth_ClientSide_File* a_model);
};

// The file of app file 9; no state. Never raises.
class TClientDeviceAuth_ClientSide_File_LocalFileHelper final : public IClientDeviceAuth_ClientSideRepository {
public:
    bool FileExists() override;
    // True when a file was there and its deletion was attempted.
    [[nodiscard]] bool DeleteFile() override;
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> LoadFromFile(bool& AFileExists) override;
    [[nodiscard]] bool SaveToFile(const TClientDeviceAuth_ClientSide_File* AModel) override;

    // Makes TLocalCfg hand out this repository.
    static void InstallAsDefaultRepository();
};
