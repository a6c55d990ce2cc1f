#pragma once
// The beach view hears from the booking store: a booking stored puts its resources into the
// occupancy of the reading on show, a change replaces it in the bookings on show, a deletion takes
// it out. It hears on the writer's thread, as the write is committed and before the write's call
// returns, so that what the writer does next (a save's completion handed to the main thread, a
// redraw) finds the data on show already changed; the shared state takes its own locks.
#include <memory>

#include "Data/BookingStoreObservers_Unit.h"

class TBeachView_SharedState;

class TBeachView_NovitaDalloStore final {
public:
    // AState must outlive this object; "Argument is null: SharedState." for none.
    TBeachView_NovitaDalloStore(TBookingStoreObservers& AObservers, TBeachView_SharedState* AState);
    ~TBeachView_NovitaDalloStore();
    TBeachView_NovitaDalloStore(const TBeachView_NovitaDalloStore&) = delete;
    TBeachView_NovitaDalloStore& operator=(const TBeachView_NovitaDalloStore&) = delete;

    // The beach view's shared state subscribed to the application's store observers, once per
    // run (later calls do nothing).
    static void Installa();
    // What one note changes in the data on show of AState.
    static void Applica(TBeachView_SharedState* AState, const TBookingStoreNote& ANote);

private:
    std::unique_ptr<TBookingStoreObservers::TSubscription> FSubscription;
};
