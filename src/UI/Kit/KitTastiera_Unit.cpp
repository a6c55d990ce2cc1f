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
#include <iterator>
#include <vector>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/KitListaDaTastiera_Unit.h"
#include "UI/Kit/KitRegistro_Unit.h"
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
        const qreal d = TKitStyle::kFuoco_Distanza + TKitStyle::kFuoco_Spessore / 2.0;
        TKitStyle::DisegnaCorniceDelFuoco(p, QRectF(FBersaglio).adjusted(-d, -d, d, d));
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

// The controls whose own pop-up's stops come right after them: the pop-up of each now.
QHash<const QWidget*, std::function<QWidget*()>>& FermateDopoDi() {
    static QHash<const QWidget*, std::function<QWidget*()>> d;
    return d;
}

// The layers Esc closes through their own close.
QHash<const QWidget*, std::function<void()>>& Strati() {
    static QHash<const QWidget*, std::function<void()>> s;
    return s;
}

// Which window each window of ours showed over (the active one then).
QHash<const QWidget*, QPointer<QWidget>>& Sotto() {
    static QHash<const QWidget*, QPointer<QWidget>> s;
    return s;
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
// Where a control comes in reading order: where it is, or, scrolled out of its scroll box, at
// the box's edge it would scroll in from (never before the controls above the box).
QRect PerLaLettura(const QWidget* a_w, const QWidget* a_finestra) {
    QRect r = InFinestra(a_w, a_finestra);
    const QWidget* vp = ViewportCheLoContiene(a_w);
    if (!vp || !qobject_cast<const QScrollArea*>(vp->parentWidget())) return r;
    const QRect v = InFinestra(vp, a_finestra);
    if (v.isEmpty()) return r;
    r.moveCenter(QPoint(std::clamp(r.center().x(), v.left(), v.right()), std::clamp(r.center().y(), v.top(), v.bottom())));
    return r;
}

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

// Whether a_w is stacked over an earlier sibling on show that it overlaps (a page, a pop-up, a
// menu over what lies under it). What lets the mouse through (a shadow, the focus frame) is no
// layer under it.
bool SopraUnFratello(const QWidget* a_w) {
    if (a_w->isWindow() || !a_w->parentWidget()) return false;
    const QRect g = a_w->geometry();
    for (const QObject* o : a_w->parentWidget()->children()) {
        if (o == a_w) break;
        if (!o->isWidgetType()) continue;
        const auto* s = static_cast<const QWidget*>(o);
        if (s->isWindow() || !s->isVisible() || s->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        if (s->geometry().intersects(g)) return true;
    }
    return false;
}

// How many layers a_w lies in below its window: its ancestors (itself included) stacked over what
// they overlap, and the registered layers among them.
int Profondita(const QWidget* a_w) {
    int n = 0;
    for (const QWidget* p = a_w; p && !p->isWindow(); p = p->parentWidget()) {
        if (Strati().contains(p)) ++n;
        if (SopraUnFratello(p)) ++n;
    }
    return n;
}

}  // namespace KitTastiera_Unit_detail

namespace KT_D = KitTastiera_Unit_detail;

bool TKitTastiera::TFermata::operator==(const TFermata& a_o) const { return W == a_o.W && Riga == a_o.Riga; }

TKitTastiera*& TKitTastiera::Corrente() {
    static TKitTastiera* t = nullptr;
    return t;
}

TKitTastiera* TKitTastiera::Istanza() { return Corrente(); }

TKitTastiera::TKitTastiera() : QObject(qApp), FTimerCornice(new QTimer(this)), FTimerRitorno(new QTimer(this)) {
    setObjectName(u"KitTastiera"_s);
    FTimerCornice->setInterval(100);
    connect(FTimerCornice, &QTimer::timeout, this, [this] { AggiornaCornice(); });
    // A focus to give back waits for its window to be active and its door uncovered.
    FTimerRitorno->setInterval(50);
    connect(FTimerRitorno, &QTimer::timeout, this, [this] { Ripristina(); });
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
    TKitRegistro::Registra(KT_D::Disegnati(), a_w, QPointer<QLabel>(a_didascalia));
}

void TKitTastiera::FermateDopo(QWidget* a_w, std::function<QWidget*()> a_dentro) {
    TKitRegistro::Registra(KT_D::FermateDopoDi(), a_w, std::move(a_dentro));
}

void TKitTastiera::RigheComeFermate(QAbstractItemView* a_lista, std::function<void(int)> a_premi) {
    TKitRegistro::Registra(KT_D::Righe(), a_lista, std::move(a_premi));
}

void TKitTastiera::Strato(QWidget* a_strato, std::function<void()> a_chiudi) {
    TKitRegistro::Registra(KT_D::Strati(), a_strato, std::move(a_chiudi));
}

QWidget* TKitTastiera::FinestraInUso() {
    if (!qApp) return nullptr;
    if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible()) return m;
    if (QWidget* a = QApplication::activeWindow()) return a;
    if (TKitTastiera* t = Corrente(); t && t->FUltimaAttiva && t->FUltimaAttiva->isVisible()) return t->FUltimaAttiva;
    return nullptr;
}

