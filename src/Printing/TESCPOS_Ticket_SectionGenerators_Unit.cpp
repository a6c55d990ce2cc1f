/*
 * Turns the sections of a receipt layout and the ticket's values into rows of plain text, one
 * generator for each kind of section. A generator measures its columns first, then composes the
 * rows from left margin, cells and right margin, and returns a result whose Add appends them in
 * print order and tells how many were added. The items and sub-total generators write calculated
 * widths into the caller's layout while they work and put the old ones back on leaving, so one
 * layout must not serve two of these runs at the same time. For sections chosen for debugging,
 * letters take the place of the texts.
 */
#include "Printing/TESCPOS_Ticket_SectionGenerators_Unit.h"

#include <algorithm>

#include "Foundation/Format_Unit.h"
#include "Printing/TESCPOS_Ticket_Values_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace TESCPOS_Ticket_SectionGenerators_Unit_detail {

using S = TESCPOS_Ticket_SectionId;

// Gives the filler for a cell or margin: the debug letter when the flag is on, otherwise an empty
// string, which is also what plain blanks are requested with further down.
QString Fill(bool a_on, const char16_t* a_marker) { return a_on ? QString::fromUtf16(a_marker) : QString(); }

// The counter moves only when a row is really appended, so the totals returned by the Add methods
// match the growth of the list.
void AddIfNotEmpty(QStringList& a_lines, const QString& a_line, int32_t& a_count) {
    if (a_line.isEmpty()) return;
    a_lines.append(a_line);
    ++a_count;
}

// Stops with an error on a null printer before it is dereferenced. The result depends on the size,
// so a caller must pass the size the row will be printed in.
int32_t LineWidth(const TPrinterPhys* a_printer, TTextSizeMode a_size) {
    if (!a_printer) ESCPOS_RaiseErrorMessage();
    return a_printer->GetCharactersPerLine_fontA(a_size);
}

// Puts a value back when the scope ends, also on an exception.
template <class T>
class TRestore {
public:
    // Keeps a reference to the target and a full copy of its value, so the target must outlive the
    // guard. Create it before the first change, or the changed value is what gets restored.
    explicit TRestore(T& a_target) : FTarget(a_target), FSaved(a_target) {}
    ~TRestore() { FTarget = FSaved; }
    // A copied guard would write the saved value back a second time, possibly over a newer one.
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T& FTarget;
    T FSaved;
};

// Measures the columns in their header or value style. Callers hand the suggested width on to the
// row builder, which needs it for the one column that may have width 0.
std::unique_ptr<TESCPOS_Column_WidthInfo_Result> Summary(bool a_isHeader, const QList<const TESCPOS_ColumnDefinition*>& a_columns,
                                                         int32_t a_left, int32_t a_right, const TPrinterPhys* a_printer) {
    auto info = TESCPOS_ColumnDefinition_Helper::GetWidthInfo(a_isHeader, a_columns, a_left, a_right, a_printer);
    // Two automatic columns cannot share what is left of the line.
    if (info->ColumnsCount_ZeroWidth > 1) ESCPOS_RaiseErrorMessage();
    return info;
}

}  // namespace TESCPOS_Ticket_SectionGenerators_Unit_detail

using namespace TESCPOS_Ticket_SectionGenerators_Unit_detail;

// Returns the number of rows appended, not the size of the source: for "a", an empty string and
// "b" it appends two rows and returns 2.
int32_t ESCPOS_AddNonEmptyLines(QStringList& a_lines, const QStringList& a_source) {
    int32_t n = 0;
    for (const QString& l : a_source) AddIfNotEmpty(a_lines, l, n);
    return n;
}

// --- free texts ---

int32_t TESCPOS_Ticket_Title_Generator_Raw_Result::Add(QStringList& a_lines) const {
    // Unlike the other results here, this one is added unfiltered, so a row that came out empty
    // still takes its line on the receipt.
    a_lines.append(RowsList);
    return int32_t(RowsList.size());
}

