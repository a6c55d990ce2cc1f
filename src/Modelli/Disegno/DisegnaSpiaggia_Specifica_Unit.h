#pragma once
// The beach rendered for printing on white paper: the map of the observed period drawn with the
// window's drawing options and its title (the renderer writes it), saved as "spiaggia.png" in the program's private
// temporary folder.

#include <QString>
#include <functional>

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

    // The renderer of the printing layer, which holds the picture for the print with the
    // overrides of the print settings; it gets a private copy of the drawing options. Without
    // one the picture is drawn here and saved as a PNG. Empty uninstalls.
    using TGeneratore = std::function<QString(const TSpiaggia* a_spiaggia, TDisegnaInfo* a_info, const QString& a_titolo,
                                              const TPeriodoDiOsservazione* a_periodo,
                                              const IDisegnaSpiaggia_StatoCelle* a_stato, QString* a_errore)>;
    static void InstallaGeneratore(TGeneratore a_generatore);
    static bool GeneratoreInstallato();
};
