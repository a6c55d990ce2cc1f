/*
 * Signs records and checks their signatures with a keyed hash over a text built from a salt and
 * the record's fields. Sign starts a helper with a fresh salt, IsSignatureValid starts one with
 * the stored salt, and both then let the record's SignatureAddFields set the key and append its
 * values. Equal salt, key, field order and text formats therefore give an equal signature. Any
 * change to how a value is turned into text invalidates signatures already stored.
 */
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

#include <QByteArray>
#include <cmath>

#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// 67 characters. Validation takes the salt as stored and does not check it against this set.
const QString kSaltAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-/*_"_s;
constexpr int kSaltRandomLength = 27;

// Days from 0001-01-01 to 1899-12-30, and the civil-calendar constants of the decoding.
constexpr int64_t kDateDelta = 693594;
// Days in 1, 4, 100 and 400 years: 365, 1461, 36524 and 146097.
constexpr int32_t kD1 = 365;
constexpr int32_t kD4 = kD1 * 4 + 1;
constexpr int32_t kD100 = kD4 * 25 - 1;
constexpr int32_t kD400 = kD100 * 4 + 1;

bool IsLeapYear16(uint16_t a_year) { return a_year % 4 == 0 && (a_year % 100 != 0 || a_year % 400 == 0); }

// The civil date of a day number counted from 0001-01-01 = 1, with the year kept in 16 bits.
void DecodeDayNumber(int32_t a_dayNumber, uint16_t& a_year, uint16_t& a_month, uint16_t& a_day) {
    // Day numbers before the first civil day give zeros, which DateTimeText shows as "00/00/0000".
    if (a_dayNumber <= 0) {
        a_year = a_month = a_day = 0;
        return;
    }
    static const uint16_t kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
    // Example: day number 738594 gives t = 738593. Five 400-year cycles leave 8108 days (year
    // 2001), five 4-year groups leave 803 (2021), two years leave 73 (2023), and January and
    // February leave 14, so the date is 15 March 2023.
    int32_t t = a_dayNumber - 1;
    uint16_t y = 1;
    while (t >= kD400) {
        t -= kD400;
        y = uint16_t(y + 400);
    }
    int32_t i = t / kD100;
    int32_t d = t % kD100;
    // The last day of a 400-year cycle divides into a fifth century: 146096 / 36524 is 4. It
    // belongs to the fourth, so one century is given back as days.
    if (i == 4) {
        --i;
        d += kD100;
    }
    y = uint16_t(y + i * 100);
    i = d / kD4;
    d = d % kD4;
    y = uint16_t(y + i * 4);
    i = d / kD1;
    d = d % kD1;
    // The same correction for the last day of a leap year: 1460 / 365 is 4, which becomes year
    // index 3 and day 365, 31 December.
    if (i == 4) {
        --i;
        d += kD1;
    }
    y = uint16_t(y + i);
    // The leap test sees the 16-bit year, after any wrap past 65535.
    const uint16_t* table = kMonthDays[IsLeapYear16(y) ? 1 : 0];
    uint16_t m = 0;
    while (m < 11 && d >= table[m]) {
        d -= table[m];
        ++m;
    }
    a_year = y;
    a_month = uint16_t(m + 1);
    a_day = uint16_t(d + 1);
}

QString TwoDigits(int a_value) { return QString::number(a_value).rightJustified(2, QLatin1Char('0')); }
}  // namespace

// --- TSignatureHashHelper ---

TSignatureHashHelper::~TSignatureHashHelper() = default;

std::unique_ptr<TSignatureHashHelper> TSignatureHashHelper::Create_forSigning() {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<TSignatureHashHelper> helper(new TSignatureHashHelper());
    QString random;
    random.reserve(kSaltRandomLength);
    for (int i = 0; i < kSaltRandomLength; ++i)
        random.append(
            kSaltAlphabet.at(qsizetype(TRandomBytesProvider_LockBox3::RandomBelow(uint32_t(kSaltAlphabet.size())))));
    helper->FRandomString = random;
    helper->FTimeStamp = NowAsUnixTimeText_UTC();
    helper->FSB = helper->FRandomString + helper->FTimeStamp;
    return helper;
}

std::unique_ptr<TSignatureHashHelper> TSignatureHashHelper::Create_forValidating(const QString& a_salt) {
    std::unique_ptr<TSignatureHashHelper> helper(new TSignatureHashHelper());
    helper->FData = a_salt;
    // The whole salt goes here and the time stamp stays empty, so GenerateSignature returns the
    // salt unchanged when it joins the two.
    helper->FRandomString = a_salt;
    helper->FSB = a_salt;
    return helper;
}

void TSignatureHashHelper::SetKey(TSignedRecordKeyId a_keyId) {
    const auto settings = TCryptoKeySettings::Get();
    // The id's numeric value is the index, so it must lie within SignedRecordKeys.
    FKey = settings->SignedRecordKeys[size_t(a_keyId)];
}

void TSignatureHashHelper::AddString(const QString& a_value) { FSB.append(a_value); }

void TSignatureHashHelper::AddInteger(int64_t a_value) { FSB.append(QString::number(a_value)); }

void TSignatureHashHelper::AddDateTime(TDateTime a_value) { FSB.append(DateTimeText(a_value)); }

void TSignatureHashHelper::AddBoolean(bool a_value) {
    const auto settings = TCryptoKeySettings::Get();
    // The words come from the settings, so signer and validator need the same ones.
    FSB.append(a_value ? settings->SignatureBooleanTrueText : settings->SignatureBooleanFalseText);
}

QString TSignatureHashHelper::DateTimeText(TDateTime a_value) {
    // Milliseconds rounded half to even, as the original's time stamps are.
    const int64_t msecs = int64_t(std::nearbyint(a_value * double(DateTimeCore::kMSecsPerDay)));
    const int64_t days = msecs / DateTimeCore::kMSecsPerDay;
    // Division truncates towards zero and the time uses the absolute value, so a negative value's
    // fraction still counts forward: -1.25 is day -1 at 06:00, "12/29/1899 06:00:00".
    const int64_t timeOfDay = (msecs < 0 ? -msecs : msecs) % DateTimeCore::kMSecsPerDay;
    // The day number is a 32-bit value in the original's time stamp.
    const auto dayNumber = int32_t(uint32_t(uint64_t(kDateDelta + days)));
    uint16_t year = 0, month = 0, day = 0;
    DecodeDayNumber(dayNumber, year, month, day);
    QString text = TwoDigits(month) + QLatin1Char('/') + TwoDigits(day) + QLatin1Char('/') +
                   QString::number(year).rightJustified(4, QLatin1Char('0'));
    // Tests milliseconds, not seconds: half a second past midnight still appends " 00:00:00".
    if (timeOfDay != 0) {
        const int64_t seconds = timeOfDay / 1000;
        text += QLatin1Char(' ') + TwoDigits(int(seconds / 3600)) + QLatin1Char(':') +
                TwoDigits(int(seconds / 60 % 60)) + QLatin1Char(':') + TwoDigits(int(seconds % 60));
    }
    return text;
}

void TSignatureHashHelper::GenerateSignature(QString& a_salt, QString& a_signature) const {
    // Raised before either output is written.
    if (FKey.isEmpty()) throw Exception(u"[Signature].Key is null!"_s);
    a_salt = FRandomString + FTimeStamp;
    a_signature = Signature_HMAC_Base64(FSB, FKey);
}

bool TSignatureHashHelper::Validate(const QString& a_signature) const {
    QString salt, computed;
    GenerateSignature(salt, computed);
    return TBytesHelper::Compare(computed.toUtf8(), a_signature.toUtf8());
}

// --- TSignatureBaseClass ---

TSignatureBaseClass::~TSignatureBaseClass() = default;

void TSignatureBaseClass::Sign() {
    auto helper = TSignatureHashHelper::Create_forSigning();
    SignatureAddFields(*helper);
    QString salt, signature;
    helper->GenerateSignature(salt, signature);
    // Stored only after the signature was computed, so an exception leaves the previous salt and
    // signature in place.
    FSignature_Salt = salt;
    FSignature_Value_Base64 = signature;
}

// A record class that sets no key raises here too, rather than returning false.
bool TSignatureBaseClass::IsSignatureValid() const {
    auto helper = TSignatureHashHelper::Create_forValidating(FSignature_Salt);
    SignatureAddFields(*helper);
    return helper->Validate(FSignature_Value_Base64);
}

void TSignatureBaseClass::SignatureClear() {
    FSignature_Salt.clear();
    FSignature_Value_Base64.clear();
}

// Copies no signed fields; the copied signature matches only if the target's fields and key equal
// the source's.
void TSignatureBaseClass::SignatureDeepCopy(const TSignatureBaseClass* a_source) {
    if (!a_source) {
        SignatureClear();
        return;
    }
    FSignature_Salt = a_source->FSignature_Salt;
    FSignature_Value_Base64 = a_source->FSignature_Value_Base64;
}

// --- free functions ---

QString NowAsUnixTimeText_UTC() { return QString::number(DateTimeCore::DateTimeToUnix(TClock::NowUTC())); }

TDateTime UnixTimeTextToDateTime(const QString& a_text) {
    bool ok = false;
    const qlonglong seconds = a_text.toLongLong(&ok);
    // Text too large for 64 bits also fails the conversion and gives 0.
    if (!ok || seconds <= 0) return 0;
    return DateTimeCore::UTCToLocal(DateTimeCore::UnixToDateTime(seconds));
}

// The 20-byte digest fills seven 3-byte groups, the last one padded, hence 7 * 4 = 28 characters.
QString Signature_HMAC_Base64(const QString& a_text, const QString& a_key) {
    return TBase64EncodingProvider::EncodeOneLine(
        HashFunctions::HMAC(THashType::hp_SHA1, a_text.toUtf8(), a_key.toUtf8()));
}
