/*
 * Shows payment totals as two grids, one row per month or one per day, and refills them when new
 * data or a header click arrives. Aggiorna stores the shared bookings, visible ids and period,
 * then runs the page's own Traduci and Riempi; a header click flips the order and runs Riempi
 * again from what was stored. Each Riempi has its summary list rebuilt, takes the sorted items and
 * writes them as text cells through Celle and ScriviRiga. The month page also passes its items to
 * a chart when one is attached. Both pages must run PrimaDiChiamareFree before their members go,
 * which their destructors do.
 */
#include "UI/Pagamenti/Frame_RiepilogoTotaliPerPeriodo_Grid_Unit.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerGiorno_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_RiepilogoTotaliPerPeriodo_Grid_Unit_detail {

// Black text, never bold, with the column's alignment, and the column separator.
class TDelegate : public QStyledItemDelegate {
public:
    // The alignments are held by pointer, not copied, because the grid installs this delegate
    // before ImpostaColonne fills the list. The list must therefore stay at the same address for
    // as long as cells are painted.
    TDelegate(QObject* a_parent, const QList<Qt::Alignment>* a_align) : QStyledItemDelegate(a_parent), FAlign(a_align) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QRect r = o.rect;
        // The painter is shared with the other cells of the view, so the font and pen set here are
        // undone by the restore at the end.
        p->save();
        // Selection wins over the row stripes: row 0 is white, row 1 light grey, and either turns
        // light blue when selected. The base class paint is not called, so this fill is the cell's
        // whole background.
        p->fillRect(r, (o.state & QStyle::State_Selected) ? QColor(0xCC, 0xE4, 0xFF)
                                                          : (i.row() % 2 ? QColor(0xF5, 0xF5, 0xF5) : QColor(Qt::white)));
        const QString s = i.data().toString();
        if (!s.isEmpty()) {
            QFont f = o.font;
            f.setBold(false);
            p->setFont(f);
            p->setPen(Qt::black);
            // The text keeps 8 pixels free on each side. A column with no entry in the list falls
            // back to left aligned instead of reading past its end.
            p->drawText(r.adjusted(8, 0, -8, 0), int(FAlign->value(i.column(), Qt::AlignLeft | Qt::AlignVCenter)), s);
        }
        p->setPen(QColor::fromRgba(0xFFC0C0C0));
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }

private:
    const QList<Qt::Alignment>* FAlign;
};

constexpr Qt::Alignment kSx = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kC = Qt::AlignCenter;

// Eight cells in the order of the eight columns both pages declare, so a column added or moved
// there must be changed here too. The pages differ only in the first cell, the month or the day
// text; the rest comes from the sums their items share.
QStringList Celle(const QString& a_first, const TRiepilogoTotaliPerPeriodo_Somme& a_s) {
    return {a_first,
            QString::number(a_s.NumeroDiPO_IniziateNelMese),
            QString::number(a_s.NumeroDiPO_TerminateNelMese),
            QString::number(a_s.PaymentsCount_Pos),
            QString::number(a_s.PaymentsCount_Neg),
            RiepilogoTotaliPerPeriodo_AmountText(a_s.PaymentsSum),
            RiepilogoTotaliPerPeriodo_AmountText(a_s.PaymentsSum_Giornalieri),
            RiepilogoTotaliPerPeriodo_AmountText(a_s.PaymentsSum_Contratti)};
}

}  // namespace Frame_RiepilogoTotaliPerPeriodo_Grid_Unit_detail

namespace FRTPP_D = Frame_RiepilogoTotaliPerPeriodo_Grid_Unit_detail;

// ---- chart

TFrame_RiepilogoTotaliPerMese_Chart::TFrame_RiepilogoTotaliPerMese_Chart(QWidget* a_owner) : QWidget(a_owner) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FChart = new QChart();
    FChart->legend()->setAlignment(Qt::AlignBottom);
    // The view takes ownership of the chart, so FChart is a plain pointer that must not be deleted
    // here.
    auto* view = new QChartView(FChart, this);
    v->addWidget(view);
}

// removeAllSeries also deletes the series, so no pointer to one may be kept across a call;
// Aggiorna builds new ones each time.
void TFrame_RiepilogoTotaliPerMese_Chart::Clear() { FChart->removeAllSeries(); }

