/*
 * Turns a pattern with % fields and a list of typed arguments into text, and holds the number and
 * money helpers this needs. Format and FormatAppend both hand over to FormatImpl, which copies
 * plain text, reads each field's index, width, precision and type, and takes the arguments through
 * a running position that an index can move. Integer and text fields need no locale; the floating
 * and money types get separators and the currency pattern from a cache kept per thread. A pattern
 * that does not fit its arguments ends in an EConvertError.
 */
#include "Foundation/Format_Unit.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Being noreturn, it lets the lambdas and the switch in FormatImpl go on after a failed check
// without a dummy return value.
[[noreturn]] void RaiseBadFormat(const QString& a_format) {
    throw EConvertError(u"Format '%1' invalid or incompatible with argument"_s.arg(a_format));
}

// The fallback covers a locale that reports an empty separator. A separator longer than one
// character is cut to its first.
QChar FirstChar(const QString& s, QChar fallback) { return s.isEmpty() ? fallback : s.at(0); }

// Works on text that is already rounded, so "0.00" counts as zero even when the value behind it
// was 0.004.
bool HasNonZeroDigit(const QString& s) {
    for (QChar c : s)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return true;
    return false;
}

// Expects bare digits: a leading minus would be counted as a digit and "-123" would get a
// separator after its sign. A null separator means no grouping.
void InsertGroups(QString& a_whole, QChar a_group) {
    if (a_group.isNull()) return;
    // Goes from right to left so that an insertion does not shift the positions still to come.
    // With "1234567" and a dot: i = 4 gives "1234.567", then i = 1 gives "1.234.567". With three
    // digits or fewer the loop does not run.
    for (qsizetype i = a_whole.size() - 3; i > 0; i -= 3) a_whole.insert(i, a_group);
}

// What the money form of a locale needs, asked of Qt once per locale and thread: building the
// pattern through toCurrencyString costs more than the rest of a money text. A different locale
// (the default changed, or another one given) is looked up again.
struct TMoneyPattern {
    // The key of the cache: the other fields belong to this locale and count only while Valid is
    // true.
    QLocale Locale;
    bool Valid = false;
    bool HasPlace[2] = {false, false};  // [negative]: the pattern has a place for the number
    // The text on either side of the number, sign and symbol included. A pattern "-7 €" gives
    // Before[1] = "-" and After[1] = " €".
    QString Before[2], After[2];
    int Decimals = 0;
    QChar Dec, Group;
};

// The probe value 1.5 shows the locale's own number of decimals: "1,50 €" with a comma as a_dec
// gives 2, and a form without a separator gives 0.
int CurrencyDecimalsUncached(const QLocale& a_locale, QChar a_dec) {
    // Qt gives the locale's money form; count the digits after its decimal separator.
    const QString s = a_locale.toCurrencyString(1.5);
    const qsizetype p = s.indexOf(a_dec);
    if (p < 0) return 0;
    int n = 0;
    for (qsizetype i = p + 1; i < s.size() && s[i].isDigit(); ++i) ++n;
    return n;
}

// The reference points into the thread's single cache entry, so a later call on the same thread
// with a different locale overwrites what it shows. Use it before asking for another locale.
const TMoneyPattern& MoneyPatternOf(const QLocale& a_locale) {
    thread_local TMoneyPattern cache;
    if (cache.Valid && cache.Locale == a_locale) return cache;
    // Cleared before the refill and set again only at the end, so an exception halfway cannot
    // leave a half-filled entry that matches the new locale.
    cache.Valid = false;
    cache.Locale = a_locale;
    cache.Dec = FirstChar(a_locale.decimalPoint(), QLatin1Char('.'));
    cache.Group = FirstChar(a_locale.groupSeparator(), QLatin1Char(','));
    cache.Decimals = CurrencyDecimalsUncached(a_locale, cache.Dec);
    const QString symbol = a_locale.currencySymbol(QLocale::CurrencySymbol);
    for (int neg = 0; neg < 2; ++neg) {
        // The blanks of the pattern are plain blanks (see the header).
        QString pattern = a_locale.toCurrencyString(neg ? -7.0 : 7.0, symbol, 0);
        for (QChar& c : pattern)
            if (c == QChar(0x00A0) || c == QChar(0x202F)) c = QLatin1Char(' ');
        // The 7 marks where the number goes. A locale that writes its digits with other characters
        // has no '7' in the pattern, so HasPlace stays false and the callers write the number
        // without a symbol.
        const qsizetype p = pattern.indexOf(QLatin1Char('7'));
        cache.HasPlace[neg] = p >= 0;
        cache.Before[neg] = p >= 0 ? pattern.left(p) : QString();
        cache.After[neg] = p >= 0 ? pattern.mid(p + 1) : QString();
    }
    cache.Valid = true;
    return cache;
}

