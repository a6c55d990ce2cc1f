/*
 * Shows bookings in an upper table and the spots of the current one in a lower table. Aggiorna
 * takes a shared list, Fill turns it into rows, and FillDetail follows the current row back to its
 * line in that list. FItemArray holds bare pointers into the list kept by FRiepilogo, so the two
 * must change together. Column 0 of each booking row carries the keys that selection, detail and
 * booking opening rely on. Clicks mostly act through short timers, so the handlers read the state
 * as it is when the timer fires; export writes on a pool thread and comes back to the main thread
 * only to report an error.
 */
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Grid_Unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>

#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ArriviEPartenze_Grid_Unit_detail {
using AEG_Col = TArriviEPartenze_Grid_Column;
}
using namespace Frame_ArriviEPartenze_Grid_Unit_detail;

// Builds both tables and the button bar and wires the signals, but loads no data: the tables stay
// empty until Aggiorna is called.
TFrame_ArriviEPartenze_Grid::TFrame_ArriviEPartenze_Grid(QWidget* a_owner) : QWidget(a_owner) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    sgrid = new QTableWidget(0, kArriviEPartenze_Grid_ColumnCount, split);
    QStringList h;
    for (int c = 0; c < kArriviEPartenze_Grid_ColumnCount; ++c) h << TArriviEPartenze_Grid_Texts::Header(AEG_Col(c));
    sgrid->setHorizontalHeaderLabels(h);
    sgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrid->setAlternatingRowColors(true);
    sgrid->verticalHeader()->hide();
    sgrid->verticalHeader()->setDefaultSectionSize(36);
    sgrid->setColumnWidth(int(AEG_Col::scGuestName), 180);
    sgrid->setColumnWidth(int(AEG_Col::scDayKind), 221);
    sgrid->setColumnWidth(int(AEG_Col::scBookingSpots), 229);
    sgrid->setColumnWidth(int(AEG_Col::scResources), 207);
    sgrid->setColumnWidth(int(AEG_Col::scTotPurchases), 120);
    // These are the same values as the header colours in TArriviEPartenze_Style, written out as
    // style sheet text, so a change of colour has to be made in both places.
    sgrid->horizontalHeader()->setStyleSheet(u"QHeaderView::section { background: #BBC4BB; color: black; border-right: 1px solid #889488; }"_s);
    // The eight columns are tied by position to the widths below, to the delegates on columns 1, 4
    // and 5, and to the cell array in FillDetail. Moving a column means changing all of them.
    sgDetail = new QTableWidget(0, 8, split);
    sgDetail->setHorizontalHeaderLabels({u"Data"_s, QString(), u"Posto"_s, u"Fila\nlistino"_s, u"Arriva\nal posto"_s,
                                         u"Parte\ndal posto"_s, u"Giorno\nnel posto"_s,
                                         u"Allestimenti, per il posto, nel giorno osservato"_s});
    sgDetail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDetail->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDetail->verticalHeader()->hide();
    sgDetail->verticalHeader()->setDefaultSectionSize(36);
    // Several titles are broken over two lines, which need more height than a one-line header.
    sgDetail->horizontalHeader()->setMinimumHeight(66);
    const int larghezze[8] = {90, 36, 204, 70, 80, 80, 90, 399};
    for (int c = 0; c < 8; ++c) sgDetail->setColumnWidth(c, larghezze[c]);
    // The spot kind's picture, and the check boxes of the first and last day, as pictures: the
    // marks fit the narrower of their two columns and the row's height.
    sgDetail->setItemDelegateForColumn(1, new TArriviEPartenze_IconDelegate(26, sgDetail));
    // With columns of 80 and 80 and rows of 36 this gives 36, so here the row height is the limit.
    const int latoMarca = std::min({larghezze[4], larghezze[5], 36});
    sgDetail->setItemDelegateForColumn(4, new TArriviEPartenze_IconDelegate(latoMarca, sgDetail));
    sgDetail->setItemDelegateForColumn(5, new TArriviEPartenze_IconDelegate(latoMarca, sgDetail));
    split->addWidget(sgrid);
    split->addWidget(sgDetail);
    split->setSizes({500, 207});
    v->addWidget(split, 1);
    auto* bar = new QWidget(this);
    bar->setStyleSheet(u"background: #EBFAFF;"_s);
    bar->setFixedHeight(50);
    auto* hb = new QHBoxLayout(bar);
    hb->addStretch(1);
    sbtnSelectedBookingOpen = new QPushButton(u"Apri scheda"_s, bar);
    sbtnPrint = new QPushButton(u"Stampa"_s, bar);
    sbtnSaveToFile = new QPushButton(u"Esporta"_s, bar);
    sbtnSaveSpots = new QPushButton(u"Esporta posti"_s, bar);
    for (QPushButton* b : {sbtnSelectedBookingOpen, sbtnPrint, sbtnSaveToFile, sbtnSaveSpots}) {
        b->setStyleSheet(u"color: dodgerblue; font-size: 13pt;"_s);
        b->setCursor(Qt::PointingHandCursor);
        hb->addWidget(b);
    }
    v->addWidget(bar);

    connect(sgrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        TUIExceptionGuard::Esegui(u"ArriviGrid.Sort"_s, [this, c] { HeaderClick(c); });
    });
    // FillDetail reads the current row when it runs, not when the signal came, so quick moves with
    // the arrow keys end on the row reached last. The flag is tested because PrimaDiChiamareFree
    // can be called while the widget, and so its timer, is still alive.
    connect(sgrid, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        TTimerOneShot::Start(30, this, [this] {
            if (!FDestroied) TUIExceptionGuard::Esegui(u"ArriviGrid.Detail"_s, [this] { FillDetail(); });
        });
    });
    // The id and the handler are both read after the delay: the booking opened is the one selected
    // at that moment, and a handler cleared meanwhile is not called. With no row selected the id
    // is empty and nothing happens.
    connect(sbtnSelectedBookingOpen, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] {
            const QString id = SelectedBookingId();
            if (!id.isEmpty() && OnBookingEditProc) OnBookingEditProc(id);
        });
    });
    connect(sbtnPrint, &QPushButton::clicked, this, [this] {
        if (OnBtnPrintProc) OnBtnPrintProc();
    });
    connect(sbtnSaveToFile, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"ArriviGrid.Export"_s, [this] { Export(false); }); });
    });
    connect(sbtnSaveSpots, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"ArriviGrid.ExportSpots"_s, [this] { Export(true); }); });
    });
}

