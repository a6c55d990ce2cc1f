/*
 * Keeps bookings in one hash keyed by their id and hands out deep clones, so edits a caller makes
 * to a result do not reach the cached object. Additions move the caller's booking in, and lookups
 * clone it while the lock is still held. QMutex is not recursive, so a method that holds the lock
 * must not call another one that takes it.
 */
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

TBookingCacheInRAM::TBookingCacheInRAM() = default;
TBookingCacheInRAM::~TBookingCacheInRAM() = default;

void TBookingCacheInRAM::Clear() {
    QMutexLocker lock(&FLockObj);
    FDict_BookingID_BookingModel.clear();
}

void TBookingCacheInRAM::AddBooking_TakeOwnership(std::unique_ptr<TPrenotazione> ABooking) {
    if (!ABooking) return;
    if (ABooking->Id.isEmpty()) throw Exception(QStringLiteral("Booking.ID is null."));
    QMutexLocker lock(&FLockObj);
    auto it = FDict_BookingID_BookingModel.find(ABooking->Id);
    if (it != FDict_BookingID_BookingModel.end()) {
        // The caller's pointer may be the very object the hash owns. A second shared_ptr around it
        // would free it twice, so the unique_ptr lets go instead.
        if (it->get() == ABooking.get()) {
            (void)ABooking.release();  // already ours
            return;
        }
        *it = std::shared_ptr<TPrenotazione>(std::move(ABooking));
        return;
    }
    // The id is copied first because the order of argument evaluation is unspecified: ABooking
    // could already be moved from when its Id is read.
    const QString id = ABooking->Id;
    FDict_BookingID_BookingModel.insert(id, std::shared_ptr<TPrenotazione>(std::move(ABooking)));
}

void TBookingCacheInRAM::DeleteById(const QString& ABookingId) {
    if (ABookingId.isEmpty()) return;
    QMutexLocker lock(&FLockObj);
    FDict_BookingID_BookingModel.remove(ABookingId);
}

QStringList TBookingCacheInRAM::DeleteByIds(const QStringList& ABookingIds) {
    QStringList held;
    QMutexLocker lock(&FLockObj);
    // An id given twice is reported once, since the second remove finds nothing.
    for (const QString& id : ABookingIds)
        if (!id.isEmpty() && FDict_BookingID_BookingModel.remove(id)) held << id;
    return held;
}

std::unique_ptr<TPrenotazione> TBookingCacheInRAM::GetCopy_by_IdString(const QString& ABookingId) const {
    QMutexLocker lock(&FLockObj);
    const auto it = FDict_BookingID_BookingModel.constFind(ABookingId);
    if (it == FDict_BookingID_BookingModel.cend()) return nullptr;
    return (*it)->DeepClone();
}

std::unique_ptr<TElencoDi_Prenotazione> TBookingCacheInRAM::Select_Copy(const QList<QString>& ABookingIds,
                                                                       int32_t& AErrorsCount) const {
    auto out = std::make_unique<TElencoDi_Prenotazione>();
    AErrorsCount = 0;
    QMutexLocker lock(&FLockObj);
    // With A cached and X not, the ids A, X, A give two separate copies of A and an error count of
    // 1.
    for (const QString& id : ABookingIds) {
        if (id.isEmpty()) continue;
        const auto it = FDict_BookingID_BookingModel.constFind(id);
        if (it == FDict_BookingID_BookingModel.cend())
            ++AErrorsCount;
        else
            out->Add((*it)->DeepClone());
    }
    return out;
}

int TBookingCacheInRAM::Count() const {
    QMutexLocker lock(&FLockObj);
    return int(FDict_BookingID_BookingModel.size());
}

TBookingCacheInRAM& GetBookingCacheInRAM() {
    static TBookingCacheInRAM instance;  // thread-safe initialisation
    return instance;
}