// The locale's money pattern around an unsigned number text: symbol and sign where the locale
// puts them.
QString ApplyMoneyPattern(const QString& a_number, bool a_negative, const QLocale& a_locale) {
    const TMoneyPattern& m = MoneyPatternOf(a_locale);
    const int k = a_negative ? 1 : 0;
    // Without a place for the number, the sign is still kept, as a plain leading minus.
    if (!m.HasPlace[k]) return a_negative ? QLatin1Char('-') + a_number : a_number;
    QString out;
    out.reserve(m.Before[k].size() + a_number.size() + m.After[k].size());
    out += m.Before[k];
    out += a_number;
    out += m.After[k];
    return out;
}

// Fixed text of a whole number beyond the exact range of Currency, digit for digit.
QString IntegerFixedText(const TFormatArg& a, int prec, QChar dec, QChar group) {
    // IntValue hands over the 64 bits as signed, so a large UInt64 looks negative here. The kind
    // decides, not the sign.
    const bool unsignedValue = a.GetKind() == TFormatArg::Kind::UInt64;
    const int64_t v = a.IntValue();
    const bool negative = !unsignedValue && v < 0;
    // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude
    // 9223372036854775808 does not fit in an int64_t.
    QString whole = QString::number(negative ? uint64_t(0) - uint64_t(v) : uint64_t(v));
    InsertGroups(whole, group);
    QString out = negative ? QLatin1Char('-') + whole : whole;
    if (prec > 0) out += dec + QString(prec, QLatin1Char('0'));
    return out;
}

// Fixed text of a double: Qt rounds the exact binary value, ties away from zero.
QString FixedText(double v, int prec, QChar dec, QChar group) {
    if (std::isnan(v)) return u"NAN"_s;
    if (std::isinf(v)) return v > 0 ? u"INF"_s : u"-INF"_s;
    // Formatted without its sign, so that InsertGroups sees digits only; the sign is put back
    // below.
    const QString s = QString::number(std::fabs(v), 'f', prec);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    QString whole = dot >= 0 ? s.left(dot) : s;
    const QString frac = dot >= 0 ? s.mid(dot + 1) : QString();
    InsertGroups(whole, group);
    QString out;
    // The sign depends on the rounded digits: -0.004 with two decimals becomes "0.00", not
    // "-0.00", while -0.006 becomes "-0.01".
    if (v < 0 && HasNonZeroDigit(s)) out += QLatin1Char('-');
    out += whole;
    if (!frac.isEmpty()) {
        out += dec;
        out += frac;
    }
    return out;
}

QString ExponentText(double v, int prec, QChar dec) {
    if (std::isnan(v)) return u"NAN"_s;
    if (std::isinf(v)) return v > 0 ? u"INF"_s : u"-INF"_s;
    // prec counts significant digits, one of them before the point, hence prec - 1 decimals. With
    // prec 4, 1234.5 has three decimals after the leading 1.
    const QString s = QString::number(v, 'e', prec - 1);  // d.ddde+XX
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    QString mant = s.left(e);
    const int exp = s.mid(e + 1).toInt();
    mant.replace(QLatin1Char('.'), dec);
    // The exponent gets a sign and at least three digits: "e+03" becomes "E+003".
    return mant + QLatin1Char('E') + (exp < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::number(std::abs(exp)).rightJustified(3, QLatin1Char('0'));
}

}  // namespace

