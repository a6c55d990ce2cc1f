// The grids' painting operations: the whole cell from the bounds inside a column's margins, colour
// 0 painting nothing, the header height (36 for a height that is not positive, nothing without a
// header) and a cell's text scaled from the grid's font.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>

#include "TestSupport.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TFMXStringGridHelper_Test_detail {
namespace {

// Widgets and text drawing in Qt need an application object, so each test asks for it before it
// builds a grid, a label or a font.
class GrigliaDipinta : public testing::Test {
protected:
    void SetUp() override { calvexa_test::EnsureApp(); }
};

// The columns of ink in an image: how wide the text came out.
int Larghezza(const QImage& a_img) {
    // The bounds start crossed, sx at the width and dx at -1, so an image without ink keeps dx
    // below sx and returns 0. Ink from column 4 to column 9 gives 9 - 4 + 1 = 6. A pixel that
    // differs from white in the slightest counts, soft glyph edges included.
    int sx = a_img.width(), dx = -1;
    for (int y = 0; y < a_img.height(); ++y)
        for (int x = 0; x < a_img.width(); ++x)
            if (a_img.pixelColor(x, y) != Qt::white) {
                sx = std::min(sx, x);
                dx = std::max(dx, x);
            }
    return dx < sx ? 0 : dx - sx + 1;
}

TEST_F(GrigliaDipinta, TheCellIsTheBoundsGrownByTheColumnsMargins) {
    // Each side moves out by its margin of 2: the origin goes to 10 - 2 and 20 - 2, the size to
    // 100 + 4 and 30 + 4.
    EXPECT_EQ(TFMXStringGridHelper::GetCellRect(QRectF(10, 20, 100, 30), QMarginsF(2, 2, 2, 2)), QRectF(8, 18, 104, 34));
}

TEST_F(GrigliaDipinta, ColourZeroPaintsNothing) {
    QImage img(20, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and Larghezza takes everything that isn't white for
    // ink.
    img.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read and before the second painter
        // opens on it, since an image takes one active painter at a time.
        QPainter p(&img);
        TFMXStringGridHelper::DrawBackground(&p, QRectF(0, 0, 20, 20), 0);
        TFMXStringGridHelper::DrawVerticalLine_ColumnSeparator(&p, QRectF(0, 0, 10, 20), 0);
    }
    EXPECT_EQ(Larghezza(img), 0);
    {
        QPainter p(&img);
        TFMXStringGridHelper::DrawBackground(&p, QRectF(0, 0, 5, 5), 0xFF112233);
        // The right edge at 10.5 must put the line on pixel column 10. Row 15 is below the 5 by 5
        // background, so only the separator can have blackened it.
        TFMXStringGridHelper::DrawVerticalLine_ColumnSeparator(&p, QRectF(0, 0, 10.5, 20), 0xFF000000);
    }
    EXPECT_EQ(img.pixel(2, 2), 0xFF112233u);
    EXPECT_EQ(QColor(img.pixel(10, 15)), QColor(Qt::black));
}

TEST_F(GrigliaDipinta, TheHeaderTakesItsHeightOr36AndOtherControlsAreLeftAlone) {
    QTableWidget tabella(2, 2);
    struct TCaso {
        int Chiesta, Attesa;
    };
    for (const TCaso c : {TCaso{50, 50}, TCaso{0, 36}, TCaso{-3, 36}}) {
        EXPECT_TRUE(TFMXStringGridHelper::SetHeaderHeight(&tabella, c.Chiesta));
        EXPECT_EQ(tabella.horizontalHeader()->height(), c.Attesa) << c.Chiesta;
    }
    GridHeader_ImpostaAltezza(&tabella, 40);
    EXPECT_EQ(tabella.horizontalHeader()->height(), 40);
    QLabel etichetta;
    EXPECT_FALSE(TFMXStringGridHelper::SetHeaderHeight(&etichetta, 50));
    EXPECT_EQ(TFMXStringGridHelper::GetStyleResource_Header(&etichetta), nullptr);
    // Nothing is left to compare after these two calls on a label: they pass by returning.
    GridHeader_ImpostaAltezza(&etichetta, 50);
    GridHeader_ImpostaColoreSfondo(&etichetta, 0xFFE8EEE6);
    GridHeader_ImpostaColoreSfondo(&tabella, 0xFFE8EEE6);
    // The colour goes into the style sheet as eight hex digits, alpha first.
    EXPECT_TRUE(tabella.horizontalHeader()->styleSheet().contains(u"#ffe8eee6"_s)) << tabella.horizontalHeader()->styleSheet().toStdString();
}

TEST_F(GrigliaDipinta, ACellsTextIsScaledFromTheGridsFont) {
    QTableWidget tabella(1, 1);
    QFont f = tabella.font();
    f.setPointSizeF(12);
    tabella.setFont(f);
    auto disegna = [&](double a_scala) {
        QImage img(400, 60, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        TFMXStringGridHelper::DrawCell(&tabella, &p, QRectF(0, 0, 400, 60), u"Ombrellone 12"_s, Qt::AlignLeft, false, a_scala,
                                       0xFF000000);
        p.end();
        return Larghezza(img);
    };
    const int base = disegna(1);
    // The base width is the divisor below, so the test stops here if no text came out.
    ASSERT_GT(base, 0);
    // A scale of 0 draws like a scale of 1 and doesn't make the text vanish.
    EXPECT_EQ(disegna(0), base);
    // Glyph widths don't grow in exact proportion to the font size, so ratios from 1.22 to 1.38
    // pass.
    EXPECT_NEAR(double(disegna(1.3)) / base, 1.3, 0.08);
}

}  // namespace
}  // namespace TFMXStringGridHelper_Test_detail
