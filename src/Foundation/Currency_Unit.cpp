/*
 * Fixed-point money: an amount is a 64-bit count of ten-thousandths, so 12.34 is held as 123400.
 * Arithmetic runs in 128 bits and is checked before it is narrowed, so overflow raises instead of
 * wrapping. Arithmetic and parsing round half to even, but fixed-decimal texts round half away
 * from zero: 0.125 becomes 0.12 through RoundTo(2) and "0.13" through ToFixedText(2). TryParse
 * reports bad or oversized text by answering false.
 */
#include "Foundation/Currency_Unit.h"
#include "Foundation/Exception_Unit.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

[[noreturn]] void RaiseOverflowError() { throw EOverflow(u"Floating point overflow"_s); }

// The gate back to 64 bits; the comparison has to happen before the cast, which would silently
// drop the high bits.
int64_t Checked(__int128 v) {
    if (v > __int128(kMax) || v < __int128(kMin)) RaiseOverflowError();
    return int64_t(v);
}

constexpr int64_t Pow10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// Magnitude of the raw count, valid for kMin too.
unsigned __int128 Magnitude(int64_t a_raw) {
    // Widened before negating, because the opposite of kMin does not fit 64 bits.
    return a_raw < 0 ? (unsigned __int128)(-(__int128)a_raw) : (unsigned __int128)a_raw;
}
}  // namespace

void Currency::RaiseOverflow() { RaiseOverflowError(); }

int64_t CurrencyMath::DivRoundHalfEven(__int128 a_num, __int128 a_den) {
    if (a_den == 0) throw EZeroDivide(u"Division by zero"_s);
    // Moves the sign to the numerator, so the remainder can be compared with a positive divisor.
    if (a_den < 0) {
        a_num = -a_num;
        a_den = -a_den;
    }
    __int128 q = a_num / a_den;  // towards zero
    const __int128 r = a_num % a_den;
    if (r != 0) {
        const __int128 twice = (r < 0 ? -r : r) * 2;
        // The quotient was cut towards zero, so rounding steps away from it. The sign comes from
        // a_num because q may be 0: -7/10 gives -1. On a tie only an odd quotient moves: 25/10
        // stays 2, 35/10 becomes 4.
        if (twice > a_den || (twice == a_den && (q % 2 != 0))) q += a_num < 0 ? -1 : 1;
    }
    return Checked(q);
}

Currency Currency::FromInt64(int64_t a_units) { return FromRaw(Checked(__int128(a_units) * kScale)); }

Currency Currency::FromDouble(double a_value) {
    if (!std::isfinite(a_value)) RaiseOverflowError();
    if (a_value == 0) return Currency();
    // a_value = mantissa * 2^exponent exactly, with an integer mantissa of 53 bits.
    int exponent = 0;
    const double fraction = std::frexp(a_value, &exponent);
    // The fraction lies between 0.5 and 1 in magnitude, so 53 bits hold it exactly. For 1.5 it is
    // 0.75 with exponent 1, and the division below yields 15000.
    const int64_t mantissa = static_cast<int64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const __int128 scaled = __int128(mantissa) * kScale;  // below 2^67
    // From 2^52 up the amount is far beyond the range (2^52 * 10^4 > 2^63).
    if (exponent >= 0) RaiseOverflowError();
    // Below 2^-70 the scaled value is under a half: it rounds to zero.
    if (exponent < -120) return Currency();
    // The shift is between 1 and 120 here, so the divisor fits; amounts out of range are caught by
    // the check inside the division.
    return FromRaw(CurrencyMath::DivRoundHalfEven(scaled, __int128(1) << -exponent));
}

Currency Currency::FromUnitsAndTenThousandths(int64_t a_units, int64_t a_tenThousandths) {
    // Each part carries its own sign: -1 and -5000 make -1.5, while -1 and 5000 make -0.5.
    return FromRaw(Checked(__int128(a_units) * kScale + a_tenThousandths));
}

int64_t Currency::Round() const { return CurrencyMath::DivRoundHalfEven(FRaw, kScale); }

Currency Currency::Abs() const { return FRaw < 0 ? -*this : *this; }

Currency Currency::RoundTo(int a_decimals) const {
    if (a_decimals >= 4) return *this;
    if (a_decimals < 0) a_decimals = 0;
    const int64_t step = Pow10(4 - a_decimals);
    // Checked again because rounding up close to the limit can pass it once multiplied back.
    return FromRaw(Checked(__int128(CurrencyMath::DivRoundHalfEven(FRaw, step)) * step));
}

