/*
 * Answers questions about receipt parts by their number, and provides copying and width
 * calculation for the style, text and column types the layout is built from. The titles, labels
 * and kind tests all rest on the numeric value of TESCPOS_Ticket_Part, so inserting or renumbering
 * a part means revising the ranges, switches and sets together. The editor text of a free text
 * line uses the same classification to choose between its text and its width. Clones are made by
 * default-constructing an object and running its copy method, which keeps the copying rules in one
 * place per type.
 */
#include "Printing/TESCPOS_Ticket_Part_Unit.h"

#include <QLocale>
#include <algorithm>
#include <initializer_list>

#include "Foundation/Format_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace TESCPOS_Ticket_Part_Unit_detail {

// Gate for the look-ups by number: a part above the last one raises here, so the code after it can
// treat its final branch as the last known group.
int PartOrdinal(TESCPOS_Ticket_Part a_part) {
    const int n = int(a_part);
    if (n > kESCPOS_Ticket_Part_Last) ESCPOS_RaiseErrorMessage();
    return n;
}

bool InSet(int a_n, std::initializer_list<int> a_set) {
    for (int v : a_set)
        if (v == a_n) return true;
    return false;
}

}  // namespace TESCPOS_Ticket_Part_Unit_detail

using namespace TESCPOS_Ticket_Part_Unit_detail;

// The tests are rising upper bounds, so their order matters: 16 passes the test for 15 and stops
// at 17, giving "Sconti". Part 0 has no title.
QString TESCPOS_Ticket_Part_Helper::ToTitle(TESCPOS_Ticket_Part a_part) {
    const int n = PartOrdinal(a_part);
    if (n == 0) return QString();
    if (n <= 2) return u"Linea di separazione righe articoli"_s;
    if (n <= 7) return u"Intestazioni righe articoli"_s;
    if (n <= 12) return u"Righe articoli"_s;
    if (n <= 15) return u"Sub-Totale"_s;
    if (n <= 17) return u"Sconti"_s;
    if (n <= 21) return u"Totale"_s;
    if (n <= 27) return u"Identificazione documento"_s;
    if (n <= 31) return u"Numero di articoli"_s;
    if (n <= 36) return u"Elenco pagamenti"_s;
    switch (n) {
        case 37: return u"Preconto - Titolo"_s;
        case 38: return u"Preconto - Estratto"_s;
        case 39: return u"Preconto - Nessun pagamento"_s;
        case 40: return u"Preconto - Elenco pagamenti"_s;
        case 41:
        case 42: return u"Preconto - Separatore"_s;
        case 43: return u"Preconto - Da pagare"_s;
        case 44: return u"Preconto - Pagato"_s;
        case 45: return u"Preconto - Aiuto alla divisione"_s;
        case 46: return u"Preconto - Ritirare lo scontrino Rigo 1"_s;
        case 47: return u"Preconto - Ritirare lo scontrino Rigo 2"_s;
        // Reached only from 48 up to the last part, since smaller numbers are handled above and
        // larger ones have raised.
        default: return u"Tabella IVA"_s;
    }
}

