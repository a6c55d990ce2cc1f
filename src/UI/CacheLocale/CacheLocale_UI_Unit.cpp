/*
 * Makes the shared widgets of the maintenance views and gives them one look. Filling a list stores
 * each row twice: as one joined display text, used for measuring the height, and as separate title
 * and detail roles, which the delegate reads back to paint the two in different colours. The bar
 * makers hand back their layout so that the caller can add buttons. The waiting overlay is a child
 * laid over its parent, which it watches for size changes through an event filter.
 */
#include "UI/CacheLocale/CacheLocale_UI_Unit.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cachelocale_ui {

namespace {
// Gives the "#rrggbb" form style sheets take. The alpha byte is dropped: 0xFF1E90FF becomes
// #1e90ff.
QString Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(QColor::HexRgb); }

// An item's text dark, its detail below it in grey; section titles as the item's own font says.
class TDelegatoRiga final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Lets the style draw the row's background and selection with no text, then draws title and
    // detail itself. Section titles, and rows that carry no kRuoloTesto, go to the standard
    // painting instead.
    void paint(QPainter* a_p, const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        if (a_index.data(kRuoloIntestazione).toBool() || !a_index.data(kRuoloTesto).isValid()) {
            QStyledItemDelegate::paint(a_p, a_option, a_index);
            return;
        }
        QStyleOptionViewItem opt = a_option;
        initStyleOption(&opt, a_index);
        // Must follow initStyleOption, which fills in the display text; left there, the joined
        // text would be drawn under the two blocks below.
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, a_p, w);
        const QRect r = opt.rect.adjusted(15, 4, -12, -4);  // in line with the section titles
        const QString testo = a_index.data(kRuoloTesto).toString();
        const QString dettaglio = a_index.data(kRuoloDettaglio).toString();
        const QFontMetrics fm(opt.font);
        const int righeTesto = int(testo.count(u'\n')) + 1;
        const int righeDettaglio = dettaglio.isEmpty() ? 0 : int(dettaglio.count(u'\n')) + 1;
        const int alto = (righeTesto + righeDettaglio) * fm.lineSpacing();
        // The block of both texts is centred in the row. When it is taller than the row, the max
        // keeps it starting at the top edge instead of above it.
        const int y = r.top() + std::max(0, (r.height() - alto) / 2);
        // The painter is shared with the rows painted next, so font and pen are put back by the
        // restore at the end.
        a_p->save();
        a_p->setFont(opt.font);
        const QColor colore = opt.palette.color(QPalette::Text);
        // RiempiLista sets a foreground on waiting rows, which greys their title; the detail keeps
        // its own grey.
        a_p->setPen(a_index.data(Qt::ForegroundRole).isValid() ? a_index.data(Qt::ForegroundRole).value<QBrush>().color() : colore);
        a_p->drawText(QRect(r.left(), y, r.width(), righeTesto * fm.lineSpacing()), Qt::AlignLeft | Qt::AlignTop, testo);
        if (righeDettaglio > 0) {
            a_p->setPen(QColor(0xFF6D6D72));
            a_p->drawText(QRect(r.left(), y + righeTesto * fm.lineSpacing(), r.width(), righeDettaglio * fm.lineSpacing()),
                          Qt::AlignLeft | Qt::AlignTop, dettaglio);
        }
        a_p->restore();
    }
};
}  // namespace

QListWidget* NuovaLista(QWidget* a_parent, const QString& a_objectName) {
    auto* lv = new QListWidget(a_parent);
    lv->setObjectName(a_objectName);
    lv->setWordWrap(true);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lv->setStyleSheet(u"QListWidget{border:none; background:#FFFFFF;}"
                      u"QListWidget::item{padding:4px 12px; border-bottom:1px solid #E3E3E3; color:#222222;}"
                      u"QListWidget::item:selected{background:#D6E8FF; color:#222222;}"_s);
    // The list is the delegate's parent and so frees it; setItemDelegate alone takes no ownership.
    lv->setItemDelegate(new TDelegatoRiga(lv));
    return lv;
}

// Replaces the whole content, so earlier items and the selection are lost. Repainting is off until
// all rows are in.
void RiempiLista(QListWidget* a_lista, const TCacheLocale_Righe& a_righe) {
    a_lista->setUpdatesEnabled(false);
    a_lista->clear();
    const QFontMetrics fm(a_lista->font());
    for (const TCacheLocale_Riga& r : a_righe) {
        QString testo = r.Testo;
        while (testo.endsWith(u'\n')) testo.chop(1);
        if (!r.Dettaglio.isEmpty()) testo += u"\n"_s + r.Dettaglio;
        auto* item = new QListWidgetItem(testo, a_lista);
        QString titolo = r.Testo;
        while (titolo.endsWith(u'\n')) titolo.chop(1);
        item->setData(kRuoloTesto, titolo);
        item->setData(kRuoloDettaglio, r.Dettaglio);
        item->setData(kRuoloTag, r.Tag);
        item->setData(kRuoloIntestazione, r.Intestazione);
        const int righe = int(testo.count(u'\n')) + 1;
        // Height follows the number of lines, with a minimum of 32 for a section title and
        // kAltezzaRiga for an item. At a line spacing of 16, one line gives 30, raised to 44, and
        // two lines give 46. An AltezzaExtra of 20 would then raise it to 64. Trailing line breaks
        // were cut above so that they do not add empty lines here.
        int h = std::max(r.Intestazione ? 32 : kAltezzaRiga, righe * fm.lineSpacing() + 14);
        if (r.AltezzaExtra > 0) h = std::max(h, kAltezzaRiga + r.AltezzaExtra);
        item->setSizeHint(QSize(0, h));
        if (r.Intestazione) {
            QFont f = a_lista->font();
            f.setBold(true);
            item->setFont(f);
            item->setForeground(QColor(0xFF6D6D72));
            item->setBackground(QColor(0xFFEFEFF4));
            // Without the selectable flag a section title cannot be chosen, yet it is not drawn as
            // disabled.
            item->setFlags(Qt::ItemIsEnabled);
        } else if (r.InAttesa) {
            item->setForeground(QColor(0xFF8E8E93));
        }
    }
    a_lista->setUpdatesEnabled(true);
}

