/*
 * Splits a total into busy and free parts with their percentages, texts and bar width.
 */
#include "Modelli/Statistiche/Stat_Bar_Values_Unit.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

TStat_Bar_Values TStat_Bar_Values::Calcola(int32_t ACount, int32_t ACountBusy) {
    TStat_Bar_Values v;
    v.Count = ACount;
    // With 10 in total and 12 busy, the count becomes 12, so busy is 100% and free is 0.
    if (ACountBusy > 0 && ACountBusy > v.Count) v.Count = ACountBusy;
    v.Busy = ACountBusy;
    v.Free = std::max(0, v.Count - ACountBusy);
    // The zero checks avoid a division by zero.
    v.BusyPercent = (ACountBusy != 0 && v.Count != 0) ? ACountBusy * 100.0 / v.Count : 0.0;
    v.FreePercent = 100.0 - v.BusyPercent;
    // Percentages round half to even, as the original's Round.
    v.TextBusy = ACountBusy != 0 ? Format(u"%d (%d%%)"_s, {ACountBusy, int(std::nearbyint(v.BusyPercent))}) : u"0"_s;
    v.TextAvailable = v.Free != 0 ? Format(u"%d (%d%%)"_s, {v.Free, int(std::nearbyint(v.FreePercent))}) : u"0"_s;
    v.BusyFilled = ACountBusy != 0;
    v.FreeFilled = v.Free != 0;
    return v;
}

int TStat_Bar_Values::BusyWidth(double a_barWidth) const {
    // 40% busy on a bar 200 wide gives 80.
    return std::max(0, int(std::nearbyint(BusyPercent / 100.0 * a_barWidth)));
}
