/*
 * Fills a purchase document with the rows of a booking being put together: spots, the package of a
 * spot and the resources rented with it. A package or resource row points to its spot through
 * Parent_NumeroProgressivoDiInserimento, and one spot at a time is the current one that new
 * articles go to. Adding a spot, setting a package and adding an article run inside Transazione,
 * which puts the document and the current spot back when something throws. The Internal_ methods
 * do the work without a snapshot of their own, so one can call another within a single
 * transaction. Tile prices come from copies or from rows never added, so showing them leaves the
 * purchase as it was.
 */
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Cassa/POS_AggiungiArticolo_CreaRigaAcquisto_Helper_Unit.h"
#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "Modelli/Scheda/PrezzoRiga_Spiegazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Factory_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Aggiungi_Righe_detail {

// The two optional outputs are written only when the cell is found; otherwise they keep the
// caller's values.
TCellaNelSettore* TrovaCella(const QString& a_cellaId, TSpiaggia** a_spiaggia = nullptr, TSettore** a_settore = nullptr) {
    const TTopologia* topo = DatiDelProgetto().Topologia();
    if (!topo || a_cellaId.isEmpty()) return nullptr;
    TSpiaggia* s = nullptr;
    TSettore* st = nullptr;
    TCellaNelSettore* c = nullptr;
    if (!topo->TrovaCella(a_cellaId, s, st, c)) return nullptr;
    if (a_spiaggia) *a_spiaggia = s;
    if (a_settore) *a_settore = st;
    return c;
}

// Null for an empty id as well as an unknown one; Internal_ImpostaPacchetto takes null to mean
// that no package is chosen.
TPacchetto* TrovaPacchetto(const QString& a_id) {
    const TElencoDi_Pacchetto* el = DatiDelProgetto().Pacchetti();
    return el && !a_id.isEmpty() ? el->Find(a_id) : nullptr;
}

TRisorsa* TrovaRisorsa(const QString& a_id) {
    const TRisorse* el = DatiDelProgetto().Risorse();
    return el && !a_id.isEmpty() ? el->Find(a_id) : nullptr;
}

// The spot a row stands for: its cell id, or for a spot row without one its model id.
QString CellaDellaRiga(const TAcquisti_RowModel& a_riga) {
    // Spot rows made by Internal_PostoAggiungi carry the cell in ModelId, while those loaded from
    // a booking also get CellaId. Read the cell through here so that both work.
    if (!a_riga.CellaId.isEmpty()) return a_riga.CellaId;
    return a_riga.ModelType == TModelTypes::Posto ? a_riga.ModelId : QString();
}

// Finds a live spot row by its insertion number. Numbers of 0 or less mean "no spot", and a
// deleted row or one of another type gives null, so callers need a single null check.
TAcquisti_RowModel* RigaPosto(const TPOS_Acquisto* a_doc, int32_t a_numProgr) {
    if (!a_doc || a_numProgr <= 0) return nullptr;
    TAcquisti_RowModel* r = a_doc->Trova_NumProgr(a_numProgr);
    return r && r->ModelType == TModelTypes::Posto && !r->IsDeleted ? r : nullptr;
}

}  // namespace Prenotazione_Aggiungi_Righe_detail

using namespace Prenotazione_Aggiungi_Righe_detail;

TPrenotazione_Aggiungi_Righe::TPrenotazione_Aggiungi_Righe(TPOS_Acquisto* a_documento) : FDocumento(a_documento) {}

// The three fields describe one spot and are cleared together. With FParent_NumProg back at 0, the
// next spot added becomes the current one.
void TPrenotazione_Aggiungi_Righe::PostoPerRisorse_Pulisci() {
    FCellaId_PerInserimentoRisorse.clear();
    FParent_NumProg = 0;
    FParent_VmId = 0;
}

