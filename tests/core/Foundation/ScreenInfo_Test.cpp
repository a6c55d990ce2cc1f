/*
 * Checks a screen's description from three sides: the defaults given when there is no screen
 * service, the agreement with Qt's primary screen, and which orientations count as landscape.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "Foundation/Exception_Unit.h"
#include "Foundation/ScreenInfo_Unit.h"

using namespace Qt::StringLiterals;

namespace ScreenInfo_Test_detail {

TEST(ScreenInfo, WithoutAScreenServiceTheAnswerIsFalseWithScaleOne) {
    TScreenInfo info;
    // A stale width shows that a failed call resets the record instead of leaving it untouched.
    info.Width = 5;
    EXPECT_FALSE(GetScreenInfo(nullptr, info));
    EXPECT_FALSE(info.DatiValidi);
    EXPECT_EQ(info.Width, 0.0f);
    EXPECT_EQ(info.Height, 0.0f);
    EXPECT_EQ(info.Scale, 1.0f);
    EXPECT_EQ(info.Orientation, TScreenOrientation::Portrait);
    EXPECT_FALSE(info.Landscape);
}

TEST(ScreenInfo, ThePrimaryScreenIsDescribed) {
    // The pointer is dereferenced below, so the test has to stop here when Qt has no screen.
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    TScreenInfo info;
    ASSERT_TRUE(GetScreenInfo(info));
    const QSize size = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(info.Width, float(size.width()));
    EXPECT_EQ(info.Height, float(size.height()));
    EXPECT_GT(info.Scale, 0.0f);
    EXPECT_EQ(info.Landscape, ScreenOrientation_IsLandscape(info.Orientation));
    EXPECT_EQ(GetScreenScale(), info.Scale);
}

TEST(ScreenInfo, LandscapeKinds) {
    EXPECT_FALSE(ScreenOrientation_IsLandscape(TScreenOrientation::Portrait));
    EXPECT_FALSE(ScreenOrientation_IsLandscape(TScreenOrientation::InvertedPortrait));
    EXPECT_TRUE(ScreenOrientation_IsLandscape(TScreenOrientation::Landscape));
    EXPECT_TRUE(ScreenOrientation_IsLandscape(TScreenOrientation::InvertedLandscape));
    // 7 lies outside the four kinds, and such a value raises instead of counting as not landscape.
    EXPECT_THROW(ScreenOrientation_IsLandscape(static_cast<TScreenOrientation>(7)), Exception);
}

}  // namespace
