/*
 * Builds the fixed set of colour codes and answers lookups, counts and ordered listings over it.
 * The list owns its items, so the pointers that Find and ToArray hand out are good only while the
 * list lives.
 */
#include "Guest_ColorCode_Unit.h"

#include <algorithm>

void TGuest_ColorCode_List::Add(std::unique_ptr<TGuest_ColorCode_Item> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

TGuest_ColorCode_Item* TGuest_ColorCode_List::Find(int32_t a_id) const {
    for (const auto& i : FItems)
        if (i->Id == a_id) return i.get();
    return nullptr;
}

int32_t TGuest_ColorCode_List::GetVisibleCount() const {
    return int32_t(std::count_if(FItems.begin(), FItems.end(), [](const auto& i) { return i->Visible; }));
}

QList<TGuest_ColorCode_Item*> TGuest_ColorCode_List::ToArray() const {
    QList<TGuest_ColorCode_Item*> out;
    out.reserve(int(FItems.size()));
    for (const auto& i : FItems) out << i.get();
    // Positions 0, 2 and 1 on ids 1, 2 and 3 come out as ids 3, 2, 1. The factory's items keep
    // position 0, so they come out by id.
    std::stable_sort(out.begin(), out.end(), [](const TGuest_ColorCode_Item* a, const TGuest_ColorCode_Item* b) {
        const bool pa = a->OrdinalPosition > 0, pb = b->OrdinalPosition > 0;
        if (pa != pb) return pa;
        if (pa && a->OrdinalPosition != b->OrdinalPosition) return a->OrdinalPosition < b->OrdinalPosition;
        return a->Id < b->Id;
    });
    return out;
}

std::unique_ptr<TGuest_ColorCode_List> TGuest_ColorCode_Factory::CreateList() {
    auto list = std::make_unique<TGuest_ColorCode_List>();
    // Opaque ARGB values; the place in the array gives the id, so reordering would change the
    // colour behind an id.
    const uint32_t colori[] = {0xFFFFFF00u, 0xFF1E90FFu, 0xFFFF0000u, 0xFFFFA500u};
    for (int i = 0; i < 4; ++i) {
        auto item = std::make_unique<TGuest_ColorCode_Item>();
        item->Id = i + 1;
        item->Color = colori[i];
        item->Visible = true;
        list->Add(std::move(item));
    }
    return list;
}
