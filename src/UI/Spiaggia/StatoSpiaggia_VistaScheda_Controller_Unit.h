#pragma once
// The booking card over the beach map: made once and kept, shown over the whole window for one
// booking; every save and the confirmed close put the booking back into the state on show.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class IStatoSpiaggia_VistaScheda;
class TStatoPO_PiuCelle_UnGiorno;

class TStatoSpiaggia_VistaScheda_Controller {
public:
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        std::function<std::unique_ptr<IStatoSpiaggia_VistaScheda>(QWidget* a_finestra)> Vista;
        std::function<bool()> LetturaModifiche_InCorso;
        std::function<std::shared_ptr<std::recursive_mutex>()> LetturaLock;
        std::function<void()> SchermoIntero_Prima;
        std::function<void()> SchermoIntero_Dopo;
        std::function<const TStatoPO_PiuCelle_UnGiorno*()> CelleSelezionate_StatoPO;
        std::function<QString()> SpiaggiaId;
        std::function<bool()> OsservatoTuttaLaStagione;
        // The booking (saved or deleted) into the state on show for the period on show now.
        std::function<void(const QString& a_bookingId, bool a_eliminata)> Sostituisci;
    };
    explicit TStatoSpiaggia_VistaScheda_Controller(TFinestra a_finestra);
    ~TStatoSpiaggia_VistaScheda_Controller();

    bool Esiste() const { return bool(FF.Vista); }
    // The queued command's opening; a_stato is held until the card closes.
    void Apri(int32_t a_stato, const QString& a_bookingId);
    void PrimaDiChiamareFree();

private:
    void Chiudi(bool a_confermato);

    TFinestra FF;
    int32_t FCmdInterlockedState = 0;
    std::unique_ptr<IStatoSpiaggia_VistaScheda> FVista;
};
