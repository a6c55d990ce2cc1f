#pragma once
// Money: a signed 64-bit count of ten-thousandths (four decimals), exact arithmetic.
// Percentages use the same type, in percent (10% is 10.0000).
// Every operation that leaves the 64-bit range raises EOverflow; products and quotients are
// brought back to four decimals rounding half to even, like the original platform.

#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

class Currency {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    // Whole units, implicit like the original's integer-to-currency assignment.
    constexpr Currency(int a_units) : FRaw(int64_t(a_units) * kScale) {}
    // Wider integers are checked: out of range raises EOverflow.
    template <std::integral T>
    requires(!std::same_as<T, int> && !std::same_as<T, bool>) constexpr Currency(T a_units)
        : FRaw(CheckedUnits(a_units)) {}
    // A double amount must be rounded on purpose: use FromDouble. (An implicit conversion
    // would go through int and drop the fraction.)
    template <std::floating_point T>
    Currency(T) = delete;
    Currency(bool) = delete;

    static constexpr Currency FromRaw(int64_t a_raw) {
        Currency c;
        c.FRaw = a_raw;
        return c;
    }
    static Currency FromInt64(int64_t a_units);  // raises EOverflow out of range
    // The exact binary value of the double, rounded half to even at four decimals; EOverflow
    // for NaN, infinities and values out of range.
    static Currency FromDouble(double a_value);
    static Currency FromUnitsAndTenThousandths(int64_t a_units, int64_t a_tenThousandths);
    static constexpr Currency MaxValue() { return FromRaw(std::numeric_limits<int64_t>::max()); }
    static constexpr Currency MinValue() { return FromRaw(std::numeric_limits<int64_t>::min()); }

    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return double(FRaw) / double(kScale); }

    constexpr bool IsZero() const { return FRaw == 0; }
    constexpr bool IsWhole() const { return FRaw % kScale == 0; }
    constexpr int64_t Trunc() const { return FRaw / kScale; }  // towards zero
    constexpr Currency Frac() const { return FromRaw(FRaw % kScale); }
    int64_t Round() const;  // whole units, half to even
    Currency Abs() const;   // EOverflow for MinValue()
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
    // Fixed decimals (more than 4 are padded with zeros; fewer round half away from zero, as the
    // original's text conversion does), with an optional thousands separator (QChar() for none).
    // A value that rounds to zero has no minus sign.
    QString ToFixedText(int a_decimals, QChar a_decimalSeparator, QChar a_thousandsSeparator = QChar()) const;
    // ToFixedText in two steps, for a text that places the sign itself: whether it has a minus, and
    // its digits without it appended to a_out.
    bool IsNegativeInFixedText(int a_decimals) const;
    void AppendFixedDigits(QString& a_out, int a_decimals, QChar a_decimalSeparator,
                           QChar a_thousandsSeparator = QChar()) const;

    // Strict text to currency: optional white space around, optional sign, digits with at most one
    // decimal separator (digits on at least one side), an optional exponent ("1,5E3"); digits past
    // the fourth decimal round half to even. No thousands separators or symbols. Out of range,
    // or anything else, answers false with the value 0.
    [[nodiscard]] static bool TryParse(const QString& a_text, Currency& a_value,
                                       QChar a_decimalSeparator = QLatin1Char('.'));

private:
    template <std::integral T>
    static constexpr int64_t CheckedUnits(T a_units) {
        constexpr int64_t kMaxUnits = std::numeric_limits<int64_t>::max() / kScale;
        constexpr int64_t kMinUnits = std::numeric_limits<int64_t>::min() / kScale;
        if constexpr (std::is_signed_v<T>) {
            if (int64_t(a_units) > kMaxUnits || int64_t(a_units) < kMinUnits) RaiseOverflow();
        } else {
            if (uint64_t(a_units) > uint64_t(kMaxUnits)) RaiseOverflow();
        }
        return int64_t(a_units) * kScale;
    }
    [[noreturn]] static void RaiseOverflow();

    int64_t FRaw = 0;
};

namespace CurrencyMath {
// Exact division of a 128-bit numerator by a denominator, rounded half to even.
// EZeroDivide for a zero denominator, EOverflow when the quotient leaves the 64-bit range.
int64_t DivRoundHalfEven(__int128 a_num, __int128 a_den);
}  // namespace CurrencyMath
