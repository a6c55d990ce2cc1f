/*
 * Stores the wizard's booking in two pool tasks with main-thread steps between them. SalvaPO
 * checks the document and has a booking code drawn on the pool; Codice_Ottenuto builds the booking
 * on the main thread; Salva_Avvia stores it on the pool; Salva_Terminato tells the host the
 * outcome. FSalvaInCorso keeps a second save from starting, and the number in FUso, carried
 * through both tasks, ties a reply to its save. The tasks work on copies and shared objects and
 * reach the save object only through a guard read on the main thread.
 */
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Prenotazione/SaveBookingTelemetry_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

using namespace Qt::StringLiterals;

// Filled by the pool task and read on the main thread only after it was queued there, so it needs
// no lock. It holds clones because the controller's result ends with the task.
struct TPrenotazione_Aggiungi_Salva::TEsito {
    bool Successo = false;
    std::unique_ptr<TPrenotazione> Salvata;  // the stored booking (a copy), also on a refusal when given
    QString Errore;                          // the controller's error text or the exception's
    std::unique_ptr<TSaveBookingCollision> Collisioni;  // the spots and days refused
    QString RigaLog;
    std::shared_ptr<const ISaveBookingTelemetry> Telemetria;
};

namespace Prenotazione_Aggiungi_Salva_Unit_detail {
namespace {

using TSalva = TPrenotazione_Aggiungi_Salva;

// Queued to the main thread; dropped when the save object is gone by then. The guard is made on
// the main thread and only read there.
void SulMainThread(const QPointer<TSalva>& a_guardia, std::function<void(TSalva&)> a_fn) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // The application object is the receiver, not the save object, which may be destroyed while
    // the pool thread is posting. The guard is read when the call runs, on the thread where the
    // object lives.
    QMetaObject::invokeMethod(
        app,
        [a_guardia, fn = std::move(a_fn)] {
            if (TSalva* s = a_guardia.data()) fn(*s);
        },
        Qt::QueuedConnection);
}

// Telemetry has no consumer beyond the last save's record.
void Telemetria_Consegna(const std::shared_ptr<const ISaveBookingTelemetry>&) {}

// The controller's text describes the first refused spot and day; every one is told, each in
// the same words.
QString Collisioni_Testo(const TSaveBookingCollision* a_collisioni) {
    // Each item is put alone into a temporary collision with the same booking list, so that
    // ToMessageText describes that item. Three refused items give three texts one after the other;
    // no collisions give an empty text.
    if (!a_collisioni || !a_collisioni->CollisionList()) return QString();
    QString testo;
    for (const TSaveBookingCollisionItem* item : a_collisioni->CollisionList()->ToArray()) {
        if (!item) continue;
        TSaveBookingCollision una;
        if (a_collisioni->BookingList()) una.BookingList()->DeepCopyFrom(a_collisioni->BookingList());
        una.CollisionList()->Add(item->DeepClone());
        testo += una.ToMessageText(0);
    }
    return testo;
}

QString RigaLog(bool a_successo, const QElapsedTimer* a_sw) {
    // A missing or unstarted timer counts as 0 ms, so the log line can be written on every path.
    const int64_t ms = a_sw && a_sw->isValid() ? a_sw->elapsed() : 0;
    return Format(a_successo ? TSalva::Testo_Salvata() : TSalva::Testo_NonSalvata(), {ms});
}

}  // namespace
}  // namespace Prenotazione_Aggiungi_Salva_Unit_detail

using namespace Prenotazione_Aggiungi_Salva_Unit_detail;

