/*
 * Builds the panel that lists a booking's payments and runs three flows on it: filling the list,
 * opening the callout over a tapped row, and reprinting that row's document. Rows and row ids come
 * from FModel, and the list items carry only display data plus a tag that leads back to the id.
 * Taps are answered through short one-shot timers, and a boolean flag raised before the wait keeps
 * a second tap from starting the same work again. The frame reports outwards through FOnChiudi and
 * FOnOpaqueScreen. The modal controller at the end creates the frame, loads it, shows it and
 * disposes of it.
 */
#include "UI/Pagamenti/Frame_POS_ElencoPagamenti_Phone_Unit.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <atomic>

#include "UI/Pagamenti/PagamentoStampa_Pulsanti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_ElencoPagamenti_Phone_Unit_detail {

// Item data slots that CaricaRighe fills and TDelegate::paint reads; the main text stays in
// Qt::DisplayRole. RTag is not drawn: ClickSuRiga hands it to FModel.IdDelTag to get the row's id.
enum Ruoli { RDettaglio = Qt::UserRole + 1, RImporto, RImportoColore, RLettera, RNumero, RBadge, RTag };

// Counts the frames ever constructed and never goes down, so each frame gets its own object name:
// the first ends in 1, the second in 2, even when the first is already gone.
std::atomic<int> gInstances{0};

// A row: the badge, the text over its detail, the amount on the right in its colour.
class TDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The height of 64 is tied to the offsets in paint: 8 above the badge, 48 of badge, 8 below.
    // Change one and the other must follow.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {560, 64}; }
    // Works in fixed offsets from the row's rectangle. Text starts at 66, just past the badge (8 +
    // 48 + 10), and 170 on the right is kept for the amount, so a row 560 wide leaves 560 - 66 -
    // 170 = 324 for the text. Only the main text is elided. The painter is shared between rows,
    // hence the save and restore around everything.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = o.rect;
        p->fillRect(r, i.row() % 2 ? QColor(0xF4, 0xF4, 0xF4) : QColor(Qt::white));
        // Drawn after the striping so that the selection colour covers it on odd and even rows
        // alike.
        if (o.state & QStyle::State_Selected) p->fillRect(r, QColor(0xCC, 0xE8, 0xFF));
        const QString letter = i.data(RLettera).toString();
        // Without a letter no circle is drawn, but the text keeps its indent, so the rows stay
        // aligned.
        if (!letter.isEmpty()) {
            const QRect c(r.left() + 8, r.top() + 8, 48, 48);
            p->setBrush(QColor::fromRgba(i.data(RBadge).toUInt()));
            p->setPen(Qt::NoPen);
            p->drawEllipse(c);
            p->setPen(Qt::white);
            QFont f = o.font;
            f.setPixelSize(16);
            f.setBold(true);
            p->setFont(f);
            const int n = i.data(RNumero).toInt();
            // The number is added only from 1 up: a letter P with number 2 gives P2, while 0
            // leaves P alone.
            p->drawText(c, Qt::AlignCenter, n >= 1 ? letter + QString::number(n) : letter);
        }
        const int right = 170;
        QFont f = o.font;
        f.setBold(true);
        p->setFont(f);
        p->setPen(Qt::black);
        const QRect text(r.left() + 66, r.top() + 6, r.width() - 66 - right, 26);
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, p->fontMetrics().elidedText(i.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
        f.setBold(false);
        p->setFont(f);
        p->setPen(QColor(0x60, 0x60, 0x60));
        p->drawText(QRect(r.left() + 66, r.top() + 32, r.width() - 66 - right, 26), Qt::AlignLeft | Qt::AlignVCenter,
                    i.data(RDettaglio).toString());
        f.setBold(true);
        f.setPixelSize(18);
        p->setFont(f);
        p->setPen(QColor::fromRgba(i.data(RImportoColore).toUInt()));
        p->drawText(QRect(r.right() - right, r.top(), right - 10, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                    i.data(RImporto).toString());
        p->restore();
    }
};

