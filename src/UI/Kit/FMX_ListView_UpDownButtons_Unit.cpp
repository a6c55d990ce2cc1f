/*
 * Adds text buttons to list rows and switches their visibility. AssicuraPulsante creates a button
 * once under a fixed name, and later calls find it again by that name, so the row itself holds all
 * the state. The tag string given at creation is what ListItemObject_to_ButtonId later reads to
 * tell up from down. The public functions that change a row end by invalidating it, so that it is
 * redrawn.
 */
#include "UI/Kit/FMX_ListView_UpDownButtons_Unit.h"

#include "UI/Kit/TQBX_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Rows with tag 0 or below get no up and down buttons, like headers and footers.
bool IsRigaDati(const TQBX_ListViewItem* a_item) {
    return a_item && !a_item->IsHeaderOrFooter() && a_item->Tag() > 0;
}

// Finds the button by name or makes it with the kit's button look; an existing one keeps its settings.
TQBX_ListItemText* AssicuraPulsante(TQBX_ListViewItem* a_item, const QString& a_nome, const QString& a_tag,
                                    qreal a_w, qreal a_h, qreal a_offsetX, const QString& a_testo, float a_fontSize,
                                    bool a_tint) {
    // This keeps repeated updates from stacking buttons in a row. It also means that a later call
    // with another layout or other texts changes only the visibility of the buttons.
    if (TQBX_ListItemText* esistente = TListView_Button_Helper::FindButton(a_item, a_nome)) return esistente;
    TQBX_ListItemText* b = a_item->AddTextDrawable(a_nome);
    b->IsButton = true;
    b->TagString = a_tag;
    b->Visible = true;
    b->Align = Qt::AlignTrailing | Qt::AlignVCenter;
    b->Width = a_w;
    b->Height = a_h;
    b->OffsetX = a_offsetX;
    b->Text = a_testo;
    b->WordWrap = false;
    b->Trimming = false;
    b->Color = 0xFF1E90FF;
    b->PressedColor = 0xFF87CEEB;
    b->ShadowColor = 0xFFFFFFFF;
    b->ShadowOffset = QPointF(0, 1);
    if (a_tint) b->TintColor = 0xFFADD8E6;
    if (a_fontSize > 0) b->FontSize = a_fontSize;
    return b;
}

// A row without the named button is left as it is.
void Mostra(TQBX_ListViewItem* a_item, const QString& a_nome, bool a_visible) {
    if (TQBX_ListItemText* b = TListView_Button_Helper::FindButton(a_item, a_nome)) b->Visible = a_visible;
}

void AssicuraSuGiu(TQBX_ListViewItem* a_item, const TListView_UpDownButtons_Layout& a_layout, const QString& a_su,
                   const QString& a_giu) {
    // Both offsets are negative because they count leftwards from the trailing edge: the down
    // button is the outer one, the up button stands to its left. With width 40, margin 10 and
    // distance 5 the offsets are -10 and -55, and the pair takes up 95 units, the value of
    // Get_MouseDown_IgnoreSpace_Right.
    AssicuraPulsante(a_item, TListView_UpDownButtons_Helper::kNomeGiu, u"down"_s, a_layout.ButtonWidth,
                     a_layout.ButtonHeight, -a_layout.ButtonUp_MarginRight, a_giu, a_layout.FontSize, true);
    AssicuraPulsante(a_item, TListView_UpDownButtons_Helper::kNomeSu, u"up"_s, a_layout.ButtonWidth,
                     a_layout.ButtonHeight,
                     -(a_layout.ButtonUp_MarginRight + a_layout.ButtonDown_ButtonUp_HDistance + a_layout.ButtonWidth),
                     a_su, a_layout.FontSize, true);
}

}  // namespace

TButtonUpDown_Id_Enum TListView_UpDownButtons_Helper::ListItemObject_to_ButtonId(const TQBX_ListItemText* a_obj) {
    // A drawable that is not a button gives none even when its tag string matches.
    if (!a_obj || !a_obj->IsButton) return TButtonUpDown_Id_Enum::bupid_None;
    if (a_obj->TagString == u"up"_s) return TButtonUpDown_Id_Enum::bupid_Up;
    if (a_obj->TagString == u"down"_s) return TButtonUpDown_Id_Enum::bupid_Down;
    return TButtonUpDown_Id_Enum::bupid_None;
}

void TListView_UpDownButtons_Helper::UpdateButtons(TQBX_ListViewItem* a_item, const TListView_UpDownButtons_Layout& a_layout,
                                                   int32_t a_indexBase1, int32_t a_count) {
    if (!IsRigaDati(a_item)) return;
    AssicuraSuGiu(a_item, a_layout, u"▲"_s, u"▼"_s);
    // Positions count from 1. Of three rows, the first shows only down, the second both and the
    // third only up; a single row shows neither.
    Mostra(a_item, kNomeSu, a_count > 1 && a_indexBase1 > 1);
    Mostra(a_item, kNomeGiu, a_count > 1 && a_indexBase1 < a_count);
    a_item->Invalidate();
}

void TListView_UpDownButtons_Helper::UpdateButtons_Text(TQBX_ListViewItem* a_item,
                                                        const TListView_UpDownButtons_Layout& a_layout,
                                                        const QString& a_textUp, const QString& a_textDown) {
    if (!IsRigaDati(a_item)) return;
    AssicuraSuGiu(a_item, a_layout, a_textUp, a_textDown);
    Mostra(a_item, kNomeSu, true);
    Mostra(a_item, kNomeGiu, true);
    a_item->Invalidate();
}

// Unlike UpdateButtons this ignores the row's position: true also shows the up button on the first
// row and the down button on the last, until UpdateButtons runs again.
void TListView_UpDownButtons_Helper::SetButtonsVisibility(TQBX_ListViewItem* a_item, bool a_visible) {
    if (!a_item) return;
    Mostra(a_item, kNomeSu, a_visible);
    Mostra(a_item, kNomeGiu, a_visible);
    a_item->Invalidate();
}

TQBX_ListItemText* TListView_Button_Helper::FindButton(TQBX_ListViewItem* a_item, const QString& a_name) {
    if (!a_item || a_name.isEmpty()) return nullptr;
    return a_item->FindDrawable(a_name);
}

void TListView_DeleteButton_Helper::DeleteButton_SetVisible(TQBX_ListViewItem* a_item, bool a_visible) {
    if (!a_item) return;
    Mostra(a_item, kNome, a_visible);
    a_item->Invalidate();
}

TQBX_ListItemText* TListView_DeleteButton_Helper::CreateDeleteButton(TQBX_ListViewItem* a_item, int32_t a_width,
                                                                     int32_t a_height, const QString& a_text,
                                                                     int32_t a_offsetX, float a_fontSize) {
    if (!a_item) return nullptr;
    // The name doubles as the tag string, so ListItemObject_to_ButtonId answers none for this
    // button. The offset is passed on unchanged, without the sign change that the up and down
    // margins get.
    TQBX_ListItemText* b = AssicuraPulsante(a_item, kNome, kNome, a_width, a_height, a_offsetX, a_text, a_fontSize, false);
    a_item->Invalidate();
    return b;
}
