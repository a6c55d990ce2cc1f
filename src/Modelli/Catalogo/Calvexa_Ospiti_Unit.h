#pragma once
// The vocabulary of the guests of a booking: the kind of party, with its display text, and the
// generic guest, who is known only by name and has no customer id.

#include <QString>
#include <cstdint>

// Stored by its ordinal (the bookings' "OspiteTipo"): never reorder.
enum class TOspiteTipo_Enum : uint8_t {
    OspiteTipo_NON_SPECIFICATO = 0,
    OspiteTipo_Singolo = 1,
    OspiteTipo_Coppia = 2,
    OspiteTipo_Famiglia = 3,
    OspiteTipo_Gruppo = 4,
};

struct TOspiteTipo_Helper {
    TOspiteTipo_Helper() = delete;
    // Texts 2406 to 2410 by ordinal; a value outside the enumeration shows as text 2406.
    static QString ToDisplayText(TOspiteTipo_Enum a_value);
};

struct TOspiteGenerico_Helper {
    TOspiteGenerico_Helper() = delete;
    // Exactly the empty id: a blank or an all-zero GUID is not a generic guest.
    [[nodiscard]] static bool IsOspiteGenericoId(const QString& a_ospiteId);
};
