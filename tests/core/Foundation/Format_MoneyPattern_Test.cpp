// Money texts come from a pattern remembered per locale; they must equal the form built from
// Qt's money string on every call, and follow a change of the default locale at once.
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdint>
#include <thread>
#include <vector>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace Format_MoneyPattern_Test_detail {

// The money form built afresh from Qt's locale data, without any remembered pattern.
QString Riferimento(Currency a_value, int a_decimals, const QLocale& a_locale) {
    // An empty separator has no first character to take, so a point and a comma stand in for it.
    const QChar dec = a_locale.decimalPoint().isEmpty() ? u'.' : a_locale.decimalPoint().at(0);
    const QChar group = a_locale.groupSeparator().isEmpty() ? u',' : a_locale.groupSeparator().at(0);
    QString number = a_value.ToFixedText(a_decimals, dec, group);
    // The sign is read from the rounded text, not from the value, so a small negative amount whose
    // digits round to an unsigned zero takes the positive form. The minus is cut off because the
    // pattern made from -7 brings its own sign, which in some locales is a pair of brackets around
    // the whole text.
    const bool negative = number.startsWith(u'-');
    if (negative) number.remove(0, 1);
    // One digit and no decimals leave a single 7 in the text, which marks where the number goes.
    // What stands around it is the locale's symbol, blanks and sign.
    QString pattern =
        a_locale.toCurrencyString(negative ? -7.0 : 7.0, a_locale.currencySymbol(QLocale::CurrencySymbol), 0);
    const qsizetype p = pattern.indexOf(u'7');
    if (p < 0) return negative ? u'-' + number : number;
    // Blanks are made plain before the number goes in, so a no-break space used as group separator
    // inside the number stays as it is.
    for (QChar& c : pattern)
        if (c == QChar(0x00A0) || c == QChar(0x202F)) c = u' ';
    pattern.replace(p, 1, number);
    return pattern;
}

// Counts the digits after the decimal point in the locale's own text for 1.5. "1,50 €" gives 2,
// since the count stops at the blank; a currency without decimals shows no point and gives 0.
int DecimaliRiferimento(const QLocale& a_locale) {
    const QString s = a_locale.toCurrencyString(1.5);
    const qsizetype p = s.indexOf(a_locale.decimalPoint());
    if (p < 0) return 0;
    int n = 0;
    for (qsizetype i = p + 1; i < s.size() && s[i].isDigit(); ++i) ++n;
    return n;
}

// A raw unit is a ten-thousandth, so 12345000 is 1234.50. The small amounts test rounding: 50 is
// 0.005, a half at two decimals, and -4900 is -0.49, which becomes zero at no decimals. The last
// ones have more digits than a double can hold exactly.
const std::vector<int64_t>& ImportiRaw() {
    static const std::vector<int64_t> v = {
        0,        1,          -1,          50,          4900,          -4900,        10000,   -10000,
        123400,   -70000,     12345000,    -12345000,   9999999900,    100000000000, -50,     5,
        123456789012345, -123456789012345, 9223372036854775807LL, -9223372036854775807LL};
    return v;
}

class Format_MoneyPattern : public ::testing::Test {
protected:
    // The default locale is process-wide, so a change left in place would reach the tests that run
    // later. FDefault takes its copy while the fixture is built, before the test body runs.
    void TearDown() override { QLocale::setDefault(FDefault); }
    const QLocale FDefault;
};

TEST_F(Format_MoneyPattern, EqualsTheFormBuiltAfreshInTheProgramsLocales) {
    const QLocale locali[] = {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates),
                              QLocale(QLocale::German, QLocale::Germany), QLocale::c()};
    for (const QLocale& loc : locali) {
        const int decimali = DecimaliRiferimento(loc);
        EXPECT_EQ(FormatNumbers::CurrencyDecimals(loc), decimali) << loc.name().toStdString();
        for (const int64_t raw : ImportiRaw()) {
            const Currency v = Currency::FromRaw(raw);
            // Besides the currency's own count, 0 forces rounding to whole units and 4 shows all
            // the digits a raw amount has.
            for (const int d : {decimali, 0, 2, 4}) {
                const QString atteso = Riferimento(v, d, loc);
                EXPECT_EQ(FormatNumbers::MoneyText(v, d, loc), atteso)
                    << loc.name().toStdString() << " raw " << raw << " decimals " << d;
                // The star takes the precision from the argument before the amount.
                EXPECT_EQ(Format(u"%.*m"_s, {d, v}, loc), atteso) << loc.name().toStdString() << " raw " << raw;
            }
            EXPECT_EQ(Format(u"%m"_s, {v}, loc), Riferimento(v, decimali, loc)) << loc.name().toStdString();
        }
    }
}

TEST_F(Format_MoneyPattern, ItalianTextsAsTheDeskShowsThem) {
    const QLocale it(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(Format(u"%m"_s, {Currency::FromRaw(12345000)}, it), u"1.234,50 €"_s);
    EXPECT_EQ(Format(u"%m"_s, {Currency(-7)}, it), u"-7,00 €"_s);
    EXPECT_EQ(Format(u"%m"_s, {Currency()}, it), u"0,00 €"_s);
    // Rounds to zero: no sign.
    EXPECT_EQ(Format(u"%m"_s, {Currency::FromRaw(-40)}, it), u"0,00 €"_s);
    // Both signs in one format: the form used for the first amount must not carry over to the
    // second.
    EXPECT_EQ(Format(u"%m %m"_s, {Currency(1), Currency(-1)}, it), u"1,00 € -1,00 €"_s);
}

TEST_F(Format_MoneyPattern, FollowsAChangeOfTheDefaultLocale) {
    const Currency v = Currency::FromRaw(-12345000);
    // The second round comes back to locales already used, Italian again after C. A pattern
    // remembered without regard to its locale would show here as the text of the locale before.
    for (int giro = 0; giro < 2; ++giro) {
        for (const QLocale& loc : {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates),
                                   QLocale::c()}) {
            QLocale::setDefault(loc);
            const QString atteso = Riferimento(v, DecimaliRiferimento(loc), loc);
            EXPECT_EQ(Format(u"%m"_s, {v}), atteso) << loc.name().toStdString();
            EXPECT_EQ(FormatNumbers::MoneyText(v), atteso) << loc.name().toStdString();
            EXPECT_EQ(Format(u"%n"_s, {v}), v.ToFixedText(2, loc.decimalPoint().at(0), loc.groupSeparator().at(0)))
                << loc.name().toStdString();
        }
    }
}

TEST_F(Format_MoneyPattern, EachThreadFindsItsOwnPattern) {
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QString daThread;
    // The two threads format under different locales at about the same time. The lambda writes
    // daThread through a reference, so it may be read only after the join.
    std::thread t([&] { daThread = Format(u"%m"_s, {Currency(1234)}, en); });
    const QString qui = Format(u"%m"_s, {Currency(1234)}, it);
    t.join();
    EXPECT_EQ(qui, Riferimento(Currency(1234), 2, it));
    EXPECT_EQ(daThread, Riferimento(Currency(1234), 2, en));
}

}  // namespace Format_MoneyPattern_Test_detail
