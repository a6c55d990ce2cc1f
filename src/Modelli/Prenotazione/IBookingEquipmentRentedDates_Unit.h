#pragma once
// The days a piece of equipment is rented: its own, else its spot's, else the booking's (an ended
// occupation ends on its recorded end), cut at its removal day; whether they are bound to the
// booking or to the spot, and the text under an equipment row. Whole days; 0 is no day.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_Risorsa;

class IBookingEquipmentRentedDates {
public:
    virtual ~IBookingEquipmentRentedDates() = default;
    virtual TDateTime GetBookingStartDate() const = 0;
    virtual TDateTime GetBookingEndDate() const = 0;
    virtual TDateTime GetRentedSpotStartDate() const = 0;
    virtual TDateTime GetRentedSpotEndDate() const = 0;
    virtual bool GetRentedEquipmentStartDateNull() const = 0;
    virtual bool GetRentedEquipmentEndDateNull() const = 0;
    virtual bool IsRentedEquipmentDatesNull() const = 0;
    virtual TDateTime GetRentedEquipmentStartDate() const = 0;
    virtual TDateTime GetRentedEquipmentEndDate() const = 0;
    // Both days counted; -1 without both days.
    virtual int32_t GetRentedEquipmentDays() const = 0;
    virtual bool IsRentedEquipmentDatesTiedToSpot() const = 0;
    virtual bool IsRentedEquipmentDatesTiedToBooking() const = 0;
};

class TBookingEquipmentRentedDates : public IBookingEquipmentRentedDates {
public:
    TBookingEquipmentRentedDates(bool a_startNull, bool a_endNull, TDateTime a_bookingStart, TDateTime a_bookingEnd,
                                 TDateTime a_spotStart, TDateTime a_spotEnd, TDateTime a_equipStart,
                                 TDateTime a_equipEnd);
    TDateTime GetBookingStartDate() const override { return FBookingStartDate; }
    TDateTime GetBookingEndDate() const override { return FBookingEndDate; }
    TDateTime GetRentedSpotStartDate() const override { return FRentedSpotStartDate; }
    TDateTime GetRentedSpotEndDate() const override { return FRentedSpotEndDate; }
    bool GetRentedEquipmentStartDateNull() const override { return FRentedEquipmentStartDateNull; }
    bool GetRentedEquipmentEndDateNull() const override { return FRentedEquipmentEndDateNull; }
    bool IsRentedEquipmentDatesNull() const override;
    TDateTime GetRentedEquipmentStartDate() const override { return FRentedEquipmentStartDate; }
    TDateTime GetRentedEquipmentEndDate() const override { return FRentedEquipmentEndDate; }
    int32_t GetRentedEquipmentDays() const override;
    bool IsRentedEquipmentDatesTiedToSpot() const override;
    bool IsRentedEquipmentDatesTiedToBooking() const override;

private:
    TDateTime FBookingStartDate;
    TDateTime FBookingEndDate;
    TDateTime FRentedSpotStartDate;
    TDateTime FRentedSpotEndDate;
    bool FRentedEquipmentStartDateNull;
    bool FRentedEquipmentEndDateNull;
    TDateTime FRentedEquipmentStartDate;
    TDateTime FRentedEquipmentEndDate;
};

class IBookingEquipmentRentedDatesHelper {
public:
    virtual ~IBookingEquipmentRentedDatesHelper() = default;
    // Spot and resource may be null. Raises "BookingState %d not implemented." for a booking state
    // outside the known ones.
    virtual std::shared_ptr<IBookingEquipmentRentedDates> GetEquipmentRentedDates(
        const TPrenotazione* a_booking, const TPosizioneSullaSpiaggia* a_spot,
        const TPrenotazione_Risorsa* a_resource) const = 0;
};

class TBookingEquipmentRentedDatesHelper : public IBookingEquipmentRentedDatesHelper {
public:
    std::shared_ptr<IBookingEquipmentRentedDates> GetEquipmentRentedDates(
        const TPrenotazione* a_booking, const TPosizioneSullaSpiaggia* a_spot,
        const TPrenotazione_Risorsa* a_resource) const override;
    // The booking's last day for its equipment, by its state.
    static TDateTime BookingEndDay(const TPrenotazione* a_booking);
};

// "Date vincolate alla prenotazione", "Date vincolate al posto", "01/07/24 - 05/07/24  (5 giorni)"
// (short "01/07/24-05/07/24  (5 gg)"), "01/07/24 - ?", "? - 05/07/24"; empty for null.
QString EquipmentRentedDates_ToText(const IBookingEquipmentRentedDates* a_dates, bool a_shortText);
