/*
 * Lists one day's bookings in a grid and turns clicks, ticks and keys into TBookingActionMessage
 * objects for FOnChangeStateProc, without changing a booking itself. Update empties the grid and
 * fills it later from a timer; FUpdateSerial lets only the latest call do so. Maps link grid row,
 * view model id and tick, and the table model reads them live, so new contents go through Reset
 * and changed rows through RowChanged. Ticks belong to ids and are lost at a refill. The toolbar
 * acts on the ticked rows, the popup and the keys on a single row.
 */
#include "UI/Pagamenti/Frame_EndOfDay_Grid_Unit.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_EndOfDay_Grid_Unit_detail {
constexpr uint32_t kKeys = 0xFF41412C;
constexpr uint32_t kKeysFocus = 0xFF008000;

// Drops the alpha and keeps the colour: 0xFF008000 becomes #008000, a form that style sheets
// accept.
QString Css(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(QColor::HexRgb); }

bool IsCheckColumn(int a_col) {
    return a_col == int(TEndOfDay_Grid_Column::IsChecked) || a_col == int(TEndOfDay_Grid_Column::IsSettled);
}
// Compares column numbers, so it relies on the money columns standing next to each other in
// TEndOfDay_Grid_Column, from TotalPurchases to AmountDue.
bool IsMoneyColumn(int a_col) {
    return a_col >= int(TEndOfDay_Grid_Column::TotalPurchases) && a_col <= int(TEndOfDay_Grid_Column::AmountDue);
}
}  // namespace Frame_EndOfDay_Grid_Unit_detail

namespace EODG_D = Frame_EndOfDay_Grid_Unit_detail;

