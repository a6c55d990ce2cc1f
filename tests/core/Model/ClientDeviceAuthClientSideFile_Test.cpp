/*
 * Checks the authorization record that a client device keeps for itself: its JSON form, its
 * signature, the validity of its code and its storage in a local file. Record supplies a signed
 * sample that the writer, the reader and the file helper pass along, and UgualeA compares the
 * result with the start. The reader and the helper answer unusable content with a null model; the
 * helper's exists flag tells a missing file from an unreadable one.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../LIBRARY/CryptoTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ClientDeviceAuthClientSideFile_Test_detail {

using crypto_test::TCryptoTest;

namespace {
// Sign runs after the fields are set, as it covers their values. The colour is outside the
// signature, which a later test relies on.
TClientDeviceAuth_ClientSide_File Record() {
    TClientDeviceAuth_ClientSide_File r;
    r.FCreateDt = DateTimeCore::EncodeDateTime(2024, 6, 1, 10, 0, 0, 250);
    r.FServerId = u"{SRV}"_s;
    r.FServerAddress = u"127.0.0.1"_s;
    r.FAuthCreatedDt = DateTimeCore::EncodeDateTime(2024, 6, 1, 9, 0, 0, 0);
    r.FAuthExpires = true;
    r.FAuthExpirationDate = DateTimeCore::EncodeDateTime(2030, 1, 1, 0, 0, 0, 0);
    r.FAuthCodeNum = u"123456"_s;
    r.FAuthCodeLong = u"LONG-123456"_s;
    r.FDeviceId = u"{DEV}"_s;
    r.FDeviceKind = TDeviceKind_Enum::dk_Tablet;
    r.FDeviceName = u"Cassa è"_s;
    r.FDeviceBookingCode = u"T"_s;
    r.FDeviceRole = 2;
    r.FDeviceRoleSub = 5;
    r.FColor = 0xFF00FF00;
    r.Sign();
    return r;
}
}  // namespace

using ClientDeviceAuthClientSideFileTest = TCryptoTest;

TEST_F(ClientDeviceAuthClientSideFileTest, WrittenAndReadBackWithValidSignature) {
    const TClientDeviceAuth_ClientSide_File r = Record();
    TClientDeviceAuth_ClientSide_File_JSONWriter writer;
    const QString text = writer.WriteToString(&r);
    EXPECT_TRUE(text.startsWith(u"{\"clientDeviceAuth\":{\"createDt\":\"2024-06-01T10:00:00.250Z\""_s)) << text;
    EXPECT_TRUE(text.contains(u"\"authExpires\":1"_s));
    EXPECT_TRUE(text.contains(u"\"authCode\":\"123456\",\"authCode2\":\"LONG-123456\""_s));
    // 0xFF00FF00 as unsigned decimal, written as text and not as a number.
    EXPECT_TRUE(text.contains(u"\"deviceColor\":\"4278255360\""_s));
    EXPECT_FALSE(text.contains(u"clientData"_s));
    auto back = TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->UgualeA(r));
    EXPECT_TRUE(back->IsSignatureValid());
}

TEST_F(ClientDeviceAuthClientSideFileTest, EditedNameBreaksSignatureButColourDoesNot) {
    TClientDeviceAuth_ClientSide_File r = Record();
    // The colour can be changed without signing again, whereas the device name can't. Zero is
    // still written out as a colour.
    r.FColor = 0;
    EXPECT_TRUE(r.IsSignatureValid());
    TClientDeviceAuth_ClientSide_File_JSONWriter writer;
    EXPECT_TRUE(writer.WriteToString(&r).contains(u"\"deviceColor\":\"0\""_s));
    r.FDeviceName = u"Altro"_s;
    EXPECT_FALSE(r.IsSignatureValid());
}

TEST_F(ClientDeviceAuthClientSideFileTest, AuthCodeValidity) {
    struct Case {
        QString code;
        bool valid;
    };
    // A code is invalid when it is empty or begins with an asterisk or with CANC. The last rule
    // looks at the start and at the case: CANC1 fails, but canc1 and 12CANC pass.
    const Case cases[] = {{u""_s, false},      {u"*123"_s, false}, {u"CANC1"_s, false},
                          {u"canc1"_s, true},  {u"12CANC"_s, true}, {u"123456"_s, true}};
    for (const Case& c : cases) {
        TClientDeviceAuth_ClientSide_File r;
        r.FAuthCodeNum = c.code;
        EXPECT_EQ(r.IsAuthCodeValid(), c.valid) << c.code;
    }
}

TEST_F(ClientDeviceAuthClientSideFileTest, ReaderRefusesOtherRootsAndBadMembers) {
    EXPECT_FALSE(TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(u""_s));
    EXPECT_FALSE(TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(u"{\"other\":{}}"_s));
    EXPECT_FALSE(TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(u"[1]"_s));
    EXPECT_FALSE(TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(
        u"{\"clientDeviceAuth\":{\"deviceKind\":\"x\"}}"_s));
    EXPECT_FALSE(TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(
        u"{\"clientDeviceAuth\":{\"createDt\":\"not a date\"}}"_s));
    // Reading is more lenient than writing: a boolean is taken where the writer puts 1, a number
    // may come as text, and the text null stands for no date and gives 0. A date that can't be
    // parsed is still refused, as just above.
    auto empty = TClientDeviceAuth_ClientSide_File_JSONReader::JSONString_to_Model(
        u"{\"clientDeviceAuth\":{\"authExpires\":true,\"deviceRole\":\"2\",\"createDt\":\"null\"}}"_s);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->FAuthExpires);
    EXPECT_EQ(empty->FDeviceRole, 2);
    EXPECT_EQ(empty->FCreateDt, 0);
}

TEST_F(ClientDeviceAuthClientSideFileTest, RepositorySavesLoadsAndDeletesTheFile) {
    TClientDeviceAuth_ClientSide_File_LocalFileHelper repo;
    bool exists = true;
    // These first checks need a folder in which the file hasn't been saved yet. Deleting a file
    // that isn't there returns false.
    EXPECT_FALSE(repo.LoadFromFile(exists));
    EXPECT_FALSE(exists);
    EXPECT_FALSE(repo.DeleteFile());
    EXPECT_FALSE(repo.SaveToFile(nullptr));

    const TClientDeviceAuth_ClientSide_File r = Record();
    ASSERT_TRUE(repo.SaveToFile(&r));
    // The helper takes no path, so the test opens the file at the application's own location for
    // it. The first three bytes must be the UTF-8 byte order mark.
    QFile f(TAppFileHelper::GetFilePathAndName_Cfg_ClientDeviceAuthJSON());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(3) == QByteArray("\xEF\xBB\xBF"));
    f.close();
    auto back = repo.LoadFromFile(exists);
    EXPECT_TRUE(exists);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->UgualeA(r));

    // Damaged content gives a null model while exists stays true, so a caller can tell it from a
    // device that has no file yet.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{broken");
    f.close();
    EXPECT_FALSE(repo.LoadFromFile(exists));
    EXPECT_TRUE(exists);
    EXPECT_TRUE(repo.DeleteFile());
    EXPECT_FALSE(repo.FileExists());
}

}  // namespace ClientDeviceAuthClientSideFile_Test_detail
