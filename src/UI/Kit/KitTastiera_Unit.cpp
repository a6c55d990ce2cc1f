#include "UI/Kit/KitTastiera_Unit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"

using namespace Qt::StringLiterals;

// The frame drawn around the focused control: a see-through widget over the window, above
// everything, that the mouse passes through.
class TKitCorniceFuoco final : public QWidget {
public:
    explicit TKitCorniceFuoco(QWidget* a_parent) : QWidget(a_parent) {
        setObjectName(u"KitCorniceFuoco"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAttribute(Qt::WA_NoSystemBackground, true);
        setAttribute(Qt::WA_TranslucentBackground, true);
        setFocusPolicy(Qt::NoFocus);
    }
    // a_bersaglio: the control's rectangle in this widget's coordinates.
    void ImpostaBersaglio(const QRect& a_bersaglio) {
        if (a_bersaglio == FBersaglio) return;
        FBersaglio = a_bersaglio;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = TKitStyle::kFuoco_Spessore;
        const qreal d = TKitStyle::kFuoco_Distanza + s / 2.0;
        const QRectF r = QRectF(FBersaglio).adjusted(-d, -d, d, d);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(TKitStyle::Colore(TKitStyle::kFuoco_Alone), s + 2));
        p.drawRoundedRect(r, TKitStyle::kFuoco_Raggio, TKitStyle::kFuoco_Raggio);
        p.setPen(QPen(TKitStyle::Colore(TKitStyle::kFuoco_Colore), s));
        p.drawRoundedRect(r, TKitStyle::kFuoco_Raggio, TKitStyle::kFuoco_Raggio);
    }

private:
    QRect FBersaglio;
};

