/*
 * Checks how the number of an icon set leads to a kind, a picture folder, a display text and a
 * place in sorted lists, and how elements are counted per set. An unknown number is treated
 * differently by each: it gets the default folder, but no kind and no text of its own. The
 * counting list builds on the same mapping, since its sums and summary line join the sets of one
 * kind. The last test compares the numbers with the pictures in the source bundle.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TIconeAreaHelper_Test_detail {
using Tipo = TIconeArea_Insieme_TipoEnum;

// Having a folder does not make a number a known set: 7 borrows the folder of 11 but its kind
// stays unspecified and its text empty. 0, 1 and 2 are the exception and get no folder at all.
TEST(TIconeAreaHelper, UnknownSetsAreDrawnAsTheDefaultUmbrellaButHaveNoKind) {
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_FolderName(11), u"OmbrelloneVerde"_s);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_FolderName(7), u"OmbrelloneVerde"_s);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_FolderName(-5), u"OmbrelloneVerde"_s);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_Tipo(7), Tipo::iait_NonSpecificato);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_Tipo(11), Tipo::iait_Ombrellone);
    EXPECT_EQ(ElementoSpiaggia_KindToText(7), QString());
    for (int insieme : {0, 1, 2}) EXPECT_EQ(TIconeAreaHelper::Insieme_to_FolderName(insieme), QString());
}

TEST(TIconeAreaHelper, BundlePathOnlyForPositiveSetsWithPictures) {
    topologia_test::TCartellaDocumenti docs;
    // Empty for two reasons: -5 has a fallback folder name but is not positive, while 0, 1 and 2
    // have no folder name to build a path from.
    for (int insieme : {-5, 0, 1, 2}) {
        EXPECT_EQ(TIconeAreaHelper::GetFullPath_Bundle_Immagini_IconeArea_Insieme(insieme), QString()) << insieme;
        EXPECT_EQ(TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(insieme, true), QString()) << insieme;
    }
    // The paths are put together from the bundle folder and the set's folder name. The test puts
    // no pictures there, so the files need not exist for a path to come back.
    const QString folder = docs.Bundle() + u"/Immagini/IconeArea/OmbrelloneRosso"_s;
    EXPECT_EQ(TIconeAreaHelper::GetFullPath_Bundle_Immagini_IconeArea_Insieme(12), folder);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(12, false), folder + u"/Libero.png"_s);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(12, false), folder + u"/Occupato.png"_s);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_FilePathAndName(12, u"x.png"_s, true), folder + u"/x.png"_s);
    // An unknown set uses the default umbrella's folder.
    EXPECT_EQ(TIconeAreaHelper::GetFullPath_Bundle_Immagini_IconeArea_Insieme(7),
              docs.Bundle() + u"/Immagini/IconeArea/OmbrelloneVerde"_s);
}

TEST(TIconeAreaHelper, KindPredicates) {
    struct Case {
        int insieme;
        bool posto, canoa, passerella, piscina, passerellaOGioco;
    };
    // The numbers sit on both sides of the limits, such as 105 and 106 for canoes or 774 and 775
    // for pools. passerellaOGioco covers more than its name: pools give true as well. A tent, 201,
    // is no beach place here, and the unknown 7 belongs to no group.
    const Case cases[] = {
        {11, true, false, false, false, false},   {19, true, false, false, false, false},
        {201, false, false, false, false, false}, {101, false, true, false, false, false},
        {105, false, true, false, false, false},  {106, false, false, false, false, false},
        {601, false, false, false, false, true},  {604, false, false, false, false, true},
        {651, false, false, true, false, true},   {654, false, false, true, false, true},
        {751, false, false, false, true, true},   {761, false, false, false, true, true},
        {771, false, false, false, true, true},   {774, false, false, false, true, true},
        {775, false, false, false, false, false}, {7, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TIconeAreaHelper::IsPostoSpiaggia(c.insieme), c.posto) << c.insieme;
        EXPECT_EQ(TIconeAreaHelper::Insieme_IsCanoa(c.insieme), c.canoa) << c.insieme;
        EXPECT_EQ(TIconeAreaHelper::Insieme_IsPasserella(c.insieme), c.passerella) << c.insieme;
        EXPECT_EQ(TIconeAreaHelper::Insieme_IsPiscina(c.insieme), c.piscina) << c.insieme;
        EXPECT_EQ(TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(c.insieme), c.passerellaOGioco) << c.insieme;
    }
}

TEST(TIconeAreaHelper, DisplayTextsOfKindsAndSets) {
    // The text of a kind and the text of a set are separate: the pool kind has none and shows as
    // unspecified, while set 751 below is "Piscina 1".
    EXPECT_EQ(TIconeAreaHelper::Tipo_to_DisplayText(Tipo::iait_Piscina), u"Non specificato"_s);
    EXPECT_EQ(TIconeAreaHelper::Tipo_to_DisplayText(Tipo::iait_Canoa), u"Canoa"_s);
    EXPECT_EQ(TIconeAreaHelper::Tipo_to_DisplayText(Tipo::iait_Lettino), u"Lettino"_s);
    // A value outside the enumeration gets the default text, and below it the order 99, which puts
    // it behind the pools at 13.
    EXPECT_EQ(TIconeAreaHelper::Tipo_to_DisplayText(Tipo(42)), u"Non specificato"_s);
    EXPECT_EQ(TIconeAreaHelper::Insieme_to_TipoDisplayText(203), u"Tenda"_s);
    EXPECT_EQ(ElementoSpiaggia_KindToText(15), u"Ombrellone Turchese"_s);
    EXPECT_EQ(ElementoSpiaggia_KindToText(18), u"Ombrellone Corallo"_s);
    EXPECT_EQ(ElementoSpiaggia_KindToText(751), u"Piscina 1"_s);
    EXPECT_EQ(ElementoSpiaggia_KindToText(772), u"Piscina grande (Sezione BS)"_s);
    EXPECT_EQ(ElementoSpiaggia_KindToText(0), u"Non specificato"_s);
    EXPECT_EQ(IconeArea_TipoToOrder(Tipo::iait_Ombrellone), 1);
    EXPECT_EQ(IconeArea_TipoToOrder(Tipo::iait_Piscina), 13);
    EXPECT_EQ(IconeArea_TipoToOrder(Tipo(42)), 99);
}

TEST(TIconeAreaHelper, KindsSortBySortOrder) {
    QList<Tipo> kinds = {Tipo::iait_Canoa, Tipo::iait_Lettino, Tipo::iait_NonSpecificato, Tipo::iait_Ombrellone,
                         Tipo::iait_Piscina};
    SpotEntityKind_SortArray(kinds);
    ASSERT_EQ(kinds.size(), 5);
    EXPECT_EQ(kinds[0], Tipo::iait_Ombrellone);
    EXPECT_EQ(kinds[1], Tipo::iait_Lettino);
    // Canoe and unspecified have the same rank, so either order is right and callers cannot count
    // on one.
    EXPECT_TRUE((kinds[2] == Tipo::iait_Canoa && kinds[3] == Tipo::iait_NonSpecificato) ||
                (kinds[3] == Tipo::iait_Canoa && kinds[2] == Tipo::iait_NonSpecificato));
    EXPECT_EQ(kinds[4], Tipo::iait_Piscina);
}

TEST(TIconeAreaHelper, SetsSortByKindThenByNameWithoutCase) {
    // By number the umbrellas would run 11, 12, 14; by name they come out exactly the other way
    // round, so the result cannot come from comparing numbers.
    QList<TIconeArea_Insieme_Enum> sets = {201, 12, 11, 401, 14, 402, 999};
    SpotKind_Sort_byEntity_and_byKindName(sets);
    // Umbrellas by name (Blu, Rosso, Verde), sun-beds (Bianco, verde), tents, then unknown.
    const QList<TIconeArea_Insieme_Enum> expected = {14, 12, 11, 401, 402, 201, 999};
    EXPECT_EQ(sets, expected);
}

TEST(TTopologia_ContaElementiNellaSpiaggia_PerIcona_List, CountsPerSetAndSummaryLine) {
    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List list;
    EXPECT_EQ(list.ToString_PerInsiemeTipo(), QString());
    list.Add(12);
    list.Add(12);
    list.Add(16);
    ASSERT_EQ(list.Count(), 2);
    const auto* rosso = list.Find(12);
    const auto* giallo = list.Find(16);
    ASSERT_TRUE(rosso && giallo);
    EXPECT_EQ(rosso->Count(), 2);
    EXPECT_EQ(giallo->Count(), 1);
    // The number is given when a set first appears. The second Add of 12 only raises its count, so
    // 16 gets the next number.
    EXPECT_EQ(giallo->ViewModelId(), rosso->ViewModelId() + 1);
    EXPECT_EQ(list.Find_ByVMId(giallo->ViewModelId()), giallo);
    EXPECT_EQ(list.Find(11), nullptr);
    // Summed over the sets of the kind: two of set 12 and one of set 16.
    EXPECT_EQ(list.Sum(Tipo::iait_Ombrellone), 3);
    EXPECT_EQ(list.ToString_PerInsiemeTipo(), u"3 x Ombrellone"_s);
}

TEST(TTopologia_ContaElementiNellaSpiaggia_PerIcona_List, SummaryCountsKindsInFixedOrderAndSkipsGamesAndPools) {
    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List list;
    // Sun-beds go in first, yet umbrellas lead the line. Sets 11 and 12 are joined into one
    // figure, 40 + 20 = 60, and the pool and the game leave no trace.
    for (int i = 0; i < 10; ++i) list.Add(401);
    for (int i = 0; i < 40; ++i) list.Add(11);
    for (int i = 0; i < 20; ++i) list.Add(12);
    list.Add(751);
    list.Add(601);
    EXPECT_EQ(list.ToString_PerInsiemeTipo(), u"60 x Ombrellone, 10 x Lettino"_s);

    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List pools;
    pools.Add(751);
    pools.Add(774);
    // A list with nothing but pools gives the same empty text as a list without entries, so the
    // text does not tell whether the list is empty.
    EXPECT_EQ(pools.ToString_PerInsiemeTipo(), QString());
}

TEST(TTopologia_ContaElementiNellaSpiaggia_PerIcona_List, ToArraySortsByKindOrdinalThenCountDescending) {
    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List list;
    // The order here is that of the enumeration, so tents come before sun-beds, unlike in
    // SpotEntityKind_SortArray, which puts sun-beds right after umbrellas. Within a kind the
    // larger count wins, and equal counts go by name.
    list.Add(201);  // tent: ordinal 2
    list.Add(401);  // sun-bed: ordinal 3
    list.Add(11);
    list.Add(12);
    list.Add(12);
    list.Add(14);
    const auto items = list.ToArray();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->IconaInsieme(), 12);  // most umbrellas first
    EXPECT_EQ(items[1]->IconaInsieme(), 14);  // "Ombrellone Blu" before "Ombrellone Verde"
    EXPECT_EQ(items[2]->IconaInsieme(), 11);
    EXPECT_EQ(items[3]->IconaInsieme(), 201);
    EXPECT_EQ(items[4]->IconaInsieme(), 401);
}

// The pictures the bundle carries match the icon sets: every set with a folder has its free
// picture, and a busy one unless it is a game, a walkway or a pool.
TEST(TIconeAreaHelper, ShippedBundleHasThePicturesOfEverySet) {
    // Written out by hand, so a new set is checked only once its number is added here.
    const int sets[] = {11,  12,  13,  14,  15,  16,  17,  18,  19,  101, 102, 103, 104, 105, 201, 202, 203, 204, 205,
                        401, 402, 501, 601, 602, 603, 604, 651, 652, 653, 654, 751, 752, 761, 771, 772, 773, 774};
    const QString root = topologia_test::BundleSorgenti() + u"/Immagini/IconeArea/"_s;
    for (int insieme : sets) {
        const QString folder = root + TIconeAreaHelper::Insieme_to_FolderName(insieme);
        EXPECT_TRUE(QFileInfo(folder + u"/Libero.png"_s).isFile()) << insieme;
        // The predicate also holds for pools, which is why they need no busy picture. The
        // comparison works both ways: a busy picture in the folder of a game, walkway or pool
        // fails as well.
        const bool busy = !TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(insieme);
        EXPECT_EQ(QFileInfo(folder + u"/Occupato.png"_s).isFile(), busy) << insieme;
    }
}

}  // namespace
