#pragma once
// A booking's spots split by where they stand against today (in progress, future, concluded),
// each group sorted for the rentals list. Holds deep copies: it reflects the booking as it was
// when made, and its spots live as long as it does. Deleted spots are in no group.

#include <QList>
#include <memory>
#include <vector>

class IBookingSpotsSortHelper;
class TPosizioneSullaSpiaggia;

class IRentedSpots {
public:
    virtual ~IRentedSpots() = default;
    virtual int GetCurrentSpotsCount() const = 0;
    virtual int GetFutureSpotsCount() const = 0;
    virtual int GetPastSpotsCount() const = 0;
    // Owned by the object: keep it alive while using them.
    virtual const QList<TPosizioneSullaSpiaggia*>& GetCurrentSpots() const = 0;
    virtual const QList<TPosizioneSullaSpiaggia*>& GetFutureSpots() const = 0;
    virtual const QList<TPosizioneSullaSpiaggia*>& GetPastSpots() const = 0;
};

class TRentedSpots : public IRentedSpots {
public:
    using TLista = std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>>;
    // Takes the three lists and sorts each.
    TRentedSpots(TLista a_current, TLista a_future, TLista a_past);
    ~TRentedSpots() override;

    int GetCurrentSpotsCount() const override { return int(FCurrentSpotsArray.size()); }
    int GetFutureSpotsCount() const override { return int(FFutureSpotsArray.size()); }
    int GetPastSpotsCount() const override { return int(FPastSpotsArray.size()); }
    const QList<TPosizioneSullaSpiaggia*>& GetCurrentSpots() const override { return FCurrentSpotsArray; }
    const QList<TPosizioneSullaSpiaggia*>& GetFutureSpots() const override { return FFutureSpotsArray; }
    const QList<TPosizioneSullaSpiaggia*>& GetPastSpots() const override { return FPastSpotsArray; }

private:
    std::unique_ptr<IBookingSpotsSortHelper> FBookingSpotsSortHelper;
    TLista FCurrentSpots;
    TLista FFutureSpots;
    TLista FPastSpots;
    QList<TPosizioneSullaSpiaggia*> FCurrentSpotsArray;
    QList<TPosizioneSullaSpiaggia*> FFutureSpotsArray;
    QList<TPosizioneSullaSpiaggia*> FPastSpotsArray;
};
