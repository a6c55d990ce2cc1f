#pragma once
// The rows of the seasons list: the name (or "Senza nome"), the period in two lines with the
// ISO week numbers and the number of days, the season's colour with the name's first letter.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class TStagione;

class TStagioni_ViewModel_Factory final : public TRowViewModelFactoryBase {
public:
    // a_model must be a TStagione (anything else is ignored).
    void Update(TListView_Row_ViewModel_Base* a_viewModel, TModel_Base* a_model) override;
    std::unique_ptr<TListView_Row_ViewModel_Base> Model_to_ViewModel(TModel_Base* a_model) override;
    // One row per season, by start date.
    std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(TModelList_Base* a_modelli) override;

    // "Da mar 01/07/2025 (Settimana 27)\n a  <thin space>gio 31/07/2025 (Settimana 31)  |  31 giorni";
    // "Indicare le date!" when neither date is set.
    static QString PeriodText(TDateTime a_dataDa, TDateTime a_dataA);
    // "1 giorno" or "%d giorni".
    static QString GiorniText(int32_t a_giorni);
};