// Runs a change as all or nothing and returns an empty string on success, else the error text. The
// snapshot covers the document, the current spot and the name dictionary. Variables the callback
// captured from its caller are not restored, so callers reset their own results after an error.
QString TPrenotazione_Aggiungi_Righe::Transazione(const std::function<void()>& a_fn) {
    if (!FDocumento) return ErrorMessageText();
    const std::unique_ptr<TPOS_Acquisto> prima = FDocumento->DeepClone();
    const QString cellaPrima = FCellaId_PerInserimentoRisorse;
    const int32_t numPrima = FParent_NumProg, vmPrima = FParent_VmId;
    const auto dictPrima = FDict_RowNum_CellaNameConTipoDavanti;
    try {
        a_fn();
        return QString();
    } catch (const std::exception& e) {
        // Copies back into the same document object instead of replacing it, so FDocumento keeps
        // pointing to the right one.
        FDocumento->DeepCopyFrom(prima.get());
        FCellaId_PerInserimentoRisorse = cellaPrima;
        FParent_NumProg = numPrima;
        FParent_VmId = vmPrima;
        FDict_RowNum_CellaNameConTipoDavanti = dictPrima;
        // The project's own Exception carries its text as a QString; other standard exceptions
        // have their what() read as UTF-8.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        return ex ? ex->Message() : QString::fromUtf8(e.what());
    }
}

QString TPrenotazione_Aggiungi_Righe::NomeCella(const QString& a_cellaId, bool a_conTipoDavanti) {
    return NomeCella(DatiDelProgetto().Topologia(), a_cellaId, a_conTipoDavanti);
}

// Builds the display name from the parts that exist. For a cell with code A5, price-list row 2 and
// a kind shown as K, it gives "Cod. A5 , fila listino: 2 , K", or "K Cod. A5 , fila listino: 2"
// with the kind in front. Empty when the cell is not found.
QString TPrenotazione_Aggiungi_Righe::NomeCella(const TTopologia* a_topologia, const QString& a_cellaId,
                                                bool a_conTipoDavanti) {
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* c = nullptr;
    if (!a_topologia || a_cellaId.isEmpty() || !a_topologia->TrovaCella(a_cellaId, spiaggia, settore, c) || !c)
        return QString();
    QStringList parti;
    if (!c->Codice.isEmpty()) {
        parti << u"Cod. "_s + c->Codice;
    } else {
        // Numero wins when it is not 0; the number within the sector is the fallback, and counts
        // only when positive. A cell with neither is named by its row and column alone.
        const int32_t n = c->Numero != 0 ? c->Numero : (c->NumeroNelSettore > 0 ? c->NumeroNelSettore : 0);
        if (n != 0) parti << Format(u"Num. %d"_s, {n});
        const QString rc = c->Riga_e_Colonna_ToString(spiaggia, settore, false);
        if (!rc.isEmpty()) parti << rc;
    }
    const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(a_cellaId);
    if (fila > 0) parti << Format(u"fila listino: %d"_s, {fila});
    // Kind 0 is no kind.
    const QString tipo = c->TipoCella != 0 ? TIconeAreaHelper::Insieme_to_TipoDisplayText(c->TipoCella) : QString();
    const QString base = parti.join(u" , "_s);
    if (a_conTipoDavanti) return tipo.isEmpty() ? base : tipo + u" "_s + base;
    if (!tipo.isEmpty()) parti << tipo;
    return parti.join(u" , "_s);
}

// Returns the view-model id of the new spot row, or 0. An unknown cell also gives 0 but leaves
// FUltimoErrore empty, since nothing was thrown; the error text always belongs to the latest call.
int32_t TPrenotazione_Aggiungi_Righe::Posto_Aggiungi(const QString& a_cellaId, int32_t a_gg, const QString& a_pacchettoId,
                                                     bool a_esistente, TDateTime a_primoGiorno) {
    int32_t vm = 0;
    FUltimoErrore = Transazione([&] { vm = Internal_PostoAggiungi(a_cellaId, a_gg, a_pacchettoId, a_esistente, a_primoGiorno); });
    return FUltimoErrore.isEmpty() ? vm : 0;
}

