#include "UI/Kit/TQBX_ListView_Unit.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "UI/Kit/KitListaDaTastiera_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kColoreHeader = 0xFFEDEDED;
constexpr uint32_t kColoreTestoHeader = 0xFF505050;
constexpr uint32_t kColoreDettaglio = 0xFF808080;
constexpr uint32_t kColoreSelezione = 0x331E90FF;
constexpr uint32_t kColoreLinea = 0xFFE3E3E3;

QColor ColoreOppure(uint32_t a_argb, const QColor& a_default) {
    return a_argb == 0 ? a_default : TKitStyle::Colore(a_argb);
}

// Draws the kit's rows: header band, check box in edit mode, picture, text and detail, extra
// texts, accessory.
class TQBX_ListViewDelegate final : public QStyledItemDelegate {
public:
    explicit TQBX_ListViewDelegate(TQBX_ListView* a_lv) : QStyledItemDelegate(a_lv), FListView(a_lv) {}

    QSize sizeHint(const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        const TQBX_ListViewItem* item = FListView->Item(a_index.row());
        if (!item) return QStyledItemDelegate::sizeHint(a_option, a_index);
        const qreal h = item->EffectiveHeight() + FListView->ItemSpacesTop() + FListView->ItemSpacesBottom();
        return QSize(a_option.rect.width() > 0 ? a_option.rect.width() : 100, int(std::lround(h)));
    }

