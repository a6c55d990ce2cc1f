#pragma once
// One price grid of the price-list editor as a table: the row groups down, the days of stay (or
// the seasonal columns) across, a price in each cell. The frame changes the grid view model in
// place and never saves: its owner saves the grid when the selection changes or the editor
// closes, and saves grid and row-group templates at once when FOnForceSaveGridAndTemplates asks.
// Cells, rows and columns are edited through the cell editor, the three menus, the row range
// editor, the duplicate/alter view, the row-group editor and the export, each opened 100 ms after
// the tap behind its own pending flag. What the operator clicks and types while the cell editor is
// on its way or closing waits, bound to the cell it was aimed at, and goes on in order once the
// editor stands still: every price reaches the cell clicked for it, at any pace. A price typed on
// the highlighted price cell with no editor open opens that cell's editor and is typed into it, as
// after Enter. Before the grid is saved or another is shown, PortaATermine hands all of it on at
// once. Main thread only.

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Listini/PriceList_Grid_RowEditHelper_Unit.h"
#include "UI/Listino/PriceList_Rinvio_Unit.h"

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableView;
class TFrame_PriceList_Grid_CellEdit;
class TFrame_PriceList_Grid_PopupMenu_Base;
class TFrame_PriceList_Grid_PopupMenu_Grid_Commands;
class TFrame_PriceList_Grid_PopupMenu_SelectedColumn_Commands;
class TFrame_PriceList_Grid_PopupMenu_SelectedRow_Commands;
class TFrame_PriceList_Grid_RowEdit_Integers;
class TPriceList_Grid_ViewModel;
class TPriceList_RowGroupsEdit_ViewController;
class TPriceList_ViewGridExport_Controller;
class TView_PriceList_DuplicateAlterPrice_Controller;
struct TPriceListVMData;
struct TView_PriceList_Grid_CellEdit_CloseEventArgs;
struct TView_PriceList_DuplicateAlterPrice_Args;

// The texts the table shows: column 0 the row headers ("MENU" on top), then one column per price
// column made so far (never removed; the frame hides the surplus ones). Display only.
class TPriceList_Grid_Days_TableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPriceList_Grid_Days_TableModel(QObject* a_parent = nullptr);

    int rowCount(const QModelIndex& a_parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& a_parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& a_index, int a_role) const override;
    QVariant headerData(int a_section, Qt::Orientation a_orientation, int a_role) const override;
    Qt::ItemFlags flags(const QModelIndex& a_index) const override;

    // Adds columns at the end (never removes).
    void SetColumnCount(int a_count);
    // Replaces every row's texts; a_cells holds a_rows * columnCount() texts, row by row.
    void Reset(int a_rows, std::vector<QString> a_cells, QStringList a_headers);
    void SetRowCount(int a_rows);
    // One cell's text, shown at once.
    void SetCell(int a_row, int a_column, const QString& a_text);
    QString Cell(int a_row, int a_column) const;
    QString Header(int a_column) const;

private:
    int FRows = 0;
    int FColumns = 0;
    std::vector<QString> FCells;
    QStringList FHeaders;
};

