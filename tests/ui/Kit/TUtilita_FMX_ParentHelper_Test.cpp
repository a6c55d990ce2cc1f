/*
 * Checks the searches that start from a control and climb its parents: the window around it, its
 * offset there, the tab page it is on, the popup to close. It also checks the opposite search,
 * from a point down to the control under it. Small widget trees are built for each case, and a
 * null or a control with nothing around it is tried where the helper has to bear it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"
#include "KitUiTestSupport.h"

using namespace Qt::StringLiterals;

namespace TUtilita_FMX_ParentHelper_Test_detail {

TEST(ParentHelper, ParentFormOfAWindowIsItselfOnlyWhenAsked) {
    QWidget main;
    // A parent and the Qt::Window flag together make a window owned by another, so the search can
    // stop at the dialog or go on to main.
    auto* dialog = new QWidget(&main, Qt::Window);
    auto* child = new QWidget(dialog);
    EXPECT_EQ(TUtilita_FMX_ParentHelper::GetParentForm(dialog, true), dialog);
    EXPECT_EQ(TUtilita_FMX_ParentHelper::GetParentForm(dialog, false), &main);
    EXPECT_EQ(TUtilita_FMX_ParentHelper::GetParentForm(child, false), dialog);
    EXPECT_EQ(TUtilita_FMX_ParentHelper::GetParentForm(&main, false), nullptr);
    EXPECT_EQ(TUtilita_FMX_ParentHelper::GetParentForm(nullptr, true), nullptr);
    // Not a widget, so the search has to climb through its QObject parent. Declared last, it is
    // destroyed before main deletes the child that is its parent.
    QObject helper(child);
    EXPECT_EQ(TUtilita_FMX_ParentHelper::GetParentForm(&helper, true), dialog);
}

TEST(ParentHelper, OffsetInParentIsThePlaceInTheWindow) {
    QWidget w;
    auto* a = new QWidget(&w);
    a->move(10, 20);
    auto* b = new QWidget(a);
    b->move(3, 4);
    // The offsets add up to the window: 10 + 3 across and 20 + 4 down.
    EXPECT_EQ(TUtilita_FMX_ParentHelper::GetOffsetInParent(b), QPointF(13, 24));
}

TEST(ParentHelper, CurrentTabIsTellsTheActivePageAndRaisesOutsideTabs) {
    QTabWidget tabs;
    auto* p1 = new QWidget;
    auto* p2 = new QWidget;
    auto* inP2 = new QLabel(p2);
    tabs.addTab(p1, u"a"_s);
    tabs.addTab(p2, u"b"_s);
    tabs.setCurrentIndex(0);
    // The label is not a page itself: the helper has to find the page that contains it and compare
    // that with the current one.
    EXPECT_FALSE(TUtilita_FMX_ParentHelper::DeterminaSeTabCorrenteEAttivo(inP2));
    EXPECT_TRUE(TUtilita_FMX_ParentHelper::DeterminaSeTabCorrenteEAttivo(p1));
    tabs.setCurrentIndex(1);
    EXPECT_TRUE(TUtilita_FMX_ParentHelper::DeterminaSeTabCorrenteEAttivo(inP2));
    QWidget loose;
    try {
        (void)TUtilita_FMX_ParentHelper::DeterminaSeTabCorrenteEAttivo(&loose);
        // Reached only if nothing was thrown. FAIL records the failure and returns, so the catch
        // below does not take it.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"DeterminaSeTabCorrenteEAttivo"_s);
    }
}

TEST(ParentHelper, ClosesTheNearestPopupAndDefocusesTheWindow) {
    QWidget popup(nullptr, Qt::Popup);
    auto* inside = new QLabel(&popup);
    popup.show();
    ASSERT_TRUE(popup.isVisible());
    TUtilita_FMX_ParentHelper::ChiudiPopupParent(inside);
    EXPECT_FALSE(popup.isVisible());
    QWidget plain;
    TUtilita_FMX_ParentHelper::ChiudiPopupParent(&plain);  // nothing around it
    TUtilita_FMX_ParentHelper::DefocusControl(nullptr);
}

TEST(ParentHelper, ControlAtAPointOfTheWindow) {
    QWidget w;
    w.resize(200, 200);
    auto* a = new QLabel(u"x"_s, &w);
    a->setGeometry(50, 50, 40, 40);
    w.show();
    // The label covers 50 to 89 both ways, so 60, 60 falls on it.
    EXPECT_EQ(TUtilita_FMX_ParentHelper::ObjectAtPoint(&w, 60, 60), a);
    // The point is relative to the widget passed in: 5, 5 lies on the label here but on bare
    // window in the next check.
    EXPECT_EQ(TUtilita_FMX_ParentHelper::ObjectAtPoint(a, 5, 5), a);
    EXPECT_EQ(TUtilita_FMX_ParentHelper::ObjectAtPoint(&w, 5, 5), nullptr);
}

}  // namespace
