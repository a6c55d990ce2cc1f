/*
 * Copies and reprices cells of a price-list grid by row, by column or as a whole.
 * DuplicateAlterPrice_Execute picks the operation from the mode; the row and column operations
 * check their indexes first and then walk the other axis cell by cell. Everything ends in
 * AlterPrice_or_Copy, which copies a cell and then applies the alteration if there is one. Rows
 * and columns count from 1 throughout, and the grid passed in is changed in place.
 */
#include "Modelli/Listini/PriceList_AlterPrice_Helper2_Unit.h"

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

void TPriceList_AlterPrice_Helper2::AlterPrice_or_Copy(const TPriceList_Grid_CellViewModel* ASource_CellVM,
                                                       TPriceList_Grid_CellViewModel* ADest_CellVM,
                                                       const TAlterPriceData& AAlterDataDescription) const {
    if (!ASource_CellVM || !ADest_CellVM) return;
    // The price is read before CopyData writes to the destination, because the altering methods
    // pass the same cell as source and destination. The new price is thus always worked out from
    // the original one.
    const Currency source = ASource_CellVM->Value;
    ADest_CellVM->CopyData(ASource_CellVM);
    // With an empty alteration the step ends at the copy, which is how duplicating without a price
    // change works.
    if (!AAlterDataDescription.IsEmpty())
        ADest_CellVM->Value = TPriceList_AlterPrice_Helper::Alter(source, AAlterDataDescription);
}

void TPriceList_AlterPrice_Helper2::CopyCellData(TPriceList_Grid_ViewModel* APriceListVM, int32_t ASource_RowIndexB1,
                                                 int32_t ASource_ColumnIndexB1, int32_t ADest_RowIndexB1,
                                                 int32_t ADest_ColumnIndexB1, const TAlterPriceData& AData) const {
    if (!APriceListVM) return;
    TPriceList_Grid_CellViewModel_List* cells = APriceListVM->Cells();
    const TPriceList_Grid_CellViewModel* source = cells->Find(ASource_RowIndexB1, ASource_ColumnIndexB1);
    // An empty source cell empties the destination too. Leaving the old cell there would mix
    // prices of the former row or column into the duplicate.
    if (!source) {
        cells->DeleteCell(ADest_RowIndexB1, ADest_ColumnIndexB1);
        return;
    }
    TPriceList_Grid_CellViewModel* dest = cells->Find(ADest_RowIndexB1, ADest_ColumnIndexB1);
    // The source pointer is used again after this, so adding a cell must leave the existing cell
    // objects where they are.
    if (!dest) dest = cells->AddEmpty(ADest_RowIndexB1, ADest_ColumnIndexB1);
    AlterPrice_or_Copy(source, dest, AData);
}

bool TPriceList_AlterPrice_Helper2::CanDuplicateRow(const TPriceList_Grid_ViewModel* APriceListVM,
                                                    int32_t ASourceRowIndexB1, int32_t ADestRowIndexB1) const {
    if (!APriceListVM) return false;
    const int n = APriceListVM->Rows()->Count();
    // Both ends are included: with 5 rows, 1 and 5 pass while 0 and 6 are refused. Source and
    // destination may be equal, in which case DuplicateRow reprices the row in place.
    return ASourceRowIndexB1 >= 1 && ASourceRowIndexB1 <= n && ADestRowIndexB1 >= 1 && ADestRowIndexB1 <= n;
}

bool TPriceList_AlterPrice_Helper2::DuplicateRow(TPriceList_Grid_ViewModel* APriceListVM, int32_t ASourceRowIndexB1,
                                                 int32_t ADestRowIndexB1, const TAlterPriceData& AData) const {
    if (!CanDuplicateRow(APriceListVM, ASourceRowIndexB1, ADestRowIndexB1)) return false;
    const int m = APriceListVM->Columns()->Count();
    // Runs over every column, not just the filled ones, so gaps are carried over. If the source
    // row has cells in columns 1 and 3 of 3, the destination ends up with those two and its own
    // column 2 cell is deleted.
    for (int32_t i = 1; i <= m; ++i) CopyCellData(APriceListVM, ASourceRowIndexB1, i, ADestRowIndexB1, i, AData);
    return true;
}

bool TPriceList_AlterPrice_Helper2::CanAlterPriceRow(const TPriceList_Grid_ViewModel* APriceListVM,
                                                     int32_t ADestRowIndexB1) const {
    return APriceListVM && ADestRowIndexB1 >= 1 && ADestRowIndexB1 <= APriceListVM->Rows()->Count();
}

bool TPriceList_AlterPrice_Helper2::AlterPriceRow(TPriceList_Grid_ViewModel* APriceListVM, int32_t ADestRowIndexB1,
                                                  const TAlterPriceData& AData) const {
    if (!CanAlterPriceRow(APriceListVM, ADestRowIndexB1)) return false;
    const int m = APriceListVM->Columns()->Count();
    // Columns without a cell in this row are skipped, so repricing never creates cells. The result
    // tells that the row was valid, not that any price changed: it is true even for a row without
    // cells.
    for (int32_t i = 1; i <= m; ++i)
        if (TPriceList_Grid_CellViewModel* c = APriceListVM->Cells()->Find(ADestRowIndexB1, i))
            AlterPrice_or_Copy(c, c, AData);
    return true;
}

