#pragma once
// Texts sealed with keys both ends share: AES-CBC with a fresh random IV, then HMAC-SHA-256
// over IV and cipher text with a MAC key derived from the AES key and the IV
// (encrypt-then-MAC). The sealed form, before Base64: MAC (32) | IV (16) | cipher text.

#include <QByteArray>
#include <QString>
#include <memory>

#include "CryptographyAndDigitalSignature/AESAlgorithm_Unit.h"
#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "CryptographyAndDigitalSignature/KeyProvider_forSymmetricAlgorithm_Unit.h"

class TAES_HMAC {
public:
    // Raises "Argument is null: DeriveKey2HashProvider." / "...: MessageHMACHashProvider.".
    TAES_HMAC(std::shared_ptr<IHashProvider> a_deriveKey2HashProvider,
              std::shared_ptr<IHashProvider> a_messageHMACHashProvider);

    THashType GetHashType() const;
    QString GetHashName() const;
    int GetHashSizeInBytes() const;
    // SHA-1 of IV | Key1 | the derivation constant (20 bytes). Raises "[GetHMAC] Argument
    // Key1: " with the key check's message for a key that is not 16, 24 or 32 bytes.
    QByteArray DeriveHMACKey(const QByteArray& a_iv, const QByteArray& a_key1);
    // HMAC-SHA-256 of the data under Key2. Raises "Argument is null: Key2." and
    // "Argument is null: ChiperText." for empty arguments.
    QByteArray GetHMAC(const QByteArray& a_key2, const QByteArray& a_data);
    // Compares in constant time. Raises for a MAC not of the hash size, an IV not of 16 bytes,
    // empty data or an empty Key2, in this order.
    [[nodiscard]] bool CheckHMAC(const QByteArray& a_hmac, const QByteArray& a_iv, const QByteArray& a_data,
                                 const QByteArray& a_key2);

private:
    std::shared_ptr<IHashProvider> FDeriveKey2HashProvider;
    std::shared_ptr<IHashProvider> FMessageHMACHashProvider;
};

class IAESTextEncryptionWithSharedKeysProvider {
public:
    virtual ~IAESTextEncryptionWithSharedKeysProvider() = default;
    virtual TAESAlgorithmMode GetAESMode() = 0;
    virtual int GetAESKeySizeInBits() = 0;
    virtual THashType GetHMACDerivedKey2HashType() = 0;
    virtual THashType GetHMACMessageSignatureHashType() = 0;
    [[nodiscard]] virtual bool ExtractParts(const QByteArray& a_data, QByteArray& a_hmac, QByteArray& a_iv,
                                            QByteArray& a_cipher) = 0;
    virtual void EncryptAndSignText_AsBase64(const QString& a_text, TSymmetricKeyUse a_keyUse,
                                             QString& a_base64Text) = 0;
    // False with an empty text for a sealed text that is not Base64, too short, not whole
    // blocks, carries a wrong MAC or does not decrypt.
    [[nodiscard]] virtual bool CheckSignatureAndDecryptText_FromBase64(const QString& a_base64Text,
                                                                       TSymmetricKeyUse a_keyUse, QString& a_text) = 0;
};

class TAESWithIVAndHMACProvider final : public IAESTextEncryptionWithSharedKeysProvider {
public:
    // Raises "Argument is null: AESAlgorithm.", "...: Base64Provider.",
    // "...: HashProviderFactory." and "...: KeyProvider." in this order.
    TAESWithIVAndHMACProvider(std::shared_ptr<IAESAlgorithm> a_aesAlgorithm,
                              std::shared_ptr<IBase64EncodingProvider> a_base64Provider,
                              std::shared_ptr<IHashProviderFactory> a_hashProviderFactory,
                              std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> a_keyProvider);

    TAESAlgorithmMode GetAESMode() override;
    int GetAESKeySizeInBits() override;
    int GetAESBlockSizeInBits();
    THashType GetHMACDerivedKey2HashType() override { return THashType::hp_SHA1; }
    THashType GetHMACMessageSignatureHashType() override { return THashType::hp_SHA2_256; }
    [[nodiscard]] bool ExtractParts(const QByteArray& a_data, QByteArray& a_hmac, QByteArray& a_iv,
                                    QByteArray& a_cipher) override;
    void EncryptAndSignText_AsBase64(const QString& a_text, TSymmetricKeyUse a_keyUse, QString& a_base64Text) override;
    [[nodiscard]] bool CheckSignatureAndDecryptText_FromBase64(const QString& a_base64Text, TSymmetricKeyUse a_keyUse,
                                                               QString& a_text) override;

private:
    QByteArray AESKeyFor(TSymmetricKeyUse a_keyUse);
    int HMACSize();
    std::unique_ptr<TAES_HMAC> NewAESHMAC();

    std::shared_ptr<IAESAlgorithm> FAESAlgorithm;
    std::shared_ptr<IBase64EncodingProvider> FBase64Provider;
    std::shared_ptr<IHashProviderFactory> FHashProviderFactory;
    std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> FKeyProvider;
};

class IAESTextEncryptionWithSharedKeysProviderFactory {
public:
    virtual ~IAESTextEncryptionWithSharedKeysProviderFactory() = default;
    virtual std::shared_ptr<IAESTextEncryptionWithSharedKeysProvider> CreateAESTextEncryptionAndSignatureProvider() = 0;
};

class TAESTextEncryptionWithSharedKeysProviderFactory final : public IAESTextEncryptionWithSharedKeysProviderFactory {
public:
    // AES-128-CBC with PKCS #7 padding.
    std::shared_ptr<IAESTextEncryptionWithSharedKeysProvider> CreateAESTextEncryptionAndSignatureProvider() override;
};
