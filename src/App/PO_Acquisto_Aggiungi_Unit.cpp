/*
 * Books a confirmed purchase into a booking. PO_Acquisto_Aggiungi clones both, lets
 * PO_Acquisto_AggiungiPosti and the resource helper fill the cloned booking, prices the cloned
 * purchase, and copies the result back over the caller's booking as the last step. Each early
 * return before that copy discards the clones and leaves the caller's objects as they were.
 */
#include "App/PO_Acquisto_Aggiungi_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "App/AggiungiPO_Helper_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

int32_t PO_Acquisto_AggiungiPosti(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto) {
    if (!a_po || !a_acquisto) return 0;
    int32_t aggiunti = 0;
    for (const TAcquisti_RowModel* row : a_acquisto->SelectCells(TModelTypes::Posto)) {
        if (row->IsDeleted || row->SOLO_IN_MEMORIA_PostoEsistenteDaEditare) continue;
        const auto cella = TInformazioniTopologia_UnaCella::Risolvi(nullptr, row->ModelId);
        // A row whose spot can't be resolved, or for which no position can be created, is skipped
        // and not counted; the remaining rows are still booked.
        if (!cella) continue;
        auto pss = TCreaPO_PerAggiungi::CreaPosizioneSullaSpiaggia(a_po, cella.get(), a_acquisto, row);
        if (!pss) continue;
        a_po->PosizioniSullaSpiaggia()->Add(std::move(pss));
        ++aggiunti;
    }
    return aggiunti;
}

bool PO_Acquisto_Aggiungi(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto) {
    if (!a_po || !a_acquisto) return false;
    // Spots and resources are booked on a copy: a purchase refused for its totals leaves nothing
    // booked without a charge.
    const auto po = a_po->DeepClone();
    auto copia = a_acquisto->DeepClone();
    // Taken before the copy joins the list, so it is the next free number.
    copia->NumeroProgressivo = po->POS_Acquisti()->GetProssimoNumeroProgressivo();

    const int32_t posti = PO_Acquisto_AggiungiPosti(po.get(), copia.get());
    const int32_t risorse =
        TCreaPO_PerAggiungi::AggiornaElencoRisorseDa(po.get(), copia.get(), po->PacchettoId, po->Risorse(), false);

    TAcquisti_RowModelList_CalcolaTotaliResult totali;
    try {
        totali = copia->CalcolaTotali();
    } catch (const Exception&) {
        return false;  // a row that cannot be priced: totals not valid
    }
    if (!totali.RisultatoOK) return false;

    po->TotaleDaPagare += totali.Grandtotal;
    po->TotalePagato += totali.Versato;
    // One residual everywhere: what is still due is to pay less refunds less paid.
    po->TotaleResiduo = po->TotaleDaPagare - po->TotaleRimborsi - po->TotalePagato;
    // Example: 100 to pay, 20 refunded and 80 paid leave 0, so the booking is marked as paid.
    po->Pagato = po->TotaleResiduo == Currency(0);
    copia->RimuoviRighe_InMemoriaDaModificare();
    // Must be read before the move below, which empties copia; the payment further down still
    // needs it.
    const QString descrizione = copia->CreaDescrizionePerPagamento();
    po->POS_Acquisti()->Add(std::move(copia));

    if (posti > 0 || risorse > 0) po->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(0);

    // A purchase with nothing paid adds to the residual but creates no payment entry.
    if (totali.Versato > Currency(0)) {
        auto pagamento = std::make_unique<TPrenotazione_Pagamento>();
        pagamento->DataOraRegistrazione = TClock::Now();
        pagamento->Descrizione = descrizione;
        pagamento->Importo = totali.Versato;
        po->GetPagamentiList()->Add(std::move(pagamento));
    }
    a_po->DeepCopyFrom(po.get());
    return true;
}
