#pragma once
// The current screen orientation, and the on-screen keyboard's rectangle in a window's
// coordinates.

#include <QRectF>

#include "Foundation/ScreenInfo_Unit.h"

class QWidget;

struct TFMXUtil {
    TFMXUtil() = delete;
    // Portrait when there is no screen.
    static TScreenOrientation GetScreenOrientation();
    // Both corners of a screen rectangle in the window's own coordinates (unchanged without one).
    static QRectF VirtualKeyboardRectToAbsoluteRect(const QRectF& a_rect, const QWidget* a_scene);
};
