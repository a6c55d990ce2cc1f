#pragma once
// Whether a screen shows its texts whole: every visible label, button, check box, list row and
// table cell or header whose text does not wrap must fit its box (its text's width, as
// QFontMetrics measures it, within the room the widget draws it in). A text that wraps fits when
// its lines fit the box's height. A label or button laid out wholly beyond its parent's edge (not
// in a view that scrolls there) is out of sight, and so cut. The pages of a text view (an HTML
// list) break their lines between words, never inside one. A menu title of the window that a page
// over it covers in part is cut too (covered whole, it is simply not on show).
// The check runs at the desk's two window sizes, 1600 x 1000 and 1280 x 800, and gives the window
// its size back afterwards.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QListView>
#include <QMenuBar>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "StradaBanco_TestSupport.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"

namespace testi_interi_test {

// A text that does not fit: where, what, how wide it is and how much room it has.
struct TTaglio {
    TTaglio(QString a_dove, QString a_testo, int a_larghezza, int a_spazio, QString a_come = {})
        : Dove(std::move(a_dove)),
          Testo(std::move(a_testo)),
          Larghezza(a_larghezza),
          Spazio(a_spazio),
          Come(std::move(a_come)) {}
    QString Dove;
    QString Testo;
    int Larghezza = 0;
    int Spazio = 0;
    QString Come;  // what is wrong, when it is not a width
};

inline QString Descrivi(const TTaglio& a_t) {
    if (!a_t.Come.isEmpty()) return QStringLiteral("%1: \"%2\" %3").arg(a_t.Dove, a_t.Testo, a_t.Come);
    return QStringLiteral("%1: \"%2\" is %3 px wide in %4 px").arg(a_t.Dove, a_t.Testo).arg(a_t.Larghezza).arg(a_t.Spazio);
}

// The widget and its ancestors up to its window, by object name or class.
inline QString Percorso(const QWidget* a_w) {
    QStringList parti;
    for (const QWidget* w = a_w; w; w = w->isWindow() ? nullptr : w->parentWidget())
        parti.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return parti.join(u'/');
}

// The width of a_r (in a_w's coordinates) that a_w's ancestors let show: a widget laid out past
// its parent's edge is cut there. Inside a view that scrolls sideways the rest is reachable.
inline int LarghezzaVisibile(const QWidget* a_w, QRect a_r) {
    int sinistra = a_r.left(), destra = a_r.right();
    for (const QWidget* w = a_w; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* p = w->parentWidget();
        if (!p) break;
        sinistra += w->x();
        destra += w->x();
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p && area->horizontalScrollBar() && area->horizontalScrollBar()->isVisible())
            return destra - sinistra + 1;
        sinistra = std::max(sinistra, 0);
        destra = std::min(destra, p->width() - 1);
        if (destra < sinistra) return 0;
    }
    return destra - sinistra + 1;
}

// Whether a_w's parent shows some of itself: a control wholly beyond the edge of a parent on show
// is cut off, one inside a panel parked out of sight is simply not on show.
inline bool ParenteInVista(const QWidget* a_w) {
    const QWidget* p = a_w->parentWidget();
    return p && !a_w->isWindow() && LarghezzaVisibile(p, p->rect()) > 0;
}

inline QString SenzaMnemonici(QString a_t) {
    a_t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    a_t.remove(u'&');
    a_t.replace(QChar(1), u'&');
    return a_t;
}

// The width of the widest line.
inline int LarghezzaRighe(const QFontMetrics& a_fm, const QString& a_t) {
    int w = 0;
    for (const QString& riga : a_t.split(u'\n')) w = std::max(w, a_fm.horizontalAdvance(riga));
    return w;
}

// A text wrapped in a_spazio: whether some word is wider than the room, or the lines are taller
// than a_altezza.
inline bool TagliatoACapo(const QFontMetrics& a_fm, const QString& a_t, int a_spazio, int a_altezza) {
    if (a_spazio <= 0) return true;
    const QRect r = a_fm.boundingRect(QRect(0, 0, a_spazio, 100000), Qt::TextWordWrap, a_t);
    return r.width() > a_spazio + 1 || r.height() > a_altezza + 1;
}

