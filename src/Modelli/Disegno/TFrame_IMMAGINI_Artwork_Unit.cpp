// The pictures of the library, drawn with plain shapes: no files, no fonts, the same pixels on
// every machine.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A fresh QImage holds undefined pixels, so the fill has to come before any painting. After it,
// whatever a drawing leaves untouched stays see-through and the picture can be laid over others.
QImage NuovaImmagine(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Takes the digits without their "#", as they stand at the end of a picture name: "FFF59D" becomes
// "#FFF59D". Text that QColor can't parse gives an invalid colour, so names with a word in that
// place need their own case in the caller.
QColor Esadecimale(QStringView a_hex) { return QColor(u"#"_s + a_hex.toString()); }

// Opaque, unlike the drawings that start from NuovaImmagine: the base colour fills the whole tile
// and 140 single-pixel grains go on top. Two grains may land on the same pixel, and then the later
// one wins.
QImage Sabbia() {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF0, 0xD6, 0xA4));
    QPainter p(&image);
    // The fixed seed makes the grains fall in the same places on every run. The arithmetic relies
    // on uint32_t wrapping on overflow, so the type must stay unsigned and 32 bits wide.
    uint32_t seed = 12345;
    for (int i = 0; i < 140; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The shift drops the lowest bits, which repeat after very few steps in a generator of
        // this kind. The remainder of 64 matches the image side, so x and y stay within 0 to 63.
        const int x = int((seed >> 8) % 64);
        seed = seed * 1103515245u + 12345u;
        const int y = int((seed >> 8) % 64);
        // Bit 20 of the state that gave y lies outside the bits 8 to 13 used for the position, so
        // the shade isn't simply read off the coordinate.
        const bool scuro = (seed >> 20) & 1;
        p.setPen(scuro ? QColor(0xD9, 0xB9, 0x80) : QColor(0xFA, 0xEA, 0xC8));
        p.drawPoint(x, y);
    }
    return image;
}

// The sea fills the top of the strip and ends in a scalloped edge with foam on it; below that edge
// the image stays transparent, so what lies underneath shows through.
QImage Battigia() {
    QImage image = NuovaImmagine(128, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, QColor(0x1E, 0x6F, 0xB8));
    g.setColorAt(1, QColor(0x5B, 0xC0, 0xEB));
    QPainterPath mare;
    mare.moveTo(0, 0);
    mare.lineTo(128, 0);
    mare.lineTo(128, 16);
    // Four scallops of 32 pixels, drawn from right to left because the path has just come down the
    // right side. For i = 3 the curve runs from (128,16) to (96,16) with its control point at
    // (112,24), so it dips to y = 20, halfway to the control point. The last one ends at (0,16),
    // and closing the path goes up the left side.
    for (int i = 3; i >= 0; --i) mare.quadTo(i * 32 + 16, 24, i * 32, 16);
    mare.closeSubpath();
    p.fillPath(mare, g);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    // The same edge again as an open path: stroking the closed sea shape would put foam along the
    // top and the sides too. Both ends lie at y = 16, so strips set side by side meet at the same
    // height.
    QPainterPath schiuma;
    schiuma.moveTo(128, 16);
    for (int i = 3; i >= 0; --i) schiuma.quadTo(i * 32 + 16, 24, i * 32, 16);
    p.drawPath(schiuma);
    return image;
}

QImage Bandiera() {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(10, 6, 5, 54), QColor(0x42, 0x42, 0x42));
    // The pennant starts at x = 15, exactly where the pole ends (10 + 5), so no gap shows between
    // them.
    QPolygonF telo({QPointF(15, 8), QPointF(56, 18), QPointF(15, 30)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawPolygon(telo);
    return image;
}

// A small euro coin in the top right corner: drawn over a whole spot, it marks without hiding it.
QImage Euro() {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    // The disc covers x 38 to 62 and y 2 to 26. With half of the 1.5 pen outside it, it still
    // keeps clear of the image border.
    p.drawEllipse(QRectF(38, 2, 24, 24));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Arcs run counter-clockwise in sixteenths of a degree: the open side faces right.
    p.drawArc(QRectF(44, 7, 14, 14), 45 * 16, 270 * 16);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::FlatCap));
    // Both bars start at x = 42, left of the arc's box at 44, so they stick out past the back of
    // the C as on a euro sign.
    p.drawLine(QPointF(42, 12.5), QPointF(52, 12.5));
    p.drawLine(QPointF(42, 16), QPointF(51, 16));
    return image;
}

