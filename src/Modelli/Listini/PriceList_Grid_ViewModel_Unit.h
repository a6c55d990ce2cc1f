#pragma once
// The price-list editor's own model of a price grid: groups of price-list rows of the beach
// (rows) by days of stay or column codes (columns), with priced cells addressed by the positions
// of their row and column. The row and column lists keep consecutive elements covering
// consecutive, non-overlapping ranges when changed through ChangeValues and the deletions and
// insertions asked with AChangeValues; a last element covering one value reads as "or more".
//
// One object graph is used by one thread at a time (built on the editor's loading task, then
// used on the main thread only).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

class TPriceList_Grid_RowGroup_Prototype_List;

// What a grid, template or left-bar row prices. Ordinals are written in the grid texts.
enum class TPriceList_GridVM_ModelKind : int32_t {
    plmk_NotSpecified = 0,
    plmk_Packet = 1,
    plmk_Resource = 2,
};

enum class TPriceList_Grid_CellValueMode : int32_t {
    cvm_Abs = 0,   // an absolute price
    cvm_Perc = 1,  // a percentage
};

// The season id under which the seasonal grid of a package or resource is stored; it stands in
// stored price lists and is never generated.
inline const QString PriceList_SeasonId_AllSeasons = QStringLiteral("{CDB8F1EF-C167-4A04-B20E-5BAC57C7B247}");

class TPriceList_Grid_RowViewModel {
public:
    // All fields zero or empty, with a new ViewModelId.
    TPriceList_Grid_RowViewModel();

    int32_t ViewModelId() const { return FViewModelId; }
    int32_t RowIndexBase1 = 0;
    QString ModelId;
    QString DisplayText;
    int32_t ValueStart = 0;
    int32_t ValueEnd = 0;  // 0: the row covers ValueStart alone

    // Zeroes position, values and texts; the ViewModelId stays.
    void Clear();
    // A copy carrying the same ViewModelId.
    std::unique_ptr<TPriceList_Grid_RowViewModel> DeepClone() const;
    void DeepCopy(const TPriceList_Grid_RowViewModel* a_source);
    // DisplayText; else "fila 3" / "file 1 - 2" for rows of price-list rows, "3" / "1 - 2"
    // otherwise, a single value of the last row with "+".
    QString GetRowHeaderDisplayText(TListino_GrigliaPrezzi_Riga_UdM_Enum a_rowUoM, bool a_isLastRow) const;

private:
    int32_t FViewModelId = 0;
};

class TPriceList_Grid_RowViewModel_List {
public:
    TPriceList_Grid_RowViewModel_List();
    ~TPriceList_Grid_RowViewModel_List();
    TPriceList_Grid_RowViewModel_List(const TPriceList_Grid_RowViewModel_List&) = delete;
    TPriceList_Grid_RowViewModel_List& operator=(const TPriceList_Grid_RowViewModel_List&) = delete;

    static constexpr int kMaxRows = 50;

    void Clear();
    std::unique_ptr<TPriceList_Grid_RowViewModel_List> DeepClone() const;
    // Clears, then a clone of each source row in position order; null leaves the list empty.
    void DeepCopy(const TPriceList_Grid_RowViewModel_List* a_source);
    int Count() const { return int(FList.size()); }
    int32_t GetMaxIndexB1() const;
    TPriceList_Grid_RowViewModel* Find(int32_t a_rowIndexB1) const;
    // Appends and owns the row; null is ignored.
    void Add(std::unique_ptr<TPriceList_Grid_RowViewModel> a_item);
    // Sets the row's range and moves its neighbours so the ranges stay contiguous.
    void ChangeValues(int32_t a_rowIndexB1, int32_t a_newValueStart, int32_t a_newValueEnd);
    // Removes the row, renumbers the following ones; with a_changeValues the removed range joins
    // the next row. Nothing outside 1..Count.
    void DeleteRow(int32_t a_rowIndexB1, bool a_changeValues);
    // Inserts a single-value row at the position (nothing outside 1..Count).
    void InsertRow_Before(int32_t a_rowIndexB1, bool a_changeValues);
    // Appends an open row after the last; its position, or 0 when the list holds 50 rows.
    int32_t AddRow();
    QList<TPriceList_Grid_RowViewModel*> ToArray() const;
    static void SortArray(QList<TPriceList_Grid_RowViewModel*>& a_items);

private:
    std::vector<std::unique_ptr<TPriceList_Grid_RowViewModel>> FList;
};

