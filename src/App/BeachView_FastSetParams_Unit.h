#pragma once
// What a quick booking operation from the map captures at the operator's action (the booking
// and the period on show), so that work finishing later, partly off the main thread, does not
// depend on what the window shows by then; and the small helpers of the window's date choices.
// Every object is immutable once built and shared.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class ISelezionaDataDaCalendarioModel;
class TPeriodoDiOsservazione;
class TStagioni;

class ICapturedStatus {
public:
    virtual ~ICapturedStatus() = default;
    // The period itself as captured (null when there was none).
    virtual const TPeriodoDiOsservazione* GetUIObservationPeriodRef() const = 0;
};

class TCapturedStatus final : public ICapturedStatus {
public:
    explicit TCapturedStatus(std::unique_ptr<TPeriodoDiOsservazione> a_period);
    ~TCapturedStatus() override;
    const TPeriodoDiOsservazione* GetUIObservationPeriodRef() const override { return FUIObservationPeriod.get(); }

private:
    std::unique_ptr<TPeriodoDiOsservazione> FUIObservationPeriod;
};

struct TFastSetBookingParams {
    std::shared_ptr<const ICapturedStatus> CapturedStatus;
    QString BookingID;
};
struct TFastSetBookingCheckInParams : TFastSetBookingParams {};
struct TFastSetBookingCheckOutParams : TFastSetBookingParams {};
struct TFastSetBookingSpotDisplacementDoneParams : TFastSetBookingParams {
    int32_t SpotDisplacementNumber = 0;
};
struct TFastSetBookingNoShowParams : TFastSetBookingParams {
    QString BookingSpotID;
    TDateTime ObservedDate = 0;
    QString NoShowDescription;
};

struct TCalendarPeriodModelHelper {
    TCalendarPeriodModelHelper() = delete;
    // A one-day period becomes the model of that day and part of it, a period of several days
    // the model from its first to its last day; any other kind none. Raises
    // "[CreatePeriodAsCalendarModel] Argument is null: UIObservationPeriod." without a period and
    // "[CreatePeriodAsCalendarModelTwoOrMoreDays] UIObservationPeriod is not valid." for an
    // invalid span.
    static std::shared_ptr<ISelezionaDataDaCalendarioModel> CreatePeriodAsCalendarModel(
        const TPeriodoDiOsservazione* a_period);
};

struct TObservedPeriodDayRange {
    TObservedPeriodDayRange() = delete;
    // The first and last day of this year's seasons of all groups and the days between them
    // (both included); false and zeros without seasons or with an empty range. a_stagioni null:
    // the application's seasons.
    [[nodiscard]] static bool GetObservedPeriodDayRange(TDateTime& a_dataDa, TDateTime& a_dataA, int32_t& a_numeroDiGiorni,
                                                        const TStagioni* a_stagioni = nullptr);
};
