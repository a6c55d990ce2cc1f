#pragma once
// The dates copied for pasting into one booking still to be made: pairs of a spot and a period,
// collected from the map over the whole run in one shared list. Main thread only.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

struct TCopia_Item {
    QString POId;  // always empty in items made by Add
    QString CellaId;
    TDateTime DataIniziale = 0;
    TDateTime DataFinale = 0;
    int32_t NumeroDiGG = 0;
};

class TCopia_List {
public:
    void Clear() { FList.clear(); }
    int Count() const { return int(FList.size()); }
    // As given: not checked, not sorted, duplicates allowed.
    void Add(const QString& a_cellaId, TDateTime a_dtStart, TDateTime a_dtEnd, int32_t a_gg);
    const std::vector<TCopia_Item>& ToArray() const { return FList; }
    int32_t GetTotaleGG() const;
    // "0 gg", "1 gg" or "%d gg".
    QString TotaleGG_ToString_Short(int32_t& a_gg) const;
    // The latest last day without its time; 0 when empty.
    TDateTime GetDateEndMax() const;
    // The earliest first and latest last day without time (0 and 0 when empty); the result is
    // the total of the days, not the number of items.
    int32_t GetDateMinMax(TDateTime& a_min, TDateTime& a_max) const;
    // The items' days cover every day from the earliest to the latest (overlaps allowed).
    [[nodiscard]] bool DeterminaSeSonoConsecutivi() const;

private:
    std::vector<TCopia_Item> FList;
};

struct TCopia_Manager {
    TCopia_Manager() = delete;
    // The one shared list, never null.
    static TCopia_List& Copia();
};
