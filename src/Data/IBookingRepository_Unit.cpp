/*
 * Gives the booking store interface its out-of-line virtual destructor.
 */
#include "Data/IBookingRepository_Unit.h"

#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

IBookingRepository::~IBookingRepository() = default;
