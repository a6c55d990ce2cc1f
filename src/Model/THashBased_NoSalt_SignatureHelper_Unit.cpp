/*
 * Signs JSON objects with a keyed hash and checks such signatures. A front end obtains the data
 * text, from its caller or from a TSignatureDataBuilder, and has an engine hash it together with
 * the time stamp and the salt. Signing stores the result in a "signature" member; checking reads
 * that member back, hashes the data again and compares. Both sides must therefore use the same key
 * and salt and add the same values in the same order. The readers at the end turn missing or
 * unsuitable members into zero, false, empty or null, which the checks rely on.
 */
#include "Model/THashBased_NoSalt_SignatureHelper_Unit.h"

#include <cmath>

#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kSignature = u"signature"_s;
const QString kVersion = u"version"_s;
const QString kTimestamp = u"timestamp"_s;
const QString kSalt = u"salt"_s;
const QString kHash = u"hash"_s;
// Short names for the version and the time stamp; "signature" and "hash" are the same in both
// forms.
const QString kV = u"v"_s;
const QString kTs = u"ts"_s;

std::shared_ptr<IHashBased_NoSalt_SignatureHelper> EngineWith(int a_version, const QString& a_salt,
                                                              const QString& a_key) {
    auto engine = THashBased_NoSalt_SignatureHelper_Factory().CreateSignatureHelper(a_version);
    if (!engine) return nullptr;
    // An empty salt or key means the default one. The test is needed because the setters raise for
    // an empty argument.
    if (!a_salt.isEmpty()) engine->SetSalt(a_salt);
    if (!a_key.isEmpty()) engine->SetKey(a_key);
    return engine;
}
}  // namespace

// --- engine ---

THashBased_NoSalt_SignatureHelper_V1::THashBased_NoSalt_SignatureHelper_V1() {
    // The defaults are copied when the engine is made, so SetSalt and SetKey change this engine
    // alone.
    const auto settings = TCryptoKeySettings::Get();
    FSalt = settings->JSONHashSignatureDefaultSalt;
    FKey = settings->JSONHashSignatureDefaultKey;
}

void THashBased_NoSalt_SignatureHelper_V1::SetSalt(const QString& ASalt) {
    if (ASalt.isEmpty()) throw Exception(u"Argument is null: Salt."_s);
    FSalt = ASalt;
}

void THashBased_NoSalt_SignatureHelper_V1::SetKey(const QString& AKey) {
    if (AKey.isEmpty()) throw Exception(u"Argument is null: Key."_s);
    FKey = AKey;
}

QString THashBased_NoSalt_SignatureHelper_V1::HashOf(const QString& AData, int64_t ATimestamp) const {
    // The order is part of the format. With time stamp 1700000000, salt "ab" and data "x1" the
    // hashed text is "1700000000ab" followed by "x1"; the key goes into the HMAC and not into this
    // text.
    const QString text = QString::number(ATimestamp) + FSalt + AData;
    return QString::fromLatin1(HashFunctions::HMAC(THashType::hp_SHA2_256, text.toUtf8(), FKey.toUtf8()).toHex());
}

void THashBased_NoSalt_SignatureHelper_V1::Sign(const QString& AData, int64_t& ATimestamp, QString& AHash) {
    // The time stamp is part of the hashed text, so the caller must store this same value beside
    // the hash.
    ATimestamp = DateTimeCore::DateTimeToUnix(TClock::NowUTC());
    AHash = HashOf(AData, ATimestamp);
}

bool THashBased_NoSalt_SignatureHelper_V1::CheckSignature(const QString& AData, int64_t ATimestamp,
                                                          const QString& AHash) {
    // Both sides are compared as hex text, so a hash written in upper case does not match.
    return TBytesHelper::Compare(HashOf(AData, ATimestamp).toUtf8(), AHash.toUtf8());
}

std::shared_ptr<IHashBased_NoSalt_SignatureHelper> THashBased_NoSalt_SignatureHelper_Factory::CreateSignatureHelper(
    int AVersion) {
    // Versions of 0 and below are accepted too; the salted check passes 0 when the signature has
    // no version member.
    if (AVersion <= 1) return std::make_shared<THashBased_NoSalt_SignatureHelper_V1>();
    return nullptr;
}

// --- data builder ---

void TSignatureDataBuilder::Add(bool AValue) { FSB.append(AValue ? u"true"_s : u"false"_s); }

void TSignatureDataBuilder::Add(int64_t AValue) { FSB.append(QString::number(AValue)); }

void TSignatureDataBuilder::Add(TDateTime AValue) { FSB.append(DateTimeText(AValue)); }