// Makes one of the callout's four print buttons. The two flags choose both the caption and the
// look: blue text for a numbered receipt, grey for one without a number, and a double red line
// underneath when totals are printed.
QPushButton* Stampa(QWidget* a_parent, bool a_numbered, bool a_totals, const QString& a_hint) {
    // The document and the printer, on the button.
    auto* b = new QPushButton(TPagamentoStampa_Pulsanti::Testo(a_numbered, a_totals), a_parent);
    b->setToolTip(a_hint);
    b->setMinimumSize(90, 40);
    b->setStyleSheet(u"QPushButton{background:#FFFFFF;font-weight:bold;border:1px solid #C0C0C0;border-radius:6px;color:%1;%2}"_s.arg(
        a_numbered ? u"#1E90FF"_s : u"#505050"_s, a_totals ? u"border-bottom:4px double #D00000;"_s : QString()));
    return b;
}

}  // namespace Frame_POS_ElencoPagamenti_Phone_Unit_detail

using namespace Frame_POS_ElencoPagamenti_Phone_Unit_detail;

TFrame_POS_ElencoPagamenti_Phone::TFrame_POS_ElencoPagamenti_Phone(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_POS_ElencoPagamenti_Phone%1"_s.arg(++gInstances));
    // A plain QWidget subclass paints no style sheet background unless this attribute is set. The
    // sheet selects by class name, so it does not depend on the object name, which differs for
    // each instance.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_POS_ElencoPagamenti_Phone{background:#3C3C3C;}"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    tbToolbar = new QWidget(this);
    tbToolbar->setObjectName(u"tbToolbar"_s);
    tbToolbar->setAttribute(Qt::WA_StyledBackground, true);
    tbToolbar->setStyleSheet(u"#tbToolbar{background:#2A2A2A;} QLabel{color:#F0F0F0;font-size:18px;font-weight:bold;}"_s);
    auto* tl = new QHBoxLayout(tbToolbar);
    sbtnToolbarBack = new QPushButton(TTraduci::Id(1276), tbToolbar);
    tl->addWidget(sbtnToolbarBack);
    tl->addStretch();
    tl->addWidget(new QLabel(TTraduci::Id(1275), tbToolbar));
    tl->addStretch();
    // An empty space as wide as the back button balances it on the other side, which keeps the
    // title in the middle of the bar.
    tl->addSpacing(sbtnToolbarBack->sizeHint().width());
    outer->addWidget(tbToolbar);

    auto* middle = new QHBoxLayout();
    auto* col = new QWidget(this);
    col->setObjectName(u"lyContenitoreElenco"_s);
    col->setFixedWidth(600);
    auto* cl = new QVBoxLayout(col);
    cl->setContentsMargins(0, 8, 0, 8);
    auto* instructions = new QLabel(u"Seleziona un rigo per stampare una copia del documento."_s, col);
    instructions->setStyleSheet(u"background:#C8F0C8;color:#104010;padding:8px;border-radius:4px;"_s);
    cl->addWidget(instructions);
    rBackFilter = new QWidget(col);
    auto* fl = new QHBoxLayout(rBackFilter);
    fl->setContentsMargins(0, 4, 0, 4);
    sbtnFilter_Payments = new QPushButton(u"Pagamenti"_s, rBackFilter);
    sbtnFilter_All = new QPushButton(u"Tutto"_s, rBackFilter);
    // The two buttons are checkable but not tied into an exclusive group, so a click just toggles
    // the one clicked. SetFilter_RowKind is what makes exactly one of them look pressed.
    for (QPushButton* b : {sbtnFilter_Payments, sbtnFilter_All}) {
        b->setCheckable(true);
        b->setStyleSheet(u"QPushButton{background:#FFFFFF;padding:6px;} QPushButton:checked{background:#1E90FF;color:white;}"_s);
        fl->addWidget(b);
    }
    cl->addWidget(rBackFilter);
    lvElenco = new QListWidget(col);
    // The view does not take ownership of its delegate; making the list its parent is what gets it
    // deleted.
    lvElenco->setItemDelegate(new TDelegate(lvElenco));
    lvElenco->setStyleSheet(u"QListWidget{background:#FFFFFF;border:none;}"_s);
    cl->addWidget(lvElenco, 1);
    middle->addStretch();
    middle->addWidget(col);
    middle->addStretch();
    outer->addLayout(middle, 1);

    rOpaqueScreen = new QWidget(this);
    rOpaqueScreen->setAttribute(Qt::WA_StyledBackground, true);
    rOpaqueScreen->setStyleSheet(u"background:rgba(68,85,68,68);"_s);  // 0x44445544
    rOpaqueScreen->hide();
    // The cover has no click signal, so its mouse events are routed to this frame's eventFilter.
    rOpaqueScreen->installEventFilter(this);

    // The callout and the cover belong to no layout. ApriPopupPerRiga sizes and places the callout
    // by hand, and may move it under the top-level window.
    crPopup_Row_PSS = new QFrame(this);
    crPopup_Row_PSS->setObjectName(u"crPopup_Row_PSS"_s);
    crPopup_Row_PSS->setStyleSheet(u"#crPopup_Row_PSS{background:#FFFFFF;border:1px solid #C0C0C0;border-radius:8px;}"_s);
    auto* shadow = new QGraphicsDropShadowEffect(crPopup_Row_PSS);
    shadow->setBlurRadius(16);
    crPopup_Row_PSS->setGraphicsEffect(shadow);
    auto* pl = new QVBoxLayout(crPopup_Row_PSS);
    txtPopupRow_Title = new QLabel(crPopup_Row_PSS);
    txtPopupRow_Title->setWordWrap(true);
    txtPopupRow_Title->setStyleSheet(u"color:#000000;"_s);
    pl->addWidget(txtPopupRow_Title);
    auto* row1 = new QHBoxLayout();
    auto* bNum = Stampa(crPopup_Row_PSS, true, false, u"Stampa la ricevuta di pagamento con numerazione"_s);
    auto* bNoNum = Stampa(crPopup_Row_PSS, false, false, u"Stampa la ricevuta di pagamento senza numerazione"_s);
    row1->addWidget(bNum);
    row1->addWidget(bNoNum);
    pl->addLayout(row1);
    lyPopup_SelectedRow_PrintPayment_Totals = new QWidget(crPopup_Row_PSS);
    auto* row2 = new QHBoxLayout(lyPopup_SelectedRow_PrintPayment_Totals);
    row2->setContentsMargins(0, 0, 0, 0);
    auto* bNumTot = Stampa(lyPopup_SelectedRow_PrintPayment_Totals, true, true,
                           u"Stampa la ricevuta di pagamento con numerazione e totali"_s);
    auto* bNoNumTot = Stampa(lyPopup_SelectedRow_PrintPayment_Totals, false, true,
                             u"Stampa la ricevuta di pagamento senza numerazione e totali"_s);
    row2->addWidget(bNumTot);
    row2->addWidget(bNoNumTot);
    pl->addWidget(lyPopup_SelectedRow_PrintPayment_Totals);
    crPopup_Row_PSS->setFixedWidth(320);
    crPopup_Row_PSS->hide();
    // It has no close of its own: Esc closes it as a tap beside it does, and only it.
    TKitTastiera::Strato(crPopup_Row_PSS, [this] { OpaqueScreenClick(); });

    // The mode passed on follows numbering first and totals second: 0 numbered, 1 numbered with
    // totals, 2 without number, 3 without number but with totals. That is not the order on screen,
    // where the first row holds 0 and 2 and the second row 1 and 3.
    connect(bNum, &QPushButton::clicked, this, [this] { StampaCopia(0); });
    connect(bNumTot, &QPushButton::clicked, this, [this] { StampaCopia(1); });
    connect(bNoNum, &QPushButton::clicked, this, [this] { StampaCopia(2); });
    connect(bNoNumTot, &QPushButton::clicked, this, [this] { StampaCopia(3); });
    connect(sbtnFilter_Payments, &QPushButton::clicked, this,
            [this] { SetPaymentListKind_fromUI(TPaymentListKind_Enum::plk_Payments); });
    connect(sbtnFilter_All, &QPushButton::clicked, this, [this] { SetPaymentListKind_fromUI(TPaymentListKind_Enum::plk_All); });
    connect(lvElenco, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        const QPoint at = mapFromGlobal(QCursor::pos());
        ClickSuRiga(lvElenco->row(a_item), rect().contains(at) ? at : lvElenco->visualItemRect(a_item).center());
    });
    connect(sbtnToolbarBack, &QPushButton::clicked, this, [this] {
        // Once raised, the flag stays up until the next CaricaDati, so however often the button is
        // tapped FOnChiudi is called once for each load.
        if (FChiusuraInCorso) return;
        FChiusuraInCorso = true;
        TTimerOneShot::Start(50, this, [this] {
            FModel.Clear();
            lvElenco->clear();
            if (FOnChiudi) FOnChiudi(false);
        });
    });
    // Brings the model and the two buttons to the same starting filter before any data arrives.
    SetFilter_RowKind(TPaymentListKind_Enum::plk_Payments);
}

