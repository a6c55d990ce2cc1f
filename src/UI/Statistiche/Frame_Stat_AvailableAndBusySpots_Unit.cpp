/*
 * Builds a table of spots and the framed view that drives it. A change of day goes through FHost,
 * and the callbacks registered in the constructor's last step empty the grid and later pass
 * FHost->Rows() to Fill. Fill copies each row into table items, so the grid keeps no pointer to
 * the rows once it returns. The toolbar is refreshed separately from the grid, after a button
 * press and after Prepare.
 */
#include "UI/Statistiche/Frame_Stat_AvailableAndBusySpots_Unit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"
#include "Modelli/Statistiche/Stat_AvailableAndBusySpots_GridVM_Unit.h"
#include "UI/Statistiche/Frame_Stat_ToolbarTop_SelectSingleDateButtons_Unit.h"
#include "Modelli/Statistiche/Stat_AvailableAndBusySpots_Host_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Stat_AvailableAndBusySpots_Grid::TFrame_Stat_AvailableAndBusySpots_Grid(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_Stat_AvailableAndBusySpots_Grid"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 0, 8, 8);
    const QStringList headers = TStat_AvailableAndBusySpots_GridTexts::ColumnHeaders();
    sg = new QTableWidget(0, int(headers.size()), this);
    sg->setObjectName(u"sg"_s);
    sg->setHorizontalHeaderLabels(headers);
    sg->setAlternatingRowColors(true);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->verticalHeader()->hide();
    // Rows 40 pixels high leave a little room around the 34-pixel icon set below.
    sg->verticalHeader()->setDefaultSectionSize(40);
    sg->setIconSize(QSize(34, 34));
    // The header's font is a rule of the header widget itself, so its font metrics are the drawn ones.
    sg->setStyleSheet(u"QTableView{border:1px solid rgba(2,66,66,178);alternate-background-color:#EEEEEE;}"
                      u"QHeaderView{font-size:15px;font-weight:600;}"
                      u"QHeaderView::section{background:#DEFEFE;color:#000000;padding-left:%1px;padding-right:%1px;}"_s
                          .arg(kHeaderPadding));
    QHeaderView* header = sg->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Applies the style sheet to the header now; without it the metrics read below could still be
    // those of the default font, and the widths would come out wrong.
    header->ensurePolished();
    TFMXStringGridHelper::SetHeaderHeight(sg, 62);
    // The planned widths, widened where a header would not show whole.
    const int larghezze[] = {41, 79, 72, 87, 143, 100, 100, 60, 382, 495, 100, 100};
    const QFontMetrics fm = header->fontMetrics();
    // Both bounds matter: a column past the end of larghezze keeps Qt's default width instead of
    // reading outside the array. For column 0, a header text 70 pixels wide gives max(41, 70 + 2 *
    // 4 + 4) = 82, while one of 20 pixels gives 32 and keeps the planned 41.
    for (int c = 0; c < sg->columnCount() && c < int(std::size(larghezze)); ++c)
        sg->setColumnWidth(c, std::max(larghezze[c], fm.horizontalAdvance(headers[c]) + 2 * kHeaderPadding + 4));
    v->addWidget(sg, 1);
}

void TFrame_Stat_AvailableAndBusySpots_Grid::Fill(const TStat_AvailableAndBusySpots_GridVM* ARows) {
    // Dropping the rows deletes their items, so a null ARows leaves just the headers.
    sg->setRowCount(0);
    if (!ARows) return;
    TIconeArea_Insieme_List_BitmapsCache* icone = TCalvexa::Instance().IconaInsieme_BmpCache();
    // Runs once per fill, ahead of the GetBitmap calls in the loop. With no cache the rows are
    // still written, just without icons.
    if (icone) icone->CaricaTuttiGliInsiemi_SeNecessario();
    const QList<const TStat_AvailableAndBusySpots_GridRowVM*> rows = ARows->ReadOnlyList();
    // Painting is held back until the loop ends, so the table is drawn once and not for each item;
    // it must be switched on again before leaving.
    sg->setUpdatesEnabled(false);
    sg->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TStat_AvailableAndBusySpots_GridRowVM& r = *rows[i];
        auto* icona = new QTableWidgetItem();
        // A negative SpotKind means no icon and must not reach GetBitmap.
        if (icone && r.SpotKind >= 0) {
            const QImage* bmp = icone->GetBitmap(r.SpotKind, r.SpotStateIsBusy ? TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero
                                                                               : TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
            if (bmp && !bmp->isNull()) icona->setIcon(QIcon(QPixmap::fromImage(*bmp)));
        }
        // The item is set even without an icon; the table takes ownership of it.
        sg->setItem(i, 0, icona);
        const QStringList cells = TStat_AvailableAndBusySpots_GridTexts::RowCells(r);
        // Starts at 1 because column 0 holds the icon; cells[0] is not shown.
        for (int c = 1; c < cells.size(); ++c) {
            auto* it = new QTableWidgetItem(cells[c]);
            if (c == 7) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sg->setItem(i, c, it);
        }
    }
    sg->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------------------------

TFrame_Stat_AvailableAndBusySpots::TFrame_Stat_AvailableAndBusySpots(QWidget* AOwner)
    : TFrame_Stat_SingleDay_Base(AOwner), FHost(std::make_unique<TStat_AvailableAndBusySpots_Host>()) {
    setObjectName(u"Frame_Stat_AvailableAndBusySpots"_s);
    QVBoxLayout* v = nullptr;
    // Sets v and FView_SelectDateButtons, both used below, so it has to come first.
    SezioneDelGiorno(this, v, FHost->Toolbar(), FView_SelectDateButtons);
    FViewGrid = new TFrame_Stat_AvailableAndBusySpots_Grid(this);
    v->addWidget(FViewGrid, 1);
    btnOpenInExcel = new QPushButton(u"Apri in Excel"_s, this);
    btnOpenInExcel->setEnabled(false);
    btnOpenInExcel->setVisible(false);
    FView_SelectDateButtons->OnAfterPress = [this] { FView_SelectDateButtons->Refresh(); };

    // The grid empties at once and fills when the newest build lands.
    CostruisciNelPool(
        *FHost, [this] { FViewGrid->Fill(nullptr); }, [this] { FViewGrid->Fill(FHost->Rows()); },
        [this](const QString& a_errore) { FViewGrid->sg->setToolTip(a_errore); });
}

// Defined here because the header just forward-declares the host, and unique_ptr needs the
// complete type to delete it.
TFrame_Stat_AvailableAndBusySpots::~TFrame_Stat_AvailableAndBusySpots() = default;

void TFrame_Stat_AvailableAndBusySpots::Prepare(const QString& ABeachId,
                                                std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                                                TDateTime ADay) {
    CheckMainThread();
    // The host gets the new day before the toolbar is refreshed, so the buttons are redrawn from
    // the new state. AStat is moved in and is empty afterwards.
    FHost->Prepare(ABeachId, std::move(AStat), ADay);
    FView_SelectDateButtons->Refresh();
}
