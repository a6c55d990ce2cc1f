/*
 * Passes each request on to the part of the window's state that answers it: FComandi clears the
 * selection, FSelezione knows the callout, FLettura starts the reading. It keeps nothing itself,
 * so those parts must exist before a call.
 */
#include "UI/Spiaggia/StatoSpiaggia_Periodo_Adattatore_Unit.h"

#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

void TStatoSpiaggia_Periodo_Adattatore::CelleSelezionate_Deseleziona(bool a_refresh) {
    FStato.FComandi->CelleSelezionate_Deseleziona(a_refresh);
}

int32_t TStatoSpiaggia_Periodo_Adattatore::CelleSelezionate_Count() const { return FStato.CelleSelezionate_Count(); }

bool TStatoSpiaggia_Periodo_Adattatore::CalloutCellaSelezionata_Aperto() const {
    return FStato.FSelezione->CalloutCellaSelezionata_Aperto();
}

void TStatoSpiaggia_Periodo_Adattatore::Periodo_AvviaLettura(const QString& a_motivo) {
    FStato.FLettura->LetturaStatoSpiaggia_Avvia(a_motivo);
}