    void paint(QPainter* a_p, const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        TQBX_ListViewItem* item = FListView->Item(a_index.row());
        if (!item) return;
        a_p->save();
        a_p->setRenderHint(QPainter::Antialiasing, true);
        a_p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        QRectF r = a_option.rect;
        r.adjust(0, FListView->ItemSpacesTop(), 0, -FListView->ItemSpacesBottom());
        const QColor testo = a_option.palette.color(QPalette::Text);
        QFont font = a_option.font;

        // The list's style pictures and colours (TListView_StyleProps), when a screen gave them.
        const QImage headerImage = FListView->property(TListView_StyleProps::Header).value<QImage>();
        const QImage selectionImage = FListView->property(TListView_StyleProps::Selection).value<QImage>();
        const QVariant selectionText = FListView->property(TListView_StyleProps::SelectionText);
        const bool selected = a_option.state & QStyle::State_Selected;

        if (item->IsHeaderOrFooter()) {
            if (!headerImage.isNull())
                a_p->drawImage(r, headerImage);
            else
                a_p->fillRect(r, TKitStyle::Colore(kColoreHeader));
            font.setBold(true);
            DisegnaTesto(a_p, item->TextObject(), r.adjusted(10, 0, -10, 0), font,
                         TKitStyle::Colore(kColoreTestoHeader));
            DisegnaExtra(a_p, *item, r.adjusted(10, 0, -10, 0), font, testo);
            a_p->restore();
            return;
        }

        if (selected) {
            if (!selectionImage.isNull())
                a_p->drawImage(r, selectionImage);
            else
                a_p->fillRect(r, TKitStyle::Colore(kColoreSelezione));
        }
        const QColor testoRiga =
            selected && selectionText.canConvert<QColor>() && selectionText.value<QColor>().isValid()
                ? selectionText.value<QColor>()
                : testo;
        a_p->setPen(QPen(TKitStyle::Colore(kColoreLinea), 1));
        a_p->drawLine(QPointF(r.left() + 10, r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));

        qreal x = r.left() + 8;
        if (FListView->EditMode()) {
            const QRectF box(x, r.center().y() - 9, 18, 18);
            a_p->setPen(QPen(TKitStyle::Colore(TKitStyle::kDodgerBlue), 1.5));
            a_p->setBrush(item->Checked() ? TKitStyle::Colore(TKitStyle::kDodgerBlue) : QColor(Qt::white));
            a_p->drawEllipse(box);
            if (item->Checked()) {
                a_p->setPen(QPen(Qt::white, 2));
                a_p->drawPolyline(QPolygonF({box.topLeft() + QPointF(4.5, 9.5), box.topLeft() + QPointF(8, 13),
                                             box.topLeft() + QPointF(14, 5.5)}));
            }
            x += 26;
        }

        const QSizeF imageSize = item->ImageSize().isEmpty()
                                     ? (FListView->EditMode() ? FListView->EditModeImageSize() : FListView->ImageSize())
                                     : item->ImageSize();
        const QImage& bmp = item->Bitmap();
        const bool conImmagine = !bmp.isNull() && !(bmp.width() <= 1 && bmp.height() <= 1) && !imageSize.isEmpty();
        if (conImmagine) {
            // Inside the picture's box and the row, with a small margin above and below.
            const qreal maxSide = std::max<qreal>(1, r.height() - 8);
            const QSizeF fit =
                QSizeF(bmp.size()).scaled(imageSize.boundedTo(QSizeF(maxSide, maxSide)), Qt::KeepAspectRatio);
            const qreal box = std::min(imageSize.width(), maxSide);
            const QRectF target(x + (box - fit.width()) / 2, r.center().y() - fit.height() / 2, fit.width(),
                                fit.height());
            a_p->drawImage(target, bmp);
            x += box + 10;
        }

        qreal right = r.right() - 8;
        if (item->AccessoryVisible() && item->Accessory() != TQBX_ListItemAccessory::None) {
            DisegnaAccessorio(a_p, item->Accessory(), QRectF(right - 14, r.top(), 14, r.height()));
            right -= 22;
        }
        const QRectF area(x, r.top(), std::max<qreal>(0, right - x), r.height());
        DisegnaExtra(a_p, *item, area, font, testoRiga);

        TQBX_ListItemText main = item->TextObject();
        TQBX_ListItemText detail = item->DetailObject();
        const bool conDettaglio = detail.Visible && !detail.Text.isEmpty();
        if (conDettaglio) {
            const qreal half = area.height() / 2;
            DisegnaTesto(a_p, main, QRectF(area.left(), area.top() + 2, area.width(), half - 2), font, testoRiga,
                         Qt::AlignBottom);
            QFont small = font;
            small.setPointSizeF(std::max<qreal>(6, font.pointSizeF() - 1.5));
            QRectF dr(area.left(), area.top() + half, area.width(), half - 2);
            if (detail.Width > 0) dr.setWidth(detail.Width);
            DisegnaTesto(a_p, detail, dr, small, TKitStyle::Colore(kColoreDettaglio), Qt::AlignTop);
        } else {
            DisegnaTesto(a_p, main, area, font, testoRiga);
        }
        a_p->restore();
    }

private:
    static void DisegnaTesto(QPainter* a_p, const TQBX_ListItemText& a_t, const QRectF& a_rect, QFont a_font,
                             const QColor& a_default, Qt::Alignment a_vertical = Qt::AlignVCenter) {
        a_t.DrawnRect = QRectF();
        a_t.DrawnTextWidth = 0;
        if (!a_t.Visible || (a_t.Text.isEmpty() && !a_t.IsButton)) return;
        if (a_t.Bold) a_font.setBold(true);
        if (a_t.FontSize > 0) a_font.setPointSizeF(a_t.FontSize);
        if (!a_t.FontFamily.isEmpty()) a_font.setFamily(a_t.FontFamily);
        a_p->setFont(a_font);
        a_p->setPen(ColoreOppure(a_t.Color, a_default));
        QRectF r = a_rect.translated(a_t.OffsetX, a_t.OffsetY);
        if (a_t.Width > 0) {
            if (a_t.Align & Qt::AlignTrailing || a_t.Align & Qt::AlignRight)
                r.setLeft(r.right() - a_t.Width);
            else
                r.setWidth(a_t.Width);
        }
        if (a_t.IsButton) {
            if (a_t.Height > 0 && a_t.Height < r.height()) r = QRectF(r.left(), r.center().y() - a_t.Height / 2, r.width(), a_t.Height);
            a_t.DrawnRect = r;
            if (a_t.TintColor != 0) {
                a_p->save();
                a_p->setPen(QPen(TKitStyle::Colore(a_t.TintColor), 1));
                a_p->setBrush(Qt::NoBrush);
                a_p->drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
                a_p->restore();
            }
            const int flags = int(Qt::AlignCenter | (a_t.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine));
            a_t.DrawnTextWidth = QFontMetricsF(a_font).boundingRect(r, flags, a_t.Text).width();
            if (a_t.ShadowColor != 0) {
                a_p->save();
                a_p->setPen(TKitStyle::Colore(a_t.ShadowColor));
                a_p->drawText(r.translated(a_t.ShadowOffset), flags, a_t.Text);
                a_p->restore();
            }
            a_p->drawText(r, flags, a_t.Text);
            return;
        }
        a_t.DrawnRect = r;
        const Qt::Alignment h = a_t.Align & Qt::AlignHorizontal_Mask;
        const QString shown = QFontMetricsF(a_font).elidedText(a_t.Text, Qt::ElideRight, r.width());
        a_t.DrawnTextWidth = shown == a_t.Text ? std::min(r.width(), QFontMetricsF(a_font).horizontalAdvance(a_t.Text))
                                                : QFontMetricsF(a_font).horizontalAdvance(a_t.Text);
        a_p->drawText(r, int(h | a_vertical | Qt::TextSingleLine), shown);
    }

