#pragma once
// What the bottom command bar asks of the beach window: the beach, its zoom and drawing options,
// and the map's viewer its show button sits in, over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_BarraInferiore_Adattatore final : public IStatoSpiaggia_BarraInferiore_Finestra,
                                                       public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    QString SpiaggiaId() const override;
    const TSpiaggia* Spiaggia() const override;
    float Zoom() const override;
    TBeachView_Options_Cfg_Item* DisegnoOpzioni() const override;
    QScrollArea* MappaViewer() const override;
};
