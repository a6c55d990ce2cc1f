/*
 * Supplies random bytes from OpenSSL, as new arrays, into a caller's buffer, or as a bounded
 * number. Every path draws through Fill, which raises on failure, so no caller receives unfilled
 * bytes as random.
 */
#include "CryptographyAndDigitalSignature/RandomBytesProvider_Unit.h"

#include <openssl/rand.h>

#include <cstring>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {
void Fill(char* a_data, int a_count) {
    if (RAND_bytes(reinterpret_cast<unsigned char*>(a_data), a_count) != 1)
        throw Exception(u"[RandomBytes] The random generator failed."_s);
}
}  // namespace

QByteArray TRandomBytesProvider_LockBox3::RandomBytes(int a_count) {
    if (a_count < 1) return {};
    QByteArray result(a_count, Qt::Uninitialized);
    Fill(result.data(), a_count);
    return result;
}

uint32_t TRandomBytesProvider_LockBox3::RandomBelow(uint32_t a_bound) {
    // Also keeps a bound of 0 away from the modulo below.
    if (a_bound <= 1) return 0;
    // Reject the top values that would make some results more likely than others.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % a_bound);
    // For a bound of 67 the limit is 4294967263, exactly 67 * 64103989, so each remainder is
    // equally likely; a draw at or above it is repeated.
    for (;;) {
        uint32_t value = 0;
        Fill(reinterpret_cast<char*>(&value), int(sizeof(value)));
        if (value < limit) return value % a_bound;
    }
}

QByteArray TRandomBytesProvider_LockBox3::GetRandomBytes(int a_count) {
    if (a_count < 1) return {};
    QByteArray buffer(a_count, '\0');
    WriteRandomBytesTo(&buffer, a_count);
    return buffer;
}

void TRandomBytesProvider_LockBox3::WriteRandomBytesTo(QByteArray* a_buffer, int a_count) {
    if (a_buffer == nullptr || a_count < 1) return;
    // The buffer is never grown: asking for 32 bytes with a 16-byte buffer fills 16.
    const int count = int(qMin<qsizetype>(a_count, a_buffer->size()));
    if (count > 0) Fill(a_buffer->data(), count);
}

std::shared_ptr<IRandomBytesProvider> TRandomBytesProviderFactory::CreateRandomBytesProvider() {
    return std::make_shared<TRandomBytesProvider_LockBox3>();
}
