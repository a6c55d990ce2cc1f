/*
 * Draws the prices of one grid in a table and turns clicks, keys and menu commands into changes of
 * its view model. Column 0 holds the row headers and price column n sits at table column n, while
 * table rows are zero-based and view model rows one-based. Menu commands go through
 * ViewRowHeaderEdit_Accept and typed prices through CellEditClosed. Clicks and key releases made
 * while the cell editor opens or closes wait in FCellEdit_InAttesa, and CellEdit_Avanza replays
 * them in order. FPreparazioni rises when the grid on show is replaced or given up, which makes
 * earlier deferred popup openings do nothing.
 */
#include "UI/Listino/Frame_PriceList_Grid_Days_Unit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Listino/Frame_PriceList_DuplicateAlterPrice_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_CellEdit_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_PopupMenus_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "UI/Listino/PriceList_RowGroupsEdit_ViewController_Unit.h"
#include "UI/Listino/PriceList_ViewGridExport_Controller_Unit.h"
#include "Modelli/Listini/TPriceList_Grid_CopyPasteHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using Cmd = TView_PriceList_Grid_RowHeaderEdit_CmdId;
using DupMode = TView_PriceList_DuplicateAlterPrice_Mode;

namespace PriceList_Grid_Days_detail {
// The two keyboard hint lines take the first colour while the grid has the keyboard, and the
// second when it has lost it or a menu or the cell editor is up.
constexpr uint32_t kLinesFocused = 0xFF008000;
constexpr uint32_t kLinesIdle = 0xFF41412C;
constexpr uint32_t kHeaderColor = 0xFFE8EEE6;
constexpr int kHeaderHeight = 36;
// Counts the frames made, which gives each one an object name of its own.
int g_instances = 0;

// Keys that move the table's cursor. sgKeyDown keeps them from the table while a menu or the cell
// editor is up, and TastoPremuto lets them through early once the operator has left the editor.
bool IsNavigationKey(int a_key) {
    switch (a_key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: return true;
        default: return false;
    }
}

// HexRgb drops the alpha byte: 0xFF008000 becomes #008000.
QString ColorCss(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(QColor::HexRgb); }
}  // namespace PriceList_Grid_Days_detail

using namespace PriceList_Grid_Days_detail;

// ---- table model ----

TPriceList_Grid_Days_TableModel::TPriceList_Grid_Days_TableModel(QObject* a_parent) : QAbstractTableModel(a_parent) {}

// A valid parent is a cell, and the cells of a table have no children, so both counts must be 0
// for it.
int TPriceList_Grid_Days_TableModel::rowCount(const QModelIndex& a_parent) const { return a_parent.isValid() ? 0 : FRows; }

int TPriceList_Grid_Days_TableModel::columnCount(const QModelIndex& a_parent) const {
    return a_parent.isValid() ? 0 : FColumns;
}

