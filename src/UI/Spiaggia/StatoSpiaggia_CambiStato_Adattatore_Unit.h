#pragma once
// What the quick state changes ask of the beach window, answered over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_CambiStato_Adattatore final : public IStatoSpiaggia_CambiStato_Finestra,
                                                   public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    std::shared_ptr<const ICapturedStatus> CapturedStatus_Crea() override;
    void SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) override;
    void CalloutCellaSelezionata_ChiudiSeAperto() override;
};
