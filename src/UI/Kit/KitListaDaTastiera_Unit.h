#pragma once
// A list's highlighted row pressed from the keyboard: Up and Down move the highlight (the view's
// own keys), Enter, Return or Space do on it what a tap on the row does, whatever the list is
// (the kit's list, a list or tree widget of Qt's): the row is selected and the list tells its
// listeners as after a press and release of the mouse on it. A grid of cells, a row an editor
// opens on, and the lists of Qt's own dialogs keep their own keys. Main thread only.

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QModelIndex;
class QWidget;

struct TKitListaDaTastiera {
    TKitListaDaTastiera() = delete;

    // Whether the key pressed the list's current row (it did what a tap does, or nothing on a
    // row a tap does nothing on): the key is used up then.
    static bool Premi(QAbstractItemView* a_lista, const QKeyEvent* a_k);
    // The list whose current row the focus stands on (the row the keys press), or null: a_w
    // itself when it is such a list with a current row.
    static QAbstractItemView* ListaConRigaCorrente(QWidget* a_w);
    // A list whose rows open by a button of their own (a tap on the row only highlights it): the
    // keys press the row's button through a_premi, which answers false where the keys do what a
    // tap does instead (a row of no button, a list ticking its rows).
    static void PulsanteDellaRiga(QAbstractItemView* a_lista, std::function<bool(const QModelIndex& a_riga)> a_premi);
};
