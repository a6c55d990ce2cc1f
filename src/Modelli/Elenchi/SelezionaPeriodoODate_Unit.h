#pragma once
// The span of time a summary looks at: a named choice ("Intera stagione", "Oggi", "Ultima
// settimana"...) or, for "Periodo da a", two dates, turned into concrete dates against the
// program's clock.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

struct TSelezionaPeriodoODate_DateRisolte {
    bool Valido = false;
    int32_t Quale = 0;
    TDateTime DataDa = 0;
    bool DataDa_OraValida = false;
    TDateTime DataA = 0;
    bool DataA_OraValida = false;
    int32_t NumeroDiGG = 0;
};

struct TSelezionaPeriodoODate_Quale_Helper {
    TSelezionaPeriodoODate_Quale_Helper() = delete;
    static constexpr int32_t kNonSpecificato = 0, kInteraStagione = 1, kPeriodoDaA = 2, kOggi = 3, kDomani = 4,
                             kDopodomani = 5, kIeri = 6, kUltimaSettimana = 7, kUltime4Settimane = 10;
    // The text of the choice (texts 72 to 82); empty outside 0 to 10.
    static QString ToDisplayText(int32_t a_quale);
    // The dates of the choice; the last N weeks (7 to 10) run from midnight 7*N - 1 days before
    // today to the end of today. An end day before the start day is invalid.
    static TSelezionaPeriodoODate_DateRisolte RisolviDate(int32_t a_quale, TDateTime a_da, TDateTime a_a);
    // 23:59:59.999 of the day.
    static TDateTime FineGiorno(TDateTime a_day);
};
