/*
 * The parts of the document append to one shared QStringList, so the order of the calls in
 * Generate is the order on paper. Generate takes the sections from the layout, hands them with the
 * matching values to their generators and lets the returned results add their lines; the
 * identification rows and the number of items are formatted by two helpers here. Several blank
 * lines depend on whether a block added something. CreatePrintDocument is separate from this text
 * path: it keeps the printer's settings and a byte buffer in members, sends the setup commands,
 * then calls CreateContent, whose bytes follow them in the same buffer.
 */
#include "Printing/TESCPOS_Ticket_Generator_Raw_Unit.h"

#include <algorithm>
#include <utility>

#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Printing/TESCPOS_Ticket_Preconto_Generator_Unit.h"
#include "Printing/TESCPOS_Ticket_Values_Unit.h"
#include "Printing/TESCPOS_VATTable_Generator_Unit.h"
#include "Printing/TPOSPrintersCfg_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace TESCPOS_Ticket_Generator_Raw_Unit_detail {

// Matched literally, case and spaces included. A caption that contains it decides itself where the
// count stands; otherwise AddItemsCount puts the count in front.
const QString kItemsCountMacro = u"{Numero di articoli}"_s;

void AddIdentification(QStringList& a_lines, TPOSReceiptLayout* a_layout, const TESCPOS_Ticket_Values* a_values,
                       const TPrinterPhys* a_printer, TESCPOS_Ticket_PrintAs a_printAs) {
    const TESCPOS_Ticket_Section_TicketIdentification* section = a_layout->TicketIdentification();
    if (!section) return;
    const TESCPOS_TicketLayout_TicketIdentification& def = section->Definition;
    const int32_t left = def.Margin_Left_CharWidth;
    const int32_t right = def.Margin_Right_CharWidth;
    // Only the first character of the separator's text is passed on, so a text of "=-=" gives a
    // line based on "=".
    if (def.HLine_Top.NeedPrint())
        a_lines.append(ESCPOS_Table_FormatSeparatorRow(false, a_printer, left, right, def.HLine_Top.Text.left(1)));
    const std::pair<const TESCPOS_Ticket_Line_FreeText*, const TESCPOS_Ticket_Line_FreeText*> rows[] = {
        {&def.Row1_Left, &def.Row1_Right}, {&def.Row2_Left, &def.Row2_Right}, {&def.Row3_Left, &def.Row3_Right}};
    for (const auto& [l, r] : rows) {
        // One printable half is enough for the row; it is left out only when neither half needs
        // printing. An empty result from the formatter is dropped too, so an unused row leaves no
        // gap.
        if (!l->NeedPrint() && !r->NeedPrint()) continue;
        const QString row = ESCPOS_Table_FormatDataRow(false, a_printer, a_layout, left, right, l, r, a_values, a_printAs);
        if (!row.isEmpty()) a_lines.append(row);
    }
    if (def.HLine_Bottom.NeedPrint())
        a_lines.append(ESCPOS_Table_FormatSeparatorRow(false, a_printer, left, right, def.HLine_Bottom.Text.left(1)));
}