// The grid's rows read through the frame's maps; the frame says when they change.
class TFrame_EndOfDay_Grid::TModel final : public QAbstractTableModel {
public:
    explicit TModel(TFrame_EndOfDay_Grid* a_frame) : QAbstractTableModel(a_frame), F(a_frame) {}
    int rowCount(const QModelIndex& a_parent = QModelIndex()) const override {
        // A table has no rows below its cells, so a valid parent gets 0.
        return a_parent.isValid() ? 0 : F->FGrid_BookingRowsCount;
    }
    int columnCount(const QModelIndex& a_parent = QModelIndex()) const override {
        return a_parent.isValid() ? 0 : TEndOfDay_Grid_Testi::kColumnCount;
    }
    QVariant headerData(int a_section, Qt::Orientation a_o, int a_role) const override {
        if (a_o != Qt::Horizontal || a_role != Qt::DisplayRole) return QVariant();
        return TEndOfDay_Grid_Testi::Header(a_section);
    }
    Qt::ItemFlags flags(const QModelIndex& a_index) const override {
        // ItemIsUserCheckable is left out, so the view does not change a box itself; a tick
        // changes through sgCellClick or CheckAll.
        return a_index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex& a_index, int a_role) const override {
        const TEndOfDay_Grid_RowViewModel* row = Row(a_index.row());
        if (!row) return QVariant();
        const int col = a_index.column();
        const bool checked = F->FDict_RowVMId_IsChecked.value(row->FViewModelId, false);
        const QString text = TEndOfDay_Grid_Testi::CellText(*row, col, checked);
        // The box columns give no DisplayRole text, or the view would draw the word next to the
        // box. UserRole still gives the text to code that asks for it.
        if (EODG_D::IsCheckColumn(col)) {
            if (a_role == Qt::CheckStateRole) return text == u"True"_s ? Qt::Checked : Qt::Unchecked;
            if (a_role == Qt::UserRole) return text;
            return QVariant();
        }
        if (a_role == Qt::DisplayRole || a_role == Qt::UserRole) return text;
        if (a_role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter | (EODG_D::IsMoneyColumn(col) ? Qt::AlignRight : Qt::AlignLeft));
        if (a_role == Qt::FontRole && col == int(TEndOfDay_Grid_Column::AmountDue)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    }
    // Goes from grid row to id to view model. Without a list, for a row out of range or for a row
    // without an id the result is null; the range test also takes the -1 of an invalid index and
    // of a closed popup, so callers pass row numbers on unchecked.
    const TEndOfDay_Grid_RowViewModel* Row(int a_gridRow) const {
        if (!F->FGridVM_Weak || a_gridRow < 0 || a_gridRow >= F->FGrid_BookingRowsCount) return nullptr;
        auto it = F->FDict_GridRowIndex_RowVMId.constFind(a_gridRow);
        return it == F->FDict_GridRowIndex_RowVMId.constEnd() ? nullptr : F->FGridVM_Weak->Find_byVMId(*it);
    }
    // The change runs between the two reset calls, so the view forgets its current cell and
    // selection and then asks for the new row count.
    void Reset(const std::function<void()>& a_change) {
        beginResetModel();
        a_change();
        endResetModel();
    }
    void RowChanged(int a_row) { Q_EMIT dataChanged(index(a_row, 0), index(a_row, TEndOfDay_Grid_Testi::kColumnCount - 1)); }

private:
    TFrame_EndOfDay_Grid* F;
};

TFrame_EndOfDay_Grid::TFrame_EndOfDay_Grid(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_EndOfDay_Grid"_s);
    // The order counts: Costruisci hands this model to the table and creates the choice box filled
    // below, and Clear at the end uses the widgets of both steps.
    FModel = new TModel(this);
    Costruisci();
    // The action choice and its map.
    PopupBoxToolbarCheck->clear();
    FDict_RowIndex_CheckAction.clear();
    const QList<QPair<QString, TCheckAction>> actions = {
        {u"Scegli azione.."_s, TCheckAction::caSelectAction},
        {u"Imposta Pagato e Concluso"_s, TCheckAction::caAction_SetPayed_and_CheckOut},
        {u"Imposta Pagato"_s, TCheckAction::caAction_SetPayed},
        {u"Imposta Concluso"_s, TCheckAction::caAction_CheckOut},
        {u"Imposta Annullata"_s, TCheckAction::caAction_SetBookingStateCanceled},
        {u"Elimina dati prenotazione"_s, TCheckAction::caAction_DeleteBooking},
    };
    for (const auto& a : actions) {
        // Before addItem, count() is the index the new entry will get: 0 for the first, 1 for the
        // second. The map is filled first because the first entry of an empty box becomes current
        // at once, and the signal's handler looks its action up here.
        FDict_RowIndex_CheckAction.insert(PopupBoxToolbarCheck->count(), a.second);
        PopupBoxToolbarCheck->addItem(a.first);
    }
    PopupBoxToolbarCheck->setCurrentIndex(0);
    Clear();
}

TFrame_EndOfDay_Grid::~TFrame_EndOfDay_Grid() {
    FOnChangeStateProc = nullptr;
    if (sg) sg->removeEventFilter(this);
}

// Creates the parts from top to bottom and connects the signals at the end, when the widgets that
// the handlers touch exist.
void TFrame_EndOfDay_Grid::Costruisci() {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_EndOfDay_Grid{background:#FFFFFF;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The information box.
    auto* info = new QWidget(this);
    info->setObjectName(u"rInfo"_s);
    info->setAttribute(Qt::WA_StyledBackground, true);
    info->setFixedHeight(81);
    info->setStyleSheet(u"#rInfo{background:#F1F9F1;} #rInfoInner{background:#E0FFAD; border-left:4px solid #A0F516;}"_s);
    auto* lInfo = new QHBoxLayout(info);
    lInfo->setContentsMargins(12, 10, 12, 10);
    auto* inner = new QWidget(info);
    inner->setObjectName(u"rInfoInner"_s);
    inner->setAttribute(Qt::WA_StyledBackground, true);
    auto* lInner = new QHBoxLayout(inner);
    auto* icon = new QLabel(u"\u2139"_s, inner);
    QFont fi = icon->font();
    fi.setPointSize(20);
    icon->setFont(fi);
    icon->setStyleSheet(u"color:#5A8F00;"_s);
    txtInstructions = new QLabel(u"Utilizzare questa finestra per registrare la partenza degli ospiti senza aprire la scheda."_s, inner);
    txtInstructions->setWordWrap(true);
    lInner->addWidget(icon);
    lInner->addWidget(txtInstructions, 1);
    lInfo->addWidget(inner);
    root->addWidget(info);

    // The check toolbar.
    rToolbarCheck = new QWidget(this);
    rToolbarCheck->setObjectName(u"rToolbarCheck"_s);
    rToolbarCheck->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarCheck->setFixedHeight(50);
    auto* lTb = new QHBoxLayout(rToolbarCheck);
    lTb->setContentsMargins(8, 6, 8, 6);
    sbtnToolbarCheckAll = new QPushButton(u"\u2611"_s, rToolbarCheck);
    sbtnToolbarCheckNone = new QPushButton(u"\u2610"_s, rToolbarCheck);
    for (QPushButton* b : {sbtnToolbarCheckAll, sbtnToolbarCheckNone}) {
        b->setFixedSize(44, 36);
        QFont f = b->font();
        f.setPointSize(16);
        b->setFont(f);
    }
    PopupBoxToolbarCheck = new QComboBox(rToolbarCheck);
    PopupBoxToolbarCheck->setMinimumWidth(230);
    sbtnToolbarCheckExecute = new QPushButton(u"Applica"_s, rToolbarCheck);
    sbtnToolbarCheckExecute->setFixedWidth(90);
    txtToolbarCheckedCount = new QLabel(rToolbarCheck);
    lTb->addWidget(sbtnToolbarCheckAll);
    lTb->addWidget(sbtnToolbarCheckNone);
    lTb->addSpacing(8);
    lTb->addWidget(PopupBoxToolbarCheck);
    lTb->addWidget(sbtnToolbarCheckExecute);
    lTb->addSpacing(12);
    lTb->addWidget(txtToolbarCheckedCount, 1);
    root->addWidget(rToolbarCheck);
    const QList<QPair<QWidget*, QString>> hints = {
        {sbtnToolbarCheckAll, u"Premi per selezionare tutte le righe"_s},
        {sbtnToolbarCheckNone, u"Premi per deselezionare tutte le righe"_s},
        {PopupBoxToolbarCheck, u"Premi per scegliere il comando da applicare alle righe selezionate"_s},
        {sbtnToolbarCheckExecute, u"Premi per eseguire il comando"_s},
    };
    for (const auto& h : hints) {
        h.first->setCursor(Qt::PointingHandCursor);
        h.first->setToolTip(h.second);
    }

    // The grid and the guest panel.
    auto* client = new QWidget(this);
    auto* lClient = new QHBoxLayout(client);
    lClient->setContentsMargins(0, 0, 0, 0);
    lClient->setSpacing(0);
    FGridArea = new QWidget(client);
    auto* lGrid = new QVBoxLayout(FGridArea);
    lGrid->setContentsMargins(0, 0, 0, 0);
    sg = new QTableView(FGridArea);
    sg->setObjectName(u"sg"_s);
    // setModel also creates the selection model whose currentRowChanged is connected further down,
    // so it has to come first; replacing the model later would lose that connection.
    sg->setModel(FModel);
    sg->setAlternatingRowColors(true);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setShowGrid(true);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(30);
    sg->horizontalHeader()->setSectionsClickable(true);
    sg->horizontalHeader()->setDefaultSectionSize(100);
    // A column for which Width gives nothing above 0 keeps the default of 100. The box column is
    // set to 40 afterwards, whatever Width says.
    for (int c = 0; c < TEndOfDay_Grid_Testi::kColumnCount; ++c)
        if (const int w = TEndOfDay_Grid_Testi::Width(c); w > 0) sg->setColumnWidth(c, w);
    sg->setColumnWidth(0, 40);
    lGrid->addWidget(sg);
    lClient->addWidget(FGridArea, 1);

    auto* panel = new QWidget(client);
    panel->setObjectName(u"pnlGuest"_s);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(u"#pnlGuest{background:#F4F4F4; border-left:1px solid #D0D0D0;}"_s);
    panel->setFixedWidth(195);
    auto* lPanel = new QVBoxLayout(panel);
    lPanel->setContentsMargins(6, 6, 6, 6);
    auto* head = new QLabel(u"Ospite selezionato"_s, panel);
    QFont fh = head->font();
    fh.setBold(true);
    head->setFont(fh);
    WebBrowserSelectedGuests = new QTextBrowser(panel);
    // Otherwise a click on a link would replace the guest's text with the link's target.
    WebBrowserSelectedGuests->setOpenLinks(false);
    lPanel->addWidget(head);
    lPanel->addWidget(WebBrowserSelectedGuests, 1);
    lClient->addWidget(panel);
    root->addWidget(client, 1);

    // The instruction lines.
    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(82);
    auto* lBottom = new QVBoxLayout(bottom);
    lBottom->setContentsMargins(12, 8, 12, 8);
    txtKeys1 = new QLabel(u"TASTI FRECCIA PER SPOSTARE IL CURSORE,TOCCA LA PRIMA COLONNA PER MENU"_s, bottom);
    txtKeys2 = new QLabel(
        u"[INVIO] OSPITE E' PARTITO   [INS] PAGATO + PARTITO    [P] ALTERNA PAGATO SI/NO    [CANC] ANNULLA LA PRENOTAZIONE"_s, bottom);
    for (QLabel* l : {txtKeys1, txtKeys2}) {
        QFont f = l->font();
        f.setPointSize(14);
        l->setFont(f);
        lBottom->addWidget(l);
    }
    KeysColour(false);
    root->addWidget(bottom);

    // The table delivers focus and keys, its viewport the mouse, since a scrolling view gets its
    // mouse events there, and FGridArea the resizes that the placeholder has to follow.
    sg->installEventFilter(this);
    sg->viewport()->installEventFilter(this);
    FGridArea->installEventFilter(this);
    // The check cells take their clicks from the viewport's mouse (Viewport_Mouse), the others
    // from the view's click.
    connect(sg, &QTableView::clicked, this, [this](const QModelIndex& a_i) {
        // Without this return a single click would toggle the row twice, once here and once from
        // Viewport_Mouse, and the tick would end up unchanged.
        if (a_i.column() == int(TEndOfDay_Grid_Column::IsChecked)) return;
        TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.sgCellClick"_s, [&] { sgCellClick(a_i.row(), a_i.column()); });
    });
    // This signal comes for a change of row and not for a move between the cells of one row, so
    // the guest panel is not rebuilt needlessly.
    connect(sg->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.sgSelectCell"_s, [&] { sgSelectCell(); });
    });
    connect(sbtnToolbarCheckAll, &QPushButton::clicked, this, [this] {
        TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.CheckAll"_s, [&] { sbtnToolbarCheckAllClick(); });
    });
    connect(sbtnToolbarCheckNone, &QPushButton::clicked, this, [this] {
        TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.CheckNone"_s, [&] { sbtnToolbarCheckNoneClick(); });
    });
    connect(PopupBoxToolbarCheck, &QComboBox::currentIndexChanged, this, [this] {
        TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.PopupBoxToolbarCheckChange"_s, [&] { PopupBoxToolbarCheckChange(); });
    });
    connect(sbtnToolbarCheckExecute, &QPushButton::clicked, this, [this] {
        TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.Execute"_s, [&] { sbtnToolbarCheckExecuteClick(); });
    });
}

void TFrame_EndOfDay_Grid::resizeEvent(QResizeEvent* a_event) { QWidget::resizeEvent(a_event); }

// The green of a focused grid tells the user that the announced keys work now, since they are
// taken from the table's own key events.
void TFrame_EndOfDay_Grid::KeysColour(bool a_focus) {
    const QString css = u"color:"_s + EODG_D::Css(a_focus ? EODG_D::kKeysFocus : EODG_D::kKeys) + u";"_s;
    txtKeys1->setStyleSheet(css);
    txtKeys2->setStyleSheet(css);
}

bool TFrame_EndOfDay_Grid::eventFilter(QObject* a_watched, QEvent* a_event) {
    // The placeholder covers the grid's area.
    if (a_watched == FGridArea && a_event->type() == QEvent::Resize && FView_Empty) FView_Empty->setGeometry(FGridArea->rect());
    // The popup can close by its button, by a command or by a click outside it. Each way ends in a
    // Hide event, so the remembered row is dropped in this one place.
    if (PopupChangeState && a_watched == PopupChangeState && a_event->type() == QEvent::Hide) {
        FPopupRiga = -1;
        KeysColour(true);
    }
    if (a_watched == sg->viewport()) Viewport_Mouse(a_event);
    if (a_watched == sg) {
        if (a_event->type() == QEvent::FocusIn) {
            sg->setSelectionMode(QAbstractItemView::SingleSelection);
            KeysColour(true);
        } else if (a_event->type() == QEvent::FocusOut) {
            KeysColour(false);
        } else if (a_event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(a_event);
            // Returning true ends the event here, so the table does not act on the same key as
            // well.
            if (TastoSullaRiga(k->key(), k->text())) return true;
        }
    }
    return QWidget::eventFilter(a_watched, a_event);
}

void TFrame_EndOfDay_Grid::GridStyle() {
    sg->horizontalHeader()->setFixedHeight(36);
    sg->horizontalHeader()->setStyleSheet(u"QHeaderView::section{background:#E8EEE6; border:0; border-right:1px solid #D0D8CE;"
                                          " border-bottom:1px solid #D0D8CE; font-weight:bold; padding:2px 4px;}"_s);
    sg->viewport()->update();
}

void TFrame_EndOfDay_Grid::EmptyGrid() {
    GridStyle();
    // The count and the maps change within one reset; a view reading in between would find rows
    // that have no id.
    FModel->Reset([this] {
        FGrid_BookingRowsCount = 0;
        FDict_RowVMId_GridRowIndex.clear();
        FDict_GridRowIndex_RowVMId.clear();
        FDict_RowVMId_IsChecked.clear();
    });
}

void TFrame_EndOfDay_Grid::Clear() {
    CheckMainThread();
    // A fill still waiting from an earlier Update compares its serial with this one and gives up,
    // so it cannot bring rows back after Clear.
    ++FUpdateSerial;
    FGrid_ObservedDate = 0;
    FGrid_FilterExists = false;
    FGridVM_Weak = nullptr;
    EmptyGrid();
    ShowPlaceholder(TEndOfDay_EmptyReason::eor_NoBookings);
    WebBrowserSelectedGuests->setHtml(TEndOfDay_Grid_Testi::EmptyHtml());
    Toolbar_Update();
}

// Takes the day's rows and returns at once with an empty grid; rows, placeholder, guest panel and
// toolbar follow when the timer fires.
void TFrame_EndOfDay_Grid::Update(bool AFilterExists, TEndOfDay_Grid_RowsViewModel* ARows, TDateTime ADay) {
    CheckMainThread();
    FGrid_ObservedDate = ADay;
    FGrid_FilterExists = AFilterExists;
    // The timer and the click handlers read this list later, so ARows stays in use until the next
    // Update or Clear.
    FGridVM_Weak = ARows;
    EmptyGrid();
    // Two quick calls might take the serials 7 and 8: the first timer then finds 8 and returns,
    // and the second fills the grid, so a fast change of day or filter builds the rows once.
    const uint64_t serial = ++FUpdateSerial;
    TTimerOneShot::Start(80, this, [this, serial] {
        if (serial != FUpdateSerial) return;
        FillGrid();
        if (FGrid_BookingRowsCount > 0)
            HidePlaceholder();
        else
            ShowPlaceholder(FGrid_FilterExists ? TEndOfDay_EmptyReason::eor_SearchFoundNothing : TEndOfDay_EmptyReason::eor_NoBookings);
        // Needed although a new current row updates the panel itself: with no rows FillGrid
        // selects nothing, no signal comes, and the previous guest would stay on show.
        GuestPanel_Update();
        Toolbar_Update();
    });
}

void TFrame_EndOfDay_Grid::FillGrid() {
    GridStyle();
    FModel->Reset([this] {
        FGrid_BookingRowsCount = 0;
        FDict_RowVMId_GridRowIndex.clear();
        FDict_GridRowIndex_RowVMId.clear();
        // A refill starts without ticks, even for bookings that were ticked before.
        FDict_RowVMId_IsChecked.clear();
        // Leaving the lambda here still ends the reset properly, with a count of 0 and empty maps.
        if (!FGridVM_Weak) return;
        int i = 0;
        for (TEndOfDay_Grid_RowViewModel* r : FGridVM_Weak->ToArray()) {
            // Rows are numbered from 0 in the order of the list. With ids 11 and 12 the maps hold
            // 11 to 0 and 12 to 1, and the same pairs the other way round.
            ++FGrid_BookingRowsCount;
            FDict_RowVMId_GridRowIndex.insert(r->FViewModelId, i);
            FDict_GridRowIndex_RowVMId.insert(i, r->FViewModelId);
            ++i;
        }
    });
    // Comes after the reset because the widths depend on the texts of the new rows.
    AdattaColonne();
    if (FGrid_BookingRowsCount > 0) {
        // The reset has left no current cell. Choosing the first row gives the keys a booking to
        // act on and fills the guest panel through currentRowChanged.
        sg->setCurrentIndex(FModel->index(0, 0));
        sg->scrollToTop();
    }
}

void TFrame_EndOfDay_Grid::AdattaColonne() {
    // Each text column as wide as its longest text (its own width the least): a list of spots or
    // a long name shows whole, the grid scrolls sideways instead.
    TFMXStringGridHelper::AdattaColonneAiTesti(
        sg, {int(TEndOfDay_Grid_Column::IsChecked), int(TEndOfDay_Grid_Column::IsSettled)});
}

void TFrame_EndOfDay_Grid::ShowPlaceholder(TEndOfDay_EmptyReason AReason) {
    // Created when it is first needed and only hidden afterwards, so the texts below are set again
    // at every call for the current day and reason.
    if (!FView_Empty) {
        FView_Empty = new TFrame_PriceList_PacketNotSelected(FGridArea);
        FView_Empty->setObjectName(u"EndOfDay_Empty"_s);
        // The texts of this list are long: the centre block spans the grid's width.
        FView_Empty->ImpostaLayoutLarghezzaMoltoPiccola();
    }
    FView_Empty->SetIconId(TEndOfDay_Grid_Testi::kPlaceholderIconId);
    FView_Empty->SetTitle(TEndOfDay_Grid_Testi::PlaceholderTitle(FGrid_ObservedDate));
    FView_Empty->SetSubTitle(TEndOfDay_Grid_Testi::PlaceholderSubTitle(FGrid_ObservedDate, AReason));
    // eventFilter follows later resizes of the area, but a placeholder created just now has missed
    // the earlier ones.
    FView_Empty->setGeometry(FGridArea->rect());
    // Undoes the lower() of HidePlaceholder, without which the placeholder would come back behind
    // the table.
    FView_Empty->raise();
    FView_Empty->show();
}

void TFrame_EndOfDay_Grid::HidePlaceholder() {
    if (!FView_Empty) return;
    FView_Empty->hide();
    FView_Empty->lower();
}

void TFrame_EndOfDay_Grid::GuestPanel_Update() {
    const TEndOfDay_Grid_RowViewModel* row = nullptr;
    // An empty grid or a missing current cell leaves row null, and null is passed on as the
    // request for a panel without a guest.
    if (FGrid_BookingRowsCount > 0 && sg->currentIndex().isValid()) row = FModel->Row(sg->currentIndex().row());
    WebBrowserSelectedGuests->setHtml(TEndOfDay_Grid_Testi::GuestPanelHtml(row));
}

void TFrame_EndOfDay_Grid::sgSelectCell() { GuestPanel_Update(); }

int32_t TFrame_EndOfDay_Grid::CheckedCount() const {
    int32_t n = 0;
    // Counts the values and not the entries: a row that was ticked and unticked again stays in the
    // map with false.
    for (auto it = FDict_RowVMId_IsChecked.cbegin(); it != FDict_RowVMId_IsChecked.cend(); ++it)
        if (it.value()) ++n;
    return n;
}

bool TFrame_EndOfDay_Grid::IsChecked(int a_gridRow) const {
    auto it = FDict_GridRowIndex_RowVMId.constFind(a_gridRow);
    return it != FDict_GridRowIndex_RowVMId.constEnd() && FDict_RowVMId_IsChecked.value(*it, false);
}

TCheckAction TFrame_EndOfDay_Grid::SelectedAction() const {
    // An index without an entry, such as the -1 of an empty box, gives caSelectAction, which the
    // toolbar treats as no action chosen.
    return FDict_RowIndex_CheckAction.value(PopupBoxToolbarCheck->currentIndex(), TCheckAction::caSelectAction);
}

void TFrame_EndOfDay_Grid::SelectAction(TCheckAction a_action) {
    // An action missing from the map leaves the choice as it is; a real change refreshes the
    // toolbar through the box's signal.
    for (auto it = FDict_RowIndex_CheckAction.cbegin(); it != FDict_RowIndex_CheckAction.cend(); ++it)
        if (it.value() == a_action) PopupBoxToolbarCheck->setCurrentIndex(it.key());
}

// Derives the toolbar's state from the number of ticks and the chosen action, so it has to run
// after a change to either. With 3 rows and no tick only the button for ticking all is enabled;
// with 1 tick both tick buttons and the choice are; with 3 ticks the first one is disabled.
// Applica also needs a real action.
void TFrame_EndOfDay_Grid::Toolbar_Update() {
    const int32_t n = CheckedCount();
    const bool empty = FGrid_BookingRowsCount == 0;
    FToolbarActive = !(empty || n == 0);
    rToolbarCheck->setStyleSheet(FToolbarActive ? u"#rToolbarCheck{background:#F2EBF3; border:1px solid #5F9EA0;}"_s
                                                : u"#rToolbarCheck{background:#E0E0E0; border:1px solid #C0C0C0;}"_s);
    sbtnToolbarCheckAll->setEnabled(!empty && n < FGrid_BookingRowsCount);
    sbtnToolbarCheckNone->setEnabled(!empty && n > 0);
    PopupBoxToolbarCheck->setEnabled(!empty && n > 0);
    txtToolbarCheckedCount->setText(TEndOfDay_Grid_Testi::Counter(n, FGrid_BookingRowsCount));
    sbtnToolbarCheckExecute->setText(u"Applica"_s);
    sbtnToolbarCheckExecute->setEnabled(SelectedAction() != TCheckAction::caSelectAction && !empty && n > 0);
}

void TFrame_EndOfDay_Grid::PopupBoxToolbarCheckChange() { Toolbar_Update(); }

void TFrame_EndOfDay_Grid::Viewport_Mouse(QEvent* a_event) {
    // Every click on a check cell toggles its row once: the second of two quick clicks comes as a
    // double click, which the view's own click signal leaves out.
    const auto t = a_event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease) return;
    auto* m = static_cast<QMouseEvent*>(a_event);
    if (m->button() != Qt::LeftButton) return;
    const QModelIndex i = sg->indexAt(m->position().toPoint());
    // The value -1 stands for a point outside the rows or in another column.
    const int riga = i.isValid() && i.column() == int(TEndOfDay_Grid_Column::IsChecked) ? i.row() : -1;
    if (t != QEvent::MouseButtonRelease) {
        // Remembers where the button went down. A double click arrives as press, release, double
        // click, release, so its second half sets the row again and toggles a second time.
        FRigaCheckPremuta = riga;
        return;
    }
    // Press and release must hit the box of the same row, so dragging to another row toggles
    // nothing. The test for 0 or more keeps two misses, both -1, from counting as a match.
    const bool click = riga >= 0 && riga == FRigaCheckPremuta;
    FRigaCheckPremuta = -1;
    if (click) TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.sgCellClick"_s, [&] { sgCellClick(riga, i.column()); });
}

