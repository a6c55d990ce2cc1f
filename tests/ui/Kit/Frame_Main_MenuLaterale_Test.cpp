/*
 * Drives a side menu frame through its own mouse-down and item-click handlers and checks which
 * command ids come out of the message manager. The fixture subscribes before each test, fills the
 * list with a row tagged 23 and a row tagged 0, and gathers the received ids in one list that the
 * tests inspect. A test calls the press handler before the click handler, since the press position
 * decides how the click is taken.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "KitUiTestSupport.h"
#include "Foundation/TMessageFromMainMenu_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Main_MenuLaterale_Test_detail {
using kit_test::Attendi;
using kit_test::AttendiFinche;

class SideMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        FSid = TMessageManager::DefaultManager().SubscribeToMessage<TMessageFromMainMenu>(
            [this](const void*, const TMessageFromMainMenu& m) { FSent.append(m.MenuItemId()); });
        FMenu.resize(260, 500);
        FMenu.show();
        TQBX_ListView* lv = FMenu.ListView();
        for (int id : {23, 0}) {
            TQBX_ListViewItem* it = lv->Items()->Add();
            it->SetText(u"voce"_s);
            it->SetTag(id);
        }
    }
    // The subscribed lambda captures the fixture, so it has to be removed before the fixture dies.
    void TearDown() override { TMessageManager::DefaultManager().Unsubscribe<TMessageFromMainMenu>(FSid); }
    int32_t FSid = -1;
    QList<int32_t> FSent;
    TFrame_Main_MenuLaterale FMenu;
};

TEST_F(SideMenuTest, TapOnACommandSendsItsIdLater) {
    TQBX_ListViewItem* first = FMenu.ListView()->Item(0);
    FMenu.lvMenuMouseDown(QPointF(10, 5));
    FMenu.lvMenuItemClick(first);
    // The click returns before the message goes out, hence the empty list here and the wait below.
    EXPECT_TRUE(FSent.isEmpty());
    ASSERT_TRUE(AttendiFinche([&] { return !FSent.isEmpty(); }));
    EXPECT_EQ(FSent, QList<int32_t>{23});
}

TEST_F(SideMenuTest, TapBelowTheLastRowOnlyDeselects) {
    TQBX_ListView* lv = FMenu.ListView();
    lv->SetItemIndex(1);
    // The click still names row 1, so the press at y = 400, under both rows, is what makes it a
    // deselection.
    FMenu.lvMenuMouseDown(QPointF(10, 400));
    FMenu.lvMenuItemClick(lv->Item(1));
    EXPECT_EQ(lv->ItemIndex(), -1);
    // Sending is delayed, so an immediate check would pass even with a message on its way.
    Attendi(80);
    EXPECT_TRUE(FSent.isEmpty());
}

TEST_F(SideMenuTest, RowWithoutCommandOrHeaderSendsNothing) {
    TQBX_ListView* lv = FMenu.ListView();
    FMenu.lvMenuMouseDown(QPointF(10, 50));
    FMenu.lvMenuItemClick(lv->Item(1));  // tag 0
    TQBX_ListViewItem* header = lv->Items()->Add();
    header->SetPurpose(TQBX_ListItemPurpose::Header);
    header->SetTag(5);
    FMenu.lvMenuItemClick(header);
    FMenu.lvMenuItemClick(nullptr);
    Attendi(80);
    EXPECT_TRUE(FSent.isEmpty());
}

TEST_F(SideMenuTest, TranslationSetsTheSubtitleAndEmptiesTheList) {
    // The language is set through static calls and outlives this test, so the old id is put back;
    // the frame keeps reporting the id it was translated with.
    const int before = TTraduci::LinguaId();
    TTraduci::CambiaLingua(1);
    FMenu.Traduci();
    TTraduci::CambiaLingua(before);
    EXPECT_EQ(FMenu.LinguaId(), 1);
    EXPECT_EQ(FMenu.Sottotitolo()->text(), TTraduci::Id(260));
    EXPECT_EQ(FMenu.ListView()->Count(), 0);
    kit_test::SalvaPng(&FMenu, u"side_menu"_s);
}

}  // namespace
