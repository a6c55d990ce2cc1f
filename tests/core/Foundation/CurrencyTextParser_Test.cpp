/*
 * Checks how typed money texts become Currency values. Tables of text, validity and raw amount run
 * through Verifica, once with Italian and once with English settings; other tests pass a negative
 * pattern and a symbol directly, or pass neither and so depend on the default locale. Two smaller
 * functions are tested on their own: one gives the prefix and suffix of a negative pattern, the
 * other splits a text into prefix, number and suffix.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "Foundation/CurrencyTextParser_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace CurrencyTextParser_Test_detail {
using namespace CurrencyTextParser;

TCurrencyFormatSettings Italiano() {
    return TCurrencyFormatSettings::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}
TCurrencyFormatSettings Inglese() {
    return TCurrencyFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Expected amounts are raw ten-thousandths, so no rounding of a double can blur them: C(125000) is
// 12.5.
Currency C(int64_t a_raw) { return Currency::FromRaw(a_raw); }

// One table row; Raw is compared only when Valido is true.
struct TCaso {
    const char16_t* Testo;
    bool Valido;
    int64_t Raw;  // ten-thousandths
};

void Verifica(const TCurrencyFormatSettings& a_fs, std::initializer_list<TCaso> a_casi, const char* a_nome) {
    for (const TCaso& caso : a_casi) {
        const QString testo = QString::fromUtf16(caso.Testo);
        // The start value is one that no row expects, so a parser that left its output alone would
        // be noticed. A refused text must set it to zero.
        Currency value = C(999);
        const bool ok = TryTextToCurrency(testo, value, a_fs);
        EXPECT_EQ(ok, caso.Valido) << a_nome << ": \"" << testo.toStdString() << '"';
        if (caso.Valido) {
            EXPECT_EQ(value, C(caso.Raw)) << a_nome << ": \"" << testo.toStdString() << '"';
        }
        if (!ok) {
            EXPECT_EQ(value, Currency()) << a_nome << ": \"" << testo.toStdString() << '"';
        }
    }
}

// The tables below depend on these settings, which come from Qt's locale data. If that data
// changes, this test shows it apart from any fault in parsing.
TEST(CurrencyTextParser, LocaleSettingsOfItalianAndEnglish) {
    const TCurrencyFormatSettings it = Italiano();
    EXPECT_EQ(it.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(it.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(it.CurrencySymbol, u"€"_s);
    EXPECT_EQ(it.NegCurrFormat, 8);  // -1 $
    const TCurrencyFormatSettings en = Inglese();
    EXPECT_EQ(en.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(en.ThousandSeparator, QLatin1Char(','));
    EXPECT_EQ(en.CurrencySymbol, u"$"_s);
    EXPECT_EQ(en.NegCurrFormat, 0);  // ($1): Qt shows negative dollars in brackets
}

TEST(CurrencyTextParser, ItalianTypedTexts) {
    Verifica(Italiano(),
             {
                 {u"1.234,50", true, 12345000},
                 {u"1 234,50", true, 12345000},
                 {u"1'234,50", true, 12345000},
                 {u"€ 1234,5", true, 12345000},
                 {u"1234,5 €", true, 12345000},
                 {u"1234,5€", true, 12345000},
                 {u"  12,5  ", true, 125000},
                 {u"12.5", true, 125000},              // a point where the comma belongs
                 {u"12.345.678", true, 123456780000},  // two points: grouping
                 {u"", true, 0},
                 {u"   ", true, 0},
                 {u"-12,50", true, -125000},
                 {u"+12,50", true, 125000},
                 {u"-12,50 €", true, -125000},       // the locale's own negative form
                 {u"-12,50\u00A0€", true, -125000},  // as Qt writes it, with a no-break space
                 {u"0,0001", true, 1},
                 {u"0,00005", true, 0},  // half to even at four decimals
                 {u"0,00015", true, 2},
                 {u",5", true, 5000},
                 {u"EUR 12", false, 0},
                 {u"12 EUR", false, 0},
                 {u"abc", false, 0},
                 {u"-", false, 0},
                 {u"€", false, 0},
                 {u"1,2,3", false, 0},
                 {u"12,5 € x", false, 0},
                 {u"--12", false, 0},
                 {u"(12,50 €)", false, 0},  // not the Italian pattern
             },
             "it");
}

// The Italian leniency has no mirror here: 12,5 becomes 125, raw 1250000. Brackets mean a negative
// amount with or without the symbol, since the English settings carry pattern 0.
TEST(CurrencyTextParser, EnglishTypedTexts) {
    Verifica(Inglese(),
             {
                 {u"1,234.50", true, 12345000},
                 {u"$1,234.50", true, 12345000},
                 {u"1234.5 $", true, 12345000},
                 {u"1 234.50", true, 12345000},
                 {u"12,5", true, 1250000},      // no comma rule here: it groups
                 {u"($12.50)", true, -125000},  // the locale's own negative form
                 {u"(12.50)", true, -125000},
                 {u"-$12.50", false, 0},  // a sign before the symbol is not that form
                 {u"-12.50", true, -125000},
                 {u"+12.50", true, 125000},
                 {u"", true, 0},
                 {u"€ 12", false, 0},
                 {u"12.5.1", false, 0},
                 {u"USD 12", false, 0},
             },
             "en");
}

TEST(CurrencyTextParser, NegativePatternsWithTheEuroSymbol) {
    Currency v;
    EXPECT_TRUE(TryTextToCurrency(u"-12,50 €"_s, v, 8, u"€"_s));
    EXPECT_EQ(v, C(-125000));
    EXPECT_TRUE(TryTextToCurrency(u"(12,50 €)"_s, v, 15, u"€"_s));
    EXPECT_EQ(v, C(-125000));
    // Without the symbol the pattern's brackets still read as negative.
    EXPECT_TRUE(TryTextToCurrency(u"(12,50)"_s, v, 15, u"€"_s));
    EXPECT_EQ(v, C(-125000));
    EXPECT_TRUE(TryTextToCurrency(u"12,50 €-"_s, v, 10, u"€"_s));
    EXPECT_EQ(v, C(-125000));
    EXPECT_FALSE(TryTextToCurrency(u"(12,50 €)"_s, v, 8, u"€"_s));
}

// The position in the list is the pattern number, so entries must keep their places. Putting the
// affixes around a 1 has to rebuild the entry: pattern 8 gives a minus before and a blank with the
// symbol after, which makes "-1 $".
TEST(CurrencyTextParser, AffixesOfTheSixteenPatterns) {
    const QStringList patterns = {u"($1)"_s, u"-$1"_s,  u"$-1"_s,   u"$1-"_s,  u"(1$)"_s, u"-1$"_s,
                                  u"1-$"_s,  u"1$-"_s,  u"-1 $"_s,  u"-$ 1"_s, u"1 $-"_s, u"$ 1-"_s,
                                  u"$ -1"_s, u"1- $"_s, u"($ 1)"_s, u"(1 $)"_s};
    for (int i = 0; i < 16; ++i) {
        QString prefix, suffix;
        NegativeCurrencyAffixes(i, prefix, suffix);
        EXPECT_EQ(prefix + u"1"_s + suffix, patterns[i]) << i;
    }
    QString prefix, suffix;
    // The valid numbers are 0 to 15; the first one on either side must raise.
    EXPECT_THROW(NegativeCurrencyAffixes(16, prefix, suffix), Exception);
    EXPECT_THROW(NegativeCurrencyAffixes(-1, prefix, suffix), Exception);
    try {
        NegativeCurrencyAffixes(99, prefix, suffix);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

TEST(CurrencyTextParser, SplitKeepsInnerSpacesOnlyBeforeMoreDigits) {
    QString prefix, number, suffix;
    // The blank between 1 and 234 stays in the number because a digit follows it, while the one
    // before the last symbol belongs to the suffix. Nothing is dropped: the three parts joined
    // give the text back.
    SplitCurrencyText(u"€ 1 234,50 €"_s, Italiano(), prefix, number, suffix);
    EXPECT_EQ(prefix, u"€ "_s);
    EXPECT_EQ(number, u"1 234,50"_s);
    EXPECT_EQ(suffix, u" €"_s);
    SplitCurrencyText(u"(12,50)"_s, Italiano(), prefix, number, suffix);
    EXPECT_EQ(prefix, u"("_s);
    EXPECT_EQ(number, u"12,50"_s);
    EXPECT_EQ(suffix, u")"_s);
    // Without a digit the whole text is the prefix. The number and suffix still hold values from
    // the call before, so this also shows that they are cleared.
    SplitCurrencyText(u"abc"_s, Italiano(), prefix, number, suffix);
    EXPECT_EQ(prefix, u"abc"_s);
    EXPECT_TRUE(number.isEmpty());
    EXPECT_TRUE(suffix.isEmpty());
}

TEST(CurrencyTextParser, PlatformFormUsesTheDefaultLocale) {
    // The test main sets Italian.
    Currency v;
    EXPECT_TRUE(TryTextToCurrency(u"1.234,50 €"_s, v));
    EXPECT_EQ(v, C(12345000));
}

}  // namespace
