#pragma once
// The beach status window's statistics view: the statistics window, made once and kept, opened
// from the window's drop-down menu with the beach on show (each opening starts a full update of
// the reading the beach view holds).

#include <memory>

class IStatoSpiaggia_VistaLaterale;
class QWidget;

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaStatistiche_Crea(QWidget* a_finestra);