QString TSignatureDataBuilder::DateTimeText(TDateTime AValue) {
    // Written as a negated comparison so that a NaN also gives "0".
    if (!(AValue > 0)) return u"0"_s;
    constexpr int64_t kDaysTo1899 = 693594;
    // Rounded to whole milliseconds, so that a tiny error in the fraction of the double does not
    // change the signed text.
    const auto msecs = int64_t(std::nearbyint(AValue * double(DateTimeCore::kMSecsPerDay)));
    // Shifts the count from the TDateTime origin, 1899-12-30, to 0001-01-01. For 1.5 this is
    // 693594 days plus 129600000 ms, giving "59926651200000".
    return QString::number(kDaysTo1899 * DateTimeCore::kMSecsPerDay + msecs);
}

// --- salted JSON front end ---

void TJSONSignatureHelper::AddSignaturePair(TJSONObject* AJO, const QString& AData, const QString& ASalt,
                                            const QString& AKey) {
    if (!AJO) return;
    // Version 1 yields an engine in each case, so the result is used without a null test.
    auto engine = EngineWith(1, ASalt, AKey);
    int64_t timestamp = 0;
    QString hash;
    engine->Sign(AData, timestamp, hash);
    auto sig = std::make_unique<TJSONObject>();
    if (engine->GetVersion() > 0) sig->AddPair(kVersion, engine->GetVersion());
    if (timestamp > 0) sig->AddPair(kTimestamp, timestamp);
    // A custom salt travels with the signature so that the checker can use it; when none is
    // written, the checker falls back to its default. The key is not written, so the checker must
    // be given it or share the default.
    if (!ASalt.isEmpty()) sig->AddPair(kSalt, ASalt);
    sig->AddPair(kHash, hash);
    AJO->AddPair(kSignature, std::move(sig));
}

bool TJSONSignatureHelper::CheckSignaturePair(const TJSONObject* AJO, const QString& AData, const QString& AKey) {
    const TJSONObject* sig = TJSONSharedReaderHelper::GetObject(AJO, kSignature);
    if (!sig) return false;
    const int64_t version = TJSONSharedReaderHelper::ReadInt64(sig, kVersion);
    const int64_t timestamp = TJSONSharedReaderHelper::ReadInt64(sig, kTimestamp);
    const QString salt = TJSONSharedReaderHelper::ReadString(sig, kSalt);
    const QString hash = TJSONSharedReaderHelper::ReadString(sig, kHash);
    // Stops early when version, time stamp and hash are all missing. If just some are, the hash
    // comparison below decides.
    if (version <= 0 && timestamp <= 0 && hash.isEmpty()) return false;
    // Tested before the cast to int, because a large number could be cut down to a version that is
    // accepted: 4294967297 would become 1.
    if (version > 1) return false;
    auto engine = EngineWith(int(version), salt, AKey);
    return engine && engine->CheckSignature(AData, timestamp, hash);
}

// --- shared-key JSON front end ---

TJSONSharedHashBasedNoSaltSignatureHelper::TJSONSharedHashBasedNoSaltSignatureHelper()
    : FSignatureDataBuilder(std::make_unique<TSignatureDataBuilder>()) {}

// An empty salt or key is allowed here and leaves the default in force, as EngineWith skips it.
TJSONSharedHashBasedNoSaltSignatureHelper::TJSONSharedHashBasedNoSaltSignatureHelper(const QString& ACustomSalt,
                                                                                     const QString& ACustomKey)
    : FSignatureDataBuilder(std::make_unique<TSignatureDataBuilder>()),
      FCustomSalt(ACustomSalt),
      FCustomKey(ACustomKey) {}

std::shared_ptr<IHashBased_NoSalt_SignatureHelper> TJSONSharedHashBasedNoSaltSignatureHelper::Engine(
    int AVersion) const {
    return EngineWith(AVersion, FCustomSalt, FCustomKey);
}

void TJSONSharedHashBasedNoSaltSignatureHelper::AddSignaturePair(TJSONObject* AJO) {
    const QString data = FSignatureDataBuilder->GetSignatureData();
    // Emptied before signing, so the next object starts with fresh data; this happens even when
    // AJO is null and nothing is signed.
    FSignatureDataBuilder->Clear();
    AddSignaturePair(AJO, data, false);
}

