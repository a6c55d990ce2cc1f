#pragma once
// How the booking card reads, stores and deletes its booking. Each runs on a pool task through
// the booking repository controller, over a copy that the task owns, and the outcome comes back
// to the main thread with this object as context; an outcome asked for before the last Annulla
// (a new opening, a close) is dropped. A store is made only when the working copy differs from
// the last read or stored one, with up to three tries; the fields the repository changes on a
// store (the change count and time) go back into the working copy, so the next store is not
// refused as stale.
//
// A refusal because another writer changed the booking (collisions, or the embedded database's
// "modified meanwhile" text) is told apart, so the card can offer to close without storing
// instead of retrying the same stale copy.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IBookingRepositoryController;
class QThreadPool;
class TBeachView_SharedState;
class TPrenotazione;

struct TScheda_EsitoLettura {
    std::unique_ptr<TPrenotazione> Prenotazione;  // null: not read
    QString Messaggio;                            // why not
};

struct TScheda_EsitoSalvataggio {
    bool Ok = false;
    bool NonNecessario = false;      // nothing differed: nothing was stored
    bool ModificataAltrove = false;  // refused because the stored booking changed meanwhile
    QString Messaggio;               // "Errore: Salvataggio non riuscito.\n..." on failure
    // The copy as stored (null unless stored): the working copy takes its repository fields.
    std::shared_ptr<TPrenotazione> Salvata;
};

struct TPrenotazione_Scheda_Archivio_Dipendenze {
    std::function<std::shared_ptr<IBookingRepositoryController>()> CreaController;  // default: the application's
    // The stored record of a booking as text, for the log (on the task); default: the
    // configured booking repository's.
    std::function<QString(const QString& a_id)> LeggiDocumentoMemorizzato;
    // The application log (from any thread); default: the card's daily log file.
    std::function<void(const QString& a_testo)> Log;
    QThreadPool* Pool = nullptr;  // default: the global pool
};

class TPrenotazione_Scheda_Archivio final : public QObject {
public:
    using TFattoLettura = std::function<void(TScheda_EsitoLettura& a_esito)>;
    using TFattoSalvataggio = std::function<void(const TScheda_EsitoSalvataggio& a_esito)>;
    using TFattoEliminazione = std::function<void(bool a_eliminata, const QString& a_messaggio)>;

    explicit TPrenotazione_Scheda_Archivio(TPrenotazione_Scheda_Archivio_Dipendenze a_dip = {}, QObject* a_parent = nullptr);
    ~TPrenotazione_Scheda_Archivio() override;

    // Main thread only. a_fatto runs later on the main thread, never inside the call.
    void Leggi(const QString& a_id, TFattoLettura a_fatto);
    // Stores a copy of a_copia unless it equals a_salvato; with a_senzaDanni the stored record is
    // written to the log first and the copy is stored without its damage mark.
    void Salva(const TPrenotazione& a_copia, const TPrenotazione* a_salvato, bool a_senzaDanni, TFattoSalvataggio a_fatto);
    void Elimina(const QString& a_id, TFattoEliminazione a_fatto);
    // Outcomes still to come are dropped.
    void Annulla();
    bool InCorso() const { return FInCorso > 0; }

    // The repository's own fields of a stored copy into the working copy.
    static void RiportaCampiDelRepository(const TPrenotazione& a_salvata, TPrenotazione& a_copia);
    // Lines said twice (a refusal repeated at every try) once each.
    static QString RigheUniche(const QString& a_testo);
    static QString Testo_SalvataggioNonRiuscito() { return QStringLiteral("Errore: Salvataggio non riuscito.\n"); }

private:
    template <class TEsito, class TFatto>
    static void Consegna(const QPointer<TPrenotazione_Scheda_Archivio>& a_self, uint64_t a_uso, std::shared_ptr<TEsito> a_esito,
                         TFatto a_fatto);

    TPrenotazione_Scheda_Archivio_Dipendenze FDip;
    uint64_t FUso = 0;
    int32_t FInCorso = 0;
};

// The read result on show in the beach view (counted use "[Edit Booking] Save"): its occupancy
// of resources brought up to date after a change or deletion of a_booking. Main thread.
void Scheda_AggiornaOccupazioneCondivisa(TBeachView_SharedState* a_stato, const TPrenotazione* a_booking);
