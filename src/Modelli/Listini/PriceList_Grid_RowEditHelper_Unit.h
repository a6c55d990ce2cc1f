#pragma once
// The commands of the price grid's popup menus and of the row range editor, the record by which
// they report a command to the grid, and the rules that enable each command. The menus only
// report; the grid carries the command out.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class TPriceList_Grid_ViewModel;

enum class TView_PriceList_Grid_RowHeaderEdit_CmdId : int32_t {
    plgrcmd_None = 0,
    plgrcmd_Grid_ChangeRowGroup_ShowEditor,
    plgrcmd_Grid_AlterPrices_ShowEditor,
    plgrcmd_Grid_CopyFrom_ShowEditor,
    plgrcmd_Grid_Edit_Copy,
    plgrcmd_Grid_Edit_Paste,
    plgrcmd_Grid_Edit_Cut,
    plgrcmd_Grid_Edit_ContentClear,
    plgrcmd_Grid_Export,
    plgrcmd_Grid_Column_AddLast,
    plgrcmd_Grid_Row_AddLast,
    plgrcmd_Column_Insert,
    plgrcmd_Column_AddLast,
    plgrcmd_Column_Delete,
    plgrcmd_Column_ContentCopy,
    plgrcmd_Column_ContentPaste,
    plgrcmd_Column_ContentCut,
    plgrcmd_Column_ContentClear,
    plgrcmd_Column_ChangesValues_ShowEditor,
    plgrcmd_Column_ShowView_AlterPricesInSameColumn,
    plgrcmd_Column_ShowView_DuplicatePreviousColumn_AlterPrice,
    plgrcmd_ChangesValues_ShowEditor,
    plgrcmd_ChangesValues,
    plgrcmd_ShowView_AlterPricesInSameRow,
    plgrcmd_ShowView_DuplicatePreviousRow_AlterPrice,
    plgrcmd_AddRow_Before,
    plgrcmd_AddRow_Last,
    plgrcmd_DeleteRow,
    plgrcmd_Row_ContentCopy,
    plgrcmd_Row_ContentPaste,
    plgrcmd_Row_ContentCut,
    plgrcmd_Row_ContentClear,
};

struct TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs {
    bool Accept = false;
    int32_t RowIndexB1 = 0;
    int32_t ColumnIndexB1 = 0;
    TView_PriceList_Grid_RowHeaderEdit_CmdId CmdId = TView_PriceList_Grid_RowHeaderEdit_CmdId::plgrcmd_None;
    int32_t NewValueStart = 0;
    int32_t NewValueEnd = 0;

    void Clear() { *this = TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs(); }
};

using TView_PriceList_Grid_RowHeaderEdit_CloseProc =
    std::function<void(const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs&)>;

// One button of a menu: its section ("Modifica", "Editazione", "Struttura"), text, command and
// whether it is shown and enabled.
struct TPriceList_Grid_MenuItem {
    QString Section;
    QString Text;
    TView_PriceList_Grid_RowHeaderEdit_CmdId CmdId = TView_PriceList_Grid_RowHeaderEdit_CmdId::plgrcmd_None;
    bool Visible = true;
    bool Enabled = true;
};

struct TPriceList_Grid_RowEditHelper {
    TPriceList_Grid_RowEditHelper() = delete;
    static constexpr int kMaxRows = 50;
    static constexpr int kMaxColumns = 356;

    // Days-of-stay columns neither: the seasonal grid, or a grid of column codes.
    static bool IsSpecialGrid(const TPriceList_Grid_ViewModel* a_vm);
    // The buttons of each menu in display order, enabled by the grid and the clipboard.
    static QList<TPriceList_Grid_MenuItem> GridMenu(const TPriceList_Grid_ViewModel* a_vm);
    static QList<TPriceList_Grid_MenuItem> RowMenu(const TPriceList_Grid_ViewModel* a_vm, int32_t a_rowIndexB1);
    static QList<TPriceList_Grid_MenuItem> ColumnMenu(const TPriceList_Grid_ViewModel* a_vm, int32_t a_columnIndexB1);
    // "Griglia prezzi"; "Rigo selezionato: %d" (+ "\n" header "\n" when the row exists);
    // "Colonna selezionata: %d" likewise.
    static QString GridMenuTitle();
    static QString RowMenuTitle(const TPriceList_Grid_ViewModel* a_vm, int32_t a_rowIndexB1);
    static QString ColumnMenuTitle(const TPriceList_Grid_ViewModel* a_vm, int32_t a_columnIndexB1);
};

// The steps of the row range editor, without widgets: the first and last price-list row a grid
// row covers; the last row may be open (an end of 0 or less: all the remaining rows).
class TPriceList_Grid_RowRange_Editor {
public:
    void Prepare(const TPriceList_Grid_ViewModel* a_vm, int32_t a_rowIndexB1);
    // Each answers whether the step was taken.
    bool StartMinus();
    bool StartPlus();
    bool EndMinus();
    bool EndPlus();
    // Both end buttons off for the last row with an open end.
    bool EndButtonsEnabled() const { return !(FIsLastRow && FValueEnd < 1); }
    QString StartText() const { return QString::number(FValueStart); }
    // "Tutte le altre" for the open last row.
    QString EndText() const;

    int32_t RowIndexB1() const { return FRowIndexB1; }
    bool IsLastRow() const { return FIsLastRow; }
    int32_t ValueStart_Min() const { return FValueStart_Min; }
    int32_t ValueStart() const { return FValueStart; }
    int32_t ValueEnd() const { return FValueEnd; }

private:
    int32_t FRowIndexB1 = 0;
    bool FIsLastRow = false;
    int32_t FValueStart_Min = 0;
    int32_t FValueStart = 0;
    int32_t FValueEnd = 0;
};