void TJSONSharedHashBasedNoSaltSignatureHelper::AddSignaturePair(TJSONObject* AJO, const QString& AData,
                                                                 bool AUseLongNames) {
    if (!AJO) return;
    auto engine = Engine(1);
    int64_t timestamp = 0;
    QString hash;
    engine->Sign(AData, timestamp, hash);
    auto sig = std::make_unique<TJSONObject>();
    // The names are chosen for version and time stamp together, since the check reads both in one
    // form and does not mix them.
    sig->AddPair(AUseLongNames ? kVersion : kV, engine->GetVersion());
    sig->AddPair(AUseLongNames ? kTimestamp : kTs, timestamp);
    sig->AddPair(kHash, hash);
    AJO->AddPair(kSignature, std::move(sig));
}

bool TJSONSharedHashBasedNoSaltSignatureHelper::CheckSignaturePair(const TJSONObject* AJO) {
    // The accumulated data is not cleared, so the check can be repeated, but values appended later
    // are added to the same text.
    return CheckSignaturePair(AJO, FSignatureDataBuilder->GetSignatureData());
}

bool TJSONSharedHashBasedNoSaltSignatureHelper::CheckSignaturePair(const TJSONObject* AJO, const QString& AData) {
    const TJSONObject* sig = TJSONSharedReaderHelper::GetObject(AJO, kSignature);
    if (!sig) return false;
    int64_t timestamp = TJSONSharedReaderHelper::ReadInt64(sig, kTimestamp);
    int64_t version = 0;
    // The long time stamp decides which form is read. If it is missing, zero or not a number, both
    // values come from the short names.
    if (timestamp > 0) {
        version = TJSONSharedReaderHelper::ReadInt64(sig, kVersion);
    } else {
        version = TJSONSharedReaderHelper::ReadInt64(sig, kV);
        timestamp = TJSONSharedReaderHelper::ReadInt64(sig, kTs);
    }
    const QString hash = TJSONSharedReaderHelper::ReadString(sig, kHash);
    // Unlike the salted check, this one demands all three values before any hash is computed.
    if (version <= 0 || timestamp <= 0 || hash.isEmpty()) return false;
    if (version > 1) return false;
    auto engine = Engine(int(version));
    return engine && engine->CheckSignature(AData, timestamp, hash);
}

std::shared_ptr<IJSONSharedHashBasedNoSaltSignatureHelper>
TJSONSharedHashBasedNoSaltSignatureHelperFactory::CreateJSONSignatureHelper() {
    return std::make_shared<TJSONSharedHashBasedNoSaltSignatureHelper>();
}

std::shared_ptr<IJSONSharedHashBasedNoSaltSignatureHelper>
TJSONSharedHashBasedNoSaltSignatureHelperFactory::CreateJSONSignatureHelper(const QString& ASalt, const QString& AKey) {
    return std::make_shared<TJSONSharedHashBasedNoSaltSignatureHelper>(ASalt, AKey);
}

// --- readers ---

const TJSONObject* TJSONSharedReaderHelper::GetObject(const TJSONObject* AJO, const QString& AName) {
    return AJO ? AJO->GetObject(AName) : nullptr;
}

const TJSONArray* TJSONSharedReaderHelper::GetArray(const TJSONObject* AJO, const QString& AName) {
    return AJO ? AJO->GetArray(AName) : nullptr;
}

int64_t TJSONSharedReaderHelper::ReadInt64(const TJSONObject* AJO, const QString& AName) {
    const TJSONValue* v = AJO ? AJO->GetValue(AName) : nullptr;
    // The kind must match: the string "1" is not a number and gives 0, which the checks treat as
    // missing.
    const TJSONNumber* n = v ? v->AsNumber() : nullptr;
    int64_t value = 0;
    return n && n->TryAsInt64(value) ? value : 0;
}

bool TJSONSharedReaderHelper::ReadBool(const TJSONObject* AJO, const QString& AName) {
    return ReadInt64(AJO, AName) == 1;
}

QString TJSONSharedReaderHelper::ReadString(const TJSONObject* AJO, const QString& AName) {
    const TJSONValue* v = AJO ? AJO->GetValue(AName) : nullptr;
    // Booleans, nulls, objects and arrays give an empty text, so a hash of such a kind is refused
    // by the shared-key check.
    if (!v || (!v->IsString() && !v->IsNumber())) return {};
    return v->Value();
}

TDateTime TJSONSharedReaderHelper::ReadDateTimeUTCAsISO8601(const TJSONObject* AJO, const QString& AName) {
    const QString text = ReadString(AJO, AName);
    TDateTime value = 0;
    // Returns a plain 0 on failure and not the value variable, whatever the parser may have left
    // in it.
    if (text.isEmpty() || !DateTimeCore::TryISO8601ToDate(text, value, true)) return 0;
    return value;
}