QVariant TPriceList_Grid_Days_TableModel::data(const QModelIndex& a_index, int a_role) const {
    // Texts lie row after row in one vector, at row * FColumns + column: with 4 columns, row 2
    // column 1 is entry 9. The bounds test comes first because an index from before a reset could
    // point past the end.
    if (!a_index.isValid() || a_index.row() >= FRows || a_index.column() >= FColumns) return {};
    switch (a_role) {
        case Qt::DisplayRole: return FCells[size_t(a_index.row()) * size_t(FColumns) + size_t(a_index.column())];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(a_index.column() == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                             : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        default: return {};
    }
}

QVariant TPriceList_Grid_Days_TableModel::headerData(int a_section, Qt::Orientation a_orientation, int a_role) const {
    if (a_orientation != Qt::Horizontal || a_section < 0 || a_section >= FColumns) return {};
    if (a_role == Qt::DisplayRole) return FHeaders.value(a_section);
    if (a_role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags TPriceList_Grid_Days_TableModel::flags(const QModelIndex& a_index) const {
    return a_index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Columns are only added here; a smaller count is ignored and the surplus is hidden by
// MatchColumns instead. A wider row changes the place of every text, so all are moved to a new
// vector: with 2 rows going from 3 to 5 columns, row 1 column 2 moves from entry 5 to entry 7.
void TPriceList_Grid_Days_TableModel::SetColumnCount(int a_count) {
    if (a_count <= FColumns) return;
    beginInsertColumns(QModelIndex(), FColumns, a_count - 1);
    std::vector<QString> cells(size_t(FRows) * size_t(a_count));
    for (int r = 0; r < FRows; ++r)
        for (int c = 0; c < FColumns; ++c)
            cells[size_t(r) * size_t(a_count) + size_t(c)] = std::move(FCells[size_t(r) * size_t(FColumns) + size_t(c)]);
    FCells = std::move(cells);
    FColumns = a_count;
    while (FHeaders.size() < a_count) FHeaders << QString();
    endInsertColumns();
}

// Replaces rows, texts and headers in one model reset, which is far cheaper than a signal for each
// cell. The texts must already be laid out for the current FColumns; the resize only pads or cuts
// the end and cannot repair another row width.
void TPriceList_Grid_Days_TableModel::Reset(int a_rows, std::vector<QString> a_cells, QStringList a_headers) {
    beginResetModel();
    FRows = a_rows;
    FCells = std::move(a_cells);
    FCells.resize(size_t(FRows) * size_t(FColumns));
    FHeaders = std::move(a_headers);
    while (FHeaders.size() < FColumns) FHeaders << QString();
    endResetModel();
}

// Any real change of the count blanks every text, including those of rows that remain, so the
// caller has to fill the table again. An equal count keeps the texts, and a negative one becomes
// zero.
void TPriceList_Grid_Days_TableModel::SetRowCount(int a_rows) {
    if (a_rows == FRows) return;
    beginResetModel();
    FRows = std::max(0, a_rows);
    FCells.assign(size_t(FRows) * size_t(FColumns), QString());
    endResetModel();
}

void TPriceList_Grid_Days_TableModel::SetCell(int a_row, int a_column, const QString& a_text) {
    if (a_row < 0 || a_row >= FRows || a_column < 0 || a_column >= FColumns) return;
    QString& cell = FCells[size_t(a_row) * size_t(FColumns) + size_t(a_column)];
    // An unchanged text sends no signal, so the view is not asked to repaint for nothing.
    if (cell == a_text) return;
    cell = a_text;
    const QModelIndex i = index(a_row, a_column);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
}

QString TPriceList_Grid_Days_TableModel::Cell(int a_row, int a_column) const {
    if (a_row < 0 || a_row >= FRows || a_column < 0 || a_column >= FColumns) return {};
    return FCells[size_t(a_row) * size_t(FColumns) + size_t(a_column)];
}

QString TPriceList_Grid_Days_TableModel::Header(int a_column) const { return FHeaders.value(a_column); }

// ---- popup ----

// A layer over the whole frame holding one view in a panel; a press outside the panel closes it,
// and keys that reach it go to the frame's key handling. While its view is open the layer holds the
// keyboard: it is what lies on top, so what the operator types reaches it, and the application's
// keyboard road does not take Enter for a grid that lies covered under it. While its view is closing
// the layer lets every press through to what lies under it and gives the keyboard back to the grid:
// the view takes nothing more, and a click or a key made then is meant for the grid.
class TFrame_PriceList_Grid_Days::TPopup : public QWidget {
public:
    // The view is moved into the panel, which then owns it as its parent; the layer stays hidden
    // until Open.
    TPopup(TFrame_PriceList_Grid_Days* a_frame, QWidget* a_view) : QWidget(a_frame), FFrame(a_frame), FView(a_view) {
        setAttribute(Qt::WA_StyledBackground, true);
        setObjectName(u"popupLayer"_s);
        setStyleSheet(u"QWidget#popupLayer{background:transparent;}"_s);
        FPanel = new QWidget(this);
        FPanel->setObjectName(u"popupPanel"_s);
        FPanel->setAttribute(Qt::WA_StyledBackground, true);
        FPanel->setStyleSheet(u"QWidget#popupPanel{background:#FFFFFF;border:1px solid #9AA6B2;border-radius:6px;}"_s);
        auto* l = new QVBoxLayout(FPanel);
        l->setContentsMargins(1, 1, 1, 1);
        a_view->setParent(FPanel);
        l->addWidget(a_view);
        hide();
    }
    bool IsOpen() const { return FOpen; }
    QWidget* Panel() const { return FPanel; }
    // The wanted size is remembered because Place needs it again at each resize of the frame.
    void Open(int a_width, int a_height) {
        FWidth = a_width;
        FHeight = a_height;
        Place();
        FOpen = true;
        // Undoes the transparency left from the last time the cell editor closed; without it the
        // reopened layer would let every press fall through to the table.
        SetTrasparente(false);
        show();
        raise();
        FView->show();
        // Opened on the way by PortaATermine, it lets the keyboard stay where the operator has it.
        if (!FFrame->FConcludendo) setFocus(Qt::OtherFocusReason);
    }
    // Centres the panel on the table and keeps it within the frame. For a table 1000 wide at x 0
    // and a panel of 380, the centre is 499 and x becomes 309; in a frame only 300 wide the panel
    // shrinks to 300 and x is 0.
    void Place() {
        setGeometry(FFrame->rect());
        const QRect over = FFrame->sg()->geometry();
        const int w = std::min(FWidth, std::max(1, width()));
        const int h = std::min(FHeight, std::max(1, height()));
        const QPoint c = over.center();
        int x = std::clamp(c.x() - w / 2, 0, std::max(0, width() - w));
        int y = std::clamp(c.y() - h / 2, 0, std::max(0, height() - h));
        FPanel->setGeometry(x, y, w, h);
    }
    void Close() {
        if (!FOpen) return;
        // Cleared before the keyboard goes back, so the focus handling of the table already counts
        // this popup as closed and a second Close returns at once.
        FOpen = false;
        // Has to come before hide(), because Qt moves the focus away from a widget that is being
        // hidden and the test for who holds it would fail.
        RendiLaTastiera();
        hide();
        if (OnClosePopup) OnClosePopup();
    }
    // The layer and its panel let the mouse through (its view is closing) or take it.
    void SetTrasparente(bool a_trasparente) { setAttribute(Qt::WA_TransparentForMouseEvents, a_trasparente); }
    // The keyboard, when the layer or its view holds it, goes back to the grid; where the operator
    // has put it elsewhere meanwhile it stays.
    void RendiLaTastiera() {
        // When no widget of the application has the focus, the window's own focus widget is asked
        // instead: it is the one that would get the keyboard back on activation.
        if (Tiene(QApplication::focusWidget()) || (!QApplication::focusWidget() && Tiene(window()->focusWidget())))
            FFrame->sg()->setFocus(Qt::OtherFocusReason);
    }
    // The widget is the layer or lies in it.
    bool Tiene(const QWidget* a_w) const { return a_w && (a_w == this || isAncestorOf(a_w)); }
    std::function<void()> OnClosePopup;

protected:
    // Every press is accepted, so none reaches the table beneath. One outside the panel closes the
    // popup without the view's own close callback, which means that a price typed in the cell
    // editor is not saved.
    void mousePressEvent(QMouseEvent* a_event) override {
        a_event->accept();
        if (FPanel->geometry().contains(a_event->position().toPoint())) return;
        Close();
    }
    void mouseReleaseEvent(QMouseEvent* a_event) override { a_event->accept(); }
    // Uses the same two handlers as the table's event filter, so a key can go down on one and come
    // up on the other and still be matched.
    void keyPressEvent(QKeyEvent* a_event) override {
        (void)FFrame->TastoPremuto(a_event);
        a_event->accept();
    }
    void keyReleaseEvent(QKeyEvent* a_event) override {
        (void)FFrame->TastoRilasciato(a_event);
        a_event->accept();
    }

private:
    TFrame_PriceList_Grid_Days* FFrame;
    QWidget* FView;
    QWidget* FPanel = nullptr;
    bool FOpen = false;
    int FWidth = 0;
    int FHeight = 0;
};

// ---- frame ----

TFrame_PriceList_Grid_Days::TFrame_PriceList_Grid_Days(QWidget* AOwner) : QWidget(AOwner) {
    // The frame is built whole here but handles no keys of the table until InitAfterSetParent has
    // installed the event filter.
    setObjectName(u"TFrame_PriceList_Grid_Days"_s + QString::number(++g_instances));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    FSg = new QTableView(this);
    FSg->setObjectName(u"sg"_s);
    FModel = new TPriceList_Grid_Days_TableModel(this);
    FSg->setModel(FModel);
    FSg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSg->setSelectionMode(QAbstractItemView::SingleSelection);
    FSg->setSelectionBehavior(QAbstractItemView::SelectItems);
    FSg->setAlternatingRowColors(true);
    FSg->setShowGrid(true);
    FSg->setWordWrap(false);
    FSg->verticalHeader()->hide();
    FSg->verticalHeader()->setDefaultSectionSize(34);
    FSg->horizontalHeader()->setSectionsClickable(true);
    FSg->horizontalHeader()->setHighlightSections(false);
    // The operator cannot drag the columns; their widths come from ApplyColumnWidths alone.
    FSg->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FSg->horizontalHeader()->setMinimumSectionSize(20);
    FSg->setStyleSheet(
        u"QTableView{background:#FFFFFF;alternate-background-color:#F2F5F0;gridline-color:#D5DCD2;"
        "selection-background-color:#1E90FF;selection-color:#FFFFFF;font-size:11pt;}"_s);
    col->addWidget(FSg, 1);

    lyKeyboardInfo = new QWidget(this);
    lyKeyboardInfo->setFixedHeight(41);
    auto* kb = new QVBoxLayout(lyKeyboardInfo);
    kb->setContentsMargins(8, 2, 8, 2);
    kb->setSpacing(0);
    txtInstructionsForKB1 = new QLabel(u"TASTI FRECCIA PER SPOSTARE IL CURSORE"_s, lyKeyboardInfo);
    txtInstructionsForKB2 = new QLabel(lyKeyboardInfo);
    for (QLabel* l : {txtInstructionsForKB1, txtInstructionsForKB2}) {
        QFont f = l->font();
        f.setPointSize(11);
        l->setFont(f);
        kb->addWidget(l);
    }
    col->addWidget(lyKeyboardInfo);

    rToolbarBottom = new QWidget(this);
    rToolbarBottom->setObjectName(u"rToolbarBottom"_s);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarBottom->setFixedHeight(113);
    rToolbarBottom->setStyleSheet(
        u"QWidget#rToolbarBottom{background:#C8D4DE;}"
        "QPushButton{background:#FFFFFF;border:none;border-radius:4px;color:#1452A2;font-size:10pt;padding:4px;}"
        "QPushButton:pressed{background:#E2EAF2;}"_s);
    auto* tb = new QHBoxLayout(rToolbarBottom);
    tb->setContentsMargins(8, 12, 8, 12);
    tb->setSpacing(8);
    // One index joins a text, an object name, a button and the handler connected to it further
    // down, so a change of order has to be made in all of these places.
    static const char16_t* kTexts[5] = {u"Personalizza\nfila listino", u"Ripristina file\npersonalizzate", u"Griglia",
                                        u"Rigo\nselezionato", u"Colonna\nselezionata"};
    static const char16_t* kNames[5] = {u"rBtn_ToolbarBottom_Menu", u"rBtn_ToolbarBottom_RipristinaPersonalizzazione",
                                        u"rBtn_ToolbarBottom_Menu_Grid", u"rBtn_Menu_SelectedRow",
                                        u"rBtn_ToolbarBottom_Menu_SelectedColumn"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(kTexts[i]), rToolbarBottom);
        b->setObjectName(QString::fromUtf16(kNames[i]));
        b->setFixedSize(113, 89);
        // A tap on a toolbar button leaves the keyboard with the table, so the current cell and
        // the hint colours stay as they are.
        b->setFocusPolicy(Qt::NoFocus);
        tb->addWidget(b);
        FToolbarButtons[i] = b;
    }
    tb->addStretch(1);
    col->addWidget(rToolbarBottom);

    // Wraps a member function into a slot that runs it through TUIExceptionGuard; Qt does not
    // support exceptions passing through its signal and event code.
    auto guarded = [this](void (TFrame_PriceList_Grid_Days::*a_fn)()) {
        return [this, a_fn] { (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { (this->*a_fn)(); }); };
    };
    connect(FToolbarButtons[0], &QPushButton::clicked, this, guarded(&TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_MenuClick));
    connect(FToolbarButtons[1], &QPushButton::clicked, this,
            guarded(&TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_RipristinaPersonalizzazioneClick));
    connect(FToolbarButtons[2], &QPushButton::clicked, this,
            guarded(&TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_Menu_GridClick));
    connect(FToolbarButtons[3], &QPushButton::clicked, this, guarded(&TFrame_PriceList_Grid_Days::rBtn_Menu_SelectedRowClick));
    connect(FToolbarButtons[4], &QPushButton::clicked, this,
            guarded(&TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_Menu_SelectedColumnClick));
    // sgCellClick takes the column first and then the row, the reverse of the usual order in a
    // model index.
    connect(FSg, &QTableView::clicked, this, [this](const QModelIndex& a_index) {
        (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { sgCellClick(a_index.column(), a_index.row()); });
    });
    connect(FSg->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int a_section) {
        (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { sgHeaderClick(a_section); });
    });
    SetKeyboardLinesColor(kLinesIdle);
}

// The table is a child and is deleted later, by the QWidget destructor, when this class's members
// are gone. Callbacks and filter are taken away first so that its last events, such as a loss of
// focus, find nothing here to call.
TFrame_PriceList_Grid_Days::~TFrame_PriceList_Grid_Days() {
    FOnFocusChangedProc = nullptr;
    FOnForceSaveGridAndTemplates = nullptr;
    if (FSg) FSg->removeEventFilter(this);
}

// Needed before the first Prepare: without the filter the table's keys and focus changes would not
// reach this frame. Calling it again does not double the filter, since Qt moves an installed one
// instead of adding it twice.
void TFrame_PriceList_Grid_Days::InitAfterSetParent() {
    FDict_ColumnIndexB1_Column.clear();
    FSg->installEventFilter(this);
    FCreated = true;
    txtInstructionsForKB2->setText(u"TASTO INVIO PER MODIFICARE IL VALORE, CANC PER ELIMINARE IL VALORE"_s);
}

void TFrame_PriceList_Grid_Days::SetParentForNonFullScreenModalForms(QWidget* AControl) {
    FParentForNonFullScreenModalForms_Weak = AControl;
}

// Lets go of the data and the callbacks ahead of deletion. GridVM then returns null and
// CellEdit_Dimentica makes waiting popup openings void, so a timer that still fires changes
// nothing.
void TFrame_PriceList_Grid_Days::PrimaDiChiamareFree() {
    FOnFocusChangedProc = nullptr;
    FOnForceSaveGridAndTemplates = nullptr;
    FData_Weak = nullptr;
    FGridId.clear();
    CellEdit_Dimentica();
}

// An editor that already exists gets the new way of deferring at once; one made later receives it
// in ShowCellEdit.
void TFrame_PriceList_Grid_Days::SetRinvio(TPriceList_Rinvio a_rinvio) {
    FRinvio = std::move(a_rinvio);
    if (FView_CellEdit) FView_CellEdit->SetRinvio(FRinvio);
}

void TFrame_PriceList_Grid_Days::Rinvia(uint32_t a_ms, std::function<void()> a_proc) {
    if (FRinvio)
        FRinvio(a_ms, this, std::move(a_proc));
    else
        TTimerOneShot::Start(a_ms, this, std::move(a_proc), u"Grid_Days"_s);
}

// The grid is looked up by its id at each use, not kept as a pointer, because deferred code may
// run after the grid has gone or another has taken its place. Callers must therefore handle null,
// which means no data, no grids, no id or no such grid.
TPriceList_Grid_ViewModel* TFrame_PriceList_Grid_Days::GridVM() const {
    if (!FData_Weak || !FData_Weak->Grids || FGridId.isEmpty()) return nullptr;
    return FData_Weak->Grids->Find_byGridId(FGridId);
}

void TFrame_PriceList_Grid_Days::Prepare(TPriceListVMData* AData, const QString& AGridId) {
    FSg->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FSg->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GridHeader_ImpostaColoreSfondo(FSg, kHeaderColor);
    GridHeader_ImpostaAltezza(FSg, kHeaderHeight);
    // What was typed for the grid shown before never goes into this one.
    CellEdit_Dimentica();
    // Set after CellEdit_Dimentica, so that by the time the new grid is reachable the queue of
    // waiting keys and clicks is already empty.
    FData_Weak = AData;
    FGridId = AGridId;
    FPrepared = true;
    FillGrid();
}

// Empties the table but keeps the data pointer and the grid id, so a later FillGrid shows the same
// grid again. With no rows left SelectCell finds no valid cell and clears the current one.
void TFrame_PriceList_Grid_Days::Clear() {
    CellEdit_Dimentica();
    FModel->SetRowCount(0);
    SelectCell(0, 0);
}

// Takes the same path as the menu command, so the new row is also drawn and selected.
void TFrame_PriceList_Grid_Days::AddRow() {
    TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs a;
    a.Accept = true;
    a.CmdId = Cmd::plgrcmd_AddRow_Last;
    ViewRowHeaderEdit_Accept(a);
}

// ---- filling ----

void TFrame_PriceList_Grid_Days::MatchColumns(const TPriceList_Grid_ViewModel* a_vm) {
    // The table has one column more than the grid, for the row headers. Columns are made once and
    // reused: after a grid of 31 columns, one of 7 leaves 31 price columns in the model with 8 to
    // 31 hidden, and the next grid of 31 only shows them again.
    const int needed = a_vm->Columns()->Count();
    if (FModel->columnCount() == 0) FModel->SetColumnCount(1);
    const int created = int(FDict_ColumnIndexB1_Column.size());
    if (created < needed) {
        FModel->SetColumnCount(1 + needed);
        for (int c = created + 1; c <= needed; ++c) FDict_ColumnIndexB1_Column.insert(c, c);
    }
    for (int c = 1; c <= int(FDict_ColumnIndexB1_Column.size()); ++c) {
        const bool hide = c > needed;
        if (FSg->isColumnHidden(c) != hide) FSg->setColumnHidden(c, hide);
    }
}

// A width measured for a column can only raise the common one. Before the first filling
// FColumnWidths is empty and each price column has the common width.
int TFrame_PriceList_Grid_Days::ColumnWidthOf(int a_tableColumn) const {
    if (a_tableColumn == 0) return kRowHeaderColumnWidth;
    if (a_tableColumn > 0 && size_t(a_tableColumn) < FColumnWidths.size())
        return std::max(FColumnWidth, FColumnWidths[size_t(a_tableColumn)]);
    return FColumnWidth;
}

void TFrame_PriceList_Grid_Days::ApplyColumnWidths() {
    QHeaderView* h = FSg->horizontalHeader();
    if (FModel->columnCount() > 0 && h->sectionSize(0) != kRowHeaderColumnWidth) h->resizeSection(0, kRowHeaderColumnWidth);
    // Hidden columns are left out because the header reports size 0 for them, which would differ
    // from the wanted width at every call.
    for (int c = 1; c < FModel->columnCount(); ++c) {
        const int w = ColumnWidthOf(c);
        if (!FSg->isColumnHidden(c) && h->sectionSize(c) != w) h->resizeSection(c, w);
    }
}

// Gives 0 for an empty text, so an emptied cell cannot widen its column. With a style margin of 2,
// margin is 3 and a text 60 wide needs 60 + 6 + 2 = 68. The table is polished first, or the font
// of its style sheet might not be in place yet.
int TFrame_PriceList_Grid_Days::WidthFor(const QString& a_text) const {
    if (a_text.isEmpty()) return 0;
    FSg->ensurePolished();
    // The item view draws its text inside the cell less the style's text margin on each side.
    const int margin = FSg->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FSg) + 1;
    return QFontMetrics(FSg->font()).horizontalAdvance(a_text) + 2 * margin + 2;
}

// Rebuilds the whole table from the view model: columns, texts, widths and the first cell as the
// current one. Callers that want another row or column selected must do it afterwards. When there
// is no grid the table stays empty.
void TFrame_PriceList_Grid_Days::FillGrid() {
    SelectCell(0, 0);
    FModel->SetRowCount(0);
    const TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm) return;
    // Comes before the column count is read, because that count is the row width used to lay out
    // the texts below.
    MatchColumns(vm);
    FColumnWidth = vm->SeasonId == PriceList_SeasonId_AllSeasons ? kSeasonalPriceColumnWidth : kPriceColumnWidth;
    ApplyColumnWidths();

    const int rows = vm->Rows()->Count();
    const int columns = vm->Columns()->Count();
    const int tableColumns = FModel->columnCount();
    // Starts with empty texts, so positions without a row or a cell in the view model are drawn
    // blank.
    std::vector<QString> cells(size_t(rows) * size_t(tableColumns));
    QStringList headers;
    headers.reserve(tableColumns);
    headers << u"MENU"_s;
    for (int r = 1; r <= rows; ++r)
        if (const TPriceList_Grid_RowViewModel* row = vm->Rows()->Find(r))
            cells[size_t(r - 1) * size_t(tableColumns)] = row->GetRowHeaderDisplayText(vm->RowUoM, r == rows);
    for (int c = 1; c <= columns; ++c) {
        const TPriceList_Grid_ColumnViewModel* column = vm->Columns()->Find(c);
        // MatchColumns has just registered columns 1 to Count, so this only fires if that bond
        // between grid and table has been broken.
        if (!FDict_ColumnIndexB1_Column.contains(c)) throw Exception(u"Error Message"_s);
        headers << (column ? column->GetColumnHeaderDisplayText(vm->ColumnUoM, c == columns) : QString());
    }
    // One pass over the cells; the first cell of a position is the one shown, as a lookup finds it.
    std::vector<bool> set(cells.size(), false);
    for (const TPriceList_Grid_CellViewModel* cell : vm->Cells()->ToArray()) {
        const int r = cell->RowIndexBase1, c = cell->ColumnIndexBase1;
        // A cell stored outside the present rows and columns is not drawn, though it stays in the
        // view model.
        if (r < 1 || r > rows || c < 1 || c > columns) continue;
        const size_t at = size_t(r - 1) * size_t(tableColumns) + size_t(c);
        if (set[at]) continue;
        set[at] = true;
        cells[at] = cell->GetDisplayText();
    }
    // 70 points hold a two-digit price in the table's font; a column whose prices would be cut
    // ("101,0…") is widened to its widest text. Characters are measured once each: money texts
    // have no kerning worth a pixel, and 6,000 cells must not cost 6,000 text layouts.
    FColumnWidths.assign(size_t(tableColumns), FColumnWidth);
    if (rows > 0 && tableColumns > 1) {
        FSg->ensurePolished();
        const QFontMetrics fm(FSg->font());
        const int margin = FSg->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FSg) + 1;
        // Widths of the first 256 characters are kept in an array, with -1 for those not measured
        // yet; any others go into the hash. A price uses few different characters, so nearly all
        // the work becomes additions.
        std::array<int, 256> advance;
        advance.fill(-1);
        QHash<QChar, int> others;
        auto charWidth = [&](QChar a_ch) {
            if (a_ch.unicode() < 256) {
                int& w = advance[a_ch.unicode()];
                if (w < 0) w = fm.horizontalAdvance(a_ch);
                return w;
            }
            auto it = others.find(a_ch);
            if (it == others.end()) it = others.insert(a_ch, fm.horizontalAdvance(a_ch));
            return it.value();
        };
        for (int c = 1; c <= columns && c < tableColumns; ++c) {
            int widest = 0;
            for (int r = 0; r < rows; ++r) {
                const QString& t = cells[size_t(r) * size_t(tableColumns) + size_t(c)];
                if (t.isEmpty()) continue;
                int w = 0;
                for (QChar ch : t) w += charWidth(ch);
                widest = std::max(widest, w);
            }
            // Adds the same margins as WidthFor, so a column measured here is not widened again
            // when RedrawCell draws the same text.
            if (widest > 0) FColumnWidths[size_t(c)] = std::max(FColumnWidth, widest + 2 * margin + 2);
        }
    }
    // A header too ("Magg. prefestivo" in the seasonal grid): drawn bold with 4 points of padding.
    if (tableColumns > 1) {
        // The header has its own font and margins, so its texts are measured apart from the prices
        // and the wider of the two results counts.
        QHeaderView* h = FSg->horizontalHeader();
        h->ensurePolished();
        QFont hf = h->font();
        hf.setBold(true);
        const QFontMetrics hfm(hf);
        const int hmargin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2 * 4 + 2;
        for (int c = 1; c <= columns && c < tableColumns && c < headers.size(); ++c)
            if (!headers[c].isEmpty())
                FColumnWidths[size_t(c)] = std::max(FColumnWidths[size_t(c)], hfm.horizontalAdvance(headers[c]) + hmargin);
    }
    // Texts and headers are moved into the model and must not be read after this; the header
    // widths above had to be taken first.
    FModel->Reset(rows, std::move(cells), std::move(headers));
    SelectCell(0, 0);
    ApplyColumnWidths();
}

