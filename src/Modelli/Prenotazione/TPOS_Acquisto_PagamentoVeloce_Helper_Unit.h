#pragma once
// The quick-payment row "Ingresso" of a purchase: the row that records a typed grand total when
// the purchase has no other row. Main thread, on the wizard's purchase.

#include <memory>

#include "Foundation/Currency_Unit.h"

class TAcquisti_RowModel;
class TPOS_Acquisto;
struct TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione;

struct TPOS_Acquisto_PagamentoVeloce_Helper {
    TPOS_Acquisto_PagamentoVeloce_Helper() = delete;

    // The first row of kind 5, deleted or not; null when none or no purchase.
    static TAcquisti_RowModel* GetRow(const TPOS_Acquisto* a_model);
    static bool RowExists(const TPOS_Acquisto* a_model) { return GetRow(a_model) != nullptr; }
    static std::unique_ptr<TAcquisti_RowModel> CreateRow(
        Currency a_total, const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info);
    // An existing row only takes the new unit price; otherwise a new row is added. The totals
    // are the caller's to recompute.
    static void Add_or_Update_Row(TPOS_Acquisto* a_model, Currency a_total,
                                  const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info);
};
