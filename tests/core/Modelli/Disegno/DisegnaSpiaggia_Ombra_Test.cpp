// A picture's shadow: in the colour given, each pixel's opacity the mean of the opacities within
// a radius of it along its row (fewer at the edges, whole numbers), then the mean of those down
// its column, times 6/10; the radius a 24th of the picture's shorter side, at least 1. Pictures
// of one pixel, thin ones shorter than the radius, the arrow head and a long line.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"

namespace DisegnaSpiaggia_Ombra_Test_detail {

// The shadow by its definition, one sum for every pixel.
QImage OmbraPerDefinizione(const QImage& a_source, QRgb a_colore) {
    const QImage src = a_source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width(), h = src.height(), r = std::max(1, std::min(w, h) / 24);
    const auto media = [](const std::vector<int>& a_valori, int a_da, int a_a) {
        int s = 0;
        for (int k = a_da; k <= a_a; ++k) s += a_valori[size_t(k)];
        return s / (a_a - a_da + 1);
    };
    std::vector<std::vector<int>> righe(static_cast<size_t>(h), std::vector<int>(static_cast<size_t>(w)));
    for (int y = 0; y < h; ++y) {
        std::vector<int> alfa(static_cast<size_t>(w));
        for (int x = 0; x < w; ++x) alfa[size_t(x)] = qAlpha(src.pixel(x, y));
        for (int x = 0; x < w; ++x) righe[size_t(y)][size_t(x)] = media(alfa, std::max(0, x - r), std::min(w - 1, x + r));
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < w; ++x) {
        std::vector<int> colonna(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) colonna[size_t(y)] = righe[size_t(y)][size_t(x)];
        for (int y = 0; y < h; ++y) {
            const int a = media(colonna, std::max(0, y - r), std::min(h - 1, y + r)) * 6 / 10;
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] = qPremultiply(qRgba(qRed(a_colore), qGreen(a_colore), qBlue(a_colore), a));
        }
    }
    return out;
}

QImage Disegnata(int a_w, int a_h, void (*a_disegna)(QPainter&, int, int)) {
    QImage image(a_w, a_h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    a_disegna(p, a_w, a_h);
    return image;
}

TEST(DisegnaSpiaggiaOmbra, EachPixelIsTheMeanOfItsRowsThenOfItsColumnsNeighbours) {
    struct TCaso {
        const char* Nome;
        QImage Immagine;
        QRgb Colore;
    };
    const auto linea = [](QPainter& p, int w, int h) {
        p.setPen(QPen(QColor(0xFF, 0x17, 0x44), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 2), QPointF(w - 3, h - 3));
    };
    const auto punta = [](QPainter& p, int, int) {
        p.setPen(QPen(QColor(0, 0, 0, 120), 2));
        p.setBrush(QColor(0x4D, 0xD0, 0xE1));
        p.drawPolygon(QPolygonF({QPointF(32, 4), QPointF(56, 58), QPointF(32, 44), QPointF(8, 58)}));
    };
    const auto piena = [](QPainter& p, int w, int h) { p.fillRect(0, 0, w, h, QColor(10, 20, 30, 200)); };
    const TCaso casi[] = {
        {"one pixel", Disegnata(1, 1, piena), 0xFF000000},
        {"a row thinner than the radius", Disegnata(90, 2, piena), 0xFFFF0000},
        {"a column thinner than the radius", Disegnata(3, 70, linea), 0xFF000000},
        {"the arrow head", Disegnata(64, 64, punta), 0xFFFF0000},
        {"a long line", Disegnata(317, 203, linea), 0xFF000000},
        {"a tall line", Disegnata(49, 260, linea), 0x80336699},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const QImage ombra = DisegnaSpiaggia_ApplicaOmbra(c.Immagine, c.Colore);
        const QImage attesa = OmbraPerDefinizione(c.Immagine, c.Colore);
        ASSERT_EQ(ombra.size(), attesa.size());
        ASSERT_EQ(ombra.format(), QImage::Format_ARGB32_Premultiplied);
        int diversi = 0;
        for (int y = 0; y < ombra.height(); ++y)
            for (int x = 0; x < ombra.width(); ++x)
                diversi += reinterpret_cast<const QRgb*>(ombra.constScanLine(y))[x] != reinterpret_cast<const QRgb*>(attesa.constScanLine(y))[x];
        EXPECT_EQ(diversi, 0);
    }
    EXPECT_TRUE(DisegnaSpiaggia_ApplicaOmbra(QImage(), 0xFF000000).isNull());
}

}  // namespace DisegnaSpiaggia_Ombra_Test_detail
