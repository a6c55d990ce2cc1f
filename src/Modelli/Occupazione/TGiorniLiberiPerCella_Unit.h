#pragma once
// The free days in a row of many spots from one day, and the busy days in a row of those busy on
// that day, from a booking list: what the spot choice prints on the map. The answer is the one a
// TStatoPO_UnaCella_PiuGiorni built for each spot over the period would give
// (GetNumeroDiGGLiberi_Consecutivi, then GetNumeroDiGGOccupati_Consecutivi when none is free),
// found without recording every booked day: the list is walked once into each spot's bookings
// that share days with the span, a spot's free run stops at its first booked day, and the busy
// days are marked only for the spots booked on the first day.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;

struct TGiorniLiberiPerCella {
    TGiorniLiberiPerCella() = delete;

    // For each of a_celle (empty ids left out): a_liberi gets the free days in a row from
    // a_dataDa to a_dataA (both included), or -1 for all when a_periodo does not resolve to days;
    // a_occupati gets, for the spots with no free day, the busy days in a row when the span does
    // not end busy. Only days inside a_periodo can be booked. a_noShow_ignorePOId: the booking
    // whose no-show days count as booked; a_ignoraPOId: a booking left out whole.
    static void Calcola(const TElencoDi_Prenotazione* a_poList, const QStringList& a_celle,
                        const TPeriodoDiOsservazione* a_periodo, TDateTime a_dataDa, TDateTime a_dataA,
                        const QString& a_noShow_ignorePOId, const QString& a_ignoraPOId,
                        QHash<QString, int32_t>& a_liberi, QHash<QString, int32_t>& a_occupati);
};
