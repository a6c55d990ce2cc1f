#pragma once
// The beach window's reading of the beach state: the full reading of the observed period off
// the main thread and its lock, the reading bar with its refresh, info and close buttons, the
// cover of the map while it runs, the counts of readings, and the timer of the incremental
// reading of the bookings changed on the LAN server.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class IRepository_Prenotazioni_Select_Args;
class QLabel;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TCmdQueueController;
class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TLetturaStatoSpiaggia_Controller;
class TPeriodoDiOsservazione;

class TStatoSpiaggia_Lettura {
public:
    struct TDipendenze {
        TCmdQueueController* CmdQueue = nullptr;
        std::function<bool()> ModalitaServer;
        std::function<bool()> ServerConnesso;
        std::function<void(const QString&)> Log;
    };
    TStatoSpiaggia_Lettura(IStatoSpiaggia_Lettura_Finestra& a_finestra, TDipendenze a_dip);
    ~TStatoSpiaggia_Lettura();

    // The reading bar goes into a_root; the cover over a_mappa, which it disables while reading.
    void Crea_Barra(QVBoxLayout* a_root);
    void Crea_Copertura(QWidget* a_mappa);
    // The map's viewer changed size: the cover follows.
    void Copertura_Posiziona();
    void PrimaDiChiamareFree();
    // Drops the reading controller and the shared read data.
    void LetturaStatoSpiaggia_Termina();
    // Both timers stop (the window closes).
    void Timer_Ferma();

    const std::shared_ptr<std::recursive_mutex>& Lock() const { return FLock; }
    void LetturaStatoSpiaggia_Lock(const QString& a_chiamante);
    void LetturaStatoSpiaggia_Unlock(const QString& a_chiamante);

    void LetturaStatoSpiaggia_Avvia(const QString& a_motivo);
    // The read window of a_periodo from its Monday to 30 September (or 120 days), widened to
    // every season when the whole season is observed.
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> FiltroLettura_PerPeriodo(const TPeriodoDiOsservazione* a_periodo) const;
    // The period passes to the reading.
    void Lettura_Avvia(std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro,
                       std::unique_ptr<TPeriodoDiOsservazione> a_periodo, const QString& a_motivo);
    // The last reading again, with its own filter and period (the reading bar's refresh).
    void Lettura_Ripeti();
    void sbtnBarraLetturaInCorso_AggiornaClick();
    // The state on show is ready (a reading's result or a replacement): the map follows.
    void LetturaStatoSpiaggia_RisultatoDisponibile();

    bool LetturaInCorso() const { return FInCorso; }
    int64_t LettureFallite() const { return FReadCount_Errore; }
    int64_t LettureOK() const { return FReadCount_OK; }
    int64_t Letture() const { return FReadCount; }
    QString UltimoErroreLettura() const { return FUltimaLettura_Errore; }
    // The reading bar's text while it shows (empty otherwise).
    QString TestoLettura() const;
    // The reading bar's info button: usable 5 s after a reading started, or with an error.
    bool LetturaInCorso_InfoAbilitato() const;
    bool Timer_LetturaInCorso_Timeout1_Attivo() const;
    void Timer_LetturaInCorso_Timeout1Timer();
    void sbtnLetturaInCorso_InfoClick();
    bool OpaqueScreenLettura_Visibile() const;

    // The modified-bookings timer: running after a shown reading; its tick (also for tests).
    bool TimerLeggiModificati_Attivo() const;
    void TimerLeggiModificatiTimer();
    void TimerLeggiModificati_Ferma(const QString& a_chiamante);
    bool DiffRead_PuoiAvviare() const;
    bool LetturaModifiche_InCorso() const { return FLetturaModificheNellaRete_InCorso; }
    // On the main thread after an incremental reading; a_aggiorna: bookings were merged.
    void ReadDiff_Terminata(bool a_aggiorna);

private:
    void LastBookingsRead_Memorizza(const IRepository_Prenotazioni_Select_Args* a_filtro, const TPeriodoDiOsservazione* a_periodo,
                                    const QString& a_motivo);
    void InizializzaSeNecessario();
    void AggiornaContatori(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_res);
    void OnDataReceived(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_res);
    void LetturaInCorso_MostraUI();
    void LetturaInCorso_NascondiUI();
    void BarraLetturaInCorso_MostraErrore();

    IStatoSpiaggia_Lettura_Finestra& FFinestra;
    TDipendenze FDip;
    // Shared with the queue thread's incremental reading, which may outlive a closing window.
    std::shared_ptr<std::recursive_mutex> FLock = std::make_shared<std::recursive_mutex>();
    std::unique_ptr<TLetturaStatoSpiaggia_Controller> FController;
    bool FInizializzato = false;
    bool FInCorso = false;
    // What the last reading asked, kept only to repeat it.
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> FLastBookingsReadFilter;
    std::unique_ptr<TPeriodoDiOsservazione> FLastBookingsReadObservationPeriod;
    QString FLastBookingsReadDebugText;
    bool FPrimaLettura_RisultatoRicevuto = false;
    bool FUltimaLettura_Riuscita = false;
    int64_t FReadCount = 0, FReadCount_OK = 0, FReadCount_Errore = 0;
    QString FUltimaLettura_Errore;
    bool FLetturaModificheNellaRete_InCorso = false;
    // The timer's last word on why it could not read from the peer, so that each reason is logged
    // once while it lasts, not at every tick.
    QString FReadDiff_UltimoMotivo;
    // A reading asked during an incremental one starts when that ends, under this reason.
    bool FLettura_DopoReadDiff = false;
    QString FLettura_DopoReadDiff_Motivo;

    QTimer* TimerLeggiModificati = nullptr;
    QTimer* Timer_LetturaInCorso_Timeout1 = nullptr;  // one shot, 5000 ms
    QWidget* lyLetturaInCorso = nullptr;
    QLabel* txtLetturaInCorso = nullptr;
    QToolButton* sbtnBarraLetturaInCorso_Aggiorna = nullptr;
    QToolButton* sbtnLetturaInCorso_Info = nullptr;
    QToolButton* sbtnLetturaInCorso_Esci = nullptr;
    QWidget* FMappa = nullptr;  // the map's viewer
    QWidget* rOpaqueScreen_Lettura = nullptr;
};
