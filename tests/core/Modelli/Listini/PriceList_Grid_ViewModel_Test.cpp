/*
 * Checks the editable price grid from its ranges up to its captions. Row and column ranges must
 * stay joined while groups are added, deleted, inserted or resized, and cells must follow those
 * moves. Whole grids are then compared through IsEqualTo, with the text written by
 * TPriceList_Grid_JSONWriter as the reference answer. The last part covers the row templates,
 * whose captions are looked up in the left-bar lists, and the deletion, filtering and sorting of
 * those lists. Small helpers build rows, columns and a sample grid, and the tests depend on the
 * exact positions these helpers create.
 */
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_JSON_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Grid_ViewModel_Test_detail {

using RowUoM = TListino_GrigliaPrezzi_Riga_UdM_Enum;
using ColUoM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;

// Start and end of one range. An end of 0 means that no end is stored: {3,0} covers the value 3
// alone, or 3 and above when it is the last range. The defaulted comparison lets the tests compare
// whole vectors at once.
struct SE {
    int32_t s;
    int32_t e;
    bool operator==(const SE&) const = default;
};

// Copies the numbers out in list order, so a result taken before an operation stays valid as a
// snapshot after the list has changed.
std::vector<SE> Ranges(const TPriceList_Grid_RowViewModel_List& a_l) {
    std::vector<SE> out;
    for (auto* r : a_l.ToArray()) out.push_back({r->ValueStart, r->ValueEnd});
    return out;
}
std::vector<SE> Ranges(const TPriceList_Grid_ColumnViewModel_List& a_l) {
    std::vector<SE> out;
    for (auto* c : a_l.ToArray()) out.push_back({c->ValueStart, c->ValueEnd});
    return out;
}

// Replaces the content of the list with new row objects at positions 1, 2, 3 and so on. The ranges
// are taken as given and are not checked, so a caller that needs joined ranges must pass joined
// ones.
void FillRows(TPriceList_Grid_RowViewModel_List& a_l, const std::vector<SE>& a_ranges) {
    a_l.Clear();
    int32_t pos = 0;
    for (const SE& r : a_ranges) {
        auto row = std::make_unique<TPriceList_Grid_RowViewModel>();
        // Positions are 1-based, hence the increment before the value is used.
        row->RowIndexBase1 = ++pos;
        row->ValueStart = r.s;
        row->ValueEnd = r.e;
        a_l.Add(std::move(row));
    }
}

// Column i starts at day i, so position and start value are the same number until a test moves
// something. ValueEnd is left as the constructor sets it.
void SingleDayColumns(TPriceList_Grid_ColumnViewModel_List& a_l, int a_count) {
    a_l.Clear();
    for (int32_t i = 1; i <= a_count; ++i) {
        auto c = std::make_unique<TPriceList_Grid_ColumnViewModel>();
        c->ColumnIndexB1 = i;
        c->ValueStart = i;
        a_l.Add(std::move(c));
    }
}

// Positions 1..n without gaps; each range starts right after the previous one's last value; the
// last element is open.
::testing::AssertionResult Invariants(const TPriceList_Grid_RowViewModel_List& a_l) {
    const auto rows = a_l.ToArray();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i]->RowIndexBase1 != i + 1) return ::testing::AssertionFailure() << "position gap at " << i + 1;
        // An end of 0 has to be exempt, because as a plain number it would be below any valid
        // start.
        if (rows[i]->ValueEnd != 0 && rows[i]->ValueEnd < rows[i]->ValueStart)
            return ::testing::AssertionFailure() << "row " << i + 1 << " ends before it starts";
        if (i > 0) {
            const auto* p = rows[i - 1];
            // A row without a stored end covers just its start value. After {3,0} the next row
            // must therefore start at 4, and after {3,5} it must start at 6.
            const int32_t last = p->ValueEnd == 0 ? p->ValueStart : p->ValueEnd;
            if (rows[i]->ValueStart != last + 1)
                return ::testing::AssertionFailure() << "row " << i + 1 << " starts at " << rows[i]->ValueStart
                                                     << " after " << last;
        }
    }
    // An empty list passes both closing checks, since it has no last row to be open and no first
    // row to start at 1.
    if (!rows.isEmpty() && rows.last()->ValueEnd != 0) return ::testing::AssertionFailure() << "last row closed";
    if (!rows.isEmpty() && rows.first()->ValueStart != 1) return ::testing::AssertionFailure() << "first row not at 1";
    return ::testing::AssertionSuccess();
}

// The row does not know whether it is the last one, so that fact is part of each case and is
// passed to the header method.
struct HeaderCase {
    int32_t s, e;
    RowUoM uom;
    bool last;
    const char16_t* expected;
};

// The last flag adds the plus sign only to a single value: {11,0} gives "fila 11+", while {1,2}
// stays "file 1 - 2" even in last place. An end equal to the start counts as a single value, so
// {4,4} gives "fila 4+". The seasons unit drops the leading word.
TEST(PriceListGridRows, HeaderTextsByUnitAndPlace) {
    const HeaderCase cases[] = {
        {3, 0, RowUoM::l_gp_r_udm_Fila, false, u"fila 3"},
        {11, 0, RowUoM::l_gp_r_udm_Fila, true, u"fila 11+"},
        {1, 2, RowUoM::l_gp_r_udm_Fila, false, u"file 1 - 2"},
        {1, 2, RowUoM::l_gp_r_udm_Fila, true, u"file 1 - 2"},
        {4, 4, RowUoM::l_gp_r_udm_Fila, true, u"fila 4+"},
        {1, 2, RowUoM::l_gp_r_udm_Stagioni, false, u"1 - 2"},
        {5, 0, RowUoM::l_gp_r_udm_Stagioni, true, u"5+"},
    };
    for (const auto& c : cases) {
        TPriceList_Grid_RowViewModel r;
        r.ValueStart = c.s;
        r.ValueEnd = c.e;
        EXPECT_EQ(r.GetRowHeaderDisplayText(c.uom, c.last), QString::fromUtf16(c.expected)) << c.s << "," << c.e;
    }
    // A text of its own replaces the computed header completely. No plus sign is appended,
    // although the row is passed as the last one.
    TPriceList_Grid_RowViewModel named;
    named.ValueStart = 1;
    named.DisplayText = u"Prima fila"_s;
    EXPECT_EQ(named.GetRowHeaderDisplayText(RowUoM::l_gp_r_udm_Fila, true), u"Prima fila"_s);
}

