/*
 * Checks the logic behind typing prices, without any window. Key events are mapped to key codes,
 * the codes build up a number text, and the save functions turn that text into an amount or an
 * error message. Texts with decimals are built with the decimal separator of the current locale,
 * so the tests do not depend on the machine's settings.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"

using namespace Qt::StringLiterals;

namespace PriceList_Keyboard_Logic_Test_detail {

using K = TPriceList_KeyCode;

TEST(PriceListKeyboard, KeySequences) {
    const QChar dot = QLocale().decimalPoint().at(0);
    // Prepare loads the old text, and the first key decides its fate: a digit replaces "12", while
    // the separator or the back key goes on editing it. A zero is refused as long as the text is
    // empty, so 0, 0, 5 gives "5", and a separator on an empty text puts a zero in front of
    // itself.
    struct C {
        const char* name;
        QString start;
        std::vector<int> keys;
        QString expected;
        int max;
    } cases[] = {
        {"first digit replaces", u"12"_s, {3}, u"3"_s, 11},
        {"separator first keeps the text", u"12"_s, {K::kSeparator, 5}, u"12"_s + dot + u"5"_s, 11},
        {"back keeps the rest", u"12"_s, {K::kBack, 7}, u"17"_s, 11},
        {"clear then type", u"12"_s, {K::kClear, 4}, u"4"_s, 11},
        {"leading zero refused", QString(), {0, 0, 5}, u"5"_s, 11},
        {"separator on empty", QString(), {K::kSeparator}, u"0"_s + dot, 11},
        {"second separator ignored", QString(), {1, K::kSeparator, 2, K::kSeparator, 3}, u"1"_s + dot + u"23"_s, 11},
        {"zero after a digit", u"x"_s, {1, 0, 0}, u"100"_s, 11},
        {"eleven characters at most", QString(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3}, u"12345678912"_s, 11},
        {"no limit on the numeric keyboard", QString(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3}, u"123456789123"_s, 0},
        {"back on empty", QString(), {K::kBack}, QString(), 11},
    };
    for (const auto& c : cases) {
        // A maximum of 0 means no limit. With 11, the twelfth key is ignored.
        TPriceList_NumberText_Input in(c.max);
        in.Prepare(c.start, dot);
        for (int k : c.keys) in.Key(k);
        EXPECT_EQ(in.Text(), c.expected) << c.name;
    }
}

// Special keys are recognised by their key code. Digits are taken from the character, so '7' gives
// 7 even with key code 0, and other letters give kNone.
TEST(PriceListKeyboard, KeyMapping) {
    EXPECT_EQ(K::FromKey(Qt::Key_Escape, QChar(27)), K::kEscape);
    EXPECT_EQ(K::FromKey(Qt::Key_Return, QChar(13)), K::kEnter);
    EXPECT_EQ(K::FromKey(Qt::Key_Enter, QChar(13)), K::kEnter);
    EXPECT_EQ(K::FromKey(Qt::Key_Delete, QChar()), K::kClear);
    EXPECT_EQ(K::FromKey(Qt::Key_Backspace, QChar(8)), K::kBack);
    EXPECT_EQ(K::FromKey(Qt::Key_Comma, u','), K::kSeparator);
    EXPECT_EQ(K::FromKey(Qt::Key_Period, u'.'), K::kSeparator);  // the same code as a Delete key elsewhere
    EXPECT_EQ(K::FromKey(0, u'7'), 7);
    EXPECT_EQ(K::FromKey(0, u'a'), K::kNone);
}

// A total is divided by the days: 70 over 7 days gives 10, raw 100000, and 100 over 7 gives raw
// 142857. Without the total flag the days play no part. Blank text is accepted as zero, and
// 1000000 is the highest amount accepted.
TEST(PriceListCellEdit, SaveTable) {
    const QString dot = QLocale().decimalPoint();
    struct C {
        QString text;
        bool total;
        int32_t days;
        bool ok;
        int64_t raw;
        QString message;
    } cases[] = {
        {QString(), false, 0, true, 0, {}},
        {u"  "_s, true, 7, true, 0, {}},
        {u"70"_s, true, 7, true, 100000, {}},
        {u"100"_s, true, 7, true, 142857, {}},
        {u"100"_s, false, 7, true, 1000000, {}},
        {u"1000000"_s, false, 1, true, 10000000000, {}},
        {u"1000000"_s + dot + u"01"_s, false, 1, false, 0, u"Non è possibile utilizzare un valore troppo grande."_s},
        {u"-5"_s, false, 1, false, 0, u"Non è possibile utilizzare un valore negativo."_s},
        {u"1"_s + dot + u"2"_s + dot + u"3"_s, false, 1, false, 0, u"Errore: Numero non valido."_s},
        {u"0"_s + dot + u"00005"_s, true, 1, true, 0, {}},
    };
    for (const auto& c : cases) {
        Currency v;
        QString m;
        EXPECT_EQ(TPriceList_CellEdit_Logic::Save(c.text, c.total, c.days, v, m), c.ok) << qPrintable(c.text);
        EXPECT_EQ(m, c.message) << qPrintable(c.text);
        // The amount is compared only after a successful save; for a refused text the message is
        // what counts.
        if (c.ok) EXPECT_EQ(v.Raw(), c.raw) << qPrintable(c.text);
    }
    EXPECT_EQ(TPriceList_CellEdit_Logic::DaysOfColumn(7), 7);
    EXPECT_EQ(TPriceList_CellEdit_Logic::DaysOfColumn(0), 0);
    // 2301 marks the seasonal column and has no day count, so it gives 0, whereas 999 is still
    // taken as days.
    EXPECT_EQ(TPriceList_CellEdit_Logic::DaysOfColumn(2301), 0);
    EXPECT_EQ(TPriceList_CellEdit_Logic::DaysOfColumn(999), 999);
    EXPECT_EQ(TPriceList_CellEdit_Logic::EditText(Currency(12)), u"12"_s);
    EXPECT_EQ(TPriceList_CellEdit_Logic::EditText(Currency()), QString());
    EXPECT_EQ(TPriceList_CellEdit_Logic::EditText(Currency::FromRaw(125000)), u"12"_s + dot + u"50"_s);
}

// The sign is kept apart from the text: -5 is edited as "5", and saving with false makes it
// negative again. Unlike a cell, this keyboard refuses an empty text.
TEST(PriceListNumericKeyboard, SignAndSave) {
    EXPECT_EQ(TPriceList_NumericKeyboard_Logic::EditText(Currency()), u"0"_s);
    EXPECT_EQ(TPriceList_NumericKeyboard_Logic::EditText(Currency(-5)), u"5"_s);
    EXPECT_EQ(TPriceList_NumericKeyboard_Logic::Visor(u"5"_s, false, true), u"-5 %"_s);
    Currency v;
    QString m;
    ASSERT_TRUE(TPriceList_NumericKeyboard_Logic::Save(u"5"_s, false, v, m));
    EXPECT_EQ(v, Currency(-5));
    EXPECT_FALSE(TPriceList_NumericKeyboard_Logic::Save(QString(), true, v, m));
    EXPECT_EQ(m, u"Numero non valido."_s);
}

}  // namespace PriceList_Keyboard_Logic_Test_detail