TFrame_ArriviEPartenze_Grid::~TFrame_ArriviEPartenze_Grid() { PrimaDiChiamareFree(); }

// Cuts the links to the owner, whose handlers may capture objects that go away before this widget
// does. The owner can call it early; the destructor then repeats it with the same result.
void TFrame_ArriviEPartenze_Grid::PrimaDiChiamareFree() {
    FDestroied = true;
    OnBookingEditProc = nullptr;
    OnBtnPrintProc = nullptr;
}

void TFrame_ArriviEPartenze_Grid::SetCanPrint(bool AValue) { sbtnPrint->setEnabled(AValue); }

// Reads the booking id that Fill stored in column 0 of the current row; an empty string means that
// no row is current.
QString TFrame_ArriviEPartenze_Grid::SelectedBookingId() const {
    const int r = sgrid->currentRow();
    const QTableWidgetItem* i = r >= 0 ? sgrid->item(r, 0) : nullptr;
    return i ? i->data(Qt::UserRole + 1).toString() : QString();
}

// Replaces the list and puts the view back to its starting order, by guest name from A to Z,
// whatever column was chosen before. The selected booking is followed by its id, since its row
// number may differ in the new list.
void TFrame_ArriviEPartenze_Grid::Aggiorna(std::shared_ptr<const TRiepilogoTotaliPerCliente_List> ARiepilogo) {
    // Must be read before Fill, which removes the rows and with them the current one.
    const QString prima = SelectedBookingId();
    FRiepilogo = std::move(ARiepilogo);
    // Settled once per refresh and before Fill, which passes it to each cell text.
    // FPuoVedereImporti, when set, takes the place of the logged-in user's right; a change of user
    // shows only after the next Aggiorna.
    FUtentePuoVedereImporti = FPuoVedereImporti ? FPuoVedereImporti() : TPassword_Controller::Instance()->IsConnesso_PuoVedereImporti();
    const TDateTime da = FRiepilogo ? FRiepilogo->ObservedDateStart() : 0;
    const TDateTime a = FRiepilogo ? FRiepilogo->ObservedDateEnd() : 0;
    // Without a list, or with a start date of 0, there is no day to name and the column keeps its
    // general title.
    sgrid->horizontalHeaderItem(int(AEG_Col::scDayKind))->setText(da > 0 ? TArriviEPartenze_Grid_Texts::DayKindHeader(da, a)
                                                                          : u"Giorno osservato"_s);
    FOrderBy = TRiepilogoTotaliPerCliente_SortBy_Enum::rtpc_sb_OspiteNome;
    FOrderDirectionAZ = true;
    FColumnClick_InProgress = false;
    Fill();
    // The loop runs to the end, so if several rows carry the same booking id the last one is
    // chosen. A booking no longer listed leaves -1, and the first row is taken instead.
    int riga = -1;
    for (int r = 0; r < sgrid->rowCount() && !prima.isEmpty(); ++r)
        if (sgrid->item(r, 0)->data(Qt::UserRole + 1).toString() == prima) riga = r;
    if (riga < 0 && sgrid->rowCount() > 0) riga = 0;
    if (riga >= 0) {
        // Fill's signal blocker has ended by now, so this also starts the delayed detail refresh.
        sgrid->setCurrentCell(riga, 0);
        sgrid->scrollToItem(sgrid->item(riga, 0));
    }
    // Called directly as well, so that the detail matches the new list at once, and is emptied
    // when the list has no rows and no current cell was set.
    FillDetail();
}

