#pragma once
// What the add-booking wizard does around its row pop-up and package pop-up, without the screen:
// which row opens which pop-up (spots already in an edited booking open neither), what the row
// pop-up and its calendar are given, a row re-priced after a change of quantity, a row deleted
// (a spot with its package and resources; never the last spot) and a package chosen for a spot.
// Main thread, on the wizard's document.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Cassa/POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Unit.h"

class TAcquisti_RowModel;
class TPOS_Acquisto;
class TPrenotazione_Aggiungi_Documento;
class TPrenotazione_Aggiungi_Righe;
class TStatoPO_PiuCelle_UnGiorno;

// What opening the row pop-up needs.
struct TPrenotazione_Aggiungi_RigaPopup_Apertura {
    bool Apri = false;
    QString Messaggio;  // shown instead, the rows list's selection cleared
    QString CellaId;
    TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo Parametri;
    TDateTime Osservazione_Data = 0;
    int32_t Osservazione_GG = 0;
    // The occupancy for the calendar: only the row's spot, or without the booking being edited.
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> StatoPerCalendario;
};

struct TPrenotazione_Aggiungi_PacchettoPopup_Apertura {
    bool Apri = false;
    QString Messaggio;
    QString CellaId;
    QString SpiaggiaId;
    QString SpiaggiaNome;
    int32_t PacchettoRow_NumProg = 0;
    bool HaPacchetto = false;  // the row has a package already: "Deseleziona pacchetto" shown
};

struct TPrenotazione_Aggiungi_Elimina_Esito {
    bool Eliminata = false;
    QString Messaggio;
    bool PostoCorrenteCambiato = false;
};

struct TPrenotazione_Aggiungi_Popup {
    TPrenotazione_Aggiungi_Popup() = delete;

    static QString Testo_PostoEsistente();
    static QString Testo_PacchettoPostoEsistente();
    static QString Testo_UltimoPosto() {
        return QStringLiteral("Non è possibile eliminare: Deve essere presente almeno un posto spiaggia.");
    }

    // A row that is not a package row. a_info: the creation information of the wizard's period.
    static TPrenotazione_Aggiungi_RigaPopup_Apertura ApriRiga(
        const TPrenotazione_Aggiungi_Documento& a_doc, TAcquisti_RowModel* a_row,
        const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info);
    // A package row.
    static TPrenotazione_Aggiungi_PacchettoPopup_Apertura ApriPacchetto(const TPrenotazione_Aggiungi_Documento& a_doc,
                                                                       const TAcquisti_RowModel* a_row);
    // The row priced again from its resource or package for its quantity and days; false with
    // the row as it was when it has no price source or cannot be made ("Errore." to show).
    [[nodiscard]] static bool Riga_RicalcolaPrezzo(const TPOS_Acquisto& a_doc, TAcquisti_RowModel* a_row);
    static TPrenotazione_Aggiungi_Elimina_Esito EliminaRiga(TPOS_Acquisto& a_doc, TPrenotazione_Aggiungi_Righe& a_righe,
                                                            int32_t a_vmId);
    // A package chosen for the spot of package row a_numProg (none: the no-package id). False
    // when nothing could be applied ("Errore." to show when a_messaggio is set).
    [[nodiscard]] static bool ScegliPacchetto(TPOS_Acquisto& a_doc, TPrenotazione_Aggiungi_Righe& a_righe,
                                              int32_t a_numProg, const QString& a_pacchettoId, QString& a_messaggio);
};
