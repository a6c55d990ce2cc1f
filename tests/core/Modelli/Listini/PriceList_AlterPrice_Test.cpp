/*
 * Checks how prices are altered and rounded, first on single amounts and then on cells of a price
 * grid. The amount tests build an alteration from decimal texts and compare the helper's result
 * exactly. The grid tests start from the same small grid, which has priced, null and missing
 * cells, and apply row, column and whole-grid operations to it. Row and column numbers start at 1,
 * and refused calls report false.
 */
#include <gtest/gtest.h>

#include <QString>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Listini/PriceList_AlterPrice_Helper2_Unit.h"
#include "Modelli/Listini/PriceList_AlterPrice_Helper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_AlterPrice_Test_detail {

using M = TAlterPrice_RoundUpMode;

// Parses decimal text, so the four decimal places of the table stay exact instead of passing
// through a floating-point value. A text that does not parse fails the test but does not stop it.
Currency C(const char* a_text) {
    Currency c;
    EXPECT_TRUE(Currency::TryParse(QString::fromLatin1(a_text), c)) << a_text;
    return c;
}

TEST(PriceListAlterPrice, AlterationsAndRoundingsTable) {
    struct Case {
        const char* source;
        // The fixed amount is added first, and the result may go below zero: 3 with -5 gives -2.
        const char* abs;
        // The percentage applies to the sum and not to the source: (20 + 1) plus 10 % is 23.1, and
        // (10 + 2) plus 50 % is 18. Beyond -100 the sign turns, so 10 at -150 % gives -5.
        const char* perc;
        // aprm_05 and aprm_005 go up to the next multiple of 0.5 or 0.05, towards plus infinity,
        // so -12.34 becomes -12 or -12.3. aprm_One goes up to the cent and aprm_Zero down to it,
        // -12.341 giving -12.35. With aprm_05 an excess of 0.0005 is ignored (12.0005 gives 12)
        // but 0.0015 is not (12.5), while aprm_005 already moves 12.0005 to 12.05.
        M mode;
        // Ties show in the last decimal place: 10 % of 0.0005 is half a unit and goes to 0, while
        // 10 % of 0.0015 is one and a half and goes to 2, hence 0.0017.
        const char* expected;
    } cases[] = {
        {"12.3456", "0", "10", M::aprm_None, "13.5802"},
        {"20", "0", "-12.5", M::aprm_None, "17.5"},
        {"20", "1", "10", M::aprm_None, "23.1"},
        {"10", "2", "50", M::aprm_None, "18"},
        {"3", "-5", "0", M::aprm_None, "-2"},
        {"10", "0", "-100", M::aprm_None, "0"},
        {"10", "0", "-150", M::aprm_None, "-5"},
        {"12.0005", "0", "0", M::aprm_05, "12"},
        {"12.0005", "0", "0", M::aprm_005, "12.05"},
        {"12.0004", "0", "0", M::aprm_05, "12"},
        {"12.0015", "0", "0", M::aprm_05, "12.5"},
        {"12.2", "0", "0", M::aprm_05, "12.5"},
        {"0.6", "0", "0", M::aprm_05, "1"},
        {"-12.34", "0", "0", M::aprm_05, "-12"},
        {"-0.3", "0", "0", M::aprm_05, "0"},
        {"12.3401", "0", "0", M::aprm_005, "12.35"},
        {"12.35", "0", "0", M::aprm_005, "12.35"},
        {"0.01", "0", "0", M::aprm_005, "0.05"},
        {"-12.34", "0", "0", M::aprm_005, "-12.3"},
        {"12.349", "0", "0", M::aprm_Zero, "12.34"},
        {"-12.341", "0", "0", M::aprm_Zero, "-12.35"},
        {"12.341", "0", "0", M::aprm_One, "12.35"},
        {"12.34", "0", "0", M::aprm_One, "12.34"},
        {"12.341", "0", "0", M::aprm_Zero, "12.34"},
        // 64-bit cents: beyond what 32-bit cents hold.
        {"30000000.001", "0", "0", M::aprm_One, "30000000.01"},
        {"-30000000.001", "0", "0", M::aprm_Zero, "-30000000.01"},
        // ties to even in the percentage amount: 0.5 ten-thousandths each way
        {"0.0005", "0", "10", M::aprm_None, "0.0005"},
        {"0.0015", "0", "10", M::aprm_None, "0.0017"},
    };
    for (const auto& c : cases) {
        TAlterPriceData d;
        d.AlterAbs = C(c.abs);
        d.AlterPerc = C(c.perc);
        d.RoundUpMode = c.mode;
        EXPECT_EQ(TPriceList_AlterPrice_Helper::Alter(C(c.source), d), C(c.expected))
            << c.source << " " << c.abs << " " << c.perc << " mode " << int(c.mode);
    }
}