// Parts with no label of their own, such as 13 to 21 or 32 to 36, end with an empty string, and
// GetMultiline_Title_and_PartName then shows the title alone.
QString TESCPOS_Ticket_Part_Helper::ToDisplayText(TESCPOS_Ticket_Part a_part) {
    const int n = PartOrdinal(a_part);
    switch (n) {
        case 1:
        case 2:
        case 31: return u"Separatore"_s;
        case 3: return u"Titolo colonna: Quantità"_s;
        case 4: return u"Titolo colonna: Descrizione"_s;
        case 5: return u"Titolo colonna: Prezzo unitario"_s;
        case 6: return u"Titolo colonna: Prezzo totale"_s;
        case 7: return u"Titolo colonna: Gruppo IVA"_s;
        case 8: return u"Quantità"_s;
        case 9: return u"Descrizione"_s;
        case 10: return u"Prezzo unitario"_s;
        case 11: return u"Prezzo totale"_s;
        case 12: return u"Gruppo IVA"_s;
        case 22:
        case 27: return u"Linea orizzontale"_s;
        case 23: return u"Rigo 1, Parte sinistra"_s;
        case 24: return u"Rigo 1, Parte destra"_s;
        case 25: return u"Rigo 2, Parte sinistra"_s;
        case 26: return u"Rigo 2, Parte destra"_s;
        case 48:
        case 50:
        case 55:
        case 60:
        case 65: return u"Separatore"_s;
        case 49: return u"Titolo IVA"_s;
        case 51: return u"Titolo colonna: Gruppo IVA"_s;
        case 52: return u"Titolo colonna: Imponibile IVA"_s;
        case 53: return u"Titolo colonna: Imposta IVA"_s;
        case 54: return u"Titolo colonna: Imponibile + Imposta"_s;
        case 56: return u"Gruppo IVA"_s;
        case 57: return u"Imponibile IVA"_s;
        case 58: return u"Imposta IVA"_s;
        case 59: return u"Imponibile + Imposta"_s;
        case 61: return u"Totale IVA"_s;
        case 62: return u"Somma di: Imponibile IVA"_s;
        case 63: return u"Somma di: Imposta IVA"_s;
        case 64: return u"Somma di: Imponibile + Imposta"_s;
        default: break;
    }
    // The pre-bill elements are labelled by their title.
    if (n >= 37 && n <= 47) return ToTitle(a_part);
    return QString();
}

// Part 8 gives "Righe articoli" and "Quantità" on two lines. Part 37 has the same title and label,
// so the text appears once; part 14 has only the title "Sub-Totale". Part 0 has neither and gives
// an empty string.
QString TESCPOS_Ticket_Part_Helper::GetMultiline_Title_and_PartName(TESCPOS_Ticket_Part a_part) {
    const QString title = ToTitle(a_part);
    const QString name = ToDisplayText(a_part);
    if (!title.isEmpty() && !name.isEmpty()) return title == name ? name : title + u'\n' + name;
    return title.isEmpty() ? name : title;
}

bool TESCPOS_Ticket_Part_Helper::IsHLine(TESCPOS_Ticket_Part a_part) {
    return InSet(PartOrdinal(a_part), {1, 2, 13, 18, 21, 22, 27, 28, 31, 41, 42, 48, 50, 55, 60, 65});
}

// Parts in this set show their width instead of their text in GetDisplayText_forEditor. In the VAT
// totals row the caption 61 is therefore left out, while the sums 62 to 64 are in.
bool TESCPOS_Ticket_Part_Helper::IsNumber(TESCPOS_Ticket_Part a_part) {
    return InSet(PartOrdinal(a_part), {8, 10, 11, 15, 17, 20, 34, 43, 44, 56, 57, 58, 59, 62, 63, 64});
}

// Does not go through PartOrdinal: a part beyond the last one gives false here, where IsHLine and
// IsNumber raise.
bool TESCPOS_Ticket_Part_Helper::IsItemsRowHeader(TESCPOS_Ticket_Part a_part) {
    const int n = int(a_part);
    return n >= 3 && n <= 7;
}

QString TCurrencySymbolMode_Helper::ToSymbol(TCurrencySymbolMode a_value, const QString& a_text) {
    switch (a_value) {
        case TCurrencySymbolMode::csm_NotUsed: return QString();
        // Follows the application's default locale, so the result can change with it, while
        // csm_EUR is the same three letters everywhere.
        case TCurrencySymbolMode::csm_CurrencySymbol: return FormatNumbers::CurrencySymbol(QLocale());
        case TCurrencySymbolMode::csm_EUR: return u"EUR"_s;
        case TCurrencySymbolMode::csm_UserText: return a_text;
    }
    // Reached only by a number that is none of the enumerators; ResolveAsString below answers such
    // a value with an empty string instead.
    ESCPOS_RaiseErrorMessage();
}

