#pragma once
// Where the tableau repeats its day header: never, every N rows, or at every new physical row.

#include <cstdint>

enum class TBeachTableau_CalendarDrawMode_Enum : int32_t {
    bt_cdm_NonDisegnare = 0,
    bt_cdm_DisegnaOgniNRighe = 1,
    bt_cdm_DisegnaOgniFila = 2,
};

class TBeachTableauCfg {
public:
    TBeachTableau_CalendarDrawMode_Enum FCalendarDrawMode = TBeachTableau_CalendarDrawMode_Enum::bt_cdm_DisegnaOgniFila;
    int32_t FCalendarDraw_Rows = 10;
};
