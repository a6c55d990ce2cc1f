/*
 * Reads, stores and deletes one booking for its card, each on a pool task, and brings the outcome
 * back through the main thread's event queue. Each request carries the value FUso had when it was
 * made, and Consegna drops an outcome whose value is no longer current. Tasks work on copied
 * functions and a cloned booking and reach this object only through a guarded pointer that is read
 * on the main thread. Exceptions inside a task become the message of its outcome. A separate
 * function brings the occupancy of the shared beach view up to date.
 */
#include "App/Prenotazione_Scheda_Archivio_Unit.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Foundation/QBX_Log_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Scheda_Archivio_Unit_detail {

// The log is created at the first call; the language makes that creation thread-safe, which
// matters because pool tasks write here too.
void LogDellaScheda(const QString& a_testo) {
    static TLogFileBase log(QString(), u"booking_card"_s);
    log.WriteLn(a_testo);
}

// Throws when there is no repository instead of returning an empty text, so a store that must
// first log the old record stops before writing over it.
QString DocumentoMemorizzato(const QString& a_id) {
    std::shared_ptr<IClientSideRepository> repo = AppServices().CreateClientSideRepository();
    if (!repo || !repo->GetBookingRepository()) throw Exception(u"Archivio delle prenotazioni non disponibile."_s);
    return repo->GetBookingRepository()->SelectOne_ReadAsText_Debug(a_id);
}

}  // namespace Prenotazione_Scheda_Archivio_Unit_detail

using namespace Prenotazione_Scheda_Archivio_Unit_detail;

TPrenotazione_Scheda_Archivio::TPrenotazione_Scheda_Archivio(TPrenotazione_Scheda_Archivio_Dipendenze a_dip, QObject* a_parent)
    : QObject(a_parent), FDip(std::move(a_dip)) {
    // Only the members left empty get a default, so the methods below can call them without a null
    // check.
    if (!FDip.CreaController) FDip.CreaController = [] { return AppServices().CreateBookingRepositoryController(); };
    if (!FDip.LeggiDocumentoMemorizzato) FDip.LeggiDocumentoMemorizzato = DocumentoMemorizzato;
    if (!FDip.Log) FDip.Log = LogDellaScheda;
    if (!FDip.Pool) FDip.Pool = QThreadPool::globalInstance();
}

TPrenotazione_Scheda_Archivio::~TPrenotazione_Scheda_Archivio() = default;

// Tasks already started still run to their end, so a store or deletion under way is not undone;
// only its outcome is ignored. The count is cleared here because Consegna leaves it alone for a
// stale outcome.
void TPrenotazione_Scheda_Archivio::Annulla() {
    ++FUso;
    FInCorso = 0;
}

template <class TEsito, class TFatto>
void TPrenotazione_Scheda_Archivio::Consegna(const QPointer<TPrenotazione_Scheda_Archivio>& a_self, uint64_t a_uso,
                                             std::shared_ptr<TEsito> a_esito, TFatto a_fatto) {
    // Queued to the application: the guard is only read on the main thread, and an outcome for
    // an archive that is gone, or was reset meanwhile, is dropped.
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no event loop to run the callback, so the outcome is
    // discarded.
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [a_self, a_uso, a_esito, a_fatto = std::move(a_fatto)]() mutable {
            TPrenotazione_Scheda_Archivio* s = a_self.data();
            // The pointer is tested first because FUso is a member of the object. An outcome that
            // carries 4 after a new read has raised FUso to 5 ends here.
            if (!s || a_uso != s->FUso) return;
            // Lowered before the callback runs, so that the callback no longer sees its own
            // request in InCorso() and can start another one.
            if (s->FInCorso > 0) --s->FInCorso;
            // An exception from the callback must not travel through Qt's event loop, so it ends
            // in the log.
            try {
                a_fatto(*a_esito);
            } catch (const std::exception& e) {
                s->FDip.Log(u"[Edit Booking] ERROR "_s + ExceptionMessageText(e));
            }
        },
        Qt::QueuedConnection);
}

