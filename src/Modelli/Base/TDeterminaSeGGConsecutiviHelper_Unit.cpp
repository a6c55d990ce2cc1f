/*
 * Collects periods with their day counts and looks for gaps by marking each covered day in a table
 * that spans the earliest to the latest day.
 */
#include "Modelli/Base/TDeterminaSeGGConsecutiviHelper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Foundation/Date_Utilita_Unit.h"

void TDeterminaSeGGConsecutiviHelper::Clear() {
    FList.clear();
    FTotaleGG = 0;
}

void TDeterminaSeGGConsecutiviHelper::Add_From_To(TDateTime a_dtStart, TDateTime a_dtEnd) {
    const int32_t gg = TDateUtils::ToGG(a_dtStart, a_dtEnd);
    FList.push_back({a_dtStart, a_dtEnd, gg});
    // Overlapping days are counted once per period: days 1-3 and 2-4 total 6.
    FTotaleGG += gg;
}

void TDeterminaSeGGConsecutiviHelper::Add_From_GG(TDateTime a_dtStart, int32_t a_gg) {
    FList.push_back({a_dtStart, TDateUtils::GetDateEnd(a_dtStart, a_gg), a_gg});
    FTotaleGG += a_gg;
}

int32_t TDeterminaSeGGConsecutiviHelper::GetDateMinMax(TDateTime& a_min, TDateTime& a_max) const {
    a_min = 0;
    a_max = 0;
    bool first = true;
    for (const auto& it : FList) {
        const TDateTime da = DateTimeCore::DateOf(it.DataIniziale);
        const TDateTime a = DateTimeCore::DateOf(it.DataFinale);
        // The first item sets both bounds, since the initial 0 would otherwise win every minimum.
        if (first) {
            a_min = da;
            a_max = a;
            first = false;
        } else {
            a_min = std::min(a_min, da);
            a_max = std::max(a_max, a);
        }
    }
    return int32_t(FList.size());
}

bool TDeterminaSeGGConsecutiviHelper::DeterminaSeSonoConsecutivi() const {
    TDateTime minimo = 0;
    TDateTime massimo = 0;
    GetDateMinMax(minimo, massimo);
    const int32_t span = TDateUtils::ToGG(minimo, massimo);
    // With one or two days there is no day between the ends that could be missing; an empty list
    // also ends here.
    if (span <= 2) return true;
    std::vector<bool> coperti(size_t(span), false);
    for (const auto& it : FList) {
        const int32_t daInizio = TDateUtils::ToGG(it.DataIniziale, minimo);
        if (daInizio <= 0) continue;
        // The count includes both ends, so a period starting on the earliest day gives 1 and index
        // 0. Days 1-3 and 5-6 span 6 and leave index 3 unmarked, hence a gap.
        const int32_t offset = daInizio - 1;
        for (int32_t i = offset; i < offset + it.NumeroDiGG && i < span; ++i) coperti[size_t(i)] = true;
    }
    return std::all_of(coperti.begin(), coperti.end(), [](bool b) { return b; });
}
