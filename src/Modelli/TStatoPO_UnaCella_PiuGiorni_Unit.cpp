/*
 * Gathers the days on which bookings hold one spot and answers questions about them by scanning
 * the list from the front. Each accepted booking-day becomes an item, while the counters rise once
 * per booking, so the item list and the counts differ as soon as a booking spans several days.
 */
#include "TStatoPO_UnaCella_PiuGiorni_Unit.h"

#include <cmath>

#include "Calvexa_Prenotazione_Unit.h"

namespace {

// Drops the time of day, so 45000.25 and 45000.75 both give day 45000.
int64_t Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

}  // namespace

TStatoPO_UnaCella_PiuGiorni::TStatoPO_UnaCella_PiuGiorni(const QString& a_cellaId) : FCellaId(a_cellaId) {}

TStatoPO_UnaCella_PiuGiorni::~TStatoPO_UnaCella_PiuGiorni() = default;

void TStatoPO_UnaCella_PiuGiorni::Internal_AggiungiItem(const TPrenotazione* a_po, bool a_mattina, bool a_pomeriggio,
                                                        TDateTime a_data) {
    if (!a_po) return;
    if (a_po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
        a_po->Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata)
        return;
    // Must be asked before the push below, otherwise the new item would find itself and no booking
    // would ever be counted.
    const bool existed = POId_Exists(a_po->Id);
    auto item = std::make_unique<TItem>();
    item->FData = TDateTime(Giorno(a_data));
    item->FMattina = a_mattina;
    item->FPomeriggio = a_pomeriggio;
    item->FPOId = a_po->Id;
    FList.push_back(std::move(item));
    if (existed) return;
    ++FNumeroDiPO;
    // With neither half set the booking raises only FNumeroDiPO, so the three counters need not
    // add up to it.
    if (a_mattina && a_pomeriggio)
        ++FTuttoIlGiornoCount;
    else if (a_mattina)
        ++FSoloMattinaCount;
    else if (a_pomeriggio)
        ++FSoloPomeriggioCount;
}

bool TStatoPO_UnaCella_PiuGiorni::POId_Exists(const QString& a_poId) const {
    for (const auto& item : FList)
        if (item->FPOId == a_poId) return true;
    return false;
}

bool TStatoPO_UnaCella_PiuGiorni::IsGiornoOccupato(TDateTime a_date) const {
    const int64_t d = Giorno(a_date);
    for (const auto& item : FList)
        if (Giorno(item->FData) == d) return true;
    return false;
}

bool TStatoPO_UnaCella_PiuGiorni::IsGiornoOccupato_IgnoreBookingId(TDateTime a_date,
                                                                   const QString& AIgnoreBookingId) const {
    const int64_t d = Giorno(a_date);
    for (const auto& item : FList)
        if (Giorno(item->FData) == d && item->FPOId != AIgnoreBookingId) return true;
    return false;
}