void TPrenotazione_Scheda_Archivio::Leggi(const QString& a_id, TFattoLettura a_fatto) {
    // A read raises the number, unlike a store or a deletion: opening a booking makes the outcome
    // of everything asked for earlier stale.
    const uint64_t uso = ++FUso;
    ++FInCorso;
    auto esito = std::make_shared<TScheda_EsitoLettura>();
    if (a_id.isEmpty()) {
        esito->Messaggio = u"Argument is null: BookingID."_s;
        Consegna(QPointer<TPrenotazione_Scheda_Archivio>(this), uso, esito, [f = std::move(a_fatto)](TScheda_EsitoLettura& e) { f(e); });
        return;
    }
    // The factory is copied because this object may be destroyed while the task runs; the task
    // must not touch its members.
    const auto crea = FDip.CreaController;
    const QPointer<TPrenotazione_Scheda_Archivio> self(this);
    FDip.Pool->start([self, uso, esito, crea, a_id, f = std::move(a_fatto)]() mutable {
        try {
            std::shared_ptr<IBookingRepositoryController> ctrl = crea();
            if (!ctrl) throw Exception(u"Archivio delle prenotazioni non disponibile."_s);
            QString errore;
            esito->Prenotazione = ctrl->LeggiPODalRepository_Copia_Retry(a_id, errore);
            if (!esito->Prenotazione)
                esito->Messaggio = errore.isEmpty() ? u"La prenotazione non è stata trovata."_s : errore;
        } catch (const std::exception& e) {
            esito->Prenotazione.reset();
            esito->Messaggio = ExceptionMessageText(e);
        }
        Consegna(self, uso, esito, [f = std::move(f)](TScheda_EsitoLettura& e) { f(e); });
    });
}

void TPrenotazione_Scheda_Archivio::Salva(const TPrenotazione& a_copia, const TPrenotazione* a_salvato, bool a_senzaDanni,
                                          TFattoSalvataggio a_fatto) {
    // The current number is taken without raising it, so a store does not cancel the outcome of
    // another request still under way.
    const uint64_t uso = FUso;
    ++FInCorso;
    auto esito = std::make_shared<TScheda_EsitoSalvataggio>();
    // With a_senzaDanni an equal copy is stored all the same, since the aim is to replace the
    // damaged record. Without a_salvato there is nothing to compare with, so the copy is stored
    // too.
    if (!a_senzaDanni && a_salvato && a_copia.IsEqualTo(a_salvato)) {
        esito->Ok = true;
        esito->NonNecessario = true;
        Consegna(QPointer<TPrenotazione_Scheda_Archivio>(this), uso, esito, [f = std::move(a_fatto)](TScheda_EsitoSalvataggio& e) { f(e); });
        return;
    }
    // Cloned before the task starts, so the card can go on editing its working copy. The pointer
    // is shared because the outcome may keep the clone after the task has ended.
    std::shared_ptr<TPrenotazione> copia(a_copia.DeepClone());
    const auto crea = FDip.CreaController;
    const auto leggiDoc = FDip.LeggiDocumentoMemorizzato;
    const auto log = FDip.Log;
    const QPointer<TPrenotazione_Scheda_Archivio> self(this);
    FDip.Pool->start([self, uso, esito, copia, crea, leggiDoc, log, a_senzaDanni, f = std::move(a_fatto)]() mutable {
        try {
            if (a_senzaDanni) {
                // What the stored document said goes to the log before it is written over.
                const QString prima = leggiDoc(copia->Id);
                log(u"[Edit Booking] The booking "_s + copia->Codice + u" ("_s + copia->Id +
                    u") is stored without the elements that could not be read: "_s + copia->DanniDiLettura().join(u" "_s) +
                    u"\nStored record before:\n"_s + prima);
                // Cleared only after the log line above has listed the damage, and only on the
                // clone. If reading or logging the old record throws, neither this line nor the
                // store is reached.
                copia->ImpostaDanniDiLettura({});
            }
            std::shared_ptr<IBookingRepositoryController> ctrl = crea();
            if (!ctrl) throw Exception(u"Archivio delle prenotazioni non disponibile."_s);
            std::shared_ptr<ISaveBookingParamsBuilder> builder = ctrl->CreateSaveBookingParamsBuilder();
            // The builder gets a bare pointer; the task's own share of copia keeps the booking
            // alive until UpdateBooking returns.
            builder->SetBookingRef(copia.get());
            builder->SetMaxRetries(3);
            std::shared_ptr<ISaveBookingResult> res = ctrl->UpdateBooking(builder->Build());
            if (!res) throw Exception(u"Nessun esito dal salvataggio."_s);
            if (res->GetSuccess()) {
                esito->Ok = true;
                // This is the very object handed to the repository, so it carries whatever the
                // store wrote into it.
                esito->Salvata = copia;
            } else {
                const QString errore = RigheUniche(res->GetErrorMessage());
                esito->Messaggio = Testo_SalvataggioNonRiuscito() + errore + u"\n"_s + res->GetCollisionDescriptionMessageText();
                esito->ModificataAltrove =
                    res->HasCollisions() || errore.contains(TBooking_RepositoryEmbedded::ModifiedMeanwhileText(copia->Codice));
            }
        } catch (const std::exception& e) {
            // The outcome is put back to a plain failure, whatever had been filled in before the
            // exception.
            esito->Ok = false;
            esito->Salvata.reset();
            esito->Messaggio = Testo_SalvataggioNonRiuscito() + ExceptionMessageText(e);
        }
        Consegna(self, uso, esito, [f = std::move(f)](TScheda_EsitoSalvataggio& e) { f(e); });
    });
}

