/*
 * Turns amounts, quantities and free texts into fixed-width lines of receipt text. An amount is
 * rounded, put between the sign and symbol the current locale uses, and then shortened by
 * ESCPOS_FormatCurrency if its column is too narrow. The rows with two columns let GetWidthInfo
 * share out the line, then hand margins and cells to the row builder, which only appends: the
 * order of the calls is the order on the line. With a_fill set, letters stand in place of the
 * contents while the widths stay the same.
 */
#include "Printing/TESCPOS_Table_Row_Unit.h"

#include <QLocale>
#include <algorithm>

#include "Foundation/Format_Unit.h"
#include "Printing/TPOSTicket_Macro_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

using namespace Qt::StringLiterals;

namespace TESCPOS_Table_Row_Unit_detail {

// The text around a number in the locale's money form, for one symbol and one sign.
struct TMoneyPattern {
    // Holds the minus sign as well as the symbol, on whichever side the locale writes them.
    QString Prefix;
    QString Suffix;
};

// Formats the sample amount 7 without decimals and cuts the result around that digit: "-7 €" gives
// the prefix "-" and the suffix " €". One digit keeps thousands separators out of the sample.
TMoneyPattern MakePattern(const QLocale& a_locale, const QString& a_symbol, bool a_negative) {
    // QLocale puts its own symbol in place of an empty one: a marker stands for "no symbol".
    const QString marker = u"\u0001"_s;
    QString pattern = a_locale.toCurrencyString(a_negative ? -7.0 : 7.0, a_symbol.isEmpty() ? marker : a_symbol, 0);
    pattern.remove(marker);
    // Some locales put a no-break space between number and symbol. It becomes a plain blank, one
    // character for one, so the length does not change.
    for (QChar& c : pattern)
        if (c == QChar(0x00A0) || c == QChar(0x202F)) c = u' ';
    const qsizetype p = pattern.indexOf(u'7');
    // A locale that writes its own digits has no "7" to cut around. The pattern is then just a
    // leading minus, or nothing.
    if (p < 0) return {a_negative ? u"-"_s : QString(), QString()};
    return {pattern.left(p), pattern.mid(p + 1)};
}

// The two copies of the locale's settings: without a symbol and with the locale's symbol.
struct TMoneySettings {
    // The key of the cache: Settings() compares it with the current default locale.
    QLocale Locale;
    QChar Decimal;
    QChar Thousands;
    TMoneyPattern PlainPositive, PlainNegative, SymbolPositive, SymbolNegative;

