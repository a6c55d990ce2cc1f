/*
 * Checks HMAC signing, text sealing and the helper functions of the crypto facade. The three suite
 * names are aliases of one fixture, TCryptoTest, so they differ in reporting and not in set-up.
 * Signing tests carry a salt and a signature from Sign to CheckSign; sealing tests carry one
 * Base64 text from EncryptAndSignText_AsBase64 to CheckSignatureAndDecryptText_FromBase64. In
 * both, the key use given for checking must lead to the same key as before. Altered or malformed
 * texts are answered with false, while wrong arguments and key sizes raise an Exception whose
 * message is compared in full.
 */
#include <gtest/gtest.h>

#include "CryptographyAndDigitalSignature/AESTextEncryptionWithSharedKeys_Unit.h"
#include "CryptographyAndDigitalSignature/CryptoAndSignatureProvider_Unit.h"
#include "CryptoTestSupport.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace SignatureAndSealedText_Test_detail {

using crypto_test::TCryptoTest;

namespace {
// Turns an Exception into its message so that the whole text can be compared. Other exception
// types are not caught here. The marker returned at the end keeps a silent callback apart from an
// exception with an empty message.
QString SignatureAndSealedText_Test_ThrownMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<nothing raised>"_s;
}

// Decodes the text, inverts the lowest bit of one byte and encodes it again; 0x41, for example,
// becomes 0x40. Length and Base64 form stay valid, so a refusal comes from the changed content.
// The index counts decoded bytes, not Base64 characters, and must lie below the decoded size.
QString FlipBase64Byte(const QString& a_base64, int a_index) {
    QByteArray bytes = TBase64EncodingProvider::Decode(a_base64);
    bytes[a_index] = char(bytes[a_index] ^ 0x01);
    return TBase64EncodingProvider::EncodeOneLine(bytes);
}

constexpr TSymmetricKeyUse kHMACUse = TSymmetricKeyUse::sku_ConfigurationFile_SignatureWithHMAC;
}  // namespace

using HMACSignatureProviderTest = TCryptoTest;
using SealedTextTest = TCryptoTest;
using CryptoFacadeTest = TCryptoTest;

TEST_F(HMACSignatureProviderTest, SignedTextsCheckAndAnyChangeIsRefused) {
    auto provider = TCryptoAndSignatureManager::GetProvider()->GetHMACSignatureProvider();
    QString salt, signature;
    provider->Sign(kHMACUse, u"first"_s, u"second"_s, salt, signature);
    EXPECT_EQ(TBase64EncodingProvider::Decode(salt).size(), 32);
    EXPECT_EQ(TBase64EncodingProvider::Decode(signature).size(), 32);
    EXPECT_FALSE(salt.contains(QLatin1Char('\n')));
    EXPECT_TRUE(provider->CheckSign(kHMACUse, u"first"_s, u"second"_s, salt, signature));

    // From here on one input is altered at a time, so that each refusal points to the input that
    // caused it.
    EXPECT_FALSE(provider->CheckSign(kHMACUse, u"firsT"_s, u"second"_s, salt, signature));
    EXPECT_FALSE(provider->CheckSign(kHMACUse, u"first"_s, u"secondo"_s, salt, signature));
    EXPECT_FALSE(provider->CheckSign(kHMACUse, u"first"_s, u"second"_s, FlipBase64Byte(salt, 0), signature));
    // 31 is the last index of the 32-byte signature; a comparison that stopped early would show up
    // here.
    EXPECT_FALSE(provider->CheckSign(kHMACUse, u"first"_s, u"second"_s, salt, FlipBase64Byte(signature, 31)));
    EXPECT_FALSE(
        provider->CheckSign(TSymmetricKeyUse::sku_AuthenticationForTCP_HMAC, u"first"_s, u"second"_s, salt, signature));
    // A salt that can't be decoded gives false and raises nothing.
    EXPECT_FALSE(provider->CheckSign(kHMACUse, u"first"_s, u"second"_s, u"not base64!"_s, signature));
}

