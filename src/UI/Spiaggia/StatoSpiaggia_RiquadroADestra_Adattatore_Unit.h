#pragma once
// What the right box of the selected spots asks of the beach window: the beach, the selection,
// the observed period, and the callout told when the selection's bookings came in, over the
// window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_RiquadroADestra_Adattatore final : public IStatoSpiaggia_RiquadroADestra_Finestra,
                                                        public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    QString SpiaggiaId() const override;
    const TSpiaggia* Spiaggia() const override;
    const TTopologia* Selezione_Topologia() const override;
    QStringList CelleSelezionate() const override;
    int32_t CelleSelezionate_Count() const override;
    QString CelleSelezionate_Ultima() const override;
    TDateTime OsservatoDa() const override;
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore() override;
    void CelleSelezionate_PrenotazioniArrivate() override;
};
