/*
 * Checks the rules behind an edit box that holds free text, amounts, whole numbers, decimals or
 * percentages: which characters it accepts, how typed text is cleaned up, read as a value and held
 * to limits, and how a value is shown. Prepara selects the kind and sets its default limits, so
 * the tests get their rules from a helper that calls it with Italian number settings. A test may
 * then change the limits or the acceptance of empty text, which decide whether a value is valid.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TQBX_EditControllerRules_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_EditControllerRules_Test_detail {
using Tipo = TQBX_EditController_ValoreTipo_Enum;
using Dove = TQBX_EditController_SpostaCaretPositionDove_Enum;

// The locale is fixed, with a comma for decimals and a point for thousands, so the expected texts
// do not depend on the machine.
TQBX_EditControllerRules Regole(Tipo a_tipo) {
    TQBX_EditControllerRules r(
        CurrencyTextParser::TCurrencyFormatSettings::FromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    r.Prepara(a_tipo);
    return r;
}

// One raw unit is a ten-thousandth: C(125000) is 12.50 and C(12345000) is 1234.50.
Currency C(int64_t a_raw) { return Currency::FromRaw(a_raw); }

TEST(TQBX_EditControllerRules, PreparaSetsTheDefaultsOfEachKind) {
    struct {
        Tipo T;
        bool HasMin;
        long double Min;
        bool HasMax;
        long double Max;
    } const casi[] = {
        {Tipo::ect_TuttiICaratteri, false, 0, false, 0},   {Tipo::ect_NumeroFloat, false, 0, false, 0},
        {Tipo::ect_ImportoInValuta, true, 0, false, 0},    {Tipo::ect_NumeroIntero, true, 0, false, 0},
        {Tipo::ect_NumeroPercentuale, true, 0, true, 100},
    };
    for (const auto& c : casi) {
        const TQBX_EditControllerRules r = Regole(c.T);
        EXPECT_TRUE(r.AcceptsNull);
        EXPECT_EQ(r.MinValue.FHasValue, c.HasMin);
        // Compared even where no limit is set: the stored number must then be 0.
        EXPECT_EQ(r.MinValue.FValue, c.Min);
        EXPECT_EQ(r.MaxValue.FHasValue, c.HasMax);
        EXPECT_EQ(r.MaxValue.FValue, c.Max);
    }
    TQBX_EditControllerRules r;
    // A kind outside the enumeration has to raise instead of leaving the rules unprepared.
    EXPECT_THROW(r.Prepara(static_cast<Tipo>(42)), Exception);
}

TEST(TQBX_EditControllerRules, AmountsReadTheTypedForms) {
    TQBX_EditControllerRules r = Regole(Tipo::ect_ImportoInValuta);
    auto v = r.GetValue(u"1.234,50"_s);
    EXPECT_TRUE(v.ValoreValido);
    EXPECT_EQ(v.ValueAsCurrency, C(12345000));
    // 1234.50 is a half too, and its even neighbour is 1234, so this result does not mean that
    // decimals are cut off.
    EXPECT_EQ(v.ValueAsInteger, 1234);
    EXPECT_TRUE(v.IsPositivo);
    EXPECT_EQ(v.Testo, u"1.234,50"_s);
    EXPECT_EQ(v.ValoreTipo, Tipo::ect_ImportoInValuta);

    // Halves of the integer form go to the even neighbour.
    EXPECT_EQ(r.GetValue(u"2,5"_s).ValueAsInteger, 2);
    EXPECT_EQ(r.GetValue(u"3,5"_s).ValueAsInteger, 4);

    // Negative, below the minimum 0.
    v = r.GetValue(u"-12,50"_s);
    EXPECT_FALSE(v.ValoreValido);
    // The amount and its sign are filled in even when the limit refuses it, so a caller can still
    // see what was typed.
    EXPECT_EQ(v.ValueAsCurrency, C(-125000));
    EXPECT_TRUE(v.IsNegativo);
    // Limits are whole units, not raw ones: this is minus one million. The upper limit is
    // inclusive, as 1.000.000 passes and one cent more does not.
    r.MinValue.SetValue(-1000000);
    r.MaxValue.SetValue(1000000);
    EXPECT_TRUE(r.GetValue(u"-12,50"_s).ValoreValido);
    EXPECT_FALSE(r.GetValue(u"1.000.000,01"_s).ValoreValido);
    EXPECT_TRUE(r.GetValue(u"1.000.000"_s).ValoreValido);
    EXPECT_FALSE(r.GetValue(u"EUR 5"_s).ValoreValido);
}

TEST(TQBX_EditControllerRules, AnEmptyAmountIsValidOnlyWhenEmptyTextIsAccepted) {
    TQBX_EditControllerRules r = Regole(Tipo::ect_ImportoInValuta);
    auto v = r.GetValue(QString());
    EXPECT_TRUE(v.ValoreValido);
    EXPECT_TRUE(v.IsNull);
    // An empty box counts as null and as zero at once, so IsNull has to be tested to tell it from
    // a typed 0.
    EXPECT_TRUE(v.IsZero);
    EXPECT_EQ(v.ValueAsCurrency, Currency());
    r.AcceptsNull = false;
    EXPECT_FALSE(r.GetValue(QString()).ValoreValido);
}

// The limits of the box hold for every numeric kind.
TEST(TQBX_EditControllerRules, LimitsHoldForWholeNumbersDecimalsAndPercentages) {
    TQBX_EditControllerRules intero = Regole(Tipo::ect_NumeroIntero);
    intero.MaxValue.SetValue(100);
    EXPECT_FALSE(intero.GetValue(u"150"_s).ValoreValido);
    EXPECT_TRUE(intero.GetValue(u"100"_s).ValoreValido);
    // The space between the digits is skipped, so this reads as 100 and sits exactly on the limit,
    // which is allowed.
    EXPECT_TRUE(intero.GetValue(u"1 00"_s).ValoreValido);
    EXPECT_EQ(intero.GetValue(u"1 00"_s).ValueAsInteger, 100);

    TQBX_EditControllerRules perc = Regole(Tipo::ect_NumeroPercentuale);
    EXPECT_TRUE(perc.GetValue(u"12,5 %"_s).ValoreValido);
    // The sign and the space are dropped and the number is not divided by 100: 12,5 % is stored as
    // 12.5.
    EXPECT_EQ(perc.GetValue(u"12,5 %"_s).ValueAsCurrency, C(125000));
    EXPECT_TRUE(perc.GetValue(u"100"_s).ValoreValido);
    EXPECT_FALSE(perc.GetValue(u"100,01"_s).ValoreValido);
    EXPECT_FALSE(perc.GetValue(u"-1"_s).ValoreValido);

    TQBX_EditControllerRules dec = Regole(Tipo::ect_NumeroFloat);
    // Decimals start without limits, so a negative number passes until a minimum is set.
    EXPECT_TRUE(dec.GetValue(u"-3,25"_s).ValoreValido);
    dec.MinValue.SetValue(0);
    dec.MaxValue.SetValue(10);
    EXPECT_FALSE(dec.GetValue(u"-3,25"_s).ValoreValido);
    EXPECT_FALSE(dec.GetValue(u"10,5"_s).ValoreValido);
    // The limit of 10 is respected here, while the currency form of the same text rounds up to
    // 10.0000, which is raw 100000.
    EXPECT_TRUE(dec.GetValue(u"9,99999"_s).ValoreValido);
    EXPECT_EQ(dec.GetValue(u"9,99999"_s).ValueAsCurrency, C(100000));  // four decimals
}

TEST(TQBX_EditControllerRules, WholeNumbersAndDecimalsReadTheirOwnForms) {
    TQBX_EditControllerRules intero = Regole(Tipo::ect_NumeroIntero);
    auto v = intero.GetValue(QString());
    EXPECT_TRUE(v.ValoreValido);
    EXPECT_TRUE(v.IsNull);
    EXPECT_EQ(v.ValueAsInteger, 0);
    EXPECT_FALSE(intero.GetValue(u"12,5"_s).ValoreValido);
    // Eleven digits do not fit a 32-bit integer. No maximum is set here, so the refusal comes from
    // the number's size and not from a limit.
    EXPECT_FALSE(intero.GetValue(u"99999999999"_s).ValoreValido);
    EXPECT_FALSE(intero.GetValue(u"abc"_s).ValoreValido);

    // An empty decimal or percentage box is not valid even when empty text is accepted.
    for (Tipo t : {Tipo::ect_NumeroFloat, Tipo::ect_NumeroPercentuale}) {
        TQBX_EditControllerRules r = Regole(t);
        EXPECT_FALSE(r.GetValue(QString()).ValoreValido);
    }
    TQBX_EditControllerRules dec = Regole(Tipo::ect_NumeroFloat);
    EXPECT_FALSE(dec.GetValue(u"1.234,5"_s).ValoreValido);  // no grouping in a decimal number
    EXPECT_FALSE(dec.GetValue(u"1.5"_s).ValoreValido);      // the point is not the Italian separator
    // Many number parsers read this as infinity; it must be refused here, where no limit would
    // stop it.
    EXPECT_FALSE(dec.GetValue(u"inf"_s).ValoreValido);
    v = dec.GetValue(u"2,5"_s);
    EXPECT_TRUE(v.ValoreValido);
    EXPECT_EQ(v.ValueAsInteger, 2);
    // 2.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(v.ValueAsExtended, 2.5L);

    TQBX_EditControllerRules libero = Regole(Tipo::ect_TuttiICaratteri);
    EXPECT_TRUE(libero.GetValue(u"qualsiasi cosa"_s).ValoreValido);
}

TEST(TQBX_EditControllerRules, DisplayTextOutsideEditing) {
    QString shown;
    TQBX_EditControllerRules importo = Regole(Tipo::ect_ImportoInValuta);
    EXPECT_TRUE(importo.GetDisplayText_NonInEditazione(u"12,5"_s, shown));
    EXPECT_EQ(shown, u"12,50 €"_s);
    // shown still holds the amount from the call before, so this proves that the output is emptied
    // and not just left alone.
    EXPECT_TRUE(importo.GetDisplayText_NonInEditazione(QString(), shown));
    EXPECT_EQ(shown, QString());
    // Unreadable text gives false, whereas an empty box gives true; the shown text is empty in
    // both cases, so the result is what tells them apart.
    EXPECT_FALSE(importo.GetDisplayText_NonInEditazione(u"x"_s, shown));
    EXPECT_EQ(shown, QString());

    TQBX_EditControllerRules perc = Regole(Tipo::ect_NumeroPercentuale);
    EXPECT_TRUE(perc.GetDisplayText_NonInEditazione(u"12,5"_s, shown));
    EXPECT_EQ(shown, u"12,50 %"_s);
    TQBX_EditControllerRules dec = Regole(Tipo::ect_NumeroFloat);
    EXPECT_TRUE(dec.GetDisplayText_NonInEditazione(u"3"_s, shown));
    EXPECT_EQ(shown, u"3,00"_s);
    TQBX_EditControllerRules intero = Regole(Tipo::ect_NumeroIntero);
    // The text is rebuilt from the number, which is why the leading zeros go.
    EXPECT_TRUE(intero.GetDisplayText_NonInEditazione(u"0042"_s, shown));
    EXPECT_EQ(shown, u"42"_s);
    TQBX_EditControllerRules libero = Regole(Tipo::ect_TuttiICaratteri);
    EXPECT_TRUE(libero.GetDisplayText_NonInEditazione(u" a b "_s, shown));
    EXPECT_EQ(shown, u" a b "_s);
}

TEST(TQBX_EditControllerRules, TextOfAValueByKind) {
    const Currency v = C(125000);
    EXPECT_EQ(Regole(Tipo::ect_ImportoInValuta).TestoDelValore(v), u"12,50 €"_s);
    EXPECT_EQ(Regole(Tipo::ect_TuttiICaratteri).TestoDelValore(v), u"12,50 €"_s);
    EXPECT_EQ(Regole(Tipo::ect_NumeroIntero).TestoDelValore(v), u"12"_s);
    // Halves go to the even neighbour: 12.5 gives 12 above and 13.5 gives 14 here.
    EXPECT_EQ(Regole(Tipo::ect_NumeroIntero).TestoDelValore(C(135000)), u"14"_s);
    EXPECT_EQ(Regole(Tipo::ect_NumeroFloat).TestoDelValore(v), u"12,50"_s);
    // No percent sign here, unlike the display text of the same kind.
    EXPECT_EQ(Regole(Tipo::ect_NumeroPercentuale).TestoDelValore(v), u"12,50"_s);
}

TEST(TQBX_EditControllerRules, ParseAndValidateCurrencyOnlyForAmountBoxes) {
    const TQBX_EditControllerRules importo = Regole(Tipo::ect_ImportoInValuta);
    auto ok = importo.ParseAndValidate_Currency(u"7,25"_s);
    // Fatal, because the lines below dereference the result.
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->IsValid());
    EXPECT_EQ(ok->Value(), C(72500));
    auto err = importo.ParseAndValidate_Currency(u"sette"_s);
    EXPECT_FALSE(err->IsValid());
    EXPECT_FALSE(err->HasValue());
    // The message of a failed parse is the typed text itself, and -1 stands in the field id.
    EXPECT_EQ(err->ErrorMessage(), u"sette"_s);
    EXPECT_EQ(err->FieldId(), -1);
    // Other kinds raise instead of returning an error result, even for text that would read as a
    // number.
    EXPECT_THROW((void)Regole(Tipo::ect_NumeroIntero).ParseAndValidate_Currency(u"1"_s), Exception);
}

// Characters are judged one by one, without their position or the limits: an amount box takes a
// minus sign although its default minimum is 0. The euro sign is refused there even though the
// display text carries it.
TEST(TQBX_EditControllerRules, CharactersAcceptedByKind) {
    struct {
        Tipo T;
        const char16_t* Accettati;
        const char16_t* Rifiutati;
    } const casi[] = {
        {Tipo::ect_TuttiICaratteri, u"aZ-+%,.' 9", u""},      {Tipo::ect_ImportoInValuta, u"0123456789 .',+-", u"a%€x"},
        {Tipo::ect_NumeroIntero, u"0123456789", u" .,'+-%a"}, {Tipo::ect_NumeroFloat, u"09 .,+-", u"'%a"},
        {Tipo::ect_NumeroPercentuale, u"09 .,+-%", u"'a"},
    };
    for (const auto& c : casi) {
        const TQBX_EditControllerRules r = Regole(c.T);
        // Free text has an empty list of refused characters, so its second loop does not run.
        for (const QChar ch : QString::fromUtf16(c.Accettati))
            EXPECT_TRUE(r.AccettaCarattere(ch)) << int(c.T) << ' ' << int(ch.unicode());
        for (const QChar ch : QString::fromUtf16(c.Rifiutati))
            EXPECT_FALSE(r.AccettaCarattere(ch)) << int(c.T) << ' ' << int(ch.unicode());
    }
    // The static form takes the kind and the number settings as arguments and needs no prepared
    // rules; an unknown kind raises.
    EXPECT_THROW(TQBX_EditControllerRules::AccettaCarattere(static_cast<Tipo>(9), QLatin1Char('1'),
                                                            CurrencyTextParser::TCurrencyFormatSettings()),
                 Exception);
}

TEST(TQBX_EditControllerRules, TypingCleanUp) {
    const TQBX_EditControllerRules importo = Regole(Tipo::ect_ImportoInValuta);
    // Pairs the typed text with the cleaned text and the caret move expected after it. In the
    // first row, 05 gains a comma after the zero, so the text grows and the caret goes to the end.
    struct {
        const char16_t* Digitato;
        const char16_t* Risultato;
        Dove D;
    } const casi[] = {
        {u"05", u"0,5", Dove::scpd_AllaFine},
        {u"0,5,", u"0,5", Dove::scpd_NonSpostare},    // a second separator is refused
        {u"12,,5", u"12,5", Dove::scpd_NonSpostare},  // two commas collapse
        {u"1,,", u"1,", Dove::scpd_NonSpostare},
        {u"  12", u"12", Dove::scpd_NonSpostare},  // leading spaces
        {u"1  2", u"1 2", Dove::scpd_NonSpostare},
        {u"1..2", u"1.2", Dove::scpd_NonSpostare},
        {u"1''2", u"1'2", Dove::scpd_NonSpostare},
        {u"12a3", u"123", Dove::scpd_NonSpostare},
        {u"1,12345678", u"1,1234567", Dove::scpd_NonSpostare},                // an eighth decimal
        {u"1234567890123456", u"123456789012345", Dove::scpd_AllaPosizione},  // a sixteenth digit
        {u"-12,5", u"-12,5", Dove::scpd_NonSpostare},
    };
    for (const auto& c : casi) {
        const auto n = importo.NormalizzaTesto(QString::fromUtf16(c.Digitato));
        EXPECT_EQ(n.Testo, QString::fromUtf16(c.Risultato)) << QString::fromUtf16(c.Digitato).toStdString();
        EXPECT_EQ(n.Dove, c.D) << QString::fromUtf16(c.Digitato).toStdString();
    }
    // The sixteenth digit is dropped and the caret is placed at 15, right behind the last digit
    // kept.
    EXPECT_EQ(importo.NormalizzaTesto(u"1234567890123456"_s).Posizione, 15);
    // Thousands separators do not count as digits.
    EXPECT_EQ(importo.NormalizzaTesto(u"123.456.789.012.345"_s).Testo, u"123.456.789.012.345"_s);

    // Whole numbers lose the minus sign, and 05 stays as typed because there are no decimals for
    // which a comma could be added.
    EXPECT_EQ(Regole(Tipo::ect_NumeroIntero).NormalizzaTesto(u"-12"_s).Testo, u"12"_s);
    EXPECT_EQ(Regole(Tipo::ect_NumeroIntero).NormalizzaTesto(u"05"_s).Testo, u"05"_s);
    EXPECT_EQ(Regole(Tipo::ect_NumeroPercentuale).NormalizzaTesto(u"5%"_s).Testo, u"5%"_s);
    // The same text keeps its sign in a percentage box and loses it here: clean-up follows the
    // characters accepted by the kind.
    EXPECT_EQ(Regole(Tipo::ect_ImportoInValuta).NormalizzaTesto(u"5%"_s).Testo, u"5"_s);
    // Free text is left as typed.
    EXPECT_EQ(Regole(Tipo::ect_TuttiICaratteri).NormalizzaTesto(u"  a,,b 00"_s).Testo, u"  a,,b 00"_s);
}

}  // namespace
