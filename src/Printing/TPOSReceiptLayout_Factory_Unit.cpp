/*
 * Builds ready-made receipt layouts by filling section definitions with margins, widths,
 * alignments and captions. CreateDefault makes one section at a time, passes its Definition to the
 * matching Prepare helper and then adds it to the layout, so the order of those calls becomes the
 * order on the receipt. The items, sub-total and VAT helpers set geometry first and captions last;
 * the caption setters touch texts alone, so a different language can be applied afterwards without
 * losing the geometry. The two entry points at the end start from the same 80 mm template and then
 * change its identity or its purpose, width and time stamp.
 */
#include "Printing/TPOSReceiptLayout_Factory_Unit.h"

using namespace Qt::Literals::StringLiterals;

namespace TPOSReceiptLayout_Factory_detail {

// Leaves HeaderText alone, so captions may be set before or after this call. The payments helper
// depends on that, since it does not clear its definition first.
void SetColumn(TESCPOS_ColumnDefinition& a_column, int32_t a_width, TTextHAlign a_headerAlign, TTextHAlign a_valueAlign) {
    a_column.Visible = true;
    a_column.CharWidth = a_width;
    a_column.HeaderStyle.Align = a_headerAlign;
    a_column.ValueStyle.Align = a_valueAlign;
}

// Writes the fields directly, so a line can be given its text and alignment while staying switched
// off, as the bottom line of the totals does.
void SetLine(TESCPOS_Ticket_Line_FreeText& a_line, bool a_print, const QString& a_text, TTextHAlign a_align) {
    a_line.Print = a_print;
    a_line.Text = a_text;
    a_line.Style.Align = a_align;
}

// Goes through the line's own SetText methods instead of assigning the fields. An alignment other
// than centre or right ends up left-aligned.
void SetPrintedText(TESCPOS_Ticket_Line_FreeText& a_line, const QString& a_text, TTextHAlign a_align) {
    switch (a_align) {
        case TTextHAlign::tha_Center: a_line.SetText_Center(a_text); break;
        case TTextHAlign::tha_Right: a_line.SetText_Right(a_text); break;
        default: a_line.SetText_Left(a_text); break;
    }
}

}  // namespace TPOSReceiptLayout_Factory_detail

using namespace TPOSReceiptLayout_Factory_detail;

// --- items table ---

void TESCPOS_Ticket_Items_ColumnDefinition_Factory::PrepareDefinition_Default(TESCPOS_Ticket_Items_ColumnDefinition* a_definition) {
    if (!a_definition) return;
    // Drops whatever the definition held before, so adjustments by a caller have to come after
    // this method, and every setting below has to come after this line.
    a_definition->Clear();
    a_definition->Margin_Left_CharWidth = 0;
    a_definition->Margin_Right_CharWidth = 0;
    a_definition->UnitPrice_DisplayMode = TUnitPriceDisplayMode::updm_OneLine_UnitPriceVisible;
    // The fixed widths add up to 4 + 8 + 8 + 1 = 21 characters; the description is the one column
    // given width 0. Changing a fixed width therefore changes what a line has left for the
    // description.
    SetColumn(a_definition->Column_Quantity, 4, TTextHAlign::tha_Right, TTextHAlign::tha_Right);
    SetColumn(a_definition->Column_Description, 0, TTextHAlign::tha_Left, TTextHAlign::tha_Left);
    SetColumn(a_definition->Column_UnitPrice, 8, TTextHAlign::tha_Right, TTextHAlign::tha_Right);
    SetColumn(a_definition->Column_TotalPrice, 8, TTextHAlign::tha_Right, TTextHAlign::tha_Right);
    SetColumn(a_definition->Column_VATGroupCode, 1, TTextHAlign::tha_Left, TTextHAlign::tha_Left);
    // Has to follow Clear. It writes all five headers, which leaves just the total price column
    // with a caption.
    SetDefinitionTexts_German(a_definition);
}

void TESCPOS_Ticket_Items_ColumnDefinition_Factory::SetDefinitionTexts_Italian(TESCPOS_Ticket_Items_ColumnDefinition* a_definition) {
    if (!a_definition) return;
    a_definition->Column_Quantity.HeaderText = u"Qtà"_s;
    a_definition->Column_Description.HeaderText = u"Descrizione"_s;
    a_definition->Column_UnitPrice.HeaderText = u"p.uni"_s;
    a_definition->Column_TotalPrice.HeaderText = u"p.tot"_s;
    // Emptied explicitly rather than skipped, so that no caption from an earlier text set survives
    // a change of language.
    a_definition->Column_VATGroupCode.HeaderText.clear();
}

