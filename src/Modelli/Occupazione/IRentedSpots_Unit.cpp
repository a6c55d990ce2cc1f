/*
 * Keeps three owning lists of spots and, beside each, a sorted array of raw pointers into it,
 * which the getters expose.
 */
#include "Modelli/Occupazione/IRentedSpots_Unit.h"

#include "Modelli/Prenotazione/IBookingSpotsSortHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

TRentedSpots::TRentedSpots(TLista a_current, TLista a_future, TLista a_past)
    : FBookingSpotsSortHelper(std::make_unique<TBookingSpotsSortHelper>()),
      FCurrentSpots(std::move(a_current)),
      FFutureSpots(std::move(a_future)),
      FPastSpots(std::move(a_past)) {
    // Only the pointer array is sorted; the owning list keeps its incoming order. Changing that
    // list later would leave the array with dangling pointers.
    const auto riempi = [this](const TLista& a_lista, QList<TPosizioneSullaSpiaggia*>& a_array) {
        if (a_lista.empty()) return;
        a_array.reserve(qsizetype(a_lista.size()));
        for (const auto& p : a_lista) a_array.append(p.get());
        FBookingSpotsSortHelper->SortBookingSpots(a_array);
    };
    riempi(FCurrentSpots, FCurrentSpotsArray);
    riempi(FFutureSpots, FFutureSpotsArray);
    riempi(FPastSpots, FPastSpotsArray);
}

TRentedSpots::~TRentedSpots() = default;
