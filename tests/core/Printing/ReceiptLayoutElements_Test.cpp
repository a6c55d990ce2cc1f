/*
 * Checks the building blocks of a receipt layout without rendering anything: column widths, the
 * line a part stands on, look-ups by part, the free text rows, labels, and what clearing and
 * copying do. Many tests run a table of cases in which the input stands beside the expected
 * result, often against one definition that is altered between cases. Input that must be refused
 * goes through MessageOf, which the tests compare with the error text.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "ReceiptLayout_TestSupport.h"
#include "Printing/TESCPOS_Ticket_Definitions_Unit.h"
#include "Printing/TESCPOS_Ticket_Part_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptLayoutElements_Test_detail {

using namespace ReceiptLayout_TestSupport;
using P = TESCPOS_Ticket_Part;

TESCPOS_ColumnDefinition Column(int a_width, bool a_visible = true) {
    TESCPOS_ColumnDefinition c;
    c.Visible = a_visible;
    c.CharWidth = a_width;
    return c;
}

// The width in use is the sum of the visible columns, one gap between neighbours and both margins:
// 4 + 0 + 8 + 8 plus 3 gaps is 23. A single automatic column is offered the rest, 48 - 23 = 25;
// with none or two of them the suggestion is 0.
TEST(ReceiptLayoutElements, WidthInfoCountsColumnsGapsAndSuggestsTheAutomaticWidth) {
    const auto printer = PrinterOfWidth(48);
    struct Case {
        const char* Name;
        QList<int> Widths;  // negative: invisible
        int Left, Right;
        TTextSizeMode AutoSize;
        int WidthInChar, Count, ZeroCount, Suggested;
    };
    // In double width the line counts as 24 characters, so 24 - 23 leaves 1, and 24 - 31 would be
    // negative and becomes 0. In the margins case 4 + 0 + 8, 2 gaps and 5 for the margins make 19,
    // and 29 are left; the invisible 8 and its gap do not count.
    const Case cases[] = {
        {"one automatic among 4, 8, 8", {4, 0, 8, 8}, 0, 0, TTextSizeMode::tsm_Standard, 23, 4, 1, 25},
        {"two automatic columns", {4, 0, 0, 8}, 0, 0, TTextSizeMode::tsm_Standard, 15, 4, 2, 0},
        {"margins and an invisible column", {4, -8, 0, 8}, 3, 2, TTextSizeMode::tsm_Standard, 19, 3, 1, 29},
        {"double width takes 24 characters", {4, 0, 8, 8}, 0, 0, TTextSizeMode::tsm_DoubleWidht, 23, 4, 1, 1},
        {"double width floors at 0", {10, 0, 10, 8}, 0, 0, TTextSizeMode::tsm_DoubleWH, 31, 4, 1, 0},
        {"no automatic column", {4, 8}, 1, 1, TTextSizeMode::tsm_Standard, 15, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QList<TESCPOS_ColumnDefinition> columns;
        // 0 counts as visible, since it marks the automatic column; a negative width is turned
        // positive and the column hidden.
        for (int w : c.Widths) columns.append(Column(w < 0 ? -w : w, w >= 0));
        // The addresses are taken in a second loop, once all columns are in the list, because
        // appending may move the elements and leave earlier pointers dangling.
        QList<const TESCPOS_ColumnDefinition*> pointers;
        for (auto& col : columns) {
            // The size under test goes to the automatic columns; those with a fixed width stay
            // standard.
            col.ValueStyle.Size = col.CharWidth == 0 ? c.AutoSize : TTextSizeMode::tsm_Standard;
            pointers.append(&col);
        }
        // A null pointer closes the list in each case and must change neither the width nor the
        // counts.
        pointers.append(nullptr);
        const auto info = TESCPOS_ColumnDefinition_Helper::GetWidthInfo(false, pointers, c.Left, c.Right, printer.get());
        EXPECT_EQ(info->PrinterLineWidth_inChars, 48);
        EXPECT_EQ(info->Margin_Left_CharWidth, c.Left);
        EXPECT_EQ(info->WidthInChar, c.WidthInChar);
        EXPECT_EQ(info->ColumnsCount, c.Count);
        EXPECT_EQ(info->ColumnsCount_ZeroWidth, c.ZeroCount);
        EXPECT_EQ(info->ZeroWidthColumn_SuggestedWidth, c.Suggested);
    }
}

// The first argument chooses the style: the same column gets 24 characters as a header in double
// width and 48 as a standard value. A printer width of 0 is refused with an error.
TEST(ReceiptLayoutElements, WidthInfoTakesTheHeaderSizeForAHeaderAndRefusesAPrinterWithoutWidth) {
    auto automatic = Column(0);
    automatic.HeaderStyle.Size = TTextSizeMode::tsm_DoubleWidht;
    automatic.ValueStyle.Size = TTextSizeMode::tsm_Standard;
    const auto printer = PrinterOfWidth(48);
    EXPECT_EQ(TESCPOS_ColumnDefinition_Helper::GetWidthInfo(true, {&automatic}, 0, 0, printer.get())->ZeroWidthColumn_SuggestedWidth, 24);
    EXPECT_EQ(TESCPOS_ColumnDefinition_Helper::GetWidthInfo(false, {&automatic}, 0, 0, printer.get())->ZeroWidthColumn_SuggestedWidth, 48);
    const auto none = PrinterOfWidth(0);
    EXPECT_EQ(MessageOf([&] { TESCPOS_ColumnDefinition_Helper::GetWidthInfo(false, {&automatic}, 0, 0, none.get()); }),
              u"Error Message"_s);
}

// Adds up the other columns that share the line, without the part's own: for the quantity on one
// line with VAT, 20 + 8 + 9 + 1 = 38 in 4 columns.
TEST(ReceiptLayoutElements, SumCharsCountsTheColumnsOnThePartsOwnLine) {
    TESCPOS_Ticket_Items_ColumnDefinition d;
    // The widths are chosen so that sum and count together tell which columns were added: a sum of
    // 9 is the total price if the count is 1, but unit price and VAT group if it is 2.
    d.Column_Quantity.CharWidth = 4;
    d.Column_Description.CharWidth = 20;
    d.Column_UnitPrice.CharWidth = 8;
    d.Column_TotalPrice.CharWidth = 9;
    d.Column_VATGroupCode.CharWidth = 1;
    using M = TUnitPriceDisplayMode;
    struct Case {
        M Mode;
        P Part;
        bool Vat;
        int Sum, Count;
    };
    // With two lines and a visible unit price, the VAT group header counts 20 + 8 + 9 = 37, unit
    // price included, while the description row counts 9 + 1 = 10. An unspecified mode adds up
    // like a single line with the unit price: 4 + 20 + 8 + 9 = 41.
    const Case cases[] = {
        {M::updm_TwoLines_UnitPriceNotVisible, P::eptp_ItemsRow_Header_Description, false, 9, 1},
        {M::updm_TwoLines_UnitPriceNotVisible, P::eptp_ItemsRow_Header_Description, true, 10, 2},
        {M::updm_NotSpecified, P::eptp_ItemsRow_Header_VATGroup, true, 41, 4},
        {M::updm_OneLine_UnitPriceNotVisible, P::eptp_ItemsRow_Header_VATGroup, true, 33, 3},
        {M::updm_TwoLines_UnitPriceVisible, P::eptp_ItemsRow_Header_VATGroup, true, 37, 3},
        {M::updm_TwoLines_UnitPriceNotVisible, P::eptp_ItemsRow_Header_VATGroup, true, 29, 2},
        {M::updm_OneLine_UnitPriceVisible, P::eptp_ItemsRow_Qty, true, 38, 4},
        {M::updm_TwoLines_UnitPriceVisible, P::eptp_ItemsRow_Qty, true, 8, 1},
        {M::updm_TwoLines_UnitPriceVisible, P::eptp_ItemsRow_Description, true, 10, 2},
        {M::updm_TwoLines_UnitPriceNotVisible, P::eptp_ItemsRow_TotalPrice, false, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Mode) << " part " << int(c.Part) << " vat " << c.Vat);
        d.UnitPrice_DisplayMode = c.Mode;
        // Starts at -1, which no case expects, so a count that SumChars left unset would show.
        int32_t count = -1;
        EXPECT_EQ(d.SumChars(c.Part, c.Vat, count), c.Sum);
        EXPECT_EQ(count, c.Count);
    }
}

TEST(ReceiptLayoutElements, ItemsLinesAndLookUpsFollowTheDisplayMode) {
    TESCPOS_Ticket_Items_ColumnDefinition d;
    d.UnitPrice_DisplayMode = TUnitPriceDisplayMode::updm_TwoLines_UnitPriceVisible;
    EXPECT_EQ(d.GetLine1OrLine2(P::eptp_ItemsRow_Header_Description), 1);
    EXPECT_EQ(d.GetLine1OrLine2(P::eptp_ItemsRow_Qty), 1);
    EXPECT_EQ(d.GetLine1OrLine2(P::eptp_ItemsRow_UnitPrice), 1);
    EXPECT_EQ(d.GetLine1OrLine2(P::eptp_ItemsRow_Description), 2);
    EXPECT_EQ(d.GetLine1OrLine2(P::eptp_ItemsRow_VATGroup), 2);
    // An unspecified mode puts the parts on one line, while a value outside the enumeration is an
    // error.
    d.UnitPrice_DisplayMode = TUnitPriceDisplayMode::updm_NotSpecified;
    EXPECT_EQ(d.GetLine1OrLine2(P::eptp_ItemsRow_TotalPrice), 1);
    d.UnitPrice_DisplayMode = static_cast<TUnitPriceDisplayMode>(5);
    EXPECT_EQ(MessageOf([&] { (void)d.GetLine1OrLine2(P::eptp_ItemsRow_Qty); }), u"Error Message"_s);

    // The unknown mode is still set, so these look-ups must work without a valid one. The header
    // part and the row part lead to the same column object, not to copies.
    EXPECT_EQ(d.GetColumn(P::eptp_ItemsRow_Header_UnitPrice), &d.Column_UnitPrice);
    EXPECT_EQ(d.GetColumn(P::eptp_ItemsRow_UnitPrice), &d.Column_UnitPrice);
    EXPECT_EQ(d.GetHLine(P::eptp_ItemsRow_HLine_AfterHeader), &d.HLine_AfterHeader);
    EXPECT_EQ(d.GetOtherColumns(P::eptp_ItemsRow_Description),
              (QList<TESCPOS_ColumnDefinition*>{&d.Column_Quantity, &d.Column_UnitPrice, &d.Column_TotalPrice, &d.Column_VATGroupCode}));
    // A horizontal line has no neighbours, so the list is empty. Asking for it as a column, or for
    // a column as a line, is an error.
    EXPECT_TRUE(d.GetOtherColumns(P::eptp_ItemsRow_HLine_BeforeHeader).isEmpty());
    EXPECT_EQ(MessageOf([&] { d.GetColumn(P::eptp_ItemsRow_HLine_BeforeHeader); }), u"Error Message"_s);
    EXPECT_EQ(MessageOf([&] { d.GetHLine(P::eptp_ItemsRow_Qty); }), u"Error Message"_s);

    TESCPOS_VATTable_Horizontal_Definition v;
    // The part's own field, RowRows_Imposta, is the one left out; the others come in the order
    // they have on the line.
    EXPECT_EQ(v.GetOtherColumns(P::eptp_VATTableH_RowsValore),
              (QList<TESCPOS_Ticket_Line_FreeText*>{&v.RowRows_Name, &v.RowRows_Imponibile, &v.RowRows_Totale}));
    EXPECT_TRUE(v.GetOtherColumns(P::eptp_VATTableH_Title).isEmpty());
    EXPECT_EQ(v.GetPart(P::eptp_VATTableH_HLine_Bottom), &v.HLine_Bottom);
    TESCPOS_TicketLayout_TicketIdentification t;
    EXPECT_EQ(t.GetOtherColumns(P::eptp_TicketIdentification_Row2Right), (QList<TESCPOS_Ticket_Line_FreeText*>{&t.Row2_Left}));
    // A part that belongs to another definition is refused rather than answered with null.
    EXPECT_EQ(MessageOf([&] { t.GetField(P::eptp_ItemsRow_Qty); }), u"Error Message"_s);
    TESCPOS_Ticket_Items_SubTotal_Definition s;
    EXPECT_EQ(s.GetOtherColumns(P::eptp_GeneralTotal_Value), (QList<TESCPOS_ColumnDefinition*>{&s.Column_Description}));
}

// Rows as (text, print) pairs; "" with print is an empty printed row.
struct RowSpec {
    QString Text;
    bool Print;
};

// Clearing first resets the rows that a_rows does not reach. Rows count from 1, so entry 0 goes to
// row 1. a_rows may be longer than a_rowsUsed, which is how a test puts text outside the rows in
// use.
void SetRows(TESCPOS_Ticket_Layout_FreeTexts& a_texts, int a_rowsUsed, const QList<RowSpec>& a_rows) {
    a_texts.Clear();
    a_texts.RowsUsed = a_rowsUsed;
    for (int i = 0; i < a_rows.size(); ++i) {
        a_texts.GetRow(i + 1)->Text = a_rows[i].Text;
        a_texts.GetRow(i + 1)->Print = a_rows[i].Print;
    }
}

// Copies the values out, so a later move does not alter a result already taken.
QList<RowSpec> RowsOf(const TESCPOS_Ticket_Layout_FreeTexts& a_texts, int a_count) {
    QList<RowSpec> out;
    for (int i = 1; i <= a_count; ++i) out.append({a_texts.GetRow(i)->Text, a_texts.GetRow(i)->Print});
    return out;
}

// QList needs this to compare two lists of rows, and PrintTo lets GoogleTest show a failing row as
// "A"+ or "A"- instead of its raw bytes. Both are found because they stand in the namespace of
// RowSpec.
bool operator==(const RowSpec& a, const RowSpec& b) { return a.Text == b.Text && a.Print == b.Print; }
void PrintTo(const RowSpec& a, std::ostream* os) { *os << '"' << a.Text.toStdString() << '"' << (a.Print ? "+" : "-"); }

TEST(ReceiptLayoutElements, FreeTextRowsMoveDownAndUpThroughTheFreeRows) {
    TESCPOS_Ticket_Layout_FreeTexts t;
    SetRows(t, 4, {{u"A"_s, true}, {u"B"_s, true}, {QString(), true}, {QString(), true}});
    EXPECT_TRUE(t.CanMoveDown(1));
    // A and B go down together into the free row 3, and row 1 becomes an empty printed row.
    ASSERT_TRUE(t.MoveDown(1));
    EXPECT_EQ(RowsOf(t, 4), (QList<RowSpec>{{QString(), true}, {u"A"_s, true}, {u"B"_s, true}, {QString(), true}}));
    // Moving A back up takes the rows below along. The last row in use is vacated by this and no
    // longer prints, so the rows are not quite as they were at the start.
    ASSERT_TRUE(t.MoveUp(2));
    EXPECT_EQ(RowsOf(t, 4), (QList<RowSpec>{{u"A"_s, true}, {u"B"_s, true}, {QString(), true}, {QString(), false}}));

    // Nothing free above row 2 now, nor below the last row in use: nothing changes.
    EXPECT_FALSE(t.MoveUp(2));
    EXPECT_FALSE(t.MoveDown(4));
    // Row numbers outside the rows in use give false, not an error.
    EXPECT_FALSE(t.MoveUp(5));
    EXPECT_FALSE(t.MoveDown(0));
    EXPECT_EQ(RowsOf(t, 4), (QList<RowSpec>{{u"A"_s, true}, {u"B"_s, true}, {QString(), true}, {QString(), false}}));
}

TEST(ReceiptLayoutElements, AnEmptyPrintedRowIsVisibleOnlyBeforeARowThatPrints) {
    TESCPOS_Ticket_Layout_FreeTexts t;
    // Row 3 is empty but visible: row 4 does not print, yet row 5 after it does. Row 4 has text
    // and stays hidden because its print flag is off.
    SetRows(t, 5, {{QString(), true}, {u"A"_s, true}, {QString(), true}, {u"B"_s, false}, {u"C"_s, true}});
    struct Case {
        int Row;
        bool Visible;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {5, true}, {6, false}};
    for (const Case& c : cases) EXPECT_EQ(t.IsRowVisible(c.Row), c.Visible) << c.Row;
    // Four rows are filled but three are in use, so nothing that prints follows the empty row 2; D
    // does not count.
    SetRows(t, 3, {{u"A"_s, true}, {QString(), true}, {QString(), true}, {u"D"_s, true}});
    EXPECT_FALSE(t.IsRowVisible(2)) << "row 4 is outside the rows in use";
    EXPECT_FALSE(t.IsRowVisible(4));
    EXPECT_TRUE(t.NeedPrint());

    TESCPOS_Ticket_Line_FreeText data;
    data.SetText_Right(u"X"_s);
    t.SetRow(2, &data);
    t.SetRow(4, nullptr);  // outside: ignored
    EXPECT_EQ(t.GetRow(2)->Text, u"X"_s);
    EXPECT_EQ(t.GetRow(4)->Text, u"D"_s);
    // Inside the rows in use a null resets the row so that it no longer prints, unlike the null
    // for row 4 above, which changes nothing.
    t.SetRow(2, nullptr);
    EXPECT_FALSE(t.GetRow(2)->Print);
    // GetRow refuses a number out of range with an error, where IsRowVisible just answers false.
    EXPECT_EQ(MessageOf([&] { t.GetRow(11); }), u"Error Message"_s);
}

TEST(ReceiptLayoutElements, LabelsSignsAndEditorTexts) {
    using H = TESCPOS_Ticket_Part_Helper;
    // Title and part name stand on two lines when both exist; a part without a name of its own
    // gives the title alone, and an unspecified part an empty text.
    EXPECT_EQ(H::GetMultiline_Title_and_PartName(P::eptp_ItemsRow_Qty), u"Righe articoli\nQuantità"_s);
    EXPECT_EQ(H::GetMultiline_Title_and_PartName(P::eptp_Preconto_Pagato), u"Preconto - Pagato"_s);
    EXPECT_EQ(H::GetMultiline_Title_and_PartName(P::eptp_GeneralDiscount_Value), u"Sconti"_s);
    EXPECT_EQ(H::GetMultiline_Title_and_PartName(P::eptp_NotSpecified), QString());
    EXPECT_TRUE(H::IsHLine(P::eptp_VATTableH_HLine_Bottom));
    EXPECT_FALSE(H::IsHLine(P::eptp_VATTableH_Title));
    EXPECT_TRUE(H::IsNumber(P::eptp_Preconto_DaPagare));
    EXPECT_FALSE(H::IsNumber(P::eptp_VATTableH_HeaderValore));
    EXPECT_TRUE(H::IsItemsRowHeader(P::eptp_ItemsRow_Header_VATGroup));
    // For a value that is no known part the yes-or-no question answers false, while asking for a
    // title ends in an error.
    EXPECT_FALSE(H::IsItemsRowHeader(static_cast<P>(200)));
    EXPECT_EQ(MessageOf([] { H::ToTitle(static_cast<P>(66)); }), u"Error Message"_s);

    TESCPOS_Ticket_Line_FreeText line;
    line.Text = u"Caption"_s;
    // In the editor the quantity shows its width, with a singular form for 1, and the description
    // shows its own text whatever the width.
    const struct {
        int Width;
        P Part;
        QString Text;
    } texts[] = {
        {0, P::eptp_ItemsRow_Qty, u"← Automatico →"_s},
        {1, P::eptp_ItemsRow_Qty, u"← 1 carattere →"_s},
        {7, P::eptp_ItemsRow_Qty, u"← 7 caratteri →"_s},
        {1, P::eptp_ItemsRow_Description, u"Caption"_s},
    };
    for (const auto& c : texts) {
        line.CharWidth = c.Width;
        EXPECT_EQ(line.GetDisplayText_forEditor(c.Part), c.Text);
    }

    EXPECT_EQ(TCurrencySymbolMode_Helper::ToSymbol(TCurrencySymbolMode::csm_UserText, QString()), QString());
    // The user's text counts in the user mode alone, so "x" is ignored here; the quantity symbol
    // below treats "*" in the same way.
    EXPECT_EQ(TCurrencySymbolMode_Helper::ToSymbol(TCurrencySymbolMode::csm_EUR, u"x"_s), u"EUR"_s);
    EXPECT_EQ(MessageOf([] { TCurrencySymbolMode_Helper::ToSymbol(static_cast<TCurrencySymbolMode>(4), QString()); }),
              u"Error Message"_s);
    using X = TItems_QuantityColumn_XSymbolMode;
    EXPECT_EQ(TItems_QuantityColumn_XSymbolMode_Helper::ResolveAsString(X::iqcxm_Space_x_ToLower, u"*"_s), u" x"_s);
    EXPECT_EQ(TItems_QuantityColumn_XSymbolMode_Helper::ResolveAsString(X::iqcxm_UserDefinedSymbol, u"*"_s), u"*"_s);
    // An unknown mode gives an empty text here, unlike the currency symbol, where it is an error.
    EXPECT_EQ(TItems_QuantityColumn_XSymbolMode_Helper::ResolveAsString(static_cast<X>(9), u"*"_s), QString());
}

TEST(ReceiptLayoutElements, ClearKeepsWhatEachDefinitionKeepsAndCopiesCopyEverything) {
    TESCPOS_Ticket_Items_ColumnDefinition items;
    items.Margin_Left_CharWidth = 2;
    items.UnitPrice_DisplayMode = TUnitPriceDisplayMode::updm_TwoLines_UnitPriceVisible;
    items.Column_Quantity.Visible = true;
    // Cloned before Clear, so the visible quantity column must survive in the clone while the
    // original loses it.
    auto clone = items.DeepClone();
    items.Clear();
    EXPECT_EQ(items.Margin_Left_CharWidth, 2);
    EXPECT_EQ(items.UnitPrice_DisplayMode, TUnitPriceDisplayMode::updm_TwoLines_UnitPriceVisible);
    EXPECT_FALSE(items.Column_Quantity.Visible);
    EXPECT_TRUE(clone->Column_Quantity.Visible);

    TESCPOS_TicketLayout_TicketIdentification ident;
    ident.Margin_Right_CharWidth = 3;
    ident.Row3_Left.SetText_Left(u"x"_s);
    ident.Clear();
    // Clearing resets the margin here, whereas the items definition above keeps its margins and
    // display mode.
    EXPECT_EQ(ident.Margin_Right_CharWidth, 0);
    EXPECT_FALSE(ident.Row3_Left.Print);

    TESCPOS_Ticket_Layout_FreeTexts texts;
    texts.RowsUsed = 3;
    texts.Row2.SetText_Center(u"y"_s);
    TESCPOS_Ticket_Layout_FreeTexts copy;
    // The pointer is taken before the copy on purpose: DeepCopy must fill the existing row
    // objects, so that pointers to them stay valid and see the new text.
    TESCPOS_Ticket_Line_FreeText* row2 = copy.GetRow(2);
    copy.DeepCopy(&texts);
    EXPECT_EQ(copy.RowsUsed, 3);
    EXPECT_EQ(row2->Text, u"y"_s) << "copied in place";
    texts.Clear();
    // Clear empties the rows but keeps how many are in use, which is why SetRows assigns that
    // number itself.
    EXPECT_EQ(texts.RowsUsed, 3);

    TPOSReceiptLayout_LVLogo logo;
    EXPECT_FALSE(logo.Print);
    logo.Print = true;
    logo.Name = u"n"_s;
    // The two codes and the two scales differ, so a clone that mixed up the codes would be
    // noticed.
    logo.KC1 = 32;
    logo.KC2 = 33;
    logo.ScaleX = 2;
    logo.ScaleY = 1;
    logo.Align = TTextHAlign::tha_Center;
    const auto logoClone = logo.DeepClone();
    EXPECT_EQ(logoClone->KC2, 33);
    EXPECT_EQ(logoClone->Align, TTextHAlign::tha_Center);
    EXPECT_EQ(logoClone->Name, u"n"_s);
}

}  // namespace ReceiptLayoutElements_Test_detail
