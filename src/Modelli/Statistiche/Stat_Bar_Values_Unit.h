#pragma once
// The values of one statistic bar of the right box: the busy and the free part of a row, each
// with its count and percentage, the busy width and whether each part is filled.

#include <QString>
#include <cstdint>

struct TStat_Bar_Values {
    int32_t Count = 0;  // raised to the busy count when that is larger
    int32_t Busy = 0;
    int32_t Free = 0;
    double BusyPercent = 0;
    double FreePercent = 100;
    QString TextBusy;       // "4 (40%)", or "0"
    QString TextAvailable;  // "6 (60%)", or "0"
    bool BusyFilled = false;
    bool FreeFilled = false;

    static TStat_Bar_Values Calcola(int32_t ACount, int32_t ACountBusy);
    // The busy rectangle's width on a bar a_barWidth wide (at least 0).
    int BusyWidth(double a_barWidth) const;
};
