/*
 * Turns packages into list rows, with an optional price for each. All the ways in, for one
 * package, a list or an array, pass through Update, which fills the package's own data first and
 * then, if the factory was given a purchase, writes the package into that purchase and asks for
 * the resulting price. Since the rows share that one purchase, they are priced one after the
 * other.
 */
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Scheda/PrezzoRiga_Spiegazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// The purchase is only pointed to, so it must outlive the factory.
TPacchetti_ViewModel_Factory::TPacchetti_ViewModel_Factory(TPOS_Acquisto* a_purchase, int32_t a_rowNum)
    : FPurchase_Weak(a_purchase), FPurchase_RowNum(a_rowNum) {}

void TPacchetti_ViewModel_Factory::Update(TListView_Row_ViewModel_Base* a_row, TModel_Base* a_package) {
    auto* row = dynamic_cast<TPacchetto_ViewModel*>(a_row);
    auto* p = dynamic_cast<TPacchetto*>(a_package);
    if (!row || !p) return;
    row->SetModelId(p->GetModelId());
    row->SetModelType(2);
    row->SetText(p->Nome());
    row->FDetail_Permanenza = TTraduci::Id(p->Abilitato() ? 314 : 315);
    row->FDetail_Posizione.clear();
    // Emptied before the price part, which can return early, so that a refreshed row does not keep
    // an old price or explanation.
    row->SetDetail(QString());
    row->SetTestoAllineatoADestra(QString());
    row->SetImageName(p->ImageName());
    row->SetBitmapWeak(p->Bitmap());
    row->SetColor(p->Colore());
    row->SetColor_Shape(TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle);
    row->FSpiaggiaId = p->SpiaggiaId();
    if (!FPurchase_Weak || FPurchase_RowNum <= 0) return;
    TAcquisti_RowModel* riga = FPurchase_Weak->Trova_NumProgr(FPurchase_RowNum);
    // The price is asked for the parent of the package row, so both rows must be found. If either
    // is missing, the row simply stays without a price.
    TAcquisti_RowModel* padre = riga ? FPurchase_Weak->Trova_NumProgr(riga->Parent_NumeroProgressivoDiInserimento) : nullptr;
    if (!riga || !padre) return;
    // The spot is priced with this package.
    riga->ModelId = p->GetModelId();
    // Only the purchase and the parent row are passed on, so the package id has to be written into
    // its row before this call for the price to reflect it.
    QString spiegazione;
    bool determinato = false;
    Currency prezzo;
    PrezzoRiga_Spiegazione(spiegazione, FPurchase_Weak, padre, determinato, prezzo);
    row->SetDetail(determinato ? Format(u"PREZZO: %m"_s, {prezzo}) : u"PREZZO NON CONFIGURATO"_s);
    row->SetTestoAllineatoADestra(spiegazione);
}

// A model that is not a package gives a blank row, never null, because Update leaves the row
// untouched.
std::unique_ptr<TListView_Row_ViewModel_Base> TPacchetti_ViewModel_Factory::Model_to_ViewModel(TModel_Base* a_package) {
    auto row = std::make_unique<TPacchetto_ViewModel>();
    Update(row.get(), a_package);
    return row;
}

void TPacchetti_ViewModel_Factory::AggiungiAViewModelList(const TElencoDi_Pacchetto* a_list, TPacchetto_ViewModel_List* a_rows,
                                                          bool a_includiNonAbilitati) {
    if (!a_list || !a_rows) return;
    for (TPacchetto* p : a_list->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ)) {
        // Disabled packages are dropped only when a_includiNonAbilitati is false.
        if (!p || (!a_includiNonAbilitati && !p->Abilitato())) continue;
        a_rows->Internal_Add(Model_to_ViewModel(p));
    }
}

std::unique_ptr<TListView_Row_ViewModel_List_Base> TPacchetti_ViewModel_Factory::ModelList_to_ViewModelList(TModelList_Base* a_list) {
    auto rows = std::make_unique<TPacchetto_ViewModel_List>();
    // A list of another type casts to null, which adds nothing, so the caller gets an empty list
    // and not null.
    AggiungiAViewModelList(dynamic_cast<TElencoDi_Pacchetto*>(a_list), rows.get(), true);
    return rows;
}

// Neither sorts nor filters on enabled or disabled; only null entries are skipped.
std::unique_ptr<TPacchetto_ViewModel_List> TPacchetti_ViewModel_Factory::ModelArray_to_ViewModelList(const QList<TPacchetto*>& a_packages) {
    auto rows = std::make_unique<TPacchetto_ViewModel_List>();
    for (TPacchetto* p : a_packages)
        if (p) rows->Internal_Add(Model_to_ViewModel(p));
    return rows;
}