class TFrame_PriceList_Grid_Days : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_Grid_Days(QWidget* AOwner = nullptr);
    ~TFrame_PriceList_Grid_Days() override;

    static constexpr int kRowHeaderColumnWidth = 160;
    static constexpr int kPriceColumnWidth = 70;
    static constexpr int kSeasonalPriceColumnWidth = 120;
    static constexpr int kPopupDelayMs = 100;

    // Installs the table's key and focus handlers and the keyboard lines' texts.
    void InitAfterSetParent();
    // The host of the modal views (not owned); without one the frame makes its own layer.
    void SetParentForNonFullScreenModalForms(QWidget* AControl);
    // Shows the grid AGridId of AData's grid list (not owned); called again for every grid.
    void Prepare(TPriceListVMData* AData, const QString& AGridId);
    // No rows left in the table.
    void Clear();
    // As the command "add a row at the end".
    void AddRow();
    // Carries out a command of a menu or of the row range editor.
    void ViewRowHeaderEdit_Accept(const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& AResult);
    // Shows again the one cell of the grid on show whose value changed.
    void RedrawCell(int32_t a_rowIndexB1, int32_t a_columnIndexB1);
    // Drops the callbacks and the data before the owner frees the frame.
    void PrimaDiChiamareFree();
    // How the frame and its cell editor defer their steps (empty: one-shot timers).
    void SetRinvio(TPriceList_Rinvio a_rinvio);
    // Everything typed so far goes into the grid on show now: what waits for the cell editor and
    // the editor's answer on its way, without waiting for their timers. An editor then still open
    // (no Enter) and the menus close unsaved, as a tap beside them does; nothing typed before goes
    // on afterwards. The owner calls it before it writes the grid or shows another.
    void PortaATermine();

    // Told when the table gains (true) or loses (false) the keyboard focus.
    std::function<void(bool)> FOnFocusChangedProc;
    // Asks the owner to save the grid and the row-group templates now.
    std::function<void()> FOnForceSaveGridAndTemplates;

    // The grid on show, looked up afresh in the data; null when none.
    TPriceList_Grid_ViewModel* GridVM() const;
    const QString& GridId() const { return FGridId; }
    QTableView* sg() const { return FSg; }
    TPriceList_Grid_Days_TableModel* TableModel() const { return FModel; }

    // The table's handlers (the widget's own events call them; tests may too).
    void sgHeaderClick(int a_column);
    void sgCellClick(int a_column, int a_row);
    // Answers whether the key was swallowed.
    bool sgKeyDown(int AKey);
    bool sgKeyUp(int AKey, QChar AKeyChar);
    void rBtn_Menu_SelectedRowClick();
    void rBtn_ToolbarBottom_Menu_GridClick();
    void rBtn_ToolbarBottom_Menu_SelectedColumnClick();
    void rBtn_ToolbarBottom_MenuClick();
    void rBtn_ToolbarBottom_RipristinaPersonalizzazioneClick();

    // What the operator sees, for the tests and the screens' pictures.
    QPushButton* ToolbarButton(int a_index) const;  // 0..4, left to right
    QLabel* KeyboardLine(int a_index) const;        // 0, 1
    uint32_t KeyboardLinesColor() const { return FKeyboardLinesColor; }
    int ColumnWidth() const { return FColumnWidth; }
    // The width a table column is given: FColumnWidth, or more when one of its texts needs it.
    int ColumnWidthOf(int a_tableColumn) const;
    // Price columns made so far (shown or hidden).
    int PriceColumnsCreated() const { return int(FDict_ColumnIndexB1_Column.size()); }
    bool IsPriceColumnHidden(int32_t a_columnIndexB1) const;
    int SelectedRow() const;     // table row, -1 when none
    int SelectedColumn() const;  // table column, -1 when none
    void SelectCell(int a_row, int a_column);
    bool AnyPopupOpen() const;
    TFrame_PriceList_Grid_CellEdit* View_CellEdit() const { return FView_CellEdit; }
    TFrame_PriceList_Grid_PopupMenu_Grid_Commands* View_Menu_Grid() const { return FView_Menu_Grid; }
    TFrame_PriceList_Grid_PopupMenu_SelectedRow_Commands* View_Menu_SelectedRow() const { return FView_Menu_SelectedRow; }
    TFrame_PriceList_Grid_PopupMenu_SelectedColumn_Commands* View_Menu_SelectedColumn() const {
        return FView_Menu_SelectedColumn;
    }
    TFrame_PriceList_Grid_RowEdit_Integers* View_RowHeaderEdit_Numbers() const { return FView_RowHeaderEdit_Numbers; }
    TView_PriceList_DuplicateAlterPrice_Controller* DuplicateAlterPrice_Controller() const {
        return FView_PriceList_DuplicateAlterPrice_Controller.get();
    }
    TPriceList_RowGroupsEdit_ViewController* RowGroupsEdit_Controller() const { return FView_RowGroupsEdit_Controller.get(); }
    TPriceList_ViewGridExport_Controller* GridExport_Controller() const { return FView_GridExport_Controller.get(); }
    // The popup panel that holds a view (0 cell editor, 1 grid menu, 2 row menu, 3 column menu,
    // 4 row range editor); null before its first opening.
    QWidget* Popup(int a_which) const;
    bool PopupIsOpen(int a_which) const;
    // The host the modal views are shown over.
    QWidget* ModalHost() const;

    class TPopup;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;
    // Open popups and the frame's own modal layer follow the frame's size.
    void resizeEvent(QResizeEvent* a_event) override;