// Day 1 takes the singular "g" and other values take "gg". A start of 2301 is not shown as a day
// count but as "Stagionale", and a column's own text wins over both forms, also in last place.
TEST(PriceListGridColumns, HeaderTexts) {
    struct C {
        int32_t s, e;
        bool last;
        QString text;
        QString expected;
    } cases[] = {
        {1, 0, false, {}, u"1 g"_s},
        {7, 0, false, {}, u"7 gg"_s},
        {31, 0, true, {}, u"31 gg+"_s},
        {2, 5, true, {}, u"2 - 5 gg"_s},
        {2301, 0, false, {}, u"Stagionale"_s},
        {2301, 0, false, u"Mio"_s, u"Mio"_s},
        {7, 0, true, u"Settimana"_s, u"Settimana"_s},
    };
    for (const auto& c : cases) {
        TPriceList_Grid_ColumnViewModel col;
        col.ValueStart = c.s;
        col.ValueEnd = c.e;
        col.DisplayText = c.text;
        EXPECT_EQ(col.GetColumnHeaderDisplayText(ColUoM::l_gp_c_udm_TempoInGiorni, c.last), c.expected);
    }
}

// Three states are told apart here: a constructed cell shows "0", a cell after SetNull shows an
// empty text, and SetPrice makes the cell show a price again without any separate step to lift the
// null state.
TEST(PriceListGridCells, DisplayTexts) {
    TPriceList_Grid_CellViewModel fresh;
    EXPECT_FALSE(fresh.ValueIsNull);  // a constructed cell is all zero
    EXPECT_EQ(fresh.GetDisplayText(), u"0"_s);
    TPriceList_Grid_CellViewModel c;
    c.SetNull();
    EXPECT_EQ(c.GetDisplayText(), QString());
    // Raw amounts count ten-thousandths, so 125000 stands for 12.50.
    c.SetPrice(Currency::FromRaw(125000));
    EXPECT_EQ(c.GetDisplayText(), Format(u"%m"_s, {Currency::FromRaw(125000)}));
    // The percentage mode has no display text and raises an exception, so a caller must look at
    // the mode before asking for the text.
    c.ValueMode = TPriceList_Grid_CellValueMode::cvm_Perc;
    EXPECT_THROW((void)c.GetDisplayText(), Exception);
}

// AddRow returns the position of the new row, or 0 when the list is full. The former last row has
// to be closed at its own start, {1,0} becoming {1,1}, so that the new row can begin at 2 and be
// the open one.
TEST(PriceListGridRows, AddRowOpensTheLastAndStopsAtFifty) {
    TPriceList_Grid_RowViewModel_List l;
    EXPECT_EQ(l.AddRow(), 1);
    EXPECT_EQ(Ranges(l), (std::vector<SE>{{1, 0}}));
    EXPECT_EQ(l.AddRow(), 2);
    EXPECT_EQ(Ranges(l), (std::vector<SE>{{1, 1}, {2, 0}}));
    while (l.Count() < 50) ASSERT_GT(l.AddRow(), 0);
    // The snapshot shows that a refused add leaves the existing rows alone as well. Closing row 50
    // before the limit is tested would leave the list without an open end.
    const auto before = Ranges(l);
    EXPECT_EQ(l.AddRow(), 0);
    EXPECT_EQ(Ranges(l), before);
    EXPECT_TRUE(Invariants(l));
}

// Adding works as it does for rows: column 31 is closed to {31,31} and column 32 opens at 32. The
// limit of fifty does not apply here, and the loop goes on to 400 columns to show it.
TEST(PriceListGridColumns, AddColumnHasNoLimit) {
    TPriceList_Grid_ColumnViewModel_List l;
    EXPECT_EQ(l.AddColumn(), 1);
    EXPECT_EQ(l.Find(1)->ValueStart, 1);
    SingleDayColumns(l, 31);
    EXPECT_EQ(l.AddColumn(), 32);
    EXPECT_EQ((SE{l.Find(31)->ValueStart, l.Find(31)->ValueEnd}), (SE{31, 31}));
    EXPECT_EQ((SE{l.Find(32)->ValueStart, l.Find(32)->ValueEnd}), (SE{32, 0}));
    while (l.Count() < 400) ASSERT_GT(l.AddColumn(), 0);
}

// With true as the second argument, the ranges are joined again after the change. Deleting column
// 3 lets the following column take over its start, so {4} becomes {3,4}. The later columns change
// position but not value, which is why column 30 now starts at 31.
TEST(PriceListGridColumns, DeleteAndInsertKeepRangesJoined) {
    TPriceList_Grid_ColumnViewModel_List l;
    SingleDayColumns(l, 31);
    l.DeleteColumn(3, true);
    ASSERT_EQ(l.Count(), 30);
    EXPECT_EQ((SE{l.Find(3)->ValueStart, l.Find(3)->ValueEnd}), (SE{3, 4}));
    EXPECT_EQ(l.Find(30)->ValueStart, 31);

    SingleDayColumns(l, 31);
    // When the last column goes, the one before it becomes the last and must be open again.
    l.DeleteColumn(31, true);
    EXPECT_EQ(l.GetLast()->ValueEnd, 0);

    SingleDayColumns(l, 31);
    // The new column takes the single value 3, and the single-day columns behind it are pushed on
    // by one day each. The former column 31 thus ends up at position 32 with start 32, still open.
    l.InsertColumn_Before(3, true);
    ASSERT_EQ(l.Count(), 32);
    EXPECT_EQ((SE{l.Find(3)->ValueStart, l.Find(3)->ValueEnd}), (SE{3, 3}));
    for (int32_t i = 4; i <= 31; ++i) EXPECT_EQ(l.Find(i)->ValueStart, i) << i;
    EXPECT_EQ((SE{l.Find(32)->ValueStart, l.Find(32)->ValueEnd}), (SE{32, 0}));

    // Positions 0 and 33 lie outside the 32 columns. Such calls are ignored, without an exception
    // and without moving a range.
    const auto before = Ranges(l);
    l.InsertColumn_Before(0, true);
    l.InsertColumn_Before(33, true);
    l.DeleteColumn(33, true);
    EXPECT_EQ(Ranges(l), before);
}

