/*
 * Reads single members of a JSON object as text, integers, booleans, dates, currency, arrays or
 * objects, with one set of rules for two JSON forms. The first half works on the parsed document
 * model and defines the rules: what a missing member gives and which values raise. The second half
 * takes the flat views and tries a quick read from the UTF-8 text. What that cannot settle is
 * mostly wrapped in a small object and passed to the first half's overload of the same name. A
 * rule changed in one half therefore has to be matched in the other's quick path.
 */
#include "Modelli/Prenotazione/TBookingJsonValues_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSONView_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A null object and an absent member both give null, so callers test once and choose their own
// default.
const TJSONValue* TBookingJsonValues_Member(const TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetValue(a_name) : nullptr;
}

[[noreturn]] void RaiseKind(const TJSONValue* a_value, const QString& a_name) {
    throw EConvertError(Format(u"\"%s\" is %s"_s, {a_name, a_value->ClassName()}));
}

[[noreturn]] void RaiseInteger(QStringView a_text) {
    throw EConvertError(u"'"_s + a_text.toString() + u"' is not a valid integer value"_s);
}

}  // namespace

// On failure a_value is 0 if the text is refused before the final conversion. Blanks, decimals and
// exponents are refused: "-12" passes, while "", "+", " 5" and "1.5" do not.
bool TBookingJsonValues::TryParseDecimalInteger(QStringView a_text, int64_t& a_value) {
    a_value = 0;
    if (a_text.isEmpty()) return false;
    const qsizetype i = (a_text[0] == u'+' || a_text[0] == u'-') ? 1 : 0;
    if (i >= a_text.size()) return false;
    // Compares with ASCII '0' to '9', so digits of other scripts are refused too.
    for (qsizetype k = i; k < a_text.size(); ++k)
        if (a_text[k] < u'0' || a_text[k] > u'9') return false;
    // A sign and digits alone, read in place (through the locale's conversion a number cost as
    // much as the rest of its line) within 64 bits, as the attributes' whole numbers are.
    return TAttributesReader::TryStrToInt64(a_text, a_value);
}

int64_t TBookingJsonValues::DecimalIntegerOf(QStringView a_text) {
    int64_t v = 0;
    if (!TryParseDecimalInteger(a_text, v)) RaiseInteger(a_text);
    return v;
}

QString TBookingJsonValues::ReadText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    return v ? v->Value() : QString();
}

// A missing member gives 0, but a present empty string raises, since an empty text is not an
// integer.
int64_t TBookingJsonValues::ReadInt64(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v) return 0;
    // Objects and arrays have no text: they are no integer either.
    if (v->IsObject() || v->IsArray()) RaiseInteger(v->ClassName());
    return DecimalIntegerOf(v->Value());
}

int32_t TBookingJsonValues::ReadInteger(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t v = ReadInt64(a_jo, a_name);
    // The range is tested on the 64-bit value before narrowing: 2147483648 raises with that number
    // in the message instead of wrapping to a negative one.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        RaiseInteger(QString::number(v));
    return int32_t(v);
}

// True only for JSON true or the number 1. Other integers, such as 2, are false, as are strings,
// even "true" or "1". A number not written as a plain integer raises.
bool TBookingJsonValues::ReadBoolean(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v) return false;
    if (v->IsTrue()) return true;
    if (!v->IsNumber()) return false;
    int64_t n = 0;
    if (!TryParseDecimalInteger(v->Value(), n)) RaiseInteger(v->Value());
    return n == 1;
}

TDateTime TBookingJsonValues::ReadDateTime(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v || !(v->IsString() || v->IsNumber())) return 0;
    const QString text = v->Value();
    // A string holding the word null counts as no date, just like an empty one.
    if (text.isEmpty() || text == u"null"_s) return 0;
    return DateTimeCore::ISO8601ToDate(text, true);
}

Currency TBookingJsonValues::ReadCurrency(const TJSONObject* a_jo, const QString& a_name) {
    return TQBX_Json_ReaderBase::ReadCurrency(a_jo, a_name);
}

// Null means the member is absent; an empty array is still returned as an array. A value of
// another kind raises with the member's name and its class.
const TJSONArray* TBookingJsonValues::ReadArray(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v) return nullptr;
    const TJSONArray* ja = v->AsArray();
    if (!ja) RaiseKind(v, a_name);
    return ja;
}

const TJSONObject* TBookingJsonValues::ReadObject(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v) return nullptr;
    const TJSONObject* jo = v->AsObject();
    if (!jo) RaiseKind(v, a_name);
    return jo;
}

// -------------------------------------------------------------------------------------------------
// The flat form: the common well-formed values are read straight from their UTF-8 text; every
// other value is handed, alone in an object, to the rule above, so that answers and errors stay
// those of the document model.

