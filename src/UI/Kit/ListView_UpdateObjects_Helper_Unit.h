#pragma once
// Changes the drawables of the kit's list items (TQBX_ListView) from the screens' item-update
// handlers, and gives list headers a flat colour. Null arguments make every operation do nothing
// (or answer the neutral result). Main thread only.
//
// The original's style objects "header", "selection" and "selectiontext" of a list view are, here,
// three dynamic properties of the TQBX_ListView that its delegate reads (TListView_StyleProps).

#include <QImage>
#include <QString>
#include <cstdint>

class TQBX_ListView;
class TQBX_ListViewItem;
struct TQBX_ListItemText;

namespace TListView_StyleProps {
constexpr const char* Header = "kitStyle_header";                // QImage: header and footer background
constexpr const char* Selection = "kitStyle_selection";          // QImage: selected row background
constexpr const char* SelectionText = "kitStyle_selectiontext";  // QColor: selected row's text
}  // namespace TListView_StyleProps

struct TListView_UpdateObjects_Helper {
    TListView_UpdateObjects_Helper() = delete;

    // Headers get the cached flat 100 x 30 image of the colour as background (no border, no
    // gradient).
    static void ListViewHeader_RimuoviBordi(TQBX_ListView* a_lv, uint32_t a_colore);
    // Header items only. The kit's list draws no text shadows: nothing is left to remove.
    static void ListViewHeader_RemoveTextShadow(TQBX_ListViewItem* a_item);
    static void ListViewHeader_SetTextColor(TQBX_ListViewItem* a_item, uint32_t a_colore);
    static void ListViewHeader_SetTextHAlign(TQBX_ListViewItem* a_item, Qt::Alignment a_allineamento);
    static void ListViewHeader_SetBold(TQBX_ListViewItem* a_item, bool a_bold);
    // Ordinary rows only: shows or hides the accessory (the arrow on the right).
    static void ListView_Accessory_SetVisible(TQBX_ListViewItem* a_item, bool a_visible);
    // Any item: bold main text or not.
    static void ListView_Text_SetBold(TQBX_ListViewItem* a_item, bool a_bold);
    // The item's picture becomes a filled circle with an optional centred text, sized to the list's
    // image appearance (a side below 20 becomes 32; 32 x 32 without one).
    static void LV_Draw_Circle_Text(TQBX_ListView* a_lv, TQBX_ListViewItem* a_item, uint32_t a_coloreCerchio,
                                    uint32_t a_coloreTesto, float a_fontSize, const QString& a_testo);
    // The right-aligned secondary text of a row ("lv_tr_name", made once per item, 80 wide, black,
    // left of the accessory), visible only with a text; the text object, or null.
    static TQBX_ListItemText* LV_TextRight(TQBX_ListView* a_lv, TQBX_ListViewItem* a_item, const QString& a_testo);

    // The cached header image of a colour (for the screens' tests).
    static QImage HeaderImage(uint32_t a_colore);
};

// The first item in list order whose tag equals the value; null when none.
TQBX_ListViewItem* ListView_FindItemByTag(TQBX_ListView* a_lv, int64_t a_tag);
// The index of the first ordinary row (neither header nor footer); -1 when none.
int ListView_FirstNormalItemIndex(TQBX_ListView* a_lv);
// The items' own heights, or the list's ItemHeight for rows and HeaderHeight for headers and
// footers without one; 0 for null.
int ListView_TotalItemsHeight(TQBX_ListView* a_lv);
