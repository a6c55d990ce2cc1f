#pragma once
// The window that holds a control, and its client size (0 x 0 for nothing).
#include <QSize>

class QObject;
class QWidget;

struct TGetParentFormHelper {
    TGetParentFormHelper() = delete;
    // The object itself when it is a window, else the first window among its parents; null for
    // none or null.
    static QWidget* GetParentForm(QObject* AControl);
    // A window's client size; another widget's width and height; 0 x 0 otherwise.
    static QSize GetClientSize(QObject* AFmxObject);
};