void TFrame_RiepilogoTotaliPerMese_Chart::Aggiorna(const QList<TRiepilogoTotaliPerMese_Item*>& a_items) {
    Clear();
    auto* bars = new QBarSeries();
    bars->setBarWidth(0.2);
    auto* set = new QBarSet(u"AAA"_s);
    bars->append(set);
    QList<QLineSeries*> lines;
    for (const char16_t* t : {u"BBB", u"CCC", u"DDD", u"EEE", u"FFF", u"GGG"}) {
        auto* l = new QLineSeries();
        l->setName(QString::fromUtf16(t));
        lines << l;
    }
    lines[4]->setColor(QColor::fromRgba(0xFFCC1F00));
    lines[5]->setColor(QColor::fromRgba(0xFFCC8933));
    int x = 0;
    for (const TRiepilogoTotaliPerMese_Item* i : a_items) {
        if (!i) continue;
        *set << 10;
        lines[0]->append(x++, 20);
    }
    FChart->addSeries(bars);
    for (QLineSeries* l : lines) FChart->addSeries(l);
    // The axes take their type and range from the series already in the chart, so this has to come
    // after the last addSeries.
    FChart->createDefaultAxes();
}

void TFrame_RiepilogoTotaliPerMese_Chart::PrimaDiChiamareFree() { Clear(); }

// ---- base

TFrame_RiepilogoTotaliPerPeriodo_GridBase::TFrame_RiepilogoTotaliPerPeriodo_GridBase(QWidget* a_owner) : QWidget(a_owner) {
    resize(1200, 564);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    rToolbarTop = new QWidget(this);
    rToolbarTop->setObjectName(u"rToolbarTop"_s);
    rToolbarTop->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarTop->setStyleSheet(u"#rToolbarTop{background:#F3F3F3;}"_s);
    rToolbarTop->setFixedHeight(57);
    auto* th = new QHBoxLayout(rToolbarTop);
    th->addStretch();
    sbtnPrint = new QPushButton(u"Stampa"_s, rToolbarTop);
    th->addWidget(sbtnPrint);
    rToolbarTop->hide();  // this page prints nothing
    v->addWidget(rToolbarTop);
    sgrid = new QTableWidget(this);
    sgrid->setObjectName(u"sgrid"_s);
    sgrid->verticalHeader()->hide();
    sgrid->verticalHeader()->setDefaultSectionSize(36);
    sgrid->horizontalHeader()->setFixedHeight(36);
    sgrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    sgrid->horizontalHeader()->setStyleSheet(u"QHeaderView::section{background:#E8EEE6;font-weight:bold;border:0;"
                                             u"border-right:1px solid #C0C0C0;}"_s);
    sgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate gets the address of FAllineamenti, which is still empty here; the derived
    // constructors fill it through ImpostaColonne once this constructor has ended.
    sgrid->setItemDelegate(new FRTPP_D::TDelegate(sgrid, &FAllineamenti));
    v->addWidget(sgrid, 1);
    // The index of the clicked section is dropped: a click on any column turns round the same
    // order, by month or by day.
    connect(sgrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { sgridHeaderClick(); });
}

// Defined here and not in the header because FAttesa is a unique_ptr to a class the header only
// declares, and its deletion needs the full type.
TFrame_RiepilogoTotaliPerPeriodo_GridBase::~TFrame_RiepilogoTotaliPerPeriodo_GridBase() = default;

// Called from the derived constructors, since the virtual Traduci cannot be reached from the base
// one. A width of zero or less leaves that column at the default width.
void TFrame_RiepilogoTotaliPerPeriodo_GridBase::ImpostaColonne(const QStringList& a_headers, const QList<int>& a_widths,
                                                               const QList<Qt::Alignment>& a_align) {
    FAllineamenti = a_align;
    sgrid->setColumnCount(int(a_headers.size()));
    sgrid->setHorizontalHeaderLabels(a_headers);
    for (int c = 0; c < a_widths.size(); ++c)
        if (a_widths[c] > 0) sgrid->setColumnWidth(c, a_widths[c]);
}

// The table owns the items and deletes the one it replaces, so refilling a row leaks nothing. The
// row must already exist, which is why both fills set the row count first.
void TFrame_RiepilogoTotaliPerPeriodo_GridBase::ScriviRiga(int a_row, const QStringList& a_cells) {
    for (int c = 0; c < a_cells.size(); ++c) sgrid->setItem(a_row, c, new QTableWidgetItem(a_cells[c]));
}

