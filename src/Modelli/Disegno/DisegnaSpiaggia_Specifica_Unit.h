#pragma once
// The beach rendered for printing on white paper: the map of the observed period drawn with the
// window's drawing options and its title (the renderer writes it), saved as "spiaggia.png" in the program's private
// temporary folder.

#include <QString>

class IDisegnaSpiaggia_StatoCelle;
class TDisegnaInfo;
class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TSpiaggia;

struct TDisegnaSpiaggia_Specifica {
    TDisegnaSpiaggia_Specifica() = delete;
    // The largest device scale of the printed picture.
    static constexpr float kFattoreDiScalaMassimo = 7;
    // The picture's path; empty when it could not be drawn or saved (a_errore the reason).
    static QString GeneraBitmap_SalvaPng(const TSpiaggia* a_spiaggia, const TDisegnaInfo* a_disegnaInfo,
                                         const QString& a_titolo, const TPeriodoDiOsservazione* a_periodo,
                                         const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle,
                                         const TElencoDi_Prenotazione* a_bookings, QString* a_errore = nullptr);
};
