#pragma once
// The guarded button click of the screens, and small helpers on controls.
//
// ButtonClick(button, [this] { ... }) runs the action later on the main thread, no earlier than
// the delay after the click (0 or negative: 200 ms; screens pass 0 or 70), once per click of the
// same button while its action is pending; the button loses the focus first. When the button is
// destroyed first, the action is dropped. An exception of the action is recorded and shown.

#include <QRectF>
#include <cstdint>
#include <functional>

class QObject;
class QWidget;

void ButtonClick(QObject* a_sender, std::function<void()> a_proc, int64_t a_delayMS = 0);

// The control's rectangle in screen coordinates; false and an all-zero rectangle for null or an
// object that is not a widget.
bool GetControlBoundsInScreenCoordinates(const QObject* a_obj, QRectF& a_out);

// The window that contains the object (the object itself when it is a window); null for null or
// an object that is not a widget.
QWidget* FindParentFormRecursive(QObject* a_obj);

// The hand-point cursor on the control; nothing for null.
void SetHandPointCursor(QWidget* a_control);
