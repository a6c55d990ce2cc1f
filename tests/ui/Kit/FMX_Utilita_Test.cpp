/*
 * Checks small interface helpers: delayed focus on an edit field, copying to the clipboard,
 * measuring the height of a container's content, and the wait before an action while a virtual
 * keyboard may be open. Several calls pass null and must simply do nothing or return a default.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "UI/Kit/FMX_Utilita_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace FMX_Utilita_Test_detail {
using kit_test::AttendiFinche;

TEST(FmxUtilita, FocusLeavesTheCaretAtTheEndWithNothingSelected) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* edit = new QLineEdit(u"Ombrellone"_s);
    l->addWidget(edit);
    w.show();
    edit->selectAll();
    edit->setCursorPosition(2);
    // The focus is set 20 ms later. The caret first stays at 2 and then moves to 10, the length of
    // the word, so position 10 proves that the delayed part ran.
    TFMX_Utilita::SetFocus(20, edit);
    EXPECT_EQ(edit->cursorPosition(), 2);  // later, not now
    ASSERT_TRUE(AttendiFinche([&] { return edit->cursorPosition() == 10; }));
    EXPECT_FALSE(edit->hasSelectedText());
    TFMX_Utilita::SetFocus(static_cast<QLineEdit*>(nullptr));
    TFMX_Utilita::SetFocus(0, static_cast<QPlainTextEdit*>(nullptr));
}

TEST(FmxUtilita, TextGoesToTheClipboard) {
    ASSERT_TRUE(StringToClipboard(u"Calvexa 2024"_s));
    EXPECT_EQ(QApplication::clipboard()->text(), u"Calvexa 2024"_s);
}

TEST(FmxUtilita, ContentHeightIsTheLowestChildPlusTwoGaps) {
    QWidget flow;
    auto* a = new QLabel(&flow);
    a->setGeometry(0, 0, 50, 40);
    auto* b = new QLabel(&flow);
    b->setGeometry(60, 30, 50, 45);
    // The second label ends at 30 + 45 = 75, below the first one, which ends at 40.
    EXPECT_EQ(Layout_GetContentHeight(&flow), 75);
    EXPECT_EQ(Layout_GetContentHeight(nullptr), 0);
    QWidget empty;
    EXPECT_EQ(Layout_GetContentHeight(&empty), 0);
}

TEST(VirtualKeyboard, WaitIsShortWhenNoKeyboardIsShown) {
    // Starts as true, to show that the call writes the keyboard state back into it.
    bool open = true;
    EXPECT_EQ(TQBX_VirtualKeyboardUtils::GetDelayMs(open), 100);
    EXPECT_FALSE(open);
    QLineEdit edit;
    EXPECT_EQ(TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(&edit), 100);
    EXPECT_EQ(TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(nullptr), 100);
    TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
    TQBX_VirtualKeyboardUtils::RimuoviFocused(nullptr);
}

}  // namespace
