/*
 * Checks the authorization file of a device from the signed model through JSON text to the file on
 * disk and back. Model builds and signs the sample, the writer and reader convert it, and the file
 * helper adds path checks, messages and the exists flag. The signature travels inside the text, so
 * a model read back can be checked without the object it came from.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QDir>
#include <QFile>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Model/DispositiviAutorizzati_ConnettiConFile/TAutorizzazioneDispositivo_FileJSON_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace AuthorizationFile_Test_detail {

using crypto_test::TCryptoTest;

namespace {
// Sign comes last because it covers values set before it; a signed field changed afterwards would
// make IsSignatureValid false.
TAutorizzazioneDispositivo_FileJSON Model() {
    TAutorizzazioneDispositivo_FileJSON m;
    m.FCreate_DateTimeUTC = DateTimeCore::EncodeDateTime(2024, 6, 1, 8, 0, 0, 125);
    m.FServerId = u"{SERVER}"_s;
    m.FServerIPs = {u"192.168.1.10"_s, u"10.0.0.4"_s};
    m.FAuthCreatedDt = DateTimeCore::EncodeDateTime(2024, 6, 1, 7, 0, 0, 0);
    m.FAuthExpires = true;
    m.FAuthExpirationDate = DateTimeCore::EncodeDateTime(2024, 6, 2, 7, 0, 0, 0);
    m.FAuthCode = u"778899"_s;
    m.FDeviceId = u"{DEV}"_s;
    m.FDeviceKind = TDeviceKind_Enum::dk_PC;
    m.FDeviceName = u"Cassa 2"_s;
    m.FDeviceBookingCode = u"C2"_s;
    m.FDeviceRole = 1;
    m.FDeviceRoleSub = 3;
    m.FColor = 0xFF112233u;
    m.Sign();
    return m;
}
}  // namespace

using AuthorizationFileTest = TCryptoTest;

TEST_F(AuthorizationFileTest, WrittenAndReadBackEqualWithValidSignature) {
    const TAutorizzazioneDispositivo_FileJSON m = Model();
    const QString text = TAutorizzazioneDispositivo_FileJSON_JSONWriter().Obj_to_String(&m);
    // The comparison stops at the opening quote of the id, since Model doesn't set that value.
    // Version 1 isn't set there either and comes from the new object.
    EXPECT_TRUE(text.startsWith(u"{\"calvexa_clientAuthConnectionInfo\":{\"version\":1,\"id\":\""_s)) << text;
    EXPECT_TRUE(text.contains(
        u"\"issuer\":{\"serverId\":\"{SERVER}\",\"serverLocalAddresses\":[\"192.168.1.10\",\"10.0.0.4\"]}"_s));
    // The colour is written as decimal text of the unsigned value: 0xFF112233 is 4279312947, which
    // would not fit a signed 32-bit number.
    EXPECT_TRUE(text.contains(u"\"color\":\"4279312947\""_s));
    TAutorizzazioneDispositivo_FileJSON_JSONReader reader;
    auto back = reader.String_to_Obj(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->UgualeA(m));
    EXPECT_TRUE(back->IsSignatureValid());
    // The server addresses are part of the signed data, so one more entry is enough to break the
    // signature.
    back->FServerIPs.append(u"1.2.3.4"_s);
    EXPECT_FALSE(back->IsSignatureValid());
}

TEST_F(AuthorizationFileTest, UnwrappedRootAndRepeatedAddressesAndEmptyObject) {
    TAutorizzazioneDispositivo_FileJSON_JSONReader reader;
    // The members stand directly at the root here, without the wrapping member that the writer
    // adds. Of the three addresses the repeated one is dropped and the order of the others is
    // kept.
    auto m = reader.String_to_Obj(
        u"{\"version\":2,\"issuer\":{\"serverLocalAddresses\":[\"1.1.1.1\",\"1.1.1.1\",\"2.2.2.2\"]},"
        u"\"authorization\":{\"expires\":true,\"code\":\"\"}}"_s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->FVersion, 2);
    EXPECT_EQ(m->FServerIPs, (QStringList{u"1.1.1.1"_s, u"2.2.2.2"_s}));
    EXPECT_TRUE(m->FAuthExpires);
    auto empty = reader.String_to_Obj(u"{}"_s);
    ASSERT_TRUE(empty);
    // An empty object is accepted, and its version is 0 because the text has none; the 1 of a
    // newly made object does not survive reading.
    EXPECT_EQ(empty->FVersion, 0);
    EXPECT_TRUE(empty->FCreate_Id.isEmpty());
    EXPECT_FALSE(reader.String_to_Obj(u"{\"issuer\":5}"_s));
    EXPECT_FALSE(reader.String_to_Obj(u"not json"_s));
}

TEST_F(AuthorizationFileTest, NotExpiringWritesNoExpiresMemberAndEmptyCodeIsWritten) {
    TAutorizzazioneDispositivo_FileJSON m;
    // A single empty address counts as no address, so the whole list member is left out.
    m.FServerIPs = {u""_s};
    const QString text = TAutorizzazioneDispositivo_FileJSON_JSONWriter().Obj_to_String(&m);
    EXPECT_FALSE(text.contains(u"expires\""_s));
    EXPECT_TRUE(text.contains(u"\"code\":\"\""_s));
    EXPECT_FALSE(text.contains(u"serverLocalAddresses"_s));
    EXPECT_TRUE(text.contains(u"\"expirationDt\":\"\""_s));
    EXPECT_THROW(TConnectionAuthorizationFileModelSerializer().Serialize(nullptr), Exception);
}

TEST_F(AuthorizationFileTest, FileHelperSavesAndLoads) {
    TConnectionAuthorizationFileHelper helper;
    const QString path = QDir(FDocs.Path()).filePath(u"device.cxcauth"_s);
    // Starts with the opposite of the expected value, so the check proves that the helper sets it.
    bool exists = true;
    QString error;
    EXPECT_FALSE(helper.LoadFromFile(path, exists, error));
    EXPECT_FALSE(exists);
    EXPECT_EQ(error, u"Il file \""_s + path + u"\" non esiste."_s);
    // Name and model are both missing here; the message shows that the name is checked first.
    EXPECT_FALSE(helper.SaveToFile(u""_s, nullptr, error));
    EXPECT_EQ(error, u"Nome del file non specificato."_s);
    EXPECT_FALSE(helper.SaveToFile(path, nullptr, error));
    EXPECT_EQ(error, u"Modello non specificato."_s);

    const TAutorizzazioneDispositivo_FileJSON m = Model();
    ASSERT_TRUE(helper.SaveToFile(path, &m, error)) << error;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(3) == QByteArray("\xEF\xBB\xBF"));
    f.close();
    auto back = helper.LoadFromFile(path, exists, error);
    ASSERT_TRUE(back);
    EXPECT_TRUE(exists);
    EXPECT_TRUE(back->IsSignatureValid());

    // A file of blanks gives no model but also no error text, so callers must test the returned
    // pointer and not the error.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("   \n ");
    f.close();
    EXPECT_FALSE(helper.LoadFromFile(path, exists, error));
    EXPECT_TRUE(exists);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(helper.DeleteFile(path));
    EXPECT_FALSE(helper.FileExists(path));
}

}  // namespace AuthorizationFile_Test_detail
