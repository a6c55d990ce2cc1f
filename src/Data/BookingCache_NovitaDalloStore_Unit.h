#pragma once
// The booking cache in memory hears from the booking store: a booking stored or changed replaces
// its copy there, a deletion takes it out. It hears on the writer's thread, as the write is
// committed and before the write's call returns, so that whoever asks the cache after a save
// (the callout, a spot's state, the payments) finds what was written; the cache takes its own
// lock. The bookings a peer changed reach the cache through the store's reads (RileggiUnite).
#include <QStringList>
#include <memory>

#include "Data/BookingStoreObservers_Unit.h"

class TBookingCacheInRAM;

class TBookingCache_NovitaDalloStore final {
public:
    // ACache must outlive this object.
    TBookingCache_NovitaDalloStore(TBookingStoreObservers& AObservers, TBookingCacheInRAM& ACache);
    ~TBookingCache_NovitaDalloStore();
    TBookingCache_NovitaDalloStore(const TBookingCache_NovitaDalloStore&) = delete;
    TBookingCache_NovitaDalloStore& operator=(const TBookingCache_NovitaDalloStore&) = delete;

    // The process-wide cache subscribed to the application's store observers, once per run
    // (later calls do nothing). Every booking repository controller makes sure of it.
    static void Installa();
    // What one note changes in ACache.
    static void Applica(TBookingCacheInRAM& ACache, const TBookingStoreNote& ANote);
    // After a merge of the bookings a peer changed (read from the LAN server by the periodic
    // reading): the copies the process-wide cache holds of them are stale. They are taken out and
    // read again through the store's repository, so the cache holds the store's copy of each, or
    // none when the store no longer gives it. Ids the cache does not hold cost nothing.
    static void RileggiUnite(const QStringList& ABookingIds);

private:
    std::unique_ptr<TBookingStoreObservers::TSubscription> FSubscription;
};