// A bold arrow pointing up (or down), filled or as an outline.
QImage Freccia(const QColor& a_colore, bool a_giu, bool a_vuota) {
    QImage image = NuovaImmagine(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF freccia({QPointF(16, 2), QPointF(30, 16), QPointF(21, 16), QPointF(21, 30), QPointF(11, 30),
                       QPointF(11, 16), QPointF(2, 16)});
    // The points describe the upward arrow; the downward one mirrors them about y = 16. The tip
    // goes from y = 2 to 30 and the shaft end from 30 to 2, while the points at 16 stay where they
    // are.
    if (a_giu) {
        for (QPointF& pt : freccia) pt.setY(32 - pt.y());
    }
    // The outline form carries the colour in its pen, the filled form in its brush, with a thin
    // translucent black edge so that a pale arrow still stands out.
    if (a_vuota) {
        p.setPen(QPen(a_colore, 2.5));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(a_colore);
    }
    p.drawPolygon(freccia);
    return image;
}

// The arrow head of a spot move, pointing up.
QImage Navigazione(const QColor& a_colore) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The third point, at y = 44, lies above the two base corners at 58 and cuts the notch that
    // turns the triangle into a dart.
    QPolygonF punta({QPointF(32, 4), QPointF(56, 58), QPointF(32, 44), QPointF(8, 58)});
    p.setPen(QPen(QColor(0, 0, 0, 120), 2));
    p.setBrush(a_colore);
    p.drawPolygon(punta);
    return image;
}

// A long stay: a rounded tile in the colour of its group with white bars for the length.
QImage Permanenza(const QColor& a_colore, int a_barre) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // darker(140) divides the brightness by 1.4, so the border follows whatever colour the tile is
    // given.
    p.setPen(QPen(a_colore.darker(140), 3));
    p.setBrush(a_colore);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // Each bar is 6 wide with a step of 9. Five bars are the most that fit: the fifth covers x 48
    // to 54, while a sixth would run from 57 to 63, past the tile's edge at 60. Zero draws the
    // tile alone.
    for (int i = 0; i < a_barre; ++i) p.drawRect(QRectF(12 + i * 9, 50, 6, 5));
    return image;
}

// Pen and canvas are shared by all kinds; a case sets only its brush and shapes. A new kind needs
// a case here and a name in TFrame_IMMAGINI_DisegnaImmagine, which is what picks the value.
QImage TipoElemento(TIconeArea_Insieme_TipoEnum a_tipo) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4F), 3));
    switch (a_tipo) {
        case TIconeArea_Insieme_TipoEnum::iait_Ombrellone:
            p.setBrush(QColor(0x42, 0xA5, 0xF5));
            // Half a turn from three o'clock gives the upper half of the ellipse, closed by a flat
            // line at its middle, y = 8 + 22 = 30. The pole starts at that same height.
            p.drawChord(QRectF(6, 8, 52, 44), 0, 180 * 16);
            p.drawLine(QPointF(32, 30), QPointF(32, 60));
            break;
        case TIconeArea_Insieme_TipoEnum::iait_Tenda:
            p.setBrush(QColor(0xFF, 0xB7, 0x4D));
            p.drawPolygon(QPolygonF({QPointF(32, 6), QPointF(60, 58), QPointF(4, 58)}));
            break;
        case TIconeArea_Insieme_TipoEnum::iait_Lettino:
            p.setBrush(QColor(0x81, 0xC7, 0x84));
            p.drawRoundedRect(QRectF(8, 24, 48, 16), 4, 4);
            p.drawLine(QPointF(14, 40), QPointF(14, 54));
            p.drawLine(QPointF(50, 40), QPointF(50, 54));
            break;
        case TIconeArea_Insieme_TipoEnum::iait_Cabina:
            p.setBrush(QColor(0xA1, 0x88, 0x7F));
            p.drawRect(QRectF(12, 14, 40, 44));
            p.drawLine(QPointF(32, 24), QPointF(32, 58));
            break;
        case TIconeArea_Insieme_TipoEnum::iait_Canoa:
            p.setBrush(QColor(0xEF, 0x53, 0x50));
            p.drawEllipse(QRectF(4, 24, 56, 16));
            break;
        // A null image, not a transparent one: callers tell "no such picture" from an empty
        // drawing by isNull.
        default:
            return QImage();
    }
    return image;
}

