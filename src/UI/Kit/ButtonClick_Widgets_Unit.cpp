/*
 * Supplies the widget side of guarded button clicks: where the pressed control and the cursor are
 * on screen, and how the button gives up the keyboard focus. ButtonClick passes both to the click
 * guard as functions, along with the action and its delay.
 */
#include "UI/Kit/ButtonClick_Widgets_Unit.h"

#include <QCursor>
#include <QWidget>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

namespace {
// For a sender that is not a widget the bounds are marked invalid and stay empty, but the cursor
// position is still recorded.
std::shared_ptr<IOpaqueWaitView_ClickedControl_CapturePosition> CatturaClic(QObject* a_sender) {
    QRectF r;
    const bool valid = GetControlBoundsInScreenCoordinates(a_sender, r);
    return std::make_shared<TOpaqueWaitView_ClickedControl_CapturePosition>(
        TOpaqueWaitViewPosition::oevp_PressedControl, valid, r, QPointF(QCursor::pos()));
}

// The keyboard goes on from the button with Tab.
void RilasciaFocus(QObject* a_sender) {
    if (auto* w = qobject_cast<QWidget*>(a_sender); w && w->hasFocus()) TKitTastiera::LasciaIlFuoco(w);
}
}  // namespace

void ButtonClick(QObject* a_sender, std::function<void()> a_proc, int64_t a_delayMS) {
    TButtonClickGuard::Programma(a_sender, std::move(a_proc), a_delayMS, CatturaClic, RilasciaFocus);
}

// A child at (10, 20) in a parent whose origin is at (100, 200) on screen gives (110, 220) with
// the child's own size. Anything but a widget, null included, gives false and an empty rectangle.
bool GetControlBoundsInScreenCoordinates(const QObject* a_obj, QRectF& a_out) {
    a_out = QRectF();
    const auto* w = qobject_cast<const QWidget*>(a_obj);
    if (!w) return false;
    // A child maps through its parent; a window's origin is its client area's.
    const QPoint topLeft = w->isWindow() ? w->mapToGlobal(QPoint(0, 0)) : w->parentWidget()->mapToGlobal(w->pos());
    a_out = QRectF(QPointF(topLeft), QSizeF(w->size()));
    return true;
}

QWidget* FindParentFormRecursive(QObject* a_obj) {
    auto* w = qobject_cast<QWidget*>(a_obj);
    return w ? w->window() : nullptr;
}

void SetHandPointCursor(QWidget* a_control) {
    if (a_control) a_control->setCursor(Qt::PointingHandCursor);
}
