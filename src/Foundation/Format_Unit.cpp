#include "Format_Unit.h"

#include "Exception_Unit.h"

#include <QLocale>
#include <cmath>
#include <vector>

namespace {

[[noreturn]] void RaiseBadFormat(const QString& a_format) {
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(a_format));
}

QChar FirstChar(const QString& s, QChar fallback) { return s.isEmpty() ? fallback : s.at(0); }

}  // namespace

namespace FormatNumbers {

QChar DecimalSeparator(const QLocale& a_locale) { return FirstChar(a_locale.decimalPoint(), QLatin1Char('.')); }

QChar ThousandSeparator(const QLocale& a_locale) { return FirstChar(a_locale.groupSeparator(), QLatin1Char(',')); }

QString CurrencySymbol(const QLocale& a_locale) { return a_locale.currencySymbol(QLocale::CurrencySymbol); }

int CurrencyDecimals(const QLocale& a_locale) {
    // Qt gives the locale's money form; count the digits after its decimal separator.
    const QString s = a_locale.toCurrencyString(1.5);
    const int p = s.indexOf(DecimalSeparator(a_locale));
    if (p < 0) return 0;
    int n = 0;
    for (int i = p + 1; i < s.size() && s[i].isDigit(); ++i) ++n;
    return n;
}

QString MoneyText(Currency a_value, int a_decimals, const QLocale& a_locale) {
    const QString number =
        a_value.Abs().ToFixedText(a_decimals, DecimalSeparator(a_locale), ThousandSeparator(a_locale));
    const bool negative = a_value < Currency() && !a_value.RoundTo(std::min(a_decimals, 4)).IsZero();
    // The locale's pattern: where the symbol and the sign go around the number.
    const QString pattern = a_locale.toCurrencyString(negative ? -7.0 : 7.0, CurrencySymbol(a_locale), 0);
    QString out = pattern;
    const int p = out.indexOf(QLatin1Char('7'));
    if (p < 0) return number;
    out.replace(p, 1, number);
    return out;
}

QString MoneyText(Currency a_value) {
    const QLocale loc;
    return MoneyText(a_value, CurrencyDecimals(loc), loc);
}

QString GeneralText(double a_value, int a_precision, QChar a_decimalSeparator) {
    if (std::isnan(a_value)) return QStringLiteral("NAN");
    if (std::isinf(a_value)) return a_value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (a_precision <= 0 || a_precision > 18) a_precision = 15;
    if (a_value == 0) return QStringLiteral("0");
    QString s = QString::number(a_value, 'g', a_precision);
    // Qt writes exponents as e+06; the original writes E+6 and switches to the exponent
    // form only when the value does not fit the precision.
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        int exp = s.mid(e + 1).toInt();
        const int absExp = exp < 0 ? -exp : exp;
        // Show in fixed form when the exponent is small enough, like the original's general format.
        if (exp < 0 && exp >= -4) {
            s = QString::number(a_value, 'f', a_precision - 1 - exp);
            while (s.contains(QLatin1Char('.')) && s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        } else {
            s = mant + QLatin1Char('E') + (exp < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QString::number(absExp);
        }
    }
    s.replace(QLatin1Char('.'), a_decimalSeparator);
    return s;
}

}  // namespace FormatNumbers

namespace {

QString ExponentText(double v, int prec, QChar dec) {
    if (prec <= 0 || prec > 18) prec = 15;
    QString s = QString::number(v, 'e', prec - 1);  // d.ddde+XX
    const int e = s.indexOf(QLatin1Char('e'));
    QString mant = s.left(e);
    const int exp = s.mid(e + 1).toInt();
    const int absExp = exp < 0 ? -exp : exp;
    mant.replace(QLatin1Char('.'), dec);
    return mant + QLatin1Char('E') + (exp < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::number(absExp).rightJustified(3, QLatin1Char('0'));
}

QString FixedText(double v, int prec, QChar dec, QChar group) {
    if (prec > 18) prec = 18;
    QString s = QString::number(std::fabs(v), 'f', prec);
    bool anyNonZero = false;
    for (QChar c : s)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) anyNonZero = true;
    const int dot = s.indexOf(QLatin1Char('.'));
    QString whole = dot >= 0 ? s.left(dot) : s;
    const QString frac = dot >= 0 ? s.mid(dot + 1) : QString();
    if (!group.isNull())
        for (int i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, group);
    QString out;
    if (v < 0 && anyNonZero) out += QLatin1Char('-');
    out += whole;
    if (!frac.isEmpty()) {
        out += dec;
        out += frac;
    }
    return out;
}

}  // namespace

QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args, const QLocale& a_locale) {
    const std::vector<const TFormatArg*> args = [&] {
        std::vector<const TFormatArg*> v;
        for (const TFormatArg& a : a_args) v.push_back(&a);
        return v;
    }();
    const QChar dec = FormatNumbers::DecimalSeparator(a_locale);
    const QChar group = FormatNumbers::ThousandSeparator(a_locale);

    QString out;
    out.reserve(a_format.size() + 16);
    size_t next = 0;
    const int n = a_format.size();
    int i = 0;
    auto takeArg = [&](size_t idx) -> const TFormatArg& {
        if (idx >= args.size()) RaiseBadFormat(a_format);
        return *args[idx];
    };
    auto readNumberOrStar = [&](int& value, bool& present) {
        present = false;
        value = 0;
        if (i < n && a_format[i] == QLatin1Char('*')) {
            const TFormatArg& a = takeArg(next++);
            if (a.GetKind() != TFormatArg::Kind::Integer && a.GetKind() != TFormatArg::Kind::Int64)
                RaiseBadFormat(a_format);
            value = int(a.IntValue());
            present = true;
            ++i;
            return;
        }
        while (i < n && a_format[i] >= QLatin1Char('0') && a_format[i] <= QLatin1Char('9')) {
            present = true;
            value = value * 10 + (a_format[i].unicode() - '0');
            if (value > 100000) RaiseBadFormat(a_format);
            ++i;
        }
    };

    while (i < n) {
        const QChar c = a_format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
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
        readNumberOrStar(first, hasFirst);
        if (hasFirst && i < n && a_format[i] == QLatin1Char(':')) {
            next = size_t(first);
            ++i;
            hasFirst = false;
        }
        bool left = false;
        int width = 0;
        bool hasWidth = false;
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
        int prec = 0;
        bool hasPrec = false;
        if (i < n && a_format[i] == QLatin1Char('.')) {
            ++i;
            readNumberOrStar(prec, hasPrec);
            hasPrec = true;
        }
        if (i >= n) RaiseBadFormat(a_format);
        const QChar type = a_format[i].toLower();
        ++i;
        const TFormatArg& a = takeArg(next++);
        const auto kind = a.GetKind();
        const bool isInt = kind == TFormatArg::Kind::Integer || kind == TFormatArg::Kind::Int64 ||
                           kind == TFormatArg::Kind::UInt64;
        const bool isFloat = kind == TFormatArg::Kind::Double || kind == TFormatArg::Kind::Currency || isInt;
        QString piece;
        switch (type.unicode()) {
            case 'd': {
                if (!isInt) RaiseBadFormat(a_format);
                QString digits;
                bool neg = false;
                if (kind == TFormatArg::Kind::UInt64) {
                    digits = QString::number(uint64_t(a.IntValue()));
                } else {
                    const int64_t v = a.IntValue();
                    neg = v < 0;
                    digits = neg ? QString::number(uint64_t(0) - uint64_t(v)) : QString::number(v);
                }
                if (hasPrec && digits.size() < prec) digits = digits.rightJustified(prec, QLatin1Char('0'));
                piece = neg ? QLatin1Char('-') + digits : digits;
                break;
            }
            case 'u': {
                if (!isInt) RaiseBadFormat(a_format);
                uint64_t v;
                if (kind == TFormatArg::Kind::Integer)
                    v = uint32_t(int32_t(a.IntValue()));
                else
                    v = uint64_t(a.IntValue());
                piece = QString::number(v);
                if (hasPrec && piece.size() < prec) piece = piece.rightJustified(prec, QLatin1Char('0'));
                break;
            }
            case 'x': {
                if (!isInt && kind != TFormatArg::Kind::Pointer) RaiseBadFormat(a_format);
                uint64_t v = kind == TFormatArg::Kind::Integer ? uint64_t(uint32_t(int32_t(a.IntValue())))
                                                                : uint64_t(a.IntValue());
                piece = QString::number(v, 16).toUpper();
                if (hasPrec && piece.size() < prec) piece = piece.rightJustified(prec, QLatin1Char('0'));
                break;
            }
            case 'p': {
                if (kind != TFormatArg::Kind::Pointer) RaiseBadFormat(a_format);
                piece = QString::number(uint64_t(a.IntValue()), 16).toUpper().rightJustified(16, QLatin1Char('0'));
                break;
            }
            case 's': {
                switch (kind) {
                    case TFormatArg::Kind::String: piece = a.StringValue(); break;
                    default: RaiseBadFormat(a_format);
                }
                if (hasPrec && piece.size() > prec) piece.truncate(prec);
                break;
            }
            case 'f':
            case 'n':
            case 'm':
            case 'e':
            case 'g': {
                if (!isFloat) RaiseBadFormat(a_format);
                const bool isCurr = kind == TFormatArg::Kind::Currency;
                const double dv = isCurr ? a.CurrencyValue().ToDouble()
                                  : isInt ? double(a.IntValue())
                                          : a.DoubleValue();
                if (type == QLatin1Char('f') || type == QLatin1Char('n')) {
                    const int p = hasPrec ? prec : 2;
                    const QChar g = type == QLatin1Char('n') ? group : QChar();
                    if (isCurr && p <= 4)
                        piece = a.CurrencyValue().ToFixedText(p, dec, g);
                    else if (isInt && p <= 4 && a.IntValue() > -900000000000000LL && a.IntValue() < 900000000000000LL)
                        piece = Currency::FromInt64(a.IntValue()).ToFixedText(p, dec, g);
                    else
                        piece = FixedText(dv, p, dec, g);
                } else if (type == QLatin1Char('m')) {
                    const int p = hasPrec ? prec : FormatNumbers::CurrencyDecimals(a_locale);
                    Currency cv;
                    if (isCurr)
                        cv = a.CurrencyValue();
                    else if (isInt)
                        cv = Currency::FromInt64(a.IntValue());
                    else
                        cv = Currency::FromDouble(dv);
                    piece = FormatNumbers::MoneyText(cv, p, a_locale);
                } else if (type == QLatin1Char('e')) {
                    piece = ExponentText(dv, hasPrec ? prec : 15, dec);
                } else {
                    if (isCurr && !hasPrec)
                        piece = a.CurrencyValue().ToString(dec);
                    else
                        piece = FormatNumbers::GeneralText(dv, hasPrec ? prec : 15, dec);
                }
                break;
            }
            default: RaiseBadFormat(a_format);
        }
        if (hasWidth && piece.size() < width) {
            piece = left ? piece.leftJustified(width, QLatin1Char(' ')) : piece.rightJustified(width, QLatin1Char(' '));
        }
        out += piece;
    }
    return out;
}

QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args) {
    return Format(a_format, a_args, QLocale());
}
