#pragma once
// What the one-day statistics hosts share: the single-date tool bar, the day on show, and the
// rows built for it. Each change of day asks for a build with a new generation, done at once
// without OnBuildRequested; only the newest build's rows land, so a quick operator never sees
// another day's figures. TRequest is what a build needs (copied, so it can run on any thread)
// with a Generation and Build(); the subclass fills it in CreateBuildRequest. Main thread only.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"

class TBookings_Equipments_Spots_SumPerDayList;

template <class TRequest, class TRows>
class TStat_SingleDay_Host_Base {
public:
    TStat_SingleDay_Host_Base(const TStat_SingleDay_Host_Base&) = delete;
    TStat_SingleDay_Host_Base& operator=(const TStat_SingleDay_Host_Base&) = delete;
    virtual ~TStat_SingleDay_Host_Base() = default;

    // The request of the day on show, with a new generation (the caller may build it on a pool
    // task and hand the rows back to SetRows on the main thread).
    virtual TRequest CreateBuildRequest() = 0;
    // The rows of a request; those of an older request than the newest are dropped (false).
    bool SetRows(uint64_t AGeneration, std::unique_ptr<TRows> ARows) {
        if (AGeneration != FGeneration) return false;
        FRows = std::move(ARows);
        return true;
    }
    // Called at each change of day (Prepare, the tool bar); without it the rows are built at once.
    std::function<void(TRequest)> OnBuildRequested;

    TStat_ToolbarTop_SelectSingleDate_Model& Toolbar() { return FToolbar; }
    const TStat_ToolbarTop_SelectSingleDate_Model& Toolbar() const { return FToolbar; }
    const TRows* Rows() const { return FRows.get(); }
    TDateTime CurrentDate() const { return FCurrentDate; }

protected:
    // AEmptyWhileBuilding: the rows on show go at once at a change of day, rather than when the
    // new ones land.
    explicit TStat_SingleDay_Host_Base(bool AEmptyWhileBuilding) : FEmptyWhileBuilding(AEmptyWhileBuilding) {
        FToolbar.OnDateChanged = [this](TDateTime ADay) {
            FCurrentDate = ADay;
            Update();
        };
        FToolbar.SetOnSelectSingleDayFromCalendar([](std::shared_ptr<const ISelectSingleDayFromCalendarParams>) {});
    }

    uint64_t NextGeneration() { return ++FGeneration; }
    void Update() {
        if (FEmptyWhileBuilding) FRows.reset();
        TRequest r = CreateBuildRequest();
        if (OnBuildRequested)
            OnBuildRequested(std::move(r));
        else
            (void)SetRows(r.Generation, r.Build());
    }

    TStat_ToolbarTop_SelectSingleDate_Model FToolbar;
    QString FBeachId;
    TDateTime FCurrentDate = 0;
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> FStat;

private:
    const bool FEmptyWhileBuilding;
    std::unique_ptr<TRows> FRows;
    uint64_t FGeneration = 0;
};
