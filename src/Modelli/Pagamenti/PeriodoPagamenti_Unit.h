#pragma once
// The days of a payments summary, by which the pages by day take each payment: on its own
// operation day, whatever the stay of its booking. Both bounds included; a bound of 0 is open.

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/TDateTime_Unit.h"

struct TPeriodoPagamenti {
    TDateTime DataDa = 0;
    TDateTime DataA = 0;

    bool Delimitato() const { return DataDa != 0 && DataA != 0; }
    bool Contiene(TDateTime a_quando) const {
        const TDateTime giorno = DateTimeCore::DateOf(a_quando);
        return (DataDa == 0 || giorno >= DateTimeCore::DateOf(DataDa)) &&
               (DataA == 0 || giorno <= DateTimeCore::DateOf(DataA));
    }
};
