#pragma once
// What a booking occupies besides its spots, per spot and day: the chairs and deck chairs (for
// the beach-state cache), one event per rented resource row and day (the form in which the LAN
// server sends resource rows), and the quantities of each resource on one spot and day split
// into those of the spot's package and the additional ones.
//
// Days are the day stamps of the booking events (Unix seconds of the local midnight, in UTC).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TDict_ResourceId_Count;
class TElencoDi_Prenotazione;
class TPacchetto_ElementiCount_List;
class TPacchetto_Risorsa_Count_List;
class TPrenotazione;

class TBookingEvent_Booking_Resource_Date {
public:
    void Clear() { *this = TBookingEvent_Booking_Resource_Date(); }
    std::unique_ptr<TBookingEvent_Booking_Resource_Date> DeepClone() const;
    void DeepCopyFrom(const TBookingEvent_Booking_Resource_Date* ASource);
    bool IsEqualTo(const TBookingEvent_Booking_Resource_Date* AOther) const;

    static int64_t DateLocal_to_Int64(TDateTime ADateLocal);
    void SetDateStart_AsDateTimeLocal(TDateTime ADateLocal) { Date = DateLocal_to_Int64(ADateLocal); }
    TDateTime GetDateStart_AsDateTimeLocal() const;
    TDateTime GetDateStart_AsDateTimeUTC() const;

    int64_t BookingId = 0;  // the server-side id
    QString SlotId;
    int64_t Date = 0;
    int32_t Chairs = 0;
    int32_t DeckChairs = 0;
    int32_t ResourceA = 0;  // carried along for other resource kinds
    int32_t ResourceB = 0;
    int32_t ResourceC = 0;
};

class TBookingEvents_Resources_List {
public:
    TBookingEvents_Resources_List();
    ~TBookingEvents_Resources_List();
    TBookingEvents_Resources_List(const TBookingEvents_Resources_List&) = delete;
    TBookingEvents_Resources_List& operator=(const TBookingEvents_Resources_List&) = delete;

    const std::vector<std::unique_ptr<TBookingEvent_Booking_Resource_Date>>& List() const { return FList; }
    int64_t LastModifiedBookingEventsId = 0;

    int Count() const { return int(FList.size()); }
    void Add(std::unique_ptr<TBookingEvent_Booking_Resource_Date> AItem);
    TBookingEvent_Booking_Resource_Date* Find_by_SlotId(const QString& ASlotId, TDateTime ADate) const;

private:
    std::vector<std::unique_ptr<TBookingEvent_Booking_Resource_Date>> FList;
};

class TBookingEvent_Booking_Resource {
public:
    void Clear() { *this = TBookingEvent_Booking_Resource(); }
    std::unique_ptr<TBookingEvent_Booking_Resource> DeepClone() const;
    void DeepCopyFrom(const TBookingEvent_Booking_Resource* ASource);
    bool IsEqualTo(const TBookingEvent_Booking_Resource* AOther) const;

    static int64_t DateLocal_to_Int64(TDateTime ADateLocal);
    void SetDateStart_AsDateTimeLocal(TDateTime ADateLocal) { Date = DateLocal_to_Int64(ADateLocal); }
    TDateTime GetDateStart_AsDateTimeLocal() const;
    TDateTime GetDateStart_AsDateTimeUTC() const;

    int32_t ResourceNum = 0;  // the row's PosizioneOrdinale
    int64_t BookingId = 0;    // the server-side id
    QString SlotId;
    int32_t PostoNellaPrenotazione_NumeroProgressivo = 0;
    QString ResourceId;
    int64_t Date = 0;
};

class TBookingEvent_Booking_Resource_List {
public:
    TBookingEvent_Booking_Resource_List();
    ~TBookingEvent_Booking_Resource_List();
    TBookingEvent_Booking_Resource_List(const TBookingEvent_Booking_Resource_List&) = delete;
    TBookingEvent_Booking_Resource_List& operator=(const TBookingEvent_Booking_Resource_List&) = delete;

    const std::vector<std::unique_ptr<TBookingEvent_Booking_Resource>>& List() const { return FList; }
    int64_t LastModifiedBookingEventsId = 0;

    int Count() const { return int(FList.size()); }
    void Add(std::unique_ptr<TBookingEvent_Booking_Resource> AItem);
    // The items of that spot and day, in list order (still owned here).
    QList<TBookingEvent_Booking_Resource*> Select_by_SlotId_Date(const QString& ASlotId, TDateTime ADate) const;

private:
    std::vector<std::unique_ptr<TBookingEvent_Booking_Resource>> FList;
};

class TContaRisorseDataPostoResult {
public:
    TContaRisorseDataPostoResult();
    ~TContaRisorseDataPostoResult();
    TContaRisorseDataPostoResult(const TContaRisorseDataPostoResult&) = delete;
    TContaRisorseDataPostoResult& operator=(const TContaRisorseDataPostoResult&) = delete;

    TDict_ResourceId_Count* RisorseNelPacchetto() const { return FRisorseNelPacchetto.get(); }
    TDict_ResourceId_Count* RisorseAddizionali() const { return FRisorseAddizionali.get(); }
    // Both dictionaries added together (caller owns it).
    std::unique_ptr<TDict_ResourceId_Count> GetSum() const;

private:
    std::unique_ptr<TDict_ResourceId_Count> FRisorseNelPacchetto;
    std::unique_ptr<TDict_ResourceId_Count> FRisorseAddizionali;
};

struct TBookingEvents_Resources_List_Factory {
    TBookingEvents_Resources_List_Factory() = delete;
    // Chairs and deck chairs per spot and day that the booking occupies (no-show days free):
    // those of the spot's package and one per chair or deck-chair row of the spot. Null for a
    // null booking. A null APacketsResources: the counts of the loaded packages.
    static std::unique_ptr<TBookingEvents_Resources_List> FromModel(const TPrenotazione* ABooking,
                                                                    int64_t ABookingId_AsInt,
                                                                    const TPacchetto_ElementiCount_List* APacketsResources);
    // The quantities on one spot and day; null for a null booking or an empty spot id; empty
    // dictionaries for a day the booking does not hold there.
    static std::unique_ptr<TContaRisorseDataPostoResult> ContaRisorseDataPosto(
        const TPrenotazione* ABooking, const QString& ASpotId, TDateTime AObservedDate,
        const TPacchetto_Risorsa_Count_List* APacketsResourcesCount);
};

struct TBookingEvent_Booking_Resource_List_Factory {
    TBookingEvent_Booking_Resource_List_Factory() = delete;
    // One event per resource row and day occupied; null for a null booking or an id of 0 or less.
    static std::unique_ptr<TBookingEvent_Booking_Resource_List> FromModel(const TPrenotazione* ABooking,
                                                                          int64_t ABookingId_asServerSideId);
    // Rebuilds the bookings' resource rows from the events (a row's days widened to every event
    // day; a missing row added with quantity 1). Events of bookings not in the list are skipped.
    static void UpdateBookings(const TBookingEvent_Booking_Resource_List* AResourceEvents,
                               TElencoDi_Prenotazione* ABookings);
};
