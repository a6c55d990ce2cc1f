/*
 * Parses JSON into a tree of owned nodes, lets callers read and change it, and writes it back as
 * compact ASCII text. ParseJSONValue strips a byte-order mark and runs RapidJSON, whose events
 * TDomBuilder turns into nodes; a failure of any kind gives null instead of a partial tree.
 * Numbers keep their text and are converted only when asked for, so large or long values lose
 * nothing on the way through. Objects and arrays own their children, and the pointers handed out
 * by the getters are borrowed.
 */
#include "Foundation/QBX_JSONValue_Unit.h"

#include <cstring>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "Foundation/Exception_Unit.h"

#include "Foundation/QBX_RapidJSON_Unit.h"

using namespace Qt::StringLiterals;

// The parser builds numbers straight from RapidJSON's number text, already checked.
struct TJSONNumber_Access {
    // Makes no check: callers pass text that RapidJSON or IsJSONNumberText has accepted, or that
    // of an existing number. WriteValue puts this text into the output unquoted, so a bad one
    // would spoil the whole document.
    static std::unique_ptr<TJSONNumber> Make(QString a_text) {
        return std::unique_ptr<TJSONNumber>(new TJSONNumber(TJSONNumber::TrustedText{}, std::move(a_text)));
    }
};

namespace {

// ---------------------------------------------------------------------------------------------
// Number texts

// A JSON number split into sign, significant digits (no leading zeros, "0" for zero) and the
// power of ten they are scaled by.
struct DecimalParts {
    // The value is digits times ten to the exponent: "-12.50" is held as negative, "125" and -1,
    // and "1200" as "12" and 2.
    bool negative = false;
    QByteArray digits;
    int64_t exponent = 0;
};

// Limited to ASCII on purpose: QChar::isDigit also accepts the digits of other scripts, which JSON
// does not.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Walks the JSON grammar once from left to right: optional minus, whole part, optional fraction,
// optional exponent. A part that has begun must have at least one digit, so "1." and "1e+" are
// refused.
bool IsJSONNumberText(const QString& t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && t[i] == u'-') ++i;
    if (i >= n) return false;
    // A leading zero is the entire whole part, so "012" stops at the 1 and fails the final test.
    if (t[i] == u'0') {
        ++i;
    } else if (t[i] >= u'1' && t[i] <= u'9') {
        while (i < n && IsDigit(t[i])) ++i;
    } else {
        return false;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        if (i >= n || !IsDigit(t[i])) return false;
        while (i < n && IsDigit(t[i])) ++i;
    }
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        if (i >= n || !IsDigit(t[i])) return false;
        while (i < n && IsDigit(t[i])) ++i;
    }
    // Anything left over, even a trailing blank, makes the text invalid.
    return i == n;
}

// The text must be a valid JSON number.
DecimalParts SplitNumber(const QString& t) {
    DecimalParts p;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && t[i] == u'-') {
        p.negative = true;
        ++i;
    }
    int64_t fracDigits = 0;
    bool inFraction = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (IsDigit(c)) {
            // Zeros before the first significant digit are dropped, also behind the point, but
            // there they still count as fraction digits: "0.05" gives "5" with two of them, hence
            // exponent -2.
            if (!(p.digits.isEmpty() && c == u'0')) p.digits += char(c.unicode());
            if (inFraction) ++fracDigits;
        } else if (c == u'.') {
            inFraction = true;
        } else {
            break;
        }
    }
    int64_t exp = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool expNeg = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            expNeg = t[i] == u'-';
            ++i;
        }
        for (; i < n && IsDigit(t[i]); ++i) {
            // Stops growing once it has reached 10^9, so an exponent of any length stays below
            // 10^10 and cannot overflow.
            if (exp < 1000000000) exp = exp * 10 + (t[i].unicode() - u'0');
        }
        if (expNeg) exp = -exp;
    }
    // Each fraction digit lowers the scale by one: "1.5e3" has the digits "15" and the exponent 3
    // - 1 = 2, which is 1500.
    p.exponent = exp - fracDigits;
    // Every spelling of zero, such as "0.000e7", ends up as "0" with exponent 0; only the sign is
    // kept.
    if (p.digits.isEmpty()) {
        p.digits = "0";
        p.exponent = 0;
    } else {
        // Trailing zeros move into the exponent: "10.0" goes from "100" and -1 to "1" and 1.
        // WholeMagnitude relies on this to recognise whole numbers.
        while (p.digits.size() > 1 && p.digits.endsWith('0')) {
            p.digits.chop(1);
            ++p.exponent;
        }
    }
    return p;
}

