#pragma once
// The desk's road through the program's own windows, as an operator walks it: the main window
// started on a private documents folder with the views the program registers at start, and small
// helpers that press what the operator presses (mouse clicks on the real widgets, once the control
// can take them) and wait for states, never for times.

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QAnimationGroup>
#include <QAbstractButton>
#include <QAnimationDriver>
#include <QApplication>
#include <QBasicTimer>
#include <QByteArray>
#include <QDir>
#include <QLabel>
#include <QList>
#include <QComboBox>
#include <QGraphicsEffect>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <string>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Main/Main_Comandi_Registrazione_Unit.h"
#include "UI/Main/Unit1.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "TestSupport.h"

namespace strada_banco_test {

// The views and commands the program registers on its main window at start.
inline void RegistraComeMain(TForm1* a_f) { Main_RegistraVisteEComandi(a_f); }

// Waits for a state with the event loop running; the limit only catches a hang.
inline bool Finche(const std::function<bool()>& a_cond, int a_ms = calvexa_test::kHangMs) {
    return QTest::qWaitFor(a_cond, a_ms);
}

// A left click at the widget's centre (or at a point of its own), as the mouse gives it.
inline void Clic(QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    if (!a_w) return;
    QTest::mouseClick(a_w, Qt::LeftButton, Qt::NoModifier, a_at == QPoint(-1, -1) ? a_w->rect().center() : a_at);
}

// Drives Qt's animations as its own driver does (a precise 16 ms timer) and tells whether one
// runs: Qt starts the driver when the first animation starts and stops it when the last one ends.
// Installed for its life, by a walk that waits for the screen to stand still before a press.
class TAnimazioniInCorso final : public QAnimationDriver {
public:
    TAnimazioniInCorso() {
        install();
        Installato() = this;
    }
    ~TAnimazioniInCorso() override {
        Installato() = nullptr;
        uninstall();
    }
    TAnimazioniInCorso(const TAnimazioniInCorso&) = delete;
    TAnimazioniInCorso& operator=(const TAnimazioniInCorso&) = delete;
    static TAnimazioniInCorso*& Installato() {
        static TAnimazioniInCorso* d = nullptr;
        return d;
    }

protected:
    void start() override {
        QAnimationDriver::start();
        FTimer.start(16, Qt::PreciseTimer, this);
    }
    void stop() override {
        FTimer.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent* a_e) override {
        if (a_e->timerId() == FTimer.timerId())
            advance();
        else
            QAnimationDriver::timerEvent(a_e);
    }

private:
    QBasicTimer FTimer;
};

// Whether an animation runs that will end, among those of the windows' widgets and of their
// graphic effects. One that loops for ever (a ping around the chosen day, the wait panel's
// spinner) belongs to a screen at rest. An animation of no owner is not seen (the cover's fade has
// its own state to wait for). A stopped driver proves nothing: Qt starts it from a queued call
// after the first animation has started, so an animation just started runs before its driver does.
inline bool AnimazioneInCorso(std::string* a_quale = nullptr) {
    const auto senzaFine = [](const QAbstractAnimation* a_an) {
        for (const QAbstractAnimation* x = a_an; x; x = x->group())
            if (x->loopCount() < 0) return true;
        return false;
    };
    const auto corre = [&](const QObject* a_radice) {
        for (QAbstractAnimation* an : a_radice->findChildren<QAbstractAnimation*>()) {
            if (an->state() != QAbstractAnimation::Running || senzaFine(an)) continue;
            if (a_quale) {
                const QObject* chi = an->parent();
                *a_quale = std::string(an->metaObject()->className()) + " of " +
                           (chi->objectName().isEmpty() ? std::string(chi->metaObject()->className())
                                                        : chi->objectName().toStdString());
            }
            return true;
        }
        return false;
    };
    if (corre(qApp)) return true;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (corre(t)) return true;
        QList<QWidget*> widget = t->findChildren<QWidget*>();
        widget << t;
        for (const QWidget* w : widget)
            if (w->graphicsEffect() && corre(w->graphicsEffect())) return true;
    }
    return false;
}
// Nothing on screen moves towards an end and no guarded click waits for its turn.
inline bool Fermo() { return !AnimazioneInCorso() && TButtonClickGuard::PendingSender() == nullptr; }
// Why the screen is not still, for a failure's message.
inline std::string PercheNonFermo() {
    std::string r;
    if (std::string quale; AnimazioneInCorso(&quale)) r += "an animation runs (" + quale + "); ";
    if (const QObject* o = TButtonClickGuard::PendingSender())
        r += "the guarded click of " +
             (o->objectName().isEmpty() ? std::string(o->metaObject()->className()) : o->objectName().toStdString()) +
             " waits; ";
    return r.empty() ? std::string("still") : r;
}
// The point of a_w that a press reaches: its centre, or a point of its own.
inline QPoint PuntoDelPremere(const QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    return a_at == QPoint(-1, -1) ? a_w->rect().center() : a_at;
}
// The widget the mouse meets at that point of a_w: the topmost one on screen there.
inline QWidget* InCimaAl(const QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    return QApplication::widgetAt(a_w->mapToGlobal(PuntoDelPremere(a_w, a_at)));
}
// The widget that takes a_w's presses: a_w, or, for one that lets the mouse through (a tile
// whose list takes the press), its first ancestor that does not.
inline const QWidget* PrendeIlMouse(const QWidget* a_w) {
    const QWidget* w = a_w;
    while (w && !w->isWindow() && w->testAttribute(Qt::WA_TransparentForMouseEvents)) w = w->parentWidget();
    return w;
}
// Whether the mouse meets a_w itself there (or one of its children, or what takes its presses),
// nothing drawn over it.
inline bool InCima(const QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    const QWidget* t = InCimaAl(a_w, a_at);
    return t && (t == a_w || a_w->isAncestorOf(t) || t == PrendeIlMouse(a_w));
}
// A widget named for a failure's message: its class, its object name or text, and its window.
inline std::string NomeDelWidget(const QWidget* a_w) {
    if (!a_w) return "nothing";
    std::string r = a_w->metaObject()->className();
    const QString nome = !a_w->objectName().isEmpty() ? a_w->objectName() : a_w->property("text").toString();
    if (!nome.isEmpty()) r += " '" + nome.toStdString() + "'";
    if (const QWidget* f = a_w->window(); f && f != a_w)
        r += std::string(" in ") + f->metaObject()->className() + " '" + f->objectName().toStdString() + "'";
    return r;
}
// The control can take a press now: on show, enabled, the screen still, for a button not let
// through to what lies under it (a bar lets its buttons through while it moves), and on top at
// the point pressed, so that the mouse meets it and not what is drawn over it.
inline bool Premibile(const QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    if (!a_w || !a_w->isVisible() || !a_w->isEnabled()) return false;
    if (qobject_cast<const QAbstractButton*>(a_w) && a_w->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
    return Fermo() && InCima(a_w, a_at);
}
// A left click as the operator gives it, once the control can take it (at its centre or at a
// point of its own); false, with the reason (what covers it, when something does), when it never
// could.
inline bool Premi(QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    if (!a_w) {
        ADD_FAILURE() << "no control to press";
        return false;
    }
    QPointer<QWidget> w(a_w);
    const bool pronto = Finche([&] { return Premibile(w, a_at); });
    EXPECT_TRUE(pronto) << (w ? (w->objectName() + u' ' + w->property("text").toString()).toStdString()
                              : std::string("a freed control"))
                        << " never became pressable: "
                        << (!w                ? std::string()
                            : !w->isVisible() ? std::string("hidden")
                            : !w->isEnabled() ? std::string("disabled")
                            : !Fermo()        ? PercheNonFermo()
                            : !InCima(w, a_at) ? "covered by " + NomeDelWidget(InCimaAl(w, a_at))
                                              : std::string("a button letting presses through"));
    if (!pronto) return false;
    Clic(w, a_at);
    return true;
}

// The beach window's tour of instructions walked to its end through its own button: each press
// shows the next step, the last one ends the tour.
inline void FineTour(TForm_StatoSpiaggia* a_w) {
    TStatoSpiaggia_Sovrapposizioni& s = a_w->Sovrapposizioni();
    for (int i = 0; i < 20 && s.IstruzioniIniziali_Visibile(); ++i) {
        const int32_t passo = s.IstruzioniIniziali_Passo().PassoNumero;
        if (!Premi(s.IstruzioniIniziali_Pulsante())) break;
        EXPECT_TRUE(Finche([&] {
            return !s.IstruzioniIniziali_Visibile() || s.IstruzioniIniziali_Passo().PassoNumero != passo;
        })) << "the tour stays on step "
            << passo;
    }
    EXPECT_FALSE(s.IstruzioniIniziali_Visibile());
}

// A press and a release sent straight to the widget (for widgets that take touches through an
// event filter, where QTest's own click would also synthesize a double click), once the widget
// can take them at that point; false, with the reason, when it never could.
inline bool Tocca(QWidget* a_w, QPointF a_p) {
    if (!a_w) {
        ADD_FAILURE() << "no control to touch";
        return false;
    }
    QPointer<QWidget> w(a_w);
    const QPoint at = a_p.toPoint();
    if (!Finche([&] { return Premibile(w, at); })) {
        ADD_FAILURE() << (w ? NomeDelWidget(w) : std::string("a freed control")) << " never took a touch at " << at.x()
                      << "," << at.y() << ": "
                      << (!w                 ? std::string()
                          : !w->isVisible()  ? std::string("hidden")
                          : !w->isEnabled()  ? std::string("disabled")
                          : !Fermo()         ? PercheNonFermo()
                                             : "covered by " + NomeDelWidget(InCimaAl(w, at)));
        return false;
    }
    QMouseEvent press(QEvent::MouseButtonPress, a_p, w->mapToGlobal(a_p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    if (!w) return true;
    QMouseEvent release(QEvent::MouseButtonRelease, a_p, w->mapToGlobal(a_p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    return true;
}

// The first visible child of type T of a_root that a_ok accepts (by its C++ type: many frames
// have no meta-object of their own).
template <class T>
T* Visibile(QWidget* a_root, const std::function<bool(T*)>& a_ok = {}) {
    if (!a_root) return nullptr;
    for (QWidget* c : a_root->findChildren<QWidget*>())
        if (T* w = dynamic_cast<T*>(c); w && w->isVisible() && (!a_ok || a_ok(w))) return w;
    return nullptr;
}

// The first visible button of a_root whose text is a_testo (ignoring case and surrounding blanks).
inline QAbstractButton* Pulsante(QWidget* a_root, const QString& a_testo) {
    return Visibile<QAbstractButton>(a_root, [&](QAbstractButton* b) {
        return b->text().trimmed().compare(a_testo, Qt::CaseInsensitive) == 0;
    });
}

// A click on row a_riga of a list view (at a_x from its left, in the middle for -1, at -a_x from
// its right for other negative values), pressed as Premi presses.
inline bool ClicRiga(QListView* a_lv, int a_riga, int a_x = -1) {
    const QRect r = a_lv->visualRect(a_lv->model()->index(a_riga, 0));
    const int x = a_x == -1 ? r.center().x() : a_x < 0 ? r.right() + a_x : r.left() + a_x;
    return Premi(a_lv->viewport(), QPoint(x, r.center().y()));
}

// A click on the tab of that page of a tab widget, pressed as Premi presses.
inline bool ClicScheda(QTabWidget* a_tabs, QWidget* a_pagina) {
    const int i = a_tabs->indexOf(a_pagina);
    if (i < 0 || !a_tabs->isTabVisible(i)) {
        ADD_FAILURE() << "no tab on show for that page of " << NomeDelWidget(a_tabs);
        return false;
    }
    return Premi(a_tabs->tabBar(), a_tabs->tabBar()->tabRect(i).center());
}

// The row of a list view brought whole into its viewport with the mouse wheel, as the operator
// scrolls to it; false when the wheel never brings it.
inline bool ScorriFinoA(QAbstractItemView* a_v, const QModelIndex& a_i) {
    QWidget* vp = a_v->viewport();
    for (int n = 0; n < 400; ++n) {
        const QRect r = a_v->visualRect(a_i);
        if (r.isValid() && vp->rect().contains(r)) return true;
        const QPoint c = vp->rect().center();
        const int verso = r.isValid() && r.top() < 0 ? 120 : -120;
        QWheelEvent w(c, vp->mapToGlobal(c), QPoint(), QPoint(0, verso), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(vp, &w);
    }
    return false;
}

// A control inside a scroll area brought into the area's viewport with the mouse wheel, as the
// operator scrolls to it (whole, or its centre when it is taller than the viewport); true at once
// for a control no scroll area holds, false when the wheel never brings it.
inline bool ScorriFinoAlControllo(QWidget* a_w) {
    if (!a_w) return false;
    QAbstractScrollArea* area = nullptr;
    for (QWidget* p = a_w->parentWidget(); p && !area; p = p->parentWidget())
        if (auto* a = qobject_cast<QAbstractScrollArea*>(p); a && a->viewport()->isAncestorOf(a_w)) area = a;
    if (!area) return true;
    QWidget* vp = area->viewport();
    for (int n = 0; n < 400; ++n) {
        const QRect r(a_w->mapTo(vp, QPoint(0, 0)), a_w->size());
        if (vp->rect().contains(r) || (r.height() > vp->height() && vp->rect().contains(r.center()))) return true;
        const QPoint c = vp->rect().center();
        const int verso = r.center().y() < c.y() ? 120 : -120;
        QWheelEvent w(c, vp->mapToGlobal(c), QPoint(), QPoint(0, verso), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(vp, &w);
    }
    return false;
}

// The combo box's item chosen with the arrow keys, as the keyboard does it.
inline void ScegliConTasti(QComboBox* a_cb, int a_indice) {
    a_cb->setFocus();
    for (int n = 0; n < 64 && a_cb->currentIndex() != a_indice; ++n)
        QTest::keyClick(a_cb, a_cb->currentIndex() < a_indice ? Qt::Key_Down : Qt::Key_Up);
}

// The widget saved as <name>.png in CALVEXA_SCREENSHOT_DIR, when set.
inline void Foto(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + QStringLiteral(".png"));
}

}  // namespace strada_banco_test
