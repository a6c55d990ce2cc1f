#include "Currency_Unit.h"

#include "Exception_Unit.h"

#include <cmath>
#include <limits>

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

[[noreturn]] void RaiseOverflow() { throw EOverflow(QStringLiteral("Floating point overflow")); }

int64_t Checked(__int128 v) {
    if (v > __int128(kMax) || v < __int128(kMin)) RaiseOverflow();
    return int64_t(v);
}

int64_t Pow10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}
}  // namespace

int64_t CurrencyMath::DivRoundHalfEven(__int128 a_num, __int128 a_den) {
    if (a_den == 0) throw Exception(QStringLiteral("Division by zero"));
    if (a_den < 0) {
        a_num = -a_num;
        a_den = -a_den;
    }
    __int128 q = a_num / a_den;  // towards zero
    __int128 r = a_num % a_den;
    if (r != 0) {
        __int128 twice = (r < 0 ? -r : r) * 2;
        const int sign = a_num < 0 ? -1 : 1;
        if (twice > a_den || (twice == a_den && (q % 2 != 0))) q += sign;
    }
    return Checked(q);
}

Currency Currency::FromInt64(int64_t a_units) { return FromRaw(Checked(__int128(a_units) * kScale)); }

Currency Currency::FromDouble(double a_value) {
    if (!std::isfinite(a_value)) RaiseOverflow();
    const long double scaled = static_cast<long double>(a_value) * kScale;
    if (scaled >= 9.2233720368547758e18L || scaled <= -9.2233720368547758e18L) RaiseOverflow();
    // nearbyint rounds half to even under the default rounding mode.
    return FromRaw(static_cast<int64_t>(std::nearbyintl(scaled)));
}

Currency Currency::FromUnitsAndTenThousandths(int64_t a_units, int64_t a_tenThousandths) {
    return FromRaw(Checked(__int128(a_units) * kScale + a_tenThousandths));
}

int64_t Currency::Round() const { return CurrencyMath::DivRoundHalfEven(FRaw, kScale); }

Currency Currency::Abs() const { return FRaw < 0 ? -*this : *this; }

Currency Currency::RoundTo(int a_decimals) const {
    if (a_decimals >= 4) return *this;
    if (a_decimals < 0) a_decimals = 0;
    const int64_t step = Pow10(4 - a_decimals);
    return FromRaw(Checked(__int128(CurrencyMath::DivRoundHalfEven(FRaw, step)) * step));
}

Currency Currency::operator-() const {
    if (FRaw == kMin) RaiseOverflow();
    return FromRaw(-FRaw);
}

Currency& Currency::operator+=(Currency a_other) {
    FRaw = Checked(__int128(FRaw) + a_other.FRaw);
    return *this;
}

Currency& Currency::operator-=(Currency a_other) {
    FRaw = Checked(__int128(FRaw) - a_other.FRaw);
    return *this;
}

Currency operator*(Currency a, Currency b) {
    return Currency::FromRaw(CurrencyMath::DivRoundHalfEven(__int128(a.FRaw) * b.FRaw, Currency::kScale));
}

Currency operator/(Currency a, Currency b) {
    if (b.FRaw == 0) throw Exception(QStringLiteral("Division by zero"));
    return Currency::FromRaw(CurrencyMath::DivRoundHalfEven(__int128(a.FRaw) * Currency::kScale, b.FRaw));
}

QString Currency::ToString(QChar a_decimalSeparator) const {
    const bool neg = FRaw < 0;
    const unsigned __int128 mag = neg ? (unsigned __int128)(-(__int128)FRaw) : (unsigned __int128)FRaw;
    const uint64_t units = uint64_t(mag / kScale);
    uint64_t frac = uint64_t(mag % kScale);
    QString s;
    if (neg) s += QLatin1Char('-');
    s += QString::number(units);
    if (frac != 0) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        s += a_decimalSeparator;
        s += f;
    }
    return s;
}

QString Currency::ToFixedText(int a_decimals, QChar a_decimalSeparator, QChar a_thousandsSeparator) const {
    if (a_decimals < 0) a_decimals = 0;
    const int used = a_decimals > 4 ? 4 : a_decimals;
    const bool neg = FRaw < 0;
    unsigned __int128 mag = neg ? (unsigned __int128)(-(__int128)FRaw) : (unsigned __int128)FRaw;
    const uint64_t step = uint64_t(Pow10(4 - used));
    // Half away from zero on the magnitude.
    mag = (mag + step / 2) / step;
    const uint64_t den = uint64_t(Pow10(used));
    const uint64_t units = uint64_t(mag / den);
    const uint64_t frac = uint64_t(mag % den);
    QString whole = QString::number(units);
    if (!a_thousandsSeparator.isNull()) {
        for (int i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, a_thousandsSeparator);
    }
    QString s;
    if (neg && mag != 0) s += QLatin1Char('-');
    s += whole;
    if (a_decimals > 0) {
        s += a_decimalSeparator;
        if (used > 0) s += QString::number(frac).rightJustified(used, QLatin1Char('0'));
        for (int i = used; i < a_decimals; ++i) s += QLatin1Char('0');
    }
    return s;
}

bool Currency::TryParse(const QString& a_text, Currency& a_value, QChar a_decimalSeparator) {
    a_value = Currency();
    const QString t = a_text.trimmed();
    int i = 0;
    const int n = t.size();
    bool neg = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        neg = t[i] == QLatin1Char('-');
        ++i;
    }
    QString digits;     // all significant digits, integer part then fraction
    int fracDigits = 0;
    bool seenSep = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
            anyDigit = true;
            if (seenSep) ++fracDigits;
        } else if (c == a_decimalSeparator && !seenSep) {
            seenSep = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    int exponent = 0;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool eneg = false;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
            eneg = t[i] == QLatin1Char('-');
            ++i;
        }
        int e = 0;
        bool anyE = false;
        for (; i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
            anyE = true;
            if (e < 10000) e = e * 10 + (t[i].unicode() - '0');
        }
        if (!anyE) return false;
        exponent = eneg ? -e : e;
    }
    if (i != n) return false;
    // value = digits * 10^(exponent - fracDigits); we want raw = value * 10^4.
    int shift = exponent - fracDigits + 4;
    // Strip leading zeros to keep the magnitude check honest.
    int lead = 0;
    while (lead < digits.size() - 1 && digits[lead] == QLatin1Char('0')) ++lead;
    digits = digits.mid(lead);
    if (digits.size() + shift > 20) {
        if (digits == QLatin1String("0")) return a_value = Currency(), true;
        return false;
    }
    __int128 num = 0;
    __int128 den = 1;
    for (QChar c : digits) {
        num = num * 10 + (c.unicode() - '0');
        if (num > (__int128(1) << 100)) return false;
    }
    if (shift >= 0) {
        for (int k = 0; k < shift; ++k) num *= 10;
    } else {
        if (-shift > 30) return a_value = Currency(), true;  // far below a ten-thousandth
        for (int k = 0; k < -shift; ++k) den *= 10;
    }
    if (neg) num = -num;
    try {
        a_value = FromRaw(CurrencyMath::DivRoundHalfEven(num, den));
    } catch (const Exception&) {
        a_value = Currency();
        return false;
    }
    return true;
}