QWidget* NuovaBarraComandi(QWidget* a_parent, QHBoxLayout*& a_riga) {
    auto* b = new QWidget(a_parent);
    b->setObjectName(u"BarraComandi"_s);
    b->setAttribute(Qt::WA_StyledBackground, true);
    b->setStyleSheet(u"#BarraComandi{background:#F2F2F7; border-bottom:1px solid #E0E0E0;}"_s);
    a_riga = new QHBoxLayout(b);
    a_riga->setContentsMargins(6, 2, 6, 2);
    return b;
}

TBarra NuovaBarra(QWidget* a_parent, const QString& a_nomeSinistro, uint32_t a_sfondo, uint32_t a_testo) {
    TBarra b;
    b.Barra = new QWidget(a_parent);
    b.Barra->setObjectName(a_nomeSinistro + u"_Barra"_s);
    b.Barra->setAttribute(Qt::WA_StyledBackground, true);
    b.Barra->setFixedHeight(44);
    // The rule is tied to the object name, so the background and border do not spread to the
    // button and label inside.
    b.Barra->setStyleSheet(u"#"_s + b.Barra->objectName() + u"{background:"_s + Colore(a_sfondo) +
                           u"; border-bottom:1px solid #D0D0D0;}"_s);
    b.Riga = new QHBoxLayout(b.Barra);
    b.Riga->setContentsMargins(6, 0, 6, 0);
    // The left button is white when the title is white, to stay readable on a dark bar, and blue
    // otherwise. Its text is left empty for the caller to set.
    b.Sinistro = NuovoPulsante(b.Barra, a_nomeSinistro, QString(), a_testo == 0xFFFFFFFF ? 0xFFFFFFFF : 0xFF1E90FF);
    b.Titolo = new QLabel(b.Barra);
    b.Titolo->setAlignment(Qt::AlignCenter);
    QFont f = b.Titolo->font();
    f.setBold(true);
    f.setPixelSize(15);
    b.Titolo->setFont(f);
    b.Titolo->setStyleSheet(u"color:"_s + Colore(a_testo) + u"; background:transparent;"_s);
    b.Riga->addWidget(b.Sinistro);
    b.Riga->addWidget(b.Titolo, 1);
    return b;
}

QPushButton* NuovoPulsante(QWidget* a_parent, const QString& a_objectName, const QString& a_testo, uint32_t a_colore) {
    auto* p = new QPushButton(a_testo, a_parent);
    p->setObjectName(a_objectName);
    p->setFlat(true);
    p->setCursor(Qt::PointingHandCursor);
    p->setStyleSheet(u"QPushButton{color:"_s + Colore(a_colore) +
                     u"; background:transparent; border:none; padding:6px 10px; font-size:14px;}"
                     u"QPushButton:disabled{color:#B0B0B0;}"_s);
    return p;
}

// The parent must not be null: the event filter is installed on it here, and the other methods
// take their size from it. The overlay starts hidden.
TAttesa::TAttesa(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"rOpaqueScreen"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#rOpaqueScreen{background:rgba(0,0,0,90);}"_s);
    rWait = new QWidget(this);
    rWait->setObjectName(u"rWait"_s);
    rWait->setAttribute(Qt::WA_StyledBackground, true);
    rWait->setStyleSheet(u"#rWait{background:#FFFFFF; border-radius:10px;}"_s);
    rWait->setFixedSize(180, 90);
    auto* l = new QVBoxLayout(rWait);
    auto* t = new QLabel(u"Attendere"_s, rWait);
    t->setAlignment(Qt::AlignCenter);
    AniIndicator1 = new QProgressBar(rWait);
    AniIndicator1->setObjectName(u"AniIndicator1"_s);
    AniIndicator1->setTextVisible(false);
    AniIndicator1->setRange(0, 1);
    l->addWidget(t);
    l->addWidget(AniIndicator1);
    a_parent->installEventFilter(this);
    hide();
}

// Takes the parent's size afresh, since size changes are ignored while hidden. In an 800 by 600
// parent the 180 by 90 panel lands at 310, 255.
void TAttesa::Mostra() {
    setGeometry(parentWidget()->rect());
    rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
    // A range of 0 to 0 makes the bar a moving busy indicator; 0 to 1 stops it when the overlay is
    // hidden.
    AniIndicator1->setRange(0, 0);
    show();
    raise();
}

void TAttesa::Nascondi() {
    AniIndicator1->setRange(0, 1);
    hide();
}

bool TAttesa::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == parentWidget() && a_event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
        rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
    }
    // The base result lets the event go on to the parent, which still handles its own resize.
    return QWidget::eventFilter(a_watched, a_event);
}

}  // namespace cachelocale_ui
