#pragma once
// The desk's road through the program's own windows, as an operator walks it: the main window
// started on a private documents folder with the views the program registers at start, and small
// helpers that press what the operator presses (mouse clicks on the real widgets) and wait for
// states, never for times.

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QLabel>
#include <QComboBox>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>

#include "Main/Main_Comandi_Registrazione_Unit.h"
#include "Main/Unit1.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"

namespace strada_banco_test {

// The views and commands the program registers on its main window at start.
inline void RegistraComeMain(TForm1* a_f) { Main_RegistraVisteEComandi(a_f); }

// Waits for a state with the event loop running; generous, as the machine is shared.
inline bool Finche(const std::function<bool()>& a_cond, int a_ms = 30000) { return QTest::qWaitFor(a_cond, a_ms); }

// A left click at the widget's centre (or at a point of its own), as the mouse gives it.
inline void Clic(QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    if (!a_w) return;
    QTest::mouseClick(a_w, Qt::LeftButton, Qt::NoModifier, a_at == QPoint(-1, -1) ? a_w->rect().center() : a_at);
}

// A press and a release sent straight to the widget (for widgets that take touches through an
// event filter, where QTest's own click would also synthesize a double click).
inline void Tocca(QWidget* a_w, QPointF a_p) {
    QMouseEvent press(QEvent::MouseButtonPress, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &release);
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

// A click on row a_riga of a list view: at a_x from its left, in the middle for -1, at -a_x from
// its right for other negative values.
inline void ClicRiga(QListView* a_lv, int a_riga, int a_x = -1) {
    const QRect r = a_lv->visualRect(a_lv->model()->index(a_riga, 0));
    const int x = a_x == -1 ? r.center().x() : a_x < 0 ? r.right() + a_x : r.left() + a_x;
    Clic(a_lv->viewport(), QPoint(x, r.center().y()));
}

// A click on the tab of that page of a tab widget.
inline void ClicScheda(QTabWidget* a_tabs, QWidget* a_pagina) {
    const int i = a_tabs->indexOf(a_pagina);
    if (i < 0) return;
    Clic(a_tabs->tabBar(), a_tabs->tabBar()->tabRect(i).center());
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
