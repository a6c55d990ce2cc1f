/*
 * Reads typed values out of a JSON object by member name, for callers that accept missing members.
 * A null object or an absent member gives a neutral result such as empty text, 0, false or a null
 * pointer, while a member of the wrong kind raises in the integer, array and object readers.
 * Integer text goes through one strict decimal parser, which ReadInt64, ReadInteger and
 * ReadBoolean share, so they agree on what counts as a whole number.
 */
#include "TBookingJsonValues_Unit.h"

#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "QBX_JSON_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const TJSONValue* TBookingJsonValues_Member(const TJSONObject* a_jo, const QString& a_name) {
    return a_jo ? a_jo->GetValue(a_name) : nullptr;
}

[[noreturn]] void RaiseKind(const TJSONValue* a_value, const QString& a_name) {
    throw EConvertError(Format(u"\"%s\" is %s"_s, {a_name, a_value->ClassName()}));
}

[[noreturn]] void RaiseInteger(const QString& a_text) {
    throw EConvertError(u"'"_s + a_text + u"' is not a valid integer value"_s);
}

}  // namespace

// An optional sign followed by digits 0 to 9 and nothing else: "-12" gives -12, while "1.0", "1e3"
// and a lone "+" are refused. On failure a_value is left at 0.
bool TBookingJsonValues::TryParseDecimalInteger(const QString& a_text, int64_t& a_value) {
    a_value = 0;
    if (a_text.isEmpty()) return false;
    qsizetype i = (a_text[0] == u'+' || a_text[0] == u'-') ? 1 : 0;
    if (i >= a_text.size()) return false;
    // toLongLong alone would also accept surrounding white space, so " 12" has to be turned away
    // here.
    for (qsizetype k = i; k < a_text.size(); ++k)
        if (a_text[k] < u'0' || a_text[k] > u'9') return false;
    bool ok = false;
    const qlonglong v = a_text.toLongLong(&ok, 10);
    // Digits alone can still be out of range: 9223372036854775808 is one past the largest int64_t
    // and fails here.
    if (!ok) return false;
    a_value = v;
    return true;
}

int64_t TBookingJsonValues::DecimalIntegerOf(const QString& a_text) {
    int64_t v = 0;
    if (!TryParseDecimalInteger(a_text, v)) RaiseInteger(a_text);
    return v;
}

QString TBookingJsonValues::ReadText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    return v ? v->Value() : QString();
}

int64_t TBookingJsonValues::ReadInt64(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v) return 0;
    // Objects and arrays have no text: they are no integer either.
    if (v->IsObject() || v->IsArray()) RaiseInteger(v->ClassName());
    return DecimalIntegerOf(v->Value());
}

int32_t TBookingJsonValues::ReadInteger(const TJSONObject* a_jo, const QString& a_name) {
    const int64_t v = ReadInt64(a_jo, a_name);
    // Checked while still 64 bits wide: 2147483648 raises instead of wrapping to a negative
    // number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        RaiseInteger(QString::number(v));
    return int32_t(v);
}

bool TBookingJsonValues::ReadBoolean(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v) return false;
    if (v->IsTrue()) return true;
    // Kinds other than true and numbers read as false without raising; a number whose text is not
    // a plain integer does raise.
    if (!v->IsNumber()) return false;
    int64_t n = 0;
    if (!TryParseDecimalInteger(v->Value(), n)) RaiseInteger(v->Value());
    // 1 is the one number that means true: 0, 2 and -1 are all false.
    return n == 1;
}

TDateTime TBookingJsonValues::ReadDateTime(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v || !(v->IsString() || v->IsNumber())) return 0;
    const QString text = v->Value();
    // The text "null" counts as no date, like an empty one, and never reaches the ISO parser.
    if (text.isEmpty() || text == u"null"_s) return 0;
    return DateTimeCore::ISO8601ToDate(text, true);
}

Currency TBookingJsonValues::ReadCurrency(const TJSONObject* a_jo, const QString& a_name) {
    return TQBX_Json_ReaderBase::ReadCurrency(a_jo, a_name);
}

const TJSONArray* TBookingJsonValues::ReadArray(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = TBookingJsonValues_Member(a_jo, a_name);
    if (!v) return nullptr;
    const TJSONArray* ja = v->AsArray();
    // Absent is allowed and gives null, but a member of another kind raises, so a caller can take
    // null to mean "not there".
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
