/*
 * Seals texts into one Base64 line and opens them again, using an AES algorithm, a key provider
 * and two hashes. Sealing encrypts under a new IV, derives a second key from that IV and the AES
 * key, and signs IV and cipher text with it. Opening splits the decoded bytes, derives the same
 * second key, compares the signature and only then decrypts. Both directions must join the parts
 * in the same order, or texts sealed earlier no longer open.
 */
#include "CryptographyAndDigitalSignature/AESTextEncryptionWithSharedKeys_Unit.h"

#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const char16_t* const kProviderClassName = u"TAESWithIVAndHMACProvider";
}

// --- TAES_HMAC ---

TAES_HMAC::TAES_HMAC(std::shared_ptr<IHashProvider> a_deriveKey2HashProvider,
                     std::shared_ptr<IHashProvider> a_messageHMACHashProvider)
    : FDeriveKey2HashProvider(std::move(a_deriveKey2HashProvider)),
      FMessageHMACHashProvider(std::move(a_messageHMACHashProvider)) {
    if (!FDeriveKey2HashProvider) throw Exception(u"Argument is null: DeriveKey2HashProvider."_s);
    if (!FMessageHMACHashProvider) throw Exception(u"Argument is null: MessageHMACHashProvider."_s);
}

// The three getters describe the message hash; the hash used for deriving the second key is not
// visible through them.
THashType TAES_HMAC::GetHashType() const { return FMessageHMACHashProvider->GetHashType(); }
QString TAES_HMAC::GetHashName() const { return FMessageHMACHashProvider->GetHashName(); }
int TAES_HMAC::GetHashSizeInBytes() const { return FMessageHMACHashProvider->GetHashSizeInBytes(); }

// The result is never stored or sent: the opening side has the AES key and reads the IV from the
// sealed bytes, so it can repeat the hash. Changing the order of the three parts or the constant
// from the settings makes earlier sealed texts fail their signature check. A new IV for each text
// also gives each text its own signing key.
QByteArray TAES_HMAC::DeriveHMACKey(const QByteArray& a_iv, const QByteArray& a_key1) {
    QString error;
    if (!TAESEncryptionHelper::CheckValidKey(a_key1, error)) throw Exception(u"[GetHMAC] Argument Key1: "_s + error);
    const auto settings = TCryptoKeySettings::Get();
    return FDeriveKey2HashProvider->HashValue(a_iv + a_key1 + settings->HMACKeyDerivationConstant);
}

// Signs exactly the bytes it is given. The provider below passes IV and cipher text joined
// together, so a change to either one alters the result.
QByteArray TAES_HMAC::GetHMAC(const QByteArray& a_key2, const QByteArray& a_data) {
    if (a_key2.isEmpty()) throw Exception(u"Argument is null: Key2."_s);
    if (a_data.isEmpty()) throw Exception(u"Argument is null: ChiperText."_s);
    const QByteArray mac = FMessageHMACHashProvider->HMAC(a_data, a_key2);
    // ExtractParts cuts the sealed bytes at fixed offsets, so a result of another length would
    // shift the IV and the cipher text.
    if (mac.size() != GetHashSizeInBytes())
        throw Exception(Format(u"HMAC length: %d, excpected length: %d."_s, {int(mac.size()), GetHashSizeInBytes()}));
    return mac;
}

// The IV is checked for length only and does not enter the calculation. The comparison covers
// a_data alone, so a caller that signed the IV as well has to pass it joined in front of the
// cipher text, as it was for GetHMAC.
bool TAES_HMAC::CheckHMAC(const QByteArray& a_hmac, const QByteArray& a_iv, const QByteArray& a_data,
                          const QByteArray& a_key2) {
    if (a_hmac.size() != GetHashSizeInBytes())
        throw Exception(
            Format(u"Argument HMAC length: %d, excpected length: %d."_s, {int(a_hmac.size()), GetHashSizeInBytes()}));
    if (a_iv.size() != 16)
        throw Exception(Format(u"Argument IV length: %d, excpected length: %d."_s, {int(a_iv.size()), 16}));
    if (a_data.isEmpty()) throw Exception(u"Argument is null: ChiperText."_s);
    if (a_key2.isEmpty()) throw Exception(u"Argument is null: Key2."_s);
    return TBytesHelper::Compare(a_hmac, GetHMAC(a_key2, a_data));
}