// Redraws one cell without a new filling, so the cursor and the scroll position stay where they
// are. A position with no cell in the view model is drawn empty, and one outside the table is
// ignored by SetCell.
void TFrame_PriceList_Grid_Days::RedrawCell(int32_t a_rowIndexB1, int32_t a_columnIndexB1) {
    const TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm) return;
    const TPriceList_Grid_CellViewModel* cell = vm->Cells()->Find(a_rowIndexB1, a_columnIndexB1);
    const QString text = cell ? cell->GetDisplayText() : QString();
    FModel->SetCell(a_rowIndexB1 - 1, a_columnIndexB1, text);
    // A wider price widens its column at once; a column never narrows until the grid is filled again.
    if (a_columnIndexB1 > 0 && a_columnIndexB1 < FModel->columnCount()) {
        // New entries start at the common width, so the comparison that follows works even for a
        // column not measured so far.
        if (FColumnWidths.size() < size_t(FModel->columnCount())) FColumnWidths.resize(size_t(FModel->columnCount()), FColumnWidth);
        const int w = WidthFor(text);
        if (w > ColumnWidthOf(a_columnIndexB1)) {
            FColumnWidths[size_t(a_columnIndexB1)] = w;
            ApplyColumnWidths();
        }
    }
}

// FillGrid leaves the first cell current, so row 1 needs no move; any other row is selected in
// column 0, the row header, and scrolled into view. A row that does not exist leaves the selection
// of FillGrid.
void TFrame_PriceList_Grid_Days::RedrawAndSelectRow(int32_t a_rowIndexB1) {
    FillGrid();
    if (a_rowIndexB1 < 1 || a_rowIndexB1 > FModel->rowCount()) return;
    if (SelectedRow() != a_rowIndexB1 - 1) {
        SelectCell(a_rowIndexB1 - 1, std::max(0, SelectedColumn()));
        FSg->scrollTo(FModel->index(a_rowIndexB1 - 1, std::max(0, SelectedColumn())));
    }
}

// Keeps the current row, or takes the first when there is none. The one-based column index is used
// as it is, since column 0 of the table holds the row headers.
void TFrame_PriceList_Grid_Days::SelectColumn(int32_t a_columnIndexB1) {
    if (FModel->rowCount() == 0 || a_columnIndexB1 < 0) return;
    const int row = std::max(0, SelectedRow());
    SelectCell(row, a_columnIndexB1);
    FSg->scrollTo(FModel->index(row, a_columnIndexB1));
}