// Four of the five headers are blank in this set. They are cleared one by one because the Italian
// set may have been applied before, and its "Qtà" or "Descrizione" would otherwise remain above
// the columns.
void TESCPOS_Ticket_Items_ColumnDefinition_Factory::SetDefinitionTexts_German(TESCPOS_Ticket_Items_ColumnDefinition* a_definition) {
    if (!a_definition) return;
    a_definition->Column_Quantity.HeaderText.clear();
    a_definition->Column_Description.HeaderText.clear();
    a_definition->Column_UnitPrice.HeaderText.clear();
    a_definition->Column_TotalPrice.HeaderText = u"EUR"_s;
    a_definition->Column_VATGroupCode.HeaderText.clear();
}

// --- sub-total block ---

void TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory::PrepareDefinition_Default(
    TESCPOS_Ticket_Items_SubTotal_Definition* a_definition) {
    if (!a_definition) return;
    auto& d = *a_definition;
    // Returns the block to its initial state before the settings below; fields not mentioned here
    // keep what Clear gives them.
    d.Clear();
    d.Margin_Left_CharWidth = 3;
    d.Margin_Right_CharWidth = 2;
    SetLine(d.SubTotal_Line, true, u"-"_s, TTextHAlign::tha_Right);

    d.SubTotal_TitleColumn.Visible = true;
    d.SubTotal_TitleColumn.CharWidth = 0;
    d.SubTotal_TitleColumn.ValueStyle.Align = TTextHAlign::tha_Left;
    d.SubTotal_ValueColumn.Visible = true;
    d.SubTotal_ValueColumn.CharWidth = 0;
    // The value style starts as a copy of the title style, so shared attributes are set in one
    // place. The copy has to come before the next two lines: placed after them it would bring back
    // the title's left alignment.
    d.SubTotal_ValueColumn.ValueStyle.DeepCopy(&d.SubTotal_TitleColumn.ValueStyle);
    d.SubTotal_ValueColumn.ValueStyle.Align = TTextHAlign::tha_Right;
    d.SubTotal_ValueColumn.ValueStyle.CurrencySymbolMode = TCurrencySymbolMode::csm_CurrencySymbol;

    d.Discount_TitleColumn.Visible = true;
    d.Discount_TitleColumn.CharWidth = 0;
    d.Discount_TitleColumn.ValueStyle.Align = TTextHAlign::tha_Left;
    d.Discount_ValueColumn.Visible = true;
    d.Discount_ValueColumn.CharWidth = 0;
    // Same copy-then-override order as the sub-total above. The discount differs in its currency
    // mode: the sub-total amount is set to carry the currency symbol, the discount amount is not.
    d.Discount_ValueColumn.ValueStyle.DeepCopy(&d.Discount_TitleColumn.ValueStyle);
    d.Discount_ValueColumn.ValueStyle.Align = TTextHAlign::tha_Right;
    d.Discount_ValueColumn.ValueStyle.CurrencySymbolMode = TCurrencySymbolMode::csm_NotUsed;

    SetLine(d.Total_HLineTop, true, u"="_s, TTextHAlign::tha_Right);
    d.Column_Description.Visible = true;
    d.Column_Description.CharWidth = 0;
    d.Column_Description.ValueStyle.Align = TTextHAlign::tha_Left;
    // Set before the style is copied to the total price column below, so that the word and the
    // amount come out at the same height. A change of size made after that copy would affect the
    // word alone.
    d.Column_Description.ValueStyle.Size = TTextSizeMode::tsm_DoubleHeight;
    d.Column_TotalPrice.Visible = true;
    d.Column_TotalPrice.CharWidth = 12;
    d.Column_TotalPrice.ValueStyle.DeepCopy(&d.Column_Description.ValueStyle);
    d.Column_TotalPrice.ValueStyle.Align = TTextHAlign::tha_Right;
    // Prepared but switched off: text and alignment are already in place, so showing the line
    // takes no more than setting Print to true.
    SetLine(d.Total_HLineBottom, false, u"-"_s, TTextHAlign::tha_Right);
    SetDefinitionTexts_German(a_definition);
}

