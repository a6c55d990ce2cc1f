/*
 * Covers a list of string ids that ignores case when it compares, drops empty and repeated ids,
 * and keeps the order of insertion until it is sorted. The tests mix adding, deleting, copying and
 * sorting, because lookups must still agree with the contents after each of these.
 */
#include <gtest/gtest.h>

#include "Modelli/Base/TElencoDiIdStringa_Unit.h"

using namespace Qt::StringLiterals;

namespace TElencoDiIdStringa_Test_detail {

TEST(TElencoDiIdStringa, IdsDifferingOnlyInCaseAreTheSame) {
    TElencoDiIdStringa list;
    list.Add(u"{ab-1}"_s);
    list.Add(u"{AB-1}"_s);
    list.Add(QString());
    EXPECT_EQ(list.Count(), 1);
    // The first spelling added is the one kept; the later one is dropped.
    EXPECT_EQ(list.GetFirst(), u"{ab-1}"_s);
    EXPECT_TRUE(list.Exists(u"{AB-1}"_s));
    EXPECT_TRUE(list.Exists(u"{ab-1}"_s));
    list.Delete(u"{Ab-1}"_s);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetFirst(), QString());
    // Gone in any case: it may come back in another.
    EXPECT_FALSE(list.Exists(u"{ab-1}"_s));
    list.Add(u"{AB-1}"_s);
    EXPECT_EQ(list.ToArray(), QStringList{u"{AB-1}"_s});
    // A copy and a sorted list still know their ids.
    TElencoDiIdStringa copia(list);
    copia.Add(u"{c}"_s);
    copia.SortAZ();
    EXPECT_TRUE(copia.Exists(u"{ab-1}"_s));
    EXPECT_TRUE(copia.Exists(u"{C}"_s));
    // The copy is independent: the id added to it does not appear in the source.
    EXPECT_FALSE(list.Exists(u"{c}"_s));
}

TEST(TElencoDiIdStringa, DeepCopyFromArrayDropsEmptyAndRepeatedIds) {
    TElencoDiIdStringa list;
    list.Add(u"old"_s);
    list.DeepCopyFrom(QStringList{u"x"_s, QString(), u"x"_s, u"y"_s});
    EXPECT_EQ(list.ToArray(), (QStringList{u"x"_s, u"y"_s}));
}

TEST(TElencoDiIdStringa, ExistsOfAnArrayNeedsOneNonEmptyIdPresent) {
    TElencoDiIdStringa list;
    list.Add(u"a"_s);
    // Empty ids never count as a match.
    EXPECT_FALSE(list.Exists(QStringList{QString(), QString()}));
    EXPECT_FALSE(list.Exists(QStringList{u"b"_s}));
    EXPECT_TRUE(list.Exists(QStringList{QString(), u"A"_s}));
}

TEST(TElencoDiIdStringa, DeepCopyFromAnotherListAndNull) {
    TElencoDiIdStringa source;
    source.Add(u"b"_s);
    source.Add(u"a"_s);
    TElencoDiSpiaggiaId copy;
    copy.Add(u"z"_s);
    copy.DeepCopyFrom(&source);
    EXPECT_EQ(copy.ToArray(), (QStringList{u"b"_s, u"a"_s}));
    // Copying a list onto itself must not clear it before reading it.
    copy.DeepCopyFrom(&copy);
    EXPECT_EQ(copy.Count(), 2);
    // The cast picks the pointer overload; a null source empties the list.
    copy.DeepCopyFrom(static_cast<const TElencoDiIdStringa*>(nullptr));
    EXPECT_EQ(copy.Count(), 0);
}

// A comparison by character code would put B and D before a and c.
TEST(TElencoDiIdStringa, SortAZIgnoresCase) {
    TElencoDiIdStringa list;
    list.DeepCopyFrom(QStringList{u"c"_s, u"B"_s, u"a"_s, u"D"_s});
    list.SortAZ();
    EXPECT_EQ(list.ToArray(), (QStringList{u"a"_s, u"B"_s, u"c"_s, u"D"_s}));
}

}  // namespace
