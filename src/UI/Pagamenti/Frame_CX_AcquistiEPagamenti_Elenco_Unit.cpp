/*
 * Shows a booking's purchases and payments through a list model that holds bare pointers to rows
 * owned by FRowsVmList. The host calls ImpostaModello first; the rows are created after the
 * opening animation, and the start of an entry or exit animation empties the list again. Because
 * the model does not own its rows, it is emptied before FRowsVmList is reset or replaced. A click
 * highlights a row for a moment, and further clicks are ignored until the highlight is gone.
 */
#include "UI/Pagamenti/Frame_CX_AcquistiEPagamenti_Elenco_Unit.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <atomic>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Pagamenti/CX_AcquistiEPagamenti_Elenco_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CX_AcquistiEPagamenti_Elenco_Unit_detail {
std::atomic<int32_t> g_frames{0};
constexpr int kColonna = 120;
constexpr int kAltezza = 56;
enum Ruolo { rTag = Qt::UserRole + 1, rCausale, rData, rAcquisto, rPagamento, rTipo };
}  // namespace Frame_CX_AcquistiEPagamenti_Elenco_Unit_detail

namespace CXAP_D = Frame_CX_AcquistiEPagamenti_Elenco_Unit_detail;

class TFrame_CX_AcquistiEPagamenti_Elenco::TModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& a_parent = QModelIndex()) const override { return a_parent.isValid() ? 0 : int(Rows.size()); }
    QVariant data(const QModelIndex& a_i, int a_role) const override {
        // lvItemClick relies on this too: a row that does not exist gives an empty QVariant, which
        // it reads as tag 0.
        if (!a_i.isValid() || a_i.row() >= Rows.size()) return QVariant();
        const auto* r = Rows[a_i.row()];
        switch (a_role) {
            case Qt::DisplayRole: return r->FTotaleAcquisto_AsText;
            case CXAP_D::rTag: return r->FViewModelId;
            case CXAP_D::rCausale: return r->FCausale;
            case CXAP_D::rData: return r->FDataOperazione_Local_AsText;
            case CXAP_D::rAcquisto: return r->FTotaleAcquisto_AsText;
            case CXAP_D::rPagamento: return r->FTotalePagamento_AsText;
            case CXAP_D::rTipo: return int(r->FOperazioneTipo);
            default: return QVariant();
        }
    }
    // The rows are swapped between the two reset calls, so the view gives up its indexes into the
    // old rows before the caller frees them.
    void Set(QList<TCX_AcquistiEPagamenti_Elenco_ItemViewModel*> a_rows) {
        beginResetModel();
        Rows = std::move(a_rows);
        endResetModel();
    }
    QList<TCX_AcquistiEPagamenti_Elenco_ItemViewModel*> Rows;
};

// Reason and date on the left; the purchase's total and the payment's amount in two columns.
class TFrame_CX_AcquistiEPagamenti_Elenco::TDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The fixed height fits setUniformItemSizes, which lets the view measure one row and use the
    // result for the others.
    QSize sizeHint(const QStyleOptionViewItem& a_o, const QModelIndex&) const override { return {a_o.rect.width(), CXAP_D::kAltezza}; }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        p->save();
        const QRect r = o.rect;
        p->fillRect(r, (o.state & QStyle::State_Selected) ? QColor(0xDD, 0xEB, 0xFF) : QColor(Qt::white));
        p->setPen(QColor(0xE0, 0xE0, 0xE0));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        // Type 0 is a purchase and every other value is drawn as a payment; the word also replaces
        // an empty reason on the first line.
        const bool acquisto = i.data(CXAP_D::rTipo).toInt() == 0;
        // In a row from x 0 to 599 the text gets 600 - 240 - 36 = 324 pixels, from x 12 to 335.
        // The payment column then starts at 599 - 12 - 120 = 467 and the purchase column at 467 -
        // 120 - 10 = 337, just right of the text.
        const QRect left(r.left() + 12, r.top() + 6, r.width() - 2 * CXAP_D::kColonna - 36, r.height() - 12);
        QFont f = o.font;
        f.setBold(true);
        p->setFont(f);
        p->setPen(QColor(0x30, 0x30, 0x30));
        const QString kind = acquisto ? u"Acquisto"_s : u"Pagamento"_s;
        const QString causale = i.data(CXAP_D::rCausale).toString();
        // The upper half of the text area holds the reason. The metrics come from the painter
        // after the bold font was set, so the text is shortened by its real bold width.
        p->drawText(left.adjusted(0, 0, 0, -left.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(causale.isEmpty() ? kind : causale, Qt::ElideRight, left.width()));
        f.setBold(false);
        p->setFont(f);
        p->setPen(QColor(0x70, 0x70, 0x70));
        p->drawText(left.adjusted(0, left.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    kind + u" \u2022 "_s + i.data(CXAP_D::rData).toString());
        // "columnAcquisto" and "columnPagamento": 120 wide, 110 apart, dark blue.
        p->setPen(QColor::fromRgba(0xFF00008B));
        f.setBold(true);
        p->setFont(f);
        const QRect colPag(r.right() - 12 - CXAP_D::kColonna, r.top(), CXAP_D::kColonna, r.height());
        const QRect colAcq(colPag.left() - CXAP_D::kColonna - 10, r.top(), CXAP_D::kColonna, r.height());
        p->drawText(colAcq, Qt::AlignRight | Qt::AlignVCenter, i.data(CXAP_D::rAcquisto).toString());
        p->drawText(colPag, Qt::AlignRight | Qt::AlignVCenter, i.data(CXAP_D::rPagamento).toString());
        p->restore();
    }
};

