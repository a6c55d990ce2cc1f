#pragma once
// The tableau as an HTML page, and the reading of the links its cells lead to. Every day cell
// is a run of days of one group: a free run leads to "add_booking" with the spot, the first day
// and the number of days, a taken run to "show_booking" with the booking's id. Each run's text
// is also an anchor to that address (percent-encoded) and each row header an anchor named after
// its row id ("tdc<n>"), so a plain HTML view can follow them. Each call writes its own page.

#include <QHash>
#include <QString>
#include <cstdint>

#include "Modelli/Elenchi/BeachTableauCfg_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TTableau_GeneraJSON;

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