// Prints each visible free text as a table row with a single column as wide as the whole line; no
// margins are taken off. A null section gives an empty result, not null.
std::unique_ptr<TESCPOS_Ticket_Title_Generator_Raw_Result> TESCPOS_Ticket_Title_Generator_Raw::Generate(
    const TESCPOS_Ticket_SectionIds& a_debugSections, const TESCPOS_Ticket_Section_Title* a_section,
    const TPrinterPhys* a_printer) {
    auto result = std::make_unique<TESCPOS_Ticket_Title_Generator_Raw_Result>();
    if (!a_section) return result;
    FUseDebugChar = TESCPOS_Ticket_SectionIdHelper::Exists(a_debugSections, a_section->SectionId);
    const TESCPOS_Ticket_Layout_FreeTexts& def = a_section->Definition;
    // Rows are numbered from 1 up to and including RowsInUse. The debug marker keeps that number
    // even when rows are hidden: with row 2 hidden the markers read T1 and T3.
    for (int32_t r = 1; r <= def.RowsInUse(); ++r) {
        if (!def.IsRowVisible(r)) continue;
        const TESCPOS_Ticket_Line_FreeText* row = def.GetRow(r);
        TESCPOS_ColumnDefinition column;
        column.Visible = true;
        // The style is copied into a temporary column, so the defaults filled in below do not
        // reach the layout.
        column.ValueStyle = row->Style;
        if (column.ValueStyle.Size == TTextSizeMode::tsm_NotSet) column.ValueStyle.Size = TTextSizeMode::tsm_Standard;
        if (column.ValueStyle.Align == TTextHAlign::tha_NotSet) column.ValueStyle.Align = TTextHAlign::tha_Left;
        // Must follow the size default above, because the width is asked for exactly the size that
        // the row is printed in.
        column.CharWidth = LineWidth(a_printer, column.ValueStyle.Size);
        TESCPOS_Table_Row_StringBuilder builder(0, u' ', true);
        builder.AddColumn(&column, row->Text, FUseDebugChar ? Format(u"T%d"_s, {r}) : QString());
        result->RowsList.append(builder.ToString());
    }
    return result;
}

// --- items ---

int32_t TESCPOS_Ticket_Items_Generator_Raw_Result::Add(QStringList& a_lines) const {
    // The order of these calls is the print order of the section, whatever the order in which
    // Generate filled the fields.
    int32_t n = 0;
    AddIfNotEmpty(a_lines, HLine_BeforeHeader, n);
    AddIfNotEmpty(a_lines, Header, n);
    AddIfNotEmpty(a_lines, HLine_AfterHeader, n);
    n += ESCPOS_AddNonEmptyLines(a_lines, Groups);
    n += ESCPOS_AddNonEmptyLines(a_lines, Totals);
    return n;
}

// Goes through Add, so the array has the same rows in the same order as the receipt would get,
// without the empty ones.
QStringList TESCPOS_Ticket_Items_Generator_Raw_Result::ToStringArray() const {
    QStringList out;
    (void)Add(out);
    return out;
}

TESCPOS_Ticket_Items_Generator_Raw::TESCPOS_Ticket_Items_Generator_Raw() = default;
TESCPOS_Ticket_Items_Generator_Raw::~TESCPOS_Ticket_Items_Generator_Raw() = default;

