/*
 * Prices a stay by cutting it into season shares, looking up a daily price for each share and
 * summing price times days. The period entry point reduces a period to a start day and a day
 * count, then hands both to the pricing method, which does the grid checks. Each call fills a
 * fresh result record, and a failure comes back as RisultatoValido false, with or without a text.
 */
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaStagioniPerGiorni_Unit.h"

#include <cmath>

#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"
#include "Modelli/Prezzi/TCalcolaPrezzoUnitarioList_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using TListino_Calcoli_GrigliaStagioniPerGiorni_TRisultato = TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato;
using TInfoHelper = TAggiungiPrenotazione_StagioneInfoHelper;
using Porzione = TSingoloGiorno_Porzione_Enum;

namespace {

// Drops the time of day: 45000.75 gives 45000. Values below 1 give 0 or less, which the callers
// treat as no date.
int64_t TListino_Calcoli_GrigliaStagioniPerGiorni_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

}  // namespace

TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato
TListino_Calcoli_GrigliaStagioniPerGiorni::DeterminaPrezzo(const TListino_GrigliaPrezzi* a_grigliaPrezzi,
                                                           TDateTime a_dataIniziale, int32_t a_gg) {
    TListino_Calcoli_GrigliaStagioniPerGiorni_TRisultato r;
    r.TotaleGiorni = a_gg;
    // Tested before the grid, so a missing grid with no days to price returns without text.
    // TotaleGiorni already holds a_gg here, even when it is negative.
    if (TListino_Calcoli_GrigliaStagioniPerGiorni_Giorno(a_dataIniziale) <= 0 || a_gg <= 0) return r;
    if (!a_grigliaPrezzi) {
        r.ErrorText = TTraduci::Id(1497);  // "Errore: Listino non specificato."
        return r;
    }
    const TListino_GrigliaPrezzi& g = *a_grigliaPrezzi;
    if (g.Righe_Numero() == 0 || g.Colonne_Numero() == 0 || !g.IsGriglia_Stagioni_x_Giorni1_31()) return r;

    QString e;
    TCalcolaPrezzoUnitarioList unitari;
    const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato quote =
        TInfoHelper::DeterminaLeStagioni(a_dataIniziale, a_gg, &e);
    if (TInfoHelper::IsNullOrEmpty(&quote)) {
        r.ErrorText = Format(TTraduci::Id(1500), {StagioneInfo_DataText(a_dataIniziale), a_gg});
    } else {
        for (const auto& quota : quote) {
            // An empty share must not reach the grid, where a failed lookup would void the whole
            // stay.
            if (quota.NumeroDiGiorni <= 0) continue;
            Currency giornaliero;
            // The lookup uses the share's own days, not a_gg: 5 days split 3 and 2 ask for 3 days
            // in one season and 2 in the other. At daily prices of 50 and 60 the total is 150 +
            // 120 = 270.
            if (!g.DeterminaPrezzo(quota.StagioneId, quota.NumeroDiGiorni, &e, giornaliero)) {
                // A stay with a season the grid cannot price has no price; the reason is in e.
                r.Clear();
                // Set after Clear, which wipes the shares already added and also returns
                // TotaleGiorni to 0.
                r.ErrorText = e;
                break;
            }
            const Currency totale = giornaliero * Currency(quota.NumeroDiGiorni);
            unitari.Add(quota.StagioneId, quota.NumeroDiGiorni, totale);
            r.Prezzo += totale;
            r.RisultatoValido = true;
        }
    }
    if (r.RisultatoValido) {
        r.PrezzoUdM = TPrezzoUdM_Enum::pudm_Pezzo;
        r.PrezzoUnitario = unitari.CalcolaPrezzoUnitario();
    }
    // Runs on failure too, so after a failed lookup Descrizione and ErrorText hold the same text.
    r.Descrizione = e;
    return r;
}

TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato
TListino_Calcoli_GrigliaStagioniPerGiorni::DeterminaPrezzo_DaPeriodo(const TListino_GrigliaPrezzi* a_grigliaPrezzi,
                                                                     const TPeriodoDiOsservazione* a_periodo) {
    TListino_Calcoli_GrigliaStagioniPerGiorni_TRisultato r;
    if (!a_periodo) {
        r.ErrorText = TTraduci::Id(2475);  // "Periodo non specificato."
        return r;
    }
    TDateTime inizio = 0;
    int32_t giorni = 0;
    // Writes inizio and giorni only when it returns true; one included half is enough for a day to
    // count.
    const auto daSoluzione = [&](const TPeriodoDiOsservazione_Risolvi_Result& a_s) {
        if (!a_s.Valido) return false;
        // One day of which no half is included is no day.
        if (a_s.NumeroDiGG_Intero == 1 && !a_s.DataDaIncludeMattina && !a_s.DataAIncludePomeriggio) return false;
        inizio = TDateTime(TListino_Calcoli_GrigliaStagioniPerGiorni_Giorno(a_s.DataOraDa));
        giorni = a_s.NumeroDiGG_Intero;
        return true;
    };
    if (const auto* piu = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_periodo)) {
        if (!daSoluzione(piu->Risolvi())) return r;
    } else if (const auto* singolo = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_periodo)) {
        const Porzione parte = singolo->Porzione();
        // These portions take the date directly and skip Risolvi, so a lone morning or afternoon
        // becomes 1 day.
        if (parte == Porzione::SoloMattina || parte == Porzione::SoloPomeriggio || parte == Porzione::TuttoIlGiorno) {
            inizio = TDateTime(TListino_Calcoli_GrigliaStagioniPerGiorni_Giorno(singolo->Data()));
            giorni = 1;
        } else if (!daSoluzione(singolo->Risolvi())) {
            // Today, this week, this season: the days the period stands for.
            return r;
        }
    }
    // A period of neither type leaves both values at 0 and ends in the empty result below.
    if (TListino_Calcoli_GrigliaStagioniPerGiorni_Giorno(inizio) > 0 && giorni > 0) return DeterminaPrezzo(a_grigliaPrezzi, inizio, giorni);
    return r;
}
