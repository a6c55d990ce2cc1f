#pragma once
// Hash and HMAC providers for SHA-1 and SHA-2 (OpenSSL digests), and their factory.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

enum class THashType : uint8_t { hp_SHA1 = 0, hp_SHA2_256 = 1, hp_SHA2_384 = 2, hp_SHA2_512 = 3 };

// One row of the hash table; the recommended HMAC key size is the block size.
struct THashInfo {
    THashType HashType;
    const char16_t* HashName;
    int HashSizeInBytes;
    int BlockSizeInBytes;
};

class IHashProvider {
public:
    virtual ~IHashProvider() = default;
    virtual THashType GetHashType() const = 0;
    virtual QString GetHashName() const = 0;
    virtual int GetHashSizeInBytes() const = 0;
    virtual int GetBlockSizeInBytes() const = 0;
    virtual int GetRecommendedKeySizeInBytes() const = 0;
    // The digest of the whole byte array.
    virtual QByteArray HashValue(const QByteArray& a_bytes) = 0;
    // The keyed hash of the data under the key (RFC 2104).
    virtual QByteArray HMAC(const QByteArray& a_data, const QByteArray& a_key) = 0;
};

class THashProviderBase : public IHashProvider {
public:
    THashType GetHashType() const override { return FHashType; }
    QString GetHashName() const override { return FHashName; }
    int GetHashSizeInBytes() const override { return FHashSizeInBytes; }
    int GetBlockSizeInBytes() const override { return FBlockSizeInBytes; }
    int GetRecommendedKeySizeInBytes() const override { return FRecommendedKeySizeInBytes; }

protected:
    explicit THashProviderBase(THashType a_hashType);

    THashType FHashType;
    QString FHashName;
    int FHashSizeInBytes = 0;
    int FBlockSizeInBytes = 0;
    int FRecommendedKeySizeInBytes = 0;
};

class THashSHA1Provider final : public THashProviderBase {
public:
    THashSHA1Provider();
    QByteArray HashValue(const QByteArray& a_bytes) override;
    QByteArray HMAC(const QByteArray& a_data, const QByteArray& a_key) override;
};

class THashSHA2Provider final : public THashProviderBase {
public:
    enum class TSHA2Version { SHA256, SHA384, SHA512 };
    // Raises "[THashSHA2Provider] HashType: %d" for SHA-1.
    explicit THashSHA2Provider(THashType a_hashType);
    QByteArray HashValue(const QByteArray& a_bytes) override;
    QByteArray HMAC(const QByteArray& a_data, const QByteArray& a_key) override;

private:
    TSHA2Version FHashSHA2Version;
};

class IHashProviderFactory {
public:
    virtual ~IHashProviderFactory() = default;
    // Raises "[THashProviderFactory] HashType: %d" for a value outside the table.
    virtual std::shared_ptr<IHashProvider> CreateHashProvider(THashType a_hashType) = 0;
    virtual int GetHMACRecommendedKeySizeInBytes(THashType a_hashType) = 0;
    virtual int GetHashSizeInBytes(THashType a_hashType) = 0;
};

class THashProviderFactory final : public IHashProviderFactory {
public:
    std::shared_ptr<IHashProvider> CreateHashProvider(THashType a_hashType) override;
    int GetHMACRecommendedKeySizeInBytes(THashType a_hashType) override;
    int GetHashSizeInBytes(THashType a_hashType) override;

    // The table row of a hash type; raises "[THashProviderFactory] HashType: %d" outside it.
    static const THashInfo& HashInfo(THashType a_hashType);
};

struct evp_md_st;  // OpenSSL's EVP_MD

// One-shot digests and HMACs used across the program.
namespace HashFunctions {
// The OpenSSL digest of the hash type; raises "[<a_className>] HashType: %d" for a value that
// is not one of the four.
const evp_md_st* OpenSSLDigest(THashType a_hashType, const char16_t* a_className);
QByteArray Digest(THashType a_hashType, const QByteArray& a_bytes);
QByteArray HMAC(THashType a_hashType, const QByteArray& a_data, const QByteArray& a_key);
}  // namespace HashFunctions
