#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"
#include "CryptoTestSupport.h"
#include "CryptographyAndDigitalSignature/JSONFileCryptoHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace JSONFileCryptoHelper_Test_detail {

namespace {
class JSONFileCryptoHelperTest : public crypto_test::TCryptoTest {
protected:
    QString Path(const QString& a_name) const { return QDir(FDocs.Path()).filePath(a_name); }
    QString WriteBytes(const QString& a_name, const QByteArray& a_bytes) const {
        QFile f(Path(a_name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a_bytes);
        return Path(a_name);
    }
    static QByteArray ReadBytes(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString Load(const QString& a_path, bool* a_ok = nullptr) {
        QString text, error;
        const bool ok = TJSONFileCryptoHelper::LoadJSONTextFromFile(a_path, text, error);
        if (a_ok) *a_ok = ok;
        return text;
    }
};

const QString kJSON = u"{\"clientDevicesAuth\":{\"items\":[{\"clientDeviceAuth\":{\"deviceName\":\"Cassa è 1\"}}]}}"_s;
const QByteArray kBOM("\xEF\xBB\xBF");
}  // namespace

TEST_F(JSONFileCryptoHelperTest, EncryptedFileRoundTripsAndHasTheLayout) {
    const QString path = Path(u"sub/devices.json"_s);
    QString error;
    ASSERT_TRUE(TJSONFileCryptoHelper::SaveJSONTextToFile(kJSON, path, true, error)) << error.toStdString();
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.startsWith(QByteArray("SP03\0\0\0\0", 8)));
    EXPECT_EQ((bytes.size() - 8 - 16) % 16, 0);
    EXPECT_GT(bytes.size(), 8 + 16);
    bool ok = false;
    EXPECT_EQ(Load(path, &ok), kJSON);
    EXPECT_TRUE(ok);

    ASSERT_TRUE(TJSONFileCryptoHelper::SaveJSONTextToFile(kJSON, path, true, error));
    EXPECT_NE(ReadBytes(path), bytes);  // a new IV each time
}

TEST_F(JSONFileCryptoHelperTest, PlainFileHasTheByteOrderMark) {
    const QString path = Path(u"plain.json"_s);
    QString error;
    ASSERT_TRUE(TJSONFileCryptoHelper::SaveJSONTextToFile(kJSON, path, false, error));
    EXPECT_EQ(ReadBytes(path), kBOM + kJSON.toUtf8());
    EXPECT_EQ(Load(path), kJSON);
    ASSERT_TRUE(TJSONFileCryptoHelper::SaveJSONTextToFile(QString(), path, true, error));
    EXPECT_TRUE(ReadBytes(path).isEmpty());
}

TEST_F(JSONFileCryptoHelperTest, PlainFormsAllLoadAsText) {
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QString Text;
    };
    const Case cases[] = {
        {"object", "{\"a\":1}", u"{\"a\":1}"_s},
        {"bom and array", kBOM + "[ {\"a\":1} ]", u"[ {\"a\":1} ]"_s},
        {"ascii not json", "hello world", u"hello world"_s},
        {"utf8 not json", "perch\xC3\xA9", u"perché"_s},
        {"just the bom", kBOM, QString()},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(Load(WriteBytes(QString::fromLatin1(c.Name), c.Bytes), &ok), c.Text) << c.Name;
        EXPECT_TRUE(ok) << c.Name;
    }
}

TEST_F(JSONFileCryptoHelperTest, PreambleAloneIsTheEmptyText) {
    bool ok = false;
    EXPECT_TRUE(Load(WriteBytes(u"p"_s, TJSONFileCryptoHelper::GetSecurePreambleBytes()), &ok).isEmpty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Load(WriteBytes(u"bp"_s, kBOM + TJSONFileCryptoHelper::GetSecurePreambleBytes()), &ok).isEmpty());
    EXPECT_TRUE(ok);
}

TEST_F(JSONFileCryptoHelperTest, EncryptedWithoutPreambleAndAfterAByteOrderMarkLoad) {
    const QByteArray body = TJSONFileCryptoHelper::EncryptJSONText(kJSON);
    EXPECT_EQ(Load(WriteBytes(u"raw"_s, body)), kJSON);
    EXPECT_EQ(Load(WriteBytes(u"bom"_s, kBOM + TJSONFileCryptoHelper::GetSecurePreambleBytes() + body)), kJSON);
}

