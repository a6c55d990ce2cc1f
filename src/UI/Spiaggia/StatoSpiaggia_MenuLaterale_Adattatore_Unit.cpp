#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Adattatore_Unit.h"

#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_MenuLaterale_Adattatore::PeriodoDiOsservazione_DaBarraSuperiore() {
    return FStato.FPeriodo->PeriodoDiOsservazione_DaBarraSuperiore();
}

QString TStatoSpiaggia_MenuLaterale_Adattatore::SpiaggiaId() const { return FStato.FSpiaggiaId; }

TDisegnaInfo* TStatoSpiaggia_MenuLaterale_Adattatore::MenuLaterale_DisegnoInfo() const {
    return FStato.FDisegnoInfo.get();
}

float TStatoSpiaggia_MenuLaterale_Adattatore::Zoom() const { return FStato.FZoom; }

const TTopologia* TStatoSpiaggia_MenuLaterale_Adattatore::MenuLaterale_Topologia() const {
    // The beaches of the project as they are now: one just saved in the editor is offered, and
    // choosing it loads the newer topology.
    if (FStato.FTopologiaDelProgetto)
        if (std::shared_ptr<const TTopologia> t = FStato.FTopologiaDelProgetto()) {
            FStato.FTopologiaPerElenco = std::move(t);
            return FStato.FTopologiaPerElenco.get();
        }
    return FStato.FTopologia.get();
}
