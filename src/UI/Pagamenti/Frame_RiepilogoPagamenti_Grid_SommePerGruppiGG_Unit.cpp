/*
 * Shows a payments view model in a table whose cells are painted by a delegate of its own.
 * Aggiorna takes over the model, copies its texts into table items and sets one table row for each
 * model row, so the delegate can look up a row's kind by its table index. The frame and the
 * delegate share the raw model pointer, which must follow every change of the owned model. The
 * filter check box and the export button just call the owner's callbacks; the frame neither
 * filters nor exports anything.
 */
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Grid_SommePerGruppiGG_Unit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Modelli/Pagamenti/RiepilogoPagamenti_Grid_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_RiepilogoPagamenti_Grid_Unit_detail {

using RowKind = TRiepilogoPagamenti_Grid_ViewModel_RowKind_Enum;

// Paints the cells by row kind: month headers on grey, the separator's double line, the total
// on black and the net on light grey; every cell ends with its column separator.
class TGridDelegate : public QStyledItemDelegate {
public:
    // The delegate keeps the address of the frame's pointer, not the pointer itself. It therefore
    // sees each new model without being told, and the pointed-to member has to outlive it.
    TGridDelegate(QObject* a_parent, const TRiepilogoPagamenti_Grid_ViewModel* const* a_vm)
        : QStyledItemDelegate(a_parent), FVm(a_vm) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const TRiepilogoPagamenti_Grid_ViewModel* vm = *FVm;
        const auto* row = vm ? vm->FindRow_ByRowIndexAbs(i.row()) : nullptr;
        // Without a model, or for an index the model has no row for, the cell stays unpainted,
        // separator included.
        if (!row) return;
        const QRect r = o.rect;
        const QString text = i.data().toString();
        QFont f = o.font;
        p->save();
        switch (row->FRowKind) {
            case RowKind::rpgvmrk_Mese_Intestazione: {
                const auto* h = static_cast<const TRiepilogoPagamenti_Grid_ViewModel_Row_Mese_Intestazione*>(row);
                // The separator has no row kind of its own: it is a month header with FDrawLine
                // set and an empty text. A header that has a text is painted as a month even if
                // FDrawLine is set.
                if (h->FDrawLine && h->FDisplayText.isEmpty()) {
                    p->fillRect(r, Qt::white);
                    p->setPen(QPen(QColor::fromRgba(0xFF779966u), 0.5));
                    // In a row 36 high with its top at 0 the centre is 17, so y is 25 and the two
                    // lines lie at 23 and 27, a little below the middle.
                    const double y = r.center().y() + 8;
                    p->drawLine(QPointF(r.left(), y - 2), QPointF(r.right(), y - 2));
                    p->drawLine(QPointF(r.left(), y + 2), QPointF(r.right(), y + 2));
                } else {
                    p->fillRect(r, QColor::fromRgba(0x66555555u));
                    if (!text.isEmpty()) {
                        f.setBold(true);
                        p->setFont(f);
                        p->setPen(Qt::white);
                        p->drawText(r, Qt::AlignCenter, text);
                    }
                }
                break;
            }
            case RowKind::rpgvmrk_Giorno_Dati: {
                // The selection colour wins over the striping; otherwise even rows are white and
                // odd rows light grey.
                p->fillRect(r, (o.state & QStyle::State_Selected) ? QColor(0xCC, 0xE8, 0xFF)
                                                                 : (i.row() % 2 ? QColor(0xF7, 0xF7, 0xF7) : QColor(Qt::white)));
                QString t = text;
                // A text that doesn't end in a space gets two as right padding. Qt leaves trailing
                // spaces out of a line's width, so the zero-width space added after them keeps
                // that padding in the right alignment. Empty cells stay empty.
                if (!t.isEmpty() && !t.endsWith(u' ')) t += u"  "_s;
                if (!t.isEmpty()) t += QChar(0x200B);
                p->setPen(Qt::black);
                p->drawText(r.adjusted(2, 1, -2, -1), Qt::AlignRight | Qt::AlignVCenter, t);
                break;
            }
            case RowKind::rpgvmrk_TotalSum:
                p->fillRect(r, Qt::black);
                f.setBold(true);
                // f is a copy of the option's font, so the enlargement doesn't add up from cell to
                // cell: a 10 point font gives 13 here and 15 in the net row.
                f.setPointSizeF(f.pointSizeF() * 1.3);
                p->setFont(f);
                p->setPen(QColor::fromRgba(0xFFF0FFF0u));
                p->drawText(r.adjusted(2, 1, -4, -1), Qt::AlignRight | Qt::AlignVCenter, text);
                break;
            case RowKind::rpgvmrk_TotalSum_Net:
                p->fillRect(r, QColor::fromRgba(0xFFD3D3D3u));
                f.setBold(true);
                f.setPointSizeF(f.pointSizeF() * 1.5);
                p->setFont(f);
                p->setPen(Qt::black);
                p->drawText(r.adjusted(2, 1, -4, -1), Qt::AlignRight | Qt::AlignVCenter, text);
                break;
            // A row of this kind gets no background or text here, just the column separator below.
            case RowKind::rpgvmrk_Mese_Somma: break;
        }
        // The separator comes after the switch because the background fills would cover it.
        p->setPen(QColor::fromRgba(0xFFC0C0C0u));
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }

private:
    const TRiepilogoPagamenti_Grid_ViewModel* const* FVm;
};

}  // namespace Frame_RiepilogoPagamenti_Grid_Unit_detail

TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG::TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG(QWidget* a_owner)
    : QWidget(a_owner) {
    resize(924, 548);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    sgrid = new QTableWidget(this);
    sgrid->setColumnCount(TRiepilogoPagamenti_Grid_ViewModel::kColumnCount);
    sgrid->setHorizontalHeaderLabels({u"DATA"_s, QString(), u"Tot.+"_s, u"Tot-"_s, QString(), QString(), QString(), QString(),
                                      QString(), QString(), QString()});
    sgrid->verticalHeader()->hide();
    sgrid->horizontalHeader()->setFixedHeight(46);
    sgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setItemDelegate doesn't take ownership, so the grid is passed as the delegate's parent and
    // deletes it.
    sgrid->setItemDelegate(new Frame_RiepilogoPagamenti_Grid_Unit_detail::TGridDelegate(sgrid, &FGridVm_Raw));
    l->addWidget(sgrid, 1);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"rBottom"_s);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"#rBottom{background:#F3F3F3;}"_s);
    bar->setFixedHeight(50);
    auto* bl = new QHBoxLayout(bar);
    btnExportCSV = new QPushButton(u"Esporta.."_s, bar);
    btnExportCSV->hide();
    cbFilter_State_Canceled = new QCheckBox(bar);
    auto* swatch = new QLabel(bar);
    swatch->setFixedSize(16, 16);
    swatch->setStyleSheet(u"background:#8A2BE2;border-radius:3px;"_s);
    bl->addWidget(btnExportCSV);
    bl->addStretch();
    bl->addWidget(cbFilter_State_Canceled);
    bl->addWidget(swatch);
    bl->addWidget(new QLabel(u"Annullato"_s, bar));
    bl->addStretch();
    l->addWidget(bar);
    // The callback carries no state: whoever handles it reads the check box. It may be unset,
    // hence the test.
    connect(cbFilter_State_Canceled, &QCheckBox::toggled, this, [this] {
        if (FOnFilterChangeProc) FOnFilterChangeProc();
    });
    connect(btnExportCSV, &QPushButton::clicked, this, [this] {
        // The zero timer lets the button finish its click handling before the export starts from
        // the event loop. With this as context, the call is dropped if the frame is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            if (FOnElencoPagamentiEsportaComeCSVProc) FOnElencoPagamentiEsportaComeCSVProc();
        });
    });
}

TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG::~TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG() = default;

void TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG::Aggiorna(TElencoPagamenti* a_elencoPagamenti,
                                                               std::unique_ptr<TRiepilogoPagamenti_Grid_ViewModel> a_vm) {
    FElencoPagamenti = a_elencoPagamenti;
    btnExportCSV->setVisible(true);
    FGridVm = std::move(a_vm);
    // The move above has just destroyed the previous model, so the painter's pointer must be
    // renewed before anything can repaint. Both lines run without returning to the event loop. A
    // null a_vm makes this pointer null too.
    FGridVm_Raw = FGridVm.get();
    sgrid->setUpdatesEnabled(false);
    // currentRow is -1 when there is no current cell, so the jump to the top happens in that case
    // as well as when a lower row is current.
    if (sgrid->rowCount() > 0 && sgrid->currentRow() != 0) {
        sgrid->selectRow(0);
        sgrid->scrollToTop();
    }
    // Dropping to zero rows deletes the old items, so the new model starts from an empty table
    // whatever the two row counts are.
    sgrid->setRowCount(0);
    if (FGridVm) {
        sgrid->setHorizontalHeaderLabels(FGridVm->ColumnHeaders());
        // Columns 0 to 3 keep the width they have; the columns from 4 on are set back to 140 at
        // each update, even if the user has resized them.
        for (int c = 4; c < TRiepilogoPagamenti_Grid_ViewModel::kColumnCount; ++c) sgrid->setColumnWidth(c, 140);
        sgrid->setRowCount(FGridVm->FRowCount);
        for (int r = 0; r < FGridVm->FRowCount; ++r) {
            sgrid->setRowHeight(r, 36);
            for (int c = 0; c < TRiepilogoPagamenti_Grid_ViewModel::kColumnCount; ++c)
                sgrid->setItem(r, c, new QTableWidgetItem(FGridVm->CellText(r, c)));
        }
    }
    sgrid->setUpdatesEnabled(true);
    sgrid->viewport()->update();
}

void TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG::Clear() {
    sgrid->setUpdatesEnabled(false);
    if (sgrid->rowCount() > 0 && sgrid->currentRow() != 0) {
        sgrid->selectRow(0);
        sgrid->scrollToTop();
    }
    // Only the table rows go. FGridVm and the payments list pointer stay as they are until the
    // next Aggiorna, so GridVm() can still return a model after a Clear.
    sgrid->setRowCount(0);
    sgrid->setUpdatesEnabled(true);
}