void TFrame_RiepilogoTotaliPerPeriodo_GridBase::Aggiorna(
    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> a_list,
    std::shared_ptr<const QHash<QString, int32_t>> a_visibleBookingsID, const TPeriodoPagamenti& a_periodo,
    std::shared_ptr<const TRiepilogoTotaliPerPeriodo_Lettura> a_lettura) {
    FList = std::move(a_list);
    FVisibleBookingsID = std::move(a_visibleBookingsID);
    FPeriodo = a_periodo;
    FLettura = std::move(a_lettura);
    // Each refresh goes back to the initial order, so the first header click after it turns true
    // into false.
    FOrderDirectionAZ = true;
    FColumnClick_InProgress = false;
    Traduci();
    Riempi();
    // The ready-made walk serves the fill just done and is then released; a later header click
    // finds it null and goes through FList.
    FLettura.reset();
}

// Only the rows go: columns, headers and the stored bookings stay, so a later Riempi can fill the
// grid again.
void TFrame_RiepilogoTotaliPerPeriodo_GridBase::Clear() {
    sgrid->setUpdatesEnabled(false);
    sgrid->setRowCount(0);
    sgrid->setUpdatesEnabled(true);
}

// Gives up this page's share of the bookings and ids, which other holders may still be using. A
// fill after this finds FList null and works on an empty list.
void TFrame_RiepilogoTotaliPerPeriodo_GridBase::PrimaDiChiamareFree() {
    Clear();
    FList.reset();
    FVisibleBookingsID.reset();
    FAttesa.reset();
}

void TFrame_RiepilogoTotaliPerPeriodo_GridBase::sgridHeaderClick() {
    // Clicks made while a fill is pending are ignored; otherwise a second one would flip the order
    // back and queue another fill.
    if (FColumnClick_InProgress) return;
    FColumnClick_InProgress = true;
    FOrderDirectionAZ = !FOrderDirectionAZ;
    if (!FAttesa) {
        FAttesa = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
        FAttesa->SetColor(0x44FFFFFF);
    }
    FAttesa->MostraAttesa(this, false, true, true);
    // The fill runs on the UI thread and would block painting, so it is put off briefly to let the
    // event loop show the overlay first. The overlay is tested again inside because
    // PrimaDiChiamareFree may have dropped it in the meantime.
    TTimerOneShot::Start(30, this, [this] {
        Riempi();
        if (FAttesa) FAttesa->NascondiAttesa();
        FColumnClick_InProgress = false;
    });
}

// ---- month

TFrame_RiepilogoTotaliPerMese_Grid::TFrame_RiepilogoTotaliPerMese_Grid(QWidget* a_owner)
    : TFrame_RiepilogoTotaliPerPeriodo_GridBase(a_owner), FRiepilogoTotaliPerMese(std::make_unique<TRiepilogoTotaliPerMese_List>()) {
    setObjectName(u"Frame_RiepilogoTotaliPerMese_Grid"_s);
    using namespace FRTPP_D;
    ImpostaColonne({u"Mese"_s, u"Ingressi"_s, u"Partenze"_s, u"Pagamenti"_s, u"Rimborsi"_s, u"Totale"_s, u"Giornalieri"_s,
                    u"Contratti"_s},
                   {180, 100, 100, 125, 100, 170, 170, 170}, {kSx, kC, kC, kC, kC, kSx, kSx, kSx});
}

// The cleanup is called here and not in the base destructor, where the virtual call would no
// longer reach this class and its own items and chart would be left out.
TFrame_RiepilogoTotaliPerMese_Grid::~TFrame_RiepilogoTotaliPerMese_Grid() { PrimaDiChiamareFree(); }

void TFrame_RiepilogoTotaliPerMese_Grid::Traduci() {
    sgrid->setColumnCount(8);
    sgrid->setHorizontalHeaderLabels({u"Mese"_s, u"Ingressi"_s, u"Partenze"_s, u"Pagamenti"_s, u"Rimborsi"_s, u"Totale"_s,
                                      u"Giornalieri"_s, u"Contratti"_s});
}

void TFrame_RiepilogoTotaliPerMese_Grid::PrimaDiChiamareFree() {
    // The array holds plain pointers that this page never deletes, so it is emptied before the
    // summary list is cleared.
    FItemArray.clear();
    TFrame_RiepilogoTotaliPerPeriodo_GridBase::PrimaDiChiamareFree();
    if (FRiepilogoTotaliPerMese) FRiepilogoTotaliPerMese->Clear();
    if (FView_Chart) {
        FView_Chart->PrimaDiChiamareFree();
        delete FView_Chart;
        // Set to null because the destructor runs this method again even when the owner has
        // already called it; the second run then skips the chart.
        FView_Chart = nullptr;
    }
}

