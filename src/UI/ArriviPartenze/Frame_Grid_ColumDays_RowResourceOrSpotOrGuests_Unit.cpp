/*
 * Shows a table with a column per day, sum columns between and after them, and a separately
 * painted panel of row headers on the left. Prepare takes a model, BuildColumns flattens it into
 * FCols, FRows and FSumCells, and the table model, delegate, header and panel then ask the frame
 * for texts and colours while painting. The grid's current index is the one selection state: a
 * change repaints all parts and reaches the host through OnSelectedProc. Unless the view state is
 * prepared, an opaque label with a message replaces the grid.
 */
#include "UI/ArriviPartenze/Frame_Grid_ColumDays_RowResourceOrSpotOrGuests_Unit.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <atomic>

#include "UI/ArriviPartenze/Frame_GotoMonthName_HorizontalButtons_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using TFrameGD = TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests;

namespace Frame_Grid_ColumDays_Unit {

// Used just to number object names; it is not decreased when a frame goes away, so a number is not
// reused.
std::atomic<int> GGdFrameCount{0};

// Drops the time of day, so that 45000.25 and 45000.75 find the same column.
int64_t GdDayKey(TDateTime ADate) { return int64_t(DateTimeCore::DateOf(ADate)); }

// Holds nothing but the row and column counts; texts are fetched from the frame on demand. The
// frame's vectors must therefore match these counts whenever the view may ask.
class TGridDaysTableModel final : public QAbstractTableModel {
public:
    explicit TGridDaysTableModel(TFrameGD* AFrame) : QAbstractTableModel(AFrame), FFrame(AFrame) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : FCols; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid()) return {};
        return FFrame->CellText(i.row(), i.column());
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
        return FFrame->ColumnHeaderText(s);
    }
    // A model reset also clears the view's current index, and Qt does so without emitting
    // currentChanged, so SelectionChanged does not run because of it.
    void Reset(int ARows, int ACols) {
        beginResetModel();
        FRows = ARows;
        FCols = ACols;
        endResetModel();
    }

private:
    TFrameGD* FFrame;
    int FRows = 0;
    int FCols = 0;
};

// Paints a cell in layers, each over the one before: stripe, current row, fill, end bar, tint,
// text. The order matters: an opaque fill hides the row highlight, while the thin tint still lets
// the fill show.
class TGridDaysDelegate final : public QStyledItemDelegate {
public:
    explicit TGridDaysDelegate(TFrameGD* AFrame) : QStyledItemDelegate(AFrame), FFrame(AFrame) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const int r = i.row();
        const int c = i.column();
        const QRect rc = o.rect;
        p->save();
        if (FFrame->grid->alternatingRowColors() && (r % 2) == 1) p->fillRect(rc, QColor(0xF4, 0xF4, 0xF4));
        if (FFrame->CurrentRow() == r) p->fillRect(rc, QColor::fromRgba(0x33ADD8E6u));
        QColor fill;
        if (FFrame->CellFill(r, c, fill)) p->fillRect(rc, fill);
        QColor bar;
        const int w = FFrame->EndBarWidth(c, bar);
        // QRect::right() is the last pixel inside, hence the + 1: for a cell from 0 to 49 and w =
        // 4 the bar covers 46 to 49. It also reaches 4 pixels past the cell above and below.
        if (w > 0) p->fillRect(QRect(rc.right() + 1 - w, rc.top() - 4, w, rc.height() + 8), bar);
        QColor tint;
        if (FFrame->CellTint(c, tint)) p->fillRect(rc.adjusted(-3, -3, 3, 3), tint);
        // The spots view tells its state by colour alone. CellText still matters there, because
        // CellFill uses it to see whether a cell is empty.
        if (FFrame->FViewKind != TGrid_CountPerDay_ViewKind::cpdvk_Spots_IsBusy_perDay) {
            const QString t = FFrame->CellText(r, c);
            if (!t.isEmpty()) {
                QFont f = FFrame->grid->font();
                f.setBold(r >= 0 && r < FFrame->RowCount() && FFrame->FRows[size_t(r)].IsTotal);
                p->setFont(f);
                p->setPen(FFrame->CellTextColor(r, c));
                p->drawText(QRect(rc.left() + 3, rc.top(), rc.width() - 8, rc.height()), Qt::AlignRight | Qt::AlignVCenter, t);
            }
        }
        p->restore();
    }

private:
    TFrameGD* FFrame;
};

