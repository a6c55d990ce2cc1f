#pragma once
// Commands that a part of the booking card sends to the card. Ordinals are the card's contract:
// never renumber.

#include <cstdint>
#include <functional>

enum class TSchedaPrenotazione_ComandoEnum : int32_t {
    spc_AggiungiPosto_SelezionaUnPostoDaSpiaggia = 11,  // let the operator pick a spot or resource to add
};

using TSchedaPrenotazione_ComandoProc = std::function<void(TSchedaPrenotazione_ComandoEnum a_cmd)>;
