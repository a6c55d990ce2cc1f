#include "UI/Kit/TQBX_ListBox_Helper_Unit.h"

#include <QFileInfo>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>
#include <exception>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

class TQBX_ListBoxDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        const QVariant h = a_index.data(Qt::SizeHintRole);
        if (h.isValid()) return h.toSize();
        return QStyledItemDelegate::sizeHint(a_option, a_index);
    }

    void paint(QPainter* a_p, const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        a_p->save();
        a_p->setRenderHint(QPainter::Antialiasing, true);
        const QRect r = a_option.rect;
        if (a_option.state & QStyle::State_Selected) a_p->fillRect(r, TKitStyle::Colore(0x331E90FF));
        a_p->setPen(TKitStyle::Colore(0xFFE3E3E3));
        a_p->drawLine(r.left() + 10, r.bottom(), r.right(), r.bottom());
        int x = r.left() + 10;
        const QImage image = a_index.data(Qt::DecorationRole).value<QImage>();
        if (!image.isNull()) {
            const int side = TQBX_ListBox_Helper::kLatoImmagine;
            a_p->drawImage(QRect(x, r.center().y() - side / 2, side, side), image);
            x += side + 10;
        }
        int right = r.right() - 10;
        const auto accessory = TListBoxItemAccessory(a_index.data(TQBX_ListBox::AccessoryRole).toInt());
        if (accessory != TListBoxItemAccessory::aNone) {
            const QPointF c(right - 6, r.center().y());
            a_p->setPen(QPen(accessory == TListBoxItemAccessory::aMore ? QColor(0xB0, 0xB0, 0xB0)
                                                                       : TKitStyle::Colore(TKitStyle::kDodgerBlue),
                             2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (accessory == TListBoxItemAccessory::aMore)
                a_p->drawPolyline(QPolygonF({c + QPointF(-3, -6), c + QPointF(3, 0), c + QPointF(-3, 6)}));
            else if (accessory == TListBoxItemAccessory::aCheckmark)
                a_p->drawPolyline(QPolygonF({c + QPointF(-6, 0), c + QPointF(-2, 4), c + QPointF(6, -5)}));
            else
                a_p->drawEllipse(c, 7, 7);
            right -= 24;
        }
        const QRect area(x, r.top(), std::max(0, right - x), r.height());
        const uint32_t color = a_index.data(TQBX_ListBox::TextColorRole).toUInt();
        const QColor textColor = color ? TKitStyle::Colore(color) : a_option.palette.color(QPalette::Text);
        const QString text = a_index.data(Qt::DisplayRole).toString();
        const QString detail = a_index.data(TQBX_ListBox::DetailRole).toString();
        a_p->setPen(textColor);
        a_p->setFont(a_option.font);
        if (detail.isEmpty()) {
            a_p->drawText(area, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, text);
        } else {
            a_p->drawText(QRect(area.left(), area.top(), area.width(), area.height() / 2),
                          Qt::AlignLeading | Qt::AlignBottom | Qt::TextSingleLine, text);
            QFont small = a_option.font;
            small.setPointSizeF(std::max<qreal>(6, small.pointSizeF() - 1.5));
            a_p->setFont(small);
            a_p->setPen(TKitStyle::Colore(0xFF808080));
            a_p->drawText(QRect(area.left(), area.top() + area.height() / 2 + 2, area.width(), area.height() / 2 - 2),
                          Qt::AlignLeading | Qt::AlignTop | Qt::TextSingleLine, detail);
        }
        a_p->restore();
    }
};

QImage Riempita(uint32_t a_argb) {
    QImage img(TQBX_ListBox_Helper::kLatoImmagine, TQBX_ListBox_Helper::kLatoImmagine,
               QImage::Format_ARGB32_Premultiplied);
    img.fill(TKitStyle::Colore(a_argb));
    return img;
}

}  // namespace

TQBX_ListBox::TQBX_ListBox(QWidget* a_parent) : QListWidget(a_parent) {
    setItemDelegate(new TQBX_ListBoxDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(false);
    setFrameShape(QFrame::NoFrame);
}

QListWidgetItem* TQBX_ListBox_Helper::AddListBoxItem(QListWidget* a_lb, const TListBoxItemDescription& a_description,
                                                     qreal a_viewportWidth) {
    if (!a_lb) throw Exception(u"Parametro: lb!"_s);
    auto* lbi = new QListWidgetItem();
    try {
        UpdateListBoxItem(lbi, a_description, a_viewportWidth);
    } catch (const std::exception&) {
        delete lbi;
        return nullptr;
    }
    a_lb->addItem(lbi);
    return lbi;
}

void TQBX_ListBox_Helper::UpdateListBoxItem(QListWidgetItem* a_lbi, const TListBoxItemDescription& a_description,
                                            qreal) {
    if (!a_lbi) throw Exception(u"Parametro: lbi!"_s);
    const bool conDettaglio = !a_description.DetailText.isEmpty();
    a_lbi->setData(TQBX_ListBox::StyleNameRole, conDettaglio ? u"listboxitembottomdetail"_s : u"listboxitemnodetail"_s);
    a_lbi->setSizeHint(QSize(0, conDettaglio ? kAltezzaConDettaglio : kAltezzaSenzaDettaglio));
    a_lbi->setTextAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    a_lbi->setData(TQBX_ListBox::TextColorRole, a_description.TextColor);
    if (a_description.TextColor != 0) a_lbi->setForeground(TKitStyle::Colore(a_description.TextColor));
    a_lbi->setText(a_description.Text);
    a_lbi->setData(TQBX_ListBox::DetailRole, a_description.DetailText);
    a_lbi->setData(TQBX_ListBox::AccessoryRole, int(a_description.SimboloADestra));

    QImage image;
    bool conImmagine = false;
    if (a_description.Immagine && !a_description.Immagine->isNull()) {
        image = *a_description.Immagine;
        conImmagine = true;
    } else if (!a_description.Immagine_PercorsoENome.isEmpty()) {
        image = Riempita(0x00000000);
        const QString resolved = TQBX_PathHelper::RisolviPercorso(a_description.Immagine_PercorsoENome);
        const QString file = resolved.isEmpty() ? a_description.Immagine_PercorsoENome : resolved;
        QImage loaded;
        if (QFileInfo(file).isFile() && loaded.load(file)) {
            image = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            conImmagine = true;
        }
    } else {
        image = Riempita(0xFFFFFFFF);
    }
    if (!conImmagine && a_description.Color != 0) image = Riempita(a_description.Color);
    a_lbi->setData(Qt::DecorationRole, image);
    a_lbi->setData(TQBX_ListBox::TagRole, a_description.TagValue);
}

int32_t TQBX_ListBox_Helper::Tag(const QListWidgetItem* a_lbi) {
    return a_lbi ? a_lbi->data(TQBX_ListBox::TagRole).toInt() : 0;
}

QListWidgetItem* TQBX_ListBox_Helper::TrovaTag(QListWidget* a_lb, int32_t a_tag) {
    if (!a_lb) return nullptr;
    for (int i = 0; i < a_lb->count(); ++i)
        if (Tag(a_lb->item(i)) == a_tag) return a_lb->item(i);
    return nullptr;
}

int32_t TQBX_ListBox_Helper::CalcolaAltezza(QListWidget* a_lb) {
    qreal h = 0;
    if (a_lb) {
        for (int i = 0; i < a_lb->count(); ++i) {
            const QSize hint = a_lb->item(i)->sizeHint();
            h += hint.isValid() && hint.height() > 0 ? hint.height() : a_lb->sizeHintForRow(i);
        }
    }
    return int32_t(std::lround(h + 10));
}