// Sorts the clicks: guest name, settled box and state open the popup for the row, the tick box
// toggles, and other columns do nothing more. The settled box is therefore not switched by the
// click itself.
void TFrame_EndOfDay_Grid::sgCellClick(int a_row, int a_column) {
    if (a_column == int(TEndOfDay_Grid_Column::GuestName) || a_column == int(TEndOfDay_Grid_Column::IsSettled) ||
        a_column == int(TEndOfDay_Grid_Column::BookingState)) {
        // Only the row number waits for the timer. PopupChangeState_Apri looks the booking up
        // again, so a grid emptied in the meantime opens no popup.
        TTimerOneShot::Start(10, this, [this, a_row] { PopupChangeState_Apri(a_row); });
        return;
    }
    if (a_column != int(TEndOfDay_Grid_Column::IsChecked)) return;
    TTimerOneShot::Start(10, this, [this, a_row] {
        // A changed tick puts the choice back to its first entry, so an action chosen for one set
        // of rows does not stay ready for another. The user ticks first and chooses the action
        // afterwards.
        PopupBoxToolbarCheck->setCurrentIndex(0);
        auto it = FDict_GridRowIndex_RowVMId.constFind(a_row);
        if (it == FDict_GridRowIndex_RowVMId.constEnd()) return;
        // A row without an entry counts as unticked, so its first click stores true.
        FDict_RowVMId_IsChecked[*it] = !FDict_RowVMId_IsChecked.value(*it, false);
        FModel->RowChanged(a_row);
        Toolbar_Update();
    });
}

