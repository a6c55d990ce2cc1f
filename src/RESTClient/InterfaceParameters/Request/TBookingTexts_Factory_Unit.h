#pragma once
// The texts of one booking that the booking-texts command returns for each booking.

#include <QString>
#include <cstdint>
#include <memory>

class TPrenotazione;

struct TBookingTextsRec {
    int64_t BookingId = 0;
    QString BookingCode, GuestName, GuestTel, GuestEmail, CarPlate, Text1, Text2, Text3;
};

struct TBookingTexts_Factory {
    // None without a booking; raises "BookingId: \"<id>\"." for an id that is not an integer.
    static std::unique_ptr<TBookingTextsRec> FromBooking(const TPrenotazione* ABooking);
};
