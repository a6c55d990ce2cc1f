/*
 * Checks how list rows are counted, measured, restyled and drawn on, and which pictures and
 * colours end up stored as properties of the list. The tests build their lists on the stack and
 * add rows through Aggiungi, so a row's index follows the order of the calls. The helpers change
 * the row or the list in place, and the results are read back without running the event loop. The
 * selection picture passes from one list to another, so the order of calls matters there.
 */
#include <gtest/gtest.h>

#include "UI/Kit/FMX_Utilita_Unit.h"
#include "UI/Kit/ListView_UpdateObjects_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace ListView_UpdateObjects_Helper_Test_detail {

// A height of 0 means the row has none of its own and counts with the list's default. The list
// keeps the row; callers here never delete the returned pointer.
TQBX_ListViewItem* Aggiungi(TQBX_ListView& a_lv, TQBX_ListItemPurpose a_purpose, int a_h = 0, int64_t a_tag = 0) {
    TQBX_ListViewItem* it = a_lv.Items()->Add();
    it->SetPurpose(a_purpose);
    it->SetHeight(a_h);
    it->SetTag(a_tag);
    return it;
}

TEST(ListViewItems, FirstNormalRowAndTotalHeightUseTheListDefaults) {
    TQBX_ListView lv;
    lv.SetItemHeight(44);
    lv.SetHeaderHeight(24);
    Aggiungi(lv, TQBX_ListItemPurpose::Header);
    Aggiungi(lv, TQBX_ListItemPurpose::Header, 30);
    EXPECT_EQ(ListView_FirstNormalItemIndex(&lv), -1);
    Aggiungi(lv, TQBX_ListItemPurpose::None, 0, 7);
    Aggiungi(lv, TQBX_ListItemPurpose::None, 60, 7);
    Aggiungi(lv, TQBX_ListItemPurpose::Footer);
    EXPECT_EQ(ListView_FirstNormalItemIndex(&lv), 2);
    // Rows without a height use the list's: header 24, own height 30, row 44, own height 60, and
    // the footer 24 because it shares the header default; 182 in all.
    EXPECT_EQ(ListView_TotalItemsHeight(&lv), 24 + 30 + 44 + 60 + 24);
    // Rows 2 and 3 both carry tag 7, and the search answers the first.
    EXPECT_EQ(ListView_FindItemByTag(&lv, 7), lv.Item(2));
    EXPECT_EQ(ListView_FindItemByTag(&lv, 8), nullptr);
    EXPECT_EQ(ListView_FirstNormalItemIndex(nullptr), -1);
    EXPECT_EQ(ListView_TotalItemsHeight(nullptr), 0);
    EXPECT_EQ(ListView_FindItemByTag(nullptr, 7), nullptr);
}

