#include "UI/Statistiche/Frame_Stat_AvailableAndBusySpots_Unit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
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
    sg->verticalHeader()->setDefaultSectionSize(40);
    sg->setIconSize(QSize(34, 34));
    // The header's font is a rule of the header widget itself, so its font metrics are the drawn ones.
    sg->setStyleSheet(u"QTableView{border:1px solid rgba(2,66,66,178);alternate-background-color:#EEEEEE;}"
                      u"QHeaderView{font-size:15px;font-weight:600;}"
                      u"QHeaderView::section{background:#DEFEFE;color:#000000;padding-left:%1px;padding-right:%1px;}"_s
                          .arg(kHeaderPadding));
    QHeaderView* header = sg->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->ensurePolished();
    TFMXStringGridHelper::SetHeaderHeight(sg, 62);
    // The planned widths, widened where a header would not show whole.
    const int larghezze[] = {41, 79, 72, 87, 143, 100, 100, 60, 382, 495, 100, 100};
    const QFontMetrics fm = header->fontMetrics();
    for (int c = 0; c < sg->columnCount() && c < int(std::size(larghezze)); ++c)
        sg->setColumnWidth(c, std::max(larghezze[c], fm.horizontalAdvance(headers[c]) + 2 * kHeaderPadding + 4));
    v->addWidget(sg, 1);
}

void TFrame_Stat_AvailableAndBusySpots_Grid::Fill(const TStat_AvailableAndBusySpots_GridVM* ARows) {
    sg->setRowCount(0);
    if (!ARows) return;
    TIconeArea_Insieme_List_BitmapsCache* icone = TCalvexa::Instance().IconaInsieme_BmpCache();
    if (icone) icone->CaricaTuttiGliInsiemi_SeNecessario();
    const QList<const TStat_AvailableAndBusySpots_GridRowVM*> rows = ARows->ReadOnlyList();
    sg->setUpdatesEnabled(false);
    sg->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TStat_AvailableAndBusySpots_GridRowVM& r = *rows[i];
        auto* icona = new QTableWidgetItem();
        if (icone && r.SpotKind >= 0) {
            const QImage* bmp = icone->GetBitmap(r.SpotKind, r.SpotStateIsBusy ? TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero
                                                                               : TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
            if (bmp && !bmp->isNull()) icona->setIcon(QIcon(QPixmap::fromImage(*bmp)));
        }
        sg->setItem(i, 0, icona);
        const QStringList cells = TStat_AvailableAndBusySpots_GridTexts::RowCells(r);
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
    : QWidget(AOwner), FHost(std::make_unique<TStat_AvailableAndBusySpots_Host>()) {
    setObjectName(u"Frame_Stat_AvailableAndBusySpots"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* top = new QWidget(this);
    top->setObjectName(u"lySectionTop"_s);
    top->setFixedHeight(96);
    auto* h = new QHBoxLayout(top);
    h->addStretch(1);
    FView_SelectDateButtons = new TFrame_Stat_ToolbarTop_SelectSingleDateButtons(FHost->Toolbar(), top);
    FView_SelectDateButtons->setFixedWidth(303);
    h->addWidget(FView_SelectDateButtons);
    h->addStretch(1);
    v->addWidget(top);
    FViewGrid = new TFrame_Stat_AvailableAndBusySpots_Grid(this);
    v->addWidget(FViewGrid, 1);
    btnOpenInExcel = new QPushButton(u"Apri in Excel"_s, this);
    btnOpenInExcel->setEnabled(false);
    btnOpenInExcel->setVisible(false);
    FView_SelectDateButtons->OnAfterPress = [this] { FView_SelectDateButtons->Refresh(); };

    FHost->OnBuildRequested = [this](TStat_AvailableAndBusySpots_Host::TBuildRequest ARequest) {
        // The grid empties at once and fills when the newest build lands.
        FViewGrid->Fill(nullptr);
        ++FBuildsPending;
        auto request = std::make_shared<TStat_AvailableAndBusySpots_Host::TBuildRequest>(std::move(ARequest));
        QPointer<TFrame_Stat_AvailableAndBusySpots> self(this);
        QThreadPool::globalInstance()->start([self, request] {
            auto rows = std::make_shared<std::unique_ptr<TStat_AvailableAndBusySpots_GridVM>>();
            QString errore;
            try {
                *rows = request->Build();
            } catch (const std::exception& e) {
                errore = ExceptionMessageText(e);
            }
            QMetaObject::invokeMethod(
                qApp,
                [self, request, rows, errore] {
                    if (!self) return;
                    auto* w = self.data();
                    --w->FBuildsPending;
                    if (!errore.isEmpty()) {
                        w->FViewGrid->sg->setToolTip(errore);
                        return;
                    }
                    if (w->FHost->SetRows(request->Generation, std::move(*rows))) w->FViewGrid->Fill(w->FHost->Rows());
                },
                Qt::QueuedConnection);
        });
    };
}

TFrame_Stat_AvailableAndBusySpots::~TFrame_Stat_AvailableAndBusySpots() = default;

void TFrame_Stat_AvailableAndBusySpots::Prepare(const QString& ABeachId,
                                                std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                                                TDateTime ADay) {
    CheckMainThread();
    FHost->Prepare(ABeachId, std::move(AStat), ADay);
    FView_SelectDateButtons->Refresh();
}