// Ticks or unticks the whole grid, and like a single tick it puts the action choice back first.
void TFrame_EndOfDay_Grid::CheckAll(bool a_value) {
    TTimerOneShot::Start(80, this, [this, a_value] {
        PopupBoxToolbarCheck->setCurrentIndex(0);
        if (FGridVM_Weak)
            for (TEndOfDay_Grid_RowViewModel* r : FGridVM_Weak->ToArray()) {
                auto it = FDict_RowVMId_GridRowIndex.constFind(r->FViewModelId);
                // A row of the list that is not in the grid gets no tick, which keeps the number
                // of ticks within the number of rows that the toolbar compares it with.
                if (it == FDict_RowVMId_GridRowIndex.constEnd()) continue;
                FDict_RowVMId_IsChecked[r->FViewModelId] = a_value;
                FModel->RowChanged(*it);
            }
        Toolbar_Update();
    });
}

void TFrame_EndOfDay_Grid::sbtnToolbarCheckAllClick() { CheckAll(true); }
void TFrame_EndOfDay_Grid::sbtnToolbarCheckNoneClick() { CheckAll(false); }

void TFrame_EndOfDay_Grid::sbtnToolbarCheckExecuteClick() {
    CheckMainThread();
    const int32_t n = CheckedCount();
    // Read before the choice is put back to entry 0, because SelectedAction depends on the box's
    // current index.
    const TCheckAction action = SelectedAction();
    if (n == 0 || action == TCheckAction::caSelectAction) {
        PopupBoxToolbarCheck->setCurrentIndex(0);
        return;
    }
    QStringList ids;
    // Turns the ticked ids into booking ids. A ticked id whose row is not found is left out, so
    // the result can be empty although n is above 0.
    if (FGridVM_Weak)
        for (auto it = FDict_RowVMId_IsChecked.cbegin(); it != FDict_RowVMId_IsChecked.cend(); ++it)
            if (it.value())
                if (TEndOfDay_Grid_RowViewModel* r = FGridVM_Weak->Find_byVMId(it.key())) ids << r->BookingId;
    PopupBoxToolbarCheck->setCurrentIndex(0);
    if (ids.isEmpty()) {
        // Queued, so the message opens after this click handler has returned to the event loop.
        QMetaObject::invokeMethod(
            this, [] { TDialogService::Get()->MostraMessaggio(u"Nessun rigo selezionato!"_s); }, Qt::QueuedConnection);
        return;
    }
    if (!FOnChangeStateProc) return;
    auto msg = std::make_unique<TBookingActionMessage>();
    msg->BookingIDs_Add(ids);
    msg->ApplyCheckAction(action);
    // The message now belongs to the receiver. The ticks stay as they are, since nothing here
    // removes them before the next refill or click.
    FOnChangeStateProc(std::move(msg));
}

