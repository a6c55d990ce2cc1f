/*
 * Builds the table of equipments by days and decides how its cells and headers look.
 * CreateGridLayout comes first and fixes which grid column holds which day; CreateGridVM then
 * walks that layout, adds a row for each equipment and a cell for each row and day column, so the
 * row headers must be complete before the cells. The drawing functions keep no state: they turn a
 * cell, a header and the selection into texts and colours. Columns have to be found through the
 * day lookups, not by counting from the first day, because month separators take column numbers
 * too.
 */
#include "Modelli/Statistiche/View_EquipmentsBusyCount_ManyDays_Grid_VM_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The hash inserts used here would silently overwrite an existing key, so callers test for it and
// throw first.
[[noreturn]] void ManyDays_Duplicate() { throw Exception(u"Duplicates not allowed"_s); }
// Whole-day key, so that times within a day meet: 100.25 and 100.75 both give 100.
int64_t ManyDays_DayKey(TDateTime ADay) { return int64_t(DateTimeCore::DateOf(ADay)); }
}  // namespace

// ---- row headers

void TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM::AddRowHeader(int AGridRowIndex, const QString& AEquipmentId,
                                                                        const QString& ADisplayText,
                                                                        const QString& AImageName,
                                                                        int32_t AInventoryQty) {
    // Both keys are tested before anything is stored, so a refused row leaves the list and the
    // four lookups unchanged.
    if (FDict_EquipmentId_ListIndex.contains(AEquipmentId) || FDict_GridRowIndex_ListIndex.contains(AGridRowIndex))
        ManyDays_Duplicate();
    auto h = std::make_unique<TView_EquipmentsBusyCount_ManyDays_Grid_RowHeaderVM>();
    h->GridRowIndex = AGridRowIndex;
    h->EquipmentId = AEquipmentId;
    h->DisplayText = ADisplayText;
    h->ImageName = AImageName;
    h->InventoryQty = AInventoryQty;
    // Position the new header will take, read before it is appended. The lookups store these
    // positions, so headers may only be added at the end; removing or reordering would make them
    // point to other rows.
    const int index = int(FRowHeaders.size());
    FRowHeaders.push_back(std::move(h));
    FDict_EquipmentId_ListIndex.insert(AEquipmentId, index);
    FDict_GridRowIndex_ListIndex.insert(AGridRowIndex, index);
    FDict_GridRowIndex_EquipmentId.insert(AGridRowIndex, AEquipmentId);
    FDict_EquipmentId_GridRowIndex.insert(AEquipmentId, AGridRowIndex);
}

// Keeps the order of adding. CreateGridVM numbers its rows in that same order from 0 and uses the
// position in this list as the grid row.
QStringList TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM::GetEquipmentsId() const {
    QStringList r;
    for (const auto& h : FRowHeaders) r.append(h->EquipmentId);
    return r;
}

QString TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM::GetDisplayText(int AGridRowIndex) const {
    const auto it = FDict_GridRowIndex_ListIndex.constFind(AGridRowIndex);
    return it == FDict_GridRowIndex_ListIndex.constEnd() ? QString() : FRowHeaders.at(size_t(it.value()))->DisplayText;
}

int32_t TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM::GetInventoryQty(const QString& AEquipmentId) const {
    const auto it = FDict_EquipmentId_ListIndex.constFind(AEquipmentId);
    // An unknown equipment gives -1, which differs from a stock of 0; CreateGridVM treats both as
    // no inventory.
    return it == FDict_EquipmentId_ListIndex.constEnd() ? -1 : FRowHeaders.at(size_t(it.value()))->InventoryQty;
}

// ---- data cells

void TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM::AddCell(int AGridRowIndex, int AGridColIndex,
                                                                  const QString& ABusyText,
                                                                  const QString& AAvailableText,
                                                                  const QString& AInventoryText, TDateTime ADay,
                                                                  bool AIsValueZero, bool AIsInventoryNull) {
    const int64_t key = CellKey(AGridRowIndex, AGridColIndex);
    if (FCells.contains(key)) ManyDays_Duplicate();
    // A negative minimum means no column yet; std::min alone would keep it for good. Columns 3 and
    // then 1 give a minimum of 3, then 1.
    FMinGridColumnIndex = FMinGridColumnIndex < 0 ? AGridColIndex : std::min(FMinGridColumnIndex, AGridColIndex);
    FMaxGridColumnIndex = std::max(FMaxGridColumnIndex, AGridColIndex);
    const TDateTime day = DateTimeCore::DateOf(ADay);
    // The first cell of a column or day fixes the pairing; cells of further rows find it present
    // and leave it.
    if (!FDict_GridColumnIndex_Date.contains(AGridColIndex)) FDict_GridColumnIndex_Date.insert(AGridColIndex, day);
    if (!FDict_Date_GridColumnIndex.contains(ManyDays_DayKey(day)))
        FDict_Date_GridColumnIndex.insert(ManyDays_DayKey(day), AGridColIndex);
    auto c = std::make_shared<TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM>();
    c->GridRowIndex = AGridRowIndex;
    c->GridColIndex = AGridColIndex;
    c->DisplayText_BusyQty = ABusyText;
    c->DisplayText_AvailableQty = AAvailableText;
    c->DisplayText_InventoryQty = AInventoryText;
    c->IsValueZero = AIsValueZero;
    c->IsInventoryNull = AIsInventoryNull;
    FCells.insert(key, std::move(c));
}

const TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM* TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM::GetCell(
    int AGridRowIndex, int AGridColIndex) const {
    if (AGridRowIndex < 0 || AGridColIndex < 0 || AGridColIndex >= 100000) return nullptr;
    const auto it = FCells.constFind(CellKey(AGridRowIndex, AGridColIndex));
    return it == FCells.constEnd() ? nullptr : it.value().get();
}

int TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM::GetGridColumnIndex(TDateTime ADay) const {
    return FDict_Date_GridColumnIndex.value(ManyDays_DayKey(ADay), -1);
}

bool TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM::GetDate(int AGridColIndex, TDateTime& ADay) const {
    const auto it = FDict_GridColumnIndex_Date.constFind(AGridColIndex);
    ADay = it == FDict_GridColumnIndex_Date.constEnd() ? 0 : it.value();
    return it != FDict_GridColumnIndex_Date.constEnd();
}

// ---- layout

TDataColumnHeaderTextsCacheItem::TDataColumnHeaderTextsCacheItem(int AGridColumnIndex, TDateTime ADate)
    : FGridColumnIndex(AGridColumnIndex), FDate(DateTimeCore::DateOf(ADate)) {
    DateTimeCore::DecodeDate(FDate, FYear, FMonth, FDay);
    // Even months get the alternate colour, so neighbouring months differ, also from December (12)
    // to January (1).
    FUseAlternateColor = FMonth % 2 == 0;
    FDayText = QString::number(FDay);
    FDayOfWeekText = FormatDateTime(u"ddd"_s, FDate);
    FMonthText = FormatDateTime(u"mmm"_s, FDate);
    FYearText = FormatDateTime(u"yyyy"_s, FDate);
    const int iso = DateTimeCore::DayOfTheWeek(FDate);
    FIsSaturday = iso == 6;
    FIsSunday = iso == 7;
}

void TDataColumnHeaderTextsCache::Add(int AGridColumnIndex, TDateTime ADay) {
    if (FDict_GridColumnIndex_ListIndex.contains(AGridColumnIndex)) ManyDays_Duplicate();
    // The size is the position the item is about to take, so this must run before push_back.
    FDict_GridColumnIndex_ListIndex.insert(AGridColumnIndex, int(FItems.size()));
    FItems.push_back(std::make_unique<TDataColumnHeaderTextsCacheItem>(AGridColumnIndex, ADay));
}

const TDataColumnHeaderTextsCacheItem* TDataColumnHeaderTextsCache::GetHeaderObj(int AGridColumnIndex) const {
    const auto it = FDict_GridColumnIndex_ListIndex.constFind(AGridColumnIndex);
    return it == FDict_GridColumnIndex_ListIndex.constEnd() ? nullptr : FItems.at(size_t(it.value())).get();
}

TGridLayout::TGridLayout(std::map<int, TGridLayoutColumnKind> AColumnKinds, QHash<int, TDateTime> AColumnDays,
                         QHash<int64_t, int> ADayColumns, std::unique_ptr<TDataColumnHeaderTextsCache> AHeaderCache,
                         TDateTime ADateStart, TDateTime ADateEnd)
    : FDataCellsDateStart(ADateStart),
      FDateCellsDateEnd(ADateEnd),
      FDict_GridColumnIndex_ColumnKind(std::move(AColumnKinds)),
      FDict_GridColumnIndex_Date(std::move(AColumnDays)),
      FDict_Date_GridColumnIndex(std::move(ADayColumns)),
      FDataColumnHeaderTextsCache(AHeaderCache ? std::move(AHeaderCache) : std::make_unique<TDataColumnHeaderTextsCache>()) {}

