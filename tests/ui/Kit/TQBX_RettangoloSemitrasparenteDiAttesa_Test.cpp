/*
 * Drives the translucent wait cover that a controller lays over a screen. Shows and hides are
 * counted: the cover appears with the first MostraAttesa and goes with the NascondiAttesa that
 * brings the count back to zero. The three flags of MostraAttesa switch the fade, the rectangle
 * and the spinning indicator, in that order. A fade runs on after the call returns, so the tests
 * that use one let time pass through Attendi or AttendiFinche before they look again.
 */
#include <gtest/gtest.h>

#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "KitUiTestSupport.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_RettangoloSemitrasparenteDiAttesa_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;

// FOverlay is declared after FScreen and so is destroyed first, while the screen that parents its
// layout still exists.
class WaitOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        FScreen = std::make_unique<QWidget>();
        FScreen->resize(300, 200);
        FScreen->show();
    }
    // Guards against a null layout. isVisible is also false under a hidden parent, so SetUp has to
    // show the screen.
    bool Visibile() const { return FOverlay.Layout() && FOverlay.Layout()->isVisible(); }
    std::unique_ptr<QWidget> FScreen;
    TRettangoloSemitrasparenteDiAttesa_Controller FOverlay;
};

TEST_F(WaitOverlayTest, NestedShowsNeedAsManyHides) {
    FOverlay.MostraAttesa(FScreen.get(), false, true, true);
    FOverlay.MostraAttesa(FScreen.get(), false, true, true);
    EXPECT_EQ(FOverlay.AttesaCount(), 2);
    ASSERT_TRUE(Visibile());
    EXPECT_EQ(FOverlay.Layout()->geometry(), FScreen->rect());
    EXPECT_EQ(FOverlay.Rectangle()->Colore(), 0x33001100u);
    FOverlay.NascondiAttesa();
    EXPECT_TRUE(Visibile());
    FOverlay.NascondiAttesa();
    EXPECT_FALSE(Visibile());
    EXPECT_EQ(FOverlay.AttesaCount(), 0);
    EXPECT_FALSE(FOverlay.AniIndicator()->isEnabled());
}

TEST_F(WaitOverlayTest, HideWithoutAShowIsIgnoredAndTheCountNeverGoesNegative) {
    QString logged;
    // The handler holds a reference to the local string, so it is taken off again right after the
    // one call it watches.
    TUIExceptionGuard::SetOnErrore([&](const QString&, const QString& a_m) { logged = a_m; });
    FOverlay.NascondiAttesa();
    TUIExceptionGuard::SetOnErrore(nullptr);
    EXPECT_EQ(FOverlay.AttesaCount(), 0);
    EXPECT_FALSE(logged.isEmpty());
    // Had the stray hide taken the count to -1, this show would only bring it back to 0 and the
    // cover would stay hidden.
    FOverlay.MostraAttesa(FScreen.get(), false, true, false);
    EXPECT_TRUE(Visibile());
}

TEST_F(WaitOverlayTest, IndicatorAloneSpinsWithoutTheRectangle) {
    FOverlay.MostraAttesa(FScreen.get(), false, false, true);
    ASSERT_TRUE(FOverlay.AniIndicator());
    EXPECT_TRUE(FOverlay.AniIndicator()->isVisible());
    EXPECT_TRUE(FOverlay.AniIndicator()->IsSpinning());
    EXPECT_FALSE(FOverlay.Rectangle()->isVisible());
    // Without the rectangle taps go through to what it covers.
    EXPECT_TRUE(FOverlay.Layout()->testAttribute(Qt::WA_TransparentForMouseEvents));
    FOverlay.NascondiAttesa();
    EXPECT_FALSE(FOverlay.AniIndicator()->IsSpinning());
}

TEST_F(WaitOverlayTest, FadingStartsTheRectangleTransparentWithoutItIsOpaqueAtOnce) {
    FOverlay.MostraAttesa(FScreen.get(), true, true, false);
    EXPECT_DOUBLE_EQ(FOverlay.Rectangle()->Opacita(), 0.0);
    // A rectangle still at opacity 0 already takes the taps.
    EXPECT_FALSE(FOverlay.Layout()->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(AttendiFinche([&] { return FOverlay.Rectangle()->Opacita() == 1.0; }));
    FOverlay.NascondiAttesa();
    EXPECT_TRUE(Visibile());  // fading out first
    ASSERT_TRUE(AttendiFinche([&] { return !Visibile(); }));

    FOverlay.MostraAttesa(FScreen.get(), false, true, false);
    EXPECT_DOUBLE_EQ(FOverlay.Rectangle()->Opacita(), 1.0);
    EXPECT_TRUE(Visibile());
}

TEST_F(WaitOverlayTest, LateHideOfAFadedOverlayNeverClosesANewerOne) {
    FOverlay.MostraAttesa(FScreen.get(), true, true, false);
    FOverlay.NascondiAttesa();
    Attendi(100);
    FOverlay.MostraAttesa(FScreen.get(), false, true, false);  // shown again within the 310 ms
    // 100 + 400 ms is well past the 310 ms at which the first hide would have closed the cover.
    Attendi(400);
    EXPECT_EQ(FOverlay.AttesaCount(), 1);
    EXPECT_TRUE(Visibile());
    EXPECT_DOUBLE_EQ(FOverlay.Rectangle()->Opacita(), 1.0);
}

TEST_F(WaitOverlayTest, OverlayStaysOnItsFirstParentAndTakesTheTaps) {
    QWidget other;
    FOverlay.MostraAttesa(FScreen.get(), false, true, false);
    FOverlay.NascondiAttesa();
    FOverlay.MostraAttesa(&other, false, true, false);
    EXPECT_EQ(FOverlay.Layout()->parentWidget(), FScreen.get());
    // childAt gives the deepest visible child at the point, so the rectangle lies above the
    // layout.
    EXPECT_EQ(FScreen->childAt(10, 10), FOverlay.Rectangle());
}

TEST(WaitOverlayColour, ColourIsTakenWhenTheRectangleIsMade) {
    QWidget screen;
    TRettangoloSemitrasparenteDiAttesa_Controller overlay;
    overlay.SetColor(0x80FF0000);
    overlay.MostraAttesa(&screen, false, true, false);
    EXPECT_EQ(overlay.Rectangle()->Colore(), 0x80FF0000u);
    // A later colour leaves the existing rectangle as it is.
    overlay.SetColor(0x8000FF00);
    EXPECT_EQ(overlay.Rectangle()->Colore(), 0x80FF0000u);
}

}  // namespace
