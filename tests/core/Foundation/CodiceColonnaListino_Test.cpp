/*
 * Pins the text shown for column codes, the check for special codes and the text of a number of
 * days. In the table the small codes are day counts written without a blank, those above 2100 have
 * texts of their own, and the codes in neither group share one fallback text.
 */
#include <gtest/gtest.h>

#include "Foundation/CodiceColonnaListino_Unit.h"

using namespace Qt::StringLiterals;

TEST(CodiceColonnaListino, HeaderTextOfEveryKindOfCode) {
    const struct {
        int Codice;
        const char16_t* Testo;
    } casi[] = {
        {1, u"1g"},
        {2, u"2gg"},
        {7, u"7gg"},
        {1000, u"1000gg"},
        {2101, u"Mattina"},
        {2102, u"Pomeriggio"},
        {2103, u"Mezza giornata"},
        {2201, u"1 g"},
        {2207, u"7 gg"},
        {2214, u"14 gg"},
        {2215, u"15 gg"},
        {2221, u"21 gg"},
        {2230, u"30 gg"},
        {2301, u"Stagionale"},
        {2801, u"Festivi"},
        {2802, u"Feriali"},
        {2803, u"Magg. Pref."},
        {2804, u"Magg. Fest."},
        {2805, u"Magg. Sabato"},
        {2806, u"Magg. Domenica"},
        {0, u"Non specificato"},
        {-7, u"Non specificato"},
        {1001, u"Non specificato"},
        {2100, u"Non specificato"},
        {2202, u"Non specificato"},
        {2807, u"Non specificato"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(CodiceColonnaListino_ToDisplayText(c.Codice), QString::fromUtf16(c.Testo)) << c.Codice;
        // Both functions must give the same text for a code, so a change in one needs the same
        // change in the other.
        EXPECT_EQ(CodiceColonnaListino_GetTitolo(c.Codice), QString::fromUtf16(c.Testo)) << c.Codice;
    }
}

TEST(CodiceColonnaListino, SpecialCodesAreAbove1000) {
    EXPECT_FALSE(CodiceColonnaListino_IsSpeciale(1));
    EXPECT_FALSE(CodiceColonnaListino_IsSpeciale(1000));
    // Special means just a number above 1000: 1001 is special although it has no text of its own.
    EXPECT_TRUE(CodiceColonnaListino_IsSpeciale(1001));
    EXPECT_TRUE(CodiceColonnaListino_IsSpeciale(2301));
    EXPECT_FALSE(CodiceColonnaListino_IsSpeciale(0));
}

TEST(CodiceColonnaListino, NumberOfDaysTextHasABlank) {
    EXPECT_EQ(NumeroGiorni_ToDisplayText(1), u"1 g"_s);
    EXPECT_EQ(NumeroGiorni_ToDisplayText(7), u"7 gg"_s);
    // Zero takes the plural form and is not refused.
    EXPECT_EQ(NumeroGiorni_ToDisplayText(0), u"0 gg"_s);
}
