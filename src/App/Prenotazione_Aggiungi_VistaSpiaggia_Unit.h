#pragma once
// The add-booking wizard's beach view, without its screen: what the spot picker is given when it
// opens (a private view of the shared beach-state reading in which the booking being built holds
// its spots and the booking being edited shows only in that new form) and the spot picked on it
// turned into a new spot row of the purchase, the current one.
//
// The shared reading is never changed here: the picker holds the reading of the moment (it stays
// alive while held, whatever replaces it meanwhile) beside a copy of the booking being built, and
// closing the picker has nothing to put back.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TBeachView_SharedState;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPrenotazione;
class TPrenotazione_Aggiungi_Documento;
class TPrenotazione_Aggiungi_Righe;
class TTopologia;

// What the picker shows.
struct TVistaSpiaggia_Dati {
    bool OK = false;  // false: no valid shared reading, nothing to show
    QString SpiaggiaId;
    std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> Lettura;
    // The booking being built, under CurrentBooking_Id (null when the wizard cannot build one yet).
    std::shared_ptr<const TPrenotazione> InCostruzione;
    QString CurrentBooking_Id;
    QString PO_Id_EsistenteDaEditare;  // left out of the view
    TDateTime DataIniziale = 0;
};

struct TPrenotazione_Aggiungi_VistaSpiaggia {
    TPrenotazione_Aggiungi_VistaSpiaggia() = delete;

    // a_spiaggiaUnica: the one beach of the chosen spots, empty when none or several.
    static TVistaSpiaggia_Dati Apri(const TPrenotazione_Aggiungi_Documento& a_doc, const QString& a_spiaggiaUnica,
                                    TBeachView_SharedState* a_shared);
    // The spot picked (first day, days) as the new current spot row, with the chosen spots' state
    // made again on the shared reading of now. The row's view-model id, or 0 with a_errore (the
    // purchase and the chosen spots as they were) when there is no valid reading, the state
    // cannot be built or the spot cannot be added.
    static int32_t Posto_AggiungiDaViewSpiaggia(TPrenotazione_Aggiungi_Documento& a_doc, TPrenotazione_Aggiungi_Righe& a_righe,
                                                const QString& a_cellaId, TDateTime a_primoGiorno, int32_t a_giorni,
                                                TBeachView_SharedState* a_shared, std::shared_ptr<const TTopologia> a_topologia,
                                                QString& a_errore);
};