// Works in two passes over the items: the first measures the texts to settle automatic widths, the
// second builds the rows with those widths. Returns null without an items section, without values
// or when no listed column is visible, so the caller must check the result.
std::unique_ptr<TESCPOS_Ticket_Items_Generator_Raw_Result> TESCPOS_Ticket_Items_Generator_Raw::Generate(
    const TESCPOS_Ticket_SectionIds& a_debugSections, TPOSReceiptLayout* a_layout,
    const TESCPOS_Ticket_Items_Values* a_values, const TPrinterPhys* a_printer) {
    TESCPOS_Ticket_Section_Items* section = a_layout ? a_layout->Items() : nullptr;
    if (!section || !a_values) return nullptr;
    TESCPOS_Ticket_Items_ColumnDefinition& def = section->Definition;
    // The automatic widths set below never stay in the layout.
    const TRestore<TESCPOS_Ticket_Items_ColumnDefinition> restore(def);

    FUseDebugChar_Headers = TESCPOS_Ticket_SectionIdHelper::Exists(a_debugSections, S::epts_Items_Header);
    FUseDebugChar_Items = TESCPOS_Ticket_SectionIdHelper::Exists(a_debugSections, S::epts_Items_List);
    // The tests below rely on the numeric order of the enum: 0 to 2 put an item on one line, 3 and
    // 4 on two, and 0 behaves like 1. A new value inserted in between would shift these meanings.
    const int mode = int(def.UnitPrice_DisplayMode);
    if (mode > 4) ESCPOS_RaiseErrorMessage();
    const bool oneLine = mode <= 2;
    const bool unitVisible = mode == 0 || mode == 1 || mode == 3;
    const bool showVAT = a_layout->IsVATGroupCodeVisible;
    TESCPOS_ColumnDefinition& q = def.Column_Quantity;
    TESCPOS_ColumnDefinition& d = def.Column_Description;
    TESCPOS_ColumnDefinition& u = def.Column_UnitPrice;
    TESCPOS_ColumnDefinition& t = def.Column_TotalPrice;
    TESCPOS_ColumnDefinition& v = def.Column_VATGroupCode;
    // Holds the columns that share the main row and therefore compete for its width. In the
    // two-line modes quantity and unit price have a row of their own, so counting them here would
    // take room from the description.
    QList<const TESCPOS_ColumnDefinition*> listed;
    if (mode <= 1)
        listed = {&q, &d, &u, &t};
    else if (mode == 2)
        listed = {&q, &d, &t};
    else
        listed = {&d, &t};
    if (showVAT) listed.append(&v);

    struct TRowTexts {
        QString Quantity, UnitPrice, Total;
    };
    // Formats the numeric cells of one item. It reads the column widths at the time of the call,
    // so the measuring pass and the printing pass can get different texts from it.
    const auto rowTexts = [&](const TESCPOS_Ticket_Items_Values_Row& a_row) {
        TRowTexts out;
        bool overflow = false;
        // For a quantity of exactly 1 the quantity and unit price stay empty; the total alone
        // tells the price.
        if (a_row.Quantity != 1) {
            if (oneLine) {
                out.Quantity = TESCPOS_CurrencyFmtHelper::Items_RowValue_Quantity(
                    Currency(a_row.Quantity), q.ValueStyle.Qty_XSymbolMode, q.ValueStyle.Qty_XSymbol, q.CharWidth, overflow);
                if (unitVisible)
                    out.UnitPrice = TESCPOS_CurrencyFmtHelper::Items_RowValue_UnitPrice(
                        a_row.ItemUnitPrice_plusVAT, u.ValueStyle.CurrencySymbolMode, u.ValueStyle.CurrencySymbol,
                        u.CharWidth, overflow);
            } else {
                // In the two-line modes the multiplication sign is printed as a separate cell, so
                // it is left out of the quantity text, and width 0 is passed instead of the
                // column's own.
                out.Quantity = TESCPOS_CurrencyFmtHelper::Items_RowValue_Quantity(
                    Currency(a_row.Quantity), TItems_QuantityColumn_XSymbolMode::iqcxm_NotUsed, QString(), 0, overflow);
                if (unitVisible)
                    out.UnitPrice = TESCPOS_CurrencyFmtHelper::Items_RowValue_UnitPrice(
                        a_row.ItemUnitPrice_plusVAT, u.ValueStyle.CurrencySymbolMode, u.ValueStyle.CurrencySymbol, 0,
                        overflow);
            }
        }
        out.Total = TESCPOS_CurrencyFmtHelper::Items_RowValue_TotalPrice(
            a_row.ItemTotalPrice_plusVAT, t.ValueStyle.CurrencySymbolMode, t.ValueStyle.CurrencySymbol, t.CharWidth, overflow);
        return out;
    };

    // Automatic widths from the texts of all rows, measured with the widths as they stand.
    {
        int32_t longestQty = 0, longestUnit = 0, longestTotal = 0;
        for (const auto& row : a_values->ReadOnlyList()) {
            const TRowTexts texts = rowTexts(*row);
            longestQty = std::max(longestQty, int32_t(texts.Quantity.size()));
            longestUnit = std::max(longestUnit, int32_t(texts.UnitPrice.size()));
            longestTotal = std::max(longestTotal, int32_t(texts.Total.size()));
        }
        // In the one-line modes quantity and unit price get one extra character. If the longest
        // quantity text has 3 characters the column becomes 4 wide, but 3 in the two-line modes,
        // where the row is composed with explicit blanks.
        const int32_t extra = oneLine ? 1 : 0;
        if (q.CharWidth <= 0) q.CharWidth = longestQty + extra;
        if (u.CharWidth <= 0) u.CharWidth = longestUnit + extra;
        // The total gets two extra characters, so a longest text of 7 gives 9. Even a ticket
        // without items yields 2 here, which keeps this column from counting as automatic; among
        // the listed columns only the description can still have width 0.
        if (t.CharWidth <= 0) t.CharWidth = longestTotal + 2;
        if (v.CharWidth <= 0) v.CharWidth = 1;
    }

    auto result = std::make_unique<TESCPOS_Ticket_Items_Generator_Raw_Result>();
    const int32_t left = def.Margin_Left_CharWidth;
    const int32_t right = def.Margin_Right_CharWidth;
    // Looks at the captions of hidden columns too, while visibleCaption below asks for a visible
    // one. If only a hidden column has a caption, the two separator lines are set without a header
    // row between them.
    const bool hasHeader =
        std::any_of(listed.begin(), listed.end(), [](const TESCPOS_ColumnDefinition* c) { return !c->HeaderText.isEmpty(); });
    const QString before = ESCPOS_Table_FormatRow(left, right, &def.HLine_BeforeHeader, a_printer);
    const QString after = ESCPOS_Table_FormatRow(left, right, &def.HLine_AfterHeader, a_printer);

    // Has to come after the automatic widths are settled: with several columns still at 0 the call
    // would raise an error.
    const auto values = Summary(false, listed, left, right, a_printer);
    if (values->ColumnsCount == 0) return nullptr;
    // Debugging either the header or the list puts dots into both, so the column borders can be
    // compared between them.
    const QChar separator = (FUseDebugChar_Headers || FUseDebugChar_Items) ? u'.' : u' ';
    FRowStringBuilder = std::make_unique<TESCPOS_Table_Row_StringBuilder>(values->ZeroWidthColumn_SuggestedWidth, separator, true);

    if (hasHeader) {
        result->HLine_BeforeHeader = before;
        result->HLine_AfterHeader = after;
        // The header is measured again and gets its own builder, because header styles can have
        // another size than value styles and then leave another width for the automatic column.
        const auto headers = Summary(true, listed, left, right, a_printer);
        const bool visibleCaption = std::any_of(listed.begin(), listed.end(), [](const TESCPOS_ColumnDefinition* c) {
            return c->Visible && !c->HeaderText.isEmpty();
        });
        if (headers->ColumnsCount > 0 && visibleCaption) {
            const bool f = FUseDebugChar_Headers;
            TESCPOS_Table_Row_StringBuilder header(headers->ZeroWidthColumn_SuggestedWidth, separator, true);
            // The cells must be added in the same order as in the item rows below, otherwise
            // captions would stand over the wrong columns.
            header.Add_Spaces(left, Fill(f, u"L"));
            if (oneLine) header.AddColumnHeader(&q, Fill(f, u"Q"));
            header.AddColumnHeader(&d, Fill(f, u"D"));
            if (oneLine && unitVisible) header.AddColumnHeader(&u, Fill(f, u"U"));
            header.AddColumnHeader(&t, Fill(f, u"T"));
            if (showVAT) header.AddColumnHeader(&v, Fill(f, u"V"));
            header.Add_Spaces(right, Fill(f, u"R"));
            result->Header = header.ToString();
        }
    } else if (!before.isEmpty()) {
        // Without captions the two separator lines would meet with nothing between them, so one is
        // kept: the one before the header if it has content, otherwise the one after it.
        result->HLine_BeforeHeader = before;
    } else {
        result->HLine_AfterHeader = after;
    }

    const bool f = FUseDebugChar_Items;
    TESCPOS_Table_Row_StringBuilder& b = *FRowStringBuilder;
    for (const auto& row : a_values->ReadOnlyList()) {
        const TRowTexts texts = rowTexts(*row);
        if (oneLine) {
            // The builder is reused for all rows, so it must be emptied first or the previous item
            // would run into this one.
            b.Clear();
            b.Add_Spaces(left, Fill(f, u"L"));
            b.AddColumn(&q, texts.Quantity, Fill(f, u"Q"));
            b.AddColumn(&d, row->ItemDescription, Fill(f, u"D"));
            if (unitVisible) b.AddColumn(&u, texts.UnitPrice, Fill(f, u"U"));
            b.AddColumn(&t, texts.Total, Fill(f, u"T"));
            if (showVAT) b.AddColumn(&v, row->VATGroupCode, Fill(f, u"V"));
            b.Add_Spaces(right, Fill(f, u"R"));
            result->Groups.append(b.ToString());
            continue;
        }
        // In the two-line modes the row with quantity and unit price comes first, and an item with
        // quantity 1 has just the description row.
        if (row->Quantity != 1) {
            const QString sign =
                TItems_QuantityColumn_XSymbolMode_Helper::ResolveAsString(q.ValueStyle.Qty_XSymbolMode, q.ValueStyle.Qty_XSymbol);
            b.Clear();
            b.Add_Spaces(left, Fill(f, u"L"));
            b.AddColumn(&q, texts.Quantity, Fill(f, u"Q"));
            b.Add_Spaces(2, QString());
            // The sign has a field of one character and is passed as the filler of a single blank.
            // A missing symbol becomes "x", and a longer user symbol such as "pz" is cut to "p".
            b.Add_Spaces(1, sign.isEmpty() ? u"x"_s : sign.left(1));
            if (unitVisible) {
                b.Add_Spaces(2, QString());
                b.AddColumn(&u, texts.UnitPrice, Fill(f, u"U"));
            }
            b.Add_Spaces(right, Fill(f, u"R"));
            result->Groups.append(b.ToString());
        }
        b.Clear();
        b.Add_Spaces(left, Fill(f, u"L"));
        b.AddColumn(&d, row->ItemDescription, Fill(f, u"D"));
        b.AddColumn(&t, texts.Total, Fill(f, u"T"));
        if (showVAT) b.AddColumn(&v, row->VATGroupCode, Fill(f, u"V"));
        b.Add_Spaces(right, Fill(f, u"R"));
        result->Groups.append(b.ToString());
    }
    return result;
}

