#pragma once
// What the next tap on a day of the calendar sets.

#include <cstdint>

// Ordinals kept.
enum class TCalendarDatesSelection_NextClickAction : uint8_t {
    cds_nca_None = 0,
    cds_nca_SelectDateStart = 1,
    cds_nca_SelectDateEnd = 2
};
