/*
 * Declares one interface through which callers reach hashing, HMAC, AES, key derivation, random
 * bytes, Base64 and UTC time, and the class that implements it. Callers get the interface from
 * TCryptoAndSignatureManager and from there either a ready provider or the factory that makes it.
 * Returned providers are held by shared_ptr, so they can outlive the facade that created them.
 */
#pragma once
// The facade of the cryptographic providers, with a few time and identifier helpers.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "CryptographyAndDigitalSignature/AESAlgorithm_Unit.h"
#include "CryptographyAndDigitalSignature/AESTextEncryptionWithSharedKeys_Unit.h"
#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/HMACSignatureProvider_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "CryptographyAndDigitalSignature/KeyProvider_forSymmetricAlgorithm_Unit.h"
#include "CryptographyAndDigitalSignature/PBKDF2_Unit.h"
#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"

using TDateTime = double;

// A new operation has to be added here as well as in TCryptoAndSignatureProvider, because every
// operation is pure virtual and a class that lacks one cannot be instantiated.
class ICryptoAndSignatureProvider {
public:
    virtual ~ICryptoAndSignatureProvider() = default;
    // 32 upper-case hexadecimal digits, no braces or hyphens.
    virtual QString CreateGUIDAsString() = 0;
    // Reads the same clock as GetNowUTC, TClock::NowUTC, so the two agree apart from the time that
    // passes between the calls.
    virtual int64_t GetDateTimeUTCAsUnix() = 0;
    virtual TDateTime GetNowUTC() = 0;
    // The current time passed through DateTimeUTCToISO8601, so both give the same text form.
    virtual QString GetNowUTCAsISO8601() = 0;
    // "" for 0.
    virtual QString DateTimeUTCToISO8601(TDateTime a_value) = 0;
    // 0 for ""; raises EConvertError for a text that is not ISO 8601.
    virtual TDateTime ISO8601ToDateTimeUTC(const QString& a_text) = 0;
    virtual std::shared_ptr<IBase64EncodingProvider> GetBase64EncodingProvider() = 0;
    // For callers that create key providers themselves; GetSymmetricalKeyProvider takes the first
    // step for them.
    virtual std::shared_ptr<IKeyProvider_forSymmetricAlgorithm_Factory> GetSymmetricalKeyProviderFactory() = 0;
    virtual std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> GetSymmetricalKeyProvider() = 0;
    // The key is selected by its use, and a_length is the length asked of the key provider.
    virtual QByteArray GetSymmetricKeyForUseAsBytes(TSymmetricKeyUse a_keyUse, int a_length) = 0;
    virtual QByteArray GetRandomBytes(int a_count) = 0;
    // One-line Base64 has 4 characters for each started group of 3 bytes: 16 bytes give 24
    // characters.
    virtual QString GetRandomBytesAsBase64OneLine(int a_count) = 0;
    // One-line Base64 of SHA-256 of the text's UTF-8 bytes.
    virtual QString HashString_Base64OneLine(const QString& a_text) = 0;
    // This and the SHA-256 variant derive different keys from the same password, so data made with
    // one needs the same one again.
    virtual std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA1() = 0;
    virtual std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA256() = 0;
    virtual std::shared_ptr<ISymmetricEncryptionProviderFactory> GetAESProviderFactory() = 0;
    // Leaves the mode to the factory's own choice; data has to be decrypted in the mode it was
    // encrypted in.
    virtual std::shared_ptr<IAESAlgorithm> GetAESProvider() = 0;
    virtual std::shared_ptr<IAESAlgorithm> GetAESProvider(TAESAlgorithmMode a_mode) = 0;
    virtual std::shared_ptr<IHashProviderFactory> CreateHashProviderFactory() = 0;
    virtual std::shared_ptr<IHashProvider> CreateHashProvider(THashType a_hashType) = 0;
    // Answers for a hash type without the caller having to create a hash provider.
    virtual int GetHashSizeInBytes(THashType a_hashType) = 0;
    virtual int GetHMACRecommendedKeySizeInBytes(THashType a_hashType) = 0;
    // HMAC-SHA-256 with 32-byte salts and the 64-byte key of the key use.
    virtual std::shared_ptr<IHMACSignatureProvider> GetHMACSignatureProvider() = 0;
    // Also the source that the AES and symmetric key factories are built with.
    virtual std::shared_ptr<IRandomBytesProviderFactory> CreateRandomBytesProviderFactory() = 0;
    virtual std::shared_ptr<IRandomBytesProvider> CreateRandomBytesProvider() = 0;
    virtual std::shared_ptr<IAESTextEncryptionWithSharedKeysProviderFactory>
    CreateAESTextEncryptionWithSharedKeysProviderFactory() = 0;
    // Shortcut for the factory above followed by its method of the same name.
    virtual std::shared_ptr<IAESTextEncryptionWithSharedKeysProvider> CreateAESTextEncryptionAndSignatureProvider() = 0;
};

