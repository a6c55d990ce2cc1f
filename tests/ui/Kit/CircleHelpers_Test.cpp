#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include "Foundation/TDrawCircleHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/DisegnaCerchiHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace CircleHelpers_Test_detail {

namespace {

bool Opaque(const QImage& a_img, int a_x, int a_y) { return qAlpha(a_img.pixel(a_x, a_y)) > 200; }

TEST(CircleHelpers, ARowMarkerTakesTheSizeOfTheRowsImageSlot) {
    TDrawCircleHelper h;
    QImage row;
    h.Draw(row, 48, QSize(30, 40), 0xFFFF0000, 0xFFFFFFFF, QString());
    ASSERT_EQ(row.size(), QSize(30, 40));
    EXPECT_TRUE(Opaque(row, 15, 20));   // the centre
    EXPECT_FALSE(Opaque(row, 0, 0));    // the corner is outside the ellipse
    EXPECT_EQ(QColor(row.pixel(15, 20)), QColor(Qt::red));
    QImage none;
    h.Draw(none, 0, QSize(), 0xFFFF0000, 0xFFFFFFFF, u"3"_s);
    EXPECT_TRUE(none.isNull());
    h.Draw(row, 48, QSize(), 0xFF0000FF, 0xFFFFFFFF, u"7"_s);
    EXPECT_EQ(row.size(), QSize(48, 48));
    // The text is drawn over the circle in its own colour.
    bool white = false;
    for (int y = 10; y < 38 && !white; ++y)
        for (int x = 10; x < 38 && !white; ++x) white = qRed(row.pixel(x, y)) > 200 && qBlue(row.pixel(x, y)) > 200;
    EXPECT_TRUE(white);
}

TEST(CircleHelpers, TheFreeRingOnAScaleTwoScreenSpansSixteenToThirtyFourPoints) {
    QImage bmp;
    TDisegnaCerchiHelper::DisegnaCerchio_Libero(bmp, 2);
    ASSERT_EQ(bmp.size(), QSize(100, 100));
    EXPECT_EQ(bmp.devicePixelRatio(), 2.0);
    // In pixels the ring runs from 32 to 68: its left edge at the middle row is green.
    EXPECT_GT(qGreen(bmp.pixel(32, 50)), 150);
    EXPECT_EQ(qAlpha(bmp.pixel(50, 50)), 0);  // hollow
    EXPECT_EQ(qAlpha(bmp.pixel(20, 50)), 0);
    QImage busy;
    TDisegnaCerchiHelper::DisegnaCerchio_Occupato(busy, 2);
    EXPECT_GT(qRed(busy.pixel(24, 50)), 150);  // the red ring 4 points outside
    EXPECT_EQ(qAlpha(busy.pixel(28, 50)), 0);
}

TEST(CircleHelpers, AnIconSetWithoutPicturesEmptiesTheImage) {
    calvexa_test::EnsureApp();
    QLabel image;
    QPixmap pm(10, 10);
    pm.fill(Qt::red);
    image.setPixmap(pm);
    EXPECT_FALSE(TDisegnaCerchiHelper::CaricaImg_Libero(&image, TIconeArea_Insieme_Enum(0)));
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_FALSE(TDisegnaCerchiHelper::CaricaImg_Occupato(nullptr, TIconeArea_Insieme_Enum(11)));
}

}  // namespace

}  // namespace CircleHelpers_Test_detail
