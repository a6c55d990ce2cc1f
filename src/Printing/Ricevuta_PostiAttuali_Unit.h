#pragma once
// What became of a purchase's spot row: the booked spots that hold it now. A receipt prints the
// purchase as it was bought; the booking card changes only the booked spots afterwards. A date
// change keeps the booked spot and its link to the row; a move of the whole stay hands the link
// to the spot moved to; a move of some days splits it, and the pieces carry a row number no row
// of the purchase has, the one moved elsewhere with a displacement from the spot it left.

#include <QList>

#include "Foundation/TDateTime_Unit.h"

class TAcquisti_RowModel;
class TPOS_Acquisto;
class TPosizioneSullaSpiaggia;
class TPrenotazione;

struct TRicevuta_PostiAttuali {
    TRicevuta_PostiAttuali() = delete;
    // The booked spots not deleted that hold the spot row now, by first day. a_noto is false when
    // no booked spot of the booking comes from the row (nothing is known of what became of it).
    static QList<const TPosizioneSullaSpiaggia*> DellaRiga(const TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto,
                                                           const TAcquisti_RowModel* a_riga, bool& a_noto);
    // One booked spot holds the row, on the spot and the days it was bought for.
    static bool ComeAcquistata(const TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto,
                               const TAcquisti_RowModel* a_riga, const QList<const TPosizioneSullaSpiaggia*>& a_posti);
    // A booked spot's first and last day: its own, else the booking's.
    static void Giorni(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_posto, TDateTime& a_da,
                       TDateTime& a_a);
};