// The changed group keeps the values it is given and its neighbours give way. In the first case
// group 1 grows to 3, so group 2 only moves its start to 4. A group that would be left without
// values is pushed on instead: after {1,3} the singles 2 and 3 become {4,4} and {5,5}, and the
// open group starts at 6. In the third case the group before is cut from {2,3} to {2,2}.
TEST(PriceListGridRows, ChangeValuesMovesTheNeighbours) {
    struct C {
        const char* name;
        std::vector<SE> rows;
        int32_t pos, s, e;
        std::vector<SE> expected;
    } cases[] = {
        {"longer group 1", {{1, 2}, {3, 5}, {6, 9}, {10, 0}}, 1, 1, 3, {{1, 3}, {4, 5}, {6, 9}, {10, 0}}},
        {"shorter group 2", {{1, 2}, {3, 5}, {6, 9}, {10, 0}}, 2, 3, 4, {{1, 2}, {3, 4}, {5, 9}, {10, 0}}},
        {"single group 3 pulled back", {{1, 1}, {2, 3}, {4, 4}, {5, 0}}, 3, 3, 3, {{1, 1}, {2, 2}, {3, 3}, {4, 0}}},
        {"push through singles", {{1, 1}, {2, 2}, {3, 3}, {4, 0}}, 1, 1, 3, {{1, 3}, {4, 4}, {5, 5}, {6, 0}}},
    };
    for (const auto& c : cases) {
        TPriceList_Grid_RowViewModel_List l;
        FillRows(l, c.rows);
        l.ChangeValues(c.pos, c.s, c.e);
        EXPECT_EQ(Ranges(l), c.expected) << c.name;
        // The expected lists are typed by hand, so the general check also guards against a table
        // entry that is itself not joined.
        EXPECT_TRUE(Invariants(l)) << c.name;
    }
}

// The list is filled again before each deletion, so every result can be read from the same start
// {1,2}, {3,5}, {6,0}. Deleting the first row gives its values to the next one, {1,5}, and
// deleting the last one opens the row before it, {3,0}.
TEST(PriceListGridRows, DeleteAndInsertRows) {
    TPriceList_Grid_RowViewModel_List l;
    FillRows(l, {{1, 2}, {3, 5}, {6, 0}});
    l.DeleteRow(1, true);
    EXPECT_EQ(Ranges(l), (std::vector<SE>{{1, 5}, {6, 0}}));
    FillRows(l, {{1, 2}, {3, 5}, {6, 0}});
    l.DeleteRow(3, true);
    EXPECT_EQ(Ranges(l), (std::vector<SE>{{1, 2}, {3, 0}}));
    FillRows(l, {{1, 2}, {3, 5}, {6, 0}});
    // With false the ranges stay as they are, which leaves a gap between 2 and 6. Positions are
    // still renumbered, so the row that starts at 6 is found at position 2.
    l.DeleteRow(2, false);
    EXPECT_EQ(Ranges(l), (std::vector<SE>{{1, 2}, {6, 0}}));
    EXPECT_EQ(l.Find(2)->ValueStart, 6);
    FillRows(l, {{1, 2}, {3, 5}, {6, 0}});
    // The new row takes its one value from the row it is placed before: {3,5} splits into {3,3}
    // and {4,5}. The row at 6 need not move, because there was room.
    l.InsertRow_Before(2, true);
    EXPECT_EQ(Ranges(l), (std::vector<SE>{{1, 2}, {3, 3}, {4, 5}, {6, 0}}));
    // Here too the first row must still start at 1 after something has been put in front of it.
    // Only the general rules are checked, not the exact ranges.
    l.InsertRow_Before(1, true);
    EXPECT_TRUE(Invariants(l));
}

// The operations the editor offers, in random order, keep the invariants after every step.
TEST(PriceListGridRows, RandomOperationsKeepTheInvariants) {
    // The fixed seed gives the same sequence in each run, so a failing step can be reproduced from
    // its number.
    std::mt19937 rng(4811);
    TPriceList_Grid_RowViewModel_List l;
    FillRows(l, {{1, 2}, {3, 5}, {6, 9}, {10, 0}});
    for (int step = 0; step < 3000; ++step) {
        const int n = l.Count();
        const int op = int(rng() % 6);
        // The modulo needs a count above zero. For an empty list position 1 is used, and Find may
        // then give null, which the cases below test before they use r.
        const int32_t pos = n > 0 ? int32_t(rng() % uint32_t(n)) + 1 : 1;
        auto* r = l.Find(pos);
        switch (op) {
            case 0: (void)l.AddRow(); break;
            case 1:
                // At least one row is kept, as the editor works on a list that has an open group.
                if (n > 1) l.DeleteRow(pos, true);
                break;
            case 2:
                // The guard stays within the limit of fifty rows that AddRow applies.
                if (n < 50) l.InsertRow_Before(pos, true);
                break;
            case 3:  // "+" on a group that is not the last
                // A group with an end of 0 is skipped, because adding 1 to that 0 would produce an
                // end of 1 with no relation to the start.
                if (r && pos < n && r->ValueEnd > 0) l.ChangeValues(pos, r->ValueStart, r->ValueEnd + 1);
                break;
            case 4:  // "-" on a group that is not the last, as the row-group editor allows it
                // Each earlier group needs at least one value, so group number pos cannot end
                // below pos. Group 3 at {3,3} is therefore left alone, while {4,4} at position 3
                // may shrink: the end falls to 3 and pulls the start down with it, giving {3,3}.
                if (r && pos < n && r->ValueEnd > 0 && r->ValueEnd > pos) {
                    const int32_t e = r->ValueEnd - 1;
                    const int32_t s = e < r->ValueStart ? e : r->ValueStart;
                    if (s >= pos) l.ChangeValues(pos, s, e);
                }
                break;
            default:
                if (n == 0) (void)l.AddRow();
                break;
        }
        // The assertion stops at the first broken step, since later steps would only build on the
        // damage. The operation and the position are printed to trace it.
        ASSERT_TRUE(Invariants(l)) << "step " << step << " op " << op << " pos " << pos;
    }
}

