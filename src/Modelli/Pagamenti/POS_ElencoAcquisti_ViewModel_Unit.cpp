/*
 * Converts the purchases of a booking, or the items of one purchase, into the generic rows of a
 * list view. Both factories work in the same three steps: one call creates the list, the next
 * walks the model and adds rows, and Update fills a single row. Calculating totals can fail by a
 * flag or by an exception; either way only the affected row shows it and the rest of the list is
 * still built.
 */
#include "Modelli/Pagamenti/POS_ElencoAcquisti_ViewModel_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TListView_Row_ViewModel_List_Base> TPOS_ElencoAcquisti_ViewModel_Factory::ModelList_to_ViewModelList(
    const TPOS_Acquisti* a_list) {
    // The result is never null: without a source it is an empty list.
    auto vm = std::make_unique<TListView_Row_ViewModel_List_Base>();
    ModelList_in_ViewModelList(a_list, vm.get());
    return vm;
}

void TPOS_ElencoAcquisti_ViewModel_Factory::ModelList_in_ViewModelList(const TPOS_Acquisti* a_list,
                                                                       TListView_Row_ViewModel_List_Base* a_vm) {
    // Nothing here clears a_vm, so rows it already holds stay in front of the new ones.
    if (!a_list || !a_vm) return;
    for (const TPOS_Acquisto* a : a_list->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition)) {
        if (!a) continue;
        auto row = std::make_unique<TListView_Row_ViewModel_Base>();
        Update(row.get(), a);
        a_vm->Internal_Add(std::move(row));
    }
}

void TPOS_ElencoAcquisti_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_row, const TPOS_Acquisto* a_p) {
    if (!a_row || !a_p) return;
    a_row->SetModelId(QString::number(a_p->NumeroProgressivo));
    a_row->SetModelType(3);
    a_row->SetText(Format(TTraduci::Id(2595), {a_p->NumeroProgressivo, FormatDateTime(u"dddddd t"_s, a_p->DataDiCreazione)}));
    TAcquisti_RowModelList_CalcolaTotaliResult t;
    // A returned flag of false and a thrown Exception end in the same branch below. An exception
    // of another type is not caught and leaves the method.
    bool ok = false;
    try {
        t = a_p->CalcolaTotali();
        ok = t.RisultatoOK;
    } catch (const Exception&) {
        ok = false;
    }
    if (ok) {
        a_row->SetDetail(Format(TTraduci::Id(2596), {t.Grandtotal, t.Versato, t.Bilancio}));
        a_row->SetTestoAllineatoADestra(POS_Calcoli_Helper::CurrencyToDisplayText(t.Bilancio));
        // The sign does not matter: balances of 5.00 and -5.00 both take the first colour, and
        // only exactly zero takes the second.
        a_row->SetColor(t.Bilancio != Currency() ? 0xFFFF0000u : 0xFF008000u);
    } else {
        // This branch sets the same three properties as the one above, so a row updated again
        // after a failure keeps no old amount or colour.
        a_row->SetDetail(TTraduci::Id(2597));
        a_row->SetTestoAllineatoADestra(QString());
        a_row->SetColor(0xFF000000u);
    }
    a_row->SetImageName(QString());
}

std::unique_ptr<TListView_Row_ViewModel_List_Base> TPOS_ElencoAcquisti_Items_ViewModel_Factory::ModelList_to_ViewModelList(
    const TPOS_Acquisto* a_purchase) {
    auto vm = std::make_unique<TListView_Row_ViewModel_List_Base>();
    ModelList_in_ViewModelList(a_purchase, vm.get());
    return vm;
}

// Rows are added to what a_vm already holds, as for the purchases.
void TPOS_ElencoAcquisti_Items_ViewModel_Factory::ModelList_in_ViewModelList(const TPOS_Acquisto* a_purchase,
                                                                             TListView_Row_ViewModel_List_Base* a_vm) {
    if (!a_purchase || !a_vm) return;
    for (const TAcquisti_RowModel* r : a_purchase->ToArray()) {
        auto row = std::make_unique<TListView_Row_ViewModel_Base>();
        Update(row.get(), r);
        a_vm->Internal_Add(std::move(row));
    }
}

void TPOS_ElencoAcquisti_Items_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_row, const TAcquisti_RowModel* a_item) {
    if (!a_row || !a_item) return;
    // Item rows are identified by the item's ViewModelId, whereas purchase rows carry
    // NumeroProgressivo.
    a_row->SetModelId(QString::number(a_item->ViewModelId()));
    a_row->SetText(a_item->Nome);
    a_row->SetDetail(a_item->Descrizione);
    // The error text is the starting value and is replaced only by a valid result. That is why the
    // catch below can stay empty: an exception leaves "ERR!" in place.
    QString right = u"ERR!"_s;
    try {
        const auto r = a_item->CalcolaPrezzoTotaleDiRiga();
        if (r.RisultatoValido) right = POS_Calcoli_Helper::CurrencyToDisplayText(r.TotaleConIVA);
    } catch (const Exception&) {
    }
    a_row->SetTestoAllineatoADestra(right);
}
