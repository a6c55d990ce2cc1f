/*
 * Turns a booking into rows for display, with dates and amounts already made into text. CreateList
 * has RigaAcquisto or RigaPagamento build each row and hands it to the list, which becomes its
 * owner. The list stores rows in the order they were added and sorts only the copy of pointers
 * that ToArray returns. Find_byVMId leads from a row's id back to the row.
 */
#include "Modelli/Pagamenti/CX_AcquistiEPagamenti_Elenco_Unit.h"

#include <algorithm>
#include <atomic>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace CX_AcquistiEPagamenti_Elenco_Unit_detail {
// Atomic, so rows built on several threads at once still get different ids. Building the list
// again gives new ids, so an id kept from an earlier list finds nothing in the new one.
std::atomic<int32_t> g_counter{0};
}  // namespace CX_AcquistiEPagamenti_Elenco_Unit_detail

TCX_AcquistiEPagamenti_Elenco_ItemViewModel::TCX_AcquistiEPagamenti_Elenco_ItemViewModel()
    : FViewModelId(++CX_AcquistiEPagamenti_Elenco_Unit_detail::g_counter) {}

void TCX_AcquistiEPagamenti_Elenco_ItemViewModelList::Add(std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModel> AItem) {
    // Find_byVMId and ToArray read through the stored pointers without a check, so no null may get
    // in.
    if (AItem) FItems.push_back(std::move(AItem));
}

TCX_AcquistiEPagamenti_Elenco_ItemViewModel* TCX_AcquistiEPagamenti_Elenco_ItemViewModelList::Find_byVMId(int32_t AId) const {
    for (const auto& i : FItems)
        if (i->FViewModelId == AId) return i.get();
    return nullptr;
}

// The pointers are borrowed: they hold until Clear or the end of the list.
QList<TCX_AcquistiEPagamenti_Elenco_ItemViewModel*> TCX_AcquistiEPagamenti_Elenco_ItemViewModelList::ToArray() const {
    QList<TCX_AcquistiEPagamenti_Elenco_ItemViewModel*> out;
    for (const auto& i : FItems) out.append(i.get());
    // Stable, so two payments of the same instant keep the order in which CreateList added them,
    // that of their ordinal position.
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
        if (a->FDataOraOperazione != b->FDataOraOperazione) return a->FDataOraOperazione < b->FDataOraOperazione;
        return int(a->FOperazioneTipo) < int(b->FOperazioneTipo);
    });
    return out;
}

std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModel> TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory::RigaAcquisto(
    const TPOS_Acquisto& AAcquisto) {
    auto r = std::make_unique<TCX_AcquistiEPagamenti_Elenco_ItemViewModel>();
    r->FDataOraOperazione = AAcquisto.DataDiCreazione;
    r->FDataOperazione_Local_AsText = DateTimeToStr(AAcquisto.DataDiCreazione);
    r->FOperazioneTipo = TCX_AcquistiEPagamenti_OperazioneTipo_Enum::cx_ap_Acquisto;
    r->FCausale = AAcquisto.CreaDescrizionePerPagamento();
    TAcquisti_RowModelList_CalcolaTotaliResult t;
    try {
        t = AAcquisto.CalcolaTotali();
    } catch (const std::exception&) {
        // A row that cannot be priced: the totals are not known.
        t.RisultatoOK = false;
    }
    if (t.RisultatoOK) {
        r->FTotaleAcquisto_AsText = Format(u"%m"_s, {t.Grandtotal});
    } else {
        // The purchase stays in the list with the mark in both amount columns, whereas a priced
        // purchase leaves the payment column empty.
        r->FTotaleAcquisto_AsText = u"ERR"_s;
        r->FTotalePagamento_AsText = u"ERR"_s;
    }
    return r;
}

std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModel> TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory::RigaPagamento(
    const TPrenotazione& ABooking, const TPrenotazione_Pagamento& APagamento) {
    auto r = std::make_unique<TCX_AcquistiEPagamenti_Elenco_ItemViewModel>();
    r->FDataOraOperazione = APagamento.DataOraOperazione;
    r->FDataOperazione_Local_AsText = DateTimeToStr(APagamento.DataOraOperazione);
    r->FOperazioneTipo = TCX_AcquistiEPagamenti_OperazioneTipo_Enum::cx_ap_Pagamento;
    if (APagamento.Sorgente_POSAcquisto_NumeroProgressivo > 0 && ABooking.POS_Acquisti())
        if (const TPOS_Acquisto* a = ABooking.POS_Acquisti()->Find_ByNumeroProgressivo(APagamento.Sorgente_POSAcquisto_NumeroProgressivo))
            r->FCausale = Format(u"Per acquisto n. %d del %s"_s, {a->NumeroProgressivo, DateTimeToStr(a->DataDiCreazione)});
    // Still empty when the payment names no purchase or its number is not found; the payment's own
    // description then stands in.
    if (r->FCausale.isEmpty()) r->FCausale = APagamento.Descrizione;
    r->FTotalePagamento_AsText = Format(u"%m"_s, {APagamento.Importo});
    return r;
}

std::unique_ptr<TCX_AcquistiEPagamenti_Elenco_ItemViewModelList> TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory::CreateList(
    const TPrenotazione* ABooking) const {
    auto list = std::make_unique<TCX_AcquistiEPagamenti_Elenco_ItemViewModelList>();
    if (!ABooking) return list;
    if (ABooking->POS_Acquisti())
        for (TPOS_Acquisto* a : ABooking->POS_Acquisti()->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition))
            if (a) list->Add(RigaAcquisto(*a));
    if (const TPrenotazione_Pagamento_Elenco* pp = ABooking->PagamentiList_SeEsiste())
        for (TPrenotazione_Pagamento* p : pp->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale))
            if (p) list->Add(RigaPagamento(*ABooking, *p));
    return list;
}
