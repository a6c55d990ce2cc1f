/*
 * Lists the system's printers in a one-column table and reports the outcome through the callback
 * given to SetOnClose. Prepare fills the table and a map from row to device name in one pass, and
 * the save handler turns the selected row back into a name through that map, not through the cell
 * text. Clear empties both and disables the controls, so Prepare has to run again before the list
 * can be used. The frame doesn't hide itself; that is left to the callback.
 */
#include "UI/Stampa_Cfg/Frame_Printer_SelectPrinter_Unit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <atomic>

#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Printer_SelectPrinter_Unit_detail {
// Grows with each frame built, so no two get the same object name: the first ends in 1, the second
// in 2.
std::atomic<int> g_numero{0};
}

TFrame_Printer_SelectPrinter::TFrame_Printer_SelectPrinter(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"TFrame_Printer_SelectPrinter%1"_s.arg(++Frame_Printer_SelectPrinter_Unit_detail::g_numero));
    // Without this attribute Qt doesn't paint a style sheet background on a QWidget subclass such
    // as this one.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"TFrame_Printer_SelectPrinter{background:#FFFFFF;border:1px solid #BBBBBB;}"_s);
    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    sbtnToolbarTop_Cancel = new QPushButton(u"Annulla"_s, this);
    sbtnToolbarTop_Save = new QPushButton(u"Salva"_s, this);
    sbtnToolbarTop_Save->setStyleSheet(u"color:#1BB303;font-weight:bold;"_s);
    auto* t = new QLabel(u"Seleziona stampante"_s, this);
    t->setStyleSheet(u"font-size:16pt;"_s);
    t->setAlignment(Qt::AlignCenter);
    bar->addWidget(sbtnToolbarTop_Cancel);
    bar->addWidget(t, 1);
    bar->addWidget(sbtnToolbarTop_Save);
    v->addLayout(bar);
    sg = new QTableWidget(this);
    sg->setColumnCount(1);
    sg->horizontalHeader()->hide();
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(50);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setAlternatingRowColors(true);
    sg->setStyleSheet(u"QTableWidget{font-size:14pt;}"_s);
    v->addWidget(sg);
    connect(sbtnToolbarTop_Cancel, &QPushButton::clicked, this, [this] { sbtnToolbarTop_CancelClick(); });
    connect(sbtnToolbarTop_Save, &QPushButton::clicked, this, [this] { sbtnToolbarTop_SaveClick(); });
}

TFrame_Printer_SelectPrinter::~TFrame_Printer_SelectPrinter() = default;

void TFrame_Printer_SelectPrinter::Prepare(const QString& a_deviceName) {
    for (QWidget* w : {static_cast<QWidget*>(sbtnToolbarTop_Cancel), static_cast<QWidget*>(sbtnToolbarTop_Save),
                       static_cast<QWidget*>(sg)})
        w->setEnabled(true);
    FDict_RowIndex_DeviceName.clear();
    const auto layer = TPrinterLayer::Get();
    // With no printer layer the table stays empty, and saving then does nothing.
    const QList<TPrinterLayer_Printer> stampanti = layer ? layer->Printers() : QList<TPrinterLayer_Printer>();
    sg->setUpdatesEnabled(false);
    sg->clearContents();
    sg->setRowCount(int(stampanti.size()));
    // Leaves 30 pixels free beside the column, with a floor of 10: a table 400 wide gives 370, one
    // 25 wide gives 10.
    sg->setColumnWidth(0, std::max(10, sg->width() - 30));
    int selezionata = -1;
    for (int i = 0; i < stampanti.size(); ++i) {
        sg->setItem(i, 0, new QTableWidgetItem(stampanti[i].Name));
        FDict_RowIndex_DeviceName.insert(i, stampanti[i].Name);
        // If a name occurs twice, the first row that has it is selected.
        if (selezionata < 0 && stampanti[i].Name == a_deviceName) selezionata = i;
    }
    sg->clearSelection();
    if (selezionata >= 0) {
        sg->selectRow(selezionata);
        sg->scrollToItem(sg->item(selezionata, 0));
    } else {
        // Clearing the selection leaves the current cell in place, so it is dropped separately.
        sg->setCurrentItem(nullptr);
    }
    sg->setUpdatesEnabled(true);
}

void TFrame_Printer_SelectPrinter::Clear() {
    for (QWidget* w : {static_cast<QWidget*>(sbtnToolbarTop_Cancel), static_cast<QWidget*>(sbtnToolbarTop_Save),
                       static_cast<QWidget*>(sg)})
        w->setEnabled(false);
    sg->clearContents();
    sg->setRowCount(0);
    FDict_RowIndex_DeviceName.clear();
}

void TFrame_Printer_SelectPrinter::sbtnToolbarTop_CancelClick() {
    if (FOnCloseProc) FOnCloseProc(false, QString());
}

void TFrame_Printer_SelectPrinter::sbtnToolbarTop_SaveClick() {
    if (sg->rowCount() == 0) return;
    // With no row selected the callback isn't called, so the choice stays open until a printer is
    // picked or the user cancels.
    const auto righe = sg->selectionModel()->selectedRows();
    if (righe.isEmpty()) return;
    const auto it = FDict_RowIndex_DeviceName.constFind(righe.first().row());
    if (it == FDict_RowIndex_DeviceName.constEnd()) return;
    if (FOnCloseProc) FOnCloseProc(true, it.value());
}

void TFrame_Printer_SelectPrinter::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The width is read when the timer fires, not during the resize event.
    TTimerOneShot::Start(60, this, [this] { sg->setColumnWidth(0, std::max(10, sg->width() - 30)); });
}
