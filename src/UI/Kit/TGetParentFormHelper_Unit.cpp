/*
 * Answers window and size questions about a control, leaving the parent search to
 * TUtilita_FMX_ParentHelper.
 */
#include "TGetParentFormHelper_Unit.h"

#include <QWidget>

#include "TUtilita_FMX_ParentHelper_Unit.h"

QWidget* TGetParentFormHelper::GetParentForm(QObject* AControl) {
    return TUtilita_FMX_ParentHelper::GetParentForm(AControl, true);
}

QSize TGetParentFormHelper::GetClientSize(QObject* AFmxObject) {
    // The cast gives null both for a null pointer and for an object that is no widget.
    const auto* w = qobject_cast<const QWidget*>(AFmxObject);
    if (!w) return QSize(0, 0);
    return w->isWindow() ? w->contentsRect().size() : w->size();
}
