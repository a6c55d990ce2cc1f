/*
 * Paints a rounded rectangle from a fill, a stroke, a radius and a choice of corners; each setter
 * stores its value and schedules a repaint, where the shape is built anew.
 */
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"

#include <QPainter>
#include <QPainterPath>

#include "Foundation/TQBX_RoundedPath_Unit.h"

TKitRettangoloArrotondato::TKitRettangoloArrotondato(QWidget* a_parent) : QWidget(a_parent) {
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void TKitRettangoloArrotondato::SetFill(const QBrush& a_brush) {
    FFill = a_brush;
    update();
}

void TKitRettangoloArrotondato::SetStroke(const QBrush& a_brush) {
    FStroke = a_brush;
    update();
}

uint32_t TKitRettangoloArrotondato::ColoreDi(const QBrush& a_brush) {
    return a_brush.style() == Qt::NoBrush ? 0u : uint32_t(a_brush.color().rgba());
}

void TKitRettangoloArrotondato::SetStrokeThickness(qreal a_value) {
    FStrokeThickness = a_value;
    update();
}

void TKitRettangoloArrotondato::SetRadius(qreal a_value) {
    FRadius = a_value;
    update();
}

void TKitRettangoloArrotondato::SetAngoli(TAngoli a_value) {
    FAngoli = a_value;
    update();
}

void TKitRettangoloArrotondato::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool conBordo = FStroke.style() != Qt::NoBrush && FStrokeThickness > 0;
    // A stroke is centred on its path, so the path moves in by half the thickness: with 4 on a 100
    // by 40 widget it spans 96 by 36 from (2, 2), and the border ends at the widget's edge.
    const qreal m = conBordo ? FStrokeThickness / 2 : 0;
    const QRectF r = QRectF(rect()).adjusted(m, m, -m, -m);
    QPainterPath path;
    if (FAngoli == TAngoli::SoloInferiori && FRadius > 0) {
        path = TQBX_RoundedPath::Make(r, FRadius, TQBX_RoundedPath::BottomLeft | TQBX_RoundedPath::BottomRight);
    } else {
        path.addRoundedRect(r, FRadius, FRadius);
    }
    if (FFill.style() != Qt::NoBrush) p.fillPath(path, FFill);
    if (conBordo) p.strokePath(path, QPen(FStroke, FStrokeThickness));
}
