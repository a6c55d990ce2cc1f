/*
 * Prices one article by having the row builder make a throwaway purchase row and reading the price
 * off it. One path starts from a resource and hands back only its amount and message; the other
 * starts from an existing row, finds its article in the project root by type and id, and copies
 * the new price fields back. No pricing rule lives here, so both paths follow whatever the builder
 * does. An existing row is written only once a new one has been made.
 */
#include "Modelli/Cassa/CalcolaPrezzo_v11ott2017_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Cassa/POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Unit.h"
#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

// Esiste can be true while this is null: a source that holds only Cella has no object for the
// builder.
TModel_Base* TCalcolaPrezzo_ModelloSorgente::Modello() const {
    if (Risorsa) return Risorsa;
    return Pacchetto;
}

// The row's ModelType decides where its id is looked up, so an id of another kind finds nothing.
// RigaAcquisto_RicreaModello instead works the type out from the id.
TCalcolaPrezzo_ModelloSorgente TCalcolaPrezzo_v11ott2017::GetSourceModel(const TAcquisti_RowModel* a_row) {
    TCalcolaPrezzo_ModelloSorgente s;
    if (!a_row || a_row->ModelId.isEmpty()) return s;
    TCalvexa& root = TCalvexa::Instance();
    switch (a_row->ModelType) {
        case TModelTypes::Risorsa:
            if (root.Risorse()) s.Risorsa = root.Risorse()->Find(a_row->ModelId);
            break;
        case TModelTypes::Pacchetto:
            if (root.Pacchetti()) s.Pacchetto = root.Pacchetti()->Find(a_row->ModelId);
            break;
        case TModelTypes::Posto: {
            TSpiaggia* spiaggia = nullptr;
            TSettore* settore = nullptr;
            TCellaNelSettore* cella = nullptr;
            if (root.GetTopologia() && root.GetTopologia()->TrovaCella(a_row->ModelId, spiaggia, settore, cella))
                s.Cella = cella;
            break;
        }
        default:
            break;
    }
    return s;
}

bool TCalcolaPrezzo_v11ott2017::DeterminaPrezzoRisorsa(const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info,
                                                       TRisorsa* a_risorsa, Currency& a_prezzo, QString& a_errore) {
    // Cleared before the first exit, so a false result leaves a zero price and an empty message,
    // not the caller's old values.
    a_prezzo = Currency(0);
    a_errore.clear();
    if (!a_risorsa) return false;
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper builder;
    if (!builder.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Risorsa, a_risorsa->RisorsaId(), a_risorsa, a_info))
        return false;
    std::unique_ptr<TAcquisti_RowModel> row = builder.GetModel_takeOwnership();
    // For a resource the builder returns true even when no row was made, so its result alone does
    // not allow reading the price.
    if (!row) return false;
    a_prezzo = row->PrezzoTotale;
    a_errore = row->Prezzo_DeterminaErrore;
    return true;
}

bool TCalcolaPrezzo_v11ott2017::AggiornaPrezzoRisorsa(TAcquisti_RowModel* a_row,
                                                      const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info) {
    if (!a_row) return false;
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info = a_info;
    info.FQta = a_row->Qta;
    // A row with a start date is priced for its own date and days; otherwise those of a_info stay.
    // The quantity comes from the row in both cases.
    if (a_row->DataDa > 0) {
        info.FDataIniziale = a_row->DataDa;
        info.FTempoAcquistato.ImpostaGiorni(a_row->TempoAcquistato.Giorni);
    }
    const TCalcolaPrezzo_ModelloSorgente sorgente = GetSourceModel(a_row);
    if (!sorgente.Esiste()) return false;
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper builder;
    // A spot row stops here with its price unchanged: the builder accepts resources and packages
    // only.
    if (!builder.CreaModelloDiRiga_SenzaAprireLaScheda(a_row->ModelType, a_row->ModelId, sorgente.Modello(), info))
        return false;
    std::unique_ptr<TAcquisti_RowModel> nuova = builder.GetModel_takeOwnership();
    if (!nuova) return false;
    a_row->PrezzoManuale = nuova->PrezzoManuale;
    a_row->PrezzoUnitario = nuova->PrezzoUnitario;
    a_row->PrezzoUnitario_UdM_Tempo = nuova->PrezzoUnitario_UdM_Tempo;
    a_row->PrezzoTotale = nuova->PrezzoTotale;
    a_row->PrezzoDeterminato = nuova->PrezzoDeterminato;
    a_row->Prezzo_DeterminaErrore = nuova->Prezzo_DeterminaErrore;
    a_row->PrioritaPrezzoTotale = nuova->PrioritaPrezzoTotale;
    // The quantity is copied too because the builder turns 0 into 1, and the total belongs to that
    // quantity.
    a_row->Qta = nuova->Qta;
    return true;
}
