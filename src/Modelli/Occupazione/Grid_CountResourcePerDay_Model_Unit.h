#pragma once
// The model behind every grid of days: rows (a resource, a spot, a spot kind, an empty separator,
// a total), one whole number per row and day, sum columns after given days or at the end, text
// tags per cell and a booking state per cell. It only stores, looks up and sums: the factories
// do the counting. Built once on a task, then only read (handed out as shared_ptr<const>).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

// Ordinals as the view reads them: never reorder.
enum class TGrid_RowKind : uint8_t {
    grk_Data = 0,
    grk_GroupTotal = 1,  // no operation adds one; the view leaves such rows blank
    grk_Total = 2,
    grk_EmptyRow = 3,
};

enum class TGrid_ColumnKind : uint8_t {
    gck_DayData = 0,
    gck_SUM_Week = 1,
    gck_SUM_Month = 2,
    gck_SUM_Total = 3,
};

struct TGrid_SumColumnModel {
    int32_t ColumnId = 0;
    TGrid_ColumnKind ColumnKind = TGrid_ColumnKind::gck_DayData;
    TDateTime AfterDate = 0;        // the day after whose column it stands
    QString ColumnHeader;           // may hold line breaks
    bool IsLastSUMColumns = false;  // closes the grid after the last day
};

struct TGrid_SumColumnCellModel {
    int32_t ColumnId = 0;
    QString RowModelId;
    int32_t CellQty = 0;
};

// The tags of one row by date. Dates are kept as passed (not cut to the day); tags are compared
// exactly (the ids used as tags are GUID texts).
class TDates_Tags {
public:
    // Appends the tag unless the date's list holds it already.
    void AddTag(TDateTime ADate, const QString& ATag);
    // An existing list takes the tags it lacks, in order; a new list takes them all, repeats kept.
    // Nothing for an absent list.
    void AddTags(TDateTime ADate, const QStringList* ATags);
    QStringList TagsToArray(TDateTime ADate) const;
    // Appends to ADest each tag of the date that it does not hold yet (nothing for an absent ADest).
    void Tags_InsertInList(TDateTime ADate, QStringList* ADest) const;

private:
    // The list of that date, made empty when absent; dates mostly come in order, so this appends.
    QStringList& Slot(TDateTime ADate, bool& ANew);
    const QStringList* Find(TDateTime ADate) const;
    std::vector<std::pair<TDateTime, QStringList>> FTags;  // by date, each date once
};

class TGrid_CountResourcePerDay_Model {
public:
    TGrid_CountResourcePerDay_Model();
    ~TGrid_CountResourcePerDay_Model();
    TGrid_CountResourcePerDay_Model(const TGrid_CountResourcePerDay_Model&) = delete;
    TGrid_CountResourcePerDay_Model& operator=(const TGrid_CountResourcePerDay_Model&) = delete;

    // Everything emptied, the row count and both dates back to 0; the cell-key base stays.
    void Clear();

    // Rows are numbered from 1 in the order added. A repeated id raises "Duplicates not allowed".
    void AddRow_Resource(const QString& AResourceId, const QString& AResourceDisplayText);
    void AddRow_Empty();
    void AddRow_Total(const QString& ADisplayText);
    int32_t RowCount() const { return FRowCountB1; }
    // The ids of the data rows, in no particular order.
    QStringList GetResourceIds() const;

    // Adds ACount to the cell of that row and day (time of day dropped); raises "Error Message"
    // for an id without a row.
    void AddCell(const QString& AResourceId, TDateTime ADate, int32_t ACount);
    // True with the value when the cell exists. The id form raises "Error Message" for an id
    // without a row; the row form answers false for a row that does not exist.
    [[nodiscard]] bool GetCellValue(const QString& AResourceId, TDateTime ADate, int32_t& AValue) const;
    [[nodiscard]] bool GetCellValue(int32_t ARowNumB1, TDateTime ADate, int32_t& AValue) const;
    // The first and last day that received a cell value; 0 while none did.
    TDateTime DateStart() const { return FDateMin; }
    TDateTime DateEnd() const { return FDateMax; }

    // Raises "Error Message" for a row that does not exist.
    TGrid_RowKind GetRowKind(int32_t ARowNumB1) const;
    QString GetRowHeaderText(int32_t ARowNumB1) const;
    // For a data row, true with its id and header text; otherwise false with both empty.
    [[nodiscard]] bool GetResourceForRow(int32_t ARowNumB1, QString& AResourceId, QString& AResourceDisplayText) const;

