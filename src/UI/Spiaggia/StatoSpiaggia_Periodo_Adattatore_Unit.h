#pragma once
// What the observed period and the top bars ask of the beach window: the selection they clear
// and count, the callout, and the full reading of a period just set, over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_Periodo_Adattatore final : public IStatoSpiaggia_Periodo_Finestra, public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    void CelleSelezionate_Deseleziona(bool a_refresh) override;
    int32_t CelleSelezionate_Count() const override;
    bool CalloutCellaSelezionata_Aperto() const override;
    void Periodo_AvviaLettura(const QString& a_motivo) override;
};
