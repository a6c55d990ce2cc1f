/*
 * Tells a tap on a list row from one on the empty space below the rows, and passes the former to
 * OnShortTap. MouseDown stores the height of the press and ItemClick later compares it with the
 * row's position, so the press has to arrive before the click. An accepted tap leaves the status
 * at Status_InCorso_Click until Annulla resets it.
 */
#include "UI/Kit/QBX_ListView_Helper_Unit.h"

#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

QString TListView_RightButton_Scopo_Helper::ToDisplayText(TListView_RightButton_Scopo_Enum a_value) {
    switch (a_value) {
        case TListView_RightButton_Scopo_Enum::ListView_RightButton_Scopo_Edit:
            return u"Edit"_s;
        case TListView_RightButton_Scopo_Enum::ListView_RightButton_Scopo_Delete:
            return u"Delete"_s;
        case TListView_RightButton_Scopo_Enum::ListView_RightButton_Scopo_NonPresente:
            break;
    }
    return QString();
}

// Adds up row heights to find the bottom edge of the last row. With no search box, top padding 10,
// scroll position 30, spaces of 2 above and 3 below, and three rows 40 high, top goes -20, 25, 70,
// so a press on the last row counts down to 70 + 2 + 40 = 112.
bool ListView_IsClickInsideItem(TQBX_ListView* a_lv, TQBX_ListViewItem* a_lvi, qreal a_y) {
    if (!a_lv || !a_lvi) return false;
    const int count = a_lv->Count();
    const int index = a_lvi->Index();
    if (index < 0) return false;
    // Below any row but the last there is another row, not empty space, so no geometry is needed.
    if (count > 0 && index < count - 1) return true;
    // The rows start under the search box and the padding; the content is scrolled up by the
    // scroll position.
    qreal top = (a_lv->SearchVisible() ? TQBX_ListView::kSearchBoxHeight : 0) + a_lv->ListPadding().top() -
                a_lv->ScrollViewPos();
    for (int i = 0; i < count; ++i) {
        TQBX_ListViewItem* item = a_lv->Item(i);
        // Hidden rows take up no height; the wanted item is exempt so that the loop can still
        // reach it.
        if (a_lv->isRowHidden(i) && item != a_lvi) continue;
        const qreal h = item->EffectiveHeight();
        if (item == a_lvi) return a_y <= top + a_lv->ItemSpacesTop() + h;
        top += a_lv->ItemSpacesTop() + h + a_lv->ItemSpacesBottom();
    }
    return false;
}

TQBX_StyledListView_ShortLongTap_Helper::~TQBX_StyledListView_ShortLongTap_Helper() { Scollega(); }

void TQBX_StyledListView_ShortLongTap_Helper::Scollega() {
    // The lambdas capture this while the list view is their context object, so they must be
    // disconnected if the helper goes first.
    for (const auto& c : FConnessioni) QObject::disconnect(c);
    FConnessioni.clear();
}

void TQBX_StyledListView_ShortLongTap_Helper::AssociaListView(TQBX_ListView* a_lv) {
    // Dropping the earlier connections keeps a repeated association from delivering each event
    // twice.
    Scollega();
    FListView = a_lv;
}

void TQBX_StyledListView_ShortLongTap_Helper::AssociaListViewSegnali(TQBX_ListView* a_lv) {
    AssociaListView(a_lv);
    if (!a_lv) return;
    FConnessioni << QObject::connect(a_lv, &TQBX_ListView::MouseDown, a_lv, [this](QPointF p) {
        TUIExceptionGuard::Esegui(u"ShortLongTap.MouseDown"_s, [&] { MouseDown(p.x(), p.y()); });
    });
    FConnessioni << QObject::connect(a_lv, &TQBX_ListView::MouseUp, a_lv, [this](QPointF p) {
        TUIExceptionGuard::Esegui(u"ShortLongTap.MouseUp"_s, [&] { MouseUp(p.x(), p.y()); });
    });
    FConnessioni << QObject::connect(a_lv, &TQBX_ListView::ItemClick, a_lv, [this](TQBX_ListViewItem* lvi) {
        TUIExceptionGuard::Esegui(u"ShortLongTap.ItemClick"_s, [&] { ItemClick(lvi); });
    });
}

void TQBX_StyledListView_ShortLongTap_Helper::MouseDown(qreal, qreal a_y) {
    // The list view reports points in its own coordinates, search box included: no correction.
    FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = float(a_y);
    FListViewItem = nullptr;
    // The press height is already stored at this point, because ItemClick tests for empty space in
    // edit mode too.
    if (FListView && FListView->EditMode()) return;
    FMouseDown = true;
    FItemClick = false;
    FMouseUp = false;
}

void TQBX_StyledListView_ShortLongTap_Helper::MouseUp(qreal, qreal) {
    // A release without a recorded press, as in edit mode, leaves the flags alone.
    if (!FMouseDown) return;
    FMouseUp = true;
    FMouseDown = false;
}

void TQBX_StyledListView_ShortLongTap_Helper::ItemClick(TQBX_ListViewItem* a_lvi) {
    FListViewItem = a_lvi;
    FItemClick = true;
    FItemClick_ScrollViewPos = FListView ? float(FListView->ScrollViewPos()) : 0.0f;
    if (!ListView_IsClickInsideItem(FListView, a_lvi, FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY)) {
        // The click landed under the last row, so the list's item index is set back to -1 and no
        // tap is reported.
        if (FListView) FListView->SetItemIndex(-1);
        return;
    }
    if (FListView && FListView->EditMode()) return;
    if (!OnShortTap) return;
    // Set before the callback, so that an Annulla called inside it is not overwritten afterwards.
    FStatus = TStatus_Enum::Status_InCorso_Click;
    bool accetta = true;
    OnShortTap(a_lvi, accetta);
    if (!accetta) FStatus = TStatus_Enum::Status_PuoiAccettare;
}

void TQBX_StyledListView_ShortLongTap_Helper::Annulla() {
    FStatus = TStatus_Enum::Status_PuoiAccettare;
    FMouseDown = false;
    FMouseUp = false;
}

void TQBX_StyledListView_ShortLongTap_Helper::PrimaDiChiamareFree() {
    Scollega();
    FListView = nullptr;
    FListViewItem = nullptr;
    OnShortTap = nullptr;
}