// Dependencies left empty get the application's own, while those passed in are kept. The factories
// are only stored here and run later inside the pool tasks, so they must be callable off the main
// thread. The document is held as a bare pointer and must outlive the save object.
TPrenotazione_Aggiungi_Salva::TPrenotazione_Aggiungi_Salva(TPrenotazione_Aggiungi_Documento* a_documento,
                                                           TPrenotazione_Aggiungi_Salva_Host a_host,
                                                           TPrenotazione_Aggiungi_Salva_Dipendenze a_dip,
                                                           QObject* a_parent)
    : QObject(a_parent), FDocumento(a_documento), FHost(std::move(a_host)), FDip(std::move(a_dip)) {
    if (!FDocumento) throw Exception(u"Argument is null: Documento"_s);
    if (!FDip.CreaController) FDip.CreaController = [] { return AppServices().CreateBookingRepositoryController(); };
    if (!FDip.CreaBookingCodeRepository)
        FDip.CreaBookingCodeRepository = [] {
            const auto repo = TClientSideRepositoryFactory().CreateClientSideRepository();
            return repo ? repo->GetBookingCodeRepository() : nullptr;
        };
    if (!FDip.Pool) FDip.Pool = QThreadPool::globalInstance();
    if (!FDip.Copia) FDip.Copia = &TCopia_Manager::Copia();
}

// Does not wait for a running pool task: the task goes on with what it captured, and its reply is
// dropped by the guard.
TPrenotazione_Aggiungi_Salva::~TPrenotazione_Aggiungi_Salva() = default;

void TPrenotazione_Aggiungi_Salva::Messaggio(const QString& a_testo) {
    if (FHost.MostraMessaggio) FHost.MostraMessaggio(a_testo);
}

// Gives the screen back after a refusal or an error and lets SalvaPO run again. FUso is left
// alone, since the next save raises it anyway.
void TPrenotazione_Aggiungi_Salva::SalvaPO_Interrotto() {
    if (FHost.UI_Abilita) FHost.UI_Abilita(0);
    FSalvaInCorso = false;
}

// Raising FUso disowns a reply still under way: with save 3 running it becomes 4, and the reply
// carrying 3 no longer matches. A booking already handed to the controller is not called back by
// this.
void TPrenotazione_Aggiungi_Salva::Reset() {
    ++FUso;
    FSalvaInCorso = false;
}

// Serves failures up to the start of the storing task. SalvaPO can arrive here before the wait box
// was shown, so NascondiAttesa must bear a call without a box.
void TPrenotazione_Aggiungi_Salva::Errore_PrimaDelTask(const QString& a_messaggio) {
    if (FHost.NascondiAttesa) FHost.NascondiAttesa();
    Messaggio(Testo_ErroreGenerico() + a_messaggio);
    SalvaPO_Interrotto();
}

void TPrenotazione_Aggiungi_Salva::SalvaPO() {
    CheckMainThread();
    if (FSalvaInCorso) return;
    FSalvaInCorso = true;
    try {
        if (FHost.UI_Abilita) FHost.UI_Abilita(4);
        // The page on screen is written to the model first, because the check and later the
        // builder read the document, not the controls.
        if (FHost.SalvaPaginaCorrenteNelModello) FHost.SalvaPaginaCorrenteNelModello();
        // FSalvaInCorso stays set on this exit, so further calls do nothing until Reset.
        if (FDocumento->Modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiAcquistoAPrenotazioneEsistente) {
            // The caller stores the purchase itself.
            if (FHost.DoClose) FHost.DoClose(true);
            return;
        }
        // Refusals that need no code come first, so that none is drawn for them.
        const QString rifiuto = FDocumento->Controlla_PrimaDelCodice();
        if (!rifiuto.isEmpty()) {
            Messaggio(rifiuto);
            SalvaPO_Interrotto();
            return;
        }
        if (FHost.TogliFocus) FHost.TogliFocus();
        FSb_insert.clear();
        // A new timer for each save, shared with its task, so a late task never reads one
        // restarted by a later save. It runs from here and so includes the drawing of the code.
        FInsert_SW = std::make_shared<QElapsedTimer>();
        FInsert_SW->start();
        if (FHost.MostraAttesa) FHost.MostraAttesa(u"Salvataggio in corso"_s);
        const uint64_t uso = ++FUso;
        const QPointer<TPrenotazione_Aggiungi_Salva> guardia(this);
        // Copied so that the task does not touch this object, which may be gone when it runs.
        auto creaRepo = FDip.CreaBookingCodeRepository;
        // The code comes from the database or the server: never on the main thread.
        FDip.Pool->start([guardia, uso, creaRepo] {
            QString codice, errore;
            // An exception leaving a pool task would end the program, so it becomes text here.
            // Without a repository both texts stay empty, which Codice_Ottenuto reports as a code
            // not generated.
            try {
                const std::shared_ptr<IBookingCode_Repository> repo = creaRepo ? creaRepo() : nullptr;
                if (repo) codice = repo->BookingCode_CreateNew();
            } catch (const std::exception& e) {
                errore = ExceptionMessageText(e);
            } catch (...) {
                errore = u"Unknown exception."_s;
            }
            SulMainThread(guardia, [uso, codice, errore](TSalva& s) { s.Codice_Ottenuto(uso, codice, errore); });
        });
    } catch (const std::exception& e) {
        Errore_PrimaDelTask(ExceptionMessageText(e));
    }
}

