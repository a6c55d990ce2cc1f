#pragma once
// Symmetric keys chosen by their use, and random bytes, for the cryptographic providers. The
// key bytes come from the key settings (CryptoKeySettings_Unit), never from the code.

#include <QByteArray>
#include <memory>

#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"

// What a key is for; ordinals are part of the settings, never reorder.
enum class TSymmetricKeyUse : uint8_t {
    sku_ConfigurationFile = 0,
    sku_ConfigurationFile_SignatureWithHMAC = 1,
    sku_PasswordInConfigurationFile = 2,
    sku_DatabaseRecord = 3,
    sku_TransmissionOverUDP = 4,
    sku_TransmissionOverTCP = 5,
    sku_AuthenticationForTCP = 6,
    sku_AuthenticationForTCP_HMAC = 7,
    sku_TransmissionOverHTTP = 8,
    sku_BasicAuthenticationForHTTP = 9,
};

class IKeyProvider_forSymmetricAlgorithm {
public:
    virtual ~IKeyProvider_forSymmetricAlgorithm() = default;
    // a_length random bytes. Raises "Argument is null: Length." for a length below 1 and
    // "[TKeyProvider_forSymmetricAlgorithm] RandomBytesProvider is null." without a provider.
    virtual QByteArray GetRandomBytes(int a_length) = 0;
    // The first a_keySizeInBytes bytes of the key of that use. Raises
    // "[TKeyProvider_forSymmetricAlgorithm] GetKeyAsBytes KeyUse: %d." for an unknown use,
    // "KeySizeInBytes for AES: %d" unless 16, 24 or 32 for an AES use and
    // "KeySizeInBytes for HMAC: %d" unless 64 or 128 for an HMAC use.
    virtual QByteArray GetKeyAsBytes(TSymmetricKeyUse a_keyUse, int a_keySizeInBytes) = 0;
};

class TKeyProvider_forSymmetricAlgorithm final : public IKeyProvider_forSymmetricAlgorithm {
public:
    explicit TKeyProvider_forSymmetricAlgorithm(std::shared_ptr<IRandomBytesProvider> a_randomBytesProvider);
    QByteArray GetRandomBytes(int a_length) override;
    QByteArray GetKeyAsBytes(TSymmetricKeyUse a_keyUse, int a_keySizeInBytes) override;

    // Whether the use's key serves HMAC (64 or 128 bytes) rather than AES.
    static bool IsHMACKeyUse(TSymmetricKeyUse a_keyUse);

private:
    std::shared_ptr<IRandomBytesProvider> FRandomBytesProvider;
};

class IKeyProvider_forSymmetricAlgorithm_Factory {
public:
    virtual ~IKeyProvider_forSymmetricAlgorithm_Factory() = default;
    virtual std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> CreateKeyProvider() = 0;
};

class TKeyProvider_forSymmetricAlgorithm_Factory final : public IKeyProvider_forSymmetricAlgorithm_Factory {
public:
    explicit TKeyProvider_forSymmetricAlgorithm_Factory(std::shared_ptr<IRandomBytesProviderFactory> a_factory);
    // A new key provider holding a new random-bytes provider of the factory.
    std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> CreateKeyProvider() override;

private:
    std::shared_ptr<IRandomBytesProviderFactory> FRandomBytesProviderFactory;
};