TEST(PriceListAlterPrice, EmptyAlterationAndUnknownMode) {
    TAlterPriceData d;
    EXPECT_TRUE(d.IsEmpty());
    // A rounding mode alone makes the alteration count as one, even with both amounts at zero.
    d.RoundUpMode = M::aprm_One;
    EXPECT_FALSE(d.IsEmpty());
    d.Clear();
    EXPECT_TRUE(d.IsEmpty());
    // A mode outside the known ones returns the amount untouched, with all its decimals.
    EXPECT_EQ(TPriceList_AlterPrice_Helper::RoundUp(C("1.23456"), TAlterPrice_RoundUpMode(9)), C("1.23456"));
    EXPECT_EQ(TPriceList_AlterPrice_Helper::RoundUpMode_ToDisplayText(M::aprm_005), u"0.05"_s);
    EXPECT_EQ(PriceList_AlterPrice_FormatMoney(Currency(5)).size(), 8);
    EXPECT_FALSE(PriceList_AlterPrice_FormatMoney(Currency(5)).contains(u"€"_s));
}

// A grid of 3 rows by 3 columns; row 2 has cells at columns 1 and 3 (3 empty); row 1 full.
std::unique_ptr<TPriceList_Grid_ViewModel> Grid() {
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    g->Clear();
    for (int i = 0; i < 3; ++i) {
        (void)g->Rows()->AddRow();
        (void)g->Columns()->AddColumn();
    }
    // Row 1 holds 10, 20 and 30. Row 3 gets no cells, so it can show whether an operation creates
    // them.
    for (int32_t c = 1; c <= 3; ++c) g->Cells()->AddEmpty(1, c)->SetPrice(Currency(10 * c));
    g->Cells()->AddEmpty(2, 1)->SetPrice(Currency(7));
    // A null cell exists without a price, whereas the cell at (2, 2) does not exist and Find gives
    // nullptr for it. The tests below depend on this difference.
    g->Cells()->AddEmpty(2, 3)->SetNull();
    return g;
}

TEST(PriceListAlterPrice, DuplicateRowMakesAnImage) {
    auto g = Grid();
    TAlterPriceData none;
    const TPriceList_AlterPrice_Helper2 h;
    // Row 2 is the source and row 1 the destination, which held three prices: it ends with 7, no
    // cell and a null cell, like its source.
    ASSERT_TRUE(h.DuplicateRow(g.get(), 2, 1, none));
    EXPECT_EQ(g->Cells()->Find(1, 1)->Value, Currency(7));
    EXPECT_EQ(g->Cells()->Find(1, 2), nullptr);  // empty source: destination removed
    EXPECT_TRUE(g->Cells()->Find(1, 3)->ValueIsNull);

    auto g2 = Grid();
    TAlterPriceData plus;
    plus.AlterPerc = Currency(10);
    // The destination had no cells, so they are created: 20 plus 10 % gives 22, and the source
    // keeps its 20.
    ASSERT_TRUE(h.DuplicateRow(g2.get(), 1, 3, plus));
    EXPECT_EQ(g2->Cells()->Find(3, 2)->Value, Currency(22));
    EXPECT_EQ(g2->Cells()->Find(1, 2)->Value, Currency(20));

    auto g3 = Grid();
    // The copy is taken before the refused calls, to show that a source or destination outside 1
    // to 3 changes nothing in the grid.
    auto copy = g3->DeepClone();
    EXPECT_FALSE(h.DuplicateRow(g3.get(), 1, 4, plus));
    EXPECT_FALSE(h.DuplicateRow(g3.get(), 0, 1, plus));
    EXPECT_FALSE(h.DuplicateRow(nullptr, 1, 2, plus));
    EXPECT_TRUE(g3->IsEqualTo(copy.get()));
}