namespace KitTastiera_Unit_detail {

constexpr const char* kProprietaChiusura = "kitTastieraChiusura";

QHash<const QAbstractItemView*, std::function<void(int)>>& Righe() {
    static QHash<const QAbstractItemView*, std::function<void(int)>> r;
    return r;
}

// The widgets drawn as buttons, with their captions.
QHash<const QWidget*, QPointer<QLabel>>& Disegnati() {
    static QHash<const QWidget*, QPointer<QLabel>> d;
    return d;
}

QAbstractItemView* ListaARighe(QWidget* a_w) {
    auto* v = qobject_cast<QAbstractItemView*>(a_w);
    return v && Righe().contains(v) ? v : nullptr;
}

// The widget's rectangle in its window's coordinates.
QRect InFinestra(const QWidget* a_w, const QWidget* a_finestra) {
    return QRect(a_w->mapTo(a_finestra, QPoint(0, 0)), a_w->size());
}

// The scroll box's viewport that a_w lies in, or null.
const QWidget* ViewportCheLoContiene(const QWidget* a_w) {
    for (const QWidget* p = a_w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return p;
    return nullptr;
}

// The widget that takes a_w's mouse presses: itself, or for one that lets the mouse through (a
// tile whose list takes the press) its first ancestor that does not.
const QWidget* PrendeIlMouse(const QWidget* a_w) {
    const QWidget* w = a_w;
    while (w && !w->isWindow() && w->testAttribute(Qt::WA_TransparentForMouseEvents)) w = w->parentWidget();
    return w;
}

// Whether the mouse meets a_w (or one of its children, or what takes its presses) at that point
// of its window.
bool InCimaAl(const QWidget* a_w, QWidget* a_finestra, QPoint a_p) {
    if (!a_finestra->rect().contains(a_p)) return false;
    const QWidget* t = a_finestra->childAt(a_p);
    if (!t) t = a_finestra;
    return t == a_w || a_w->isAncestorOf(t) || t == PrendeIlMouse(a_w);
}

// Inside a list's or grid's viewport: an editor of a cell, which the list walks itself, unless it
// is a button a row shows.
bool DentroUnaLista(const QWidget* a_w) {
    if (qobject_cast<const QAbstractButton*>(a_w)) return false;
    for (const QWidget* p = a_w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* v = qobject_cast<const QAbstractItemView*>(p->parentWidget()); v && v->viewport() == p) return true;
    return false;
}

// An inner part of a control made of several (the edit of a spin box or combo box, a cell's
// editor): the control is the stop, or the part is the list's own.
bool DentroUnComposto(const QWidget* a_w) {
    for (const QWidget* p = a_w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)) return true;
    return DentroUnaLista(a_w);
}

// A control Tab may stop at, before the check that nothing covers it.
bool Candidato(const QWidget* a_w, const QWidget* a_finestra) {
    if (a_w->isWindow() || a_w->window() != a_finestra) return false;
    // Every button the mouse can press is a stop, also one that a click leaves without the focus;
    // not the inner buttons of Qt's own controls.
    const bool pulsante = qobject_cast<const QAbstractButton*>(a_w) && !a_w->objectName().startsWith(u"qt_"_s) &&
                          !qobject_cast<const QTabBar*>(a_w->parentWidget()) &&
                          !qobject_cast<const QLineEdit*>(a_w->parentWidget());
    if ((!pulsante && !(a_w->focusPolicy() & Qt::TabFocus)) || a_w->focusProxy()) return false;
    if (!a_w->isVisible() || !a_w->isEnabled()) return false;
    if (qobject_cast<const QScrollBar*>(a_w)) return false;
    // A box that only scrolls is no stop (its controls are); lists, grids and text areas are.
    if (qobject_cast<const QAbstractScrollArea*>(a_w) && !qobject_cast<const QAbstractItemView*>(a_w) &&
        !qobject_cast<const QTextEdit*>(a_w) && !qobject_cast<const QPlainTextEdit*>(a_w))
        return false;
    return !DentroUnComposto(a_w);
}

// Reading order: lines from the top (two controls share a line when each one's middle lies within
// the other's height), left to right in a line.
struct TVoce {
    QWidget* W;
    QRect R;
};
void OrdinaDiLettura(std::vector<TVoce>& a_v) {
    std::stable_sort(a_v.begin(), a_v.end(), [](const TVoce& a, const TVoce& b) {
        if (a.R.center().y() != b.R.center().y()) return a.R.center().y() < b.R.center().y();
        return a.R.x() < b.R.x();
    });
    const auto stessaRiga = [](const QRect& a, const QRect& b) {
        return b.center().y() >= a.top() && b.center().y() <= a.bottom() && a.center().y() >= b.top() &&
               a.center().y() <= b.bottom();
    };
    size_t i = 0;
    while (i < a_v.size()) {
        size_t j = i + 1;
        while (j < a_v.size() && stessaRiga(a_v[i].R, a_v[j].R)) ++j;
        std::stable_sort(a_v.begin() + ptrdiff_t(i), a_v.begin() + ptrdiff_t(j),
                         [](const TVoce& a, const TVoce& b) { return a.R.x() < b.R.x(); });
        i = j;
    }
}

// How surely the button closes its page: 4 marked, 3 a cancel, 2 a close, 1 a back, 0 none
// (-1: marked as never pressed by Esc).
int Forza(const QWidget* a_b, QString t) {
    const QVariant segno = a_b->property(kProprietaChiusura);
    if (segno.isValid()) return segno.toBool() ? 4 : -1;
    int f = 0;
    if (auto* box = qobject_cast<const QDialogButtonBox*>(a_b->parentWidget());
        box && qobject_cast<const QAbstractButton*>(a_b) &&
        box->buttonRole(static_cast<QAbstractButton*>(const_cast<QWidget*>(a_b))) == QDialogButtonBox::RejectRole)
        f = 3;
    t.remove(u'&');
    t = t.trimmed();
    while (!t.isEmpty() && QStringView(u"‹<←«").contains(t.front())) t = t.mid(1).trimmed();
    while (!t.isEmpty() && QStringView(u"›>→»").contains(t.back())) t.chop(1);
    t = t.trimmed().toLower();
    static const QHash<QString, int> kTesti = {
        {u"annulla"_s, 3}, {u"cancel"_s, 3}, {u"annulla e chiudi"_s, 3}, {u"chiudi"_s, 2}, {u"close"_s, 2},
        {u"esci"_s, 2},    {u"indietro"_s, 1}, {u"back"_s, 1},
    };
    f = std::max(f, kTesti.value(t, 0));
    // The name's last word (a layout word after it aside): "sbtnToolbarCancel", "btnEsci_Landscape_Tablet".
    static const QRegularExpression kNome(
        u"(?:(?:^|(?<=_))(annulla|cancel|chiudi|close|esci|indietro|back)|(?:^|(?<=[a-z0-9_]))(Annulla|Cancel|Chiudi|Close|Esci|Indietro|Back))"
        u"(?:_(?:Landscape|Portrait|Tablet|Phone|AltoDestra|AltoSinistra))*$"_s);
    if (const QRegularExpressionMatch m = kNome.match(a_b->objectName()); m.hasMatch()) {
        const QString w = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toLower();
        const int n = w == u"annulla"_s || w == u"cancel"_s ? 3 : w == u"indietro"_s || w == u"back"_s ? 1 : 2;
        f = std::max(f, n);
    }
    return f;
}

// +1 when a_a lies on a layer stacked over a_b's (their branches overlap and a_a's is raised
// above), -1 the other way round, 0 on one layer.
int Sopra(const QWidget* a_a, const QWidget* a_b) {
    QList<const QWidget*> ramoA;
    for (const QWidget* w = a_a; w; w = w->isWindow() ? nullptr : w->parentWidget()) ramoA << w;
    const QWidget* figlioB = a_b;
    for (const QWidget* p = a_b->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        const int k = int(ramoA.indexOf(p));
        if (k > 0) {
            const QWidget* figlioA = ramoA[k - 1];
            if (figlioA == figlioB || !figlioA->geometry().intersects(figlioB->geometry())) return 0;
            const QObjectList& figli = p->children();
            return figli.indexOf(figlioA) > figli.indexOf(figlioB) ? 1 : -1;
        }
        figlioB = p;
    }
    return 0;
}

}  // namespace KitTastiera_Unit_detail

