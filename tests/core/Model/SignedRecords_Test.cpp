/*
 * Checks how records are signed and verified: a record adds its fields to a helper as text, Sign
 * stores a fresh salt and the HMAC of salt plus fields, and IsSignatureValid computes it again
 * under the key for that record class. The tests sign sample records, change one thing and see
 * whether the signature still holds, which fixes the field order, the text forms and the fields
 * left out. The remaining tests cover time conversion, the expiry of authorised devices and the
 * list that owns them. Keys come from shared settings.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Model/TClientGenericRequest_Unit.h"
#include "Model/TServer_ClientDeviceAuth_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

using namespace Qt::StringLiterals;

namespace SignedRecords_Test_detail {

using crypto_test::TCryptoTest;

namespace {
// Left at their defaults, the time arguments give midnight, which the signed text writes as a date
// alone.
TDateTime SignedRecords_Test_At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTimeCore::EncodeDateTime(y, mo, d, h, mi, s, ms);
}

TClientGenericRequest SampleRequest() {
    TClientGenericRequest r;
    // The half second leaves room to add 300 ms without reaching the next second, which would
    // change the signed text.
    r.ClientDtUTC = SignedRecords_Test_At(2024, 6, 1, 10, 15, 20, 500);
    r.ClientId = u"client"_s;
    r.RequestId = u"{0F8FAD5B-D9CB-469F-A165-70867728950E}"_s;
    r.RequestTitle = u"ClientDeviceAuth Start"_s;
    r.DataTitle = u"ClientDeviceAuth"_s;
    r.DataFormat = TRESTDataFormat::df_plain;
    r.Data = u"payload"_s;
    r.Auth_Salt = u"as"_s;
    r.Auth_Value = u"av"_s;
    return r;
}

TServer_ClientDeviceAuth SampleDevice() {
    TServer_ClientDeviceAuth d;
    d.FServerRecordPK = 42;
    d.FServerId = u"SRV-1"_s;
    d.FAuthCreatedDt = SignedRecords_Test_At(2024, 6, 1, 10, 15, 20, 500);
    d.FAuthExpires = true;
    d.FAuthExpirationDate = SignedRecords_Test_At(2024, 6, 1, 10, 25, 59, 500);
    d.FAuthCodeLong = u"LONGCODE"_s;
    d.FAuthCodeNum = u"123456"_s;
    d.FDeviceId = u"DEV-9"_s;
    d.FDeviceKind = TDeviceKind_Enum::dk_Tablet;
    d.FDeviceName = u"Cassa spiaggia"_s;
    d.FDeviceBookingCode = u"T1"_s;
    d.FDeviceRole = 2;
    d.FDeviceRoleSub = 7;
    d.FColor = 0xFF336699u;
    return d;
}

// A record class that forgets its key.
class TKeylessRecord final : public TSignatureBaseClass {
public:
    // Only the field list is supplied. The class still compiles, so the absent key shows up at run
    // time, when a record is signed or validated.
    void SignatureAddFields(TSignatureHashHelper& a_helper) const override { a_helper.AddString(u"x"_s); }
};
}  // namespace

using SignedRecordTest = TCryptoTest;

TEST(SignatureHashHelper, DateTimeTexts) {
    struct Case {
        TDateTime Value;
        const char16_t* Text;
    };
    // In the last two rows a huge day count runs past a 16-bit year. 1700000000 days reach the
    // year 4656341, and 4656341 - 71 * 65536 = 3285. These texts enter signatures, so a wider year
    // would change the signed value.
    const Case cases[] = {
        {0, u"12/30/1899"},
        {SignedRecords_Test_At(2024, 6, 1), u"06/01/2024"},
        {SignedRecords_Test_At(2024, 6, 1, 10, 15, 20), u"06/01/2024 10:15:20"},
        {SignedRecords_Test_At(2024, 6, 1, 10, 15, 20, 999), u"06/01/2024 10:15:20"},
        {SignedRecords_Test_At(2024, 12, 31, 0, 0, 0, 1), u"12/31/2024 00:00:00"},
        {SignedRecords_Test_At(2024, 2, 29, 23, 59, 59), u"02/29/2024 23:59:59"},
        {SignedRecords_Test_At(1970, 1, 1, 8, 5, 3), u"01/01/1970 08:05:03"},
        // Unix seconds taken as days: the 16-bit civil year.
        {TDateTime(1700000000), u"11/28/3285"},
        {TDateTime(1717236000), u"06/22/50476"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSignatureHashHelper::DateTimeText(c.Value), QString::fromUtf16(c.Text)) << c.Value;
    // Only an exact midnight drops the time: milliseconds alone do not change the text.
    EXPECT_EQ(TSignatureHashHelper::DateTimeText(SignedRecords_Test_At(2024, 6, 1, 9, 0, 0, 1)),
              TSignatureHashHelper::DateTimeText(SignedRecords_Test_At(2024, 6, 1, 9, 0, 0, 900)));
    // One millisecond past midnight is enough to bring the time back, as 00:00:00.
    EXPECT_NE(TSignatureHashHelper::DateTimeText(SignedRecords_Test_At(2024, 6, 1)),
              TSignatureHashHelper::DateTimeText(SignedRecords_Test_At(2024, 6, 1, 0, 0, 0, 1)));
}

TEST_F(SignedRecordTest, BooleanTextsAreTheSettingsAndDiffer) {
    auto t = TSignatureHashHelper::Create_forValidating(QString());
    t->Add(true);
    auto f = TSignatureHashHelper::Create_forValidating(QString());
    f->Add(false);
    EXPECT_EQ(t->SignedText(), TCryptoKeySettings::Get()->SignatureBooleanTrueText);
    EXPECT_EQ(f->SignedText(), TCryptoKeySettings::Get()->SignatureBooleanFalseText);
    EXPECT_EQ(t->SignedText().size(), 32);
    EXPECT_NE(t->SignedText(), f->SignedText());
}

TEST_F(SignedRecordTest, SaltIsRandomPartThenUnixTime) {
    TClientGenericRequest r = SampleRequest();
    r.Sign();
    // 27 random characters come first, then the Unix time in digits.
    static const QRegularExpression shape(u"^[0-9A-Za-z+\\-/*_]{27}[0-9]+$"_s);
    EXPECT_TRUE(shape.match(r.FSignature_Salt).hasMatch()) << r.FSignature_Salt.toStdString();
    EXPECT_EQ(r.FSignature_Value_Base64.size(), 28);
    const QString firstSalt = r.FSignature_Salt;
    const QString firstValue = r.FSignature_Value_Base64;
    EXPECT_TRUE(r.IsSignatureValid());
    // Signing again draws a new salt, so the value changes although no field did. The random part
    // makes the salts differ even within the same second.
    r.Sign();
    EXPECT_NE(r.FSignature_Salt, firstSalt);
    EXPECT_NE(r.FSignature_Value_Base64, firstValue);
    EXPECT_TRUE(r.IsSignatureValid());
}

TEST_F(SignedRecordTest, RequestSignedTextIsTheFieldsInOrderUnderItsKey) {
    TClientGenericRequest r = SampleRequest();
    r.Sign();
    // The salt leads and the fields follow with nothing between them. The half second of
    // ClientDtUTC is dropped, and df_plain is written as 1. Moving a field in SignatureAddFields
    // would break this match and the signatures already made.
    const QString text = r.FSignature_Salt + u"06/01/2024 10:15:20"_s + u"client"_s + r.RequestId +
                         u"ClientDeviceAuth Start"_s + u"ClientDeviceAuth"_s + u"1"_s + u"payload"_s + u"as"_s +
                         u"av"_s;
    // The key is picked by the enum's numeric value, so the order of TSignedRecordKeyId decides
    // which key a record class gets.
    const QString key =
        TCryptoKeySettings::Get()->SignedRecordKeys[size_t(TSignedRecordKeyId::srk_ClientGenericRequest)];
    EXPECT_EQ(r.FSignature_Value_Base64, Signature_HMAC_Base64(text, key));
}

TEST_F(SignedRecordTest, DeviceAuthRequestDataSignsItsClockAsADate) {
    TClientRequestData_ClientDeviceAuth step1;
    step1.AuthRequestStep = 1;
    step1.AuthCode = u"123456"_s;
    step1.Sign();
    const QString key =
        TCryptoKeySettings::Get()->SignedRecordKeys[size_t(TSignedRecordKeyId::srk_ClientRequestData_ClientDeviceAuth)];
    // 1123456 is step 1 followed by the code 123456. The unset clock still adds the date of day 0,
    // while the unset texts add nothing.
    EXPECT_EQ(step1.FSignature_Value_Base64,
              Signature_HMAC_Base64(step1.FSignature_Salt + u"1123456"_s + u"12/30/1899"_s, key));

    TClientRequestData_ClientDeviceAuth step3 = step1;
    step3.AuthRequestStep = 3;
    step3.ServerId = u"SRV"_s;
    step3.ClientDeviceId = u"DEV"_s;
    // Unix seconds, yet the signature reads them as a count of days, which gives 11/28/3285 in the
    // text below.
    step3.ClientDeviceDt = 1700000000;
    step3.ReqSalt = u"RS"_s;
    step3.Sign();
    EXPECT_EQ(step3.FSignature_Value_Base64,
              Signature_HMAC_Base64(step3.FSignature_Salt + u"3123456SRVDEV11/28/3285RS"_s, key));
    step3.ClientDeviceRole = 3;  // not signed
    EXPECT_TRUE(step3.IsSignatureValid());
    // One second more counts as one day more in the signed text, so even this small change is
    // noticed.
    step3.ClientDeviceDt += 1;
    EXPECT_FALSE(step3.IsSignatureValid());
}

TEST_F(SignedRecordTest, EverySignedFieldOfARequestCounts) {
    const std::vector<std::function<void(TClientGenericRequest&)>> changes = {
        [](TClientGenericRequest& r) { r.ClientDtUTC += DateTimeCore::kOneSecond; },
        [](TClientGenericRequest& r) { r.ClientId += u"x"_s; },
        [](TClientGenericRequest& r) { r.RequestId = u"{00000000-0000-0000-0000-000000000001}"_s; },
        [](TClientGenericRequest& r) { r.RequestTitle = u"ClientDeviceAuth Check"_s; },
        [](TClientGenericRequest& r) { r.DataTitle.clear(); },
        [](TClientGenericRequest& r) { r.DataFormat = TRESTDataFormat::df_base64; },
        [](TClientGenericRequest& r) { r.Data = u"Payload"_s; },
        [](TClientGenericRequest& r) { r.Auth_Salt = u"aS"_s; },
        [](TClientGenericRequest& r) { r.Auth_Value = u"av "_s; },
        [](TClientGenericRequest& r) { r.FSignature_Salt += u"0"_s; },
        [](TClientGenericRequest& r) { r.FSignature_Value_Base64[3] = QLatin1Char('#'); },
    };
    // Each change starts from a newly signed request, so a failure points to that change alone;
    // the index printed is its place in the list.
    for (size_t i = 0; i < changes.size(); ++i) {
        TClientGenericRequest r = SampleRequest();
        r.Sign();
        ASSERT_TRUE(r.IsSignatureValid());
        changes[i](r);
        EXPECT_FALSE(r.IsSignatureValid()) << "change " << i;
    }
    // Milliseconds are not part of the signed text.
    TClientGenericRequest r = SampleRequest();
    r.Sign();
    r.ClientDtUTC += 300 * DateTimeCore::kOneMillisecond;
    EXPECT_TRUE(r.IsSignatureValid());
}

TEST_F(SignedRecordTest, FieldsLeftOutOfTheSignatureMayChange) {
    TServerGenericResponse response;
    response.ServerDtUTC = SignedRecords_Test_At(2024, 6, 1, 10, 0, 0);
    response.ResponseTo_RequestId = u"{REQ}"_s;
    response.ResponseBool = true;
    response.Sign();
    response.ServerDisplayText = u"Another name"_s;
    EXPECT_TRUE(response.IsSignatureValid());
    response.ResponseBool = false;
    EXPECT_FALSE(response.IsSignatureValid());
    // Put back first, so that the next refusal can only come from the request id.
    response.ResponseBool = true;
    response.ResponseTo_RequestId = u"{OTHER}"_s;
    EXPECT_FALSE(response.IsSignatureValid());

    TServer_ClientDeviceAuth device = SampleDevice();
    device.Sign();
    // Colour, record number and server id can change after signing without a new signature; the
    // sub-role below cannot.
    device.FColor = 0xFF000000u;
    device.FServerRecordPK = 7;
    device.FServerId = u"SRV-2"_s;
    EXPECT_TRUE(device.IsSignatureValid());
    device.FDeviceRoleSub = 8;
    EXPECT_FALSE(device.IsSignatureValid());
}

TEST_F(SignedRecordTest, FieldsAreJoinedWithoutSeparators) {
    TClientGenericRequest a = SampleRequest();
    a.Auth_Salt = u"ab"_s;
    a.Auth_Value = u"c"_s;
    a.Sign();
    TClientGenericRequest b = a;
    b.Auth_Salt = u"a"_s;
    b.Auth_Value = u"bc"_s;
    // ab + c and a + bc both join to abc, so the signature copied from a also fits b. Adding
    // separators would change the signed text and make records signed earlier invalid.
    EXPECT_TRUE(b.IsSignatureValid());
}

TEST_F(SignedRecordTest, UnsignedRecordIsInvalidAndKeylessRecordRaises) {
    TClientGenericRequest r = SampleRequest();
    EXPECT_FALSE(r.SignatureExists());
    EXPECT_FALSE(r.IsSignatureValid());
    r.Sign();
    EXPECT_TRUE(r.SignatureExists());
    r.SignatureClear();
    EXPECT_FALSE(r.IsSignatureValid());

    TKeylessRecord keyless;
    // Written out instead of EXPECT_THROW because the message is compared too.
    try {
        keyless.Sign();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[Signature].Key is null!"_s);
    }
    // An unsigned record with a key merely counts as invalid, but a class without a key raises
    // here as well.
    EXPECT_THROW((void)keyless.IsSignatureValid(), Exception);
}

TEST_F(SignedRecordTest, AnotherKeyRefusesTheRecord) {
    TServer_ClientDeviceAuth device = SampleDevice();
    device.Sign();
    // Starts from the defaults and changes the key of this record class alone. Once saved, the new
    // key applies to the next check, so the old signature fails until the record is signed again.
    TCryptoKeySettingsValues other = TCryptoKeySettingsValues::Defaults();
    other.SignedRecordKeys[size_t(TSignedRecordKeyId::srk_Server_ClientDeviceAuth)] = QString(32, QLatin1Char('5'));
    QString error;
    ASSERT_TRUE(TCryptoKeySettings::Save(other, error)) << error.toStdString();
    EXPECT_FALSE(device.IsSignatureValid());
    device.Sign();
    EXPECT_TRUE(device.IsSignatureValid());
}

TEST_F(SignedRecordTest, SignatureDeepCopyAndClones) {
    TServer_ClientDeviceAuth device = SampleDevice();
    device.Sign();
    // The clone takes the signature along with the fields, so it is valid without being signed
    // again.
    auto clone = device.DeepClone();
    EXPECT_EQ(clone->FSignature_Value_Base64, device.FSignature_Value_Base64);
    EXPECT_EQ(clone->FDeviceName, device.FDeviceName);
    EXPECT_EQ(clone->FColor, device.FColor);
    EXPECT_TRUE(clone->IsSignatureValid());
    TServer_ClientDeviceAuth other;
    other.SignatureDeepCopy(&device);
    EXPECT_EQ(other.FSignature_Salt, device.FSignature_Salt);
    // A null source clears the signature, whereas DeepCopyFrom raises on null.
    other.SignatureDeepCopy(nullptr);
    EXPECT_TRUE(other.FSignature_Salt.isEmpty());
    EXPECT_THROW(other.DeepCopyFrom(nullptr), Exception);
    device.Clear();
    EXPECT_TRUE(device.FDeviceName.isEmpty());
    EXPECT_FALSE(device.SignatureExists());
    EXPECT_EQ(device.FColor, 0u);
}

TEST(SignatureFreeFunctions, UnixTimeTexts) {
    // Text that is not wholly a number gives 0, and so do zero and negative values.
    for (const QString& text : {QString(), u"abc"_s, u"0"_s, u"-5"_s, u"12x"_s})
        EXPECT_EQ(UnixTimeTextToDateTime(text), 0.0) << text.toStdString();
    EXPECT_EQ(UnixTimeTextToDateTime(u"1717236000"_s),
              DateTimeCore::UTCToLocal(DateTimeCore::UnixToDateTime(1717236000)));
    bool ok = false;
    EXPECT_GT(NowAsUnixTimeText_UTC().toLongLong(&ok), 1700000000);
    EXPECT_TRUE(ok);
}

TEST(SignatureFreeFunctions, HMACSHA1Base64) {
    // Other tests here compute their expected values with this same function, so this fixed text,
    // key and result are what tie them to real HMAC-SHA1.
    EXPECT_EQ(Signature_HMAC_Base64(u"The quick brown fox jumps over the lazy dog"_s, u"key"_s),
              u"3nybhbi3iqa8ino29wqQcBydtNk="_s);
}

// --- authorised device record ---

TEST(ServerClientDeviceAuth, ExpiryInMinutesMovesToSecond59) {
    TServer_ClientDeviceAuth d;
    d.FAuthCreatedDt = SignedRecords_Test_At(2024, 6, 1, 10, 15, 20, 500);
    // 10:15:20.500 plus ten minutes is 10:25:20.500; the seconds then move to 59 and the
    // milliseconds stay. A count of 0 means no expiry, and a record without a creation date
    // raises.
    d.ExpirationDate_ExpiresInMinutes(10);
    EXPECT_TRUE(d.FAuthExpires);
    EXPECT_EQ(DateTimeCore::ToMSecs(d.FAuthExpirationDate), DateTimeCore::ToMSecs(SignedRecords_Test_At(2024, 6, 1, 10, 25, 59, 500)));
    d.ExpirationDate_ExpiresInMinutes(0);
    EXPECT_FALSE(d.FAuthExpires);
    EXPECT_EQ(d.FAuthExpirationDate, 0.0);
    TServer_ClientDeviceAuth notCreated;
    EXPECT_THROW(notCreated.ExpirationDate_ExpiresInMinutes(5), Exception);
}

TEST(ServerClientDeviceAuth, ExpiredAndSecondsRemaining) {
    // The destructor releases the fixed clock however the test ends, so later tests do not inherit
    // it.
    struct FixedClock {
        ~FixedClock() { TClock::SetFixedNow(0); }
    } restore;
    TServer_ClientDeviceAuth d;
    TClock::SetFixedNow(SignedRecords_Test_At(2024, 6, 1, 12, 0, 0));
    d.CreatedDt_SetNowUTC();
    d.ExpirationDate_ExpiresInMinutes(10);
    int64_t total = 0, remaining = 0;
    d.GetSecondsRemaining(total, remaining);
    // Ten minutes from 12:00:00, moved to second 59, end at 12:10:59: 10 * 60 + 59 = 659.
    EXPECT_EQ(total, 659);
    EXPECT_EQ(remaining, 659);
    EXPECT_FALSE(d.IsExpired());

    TClock::SetFixedNow(SignedRecords_Test_At(2024, 6, 1, 13, 0, 0));
    EXPECT_TRUE(d.IsExpired());
    d.GetSecondsRemaining(total, remaining);
    EXPECT_EQ(total, 659);
    // At 13:00:00 the expiry is 2941 seconds past, but the remainder stops at 0 and does not go
    // negative.
    EXPECT_EQ(remaining, 0);

    d.ExpirationDate_NotExpires();
    EXPECT_FALSE(d.IsExpired());
    d.GetSecondsRemaining(total, remaining);
    EXPECT_EQ(total, 0);
    d.FAuthExpires = true;  // expires, but without a date
    EXPECT_THROW((void)d.IsExpired(), Exception);
    EXPECT_THROW(d.GetSecondsRemaining(total, remaining), Exception);
}

TEST(ServerClientDeviceAuthList, OwnsAndExtracts) {
    TServer_ClientDeviceAuth_List list;
    EXPECT_EQ(list.ExtractFirst(), nullptr);
    // A null entry is ignored, so the count stays 0.
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 0);
    auto a = std::make_unique<TServer_ClientDeviceAuth>();
    a->FDeviceName = u"A"_s;
    auto b = std::make_unique<TServer_ClientDeviceAuth>();
    b->FDeviceName = u"B"_s;
    list.Add(std::move(a));
    list.Add(std::move(b));
    // Taken before the extraction, the clone has its own entries and still counts 2 afterwards.
    auto clone = list.DeepClone();
    // Ownership passes to the caller and the remaining entry moves up to index 0.
    auto first = list.ExtractFirst();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FDeviceName, u"A"_s);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->FDeviceName, u"B"_s);
    EXPECT_EQ(clone->Count(), 2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace SignedRecords_Test_detail
