/*
 * Splits a date-time into calendar and clock parts and compares two of them, leaving the
 * arithmetic to DateTimeCore and keeping no state.
 */
#include "Foundation/TQBX_DateUtils_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

using namespace DateTimeCore;

TQBXDateTimeRecord TQBX_DateUtils::ToDateTimeRecord(TDateTime a_dt) {
    TQBXDateTimeRecord r;
    int y, m, d, h, n, s, z;
    DecodeDateTime(a_dt, y, m, d, h, n, s, z);
    r.Year = y;
    r.Month = m;
    r.Day = d;
    r.Hour = h;
    r.Minute = n;
    r.Second = s;
    r.MilliSecond = z;
    return r;
}

int32_t TQBX_DateUtils::DifferenzaTraDate(TDateTime a_dtA, TDateTime a_dtB, bool /*a_aa*/) {
    return DaysBetween(a_dtA, a_dtB);
}

TDateTime TQBX_DateUtils::Min(TDateTime a_dtA, TDateTime a_dtB) {
    return CompareDateTime(a_dtA, a_dtB) <= 0 ? a_dtA : a_dtB;
}

// The strict test sends a tie to a_dtB, so Min and Max together still return both arguments.
TDateTime TQBX_DateUtils::Max(TDateTime a_dtA, TDateTime a_dtB) {
    return CompareDateTime(a_dtA, a_dtB) > 0 ? a_dtA : a_dtB;
}
