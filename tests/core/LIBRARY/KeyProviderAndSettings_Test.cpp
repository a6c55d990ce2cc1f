#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"
#include "CryptoTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "CryptographyAndDigitalSignature/KeyProvider_forSymmetricAlgorithm_Unit.h"

using namespace Qt::StringLiterals;

namespace KeyProviderAndSettings_Test_detail {

using crypto_test::TCryptoTest;

namespace {
std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> KeyProvider() {
    return TKeyProvider_forSymmetricAlgorithm_Factory(std::make_shared<TRandomBytesProviderFactory>())
        .CreateKeyProvider();
}

QString KeyProviderAndSettings_Test_ThrownMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<nothing raised>"_s;
}

QJsonObject ReadSettingsFile() {
    QFile f(TCryptoKeySettings::FilePathAndName());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void WriteSettingsFile(const QJsonObject& a_root) {
    QFile f(TCryptoKeySettings::FilePathAndName());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(a_root).toJson());
}
}  // namespace

using KeyProviderTest = TCryptoTest;
using CryptoKeySettingsTest = TCryptoTest;

TEST_F(KeyProviderTest, KeyLengthsByUse) {
    auto provider = KeyProvider();
    const QByteArray full = provider->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 32);
    ASSERT_EQ(full.size(), 32);
    EXPECT_EQ(provider->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 24), full.left(24));
    EXPECT_EQ(provider->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 16), full.left(16));
    EXPECT_EQ(provider->GetKeyAsBytes(TSymmetricKeyUse::sku_TransmissionOverHTTP, 32).size(), 32);
    EXPECT_EQ(provider->GetKeyAsBytes(TSymmetricKeyUse::sku_AuthenticationForTCP_HMAC, 128).size(), 128);
    EXPECT_EQ(provider->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile_SignatureWithHMAC, 64).size(), 64);
    // Each use has a key of its own.
    EXPECT_NE(provider->GetKeyAsBytes(TSymmetricKeyUse::sku_DatabaseRecord, 32), full);
}

TEST_F(KeyProviderTest, RefusedSizesAndUses) {
    auto provider = KeyProvider();
    EXPECT_EQ(KeyProviderAndSettings_Test_ThrownMessage([&] { (void)provider->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 64); }),
              u"KeySizeInBytes for AES: 64"_s);
    EXPECT_EQ(
        KeyProviderAndSettings_Test_ThrownMessage([&] { (void)provider->GetKeyAsBytes(TSymmetricKeyUse::sku_AuthenticationForTCP_HMAC, 32); }),
        u"KeySizeInBytes for HMAC: 32"_s);
    EXPECT_EQ(KeyProviderAndSettings_Test_ThrownMessage([&] { (void)provider->GetKeyAsBytes(TSymmetricKeyUse::sku_TransmissionOverHTTP, 64); }),
              u"KeySizeInBytes for AES: 64"_s);
    EXPECT_EQ(KeyProviderAndSettings_Test_ThrownMessage([&] { (void)provider->GetKeyAsBytes(TSymmetricKeyUse(10), 16); }),
              u"[TKeyProvider_forSymmetricAlgorithm] GetKeyAsBytes KeyUse: 10."_s);
}

TEST_F(KeyProviderTest, RandomBytes) {
    auto provider = KeyProvider();
    EXPECT_EQ(provider->GetRandomBytes(32).size(), 32);
    EXPECT_NE(provider->GetRandomBytes(32), provider->GetRandomBytes(32));
    EXPECT_EQ(KeyProviderAndSettings_Test_ThrownMessage([&] { (void)provider->GetRandomBytes(0); }), u"Argument is null: Length."_s);
    TKeyProvider_forSymmetricAlgorithm noRandom(nullptr);
    EXPECT_EQ(KeyProviderAndSettings_Test_ThrownMessage([&] { (void)noRandom.GetRandomBytes(4); }),
              u"[TKeyProvider_forSymmetricAlgorithm] RandomBytesProvider is null."_s);
}

TEST(RandomBytesProvider, CountsAndBuffers) {
    TRandomBytesProvider_LockBox3 provider;
    EXPECT_TRUE(provider.GetRandomBytes(0).isEmpty());
    EXPECT_TRUE(provider.GetRandomBytes(-1).isEmpty());
    EXPECT_EQ(provider.GetRandomBytes(100).size(), 100);
    QByteArray buffer(8, '\0');
    provider.WriteRandomBytesTo(&buffer, 0);
    EXPECT_EQ(buffer, QByteArray(8, '\0'));
    provider.WriteRandomBytesTo(nullptr, 4);
    provider.WriteRandomBytesTo(&buffer, 8);
    EXPECT_EQ(buffer.size(), 8);
    EXPECT_NE(buffer, QByteArray(8, '\0'));
}

