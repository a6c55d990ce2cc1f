/*
 * Paints a set of small icons with QPainter and keeps them in a table from which views fetch them
 * by name. The constructor does all the work: for each name it hands a colour and a drawing
 * function to Disegna, which prepares a transparent square, scales it and lets the function draw
 * on it. The drawing functions share one 24-unit grid and begin by choosing a line style through
 * Penna or a solid fill through Pieno. The two wide shadows bypass that path and come from Ombra.
 * Once the instance exists, its methods only read the table.
 */
#include "UI/Kit/Frame_Images2_Unit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Takes six digits without the hash, so the same text can also serve as part of a picture's name:
// F44336 gives the opaque colour #F44336.
QColor Hex(const QString& a_rgb) { return QColor(u"#"_s + a_rgb); }

QImage Tela(int a_w, int a_h) {
    QImage img(a_w, a_h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without this fill the shapes would lie on random
    // colours instead of transparency.
    img.fill(Qt::transparent);
    return img;
}

// Shapes on a 24 by 24 grid, scaled to the picture.
using TDisegno = void (*)(QPainter&, const QColor&);

// The scale applies to coordinates and pen widths alike. At 72 pixels the factor is 3, so the
// default pen of 2 becomes 6 pixels wide; at 48 the factor is 2 and the same pen gives 4.
QImage Disegna(int a_lato, const QColor& a_colore, TDisegno a_disegno) {
    QImage img = Tela(a_lato, a_lato);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(a_lato / 24.0, a_lato / 24.0);
    a_disegno(p, a_colore);
    return img;
}

// The brush is switched off so that closed paths and ellipses stay outlines, even after an earlier
// Pieno on the same painter.
void Penna(QPainter& p, const QColor& c, qreal w = 2) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}
// Without a pen the shape keeps its exact size; a pen would widen it by half the line width on
// each side.
void Pieno(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

QPainterPath Segnalibro() {
    QPainterPath path;
    path.moveTo(6, 3);
    path.lineTo(18, 3);
    path.lineTo(18, 21);
    path.lineTo(12, 16.5);
    path.lineTo(6, 21);
    path.closeSubpath();
    return path;
}

// Ten corners, 36 degrees apart, alternate between radius 9.5 (tips) and 4 (inner corners). The
// angle starts at -90 because y grows downwards, so corner 0 is the top tip at (12, 3) and corner
// 5 is the inner corner straight below it at (12, 16.5).
QPainterPath Stella() {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? 9.5 : 4;
        const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Six curves run from the bottom tip up the left side and down the right, mirrored about x = 12.
// The last one ends on the starting point, so the outline is closed without closeSubpath.
QPainterPath Cuore() {
    QPainterPath path;
    path.moveTo(12, 20.5);
    path.cubicTo(4, 14.5, 2, 11, 2, 8);
    path.cubicTo(2, 5, 4.5, 3, 7, 3);
    path.cubicTo(9, 3, 11, 4.5, 12, 6.5);
    path.cubicTo(13, 4.5, 15, 3, 17, 3);
    path.cubicTo(19.5, 3, 22, 5, 22, 8);
    path.cubicTo(22, 11, 20, 14.5, 12, 20.5);
    return path;
}

// In these six functions the comma operator guarantees that the pen or brush is set before the
// path is drawn.
void SegnalibroVuoto(QPainter& p, const QColor& c) { Penna(p, c), p.drawPath(Segnalibro()); }
void SegnalibroPieno(QPainter& p, const QColor& c) { Pieno(p, c), p.drawPath(Segnalibro()); }
void StellaVuota(QPainter& p, const QColor& c) { Penna(p, c, 1.6), p.drawPath(Stella()); }
void StellaPiena(QPainter& p, const QColor& c) { Pieno(p, c), p.drawPath(Stella()); }
void CuoreVuoto(QPainter& p, const QColor& c) { Penna(p, c), p.drawPath(Cuore()); }
void CuorePieno(QPainter& p, const QColor& c) { Pieno(p, c), p.drawPath(Cuore()); }

void SediaARotelle(QPainter& p, const QColor& c) {
    Pieno(p, c);
    p.drawEllipse(QPointF(10, 3.5), 2, 2);
    // The head needs a fill, the body and wheel need strokes, so the style changes halfway.
    Penna(p, c, 2.2);
    p.drawLine(QPointF(10, 7), QPointF(10, 13));
    p.drawLine(QPointF(10, 13), QPointF(16, 13));
    p.drawLine(QPointF(16, 13), QPointF(18.5, 19));
    p.drawLine(QPointF(10, 9.5), QPointF(14.5, 9.5));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The wheel
    // runs from 100 to 350 degrees and leaves its upper right open for the seat and legs.
    p.drawArc(QRectF(3.5, 9, 12, 12), 100 * 16, 250 * 16);
}

void Zampa(QPainter& p, const QColor& c) {
    Pieno(p, c);
    // With a centre point drawEllipse takes radii, not sizes: this pad is 10 units wide and 8.4
    // high.
    p.drawEllipse(QPointF(12, 16), 5, 4.2);
    p.drawEllipse(QPointF(5.5, 10.5), 2.2, 2.8);
    p.drawEllipse(QPointF(9.5, 6), 2.2, 2.8);
    p.drawEllipse(QPointF(14.5, 6), 2.2, 2.8);
    p.drawEllipse(QPointF(18.5, 10.5), 2.2, 2.8);
}

void DoppioSegno(QPainter& p, const QColor& c) {
    Penna(p, c);
    p.drawPolyline(QPolygonF({{1.5, 12.5}, {6, 17}, {15, 7}}));
    // The second tick has only a stub for its left arm, so it looks partly hidden behind the first
    // one.
    p.drawPolyline(QPolygonF({{9, 17}, {9.5, 17}, {22.5, 7}}));
}

void Cestino(QPainter& p, const QColor& c) {
    Penna(p, c);
    p.drawLine(QPointF(4, 6), QPointF(20, 6));
    p.drawLine(QPointF(9, 6), QPointF(10, 3));
    p.drawLine(QPointF(10, 3), QPointF(14, 3));
    p.drawLine(QPointF(14, 3), QPointF(15, 6));
    // The bin is left open at the top because the lid line at y = 6 already closes it.
    p.drawPolyline(QPolygonF({{6, 6}, {7, 21}, {17, 21}, {18, 6}}));
    p.drawLine(QPointF(10, 10), QPointF(10, 17));
    p.drawLine(QPointF(14, 10), QPointF(14, 17));
}

void Segnaposto(QPainter& p, const QColor& c) {
    QPainterPath path;
    path.moveTo(12, 22);
    path.cubicTo(7, 15, 5, 12, 5, 9);
    // Starts at the left end of the circle, (5, 9), where the previous curve stopped, and sweeps
    // clockwise over the top to (19, 9). A different rectangle would add a joining line.
    path.arcTo(QRectF(5, 2, 14, 14), 180, -180);
    path.cubicTo(19, 12, 17, 15, 12, 22);
    path.addEllipse(QPointF(12, 9), 2.6, 2.6);
    // A point inside the small circle is enclosed by two outlines, so the odd-even rule leaves it
    // unfilled and the background shows through the pin.
    path.setFillRule(Qt::OddEvenFill);
    Pieno(p, c), p.drawPath(path);
}

void Busta(QPainter& p, const QColor& c) {
    Penna(p, c);
    p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 1.5, 1.5);
    p.drawPolyline(QPolygonF({{3, 6}, {12, 13}, {21, 6}}));
}

void Telefonino(QPainter& p, const QColor& c) {
    Penna(p, c);
    p.drawRoundedRect(QRectF(6.5, 2, 11, 20), 2, 2);
    p.drawLine(QPointF(10.5, 18.5), QPointF(13.5, 18.5));
}

void Tessera(QPainter& p, const QColor& c) {
    Penna(p, c, 1.6);
    p.drawRoundedRect(QRectF(2, 5, 20, 14), 1.5, 1.5);
    p.drawEllipse(QPointF(8, 11), 2.2, 2.2);
    p.drawLine(QPointF(4.5, 16.5), QPointF(11.5, 16.5));
    p.drawLine(QPointF(14, 10), QPointF(19, 10));
    p.drawLine(QPointF(14, 14), QPointF(19, 14));
}

void OcchioBarrato(QPainter& p, const QColor& c) {
    Penna(p, c);
    QPainterPath path;
    path.moveTo(2, 12);
    // A quadratic curve reaches only halfway to its control point: with the ends at y = 12 and the
    // control at 2, the lid peaks at y = 7.
    path.quadTo(12, 2, 22, 12);
    path.quadTo(12, 22, 2, 12);
    p.drawPath(path);
    p.drawEllipse(QPointF(12, 12), 3, 3);
    p.drawLine(QPointF(4, 20), QPointF(20, 4));
}

void FrecciaGiu(QPainter& p, const QColor& c) {
    Penna(p, c, 2.4);
    p.drawLine(QPointF(12, 4), QPointF(12, 20));
    p.drawPolyline(QPolygonF({{5, 13}, {12, 20}, {19, 13}}));
}

void FrecciaSu(QPainter& p, const QColor& c) {
    Penna(p, c, 2.4);
    p.drawLine(QPointF(12, 20), QPointF(12, 4));
    p.drawPolyline(QPolygonF({{5, 11}, {12, 4}, {19, 11}}));
}

// The extra centre and radius keep this from being a TDisegno itself; it serves the two icons that
// contain a clock. The hands scale with the radius: for 5 they are 3 up and 2.5 to the right.
void Orologio(QPainter& p, const QColor& c, const QPointF& a_centro, qreal a_raggio) {
    Penna(p, c, 1.8);
    p.drawEllipse(a_centro, a_raggio, a_raggio);
    p.drawLine(a_centro, a_centro + QPointF(0, -a_raggio * 0.6));
    p.drawLine(a_centro, a_centro + QPointF(a_raggio * 0.5, 0));
}

void CalendarioOrologio(QPainter& p, const QColor& c) {
    Penna(p, c, 1.8);
    p.drawRect(QRectF(2.5, 4, 15, 14));
    p.drawLine(QPointF(2.5, 8), QPointF(17.5, 8));
    p.drawLine(QPointF(6, 2), QPointF(6, 5));
    p.drawLine(QPointF(14, 2), QPointF(14, 5));
    p.setBrush(Qt::white);
    Orologio(p, c, QPointF(17, 17), 5);
}

void OrologioUscita(QPainter& p, const QColor& c) {
    Orologio(p, c, QPointF(10, 13), 7.5);
    Penna(p, c, 1.8);
    p.drawLine(QPointF(16, 5), QPointF(22, 5));
    p.drawPolyline(QPolygonF({{19.5, 2.5}, {22, 5}, {19.5, 7.5}}));
}

void Storico(QPainter& p, const QColor& c) {
    Penna(p, c, 1.8);
    // Starts at -200 degrees, the same as 160, and turns 300 degrees to 100, which leaves a
    // 60-degree gap at the upper left.
    p.drawArc(QRectF(4, 3, 18, 18), -200 * 16, 300 * 16);
    p.drawPolyline(QPolygonF({{2, 10}, {4.5, 13}, {7.5, 10.5}}));
    p.drawLine(QPointF(13, 12), QPointF(13, 7.5));
    p.drawLine(QPointF(13, 12), QPointF(16.5, 14));
}

void Navigazione(QPainter& p, const QColor& c) {
    Pieno(p, c);
    p.drawPolygon(QPolygonF({{12, 2}, {20, 21}, {12, 17}, {4, 21}}));
}

void Aereo(QPainter& p, const QColor& c) {
    Pieno(p, c);
    // The rotation is for the plane alone; save and restore keep the runway line below it level.
    // The origin moves to the centre first, so the plane turns about its own middle, and -25
    // degrees lifts the nose to the right.
    p.save();
    p.translate(12, 12);
    p.rotate(-25);
    p.drawPolygon(QPolygonF({{-10, 0.8}, {7, 0.8}, {10, 0}, {7, -0.8}, {-10, -0.8}}));
    p.drawPolygon(QPolygonF({{-1, 0}, {3, 0}, {-3, 8}, {-5, 8}}));
    p.drawPolygon(QPolygonF({{-1, 0}, {3, 0}, {-3, -8}, {-5, -8}}));
    p.drawPolygon(QPolygonF({{-9, 0}, {-7, 0}, {-10, 3.5}, {-11, 3.5}}));
    p.restore();
    p.drawRect(QRectF(3, 21, 18, 1.6));
}

// Both gradient stops are black and differ only in opacity, 110 against 0, so the shadow fades
// without a change of hue. True puts the dark edge at the top.
QImage Ombra(bool a_superiore) {
    QImage img = Tela(500, 80);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 80);
    const QColor scuro(0, 0, 0, 110), chiaro(0, 0, 0, 0);
    g.setColorAt(0, a_superiore ? scuro : chiaro);
    g.setColorAt(1, a_superiore ? chiaro : scuro);
    p.fillRect(img.rect(), g);
    return img;
}

}  // namespace

