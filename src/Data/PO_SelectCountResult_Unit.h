#pragma once
// Ten counters of bookings, one per booking-state index (0 to 9, chosen by the caller), all 0
// when made. Indexes outside 0 to 9 are ignored by Add and read as 0, so a state added to the
// enumeration later can never write past the counters.

#include <array>
#include <cstdint>

class TPO_SelectCountResult {
public:
    static constexpr int kCount = 10;

    void Add(int32_t Index);
    int32_t GetCount(int32_t Index) const;

private:
    std::array<int32_t, kCount> FCountArray{};
};
