#pragma once
// A rectangle outline with only some of its corners rounded, shared by the calendar's sheet and
// its button bars.

#include <QPainterPath>
#include <QRectF>

struct TQBX_RoundedPath {
    TQBX_RoundedPath() = delete;

    // Corner bits.
    enum : unsigned { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8, All = 15 };

    // The radius is clamped to half the shorter side; corners not in a_corners stay square.
    static QPainterPath Make(const QRectF& a_rect, qreal a_radius, unsigned a_corners);
};