    // Makes all four patterns at once, so that MoneyText only has to choose one by symbol and
    // sign.
    explicit TMoneySettings(const QLocale& a_locale)
        : Locale(a_locale),
          Decimal(FormatNumbers::DecimalSeparator(a_locale)),
          Thousands(FormatNumbers::ThousandSeparator(a_locale)),
          PlainPositive(MakePattern(a_locale, QString(), false)),
          PlainNegative(MakePattern(a_locale, QString(), true)),
          SymbolPositive(MakePattern(a_locale, FormatNumbers::CurrencySymbol(a_locale), false)),
          SymbolNegative(MakePattern(a_locale, FormatNumbers::CurrencySymbol(a_locale), true)) {}
};

// Kept per thread and made again when the default locale changes.
const TMoneySettings& Settings() {
    thread_local TMoneySettings settings{QLocale()};
    const QLocale current;
    // Compared on each call, so a new default locale counts from the next amount on. The same
    // object is assigned over: a reference obtained earlier then shows the new settings.
    if (!(settings.Locale == current)) settings = TMoneySettings(current);
    return settings;
}

// Takes the sign off the digits and brings it back through the pattern, so the minus stands where
// the locale wants it. With the prefix "-" and the suffix " €", the number "-1.234,50" becomes
// "1.234,50" and then "-1.234,50 €".
QString MoneyText(Currency a_value, bool a_withSymbol) {
    const TMoneySettings& s = Settings();
    // Two decimals, the half cent rounded to even.
    QString number = a_value.RoundTo(2).ToFixedText(2, s.Decimal, s.Thousands);
    const bool negative = number.startsWith(u'-');
    if (negative) number.remove(0, 1);
    const TMoneyPattern& p = a_withSymbol ? (negative ? s.SymbolNegative : s.SymbolPositive)
                                          : (negative ? s.PlainNegative : s.PlainPositive);
    return p.Prefix + number + p.Suffix;
}

// Digits of any script count, not only 0 to 9. a_s must be the settings the text was written with,
// or its separators are not recognised.
bool IsNumberChar(QChar a_c, const TMoneySettings& a_s) {
    return a_c.isDigit() || a_c == a_s.Decimal || a_c == a_s.Thousands;
}

// Keeps the end of the text and marks the cut: "1234,50" in a width of 5 becomes "!4,50". Callers
// pass a text longer than the width, so the result fills the width exactly.
QString Overflow(const QString& a_text, int32_t a_width, bool& a_overflow) {
    a_overflow = true;
    return u"!"_s + a_text.right(std::max(0, a_width - 1));
}

// Without a printer there is no line width to work with, so a null one raises here for the rows
// that ask for it.
int32_t LineWidth(const TPrinterPhys* a_printer, TTextSizeMode a_size) {
    if (!a_printer) ESCPOS_RaiseErrorMessage();
    return a_printer->GetCharactersPerLine_fontA(a_size);
}

// The empty string tells the row builder that the real text is wanted.
QString FillOr(bool a_fill, const char16_t* a_marker) { return a_fill ? QString::fromUtf16(a_marker) : QString(); }

}  // namespace TESCPOS_Table_Row_Unit_detail

using namespace TESCPOS_Table_Row_Unit_detail;

// Taking the marker out of a form such as "7 €" leaves the blank that stood beside it, hence the
// trimming.
QString TESCPOS_CurrencyFmtHelper::FmtCurrency_NoCurrencyString(Currency a_value) {
    return MoneyText(a_value, false).trimmed();
}

QString TESCPOS_CurrencyFmtHelper::Ticket_Payment(Currency a_value) { return MoneyText(a_value, true); }

// First chooses the text by mode, dropping a currency text that does not fit, and then shortens
// the number itself. For 1234.50 written "1.234,50": a width of 7 gives "1234,50" without
// overflow, a width of 6 gives "!34,50" with a_overflow set.
QString ESCPOS_FormatCurrency(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText, int32_t a_width,
                              bool& a_overflow) {
    a_overflow = false;
    const QString plain = TESCPOS_CurrencyFmtHelper::FmtCurrency_NoCurrencyString(a_value);
    const bool limited = a_width > 0;
    // Places left beside the bare number, negative when the number alone is too wide. It has no
    // meaning without a limit, so the cases below test limited with it.
    const int32_t room = a_width - int32_t(plain.size());
    QString text;
    switch (a_mode) {
        case TCurrencySymbolMode::csm_NotUsed: text = plain; break;
        case TCurrencySymbolMode::csm_CurrencySymbol: {
            const QString withSymbol = MoneyText(a_value, true);
            if (!limited) return withSymbol;
            if (plain.size() == a_width) return plain;
            // The symbol is kept whole or dropped: "1.234,50 €" needs 10 places, so a width of 9
            // gives "1.234,50".
            text = withSymbol.size() > a_width ? plain : withSymbol;
            break;
        }
        case TCurrencySymbolMode::csm_EUR:
            // The code shrinks letter by letter with the room. For "7,00", a width of 8 gives "EUR
            // 7,00", 7 gives "EU 7,00", 6 gives "E 7,00" and 5 just "7,00".
            if (!limited || room >= 4)
                text = u"EUR "_s + plain;
            else if (room == 3)
                text = u"EU "_s + plain;
            else if (room == 2)
                text = u"E "_s + plain;
            else
                text = plain;
            break;
        case TCurrencySymbolMode::csm_UserText:
            // The user's text is added whole or not at all, and directly before the number: a
            // blank between them must be part of that text.
            if (a_userText.isEmpty() || (limited && room < a_userText.size()))
                text = plain;
            else
                text = a_userText + plain;
            break;
        default: ESCPOS_RaiseErrorMessage();
    }
    // Only a bare number wider than its column gets past this line, because each mode above falls
    // back to plain when its currency text does not fit.
    if (!limited || text.size() <= a_width) return text;
    const TMoneySettings& s = Settings();
    // Separators go first because the amount stays fully readable without them.
    text.remove(s.Thousands);
    // A currency text before the number goes; a minus sign stays, so a refund never prints as a
    // payment.
    while (text.size() > a_width) {
        const qsizetype at = text.startsWith(u'-') ? 1 : 0;
        // Stops at the first digit, separator or minus, so this loop drops no digit; that is left
        // to Overflow.
        if (at >= text.size() || IsNumberChar(text[at], s) || text[at] == u'-') break;
        text.remove(at, 1);
    }
    if (text.size() > a_width) text = Overflow(text, a_width, a_overflow);
    return text;
}

