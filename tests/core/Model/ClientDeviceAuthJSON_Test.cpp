/*
 * Checks how authorised device records are written to JSON and read back, singly, as a list and
 * through a file, and does the same for the data of an authorization request. Device builds a
 * signed record, the writer turns it into text, the reader rebuilds it and ExpectSame compares
 * both. The single-record reader answers unusable text with null, while the list reader drops bad
 * items and may end with an empty list. The file functions and the request reader also return an
 * error text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "CryptographyAndDigitalSignature/JSONFileCryptoHelper_Unit.h"
#include "Model/TClientDeviceAuth_JSON_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientDeviceAuthJSON_Test_detail {

using crypto_test::TCryptoTest;

namespace {
// The values are chosen to strain the text form: a key beyond 32 bits, times with milliseconds, a
// negative sub-role and a colour with the top bit set. Sign stays last so that it covers what was
// set before.
std::unique_ptr<TServer_ClientDeviceAuth> Device(const QString& a_name) {
    auto d = std::make_unique<TServer_ClientDeviceAuth>();
    d->FServerRecordPK = 1234567890123LL;
    d->FServerId = u"SRV-UID"_s;
    d->FAuthCreatedDt = DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 15, 20, 500);
    d->FAuthExpires = true;
    d->FAuthExpirationDate = DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 25, 59, 500);
    d->FAuthCodeNum = u"123456"_s;
    d->FAuthCodeLong = u"ABCDEF-123456"_s;
    d->FDeviceId = u"{DEV}"_s;
    d->FDeviceKind = TDeviceKind_Enum::dk_Phone;
    d->FDeviceName = a_name;
    d->FDeviceBookingCode = u"P"_s;
    d->FDeviceRole = 1;
    d->FDeviceRoleSub = -2;
    d->FColor = 0xFFFF0000u;
    d->Sign();
    return d;
}

// Times are compared as whole milliseconds, because a floating-point date may come back from its
// text form with a tiny rounding difference. Salt and signature are compared too, so a reader that
// signed the record anew would fail. EXPECT lets one run report several differing fields.
void ExpectSame(const TServer_ClientDeviceAuth& a, const TServer_ClientDeviceAuth& b) {
    EXPECT_EQ(a.FServerRecordPK, b.FServerRecordPK);
    EXPECT_EQ(a.FServerId, b.FServerId);
    EXPECT_EQ(DateTimeCore::ToMSecs(a.FAuthCreatedDt), DateTimeCore::ToMSecs(b.FAuthCreatedDt));
    EXPECT_EQ(a.FAuthExpires, b.FAuthExpires);
    EXPECT_EQ(DateTimeCore::ToMSecs(a.FAuthExpirationDate), DateTimeCore::ToMSecs(b.FAuthExpirationDate));
    EXPECT_EQ(a.FAuthCodeNum, b.FAuthCodeNum);
    EXPECT_EQ(a.FAuthCodeLong, b.FAuthCodeLong);
    EXPECT_EQ(a.FDeviceId, b.FDeviceId);
    EXPECT_EQ(a.FDeviceKind, b.FDeviceKind);
    EXPECT_EQ(a.FDeviceName, b.FDeviceName);
    EXPECT_EQ(a.FDeviceBookingCode, b.FDeviceBookingCode);
    EXPECT_EQ(a.FDeviceRole, b.FDeviceRole);
    EXPECT_EQ(a.FDeviceRoleSub, b.FDeviceRoleSub);
    EXPECT_EQ(a.FColor, b.FColor);
    EXPECT_EQ(a.FSignature_Salt, b.FSignature_Salt);
    EXPECT_EQ(a.FSignature_Value_Base64, b.FSignature_Value_Base64);
}
}  // namespace

using ClientDeviceAuthJSONTest = TCryptoTest;

TEST_F(ClientDeviceAuthJSONTest, ZeroKeyAndColourAreStillWritten) {
    TServer_ClientDeviceAuth empty;
    // Empty fields are left out, but the numeric key and the colour are written even when zero,
    // the key as a number and the colour as text.
    EXPECT_EQ(TClientDeviceAuth_JSONWriter::WriteToString(&empty),
              u"{\"clientDeviceAuth\":{\"serverId\":0,\"deviceColor\":\"0\"}}"_s);
    EXPECT_TRUE(TClientDeviceAuth_JSONWriter::WriteToString(nullptr).isEmpty());
}

TEST_F(ClientDeviceAuthJSONTest, RecordMembersInOrder) {
    auto d = Device(u"Cassa è"_s);
    const QString text = TClientDeviceAuth_JSONWriter::WriteToString(d.get());
    // Compares the whole text, so the order of members is fixed as well. Salt and signature are
    // taken from the record because Device signs it anew on each call. The accented letter is
    // expected as an escape, which keeps the text in ASCII.
    EXPECT_EQ(text,
              u"{\"clientDeviceAuth\":{\"serverId\":1234567890123,\"serverUId\":\"SRV-UID\","
              u"\"createDt\":\"2024-06-01T10:15:20.500Z\",\"expires\":1,"
              u"\"expirationDate\":\"2024-06-01T10:25:59.500Z\",\"authCode\":\"123456\","
              u"\"authCode2\":\"ABCDEF-123456\",\"deviceId\":\"{DEV}\",\"deviceKind\":3,"
              u"\"deviceName\":\"Cassa \\u00E8\",\"deviceBookingCode\":\"P\",\"deviceRole\":1,"
              u"\"deviceRoleSub\":-2,\"deviceColor\":\"4294901760\",\"signatureData\":\""_s +
                  d->FSignature_Salt + u"\",\"signature\":\""_s + d->FSignature_Value_Base64 + u"\"}}"_s);
    auto back = TClientDeviceAuth_JSONReader::JSONString_to_Model(text);
    ASSERT_TRUE(back);
    ExpectSame(*d, *back);
    EXPECT_TRUE(back->IsSignatureValid());
}

TEST_F(ClientDeviceAuthJSONTest, ExpiresFlagForms) {
    TServer_ClientDeviceAuth notExpiring;
    // A record that doesn't expire has no such member at all, so on reading a missing flag and a 0
    // both mean false.
    EXPECT_FALSE(TClientDeviceAuth_JSONWriter::WriteToString(&notExpiring).contains(u"expires"_s));
    for (const QString& value : {u"true"_s, u"1"_s}) {
        auto r = TClientDeviceAuth_JSONReader::JSONString_to_Model(u"{\"clientDeviceAuth\":{\"expires\":"_s + value +
                                                                   u"}}"_s);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->FAuthExpires) << value.toStdString();
    }
    auto r = TClientDeviceAuth_JSONReader::JSONString_to_Model(u"{\"clientDeviceAuth\":{\"expires\":0}}"_s);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->FAuthExpires);
}

TEST_F(ClientDeviceAuthJSONTest, ColourIsReadIn32Or64Bits) {
    struct Case {
        const char16_t* Member;
        uint32_t Colour;
    };
    // The colour may come as text or as a number, and empty or blank text gives 0. 4294967296001
    // is 1000 times 2^32 plus 1, so cutting it to 32 bits leaves 1.
    const Case cases[] = {{u"\"4294901760\"", 0xFFFF0000u},
                          {u"4294901760", 0xFFFF0000u},
                          {u"\"4294967296001\"", 1u},  // a 64-bit value keeps its low 32 bits
                          {u"\"\"", 0u},
                          {u"\" \"", 0u}};
    for (const Case& c : cases) {
        auto r = TClientDeviceAuth_JSONReader::JSONString_to_Model(u"{\"clientDeviceAuth\":{\"deviceColor\":"_s +
                                                                   QString::fromUtf16(c.Member) + u"}}"_s);
        ASSERT_TRUE(r) << QString::fromUtf16(c.Member).toStdString();
        EXPECT_EQ(r->FColor, c.Colour) << QString::fromUtf16(c.Member).toStdString();
    }
}

TEST_F(ClientDeviceAuthJSONTest, RefusedSingleRecordTexts) {
    // Null is returned for text that isn't JSON, for a wrong or missing root and for a member that
    // can't be converted; one bad member refuses the whole record.
    for (const QString& text : {QString(), u"[]"_s, u"nope"_s, u"{}"_s, u"{\"clientDeviceAuth\":3}"_s,
                                u"{\"clientDeviceAuth\":{\"serverId\":\"abc\"}}"_s,
                                u"{\"clientDeviceAuth\":{\"createDt\":\"not a date\"}}"_s})
        EXPECT_EQ(TClientDeviceAuth_JSONReader::JSONString_to_Model(text), nullptr) << text.toStdString();
}

TEST_F(ClientDeviceAuthJSONTest, ListFormAndItsEmptyCases) {
    TServer_ClientDeviceAuth_List list;
    // The record from Device is a temporary, so the list has to take it over for Items to return
    // it later.
    list.Add(Device(u"A"_s));
    list.Add(Device(u"B"_s));
    const QString text = TClientDeviceAuth_JSONWriter::Serialize(&list);
    EXPECT_TRUE(text.startsWith(u"{\"clientDevicesAuth\":{\"items\":[{\"clientDeviceAuth\":{\"serverId\":"_s));
    auto back = TClientDeviceAuth_JSONReader::Deserialize(text);
    ASSERT_EQ(back->Count(), 2);
    ExpectSame(*list.Items(0), *back->Items(0));
    ExpectSame(*list.Items(1), *back->Items(1));

    // Unlike the single-record reader, Deserialize returns a list even for unusable text, which is
    // why Count can be called on the result without a null check.
    for (const QString& empty : {QString(), u"{}"_s, u"{\"clientDevicesAuth\":{\"items\":[]}}"_s, u"x"_s,
                                 u"{\"clientDevicesAuth\":{\"items\":{}}}"_s})
        EXPECT_EQ(TClientDeviceAuth_JSONReader::Deserialize(empty)->Count(), 0) << empty.toStdString();
    EXPECT_TRUE(TClientDeviceAuth_JSONWriter::Serialize(nullptr).isEmpty());
}

TEST_F(ClientDeviceAuthJSONTest, ListReadingKeepsWhatItCanAndTakesASingleRecordToo) {
    // Of five items two are kept: the number, the record with the bad key and the object with
    // another member are skipped, and reading goes on after each of them. The kept records close
    // up, so B moves from position 4 to 1.
    const QString mixed =
        u"{\"clientDevicesAuth\":{\"items\":[{\"clientDeviceAuth\":{\"deviceName\":\"A\"}},7,"
        u"{\"clientDeviceAuth\":{\"serverId\":\"bad\"}},{\"other\":{}},{\"clientDeviceAuth\":{\"deviceName\":\"B\"}}]}}"_s;
    auto list = TClientDeviceAuth_JSONReader::Deserialize(mixed);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(0)->FDeviceName, u"A"_s);
    EXPECT_EQ(list->Items(1)->FDeviceName, u"B"_s);

    // The temporary record lives until the end of this whole statement, so the raw pointer stays
    // valid while the text is written.
    auto single =
        TClientDeviceAuth_JSONReader::Deserialize(TClientDeviceAuth_JSONWriter::WriteToString(Device(u"S"_s).get()));
    ASSERT_EQ(single->Count(), 1);
    EXPECT_EQ(single->Items(0)->FDeviceName, u"S"_s);
    EXPECT_TRUE(single->Items(0)->IsSignatureValid());
}

TEST_F(ClientDeviceAuthJSONTest, EncryptedListFileRoundTrips) {
    TServer_ClientDeviceAuth_List list;
    list.Add(Device(u"Tablet 1"_s));
    list.Add(Device(u"Telefono 2"_s));
    const QString path = QDir(FDocs.Path()).filePath(u"Cfg/authorisedDevices.json"_s);
    QString error;
    ASSERT_TRUE(TClientDeviceAuth_JSONWriter::WriteToFile(&list, path, true, error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The preamble marks the file as encrypted. It is checked on the raw bytes, as a successful
    // load alone wouldn't show that anything was encrypted.
    EXPECT_TRUE(TJSONFileCryptoHelper::IsSecurePreamble(f.readAll()));
    f.close();
    auto back = TClientDeviceAuth_JSONReader::LoadFromFile(path, error);
    ASSERT_TRUE(back) << error.toStdString();
    ASSERT_EQ(back->Count(), 2);
    ExpectSame(*list.Items(0), *back->Items(0));
    ExpectSame(*list.Items(1), *back->Items(1));
    EXPECT_TRUE(back->Items(1)->IsSignatureValid());

    // The same path is now overwritten without encryption. LoadFromFile takes no flag for this, so
    // it has to find out from the content which form it has.
    ASSERT_TRUE(TClientDeviceAuth_JSONWriter::WriteToFile(&list, path, false, error));
    EXPECT_EQ(TClientDeviceAuth_JSONReader::LoadFromFile(path, error)->Count(), 2);
}

TEST_F(ClientDeviceAuthJSONTest, FileErrors) {
    QString error;
    EXPECT_EQ(TClientDeviceAuth_JSONReader::LoadFromFile(QString(), error), nullptr);
    EXPECT_EQ(error, u"Argument is null: FileName."_s);
    EXPECT_EQ(TClientDeviceAuth_JSONReader::LoadFromFile(QDir(FDocs.Path()).filePath(u"none"_s), error), nullptr);
    EXPECT_EQ(error, u"File does not exist."_s);
    TServer_ClientDeviceAuth_List list;
    EXPECT_FALSE(TClientDeviceAuth_JSONWriter::WriteToFile(&list, QString(), true, error));
    EXPECT_EQ(error, u"Argument is null: FilePathAndName."_s);

    // A file encrypted under another key is an error, not an empty list.
    const QString path = QDir(FDocs.Path()).filePath(u"devices.json"_s);
    list.Add(Device(u"A"_s));
    ASSERT_TRUE(TClientDeviceAuth_JSONWriter::WriteToFile(&list, path, true, error));
    // The order matters: the file is written under the current keys first, and a different key is
    // saved afterwards, so that the reader meets a key that doesn't fit. It returns null here,
    // because an empty list would look like a file with no authorised devices.
    TCryptoKeySettingsValues other = TCryptoKeySettingsValues::Defaults();
    other.SymmetricKeys[0] = QByteArray(32, '\x11');
    ASSERT_TRUE(TCryptoKeySettings::Save(other, error));
    EXPECT_EQ(TClientDeviceAuth_JSONReader::LoadFromFile(path, error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ClientDeviceAuthJSONTest, RequestDataOfStepOneBeforeSigning) {
    TClientRequestData_ClientDeviceAuth data;
    data.AuthRequestStep = 1;
    data.AuthCode = u"123456"_s;
    // An unsigned request leaves out its empty members, signature included, but the device time is
    // written even as 0.
    EXPECT_EQ(TClientRequestData_ClientDeviceAuth_JSONWriter::WriteToString(&data),
              u"{\"clientDeviceAuth_request\":{\"step\":1,\"authCode\":\"123456\",\"clientDeviceDt\":0}}"_s);
    EXPECT_TRUE(TClientRequestData_ClientDeviceAuth_JSONWriter::WriteToString(nullptr).isEmpty());
}

TEST_F(ClientDeviceAuthJSONTest, RequestDataRoundTripsSigned) {
    TClientRequestData_ClientDeviceAuth data;
    data.AuthRequestStep = 3;
    data.AuthCode = u"123456"_s;
    data.ServerId = u"SRV"_s;
    data.ClientDeviceId = u"{DEV}"_s;
    data.ClientDeviceRole = 2;
    data.ClientDeviceDt = 1717236000;
    data.ReqSalt = u"{SALT}"_s;
    // The salt of the request is set before signing, along with the other values. After the round
    // trip the signature must still hold, and changing the code alone must break it.
    data.Sign();
    const QString text = TClientRequestData_ClientDeviceAuth_JSONWriter::WriteToString(&data);
    EXPECT_TRUE(text.contains(u"\"signatureValue\":\""_s + data.FSignature_Value_Base64));
    QString error;
    auto back = TClientRequestData_ClientDeviceAuth_JSONReader::JSONString_to_Model(text, error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(back->AuthRequestStep, 3);
    EXPECT_EQ(back->ClientDeviceRole, 2);
    EXPECT_EQ(back->ClientDeviceDt, 1717236000);
    EXPECT_EQ(back->ReqSalt, u"{SALT}"_s);
    EXPECT_TRUE(back->IsSignatureValid());
    back->AuthCode = u"654321"_s;
    EXPECT_FALSE(back->IsSignatureValid());
}

TEST_F(ClientDeviceAuthJSONTest, RequestDataReaderErrors) {
    struct Case {
        const char16_t* Text;
        const char16_t* Error;
    };
    // Each stage of reading has its own message: blank text, broken JSON, a root that isn't an
    // object, and a root without the request member. The length given is that of the input; both
    // {oops and [1,2] have 5 characters.
    const Case cases[] = {
        {u"   ", u"[DeviceAuthRequestDeserializer] JSONText is empty."},
        {u"{oops", u"[DeviceAuthRequestDeserializer] Deserialize failed. JSONText length: 5."},
        {u"[1,2]", u"[DeviceAuthRequestDeserializer] Root class name: \"TJSONArray\". JSONText length: 5."},
        {u"{\"clientDeviceAuth\":{}}", u"[DeviceAuthRequestDeserializer] Parse failed."},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_EQ(
            TClientRequestData_ClientDeviceAuth_JSONReader::JSONString_to_Model(QString::fromUtf16(c.Text), error),
            nullptr);
        EXPECT_EQ(error, QString::fromUtf16(c.Error));
    }
    QString error;
    auto text = u"{\"clientDeviceAuth_request\":{\"step\":\"2\"}}"_s;
    auto step = TClientRequestData_ClientDeviceAuth_JSONReader::JSONString_to_Model(text, error);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->AuthRequestStep, 2);  // the integer value of the member's text
    // Text that isn't a number refuses the whole request and leaves an error, so a bad step can't
    // pass as step 0.
    EXPECT_EQ(TClientRequestData_ClientDeviceAuth_JSONReader::JSONString_to_Model(
                  u"{\"clientDeviceAuth_request\":{\"step\":\"x\"}}"_s, error),
              nullptr);
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace ClientDeviceAuthJSON_Test_detail
