// A drawing made by one fill of one solid colour, painted once into a picture and blitted, leaves
// exactly the pixels the drawing itself leaves: texts large enough to be filled as outlines and
// discs at full and partial opacity, at whole, fractional and far places, on a noisy canvas at
// device scale 1 and 2, the first time and from the store. Canvases where that cannot hold are
// drawn directly.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <QTransform>
#include <functional>
#include <random>

#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"

using namespace Qt::StringLiterals;

namespace DisegnaSpiaggia_Dipinti_Test_detail {
namespace {

// Opaque and translucent pixels, premultiplied, the same every time.
QImage NuovaTela(int a_scala) {
    // The size grows with the scale, so at scale 2 a canvas of 2800 by 2200 pixels still measures
    // 1400 by 1100 in the painter's units and the same places fit on both.
    QImage img(1400 * a_scala, 1100 * a_scala, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 rng(7);
    for (int y = 0; y < img.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Alpha varies by blocks of 13 by 7 pixels: block sums divisible by 3 get a random
            // alpha, the rest are opaque. Pixels x 0 to 12 of the first row are translucent, x 13
            // to 38 opaque, x 39 translucent again. A blit that mishandles the canvas's own alpha
            // therefore shows as much as one that mishandles its colour.
            const int a = (x / 13 + y / 7) % 3 == 0 ? int(rng() % 256) : 255;
            // The format stores colours already multiplied by alpha. Raw random channels could
            // exceed their alpha, which is not a valid pixel for the blends to work on.
            riga[x] = qPremultiply(qRgba(int(rng() % 256), int(rng() % 256), int(rng() % 256), a));
        }
    }
    img.setDevicePixelRatio(a_scala);
    return img;
}

// Each noisy canvas is built once, on the first call, and handed out as a deep copy. Painting on
// the copy leaves the original untouched, so the direct drawing and the blit start from identical
// pixels.
QImage Tela(int a_scala) {
    static const QImage uno = NuovaTela(1), due = NuovaTela(2);
    QImage copia = (a_scala == 1 ? uno : due).copy();
    copia.setDevicePixelRatio(a_scala);
    return copia;
}

// Both sides of a comparison go through these hints. If only one did, edge pixels would differ for
// reasons unrelated to the stored picture.
void Suggerimenti(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

struct TTesto {
    QString Testo;
    int Pixel;
    uint32_t Colore;
};

// Each text is drawn directly on one canvas, then put down twice through the store, each time on a
// fresh canvas, and all three results must agree bit for bit.
TEST(DisegnaSpiaggiaDipinti, ATextPaintedOnceGivesThePixelsOfItsDrawing) {
    TDisegnaSpiaggia_Fonts::Prepara();
    const TTesto testi[] = {{u"31"_s, 70, 0xFFFFFFFF}, {u"12"_s, 90, 0xFF000000}, {u"308"_s, 75, 0xFF006400},
                            {u"4"_s, 140, 0xFF1E90FF}, {u"?"_s, 66, 0xFF000000}};
    // The fractions matter after scaling: 33.5 is half a pixel off at scale 1 but falls on pixel
    // 67 at scale 2, while 20.25 becomes 40.5 there. The last place is far from the origin, where
    // errors in splitting a place into whole and fractional parts would show.
    const QPointF posti[] = {{10, 12}, {33.5, 20.25}, {71.75, 40.5}, {5.3, 60.7}, {1133.37, 887.61}};
    // The outlines FreeType gives a font depend on what other sizes of its face drew last: each
    // case draws directly just before its picture is painted, and the platform check (which
    // draws texts of its own) is made once beforehand.
    {
        QImage prova(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&prova);
        TDisegnaSpiaggia_Dipinti preliminare;
        (void)preliminare.Disegna(&p, {}, QPointF(1, 1), QRectF(0, 0, 2, 2), [](QPainter&, QPointF) {});
    }
    for (const int scala : {1, 2}) {
        // One store serves all texts and places of a scale, so pictures of earlier cases are still
        // around when a later one is looked up, and the key and place have to tell them apart.
        TDisegnaSpiaggia_Dipinti dipinti;
        for (const TTesto& t : testi)
            for (const QPointF at : posti) {
                QFont font(TDisegnaSpiaggia_Fonts::Famiglia(QString()));
                font.setPixelSize(t.Pixel);
                font.setHintingPreference(QFont::PreferNoHinting);
                QStaticText st(t.Testo);
                st.setTextFormat(Qt::PlainText);
                // Laying the text out here makes st.size() known before the drawing area is passed
                // on. The font must be the one the painter gets later, otherwise Qt lays the text
                // out again.
                st.prepare(QTransform(), font);
                // Painter and place come in as arguments and the font and pen are set inside, so
                // the same code can draw straight on the canvas or into a picture without relying
                // on state left on some painter.
                const auto disegna = [&](QPainter& p, QPointF a_at) {
                    p.setFont(font);
                    p.setPen(QColor::fromRgba(t.Colore));
                    p.drawStaticText(a_at, st);
                };
                QImage diretto = Tela(scala);
                {
                    QPainter p(&diretto);
                    Suggerimenti(p);
                    disegna(p, at);
                }
                for (int volta = 0; volta < 2; ++volta) {  // painted, then from the store
                    QImage blit = Tela(scala);
                    QPainter p(&blit);
                    Suggerimenti(p);
                    // The key says what is drawn, not where: text, size and colour. The place goes
                    // in separately, and the rectangle is relative to it, hence its corner at 0,
                    // 0.
                    TDisegnaSpiaggia_Dipinti::TChiave k;
                    k.Testo = t.Testo;
                    k.A = t.Pixel;
                    k.Colore = t.Colore;
                    EXPECT_TRUE(dipinti.Disegna(&p, k, at, QRectF(QPointF(0, 0), st.size()), disegna));
                    p.end();
                    // Comparing inside EXPECT_TRUE makes a failure report the text, size and
                    // place.
                    EXPECT_TRUE(blit == diretto) << t.Testo.toStdString() << " " << t.Pixel << " px at " << at.x()
                                                 << ", " << at.y() << " scale " << scala << " time " << volta;
                }
            }
    }
}

TEST(DisegnaSpiaggiaDipinti, ADiscPaintedOnceGivesThePixelsOfItsDrawing) {
    const QRectF dischi[] = {{10, 10, 17.3, 17.3},   {40.5, 20.25, 62, 62},        {120.75, 33.5, 9, 9},
                             {150, 70, 45.9, 45.9}, {1201.3, 1003.7, 61.2, 61.2}, {777, 555, 90, 90}};
    for (const int scala : {1, 2})
        for (const qreal opacita : {1.0, 0.7})
            for (const uint32_t colore : {0xFF90EE90u, 0xFFFF0000u}) {
                // Opacity is not put in the key here. A new store for each scale, opacity and
                // colour keeps the six discs of one combination apart from those of the others.
                TDisegnaSpiaggia_Dipinti dipinti;
                for (const QRectF& d : dischi) {
                    const auto disegna = [&](QPainter& p, QPointF a_at) {
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor::fromRgba(colore));
                        p.drawEllipse(QRectF(a_at, d.size()));
                    };
                    QImage diretto = Tela(scala);
                    {
                        QPainter p(&diretto);
                        Suggerimenti(p);
                        p.setOpacity(opacita);
                        disegna(p, d.topLeft());
                    }
                    for (int volta = 0; volta < 2; ++volta) {
                        QImage blit = Tela(scala);
                        QPainter p(&blit);
                        Suggerimenti(p);
                        p.setOpacity(opacita);
                        TDisegnaSpiaggia_Dipinti::TChiave k;
                        k.Testo = u"disc"_s;
                        // The key holds a whole number, so the diameter goes in as thousandths: 62
                        // becomes 62000. Truncating it directly would lose the fraction and let
                        // discs of 61.2 and 61.9 count as the same drawing.
                        k.A = int64_t(d.width() * 1000);
                        k.Colore = colore;
                        EXPECT_TRUE(dipinti.Disegna(&p, k, d.topLeft(), QRectF(QPointF(0, 0), d.size()), disegna));
                        // The caller's opacity has to be as it was after the call, because
                        // whatever is drawn next on this painter still depends on it.
                        EXPECT_EQ(p.opacity(), opacita);
                        p.end();
                        EXPECT_TRUE(blit == diretto) << "disc " << d.width() << " at " << d.x() << ", " << d.y()
                                                     << " scale " << scala << " opacity " << opacita << " time " << volta;
                    }
                }
            }
}

// The same disc on many spots: one picture for the places whose drawings leave the same pixels,
// and each place still gets its drawing's own pixels.
TEST(DisegnaSpiaggiaDipinti, TheSameDrawingAtManyPlacesSharesOnePicture) {
    for (const int scala : {1, 2}) {
        TDisegnaSpiaggia_Dipinti dipinti;
        // The note records which picture each call put down. It is declared after the store and so
        // destroyed before it, which is why it is detached below once the drawings are done.
        TDisegnaSpiaggia_Dipinti::TNota nota;
        dipinti.Annota(&nota);
        // The first three places differ by whole pixels (100 across, then 600 across and 800 down)
        // and keep the fractions .35 and .5. The fourth moves by a quarter pixel: at scale 2,
        // 10.35 and 10.6 become 20.7 and 21.2, still different fractions. The fifth is whole
        // pixels away again but red.
        const QPointF posti[] = {{10.35, 12.5}, {110.35, 12.5}, {610.35, 812.5}, {10.6, 12.5}, {310.35, 212.5}};
        const uint32_t colori[] = {0xFF90EE90u, 0xFF90EE90u, 0xFF90EE90u, 0xFF90EE90u, 0xFFFF0000u};
        for (size_t i = 0; i < std::size(posti); ++i) {
            const auto disegna = [&](QPainter& p, QPointF a_at) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor::fromRgba(colori[i]));
                p.drawEllipse(QRectF(a_at, QSizeF(63.3, 63.3)));
            };
            QImage diretto = Tela(scala), blit = Tela(scala);
            {
                QPainter p(&diretto);
                Suggerimenti(p);
                p.setOpacity(0.7);
                disegna(p, posti[i]);
            }
            QPainter p(&blit);
            Suggerimenti(p);
            p.setOpacity(0.7);
            TDisegnaSpiaggia_Dipinti::TChiave k;
            k.Testo = u"disc"_s;
            k.Colore = colori[i];
            ASSERT_TRUE(dipinti.Disegna(&p, k, posti[i], QRectF(0, 0, 63.3, 63.3), disegna));
            p.end();
            EXPECT_TRUE(blit == diretto) << "place " << i << " scale " << scala;
        }
        dipinti.Annota(nullptr);
        // One entry per drawing, in order, is what lets the indexes below stand for the places.
        // The assertion stops the test before a short list is indexed.
        ASSERT_EQ(nota.Passi.size(), std::size(posti));
        // Pixel addresses are compared, not contents: QImage copies share one buffer until written
        // to, and constBits does not detach them, so equal addresses mean one shared picture.
        const auto pixel = [&](size_t i) { return nota.Passi[i].Immagine.constBits(); };
        EXPECT_EQ(pixel(1), pixel(0)) << scala;  // whole pixels apart
        EXPECT_EQ(pixel(2), pixel(0)) << scala;
        EXPECT_NE(pixel(3), pixel(0)) << scala;  // another phase of the pixel grid
        EXPECT_NE(pixel(4), pixel(0)) << scala;  // another colour
    }
}