// The line pointers are dropped together with the list that owns them; keeping either alone would
// leave Lines() out of step with the tables.
void TFrame_ArriviEPartenze_Grid::Clear() {
    FRiepilogo.reset();
    FItemArray.clear();
    sgrid->setRowCount(0);
    sgDetail->setRowCount(0);
}

// Rebuilds all rows from FRiepilogo in the present order. It leaves no current row behind and,
// with signals blocked, tells nobody, so each caller must set the current cell again afterwards.
void TFrame_ArriviEPartenze_Grid::Fill() {
    // Emptying and refilling the table would otherwise emit currentCellChanged and start detail
    // refreshes on a half-built table.
    QSignalBlocker b(sgrid);
    sgrid->setRowCount(0);
    FItemArray = FRiepilogo ? FRiepilogo->ToSortedArray(FOrderBy, FOrderDirectionAZ) : QList<TRiepilogoTotaliPerCliente_Item*>();
    // Null lines go before the rows are counted, so row r stands for FItemArray[r] and the
    // reference taken below is valid.
    FItemArray.removeAll(nullptr);
    sgrid->setRowCount(int(FItemArray.size()));
    for (int r = 0; r < int(FItemArray.size()); ++r) {
        const TRiepilogoTotaliPerCliente_Item& L = *FItemArray[r];
        const bool grassetto = TArriviEPartenze_Grid_Texts::IsFirstDay(L);
        const bool attesa = L.BookingState == TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
        for (int c = 0; c < kArriviEPartenze_Grid_ColumnCount; ++c) {
            auto* i = new QTableWidgetItem(TArriviEPartenze_Grid_Texts::Cell(L, AEG_Col(c), FUtentePuoVedereImporti));
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0) {
                // Two keys with different uses: the view model id finds the line inside the list
                // now held, for FillDetail, while the booking id is what is matched across a
                // refresh and handed to the edit handler.
                i->setData(Qt::UserRole, L.ViewModelId());
                i->setData(Qt::UserRole + 1, L.PO_Id);
            }
            if (grassetto) {
                QFont f = i->font();
                f.setBold(true);
                i->setFont(f);
            }
            // Bookings in the waiting state are written in a brownish grey, the others in black.
            i->setForeground(QColor::fromRgba(attesa ? 0xFF665555u : 0xFF000000u));
            const AEG_Col col = AEG_Col(c);
            // Amounts are set to the right so their digits line up; dates, remaining days and the
            // closed mark are centred; the other columns keep the default alignment.
            if (col == AEG_Col::scTotPurchases || col == AEG_Col::scTotalPaid || col == AEG_Col::scAmountDue)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            else if (col == AEG_Col::scDateStart || col == AEG_Col::scDateEnd || col == AEG_Col::scRemainingdays || col == AEG_Col::scChiuso)
                i->setTextAlignment(Qt::AlignCenter);
            sgrid->setItem(r, c, i);
        }
    }
    // The columns as wide as their longest texts (a booking's spots, its equipment), the widths
    // set at the start the least.
    TFMXStringGridHelper::AdattaColonneAiTesti(sgrid);
}