namespace FormatNumbers {

// Read through the money cache, so the first call for a locale also builds its currency pattern
// and later calls on the thread reuse it.
QChar DecimalSeparator(const QLocale& a_locale) { return MoneyPatternOf(a_locale).Dec; }

QChar ThousandSeparator(const QLocale& a_locale) { return MoneyPatternOf(a_locale).Group; }

QString CurrencySymbol(const QLocale& a_locale) { return a_locale.currencySymbol(QLocale::CurrencySymbol); }

int CurrencyDecimals(const QLocale& a_locale) { return MoneyPatternOf(a_locale).Decimals; }

QString MoneyText(Currency a_value, int a_decimals, const QLocale& a_locale) {
    // Rounding comes first and the sign is read from its result, since the pattern to use depends
    // on the number as it will be shown.
    const QString number = a_value.ToFixedText(a_decimals, DecimalSeparator(a_locale), ThousandSeparator(a_locale));
    // The sign goes where the locale puts it; a value that rounds to zero has none.
    const bool negative = number.startsWith(QLatin1Char('-'));
    return ApplyMoneyPattern(negative ? number.mid(1) : number, negative, a_locale);
}

QString MoneyText(Currency a_value) {
    // One QLocale object serves both the decimals and the pattern, so the two cannot come from
    // different defaults.
    const QLocale loc;
    return MoneyText(a_value, CurrencyDecimals(loc), loc);
}

QString GeneralText(double a_value, int a_precision, QChar a_decimalSeparator) {
    if (std::isnan(a_value)) return u"NAN"_s;
    if (std::isinf(a_value)) return a_value > 0 ? u"INF"_s : u"-INF"_s;
    // Zero or less asks for the default of 15 digits, so "%.0g" gives the same text as "%g" for a
    // double.
    if (a_precision <= 0) a_precision = 15;
    if (a_precision > 18) a_precision = 18;
    // Also catches negative zero, which would otherwise keep its minus sign.
    if (a_value == 0) return u"0"_s;
    // Qt's 'g' switches forms where the original does (exponent below -4 or not below the
    // precision) and drops trailing zeros; only the exponent is written differently: 1E20, 1E-5.
    QString s = QString::number(a_value, 'g', a_precision);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // Reading the exponent as a number drops its plus sign and leading zeros: "1e+20" becomes
        // "1E20" and "1e-05" becomes "1E-5".
        const int exp = s.mid(e + 1).toInt();
        s = s.left(e) + QLatin1Char('E') + (exp < 0 ? u"-"_s : QString()) + QString::number(std::abs(exp));
    }
    s.replace(QLatin1Char('.'), a_decimalSeparator);
    return s;
}

}  // namespace FormatNumbers

