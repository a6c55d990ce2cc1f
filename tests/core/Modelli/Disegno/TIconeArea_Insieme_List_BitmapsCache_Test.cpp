/*
 * Exercises a cache of area pictures keyed by set number, from its empty start through loading to
 * release. The cache registers its entries when constructed, and TrovaInsieme hands back one of
 * them or nullptr for an unknown number. Pictures arrive later, for one entry, one set or all
 * sets, and are read from Immagini/IconeArea in the bundle folder. For that reason the loading
 * tests create a TCartellaDocumenti before they ask for a picture.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TIconeArea_Insieme_List_BitmapsCache_Test_detail {

TEST(TIconeArea_Insieme_List_BitmapsCache, StartsWithEverySetAndNoPicture) {
    TIconeArea_Insieme_List_BitmapsCache cache;
    EXPECT_EQ(cache.Count(), 37);
    for (int insieme : {11, 19, 101, 105, 201, 205, 401, 402, 501, 601, 604, 651, 654, 751, 752, 761, 771, 774}) {
        const auto* entry = cache.TrovaInsieme(insieme);
        ASSERT_NE(entry, nullptr) << insieme;
        EXPECT_EQ(entry->Insieme(), insieme);
        EXPECT_EQ(entry->Libero(), nullptr);
        EXPECT_EQ(entry->Occupato(), nullptr);
    }
    for (int insieme : {0, 1, 2, 7, 20, 106}) EXPECT_EQ(cache.TrovaInsieme(insieme), nullptr) << insieme;
    EXPECT_TRUE(cache.TrovaInsieme(12)->HaveBusyImage());
    EXPECT_TRUE(cache.TrovaInsieme(501)->HaveBusyImage());
    EXPECT_FALSE(cache.TrovaInsieme(602)->HaveBusyImage());
    EXPECT_FALSE(cache.TrovaInsieme(653)->HaveBusyImage());
    EXPECT_FALSE(cache.TrovaInsieme(773)->HaveBusyImage());
}

TEST(TIconeArea_Insieme_List_BitmapsCache, LoadsTheShippedPicturesOfEverySet) {
    topologia_test::TCartellaDocumenti docs;
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, docs.Bundle()));
    TIconeArea_Insieme_List_BitmapsCache cache;
    cache.CaricaTuttiGliInsiemi_SeNecessario();
    // These 37 numbers match the Count() checked in the first test, so a newly registered set has
    // to be added here too.
    for (int insieme : {11,  12,  13,  14,  15,  16,  17,  18,  19,  201, 202, 203, 204, 205, 501, 401, 402, 601, 602,
                        603, 604, 651, 652, 653, 654, 101, 102, 103, 104, 105, 751, 752, 761, 771, 772, 773, 774}) {
        auto* entry = cache.TrovaInsieme(insieme);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->Libero(), nullptr) << insieme;
        EXPECT_FALSE(entry->Libero()->isNull());
        EXPECT_EQ(entry->Libero()->format(), QImage::Format_ARGB32_Premultiplied);
        // The busy picture must be present exactly when the set declares one; a set without it
        // still counts as loaded.
        EXPECT_EQ(entry->Occupato() != nullptr, entry->HaveBusyImage()) << insieme;
        EXPECT_TRUE(entry->CaricaImmaginiSeNecessario());
    }
    cache.DeallocaImmagini();
    // Releasing drops the pictures but keeps the entries, so the lookup still succeeds and the set
    // can be loaded again.
    EXPECT_EQ(cache.TrovaInsieme(11)->Libero(), nullptr);
    cache.CaricaImmaginiInsiemeSeNecessario(11);
    EXPECT_NE(cache.TrovaInsieme(11)->Libero(), nullptr);
    EXPECT_EQ(cache.TrovaInsieme(12)->Libero(), nullptr);
    cache.CaricaImmaginiInsiemeSeNecessario(7);  // not registered: nothing
}

TEST(TIconeArea_Insieme_List_BitmapsCache, MissingPicturesGiveNothing) {
    topologia_test::TCartellaDocumenti docs;
    TIconeArea_Insieme_List_BitmapsCache cache;
    auto* entry = cache.TrovaInsieme(12);
    EXPECT_FALSE(entry->CaricaImmaginiSeNecessario());
    EXPECT_EQ(entry->Libero(), nullptr);
    ASSERT_TRUE(topologia_test::ScriviFile(docs.Bundle() + u"/Immagini/IconeArea/OmbrelloneRosso/Libero.png"_s,
                                           "not a picture"));
    // A file that exists but can't be decoded gives the same result as a missing one: false, and
    // no picture left behind.
    EXPECT_FALSE(entry->CaricaImmaginiSeNecessario());
    EXPECT_EQ(entry->Libero(), nullptr);
}

}  // namespace
