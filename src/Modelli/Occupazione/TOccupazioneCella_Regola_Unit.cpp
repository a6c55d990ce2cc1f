/*
 * Decides from a booking's stay and its positions whether a spot is held on a day.
 * CellaOccupataNelGiorno asks for the halves of the stay first, then tries the positions until one
 * holds the day. It does not look at the state of the booking: TGiorniLiberiPerCella, for one,
 * tests StatoCheOccupa beforehand.
 */
#include "Modelli/Occupazione/TOccupazioneCella_Regola_Unit.h"

#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

bool TOccupazioneCella_Regola::MezzeGiornateDellaPrenotazione(const TPrenotazione* a_po, TDateTime a_giorno,
                                                               bool& a_mattina, bool& a_pomeriggio) {
    // Cleared ahead of the null test, so that the caller's flags do not keep old values.
    a_mattina = false;
    a_pomeriggio = false;
    if (!a_po) return false;
    return a_po->DeterminaPorzioneDiGiornoOccupato(TDateTime(std::trunc(a_giorno)), a_mattina, a_pomeriggio);
}

bool TOccupazioneCella_Regola::PosizioneOccupaIlGiorno(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                                        TDateTime a_giorno, bool a_consideraNoShow) {
    if (!a_po || !a_pss) return false;
    if (a_pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata ||
        a_pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa)
        return false;
    const TDateTime d = TDateTime(std::trunc(a_giorno));
    if (!a_pss->ContieneData(d)) return false;
    // With a_consideraNoShow false a no-show changes nothing and the position still holds the day.
    return !(a_consideraNoShow && a_po->NoShow_Exists_CellaId_Date(a_pss->CellaId, d));
}

bool TOccupazioneCella_Regola::CellaOccupataNelGiorno(const TPrenotazione* a_po, const QString& a_cellaId,
                                                       TDateTime a_giorno, bool a_consideraNoShow, bool& a_mattina,
                                                       bool& a_pomeriggio) {
    if (!MezzeGiornateDellaPrenotazione(a_po, a_giorno, a_mattina, a_pomeriggio)) return false;
    for (const auto& p : a_po->PosizioniSullaSpiaggia()->List())
        if (p && p->CellaId == a_cellaId && PosizioneOccupaIlGiorno(a_po, p.get(), a_giorno, a_consideraNoShow))
            return true;
    // The stay covers the day but no position on this spot does, so the halves already set must
    // not reach the caller.
    a_mattina = false;
    a_pomeriggio = false;
    return false;
}

bool TOccupazioneCella_Regola::StatoCheOccupa(const TPrenotazione* a_po) {
    return a_po && a_po->Stato() != TPOTipo_Enum::POTipo_Prenotazione_Annullata &&
           a_po->Stato() != TPOTipo_Enum::POTipo_Occupazione_Terminata;
}