private:
    enum TPopupKind { pkCellEdit = 0, pkMenuGrid, pkMenuRow, pkMenuColumn, pkRowRange, pkCount };

    void FillGrid();
    void MatchColumns(const TPriceList_Grid_ViewModel* a_vm);
    void ApplyColumnWidths();
    // The least column width that shows the text whole (the cell's text margins included).
    int WidthFor(const QString& a_text) const;
    void RedrawAndSelectRow(int32_t a_rowIndexB1);
    void SelectColumn(int32_t a_columnIndexB1);
    void SetKeyboardLinesColor(uint32_t a_argb);
    void ShowError(const QString& a_text);

    void ShowCellEdit_Timer(int32_t a_rowIndexB1, int32_t a_columnIndexB1);
    // The pending opening of the cell editor, run now (by its timer, or ahead of it).
    void ShowCellEdit_Passo();
    void ShowMenuGrid_Timer();
    void ShowMenuRow_Timer(int32_t a_rowIndexB1);
    void ShowMenuColumn_Timer(int32_t a_columnIndexB1);
    void ShowRowRange_Timer(int32_t a_rowIndexB1);
    void ShowCellEdit(int32_t a_rowIndexB1, int32_t a_columnIndexB1);
    void ShowMenuGrid();
    void ShowMenuGrid_Open();
    void ShowMenuRow(int32_t a_rowIndexB1);
    void ShowMenuColumn(int32_t a_columnIndexB1);
    void ShowRowRange(int32_t a_rowIndexB1);
    // A menu's view, made on first use: its natural size kept, its popup made, its close handed
    // to MenuClosed.
    template <class TView>
    TView* VistaPopup(TPopupKind a_kind, TView*& a_view, int& a_width, int& a_height);
    // The row menu, the column menu and the row range editor: prepared for the row or column
    // asked for and opened, when the grid has it.
    template <class TView>
    void ShowPopupView(TPopupKind a_kind, TView*& a_view, int& a_width, int& a_height, int32_t a_indexB1);
    // One deferred step, through the injected deferral or a one-shot timer.
    void Rinvia(uint32_t a_ms, std::function<void()> a_proc);
    TPopup* EnsurePopup(TPopupKind a_kind, QWidget* a_view);
    void OpenPopup(TPopupKind a_kind, int a_width, int a_height);
    void PopupClosed(TPopupKind a_kind);
    void MenuClosed(TPopupKind a_kind, const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& a_args);
    void CellEditClosed(const TView_PriceList_Grid_CellEdit_CloseEventArgs& a_args);

    // ---- the cell editor's road ----
    // A cell of the grid (row from 1, table column; 0 0 none). An editor's cell has a price column.
    struct TCella {
        int32_t Riga = 0;
        int32_t Colonna = 0;
        bool DiPrezzo() const { return Riga > 0 && Colonna > 0; }
        bool operator==(const TCella& a_o) const { return Riga == a_o.Riga && Colonna == a_o.Colonna; }
    };
    // What waits for the editor to stand still, in the order it came.
    struct TInAttesa {
        enum TTipo { Apri, MenuRiga, Tasto } Tipo = Tasto;
        TCella Cella;      // Apri, MenuRiga: the cell clicked; Tasto: the editor it is meant for (none: the grid)
        TCella Griglia;    // Tasto for the grid: the table's cell when it was typed
        int Key = 0;
        QChar Char;
        bool PrimaDellApertura = false;  // went down before its editor was on show
        int Popup = -1;                  // the popup that took keys when it went down
    };
    // A key held down: what it was aimed at when it went down.
    struct TPressione {
        TCella Mira;
        bool PrimaDellApertura = false;
        int Popup = -1;
    };
    // The editor is on its way or closing, or something waits for it.
    bool CellEdit_Occupato() const;
    // The cell whose editor is on show and takes keys (none when closing or closed).
    TCella CellEdit_Aperto() const;
    // Where the keys arriving now are aimed; with nothing pending, what the screen shows.
    void CellEdit_Riallinea();
    void CellEdit_AggiornaMira(const TPressione& a_p, int a_key, QChar a_char);
    // Hands on what waits, in order, until the editor has to be waited for again.
    void CellEdit_Avanza();
    // A key for the editor on show; an Enter that went down before it opened, with nothing typed
    // in it yet, asked for the editor and saves nothing.
    void CellEdit_ConsegnaTasto(int a_key, QChar a_char, bool a_primaDellApertura);
    // Forgets what waits (another grid is shown).
    void CellEdit_Dimentica();
    bool TastoPremuto(QKeyEvent* a_event);
    bool TastoRilasciato(QKeyEvent* a_event);
    // A key released on the grid with no popup open, acting on the cell given (table row, column).
    bool TastoSullaGriglia(int a_key, QChar a_char, int a_row, int a_column);
    // A key that types a price, typed on the grid: it opens the highlighted cell's editor.
    static bool ScriveUnPrezzo(int a_key, QChar a_char);

    QWidget* GetModalHost();
    void DuplicateAlterPrice_Show(const TView_PriceList_DuplicateAlterPrice_Args& AArgs);
    void RowGroupsEdit_Show();
    void GridExport_Show();
    void AskAndDeleteRow(int32_t a_rowIndexB1);
    void AskAndDeleteColumn(int32_t a_columnIndexB1);

    bool FCreated = false;
    bool FPrepared = false;
    TPriceListVMData* FData_Weak = nullptr;
    QString FGridId;
    QPointer<QWidget> FParentForNonFullScreenModalForms_Weak;
    QWidget* FParentForNonFullScreenModalForms = nullptr;  // child, made on demand

    TFrame_PriceList_Grid_CellEdit* FView_CellEdit = nullptr;
    int FView_CellEdit_Width = 332;
    int FView_CellEdit_Height = 483;
    bool FView_CellEdit_ShowTimerExecuting = false;
    // The opening on its way: its cell, the grid it was asked on, and which timer carries it.
    TCella FCellEdit_DaAprire;
    uint32_t FCellEdit_DaAprire_Preparazione = 0;
    uint32_t FCellEdit_DaAprire_Numero = 0;
    // PortaATermine is running: a popup it opens on the way does not take the keyboard.
    bool FConcludendo = false;
    QList<TInAttesa> FCellEdit_InAttesa;
    TCella FMira;              // the editor the next key is meant for, as the operator sees it
    int FMira_Tasti = 0;       // keys typed for it so far
    QHash<int, TPressione> FPremuti;
    int FCellEdit_TastiConsegnati = 0;  // keys the editor on show has taken
    uint32_t FPreparazioni = 0;         // grids shown so far: a step of an earlier one does nothing
    uint32_t FCellEdit_Preparazione = 0;
    TPriceList_Rinvio FRinvio;
    TFrame_PriceList_Grid_PopupMenu_Grid_Commands* FView_Menu_Grid = nullptr;
    int FView_Menu_Grid_Width = 0;
    int FView_Menu_Grid_Height = 0;
    bool FView_Menu_Grid_ShowTimerExecuting = false;
    TFrame_PriceList_Grid_PopupMenu_SelectedRow_Commands* FView_Menu_SelectedRow = nullptr;
    int FView_Menu_SelectedRow_Width = 0;
    int FView_Menu_SelectedRow_Height = 0;
    bool FView_Menu_SelectedRow_ShowTimerExecuting = false;
    TFrame_PriceList_Grid_PopupMenu_SelectedColumn_Commands* FView_Menu_SelectedColumn = nullptr;
    int FView_Menu_SelectedColumn_Width = 0;
    int FView_Menu_SelectedColumn_Height = 0;
    bool FView_Menu_SelectedColumn_ShowTimerExecuting = false;
    TFrame_PriceList_Grid_RowEdit_Integers* FView_RowHeaderEdit_Numbers = nullptr;
    int FView_RowHeaderEdit_Numbers_Width = 0;
    int FView_RowHeaderEdit_Numbers_Height = 0;
    bool FView_RowHeaderEdit_Numbers_ShowTimerExecuting = false;
    std::unique_ptr<TView_PriceList_DuplicateAlterPrice_Controller> FView_PriceList_DuplicateAlterPrice_Controller;
    bool FView_DuplicateAlterPrice_ShowTimerExecuting = false;
    std::unique_ptr<TPriceList_RowGroupsEdit_ViewController> FView_RowGroupsEdit_Controller;
    std::unique_ptr<TPriceList_ViewGridExport_Controller> FView_GridExport_Controller;
    int FColumnWidth = kPriceColumnWidth;
    // Per table column: at least FColumnWidth, wider where a price would be cut.
    std::vector<int> FColumnWidths;
    // Table column of each price column made so far, by column number (from 1).
    QHash<int32_t, int> FDict_ColumnIndexB1_Column;

    TPopup* FPopups[pkCount] = {};
    // The popup that takes the table's key releases now (the order sgKeyUp follows); -1 none. A
    // release goes to a popup only after a press made while that popup was open.
    int KeyPopup() const;
    // The keyboard is on an open popup of the grid (its layer or its view).
    bool PopupTieneLaTastiera() const;
    QTableView* FSg = nullptr;
    TPriceList_Grid_Days_TableModel* FModel = nullptr;
    QWidget* lyKeyboardInfo = nullptr;
    QLabel* txtInstructionsForKB1 = nullptr;
    QLabel* txtInstructionsForKB2 = nullptr;
    QWidget* rToolbarBottom = nullptr;
    QPushButton* FToolbarButtons[5] = {};
    uint32_t FKeyboardLinesColor = 0xFF41412C;
};