// Besides the facade interface it implements the hash and the symmetric encryption factory
// interfaces, so a facade can be passed directly where one of those is expected. An override with
// a matching signature serves every base that declares it, so changing one affects callers of each
// of these interfaces.
class TCryptoAndSignatureProvider final : public IHashProviderFactory,
                                          public ISymmetricEncryptionProviderFactory,
                                          public ICryptoAndSignatureProvider {
public:
    QString CreateGUIDAsString() override;
    int64_t GetDateTimeUTCAsUnix() override;
    TDateTime GetNowUTC() override;
    QString GetNowUTCAsISO8601() override;
    QString DateTimeUTCToISO8601(TDateTime a_value) override;
    TDateTime ISO8601ToDateTimeUTC(const QString& a_text) override;
    std::shared_ptr<IBase64EncodingProvider> GetBase64EncodingProvider() override;
    std::shared_ptr<IKeyProvider_forSymmetricAlgorithm_Factory> GetSymmetricalKeyProviderFactory() override;
    std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> GetSymmetricalKeyProvider() override;
    QByteArray GetSymmetricKeyForUseAsBytes(TSymmetricKeyUse a_keyUse, int a_length) override;
    QByteArray GetRandomBytes(int a_count) override;
    QString GetRandomBytesAsBase64OneLine(int a_count) override;
    QString HashString_Base64OneLine(const QString& a_text) override;
    std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA1() override;
    std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA256() override;
    std::shared_ptr<ISymmetricEncryptionProviderFactory> GetAESProviderFactory() override;
    std::shared_ptr<IAESAlgorithm> GetAESProvider() override;
    // Shares its name with the overload without a mode; both must be declared here, since a
    // declaration in this class hides the same name in its bases.
    std::shared_ptr<IAESAlgorithm> GetAESProvider(TAESAlgorithmMode a_mode) override;
    std::shared_ptr<IHashProviderFactory> CreateHashProviderFactory() override;
    std::shared_ptr<IHashProvider> CreateHashProvider(THashType a_hashType) override;
    int GetHashSizeInBytes(THashType a_hashType) override;
    int GetHMACRecommendedKeySizeInBytes(THashType a_hashType) override;
    std::shared_ptr<IHMACSignatureProvider> GetHMACSignatureProvider() override;
    std::shared_ptr<IRandomBytesProviderFactory> CreateRandomBytesProviderFactory() override;
    std::shared_ptr<IRandomBytesProvider> CreateRandomBytesProvider() override;
    std::shared_ptr<IAESTextEncryptionWithSharedKeysProviderFactory>
    CreateAESTextEncryptionWithSharedKeysProviderFactory() override;
    std::shared_ptr<IAESTextEncryptionWithSharedKeysProvider> CreateAESTextEncryptionAndSignatureProvider() override;
};

// The entry point: a static function, so callers need no manager object and depend on the
// interface instead of the class.
struct TCryptoAndSignatureManager {
    // A new facade.
    static std::shared_ptr<ICryptoAndSignatureProvider> GetProvider();
};
