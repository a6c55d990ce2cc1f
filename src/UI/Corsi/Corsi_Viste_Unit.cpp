/*
 * Builds and runs the widgets shared by the courses views: bars, buttons, the list of rows and the
 * sliding pages. Riempi turns rows into tree items and leaves key, tag and detail in data roles,
 * which TRigaDelegate reads to measure and paint them and Tag and Righe read to tell rows from
 * headers. The index Riempi reports counts headers too and is meant for RigaAdIndice. Esegui is
 * the common path for errors, and ChiusuraDifferita runs an editor's save and close through it
 * after a short delay.
 */
#include "UI/Corsi/Corsi_Viste_Unit.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Corsi_Viste_Unit_detail {

// Riempi fills the roles of column 0: UserRole holds the key, UserRole + 1 the tag and this one
// the detail.
constexpr int kDettaglio = Qt::UserRole + 3;

// A course or session row: its first line bold, the second plain, the detail below in grey; the
// check box, the mark and the selection as the style draws them. Group rows as the style does.
class TRigaDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* a_p, const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        // Headers carry no tag, so toInt() gives 0 and the style paints them, as it does the other
        // columns.
        if (a_index.column() != 0 || a_index.data(Qt::UserRole + 1).toInt() <= 0) {
            QStyledItemDelegate::paint(a_p, a_option, a_index);
            return;
        }
        QStyleOptionViewItem opt = a_option;
        initStyleOption(&opt, a_index);
        // The display text has its line feeds turned into line separators: the data keeps them.
        const QStringList righe = a_index.data(Qt::DisplayRole).toString().split(u'\n');
        const QString dettaglio = a_index.data(kDettaglio).toString();
        // With the text emptied, the style draws background, selection, check box and icon but no
        // words; the lines are drawn over that below.
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, a_p, w);
        const QRect testo = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).adjusted(4, 0, -4, 0);
        const bool selezionata = opt.state & QStyle::State_Selected;
        QFont grassetto = opt.font;
        grassetto.setBold(true);
        QFont piccolo = opt.font;
        // A font has either a pixel or a point size, and the unset one reads -1. The detail is one
        // unit smaller with a floor: 13 px gives 12, while 9 px stays 9.
        if (opt.font.pixelSize() > 0)
            piccolo.setPixelSize(std::max(9, opt.font.pixelSize() - 1));
        else
            piccolo.setPointSizeF(std::max(7.0, opt.font.pointSizeF() - 1));
        struct TRiga {
            QString Testo;
            QFont Font;
            QColor Colore;
        };
        const QColor normale = opt.palette.color(selezionata ? QPalette::HighlightedText : QPalette::Text);
        QList<TRiga> linee;
        for (int i = 0; i < righe.size(); ++i) linee.append({righe[i], i == 0 ? grassetto : opt.font, normale});
        // Grey would be hard to read on the highlight, so a selected row's detail takes the
        // highlighted text colour.
        if (!dettaglio.isEmpty()) linee.append({dettaglio, piccolo, selezionata ? normale : QColor(0xFF707070)});
        int altezza = 0;
        for (const TRiga& l : linee) altezza += QFontMetrics(l.Font).height();
        // Centres the block of lines: 48 px of text in a 60 px area starts 6 px down. A block
        // taller than the area starts at its top, and the clip cuts what runs over.
        int y = testo.top() + std::max(0, (testo.height() - altezza) / 2);
        a_p->save();
        a_p->setClipRect(testo);
        for (const TRiga& l : linee) {
            const QFontMetrics fm(l.Font);
            a_p->setFont(l.Font);
            a_p->setPen(l.Colore);
            a_p->drawText(QRect(testo.left(), y, testo.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          fm.elidedText(l.Testo, Qt::ElideRight, testo.width()));
            y += fm.height();
        }
        a_p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& a_option, const QModelIndex& a_index) const override {
        QSize size = QStyledItemDelegate::sizeHint(a_option, a_index);
        if (a_index.column() != 0) return size;
        if (a_index.data(Qt::UserRole + 1).toInt() <= 0) {
            // Headers get at least 12 px more than one line of text.
            size.setHeight(std::max(size.height(), a_option.fontMetrics.height() + 12));
            return size;
        }
        QFont grassetto = a_option.font;
        grassetto.setBold(true);
        // Must count the same lines that paint splits, or rows would be cut. One line feed makes
        // two lines, and a detail adds one more.
        const int linee = int(a_index.data(Qt::DisplayRole).toString().count(u'\n')) + 1;
        int altezza = QFontMetrics(grassetto).height() + (linee - 1) * a_option.fontMetrics.height();
        if (!a_index.data(kDettaglio).toString().isEmpty()) altezza += a_option.fontMetrics.height();
        // With 17 px lines, two lines and a detail need 51 + 14 = 65 px; a single line needs 31
        // and is raised to 50.
        size.setHeight(std::max({size.height(), altezza + 14, 50}));
        return size;
    }
};

}  // namespace Corsi_Viste_Unit_detail