// Each price encodes the place where its cell was created, row times ten plus column. A value of
// 31 found at (2,1) therefore proves that the cell from row 3 moved up, and was not created anew.
TEST(PriceListGridCells, RowAndColumnMovesAndClears) {
    TPriceList_Grid_CellViewModel_List cells;
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t c = 1; c <= 2; ++c) cells.AddEmpty(r, c)->SetPrice(Currency(r * 10 + c));
    cells.DeleteRow(2);
    EXPECT_EQ(cells.Count(), 4);
    EXPECT_EQ(cells.Find(2, 1)->Value, Currency(31));
    EXPECT_EQ(cells.Find(3, 1), nullptr);
    // Inserting moves the cells behind the new row but creates none in it, so looking up a cell
    // there gives null. Callers must allow for missing cells.
    cells.InsertRow_Before(2);
    EXPECT_EQ(cells.Find(2, 1), nullptr);
    EXPECT_EQ(cells.Find(3, 2)->Value, Currency(32));
    // Inserting a column at 1 and deleting it again brings each cell back to where it was, and 11
    // is found first at (1,2) and then at (1,1).
    cells.InsertColumn_Before(1);
    EXPECT_EQ(cells.Find(1, 2)->Value, Currency(11));
    cells.DeleteColumn(1);
    EXPECT_EQ(cells.Find(1, 1)->Value, Currency(11));

    // Clearing a row keeps its cell objects and sets them to null with a zero amount. After a
    // column is cleared, selecting that column gives no cells.
    cells.ClearRowContent(1);
    ASSERT_NE(cells.Find(1, 1), nullptr);
    EXPECT_TRUE(cells.Find(1, 1)->ValueIsNull);
    EXPECT_TRUE(cells.Find(1, 1)->Value.IsZero());
    cells.ClearColumnContent(2);
    EXPECT_EQ(cells.Select_byColumn(2).size(), 0);
    // The price 31 at (3,1) is the one value left at this point. Once row 3 is cleared the list
    // counts as empty, although null cells are still in it, and the highest row index is still 3.
    EXPECT_FALSE(cells.IsEmpty());
    cells.ClearRowContent(3);
    EXPECT_TRUE(cells.IsEmpty());
    EXPECT_EQ(cells.GetMaxRowIndexB1Count(), 3);
}

// Builds a new grid that belongs to the caller: two rows, three columns, a price of 12.50 at (2,3)
// and an unpriced cell at (1,1). Later tests use the result of Find on these positions without a
// null check, so changing the sample means checking them too.
std::unique_ptr<TPriceList_Grid_ViewModel> SampleGrid() {
    auto g = std::make_unique<TPriceList_Grid_ViewModel>();
    g->Clear();
    g->GridId = u"{G1}"_s;
    g->ModelId = u"P1"_s;
    g->SeasonId = u"S1"_s;
    FillRows(*g->Rows(), {{1, 2}, {3, 0}});
    SingleDayColumns(*g->Columns(), 3);
    g->Cells()->AddEmpty(2, 3)->SetPrice(Currency::FromRaw(125000));
    g->Cells()->AddEmpty(1, 1);
    return g;
}

// A grid equals its clone and itself, but not null. The price is then changed in the clone alone,
// which would go unnoticed if both grids shared their cells.
TEST(PriceListGrid, CloneIsEqualUntilACellChanges) {
    auto g = SampleGrid();
    auto clone = g->DeepClone();
    EXPECT_TRUE(g->IsEqualTo(clone.get()));
    EXPECT_TRUE(g->IsEqualTo(g.get()));
    EXPECT_FALSE(g->IsEqualTo(nullptr));
    // The clone takes over the row ids, so an id remembered from the original still finds the
    // matching row in the copy.
    EXPECT_EQ(clone->Rows()->Find(1)->ViewModelId(), g->Rows()->Find(1)->ViewModelId());
    clone->Cells()->Find(2, 3)->Value = Currency(13);
    EXPECT_FALSE(g->IsEqualTo(clone.get()));

    // The order in which the lists hold their items plays no part.
    auto other = std::make_unique<TPriceList_Grid_ViewModel>();
    // The cells are emptied after the copy and added in the reverse order of the sample, so only
    // the holding order differs.
    other->DeepCopy(g.get());
    other->Cells()->Clear();
    other->Cells()->AddEmpty(1, 1);
    other->Cells()->AddEmpty(2, 3)->SetPrice(Currency::FromRaw(125000));
    EXPECT_TRUE(g->IsEqualTo(other.get()));
}

// IsEqualTo compares the grids without writing them; it must answer as the comparison of their
// grid texts does, on every pair below and both ways round.
void ExpectAgreesWithTexts(const TPriceList_Grid_ViewModel& a, const TPriceList_Grid_ViewModel& b, bool a_equal,
                           const char* a_case) {
    // The same checks run for many pairs, and the trace puts the name of the pair into a failure
    // message.
    SCOPED_TRACE(a_case);
    TPriceList_Grid_JSONWriter w;
    // The texts are the reference. They are first compared with the expected answer, as otherwise
    // a mistake shared by the writer and IsEqualTo would pass. IsEqualTo is then asked in both
    // directions, because a comparison that walks just one side could miss items that only the
    // other side has.
    const bool textsEqual = w.WriteGrid_ToString(&a) == w.WriteGrid_ToString(&b);
    EXPECT_EQ(textsEqual, a_equal);
    EXPECT_EQ(a.IsEqualTo(&b), textsEqual);
    EXPECT_EQ(b.IsEqualTo(&a), textsEqual);
}

