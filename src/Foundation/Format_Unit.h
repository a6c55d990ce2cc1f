#pragma once
// Delphi-style Format: "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d u x e f g n m s p and "%%" (upper case too). Index, width and precision may be "*" (taken
// from the arguments; a negative width left-justifies, a negative precision counts as none).
// Numbers use the locale's separators (the default locale unless one is given):
//   %d %u %x   integers; precision = minimum digits ("%.4d" of -5 is "-0005"); %x upper case
//   %f %n      fixed, precision decimals (default 2), %n with thousands separators; halves of the
//              shown digits round away from zero, as the original does
//   %e         "-d.dddE+ddd", precision significant digits (default 15)
//   %g         shortest text with precision significant digits (default 15), exponent form
//              "1E20" / "1E-5" only outside the fixed range; a Currency without precision shows
//              all its decimals
//   %m         the locale's money form with its symbol, precision decimals (default: the
//              locale's currency decimals); between number and symbol we always write a plain
//              blank (Qt's locale data has a no-break space there; receipts, exports and the
//              original show a plain one): "1.234,50 €", "-7,00 €" in Italian
//   %s         text; precision = maximum characters
//   %p         pointer, 16 hex digits
// Integers are accepted where a floating-point type is asked (as their exact value).
// Every text of the text table with placeholders is filled through this function alone.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>

#include "Foundation/Currency_Unit.h"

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
    TFormatArg(QStringView v) : FKind(Kind::String), FString(v.toString()) {}
    TFormatArg(QLatin1String v) : FKind(Kind::String), FString(v) {}
    TFormatArg(const char16_t* v) : FKind(Kind::String), FString(QString::fromUtf16(v)) {}
    TFormatArg(QChar v) : FKind(Kind::String), FString(v) {}
    TFormatArg(const void* v) : FKind(Kind::Pointer), FInt(int64_t(reinterpret_cast<intptr_t>(v))) {}
    TFormatArg(bool) = delete;         // the original refuses a Boolean argument too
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
// format, a missing argument or an argument of the wrong kind.
QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args);
QString Format(const QString& a_format, std::initializer_list<TFormatArg> a_args, const QLocale& a_locale);
// Format(a_format, a_args) appended to a_out: a long text made of many formatted lines grows in place.
void FormatAppend(QString& a_out, const QString& a_format, std::initializer_list<TFormatArg> a_args);

// Number texts used by Format, reusable where a text needs the same form.
namespace FormatNumbers {
// The locale's money form of a value with a number of decimals (symbol, separators, sign),
// as %m writes it.
QString MoneyText(Currency a_value, int a_decimals, const QLocale& a_locale);
QString MoneyText(Currency a_value);  // default locale, its currency decimals
int CurrencyDecimals(const QLocale& a_locale);
QString CurrencySymbol(const QLocale& a_locale);
QChar DecimalSeparator(const QLocale& a_locale);
QChar ThousandSeparator(const QLocale& a_locale);
// General (shortest) text of a double with at most a_precision significant digits (1..18;
// 0 or less means 15), as %g writes it.
QString GeneralText(double a_value, int a_precision, QChar a_decimalSeparator);
}  // namespace FormatNumbers