class TGridDaysHeader final : public QHeaderView {
public:
    explicit TGridDaysHeader(TFrameGD* AFrame, QWidget* AParent) : QHeaderView(Qt::Horizontal, AParent), FFrame(AFrame) {}

protected:
    void paintSection(QPainter* p, const QRect& rc, int c) const override {
        p->save();
        p->fillRect(rc, QColor(0xF4, 0xF4, 0xEE));
        if (c == FFrame->CurrentColumn()) p->fillRect(rc, QColor::fromRgba(0xFFADD8E6u));
        // Even weeks get a faint tint to set neighbouring weeks apart: week 24 is tinted, week 25
        // is not. Sum columns are left out.
        if (FFrame->ColumnKind(c) == TGrid_ColumnKind::gck_DayData && FFrame->ColumnWeekNumber(c) % 2 == 0)
            p->fillRect(rc, QColor::fromRgba(0x11774400u));
        QColor bar;
        const int w = FFrame->EndBarWidth(c, bar);
        if (w > 0) {
            // Shifted one pixel left to leave room for the divider drawn afterwards: in a section
            // from 0 to 49 a 4 pixel bar covers 45 to 48 and the line sits at 49.
            const QRect m = rc.translated(-1, 0);
            p->fillRect(QRect(m.right() + 1 - w, m.top() - 4, w, m.height() + 8), bar);
        }
        p->setPen(QColor(0xCC, 0xCC, 0xCC));
        p->drawLine(rc.topRight(), rc.bottomRight());
        QFont f = FFrame->grid->font();
        f.setBold(FFrame->HeaderIsBold(c));
        p->setFont(f);
        p->setPen(FFrame->HeaderTextColor(c));
        p->drawText(rc.adjusted(3, 3, -3, -3), Qt::AlignCenter, FFrame->ColumnHeaderText(c));
        p->restore();
    }

private:
    TFrameGD* FFrame;
};

// A plain canvas for the row headers; the frame does the drawing because it knows the rows and the
// grid's scroll position.
class TRowHeadersPanel final : public QWidget {
public:
    explicit TRowHeadersPanel(TFrameGD* AFrame, QWidget* AParent) : QWidget(AParent), FFrame(AFrame) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        FFrame->pbPaint(p);
    }

private:
    TFrameGD* FFrame;
};

}  // namespace Frame_Grid_ColumDays_Unit

using namespace Frame_Grid_ColumDays_Unit;

// Creates the child widgets, then connects them, then sets the first state. Translate needs the
// toolbar and SetViewState needs the overlay and the grid container, so both calls come last.
TFrameGD::TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests"_s + QString::number(++GGdFrameCount));
    resize(856, 556);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    lyRowHeaders_and_Grid = new QWidget(this);
    auto* h = new QHBoxLayout(lyRowHeaders_and_Grid);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    pb = new TRowHeadersPanel(this, lyRowHeaders_and_Grid);
    pb->setFixedWidth(200);
    auto* right = new QWidget(lyRowHeaders_and_Grid);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(0);
    grid = new QTableView(right);
    FTableModel = new TGridDaysTableModel(this);
    // Installed before the sizing calls below, which would otherwise set up the default header
    // that this one replaces.
    grid->setHorizontalHeader(new TGridDaysHeader(this, grid));
    grid->setModel(FTableModel);
    grid->setItemDelegate(new TGridDaysDelegate(this));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(30);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(FDateColumWidth);
    grid->horizontalHeader()->setFixedHeight(FHeaderHeight);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->setAlternatingRowColors(true);
    // Without selection the view still keeps a current cell, and that is what the frame works
    // with.
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Pixel scrolling is required: pbPaint subtracts the vertical scroll value as pixels, and
    // GotoDate sets the horizontal one to a section's pixel position.
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->setShowGrid(true);
    grid->setGridStyle(Qt::SolidLine);
    grid->setStyleSheet(u"QTableView { gridline-color: #DDDDDD; background: white; }"_s);
    grid->installEventFilter(this);
    auto* bottomLine = new QWidget(right);
    bottomLine->setFixedHeight(2);
    bottomLine->setStyleSheet(u"background: #666666;"_s);
    rv->addWidget(grid, 1);
    rv->addWidget(bottomLine);
    h->addWidget(pb);
    h->addWidget(right, 1);
    v->addWidget(lyRowHeaders_and_Grid, 1);
    Rectangle1 = new QWidget(this);
    Rectangle1->setFixedHeight(60);
    Rectangle1->setAutoFillBackground(true);
    Rectangle1->setStyleSheet(u"background: #EBFAFF;"_s);
    auto* bh = new QHBoxLayout(Rectangle1);
    bh->setContentsMargins(0, 4, 0, 4);
    FToolbarGotoMonthHorizontalButtons = new TFrame_GotoMonthName_HorizontalButtons(Rectangle1);
    FToolbarGotoMonthHorizontalButtons->setMaximumWidth(796);
    bh->addStretch(1);
    // The stretch of 20 against 1 on each side gives the toolbar nearly all the width until it
    // reaches its maximum of 796; the rest becomes margin.
    bh->addWidget(FToolbarGotoMonthHorizontalButtons, 20);
    bh->addStretch(1);
    v->addWidget(Rectangle1);
    rOpaque = new QLabel(this);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setWordWrap(true);
    rOpaque->setAutoFillBackground(true);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);

    // The panel lies outside the table's scroll area, so it has to be repainted whenever the rows
    // move.
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, pb, [this] { pb->update(); });
    // This selection model was created by setModel above. Giving the grid another model would
    // create a new one without this connection.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        TUIExceptionGuard::Esegui(u"GridDays.Sel"_s, [this] { SelectionChanged(); });
    });
    connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!i.isValid() || !OnCellDoubleClickProc) return;
        // The arguments are gathered here and captured by value, so the handler's data does not
        // depend on the index afterwards.
        const TView_ResourcesPerDay_Selected_EventArgs a = GetEventArgs(i.row(), i.column());
        TUIExceptionGuard::Esegui(u"GridDays.DblClick"_s, [this, a] { if (OnCellDoubleClickProc) OnCellDoubleClickProc(a); });
    });
    FToolbarGotoMonthHorizontalButtons->OnGotoDateProc = [this](std::shared_ptr<const IGotoDateParams> p) { GotoDate(std::move(p)); };
    Translate();
    SetViewState_NotPrepared(QString());
}

