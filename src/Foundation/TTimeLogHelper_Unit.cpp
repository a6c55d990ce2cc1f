#include "Foundation/TTimeLogHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

int64_t TTimeLogHelper::FromDateTime(TDateTime a_value) {
    if (a_value == 0) return 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DateTimeCore::DecodeDateTime(a_value, y, mo, d, h, mi, s, ms);
    return int64_t(s) | (int64_t(mi) << 6) | (int64_t(h) << 12) | (int64_t(d - 1) << 17) | (int64_t(mo - 1) << 22) |
           (int64_t(y) << 26);
}

TDateTime TTimeLogHelper::ToDateTime(int64_t a_timeLog) {
    if (a_timeLog <= 0) return 0;
    const int s = int(a_timeLog & 63);
    const int mi = int((a_timeLog >> 6) & 63);
    const int h = int((a_timeLog >> 12) & 31);
    const int d = int((a_timeLog >> 17) & 31) + 1;
    const int mo = int((a_timeLog >> 22) & 15) + 1;
    const int64_t y = a_timeLog >> 26;
    if (y < 1 || y > 9999) return 0;
    TDateTime value = 0;
    if (!DateTimeCore::TryEncodeDateTime(int(y), mo, d, h, mi, s, 0, value)) return 0;
    return value;
}
