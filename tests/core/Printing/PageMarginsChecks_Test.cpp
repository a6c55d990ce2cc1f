// The margins of a printed page as the settings screens check them: the text form with two
// decimals in the user's format, the limits on an A4 sheet, and the order of the checks. The
// right (bottom) margin may only take the room the left (top) one leaves.

#include <gtest/gtest.h>

#include <QLocale>

#include "Printing/GrigliaArredi_Stampa_Cfg_PageMargins_ViewModelHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace PageMarginsChecks_Test_detail {

// Checks how the four margins typed on a settings screen are read, limited to an A4 sheet and
// handed over in centimetres. The texts pass through DisplayTextToValue or LeggiMargine one at a
// time, or through Controlla_A4 all together, which fills the destination or returns a message.
// The expected texts and messages use a decimal comma, so SetUp sets the Italian locale before
// each test, for the whole process.
class PageMarginsChecks : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};

TEST_F(PageMarginsChecks, TextFormAndReadingBack) {
    // Values are shown with two decimals and rounded: 7.425 becomes 7,43.
    EXPECT_EQ(TMargini_ViewModelHelper::ValueToDisplayText(7.425f), u"7,43"_s);
    EXPECT_EQ(TMargini_ViewModelHelper::ValueToDisplayText(0), u"0,00"_s);
    // An empty text is a valid 0 and spaces are ignored. A negative number is read as it stands,
    // because the limits are checked elsewhere.
    struct TCase {
        const char16_t* Text;
        bool Ok;
        float Value;
    } cases[] = {{u"", true, 0}, {u" 2,5 ", true, 2.5f}, {u"3", true, 3}, {u"-1,5", true, -1.5f}, {u"2x", false, 0}, {u"abc", false, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        // Starting from 99 shows that a refused text sets the value to 0 and does not leave the
        // old one.
        float v = 99;
        EXPECT_EQ(TMargini_ViewModelHelper::DisplayTextToValue(QString::fromUtf16(c.Text), v), c.Ok);
        EXPECT_FLOAT_EQ(v, c.Value);
    }
    // LeggiMargine reports no error: a negative or unreadable text simply counts as 0.
    EXPECT_FLOAT_EQ(TMargini_ViewModelHelper::LeggiMargine(u"-2"_s), 0);
    EXPECT_FLOAT_EQ(TMargini_ViewModelHelper::LeggiMargine(u"x"_s), 0);
    // The limits are a quarter and three quarters of the long A4 side: 29.7 / 4 = 7.425 and 29.7 *
    // 3 / 4 = 22.275.
    const auto off = TMargini_ViewModelHelper::GetOffsetXMinMax(true);
    EXPECT_FLOAT_EQ(off.OffsetX_Min, 7.425f);
    EXPECT_FLOAT_EQ(off.OffsetX_Max, 22.275f);
}

TEST_F(PageMarginsChecks, ChecksInOrderWithTheirMessages) {
    // Unreadable texts are looked for before any limit is checked, so "1a" on the right is
    // reported ahead of the 40 on the left. The right margin's maximum is the width less the left
    // one, 21 - 10 = 11. In landscape the height is 21, so a top of 15 leaves 6 for the bottom.
    struct TCase {
        const char* Name;
        bool Landscape;
        TMargini_Testi Texts;  // left, right, top, bottom
        bool Ok;
        const char16_t* Error;
    } cases[] = {
        {"empty edits count 0", false, {u""_s, u""_s, u""_s, u""_s}, true, u""},
        {"portrait left 21 passes", false, {u"21"_s, u""_s, u""_s, u""_s}, true, u""},
        {"portrait left 21,01 fails", false, {u"21,01"_s, u""_s, u""_s, u""_s}, false,
         u"Il valore \"Margine sinistro\" eccede i limiti.\nMinimo: 0,00, massimo: 21,00."},
        {"landscape left up to 29,7", true, {u"29,7"_s, u""_s, u""_s, u""_s}, true, u""},
        {"letters in the right edit win over a bad left", false, {u"40"_s, u"1a"_s, u""_s, u""_s}, false,
         u"Controllare il campo \"Margine destro\"."},
        {"negative top", false, {u""_s, u""_s, u"-1"_s, u""_s}, false,
         u"Il valore \"Margine superiore\" eccede i limiti.\nMinimo: 0,00, massimo: 29,70."},
        {"right takes only the room left", false, {u"10"_s, u"11,01"_s, u""_s, u""_s}, false,
         u"Il valore \"Margine destro\" eccede i limiti.\nMinimo: 0,00, massimo: 11,00."},
        {"left and right 21 each refused", false, {u"21"_s, u"21"_s, u""_s, u""_s}, false,
         u"Il valore \"Margine destro\" eccede i limiti.\nMinimo: 0,00, massimo: 0,00."},
        {"bottom takes only the room left, landscape", true, {u""_s, u""_s, u"15"_s, u"6,5"_s}, false,
         u"Il valore \"Margine inferiore\" eccede i limiti.\nMinimo: 0,00, massimo: 6,00."},
        {"everything inside", true, {u"2,5"_s, u"2,5"_s, u"2"_s, u"2"_s}, true, u""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The 9s are marks that reveal any write to the destination when the check fails.
        TGrigliaArredi_Stampa_Margin dest{9, 9, 9, 9};
        QString errore;
        EXPECT_EQ(TMargini_ViewModelHelper::Controlla_A4(c.Texts, c.Landscape, &dest, errore), c.Ok);
        EXPECT_EQ(errore, QString::fromUtf16(c.Error));
        if (!c.Ok) EXPECT_FLOAT_EQ(dest.MarginLeft_cm, 9);  // nothing written on a failure
    }
    TGrigliaArredi_Stampa_Margin dest;
    QString errore;
    // Four different values are used so that two margins exchanged on the way would be noticed.
    ASSERT_TRUE(TMargini_ViewModelHelper::Controlla_A4({u"2,5"_s, u"1"_s, u"2"_s, u"0,5"_s}, true, &dest, errore));
    EXPECT_FLOAT_EQ(dest.MarginLeft_cm, 2.5f);
    EXPECT_FLOAT_EQ(dest.MarginRight_cm, 1);
    EXPECT_FLOAT_EQ(dest.MarginTop_cm, 2);
    EXPECT_FLOAT_EQ(dest.MarginBottom_cm, 0.5f);
}

}  // namespace PageMarginsChecks_Test_detail
