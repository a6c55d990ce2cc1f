#pragma once
// An empty price grid with one row per season (by start date) and numbered columns.

#include <cstdint>

#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

class TStagioni;

struct TListino_GrigliaPrezzi_Factory {
    TListino_GrigliaPrezzi_Factory() = delete;

    // a_columns of 0 or less: 10 for quantities, 8 for hours or days. Raises "Error Message" for
    // the units l_gp_c_udm_NonSpecificato and l_gp_c_udm_Speciale.
    static bool PreparaDaStagioni(const TStagioni* a_seasons, TListino_GrigliaPrezzi_Colonna_UdM_Enum a_columnUoM,
                                  int32_t a_columns, TListino_GrigliaPrezzi* a_grid);
    // The same with the seasons of the seasons file (none when it cannot be read).
    static bool PreparaDaStagioni(TListino_GrigliaPrezzi_Colonna_UdM_Enum a_columnUoM, int32_t a_columns,
                                  TListino_GrigliaPrezzi* a_grid);
};
