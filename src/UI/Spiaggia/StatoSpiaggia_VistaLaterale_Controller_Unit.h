#pragma once
// One side view over the beach map (the search, the statistics, the tableau, the customer lists
// or the overall view of the day), made once and kept: what it needs is read on a pool task
// behind the wait panel, then it opens over the whole window for the beach and the observed
// period; on close it tells what the tableau chose.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "Foundation/TDateTime_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

class TBookingTexts_List;
class TPeriodoDiOsservazione;
class TPrenotazione;

class TStatoSpiaggia_VistaLaterale_Controller {
public:
    // The tableau's choice on close: a booking to open, or a spot and days to book.
    struct TScelta {
        QString ApriPOId;
        bool Aggiungi = false;
        QString SpotId;
        TDateTime DataDa = 0;
        int32_t Giorni = 0;
    };
    struct TFinestra : TStatoSpiaggia_VistaOspitata_Finestra {
        std::function<std::unique_ptr<IStatoSpiaggia_VistaLaterale>(TStatoSpiaggia_VistaLaterale_Tipo, QWidget*)> Vista;
        // What the reads on the pool task need.
        std::function<bool()> ModalitaServer;
        std::function<std::unique_ptr<TPrenotazione>(const QString& a_id, QString& a_errore)> LeggiPrenotazioneCopia;
        std::function<std::unique_ptr<TBookingTexts_List>()> LeggiTestiPrenotazioni;
        std::function<void(const QString&)> Log_DaTask;
        std::function<std::shared_ptr<std::recursive_mutex>()> LetturaLock;
        // The wait panel over the map while the reads run.
        std::function<void()> Attesa_Mostra;
        std::function<void()> Attesa_Nascondi;
        std::function<void()> SchermoIntero_Prima;
        std::function<void()> SchermoIntero_Dopo;
        std::function<QString()> SpiaggiaId;
        std::function<std::unique_ptr<TPeriodoDiOsservazione>()> PeriodoDiOsservazione_DaBarraSuperiore;
        // After the close and its command's end.
        std::function<void(const TScelta& a_scelta)> Chiusa;
    };
    TStatoSpiaggia_VistaLaterale_Controller(TStatoSpiaggia_VistaLaterale_Tipo a_tipo, TFinestra a_finestra);
    ~TStatoSpiaggia_VistaLaterale_Controller();

    // The queued command's opening: the reads, then the view; a_stato is held until it closes.
    void LeggiPoiApri(int32_t a_stato);
    void PrimaDiChiamareFree();

private:
    void Mostra();
    void Chiudi();

    const TStatoSpiaggia_VistaLaterale_Tipo FTipo;
    TFinestra FF;
    int32_t FCmdInterlockedState = 0;
    std::unique_ptr<IStatoSpiaggia_VistaLaterale> FVista;
};
