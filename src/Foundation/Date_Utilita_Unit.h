#pragma once
// Periods of whole days, local time and UTC, and short texts of elapsed time. Every "now"
// comes from TClock.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

struct TDateUtils {
    TDateUtils() = delete;

    // Days of a period, both ends included, in either order; 0 when a day is missing.
    static int32_t ToGG(TDateTime a_from, TDateTime a_to);
    // The last day of a period of a_gg days from the day of a_start (that day itself for 1 or
    // less); 0 when the start is missing.
    static TDateTime GetDateEnd(TDateTime a_start, int32_t a_gg);
};

// The current time in UTC.
TDateTime NowUTC();
// Local time to UTC, also for 0 (taken as 1899-12-30 00:00).
TDateTime LocalTimeToUTC(TDateTime a_local);
// UTC to local time; 0 stays 0.
TDateTime UTCToLocalTime(TDateTime a_utc);
// The local date and time of a UTC value in the locale's short date and long time form (the
// time left out at midnight); "" for 0.
QString UTCToLocalDateTimeText(TDateTime a_utc);
// "1 minuto fa" .. "2 giorni fa" for the time between now and a local date-time (either
// direction); "" beyond two days and for 0.
QString TempoTrascorso_ToDisplayText(TDateTime a_local);
// The value decoded and encoded again: whole milliseconds.
TDateTime NormalizeDateTime(TDateTime a_value);
// Same year, month, day, hour, minute and second (milliseconds ignored).
[[nodiscard]] bool SameDateTimeToSecond(TDateTime a, TDateTime b);