int TFrame_PriceList_Grid_Days::SelectedRow() const {
    const QModelIndex i = FSg->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int TFrame_PriceList_Grid_Days::SelectedColumn() const {
    const QModelIndex i = FSg->currentIndex();
    return i.isValid() ? i.column() : -1;
}

// The row is zero-based here. A position outside the table clears the current cell, after which
// SelectedRow and SelectedColumn both give -1.
void TFrame_PriceList_Grid_Days::SelectCell(int a_row, int a_column) {
    const QModelIndex i = FModel->index(a_row, a_column);
    if (!i.isValid()) {
        FSg->selectionModel()->clearCurrentIndex();
        return;
    }
    FSg->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

// A column that was never made counts as hidden, the same as one left over from a wider grid.
bool TFrame_PriceList_Grid_Days::IsPriceColumnHidden(int32_t a_columnIndexB1) const {
    const auto it = FDict_ColumnIndexB1_Column.constFind(a_columnIndexB1);
    return it == FDict_ColumnIndexB1_Column.constEnd() || FSg->isColumnHidden(it.value());
}

QPushButton* TFrame_PriceList_Grid_Days::ToolbarButton(int a_index) const {
    return a_index >= 0 && a_index < 5 ? FToolbarButtons[a_index] : nullptr;
}

QLabel* TFrame_PriceList_Grid_Days::KeyboardLine(int a_index) const {
    return a_index == 0 ? txtInstructionsForKB1 : a_index == 1 ? txtInstructionsForKB2 : nullptr;
}

void TFrame_PriceList_Grid_Days::SetKeyboardLinesColor(uint32_t a_argb) {
    FKeyboardLinesColor = a_argb;
    const QString css = u"color:%1;"_s.arg(ColorCss(a_argb));
    txtInstructionsForKB1->setStyleSheet(css);
    txtInstructionsForKB2->setStyleSheet(css);
}

void TFrame_PriceList_Grid_Days::ShowError(const QString& a_text) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

// ---- popups ----

QWidget* TFrame_PriceList_Grid_Days::Popup(int a_which) const {
    return a_which >= 0 && a_which < pkCount && FPopups[a_which] ? FPopups[a_which]->Panel() : nullptr;
}

bool TFrame_PriceList_Grid_Days::PopupIsOpen(int a_which) const {
    return a_which >= 0 && a_which < pkCount && FPopups[a_which] && FPopups[a_which]->IsOpen();
}

int TFrame_PriceList_Grid_Days::KeyPopup() const {
    // Has the same order as the tests in sgKeyUp, so the popup noted when a key goes down is the
    // one that would receive its release.
    for (int k : {pkMenuGrid, pkMenuRow, pkMenuColumn, pkRowRange, pkCellEdit})
        if (PopupIsOpen(k)) return k;
    return -1;
}

bool TFrame_PriceList_Grid_Days::PopupTieneLaTastiera() const {
    // Lets the loss of focus be told apart: when the keyboard has only moved into an open popup of
    // this frame, the grid still counts as having it.
    const QWidget* fuoco = QApplication::focusWidget();
    for (const TPopup* p : FPopups)
        if (p && p->IsOpen() && p->Tiene(fuoco)) return true;
    return false;
}

bool TFrame_PriceList_Grid_Days::AnyPopupOpen() const {
    for (int i = 0; i < pkCount; ++i)
        if (PopupIsOpen(i)) return true;
    return false;
}

TFrame_PriceList_Grid_Days::TPopup* TFrame_PriceList_Grid_Days::EnsurePopup(TPopupKind a_kind, QWidget* a_view) {
    // A popup is made once for each kind and kept, so a_view matters only on the first call.
    if (!FPopups[a_kind]) {
        FPopups[a_kind] = new TPopup(this, a_view);
        FPopups[a_kind]->OnClosePopup = [this, a_kind] {
            (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { PopupClosed(a_kind); });
        };
    }
    return FPopups[a_kind];
}

void TFrame_PriceList_Grid_Days::OpenPopup(TPopupKind a_kind, int a_width, int a_height) {
    if (FPopups[a_kind]) FPopups[a_kind]->Open(a_width, a_height);
}

// Runs however the popup was closed, by its own view or by a press beside it, and undoes what its
// opening did. The row range editor opened without dimming or recolouring, so it falls to the
// default.
void TFrame_PriceList_Grid_Days::PopupClosed(TPopupKind a_kind) {
    if (!FPrepared) return;
    switch (a_kind) {
        case pkMenuGrid:
        case pkMenuRow:
        case pkMenuColumn:
            TOpaqueScreenMessage::Send(TOpaqueScreenMessageId::osmid_Hide, QString());
            SetKeyboardLinesColor(kLinesFocused);
            break;
        case pkCellEdit: SetKeyboardLinesColor(kLinesFocused); break;
        default: break;
    }
}

void TFrame_PriceList_Grid_Days::MenuClosed(TPopupKind a_kind, const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& a_args) {
    // The command runs while the menu is still open. Editors that a command asks for are deferred,
    // so they appear only after the Close below.
    if (a_args.Accept) ViewRowHeaderEdit_Accept(a_args);
    if (FPopups[a_kind]) FPopups[a_kind]->Close();
}

void TFrame_PriceList_Grid_Days::CellEditClosed(const TView_PriceList_Grid_CellEdit_CloseEventArgs& a_args) {
    // An answer of an editor opened on a grid no longer on show is not this grid's.
    if (a_args.Accept && FCellEdit_Preparazione == FPreparazioni)
        if (TPriceList_Grid_ViewModel* vm = GridVM()) {
            // The position comes from the answer and not from the current selection, which may
            // have moved since the editor was opened.
            TPriceList_Grid_CellViewModel* cell = vm->Cells()->Find(a_args.RowIndexB1, a_args.ColumnIndexB1);
            if (!cell) cell = vm->Cells()->AddEmpty(a_args.RowIndexB1, a_args.ColumnIndexB1);
            cell->ValueMode = a_args.ValueMode;
            cell->ValueIsNull = a_args.ValueIsNull;
            cell->Value = a_args.Value;
            RedrawCell(a_args.RowIndexB1, a_args.ColumnIndexB1);
        }
    // The popup is closed before the queue moves on, so that the next click or key finds no editor
    // on show and can open one for its own cell.
    if (FPopups[pkCellEdit]) FPopups[pkCellEdit]->Close();
    CellEdit_Avanza();
}

// One pattern for every opening: a request 100 ms later unless one is pending; the pending flag
// is cleared once the view has opened, or failed to. A request made on a grid no longer on show
// opens nothing.
#define GRID_DAYS_DEFER(a_guard, a_body)                                                              \
    do {                                                                                             \
        if (a_guard) return;                                                                         \
        a_guard = true;                                                                              \
        const uint32_t preparazione = FPreparazioni;                                                 \
        Rinvia(kPopupDelayMs, [=, this] {                                                            \
            if (preparazione == FPreparazioni)                                                       \
                (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { a_body; });                    \
            a_guard = false;                                                                         \
        });                                                                                          \
    } while (false)

// Takes one request at a time; a second one is dropped while the first is pending. Cell and grid
// are stored in members, not in the timer, so that PortaATermine can carry out the step early.
void TFrame_PriceList_Grid_Days::ShowCellEdit_Timer(int32_t a_rowIndexB1, int32_t a_columnIndexB1) {
    if (FView_CellEdit_ShowTimerExecuting) return;
    FView_CellEdit_ShowTimerExecuting = true;
    FCellEdit_DaAprire = {a_rowIndexB1, a_columnIndexB1};
    FCellEdit_DaAprire_Preparazione = FPreparazioni;
    const uint32_t numero = ++FCellEdit_DaAprire_Numero;
    Rinvia(kPopupDelayMs, [this, numero] {
        if (numero == FCellEdit_DaAprire_Numero) ShowCellEdit_Passo();
    });
}

void TFrame_PriceList_Grid_Days::ShowCellEdit_Passo() {
    if (!FView_CellEdit_ShowTimerExecuting) return;
    ++FCellEdit_DaAprire_Numero;  // its timer, when run ahead of it, does nothing
    const TCella cella = FCellEdit_DaAprire;
    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] {
        // The grid has been replaced since the request, so the row and column would mean another
        // cell.
        if (FCellEdit_DaAprire_Preparazione != FPreparazioni) return;
        // The operator went on to another cell before this editor was on show, typing nothing
        // in it: it does not open.
        const bool superato =
            !FCellEdit_InAttesa.isEmpty() &&
            (FCellEdit_InAttesa.front().Tipo == TInAttesa::MenuRiga || !(FCellEdit_InAttesa.front().Cella == cella));
        // A click on row 2 column 3 followed quickly by one on column 4 leaves the second at the
        // head of the queue, so the first editor stays shut. A waiting key meant for column 3
        // itself does not count as moving on.
        if (!superato) ShowCellEdit(cella.Riga, cella.Colonna);
    });
    // Cleared even when nothing was opened, and before CellEdit_Avanza, which returns at once
    // while this flag is set and would leave the queue standing.
    FView_CellEdit_ShowTimerExecuting = false;
    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { CellEdit_Avanza(); });
}

void TFrame_PriceList_Grid_Days::ShowMenuGrid_Timer() {
    // The semicolon keeps both statements within one macro argument. The table takes the focus
    // first, and the popup then takes it over when it opens.
    GRID_DAYS_DEFER(FView_Menu_Grid_ShowTimerExecuting, FSg->setFocus(); ShowMenuGrid());
}

void TFrame_PriceList_Grid_Days::ShowMenuRow_Timer(int32_t a_rowIndexB1) {
    GRID_DAYS_DEFER(FView_Menu_SelectedRow_ShowTimerExecuting, FSg->setFocus(); ShowMenuRow(a_rowIndexB1));
}

void TFrame_PriceList_Grid_Days::ShowMenuColumn_Timer(int32_t a_columnIndexB1) {
    GRID_DAYS_DEFER(FView_Menu_SelectedColumn_ShowTimerExecuting, FSg->setFocus(); ShowMenuColumn(a_columnIndexB1));
}

void TFrame_PriceList_Grid_Days::ShowRowRange_Timer(int32_t a_rowIndexB1) {
    GRID_DAYS_DEFER(FView_RowHeaderEdit_Numbers_ShowTimerExecuting, ShowRowRange(a_rowIndexB1));
}

#undef GRID_DAYS_DEFER

// The editor is made at the first use and kept. Afterwards only Prepare changes its contents, and
// a row or column that has gone in the meantime opens nothing.
void TFrame_PriceList_Grid_Days::ShowCellEdit(int32_t a_rowIndexB1, int32_t a_columnIndexB1) {
    if (!FView_CellEdit) {
        FView_CellEdit = new TFrame_PriceList_Grid_CellEdit(this);
        FView_CellEdit->SetRinvio(FRinvio);
        EnsurePopup(pkCellEdit, FView_CellEdit);
        FView_CellEdit->FOnCloseProc = [this](const TView_PriceList_Grid_CellEdit_CloseEventArgs& a) {
            (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { CellEditClosed(a); });
        };
        // Runs as soon as save or cancel is chosen, ahead of the answer. For that short wait the
        // layer lets the mouse through and returns the keyboard, so the next click or key reaches
        // the table and is queued there.
        FView_CellEdit->FOnChiusuraAvviata = [this] {
            if (!FPopups[pkCellEdit]) return;
            FPopups[pkCellEdit]->SetTrasparente(true);
            FPopups[pkCellEdit]->RendiLaTastiera();
        };
    }
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm) return;
    const TPriceList_Grid_ColumnViewModel* column = vm->Columns()->Find(a_columnIndexB1);
    if (!vm->Rows()->Find(a_rowIndexB1) || !column) return;
    TPriceList_Grid_CellViewModel* cell = vm->Cells()->Find(a_rowIndexB1, a_columnIndexB1);
    // The editor is prepared from a cell object, so a missing one is added first; a cancel leaves
    // that entry in the view model.
    if (!cell) cell = vm->Cells()->AddEmpty(a_rowIndexB1, a_columnIndexB1);
    // Both values belong to this opening: the count tells whether a price has been typed yet, and
    // the number lets CellEditClosed refuse an answer once another grid is on show.
    FCellEdit_TastiConsegnati = 0;
    FCellEdit_Preparazione = FPreparazioni;
    // The titles are read from the table, so the editor names row and column just as the operator
    // sees them.
    FView_CellEdit->Prepare(FModel->Cell(a_rowIndexB1 - 1, 0), FModel->Header(a_columnIndexB1), column, cell);
    SetKeyboardLinesColor(kLinesIdle);
    OpenPopup(pkCellEdit, FView_CellEdit_Width, FView_CellEdit_Height);
}

