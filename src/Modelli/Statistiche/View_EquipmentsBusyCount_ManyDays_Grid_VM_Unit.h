#pragma once
// The inventory calendar of the statistics window, without widgets: one row per equipment item
// and one column per day of the statistics period (an empty column before each new month), the
// header texts of the day columns, one cell per item and day with the quantity in use, available
// and owned, and how the grid draws a cell, a background and a header for the value kind chosen
// with the three toggles. The frame holds no cell texts: it looks them up here at paint time.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class IEquipmentCache;
class TBookings_Equipments_Spots_SumPerDayList;

// ---- grid view model

struct TView_EquipmentsBusyCount_ManyDays_Grid_RowHeaderVM {
    int GridRowIndex = 0;
    QString EquipmentId;
    QString DisplayText;
    QString ImageName;
    int32_t InventoryQty = 0;
};

class TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM {
public:
    // A repeated equipment id or grid row raises "Duplicates not allowed".
    void AddRowHeader(int AGridRowIndex, const QString& AEquipmentId, const QString& ADisplayText,
                      const QString& AImageName, int32_t AInventoryQty);
    int GetRowHeadersCount() const { return int(FRowHeaders.size()); }
    QStringList GetEquipmentsId() const;
    int GetGridRowIndex(const QString& AEquipmentId) const { return FDict_EquipmentId_GridRowIndex.value(AEquipmentId, -1); }
    QString GetEquipmentId(int AGridRowIndex) const { return FDict_GridRowIndex_EquipmentId.value(AGridRowIndex); }
    QString GetDisplayText(int AGridRowIndex) const;
    int32_t GetInventoryQty(const QString& AEquipmentId) const;
    const TView_EquipmentsBusyCount_ManyDays_Grid_RowHeaderVM& RowHeader(int AListIndex) const { return *FRowHeaders.at(size_t(AListIndex)); }

private:
    std::vector<std::unique_ptr<TView_EquipmentsBusyCount_ManyDays_Grid_RowHeaderVM>> FRowHeaders;
    QHash<QString, int> FDict_EquipmentId_ListIndex;
    QHash<int, int> FDict_GridRowIndex_ListIndex;
    QHash<int, QString> FDict_GridRowIndex_EquipmentId;
    QHash<QString, int> FDict_EquipmentId_GridRowIndex;
};

struct TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM {
    int GridRowIndex = 0;
    int GridColIndex = 0;
    QString DisplayText_BusyQty;
    QString DisplayText_AvailableQty;
    QString DisplayText_InventoryQty;
    bool IsValueZero = false;       // nothing in use that day
    bool IsInventoryNull = false;   // the item has no inventory
};

class TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM {
public:
    static int64_t CellKey(int AGridRowIndex, int AGridColIndex) { return int64_t(AGridRowIndex) * 100000 + AGridColIndex; }
    // A repeated cell raises "Duplicates not allowed".
    void AddCell(int AGridRowIndex, int AGridColIndex, const QString& ABusyText, const QString& AAvailableText,
                 const QString& AInventoryText, TDateTime ADay, bool AIsValueZero, bool AIsInventoryNull);
    const TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM* GetCell(int AGridRowIndex, int AGridColIndex) const;
    int GetGridColumnIndex(TDateTime ADay) const;
    [[nodiscard]] bool GetDate(int AGridColIndex, TDateTime& ADay) const;
    int GetMinGridColumnIndex() const { return FMinGridColumnIndex; }
    int GetMaxGridColumnIndex() const { return FMaxGridColumnIndex; }
    int Count() const { return int(FCells.size()); }

private:
    QHash<int64_t, std::shared_ptr<const TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM>> FCells;
    QHash<int, TDateTime> FDict_GridColumnIndex_Date;
    QHash<int64_t, int> FDict_Date_GridColumnIndex;
    int FMinGridColumnIndex = -1;
    int FMaxGridColumnIndex = -1;
};

