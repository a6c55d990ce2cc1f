/*
 * Builds the text rows of a pre-bill from the layout, the ticket's values and the printer's line
 * width. The three generating methods first call Prepare, which sets the debug flags that the row
 * formatting reads, so no row may be formatted before it. Fixed texts go through PrecontoLine, the
 * payments table comes from a payments generator, and the paid and due amounts from the shared
 * amount row function. Results are plain lists of rows in which an empty string stands for a blank
 * line on the receipt.
 */
#include "Printing/TESCPOS_Ticket_Preconto_Generator_Unit.h"

#include <algorithm>

#include "Printing/TESCPOS_Ticket_Values_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace TESCPOS_Ticket_Preconto_Generator_Unit_detail {

// Both outputs are written in every case, as 0 for a null layout or one without a payments
// section. Sharing these margins keeps the pre-bill texts in line with the payments table, which
// reads them from the same definition.
void Margins(const TPOSReceiptLayout* a_layout, int32_t& a_left, int32_t& a_right) {
    const TESCPOS_Ticket_Section_Payments* p = a_layout ? a_layout->Payments() : nullptr;
    a_left = p ? p->Definition.Margin_Left_CharWidth : 0;
    a_right = p ? p->Definition.Margin_Right_CharWidth : 0;
}

}  // namespace TESCPOS_Ticket_Preconto_Generator_Unit_detail

using namespace TESCPOS_Ticket_Preconto_Generator_Unit_detail;

int32_t TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result::Add(QStringList& a_lines) const {
    a_lines.append(RowsList);
    return int32_t(RowsList.size());
}

TESCPOS_Ticket_PrecontoTitle_Generator_Raw::TESCPOS_Ticket_PrecontoTitle_Generator_Raw() = default;
TESCPOS_Ticket_PrecontoTitle_Generator_Raw::~TESCPOS_Ticket_PrecontoTitle_Generator_Raw() = default;

// Both flags follow the title section id, so the payment and closing rows show debug letters when
// the title is debugged. The payments table is different: it looks for its own id in
// a_debugSections.
void TESCPOS_Ticket_PrecontoTitle_Generator_Raw::Prepare(const TESCPOS_Ticket_SectionIds& a_debugSections) {
    FUseDebugChar_Headers = TESCPOS_Ticket_SectionIdHelper::Exists(a_debugSections, TESCPOS_Ticket_SectionId::epts_Title);
    FUseDebugChar_Rows = FUseDebugChar_Headers;
    FRowStringBuilder = std::make_unique<TESCPOS_Table_Row_StringBuilder>(0, FUseDebugChar_Rows ? u'.' : u' ', true);
}

// Aligns the text in the field between the margins, all counted in characters of the text's own
// size: 42 characters per line with margins of 2 and 3 leave a field of 37. A null printer or an
// unknown size raises an error.
QString TESCPOS_Ticket_PrecontoTitle_Generator_Raw::PrecontoLine(const TESCPOS_Ticket_Line_FreeText& a_freeText,
                                                                 const TPOSReceiptLayout* a_layout,
                                                                 const TPrinterPhys* a_printer) const {
    if (!a_printer) ESCPOS_RaiseErrorMessage();
    TTextSizeMode size = a_freeText.Style.Size;
    // An unset size becomes standard before the printer is asked how many characters fit on a
    // line.
    switch (size) {
        case TTextSizeMode::tsm_NotSet:
        case TTextSizeMode::tsm_Standard: size = TTextSizeMode::tsm_Standard; break;
        case TTextSizeMode::tsm_DoubleWidht:
        case TTextSizeMode::tsm_DoubleHeight:
        case TTextSizeMode::tsm_DoubleWH: break;
        default: ESCPOS_RaiseErrorMessage();
    }
    const TTextHAlign align = a_freeText.Style.Align == TTextHAlign::tha_NotSet ? TTextHAlign::tha_Left : a_freeText.Style.Align;
    int32_t left = 0, right = 0;
    Margins(a_layout, left, right);
    const int32_t usable = a_printer->GetCharactersPerLine_fontA(size) - left - right;
    const bool f = FUseDebugChar_Rows;
    QString text = TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(a_freeText.Text, align, usable);
    // The letters replace the text after it has been aligned, so a debug row is as long as the
    // real one and shows where margins and field meet.
    if (f) text = TESCPOS_StringUtils::CreateString(u"T"_s, int(text.size()));
    return (f ? TESCPOS_StringUtils::CreateString(u"L"_s, left) : TESCPOS_StringUtils::Spaces(left)) + text +
           (f ? TESCPOS_StringUtils::CreateString(u"R"_s, right) : TESCPOS_StringUtils::Spaces(right));
}

std::unique_ptr<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result> TESCPOS_Ticket_PrecontoTitle_Generator_Raw::GenerateTitle(
    const TESCPOS_Ticket_SectionIds& a_debugSections, const TPOSReceiptLayout* a_layout,
    const TESCPOS_Ticket_Values* a_values, const TPrinterPhys* a_printer) {
    (void)a_values;
    Prepare(a_debugSections);
    auto result = std::make_unique<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result>();
    if (const TESCPOS_Ticket_Section_Preconto* p = a_layout ? a_layout->Preconto() : nullptr)
        result->RowsList.append(PrecontoLine(p->Definition.Titolo, a_layout, a_printer));
    return result;
}