// The whole number |value| of the parts when it is one and fits 128 bits below 10^20.
bool WholeMagnitude(const DecimalParts& p, unsigned __int128& a_mag) {
    a_mag = 0;
    if (p.digits == "0") return true;
    // The last digit is not zero after SplitNumber, so a negative exponent means a real fraction.
    if (p.exponent < 0) return false;
    // Twenty digits cover the largest unsigned 64-bit value and fit easily in 128 bits. The test
    // also bounds the loops below: "1e999999999" leaves here instead of multiplying that many
    // times.
    if (p.digits.size() + p.exponent > 20) return false;
    for (char c : p.digits) a_mag = a_mag * 10 + unsigned(c - '0');
    for (int64_t k = 0; k < p.exponent; ++k) a_mag *= 10;
    return true;
}

// General format with the shortest digits that read back as the same double: fixed for
// 1e-5 <= |x| < 1e17, else d.dddE+n. "." as separator whatever the locale.
QString GeneralDoubleText(double a_value) {
    // The shortest scientific form of a double takes at most 24 characters, so the buffer is large
    // enough.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof(buf), a_value, std::chars_format::scientific);
    const std::string sci(buf, r.ptr);  // [-]d[.ddd]e[+-]XX
    // The value must be finite: infinity and NaN have no exponent to cut at. The TJSONNumber
    // constructor refuses them before calling.
    const size_t ePos = sci.find('e');
    std::string mant = sci.substr(0, ePos);
    const int exp10 = std::stoi(sci.substr(ePos + 1));
    bool neg = false;
    if (!mant.empty() && mant[0] == '-') {
        neg = true;
        mant.erase(0, 1);
    }
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    std::string out = neg ? "-" : "";
    if (exp10 >= -5 && exp10 < 17) {
        if (exp10 >= 0) {
            const size_t intLen = size_t(exp10) + 1;
            if (digits.size() <= intLen) {
                // Fills up to the units place: 1200 arrives as "12" with exponent 3, so the whole
                // part has 4 digits and two zeros are added.
                out += digits + std::string(intLen - digits.size(), '0');
            } else {
                // 12.5 arrives as "125" with exponent 1, so the point goes after two digits.
                out += digits.substr(0, intLen) + "." + digits.substr(intLen);
            }
        } else {
            // 0.00012 arrives as "12" with exponent -4, which puts three zeros between the point
            // and the digits.
            out += "0." + std::string(size_t(-exp10 - 1), '0') + digits;
        }
    } else {
        // Outside the fixed range one digit stands before the point: 1.5e20 gives "1.5E+20", and
        // 1e17 gives "1E+17" without a point.
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            // Appended piece by piece: GCC 12 reports a "." + string temporary as an overlap.
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += "E";
        out += exp10 < 0 ? "-" : "+";
        out += std::to_string(exp10 < 0 ? -exp10 : exp10);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

// ---------------------------------------------------------------------------------------------
// Writing

void AppendEscape(QString& out, char16_t a_unit) {
    static const char kHex[] = "0123456789ABCDEF";
    out += u"\\u"_s;
    out += QLatin1Char(kHex[(a_unit >> 12) & 0xF]);
    out += QLatin1Char(kHex[(a_unit >> 8) & 0xF]);
    out += QLatin1Char(kHex[(a_unit >> 4) & 0xF]);
    out += QLatin1Char(kHex[a_unit & 0xF]);
}

void WriteString(const QString& a_text, QString& out) {
    out += QLatin1Char('"');
    const qsizetype n = a_text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = a_text[i].unicode();
        if (c == u'"') {
            out += u"\\\""_s;
        } else if (c == u'\\') {
            out += u"\\\\"_s;
        } else if (c >= 0x20 && c <= 0x7F) {
            out += QChar(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(a_text[i + 1].unicode())) {
            AppendEscape(out, c);
            AppendEscape(out, a_text[i + 1].unicode());
            // Skips the low half just written; the next round would otherwise see it as unpaired
            // and add a replacement character.
            ++i;
        } else if (QChar::isSurrogate(c)) {
            AppendEscape(out, 0xFFFD);  // an unpaired half would make the text unreadable
        } else {
            AppendEscape(out, c);
        }
    }
    out += QLatin1Char('"');
}

// Appends to one shared string and calls itself once for each nesting level, a depth that
// TDomBuilder limits for parsed trees.
void WriteValue(const TJSONValue& a_value, QString& out) {
    switch (a_value.GetKind()) {
        case TJSONValue::Kind::Object: {
            const TJSONObject& o = *a_value.AsObject();
            out += QLatin1Char('{');
            bool first = true;
            // Pairs come out in the order they are held, and repeated names are all written.
            for (const TJSONPair& p : o) {
                if (!first) out += QLatin1Char(',');
                first = false;
                WriteString(p.Name(), out);
                out += QLatin1Char(':');
                // The dereference needs a value in every pair: the TJSONPair constructor and
                // SetJsonValue replace null by a TJSONNull.
                WriteValue(*p.JsonValue(), out);
            }
            out += QLatin1Char('}');
            break;
        }
        case TJSONValue::Kind::Array: {
            const TJSONArray& a = *a_value.AsArray();
            out += QLatin1Char('[');
            bool first = true;
            for (const TJSONValue* v : a) {
                if (!first) out += QLatin1Char(',');
                first = false;
                WriteValue(*v, out);
            }
            out += QLatin1Char(']');
            break;
        }
        case TJSONValue::Kind::String:
            WriteString(a_value.AsString()->Text(), out);
            break;
        case TJSONValue::Kind::Number:
            // The stored text goes out unchanged, so a parsed "1.50" is written as "1.50" again.
            out += a_value.AsNumber()->Text();
            break;
        case TJSONValue::Kind::True:
            out += u"true"_s;
            break;
        case TJSONValue::Kind::False:
            out += u"false"_s;
            break;
        case TJSONValue::Kind::Null:
            out += u"null"_s;
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Parsing

// Builds the document from RapidJSON's events. The reader works on UTF-8 in and out (its most
// used and tested form; its number-text copy is not safe between encodings of different width).
class TDomBuilder {
public:
    typedef char Ch;
    typedef rj::SizeType SizeType;

    // As with all these events, false makes the reader stop with an error, and ParseUtf8 then
    // returns null.
    bool Null() { return Put(std::make_unique<TJSONNull>()); }
    bool Bool(bool b) { return Put(TJSONObject::MakeBoolean(b)); }
    // Numbers all arrive as RawNumber (numbers-as-strings mode).
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const Ch* s, SizeType n, bool) { return Put(TJSONNumber_Access::Make(Text(s, n))); }
    bool String(const Ch* s, SizeType n, bool) {
        if (HasEscapedLoneSurrogate(s, n)) return false;
        return Put(std::make_unique<TJSONString>(Text(s, n)));
    }
    bool Key(const Ch* s, SizeType n, bool) {
        if (HasEscapedLoneSurrogate(s, n)) return false;
        // Waits here for the value that follows. Names inside a nested object may overwrite it,
        // because that object was already added under its own name when it started.
        FKey = Text(s, n);
        return true;
    }
    bool StartObject() {
        auto o = std::make_unique<TJSONObject>();
        // The raw pointer is taken before the node is moved away and stays valid, since moving a
        // unique_ptr leaves the node where it is.
        TJSONValue* p = o.get();
        // The order matters: Put attaches the new object to the container on top of the stack, and
        // Push then makes the new object the top. Reversed, it would be added to itself.
        return Put(std::move(o)) && Push(p);
    }
    bool EndObject(SizeType) {
        FStack.pop_back();
        return true;
    }
    bool StartArray() {
        auto a = std::make_unique<TJSONArray>();
        TJSONValue* p = a.get();
        return Put(std::move(a)) && Push(p);
    }
    bool EndArray(SizeType) {
        FStack.pop_back();
        return true;
    }

    // Leaves the builder without a root, so it is called once, after a parse without errors.
    std::unique_ptr<TJSONValue> TakeRoot() { return std::move(FRoot); }

private:
    // QString::fromUtf8 drops a leading byte-order mark: a text or a name that begins with
    // U+FEFF keeps it here, as the flat view keeps it.
    static QString Text(const Ch* s, SizeType n) {
        qsizetype len = qsizetype(n);
        if (len < 3 || std::memcmp(s, "\xEF\xBB\xBF", 3) != 0) return QString::fromUtf8(s, len);
        QString out;
        // Takes the whole run of leading marks, because fromUtf8 would drop the next one if the
        // rest still began with it.
        for (; len >= 3 && std::memcmp(s, "\xEF\xBB\xBF", 3) == 0; s += 3, len -= 3) out += QChar(0xFEFF);
        return out + QString::fromUtf8(s, len);
    }
    // The input was validated as UTF-8, so a surrogate in the output (ED A0..BF) can only come
    // from a \u escape of half a pair: RapidJSON combines whole pairs and lets a lone low
    // half through.
    static bool HasEscapedLoneSurrogate(const Ch* s, SizeType n) {
        for (SizeType i = 0; i + 1 < n; ++i)
            if (static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;
        return false;
    }

    bool Put(std::unique_ptr<TJSONValue> a_value) {
        // With no container open the value is the root, and there can be only one.
        if (FStack.empty()) {
            if (FRoot) return false;
            FRoot = std::move(a_value);
            return true;
        }
        TJSONValue* top = FStack.back();
        // Only objects and arrays are pushed, so a top that is not an object is an array. AddPair
        // does not look for an equal name, so duplicates in the text are all kept.
        if (TJSONObject* o = top->AsObject())
            o->AddPair(FKey, std::move(a_value));
        else
            top->AsArray()->Add(std::move(a_value));
        return true;
    }
    bool Push(TJSONValue* a_container) {
        // Exactly kMaxNestingDepth containers may be open at once; one more fails the parse. The
        // limit matters beyond parsing, because writing, cloning and destroying a tree all recurse
        // through its levels.
        if (FStack.size() >= size_t(TJSONValue::kMaxNestingDepth)) return false;
        FStack.push_back(a_container);
        return true;
    }

    std::unique_ptr<TJSONValue> FRoot;
    std::vector<TJSONValue*> FStack;
    QString FKey;
};

// The text without byte-order mark.
std::unique_ptr<TJSONValue> ParseUtf8(QByteArrayView a_bytes) {
    // A zero byte is never valid JSON, and RapidJSON would take it for the end of the text.
    if (a_bytes.contains('\0')) return nullptr;
    // An exception while the tree is built, such as a failed allocation, also ends as null, and
    // the nodes made so far are freed with the handler.
    try {
        rj::MemoryStream stream(a_bytes.data(), size_t(a_bytes.size()));
        TDomBuilder handler;
        rj::GenericReader<rj::UTF8<char>, rj::UTF8<char>> reader;
        // The iterative mode keeps deep input off the call stack, and numbers as strings preserve
        // every digit. Validation is needed because fromUtf8 would silently replace bad bytes, and
        // because HasEscapedLoneSurrogate assumes valid input. Text after the root value is an
        // error, as no flag tells the reader to stop there.
        constexpr unsigned kFlags =
            rj::kParseIterativeFlag | rj::kParseNumbersAsStringsFlag | rj::kParseValidateEncodingFlag;
        const rj::ParseResult r = reader.Parse<kFlags>(stream, handler);
        if (r.IsError()) return nullptr;
        return handler.TakeRoot();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// TJSONValue

TJSONValue::~TJSONValue() = default;

// The answer for kinds that do not override it.
QString TJSONValue::Value() const { return QString(); }

// In these eight casts the kind decides and a mismatch gives null, so callers can test and convert
// in one step. The static_cast is correct only while each class reports its own kind.
TJSONObject* TJSONValue::AsObject() { return IsObject() ? static_cast<TJSONObject*>(this) : nullptr; }
const TJSONObject* TJSONValue::AsObject() const { return IsObject() ? static_cast<const TJSONObject*>(this) : nullptr; }
TJSONArray* TJSONValue::AsArray() { return IsArray() ? static_cast<TJSONArray*>(this) : nullptr; }
const TJSONArray* TJSONValue::AsArray() const { return IsArray() ? static_cast<const TJSONArray*>(this) : nullptr; }
TJSONString* TJSONValue::AsString() { return IsString() ? static_cast<TJSONString*>(this) : nullptr; }
const TJSONString* TJSONValue::AsString() const { return IsString() ? static_cast<const TJSONString*>(this) : nullptr; }
TJSONNumber* TJSONValue::AsNumber() { return IsNumber() ? static_cast<TJSONNumber*>(this) : nullptr; }
const TJSONNumber* TJSONValue::AsNumber() const { return IsNumber() ? static_cast<const TJSONNumber*>(this) : nullptr; }

QString TJSONValue::ToJSON() const {
    QString out;
    WriteValue(*this, out);
    return out;
}

// Latin-1 and UTF-8 agree on ASCII, and WriteString escapes everything above it, so these bytes
// are valid UTF-8.
QByteArray TJSONValue::ToJSONBytes() const { return ToJSON().toLatin1(); }

std::unique_ptr<TJSONValue> TJSONValue::ParseJSONValue(const QString& a_text) {
    QStringView text(a_text);
    if (text.startsWith(QChar(0xFEFF))) text = text.sliced(1);
    if (!text.isValidUtf16()) return nullptr;  // toUtf8 would silently replace the lone halves
    // The temporary UTF-8 bytes live until ParseUtf8 returns, and the tree keeps no reference to
    // them.
    return ParseUtf8(text.toUtf8());
}

std::unique_ptr<TJSONValue> TJSONValue::ParseJSONValue(const QByteArray& a_utf8) {
    QByteArrayView bytes(a_utf8);
    // Only one mark is removed; a second one is left for the parser to refuse.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    return ParseUtf8(bytes);
}

// -------------------------------------------------------------------------------------------------
// Scalars

QString TJSONString::ClassName() const { return u"TJSONString"_s; }
std::unique_ptr<TJSONValue> TJSONString::Clone() const { return std::make_unique<TJSONString>(FValue); }

TJSONNumber::TJSONNumber(double a_value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(a_value)) throw EConvertError(u"Invalid floating point value for a JSON number"_s);
    FText = GeneralDoubleText(a_value);
}

// The amount becomes text without passing through a double, and the point is fixed whatever the
// locale.
TJSONNumber::TJSONNumber(Currency a_value) : FText(a_value.ToString(QLatin1Char('.'))) {}

// The spelling is kept as given, so "1e3" stays "1e3" when written. An invalid text gives null and
// no exception.
std::unique_ptr<TJSONNumber> TJSONNumber::FromText(const QString& a_text) {
    if (!IsJSONNumberText(a_text)) return nullptr;
    return TJSONNumber_Access::Make(a_text);
}

bool TJSONNumber::IsValidNumberText(const QString& a_text) { return IsJSONNumberText(a_text); }

QString TJSONNumber::ClassName() const { return u"TJSONNumber"_s; }
std::unique_ptr<TJSONValue> TJSONNumber::Clone() const { return TJSONNumber_Access::Make(FText); }

// Judges the value and not the spelling: "1e3" and "10.0" are accepted as 1000 and 10, "1.5" is
// refused. On failure a_value is 0.
bool TJSONNumber::TryAsInt64(int64_t& a_value) const {
    a_value = 0;
    const DecimalParts p = SplitNumber(FText);
    unsigned __int128 mag = 0;
    if (!WholeMagnitude(p, mag)) return false;
    if (p.negative) {
        // The negative side reaches one further, to 2^63, so that the smallest int64 is accepted.
        if (mag > (unsigned __int128)(std::numeric_limits<int64_t>::max()) + 1) return false;
        // Negated in 128 bits, because 2^63 has no positive int64 form.
        a_value = int64_t(-(__int128)mag);
    } else {
        if (mag > (unsigned __int128)(std::numeric_limits<int64_t>::max())) return false;
        a_value = int64_t(mag);
    }
    return true;
}

bool TJSONNumber::TryAsInt(int32_t& a_value) const {
    a_value = 0;
    int64_t v = 0;
    // Uses the 64-bit reading first, so the same spellings are accepted; only the range is
    // narrower.
    if (!TryAsInt64(v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    a_value = int32_t(v);
    return true;
}

bool TJSONNumber::TryAsUInt64(uint64_t& a_value) const {
    a_value = 0;
    const DecimalParts p = SplitNumber(FText);
    unsigned __int128 mag = 0;
    if (!WholeMagnitude(p, mag)) return false;
    // Must come before the sign test, which would refuse a negative zero.
    if (mag == 0) return true;  // "-0" too
    if (p.negative || mag > std::numeric_limits<uint64_t>::max()) return false;
    a_value = uint64_t(mag);
    return true;
}

bool TJSONNumber::TryAsDouble(double& a_value) const {
    a_value = 0;
    bool ok = false;
    // QByteArray's conversion uses the C locale, so the point is read correctly whatever the
    // user's settings.
    const double d = FText.toLatin1().toDouble(&ok);
    if (ok && std::isfinite(d)) {
        a_value = d;
        return true;
    }
    // Qt refuses an underflow; its nearest double is zero.
    const DecimalParts p = SplitNumber(FText);
    // The sum tells where the leading digit stands: "1e-400" gives -399 and becomes zero with its
    // sign, while "1e400" gives 401 and is refused.
    if (p.digits == "0" || p.exponent + p.digits.size() < -300) {
        a_value = p.negative ? -0.0 : 0.0;
        return true;
    }
    return false;
}

// Reads the decimal text directly, which avoids the binary rounding of a detour through double.
bool TJSONNumber::TryAsCurrency(Currency& a_value) const {
    return Currency::TryParse(FText, a_value, QLatin1Char('.'));
}

namespace {
// Builds messages such as "'1.5' is not a valid integer value" for the raising As functions below,
// each of which wraps its Try counterpart.
[[noreturn]] void RaiseNumber(const QString& a_text, const QString& a_what) {
    throw EConvertError(u"'"_s + a_text + u"' is not a valid "_s + a_what);
}
}  // namespace

int64_t TJSONNumber::AsInt64() const {
    int64_t v = 0;
    if (!TryAsInt64(v)) RaiseNumber(FText, u"integer value"_s);
    return v;
}

int32_t TJSONNumber::AsInt() const {
    int32_t v = 0;
    if (!TryAsInt(v)) RaiseNumber(FText, u"integer value"_s);
    return v;
}

uint64_t TJSONNumber::AsUInt64() const {
    uint64_t v = 0;
    if (!TryAsUInt64(v)) RaiseNumber(FText, u"unsigned integer value"_s);
    return v;
}

double TJSONNumber::AsDouble() const {
    double v = 0;
    if (!TryAsDouble(v)) RaiseNumber(FText, u"floating point value"_s);
    return v;
}

Currency TJSONNumber::AsCurrency() const {
    Currency v;
    if (!TryAsCurrency(v)) RaiseNumber(FText, u"currency value"_s);
    return v;
}

QString TJSONTrue::ClassName() const { return u"TJSONTrue"_s; }
std::unique_ptr<TJSONValue> TJSONTrue::Clone() const { return std::make_unique<TJSONTrue>(); }
QString TJSONTrue::Value() const { return u"true"_s; }

QString TJSONFalse::ClassName() const { return u"TJSONFalse"_s; }
std::unique_ptr<TJSONValue> TJSONFalse::Clone() const { return std::make_unique<TJSONFalse>(); }
QString TJSONFalse::Value() const { return u"false"_s; }

QString TJSONNull::ClassName() const { return u"TJSONNull"_s; }
std::unique_ptr<TJSONValue> TJSONNull::Clone() const { return std::make_unique<TJSONNull>(); }
QString TJSONNull::Value() const { return u"null"_s; }

// -------------------------------------------------------------------------------------------------
// TJSONPair

TJSONPair::TJSONPair(QString a_name, std::unique_ptr<TJSONValue> a_value)
    : FName(std::move(a_name)), FValue(a_value ? std::move(a_value) : std::make_unique<TJSONNull>()) {}

TJSONPair::~TJSONPair() = default;

void TJSONPair::SetJsonValue(std::unique_ptr<TJSONValue> a_value) {
    // The previous value is destroyed here, so pointers obtained from JsonValue before the call
    // become invalid.
    FValue = a_value ? std::move(a_value) : std::make_unique<TJSONNull>();
}

// -------------------------------------------------------------------------------------------------
// TJSONObject

TJSONObject::TJSONObject() = default;
TJSONObject::~TJSONObject() = default;

QString TJSONObject::ClassName() const { return u"TJSONObject"_s; }

std::unique_ptr<TJSONValue> TJSONObject::Clone() const { return CloneObject(); }

std::unique_ptr<TJSONObject> TJSONObject::CloneObject() const {
    auto o = std::make_unique<TJSONObject>();
    o->FPairs.reserve(FPairs.size());
    // Copies the whole subtree and keeps order and repeated names, so the clone shares no nodes
    // with the source.
    for (const TJSONPair& p : FPairs) o->FPairs.emplace_back(p.Name(), p.JsonValue()->Clone());
    return o;
}

// A linear, case-sensitive search in which the first match wins; later pairs of the same name are
// not reachable by name.
int TJSONObject::IndexOf(const QString& a_name) const {
    for (size_t i = 0; i < FPairs.size(); ++i)
        if (FPairs[i].Name() == a_name) return int(i);
    return -1;
}

// The pointer leads into FPairs, so adding or removing pairs can invalidate it. The value behind
// it is a separate allocation and stays put when pairs move.
TJSONPair* TJSONObject::Get(const QString& a_name) {
    const int i = IndexOf(a_name);
    return i < 0 ? nullptr : &FPairs[size_t(i)];
}

const TJSONPair* TJSONObject::Get(const QString& a_name) const {
    const int i = IndexOf(a_name);
    return i < 0 ? nullptr : &FPairs[size_t(i)];
}

// Null means that the name is absent; a JSON null comes back as a TJSONNull node.
TJSONValue* TJSONObject::GetValue(const QString& a_name) {
    TJSONPair* p = Get(a_name);
    return p ? p->JsonValue() : nullptr;
}

const TJSONValue* TJSONObject::GetValue(const QString& a_name) const {
    const TJSONPair* p = Get(a_name);
    return p ? p->JsonValue() : nullptr;
}

// A missing name and a value of another kind both give null, so the caller cannot tell them apart
// here.
TJSONObject* TJSONObject::GetObject(const QString& a_name) {
    TJSONValue* v = GetValue(a_name);
    return v ? v->AsObject() : nullptr;
}

const TJSONObject* TJSONObject::GetObject(const QString& a_name) const {
    const TJSONValue* v = GetValue(a_name);
    return v ? v->AsObject() : nullptr;
}

TJSONArray* TJSONObject::GetArray(const QString& a_name) {
    TJSONValue* v = GetValue(a_name);
    return v ? v->AsArray() : nullptr;
}

const TJSONArray* TJSONObject::GetArray(const QString& a_name) const {
    const TJSONValue* v = GetValue(a_name);
    return v ? v->AsArray() : nullptr;
}

// Appends without looking for the name: to replace a value, use SetJsonValue on the existing pair,
// since a second pair would stay hidden behind the first. Returns the object so that calls can be
// chained.
TJSONObject& TJSONObject::AddPair(TJSONPair a_pair) {
    FPairs.push_back(std::move(a_pair));
    return *this;
}

TJSONObject& TJSONObject::AddPair(const QString& a_name, std::unique_ptr<TJSONValue> a_value) {
    FPairs.emplace_back(a_name, std::move(a_value));
    return *this;
}

TJSONObject& TJSONObject::AddPair(const QString& a_name, const QString& a_text) {
    return AddPair(a_name, std::make_unique<TJSONString>(a_text));
}

TJSONObject& TJSONObject::AddPair(const QString& a_name, double a_value) {
    // An infinite or NaN value raises EConvertError while the number is being made, before the
    // object is changed.
    return AddPair(a_name, std::make_unique<TJSONNumber>(a_value));
}

TJSONObject& TJSONObject::AddPair(const QString& a_name, Currency a_value) {
    return AddPair(a_name, std::make_unique<TJSONNumber>(a_value));
}

// Takes out the first match only, after which a later pair of the same name becomes the one that
// is found.
std::unique_ptr<TJSONValue> TJSONObject::RemovePair(const QString& a_name) {
    const int i = IndexOf(a_name);
    return i < 0 ? nullptr : RemovePairAt(i);
}

std::unique_ptr<TJSONValue> TJSONObject::RemovePairAt(int a_index) {
    if (a_index < 0 || size_t(a_index) >= FPairs.size()) return nullptr;
    auto it = FPairs.begin() + a_index;
    // Moved out before the erase, which would otherwise destroy it; the caller now owns the value.
    std::unique_ptr<TJSONValue> v = std::move(it->FValue);
    FPairs.erase(it);
    return v;
}

void TJSONObject::Clear() { FPairs.clear(); }

// True and false are separate node classes, so this picks the class instead of storing a flag.
std::unique_ptr<TJSONValue> TJSONObject::MakeBoolean(bool a_flag) {
    if (a_flag) return std::make_unique<TJSONTrue>();
    return std::make_unique<TJSONFalse>();
}

namespace {
std::unique_ptr<TJSONObject> OnlyObject(std::unique_ptr<TJSONValue> a_value) {
    if (!a_value || !a_value->IsObject()) return nullptr;
    // Ownership passes to the narrower pointer only after the kind test; a value of another kind
    // is destroyed on the early return.
    return std::unique_ptr<TJSONObject>(static_cast<TJSONObject*>(a_value.release()));
}
}  // namespace

// Null stands for invalid text and also for valid JSON with another root, such as "[1]".
std::unique_ptr<TJSONObject> TJSONObject::ParseJSONObject(const QString& a_text) {
    return OnlyObject(ParseJSONValue(a_text));
}

std::unique_ptr<TJSONObject> TJSONObject::ParseJSONObject(const QByteArray& a_utf8) {
    return OnlyObject(ParseJSONValue(a_utf8));
}

// -------------------------------------------------------------------------------------------------
// TJSONArray

TJSONArray::TJSONArray() = default;
TJSONArray::~TJSONArray() = default;

QString TJSONArray::ClassName() const { return u"TJSONArray"_s; }

std::unique_ptr<TJSONValue> TJSONArray::Clone() const { return CloneArray(); }

std::unique_ptr<TJSONArray> TJSONArray::CloneArray() const {
    auto a = std::make_unique<TJSONArray>();
    a->FItems.reserve(FItems.size());
    for (const auto& v : FItems) a->FItems.push_back(v->Clone());
    return a;
}

TJSONArray& TJSONArray::Add(std::unique_ptr<TJSONValue> a_value) {
    // Keeps every item non-null, which WriteValue and CloneArray rely on when they dereference.
    FItems.push_back(a_value ? std::move(a_value) : std::make_unique<TJSONNull>());
    return *this;
}

TJSONArray& TJSONArray::Add(const QString& a_text) { return Add(std::make_unique<TJSONString>(a_text)); }
TJSONArray& TJSONArray::Add(double a_value) { return Add(std::make_unique<TJSONNumber>(a_value)); }
TJSONArray& TJSONArray::Add(Currency a_value) { return Add(std::make_unique<TJSONNumber>(a_value)); }

// Later items move down by one, so a loop that removes several should run from the end. An index
// out of range gives null and changes nothing.
std::unique_ptr<TJSONValue> TJSONArray::Remove(int a_index) {
    if (a_index < 0 || size_t(a_index) >= FItems.size()) return nullptr;
    std::unique_ptr<TJSONValue> v = std::move(FItems[size_t(a_index)]);
    FItems.erase(FItems.begin() + a_index);
    return v;
}

// Destroys the items with all they contain, so pointers into them become invalid.
void TJSONArray::Clear() { FItems.clear(); }
