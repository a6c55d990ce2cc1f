#pragma once
// The purchases of a booking as list rows (number, date, totals and balance coloured by whether
// anything is still due), and the rows of one purchase with their totals.

#include <memory>

class TListView_Row_ViewModel_Base;
class TListView_Row_ViewModel_List_Base;
class TAcquisti_RowModel;
class TPOS_Acquisti;
class TPOS_Acquisto;

struct TPOS_ElencoAcquisti_ViewModel_Factory {
    TPOS_ElencoAcquisti_ViewModel_Factory() = delete;
    static std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(const TPOS_Acquisti* a_list);
    // By purchase number.
    static void ModelList_in_ViewModelList(const TPOS_Acquisti* a_list, TListView_Row_ViewModel_List_Base* a_vm);
    static void Update(TListView_Row_ViewModel_Base* a_row, const TPOS_Acquisto* a_purchase);
};

struct TPOS_ElencoAcquisti_Items_ViewModel_Factory {
    TPOS_ElencoAcquisti_Items_ViewModel_Factory() = delete;
    static std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(const TPOS_Acquisto* a_purchase);
    // Every row in stored order.
    static void ModelList_in_ViewModelList(const TPOS_Acquisto* a_purchase, TListView_Row_ViewModel_List_Base* a_vm);
    static void Update(TListView_Row_ViewModel_Base* a_row, const TAcquisti_RowModel* a_item);
};
