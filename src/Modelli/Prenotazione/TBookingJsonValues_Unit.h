#pragma once
// How the booking document and its nested objects (purchases, customer) read a member back:
// one rule per kind of field, shared by every reader of a booking, so that the same text is
// read the same way everywhere. A member is the first of that exact name; "missing" means no
// member of that name. A value a rule cannot read raises EConvertError: the reader that called
// it decides whether that fails the whole booking (it always does for the booking readers).

#include <QString>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/Exception_Unit.h"

class TJSONArray;
class TJSONObject;
class TJSONView;

struct TBookingJsonValues {
    TBookingJsonValues() = delete;

    // The text of the value whatever its kind (a number its digits, true "true", null "null");
    // "" when missing, for an object or an array.
    static QString ReadText(const TJSONObject* a_jo, const QString& a_name);
    // The value's text as a decimal integer (optional sign, digits only: "2" and 2 give 2; 2.0,
    // "x", true and "" raise); 0 when missing. Out of the 32-bit range raises.
    static int32_t ReadInteger(const TJSONObject* a_jo, const QString& a_name);
    static int64_t ReadInt64(const TJSONObject* a_jo, const QString& a_name);
    // True for the number 1 and the literal true; false for any other whole number, any other
    // literal, a string, an object or a missing member; a number that is not a decimal integer
    // (1.0, 1e0) raises.
    static bool ReadBoolean(const TJSONObject* a_jo, const QString& a_name);
    // A string (or the digits of a number) read as ISO 8601 in UTC: a text ending in "Z" comes
    // back exactly as written. 0 when missing, "", "null", or any other kind; an invalid text raises.
    static TDateTime ReadDateTime(const TJSONObject* a_jo, const QString& a_name);
    // A number (or a string holding one, written with "."), exact to the ten-thousandth with
    // further decimals rounded half to even; 0 when missing; anything else, or out of range, raises.
    static Currency ReadCurrency(const TJSONObject* a_jo, const QString& a_name);

    // A member that must be an array or an object: null when missing; any other kind raises
    // EConvertError (the name in quotes, "is", the kind found).
    static const TJSONArray* ReadArray(const TJSONObject* a_jo, const QString& a_name);
    static const TJSONObject* ReadObject(const TJSONObject* a_jo, const QString& a_name);

    // The same rules over a document read into the flat form (QBX_JSONView_Unit.h): the same
    // answers, the same errors.
    static QString ReadText(const TJSONView& a_jo, const QString& a_name);
    static int32_t ReadInteger(const TJSONView& a_jo, const QString& a_name);
    static int64_t ReadInt64(const TJSONView& a_jo, const QString& a_name);
    static bool ReadBoolean(const TJSONView& a_jo, const QString& a_name);
    static TDateTime ReadDateTime(const TJSONView& a_jo, const QString& a_name);
    static Currency ReadCurrency(const TJSONView& a_jo, const QString& a_name);
    // A missing value when missing.
    static TJSONView ReadArray(const TJSONView& a_jo, const QString& a_name);
    static TJSONView ReadObject(const TJSONView& a_jo, const QString& a_name);

    // An enumeration stored as its ordinal: ReadInteger, refused (raised) when it does not fit
    // the enumeration's underlying type.
    template <class E, class O>
    requires std::is_enum_v<E>
    static E ReadEnum(const O& a_jo, const QString& a_name) {
        using U = std::underlying_type_t<E>;
        const int64_t v = ReadInt64(a_jo, a_name);
        if (v < int64_t(std::numeric_limits<U>::min()) || v > int64_t(std::numeric_limits<U>::max()))
            throw EConvertError(QStringLiteral("'") + QString::number(v) + QStringLiteral("' is not a valid ordinal"));
        return static_cast<E>(static_cast<U>(v));
    }

    // A decimal integer text (optional sign, digits, nothing else); false for anything else or
    // out of range.
    [[nodiscard]] static bool TryParseDecimalInteger(QStringView a_text, int64_t& a_value);
    // As above; raises EConvertError.
    static int64_t DecimalIntegerOf(QStringView a_text);
};