void TKitTastiera::TornaAllaFinestra(QWidget* a_finestra) {
    if (!a_finestra || !a_finestra->isVisible()) return;
    QWidget* w = a_finestra->window();
    w->raise();
    w->activateWindow();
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
        if (KT_D::Candidato(w, a_finestra) && Raggiungibile(w)) voci.push_back({w, KT_D::PerLaLettura(w, a_finestra)});
    KT_D::OrdinaDiLettura(voci);
    // A pop-up a control opened over itself comes right after it, wherever it lies.
    for (auto d = KT_D::FermateDopoDi().cbegin(); d != KT_D::FermateDopoDi().cend(); ++d) {
        const QWidget* dentro = d.value() ? d.value()() : nullptr;
        if (!dentro || !dentro->isVisible()) continue;
        const auto interno = [dentro](const KT_D::TVoce& a_v) { return dentro->isAncestorOf(a_v.W); };
        std::vector<KT_D::TVoce> interni;
        std::copy_if(voci.begin(), voci.end(), std::back_inserter(interni), interno);
        const auto suo = [&](const KT_D::TVoce& a_v) { return a_v.W == d.key(); };
        if (interni.empty() || std::none_of(voci.begin(), voci.end(), suo)) continue;
        voci.erase(std::remove_if(voci.begin(), voci.end(), interno), voci.end());
        const auto dopo = std::find_if(voci.begin(), voci.end(), suo);
        voci.insert(dopo == voci.end() ? dopo : dopo + 1, interni.begin(), interni.end());
    }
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
        int Profondita = 0;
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
    // The registered layers on show, above any button of their own layer.
    for (auto i = KT_D::Strati().cbegin(); i != KT_D::Strati().cend(); ++i) {
        auto* w = const_cast<QWidget*>(i.key());
        if (i.value() && w->window() == a_finestra && w->isVisible() && Raggiungibile(w)) c.push_back({w, 5});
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
    // The innermost layer first, then the surest close on it.
    for (TC& x : inCima) x.Profondita = KT_D::Profondita(x.B);
    const TC* scelto = nullptr;
    for (const TC& x : inCima) {
        if (!scelto || x.Profondita > scelto->Profondita || (x.Profondita == scelto->Profondita && x.Forza > scelto->Forza)) {
            scelto = &x;
            continue;
        }
        if (x.Profondita < scelto->Profondita || x.Forza < scelto->Forza) continue;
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
            // A press in the window chooses where the focus goes there.
            if (a_obj->isWidgetType()) AnnullaRitorno(static_cast<QWidget*>(a_obj)->window());
            if (FDaTastiera) {
                FDaTastiera = false;
                AggiornaCornice();
            }
            // The control pressed is the door of what it opens.
            if (a_event->type() == QEvent::MouseButtonPress && a_obj->isWidgetType())
                MousePremuto(static_cast<QWidget*>(a_obj), static_cast<QMouseEvent*>(a_event)->globalPosition().toPoint(),
                             static_cast<QMouseEvent*>(a_event));
            break;
        case QEvent::Show:
            // A window of ours that shows takes the keyboard (the window manager does it where
            // there is one).
            if (a_obj->isWidgetType() && static_cast<QWidget*>(a_obj)->isWindow()) PrimaDiUnaFinestra(static_cast<QWidget*>(a_obj));
            break;
        case QEvent::Hide:
            // A window of ours that goes leaves the keyboard to the window it lay over (the
            // window manager does it where there is one); a layer that goes, to its door.
            if (a_obj->isWidgetType()) {
                auto* w = static_cast<QWidget*>(a_obj);
                if (w->isWindow())
                    DopoUnaFinestra(w);
                else
                    StratoNascosto(w);
            }
            break;
        case QEvent::WindowActivate:
            if (a_obj->isWidgetType() && static_cast<QWidget*>(a_obj)->isWindow()) {
                auto* w = static_cast<QWidget*>(a_obj);
                const Qt::WindowType tipo = w->windowType();
                if (tipo != Qt::Popup && tipo != Qt::ToolTip) FUltimaAttiva = w;
                // The focus Qt gives the window on its activation comes after this event.
                if (Ritorno(w)) QTimer::singleShot(0, this, [this] { Ripristina(); });
            }
            break;
        case QEvent::FocusIn:
            // A control chosen by the program, the mouse or a closing pop-up keeps the focus; Qt's
            // own moves (to the next control, on an activation) do not count.
            if (!FRitorni.isEmpty() && !FSposto && a_obj->isWidgetType()) {
                const Qt::FocusReason r = static_cast<QFocusEvent*>(a_event)->reason();
                if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::ActiveWindowFocusReason)
                    AnnullaRitorno(static_cast<QWidget*>(a_obj)->window());
            }
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(a_event);
            bool gestito = false;
            (void)TUIExceptionGuard::Esegui(u"KitTastiera"_s, [&] {
                if (!a_obj->isWidgetType()) return;
                auto* w = static_cast<QWidget*>(a_obj);
                QWidget* fuoco = QApplication::focusWidget();
                const bool primo = w == fuoco || (!fuoco && w->isWindow());
                // A focus still to give back goes back before the key, which goes to it; what the
                // key does after it is the operator's.
                if (primo && Ritorno(w->window())) {
                    Ripristina();
                    AnnullaRitorno(w->window());
                    if (QWidget* ora = QApplication::focusWidget(); ora && ora != fuoco) {
                        QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                                        k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count());
                        (void)QCoreApplication::sendEvent(ora, &copia);
                        gestito = true;
                        return;
                    }
                }
                // The control Enter or Space presses is the door of what it opens.
                if (primo && fuoco && TastoCheLoPreme(k) && Raggiungibile(fuoco)) {
                    auto* v = qobject_cast<QAbstractItemView*>(fuoco);
                    Premuto({fuoco, v && KT_D::ListaARighe(v) ? v->currentIndex().row() : -1});
                }
                gestito = TastoPremuto(a_obj, k);
            });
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
            // It presses only the control the frame shows.
            FDaTastiera = true;
            if (!CorniceVisibile()) AggiornaCornice();
            if (!CorniceVisibile()) {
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
            // A list of one stop: its highlighted row, pressed as a tap presses it.
            if (auto* v = qobject_cast<QAbstractItemView*>(fuoco); v && TKitListaDaTastiera::Premi(v, a_k)) {
                FDaTastiera = true;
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
        if (const auto strato = KT_D::Strati().constFind(b); strato != KT_D::Strati().cend()) {
            const std::function<void()> chiudi = strato.value();
            chiudi();
        } else if (auto* pulsante = qobject_cast<QAbstractButton*>(b)) {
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
    // The window it shows over, to go back to when it goes.
    if (QWidget* attiva = QApplication::activeWindow(); attiva && attiva != a_finestra) {
        if (!KT_D::Sotto().contains(a_finestra))
            connect(a_finestra, &QObject::destroyed, qApp, [chiave = static_cast<const QWidget*>(a_finestra)] { KT_D::Sotto().remove(chiave); });
        KT_D::Sotto().insert(a_finestra, attiva);
    }
    QPointer<QWidget> f(a_finestra);
    QTimer::singleShot(0, a_finestra, [f] {
        if (f && f->isVisible() && QApplication::activeWindow() != f) f->activateWindow();
    });
}

void TKitTastiera::DopoUnaFinestra(QWidget* a_finestra) {
    const Qt::WindowType tipo = a_finestra->windowType();
    if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen) return;
    // Its parent's window, else the window it showed over, else the main window.
    QPointer<QWidget> sotto = a_finestra->parentWidget() ? a_finestra->parentWidget()->window() : nullptr;
    if (!sotto || !sotto->isVisible()) sotto = KT_D::Sotto().value(a_finestra);
    if (!sotto || !sotto->isVisible() || sotto == a_finestra) {
        sotto = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != a_finestra && t->isVisible() && qobject_cast<QMainWindow*>(t)) sotto = t;
    }
    if (!sotto) return;
    QWidget* attiva = QApplication::activeWindow();
    if (attiva && attiva != a_finestra && attiva != sotto) return;
    // The control that had the focus there gets it again on the activation; without one, the door
    // (the one it was still to get back, when the window went before it could).
    QWidget* fuoco = sotto->focusWidget();
    if (!Ritorno(sotto))
        ProgrammaRitorno(sotto, a_finestra, fuoco && Raggiungibile(fuoco) ? fuoco : nullptr, false);
    QPointer<QWidget> andata(a_finestra);
    QTimer::singleShot(0, sotto, [sotto, andata] {
        QWidget* attiva = QApplication::activeWindow();
        if (sotto && sotto->isVisible() && (!attiva || attiva == andata || !attiva->isVisible())) {
            sotto->raise();
            sotto->activateWindow();
        }
    });
}

void TKitTastiera::Premuto(const TFermata& a_porta) {
    if (!a_porta.W) return;
    FPorte.removeIf([&](const TFermata& f) { return !f.W || f == a_porta; });
    FPorte.append(a_porta);
    constexpr int kPorte = 32;
    while (FPorte.size() > kPorte) FPorte.removeFirst();
}

void TKitTastiera::MousePremuto(QWidget* a_w, const QPoint& a_globale, const QMouseEvent* a_e) {
    // One press goes up from the widget under the mouse to its parents: its door once. A later
    // press may come in an event at the same address: its time tells it apart.
    if (a_e == FUltimoMouse && a_e->timestamp() == FUltimoMouseT && FUltimoMouseW &&
        (FUltimoMouseW == a_w || a_w->isAncestorOf(FUltimoMouseW)))
        return;
    FUltimoMouse = a_e;
    FUltimoMouseT = a_e->timestamp();
    FUltimoMouseW = a_w;
    QWidget* finestra = a_w->window();
    if (finestra->windowType() == Qt::Popup || finestra->windowType() == Qt::ToolTip) return;
    for (QWidget* p = a_w; p && p != finestra; p = p->parentWidget()) {
        if (auto* v = qobject_cast<QAbstractItemView*>(p)) {
            if (KT_D::ListaARighe(v)) {
                const QModelIndex i = v->indexAt(v->viewport()->mapFromGlobal(a_globale));
                Premuto({v, i.isValid() ? i.row() : -1});
                return;
            }
            if (KT_D::Candidato(v, finestra)) Premuto({v, -1});
            return;
        }
        if (KT_D::Candidato(p, finestra)) {
            Premuto({p, -1});
            return;
        }
    }
}

void TKitTastiera::StratoNascosto(QWidget* a_w) {
    QWidget* finestra = a_w->window();
    if (!finestra || !finestra->isVisible() || a_w == FCornice || a_w->testAttribute(Qt::WA_TransparentForMouseEvents)) return;
    if (finestra->windowType() == Qt::Popup || finestra->windowType() == Qt::ToolTip) return;
    // Its children hide with it: the outermost one counts.
    if (a_w->parentWidget() && !a_w->parentWidget()->isVisible()) return;
    QWidget* f = QApplication::focusWidget();
    const bool attiva = QApplication::activeWindow() == finestra;
    const auto dentroDi = [a_w](const QWidget* a_x) { return a_x && (a_x == a_w || a_w->isAncestorOf(a_x)); };
    bool porteDentro = false;
    for (const TFermata& d : FPorte) porteDentro = porteDentro || dentroDi(d.W);
    // A layer (a registered one, or one over what it overlaps): the doors inside it opened what
    // lay in it, and go with it.
    const bool strato = (porteDentro || (!f && attiva)) && (KT_D::Strati().contains(a_w) || KT_D::SopraUnFratello(a_w));
    if (strato && porteDentro) FPorte.removeIf([&](const TFermata& d) { return !d.W || dentroDi(d.W); });
    const bool dentro = dentroDi(f);
    const bool coperto = f && !dentro && f->window() == finestra && KT_D::Sopra(a_w, f) > 0;
    // With no focus: once a layer goes.
    const bool nessuno = !f && strato && attiva;
    if (!dentro && !coperto && !nessuno) return;
    // A part of the window that only hides a while (a bar during a reading) keeps its doors.
    ProgrammaRitorno(finestra, strato ? a_w : nullptr, coperto ? f : nullptr, false);
}

void TKitTastiera::FuocoPerso(QWidget* a_prima) {
    QWidget* finestra = QApplication::activeWindow();
    if (!finestra || (a_prima && a_prima->window() != finestra)) return;
    ProgrammaRitorno(finestra, a_prima, nullptr, true);
}

void TKitTastiera::ProgrammaRitorno(QWidget* a_finestra, QWidget* a_chiuso, QWidget* a_fuoco, bool a_soloSeNessuno) {
    // What closes after (the cover of the page that went, say) leaves the focus to give back as
    // the first close left it.
    if (!Ritorno(a_finestra)) {
        TRitorno r;
        r.Finestra = a_finestra;
        r.Chiuso = a_chiuso;
        r.Fuoco = a_fuoco;
        r.SoloSeNessuno = a_soloSeNessuno;
        FRitorni.append(r);
    }
    // At once once the events of the close are over, then until it can be given.
    QTimer::singleShot(0, this, [this] { Ripristina(); });
    FTimerRitorno->start();
}

TKitTastiera::TRitorno* TKitTastiera::Ritorno(const QWidget* a_finestra) {
    for (TRitorno& r : FRitorni)
        if (r.Finestra == a_finestra) return &r;
    return nullptr;
}

void TKitTastiera::AnnullaRitorno(const QWidget* a_finestra) {
    FRitorni.removeIf([&](const TRitorno& r) { return !r.Finestra || r.Finestra == a_finestra; });
    if (FRitorni.isEmpty()) FTimerRitorno->stop();
}

TKitTastiera::TFermata TKitTastiera::Porta(QWidget* a_finestra, const QWidget* a_chiuso) const {
    for (qsizetype i = FPorte.size() - 1; i >= 0; --i) {
        const TFermata& p = FPorte[i];
        QWidget* w = p.W;
        if (!w || w->window() != a_finestra) continue;
        if (a_chiuso && (w == a_chiuso || a_chiuso->isAncestorOf(w))) continue;
        if (p.Riga >= 0) {
            auto* v = static_cast<QAbstractItemView*>(w);
            if (!v->model() || p.Riga >= v->model()->rowCount(v->rootIndex())) continue;
        }
        return p;
    }
    return {};
}

void TKitTastiera::Ripristina() {
    FRitorni.removeIf([](const TRitorno& r) { return !r.Finestra || !r.Finestra->isVisible(); });
    // In the active window, once it is active again.
    QWidget* finestra = QApplication::activeWindow();
    TRitorno* pr = finestra ? Ritorno(finestra) : nullptr;
    if (!pr) {
        if (FRitorni.isEmpty()) FTimerRitorno->stop();
        return;
    }
    // A focus that went with no control taking it: taken away from a control still on show (the
    // program's own choice) it stays so; taken with its control (hidden, disabled, gone), it comes
    // back, to that control too once it is on show again.
    if (pr->SoloSeNessuno && !pr->Deciso) {
        pr->Deciso = true;
        if (pr->Chiuso && Raggiungibile(pr->Chiuso)) {
            AnnullaRitorno(finestra);
            return;
        }
        pr->Chiuso = nullptr;
    }
    const TRitorno r = *pr;
    QWidget* f = QApplication::focusWidget();
    const bool resta = r.SoloSeNessuno ? f != nullptr : (f && f == r.Fuoco);
    // The latest door outside what closed, once it is on show again (a page may uncover it a
    // moment after it goes).
    const TFermata porta = resta ? TFermata() : Porta(finestra, r.Chiuso);
    if (porta.W && !Raggiungibile(porta.W)) return;
    AnnullaRitorno(finestra);
    if (porta.W) {
        FSposto = true;
        if (porta.Riga >= 0) {
            auto* lista = static_cast<QAbstractItemView*>(porta.W.data());
            const QModelIndex i = lista->model()->index(porta.Riga, 0, lista->rootIndex());
            lista->setFocus(Qt::OtherFocusReason);
            lista->setCurrentIndex(i);
            lista->scrollTo(i);
        } else {
            porta.W->setFocus(Qt::OtherFocusReason);
        }
        FSposto = false;
        FUltima = nullptr;
    }
    AggiornaCornice();
}

bool TKitTastiera::TastoCheLoPreme(const QKeyEvent* a_k) {
    const int k = a_k->key();
    return (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && !(a_k->modifiers() & ~Qt::KeypadModifier);
}

void TKitTastiera::LasciaIlFuoco(QWidget* a_w) {
    TKitTastiera* t = Corrente();
    if (t && a_w && a_w->hasFocus()) t->FUltima = a_w;
    if (a_w && a_w->hasFocus()) {
        if (t) t->FLascia = true;
        a_w->clearFocus();
        if (t) t->FLascia = false;
    }
}

void TKitTastiera::FocusCambiato(QWidget* a_prima, QWidget* a_ora) {
    if (a_ora) FUltima = nullptr;
    // The focus gone with its control (hidden, taken away): back to the door.
    if (!a_ora && a_prima && !FLascia && !FSposto) FuocoPerso(a_prima);
    AggiornaCornice();
}

void TKitTastiera::AggiornaCornice() {
    QWidget* f = QApplication::focusWidget();
    QWidget* finestra = f ? f->window() : nullptr;
    if (!FDaTastiera || !f || !finestra || !finestra->isVisible()) {
        if (FCornice) FCornice->hide();
        FTimerCornice->stop();
        return;
    }
    // A focus something covers now: the frame shows once it is uncovered.
    if (!Raggiungibile(f)) {
        if (FCornice) FCornice->hide();
        if (!FTimerCornice->isActive()) FTimerCornice->start();
        return;
    }
    QRect bersaglio = KT_D::InFinestra(f, finestra);
    QRect limite = finestra->rect();
    // A list: the row the keys press.
    QAbstractItemView* lista = KT_D::ListaARighe(f);
    if (!lista) lista = TKitListaDaTastiera::ListaConRigaCorrente(f);
    if (lista && lista->currentIndex().isValid()) {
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
        if (!FTimerCornice->isActive()) FTimerCornice->start();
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
