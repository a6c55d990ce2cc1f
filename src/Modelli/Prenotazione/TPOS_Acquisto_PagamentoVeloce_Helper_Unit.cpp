/*
 * Keeps one quick-payment row in a purchase so that a typed total can stand as a single priced
 * line. Add_or_Update_Row looks for the row through GetRow and changes its price, or has CreateRow
 * build one from the booking's dates and hands its ownership to the purchase.
 */
#include "Modelli/Prenotazione/TPOS_Acquisto_PagamentoVeloce_Helper_Unit.h"

#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"

TAcquisti_RowModel* TPOS_Acquisto_PagamentoVeloce_Helper::GetRow(const TPOS_Acquisto* a_model) {
    if (!a_model) return nullptr;
    for (TAcquisti_RowModel* r : a_model->ToArray())
        if (r->ModelType == TModelTypes::PagamentoRapido) return r;
    return nullptr;
}

std::unique_ptr<TAcquisti_RowModel> TPOS_Acquisto_PagamentoVeloce_Helper::CreateRow(
    Currency a_total, const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelId.clear();
    r->ModelType = TModelTypes::PagamentoRapido;
    r->Nome = QStringLiteral("Ingresso");
    r->PrezzoManuale = true;
    // With Qta fixed at 1 and the piece as the unit, the unit price is the whole total: 50 typed
    // gives one piece at 50.
    r->PrezzoUnitario = a_total;
    r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Pezzo;
    r->Qta = 1;
    r->PuoiModificareQta = false;
    r->DataDa = a_info.FDataIniziale;
    r->DataMin = a_info.FDataMin;
    r->DataMax = a_info.FDataMax;
    r->TempoAcquistato.ImpostaGiorni(a_info.FNumeroDiGiorni);
    r->PuoiModificareTempo = false;
    return r;
}

void TPOS_Acquisto_PagamentoVeloce_Helper::Add_or_Update_Row(
    TPOS_Acquisto* a_model, Currency a_total, const TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione& a_info) {
    if (!a_model) return;
    if (TAcquisti_RowModel* r = GetRow(a_model)) {
        r->PrezzoUnitario = a_total;
        return;
    }
    a_model->Add(CreateRow(a_total, a_info));
}
