#pragma once
// The two summaries of an observed day that the overall view shows: the departures and arrivals,
// and every booking of yesterday, today and tomorrow. Built on any thread from the reading the
// beach view holds (a counted use, given back on every path), then only read: held in shared
// ownership, so a task still reading them keeps them alive after the view has moved on.

#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TBeachView_SharedState;
class TSummary_All;
class TSummary_DeparturesArrivals;

struct TVisioneComplessiva_Riepiloghi {
    std::shared_ptr<const TSummary_DeparturesArrivals> DeparturesArrivals;
    std::shared_ptr<const TSummary_All> All;

    // Both null when the state holds no valid reading with bookings (or a_state is null).
    static TVisioneComplessiva_Riepiloghi Build(TDateTime a_observedDate, TBeachView_SharedState* a_state);
};
