#pragma once
// Reads an amount of money as people type it at the desk: grouping by the thousands separator,
// apostrophes or spaces, a point where the decimal comma belongs, the currency symbol before or
// after the number, a sign, or the locale's own form of a negative amount.
// The functions live in a namespace: POS_Calcoli_Helper has a TryTextToCurrency of its own.

#include <QChar>
#include <QString>

#include "Foundation/Currency_Unit.h"

class QLocale;

namespace CurrencyTextParser {

// The format settings the parser reads; Platform() takes them from the default locale.
struct TCurrencyFormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QString CurrencySymbol = QStringLiteral("\u20AC");
    // One of the sixteen negative-amount patterns (0..15), see NegativeCurrencyAffixes.
    int NegCurrFormat = 8;

    static TCurrencyFormatSettings FromLocale(const QLocale& a_locale);
    static TCurrencyFormatSettings Platform();
};

// The number of the negative pattern the locale shows amounts with (1, "-$1", when none fits).
int NegCurrFormatOfLocale(const QLocale& a_locale);

// True with the amount for a readable text (blank is 0), false with 0 otherwise.
[[nodiscard]] bool TryTextToCurrency(const QString& a_text, Currency& a_value);
[[nodiscard]] bool TryTextToCurrency(const QString& a_text, Currency& a_value, const TCurrencyFormatSettings& a_fs);
// The platform's separators with the negative pattern and the currency symbol given.
[[nodiscard]] bool TryTextToCurrency(const QString& a_text, Currency& a_value, int a_negCurrFormat,
                                     const QString& a_currencySymbol);

// Prefix (before the first digit or separator), number (digits, separators, and spaces followed
// by more of them) and suffix (the rest, with the space that ended the number).
void SplitCurrencyText(const QString& a_text, QString& a_prefix, QString& a_number, QString& a_suffix);
void SplitCurrencyText(const QString& a_text, const TCurrencyFormatSettings& a_fs, QString& a_prefix, QString& a_number,
                       QString& a_suffix);

// The text before and after the "1" of a negative pattern ("$" stands for the symbol):
// 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-", 8 "-1 $", 9 "-$ 1",
// 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)".
// Raises Exception "Error Message" for any other number.
void NegativeCurrencyAffixes(int a_negCurrFormat, QString& a_prefix, QString& a_suffix);

}  // namespace CurrencyTextParser
