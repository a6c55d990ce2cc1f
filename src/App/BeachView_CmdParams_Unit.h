#pragma once
// Small parameter interfaces that beach-view commands carry: the chosen date range of the
// calendar and the bounds of an incremental reading of changed bookings. Both are shared,
// immutable once built, so a command on the queue thread and the window never race on them.

#include <cstdint>
#include <memory>

#include "App/BookingEventsParser_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

// A date range chosen on the calendar (or by a menu): first and last day, the number of days,
// the part of the day for a single day, the half-day flags of its ends, and whether it stands
// for the whole season. Immutable once built.
class ISelezionaDataDaCalendarioModel {
public:
    virtual ~ISelezionaDataDaCalendarioModel() = default;
    virtual TDateTime GetDataDa() const = 0;
    virtual TDateTime GetDataA() const = 0;
    virtual int32_t GetNumeroDiGiorni() const = 0;
    // TuttoIlGiorno for a span of days, Stagionale for the season.
    virtual TSingoloGiorno_Porzione_Enum GetPorzioneSingoloGiorno() const = 0;
    virtual bool GetDataDaIncludeMattina() const = 0;
    virtual bool GetDataAIncludepomeriggio() const = 0;
    virtual bool GetIsTuttaLaStagione() const = 0;
};

class TSelezionaDataDaCalendarioModel final : public ISelezionaDataDaCalendarioModel {
public:
    TSelezionaDataDaCalendarioModel(TDateTime a_dataDa, TDateTime a_dataA, int32_t a_numeroDiGiorni,
                                    TSingoloGiorno_Porzione_Enum a_porzione, bool a_dataDaIncludeMattina,
                                    bool a_dataAIncludePomeriggio, bool a_tuttaLaStagione);
    // Copies the seven values of a_source (nothing for null).
    void DeepCopyFrom(const ISelezionaDataDaCalendarioModel* a_source);

    TDateTime GetDataDa() const override { return FDataDa; }
    TDateTime GetDataA() const override { return FDataA; }
    int32_t GetNumeroDiGiorni() const override { return FNumeroDiGiorni; }
    TSingoloGiorno_Porzione_Enum GetPorzioneSingoloGiorno() const override { return FPorzioneSingoloGiorno; }
    bool GetDataDaIncludeMattina() const override { return FDataDaIncludeMattina; }
    bool GetDataAIncludepomeriggio() const override { return FDataAIncludepomeriggio; }
    bool GetIsTuttaLaStagione() const override { return FIsTuttaLaStagione; }

private:
    TDateTime FDataDa;
    TDateTime FDataA;
    int32_t FNumeroDiGiorni;
    TSingoloGiorno_Porzione_Enum FPorzioneSingoloGiorno;
    bool FDataDaIncludeMattina;
    bool FDataAIncludepomeriggio;
    bool FIsTuttaLaStagione;
};

// Every date is taken as a whole day; the argument checks raise plain exceptions.
struct TSelezionaDataDaCalendarioModelFactory {
    TSelezionaDataDaCalendarioModelFactory() = delete;
    // One day for a part of it; "Argument is null: Date." for 0.
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Date(TDateTime a_date,
                                                                          TSingoloGiorno_Porzione_Enum a_porzione);
    // From the first to the last day, as given (the count is the days between them plus one);
    // "Argument is null: DateStart." / "Argument is null: DateEnd." for 0.
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Period(TDateTime a_dataDa, TDateTime a_dataA);
    // Today, the whole day (the injected clock's).
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Today();
    // Seven days from today.
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Week();
    // The span of the project's seasons of this year, or 1 June to 15 September of this year
    // when none lies in it.
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> Prepare_Stagionale();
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
