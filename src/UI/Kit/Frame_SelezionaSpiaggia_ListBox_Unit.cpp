/*
 * Shows beaches as checkable rows and turns a tap or a cancel into one delayed call of
 * FOnSpiaggiaSelezionata. AggiornaElenco rebuilds the rows and SetSelezionatoId changes the
 * current id; both end in Segna, which redraws the check marks. ItemClick finds the row from the
 * tag stored in the item, and Riporta makes the call from a timer while FClickInCorso drops
 * further input. The row records hold plain pointers to items that the list widget owns, so the
 * records and the widget must be emptied together.
 */
#include "UI/Kit/Frame_SelezionaSpiaggia_ListBox_Unit.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaSpiaggia_ListBox_Unit {
namespace {
// Custom roles start above Qt::UserRole, so they cannot clash with the text and icon roles of the
// same item.
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kSpuntaRole = Qt::UserRole + 2;

// An unchecked row gets a transparent icon of the same 20 x 20 size instead of none, so the names
// stay aligned when the check mark moves.
QIcon Spunta(bool a_si) {
    QPixmap px(20, 20);
    px.fill(Qt::transparent);
    if (a_si) {
        // The painter ends with this block, before the pixmap is copied into the icon.
        QPainter p(&px);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xFF1E90FF), 2.5));
        p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(8, 15), QPointF(16, 5)}));
    }
    return QIcon(px);
}
}  // namespace
}  // namespace Frame_SelezionaSpiaggia_ListBox_Unit

using namespace Frame_SelezionaSpiaggia_ListBox_Unit;

TFrame_SelezionaSpiaggia_ListBox::TFrame_SelezionaSpiaggia_ListBox(QWidget* AOwner) : QWidget(AOwner) {
    resize(224, 300);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    rTop = new QWidget(this);
    rTop->setObjectName(u"rTop"_s);
    rTop->setFixedHeight(42);
    rTop->setStyleSheet(u"#rTop{background:#F2F2F2;border:1px solid #1E90FF;border-top-left-radius:8px;border-top-right-radius:8px;}"_s);
    auto* lt = new QVBoxLayout(rTop);
    Label1 = new QLabel(TTraduci::Id(1739), rTop);
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    lt->addWidget(Label1);
    root->addWidget(rTop);
    rContent = new QWidget(this);
    rContent->setObjectName(u"rContent"_s);
    rContent->setStyleSheet(u"#rContent{background:white;border:1px solid #1E90FF;}"_s);
    auto* lc = new QVBoxLayout(rContent);
    lc->setContentsMargins(6, 6, 6, 6);
    lbSelezionaSpiaggia = new QListWidget(rContent);
    lbSelezionaSpiaggia->setFocusPolicy(Qt::NoFocus);
    lbSelezionaSpiaggia->setFrameShape(QFrame::NoFrame);
    // Keeps the check mark to the left of the name even when the application runs right to left.
    lbSelezionaSpiaggia->setLayoutDirection(Qt::LeftToRight);
    lbSelezionaSpiaggia->setStyleSheet(u"QListWidget{background:transparent;font-size:15px;}QListWidget::item{height:40px;}"_s);
    lc->addWidget(lbSelezionaSpiaggia);
    // Only the middle part stretches: at the initial 300 px the two 42 px strips leave 216, less
    // 12 of margins, so about five rows of 40 px are visible.
    root->addWidget(rContent, 1);
    rBottom = new QWidget(this);
    rBottom->setObjectName(u"rBottom"_s);
    rBottom->setFixedHeight(42);
    rBottom->setStyleSheet(u"#rBottom{background:#F2F2F2;border:1px solid #1E90FF;border-bottom-left-radius:8px;border-bottom-right-radius:8px;}"_s);
    auto* lb = new QHBoxLayout(rBottom);
    lb->setContentsMargins(0, 2, 0, 2);
    sbtnAnnulla = new QPushButton(TTraduci::Id(1740), rBottom);
    sbtnAnnulla->setFixedSize(97, 38);
    sbtnAnnulla->setFlat(true);
    sbtnAnnulla->setStyleSheet(u"QPushButton{color:#DAA520;font-size:14px;}"_s);
    lb->addStretch();
    lb->addWidget(sbtnAnnulla);
    lb->addStretch();
    root->addWidget(rBottom);
    connect(lbSelezionaSpiaggia, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) { ItemClick(a_item); });
    // Cancel reports false with an empty id, while a tap on the current beach reports false with
    // that beach's id, so the receiver can tell them apart.
    connect(sbtnAnnulla, &QPushButton::clicked, this, [this] { Riporta(false, QString()); });
}

// The body runs before QWidget deletes the children, so the list can still be reached. After an
// explicit PrimaDiChiamareFree the second pass finds nothing left to clear.
TFrame_SelezionaSpiaggia_ListBox::~TFrame_SelezionaSpiaggia_ListBox() { PrimaDiChiamareFree(); }

// Null entries are skipped, so row numbers count only the beaches really added. The remembered id
// survives a rebuild, and if its beach is gone no row is checked.
void TFrame_SelezionaSpiaggia_ListBox::AggiornaElenco(const QList<TSpiaggia*>& a_spiagge) {
    // The records go first because clearing the widget deletes the items they point to.
    FSelezionaSpiaggia_ListBox_RowVMList.clear();
    lbSelezionaSpiaggia->setUpdatesEnabled(false);
    lbSelezionaSpiaggia->clear();
    for (const TSpiaggia* s : a_spiagge) {
        if (!s) continue;
        TSelezionaSpiaggia_ListBox_RowViewModel row;
        // The counter is not reset between rebuilds: three beaches get 1 to 3 and the next load
        // starts at 4, so an old tag does not match a new row. Zero stays free to mean no tag.
        row.FViewModelId = ++FProssimoId;
        row.FSpiaggiaId = s->Id;
        // Giving the list as parent appends the item, which keeps widget rows and records in the
        // same order; RigaDi and Spuntata depend on that.
        row.FListBoxItem = new QListWidgetItem(s->Nome, lbSelezionaSpiaggia);
        row.FListBoxItem->setData(kTagRole, row.FViewModelId);
        FSelezionaSpiaggia_ListBox_RowVMList.push_back(row);
    }
    lbSelezionaSpiaggia->setUpdatesEnabled(true);
    Segna();
}