TFrame_POS_ElencoPagamenti_Phone::~TFrame_POS_ElencoPagamenti_Phone() { PrimaDiChiamareFree(); }

void TFrame_POS_ElencoPagamenti_Phone::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // The cover is outside the layouts and would otherwise keep its old size and leave part of the
    // frame open to taps.
    rOpaqueScreen->setGeometry(rect());
}

// Reacts to the release rather than the press, and returns true so that the event ends here.
bool TFrame_POS_ElencoPagamenti_Phone::eventFilter(QObject* a_obj, QEvent* a_ev) {
    if (a_obj == rOpaqueScreen && a_ev->type() == QEvent::MouseButtonRelease) {
        OpaqueScreenClick();
        return true;
    }
    return QWidget::eventFilter(a_obj, a_ev);
}

// Points the frame at a booking and fills the list. The booking is kept as a bare pointer and read
// again whenever the filter changes, so it must outlive its use here; call Clear before it goes
// away. The assignment has to follow Clear, which sets the pointer to null.
void TFrame_POS_ElencoPagamenti_Phone::CaricaDati(const TPrenotazione* a_booking) {
    FChiusuraInCorso = false;
    Clear();
    FModel_Weak = a_booking;
    crPopup_Row_PSS->hide();
    CaricaRighe();
}