TEST(PriceListGrid, IsEqualToAnswersAsTheGridTexts) {
    using G = TPriceList_Grid_ViewModel;
    // The change is a plain function pointer, so the lambdas in the table cannot capture anything
    // and must build their values themselves.
    struct Case {
        const char* name;
        void (*change)(G&);
        bool equal;
    };
    // The two halves of a surrogate pair, each on its own. Alone, neither is a valid character;
    // high followed by low they form one.
    const QString loneHigh = QString(QChar(0xD83D));
    const QString loneLow = QString(QChar(0xDE00));
    // The equal cases hold differences that the grid text does not show, such as a null text
    // against an empty one, or new row objects with the same ranges. The unequal ones each change
    // stored content. Among them are small changes that are easily missed: an id that differs in
    // case only, a null flag set while the price stays, and an extra row, column or cell with
    // nothing filled in.
    const Case cases[] = {
        {"unchanged", [](G&) {}, true},
        {"null and empty texts", [](G& g) { g.DisplayText = u""_s; g.Rows()->Find(1)->ModelId = u""_s; }, true},
        {"new row objects, same content", [](G& g) { FillRows(*g.Rows(), {{1, 2}, {3, 0}}); }, true},
        {"cells held in another order",
         [](G& g) {
             g.Cells()->Clear();
             g.Cells()->AddEmpty(2, 3)->SetPrice(Currency::FromRaw(125000));
             g.Cells()->AddEmpty(1, 1);
         },
         true},
        {"grid id", [](G& g) { g.GridId = u"{G2}"_s; }, false},
        {"display text", [](G& g) { g.DisplayText = u"x"_s; }, false},
        {"model kind", [](G& g) { g.ModelKind = TPriceList_GridVM_ModelKind::plmk_Resource; }, false},
        {"model id case", [](G& g) { g.ModelId = u"p1"_s; }, false},
        {"season id", [](G& g) { g.SeasonId.clear(); }, false},
        {"row unit", [](G& g) { g.RowUoM = RowUoM::l_gp_r_udm_Stagioni; }, false},
        {"column unit", [](G& g) { g.ColumnUoM = ColUoM::l_gp_c_udm_NonSpecificato; }, false},
        {"cell unit", [](G& g) { g.CellUoM = TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_NonSpecificato; },
         false},
        {"row range end", [](G& g) { g.Rows()->Find(1)->ValueEnd = 3; }, false},
        {"row text with a quote", [](G& g) { g.Rows()->Find(1)->DisplayText = u"a\"b"_s; }, false},
        {"row position", [](G& g) { g.Rows()->Find(2)->RowIndexBase1 = 3; }, false},
        {"an empty row more", [](G& g) { g.Rows()->Add(std::make_unique<TPriceList_Grid_RowViewModel>()); }, false},
        {"no rows", [](G& g) { g.Rows()->Clear(); }, false},
        {"column start", [](G& g) { g.Columns()->Find(3)->ValueStart = 4; }, false},
        {"column model id", [](G& g) { g.Columns()->Find(1)->ModelId = u"C"_s; }, false},
        {"an empty column more",
         [](G& g) { g.Columns()->Add(std::make_unique<TPriceList_Grid_ColumnViewModel>()); }, false},
        {"no cells", [](G& g) { g.Cells()->Clear(); }, false},
        {"cell price", [](G& g) { g.Cells()->Find(2, 3)->Value = Currency::FromRaw(125001); }, false},
        {"cell price negated", [](G& g) { g.Cells()->Find(2, 3)->Value = Currency::FromRaw(-125000); }, false},
        {"cell null flag only", [](G& g) { g.Cells()->Find(2, 3)->ValueIsNull = true; }, false},
        {"cell mode", [](G& g) { g.Cells()->Find(2, 3)->ValueMode = TPriceList_Grid_CellValueMode::cvm_Perc; }, false},
        {"cell moved", [](G& g) { g.Cells()->Find(2, 3)->ColumnIndexBase1 = 2; }, false},
        {"a cell more", [](G& g) { g.Cells()->Add(std::make_unique<TPriceList_Grid_CellViewModel>()); }, false},
    };
    // Each case edits its own clone, so the base stays the same for the next case.
    const auto base = SampleGrid();
    for (const Case& c : cases) {
        auto g = base->DeepClone();
        c.change(*g);
        ExpectAgreesWithTexts(*base, *g, c.equal, c.name);
    }

    // Texts that differ only where the text writes U+FFFD are equal; a whole pair is not.
    struct TextPair {
        QString a, b;
        bool equal;
    };
    // A surrogate without its partner is written as U+FFFD, so two different lone halves give
    // equal texts. High before low is a pair and is kept, while low before high gives two
    // replacements. In high, high, low only the first is replaced, since the second one pairs with
    // the low. A comparison unit by unit, without looking at the neighbour, would get these cases
    // wrong.
    const TextPair texts[] = {
        {u"a"_s + loneHigh + u"b"_s, u"a\uFFFDb"_s, true},
        {loneHigh, loneLow, true},
        {loneLow + loneHigh, u"\uFFFD\uFFFD"_s, true},
        {loneHigh + loneLow, u"\uFFFD\uFFFD"_s, false},
        {loneHigh + loneHigh + loneLow, u"\uFFFD"_s + loneHigh + loneLow, true},
        {loneHigh + loneLow + loneLow, u"\uFFFD\uFFFD\uFFFD"_s, false},
        {u"\u00e8"_s, u"e"_s, false},
        {loneHigh, u""_s, false},
    };
    for (const TextPair& t : texts) {
        auto a = base->DeepClone();
        auto b = base->DeepClone();
        // The text of column 2 is the only difference between the two clones, so the answer for
        // the grids is the answer for the pair of texts.
        a->Columns()->Find(2)->DisplayText = t.a;
        b->Columns()->Find(2)->DisplayText = t.b;
        // The buffer behind qPrintable lives until the end of this statement, which covers the
        // whole call that uses it as a trace.
        ExpectAgreesWithTexts(*a, *b, t.equal, qPrintable(t.a));
    }

    // Two cells at one position: the lists keep them in the order they were added, as the texts do.
    auto dupA = base->DeepClone();
    auto dupB = base->DeepClone();
    dupA->Cells()->AddEmpty(1, 1)->SetPrice(Currency(5));
    dupB->Cells()->Clear();
    dupB->Cells()->AddEmpty(1, 1)->SetPrice(Currency(5));
    dupB->Cells()->AddEmpty(1, 1);
    dupB->Cells()->AddEmpty(2, 3)->SetPrice(Currency::FromRaw(125000));
    ExpectAgreesWithTexts(*dupA, *dupB, false, "duplicate cells in another order");
}

