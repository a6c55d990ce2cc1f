#include "IBookingRepository_Unit.h"

#include "TElencoDi_Prenotazione_Unit.h"

IBookingRepository::~IBookingRepository() = default;