void TFrame_SelezionaSpiaggia_ListBox::SetSelezionatoId(const QString& a_spiaggiaId) {
    FSpiaggiaId = a_spiaggiaId;
    Segna();
}

void TFrame_SelezionaSpiaggia_ListBox::Segna() {
    for (const auto& row : FSelezionaSpiaggia_ListBox_RowVMList) {
        // With no current id nothing is checked, even if a beach had an empty id.
        const bool si = !FSpiaggiaId.isEmpty() && row.FSpiaggiaId == FSpiaggiaId;
        // The state is stored beside the icon because Spuntata cannot read it back from a picture.
        row.FListBoxItem->setData(kSpuntaRole, si);
        row.FListBoxItem->setIcon(Spunta(si));
    }
}

int TFrame_SelezionaSpiaggia_ListBox::RigaDi(const QString& a_spiaggiaId) const {
    for (size_t i = 0; i < FSelezionaSpiaggia_ListBox_RowVMList.size(); ++i)
        if (FSelezionaSpiaggia_ListBox_RowVMList[i].FSpiaggiaId == a_spiaggiaId) return int(i);
    return -1;
}

bool TFrame_SelezionaSpiaggia_ListBox::Spuntata(int a_riga) const {
    // The widget returns null for a row out of range, so the -1 of RigaDi simply gives false.
    QListWidgetItem* item = lbSelezionaSpiaggia->item(a_riga);
    return item && item->data(kSpuntaRole).toBool();
}

// Drops the title and the frames for use inside a callout. The change is one way: no method here
// restores the first look.
void TFrame_SelezionaSpiaggia_ListBox::PreparePerVisualizzazioneInCalloutRectangle() {
    rTop->hide();
    rContent->setStyleSheet(u"#rContent{background:transparent;border:none;}"_s);
    rContent->layout()->setContentsMargins(0, 0, 0, 0);
    lbSelezionaSpiaggia->setStyleSheet(u"QListWidget{background:white;font-size:15px;}QListWidget::item{height:40px;}"_s);
    rBottom->setStyleSheet(u"#rBottom{background:transparent;border:none;}"_s);
    sbtnAnnulla->setFlat(false);
    sbtnAnnulla->setStyleSheet(u"QPushButton{color:#FF4500;font-size:14px;}"_s);
}

void TFrame_SelezionaSpiaggia_ListBox::ItemClick(QListWidgetItem* a_item) {
    // A tap while the last one is still being reported changes nothing: the check mark stays
    // on the beach the owner is told about.
    if (FClickInCorso) return;
    try {
        const int32_t tag = a_item ? a_item->data(kTagRole).toInt() : 0;
        const TSelezionaSpiaggia_ListBox_RowViewModel* row = nullptr;
        // The pointer refers into the vector, so the vector must not change before the last use of
        // row.
        for (const auto& r : FSelezionaSpiaggia_ListBox_RowVMList)
            if (r.FViewModelId == tag) row = &r;
        if (!row) {
            Riporta(false, QString());
            return;
        }
        // With B1 current, a tap on B2 moves the check mark at once and reports true with B2; a
        // later tap on B2 reports false with B2.
        if (row->FSpiaggiaId != FSpiaggiaId) {
            const QString id = row->FSpiaggiaId;
            SetSelezionatoId(id);
            Riporta(true, id);
        } else {
            Riporta(false, row->FSpiaggiaId);
        }
    } catch (const std::exception& e) {
        // Exceptions stop here because Qt does not support letting them pass through a slot.
        qWarning("[SelezionaSpiaggia] %s", qPrintable(ExceptionMessageText(e)));
    }
}

void TFrame_SelezionaSpiaggia_ListBox::Riporta(bool a_selezionata, const QString& a_spiaggiaId) {
    if (FClickInCorso) return;
    FClickInCorso = true;
    // With the frame as context, the timer call is dropped if the frame is destroyed first.
    QTimer::singleShot(60, this, [this, a_selezionata, a_spiaggiaId] {
        // Cleared before the callback, so a callback that throws does not leave the list ignoring
        // taps.
        FClickInCorso = false;
        try {
            if (FOnSpiaggiaSelezionata) FOnSpiaggiaSelezionata(a_selezionata, a_spiaggiaId);
        } catch (const std::exception& e) {
            qWarning("[SelezionaSpiaggia] %s", qPrintable(ExceptionMessageText(e)));
        }
    });
}

// A report still waiting on its timer may fire after this, but it finds the callback empty and
// does nothing.
void TFrame_SelezionaSpiaggia_ListBox::PrimaDiChiamareFree() {
    FOnSpiaggiaSelezionata = nullptr;
    if (lbSelezionaSpiaggia) disconnect(lbSelezionaSpiaggia, nullptr, this, nullptr);
    FSelezionaSpiaggia_ListBox_RowVMList.clear();
    if (lbSelezionaSpiaggia) lbSelezionaSpiaggia->clear();
}