// Random edits on copies of a grid: IsEqualTo and the texts agree on every pair.
TEST(PriceListGrid, IsEqualToAnswersAsTheGridTextsOnRandomEdits) {
    // A fixed seed also keeps the number of equal pairs constant, on which the bounds at the end
    // rely.
    std::mt19937 rng(48);
    const auto base = SampleGrid();
    // The list holds two couples that are written alike: null and empty, and a lone surrogate and
    // U+FFFD. Pairs can therefore be equal although their stored texts differ.
    const QString texts[] = {QString(), u""_s, u"a"_s, QString(QChar(0xD800)), u"\uFFFD"_s};
    int equalPairs = 0;
    for (int i = 0; i < 400; ++i) {
        auto a = base->DeepClone();
        auto b = base->DeepClone();
        for (TPriceList_Grid_ViewModel* g : {a.get(), b.get()}) {
            // Zero to two edits for each grid. Few edits keep equal pairs frequent, as two
            // untouched clones are equal.
            const int edits = int(rng() % 3);
            for (int e = 0; e < edits; ++e) {
                switch (rng() % 6) {
                    case 0: g->DisplayText = texts[rng() % 5]; break;
                    // The random positions stay within the two rows and three columns of the
                    // sample, so Find has a row or column to return.
                    case 1: g->Rows()->Find(int32_t(rng() % 2) + 1)->DisplayText = texts[rng() % 5]; break;
                    case 2: g->Columns()->Find(int32_t(rng() % 3) + 1)->ValueEnd = int32_t(rng() % 2); break;
                    // The possible amounts are 0, 62500 and 125000. The last is the price the
                    // sample already has, so this edit may change nothing.
                    case 3: g->Cells()->Find(2, 3)->Value = Currency::FromRaw(int64_t(rng() % 3) * 62500); break;
                    case 4: g->Cells()->Find(1, 1)->ValueIsNull = rng() % 2 == 0; break;
                    default: g->ModelKind = TPriceList_GridVM_ModelKind(int32_t(rng() % 2)); break;
                }
            }
        }
        TPriceList_Grid_JSONWriter w;
        const bool textsEqual = w.WriteGrid_ToString(a.get()) == w.WriteGrid_ToString(b.get());
        equalPairs += textsEqual ? 1 : 0;
        ASSERT_EQ(a->IsEqualTo(b.get()), textsEqual) << "pair " << i;
        ASSERT_EQ(b->IsEqualTo(a.get()), textsEqual) << "pair " << i;
    }
    // Both answers came up often enough for the agreement to mean something.
    EXPECT_GT(equalPairs, 40);
    EXPECT_LT(equalPairs, 360);
}

// The two grids share kind and model and differ in grid id and season. The search therefore has to
// use the season to return the second grid instead of the first.
TEST(PriceListGridList, FindsTheSeasonalGridOfAPackage) {
    TPriceList_Grid_ViewModel_List list;
    auto a = SampleGrid();
    auto b = SampleGrid();
    b->GridId = u"{G2}"_s;
    b->SeasonId = PriceList_SeasonId_AllSeasons;
    list.Add(std::move(a));
    list.Add(std::move(b));
    // A null pointer is not stored, so the count stays at 2 and later searches do not meet an
    // empty entry.
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 2);
    auto* found = list.Find_byModelIdAndSeasonId(TPriceList_GridVM_ModelKind::plmk_Packet, u"P1"_s,
                                                 PriceList_SeasonId_AllSeasons);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GridId, u"{G2}"_s);
    // One wrong part of the key is enough for a null result: here the kind differs, and in the
    // next line only the case of the model id.
    EXPECT_EQ(list.Find_byModelIdAndSeasonId(TPriceList_GridVM_ModelKind::plmk_Resource, u"P1"_s, u"S1"_s), nullptr);
    EXPECT_EQ(list.Find_byModelIdAndSeasonId(TPriceList_GridVM_ModelKind::plmk_Packet, u"p1"_s, u"S1"_s), nullptr);
    auto clone = list.DeepClone();
    EXPECT_EQ(clone->Count(), 2);
    EXPECT_TRUE(clone->Find_byGridId(u"{G1}"_s)->IsEqualTo(list.Find_byGridId(u"{G1}"_s)));
}

// ---- templates

TEST(PriceListTemplates, DefaultTemplateRows) {
    auto list = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
    ASSERT_EQ(list->Count(), 1);
    const auto* t = list->ToArray().first();
    EXPECT_EQ(t->ModelKind, TPriceList_GridVM_ModelKind::plmk_NotSpecified);
    EXPECT_TRUE(t->Id.startsWith(u'{'));
    QStringList headers;
    const auto rows = t->Rows()->ToArray();
    for (int i = 0; i < rows.size(); ++i)
        headers << rows[i]->GetRowHeaderDisplayText(RowUoM::l_gp_r_udm_Fila, i == rows.size() - 1);
    EXPECT_EQ(headers, (QStringList{u"file 1 - 2"_s, u"file 3 - 5"_s, u"file 6 - 10"_s, u"fila 11+"_s}));
    // With no ids set nothing has to be looked up, so the caption can be built without the three
    // lists.
    EXPECT_EQ(t->CreateDisplayText(nullptr, nullptr, nullptr),
              u"per Pacchetti e Risorse, Tutte le stagioni, Tutte le spiagge"_s);
    // The kind must match exactly. The template without a kind is not handed out as a substitute
    // for resources; it is found only when asked for by its own kind.
    EXPECT_EQ(list->Select_forModelKind(TPriceList_GridVM_ModelKind::plmk_Resource), nullptr);
    EXPECT_EQ(list->Select_forModelKind(TPriceList_GridVM_ModelKind::plmk_NotSpecified), t);
    // An unknown id deletes nothing. After the real deletion t is not used again, because it
    // points to a template that was held by the list.
    list->Delete_byRowViewModelId(-5);
    EXPECT_EQ(list->Count(), 1);
    list->Delete_byRowViewModelId(t->ViewModelId());
    EXPECT_EQ(list->Count(), 0);
}

