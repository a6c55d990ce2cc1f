/*
 * Checks a grid that shows, for each equipment and day, the pieces in use, left over or owned. A
 * layout turns a period into columns: the names first, then the days, with an empty column where
 * the month changes. The view model joins this layout with the day statistics and the equipment
 * cache into row headers and cells. Drawing functions then turn a cell or header into text and
 * colours, so looks are compared as plain values and nothing is painted. The selected cell and the
 * chosen value kind live in a separate state object.
 */
#include <gtest/gtest.h>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "../FixedClockTestSupport.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "../StagioneFissaTestSupport.h"
#include "Modelli/Statistiche/View_EquipmentsBusyCount_ManyDays_Grid_VM_Unit.h"

using namespace Qt::StringLiterals;

namespace View_EquipmentsBusyCount_ManyDays_Grid_VM_Test_detail {
using namespace stagione_fissa_test;
using Kind = TGridLayoutColumnKind;
using Look = TEquipmentBusyCount_ManyDays_CellLook;
using Draw = TEquipmentBusyCount_ManyDays_Draw;

// The bounds carry a time of day, 0.4 and 0.9, which the layout has to drop. Three days then give
// five columns: 0 for the names, 1 for 30 June, 2 for the separator, 3 and 4 for 1 and 2 July.
TEST(ManyDaysGridLayout, HeadersAcrossAChangeOfMonth) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const auto l = TGridLayoutFactory::CreateGridLayout(true, G(30, 6) + 0.4, G(2) + 0.9);
    ASSERT_EQ(l->GetColumnsCount(), 5);
    EXPECT_EQ(l->GetDataCellsDateStart(), G(30, 6));
    EXPECT_EQ(l->GetDateCellsDateEnd(), G(2));
    struct TCase {
        Kind K;
        TDateTime Day;
        const char16_t* Month;
        const char16_t* DayText;
        const char16_t* Weekday;
        bool Alternate, Saturday, Sunday;
    } cases[] = {
        {Kind::glck_FixedColumn, 0, u"", u"", u"", false, false, false},
        {Kind::glck_DataColumn, G(30, 6), u"giu", u"30", u"dom", true, false, true},
        {Kind::glck_EmptyColumn, 0, u"", u"", u"", false, false, false},
        {Kind::glck_DataColumn, G(1), u"lug", u"1", u"lun", false, false, false},
        {Kind::glck_DataColumn, G(2), u"lug", u"2", u"mar", false, false, false},
    };
    for (int col = 0; col < 5; ++col) {
        const TCase& c = cases[col];
        EXPECT_EQ(l->GetColumnKind(col), c.K) << col;
        // Starts at -1 so that the zero expected for the names' column and the separator has to be
        // written by the call itself.
        TDateTime day = -1;
        EXPECT_EQ(l->GetColumnDate(col, day), c.Day != 0) << col;
        EXPECT_EQ(day, c.Day) << col;
        const TDataColumnHeaderTextsCacheItem* h = l->DataColumnHeaderTextsCache().GetHeaderObj(col);
        // The names' column and the separator have no header object, so the checks below run for
        // the three day columns alone.
        ASSERT_EQ(h != nullptr, c.K == Kind::glck_DataColumn) << col;
        if (!h) continue;
        EXPECT_EQ(l->GetGridColumnIndex(c.Day + 0.5), col);
        EXPECT_EQ(h->MonthColumnHeaderDisplayText(), Q(c.Month));
        EXPECT_EQ(h->DayColumnHeaderDisplayText(), Q(c.DayText));
        EXPECT_EQ(h->DayOfWeekColumnHeaderDisplayText(), Q(c.Weekday));
        EXPECT_EQ(h->YearColumnHeaderDisplayText(), u"2024"_s);
        EXPECT_EQ(h->UseAlternateColor(), c.Alternate);
        EXPECT_EQ(h->IsSaturday(), c.Saturday);
        EXPECT_EQ(h->IsSunday(), c.Sunday);
        EXPECT_EQ(Draw::WeekendOverlay(h), c.Saturday || c.Sunday);
    }
    // Column 5 is one past the last and asking for it is an error, while a day outside the period,
    // such as 3 July below, is answered with -1.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)l->GetColumnKind(5); }), u"Argument out of range: GridColumnIndex 5."_s);
    EXPECT_EQ(l->GetGridColumnIndex(G(3)), -1);