// Adds the spot row and then its package row, even when no package is given. Must run inside
// Transazione: an exception after the spot row is added would otherwise leave it without its
// package row.
int32_t TPrenotazione_Aggiungi_Righe::Internal_PostoAggiungi(const QString& a_cellaId, int32_t a_gg,
                                                             const QString& a_pacchettoId, bool a_esistente,
                                                             TDateTime a_primoGiorno) {
    if (!FDocumento || !TrovaCella(a_cellaId)) return 0;
    auto riga = std::make_unique<TAcquisti_RowModel>();
    riga->ModelType = TModelTypes::Posto;
    riga->ModelId = a_cellaId;
    riga->Nome = NomeCella(a_cellaId, false);
    riga->PrezzoManuale = false;
    riga->PrezzoDeterminato = false;
    riga->Qta = 1;
    riga->PuoiModificareQta = false;
    riga->DataDa = a_primoGiorno;
    riga->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    riga->PuoiModificareTempo = true;
    riga->IsStagionale = false;
    // The row is seasonal only if the whole season was asked for and this stay matches it exactly,
    // in first day and in number of days. A stay that starts one day later remains an ordinary row
    // even with IsTuttaLaStagione set.
    if (Periodo.IsTuttaLaStagione) {
        TDateTime da = 0, a = 0;
        const auto stagioni = TStagioniApplicazione::Get();
        if (stagioni && stagioni->FindMinMax_InTuttiIGruppi(true, da, a) &&
            DateTimeCore::DateOf(a_primoGiorno) == DateTimeCore::DateOf(da) &&
            a_gg == TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(da, a)) {
            riga->IsStagionale = true;
            riga->DataDa = DateTimeCore::DateOf(da);
        }
    }
    // Taken before the row is added: with 4 as the highest number in the document, this spot
    // becomes 5. Package and resource rows refer to it by this number.
    riga->NumeroProgressivoDiInserimento = FDocumento->GetMax_NumProgr() + 1;
    // Must be set before the package step below, which reads it to choose the placeholder text.
    riga->SOLO_IN_MEMORIA_PostoEsistenteDaEditare = a_esistente;
    (void)TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper::RigaAcquisto_RicreaModello(riga.get());
    // Both ids are kept aside because the row is moved into the document before they are last
    // used.
    const int32_t numProgr = riga->NumeroProgressivoDiInserimento;
    const int32_t vmId = riga->ViewModelId();
    // The first spot becomes the current one; spots added later leave that choice alone.
    if (FParent_NumProg <= 0) {
        FCellaId_PerInserimentoRisorse = a_cellaId;
        FParent_NumProg = numProgr;
        FParent_VmId = vmId;
    }
    // The spot has to be in the document before its package is set, because
    // Internal_ImpostaPacchetto looks it up there by number.
    FDocumento->Add(std::move(riga));
    FDict_RowNum_CellaNameConTipoDavanti.insert(numProgr, NomeCella(a_cellaId, true));
    int32_t pacchettoVm = 0;
    (void)Internal_ImpostaPacchetto(numProgr, a_pacchettoId, pacchettoVm);
    return vmId;
}

// False both when there is no such spot and when the change threw. The error text is not passed
// on, and FUltimoErrore is left as it was.
bool TPrenotazione_Aggiungi_Righe::Posto_ImpostaPacchetto(int32_t a_numProgr, const QString& a_pacchettoId,
                                                          int32_t& a_pacchettoRow_VmId) {
    a_pacchettoRow_VmId = 0;
    bool ok = false;
    const QString errore = Transazione([&] { ok = Internal_ImpostaPacchetto(a_numProgr, a_pacchettoId, a_pacchettoRow_VmId); });
    if (!errore.isEmpty()) {
        // The callback may have written the id of a row that the rollback then removed.
        a_pacchettoRow_VmId = 0;
        return false;
    }
    return ok;
}

