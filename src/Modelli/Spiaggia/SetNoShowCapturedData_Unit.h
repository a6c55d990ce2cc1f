#pragma once
// The one-touch no-show or departure of the booking that holds the selected spot on the observed
// day: everything the action needs, captured at selection time into an object that never
// changes, and the decision which quick action it allows. Main thread only.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TPeriodoDiOsservazione;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;

enum class TFastSetNoShowActualAction : int32_t {
    fsns_No = 0,
    fsns_CheckOut_SingleDay,  // departure of a one-day booking
    fsns_CheckOut_LastDay,    // departure on the last day of a longer booking
    fsns_NoShow,              // no-show of the observed day
};

class ISetNoShowCapturedData {
public:
    virtual ~ISetNoShowCapturedData() = default;
    virtual QString GetID() const = 0;
    virtual bool ErrorExists() const = 0;
    virtual QString GetErrorMessage() const = 0;
    virtual bool CanExecuteSetNoShow() const = 0;
    virtual TDateTime GetObservedDate() const = 0;
    virtual QString GetBookingID() const = 0;
    virtual QString GetBookingCode() const = 0;
    virtual QString GetGuestName() const = 0;
    virtual int32_t GetBookingSpotsCount() const = 0;
    virtual QStringList GetBookingSpotsIDs() const = 0;
    virtual int32_t GetBookingTotalDays() const = 0;
    virtual bool GetBookingIsLastDay() const = 0;
};

class TSetNoShowCapturedData final : public ISetNoShowCapturedData {
public:
    // Takes the booking.
    TSetNoShowCapturedData(bool AErrorExists, const QString& AErrorMessage, TDateTime AObservedDate,
                           bool AObservedDateMorning, bool AObservedDateAfternoon, std::unique_ptr<TPrenotazione> ABooking,
                           const QStringList& ABookingSpotsIDs, int32_t ABookingTotalDays, bool ABookingIsLastDay);
    ~TSetNoShowCapturedData() override;

    QString GetID() const override { return FID; }
    bool ErrorExists() const override { return FErrorExists; }
    QString GetErrorMessage() const override { return FErrorMessage; }
    bool CanExecuteSetNoShow() const override;
    TDateTime GetObservedDate() const override { return FObservedDate; }
    QString GetBookingID() const override { return FBookingID; }
    QString GetBookingCode() const override { return FBookingCode; }
    QString GetGuestName() const override { return FGuestName; }
    int32_t GetBookingSpotsCount() const override { return FBookingSpotsCount; }
    QStringList GetBookingSpotsIDs() const override { return FBookingSpotsIDs; }
    int32_t GetBookingTotalDays() const override { return FBookingTotalDays; }
    bool GetBookingIsLastDay() const override { return FBookingIsLastDay; }
    bool ObservedDateMorning() const { return FObservedDateMorning; }
    bool ObservedDateAfternoon() const { return FObservedDateAfternoon; }

private:
    QString FID;
    bool FErrorExists = false;
    QString FErrorMessage;
    TDateTime FObservedDate = 0;
    bool FObservedDateMorning = false;
    bool FObservedDateAfternoon = false;
    std::unique_ptr<TPrenotazione> FBooking;
    QString FBookingID, FBookingCode, FGuestName;
    int32_t FBookingSpotsCount = 0;
    QStringList FBookingSpotsIDs;
    int32_t FBookingTotalDays = 0;
    bool FBookingIsLastDay = false;
};

class ISetNoShowCapturedDataFactory {
public:
    virtual ~ISetNoShowCapturedDataFactory() = default;
    // Never null and never raises for expected failures: they come back in the object.
    virtual std::shared_ptr<const ISetNoShowCapturedData> CaptureData(const TPeriodoDiOsservazione* AObservationPeriod,
                                                                      const TStatoPO_PiuCelle_UnGiorno* ASelectedSpotsState) = 0;
};

class TSetNoShowCapturedDataFactory final : public ISetNoShowCapturedDataFactory {
public:
    TSetNoShowCapturedDataFactory();
    ~TSetNoShowCapturedDataFactory() override;
    std::shared_ptr<const ISetNoShowCapturedData> CaptureData(const TPeriodoDiOsservazione* AObservationPeriod,
                                                              const TStatoPO_PiuCelle_UnGiorno* ASelectedSpotsState) override;
    // A copy of the booking: the in-memory cache first, then the beach view's shared reading.
    static std::unique_ptr<TPrenotazione> CercaPrenotazione_Copia(const QString& a_id);
    // The spot ids the booking holds on the day (neither deleted nor concluded), in order.
    static QStringList SpotIdsNelGiorno(const TPrenotazione& a_booking, TDateTime a_giorno);

private:
    void Reset();
    bool Compatibile(const TPrenotazione& a_booking) const;

    bool FErrorExists = false;
    QString FErrorMessage;
    TDateTime FObservedDate = 0;
    bool FObservedDateMorning = false, FObservedDateAfternoon = false;
    std::unique_ptr<TPrenotazione> FBooking;
    QStringList FBookingSpotsIDs;
    bool FBookingIsLastDay = false;
    int32_t FBookingTotalDays = 0;
};

struct TSetNoShowCapturedDataHelper {
    TSetNoShowCapturedDataHelper() = delete;
    // True when a quick action may run; AAction which; AMessageText the explanation (true) or
    // the reason (false). Today comes from the program's clock.
    [[nodiscard]] static bool CanSetNoShowFast(const ISetNoShowCapturedData* LNoShowData, TFastSetNoShowActualAction& AAction,
                                               QString& AMessageText);
};