void TPrenotazione_Aggiungi_Salva::Codice_Ottenuto(uint64_t a_uso, const QString& a_codice, const QString& a_errore) {
    // The number shows whether the reply belongs to the current save, the flag whether that save
    // is still open. A stale reply must not touch the screen, which may already serve another
    // booking.
    if (a_uso != FUso || !FSalvaInCorso) return;
    if (a_codice.isEmpty()) {
        Errore_PrimaDelTask(a_errore.isEmpty() ? Testo_CodiceNonGenerato() : a_errore);
        return;
    }
    std::unique_ptr<TPrenotazione> booking;
    try {
        // Built back on the main thread, since it reads the document that the wizard edits there.
        booking = FDocumento->CreaPrenotazioneDaSalvare(a_codice);
    } catch (const std::exception& e) {
        Errore_PrimaDelTask(ExceptionMessageText(e));
        return;
    }
    if (!booking) {
        // The builder's inputs are incomplete: the save ends without a message.
        if (FHost.NascondiAttesa) FHost.NascondiAttesa();
        SalvaPO_Interrotto();
        return;
    }
    try {
        Salva_Avvia(a_uso, std::move(booking));
    } catch (const std::exception& e) {
        Errore_PrimaDelTask(ExceptionMessageText(e));
    }
}

void TPrenotazione_Aggiungi_Salva::Salva_Avvia(uint64_t a_uso, std::unique_ptr<TPrenotazione> a_booking) {
    auto telemetria = std::make_shared<TSaveBookingTelemetryBuilder>();
    // A closure holding a unique_ptr cannot be copied, as std::function requires. The outer
    // shared_ptr makes it copyable, and the task moves the booking out once.
    auto booking = std::make_shared<std::unique_ptr<TPrenotazione>>(std::move(a_booking));
    const QPointer<TPrenotazione_Aggiungi_Salva> guardia(this);
    auto creaController = FDip.CreaController;
    std::shared_ptr<QElapsedTimer> sw = FInsert_SW;
    FDip.Pool->start([guardia, a_uso, telemetria, booking, creaController, sw] {
        auto esito = std::make_shared<TEsito>();
        bool riga = false;
        try {
            telemetria->TaskStarted();
            const std::shared_ptr<IBookingRepositoryController> ctrl = creaController ? creaController() : nullptr;
            if (!ctrl) throw Exception(u"[Add Booking] Save ERROR! Booking repository controller not available."_s);
            const std::shared_ptr<ISaveBookingParamsBuilder> builder = ctrl->CreateSaveBookingParamsBuilder();
            builder->SetBookingTakeOwnership(std::move(*booking));
            builder->SetMaxRetries(2);
            const std::shared_ptr<ISaveBookingParams> params = builder->Build();
            telemetria->SaveBookingStarted();
            const std::shared_ptr<ISaveBookingResult> result = ctrl->SaveBooking(params);
            telemetria->SaveBookingFinished();
            // Built before the result is examined, so a refusal or a missing result still has its
            // telemetry. If SaveBooking throws, Telemetria stays null and FTelemetria keeps its
            // former value.
            esito->Telemetria = telemetria->Build();
            Telemetria_Consegna(esito->Telemetria);
            if (!result) throw Exception(u"[Add Booking] Save ERROR! No result."_s);
            esito->Successo = result->GetSuccess();
            if (const TPrenotazione* s = result->GetSavedBookingRef()) esito->Salvata = s->DeepClone();
            if (!esito->Successo) {
                esito->Errore = result->GetErrorMessage();
                // Described on the main thread: the spots' labels come from the project.
                if (const TSaveBookingCollision* c = result->GetCollisionDescriptionRef()) esito->Collisioni = c->DeepClone();
            }
            esito->RigaLog = RigaLog(esito->Successo, sw.get());
            riga = true;
            // Success without a stored booking is treated as a failure, because the later steps
            // need that booking. The log line made just above then says saved, and is rewritten
            // after the catch blocks.
            if (esito->Successo && !esito->Salvata) throw Exception(u"[Add Booking] Save ERROR! No saved booking."_s);
        } catch (const std::exception& e) {
            // Whatever was stored, the operator sees a refusal and keeps what was typed.
            esito->Successo = false;
            esito->Errore = ExceptionMessageText(e);
        } catch (...) {
            esito->Successo = false;
            esito->Errore = u"Unknown exception."_s;
        }
        // Covers both an exception before the line was made and one after it: a success line with
        // Successo turned false is replaced by the not-saved one.
        if (!riga || !esito->Successo) esito->RigaLog = RigaLog(false, sw.get());
        SulMainThread(guardia, [a_uso, esito](TSalva& s) { s.Salva_Terminato(a_uso, esito); });
    });
}

