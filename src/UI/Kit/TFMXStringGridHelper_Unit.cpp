#include "UI/Kit/TFMXStringGridHelper_Unit.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

using namespace Qt::StringLiterals;

QRectF TFMXStringGridHelper::GetCellRect(const QRectF& a_bounds, const QMarginsF& a_padding) {
    return a_bounds.marginsAdded(a_padding);
}

void TFMXStringGridHelper::DrawBackground(QPainter* a_canvas, const QRectF& a_rect, QRgb a_argb) {
    if (!a_canvas || a_argb == 0) return;
    a_canvas->fillRect(a_rect, QColor::fromRgba(a_argb));
}

void TFMXStringGridHelper::DrawVerticalLine_ColumnSeparator(QPainter* a_canvas, const QRectF& a_rect, QRgb a_argb) {
    if (!a_canvas || a_argb == 0) return;
    QPen pen = a_canvas->pen();
    pen.setColor(QColor::fromRgba(a_argb));
    pen.setWidthF(1);
    a_canvas->save();
    a_canvas->setPen(pen);
    a_canvas->setOpacity(1);
    a_canvas->drawLine(a_rect.topRight(), a_rect.bottomRight());
    a_canvas->restore();
}

QHeaderView* TFMXStringGridHelper::GetStyleResource_Header(QWidget* a_control) {
    auto* tabella = qobject_cast<QTableView*>(a_control);
    return tabella ? tabella->horizontalHeader() : nullptr;
}

bool TFMXStringGridHelper::SetHeaderHeight(QWidget* a_control, int a_height) {
    QHeaderView* h = GetStyleResource_Header(a_control);
    if (!h) return false;
    h->setFixedHeight(a_height > 0 ? a_height : 36);
    return true;
}

void TFMXStringGridHelper::DrawCell(const QWidget* a_grid, QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                    Qt::Alignment a_horizontal, bool a_bold, double a_scale, QRgb a_argb) {
    if (!a_canvas) return;
    QFont font = a_grid ? a_grid->font() : a_canvas->font();
    if (a_scale != 0 && a_scale != 1) font.setPointSizeF(font.pointSizeF() * a_scale);
    font.setBold(a_bold);
    const QRectF r = a_rect.adjusted(2, 1, -2, -1);
    const QString testo = QFontMetricsF(font).elidedText(a_text, Qt::ElideRight, r.width());
    a_canvas->save();
    a_canvas->setOpacity(1);
    a_canvas->setFont(font);
    a_canvas->setPen(QColor::fromRgba(a_argb));
    a_canvas->drawText(r, int(a_horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, testo);
    a_canvas->restore();
}

void GridHeader_ImpostaColoreSfondo(QWidget* a_grid, QRgb a_argb) {
    QHeaderView* h = TFMXStringGridHelper::GetStyleResource_Header(a_grid);
    if (!h) return;
    h->setStyleSheet(u"QHeaderView{background:%1;border:none;}"
                     "QHeaderView::section{background:%1;border:none;border-right:1px solid #C8D4DE;"
                     "border-bottom:1px solid #C8D4DE;padding:0 4px;font-weight:bold;}"_s.arg(
                         QColor::fromRgba(a_argb).name(QColor::HexArgb)));
}

void GridHeader_ImpostaAltezza(QWidget* a_control, int a_height) {
    if (QHeaderView* h = TFMXStringGridHelper::GetStyleResource_Header(a_control)) h->setFixedHeight(a_height);
}
