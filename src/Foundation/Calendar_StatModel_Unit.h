#pragma once
// The occupancy percentage per day that the calendar can show as a bar in each day cell.

#include <QHash>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TCalendar_Stat_perDay {
public:
    // Files the percentage under the whole day of ADate. A day already present keeps its first
    // value and the call answers false.
    bool Add(TDateTime ADate, int32_t AValue);
    [[nodiscard]] bool Find_byDate(TDateTime ADate, int32_t& AValue) const;
    int32_t Count() const { return int32_t(FItems.size()); }

    // The bar colour of a percentage (ARGB, semi-transparent).
    static uint32_t GetBarColor(int32_t AValue);

private:
    QHash<int32_t, int32_t> FItems;
};
