#pragma once
// The pieces every receipt section generator makes its text lines with: amounts and quantities
// fitted to a column width, the builder of one row out of margins and columns, and ready-made
// rows (free text, rule, dash line, caption and amount, left and right texts). Widths count
// characters of font A; a width of 0 or less means no limit.
//
// Amounts are written in the user's locale with two decimals, rounded half to even. A negative
// amount that must be shortened keeps its minus sign: only a currency text before it goes.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Printing/TESCPOS_Ticket_Part_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"

class TPrinterPhys;
class TESCPOS_Ticket_Values;

struct TESCPOS_CurrencyFmtHelper {
    TESCPOS_CurrencyFmtHelper() = delete;
    // The locale's money form without a symbol, blanks around removed: "1.234,50", "-7,00".
    static QString FmtCurrency_NoCurrencyString(Currency a_value);
    // The locale's money form with its symbol, not trimmed: "1.234,50 €".
    static QString Ticket_Payment(Currency a_value);
    static QString Items_RowValue_Quantity(Currency a_quantity, TItems_QuantityColumn_XSymbolMode a_xSymbolMode,
                                           const QString& a_xSymbol, int32_t a_width, bool& a_overflow);
    static QString Items_RowValue_UnitPrice(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText,
                                            int32_t a_width, bool& a_overflow);
    static QString Items_RowValue_TotalPrice(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText,
                                             int32_t a_width, bool& a_overflow);
    static QString Items_SubTotal(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText, int32_t a_width,
                                  bool& a_overflow);
    static QString VATTable_Horizontal_RowValue_Taxable(Currency a_value) { return FmtCurrency_NoCurrencyString(a_value); }
    static QString VATTable_Horizontal_RowValue_VATValue(Currency a_value) { return FmtCurrency_NoCurrencyString(a_value); }
    static QString VATTable_Horizontal_RowValue_TaxablePlusVATValue(Currency a_value) {
        return FmtCurrency_NoCurrencyString(a_value);
    }
    static QString VATTable_Horizontal_RowTotal_Taxable(Currency a_value) { return FmtCurrency_NoCurrencyString(a_value); }
    static QString VATTable_Horizontal_RowTotal_VATValue(Currency a_value) { return FmtCurrency_NoCurrencyString(a_value); }
    static QString VATTable_Horizontal_RowTotal_TaxablePlusVATValue(Currency a_value) {
        return FmtCurrency_NoCurrencyString(a_value);
    }
};

// The amount text with its currency text, shortened to the width when it is longer: thousands
// separators first, then a leading currency text (never the minus sign), then "!" and the last
// characters. "Error Message" for an unknown mode.
QString ESCPOS_FormatCurrency(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText, int32_t a_width,
                              bool& a_overflow);
QString ESCPOS_FormatCurrency(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText, int32_t a_width);

class TESCPOS_Table_Row_StringBuilder {
public:
    // The separator is the character, or a blank for the null character.
    TESCPOS_Table_Row_StringBuilder(int32_t a_zeroWidthColumn_SuggestedWidth, QChar a_columnSeparator,
                                    bool a_addColumnSeparator);

    void Clear();
    // Margins and gaps: not columns. A fill other than blank is repeated over the count.
    void Add_Spaces(int32_t a_count, const QString& a_fill);
    // Visible columns only: the separator after an earlier column, then the cell (width 0 takes
    // the suggested width); a fill replaces the cell's characters.
    void AddColumnHeader(const TESCPOS_ColumnDefinition* a_column, const QString& a_fill);
    void AddColumn(const TESCPOS_ColumnDefinition* a_column, const QString& a_valueText, const QString& a_fill);
    // One field of exactly that width, no separator; a width of 0 or less raises "Error Message".
    void AddField(const QString& a_text, int32_t a_width, const TESCPOS_Ticket_Part_Text_OneLine& a_style);
    QString ToString() const { return FSB; }

    QString ColumnSeparator() const { return FColumnSeparator; }
    void SetColumnSeparator(const QString& a_value) { FColumnSeparator = a_value; }
    int32_t ColumnsCountInThisRow() const { return FColumnsCountInThisRow; }

private:
    void SeparatorStep();
    void AddCell(const TESCPOS_ColumnDefinition* a_column, const QString& a_text,
                 const TESCPOS_Ticket_Part_Text_OneLine& a_style, const QString& a_fill);

    QString FSB;
    int32_t FZeroWidthColumn_SuggestedWidth = 0;
    bool FAddColumnSeparator = false;
    QString FColumnSeparator;
    int32_t FColumnsCountInThisRow = 0;
};

// One free-text line between the margins: empty unless printed with a text; a one-character
// text is a rule over the usable width.
QString ESCPOS_Table_FormatRow(int32_t a_marginLeft, int32_t a_marginRight, const TESCPOS_Ticket_Line_FreeText* a_freeText,
                               const TPrinterPhys* a_printer);
// The fill character (or "-") over the standard line between the margins; with a_fill the
// markers "L", "*" and "R".
QString ESCPOS_Table_FormatSeparatorRow(bool a_fill, const TPrinterPhys* a_printer, int32_t a_marginLeft,
                                        int32_t a_marginRight, const QString& a_fillText);
void ESCPOS_Table_DashLine(QStringList& a_lines, int32_t a_width);
// The longest amount text without width limit; 0 for none.
int32_t ESCPOS_Table_ColumnWidths(const QList<Currency>& a_amounts, TCurrencySymbolMode a_mode, const QString& a_userText);
// The caption in the rest of the line, one separator and the amount right-aligned in its width
// (16 when 0 or less).
QString ESCPOS_Table_FormatAmountRow(bool a_fill, const TPrinterPhys* a_printer, int32_t a_marginLeft,
                                     int32_t a_marginRight, const TESCPOS_Ticket_Line_FreeText* a_caption,
                                     Currency a_amount, int32_t a_amountWidth, TCurrencySymbolMode a_mode,
                                     const QString& a_userText);
// The left text in the rest of the line and the right text at its own width, macros resolved.
QString ESCPOS_Table_FormatDataRow(bool a_fill, const TPrinterPhys* a_printer, const TPOSReceiptLayout* a_layout,
                                   int32_t a_marginLeft, int32_t a_marginRight, const TESCPOS_Ticket_Line_FreeText* a_left,
                                   const TESCPOS_Ticket_Line_FreeText* a_right, const TESCPOS_Ticket_Values* a_values,
                                   TESCPOS_Ticket_PrintAs a_printAs);
