// A picture put down by the drawing's own blit leaves the pixels QPainter::drawImage leaves, on a
// noisy canvas, for pictures of every width around the eight-pixel groups, with transparent,
// opaque and translucent runs, at places inside, across every edge and outside the canvas; and a
// canvas the blend cannot be made on (opacity, clip, transform, another format, a paint device of
// its own) gets the painter's call.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <functional>
#include <random>
#include <vector>

#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "../DisegnaSpiaggia_Rumore_TestSupport.h"

namespace DisegnaSpiaggia_Blit_Test_detail {
namespace {

QImage Rumore(int a_w, int a_h, uint32_t a_seme, int a_trasparenti, int a_opachi) {
    return DisegnaSpiaggia_Rumore(a_w, a_h, a_seme, a_trasparenti, a_opachi);
}

TEST(DisegnaSpiaggiaBlit, APictureLeavesThePixelsOfThePainterEverywhere) {
    const QImage tela = Rumore(300, 200, 5, 10, 40);
    std::vector<QImage> immagini;
    uint32_t seme = 11;
    for (const int w : {1, 3, 7, 8, 9, 15, 16, 17, 41, 63})
        for (const auto& [trasparenti, opachi] : {std::pair{0, 0}, std::pair{30, 30}, std::pair{100, 0}, std::pair{0, 100}})
            immagini.push_back(Rumore(w, 1 + w % 13 + 3, seme++, trasparenti, opachi));
    const QPoint posti[] = {{0, 0}, {37, 21}, {-5, 10}, {290, -4}, {296, 195}, {-70, -70}, {400, 10}, {150, 199}};
    QImage attesa = tela.copy();
    {
        QPainter p(&attesa);
        for (const QImage& img : immagini)
            for (const QPoint& at : posti) p.drawImage(QPointF(at), img);
    }
    // Every blend this processor has, each narrower one chosen in turn.
    using DisegnaSpiaggia_Helpers_Unit_detail::TLivelloBlit;
    for (const TLivelloBlit livello : {TLivelloBlit::Painter, TLivelloBlit::Avx2, TLivelloBlit::Avx512}) {
        if (!DisegnaSpiaggia_Helpers_Unit_detail::ImpostaLivelloBlit(livello)) continue;
        SCOPED_TRACE(int(livello));
        QImage fatta = tela.copy();
        {
            QPainter p(&fatta);
            p.setRenderHint(QPainter::Antialiasing, true);
            for (const QImage& img : immagini)
                for (const QPoint& at : posti) DisegnaSpiaggia_Blit(&p, QPointF(at), img);
        }
        EXPECT_EQ(fatta, attesa);
        // Where the rounding of d * (255 - a) / 255 carries: a channel of 7 under an alpha of 91.
        for (const int w : {1, 8, 16, 19}) {
            QImage sotto(24, 2, QImage::Format_ARGB32_Premultiplied), sopra(w, 1, QImage::Format_ARGB32_Premultiplied);
            sotto.fill(qRgba(7, 7, 7, 255));
            sopra.fill(qRgba(0, 0, 0, 91));
            QPainter p(&sotto);
            DisegnaSpiaggia_Blit(&p, QPointF(1, 1), sopra);
            p.end();
            EXPECT_EQ(sotto.pixel(1, 1), qRgba(5, 5, 5, 255)) << w;
            EXPECT_EQ(sotto.pixel(w, 1), qRgba(5, 5, 5, 255)) << w;
            EXPECT_EQ(sotto.pixel(w + 1, 1), qRgba(7, 7, 7, 255)) << w;
            EXPECT_EQ(sotto.pixel(1, 0), qRgba(7, 7, 7, 255)) << w;
        }
    }
    DisegnaSpiaggia_Helpers_Unit_detail::RipristinaLivelloBlit();
}

// A paint device whose engine keeps the pictures it is given and paints nothing.
class TContaImmagini final : public QPaintEngine {
public:
    int Immagini = 0;
    TContaImmagini() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++Immagini; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
};
class TBitmapContata final : public QImage {
public:
    explicit TBitmapContata(QSize a_size) : QImage(a_size, QImage::Format_ARGB32_Premultiplied) { fill(Qt::black); }
    QPaintEngine* paintEngine() const override { return &FMotore; }
    mutable TContaImmagini FMotore;
};

TEST(DisegnaSpiaggiaBlit, CanvasesTheBlendIsNotMadeOnGetThePaintersCall) {
    const QImage img = Rumore(23, 17, 3, 20, 40);
    struct TCaso {
        const char* Nome;
        std::function<void(QPainter&)> Prepara;
        QPointF At;
        QImage::Format Formato;
    };
    const TCaso casi[] = {
        {"opacity", [](QPainter& p) { p.setOpacity(0.6); }, {10, 10}, QImage::Format_ARGB32_Premultiplied},
        {"clip", [](QPainter& p) { p.setClipRect(QRect(12, 5, 9, 30)); }, {10, 10}, QImage::Format_ARGB32_Premultiplied},
        {"translate", [](QPainter& p) { p.translate(3, 4); }, {10, 10}, QImage::Format_ARGB32_Premultiplied},
        {"scale", [](QPainter& p) { p.scale(2, 2); }, {10, 10}, QImage::Format_ARGB32_Premultiplied},
        {"fractional place", [](QPainter&) {}, {10.5, 10.25}, QImage::Format_ARGB32_Premultiplied},
        {"composition", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }, {10, 10},
         QImage::Format_ARGB32_Premultiplied},
        {"canvas format", [](QPainter&) {}, {10, 10}, QImage::Format_RGB32},
    };
    for (const TCaso& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        QImage base = Rumore(60, 50, 9, 0, 100).convertToFormat(caso.Formato);
        QImage attesa = base.copy(), fatta = base.copy();
        {
            QPainter p(&attesa);
            caso.Prepara(p);
            p.drawImage(caso.At, img);
        }
        {
            QPainter p(&fatta);
            caso.Prepara(p);
            DisegnaSpiaggia_Blit(&p, caso.At, img);
        }
        EXPECT_EQ(fatta, attesa);
    }
    // A picture at twice the device scale, and one not premultiplied.
    for (const QImage& altra : {[&] {
             QImage i = img.copy();
             i.setDevicePixelRatio(2);
             return i;
         }(),
                                img.convertToFormat(QImage::Format_ARGB32)}) {
        QImage base = Rumore(60, 50, 9, 0, 100), attesa = base.copy(), fatta = base.copy();
        {
            QPainter p(&attesa);
            p.drawImage(QPointF(4, 4), altra);
        }
        {
            QPainter p(&fatta);
            DisegnaSpiaggia_Blit(&p, QPointF(4, 4), altra);
        }
        EXPECT_EQ(fatta, attesa);
    }
    TBitmapContata contata(QSize(40, 40));
    {
        QPainter p(&contata);
        DisegnaSpiaggia_Blit(&p, QPointF(2, 2), img);
    }
    EXPECT_EQ(contata.FMotore.Immagini, 1);
    EXPECT_EQ(contata.pixel(5, 5), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace DisegnaSpiaggia_Blit_Test_detail