std::unique_ptr<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result>
TESCPOS_Ticket_PrecontoTitle_Generator_Raw::GenerateRitirareScontrinoAllaCassa(const TESCPOS_Ticket_SectionIds& a_debugSections,
                                                                               const TPOSReceiptLayout* a_layout,
                                                                               const TESCPOS_Ticket_Values* a_values,
                                                                               const TPrinterPhys* a_printer) {
    (void)a_values;
    Prepare(a_debugSections);
    auto result = std::make_unique<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result>();
    if (const TESCPOS_Ticket_Section_Preconto* p = a_layout ? a_layout->Preconto() : nullptr) {
        result->RowsList.append(PrecontoLine(p->Definition.RitirareLoScontrinoAllaCassa_Row1, a_layout, a_printer));
        result->RowsList.append(PrecontoLine(p->Definition.RitirareLoScontrinoAllaCassa_Row2, a_layout, a_printer));
    }
    return result;
}

// Lists the payments, or prints the text for none, and puts the amounts below. A missing pre-bill
// section or missing values give an empty result, not null, so callers can add it unchecked.
std::unique_ptr<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result> TESCPOS_Ticket_PrecontoTitle_Generator_Raw::GeneratePayments(
    const TESCPOS_Ticket_SectionIds& a_debugSections, const TPOSReceiptLayout* a_layout,
    const TESCPOS_Ticket_Values* a_values, const TPrinterPhys* a_printer) {
    Prepare(a_debugSections);
    auto result = std::make_unique<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result>();
    const TESCPOS_Ticket_Section_Preconto* section = a_layout ? a_layout->Preconto() : nullptr;
    if (!section || !a_values) return result;
    const TESCPOS_Ticket_Layout_Preconto& texts = section->Definition;
    const TESCPOS_Ticket_Section_Payments* payments = a_layout->Payments();
    int32_t left = 0, right = 0;
    Margins(a_layout, left, right);
    QStringList& lines = result->RowsList;

    const int32_t count = a_values->Payments()->GetCount_SoloPagamenti_NonEliminati();
    if (count == 0) {
        lines.append(PrecontoLine(texts.NessunPagamentoRicevuto, a_layout, a_printer));
        lines.append(QString());
    } else {
        lines.append(PrecontoLine(texts.ElencoDeiPagamenti, a_layout, a_printer));
        if (texts.HLine_AfterPaymentsHeadersRow.Print) {
            const QString rule = ESCPOS_Table_FormatRow(left, right, &texts.HLine_AfterPaymentsHeadersRow, a_printer);
            if (!rule.isEmpty()) lines.append(rule);
        }
        if (payments) {
            TESCPOS_Ticket_Payments_Generator_Raw table;
            // The table is null when neither of its columns is visible; the heading above and the
            // blank line below are printed even then.
            if (const auto r = table.Generate(a_debugSections, &payments->Definition, a_values->Payments(), a_printer))
                (void)r->Add(lines);
        }
        lines.append(QString());
    }

    // The two totals take their currency symbol from the value column of the payments table, so
    // they match the amounts listed above them.
    const TESCPOS_Ticket_Part_Text_OneLine* valueStyle = payments ? &payments->Definition.Column_Value.ValueStyle : nullptr;
    const TCurrencySymbolMode mode = valueStyle ? valueStyle->CurrencySymbolMode : TCurrencySymbolMode::csm_NotUsed;
    const QString userText = valueStyle ? valueStyle->CurrencySymbol : QString();
    const int32_t widest = ESCPOS_Table_ColumnWidths(
        {a_values->GetPreconto_TotalePagato(), a_values->GetPreconto_RimaneDaPagare()}, mode, userText);
    // Both amounts share one width and so stand in one column: a measured width of 8 becomes 9,
    // and a measured 0 falls back to 12.
    const int32_t amountWidth = widest > 0 ? widest + 1 : 12;
    const bool f = FUseDebugChar_Headers;
    // The rule and the paid total appear from two payments on, since a single payment already
    // shows the paid amount in its own row. The amount still due is printed for any count.
    if (count > 1) {
        if (texts.LineaOrizzontaleFineElencoPagamenti.Print) {
            const QString rule = ESCPOS_Table_FormatRow(left, right, &texts.LineaOrizzontaleFineElencoPagamenti, a_printer);
            if (!rule.isEmpty()) lines.append(rule);
        }
        lines.append(ESCPOS_Table_FormatAmountRow(f, a_printer, left, right, &texts.Pagato,
                                                  a_values->GetPreconto_TotalePagato(), amountWidth, mode, userText));
    }
    lines.append(ESCPOS_Table_FormatAmountRow(f, a_printer, left, right, &texts.DaPagare,
                                              a_values->GetPreconto_RimaneDaPagare(), amountWidth, mode, userText));
    lines.append(QString());
    return result;
}
