/*
 * Holds the device grant, its list and the device's request, and feeds their fields to the
 * signature helper. The creation date has to be set before an expiry in minutes, because the
 * expiry is computed from it. IsExpired and GetSecondsRemaining then compare the stored expiry
 * with the current UTC time.
 */
#include "Model/TServer_ClientDeviceAuth_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

// --- TServer_ClientDeviceAuth ---

void TServer_ClientDeviceAuth::SignatureAddFields(TSignatureHashHelper& a_helper) const {
    // Signer and verifier must add the same fields in the same order, so a field added or moved
    // here no longer matches signatures already made.
    a_helper.SetKey(TSignedRecordKeyId::srk_Server_ClientDeviceAuth);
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

// Assigning a fresh object also resets fields added later, with no list to maintain here.
void TServer_ClientDeviceAuth::Clear() { *this = TServer_ClientDeviceAuth(); }

std::unique_ptr<TServer_ClientDeviceAuth> TServer_ClientDeviceAuth::DeepClone() const {
    auto clone = std::make_unique<TServer_ClientDeviceAuth>();
    clone->DeepCopyFrom(this);
    return clone;
}

void TServer_ClientDeviceAuth::DeepCopyFrom(const TServer_ClientDeviceAuth* a_source) {
    if (!a_source) throw Exception(u"Argument is null: Source."_s);
    *this = *a_source;
}

void TServer_ClientDeviceAuth::CreatedDt_SetNowUTC() { FAuthCreatedDt = TClock::NowUTC(); }

void TServer_ClientDeviceAuth::ExpirationDate_NotExpires() {
    FAuthExpires = false;
    FAuthExpirationDate = 0;
}

void TServer_ClientDeviceAuth::ExpirationDate_ExpiresInMinutes(int a_minutes) {
    if (a_minutes <= 0) {
        ExpirationDate_NotExpires();
        return;
    }
    if (FAuthCreatedDt == 0) throw Exception(ErrorMessageText());
    const int64_t created = DateTimeCore::ToMSecs(FAuthCreatedDt);
    const int64_t secondInMinute = (created % 60000) / 1000;
    // Created at 10:20:15.300 with 5 minutes: 59 - 15 = 44 seconds lead to 10:20:59.300, and the
    // expiry is 10:25:59.300.
    const int64_t expiry = created + (59 - secondInMinute) * 1000 + int64_t(a_minutes) * 60000;
    FAuthExpirationDate = DateTimeCore::FromMSecs(expiry);
    FAuthExpires = true;
}

bool TServer_ClientDeviceAuth::IsExpired() const {
    if (!FAuthExpires) return false;
    if (FAuthExpirationDate == 0) throw Exception(ErrorMessageText());
    // The comparison is strict, so at the exact expiry instant the grant still holds.
    return TClock::NowUTC() > FAuthExpirationDate;
}

void TServer_ClientDeviceAuth::GetSecondsRemaining(int64_t& a_total, int64_t& a_remaining) const {
    a_total = 0;
    a_remaining = 0;
    if (!FAuthExpires) return;
    if (FAuthCreatedDt == 0 || FAuthExpirationDate == 0) throw Exception(ErrorMessageText());
    const int64_t expiry = DateTimeCore::ToMSecs(FAuthExpirationDate);
    // Divides milliseconds, so fractions are cut: 344000 ms give 344 seconds.
    a_total = (expiry - DateTimeCore::ToMSecs(FAuthCreatedDt)) / 1000;
    if (a_total < 0) a_total = -a_total;
    const int64_t left = expiry - DateTimeCore::ToMSecs(TClock::NowUTC());
    // With 900 ms left this already gives 0, while IsExpired is still false.
    a_remaining = left > 0 ? left / 1000 : 0;
}

// --- TServer_ClientDeviceAuth_List ---

TServer_ClientDeviceAuth_List::TServer_ClientDeviceAuth_List() = default;
TServer_ClientDeviceAuth_List::~TServer_ClientDeviceAuth_List() = default;

void TServer_ClientDeviceAuth_List::Add(std::unique_ptr<TServer_ClientDeviceAuth> a_record) {
    // Dropping null here lets DeepClone dereference each record without a check.
    if (a_record) FList.push_back(std::move(a_record));
}

std::unique_ptr<TServer_ClientDeviceAuth_List> TServer_ClientDeviceAuth_List::DeepClone() const {
    auto clone = std::make_unique<TServer_ClientDeviceAuth_List>();
    for (const auto& record : FList) clone->Add(record->DeepClone());
    return clone;
}

std::unique_ptr<TServer_ClientDeviceAuth> TServer_ClientDeviceAuth_List::ExtractFirst() {
    if (FList.empty()) return nullptr;
    auto first = std::move(FList.front());
    // The move left a null pointer in the first slot, so the slot has to go; the other records
    // shift down and keep their order.
    FList.erase(FList.begin());
    return first;
}

// --- TClientRequestData_ClientDeviceAuth ---

void TClientRequestData_ClientDeviceAuth::SignatureAddFields(TSignatureHashHelper& a_helper) const {
    a_helper.SetKey(TSignedRecordKeyId::srk_ClientRequestData_ClientDeviceAuth);
    a_helper.AddInteger(AuthRequestStep);
    a_helper.AddString(AuthCode);
    a_helper.AddString(ServerId);
    a_helper.AddString(ClientDeviceId);
    // The Unix seconds are passed on unconverted, as a number of days; turning them into a real
    // date would change the signed text.
    a_helper.AddDateTime(TDateTime(ClientDeviceDt));
    a_helper.AddString(ReqSalt);
}