namespace {

// a_givenLocale null: the default locale, made only when a field needs one (making it costs more
// than formatting a short text).
void FormatImpl(QString& out, const QString& a_format, std::initializer_list<TFormatArg> a_args,
                const QLocale* a_givenLocale) {
    const TFormatArg* const args = a_args.begin();
    const size_t argCount = a_args.size();
    // Owns the default locale for the whole call, because the pointer below may refer into it.
    std::optional<QLocale> defaultLocale;
    const QLocale* locale = a_givenLocale;
    QChar dec, group;
    // Call this before using dec or group: both are null until then, and this is the only place
    // that fills them.
    const auto needLocale = [&]() -> const QLocale& {
        if (!locale) {
            defaultLocale.emplace();
            locale = &*defaultLocale;
        }
        if (dec.isNull()) {
            dec = FormatNumbers::DecimalSeparator(*locale);
            group = FormatNumbers::ThousandSeparator(*locale);
        }
        return *locale;
    };

    // Room for the whole text at once: growing it field by field costs more than the fields.
    qsizetype room = a_format.size();
    // An estimate, not a limit: 24 characters for each argument that is not a string. A longer
    // result still grows the text as usual.
    for (const TFormatArg& a : a_args) room += a.GetKind() == TFormatArg::Kind::String ? a.StringValue().size() : 24;
    // Grows by at least half the present length, so many small appends to one text do not each
    // reallocate. A full text of 1000 characters that needs 30 more gets room for 1500.
    if (out.capacity() - out.size() < room) out.reserve(out.size() + std::max(room, out.size() / 2));
    size_t next = 0;
    const qsizetype n = a_format.size();
    qsizetype i = 0;
    // Too few arguments raise here. Arguments left over at the end are not checked and are simply
    // ignored.
    auto takeArg = [&](size_t idx) -> const TFormatArg& {
        if (idx >= argCount) RaiseBadFormat(a_format);
        return args[idx];
    };
    // A decimal number, or "*" taking an integer argument (which may be negative).
    auto readNumberOrStar = [&](int& value, bool& present) {
        present = false;
        value = 0;
        if (i < n && a_format[i] == QLatin1Char('*')) {
            const TFormatArg& a = takeArg(next++);
            const bool isInteger = a.GetKind() == TFormatArg::Kind::Integer || a.GetKind() == TFormatArg::Kind::Int64;
            // The bound keeps the value within int, so that a negative width can be negated later.
            // A UInt64 argument is refused for "*" as well.
            if (!isInteger || a.IntValue() < -100000 || a.IntValue() > 100000) RaiseBadFormat(a_format);
            value = int(a.IntValue());
            present = true;
            ++i;
            return;
        }
        while (i < n && a_format[i] >= QLatin1Char('0') && a_format[i] <= QLatin1Char('9')) {
            present = true;
            value = value * 10 + (a_format[i].unicode() - '0');
            // Checked after each digit, so the value never gets near an int overflow however long
            // the run of digits is.
            if (value > 100000) RaiseBadFormat(a_format);
            ++i;
        }
    };

    while (i < n) {
        // Plain text is appended without parsing. "%%" is handled below, before any argument is
        // taken, and so uses none.
        if (a_format[i] != QLatin1Char('%')) {
            // The text up to the next field in one piece.
            qsizetype pct = a_format.indexOf(QLatin1Char('%'), i);
            if (pct < 0) pct = n;
            out.append(QStringView(a_format).sliced(i, pct - i));
            i = pct;
            continue;
        }
        ++i;
        if (i >= n) RaiseBadFormat(a_format);
        if (a_format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // [index ":"]
        int first = 0;
        bool hasFirst = false;
        // The first number is ambiguous until the next character is seen: in "%2:d" it is an
        // index, in "%2d" a width.
        readNumberOrStar(first, hasFirst);
        if (hasFirst && i < n && a_format[i] == QLatin1Char(':')) {
            if (first < 0) RaiseBadFormat(a_format);
            // The index counts from 0 and moves the running position, so later fields go on from
            // it: "%1:s %s" takes arguments 1 and 2, and "%0:s %0:s" repeats the first.
            next = size_t(first);
            ++i;
            hasFirst = false;
        }
        bool left = false;
        int width = 0;
        bool hasWidth = false;
        // The number already read was the width, so it must not be read again. A "*" has also used
        // up its argument by now.
        if (hasFirst) {
            width = first;
            hasWidth = true;
        } else {
            if (i < n && a_format[i] == QLatin1Char('-')) {
                left = true;
                ++i;
            }
            readNumberOrStar(width, hasWidth);
        }
        // Only a "*" argument can be negative; it means left-justified with the absolute width, so
        // -8 acts like "%-8d".
        if (width < 0) {
            left = true;
            width = -width;
        }
        int prec = 0;
        bool hasPrec = false;
        if (i < n && a_format[i] == QLatin1Char('.')) {
            ++i;
            readNumberOrStar(prec, hasPrec);
            hasPrec = prec >= 0;  // "%.f" is precision 0; a negative "*" is none
            if (!hasPrec) prec = 0;
        }
        if (i >= n) RaiseBadFormat(a_format);
        // The types are ASCII letters: anything else is refused below either way.
        char16_t typeCode = a_format[i].unicode();
        if (typeCode >= u'A' && typeCode <= u'Z') typeCode = char16_t(typeCode + (u'a' - u'A'));
        const QChar type(typeCode);
        ++i;
        // The value is taken after any "*" arguments, so "%*.*f" uses width, precision and value
        // in that order.
        const TFormatArg& a = takeArg(next++);
        const auto kind = a.GetKind();
        const bool isInt =
            kind == TFormatArg::Kind::Integer || kind == TFormatArg::Kind::Int64 || kind == TFormatArg::Kind::UInt64;
        const bool isCurr = kind == TFormatArg::Kind::Currency;
        const bool isNumber = kind == TFormatArg::Kind::Double || isCurr || isInt;
        // For whole numbers the precision is the least number of digits, not a number of decimals.
        // The sign is added outside: -7 with "%.3d" gives "-007".
        auto zeroPad = [&](QString digits) {
            return hasPrec && digits.size() < prec ? digits.rightJustified(prec, QLatin1Char('0')) : digits;
        };
        QString campo;
        switch (type.unicode()) {
            case 'd': {
                if (!isInt) RaiseBadFormat(a_format);
                if (kind == TFormatArg::Kind::UInt64) {
                    campo = zeroPad(QString::number(uint64_t(a.IntValue())));
                } else {
                    const int64_t v = a.IntValue();
                    const QString digits = zeroPad(QString::number(v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v)));
                    campo = v < 0 ? QLatin1Char('-') + digits : digits;
                }
                break;
            }
            case 'u': {
                if (!isInt) RaiseBadFormat(a_format);
                // A negative Integer reads as its 32-bit pattern, a negative Int64 as its 64-bit one.
                const uint64_t v = kind == TFormatArg::Kind::Integer ? uint64_t(uint32_t(int32_t(a.IntValue())))
                                                                     : uint64_t(a.IntValue());
                campo = zeroPad(QString::number(v));
                break;
            }
            case 'x': {
                if (!isInt && kind != TFormatArg::Kind::Pointer) RaiseBadFormat(a_format);
                const uint64_t v = kind == TFormatArg::Kind::Integer ? uint64_t(uint32_t(int32_t(a.IntValue())))
                                                                     : uint64_t(a.IntValue());
                campo = zeroPad(QString::number(v, 16).toUpper());
                break;
            }
            case 'p': {
                if (kind != TFormatArg::Kind::Pointer) RaiseBadFormat(a_format);
                // Fixed at 16 hexadecimal digits whatever the precision; only the width can still
                // pad it.
                campo = QString::number(uint64_t(a.IntValue()), 16).toUpper().rightJustified(16, QLatin1Char('0'));
                break;
            }
            case 's': {
                if (kind != TFormatArg::Kind::String) RaiseBadFormat(a_format);
                const QString& testo = a.StringValue();
                // For text the precision is a maximum length: "%.3s" with "abcdef" gives "abc".
                const qsizetype lunghezza = hasPrec && testo.size() > prec ? prec : testo.size();
                if (!hasWidth || lunghezza >= width) {
                    // Straight into the text: no copy of the argument to make and release.
                    out.append(QStringView(testo).first(lunghezza));
                    // Leaves the switch and goes on with the next field, skipping the padding and
                    // the append at the bottom, since the text is already written.
                    continue;
                }
                campo = testo.first(lunghezza);
                break;
            }
            case 'f':
            case 'n':
            case 'm':
            case 'e':
            case 'g': {
                if (!isNumber) RaiseBadFormat(a_format);
                // Called here for its side effect too: it fills dec and group for all five types,
                // while the other types never make a locale.
                const QLocale& loc = needLocale();
                // Currency and integers within its range are formatted exactly; doubles and the
                // few integers beyond it go through the double form.
                constexpr int64_t kExactLimit = 900000000000000LL;
                bool exact = isCurr;
                // Compared as unsigned: the largest UInt64 reads as -1 through IntValue and would
                // pass the signed test as a small number.
                if (kind == TFormatArg::Kind::UInt64)
                    exact = uint64_t(a.IntValue()) < uint64_t(kExactLimit);
                else if (isInt)
                    exact = a.IntValue() > -kExactLimit && a.IntValue() < kExactLimit;
                // When exact is false this is an empty placeholder; the branches below use cv only
                // for exact values.
                const Currency cv = isCurr ? a.CurrencyValue() : exact ? Currency(a.IntValue()) : Currency();
                double dv = a.DoubleValue();
                if (isCurr)
                    dv = cv.ToDouble();
                else if (kind == TFormatArg::Kind::UInt64)
                    dv = double(uint64_t(a.IntValue()));
                else if (isInt)
                    dv = double(a.IntValue());
                if (type == QLatin1Char('f') || type == QLatin1Char('n')) {
                    // Without a precision there are two decimals; above 18 it is capped. A null
                    // group for 'f' switches grouping off, so only 'n' shows thousands separators.
                    const int p = hasPrec ? std::min(prec, 18) : 2;
                    const QChar g = type == QLatin1Char('n') ? group : QChar();
                    if (exact)
                        campo = cv.ToFixedText(p, dec, g);
                    else if (isInt)
                        campo = IntegerFixedText(a, p, dec, g);
                    else
                        campo = FixedText(dv, p, dec, g);
                } else if (type == QLatin1Char('m')) {
                    const int p = hasPrec ? std::min(prec, 18) : FormatNumbers::CurrencyDecimals(loc);
                    // Without a width nothing has to be measured for padding, so the pieces can go
                    // straight into out.
                    if (exact && !hasWidth) {
                        // Straight into the text, the sign and symbol where the locale puts them.
                        const TMoneyPattern& m = MoneyPatternOf(loc);
                        // The sign must be known before the digits are written, because it selects
                        // the pattern. It is asked for the same p as the digits, so that both
                        // agree on the rounding.
                        const bool negative = cv.IsNegativeInFixedText(p);
                        const int k = negative ? 1 : 0;
                        if (!m.HasPlace[k]) {
                            if (negative) out += QLatin1Char('-');
                            cv.AppendFixedDigits(out, p, m.Dec, m.Group);
                        } else {
                            out += m.Before[k];
                            cv.AppendFixedDigits(out, p, m.Dec, m.Group);
                            out += m.After[k];
                        }
                        continue;
                    } else if (exact) {
                        // With a width the field is built apart, since its length decides the
                        // padding below.
                        campo = FormatNumbers::MoneyText(cv, p, loc);
                    } else if (isInt || std::isfinite(dv)) {
                        const QString number =
                            isInt ? IntegerFixedText(a, p, dec, group) : FixedText(dv, p, dec, group);
                        const bool negative = number.startsWith(QLatin1Char('-'));
                        campo = ApplyMoneyPattern(negative ? number.mid(1) : number, negative, loc);
                    } else {
                        // NAN and infinities are written without a currency symbol.
                        campo = FixedText(dv, p, dec, group);
                    }
                } else if (type == QLatin1Char('e')) {
                    // The precision is held between 1 and 18, as ExponentText needs at least one
                    // significant digit: "%.0e" acts as "%.1e".
                    campo = ExponentText(dv, hasPrec ? std::clamp(prec, 1, 18) : 15, dec);
                } else {
                    // A Currency without a precision writes its own text and does not pass through
                    // double; with a precision it is treated like a double.
                    if (isCurr && !hasPrec)
                        campo = cv.ToString(dec);
                    else
                        campo = FormatNumbers::GeneralText(dv, hasPrec ? prec : 15, dec);
                }
                break;
            }
            default:
                RaiseBadFormat(a_format);
        }
        // The width is a minimum: a longer field is never cut.
        if (hasWidth && campo.size() < width) {
            campo = left ? campo.leftJustified(width, QLatin1Char(' ')) : campo.rightJustified(width, QLatin1Char(' '));
        }
        out += campo;
    }
}

}  // namespace

QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args, const QLocale& a_locale) {
    QString out;
    FormatImpl(out, a_format, a_args, &a_locale);
    return out;
}

QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args) {
    QString out;
    // A null locale puts off making the default one until a field asks for it, so a pattern with
    // only %d and %s never pays for it.
    FormatImpl(out, a_format, a_args, nullptr);
    return out;
}

void FormatAppend(QString& a_out, const QString& a_format, std::initializer_list<TFormatArg> a_args) {
    // On a bad format the text is left as it was.
    const qsizetype before = a_out.size();
    try {
        FormatImpl(a_out, a_format, a_args, nullptr);
    } catch (...) {
        a_out.truncate(before);
        throw;
    }
}
