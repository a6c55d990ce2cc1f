/*
 * Follows the beach view's notification banner through its states: fading in, visible, hidden
 * again. The banner belongs to a controller shared by the whole process, so the fixture attaches
 * it to its own form before each test and detaches it afterwards. Tests start it with Show, or
 * indirectly through the highlighted spots controller, then poll ViewState until the animation
 * gets there. The time limit kHangMs only bounds the wait; qWaitFor returns as soon as the state
 * is reached.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/BeachView_Controller_Notification_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachView_Notification_Test_detail {

using TState = TNotificationViewState;

namespace {

class BeachViewBanner : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The date in the last test is expected as 16/08/2025, so the locale must not depend on
        // the machine.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Form.resize(700, 300);
        Form.show();
        N.SetParent(&Form);
    }
    // Form is destroyed after TearDown while the controller lives on, so the controller has to let
    // go of it here.
    void TearDown() override { N.SetParent(nullptr); }
    void Show(const QString& a_text) {
        TBeachView_Controller_NotificationData d;
        d.Description = a_text;
        N.ShowNotification(d);
    }
    double Opacity() const {
        auto* e = qobject_cast<QGraphicsOpacityEffect*>(N.View()->graphicsEffect());
        // An opacity lies between 0 and 1, so -1 marks a view without an opacity effect.
        return e ? e->opacity() : -1;
    }
    QWidget Form;
    TBeachView_Controller_Notification& N = TBeachView_Controller_Notification::GetInstance();
};

TEST_F(BeachViewBanner, FadesInAcrossTheTopAndStaysVisible) {
    Show(u"Sono stati evidenziati i posti"_s);
    EXPECT_EQ(N.ViewState(), TState::nvs_Visible_AnimationRunning);
    ASSERT_TRUE(N.View());
    // The banner takes the full 700 pixel width of the form and the top 50 pixels.
    EXPECT_EQ(N.View()->geometry(), QRect(0, 0, 700, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return N.ViewState() == TState::nvs_Visible; }, calvexa_test::kHangMs));
    EXPECT_DOUBLE_EQ(Opacity(), 1.0);
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        Form.grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/banner.png"_s);
}

TEST_F(BeachViewBanner, ANewShowRestartsAndTheEarlierFollowUpNeverTouchesIt) {
    Show(u"primo"_s);
    // Long enough for the first fade to be under way, short enough that it has not finished when
    // the second show arrives.
    QTest::qWait(120);
    Show(u"secondo"_s);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(N.ViewState(), TState::nvs_Visible_AnimationRunning);
    EXPECT_EQ(N.View()->txtDescription->text(), u"secondo"_s);
    EXPECT_LT(Opacity(), 0.01);  // fades in again from 0
    ASSERT_TRUE(QTest::qWaitFor([&] { return N.ViewState() == TState::nvs_Visible; }, calvexa_test::kHangMs));
    // The clock started at the second show. If the first show's follow-up still ran, the state
    // would turn visible about 120 ms too early; one due after 250 ms, for example, would come at
    // about 130 and fail the limit of 210.
    EXPECT_GE(t.elapsed(), 210) << "the first show's follow-up ran on the second one";
}

TEST_F(BeachViewBanner, FadesOutAfterTwoSecondsAndIsHiddenAgain) {
    Show(u"uno"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return N.ViewState() == TState::nvs_Visible; }, calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return N.ViewState() == TState::nvs_Hidden; }, calvexa_test::kHangMs));
    EXPECT_FALSE(N.View()->isVisible());
    Show(u"di nuovo"_s);  // a hidden banner shows again
    EXPECT_EQ(N.ViewState(), TState::nvs_Visible_AnimationRunning);
}

TEST_F(BeachViewBanner, WithoutAParentThereIsNoBannerAndShowingFails) {
    Show(u"uno"_s);
    // Taking the parent away removes the view at once, even in the middle of its fade.
    N.SetParent(nullptr);
    EXPECT_EQ(N.View(), nullptr);
    EXPECT_EQ(N.ViewState(), TState::nvs_Hidden);
    // Stays empty if nothing is thrown, so the comparison below also fails when Show succeeds.
    QString error;
    try {
        Show(u"due"_s);
    } catch (const Exception& e) {
        error = e.Message();
    }
    EXPECT_EQ(error, u"Error Message"_s);
    // A highlight without a beach view shows no banner and raises nothing.
    TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_GroupBy_ColorId(false, 3);
    TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear();
}

TEST_F(BeachViewBanner, AHighlightShowsTheBannerWithTodaysDate) {
    // The whole part is the day and 0.5 is half a day, so the clock stands at noon, well away from
    // a change of date.
    TClock::SetFixedNow(DateTimeCore::EncodeDate(2025, 8, 16) + 0.5);
    TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_GroupBy_ColorId(false, 4);
    // Reset before the first ASSERT, which would leave the test on failure and keep the fixed
    // clock for later tests.
    TClock::SetFixedNow(0);
    ASSERT_TRUE(N.View());
    EXPECT_EQ(N.View()->txtDescription->text(), u"16/08/2025"_s);
    // The highlight is held by a shared controller, so it is cleared for the tests that follow.
    TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear();
}

}  // namespace

}  // namespace BeachView_Notification_Test_detail