TEST_F(JSONFileCryptoHelperTest, FailedDecryptionIsAnErrorNotAnEmptyText) {
    const QString path = Path(u"enc.json"_s);
    QString error;
    ASSERT_TRUE(TJSONFileCryptoHelper::SaveJSONTextToFile(kJSON, path, true, error));
    const QByteArray good = ReadBytes(path);

    // Damaged last block, cut-off cipher text, nothing after the IV, bytes that are not UTF-8.
    QByteArray damaged = good;
    damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 0x5A);
    const QByteArray cases[] = {damaged, good.left(good.size() - 5), good.left(8 + 16),
                                QByteArray("\xFF\xFE\x00\x01", 4)};
    for (const QByteArray& bytes : cases) {
        QString text;
        EXPECT_FALSE(TJSONFileCryptoHelper::LoadJSONTextFromFile(WriteBytes(u"bad"_s, bytes), text, error));
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }

    // Another configuration-file key.
    TCryptoKeySettingsValues other = TCryptoKeySettingsValues::Defaults();
    other.SymmetricKeys[0] = QByteArray(32, '\x5C');
    ASSERT_TRUE(TCryptoKeySettings::Save(other, error));
    QString text;
    EXPECT_FALSE(TJSONFileCryptoHelper::LoadJSONTextFromFile(path, text, error));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(JSONFileCryptoHelperTest, MissingFileAndEmptyNameAreErrors) {
    QString text, error;
    EXPECT_FALSE(TJSONFileCryptoHelper::LoadJSONTextFromFile(Path(u"none.json"_s), text, error));
    EXPECT_EQ(error, u"File does not exist."_s);
    EXPECT_FALSE(TJSONFileCryptoHelper::LoadJSONTextFromFile(QString(), text, error));
    EXPECT_EQ(error, u"Argument is null: FileName."_s);
    EXPECT_FALSE(TJSONFileCryptoHelper::SaveJSONTextToFile(kJSON, QString(), true, error));
}

TEST(DetectIfFileContainsJSON, Recognition) {
    EXPECT_FALSE(TDetectIfFileContainsJSON::IsJSON("{}"));
    EXPECT_FALSE(TDetectIfFileContainsJSON::IsJSON("[]"));
    EXPECT_FALSE(TDetectIfFileContainsJSON::IsJSON(""));
    EXPECT_FALSE(TDetectIfFileContainsJSON::IsJSON("{"));
    EXPECT_TRUE(TDetectIfFileContainsJSON::IsJSON("  \n{ \"key\": 1}"));
    EXPECT_TRUE(TDetectIfFileContainsJSON::IsJSON(kBOM + "[{\"a\":1}]"));
    EXPECT_FALSE(TDetectIfFileContainsJSON::IsJSON("[1,2]"));
}

TEST(DetectIfFileContainsJSON, UTF8Validation) {
    using V = TDetectIfFileContainsJSON::TUTF8Validation;
    struct Case {
        QByteArray Bytes;
        V Expected;
    };
    const Case cases[] = {
        {"plain ascii", V::AllASCII},
        {"", V::AllASCII},
        {"\xC3\xA9", V::WellFormed},
        {"\xE2\x82\xAC", V::WellFormed},
        {"\xF0\x9F\x98\x80", V::WellFormed},
        {"\xED\xA0\x80", V::WellFormed},  // a surrogate is accepted
        {"\xC3", V::Invalid},
        {"\xC0\x80", V::Invalid},
        {"\xE0\x80\x80", V::Invalid},
        {"\xF0\x80\x80\x80", V::Invalid},
        {"\xF4\x90\x80\x80", V::Invalid},
        {"\xF5\x80\x80\x80", V::Invalid},
        {"\x80", V::Invalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDetectIfFileContainsJSON::ValidateUTF8Bytes(c.Bytes), c.Expected) << c.Bytes.toHex().constData();
}

TEST(JSONFileCryptoHelper, PlainRecognition) {
    const QByteArray preamble = TJSONFileCryptoHelper::GetSecurePreambleBytes();
    EXPECT_TRUE(TJSONFileCryptoHelper::IsPlain(QByteArray()));
    EXPECT_FALSE(TJSONFileCryptoHelper::IsPlain(preamble + "abc"));
    EXPECT_FALSE(TJSONFileCryptoHelper::IsPlain(kBOM + preamble));
    EXPECT_TRUE(TJSONFileCryptoHelper::IsPlain(kBOM + "text"));
    EXPECT_FALSE(TJSONFileCryptoHelper::IsPlain("\xFF\x01"));
    EXPECT_TRUE(TJSONFileCryptoHelper::IsFileEmpty(kBOM));
    EXPECT_FALSE(TJSONFileCryptoHelper::IsFileEmpty(kBOM + " "));
    EXPECT_TRUE(TJSONFileCryptoHelper::EncryptJSONText(QString()).isEmpty());
}

}  // namespace JSONFileCryptoHelper_Test_detail
