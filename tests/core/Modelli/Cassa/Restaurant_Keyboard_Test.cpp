/*
 * Checks the key buffer behind an on-screen cash keypad: which keys it accepts, what it displays
 * and which numbers it yields. Keys are written as short strings that Tasti turns into key codes
 * and the tests feed to Add one at a time. The buffer holds two numbers, the one typed before X
 * and the one after it, and GetValues reads both with a validity flag for each. One table drives
 * the typing rules, another checks that an amount typed by ImpostaValore reads back unchanged, and
 * single tests cover limits, defaults and empty input.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <vector>

#include "Modelli/Cassa/Restaurant_Keyboard_Unit.h"

using namespace Qt::StringLiterals;

namespace Restaurant_Keyboard_Test_detail {

using K = TPulsanteEnum;

// Keys by character: digits, 'D' "00", ',' separator, '<' back-space, 'C' cancel, 'X', '-' sign.
std::vector<K> Tasti(const char* a_seq) {
    std::vector<K> out;
    for (const char* p = a_seq; *p; ++p) {
        switch (*p) {
            case 'D': out.push_back(K::pos_key_Num00); break;
            case ',': out.push_back(K::pos_key_DecimalSeparator); break;
            case '<': out.push_back(K::pos_key_Backspace); break;
            case 'C': out.push_back(K::pos_key_Cancel); break;
            case 'X': out.push_back(K::pos_key_Qta_X_Prezzo); break;
            case '-': out.push_back(K::pos_key_Sign); break;
            // Relies on the digit keys having the values 0 to 9, so '7' becomes K(7). A character
            // without its own case above also ends up here, so the sequences must use no others.
            default: out.push_back(K(*p - '0')); break;
        }
    }
    return out;
}

struct TCaso {
    // Becomes part of the GoogleTest test name, so it has to be unique in the table and made of
    // letters and digits.
    const char* Nome;
    const char* Tasti;
    const char* Rifiutati;  // one '1' per refused key, '0' per accepted, in order
    const char* Qta;        // the first number as typed
    const char* Prezzo;     // the number after X
    const char* Display;    // with the quantity prefix off
};

class KeyListSequence : public ::testing::TestWithParam<TCaso> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};

TEST_P(KeyListSequence, TypesAsTheDeskExpects) {
    const TCaso& c = GetParam();
    TPOS_Key_List kl;
    // Without the prefix a lone number is displayed as typed. Once X has been pressed after a
    // number, the quantity label appears all the same.
    kl.SetMostraDisplayTextQta(false);
    QString rifiutati;
    // Add returns false for a refused key and leaves the text as it was, so typing simply goes on:
    // "1,5," gives "0001".
    for (K k : Tasti(c.Tasti)) rifiutati += kl.Add(k) ? u'0' : u'1';
    EXPECT_EQ(rifiutati, QString::fromUtf8(c.Rifiutati));
    EXPECT_EQ(kl.TestoQta(), QString::fromUtf8(c.Qta));
    EXPECT_EQ(kl.TestoPrezzo(), QString::fromUtf8(c.Prezzo));
    EXPECT_EQ(kl.ToDisplayText(), QString::fromUtf8(c.Display));
}

// Some less obvious rows: in "12--5-" the sign goes on, off and on again around the digits, ending
// at -125. Backspace after a lone separator also removes the zero put in front of it, but in "10,"
// it removes just the separator. A double zero after one decimal is accepted whole, giving three
// decimals, while a single digit after two is refused. Backspace on an empty price removes the X,
// so the next digit joins the quantity: "3X<4" ends as 34.
INSTANTIATE_TEST_SUITE_P(
    Sequenze, KeyListSequence,
    ::testing::Values(
        TCaso{"Digits", "123", "000", "123", "", "123"},
        TCaso{"DoubleZero", "5D", "00", "500", "", "500"},
        TCaso{"SeparatorOnEmpty", ",", "0", "0,", "", "0,"},
        TCaso{"SecondSeparatorRefused", "1,5,", "0001", "1,5", "", "1,5"},
        TCaso{"BackspaceOverZeroSeparator", ",<", "00", "", "", ""},
        TCaso{"BackspaceLeavesOtherZeros", "10,<", "0000", "10", "", "10"},
        TCaso{"BackspaceOnEmptyRefused", "<", "1", "", "", ""},
        TCaso{"TwoDecimalsThenRefused", "1,567", "00001", "1,56", "", "1,56"},
        TCaso{"DoubleZeroAfterOneDecimal", "1,5D", "0000", "1,500", "", "1,500"},
        TCaso{"FifteenCharsThenRefused", "1234567890123456", "0000000000000001", "123456789012345", "",
              "123456789012345"},
        TCaso{"Cancel", "12C", "000", "", "", ""},
        TCaso{"CancelOnEmptyRefused", "C", "1", "", "", ""},
        TCaso{"SignTogglesFront", "12--5-", "000000", "-125", "", "-125"},
        TCaso{"XAlone", "X", "0", "", "", "X"},
        TCaso{"XQuantityOnly", "3X", "00", "3", "", "Q.tà 3 X "},
        TCaso{"XPriceOnly", "X7", "00", "", "7", "€ 7"},
        TCaso{"XBoth", "3X2,5", "00000", "3", "2,5", "Q.tà 3 X € 2,5"},
        TCaso{"SecondXRefused", "3XX", "001", "3", "", "Q.tà 3 X "},
        TCaso{"BackspaceOnEmptyPriceLeavesX", "3X<4", "0000", "34", "", "34"},
        TCaso{"CancelClearsBoth", "3X4C", "0000", "", "", ""}),
    [](const ::testing::TestParamInfo<TCaso>& a_info) { return std::string(a_info.param.Nome); });

TEST(KeyList, QuantityPrefixOnByDefault) {
    TPOS_Key_List kl;
    EXPECT_EQ(kl.ToDisplayText(), QString());
    ASSERT_TRUE(kl.Add(K::pos_key_Num4));
    EXPECT_EQ(kl.ToDisplayText(), u"Q.tà 4"_s);
}

// Digits stay enabled after one decimal and are disabled after two. The separator is then refused
// too, as the number already has one.
TEST(KeyList, DigitKeysDisabledAtTheLimits) {
    TPOS_Key_List kl;
    for (K k : Tasti("1,5")) ASSERT_TRUE(kl.Add(k));
    EXPECT_TRUE(kl.CanAddNumber());
    ASSERT_TRUE(kl.Add(K::pos_key_Num2));
    EXPECT_FALSE(kl.CanAddNumber());
    EXPECT_FALSE(kl.CanInsertDecimalSeparator());
    // Needed before the second sequence, whose first digit would otherwise be refused because of
    // the two decimals already typed.
    kl.Clear();
    for (K k : Tasti("123456789012345")) ASSERT_TRUE(kl.Add(k));
    EXPECT_FALSE(kl.CanAddNumber());
}

struct TValoreCaso {
    const char* Valore;
    const char* Testo;
};

class KeyListImpostaValore : public ::testing::TestWithParam<TValoreCaso> {};

TEST_P(KeyListImpostaValore, TypesTheAmountKeyByKey) {
    Currency v;
    ASSERT_TRUE(Currency::TryParse(QString::fromUtf8(GetParam().Valore), v));
    TPOS_Key_List kl;
    // Enters the amount into the first number, leaving the price empty, which is why the second
    // flag must come back false.
    kl.ImpostaValore(v);
    EXPECT_EQ(kl.TestoQta(), QString::fromUtf8(GetParam().Testo));
    Currency q, p;
    // Each flag starts at the opposite of its expected value, so the test fails if GetValues does
    // not write it.
    bool qv = false, pv = true;
    kl.GetValues(q, qv, p, pv);
    EXPECT_TRUE(qv);
    EXPECT_EQ(q, v);
    EXPECT_FALSE(pv);
}

INSTANTIATE_TEST_SUITE_P(Valori, KeyListImpostaValore,
                         ::testing::Values(TValoreCaso{"12", "12"}, TValoreCaso{"12.5", "12,5"},
                                           TValoreCaso{"1234.56", "1234,56"}, TValoreCaso{"-7.25", "-7,25"},
                                           TValoreCaso{"0.05", "0,05"}));

TEST(KeyList, GetValuesReadsBothNumbersExactly) {
    TPOS_Key_List kl;
    for (K k : Tasti("3X12,34")) ASSERT_TRUE(kl.Add(k));
    Currency q, p;
    bool qv = false, pv = false;
    kl.GetValues(q, qv, p, pv);
    EXPECT_TRUE(qv);
    EXPECT_EQ(q, Currency::FromInt64(3));
    EXPECT_TRUE(pv);
    // 12,34 is 12 units and 3400 ten-thousandths, compared without passing through floating point.
    EXPECT_EQ(p, Currency::FromUnitsAndTenThousandths(12, 3400));
}

TEST(KeyList, GetValuesOfNothingOrALoneSignIsInvalid) {
    TPOS_Key_List kl;
    // Starting from 9 and true shows that GetValues overwrites old contents: an invalid quantity
    // comes back as zero, not as the previous value.
    Currency q = Currency::FromInt64(9), p = Currency::FromInt64(9);
    bool qv = true, pv = true;
    kl.GetValues(q, qv, p, pv);
    EXPECT_FALSE(qv);
    EXPECT_EQ(q, Currency());
    EXPECT_FALSE(pv);
    ASSERT_TRUE(kl.Add(K::pos_key_Sign));
    kl.GetValues(q, qv, p, pv);
    EXPECT_FALSE(qv);
    EXPECT_EQ(q, Currency());
}

// A separator with no decimals after it is a valid state while typing, and the number still reads
// as 12.
TEST(KeyList, TrailingSeparatorReadsAsWhole) {
    TPOS_Key_List kl;
    for (K k : Tasti("12,")) ASSERT_TRUE(kl.Add(k));
    Currency q, p;
    bool qv = false, pv = false;
    kl.GetValues(q, qv, p, pv);
    EXPECT_TRUE(qv);
    EXPECT_EQ(q, Currency::FromInt64(12));
}

// The double zero counts as a number key and has a two-character text. A key that is not a number
// gives an empty text.
TEST(KeyList, NumberTexts) {
    EXPECT_EQ(TPulsanteEnum_Helper::Number_to_String(K::pos_key_Num0), u"0"_s);
    EXPECT_EQ(TPulsanteEnum_Helper::Number_to_String(K::pos_key_Num9), u"9"_s);
    EXPECT_EQ(TPulsanteEnum_Helper::Number_to_String(K::pos_key_Num00), u"00"_s);
    EXPECT_EQ(TPulsanteEnum_Helper::Number_to_String(K::pos_key_Backspace), QString());
    EXPECT_TRUE(TPulsanteEnum_Helper::IsNumber(K::pos_key_Num00));
    EXPECT_FALSE(TPulsanteEnum_Helper::IsNumber(K::pos_key_DecimalSeparator));
}

}  // namespace Restaurant_Keyboard_Test_detail