inline void Etichetta(QLabel* a_l, QList<TTaglio>& a_r) {
    const QString testo = a_l->text();
    if (testo.isEmpty() || a_l->width() <= 0) return;
    if (!a_l->pixmap().isNull() || a_l->movie()) return;
    const QFontMetrics fm(a_l->font());
    QRect cr = a_l->contentsRect();
    const int m = a_l->margin();
    cr.adjust(m, m, -m, -m);
    int indent = a_l->indent();
    if (indent < 0 && a_l->frameWidth() > 0) indent = fm.horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        if (a_l->alignment() & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
        if (a_l->alignment() & Qt::AlignRight) cr.setRight(cr.right() - indent);
    }
    // What of the box shows: a label laid out past its parent's edge is cut there; one wholly
    // outside a parent on show is out of sight.
    const int visibile = LarghezzaVisibile(a_l, cr);
    if (visibile <= 0) {
        if (ParenteInVista(a_l))
            a_r.append({Percorso(a_l), testo, 0, 0, QStringLiteral("lies beyond its parent's edge, out of sight")});
        return;
    }
    cr.setWidth(std::min(cr.width(), visibile));
    const bool ricco = a_l->textFormat() == Qt::RichText ||
                       (a_l->textFormat() == Qt::AutoText && Qt::mightBeRichText(testo));
    if (ricco) {
        QTextDocument doc;
        doc.setDefaultFont(a_l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(testo);
        if (a_l->wordWrap()) {
            doc.setTextWidth(cr.width());
            if (doc.size().height() > cr.height() + 1 || doc.idealWidth() > cr.width() + 1)
                a_r.append({Percorso(a_l), doc.toPlainText(), int(doc.idealWidth()), cr.width()});
            return;
        }
        const int w = int(std::ceil(doc.idealWidth()));
        if (w > cr.width() + 1) a_r.append({Percorso(a_l), doc.toPlainText(), w, cr.width()});
        return;
    }
    if (a_l->wordWrap()) {
        if (TagliatoACapo(fm, testo, cr.width(), cr.height()))
            a_r.append({Percorso(a_l), testo, LarghezzaRighe(fm, testo), cr.width()});
        return;
    }
    const int w = LarghezzaRighe(fm, testo);
    if (w > cr.width() + 1) a_r.append({Percorso(a_l), testo, w, cr.width()});
}

inline void Pulsante(QAbstractButton* a_b, QList<TTaglio>& a_r) {
    const QString testo = SenzaMnemonici(a_b->text());
    if (testo.trimmed().isEmpty() || a_b->width() <= 0) return;
    const QFontMetrics fm(a_b->font());
    const int w = LarghezzaRighe(fm, testo);
    int spazio = 0;
    if (auto* pb = qobject_cast<QPushButton*>(a_b)) {
        QStyleOptionButton opt;
        opt.initFrom(pb);
        opt.text = pb->text();
        opt.icon = pb->icon();
        opt.iconSize = pb->iconSize();
        if (pb->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (pb->menu()) opt.features |= QStyleOptionButton::HasMenu;
        spazio = pb->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, pb).width();
        if (!pb->icon().isNull()) spazio -= pb->iconSize().width() + 4;
        if (pb->menu()) spazio -= pb->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, pb);
    } else if (auto* tb = qobject_cast<QToolButton*>(a_b)) {
        if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        spazio = tb->width() - 4;
        if (!tb->icon().isNull() && tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            spazio -= tb->iconSize().width() + 4;
        if (tb->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !tb->icon().isNull() &&
            fm.height() + tb->iconSize().height() > tb->height() + 1) {
            a_r.append({Percorso(tb), testo, fm.height() + tb->iconSize().height(), tb->height()});
            return;
        }
    } else if (qobject_cast<QCheckBox*>(a_b) || qobject_cast<QRadioButton*>(a_b)) {
        QStyleOptionButton opt;
        opt.initFrom(a_b);
        opt.text = a_b->text();
        opt.icon = a_b->icon();
        opt.iconSize = a_b->iconSize();
        const bool check = qobject_cast<QCheckBox*>(a_b) != nullptr;
        spazio = a_b->style()
                     ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, a_b)
                     .width();
        if (!a_b->icon().isNull()) spazio -= a_b->iconSize().width() + 4;
    } else {
        spazio = a_b->width();
    }
    const int visibile = LarghezzaVisibile(a_b, a_b->rect());
    if (visibile <= 0) {
        if (ParenteInVista(a_b))
            a_r.append({Percorso(a_b), testo, 0, 0, QStringLiteral("lies beyond its parent's edge, out of sight")});
        return;
    }
    spazio -= a_b->width() - visibile;
    if (w > spazio + 1) a_r.append({Percorso(a_b), testo, w, spazio});
}

