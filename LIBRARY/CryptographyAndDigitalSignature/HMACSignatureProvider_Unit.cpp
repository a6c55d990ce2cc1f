/*
 * Signs one or two texts with a keyed hash over a fresh random salt, and checks such signatures
 * later. Signing and checking build their input through the same Message layout and ask for the
 * key with the same use and size, so the check can recompute what signing produced and compare the
 * two. The one-text overloads pass an empty second text to the two-text ones. The object holds no
 * state between calls beyond its three providers.
 */
#include "CryptographyAndDigitalSignature/HMACSignatureProvider_Unit.h"

#include "CryptographyAndDigitalSignature/BytesHelper_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

THMACSignatureProvider::THMACSignatureProvider(std::shared_ptr<IHashProvider> a_hashProvider,
                                               std::shared_ptr<IBase64EncodingProvider> a_base64Provider,
                                               std::shared_ptr<IKeyProvider_forSymmetricAlgorithm> a_keyProvider)
    : FHashProvider(std::move(a_hashProvider)),
      FBase64EncodingProvider(std::move(a_base64Provider)),
      FSharedKeyProvider(std::move(a_keyProvider)) {
    // The members are tested, not the parameters, because the parameters have already been moved
    // from and would be null here.
    if (!FHashProvider) throw Exception(u"Argument is null: HashProvider."_s);
    if (!FBase64EncodingProvider) throw Exception(u"Argument is null: Base64Provider."_s);
    if (!FSharedKeyProvider) throw Exception(u"Argument is null: KeyProvider."_s);
}

QByteArray THMACSignatureProvider::Message(const QByteArray& a_salt, const QString& a_text1,
                                           const QString& a_text2) const {
    // Each non-empty text is preceded by a dot and an empty one adds nothing: "a" and "b" give the
    // salt followed by ".a.b", "a" alone gives ".a". Changing this layout invalidates every
    // signature already stored or exchanged.
    QString text;
    if (!a_text1.isEmpty()) text += QLatin1Char('.') + a_text1;
    if (!a_text2.isEmpty()) text += QLatin1Char('.') + a_text2;
    return a_salt + text.toUtf8();
}

void THMACSignatureProvider::Sign(TSymmetricKeyUse a_keyUse, const QString& a_text, QString& a_salt,
                                  QString& a_signature) {
    Sign(a_keyUse, a_text, QString(), a_salt, a_signature);
}

void THMACSignatureProvider::Sign(TSymmetricKeyUse a_keyUse, const QString& a_text1, const QString& a_text2,
                                  QString& a_salt, QString& a_signature) {
    const QByteArray key = FSharedKeyProvider->GetKeyAsBytes(a_keyUse, FHashProvider->GetRecommendedKeySizeInBytes());
    // The salt is as long as the hash and the key as long as the recommended size: with SHA-256,
    // 32 bytes of salt and a 64-byte key.
    const QByteArray salt = FSharedKeyProvider->GetRandomBytes(FHashProvider->GetHashSizeInBytes());
    const QByteArray mac = FHashProvider->HMAC(Message(salt, a_text1, a_text2), key);
    // The outputs are written only after the MAC exists, so an exception up to that point leaves
    // the caller's strings untouched.
    a_salt = FBase64EncodingProvider->EncodeBytesToOneLineString(salt);
    a_signature = FBase64EncodingProvider->EncodeBytesToOneLineString(mac);
}

bool THMACSignatureProvider::CheckSign(TSymmetricKeyUse a_keyUse, const QString& a_text, const QString& a_salt,
                                       const QString& a_signature) {
    return CheckSign(a_keyUse, a_text, QString(), a_salt, a_signature);
}

bool THMACSignatureProvider::CheckSign(TSymmetricKeyUse a_keyUse, const QString& a_text1, const QString& a_text2,
                                       const QString& a_salt, const QString& a_signature) {
    const QByteArray key = FSharedKeyProvider->GetKeyAsBytes(a_keyUse, FHashProvider->GetRecommendedKeySizeInBytes());
    QByteArray salt;
    QByteArray received;
    // A salt or signature that is not Base64 comes from outside: it is a wrong signature.
    try {
        // The raw salt bytes are needed, since Message was given those when signing and not their
        // Base64 text. Only a conversion error becomes false; exceptions from the key or hash
        // provider reach the caller.
        salt = FBase64EncodingProvider->DecodeStringToBytes(a_salt);
        received = FBase64EncodingProvider->DecodeStringToBytes(a_signature);
    } catch (const EConvertError&) {
        return false;
    }
    const QByteArray mac = FHashProvider->HMAC(Message(salt, a_text1, a_text2), key);
    return TBytesHelper::Compare(mac, received);
}
