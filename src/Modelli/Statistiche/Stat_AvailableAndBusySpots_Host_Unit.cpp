/*
 * Turns the day chosen on the tool bar into a request for that day's spot rows. Prepare stores the
 * inputs and calls the base's Update, which asks CreateBuildRequest for a self-contained request
 * that Build can run without the host.
 */
#include "Modelli/Statistiche/Stat_AvailableAndBusySpots_Host_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"

std::unique_ptr<TStat_AvailableAndBusySpots_GridVM> TStat_AvailableAndBusySpots_BuildRequest::Build() const {
    if (!Stat) return nullptr;
    // The same day as start and end makes the factory produce a single day.
    return TStat_AvailableAndBusySpots_GridVMFactory::CreateGridVM(BeachId, Stat->GetBookingsSmallInfo(),
                                                                  Stat->BusySpot_ForDay_List(), *GetProjectCache(), Day, Day);
}

// The grid empties at once and fills when the build lands.
TStat_AvailableAndBusySpots_Host::TStat_AvailableAndBusySpots_Host() : TStat_SingleDay_Host_Base(true) {}

void TStat_AvailableAndBusySpots_Host::Prepare(const QString& ABeachId,
                                               std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                                               TDateTime ADay) {
    CheckMainThread();
    FBeachId = ABeachId;
    FStat = std::move(AStat);
    // SetSelectedDate does not raise OnDateChanged, so the day is stored here and Update is called
    // once, after all the inputs are in place.
    FCurrentDate = ADay;
    (void)FToolbar.SetSelectedDate(ADay);
    if (const TStat_BusySpots_PerDay_List* busy = FStat ? FStat->BusySpot_ForDay_List() : nullptr)
        FToolbar.SetMinMaxDates(busy->GetStatDateStart(), busy->GetStatDateEnd());
    Update();
}

TStat_AvailableAndBusySpots_Host::TBuildRequest TStat_AvailableAndBusySpots_Host::CreateBuildRequest() {
    TBuildRequest r;
    r.BeachId = FBeachId;
    r.Stat = FStat;
    r.Day = DateTimeCore::DateOf(FCurrentDate);
    // Taking a new number makes SetRows refuse the rows of earlier requests.
    r.Generation = NextGeneration();
    return r;
}
