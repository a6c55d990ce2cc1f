#pragma once
// A set of periods of whole days tested for gaps: whether together they cover every day from
// the earliest first day to the latest last day (overlaps allowed, order of adding ignored).

#include <cstdint>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

struct TDeterminaSeGGConsecutiviHelper_Item {
    TDateTime DataIniziale = 0;
    TDateTime DataFinale = 0;
    int32_t NumeroDiGG = 0;
};

class TDeterminaSeGGConsecutiviHelper {
public:
    void Clear();
    int Count() const { return int(FList.size()); }
    int32_t TotaleGG() const { return FTotaleGG; }
    // Both days given; the days between them (both included) counted.
    void Add_From_To(TDateTime a_dtStart, TDateTime a_dtEnd);
    // The first day and the days; the last day derived.
    void Add_From_GG(TDateTime a_dtStart, int32_t a_gg);
    // Earliest first day and latest last day without time (0 and 0 when empty); the number of items.
    int32_t GetDateMinMax(TDateTime& a_min, TDateTime& a_max) const;
    // Items are counted by their days, not by their last day.
    [[nodiscard]] bool DeterminaSeSonoConsecutivi() const;

private:
    std::vector<TDeterminaSeGGConsecutiviHelper_Item> FList;
    int32_t FTotaleGG = 0;
};
