#pragma once
// The description of a table to be written into a spreadsheet: title, worksheet name, columns
// with their formatting and rows of text cells, all addressed from 1. A row may hold fewer or
// more cells than there are columns. Bad arguments raise and change nothing.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

enum class TEEHorizontalAlignment : int32_t {
    eeha_NotSpecified = 0,
    eeha_Left = 1,
    eeha_Center = 2,
    eeha_Right = 3,
};

class TEEColumn {
public:
    QString HeaderDisplayText;
    bool HeaderFontIsBold = false;
    uint32_t HeaderBackgroundColor = 0;  // 0: none
    TEEHorizontalAlignment HeaderHorizontalAlignment = TEEHorizontalAlignment::eeha_NotSpecified;
    int32_t ColumnWidth = 0;  // 0: the default
    bool CellFontIsBold = false;
    uint32_t CellBackgroundColor = 0;
    TEEHorizontalAlignment CellHorizontalAlignment = TEEHorizontalAlignment::eeha_NotSpecified;
    QString CellNumberFormat;
};

class TEEDataCell {
public:
    TEEDataCell() = default;
    explicit TEEDataCell(const QString& a_value) : ValueAsString(a_value) {}
    QString ValueAsString;
};

class TEEColumns {
public:
    // "Argument is null: Column." for null; the list owns it.
    void AddColumn(std::unique_ptr<TEEColumn> AColumn);
    int GetColumnsCount() const { return int(FItems.size()); }
    // "Argument out of range: ColumnIndex %d (1-%d)." outside 1 to the count.
    TEEColumn* GetColumn(int AColumnIndexB1) const;

private:
    std::vector<std::unique_ptr<TEEColumn>> FItems;
};

class TEEDataRow {
public:
    void AddDataCell(const QString& AValueAsString);
    // "Argument is null: DataCell." for null.
    void AddDataCell(std::unique_ptr<TEEDataCell> ADataCell);
    int GetDataCellsCount() const { return int(FItems.size()); }
    // Null outside 1 to the number of cells.
    TEEDataCell* GetDataCellAtColumnIndex(int AColumIndexB1) const;

private:
    std::vector<std::unique_ptr<TEEDataCell>> FItems;
};

class TEEDataRows {
public:
    // "Argument out of range: DataRowIndex." below 1; an existing row takes the cell; any higher
    // index makes the next row (count + 1), whatever the index.
    void AddDataCell(int ADataRowIndexB1, const QString& AValueAsString);
    int GetDataRowsCount() const { return int(FItems.size()); }
    // "Argument out of range: DataRowIndex %d (1-%d)." for a row outside 1 to the count; null
    // when the row has no such cell.
    TEEDataCell* GetDataCell(int ADataRowIndexB1, int AColumnIndexB1) const;

private:
    std::vector<std::unique_ptr<TEEDataRow>> FItems;
};

class TEEDefinition {
public:
    TEEDefinition();
    ~TEEDefinition();
    TEEDefinition(const TEEDefinition&) = delete;
    TEEDefinition& operator=(const TEEDefinition&) = delete;

    void SetTableTitle(const QString& AValue) { FTableTitle = AValue; }
    QString GetTableTitle() const { return FTableTitle; }
    void SetWorkSheetName(const QString& AName) { FWorkSheetName = AName; }
    QString GetWorkSheetName() const { return FWorkSheetName; }

    void AddColumn(const QString& AColumnHeader);
    void AddColumn(const QString& AColumnHeader, int32_t AColumnWidth);
    void AddColumn(std::unique_ptr<TEEColumn> AColumn);
    void AddDataCell(int ADataRowIndexB1, const QString& AValueAsString) { FDataRows->AddDataCell(ADataRowIndexB1, AValueAsString); }

    int GetColumnsCount() const { return FColumns->GetColumnsCount(); }
    int GetDataRowsCount() const { return FDataRows->GetDataRowsCount(); }
    TEEColumn* GetColumn(int AColumnIndexB1) const { return FColumns->GetColumn(AColumnIndexB1); }
    TEEDataCell* GetDataCell(int ADataRowIndexB1, int AColumnIndexB1) const {
        return FDataRows->GetDataCell(ADataRowIndexB1, AColumnIndexB1);
    }

private:
    std::unique_ptr<TEEColumns> FColumns;
    std::unique_ptr<TEEDataRows> FDataRows;
    QString FTableTitle;
    QString FWorkSheetName;
};