// Replaces three title texts and nothing else; the amount columns, lines, widths and styles stay
// as they are, so this can be called on a definition that is already in use.
void TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory::SetDefinitionTexts_Italian(
    TESCPOS_Ticket_Items_SubTotal_Definition* a_definition) {
    if (!a_definition) return;
    a_definition->SubTotal_TitleColumn.ValueTextFmt = u"SUB TOTALE"_s;
    a_definition->Discount_TitleColumn.ValueTextFmt = u"Sconto"_s;
    a_definition->Column_Description.ValueTextFmt = u"Totale"_s;
}

void TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory::SetDefinitionTexts_German(
    TESCPOS_Ticket_Items_SubTotal_Definition* a_definition) {
    if (!a_definition) return;
    a_definition->SubTotal_TitleColumn.ValueTextFmt = u"SUB TOTALE"_s;
    a_definition->Discount_TitleColumn.ValueTextFmt = u"Sconto"_s;
    a_definition->Column_Description.ValueTextFmt = u"Total"_s;
}

// --- payments list ---

void TESCPOS_Ticket_Payments_ColumnsDefinition_Factory::Prepare(TESCPOS_Ticket_Payments_ColumnsDefinition* a_definition) {
    if (!a_definition) return;
    auto& d = *a_definition;
    // Margins 3 and 2 and the value width of 12 are the same numbers as in the sub-total block,
    // which keeps the payment amounts under the total. Change them in both places together.
    d.Margin_Left_CharWidth = 3;
    d.Margin_Right_CharWidth = 2;
    SetColumn(d.Column_Description, 0, TTextHAlign::tha_Left, TTextHAlign::tha_Left);
    SetColumn(d.Column_Value, 12, TTextHAlign::tha_Right, TTextHAlign::tha_Right);
    // The change row takes over the finished payment columns, so these copies have to follow the
    // two SetColumn calls. The copy also brings along any caption the source column had, and the
    // header is cleared next so that it is not repeated for the change.
    d.Column_Change_Description.DeepCopyFrom(&d.Column_Description);
    d.Column_Change_Description.HeaderText.clear();
    d.Column_Change_Value.DeepCopyFrom(&d.Column_Value);
    d.Column_Change_Value.HeaderText.clear();
}

// --- VAT table ---

void TESCPOS_VATTable_Horizontal_DefinitionFactory::PrepareDefinition_Default(TESCPOS_VATTable_Horizontal_Definition* a_definition) {
    if (!a_definition) return;
    auto& d = *a_definition;
    d.Margin_Left_CharWidth = 2;
    d.Margin_Right_CharWidth = 2;
    // Top and bottom lines are switched off without touching their texts; the two inner lines get
    // both their switch and their character.
    d.HLine_Top.Print = false;
    d.HLine_Bottom.Print = false;
    d.HLine_AfterHeadersRow.Print = true;
    d.HLine_AfterHeadersRow.Text = u"-"_s;
    d.HLine_BeforeTotalsRow.Print = true;
    d.HLine_BeforeTotalsRow.Text = u"="_s;
    // Pointers to the twelve cells, arranged as header, rate and totals rows by name, net, tax and
    // gross columns. They let one loop format the whole table; a new column needs an entry in
    // every row and a new loop bound.
    TESCPOS_Ticket_Line_FreeText* rows[3][4] = {
        {&d.RowHeaders_Name, &d.RowHeaders_Imponibile, &d.RowHeaders_Imposta, &d.RowHeaders_Totale},
        {&d.RowRows_Name, &d.RowRows_Imponibile, &d.RowRows_Imposta, &d.RowRows_Totale},
        {&d.RowTotals_Header, &d.RowTotals_Imponibile, &d.RowTotals_Imposta, &d.RowTotals_Totale},
    };
    for (auto& row : rows) {
        for (int c = 0; c < 4; ++c) {
            row[c]->Print = true;
            row[c]->CharWidth = 0;
            // Column 0 holds names and goes left, columns 1 to 3 hold amounts and go right. For
            // example RowTotals_Header is rows[2][0] and becomes left-aligned, while
            // RowRows_Imposta is rows[1][2] and becomes right-aligned.
            row[c]->Style.Align = c == 0 ? TTextHAlign::tha_Left : TTextHAlign::tha_Right;
        }
    }
    SetDefinitionTexts_German(a_definition);
}

// Covers the four column headers and the title of the totals row. The cells of the rate row and
// the totals amounts get no text here.
void TESCPOS_VATTable_Horizontal_DefinitionFactory::SetDefinitionTexts_Italian(TESCPOS_VATTable_Horizontal_Definition* a_definition) {
    if (!a_definition) return;
    a_definition->RowHeaders_Name.Text = u"Al. IVA"_s;
    a_definition->RowHeaders_Imponibile.Text = u"Imponibile"_s;
    a_definition->RowHeaders_Imposta.Text = u"IVA"_s;
    a_definition->RowHeaders_Totale.Text = u"Totale"_s;
    a_definition->RowTotals_Header.Text = u"Totale IVA:"_s;
}