class TPriceList_Grid_ColumnViewModel {
public:
    int32_t ColumnIndexB1 = 0;
    QString ModelId;
    QString DisplayText;
    int32_t ValueStart = 0;  // days, or a column code above 1000
    int32_t ValueEnd = 0;    // 0: the column covers ValueStart alone

    void Clear();
    std::unique_ptr<TPriceList_Grid_ColumnViewModel> DeepClone() const;
    void DeepCopy(const TPriceList_Grid_ColumnViewModel* a_source);
    // DisplayText; else a column code's text; else "2 - 5 gg", "1 g", "7 gg", "31 gg+".
    QString GetColumnHeaderDisplayText(TListino_GrigliaPrezzi_Colonna_UdM_Enum a_columnUoM, bool a_isLastColumn) const;
};

class TPriceList_Grid_ColumnViewModel_List {
public:
    TPriceList_Grid_ColumnViewModel_List();
    ~TPriceList_Grid_ColumnViewModel_List();
    TPriceList_Grid_ColumnViewModel_List(const TPriceList_Grid_ColumnViewModel_List&) = delete;
    TPriceList_Grid_ColumnViewModel_List& operator=(const TPriceList_Grid_ColumnViewModel_List&) = delete;

    void Clear();
    void DeepCopy(const TPriceList_Grid_ColumnViewModel_List* a_source);
    int Count() const { return int(FList.size()); }
    TPriceList_Grid_ColumnViewModel* Find(int32_t a_columnIndexB1) const;
    int32_t GetMaxIndexB1() const;
    TPriceList_Grid_ColumnViewModel* GetLast() const;
    void Add(std::unique_ptr<TPriceList_Grid_ColumnViewModel> a_item);
    void ChangeValues(int32_t a_columnIndexB1, int32_t a_newValueStart, int32_t a_newValueEnd);
    void DeleteColumn(int32_t a_columnIndexB1, bool a_changeValues);
    void InsertColumn_Before(int32_t a_columnIndexB1, bool a_changeValues);
    // As AddRow, without a limit.
    int32_t AddColumn();
    QList<TPriceList_Grid_ColumnViewModel*> ToArray() const;
    static void SortArray(QList<TPriceList_Grid_ColumnViewModel*>& a_items);

private:
    std::vector<std::unique_ptr<TPriceList_Grid_ColumnViewModel>> FList;
};

class TPriceList_Grid_CellViewModel {
public:
    int32_t RowIndexBase1 = 0;
    int32_t ColumnIndexBase1 = 0;
    TPriceList_Grid_CellValueMode ValueMode = TPriceList_Grid_CellValueMode::cvm_Abs;
    bool ValueIsNull = false;
    Currency Value;

    // Positions 0, cvm_Abs, null, 0.
    void Clear();
    std::unique_ptr<TPriceList_Grid_CellViewModel> DeepClone() const;
    void DeepCopy(const TPriceList_Grid_CellViewModel* a_source);
    // Mode, null flag and value only.
    void CopyData(const TPriceList_Grid_CellViewModel* a_source);
    void SetPrice(Currency a_price);
    void SetNull();
    // "" for a null cell, "0" for 0, else the money text of the locale captured on the first
    // call of the run. Raises "Error Message" for a percentage cell.
    QString GetDisplayText() const;
};

class TPriceList_Grid_CellViewModel_List {
public:
    TPriceList_Grid_CellViewModel_List();
    ~TPriceList_Grid_CellViewModel_List();
    TPriceList_Grid_CellViewModel_List(const TPriceList_Grid_CellViewModel_List&) = delete;
    TPriceList_Grid_CellViewModel_List& operator=(const TPriceList_Grid_CellViewModel_List&) = delete;

