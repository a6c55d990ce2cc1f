#pragma once
// The beach status window's search view: the booking search (by name and code, today's arrivals
// and departures), opened over the map from the side menu, the drop-down menu or the top bar.
// The search reads the bookings itself, so it does not use the window's reading.

#include <memory>

class IStatoSpiaggia_VistaLaterale;
class QWidget;

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaCerca_Crea(QWidget* a_finestra);
