#pragma once
// What the booking card's rentals tab does with a command of its list: it finds the spot (by
// progressive number) or the equipment (by ordinal position) in the booking being edited, asks
// before a deletion, deletes, and reports every outcome to the card as a card command. Refund
// parameters are handed over with their command; those of a refused or failed deletion are freed.
// Questions and messages go through the dialog service. Main thread.

#include <QString>
#include <functional>
#include <memory>

#include "Modelli/Scheda/CX_SchedaPrenotazione_Affitti_Elenco_Cmd_Unit.h"
#include "Modelli/Pagamenti/SchedaPrenotazione_Comando_Unit.h"

class TParametro_per_PostoEliminato_Rimborsa;
class TPrenotazione;
class TPrenotazione_Risorsa;

class TSchedaPrenotazione_Affitti_Comandi {
public:
    // The card's command procedure.
    TSchedaPrenotazione_ComandoObjProc FOnCmd;
    // After a deletion changed the booking (the tab rebuilds its list).
    std::function<void()> FOnListaDaAggiornare;
    // The removal of a piece of equipment with its history event; raises on failure. A seam for tests.
    std::function<void(TPrenotazione* a_po, TPrenotazione_Risorsa* a_risorsa)> FEliminaRisorsa;

    TSchedaPrenotazione_Affitti_Comandi();

    void ImpostaPO(TPrenotazione* a_po) { FPO_Weak = a_po; }
    TPrenotazione* PO() const { return FPO_Weak; }

    // A command of the list; nothing without a booking.
    void Esegui(TCX_Affitti_Cmd_Enum a_cmd, int32_t a_pssNumeroProgressivo, int32_t a_risorsaPosOrd);

    // The question before deleting a spot, from its refund parameters.
    static QString TestoDomandaEliminaPosto(const TParametro_per_PostoEliminato_Rimborsa& a_param);
    // Removes the resource now and records "Eliminato %s".
    static void EliminaRisorsa_Default(TPrenotazione* a_po, TPrenotazione_Risorsa* a_risorsa);

private:
    void Invia(TSchedaPrenotazione_ComandoEnum a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj = {});
    void EliminaPosto_ChiediConferma(int32_t a_num);
    void EliminaRisorsa_ChiediConferma(TPrenotazione_Risorsa* a_risorsa);

    TPrenotazione* FPO_Weak = nullptr;
};