void TPrenotazione_Scheda_Archivio::Elimina(const QString& a_id, TFattoEliminazione a_fatto) {
    const uint64_t uso = FUso;
    ++FInCorso;
    struct TEsito {
        bool Ok = false;
        QString Messaggio;
    };
    auto esito = std::make_shared<TEsito>();
    const auto crea = FDip.CreaController;
    const QPointer<TPrenotazione_Scheda_Archivio> self(this);
    FDip.Pool->start([self, uso, esito, crea, a_id, f = std::move(a_fatto)]() mutable {
        try {
            std::shared_ptr<IBookingRepositoryController> ctrl = crea();
            if (!ctrl) throw Exception(u"Archivio delle prenotazioni non disponibile."_s);
            QString messaggio;
            esito->Ok = ctrl->Repository_Delete(a_id, messaggio);
            // The message stays empty after a successful deletion; a failure has a text even when
            // the controller gives none.
            if (!esito->Ok) esito->Messaggio = messaggio.isEmpty() ? u"La prenotazione non è stata eliminata."_s : messaggio;
        } catch (const std::exception& e) {
            esito->Ok = false;
            esito->Messaggio = ExceptionMessageText(e);
        }
        Consegna(self, uso, esito, [f = std::move(f)](TEsito& e) { f(e.Ok, e.Messaggio); });
    });
}

void TPrenotazione_Scheda_Archivio::RiportaCampiDelRepository(const TPrenotazione& a_salvata, TPrenotazione& a_copia) {
    a_copia.NumeroDiModifiche = a_salvata.NumeroDiModifiche;
    a_copia.DataOraUltimaModifica = a_salvata.DataOraUltimaModifica;
    a_copia.SetModificatoDa(a_salvata.ModificatoDa());
    a_copia.RecModTimeUTC = a_salvata.RecModTimeUTC;
    // The working copy loses its damage mark only when the stored copy has none, so a store that
    // kept the mark leaves it here too.
    if (!a_salvata.IsDanneggiata()) a_copia.ImpostaDanniDiLettura({});
}

// The first occurrence of each line stays in its place: the lines A, B, A become A, B. Empty lines
// count as equal too, so only the first of them remains.
QString TPrenotazione_Scheda_Archivio::RigheUniche(const QString& a_testo) {
    QStringList righe;
    for (const QString& r : a_testo.split(u'\n'))
        if (!righe.contains(r)) righe << r;
    return righe.join(u'\n');
}

void Scheda_AggiornaOccupazioneCondivisa(TBeachView_SharedState* a_stato, const TPrenotazione* a_booking) {
    if (!a_stato) return;
    TBeachView_SharedState_Uso uso(a_stato, u"[Edit Booking] Save"_s);
    auto* r = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Valido());
    if (!r || !r->Lettura()) return;
    // Declared after the use, so the lock is released before the use ends; r is reached only while
    // both are held.
    std::lock_guard lock(r->BookingsLock());
    r->Lettura()->RisorseOccupate_EliminataOModificataPrenotazione(a_booking);
}