TFrame_Images2& TFrame_Images2::GetInstance() {
    static TFrame_Images2 instance;
    return instance;
}

TFrame_Images2::TFrame_Images2() {
    // The hash has no order of its own, so the names are also kept in a list in order of
    // insertion. A repeated name would replace the picture but appear twice in that list.
    const auto metti = [this](const QString& a_nome, const QImage& a_img) {
        FImmagini.insert(a_nome, a_img);
        FNomi.append(a_nome);
    };
    const QColor contorno = Hex(u"607D8B"_s);
    metti(u"imgOspiteFlagNo"_s, Disegna(72, contorno, SegnalibroVuoto));
    metti(u"imgOspiteFlagSi"_s, Disegna(72, Hex(u"F44336"_s), SegnalibroPieno));
    metti(u"imgOspiteStellaNo"_s, Disegna(72, contorno, StellaVuota));
    metti(u"imgOspiteStellaSi"_s, Disegna(72, Hex(u"FFC107"_s), StellaPiena));
    metti(u"imgLealeNo"_s, Disegna(72, contorno, CuoreVuoto));
    metti(u"imgLealeSi"_s, Disegna(72, Hex(u"E91E63"_s), CuorePieno));
    metti(u"imgOspiteDisabileSi"_s, Disegna(72, Hex(u"2196F3"_s), SediaARotelle));
    metti(u"imgAnimaliSi"_s, Disegna(72, Hex(u"795548"_s), Zampa));

    // One shape in several colours. The colour text is both the paint and the end of the name, so
    // editing it also renames the picture: img_email with 3D5AFE becomes img_email_3D5AFE.
    struct TVoce {
        QString Base;
        TDisegno Disegno;
        QStringList Colori;
    };
    const QList<TVoce> voci = {
        {u"img_check_all"_s, DoppioSegno, {u"3D5AFE"_s, u"90A4AE"_s}},
        {u"img_delete"_s, Cestino, {u"D500F9"_s, u"90A4AE"_s}},
        {u"img_map_marker"_s, Segnaposto, {u"3D5AFE"_s, u"90A4AE"_s}},
        {u"img_email"_s, Busta, {u"3D5AFE"_s, u"90A4AE"_s}},
        {u"img_cellphone_iphone"_s, Telefonino, {u"3D5AFE"_s, u"90A4AE"_s}},
        {u"img_account_card_details"_s, Tessera, {u"3D5AFE"_s, u"90A4AE"_s}},
        {u"img_eye_off_outline"_s, OcchioBarrato, {u"BCAAA4"_s, u"90A4AE"_s}},
        {u"img_arrow_down"_s, FrecciaGiu, {u"BCAAA4"_s, u"90A4AE"_s}},
        {u"img_arrow_up"_s, FrecciaSu, {u"BCAAA4"_s, u"90A4AE"_s}},
        {u"img_calendar_clock"_s, CalendarioOrologio, {u"4DD0E1"_s, u"FFB74D"_s}},
        {u"img_clock_out"_s, OrologioUscita, {u"4DD0E1"_s, u"FFB74D"_s}},
        {u"img_history"_s, Storico, {u"4DD0E1"_s, u"FFB74D"_s}},
        {u"img_navigation"_s, Navigazione, {u"4DD0E1"_s, u"FFB74D"_s}},
        {u"img_airplane_takeoff"_s, Aereo, {u"FF9100"_s, u"90A4AE"_s}},
    };
    for (const TVoce& v : voci)
        for (const QString& colore : v.Colori) metti(v.Base + u'_' + colore, Disegna(48, Hex(colore), v.Disegno));
    metti(u"img_shadow_top_500_80"_s, Ombra(true));
    metti(u"img_shadow_bottom_500_80"_s, Ombra(false));
}

// QImage shares its pixels until written to, so the returned value costs little and a caller who
// paints on it does not alter the stored picture.
QImage TFrame_Images2::Bitmap(const QString& a_nome) const { return FImmagini.value(a_nome); }

QStringList TFrame_Images2::Nomi() const { return FNomi; }