QString TItems_QuantityColumn_XSymbolMode_Helper::ResolveAsString(TItems_QuantityColumn_XSymbolMode a_mode,
                                                                  const QString& a_symbol) {
    switch (a_mode) {
        case TItems_QuantityColumn_XSymbolMode::iqcxm_X_ToUpper: return u"X"_s;
        case TItems_QuantityColumn_XSymbolMode::iqcxm_x_ToLower: return u"x"_s;
        // The space is part of the symbol, so this mode takes two characters where the plain one
        // takes one.
        case TItems_QuantityColumn_XSymbolMode::iqcxm_Space_X_ToUpper: return u" X"_s;
        case TItems_QuantityColumn_XSymbolMode::iqcxm_Space_x_ToLower: return u" x"_s;
        case TItems_QuantityColumn_XSymbolMode::iqcxm_UserDefinedSymbol: return a_symbol;
        case TItems_QuantityColumn_XSymbolMode::iqcxm_NotUsed: break;
    }
    return QString();
}

std::unique_ptr<TESCPOS_Ticket_Part_Text_OneLine> TESCPOS_Ticket_Part_Text_OneLine::DeepClone() const {
    auto out = std::make_unique<TESCPOS_Ticket_Part_Text_OneLine>();
    out->DeepCopy(this);
    return out;
}

void TESCPOS_Ticket_Part_Text_OneLine::DeepCopy(const TESCPOS_Ticket_Part_Text_OneLine* a_source) {
    // A null source or the object itself changes nothing. Whole-object assignment also covers
    // members added later.
    if (a_source && a_source != this) *this = *a_source;
}

// The three flags combine independently, so bold with underline gives both styles. Size and
// alignment are not part of the result.
TESCPOS_FontStyles TESCPOS_Ticket_Part_Text_OneLine::ToFMXFontStyles() const {
    TESCPOS_FontStyles out;
    if (Bold) out |= TESCPOS_FontStyle::fsBold;
    if (Italic) out |= TESCPOS_FontStyle::fsItalic;
    if (Underline) out |= TESCPOS_FontStyle::fsUnderline;
    return out;
}

std::unique_ptr<TESCPOS_Ticket_Line_FreeText> TESCPOS_Ticket_Line_FreeText::DeepClone() const {
    auto out = std::make_unique<TESCPOS_Ticket_Line_FreeText>();
    out->DeepCopy(this);
    return out;
}

// Copies member by member, so a new field has to be added here or both DeepCopy and DeepClone will
// miss it. A null source leaves the present content as it is; it does not clear the line.
void TESCPOS_Ticket_Line_FreeText::DeepCopy(const TESCPOS_Ticket_Line_FreeText* a_source) {
    if (!a_source || a_source == this) return;
    Style.DeepCopy(&a_source->Style);
    Text = a_source->Text;
    Print = a_source->Print;
    CharWidth = a_source->CharWidth;
}

// Switches printing on even for an empty text, which makes a deliberate empty line possible. Of
// the style only the alignment changes; the size, the font flags and CharWidth stay.
void TESCPOS_Ticket_Line_FreeText::SetText(const QString& a_text, TTextHAlign a_align) {
    Print = true;
    Text = a_text;
    Style.Align = a_align;
}

QString TESCPOS_Ticket_Line_FreeText::GetDisplayText_forEditor(TESCPOS_Ticket_Part a_part) const {
    if (!TESCPOS_Ticket_Part_Helper::IsNumber(a_part)) return Text;
    // A width of 0 means automatic, and 1 needs the Italian singular. A width of 12 reads "← 12
    // caratteri →".
    if (CharWidth == 0) return u"← Automatico →"_s;
    if (CharWidth == 1) return u"← 1 carattere →"_s;
    return Format(u"← %d caratteri →"_s, {CharWidth});
}

std::unique_ptr<TESCPOS_ColumnDefinition> TESCPOS_ColumnDefinition::DeepClone() const {
    auto out = std::make_unique<TESCPOS_ColumnDefinition>();
    out->DeepCopyFrom(this);
    return out;
}

