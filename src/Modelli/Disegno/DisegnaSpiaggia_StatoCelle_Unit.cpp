/*
 * Answers the renderer's questions about a spot, either from hash tables filled by hand or by
 * asking an occupancy reading. Each lookup overwrites its output parameters first, so an unknown
 * spot gives default values and never those of the spot asked before. The map-based class takes a
 * new generation number at each change, which tells the renderer to drop the answers it kept. The
 * two adapters leave the generation at 0 and hold plain pointers, so the reading must outlive
 * them.
 */
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"

#include <QStringList>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

IDisegnaSpiaggia_StatoCelle::~IDisegnaSpiaggia_StatoCelle() = default;
IDisegnaSpiaggia_GiorniLiberi::~IDisegnaSpiaggia_GiorniLiberi() = default;

// The three tables share one generation number, so a change to one of them renews the answers of
// all.
void TDisegnaSpiaggia_StatoCelle_Mappa::Clear() {
    FInfo.clear();
    FBooking.clear();
    FGiorni.clear();
    FGenerazione = Generazione_Nuova();
}

bool TDisegnaSpiaggia_StatoCelle_Mappa::GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const {
    auto it = FInfo.constFind(a_cellaId);
    a_info = it == FInfo.constEnd() ? TInfoCella() : it.value();
    return it != FInfo.constEnd();
}

bool TDisegnaSpiaggia_StatoCelle_Mappa::Find_bySpotId(const QString& a_cellaId,
                                                      TDisegnaSpiaggia_SpotBookingInfo& a_info) const {
    auto it = FBooking.constFind(a_cellaId);
    a_info = it == FBooking.constEnd() ? TDisegnaSpiaggia_SpotBookingInfo() : it.value();
    return it != FBooking.constEnd();
}

void TDisegnaSpiaggia_StatoCelle_Mappa::GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi,
                                                                       int32_t& a_occupati) const {
    auto it = FGiorni.constFind(a_cellaId);
    a_liberi = it == FGiorni.constEnd() ? 0 : it.value().first;
    a_occupati = it == FGiorni.constEnd() ? 0 : it.value().second;
}

bool TDisegnaSpiaggia_StatoCelle_DaOccupazione::GetInfoCella(const QString& a_cellaId, TInfoCella& a_info) const {
    a_info = TInfoCella();
    // A null reading counts as one that knows no spot: false, with a_info at its defaults.
    return FStato && FStato->GetInfoCella(a_cellaId, a_info);
}

bool TDisegnaSpiaggia_StatoCelle_DaOccupazione::Find_bySpotId(const QString& a_cellaId,
                                                              TDisegnaSpiaggia_SpotBookingInfo& a_info) const {
    a_info = TDisegnaSpiaggia_SpotBookingInfo();
    // Booking details make sense only for a single day or part of one; over a longer period a spot
    // could have several bookings in turn.
    if (!FStato || !FStato->GiornoOPorzione()) return false;
    const TCellaStatoPO_Item* item = FStato->GetStatoCella(a_cellaId);
    // A booking pointer alone is not enough, the counts must add up to 1: 1 paid and 0 unpaid
    // passes, 1 and 1 is refused.
    const TPrenotazione* b = item ? item->Booking : nullptr;
    // With two or more bookings counted on the spot none of them is the spot's booking.
    if (!b || item->NumeroDiPO_Pagate + item->NumeroDiPO_NonPagate != 1) return false;
    // The two packet texts are not filled here and stay empty.
    a_info.BookingStartDate = b->DataOraDa();
    a_info.BookingEndDate = b->DataOraA();
    a_info.Pagato = b->Pagato;
    a_info.TotaleResiduo = b->TotaleResiduo;
    a_info.GuestName = b->OspiteNome;
    a_info.GuestNumAdults = b->TotaleAdulti;
    // Two groups of the booking are shown as one number: 1 and 2 give 3 children.
    a_info.GuestNumChildren = b->TotaleMinori + b->TotaleBambini;
    return true;
}

void TDisegnaSpiaggia_GiorniLiberi_DaStatoPO::GetNumeroDiGGLiberi_PerLaCella(const QString& a_cellaId, int32_t& a_liberi,
                                                                             int32_t& a_occupati) const {
    a_liberi = 0;
    a_occupati = 0;
    if (FStato) FStato->GetNumeroDiGGLiberi_PerLaCella(a_cellaId, a_liberi, a_occupati);
}