TEST_F(HMACSignatureProviderTest, OneTextFormIsTwoTextFormWithEmptySecond) {
    auto provider = TCryptoAndSignatureManager::GetProvider()->GetHMACSignatureProvider();
    QString salt, signature;
    provider->Sign(kHMACUse, u"only"_s, salt, signature);
    EXPECT_TRUE(provider->CheckSign(kHMACUse, u"only"_s, QString(), salt, signature));
    EXPECT_TRUE(provider->CheckSign(kHMACUse, u"only"_s, salt, signature));
    // The message is salt + "." + text: the dots keep "a"+"" apart from ""+"a" only by order,
    // both give ".a".
    provider->Sign(kHMACUse, QString(), u"a"_s, salt, signature);
    EXPECT_TRUE(provider->CheckSign(kHMACUse, u"a"_s, QString(), salt, signature));
}

// The configuration file use can supply a 32-byte key, as the facade test at the end shows, but
// not the 64 bytes that signing asks for. The message names the size requested.
TEST_F(HMACSignatureProviderTest, KeyUseWithoutA64ByteKeyRaises) {
    auto provider = TCryptoAndSignatureManager::GetProvider()->GetHMACSignatureProvider();
    QString salt, signature;
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { provider->Sign(TSymmetricKeyUse::sku_ConfigurationFile, u"x"_s, salt, signature); }),
              u"KeySizeInBytes for AES: 64"_s);
}

// Two seals of the same text must differ, so something fresh has to go into each one, yet either
// must open with nothing but the text itself and the key use.
TEST_F(SealedTextTest, SealingTwiceGivesDifferentTextsThatBothOpen) {
    auto provider = TCryptoAndSignatureManager::GetProvider()->CreateAESTextEncryptionAndSignatureProvider();
    EXPECT_EQ(provider->GetAESMode(), TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding);
    EXPECT_EQ(provider->GetAESKeySizeInBits(), 128);
    EXPECT_EQ(provider->GetHMACDerivedKey2HashType(), THashType::hp_SHA1);
    EXPECT_EQ(provider->GetHMACMessageSignatureHashType(), THashType::hp_SHA2_256);
    const QString text = u"Prenotazione confermata: ombrellone 12 — €"_s;
    QString a, b, opened;
    provider->EncryptAndSignText_AsBase64(text, TSymmetricKeyUse::sku_TransmissionOverTCP, a);
    provider->EncryptAndSignText_AsBase64(text, TSymmetricKeyUse::sku_TransmissionOverTCP, b);
    EXPECT_NE(a, b);
    ASSERT_TRUE(
        provider->CheckSignatureAndDecryptText_FromBase64(a, TSymmetricKeyUse::sku_TransmissionOverTCP, opened));
    EXPECT_EQ(opened, text);
    ASSERT_TRUE(
        provider->CheckSignatureAndDecryptText_FromBase64(b, TSymmetricKeyUse::sku_TransmissionOverTCP, opened));
    EXPECT_EQ(opened, text);
    // Another key use has another key.
    EXPECT_FALSE(
        provider->CheckSignatureAndDecryptText_FromBase64(a, TSymmetricKeyUse::sku_TransmissionOverUDP, opened));
    // opened still held the text of the successful call above. A refusal has to clear it, or a
    // caller that ignores the result would go on with old plain text.
    EXPECT_TRUE(opened.isEmpty());
}

// Even an empty text seals to a full message: 32 bytes of HMAC, 16 of IV and one 16-byte cipher
// block, because PKCS7 adds a whole block of padding when the input ends on a block boundary.
TEST_F(SealedTextTest, EmptyTextIsSixtyFourBytes) {
    auto provider = TAESTextEncryptionWithSharedKeysProviderFactory().CreateAESTextEncryptionAndSignatureProvider();
    QString sealed, opened = u"x"_s;
    provider->EncryptAndSignText_AsBase64(QString(), TSymmetricKeyUse::sku_ConfigurationFile, sealed);
    EXPECT_EQ(TBase64EncodingProvider::Decode(sealed).size(), 64);
    ASSERT_TRUE(
        provider->CheckSignatureAndDecryptText_FromBase64(sealed, TSymmetricKeyUse::sku_ConfigurationFile, opened));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SealedTextTest, EveryChangedByteIsRefused) {
    auto provider = TAESTextEncryptionWithSharedKeysProviderFactory().CreateAESTextEncryptionAndSignatureProvider();
    QString sealed;
    // The text has 34 one-byte characters; 14 bytes of padding bring it to three blocks of 16, the
    // 48 in the sum below.
    provider->EncryptAndSignText_AsBase64(u"a text of two blocks, more or less"_s, TSymmetricKeyUse::sku_DatabaseRecord,
                                          sealed);
    const int length = int(TBase64EncodingProvider::Decode(sealed).size());
    ASSERT_EQ(length, 32 + 16 + 48);
    // Covers all 96 bytes, so the IV and the stored HMAC are altered as well as the cipher text.
    // The HMAC key is derived from the IV, which is how a change there is noticed.
    for (int i = 0; i < length; ++i) {
        QString opened;
        EXPECT_FALSE(provider->CheckSignatureAndDecryptText_FromBase64(FlipBase64Byte(sealed, i),
                                                                       TSymmetricKeyUse::sku_DatabaseRecord, opened))
            << "byte " << i;
        EXPECT_TRUE(opened.isEmpty());
    }
}

