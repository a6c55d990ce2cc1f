/*
 * Lays out a horizontal VAT table as finished text lines. Generate measures the amounts, moves the
 * amount columns' widths in a TWidths until the name column gets a usable rest of the printer's
 * line, and then formats the header, the group lines and the totals with those same widths. The
 * result holds the strings, and its Add appends them to a ticket's lines in printing order,
 * leaving out the empty ones. TWidths::Used and the lineOf lambda must count separators alike, or
 * the printed lines no longer match the fitted width. Callers must test the returned pointer,
 * which is null when no fit is found.
 */
#include "Printing/TESCPOS_VATTable_Generator_Unit.h"

#include <algorithm>
#include <array>

#include "Printing/TESCPOS_Ticket_Values_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace TESCPOS_VATTable_Generator_Unit_detail {

// The widths of the name and the three amount columns, with which of them print.
struct TWidths {
    // The group code takes exactly one character, which is why Generate refuses longer codes when
    // this is on.
    bool ShowCode = false;
    std::array<bool, 4> Prints{};   // name, taxable, VAT, total
    std::array<int32_t, 4> Width{};  // the name's is the free width once fitted
    int32_t Left = 0;
    int32_t Right = 0;

    // Everything on the line except the name's own text: margins, code, separators and printed
    // amounts. The name's separator is counted although its width is not. With the code, no
    // margins and three amounts of 8 this gives 1 + 1 + 3 * 9 = 29.
    int32_t Used() const {
        int32_t used = std::max(0, Left);
        bool before = ShowCode;
        if (ShowCode) used += 1;
        for (size_t i = 0; i < 4; ++i) {
            if (!Prints[i]) continue;
            if (before) used += 1;
            before = true;
            if (i > 0) used += Width[i];
        }
        return used + std::max(0, Right);
    }
    // Moves the three amount widths together, printed or not, so the free width changes by the
    // number of printed amounts for each step of one.
    void Grow(int32_t a_by) {
        for (size_t i = 1; i < 4; ++i) Width[i] += a_by;
    }
};

// Works on a copy of the style, so the column's alignment replaces the one in the definition
// without changing the definition.
QString Cell(const QString& a_text, int32_t a_width, const TESCPOS_Ticket_Line_FreeText& a_freeText, TTextHAlign a_align) {
    TESCPOS_Ticket_Part_Text_OneLine style = a_freeText.Style;
    style.Align = a_align;
    TESCPOS_Table_Row_StringBuilder field(0, u' ', false);
    field.AddField(a_text, a_width, style);
    return field.ToString();
}

// Measuring passes width 0; the final formatting passes the fitted column width.
QString Amount(Currency a_value, const TESCPOS_Ticket_Line_FreeText& a_freeText, int32_t a_width) {
    return ESCPOS_FormatCurrency(a_value, a_freeText.Style.CurrencySymbolMode, a_freeText.Style.CurrencySymbol, a_width);
}

}  // namespace TESCPOS_VATTable_Generator_Unit_detail

using namespace TESCPOS_VATTable_Generator_Unit_detail;

// Returns how many lines were really appended, taken from the list's growth, so skipped empty
// strings are not counted.
int32_t TESCPOS_HorizontalVATTable_GeneratorResult::Add(QStringList& a_lines) const {
    const int32_t before = int32_t(a_lines.size());
    for (const QString* l : {&Title_HLineTop, &Title, &HLine_Top, &Header, &HeaderLineBottom})
        if (!l->isEmpty()) a_lines.append(*l);
    ESCPOS_AddNonEmptyLines(a_lines, Groups);
    for (const QString* l : {&TotalsLineTop, &Totals, &HLine_Bottom})
        if (!l->isEmpty()) a_lines.append(*l);
    return int32_t(a_lines.size()) - before;
}

QStringList TESCPOS_HorizontalVATTable_GeneratorResult::ToStringArray() const {
    QStringList out;
    (void)Add(out);
    return out;
}

