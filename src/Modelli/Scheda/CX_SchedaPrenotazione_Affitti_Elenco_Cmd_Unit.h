#pragma once
// The commands of the booking card's rentals list, its spot popup and the tab. A spot is named by
// its progressive number in the booking, a piece of equipment by its ordinal position, never by a
// pointer: the list works on a copy. Ordinals are the list's contract: never renumber.

#include <cstdint>
#include <functional>

enum class TCX_Affitti_Cmd_Enum : int32_t {
    cxacmd_NotSpecified = 0,
    cxacmd_PSS_ModificaDate = 1,
    cxacmd_PSS_Sposta = 2,
    cxacmd_PSS_EliminaPosto = 3,
    cxacmd_RISORSA_ModificaDate = 4,
    cxacmd_RISORSA_Elimina = 5,
};

// The spot popup: a command and the spot's progressive number.
using TCX_Affitti_Popup_PSS_CmdProc = std::function<void(TCX_Affitti_Cmd_Enum a_cmd, int32_t a_pssNumeroProgressivo)>;
// The list: a command, the spot's number (0 for equipment) and the equipment's ordinal position
// (0 for a spot).
using TCX_Affitti_Elenco_CmdProc =
    std::function<void(TCX_Affitti_Cmd_Enum a_cmd, int32_t a_pssNumeroProgressivo, int32_t a_risorsaPosOrd)>;