namespace KT_D = KitTastiera_Unit_detail;

bool TKitTastiera::TFermata::operator==(const TFermata& a_o) const { return W == a_o.W && Riga == a_o.Riga; }

TKitTastiera*& TKitTastiera::Corrente() {
    static TKitTastiera* t = nullptr;
    return t;
}

TKitTastiera* TKitTastiera::Istanza() { return Corrente(); }

TKitTastiera::TKitTastiera() : QObject(qApp), FTimerCornice(new QTimer(this)) {
    setObjectName(u"KitTastiera"_s);
    FTimerCornice->setInterval(100);
    connect(FTimerCornice, &QTimer::timeout, this, [this] { AggiornaCornice(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* a_prima, QWidget* a_ora) { FocusCambiato(a_prima, a_ora); });
    qApp->installEventFilter(this);
}

TKitTastiera::~TKitTastiera() {
    if (qApp) qApp->removeEventFilter(this);
    if (Corrente() == this) Corrente() = nullptr;
    delete FCornice.data();
}

void TKitTastiera::Installa(QObject* a_proprietario) {
    CheckMainThread();
    if (!a_proprietario || !qApp) return;
    if (!Corrente()) Corrente() = new TKitTastiera();
    TKitTastiera* t = Corrente();
    ++t->FProprietari;
    QPointer<TKitTastiera> tastiera(t);
    connect(a_proprietario, &QObject::destroyed, t, [tastiera] {
        if (!tastiera || --tastiera->FProprietari > 0) return;
        // Off at once; freed once the event that destroyed the owner is over.
        qApp->removeEventFilter(tastiera);
        if (Corrente() == tastiera) Corrente() = nullptr;
        if (tastiera->FCornice) tastiera->FCornice->hide();
        tastiera->FTimerCornice->stop();
        tastiera->deleteLater();
    });
}

void TKitTastiera::SegnaChiusura(QAbstractButton* a_pulsante, bool a_chiude) {
    if (a_pulsante) a_pulsante->setProperty(KT_D::kProprietaChiusura, a_chiude);
}

void TKitTastiera::PulsanteDisegnato(QWidget* a_w, QLabel* a_didascalia) {
    if (!a_w) return;
    const QWidget* chiave = a_w;
    if (!KT_D::Disegnati().contains(chiave))
        connect(a_w, &QObject::destroyed, qApp, [chiave] { KT_D::Disegnati().remove(chiave); });
    KT_D::Disegnati().insert(chiave, a_didascalia);
}

void TKitTastiera::RigheComeFermate(QAbstractItemView* a_lista, std::function<void(int)> a_premi) {
    if (!a_lista) return;
    const QAbstractItemView* chiave = a_lista;
    if (!KT_D::Righe().contains(chiave))
        connect(a_lista, &QObject::destroyed, qApp, [chiave] { KT_D::Righe().remove(chiave); });
    KT_D::Righe().insert(chiave, std::move(a_premi));
}

bool TKitTastiera::Raggiungibile(const QWidget* a_w) {
    if (!a_w || !a_w->isVisible() || !a_w->isEnabled()) return false;
    QWidget* finestra = a_w->window();
    if (a_w == finestra) return true;
    for (const QWidget* p = a_w; p && p != finestra; p = p->parentWidget())
        if (auto* e = qobject_cast<const QGraphicsOpacityEffect*>(p->graphicsEffect()); e && e->isEnabled() && e->opacity() < 0.05)
            return false;
    // The part its ancestors let show.
    QRect visibile = KT_D::InFinestra(a_w, finestra);
    for (const QWidget* p = a_w->parentWidget(); p && p != finestra; p = p->parentWidget())
        visibile &= KT_D::InFinestra(p, finestra);
    visibile &= finestra->rect();
    if (visibile.width() < 2 || visibile.height() < 2) {
        // Scrolled out of its scroll box: reachable as the box is (focusing it scrolls it in). A
        // list does not scroll to a row's button, so one out of its sight is not.
        const QWidget* vp = KT_D::ViewportCheLoContiene(a_w);
        return vp && qobject_cast<const QScrollArea*>(vp->parentWidget()) && vp->isVisible() && Raggiungibile(vp);
    }
    return KT_D::InCimaAl(a_w, finestra, visibile.center());
}

QList<TKitTastiera::TFermata> TKitTastiera::Fermate(QWidget* a_finestra) {
    QList<TFermata> out;
    if (!a_finestra) return out;
    std::vector<KT_D::TVoce> voci;
    for (QWidget* w : a_finestra->findChildren<QWidget*>())
        if (KT_D::Candidato(w, a_finestra) && Raggiungibile(w)) voci.push_back({w, KT_D::InFinestra(w, a_finestra)});
    KT_D::OrdinaDiLettura(voci);
    for (const KT_D::TVoce& v : voci) {
        QAbstractItemView* lista = KT_D::ListaARighe(v.W);
        bool righe = false;
        if (lista && lista->model()) {
            const QAbstractItemModel* m = lista->model();
            const auto* lv = qobject_cast<const QListView*>(lista);
            for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r) {
                if (lv && lv->isRowHidden(r)) continue;
                const Qt::ItemFlags f = m->flags(m->index(r, 0, lista->rootIndex()));
                if (!(f & Qt::ItemIsEnabled) || !(f & Qt::ItemIsSelectable)) continue;
                out.append({v.W, r});
                righe = true;
            }
        }
        if (!righe) out.append({v.W, -1});
    }
    return out;
}

