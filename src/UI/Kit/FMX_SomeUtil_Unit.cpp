/*
 * Reads the screen's orientation and maps a screen rectangle into the coordinates of the top-level
 * window around a_scene, not of a_scene itself.
 */
#include "UI/Kit/FMX_SomeUtil_Unit.h"

#include <QWidget>

TScreenOrientation TFMXUtil::GetScreenOrientation() {
    TScreenInfo info;
    if (!GetScreenInfo(info)) return TScreenOrientation::Portrait;
    return info.Orientation;
}

QRectF TFMXUtil::VirtualKeyboardRectToAbsoluteRect(const QRectF& a_rect, const QWidget* a_scene) {
    if (!a_scene) return a_rect;
    const QWidget* window = a_scene->window();
    return QRectF(window->mapFromGlobal(a_rect.topLeft()), window->mapFromGlobal(a_rect.bottomRight()));
}
