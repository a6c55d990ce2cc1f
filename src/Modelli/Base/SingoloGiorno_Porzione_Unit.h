#pragma once
// The part of a single day (or the longer span) that a booking covers. Ordinals are stored:
// never reorder.

enum class TSingoloGiorno_Porzione_Enum {
    SoloMattina,
    SoloPomeriggio,
    TuttoIlGiorno,
    Oggi,
    Settimanale,
    Stagionale,
};