class TView_EquipmentsBusyCount_ManyDays_Grid_VM {
public:
    TView_EquipmentsBusyCount_ManyDays_Grid_VM(TDateTime ADateStart, TDateTime ADateEnd)
        : FDateStart(ADateStart), FDateEnd(ADateEnd) {}
    TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM& RowHeaders() { return FRowHeaders; }
    const TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM& RowHeaders() const { return FRowHeaders; }
    TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM& DataCells() { return FDataCells; }
    const TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM& DataCells() const { return FDataCells; }
    TDateTime GetDateStart() const { return FDateStart; }
    TDateTime GetDateEnd() const { return FDateEnd; }

private:
    TView_EquipmentsBusyCount_ManyDays_Grid_RowHeadersVM FRowHeaders;
    TView_EquipmentsBusyCount_ManyDays_Grid_DataCellsVM FDataCells;
    TDateTime FDateStart;
    TDateTime FDateEnd;
};

// ---- column layout

enum class TGridLayoutColumnKind : int32_t { glck_FixedColumn = 0, glck_DataColumn = 1, glck_EmptyColumn = 2 };

class TDataColumnHeaderTextsCacheItem {
public:
    TDataColumnHeaderTextsCacheItem(int AGridColumnIndex, TDateTime ADate);
    int GridColumnIndex() const { return FGridColumnIndex; }
    TDateTime Date() const { return FDate; }
    bool UseAlternateColor() const { return FUseAlternateColor; }  // even months
    int Day() const { return FDay; }
    int Month() const { return FMonth; }
    int Year() const { return FYear; }
    QString DayColumnHeaderDisplayText() const { return FDayText; }
    QString DayOfWeekColumnHeaderDisplayText() const { return FDayOfWeekText; }
    QString MonthColumnHeaderDisplayText() const { return FMonthText; }
    QString YearColumnHeaderDisplayText() const { return FYearText; }
    bool IsSaturday() const { return FIsSaturday; }
    bool IsSunday() const { return FIsSunday; }

private:
    int FGridColumnIndex;
    TDateTime FDate;
    bool FUseAlternateColor;
    int FDay, FMonth, FYear;
    QString FDayText, FDayOfWeekText, FMonthText, FYearText;
    bool FIsSaturday, FIsSunday;
};

class TDataColumnHeaderTextsCache {
public:
    void Add(int AGridColumnIndex, TDateTime ADay);
    const TDataColumnHeaderTextsCacheItem* GetHeaderObj(int AGridColumnIndex) const;

private:
    std::vector<std::unique_ptr<TDataColumnHeaderTextsCacheItem>> FItems;
    QHash<int, int> FDict_GridColumnIndex_ListIndex;
};

class TGridLayout {
public:
    TGridLayout(std::map<int, TGridLayoutColumnKind> AColumnKinds, QHash<int, TDateTime> AColumnDays,
                QHash<int64_t, int> ADayColumns, std::unique_ptr<TDataColumnHeaderTextsCache> AHeaderCache,
                TDateTime ADateStart, TDateTime ADateEnd);
    TDateTime GetDataCellsDateStart() const { return FDataCellsDateStart; }
    TDateTime GetDateCellsDateEnd() const { return FDateCellsDateEnd; }
    int GetColumnsCount() const { return int(FDict_GridColumnIndex_ColumnKind.size()); }
    // "Argument out of range: GridColumnIndex %d." for a column not in the layout.
    TGridLayoutColumnKind GetColumnKind(int AGridColumnIndex) const;
    [[nodiscard]] bool GetColumnDate(int AGridColumnIndex, TDateTime& ADay) const;
    int GetGridColumnIndex(TDateTime ADay) const;
    const TDataColumnHeaderTextsCache& DataColumnHeaderTextsCache() const { return *FDataColumnHeaderTextsCache; }

private:
    TDateTime FDataCellsDateStart;
    TDateTime FDateCellsDateEnd;
    std::map<int, TGridLayoutColumnKind> FDict_GridColumnIndex_ColumnKind;
    QHash<int, TDateTime> FDict_GridColumnIndex_Date;
    QHash<int64_t, int> FDict_Date_GridColumnIndex;
    std::unique_ptr<TDataColumnHeaderTextsCache> FDataColumnHeaderTextsCache;
};

