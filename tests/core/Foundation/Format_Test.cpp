/*
 * Checks the text formatter against tables of format, arguments and expected text, run through one
 * helper that reports a raised exception as a failure of that row. The tables go through integers,
 * fixed and grouped numbers, general and exponent forms, money, texts, argument indexes and
 * pointers. Calls without a locale use the default one, and the expected texts hold only while
 * that is Italian. The last tests turn to formats that must raise, and to appending in place.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdint>
#include <limits>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Format_Test_detail {

// One row of a table. Rows that are expected to raise leave Atteso empty, since no text is
// compared for them.
struct TCaso {
    QString Formato;
    std::vector<TFormatArg> Argomenti;
    QString Atteso;
};

// Format takes an initializer list; the table keeps vectors, so spell out the arities used.
QString Applica(const QString& a_formato, const std::vector<TFormatArg>& a) {
    // Four is the most a row may hold: the default branch reads a[3] and would silently drop a
    // fifth argument, so a longer row needs a case of its own.
    switch (a.size()) {
        case 0:
            return Format(a_formato, {});
        case 1:
            return Format(a_formato, {a[0]});
        case 2:
            return Format(a_formato, {a[0], a[1]});
        case 3:
            return Format(a_formato, {a[0], a[1], a[2]});
        default:
            return Format(a_formato, {a[0], a[1], a[2], a[3]});
    }
}

// Catching the exception inside the loop lets the remaining rows run and names the format that
// raised; otherwise the first raise would end the whole test.
void Verifica(const std::vector<TCaso>& a_casi) {
    for (const TCaso& c : a_casi) {
        try {
            EXPECT_EQ(Applica(c.Formato, c.Argomenti), c.Atteso) << c.Formato.toStdString();
        } catch (const Exception& e) {
            ADD_FAILURE() << c.Formato.toStdString() << " raised " << e.what();
        }
    }
}

// Amounts are given in ten-thousandths: Raw(125000) is 12.50 and Raw(-40) is -0.004.
Currency Raw(int64_t r) { return Currency::FromRaw(r); }


TEST(Format, FillsPlaceholdersInTheItalianLocale) {
    EXPECT_EQ(Format(u"%d gg e ½"_s, {3}), u"3 gg e ½"_s);
    EXPECT_EQ(Format(u"%.4d-%.2d"_s, {2024, 3}), u"2024-03"_s);
    EXPECT_EQ(Format(u"%f"_s, {Currency::FromRaw(125000)}), u"12,50"_s);
    EXPECT_EQ(Format(u"%s|%-4s|%4s"_s, {u"a"_s, u"b"_s, u"c"_s}), u"a|b   |   c"_s);
    // An int counts as 32 bits, so -1 wraps to 2^32 - 1.
    EXPECT_EQ(Format(u"%u"_s, {-1}), u"4294967295"_s);
    EXPECT_EQ(Format(u"100%%"_s, {}), u"100%"_s);
    EXPECT_THROW(Format(u"%d"_s, {u"x"_s}), EConvertError);
    // The second placeholder finds no argument left; this raises and is not filled with a blank or
    // a zero.
    EXPECT_THROW(Format(u"%d %d"_s, {1}), EConvertError);
}

TEST(Format, MoneyUsesTheLocaleForm) {
    const QString m = Format(u"%m"_s, {Currency::FromRaw(12345000)});
    // Only the start and the symbol are checked here; the table for Italian money further down
    // fixes the whole text, with its blank.
    EXPECT_TRUE(m.startsWith(u"1.234,50"_s)) << m.toStdString();
    EXPECT_TRUE(m.contains(QChar(0x20AC))) << m.toStdString();
}

// Precision sets the least number of digits and does not count the sign, while width pads the
// finished text: "%6.3d" of -7 first gives "-007", then two blanks in front. The unsigned and
// hexadecimal forms follow the size of the argument, so -1 gives eight F as an int and sixteen as
// an int64_t. Small and capital type letters mean the same, and hexadecimal digits come out in
// capitals.
TEST(Format, IntegersWithWidthPrecisionAndStar) {
    Verifica({
        {u"%d"_s, {42}, u"42"_s},
        {u"%d"_s, {-42}, u"-42"_s},
        {u"%5d|"_s, {42}, u"   42|"_s},
        {u"%-5d|"_s, {42}, u"42   |"_s},
        {u"%.4d"_s, {-5}, u"-0005"_s},
        {u"%.2d"_s, {3}, u"03"_s},
        {u"%.2d"_s, {123}, u"123"_s},
        {u"%6.3d|"_s, {-7}, u"  -007|"_s},
        {u"%.4d-%.2d-%.2d"_s, {2024, 3, 9}, u"2024-03-09"_s},
        {u"%d"_s, {std::numeric_limits<int64_t>::max()}, u"9223372036854775807"_s},
        {u"%d"_s, {std::numeric_limits<int64_t>::min()}, u"-9223372036854775808"_s},
        {u"%d"_s, {std::numeric_limits<uint64_t>::max()}, u"18446744073709551615"_s},
        {u"%d"_s, {qsizetype(12)}, u"12"_s},
        {u"%*d|"_s, {5, 42}, u"   42|"_s},
        {u"%-*d|"_s, {4, 7}, u"7   |"_s},
        {u"%*d|"_s, {-4, 7}, u"7   |"_s},  // a negative star width left-justifies
        {u"%.*d"_s, {3, 7}, u"007"_s},
        {u"%*.*d"_s, {5, 3, 7}, u"  007"_s},
        {u"%3d"_s, {12345}, u"12345"_s},  // width never cuts
        {u"%u"_s, {5}, u"5"_s},
        {u"%u"_s, {-1}, u"4294967295"_s},
        {u"%u"_s, {int64_t(-1)}, u"18446744073709551615"_s},
        {u"%.3u"_s, {7u}, u"007"_s},
        {u"%x"_s, {255}, u"FF"_s},
        {u"%x"_s, {-1}, u"FFFFFFFF"_s},
        {u"%.4x"_s, {255}, u"00FF"_s},
        {u"%x"_s, {int64_t(-1)}, u"FFFFFFFFFFFFFFFF"_s},
        {u"%X|%D|%U"_s, {171, 2, 3}, u"AB|2|3"_s},
    });
}

// Halves go away from zero, judged on the value actually held. The double 1.005 lies just under
// the half and gives 1,00, while Raw(-10050) is exactly -1.005 and gives -1,01. "%.f" counts as no
// decimals, so 1.5 becomes 2. "%n" groups the digits and "%f" does not; 999.5 at no decimals
// carries into a new group, 1.000. The 64-bit limits keep their last digits, which a detour
// through double would lose.
TEST(Format, FixedAndNumberUseTheLocaleSeparatorsAndRoundHalvesAway) {
    Verifica({
        {u"%f"_s, {12.5}, u"12,50"_s},
        {u"%f"_s, {Raw(125000)}, u"12,50"_s},
        {u"%f"_s, {3}, u"3,00"_s},  // an integer is taken as its exact value
        {u"%.0f"_s, {2.5}, u"3"_s},
        {u"%.0f"_s, {-2.5}, u"-3"_s},
        {u"%.2f"_s, {0.125}, u"0,13"_s},   // exact binary half
        {u"%.2f"_s, {1.005}, u"1,00"_s},   // 1.00499999... in binary
        {u"%.2f"_s, {-0.001}, u"0,00"_s},  // rounds to zero: no sign
        {u"%.1f"_s, {-0.05}, u"-0,1"_s},
        {u"%.3f"_s, {Raw(10005)}, u"1,001"_s},
        {u"%.2f"_s, {Raw(-10050)}, u"-1,01"_s},
        {u"%.6f"_s, {Raw(15000)}, u"1,500000"_s},
        {u"%.f"_s, {Raw(15000)}, u"2"_s},
        {u"%8.2f|"_s, {3.14159}, u"    3,14|"_s},
        {u"%-8.1f|"_s, {3.14159}, u"3,1     |"_s},
        {u"%.*f"_s, {1, 2.25}, u"2,3"_s},
        {u"%f"_s, {1234567.891}, u"1234567,89"_s},
        {u"%n"_s, {1234567.891}, u"1.234.567,89"_s},
        {u"%n"_s, {Raw(12345000)}, u"1.234,50"_s},
        {u"%n"_s, {-1234.5}, u"-1.234,50"_s},
        {u"%.0n"_s, {999.5}, u"1.000"_s},
        {u"%n"_s, {1000000}, u"1.000.000,00"_s},
        {u"%.2f"_s, {1e20}, u"100000000000000000000,00"_s},
        {u"%n"_s, {std::numeric_limits<int64_t>::max()}, u"9.223.372.036.854.775.807,00"_s},
        {u"%.1f"_s, {std::numeric_limits<int64_t>::min()}, u"-9223372036854775808,0"_s},
        {u"%m"_s, {std::numeric_limits<uint64_t>::max()}, u"18.446.744.073.709.551.615,00 €"_s},
    });
}

TEST(Format, GeneralAndExponentForms) {
    Verifica({
        {u"%g"_s, {0.5}, u"0,5"_s},
        {u"%g"_s, {100}, u"100"_s},
        {u"%g"_s, {1.0 / 3.0}, u"0,333333333333333"_s},
        {u"%g"_s, {0.1 + 0.2}, u"0,3"_s},
        {u"%g"_s, {0.0001}, u"0,0001"_s},
        {u"%g"_s, {0.00001}, u"1E-5"_s},
        {u"%g"_s, {1.5e-7}, u"1,5E-7"_s},
        {u"%g"_s, {1e20}, u"1E20"_s},
        {u"%g"_s, {123456789012345.0}, u"123456789012345"_s},
        {u"%g"_s, {1234567890123456.0}, u"1,23456789012346E15"_s},
        {u"%g"_s, {-2.0}, u"-2"_s},
        {u"%g"_s, {0.0}, u"0"_s},
        {u"%.3g"_s, {3.14159}, u"3,14"_s},
        {u"%.3g"_s, {31415.9}, u"3,14E4"_s},
        {u"%g"_s, {Raw(123456)}, u"12,3456"_s},
        {u"%g"_s, {Raw(-10000)}, u"-1"_s},
        {u"%e"_s, {1234.5}, u"1,23450000000000E+003"_s},
        {u"%.3e"_s, {-0.000123456}, u"-1,23E-004"_s},
        {u"%.2e"_s, {0.0}, u"0,0E+000"_s},
        {u"%.1e"_s, {Raw(15000)}, u"2E+000"_s},
        {u"%e"_s, {1e300}, u"1,00000000000000E+300"_s},
    });
}

// Rounding comes before the sign is chosen: Raw(-40) is -0.004 and becomes an unsigned zero, while
// Raw(-50) is a half and moves away to -0,01. Width counts the symbol and its blank too, so "1,00
// €" takes six of twelve places and gets six blanks. A plain integer is a count of whole units,
// not a raw amount.
TEST(Format, MoneyInTheItalianLocaleHasAPlainBlankBeforeTheSymbol) {
    Verifica({
        {u"%m"_s, {Raw(12345000)}, u"1.234,50 €"_s},
        {u"%m"_s, {Currency(-7)}, u"-7,00 €"_s},
        {u"%m"_s, {Currency()}, u"0,00 €"_s},
        {u"%m"_s, {Raw(-40)}, u"0,00 €"_s},  // rounds to zero: no minus
        {u"%m"_s, {Raw(-50)}, u"-0,01 €"_s},
        {u"%.0m"_s, {Raw(12345000)}, u"1.235 €"_s},
        {u"%.4m"_s, {Raw(12345)}, u"1,2345 €"_s},
        {u"%m"_s, {5}, u"5,00 €"_s},
        {u"%m"_s, {1.005}, u"1,00 €"_s},  // a double is rounded as it is: 1.00499...
        {u"%m"_s, {1e20}, u"100.000.000.000.000.000.000,00 €"_s},
        {u"%12m|"_s, {Currency(1)}, u"      1,00 €|"_s},
        {u"%m"_s, {Currency::MaxValue()}, u"922.337.203.685.477,58 €"_s},
    });
    // Qt's own Italian money text may hold a no-break space before the symbol, which looks the
    // same on screen but fails a comparison with typed text.
    EXPECT_FALSE(Format(u"%m"_s, {Currency(1)}).contains(QChar(0x00A0)));
    EXPECT_EQ(FormatNumbers::MoneyText(Raw(12345000)), u"1.234,50 €"_s);
    EXPECT_EQ(FormatNumbers::CurrencyDecimals(QLocale()), 2);
    EXPECT_EQ(FormatNumbers::CurrencySymbol(QLocale()), u"€"_s);
}

TEST(Format, OtherLocalesKeepTheirOwnMoneyPattern) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(Format(u"%m"_s, {Raw(12345000)}, us), u"$1,234.50"_s);
    EXPECT_EQ(Format(u"%n|%f"_s, {1234.5, 1234.5}, us), u"1,234.50|1234.50"_s);
    // The brackets enclose the symbol as well, so the negative form cannot be had by putting a
    // minus before the positive one.
    EXPECT_EQ(Format(u"%m"_s, {Currency(-7)}, us), u"($7.00)"_s);
    // French groups with a narrow no-break space; only the blank before the symbol is made plain.
    const QLocale fr(QLocale::French, QLocale::France);
    EXPECT_EQ(Format(u"%m"_s, {Raw(12345000)}, fr), u"1\u202F234,50 €"_s);
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    // The yen has no minor unit, so the two decimals of the other currencies must not be assumed.
    EXPECT_EQ(FormatNumbers::CurrencyDecimals(ja), 0);
}

TEST(Format, TextsIndexesPointersAndPercent) {
    int x = 0;
    const void* p = &x;
    // The expected pointer text is built from the real address, which changes from run to run:
    // capital hexadecimal digits, filled with zeros to sixteen.
    const QString esadecimale =
        QString::number(reinterpret_cast<quintptr>(p), 16).toUpper().rightJustified(16, QLatin1Char('0'));
    // An index picks its argument and moves the position on: in "%1:s %s" the first takes b and
    // the second c, while a stays unused without an error. The same index may come twice. For a
    // text the precision cuts, so "%.3s" keeps abc, and the width only pads.
    Verifica({
        {u"%s"_s, {u"mare"_s}, u"mare"_s},
        {u"%.3s"_s, {u"abcdef"_s}, u"abc"_s},
        {u"%5s|%-5s|"_s, {u"ab"_s, u"cd"_s}, u"   ab|cd   |"_s},
        {u"%1:s %0:s"_s, {u"a"_s, u"b"_s}, u"b a"_s},
        {u"%0:s%0:s"_s, {u"a"_s}, u"aa"_s},
        {u"%1:s %s"_s, {u"a"_s, u"b"_s, u"c"_s}, u"b c"_s},  // after an index the next argument follows it
        {u"%s%s"_s, {QChar(u'½'), QLatin1String("x")}, u"½x"_s},
        {u"%s"_s, {QStringView(u"vista")}, u"vista"_s},
        {u"%s"_s, {u"literal"}, u"literal"_s},
        {u"100%%"_s, {}, u"100%"_s},
        {u"%d%%"_s, {12}, u"12%"_s},
        {u"%%d"_s, {}, u"%d"_s},
        {u"senza segnaposto"_s, {}, u"senza segnaposto"_s},
        {u"%S"_s, {u"maiuscolo"_s}, u"maiuscolo"_s},
        {u"%p"_s, {p}, esadecimale},
    });
}

// The formats come from the text table, so these rows tie the placeholders of its entries to the
// type and order of the arguments given here. A changed text or number in the table breaks them.
TEST(Format, FillsTableTexts) {
    EXPECT_EQ(Format(TTraduci::Id(540), {1, 30}), u"Il numero di giorni deve essere incluso tra 1 e 30."_s);
    EXPECT_EQ(Format(TTraduci::Id(563), {3}), u"3 gg e ½"_s);
    EXPECT_EQ(Format(TTraduci::Id(555), {u"01/06"_s, u"30/06"_s, u"30 giorni"_s}), u"Da 01/06 a 30/06 (30 giorni)"_s);
}

// The first rows pair a type letter with an argument of the wrong kind; nothing is converted, so a
// double or a Currency is refused by "%d" and a number by "%s". Then come too few arguments,
// formats that end before their type letter, and letters or flags that are not known. A star needs
// an integer of its own besides the value, so "%*d" with just 5 fails. An index beyond the list
// and an enormous width raise as well.
TEST(Format, BadFormatsAndWrongArgumentsRaiseConvertError) {
    const std::vector<TCaso> casi = {
        {u"%d"_s, {u"x"_s}, {}},
        {u"%d"_s, {1.5}, {}},
        {u"%d"_s, {Currency(1)}, {}},
        {u"%u"_s, {1.5}, {}},
        {u"%x"_s, {Currency(1)}, {}},
        {u"%s"_s, {1}, {}},
        {u"%s"_s, {1.5}, {}},
        {u"%s"_s, {Currency(1)}, {}},
        {u"%f"_s, {u"1"_s}, {}},
        {u"%m"_s, {u"1"_s}, {}},
        {u"%g"_s, {u"1"_s}, {}},
        {u"%e"_s, {u"1"_s}, {}},
        {u"%n"_s, {u"1"_s}, {}},
        {u"%p"_s, {1}, {}},
        {u"%d %d"_s, {1}, {}},
        {u"%d"_s, {}, {}},
        {u"%"_s, {}, {}},
        {u"abc%"_s, {}, {}},
        {u"%5"_s, {1}, {}},
        {u"%-"_s, {1}, {}},
        {u"%.2"_s, {1}, {}},
        {u"%z"_s, {1}, {}},
        {u"%c"_s, {1}, {}},
        {u"% d"_s, {1}, {}},
        {u"%*d"_s, {u"5"_s, 1}, {}},
        {u"%*d"_s, {1.5, 1}, {}},
        {u"%*d"_s, {5}, {}},
        {u"%3:d"_s, {1}, {}},
        {u"%999999d"_s, {1}, {}},
    };
    for (const TCaso& c : casi) EXPECT_THROW(Applica(c.Formato, c.Argomenti), EConvertError) << c.Formato.toStdString();
    // EXPECT_THROW does not hand over the exception, so a try block is needed to read its message,
    // which must quote the format.
    try {
        (void)Format(u"%d"_s, {u"x"_s});
        // Reached only when nothing was raised; without it the test would pass in that case.
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"Format '%d' invalid or incompatible with argument"_s);
    }
}

// Appending formats in place gives the same text as formatting apart; a bad format raises and
// leaves what was there.
TEST(Format, AppendGrowsTheTextInPlaceAndABadFormatLeavesItAsItWas) {
    QString text = u"Prezzo:"_s;
    // The width and precision must act on the piece being added, not on the text already there.
    FormatAppend(text, u" %s %d|%5s|%.2s"_s, {u"giorni"_s, 3, u"ab"_s, u"xyz"_s});
    EXPECT_EQ(text, u"Prezzo:"_s + Format(u" %s %d|%5s|%.2s"_s, {u"giorni"_s, 3, u"ab"_s, u"xyz"_s}));
    // Two hundred small additions to one string make it grow well past its first size; the end
    // shows that the last pieces arrived whole and in order.
    for (int n = 0; n < 200; ++n) FormatAppend(text, u"%d;"_s, {n});
    EXPECT_TRUE(text.endsWith(u"198;199;"_s));
    const QString before = text;
    // "%s" can be filled and "%d" cannot, so the failure comes halfway through the format. The
    // part already made must not stay in the text.
    EXPECT_THROW(FormatAppend(text, u" %s %d"_s, {u"solo uno"_s}), EConvertError);
    EXPECT_EQ(text, before);
}

}  // namespace Format_Test_detail