namespace CV_D = Corsi_Viste_Unit_detail;

// Either button may be null. A button passed in is moved under the bar, which owns it from then
// on, and a_titolo returns the title label so that the caller can change its text.
QWidget* TCorsi_Viste::BarraSuperiore(QWidget* a_parent, QLabel*& a_titolo, const QString& a_testo,
                                      QPushButton* a_sinistra, QPushButton* a_destra) {
    auto* bar = new QWidget(a_parent);
    bar->setObjectName(u"rToolbarTop"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(50);
    bar->setStyleSheet(u"#rToolbarTop { background: #1F52A1; }"
                       u"#rToolbarTop QLabel { color: white; font-weight: bold; font-size: 16px; }"_s);
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(6, 0, 6, 0);
    // The title stays in the middle whatever the buttons' widths: each side takes the wider one.
    auto* sinistra = new QWidget(bar);
    auto* destra = new QWidget(bar);
    for (auto [lato, pulsante] : {std::pair{sinistra, a_sinistra}, std::pair{destra, a_destra}}) {
        auto* ll = new QHBoxLayout(lato);
        ll->setContentsMargins(0, 0, 0, 0);
        if (pulsante) {
            pulsante->setParent(lato);
            ll->addWidget(pulsante, 0, lato == sinistra ? Qt::AlignLeft : Qt::AlignRight);
        }
        // An empty side keeps this width too, so the title is centred as long as neither button
        // needs more than 110 px.
        lato->setMinimumWidth(110);
    }
    a_titolo = new QLabel(a_testo, bar);
    a_titolo->setObjectName(u"txtToolbarTop_Title"_s);
    a_titolo->setAlignment(Qt::AlignCenter);
    l->addWidget(sinistra);
    l->addWidget(a_titolo, 1);
    l->addWidget(destra);
    return bar;
}

QPushButton* TCorsi_Viste::PulsanteBarra(const QString& a_testo, QWidget* a_parent) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton { color: white; background: transparent; border: none; font-size: 14px;"
                     u" padding: 6px 10px; }"
                     u"QPushButton:pressed { color: #BBDEFB; } QPushButton:disabled { color: #90A4AE; }"_s);
    return b;
}

QPushButton* TCorsi_Viste::PulsanteInferiore(const QString& a_testo, QWidget* a_parent) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setMinimumSize(110, 36);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QWidget* TCorsi_Viste::BarraInferiore(QWidget* a_parent, const QString& a_nome) {
    auto* bar = new QWidget(a_parent);
    bar->setObjectName(a_nome);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(54);
    // The object name doubles as the style sheet selector, so a_nome must be a plain identifier
    // and the object must not be renamed later.
    bar->setStyleSheet(u"#%1 { background: #F3F3F3; border-top: 1px solid #D0D0D0; }"_s.arg(a_nome));
    return bar;
}

