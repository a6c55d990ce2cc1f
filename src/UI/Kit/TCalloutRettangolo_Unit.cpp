/*
 * Paints a rounded body and a triangular tab as one shape, with one gradient and one border. The
 * setters store values and request a repaint; paintEvent works out all the geometry from them each
 * time. The body gives up the tab's length on the tab's side, so the tip ends at the widget's
 * edge.
 */
#include "UI/Kit/TCalloutRettangolo_Unit.h"

#include <QGraphicsDropShadowEffect>
#include <algorithm>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

TCalloutRettangolo::TCalloutRettangolo(QWidget* a_parent) : QWidget(a_parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    FOmbra = new QGraphicsDropShadowEffect(this);
    FOmbra->setBlurRadius(12);
    FOmbra->setOffset(0, 2);
    FOmbra->setColor(QColor(0, 0, 0, 110));
    // The widget takes ownership of the effect. Installing another one would delete it and leave
    // FOmbra dangling.
    setGraphicsEffect(FOmbra);
}

void TCalloutRettangolo::ImpostaCallout(TLato a_lato, qreal a_larghezza, qreal a_lunghezza, qreal a_offset) {
    FLato = a_lato;
    FLarghezza = a_larghezza;
    FLunghezza = a_lunghezza;
    FOffset = a_offset;
    update();
}

void TCalloutRettangolo::ImpostaRiempimento(QColor a_alto, QColor a_basso) {
    FAlto = a_alto;
    FBasso = a_basso;
    update();
}

void TCalloutRettangolo::OmbraAttiva(bool a_attiva) { FOmbra->setEnabled(a_attiva); }

bool TCalloutRettangolo::OmbraAttivaE() const { return FOmbra->isEnabled(); }

void TCalloutRettangolo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel border on whole pixels and keeps it inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool tab = FLato != TLato::Nessuno && FLarghezza > 0 && FLunghezza > 0;
    QRectF corpo = r;
    if (tab) {
        switch (FLato) {
            // With a length of 11, r.top() is 0.5 and the body starts at 11.5, leaving the strip
            // above for the tab.
            case TLato::Alto: corpo.setTop(r.top() + FLunghezza); break;
            case TLato::Basso: corpo.setBottom(r.bottom() - FLunghezza); break;
            case TLato::Destra: corpo.setRight(r.right() - FLunghezza); break;
            case TLato::Sinistra: corpo.setLeft(r.left() + FLunghezza); break;
            case TLato::Nessuno: break;
        }
    }
    QPainterPath path;
    path.addRoundedRect(corpo, FRaggio, FRaggio);
    if (tab) {
        const bool orizzontale = FLato == TLato::Alto || FLato == TLato::Basso;
        const qreal lato = orizzontale ? corpo.width() : corpo.height();
        // Centred for an offset of 0, else from the side's start, kept inside the rounded corners.
        qreal inizio = FOffset > 0 ? FOffset : (lato - FLarghezza) / 2;
        // For a side of 199, a tab width of 23 and a radius of 4, centring gives 88, while an
        // offset of 190 is pulled back to 199 - 4 - 23 = 172. The inner max keeps the upper bound
        // from dropping below the lower one on a short side, as std::clamp requires: a side of 20
        // gives 4, not -7.
        inizio = std::clamp(inizio, FRaggio, std::max(FRaggio, lato - FRaggio - FLarghezza));
        QPolygonF t;
        switch (FLato) {
            case TLato::Alto:
                // The base of the triangle sits one pixel inside the body, so the two shapes
                // overlap instead of merely touching when they are united.
                t << QPointF(corpo.left() + inizio, corpo.top() + 1) << QPointF(corpo.left() + inizio + FLarghezza / 2, r.top())
                  << QPointF(corpo.left() + inizio + FLarghezza, corpo.top() + 1);
                break;
            case TLato::Basso:
                t << QPointF(corpo.left() + inizio, corpo.bottom() - 1) << QPointF(corpo.left() + inizio + FLarghezza / 2, r.bottom())
                  << QPointF(corpo.left() + inizio + FLarghezza, corpo.bottom() - 1);
                break;
            case TLato::Destra:
                t << QPointF(corpo.right() - 1, corpo.top() + inizio) << QPointF(r.right(), corpo.top() + inizio + FLarghezza / 2)
                  << QPointF(corpo.right() - 1, corpo.top() + inizio + FLarghezza);
                break;
            case TLato::Sinistra:
                t << QPointF(corpo.left() + 1, corpo.top() + inizio) << QPointF(r.left(), corpo.top() + inizio + FLarghezza / 2)
                  << QPointF(corpo.left() + 1, corpo.top() + inizio + FLarghezza);
                break;
            case TLato::Nessuno: break;
        }
        QPainterPath punta;
        punta.addPolygon(t);
        punta.closeSubpath();
        // Uniting the shapes removes the edge between them, so the border does not cut across the
        // tab's base.
        path = path.united(punta);
    }
    // The gradient spans the full rectangle, tab included, so a tab at the top begins with the
    // FAlto colour at its tip.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, FAlto);
    g.setColorAt(1, FBasso);
    p.setPen(QPen(FBordo, 1));
    p.setBrush(g);
    p.drawPath(path);
}