QWidget* TKitTastiera::PulsanteChiusura(QWidget* a_finestra) {
    if (!a_finestra) return nullptr;
    // The main window's own content under its pages is never closed.
    const auto* mw = qobject_cast<const QMainWindow*>(a_finestra);
    const QWidget* base = mw ? mw->centralWidget() : nullptr;
    struct TC {
        QWidget* B;
        int Forza;
    };
    std::vector<TC> c;
    const auto valuta = [&](QWidget* a_b, const QString& a_testo) {
        if (a_b->window() != a_finestra || (base && base->isAncestorOf(a_b))) return;
        if (!a_b->isVisible() || !a_b->isEnabled()) return;
        const int f = KT_D::Forza(a_b, a_testo);
        if (f > 0 && Raggiungibile(a_b)) c.push_back({a_b, f});
    };
    for (QAbstractButton* b : a_finestra->findChildren<QAbstractButton*>()) valuta(b, b->text());
    for (auto i = KT_D::Disegnati().cbegin(); i != KT_D::Disegnati().cend(); ++i) {
        auto* w = const_cast<QWidget*>(i.key());
        // One that takes no focus is drawn disabled.
        if (i.value() && w->focusPolicy() != Qt::NoFocus && a_finestra->isAncestorOf(w)) valuta(w, i.value()->text());
    }
    // Those on a pop-up over another's layer only.
    std::vector<TC> inCima;
    for (const TC& x : c) {
        bool sotto = false;
        for (const TC& y : c)
            if (y.B != x.B && KT_D::Sopra(y.B, x.B) > 0) {
                sotto = true;
                break;
            }
        if (!sotto) inCima.push_back(x);
    }
    const TC* scelto = nullptr;
    for (const TC& x : inCima) {
        if (!scelto || x.Forza > scelto->Forza) {
            scelto = &x;
            continue;
        }
        if (x.Forza < scelto->Forza) continue;
        // The first in reading order.
        const QRect a = KT_D::InFinestra(x.B, a_finestra), b = KT_D::InFinestra(scelto->B, a_finestra);
        if (a.y() < b.y() || (a.y() == b.y() && a.x() < b.x())) scelto = &x;
    }
    return scelto ? scelto->B : nullptr;
}