// The row with its own text still counts as equal, since only starts and ends are compared. Moving
// one end from 10 to 9 is enough to make the rows differ, and null is never equal.
TEST(PriceListTemplates, EqualRowsCompareRangesOnly) {
    auto list = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
    const auto* t = list->ToArray().first();
    TPriceList_Grid_RowViewModel_List rows;
    FillRows(rows, {{1, 2}, {3, 5}, {6, 10}, {11, 0}});
    rows.Find(2)->DisplayText = u"altro"_s;
    EXPECT_TRUE(t->IsEqualToRows(&rows));
    rows.Find(3)->ValueEnd = 9;
    EXPECT_FALSE(t->IsEqualToRows(&rows));
    EXPECT_FALSE(t->IsEqualToRows(nullptr));
    // Two lists without rows are equal, in contrast to a null list.
    TPriceList_Grid_RowGroup_Prototype empty;
    TPriceList_Grid_RowViewModel_List none;
    EXPECT_TRUE(empty.IsEqualToRows(&none));
}

// A caption joins three parts for model, season and beach. An empty id gives the "all" wording,
// and a known id gives the name from its list. An id that is not in its list gives "Errore 2" for
// season and beach, and a list that was not passed gives "Errore 1"; the model part falls back to
// its plain kind word in both situations.
TEST(PriceListTemplates, CaptionsFromTheLists) {
    TPriceList_LeftBar_List_Packets_ViewModel packets;
    auto p = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
    p->ModelKind = TPriceList_GridVM_ModelKind::plmk_Packet;
    p->ModelId = u"P1"_s;
    p->PacketName = u"Gold"_s;
    packets.Add(std::move(p));
    // This entry is found but has no name, which leads to "Risorsa senza nome" and not to the
    // wording for an unknown id.
    auto nameless = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
    nameless->ModelKind = TPriceList_GridVM_ModelKind::plmk_Resource;
    nameless->ModelId = u"R1"_s;
    packets.Add(std::move(nameless));
    TPriceList_LeftBar_List_Seasons_ViewModel seasons;
    auto s = std::make_unique<TPriceList_LeftBar_List_Seasons_RowViewModel>();
    s->ModelId = u"S1"_s;
    s->SeasonName = u"Alta"_s;
    seasons.Add(std::move(s));
    TPriceList_Beach_RowViewModel_List beaches;
    auto b = std::make_unique<TPriceList_Beach_RowViewModel>();
    b->ModelId = u"B1"_s;
    b->ModelName = u"A | Lido"_s;
    beaches.Add(std::move(b));

    // The id for all seasons gives "Listino Stagionale" although the season list filled above has
    // no such entry. The lists field decides whether the three lists or null pointers are passed.
    struct C {
        TPriceList_GridVM_ModelKind kind;
        QString model, season, beach;
        bool lists;
        QString expected;
    } cases[] = {
        {TPriceList_GridVM_ModelKind::plmk_Packet, u"P1"_s, u"S1"_s, u"B1"_s, true, u"Gold, Alta, A | Lido"_s},
        {TPriceList_GridVM_ModelKind::plmk_Packet, {}, {}, {}, true, u"Tutti i pacchetti, Tutte le stagioni, Tutte le spiagge"_s},
        {TPriceList_GridVM_ModelKind::plmk_Packet, u"gone"_s, u"gone"_s, u"gone"_s, true, u"Pacchetto, Stagione (Errore 2), Spiaggia (Errore 2)"_s},
        {TPriceList_GridVM_ModelKind::plmk_Packet, u"P1"_s, u"S1"_s, u"B1"_s, false, u"Pacchetto, Stagione (Errore 1), Spiaggia (Errore 1)"_s},
        {TPriceList_GridVM_ModelKind::plmk_Resource, u"R1"_s, PriceList_SeasonId_AllSeasons, {}, true, u"Risorsa senza nome, Listino Stagionale, Tutte le spiagge"_s},
        {TPriceList_GridVM_ModelKind::plmk_Resource, {}, {}, {}, true, u"Tutte le risorse, Tutte le stagioni, Tutte le spiagge"_s},
    };
    for (const auto& c : cases) {
        TPriceList_Grid_RowGroup_Prototype t;
        t.ModelKind = c.kind;
        t.ModelId = c.model;
        t.SeasonId = c.season;
        t.BeachId = c.beach;
        EXPECT_EQ(c.lists ? t.CreateDisplayText(&packets, &seasons, &beaches) : t.CreateDisplayText(nullptr, nullptr, nullptr),
                  c.expected);
    }
    // A template with its own text returns it as it is and needs no lists, even where the lookups
    // would report errors.
    TPriceList_Grid_RowGroup_Prototype named;
    named.DisplayText = u"Mio"_s;
    EXPECT_EQ(named.CreateDisplayText(nullptr, nullptr, nullptr), u"Mio"_s);
}

// A row remembered by id can be found again in the cloned list, with the same ranges. A newly
// constructed template gets a different id, so the two cannot be mixed up.
TEST(PriceListTemplates, CloneKeepsTheViewModelId) {
    auto list = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
    auto clone = list->DeepClone();
    const int32_t id = list->ToArray().first()->ViewModelId();
    ASSERT_NE(clone->Find_byRowViewModelId(id), nullptr);
    EXPECT_TRUE(clone->Find_byRowViewModelId(id)->IsEqualToRows(list->ToArray().first()->Rows()));
    TPriceList_Grid_RowGroup_Prototype fresh;
    EXPECT_NE(fresh.ViewModelId(), id);
}

