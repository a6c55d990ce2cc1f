#pragma once
// What the side menu asks of the beach window to fill itself, answered over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_MenuLaterale_Adattatore final : public IStatoSpiaggia_MenuLaterale_Finestra,
                                                     public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore() override;
    QString SpiaggiaId() const override;
    TDisegnaInfo* MenuLaterale_DisegnoInfo() const override;
    float Zoom() const override;
    const TTopologia* MenuLaterale_Topologia() const override;
};
