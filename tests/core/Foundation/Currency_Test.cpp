/*
 * Pins the arithmetic, rounding and text forms of Currency, a fixed-point amount held as an
 * int64_t count of ten-thousandths. Most tests feed raw counts through FromRaw and compare raw
 * results, so that an expected value never passes through a double. Arithmetic, conversion and
 * parsing round a half to the even neighbour, while fixed text rounds it away from zero. A result
 * outside the range raises EOverflow in calculations, but makes TryParse return false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

#include "Foundation/Currency_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace Currency_Test_detail {
constexpr int64_t kMaxRaw = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinRaw = std::numeric_limits<int64_t>::min();
Currency Raw(int64_t r) { return Currency::FromRaw(r); }

// A double must be rounded on purpose (FromDouble): an implicit conversion would drop the fraction.
static_assert(!std::is_convertible_v<double, Currency>);
// Even an explicit construction from a double must not compile, which leaves FromDouble as the way
// in.
static_assert(!std::is_constructible_v<Currency, double>);
// C++ counts bool among the integer types, so it has to be shut out separately from the integers
// accepted below.
static_assert(!std::is_convertible_v<bool, Currency>);
static_assert(std::is_convertible_v<int, Currency>);
static_assert(std::is_convertible_v<int64_t, Currency>);
// A whole number is scaled by 10000, and this can happen at compile time.
static_assert(Currency(3).Raw() == 30000);

// Scaling by 10000 sets the limit. 922337203685477 becomes 9223372036854770000 and fits; one unit
// more would be 9223372036854780000, past the int64_t maximum of 9223372036854775807. A wrapped
// product would look like an ordinary amount, so it must raise.
TEST(Currency, WideIntegersConvertExactlyOrOverflow) {
    EXPECT_EQ(Currency(int64_t(10'000'000'000)).Raw(), int64_t(100'000'000'000'000));
    EXPECT_EQ(Currency(uint32_t(4'000'000'000u)).Raw(), int64_t(40'000'000'000'000));
    EXPECT_EQ(Currency(int64_t(-922'337'203'685'477)).Raw(), int64_t(-9'223'372'036'854'770'000));
    EXPECT_THROW(Currency(int64_t(922'337'203'685'478)), EOverflow);
    // This value does not fit int64_t even before scaling; a plain cast would make it negative.
    EXPECT_THROW(Currency(uint64_t(1) << 63), EOverflow);
    EXPECT_THROW(Currency::FromInt64(int64_t(-922'337'203'685'478)), EOverflow);
}

// The product of two raw values carries the scale twice and is divided by 10000 once. 3 times 5000
// is 15000, so 1.5, which goes to the even 2; 5 times 5000 gives 2.5, which also goes to 2. With
// 5001 the first row is no longer a tie and rounds up.
TEST(Currency, ProductRoundsHalfToEven) {
    const struct {
        int64_t A, B, Atteso;  // raw ten-thousandths
    } casi[] = {
        {1, 5000, 0},   // 0.0001 × 0.5 = 0.00005 → 0 (even)
        {3, 5000, 2},   // 0.0003 × 0.5 = 0.00015 → 0.0002 (even)
        {5, 5000, 2},   // 0.00025 → 0.0002
        {7, 5000, 4},   // 0.00035 → 0.0004
        {-1, 5000, 0},  // sign does not change the rule
        {-3, 5000, -2},
        {1, 5001, 1},               // just above a half
        {199900, 100000, 1999000},  // 19.99 × 10
        {125000, 30000, 375000},    // 12.5 × 3 exact
        {-125000, -30000, 375000},
        {33333, 30000, 99999},  // 3.3333 × 3
    };
    for (const auto& c : casi) EXPECT_EQ((Raw(c.A) * Raw(c.B)).Raw(), c.Atteso) << c.A << " x " << c.B;
}

// The dividend is scaled up before dividing, or the fraction would be lost: 3 times 10000 over
// 20000 is 1.5, which rounds to 2. A minus on either side changes only the sign of the result, so
// ties have to be judged by magnitude.
TEST(Currency, QuotientsRoundHalfToEven) {
    const struct {
        int64_t A, B, Atteso;
    } casi[] = {
        {1999000, 1000000, 19990},  // 199.9 / 100 = 1.999
        {10000, 30000, 3333},       // 1 / 3
        {20000, 30000, 6667},       // 2 / 3
        {1, 20000, 0},              // 0.00005 → 0
        {3, 20000, 2},              // 0.00015 → 0.0002
        {-3, 20000, -2},
        {3, -20000, -2},
        {-3, -20000, 2},
        {10000, 80000, 1250},  // 0.125 exact
    };
    for (const auto& c : casi) EXPECT_EQ((Raw(c.A) / Raw(c.B)).Raw(), c.Atteso) << c.A << " / " << c.B;
}

TEST(Currency, DivisionByZeroRaises) {
    EXPECT_THROW(Currency(1) / Currency(), EZeroDivide);
    EXPECT_THROW(CurrencyMath::DivRoundHalfEven(1, 0), EZeroDivide);
    Currency c(5);
    EXPECT_THROW(c /= Currency(), EZeroDivide);
    // The exception comes before the assignment, so the left side keeps its value.
    EXPECT_EQ(c, Currency(5));
}

// The range is not symmetric: the raw minimum is one further from zero than the maximum. Negating
// the minimum or taking its Abs therefore has no result that fits.
TEST(Currency, LeavingTheRangeRaisesOverflow) {
    EXPECT_THROW(Currency::MaxValue() + Raw(1), EOverflow);
    EXPECT_THROW(Currency::MinValue() - Raw(1), EOverflow);
    EXPECT_THROW(-Currency::MinValue(), EOverflow);
    EXPECT_THROW(Currency::MinValue().Abs(), EOverflow);
    EXPECT_THROW(Currency::MaxValue() * Currency(2), EOverflow);
    EXPECT_THROW(Currency::MaxValue() / Raw(5000), EOverflow);
    EXPECT_THROW(Currency::MaxValue().RoundTo(0), EOverflow);  // rounds up past the end
    EXPECT_THROW(Currency::FromUnitsAndTenThousandths(922'337'203'685'477, 5808), EOverflow);
    // With 922337203685477 units, 5807 is the last fraction that fits; 5808 is one step past the
    // end.
    EXPECT_EQ(Currency::FromUnitsAndTenThousandths(922'337'203'685'477, 5807), Currency::MaxValue());
    EXPECT_EQ((Currency::MaxValue() - Currency::MaxValue()).Raw(), 0);
    // The raw product is 10000 times the maximum here, far beyond 64 bits, although the result
    // fits. The range check therefore belongs after the division, on a wider intermediate value.
    EXPECT_EQ((Currency::MaxValue() * Currency(1)), Currency::MaxValue());
    EXPECT_EQ((Currency::MinValue() / Currency(1)), Currency::MinValue());
}

// Rounding looks at the value the double really holds, not at its decimal spelling. 0.03125 is
// exact in binary, so 312.5 is a true tie and goes to 312; 0.00015 is stored slightly low, so it
// gives 1 and not 2. Multiplying by 10000 in double first could turn such a near miss into a tie.
TEST(Currency, FromDoubleRoundsTheExactBinaryValueHalfToEven) {
    const struct {
        double V;
        int64_t Atteso;
    } casi[] = {
        {0.1, 1000},
        {19.99, 199900},
        {0.03125, 312},  // exactly 312.5 ten-thousandths → even
        {0.09375, 938},  // exactly 937.5 → even
        {-0.03125, -312},
        {0.00005, 1},  // the double is a hair above 0.00005
        {0.00015, 1},  // ... and this one a hair below 0.00015
        {1.00005, 10001},
        {2.00005, 20000},
        {1234.56785, 12345678},
        {1e-300, 0},
        {-0.0, 0},
        {922337203685477.5, 9223372036854775000},
        {-922337203685477.5, -9223372036854775000},
    };
    for (const auto& c : casi) EXPECT_EQ(Currency::FromDouble(c.V).Raw(), c.Atteso) << c.V;
    // Doubles of this size are 0.125 apart, so 477.6 at the end is stored as 477.625, above the
    // limit of 477.5807. Infinity and NaN raise the same exception.
    for (double v : {922337203685477.6, -922337203685477.6, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(Currency::FromDouble(v), EOverflow) << v;
}

TEST(Currency, RoundingToUnitsAndDecimalsIsHalfToEven) {
    const struct {
        int64_t R;
        int64_t Unita;
    } unita[] = {{25000, 2}, {35000, 4}, {-25000, -2}, {-35000, -4}, {25001, 3}, {24999, 2}, {5000, 0}, {15000, 2}};
    for (const auto& c : unita) EXPECT_EQ(Raw(c.R).Round(), c.Unita) << c.R;

    // Digit counts outside 0 to 4 act like the nearer bound: 9 leaves 12345 alone, and -1 rounds
    // 1.5 to 2 just as 0 does.
    const struct {
        int64_t R;
        int Decimali;
        int64_t Atteso;
    } decimali[] = {
        {10050, 2, 10000}, {10150, 2, 10200}, {10051, 2, 10100}, {-10050, 2, -10000}, {12345, 3, 12340},
        {12355, 3, 12360}, {12345, 4, 12345}, {12345, 9, 12345}, {15000, 0, 20000},   {15000, -1, 20000},
    };
    for (const auto& c : decimali) EXPECT_EQ(Raw(c.R).RoundTo(c.Decimali).Raw(), c.Atteso) << c.R << "@" << c.Decimali;
}

// Trunc cuts towards zero and Frac keeps the sign, so the two add up to the value: -12.5 splits
// into -12 and -0.5.
TEST(Currency, TruncFracAndWholeness) {
    EXPECT_EQ(Raw(-125000).Trunc(), -12);
    EXPECT_EQ(Raw(-125000).Frac().Raw(), -5000);
    EXPECT_TRUE(Currency(12).IsWhole());
    EXPECT_TRUE(Currency(-12).IsWhole());
    EXPECT_FALSE(Raw(-120001).IsWhole());
    EXPECT_TRUE(Currency().IsZero());
    EXPECT_DOUBLE_EQ(Raw(125000).ToDouble(), 12.5);
}

// Trailing zeros go, and the separator goes with them when no fraction is left. For -1 the whole
// part is 0 and has no sign of its own, so the minus must come from the full value. The minimum
// has a magnitude that int64_t cannot hold.
TEST(Currency, ShortestText) {
    const struct {
        int64_t R;
        const char16_t* Atteso;
    } casi[] = {
        {0, u"0"},
        {120000, u"12"},
        {125000, u"12,5"},
        {-1, u"-0,0001"},
        {123456, u"12,3456"},
        {kMaxRaw, u"922337203685477,5807"},
        {kMinRaw, u"-922337203685477,5808"},
        {-120000, u"-12"},
    };
    for (const auto& c : casi) EXPECT_EQ(Raw(c.R).ToString(QLatin1Char(',')), QString::fromUtf16(c.Atteso)) << c.R;
    EXPECT_EQ(Raw(125000).ToString(), u"12.5"_s);
}

// This rule differs from RoundTo: 1.0050 at two decimals is 1.00 there but 1,01 here, so rounding
// first and formatting afterwards can change the text. Grouping follows the rounded digits, as
// 999.95 becomes 1.000 without decimals, and more than four decimals are filled with zeros.
TEST(Currency, FixedTextRoundsHalfAwayFromZero) {
    const struct {
        int64_t R;
        int Decimali;
        const char16_t* Atteso;
    } casi[] = {
        {125000, 2, u"12,50"},
        {10050, 2, u"1,01"},  // a half goes away from zero in text
        {-10050, 2, u"-1,01"},
        {10049, 2, u"1,00"},
        {-49, 2, u"0,00"},  // rounds to zero: no minus sign
        {-50, 2, u"-0,01"},
        {15000, 0, u"2"},
        {25000, 0, u"3"},
        {12345678, 2, u"1.234,57"},
        {-12345678900, 0, u"-1.234.568"},
        {15000, 6, u"1,500000"},
        {9990000, 1, u"999,0"},
        {9999500, 0, u"1.000"},
        {kMaxRaw, 4, u"922.337.203.685.477,5807"},
        {kMinRaw, 2, u"-922.337.203.685.477,58"},
        {kMinRaw, 0, u"-922.337.203.685.478"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Raw(c.R).ToFixedText(c.Decimali, QLatin1Char(','), QLatin1Char('.')), QString::fromUtf16(c.Atteso))
            << c.R << "@" << c.Decimali;
    // Without a third argument the digits are not grouped.
    EXPECT_EQ(Raw(12345678).ToFixedText(2, QLatin1Char(',')), u"1234,57"_s);
}

// A tie can be decided only once all digits are read: 0,00025 goes to 2, but a nonzero digit far
// behind it makes 3. An exponent is applied before rounding, so 15E-5 is 0.00015 and gives 2. The
// range is checked after rounding, which is why 58074 at the end still fits and 58075 does not.
TEST(Currency, ParsesStrictNumberTexts) {
    const struct {
        const char16_t* Testo;
        bool Ok;
        int64_t R;
    } casi[] = {
        {u"12", true, 120000},
        {u"12,5", true, 125000},
        {u"  -12,5  ", true, -125000},
        {u"+0,0001", true, 1},
        {u",5", true, 5000},
        {u"5,", true, 50000},
        {u"0,00005", true, 0},  // half → even 0
        {u"0,00015", true, 2},  // half → even 2
        {u"0,000150001", true, 2},
        {u"0,00025", true, 2},
        {u"0,000250000000000000000000000000000000001", true, 3},  // long texts keep their last digit
        {u"-0,00005", true, 0},
        {u"-0,00015", true, -2},
        {u"0,000049999", true, 0},
        {u"1,5E3", true, 15000000},
        {u"1,5e-3", true, 15},
        {u"15E-5", true, 2},  // 0.00015
        {u"0E999999", true, 0},
        {u"000000000000000000000000012", true, 120000},
        {u"922337203685477,5807", true, kMaxRaw},
        {u"-922337203685477,5808", true, kMinRaw},
        {u"922337203685477,58074", true, kMaxRaw},
        {u"922337203685477,58075", false, 0},  // the half goes to the even 5808: out of range
        {u"922337203685477,5808", false, 0},
        {u"-922337203685477,5809", false, 0},
        {u"1E15", false, 0},
        {u"1E-99999999", true, 0},
        {u"", false, 0},
        {u"   ", false, 0},
        {u",", false, 0},
        {u"-", false, 0},
        {u"12.5", false, 0},     // only the given separator
        {u"1.234,5", false, 0},  // no thousands separators
        {u"12,5,0", false, 0},
        {u"12%", false, 0},
        {u"€ 12", false, 0},
        {u"1e", false, 0},
        {u"1e+", false, 0},
        {u"+-1", false, 0},
        {u"1 2", false, 0},
        {u"0x10", false, 0},
        {u"١٢", false, 0},  // only ASCII digits
    };
    for (const auto& c : casi) {
        // The start value 99 is expected in no row; a refused text must leave zero behind.
        Currency v = Currency(99);
        EXPECT_EQ(Currency::TryParse(QString::fromUtf16(c.Testo), v, QLatin1Char(',')), c.Ok)
            << QString::fromUtf16(c.Testo).toStdString();
        EXPECT_EQ(v.Raw(), c.R) << QString::fromUtf16(c.Testo).toStdString();
    }
    Currency v;
    // The point is the separator when none is given.
    EXPECT_TRUE(Currency::TryParse(u"12.5"_s, v));
    EXPECT_EQ(v.Raw(), 125000);
}

// Both calls have to use the same separator. The two ends of the range are included because the
// minimum cannot be parsed as a positive number and then negated.
TEST(Currency, ShortestTextParsesBackToTheSameValue) {
    for (int64_t r : {int64_t(0), int64_t(1), int64_t(-1), int64_t(125000), int64_t(-987654321), kMaxRaw, kMinRaw}) {
        Currency v;
        ASSERT_TRUE(Currency::TryParse(Raw(r).ToString(QLatin1Char(',')), v, QLatin1Char(','))) << r;
        EXPECT_EQ(v.Raw(), r);
    }
}

}  // namespace Currency_Test_detail