// The pictures of the map's command bars, one line weight, in the colour their name gives.
QColor ColoreDelNome(const QString& a_name) {
    // Only the ending counts. "iid_Zoom100_orange" gives orange, while "iid_Zoom100_nero" and
    // "iid_settings_black_24dp" both fall through to the near-black default.
    if (a_name.endsWith(u"_blue")) return QColor(0x1E, 0x90, 0xFF);
    if (a_name.endsWith(u"_orange")) return QColor(0xFF, 0x8C, 0x00);
    return QColor(0x21, 0x21, 0x21);
}

// Round caps and joins let separate strokes that share an end point, such as the parts of a digit,
// meet without notches.
QPen Tratto(const QColor& a_colore, qreal a_w = 5) { return QPen(a_colore, a_w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// "1:1" in a frame: two bars and a colon.
QImage Zoom100(const QColor& a_colore) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(a_colore, 4));
    p.drawRoundedRect(QRectF(6, 12, 52, 40), 6, 6);
    p.setPen(Tratto(a_colore, 5));
    p.drawLine(QPointF(22, 22), QPointF(22, 42));
    // The short flag of the digit ends on the top of its bar, at (22,22); the second digit repeats
    // both strokes 22 pixels to the right.
    p.drawLine(QPointF(18, 25), QPointF(22, 22));
    p.drawLine(QPointF(44, 22), QPointF(44, 42));
    p.drawLine(QPointF(40, 25), QPointF(44, 22));
    // The dots of the colon are filled without a pen, since the 5-wide stroke still set would
    // swell them well past their radius of 2.8. Their x of 33 is midway between the bars at 22 and
    // 44.
    p.setPen(Qt::NoPen);
    p.setBrush(a_colore);
    p.drawEllipse(QPointF(33, 27), 2.8, 2.8);
    p.drawEllipse(QPointF(33, 37), 2.8, 2.8);
    return image;
}

// Four corners pointing out: the whole picture on the screen.
QImage ZoomFull(const QColor& a_colore) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(a_colore, 5));
    p.setBrush(Qt::NoBrush);
    // Near edge, far edge and arm length of the corners. Each polyline has its corner as the
    // middle point: the first goes (10,24), (10,10), (24,10). Changing one of these values keeps
    // the four corners symmetrical.
    const qreal a = 10, b = 54, l = 14;
    p.drawPolyline(QPolygonF({QPointF(a, a + l), QPointF(a, a), QPointF(a + l, a)}));
    p.drawPolyline(QPolygonF({QPointF(b - l, a), QPointF(b, a), QPointF(b, a + l)}));
    p.drawPolyline(QPolygonF({QPointF(b, b - l), QPointF(b, b), QPointF(b - l, b)}));
    p.drawPolyline(QPolygonF({QPointF(a + l, b), QPointF(a, b), QPointF(a, b - l)}));
    p.setPen(Tratto(a_colore, 3));
    p.drawRect(QRectF(24, 24, 16, 16));
    return image;
}

// Three swatches fanned out: the colour and text styles.
QImage Stili(const QColor& a_colore) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(a_colore, 3.5));
    QColor chiaro = a_colore;
    for (int i = 0; i < 3; ++i) {
        // The fill grows stronger towards the front: alpha 70, 140, 210. Each swatch is painted
        // over the one before, 12 to the right and 6 higher, so the loop order decides which lies
        // on top.
        chiaro.setAlpha(70 + 70 * i);
        p.setBrush(chiaro);
        p.drawRoundedRect(QRectF(6 + 12 * i, 20 - 6 * i, 26, 34), 4, 4);
    }
    return image;
}

