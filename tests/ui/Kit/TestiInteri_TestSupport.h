#pragma once
// Whether a screen shows its texts whole: every visible label, button, check box, list row and
// table cell or header whose text does not wrap must fit its box (its text's width, as
// QFontMetrics measures it, within the room the widget draws it in). A text that wraps fits when
// its lines fit the box's height. The check runs at the desk's two window sizes, 1600 x 1000 and
// 1280 x 800, and gives the window its size back afterwards.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "StradaBanco_TestSupport.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"

namespace testi_interi_test {

// A text that does not fit: where, what, how wide it is and how much room it has.
struct TTaglio {
    QString Dove;
    QString Testo;
    int Larghezza = 0;
    int Spazio = 0;
};

inline QString Descrivi(const TTaglio& a_t) {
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
    // outside is not on show.
    const int visibile = LarghezzaVisibile(a_l, cr);
    if (visibile <= 0) return;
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
    if (visibile <= 0) return;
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

// Every text of a_radice's visible widgets that does not fit.
inline QList<TTaglio> TestiTagliati(QWidget* a_radice) {
    QList<TTaglio> r;
    if (!a_radice || !a_radice->isVisible()) return r;
    // What a window shows is what it paints: the kit's list knows its rows' room once drawn.
    (void)a_radice->grab();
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
    }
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