TEST_F(SealedTextTest, ShortOrMalformedTextsOpenToFalse) {
    auto provider = TAESTextEncryptionWithSharedKeysProviderFactory().CreateAESTextEncryptionAndSignatureProvider();
    QString opened;
    // The fixed parts take 48 bytes and the smallest sealed text has 64. Below 48 a part is
    // incomplete, at 48 there is no cipher text, and 49 and 63 leave 1 and 15 bytes, which is not
    // a whole block.
    for (int n : {0, 1, 47, 48, 49, 63}) {
        EXPECT_FALSE(provider->CheckSignatureAndDecryptText_FromBase64(
            TBase64EncodingProvider::EncodeOneLine(QByteArray(n, 'z')), TSymmetricKeyUse::sku_DatabaseRecord, opened))
            << n;
    }
    EXPECT_FALSE(
        provider->CheckSignatureAndDecryptText_FromBase64(u"%%%"_s, TSymmetricKeyUse::sku_DatabaseRecord, opened));
}

// Both directions are tried because the two uses must end at the same sealing key; a change to the
// mapping on one path alone would leave texts that no longer open.
TEST_F(SealedTextTest, HMACKeyUseOfConfigurationFilesSealsAsTheConfigurationFileUse) {
    auto provider = TAESTextEncryptionWithSharedKeysProviderFactory().CreateAESTextEncryptionAndSignatureProvider();
    QString sealed, opened;
    provider->EncryptAndSignText_AsBase64(u"cfg"_s, kHMACUse, sealed);
    ASSERT_TRUE(
        provider->CheckSignatureAndDecryptText_FromBase64(sealed, TSymmetricKeyUse::sku_ConfigurationFile, opened));
    EXPECT_EQ(opened, u"cfg"_s);
    provider->EncryptAndSignText_AsBase64(u"cfg2"_s, TSymmetricKeyUse::sku_ConfigurationFile, sealed);
    ASSERT_TRUE(provider->CheckSignatureAndDecryptText_FromBase64(sealed, kHMACUse, opened));
    EXPECT_EQ(opened, u"cfg2"_s);
}

TEST_F(SealedTextTest, MACKeyDerivationAndChecks) {
    THashProviderFactory factory;
    // The order of the two providers matters: the first derives the second key, the other computes
    // the HMAC of the message. That is why key2 has the 20 bytes of SHA-1 and the HMAC the 32
    // bytes of SHA-256.
    TAES_HMAC mac(factory.CreateHashProvider(THashType::hp_SHA1), factory.CreateHashProvider(THashType::hp_SHA2_256));
    EXPECT_EQ(mac.GetHashSizeInBytes(), 32);
    EXPECT_EQ(mac.GetHashName(), u"SHA256"_s);
    const QByteArray iv(16, '\x01');
    const QByteArray key2 = mac.DeriveHMACKey(iv, QByteArray(16, '\x02'));
    EXPECT_EQ(key2.size(), 20);
    EXPECT_NE(key2, mac.DeriveHMACKey(QByteArray(16, '\x03'), QByteArray(16, '\x02')));
    const QByteArray data("cipher bytes");
    const QByteArray hmac = mac.GetHMAC(key2, data);
    EXPECT_TRUE(mac.CheckHMAC(hmac, iv, data, key2));
    EXPECT_FALSE(mac.CheckHMAC(hmac, iv, "cipher bytez", key2));

    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { (void)mac.DeriveHMACKey(iv, QByteArray(20, 'k')); }),
              u"[GetHMAC] Argument Key1: Key length: 20, excpected length: 16, 24, 32."_s);
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { (void)mac.GetHMAC(QByteArray(), data); }), u"Argument is null: Key2."_s);
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { (void)mac.GetHMAC(key2, QByteArray()); }), u"Argument is null: ChiperText."_s);
    // A wrong length counts as a caller's error and raises, while an HMAC of the right length that
    // doesn't match the data gives false, as above.
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { (void)mac.CheckHMAC(hmac.left(31), iv, data, key2); }),
              u"Argument HMAC length: 31, excpected length: 32."_s);
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { (void)mac.CheckHMAC(hmac, iv.left(15), data, key2); }),
              u"Argument IV length: 15, excpected length: 16."_s);
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([] { TAES_HMAC m(nullptr, nullptr); }), u"Argument is null: DeriveKey2HashProvider."_s);
}