TEST_F(CryptoKeySettingsTest, FirstUseWritesTheDefaultsOwnerOnly) {
    const QString path = TCryptoKeySettings::FilePathAndName();
    EXPECT_TRUE(path.startsWith(FDocs.Path()));
    EXPECT_TRUE(path.endsWith(u"/Cfg/cryptoKeys.json"_s));
    EXPECT_FALSE(QFileInfo::exists(path));

    const auto values = TCryptoKeySettings::Get();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(TCryptoKeySettings::LoadMessages().isEmpty());
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const TCryptoKeySettingsValues defaults = TCryptoKeySettingsValues::Defaults();
    for (int i = 0; i < kSymmetricKeyUseCount; ++i) {
        EXPECT_EQ(values->SymmetricKeys[size_t(i)], defaults.SymmetricKeys[size_t(i)]);
        EXPECT_EQ(values->SymmetricKeys[size_t(i)].size(), TCryptoKeySettingsValues::SymmetricKeyStoredLength(i));
    }
    EXPECT_EQ(values->HMACKeyDerivationConstant.size(), 16);
    EXPECT_EQ(values->SignedRecordKeys[size_t(TSignedRecordKeyId::srk_ClientGenericRequest)].size(), 64);
    EXPECT_EQ(values->SignedRecordKeys[size_t(TSignedRecordKeyId::srk_ServerGenericResponse)].size(), 32);
    EXPECT_NE(values->SignatureBooleanTrueText, values->SignatureBooleanFalseText);
    EXPECT_EQ(values->JSONHashSignatureDefaultSalt.size(), 64);
    EXPECT_EQ(values->JSONHashSignatureDefaultKey.size(), 32);

    // A second reading of the file gives the same values.
    TCryptoKeySettings::Reload();
    EXPECT_EQ(TCryptoKeySettings::Get()->SymmetricKeys, defaults.SymmetricKeys);
    EXPECT_EQ(TCryptoKeySettings::Get()->SignedRecordKeys, defaults.SignedRecordKeys);
}

TEST_F(CryptoKeySettingsTest, ProvisionedKeyIsUsedAfterReloading) {
    (void)TCryptoKeySettings::Get();
    QJsonObject root = ReadSettingsFile();
    QJsonObject keys = root.value(u"symmetricKeys"_s).toObject();
    const QString provisioned = QString(64, QLatin1Char('A'));
    keys.insert(u"sku_ConfigurationFile"_s, provisioned);
    root.insert(u"symmetricKeys"_s, keys);
    WriteSettingsFile(root);
    TCryptoKeySettings::Reload();
    EXPECT_EQ(KeyProvider()->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 32), QByteArray(32, '\xAA'));
    EXPECT_TRUE(TCryptoKeySettings::LoadMessages().isEmpty());
}

TEST_F(CryptoKeySettingsTest, InvalidValueFallsBackToTheDefaultWithoutNamingIt) {
    (void)TCryptoKeySettings::Get();
    QJsonObject root = ReadSettingsFile();
    QJsonObject keys = root.value(u"symmetricKeys"_s).toObject();
    keys.insert(u"sku_DatabaseRecord"_s, u"NOT-HEX"_s);
    root.insert(u"symmetricKeys"_s, keys);
    root.remove(u"hmacKeyDerivationConstant"_s);
    WriteSettingsFile(root);
    TCryptoKeySettings::Reload();
    const auto values = TCryptoKeySettings::Get();
    EXPECT_EQ(values->SymmetricKeys[size_t(TSymmetricKeyUse::sku_DatabaseRecord)],
              TCryptoKeySettingsValues::Defaults().SymmetricKeys[size_t(TSymmetricKeyUse::sku_DatabaseRecord)]);
    const QStringList messages = TCryptoKeySettings::LoadMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"sku_DatabaseRecord"_s));
    EXPECT_FALSE(messages[0].contains(u"NOT-HEX"_s));
    // A file that needs a person's eye is left as it is.
    EXPECT_FALSE(ReadSettingsFile().contains(u"hmacKeyDerivationConstant"_s));
}

TEST_F(CryptoKeySettingsTest, MissingMembersAreCompletedInTheFile) {
    (void)TCryptoKeySettings::Get();
    QJsonObject root = ReadSettingsFile();
    root.remove(u"jsonHashSignature"_s);
    WriteSettingsFile(root);
    QFile::setPermissions(TCryptoKeySettings::FilePathAndName(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    TCryptoKeySettings::Reload();
    EXPECT_EQ(TCryptoKeySettings::Get()->JSONHashSignatureDefaultKey,
              TCryptoKeySettingsValues::Defaults().JSONHashSignatureDefaultKey);
    EXPECT_TRUE(ReadSettingsFile().contains(u"jsonHashSignature"_s));
    EXPECT_EQ(QFile::permissions(TCryptoKeySettings::FilePathAndName()) & QFileDevice::ReadOther, 0);
}

TEST_F(CryptoKeySettingsTest, BrokenFileGivesTheDefaultsAndAMessage) {
    (void)TCryptoKeySettings::Get();
    QFile f(TCryptoKeySettings::FilePathAndName());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{ not json");
    f.close();
    TCryptoKeySettings::Reload();
    EXPECT_EQ(TCryptoKeySettings::Get()->SymmetricKeys, TCryptoKeySettingsValues::Defaults().SymmetricKeys);
    EXPECT_EQ(TCryptoKeySettings::LoadMessages().size(), 1);
}

TEST_F(CryptoKeySettingsTest, SaveRefusesKeysOfTheWrongLength) {
    TCryptoKeySettingsValues values = TCryptoKeySettingsValues::Defaults();
    values.SymmetricKeys[0] = QByteArray(16, 'x');
    QString error;
    EXPECT_FALSE(TCryptoKeySettings::Save(values, error));
    EXPECT_FALSE(error.isEmpty());
    values = TCryptoKeySettingsValues::Defaults();
    values.SymmetricKeys[0] = QByteArray(32, 'x');
    ASSERT_TRUE(TCryptoKeySettings::Save(values, error)) << error.toStdString();
    EXPECT_EQ(KeyProvider()->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 32), QByteArray(32, 'x'));
    TCryptoKeySettings::Reload();
    EXPECT_EQ(KeyProvider()->GetKeyAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 32), QByteArray(32, 'x'));
}

}  // namespace KeyProviderAndSettings_Test_detail
