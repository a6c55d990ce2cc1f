/*
 * Answers questions about a cell from three tables keyed by cell id: its state, its booking and
 * its free and busy days. A cell without an entry yields defaults, so the caller's old values
 * never survive a failed lookup.
 */
#include "DisegnaSpiaggia_StatoCelle_Unit.h"

#include <QStringList>

IDisegnaSpiaggia_StatoCelle::~IDisegnaSpiaggia_StatoCelle() = default;
IDisegnaSpiaggia_GiorniLiberi::~IDisegnaSpiaggia_GiorniLiberi() = default;

void TDisegnaSpiaggia_StatoCelle_Mappa::Clear() {
    FInfo.clear();
    FBooking.clear();
    FGiorni.clear();
}

bool TDisegnaSpiaggia_StatoCelle_Mappa::GetInfoCella(const QString& a_cellaId, TDisegnaSpiaggia_InfoCella& a_info) const {
    auto it = FInfo.constFind(a_cellaId);
    a_info = it == FInfo.constEnd() ? TDisegnaSpiaggia_InfoCella() : it.value();
    return it != FInfo.constEnd();
}

bool TDisegnaSpiaggia_StatoCelle_Mappa::Find_bySpotId(const QString& a_cellaId,
                                                      TDisegnaSpiaggia_SpotBookingInfo& a_info) const {
    auto it = FBooking.constFind(a_cellaId);
    a_info = it == FBooking.constEnd() ? TDisegnaSpiaggia_SpotBookingInfo() : it.value();
    return it != FBooking.constEnd();
}

// No result tells an unknown cell from one with 0 free and 0 busy days.
void TDisegnaSpiaggia_StatoCelle_Mappa::GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi,
                                                                       int32_t& a_occupati) const {
    auto it = FGiorni.constFind(a_cellaId);
    a_liberi = it == FGiorni.constEnd() ? 0 : it.value().first;
    a_occupati = it == FGiorni.constEnd() ? 0 : it.value().second;
}

// Assigning a fresh object resets the counters and the cell list together.
void TDisegnaSpiaggia_QuickStats::Clear(const QString& a_spiaggiaId) { *this = TDisegnaSpiaggia_QuickStats(); FSpiaggiaId = a_spiaggiaId; }

// Duplicates are not filtered: a cell reported twice counts twice.
void TDisegnaSpiaggia_QuickStats::Inc_Occupati(Tipo a_tipo, const QString& a_cellaId) {
    ++FOccupati[a_tipo];
    FCelleOccupate.append(a_cellaId);
}
