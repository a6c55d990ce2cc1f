#pragma once
// The booked spots a booking shows for the observed days, with the clock's local reading given by
// the caller: a list over many bookings reads the clock once (each reading looks up the time zone),
// not once per booking. TPrenotazione::SelectSlots_byDateRange is this with the clock read now.

#include <QList>
#include <QString>

#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;
class TPosizioneSullaSpiaggia;

// An ended or cancelled booking no longer holds its spots after its closing time (as of a_now).
QList<TPosizioneSullaSpiaggia*> TPrenotazione_PostiDelPeriodo(const TPrenotazione& a_po, const QString& AFilter_SpotId,
                                                              TDateTime ADateStart, TDateTime ADateEnd,
                                                              bool ACheckNoShow, TDateTime a_now);
