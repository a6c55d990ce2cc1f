/*
 * Reads typed money by cutting the text into prefix, number and suffix, then deciding the sign
 * from what surrounds the number. Blanks and grouping are removed before Currency::TryParse sees
 * the digits. The negative patterns serve twice: to recognise how a locale writes a negative
 * amount, and to supply the affixes that mark one in the typed text.
 */
#include "Foundation/CurrencyTextParser_Unit.h"

#include <QLocale>
#include <array>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace CurrencyTextParser {

namespace {

// The index is the NegCurrFormat value, so the order must not change. NegCurrFormatOfLocale also
// relies on the first eight being the forms without blanks.
constexpr std::array<const char16_t*, 16> kNegativePatterns = {u"($1)", u"-$1",  u"$-1",   u"$1-",  u"(1$)", u"-1$",
                                                               u"1-$",  u"1$-",  u"-1 $",  u"-$ 1", u"1 $-", u"$ 1-",
                                                               u"$ -1", u"1- $", u"($ 1)", u"(1 $)"};

bool IsNoBreakSpace(QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); }

// Locale texts use no-break spaces where people type plain ones.
QString PlainSpaces(QString a_text) {
    for (QChar& c : a_text)
        if (IsNoBreakSpace(c)) c = QLatin1Char(' ');
    return a_text;
}

// The typed text has had its no-break spaces made plain, so a no-break thousands separator must be
// too, or it would never match.
QChar PlainSpace(QChar c) { return IsNoBreakSpace(c) ? QLatin1Char(' ') : c; }

QString WithoutSpaces(QString a_text) {
    a_text.remove(QLatin1Char(' '));
    return a_text;
}

// Where thousands are grouped by a space, a plain space counts as part of the number;
// TryTextToCurrency strips it afterwards.
bool IsNumberChar(QChar c, const TCurrencyFormatSettings& a_fs) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == a_fs.DecimalSeparator ||
           c == PlainSpace(a_fs.ThousandSeparator);
}

}  // namespace

TCurrencyFormatSettings TCurrencyFormatSettings::FromLocale(const QLocale& a_locale) {
    TCurrencyFormatSettings fs;
    fs.DecimalSeparator = FormatNumbers::DecimalSeparator(a_locale);
    fs.ThousandSeparator = FormatNumbers::ThousandSeparator(a_locale);
    fs.CurrencySymbol = FormatNumbers::CurrencySymbol(a_locale);
    fs.NegCurrFormat = NegCurrFormatOfLocale(a_locale);
    return fs;
}

// Built anew at each call, so a changed default locale takes effect with the next text.
TCurrencyFormatSettings TCurrencyFormatSettings::Platform() { return FromLocale(QLocale()); }

int NegCurrFormatOfLocale(const QLocale& a_locale) {
    // The locale's own text of minus seven, with the symbol and the number as the patterns write them.
    QString shown = PlainSpaces(FormatNumbers::MoneyText(Currency(-7), 0, a_locale));
    const QString symbol = FormatNumbers::CurrencySymbol(a_locale);
    // Brings the sample to the patterns' notation: "-7 €" becomes "-1 $", which is pattern 8.
    if (!symbol.isEmpty()) shown.replace(symbol, u"$"_s);
    shown.replace(QLatin1Char('7'), QLatin1Char('1'));
    for (int i = 0; i < int(kNegativePatterns.size()); ++i)
        if (shown == QString::fromUtf16(kNegativePatterns[size_t(i)])) return i;
    // Second try without blanks, for spacings no pattern has: "- 1 $" compacts to "-1$" and gives
    // 5.
    const QString compact = WithoutSpaces(shown);
    for (int i = 0; i < int(kNegativePatterns.size()); ++i)
        if (compact == WithoutSpaces(QString::fromUtf16(kNegativePatterns[size_t(i)]))) return i;
    return 1;
}

void NegativeCurrencyAffixes(int a_negCurrFormat, QString& a_prefix, QString& a_suffix) {
    a_prefix.clear();
    a_suffix.clear();
    if (a_negCurrFormat < 0 || a_negCurrFormat >= int(kNegativePatterns.size())) throw Exception(ErrorMessageText());
    const QString pattern = QString::fromUtf16(kNegativePatterns[size_t(a_negCurrFormat)]);
    // Pattern 8, "-1 $", splits into the prefix "-" and the suffix " $".
    const qsizetype one = pattern.indexOf(QLatin1Char('1'));
    if (one < 0) throw Exception(ErrorMessageText());
    a_prefix = pattern.left(one);
    a_suffix = pattern.mid(one + 1);
}

