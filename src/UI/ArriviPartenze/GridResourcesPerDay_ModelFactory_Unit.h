#pragma once
// The model of the equipment-per-day grid of the arrivals view: one row per resource of the
// project (by name, an empty row where the initial changes), each cell the quantity the bookings
// use that day, and the sum columns asked for. No widgets: built on a pool task.

#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TGrid_CountResourcePerDay_Model;

struct TGridResourcesPerDay_ModelFactory {
    TGridResourcesPerDay_ModelFactory() = delete;
    // AToday decides which ended bookings still count (those ended before it). Null list: null.
    static std::unique_ptr<TGrid_CountResourcePerDay_Model> Create_fromBookingList(const TElencoDi_Prenotazione* ABookingList,
                                                                                   bool AIncludePackets, bool ASumWeek,
                                                                                   bool ASumMonth, bool ASumTotal,
                                                                                   TDateTime AToday);
    // From the reading on show, held for the whole build; null without a good reading.
    static std::unique_ptr<TGrid_CountResourcePerDay_Model> Create_fromSharedData(bool AIncludePackets, bool ASumWeek,
                                                                                  bool ASumMonth, bool ASumTotal);
};
