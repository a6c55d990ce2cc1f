/*
 * Builds a purchase row from a resource or package through the row factory, then fills in missing
 * quantity and time. A resource keeps the price the factory gave it, while a package is priced
 * here from its own list. The row stays in the helper until GetModel_takeOwnership moves it out,
 * so that call comes after a creation that returned true. The static re-pricing runs the same two
 * steps on a local helper and copies the price into the row it was given.
 */
#include "Modelli/Cassa/POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Factory_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper() = default;
TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::~TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper() = default;

bool TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::CreaModelloDiRiga_SenzaAprireLaScheda(
    TModelType a_modelType, const QString& a_modelId, TModel_Base* a_modelObj,
    const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info) {
    TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo p;
    p.ModelId = a_modelId;
    p.ModelType = a_modelType;
    p.ModelObj = a_modelObj;
    p.Info_DaViewAggiungiPrenotazione = a_info;
    const auto& info = p.Info_DaViewAggiungiPrenotazione;

    // Drops what an earlier call left, so a helper used twice cannot hand out the previous
    // article's row after a failure.
    FModel.reset();
    FSourceModel_ModelType = TModelTypes::NonSpecificato;
    FSourceModel_PrezzoNuovo_Weak = nullptr;

    // Days handed to the factory. With FNumeroDiGiorni 7, an empty time gives 7, a time of 3 days
    // gives 3, and a time in another unit stays at 1.
    int32_t gg = 1;
    if (info.FTempoAcquistato.IsEmpty())
        gg = info.FNumeroDiGiorni;
    else if (info.FTempoAcquistato.UdM == TQtaTempo_UdM_Enum::qt_udm_Giorni)
        gg = info.FTempoAcquistato.Giorni;

    TPacchetto* pacchetto = nullptr;
    if (p.ModelType == TModelTypes::Risorsa) {
        // The cast gives null when the object is missing or of another class; the factory is still
        // called with that null, and the price list stays null.
        auto* risorsa = dynamic_cast<TRisorsa*>(p.ModelObj);
        FSourceModel_ModelType = TModelTypes::Risorsa;
        FSourceModel_PrezzoNuovo_Weak = risorsa ? risorsa->PrezzoNuovo() : nullptr;
        FModel = TAcquisti_RowModel_Factory::FromRisorsa(risorsa, info.FIsStagionale, info.FDataIniziale, info.FDataMin,
                                                         info.FDataMax, gg, info.FNumeroDiGiorni, info.FQta, info.FFila);
    } else if (p.ModelType == TModelTypes::Pacchetto) {
        pacchetto = dynamic_cast<TPacchetto*>(p.ModelObj);
        FSourceModel_ModelType = TModelTypes::Pacchetto;
        FSourceModel_PrezzoNuovo_Weak = pacchetto ? pacchetto->PrezzoNuovo() : nullptr;
        FModel = TAcquisti_RowModel_Factory::FromPacchetto(pacchetto, info.FDataIniziale, info.FDataMin, info.FDataMax,
                                                           gg, info.FNumeroDiGiorni, info.FQta, info.FFila);
    } else {
        return false;
    }

    // Runs before the package pricing below, which takes its number of days from the row's time: a
    // row without one is priced for 1 day.
    if (FModel) {
        if (FModel->Qta == 0) FModel->Qta = 1;
        if (FModel->TempoAcquistato.IsEmpty()) FModel->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 1, 0);
    }
    // Returned even when FModel is null, so callers must test the row they take.
    if (p.ModelType == TModelTypes::Risorsa) return true;

    if (!FModel || FModel->PrezzoManuale) return false;
    if (FSourceModel_PrezzoNuovo_Weak) {
        // The days come from the finished row and not from gg, so a time in another unit is first
        // turned into equivalent days and rounded to a whole number for the price list.
        const int32_t giorni = int32_t(FModel->TempoAcquistato.GetNumeroDiGiorniEquivalente().Round());
        const auto res = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(FSourceModel_PrezzoNuovo_Weak,
                                                                                  info.FDataIniziale, giorni, info.FFila);
        TAcquisti_RowModel& r = *FModel;
        // Both branches write the same five fields, so nothing of the factory's price is left
        // beside the new one. Prezzo_DeterminaErrore gets a text on success as well:
        // PrezzoDeterminato is what tells the two apart. A list that gives no price still ends in
        // true, with the row unpriced.
        if (res.RisultatoValido) {
            r.PrezzoUnitario = res.PrezzoUnitario;
            r.PrezzoUnitario_UdM_Tempo = res.PrezzoUdM;
            r.PrezzoTotale = res.Prezzo;
            r.PrezzoDeterminato = true;
            r.Prezzo_DeterminaErrore = res.Descrizione;
        } else {
            r.PrezzoUnitario = Currency();
            r.PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
            r.PrezzoTotale = Currency();
            r.PrezzoDeterminato = false;
            r.Prezzo_DeterminaErrore = res.ErrorText;
        }
    }
    return true;
}