Currency Currency::operator-() const {
    // The lowest amount has no positive counterpart; Abs raises for it through here.
    if (FRaw == kMin) RaiseOverflowError();
    return FromRaw(-FRaw);
}

Currency& Currency::operator+=(Currency a_other) {
    // The check comes before the assignment, so an overflow leaves the amount unchanged.
    FRaw = Checked(__int128(FRaw) + a_other.FRaw);
    return *this;
}

Currency& Currency::operator-=(Currency a_other) {
    FRaw = Checked(__int128(FRaw) - a_other.FRaw);
    return *this;
}

Currency operator*(Currency a, Currency b) {
    // The product carries the scale twice, and one factor is divided out: 1.5 by 2.5 is 375000000
    // / 10000 = 37500, that is 3.75.
    return Currency::FromRaw(CurrencyMath::DivRoundHalfEven(__int128(a.FRaw) * b.FRaw, Currency::kScale));
}

Currency operator/(Currency a, Currency b) {
    if (b.FRaw == 0) throw EZeroDivide(u"Division by zero"_s);
    // Scaling before dividing keeps the decimals: 1 by 3 is 100000000 / 30000, rounded to 3333,
    // that is 0.3333.
    return Currency::FromRaw(CurrencyMath::DivRoundHalfEven(__int128(a.FRaw) * Currency::kScale, b.FRaw));
}

QString Currency::ToString(QChar a_decimalSeparator) const {
    const unsigned __int128 mag = Magnitude(FRaw);
    const uint64_t units = uint64_t(mag / kScale);
    const uint64_t frac = uint64_t(mag % kScale);
    QString s;
    if (FRaw < 0) s += QLatin1Char('-');
    s += QString::number(units);
    if (frac != 0) {
        // The padding restores leading zeros before the trailing ones go: 1.05 has a fraction of
        // 500, then "0500", then "05".
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0'))) f.chop(1);
        s += a_decimalSeparator;
        s += f;
    }
    return s;
}

