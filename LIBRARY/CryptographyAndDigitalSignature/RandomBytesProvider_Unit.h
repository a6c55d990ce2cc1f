#pragma once
// Cryptographic random bytes (OpenSSL's RAND_bytes, one process-wide generator).

#include <QByteArray>
#include <memory>

class IRandomBytesProvider {
public:
    virtual ~IRandomBytesProvider() = default;
    // a_count random bytes; a count below 1 gives no bytes.
    virtual QByteArray GetRandomBytes(int a_count) = 0;
    // Fills the first a_count bytes of the buffer (at most its length); a missing buffer or a
    // count below 1 does nothing.
    virtual void WriteRandomBytesTo(QByteArray* a_buffer, int a_count) = 0;
};

class IRandomBytesProviderFactory {
public:
    virtual ~IRandomBytesProviderFactory() = default;
    virtual std::shared_ptr<IRandomBytesProvider> CreateRandomBytesProvider() = 0;
};

// The name is the one the rest of the program knows; the bytes come from OpenSSL.
class TRandomBytesProvider_LockBox3 final : public IRandomBytesProvider {
public:
    QByteArray GetRandomBytes(int a_count) override;
    void WriteRandomBytesTo(QByteArray* a_buffer, int a_count) override;

    // The same without an object; raises Exception when the generator fails.
    static QByteArray RandomBytes(int a_count);
    // A uniformly drawn value in 0 .. a_bound - 1 (a_bound > 0), without modulo bias.
    static uint32_t RandomBelow(uint32_t a_bound);
};

class TRandomBytesProviderFactory final : public IRandomBytesProviderFactory {
public:
    std::shared_ptr<IRandomBytesProvider> CreateRandomBytesProvider() override;
};