TEST(PriceListAlterPrice, AlterInPlaceTouchesExistingCellsOnly) {
    const TPriceList_AlterPrice_Helper2 h;
    TAlterPriceData d;
    d.AlterAbs = Currency(1);
    auto g = Grid();
    // Column 2 has a cell in row 1 only: 20 becomes 21, and no cells are added in the other rows.
    ASSERT_TRUE(h.AlterPriceColumn(g.get(), 2, d));
    EXPECT_EQ(g->Cells()->Find(1, 2)->Value, Currency(21));
    EXPECT_EQ(g->Cells()->Find(2, 2), nullptr);
    EXPECT_EQ(g->Cells()->Find(3, 2), nullptr);
    ASSERT_TRUE(h.AlterPriceRow(g.get(), 2, d));
    EXPECT_EQ(g->Cells()->Find(2, 1)->Value, Currency(8));
    EXPECT_TRUE(g->Cells()->Find(2, 3)->ValueIsNull);  // an empty cell stays empty
    // The amount stored in a null cell does change, from 0 to 1, while the null mark stays. Code
    // that reads Value must look at ValueIsNull first.
    EXPECT_EQ(g->Cells()->Find(2, 3)->Value, Currency(1));
    // Cell (1, 1) was outside the column and the row altered before, so it goes from 10 to 11. The
    // five cells stay five.
    ASSERT_TRUE(h.Grid_AlterPrice(g.get(), d));
    EXPECT_EQ(g->Cells()->Find(1, 1)->Value, Currency(11));
    EXPECT_EQ(g->Cells()->Count(), 5);
    // An alteration with nothing to do reports false, as an index out of range does.
    EXPECT_FALSE(h.Grid_AlterPrice(g.get(), TAlterPriceData()));
    EXPECT_FALSE(h.AlterPriceRow(g.get(), 4, d));
    EXPECT_FALSE(h.AlterPriceColumn(g.get(), 0, d));
}

TEST(PriceListAlterPrice, DuplicateColumnAndModes) {
    auto g = Grid();
    TAlterPriceData d;
    d.AlterAbs = Currency(-5);
    // The zeros stand in the row arguments, which this mode does not need; column 1 is copied to
    // column 2. With -5, 10 and 7 become 5 and 2, the cell (2, 2) is created, and row 3 stays
    // without one.
    ASSERT_TRUE(DuplicateAlterPrice_Execute(g.get(), TView_PriceList_DuplicateAlterPrice_Mode::vpldapm_DuplicateColumn,
                                            0, 0, 1, 2, d));
    EXPECT_EQ(g->Cells()->Find(1, 2)->Value, Currency(5));
    EXPECT_EQ(g->Cells()->Find(2, 2)->Value, Currency(2));
    EXPECT_EQ(g->Cells()->Find(3, 2), nullptr);
    // Without a mode the call is refused even though all the indexes are valid.
    EXPECT_FALSE(DuplicateAlterPrice_Execute(g.get(), TView_PriceList_DuplicateAlterPrice_Mode::vpldapm_NotSpecified,
                                             1, 1, 1, 1, d));
    ASSERT_TRUE(DuplicateAlterPrice_Execute(g.get(), TView_PriceList_DuplicateAlterPrice_Mode::vpldapm_AlterPrices_SameGrid,
                                            0, 0, 0, 0, d));
    // Column 3 was not part of the duplication, so 30 - 5 = 25 shows that the alteration was
    // applied once.
    EXPECT_EQ(g->Cells()->Find(1, 3)->Value, Currency(25));
}

}  // namespace PriceList_AlterPrice_Test_detail
