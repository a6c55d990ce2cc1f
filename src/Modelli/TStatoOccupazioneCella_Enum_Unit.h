#pragma once
// The occupancy state of one spot for the observed day or half day. Ordinals are stored.

#include <cstdint>

enum class TStatoOccupazioneCella_Enum : uint8_t {
    StatoOccupazioneCella_Libera = 0,
    StatoOccupazioneCella_Occupata_SoloMattina = 1,
    StatoOccupazioneCella_Occupata_SoloPomeriggio = 2,
    StatoOccupazioneCella_Occupata_GiornoIntero = 3,
};
