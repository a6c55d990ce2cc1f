#pragma once
// The grid editor's elements while a beach is open: one view model per element placed on the
// grid, the grid itself as a table of key texts ("VM" + id, or empty), and the controller that
// owns the view models and remembers the selection and the edit focus. No widget here: the
// editor frame only shows this state and forwards taps to it.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TCellaNelSettore;
class TTopologia_ContaElementiNellaSpiaggia_PerIcona_List;

// One element of the grid.
class TCellVM {
public:
    // Takes the next process-wide id (the first of the run is 1; never reused, never reset).
    TCellVM();
    ~TCellVM();
    TCellVM(const TCellVM&) = delete;
    TCellVM& operator=(const TCellVM&) = delete;

    int32_t FViewModelId;
    int32_t FNumero = 0;
    QString FDisplayText;  // the spot's code
    TIconeArea_Insieme_Enum FIconaInsieme = 0;
    int32_t FPostoNellaFila = 0;
    int32_t FFilaListino = 0;
    QString FPacchettoId_Predefinito;
    // A deep copy of the spot as loaded, so that what the editor does not show survives a save.
    std::unique_ptr<TCellaNelSettore> FCellClone;
    bool FCellCloneExists = false;

    // Where the loaded spot came from: its sector and its place in the sector's list, so that
    // the save writes it back there. Empty / -1 for elements placed in the editor.
    QString FSettoreId_Origine;
    int32_t FIndiceNelSettore_Origine = -1;
    // The icon set the spot had of its own when loaded (0 or 1: the sector's), and the one
    // the element took from it; a spot whose set was not changed keeps its own value.
    TIconeArea_Insieme_Enum FTipoCella_Originale = 0;
    TIconeArea_Insieme_Enum FIconaInsieme_AlCaricamento = 0;

    // The id the next view model would take (for tests of the counter).
    static int32_t UltimoViewModelId();
};

// The owning list of the view models, in insertion order, with a lookup by id.
class TCellVM_List {
public:
    TCellVM_List();
    ~TCellVM_List();
    TCellVM_List(const TCellVM_List&) = delete;
    TCellVM_List& operator=(const TCellVM_List&) = delete;

    void Clear();
    int32_t GetCount() const { return int32_t(FList.size()); }
    // Largest FNumero; 0 for an empty list or when every number is below 1.
    int32_t GetMaxNumber() const;
    // Largest walkway number above 90000, less 90000; 0 when there is none. A new walkway is
    // numbered 90001 + this, so walkway numbers stay above 90000 and never repeat.
    int32_t GetMaxNumber_Passerella() const;
    // Nothing for null.
    void Add(std::unique_ptr<TCellVM> a_cellVM);
    // Frees it; an unknown id does nothing.
    void Delete_ByVMId(int32_t a_vmId);
    TCellVM* Find_ByVMId(int32_t a_vmId) const;
    QList<TCellVM*> ToArray() const;

private:
    std::vector<std::unique_ptr<TCellVM>> FList;
    QHash<int32_t, TCellVM*> FDict_VmId_Cell;
};

// The grid's cells: column-major addressing (column, row), both from 0; each cell holds a key
// text or is empty. Each column keeps its own width; the rows share one height.
class TGridEditor_Griglia {
public:
    static constexpr int32_t kColonnaLarghezza = 60;
    static constexpr int32_t kRigaAltezza = 54;

