#pragma once
// The order of a booking's spots in the rentals list: first day, price-list row, row, column, kind
// order and short label. Rows and columns of the spot itself win; below 1 the topology's cell gives
// them; a key still unknown on either side is skipped. Reads the project's topology.

#include <QList>
#include <memory>

class TPosizioneSullaSpiaggia;

class IBookingSpotsSortHelper {
public:
    virtual ~IBookingSpotsSortHelper() = default;
    // In place; spots equal on every key keep no defined order.
    virtual void SortBookingSpots(QList<TPosizioneSullaSpiaggia*>& a_spots) const = 0;
};

class TBookingSpotsSortHelper : public IBookingSpotsSortHelper {
public:
    void SortBookingSpots(QList<TPosizioneSullaSpiaggia*>& a_spots) const override;
    // -1, 0 or 1 (the keys above).
    static int Compare(const TPosizioneSullaSpiaggia* a, const TPosizioneSullaSpiaggia* b);
};