template <class TView>
TView* TFrame_PriceList_Grid_Days::VistaPopup(TPopupKind a_kind, TView*& a_view, int& a_width, int& a_height) {
    if (!a_view) {
        a_view = new TView(this);
        // The size is read before EnsurePopup, because the panel's layout takes over the view's
        // geometry afterwards.
        a_width = a_view->width();
        a_height = a_view->height();
        EnsurePopup(a_kind, a_view);
        a_view->FOnCloseProc = [this, a_kind](const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& a) {
            MenuClosed(a_kind, a);
        };
    }
    return a_view;
}

template <class TView>
void TFrame_PriceList_Grid_Days::ShowPopupView(TPopupKind a_kind, TView*& a_view, int& a_width, int& a_height,
                                               int32_t a_indexB1) {
    // The view is made even if nothing can be shown, and then waits for the next call.
    VistaPopup(a_kind, a_view, a_width, a_height);
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm) return;
    // The index is a column for the column menu and a row for the other kinds. The test comes
    // before the screen is dimmed, since the dimming is lifted by PopupClosed and a popup that did
    // not open would not get there.
    const bool esiste = a_kind == pkMenuColumn ? vm->Columns()->Find(a_indexB1) != nullptr : vm->Rows()->Find(a_indexB1) != nullptr;
    if (!esiste) return;
    // The menus dim the screen and grey the keyboard lines; the row range editor opens as it is.
    if (a_kind != pkRowRange) {
        TOpaqueScreenMessage::Send(TOpaqueScreenMessageId::osmid_Show, QString());
        SetKeyboardLinesColor(kLinesIdle);
    }
    a_view->Prepare(vm, a_indexB1);
    OpenPopup(a_kind, a_width, a_height);
}

void TFrame_PriceList_Grid_Days::ShowMenuGrid() {
    if (!FView_Menu_Grid) {
        // Makes the view and its popup; the opening itself happens in ShowMenuGrid_Open, now for a
        // known menu and 50 ms later for a new one.
        VistaPopup(pkMenuGrid, FView_Menu_Grid, FView_Menu_Grid_Width, FView_Menu_Grid_Height);
        // The first opening waits a little longer, once the menu is laid out.
        FView_Menu_Grid_ShowTimerExecuting = true;
        const uint32_t preparazione = FPreparazioni;
        Rinvia(50, [this, preparazione] {
            if (preparazione == FPreparazioni)
                (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { ShowMenuGrid_Open(); });
            FView_Menu_Grid_ShowTimerExecuting = false;
        });
        return;
    }
    ShowMenuGrid_Open();
}

void TFrame_PriceList_Grid_Days::ShowMenuGrid_Open() {
    // Looked up again because the first opening comes here from a timer. Without a grid it returns
    // before the screen is dimmed.
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm) return;
    TOpaqueScreenMessage::Send(TOpaqueScreenMessageId::osmid_Show, QString());
    SetKeyboardLinesColor(kLinesIdle);
    FView_Menu_Grid->Prepare(vm);
    OpenPopup(pkMenuGrid, FView_Menu_Grid_Width, FView_Menu_Grid_Height);
}

void TFrame_PriceList_Grid_Days::ShowMenuRow(int32_t a_rowIndexB1) {
    ShowPopupView(pkMenuRow, FView_Menu_SelectedRow, FView_Menu_SelectedRow_Width, FView_Menu_SelectedRow_Height, a_rowIndexB1);
}

void TFrame_PriceList_Grid_Days::ShowMenuColumn(int32_t a_columnIndexB1) {
    ShowPopupView(pkMenuColumn, FView_Menu_SelectedColumn, FView_Menu_SelectedColumn_Width, FView_Menu_SelectedColumn_Height,
                  a_columnIndexB1);
}

void TFrame_PriceList_Grid_Days::ShowRowRange(int32_t a_rowIndexB1) {
    ShowPopupView(pkRowRange, FView_RowHeaderEdit_Numbers, FView_RowHeaderEdit_Numbers_Width,
                  FView_RowHeaderEdit_Numbers_Height, a_rowIndexB1);
}

// ---- the cell editor's road ----

bool TFrame_PriceList_Grid_Days::CellEdit_Occupato() const {
    // True while an editor is about to open, while its answer is on its way or while anything is
    // still queued. The last part keeps the order: a new click must not overtake older ones that
    // wait.
    return FView_CellEdit_ShowTimerExecuting || (FView_CellEdit && FView_CellEdit->ChiusuraInCorso()) ||
           !FCellEdit_InAttesa.isEmpty();
}

// Gives the cell whose editor can take keys now. An editor that is closing no longer counts, and
// the empty cell returned then, or when none is open, fails DiPrezzo().
TFrame_PriceList_Grid_Days::TCella TFrame_PriceList_Grid_Days::CellEdit_Aperto() const {
    if (!PopupIsOpen(pkCellEdit) || FView_CellEdit->ChiusuraInCorso()) return {};
    return {FView_CellEdit->CellRowIndexB1(), FView_CellEdit->CellColumnIndexB1()};
}

// FMira is the cell whose editor the operator's next keys are meant for. At rest it is read from
// what is on show; while the editor is busy the forecast made by clicks and key releases stands,
// because the screen lags behind the operator.
void TFrame_PriceList_Grid_Days::CellEdit_Riallinea() {
    if (CellEdit_Occupato()) return;
    FMira = CellEdit_Aperto();
    FMira_Tasti = FMira.DiPrezzo() ? FCellEdit_TastiConsegnati : 0;
}

// Works out ahead of time what a released key will do, so that keys pressed before the editor
// catches up are noted with the right target. Its rules must match those of CellEdit_ConsegnaTasto
// and TastoSullaGriglia, or keys would be kept for an editor that they do not reach.
void TFrame_PriceList_Grid_Days::CellEdit_AggiornaMira(const TPressione& a_p, int a_key, QChar a_char) {
    const bool invio = a_key == Qt::Key_Return || a_key == Qt::Key_Enter;
    if (a_p.Mira.DiPrezzo()) {
        if (!(a_p.Mira == FMira)) return;  // went down for an editor the operator has left since
        if (a_key == Qt::Key_Escape)
            FMira = {};
        else if (invio) {
            // Enter leaves the editor unless it went down before the editor was on show with
            // nothing typed. With Enter pressed twice quickly, the second one has a count of 0 and
            // changes nothing; with Enter, 1, 2, Enter the count is 2 and the last Enter saves.
            if (FMira_Tasti > 0 || !a_p.PrimaDellApertura) FMira = {};
        } else if (TPriceList_KeyCode::FromKey(a_key, a_char) != TPriceList_KeyCode::kNone)
            ++FMira_Tasti;
        return;
    }
    // Enter on a price cell of the grid asks for its editor, and so does a price typed on it:
    // what follows is meant for it (the price's first key counts as typed in it).
    const bool prezzo = ScriveUnPrezzo(a_key, a_char);
    if (!invio && !prezzo) return;
    const int popup = KeyPopup();
    // A menu or the row range editor is on top and takes the key, so it asks for no cell editor.
    if (popup >= 0 && popup != pkCellEdit) return;
    const int row = SelectedRow(), column = SelectedColumn();
    if (row >= 0 && column >= 1) {
        FMira = {row + 1, column};
        FMira_Tasti = prezzo ? 1 : 0;
    } else if (invio) {
        // Enter on a row header opens the row menu, so the keys that follow are meant for no cell.
        FMira = {};
    }
}

// Works through the queue until something has to be waited for. It is called again from
// ShowCellEdit_Passo and CellEditClosed, the ends of the two waits, and goes on from where it
// stopped.
void TFrame_PriceList_Grid_Days::CellEdit_Avanza() {
    while (!FCellEdit_InAttesa.isEmpty()) {
        if (FView_CellEdit_ShowTimerExecuting || (FView_CellEdit && FView_CellEdit->ChiusuraInCorso())) return;
        const TCella aperto = CellEdit_Aperto();
        const TInAttesa& primo = FCellEdit_InAttesa.front();
        const bool perAperto = aperto.DiPrezzo() && primo.Tipo != TInAttesa::MenuRiga && primo.Cella == aperto;
        if (aperto.DiPrezzo() && !perAperto) {
            // The operator went on elsewhere: the editor on show goes unsaved, as a tap beside it does.
            FView_CellEdit->rClose_CancelClick();
            continue;
        }
        // Taken out by value before it is handled, because TastoSullaGriglia may put a new entry
        // at the head of the same list.
        const TInAttesa a = FCellEdit_InAttesa.takeFirst();
        switch (a.Tipo) {
            case TInAttesa::Apri:
                // A click on the cell whose editor is already on show needs no second opening.
                if (!perAperto) ShowCellEdit_Timer(a.Cella.Riga, a.Cella.Colonna);
                break;
            case TInAttesa::MenuRiga: ShowMenuRow_Timer(a.Cella.Riga); break;
            // A waiting key goes to one of three places: the editor it was meant for, the popup
            // that was open when it went down, or the grid. A key meant for an editor that is not
            // on show is dropped and does not act on the grid.
            case TInAttesa::Tasto: {
                if (perAperto) {
                    CellEdit_ConsegnaTasto(a.Key, a.Char, a.PrimaDellApertura);
                    break;
                }
                if (a.Cella.DiPrezzo()) break;  // meant for an editor that never opened
                const int popup = KeyPopup();
                if (popup >= 0) {
                    // A menu opened meanwhile takes only keys pressed while it was there.
                    if (popup == a.Popup) (void)sgKeyUp(a.Key, a.Char);
                    break;
                }
                (void)TastoSullaGriglia(a.Key, a.Char, a.Griglia.Riga - 1, a.Griglia.Colonna);
                break;
            }
        }
    }
}

// Drops an Enter that was pressed before the editor appeared if nothing has been typed yet, since
// an impatient second Enter would otherwise save at once. Keys that mean something to the editor
// are counted before it gets them, so an Enter after a digit does save.
void TFrame_PriceList_Grid_Days::CellEdit_ConsegnaTasto(int a_key, QChar a_char, bool a_primaDellApertura) {
    if (!CellEdit_Aperto().DiPrezzo()) return;
    const bool invio = a_key == Qt::Key_Return || a_key == Qt::Key_Enter;
    if (invio && a_primaDellApertura && FCellEdit_TastiConsegnati == 0) return;
    if (TPriceList_KeyCode::FromKey(a_key, a_char) != TPriceList_KeyCode::kNone) ++FCellEdit_TastiConsegnati;
    FView_CellEdit->ParentForm_KeyUp(a_key, a_char);
}

