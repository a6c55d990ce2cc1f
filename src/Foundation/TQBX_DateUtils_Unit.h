#pragma once
// Date-time parts and comparisons.

#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

struct TQBXDateTimeRecord {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    int32_t MilliSecond = 0;
};

struct TQBX_DateUtils {
    TQBX_DateUtils() = delete;

    [[nodiscard]] static TQBXDateTimeRecord ToDateTimeRecord(TDateTime a_dt);
    // Whole days between the two values, in either order; a_aa has no effect.
    static int32_t DifferenzaTraDate(TDateTime a_dtA, TDateTime a_dtB, bool a_aa);
    // The earlier / later; values less than a millisecond apart are equal, and then Min
    // answers a_dtA and Max a_dtB.
    static TDateTime Min(TDateTime a_dtA, TDateTime a_dtB);
    static TDateTime Max(TDateTime a_dtA, TDateTime a_dtB);
};
