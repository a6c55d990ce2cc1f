/*
 * Checks the choices of a contract filter and the way back from a chosen tag to a contract's id.
 * Items lists a header, an entry for all and the contracts by position, and fills the map that
 * FiltroPerTag then reads, so the two are called in that order.
 */
#include <gtest/gtest.h>

#include "Modelli/Catalogo/GuestContract_Unit.h"
#include "Modelli/Elenchi/GuestContract_Filter_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace GuestContract_Filter_Test_detail {

TEST(GuestContractFilter, ChoicesInDisplayOrderWithTheirOwnTags) {
    TGuestContractList list;
    auto add = [&](int32_t a_id, const QString& a_name, int32_t a_pos) {
        auto c = std::make_unique<TGuestContract>();
        c->Id = a_id;
        c->Name = a_name;
        c->OrdinalPosition = a_pos;
        list.Add(std::move(c));
    };
    add(7, u"Stagionale"_s, 2);
    add(3, u"Giornaliero"_s, 1);
    add(9, u"Senza ordine"_s, 0);
    QHash<int32_t, int32_t> map;
    const auto items = TGuestContract_Filter::Items(&list, map);
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0], (TGuestContract_FilterItem{u"Contratto"_s, 0, true}));
    EXPECT_EQ(items[1], (TGuestContract_FilterItem{u"TUTTI"_s, 99123, false}));
    EXPECT_EQ(items[2].Text, u"Senza ordine"_s);  // no position comes first
    EXPECT_EQ(items[3].Text, u"Giornaliero"_s);
    EXPECT_EQ(items[4].Text, u"Stagionale"_s);
    // Tags count from 1 in display order, whatever the id: tag 3 is the third contract shown, id
    // 7.
    EXPECT_EQ(map, (QHash<int32_t, int32_t>{{1, 9}, {2, 3}, {3, 7}}));

    int32_t f = -1;
    EXPECT_TRUE(TGuestContract_Filter::FiltroPerTag(3, map, f));
    EXPECT_EQ(f, 7);
    EXPECT_TRUE(TGuestContract_Filter::FiltroPerTag(99123, map, f));
    EXPECT_EQ(f, 0);
    f = 5;
    // A tag that stands for no choice returns false and leaves the filter as it was, here 5.
    EXPECT_FALSE(TGuestContract_Filter::FiltroPerTag(0, map, f));  // the header
    EXPECT_FALSE(TGuestContract_Filter::FiltroPerTag(4, map, f));
    EXPECT_EQ(f, 5);

    // The map still holds three entries here, and a null list has to empty it.
    EXPECT_EQ(TGuestContract_Filter::Items(nullptr, map).size(), 2);
    EXPECT_TRUE(map.isEmpty());
}

}  // namespace GuestContract_Filter_Test_detail