// Rebuilds the summary from the walk handed to Aggiorna if there is one, otherwise from the stored
// bookings, ids and period. Repaints are held back until the rows are written, so the half-filled
// grid is not drawn.
void TFrame_RiepilogoTotaliPerMese_Grid::Riempi() {
    sgrid->setUpdatesEnabled(false);
    // The pointers of the previous fill are dropped before the summary is rebuilt, so none of them
    // is read afterwards.
    FItemArray.clear();
    if (FLettura) FRiepilogoTotaliPerMese->CreaRiepilogo(*FLettura);
    else
        FRiepilogoTotaliPerMese->CreaRiepilogo(FList ? FList->Array() : QList<TPrenotazione*>(), FVisibleBookingsID.get(),
                                               FPeriodo);
    FItemArray = FRiepilogoTotaliPerMese->ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum::rtpm_ob_AnnoMese, FOrderDirectionAZ);
    sgrid->setRowCount(int(FItemArray.size()));
    int row = 0;
    // The row number advances only for items that are written, so a null entry leaves no gap
    // between rows.
    for (const TRiepilogoTotaliPerMese_Item* i : FItemArray)
        if (i) ScriviRiga(row++, FRTPP_D::Celle(i->FMonthDisplayText, *i));
    if (FView_Chart) FView_Chart->Aggiorna(FItemArray);
    sgrid->setUpdatesEnabled(true);
}

// ---- day

TFrame_RiepilogoTotaliPerGiorno_Grid::TFrame_RiepilogoTotaliPerGiorno_Grid(QWidget* a_owner)
    : TFrame_RiepilogoTotaliPerPeriodo_GridBase(a_owner),
      FRiepilogoTotaliPerGiorno(std::make_unique<TRiepilogoTotaliPerGiorno_List>()) {
    setObjectName(u"Frame_RiepilogoTotaliPerGiorno_Grid"_s);
    using namespace FRTPP_D;
    ImpostaColonne({QString(), u"N. Ingressi"_s, u"N. Partenze"_s, u"N. Pagamenti"_s, u"N. Rimborsi"_s, u"TOTALE"_s,
                    u"DI CUI Giornalieri"_s, u"DI CUI Contratti"_s},
                   {170, 110, 110, 125, 120, 230, 250, 230}, {kSx, kC, kC, kC, kC, kC, kC, kC});
}

TFrame_RiepilogoTotaliPerGiorno_Grid::~TFrame_RiepilogoTotaliPerGiorno_Grid() { PrimaDiChiamareFree(); }

// Only the header texts are renewed at each refresh; the eight columns were created by the
// constructor.
void TFrame_RiepilogoTotaliPerGiorno_Grid::Traduci() {
    sgrid->setHorizontalHeaderLabels({QString(), u"N. Ingressi"_s, u"N. Partenze"_s, u"N. Pagamenti"_s, u"N. Rimborsi"_s,
                                      u"TOTALE"_s, u"DI CUI Giornalieri"_s, u"DI CUI Contratti"_s});
}

void TFrame_RiepilogoTotaliPerGiorno_Grid::PrimaDiChiamareFree() {
    FItemArray.clear();
    TFrame_RiepilogoTotaliPerPeriodo_GridBase::PrimaDiChiamareFree();
    if (FRiepilogoTotaliPerGiorno) FRiepilogoTotaliPerGiorno->Clear();
}

// Works as the month page's fill does, with the day list and no chart. The items in FItemArray
// stay valid for callers of Items() only until the next fill or cleanup.
void TFrame_RiepilogoTotaliPerGiorno_Grid::Riempi() {
    sgrid->setUpdatesEnabled(false);
    FItemArray.clear();
    if (FLettura) FRiepilogoTotaliPerGiorno->CreaRiepilogo(*FLettura);
    else
        FRiepilogoTotaliPerGiorno->CreaRiepilogo(FList ? FList->Array() : QList<TPrenotazione*>(), FVisibleBookingsID.get(),
                                                 FPeriodo);
    FItemArray = FRiepilogoTotaliPerGiorno->ToSortedArray(TRiepilogoTotaliPerGiorno_OrderBy_Enum::rtpm_ob_AnnoMese,
                                                          FOrderDirectionAZ, false);
    sgrid->setRowCount(int(FItemArray.size()));
    int row = 0;
    for (const TRiepilogoTotaliPerGiorno_Item* i : FItemArray)
        if (i) ScriviRiga(row++, FRTPP_D::Celle(i->FDateAsText, *i));
    sgrid->setUpdatesEnabled(true);
}