    // The day's values of the data rows from Start to End inclusive; true when one contributed.
    [[nodiscard]] bool GetSum(int32_t ARowNumB1_Start, int32_t ARowNumB1_End, TDateTime ADate, int32_t& AValue) const;
    // GetSum from the first to the last data row; false with 0 without data rows.
    [[nodiscard]] bool GetSum_Total(TDateTime ADate, int32_t& AValue) const;

    // Returns the new column's id: the highest id present plus 1.
    int32_t AddSumColumn(TDateTime AAfterDate, TGrid_ColumnKind AColumnKind, const QString& AColumnHeader,
                         bool AIsLastSUMColumns);
    // Appended as given: no check, no merging.
    void AddSumColumnCell(int32_t ASumColumnId, const QString& AResourceId, int32_t ACount);
    // The ids of the columns after exactly ADate with that closing flag, in the order added.
    QList<int32_t> FindSumColumn(TDateTime ADate, bool ALastColumns) const;
    // Null when no column has that id.
    const TGrid_SumColumnModel* FindSumColumn_byColumnId(int32_t ASumColumnId) const;
    // The quantity of the first cell record of that column and row id.
    [[nodiscard]] bool FindSumColumnCell(int32_t ASumColumnId, const QString& AResourceId, int32_t& ACount) const;
    int32_t GetSumColumnsCount() const { return static_cast<int32_t>(FSumColumns.size()); }

    void AddCellTagString(const QString& ARowModelId, TDateTime ADate, const QString& ATag);
    // Nothing for an absent or empty list.
    void AddCellTagString(const QString& ARowModelId, TDateTime ADate, const QStringList* ATags);
    QStringList GetCellTagsString(const QString& ARowModelId, TDateTime ADate) const;
    // The distinct tags of all rows for that date, owned by the caller; null when no tag was
    // ever added to the model.
    std::unique_ptr<QStringList> GetColumnTagsString(TDateTime ADate) const;

    // Keyed by the id and the date as passed: writer and reader pass the same (whole) day.
    void AddCellBookingState(const QString& ARowModelId, TDateTime ADate, TPOTipo_Enum ATag);
    // POTipo_NON_SPECIFICATO when the cell has no state.
    TPOTipo_Enum GetCellBookingState(const QString& ARowModelId, TDateTime ADate) const;

private:
    int64_t CellKey(int32_t ARowNumB1, int64_t ADay) const { return ARowNumB1 * FBaseRowKey + ADay; }
    int32_t RowOf(const QString& AResourceId) const;  // raises "Error Message" when absent
    void AppendRow(TGrid_RowKind AKind, const QString& AText);
    // The cells' records of one id, dates kept as their second.
    using TBookingStates = std::vector<std::pair<int64_t, TPOTipo_Enum>>;
    TDates_Tags& TagsOf(const QString& ARowModelId);

    int32_t FRowCountB1 = 0;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    int64_t FBaseRowKey = 0;  // beyond any day number the grids use, so each (row, day) has a key
    QHash<QString, int32_t> FDict_ResourceId_RowNum;
    QHash<int32_t, QString> FDict_RowNum_ResourceId;
    std::vector<TGrid_RowKind> FRowKinds;   // index row - 1
    std::vector<QString> FRowDisplayTexts;  // index row - 1; empty for empty rows
    // Each row's cells as one run of days (a grid covers a season), so adding and reading a cell
    // is an index; days too far from a row's run go to the dictionary, and the run stops growing.
    struct TRowCells {
        int64_t First = 0;
        bool Frozen = false;
        std::vector<int32_t> Values;
        std::vector<uint8_t> Present;
    };
    std::vector<TRowCells> FRowCells;  // index row - 1
    QHash<int64_t, int32_t> FDict_RowAndDate_Count;
    std::vector<TGrid_SumColumnModel> FSumColumns;
    std::vector<TGrid_SumColumnCellModel> FSumColumnsCells;
    QHash<QString, std::shared_ptr<TDates_Tags>> FDict_RowModelId_DateTags;
    QHash<QString, TBookingStates> FDict_SlotId_DateBookingState;
    // The last id added to: a factory adds a whole row's cells one after the other, and one id
    // compare is cheaper than a look-up per cell. Only the adding side uses them.
    QString FLastCellId;
    int32_t FLastCellRow = 0;
    QString FLastTagsId;
    TDates_Tags* FLastTags = nullptr;
    QString FLastStateId;
    TBookingStates* FLastStates = nullptr;
};
