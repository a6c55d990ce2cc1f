/*
 * Collects copied spot-and-period pairs and answers totals, date ranges and a gap check over them.
 * Each query walks the whole list again, so results follow the latest Add or Clear, and Copia
 * hands every caller the same list.
 */
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Base/TDeterminaSeGGConsecutiviHelper_Unit.h"

void TCopia_List::Add(const QString& a_cellaId, TDateTime a_dtStart, TDateTime a_dtEnd, int32_t a_gg) {
    FList.push_back({QString(), a_cellaId, a_dtStart, a_dtEnd, a_gg});
}

int32_t TCopia_List::GetTotaleGG() const {
    int32_t t = 0;
    for (const auto& it : FList) t += it.NumeroDiGG;
    return t;
}

QString TCopia_List::TotaleGG_ToString_Short(int32_t& a_gg) const {
    a_gg = GetTotaleGG();
    return QStringLiteral("%1 gg").arg(a_gg);
}

TDateTime TCopia_List::GetDateEndMax() const {
    TDateTime m = 0;
    for (const auto& it : FList) m = std::max(m, DateTimeCore::DateOf(it.DataFinale));
    return m;
}

int32_t TCopia_List::GetDateMinMax(TDateTime& a_min, TDateTime& a_max) const {
    a_min = 0;
    a_max = 0;
    bool first = true;
    for (const auto& it : FList) {
        const TDateTime da = DateTimeCore::DateOf(it.DataIniziale);
        const TDateTime a = DateTimeCore::DateOf(it.DataFinale);
        // The first item seeds both bounds; comparing with the initial 0 would pin the minimum at
        // 0. Starts 45000.5 and 44998.25 give 45000, then 44998.
        a_min = first ? da : std::min(a_min, da);
        a_max = first ? a : std::max(a_max, a);
        first = false;
    }
    return GetTotaleGG();
}

bool TCopia_List::DeterminaSeSonoConsecutivi() const {
    TDeterminaSeGGConsecutiviHelper helper;
    // The check relies on the start and the day count; DataFinale is not consulted.
    for (const auto& it : FList) helper.Add_From_GG(it.DataIniziale, it.NumeroDiGG);
    return helper.DeterminaSeSonoConsecutivi();
}

TCopia_List& TCopia_Manager::Copia() {
    static TCopia_List list;
    return list;
}