struct TGridLayoutFactory {
    // Column 0 fixed, then one column per day, an empty one before each 1st that is not the first
    // day (with separators). The caller owns the result.
    static std::unique_ptr<TGridLayout> CreateGridLayout(bool AWithMonthSeparators, TDateTime ADateStart,
                                                         TDateTime ADateEnd);
};

// ---- the view model factory

enum class TDayCellValue : int32_t { dcv_BusyQty = 0, dcv_AvailableQty = 1, dcv_InventoryQty = 2 };

class IView_EquipmentsBusyCount_ManyDaysGridVM_Factory {
public:
    virtual ~IView_EquipmentsBusyCount_ManyDaysGridVM_Factory();
    // Rows by the cache's name order; a cell per row and day column from the day's equipment sums
    // (none: nothing in use). The value kind is not used: every cell carries all three texts.
    virtual std::unique_ptr<TView_EquipmentsBusyCount_ManyDays_Grid_VM> CreateGridVM(
        const TBookings_Equipments_Spots_SumPerDayList* AStat, const IEquipmentCache* AEquipmentCache,
        const TGridLayout& ALayout, TDayCellValue AValueKind) const = 0;
};

class TView_EquipmentsBusyCount_ManyDaysGridVM_Factory final : public IView_EquipmentsBusyCount_ManyDaysGridVM_Factory {
public:
    std::unique_ptr<TView_EquipmentsBusyCount_ManyDays_Grid_VM> CreateGridVM(
        const TBookings_Equipments_Spots_SumPerDayList* AStat, const IEquipmentCache* AEquipmentCache,
        const TGridLayout& ALayout, TDayCellValue AValueKind) const override;
};

// ---- how the grid draws, and its two bits of state

struct TEquipmentBusyCount_ManyDays_CellLook {
    QString Text;
    bool Semibold = false;
    uint32_t Color = 0xFF000000u;
    bool operator==(const TEquipmentBusyCount_ManyDays_CellLook&) const = default;
};

struct TEquipmentBusyCount_ManyDays_HeaderLook {
    bool Fill = false;
    uint32_t FillColor = 0;
    uint32_t MonthAndWeekdayColor = 0;
    uint32_t DayColor = 0xFF000000u;
    bool DaySemibold = false;
    int DaySize = 15;
    bool Frame = false;  // a selected weekend day
    bool operator==(const TEquipmentBusyCount_ManyDays_HeaderLook&) const = default;
};

struct TEquipmentBusyCount_ManyDays_Draw {
    // "Error Message" for a value kind outside the three.
    static TEquipmentBusyCount_ManyDays_CellLook CellLook(const TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM& ACell,
                                                          TDayCellValue AValueKind);
    // The fill of a cell, and the weekend's second fill (#33EDB200: 20 %) when there is one.
    static uint32_t BackgroundColor(bool AColumnSelected, int ARow);
    static bool WeekendOverlay(const TDataColumnHeaderTextsCacheItem* AHeader);
    static TEquipmentBusyCount_ManyDays_HeaderLook HeaderLook(const TDataColumnHeaderTextsCacheItem& AHeader,
                                                              bool AColumnSelected);
};

// The remembered cell and the value kind of the frame.
class TEquipmentBusyCount_ManyDays_GridState {
public:
    TDayCellValue ValueKind() const { return FValueKind; }
    // True when it changed (the grid repaints, nothing is rebuilt).
    bool SetValueKind(TDayCellValue AValueKind);
    // Column 0 is refused (false, nothing remembered changes); a column without a cell there, as
    // a separator, forgets the cell. True when accepted.
    bool SelectCell(const TView_EquipmentsBusyCount_ManyDays_Grid_VM* AGridVM, int ACol, int ARow);
    void Forget() { FLastSelectedCellCol = FLastSelectedCellRow = -1; }
    int SelectedCol() const { return FLastSelectedCellCol; }
    int SelectedRow() const { return FLastSelectedCellRow; }

private:
    TDayCellValue FValueKind = TDayCellValue::dcv_BusyQty;
    int FLastSelectedCellCol = -1;
    int FLastSelectedCellRow = -1;
};
