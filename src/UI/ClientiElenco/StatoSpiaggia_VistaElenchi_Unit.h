#pragma once
// The beach status window's lists view: the lists browser, filled each time it opens with the
// guest list, the occupied spots and the free and occupied spots table of the observed period,
// and for one day of a beach drawn with the grid editor its grid with the guests' names and its
// furnishings grid; built from the reading on show (its bookings and occupancy) and the beach on show.

#include <memory>

class IStatoSpiaggia_VistaLaterale;
class QWidget;

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaElenchi_Crea(QWidget* a_finestra);
