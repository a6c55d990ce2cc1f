#pragma once
// The copy view of the selected spots' booking over the map, freed on every close; on
// confirmation it stores the copy itself, otherwise the selected spot's callout comes back.

#include <functional>
#include <memory>

#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class IStatoSpiaggia_VistaCopia;
class TStatoPO_PiuCelle_UnGiorno;

class TStatoSpiaggia_VistaCopia_Controller {
public:
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        std::function<std::unique_ptr<IStatoSpiaggia_VistaCopia>(QWidget* a_finestra)> Vista;
        std::function<bool()> LetturaModifiche_InCorso;
        std::function<const TStatoPO_PiuCelle_UnGiorno*()> CelleSelezionate_StatoPO;
        std::function<void()> NascondiPingCalloutMappa;
        // Nothing copied: the ping placed anew and the last selected spot's callout again.
        std::function<void()> Callout_Ripristina;
    };
    explicit TStatoSpiaggia_VistaCopia_Controller(TFinestra a_finestra);
    ~TStatoSpiaggia_VistaCopia_Controller();

    void Mostra();
    void PrimaDiChiamareFree();

private:
    void Chiudi(bool a_confermato);

    TFinestra FF;
    std::unique_ptr<IStatoSpiaggia_VistaCopia> FVista;
};
