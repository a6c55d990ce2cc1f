/*
 * Drives the shared highlight controller and checks both the state it ends in and the messages it
 * sends on the way. The fixture subscribes to two message types and a notification sink and turns
 * what arrives into short strings in one log, so a test can compare order and content together.
 * Set-up and tear-down must stay paired, because the controller and the message manager outlive
 * each test.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <vector>

#include "../FixedClockTestSupport.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachView_HighlightedSpots_Test_detail {

using TMode = THighlightedSpots_Mode;
using TMsgId = TBeachView_HighlightedSpots_MessageId;
using TKind = TIconeArea_Insieme_TipoEnum;

namespace {

// Every message in the order it went out: "draw 19", "changed 1", "banner 16/08/2025" ...
class HighlightedSpots : public calvexa_test::TFixedClockTest {
protected:
    // The clock stands at noon, half a day past the date, while the expected banner carries the
    // date alone.
    HighlightedSpots() : TFixedClockTest(DateTimeCore::EncodeDate(2025, 8, 16) + 0.5) {}
    void SetUp() override {
        TFixedClockTest::SetUp();
        auto& mm = TMessageManager::DefaultManager();
        FSubs[0] = mm.SubscribeToMessage<TStatoSpiaggia_UI_Message>([this](const void*, const TStatoSpiaggia_UI_Message& m) {
            Log.push_back(u"draw %1"_s.arg(int(m.FFromElement)));
        });
        FSubs[1] = mm.SubscribeToMessage<TBeachView_HighlightedSpots_Message>(
            [this](const void*, const TBeachView_HighlightedSpots_Message& m) {
                Log.push_back(u"%1 %2"_s.arg(m.Id() == TMsgId::bvhpmid_Deselect ? u"deselect"_s : u"changed"_s).arg(int(m.Mode())));
            });
        C.SetNotificationSink([this](const QString& d) { Log.push_back(u"banner "_s + d); });
        // The controller is a singleton and may still hold the previous test's highlight. The log
        // is emptied after this reset, so anything the reset sends is not counted.
        C.HighlightSpots_Clear();
        Log.clear();
    }
    void TearDown() override {
        auto& mm = TMessageManager::DefaultManager();
        // The listeners capture this fixture, so they must be gone before it is destroyed.
        mm.Unsubscribe<TStatoSpiaggia_UI_Message>(FSubs[0]);
        mm.Unsubscribe<TBeachView_HighlightedSpots_Message>(FSubs[1]);
        C.SetNotificationSink(nullptr);
        TFixedClockTest::TearDown();
    }
    TBeachView_Controller_HighlightedSpots& C = TBeachView_Controller_HighlightedSpots::GetInstance();
    std::vector<QString> Log;
    int32_t FSubs[2] = {0, 0};
};

TEST_F(HighlightedSpots, TheSameRowAgainWithInvertSwitchesItOff) {
    C.HighlightSpots_GroupBy_SpotEntityKind_Row(true, TKind(1), 3);
    EXPECT_TRUE(C.IsHighlighted());
    EXPECT_EQ(Log, (std::vector<QString>{u"draw 19"_s, u"changed 1"_s, u"banner 16/08/2025"_s}));
    Log.clear();
    C.HighlightSpots_GroupBy_SpotEntityKind_Row(true, TKind(1), 3);
    EXPECT_FALSE(C.IsHighlighted());
    EXPECT_EQ(C.GetData().Mode, TMode::hssm_None);
    // Switching off sends a draw and a deselect with mode 0, but no banner.
    EXPECT_EQ(Log, (std::vector<QString>{u"draw 20"_s, u"deselect 0"_s}));
    Log.clear();
    C.HighlightSpots_GroupBy_SpotEntityKind_Row(true, TKind(1), 3);
    C.HighlightSpots_GroupBy_SpotEntityKind_Row(false, TKind(1), 3);  // without invert: highlighted again
    EXPECT_TRUE(C.IsHighlighted());
    // Two highlighting calls with three messages each; a toggle on the second would have left
    // five.
    EXPECT_EQ(Log.size(), 6u);
}

TEST_F(HighlightedSpots, AColourReplacesARowAndKeepsItsIdAfterAClear) {
    C.HighlightSpots_GroupBy_SpotEntityKind_Row(false, TKind(1), 3);
    C.HighlightSpots_GroupBy_ColorId(true, 7);
    TBeachView_Controller_HighlightedSpots_Data d = C.GetData();
    EXPECT_EQ(d.Mode, TMode::hssm_GroupBy_ColorId);
    EXPECT_EQ(d.ColorId, 7);
    EXPECT_EQ(d.PriceListRow_Base1, 0);
    EXPECT_EQ(d.SpotEntityKind, TKind::iait_NonSpecificato);
    EXPECT_EQ(Log.back(), u"banner 16/08/2025"_s);
    // The banner is last, so the draw request of the colour is third from the end.
    EXPECT_EQ(Log[Log.size() - 3], u"draw 18"_s);
    C.HighlightSpots_GroupBy_ColorId(true, 7);
    EXPECT_FALSE(C.IsHighlighted());
    // Switching off resets the mode but leaves the colour id in the data, so the id alone does not
    // tell whether a highlight is active.
    EXPECT_EQ(C.GetData().ColorId, 7);
}

}  // namespace

}  // namespace BeachView_HighlightedSpots_Test_detail
