/*
 * Shows one day's equipment rows in a four-column table under a line of text, and wires that grid
 * to a host and a single-date toolbar. The callbacks registered by the toolbar view pass finished
 * rows to the grid's Prepare, or write an error into txtDates. Prepare rewrites the text, the
 * headers, the cells and the row index together, so they describe the same day.
 */
#include "UI/Statistiche/Frame_Stat_EquipmentBusyCount_SingleDay_Unit.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Modelli/Statistiche/EquipmentBusyCount_SingleDay_RowsVM_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"
#include "UI/Statistiche/Frame_Stat_ToolbarTop_SelectSingleDateButtons_Unit.h"

using namespace Qt::StringLiterals;

TFrame_EquipmentBusyCount_SingleDay_Grid::TFrame_EquipmentBusyCount_SingleDay_Grid(QWidget* AOwner)
    : QWidget(AOwner), FEquipmentBusyCountRowsVMHelper(std::make_unique<TEquipmentBusyCount_SingleDay_RowsVM_GridRowIndexHelper>()) {
    setObjectName(u"Frame_EquipmentBusyCount_SingleDay_Grid"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 0, 8, 8);
    txtDates = new QLabel(this);
    txtDates->setFixedHeight(50);
    txtDates->setStyleSheet(u"font-size:13px;"_s);
    v->addWidget(txtDates);
    sg = new QTableWidget(0, 4, this);
    sg->setObjectName(u"sg"_s);
    sg->setAlternatingRowColors(true);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(36);
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const int larghezze[4] = {241, 167, 200, 200};
    for (int c = 0; c < 4; ++c) sg->setColumnWidth(c, larghezze[c]);
    TFMXStringGridHelper::SetHeaderHeight(sg, 36);
    v->addWidget(sg, 1);
    // Needs the label, the table and the index helper to exist; it also writes the headers, which
    // are set nowhere else in the constructor.
    Clear();
}

// Defined here, where the helper's type is complete, as unique_ptr needs it in order to delete.
TFrame_EquipmentBusyCount_SingleDay_Grid::~TFrame_EquipmentBusyCount_SingleDay_Grid() = default;

void TFrame_EquipmentBusyCount_SingleDay_Grid::Clear() { Prepare(nullptr); }

void TFrame_EquipmentBusyCount_SingleDay_Grid::Prepare(const TEquipmentBusyCount_SingleDay_RowsVM* ARows) {
    // The index is emptied on both paths; without this the Add calls below would pile up on the
    // previous day's entries.
    FEquipmentBusyCountRowsVMHelper->Clear();
    // The empty state: date 0, headers made for date 0, no rows, and a disabled table. An error
    // text in txtDates goes too, as both branches rewrite that label.
    if (!ARows) {
        FObservedDate = 0;
        txtDates->clear();
        sg->setHorizontalHeaderLabels(TEquipmentBusyCount_SingleDay_GridTexts::ColumnHeaders(0));
        sg->setRowCount(0);
        sg->setEnabled(false);
        return;
    }
    txtDates->setText(TEquipmentBusyCount_SingleDay_GridTexts::TopText(*ARows));
    FObservedDate = ARows->GetObservedDate();
    // The headers are made from the observed date, so they are set again at each call.
    sg->setHorizontalHeaderLabels(TEquipmentBusyCount_SingleDay_GridTexts::ColumnHeaders(FObservedDate));
    sg->setUpdatesEnabled(false);
    const QList<const TEquipmentBusyCount_SingleDay_RowVMBase*> rows = ARows->ToArray();
    // Rows are reused rather than cleared first: surplus ones are dropped here, and setItem
    // deletes the item it replaces.
    sg->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // Ties table row i to its view model's id; the number is right as long as the rows keep
        // the order they are written in.
        FEquipmentBusyCountRowsVMHelper->Add(i, rows[i]->ViewModelId());
        const QStringList cells = TEquipmentBusyCount_SingleDay_GridTexts::RowCells(*rows[i]);
        for (int c = 0; c < 4; ++c) {
            // value(c) gives an empty text if the list is shorter than four, where cells[c] would
            // read out of range.
            auto* it = new QTableWidgetItem(cells.value(c));
            if (c > 0) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sg->setItem(i, c, it);
        }
    }
    sg->setUpdatesEnabled(true);
    sg->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------

TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar::TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar(QWidget* AOwner)
    : TFrame_Stat_SingleDay_Base(AOwner), FHost(std::make_unique<TStat_EquipmentBusyCount_SingleDay_Host>()) {
    setObjectName(u"Frame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar"_s);
    QVBoxLayout* v = nullptr;
    // Fills in v and FView_SelectDateButtons, which the lines below use without checking.
    SezioneDelGiorno(this, v, FHost->Toolbar(), FView_SelectDateButtons);
    FViewGrid = new TFrame_EquipmentBusyCount_SingleDay_Grid(this);
    v->addWidget(FViewGrid, 1);
    // Called after the grid has joined v, so that whatever it appends lands underneath.
    lyToolbarBottom = BarraInferiore(this, v, btnOpenInExcel);
    FView_SelectDateButtons->OnAfterPress = [this] { FView_SelectDateButtons->Refresh(); };

    // Each day's rows on a pool task; the newest request alone lands (SetRows).
    CostruisciNelPool(
        *FHost, nullptr, [this] { FViewGrid->Prepare(FHost->Rows()); },
        [this](const QString& a_errore) { FViewGrid->txtDates->setText(u"Calcolo allestimenti: "_s + a_errore); });
}

TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar::~TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar() = default;

// Hands the day to the host and returns without touching the grid, whose rows arrive later through
// the callback. The toolbar is refreshed last, when the host already knows the new day.
void TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar::Prepare(
    const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat, TDateTime ADay) {
    CheckMainThread();
    FHost->Prepare(ABeachId, std::move(AStat), ADay);
    FView_SelectDateButtons->Refresh();
}
