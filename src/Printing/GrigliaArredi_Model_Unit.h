#pragma once
// The furnishings grid of one beach on one day: a table of the beach's grid, one cell per row
// and column, each an empty place, a free spot, or an occupied spot with what is rented on it,
// the guest and the last day; and its HTML page "Grid_Assets.html". Read-only once built, so a
// print or a page task may read it on another thread.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

enum class TGrigliaArredi_Model_Item_Kind_Enum : uint8_t { gamik_EmptySlot = 0, gamik_Free = 1, gamik_Occupaid = 2 };

class TGrigliaArredi_Model_Item {
public:
    TGrigliaArredi_Model_Item(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, TGrigliaArredi_Model_Item_Kind_Enum a_kind,
                              QString a_text_cell, QString a_text_resources, QString a_text_guest, QString a_text_date);
    int32_t FRowIndexBase0;
    int32_t FColumnIndexBase0;
    TGrigliaArredi_Model_Item_Kind_Enum FKind;
    bool FIsEmptySlot, FIsFree, FIsOccupaid;
    QString FTextCell;
    QString FTextResources;
    QString FTextGuest;
    QString FTextDate;
};

class TGrigliaArredi_Model_List {
public:
    TGrigliaArredi_Model_List(QString a_title, TDateTime a_date, QString a_spiaggiaId, QString ABeachCodeAndName,
                              int32_t a_rowsCount, int32_t a_columnsCount);
    void Clear() { FItems.clear(); }
    // No day, no rows or columns, or no items.
    [[nodiscard]] bool IsEmpty() const;
    void AddEmptySlot(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0);
    void AddFreeSlot(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, const QString& a_text_cell);
    void AddOccupaidSlot(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, const QString& a_text_cell,
                         const QString& a_text_resources, const QString& a_text_guest, const QString& a_text_date);
    // The first item at that place, in the order added; null when none.
    const TGrigliaArredi_Model_Item* Find(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0) const;
    // By row, then column.
    QList<const TGrigliaArredi_Model_Item*> ToArray() const;
    int Count() const { return int(FItems.size()); }

    QString FTitle;
    TDateTime FDate;
    QString FBeachId;
    QString FBeachCodeAndName;
    int32_t FRowsCount;
    int32_t FColumnsCount;

private:
    std::vector<std::unique_ptr<TGrigliaArredi_Model_Item>> FItems;
    std::vector<int32_t> FIndice;  // row * columns + column -> first item, -1 for none
};

class TGrigliaArredi_HtmlBuilder {
public:
    // The cell texts' size in CSS pixels: the print configuration's, within 7 and 40.
    explicit TGrigliaArredi_HtmlBuilder(Currency a_cellContent_FontSize);
    // The page; false (and an empty text) for no model.
    [[nodiscard]] bool Genera(const TGrigliaArredi_Model_List* a_model);
    const QString& Testo() const { return FSB; }
    const QString& FontSize_Px() const { return FCellContent_FontSize_Px; }

private:
    void Cella(const TGrigliaArredi_Model_Item* a_item);
    QString FSB;
    Currency FCellContent_FontSize;
    QString FCellContent_FontSize_Px;
};

struct TGrigliaArredi_HtmlFactory {
    TGrigliaArredi_HtmlFactory() = delete;
    // "Grid_Assets.html" in the program's private temporary folder; its path, or empty with the
    // reason for no model, an empty model or a failed write.
    static QString SaveHtml(const TGrigliaArredi_Model_List* a_model, Currency a_cellContent_FontSize, QString& a_errore);
};
