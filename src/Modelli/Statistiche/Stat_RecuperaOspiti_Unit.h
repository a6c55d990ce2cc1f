#pragma once
// What the guest and equipment statistics frames draw: the slices of the composition of the
// day's bookings, of its guest counts, and of how many units of a resource are in use and free,
// with the three resources the equipment frame shows. Plain data for the charts.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TBookingsSum_ForPeriod;
class TBookings_Equipments_Spots_SumPerDayList;
class TRisorsa;
class TRisorse;

struct TStat_Fetta {
    double Valore = 0;
    QString Etichetta;
    uint32_t Colore = 0;  // ARGB, handed to the chart as it is
    bool operator==(const TStat_Fetta&) const = default;
};

struct TStat_RecuperaOspiti {
    TStat_RecuperaOspiti() = delete;
    static constexpr uint32_t kSingoli = 0xFF26FFF0, kCoppie = 0xFF01E6D7, kFamiglie = 0xFF019E93, kGruppi = 0xFF009086;
    static constexpr uint32_t kOccupate = 0xFFFFC0CB, kLibere = 0xFF90EE90, kNonUsato = 0xFF778899;

    // The sums of the one day; null without a source. The caller owns the result.
    static std::unique_ptr<TBookingsSum_ForPeriod> SommeDelGiorno(const TBookings_Equipments_Spots_SumPerDayList* ASource,
                                                                  TDateTime ADay);
    // Singles, couples, families, groups (unspecified kinds count as groups).
    static QList<TStat_Fetta> Composizione(const TBookingsSum_ForPeriod& ASums);
    static int32_t Gruppi(const TBookingsSum_ForPeriod& ASums);
    // Adults, minors, children.
    static QList<TStat_Fetta> Conteggi(const TBookingsSum_ForPeriod& ASums);
    // The ids of the first three usage pairs, by count ascending then by id (ordinal).
    static QStringList PrimeTreRisorse(const QHash<QString, int32_t>& AUsage);
    // The title and slices of one chart; an empty id or an unknown resource: "non usato".
    static void Risorsa(const TRisorse* AResources, const QHash<QString, int32_t>& AUsage, const QString& AId,
                        QString& ATitle, QList<TStat_Fetta>& ASlices);
};
