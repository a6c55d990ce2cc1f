/*
 * Works out, for a row of the wizard's document, what a pop-up must be given, and carries out the
 * changes that come back from it. The functions keep no state between calls. Results start as
 * refused, and Apri or Eliminata turns true only once the checks are passed; a filled Messaggio is
 * a refusal with a text, an empty one a silent refusal. Resource and package rows reach their spot
 * through Parent_NumeroProgressivoDiInserimento, looked up with Trova_NumProgr. Prices and
 * topology come from the TCalvexa instance, everything else from the arguments.
 */
#include "App/Prenotazione_Aggiungi_Popup_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Cassa/POS_Documento_Row_Popup_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

QString TPrenotazione_Aggiungi_Popup::Testo_PostoEsistente() {
    return u"Non è possibile modificare qui un posto già acquistato.\nUtilizzare le funzioni presenti nella Scheda "
           u"Prenotazione, che consentono di spostare le date o spostare il posto esistente.\n\nIn questo documento è "
           u"possibile:\n  - Aggiungere risorse ad un posto esistente;\n  - Aggiungere un nuovo posto, e aggiungere "
           u"risorse al nuovo posto."_s;
}

QString TPrenotazione_Aggiungi_Popup::Testo_PacchettoPostoEsistente() {
    return u"Non è possibile modificare il pacchetto del posto già acquistato.\nE' possibile aggiungere risorse in "
           u"questo posto."_s;
}

// Fills the opening in steps: the row's identity, the spot, the observed period, then the
// occupancy for the calendar. The period starts as the wizard's own and is replaced by the season
// for a seasonal spot, or by the parent spot's days for a resource. Each early return leaves Apri
// false.
TPrenotazione_Aggiungi_RigaPopup_Apertura TPrenotazione_Aggiungi_Popup::ApriRiga(
    const TPrenotazione_Aggiungi_Documento& a_doc, TAcquisti_RowModel* a_row,
    const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info) {
    TPrenotazione_Aggiungi_RigaPopup_Apertura a;
    if (!a_row || a_row->ModelType == TModelTypes::Pacchetto) return a;
    if (a_row->ModelType == TModelTypes::Posto && a_row->SOLO_IN_MEMORIA_PostoEsistenteDaEditare) {
        a.Messaggio = Testo_PostoEsistente();
        return a;
    }
    a.Parametri.ModelId = a_row->ModelId;
    a.Parametri.ModelType = a_row->ModelType;
    a.Parametri.Info_DaViewAggiungiPrenotazione = a_info;
    a.Osservazione_Data = DateOf(a_doc.DatiInIngresso.Osservazione_DataIniziale);
    a.Osservazione_GG = a_doc.DatiInIngresso.Osservazione_NumeroDiGG;
    a.CellaId = a_row->CellaId;
    if (a.CellaId.isEmpty()) a.CellaId = a_row->ModelId;  // a spot row's own id; see the rows helper
    if (a.CellaId.isEmpty()) return a;
    const TPOS_Acquisto* doc = a_doc.POS_Acquisto();
    if (a_row->ModelType == TModelTypes::Posto) {
        TDateTime da = 0, fine = 0;
        // Both season ends count as days, hence the + 1: from 1 June to 30 September the
        // difference is 121 and the period 122 days. When Stagione gives no season, the wizard's
        // period stays.
        if (a_row->IsStagionale && TPOS_Documento_Row_Popup::Stagione(da, fine)) {
            a.Osservazione_Data = da;
            a.Osservazione_GG = int32_t(fine - da) + 1;
        }
        // This writes to the document's row, not to a copy: opening a spot row drops the date
        // limits it held.
        a_row->DataMin = 0;
        a_row->DataMax = 0;
    } else if (const TAcquisti_RowModel* posto = doc ? doc->Trova_NumProgr(a_row->Parent_NumeroProgressivoDiInserimento)
                                                     : nullptr) {
        // A resource follows the days bought for its spot, which may differ from the wizard's
        // period. Without a parent row the wizard's period stays.
        a.Osservazione_Data = DateOf(posto->DataDa);
        a.Osservazione_GG = posto->TempoAcquistato.Giorni;
    }
    a.Parametri.ModelObj = nullptr;  // the row itself is the model edited
    if (const TStatoPO_PiuCelle_UnGiorno* s = a_doc.Celle_StatoPO()) {
        // The filters below cut the occupancy down, so they must work on a clone: the document's
        // own state serves the other rows too. For a new booking just this spot is kept; for an
        // existing one the other spots stay and the booking's own occupancy is taken out, so that
        // it does not block itself.
        a.StatoPerCalendario = s->DeepClone();
        if (a_doc.Modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione)
            a.StatoPerCalendario->ConservaSoloCellaId(a.CellaId);
        else
            a.StatoPerCalendario->RimuoviPOId(a_doc.PO_Id_EsistenteDaEditare);
    }
    // A period without a start date or with zero days gives the calendar nothing to show, so the
    // pop-up stays closed even though the other fields are filled.
    a.Apri = a.Osservazione_Data > 0 && a.Osservazione_GG > 0;
    return a;
}