// The rows of the kit's list as it last drew them.
inline void ListaKit(TQBX_ListView* a_lv, QList<TTaglio>& a_r) {
    const QRect vista = a_lv->viewport()->rect();
    for (int i = 0; i < a_lv->Count(); ++i) {
        TQBX_ListViewItem* item = a_lv->Item(i);
        if (!item || !a_lv->visualRect(a_lv->model()->index(i, 0)).intersects(vista)) continue;
        QList<const TQBX_ListItemText*> testi{&item->TextObject(), &item->DetailObject()};
        for (const auto& t : item->ExtraTexts()) testi << t.get();
        for (const TQBX_ListItemText* t : testi)
            if (!t->DrawnRect.isEmpty() && t->DrawnTextWidth > t->DrawnRect.width() + 0.5)
                a_r.append({Percorso(a_lv) + QStringLiteral("[row %1]").arg(i), t->Text, int(std::ceil(t->DrawnTextWidth)),
                            int(t->DrawnRect.width())});
    }
}

inline void Intestazioni(QHeaderView* a_h, bool a_scorre, QList<TTaglio>& a_r) {
    if (!a_h->isVisible() || !a_h->model()) return;
    const int n = a_h->count();
    for (int s = 0; s < n; ++s) {
        if (a_h->isSectionHidden(s) || a_h->sectionSize(s) <= 0) continue;
        const int pos = a_h->sectionViewportPosition(s);
        if (pos + a_h->sectionSize(s) < 0 || pos > (a_h->orientation() == Qt::Horizontal ? a_h->width() : a_h->height()))
            continue;
        const QString testo = a_h->model()->headerData(s, a_h->orientation(), Qt::DisplayRole).toString();
        if (testo.isEmpty()) continue;
        if (a_h->orientation() != Qt::Horizontal) continue;
        // What the header's style (its style sheet's font and padding included) asks for the title.
        const int w = a_h->sectionSizeHint(s);
        // What of the section the header shows: a column past the view's edge is cut there.
        const int visibile = a_scorre ? a_h->sectionSize(s)
                                      : std::min(pos + a_h->sectionSize(s), a_h->viewport()->width()) - std::max(pos, 0);
        const int spazio = visibile;
        if (w > spazio + 1) a_r.append({Percorso(a_h) + QStringLiteral("[%1]").arg(s), testo, w, spazio});
    }
}

inline void Vista(QAbstractItemView* a_v, QList<TTaglio>& a_r) {
    if (auto* kit = dynamic_cast<TQBX_ListView*>(a_v)) {
        ListaKit(kit, a_r);
        return;
    }
    QAbstractItemModel* m = a_v->model();
    if (!m) return;
    bool aCapo = false;
    if (auto* t = qobject_cast<QTableView*>(a_v)) aCapo = t->wordWrap();
    if (auto* t = qobject_cast<QTreeView*>(a_v)) aCapo = t->wordWrap();
    if (auto* t = qobject_cast<QListView*>(a_v)) aCapo = t->wordWrap();
    const QRect vista = a_v->viewport()->rect();
    // A view that scrolls sideways shows the rest of a column at its edge by the scroll bar.
    const bool scorre = a_v->horizontalScrollBar() && a_v->horizontalScrollBar()->isVisible() &&
                        a_v->horizontalScrollBar()->maximum() > 0;
    const int margine = 2 * (a_v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, a_v) + 1);
    const int righe = std::min(m->rowCount(a_v->rootIndex()), 300);
    const int colonne = std::min(m->columnCount(a_v->rootIndex()), 60);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            const QModelIndex i = m->index(r, c, a_v->rootIndex());
            // What of the cell the view shows: a column past the view's edge is cut there.
            const QRect intero = a_v->visualRect(i);
            if (intero.isEmpty() || !intero.intersects(vista)) continue;
            const QRect rect = scorre ? intero
                                      : QRect(intero.left(), intero.top(),
                                              std::min(intero.right(), vista.right()) -
                                                  std::max(intero.left(), vista.left()) + 1,
                                              intero.height());
            const QString testo = i.data(Qt::DisplayRole).toString();
            if (testo.isEmpty()) continue;
            // A text drawn in no colour is no text on show (an icon's key kept in its cell).
            const QVariant colore = i.data(Qt::ForegroundRole);
            if (colore.canConvert<QBrush>() && colore.value<QBrush>().color().alpha() == 0) continue;
            const QVariant f = i.data(Qt::FontRole);
            const QFontMetrics fm(f.canConvert<QFont>() ? f.value<QFont>() : a_v->font());
            int spazio = rect.width() - margine;
            if (!i.data(Qt::DecorationRole).isNull()) spazio -= a_v->iconSize().width() > 0 ? a_v->iconSize().width() + 4 : 20;
            if (i.data(Qt::CheckStateRole).isValid()) spazio -= 20;
            const bool tagliato = aCapo ? TagliatoACapo(fm, testo, spazio, rect.height())
                                        : LarghezzaRighe(fm, testo) > spazio + 1;
            if (tagliato)
                a_r.append({Percorso(a_v) + QStringLiteral("[%1,%2]").arg(r).arg(c), testo, LarghezzaRighe(fm, testo), spazio});
        }
    if (auto* t = qobject_cast<QTableView*>(a_v)) Intestazioni(t->horizontalHeader(), scorre, a_r);
    if (auto* t = qobject_cast<QTreeView*>(a_v)) Intestazioni(t->header(), scorre, a_r);
}

