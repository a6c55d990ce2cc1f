#pragma once
// Which bookings the lists of a period take: neither cancelled nor ended, within the period by
// their days (an occupation from its actual check-in), with a booked spot not removed covering
// it. One rule for the period's bookings of a list and for the day's index, which chooses them
// in its own walk of the season.

#include <cmath>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

class TPrenotazioniDelPeriodo_Scelta {
public:
    TPrenotazioniDelPeriodo_Scelta(TDateTime a_dataDa, TDateTime a_dataA)
        : FDataDa(a_dataDa), FDataA(a_dataA), FDa(Giorno(a_dataDa)), FA(Giorno(a_dataA)) {}

    bool Prende(const TPrenotazione& a_po) const {
        const TPOTipo_Enum stato = a_po.Stato();
        if (stato == TPOTipo_Enum::POTipo_Prenotazione_Annullata || stato == TPOTipo_Enum::POTipo_Occupazione_Terminata)
            return false;
        const int64_t inizio =
            stato == TPOTipo_Enum::POTipo_Occupazione ? Giorno(a_po.ArrivatoDataOra) : Giorno(a_po.DataOraDa());
        const int64_t fine = Giorno(a_po.DataOraA());
        const bool daC = FDa > 0, aC = FA > 0;
        bool dentro = true;
        if (daC && aC)
            dentro = inizio <= FA && fine >= FDa;
        else if (daC)
            dentro = inizio <= FDa && FDa <= fine;
        else if (aC)
            dentro = inizio <= FA && FA <= fine;
        return dentro && a_po.PosizioniSullaSpiaggia()->ContienePeriodo_SoloNonEliminate(true, FDataDa, FDataA);
    }

private:
    static int64_t Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
    TDateTime FDataDa;
    TDateTime FDataA;
    int64_t FDa;
    int64_t FA;
};
