#pragma once
// The state calendar of one booked spot as the no-show screens show it: the booking's own days
// blue, its no-show days yellow, other bookings' days in the occupied colour, chosen days outlined
// violet, today outlined blue; drawn into a QImage with the hit rectangle of every day. Also the
// icon kind of a spot. Main thread only.

#include <QList>
#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class QImage;
class TCalendarSmall_DateRect_List;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPrenotazione;

// The pseudo booking under which no-show days are drawn.
inline constexpr char16_t kNoShow_PseudoBookingId[] = u"{D77A3C7D-1AFC-4E67-87E1-1DF243A37296}";

// The height drawn, 0 when nothing was (the image is then emptied). Errors are shown as a
// message ("Si è verificato un errore. Posizione: %d.") and never raised.
int32_t Calendario_StatoPosto_Disegna(const TPrenotazione* ABooking, const QString& ASpotId,
                                      const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData,
                                      const QList<TDateTime>& AHighlightDays, TCalendarSmall_DateRect_List* ADateRects,
                                      QImage* AImage, QString& ACaption);

// The spot's icon kind; 0 when the topology does not hold the spot.
int32_t Cella_TipoCella(const QString& ASpotId);
