/*
 * Declares the signing interface that callers depend on and its one implementation here, which
 * combines a hash, a Base64 and a key provider. Sign returns a salt and a signature through its
 * last two parameters; the caller keeps both, because CheckSign needs them together with the same
 * key use and texts.
 */
#pragma once
// HMAC signatures of texts with a shared key chosen by its use and a fresh random salt.

#include <QString>
#include <memory>

#include "CryptographyAndDigitalSignature/Base64EncodingProvider_Unit.h"
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"
#include "CryptographyAndDigitalSignature/KeyProvider_forSymmetricAlgorithm_Unit.h"

class IHMACSignatureProvider {
public:
    virtual ~IHMACSignatureProvider() = default;
    // Salt and signature are one-line Base64 texts.
    virtual void Sign(TSymmetricKeyUse a_keyUse, const QString& a_text, QString& a_salt, QString& a_signature) = 0;
    // The order of the two texts matters: swapping two different texts between signing and
    // checking changes the signed message.
    virtual void Sign(TSymmetricKeyUse a_keyUse, const QString& a_text1, const QString& a_text2, QString& a_salt,
                      QString& a_signature) = 0;
    // False for a wrong signature and for a salt or signature that is not Base64.
    [[nodiscard]] virtual bool CheckSign(TSymmetricKeyUse a_keyUse, const QString& a_text, const QString& a_salt,
                                         const QString& a_signature) = 0;
    // The result must not be dropped, as a mismatch is reported only by the return value.
    [[nodiscard]] virtual bool CheckSign(TSymmetricKeyUse a_keyUse, const QString& a_text1, const QString& a_text2,
                                         const QString& a_salt, const QString& a_signature) = 0;
};

class THMACSignatureProvider final : public IHMACSignatureProvider {
public:
    // Throws when one of the pointers is null, so the methods use the providers without testing
    // them.
    THMACSignatureProvider(std::shared_ptr<IHashProvider> a_hashProvider,
                           std::shared_ptr<IBase64EncodingProvider> a_base64Provider,
                           std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> a_keyProvider);

    void Sign(TSymmetricKeyUse a_keyUse, const QString& a_text, QString& a_salt, QString& a_signature) override;
    void Sign(TSymmetricKeyUse a_keyUse, const QString& a_text1, const QString& a_text2, QString& a_salt,
              QString& a_signature) override;
    [[nodiscard]] bool CheckSign(TSymmetricKeyUse a_keyUse, const QString& a_text, const QString& a_salt,
                                 const QString& a_signature) override;
    [[nodiscard]] bool CheckSign(TSymmetricKeyUse a_keyUse, const QString& a_text1, const QString& a_text2,
                                 const QString& a_salt, const QString& a_signature) override;

private:
    // Builds the bytes that are hashed, for both signing and checking; the salt comes first as raw
    // bytes, then the texts in UTF-8.
    QByteArray Message(const QByteArray& a_salt, const QString& a_text1, const QString& a_text2) const;

    // Ownership is shared, so the providers live at least as long as this object.
    std::shared_ptr<IHashProvider> FHashProvider;
    std::shared_ptr<IBase64EncodingProvider> FBase64EncodingProvider;
    std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> FSharedKeyProvider;
};
