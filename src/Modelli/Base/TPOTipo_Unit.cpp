/*
 * Maps booking states and temporal states to translated texts by using the enum ordinal as an
 * index into a table of text ids.
 */
#include "Modelli/Base/TPOTipo_Unit.h"

#include <array>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Traduci_Unit.h"

namespace {

// Order must follow the enum ordinals: POTipo_Prenotazione_InAttesa is 5 and gives 1347, while 6
// reaches the size check and throws.
constexpr std::array<int, 6> kPOTipoTextIds = {594, 595, 596, 597, 598, 1347};
constexpr std::array<int, 7> kStatoTemporaleTextIds = {2875, 2876, 2877, 2878, 2879, 2880, 2881};

}  // namespace

QString TPOTipo_Helper::ToDisplayText(TPOTipo_Enum a_value) {
    const auto index = size_t(a_value);
    if (index >= kPOTipoTextIds.size()) throw Exception(ErrorMessageText());
    return TTraduci::Id(kPOTipoTextIds[index]);
}

QString TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(TPrenotazioneStatoTemporale_Enum a_value) {
    const auto index = size_t(a_value);
    if (index >= kStatoTemporaleTextIds.size()) throw Exception(ErrorMessageText());
    return TTraduci::Id(kStatoTemporaleTextIds[index]);
}
