#pragma once
// A booking saved, changed or deleted by a hosted view goes into the state on show: merged in
// place and the map redrawn where that can be done, else a full reading of the period. Also the
// cancellation (or check-out) of a booking asked from the map, on a pool task.

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class IBookingRepositoryController;
class ICapturedStatus;
class TPeriodoDiOsservazione;
class TPrenotazione;

class TStatoSpiaggia_AggiornaStato {
public:
    struct TFinestra {
        std::function<void(const QString&)> Log;
        std::function<void(const QString&)> Messaggio;
        // Shared with the pool tasks and the queue thread, which may outlive a closing window.
        std::function<std::shared_ptr<std::recursive_mutex>()> LetturaLock;
        // False (or gone) once the window is being freed.
        std::function<std::weak_ptr<bool>()> Vivo;
        // The selection's summaries, the map and the top bar's text, after a merge.
        std::function<void()> CelleSelezionate_Aggiorna;
        std::function<void()> Spiaggia_Ridisegna;
        std::function<void()> TestoSelezione_Aggiorna;
        // A full reading of the observed period.
        std::function<void(const QString& a_motivo)> Periodo_AvviaLettura;
        std::function<std::unique_ptr<TPeriodoDiOsservazione>()> PeriodoDiOsservazione_DaBarraSuperiore;
        std::function<std::shared_ptr<IBookingRepositoryController>()> RepositoryController;
    };
    explicit TStatoSpiaggia_AggiornaStato(TFinestra a_finestra);

    // A saved booking into the state on show (ownership passes), the map redrawn in place; a
    // full reading when that cannot be done.
    void AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking);
    // The observed period as the top bar shows it now.
    std::shared_ptr<const ICapturedStatus> CapturedStatus_Crea();
    // A saved (or deleted) booking re-read into the state on show for the captured period; from
    // any thread: the messages and the refresh run on the main thread. The caller keeps the
    // window alive meanwhile.
    void SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId, bool a_eliminata);
    // The same for the period on show now.
    void Sostituisci(const QString& a_bookingId, bool a_eliminata);
    void SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura);
    // On a pool task through the booking repository controller; the outcome is shown and the
    // booking replaced in the state on show.
    void AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId);

private:
    TFinestra FF;
};
