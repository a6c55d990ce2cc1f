/*
 * Derives keys of a requested length from a password and salt with PBKDF2. The three public
 * overloads turn their input into bytes and meet in one protected virtual method, which runs
 * OpenSSL's derivation with the digest of the stored hash provider. TPBKDF2Provider builds ready
 * objects, pairing each algorithm value with its matching hash. That pairing matters because the
 * algorithm value sets just the reported output length, while the hash provider decides the actual
 * computation.
 */
#include "CryptographyAndDigitalSignature/PBKDF2_Unit.h"

#include <openssl/evp.h>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kDefaultIterations = 4096;

const EVP_MD* PBKDF2_DigestOf(THashType a_hashType) { return HashFunctions::OpenSSLDigest(a_hashType, u"TPBKDF2"); }
}  // namespace

int TPBKDF2_AlgorithmInfo::GetOutputLengthInBytes(TPBKDF2_Algorithm a_algorithm) {
    switch (a_algorithm) {
        case TPBKDF2_Algorithm::PBKDF2_HMAC_SHA1:
            return 20;
        case TPBKDF2_Algorithm::PBKDF2_HMAC_SHA2_256:
            return 32;
    }
    // Reached when an integer outside the enum was cast to it.
    throw Exception(Format(u"PBKDF2_Algorithm %d not implemented."_s, {int(a_algorithm)}));
}

namespace {
// Runs inside the initialiser list, so a missing provider is reported before the algorithm value
// is examined.
std::shared_ptr<IHashProvider> CheckedHashProvider(std::shared_ptr<IHashProvider> a_hashProvider) {
    if (!a_hashProvider) throw Exception(u"Argument is null: HashProvider."_s);
    return a_hashProvider;
}
}  // namespace

TPBKDF2_Base::TPBKDF2_Base(TPBKDF2_Algorithm a_algorithm, std::shared_ptr<IHashProvider> a_hashProvider)
    : FAlgorithm(a_algorithm), FOutputLengthInBytes(0), FHashProvider(CheckedHashProvider(std::move(a_hashProvider))) {
    FOutputLengthInBytes = TPBKDF2_AlgorithmInfo::GetOutputLengthInBytes(a_algorithm);
}

QByteArray TPBKDF2_Base::DeriveKeyFromPassword(const QString& a_password, const QString& a_salt, int a_iterations,
                                               int a_keyLength) {
    // Password and salt are both encoded as UTF-8, so passing those same bytes to the byte-array
    // overload gives the same key.
    return DeriveKeyFromPasswordBytes(a_password.toUtf8(), a_salt.toUtf8(), a_iterations, a_keyLength);
}

QByteArray TPBKDF2_Base::DeriveKeyFromPassword(const QString& a_password, const QByteArray& a_salt, int a_iterations,
                                               int a_keyLength) {
    return DeriveKeyFromPasswordBytes(a_password.toUtf8(), a_salt, a_iterations, a_keyLength);
}

QByteArray TPBKDF2_Base::DeriveKeyFromPassword(const QByteArray& a_password, const QByteArray& a_salt, int a_iterations,
                                               int a_keyLength) {
    return DeriveKeyFromPasswordBytes(a_password, a_salt, a_iterations, a_keyLength);
}

QByteArray TPBKDF2::PBKDF2_Raw(IHashProvider& a_hashProvider, const QByteArray& a_password, const QByteArray& a_salt,
                               int a_iterations, int a_keyLength) {
    if (a_keyLength <= 0) return {};
    // Zero and negative counts become 4096, but 1 stays 1. A stored key can be reproduced only
    // with the same effective count.
    const int iterations = a_iterations <= 0 ? kDefaultIterations : a_iterations;
    // Lends a valid address for an empty password or salt. The length passed with it is 0, so this
    // byte never enters the derivation.
    static const char kEmpty = 0;
    QByteArray result(a_keyLength, Qt::Uninitialized);
    const char* password = a_password.isEmpty() ? &kEmpty : a_password.constData();
    const auto* salt = reinterpret_cast<const unsigned char*>(a_salt.isEmpty() ? &kEmpty : a_salt.constData());
    // The requested length need not equal the digest size: 32 bytes over SHA-1 take two 20-byte
    // blocks, the second cut to 12. Success is exactly 1; otherwise the exception keeps the
    // uninitialised buffer from being returned.
    if (PKCS5_PBKDF2_HMAC(password, int(a_password.size()), salt, int(a_salt.size()), iterations,
                          PBKDF2_DigestOf(a_hashProvider.GetHashType()), a_keyLength,
                          reinterpret_cast<unsigned char*>(result.data())) != 1)
        throw Exception(u"[TPBKDF2] The key derivation failed."_s);
    return result;
}

QByteArray TPBKDF2::DeriveKeyFromPasswordBytes(const QByteArray& a_password, const QByteArray& a_salt, int a_iterations,
                                               int a_keyLength) {
    return PBKDF2_Raw(*FHashProvider, a_password, a_salt, a_iterations, a_keyLength);
}

std::shared_ptr<IPBKDF2_Algorithm_Implementation> TPBKDF2Provider::GetPBKDF2_HMAC_SHA1() {
    return std::make_shared<TPBKDF2>(TPBKDF2_Algorithm::PBKDF2_HMAC_SHA1,
                                     THashProviderFactory().CreateHashProvider(THashType::hp_SHA1));
}

std::shared_ptr<IPBKDF2_Algorithm_Implementation> TPBKDF2Provider::GetPBKDF2_HMAC_SHA256() {
    return std::make_shared<TPBKDF2>(TPBKDF2_Algorithm::PBKDF2_HMAC_SHA2_256,
                                     THashProviderFactory().CreateHashProvider(THashType::hp_SHA2_256));
}