// With comma and point as separators, "€ 1 234 -" gives "€ ", "1 234" and " -". A text without
// digits or separators ends up wholly in the prefix. The outputs are cleared before a_text is
// read, so none may be the same string as a_text.
void SplitCurrencyText(const QString& a_text, const TCurrencyFormatSettings& a_fs, QString& a_prefix, QString& a_number,
                       QString& a_suffix) {
    a_prefix.clear();
    a_number.clear();
    a_suffix.clear();
    const qsizetype n = a_text.size();
    qsizetype i = 0;
    while (i < n && !IsNumberChar(a_text[i], a_fs)) ++i;
    a_prefix = a_text.left(i);
    while (i < n) {
        const QChar c = a_text[i];
        if (IsNumberChar(c, a_fs)) {
            a_number += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char(' ')) {
            // Spaces inside the number stay only when more of the number follows them.
            qsizetype k = i;
            while (k < n && a_text[k] == QLatin1Char(' ')) ++k;
            if (k < n && IsNumberChar(a_text[k], a_fs)) {
                a_number += a_text.mid(i, k - i);
                i = k;
                continue;
            }
        }
        break;
    }
    a_suffix = a_text.mid(i);
}

void SplitCurrencyText(const QString& a_text, QString& a_prefix, QString& a_number, QString& a_suffix) {
    SplitCurrencyText(a_text, TCurrencyFormatSettings::Platform(), a_prefix, a_number, a_suffix);
}

bool TryTextToCurrency(const QString& a_text, Currency& a_value, const TCurrencyFormatSettings& a_fs) {
    // Set first, so that each refusal below leaves zero.
    a_value = Currency();
    QString text = PlainSpaces(a_text).trimmed();
    text.remove(QLatin1Char('\''));

    // "12.5" typed where the comma belongs.
    if (a_fs.DecimalSeparator == QLatin1Char(',') && !text.contains(QLatin1Char(',')) &&
        text.count(QLatin1Char('.')) == 1)
        text.replace(QLatin1Char('.'), QLatin1Char(','));

    QString prefix, number, suffix;
    SplitCurrencyText(text, a_fs, prefix, number, suffix);
    number = WithoutSpaces(number);
    // TryParse knows no grouping: "1.234,50" has to reach it as "1234,50".
    number.remove(PlainSpace(a_fs.ThousandSeparator));
    prefix = WithoutSpaces(prefix);
    suffix = WithoutSpaces(suffix);

    Currency parsed;
    if (prefix.isEmpty() && suffix.isEmpty()) {
        if (number.isEmpty()) return true;
        if (!Currency::TryParse(number, parsed, a_fs.DecimalSeparator)) return false;
        a_value = parsed;
        return true;
    }
    // A lone leading minus is accepted whatever the negative pattern. Parsing it with the number
    // also admits the lowest amount, whose magnitude exceeds the highest one.
    if (prefix == u"-"_s && suffix.isEmpty()) {
        if (!Currency::TryParse(u"-"_s + number, parsed, a_fs.DecimalSeparator)) return false;
        a_value = parsed;
        return true;
    }
    if (!Currency::TryParse(number, parsed, a_fs.DecimalSeparator)) return false;

    const QString symbol = WithoutSpaces(PlainSpaces(a_fs.CurrencySymbol));
    QString negPrefix, negSuffix;
    // Raises for a pattern outside 0 to 15, but only texts with a currency symbol or another affix
    // get this far.
    NegativeCurrencyAffixes(a_fs.NegCurrFormat, negPrefix, negSuffix);
    if (symbol != u"$"_s) {
        negPrefix.replace(QLatin1Char('$'), symbol);
        negSuffix.replace(QLatin1Char('$'), symbol);
    }
    negPrefix = WithoutSpaces(negPrefix);
    negSuffix = WithoutSpaces(negSuffix);
    // The number was parsed without a sign, so negating it cannot overflow.
    const auto negative = [&]() {
        a_value = parsed.IsZero() ? parsed : -parsed;
        return true;
    };
    // The full form comes first, with the symbol in place: "-5 €" under pattern 8.
    if (prefix == negPrefix && suffix == negSuffix) return negative();
    if (!symbol.isEmpty()) {
        // People may leave the symbol out: under pattern 0, "(5)" matches once "(€" is reduced to
        // "(".
        negPrefix.remove(symbol);
        negSuffix.remove(symbol);
        if (prefix == negPrefix && suffix == negSuffix) return negative();
        prefix.remove(symbol);
        suffix.remove(symbol);
    }
    prefix.remove(QLatin1Char('+'));
    // A leftover such as a letter or an unmatched minus makes the text unreadable.
    if (!prefix.isEmpty() || !suffix.isEmpty()) return false;
    a_value = parsed;
    return true;
}

bool TryTextToCurrency(const QString& a_text, Currency& a_value, int a_negCurrFormat, const QString& a_currencySymbol) {
    TCurrencyFormatSettings fs = TCurrencyFormatSettings::Platform();
    fs.NegCurrFormat = a_negCurrFormat;
    fs.CurrencySymbol = a_currencySymbol;
    return TryTextToCurrency(a_text, a_value, fs);
}

bool TryTextToCurrency(const QString& a_text, Currency& a_value) {
    return TryTextToCurrency(a_text, a_value, TCurrencyFormatSettings::Platform());
}

}  // namespace CurrencyTextParser