// The child widgets are deleted later, by the QWidget base, so the ways back into this object are
// cut first: the flag stops SelectionChanged, the host's procedures are dropped and the event
// filter is removed.
TFrameGD::~TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests() {
    FDestroying = true;
    OnSelectedProc = nullptr;
    OnCellDoubleClickProc = nullptr;
    if (grid) grid->removeEventFilter(this);
}

void TFrameGD::Translate() { FToolbarGotoMonthHorizontalButtons->Translate(); }

void TFrameGD::SetViewState_NotPrepared(const QString& ATitle) {
    // Stored first because SetViewState reads it for the overlay text.
    FViewTitle = ATitle;
    SetViewState(TView_ResourcesPerDay_State::vrpds_NotPrepared);
}

void TFrameGD::SetViewState_Preparing(const QString& ATitle) {
    FViewTitle = ATitle;
    SetViewState(TView_ResourcesPerDay_State::vrpds_Preparing);
}

// isVisibleTo also counts an overlay that is shown inside a frame not yet on screen, so the text
// can be read before the frame is displayed. In the prepared state the label is hidden and the
// result is empty.
QString TFrameGD::OverlayText() const { return rOpaque->isVisible() || rOpaque->isVisibleTo(this) ? rOpaque->text() : QString(); }

// The prepared state hides the overlay, shows the grid and returns early. The other valid states
// choose a text and share the lines after the switch, which cover the frame. While preparing, the
// fixed text is shown instead of the stored title.
void TFrameGD::SetViewState(TView_ResourcesPerDay_State AState) {
    FViewState = AState;
    switch (AState) {
    case TView_ResourcesPerDay_State::vrpds_NotPrepared: rOpaque->setText(FViewTitle); break;
    case TView_ResourcesPerDay_State::vrpds_Preparing: rOpaque->setText(u"Preparazione in corso"_s); break;
    case TView_ResourcesPerDay_State::vrpds_Prepared:
        rOpaque->hide();
        rOpaque->setGeometry(-10, -10, 1, 1);
        lyRowHeaders_and_Grid->show();
        return;
    case TView_ResourcesPerDay_State::vrpds_Prepared_NoData:
        rOpaque->setText(FViewTitle + u"\n\nQuesto elenco è vuoto.\nQuando saranno disponibili i dati saranno mostrati qui."_s);
        break;
    default: throw Exception(u"Error Message"_s);
    }
    lyRowHeaders_and_Grid->hide();
    rOpaque->setGeometry(rect());
    rOpaque->raise();
    rOpaque->show();
}

void TFrameGD::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    // The overlay belongs to no layout, so it must be resized by hand while it covers the frame.
    if (FViewState != TView_ResourcesPerDay_State::vrpds_Prepared) rOpaque->setGeometry(rect());
}

