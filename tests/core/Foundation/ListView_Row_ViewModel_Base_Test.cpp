/*
 * Checks the rows of a list view and the list that owns them. Rows are moved into the list through
 * Internal_Add, and the tests keep the raw pointer it gives back, usable only while the list holds
 * that row. View model ids come from one sequence shared by the lists, so they are compared with
 * one another and not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

using namespace Qt::StringLiterals;

namespace ListView_Row_ViewModel_Base_Test_detail {

using Row = TListView_Row_ViewModel_Base;
using List = TListView_Row_ViewModel_List_Base;

Row* AddRow(List& a_list, const QString& a_modelId, int32_t a_userInt = 0, const QString& a_userText = QString()) {
    auto row = std::make_unique<Row>();
    row->SetModelId(a_modelId);
    row->SetUserData_Integer(a_userInt);
    row->SetUserData_String(a_userText);
    return a_list.Internal_Add(std::move(row));
}

// The steps of one hold only while nothing else takes an id between the three calls. The first id
// depends on what ran before in the process, so it is only required to be above 0.
TEST(ListViewRowViewModel, IdsContinueOneSequenceAcrossLists) {
    List first;
    List second;
    Row* a = AddRow(first, u"a"_s);
    Row* b = AddRow(first, u"b"_s);
    Row* c = AddRow(second, u"c"_s);
    EXPECT_GT(a->ViewModelId(), 0);
    EXPECT_EQ(b->ViewModelId(), a->ViewModelId() + 1);
    EXPECT_EQ(c->ViewModelId(), b->ViewModelId() + 1);
}

TEST(ListViewRowViewModel, NewRowIsEmpty) {
    const Row row;
    EXPECT_TRUE(row.ModelId().isEmpty());
    EXPECT_EQ(row.ModelType(), 0);
    EXPECT_FALSE(row.IsHeader());
    EXPECT_EQ(row.Bitmap(), nullptr);
    EXPECT_EQ(row.BitmapWeak(), nullptr);
    EXPECT_EQ(row.Color(), 0u);
    EXPECT_EQ(row.Color_Shape(), TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle);
    EXPECT_EQ(row.DetailTextWidth(), 0);
    EXPECT_FALSE(row.UsaListViewItemBeginUpdate());
    EXPECT_EQ(row.UserData_ObjWeak, nullptr);
}

TEST(ListViewRowViewModel, FindAndDelete) {
    List list;
    Row* a = AddRow(list, u"{AAA}"_s, 5, u"x"_s);
    Row* b = AddRow(list, u"{BBB}"_s, 6, u"y"_s);
    AddRow(list, u"{BBB}"_s, 7, u"z"_s);
    EXPECT_EQ(list.Find_ByViewModelId(b->ViewModelId()), b);
    EXPECT_EQ(list.Find_ByModelId(u"{BBB}"_s), b);        // the first with that id
    EXPECT_EQ(list.Find_ByModelId(u"{aaa}"_s), nullptr);  // case matters
    EXPECT_EQ(list.Find_ByUserData(6), b);
    EXPECT_EQ(list.Find_ByUserData(u"x"_s), a);
    EXPECT_EQ(list.Find_ByUserData(u"X"_s), nullptr);
    EXPECT_EQ(list.Find_ByUserData(99), nullptr);

    // The id is read before the deletion, because a must not be used once its row has left the
    // list.
    const int32_t deleted = a->ViewModelId();
    list.Delete(deleted);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find_ByViewModelId(deleted), nullptr);
    list.Delete(deleted);  // unknown now: nothing changes
    list.Delete(-1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ToArray().first(), b);

    EXPECT_EQ(list.Internal_Add(nullptr), nullptr);
    EXPECT_EQ(list.Count(), 2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.ToArray().isEmpty());
}

TEST(ListViewRowViewModel, CapacityBelowTheCountDropsTheRowsBeyondIt) {
    List list;
    for (int i = 0; i < 5; ++i) AddRow(list, QString::number(i));
    list.SetCapacity(-3);
    EXPECT_EQ(list.Count(), 5);
    // The rows are cut from the end: of "0" to "4" the first two stay, so index 1 is "1". Raising
    // the capacity afterwards brings none of them back.
    list.SetCapacity(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ToArray()[1]->ModelId(), u"1"_s);
    list.SetCapacity(50);
    EXPECT_GE(list.Capacity(), 50);
    EXPECT_EQ(list.Count(), 2);
}

TEST(ListViewRowViewModel, AssignBitmapKeepsAnOwnCopy) {
    Row row;
    QImage source(3, 2, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::red);
    row.AssignBitmap(&source);
    ASSERT_NE(row.Bitmap(), nullptr);
    // Repainting the source shows whether the row shares it: the pixel read below must still be
    // red.
    source.fill(Qt::blue);
    EXPECT_EQ(row.Bitmap()->pixel(0, 0), QColor(Qt::red).rgba());
    // Here source and target are the same image, so dropping the old picture before copying it
    // would lose both.
    row.AssignBitmap(row.Bitmap());  // its own picture
    ASSERT_NE(row.Bitmap(), nullptr);
    EXPECT_EQ(row.Bitmap()->size(), QSize(3, 2));
    row.AssignBitmap(nullptr);
    EXPECT_EQ(row.Bitmap(), nullptr);
    row.AssignBitmap(&source);
    row.DeallocaBitmap();
    EXPECT_EQ(row.Bitmap(), nullptr);
}

}  // namespace
