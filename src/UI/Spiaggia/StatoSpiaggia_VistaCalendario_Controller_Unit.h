#pragma once
// The calendar of the observed period, centred over the map on the window's cover (made once and
// kept); the period chosen on confirmation is read in full.

#include <functional>
#include <memory>

#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class ISelezionaDataDaCalendarioModel;
class IStatoSpiaggia_VistaCalendario;
class TPeriodoDiOsservazione;

class TStatoSpiaggia_VistaCalendario_Controller {
public:
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        std::function<std::unique_ptr<IStatoSpiaggia_VistaCalendario>(QWidget* a_finestra)> Vista;
        std::function<bool()> LetturaModifiche_InCorso;
        // No spot selected, one at a time.
        std::function<void()> Selezione_Azzera;
        std::function<std::unique_ptr<TPeriodoDiOsservazione>()> PeriodoDiOsservazione_DaBarraSuperiore;
        // The period chosen, with a full reading.
        std::function<void(const ISelezionaDataDaCalendarioModel& a_scelta)> PeriodoDiOsservazione_DaCalendario;
        std::function<void()> NascondiPingCalloutMappa;
        std::function<void()> Copertura_AnimaIngresso;
        std::function<void(bool a_animato)> Copertura_Nascondi;
        // The last selected spot's callout again.
        std::function<void()> Callout_MostraPerUltima;
    };
    explicit TStatoSpiaggia_VistaCalendario_Controller(TFinestra a_finestra);
    ~TStatoSpiaggia_VistaCalendario_Controller();

    void Mostra();
    void Chiudi(bool a_confermato);
    void PrimaDiChiamareFree();

private:
    TFinestra FF;
    std::unique_ptr<IStatoSpiaggia_VistaCalendario> FVista;
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> FModello;
};