// Column 0 shows the row, column 1 holds the detail and is hidden, and column 2, when asked for,
// takes the row widgets of Riempi.
QTreeWidget* TCorsi_Viste::NuovoElenco(QWidget* a_parent, int a_colonne) {
    auto* lv = new QTreeWidget(a_parent);
    lv->setObjectName(u"lv"_s);
    lv->setColumnCount(a_colonne);
    lv->setHeaderHidden(true);
    lv->setRootIsDecorated(false);
    lv->setIndentation(0);
    // Headers, single lines and rows with a detail differ in height, so the view has to ask
    // sizeHint for each one.
    lv->setUniformRowHeights(false);
    lv->setIconSize(QSize(36, 36));
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->header()->setStretchLastSection(false);
    lv->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < a_colonne; ++c) lv->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    lv->setStyleSheet(u"QTreeWidget { font-size: 13px; }"_s);
    // The view does not take ownership of a delegate; the parent given here frees it.
    lv->setItemDelegate(new CV_D::TRigaDelegate(lv));
    // The detail is drawn under a row's lines.
    if (a_colonne > 1) lv->setColumnHidden(1, true);
    return lv;
}

// Keys and items go together: a tag left in the map would point to a row that no longer exists.
void TCorsi_Viste::Svuota(QTreeWidget* a_lv, QHash<int, QString>& a_tagKey) {
    a_tagKey.clear();
    a_lv->setUpdatesEnabled(false);
    a_lv->clear();
    a_lv->setUpdatesEnabled(true);
}

// Reports where a_select is but does not select it; the caller does that with the index. It stays
// -1 when the key is empty or not found.
void TCorsi_Viste::Riempi(QTreeWidget* a_lv, const QList<TCorsi_RigaElenco>& a_rows, QHash<int, QString>& a_tagKey,
                          const QString& a_select, int& a_selectIndex, const QImage& a_image,
                          const std::function<QWidget*(const QString&)>& a_rowWidget) {
    a_selectIndex = -1;
    Svuota(a_lv, a_tagKey);
    // Svuota has just turned updates on again, so they are turned off once more for the filling.
    a_lv->setUpdatesEnabled(false);
    const QIcon icon = a_image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(a_image));
    QTreeWidgetItem* group = nullptr;
    int index = 0;
    for (const TCorsi_RigaElenco& r : a_rows) {
        if (r.Header) {
            group = new QTreeWidgetItem(a_lv, QStringList{r.Text});
            // Enabled but not selectable, so a click on a header does not make it the current
            // selection.
            group->setFlags(Qt::ItemIsEnabled);
            group->setFirstColumnSpanned(true);
            QFont f = group->font(0);
            f.setBold(true);
            group->setFont(0, f);
            group->setForeground(0, QColor(0xFF1F52A1));
            group->setBackground(0, QColor(0xFFE8EEF7));
            group->setExpanded(true);
            ++index;
            continue;
        }
        // Rows go under the last header seen; those that come before any header stay at the top
        // level.
        auto* item = group ? new QTreeWidgetItem(group, QStringList{r.Text, r.Detail})
                           : new QTreeWidgetItem(a_lv, QStringList{r.Text, r.Detail});
        // Tags start at 1 because 0 marks an item without one. They count rows only, while index
        // counts headers as well: for a header followed by A and B, B has tag 2 and index 2, and
        // under a second header C has tag 3 and index 4.
        const int tag = int(a_tagKey.size()) + 1;
        a_tagKey.insert(tag, r.Key);
        item->setData(0, Qt::UserRole, r.Key);
        item->setData(0, Qt::UserRole + 1, tag);
        item->setData(0, CV_D::kDettaglio, r.Detail);
        if (!icon.isNull()) item->setIcon(0, icon);
        // The tree takes ownership of the widget, so a_rowWidget must return a new one at each
        // call.
        if (a_rowWidget && a_lv->columnCount() > 2) a_lv->setItemWidget(item, 2, a_rowWidget(r.Key));
        // If a key occurs twice, the last row that has it wins.
        if (!a_select.isEmpty() && r.Key == a_select) a_selectIndex = index;
        ++index;
    }
    // Comes after the rows are in, so that all the groups stand open.
    a_lv->expandAll();
    a_lv->setUpdatesEnabled(true);
}

// Walks the tree in the order in which Riempi counted: a header, then its rows, then the next
// header. An index of -1 or past the end matches nothing and gives null.
QTreeWidgetItem* TCorsi_Viste::RigaAdIndice(QTreeWidget* a_lv, int a_index) {
    int index = 0;
    for (int g = 0; g < a_lv->topLevelItemCount(); ++g) {
        QTreeWidgetItem* top = a_lv->topLevelItem(g);
        if (index++ == a_index) return top;
        for (int i = 0; i < top->childCount(); ++i)
            if (index++ == a_index) return top->child(i);
    }
    return nullptr;
}

