#pragma once
// What the calendar's owner hands in to colour the days by season: periods with a colour, and
// the flat date -> colour dictionary the drawing reads.

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

// Whole-day number -> ARGB colour.
using TCalendar_DictDateColor = QHash<int32_t, uint32_t>;

class TCalendar_Season {
public:
    TDateTime DateStart = 0;
    TDateTime DateEnd = 0;  // inclusive
    uint32_t Color = 0;     // ARGB
    QString DisplayText;    // carried, not drawn
};

class TCalendar_Seasons {
public:
    TCalendar_Seasons() = default;
    TCalendar_Seasons(const TCalendar_Seasons&) = delete;
    TCalendar_Seasons& operator=(const TCalendar_Seasons&) = delete;

    int32_t Count() const { return int32_t(FItems.size()); }
    void Clear() { FItems.clear(); }
    // Takes the season; null is ignored.
    void Add(std::unique_ptr<TCalendar_Season> ASeason);
    // By DateStart ascending; equal starts keep the order of Add. The list keeps ownership.
    std::vector<const TCalendar_Season*> ToSortedArray() const;
    // Every day of every season with its colour (the caller owns the result). A day that two
    // seasons cover keeps the colour of the first in sorted order; a season without both dates
    // or ending before it starts gives no day. With AInterpolateColors a season directly followed
    // by one of another colour fades into it, its last day taking the next season's colour.
    std::unique_ptr<TCalendar_DictDateColor> GenerateDictDateColor(bool AInterpolateColors) const;

    // Channel by channel at t = a_num / a_den: c1 + trunc((c2 - c1) * t), in exact integers
    // (a_den > 0).
    static uint32_t InterpolaColore(uint32_t c1, uint32_t c2, int32_t a_num, int32_t a_den);

private:
    std::vector<std::unique_ptr<TCalendar_Season>> FItems;
};
