#pragma once
// Full copies of the bookings the repositories have read, by booking id, for the whole run: a
// view or a calculation gets a booking's details without going back to the database or the LAN
// server. Callers only ever receive copies; every operation holds the cache's own lock.

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>

class TElencoDi_Prenotazione;
class TPrenotazione;

class TBookingCacheInRAM {
public:
    TBookingCacheInRAM();
    ~TBookingCacheInRAM();
    TBookingCacheInRAM(const TBookingCacheInRAM&) = delete;
    TBookingCacheInRAM& operator=(const TBookingCacheInRAM&) = delete;

    void Clear();
    // Takes the booking (nothing for null); raises "Booking.ID is null." for an empty id, the
    // cache unchanged. A booking with a cached id replaces (and frees) the older one.
    void AddBooking_TakeOwnership(std::unique_ptr<TPrenotazione> ABooking);
    void DeleteById(const QString& ABookingId);
    // Removes those of the ids it holds, under one lock; answers them, in the given order.
    QStringList DeleteByIds(const QStringList& ABookingIds);
    // A deep copy owned by the caller; null when not cached.
    std::unique_ptr<TPrenotazione> GetCopy_by_IdString(const QString& ABookingId) const;
    // Copies of the cached ones in the given order; each non-empty id not cached counts one error.
    std::unique_ptr<TElencoDi_Prenotazione> Select_Copy(const QList<QString>& ABookingIds,
                                                        int32_t& AErrorsCount) const;
    int Count() const;
    // Bracket a series of additions; each operation locks by itself.
    void Lock() {}
    void Unlock() {}

private:
    mutable QMutex FLockObj;
    QHash<QString, std::shared_ptr<TPrenotazione>> FDict_BookingID_BookingModel;
};

// The process-wide cache, made on first use from any thread.
TBookingCacheInRAM& GetBookingCacheInRAM();
