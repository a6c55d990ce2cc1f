#pragma once
// A filled round marker with an optional short centred text (a number, a letter), painted into
// a list row's bitmap or into any bitmap.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

class TDrawCircleHelper {
public:
    // Into a list row's bitmap a_height square, cut to the row's image slot when it has a
    // positive width or height (a_imageSlot); nothing when a side is below 1.
    void Draw(QImage& a_rowBitmap, int a_height, QSize a_imageSlot, uint32_t a_circleColor, uint32_t a_textColor,
              const QString& a_text);
    // Into a_bmp sized a_width x a_height; nothing unless both are above 0.
    void Draw_Bitmap(QImage& a_bmp, int a_width, int a_height, uint32_t a_circleColor, uint32_t a_textColor,
                     const QString& a_text);

private:
    void Disegna(QImage& a_bmp, int a_width, int a_height, uint32_t a_circleColor, uint32_t a_textColor,
                 const QString& a_text);
};
