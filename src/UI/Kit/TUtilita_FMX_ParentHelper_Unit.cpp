/*
 * Climbs the parent chain of a widget and answers from what it meets there, or acts on it.
 * DefocusControl and ObjectAtPoint start from GetParentForm with the flag set, so a window counts
 * as its own form; the other methods do their own walk. No state is kept, so the calls need no
 * order.
 */
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The nearest widget at or above the object (a plain QObject walks up its parents).
QWidget* WidgetDi(QObject* a_obj) {
    for (QObject* o = a_obj; o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o)) return w;
    return nullptr;
}
}  // namespace

QWidget* TUtilita_FMX_ParentHelper::GetParentForm(QObject* a_from, bool a_valutaAncheFrom) {
    if (!a_from) return nullptr;
    auto* self = qobject_cast<QWidget*>(a_from);
    if (self && self->isWindow() && a_valutaAncheFrom) return self;
    QWidget* w = self ? self->parentWidget() : WidgetDi(a_from->parent());
    for (; w; w = w->parentWidget())
        if (w->isWindow()) return w;
    return nullptr;
}

void TUtilita_FMX_ParentHelper::DefocusControl(QObject* a_obj) {
    QWidget* form = GetParentForm(a_obj, true);
    if (!form) return;
    if (QWidget* f = form->focusWidget()) f->clearFocus();
}

QWidget* TUtilita_FMX_ParentHelper::ObjectAtPoint(QWidget* a_obj, qreal a_x, qreal a_y) {
    QWidget* form = GetParentForm(a_obj, true);
    if (!form) return nullptr;
    const QPoint screen = a_obj->mapToGlobal(QPointF(a_x, a_y).toPoint());
    return form->childAt(form->mapFromGlobal(screen));
}

QPointF TUtilita_FMX_ParentHelper::GetOffsetInParent(QWidget* a_from) {
    QPointF sum;
    // The window's own pos() is left out, being a place on the screen: a control at (10, 5) in a
    // panel at (20, 30) gives (30, 35).
    for (QWidget* w = a_from; w && !w->isWindow(); w = w->parentWidget()) sum += QPointF(w->pos());
    return sum;
}

bool TUtilita_FMX_ParentHelper::DeterminaSeTabCorrenteEAttivo(QWidget* a_from) {
    // A tab page is a direct page of the stack inside a QTabWidget.
    QWidget* page = nullptr;
    QTabWidget* tabs = nullptr;
    for (QWidget* w = a_from; w; w = w->parentWidget()) {
        QWidget* p = w->parentWidget();
        if (!p) break;
        // QTabWidget keeps its pages in an inner QStackedWidget, so a stack that stands alone is
        // passed over and the climb goes on.
        if (qobject_cast<QStackedWidget*>(p) && qobject_cast<QTabWidget*>(p->parentWidget())) {
            page = w;
            tabs = qobject_cast<QTabWidget*>(p->parentWidget());
            break;
        }
    }
    if (!page || !tabs) throw Exception(u"DeterminaSeTabCorrenteEAttivo"_s);
    return tabs->currentWidget() == page;
}

void TUtilita_FMX_ParentHelper::ChiudiPopupParent(QObject* a_sender) {
    for (QWidget* w = WidgetDi(a_sender); w; w = w->parentWidget()) {
        // Compared whole, since Qt::Tool and Qt::ToolTip contain the bits of Qt::Popup.
        if (w->windowType() == Qt::Popup) {
            w->close();
            return;
        }
    }
}
