/*
 * Stores one value per day in a hash keyed by the whole day number, so different times of one day
 * meet the same entry, and grades values into bar colours.
 */
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

bool TCalendar_Stat_perDay::Add(TDateTime ADate, int32_t AValue) {
    const auto d = int32_t(DateTimeCore::DateOf(ADate));
    if (FItems.contains(d)) return false;
    FItems.insert(d, AValue);
    return true;
}

bool TCalendar_Stat_perDay::Find_byDate(TDateTime ADate, int32_t& AValue) const {
    AValue = 0;
    const auto it = FItems.constFind(int32_t(DateTimeCore::DateOf(ADate)));
    if (it == FItems.cend()) return false;
    AValue = it.value();
    return true;
}

uint32_t TCalendar_Stat_perDay::GetBarColor(int32_t AValue) {
    if (AValue >= 90) return 0x77FF0000;
    if (AValue >= 70) return 0x77FF4500;
    if (AValue >= 30) return 0x77FFFF00;
    // Values from 10 to 29 pass this test and get the last colour.
    if (AValue < 10) return 0x7790EE90;
    return 0x779ACD32;
}
