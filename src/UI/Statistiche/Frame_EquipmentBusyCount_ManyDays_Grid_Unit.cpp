/*
 * Shows equipment quantities per day in a table with three toggles for the kind of value. Prepare
 * clears the state, rebuilds the view model and, when needed, the column layout, all inside a
 * model reset. The table model and the day header keep no data of their own: they read layout,
 * view model and state through the frame whenever Qt asks. Clicks on toggles and cells go to
 * FState first, and a redraw follows only if it reports a change. Layout columns are numbered one
 * higher than view columns, so each crossing between the two adds or subtracts 1.
 */
#include "UI/Statistiche/Frame_EquipmentBusyCount_ManyDays_Grid_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "UI/Statistiche/Frame_Stat_SingleDay_Base_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_EquipmentBusyCount_ManyDays_Grid_Unit_detail {
// The colour of a second fill laid over the first.
QColor Sopra(QRgb a_sotto, QRgb a_sopra) {
    // Ordinary alpha blending; the lower colour's own alpha is ignored and the result is opaque.
    // For 0x33EDB200 over white the alpha is 51/255 = 0.2, so red is 0.2 * 237 + 0.8 * 255, and
    // the whole colour comes to about (251, 240, 204).
    const QColor s = QColor::fromRgba(a_sotto), o = QColor::fromRgba(a_sopra);
    const double a = o.alphaF();
    return QColor::fromRgbF(o.redF() * a + s.redF() * (1 - a), o.greenF() * a + s.greenF() * (1 - a),
                            o.blueF() * a + s.blueF() * (1 - a));
}
}  // namespace Frame_EquipmentBusyCount_ManyDays_Grid_Unit_detail
using namespace Frame_EquipmentBusyCount_ManyDays_Grid_Unit_detail;