// Creates or reuses the package row of a spot, works out the price on it and then moves that price
// to the spot row. An empty or unknown package id keeps the row as a "not selected" placeholder.
// False only when the number is not that of a live spot.
bool TPrenotazione_Aggiungi_Righe::Internal_ImpostaPacchetto(int32_t a_numProgr, const QString& a_pacchettoId,
                                                             int32_t& a_vmId) {
    a_vmId = 0;
    TAcquisti_RowModel* posto = RigaPosto(FDocumento, a_numProgr);
    if (!posto) return false;
    TPacchetto* pacchetto = TrovaPacchetto(a_pacchettoId);
    const QString cella = CellaDellaRiga(*posto);
    const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(cella);

    std::unique_ptr<TAcquisti_RowModel> nuova;
    TAcquisti_RowModel* riga = FDocumento->Find_Pacchetto_perPosto(a_numProgr);
    // A deleted package row is not revived; a fresh one is made in its place.
    if (riga && riga->IsDeleted) riga = nullptr;
    if (!riga) {
        nuova = std::make_unique<TAcquisti_RowModel>();
        riga = nuova.get();
        riga->ModelType = TModelTypes::Pacchetto;
        riga->IsDeleted = false;
        riga->Parent_NumeroProgressivoDiInserimento = a_numProgr;
        riga->Qta = 1;
        riga->PuoiModificareQta = false;
        riga->PuoiModificareTempo = false;
    }
    // Copied again on every call, so that a reused row follows the spot's present cell, first day
    // and stay before the price is worked out.
    riga->CellaId = cella;
    riga->DataMin = 0;
    riga->DataMax = 0;
    riga->DateDigitateDallUtente = false;
    riga->DataDa = posto->DataDa;
    riga->TempoAcquistato = posto->TempoAcquistato;

    if (pacchetto) {
        riga->ModelId = pacchetto->PacchettoId();
        riga->Nome = pacchetto->Nome().isEmpty() ? u"-Pacchetto senza nome!-"_s : pacchetto->Nome();
        riga->Descrizione = pacchetto->Descrizione();
        riga->IsStagionale = posto->IsStagionale;
        if (pacchetto->PrezzoNuovo()) {
            (void)TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(
                pacchetto->PrezzoNuovo(), posto->DataDa, posto->TempoAcquistato.GetNumeroDiGiorni_AsInt(), fila, riga);
        } else {
            // A package without a price list has no automatic price.
            riga->PrezzoManuale = false;
            riga->PrezzoUnitario = Currency();
            riga->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
            riga->PrezzoTotale = Currency();
            riga->PrezzoDeterminato = false;
            riga->Prezzo_DeterminaErrore.clear();
        }
    } else {
        // An empty ModelId on a package row means that no package is chosen. The text depends on
        // whether the spot is already booked or still waits for a choice.
        riga->ModelId.clear();
        if (riga->SOLO_IN_MEMORIA_PostoEsistenteDaEditare || posto->SOLO_IN_MEMORIA_PostoEsistenteDaEditare) {
            riga->Nome = u"Pacchetto non selezionato"_s;
            riga->Descrizione = u"-SOLO PER AGGIUNGERE RISORSE-"_s;
        } else {
            riga->Nome = u"Selezionare un pacchetto"_s;
            riga->Descrizione.clear();
        }
        riga->PrezzoManuale = false;
        riga->PrezzoUnitario = Currency();
        riga->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
        riga->PrezzoTotale = Currency();
        riga->PrezzoDeterminato = false;
        riga->Prezzo_DeterminaErrore.clear();
        riga->PrioritaPrezzoTotale = true;
    }
    // The spot's price lives on its spot row; the package row is a zero-priced marker.
    posto->PrezzoManuale = riga->PrezzoManuale;
    // These copies must come before the reset below. With a list total of 120, the spot row ends
    // at 120 and the package row at 0, so the pair adds up to 120; in the reverse order the spot
    // would get 0.
    posto->PrezzoUnitario = riga->PrezzoUnitario;
    posto->PrezzoUnitario_UdM_Tempo = riga->PrezzoUnitario_UdM_Tempo;
    posto->PrezzoTotale = riga->PrezzoTotale;
    posto->PrezzoDeterminato = riga->PrezzoDeterminato;
    posto->Prezzo_DeterminaErrore = riga->Prezzo_DeterminaErrore;
    posto->PrioritaPrezzoTotale = riga->PrioritaPrezzoTotale;
    riga->PrezzoManuale = true;
    riga->PrezzoUnitario = Currency();
    riga->PrezzoTotale = Currency();
    riga->PrezzoDeterminato = false;
    riga->PrioritaPrezzoTotale = true;

    a_vmId = riga->ViewModelId();
    // Only a row created here is added; a reused one is already in the document and would
    // otherwise appear twice.
    if (nuova) FDocumento->Add(std::move(nuova));
    return true;
}

