/*
 * Keeps the in-memory booking cache in step with the booking store along two paths. Store notes
 * arrive through the subscription the constructor makes and go to Applica, which replaces or
 * deletes one booking per note. Merged bookings go through RileggiUnite instead, which works on
 * the process-wide cache and refills it by way of the booking repository.
 */
#include "Data/BookingCache_NovitaDalloStore_Unit.h"

#include <QDebug>

#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"

using namespace Qt::StringLiterals;

TBookingCache_NovitaDalloStore::TBookingCache_NovitaDalloStore(TBookingStoreObservers& AObservers,
                                                               TBookingCacheInRAM& ACache) {
    TBookingCacheInRAM* cache = &ACache;
    // The callback captures the cache pointer and not this object, so Applica is static and gets
    // all it works on as arguments.
    FSubscription =
        AObservers.Subscribe_OnWriterThread([cache](const TBookingStoreNote& a_note) { Applica(*cache, a_note); });
}

TBookingCache_NovitaDalloStore::~TBookingCache_NovitaDalloStore() = default;

void TBookingCache_NovitaDalloStore::Installa() {
    // The cache is made before the subscriber, so it outlives it at exit.
    static const std::unique_ptr<TBookingCache_NovitaDalloStore> installata =
        std::make_unique<TBookingCache_NovitaDalloStore>(*TBookingStoreObservers::Application(), GetBookingCacheInRAM());
    (void)installata;
}

void TBookingCache_NovitaDalloStore::Applica(TBookingCacheInRAM& ACache, const TBookingStoreNote& ANote) {
    switch (ANote.Change) {
        case TBookingStoreChange_Enum::bsc_Stored:
        case TBookingStoreChange_Enum::bsc_Changed:
            // The note is const, so the cache is handed a deep clone it can own. A note without a
            // booking changes nothing.
            if (ANote.Booking) ACache.AddBooking_TakeOwnership(ANote.Booking->DeepClone());
            return;
        case TBookingStoreChange_Enum::bsc_Deleted:
            ACache.DeleteById(ANote.BookingId);
            return;
    }
}

void TBookingCache_NovitaDalloStore::RileggiUnite(const QStringList& ABookingIds) {
    // Out first: a read that fails leaves no stale copy behind.
    const QStringList held = GetBookingCacheInRAM().DeleteByIds(ABookingIds);
    // Just the ids that were really in the cache are read again: if A, B and C were merged and B
    // alone was held, the read asks for B.
    if (held.isEmpty()) return;
    try {
        // Without a repository the read is skipped, and the bookings taken out above simply stay
        // out.
        if (const std::shared_ptr<IBookingRepository> repo = TBookingRepositoryFactory::GetBookingRepository())
            (void)repo->Read_StoreInCache(held);
    } catch (const std::exception& e) {
        // The merge itself stands: a booking not read again is only asked of the store later.
        qWarning().noquote() << u"[BookingCache] ERR! Bookings not read again: "_s + held.join(u", "_s) + u": "_s +
                                    ExceptionMessageText(e);
    }
}