// Each step supplies one more argument and leaves the rest null, so the message names the first
// one missing. Reordering the constructor's checks would break this test.
TEST_F(SealedTextTest, CreationChecksItsArgumentsInOrder) {
    auto aes = TAESProviderFactory(std::make_shared<TRandomBytesProviderFactory>()).GetAESProvider();
    auto b64 = std::make_shared<TBase64EncodingProvider>();
    auto hashes = std::make_shared<THashProviderFactory>();
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { TAESWithIVAndHMACProvider p(nullptr, nullptr, nullptr, nullptr); }),
              u"Argument is null: AESAlgorithm."_s);
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { TAESWithIVAndHMACProvider p(aes, nullptr, nullptr, nullptr); }),
              u"Argument is null: Base64Provider."_s);
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { TAESWithIVAndHMACProvider p(aes, b64, nullptr, nullptr); }),
              u"Argument is null: HashProviderFactory."_s);
    EXPECT_EQ(SignatureAndSealedText_Test_ThrownMessage([&] { TAESWithIVAndHMACProvider p(aes, b64, hashes, nullptr); }),
              u"Argument is null: KeyProvider."_s);
}

TEST_F(CryptoFacadeTest, HelpersOfTheFacade) {
    auto facade = TCryptoAndSignatureManager::GetProvider();
    const QString guid = facade->CreateGUIDAsString();
    EXPECT_EQ(guid.size(), 32);
    EXPECT_FALSE(guid.contains(QLatin1Char('{')) || guid.contains(QLatin1Char('-')) || guid.contains(QLatin1Char('}')));
    EXPECT_EQ(guid, guid.toUpper());
    // Zero stands for no date in both directions: it formats to an empty text, and an empty text
    // parses to 0.0.
    EXPECT_TRUE(facade->DateTimeUTCToISO8601(0).isEmpty());
    EXPECT_EQ(facade->ISO8601ToDateTimeUTC(QString()), 0.0);
    const TDateTime t = facade->ISO8601ToDateTimeUTC(u"2024-06-01T10:15:20.500Z"_s);
    EXPECT_EQ(facade->DateTimeUTCToISO8601(t), u"2024-06-01T10:15:20.500Z"_s);
    EXPECT_TRUE(facade->GetRandomBytes(0).isEmpty());
    EXPECT_EQ(TBase64EncodingProvider::Decode(facade->GetRandomBytesAsBase64OneLine(40)).size(), 40);
    EXPECT_EQ(facade->HashString_Base64OneLine(u"abc"_s), u"ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="_s);
    EXPECT_EQ(facade->GetSymmetricKeyForUseAsBytes(TSymmetricKeyUse::sku_ConfigurationFile, 32).size(), 32);
    EXPECT_EQ(facade->GetAESProvider()->GetMode(), TAESAlgorithmMode::sea_AES_256_CBC_PKCS7Padding);
    EXPECT_EQ(facade->GetHashSizeInBytes(THashType::hp_SHA2_256), 32);
    // 64 is the block size of SHA-1, not its 20-byte output; HMAC hashes longer keys down before
    // using them.
    EXPECT_EQ(facade->GetHMACRecommendedKeySizeInBytes(THashType::hp_SHA1), 64);
    EXPECT_EQ(facade->GetPBKDF2_HMAC_SHA256()->GetOutputLengthInBytes(), 32);
    const int64_t unix = facade->GetDateTimeUTCAsUnix();
    EXPECT_GT(unix, 1700000000);
}

}  // namespace SignatureAndSealedText_Test_detail
