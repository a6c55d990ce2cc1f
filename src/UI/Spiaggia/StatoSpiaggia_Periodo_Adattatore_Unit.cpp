#include "UI/Spiaggia/StatoSpiaggia_Periodo_Adattatore_Unit.h"

#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"

void TStatoSpiaggia_Periodo_Adattatore::CelleSelezionate_Deseleziona(bool a_refresh) { FForm.CelleSelezionate_Deseleziona(a_refresh); }

int32_t TStatoSpiaggia_Periodo_Adattatore::CelleSelezionate_Count() const { return FForm.CelleSelezionate_Count(); }

bool TStatoSpiaggia_Periodo_Adattatore::CalloutCellaSelezionata_Aperto() const {
    return FForm.FSelezione->CalloutCellaSelezionata_Aperto();
}

void TStatoSpiaggia_Periodo_Adattatore::Periodo_AvviaLettura(const QString& a_motivo) {
    FForm.FLettura->LetturaStatoSpiaggia_Avvia(a_motivo);
}