// Returns to the state before any model was given. FViewTitle is kept, so the overlay shows the
// last title set.
void TFrameGD::Clear() {
    FModel.reset();
    FDateStart = FDateEnd = 0;
    FRowCount = FDays = FDays_UsedForSUMColumns = 0;
    FCols.clear();
    FRows.clear();
    FDict_Date_ColumnIndex.clear();
    FSumCells.clear();
    FTableModel->Reset(0, 0);
    SetViewState(TView_ResourcesPerDay_State::vrpds_NotPrepared);
}

// Loads a model and shows it; a null model clears the frame. A model without a usable date range
// leads to the empty-list message. Calling it again rebuilds everything from the new model.
void TFrameGD::Prepare(TGrid_CountPerDay_ViewKind AViewKind, std::shared_ptr<const TGrid_CountResourcePerDay_Model> AModel) {
    if (!AModel) {
        Clear();
        return;
    }
    FViewKind = AViewKind;
    Translate();
    // Taken once per call: the marking of today stays on this date until the next Prepare, whereas
    // GotoDate reads the clock at each press.
    FToday = TClock::Today();
    FDateColumWidth = 50;
    FHeaderHeight = 60;
    grid->horizontalHeader()->setFixedHeight(FHeaderHeight);
    grid->verticalHeader()->setDefaultSectionSize(30);
    pb->setFixedWidth(200);
    FModel = std::move(AModel);
    FDateStart = DateTimeCore::DateOf(FModel->DateStart());
    FDateEnd = DateTimeCore::DateOf(FModel->DateEnd());
    FRowCount = FModel->RowCount();
    // Both ends count, so a range from 100 to 102 has 3 days. A missing bound gives 0 and an end
    // well before the start a negative number; both take the no-data branch below.
    FDays = FDateStart > 0 && FDateEnd > 0 ? int32_t(FDateEnd - FDateStart) + 1 : 0;
    FDays_UsedForSUMColumns = FModel->GetSumColumnsCount();
    if (FDays <= 0) {
        FCols.clear();
        FRows.clear();
        FTableModel->Reset(0, 0);
        SetViewState(TView_ResourcesPerDay_State::vrpds_Prepared_NoData);
        return;
    }
    SetViewState(TView_ResourcesPerDay_State::vrpds_Prepared);
    // Columns and rows must be complete before Reset announces the counts, since the view then
    // starts asking for cells.
    BuildColumns();
    FTableModel->Reset(FRowCount, int(FCols.size()));
    if (!FCols.empty() && FRowCount > 0) {
        grid->horizontalScrollBar()->setValue(0);
        grid->verticalScrollBar()->setValue(0);
    }
    pb->update();
}