void TPrenotazione_Aggiungi_Salva::Salva_Terminato(uint64_t a_uso, const std::shared_ptr<TEsito>& a_esito) {
    // The log line and telemetry are kept before the number is compared, so a save that ended
    // after Reset still leaves its record. Only the steps after the comparison touch the host and
    // the saved booking.
    if (!FSb_insert.isEmpty()) FSb_insert += u'\n';
    FSb_insert += a_esito->RigaLog;
    if (a_esito->Telemetria) FTelemetria = a_esito->Telemetria;
    if (a_uso != FUso) return;
    if (FHost.NascondiAttesa) FHost.NascondiAttesa();
    ImpostaPOSalvato(a_esito->Salvata.get());
    if (!a_esito->Successo) {
        QStringList righe;
        // Empty parts are left out: an error E without collisions and a log line L give the
        // heading, a blank line, then E and L on a line each.
        for (const QString& t : {a_esito->Errore.trimmed(), Collisioni_Testo(a_esito->Collisioni.get()).trimmed(), FSb_insert})
            if (!t.isEmpty()) righe << t;
        Messaggio(Testo_NonRegistrata() + u"\n\n"_s + righe.join(u'\n'));
        SalvaPO_Interrotto();
        return;
    }
    // Only a stored booking empties the copy list, on the main thread.
    FDip.Copia->Clear();
    // The booking is stored by now, so a failing print check shows its message but does not undo
    // the save: stampa stays false and the wizard closes. When the check returns true, closing is
    // left to the host. FSalvaInCorso stays set, so the same booking is not stored twice before a
    // Reset.
    bool stampa = false;
    try {
        stampa = FHost.Booking_PrintTicket_Check && FPO_SalvatoNelRepository &&
                 FHost.Booking_PrintTicket_Check(*FPO_SalvatoNelRepository);
    } catch (const std::exception& e) {
        Messaggio(Testo_ErroreGenerico() + ExceptionMessageText(e));
    }
    if (!stampa && FHost.DoClose) FHost.DoClose(true);
}

// Keeps its own clone; null clears the booking left by an earlier save.
void TPrenotazione_Aggiungi_Salva::ImpostaPOSalvato(const TPrenotazione* a_booking) {
    FPO_SalvatoNelRepository = a_booking ? a_booking->DeepClone() : nullptr;
}

// Ownership passes to the caller, so a second call gives null until another save has ended with a
// booking.
std::unique_ptr<TPrenotazione> TPrenotazione_Aggiungi_Salva::TakeSavedBooking() {
    return std::move(FPO_SalvatoNelRepository);
}
