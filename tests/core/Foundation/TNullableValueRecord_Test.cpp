/*
 * Checks the nullable records for currency, integer, date, boolean and double values, the generic
 * template some of them copy from, and the helper that rejects blank text arguments. A record
 * pairs a flag with a value, and many tests read both after a step, because a getter that goes by
 * the flag would hide a leftover value. Steps within a test build on one another, so an
 * expectation depends on what the earlier ones left in the record. Failures are checked by
 * exception type or, through a shared helper, by exact message text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "Foundation/Exception_Unit.h"
#include "Foundation/ICheckFunctionArgumentHelper_Unit.h"
#include "Foundation/TNullableValueRecord_Unit.h"

using namespace Qt::StringLiterals;

namespace TNullableValueRecord_Test_detail {
// Builds a currency from its raw count, in which one unit is 10000, so Raw(25000) is 2.5.
Currency Raw(int64_t r) { return Currency::FromRaw(r); }

// Runs the action and returns the message of the Exception it throws. If nothing is thrown the
// marker text comes back, so a comparison with the expected message fails visibly; an exception of
// another type passes through to the test framework.
template <typename F>
QString MessaggioDi(F a_azione) {
    try {
        a_azione();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(no exception)"_s;
}

TEST(NullableCurrency, AddOnANullRecordStartsFromZero) {
    TNullableCurrencyRec r = TNullableCurrencyRec::Null();
    r.Add(Raw(25000));
    EXPECT_TRUE(r.FHasValue);
    EXPECT_EQ(r.FValue, Raw(25000));
    r.Add(Raw(-5000));
    EXPECT_EQ(r.FValue, Currency(2));

    TNullableCurrencyRec nullo;
    r.Add(nullo);  // a null addend changes nothing
    EXPECT_EQ(r.FValue, Currency(2));
    TNullableCurrencyRec tre;
    tre.SetValue(Currency(3));
    r.Add(tre);
    EXPECT_EQ(r.FValue, Currency(5));
}

TEST(NullableCurrency, MultiplyKeepsNullAndRoundsHalfToEven) {
    TNullableCurrencyRec r;
    r.Multiply(Currency(3));
    EXPECT_FALSE(r.FHasValue);
    EXPECT_EQ(r.FValue, Currency());

    // The raw product is divided by 10000 and a tie goes to the even neighbour: 1 x 5000 is 0.5
    // and gives 0, 3 x 5000 is 1.5 and gives 2, -3 x 5000 is -1.5 and gives -2. The case 125000 x
    // 30000 is 12.5 x 3 and comes out exact.
    const struct {
        int64_t Valore, Per, Atteso;
    } casi[] = {{1, 5000, 0}, {3, 5000, 2}, {125000, 30000, 375000}, {-3, 5000, -2}};
    for (const auto& c : casi) {
        TNullableCurrencyRec v;
        v.SetValue(Raw(c.Valore));
        v.Multiply(Raw(c.Per));
        EXPECT_EQ(v.FValue.Raw(), c.Atteso) << c.Valore << " x " << c.Per;
    }

    TNullableCurrencyRec v;
    v.SetValue(Currency(2));
    v.Multiply(TNullableCurrencyRec());  // null factor: nothing
    EXPECT_EQ(v.FValue, Currency(2));
}

TEST(NullableCurrency, OverflowRaisesAndLeavesTheValue) {
    TNullableCurrencyRec r;
    r.SetValue(Currency::MaxValue());
    // The record must still hold the maximum after both throws, so a caller that catches EOverflow
    // finds the old value intact.
    EXPECT_THROW(r.Add(Raw(1)), EOverflow);
    EXPECT_EQ(r.FValue, Currency::MaxValue());
    EXPECT_THROW(r.Multiply(Currency(2)), EOverflow);
    EXPECT_EQ(r.FValue, Currency::MaxValue());
}

TEST(NullableCurrency, CopyEqualityAndDefaults) {
    TNullableCurrencyRec a;
    a.FName = u"Importo"_s;
    a.SetValue(Currency(7));
    TNullableCurrencyRec b;
    b.FName = u"Altro"_s;
    b.CopyFrom(a);
    EXPECT_EQ(b.FName, u"Altro"_s);  // the name is not copied
    EXPECT_TRUE(b.FHasValue);
    EXPECT_TRUE(a.IsEqualTo(b));

    TNullableCurrencyRec n;
    EXPECT_FALSE(a.IsEqualTo(n));
    EXPECT_FALSE(n.IsEqualTo(a));
    EXPECT_TRUE(n.IsEqualTo(TNullableCurrencyRec()));  // two missing values are equal

    b.SetValue(Currency(8));
    EXPECT_FALSE(a.IsEqualTo(b));

    Nullable<Currency> sorgente;
    sorgente.FValue = Currency(9);  // a stray value under a null flag is not copied
    b.CopyFrom(sorgente);
    EXPECT_FALSE(b.FHasValue);
    EXPECT_EQ(b.FValue, Currency());

    EXPECT_EQ(n.GetValueOrZero(), Currency());
    EXPECT_EQ(n.GetValueOrDefault(Currency(4)), Currency(4));
    EXPECT_EQ(a.GetValueOrDefault(Currency(4)), Currency(7));
    a.SetNull();
    EXPECT_FALSE(a.FHasValue);
    EXPECT_EQ(a.FValue, Currency());
    EXPECT_EQ(a.FName, u"Importo"_s);
}

TEST(NullableCurrency, TextForms) {
    TNullableCurrencyRec r;
    EXPECT_EQ(r.ToDebugString(), u"null"_s);
    EXPECT_EQ(r.ToStringFmt(u"%m"_s), QString());
    // Raw 12345000 is 1234.5. %n groups the thousands and pads to two decimals, %.1f does not
    // group, and %d, an integer format, raises for a currency.
    r.SetValue(Raw(12345000));
    EXPECT_EQ(r.ToDebugString(), u"1.234,50 €"_s);
    EXPECT_EQ(r.ToStringFmt(u"%.1f"_s), u"1234,5"_s);
    EXPECT_EQ(r.ToStringFmt(u"Totale: %n"_s), u"Totale: 1.234,50"_s);
    EXPECT_THROW(r.ToStringFmt(u"%d"_s), EConvertError);
}

TEST(NullableRecords, GetValueOrRaiseExceptionNamesTheValue) {
    TNullableIntegerRec i;
    i.FName = u"NumeroGiorni"_s;
    EXPECT_EQ(MessaggioDi([&] { (void)i.GetValueOrRaiseException(); }),
              u"[NumeroGiorni] GetValueOrRaiseException() Value is null!"_s);
    i.SetValue(4);
    EXPECT_EQ(i.GetValueOrRaiseException(), 4);

    TNullableCurrencyRec c;
    c.FName = u"Prezzo"_s;
    EXPECT_EQ(MessaggioDi([&] { (void)c.GetValueOrRaiseException(); }),
              u"[Prezzo] GetValueOrRaiseException() Value is null!"_s);

    TNullableDateTimeRec d;
    // With no name set the brackets stay, empty.
    EXPECT_EQ(MessaggioDi([&] { (void)d.GetValueOrRaiseException(); }),
              u"[] GetValueOrRaiseException() Value is null!"_s);
}

TEST(NullableInteger, ArithmeticWrapsAroundAndTextForm) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    TNullableIntegerRec r;
    EXPECT_EQ(r.ToString(), QString());
    r.Multiply(5);
    EXPECT_FALSE(r.FHasValue);
    // Adding to a null starts from 0, so the record holds the maximum and the next 1 wraps to the
    // minimum. Unlike currency, integers raise nothing: twice the maximum is 2^32 - 2, which is -2
    // in 32 bits, and the minimum times -1 is 2^31, which wraps back to the minimum.
    r.Add(kMax);
    r.Add(1);
    EXPECT_EQ(r.FValue, kMin);
    r.Add(-1);
    EXPECT_EQ(r.FValue, kMax);
    r.Multiply(2);
    EXPECT_EQ(r.FValue, -2);
    r.SetValue(kMin);
    r.Multiply(-1);
    EXPECT_EQ(r.FValue, kMin);
    EXPECT_EQ(r.ToString(), u"-2147483648"_s);

    TNullableIntegerRec dieci;
    dieci.SetValue(10);
    TNullableIntegerRec x;
    x.Add(dieci);
    x.Multiply(dieci);
    x.Add(TNullableIntegerRec());
    x.Multiply(TNullableIntegerRec());
    EXPECT_EQ(x.FValue, 100);
    EXPECT_EQ(x.ToString(), u"100"_s);

    Nullable<int32_t> n;
    n.ImpostaValore(6);
    x.CopyFrom(n);
    EXPECT_EQ(x.GetValueOrZero(), 6);
    x.CopyFrom(TNullableIntegerRec());
    EXPECT_FALSE(x.FHasValue);
    EXPECT_EQ(x.GetValueOrDefault(-3), -3);
    EXPECT_EQ(TNullableIntegerRec::Null().FValue, 0);
}

TEST(NullableDateTime, ZeroIsNullAndOnlyTheDayCountsForEmpty) {
    TNullableDateTimeRec d;
    d.SetValue(0);
    EXPECT_FALSE(d.FHasValue);
    EXPECT_EQ(d.GetValueOrDefault(45000.5), 45000.5);
    EXPECT_TRUE(d.IsNullOrEmpty());

    // Emptiness looks at the whole days, cut toward zero: 0.5 and -0.25 have day 0 and are empty,
    // -1.5 has day -1 and is not. The flag stays true for each, so a value can be empty without
    // being null.
    const struct {
        TDateTime Valore;
        bool Vuota;
    } casi[] = {{45000.0, false}, {45000.75, false}, {0.5, true}, {-0.25, true}, {-1.5, false}, {1.0, false}};
    for (const auto& c : casi) {
        d.SetValue(c.Valore);
        EXPECT_TRUE(d.FHasValue) << c.Valore;
        EXPECT_EQ(d.IsNullOrEmpty(), c.Vuota) << c.Valore;
        EXPECT_EQ(d.IsDateEmpty(), c.Vuota) << c.Valore;
    }
    d.SetValue(45000.25);
    TNullableDateTimeRec copia;
    copia.CopyFrom(d);
    EXPECT_EQ(copia.GetValueOrZero(), 45000.25);
    copia.SetNull();
    EXPECT_EQ(copia.GetValueOrZero(), 0.0);
    EXPECT_FALSE(TNullableDateTimeRec::Null().FHasValue);
}

TEST(NullableBoolean, ValueDefaultsAndCopy) {
    TNullableBooleanRec b;
    EXPECT_FALSE(b.GetValueOrZero());
    EXPECT_TRUE(b.GetValueOrDefault(true));
    b.SetValue(false);
    EXPECT_TRUE(b.FHasValue);
    // A stored false is a value, so the default of true must not replace it.
    EXPECT_FALSE(b.GetValueOrDefault(true));
    b.SetValue(true);
    TNullableBooleanRec c;
    c.CopyFrom(b);
    EXPECT_TRUE(c.GetValueOrZero());
    c.SetNull();
    EXPECT_FALSE(c.FHasValue);
    EXPECT_FALSE(c.FValue);
}

TEST(NullableGeneric, ClearingNamesAndSetters) {
    Nullable<Currency> n;
    EXPECT_FALSE(n.FHasValue);
    EXPECT_EQ(n.GetValueOrDefault(Currency(3)), Currency(3));
    n.ImpostaValore(Currency(5));
    EXPECT_TRUE(n.FHasValue);
    EXPECT_EQ(n.GetValueOrZero(), Currency(5));
    // The three clearing methods are called through one member pointer type, each on a freshly set
    // record, and must reset the flag and the value alike.
    for (void (Nullable<Currency>::*pulisci)() :
         {&Nullable<Currency>::Pulisci, &Nullable<Currency>::Clear, &Nullable<Currency>::SetNull}) {
        n.ImpostaValore(Currency(5));
        (n.*pulisci)();
        EXPECT_FALSE(n.FHasValue);
        EXPECT_EQ(n.FValue, Currency());
    }
    n.ImpostaValore(false, Currency(2));  // both fields exactly as given
    EXPECT_FALSE(n.FHasValue);
    EXPECT_EQ(n.FValue, Currency(2));
    // The getter goes by the flag and not by the stored 2.
    EXPECT_EQ(n.GetValueOrZero(), Currency());

    Nullable<int32_t> a, b;
    a.ImpostaValore(8);
    b.CopiaDa(a);
    EXPECT_EQ(b.GetValueOrZero(), 8);
    b.ImpostaValore(Nullable<int32_t>());
    EXPECT_FALSE(b.FHasValue);
}

TEST(NullableDouble, KeepsTheStoredValueEvenWhenNull) {
    TNullableDoubleRecord d;
    EXPECT_FALSE(d.GetHasValue());
    EXPECT_EQ(d.GetValueOrDefault(1.5), 1.5);
    d.SetValue(2.25);
    EXPECT_TRUE(d.GetHasValue());
    EXPECT_EQ(d.GetValue(), 2.25);
    // Dropping the flag by hand leaves 2.25 in place: GetValue returns it regardless,
    // GetValueOrDefault obeys the flag, and SetNull also zeroes the value.
    d.FHasValue = false;
    EXPECT_EQ(d.GetValue(), 2.25);
    EXPECT_EQ(d.GetValueOrDefault(1.5), 1.5);
    d.SetNull();
    EXPECT_EQ(d.GetValue(), 0.0);
}

TEST(CheckFunctionArgument, RejectsEmptyAndWhiteSpaceTexts) {
    std::shared_ptr<ICheckFunctionArgumentHelper> helper = std::make_shared<TCheckFunctionArgumentHelper>();
    EXPECT_NO_THROW(helper->CheckStringArgumentNotEmptyOrWhiteSpace(u" x "_s, u"TCfg.Carica"_s, u"a_nome"_s));
    // The length reported is that of the text as passed, before any trimming: three spaces give 3.
    EXPECT_EQ(
        MessaggioDi([&] { helper->CheckStringArgumentNotEmptyOrWhiteSpace(u"   "_s, u"TCfg.Carica"_s, u"a_nome"_s); }),
        u"[TCfg.Carica] Argument is null: a_nome! Length: 3, value: \"   \"."_s);
    EXPECT_EQ(MessaggioDi([&] { TCheckFunctionArgumentHelper::Check(QString(), u"H"_s, u"a"_s); }),
              u"[H] Argument is null: a! Length: 0, value: \"\"."_s);
    // Tabs, line breaks and no-break spaces are white space too.
    EXPECT_THROW(TCheckFunctionArgumentHelper::Check(u"\t\r\n\u00A0"_s, u"H"_s, u"a"_s), Exception);
}

}  // namespace TNullableValueRecord_Test_detail
