#pragma once
// The vocabulary of list rows: the right-hand row button (edit or delete), row deletion, the
// test that tells a tap on a row from a tap on the empty area under the list, and the helper
// that turns a list view's mouse and item-click events into one short-tap callback.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class TQBX_ListView;
class TQBX_ListViewItem;

enum class TListView_RightButton_Scopo_Enum {
    ListView_RightButton_Scopo_NonPresente,
    ListView_RightButton_Scopo_Edit,
    ListView_RightButton_Scopo_Delete
};

struct TListView_RightButton_Scopo_Helper {
    TListView_RightButton_Scopo_Helper() = delete;
    // "", "Edit", "Delete".
    static QString ToDisplayText(TListView_RightButton_Scopo_Enum a_value);
};

enum class TListView_DeleteItem_ActionSource_Enum {
    ListView_DeleteItem_ActionSource_Touch,           // a swipe on the row
    ListView_DeleteItem_ActionSource_PulsanteEsterno  // a button outside the row
};

// Asked before a row goes (set a_puoiEliminare false to keep it), told after it went.
using TListView_BeforeDeleteItem_Proc = std::function<void(
    TQBX_ListViewItem* a_item, TListView_DeleteItem_ActionSource_Enum a_source, bool& a_puoiEliminare)>;
using TListView_AfterDeleteItem_Proc =
    std::function<void(int64_t a_tag, TListView_DeleteItem_ActionSource_Enum a_source)>;

// Whether a press at a_y (the list view's own coordinates) falls inside the item: any row but the
// last always does; the last one only down to its bottom edge. False for null arguments.
bool ListView_IsClickInsideItem(TQBX_ListView* a_lv, TQBX_ListViewItem* a_lvi, qreal a_y);

class TQBX_StyledListView_ShortLongTap_Helper {
public:
    enum class TStatus_Enum { Status_PuoiAccettare, Status_InCorso_Click, Status_InCorso_LongTap };
    enum class TLongTapMode_Enum { LongTap_NonAccettare, LongTap_Accetta_Immediatamente, LongTap_Accetta_DopoMouseUp };
    // The tapped row and "accept" (true at first; false puts the status back).
    using TItemClickProc = std::function<void(TQBX_ListViewItem* a_lvi, bool& a_accetta)>;

    TQBX_StyledListView_ShortLongTap_Helper() = default;
    ~TQBX_StyledListView_ShortLongTap_Helper();
    TQBX_StyledListView_ShortLongTap_Helper(const TQBX_StyledListView_ShortLongTap_Helper&) = delete;
    TQBX_StyledListView_ShortLongTap_Helper& operator=(const TQBX_StyledListView_ShortLongTap_Helper&) = delete;

    // Only remembers the list; AssociaListViewSegnali also forwards its signals here.
    void AssociaListView(TQBX_ListView* a_lv);
    void AssociaListViewSegnali(TQBX_ListView* a_lv);

    void MouseDown(qreal a_x, qreal a_y);
    void MouseUp(qreal a_x, qreal a_y);
    void ItemClick(TQBX_ListViewItem* a_lvi);
    // Status back to "can accept", mouse flags cleared; the screen calls it when a tap is handled.
    void Annulla();
    void PrimaDiChiamareFree();

    TItemClickProc OnShortTap;
    TStatus_Enum Status() const { return FStatus; }
    TQBX_ListViewItem* ListViewItem() const { return FListViewItem; }
    qreal ItemClick_ScrollViewPos() const { return FItemClick_ScrollViewPos; }
    bool IsMouseDown() const { return FMouseDown; }
    bool IsMouseUp() const { return FMouseUp; }
    bool IsItemClick() const { return FItemClick; }

private:
    void Scollega();

    QPointer<TQBX_ListView> FListView;
    QList<QMetaObject::Connection> FConnessioni;
    TQBX_ListViewItem* FListViewItem = nullptr;
    float FListView_OnItemClick_IgnoraSpazioVuoto_MouseDownY = 0;
    bool FMouseDown = false;
    bool FItemClick = false;
    float FItemClick_ScrollViewPos = 0;
    bool FMouseUp = false;
    TStatus_Enum FStatus = TStatus_Enum::Status_PuoiAccettare;
};