// --- TAESWithIVAndHMACProvider ---

TAESWithIVAndHMACProvider::TAESWithIVAndHMACProvider(std::shared_ptr<IAESAlgorithm> a_aesAlgorithm,
                                                     std::shared_ptr<IBase64EncodingProvider> a_base64Provider,
                                                     std::shared_ptr<IHashProviderFactory> a_hashProviderFactory,
                                                     std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> a_keyProvider)
    : FAESAlgorithm(std::move(a_aesAlgorithm)),
      FBase64Provider(std::move(a_base64Provider)),
      FHashProviderFactory(std::move(a_hashProviderFactory)),
      FKeyProvider(std::move(a_keyProvider)) {
    if (!FAESAlgorithm) throw Exception(u"Argument is null: AESAlgorithm."_s);
    if (!FBase64Provider) throw Exception(u"Argument is null: Base64Provider."_s);
    if (!FHashProviderFactory) throw Exception(u"Argument is null: HashProviderFactory."_s);
    if (!FKeyProvider) throw Exception(u"Argument is null: KeyProvider."_s);
}

TAESAlgorithmMode TAESWithIVAndHMACProvider::GetAESMode() { return FAESAlgorithm->GetMode(); }
int TAESWithIVAndHMACProvider::GetAESKeySizeInBits() { return FAESAlgorithm->GetKeyLengthInBits(); }
int TAESWithIVAndHMACProvider::GetAESBlockSizeInBits() { return FAESAlgorithm->GetBlockSizeInBits(); }

// Texts sealed under either of the two configuration file uses therefore open under the other. The
// length requested follows the algorithm's mode, 16 bytes for AES-128.
QByteArray TAESWithIVAndHMACProvider::AESKeyFor(TSymmetricKeyUse a_keyUse) {
    // The HMAC key use of configuration files has no AES key of its own.
    const TSymmetricKeyUse use = a_keyUse == TSymmetricKeyUse::sku_ConfigurationFile_SignatureWithHMAC
                                     ? TSymmetricKeyUse::sku_ConfigurationFile
                                     : a_keyUse;
    return FKeyProvider->GetKeyAsBytes(use, FAESAlgorithm->GetKeyLengthInBytes());
}

// Asks for the size of the same hash that NewAESHMAC uses for signing. The two must name the same
// type, or ExtractParts cuts in the wrong place.
int TAESWithIVAndHMACProvider::HMACSize() {
    if (!FHashProviderFactory) throw Exception(Format(u"[%s] HashProviderFactory is null."_s, {kProviderClassName}));
    return FHashProviderFactory->GetHashSizeInBytes(THashType::hp_SHA2_256);
}

// The order of the arguments matters: the first hash derives the second key, the second signs the
// message. Both have the same type, so the compiler would not notice a swap.
std::unique_ptr<TAES_HMAC> TAESWithIVAndHMACProvider::NewAESHMAC() {
    if (!FHashProviderFactory) throw Exception(Format(u"[%s] HashProviderFactory is null."_s, {kProviderClassName}));
    return std::make_unique<TAES_HMAC>(FHashProviderFactory->CreateHashProvider(THashType::hp_SHA1),
                                       FHashProviderFactory->CreateHashProvider(THashType::hp_SHA2_256));
}

// Splits by length alone and does not judge the content. With 32 bytes of signature and 16 of IV,
// 64 bytes leave a cipher text of 16; 48 leave none and give false; 70 leave 22, which a padded
// mode refuses as a broken block. On false all three outputs are empty.
bool TAESWithIVAndHMACProvider::ExtractParts(const QByteArray& a_data, QByteArray& a_hmac, QByteArray& a_iv,
                                             QByteArray& a_cipher) {
    a_hmac.clear();
    a_iv.clear();
    a_cipher.clear();
    const qsizetype h = HMACSize();
    const qsizetype i = FAESAlgorithm->GetIVSizeInBytes();
    const qsizetype b = FAESAlgorithm->GetBlockSizeInBytes();
    const qsizetype cipherLength = a_data.size() - (h + i);
    if (cipherLength <= 0) return false;
    if (FAESAlgorithm->GetIsPadded() && cipherLength % b != 0) return false;
    a_hmac = a_data.left(h);
    a_iv = a_data.mid(h, i);
    a_cipher = a_data.mid(h + i);
    return true;
}