    // A period that starts on a 1st has no separator before its first column; without separators none.
    EXPECT_EQ(TGridLayoutFactory::CreateGridLayout(true, G(1), G(2))->GetColumnsCount(), 3);
    EXPECT_EQ(TGridLayoutFactory::CreateGridLayout(false, G(30, 6), G(2))->GetColumnsCount(), 4);
}

class ManyDaysGrid : public StagioneFissaTest {
protected:
    void SetUp() override {
        StagioneFissaTest::SetUp();
        FOmb = Risorsa(u"{OMB}", u"OMB", u"Ombrellone");
        FOmb->SetQuantita(4);
        FLet = Risorsa(u"{LET}", u"LET", u"Lettino");
        FLet->SetQuantita(10);
        FSdr = Risorsa(u"{SDR}", u"SDR", u"Sdraio");  // never counted
        FCache = TEquipmentCacheFactory::CreateEquipmentCache({FOmb.get(), FLet.get(), FSdr.get()});
        TBookings_Equipments_Spots_SumPerDayList_Factory f;
        QString error;
        FStat = f.Calcola(false, &FList, error, G(1), G(31), G(8), G(13));
        // A fatal failure in SetUp keeps the test body from running, so the tests use FStat
        // without a null check.
        ASSERT_NE(FStat, nullptr) << error.toStdString();
    }
    // Members are destroyed in reverse order of declaration, so the items outlive the cache, which
    // is built from bare pointers to them.
    std::unique_ptr<TRisorsa> FOmb, FLet, FSdr;
    std::shared_ptr<const IEquipmentCache> FCache;
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> FStat;
};

// The model is made for the busy kind, yet the looks below are asked for all three kinds from the
// same cells, so a cell holds what each kind needs.
TEST_F(ManyDaysGrid, CellsOfEveryItemAndDayInTheThreeValueKinds) {
    const auto layout = TGridLayoutFactory::CreateGridLayout(true, G(8), G(14));
    const auto vm = TView_EquipmentsBusyCount_ManyDaysGridVM_Factory().CreateGridVM(FStat.get(), FCache.get(), *layout,
                                                                                   TDayCellValue::dcv_BusyQty);
    // By name: Lettino, Ombrellone, Sdraio.
    EXPECT_EQ(vm->RowHeaders().GetEquipmentsId(), (QStringList{u"{LET}"_s, u"{OMB}"_s, u"{SDR}"_s}));
    EXPECT_EQ(vm->RowHeaders().GetGridRowIndex(u"{SDR}"_s), 2);
    EXPECT_EQ(vm->RowHeaders().GetGridRowIndex(u"{XXX}"_s), -1);
    EXPECT_EQ(vm->RowHeaders().GetInventoryQty(u"{XXX}"_s), -1);
    // Each item has a cell on each of the seven days from 8 to 14 July, even where nothing is in
    // use. Column 0 holds the names, hence the day cells run from 1 to 7.
    EXPECT_EQ(vm->DataCells().Count(), 3 * 7);
    EXPECT_EQ(vm->DataCells().GetMinGridColumnIndex(), 1);
    EXPECT_EQ(vm->DataCells().GetMaxGridColumnIndex(), 7);

    const int col10 = layout->GetGridColumnIndex(G(10));
    const int col14 = layout->GetGridColumnIndex(G(14));  // outside the statistics: no sums
    struct TCase {
        int Row, Col;
        // Available is inventory less busy and may go below zero: 4 - 5 = -1 for Ombrellone, 10 -
        // 7 = 3 for Lettino. An item without an owned quantity shows a dash for both available and
        // inventory, though its busy count of 3 stays. A day without sums reads as zero in use, so
        // 4 - 0 = 4 are available.
        Look Busy, Available, Inventory;
    } cases[] = {
        {1, col10, {u"5"_s, true, 0xFF000000u}, {u"-1"_s, true, 0xFF000000u}, {u"4"_s, true, 0xFF000000u}},  // more than owned
        {0, col10, {u"7"_s, true, 0xFF000000u}, {u"3"_s, true, 0xFF000000u}, {u"10"_s, true, 0xFF000000u}},
        {2, col10, {u"3"_s, true, 0xFF000000u}, {u"-"_s, false, 0xFFFF0000u}, {u"-"_s, false, 0xFFFF0000u}},  // no inventory
        {1, col14, {u"0"_s, false, 0xFFC0C0C0u}, {u"4"_s, true, 0xFF000000u}, {u"4"_s, true, 0xFF000000u}},
    };
    for (const TCase& c : cases) {
        const auto* cell = vm->DataCells().GetCell(c.Row, c.Col);
        ASSERT_NE(cell, nullptr) << c.Row << "," << c.Col;
        EXPECT_EQ(Draw::CellLook(*cell, TDayCellValue::dcv_BusyQty), c.Busy) << c.Row << "," << c.Col;
        EXPECT_EQ(Draw::CellLook(*cell, TDayCellValue::dcv_AvailableQty), c.Available) << c.Row << "," << c.Col;
        EXPECT_EQ(Draw::CellLook(*cell, TDayCellValue::dcv_InventoryQty), c.Inventory) << c.Row << "," << c.Col;
    }
    EXPECT_EQ(calvexa_test::ErrorOf([&] { (void)Draw::CellLook(*vm->DataCells().GetCell(0, 1), TDayCellValue(7)); }),
              u"Error Message"_s);
    // The equipment in use equals the day's equipment sums.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(vm->DataCells().GetCell(row, col10)->DisplayText_BusyQty,
                  QString::number(FStat->EquipmentSum_ForDay_List()->GetDaySum(G(10))->Dict_EquipmentId_BusyQty().value(
                      vm->RowHeaders().GetEquipmentId(row))));
}