// Fills FCols with each day followed by the sum columns the model places after it, then the
// closing sum columns, and afterwards FRows with the cached sum cells. The columns come first
// because the sum cells are keyed by column index.
void TFrameGD::BuildColumns() {
    FCols.clear();
    FRows.clear();
    FDict_Date_ColumnIndex.clear();
    FSumCells.clear();
    FCols.reserve(size_t(FDays + FDays_UsedForSUMColumns));
    const TGrid_CountResourcePerDay_Model& m = *FModel;
    // Which column each sum column of the model landed in, for its cells below.
    QList<QPair<int32_t, int32_t>> sumCols;  // (column index, sum column id)
    // Appends one sum column. If it is a week or month sum that falls on the last day of its
    // period, it takes the end mark, so the bar is drawn after the sum and not between day and
    // sum. Closing columns get no mark. An unknown id becomes a total column with an empty header.
    const auto addSum = [&](int32_t AId, TCol& ADayCol, bool AClosing) {
        TCol c;
        const TGrid_SumColumnModel* s = m.FindSumColumn_byColumnId(AId);
        c.Kind = s ? s->ColumnKind : TGrid_ColumnKind::gck_SUM_Total;
        c.HeaderText = s ? s->ColumnHeader : QString();
        c.SumColumnId = AId;
        if (!AClosing && s) {
            if (s->ColumnKind == TGrid_ColumnKind::gck_SUM_Week && ADayCol.DayOfTheWeek == 7) c.IsEndOfWeek = true;
            // The last day of a month is the one whose next day is a 1st: 30 April + 1 is 1 May.
            if (s->ColumnKind == TGrid_ColumnKind::gck_SUM_Month && DateTimeCore::DayOf(ADayCol.Date + 1) == 1) c.IsEndOfMonth = true;
        }
        // The size before the push is the index the new column will have. ADayCol may refer into
        // FCols, so it must not be used after the push, which can move the elements.
        sumCols << qMakePair(int32_t(FCols.size()), AId);
        FCols.push_back(c);
    };
    for (TDateTime d = FDateStart; d <= FDateEnd; d += 1) {
        TCol day;
        day.Kind = TGrid_ColumnKind::gck_DayData;
        day.Date = d;
        day.DayOfTheWeek = DateTimeCore::DayOfTheWeek(d);
        // QDate uses ISO weeks, so the first days of January can carry week 52 or 53 of the year
        // before.
        day.WeekNumber = DateTimeCore::ToQDate(d).weekNumber();
        day.HeaderText = FormatDateTime(u"d mmm"_s, d) + u'\n' + FormatDateTime(u"ddd"_s, d) + u"\n["_s +
                         QString::number(day.WeekNumber) + u']';
        const int32_t dayIndex = int32_t(FCols.size());
        FDict_Date_ColumnIndex.insert(GdDayKey(d), dayIndex);
        FCols.push_back(day);
        bool weekMarked = false;
        bool monthMarked = false;
        for (int32_t id : m.FindSumColumn(d, false)) {
            // The day is looked up by index on each pass because the previous append may have
            // moved it.
            addSum(id, FCols[size_t(dayIndex)], false);
            weekMarked = weekMarked || FCols.back().IsEndOfWeek;
            monthMarked = monthMarked || FCols.back().IsEndOfMonth;
        }
        // A mark that no sum column took goes to the last column of this day's group. For a Sunday
        // without sum columns that is the day itself; with just a month sum, the week mark lands
        // on that sum column.
        TCol& last = FCols.back();
        if (day.DayOfTheWeek == 7 && !weekMarked) last.IsEndOfWeek = true;
        if (DateTimeCore::DayOf(d + 1) == 1 && !monthMarked) last.IsEndOfMonth = true;
    }
    // Sums that close the whole range come after the last day. The dummy day only fills the
    // parameter, since closing columns skip the end marks.
    for (int32_t id : m.FindSumColumn(FDateEnd, true)) {
        TCol dummy;
        addSum(id, dummy, true);
    }
    FRows.resize(size_t(FRowCount));
    // The model counts rows from 1, FRows from 0; r - 1 converts here and ARow + 1 converts back
    // in CellText.
    for (int32_t r = 1; r <= FRowCount; ++r) {
        TRow& row = FRows[size_t(r - 1)];
        row.Kind = m.GetRowKind(r);
        switch (row.Kind) {
        case TGrid_RowKind::grk_Data: {
            QString id, text;
            (void)m.GetResourceForRow(r, id, text);
            row.Id = id;
            row.HeaderText = text;
            for (const auto& [col, sid] : sumCols) {
                int32_t q = 0;
                // The key holds the column in the upper 32 bits and the zero-based row in the
                // lower: column 2, row 5 gives 2 * 4294967296 + 5 = 8589934597. CellText must
                // build the same key. Sums the model does not have are not stored and show as
                // blank.
                if (m.FindSumColumnCell(sid, id, q)) FSumCells.insert((int64_t(col) << 32) | uint32_t(r - 1), q);
            }
            break;
        }
        case TGrid_RowKind::grk_Total:
            row.IsTotal = true;
            row.HeaderText = m.GetRowHeaderText(r);
            break;
        // These rows keep an empty id and header, which CellFill and GetEventArgs read as a row
        // without a resource.
        case TGrid_RowKind::grk_EmptyRow:
        case TGrid_RowKind::grk_GroupTotal: break;
        default: throw Exception(u"Error Message"_s);
        }
    }
}

// An index out of range counts as a day column, and ColumnDate gives 0 for it. Callers that go on
// to index FCols need their own range check, as HeaderIsBold has.
TGrid_ColumnKind TFrameGD::ColumnKind(int32_t ACol) const {
    return ACol >= 0 && ACol < ColumnCount() ? FCols[size_t(ACol)].Kind : TGrid_ColumnKind::gck_DayData;
}
TDateTime TFrameGD::ColumnDate(int32_t ACol) const { return ACol >= 0 && ACol < ColumnCount() ? FCols[size_t(ACol)].Date : 0; }
QString TFrameGD::ColumnHeaderText(int32_t ACol) const {
    return ACol >= 0 && ACol < ColumnCount() ? FCols[size_t(ACol)].HeaderText : QString();
}
bool TFrameGD::IsEndOfWeek(int32_t ACol) const { return ACol >= 0 && ACol < ColumnCount() && FCols[size_t(ACol)].IsEndOfWeek; }
bool TFrameGD::IsEndOfMonth(int32_t ACol) const { return ACol >= 0 && ACol < ColumnCount() && FCols[size_t(ACol)].IsEndOfMonth; }
int32_t TFrameGD::ColumnWeekNumber(int32_t ACol) const {
    return ACol >= 0 && ACol < ColumnCount() ? FCols[size_t(ACol)].WeekNumber : 0;
}