// Header and value each have a text and a style, and both pairs are copied. As in the free text
// line, fields are listed one by one and a null source changes nothing.
void TESCPOS_ColumnDefinition::DeepCopyFrom(const TESCPOS_ColumnDefinition* a_source) {
    if (!a_source || a_source == this) return;
    Visible = a_source->Visible;
    CharWidth = a_source->CharWidth;
    HeaderText = a_source->HeaderText;
    HeaderStyle.DeepCopy(&a_source->HeaderStyle);
    ValueTextFmt = a_source->ValueTextFmt;
    ValueStyle.DeepCopy(&a_source->ValueStyle);
}

// Adds up the margins, the fixed widths and one separating space between visible columns, then
// offers the rest of the line to a single automatic column. Margins 1 and 1 with widths 4, 0 and 8
// give WidthInChar 1+4+1+0+1+8+1 = 16; on a 48-character line the automatic column gets 32.
// WidthInChar itself stays 16, without that suggestion.
std::unique_ptr<TESCPOS_Column_WidthInfo_Result> TESCPOS_ColumnDefinition_Helper::GetWidthInfo(
    bool a_isHeader, const QList<const TESCPOS_ColumnDefinition*>& a_columns, int32_t a_marginLeft_CharWidth,
    int32_t a_marginRight_CharWidth, const TPrinterPhys* a_printerPhys) {
    if (!a_printerPhys) ESCPOS_RaiseErrorMessage();
    auto r = std::make_unique<TESCPOS_Column_WidthInfo_Result>();
    r->PrinterLineWidth_inChars = a_printerPhys->GetCharactersPerLine_fontA(TTextSizeMode::tsm_Standard);
    r->Margin_Left_CharWidth = a_marginLeft_CharWidth;
    r->Margin_Right_CharWidth = a_marginRight_CharWidth;
    r->WidthInChar = a_marginLeft_CharWidth;
    const TESCPOS_ColumnDefinition* automatic = nullptr;
    for (const TESCPOS_ColumnDefinition* c : a_columns) {
        // Null and invisible columns add neither width nor a separating space, so hiding a column
        // also frees the space beside it.
        if (!c || !c->Visible) continue;
        ++r->ColumnsCount;
        if (c->CharWidth == 0) {
            ++r->ColumnsCount_ZeroWidth;
            // Holds the last zero-width column seen, which is unambiguous because it is read only
            // when exactly one was counted.
            automatic = c;
        }
        if (r->ColumnsCount > 1) ++r->WidthInChar;
        r->WidthInChar += c->CharWidth;
    }
    r->WidthInChar += a_marginRight_CharWidth;
    // With two or more automatic columns there is no single owner for the remaining room, so no
    // suggestion is calculated; the caller can tell from ColumnsCount_ZeroWidth.
    if (r->ColumnsCount_ZeroWidth == 1) {
        const TTextSizeMode size = a_isHeader ? automatic->HeaderStyle.Size : automatic->ValueStyle.Size;
        // The line is measured in the automatic column's own text size, header or value as asked,
        // whereas PrinterLineWidth_inChars is for standard size. Larger text means fewer
        // characters and a smaller suggestion.
        const int32_t line = a_printerPhys->GetCharactersPerLine_fontA(size);
        if (line <= 0) ESCPOS_RaiseErrorMessage();
        // When the fixed parts already fill the line the suggestion is 0, never negative: a line
        // of 24 with WidthInChar 30 gives 0, not -6.
        r->ZeroWidthColumn_SuggestedWidth = std::max(0, line - r->WidthInChar);
    }
    return r;
}

std::unique_ptr<TPOSReceiptLayout_LVLogo> TPOSReceiptLayout_LVLogo::DeepClone() const {
    auto out = std::make_unique<TPOSReceiptLayout_LVLogo>();
    out->DeepCopy(this);
    return out;
}

// Assigns the whole object, so new members are copied without a change here; null or the object
// itself is ignored.
void TPOSReceiptLayout_LVLogo::DeepCopy(const TPOSReceiptLayout_LVLogo* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}
