/*
 * Passes each committed booking write on to the subscribers through a message manager of its own.
 * Stored, Changed and Deleted all end in Tell, which wraps one immutable note in a message and
 * sends it. A subscription without a guard runs its procedure inside that send, while one with a
 * guard only posts a queued call. The guard is shared by the subscription, the message handler and
 * the calls still in the queue, so it outlives whichever of them goes first.
 */
#include "Data/BookingStoreObservers_Unit.h"

#include <QDebug>
#include <QObject>
#include <atomic>
#include <mutex>

#include "Foundation/Exception_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingStoreObservers_Unit_detail {
namespace {

// Carries the note by shared pointer, so handlers and queued calls hold the same note without
// copying the booking.
class TNoteMessage final : public TMessageBase {
public:
    explicit TNoteMessage(std::shared_ptr<const TBookingStoreNote> a_note) : Note(std::move(a_note)) {}
    std::shared_ptr<const TBookingStoreNote> Note;
};

// A subscriber's failure is its own: the write has been committed and the others still hear of it.
void Chiama(const TBookingStoreObservers::TProc& a_proc, const TBookingStoreNote& a_note) {
    try {
        a_proc(a_note);
    } catch (const std::exception& e) {
        qWarning().noquote() << u"[BookingStoreObservers] ERR! "_s + ExceptionMessageText(e);
    } catch (...) {
        qWarning().noquote() << u"[BookingStoreObservers] ERR! Unknown exception."_s;
    }
}

}  // namespace
}  // namespace BookingStoreObservers_Unit_detail

using namespace BookingStoreObservers_Unit_detail;

// The context of a subscription on a QObject's thread: forgotten, under the lock, as the object
// goes, so that nothing is queued to an object being destroyed.
struct TBookingStoreObservers::TSubscription::TGuard {
    std::mutex Lock;
    QObject* Context = nullptr;
    // Atomic because the queued call reads it without taking Lock.
    std::atomic<bool> Alive{true};
    QMetaObject::Connection Destroyed;
};

TBookingStoreObservers::TSubscription::TSubscription(std::weak_ptr<TMessageManager> AManager, int32_t AId,
                                                     std::shared_ptr<TGuard> AGuard)
    : FManager(std::move(AManager)), FId(AId), FGuard(std::move(AGuard)) {}

// Takes Lock first, so a handler that is just posting finishes before the guard is switched off.
// Calls already in the queue then find Alive false and do nothing.
TBookingStoreObservers::TSubscription::~TSubscription() {
    if (FGuard) {
        std::lock_guard lock(FGuard->Lock);
        FGuard->Alive = false;
        QObject::disconnect(FGuard->Destroyed);
        FGuard->Context = nullptr;
    }
    // The weak pointer lets a subscription outlive its observers: with the manager gone there is
    // nothing to unsubscribe from.
    if (const std::shared_ptr<TMessageManager> manager = FManager.lock()) manager->Unsubscribe<TNoteMessage>(FId);
}

TBookingStoreObservers::TBookingStoreObservers() : FManager(std::make_shared<TMessageManager>()) {}

TBookingStoreObservers::~TBookingStoreObservers() = default;

const std::shared_ptr<TBookingStoreObservers>& TBookingStoreObservers::Application() {
    static const std::shared_ptr<TBookingStoreObservers> observers = std::make_shared<TBookingStoreObservers>();
    return observers;
}

std::unique_ptr<TBookingStoreObservers::TSubscription> TBookingStoreObservers::Subscribe_OnWriterThread(TProc AProc) {
    const int32_t id = FManager->SubscribeToMessage<TNoteMessage>(
        [proc = std::move(AProc)](const void*, const TNoteMessage& a_msg) { Chiama(proc, *a_msg.Note); });
    // Plain new, because the constructor is private and std::make_unique could not reach it. The
    // null guard marks a subscription without a context object.
    return std::unique_ptr<TSubscription>(new TSubscription(FManager, id, nullptr));
}

std::unique_ptr<TBookingStoreObservers::TSubscription> TBookingStoreObservers::Subscribe_OnThreadOf(QObject* AContext,
                                                                                                    TProc AProc) {
    if (!AContext) throw Exception(u"Argument is null: Context."_s);
    auto guard = std::make_shared<TSubscription::TGuard>();
    guard->Context = AContext;
    // With no receiver object given, the lambda runs directly on the thread that destroys
    // AContext. It holds the guard weakly, so the connection does not prolong the guard's life.
    guard->Destroyed = QObject::connect(AContext, &QObject::destroyed, [g = std::weak_ptr(guard)] {
        if (const auto guard = g.lock()) {
            std::lock_guard lock(guard->Lock);
            guard->Context = nullptr;
        }
    });
    auto proc = std::make_shared<const TProc>(std::move(AProc));
    // The procedure is held by shared pointer, so a queued call can still use it after the handler
    // has been removed.
    const int32_t id = FManager->SubscribeToMessage<TNoteMessage>([guard, proc](const void*, const TNoteMessage& a_msg) {
        std::lock_guard lock(guard->Lock);
        if (!guard->Context || !guard->Alive) return;
        QMetaObject::invokeMethod(
            guard->Context,
            [guard, proc, note = a_msg.Note] {
                // Asked again on delivery, as the subscription may have ended between the posting
                // and this moment.
                if (guard->Alive) Chiama(*proc, *note);
            },
            Qt::QueuedConnection);
    });
    return std::unique_ptr<TSubscription>(new TSubscription(FManager, id, std::move(guard)));
}

void TBookingStoreObservers::Stored(const TPrenotazione& ABooking) {
    Tell(TBookingStoreChange_Enum::bsc_Stored, ABooking.Id, &ABooking);
}

void TBookingStoreObservers::Changed(const TPrenotazione& ABooking) {
    Tell(TBookingStoreChange_Enum::bsc_Changed, ABooking.Id, &ABooking);
}

void TBookingStoreObservers::Deleted(const QString& ABookingId) {
    Tell(TBookingStoreChange_Enum::bsc_Deleted, ABookingId, nullptr);
}

void TBookingStoreObservers::Tell(TBookingStoreChange_Enum AChange, const QString& AId, const TPrenotazione* ABooking) {
    if (!FManager->HasSubscribers<TNoteMessage>()) return;
    auto note = std::make_shared<TBookingStoreNote>();
    note->Change = AChange;
    note->BookingId = AId;
    // A deep copy, since queued subscribers may read it after the writer has gone on to alter its
    // own object.
    if (ABooking) note->Booking = ABooking->DeepClone();
    FManager->SendMessage(this, TNoteMessage(std::move(note)));
}