// The lines of a text view's page, laid out at its width: a line that ends inside a word (a
// letter or digit on both sides of the break) has cut that word in two.
inline void Documento(QTextEdit* a_e, QList<TTaglio>& a_r) {
    QTextDocument* doc = a_e->document();
    if (!doc || doc->isEmpty()) return;
    (void)doc->documentLayout()->documentSize();  // the whole page laid out
    int rotte = 0;
    for (QTextBlock b = doc->begin(); b.isValid() && rotte < 5; b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l) continue;
        const QString t = b.text();
        for (int i = 0; i + 1 < l->lineCount(); ++i) {
            const QTextLine riga = l->lineAt(i);
            const int fine = riga.textStart() + riga.textLength();
            if (fine <= 0 || fine >= t.size() || !t[fine - 1].isLetterOrNumber() || !t[fine].isLetterOrNumber())
                continue;
            int da = fine, a = fine;
            while (da > 0 && t[da - 1].isLetterOrNumber()) --da;
            while (a < t.size() && t[a].isLetterOrNumber()) ++a;
            a_r.append({Percorso(a_e) + QStringLiteral("[block %1]").arg(b.blockNumber()), t.mid(da, a - da), 0, 0,
                        QStringLiteral("is broken in two at the end of a line %1 px wide").arg(int(riga.width()))});
            if (++rotte == 5) break;  // the first few say enough
        }
    }
}

// Whether a_sopra lies over a_w (both in one window): at their first common ancestor the branch of
// a_sopra comes later, so it is painted after.
inline bool DisegnatoSopra(const QWidget* a_sopra, const QWidget* a_w) {
    if (a_sopra == a_w || a_sopra->isAncestorOf(a_w) || a_w->isAncestorOf(a_sopra)) return false;
    for (const QWidget* cs = a_sopra; cs && !cs->isWindow(); cs = cs->parentWidget()) {
        const QWidget* p = cs->parentWidget();
        if (!p || !p->isAncestorOf(a_w)) continue;
        const QWidget* cw = a_w;
        while (cw->parentWidget() != p) cw = cw->parentWidget();
        return p->children().indexOf(const_cast<QWidget*>(cs)) > p->children().indexOf(const_cast<QWidget*>(cw));
    }
    return false;
}