void TESCPOS_VATTable_Horizontal_DefinitionFactory::SetDefinitionTexts_German(TESCPOS_VATTable_Horizontal_Definition* a_definition) {
    if (!a_definition) return;
    a_definition->RowHeaders_Name.Text = u"MwSt %"_s;
    a_definition->RowHeaders_Imponibile.Text = u"Netto"_s;
    a_definition->RowHeaders_Imposta.Text = u"MwSt"_s;
    a_definition->RowHeaders_Totale.Text = u"Brutto"_s;
    a_definition->RowTotals_Header.Text = u"MWST Total"_s;
}

// --- default sales receipt ---

std::unique_ptr<TPOSReceiptLayout> TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault() {
    using S = TESCPOS_Ticket_SectionId;
    auto layout = std::make_unique<TPOSReceiptLayout>();
    // A fresh identity on each call, so two default layouts can stand in the same list without one
    // replacing the other.
    layout->TicketLayoutUID_CreateNew();
    layout->TicketLayoutName.clear();
    layout->Purpose = TPOS_Ticket_Purpose::postp_Vendita;
    layout->PaperWidthMM = TPrinterPhys_PaperWidthMM::pppwmm_80mm;
    layout->LastWriteDT_UTC = 0;
    layout->WriteCount = 0;

    // Position 0 asks TPOSReceiptLayout::Add for the next free position, the highest so far plus
    // one. The logo becomes 1, the title 2, payments 7 and the VAT table 8, so moving an add call
    // moves the section on the receipt.
    auto add = [&layout](std::unique_ptr<TESCPOS_Ticket_Section> a_section) {
        a_section->Visible = true;
        a_section->OrdinalPosition = 0;
        layout->Add(std::move(a_section));
    };

    add(std::make_unique<TESCPOS_Ticket_Section_NVLogoTop>());
    // One class serves the title, the greeting and the thanks; the section id passed here is what
    // the layout's look-ups tell them apart by.
    add(std::make_unique<TESCPOS_Ticket_Section_Title>(S::epts_Title));

    auto ident = std::make_unique<TESCPOS_Ticket_Section_TicketIdentification>();
    ident->Definition.Margin_Left_CharWidth = 2;
    ident->Definition.Margin_Right_CharWidth = 2;
    // The names in braces are stored as plain text at this stage. The doubled backslash is a
    // single backslash in the stored string.
    ident->Definition.Row1_Left.SetText_Left(u"{Codice del dispositivo}\\{Nome operatore}"_s);
    ident->Definition.Row1_Right.SetText_Right(u"{Data e ora di stampa}"_s);
    ident->Definition.Row2_Left.SetText_Left(u"{Numero progressivo dello scontrino}"_s);
    ident->Definition.Row2_Right.SetText_Right(u"{Identificazione scontrino}"_s);
    // The pointer is empty after the move, so the definition has to be complete before this call.
    // The same holds for each section below.
    add(std::move(ident));

    auto items = std::make_unique<TESCPOS_Ticket_Section_Items>();
    TESCPOS_Ticket_Items_ColumnDefinition_Factory::PrepareDefinition_Default(&items->Definition);
    add(std::move(items));

    auto subTotal = std::make_unique<TESCPOS_Ticket_Section_SubTotal>();
    TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory::PrepareDefinition_Default(&subTotal->Definition);
    add(std::move(subTotal));

    auto count = std::make_unique<TESCPOS_Ticket_Section_ItemsCount>();
    count->Definition.Margin_Left_CharWidth = 0;
    count->Definition.Margin_Right_CharWidth = 0;
    count->Definition.HLineTop.Print = false;
    // Both wordings are filled and visible; this code does not choose between them.
    count->Definition.Column_ItemsCount_Singular.Visible = true;
    count->Definition.Column_ItemsCount_Singular.ValueTextFmt = u"  {Numero di articoli} Articolo"_s;
    count->Definition.Column_ItemsCount_Singular.ValueStyle.Align = TTextHAlign::tha_Left;
    count->Definition.Column_ItemsCount_Plural.Visible = true;
    count->Definition.Column_ItemsCount_Plural.ValueTextFmt = u"  {Numero di articoli} Articoli"_s;
    // Has to follow the singular column's alignment, because the plural takes its alignment from
    // this copy.
    count->Definition.Column_ItemsCount_Plural.ValueStyle.DeepCopy(&count->Definition.Column_ItemsCount_Singular.ValueStyle);
    add(std::move(count));

    auto payments = std::make_unique<TESCPOS_Ticket_Section_Payments>();
    TESCPOS_Ticket_Payments_ColumnsDefinition_Factory::Prepare(&payments->Definition);
    add(std::move(payments));

    auto vat = std::make_unique<TESCPOS_Ticket_Section_VATTableH>();
    TESCPOS_VATTable_Horizontal_DefinitionFactory::PrepareDefinition_Default(&vat->Definition);
    add(std::move(vat));

    add(std::make_unique<TESCPOS_Ticket_Section_Title>(S::epts_Saluti));
    add(std::make_unique<TESCPOS_Ticket_Section_Title>(S::epts_Ringraziamenti));

    auto preconto = std::make_unique<TESCPOS_Ticket_Section_Preconto>();
    auto& p = preconto->Definition;
    SetPrintedText(p.Titolo, u"* PRECONTO *"_s, TTextHAlign::tha_Center);
    SetPrintedText(p.Estratto, u"Estratto"_s, TTextHAlign::tha_Left);
    SetPrintedText(p.NessunPagamentoRicevuto, u"Nessun pagamento ricevuto"_s, TTextHAlign::tha_Left);
    SetPrintedText(p.ElencoDeiPagamenti, u"Elenco dei pagamenti"_s, TTextHAlign::tha_Left);
    // Switch and text are assigned directly here, so the alignment stays as the definition was
    // constructed.
    p.HLine_AfterPaymentsHeadersRow.Print = true;
    p.HLine_AfterPaymentsHeadersRow.Text = u"="_s;
    SetPrintedText(p.LineaOrizzontaleFineElencoPagamenti, QString(), TTextHAlign::tha_Left);
    SetPrintedText(p.DaPagare, u"Da pagare"_s, TTextHAlign::tha_Right);
    SetPrintedText(p.Pagato, u"Pagato"_s, TTextHAlign::tha_Right);
    SetPrintedText(p.AiutoAllaDivisione, u"Aiuto per la divisione:"_s, TTextHAlign::tha_Left);
    SetPrintedText(p.RitirareLoScontrinoAllaCassa_Row1, u"PREGO RITIRARE LO SCONTRINO"_s, TTextHAlign::tha_Center);
    SetPrintedText(p.RitirareLoScontrinoAllaCassa_Row2, u"ALLA CASSA"_s, TTextHAlign::tha_Center);
    add(std::move(preconto));
    return layout;
}

