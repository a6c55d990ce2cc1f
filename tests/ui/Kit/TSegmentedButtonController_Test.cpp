/*
 * Checks a group of buttons of which one is pressed at a time, each standing for a number.
 * SetIsPressed changes the selection silently, while a click selects at once and reports the old
 * and new values later through the callback. From the click to the end of that transition the
 * group is executing and takes no other choice. The transition ends by itself after the callback,
 * or when the owner calls TransizioneTerminata if it asked for that.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QToolButton>

#include "UI/Kit/TSegmentedButtonController_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace TSegmentedButtonController_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;

// FSeg is declared after FRow, so it is destroyed while the buttons it refers to still exist.
class SegmentedButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FRow = std::make_unique<QWidget>();
        auto* l = new QHBoxLayout(FRow.get());
        for (int i = 0; i < 3; ++i) {
            FButtons[i] = new QToolButton(FRow.get());
            FButtons[i]->setText(QString::number(i));
            l->addWidget(FButtons[i]);
        }
        FRow->show();
        FSeg.Add(FButtons[0], 10);
        FSeg.Add(FButtons[1], 20);
        // The last two arguments are this button's own tints, the second of them for the pressed
        // state.
        FSeg.Add(FButtons[2], 30, 0xFF00FF00, 0xFFFF0000);
        FSeg.SetOnOptionChanged([this](int32_t a_prev, int32_t a_new) { FChanges.append({a_prev, a_new}); });
    }
    std::unique_ptr<QWidget> FRow;
    QToolButton* FButtons[3] = {};
    TSegmentedButtonController FSeg{u"gruppo"_s};
    QList<std::pair<int32_t, int32_t>> FChanges;
};

TEST_F(SegmentedButtonsTest, SetIsPressedChangesTheLookWithoutCallingBack) {
    // -1 stands for no selection, and serves as the previous value after the first one too.
    EXPECT_EQ(FSeg.SelectedValue(), -1);
    FSeg.SetIsPressed(20, false);
    EXPECT_EQ(FSeg.SelectedValue(), 20);
    EXPECT_EQ(FSeg.PreviousValue(), -1);
    EXPECT_FALSE(FButtons[0]->isChecked());
    EXPECT_TRUE(FButtons[1]->isChecked());
    EXPECT_TRUE(FButtons[1]->styleSheet().contains(u"bold"_s));
    // The callback is delivered late, so its absence shows only after a wait.
    Attendi(50);
    EXPECT_TRUE(FChanges.isEmpty());
}

TEST_F(SegmentedButtonsTest, TapOnAnotherOptionIsDeliveredOnceAfterTheDelay) {
    FSeg.SetIsPressed(10, false);
    FButtons[2]->click();
    EXPECT_TRUE(FChanges.isEmpty());  // delivered later
    EXPECT_TRUE(FSeg.IsExecuting());
    EXPECT_EQ(FSeg.SelectedValue(), 30);
    EXPECT_TRUE(FButtons[2]->isChecked());
    EXPECT_FALSE(FButtons[0]->isChecked());
    EXPECT_TRUE(FButtons[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
    // 0xFFFF0000 read as alpha, red, green, blue gives rgba(255, 0, 0, 255).
    EXPECT_TRUE(FButtons[2]->styleSheet().contains(u"rgba(255, 0, 0, 255)"_s));  // its own pressed tint
    // click() bypasses mouse events, so the attribute checked above does not stop it: the
    // controller itself has to refuse it and leave the button unpressed.
    FButtons[1]->click();                                                        // while the change is delivered
    ASSERT_TRUE(AttendiFinche([&] { return !FChanges.isEmpty(); }));
    Attendi(30);
    // A single pair, from 10 to 30: the refused click on 20 left no trace.
    EXPECT_EQ(FChanges, (QList<std::pair<int32_t, int32_t>>{{10, 30}}));
    EXPECT_FALSE(FSeg.IsExecuting());
    EXPECT_FALSE(FButtons[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(FButtons[1]->isChecked());
}

TEST_F(SegmentedButtonsTest, TapOnTheSelectedOptionDoesNothingAndKeepsItPressed) {
    FSeg.SetIsPressed(20, false);
    FButtons[1]->click();
    // A click unchecks a checked button, so the controller has to press it again.
    EXPECT_TRUE(FButtons[1]->isChecked());
    EXPECT_FALSE(FSeg.IsExecuting());
    Attendi(50);
    EXPECT_TRUE(FChanges.isEmpty());
}

TEST_F(SegmentedButtonsTest, OwnerEndsTheTransitionWhenItAskedToDoSo) {
    FSeg.SetTerminaTransizioneAutomaticamente(false);
    FButtons[0]->click();
    ASSERT_TRUE(AttendiFinche([&] { return !FChanges.isEmpty(); }));
    // The callback has run, yet the group stays locked until the owner ends the transition.
    EXPECT_TRUE(FSeg.IsExecuting());
    EXPECT_TRUE(FButtons[1]->testAttribute(Qt::WA_TransparentForMouseEvents));
    FSeg.TransizioneTerminata();
    EXPECT_FALSE(FSeg.IsExecuting());
    EXPECT_FALSE(FButtons[1]->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(SegmentedButtonsDefaults, EmptyGroupNameIsANewGuidAndTheStyleHasItsColours) {
    TSegmentedButtonController seg;
    // A braced GUID: 36 characters and two braces.
    EXPECT_EQ(seg.GroupName().size(), 38);
    EXPECT_EQ(seg.DefaultItemStyle()->NotPressedBackgroundColor(), 0u);
    EXPECT_EQ(seg.DefaultItemStyle()->NotPressedTextColor(), 0xFFDAA520u);
    EXPECT_EQ(seg.DefaultItemStyle()->PressedBackgroundColor(), 0xFF1E90FFu);
    EXPECT_EQ(seg.DefaultItemStyle()->PressedTextColor(), 0xFFFFFFFFu);
    seg.Add(nullptr, 1);  // ignored
    EXPECT_FALSE(seg.CanVibrate());
}

}  // namespace
