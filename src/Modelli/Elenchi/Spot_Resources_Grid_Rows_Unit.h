#pragma once
// The one-day grid of a beach's changes of occupant, as texts ready to show: one row per spot
// whose booking left the day before or whose booking arrives on the observed day (both sides
// when both happen), in the beach's topology order, with the counters of changes, departures and
// arrivals. Built from a departures-and-arrivals summary, which it only reads.

#include <QString>
#include <cstdint>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TSummary_DeparturesArrivals;

struct TSpot_Resources_Grid_Row {
    QString SpotId;
    int32_t SpotIconIndex = -1;
    QString SpotGlyphText;  // the icon index as text, empty when negative
    QString SpotDisplayText;
    bool HasDeparture = false;
    QString DepartureDate, DepartureBooking, DepartureResources;
    bool HasArrival = false;
    QString ArrivalDate, ArrivalDateKind, ArrivalBooking, ArrivalResources;
};

class TSpot_Resources_Grid_Rows {
public:
    // The rows of the spots of a_beachId (its topology order); empty without a summary or beach.
    void Build(const TSummary_DeparturesArrivals* a_summary, const QString& a_beachId);

    // "Spazi occupati e risorse utilizzate in data\n" and the day with its tag ("(OGGI)", ...).
    static QString ObservationCaption(TDateTime a_date);

    std::vector<TSpot_Resources_Grid_Row> FRows;
    int32_t FCount_Changes = 0;
    int32_t FCount_Departures = 0;
    int32_t FCount_Arrivals = 0;
};
