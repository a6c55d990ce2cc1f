/*
 * Checks the text that receipts print for amounts, quantities and whole rows of a fixed number of
 * characters. The first two tests run tables of values through the formatters, which give up
 * decoration before digits and mark what still does not fit. The last test builds complete rows,
 * where margins, caption and value have to add up to the width of the printer. Several of its rows
 * are samples in which letters stand in for the parts, so the division of the width can be read
 * off directly.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "ReceiptLayout_TestSupport.h"
#include "Printing/TESCPOS_Table_Row_Unit.h"
#include "Printing/TESCPOS_Ticket_Values_Unit.h"
#include "Printing/TPOSReceiptLayout_Factory_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptAmounts_Test_detail {

using namespace ReceiptLayout_TestSupport;
using M = TCurrencySymbolMode;

// A width of 0 means no limit. Otherwise the currency mark is shortened or dropped first, then the
// thousands separators, and at last leading characters give way to an exclamation mark.
TEST(ReceiptAmounts, AnAmountIsFittedToItsColumn) {
    struct Case {
        const char* Name;
        const char* Amount;
        M Mode;
        QString User;
        int Width;
        QString Text;
        bool Overflow;
    };
    // The first five rows share width 10 and leave ever less room beside the digits. "12,50" takes
    // 5 and leaves space for "EUR ", "-123,45" takes 7 and leaves 3 for "EU ", and "-1.234,50"
    // takes 9, too many for any mark. In the overflow form "1234,50" at width 6 becomes "!" and
    // its last five characters, "34,50".
    const Case cases[] = {
        {"EUR with room 5", "12.50", M::csm_EUR, {}, 10, u"EUR 12,50"_s, false},
        {"EU with room 3", "-123.45", M::csm_EUR, {}, 10, u"EU -123,45"_s, false},
        {"E with room 2", "1234.50", M::csm_EUR, {}, 10, u"E 1.234,50"_s, false},
        {"plain with room 1", "-1234.50", M::csm_EUR, {}, 10, u"-1.234,50"_s, false},
        {"plain with room 0", "-12345.67", M::csm_EUR, {}, 10, u"-12.345,67"_s, false},
        {"EUR without limit", "7", M::csm_EUR, {}, 0, u"EUR 7,00"_s, false},
        {"separators go first", "1234.50", M::csm_NotUsed, {}, 7, u"1234,50"_s, false},
        {"then the overflow form", "1234.50", M::csm_NotUsed, {}, 6, u"!34,50"_s, true},
        {"symbol without limit", "1234567.50", M::csm_CurrencySymbol, {}, 0, u"1.234.567,50 €"_s, false},
        {"symbol that fits", "2.00", M::csm_CurrencySymbol, {}, 6, u"2,00 €"_s, false},
        {"symbol replaced by plain", "2.00", M::csm_CurrencySymbol, {}, 5, u"2,00"_s, false},
        {"user text that fits", "12.50", M::csm_UserText, u"$"_s, 8, u"$12,50"_s, false},
        {"user text longer than the room", "12.50", M::csm_UserText, u"EURO"_s, 8, u"12,50"_s, false},
        {"empty user text", "12.50", M::csm_UserText, {}, 0, u"12,50"_s, false},
        {"half a cent rounds to even", "0.125", M::csm_NotUsed, {}, 0, u"0,12"_s, false},
        {"half a cent rounds to even, up", "0.135", M::csm_NotUsed, {}, 0, u"0,14"_s, false},
        // A refund keeps its minus sign: it goes to the overflow form instead.
        {"negative shortened keeps its sign", "-1234.50", M::csm_NotUsed, {}, 8, u"-1234,50"_s, false},
        {"negative too long overflows", "-1234.50", M::csm_NotUsed, {}, 7, u"!234,50"_s, true},
        {"negative with EUR", "-5.00", M::csm_EUR, {}, 5, u"-5,00"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool overflow = false;
        const QString text = ESCPOS_FormatCurrency(Eur(c.Amount), c.Mode, c.User, c.Width, overflow);
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(overflow, c.Overflow);
        // Width 0 sets no limit, so the length is compared only for a real column.
        if (c.Width > 0) {
            EXPECT_LE(text.size(), c.Width);
        }
    }
    // The value 4 is cast to the mode to show that one the formatter does not know is refused with
    // an exception.
    EXPECT_EQ(MessageOf([] { ESCPOS_FormatCurrency(Eur("1"), static_cast<M>(4), QString(), 0); }), u"Error Message"_s);
}

// Whole quantities print without decimals. When room is short the sign goes first, then a closing
// zero, and then the overflow form is used: 2.5 is "2,50" without limit, "2,5" at width 3 and "!5"
// at width 2.
TEST(ReceiptAmounts, AQuantityIsFittedAndTakesItsSignWhenItFits) {
    using X = TItems_QuantityColumn_XSymbolMode;
    struct Case {
        const char* Quantity;
        X Mode;
        int Width;
        QString Text;
        bool Overflow;
    };
    const Case cases[] = {
        {"2", X::iqcxm_X_ToUpper, 0, u"2X"_s, false},
        {"2", X::iqcxm_X_ToUpper, 1, u"2"_s, false},
        {"2", X::iqcxm_Space_x_ToLower, 3, u"2 x"_s, false},
        {"2", X::iqcxm_UserDefinedSymbol, 0, u"2"_s, false},  // empty user symbol
        {"1234", X::iqcxm_NotUsed, 3, u"!34"_s, true},
        {"2.5", X::iqcxm_NotUsed, 0, u"2,50"_s, false},
        {"2.5", X::iqcxm_NotUsed, 3, u"2,5"_s, false},
        {"2.5", X::iqcxm_NotUsed, 2, u"!5"_s, true},
        {"3", X::iqcxm_NotUsed, 1, u"3"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Quantity << " width " << c.Width);
        bool overflow = false;
        // The user's symbol is passed empty in every case, so the mode that asks for it adds
        // nothing to the number.
        EXPECT_EQ(TESCPOS_CurrencyFmtHelper::Items_RowValue_Quantity(Eur(c.Quantity), c.Mode, QString(), c.Width, overflow), c.Text);
        EXPECT_EQ(overflow, c.Overflow);
    }
}

TEST(ReceiptAmounts, ReadyMadeRows) {
    const auto printer = PrinterOfWidth(48);
    TESCPOS_Ticket_Line_FreeText rule;
    rule.Print = true;
    rule.Text = u"="_s;
    // A rule fills what the margins leave: 48 - 2 - 2 = 44 characters.
    EXPECT_EQ(ESCPOS_Table_FormatRow(2, 2, &rule, printer.get()), u"  "_s + QString(44, u'=') + u"  "_s);
    rule.Print = false;
    // A line switched off gives an empty text, not a row of blanks.
    EXPECT_EQ(ESCPOS_Table_FormatRow(2, 2, &rule, printer.get()), QString());
    TESCPOS_Ticket_Line_FreeText centred;
    centred.SetText_Center(u"abc"_s);
    // Inside the margins 9 - 1 - 1 = 7 characters remain, so "abc" gets 2 blanks on each side and
    // the margin adds a third.
    EXPECT_EQ(ESCPOS_Table_FormatRow(1, 1, &centred, PrinterOfWidth(9).get()), u"   abc   "_s);

    // Only the first character of the text is repeated, 48 - 1 - 2 = 45 times.
    EXPECT_EQ(ESCPOS_Table_FormatSeparatorRow(false, printer.get(), 1, 2, u"*x"_s), u" "_s + QString(45, u'*') + u"  "_s);
    // In a sample row L and R mark the margins, one on the left and two on the right, with 8 - 3 =
    // 5 characters between them.
    EXPECT_EQ(ESCPOS_Table_FormatSeparatorRow(true, PrinterOfWidth(8).get(), 1, 2, QString()), u"L*****RR"_s);
    // An empty text falls back to a hyphen.
    EXPECT_EQ(ESCPOS_Table_FormatSeparatorRow(false, PrinterOfWidth(4).get(), 0, 0, QString()), u"----"_s);

    TESCPOS_Table_Row_StringBuilder b(0, QChar(), true);
    b.Add_Spaces(2, u" "_s);
    // The first argument counts characters, not repetitions: "ab" is repeated and cut off at 5,
    // giving "ababa".
    b.Add_Spaces(5, u"ab"_s);
    b.Add_Spaces(0, u"zz"_s);
    EXPECT_EQ(b.ToString(), u"  ababa"_s);
    // The null character given to the constructor leaves a blank as separator.
    EXPECT_EQ(b.ColumnSeparator(), u" "_s);
    // A field has to be at least one character wide.
    EXPECT_EQ(MessageOf([&] { b.AddField(u"x"_s, 0, TESCPOS_Ticket_Part_Text_OneLine()); }), u"Error Message"_s);

    TESCPOS_Ticket_Line_FreeText caption;
    caption.SetText_Left(u"Totale"_s);
    // The caption loses its last letter and the amount ends against the right margin: 1 + 5 + 12 +
    // 5 + 1 = 24 characters.
    EXPECT_EQ(ESCPOS_Table_FormatAmountRow(false, PrinterOfWidth(24).get(), 1, 1, &caption, Eur("12.5"), 0, M::csm_NotUsed, QString()),
              u" Total "_s + QString(11, u' ') + u"12,50 "_s);
    // The sample shows the division: 1 for the left margin, 5 for the caption, 1 for the
    // separator, 4 for the amount and 1 for the right margin, 12 in all.
    EXPECT_EQ(ESCPOS_Table_FormatAmountRow(true, PrinterOfWidth(12).get(), 1, 1, &caption, Eur("1"), 4, M::csm_NotUsed, QString()),
              u"LDDDDD.VVVVR"_s);

    const auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    TESCPOS_Ticket_Values values;
    values.OperatorDisplayText = u"Anna"_s;
    TESCPOS_Ticket_Line_FreeText left, right;
    left.SetText_Left(u"Op. {Nome operatore}"_s);
    right.SetText_Right(u"{Identificazione scontrino}"_s);
    EXPECT_EQ(ESCPOS_Table_FormatDataRow(false, PrinterOfWidth(16).get(), layout.get(), 1, 1, &left, &right, &values,
                                         TESCPOS_Ticket_PrintAs::eptpas_ScontrinoPOS),
              u" Op. Anna       "_s)
        << "a right text that resolves to nothing leaves the left text alone";
    // Now the right text has content and is set against the right margin: 1 + 8 + 4 blanks + 2 + 1
    // = 16.
    values.OrderEventDisplayText = u"N7"_s;
    EXPECT_EQ(ESCPOS_Table_FormatDataRow(false, PrinterOfWidth(16).get(), layout.get(), 1, 1, &left, &right, &values,
                                         TESCPOS_Ticket_PrintAs::eptpas_ScontrinoPOS),
              u" Op. Anna    N7 "_s);
}

}  // namespace ReceiptAmounts_Test_detail
