#pragma once
// Default row groups and default grids of the price-list editor.

#include <QString>
#include <memory>

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

class TPriceList_Grid_RowGroup_Prototype;

struct TPriceList_Grid_ViewModel_Factory {
    TPriceList_Grid_ViewModel_Factory() = delete;
    // 1-2, 3-5, 6-9, 10 onwards (not the default template's 6-10, 11 onwards). Nothing for null.
    static void CreateDefaultGrid_Rows(TPriceList_Grid_RowViewModel_List* ARowsVM);
    // 31 single-day columns, the last open.
    static void CreateDefaultGrid_Columns_Days(TPriceList_Grid_ColumnViewModel_List* AColumnsVM);
    // "Stagionale" 2301 and the surcharges 2803 to 2806.
    static void CreateDefaultGrid_Columns_AllSeasonsAndIncreases(TPriceList_Grid_ColumnViewModel_List* AColumnsVM);
    // A new grid with a new id: the template's rows (the default groups when it has none), the
    // seasonal columns for the seasonal season id, else 31 day columns; no cells. ADemoCells
    // has no effect.
    static std::unique_ptr<TPriceList_Grid_ViewModel> CreateDefaultGrid(TPriceList_GridVM_ModelKind AModelKind,
                                                                        const QString& AModelId, const QString& ASeasonId,
                                                                        const TPriceList_Grid_RowGroup_Prototype* ARowsGroupModel,
                                                                        bool ADemoCells);
};
