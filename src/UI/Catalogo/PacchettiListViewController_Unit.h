#pragma once
// Draws package rows in a kit list view under one header per beach of the project's topology
// (a beach without packages says so), then the packages of no beach under "Non associati"; an
// item's detail tells whether the package is enabled. The list redraws itself completely after
// an edit. Main thread only.

#include <memory>
#include <vector>

#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"

class TElencoDi_Spiaggia;

class TPacchettiListViewController : public TListView_Row_ViewModel_Helper {
public:
    // a_spiagge null: the beaches of the loaded project, read at each Update.
    explicit TPacchettiListViewController(TQBX_ListView* a_lv, const TElencoDi_Spiaggia* a_spiagge = nullptr);
    ~TPacchettiListViewController() override;

    void InizializzaOpzioni() override;
    void RigaAggiornata(TQBX_ListViewItem* a_lvi, TListView_Row_ViewModel_Base* a_viewModel) override;
    // Null draws the headers of the empty list.
    void Update(TListView_Row_ViewModel_List_Base* a_rowVm_list) override;

private:
    const TElencoDi_Spiaggia* FSpiagge_Weak;
    std::vector<std::unique_ptr<TListView_Row_ViewModel_Base>> FIntestazioni;
};
