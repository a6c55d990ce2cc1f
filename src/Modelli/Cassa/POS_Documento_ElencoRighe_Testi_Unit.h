#pragma once
// What the rows list of a purchase writes and what a tap on it means, without the list: the
// header of a spot, the title and second line of a row, and whether a tap on a row chooses its
// spot (the left 200 points of a spot row) or opens the row.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

class TAcquisti_RowModel;

enum class TPOS_ElencoRighe_Tap_Enum : uint8_t { ert_Nulla = 0, ert_ScegliPosto = 1, ert_ApriRiga = 2 };

struct TPOS_Documento_ElencoRighe_Testi {
    TPOS_Documento_ElencoRighe_Testi() = delete;

    // Points from the left edge of a spot row that still choose the spot.
    static constexpr double kLarghezzaSceltaPosto = 200;

    // "POSTO" or "POSTO ESISTENTE", with " (Aggiunge qui)" for the spot that takes new rows.
    static QString TestoHeader(bool a_postoEsistente, bool a_postoScelto);
    // The row's title: its name for quantity 1, else "Qtà %d x  %s"; then, after a line feed,
    // the price line of the row's kind (empty when it has none).
    static QString TestoRiga(const TAcquisti_RowModel& a_riga);
    static QString SecondaRiga(const TAcquisti_RowModel& a_riga);
    // What the row adds to the purchase's totals before its discount: its total when that takes
    // priority, else its unit price by quantity and days (its stored total when that cannot be
    // worked out).
    static Currency Importo(const TAcquisti_RowModel& a_riga);
    // A tap a_x points from the left edge of a row.
    static TPOS_ElencoRighe_Tap_Enum Tap(const TAcquisti_RowModel* a_riga, double a_x);
};