// The text "hello" has 5 bytes, becomes 16 bytes of cipher text and is sealed as 32 + 16 + 16 = 64
// bytes before Base64. The output is assigned last, so it stays empty if a step raises.
void TAESWithIVAndHMACProvider::EncryptAndSignText_AsBase64(const QString& a_text, TSymmetricKeyUse a_keyUse,
                                                            QString& a_base64Text) {
    // Cleared before a_text is read, so the two arguments must not be the same string.
    a_base64Text.clear();
    const QByteArray plain = a_text.toUtf8();
    const QByteArray iv = FAESAlgorithm->CreateRandomIV();
    const QByteArray key1 = AESKeyFor(a_keyUse);
    // The IV is stored without a length, and the opening side cuts it out by the fixed size.
    if (iv.size() != FAESAlgorithm->GetIVSizeInBytes())
        throw Exception(Format(u"[%s] IV length %d, expected %d."_s,
                               {kProviderClassName, int(iv.size()), FAESAlgorithm->GetIVSizeInBytes()}));
    // The cipher text has to exist before the signature, which covers it; the key for the
    // signature depends on the IV chosen above.
    const QByteArray cipher = FAESAlgorithm->EncryptBytes(plain, iv, key1);
    auto aesHMAC = NewAESHMAC();
    const QByteArray key2 = aesHMAC->DeriveHMACKey(iv, key1);
    const QByteArray mac = aesHMAC->GetHMAC(key2, iv + cipher);
    a_base64Text = FBase64Provider->EncodeBytesToOneLineString(mac + iv + cipher);
}

// Bad input gives false, while a failure to get the key is not caught here and reaches the caller
// as an exception. The key is fetched before the length check, so that can happen even for a text
// that is too short.
bool TAESWithIVAndHMACProvider::CheckSignatureAndDecryptText_FromBase64(const QString& a_base64Text,
                                                                        TSymmetricKeyUse a_keyUse, QString& a_text) {
    a_text.clear();
    QByteArray data;
    try {
        data = FBase64Provider->DecodeStringToBytes(a_base64Text);
    } catch (const EConvertError&) {
        return false;
    }
    const QByteArray key1 = AESKeyFor(a_keyUse);
    QByteArray mac, iv, cipher;
    if (!ExtractParts(data, mac, iv, cipher)) return false;
    auto aesHMAC = NewAESHMAC();
    const QByteArray key2 = aesHMAC->DeriveHMACKey(iv, key1);
    // Compared before decrypting, so altered bytes or a wrong key end here and do not reach the
    // cipher or its padding check.
    if (!TBytesHelper::Compare(aesHMAC->GetHMAC(key2, iv + cipher), mac)) return false;
    QByteArray plain;
    try {
        plain = FAESAlgorithm->DecryptBytes(cipher, iv, key1);
    } catch (const Exception&) {
        // Only a sender that holds the key can get here with bad padding: still not a text.
        return false;
    }
    // Reverses the toUtf8 of the sealing side. An empty text is a valid result, so callers must
    // tell it from a failure by the return value.
    a_text = QString::fromUtf8(plain);
    return true;
}

// --- factory ---

std::shared_ptr<IAESTextEncryptionWithSharedKeysProvider>
TAESTextEncryptionWithSharedKeysProviderFactory::CreateAESTextEncryptionAndSignatureProvider() {
    // One random factory serves both the key provider and the AES factory. The two factories below
    // are temporaries; what they create is held by shared pointers and outlives them.
    auto randomFactory = std::make_shared<TRandomBytesProviderFactory>();
    auto keyProvider = TKeyProvider_forSymmetricAlgorithm_Factory(randomFactory).CreateKeyProvider();
    // The mode is named explicitly because the factory's default is AES-256. The sealed form does
    // not record the mode, so changing it here makes existing sealed texts unreadable.
    auto aes = TAESProviderFactory(randomFactory).GetAESProvider(TAESAlgorithmMode::sea_AES_128_CBC_PKCS7Padding);
    return std::make_shared<TAESWithIVAndHMACProvider>(aes, std::make_shared<TBase64EncodingProvider>(),
                                                       std::make_shared<THashProviderFactory>(), keyProvider);
}
