// The guest colour codes the beach map can highlight by.

#include <gtest/gtest.h>

#include <QList>
#include <memory>

#include "Modelli/Catalogo/Guest_ColorCode_Unit.h"

namespace Guest_ColorCode_Test_detail {

// Ids and colours are gathered in one pass, so both lists describe the same order. Each colour is
// 0xAARRGGBB: 0xFFFFFF00 is opaque, with full red and green and no blue.
TEST(GuestColorCodes, TheDefaultListHasFourVisibleColoursInOrder) {
    auto l = TGuest_ColorCode_Factory::CreateList();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->GetVisibleCount(), 4);
    QList<int32_t> ids;
    QList<uint32_t> colori;
    for (const TGuest_ColorCode_Item* c : l->ToArray()) {
        ids << c->Id;
        colori << c->Color;
    }
    EXPECT_EQ(ids, (QList<int32_t>{1, 2, 3, 4}));
    // yellow, dodger blue, red, orange
    EXPECT_EQ(colori, (QList<uint32_t>{0xFFFFFF00, 0xFF1E90FF, 0xFFFF0000, 0xFFFFA500}));
    EXPECT_EQ(l->Find(99), nullptr);
}

// Position 0 means no position, so 7 and 1 go last, sorted by id. Item 5 has position 1 and leads,
// then 3 and 9 share position 2 and are ordered by id. Item 3 is hidden but still listed, which
// gives five items and four visible.
TEST(GuestColorCodes, PositionsComeFirstThenTheRestByIdAndNullIsIgnored) {
    TGuest_ColorCode_List l;
    auto add = [&](int32_t a_id, int32_t a_pos, bool a_visible) {
        auto c = std::make_unique<TGuest_ColorCode_Item>();
        c->Id = a_id;
        c->OrdinalPosition = a_pos;
        c->Visible = a_visible;
        l.Add(std::move(c));
    };
    add(7, 0, true);
    add(3, 2, false);
    add(5, 1, true);
    add(1, 0, true);
    add(9, 2, true);
    l.Add(nullptr);
    QList<int32_t> ids;
    for (const TGuest_ColorCode_Item* c : l.ToArray()) ids << c->Id;
    EXPECT_EQ(ids, (QList<int32_t>{5, 3, 9, 1, 7}));
    EXPECT_EQ(l.GetVisibleCount(), 4);
    EXPECT_EQ(l.Count(), 5);
}

}  // namespace Guest_ColorCode_Test_detail