QWidget* TKitTastiera::Cornice() const { return FCornice.data(); }

bool TKitTastiera::CorniceVisibile() const { return FCornice && FCornice->isVisible(); }

bool TKitTastiera::eventFilter(QObject* a_obj, QEvent* a_event) {
    switch (a_event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            // The mouse drives now: the frame goes, and the keyboard starts again from the focus.
            FUltima = nullptr;
            if (FDaTastiera) {
                FDaTastiera = false;
                AggiornaCornice();
            }
            break;
        case QEvent::Show:
            // A window of ours that shows takes the keyboard (the window manager does it where
            // there is one).
            if (a_obj->isWidgetType() && static_cast<QWidget*>(a_obj)->isWindow()) PrimaDiUnaFinestra(static_cast<QWidget*>(a_obj));
            break;
        case QEvent::Hide:
            // A window of ours that goes leaves the keyboard to the window it lay over (the
            // window manager does it where there is one).
            if (a_obj->isWidgetType() && static_cast<QWidget*>(a_obj)->isWindow()) DopoUnaFinestra(static_cast<QWidget*>(a_obj));
            break;
        case QEvent::KeyPress: {
            bool gestito = false;
            (void)TUIExceptionGuard::Esegui(u"KitTastiera"_s, [&] { gestito = TastoPremuto(a_obj, static_cast<QKeyEvent*>(a_event)); });
            return gestito;
        }
        default:
            break;
    }
    return false;
}

