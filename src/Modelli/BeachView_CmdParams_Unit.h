#pragma once
// Small parameter interfaces that beach-view commands carry: the chosen date range of the
// calendar and the bounds of an incremental reading of changed bookings. Both are shared,
// immutable once built, so a command on the queue thread and the window never race on them.

#include <cstdint>
#include <memory>

#include "BookingEventsParser_Unit.h"
#include "DateTimeCore_Unit.h"
#include "Modelli/SingoloGiorno_Porzione_Unit.h"

// A date range chosen on the calendar (or by a menu): first and last day, the part of the day
// for a single day, and whether it stands for the whole season.
class ISelezionaDataDaCalendarioModel {
public:
    virtual ~ISelezionaDataDaCalendarioModel() = default;
    virtual TDateTime GetDataDa() const = 0;
    virtual TDateTime GetDataA() const = 0;
    virtual TSingoloGiorno_Porzione_Enum GetPorzione() const = 0;
    virtual bool GetIsTuttaLaStagione() const = 0;
};

class TSelezionaDataDaCalendarioModel : public ISelezionaDataDaCalendarioModel {
public:
    // One day (the date part of a_date) for a part of it.
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Date(TDateTime a_date,
                                                                          TSingoloGiorno_Porzione_Enum a_porzione);
    // From the first to the last day (date parts; swapped when given the other way round).
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Period(TDateTime a_dataDa, TDateTime a_dataA);
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Stagionale(TDateTime a_dataDa, TDateTime a_dataA);

    TDateTime GetDataDa() const override { return FDataDa; }
    TDateTime GetDataA() const override { return FDataA; }
    TSingoloGiorno_Porzione_Enum GetPorzione() const override { return FPorzione; }
    bool GetIsTuttaLaStagione() const override { return FTuttaLaStagione; }

    TDateTime FDataDa = 0;
    TDateTime FDataA = 0;
    TSingoloGiorno_Porzione_Enum FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    bool FTuttaLaStagione = false;
};

// The bounds of an incremental reading of changed bookings: what the last full reading saw
// (the interface is the reading's own).
class TDiffReadParams final : public IDiffReadParams {
public:
    // The observed period is copied (none is allowed).
    TDiffReadParams(const TPeriodoDiOsservazione* a_observedPeriod, int64_t a_modTimeMax, int64_t a_lastBookingEventsId,
                    int64_t a_lastResourceEventId, int64_t a_lastDisplacementEventId,
                    int64_t a_lastResourceEventIdGroupByDate);
    ~TDiffReadParams() override;
    const TPeriodoDiOsservazione* GetObservedPeriod() const override { return FObservedPeriod.get(); }
    int64_t GetModTimeMax() const override { return FModTimeMax; }
    int64_t GetLastModifiedBookingEventsId() const override { return FLastBookingEventsId; }
    int64_t GetLastModifiedBookingResourceEventsId() const override { return FLastResourceEventId; }
    int64_t GetLastModifiedSpotDisplacementEventId() const override { return FLastDisplacementEventId; }
    int64_t GetLastModifiedBookingResourceEventIdGroupByDate() const override { return FLastResourceEventIdGroupByDate; }

private:
    std::unique_ptr<TPeriodoDiOsservazione> FObservedPeriod;
    int64_t FModTimeMax, FLastBookingEventsId, FLastResourceEventId, FLastDisplacementEventId,
        FLastResourceEventIdGroupByDate;
};
