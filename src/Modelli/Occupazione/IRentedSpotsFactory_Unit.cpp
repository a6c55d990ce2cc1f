/*
 * Walks a booking's beach spots, puts a deep clone of each into one of three lists by its temporal
 * state, and gives the lists to a new TRentedSpots.
 */
#include "Modelli/Occupazione/IRentedSpotsFactory_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

std::shared_ptr<IRentedSpots> TRentedSpotsFactory::Prepare(const TPrenotazione* a_booking) const {
    TRentedSpots::TLista current, future, past;
    if (a_booking && a_booking->PosizioniSullaSpiaggia()) {
        for (const TPosizioneSullaSpiaggia* p : a_booking->PosizioniSullaSpiaggia()->ToArray_PerDataIniziale(true)) {
            switch (p->GetTemporalState()) {
                case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_InCorso: current.push_back(p->DeepClone()); break;
                case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Futuro: future.push_back(p->DeepClone()); break;
                case TPosizioneNellaPO_StatoTemporale_Enum::pss_st_Terminato: past.push_back(p->DeepClone()); break;
                default: break;  // deleted: in no group
            }
        }
    }
    // The lists are moved because their unique_ptr elements can't be copied. A null booking, or
    // one without a spot list, arrives here with empty lists, so the result is never null.
    return std::make_shared<TRentedSpots>(std::move(current), std::move(future), std::move(past));
}