void TFrame_EndOfDay_Grid::PopupChangeState_Crea() {
    // The popup is built at its first opening and then reused; the row it stands for is kept in
    // FPopupRiga and not in the buttons.
    if (PopupChangeState) return;
    // The Popup flag makes this a window of its own that closes on a click outside it, while the
    // frame remains its parent and deletes it.
    PopupChangeState = new QFrame(this, Qt::Popup);
    PopupChangeState->setObjectName(u"PopupChangeState"_s);
    PopupChangeState->setFrameShape(QFrame::StyledPanel);
    PopupChangeState->setStyleSheet(
        u"#PopupChangeState{background:#FFFFFF; border:1px solid #A0A0A0; border-radius:6px;}"
        " QPushButton{text-align:left; padding:6px 10px; border:none; border-bottom:1px solid #E4E4E4; background:#FFFFFF;}"
        " QPushButton:hover{background:#EEF5FF;}"_s);
    auto* l = new QVBoxLayout(PopupChangeState);
    l->setContentsMargins(8, 8, 8, 8);
    l->setSpacing(0);
    auto* head = new QHBoxLayout;
    auto* titolo = new QLabel(u"Imposta stato"_s, PopupChangeState);
    QFont ft = titolo->font();
    ft.setBold(true);
    ft.setPointSize(ft.pointSize() + 2);
    titolo->setFont(ft);
    SpeedButton1 = new QPushButton(u"Chiudi"_s, PopupChangeState);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setStyleSheet(u"text-align:center; color:#1E90FF; border:none;"_s);
    head->addWidget(titolo, 1);
    head->addWidget(SpeedButton1);
    l->addLayout(head);
    // The helper takes locals by reference, which holds because it is used only within this
    // method. The click handler inside it lives longer and therefore copies a_azione.
    const auto comando = [&](const QString& a_testo, const QString& a_nota, TCheckAction a_azione) {
        auto* b = new QPushButton(a_testo + u'\n' + a_nota, PopupChangeState);
        b->setMinimumSize(300, 48);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, a_azione] {
            TUIExceptionGuard::Esegui(u"TFrame_EndOfDay_Grid.PopupChangeState"_s, [&] { PopupChangeState_Esegui(a_azione); });
        });
        l->addWidget(b);
        return b;
    };
    sbtnPopupMenu_ChangeStateTo_PaidChekout =
        comando(u"Pagato + Partito"_s, u"La permanenza è terminata."_s, TCheckAction::caAction_SetPayed_and_CheckOut);
    sbtnPopupMenu_ChangeStateTo_Chekout =
        comando(u"L'ospite è partito"_s, u"La permanenza è terminata."_s, TCheckAction::caAction_CheckOut);
    sbtnPopupMenu_ChangeStateTo_Cancel = comando(u"Annulla la prenotazione"_s, u"Conserva i dati del cliente e i pagamenti."_s,
                                                 TCheckAction::caAction_SetBookingStateCanceled);
    sbtnPopupMenu_ChangeStateTo_Delete = comando(u"Elimina la prenotazione"_s, u"Elimina anche i dati del cliente e i pagamenti."_s,
                                                 TCheckAction::caAction_DeleteBooking);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(60, this, [this] {
            if (PopupChangeState) PopupChangeState->hide();
        });
    });
    // This is how eventFilter learns that the popup was hidden and forgets the row.
    PopupChangeState->installEventFilter(this);
}

