#pragma once
// The tableau as an HTML page, and the reading of the links its cells lead to. Every day cell
// is a run of days of one group: a free run leads to "add_booking" with the spot, the first day
// and the number of days, a taken run to "show_booking" with the booking's id. Each run's text
// is also an anchor to that address (percent-encoded) and each row header an anchor named after
// its row id ("tdc<n>"), so a plain HTML view can follow them. Each call writes its own page.

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "Modelli/Elenchi/BeachTableauCfg_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TCella;
class TCellaData;
class TTableau_GeneraJSON;

// One run of a row: consecutive days of one group, read from its first day's entry. Alt is the
// row's alternating flag as the run is written (it flips before every run, free ones too).
struct TTableau_Corsa {
    int64_t Da = 0;  // day numbers of its first and last day
    int64_t A = 0;
    const TCellaData* Voce = nullptr;
    bool Alt = false;
    int32_t Giorni() const { return int32_t(A - Da + 1); }
};

// A month of the head: its long name (with the year after the first day's year) and its days
// inside the period.
struct TTableau_MeseTesta {
    QString Etichetta;
    int32_t Giorni = 0;
};

// A row of the page in order: the spot's row, its number (from 1) and whether the head is
// written again before it.
struct TTableau_RigaPagina {
    const TCella* Riga = nullptr;
    int32_t Numero = 0;
    bool TestaPrima = false;
};

struct TTableau_AddBooking_Data {
    bool IsValid = false;
    QString SpotId;
    TDateTime DateStart = 0;
    int32_t Days = 0;
};

struct TTableau_ShowBooking_Data {
    bool IsValid = false;
    QString POId;
};

struct TTableau_Pagina {
    TTableau_Pagina() = delete;
    static constexpr int kCapacita = 2048000;
    // Column widths in pixels: the spot column, and one day (a run of n days is n times it).
    // Views that lay the page out themselves use these too.
    static constexpr int kLarghezzaColonnaPosto = 180;
    static constexpr int kLarghezzaGiorno = 30;

    // The draw mode follows the beach's editor version (every 10 rows below 2, else every
    // physical row); a_rowNumbers receives each spot's row number. "" for no model.
    static QString Scrivi(const TTableau_GeneraJSON* a_model, TBeachTableauCfg& a_cfg, QHash<QString, int32_t>& a_rowNumbers);
    static QString HtmlEncode(const QString& a_text);

    // The pieces the page is written from, for views that draw it themselves. Texts are plain
    // (not HTML-encoded); the page encodes them as it writes them.
    // The rows in order; sets the draw mode from the beach's editor version as Scrivi does.
    static std::vector<TTableau_RigaPagina> Righe(const TTableau_GeneraJSON* a_model, TBeachTableauCfg& a_cfg);
    static std::vector<TTableau_MeseTesta> Mesi(const TTableau_GeneraJSON* a_model);
    // The class of a day's header cell: "headerDay", "headerDay_Sabato" or "headerDay_Domenica".
    static QString ClasseGiorno(int64_t a_day);
    static std::vector<TTableau_Corsa> Corse(const TTableau_GeneraJSON* a_model, const TCella* a_row);
    // "libero", "occupato", "occupatoAlt" or "occupato_attesa".
    static QString Classe(const TTableau_Corsa& a_run);
    // The length label, and for a taken run of more than a day with a guest, a no-break space and the name.
    static QString Testo(const TTableau_Corsa& a_run);
    static QString Suggerimento(const TCella* a_row, const TTableau_Corsa& a_run);
    // The address the run leads to ("add_booking?..." or "show_booking?..."), "" for a taken run without a booking id.
    static QString Indirizzo(const TCella* a_row, const TTableau_Corsa& a_run);
    // The script that scrolls the page to a row.
    static QString ScrollScript(int32_t a_rowNumber);
};

// What a navigation address asks of the tableau.
enum class TTableau_LinkEsito {
    NonNostro,   // not the program's scheme: the load goes on
    Ripetuto,    // the same address as the last one: only restart the close timer
    Mostra,      // FShowBookingData set
    Aggiungi,    // FAddBookingData set
    Ignorato,    // the program's scheme, but no request could be read
};

struct TTableau_Link {
    TTableau_Link() = delete;
    // Reads a_address as the frame's link handling does; a_lastURL is the last address handled.
    // Pieces are taken by position, percent-decoded; a date or days piece that is not a whole
    // number leaves the request invalid.
    static TTableau_LinkEsito Interpreta(const QString& a_address, QString& a_lastURL, TTableau_AddBooking_Data& a_add,
                                         TTableau_ShowBooking_Data& a_show);
};