    int32_t ColCount() const { return FCols; }
    int32_t RowCount() const { return FRows; }
    bool CellExists(int32_t a_col, int32_t a_row) const {
        return a_col >= 0 && a_col < FCols && a_row >= 0 && a_row < FRows;
    }
    // Empty outside the grid.
    QString Cell(int32_t a_col, int32_t a_row) const;
    // Ignored outside the grid.
    void SetCell(int32_t a_col, int32_t a_row, const QString& a_text);
    // Both above 0, else nothing; every cell emptied, columns 60 wide and rows 54 high.
    void ImpostaDimensioni(int32_t a_cols, int32_t a_rows);
    // Widths and height in pixels; 0 outside the grid.
    int32_t ColWidth(int32_t a_col) const;
    int32_t RowHeight() const { return FRowHeight; }
    // Every column takes a_width; the rows a_height.
    void ImpostaLarghezzaColonne(int32_t a_width);
    void ImpostaAltezzaRighe(int32_t a_height) { FRowHeight = a_height; }
    // The left edge of a column (ColCount gives the total width).
    int32_t ColLeft(int32_t a_col) const;
    int32_t TotalWidth() const { return ColLeft(FCols); }
    // The column under x; -1 left of the grid or right of it.
    int32_t ColAt(int32_t a_x) const;
    void SvuotaCelle();
    bool IsColumnEmpty(int32_t a_col) const;
    bool IsRowEmpty(int32_t a_row) const;
    // Inserts an empty column before a_col (a_col == ColCount appends) / an empty row. The cells
    // move right; the widths stay with their places, and a new 60-pixel column is appended at
    // the right end, whatever the zoom.
    void InserisciColonna(int32_t a_col);
    void InserisciRiga(int32_t a_row);
    void RimuoviColonna(int32_t a_col);
    void RimuoviRiga(int32_t a_row);

private:
    int32_t Index(int32_t a_col, int32_t a_row) const { return a_row * FCols + a_col; }
    int32_t FCols = 0;
    int32_t FRows = 0;
    std::vector<QString> FCells;  // row-major
    std::vector<int32_t> FColWidths;
    int32_t FRowHeight = kRigaAltezza;
};

class TGridController {
public:
    TGridController();
    ~TGridController();
    TGridController(const TGridController&) = delete;
    TGridController& operator=(const TGridController&) = delete;

    static QString CellVMId_to_CellText(int32_t a_vmId);
    // -1 when the text is not "VM" (case-sensitive) followed by a decimal number.
    static int32_t CellText_to_CellVMId(const QString& a_cellText);

    // Selection off (-1, -1) and every view model freed; the edit focus stays.
    void Clear();
    int32_t GetCount() const { return FVMList.GetCount(); }
    int32_t GetMaxNumber() const { return FVMList.GetMaxNumber(); }
    int32_t GetMaxNumber_Passerella() const { return FVMList.GetMaxNumber_Passerella(); }
    void Delete_ByVMId(int32_t a_vmId) { FVMList.Delete_ByVMId(a_vmId); }
    TCellVM* Find_ByVMId(int32_t a_vmId) const { return FVMList.Find_ByVMId(a_vmId); }
    QList<TCellVM*> ToArray() const { return FVMList.ToArray(); }
    TCellVM* CreateVM_and_Add();
    // Null for a text whose id is below 1.
    TCellVM* Find_ByCellText(const QString& a_cellText) const;

    void Select_ByColAndRow(int32_t a_col, int32_t a_row);
    void Deselect();
    bool IsSelected_ByColAndRow(int32_t a_col, int32_t a_row) const;
    bool GetSelected(int32_t& a_col, int32_t& a_row) const;
    // At the selected cell, else at column 0, row 0.
    void SetEditFocus_CopyFromSelected();
    void SetEditFocus_ByColAndRow(int32_t a_col, int32_t a_row);
    bool IsEditFocus_ByColAndRow(int32_t a_col, int32_t a_row) const;
    bool HasEditFocus() const { return FHasEditFocus; }
    int32_t EditFocus_Col() const { return FEditFocus_Col; }
    int32_t EditFocus_Row() const { return FEditFocus_Row; }
    // One Add per view model, in list order; owned by the caller.
    std::unique_ptr<TTopologia_ContaElementiNellaSpiaggia_PerIcona_List> ContaElementi() const;

private:
    TCellVM_List FVMList;
    bool FIsSelected = false;
    int32_t FSelected_Col = 0;
    int32_t FSelected_Row = 0;
    bool FHasEditFocus = false;
    int32_t FEditFocus_Col = 0;
    int32_t FEditFocus_Row = 0;
};