TEST(ListViewItems, HeaderOnlyChangesLeaveOrdinaryRowsAlone) {
    TQBX_ListView lv;
    TQBX_ListViewItem* header = Aggiungi(lv, TQBX_ListItemPurpose::Header);
    TQBX_ListViewItem* row = Aggiungi(lv, TQBX_ListItemPurpose::None);
    // Both rows get the same calls, so a difference afterwards comes from the row's purpose.
    for (TQBX_ListViewItem* it : {header, row}) {
        TListView_UpdateObjects_Helper::ListViewHeader_SetBold(it, true);
        TListView_UpdateObjects_Helper::ListViewHeader_SetTextColor(it, 0xFFFF0000);
        TListView_UpdateObjects_Helper::ListViewHeader_SetTextHAlign(it, Qt::AlignHCenter);
        TListView_UpdateObjects_Helper::ListView_Accessory_SetVisible(it, false);
        TListView_UpdateObjects_Helper::ListViewHeader_RemoveTextShadow(it);
    }
    EXPECT_TRUE(header->TextObject().Bold);
    EXPECT_EQ(header->TextObject().Color, 0xFFFF0000u);
    // Align holds horizontal and vertical flags together; the masks show that centring the text
    // across kept its vertical centring.
    EXPECT_EQ(header->TextObject().Align & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(header->TextObject().Align & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    EXPECT_TRUE(header->AccessoryVisible());  // rows only
    EXPECT_FALSE(row->TextObject().Bold);
    EXPECT_EQ(row->TextObject().Color, 0u);
    EXPECT_FALSE(row->AccessoryVisible());
    // This setter does reach an ordinary row, so the false above comes from the header check.
    TListView_UpdateObjects_Helper::ListView_Text_SetBold(row, true);
    EXPECT_TRUE(row->TextObject().Bold);
}

TEST(ListViewItems, CircleIsSizedToTheImageAppearanceAndDrawnWithItsText) {
    TQBX_ListView lv;
    TQBX_ListViewItem* row = Aggiungi(lv, TQBX_ListItemPurpose::None);
    // A side below 32 is raised to 32 and a larger one kept: 16 x 40 gives a 32 x 40 bitmap, whose
    // centre is the pixel at 16,20.
    lv.SetImageSize(QSizeF(16, 40));
    TListView_UpdateObjects_Helper::LV_Draw_Circle_Text(&lv, row, 0xFF1E90FF, 0xFFFFFFFF, 12, QString());
    EXPECT_EQ(row->Bitmap().size(), QSize(32, 40));
    EXPECT_EQ(row->Bitmap().pixelColor(16, 20), QColor(0x1E, 0x90, 0xFF));
    EXPECT_EQ(row->Bitmap().pixelColor(0, 0).alpha(), 0);  // outside the circle
    lv.SetImageSize(QSizeF(40, 40));
    TListView_UpdateObjects_Helper::LV_Draw_Circle_Text(&lv, row, 0xFF000000, 0xFFFFFFFF, 20, u"8"_s);
    EXPECT_EQ(row->Bitmap().size(), QSize(40, 40));
    bool white = false;
    // Where the glyph lands depends on the font, so the middle 20 x 20 pixels are searched for a
    // light one; the circle itself is black.
    for (int x = 10; x < 30 && !white; ++x)
        for (int y = 10; y < 30 && !white; ++y) white = row->Bitmap().pixelColor(x, y).lightness() > 200;
    EXPECT_TRUE(white);  // the text
    // A default QSizeF is -1 x -1, so both sides fall back to 32.
    lv.SetImageSize(QSizeF());
    TListView_UpdateObjects_Helper::LV_Draw_Circle_Text(&lv, row, 0xFF000000, 0xFFFFFFFF, 20, u"8"_s);
    EXPECT_EQ(row->Bitmap().size(), QSize(32, 32));
}

TEST(ListViewItems, RightTextIsMadeOnceAndHiddenWhenEmpty) {
    TQBX_ListView lv;
    TQBX_ListViewItem* row = Aggiungi(lv, TQBX_ListItemPurpose::None);
    TQBX_ListItemText* t = TListView_UpdateObjects_Helper::LV_TextRight(&lv, row, u"12,00 €"_s);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Name, u"lv_tr_name"_s);
    EXPECT_EQ(t->Width, 80);
    EXPECT_EQ(t->Color, 0xFF000000u);
    EXPECT_TRUE(t->Align & Qt::AlignTrailing);
    EXPECT_TRUE(t->Visible);
    // The second call finds the text made by the first and answers the same object, hidden,
    // instead of adding another.
    EXPECT_EQ(TListView_UpdateObjects_Helper::LV_TextRight(&lv, row, QString()), t);
    EXPECT_FALSE(t->Visible);
    EXPECT_EQ(row->ExtraTexts().size(), 1u);
    EXPECT_EQ(TListView_UpdateObjects_Helper::LV_TextRight(nullptr, row, u"x"_s), nullptr);
}

TEST(ListViewStyle, HeaderColourAndSelectionImageAreCachedAndShared) {
    TQBX_ListView a, b;
    TListView_UpdateObjects_Helper::ListViewHeader_RimuoviBordi(&a, 0xFF336699);
    const QImage header = a.property(TListView_StyleProps::Header).value<QImage>();
    EXPECT_EQ(header.size(), QSize(100, 30));
    EXPECT_EQ(header.pixelColor(50, 15), QColor(0x33, 0x66, 0x99));

    a.resize(200, 300);
    a.SetItemHeight(44);
    b.resize(320, 300);
    // The first call makes the picture from list width and row height, 200 x 44; the second, with
    // the same colours, reuses it although that list is 320 wide.
    ListView_SetSelectionImage(&a, 0xFFEEEEEE, 0xFF1E90FF);
    ListView_SetSelectionImage(&b, 0xFFEEEEEE, 0xFF1E90FF);
    const QImage sa = a.property(TListView_StyleProps::Selection).value<QImage>();
    const QImage sb = b.property(TListView_StyleProps::Selection).value<QImage>();
    EXPECT_EQ(sa.size(), QSize(200, 44));
    EXPECT_EQ(sb.size(), QSize(200, 44));  // the first list fixed it
    // A strip in the second colour runs down the left edge: x 2 is inside it, x 4 already in the
    // background.
    EXPECT_EQ(sa.pixelColor(2, 20), QColor(0x1E, 0x90, 0xFF));
    EXPECT_EQ(sa.pixelColor(4, 20), QColor(0xEE, 0xEE, 0xEE));
    StyledControl_SetSelectionTextColor(&a, 0xFFFFFFFF);
    EXPECT_EQ(a.property(TListView_StyleProps::SelectionText).value<QColor>(), QColor(Qt::white));
}

}  // namespace
