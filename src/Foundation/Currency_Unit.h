#pragma once
// Money: a signed 64-bit count of ten-thousandths (four decimals), exact arithmetic.
// Percentages use the same type, in percent (10% is 10.0000).

#include <QString>
#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    // Whole units, implicit like the original's integer-to-currency assignment.
    constexpr Currency(int a_units) : FRaw(int64_t(a_units) * kScale) {}

    static constexpr Currency FromRaw(int64_t a_raw) {
        Currency c;
        c.FRaw = a_raw;
        return c;
    }
    static Currency FromInt64(int64_t a_units);        // raises EOverflow out of range
    static Currency FromDouble(double a_value);        // half to even at four decimals; EOverflow
    static Currency FromUnitsAndTenThousandths(int64_t a_units, int64_t a_tenThousandths);

    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return double(FRaw) / double(kScale); }

    constexpr bool IsZero() const { return FRaw == 0; }
    constexpr bool IsWhole() const { return FRaw % kScale == 0; }
    int64_t Trunc() const { return FRaw / kScale; }    // towards zero
    Currency Frac() const { return FromRaw(FRaw % kScale); }
    int64_t Round() const;                             // whole units, half to even
    Currency Abs() const;
    // Rounded to a number of decimals (0..4), half to even.
    Currency RoundTo(int a_decimals) const;

    Currency operator-() const;
    Currency& operator+=(Currency a_other);
    Currency& operator-=(Currency a_other);
    Currency& operator*=(Currency a_other) { return *this = *this * a_other; }
    Currency& operator/=(Currency a_other) { return *this = *this / a_other; }
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Exact product brought back to four decimals, half to even.
    friend Currency operator*(Currency a, Currency b);
    // Quotient at four decimals, half to even; raises EZeroDivide for a zero divisor.
    friend Currency operator/(Currency a, Currency b);

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

    // Shortest text: "12", "12.5", "-0.0001"; the decimal separator is the caller's.
    QString ToString(QChar a_decimalSeparator = QLatin1Char('.')) const;
    // Fixed decimals (0..4, half away from zero as the original's text conversion),
    // with an optional thousands separator (QChar() for none).
    QString ToFixedText(int a_decimals, QChar a_decimalSeparator, QChar a_thousandsSeparator = QChar()) const;

    // Strict text to currency: optional blanks around, optional sign, digits with at most one
    // decimal separator, an optional exponent; more than four decimals round half to even.
    // No thousands separators or symbols. False (and 0) for anything else.
    static bool TryParse(const QString& a_text, Currency& a_value, QChar a_decimalSeparator = QLatin1Char('.'));

private:
    int64_t FRaw = 0;
};


namespace CurrencyMath {
// Exact division of a 128-bit numerator by a denominator, rounded half to even.
int64_t DivRoundHalfEven(__int128 a_num, __int128 a_den);
}  // namespace CurrencyMath