// Gives -1 for a day outside the prepared range. Sum columns are not in the dictionary.
int32_t TFrameGD::ColumnOfDate(TDateTime ADate) const { return FDict_Date_ColumnIndex.value(GdDayKey(ADate), -1); }

// Day values are read from the model at each call, sums of data rows from the cache made by
// BuildColumns. An empty string means there is no value, which differs from a stored 0, shown as
// "0".
QString TFrameGD::CellText(int32_t ARow, int32_t ACol) const {
    if (!FModel || ARow < 0 || ARow >= RowCount() || ACol < 0 || ACol >= ColumnCount()) return {};
    const TRow& row = FRows[size_t(ARow)];
    const TCol& col = FCols[size_t(ACol)];
    int32_t v = 0;
    if (row.Kind == TGrid_RowKind::grk_Data) {
        if (col.Kind == TGrid_ColumnKind::gck_DayData) return FModel->GetCellValue(ARow + 1, col.Date, v) ? QString::number(v) : QString();
        const auto it = FSumCells.constFind((int64_t(ACol) << 32) | uint32_t(ARow));
        return it != FSumCells.cend() ? QString::number(*it) : QString();
    }
    // The total row has figures under day columns only; where it crosses a sum column the cell
    // stays blank.
    if (row.Kind == TGrid_RowKind::grk_Total && col.Kind == TGrid_ColumnKind::gck_DayData)
        return FModel->GetSum_Total(col.Date, v) ? QString::number(v) : QString();
    return {};
}

// Returns false when the cell keeps its normal background, in which case AColor is not to be used.
bool TFrameGD::CellFill(int32_t ARow, int32_t ACol, QColor& AColor) const {
    if (ARow < 0 || ARow >= RowCount() || ACol < 0 || ACol >= ColumnCount()) return false;
    const TCol& col = FCols[size_t(ACol)];
    switch (FViewKind) {
    case TGrid_CountPerDay_ViewKind::cpdvk_Resources:
        switch (col.Kind) {
        case TGrid_ColumnKind::gck_DayData: return false;
        case TGrid_ColumnKind::gck_SUM_Week: AColor = QColor::fromRgba(SumColumn_Week_Cell_BackgroundColor()); return true;
        case TGrid_ColumnKind::gck_SUM_Month: AColor = QColor::fromRgba(SumColumn_Month_Cell_BackgroundColor()); return true;
        case TGrid_ColumnKind::gck_SUM_Total: AColor = QColor::fromRgba(SumColumn_Total_Cell_BackgroundColor()); return true;
        default: throw Exception(u"Error Message"_s);
        }
    case TGrid_CountPerDay_ViewKind::cpdvk_Spots_IsBusy_perDay: {
        const TRow& row = FRows[size_t(ARow)];
        // Rows without an id, such as totals and spacers, are painted as dark bands.
        if (row.Id.isEmpty()) {
            AColor = QColor::fromRgba(0xFF444444u);
            return true;
        }
        // No text means the model has no value for the cell: it gets green at 40% opacity, so
        // stripe and row highlight remain visible. Cells with a value go on to the booking state.
        if (CellText(ARow, ACol).isEmpty()) {
            AColor = QColor::fromRgba(0xFF90EE90u);
            AColor.setAlphaF(0.4f);
            return true;
        }
        switch (FModel->GetCellBookingState(row.Id, col.Date)) {
        case TPOTipo_Enum::POTipo_Occupazione: AColor = QColor::fromRgba(0xFFFF0000u); break;
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata: AColor = QColor::fromRgba(0xFF000000u); break;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: AColor = QColor::fromRgba(0xFFFFFF00u); break;
        default: AColor = QColor::fromRgba(0xFFFF4500u); break;
        }
        return true;
    }
    default: return false;
    }
}

// Applies one tint at most, in the order today, current column, weekend: a Saturday that is both
// today and current gets only the red. The alpha of 0x11 is about 7%, so the layers below stay
// readable.
bool TFrameGD::CellTint(int32_t ACol, QColor& AColor) const {
    if (ACol < 0 || ACol >= ColumnCount()) return false;
    const TCol& col = FCols[size_t(ACol)];
    const bool day = col.Kind == TGrid_ColumnKind::gck_DayData;
    if (day && col.Date == FToday) AColor = QColor::fromRgba(0x11FF0000u);
    else if (ACol == CurrentColumn()) AColor = QColor::fromRgba(0x1144FF00u);
    else if (day && col.DayOfTheWeek >= 6) AColor = QColor::fromRgba(0x11333333u);
    else return false;
    return true;
}