// Chooses the new order at once but rebuilds the rows 30 ms later. A click on the column already
// sorted turns the direction round, so repeated clicks go Z to A, then A to Z; a click on another
// column starts from A to Z. Clicks that arrive before the rows are rebuilt are dropped.
void TFrame_ArriviEPartenze_Grid::HeaderClick(int a_column) {
    if (a_column < 0 || a_column >= kArriviEPartenze_Grid_ColumnCount || FColumnClick_InProgress) return;
    FColumnClick_InProgress = true;
    const auto key = TArriviEPartenze_Grid_Texts::SortKey(AEG_Col(a_column));
    // A column without a sort key changes nothing, but the flag must be lowered again or later
    // clicks would be ignored.
    if (!key) {
        FColumnClick_InProgress = false;
        return;
    }
    if (*key == FOrderBy)
        FOrderDirectionAZ = !FOrderDirectionAZ;
    else {
        FOrderBy = *key;
        FOrderDirectionAZ = true;
    }
    // Taken before the timer and carried by value, because Fill clears the current row.
    const QString prima = SelectedBookingId();
    TTimerOneShot::Start(30, this, [this, prima] {
        TUIExceptionGuard::Esegui(u"ArriviGrid.SortRun"_s, [this, prima] {
            Fill();
            // Making the row current emits currentCellChanged, which in turn refreshes the detail
            // table; nothing else here does so.
            for (int r = 0; r < sgrid->rowCount(); ++r)
                if (sgrid->item(r, 0)->data(Qt::UserRole + 1).toString() == prima) sgrid->setCurrentCell(r, 0);
        });
        // Lowered only after the rebuild, so two sorts cannot be waiting at the same time.
        FColumnClick_InProgress = false;
    });
}