TFrame_CX_AcquistiEPagamenti_Elenco::TFrame_CX_AcquistiEPagamenti_Elenco(QWidget* a_owner) : QWidget(a_owner) {
    // The running number gives each instance an object name of its own.
    setObjectName(u"Frame_CX_AcquistiEPagamenti_Elenco"_s + QString::number(++CXAP_D::g_frames));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    lv = new QListView(this);
    FModel = new TModel(this);
    lv->setModel(FModel);
    lv->setItemDelegate(new TDelegate(lv));
    lv->setUniformItemSizes(true);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    l->addWidget(lv);
    connect(lv, &QListView::clicked, this, [this](const QModelIndex& a_i) {
        TUIExceptionGuard::Esegui(u"TFrame_CX_AcquistiEPagamenti_Elenco.lvItemClick"_s, [&] { lvItemClick(a_i.row()); });
    });
}

TFrame_CX_AcquistiEPagamenti_Elenco::~TFrame_CX_AcquistiEPagamenti_Elenco() { PrimaDiChiamareFree(); }

int TFrame_CX_AcquistiEPagamenti_Elenco::RowCount() const { return FModel->rowCount(); }

void TFrame_CX_AcquistiEPagamenti_Elenco::SvuotaLista() { FModel->Set({}); }

// Stores the booking without owning it and shows nothing yet; the pointer is used when the rows
// are built. It also lifts a click block left over from the previous booking.
void TFrame_CX_AcquistiEPagamenti_Elenco::ImpostaModello(TPrenotazione* ABooking) {
    CheckMainThread();
    FPO_Weak = ABooking;
    FLV_ItemClick_Executing = false;
}

void TFrame_CX_AcquistiEPagamenti_Elenco::Clear() {
    CheckMainThread();
    FPO_Weak = nullptr;
    SvuotaLista();
    FRowsVmList.reset();
}

void TFrame_CX_AcquistiEPagamenti_Elenco::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) { SvuotaLista(); }

void TFrame_CX_AcquistiEPagamenti_Elenco::AnimazioneDiAperturaTerminata() {
    // FPO_Weak is read when the timer fires, not when it starts, so a Clear in between leaves the
    // list empty.
    TTimerOneShot::Start(40, this, [this] {
        SvuotaLista();
        FRowsVmList.reset();
        if (FPO_Weak) FRowsVmList = TCX_AcquistiEPagamenti_Elenco_ViewModel_Factory().CreateList(FPO_Weak);
        FModel->Set(FRowsVmList ? FRowsVmList->ToArray() : QList<TCX_AcquistiEPagamenti_Elenco_ItemViewModel*>());
    });
}

void TFrame_CX_AcquistiEPagamenti_Elenco::PreparaPerAnimazioneDiUscita() { SvuotaLista(); }

void TFrame_CX_AcquistiEPagamenti_Elenco::AnimazioneDiUscitaTerminata() {}

void TFrame_CX_AcquistiEPagamenti_Elenco::lvItemClick(int a_row) {
    if (FLV_ItemClick_Executing || !FRowsVmList || FRowsVmList->Count() == 0) return;
    const int tag = FModel->data(FModel->index(a_row), CXAP_D::rTag).toInt();
    // Ids of 0 or less count as no row, which covers the tag 0 of a row number outside the list.
    if (tag <= 0) return;
    FLV_ItemClick_Executing = true;
    if (!FRowsVmList->Find_byVMId(tag)) {
        FLV_ItemClick_Executing = false;
        return;
    }
    // The flag stays set until this timer has removed the highlight, so a second click in the
    // meantime returns at the top of the method.
    TTimerOneShot::Start(80, this, [this] {
        lv->clearSelection();
        lv->setCurrentIndex(QModelIndex());
        FLV_ItemClick_Executing = false;
    });
}

void TFrame_CX_AcquistiEPagamenti_Elenco::PrimaDiChiamareFree() {
    // The destructor calls this again after a host has already done so; the flag turns the second
    // call into nothing.
    if (FFreed) return;
    FFreed = true;
    FPO_Weak = nullptr;
    FOnClickSuRiga = nullptr;
    if (FModel) FModel->Set({});
    FRowsVmList.reset();
}
