#pragma once
// Values with a present flag, for models and calculations that must tell a missing value from 0.
// Plain values: copying a record copies its value. "Null" means FHasValue false; every clearing
// operation also sets the value to 0 (false). FName is set by the owner and only names the value
// in the message of GetValueOrRaiseException.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"

// Unnamed nullable value, used with T = Currency and T = int32_t.
template <typename T>
struct Nullable {
    bool FHasValue = false;
    T FValue{};

    // Three names of one operation.
    void Pulisci() {
        FHasValue = false;
        FValue = T{};
    }
    void Clear() { Pulisci(); }
    void SetNull() { Pulisci(); }

    void ImpostaValore(bool a_hasValue, T a_newValue) {
        FHasValue = a_hasValue;
        FValue = a_newValue;
    }
    void ImpostaValore(T a_newValue) { ImpostaValore(true, a_newValue); }
    void ImpostaValore(const Nullable<T>& a_newValue) { *this = a_newValue; }
    void CopiaDa(const Nullable<T>& a_newValue) { *this = a_newValue; }

    T GetValueOrDefault(T a_defaultValue) const { return FHasValue ? FValue : a_defaultValue; }
    T GetValueOrZero() const { return GetValueOrDefault(T{}); }
};

struct TNullableCurrencyRec {
    QString FName;
    bool FHasValue = false;
    Currency FValue;

    static TNullableCurrencyRec Null() { return {}; }
    void SetNull();
    void SetValue(Currency a_value);
    void CopyFrom(const TNullableCurrencyRec& a_from);  // FName is not copied
    void CopyFrom(const Nullable<Currency>& a_from);
    // Null counts as 0. Exact sum; EOverflow out of range.
    void Add(Currency a_value);
    void Add(const TNullableCurrencyRec& a_value);  // nothing when a_value is null
    // Null stays null. Product at four decimals, half to even; EOverflow out of range.
    void Multiply(Currency a_value);
    void Multiply(const TNullableCurrencyRec& a_value);  // nothing when a_value is null
    // False when exactly one is null; two nulls are equal.
    bool IsEqualTo(const TNullableCurrencyRec& a_other) const;
    Currency GetValueOrZero() const { return FHasValue ? FValue : Currency(); }
    Currency GetValueOrDefault(Currency a_defaultValue) const { return FHasValue ? FValue : a_defaultValue; }
    // Raises "[FName] GetValueOrRaiseException() Value is null!" when null.
    Currency GetValueOrRaiseException() const;
    // Format(a_fmt, {value}); the empty text when null. EConvertError for a format that does
    // not take one currency argument.
    QString ToStringFmt(const QString& a_fmt) const;
    // "%m" of the value, or "null".
    QString ToDebugString() const;
};

struct TNullableIntegerRec {
    QString FName;
    bool FHasValue = false;
    int32_t FValue = 0;

    static TNullableIntegerRec Null() { return {}; }
    void SetNull();
    void SetValue(int32_t a_value);
    void CopyFrom(const TNullableIntegerRec& a_from);  // FName is not copied
    void CopyFrom(const Nullable<int32_t>& a_from);
    // Null counts as 0. Wraps around silently at the 32-bit limits.
    void Add(int32_t a_value);
    void Add(const TNullableIntegerRec& a_value);
    // Null stays null. Wraps around silently.
    void Multiply(int32_t a_value);
    void Multiply(const TNullableIntegerRec& a_value);
    int32_t GetValueOrZero() const { return FHasValue ? FValue : 0; }
    int32_t GetValueOrDefault(int32_t a_defaultValue) const { return FHasValue ? FValue : a_defaultValue; }
    int32_t GetValueOrRaiseException() const;
    // "%d" of the value; the empty text when null.
    QString ToString() const;
};

struct TNullableDateTimeRec {
    QString FName;
    bool FHasValue = false;
    TDateTime FValue = 0;

    static TNullableDateTimeRec Null() { return {}; }
    void SetNull();
    // The value 0 (no date) makes the record null.
    void SetValue(TDateTime a_value);
    void CopyFrom(const TNullableDateTimeRec& a_from);  // FName is not copied
    TDateTime GetValueOrZero() const { return FHasValue ? FValue : 0; }
    TDateTime GetValueOrDefault(TDateTime a_defaultValue) const { return FHasValue ? FValue : a_defaultValue; }
    TDateTime GetValueOrRaiseException() const;
    // True when null or when the day of the value is 0 (a bare time of 1899-12-30).
    bool IsNullOrEmpty() const;
    bool IsDateEmpty() const { return IsNullOrEmpty(); }
};

struct TNullableBooleanRec {
    QString FName;
    bool FHasValue = false;
    bool FValue = false;

    void SetNull();
    void SetValue(bool a_value);
    void CopyFrom(const TNullableBooleanRec& a_from);  // FName is not copied
    bool GetValueOrZero() const { return FHasValue && FValue; }
    bool GetValueOrDefault(bool a_defaultValue) const { return FHasValue ? FValue : a_defaultValue; }
};

struct TNullableDoubleRecord {
    bool FHasValue = false;
    double FValue = 0;

    double GetValue() const { return FValue; }  // the stored value, even when null
    void SetValue(double a_nuovoValore) {
        FHasValue = true;
        FValue = a_nuovoValore;
    }
    void SetNull() {
        FHasValue = false;
        FValue = 0;
    }
    double GetValueOrDefault(double a_default) const { return FHasValue ? FValue : a_default; }
    bool GetHasValue() const { return FHasValue; }
};
