/*
 * Checks the deferred click: ButtonClick takes a sender, an action and a delay in milliseconds,
 * and runs the action later from the event loop. While an action is pending, further clicks are
 * dropped through a guard that is shared by the whole process. The click also records where the
 * sender lies on the screen, and the tests read that record back. A small window with an edit
 * field and a button is built for each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace ButtonClick_Widgets_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;

class ButtonClickWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FWindow = std::make_unique<QWidget>();
        FWindow->resize(300, 200);
        auto* l = new QVBoxLayout(FWindow.get());
        FButton = new QPushButton(u"Salva"_s, FWindow.get());
        FEdit = new QLineEdit(FWindow.get());
        l->addWidget(FEdit);
        l->addWidget(FButton);
        FWindow->show();
    }
    void TearDown() override {
        // The pending sender is static state. Waiting until it is null keeps an action left over
        // from one test from swallowing the clicks of the next.
        AttendiFinche([] { return TButtonClickGuard::PendingSender() == nullptr; });
    }
    std::unique_ptr<QWidget> FWindow;
    QPushButton* FButton = nullptr;
    QLineEdit* FEdit = nullptr;
};

TEST_F(ButtonClickWidgetsTest, ClickIgnoredWhileItsActionIsPending) {
    int saves = 0;
    QObject::connect(FButton, &QPushButton::clicked, FButton, [&] {
        ButtonClick(
            FButton, [&] { ++saves; }, 30);
    });
    FButton->click();
    FButton->click();
    FButton->click();
    EXPECT_EQ(saves, 0);  // never inside the click
    ASSERT_TRUE(AttendiFinche([&] { return saves > 0; }));
    // Waits longer than the 30 ms delay, so that an action wrongly queued by the second or third
    // click would have run and been counted.
    Attendi(50);
    EXPECT_EQ(saves, 1);
    FButton->click();  // the action has run: a new click counts
    ASSERT_TRUE(AttendiFinche([&] { return saves == 2; }));
}

TEST_F(ButtonClickWidgetsTest, FocusedControlLosesTheFocusBeforeTheAction) {
    FWindow->activateWindow();
    FEdit->setFocus();
    Attendi(10);
    if (!FEdit->hasFocus()) GTEST_SKIP() << "the platform gives no focus to this window";
    // Starts as true, so the wait below can end only if the action really ran and found the focus
    // gone.
    bool focusedAtAction = true;
    ButtonClick(
        FEdit, [&] { focusedAtAction = FEdit->hasFocus(); }, 5);
    ASSERT_TRUE(AttendiFinche([&] { return !focusedAtAction; }));
}

TEST_F(ButtonClickWidgetsTest, CaptureHoldsTheButtonRectangleOnTheScreen) {
    bool ran = false;
    ButtonClick(
        FButton, [&] { ran = true; }, 5);
    const auto pos = ButtonClick_GetLastClickPosition();
    ASSERT_TRUE(pos);
    EXPECT_TRUE(pos->GetSenderBoundsInScreenCoordinatesValid());
    // The button is a direct child of the window, so its position is in window coordinates and the
    // window does the mapping to the screen.
    const QRectF expected(QPointF(FWindow->mapToGlobal(FButton->pos())), QSizeF(FButton->size()));
    EXPECT_EQ(pos->GetSenderBoundsInScreenCoordinates(), expected);
    EXPECT_EQ(pos->GetViewPosition(), TOpaqueWaitViewPosition::oevp_PressedControl);
    // The action holds a reference to the local variable, so the test waits for it to run before
    // leaving.
    ASSERT_TRUE(AttendiFinche([&] { return ran; }));
}

TEST_F(ButtonClickWidgetsTest, ObjectThatIsNoControlGivesAnInvalidZeroRectangle) {
    QAction action(u"Azione"_s);
    // Starts as a non-zero rectangle, to show that a failed call resets it and does not leave the
    // old value.
    QRectF r(1, 1, 1, 1);
    EXPECT_FALSE(GetControlBoundsInScreenCoordinates(&action, r));
    EXPECT_EQ(r, QRectF());
    EXPECT_FALSE(GetControlBoundsInScreenCoordinates(nullptr, r));
    bool ran = false;
    ButtonClick(
        &action, [&] { ran = true; }, 5);
    EXPECT_FALSE(ButtonClick_GetLastClickPosition()->GetSenderBoundsInScreenCoordinatesValid());
    ASSERT_TRUE(AttendiFinche([&] { return ran; }));
}

TEST_F(ButtonClickWidgetsTest, ParentFormOfAControlIsItsWindow) {
    EXPECT_EQ(FindParentFormRecursive(FButton), FWindow.get());
    EXPECT_EQ(FindParentFormRecursive(FWindow.get()), FWindow.get());
    QObject plain;
    EXPECT_EQ(FindParentFormRecursive(&plain), nullptr);
    EXPECT_EQ(FindParentFormRecursive(nullptr), nullptr);
    SetHandPointCursor(FButton);
    EXPECT_EQ(FButton->cursor().shape(), Qt::PointingHandCursor);
    SetHandPointCursor(nullptr);
}

}  // namespace
