/*
 * Checks that the list owns the items added to it, hands back raw pointers to them, and finds them
 * by view-model id or by case-sensitive model id.
 */
#include <gtest/gtest.h>

#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

TEST(TCalvexa_Risorsa_WrapList_Item_ViewModel_List, FindsByIdsAndOwnsTheStream) {
    TCalvexa_Risorsa_WrapList_Item_ViewModel_List list;
    auto a = std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>();
    auto b = std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>();
    EXPECT_GT(b->ViewModelId(), a->ViewModelId());
    a->SetModelId(u"/img/A.png"_s);
    b->SetModelId(u"/img/a.png"_s);
    a->SetImageStream(std::make_unique<QByteArray>("xyz"));
    auto* pa = list.Add(std::move(a));
    auto* pb = list.Add(std::move(b));
    // A null item is refused with a null result and is not stored, so the count stays at two.
    EXPECT_EQ(list.Add(nullptr), nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find_byViewModelId(pb->ViewModelId()), pb);
    EXPECT_EQ(list.Find_byModelId(u"/img/a.png"_s), pb);  // case matters
    EXPECT_EQ(list.Find_byModelId(QString()), nullptr);
    ASSERT_NE(pa->ImageStream(), nullptr);
    // The stream can go before its item does; the getter then gives null.
    pa->DisposeImageStream();
    EXPECT_EQ(pa->ImageStream(), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
