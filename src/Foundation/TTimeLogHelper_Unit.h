#pragma once

#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

// The client's 64-bit packed date-time with whole seconds: from the lowest bits second (6 bits),
// minute (6), hour (5), day - 1 (5), month - 1 (4), then the year.
struct TTimeLogHelper {
    TTimeLogHelper() = delete;
    // 0 for the date-time 0; milliseconds are dropped.
    static int64_t FromDateTime(TDateTime a_value);
    // 0 for 0 and for a value whose fields do not make a date and time.
    static TDateTime ToDateTime(int64_t a_timeLog);
};
