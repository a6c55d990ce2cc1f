#pragma once
// Marking a booked spot as a no-show for one observed day: one no-show entry for every booked
// position of that spot on that day, and one history event that lists them.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TJSONObject;
class TPrenotazione;
class TPrenotazione_Storia_Item;

struct TSetNoShow_Item {
    int32_t BookingSlotId = 0;  // the booked position's NumeroProgressivo
    QString SpotId;
};

class TSetNoShow_Items {
public:
    TSetNoShow_Items(const QString& AEventId, const QString& AFilterSpotId, bool AObservedDateIsToday,
                     TDateTime AObservedDate, TDateTime ADateTimeStart, TDateTime ADateTimeEnd);
    void Add(int32_t ABookingSlotId, const QString& ASpotId);
    int Count() const { return int(FItems.size()); }
    const std::vector<TSetNoShow_Item>& ToArray() const { return FItems; }
    QString EventId() const { return FEventId; }
    bool ObservedDateIsToday() const { return FObservedDateIsToday; }
    TDateTime DateTimeStart() const { return FDateTimeStart; }
    TDateTime DateTimeEnd() const { return FDateTimeEnd; }

private:
    std::vector<TSetNoShow_Item> FItems;
    QString FEventId;
    QString FFilterSpotId;
    TDateTime FObservedDate = 0;
    bool FObservedDateIsToday = false;
    TDateTime FDateTimeStart = 0;
    TDateTime FDateTimeEnd = 0;
};

struct TBookingRepositorySetNoShowHelper {
    TBookingRepositorySetNoShowHelper() = delete;
    // A new GUID as 32 hexadecimal digits, no braces or dashes.
    static QString NewEventId();
    // Adds the no-show entries to the booking; null (booking unchanged) when the spot has no
    // booked position on that day.
    static std::unique_ptr<TSetNoShow_Items> SetNoShow_CreateNoShowItems(TPrenotazione* ABooking, const QString& ASpotId,
                                                                         const QString& ADescrizione,
                                                                         TDateTime AObservedDate);
    static std::unique_ptr<TPrenotazione_Storia_Item> SetNowShow_CreateHistoryEvent(const QString& ABookingID,
                                                                                    const QString& ASpotId,
                                                                                    const QString& ADescrizione,
                                                                                    const TSetNoShow_Items* AItems);
    static QString GetErrorMessage_BookingNotFound(const QString& ABookingID, const QString& AErrorText);
};

struct TSetNoShow_JSONDataHelper {
    TSetNoShow_JSONDataHelper() = delete;
    // {"spots":[{"bookingSpotNum":1,"spotId":"..."},...]}
    static std::unique_ptr<TJSONObject> CreateEventJSONObj(const QString& ABookingID, const QString& ASpotId,
                                                           const QString& ADescrizione, const TSetNoShow_Items* AItems);
    static QString CreateEventJSONString(const QString& ABookingID, const QString& ASpotId, const QString& ADescrizione,
                                         const TSetNoShow_Items* AItems);
};