// Drops the overflow flag: the "!" in the text is then the only sign that digits are missing.
QString ESCPOS_FormatCurrency(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText, int32_t a_width) {
    bool overflow = false;
    return ESCPOS_FormatCurrency(a_value, a_mode, a_userText, a_width, overflow);
}

QString TESCPOS_CurrencyFmtHelper::Items_RowValue_UnitPrice(Currency a_value, TCurrencySymbolMode a_mode,
                                                            const QString& a_userText, int32_t a_width, bool& a_overflow) {
    return ESCPOS_FormatCurrency(a_value, a_mode, a_userText, a_width, a_overflow);
}

QString TESCPOS_CurrencyFmtHelper::Items_RowValue_TotalPrice(Currency a_value, TCurrencySymbolMode a_mode,
                                                             const QString& a_userText, int32_t a_width, bool& a_overflow) {
    return ESCPOS_FormatCurrency(a_value, a_mode, a_userText, a_width, a_overflow);
}

QString TESCPOS_CurrencyFmtHelper::Items_SubTotal(Currency a_value, TCurrencySymbolMode a_mode, const QString& a_userText,
                                                  int32_t a_width, bool& a_overflow) {
    return ESCPOS_FormatCurrency(a_value, a_mode, a_userText, a_width, a_overflow);
}

// Whole quantities are written without decimals, others with two. The sign comes last and only if
// it still fits, and leaving it out is no overflow: 2 with the sign "x" gives "2x" in a width of 2
// and "2" in a width of 1.
QString TESCPOS_CurrencyFmtHelper::Items_RowValue_Quantity(Currency a_quantity,
                                                           TItems_QuantityColumn_XSymbolMode a_xSymbolMode,
                                                           const QString& a_xSymbol, int32_t a_width, bool& a_overflow) {
    a_overflow = false;
    const bool limited = a_width > 0;
    QString text;
    if (!a_quantity.IsWhole()) {
        text = Format(u"%.2f"_s, {a_quantity});
        // Trailing zeros are dropped only when the column is too narrow: "2,50" stays as it is in
        // a width of 4 and becomes "2,5" in a width of 3. "1,25" has none to give up and ends as
        // "!25".
        if (limited && text.size() > a_width) {
            const QChar dec = Settings().Decimal;
            // A tiny fraction such as 1.004 is not whole and yet is written "1,00". The separator
            // goes together with both zeros, so no "1," is left behind.
            if (text.endsWith(QString(dec) + u"00"_s))
                text.chop(3);
            else if (text.endsWith(QString(dec) + u"0"_s))
                text.chop(2);
            else if (text.endsWith(u'0'))
                text.chop(1);
        }
    } else {
        text = Format(u"%d"_s, {qlonglong(a_quantity.Trunc())});
    }
    // Returns before the sign is looked at, so a cut quantity carries none.
    if (limited && text.size() > a_width) return Overflow(text, a_width, a_overflow);
    const int mode = int(a_xSymbolMode);
    // Modes outside 1 to 5 add no sign and raise nothing, unlike an unknown currency mode.
    if (mode >= 1 && mode <= 5) {
        const QString sign = TItems_QuantityColumn_XSymbolMode_Helper::ResolveAsString(a_xSymbolMode, a_xSymbol);
        if (!sign.isEmpty() && !text.isEmpty() && (!limited || text.size() + sign.size() <= a_width)) text += sign;
    }
    return text;
}

