/*
 * Builds the fixed list of four guest colours and answers look-ups on it. The list owns its items
 * and hands out plain pointers from Find and ToArray, which must not be deleted by the caller or
 * used after the list is gone.
 */
#include "Modelli/Catalogo/Guest_ColorCode_Unit.h"

#include <algorithm>

TGuest_ColorCode_List::TGuest_ColorCode_List() = default;
TGuest_ColorCode_List::~TGuest_ColorCode_List() = default;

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
    QList<TGuest_ColorCode_Item*> a;
    a.reserve(qsizetype(FItems.size()));
    for (const auto& i : FItems) a.append(i.get());
    std::stable_sort(a.begin(), a.end(), [](const TGuest_ColorCode_Item* x, const TGuest_ColorCode_Item* y) {
        // Any position of 0 or less counts as none, so -5 and 0 tie and the id decides. Ids 1, 2,
        // 3 with positions 0, 2, 1 come out as 3, 2, 1.
        const bool px = x->OrdinalPosition > 0, py = y->OrdinalPosition > 0;
        if (px != py) return px;
        if (px && x->OrdinalPosition != y->OrdinalPosition) return x->OrdinalPosition < y->OrdinalPosition;
        return x->Id < y->Id;
    });
    return a;
}

std::unique_ptr<TGuest_ColorCode_List> TGuest_ColorCode_Factory::CreateList() {
    auto list = std::make_unique<TGuest_ColorCode_List>();
    const uint32_t colori[] = {0xFFFFFF00, 0xFF1E90FF, 0xFFFF0000, 0xFFFFA500};
    for (int32_t k = 0; k < 4; ++k) {
        auto i = std::make_unique<TGuest_ColorCode_Item>();
        // No position is set here, so ToArray returns these items in id order.
        i->Id = k + 1;
        i->Color = colori[k];
        i->Visible = true;
        list->Add(std::move(i));
    }
    return list;
}
