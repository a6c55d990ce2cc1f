#pragma once
// The bookings tableau as a side view of the beach window: its choice on close (a booking to open,
// or a spot and days to book) goes back to the window.
#include <memory>

class IStatoSpiaggia_VistaLaterale;
class QWidget;

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaTableau_Crea(QWidget* a_finestra);
