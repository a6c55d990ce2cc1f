#pragma once
// Walking up the parent chain of a widget: its window (the original's form), the tab page and tab
// widget around it, the popup around it; clearing a window's focus; the control under a point.

#include <QPointF>

class QObject;
class QWidget;

struct TUtilita_FMX_ParentHelper {
    TUtilita_FMX_ParentHelper() = delete;

    // a_from itself when it is a window and a_valutaAncheFrom; otherwise the first window among its
    // parents (a window's parent is the window it belongs to); null when none or for null.
    static QWidget* GetParentForm(QObject* a_from, bool a_valutaAncheFrom);
    // Clears the focused control of the window that contains a_obj (a_obj included).
    static void DefocusControl(QObject* a_obj);
    // The control of a_obj's window under the point given in a_obj's coordinates; null when a_obj
    // has no window or only the window itself is there.
    static QWidget* ObjectAtPoint(QWidget* a_obj, qreal a_x, qreal a_y);
    // The sum of the positions of a_from and of every parent up to its window (Qt widgets have no
    // outer margins): a_from's place in its window.
    static QPointF GetOffsetInParent(QWidget* a_from);
    // Whether the nearest tab page around a_from is the current page of its tab widget. Raises
    // Exception "DeterminaSeTabCorrenteEAttivo" when there is no tab page or tab widget around it.
    static bool DeterminaSeTabCorrenteEAttivo(QWidget* a_from);
    // Closes the nearest popup around a_sender; nothing when there is none.
    static void ChiudiPopupParent(QObject* a_sender);
};
