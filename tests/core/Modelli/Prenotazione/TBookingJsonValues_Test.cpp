// A decimal integer text as the bookings' answers carry it: an optional sign and digits, nothing
// else, within 64 bits.
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TBookingJsonValues_Unit.h"

using namespace Qt::StringLiterals;

// One table of texts drives two parsers that must agree on what an integer is:
// TryParseDecimalInteger reports by its bool and an out parameter, DecimalIntegerOf returns the
// value or throws EConvertError.
TEST(BookingJsonValues, DecimalIntegersAreSignAndDigitsWithin64Bits) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct TCase {
        QString Text;
        bool Ok;
        int64_t Value;
    };
    // Both 64-bit limits stand beside the first value past them: 9223372036854775807 passes and
    // one more is refused. Length alone refuses nothing, since a long run of zeros before a 1
    // still gives 1.
    const TCase cases[] = {
        {u"0"_s, true, 0},
        {u"42"_s, true, 42},
        {u"+7"_s, true, 7},
        {u"-5"_s, true, -5},
        {u"-0"_s, true, 0},
        {u"007"_s, true, 7},
        {u"00000000000000000000000001"_s, true, 1},
        {u"9223372036854775807"_s, true, kMax},
        {u"-9223372036854775808"_s, true, kMin},
        {u"9223372036854775808"_s, false, 0},
        {u"-9223372036854775809"_s, false, 0},
        {u"99999999999999999999"_s, false, 0},
        {u""_s, false, 0},
        {u"-"_s, false, 0},
        {u"+"_s, false, 0},
        {u"+-1"_s, false, 0},
        {u"1.5"_s, false, 0},
        {u" 1"_s, false, 0},
        {u"1 "_s, false, 0},
        {u"12a"_s, false, 0},
        {u"0x10"_s, false, 0},
        {QString(QChar(0x0661)), false, 0},  // a digit of another script
    };
    for (const TCase& c : cases) {
        // 99 is a value no case expects, so a refused text passes only if the parser itself writes
        // 0.
        int64_t v = 99;
        EXPECT_EQ(TBookingJsonValues::TryParseDecimalInteger(c.Text, v), c.Ok) << c.Text.toStdString();
        EXPECT_EQ(v, c.Value) << c.Text.toStdString();
        // Read from the middle of a longer text, as an answer's field is.
        const QString riga = u"x;"_s + c.Text + u";y"_s;
        // For "42" the longer text is "x;42;y" and mid(2, 2) views just the digits. No terminator
        // follows the view, so a parser that ran past its end would meet the ';'.
        v = 99;
        EXPECT_EQ(TBookingJsonValues::TryParseDecimalInteger(QStringView(riga).mid(2, c.Text.size()), v), c.Ok)
            << c.Text.toStdString();
        EXPECT_EQ(v, c.Value) << c.Text.toStdString();
        if (c.Ok) {
            EXPECT_EQ(TBookingJsonValues::DecimalIntegerOf(c.Text), c.Value);
        } else {
            // A call that returns normally reaches ADD_FAILURE; otherwise the message must quote
            // the text unchanged.
            try {
                (void)TBookingJsonValues::DecimalIntegerOf(c.Text);
                ADD_FAILURE() << c.Text.toStdString();
            } catch (const EConvertError& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), u"'"_s + c.Text + u"' is not a valid integer value"_s);
            }
        }
    }
}