// The window's menu titles that something drawn over them covers in part: each title that a later
// widget of the window lies over whole (a page over the window that lets what is under it show
// beside its own buttons) is compared in the window's picture with and without its menu bar
// (drawn at no opacity): the pixels of its own that it changes there are those that show, against
// those it would change if nothing lay over it. (A panel floating over part of a screen is no cut:
// the titles only, which a page either leaves whole or covers whole.)
inline void Coperti(QWidget* a_finestra, const QList<QWidget*>& a_tutti, QList<TTaglio>& a_r) {
    struct TTesto {
        QWidget* W;
        QRect R;  // in W's coordinates
        QString Testo;
    };
    QList<TTesto> testi;
    for (QWidget* w : a_tutti) {
        auto* mb = qobject_cast<QMenuBar*>(w);
        if (!mb || !mb->isVisible() || mb->window() != a_finestra || mb->width() <= 0 || mb->height() <= 0) continue;
        for (QAction* a : mb->actions())
            if (a->isVisible() && !a->text().isEmpty())
                testi.append({mb, mb->actionGeometry(a), SenzaMnemonici(a->text())});
    }
    if (testi.isEmpty()) return;
    QList<QPair<QWidget*, QRect>> sopra;
    for (QWidget* x : a_tutti)
        if (x->isVisible() && x->window() == a_finestra && !x->testAttribute(Qt::WA_TransparentForMouseEvents))
            sopra.append({x, QRect(x->mapToGlobal(QPoint(0, 0)), x->size())});
    for (const TTesto& t : testi) {
        if (t.W->graphicsEffect() || t.R.isEmpty()) continue;
        const QRect g(t.W->mapToGlobal(t.R.topLeft()), t.R.size());
        // Only under something that lies over the whole of it (a page over the window): a panel
        // floating over part of a screen leaves the rest of it on show as it should.
        bool sovrapposto = false;
        for (const auto& [x, rx] : sopra)
            if (rx.contains(g) && DisegnatoSopra(x, t.W)) {
                sovrapposto = true;
                break;
            }
        if (!sovrapposto) continue;
        // What the text's widget draws of its own: the pixels it paints the same over two grounds.
        QImage a(t.R.size(), QImage::Format_ARGB32), b(t.R.size(), QImage::Format_ARGB32);
        a.fill(QColor(255, 0, 255));
        b.fill(QColor(0, 255, 0));
        t.W->render(&a, QPoint(), QRegion(t.R), QWidget::DrawChildren);
        t.W->render(&b, QPoint(), QRegion(t.R), QWidget::DrawChildren);
        const QRect nellaFinestra(t.W->mapTo(a_finestra, t.R.topLeft()), t.R.size());
        const QImage con = a_finestra->grab(nellaFinestra).toImage();
        auto* nessuna = new QGraphicsOpacityEffect(t.W);
        nessuna->setOpacity(0);
        t.W->setGraphicsEffect(nessuna);
        const QImage senza = a_finestra->grab(nellaFinestra).toImage();
        t.W->setGraphicsEffect(nullptr);
        if (con.size() != a.size() || senza.size() != a.size()) continue;
        // Its ink: those pixels less its ground (its most frequent colour, when it paints one), so
        // that a translucent cover over it dims it and does not cut it.
        QHash<QRgb, int> colori;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) == b.pixel(x, y)) ++colori[a.pixel(x, y)];
        QRgb fondo = 0;
        int massimo = 0;
        for (auto it = colori.cbegin(); it != colori.cend(); ++it)
            if (it.value() > massimo) massimo = it.value(), fondo = it.key();
        const bool conFondo = massimo * 2 > a.width() * a.height();
        int cambierebbe = 0, mostra = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb c = a.pixel(x, y);
                if (c != b.pixel(x, y) || (conFondo && c == fondo) || c == senza.pixel(x, y)) continue;
                ++cambierebbe;
                if (con.pixel(x, y) != senza.pixel(x, y)) ++mostra;
            }
        if (cambierebbe >= 20 && mostra > cambierebbe / 20 && mostra < cambierebbe * 85 / 100)
            a_r.append({Percorso(t.W), t.Testo, 0, 0,
                        QStringLiteral("is covered in part by what lies over it: %1 of its %2 pixels show")
                            .arg(mostra)
                            .arg(cambierebbe)});
    }
}