TEST_F(ManyDaysGrid, SelectionAndValueKindToggles) {
    const auto layout = TGridLayoutFactory::CreateGridLayout(true, G(30, 6), G(2));
    const auto vm = TView_EquipmentsBusyCount_ManyDaysGridVM_Factory().CreateGridVM(FStat.get(), FCache.get(), *layout,
                                                                                   TDayCellValue::dcv_BusyQty);
    TEquipmentBusyCount_ManyDays_GridState s;
    EXPECT_TRUE(s.SelectCell(vm.get(), 3, 1));
    EXPECT_EQ(s.SelectedCol(), 3);
    // A refused cell returns false and leaves the former selection, whereas the separator is
    // accepted: it returns true and resets both row and column to -1.
    EXPECT_FALSE(s.SelectCell(vm.get(), 0, 1));  // the names' column is refused
    EXPECT_EQ(s.SelectedCol(), 3);
    EXPECT_TRUE(s.SelectCell(vm.get(), 2, 1));  // the separator clears the day highlight
    EXPECT_EQ(s.SelectedCol(), -1);
    EXPECT_EQ(s.SelectedRow(), -1);

    EXPECT_EQ(s.ValueKind(), TDayCellValue::dcv_BusyQty);
    EXPECT_TRUE(s.SetValueKind(TDayCellValue::dcv_AvailableQty));
    EXPECT_FALSE(s.SetValueKind(TDayCellValue::dcv_AvailableQty));  // the same button twice
    EXPECT_TRUE(s.SetValueKind(TDayCellValue::dcv_InventoryQty));
    EXPECT_TRUE(s.SetValueKind(TDayCellValue::dcv_BusyQty));

    EXPECT_EQ(Draw::BackgroundColor(false, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Draw::BackgroundColor(false, 1), 0xFFEEEEEEu);
    // The flag outranks the row stripe: row 1 alone gives 0xFFEEEEEE, with the flag 0xFFD3E8FB,
    // the same fill a header gets below when its own flag is set.
    EXPECT_EQ(Draw::BackgroundColor(true, 1), 0xFFD3E8FBu);
    const auto* sunday = layout->DataColumnHeaderTextsCache().GetHeaderObj(1);
    const auto* monday = layout->DataColumnHeaderTextsCache().GetHeaderObj(3);
    EXPECT_EQ(Draw::HeaderLook(*sunday, false),
              (TEquipmentBusyCount_ManyDays_HeaderLook{true, 0xFFEDB200u, 0xFF222426u, 0xFF000000u, true, 15, false}));
    EXPECT_EQ(Draw::HeaderLook(*monday, false),
              (TEquipmentBusyCount_ManyDays_HeaderLook{false, 0, 0xFF443738u, 0xFF000000u, false, 15, false}));
    EXPECT_EQ(Draw::HeaderLook(*sunday, true),
              (TEquipmentBusyCount_ManyDays_HeaderLook{true, 0xFFD3E8FBu, 0xFF222426u, 0xFF106EBEu, true, 20, true}));
}

}  // namespace View_EquipmentsBusyCount_ManyDays_Grid_VM_Test_detail
