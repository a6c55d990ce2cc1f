/*
 * Checks the in-memory table definition made of columns, rows and cells, all numbered from 1.
 * Cells are added by row number, and the tests read them back through the getters. A bad row or
 * column number raises an exception, while a missing cell in an existing row gives null.
 */
#include <gtest/gtest.h>

#include "Modelli/Elenchi/EEDefinition_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace EEDefinition_Test_detail {

// Returns the text of the exception raised, or a marker that matches no expected text. Other
// exception types pass through and fail the test.
QString Raised(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<nothing raised>"_s;
}

TEST(EEDefinition, RowsAreAddedInOrderWhateverTheHigherIndexGiven) {
    TEEDefinition d;
    d.AddDataCell(1, u"a1"_s);
    // With one row present, 5 is past the end and appends row 2. An index of an existing row, like
    // the 1 below, adds the next cell to that row.
    d.AddDataCell(5, u"b1"_s);  // the next row, not row 5
    d.AddDataCell(1, u"a2"_s);
    d.AddDataCell(2, u"b2"_s);
    ASSERT_EQ(d.GetDataRowsCount(), 2);
    EXPECT_EQ(d.GetDataCell(1, 1)->ValueAsString, u"a1"_s);
    EXPECT_EQ(d.GetDataCell(1, 2)->ValueAsString, u"a2"_s);
    EXPECT_EQ(d.GetDataCell(2, 1)->ValueAsString, u"b1"_s);
    EXPECT_EQ(d.GetDataCell(2, 2)->ValueAsString, u"b2"_s);
    EXPECT_EQ(d.GetDataCell(1, 3), nullptr);  // a row with two cells
    EXPECT_EQ(d.GetDataCell(1, 0), nullptr);
}

TEST(EEDefinition, OutOfRangeArgumentsRaiseTheirTextsAndChangeNothing) {
    TEEDefinition d;
    d.AddColumn(u"Nome"_s);
    d.AddColumn(u"Telefono"_s, 120);
    d.AddDataCell(1, u"x"_s);
    struct Case {
        std::function<void()> Call;
        QString Text;
    };
    // The lambdas hold d by reference and run only in the loop below, so all cases act on the same
    // two columns and one row. The ranges in the texts, 1-2 and 1-1, hold only if no earlier case
    // added anything.
    const Case cases[] = {
        {[&] { d.AddDataCell(0, u"y"_s); }, u"Argument out of range: DataRowIndex."_s},
        {[&] { (void)d.GetColumn(0); }, u"Argument out of range: ColumnIndex 0 (1-2)."_s},
        {[&] { (void)d.GetColumn(3); }, u"Argument out of range: ColumnIndex 3 (1-2)."_s},
        {[&] { (void)d.GetDataCell(2, 1); }, u"Argument out of range: DataRowIndex 2 (1-1)."_s},
        {[&] { (void)d.GetDataCell(0, 1); }, u"Argument out of range: DataRowIndex 0 (1-1)."_s},
        {[&] { d.AddColumn(std::unique_ptr<TEEColumn>()); }, u"Argument is null: Column."_s},
    };
    for (const Case& c : cases) EXPECT_EQ(Raised(c.Call), c.Text);
    EXPECT_EQ(d.GetColumnsCount(), 2);
    EXPECT_EQ(d.GetDataRowsCount(), 1);
    EXPECT_EQ(d.GetColumn(2)->HeaderDisplayText, u"Telefono"_s);
    EXPECT_EQ(d.GetColumn(2)->ColumnWidth, 120);
    EXPECT_EQ(d.GetColumn(1)->ColumnWidth, 0);
    TEEDataRow row;
    // The row rejects a null cell itself, without a definition around it.
    EXPECT_EQ(Raised([&] { row.AddDataCell(std::unique_ptr<TEEDataCell>()); }), u"Argument is null: DataCell."_s);
    EXPECT_EQ(row.GetDataCellsCount(), 0);
}

TEST(EEDefinition, AGivenColumnKeepsItsFormattingAndANewOneStartsEmpty) {
    TEEDefinition d;
    d.SetTableTitle(u"Ospiti"_s);
    d.SetWorkSheetName(u"Foglio1"_s);
    auto c = std::make_unique<TEEColumn>();
    c->HeaderDisplayText = u"Importo"_s;
    c->CellHorizontalAlignment = TEEHorizontalAlignment::eeha_Right;
    c->CellNumberFormat = u"#,##0.00"_s;
    c->HeaderBackgroundColor = 0xFFEEEEEE;
    // Ownership passes to the definition and c is null from here on, so the formatting is read
    // back through GetColumn.
    d.AddColumn(std::move(c));
    d.AddColumn(u"Note"_s);
    EXPECT_EQ(d.GetTableTitle(), u"Ospiti"_s);
    EXPECT_EQ(d.GetWorkSheetName(), u"Foglio1"_s);
    EXPECT_EQ(d.GetColumn(1)->CellHorizontalAlignment, TEEHorizontalAlignment::eeha_Right);
    EXPECT_EQ(d.GetColumn(1)->CellNumberFormat, u"#,##0.00"_s);
    // Added after a formatted column, this one shows that no formatting carries over.
    const TEEColumn* n = d.GetColumn(2);
    EXPECT_FALSE(n->HeaderFontIsBold);
    EXPECT_EQ(n->HeaderBackgroundColor, 0u);
    EXPECT_EQ(n->CellHorizontalAlignment, TEEHorizontalAlignment::eeha_NotSpecified);
    EXPECT_TRUE(n->CellNumberFormat.isEmpty());
}

}  // namespace EEDefinition_Test_detail