// The move leaves FModel null, so a second call returns null until another row is created. The
// source type is kept.
std::unique_ptr<TAcquisti_RowModel> TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::GetModel_takeOwnership() {
    FSourceModel_PrezzoNuovo_Weak = nullptr;
    return std::move(FModel);
}

bool TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::RigaAcquisto_RicreaModello(TAcquisti_RowModel* a_row) {
    if (!a_row || a_row->ModelId.isEmpty()) return false;
    TCalvexa& root = TCalvexa::Instance();
    const TTopologia* topologia = root.Topologia();
    TModelType tipo = TModelTypes::NonSpecificato;
    TModel_Base* articolo = nullptr;
    // The type comes from where the id is found, spots first, then resources, then packages; the
    // row's own ModelType is not used for this. A spot gets no article, and the builder then
    // refuses it, which leaves the row unchanged.
    if (topologia && topologia->TrovaCella_SoloCella(a_row->ModelId)) {
        tipo = TModelTypes::Posto;
    } else if (TRisorsa* r = root.Risorse() ? root.Risorse()->Find(a_row->ModelId) : nullptr) {
        tipo = TModelTypes::Risorsa;
        articolo = r;
    } else if (TPacchetto* pk = root.Pacchetti() ? root.Pacchetti()->Find(a_row->ModelId) : nullptr) {
        tipo = TModelTypes::Pacchetto;
        articolo = pk;
    } else {
        return false;
    }

    QString cellaId = a_row->CellaId;
    // A spot row may carry its spot only as ModelId, so that id stands in for the empty CellaId
    // when looking up the price-list row.
    if (cellaId.isEmpty() && a_row->ModelType == TModelTypes::Posto) cellaId = a_row->ModelId;
    const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(cellaId);

    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
    info.Pulisci();
    info.SetQta(a_row->Qta);
    info.SetDataIniziale(a_row->DataDa);
    // The row's whole time is passed on, unit included, so the builder takes its days from it
    // whenever it is not empty.
    info.FTempoAcquistato = a_row->TempoAcquistato;
    info.SetFila(fila);
    info.FIsStagionale = a_row->IsStagionale;

    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper helper;
    if (!helper.CreaModelloDiRiga_SenzaAprireLaScheda(tipo, a_row->ModelId, articolo, info)) return false;
    const auto nuova = helper.GetModel_takeOwnership();
    if (!nuova) return false;
    // Only price fields are copied: quantity, dates and time stay the row's own, even where the
    // builder filled in a default.
    a_row->PrezzoUnitario = nuova->PrezzoUnitario;
    a_row->PrezzoUnitario_UdM_Tempo = nuova->PrezzoUnitario_UdM_Tempo;
    a_row->PrezzoTotale = nuova->PrezzoTotale;
    a_row->PrezzoDeterminato = nuova->PrezzoDeterminato;
    a_row->Prezzo_DeterminaErrore = nuova->Prezzo_DeterminaErrore;
    // For a resource of, say, 3 days the unit is set to per day and the stored total gets
    // priority, so Importo returns that total without recalculating. At 1 day both fields keep
    // what they had.
    if (tipo == TModelTypes::Risorsa && a_row->TempoAcquistato.Giorni > 1) {
        a_row->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
        a_row->PrioritaPrezzoTotale = true;
    }
    return true;
}
