/*
 * Draws the icons of the arrivals and departures view in code and paints them into item views.
 * Each drawing function fills a transparent picture using logical coordinates; the style's
 * constructor runs them all once, and ArriviEPartenze_Style() shares that single set. The delegate
 * takes a picture from the item's kRole data and lays it over the normally painted cell, centred
 * and shrunk if needed.
 */
#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace ArriviEPartenze_Style_Unit_detail {

constexpr qreal kScala = 2;  // device pixels per logical pixel of every picture

// Nuova(32) gives 64 x 64 pixels that a painter addresses as 32 x 32. The ratio has to be set
// before a QPainter opens on the image, and the fill is needed because a new QImage holds
// undefined pixels.
QImage Nuova(int a_lato) {
    QImage image(int(a_lato * kScala), int(a_lato * kScala), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(kScala);
    return image;
}

// Round caps reach half the pen width beyond the end points: a line of width 3 ends 1.5 further
// out, which the coordinates below allow for.
QPen Tratto(const QColor& a_colore, qreal a_w) { return QPen(a_colore, a_w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QImage CheckBox(bool a_pieno) {
    QImage image = Nuova(36);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(6, 6, 24, 24);
    if (a_pieno) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x21, 0x21, 0x21));
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Tratto(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(11, 18.5), QPointF(16, 23.5), QPointF(25.5, 13)}));
    } else {
        p.setPen(QPen(QColor(0x21, 0x21, 0x21), 2.5));
        p.setBrush(Qt::NoBrush);
        // The pen is centred on its path, so the 2.5 outline is moved in by half, 1.25. Its outer
        // edge then falls on 6 and 30, the same as the filled box, and the box does not change
        // size when toggled.
        p.drawRoundedRect(r.adjusted(1.25, 1.25, -1.25, -1.25), 2.5, 2.5);
    }
    return image;
}

// A right-pointing arrow from a_x0 to a_x1 on the middle row, its head at a_x1.
void Freccia(QPainter& p, qreal a_x0, qreal a_x1, qreal a_y) {
    // The shaft stops 1 short so that its cap stays inside the head: for a_x1 = 22 and width 3 the
    // cap ends at 22.5, the tip at 23.5.
    p.drawLine(QPointF(a_x0, a_y), QPointF(a_x1 - 1, a_y));
    p.drawPolyline(QPolygonF({QPointF(a_x1 - 6, a_y - 6), QPointF(a_x1, a_y), QPointF(a_x1 - 6, a_y + 6)}));
}

QImage ComprimiADestra() {  // 0: into a bar on the right
    QImage image = Nuova(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(QColor(0x1E, 0x88, 0xE5), 3));
    Freccia(p, 4, 22, 16);
    // The bar's left edge is at 25.5, which leaves a gap of 2 after the arrow's tip at 23.5.
    p.drawLine(QPointF(27, 6), QPointF(27, 26));
    return image;
}

