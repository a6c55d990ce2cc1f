/*
 * Turns a guest kind into its translated text by using the ordinal as table index, and recognises
 * a generic guest by the empty id.
 */
#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"

#include <array>

#include "Foundation/Traduci_Unit.h"

QString TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum a_value) {
    static constexpr std::array<int, 5> kTesti = {2406, 2407, 2408, 2409, 2410};
    const auto ordinal = size_t(a_value);
    return TTraduci::Id(ordinal < kTesti.size() ? kTesti[ordinal] : kTesti[0]);
}

bool TOspiteGenerico_Helper::IsOspiteGenericoId(const QString& a_ospiteId) { return a_ospiteId.isEmpty(); }
