#pragma once
// The payloads of the device-authorisation exchange: the server's signed record of one
// authorised device (and the list of them), and the device's signed request data.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

// Ordinals are stored; never reorder.
enum class TDeviceKind_Enum : uint8_t { dk_NotSpecified = 0, dk_PC = 1, dk_Tablet = 2, dk_Phone = 3 };

class TServer_ClientDeviceAuth final : public TSignatureBaseClass {
public:
    // Signed: the grant and the device; not FServerRecordPK, FServerId nor FColor.
    void SignatureAddFields(TSignatureHashHelper& a_helper) const override;

    // Every field and the signature to zero, false or empty.
    void Clear();
    std::unique_ptr<TServer_ClientDeviceAuth> DeepClone() const;
    // Every field and the signature; raises "Argument is null: Source." without a source.
    void DeepCopyFrom(const TServer_ClientDeviceAuth* a_source);

    void CreatedDt_SetNowUTC();
    void ExpirationDate_NotExpires();
    // 0 or less: no expiry. Otherwise (FAuthCreatedDt must be set, else "Error Message") the
    // creation moved to second 59 of its minute, milliseconds kept, plus the minutes.
    void ExpirationDate_ExpiresInMinutes(int a_minutes);
    // False when the grant does not expire; raises "Error Message" when it expires without a
    // date; otherwise whether now (UTC) is later than the expiry.
    [[nodiscard]] bool IsExpired() const;
    // Whole seconds from creation to expiry and from now to expiry (0 once reached); both 0
    // when the grant does not expire; "Error Message" when either date is 0.
    void GetSecondsRemaining(int64_t& a_total, int64_t& a_remaining) const;

    int64_t FServerRecordPK = 0;
    QString FServerId;
    TDateTime FAuthCreatedDt = 0;
    bool FAuthExpires = false;
    TDateTime FAuthExpirationDate = 0;
    QString FAuthCodeLong;
    QString FAuthCodeNum;
    QString FDeviceId;
    TDeviceKind_Enum FDeviceKind = TDeviceKind_Enum::dk_NotSpecified;
    QString FDeviceName;
    QString FDeviceBookingCode;
    uint8_t FDeviceRole = 0;  // a TDbRole_Enum ordinal
    int32_t FDeviceRoleSub = 0;
    uint32_t FColor = 0;  // ARGB; the wire keeps its low 32 bits
};

// Owns its records, in order.
class TServer_ClientDeviceAuth_List {
public:
    TServer_ClientDeviceAuth_List();
    ~TServer_ClientDeviceAuth_List();

    // Appends; a missing record is ignored.
    void Add(std::unique_ptr<TServer_ClientDeviceAuth> a_record);
    int Count() const { return int(FList.size()); }
    void Clear() { FList.clear(); }
    TServer_ClientDeviceAuth* Items(int a_index) const { return FList[size_t(a_index)].get(); }
    std::unique_ptr<TServer_ClientDeviceAuth_List> DeepClone() const;
    // Takes the first record out and hands it over; null for an empty list.
    std::unique_ptr<TServer_ClientDeviceAuth> ExtractFirst();

    auto begin() const { return FList.cbegin(); }
    auto end() const { return FList.cend(); }

private:
    std::vector<std::unique_ptr<TServer_ClientDeviceAuth>> FList;
};

class TClientRequestData_ClientDeviceAuth final : public TSignatureBaseClass {
public:
    // Signed: all but ClientDeviceRole. ClientDeviceDt is added as a date-time of that many
    // days (the LAN server builds the same text).
    void SignatureAddFields(TSignatureHashHelper& a_helper) const override;

    uint8_t AuthRequestStep = 0;  // 1 start, 2 accept, 3 check
    QString AuthCode;
    QString ServerId;
    QString ClientDeviceId;
    uint8_t ClientDeviceRole = 0;  // a TDbRole_Enum ordinal
    int64_t ClientDeviceDt = 0;    // Unix seconds, UTC
    QString ReqSalt;
};