// Opens the popup for one row, except where there is no booking to act on: a missing row, an empty
// id or a booking marked as deleted.
void TFrame_EndOfDay_Grid::PopupChangeState_Apri(int a_gridRow) {
    const TEndOfDay_Grid_RowViewModel* row = FModel->Row(a_gridRow);
    if (!row || row->BookingId.isEmpty() || row->IsDeleted) return;
    PopupChangeState_Crea();
    FPopupRiga = a_gridRow;
    // The final height is needed for the placing below, so the size is settled before the move.
    PopupChangeState->adjustSize();
    // Beside the row, kept inside the grid's area.
    const QRect r = sg->visualRect(FModel->index(a_gridRow, int(TEndOfDay_Grid_Column::GuestName)));
    QPoint at = sg->viewport()->mapToGlobal(r.bottomLeft());
    const QRect area(FGridArea->mapToGlobal(QPoint(0, 0)), FGridArea->size());
    // With an area from y 100 to 499, a popup 260 high and a row ending at 450, the popup moves up
    // to 499 - 260 = 239. One that is 450 high would come out at 49 and is brought back to 100 by
    // the next line; the top limit is applied last and so wins.
    at.setY(std::min(at.y(), area.bottom() - PopupChangeState->height()));
    at.setY(std::max(at.y(), area.top()));
    PopupChangeState->move(at);
    PopupChangeState->show();
}