bool TKitTastiera::TastoPremuto(QObject* a_obj, QKeyEvent* a_k) {
    if (!a_obj->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(a_obj);
    QWidget* finestra = w->window();
    if (!finestra || finestra->windowType() == Qt::Popup || finestra->windowType() == Qt::ToolTip) return false;
    const Qt::KeyboardModifiers mod = a_k->modifiers() & ~Qt::KeypadModifier;
    QWidget* fuoco = QApplication::focusWidget();
    // The first delivery of the key: to the focus, or to the window when nothing has it.
    const bool primo = w == fuoco || (!fuoco && w->isWindow());
    // A key used: the keyboard drives, and the frame shows where the focus is (Qt's own focus
    // moves when a page hides are no sign of it).
    if (primo && !FDaTastiera) {
        FDaTastiera = true;
        AggiornaCornice();
    }
    switch (a_k->key()) {
        case Qt::Key_Escape:
            // Once the key has gone up to the window with nothing below taking it.
            if (mod != Qt::NoModifier || !w->isWindow() || FInoltroAllaFinestra) return false;
            return Esc(finestra, a_k);
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (!primo || (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
            const bool avanti = a_k->key() == Qt::Key_Tab && !(mod & Qt::ShiftModifier);
            if (fuoco) {
                // A cell's editor is the grid's own; a grid whose cells are edited walks them with
                // Tab while it can move, one that only shows them lets Tab go on.
                if (KT_D::DentroUnaLista(fuoco)) return false;
                if (auto* v = qobject_cast<QAbstractItemView*>(fuoco); v && !KT_D::ListaARighe(v) && v->tabKeyNavigation() && v->model() &&
                                                                       v->editTriggers() != QAbstractItemView::NoEditTriggers) {
                    const QModelIndex i = v->currentIndex();
                    const QAbstractItemModel* m = v->model();
                    if (i.isValid()) {
                        const bool ultima = i.row() == m->rowCount(i.parent()) - 1 && i.column() == m->columnCount(i.parent()) - 1;
                        const bool prima = i.row() == 0 && i.column() == 0;
                        if (avanti ? !ultima : !prima) return false;
                    }
                }
                if (auto* t = qobject_cast<QTextEdit*>(fuoco); t && !t->tabChangesFocus() && !t->isReadOnly()) return false;
                if (auto* t = qobject_cast<QPlainTextEdit*>(fuoco); t && !t->tabChangesFocus() && !t->isReadOnly()) return false;
            }
            FDaTastiera = true;
            (void)Sposta(finestra, avanti);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            if (!primo || !fuoco || (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
            // A control something now covers takes no press: the keyboard goes to what is on top.
            if (!Raggiungibile(fuoco)) {
                FDaTastiera = true;
                (void)Sposta(finestra, true);
                return true;
            }
            if (QAbstractItemView* lista = KT_D::ListaARighe(fuoco)) {
                const QModelIndex i = lista->currentIndex();
                if (!i.isValid() || !(lista->model()->flags(i) & Qt::ItemIsSelectable)) return a_k->key() != Qt::Key_Space;
                if (a_k->isAutoRepeat()) return true;
                FDaTastiera = true;
                const auto premi = KT_D::Righe().value(lista);
                if (premi) premi(i.row());
                return true;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(fuoco); b && a_k->key() != Qt::Key_Space) {
                FDaTastiera = true;
                if (!a_k->isAutoRepeat()) b->click();
                return true;
            }
            if (a_k->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(fuoco)) FDaTastiera = true;
            return false;
        }
        default:
            return false;
    }
}

bool TKitTastiera::Esc(QWidget* a_finestra, QKeyEvent* a_k) {
    const bool dialogo = qobject_cast<QDialog*>(a_finestra) != nullptr;
    // The window's own use of the key first (the beach window's floating panels); a dialog's own
    // is its rejection, which comes after its cancel button.
    if (!dialogo) {
        FInoltroAllaFinestra = true;
        a_k->accept();
        QPointer<QWidget> vivo(a_finestra);
        (void)QCoreApplication::sendEvent(a_finestra, a_k);
        FInoltroAllaFinestra = false;
        if (a_k->isAccepted() || !vivo) return true;
    }
    // A press still to run (a save under way): the page stays.
    if (TButtonClickGuard::PendingSender()) return true;
    if (QWidget* b = PulsanteChiusura(a_finestra)) {
        if (auto* pulsante = qobject_cast<QAbstractButton*>(b)) {
            pulsante->click();
        } else {
            // A drawn button presses on Enter, through its own handling.
            QKeyEvent premi(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QKeyEvent lascia(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QPointer<QWidget> vivo(b);
            QCoreApplication::sendEvent(b, &premi);
            if (vivo) QCoreApplication::sendEvent(b, &lascia);
        }
        return true;
    }
    return !dialogo;
}

bool TKitTastiera::Sposta(QWidget* a_finestra, bool a_avanti) {
    const QList<TFermata> fermate = Fermate(a_finestra);
    const int n = int(fermate.size());
    if (n == 0) return false;
    QWidget* da = QApplication::focusWidget();
    if (da && da->window() != a_finestra) da = nullptr;
    if (!da && FUltima && FUltima->window() == a_finestra) da = FUltima;
    constexpr int kNessuna = -2;
    int i = kNessuna;
    // The stop the focus is on: itself, else the control it is a part of.
    int propria = -1;
    for (int k = 0; da && k < n && propria < 0; ++k)
        if (fermate[k].W == da) propria = k;
    if (da) {
        for (int k = propria < 0 ? 0 : propria; k < n; ++k) {
            QWidget* s = fermate[k].W;
            if (s != da && !s->isAncestorOf(da)) continue;
            if (fermate[k].Riga < 0) {
                i = k;
                break;
            }
            // A list of rows: the current one, or just before its rows when none is current.
            const int corrente = static_cast<QAbstractItemView*>(s)->currentIndex().row();
            int j = k;
            while (j < n && fermate[j].W == s && fermate[j].Riga != corrente) ++j;
            i = j < n && fermate[j].W == s ? j : (a_avanti ? k - 1 : k);
            break;
        }
    }
    int prossima;
    if (i == kNessuna)
        prossima = a_avanti ? 0 : n - 1;
    else
        prossima = ((i + (a_avanti ? 1 : -1)) % n + n) % n;
    VaiA(fermate[prossima], a_avanti);
    return true;
}

void TKitTastiera::VaiA(const TFermata& a_f, bool a_avanti) {
    QWidget* w = a_f.W;
    if (!w) return;
    const Qt::FocusReason motivo = a_avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    FDaTastiera = true;
    if (a_f.Riga >= 0) {
        auto* lista = static_cast<QAbstractItemView*>(w);
        const QModelIndex i = lista->model()->index(a_f.Riga, 0, lista->rootIndex());
        lista->setFocus(motivo);
        lista->setCurrentIndex(i);
        lista->scrollTo(i);
    } else {
        w->setFocus(motivo);
        for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w, 8, 8);
    }
    AggiornaCornice();
}

void TKitTastiera::PrimaDiUnaFinestra(QWidget* a_finestra) {
    const Qt::WindowType tipo = a_finestra->windowType();
    if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen || tipo == Qt::Desktop) return;
    if (a_finestra->testAttribute(Qt::WA_ShowWithoutActivating) || a_finestra->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    QPointer<QWidget> f(a_finestra);
    QTimer::singleShot(0, a_finestra, [f] {
        if (f && f->isVisible() && QApplication::activeWindow() != f) f->activateWindow();
    });
}

void TKitTastiera::DopoUnaFinestra(QWidget* a_finestra) {
    const Qt::WindowType tipo = a_finestra->windowType();
    if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen) return;
    if (QApplication::activeWindow() && QApplication::activeWindow() != a_finestra) return;
    QPointer<QWidget> sotto = a_finestra->parentWidget() ? a_finestra->parentWidget()->window() : nullptr;
    if (!sotto)
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != a_finestra && t->isVisible() && qobject_cast<QMainWindow*>(t)) sotto = t;
    if (!sotto) return;
    QPointer<QWidget> andata(a_finestra);
    QTimer::singleShot(0, sotto, [sotto, andata] {
        QWidget* attiva = QApplication::activeWindow();
        if (sotto && sotto->isVisible() && (!attiva || attiva == andata || !attiva->isVisible())) sotto->activateWindow();
    });
}

bool TKitTastiera::TastoCheLoPreme(const QKeyEvent* a_k) {
    const int k = a_k->key();
    return (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && !(a_k->modifiers() & ~Qt::KeypadModifier);
}

void TKitTastiera::LasciaIlFuoco(QWidget* a_w) {
    if (TKitTastiera* t = Corrente(); t && a_w && a_w->hasFocus()) t->FUltima = a_w;
    if (a_w && a_w->hasFocus()) a_w->clearFocus();
}

void TKitTastiera::FocusCambiato(QWidget*, QWidget* a_ora) {
    if (a_ora) FUltima = nullptr;
    AggiornaCornice();
}

void TKitTastiera::AggiornaCornice() {
    QWidget* f = QApplication::focusWidget();
    QWidget* finestra = f ? f->window() : nullptr;
    if (!FDaTastiera || !f || !finestra || !finestra->isVisible() || !Raggiungibile(f)) {
        if (FCornice) FCornice->hide();
        FTimerCornice->stop();
        return;
    }
    QRect bersaglio = KT_D::InFinestra(f, finestra);
    QRect limite = finestra->rect();
    if (QAbstractItemView* lista = KT_D::ListaARighe(f); lista && lista->currentIndex().isValid()) {
        const QRect r = lista->visualRect(lista->currentIndex()).adjusted(3, 1, -3, -1);
        bersaglio = QRect(lista->viewport()->mapTo(finestra, r.topLeft()), r.size());
        limite &= KT_D::InFinestra(lista->viewport(), finestra);
    } else if (const QWidget* vp = KT_D::ViewportCheLoContiene(f)) {
        limite &= KT_D::InFinestra(vp, finestra).adjusted(-4, -4, 4, 4);
    }
    const int m = TKitStyle::kFuoco_Distanza + TKitStyle::kFuoco_Spessore + 2;
    const QRect area = bersaglio.adjusted(-m, -m, m, m) & limite;
    if (area.isEmpty()) {
        if (FCornice) FCornice->hide();
        FTimerCornice->stop();
        return;
    }
    if (!FCornice) FCornice = new TKitCorniceFuoco(finestra);
    if (FCornice->parentWidget() != finestra) FCornice->setParent(finestra);
    FCornice->setGeometry(area);
    FCornice->ImpostaBersaglio(bersaglio.translated(-area.topLeft()));
    if (finestra->children().isEmpty() || finestra->children().last() != FCornice) FCornice->raise();
    FCornice->show();
    if (!FTimerCornice->isActive()) FTimerCornice->start();
}