// --- row builder ---

TESCPOS_Table_Row_StringBuilder::TESCPOS_Table_Row_StringBuilder(int32_t a_zeroWidthColumn_SuggestedWidth,
                                                                 QChar a_columnSeparator, bool a_addColumnSeparator)
    : FZeroWidthColumn_SuggestedWidth(a_zeroWidthColumn_SuggestedWidth),
      FAddColumnSeparator(a_addColumnSeparator),
      FColumnSeparator(a_columnSeparator.isNull() ? u" "_s : QString(a_columnSeparator)) {}

// Keeps the separator and the suggested width, so the builder can go on with another row of the
// same layout. The count must go back to 0, or the new row would start with a separator.
void TESCPOS_Table_Row_StringBuilder::Clear() {
    FSB.clear();
    FColumnsCountInThisRow = 0;
}

// Leaves the column count alone, so a left margin brings no separator before the first column.
// Counts of 0 or less add nothing.
void TESCPOS_Table_Row_StringBuilder::Add_Spaces(int32_t a_count, const QString& a_fill) {
    if (a_count <= 0) return;
    if (!a_fill.isEmpty() && a_fill != u" "_s)
        FSB += TESCPOS_StringUtils::CreateString(a_fill, a_count);
    else
        FSB += TESCPOS_StringUtils::Spaces(a_count);
}

// Must run before the cell is appended: the count then still tells how many columns came earlier.
// Three visible columns get two separators.
void TESCPOS_Table_Row_StringBuilder::SeparatorStep() {
    if (FColumnsCountInThisRow > 0 && FAddColumnSeparator) FSB += FColumnSeparator;
    ++FColumnsCountInThisRow;
}

void TESCPOS_Table_Row_StringBuilder::AddCell(const TESCPOS_ColumnDefinition* a_column, const QString& a_text,
                                              const TESCPOS_Ticket_Part_Text_OneLine& a_style, const QString& a_fill) {
    const int32_t width = a_column->CharWidth > 0 ? a_column->CharWidth : FZeroWidthColumn_SuggestedWidth;
    QString cell = TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(a_text, a_style.Align, width);
    // The fill is laid over the aligned cell and takes its length, so a filled row is as wide as
    // the real one.
    if (!a_fill.isEmpty()) cell = TESCPOS_StringUtils::CreateString(a_fill, int(cell.size()));
    FSB += cell;
}

void TESCPOS_Table_Row_StringBuilder::AddColumnHeader(const TESCPOS_ColumnDefinition* a_column, const QString& a_fill) {
    if (!a_column || !a_column->Visible) return;
    SeparatorStep();
    AddCell(a_column, a_column->HeaderText, a_column->HeaderStyle, a_fill);
}

void TESCPOS_Table_Row_StringBuilder::AddColumn(const TESCPOS_ColumnDefinition* a_column, const QString& a_valueText,
                                                const QString& a_fill) {
    // A hidden column leaves before the separator step, otherwise two separators would stand side
    // by side.
    if (!a_column || !a_column->Visible) return;
    SeparatorStep();
    AddCell(a_column, a_valueText, a_column->ValueStyle, a_fill);
}