void TFrame_EndOfDay_Grid::PopupChangeState_Esegui(TCheckAction a_action) {
    // The row has to be fetched before hide(), since hiding sends the event on which eventFilter
    // sets FPopupRiga to -1; afterwards the lookup would give null and the command would be lost.
    const TEndOfDay_Grid_RowViewModel* row = FModel->Row(FPopupRiga);
    PopupChangeState->hide();
    if (!row || row->BookingId.isEmpty() || !FOnChangeStateProc) return;
    if (a_action == TCheckAction::caAction_DeleteBooking) {
        // Deleting takes the guest's data and payments with it: asked first, No by default.
        auto d = TDialogService::Get();
        const QString testo = u"Eliminare la prenotazione di "_s +
                              (row->GuestName.isEmpty() ? row->BookingCode : row->GuestName) + u"?"_s;
        // A No ends the command here, and so does a missing dialog service, because then nobody
        // could be asked.
        if (!d || !d->ChiediSiNo(testo)) return;
    }
    auto msg = std::make_unique<TBookingActionMessage>();
    msg->BookingID_Add(row->BookingId);
    msg->ApplyCheckAction(a_action);
    FOnChangeStateProc(std::move(msg));
}

// Tells eventFilter whether the key was taken. False leaves keys such as the arrows to the table;
// true means the key is used up, whether or not a message was sent.
bool TFrame_EndOfDay_Grid::TastoSullaRiga(int a_qtKey, const QString& a_testo) {
    const bool p = a_testo.compare(u"p"_s, Qt::CaseInsensitive) == 0;
    // Return is the key of the main block and Enter the one of the number pad.
    const bool invio = a_qtKey == Qt::Key_Return || a_qtKey == Qt::Key_Enter;
    if (!invio && !p && a_qtKey != Qt::Key_Insert && a_qtKey != Qt::Key_Delete) return false;
    // Without a current cell the row number is -1, for which Row gives null.
    const TEndOfDay_Grid_RowViewModel* row = FModel->Row(sg->currentIndex().row());
    // The announced keys are taken even without a row, so they never reach anything else.
    if (!row || row->BookingId.isEmpty() || !FOnChangeStateProc) return true;
    auto msg = std::make_unique<TBookingActionMessage>();
    msg->BookingID_Add(row->BookingId);
    if (invio) {
        msg->ApplyCheckAction(TCheckAction::caAction_CheckOut);
    } else if (a_qtKey == Qt::Key_Insert) {
        msg->ApplyCheckAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    } else if (p) {
        // The new value is the opposite of what the row holds now: a settled booking is sent
        // false, an open one true.
        msg->ChangeIsSettledValueTo(!row->IsSettled);
    } else {
        // One key would cancel a booking: it is asked first, No by default.
        auto d = TDialogService::Get();
        // Only the Delete key gets this far, since the test at the top lets through no other key
        // than those handled above.
        const QString testo = u"Annullare la prenotazione di "_s +
                              (row->GuestName.isEmpty() ? row->BookingCode : row->GuestName) + u"?"_s;
        // Without a Yes the key is still used up, and no message is sent.
        if (!d || !d->ChiediSiNo(testo)) return true;
        msg->ApplyCheckAction(TCheckAction::caAction_SetBookingStateCanceled);
    }
    FOnChangeStateProc(std::move(msg));
    return true;
}

// Redraws one row after its view model has changed. The model reads the row live, so no refill is
// needed, and the ticks, the current row and the scroll position stay.
void TFrame_EndOfDay_Grid::Grid_UpdateRow_byBookingId(const QString& ABookingId) {
    CheckMainThread();
    if (!FGridVM_Weak) return;
    const TEndOfDay_Grid_RowViewModel* r = FGridVM_Weak->Find_byBookingId(ABookingId);
    if (!r) return;
    auto it = FDict_RowVMId_GridRowIndex.constFind(r->FViewModelId);
    // Between an Update and its timer the list is already set while the maps are still empty, so a
    // booking can be found here without having a grid row; the coming fill then shows it.
    if (it == FDict_RowVMId_GridRowIndex.constEnd()) return;
    FModel->RowChanged(*it);
    // The changed texts may be longer than before, so the widths are worked out again.
    AdattaColonne();
}
