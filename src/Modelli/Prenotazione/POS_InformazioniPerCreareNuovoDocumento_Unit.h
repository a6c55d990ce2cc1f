#pragma once
// What the add-booking screen knows when it adds a purchase row: quantity, time bought, the
// first day and the booking period, the price-list row of the spot and the seasonal flag.

#include <cstdint>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"

struct TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione {
    int32_t FQta = 0;
    TQtaTempo FTempoAcquistato;
    TDateTime FDataIniziale = 0;
    int32_t FNumeroDiGiorni = 0;
    TDateTime FDataMin = 0;
    TDateTime FDataMax = 0;
    int32_t FFila = 0;
    bool FIsStagionale = false;

    void Pulisci() { *this = TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione(); }
    void SetQta(int32_t a_qta) { FQta = a_qta; }
    void SetDataIniziale(TDateTime a_data) { FDataIniziale = a_data; }
    void SetNumeroDiGiorni(int32_t a_gg) { FNumeroDiGiorni = a_gg; }
    void SetFila(int32_t a_fila) { FFila = a_fila; }
    // Both without their time of day.
    void SetDataMinMax(TDateTime a_min, TDateTime a_max) {
        FDataMin = DateTimeCore::DateOf(a_min);
        FDataMax = DateTimeCore::DateOf(a_max);
    }
};
