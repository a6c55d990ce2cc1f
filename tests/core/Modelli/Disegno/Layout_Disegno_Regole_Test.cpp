/*
 * Checks three small sets of static rules for the beach layout: zooming, telling a tap from a
 * drag, and keeping a copy of the view options. The first two depend only on their arguments,
 * while the saved options live in shared state until cleared.
 */
#include <gtest/gtest.h>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/Layout_Disegno_Regole_Unit.h"

using namespace Qt::StringLiterals;

namespace Layout_Disegno_Regole_Test_detail {

TEST(LayoutDisegnoZoom, StepsClampedToTheLimits) {
    // A step is 0.1 and the result is held within 0.1 and 2.0, so 1.95 ends at 2.0 and not 2.05.
    EXPECT_DOUBLE_EQ(TLayoutDisegno_Zoom::Step(1.95, true), 2.0);
    EXPECT_DOUBLE_EQ(TLayoutDisegno_Zoom::Step(2.0, true), 2.0);
    EXPECT_DOUBLE_EQ(TLayoutDisegno_Zoom::Step(0.15, false), 0.1);
    EXPECT_DOUBLE_EQ(TLayoutDisegno_Zoom::Step(0.1, false), 0.1);
    EXPECT_DOUBLE_EQ(TLayoutDisegno_Zoom::Step(0.7, true), 0.8);
}

TEST(LayoutDisegnoZoom, TheCentreOfTheViewStaysOnTheSamePointOfTheBeach) {
    const double w = 600, h = 400;
    for (const auto& [z0, z, x, y] : {std::tuple{1.0, 1.1, 100.0, 50.0}, std::tuple{1.95, 2.0, 300.0, 10.0},
                                      std::tuple{0.15, 0.1, 0.0, 0.0}, std::tuple{0.5, 0.4, 40.0, 80.0}}) {
        // For the first case x becomes (100 + 300) * 1.1 - 300 = 140. The third gives 200 - 300 =
        // -100: the result is not cut at 0.
        const QPointF vp = TLayoutDisegno_Zoom::ViewportAfterZoom(QPointF(x, y), z0, z, w, h);
        // The bitmap point under the centre: (vp + half the view) / zoom.
        EXPECT_NEAR((vp.x() + w / 2) / z, (x + w / 2) / z0, 1e-9);
        EXPECT_NEAR((vp.y() + h / 2) / z, (y + h / 2) / z0, 1e-9);
    }
    // An old zoom of 0 cannot be divided by, so the viewport comes back unchanged.
    EXPECT_EQ(TLayoutDisegno_Zoom::ViewportAfterZoom(QPointF(5, 6), 0, 1, w, h), QPointF(5, 6));
    // At scale 2 the steps are half points: 10.26 * 2 = 20.52 rounds to 21, which is 10.5.
    EXPECT_EQ(TLayoutDisegno_Zoom::RoundToDevicePixels(QPointF(10.26, 3.74), 2), QPointF(10.5, 3.5));
}

TEST(LayoutDisegnoTap, AReleaseWithinFivePointsIsATap) {
    EXPECT_TRUE(TLayoutDisegno_Tap::IsTap(QPointF(10, 10), QPointF(15, 10)));
    // The distance is the straight line, 3 and 4 giving exactly 5, and the limit itself still
    // counts.
    EXPECT_TRUE(TLayoutDisegno_Tap::IsTap(QPointF(10, 10), QPointF(13, 14)));
    EXPECT_FALSE(TLayoutDisegno_Tap::IsTap(QPointF(10, 10), QPointF(16, 10)));
}

TEST(LayoutDisegnoOpzioniSalvate, ADeepCopyKeptUntilCleared) {
    TBeachView_Options_Cfg_Item item;
    item.FBeachId = u"{S2}"_s;
    item.FAltaQualita = true;
    TLayoutDisegno_OpzioniSalvate::BeachViewOptions_SaveCopy(&item);
    // Changing the original after the save must not reach the copy.
    item.FBeachId = u"{changed}"_s;
    auto copia = TLayoutDisegno_OpzioniSalvate::GetCopy();
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->FBeachId, u"{S2}"_s);
    EXPECT_TRUE(copia->FAltaQualita);
    TLayoutDisegno_OpzioniSalvate::BeachViewOptions_ClearSavedCopy();
    EXPECT_FALSE(TLayoutDisegno_OpzioniSalvate::GetCopy());
}

}  // namespace Layout_Disegno_Regole_Test_detail
