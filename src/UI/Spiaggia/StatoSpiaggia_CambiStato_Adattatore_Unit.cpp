/*
 * Forwards what the quick state changes ask of the window: the captured status and the refresh
 * after a change go to FViste, closing the callout goes to FSelezione. The calls run directly on
 * the caller's thread, and an exception passes through to the caller.
 */
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Adattatore_Unit.h"

#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

std::shared_ptr<const ICapturedStatus> TStatoSpiaggia_CambiStato_Adattatore::CapturedStatus_Crea() {
    return FStato.FViste->CapturedStatus_Crea();
}

void TStatoSpiaggia_CambiStato_Adattatore::SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata,
                                                                               bool a_nuovaLettura) {
    FStato.FViste->SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, a_nuovaLettura);
}

void TStatoSpiaggia_CambiStato_Adattatore::CalloutCellaSelezionata_ChiudiSeAperto() {
    FStato.FSelezione->CalloutCellaSelezionata_ChiudiSeAperto();
}
