#pragma once
// A fast hash of a run of bytes, for the open tables of the hot reading and drawing loops (not
// for anything that must resist chosen input: ids in a table are probed linearly and compared).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

inline uint64_t HashDeiByte(const void* a_dati, size_t a_n) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const auto* b = static_cast<const unsigned char*>(a_dati);
    uint64_t h = a_n * kMul;
    size_t i = 0;
    for (; i + 8 <= a_n; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, b + i, 8);
        h = (std::rotl(h, 23) ^ w) * kMul;
    }
    uint64_t w = 0;
    if (i < a_n) std::memcpy(&w, b + i, a_n - i);
    h = (std::rotl(h, 23) ^ w) * kMul;
    return h ^ (h >> 29);
}

inline uint64_t HashDeiByte(std::string_view a_testo) { return HashDeiByte(a_testo.data(), a_testo.size()); }
