#pragma once
// The add-booking wizard over the beach map: borrowed for each opening, filled from the
// selection and the observed period (or from the copy list), and given back on close; the booking
// it saved goes into the state on show. It waits for a running incremental reading first.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class IStatoSpiaggia_VistaAggiungiPO;
class TInformazioniTopologia_PiuCelle;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;

class TStatoSpiaggia_VistaAggiungiPO_Controller {
public:
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        std::function<std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO>(QWidget* a_finestra)> Vista;
        // How long an opening waits for a running incremental reading.
        int32_t Attesa_ms = 5000;
        std::function<bool()> LetturaModifiche_InCorso;
        // The beach the bitmap was drawn for.
        std::function<QString()> SpiaggiaId_Disegnata;
        std::function<void()> SchermoIntero_Prima;
        std::function<void()> SchermoIntero_Dopo;
        std::function<const TInformazioniTopologia_PiuCelle*()> CelleSelezionate_Topologia;
        std::function<const TStatoPO_PiuCelle_UnGiorno*()> CelleSelezionate_StatoPO;
        std::function<std::unique_ptr<TPeriodoDiOsservazione>()> PeriodoDiOsservazione_DaBarraSuperiore;
        std::function<bool()> OsservatoTuttaLaStagione;
        // The saved booking into the state on show.
        std::function<void(std::unique_ptr<TPrenotazione>)> AggiungiPO_e_Aggiorna;
    };
    explicit TStatoSpiaggia_VistaAggiungiPO_Controller(TFinestra a_finestra);
    ~TStatoSpiaggia_VistaAggiungiPO_Controller();

    bool Esiste() const { return bool(FF.Vista); }
    // The queued command's opening; a_stato is held until the wizard closes.
    void Apri(int32_t a_stato, bool a_copia, const QString& a_cellaId, int32_t a_giorni, TSingoloGiorno_Porzione_Enum a_porzione,
              TDateTime a_data);
    // The wizard's widget leaves the window and goes back to its owner.
    void PrimaDiChiamareFree();

private:
    void Mostra(bool a_copia, const QString& a_cellaId, int32_t a_giorni, TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    void Chiudi(bool a_salvata);
    void ChiudiComando();

    TFinestra FF;
    int32_t FCmdInterlockedState = 0;
    bool FApertura_InCorso = false;
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> FVista;
};
