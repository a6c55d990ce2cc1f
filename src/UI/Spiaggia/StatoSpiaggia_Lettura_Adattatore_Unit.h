#pragma once
// What the beach-state reading asks of the beach window: the period and the topology it reads,
// the top bar it gives way to, and the map that shows what it read, over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_Lettura_Adattatore final : public IStatoSpiaggia_Lettura_Finestra, public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore() override;
    bool OsservatoTuttaLaStagione() const override;
    std::shared_ptr<const TTopologia> Lettura_Topologia() const override;
    int32_t Lettura_NumeroDiCelle() const override;
    void Lettura_BarraSuperiore_Mostra(bool a_visibile) override;
    void Lettura_Mostra(bool a_validi) override;
    void Lettura_PrimaTerminata() override;
    void LetturaModifiche_Mostra() override;
    bool Lettura_VistaAperta() const override;
    void Lettura_Esci() override;
};
