#pragma once
// The screen's scale, painting a control into an image, and painting a control once off screen so
// that its style and layout are applied before it is first shown.

class QImage;
class QWidget;

struct TQBX_ScreenShot_Helper {
    TQBX_ScreenShot_Helper() = delete;

    // Device pixels per logical unit of the primary screen; kept after the first success; 1.0,
    // not kept, without a screen.
    static float GetScreenScale();
    // Paints the control (a window: its whole client area) into a_image, made at the control's
    // size times the screen scale; false for null.
    static bool DrawToImage(QWidget* a_view, QImage& a_image);
};

// Polishes the control, lays it out and paints it once into a 1 x 1 pixel image; nothing for null.
void WarmUpPaintControl(QWidget* a_control);
