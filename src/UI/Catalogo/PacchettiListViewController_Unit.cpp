/*
 * Turns package rows into a list with header rows between them. Update has the entries composed by
 * beach, creates a row object for each header and passes the whole sequence to the base helper.
 * The controller owns the headers, while the package rows come from the caller.
 */
#include "UI/Catalogo/PacchettiListViewController_Unit.h"

#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Scheda/Pacchetti_ElencoPerSpiaggia_Unit.h"
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

// The beach list is kept as a plain pointer and not owned, so it has to outlive the controller.
TPacchettiListViewController::TPacchettiListViewController(TQBX_ListView* a_lv, const TElencoDi_Spiaggia* a_spiagge)
    : TListView_Row_ViewModel_Helper(a_lv), FSpiagge_Weak(a_spiagge) {}

TPacchettiListViewController::~TPacchettiListViewController() = default;

void TPacchettiListViewController::InizializzaOpzioni() {
    TListView_Row_ViewModel_Helper::InizializzaOpzioni();
    SetAggiornaCompletamenteIlListViewDopoAddEdit(true);
}

void TPacchettiListViewController::RigaAggiornata(TQBX_ListViewItem* a_lvi, TListView_Row_ViewModel_Base* a_viewModel) {
    TListView_Row_ViewModel_Helper::RigaAggiornata(a_lvi, a_viewModel);
    // The base class may be called without an item; there is then no detail to set.
    if (!a_lvi) return;
    if (const auto* p = dynamic_cast<const TPacchetto_ViewModel*>(a_viewModel)) a_lvi->SetDetail(p->FDetail_Permanenza);
}

void TPacchettiListViewController::Update(TListView_Row_ViewModel_List_Base* a_rowVm_list) {
    SetRowHeight_Default(90);
    if (TQBX_ListView* lv = ListView()) {
        lv->SetItemHeight(90);
        lv->SetEditModeItemHeight(90);
    }
    const TElencoDi_Spiaggia* spiagge = FSpiagge_Weak;
    if (!spiagge)
        if (const TTopologia* t = TCalvexa::Instance().Topologia()) spiagge = t->Spiagge();
    // A null row list is composed as an empty one.
    const QList<TPacchetti_ElencoPerSpiaggia_Voce> voci =
        TPacchetti_ElencoPerSpiaggia::Componi(spiagge, a_rowVm_list ? a_rowVm_list->ToArray() : QList<TListView_Row_ViewModel_Base*>());
    // The header rows live until the next drawing.
    FIntestazioni.clear();
    QList<TListView_Row_ViewModel_Base*> righe;
    for (const TPacchetti_ElencoPerSpiaggia_Voce& v : voci) {
        if (!v.Intestazione) {
            righe.append(v.Riga);
            continue;
        }
        auto h = std::make_unique<TListView_Row_ViewModel_Base>();
        h->SetIsHeader(true);
        h->SetText(v.Testo);
        // The raw pointer stays valid after the move below, because moving a unique_ptr does not
        // move the row it owns.
        righe.append(h.get());
        FIntestazioni.push_back(std::move(h));
    }
    TListView_Row_ViewModel_Helper::Update(righe);
}
