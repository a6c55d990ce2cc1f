#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "Foundation/Currency_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_RowsGroup_Edit_Logic_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_RowsGroup_Edit_Logic_Test_detail {

QStringList Ranges(const TPriceList_Grid_RowViewModel_List* a_rows) {
    QStringList out;
    for (auto* r : a_rows->ToArray()) out << QString::number(r->ValueStart) + u"-"_s + QString::number(r->ValueEnd);
    return out;
}

struct Fixture {
    Fixture() {
        grid = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"P"_s,
                                                                   u"S"_s, nullptr, false);
        for (int32_t r = 1; r <= 4; ++r) grid->Cells()->AddEmpty(r, 1)->SetPrice(Currency(r));
    }
    TPriceList_Grid_ViewModel_List list;
    std::unique_ptr<TPriceList_Grid_ViewModel> grid;
};

TEST(PriceListRowsGroupEdit, ItemsOfTheDefaultGroups) {
    Fixture f;
    TPriceList_RowsGroup_Edit_Logic e;
    e.Prepare_fromPriceListVM(&f.list, f.grid.get());
    const auto items = e.Items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].Text, u"Da fila listino:  1\n  A fila listino:  2"_s);
    EXPECT_EQ(items[3].Text, u"Da fila listino:  10\n  A fila listino:  tutte le rimanenti"_s);
    EXPECT_TRUE(items[0].HasButtons);
    EXPECT_FALSE(items[3].HasButtons);
}

TEST(PriceListRowsGroupEdit, BoundaryMoves) {
    Fixture f;
    TPriceList_RowsGroup_Edit_Logic e;
    e.Prepare_fromPriceListVM(&f.list, f.grid.get());
    ASSERT_TRUE(e.Plus(1));
    EXPECT_EQ(Ranges(e.WorkingRows()), (QStringList{u"1-3"_s, u"4-5"_s, u"6-9"_s, u"10-0"_s}));
    e.Prepare_fromPriceListVM(&f.list, f.grid.get());
    ASSERT_TRUE(e.Minus(2));
    EXPECT_EQ(Ranges(e.WorkingRows()), (QStringList{u"1-2"_s, u"3-4"_s, u"5-9"_s, u"10-0"_s}));
    EXPECT_FALSE(e.Plus(4));  // the last group has no buttons
    EXPECT_FALSE(e.Minus(0));

    TPriceList_Grid_RowViewModel_List rows;
    for (int i = 0; i < 4; ++i) (void)rows.AddRow();  // 1-1, 2-2, 3-3, 4+
    auto g = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"P"_s, u"S"_s,
                                                                 nullptr, false);
    g->Rows()->DeepCopy(&rows);
    g->Rows()->ChangeValues(2, 2, 3);  // 1-1, 2-3, 4-4, 5+
    e.Prepare_fromPriceListVM(&f.list, g.get());
    EXPECT_EQ(Ranges(e.WorkingRows()), (QStringList{u"1-1"_s, u"2-3"_s, u"4-4"_s, u"5-0"_s}));
    ASSERT_TRUE(e.Minus(3));
    EXPECT_EQ(Ranges(e.WorkingRows()), (QStringList{u"1-1"_s, u"2-2"_s, u"3-3"_s, u"4-0"_s}));
    EXPECT_FALSE(e.Minus(3));  // a group n whose last row is n
    EXPECT_FALSE(e.Minus(1));
}

TEST(PriceListRowsGroupEdit, DeleteAsksAndRemovesThePrices) {
    Fixture f;
    TPriceList_RowsGroup_Edit_Logic e;
    e.Prepare_fromPriceListVM(&f.list, f.grid.get());
    EXPECT_EQ(e.DeleteQuestion(2),
              u"Si desidera eliminare il gruppo \"3 - 5\" ?\n\nIMPORTANTE!\nVerranno eliminati anche tutti i prezzi in questo gruppo."_s);
    EXPECT_EQ(e.DeleteQuestion(4).left(45), u"Si desidera eliminare il gruppo \"10\" ?\n\nIMPOR"_s);
    ASSERT_TRUE(e.DeleteGroup(2));
    EXPECT_EQ(Ranges(e.WorkingRows()), (QStringList{u"1-2"_s, u"3-9"_s, u"10-0"_s}));
    EXPECT_EQ(e.WorkingGrid()->Cells()->Find(2, 1)->Value, Currency(3));
    EXPECT_EQ(e.WorkingGrid()->Cells()->Count(), 3);
    // Nothing written back before the save.
    EXPECT_EQ(f.grid->Rows()->Count(), 4);
    ASSERT_TRUE(e.Save());
    EXPECT_EQ(f.grid->Rows()->Count(), 3);
    EXPECT_EQ(f.grid->Cells()->Count(), 3);
    const auto* last = f.list.RowsGroupsTemplates()->Find_byId(PriceList_Template_LastRows_Id);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->DisplayText, u"last_rows_template"_s);
    EXPECT_EQ(last->ModelKind, TPriceList_GridVM_ModelKind::plmk_NotSpecified);
    EXPECT_TRUE(last->IsEqualToRows(f.grid->Rows()));
    // Saving twice leaves one such template.
    e.Prepare_fromPriceListVM(&f.list, f.grid.get());
    ASSERT_TRUE(e.AddGroup());
    ASSERT_TRUE(e.Save());
    EXPECT_EQ(f.list.RowsGroupsTemplates()->Count(), 1);
    EXPECT_EQ(f.list.RowsGroupsTemplates()->Find_byId(PriceList_Template_LastRows_Id)->Rows()->Count(), 4);

    TPriceList_Grid_RowViewModel_List one;
    (void)one.AddRow();
    f.grid->Rows()->DeepCopy(&one);
    e.Prepare_fromPriceListVM(&f.list, f.grid.get());
    EXPECT_FALSE(e.DeleteGroup(1));  // the only group stays
}

TEST(PriceListRowsGroupEdit, Templates) {
    TPriceList_Grid_ViewModel_List list;
    TPriceList_RowsGroup_Edit_Logic e;
    e.Prepare_AddEditTemplate(&list, PriceList_Template_NewTemplate_Id, nullptr);
    auto items = e.Items();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0].Text, u"Tipo"_s);
    EXPECT_EQ(items[0].RightText, u"per Pacchetti e Risorse"_s);
    EXPECT_EQ(items[1].Tag, -11);
    EXPECT_TRUE(e.DeleteQuestion(1).endsWith(u"?"_s));  // no lines about prices
    ASSERT_TRUE(e.Save());
    ASSERT_EQ(list.RowsGroupsTemplates()->Count(), 1);
    auto* t = list.RowsGroupsTemplates()->ToArray().first();
    EXPECT_NE(t->Id, PriceList_Template_NewTemplate_Id);
    t->ModelKind = TPriceList_GridVM_ModelKind::plmk_Resource;
    t->DisplayText = u"Risorse"_s;
    e.Prepare_AddEditTemplate(&list, t->Id, nullptr);
    items = e.Items();
    EXPECT_EQ(items[0].RightText, u"per Risorsa"_s);
    EXPECT_EQ(items[1].RightText, u"Risorse"_s);
    ASSERT_TRUE(e.Plus(1));
    ASSERT_TRUE(e.Save());
    EXPECT_EQ(list.RowsGroupsTemplates()->Count(), 1);
    EXPECT_EQ(t->Rows()->Find(1)->ValueEnd, 3);
    EXPECT_THROW(e.Prepare_AddEditTemplate(&list, u"{missing}"_s, nullptr), Exception);
}

}  // namespace PriceList_RowsGroup_Edit_Logic_Test_detail