// The package row serves only to find its spot; the spot decides whether the pop-up opens. A
// missing or deleted spot refuses silently, one already bought refuses with a text.
TPrenotazione_Aggiungi_PacchettoPopup_Apertura TPrenotazione_Aggiungi_Popup::ApriPacchetto(
    const TPrenotazione_Aggiungi_Documento& a_doc, const TAcquisti_RowModel* a_row) {
    TPrenotazione_Aggiungi_PacchettoPopup_Apertura a;
    const TPOS_Acquisto* doc = a_doc.POS_Acquisto();
    if (!a_row || !doc) return a;
    const TAcquisti_RowModel* posto = doc->Trova_NumProgr(a_row->Parent_NumeroProgressivoDiInserimento);
    if (!posto || posto->IsDeleted) return a;
    if (posto->SOLO_IN_MEMORIA_PostoEsistenteDaEditare) {
        a.Messaggio = Testo_PacchettoPostoEsistente();
        return a;
    }
    const TTopologia* topo = TCalvexa::Instance().GetTopologia();
    TSpiaggia* s = nullptr;
    TSettore* st = nullptr;
    TCellaNelSettore* c = nullptr;
    // A spot row may carry its cell in ModelId or in CellaId. The first that the topology knows
    // wins, and that one is returned as CellaId.
    QString cella = posto->ModelId;
    if (!topo || !topo->TrovaCella(cella, s, st, c)) {
        cella = posto->CellaId;
        if (!topo || cella.isEmpty() || !topo->TrovaCella(cella, s, st, c)) return a;
    }
    a.CellaId = cella;
    a.SpiaggiaId = s ? s->Id : QString();
    a.SpiaggiaNome = s ? s->Nome : QString();
    a.PacchettoRow_NumProg = a_row->NumeroProgressivoDiInserimento;
    // A package row with an empty ModelId stands for a spot without a package, so the row's
    // presence alone does not tell.
    a.HaPacchetto = !a_row->ModelId.isEmpty();
    a.Apri = true;
    return a;
}

// Has the point-of-sale helper build a fresh row from the same article, then copies only the price
// fields and the quantity back. Identity, dates and parent link of a_row stay. Spot rows find no
// source here and give false.
bool TPrenotazione_Aggiungi_Popup::Riga_RicalcolaPrezzo(const TPOS_Acquisto& a_doc, TAcquisti_RowModel* a_row) {
    if (!a_row) return false;
    TCalvexa& root = TCalvexa::Instance();
    TModel_Base* fonte = nullptr;
    if (a_row->ModelType == TModelTypes::Risorsa)
        fonte = root.Risorse() ? root.Risorse()->Find(a_row->ModelId) : nullptr;
    else if (a_row->ModelType == TModelTypes::Pacchetto)
        fonte = root.Pacchetti() ? root.Pacchetti()->Find(a_row->ModelId) : nullptr;
    if (!fonte) return false;
    const TAcquisti_RowModel* posto = a_doc.Trova_NumProgr(a_row->Parent_NumeroProgressivoDiInserimento);
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
    info.Pulisci();
    // The spot's values go in first as defaults, and the row's own start date and time replace
    // them further down when it has a date. Fila and the seasonal flag still come from the spot in
    // both cases.
    if (posto) {
        info.SetDataIniziale(posto->DataDa);
        info.FTempoAcquistato = posto->TempoAcquistato;
        info.SetNumeroDiGiorni(posto->TempoAcquistato.Giorni);
        info.SetFila(TSpot_PriceListRow_Helper::CellaId_to_Fila(posto->ModelId));
        info.FIsStagionale = posto->IsStagionale;
    }
    info.SetQta(a_row->Qta);
    if (DateOf(a_row->DataDa) > 0) {
        info.SetDataIniziale(a_row->DataDa);
        info.FTempoAcquistato = a_row->TempoAcquistato;
        info.SetNumeroDiGiorni(a_row->TempoAcquistato.Giorni);
    }
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper helper;
    try {
        if (!helper.CreaModelloDiRiga_SenzaAprireLaScheda(a_row->ModelType, a_row->ModelId, fonte, info)) return false;
    } catch (const std::exception&) {
        return false;
    }
    const std::unique_ptr<TAcquisti_RowModel> nuova = helper.GetModel_takeOwnership();
    if (!nuova) return false;
    // Nothing is written to a_row before this point, so every false above leaves it untouched. The
    // quantity is copied too, since the helper may have settled on another one together with the
    // price.
    a_row->PrezzoManuale = nuova->PrezzoManuale;
    a_row->PrezzoUnitario = nuova->PrezzoUnitario;
    a_row->PrezzoUnitario_UdM_Tempo = nuova->PrezzoUnitario_UdM_Tempo;
    a_row->PrezzoTotale = nuova->PrezzoTotale;
    a_row->PrezzoDeterminato = nuova->PrezzoDeterminato;
    a_row->Prezzo_DeterminaErrore = nuova->Prezzo_DeterminaErrore;
    a_row->PrioritaPrezzoTotale = nuova->PrioritaPrezzoTotale;
    a_row->Qta = nuova->Qta;
    return true;
}