// Adds one spot for each selected cell, with the cell's default package, for the observed days or
// for today when those do not suit. Each spot is its own transaction, so one that fails does not
// undo the others.
void TPrenotazione_Aggiungi_Righe::Righe_DaCelleSelezionate() {
    if (!Celle_InfoDaTopologia) return;
    const TDateTime oggi = TClock::Today();
    // Without occupancy data, today counts as free.
    const bool liberiOggi = !Celle_StatoPO || !Celle_StatoPO->IsGiornoOccupato(oggi);
    const auto ids = Celle_InfoDaTopologia->To_CellaId_Array();
    for (const QString& cellaId : ids->ToArray()) {
        TDateTime giorno = DateTimeCore::DateOf(Periodo.Osservazione_DataIniziale);
        int32_t gg = Periodo.Osservazione_NumeroDiGG;
        // A missing day, or a single day already past, becomes today. With today 10 July, 8 July
        // for 1 day turns into 10 July for 1 day, while 8 July for 3 days stays as observed.
        if ((giorno == 0 || (giorno < oggi && gg == 1)) && liberiOggi) {
            giorno = oggi;
            gg = 1;
        }
        bool occupata = false;
        // Checks the days from giorno to giorno + gg - 1 and stops at the first occupied one: 3
        // days from the 10th are the 10th, 11th and 12th. A cell with no occupancy entry counts as
        // free.
        if (const TStatoPO_UnaCella_PiuGiorni* s = Celle_StatoPO ? Celle_StatoPO->GetCellaId(cellaId) : nullptr)
            for (int32_t i = 0; i < gg && !occupata; ++i) occupata = s->IsGiornoOccupato(giorno + i);
        if (occupata) {
            // A spot taken on one of those days is still added, starting today, with 1 day when
            // today is free and 0 days when it is not.
            giorno = oggi;
            gg = liberiOggi ? 1 : 0;
        }
        const TCellaNelSettore* c = TrovaCella(cellaId);
        (void)Posto_Aggiungi(cellaId, gg, c ? c->PacchettoPredefinitoId : QString(), false, giorno);
    }
}

// Copied items come in without a package, so their package rows start as placeholders. Items
// without a cell are skipped.
void TPrenotazione_Aggiungi_Righe::Righe_DaCopia(const TCopia_List& a_copia) {
    for (const TCopia_Item& it : a_copia.ToArray())
        if (!it.CellaId.isEmpty()) (void)Posto_Aggiungi(it.CellaId, it.NumeroDiGG, QString(), false, it.DataIniziale);
}

// Rebuilds the document from the spots of a saved booking, so that resources can be added to them.
// It throws when the booking or the document is null. Clearing is not covered by a transaction, so
// the former rows are gone even if a spot then fails to load.
void TPrenotazione_Aggiungi_Righe::Righe_DaPrenotazioneEsistente(const TPrenotazione* a_prenotazione) {
    if (!a_prenotazione || !FDocumento) throw Exception(ErrorMessageText());
    FDocumento->Clear();
    FDocumento->NumeroProgressivo =
        a_prenotazione->POS_Acquisti() ? a_prenotazione->POS_Acquisti()->GetProssimoNumeroProgressivo() : 1;
    bool primo = true;
    const auto* posizioni = a_prenotazione->PosizioniSullaSpiaggia();
    if (!posizioni) return;
    for (const TPosizioneSullaSpiaggia* pss : posizioni->ToArray()) {
        // Spots removed or ended get no row, so they cannot become the current spot either.
        if (!pss || pss->IsEliminato_o_Concluso_Controlla()) continue;
        const int32_t gg = TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(pss->DataDa, pss->DataA);
        const int32_t vm = Posto_Aggiungi(pss->CellaId, gg, pss->PacchettoId, true, DateTimeCore::DateOf(pss->DataDa));
        TAcquisti_RowModel* posto = vm ? FDocumento->Trova(vm) : nullptr;
        // A spot that could not be added, for instance because its cell is no longer in the
        // topology, is left out and loading goes on.
        if (!posto) continue;
        // Ties the row to the booked spot; CreaRigaRisorsa copies this number to the resources
        // added under it.
        posto->PSS_NumeroProgressivo = pss->NumeroProgressivo;
        posto->CellaId = pss->CellaId;
        // The seasonal flag comes from the purchase row that first sold the spot. If a step of
        // this search finds nothing, the row keeps the flag set when it was added.
        if (const TPOS_Acquisti* acq = a_prenotazione->POS_Acquisti())
            if (const TPOS_Acquisto* a = acq->Find_ByNumeroProgressivo(pss->Acquisto_NumeroProgressivo))
                if (const TAcquisti_RowModel* orig = a->Trova_NumProgr(pss->AcquistoRiga_NumeroProgressivoDiInserimento))
                    posto->IsStagionale = orig->IsStagionale;
        // Spots already booked are neither priced nor changed here.
        for (TAcquisti_RowModel* r : {posto, FDocumento->Find_Pacchetto_perPosto(posto->NumeroProgressivoDiInserimento)}) {
            // The loop covers the spot row and its package row, and the package lookup may give
            // null.
            if (!r) continue;
            // Replaces the price fields left by Posto_Aggiungi with a fixed 0 marked as
            // determined, so that a spot already booked adds nothing to this purchase.
            r->PrezzoManuale = true;
            r->PrezzoUnitario = Currency();
            r->PrezzoTotale = Currency();
            r->PrezzoDeterminato = true;
            r->PuoiModificareQta = false;
            r->PuoiModificareTempo = false;
            r->SOLO_IN_MEMORIA_PostoEsistenteDaEditare = true;
        }
        // The current spot is set here explicitly because FParent_NumProg may still hold a number
        // from before the document was cleared. Internal_PostoAggiungi would take that as a spot
        // already chosen and keep it.
        if (primo) {
            primo = false;
            FCellaId_PerInserimentoRisorse = pss->CellaId;
            FParent_NumProg = posto->NumeroProgressivoDiInserimento;
            FParent_VmId = posto->ViewModelId();
        }
    }
}

