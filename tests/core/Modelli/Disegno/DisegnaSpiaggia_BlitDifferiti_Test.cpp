// Blends kept and made later in bands leave the very pixels of blends made at once: many
// overlapping translucent pictures across band edges and the canvas's edges, with drawings of
// the painter between them (each handing over what lies under its area, or everything; often or
// seldom), for any number of bands, on one thread or on the pool; and a second canvas painted
// meanwhile is not touched by the first one's blends.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <functional>
#include <random>
#include <vector>

#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "../DisegnaSpiaggia_Rumore_TestSupport.h"

namespace DisegnaSpiaggia_BlitDifferiti_Test_detail {
namespace {

using DisegnaSpiaggia_Helpers_Unit_detail::BandeBlit;
using DisegnaSpiaggia_Helpers_Unit_detail::ImpostaBandeBlit;

QImage Rumore(int a_w, int a_h, uint32_t a_seme) { return DisegnaSpiaggia_Rumore(a_w, a_h, a_seme, 20, 25); }

// One step of a drawing: a picture blitted, or something the painter draws itself.
struct TPasso {
    QPoint At;
    int Immagine = -1;  // -1: a drawing of the painter
    QRectF Area;
    int Tipo = 0;       // the painter's drawing: 0 disc (area handed over), 1 rectangle (everything),
                        // 2 a picture at half opacity (the blit's own fallback)
};

struct TScena {
    QImage Tela;
    std::vector<QImage> Immagini;
    std::vector<TPasso> Passi;
};

// a_ogni: one step in so many is a drawing of the painter.
TScena Scena(int a_passi = 400, int a_ogni = 9) {
    TScena s;
    s.Tela = Rumore(257, 203, 3);
    uint32_t seme = 7;
    for (const int w : {1, 5, 16, 17, 33, 60, 90}) s.Immagini.push_back(Rumore(w, 3 + (w * 7) % 70, seme++));
    std::mt19937 rng(41);
    for (int i = 0; i < a_passi; ++i) {
        TPasso p;
        p.At = QPoint(int(rng() % 320) - 40, int(rng() % 270) - 40);
        if (i % a_ogni == a_ogni / 2) {
            p.Tipo = int(rng() % 3);
            p.Area = QRectF(QPointF(p.At), QSizeF(10 + rng() % 60, 10 + rng() % 60));
        } else {
            p.Immagine = int(rng() % s.Immagini.size());
        }
        s.Passi.push_back(p);
    }
    return s;
}

void Disegna(QPainter& p, const TScena& a_scena) {
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const TPasso& passo : a_scena.Passi) {
        if (passo.Immagine >= 0) {
            DisegnaSpiaggia_Blit(&p, QPointF(passo.At), a_scena.Immagini[size_t(passo.Immagine)]);
            continue;
        }
        switch (passo.Tipo) {
            case 0:
                DisegnaSpiaggia_Blit_Scarica(&p, passo.Area);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(20, 200, 90, 150));
                p.drawEllipse(passo.Area);
                break;
            case 1:
                DisegnaSpiaggia_Blit_Scarica(&p);
                p.fillRect(passo.Area, QColor(200, 30, 30, 120));
                break;
            default:
                p.setOpacity(0.5);
                DisegnaSpiaggia_Blit(&p, passo.Area.topLeft(), a_scena.Immagini[3]);
                p.setOpacity(1);
                break;
        }
    }
}

// What the drawing leaves with the blends kept (a_bande as ImpostaBandeBlit takes it).
QImage Fatta(const TScena& a_scena, int a_bande) {
    const int prima = BandeBlit();
    ImpostaBandeBlit(a_bande);
    QImage out = a_scena.Tela.copy();
    {
        QPainter p(&out);
        TDisegnaSpiaggia_BlitDifferiti bande(&p);
        Disegna(p, a_scena);
    }
    ImpostaBandeBlit(prima);
    return out;
}

TEST(DisegnaSpiaggiaBlitDifferiti, KeptBlendsLeaveThePixelsOfBlendsMadeAtOnceForAnyNumberOfBands) {
    if (!DisegnaSpiaggia_Blit_Diretto()) GTEST_SKIP() << "no blend of its own on this processor";
    const TScena scena = Scena();
    const QImage attesa = Fatta(scena, -1);
    // Made at once the drawing differs from the canvas: the comparisons below see the blends.
    ASSERT_NE(attesa, scena.Tela);
    for (const int bande : {0, 1, 2, 3, 7, 64, 203, 500}) {
        SCOPED_TRACE(bande);
        EXPECT_EQ(Fatta(scena, bande), attesa);
    }
}

// Drawings of the painter every few pictures: the blends are made at once from some point on,
// with the same pixels.
TEST(DisegnaSpiaggiaBlitDifferiti, ADrawingHandingOverEveryFewBlendsLeavesTheSamePixels) {
    if (!DisegnaSpiaggia_Blit_Diretto()) GTEST_SKIP() << "no blend of its own on this processor";
    const TScena scena = Scena(3000, 3);
    const QImage attesa = Fatta(scena, -1);
    for (const int bande : {0, 1, 4}) {
        SCOPED_TRACE(bande);
        EXPECT_EQ(Fatta(scena, bande), attesa);
    }
}

TEST(DisegnaSpiaggiaBlitDifferiti, APoolOfOneOrTwoThreadsLeavesTheSamePixels) {
    if (!DisegnaSpiaggia_Blit_Diretto()) GTEST_SKIP() << "no blend of its own on this processor";
    const TScena scena = Scena();
    const QImage attesa = Fatta(scena, -1);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int massimo = pool->maxThreadCount();
    for (const int thread : {1, 2}) {
        SCOPED_TRACE(thread);
        pool->setMaxThreadCount(thread);
        EXPECT_EQ(Fatta(scena, 0), attesa);
        EXPECT_EQ(Fatta(scena, 5), attesa);
    }
    pool->setMaxThreadCount(massimo);
}

TEST(DisegnaSpiaggiaBlitDifferiti, AnotherCanvasPaintedMeanwhileGetsItsBlendsAtOnce) {
    if (!DisegnaSpiaggia_Blit_Diretto()) GTEST_SKIP() << "no blend of its own on this processor";
    const QImage tela = Rumore(64, 48, 9), immagine = Rumore(20, 20, 10);
    QImage attesa = tela.copy();
    {
        QPainter p(&attesa);
        p.drawImage(QPointF(5, 6), immagine);
    }
    QImage prima = tela.copy(), seconda = tela.copy();
    QPainter p(&prima);
    {
        TDisegnaSpiaggia_BlitDifferiti bande(&p);
        DisegnaSpiaggia_Blit(&p, QPointF(5, 6), immagine);
        // Kept: the first canvas still shows what it had.
        EXPECT_EQ(prima, tela);
        QPainter q(&seconda);
        DisegnaSpiaggia_Blit(&q, QPointF(5, 6), immagine);
        q.end();
        EXPECT_EQ(seconda, attesa);
    }
    p.end();
    EXPECT_EQ(prima, attesa);
}

}  // namespace
}  // namespace DisegnaSpiaggia_BlitDifferiti_Test_detail