TEST(DisegnaSpiaggiaDipinti, CanvasesWhereAPictureCannotStandForTheDrawingAreLeftToIt) {
    TDisegnaSpiaggia_Dipinti dipinti;
    TDisegnaSpiaggia_Dipinti::TChiave k;
    k.Testo = u"x"_s;
    // The drawing only counts its calls and paints nothing, so the test can tell a refusal from a
    // refusal that has already drawn.
    int disegnati = 0;
    const auto disegna = [&](QPainter&, QPointF) { ++disegnati; };
    // Each trial has its own painter, so a clip or transform set for one case does not carry over
    // to the next on the same image.
    const auto prova = [&](QImage& a_img, const std::function<void(QPainter&)>& a_prepara) {
        QPainter p(&a_img);
        a_prepara(p);
        return dipinti.Disegna(&p, k, QPointF(3, 3), QRectF(0, 0, 5, 5), disegna);
    };
    QImage rgb32(40, 40, QImage::Format_RGB32);
    EXPECT_FALSE(prova(rgb32, [](QPainter&) {}));
    QImage argb(40, 40, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(prova(argb, [](QPainter& p) { p.translate(0.5, 0); }));
    EXPECT_FALSE(prova(argb, [](QPainter& p) { p.rotate(10); }));
    EXPECT_FALSE(prova(argb, [](QPainter& p) { p.setClipRect(0, 0, 10, 10); }));
    EXPECT_FALSE(prova(argb, [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }));
    QImage scala15(40, 40, QImage::Format_ARGB32_Premultiplied);
    scala15.setDevicePixelRatio(1.5);
    EXPECT_FALSE(prova(scala15, [](QPainter&) {}));
    // False leaves the drawing to the caller. Had the function been called during any of the six
    // refusals, the caller's own drawing would come on top of it.
    EXPECT_EQ(disegnati, 0);
    // The same image, key and place are accepted once the painter is plain, which shows that the
    // refusals above came from the painter's state. The drawing runs exactly once.
    EXPECT_TRUE(prova(argb, [](QPainter&) {}));
    EXPECT_EQ(disegnati, 1);
}

}  // namespace
}  // namespace DisegnaSpiaggia_Dipinti_Test_detail
