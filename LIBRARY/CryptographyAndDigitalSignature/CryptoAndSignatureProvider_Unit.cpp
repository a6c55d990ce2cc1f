/*
 * Builds the cryptographic providers and wires them together, so that callers need just one
 * object. The facade has no fields: its getters create what they return, and nothing is cached
 * between calls. Many methods are shortcuts that ask a sibling method for a factory and let that
 * factory create the provider. Randomness for keys and AES comes from the factory made by
 * CreateRandomBytesProviderFactory, which makes that method the one place to change its source.
 */
#include "CryptographyAndDigitalSignature/CryptoAndSignatureProvider_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

QString TCryptoAndSignatureProvider::CreateGUIDAsString() {
    return TQBX_GUIDHelper::RemoveControlChars(TQBX_GUIDHelper::NewGUID());
}

int64_t TCryptoAndSignatureProvider::GetDateTimeUTCAsUnix() { return DateTimeCore::DateTimeToUnix(TClock::NowUTC()); }

TDateTime TCryptoAndSignatureProvider::GetNowUTC() { return TClock::NowUTC(); }

QString TCryptoAndSignatureProvider::GetNowUTCAsISO8601() { return DateTimeUTCToISO8601(GetNowUTC()); }

QString TCryptoAndSignatureProvider::DateTimeUTCToISO8601(TDateTime a_value) {
    // The value 0 is a special case here and in ISO8601ToDateTimeUTC: 0 becomes "" and "" becomes
    // 0, so the pair converts it both ways without calling the date parser.
    if (a_value == 0) return {};
    return DateTimeCore::DateTimeToISO8601UTCText(a_value);
}

TDateTime TCryptoAndSignatureProvider::ISO8601ToDateTimeUTC(const QString& a_text) {
    if (a_text.isEmpty()) return 0;
    return DateTimeCore::ISO8601ToDate(a_text, true);
}

std::shared_ptr<IBase64EncodingProvider> TCryptoAndSignatureProvider::GetBase64EncodingProvider() {
    return std::make_shared<TBase64EncodingProvider>();
}

// The random bytes factory is passed in at construction, so the key provider factory does not have
// to choose one itself.
std::shared_ptr<IKeyProvider_forSymmetricAlgorithm_Factory>
TCryptoAndSignatureProvider::GetSymmetricalKeyProviderFactory() {
    return std::make_shared<TKeyProvider_forSymmetricAlgorithm_Factory>(CreateRandomBytesProviderFactory());
}

std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> TCryptoAndSignatureProvider::GetSymmetricalKeyProvider() {
    return GetSymmetricalKeyProviderFactory()->CreateKeyProvider();
}

// Builds a key provider for this one call. The length goes to it unchanged and is not checked
// here.
QByteArray TCryptoAndSignatureProvider::GetSymmetricKeyForUseAsBytes(TSymmetricKeyUse a_keyUse, int a_length) {
    return GetSymmetricalKeyProvider()->GetKeyAsBytes(a_keyUse, a_length);
}

QByteArray TCryptoAndSignatureProvider::GetRandomBytes(int a_count) {
    return CreateRandomBytesProvider()->GetRandomBytes(a_count);
}

// The text is longer than the count: 32 random bytes become 44 characters, the last one a "=" of
// padding.
QString TCryptoAndSignatureProvider::GetRandomBytesAsBase64OneLine(int a_count) {
    return TBase64EncodingProvider::EncodeOneLine(GetRandomBytes(a_count));
}

// Hashes the UTF-8 bytes, not the UTF-16 units of the QString, so other programs get the same
// result from the same UTF-8 text. The digest has 32 bytes, so the text always has 44 characters.
QString TCryptoAndSignatureProvider::HashString_Base64OneLine(const QString& a_text) {
    return TBase64EncodingProvider::EncodeOneLine(HashFunctions::Digest(THashType::hp_SHA2_256, a_text.toUtf8()));
}

