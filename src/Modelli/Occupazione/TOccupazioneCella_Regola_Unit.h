#pragma once
// The one rule that decides whether a booking holds a spot on a day, shared by every kind of
// occupancy (one day, several days, one spot over a span): the booking's stay covers the day,
// the booked spot is neither deleted nor ended and covers the day, and no no-show frees that
// spot on that day. Whatever asks "is this spot free" goes through here, so that no view can
// find a spot bookable while a booking holds it.

#include <QString>

#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;
class TPosizioneSullaSpiaggia;

struct TOccupazioneCella_Regola {
    TOccupazioneCella_Regola() = delete;

    // The halves of a_giorno that the booking's stay holds (first day from its arrival half,
    // last day up to its departure half); false with both flags false outside the stay.
    static bool MezzeGiornateDellaPrenotazione(const TPrenotazione* a_po, TDateTime a_giorno, bool& a_mattina,
                                               bool& a_pomeriggio);
    // The booked spot holds its spot on the day: not deleted, not ended, its dates contain the
    // day and, when no-shows count, the booking has no no-show on that spot for that day.
    static bool PosizioneOccupaIlGiorno(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                        TDateTime a_giorno, bool a_consideraNoShow);
    // Some booked spot of the booking on a_cellaId holds the day; the halves as the stay gives them.
    static bool CellaOccupataNelGiorno(const TPrenotazione* a_po, const QString& a_cellaId, TDateTime a_giorno,
                                       bool a_consideraNoShow, bool& a_mattina, bool& a_pomeriggio);
    // Cancelled and ended bookings hold nothing.
    static bool StatoCheOccupa(const TPrenotazione* a_po);
};