// ---- left bar

TEST(PriceListLeftBar, DeleteRowTellsTheNextRow) {
    TPriceList_LeftBar_List_Packets_ViewModel l;
    std::vector<int32_t> ids;
    for (int i = 0; i < 3; ++i) {
        auto r = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
        r->ModelKind = TPriceList_GridVM_ModelKind::plmk_Packet;
        r->ModelId = QString::number(i);
        // The id has to be read before the row is moved into the list, as r is null afterwards.
        ids.push_back(r->ViewModelId());
        l.Add(std::move(r));
    }
    int32_t next = 0;
    l.DeleteRow(ids[1], next);
    EXPECT_EQ(next, ids[2]);
    l.DeleteRow(ids[2], next);
    EXPECT_EQ(next, ids[0]);
    // An unknown id also gives -1 and leaves the remaining row in place. A result of -1 alone does
    // not tell whether the list is empty.
    l.DeleteRow(12345, next);
    EXPECT_EQ(next, -1);
    EXPECT_EQ(l.Count(), 1);
    l.DeleteRow(ids[0], next);
    EXPECT_EQ(next, -1);
    // A failed lookup has its own results: an empty text for the model id and 0 for the row id,
    // not the -1 that DeleteRow uses.
    EXPECT_EQ(l.RowVMId_to_ModelId(ids[0]), QString());
    EXPECT_EQ(l.ModelId_to_RowVMId(TPriceList_GridVM_ModelKind::plmk_Packet, u"0"_s), 0);
}

// The order goes by beach text, then position, then text. Resources have no beach text and come
// first, sorted by text. On beach A, p3 precedes p2 because of its position 1 against 5, although
// "Beta" sorts before "Gamma".
TEST(PriceListLeftBar, SelectAndSortPackets) {
    TPriceList_LeftBar_List_Packets_ViewModel l;
    auto add = [&](TPriceList_GridVM_ModelKind k, const QString& id, const QString& beach, const QString& beachText,
                   int32_t pos, const QString& text) {
        auto r = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
        r->ModelKind = k;
        r->ModelId = id;
        r->BeachId = beach;
        r->BeachDisplayText = beachText;
        r->OrdinalPosition = pos;
        r->Text = text;
        l.Add(std::move(r));
    };
    using K = TPriceList_GridVM_ModelKind;
    add(K::plmk_Packet, u"p1"_s, u"B"_s, u"B | Due"_s, 2, u"Zeta"_s);
    add(K::plmk_Packet, u"p2"_s, u"A"_s, u"A | Uno"_s, 5, u"Beta"_s);
    add(K::plmk_Packet, u"p3"_s, u"A"_s, u"A | Uno"_s, 1, u"Gamma"_s);
    add(K::plmk_Resource, u"r1"_s, {}, {}, 0, u"Sdraio"_s);
    add(K::plmk_Resource, u"r2"_s, {}, {}, 0, u"Ombrellone"_s);
    const auto order = TPriceList_LeftBar_List_Packets_ViewModel_OrderBy::pvmob_Beach_OrdinalPosition_Text;
    QStringList ids;
    for (auto* r : l.ToArray(order)) ids << r->ModelId;
    EXPECT_EQ(ids, (QStringList{u"r2"_s, u"r1"_s, u"p3"_s, u"p2"_s, u"p1"_s}));
    // A given beach excludes rows without one, so no resource is left. An empty beach id means any
    // beach.
    EXPECT_EQ(l.Select(u"A"_s, K::plmk_Resource, order).size(), 0);
    EXPECT_EQ(l.Select(QString(), K::plmk_Packet, order).size(), 3);
    EXPECT_EQ(l.Select(u"A"_s, K::plmk_Packet, order).size(), 2);
    // Without a kind the beach filter has no effect either: the result is the whole list of five,
    // although only two rows belong to beach A.
    EXPECT_EQ(l.Select(u"A"_s, K::plmk_NotSpecified, order).size(), 5);
}

// Kind is compared first, then the dates, then the text. The seasonal entry leads in spite of its
// text "Zzz", the two seasons with equal dates are ordered by text, and the later season comes
// last although its text is "A".
TEST(PriceListLeftBar, SeasonsSortTheSeasonalEntryFirst) {
    TPriceList_LeftBar_List_Seasons_ViewModel l;
    auto add = [&](TPriceList_LeftBar_List_Seasons_RowVM_Kind k, const QString& id, double from, double to,
                   const QString& text) {
        auto r = std::make_unique<TPriceList_LeftBar_List_Seasons_RowViewModel>();
        r->Kind = k;
        r->ModelId = id;
        r->DateStart = from;
        r->DateEnd = to;
        r->Text = text;
        l.Add(std::move(r));
    };
    using K = TPriceList_LeftBar_List_Seasons_RowVM_Kind;
    add(K::srvmk_Season, u"late"_s, 200, 210, u"A"_s);
    add(K::srvmk_Season, u"same2"_s, 100, 110, u"Zeta"_s);
    add(K::srvmk_Season, u"same1"_s, 100, 110, u"Alfa"_s);
    add(K::srvmk_AllSeasons, PriceList_SeasonId_AllSeasons, 0, 0, u"Zzz"_s);
    QStringList ids;
    for (auto* r : l.ToArray(TPriceList_LeftBar_List_Seasons_ViewModel_OrderBy::svmob_Kind_Date_Text)) ids << r->ModelId;
    EXPECT_EQ(ids, (QStringList{PriceList_SeasonId_AllSeasons, u"same1"_s, u"same2"_s, u"late"_s}));
    EXPECT_EQ(TPriceList_LeftBar_List_Seasons_RowVM_Kind_Helper::GetDisplayText(K::srvmk_AllSeasons),
              u"Stagionale e Maggiorazioni"_s);
    // An unknown season id gives 0, the same result as in the packet list.
    EXPECT_EQ(l.ModelId_to_RowVMId(u"nessuna"_s), 0);
}

}  // namespace PriceList_Grid_ViewModel_Test_detail