// The TPBKDF2Provider is a temporary that ends with this statement; the returned algorithm must
// not depend on it. The same holds for the SHA-256 variant.
std::shared_ptr<IPBKDF2_Algorithm_Implementation> TCryptoAndSignatureProvider::GetPBKDF2_HMAC_SHA1() {
    return TPBKDF2Provider().GetPBKDF2_HMAC_SHA1();
}

std::shared_ptr<IPBKDF2_Algorithm_Implementation> TCryptoAndSignatureProvider::GetPBKDF2_HMAC_SHA256() {
    return TPBKDF2Provider().GetPBKDF2_HMAC_SHA256();
}

std::shared_ptr<ISymmetricEncryptionProviderFactory> TCryptoAndSignatureProvider::GetAESProviderFactory() {
    return std::make_shared<TAESProviderFactory>(CreateRandomBytesProviderFactory());
}

// The mode is left to the AES factory; the overload below lets the caller choose it.
std::shared_ptr<IAESAlgorithm> TCryptoAndSignatureProvider::GetAESProvider() {
    return GetAESProviderFactory()->GetAESProvider();
}

std::shared_ptr<IAESAlgorithm> TCryptoAndSignatureProvider::GetAESProvider(TAESAlgorithmMode a_mode) {
    return GetAESProviderFactory()->GetAESProvider(a_mode);
}

std::shared_ptr<IHashProviderFactory> TCryptoAndSignatureProvider::CreateHashProviderFactory() {
    return std::make_shared<THashProviderFactory>();
}

// Uses a factory on the stack, as the two size queries below do, since it is needed for one call
// only.
std::shared_ptr<IHashProvider> TCryptoAndSignatureProvider::CreateHashProvider(THashType a_hashType) {
    return THashProviderFactory().CreateHashProvider(a_hashType);
}

int TCryptoAndSignatureProvider::GetHashSizeInBytes(THashType a_hashType) {
    return THashProviderFactory().GetHashSizeInBytes(a_hashType);
}

int TCryptoAndSignatureProvider::GetHMACRecommendedKeySizeInBytes(THashType a_hashType) {
    return THashProviderFactory().GetHMACRecommendedKeySizeInBytes(a_hashType);
}

// Brings together three fresh parts: the SHA-256 hash provider, the Base64 encoder and the
// symmetric key provider. Replacing the hash type here changes the signatures of all callers of
// this method.
std::shared_ptr<IHMACSignatureProvider> TCryptoAndSignatureProvider::GetHMACSignatureProvider() {
    return std::make_shared<THMACSignatureProvider>(CreateHashProvider(THashType::hp_SHA2_256),
                                                    GetBase64EncodingProvider(), GetSymmetricalKeyProvider());
}

std::shared_ptr<IRandomBytesProviderFactory> TCryptoAndSignatureProvider::CreateRandomBytesProviderFactory() {
    return std::make_shared<TRandomBytesProviderFactory>();
}

std::shared_ptr<IRandomBytesProvider> TCryptoAndSignatureProvider::CreateRandomBytesProvider() {
    return CreateRandomBytesProviderFactory()->CreateRandomBytesProvider();
}

std::shared_ptr<IAESTextEncryptionWithSharedKeysProviderFactory>
TCryptoAndSignatureProvider::CreateAESTextEncryptionWithSharedKeysProviderFactory() {
    return std::make_shared<TAESTextEncryptionWithSharedKeysProviderFactory>();
}

std::shared_ptr<IAESTextEncryptionWithSharedKeysProvider>
TCryptoAndSignatureProvider::CreateAESTextEncryptionAndSignatureProvider() {
    return CreateAESTextEncryptionWithSharedKeysProviderFactory()->CreateAESTextEncryptionAndSignatureProvider();
}

// Returns a separate object on each call, which costs little because the facade holds no data.
std::shared_ptr<ICryptoAndSignatureProvider> TCryptoAndSignatureManager::GetProvider() {
    return std::make_shared<TCryptoAndSignatureProvider>();
}
