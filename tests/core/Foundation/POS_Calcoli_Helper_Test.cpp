/*
 * Pins down how the POS_Calcoli_Helper functions turn text into Currency and back, and how a
 * TSconto_Descrizione_Rec computes a discount into a TSconto_Risultato. Most tests walk a table of
 * cases and compare raw Currency values, which count ten-thousandths, so 12,5 is 125000. The
 * expected texts depend on the Italian locale being set before the tests run. The parsing tests
 * also check that a refused text leaves zero in the output.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Foundation/Exception_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace POS_Calcoli_Helper_Test_detail {
using namespace POS_Calcoli_Helper;
// Builds an amount from ten-thousandths, for values that are awkward to write otherwise:
// Raw(125000) is 12.5 and Raw(1) is the smallest step, 0.0001.
Currency Raw(int64_t r) { return Currency::FromRaw(r); }

// The test main sets the Italian locale: decimal comma, thousands point, symbol €, two decimals.

TEST(POSCalcoli, TextToCurrencyDropsThousandsSeparatorsAndTheSymbol) {
    // Points are dropped wherever they stand, and the symbol may come before or after the number,
    // with or without blanks. At least one digit must remain, so "€" alone fails. A blank between
    // digits, a second comma or a currency code also fails. "0,00005" is accepted but lies below
    // the smallest step and becomes 0.
    const struct {
        const char16_t* Testo;
        bool Ok;
        int64_t R;
    } casi[] = {
        {u"1.234,50 €", true, 12345000},
        {u" € 12 ", true, 120000},
        {u"€12", true, 120000},
        {u"1.234,50\u00A0€", true, 12345000},  // Qt's own money text, no-break space included
        {u"-1.234,5", true, -12345000},
        {u"+3", true, 30000},
        {u"0,00005", true, 0},
        {u"1.234.567", true, 12345670000},
        {u"12.5", true, 1250000},  // a point is a thousands separator here: 125
        {u"12%", false, 0},
        {u"", false, 0},
        {u"   ", false, 0},
        {u"€", false, 0},
        {u"12,5,0", false, 0},
        {u"EUR 12", false, 0},
        {u"abc", false, 0},
        {u"12 34", false, 0},
    };
    for (const auto& c : casi) {
        // Starting at 99 shows that a failed conversion really writes zero: an untouched output
        // would keep 99 and fail the comparison with R.
        Currency v = Currency(99);
        EXPECT_EQ(TryTextToCurrency(QString::fromUtf16(c.Testo), v), c.Ok) << QString::fromUtf16(c.Testo).toStdString();
        EXPECT_EQ(v.Raw(), c.R) << QString::fromUtf16(c.Testo).toStdString();
    }
}

TEST(POSCalcoli, TrimmedTextToCurrencyRemovesNothingButBlanks) {
    // The strict form trims the ends and nothing else, so "1.234,50" and "12 €", both fine for
    // TryTextToCurrency, fail here. "-0,0001" gives raw -1, the smallest negative amount.
    const struct {
        const char16_t* Testo;
        bool Ok;
        int64_t R;
    } casi[] = {
        {u" 12,5 ", true, 125000}, {u"1.234,50", false, 0}, {u"12 €", false, 0},
        {u"", false, 0},           {u"  ", false, 0},       {u"-0,0001", true, -1},
    };
    for (const auto& c : casi) {
        Currency v = Currency(99);
        EXPECT_EQ(TryTrimmedTextToCurrency(QString::fromUtf16(c.Testo), v), c.Ok)
            << QString::fromUtf16(c.Testo).toStdString();
        EXPECT_EQ(v.Raw(), c.R) << QString::fromUtf16(c.Testo).toStdString();
    }
}

TEST(POSCalcoli, PercentagesAreAcceptedFrom0To100) {
    // Both ends of the range are included. The cases next to them are one raw step away: "99,9999"
    // is 999999 and passes, "-0,0001" is -1 and fails. The percent sign is not stripped, so "10%"
    // is refused.
    const struct {
        const char16_t* Testo;
        bool Ok;
        int64_t R;
    } casi[] = {
        {u"100", true, 1000000}, {u"100,01", false, 0},   {u"-1", false, 0},
        {u"0", true, 0},         {u"12,5", true, 125000}, {u"10%", false, 0},
        {u"", false, 0},         {u"-0,0001", false, 0},  {u"99,9999", true, 999999},
    };
    for (const auto& c : casi) {
        Currency v = Currency(99);
        EXPECT_EQ(TryTextToPercentuale(QString::fromUtf16(c.Testo), v), c.Ok)
            << QString::fromUtf16(c.Testo).toStdString();
        EXPECT_EQ(v.Raw(), c.R) << QString::fromUtf16(c.Testo).toStdString();
    }
}

TEST(POSCalcoli, PercentageExGivesTheCallersAnswerForAnEmptyText) {
    for (bool risposta : {true, false}) {
        // "€" and "." count as empty too, because nothing is left once the symbol and the
        // thousands point are removed.
        for (const QString& testo : {u""_s, u"   "_s, u" € "_s, u"."_s}) {
            Currency v = Currency(99);
            // The caller's answer decides only the return value; the output is zero in both cases.
            EXPECT_EQ(TryTextToPercentualeEx(testo, risposta, v), risposta) << testo.toStdString();
            EXPECT_EQ(v, Currency()) << testo.toStdString();
        }
    }
    Currency v;
    // With a real number the caller's answer plays no part: 50 succeeds although it is false, and
    // 101 fails although it is true.
    EXPECT_TRUE(TryTextToPercentualeEx(u"50"_s, false, v));
    EXPECT_EQ(v, Currency(50));
    EXPECT_FALSE(TryTextToPercentualeEx(u"101"_s, true, v));
    EXPECT_EQ(v, Currency());
}

TEST(POSCalcoli, TextFormsOfAmountsAndPercentages) {
    // Whole amounts lose their decimals in every form, others get two, except that Display keeps
    // up to four. Raw 12345678 is 1234.5678: Display writes it in full, Money rounds it to
    // "1.234,57 €" and is the only form with the thousands point. Raw 1 is not a whole amount, so
    // it reads "0,00" where a true zero reads "0".
    const struct {
        int64_t R;
        const char16_t* Display;
        const char16_t* Money;
        const char16_t* Number;
        const char16_t* Perc;
        const char16_t* PercCompatto;
    } casi[] = {
        {120000, u"12", u"12 €", u"12", u"12 %", u"12%"},
        {125000, u"12,5", u"12,50 €", u"12,50", u"12,50 %", u"12,50%"},
        {10000000, u"1000", u"1.000 €", u"1000", u"1000 %", u"1000%"},
        {12345678, u"1234,5678", u"1.234,57 €", u"1234,57", u"1234,57 %", u"1234,57%"},
        {-125000, u"-12,5", u"-12,50 €", u"-12,50", u"-12,50 %", u"-12,50%"},
        {-120000, u"-12", u"-12 €", u"-12", u"-12 %", u"-12%"},
        {0, u"0", u"0 €", u"0", u"0 %", u"0%"},
        {1, u"0,0001", u"0,00 €", u"0,00", u"0,00 %", u"0,00%"},
    };
    for (const auto& c : casi) {
        const Currency v = Raw(c.R);
        EXPECT_EQ(CurrencyToDisplayText(v), QString::fromUtf16(c.Display)) << c.R;
        EXPECT_EQ(CurrencyToMoneyText(v), QString::fromUtf16(c.Money)) << c.R;
        EXPECT_EQ(CurrencyToNumberText(v), QString::fromUtf16(c.Number)) << c.R;
        EXPECT_EQ(Percentuale_ToDisplayText(v), QString::fromUtf16(c.Perc)) << c.R;
        EXPECT_EQ(Percentuale_ToDisplayTextCompatto(v), QString::fromUtf16(c.PercCompatto)) << c.R;
    }
}

TEST(POSCalcoli, AcceptedCharactersEndWithTheLocaleSymbols) {
    // Whole strings are compared, so the order of the characters counts as well. The percentage
    // set has the decimal comma but no thousands point.
    EXPECT_EQ(CaratteriAmmessi_Valuta(), u" +-0123456789,.€"_s);
    EXPECT_EQ(CaratteriAmmessi_Percentuale(), u" +-0123456789%,"_s);
}

TEST(POSCalcoli, DiscountRecordOperations) {
    TSconto_Descrizione_Rec s;
    EXPECT_TRUE(s.IsEmpty());
    s.Causale = 4;
    s.Descrizione = u"Fedeltà"_s;
    s.ScontoFx = u"f(x)"_s;
    // Sets the mode and the amount together and leaves Causale, Descrizione and ScontoFx alone.
    s.ImpostaPercentuale(Currency(10));
    EXPECT_EQ(s.Modo, TScontoTipo_Enum::stUsato_Percentuale);
    EXPECT_EQ(s.Causale, 4);  // the other fields stay
    EXPECT_EQ(s.ScontoFx, u"f(x)"_s);
    EXPECT_FALSE(s.IsEmpty());

    TSconto_Descrizione_Rec copia;
    copia.DeepCopyFrom(s);
    EXPECT_EQ(copia.Causale, 4);
    EXPECT_EQ(copia.Descrizione, u"Fedeltà"_s);
    EXPECT_EQ(copia.Modo, TScontoTipo_Enum::stUsato_Percentuale);
    EXPECT_EQ(copia.Sconto, Currency(10));
    EXPECT_EQ(copia.ScontoFx, u"f(x)"_s);

    // Switching to a fixed amount replaces both the mode and the old 10, so the 5 cannot be read
    // as a percentage.
    copia.ImpostaValore(Currency(5));
    EXPECT_EQ(copia.Modo, TScontoTipo_Enum::stUsato_Valore);
    EXPECT_EQ(copia.Sconto, Currency(5));

    // Every field goes back to its default, including those the two Imposta methods leave
    // untouched.
    copia.Clear();
    EXPECT_EQ(copia.Causale, 0);
    EXPECT_TRUE(copia.Descrizione.isEmpty());
    EXPECT_EQ(copia.Modo, TScontoTipo_Enum::stNonUsato);
    EXPECT_EQ(copia.Sconto, Currency());
    EXPECT_TRUE(copia.ScontoFx.isEmpty());

    // Ordinals are stored in files.
    EXPECT_EQ(int(TScontoTipo_Enum::stNonUsato), 0);
    EXPECT_EQ(int(TScontoTipo_Enum::stUsato_Percentuale), 1);
    EXPECT_EQ(int(TScontoTipo_Enum::stUsato_Valore), 2);
    EXPECT_EQ(int(TScontoTipo_Enum::stUsato_Funzione), 3);
}

TEST(POSCalcoli, DiscountDisplayText) {
    TSconto_Descrizione_Rec s;
    EXPECT_EQ(s.ToDisplayText(), QString());
    s.ImpostaPercentuale(Currency(10));
    EXPECT_EQ(s.ToDisplayText(), u"Sconto 10 %"_s);
    s.ImpostaPercentuale(Raw(125000));
    EXPECT_EQ(s.ToDisplayText(), u"Sconto 12,50 %"_s);
    s.ImpostaValore(Raw(55000));
    EXPECT_EQ(s.ToDisplayText(), u"5,50 €"_s);
    // The decimals stay even for a whole amount, unlike CurrencyToMoneyText, which writes 12 as
    // "12 €".
    s.ImpostaValore(Currency(5));
    EXPECT_EQ(s.ToDisplayText(), u"5,00 €"_s);  // "%m" keeps the decimals
    // The mode is set directly, so Sconto still holds 5 from the step before. The text comes from
    // ScontoFx alone.
    s.Modo = TScontoTipo_Enum::stUsato_Funzione;
    s.ScontoFx = u"2x1"_s;
    EXPECT_EQ(s.ToDisplayText(), u"2x1"_s);
    // A mode without a text of its own raises an Exception instead of giving an empty string.
    s.Modo = static_cast<TScontoTipo_Enum>(7);
    try {
        (void)s.ToDisplayText();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

TEST(POSCalcoli, CalcolaAppliesPercentageAndAmountDiscounts) {
    // All numbers are raw ten-thousandths. For 10% of 19.99 the discount is 199900 * 100000 /
    // 1000000 = 19990, and the net is 199900 - 19990 = 179910. A fixed amount is subtracted as it
    // is and leaves the percentage at 0. With stNonUsato the 50000 in Sconto is ignored and the
    // net equals the base.
    const struct {
        TScontoTipo_Enum Modo;
        int64_t Sconto, Base;
        bool Applicato;
        int64_t Perc, Valore, Netto;
    } casi[] = {
        {TScontoTipo_Enum::stUsato_Percentuale, 100000, 199900, true, 100000, 19990, 179910},  // 10% of 19.99
        {TScontoTipo_Enum::stUsato_Percentuale, 100000, 1, true, 100000, 0, 1},                // 0.00001 → 0
        {TScontoTipo_Enum::stUsato_Percentuale, 1000000, 199900, true, 1000000, 199900, 0},
        {TScontoTipo_Enum::stUsato_Percentuale, 335000, 10000, true, 335000, 3350, 6650},  // 33.5% of 1
        {TScontoTipo_Enum::stUsato_Percentuale, 5000, 1, true, 5000, 0, 1},                // product 0.00005 → 0
        {TScontoTipo_Enum::stUsato_Percentuale, 100000, 0, true, 100000, 0, 0},
        {TScontoTipo_Enum::stUsato_Percentuale, 100000, -199900, true, 100000, -19990, -179910},
        {TScontoTipo_Enum::stUsato_Valore, 50000, 30000, true, 0, 50000, -20000},  // may go below 0
        {TScontoTipo_Enum::stUsato_Valore, 25000, 199900, true, 0, 25000, 174900},
        {TScontoTipo_Enum::stNonUsato, 50000, 199900, false, 0, 0, 199900},
    };
    for (const auto& c : casi) {
        TSconto_Descrizione_Rec s;
        // The mode and the amount are assigned separately because the table also holds stNonUsato,
        // which has no Imposta call here.
        s.Modo = c.Modo;
        s.Sconto = Raw(c.Sconto);
        const TSconto_Risultato r = s.Calcola(Raw(c.Base));
        EXPECT_EQ(r.Base.Raw(), c.Base);
        EXPECT_EQ(r.ScontoApplicato, c.Applicato) << c.Base;
        EXPECT_EQ(r.ScontoPerc.Raw(), c.Perc) << c.Base;
        EXPECT_EQ(r.ScontoValore.Raw(), c.Valore) << c.Base;
        EXPECT_EQ(r.BaseMenoSconto.Raw(), c.Netto) << c.Base;
    }
}

TEST(POSCalcoli, CalcolaOfAFunctionDiscountOnlySetsTheBase) {
    TSconto_Descrizione_Rec s;
    s.Modo = TScontoTipo_Enum::stUsato_Funzione;
    s.Sconto = Currency(5);
    // Unlike stNonUsato, which returns the base as the net, this mode leaves BaseMenoSconto at
    // zero. Callers must look at ScontoApplicato before they use it as a price.
    const TSconto_Risultato r = s.Calcola(Currency(20));
    EXPECT_EQ(r.Base, Currency(20));
    EXPECT_FALSE(r.ScontoApplicato);
    EXPECT_EQ(r.ScontoPerc, Currency());
    EXPECT_EQ(r.ScontoValore, Currency());
    EXPECT_EQ(r.BaseMenoSconto, Currency());
}

TEST(POSCalcoli, CalcolaOutOfTheCurrencyRangeRaisesOverflow) {
    TSconto_Descrizione_Rec s;
    // 100% of the largest amount would itself fit, yet the call throws, so the range also applies
    // to the steps in between. In the second case the subtraction of 1 from the smallest amount
    // goes below the range.
    s.ImpostaPercentuale(Currency(100));
    EXPECT_THROW((void)s.Calcola(Currency::MaxValue()), EOverflow);
    s.ImpostaValore(Currency(1));
    EXPECT_THROW((void)s.Calcola(Currency::MinValue()), EOverflow);
}

TEST(POSCalcoli, ResultClear) {
    // Each field first gets a value other than its default, so one that Clear forgets would show
    // up.
    TSconto_Risultato r;
    r.Base = Currency(1);
    r.ScontoApplicato = true;
    r.ScontoPerc = Currency(2);
    r.ScontoValore = Currency(3);
    r.BaseMenoSconto = Currency(4);
    r.Clear();
    EXPECT_EQ(r.Base, Currency());
    EXPECT_FALSE(r.ScontoApplicato);
    EXPECT_EQ(r.ScontoPerc, Currency());
    EXPECT_EQ(r.ScontoValore, Currency());
    EXPECT_EQ(r.BaseMenoSconto, Currency());
}

}  // namespace POS_Calcoli_Helper_Test_detail
