/*
 * Checks that a widget can be painted into an image at the screen's scale, and that a widget never
 * shown can be laid out beforehand.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Kit/TQBX_ScreenShot_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_ScreenShot_Helper_Test_detail {

TEST(ScreenShotHelper, ControlIsPaintedAtItsSizeTimesTheScreenScale) {
    const float scale = TQBX_ScreenShot_Helper::GetScreenScale();
    EXPECT_GT(scale, 0.0f);
    EXPECT_EQ(TQBX_ScreenShot_Helper::GetScreenScale(), scale);
    QWidget w;
    w.resize(120, 40);
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    w.setPalette(pal);
    QImage img;
    ASSERT_TRUE(TQBX_ScreenShot_Helper::DrawToImage(&w, img));
    // The image is in device pixels: at a scale of 1.5 the 120 x 40 widget gives 180 x 60.
    EXPECT_EQ(img.size(), QSize(qRound(120 * scale), qRound(40 * scale)));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(0, 128, 0));
    // A null control is answered with false.
    EXPECT_FALSE(TQBX_ScreenShot_Helper::DrawToImage(nullptr, img));
}

TEST(ScreenShotHelper, WarmUpLaysOutAControlThatWasNeverShown) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* label = new QLabel(u"Ombrellone"_s);
    l->addWidget(label);
    w.resize(200, 100);
    WarmUpPaintControl(&w);
    // The warm-up must do its work without bringing the widget on screen.
    EXPECT_FALSE(w.isVisible());
    EXPECT_GT(label->width(), 0);
    WarmUpPaintControl(nullptr);
}

}  // namespace