bool TPriceList_AlterPrice_Helper2::CanDuplicateColumn(const TPriceList_Grid_ViewModel* APriceListVM,
                                                       int32_t ASourceColumnIndexB1, int32_t ADestColumnIndexB1) const {
    if (!APriceListVM) return false;
    const int m = APriceListVM->Columns()->Count();
    // The same rule as for rows, measured against the column count.
    return ASourceColumnIndexB1 >= 1 && ASourceColumnIndexB1 <= m && ADestColumnIndexB1 >= 1 &&
           ADestColumnIndexB1 <= m;
}

bool TPriceList_AlterPrice_Helper2::DuplicateColumn(TPriceList_Grid_ViewModel* APriceListVM,
                                                    int32_t ASourceColumnIndexB1, int32_t ADestColumnIndexB1,
                                                    const TAlterPriceData& AData) const {
    if (!CanDuplicateColumn(APriceListVM, ASourceColumnIndexB1, ADestColumnIndexB1)) return false;
    const int n = APriceListVM->Rows()->Count();
    // The mirror of DuplicateRow: the column indexes stay fixed while the row runs, and a row with
    // no source cell loses its destination cell.
    for (int32_t i = 1; i <= n; ++i)
        CopyCellData(APriceListVM, i, ASourceColumnIndexB1, i, ADestColumnIndexB1, AData);
    return true;
}

bool TPriceList_AlterPrice_Helper2::CanAlterPriceColumn(const TPriceList_Grid_ViewModel* APriceListVM,
                                                        int32_t ADestColumnIndexB1) const {
    // The null test comes first, so the column count is read only from an existing grid.
    return APriceListVM && ADestColumnIndexB1 >= 1 && ADestColumnIndexB1 <= APriceListVM->Columns()->Count();
}

bool TPriceList_AlterPrice_Helper2::AlterPriceColumn(TPriceList_Grid_ViewModel* APriceListVM,
                                                     int32_t ADestColumnIndexB1, const TAlterPriceData& AData) const {
    if (!CanAlterPriceColumn(APriceListVM, ADestColumnIndexB1)) return false;
    const int n = APriceListVM->Rows()->Count();
    for (int32_t i = 1; i <= n; ++i)
        if (TPriceList_Grid_CellViewModel* c = APriceListVM->Cells()->Find(i, ADestColumnIndexB1))
            AlterPrice_or_Copy(c, c, AData);
    return true;
}

bool TPriceList_AlterPrice_Helper2::Grid_AlterPrice(TPriceList_Grid_ViewModel* APriceListVM,
                                                    const TAlterPriceData& AData) const {
    // An empty alteration is refused here, while the row and column methods accept it and return
    // true.
    if (!APriceListVM || AData.IsEmpty()) return false;
    // Visits the existing cells directly instead of going by index, so it needs no row or column
    // bounds. The loop body rewrites cells but neither adds nor removes them.
    for (TPriceList_Grid_CellViewModel* c : APriceListVM->Cells()->ToArray()) AlterPrice_or_Copy(c, c, AData);
    return true;
}

// Only the indexes the mode needs are looked at: altering a row, for instance, uses the
// destination row and ignores the other three, whatever they hold.
bool DuplicateAlterPrice_Execute(TPriceList_Grid_ViewModel* APriceListVM, TView_PriceList_DuplicateAlterPrice_Mode AMode,
                                 int32_t ASourceRowIndexB1, int32_t ADestRowIndexB1, int32_t ASourceColumnIndexB1,
                                 int32_t ADestColumnIndexB1, const TAlterPriceData& AData) {
    using M = TView_PriceList_DuplicateAlterPrice_Mode;
    const TPriceList_AlterPrice_Helper2 h;
    switch (AMode) {
        case M::vpldapm_DuplicateRow: return h.DuplicateRow(APriceListVM, ASourceRowIndexB1, ADestRowIndexB1, AData);
        case M::vpldapm_DuplicateColumn:
            return h.DuplicateColumn(APriceListVM, ASourceColumnIndexB1, ADestColumnIndexB1, AData);
        // Both modes reprice the grid passed in, and no second grid is made here. With an empty
        // alteration they return false.
        case M::vpldapm_DuplicateGrid:
        case M::vpldapm_AlterPrices_SameGrid: return h.Grid_AlterPrice(APriceListVM, AData);
        case M::vpldapm_AlterPrices_SameRow: return h.AlterPriceRow(APriceListVM, ADestRowIndexB1, AData);
        case M::vpldapm_AlterPrices_SameColumn: return h.AlterPriceColumn(APriceListVM, ADestColumnIndexB1, AData);
        case M::vpldapm_NotSpecified: break;
    }
    // Reached for the unspecified mode and for any value outside the enumerators; the grid is then
    // untouched.
    return false;
}
