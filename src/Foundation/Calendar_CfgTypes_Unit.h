#pragma once
// How the owner configures one showing of the multi-column calendar: the initial selection with
// the selection kinds allowed, and the remembered choices of its two switches.

#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

// Ordinals are stored, never reorder.
enum class TCalendar_SelectionKind : uint8_t { csk_NotSpecified = 0, csk_OneDay = 1, csk_TwoOrMoreDays = 2 };
enum class TCalendar_DayContent : uint8_t { cdc_None = 0, cdc_Seasons = 1, cdc_PercentBusy = 2 };

class TCalendar_ShowParams_InitialSelection {
public:
    bool InitialSelection = false;  // a selection is handed in
    bool InitialSelection_IsOneDay = false;
    TDateTime InitialSelection_DateStart = 0;
    TDateTime InitialSelection_DateEnd = 0;
    bool CanSelectOneDay = false;  // at least one of the two must be true
    bool CanSelectTwoOrMoreDays = false;
};

class TCalendar_ShowParams_Cfg {
public:
    TCalendar_SelectionKind SelectionKind = TCalendar_SelectionKind::csk_NotSpecified;
    TCalendar_DayContent DayContent = TCalendar_DayContent::cdc_None;
};
