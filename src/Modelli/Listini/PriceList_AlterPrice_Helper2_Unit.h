#pragma once
// The grid operations behind "Duplica contenuto" and "Modifica i prezzi": copying a row or
// column of prices onto another while altering them, and altering a row, a column or a grid in
// place. A guard that fails returns false and leaves the grid untouched; nothing raises.

#include <cstdint>

#include "Modelli/Listini/PriceList_AlterPrice_Helper_Unit.h"

class TPriceList_Grid_ViewModel;
class TPriceList_Grid_CellViewModel;

enum class TView_PriceList_DuplicateAlterPrice_Mode : int32_t {
    vpldapm_NotSpecified = 0,
    vpldapm_DuplicateRow = 1,
    vpldapm_DuplicateColumn = 2,
    vpldapm_DuplicateGrid = 3,
    vpldapm_AlterPrices_SameRow = 4,
    vpldapm_AlterPrices_SameColumn = 5,
    vpldapm_AlterPrices_SameGrid = 6,
};

class TPriceList_AlterPrice_Helper2 {
public:
    // The source's data onto the destination, the value altered when the alteration is not
    // empty; the null flag travels unchanged.
    void AlterPrice_or_Copy(const TPriceList_Grid_CellViewModel* ASource_CellVM, TPriceList_Grid_CellViewModel* ADest_CellVM,
                            const TAlterPriceData& AAlterDataDescription) const;
    // One source cell onto one destination cell; a missing source removes the destination.
    void CopyCellData(TPriceList_Grid_ViewModel* APriceListVM, int32_t ASource_RowIndexB1, int32_t ASource_ColumnIndexB1,
                      int32_t ADest_RowIndexB1, int32_t ADest_ColumnIndexB1, const TAlterPriceData& AData) const;

    [[nodiscard]] bool CanDuplicateRow(const TPriceList_Grid_ViewModel* APriceListVM, int32_t ASourceRowIndexB1,
                                       int32_t ADestRowIndexB1) const;
    [[nodiscard]] bool DuplicateRow(TPriceList_Grid_ViewModel* APriceListVM, int32_t ASourceRowIndexB1,
                                    int32_t ADestRowIndexB1, const TAlterPriceData& AData) const;
    [[nodiscard]] bool CanAlterPriceRow(const TPriceList_Grid_ViewModel* APriceListVM, int32_t ADestRowIndexB1) const;
    [[nodiscard]] bool AlterPriceRow(TPriceList_Grid_ViewModel* APriceListVM, int32_t ADestRowIndexB1,
                                     const TAlterPriceData& AData) const;
    [[nodiscard]] bool CanDuplicateColumn(const TPriceList_Grid_ViewModel* APriceListVM, int32_t ASourceColumnIndexB1,
                                          int32_t ADestColumnIndexB1) const;
    [[nodiscard]] bool DuplicateColumn(TPriceList_Grid_ViewModel* APriceListVM, int32_t ASourceColumnIndexB1,
                                       int32_t ADestColumnIndexB1, const TAlterPriceData& AData) const;
    [[nodiscard]] bool CanAlterPriceColumn(const TPriceList_Grid_ViewModel* APriceListVM,
                                           int32_t ADestColumnIndexB1) const;
    [[nodiscard]] bool AlterPriceColumn(TPriceList_Grid_ViewModel* APriceListVM, int32_t ADestColumnIndexB1,
                                        const TAlterPriceData& AData) const;
    // False also for an empty alteration.
    [[nodiscard]] bool Grid_AlterPrice(TPriceList_Grid_ViewModel* APriceListVM, const TAlterPriceData& AData) const;
};

// The one operation of a mode, on a helper that lives for the call.
[[nodiscard]] bool DuplicateAlterPrice_Execute(TPriceList_Grid_ViewModel* APriceListVM,
                                               TView_PriceList_DuplicateAlterPrice_Mode AMode, int32_t ASourceRowIndexB1,
                                               int32_t ADestRowIndexB1, int32_t ASourceColumnIndexB1,
                                               int32_t ADestColumnIndexB1, const TAlterPriceData& AData);