QList<QTreeWidgetItem*> TCorsi_Viste::Righe(const QTreeWidget* a_lv) {
    QList<QTreeWidgetItem*> rows;
    for (int g = 0; g < a_lv->topLevelItemCount(); ++g) {
        QTreeWidgetItem* top = a_lv->topLevelItem(g);
        // A top-level item may be a header or a row without a group, and the tag tells which.
        // Children need no test, since Riempi puts headers at the top level only.
        if (Tag(top) > 0) rows << top;
        for (int i = 0; i < top->childCount(); ++i) rows << top->child(i);
    }
    return rows;
}

int TCorsi_Viste::Tag(const QTreeWidgetItem* a_item) { return a_item ? a_item->data(0, Qt::UserRole + 1).toInt() : 0; }

void TCorsi_Viste::Scorri(QStackedWidget* a_pages, QWidget* a_page, bool a_back) {
    if (!a_pages || !a_page) return;
    // Decided before the page is changed, because afterwards the current widget is a_page in any
    // case.
    const bool animate = a_pages->currentWidget() != a_page && a_pages->isVisible();
    a_pages->setCurrentWidget(a_page);
    if (!animate) return;
    const int w = a_pages->width();
    auto* a = new QPropertyAnimation(a_page, "pos", a_page);
    a->setDuration(200);
    a->setEasingCurve(QEasingCurve::OutCubic);
    // In a stack 800 px wide, going forward starts the page at x = 800 and going back at x = -800;
    // both end at 0.
    a->setStartValue(QPoint(a_back ? -w : w, 0));
    a->setEndValue(QPoint(0, 0));
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TCorsi_Viste::Messaggio(const QString& a_text) {
    // With no dialog service set, the message is dropped without an error.
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

// Runs a_fn and lets no C++ exception out, which matters because an exception must not pass
// through Qt's event handling. A failure is logged under a_origine first and then shown to the
// user.
void TCorsi_Viste::Esegui(const QString& a_origine, const std::function<void()>& a_fn) {
    QString errore;
    try {
        a_fn();
        return;
    } catch (const std::exception& e) {
        errore = ExceptionMessageText(e);
    } catch (...) {
        errore = u"Errore sconosciuto."_s;
    }
    TUIExceptionGuard::Registra(a_origine, errore);
    Messaggio(errore);
}

// Closes an editor 100 ms after the request, saving first if a_salva is set. a_salvataggio returns
// an error text, or an empty one on success. An error text or an exception is shown and leaves the
// editor open for another try.
void TCorsi_Viste::ChiusuraDifferita(const QString& a_origine, QWidget* a_editor, bool& a_inCorso, bool a_salva,
                                     const std::function<QString()>& a_salvataggio,
                                     const std::function<void()>& a_chiuso) {
    // A second request while one waits is ignored, so a double click saves once.
    if (a_inCorso) return;
    a_inCorso = true;
    // The flag is kept by address and written when the timer fires, so it must live as long as the
    // editor does, typically as its member.
    bool* inCorso = &a_inCorso;
    TTimerOneShot::Start(100, a_editor, [a_editor, a_origine, inCorso, a_salva, a_salvataggio, a_chiuso] {
        a_editor->setFocus();  // the fields let go of the focus, and of the on-screen keyboard
        bool chiudi = false;
        Esegui(a_origine, [&] {
            if (a_salva) {
                const QString errore = a_salvataggio();
                if (!errore.isEmpty()) {
                    Messaggio(errore);
                    // Leaves the inner function only: chiudi stays false and the flag is still
                    // cleared below.
                    return;
                }
            }
            chiudi = true;
        });
        *inCorso = false;
        // Comes last, after the flag is cleared, because a_chiuso may destroy the editor and the
        // flag with it. It has an Esegui of its own, so a failure here is reported too.
        if (chiudi) Esegui(a_origine, a_chiuso);
    });
}
