#pragma once
// Text buttons inside the rows of a kit list view: an "up" and a "down" button (to move a row) and
// a delete button, drawn as named text drawables of the row; finding them again and telling which
// of them a click hit (TQBX_ListViewItem::FindDrawableAt gives the drawable under the pointer).

#include <QString>
#include <cstdint>

class TQBX_ListViewItem;
struct TQBX_ListItemText;

enum class TButtonUpDown_Id_Enum { bupid_None, bupid_Up, bupid_Down };

struct TListView_UpDownButtons_Layout {
    int32_t ButtonWidth = 0;
    int32_t ButtonHeight = 0;
    int32_t ButtonDown_ButtonUp_HDistance = 0;
    int32_t ButtonUp_MarginRight = 0;
    float FontSize = 0;  // 0 keeps the list's size

    void Clear() { *this = TListView_UpDownButtons_Layout(); }
    // The width at the right end of a row that holds the two buttons.
    int32_t Get_MouseDown_IgnoreSpace_Right() const {
        return 2 * ButtonWidth + ButtonUp_MarginRight + ButtonDown_ButtonUp_HDistance;
    }
};

struct TListView_UpDownButtons_Helper {
    TListView_UpDownButtons_Helper() = delete;
    static inline const QString kNomeSu = QStringLiteral("btn_up");
    static inline const QString kNomeGiu = QStringLiteral("btn_down");

    static TButtonUpDown_Id_Enum ListItemObject_to_ButtonId(const TQBX_ListItemText* a_obj);
    // For a data row (not a header or footer, tag above 0): both buttons with "▲" and "▼"; the up
    // button shown from the second of several rows, the down button up to the last but one.
    static void UpdateButtons(TQBX_ListViewItem* a_item, const TListView_UpDownButtons_Layout& a_layout,
                              int32_t a_indexBase1, int32_t a_count);
    // The same with the given texts, both shown.
    static void UpdateButtons_Text(TQBX_ListViewItem* a_item, const TListView_UpDownButtons_Layout& a_layout,
                                   const QString& a_textUp, const QString& a_textDown);
    static void SetButtonsVisibility(TQBX_ListViewItem* a_item, bool a_visible);
};

struct TListView_Button_Helper {
    TListView_Button_Helper() = delete;
    // Null for a null row or an empty name.
    static TQBX_ListItemText* FindButton(TQBX_ListViewItem* a_item, const QString& a_name);
};

struct TListView_DeleteButton_Helper {
    TListView_DeleteButton_Helper() = delete;
    static inline const QString kNome = QStringLiteral("customDeleteButton");

    static void DeleteButton_SetVisible(TQBX_ListViewItem* a_item, bool a_visible);
    // The row's delete button, made when missing (the font size applied when above 0).
    static TQBX_ListItemText* CreateDeleteButton(TQBX_ListViewItem* a_item, int32_t a_width, int32_t a_height,
                                                 const QString& a_text, int32_t a_offsetX, float a_fontSize);
};
