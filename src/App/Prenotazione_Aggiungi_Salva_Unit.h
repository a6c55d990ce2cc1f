#pragma once
// The save of a new booking from the add-booking wizard. On the main thread it copies the visible
// step into the booking and runs the checks that need no code (a spot row, totals that can be
// computed, a guest name for two or more days); then a pool task draws the booking code, the
// booking is built back on the main thread (it reads the project), and a second pool task stores
// it through the booking repository controller (two tries 50 ms apart), which tells the beach view
// before the task hands its outcome back. Every hand-back to the main thread is dropped when this
// object (a child of the wizard) is gone or the wizard was set up again meanwhile.
//
// A refused save, or an exception in a task, keeps the wizard open with everything typed: the
// message names the controller's error, the spots and days refused and the log line.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IBookingCode_Repository;
class IBookingRepositoryController;
class ISaveBookingTelemetry;
class QThreadPool;
class TCopia_List;
class TPrenotazione;
class TPrenotazione_Aggiungi_Documento;

// What the save asks of the wizard frame; every member may be empty.
struct TPrenotazione_Aggiungi_Salva_Host {
    std::function<void(int32_t a_motivo)> UI_Abilita;  // 0 enables, 4 disables for a save
    std::function<void()> SalvaPaginaCorrenteNelModello;
    std::function<void()> TogliFocus;
    std::function<void(const QString& a_testo)> MostraMessaggio;
    std::function<void(const QString& a_stato)> MostraAttesa;
    std::function<void()> NascondiAttesa;
    // The print step after a stored booking; true when a print started (it closes the wizard).
    std::function<bool(const TPrenotazione& a_salvata)> Booking_PrintTicket_Check;
    std::function<void(bool a_salvata)> DoClose;
};

// Where the save stores and draws its code; defaults: the application's services.
struct TPrenotazione_Aggiungi_Salva_Dipendenze {
    std::function<std::shared_ptr<IBookingRepositoryController>()> CreaController;
    std::function<std::shared_ptr<IBookingCode_Repository>()> CreaBookingCodeRepository;
    QThreadPool* Pool = nullptr;                      // default: the global pool
    TCopia_List* Copia = nullptr;                      // default: the shared copy list
};

class TPrenotazione_Aggiungi_Salva final : public QObject {
public:
    // a_documento must outlive this object (both belong to the wizard).
    TPrenotazione_Aggiungi_Salva(TPrenotazione_Aggiungi_Documento* a_documento, TPrenotazione_Aggiungi_Salva_Host a_host,
                                 TPrenotazione_Aggiungi_Salva_Dipendenze a_dip = {}, QObject* a_parent = nullptr);
    ~TPrenotazione_Aggiungi_Salva() override;

    // The save; does nothing while one is running. Main thread only.
    void SalvaPO();
    // Ends a save that will not store: buttons enabled, the running flag cleared.
    void SalvaPO_Interrotto();
    // A new set-up: the running flag cleared and any save still running forgotten.
    void Reset();
    bool SalvaInCorso() const { return FSalvaInCorso; }
    // The copy of the stored booking, handed over once; the caller owns it.
    std::unique_ptr<TPrenotazione> TakeSavedBooking();
    const TPrenotazione* SavedBooking() const { return FPO_SalvatoNelRepository.get(); }
    void ImpostaPOSalvato(const TPrenotazione* a_booking);
    // The save log: one line per save.
    const QString& Log() const { return FSb_insert; }
    // The telemetry of the last save that reached the repository, or null.
    std::shared_ptr<const ISaveBookingTelemetry> UltimaTelemetria() const { return FTelemetria; }

    static QString Testo_Salvata() { return QStringLiteral("Prenotazione salvata (tempo impiegato: %d ms)."); }
    static QString Testo_NonSalvata() {
        return QStringLiteral("Errore! Prenotazione non salvata (tempo impiegato: %d ms).");
    }
    static QString Testo_NonRegistrata() { return QStringLiteral("Errore: Prenotazione non registrata."); }
    static QString Testo_ErroreGenerico() { return QStringLiteral("Si è verificato un errore.\n\nMessaggio di errore: "); }
    static QString Testo_CodiceNonGenerato() {
        return QStringLiteral("[Crea Prenotazione] Errore: Impossibile generare il codice della prenotazione.");
    }

    // What a save task hands back to the main thread.
    struct TEsito;

private:
    void Codice_Ottenuto(uint64_t a_uso, const QString& a_codice, const QString& a_errore);
    void Salva_Avvia(uint64_t a_uso, std::unique_ptr<TPrenotazione> a_booking);
    void Salva_Terminato(uint64_t a_uso, const std::shared_ptr<TEsito>& a_esito);
    void Errore_PrimaDelTask(const QString& a_messaggio);
    void Messaggio(const QString& a_testo);

    TPrenotazione_Aggiungi_Documento* FDocumento;
    TPrenotazione_Aggiungi_Salva_Host FHost;
    TPrenotazione_Aggiungi_Salva_Dipendenze FDip;
    bool FSalvaInCorso = false;
    uint64_t FUso = 0;  // raised at every set-up and every save: a stale hand-back is dropped
    QString FSb_insert;
    std::shared_ptr<QElapsedTimer> FInsert_SW;
    std::unique_ptr<TPrenotazione> FPO_SalvatoNelRepository;
    std::shared_ptr<const ISaveBookingTelemetry> FTelemetria;
};
