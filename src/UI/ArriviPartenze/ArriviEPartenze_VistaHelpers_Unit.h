#pragma once
// What the arrivals view computes for its calendar and its print without widgets: the seasons as
// day colours, the busy umbrellas per day as percentages, and the title of the printed list.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TCalendar_Seasons;
class TCalendar_Stat_perDay;
class TStat_Date_SpotKind_Count;
class TStagioni;
class TTopologia;
enum class TVista_Enum : int32_t;

struct TArriviEPartenze_Calendario {
    TArriviEPartenze_Calendario() = delete;
    // One season per season of the project, by first day; nothing for null.
    static std::unique_ptr<TCalendar_Seasons> Seasons(const TStagioni* AStagioni);
    // Busy umbrellas over umbrellas, per day, truncated (0 when either is 0). With several beaches
    // the day's value is the same ratio over the umbrellas of the beaches counted that day.
    static std::unique_ptr<TCalendar_Stat_perDay> PercentBusy(const TStat_Date_SpotKind_Count* AStat,
                                                              const TTopologia* ATopologia);
};

struct TArriviEPartenze_Stampa {
    TArriviEPartenze_Stampa() = delete;
    // "Calvexa  |  <group> in data <day>" or "... nel periodo <first> - <last>".
    static QString Titolo(TVista_Enum AGroup, TDateTime AFirstDay, TDateTime ALastDay);
};
