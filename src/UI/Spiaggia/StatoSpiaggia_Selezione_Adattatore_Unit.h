#pragma once
// What the selected spot's callout asks of the beach window: the selection, the beach and the
// observed period, the map's viewer and a spot's place on the map, over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_Selezione_Adattatore final : public IStatoSpiaggia_Selezione_Finestra,
                                                  public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    bool Selezione_Disponibile() const override;
    QStringList CelleSelezionate() const override;
    QString CelleSelezionate_Ultima() const override;
    const TSpiaggia* Spiaggia() const override;
    const TTopologia* Selezione_Topologia() const override;
    TDateTime OsservatoDa() const override;
    TDateTime OsservatoA() const override;
    TSingoloGiorno_Porzione_Enum OsservatoPorzione() const override;
    TSpiaggia_ImageViewerController* ImageViewerController() const override;
    QRectF Cella_RettangoloNelContenuto(const TCellaNelSettore& a_cella) const override;
};