// The view's column c is the layout's column c + 1: the layout's fixed column is the vertical
// header, which stays while the days scroll.
class TFrame_EquipmentBusyCount_ManyDays_Grid::TModel final : public QAbstractTableModel {
public:
    TModel(TFrame_EquipmentBusyCount_ManyDays_Grid* AFrame) : QAbstractTableModel(AFrame), F(AFrame) {}
    // Inizio and Fine must enclose any replacement of the layout or view model, since row and
    // column counts come straight from them and the view has to drop its old indexes.
    void Inizio() { beginResetModel(); }
    void Fine() { endResetModel(); }
    void Repaint() {
        // Without rows or columns there is no valid first or last index to announce, hence the
        // test; the header signal below falls back to section 0.
        if (rowCount() > 0 && columnCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    }
    int rowCount(const QModelIndex& p = {}) const override {
        // A valid parent gives 0 because a table has no child rows; a missing view model gives an
        // empty grid.
        return p.isValid() || !F->GridVM() ? 0 : F->GridVM()->RowHeaders().GetRowHeadersCount();
    }
    int columnCount(const QModelIndex& p = {}) const override {
        // The layout's fixed column is not counted: 32 layout columns give 31 view columns.
        // Without a view model the count is 0 even if a layout is still held.
        return p.isValid() || !F->GridLayout() || !F->GridVM() ? 0 : std::max(0, F->GridLayout()->GetColumnsCount() - 1);
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || !F->GridVM()) return {};
        const int col = i.column() + 1;
        const TView_EquipmentsBusyCount_ManyDays_Grid_DataCellVM* cell = F->GridVM()->DataCells().GetCell(i.row(), col);
        // Background and alignment are answered before the cell is tested for null, so a position
        // without a cell still gets its row, selection and weekend colours and only lacks text.
        switch (role) {
            case Qt::BackgroundRole: {
                const QRgb fondo = TEquipmentBusyCount_ManyDays_Draw::BackgroundColor(col == F->State().SelectedCol(), i.row());
                if (TEquipmentBusyCount_ManyDays_Draw::WeekendOverlay(F->GridLayout()->DataColumnHeaderTextsCache().GetHeaderObj(col)))
                    return Sopra(fondo, 0x33EDB200u);
                return QColor::fromRgba(fondo);
            }
            case Qt::TextAlignmentRole: return int(Qt::AlignRight | Qt::AlignVCenter);
            default: break;
        }
        if (!cell) return {};
        // Worked out anew at each request from the current value kind, so nothing has to be
        // refreshed in the model when a toggle changes.
        const TEquipmentBusyCount_ManyDays_CellLook look = TEquipmentBusyCount_ManyDays_Draw::CellLook(*cell, F->State().ValueKind());
        switch (role) {
            case Qt::DisplayRole: return look.Text;
            case Qt::ForegroundRole: return QColor::fromRgba(look.Color);
            case Qt::FontRole: {
                QFont f;
                f.setPixelSize(14);
                if (look.Semibold) f.setWeight(QFont::DemiBold);
                return f;
            }
            default: return {};
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        // Only the row names come from here; the day headers get no text from the model because
        // THeader paints them itself.
        if (o == Qt::Vertical && role == Qt::DisplayRole && F->GridVM()) return F->GridVM()->RowHeaders().GetDisplayText(s);
        if (o == Qt::Vertical && role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

private:
    TFrame_EquipmentBusyCount_ManyDays_Grid* F;
};

// The day headers: month at the top, the day number in the middle, the weekday at the bottom.
class TFrame_EquipmentBusyCount_ManyDays_Grid::THeader final : public QHeaderView {
public:
    THeader(TFrame_EquipmentBusyCount_ManyDays_Grid* AFrame) : QHeaderView(Qt::Horizontal, AFrame), F(AFrame) {}

protected:
    void paintSection(QPainter* p, const QRect& r, int s) const override {
        // The same painter goes on to the other sections, so font and pen changes must be undone
        // by the restore at the end.
        p->save();
        p->fillRect(r, QColor(0xDE, 0xFE, 0xFE));
        const TDataColumnHeaderTextsCacheItem* h =
            F->GridLayout() ? F->GridLayout()->DataColumnHeaderTextsCache().GetHeaderObj(s + 1) : nullptr;
        // A column without a header object keeps the plain background and the dividing line on its
        // right.
        if (h) {
            const bool selezionata = s + 1 == F->State().SelectedCol();
            const TEquipmentBusyCount_ManyDays_HeaderLook l = TEquipmentBusyCount_ManyDays_Draw::HeaderLook(*h, selezionata);
            // The box starts 2 pixels above the section and the frame below takes those 2 pixels
            // back. For a 40 by 72 section at the origin the box runs from (0.5, -2) to (39.5, 72)
            // and the frame from (0.5, 0) to (38.5, 71), so the right and bottom edges of the
            // frame stay inside the section.
            const QRectF box = QRectF(r).adjusted(0.5, -2, -0.5, 0);
            if (l.Fill) p->fillRect(box, QColor::fromRgba(l.FillColor));
            QFont f = p->font();
            f.setPixelSize(12);
            f.setWeight(QFont::Normal);
            p->setFont(f);
            p->setPen(QColor::fromRgba(l.MonthAndWeekdayColor));
            p->drawText(box.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, h->MonthColumnHeaderDisplayText());
            p->drawText(box.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, h->DayOfWeekColumnHeaderDisplayText());
            f.setPixelSize(l.DaySize);
            f.setWeight(l.DaySemibold ? QFont::DemiBold : QFont::Normal);
            p->setFont(f);
            p->setPen(QColor::fromRgba(l.DayColor));
            p->drawText(box, Qt::AlignCenter, h->DayColumnHeaderDisplayText());
            // Drawn after the fill and the texts, so that neither covers it.
            if (l.Frame) {
                p->setPen(QColor::fromRgba(0xFFEDB200u));
                p->drawRect(box.adjusted(0, 2, -1, -1));
            }
        }
        p->setPen(QColor(0xD0, 0xD0, 0xD0));
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }

private:
    TFrame_EquipmentBusyCount_ManyDays_Grid* F;
};

TFrame_EquipmentBusyCount_ManyDays_Grid::TFrame_EquipmentBusyCount_ManyDays_Grid(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_EquipmentBusyCount_ManyDays_Grid"_s);
    // Passed on empty and used further down to add the top section and the table, so
    // SezioneSuperiore has to set it.
    QVBoxLayout* v = nullptr;
    QWidget* top = TFrame_Stat_SingleDay_Base::SezioneSuperiore(this, v);
    auto* tv = new QVBoxLayout(top);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->addStretch(1);
    auto* gruppo = new QButtonGroup(this);
    gruppo->setExclusive(true);
    // Captures the constructor's locals by reference, so it must not be kept beyond the
    // constructor. The last argument is style text for the outer corners: the middle button passes
    // none, which makes the three look like one bar.
    auto toggle = [&](const QString& a_nome, const QString& a_t, const QString& a_raggio) {
        auto* b = new QToolButton(top);
        b->setObjectName(a_nome);
        b->setText(a_t);
        b->setCheckable(true);
        b->setMinimumSize(110, 32);
        b->setStyleSheet(u"QToolButton{border:1px solid #1E90FF;background:#FFFFFF;color:#1E90FF;font-size:14px;%1}"
                         u"QToolButton:checked{background:#1E90FF;color:#FFFFFF;}"_s.arg(a_raggio));
        gruppo->addButton(b);
        row->addWidget(b);
        return b;
    };
    btnCellValue_BusyQty = toggle(u"btnCellValue_BusyQty"_s, u"In uso"_s, u"border-top-left-radius:6px;border-bottom-left-radius:6px;"_s);
    btnCellValue_AvailableQty = toggle(u"btnCellValue_AvailableQty"_s, u"Disponibili"_s, QString());
    btnCellValue_InventoryQty =
        toggle(u"btnCellValue_InventoryQty"_s, u"Inventario"_s, u"border-top-right-radius:6px;border-bottom-right-radius:6px;"_s);
    row->addStretch(1);
    tv->addLayout(row);
    txtToolbarTop_CellContentButtons_Info = new QLabel(u"Significato del valore visualizzato in ciascuna cella della griglia"_s, top);
    txtToolbarTop_CellContentButtons_Info->setAlignment(Qt::AlignCenter);
    txtToolbarTop_CellContentButtons_Info->setStyleSheet(u"color:#606060;font-size:12px;"_s);
    tv->addWidget(txtToolbarTop_CellContentButtons_Info);
    v->addWidget(top);

    FModel = new TModel(this);
    sg = new QTableView(this);
    sg->setObjectName(u"sg"_s);
    // The header has to be replaced before the size settings below, as they apply to whichever
    // header the view holds at that moment.
    sg->setHorizontalHeader(new THeader(this));
    // Makes the view ask for counts at once; the frame's layout and view model are still null
    // then, and the model answers 0.
    sg->setModel(FModel);
    // Qt's own selection is off because the selected column is kept in FState and coloured by the
    // model and the header; clicks are still reported.
    sg->setSelectionMode(QAbstractItemView::NoSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->horizontalHeader()->setMinimumSectionSize(20);
    sg->horizontalHeader()->setDefaultSectionSize(40);
    sg->horizontalHeader()->setFixedHeight(72);
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg->verticalHeader()->setDefaultSectionSize(40);
    sg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg->verticalHeader()->setFixedWidth(200);
    sg->verticalHeader()->setStyleSheet(u"QHeaderView::section{background:#CEEEEE;padding-left:6px;border:none;"
                                        u"border-bottom:1px solid #E0E0E0;}"_s);
    sg->setStyleSheet(u"QTableView{border:1px solid rgba(2,66,66,178);gridline-color:#E6E6E6;}"_s);
    v->addWidget(sg, 1);
    btnOpenInExcel = new QPushButton(u"Apri in Excel"_s, this);
    btnOpenInExcel->setEnabled(false);
    btnOpenInExcel->setVisible(false);

    connect(btnCellValue_BusyQty, &QToolButton::clicked, this, [this] { btnCellValue_BusyQtyClick(); });
    connect(btnCellValue_AvailableQty, &QToolButton::clicked, this, [this] { btnCellValue_AvailableQtyClick(); });
    connect(btnCellValue_InventoryQty, &QToolButton::clicked, this, [this] { btnCellValue_InventoryQtyClick(); });
    // Converts the view column to the layout column: a click on the first day column, 0, is passed
    // on as 1.
    connect(sg, &QTableView::clicked, this, [this](const QModelIndex& i) { sgSelectCell(i.column() + 1, i.row()); });
    // Needs the three buttons to exist, and checks the one that matches the initial state.
    Pulsanti();
}

TFrame_EquipmentBusyCount_ManyDays_Grid::~TFrame_EquipmentBusyCount_ManyDays_Grid() = default;

// Brings the buttons in line with FState, which decides. setChecked does not emit clicked, the
// signal connected in the constructor, so this cannot lead back into SetValueKind.
void TFrame_EquipmentBusyCount_ManyDays_Grid::Pulsanti() {
    btnCellValue_BusyQty->setChecked(FState.ValueKind() == TDayCellValue::dcv_BusyQty);
    btnCellValue_AvailableQty->setChecked(FState.ValueKind() == TDayCellValue::dcv_AvailableQty);
    btnCellValue_InventoryQty->setChecked(FState.ValueKind() == TDayCellValue::dcv_InventoryQty);
}

void TFrame_EquipmentBusyCount_ManyDays_Grid::SetValueKind(TDayCellValue AKind) {
    // On a click that changes nothing, FState returns false and no repaint is asked for.
    if (!FState.SetValueKind(AKind)) return;
    Pulsanti();
    FModel->Repaint();
}

void TFrame_EquipmentBusyCount_ManyDays_Grid::btnCellValue_BusyQtyClick() { SetValueKind(TDayCellValue::dcv_BusyQty); }
void TFrame_EquipmentBusyCount_ManyDays_Grid::btnCellValue_AvailableQtyClick() { SetValueKind(TDayCellValue::dcv_AvailableQty); }
void TFrame_EquipmentBusyCount_ManyDays_Grid::btnCellValue_InventoryQtyClick() { SetValueKind(TDayCellValue::dcv_InventoryQty); }

void TFrame_EquipmentBusyCount_ManyDays_Grid::sgSelectCell(int ACol, int ARow) {
    // Takes layout columns, not view columns. FGridVM is still null before the first Prepare, so
    // SelectCell can be handed a null pointer.
    if (!FState.SelectCell(FGridVM.get(), ACol, ARow)) return;
    FModel->Repaint();
    // The header reads the selected column while painting, so it must be redrawn along with the
    // cells.
    sg->horizontalHeader()->viewport()->update();
}

void TFrame_EquipmentBusyCount_ManyDays_Grid::Prepare(std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                                                      const QList<TRisorsa*>& AEquipments) {
    // Cleared before Pulsanti and CreateGridVM run, since both read the value kind from it.
    FState.Forget();
    // Held as a member, like the equipment cache below, because CreateGridVM gets only bare
    // pointers to the two.
    FData = std::move(AStat);
    Pulsanti();
    FEquipmentCache = TEquipmentCacheFactory::CreateEquipmentCache(AEquipments);
    FModel->Inizio();
    if (FData) {
        const TDateTime da = DateTimeCore::DateOf(FData->StatDateStart()), a = DateTimeCore::DateOf(FData->StatDateEnd());
        // The columns stay for the same period and column count.
        const bool rifai = !FGridLayout || FGridLayout->GetDataCellsDateStart() != da ||
                           FGridLayout->GetDateCellsDateEnd() != a || FGridLayout->GetColumnsCount() - 1 != sg->model()->columnCount();
        // The column count catches the case where the view is empty although a layout exists.
        // After a Prepare without statistics the model reports 0 columns, so for a 32-column
        // layout 31 is compared with 0 and the layout is built again even for the same period.
        if (rifai) {
            FGridLayout = TGridLayoutFactory::CreateGridLayout(true, da, a);
            ++FLayoutsBuilt;
        }
        TView_EquipmentsBusyCount_ManyDaysGridVM_Factory f;
        // Built at every Prepare, also when the layout is kept, because statistics and equipment
        // may differ within the same period.
        FGridVM = f.CreateGridVM(FData.get(), FEquipmentCache.get(), *FGridLayout, FState.ValueKind());
    } else {
        // The layout stays, but without a view model both counts are 0 and the grid shows empty.
        FGridVM.reset();
    }
    // Only now does the view ask for the new counts, with layout and view model both in place.
    FModel->Fine();
}
