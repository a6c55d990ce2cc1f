/*
 * Holds the tiles through QPointer, so a tile deleted elsewhere, for instance along with its
 * parent, becomes a null entry that the lookups and the count skip.
 */
#include "UI/Kit/Restaurant_ScrollableItems_List_Unit.h"

#include <QWidget>

TItemList::~TItemList() { Clear(); }

void TItemList::Clear() {
    std::vector<QPointer<QWidget>> items;
    // Emptying the member first means that code run by a tile's destruction sees an empty list,
    // not one half freed.
    items.swap(FItems);
    for (const QPointer<QWidget>& w : items) delete w.data();
}

void TItemList::Add(QWidget* a_item) {
    if (a_item) FItems.emplace_back(a_item);
}

QWidget* TItemList::Find_byPos(const QPointF& a_absPos, bool a_onlyIfVisible) const {
    for (const QPointer<QWidget>& w : FItems) {
        if (!w) continue;
        // isHidden looks at the tile's own state: a tile inside a hidden parent still counts as
        // shown unless it was hidden itself.
        if (a_onlyIfVisible && w->isHidden()) continue;
        if (QRectF(w->geometry()).contains(a_absPos)) return w.data();
    }
    return nullptr;
}

void TItemList::HideAll() {
    for (const QPointer<QWidget>& w : FItems)
        if (w) w->hide();
}

QWidget* TItemList::FindNotVisibleItem() const {
    for (const QPointer<QWidget>& w : FItems)
        if (w && w->isHidden()) return w.data();
    return nullptr;
}

QList<QWidget*> TItemList::ToArray() const {
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : FItems)
        if (w) out.append(w.data());
    return out;
}

int TItemList::Count() const { return int(ToArray().size()); }
