#include "IBookingRepository_Unit.h"

#include "Prenotazione/TElencoDi_Prenotazione_Unit.h"

IBookingRepository::~IBookingRepository() = default;