TGridLayoutColumnKind TGridLayout::GetColumnKind(int AGridColumnIndex) const {
    const auto it = FDict_GridColumnIndex_ColumnKind.find(AGridColumnIndex);
    // Each layout column has a kind, so an unknown index is an error and throws; GetColumnDate
    // instead returns false, since the fixed and separator columns have no day.
    if (it == FDict_GridColumnIndex_ColumnKind.end())
        throw Exception(Format(u"Argument out of range: GridColumnIndex %d."_s, {AGridColumnIndex}));
    return it->second;
}

bool TGridLayout::GetColumnDate(int AGridColumnIndex, TDateTime& ADay) const {
    const auto it = FDict_GridColumnIndex_Date.constFind(AGridColumnIndex);
    ADay = it == FDict_GridColumnIndex_Date.constEnd() ? 0 : it.value();
    return it != FDict_GridColumnIndex_Date.constEnd();
}

int TGridLayout::GetGridColumnIndex(TDateTime ADay) const {
    return FDict_Date_GridColumnIndex.value(ManyDays_DayKey(ADay), -1);
}

std::unique_ptr<TGridLayout> TGridLayoutFactory::CreateGridLayout(bool AWithMonthSeparators, TDateTime ADateStart,
                                                                  TDateTime ADateEnd) {
    const TDateTime start = DateTimeCore::DateOf(ADateStart);
    const TDateTime end = DateTimeCore::DateOf(ADateEnd);
    std::map<int, TGridLayoutColumnKind> kinds{{0, TGridLayoutColumnKind::glck_FixedColumn}};
    QHash<int, TDateTime> columnDays;
    QHash<int64_t, int> dayColumns;
    auto headers = std::make_unique<TDataColumnHeaderTextsCache>();
    int col = 1;
    // With separators, a period from the 30th of a 31-day month to the 2nd of the next gives
    // column 0 fixed, 1 and 2 for the 30th and 31st, 3 empty, 4 and 5 for the 1st and 2nd. A start
    // after the end runs no turn and leaves only column 0.
    for (TDateTime day = start; day <= end; day = DateTimeCore::DateOf(day + 1)) {
        // The first day gets no separator, so none stands right after the fixed column when the
        // period starts on a 1st.
        if (AWithMonthSeparators && DateTimeCore::DayOf(day) == 1 && day != start)
            kinds.emplace(col++, TGridLayoutColumnKind::glck_EmptyColumn);
        kinds.emplace(col, TGridLayoutColumnKind::glck_DataColumn);
        columnDays.insert(col, day);
        dayColumns.insert(ManyDays_DayKey(day), col);
        headers->Add(col, day);
        ++col;
    }
    return std::make_unique<TGridLayout>(std::move(kinds), std::move(columnDays), std::move(dayColumns),
                                         std::move(headers), start, end);
}

// ---- factory

IView_EquipmentsBusyCount_ManyDaysGridVM_Factory::~IView_EquipmentsBusyCount_ManyDaysGridVM_Factory() = default;

// The value kind is not used: each cell carries the busy, available and inventory texts, and
// CellLook picks one when drawing, so changing the kind needs no new grid.
std::unique_ptr<TView_EquipmentsBusyCount_ManyDays_Grid_VM> TView_EquipmentsBusyCount_ManyDaysGridVM_Factory::CreateGridVM(
    const TBookings_Equipments_Spots_SumPerDayList* AStat, const IEquipmentCache* AEquipmentCache,
    const TGridLayout& ALayout, TDayCellValue /*AValueKind*/) const {
    auto vm = std::make_unique<TView_EquipmentsBusyCount_ManyDays_Grid_VM>(ALayout.GetDataCellsDateStart(),
                                                                           ALayout.GetDateCellsDateEnd());
    if (AEquipmentCache) {
        int row = 0;
        for (const auto& e : AEquipmentCache->GetEquipmentsSortedByName()) {
            if (!e) continue;
            // The row number rises only for equipments added, so skipped null entries leave no
            // gap. An equipment id met twice throws.
            vm->RowHeaders().AddRowHeader(row++, e->GetEquipmentId(), e->GetEquipmentName(), e->GetImageName(),
                                          e->GetInventoryQty());
        }
    }
    const QStringList ids = vm->RowHeaders().GetEquipmentsId();
    const TEquipmentSum_ForDay_List* sums = AStat ? AStat->EquipmentSum_ForDay_List() : nullptr;
    for (TDateTime day = ALayout.GetDataCellsDateStart(); day <= ALayout.GetDateCellsDateEnd();
         day = DateTimeCore::DateOf(day + 1)) {
        const int col = ALayout.GetGridColumnIndex(day);
        if (col < 0) continue;
        // No statistics or no sum for the day still yields cells, with busy 0.
        const TEquipmentSum_ForDay* daySum = sums ? sums->GetDaySum(day) : nullptr;
        for (int row = 0; row < ids.size(); ++row) {
            const QString& id = ids.at(row);
            const int32_t busy = daySum ? daySum->Dict_EquipmentId_BusyQty().value(id, 0) : 0;
            const int32_t inventory = vm->RowHeaders().GetInventoryQty(id);
            const bool hasInventory = inventory > 0;
            // Available is not cut at 0: inventory 10 with 12 busy reads "-2". An inventory of 0
            // or less leaves both texts empty and sets the flag that makes CellLook show a dash.
            vm->DataCells().AddCell(row, col, QString::number(busy),
                                    hasInventory ? QString::number(inventory - busy) : QString(),
                                    hasInventory ? QString::number(inventory) : QString(), day, busy == 0,
                                    !hasInventory);
        }
    }
    return vm;
}

