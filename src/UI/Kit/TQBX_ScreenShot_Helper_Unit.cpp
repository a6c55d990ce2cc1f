/*
 * Renders widgets off screen, either whole at the screen's pixel density or as one pixel, after
 * polishing them and activating their layout so that a widget never shown before is painted with
 * its final style and positions.
 */
#include "UI/Kit/TQBX_ScreenShot_Helper_Unit.h"

#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QWidget>
#include <atomic>
#include <cmath>

#include "Foundation/ScreenInfo_Unit.h"

namespace {
std::atomic<float> g_scale{0.0f};  // 0: not known yet

void PreparaLayout(QWidget* a_w) {
    a_w->ensurePolished();
    if (QLayout* l = a_w->layout()) l->activate();
}
}  // namespace

float TQBX_ScreenShot_Helper::GetScreenScale() {
    const float cached = g_scale.load();
    if (cached > 0) return cached;
    // Without a screen yet the answer is 1, and the screen is asked again next time.
    if (!QGuiApplication::primaryScreen()) return 1.0f;
    // The leading :: picks the free function; without it this member would call itself without
    // end.
    const float scale = ::GetScreenScale();
    g_scale = scale;
    return scale;
}

bool TQBX_ScreenShot_Helper::DrawToImage(QWidget* a_view, QImage& a_image) {
    if (!a_view) return false;
    PreparaLayout(a_view);
    const float scale = GetScreenScale();
    const QSize size(int(std::lround(a_view->width() * scale)), int(std::lround(a_view->height() * scale)));
    // At scale 1.5 a 101 x 50 control gives 152 x 75 pixels. The 1 x 1 minimum matters for an
    // empty control, since a QImage of size 0 is null and cannot be painted on.
    a_image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    a_image.setDevicePixelRatio(scale);
    a_image.fill(Qt::transparent);
    a_view->render(&a_image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return true;
}

void WarmUpPaintControl(QWidget* a_control) {
    if (!a_control) return;
    PreparaLayout(a_control);
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    one.fill(Qt::transparent);
    a_control->render(&one, QPoint(), QRegion(QRect(0, 0, 1, 1)), QWidget::DrawChildren);
}
