/*
 * Computes SHA-1 and SHA-2 digests and HMACs through OpenSSL and wraps them in provider objects.
 * The free functions in HashFunctions do the computing; the provider classes only bind a hash type
 * to them and take their name and sizes from one constant table. The factory checks the type
 * against that table before it creates a provider. A type outside the four known values ends in an
 * exception, as does a failing OpenSSL call.
 */
#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Rows must stay in the order of the enum values, because HashInfo uses the value as the index:
// hp_SHA2_384 is 2 and must find the third row. The numbers are the digest size and block size in
// bytes.
const THashInfo kHashTable[] = {
    {THashType::hp_SHA1, u"SHA1", 20, 64},
    {THashType::hp_SHA2_256, u"SHA256", 32, 64},
    {THashType::hp_SHA2_384, u"SHA384", 48, 128},
    {THashType::hp_SHA2_512, u"SHA512", 64, 128},
};

[[noreturn]] void RaiseHashType(const char16_t* a_className, THashType a_hashType) {
    throw Exception(Format(u"[%s] HashType: %d"_s, {a_className, int(a_hashType)}));
}

// Fixes the class name that appears in the error text when Digest or HMAC gets an unknown type.
const EVP_MD* DigestOf(THashType a_hashType) {
    return HashFunctions::OpenSSLDigest(a_hashType, u"THashProviderFactory");
}
}  // namespace

namespace HashFunctions {
const evp_md_st* OpenSSLDigest(THashType a_hashType, const char16_t* a_className) {
    switch (a_hashType) {
        case THashType::hp_SHA1:
            return EVP_sha1();
        case THashType::hp_SHA2_256:
            return EVP_sha256();
        case THashType::hp_SHA2_384:
            return EVP_sha384();
        case THashType::hp_SHA2_512:
            return EVP_sha512();
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so a compiler can warn when a new enumerator lacks a case.
    RaiseHashType(a_className, a_hashType);
}

QByteArray Digest(THashType a_hashType, const QByteArray& a_bytes) {
    // The buffer fits the largest OpenSSL digest; outLen tells how much of it was filled, for
    // example 32 bytes for SHA-256, and only that part is returned.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int outLen = 0;
    if (EVP_Digest(a_bytes.constData(), size_t(a_bytes.size()), out, &outLen, DigestOf(a_hashType), nullptr) != 1)
        throw Exception(u"[Hash] EVP_Digest failed."_s);
    return QByteArray(reinterpret_cast<const char*>(out), qsizetype(outLen));
}

QByteArray HMAC(THashType a_hashType, const QByteArray& a_data, const QByteArray& a_key) {
    // Stands in for an empty key: OpenSSL gets a valid non-null pointer with length 0, and the
    // byte itself does not enter the result.
    static const unsigned char kNoKey = 0;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int outLen = 0;
    const auto* key = a_key.isEmpty() ? &kNoKey : reinterpret_cast<const unsigned char*>(a_key.constData());
    const auto* data = reinterpret_cast<const unsigned char*>(a_data.constData());
    // The leading :: selects OpenSSL's function; without it the name would resolve to the function
    // being defined here.
    if (::HMAC(DigestOf(a_hashType), key, int(a_key.size()), data, size_t(a_data.size()), out, &outLen) == nullptr)
        throw Exception(u"[Hash] HMAC failed."_s);
    return QByteArray(reinterpret_cast<const char*>(out), qsizetype(outLen));
}
}  // namespace HashFunctions

THashProviderBase::THashProviderBase(THashType a_hashType) : FHashType(a_hashType) {
    const THashInfo& info = THashProviderFactory::HashInfo(a_hashType);
    // The table is indexed by the type: a row of another type is a fault of the table itself.
    Q_ASSERT_X(info.HashType == a_hashType, "LIBRARY/CryptographyAndDigitalSignature/HashProviders_Unit",
               "hash table row does not match its type");
    FHashName = QString::fromUtf16(info.HashName);
    FHashSizeInBytes = info.HashSizeInBytes;
    FBlockSizeInBytes = info.BlockSizeInBytes;
    // HMAC pads shorter keys with zeros up to the block size and hashes longer ones first, so a
    // key of exactly one block is used as it is.
    FRecommendedKeySizeInBytes = info.BlockSizeInBytes;
}

THashSHA1Provider::THashSHA1Provider() : THashProviderBase(THashType::hp_SHA1) {}

QByteArray THashSHA1Provider::HashValue(const QByteArray& a_bytes) {
    return HashFunctions::Digest(THashType::hp_SHA1, a_bytes);
}

QByteArray THashSHA1Provider::HMAC(const QByteArray& a_data, const QByteArray& a_key) {
    return HashFunctions::HMAC(THashType::hp_SHA1, a_data, a_key);
}

namespace {
// Runs while the base class is being initialised, before the table lookup, so a wrong type is
// reported under this provider's name. It also stops SHA-1, which has a valid table row and would
// otherwise pass the base constructor.
THashType CheckedSHA2Type(THashType a_hashType) {
    if (a_hashType == THashType::hp_SHA1 || int(a_hashType) > int(THashType::hp_SHA2_512))
        RaiseHashType(u"THashSHA2Provider", a_hashType);
    return a_hashType;
}
}  // namespace

THashSHA2Provider::THashSHA2Provider(THashType a_hashType) : THashProviderBase(CheckedSHA2Type(a_hashType)) {
    switch (a_hashType) {
        case THashType::hp_SHA2_384:
            FHashSHA2Version = TSHA2Version::SHA384;
            break;
        case THashType::hp_SHA2_512:
            FHashSHA2Version = TSHA2Version::SHA512;
            break;
        // Only hp_SHA2_256 arrives here, since CheckedSHA2Type has already refused everything but
        // the three SHA-2 types.
        default:
            FHashSHA2Version = TSHA2Version::SHA256;
            break;
    }
}

QByteArray THashSHA2Provider::HashValue(const QByteArray& a_bytes) { return HashFunctions::Digest(FHashType, a_bytes); }

QByteArray THashSHA2Provider::HMAC(const QByteArray& a_data, const QByteArray& a_key) {
    return HashFunctions::HMAC(FHashType, a_data, a_key);
}

const THashInfo& THashProviderFactory::HashInfo(THashType a_hashType) {
    const int index = int(a_hashType);
    // Guards the array access below; a value of 4 throws instead of reading past the last row.
    if (index < 0 || index > int(THashType::hp_SHA2_512)) RaiseHashType(u"THashProviderFactory", a_hashType);
    return kHashTable[index];
}

std::shared_ptr<IHashProvider> THashProviderFactory::CreateHashProvider(THashType a_hashType) {
    HashInfo(a_hashType);  // range check first
    // SHA-1 needs its own branch because the SHA-2 provider refuses it. Each call returns a new
    // provider.
    if (a_hashType == THashType::hp_SHA1) return std::make_shared<THashSHA1Provider>();
    return std::make_shared<THashSHA2Provider>(a_hashType);
}

int THashProviderFactory::GetHMACRecommendedKeySizeInBytes(THashType a_hashType) {
    return HashInfo(a_hashType).BlockSizeInBytes;
}

int THashProviderFactory::GetHashSizeInBytes(THashType a_hashType) { return HashInfo(a_hashType).HashSizeInBytes; }