namespace TBookingJsonValues_detail {

// Keeps the member's name, so the document overload finds the value and its errors name the right
// member. The caller owns the object, and it must outlive any pointer taken from it.
std::unique_ptr<TJSONObject> Solo(const TJSONView& a_value, const QString& a_name) {
    auto jo = std::make_unique<TJSONObject>();
    jo->AddPair(a_name, a_value.ToJSONValue());
    return jo;
}

// Digits with an optional sign, at most 18 of them (always in range): their value.
bool DecimalFast(std::string_view a_text, int64_t& a_value) {
    size_t i = 0;
    bool negative = false;
    if (!a_text.empty() && (a_text[0] == '+' || a_text[0] == '-')) {
        negative = a_text[0] == '-';
        i = 1;
    }
    // 18 digits reach at most 999999999999999999, below the 64-bit limit of 9223372036854775807,
    // so the loop needs no overflow test. Longer texts return false with a_value untouched and go
    // the slower way.
    if (i >= a_text.size() || a_text.size() - i > 18) return false;
    int64_t v = 0;
    for (; i < a_text.size(); ++i) {
        const char c = a_text[i];
        if (c < '0' || c > '9') return false;
        // For "-42", v becomes 4, then 42, and the sign is applied after the loop.
        v = v * 10 + (c - '0');
    }
    a_value = negative ? -v : v;
    return true;
}

// A short ASCII text as UTF-16 in a buffer of the caller, shown as a QString without a copy.
class TAsciiText {
public:
    // False for a text too long or not plain ASCII.
    bool Set(std::string_view a_text) {
        if (a_text.size() > sizeof(FBuffer) / sizeof(FBuffer[0])) return false;
        for (size_t i = 0; i < a_text.size(); ++i) {
            const auto c = static_cast<unsigned char>(a_text[i]);
            if (c >= 0x80) return false;
            FBuffer[i] = char16_t(c);
        }
        // The string points into FBuffer, so it and its shared copies hold only while this object
        // lives and until the next Set.
        FText = QString::fromRawData(reinterpret_cast<const QChar*>(FBuffer), qsizetype(a_text.size()));
        return true;
    }
    const QString& Text() const { return FText; }

private:
    char16_t FBuffer[64];
    QString FText;
};

}  // namespace TBookingJsonValues_detail

QString TBookingJsonValues::ReadText(const TJSONView& a_jo, const QString& a_name) {
    return a_jo.GetValue(a_name).Value();
}

int64_t TBookingJsonValues::ReadInt64(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    if (!v) return 0;
    int64_t n = 0;
    // A false here does not mean invalid: "9223372036854775807" has 19 digits, fails the quick
    // read and is then accepted by the document rule, while "1.5" fails both and raises.
    if ((v.IsNumber() || v.IsString()) && TBookingJsonValues_detail::DecimalFast(v.Utf8(), n)) return n;
    return ReadInt64(TBookingJsonValues_detail::Solo(v, a_name).get(), a_name);
}

int32_t TBookingJsonValues::ReadInteger(const TJSONView& a_jo, const QString& a_name) {
    const int64_t v = ReadInt64(a_jo, a_name);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        RaiseInteger(QString::number(v));
    return int32_t(v);
}

bool TBookingJsonValues::ReadBoolean(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    if (!v) return false;
    if (v.IsTrue()) return true;
    if (!v.IsNumber()) return false;
    int64_t n = 0;
    // Fractions and numbers over 18 digits fall through to the document rule, which decides
    // whether they raise.
    if (TBookingJsonValues_detail::DecimalFast(v.Utf8(), n)) return n == 1;
    return ReadBoolean(TBookingJsonValues_detail::Solo(v, a_name).get(), a_name);
}

TDateTime TBookingJsonValues::ReadDateTime(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    if (!v || !(v.IsString() || v.IsNumber())) return 0;
    const std::string_view text = v.Utf8();
    if (text.empty() || text == "null") return 0;
    TBookingJsonValues_detail::TAsciiText ascii;
    // The conversion finishes within this statement, while the buffer is still alive. Texts over
    // 64 characters or with non-ASCII ones take the same conversion from an ordinary string below.
    if (ascii.Set(text)) return DateTimeCore::ISO8601ToDate(ascii.Text(), true);
    return DateTimeCore::ISO8601ToDate(v.Value(), true);
}

Currency TBookingJsonValues::ReadCurrency(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    if (!v) return Currency();
    TBookingJsonValues_detail::TAsciiText ascii;
    Currency value;
    // Only JSON numbers are parsed here, with a point as decimal separator whatever the locale.
    // Strings and other kinds go to the document reader.
    if (v.IsNumber() && ascii.Set(v.Utf8()) && Currency::TryParse(ascii.Text(), value, QLatin1Char('.'))) return value;
    return ReadCurrency(TBookingJsonValues_detail::Solo(v, a_name).get(), a_name);
}

TJSONView TBookingJsonValues::ReadArray(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    if (!v || v.IsArray()) return v;
    (void)ReadArray(TBookingJsonValues_detail::Solo(v, a_name).get(), a_name);  // raises
    // Not reached: the value is present and no array, so the call above raises. Its result could
    // not be returned anyway, as the wrapping object is gone once that statement ends.
    return {};
}

TJSONView TBookingJsonValues::ReadObject(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    // An absent member comes back as the empty view, so callers test the result before using it.
    if (!v || v.IsObject()) return v;
    (void)ReadObject(TBookingJsonValues_detail::Solo(v, a_name).get(), a_name);  // raises
    return {};
}
