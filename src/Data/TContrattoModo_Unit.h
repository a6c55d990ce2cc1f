#pragma once
// How a customer's entry contract is checked at the entrance; ordinals are stored, never reorder.

#include <cstdint>

enum class TContrattoModo_Enum : int32_t {
    ContrattoModo_NON_SPECIFICATO = 0,
    ContrattoModo_Da_A = 1,                        // a date interval
    ContrattoModo_A_Scalare = 2,                   // entries used up one by one
    ContrattoModo_Da_A_e_A_Scalare = 3,            // both
    ContrattoModo_Nessun_Controllo = 4,            // no control
    ContrattoModo_DaImpostareInSedeDiCheckIn = 5,  // to be agreed at check-in
    ContrattoModo_IngressoVietato = 6,             // entry forbidden, card disabled
};