QImage OrologioInizio() {  // 1: a clock whose hand starts the day
    QImage image = Nuova(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blu(0x1E, 0x88, 0xE5);
    p.setPen(Tratto(blu, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.drawLine(QPointF(16, 16), QPointF(16, 9));
    p.drawLine(QPointF(16, 16), QPointF(21, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(blu);
    // The dot sits on the top of the ring, where 12 o'clock would be.
    p.drawEllipse(QPointF(16, 4), 2.5, 2.5);
    return image;
}

QImage Espandi() {  // 2: both ways
    QImage image = Nuova(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(QColor(0xEC, 0x40, 0x7A), 3));
    p.drawLine(QPointF(5, 16), QPointF(27, 16));
    p.drawPolyline(QPolygonF({QPointF(11, 10), QPointF(5, 16), QPointF(11, 22)}));
    p.drawPolyline(QPolygonF({QPointF(21, 10), QPointF(27, 16), QPointF(21, 22)}));
    return image;
}

QImage EspandiADestra() {  // 3: out of a bar on the left
    QImage image = Nuova(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(QColor(0xFB, 0x8C, 0x00), 3));
    p.drawLine(QPointF(5, 6), QPointF(5, 26));
    // Starting at 10, the shaft's cap begins at 8.5, again 2 away from the bar, whose right edge
    // is at 6.5.
    Freccia(p, 10, 28, 16);
    return image;
}

QImage Chevron(bool a_sinistra) {
    QImage image = Nuova(24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Tratto(QColor(0x24, 0x2B, 0x27), 2.5));
    QPolygonF v({QPointF(9, 5), QPointF(16, 12), QPointF(9, 19)});
    // Mirrored about the middle of the 24-wide picture: x 9 becomes 15 and 16 becomes 8, so the
    // point turns left.
    if (a_sinistra)
        for (QPointF& pt : v) pt.setX(24 - pt.x());
    p.drawPolyline(v);
    return image;
}

// A page with its two rings, the header band and today's square in the lower left.
QImage CalendarioOggi() {
    QImage image = Nuova(24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath pagina;
    pagina.addRoundedRect(QRectF(3, 4.5, 18, 16.5), 2, 2);
    QPainterPath interno;
    interno.addRect(QRectF(5, 9.5, 14, 9.5));
    // The inside is cut out, not painted over, so the background shows through. What remains is a
    // border 2 wide and a header 5 high, from 4.5 to 9.5.
    p.drawPath(pagina.subtracted(interno));
    p.drawRoundedRect(QRectF(6.5, 2, 2, 4.5), 1, 1);
    p.drawRoundedRect(QRectF(15.5, 2, 2, 4.5), 1, 1);
    p.drawRect(QRectF(7, 11.5, 5, 5));
    return image;
}

}  // namespace ArriviEPartenze_Style_Unit_detail

namespace D = ArriviEPartenze_Style_Unit_detail;

TArriviEPartenze_Style::TArriviEPartenze_Style()
    : FCheckPieno(D::CheckBox(true)), FCheckVuoto(D::CheckBox(false)), FFrecciaPrec(D::Chevron(true)),
      FFrecciaSucc(D::Chevron(false)), FCalendarioOggi(D::CalendarioOggi()) {
    // The order is the index DayKindIcon() takes, so moving an entry changes the icon its callers
    // get.
    FDayKind[0] = D::ComprimiADestra();
    FDayKind[1] = D::OrologioInizio();
    FDayKind[2] = D::Espandi();
    FDayKind[3] = D::EspandiADestra();
}

const QImage& TArriviEPartenze_Style::DayKindIcon(int a_index) const {
    // An index out of range gets this null image; being static, it keeps the returned reference
    // valid.
    static const QImage nessuna;
    return a_index >= 0 && a_index < kDayKindIconCount ? FDayKind[a_index] : nessuna;
}

const TArriviEPartenze_Style& ArriviEPartenze_Style() {
    // Built at the first call and kept for the whole run, so references to its pictures can be
    // held.
    static const TArriviEPartenze_Style style;
    return style;
}

void TArriviEPartenze_IconDelegate::paint(QPainter* a_painter, const QStyleOptionViewItem& a_option,
                                          const QModelIndex& a_index) const {
    // The base class paints first, so the picture lies above the cell's background and text.
    QStyledItemDelegate::paint(a_painter, a_option, a_index);
    // Missing data, or data that does not convert to an image, gives a null QImage and the cell
    // stays as the base class painted it.
    const QImage img = a_index.data(kRole).value<QImage>();
    if (img.isNull()) return;
    QSizeF s = img.deviceIndependentSize();
    const qreal lato = std::min<qreal>(FMaxSide, std::min(a_option.rect.width(), a_option.rect.height()));
    // Pictures are only ever shrunk: one of 32 x 32 becomes 20 x 20 when the limit is 20, but
    // stays 32 when it is 40.
    if (s.width() > lato || s.height() > lato) s.scale(lato, lato, Qt::KeepAspectRatio);
    // QRect::center() gives whole numbers: for a cell 21 wide starting at 0 it returns 10, and the
    // added half makes the true middle, 10.5.
    const QRectF r(QPointF(a_option.rect.center()) + QPointF(0.5, 0.5) - QPointF(s.width() / 2, s.height() / 2), s);
    // The view uses the same painter for other cells, so the smoothing hint must not outlast this
    // one.
    a_painter->save();
    a_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    a_painter->drawImage(r, img);
    a_painter->restore();
}