// --- layout factory ---

void TPOSReceiptLayout_Factory::POSReceiptLayout_CreateDefault(TPOSReceiptLayouts* a_list) {
    if (!a_list) return;
    auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    layout->TicketLayoutUID_CreateNew();
    // AddOrUpdate overwrites a layout that has the same identity; this check keeps an existing one
    // unchanged.
    if (a_list->Find_byUID(layout->TicketLayoutUID)) return;
    // The list stores its own copy, so the local layout can be destroyed when the method returns.
    a_list->AddOrUpdate(layout.get());
}

std::unique_ptr<TPOSReceiptLayout> TPOSReceiptLayout_Factory::Create_byPurpose_BestChoice(TPOS_Ticket_Purpose a_purpose,
                                                                                         TPrinterPhys_PaperWidthMM a_printerWidth) {
    // Compares the numeric values, so it relies on postp_Comanda being the highest purpose. One
    // added after it would be refused here until this limit is moved.
    if (static_cast<uint8_t>(a_purpose) > static_cast<uint8_t>(TPOS_Ticket_Purpose::postp_Comanda)) ESCPOS_RaiseErrorMessage();
    auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    layout->TicketLayoutUID_CreateNew();
    layout->Purpose = a_purpose == TPOS_Ticket_Purpose::postp_NotSpecified ? TPOS_Ticket_Purpose::postp_Vendita : a_purpose;
    // Changes the recorded paper width alone. Margins and column widths remain those of the
    // template, such as 4, 8, 8 and 1 characters in the items table.
    layout->PaperWidthMM = a_printerWidth;
    // Replaces the template's 0, so a layout from here carries a write time although it has not
    // been put in a list yet.
    layout->LastWriteDT_UTC = POSReceiptLayout_DefaultDateTime();
    return layout;
}