// An eye, crossed out when the thing is hidden.
QImage Occhio(const QColor& a_colore, bool a_barrato) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(a_colore, 4.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath occhio;
    occhio.moveTo(6, 32);
    // The lids are two curves that meet at the corners (6,32) and (58,32). A curve goes only
    // halfway to its control point, so the upper lid peaks at y = 19, not at 6.
    occhio.quadTo(32, 6, 58, 32);
    occhio.quadTo(32, 58, 6, 32);
    p.drawPath(occhio);
    p.setPen(Qt::NoPen);
    p.setBrush(a_colore);
    p.drawEllipse(QPointF(32, 32), 8, 8);
    if (a_barrato) {
        // The wide white stroke must come first: it cuts the eye and leaves a margin of 2.5 on
        // each side of the coloured line drawn over it. The margin is painted white, not cleared,
        // so it shows on a coloured background.
        p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 10), QPointF(52, 54));
        p.setPen(Tratto(a_colore, 5));
        p.drawLine(QPointF(12, 10), QPointF(52, 54));
    }
    return image;
}

// A gear with eight teeth and a hole.
QImage Ingranaggio(const QColor& a_colore) {
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the centre, because rotate turns about the origin; without it the teeth
    // would swing around the top left corner.
    p.translate(32, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(a_colore);
    // One tooth drawn eight times, with the painter turned 45 degrees after each; 8 x 45 is a full
    // turn. A tooth spans distances 13 to 27 from the centre, so its inner part hides under the
    // wheel of radius 19 without reaching the hole of radius 8.
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-5.5, -27, 11, 14), 2, 2);
        p.rotate(45);
    }
    QPainterPath ruota;
    ruota.addEllipse(QPointF(0, 0), 19, 19);
    QPainterPath foro;
    foro.addEllipse(QPointF(0, 0), 8, 8);
    // The hole is taken out of the path, not painted over, so the background shows through it.
    p.drawPath(ruota.subtracted(foro));
    return image;
}

