#pragma once
// The bookings the LAN server holds, counted in all and per state, and the rows that show them.
// Leggi calls the server: run it on a pool task, never on the main thread.

#include <cstdint>
#include <memory>

#include "CacheDeiDatiSulServer/CacheLocale_Riga_Unit.h"

class TPO_CountStato;

struct TPrenotazioniPerStato_Lettura {
    bool FTotalCount_IsValid = false;
    int32_t FTotalCount = 0;
    // Null while not read; a failed per-state read leaves every count at 0.
    std::shared_ptr<const TPO_CountStato> FGroupTotals;

    // Both counts through the serialised server link.
    static TPrenotazioniPerStato_Lettura Leggi();
    // "Prenotazioni registrate sul server" with the total or "Errore!" (tag "tutte"); then, when
    // the per-state counts are there, "Dettagli" and the "Prenotazione" row (tag "2").
    TCacheLocale_Righe Righe() const;
    // While the counts are being read: the total's row with the waiting text.
    static TCacheLocale_Righe Righe_InAttesa();
};
