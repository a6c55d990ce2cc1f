#pragma once
// Where this device's bookings live (on the device, on the LAN server, or in a cloud service that
// is named but not implemented), the device's role towards the server project and the server's
// parameters: the model of "dbLoc.json", its display texts and its JSON form
// {"serverLocationCfg":{"version","uid","serverLocation","deviceRole","lan":{...},"cloud":{...}}}.
// The two passwords are written sealed with the installation's key for passwords in
// configuration files; a plain value met in an older file is still read.

#include <QString>
#include <cstdint>
#include <memory>

// Ordinals are stored in the file; a file may hold a value outside the names.
enum class TDbLocation_Enum : int32_t { dbl_NonSpecificato = 0, dbl_Embedded = 1, dbl_LAN = 2, dbl_Cloud = 3 };

enum class TDbRole_Enum : int32_t {
    dbr_NonSpecificato = 0,
    dbr_Primario = 1,
    dbr_Secondario = 2,
    dbr_Secondario_NoImporti = 3,
};

enum class TDbLocationCfg_LocalFile_Status_Enum : uint8_t {
    dblcfg_lf_s_NonEsiste = 0,
    dblcfg_lf_s_EsisteEmbedded = 1,
    dblcfg_lf_s_EsisteServer = 2,
    dblcfg_lf_s_EsisteCloud = 3,
    dblcfg_lf_s_DatiNonSufficienti = 4,
    dblcfg_lf_s_ERR_Read = 5,
    dblcfg_lf_s_ERR = 6,
};

// rt_Cloud is declared and never produced.
enum class TRepositoryType : uint8_t { rt_Embedded = 0, rt_mORMot = 1, rt_Cloud = 2 };

class TDbLocationCfg {
public:
    // Every field zero, false or empty.
    void Clear();
    // Clear, then all sixteen fields of a non-null source.
    void CopyFrom(const TDbLocationCfg* Source);
    // Version 1, a new uid, location embedded, role not specified, the rest cleared.
    void SetDefaults();
    // Embedded: true; LAN / cloud: their address is valid; any other location: false.
    bool IsValidData() const;
    // At least one character that is not white space; no address syntax is checked.
    static bool CheckIpAddress(const QString& Text);
    bool LANAddress_IsValid() const { return CheckIpAddress(FLAN_Address); }
    bool CloudAddress_IsValid() const { return CheckIpAddress(FCloud_Address); }
    bool DbRole_IsValid() const { return FDBRole != TDbRole_Enum::dbr_NonSpecificato; }
    // The diagnostic text, one line each, every line ending with a line break. No password.
    QString ToMultiLineDisplayText() const;

    int32_t FVersion = 0;
    QString FUID;
    TDbRole_Enum FDBRole = TDbRole_Enum::dbr_NonSpecificato;
    TDbLocation_Enum FDbLocation = TDbLocation_Enum::dbl_NonSpecificato;
    QString FLAN_Address;
    int32_t FLAN_Port = 0;
    bool FLAN_UseHttps = false;
    int32_t FLAN_Mode = 0;
    QString FLAN_UserName;
    QString FLAN_Password;
    QString FLAN_ServerId;
    QString FCloud_Address;
    bool FCloud_UseHttps = false;
    int32_t FCloud_Mode = 0;
    QString FCloud_UserName;
    QString FCloud_Password;
};

// Texts 2056 to 2059; "Non implementato" (2060) for any other value.
QString DbLocationCfg_ServerLocationDisplayText(TDbLocation_Enum Location);
// Texts 2061, 2062, 2064, 2066; "Ruolo %d non determinato." (2067) for any other value. With
// the description, roles 1 and 2 add a line feed and their description line (2063, 2065).
QString DbLocationCfg_DeviceRoleDisplayText(TDbRole_Enum Role, bool WithDescription);

class ICfgDBLocationJSONSerializer {
public:
    virtual ~ICfgDBLocationJSONSerializer() = default;
    // The file text; "" for a null model and when a password cannot be sealed.
    virtual QString ToJSON(const TDbLocationCfg* Model) = 0;
};

class TCfgDBLocationJSONSerializer final : public ICfgDBLocationJSONSerializer {
public:
    QString ToJSON(const TDbLocationCfg* Model) override;
};

class ICfgDBLocationJSONDeserializer {
public:
    virtual ~ICfgDBLocationJSONDeserializer() = default;
    // True when the configuration object has a numeric "version". Raises
    // "[CfgDBLocationJSONReader] Argument is null: Model." for a null model; otherwise never.
    [[nodiscard]] virtual bool FromJSON(const QString& JSONText, TDbLocationCfg* Model, QString& ErrorText) = 0;
};

class TCfgDBLocationJSONDeserializer final : public ICfgDBLocationJSONDeserializer {
public:
    [[nodiscard]] bool FromJSON(const QString& JSONText, TDbLocationCfg* Model, QString& ErrorText) override;
};

// How a password travels in the file: sealed, or read as it is when an older file holds it plain.
struct TDbLocationCfg_PasswordHelper {
    TDbLocationCfg_PasswordHelper() = delete;
    // "" stays ""; raises when the key cannot be had.
    static QString Protect(const QString& a_plain);
    // A sealed value opened; a value without the seal's prefix as it is; "" for a sealed value
    // that does not open (another installation's key, a damaged text).
    static QString Unprotect(const QString& a_stored);
    static bool IsProtected(const QString& a_stored);
};