// The switch of the spot-move arrows on the map: a pill with its knob right (on) or left (off)
// under a small move arrow.
QImage InterruttoreSpostamenti(bool a_acceso) {
    QImage image = NuovaImmagine(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // When on, the arrow and the pill share the blue; when off, the arrow takes this grey and the
    // pill a lighter one.
    const QColor colore = a_acceso ? QColor(0x1E, 0x90, 0xFF) : QColor(0xB0, 0xB0, 0xB0);
    p.setPen(QPen(colore, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(10, 12), QPointF(36, 12));
    p.drawPolyline(QPolygonF({QPointF(30, 6), QPointF(37, 12), QPointF(30, 18)}));
    p.setPen(Qt::NoPen);
    p.setBrush(a_acceso ? colore : QColor(0xDD, 0xDD, 0xDD));
    p.drawRoundedRect(QRectF(6, 24, 36, 18), 9, 9);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    // The knob is 14 wide inside a pill from x = 6 to 42: on, it covers 25 to 39, and off, 8 to
    // 22.
    p.drawEllipse(QRectF(a_acceso ? 25 : 8, 26, 14, 14));
    return image;
}

// The pictures of the empty-list placeholders, on a 96 grid in the colour their name ends with.
// Refresh: a circle open at the top right with an arrow head; a list that could not be read.
QImage VuotoAggiorna(const QColor& a_colore) {
    QImage image = NuovaImmagine(96, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(a_colore, 9));
    p.setBrush(Qt::NoBrush);
    // Qt's arcs run counter-clockwise from three o'clock, in sixteenths of a degree.
    p.drawArc(QRectF(18, 18, 60, 60), 60 * 16, 285 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(a_colore);
    // The arc starts at 60 degrees, near (63,22), which lies inside this triangle. The head
    // therefore covers the arc's round cap.
    p.drawPolygon(QPolygonF({QPointF(50, 8), QPointF(80, 10), QPointF(70, 38)}));
    return image;
}

// Account multiple: two busts, the one behind offset up and right; guests expected.
QImage VuotoOspiti(const QColor& a_colore) {
    QImage image = NuovaImmagine(96, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(a_colore);
    // Draws a head centred on the given point and shoulders reaching 46 below it and 27 to each
    // side, all times the scale. It uses the pen, brush and composition mode set at the moment of
    // the call, and the steps below depend on that.
    const auto busto = [&](qreal a_x, qreal a_y, qreal a_k) {
        p.drawEllipse(QPointF(a_x, a_y), 13 * a_k, 13 * a_k);
        QPainterPath spalle;
        spalle.moveTo(a_x - 27 * a_k, a_y + 46 * a_k);
        spalle.cubicTo(a_x - 27 * a_k, a_y + 24 * a_k, a_x - 14 * a_k, a_y + 18 * a_k, a_x, a_y + 18 * a_k);
        spalle.cubicTo(a_x + 14 * a_k, a_y + 18 * a_k, a_x + 27 * a_k, a_y + 24 * a_k, a_x + 27 * a_k, a_y + 46 * a_k);
        spalle.closeSubpath();
        p.drawPath(spalle);
    };
    QColor dietro = a_colore;
    dietro.setAlphaF(0.75f);
    p.setBrush(dietro);
    busto(62, 24, 0.85);
    p.setBrush(a_colore);
    // A gap of the background's nothing between the two.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // In clear mode the colour has no effect, but the pen still widens the erased shape: half of
    // the 6 falls outside the outline, so 3 extra pixels of the rear bust go.
    p.setPen(QPen(Qt::transparent, 6));
    busto(38, 34, 1);
    // Back to normal painting and no pen before the same bust is drawn again. Left in clear mode
    // it would only erase, and with the pen on it would fill the gap.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::NoPen);
    busto(38, 34, 1);
    return image;
}

// Filter outline: a funnel drawn as a line; nothing matches the search.
QImage VuotoFiltro(const QColor& a_colore) {
    QImage image = NuovaImmagine(96, 96);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(a_colore, 7));
    p.setBrush(Qt::NoBrush);
    // drawPolygon joins the last point to the first, so the left side needs no seventh point.
    p.drawPolygon(QPolygonF({QPointF(14, 16), QPointF(82, 16), QPointF(56, 50), QPointF(56, 78), QPointF(40, 86),
                             QPointF(40, 50)}));
    return image;
}

// Any other picture of the library: a disc in a colour of its own name.
QImage Generica(const QString& a_name) {
    // A hash of its own instead of qHash, whose seed may change from one run to the next: the same
    // name has to keep the same colour. Overflow wraps on purpose in the 32-bit unsigned type.
    uint32_t h = 2166136261u;
    for (QChar c : a_name) h = (h ^ c.unicode()) * 16777619u;
    QImage image = NuovaImmagine(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Only the hue depends on the name; saturation and brightness are fixed, so every disc has a
    // similar strength. With 360 hues, two names can end up with the same colour.
    p.setBrush(QColor::fromHsv(int(h % 360), 150, 210));
    p.drawEllipse(QRectF(4, 4, 56, 56));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(QRectF(22, 22, 20, 20), 4, 4);
    return image;
}

}  // namespace

// Tests run from top to bottom and the first match wins, so exact names must stand before a prefix
// that would also catch them, and the general "iid_" test must stay last. Matching is
// case-sensitive. The result is drawn anew on each call; keeping it is up to the caller.
QImage TFrame_IMMAGINI_DisegnaImmagine(const QString& a_name) {
    if (a_name == u"imgSand") return Sabbia();
    if (a_name == u"imgRow0") return Battigia();
    if (a_name == u"imgOspiteFlagNo") return Bandiera();
    if (a_name == u"img_EUR_Red") return Euro();
    if (a_name == u"img_arrow_down_bold_32px_red") return Freccia(QColor(0xE5, 0x39, 0x35), true, false);
    // The colour is what follows the prefix, so the number passed to mid must equal the prefix
    // length, here 25. The "red" name is handled above because "red" is not a hex value.
    if (a_name.startsWith(u"img_arrow_down_bold_32px_"))
        return Freccia(Esadecimale(QStringView(a_name).mid(25)), true, false);
    if (a_name == u"img_arrow_up_bold_EEFF41") return Freccia(QColor(0xEE, 0xFF, 0x41), false, false);
    if (a_name == u"img_arrow_up_bold_EEFF41_vuota") return Freccia(QColor(0xEE, 0xFF, 0x41), false, true);
    if (a_name == u"img_Toggle_Spostamenti_48_ON") return InterruttoreSpostamenti(true);
    if (a_name == u"img_Toggle_Spostamenti_48_OFF") return InterruttoreSpostamenti(false);
    if (a_name.startsWith(u"img_navigation_")) return Navigazione(Esadecimale(QStringView(a_name).mid(15)));
    // The longer the stay, the more bars: one for this name, up to five for the seasonal one,
    // which is the limit of the tile.
    if (a_name == u"imgSpiaggia_Cella_2gg") return Permanenza(QColor(0x4F, 0xC3, 0xF7), 1);
    if (a_name == u"imgSpiaggia_Cella_7gg") return Permanenza(QColor(0x19, 0x76, 0xD2), 2);
    if (a_name == u"imgSpiaggia_Cella_14gg") return Permanenza(QColor(0x7B, 0x1F, 0xA2), 3);
    if (a_name == u"imgSpiaggia_Cella_30gg") return Permanenza(QColor(0xF5, 0x7C, 0x00), 4);
    if (a_name == u"imgSpiaggia_Cella_Stagionale") return Permanenza(QColor(0xC6, 0x28, 0x28), 5);
    using T = TIconeArea_Insieme_TipoEnum;
    if (a_name == u"imgSpotEntityKind_Ombrellone") return TipoElemento(T::iait_Ombrellone);
    if (a_name == u"imgSpotEntityKind_Tenda") return TipoElemento(T::iait_Tenda);
    if (a_name == u"imgSpotEntityKind_Lettino") return TipoElemento(T::iait_Lettino);
    if (a_name == u"imgSpotEntityKind_Cabina") return TipoElemento(T::iait_Cabina);
    if (a_name == u"imgSpotEntityKind_Canoa") return TipoElemento(T::iait_Canoa);
    if (a_name.startsWith(u"iid_Zoom100_")) return Zoom100(ColoreDelNome(a_name));
    if (a_name.startsWith(u"iid_ZoomFull_")) return ZoomFull(ColoreDelNome(a_name));
    if (a_name == u"iid_stili_blue") return Stili(ColoreDelNome(a_name));
    if (a_name.startsWith(u"iid_VisibilityOff_")) return Occhio(ColoreDelNome(a_name), true);
    if (a_name.startsWith(u"iid_VisibilityOn_")) return Occhio(ColoreDelNome(a_name), false);
    if (a_name == u"iid_settings_black_24dp") return Ingranaggio(ColoreDelNome(a_name));
    // The prefix has 22 characters, so "iid_ViewEmpty_refresh_FFF59D" passes on "FFF59D". The two
    // prefixes below work alike with 31 and 29; if a prefix changes, its number must change with
    // it.
    if (a_name.startsWith(u"iid_ViewEmpty_refresh_")) return VuotoAggiorna(Esadecimale(QStringView(a_name).mid(22)));
    if (a_name.startsWith(u"iid_ViewEmpty_account_multiple_"))
        return VuotoOspiti(Esadecimale(QStringView(a_name).mid(31)));
    if (a_name.startsWith(u"iid_ViewEmpty_filter_outline_")) return VuotoFiltro(Esadecimale(QStringView(a_name).mid(29)));
    // Catches the remaining ids, so a name from the id table gets at least a coloured disc. Any
    // other name ends in the null image below.
    if (a_name.startsWith(u"iid_")) return Generica(a_name);
    return QImage();
}