QColor TFrameGD::CellTextColor(int32_t ARow, int32_t ACol) const {
    const bool total = ARow >= 0 && ARow < RowCount() && FRows[size_t(ARow)].IsTotal;
    // Sum columns have a coloured fill in this view, so the white text applies to all their rows,
    // before the check for today.
    if (FViewKind == TGrid_CountPerDay_ViewKind::cpdvk_Resources && ColumnKind(ACol) != TGrid_ColumnKind::gck_DayData)
        return Qt::white;
    if (!total && ColumnKind(ACol) == TGrid_ColumnKind::gck_DayData && ColumnDate(ACol) == FToday) return QColor::fromRgba(0xFFFF0000u);
    return Qt::black;
}

bool TFrameGD::HeaderIsBold(int32_t ACol) const {
    return ColumnKind(ACol) == TGrid_ColumnKind::gck_DayData && ACol >= 0 && ACol < ColumnCount() &&
           FCols[size_t(ACol)].DayOfTheWeek >= 6;
}

QColor TFrameGD::HeaderTextColor(int32_t ACol) const {
    // The last test keeps an unset FToday of 0 from matching the date 0 that ColumnDate gives for
    // an index out of range. Today's red wins over the weekend grey.
    if (ColumnKind(ACol) == TGrid_ColumnKind::gck_DayData && ColumnDate(ACol) == FToday && FToday > 0) return QColor::fromRgba(0xFFFF0000u);
    if (HeaderIsBold(ACol)) return QColor::fromRgba(0xFF444444u);
    return Qt::black;
}

// Returns the width of the bar on the column's right edge, 0 for none. The month end is tested
// first, so a Sunday that closes a month gets the 4 pixel month bar, not the 2 pixel week bar.
int TFrameGD::EndBarWidth(int32_t ACol, QColor& AColor) const {
    if (IsEndOfMonth(ACol)) {
        AColor = QColor::fromRgba(0xFF00008Bu);
        return 4;
    }
    if (IsEndOfWeek(ACol)) {
        AColor = QColor::fromRgba(0xFFFFA500u);
        return 2;
    }
    return 0;
}

// Gives -1 when there is no current cell; painting compares it with real indexes, so nothing is
// then highlighted.
int32_t TFrameGD::CurrentRow() const { return grid->currentIndex().isValid() ? grid->currentIndex().row() : -1; }
int32_t TFrameGD::CurrentColumn() const { return grid->currentIndex().isValid() ? grid->currentIndex().column() : -1; }

void TFrameGD::SetCurrentCell(int32_t ARow, int32_t ACol) {
    // For a row or column out of range, index() returns an invalid index and the current cell
    // stays as it is.
    const QModelIndex i = FTableModel->index(ARow, ACol);
    if (i.isValid()) grid->setCurrentIndex(i);
}

void TFrameGD::SelectionChanged() {
    if (FDestroying) return;
    // The highlight spans the whole row and column, more than the two cells the view repaints by
    // itself, so grid, header and panel are all refreshed.
    grid->viewport()->update();
    grid->horizontalHeader()->viewport()->update();
    pb->update();
    if (OnSelectedProc) OnSelectedProc(GetEventArgs_SelectedCell());
}

// Describes a cell for the host. Indexes out of range, including -1 for no current cell, give a
// default object. A sum column reports date 0, and CellValue is set only if the model has a value
// for that row and day.
TView_ResourcesPerDay_Selected_EventArgs TFrameGD::GetEventArgs(int32_t ARow, int32_t ACol) const {
    TView_ResourcesPerDay_Selected_EventArgs a;
    if (ARow < 0 || ACol < 0 || !FModel || ARow >= RowCount() || ACol >= ColumnCount()) return a;
    a.RowIndex = ARow;
    a.ColumnIndex = ACol;
    const TCol& col = FCols[size_t(ACol)];
    const TRow& row = FRows[size_t(ARow)];
    a.SelectedColKind = col.Kind;
    a.Date = col.Kind == TGrid_ColumnKind::gck_DayData ? col.Date : 0;
    a.RowModelId = row.Id;
    a.IsRowKindTotal = row.IsTotal;
    a.RowHeaderDisplayText = row.HeaderText;
    int32_t v = 0;
    if (!row.Id.isEmpty() && a.Date > 0 && FModel->GetCellValue(row.Id, a.Date, v)) a.CellValue = v;
    // True for any day cell of a row with an id, other than a total, even when the cell has no
    // value; a free day can thus be picked.
    a.IsSelected = !row.Id.isEmpty() && a.Date > 0 && col.Kind == TGrid_ColumnKind::gck_DayData && !row.IsTotal;
    return a;
}