// --- sub-total and total ---

int32_t TESCPOS_Ticket_ItemsSubTotal_Generator_Raw_Result::Add(QStringList& a_lines) const {
    // Without discounts the first three parts are empty and drop out here, which leaves the total
    // with its separator lines.
    int32_t n = 0;
    AddIfNotEmpty(a_lines, SubTotal_HLineTop, n);
    AddIfNotEmpty(a_lines, SubTotal, n);
    n += ESCPOS_AddNonEmptyLines(a_lines, Discounts);
    AddIfNotEmpty(a_lines, Total_HLineTop, n);
    AddIfNotEmpty(a_lines, Total, n);
    AddIfNotEmpty(a_lines, Total_HLineBottom, n);
    return n;
}

QStringList TESCPOS_Ticket_ItemsSubTotal_Generator_Raw_Result::ToStringArray() const {
    QStringList out;
    (void)Add(out);
    return out;
}

// Composes margin, caption, gap, amount and margin. The amount is settled first and the caption
// gets what is left: 42 characters with margins of 1 leave 40, an amount of 5 and one blank leave
// a caption field of 34. The line is measured in the size of the caption column.
QString TESCPOS_Ticket_ItemsSubTotal_Generator_Raw::AmountRow(const TESCPOS_Ticket_Items_SubTotal_Definition* a_definition,
                                                              const TESCPOS_ColumnDefinition& a_captionColumn,
                                                              const QString& a_defaultCaption,
                                                              const TESCPOS_ColumnDefinition& a_amountColumn,
                                                              Currency a_amount, const TPrinterPhys* a_printer) const {
    const int32_t left = a_definition->Margin_Left_CharWidth;
    const int32_t right = a_definition->Margin_Right_CharWidth;
    const int32_t usable = LineWidth(a_printer, a_captionColumn.ValueStyle.Size) - left - right;
    const QString text = ESCPOS_FormatCurrency(a_amount, a_amountColumn.ValueStyle.CurrencySymbolMode,
                                               a_amountColumn.ValueStyle.CurrencySymbol, a_amountColumn.CharWidth);
    // With width 0 the amount takes just its own length; otherwise it is aligned in a field of the
    // column's width.
    const QString amount = a_amountColumn.CharWidth <= 0
                               ? text
                               : TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(text, a_amountColumn.ValueStyle.Align,
                                                                                     a_amountColumn.CharWidth);
    const QString caption = a_captionColumn.ValueTextFmt.isEmpty() ? a_defaultCaption : a_captionColumn.ValueTextFmt;
    QString captionField;
    if (!caption.isEmpty()) {
        // One character is kept free between caption and amount, but not when the amount is empty.
        // If no room remains the caption is dropped, never the amount.
        const int32_t room = usable - int32_t(amount.size()) - (amount.isEmpty() ? 0 : 1);
        if (room > 0)
            captionField = TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(caption, a_captionColumn.ValueStyle.Align, room);
    }
    // Takes up whatever the caption leaves, so the amount ends at the right margin even when there
    // is no caption.
    const int32_t gap = usable - int32_t(captionField.size()) - int32_t(amount.size());
    // Each part is replaced by letters of the same length, so the debug row shows the true extent
    // of the fields.
    if (FUseDebugChar)
        return TESCPOS_StringUtils::CreateString(u"L"_s, left) +
               TESCPOS_StringUtils::CreateString(u"T"_s, int(captionField.size())) +
               TESCPOS_StringUtils::CreateString(u"."_s, gap) +
               TESCPOS_StringUtils::CreateString(u"V"_s, int(amount.size())) + TESCPOS_StringUtils::CreateString(u"R"_s, right);
    return TESCPOS_StringUtils::Spaces(left) + captionField + TESCPOS_StringUtils::Spaces(gap) + amount +
           TESCPOS_StringUtils::Spaces(right);
}

