#pragma once
// A spot chosen for a booking with its first day and number of days, as the spot choice on the
// map hands it to the booking flows.

#include <QString>
#include <cstdint>

#include "Foundation/DateTimeCore_Unit.h"

struct TCalvexa_Prenotazione_AggiungiPosto_Data_Rec {
    QString CellaId;
    TDateTime DataDa = 0;
    int32_t Giorni = 0;

    void Clear() { *this = TCalvexa_Prenotazione_AggiungiPosto_Data_Rec(); }
    // The last day (DataDa + Giorni - 1, whole day); 0 without a first day or without days.
    TDateTime GetDataA() const {
        const TDateTime da = DateTimeCore::DateOf(DataDa);
        if (da <= 0 || Giorni <= 0) return 0;
        return da + (Giorni - 1);
    }
};
