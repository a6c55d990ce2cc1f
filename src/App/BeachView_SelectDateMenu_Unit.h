#pragma once
// The ready-made periods of the beach window's date menu, computed from today and the seasons
// each time the menu opens: the dates its buttons apply and the captions they show.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

struct TSelectDateMenu_Dati {
    TDateTime Oggi = 0, Ieri = 0, Domani = 0;
    TDateTime ThisSaturday = 0, ThisSunday = 0;
    bool ThisSaturday_Abilitato = false, ThisSunday_Abilitato = false;
    QString ThisSaturday_Testo, ThisSunday_Testo;
    TDateTime NextWeek_Mon = 0, NextWeek_Sat = 0, NextWeek_Sun = 0;
    QString NextWeek_Mon_Testo, NextWeek_Sat_Testo, NextWeek_Sun_Testo;
    int32_t NextWeek_Numero = 0;  // ISO 8601 week of next Monday
    QString NextWeek_Header;      // "Prossima settimana (# %d)"
    // The season's first and last day, 0 when the seasons give none.
    TDateTime Season_Da = 0, Season_A = 0;
    bool Season_Abilitato = false;
    QString Season_Testo;  // "Stagionale (%d giorni)\n%s - %s", or "Stagionale"
};

struct TSelectDateMenu_Calcolo {
    TSelectDateMenu_Calcolo() = delete;
    // a_oggi: today (any time of it); the season range as TObservedPeriodDayRange gives it.
    static TSelectDateMenu_Dati Calcola(TDateTime a_oggi, bool a_stagioneValida, TDateTime a_stagioneDa,
                                        TDateTime a_stagioneA, int32_t a_stagioneGiorni);
    // Today from the program's clock and this year's seasons of the application.
    static TSelectDateMenu_Dati Calcola();
};