// Carries out at once all that the timers would still do. With 5 and Enter typed quickly on a
// cell, the first round opens the editor and gives it both keys, the second delivers the answer
// and writes the price, and the third finds nothing left.
void TFrame_PriceList_Grid_Days::PortaATermine() {
    // Keeps a popup that opens during these steps from taking the keyboard.
    FConcludendo = true;
    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] {
        // One step a round, in the order the timers would take them; what waits is finite, the
        // bound only stops a fault from hanging the window.
        for (int giro = 0; giro < 1000000; ++giro) {
            if (FView_CellEdit && FView_CellEdit->ChiusuraInCorso())
                FView_CellEdit->RispondiOra();
            else if (FView_CellEdit_ShowTimerExecuting)
                ShowCellEdit_Passo();
            else if (CellEdit_Aperto().DiPrezzo())
                FView_CellEdit->rClose_CancelClick();  // no Enter for it: unsaved
            else
                break;
        }
        // The cell editor is missing from this list because the loop above has already closed it.
        for (int k : {pkMenuGrid, pkMenuRow, pkMenuColumn, pkRowRange})
            if (PopupIsOpen(k)) FPopups[k]->Close();
    });
    // Must come after the loop: it raises FPreparazioni, and CellEditClosed refuses an answer
    // whose number no longer matches.
    CellEdit_Dimentica();
    FConcludendo = false;
}

// Makes the answer of an open editor and every waiting popup request void, and forgets the keys
// held down. The flag of a pending opening is left alone: its timer still runs, opens nothing and
// clears the flag itself.
void TFrame_PriceList_Grid_Days::CellEdit_Dimentica() {
    ++FPreparazioni;
    FCellEdit_InAttesa.clear();
    FPremuti.clear();
    FMira = {};
    FMira_Tasti = 0;
}

// ---- pointer and keyboard ----

void TFrame_PriceList_Grid_Days::sgHeaderClick(int a_column) {
    // The header of column 0 reads MENU and stands for the whole grid; the others open the menu of
    // their own column.
    if (a_column == 0)
        ShowMenuGrid_Timer();
    else if (a_column > 0)
        ShowMenuColumn_Timer(a_column);
}

void TFrame_PriceList_Grid_Days::sgCellClick(int a_column, int a_row) {
    if (a_row < 0 || a_column < 0) return;
    // FMira is first brought into line with the screen and then set to the clicked cell, so keys
    // typed right after the click are already meant for it. A click on a row header aims at no
    // cell.
    CellEdit_Riallinea();
    FMira = a_column > 0 ? TCella{a_row + 1, a_column} : TCella{};
    FMira_Tasti = 0;
    if (CellEdit_Occupato()) {
        // Kept for when the editor stands still, with the cell it was made on.
        TInAttesa a;
        a.Tipo = a_column > 0 ? TInAttesa::Apri : TInAttesa::MenuRiga;
        a.Cella = {a_row + 1, a_column};
        FCellEdit_InAttesa.append(a);
        // Tries the queue at once, because the editor may be standing still with only older
        // entries left; otherwise the call returns and the entry waits.
        CellEdit_Avanza();
        return;
    }
    if (a_column == 0)
        ShowMenuRow_Timer(a_row + 1);
    else
        ShowCellEdit_Timer(a_row + 1, a_column);
}

void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_Menu_GridClick() { ShowMenuGrid_Timer(); }

void TFrame_PriceList_Grid_Days::rBtn_Menu_SelectedRowClick() {
    // The current row is zero-based and the menu wants it one-based, hence the addition.
    if (FModel->rowCount() > 0 && SelectedRow() >= 0) ShowMenuRow_Timer(SelectedRow() + 1);
}

void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_Menu_SelectedColumnClick() {
    // Column 0 has no column menu, and a price column needs no conversion because table column and
    // one-based index are the same number.
    if (FModel->rowCount() > 0 && FModel->columnCount() >= 2 && SelectedColumn() >= 1)
        ShowMenuColumn_Timer(SelectedColumn());
}

void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_MenuClick() { RowGroupsEdit_Show(); }

// Tells whether a key press must be kept from the table. Only navigation keys are held back, also
// while an editor is about to open, so the cursor stays on the cell being edited.
bool TFrame_PriceList_Grid_Days::sgKeyDown(int AKey) {
    const bool popup = PopupIsOpen(pkMenuGrid) || PopupIsOpen(pkCellEdit) || PopupIsOpen(pkMenuRow) ||
                       PopupIsOpen(pkMenuColumn) || FView_CellEdit_ShowTimerExecuting;
    return popup && IsNavigationKey(AKey);
}

// Returns true when the key has been used. An open popup takes every key, even one it has no use
// for, so nothing typed in a menu changes the grid behind it.
bool TFrame_PriceList_Grid_Days::sgKeyUp(int AKey, QChar AKeyChar) {
    if (PopupIsOpen(pkMenuGrid)) {
        FView_Menu_Grid->ParentForm_KeyUp(AKey, AKeyChar);
        return true;
    }
    if (PopupIsOpen(pkMenuRow)) {
        FView_Menu_SelectedRow->ParentForm_KeyUp(AKey, AKeyChar);
        return true;
    }
    if (PopupIsOpen(pkMenuColumn)) {
        FView_Menu_SelectedColumn->ParentForm_KeyUp(AKey, AKeyChar);
        return true;
    }
    if (PopupIsOpen(pkRowRange)) {
        FView_RowHeaderEdit_Numbers->ParentForm_KeyUp(AKey, AKeyChar);
        return true;
    }
    if (PopupIsOpen(pkCellEdit)) {
        FView_CellEdit->ParentForm_KeyUp(AKey, AKeyChar);
        return true;
    }
    // Enter reaches the grid only while the table has the keyboard; otherwise it is left for
    // others to use.
    if ((AKey == Qt::Key_Return || AKey == Qt::Key_Enter) && !FSg->hasFocus()) return false;
    return TastoSullaGriglia(AKey, AKeyChar, SelectedRow(), SelectedColumn());
}

// Only digits and the separator start a price; Escape, Enter and the back key yield other codes
// and do not open an editor.
bool TFrame_PriceList_Grid_Days::ScriveUnPrezzo(int a_key, QChar a_char) {
    const int code = TPriceList_KeyCode::FromKey(a_key, a_char);
    return (code >= 0 && code <= 9) || code == TPriceList_KeyCode::kSeparator;
}

// a_row is zero-based and a_column is the table's column. The position is passed in, not read from
// the selection, because a queued key must act on the cell that was current when it was released.
bool TFrame_PriceList_Grid_Days::TastoSullaGriglia(int a_key, QChar a_char, int a_row, int a_column) {
    if (ScriveUnPrezzo(a_key, a_char)) {
        // Typed on a price cell: its editor opens and takes the key first, before what follows.
        TPriceList_Grid_ViewModel* vm = GridVM();
        if (!vm || a_row < 0 || a_column < 1) return false;
        if (!vm->Rows()->Find(a_row + 1) || !vm->Columns()->Find(a_column)) return false;
        TInAttesa a;
        a.Tipo = TInAttesa::Tasto;
        a.Cella = {a_row + 1, a_column};
        a.Key = a_key;
        a.Char = a_char;
        a.PrimaDellApertura = true;
        // Queued before the opening is asked for and at the head, so this first digit is typed
        // ahead of later keys. It also tells ShowCellEdit_Passo that the operator is still on this
        // cell.
        FCellEdit_InAttesa.prepend(a);
        ShowCellEdit_Timer(a_row + 1, a_column);
        return true;
    }
    switch (a_key) {
        case Qt::Key_Insert: return false;
        case Qt::Key_Delete: {
            TPriceList_Grid_ViewModel* vm = GridVM();
            if (!vm || a_row < 0 || a_column < 1) return false;
            if (!vm->Rows()->Find(a_row + 1) || !vm->Columns()->Find(a_column)) return false;
            TPriceList_Grid_CellViewModel* cell = vm->Cells()->Find(a_row + 1, a_column);
            if (!cell) cell = vm->Cells()->AddEmpty(a_row + 1, a_column);
            // The cell stays in the view model with its mode; only its value is emptied, so the
            // table shows whatever GetDisplayText gives for a null price.
            cell->ValueIsNull = true;
            cell->Value = Currency();
            RedrawCell(a_row + 1, a_column);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter without a current cell is still reported as used, so it does not go on to the
            // table.
            if (a_row < 0 || a_column < 0) return true;
            if (a_column == 0)
                ShowMenuRow_Timer(a_row + 1);
            else
                ShowCellEdit_Timer(a_row + 1, a_column);
            return true;
        }
        default: return false;
    }
}

namespace PriceList_Grid_Days_detail {
// A key that types a character: on the grid it acts on its release, and its press must not make the
// table look for a row starting with it (the cursor would leave the operator's row).
bool ScriveUnCarattere(const QKeyEvent* a_event) {
    // With Ctrl, Alt or Meta held the key is a shortcut and no text, so its press is allowed
    // through.
    if (a_event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = a_event->text();
    return !t.isEmpty() && t.at(0).isPrint() && !t.at(0).isSpace();
}

QChar CarattereDi(const QKeyEvent* a_event) {
    // Arrows and function keys carry no text and give a null character.
    const QString t = a_event->text();
    return t.isEmpty() ? QChar() : t.at(0);
}
}  // namespace PriceList_Grid_Days_detail

// Handles a press from the table or the popup layer and returns true when the table must not see
// it. What matters is noted here and acted on at the release, when the screen may have changed.
bool TFrame_PriceList_Grid_Days::TastoPremuto(QKeyEvent* a_event) {
    const int key = a_event->key();
    // Repeats of a held key do not write a new record, so the record keeps the target and the
    // popup of the first press.
    if (!a_event->isAutoRepeat()) {
        CellEdit_Riallinea();
        TPressione p;
        p.Mira = FMira;
        // True when the key is meant for an editor not on show yet; an Enter pressed that early is
        // later ignored if no price has been typed.
        p.PrimaDellApertura = FMira.DiPrezzo() && !(CellEdit_Aperto() == FMira);
        p.Popup = KeyPopup();
        FPremuti.insert(key, p);
    }
    if (CellEdit_Occupato()) {
        // The arrows of an operator who has left the editor move the grid's cursor at once; all
        // else acts on its release, in turn.
        const int popup = KeyPopup();
        return !(IsNavigationKey(key) && !FMira.DiPrezzo() && (popup < 0 || popup == pkCellEdit));
    }
    bool swallow = false;
    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { swallow = sgKeyDown(key); });
    // Enter and Delete act on release; their press must not reach the table.
    return swallow || key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter || ScriveUnCarattere(a_event);
}

