#pragma once
// Key derivation from a password (PBKDF2, RFC 8018) over HMAC-SHA1 or HMAC-SHA256.

#include <QByteArray>
#include <QString>
#include <memory>

#include "CryptographyAndDigitalSignature/HashProviders_Unit.h"

enum class TPBKDF2_Algorithm : uint8_t { PBKDF2_HMAC_SHA1 = 0, PBKDF2_HMAC_SHA2_256 = 1 };

struct TPBKDF2_AlgorithmInfo {
    // 20 or 32; raises "PBKDF2_Algorithm %d not implemented." for any other value.
    static int GetOutputLengthInBytes(TPBKDF2_Algorithm a_algorithm);
};

class IPBKDF2_Algorithm_Implementation {
public:
    virtual ~IPBKDF2_Algorithm_Implementation() = default;
    virtual TPBKDF2_Algorithm GetAlgorithm() const = 0;
    virtual int GetOutputLengthInBytes() const = 0;
    // Texts are taken as UTF-8; a_iterations of 0 or less means 4096; the result has
    // a_keyLength bytes (none for a length of 0 or less).
    virtual QByteArray DeriveKeyFromPassword(const QString& a_password, const QString& a_salt, int a_iterations,
                                             int a_keyLength) = 0;
    virtual QByteArray DeriveKeyFromPassword(const QString& a_password, const QByteArray& a_salt, int a_iterations,
                                             int a_keyLength) = 0;
    virtual QByteArray DeriveKeyFromPassword(const QByteArray& a_password, const QByteArray& a_salt, int a_iterations,
                                             int a_keyLength) = 0;
};

class TPBKDF2_Base : public IPBKDF2_Algorithm_Implementation {
public:
    // Raises "Argument is null: HashProvider." without a hash provider.
    TPBKDF2_Base(TPBKDF2_Algorithm a_algorithm, std::shared_ptr<IHashProvider> a_hashProvider);

    TPBKDF2_Algorithm GetAlgorithm() const override { return FAlgorithm; }
    int GetOutputLengthInBytes() const override { return FOutputLengthInBytes; }
    QByteArray DeriveKeyFromPassword(const QString& a_password, const QString& a_salt, int a_iterations,
                                     int a_keyLength) override;
    QByteArray DeriveKeyFromPassword(const QString& a_password, const QByteArray& a_salt, int a_iterations,
                                     int a_keyLength) override;
    QByteArray DeriveKeyFromPassword(const QByteArray& a_password, const QByteArray& a_salt, int a_iterations,
                                     int a_keyLength) override;

protected:
    virtual QByteArray DeriveKeyFromPasswordBytes(const QByteArray& a_password, const QByteArray& a_salt,
                                                  int a_iterations, int a_keyLength) = 0;

    TPBKDF2_Algorithm FAlgorithm;
    int FOutputLengthInBytes;
    std::shared_ptr<IHashProvider> FHashProvider;
};

class TPBKDF2 final : public TPBKDF2_Base {
public:
    using TPBKDF2_Base::TPBKDF2_Base;

    // PBKDF2 with the provider's HMAC as the pseudo-random function (OpenSSL's implementation
    // of the same function for the provider's hash).
    static QByteArray PBKDF2_Raw(IHashProvider& a_hashProvider, const QByteArray& a_password, const QByteArray& a_salt,
                                 int a_iterations, int a_keyLength);

protected:
    QByteArray DeriveKeyFromPasswordBytes(const QByteArray& a_password, const QByteArray& a_salt, int a_iterations,
                                          int a_keyLength) override;
};

class IPBKDF2Provider {
public:
    virtual ~IPBKDF2Provider() = default;
    virtual std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA1() = 0;
    virtual std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA256() = 0;
};

class TPBKDF2Provider final : public IPBKDF2Provider {
public:
    std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA1() override;
    std::shared_ptr<IPBKDF2_Algorithm_Implementation> GetPBKDF2_HMAC_SHA256() override;
};