    static void DisegnaExtra(QPainter* a_p, const TQBX_ListViewItem& a_item, const QRectF& a_rect, const QFont& a_font,
                             const QColor& a_default) {
        for (const auto& t : a_item.ExtraTexts())
            DisegnaTesto(a_p, *t, a_rect, a_font, a_default,
                         t->Align & Qt::AlignVertical_Mask ? Qt::Alignment(t->Align & Qt::AlignVertical_Mask)
                                                           : Qt::AlignVCenter);
    }

    static void DisegnaAccessorio(QPainter* a_p, TQBX_ListItemAccessory a_kind, const QRectF& a_r) {
        const QPointF c = a_r.center();
        a_p->setBrush(Qt::NoBrush);
        switch (a_kind) {
            case TQBX_ListItemAccessory::More:
                a_p->setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                a_p->drawPolyline(QPolygonF({c + QPointF(-3, -6), c + QPointF(3, 0), c + QPointF(-3, 6)}));
                break;
            case TQBX_ListItemAccessory::Detail:
                a_p->setPen(QPen(TKitStyle::Colore(TKitStyle::kDodgerBlue), 1.5));
                a_p->drawEllipse(c, 7, 7);
                a_p->drawLine(c + QPointF(0, -1), c + QPointF(0, 4));
                a_p->drawPoint(c + QPointF(0, -4));
                break;
            case TQBX_ListItemAccessory::Checkmark:
                a_p->setPen(QPen(TKitStyle::Colore(TKitStyle::kDodgerBlue), 2, Qt::SolidLine, Qt::RoundCap));
                a_p->drawPolyline(QPolygonF({c + QPointF(-6, 0), c + QPointF(-2, 4), c + QPointF(6, -5)}));
                break;
            case TQBX_ListItemAccessory::None:
                break;
        }
    }

    TQBX_ListView* FListView;
};

}  // namespace

// --- TQBX_ListViewItem ---

int TQBX_ListViewItem::Index() const { return FOwner ? FOwner->Items()->IndexOf(this) : -1; }