// The sub-total block is printed when there are discounts; without them the row would just repeat
// the total. The total row is produced in either case. A null definition or null values give an
// empty result.
std::unique_ptr<TESCPOS_Ticket_ItemsSubTotal_Generator_Raw_Result> TESCPOS_Ticket_ItemsSubTotal_Generator_Raw::Generate(
    const TESCPOS_Ticket_SectionIds& a_debugSections, TESCPOS_Ticket_Items_SubTotal_Definition* a_definition,
    const TESCPOS_Ticket_Items_Values* a_values, const TPrinterPhys* a_printer) {
    auto result = std::make_unique<TESCPOS_Ticket_ItemsSubTotal_Generator_Raw_Result>();
    if (!a_definition || !a_values) return result;
    FUseDebugChar = TESCPOS_Ticket_SectionIdHelper::Exists(a_debugSections, S::epts_Items_SubTotal);
    TESCPOS_Ticket_Items_SubTotal_Definition& def = *a_definition;
    // The widths changed below belong to the caller's layout. Without these guards the amounts of
    // one ticket would fix the columns of the next.
    const TRestore<int32_t> r1(def.SubTotal_ValueColumn.CharWidth);
    const TRestore<int32_t> r2(def.Discount_ValueColumn.CharWidth);
    const TRestore<int32_t> r3(def.Column_TotalPrice.CharWidth);
    const int32_t left = def.Margin_Left_CharWidth;
    const int32_t right = def.Margin_Right_CharWidth;

    // Formats with width 0 to learn how long the amount is when no column limits it.
    const auto unlimitedLength = [](Currency a_value, const TESCPOS_ColumnDefinition& a_column) {
        return int32_t(ESCPOS_FormatCurrency(a_value, a_column.ValueStyle.CurrencySymbolMode,
                                             a_column.ValueStyle.CurrencySymbol, 0)
                           .size());
    };

    const auto& discounts = a_values->Discounts();
    if (!discounts.empty()) {
        const int aligned = int(def.SubTotal_TitleColumn.ValueStyle.IsAlignedCenterOrRight()) +
                            int(def.Discount_TitleColumn.ValueStyle.IsAlignedCenterOrRight()) +
                            int(def.Column_Description.ValueStyle.IsAlignedCenterOrRight());
        // Centred and right-aligned captions are placed in the room the amount leaves. With 40
        // usable characters, amounts of 6 and 5 leave 33 and 34, so two such captions would not
        // line up; the automatic widths are therefore replaced by measured ones.
        if (aligned > 1) {
            if (def.SubTotal_ValueColumn.CharWidth == 0)
                def.SubTotal_ValueColumn.CharWidth = unlimitedLength(a_values->SubTotal_plutVAT, def.SubTotal_ValueColumn);
            if (def.Discount_ValueColumn.CharWidth == 0) {
                int32_t widest = 0;
                for (const auto& dsc : discounts) widest = std::max(widest, unlimitedLength(dsc.Value, def.Discount_ValueColumn));
                def.Discount_ValueColumn.CharWidth = widest;
            }
            if (def.Column_TotalPrice.CharWidth == 0)
                def.Column_TotalPrice.CharWidth = unlimitedLength(a_values->Total_plutVAT, def.Column_TotalPrice);
        }
        // The amounts stand one under the other.
        const int32_t common = std::max({def.SubTotal_ValueColumn.CharWidth, def.Discount_ValueColumn.CharWidth,
                                         def.Column_TotalPrice.CharWidth});
        // The widest column wins for all three: 10, 0 and 0 become 10 each. If all are still 0,
        // they stay automatic and each amount keeps its own length.
        def.SubTotal_ValueColumn.CharWidth = common;
        def.Discount_ValueColumn.CharWidth = common;
        def.Column_TotalPrice.CharWidth = common;

        if (def.SubTotal_Line.NeedPrint()) result->SubTotal_HLineTop = ESCPOS_Table_FormatRow(left, right, &def.SubTotal_Line, a_printer);
        result->SubTotal = AmountRow(&def, def.SubTotal_TitleColumn, u"SUB TOTALE"_s, def.SubTotal_ValueColumn,
                                     a_values->SubTotal_plutVAT, a_printer);
        for (const auto& dsc : discounts)
            result->Discounts.append(
                AmountRow(&def, def.Discount_TitleColumn, u"Sconto"_s, def.Discount_ValueColumn, dsc.Value, a_printer));
    }
    if (def.Total_HLineTop.NeedPrint()) result->Total_HLineTop = ESCPOS_Table_FormatRow(left, right, &def.Total_HLineTop, a_printer);
    result->Total =
        AmountRow(&def, def.Column_Description, u"Totale"_s, def.Column_TotalPrice, a_values->Total_plutVAT, a_printer);
    if (def.Total_HLineBottom.NeedPrint())
        result->Total_HLineBottom = ESCPOS_Table_FormatRow(left, right, &def.Total_HLineBottom, a_printer);
    return result;
}