void TESCPOS_Table_Row_StringBuilder::AddField(const QString& a_text, int32_t a_width,
                                               const TESCPOS_Ticket_Part_Text_OneLine& a_style) {
    if (a_width <= 0) ESCPOS_RaiseErrorMessage();
    // The field adds no separator itself but counts as a column, so a column added after it does
    // get one in front.
    ++FColumnsCountInThisRow;
    FSB += TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(a_text, a_style.Align, a_width);
}

// --- ready-made rows ---

QString ESCPOS_Table_FormatRow(int32_t a_marginLeft, int32_t a_marginRight, const TESCPOS_Ticket_Line_FreeText* a_freeText,
                               const TPrinterPhys* a_printer) {
    // Decided before the printer is touched: a null printer raises only for a row that has
    // something to print.
    if (!a_freeText || !a_freeText->Print || a_freeText->Text.isEmpty()) return QString();
    // Measured in the text's own size, so the margins count characters of that size too.
    const int32_t usable = LineWidth(a_printer, a_freeText->Style.Size) - a_marginLeft - a_marginRight;
    QString text;
    if (a_freeText->Text.size() == 1) {
        // With 42 characters and margins of 2 and 2, "=" is repeated 38 times. Without any room
        // the row is dropped, margins included.
        if (usable <= 0) return QString();
        text = TESCPOS_StringUtils::CreateString(a_freeText->Text, usable);
    } else {
        // QString::left returns the whole text for a negative length, so margins wider than the
        // line must be brought up to 0 first.
        text = a_freeText->Text.left(std::max(0, usable));
    }
    return TESCPOS_StringUtils::Spaces(a_marginLeft) +
           TESCPOS_StringUtils::AlignHorizontallyInField_NoWrap(text, a_freeText->Style.Align, usable) +
           TESCPOS_StringUtils::Spaces(a_marginRight);
}

QString ESCPOS_Table_FormatSeparatorRow(bool a_fill, const TPrinterPhys* a_printer, int32_t a_marginLeft,
                                        int32_t a_marginRight, const QString& a_fillText) {
    // Only the first character of a longer text is used.
    const QString fill = a_fillText.isEmpty() ? u"-"_s : a_fillText.left(1);
    const int32_t usable = LineWidth(a_printer, TTextSizeMode::tsm_Standard) - a_marginLeft - a_marginRight;
    // Shows the zones of the line: 10 characters with margins of 2 and 1 give "LL*******R".
    if (a_fill)
        return TESCPOS_StringUtils::CreateString(u"L"_s, a_marginLeft) + TESCPOS_StringUtils::CreateString(u"*"_s, usable) +
               TESCPOS_StringUtils::CreateString(u"R"_s, a_marginRight);
    return TESCPOS_StringUtils::Spaces(a_marginLeft) + TESCPOS_StringUtils::CreateString(fill, usable) +
           TESCPOS_StringUtils::Spaces(a_marginRight);
}

void ESCPOS_Table_DashLine(QStringList& a_lines, int32_t a_width) {
    a_lines.append(TESCPOS_StringUtils::CreateString(u"-"_s, a_width));
}

// Formats with the width 0, so nothing is shortened; used as the column width, the result leaves
// each of these amounts its currency text. An empty list gives 0, which
// ESCPOS_Table_FormatAmountRow takes as 16.
int32_t ESCPOS_Table_ColumnWidths(const QList<Currency>& a_amounts, TCurrencySymbolMode a_mode, const QString& a_userText) {
    int32_t widest = 0;
    for (Currency a : a_amounts) widest = std::max(widest, int32_t(ESCPOS_FormatCurrency(a, a_mode, a_userText, 0).size()));
    return widest;
}

