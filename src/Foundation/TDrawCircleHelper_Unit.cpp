#include "Foundation/TDrawCircleHelper_Unit.h"

#include <QPainter>
#include <cmath>

void TDrawCircleHelper::Draw(QImage& a_rowBitmap, int a_height, QSize a_imageSlot, uint32_t a_circleColor,
                             uint32_t a_textColor, const QString& a_text) {
    if (a_height < 1) return;
    int w = a_height, h = a_height;
    if (a_imageSlot.width() > 0) w = a_imageSlot.width();
    if (a_imageSlot.height() > 0) h = a_imageSlot.height();
    if (w < 1 || h < 1) return;
    Disegna(a_rowBitmap, w, h, a_circleColor, a_textColor, a_text);
}

void TDrawCircleHelper::Draw_Bitmap(QImage& a_bmp, int a_width, int a_height, uint32_t a_circleColor,
                                    uint32_t a_textColor, const QString& a_text) {
    if (a_width < 1 || a_height < 1) return;
    Disegna(a_bmp, a_width, a_height, a_circleColor, a_textColor, a_text);
}

void TDrawCircleHelper::Disegna(QImage& a_bmp, int a_width, int a_height, uint32_t a_circleColor, uint32_t a_textColor,
                                const QString& a_text) {
    const qreal scale = a_bmp.isNull() ? 1.0 : a_bmp.devicePixelRatio();
    a_bmp = QImage(a_width, a_height, QImage::Format_ARGB32_Premultiplied);
    a_bmp.setDevicePixelRatio(scale);
    a_bmp.fill(Qt::transparent);
    QPainter p(&a_bmp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(a_circleColor));
    p.drawEllipse(QRectF(0, 0, a_width / scale, a_height / scale));
    if (a_text.isEmpty()) return;
    QFont f = p.font();
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(QColor::fromRgba(a_textColor));
    p.drawText(QRectF(4, 4, (a_width - 8) / scale, (a_height - 8) / scale), Qt::AlignCenter | Qt::TextSingleLine, a_text);
}
