/*
 * Fills the list of bars with numbered rows and checks what the operator sees: which bars show,
 * their texts, the selected bar and the row a click reports. Selection does not come from the
 * list's own calls but from the highlighted-spots singleton, which the tests change directly. That
 * singleton outlives each test, so the fixture clears it at the end.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "TestSupport.h"
#include "UI/Spiaggia/Frame_Beach_RightSide_Stat_BarList_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Stat_BarList_Test_detail {

namespace {

// isVisibleTo ignores whether the list itself is on screen, so bars can be counted without showing
// it.
int VisibleBars(const TFrame_Beach_RightSide_Stat_BarList& a_list) {
    int n = 0;
    for (auto* b : a_list.Bars()) n += b->isVisibleTo(&a_list) ? 1 : 0;
    return n;
}

// Row i gets 10 and i, so row 4 reads 4 (40%) busy and 6 (60%) available. The rows go between
// Add_Start and Add_End.
void Fill(TFrame_Beach_RightSide_Stat_BarList& a_list, int a_rows) {
    a_list.Add_Start();
    for (int i = 1; i <= a_rows; ++i) a_list.Add(u"Fila %1"_s.arg(i), QString(), 10, i);
    a_list.Add_End();
}

class StatBarList : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        L.SetTitle(u"Ombrelloni"_s);
    }
    void TearDown() override { TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear(); }
    TFrame_Beach_RightSide_Stat_BarList L;
};

TEST_F(StatBarList, TenRowsThenFiveReusesTheBarsAndHidesTheRest) {
    Fill(L, 10);
    ASSERT_EQ(L.Bars().size(), 10);
    EXPECT_EQ(VisibleBars(L), 10);
    // A copy of the bar pointers: the later comparison proves the same widgets in the same order,
    // not just the same count.
    const auto first = L.Bars();
    Fill(L, 5);
    EXPECT_EQ(L.Bars().size(), 10);
    EXPECT_EQ(VisibleBars(L), 5);
    Fill(L, 10);
    EXPECT_EQ(L.Bars(), first);  // no new bar
    EXPECT_EQ(VisibleBars(L), 10);
    EXPECT_EQ(L.Bars()[3]->txtBusy->text(), u"4 (40%)"_s);
    EXPECT_EQ(L.Bars()[3]->txtAvailable->text(), u"6 (60%)"_s);
    EXPECT_TRUE(L.Bars()[0]->toolTip().endsWith(u"Fila 1"_s));
    L.Clear();
    EXPECT_EQ(VisibleBars(L), 0);
    EXPECT_EQ(L.txtTitle->text(), u"Informazioni non disponibili"_s);
}

TEST_F(StatBarList, TheSelectedBarFollowsTheRowHighlightedOnTheMap) {
    Fill(L, 5);
    auto& h = TBeachView_Controller_HighlightedSpots::GetInstance();
    // Rows count from 1 and bars from 0, so row 3 selects bar 2.
    h.HighlightSpots_GroupBy_SpotEntityKind_Row(false, TIconeArea_Insieme_TipoEnum(1), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(L.Bars()[i]->IsSelected(), i == 2) << i;
    // A highlight by colour names no row, so no bar may stay selected.
    h.HighlightSpots_GroupBy_ColorId(false, 9);
    for (auto* b : L.Bars()) EXPECT_FALSE(b->IsSelected());
    h.HighlightSpots_GroupBy_SpotEntityKind_Row(false, TIconeArea_Insieme_TipoEnum(1), 2);
    EXPECT_TRUE(L.Bars()[1]->IsSelected());
    h.HighlightSpots_Clear();
    for (auto* b : L.Bars()) EXPECT_FALSE(b->IsSelected());
}

TEST_F(StatBarList, ATouchedBarReportsItsRow) {
    Fill(L, 4);
    L.resize(332, 300);
    L.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&L));
    std::vector<int> rows;
    L.OnRowClickProc = [&](int32_t r) { rows.push_back(r); };
    QTest::mouseClick(L.Bars()[2], Qt::LeftButton);
    // The callback may run after the click returns, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rows.empty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(rows, std::vector<int>{3});
    L.Bars()[1]->SetSelected(true);
    L.Bars()[0]->UpdateBar(8, 1);
    L.Bars()[3]->UpdateBar(0, 0);
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        L.grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/barre.png"_s);
}

}  // namespace

}  // namespace Frame_Stat_BarList_Test_detail