// ---- drawing

TEquipmentBusyCount_ManyDays_CellLook TEquipmentBusyCount_ManyDays_Draw::CellLook(
    const TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM& ACell, TDayCellValue AValueKind) {
    constexpr uint32_t kBlack = 0xFF000000u, kGrey = 0xFFC0C0C0u, kRed = 0xFFFF0000u;
    switch (AValueKind) {
        case TDayCellValue::dcv_BusyQty:
            // Only the busy count greys its zero: an available quantity of 0, as with inventory 5
            // and 5 busy, is drawn black like other numbers.
            if (ACell.IsValueZero) return {u"0"_s, false, kGrey};
            return {ACell.DisplayText_BusyQty, true, kBlack};
        case TDayCellValue::dcv_AvailableQty:
            if (ACell.IsInventoryNull) return {u"-"_s, false, kRed};
            return {ACell.DisplayText_AvailableQty, true, kBlack};
        case TDayCellValue::dcv_InventoryQty:
            if (ACell.IsInventoryNull) return {u"-"_s, false, kRed};
            return {ACell.DisplayText_InventoryQty, true, kBlack};
    }
    throw Exception(u"Error Message"_s);
}

uint32_t TEquipmentBusyCount_ManyDays_Draw::BackgroundColor(bool AColumnSelected, int ARow) {
    // Selection wins over the row banding; unselected rows alternate from white at row 0.
    if (AColumnSelected) return 0xFFD3E8FBu;
    return ARow % 2 != 0 ? 0xFFEEEEEEu : 0xFFFFFFFFu;
}

bool TEquipmentBusyCount_ManyDays_Draw::WeekendOverlay(const TDataColumnHeaderTextsCacheItem* AHeader) {
    // A null header, as GetHeaderObj gives for the fixed and separator columns, means no overlay.
    return AHeader && (AHeader->IsSaturday() || AHeader->IsSunday());
}

TEquipmentBusyCount_ManyDays_HeaderLook TEquipmentBusyCount_ManyDays_Draw::HeaderLook(
    const TDataColumnHeaderTextsCacheItem& AHeader, bool AColumnSelected) {
    TEquipmentBusyCount_ManyDays_HeaderLook l;
    const bool weekend = AHeader.IsSaturday() || AHeader.IsSunday();
    if (weekend) {
        l.Fill = true;
        l.FillColor = 0xFFEDB200u;
        l.MonthAndWeekdayColor = 0xFF222426u;
        l.DaySemibold = true;
    } else {
        l.MonthAndWeekdayColor = 0xFF443738u;
    }
    // Runs after the weekend part and overrides its fill; the weekend colour of month and weekday
    // stays. On a selected Saturday the light blue fill replaces the yellow one and the frame is
    // set; on a selected Tuesday the frame is not.
    if (AColumnSelected) {
        l.Fill = true;
        l.FillColor = 0xFFD3E8FBu;
        l.DayColor = 0xFF106EBEu;
        l.DaySemibold = true;
        l.DaySize = 20;
        l.Frame = weekend;
    }
    return l;
}

bool TEquipmentBusyCount_ManyDays_GridState::SetValueKind(TDayCellValue AValueKind) {
    if (AValueKind == FValueKind) return false;
    FValueKind = AValueKind;
    return true;
}

bool TEquipmentBusyCount_ManyDays_GridState::SelectCell(const TView_EquipmentsBusyCount_ManyDays_Grid_VM* AGridVM,
                                                        int ACol, int ARow) {
    // The fixed column neither selects nor forgets: the earlier selection stays.
    if (ACol == 0) return false;
    // No grid, a separator column or a row out of range clears the selection and still returns
    // true. Mind the order of arguments: GetCell takes the row first, this method the column.
    if (!AGridVM || !AGridVM->DataCells().GetCell(ARow, ACol)) {
        Forget();
    } else {
        FLastSelectedCellCol = ACol;
        FLastSelectedCellRow = ARow;
    }
    return true;
}