// Every text of a_radice's visible widgets that does not fit.
inline QList<TTaglio> TestiTagliati(QWidget* a_radice) {
    QList<TTaglio> r;
    if (!a_radice || !a_radice->isVisible()) return r;
    // What a window shows is what it paints: the kit's list knows its rows' room once drawn.
    QWidget* finestra = a_radice->window();
    (void)finestra->grab();
    QList<QWidget*> tutti{a_radice};
    tutti += a_radice->findChildren<QWidget*>();
    // A screen's wait cover ("Preparazione in corso..") hides what lies under it while the screen
    // lays itself out again: that is not on show.
    QList<QWidget*> coperture;
    for (QWidget* w : tutti)
        if (w->isVisible() && w->objectName() == QStringLiteral("rOpaque")) coperture << w;
    const auto coperto = [&](QWidget* a_w) {
        const QRect r(a_w->mapToGlobal(QPoint(0, 0)), a_w->size());
        for (QWidget* c : coperture)
            if (c != a_w && !c->isAncestorOf(a_w) && QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).contains(r)) return true;
        return false;
    };
    for (QWidget* w : tutti) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
        if (!coperture.isEmpty() && coperto(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            Etichetta(l, r);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            Pulsante(b, r);
        else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(w))
            Vista(v, r);
        else if (auto* e = qobject_cast<QTextEdit*>(w))
            Documento(e, r);
    }
    QList<QWidget*> visibili;
    for (QWidget* w : tutti)
        if (w->isVisible() && (coperture.isEmpty() || !coperto(w))) visibili << w;
    // Beside the screen, what of its window lies over it or under it (a menu bar the screen covers).
    if (finestra != a_radice)
        for (QWidget* w : finestra->findChildren<QWidget*>())
            if (w->isVisible() && !a_radice->isAncestorOf(w) && !w->isAncestorOf(a_radice)) visibili << w;
    Coperti(finestra, visibili, r);
    return r;
}

// The windows done with a new size: the beach window lays its hosted views out once its resize
// timer has run (a drag of the border does the work once), then the screen stands still.
inline bool RidimensionamentoFinito() {
    for (QWidget* t : QApplication::topLevelWidgets()) {
        QList<TForm_StatoSpiaggia*> finestre = t->findChildren<TForm_StatoSpiaggia*>();
        finestre << qobject_cast<TForm_StatoSpiaggia*>(t);
        for (TForm_StatoSpiaggia* w : finestre)
            if (w && w->isVisible() && w->TimerResize_Attivo()) return false;
    }
    return true;
}

inline void AttendiIlRidimensionamento() {
    using strada_banco_test::Finche;
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_TRUE(Finche([] { return RidimensionamentoFinito(); }));
    // What the timer queued, the layouts it asked for, and the views' delayed layouts of their
    // rows (run from the event loop as soon as it turns).
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
    EXPECT_TRUE(Finche([] { return strada_banco_test::Fermo(); }));
}

// The desk's two window sizes.
inline const QList<QSize>& Dimensioni() {
    static const QList<QSize> d{QSize(1600, 1000), QSize(1280, 800)};
    return d;
}

// The window at each of the two sizes, its layouts done and drawn, then back to its own size:
// every text of a_schermo (the window itself when null) whole at both.
inline void ControllaTestiInteri(QWidget* a_finestra, const QString& a_dove, QWidget* a_schermo = nullptr) {
    ASSERT_TRUE(a_finestra);
    QPointer<QWidget> finestra(a_finestra);
    QPointer<QWidget> schermo(a_schermo ? a_schermo : a_finestra);
    const QSize prima = a_finestra->size();
    for (const QSize& d : Dimensioni()) {
        if (!finestra || !schermo) return;
        finestra->resize(d);
        AttendiIlRidimensionamento();
        if (!finestra || !schermo) return;
        strada_banco_test::Foto(finestra, a_dove + QStringLiteral("_%1").arg(d.width()));
        QStringList tagli;
        for (const TTaglio& t : TestiTagliati(schermo)) tagli << Descrivi(t);
        EXPECT_TRUE(tagli.isEmpty()) << a_dove.toStdString() << " at " << d.width() << " x " << d.height() << ":\n  "
                                     << tagli.join(QStringLiteral("\n  ")).toStdString();
    }
    if (!finestra) return;
    finestra->resize(prima);
    AttendiIlRidimensionamento();
}

}  // namespace testi_interi_test

namespace testi_interi_test {
// The walk's grab of a screen, and the check of its texts at both sizes.
inline void FotoEControlla(QWidget* a_w, const QString& a_nome) {
    strada_banco_test::Foto(a_w, a_nome);
    if (a_w) ControllaTestiInteri(a_w->window(), a_nome, a_w);
}
}  // namespace testi_interi_test