// Fills the purchase information from the chosen period: quantity 1, the days of stay and the
// outer dates. The price-list row is that of the first selected cell, until CreaRigaRisorsa puts
// the current spot's in its place.
void TPrenotazione_Aggiungi_Righe::InfoDaPeriodo(TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info) const {
    a_info.Pulisci();
    a_info.SetQta(1);
    a_info.FTempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, Periodo.Permanenza_NumeroDiGG, 0);
    a_info.SetDataIniziale(Periodo.Permanenza_DataDa);
    // The longer of the two spans: 7 observed days and a stay of 3 give 7.
    a_info.SetNumeroDiGiorni(std::max(Periodo.Osservazione_NumeroDiGG, Periodo.Permanenza_NumeroDiGG));
    a_info.SetDataMinMax(Periodo.Permanenza_DataDa, Periodo.Permanenza_DataA);
    if (Celle_InfoDaTopologia)
        if (const TInformazioniTopologia_UnaCella* primo = Celle_InfoDaTopologia->GetFirst())
            a_info.SetFila(TSpot_PriceListRow_Helper::CellaId_to_Fila(primo->CellaId()));
}

// Builds a resource row for the current spot without adding it; the caller owns it.
// Articolo_Aggiungi adds it to the document, while WrapList_CalcolaPrezzi reads its price and lets
// it go. On refusal it returns null with a message, but the calls inside may also throw, so both
// callers guard against that.
std::unique_ptr<TAcquisti_RowModel> TPrenotazione_Aggiungi_Righe::CreaRigaRisorsa(TPOS_Acquisto* a_doc,
                                                                                  const QString& a_risorsaId,
                                                                                  QString& a_messaggio) const {
    a_messaggio.clear();
    const TAcquisti_RowModel* posto = RigaPosto(a_doc, FParent_NumProg);
    if (!posto) {
        a_messaggio = u"Errore: Manca numero progressivo."_s;
        return nullptr;
    }
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
    InfoDaPeriodo(info);
    // The current spot's own stay and row.
    info.SetDataIniziale(posto->DataDa);
    // Overrides the stay taken from the period, since spots in one document may have different
    // first days and lengths. Must come before the helper creates the row from this information.
    info.FTempoAcquistato = posto->TempoAcquistato;
    info.SetFila(TSpot_PriceListRow_Helper::CellaId_to_Fila(CellaDellaRiga(*posto)));
    info.FIsStagionale = posto->IsStagionale;
    TPOS_AggiungiArticolo_CreaRigaAcquisto_Helper helper;
    if (!helper.CreaModelloDiRiga_SenzaAprireLaScheda(TModelTypes::Risorsa, a_risorsaId, TrovaRisorsa(a_risorsaId),
                                                      info)) {
        a_messaggio = u"Errore."_s;
        return nullptr;
    }
    std::unique_ptr<TAcquisti_RowModel> riga = helper.GetModel_takeOwnership();
    if (!riga) {
        a_messaggio = u"Errore: Modello rigo acquisti non trovato."_s;
        return nullptr;
    }
    // The cell and the parent number attach the resource to its spot; the first day and the length
    // of stay are then made equal to the spot's, whatever the helper set.
    riga->CellaId = CellaDellaRiga(*posto);
    riga->Parent_NumeroProgressivoDiInserimento = posto->NumeroProgressivoDiInserimento;
    if (riga->ModelType != TModelTypes::Posto) {
        riga->DataDa = posto->DataDa;
        riga->TempoAcquistato = posto->TempoAcquistato;
        riga->PSS_NumeroProgressivo = posto->PSS_NumeroProgressivo;
    }
    return riga;
}

