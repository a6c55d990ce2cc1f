#pragma once
// Packages as list rows: the name, enabled or not, the picture or the colour swatch, the beach;
// given a purchase and the insertion number of the row that holds the package, each row also
// carries the price the booked spot would cost with that package and the price's explanation.
// The purchase handed over is changed (its package row ends up holding the last package priced):
// callers hand a copy.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class TElencoDi_Pacchetto;
class TPacchetto;
class TPOS_Acquisto;

class TPacchetto_ViewModel : public TListView_Row_ViewModel_Base {
public:
    QString FDetail_Posizione;
    QString FDetail_Persone;
    QString FDetail_Permanenza;  // "Abilitato" or "Non abilitato"
    QString FPrezzoAsDisplaText;
    QString FSpiaggiaId;
};

class TPacchetto_ViewModel_List : public TListView_Row_ViewModel_List_Base {};

class TPacchetti_ViewModel_Factory : public TRowViewModelFactoryBase {
public:
    // a_purchase may be null and a_rowNum 0 (no price).
    TPacchetti_ViewModel_Factory(TPOS_Acquisto* a_purchase, int32_t a_rowNum);

    // Nothing when either is null or the row is not a package row.
    void Update(TListView_Row_ViewModel_Base* a_row, TModel_Base* a_package) override;
    std::unique_ptr<TListView_Row_ViewModel_Base> Model_to_ViewModel(TModel_Base* a_package) override;
    // Every package of the list, disabled ones too, by price.
    std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(TModelList_Base* a_list) override;
    // One row per package, in the array's order.
    std::unique_ptr<TPacchetto_ViewModel_List> ModelArray_to_ViewModelList(const QList<TPacchetto*>& a_packages);
    void AggiungiAViewModelList(const TElencoDi_Pacchetto* a_list, TPacchetto_ViewModel_List* a_rows, bool a_includiNonAbilitati);

private:
    TPOS_Acquisto* FPurchase_Weak;
    int32_t FPurchase_RowNum;
};
