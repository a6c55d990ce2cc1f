#pragma once
// The bookings of a list grouped by the spots they hold with an active booked spot, each group
// in the list's order and each booking once per spot. Built once for a list, so that a lookup by
// spot id costs one hash probe rather than a walk over every booking and its booked spots.

#include <QHash>
#include <QList>
#include <QString>

class TPrenotazione;

class TPrenotazioniPerPosto {
public:
    TPrenotazioniPerPosto() = default;
    explicit TPrenotazioniPerPosto(const QList<TPrenotazione*>& a_prenotazioni);

    // The bookings for which QuestaPrenotazioneRiguardaLaCella(a_cellaId) holds, in list order.
    const QList<const TPrenotazione*>& Della(const QString& a_cellaId) const;

private:
    QHash<QString, QList<const TPrenotazione*>> FPerPosto;
};