bool TFrame_PriceList_Grid_Days::TastoRilasciato(QKeyEvent* a_event) {
    // Some platforms send a release with every repeat of a held key; only the final one counts, or
    // a long press would act many times.
    if (a_event->isAutoRepeat()) return false;
    const int key = a_event->key();
    const QChar carattere = CarattereDi(a_event);
    CellEdit_Riallinea();
    const auto it = FPremuti.constFind(key);
    // An Enter pressed in a dialog that closes on the press may be released here. Such a stray
    // release is swallowed while a popup or the editor is involved, and a digit is swallowed too,
    // so that no editor opens from it.
    if (it == FPremuti.constEnd()) {
        // Its press went elsewhere: no popup's, none for an editor, and no price typed here.
        if (CellEdit_Occupato() || KeyPopup() >= 0 || ScriveUnPrezzo(key, carattere)) return true;
        bool swallow = false;
        (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { swallow = sgKeyUp(key, carattere); });
        return swallow;
    }
    // Copied before the record is removed, since the iterator is no longer valid after that.
    const TPressione p = it.value();
    FPremuti.remove(key);
    // Done before the key is queued or used, so the next press already sees where the operator
    // will be after this one.
    CellEdit_AggiornaMira(p, key, carattere);
    if (CellEdit_Occupato()) {
        TInAttesa a;
        a.Tipo = TInAttesa::Tasto;
        // The target noted at the press decides, not the one that holds now; a key pressed for the
        // editor of one cell does not end up in that of the next.
        a.Cella = p.Mira;
        a.Griglia = {SelectedRow() + 1, SelectedColumn()};
        a.Key = key;
        a.Char = carattere;
        a.PrimaDellApertura = p.PrimaDellApertura;
        a.Popup = p.Popup;
        FCellEdit_InAttesa.append(a);
        (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { CellEdit_Avanza(); });
        return true;
    }
    // The key was meant for a cell's editor and nothing is pending. If that editor has gone since,
    // the key is dropped, because on the grid it could delete or change a price.
    if (p.Mira.DiPrezzo()) {
        if (KeyPopup() == pkCellEdit && CellEdit_Aperto() == p.Mira)
            (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { CellEdit_ConsegnaTasto(key, carattere, p.PrimaDellApertura); });
        return true;
    }
    // A key that went down before the popup on show opened is not the popup's.
    const int popup = KeyPopup();
    if (popup >= 0 && p.Popup != popup) return true;
    bool swallow = false;
    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { swallow = sgKeyUp(key, carattere); });
    return swallow;
}

// Sees the table's events before the table does; returning true ends them here, and anything else
// goes on to normal handling.
bool TFrame_PriceList_Grid_Days::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == FSg) {
        switch (a_event->type()) {
            case QEvent::KeyPress:
                if (TastoPremuto(static_cast<QKeyEvent*>(a_event))) return true;
                break;
            case QEvent::KeyRelease:
                if (TastoRilasciato(static_cast<QKeyEvent*>(a_event))) return true;
                break;
            case QEvent::FocusIn:
                // With the keyboard in the table, the operator's selections cover whole rows; the
                // loss of focus sets this back to single cells.
                FSg->setSelectionBehavior(QAbstractItemView::SelectRows);
                if (!AnyPopupOpen()) SetKeyboardLinesColor(kLinesFocused);
                if (FOnFocusChangedProc) {
                    // A copy is called because the receiver may replace or clear
                    // FOnFocusChangedProc, which would destroy the function while it runs.
                    const auto proc = FOnFocusChangedProc;
                    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { proc(true); });
                }
                break;
            case QEvent::FocusOut:
                // Lent to a popup of the grid, the keyboard is still the grid's.
                if (PopupTieneLaTastiera()) break;
                FSg->setSelectionBehavior(QAbstractItemView::SelectItems);
                SetKeyboardLinesColor(kLinesIdle);
                if (FOnFocusChangedProc) {
                    const auto proc = FOnFocusChangedProc;
                    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { proc(false); });
                }
                break;
            default: break;
        }
    }
    return QWidget::eventFilter(a_watched, a_event);
}

void TFrame_PriceList_Grid_Days::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Open popups are placed anew for the changed frame; a closed one needs nothing, as Open
    // places it each time.
    for (TPopup* p : FPopups)
        if (p && p->IsOpen()) p->Place();
    if (FParentForNonFullScreenModalForms) FParentForNonFullScreenModalForms->setGeometry(rect());
}

// ---- modal views ----

QWidget* TFrame_PriceList_Grid_Days::ModalHost() const {
    // Only reports the host and makes nothing, so the result is null as long as GetModalHost has
    // not yet had to create the frame's own layer.
    if (FParentForNonFullScreenModalForms_Weak) return FParentForNonFullScreenModalForms_Weak.data();
    return FParentForNonFullScreenModalForms;
}

// A host set from outside goes first; otherwise the frame's own layer is made at the first call
// and reused. Its size is set on every call, so it fits the frame even when just created.
QWidget* TFrame_PriceList_Grid_Days::GetModalHost() {
    if (FParentForNonFullScreenModalForms_Weak) return FParentForNonFullScreenModalForms_Weak.data();
    if (!FParentForNonFullScreenModalForms) {
        // The frame's own layer: over all of it, dimming what is behind the view.
        auto* layer = new QWidget(this);
        layer->setObjectName(u"lyModalHost"_s);
        layer->setAttribute(Qt::WA_StyledBackground, true);
        layer->setStyleSheet(u"QWidget#lyModalHost{background:rgba(0,0,0,60);}"_s);
        layer->hide();
        FParentForNonFullScreenModalForms = layer;
    }
    FParentForNonFullScreenModalForms->setGeometry(rect());
    if (!FParentForNonFullScreenModalForms) throw Exception(u"Error Message"_s);
    return FParentForNonFullScreenModalForms;
}

// AArgs is captured by value, since the caller's arguments are a local object that is gone when
// the timer fires. The grid is looked up again at that moment, and a second request is ignored
// until the first has run.
void TFrame_PriceList_Grid_Days::DuplicateAlterPrice_Show(const TView_PriceList_DuplicateAlterPrice_Args& AArgs) {
    if (FView_DuplicateAlterPrice_ShowTimerExecuting) return;
    FView_DuplicateAlterPrice_ShowTimerExecuting = true;
    TTimerOneShot::Start(kPopupDelayMs, this, [this, AArgs] {
        (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] {
            TPriceList_Grid_ViewModel* vm = GridVM();
            if (!vm) return;
            QWidget* host = GetModalHost();
            if (!FView_PriceList_DuplicateAlterPrice_Controller)
                FView_PriceList_DuplicateAlterPrice_Controller = std::make_unique<TView_PriceList_DuplicateAlterPrice_Controller>();
            FView_PriceList_DuplicateAlterPrice_Controller->Show(host, AArgs, vm, [this, AArgs](bool a_accepted) {
                if (!a_accepted) return;
                FillGrid();
                if (AArgs.Mode == DupMode::vpldapm_DuplicateRow || AArgs.Mode == DupMode::vpldapm_AlterPrices_SameRow) {
                    // FillGrid has put the cursor back on the first cell, so the destination row
                    // is selected again, in its header column. For row 3 the table row is 2. A
                    // change of the whole grid leaves the cursor at the top.
                    if (SelectedRow() != AArgs.DestRowIndexB1 - 1 && AArgs.DestRowIndexB1 >= 1) {
                        SelectCell(AArgs.DestRowIndexB1 - 1, 0);
                        FSg->scrollTo(FModel->index(AArgs.DestRowIndexB1 - 1, 0));
                    }
                } else if (AArgs.Mode == DupMode::vpldapm_DuplicateColumn ||
                           AArgs.Mode == DupMode::vpldapm_AlterPrices_SameColumn) {
                    SelectColumn(AArgs.DestColumnIndexB1);
                }
            });
        });
        FView_DuplicateAlterPrice_ShowTimerExecuting = false;
    });
}

void TFrame_PriceList_Grid_Days::RowGroupsEdit_Show() {
    // Checked now so that nothing is started without a grid, and again after the delay, when the
    // grid may have gone.
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm) return;
    TTimerOneShot::Start(kPopupDelayMs, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] {
            TPriceList_Grid_ViewModel* grid = GridVM();
            if (!grid) return;
            QWidget* host = GetModalHost();
            TOpaqueScreenMessage::Send(TOpaqueScreenMessageId::osmid_Show, QString());
            if (!FView_RowGroupsEdit_Controller)
                FView_RowGroupsEdit_Controller = std::make_unique<TPriceList_RowGroupsEdit_ViewController>();
            // Only the frame's own layer is shown and hidden here; showing a host supplied from
            // outside is left to whoever set it.
            const bool ownLayer = host == FParentForNonFullScreenModalForms;
            if (ownLayer) {
                host->show();
                host->raise();
            }
            FView_RowGroupsEdit_Controller->Show_fromPriceListVM(host, FData_Weak->Grids.get(), grid, [this, ownLayer](bool a_saved) {
                // The receiver is told before the table is filled again, so a change it makes to
                // the grid is drawn too. The filling itself happens after a cancel as well.
                if (a_saved && FOnForceSaveGridAndTemplates) {
                    const auto proc = FOnForceSaveGridAndTemplates;
                    (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] { proc(); });
                }
                if (ownLayer && FParentForNonFullScreenModalForms) FParentForNonFullScreenModalForms->hide();
                FillGrid();
                // Pairs with the Show sent before the editor opened; leaving it out would keep the
                // screen dimmed.
                TOpaqueScreenMessage::Send(TOpaqueScreenMessageId::osmid_Hide, QString());
            });
        });
    });
}

void TFrame_PriceList_Grid_Days::GridExport_Show() {
    if (!GridVM()) return;
    // Opens in the same way as the row groups editor, but its closing only takes away the layer
    // and the dimming: the table is not filled again, so cursor and scroll position stay.
    TTimerOneShot::Start(kPopupDelayMs, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"Grid_Days"_s, [&] {
            TPriceList_Grid_ViewModel* grid = GridVM();
            if (!grid) return;
            QWidget* host = GetModalHost();
            TOpaqueScreenMessage::Send(TOpaqueScreenMessageId::osmid_Show, QString());
            if (!FView_GridExport_Controller)
                FView_GridExport_Controller = std::make_unique<TPriceList_ViewGridExport_Controller>();
            const bool ownLayer = host == FParentForNonFullScreenModalForms;
            if (ownLayer) {
                host->show();
                host->raise();
            }
            FView_GridExport_Controller->Show(host, grid, [this, ownLayer] {
                if (ownLayer && FParentForNonFullScreenModalForms) FParentForNonFullScreenModalForms->hide();
                TOpaqueScreenMessage::Send(TOpaqueScreenMessageId::osmid_Hide, QString());
            });
        });
    });
}