// Acts on the id of a tapped tile: the reserved ids come first, then cell, resource and package.
// The outcome tells the caller what to show, and an error comes back as a message instead of an
// exception.
TArticolo_Aggiungi_Esito TPrenotazione_Aggiungi_Righe::Articolo_Aggiungi(const QString& a_itemId) {
    TArticolo_Aggiungi_Esito esito;
    if (a_itemId.isEmpty()) {
        esito.Messaggio = u"Errore: Specificare articolo."_s;
        return esito;
    }
    if (a_itemId == TWrapList_Risorse_Ids::AggiungiPosto) {
        esito.ApriVistaSpiaggia = true;
        return esito;
    }
    // Shared by choosing and deselecting a package; they differ in the id and in the message used
    // when there is no current spot.
    const auto impostaPacchetto = [&](const QString& a_pacchettoId, const QString& a_senzaPosto) {
        if (FParent_NumProg <= 0) {
            esito.Messaggio = a_senzaPosto;
            return;
        }
        int32_t vm = 0;
        bool ok = false;
        const QString errore = Transazione([&] { ok = Internal_ImpostaPacchetto(FParent_NumProg, a_pacchettoId, vm); });
        if (!errore.isEmpty() || !ok) {
            esito.Messaggio = errore.isEmpty() ? u"Errore."_s : errore;
            return;
        }
        esito.DocumentoModificato = true;
        esito.RigaDaMostrare_VmId = vm;
    };
    if (a_itemId == TWrapList_Risorse_Ids::DeselezionaPacchetto) {
        // The empty id does not remove the package row: it turns it back into a placeholder and
        // clears the spot's price.
        impostaPacchetto(QString(), u"Errore: Elimina pacchetto: Manca numero progressivo."_s);
        return esito;
    }
    // The first match wins, so an id found among the cells is not looked up among resources or
    // packages.
    const bool isCella = TrovaCella(a_itemId) != nullptr;
    const bool isRisorsa = !isCella && TrovaRisorsa(a_itemId) != nullptr;
    const bool isPacchetto = !isCella && !isRisorsa && TrovaPacchetto(a_itemId) != nullptr;
    if (!isCella && !isRisorsa && !isPacchetto) {
        esito.Messaggio = u"Errore: Tipo articolo non identificato."_s;
        return esito;
    }
    if (isPacchetto) {
        impostaPacchetto(a_itemId, u"Errore: Aggiungi pacchetto: Manca numero progressivo."_s);
        return esito;
    }
    QString messaggio;
    const QString errore = Transazione([&] {
        std::unique_ptr<TAcquisti_RowModel> riga = CreaRigaRisorsa(FDocumento, a_itemId, messaggio);
        if (!riga) return;
        // Read before the row is moved into the document.
        esito.RigaDaMostrare_VmId = riga->ViewModelId();
        FDocumento->Add(std::move(riga));
        esito.DocumentoModificato = true;
    });
    // The rollback restores the document but not esito, so the id and the modified flag set in the
    // callback are cleared here. A refusal by CreaRigaRisorsa throws nothing and adds no row, so
    // its message is enough.
    if (!errore.isEmpty()) {
        esito.Messaggio = errore;
        esito.DocumentoModificato = false;
        esito.RigaDaMostrare_VmId = 0;
    } else if (!messaggio.isEmpty()) {
        esito.Messaggio = messaggio;
    }
    return esito;
}

