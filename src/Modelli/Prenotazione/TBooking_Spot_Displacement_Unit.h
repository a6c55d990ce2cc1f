#pragma once
// Spot moves: when a guest is moved from one spot to another during a stay, the booking keeps
// both booked spots and records the move here. Moves also come as lists of their own, read for an
// observation period, and are handed to their bookings.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;

class TBooking_Spot_Displacement {
public:
    void Clear() { *this = TBooking_Spot_Displacement(); }
    std::unique_ptr<TBooking_Spot_Displacement> DeepClone() const;
    // Every field of the source; null clears.
    void DeepCopy(const TBooking_Spot_Displacement* ASource);

    QString ID;
    TDateTime CreateDateTimeUTC = 0;
    TDateTime CreateDate = 0;  // local
    QString CreateUserId;
    QString BookingId;  // empty inside the booking's own list once written
    int32_t SpostamentoNum = 0;
    int32_t GroupNumber = 0;
    QString SourceBookingSpotId;  // the booked spot the guest leaves
    int32_t Da_PSS_Num = 0;
    QString Da_SpotId;
    TDateTime Da_LastDate = 0;
    QString DestinationBookingSpotId;  // the booked spot the guest goes to
    int32_t A_PSS_Num = 0;
    QString A_SpotId;
    TDateTime A_FirstDate = 0;
    bool Hide = false;
    TDateTime ClosedDateTimeUTC = 0;  // 0 while open
    QString ClosedByUserId;
};

class TBooking_Spot_Displacement_List {
public:
    TBooking_Spot_Displacement_List();
    ~TBooking_Spot_Displacement_List();
    TBooking_Spot_Displacement_List(const TBooking_Spot_Displacement_List&) = delete;
    TBooking_Spot_Displacement_List& operator=(const TBooking_Spot_Displacement_List&) = delete;

    const std::vector<std::unique_ptr<TBooking_Spot_Displacement>>& List() const { return FItems; }

    void Clear();
    std::unique_ptr<TBooking_Spot_Displacement_List> DeepClone() const;
    void DeepCopy(const TBooking_Spot_Displacement_List* ASource);
    void Clear_BookingId();
    int Count() const { return int(FItems.size()); }
    int32_t GetMaxId() const;
    TBooking_Spot_Displacement* Find(int32_t ANum) const;
    void Add(std::unique_ptr<TBooking_Spot_Displacement> AItem);
    QList<TBooking_Spot_Displacement*> ToArray() const;
    // Appends to each booking of the list a copy of every move of this list that names it (moves
    // without a booking id go nowhere). Its existing moves are kept.
    void UpdateBookings(TElencoDi_Prenotazione* ABookingList) const;

private:
    std::vector<std::unique_ptr<TBooking_Spot_Displacement>> FItems;
};
