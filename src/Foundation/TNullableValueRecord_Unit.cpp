/*
 * Keeps a value and its present flag in step for money, whole numbers, dates and booleans.
 * Setting, clearing and copying write both fields together, and copying stores zero or false when
 * the source is null. For money and whole numbers, a sum on a null record starts from the added
 * value, a product leaves null alone, and a null operand changes nothing. The raising getters
 * share one helper, which puts FName in the message.
 */
#include "Foundation/TNullableValueRecord_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A record whose owner has not set FName gives empty brackets in the message.
[[noreturn]] void RaiseValueIsNull(const QString& a_name) {
    throw Exception(Format(u"[%s] GetValueOrRaiseException() Value is null!"_s, {a_name}));
}

// 32-bit arithmetic that wraps around like the original's, without signed overflow.
int32_t WrappingAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
// 65536 * 65536 is 2^32, which leaves 0 in 32 bits.
int32_t WrappingMultiply(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }

}  // namespace

// --- TNullableCurrencyRec ---

void TNullableCurrencyRec::SetNull() {
    FHasValue = false;
    FValue = Currency();
}

// A zero amount is a present value here, unlike in TNullableDateTimeRec::SetValue.
void TNullableCurrencyRec::SetValue(Currency a_value) {
    FHasValue = true;
    FValue = a_value;
}

void TNullableCurrencyRec::CopyFrom(const TNullableCurrencyRec& a_from) {
    FHasValue = a_from.FHasValue;
    FValue = a_from.FHasValue ? a_from.FValue : Currency();
}

// The fields of Nullable are public, and ImpostaValore(false, 5) leaves a 5 behind a false flag;
// the check below stores 0 instead of that 5.
void TNullableCurrencyRec::CopyFrom(const Nullable<Currency>& a_from) {
    FHasValue = a_from.FHasValue;
    FValue = a_from.FHasValue ? a_from.FValue : Currency();
}

void TNullableCurrencyRec::Add(Currency a_value) {
    // Computed first, so an overflow leaves the record as it was.
    const Currency sum = FHasValue ? FValue + a_value : a_value;
    SetValue(sum);
}

// A null operand is not the same as 0: null plus null stays null, whereas Add of a plain 0 makes
// the record present.
void TNullableCurrencyRec::Add(const TNullableCurrencyRec& a_value) {
    if (a_value.FHasValue) Add(a_value.FValue);
}

void TNullableCurrencyRec::Multiply(Currency a_value) {
    // The product is worked out before the assignment, so an overflow raised by it leaves FValue
    // unchanged.
    if (FHasValue) FValue = FValue * a_value;
}

void TNullableCurrencyRec::Multiply(const TNullableCurrencyRec& a_value) {
    if (a_value.FHasValue) Multiply(a_value.FValue);
}

// FName takes no part in the comparison, and FValue is not looked at when both are null.
bool TNullableCurrencyRec::IsEqualTo(const TNullableCurrencyRec& a_other) const {
    if (FHasValue != a_other.FHasValue) return false;
    return !FHasValue || FValue == a_other.FValue;
}

Currency TNullableCurrencyRec::GetValueOrRaiseException() const {
    if (!FHasValue) RaiseValueIsNull(FName);
    return FValue;
}

QString TNullableCurrencyRec::ToStringFmt(const QString& a_fmt) const {
    // Null returns before a_fmt is used, so a bad format shows up only once a value is present.
    if (!FHasValue) return QString();
    return Format(a_fmt, {FValue});
}

QString TNullableCurrencyRec::ToDebugString() const {
    if (!FHasValue) return u"null"_s;
    return Format(u"%m"_s, {FValue});
}

// --- TNullableIntegerRec ---

void TNullableIntegerRec::SetNull() {
    FHasValue = false;
    FValue = 0;
}

void TNullableIntegerRec::SetValue(int32_t a_value) {
    FHasValue = true;
    FValue = a_value;
}

void TNullableIntegerRec::CopyFrom(const TNullableIntegerRec& a_from) {
    FHasValue = a_from.FHasValue;
    FValue = a_from.FHasValue ? a_from.FValue : 0;
}

void TNullableIntegerRec::CopyFrom(const Nullable<int32_t>& a_from) {
    FHasValue = a_from.FHasValue;
    FValue = a_from.FHasValue ? a_from.FValue : 0;
}

// 2147483647 plus 1 gives -2147483648; the record is present afterwards in either case.
void TNullableIntegerRec::Add(int32_t a_value) { SetValue(FHasValue ? WrappingAdd(FValue, a_value) : a_value); }

void TNullableIntegerRec::Add(const TNullableIntegerRec& a_value) {
    if (a_value.FHasValue) Add(a_value.FValue);
}

void TNullableIntegerRec::Multiply(int32_t a_value) {
    if (FHasValue) FValue = WrappingMultiply(FValue, a_value);
}

void TNullableIntegerRec::Multiply(const TNullableIntegerRec& a_value) {
    if (a_value.FHasValue) Multiply(a_value.FValue);
}

int32_t TNullableIntegerRec::GetValueOrRaiseException() const {
    if (!FHasValue) RaiseValueIsNull(FName);
    return FValue;
}

QString TNullableIntegerRec::ToString() const {
    if (!FHasValue) return QString();
    return Format(u"%d"_s, {FValue});
}

// --- TNullableDateTimeRec ---

void TNullableDateTimeRec::SetNull() {
    FHasValue = false;
    FValue = 0;
}

void TNullableDateTimeRec::SetValue(TDateTime a_value) {
    FHasValue = a_value != 0;
    FValue = a_value;
}

void TNullableDateTimeRec::CopyFrom(const TNullableDateTimeRec& a_from) {
    FHasValue = a_from.FHasValue;
    FValue = a_from.FHasValue ? a_from.FValue : 0;
}

TDateTime TNullableDateTimeRec::GetValueOrRaiseException() const {
    if (!FHasValue) RaiseValueIsNull(FName);
    return FValue;
}

// 0.5, noon on day 0, has FHasValue true but a day of 0, so it is empty here while
// GetValueOrRaiseException still returns it.
bool TNullableDateTimeRec::IsNullOrEmpty() const { return !FHasValue || DateTimeCore::DateOf(FValue) == 0; }

// --- TNullableBooleanRec ---

void TNullableBooleanRec::SetNull() {
    FHasValue = false;
    FValue = false;
}

void TNullableBooleanRec::SetValue(bool a_value) {
    FHasValue = true;
    FValue = a_value;
}

void TNullableBooleanRec::CopyFrom(const TNullableBooleanRec& a_from) {
    FHasValue = a_from.FHasValue;
    // The && stores false for a null source, whatever its FValue holds.
    FValue = a_from.FHasValue && a_from.FValue;
}
