#include "Foundation/TQBX_RoundedPath_Unit.h"

#include <algorithm>

QPainterPath TQBX_RoundedPath::Make(const QRectF& r, qreal a_radius, unsigned a_corners) {
    const qreal k = std::min({a_radius, r.width() / 2, r.height() / 2});
    auto raggio = [&](unsigned a_bit) { return (a_corners & a_bit) ? k : 0.0; };
    const qreal tl = raggio(TopLeft), tr = raggio(TopRight), br = raggio(BottomRight), bl = raggio(BottomLeft);
    QPainterPath p;
    p.moveTo(r.left() + tl, r.top());
    p.lineTo(r.right() - tr, r.top());
    if (tr > 0) p.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    p.lineTo(r.right(), r.bottom() - br);
    if (br > 0) p.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    p.lineTo(r.left() + bl, r.bottom());
    if (bl > 0) p.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    p.lineTo(r.left(), r.top() + tl);
    if (tl > 0) p.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    p.closeSubpath();
    return p;
}