std::unique_ptr<TESCPOS_HorizontalVATTable_GeneratorResult> TESCPOS_VATTable_Generator::Generate(
    const TESCPOS_Ticket_SectionIds& a_debugSections, const TESCPOS_VATTable_Horizontal_Definition* a_definition,
    const TESCPOS_VATTableValues* a_values, const TPrinterPhys* a_printer, bool a_showGroupCode) {
    // The three pointers are needed for the whole layout, so a missing one raises instead of
    // returning null, which is kept for widths that do not fit.
    if (!a_definition || !a_values || !a_printer) ESCPOS_RaiseErrorMessage();
    const TESCPOS_VATTable_Horizontal_Definition& def = *a_definition;
    // Set again on each call from the debug sections, so nothing carries over from an earlier
    // table.
    FUseDebugChar_Headers = TESCPOS_Ticket_SectionIdHelper::Exists(a_debugSections, TESCPOS_Ticket_SectionId::epts_VAT_TableH);
    FUseDebugChar_Items = FUseDebugChar_Headers;
    FUseDebugChar_Totals = FUseDebugChar_Headers;

    // The three arrays share one index order with Prints and Width: 0 name, 1 taxable, 2 VAT, 3
    // total.
    const std::array<const TESCPOS_Ticket_Line_FreeText*, 4> rows = {&def.RowRows_Name, &def.RowRows_Imponibile,
                                                                     &def.RowRows_Imposta, &def.RowRows_Totale};
    const std::array<const TESCPOS_Ticket_Line_FreeText*, 4> heads = {&def.RowHeaders_Name, &def.RowHeaders_Imponibile,
                                                                      &def.RowHeaders_Imposta, &def.RowHeaders_Totale};
    const std::array<const TESCPOS_Ticket_Line_FreeText*, 4> totals = {&def.RowTotals_Header, &def.RowTotals_Imponibile,
                                                                       &def.RowTotals_Imposta, &def.RowTotals_Totale};
    TWidths w;
    w.ShowCode = a_showGroupCode;
    w.Left = def.Margin_Left_CharWidth;
    w.Right = def.Margin_Right_CharWidth;
    // The group rows alone decide which columns exist; the header and the totals follow them,
    // whatever their own Print flags say.
    for (size_t i = 0; i < 4; ++i) w.Prints[i] = rows[i]->Print;

    // 1. The longest amount text of the printed columns, the sums too when there are groups to sum.
    int32_t measure = 0;
    const auto measureAmounts = [&](const std::array<Currency, 3>& a_amounts,
                                    const std::array<const TESCPOS_Ticket_Line_FreeText*, 4>& a_styles) {
        // Index 0 is the name, which has no amount, hence the shift by one into a_amounts.
        for (size_t i = 1; i < 4; ++i)
            if (w.Prints[i]) measure = std::max(measure, int32_t(Amount(a_amounts[i - 1], *a_styles[i], 0).size()));
    };
    for (const auto& t : a_values->Taxables()) measureAmounts({t->Taxable, t->VATValue, t->Total}, rows);
    Currency sumTaxable, sumVAT, sumTotal;
    a_values->GetTaxableTotals(sumTaxable, sumVAT, sumTotal);
    // Same condition as the totals line further down: the sums are often the longest amounts and
    // must count whenever they are printed.
    if (a_values->GetGroupsCount() > 1) measureAmounts({sumTaxable, sumVAT, sumTotal}, totals);

    // 2. Set widths stay, the others start at the common measure.
    for (size_t i = 1; i < 4; ++i) w.Width[i] = rows[i]->CharWidth > 0 ? rows[i]->CharWidth : measure;
    const int32_t lineWidth = a_printer->GetCharactersPerLine_fontA(TTextSizeMode::tsm_Standard);
    // Zero or less means no minimum. It is obeyed only when the taxable column prints.
    const int32_t nameMinimum = def.RowRows_Name.CharWidth;
    const auto freeWidth = [&] { return lineWidth - w.Used(); };
    // True from zero downwards, not just below it: a printed amount needs at least one character.
    const auto anyPrintedNegative = [&] {
        for (size_t i = 1; i < 4; ++i)
            if (w.Prints[i] && w.Width[i] < 1) return true;
        return false;
    };

    bool fits = true;
    // The amounts first widen until fewer than 12 characters are free. With 29 of 42 used, 13 are
    // free; one step makes the amounts 9 wide and leaves 10 for the name.
    if (w.Prints[1]) {
        while (freeWidth() >= 12) w.Grow(1);
        // Then they shrink until the name has at least 4 characters and its minimum. Three amounts
        // of 9 with 2 free become 8 wide with 5 free. The loop ends because a printed width sooner
        // or later falls below 1.
        while (freeWidth() <= 3 || (nameMinimum > 0 && freeWidth() < nameMinimum)) {
            w.Grow(-1);
            if (anyPrintedNegative()) {
                fits = false;
                break;
            }
        }
        w.Width[0] = freeWidth();
    } else if (!w.Prints[2] && !w.Prints[3]) {
        // No printed amount can change the used width: the name takes what is free.
        w.Width[0] = freeWidth();
    } else {
        // The name is made exactly one character wide.
        for (;;) {
            const int32_t free = freeWidth();
            if (free == 1) break;
            // With two printed amounts a step takes 2 characters, so 2 free become 0 and the exact
            // width of 1 is jumped over; the VAT column then gives one character back.
            if (free > 1) {
                w.Grow(1);
                continue;
            }
            if (!w.Prints[2]) {
                fits = false;  // only the VAT column is shrunk here
                break;
            }
            w.Width[1] -= 1;
            if (freeWidth() <= 0) w.Width[2] -= 1;
            if (anyPrintedNegative()) {
                fits = false;
                break;
            }
        }
        w.Width[0] = 1;
    }
    // Every printed column keeps at least one character.
    if (!fits || anyPrintedNegative() || (w.Prints[0] && w.Width[0] < 1)) return nullptr;

    auto result = std::make_unique<TESCPOS_HorizontalVATTable_GeneratorResult>();
    const int32_t left = def.Margin_Left_CharWidth;
    const int32_t right = def.Margin_Right_CharWidth;
    // The title is aligned over the full line of its own text size, since a larger size holds
    // fewer characters; the margins are not taken off.
    if (def.Title.NeedPrint()) {
        result->Title_HLineTop = ESCPOS_Table_FormatRow(left, right, &def.HLine_TitleTop, a_printer);
        result->Title = TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(
            def.Title.Text, def.Title.Style.Align, a_printer->GetCharactersPerLine_fontA(def.Title.Style.Size));
    }
    result->HLine_Top = ESCPOS_Table_FormatRow(left, right, &def.HLine_Top, a_printer);

    // A line of cells: the code's place, the name and the printed amounts, separated by one space
    // (or a dot when filled).
    const auto lineOf = [&](const QString& a_code, const std::array<QString, 4>& a_texts,
                            const std::array<const TESCPOS_Ticket_Line_FreeText*, 4>& a_styles, bool a_fill) {
        // In filled mode letters stand for the text, so the printout shows the column borders: L
        // and R for margins, C for the code, N, T, V, T for the columns.
        const QString sep = a_fill ? u"."_s : u" "_s;
        QString out = a_fill ? TESCPOS_StringUtils::CreateString(u"L"_s, left) : TESCPOS_StringUtils::Spaces(left);
        bool before = false;
        if (w.ShowCode) {
            out += a_fill ? u"C"_s : Cell(a_code, 1, *a_styles[0], TTextHAlign::tha_Left);
            before = true;
        }
        static constexpr std::array<const char16_t*, 4> kMarkers = {u"N", u"T", u"V", u"T"};
        for (size_t i = 0; i < 4; ++i) {
            if (!w.Prints[i]) continue;
            if (before) out += sep;
            before = true;
            // The cell is built in filled mode too, because its real length sets how many marker
            // letters are written.
            const QString cell =
                Cell(a_texts[i], w.Width[i], *a_styles[i], i == 0 ? TTextHAlign::tha_Left : TTextHAlign::tha_Right);
            out += a_fill ? TESCPOS_StringUtils::CreateString(QString::fromUtf16(kMarkers[i]), int(cell.size())) : cell;
        }
        out += a_fill ? TESCPOS_StringUtils::CreateString(u"R"_s, right) : TESCPOS_StringUtils::Spaces(right);
        return out;
    };

    // A blank stands in the code's place, so the headings stay above their columns.
    result->Header = lineOf(u" "_s, {heads[0]->Text, heads[1]->Text, heads[2]->Text, heads[3]->Text}, heads, false);
    result->HeaderLineBottom = ESCPOS_Table_FormatRow(left, right, &def.HLine_AfterHeadersRow, a_printer);

    for (const TESCPOS_VATTable_Item_Group* g : a_values->GetGroups_SortedAZ()) {
        if (a_showGroupCode && g->GroupCode.size() != 1) ESCPOS_RaiseErrorMessage();
        // A group without its taxable entry shows zero amounts.
        const TESCPOS_VATTable_Item_Taxable* t = a_values->FindTaxable_byGroupCode(g->GroupCode);
        const Currency taxable = t ? t->Taxable : Currency();
        const Currency vat = t ? t->VATValue : Currency();
        const Currency total = t ? t->Total : Currency();
        result->Groups.append(lineOf(g->GroupCode,
                                     {g->GroupName, Amount(taxable, def.RowRows_Imponibile, w.Width[1]),
                                      Amount(vat, def.RowRows_Imposta, w.Width[2]), Amount(total, def.RowRows_Totale, w.Width[3])},
                                     rows, FUseDebugChar_Items));
    }
    // With a single group the totals would repeat its line, so both strings stay empty and Add
    // skips them.
    if (result->Groups.size() > 1) {
        result->TotalsLineTop = ESCPOS_Table_FormatRow(left, right, &def.HLine_BeforeTotalsRow, a_printer);
        result->Totals = lineOf(u" "_s,
                                {def.RowTotals_Header.Text, Amount(sumTaxable, def.RowTotals_Imponibile, w.Width[1]),
                                 Amount(sumVAT, def.RowTotals_Imposta, w.Width[2]), Amount(sumTotal, def.RowTotals_Totale, w.Width[3])},
                                totals, false);
    }
    result->HLine_Bottom = ESCPOS_Table_FormatRow(left, right, &def.HLine_Bottom, a_printer);
    return result;
}