namespace {

// The rounded magnitude of a value at a number of decimals (at most the four it holds).
struct TFixedParts {
    uint64_t Units = 0;
    uint64_t Frac = 0;
    int Used = 0;
    bool Negative = false;
};

TFixedParts FixedParts(int64_t a_raw, int a_decimals) {
    TFixedParts f;
    f.Used = a_decimals > 4 ? 4 : (a_decimals < 0 ? 0 : a_decimals);
    unsigned __int128 mag = Magnitude(a_raw);
    const uint64_t step = uint64_t(Pow10(4 - f.Used));
    mag = (mag + step / 2) / step;  // half away from zero on the magnitude
    const uint64_t den = uint64_t(Pow10(f.Used));
    f.Units = uint64_t(mag / den);
    f.Frac = uint64_t(mag % den);
    // The sign is judged after rounding: -0.004 at two decimals becomes "0.00", not "-0.00".
    f.Negative = a_raw < 0 && mag != 0;
    return f;
}

// Digits written straight into the text, sized once: money texts are made by the thousand.
void AppendDigits(QString& a_out, const TFixedParts& a_f, int a_decimals, QChar a_dec, QChar a_group) {
    char16_t digits[24];
    int nd = 0;
    uint64_t u = a_f.Units;
    // Runs at least once, so zero units still give a "0".
    do {
        digits[nd++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    const bool grouped = !a_group.isNull();
    const qsizetype need = a_out.size() + 1 + nd + nd / 3 + (a_decimals > 0 ? a_decimals : 0);
    if (a_out.capacity() < need) a_out.reserve(need);
    for (int k = nd - 1; k >= 0; --k) {
        a_out += QChar(digits[k]);
        // The digits are stored lowest first, so k is how many are still to come: 1234567 gets a
        // separator after k = 6 and k = 3.
        if (grouped && k > 0 && k % 3 == 0) a_out += a_group;
    }
    if (a_decimals > 0) {
        a_out += a_dec;
        // Taken from the highest place down, which keeps inner zeros: 5 at two decimals writes
        // "05".
        for (int k = a_f.Used - 1; k >= 0; --k) a_out += QChar(char16_t(u'0' + (a_f.Frac / uint64_t(Pow10(k))) % 10));
        for (int i = a_f.Used; i < a_decimals; ++i) a_out += QLatin1Char('0');
    }
}

}  // namespace

QString Currency::ToFixedText(int a_decimals, QChar a_decimalSeparator, QChar a_thousandsSeparator) const {
    if (a_decimals < 0) a_decimals = 0;
    const TFixedParts f = FixedParts(FRaw, a_decimals);
    QString s;
    if (f.Negative) s += QLatin1Char('-');
    AppendDigits(s, f, a_decimals, a_decimalSeparator, a_thousandsSeparator);
    return s;
}

// Shares the rounding of AppendFixedDigits, which writes no sign, so a caller placing its own sign
// agrees with the digits shown.
bool Currency::IsNegativeInFixedText(int a_decimals) const { return FixedParts(FRaw, a_decimals).Negative; }

void Currency::AppendFixedDigits(QString& a_out, int a_decimals, QChar a_decimalSeparator,
                                 QChar a_thousandsSeparator) const {
    if (a_decimals < 0) a_decimals = 0;
    AppendDigits(a_out, FixedParts(FRaw, a_decimals), a_decimals, a_decimalSeparator, a_thousandsSeparator);
}

// Accepts blanks around an optional sign, digits with at most one decimal separator, and an
// optional exponent. Grouping is refused. For "1,23456" five of the six digits are kept, giving
// 12345; the dropped 6 raises it to 12346, or 1.2346.
bool Currency::TryParse(const QString& a_text, Currency& a_value, QChar a_decimalSeparator) {
    a_value = Currency();
    const QString t = a_text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto isDigit = [&](qsizetype k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };

    bool negative = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    // The significant digits, integer part then fraction, without leading zeros.
    QString digits;
    int64_t fracDigits = 0;
    bool seenSeparator = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        if (isDigit(i)) {
            anyDigit = true;
            if (seenSeparator) ++fracDigits;
            // Leading zeros are dropped but still counted in fracDigits: "0,05" leaves "5" with
            // two decimals, which makes 500.
            if (!digits.isEmpty() || t[i] != QLatin1Char('0')) digits += t[i];
        } else if (t[i] == a_decimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    int64_t exponent = 0;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
            expNegative = t[i] == QLatin1Char('-');
            ++i;
        }
        if (!isDigit(i)) return false;
        for (; isDigit(i); ++i) {
            // Further digits are consumed without being added, so a very long exponent cannot
            // overflow.
            if (exponent < 100000) exponent = exponent * 10 + (t[i].unicode() - '0');
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return false;
    if (digits.isEmpty()) return true;  // zero, whatever the exponent

    // raw = digits * 10^shift, rounded half to even.
    const int64_t shift = exponent - fracDigits + 4;
    const int64_t wholeDigits = int64_t(digits.size()) + shift;  // digits of the raw count
    // Also keeps the loops below within 128 bits; the exact limit is tested at the end.
    if (wholeDigits > 19) return false;                          // beyond 9.2e18 ten-thousandths
    unsigned __int128 raw = 0;
    const qsizetype kept = wholeDigits > 0 ? qsizetype(std::min<int64_t>(wholeDigits, digits.size())) : 0;
    for (qsizetype k = 0; k < kept; ++k) raw = raw * 10 + (digits[k].unicode() - '0');
    for (int64_t k = digits.size(); k < wholeDigits; ++k) raw *= 10;
    // The dropped digits decide the rounding: above, at or below a half.
    if (kept < digits.size() && wholeDigits >= 0) {
        // With no whole digits a value can still round up to one ten-thousandth: 0.00006 does,
        // while 0.00005 is a tie and stays 0.
        const int first = digits[kept].unicode() - '0';
        bool restNonZero = false;
        for (qsizetype k = kept + 1; k < digits.size() && !restNonZero; ++k)
            restNonZero = digits[k] != QLatin1Char('0');
        if (first > 5 || (first == 5 && (restNonZero || raw % 2 != 0))) raw += 1;
    }
    // The negative side reaches one further, so the lowest amount can be read.
    const unsigned __int128 limit = negative ? (unsigned __int128)kMax + 1 : (unsigned __int128)kMax;
    if (raw > limit) return false;
    // Negated in 128 bits, since that lowest magnitude does not fit a positive int64_t.
    a_value = FromRaw(negative ? int64_t(-(__int128)raw) : int64_t(raw));
    return true;
}
