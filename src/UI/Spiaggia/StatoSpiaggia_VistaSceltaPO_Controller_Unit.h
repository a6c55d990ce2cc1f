#pragma once
// The chooser of one booking among those of the selected spots, centred over the map and freed
// on every close; the chosen booking opens in the card.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class IStatoSpiaggia_VistaSceltaPO;
class TInformazioniTopologia_PiuCelle;
class TPeriodoDiOsservazione;
class TStatoPO_PiuCelle_UnGiorno;

class TStatoSpiaggia_VistaSceltaPO_Controller {
public:
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        std::function<std::unique_ptr<IStatoSpiaggia_VistaSceltaPO>(QWidget* a_finestra)> Vista;
        std::function<const TInformazioniTopologia_PiuCelle*()> CelleSelezionate_Topologia;
        std::function<const TStatoPO_PiuCelle_UnGiorno*()> CelleSelezionate_StatoPO;
        std::function<std::unique_ptr<TPeriodoDiOsservazione>()> PeriodoDiOsservazione_DaBarraSuperiore;
        // The semi-transparent cover under it.
        std::function<void()> Copertura_Mostra;
        std::function<void()> Copertura_Nascondi;
        // The chosen booking's card, queued; nothing chosen: the last selected spot's callout again.
        std::function<void(const QString& a_bookingId)> ApriScheda;
        std::function<void()> Callout_Ripristina;
    };
    explicit TStatoSpiaggia_VistaSceltaPO_Controller(TFinestra a_finestra);
    ~TStatoSpiaggia_VistaSceltaPO_Controller();

    bool Esiste() const { return bool(FF.Vista); }
    // The queued command's opening; a_stato is held until the chooser closes.
    void Apri(int32_t a_stato);
    void PrimaDiChiamareFree();

private:
    void Chiudi(bool a_confermato);

    TFinestra FF;
    int32_t FCmdInterlockedState = 0;
    std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> FVista;
};
