#pragma once
// Makes the split of a booking's spots (IRentedSpots) from the booking as it is now.

#include <memory>

#include "Modelli/Occupazione/IRentedSpots_Unit.h"

class TPrenotazione;

class IRentedSpotsFactory {
public:
    virtual ~IRentedSpotsFactory() = default;
    // Three empty groups for null.
    virtual std::shared_ptr<IRentedSpots> Prepare(const TPrenotazione* a_booking) const = 0;
};

class TRentedSpotsFactory : public IRentedSpotsFactory {
public:
    std::shared_ptr<IRentedSpots> Prepare(const TPrenotazione* a_booking) const override;
};
