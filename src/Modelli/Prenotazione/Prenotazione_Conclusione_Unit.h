#pragma once
// Whether a stay may be concluded now. Concluding a stay ends it on the day it is done: a stay
// that has not begun would end before its first day, free its spots on every booked day and leave
// the map, the arrivals and the season's lists. Such a stay is refused here (it is cancelled
// instead); every door that concludes a stay asks this rule first and shows its text.
// Today is the dates unit's clock.

#include <QString>

#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;

struct TPrenotazione_Conclusione {
    TPrenotazione_Conclusione() = delete;

    // The first day of the stay, without time: the earliest start among the booked spots not
    // deleted, or the stay's own start when there is none; 0 when a spot has no start (it holds
    // every day) or no start is known.
    static TDateTime PrimoGiorno(const TPrenotazione& a_po);
    // The first day is after today.
    static bool NonAncoraIniziata(const TPrenotazione& a_po);
    // Empty when the stay may be concluded today; otherwise why not, naming the booking.
    static QString Rifiuto(const TPrenotazione& a_po);
    // The refusal's text: the booking's code, the guest, the spots (empty: left out) and the first day.
    static QString TestoRifiuto(const QString& a_codice, const QString& a_ospite, const QString& a_posti,
                                TDateTime a_primoGiorno);
};