void AddItemsCount(QStringList& a_lines, const TPOSReceiptLayout* a_layout, const TESCPOS_Ticket_Values* a_values,
                   const TPrinterPhys* a_printer) {
    const TESCPOS_Ticket_Section_ItemsCount* section = a_layout->ItemsCount();
    if (!section || !section->Visible) return;
    const TESCPOS_Ticket_ItemsCount_Definition& def = section->Definition;
    const int32_t left = def.Margin_Left_CharWidth;
    const int32_t right = def.Margin_Right_CharWidth;
    if (def.HLineTop.NeedPrint()) {
        const QString line = ESCPOS_Table_FormatRow(left, right, &def.HLineTop, a_printer);
        if (!line.isEmpty()) a_lines.append(line);
    }
    const TESCPOS_Ticket_Part_Text_OneLine& style = def.Column_ItemsCount_Singular.ValueStyle;
    // The line length depends on the text size, and one style, the singular column's, serves both
    // captions. Negative margins count as 0 here: 48 characters with margins 2 and 2 leave 44,
    // with margins -1 and 2 they leave 46.
    const int32_t usable =
        a_printer->GetCharactersPerLine_fontA(style.Size) - std::max(0, left) - std::max(0, right);
    const int32_t total = a_values->Items()->GetTotalQuantity();
    bool overflow = false;
    const QString quantity = TESCPOS_CurrencyFmtHelper::Items_RowValue_Quantity(
        Currency(total), TItems_QuantityColumn_XSymbolMode::iqcxm_NotUsed, QString(), 0, overflow);
    // Only a total of exactly 1 takes the singular; 0 takes the plural.
    QString caption = total == 1 ? def.GetItemsCountText_Singular() : def.GetItemsCountText_Plural();
    if (caption.isEmpty()) return;
    QString text;
    int32_t room = usable;
    if (caption.contains(kItemsCountMacro)) {
        caption.replace(kItemsCountMacro, quantity);
    } else {
        // Without the macro the count and one space come first, and only the caption is shortened
        // to fit. With 44 usable characters and a quantity formatted as "3", the caption may take
        // 42.
        text = quantity + u' ';
        room = usable - int32_t(quantity.size()) - 1;
    }
    if (room > 0) text += caption.left(room);
    a_lines.append(TESCPOS_StringUtils::Spaces(left) + TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(text, style.Align, usable) +
                   TESCPOS_StringUtils::Spaces(right));
    if (def.HLineBottom.NeedPrint()) {
        const QString line = ESCPOS_Table_FormatRow(left, right, &def.HLineBottom, a_printer);
        if (!line.isEmpty()) a_lines.append(line);
    }
}

}  // namespace TESCPOS_Ticket_Generator_Raw_Unit_detail

using namespace TESCPOS_Ticket_Generator_Raw_Unit_detail;

