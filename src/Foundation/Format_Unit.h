#pragma once
// Delphi-style Format: "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d u x e f g n m s p and "%%". Width and precision may be "*". Numbers use the default
// locale's separators; %m is the locale's money form. Every text of the text table with
// placeholders is filled through this function alone.

#include "Currency_Unit.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

class QLocale;

class TFormatArg {
public:
    enum class Kind { Integer, Int64, UInt64, Double, Currency, String, Pointer };

    TFormatArg(int v) : FKind(Kind::Integer), FInt(v) {}
    TFormatArg(unsigned v) : FKind(Kind::Int64), FInt(int64_t(v)) {}
    TFormatArg(long v) : FKind(Kind::Int64), FInt(int64_t(v)) {}
    TFormatArg(long long v) : FKind(Kind::Int64), FInt(int64_t(v)) {}
    TFormatArg(unsigned long v) : FKind(Kind::UInt64), FInt(int64_t(v)) {}
    TFormatArg(unsigned long long v) : FKind(Kind::UInt64), FInt(int64_t(v)) {}
    TFormatArg(double v) : FKind(Kind::Double), FDouble(v) {}
    TFormatArg(float v) : FKind(Kind::Double), FDouble(v) {}
    TFormatArg(Currency v) : FKind(Kind::Currency), FCurrency(v) {}
    TFormatArg(const QString& v) : FKind(Kind::String), FString(v) {}
    TFormatArg(const char16_t* v) : FKind(Kind::String), FString(QString::fromUtf16(v)) {}
    TFormatArg(QChar v) : FKind(Kind::String), FString(v) {}
    TFormatArg(const void* v) : FKind(Kind::Pointer), FInt(int64_t(reinterpret_cast<intptr_t>(v))) {}
    TFormatArg(bool) = delete;        // the original refuses a Boolean argument too
    TFormatArg(const char*) = delete;  // user texts are QString

    Kind GetKind() const { return FKind; }
    int64_t IntValue() const { return FInt; }
    double DoubleValue() const { return FDouble; }
    Currency CurrencyValue() const { return FCurrency; }
    const QString& StringValue() const { return FString; }

private:
    Kind FKind;
    int64_t FInt = 0;
    double FDouble = 0;
    Currency FCurrency;
    QString FString;
};

// Raises EConvertError "Format '%s' invalid or incompatible with argument" for a bad
// format or an argument of the wrong kind.
QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args);
QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args, const QLocale& a_locale);

// Number texts used by Format, reusable where a Part asks for the same form.
namespace FormatNumbers {
// The locale's money form of a value with a number of decimals (symbol, separators, sign).
QString MoneyText(Currency a_value, int a_decimals, const QLocale& a_locale);
QString MoneyText(Currency a_value);  // default locale, its currency decimals
int CurrencyDecimals(const QLocale& a_locale);
QString CurrencySymbol(const QLocale& a_locale);
QChar DecimalSeparator(const QLocale& a_locale);
QChar ThousandSeparator(const QLocale& a_locale);
// General (shortest) text of a double with at most a_precision significant digits.
QString GeneralText(double a_value, int a_precision, QChar a_decimalSeparator);
}  // namespace FormatNumbers
