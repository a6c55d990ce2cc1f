/*
 * Serves symmetric keys by purpose, and random bytes, to the cryptographic code. A key request is
 * checked for a known use, then for a size that suits that use, and is answered from the current
 * key settings. A random request goes to the injected provider instead, so the two services do not
 * depend on each other.
 */
#include "CryptographyAndDigitalSignature/KeyProvider_forSymmetricAlgorithm_Unit.h"

#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const char16_t* const kClassName = u"TKeyProvider_forSymmetricAlgorithm";
}

TKeyProvider_forSymmetricAlgorithm::TKeyProvider_forSymmetricAlgorithm(
    std::shared_ptr<IRandomBytesProvider> a_randomBytesProvider)
    : FRandomBytesProvider(std::move(a_randomBytesProvider)) {}

// Decides which size rule GetKeyAsBytes applies; a new HMAC use must be added here or it is held
// to the AES sizes.
bool TKeyProvider_forSymmetricAlgorithm::IsHMACKeyUse(TSymmetricKeyUse a_keyUse) {
    return a_keyUse == TSymmetricKeyUse::sku_ConfigurationFile_SignatureWithHMAC ||
           a_keyUse == TSymmetricKeyUse::sku_AuthenticationForTCP_HMAC;
}

QByteArray TKeyProvider_forSymmetricAlgorithm::GetRandomBytes(int a_length) {
    if (a_length < 1) throw Exception(u"Argument is null: Length."_s);
    if (!FRandomBytesProvider) throw Exception(Format(u"[%s] RandomBytesProvider is null."_s, {kClassName}));
    return FRandomBytesProvider->GetRandomBytes(a_length);
}

QByteArray TKeyProvider_forSymmetricAlgorithm::GetKeyAsBytes(TSymmetricKeyUse a_keyUse, int a_keySizeInBytes) {
    const int use = int(a_keyUse);
    // The use becomes an array index below, so it is range-checked before anything else.
    if (use < 0 || use >= kSymmetricKeyUseCount)
        throw Exception(Format(u"[%s] GetKeyAsBytes KeyUse: %d."_s, {kClassName, use}));
    if (IsHMACKeyUse(a_keyUse)) {
        if (a_keySizeInBytes != 64 && a_keySizeInBytes != 128)
            throw Exception(Format(u"KeySizeInBytes for HMAC: %d"_s, {a_keySizeInBytes}));
    } else if (a_keySizeInBytes != 16 && a_keySizeInBytes != 24 && a_keySizeInBytes != 32) {
        throw Exception(Format(u"KeySizeInBytes for AES: %d"_s, {a_keySizeInBytes}));
    }
    const auto settings = TCryptoKeySettings::Get();
    const QByteArray& key = settings->SymmetricKeys[size_t(use)];
    // A configured key that is too short is refused, not padded: 64 bytes wanted from a 32-byte
    // key raises.
    if (a_keySizeInBytes > key.size())
        throw Exception(Format(u"Argument out of range: Length (%d, max %d)."_s, {a_keySizeInBytes, int(key.size())}));
    return key.left(a_keySizeInBytes);
}

TKeyProvider_forSymmetricAlgorithm_Factory::TKeyProvider_forSymmetricAlgorithm_Factory(
    std::shared_ptr<IRandomBytesProviderFactory> a_factory)
    : FRandomBytesProviderFactory(std::move(a_factory)) {}

std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> TKeyProvider_forSymmetricAlgorithm_Factory::CreateKeyProvider() {
    // Without a factory the key provider still serves keys; just its GetRandomBytes raises.
    return std::make_shared<TKeyProvider_forSymmetricAlgorithm>(
        FRandomBytesProviderFactory ? FRandomBytesProviderFactory->CreateRandomBytesProvider() : nullptr);
}