// A resource or package row goes alone; a spot takes its dependent rows with it. An unknown a_vmId
// gives an outcome with neither deletion nor message.
TPrenotazione_Aggiungi_Elimina_Esito TPrenotazione_Aggiungi_Popup::EliminaRiga(TPOS_Acquisto& a_doc,
                                                                             TPrenotazione_Aggiungi_Righe& a_righe,
                                                                             int32_t a_vmId) {
    TPrenotazione_Aggiungi_Elimina_Esito e;
    const TAcquisti_RowModel* riga = a_doc.Trova(a_vmId);
    if (!riga) return e;
    if (riga->ModelType != TModelTypes::Posto) {
        e.Eliminata = a_doc.DisposeRow(a_vmId);
        return e;
    }
    // Counted before the deletion: with two spots left one may go, with one left the request is
    // refused.
    if (a_doc.Count_Cells_NotDeleted() <= 1) {
        e.Messaggio = Testo_UltimoPosto();
        return e;
    }
    // The number is copied out because riga must not be read once its row is disposed of. The ids
    // are gathered before the loop starts, so it does not walk the rows it is changing.
    const int32_t numProg = riga->NumeroProgressivoDiInserimento;
    for (int32_t vm : a_doc.Select_SottoCelleDiCellaId_comeVMId(numProg, true)) (void)a_doc.DisposeRow(vm);
    e.Eliminata = true;
    if (a_righe.Parent_PerInserimentoRisorse_NumProg() == numProg) {
        // Clearing comes first, so that the deleted spot's number does not remain as the target
        // for new resources if no other spot is found.
        a_righe.PostoPerRisorse_Pulisci();
        // The first spot left takes the new rows.
        for (const TAcquisti_RowModel* r : a_doc.ToArray())
            if (r && !r->IsDeleted && r->ModelType == TModelTypes::Posto) {
                (void)a_righe.ScegliPosto(r->NumeroProgressivoDiInserimento);
                break;
            }
        e.PostoCorrenteCambiato = true;
    }
    return e;
}

// Goes from the package row to its spot and lets a_righe set the package there. An empty id or a
// missing row gives false with a_messaggio empty; a failed change gives false with the text set.
bool TPrenotazione_Aggiungi_Popup::ScegliPacchetto(TPOS_Acquisto& a_doc, TPrenotazione_Aggiungi_Righe& a_righe,
                                                   int32_t a_numProg, const QString& a_pacchettoId, QString& a_messaggio) {
    a_messaggio.clear();
    if (a_pacchettoId.isEmpty()) return false;
    const TAcquisti_RowModel* pr = a_doc.Trova_NumProgr(a_numProg);
    const TAcquisti_RowModel* posto = pr ? a_doc.Trova_NumProgr(pr->Parent_NumeroProgressivoDiInserimento) : nullptr;
    if (!pr || !posto) return false;
    // The pop-up's no-package choice is an id of its own, distinct from an empty one, which was
    // refused above. It becomes an empty package id for a_righe.
    const bool nessuno = a_pacchettoId == TWrapList_Risorse_Ids::DeselezionaPacchetto;
    int32_t vm = 0;
    if (!a_righe.Posto_ImpostaPacchetto(posto->NumeroProgressivoDiInserimento, nessuno ? QString() : a_pacchettoId, vm)) {
        a_messaggio = u"Errore."_s;
        return false;
    }
    return true;
}
