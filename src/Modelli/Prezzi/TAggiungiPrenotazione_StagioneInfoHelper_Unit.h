#pragma once
// A stay (a first day and a number of whole days) split into season shares: how many of its
// days fall in each season it touches, with the text that explains the split to the operator.
// The seasons are those of the running project (TStagioniApplicazione).

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TStagioneEspansa_List;

struct TStagioni_Factory {
    TStagioni_Factory() = delete;
    // The project's seasons expanded and sorted by date (an empty list without seasons). The
    // caller owns it.
    static std::unique_ptr<TStagioneEspansa_List> GetStagioni_Ordinate();
    // The same list, shared and read-only: made once per published set of seasons (and thread),
    // for the callers that only read it.
    static std::shared_ptr<const TStagioneEspansa_List> GetStagioni_Ordinate_Condivise();
};

// One season share of a stay.
struct TAggiungiPrenotazione_DeterminaLeStagioni_RisultatoItem {
    QString StagioneId;  // the key of the season's price-list item
    QString StagioneNome;
    TDateTime StagioneDataDa = 0;  // the season's first day (0: open start)
    TDateTime StagioneDataA = 0;   // the season's last day (0: open end)
    int32_t NumeroDiGiorni = 0;    // days of the stay counted in this season
};

// The shares in the order of the seasons.
using TAggiungiPrenotazione_DeterminaLeStagioni_Risultato =
    std::vector<TAggiungiPrenotazione_DeterminaLeStagioni_RisultatoItem>;

struct TAggiungiPrenotazione_StagioneInfoHelper {
    TAggiungiPrenotazione_StagioneInfoHelper() = delete;

    // Splits the stay over the seasons from the one that holds its first day, appending the
    // explanation lines (each ending in "\n") to a_sbUserText when it is given. No seasons, or
    // a first day outside every season, give no share. Days after the last season touched
    // (past the last season, or from a gap between two seasons on) are counted in it. A season
    // without an end takes all the days that remain.
    static TAggiungiPrenotazione_DeterminaLeStagioni_Risultato DeterminaLeStagioni(TDateTime a_dataIniziale,
                                                                                   int32_t a_giorni,
                                                                                   QString* a_sbUserText);
    // Missing, without shares, or with shares whose days add up to 0.
    static bool IsNullOrEmpty(const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato* a_list);
    // The number of shares and the sum of their days (0 and 0 for a missing list).
    static void Count(const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato* a_list, int32_t& a_stagioniCount,
                      int32_t& a_giorniCount);
    // The name of the season of one day (true); otherwise false with the text that says why.
    static bool DeterminaStagione_UnGiorno(TDateTime a_dt, QString& a_text);
};

// The date text of the explanations: the short date of the locale; empty for a date not set
// (an open side of a season).
QString StagioneInfo_DataText(TDateTime a_data);