// Gives one entry per id, packages first and then resources, in the order received. An id without
// a price keeps its entry with PrezzoPresente false. Without a current spot the list is empty.
QList<TWrapList_PrezzoArticolo> TPrenotazione_Aggiungi_Righe::WrapList_CalcolaPrezzi(const QStringList& a_pacchettiIds,
                                                                                     const QStringList& a_risorseIds) const {
    QList<TWrapList_PrezzoArticolo> out;
    if (!FDocumento || FParent_NumProg <= 0) return out;
    for (const QString& id : a_pacchettiIds) {
        TWrapList_PrezzoArticolo p;
        p.ModelId = id;
        const TPacchetto* pacchetto = TrovaPacchetto(id);
        if (pacchetto && !pacchetto->IsDeleted()) {
            try {
                // A new copy for each package, because trying one out writes its id on the package
                // row; on the real purchase that would change the user's choice.
                const std::unique_ptr<TPOS_Acquisto> copia = FDocumento->DeepClone();
                TAcquisti_RowModel* pr = copia->Find_Pacchetto_perPosto(FParent_NumProg);
                TAcquisti_RowModel* posto = RigaPosto(copia.get(), FParent_NumProg);
                if (pr && posto) {
                    pr->ModelId = id;
                    // Spots loaded from a booking have this flag set; it is cleared on the copy so
                    // that the price of the package being tried is not taken as typed by hand.
                    posto->PrezzoManuale = false;
                    bool determinato = false;
                    Currency prezzo;
                    QString testo;
                    PrezzoRiga_Spiegazione(testo, copia.get(), posto, determinato, prezzo);
                    if (determinato) {
                        p.PrezzoPresente = true;
                        p.Prezzo = prezzo;
                        p.Testo = testo;
                    }
                }
            } catch (const std::exception&) {
                p.PrezzoPresente = false;  // a tile without a price, never a failed refresh
            }
        }
        out.append(p);
    }
    for (const QString& id : a_risorseIds) {
        TWrapList_PrezzoArticolo p;
        p.ModelId = id;
        try {
            // The row is made beside the purchase and never added to it: no copy needed.
            QString messaggio;
            // A refusal just leaves the tile without a price; its message is not shown here.
            if (const auto riga = CreaRigaRisorsa(FDocumento, id, messaggio)) {
                p.PrezzoPresente = true;
                p.Prezzo = riga->PrezzoTotale;
                p.Testo = riga->Prezzo_DeterminaErrore;
            }
        } catch (const std::exception&) {
            p.PrezzoPresente = false;
        }
        out.append(p);
    }
    return out;
}

QString TPrenotazione_Aggiungi_Righe::PacchettoPredefinito_PostoCorrente() const {
    const TCellaNelSettore* c = TrovaCella(FCellaId_PerInserimentoRisorse);
    return c ? c->PacchettoPredefinitoId : QString();
}

// Prefers the name stored when the spot was added, which has the kind in front. If that is empty,
// it uses the spot row's own name, where the kind comes last.
QString TPrenotazione_Aggiungi_Righe::WrapList_Titolo() const {
    if (FParent_NumProg <= 0) return QString();
    QString nome = FDict_RowNum_CellaNameConTipoDavanti.value(FParent_NumProg);
    if (nome.isEmpty())
        if (const TAcquisti_RowModel* r = RigaPosto(FDocumento, FParent_NumProg)) nome = r->Nome;
    return Format(u"Tocca per aggiungere a  %s"_s, {nome});
}

// Gives the beach id only when the selected cells all lie on one beach; with none or with two it
// is empty.
QString TPrenotazione_Aggiungi_Righe::SpiaggiaUnica() const {
    if (!Celle_InfoDaTopologia) return QString();
    const auto spiagge = Celle_InfoDaTopologia->To_SpiaggiaId_Array();
    return spiagge && spiagge->Count() == 1 ? spiagge->GetFirst() : QString();
}

// Makes another spot the current one. Tapping the spot that is already current changes nothing
// here: the result asks for a deselection, and the clearing itself is in PostoPerRisorse_Pulisci.
TPrenotazione_Aggiungi_ScegliPosto_Enum TPrenotazione_Aggiungi_Righe::ScegliPosto(int32_t a_numProgr) {
    // The check for a positive number matters when no spot is current: 0 would equal
    // FParent_NumProg and pass for a deselection, whereas it must end as spe_Nulla.
    if (a_numProgr > 0 && a_numProgr == FParent_NumProg) return TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_DeselezionaRiga;
    const TAcquisti_RowModel* posto = RigaPosto(FDocumento, a_numProgr);
    if (!posto) return TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_Nulla;
    // The three fields change together, since the default package is read from the cell while new
    // rows go by the number.
    FCellaId_PerInserimentoRisorse = CellaDellaRiga(*posto);
    FParent_NumProg = posto->NumeroProgressivoDiInserimento;
    FParent_VmId = posto->ViewModelId();
    return TPrenotazione_Aggiungi_ScegliPosto_Enum::spe_Cambiato;
}
