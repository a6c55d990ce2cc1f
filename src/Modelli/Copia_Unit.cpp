/*
 * Collects copied cells with their periods and day counts, totals them, and offers one list shared
 * by the whole process.
 */
#include "Modelli/Copia_Unit.h"

#include <algorithm>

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
    // Starting from 0 makes an empty list return 0; the time of day is dropped before comparing.
    TDateTime m = 0;
    for (const auto& it : FList) m = std::max(m, DateTimeCore::DateOf(it.DataFinale));
    return m;
}

TCopia_List& TCopia_Manager::Copia() {
    static TCopia_List list;
    return list;
}