// Makes two temporary columns: the amount has a fixed width, while the caption gets none here and
// takes the rest through the suggested width. With a_fill, margins of 1, a caption of 4 and an
// amount of 4 give "LDDDD.VVVVR".
QString ESCPOS_Table_FormatAmountRow(bool a_fill, const TPrinterPhys* a_printer, int32_t a_marginLeft,
                                     int32_t a_marginRight, const TESCPOS_Ticket_Line_FreeText* a_caption,
                                     Currency a_amount, int32_t a_amountWidth, TCurrencySymbolMode a_mode,
                                     const QString& a_userText) {
    if (!a_caption) ESCPOS_RaiseErrorMessage();
    TESCPOS_ColumnDefinition caption;
    caption.Visible = true;
    caption.ValueTextFmt = a_caption->Text;
    caption.ValueStyle = a_caption->Style;
    TESCPOS_ColumnDefinition amount;
    amount.Visible = true;
    amount.ValueStyle = a_caption->Style;
    // The amount shares the caption's style except for the alignment, so that amounts in rows
    // below each other line up at the right.
    amount.ValueStyle.Align = TTextHAlign::tha_Right;
    amount.CharWidth = a_amountWidth > 0 ? a_amountWidth : 16;
    // Overflow is not reported from here: an amount too wide for its column appears in the row
    // with its "!".
    const QString amountText = ESCPOS_FormatCurrency(a_amount, a_mode, a_userText, amount.CharWidth);
    const auto info =
        TESCPOS_ColumnDefinition_Helper::GetWidthInfo(false, {&caption, &amount}, a_marginLeft, a_marginRight, a_printer);
    // Without a column to show there is no row at all, not one made of margins.
    if (info->ColumnsCount == 0) return QString();
    TESCPOS_Table_Row_StringBuilder row(info->ZeroWidthColumn_SuggestedWidth, a_fill ? u'.' : u' ', true);
    row.Add_Spaces(a_marginLeft, FillOr(a_fill, u"L"));
    row.AddColumn(&caption, caption.ValueTextFmt, FillOr(a_fill, u"D"));
    row.AddColumn(&amount, amountText, FillOr(a_fill, u"V"));
    row.Add_Spaces(a_marginRight, FillOr(a_fill, u"R"));
    return row.ToString();
}

// Macros are resolved before the widths are worked out, because the right column is exactly as
// wide as its resolved text.
QString ESCPOS_Table_FormatDataRow(bool a_fill, const TPrinterPhys* a_printer, const TPOSReceiptLayout* a_layout,
                                   int32_t a_marginLeft, int32_t a_marginRight, const TESCPOS_Ticket_Line_FreeText* a_left,
                                   const TESCPOS_Ticket_Line_FreeText* a_right, const TESCPOS_Ticket_Values* a_values,
                                   TESCPOS_Ticket_PrintAs a_printAs) {
    if (!a_left || !a_right) ESCPOS_RaiseErrorMessage();
    const QString leftText = POSTicket_ResolveMacros(a_values, a_layout, a_printAs, a_left->Text);
    const QString rightText = POSTicket_ResolveMacros(a_values, a_layout, a_printAs, a_right->Text);
    TESCPOS_ColumnDefinition left;
    left.Visible = true;
    left.ValueStyle = a_left->Style;
    TESCPOS_ColumnDefinition right;
    // An empty right text hides its column. The separator goes with it, and the left text has the
    // line to itself.
    right.Visible = !rightText.isEmpty();
    right.CharWidth = int32_t(rightText.size());
    right.ValueStyle = a_right->Style;
    const auto info =
        TESCPOS_ColumnDefinition_Helper::GetWidthInfo(false, {&left, &right}, a_marginLeft, a_marginRight, a_printer);
    if (info->ColumnsCount == 0) return QString();
    TESCPOS_Table_Row_StringBuilder row(info->ZeroWidthColumn_SuggestedWidth, a_fill ? u'.' : u' ', true);
    row.Add_Spaces(a_marginLeft, FillOr(a_fill, u"L"));
    row.AddColumn(&left, leftText, FillOr(a_fill, u"D"));
    row.AddColumn(&right, rightText, FillOr(a_fill, u"V"));
    row.Add_Spaces(a_marginRight, FillOr(a_fill, u"R"));
    return row.ToString();
}
