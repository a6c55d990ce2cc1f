/*
 * Keeps a list of booking pointers with a record of its last sort, and works out finds, counts and
 * filter maxima by walking that list. OrderBy sorts in place and skips the work when the record
 * already names the requested key; ClearArray drops the record, while SetArray keeps it. The
 * helper at the end reads the same list and record to build the input of the customer filter.
 */
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"

#include <QCollator>
#include <QLocale>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/QuickSort_Unit.h"

namespace PO_Array_Controller_Unit_detail {
// Reduces a 64-bit difference to -1, 0 or 1, because a plain cast to int could lose its high bits:
// 4294967296 would become 0 and pass for a tie.
int Sign(int64_t a_value) { return a_value < 0 ? -1 : (a_value > 0 ? 1 : 0); }
}  // namespace PO_Array_Controller_Unit_detail

void TPO_Array_Controller::SetArray(const QList<TPrenotazione*>& a_po_array) {
    // Copies the pointers, not the bookings. Sorting later reorders this list only, and the
    // caller's list keeps its order.
    FPO_Array = a_po_array;
    FPO_Array_Impostato = true;
}

void TPO_Array_Controller::ClearArray() {
    FPO_Array.clear();
    FPO_Array_Impostato = false;
    FPO_Array_UltimoOrdinamento_Valido = false;
}

TPrenotazione* TPO_Array_Controller::Find_ViewModelId(int32_t a_viewModelId) const {
    for (TPrenotazione* po : FPO_Array)
        if (po && po->ViewModelId() == a_viewModelId) return po;
    return nullptr;
}

TPrenotazione* TPO_Array_Controller::Find_Id(const QString& a_id) const {
    for (TPrenotazione* po : FPO_Array)
        if (po && po->Id == a_id) return po;
    return nullptr;
}

void TPO_Array_Controller::OrderBy(TClientiElenco_OrderBy_Enum a_orderBy) {
    using namespace PO_Array_Controller_Unit_detail;
    using K = TClientiElenco_OrderBy_Enum;
    if (FPO_Array_UltimoOrdinamento_Valido && FPO_Array_UltimoOrdinamento == a_orderBy) return;
    // The record takes the resolved key, so after ce_ob_NonSpecificato it says ce_ob_Nome, and the
    // filter summary reports the order really in use.
    const K key = a_orderBy == K::ce_ob_NonSpecificato ? K::ce_ob_Nome : a_orderBy;
    FPO_Array_UltimoOrdinamento_Valido = true;
    FPO_Array_UltimoOrdinamento = key;
    FPO_Array_UltimoOrdinamento_ASC = true;

    // One collator for the whole sort: the user's locale, letter case counts.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // The comparators below read both bookings without a null check. Each order falls back on
    // name, start or both, because the sort is unstable and would otherwise leave tied bookings in
    // an arbitrary order.
    auto byName = [&collator](const TPrenotazione* a, const TPrenotazione* b) {
        return collator.compare(a->OspiteNome, b->OspiteNome);
    };
    auto byStart = [](const TPrenotazione* a, const TPrenotazione* b) {
        return DateTimeCore::CompareDateTime(a->DataOraDa(), b->DataOraDa());
    };
    switch (key) {
        case K::ce_ob_Nome:
            QuickSortUnstable(FPO_Array, [&](const TPrenotazione* a, const TPrenotazione* b) {
                const int r = byName(a, b);
                return r != 0 ? r : byStart(a, b);
            });
            break;
        case K::ce_ob_DataPrenotazione:
            QuickSortUnstable(FPO_Array, [&](const TPrenotazione* a, const TPrenotazione* b) {
                const int r = byStart(a, b);
                return r != 0 ? r : byName(a, b);
            });
            break;
        // This key compares TotaleDaPagare, while the key named ce_ob_TotaleDaPagare compares
        // TotaleResiduo. The counts and the filter summary pair them the same way.
        case K::ce_ob_TotaleAcquisti:
            // The whole units of each total: 10.90 and 10.10 tie, 10.90 and 11.00 do not.
            QuickSortUnstable(FPO_Array, [&](const TPrenotazione* a, const TPrenotazione* b) {
                int r = Sign(a->TotaleDaPagare.Trunc() - b->TotaleDaPagare.Trunc());
                if (r == 0) r = byName(a, b);
                return r != 0 ? r : byStart(a, b);
            });
            break;
        case K::ce_ob_TotaleDaPagare:
            // The whole units of the difference: residuals less than one unit apart tie (not a
            // transitive order, hence the tolerant sort).
            QuickSortUnstable(FPO_Array, [&](const TPrenotazione* a, const TPrenotazione* b) {
                // With residuals 10.00, 10.60 and 11.20, the first two tie and the last two tie,
                // yet the first and third differ by 1.20, which truncates to 1 and orders them.
                int r = Sign((a->TotaleResiduo - b->TotaleResiduo).Trunc());
                if (r == 0) r = byName(a, b);
                return r != 0 ? r : byStart(a, b);
            });
            break;
        default: break;
    }
}

int TPO_Array_Controller::GetNumeroDiPO_ValoreAcquisti_UgualeOMaggioreDi(Currency a_valore) const {
    int n = 0;
    for (const TPrenotazione* po : FPO_Array)
        if (po && po->TotaleDaPagare >= a_valore) ++n;
    return n;
}

int TPO_Array_Controller::GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi(Currency a_valore) const {
    int n = 0;
    for (const TPrenotazione* po : FPO_Array)
        if (po && !po->Pagato && po->TotaleResiduo >= a_valore) ++n;
    return n;
}

int TPO_Array_Controller::GetNumeroDiPO_GG_UgualeOMaggioreDi(int32_t a_valore) const {
    int n = 0;
    for (const TPrenotazione* po : FPO_Array)
        if (po && po->DeterminaNumeroDiGiorniPrenotati() >= a_valore) ++n;
    return n;
}

TClientiElenco_Filtro_Input TPO_Array_Helper::CreaDatiPerFiltroElencoClienti(const TPO_Array_Controller* a_po_array) {
    TClientiElenco_Filtro_Input r;
    if (!a_po_array) return r;
    if (a_po_array->UltimoOrdinamento_Valido()) r.OrderBy = a_po_array->UltimoOrdinamento();
    for (const TPrenotazione* po : a_po_array->PO_Array()) {
        if (!po) continue;
        ++r.NumeroDiPO;
        // Goes up with each booking, without comparing guests: two bookings of one guest count as
        // two.
        ++r.NumeroDiClienti;
        if (po->TotaleDaPagare > r.MassimoValoreAcquisti) r.MassimoValoreAcquisti = po->TotaleDaPagare;
        // Does not look at Pagato, unlike GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi, which
        // leaves out bookings marked paid.
        if (po->TotaleResiduo > r.MassimoValoreDaPagare) r.MassimoValoreDaPagare = po->TotaleResiduo;
        const int32_t gg = po->DeterminaNumeroDiGiorniPrenotati();
        if (gg > r.MassimoNumeroDiGGPO) r.MassimoNumeroDiGGPO = gg;
    }
    return r;
}
