#pragma once
// Who is told that a booking was stored, changed or deleted. The booking repository controller is
// given one of these and tells it once per write, after the write is committed, never for a write
// that failed. Each subscriber says on which thread it hears: the writer's own (at once, before
// the write's call returns; the subscriber takes its own locks), or the thread of a QObject of its
// own (a queued call there, dropped once that object is gone).
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class TMessageManager;
class TPrenotazione;

enum class TBookingStoreChange_Enum : uint8_t { bsc_Stored, bsc_Changed, bsc_Deleted };

// One note: the booking as written (one copy shared by every subscriber; null for a deletion).
struct TBookingStoreNote {
    TBookingStoreChange_Enum Change = TBookingStoreChange_Enum::bsc_Stored;
    QString BookingId;
    std::shared_ptr<const TPrenotazione> Booking;
};

class TBookingStoreObservers final {
public:
    using TProc = std::function<void(const TBookingStoreNote& ANote)>;

    // While it lives its procedure is called; once it is gone, never again. Ended on another
    // thread than a call running on the writer's thread, it waits for that call.
    class TSubscription {
    public:
        ~TSubscription();
        TSubscription(const TSubscription&) = delete;
        TSubscription& operator=(const TSubscription&) = delete;

    private:
        friend class TBookingStoreObservers;
        struct TGuard;
        TSubscription(std::weak_ptr<TMessageManager> AManager, int32_t AId, std::shared_ptr<TGuard> AGuard);
        std::weak_ptr<TMessageManager> FManager;
        int32_t FId;
        std::shared_ptr<TGuard> FGuard;
    };

    TBookingStoreObservers();
    ~TBookingStoreObservers();
    TBookingStoreObservers(const TBookingStoreObservers&) = delete;
    TBookingStoreObservers& operator=(const TBookingStoreObservers&) = delete;

    // The application's: the one the application's services give every controller they make.
    static const std::shared_ptr<TBookingStoreObservers>& Application();

    // On the writer's thread, at once after the commit.
    [[nodiscard]] std::unique_ptr<TSubscription> Subscribe_OnWriterThread(TProc AProc);
    // A queued call onto AContext's thread, dropped when AContext is gone by then.
    // "Argument is null: Context." for none.
    [[nodiscard]] std::unique_ptr<TSubscription> Subscribe_OnThreadOf(QObject* AContext, TProc AProc);

    // Tell every subscriber; the booking is copied once, and only when someone listens. A
    // subscriber's exception is logged and stops neither the others nor the writer.
    void Stored(const TPrenotazione& ABooking);
    void Changed(const TPrenotazione& ABooking);
    void Deleted(const QString& ABookingId);

private:
    void Tell(TBookingStoreChange_Enum AChange, const QString& AId, const TPrenotazione* ABooking);
    std::shared_ptr<TMessageManager> FManager;
};