void TFrame_POS_ElencoPagamenti_Phone::Clear() {
    FModel_Weak = nullptr;
    FModel.Clear();
    lvElenco->clear();
    // Takes the callout back if ApriPopupPerRiga had moved it under the window. Qt hides a widget
    // when its parent is set.
    crPopup_Row_PSS->setParent(this);
    crPopup_Row_PSS->hide();
}

// Rebuilds the list from scratch with the model's current filter. With no booking, the model is
// emptied as well, so that list and model agree. Each item adds itself to the end of the list
// through its constructor, which keeps the model's order.
void TFrame_POS_ElencoPagamenti_Phone::CaricaRighe() {
    lvElenco->clear();
    if (!FModel_Weak) {
        FModel.Clear();
        return;
    }
    for (const TPOS_ElencoPagamenti_Riga& r : FModel.Carica(FModel_Weak)) {
        auto* item = new QListWidgetItem(r.Testo, lvElenco);
        item->setData(RDettaglio, r.Dettaglio);
        item->setData(RImporto, r.Importo);
        item->setData(RImportoColore, r.ImportoColore);
        item->setData(RLettera, r.BadgeLettera);
        item->setData(RNumero, r.BadgeNumero);
        item->setData(RBadge, r.BadgeColore);
        item->setData(RTag, r.Tag);
    }
}

void TFrame_POS_ElencoPagamenti_Phone::SetToolbarVisibility(bool a_visible) { tbToolbar->setVisible(a_visible); }
void TFrame_POS_ElencoPagamenti_Phone::SetFilterVisibility(bool a_visible) { rBackFilter->setVisible(a_visible); }

void TFrame_POS_ElencoPagamenti_Phone::SetFilter_RowKind(TPaymentListKind_Enum a_kind) {
    FModel.SetFilter_RowKind(a_kind);
    sbtnFilter_Payments->setChecked(a_kind == TPaymentListKind_Enum::plk_Payments);
    sbtnFilter_All->setChecked(a_kind == TPaymentListKind_Enum::plk_All);
}

// Handles a tap on a filter button. The model takes the new kind at once, and the reload follows
// 50 ms later. Each timer sets its own kind again before loading: after quick taps on All and then
// Payments, the first timer loads everything and the second ends on the payments, with buttons and
// rows matching.
void TFrame_POS_ElencoPagamenti_Phone::SetPaymentListKind_fromUI(TPaymentListKind_Enum a_kind) {
    if (a_kind == FModel.ListKind()) {
        // Tapping the button already active has just toggled it off, so its checked state must be
        // put back; the rows need no reload.
        SetFilter_RowKind(a_kind);
        return;
    }
    FModel.SetFilter_RowKind(a_kind);
    TTimerOneShot::Start(50, this, [this, a_kind] {
        SetFilter_RowKind(a_kind);
        CaricaRighe();
    });
}

