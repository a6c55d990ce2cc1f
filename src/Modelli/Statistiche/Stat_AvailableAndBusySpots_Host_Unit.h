#pragma once
// The free and busy spots view's logic, without widgets: the single-date tool bar within the
// busy spots' statistics period, and the rows of the day on show built from the statistics
// (kept alive here) on any thread. Each change of day asks for a build with a new generation;
// only the newest build's rows land, so a quick operator never sees another day's spots.
// Main thread only, but for TBuildRequest::Build.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Statistiche/Stat_AvailableAndBusySpots_GridVM_Unit.h"
#include "Modelli/Statistiche/Stat_SingleDay_Host_Base_Unit.h"
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"

class TBookings_Equipments_Spots_SumPerDayList;

struct TStat_AvailableAndBusySpots_BuildRequest {
    QString BeachId;
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> Stat;  // keeps the busy spots alive
    TDateTime Day = 0;
    uint64_t Generation = 0;
    // The rows of the day (null without statistics); any thread.
    std::unique_ptr<TStat_AvailableAndBusySpots_GridVM> Build() const;
};

class TStat_AvailableAndBusySpots_Host
    : public TStat_SingleDay_Host_Base<TStat_AvailableAndBusySpots_BuildRequest, TStat_AvailableAndBusySpots_GridVM> {
public:
    using TBuildRequest = TStat_AvailableAndBusySpots_BuildRequest;

    TStat_AvailableAndBusySpots_Host();

    // The day as given (not moved into the period: a day outside it shows every spot free); the
    // bar's bounds are the busy spots' statistics period.
    void Prepare(const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                 TDateTime ADay);
    TBuildRequest CreateBuildRequest() override;
    QString BeachId() const { return FBeachId; }
};
