#include "Modelli/Prenotazione/TPrenotazioniPerPosto_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

TPrenotazioniPerPosto::TPrenotazioniPerPosto(const QList<TPrenotazione*>& a_prenotazioni) {
    // About one spot per booking: made at its size once, not grown step by step.
    FPerPosto.reserve(a_prenotazioni.size());
    for (const TPrenotazione* po : a_prenotazioni) {
        if (!po) continue;
        for (const auto& p : po->PosizioniSullaSpiaggia()->List()) {
            // The same test as the list's Exist with only the active ones.
            if (!p || p->Stato != TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato) continue;
            QList<const TPrenotazione*>& gruppo = FPerPosto[p->CellaId];
            // Bookings come one after the other, so a second booked spot on the same spot
            // finds its booking last in the group.
            if (gruppo.isEmpty() || gruppo.constLast() != po) gruppo.append(po);
        }
    }
}

const QList<const TPrenotazione*>& TPrenotazioniPerPosto::Della(const QString& a_cellaId) const {
    static const QList<const TPrenotazione*> kNessuna;
    const auto it = FPerPosto.constFind(a_cellaId);
    return it == FPerPosto.constEnd() ? kNessuna : it.value();
}