// Replaces the grid's rows with those saved as a template. It stops early when there is no
// template, when the operator says no or no dialog service can ask, and when the rows are already
// equal.
void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_RipristinaPersonalizzazioneClick() {
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm || !FData_Weak->Grids->RowsGroupsTemplates()) return;
    const TPriceList_Grid_RowGroup_Prototype* t =
        FData_Weak->Grids->RowsGroupsTemplates()->Find_byId(PriceList_Template_LastRows_Id);
    auto dialog = TDialogService::Get();
    if (!t) {
        if (dialog)
            dialog->MostraMessaggio(
                u"La personalizzazione dei gruppi di file non è stata ancora creata.\n\nPer creare la personalizzazione, utilizzare il pulsante [Personalizza fila listino]."_s);
        return;
    }
    if (!dialog ||
        !dialog->ChiediSiNo(u"Si desidera ripristinare i gruppi di file ?\n\nAttenzione: le file non compatibili verranno eliminate."_s))
        return;
    if (t->IsEqualToRows(vm->Rows())) {
        dialog->MostraMessaggio(u"Non è necessario ripristinare perché i gruppi di file sono uguali."_s);
        return;
    }
    // Only the rows are replaced. Prices keep their row number, so the price in row 3 stays in row
    // 3 even if that row now stands for another range.
    vm->Rows()->DeepCopy(t->Rows());
    // The prices of rows the template does not have go with them, as the question warned.
    const int32_t rows = vm->Rows()->Count();
    // With 10 rows before and 7 in the template, the cells of rows 8, 9 and 10 are deleted; left
    // in place, they would reappear as soon as rows were added.
    for (TPriceList_Grid_CellViewModel* c : vm->Cells()->ToArray())
        if (c->RowIndexBase1 > rows) vm->Cells()->DeleteCell(c->RowIndexBase1, c->ColumnIndexBase1);
    FillGrid();
    dialog->MostraMessaggio(u"Ripristino dei gruppi di file eseguito."_s);
}

// r is one-based. Without a dialog service the question cannot be asked and nothing is deleted.
void TFrame_PriceList_Grid_Days::AskAndDeleteRow(int32_t r) {
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm || !vm->Rows()->Find(r)) return;
    auto dialog = TDialogService::Get();
    const QString text = Format(u"Si desidera eliminare il rigo \"%s\" ?"_s, {FModel->Cell(r - 1, 0)});
    if (!dialog || !dialog->ChiediSiNo(text)) return;
    // Cells and rows are separate lists joined only by the row number, so both have to be told, or
    // the prices below would end up against the wrong rows.
    vm->Cells()->DeleteRow(r);
    vm->Rows()->DeleteRow(r, true);
    FillGrid();
    const int rows = FModel->rowCount();
    if (rows == 0) return;
    // The row that moved up into the gap is selected, or the last one when the end was deleted:
    // with row 5 of 5 removed, 4 remain and table row 3 becomes current.
    const int select = std::min(int(r), rows);
    SelectCell(select - 1, 0);
    FSg->scrollTo(FModel->index(select - 1, 0));
}

void TFrame_PriceList_Grid_Days::AskAndDeleteColumn(int32_t c) {
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm || !vm->Columns()->Find(c)) return;
    auto dialog = TDialogService::Get();
    const QString text = Format(u"Si desidera eliminare la colonna \"%s\" ?"_s, {FModel->Header(c)});
    if (!dialog || !dialog->ChiediSiNo(text)) return;
    vm->Cells()->DeleteColumn(c);
    vm->Columns()->DeleteColumn(c, true);
    FillGrid();
    const int visible = vm->Columns()->Count();
    // With column 5 of 5 deleted, 4 remain and column 4 is selected. Deleting the only column
    // gives 0, which is the row header column.
    SelectColumn(c > visible ? c - 1 : c);
}

// ---- commands ----

void TFrame_PriceList_Grid_Days::ViewRowHeaderEdit_Accept(const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& AResult) {
    // All menu results arrive here, together with those of the row range editor and AddRow. Row
    // and column are one-based, and a command reads only the one it is about.
    if (!AResult.Accept) return;
    TPriceList_Grid_ViewModel* vm = GridVM();
    if (!vm) return;
    const int32_t r = AResult.RowIndexB1;
    const int32_t c = AResult.ColumnIndexB1;
    TPriceList_Grid_CopyPasteHelper* clip = TPriceList_Grid_CopyPasteHelper::GetInstance();
    QString err;
    TView_PriceList_DuplicateAlterPrice_Args dup;
    // Fills the shared argument object; the side a mode does not use gets 0. The dialog is
    // deferred and refills the table itself once accepted, so these commands redraw nothing here.
    auto showDup = [&](DupMode a_mode, int32_t a_srcRow, int32_t a_dstRow, int32_t a_srcCol, int32_t a_dstCol) {
        dup.Mode = a_mode;
        dup.SourceRowIndexB1 = a_srcRow;
        dup.DestRowIndexB1 = a_dstRow;
        dup.SourceColumnIndexB1 = a_srcCol;
        dup.DestColumnIndexB1 = a_dstCol;
        DuplicateAlterPrice_Show(dup);
    };
    switch (AResult.CmdId) {
        case Cmd::plgrcmd_None: break;
        case Cmd::plgrcmd_Grid_ChangeRowGroup_ShowEditor: RowGroupsEdit_Show(); break;
        case Cmd::plgrcmd_Grid_AlterPrices_ShowEditor: showDup(DupMode::vpldapm_AlterPrices_SameGrid, 0, 0, 0, 0); break;
        case Cmd::plgrcmd_Grid_CopyFrom_ShowEditor: showDup(DupMode::vpldapm_DuplicateGrid, 0, 0, 0, 0); break;
        case Cmd::plgrcmd_Grid_Edit_Copy:
            // A copy leaves the grid as it is and needs no new filling; paste and cut fill it
            // again, but only on success.
            if (!clip->Grid_Copy(vm, err)) ShowError(err);
            break;
        case Cmd::plgrcmd_Grid_Edit_Paste:
            if (clip->Grid_Paste(vm, err))
                FillGrid();
            else
                ShowError(err);
            break;
        case Cmd::plgrcmd_Grid_Edit_Cut:
            if (clip->Grid_Cut(vm, err))
                FillGrid();
            else
                ShowError(err);
            break;
        case Cmd::plgrcmd_Grid_Edit_ContentClear:
            vm->Cells()->Clear();
            FillGrid();
            break;
        case Cmd::plgrcmd_Grid_Export: GridExport_Show(); break;
        case Cmd::plgrcmd_Grid_Column_AddLast:
        case Cmd::plgrcmd_Column_AddLast: {
            // The result is the one-based index of the new column; zero or less means that none
            // was added, and the table is left alone.
            const int32_t added = vm->Columns()->AddColumn();
            if (added > 0) {
                FillGrid();
                SelectColumn(added);
            }
            break;
        }
        case Cmd::plgrcmd_Grid_Row_AddLast:
        case Cmd::plgrcmd_AddRow_Last: {
            const int32_t added = vm->Rows()->AddRow();
            if (added > 0) RedrawAndSelectRow(added);
            break;
        }
        case Cmd::plgrcmd_Column_Insert:
            if (!vm->Columns()->Find(c)) break;
            // The cells from this column on are shifted together with the column list, which keeps
            // prices and columns matched; the new empty column then stands at c and is selected.
            vm->Cells()->InsertColumn_Before(c);
            vm->Columns()->InsertColumn_Before(c, true);
            FillGrid();
            SelectColumn(c);
            break;
        case Cmd::plgrcmd_Column_Delete: AskAndDeleteColumn(c); break;
        case Cmd::plgrcmd_Column_ContentCopy:
            if (!clip->Column_Copy(vm, c, err)) ShowError(err);
            break;
        case Cmd::plgrcmd_Column_ContentPaste:
            if (clip->Column_Paste(vm, c, err))
                FillGrid();
            else
                ShowError(err);
            break;
        case Cmd::plgrcmd_Column_ContentCut:
            if (clip->Column_Cut(vm, c, err))
                FillGrid();
            else
                ShowError(err);
            break;
        case Cmd::plgrcmd_Column_ContentClear:
            vm->Cells()->ClearColumnContent(c);
            FillGrid();
            break;
        case Cmd::plgrcmd_Column_ChangesValues_ShowEditor: break;
        case Cmd::plgrcmd_Column_ShowView_AlterPricesInSameColumn:
            showDup(DupMode::vpldapm_AlterPrices_SameColumn, 0, 0, c, c);
            break;
        case Cmd::plgrcmd_Column_ShowView_DuplicatePreviousColumn_AlterPrice:
            // The source is the column just before the destination: for column 4 the prices come
            // from column 3.
            showDup(DupMode::vpldapm_DuplicateColumn, 0, 0, c - 1, c);
            break;
        // Deferred, so the row menu that sent the command has closed before the row range editor
        // opens.
        case Cmd::plgrcmd_ChangesValues_ShowEditor: ShowRowRange_Timer(r); break;
        case Cmd::plgrcmd_ChangesValues:
            if (const TPriceList_Grid_RowViewModel* row = vm->Rows()->Find(r)) {
                // Unchanged limits are not written, but the table is filled and the row selected
                // in either case.
                if (row->ValueStart != AResult.NewValueStart || row->ValueEnd != AResult.NewValueEnd)
                    vm->Rows()->ChangeValues(r, AResult.NewValueStart, AResult.NewValueEnd);
                RedrawAndSelectRow(r);
            }
            break;
        case Cmd::plgrcmd_ShowView_AlterPricesInSameRow: showDup(DupMode::vpldapm_AlterPrices_SameRow, r, r, 0, 0); break;
        case Cmd::plgrcmd_ShowView_DuplicatePreviousRow_AlterPrice:
            showDup(DupMode::vpldapm_DuplicateRow, r - 1, r, 0, 0);
            break;
        case Cmd::plgrcmd_AddRow_Before:
            if (!vm->Rows()->Find(r)) break;
            // Works like the insertion of a column: prices and rows are shifted alike, and the new
            // row takes number r.
            vm->Cells()->InsertRow_Before(r);
            vm->Rows()->InsertRow_Before(r, true);
            RedrawAndSelectRow(r);
            break;
        case Cmd::plgrcmd_DeleteRow: AskAndDeleteRow(r); break;
        case Cmd::plgrcmd_Row_ContentCopy:
            if (!clip->Copy_Row(vm, r, err)) ShowError(err);
            break;
        case Cmd::plgrcmd_Row_ContentPaste:
            if (clip->Paste_Row(vm, r, err))
                RedrawAndSelectRow(r);
            else
                ShowError(err);
            break;
        case Cmd::plgrcmd_Row_ContentCut:
            // The table is filled and the row selected again here even when the cut reports an
            // error, after the message.
            if (!clip->Cut_Row(vm, r, err)) ShowError(err);
            RedrawAndSelectRow(r);
            break;
        case Cmd::plgrcmd_Row_ContentClear:
            vm->Cells()->ClearRowContent(r);
            RedrawAndSelectRow(r);
            break;
    }
}