    void Clear();
    void DeepCopy(const TPriceList_Grid_CellViewModel_List* a_source);
    int Count() const { return int(FList.size()); }
    // No cell holds a value other than 0.
    bool IsEmpty() const;
    TPriceList_Grid_CellViewModel* Find(int32_t a_rowIndexB1, int32_t a_columnIndexB1) const;
    QList<TPriceList_Grid_CellViewModel*> Select_byRow(int32_t a_rowIndexB1) const;
    QList<TPriceList_Grid_CellViewModel*> Select_byColumn(int32_t a_columnIndexB1) const;
    int32_t GetMaxRowIndexB1Count() const;
    int32_t GetMaxColumnIndexB1Count() const;
    void Add(std::unique_ptr<TPriceList_Grid_CellViewModel> a_item);
    // A null cvm_Abs cell at those positions, appended.
    TPriceList_Grid_CellViewModel* AddEmpty(int32_t a_rowIndexB1, int32_t a_columnIndexB1);
    void DeleteCell(int32_t a_rowIndexB1, int32_t a_columnIndexB1);
    // Removes the row's cells and moves the cells of every later row up by one.
    void DeleteRow(int32_t a_rowIndexB1);
    void DeleteColumn(int32_t a_columnIndexB1);
    // Moves the cells of that row and every later row down by one; creates no cells.
    void InsertRow_Before(int32_t a_rowIndexB1);
    void InsertColumn_Before(int32_t a_columnIndexB1);
    // The row's cells stay, each made null (cvm_Abs, 0).
    void ClearRowContent(int32_t a_rowIndexB1);
    // The column's cells are removed.
    void ClearColumnContent(int32_t a_columnIndexB1);
    QList<TPriceList_Grid_CellViewModel*> ToArray() const;
    static void SortArray(QList<TPriceList_Grid_CellViewModel*>& a_items);

private:
    std::vector<std::unique_ptr<TPriceList_Grid_CellViewModel>> FList;
};

class TPriceList_Grid_ViewModel {
public:
    // Three empty lists; every other field zero or empty (model kind and units 0).
    TPriceList_Grid_ViewModel();
    ~TPriceList_Grid_ViewModel();
    TPriceList_Grid_ViewModel(const TPriceList_Grid_ViewModel&) = delete;
    TPriceList_Grid_ViewModel& operator=(const TPriceList_Grid_ViewModel&) = delete;

    QString GridId;
    QString DisplayText;
    TPriceList_GridVM_ModelKind ModelKind = TPriceList_GridVM_ModelKind::plmk_NotSpecified;
    QString ModelId;
    QString SeasonId;
    TListino_GrigliaPrezzi_Riga_UdM_Enum RowUoM = TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_NonSpecificato;
    TListino_GrigliaPrezzi_Colonna_UdM_Enum ColumnUoM =
        TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_NonSpecificato;
    TListino_GrigliaPrezzi_Cella_UdM_Enum CellUoM = TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_NonSpecificato;

    TPriceList_Grid_RowViewModel_List* Rows() const { return FRows.get(); }
    TPriceList_Grid_ColumnViewModel_List* Columns() const { return FColumns.get(); }
    TPriceList_Grid_CellViewModel_List* Cells() const { return FCells.get(); }

    // Empty texts and ids, a package's grid of price-list rows by days priced with VAT, empty
    // lists.
    void Clear();
    std::unique_ptr<TPriceList_Grid_ViewModel> DeepClone() const;
    void DeepCopy(const TPriceList_Grid_ViewModel* a_source);
    // Content equality: the two grid texts are equal (object ids and list order play no part).
    [[nodiscard]] bool IsEqualTo(const TPriceList_Grid_ViewModel* a_other) const;

private:
    std::unique_ptr<TPriceList_Grid_RowViewModel_List> FRows;
    std::unique_ptr<TPriceList_Grid_ColumnViewModel_List> FColumns;
    std::unique_ptr<TPriceList_Grid_CellViewModel_List> FCells;
};

class TPriceList_Grid_ViewModel_List {
public:
    TPriceList_Grid_ViewModel_List();
    ~TPriceList_Grid_ViewModel_List();
    TPriceList_Grid_ViewModel_List(const TPriceList_Grid_ViewModel_List&) = delete;
    TPriceList_Grid_ViewModel_List& operator=(const TPriceList_Grid_ViewModel_List&) = delete;

    TPriceList_Grid_RowGroup_Prototype_List* RowsGroupsTemplates() const { return FRowsGroupsTemplates.get(); }

    // Destroys the grids and empties the templates.
    void Clear();
    std::unique_ptr<TPriceList_Grid_ViewModel_List> DeepClone() const;
    void DeepCopy(const TPriceList_Grid_ViewModel_List* a_source);
    int Count() const { return int(FItems.size()); }
    TPriceList_Grid_ViewModel* Find_byModelIdAndSeasonId(TPriceList_GridVM_ModelKind a_modelKind,
                                                         const QString& a_modelId, const QString& a_seasonId) const;
    TPriceList_Grid_ViewModel* Find_byGridId(const QString& a_gridId) const;
    void Add(std::unique_ptr<TPriceList_Grid_ViewModel> a_item);
    QList<TPriceList_Grid_ViewModel*> ToArray() const;

private:
    std::vector<std::unique_ptr<TPriceList_Grid_ViewModel>> FItems;
    std::unique_ptr<TPriceList_Grid_RowGroup_Prototype_List> FRowsGroupsTemplates;
};