// Starts the path from a tap to the callout and locks the list while it lasts. FClickInCorso and
// the disabled list stay that way until GestioneClickNelListView_Terminata runs, so every way out
// after this point has to reach it. A row outside the list returns before the lock is taken.
void TFrame_POS_ElencoPagamenti_Phone::ClickSuRiga(int a_row, const QPoint& a_at) {
    if (FClickInCorso) return;
    QListWidgetItem* item = lvElenco->item(a_row);
    if (!item) return;
    FClickInCorso = true;
    lvElenco->setEnabled(false);
    const QString id = FModel.IdDelTag(item->data(RTag).toInt());
    if (id.isEmpty()) {
        GestioneClickNelListView_Terminata();
        return;
    }
    // The id is copied into the timer rather than the item, because the item is destroyed if the
    // list is reloaded in the meantime.
    TTimerOneShot::Start(50, this, [this, id, a_at] { ApriPopupPerRiga(id, a_at); });
}

// Second stage of a tap: waits 80 ms, asks the model for the callout's content and places it near
// the tap. When there is no booking, no id, another opening under way or no valid content, it
// unlocks the list and shows nothing.
void TFrame_POS_ElencoPagamenti_Phone::ApriPopupPerRiga(const QString& a_id, const QPoint& a_at) {
    if (!FModel_Weak || a_id.isEmpty() || FView_PSS_Popup_Show_Executing) {
        GestioneClickNelListView_Terminata();
        return;
    }
    FView_PSS_Popup_Show_Executing = true;
    TTimerOneShot::Start(80, this, [this, a_id, a_at] {
        FView_PSS_Popup_Show_Executing = false;
        const TPOS_ElencoPagamenti_Callout c = FModel.Callout(a_id);
        if (!c.Valido) {
            GestioneClickNelListView_Terminata();
            return;
        }
        // StampaCopia reads this id later, when the callout is already closed, so closing must not
        // clear it.
        FPopup_SelectedRow_CCModelId = a_id;
        txtPopupRow_Title->setText(c.Titolo);
        lyPopup_SelectedRow_PrintPayment_Totals->setVisible(c.Totali);
        lyPopup_SelectedRow_PrintPayment_Totals->setEnabled(c.Totali);
        // Comes after the totals row is shown or hidden, because the height depends on it; the
        // width is fixed at 320.
        crPopup_Row_PSS->adjustSize();
        // A host that supplies its own cover is told to show it, and the callout moves under the
        // top-level window, so it may reach beyond this frame. Otherwise the frame's own cover is
        // used. The callout is raised later than the cover in order to lie above it.
        if (FOnOpaqueScreen) {
            FOnOpaqueScreen(true);
            if (QWidget* w = window(); w && w != this) {
                crPopup_Row_PSS->setParent(w);
            }
        } else {
            rOpaqueScreen->setGeometry(rect());
            rOpaqueScreen->raise();
            rOpaqueScreen->show();
        }
        QWidget* host = crPopup_Row_PSS->parentWidget();
        // a_at is in this frame's coordinates and must be converted when the callout now lives in
        // the window.
        QPoint at = host == this ? a_at : mapTo(host, a_at);
        int x = at.x() - crPopup_Row_PSS->width() / 2;
        int y = at.y() + 10;
        // Keeps the callout inside its host. With a host 1000 wide and a tap at 900, x starts at
        // 900 - 160 = 740 and is cut to 1000 - 320 = 680. The inner max keeps the upper bound from
        // falling below 0 when the host is smaller than the callout, since std::clamp needs
        // ordered bounds.
        x = std::clamp(x, 0, std::max(0, host->width() - crPopup_Row_PSS->width()));
        y = std::clamp(y, 0, std::max(0, host->height() - crPopup_Row_PSS->height()));
        crPopup_Row_PSS->move(x, y);
        crPopup_Row_PSS->raise();
        crPopup_Row_PSS->show();
    });
}

// Releases the lock taken by ClickSuRiga. It may be called when no click is pending.
void TFrame_POS_ElencoPagamenti_Phone::GestioneClickNelListView_Terminata() {
    FClickInCorso = false;
    lvElenco->setEnabled(true);
    lvElenco->clearSelection();
}

// Common exit for a tap on the cover, Esc and a print. It unlocks the list and hides both the
// host's cover and the frame's own, whichever was in use.
void TFrame_POS_ElencoPagamenti_Phone::ChiudiPopup() {
    GestioneClickNelListView_Terminata();
    if (FOnOpaqueScreen) FOnOpaqueScreen(false);
    rOpaqueScreen->hide();
    crPopup_Row_PSS->hide();
}

void TFrame_POS_ElencoPagamenti_Phone::OpaqueScreenClick() { ChiudiPopup(); }