// Goes from the current row to its view model id, from there to the line in FRiepilogo, and builds
// one row for each detail record. The line is looked up anew each time instead of keeping a
// pointer to it, so a replaced list cannot leave an old one in use.
void TFrame_ArriviEPartenze_Grid::FillDetail() {
    QSignalBlocker b(sgDetail);
    sgDetail->setRowCount(0);
    const int r = sgrid->currentRow();
    const QTableWidgetItem* i = r >= 0 ? sgrid->item(r, 0) : nullptr;
    // L is null when no row is current, when there is no list, or when the id is not found; Rows
    // is then called with null.
    const TRiepilogoTotaliPerCliente_Item* L = (i && FRiepilogo) ? FRiepilogo->Find_ByViewModelId(i->data(Qt::UserRole).toInt()) : nullptr;
    const std::vector<TArriviEPartenze_DetailRow> righe = TArriviEPartenze_Detail::Rows(L);
    sgDetail->setRowCount(int(righe.size()));
    TFrame_IMMAGINI* immagini = TFrame_IMMAGINI::GetInstance();
    const TArriviEPartenze_Style& stile = ArriviEPartenze_Style();
    for (int k = 0; k < int(righe.size()); ++k) {
        const TArriviEPartenze_DetailRow& d = righe[size_t(k)];
        // -1 stands for no picture; the range test below also covers an index beyond the image
        // list.
        const int icona = immagini ? immagini->GetImageIndex(d.SlotKind) : -1;
        // A first (last) day is a single blank in its mark column, and its filled check box.
        const QString celle[8] = {d.DateText, QString(), d.SlotText, d.PriceListRow, d.Arrival ? u" "_s : QString(),
                                  d.Departure ? u" "_s : QString(), d.SlotDateKind, d.Resources};
        for (int c = 0; c < 8; ++c) {
            auto* it = new QTableWidgetItem(celle[c]);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 1 && immagini && icona >= 0 && icona < immagini->ImageList().size())
                it->setData(TArriviEPartenze_IconDelegate::kRole, immagini->ImageList().at(icona));
            // Both states get a picture, a filled or an empty box, so the column never looks as if
            // its data were lacking.
            if (c == 4)
                it->setData(TArriviEPartenze_IconDelegate::kRole, d.Arrival ? stile.GridCell_Arrival_Bitmap() : stile.GridCell_NoArrival_Bitmap());
            if (c == 5)
                it->setData(TArriviEPartenze_IconDelegate::kRole,
                            d.Departure ? stile.GridCell_Departure_Bitmap() : stile.GridCell_NoDeparture_Bitmap());
            sgDetail->setItem(k, c, it);
        }
    }
    // Columns 1, 4 and 5 are named apart: they hold a picture and at most one blank of text, which
    // says nothing about the width they need.
    TFMXStringGridHelper::AdattaColonneAiTesti(sgDetail, {1, 4, 5});
}

// Asks for the file name on the main thread, then writes on a pool thread. The flag picks the
// dialog's title and whether the spots are written too; cancelling the dialog ends the call with
// nothing written.
void TFrame_ArriviEPartenze_Grid::Export(bool a_includeSpots) {
    QString path;
    if (!TCSVSaveDialogHelper::ShowModal_Ext(a_includeSpots ? u"Esporta dati (Prenotazione e Posti)"_s : u"Esporta dati (Solo prenotazione)"_s,
                                             TCSVSaveDialogHelper::GetSuggestedFileNameCSV(u"Elenco"_s), path))
        return;
    // A snapshot of the lines shown, kept alive by the task with the list that owns them.
    QList<const TRiepilogoTotaliPerCliente_Item*> linee;
    // Copied in the order of FItemArray, so the file follows the sorting in force when the export
    // starts, even if a header is clicked while it runs.
    for (const auto* l : FItemArray) linee << l;
    // Without this hold, an Aggiorna or Clear during the export could destroy the lines that the
    // task is still reading through bare pointers.
    const std::shared_ptr<const TRiepilogoTotaliPerCliente_List> lista = FRiepilogo;
    QPointer<TFrame_ArriviEPartenze_Grid> self(this);
    // The frame may be closed before the writing ends, so the task holds it only through the
    // QPointer and does not touch it on the pool thread.
    QThreadPool::globalInstance()->start([self, lista, linee, a_includeSpots, path] {
        QString errore;
        // Success is silent; only a failure goes on to show a message.
        if (TArriviEPartenze_Grid_Export::SaveToFile(lista, linee, a_includeSpots, path, errore)) return;
        // Queued on the application object, which lives on the main thread, where widgets may be
        // used and where the test of self cannot race with the frame's deletion. If the frame has
        // gone, the error is not shown.
        QMetaObject::invokeMethod(qApp, [self, errore] {
            if (!self) return;
            if (self->FShowMessage)
                self->FShowMessage(errore);
            else
                TDialogService::Get()->MostraMessaggio(errore);
        }, Qt::QueuedConnection);
    });
}