void TQBX_ListViewItem::SetTag(int64_t a_value) {
    FTag = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetText(const QString& a_value) {
    FText.Text = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetDetail(const QString& a_value) {
    FDetail.Text = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetPurpose(TQBX_ListItemPurpose a_value) {
    FPurpose = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetHeight(int a_value) {
    FHeight = std::max(0, a_value);
    Invalidate();
}

int TQBX_ListViewItem::EffectiveHeight() const {
    if (FHeight > 0) return FHeight;
    if (!FOwner) return 44;
    if (IsHeaderOrFooter()) return FOwner->HeaderHeight();
    return FOwner->EditMode() ? FOwner->EditModeItemHeight() : FOwner->ItemHeight();
}

void TQBX_ListViewItem::SetChecked(bool a_value) {
    FChecked = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetAccessory(TQBX_ListItemAccessory a_value) {
    FAccessory = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetAccessoryVisible(bool a_value) {
    FAccessoryVisible = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetBitmap(const QImage& a_value) {
    FBitmap = a_value;
    Invalidate();
}

void TQBX_ListViewItem::SetImageSize(const QSizeF& a_value) {
    FImageSize = a_value;
    Invalidate();
}

TQBX_ListItemText* TQBX_ListViewItem::FindDrawable(const QString& a_name) {
    for (const auto& t : FExtraTexts)
        if (t->Name == a_name) return t.get();
    return nullptr;
}

TQBX_ListItemText* TQBX_ListViewItem::AddTextDrawable(const QString& a_name) {
    if (TQBX_ListItemText* existing = FindDrawable(a_name)) return existing;
    auto t = std::make_unique<TQBX_ListItemText>();
    t->Name = a_name;
    FExtraTexts.push_back(std::move(t));
    Invalidate();
    return FExtraTexts.back().get();
}

TQBX_ListItemText* TQBX_ListViewItem::FindDrawableAt(const QPointF& a_viewportPos) {
    for (const auto& t : FExtraTexts)
        if (t->Visible && !t->DrawnRect.isEmpty() && t->DrawnRect.contains(a_viewportPos)) return t.get();
    return nullptr;
}

void TQBX_ListViewItem::EndUpdate() {
    if (FUpdateDepth > 0) --FUpdateDepth;
    if (FUpdateDepth == 0 && FPending) Invalidate();
}

void TQBX_ListViewItem::Invalidate() {
    if (FUpdateDepth > 0) {
        FPending = true;
        return;
    }
    FPending = false;
    if (FOwner) FOwner->Items()->ItemChanged(this);
}

// --- TQBX_ListViewModel ---

TQBX_ListViewModel::TQBX_ListViewModel(TQBX_ListView* a_owner) : QAbstractListModel(a_owner), FOwner(a_owner) {}

TQBX_ListViewModel::~TQBX_ListViewModel() = default;

int TQBX_ListViewModel::rowCount(const QModelIndex& a_parent) const {
    return a_parent.isValid() ? 0 : int(FItems.size());
}

QVariant TQBX_ListViewModel::data(const QModelIndex& a_index, int a_role) const {
    const TQBX_ListViewItem* item = Item(a_index.isValid() ? a_index.row() : -1);
    if (!item || a_index.parent().isValid() || a_index.column() != 0) return QVariant();
    switch (a_role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return item->Text();
        case Qt::ToolTipRole:
            return item->Detail().isEmpty() ? QVariant() : QVariant(item->Detail());
        case Qt::DecorationRole:
            return item->Bitmap().isNull() ? QVariant() : QVariant(item->Bitmap());
        case Qt::SizeHintRole:
            return QSize(
                -1, item->EffectiveHeight() + int(std::lround(FOwner->ItemSpacesTop() + FOwner->ItemSpacesBottom())));
        case Qt::CheckStateRole:
            if (!FOwner->EditMode() || item->IsHeaderOrFooter()) return QVariant();
            return int(item->Checked() ? Qt::Checked : Qt::Unchecked);
        case TagRole:
            return qlonglong(item->Tag());
        case DetailRole:
            return item->Detail();
        case PurposeRole:
            return int(item->Purpose());
        default:
            return QVariant();
    }
}

bool TQBX_ListViewModel::setData(const QModelIndex& a_index, const QVariant& a_value, int a_role) {
    TQBX_ListViewItem* item = Item(a_index.isValid() ? a_index.row() : -1);
    if (!item || a_role != Qt::CheckStateRole || !FOwner->EditMode() || item->IsHeaderOrFooter()) return false;
    item->SetChecked(a_value.toInt() == int(Qt::Checked));
    return true;
}

Qt::ItemFlags TQBX_ListViewModel::flags(const QModelIndex& a_index) const {
    const TQBX_ListViewItem* item = Item(a_index.isValid() ? a_index.row() : -1);
    if (!item) return Qt::NoItemFlags;
    if (item->IsHeaderOrFooter()) return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (FOwner->EditMode()) f |= Qt::ItemIsUserCheckable;
    return f;
}

TQBX_ListViewItem* TQBX_ListViewModel::Item(int a_index) const {
    if (a_index < 0 || a_index >= int(FItems.size())) return nullptr;
    return FItems[size_t(a_index)].get();
}

int TQBX_ListViewModel::IndexOf(const TQBX_ListViewItem* a_item) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == a_item) return int(i);
    return -1;
}

TQBX_ListViewItem* TQBX_ListViewModel::Add() { return Insert(int(FItems.size())); }

TQBX_ListViewItem* TQBX_ListViewModel::Insert(int a_index) {
    a_index = std::clamp(a_index, 0, int(FItems.size()));
    beginInsertRows(QModelIndex(), a_index, a_index);
    FItems.insert(FItems.begin() + a_index, std::unique_ptr<TQBX_ListViewItem>(new TQBX_ListViewItem(FOwner)));
    endInsertRows();
    return FItems[size_t(a_index)].get();
}

bool TQBX_ListViewModel::Delete(int a_index) {
    if (a_index < 0 || a_index >= int(FItems.size())) return false;
    beginRemoveRows(QModelIndex(), a_index, a_index);
    FItems.erase(FItems.begin() + a_index);
    endRemoveRows();
    return true;
}

void TQBX_ListViewModel::Clear() {
    if (FItems.empty()) return;
    beginResetModel();
    FItems.clear();
    endResetModel();
}

void TQBX_ListViewModel::ItemChanged(const TQBX_ListViewItem* a_item) {
    const int row = IndexOf(a_item);
    if (row < 0) return;
    const QModelIndex i = index(row, 0);
    Q_EMIT dataChanged(i, i);
}

void TQBX_ListViewModel::AllChanged() {
    if (FItems.empty()) return;
    Q_EMIT dataChanged(index(0, 0), index(int(FItems.size()) - 1, 0));
}

// --- TQBX_ListView ---

TQBX_ListView::TQBX_ListView(QWidget* a_parent)
    : QListView(a_parent), FModel(new TQBX_ListViewModel(this)), FSearch(new QLineEdit(this)) {
    setModel(FModel);
    setItemDelegate(new TQBX_ListViewDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    FSearch->setObjectName(u"SearchBox"_s);
    FSearch->setClearButtonEnabled(true);
    FSearch->hide();
    connect(FSearch, &QLineEdit::textChanged, this, [this] { ApplicaRicerca(); });
    connect(FModel, &QAbstractItemModel::rowsInserted, this, [this] { ApplicaRicerca(); });
}

TQBX_ListView::~TQBX_ListView() = default;

int TQBX_ListView::Count() const { return FModel->Count(); }

TQBX_ListViewItem* TQBX_ListView::Item(int a_index) const { return FModel->Item(a_index); }

void TQBX_ListView::SetItemHeight(int a_value) {
    FItemHeight = std::max(0, a_value);
    FModel->AllChanged();
}

void TQBX_ListView::SetHeaderHeight(int a_value) {
    FHeaderHeight = std::max(0, a_value);
    FModel->AllChanged();
}

void TQBX_ListView::SetEditModeItemHeight(int a_value) {
    FEditModeItemHeight = std::max(0, a_value);
    FModel->AllChanged();
}

void TQBX_ListView::SetImageSize(const QSizeF& a_value) {
    FImageSize = a_value;
    viewport()->update();
}

void TQBX_ListView::SetEditModeImageSize(const QSizeF& a_value) {
    FEditModeImageSize = a_value;
    viewport()->update();
}

void TQBX_ListView::SetItemSpaces(qreal a_top, qreal a_bottom) {
    FItemSpacesTop = std::max<qreal>(0, a_top);
    FItemSpacesBottom = std::max<qreal>(0, a_bottom);
    FModel->AllChanged();
}

void TQBX_ListView::SetListPadding(const QMarginsF& a_value) {
    FPadding = a_value;
    AggiornaMargini();
}

void TQBX_ListView::SetEditMode(bool a_value) {
    if (FEditMode == a_value) return;
    FEditMode = a_value;
    FModel->AllChanged();
}

QList<int> TQBX_ListView::CheckedIndexes() const {
    QList<int> out;
    for (int i = 0; i < FModel->Count(); ++i)
        if (FModel->Item(i)->Checked()) out.append(i);
    return out;
}

void TQBX_ListView::SetSearchVisible(bool a_value) {
    FSearchVisible = a_value;
    FSearch->setVisible(a_value);
    if (!a_value) FSearch->clear();
    AggiornaMargini();
}

void TQBX_ListView::AggiornaMargini() {
    const int top = (FSearchVisible ? kSearchBoxHeight : 0) + int(std::lround(FPadding.top()));
    setViewportMargins(int(std::lround(FPadding.left())), top, int(std::lround(FPadding.right())),
                       int(std::lround(FPadding.bottom())));
    FSearch->setGeometry(0, 0, width(), kSearchBoxHeight);
}

void TQBX_ListView::resizeEvent(QResizeEvent* a_event) {
    QListView::resizeEvent(a_event);
    FSearch->setGeometry(0, 0, width(), kSearchBoxHeight);
}

void TQBX_ListView::ApplicaRicerca() {
    const QString filtro = FSearchVisible ? FSearch->text().trimmed() : QString();
    for (int i = 0; i < FModel->Count(); ++i) {
        const TQBX_ListViewItem* item = FModel->Item(i);
        setRowHidden(
            i, !filtro.isEmpty() && !item->IsHeaderOrFooter() && !item->Text().contains(filtro, Qt::CaseInsensitive));
    }
}

int TQBX_ListView::ItemIndex() const {
    const QModelIndexList sel = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void TQBX_ListView::SetItemIndex(int a_index) {
    if (!selectionModel()) return;
    const TQBX_ListViewItem* item = FModel->Item(a_index);
    if (!item || item->IsHeaderOrFooter()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex i = FModel->index(a_index, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

TQBX_ListViewItem* TQBX_ListView::Selected() const { return FModel->Item(ItemIndex()); }

qreal TQBX_ListView::ScrollViewPos() const { return verticalScrollBar() ? verticalScrollBar()->value() : 0; }

void TQBX_ListView::ScrollTo(int a_index) {
    if (FModel->Item(a_index)) scrollTo(FModel->index(a_index, 0), QAbstractItemView::EnsureVisible);
}

void TQBX_ListView::BeginUpdate() {
    if (FUpdateDepth++ == 0) viewport()->setUpdatesEnabled(false);
}

void TQBX_ListView::EndUpdate() {
    if (FUpdateDepth == 0) return;
    if (--FUpdateDepth == 0) {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
}

void TQBX_ListView::mousePressEvent(QMouseEvent* a_event) {
    Q_EMIT MouseDown(QPointF(viewport()->mapTo(this, a_event->position().toPoint())));
    if (FEditMode) {
        a_event->accept();  // edit mode: the tap toggles the check mark on release
        return;
    }
    QListView::mousePressEvent(a_event);
}

void TQBX_ListView::mouseReleaseEvent(QMouseEvent* a_event) {
    const QPoint at = a_event->position().toPoint();
    Q_EMIT MouseUp(QPointF(viewport()->mapTo(this, at)));
    if (!FEditMode) QListView::mouseReleaseEvent(a_event);
    if (a_event->button() != Qt::LeftButton) return;
    QModelIndex hit = indexAt(at);
    if (!hit.isValid() && FModel->Count() > 0) {
        // Under the last row: reported as the last row.
        const QRect last = visualRect(FModel->index(FModel->Count() - 1, 0));
        if (last.isValid() && at.y() > last.bottom()) hit = FModel->index(FModel->Count() - 1, 0);
    }
    DopoIlRilascio(hit);
}

void TQBX_ListView::DopoIlRilascio(const QModelIndex& a_hit) {
    TQBX_ListViewItem* item = FModel->Item(a_hit.isValid() ? a_hit.row() : -1);
    if (!item) return;
    if (FEditMode && !item->IsHeaderOrFooter()) item->SetChecked(!item->Checked());
    Q_EMIT ItemClick(item);
}

bool TQBX_ListView::PremiRiga(int a_index) {
    const TQBX_ListViewItem* item = FModel->Item(a_index);
    if (!item || isRowHidden(a_index)) return false;
    const QModelIndex i = FModel->index(a_index, 0);
    scrollTo(i);
    const QRect r = visualRect(i);
    if (!r.isValid() || !viewport()->rect().intersects(r)) return false;
    // The row itself, not a button drawn on it: its middle, else further left.
    QPoint at(r.center().x(), r.center().y());
    for (const int x : {r.center().x(), r.left() + r.width() / 4, r.left() + 4}) {
        bool suPulsante = false;
        for (const auto& t : item->ExtraTexts())
            if (t->Visible && t->IsButton && t->DrawnRect.contains(QPointF(x, at.y()))) suPulsante = true;
        at.setX(x);
        if (!suPulsante) break;
    }
    const QPointF nellaLista(viewport()->mapTo(this, at));
    const QPointer<TQBX_ListView> vivo(this);
    Q_EMIT MouseDown(nellaLista);
    if (!vivo) return true;
    if (!FEditMode) {
        if (selectionModel() && selectionMode() != QAbstractItemView::NoSelection && !item->IsHeaderOrFooter())
            selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
        Q_EMIT pressed(i);
        if (!vivo) return true;
    }
    Q_EMIT MouseUp(nellaLista);
    if (!vivo) return true;
    if (!FEditMode) Q_EMIT clicked(i);
    if (!vivo) return true;
    DopoIlRilascio(FModel->index(a_index, 0));
    return true;
}

void TQBX_ListView::keyPressEvent(QKeyEvent* a_event) {
    if (TKitListaDaTastiera::Premi(this, a_event)) {
        a_event->accept();
        return;
    }
    QListView::keyPressEvent(a_event);
}
