#pragma once
// What the choice of a spot on the beach map is for; the ordinal is what the callers pass.
#include <cstdint>

enum class TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum : int32_t {
    supnsf_SelezionaIlPostoDaAggiungere = 0,  // the spot of a new booking
    supnsf_SpostaPosto = 1,                   // the spot a booked spot moves to
};