TView_ResourcesPerDay_Selected_EventArgs TFrameGD::GetEventArgs_SelectedCell() const {
    if (RowCount() == 0 || ColumnCount() == 0) return {};
    return GetEventArgs(CurrentRow(), CurrentColumn());
}

void TFrameGD::GotoDate(std::shared_ptr<const IGotoDateParams> AParams) {
    if (!AParams) return;
    switch (AParams->GetDateKind()) {
    case TGotoDateKind::gdk_Today: GotoDate(TClock::Today()); break;
    case TGotoDateKind::gdk_MonthNumber: {
        const int m = AParams->GetMonthNumber();
        // A month means its 1st day in the current year, whatever range the grid shows. If that
        // day has no column, the overload below leaves the view unchanged.
        if (m >= 1 && m <= 12) GotoDate(DateTimeCore::EncodeDate(DateTimeCore::YearOf(TClock::Today()), m, 1));
        break;
    }
    }
}

void TFrameGD::GotoDate(TDateTime ADate) {
    if (RowCount() == 0) return;
    const int32_t c = ColumnOfDate(ADate);
    if (c < 0) return;
    // Scrolling is done twice: making the cell current can scroll the view to reveal it, and the
    // second call brings the column back to the left edge. Near the end of the range the scroll
    // bar's maximum stops it earlier.
    grid->horizontalScrollBar()->setValue(grid->horizontalHeader()->sectionPosition(c));
    SetCurrentCell(0, c);
    grid->horizontalScrollBar()->setValue(grid->horizontalHeader()->sectionPosition(c));
}

bool TFrameGD::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == grid && AEvent->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(AEvent);
        // Left on the first column and Right on the last are consumed here, so neither the table
        // nor a parent widget handles them. With no columns at all, Right is consumed too, as both
        // sides of the test are -1.
        if ((k->key() == Qt::Key_Left && CurrentColumn() == 0) ||
            (k->key() == Qt::Key_Right && CurrentColumn() == ColumnCount() - 1))
            return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

// Draws the row headers beside the table by repeating its geometry: same row height, same vertical
// scroll, first row below the column header.
void TFrameGD::pbPaint(QPainter& ACanvas) {
    ACanvas.fillRect(pb->rect(), QColor::fromRgba(0xFF666666u));
    if (ColumnCount() == 0 || RowCount() == 0) return;
    int rh = grid->verticalHeader()->defaultSectionSize();
    if (rh <= 0) rh = 36;
    QFont f = grid->font();
    f.setPointSizeF(f.pointSizeF() + 2);
    // With a 60 pixel header, a scroll of 45 and rows of 30, row 3 starts at 60 + 2 - 45 + 90 =
    // 107.
    const int top0 = FHeaderHeight + 2 - grid->verticalScrollBar()->value();
    const int bottom = grid->height();
    const int cur = CurrentRow();
    for (int i = 0; i < RowCount(); ++i) {
        const int y = top0 + i * rh;
        // Rows hidden above are skipped and the loop ends at the first row below the grid, so just
        // the visible ones are drawn. A row partly under the header is still painted.
        if (y + rh < FHeaderHeight) continue;
        if (y > bottom) break;
        if (grid->alternatingRowColors() && (i % 2) == 1) ACanvas.fillRect(QRect(0, y + 1, pb->width(), rh + 1), QColor::fromRgba(0x22EEEEEEu));
        if (i == cur) ACanvas.fillRect(QRect(0, y, pb->width(), rh), QColor::fromRgba(0xFFADD8E6u));
        const QString& t = FRows[size_t(i)].HeaderText;
        if (!t.isEmpty()) {
            QFont ff = f;
            ff.setBold(i == cur);
            ACanvas.setFont(ff);
            ACanvas.setPen(Qt::white);
            ACanvas.drawText(QRect(12, y - 4, pb->width() - 14, rh + 8), Qt::AlignLeft | Qt::AlignVCenter, t);
        }
    }
    // Must come last: it covers the parts of scrolled rows that were painted into the header area.
    ACanvas.fillRect(QRect(0, 0, pb->width(), FHeaderHeight + 2), QColor::fromRgba(0xFF666666u));
}