// The arguments are checked before the first line is made. From then on the sequence is title,
// identification, pre-bill title, dash line, items, sub-total, payments, VAT table, number of
// items, dash line and closing text; receipt and pre-bill differ in the payments block and the
// closing text, and only the pre-bill has its own title.
QStringList TESCPOS_Ticket_Generator_Raw::Generate(const TESCPOS_Ticket_SectionIds& a_debugSections,
                                                   TESCPOS_Ticket_PrintAs a_printAs, TPOSReceiptLayout* a_layout,
                                                   const TESCPOS_Ticket_Values* a_values, const TPrinterPhys* a_printer) {
    if (!a_layout || !a_values || !a_printer) ESCPOS_RaiseErrorMessage();
    const bool receipt = a_printAs == TESCPOS_Ticket_PrintAs::eptpas_ScontrinoPOS;
    const bool prebill = a_printAs == TESCPOS_Ticket_PrintAs::eptpas_PrecontoPOS;
    if (!receipt && !prebill) ESCPOS_RaiseErrorMessage();
    const int32_t width = a_printer->GetCharactersPerLine_fontA(TTextSizeMode::tsm_Standard);
    // A blank line is a full line of spaces at standard size, unlike the empty strings put around
    // the pre-bill payments.
    const QString blank = TESCPOS_StringUtils::Spaces(width);
    QStringList lines;

    if (const TESCPOS_Ticket_Section_Title* title = a_layout->Title()) {
        TESCPOS_Ticket_Title_Generator_Raw g;
        if (g.Generate(a_debugSections, title, a_printer)->Add(lines) > 0) lines.append(blank);
    }
    AddIdentification(lines, a_layout, a_values, a_printer, a_printAs);
    // Declared outside the branches because the same object makes three pre-bill blocks at
    // different points: the title here, the payments after the sub-total and the closing rows at
    // the end.
    TESCPOS_Ticket_PrecontoTitle_Generator_Raw prebillGenerator;
    if (prebill) (void)prebillGenerator.GenerateTitle(a_debugSections, a_layout, a_values, a_printer)->Add(lines);
    ESCPOS_Table_DashLine(lines, width);
    lines.append(blank);
    {
        TESCPOS_Ticket_Items_Generator_Raw g;
        if (const auto r = g.Generate(a_debugSections, a_layout, a_values->Items(), a_printer)) (void)r->Add(lines);
    }
    if (TESCPOS_Ticket_Section_SubTotal* subTotal = a_layout->SubTotal()) {
        TESCPOS_Ticket_ItemsSubTotal_Generator_Raw g;
        (void)g.Generate(a_debugSections, &subTotal->Definition, a_values->Items(), a_printer)->Add(lines);
    }
    lines.append(blank);
    if (receipt) {
        if (const TESCPOS_Ticket_Section_Payments* payments = a_layout->Payments()) {
            TESCPOS_Ticket_Payments_Generator_Raw g;
            // The generator may return no result, which is tested before Add. The blank line
            // follows only when lines were added, so an empty payments block leaves no double gap.
            if (const auto r = g.Generate(a_debugSections, &payments->Definition, a_values->Payments(), a_printer))
                if (r->Add(lines) > 0) lines.append(blank);
        }
    } else {
        lines.append(QString());
        if (prebillGenerator.GeneratePayments(a_debugSections, a_layout, a_values, a_printer)->Add(lines) > 0)
            lines.append(QString());
    }
    if (const TESCPOS_Ticket_Section_VATTableH* vat = a_layout->VATTable(); vat && vat->Visible) {
        TESCPOS_VATTable_Generator g;
        if (const auto r = g.Generate(a_debugSections, &vat->Definition, a_values->VATTable(), a_printer,
                                      a_layout->IsVATGroupCodeVisible))
            if (r->Add(lines) > 0) lines.append(blank);
    }
    AddItemsCount(lines, a_layout, a_values, a_printer);
    ESCPOS_Table_DashLine(lines, width);
    if (receipt) {
        if (const TESCPOS_Ticket_Section_Title* salutation = a_layout->Salutation()) {
            TESCPOS_Ticket_Title_Generator_Raw g;
            if (g.Generate(a_debugSections, salutation, a_printer)->Add(lines) > 0) lines.append(blank);
        }
    } else {
        (void)prebillGenerator.GenerateRitirareScontrinoAllaCassa(a_debugSections, a_layout, a_values, a_printer)->Add(lines);
    }
    return lines;
}

IESCPOSGenerator::~IESCPOSGenerator() = default;

TESCPOSGeneratorBase::TESCPOSGeneratorBase() : FBS(std::make_unique<TESCPOS_BytesBuilder>()) {}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and destroying them needs the complete types from the includes above.
TESCPOSGeneratorBase::~TESCPOSGeneratorBase() = default;

QByteArray TESCPOSGeneratorBase::CreatePrintDocument(const TPOSPrintersCfg_Item* a_printerCfg, const std::any& a_content) {
    if (!a_printerCfg) ESCPOS_RaiseErrorMessage();
    // The clone belongs to this object, so CreateContent can read FPrinterCfg without depending on
    // the caller's configuration. It stays until the next call replaces it.
    FPrinterCfg = a_printerCfg->DeepClone();
    FCodePage_asESCPOSn = FPrinterCfg->FCodePage_asESCPOSn;
    if (FCodePage_asESCPOSn < 0) FCodePage_asESCPOSn = TPOSPrinter_CodePage_Helper::GetDefaultESCPOSn_forCurrentLocale();
    FPrinterCodePage = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(FCodePage_asESCPOSn, -1);
    // One document per call: a second call does not repeat the first one's bytes.
    FBS = std::make_unique<TESCPOS_BytesBuilder>();
    // Initialising has to come first: the ESC/POS initialise command puts the print modes back to
    // their defaults, so a code table or font chosen before it would be lost.
    FBS->InitializePrinter();
    FBS->SelectCharacterCodeTable(FCodePage_asESCPOSn);
    FBS->SelectFontA();
    FBS->AlignLeft();
    FBS->SetTextSize_Standard();
    CreateContent(a_content);
    return FBS->ToBytes();
}
