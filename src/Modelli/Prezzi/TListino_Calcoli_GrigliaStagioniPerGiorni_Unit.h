#pragma once
// The price of a stay on a grid of seasons by days: one row per season (found by its id), one
// column per number of days, a daily price in each cell. The stay is split over the seasons it
// touches and each share is priced with its own row and its own number of days.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"

class TListino_GrigliaPrezzi;
class TPeriodoDiOsservazione;

struct TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato {
    bool RisultatoValido = false;
    QString ErrorText;
    TPrezzoUdM_Enum PrezzoUdM = TPrezzoUdM_Enum::pudm_NonSpecificato;
    Currency PrezzoUnitario;  // the average per day of the whole stay
    int32_t TotaleGiorni = 0;
    Currency Prezzo;
    QString Descrizione;

    void Clear() { *this = TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato(); }
};

struct TListino_Calcoli_GrigliaStagioniPerGiorni {
    TListino_Calcoli_GrigliaStagioniPerGiorni() = delete;

    // a_gg days from the day of a_dataIniziale. No date, no days, or a grid that is not seasons
    // by days give an invalid result without text; a missing grid and a stay outside every
    // season say so in ErrorText; a season the grid cannot price gives no price for the stay,
    // with the reason.
    static TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato DeterminaPrezzo(
        const TListino_GrigliaPrezzi* a_grigliaPrezzi, TDateTime a_dataIniziale, int32_t a_gg);
    // The whole days of an observation period (half days are priced as whole days).
    static TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato DeterminaPrezzo_DaPeriodo(
        const TListino_GrigliaPrezzi* a_grigliaPrezzi, const TPeriodoDiOsservazione* a_periodo);
};