// Reprints the document of the row whose callout was open. FPrintExecuting goes up before the
// delay, so a double tap gives one copy, and comes down either in the completion callback or right
// away when Ristampa reports that nothing started.
void TFrame_POS_ElencoPagamenti_Phone::StampaCopia(int32_t a_mode) {
    if (FPrintExecuting) {
        GestioneClickNelListView_Terminata();
        return;
    }
    FPrintExecuting = true;
    TTimerOneShot::Start(50, this, [this, a_mode] {
        ChiudiPopup();
        const bool started = FModel.Ristampa(
            FPopup_SelectedRow_CCModelId, a_mode, this,
            [](const QString& a_msg) { TDialogService::Get()->MostraMessaggio(a_msg); },
            [this] { FPrintExecuting = false; });
        if (!started) FPrintExecuting = false;
    });
}

// Call it before CaricaDati: it may change the filter, and SetFilter_RowKind alone does not refill
// the rows.
void TFrame_POS_ElencoPagamenti_Phone::PreparaPerAnimazioneDiIngresso() {
    rOpaqueScreen->hide();
    crPopup_Row_PSS->hide();
    if (rBackFilter->isVisible()) SetFilter_RowKind(TPaymentListKind_Enum::plk_Payments);
}

void TFrame_POS_ElencoPagamenti_Phone::AnimazioneDiAperturaTerminata() { lvElenco->show(); }

// Cuts the links to the outside before the frame goes. It runs both from the controller and again
// from the destructor, so it has to stay harmless when repeated.
void TFrame_POS_ElencoPagamenti_Phone::PrimaDiChiamareFree() {
    FOnChiudi = nullptr;
    FOnOpaqueScreen = nullptr;
    FModel.Clear();
    // A callout still under the window would outlive this frame; back under it, it is deleted
    // along with the other children.
    if (crPopup_Row_PSS && crPopup_Row_PSS->parentWidget() != this) crPopup_Row_PSS->setParent(this);
}

// ---- modal controller

TModalViewController_POS_ElencoPagamenti::TModalViewController_POS_ElencoPagamenti() : FContext(std::make_unique<QObject>()) {}
TModalViewController_POS_ElencoPagamenti::~TModalViewController_POS_ElencoPagamenti() { PrimaDiChiamareFree(); }

// Opens the panel after 100 ms. The parent is held in a QPointer, which turns null if the widget
// is destroyed during the wait, and then nothing opens. The booking is read when the timer fires,
// so of two calls in quick succession the later booking is the one loaded.
void TModalViewController_POS_ElencoPagamenti::ViewPOS_Apri(QWidget* a_parentView, const TPrenotazione* a_booking) {
    FPrenotazione_Weak = a_booking;
    QPointer<QWidget> parent(a_parentView);
    TTimerOneShot::Start(100, FContext.get(), [this, parent] {
        TUIExceptionGuard::Esegui(u"Elenco pagamenti"_s, [&] {
            if (!parent) return;
            if (!FView_POS) {
                FView_POS = new TFrame_POS_ElencoPagamenti_Phone(parent);
                FView_POS->FOnChiudi = [this](bool a_flag) {
                    // The owner is told first, while the frame still exists; only then does the
                    // closing start.
                    if (FOnViewPOSClosed) FOnViewPOSClosed(a_flag);
                    AvviaChiusuraViewConAnimazione();
                };
            }
            FView_POS->PreparaPerAnimazioneDiIngresso();
            FView_POS->CaricaDati(FPrenotazione_Weak);
            ShowModalInParent(FView_POS, parent);
            FView_POS->AnimazioneDiAperturaTerminata();
        });
    });
}

void TModalViewController_POS_ElencoPagamenti::ChiusuraViewTerminata() { ViewPOS_Dealloca(); }

// Disposes of the frame if there is one, so a second call does nothing. deleteLater lets any frame
// code still on the stack finish first, and the null pointer makes the next opening create a new
// frame.
void TModalViewController_POS_ElencoPagamenti::ViewPOS_Dealloca() {
    if (FView_POS) {
        FView_POS->PrimaDiChiamareFree();
        FView_POS->hide();
        FView_POS->deleteLater();
        FView_POS = nullptr;
    }
}

void TModalViewController_POS_ElencoPagamenti::PrimaDiChiamareFree() {
    // Dropped first so that the owner hears nothing more while the frame is being removed.
    FOnViewPOSClosed = nullptr;
    ViewPOS_Dealloca();
}