// --- payments ---

int32_t TESCPOS_Ticket_Payments_Generator_Raw_Result::Add(QStringList& a_lines) const {
    int32_t n = 0;
    AddIfNotEmpty(a_lines, Header, n);
    n += ESCPOS_AddNonEmptyLines(a_lines, Groups);
    n += ESCPOS_AddNonEmptyLines(a_lines, Totals);
    return n;
}

QStringList TESCPOS_Ticket_Payments_Generator_Raw_Result::ToStringArray() const {
    QStringList out;
    (void)Add(out);
    return out;
}

TESCPOS_Ticket_Payments_Generator_Raw::TESCPOS_Ticket_Payments_Generator_Raw() = default;
TESCPOS_Ticket_Payments_Generator_Raw::~TESCPOS_Ticket_Payments_Generator_Raw() = default;

// Builds one row for each payment or change entry, in the order of the values, and the header
// last, although Add prints it first. Returns null for a missing definition, missing values or
// when both payment columns are hidden. The definition is const, so no widths are written into it.
std::unique_ptr<TESCPOS_Ticket_Payments_Generator_Raw_Result> TESCPOS_Ticket_Payments_Generator_Raw::Generate(
    const TESCPOS_Ticket_SectionIds& a_debugSections, const TESCPOS_Ticket_Payments_ColumnsDefinition* a_definition,
    const TESCPOS_Ticket_Payments_Values* a_values, const TPrinterPhys* a_printer) {
    if (!a_definition || !a_values) return nullptr;
    const TESCPOS_Ticket_Payments_ColumnsDefinition& def = *a_definition;
    FUseDebugChar_Headers = TESCPOS_Ticket_SectionIdHelper::Exists(a_debugSections, S::epts_Pagamenti);
    FUseDebugChar_Rows = FUseDebugChar_Headers;
    const int32_t left = def.Margin_Left_CharWidth;
    const int32_t right = def.Margin_Right_CharWidth;
    const QChar separator = FUseDebugChar_Rows ? u'.' : u' ';

    const auto values = Summary(false, {&def.Column_Description, &def.Column_Value}, left, right, a_printer);
    if (values->ColumnsCount == 0) return nullptr;
    FRowStringBuilder = std::make_unique<TESCPOS_Table_Row_StringBuilder>(values->ZeroWidthColumn_SuggestedWidth, separator, true);
    std::unique_ptr<TESCPOS_Table_Row_StringBuilder> change;

    auto result = std::make_unique<TESCPOS_Ticket_Payments_Generator_Raw_Result>();
    const bool f = FUseDebugChar_Rows;
    // Shared by payment and change rows, which differ in the builder and columns passed in.
    // Emptying the builder first is needed because it still holds the previous row.
    const auto line = [&](TESCPOS_Table_Row_StringBuilder& a_b, const TESCPOS_ColumnDefinition& a_desc,
                          const TESCPOS_ColumnDefinition& a_value, const QString& a_text, Currency a_amount) {
        a_b.Clear();
        a_b.Add_Spaces(left, Fill(f, u"L"));
        a_b.AddColumn(&a_desc, a_text, Fill(f, u"D"));
        a_b.AddColumn(&a_value,
                      ESCPOS_FormatCurrency(a_amount, a_value.ValueStyle.CurrencySymbolMode, a_value.ValueStyle.CurrencySymbol,
                                            a_value.CharWidth),
                      Fill(f, u"V"));
        a_b.Add_Spaces(right, Fill(f, u"R"));
        return a_b.ToString();
    };
    for (const auto& row : a_values->ReadOnlyList()) {
        switch (row->RowType) {
            case TESCPOS_Ticket_Payment_RowType::eptirt_ConsegnatoDalCliente:
                result->Groups.append(line(*FRowStringBuilder, def.Column_Description, def.Column_Value, row->Description, row->Value));
                break;
            case TESCPOS_Ticket_Payment_RowType::eptirt_Resto: {
                // Change rows have their own columns and so their own leftover width. Their
                // builder is made at the first change row and then reused; if both change columns
                // are hidden, the row is skipped and the payments stay.
                if (!change) {
                    const auto info =
                        Summary(false, {&def.Column_Change_Description, &def.Column_Change_Value}, left, right, a_printer);
                    if (info->ColumnsCount == 0) break;
                    change = std::make_unique<TESCPOS_Table_Row_StringBuilder>(info->ZeroWidthColumn_SuggestedWidth, separator, true);
                }
                // The caption comes from the row itself, then from the column's text, and finally
                // from the built-in word, so a change row is not left without one.
                QString text = row->Description;
                if (text.isEmpty()) text = def.Column_Change_Description.ValueTextFmt;
                if (text.isEmpty()) text = u"Resto"_s;
                result->Groups.append(line(*change, def.Column_Change_Description, def.Column_Change_Value, text, row->Value));
                break;
            }
            // An unknown row type ends in an error, as leaving it out silently would make the
            // listed amounts incomplete.
            default: ESCPOS_RaiseErrorMessage();
        }
    }

    // A caption counts only if its column is visible, so the caption of a hidden column cannot
    // bring up a header row.
    const auto hasCaption = [](const TESCPOS_ColumnDefinition& c) { return c.Visible && !c.HeaderText.isEmpty(); };
    const bool h = FUseDebugChar_Headers;
    // With two captions the header is measured in the header styles, apart from the value rows,
    // since the sizes can differ.
    if (hasCaption(def.Column_Description) && hasCaption(def.Column_Value)) {
        const auto info = Summary(true, {&def.Column_Description, &def.Column_Value}, left, right, a_printer);
        TESCPOS_Table_Row_StringBuilder header(info->ZeroWidthColumn_SuggestedWidth, separator, true);
        header.Add_Spaces(left, Fill(h, u"L"));
        header.AddColumnHeader(&def.Column_Description, Fill(h, u"D"));
        header.AddColumnHeader(&def.Column_Value, Fill(h, u"V"));
        header.Add_Spaces(right, Fill(h, u"R"));
        result->Header = header.ToString();
    } else if (hasCaption(def.Column_Description) || hasCaption(def.Column_Value)) {
        const bool isDescription = hasCaption(def.Column_Description);
        // A lone caption gets the whole line between the margins, for example 38 of 42 characters
        // with margins of 2, so its alignment applies to the full width. The column is copied
        // because the widened width must not reach the definition.
        TESCPOS_ColumnDefinition only = isDescription ? def.Column_Description : def.Column_Value;
        only.CharWidth = LineWidth(a_printer, only.HeaderStyle.Size) - left - right;
        // The builder gets 0 as automatic width because the single column has just been given an
        // explicit one.
        TESCPOS_Table_Row_StringBuilder header(0, separator, true);
        header.Add_Spaces(left, Fill(h, u"L"));
        header.AddColumnHeader(&only, Fill(h, isDescription ? u"D" : u"V"));
        header.Add_Spaces(right, Fill(h, u"R"));
        result->Header = header.ToString();
    }
    return result;
}
