/*
 * Counts spots by kind, by price-list row and kind, and by beach, row and kind, and keeps lists of
 * spot ids under the same keys. Add makes the levels it needs, while a lookup of a missing key
 * answers 0 or nullptr. The display text follows a fixed order of kinds, not the order of adding.
 * Id lists are handed out as pointers into the container, so the tests also check how long such a
 * pointer stays good.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "Modelli/Topologia/TDict_SpotEntityKind_Count_Unit.h"

using namespace Qt::StringLiterals;
using Kind = TIconeArea_Insieme_TipoEnum;

TEST(SpotEntityKindCount, CountsByKindAndTheirText) {
    TDict_SpotEntityKind_Count d;
    EXPECT_EQ(d.GetDisplayText(), QString());
    // A cabin comes between the umbrellas, so the count has to gather by kind rather than by runs.
    for (Kind k : {Kind::iait_Ombrellone, Kind::iait_Cabina, Kind::iait_Ombrellone, Kind::iait_Ombrellone}) d.Add(k);
    EXPECT_EQ(d.GetCount(Kind::iait_Ombrellone), 3);
    EXPECT_EQ(d.GetCount(Kind::iait_Cabina), 1);
    // Asking for a kind that was not added leaves no entry behind: the text taken afterwards has
    // no "0 Tenda".
    EXPECT_EQ(d.GetCount(Kind::iait_Tenda), 0);
    EXPECT_EQ(d.GetDisplayText(), u"3 Ombrellone, 1 Cabina"_s);
}

TEST(SpotEntityKindCount, TextFollowsTheDisplayOrderOfTheKinds) {
    TDict_SpotEntityKind_Count d;
    // Added in reverse of the display order: umbrella, sun-bed, tent, cabin, then the others.
    for (Kind k : {Kind::iait_Piscina, Kind::iait_Canoa, Kind::iait_Cabina, Kind::iait_Tenda, Kind::iait_Lettino,
                   Kind::iait_Ombrellone})
        d.Add(k);
    // The pool kind has no text of its own and shows as "Non specificato", yet it keeps its place
    // at the end.
    EXPECT_EQ(d.GetDisplayText(), u"1 Ombrellone, 1 Lettino, 1 Tenda, 1 Cabina, 1 Canoa, 1 Non specificato"_s);
}

TEST(SpotEntityKindCount, CountsByRowAndByBeach) {
    TBeach_PriceListRow_SpotEntityKind_Count c;
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone);
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone);
    // Row 2 of {S1} and row 1 of {S2} each differ from the first key in one part only, so a key
    // that dropped the beach or the row would give wrong sums.
    c.Add(u"{S1}"_s, 2, Kind::iait_Tenda);
    c.Add(u"{S2}"_s, 1, Kind::iait_Ombrellone);
    EXPECT_EQ(c.GetCount(u"{S1}"_s, 1, Kind::iait_Ombrellone), 2);
    EXPECT_EQ(c.GetCount(u"{S1}"_s, 2, Kind::iait_Tenda), 1);
    EXPECT_EQ(c.GetCount(u"{S2}"_s, 1, Kind::iait_Ombrellone), 1);
    EXPECT_EQ(c.GetCount(u"{s1}"_s, 1, Kind::iait_Ombrellone), 0);  // beach ids are exact
    EXPECT_EQ(c.GetCount(u"{S1}"_s, 3, Kind::iait_Ombrellone), 0);
    EXPECT_EQ(c.GetCount(u"{S1}"_s, 1, Kind::iait_Cabina), 0);
    c.Clear();
    EXPECT_EQ(c.GetCount(u"{S1}"_s, 1, Kind::iait_Ombrellone), 0);

    TPriceListRows_SpotEntityKind_Count r;
    r.Add(4, Kind::iait_Lettino);
    EXPECT_EQ(r.GetCount(4, Kind::iait_Lettino), 1);
    EXPECT_EQ(r.GetCount(5, Kind::iait_Lettino), 0);
    r.Clear();
    EXPECT_EQ(r.GetCount(4, Kind::iait_Lettino), 0);
}

TEST(SpotEntityKindSpotIds, IdsKeepTheirFirstOrderOnceEach) {
    TBeach_PriceListRow_SpotEntityKind_SpotIds c;
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone, u"{C2}"_s);
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone, u"{C1}"_s);
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone, u"{C2}"_s);
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone, u"{c1}"_s);  // the same id in other letters
    // {C2} keeps its first place when added again, and {c1} is dropped because spot ids are
    // compared without case, unlike beach ids. The pointer is to the container's own list, not to
    // a copy.
    const QStringList* ids = c.GetSpotIds_AsInternalStringList(u"{S1}"_s, 1, Kind::iait_Ombrellone);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(*ids, (QStringList{u"{C2}"_s, u"{C1}"_s}));
    // Other keys added later leave the list handed out where it was.
    for (int row = 2; row < 200; ++row) c.Add(u"{S1}"_s, row, Kind::iait_Tenda, QString::number(row));
    // {S0} sorts before {S1}, so after 198 more rows in the same beach a new beach is added too.
    // Storage that moved its values while growing would leave the earlier pointer dangling.
    c.Add(u"{S0}"_s, 1, Kind::iait_Ombrellone, u"{X}"_s);
    EXPECT_EQ(c.GetSpotIds_AsInternalStringList(u"{S1}"_s, 1, Kind::iait_Ombrellone), ids);
    EXPECT_EQ(ids->size(), 2);
}

TEST(SpotEntityKindSpotIds, MissingKeysAndEmptyIdsGiveNoList) {
    TBeach_PriceListRow_SpotEntityKind_SpotIds c;
    // An empty id is dropped and makes no list. The answer is nullptr rather than an empty list,
    // so callers have to test the pointer before using it.
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone, QString());
    EXPECT_EQ(c.GetSpotIds_AsInternalStringList(u"{S1}"_s, 1, Kind::iait_Ombrellone), nullptr);
    c.Add(u"{S1}"_s, 1, Kind::iait_Ombrellone, u"{C1}"_s);
    EXPECT_EQ(c.GetSpotIds_AsInternalStringList(u"{S2}"_s, 1, Kind::iait_Ombrellone), nullptr);
    EXPECT_EQ(c.GetSpotIds_AsInternalStringList(u"{S1}"_s, 2, Kind::iait_Ombrellone), nullptr);
    EXPECT_EQ(c.GetSpotIds_AsInternalStringList(u"{S1}"_s, 1, Kind::iait_Cabina), nullptr);
    c.Clear();
    EXPECT_EQ(c.GetSpotIds_AsInternalStringList(u"{S1}"_s, 1, Kind::iait_Ombrellone), nullptr);

    // The same rules on the two smaller levels, by kind alone and by row and kind.
    TDict_SpotEntityKind_SpotIds d;
    d.Add(Kind::iait_Cabina, QString());
    EXPECT_EQ(d.GetSpotIds_AsInternalStringList(Kind::iait_Cabina), nullptr);
    TPriceListRows_SpotEntityKind_SpotIds r;
    r.Add(3, Kind::iait_Cabina, u"{C}"_s);
    ASSERT_NE(r.GetSpotIds_AsInternalStringList(3, Kind::iait_Cabina), nullptr);
    r.Clear();
    EXPECT_EQ(r.GetSpotIds_AsInternalStringList(3, Kind::iait_Cabina), nullptr);
}
