/*
 * Holds a table in memory as two separate lists, columns and rows of cells, each in the order of
 * insertion. TEEDefinition forwards to them, and neither list is checked against the other. Items
 * are held by unique_ptr, so a pointer handed out stays good while its list grows, but it remains
 * owned by the list.
 */
#include "Modelli/Elenchi/EEDefinition_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

void TEEColumns::AddColumn(std::unique_ptr<TEEColumn> AColumn) {
    if (!AColumn) throw Exception(u"Argument is null: Column."_s);
    FItems.push_back(std::move(AColumn));
}

TEEColumn* TEEColumns::GetColumn(int AColumnIndexB1) const {
    if (AColumnIndexB1 < 1 || AColumnIndexB1 > GetColumnsCount())
        throw Exception(Format(u"Argument out of range: ColumnIndex %d (1-%d)."_s, {AColumnIndexB1, GetColumnsCount()}));
    // The check above rules out 0 and below, so the subtraction cannot wrap round in size_t.
    return FItems[size_t(AColumnIndexB1 - 1)].get();
}

void TEEDataRow::AddDataCell(const QString& AValueAsString) { FItems.push_back(std::make_unique<TEEDataCell>(AValueAsString)); }

void TEEDataRow::AddDataCell(std::unique_ptr<TEEDataCell> ADataCell) {
    if (!ADataCell) throw Exception(u"Argument is null: DataCell."_s);
    FItems.push_back(std::move(ADataCell));
}

TEEDataCell* TEEDataRow::GetDataCellAtColumnIndex(int AColumIndexB1) const {
    if (AColumIndexB1 < 1 || AColumIndexB1 > GetDataCellsCount()) return nullptr;
    return FItems[size_t(AColumIndexB1 - 1)].get();
}

// With 2 rows, index 2 adds a cell to row 2, while index 7 makes row 3 and a second call with 7
// makes row 4; rows are therefore filled in order.
void TEEDataRows::AddDataCell(int ADataRowIndexB1, const QString& AValueAsString) {
    if (ADataRowIndexB1 < 1) throw Exception(u"Argument out of range: DataRowIndex."_s);
    if (ADataRowIndexB1 <= GetDataRowsCount()) {
        FItems[size_t(ADataRowIndexB1 - 1)]->AddDataCell(AValueAsString);
        return;
    }
    auto row = std::make_unique<TEEDataRow>();
    row->AddDataCell(AValueAsString);
    // The row joins the list only once it has its cell, so a failure before this leaves no empty
    // row.
    FItems.push_back(std::move(row));
}

TEEDataCell* TEEDataRows::GetDataCell(int ADataRowIndexB1, int AColumnIndexB1) const {
    if (ADataRowIndexB1 < 1 || ADataRowIndexB1 > GetDataRowsCount())
        throw Exception(Format(u"Argument out of range: DataRowIndex %d (1-%d)."_s, {ADataRowIndexB1, GetDataRowsCount()}));
    return FItems[size_t(ADataRowIndexB1 - 1)]->GetDataCellAtColumnIndex(AColumnIndexB1);
}

// Both lists exist from the start, so the forwarding methods use them without a null check.
TEEDefinition::TEEDefinition() : FColumns(std::make_unique<TEEColumns>()), FDataRows(std::make_unique<TEEDataRows>()) {}

TEEDefinition::~TEEDefinition() {
    FDataRows.reset();
    FColumns.reset();
}

void TEEDefinition::AddColumn(const QString& AColumnHeader) {
    auto c = std::make_unique<TEEColumn>();
    c->HeaderDisplayText = AColumnHeader;
    FColumns->AddColumn(std::move(c));
}

void TEEDefinition::AddColumn(const QString& AColumnHeader, int32_t AColumnWidth) {
    auto c = std::make_unique<TEEColumn>();
    c->HeaderDisplayText = AColumnHeader;
    c->ColumnWidth = AColumnWidth;
    FColumns->AddColumn(std::move(c));
}

void TEEDefinition::AddColumn(std::unique_ptr<TEEColumn> AColumn) { FColumns->AddColumn(std::move(AColumn)); }
