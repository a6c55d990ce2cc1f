/*
 * Prepares the arrivals and departures situation of a range of days off the main thread and hands
 * it back there. A request first looks for a reading that already covers its days, the map's
 * shared one or the controller's own, and only otherwise starts a database read through the reader
 * interface. Either way a pool task builds the caller's data from the reading, then queues the end
 * procedure to the main thread. Controller, reader callback and pool tasks share one state object
 * by shared_ptr, so a task can outlive the controller. A serial number decides whether the end
 * procedure of a request still runs.
 */
#include "App/SituazioneArriviEPartenze_Factory_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "App/LettoreStatoSpiaggia_DiProgramma_Unit.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtDebug>
#include <atomic>
#include <mutex>
#include <vector>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

ISituazione_LettoreStatoSpiaggia::~ISituazione_LettoreStatoSpiaggia() = default;

// One accepted or pending call of ReadASync, passed along from the main thread to the pool task
// and back. Serial is compared with the state's when the end procedure is due; Prepare is consumed
// on the pool thread and EndProc on the main thread, each at most once.
struct TDbReadController_24maggio2019::TRichiesta {
    uint64_t Serial = 0;
    TDbReadController_PrepareUserDataEvent Prepare;
    std::function<void()> EndProc;  // main thread only
    // The reading the caller's data are prepared from: the map's (under a counted use of the
    // shared state) or the controller's own one (null after a failed read).
    bool UsaCondivisa = false;
    std::shared_ptr<TBeachView_ReadResult> Dati;
};

// Kept apart from the controller because pool tasks hold it after the controller is destroyed.
// InCorso and Serial are atomic since both threads touch them; the fields marked main thread have
// no lock and must not be used from a task.
struct TDbReadController_24maggio2019::TStato {
    std::recursive_mutex Lock;
    std::vector<TDbControllerLockId> LockIdStack;  // under Lock
    std::atomic<bool> InCorso{false};
    std::atomic<uint64_t> Serial{0};  // of the last ReadASync
    bool LastResultSuccess = false;   // main thread
    std::shared_ptr<TRichiesta> InLettura;  // main thread: the request whose read is under way
    // Main thread: what this controller read itself. It stays its own: handed to the shared
    // state, it would replace the reading the map shows with another period's.
    std::shared_ptr<TBeachView_ReadResult> Propria;
};

namespace SituazioneArriviEPartenze_Factory_Unit_detail {
using TStato = TDbReadController_24maggio2019::TStato;
using TRichiesta = TDbReadController_24maggio2019::TRichiesta;

// The controller's lock with the section that holds it.
class TLockSezione {
public:
    // The lock is taken before the id is pushed, and the destructor pops before it unlocks, so the
    // stack is touched only by the thread that owns the mutex. The mutex is recursive: nested
    // sections on one thread stack their ids, and the last id is the innermost section.
    TLockSezione(TStato& a_stato, TDbControllerLockId a_id) : FStato(a_stato) {
        FStato.Lock.lock();
        FStato.LockIdStack.push_back(a_id);
    }
    ~TLockSezione() {
        FStato.LockIdStack.pop_back();
        FStato.Lock.unlock();
    }
    TLockSezione(const TLockSezione&) = delete;
    TLockSezione& operator=(const TLockSezione&) = delete;

private:
    TStato& FStato;
};

// Adapter that lets the program's own reader stand behind the interface; it forwards each call
// unchanged. Another implementation can take its place through the controller's ALettoreFactory
// argument.
class TLettoreDiProgramma final : public ISituazione_LettoreStatoSpiaggia {
public:
    explicit TLettoreDiProgramma(const QString& a_ownerName) : FController(a_ownerName) {}
    void SetOnDataReceivedProc(TOnDataReceivedProc AProc) override { FController.SetOnDataReceivedProc(std::move(AProc)); }
    bool Avvia(const QString& ACallerName, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro,
               std::unique_ptr<TPeriodoDiOsservazione> a_periodo, std::shared_ptr<const TTopologia> a_topologia,
               QString& AErrorMessage) override {
        return FController.AvviaLetturaDelloStatoSpiaggaNelPeriodo(ACallerName, std::move(a_filtro), std::move(a_periodo),
                                                                   std::move(a_topologia), AErrorMessage);
    }
    void PrimaDiChiamareFree() override { FController.PrimaDiChiamareFree(); }

private:
    TLetturaStatoSpiaggia_Controller FController;
};

// The pool task: the caller's data prepared under a counted use of the shared reading, then the
// end procedure queued to the main thread unless the controller is gone or a newer read was asked.
void AvviaPreparazione(const std::shared_ptr<TStato>& a_stato, const std::shared_ptr<TRichiesta>& a_richiesta,
                       QObject* a_context, const QString& a_ownerName) {
    // The context is held as a QPointer, which turns null when the controller deletes the object.
    // The task captures the state and the request by value but never the controller, which may be
    // gone before the task ends.
    QPointer<QObject> context(a_context);
    QThreadPool::globalInstance()->start([stato = a_stato, richiesta = a_richiesta, context, a_ownerName] {
        // The master data the classification asks for come from one snapshot for the whole run.
        const TCalvexa_TieniDati tieniDati;
        try {
            TLockSezione lock(*stato, TDbControllerLockId::dbclid_Controller_PrepareUserData);
            // Moved into a local so that the procedure and whatever it captured are released when
            // this block ends, not when the last holder of the request lets go. A moved-from
            // std::function has an unspecified content, hence the explicit null after it.
            TDbReadController_PrepareUserDataEvent prepare = std::move(richiesta->Prepare);
            richiesta->Prepare = nullptr;
            if (richiesta->UsaCondivisa) {
                // The task opens its own use of the shared state, because the one taken in
                // ReadASync ended with that call. Validity is asked anew here and passed to the
                // procedure as its second argument.
                TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), a_ownerName + u".PrepareUserData"_s);
                if (prepare) prepare(uso.Condiviso(), uso.Valido() != nullptr);
            } else {
                const std::shared_ptr<TBeachView_ReadResult> dati = std::move(richiesta->Dati);
                richiesta->Dati = nullptr;
                const bool valido = dati && dati->FLetturaOK && dati->Bookings();
                if (prepare) prepare(dati, valido);
            }
        } catch (const std::exception& e) {
            qWarning().noquote() << u"[%1.PrepareUserData] ERROR "_s.arg(a_ownerName) << ExceptionMessageText(e);
        } catch (...) {
            qWarning().noquote() << u"[%1.PrepareUserData] ERROR"_s.arg(a_ownerName);
        }
        // Reached after a failed preparation too, since both catch blocks fall through to here;
        // otherwise the controller would refuse every later database read. It is cleared before
        // the end procedure is queued, so that procedure may itself ask for a new read.
        stato->InCorso = false;
        // Posted to the application object rather than to the context, which the main thread could
        // delete while this thread is using it. The context and the serial are tested inside the
        // queued call, on the main thread where both are changed.
        QMetaObject::invokeMethod(
            qApp,
            [stato, richiesta, context] {
                if (!context || richiesta->Serial != stato->Serial.load()) return;
                std::function<void()> endProc = std::move(richiesta->EndProc);
                richiesta->EndProc = nullptr;
                if (endProc) endProc();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace SituazioneArriviEPartenze_Factory_Unit_detail

std::unique_ptr<ISituazione_LettoreStatoSpiaggia> CreaLettoreStatoSpiaggia_DiProgramma(const QString& AOwnerName) {
    return std::make_unique<SituazioneArriviEPartenze_Factory_Unit_detail::TLettoreDiProgramma>(AOwnerName);
}

namespace SituazioneArriviEPartenze_Factory_Unit_detail {

void ResultReceived(const std::shared_ptr<TStato>& a_stato, const std::shared_ptr<TRichiesta>& a_richiesta,
                    QObject* a_context, const QString& a_ownerName, bool ASuccess) {
    // Set before the task starts, for a fresh read and a reused one alike. After a failed read it
    // stays false, which keeps ReadASync from reusing any reading until a read succeeds again.
    a_stato->LastResultSuccess = ASuccess;
    AvviaPreparazione(a_stato, a_richiesta, a_context, a_ownerName);
}
}  // namespace SituazioneArriviEPartenze_Factory_Unit_detail

namespace SAPF_detail = SituazioneArriviEPartenze_Factory_Unit_detail;

// ---- the read controller

TDbReadController_24maggio2019::TDbReadController_24maggio2019(const QString& AOwnerName, TLettoreFactory ALettoreFactory)
    : FOwnerName(AOwnerName), FStato(std::make_shared<TStato>()), FContext(std::make_unique<QObject>()) {
    SAPF_detail::TLockSezione lock(*FStato, TDbControllerLockId::dbclid_Controller_Init);
    const QString name = u"TDbReadController_24maggio2019"_s;
    FLettore = ALettoreFactory ? ALettoreFactory(name) : CreaLettoreStatoSpiaggia_DiProgramma(name);
    // The callback lives in the reader, so it holds the state and the context weakly: a result
    // that arrives after the controller has gone finds one of them null and is dropped.
    std::weak_ptr<TStato> weak = FStato;
    QPointer<QObject> context(FContext.get());
    const QString owner = FOwnerName;
    FLettore->SetOnDataReceivedProc([weak, context, owner](std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_res) {
        const std::shared_ptr<TStato> stato = weak.lock();
        if (!stato || !context) return;
        bool success = false;
        std::shared_ptr<TBeachView_ReadResult> letta;
        try {
            if (a_res && a_res->LetturaOK() && a_res->POList()) {
                const std::shared_ptr<const TTopologia> topologia = a_res->GetTopologia();
                // The cells are counted before the result is moved into the reading on the next
                // statement, after which a_res is empty. Without a topology the count is 0.
                const int32_t celle = topologia ? topologia->NumeroTotaleDiCelle(QStringList()) : 0;
                letta = std::make_shared<TBeachView_ReadResult_Lettura>(std::move(a_res), celle);
                success = true;
            } else if (a_res) {
                a_res->PrimaDiChiamareFree();
            }
        } catch (const std::exception& e) {
            qWarning().noquote() << u"[%1.OnDataReceived] ERROR "_s.arg(owner) << ExceptionMessageText(e);
        }
        // A failed read leaves the previous own reading in place, while the request gets a null
        // Dati and its preparation is told the data are not valid.
        if (success) stato->Propria = letta;
        std::shared_ptr<TRichiesta> richiesta = std::move(stato->InLettura);
        stato->InLettura = nullptr;
        // A result with no request waiting gets an empty one, with nothing to prepare and nothing
        // to call at the end. It still passes through ResultReceived, so the success flag and
        // InCorso are updated as usual.
        if (!richiesta) richiesta = std::make_shared<TRichiesta>();
        richiesta->UsaCondivisa = false;
        richiesta->Dati = letta;
        QObject* ctx = context.data();
        TTimerOneShot::Start(30, ctx, [stato, richiesta, context, owner, success] {
            if (context) SAPF_detail::ResultReceived(stato, richiesta, context.data(), owner, success);
        });
    });
}

TDbReadController_24maggio2019::~TDbReadController_24maggio2019() { PrimaDiChiamareFree(); }

// Can be called more than once: the destructor calls it again and FFreed makes that a no-op.
// Raising the serial makes end procedures already queued fail their comparison, and ReadASync
// refuses requests from here on.
void TDbReadController_24maggio2019::PrimaDiChiamareFree() {
    if (FFreed) return;
    FFreed = true;
    // Nothing calls back from here on: pending end procedures see their context gone, and a task
    // still under way keeps the state it shares.
    FStato->Serial.fetch_add(1);
    if (FLettore) {
        FLettore->PrimaDiChiamareFree();
        FLettore.reset();
    }
    FContext.reset();
}

bool TDbReadController_24maggio2019::LastResultSuccess() const { return FStato->LastResultSuccess; }
bool TDbReadController_24maggio2019::LetturaInCorso() const { return FStato->InCorso.load(); }

// Drops only this controller's reference. A task that is preparing from the same reading holds its
// own through the request, and the map's shared reading is not touched.
void TDbReadController_24maggio2019::Clear() { FStato->Propria.reset(); }

// The window is computed around the first day alone and then stretched at its end if the last day
// lies beyond it. If the window of 10 June ended on 20 June, a last day of 25 June would move the
// end to the 25th, while one of 15 June would leave the 20th. A last day before the first counts
// as the first.
void TDbReadController_24maggio2019::FinestraLettura(TDateTime AFirstDay, TDateTime ALastDay, TDateTime& ADataDa,
                                                     TDateTime& ADataA) {
    const TDateTime first = DateTimeCore::DateOf(AFirstDay);
    TDateTime last = DateTimeCore::DateOf(ALastDay);
    if (last < first) last = first;
    TBeachView_FinestraLettura::Calcola(first, first, ADataDa, ADataA);
    if (ADataA < last) ADataA = last;
}

// To be called on the main thread. True means the request was accepted and its end procedure will
// be queued unless a newer request or the release of the controller overtakes it; false means that
// procedure is not called. The beach does not narrow the read: a reading serves any beach, and
// choosing among its bookings is left to the preparation.
bool TDbReadController_24maggio2019::ReadASync(TDateTime ADateStart_Included, TDateTime ADateEnd_Included,
                                               const QString& ABeachId,
                                               TDbReadController_PrepareUserDataEvent APrepareUserDataEvent,
                                               std::function<void()> a_endProc, bool AForceRead) {
    (void)ABeachId;
    if (FFreed) return false;
    const TDateTime first = DateTimeCore::DateOf(ADateStart_Included);
    TDateTime last = DateTimeCore::DateOf(ADateEnd_Included);
    if (last == 0) last = first;

    // A request that is refused leaves the serial as it was: a read under way keeps its end.
    const uint64_t serialPrima = FStato->Serial.load();
    auto richiesta = std::make_shared<TRichiesta>();
    richiesta->Serial = serialPrima + 1;
    richiesta->Prepare = std::move(APrepareUserDataEvent);
    richiesta->EndProc = std::move(a_endProc);

    // Reuse only a reading whose read period holds every observed day: the map's (which saves
    // keep up to date) before this controller's own.
    if (!AForceRead && FStato->LastResultSuccess && first > 0) {
        // Both ends are compared as whole days, so a reading that ends on 30 June at noon still
        // covers 30 June. A reading from 1 to 30 June serves a request for 5 to 30 June but not
        // one for 5 June to 1 July.
        const auto copre = [first, last](const TBeachView_ReadResult* r) {
            TDateTime da = 0, a = 0;
            return r && r->FLetturaOK && r->Bookings() && r->GetPeriodoLetturaDb(da, a) &&
                   DateTimeCore::DateOf(da) <= first && DateTimeCore::DateOf(a) >= last;
        };
        {
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), FOwnerName + u".ReadASync"_s);
            richiesta->UsaCondivisa = copre(uso.Valido());
        }
        if (!richiesta->UsaCondivisa && copre(FStato->Propria.get())) richiesta->Dati = FStato->Propria;
        if (richiesta->UsaCondivisa || richiesta->Dati) {
            FStato->Serial = richiesta->Serial;
            FStato->InCorso = true;
            SAPF_detail::ResultReceived(FStato, richiesta, FContext.get(), FOwnerName, true);
            return true;
        }
    }

    // Only a new database read is refused while another request is under way; the reuse above has
    // already returned by then.
    if (FStato->InCorso.load()) return false;
    FStato->InCorso = true;

    // Without an observed day the window is today's; the preparation then reports the error.
    TDateTime da = 0, a = 0;
    if (first > 0) FinestraLettura(first, last, da, a);
    else FinestraLettura(TClock::Today(), TClock::Today(), da, a);
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->GetPeriodBuilder()->ImpostaPeriodo_check(da, a);
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> filtro = args->Build();

    // Stays null when no first day was given; the reader then gets the filter for today's window
    // but no period to observe.
    std::unique_ptr<TPeriodoDiOsservazione> periodo;
    if (first > 0) {
        if (first != last) periodo = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(first, true, last, true);
        else periodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(first, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    }

    TCalvexa& root = TCalvexa::Instance();
    // Uses the topology already published and loads the local file only when there is none. It may
    // still be null afterwards and is passed on as it is.
    std::shared_ptr<const TTopologia> topologia = root.ControllerDelModelloTopologia()->TopologiaCondivisa();
    if (!topologia) {
        (void)root.Topologia_CaricaFileLocale_Default();
        topologia = root.ControllerDelModelloTopologia()->TopologiaCondivisa();
    }

    // Serial and request are stored before the reader starts, so a result delivered while Avvia is
    // still running finds the request it belongs to.
    FStato->Serial = richiesta->Serial;
    FStato->InLettura = richiesta;
    QString errore;
    bool avviata = false;
    try {
        avviata = FLettore->Avvia(u"Situazione Arrivi e Partenze"_s, std::move(filtro), std::move(periodo),
                                  std::move(topologia), errore);
    } catch (const std::exception& e) {
        errore = ExceptionMessageText(e);
    }
    // A reader that declines and one that throws end up here alike. The serial goes back to its
    // former value, for example from 5 to 4, so an end procedure of request 4 still in the queue
    // passes its comparison and runs.
    if (!avviata) {
        if (!errore.isEmpty()) qWarning().noquote() << u"[%1.ReadASync] "_s.arg(FOwnerName) << errore;
        FStato->InLettura = nullptr;
        FStato->InCorso = false;
        FStato->Serial = serialPrima;
        return false;
    }
    return true;
}

// ---- the factory

struct TSituazioneArriviEPartenze_Factory::TEsito {
    // Guards the two fields below, written by the pool task and read by the end procedure. Each
    // call of ReadASync creates its own outcome, so a task overtaken by a newer request cannot
    // write into that request's result.
    std::mutex Lock;
    std::shared_ptr<const TSituazioneArriviEPartenze> Situazione;
    QString Errore;
};

TSituazioneArriviEPartenze_Factory::TSituazioneArriviEPartenze_Factory(
    TDbReadController_24maggio2019::TLettoreFactory ALettoreFactory)
    : FDbReadController(std::make_unique<TDbReadController_24maggio2019>(u"TSituazioneArriviEPartenze_Factory"_s,
                                                                          std::move(ALettoreFactory))) {}

TSituazioneArriviEPartenze_Factory::~TSituazioneArriviEPartenze_Factory() { PrimaDiChiamareFree(); }

// Forgets the situation only; the controller keeps its reading, so the next ReadASync may be
// answered without the database.
void TSituazioneArriviEPartenze_Factory::Clear() { FSituazione.reset(); }

void TSituazioneArriviEPartenze_Factory::PrimaDiChiamareFree() {
    FSituazione.reset();
    if (FDbReadController) {
        FDbReadController->PrimaDiChiamareFree();
        FDbReadController.reset();
    }
}

bool TSituazioneArriviEPartenze_Factory::ReadASync(TDateTime ADateStart_Included, TDateTime ADateEnd_Included,
                                                   const QString& ABeachId, bool AIncludeConfirm,
                                                   bool AIncludeDeparturesWithoutArrivals,
                                                   std::function<void()> a_endProc, bool AForceRead) {
    if (!FDbReadController) return false;
    const TDateTime first = DateTimeCore::DateOf(ADateStart_Included);
    TDateTime last = DateTimeCore::DateOf(ADateEnd_Included);
    if (last == 0) last = first;

    // The task works with this call's values only, and with the topology published now.
    auto esito = std::make_shared<TEsito>();
    const QString beach = ABeachId;
    const bool confirm = AIncludeConfirm, departures = AIncludeDeparturesWithoutArrivals;
    std::shared_ptr<const TTopologia> topologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
    TDbReadController_PrepareUserDataEvent prepare = [esito, first, last, beach, confirm, departures, topologia](
                                                         const std::shared_ptr<TBeachView_ReadResult>& a_data, bool a_valid) {
        // With no valid reading the outcome stays empty: the end procedure then publishes a null
        // situation with an empty error text. An error text appears only when the preparation
        // itself throws.
        if (!a_valid || !a_data) return;
        try {
            // Held until Prepara is done, because the array holds plain pointers to bookings of
            // the list, which must not change meanwhile.
            std::lock_guard<std::recursive_mutex> lk(a_data->BookingsLock());
            const QList<TPrenotazione*> bookings =
                a_data->Bookings()->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo);
            auto situazione = std::make_shared<TSituazioneArriviEPartenze>();
            situazione->Prepara(first, last, beach, confirm, departures, true, bookings, topologia);
            // The situation keeps its reading alive, even after the controller has cleared or
            // replaced its own.
            situazione->FDatiLetti = a_data;
            std::lock_guard<std::mutex> lock(esito->Lock);
            esito->Situazione = std::move(situazione);
        } catch (const std::exception& e) {
            qWarning().noquote() << u"[TSituazioneArriviEPartenze_Factory.Prepara] ERROR "_s << ExceptionMessageText(e);
            std::lock_guard<std::mutex> lock(esito->Lock);
            esito->Errore = ExceptionMessageText(e);
        }
    };
    // Runs only while this factory lives (the controller's context goes with it), and only for
    // the last request accepted.
    std::function<void()> fine = [this, esito, endProc = std::move(a_endProc)] {
        {
            std::lock_guard<std::mutex> lock(esito->Lock);
            FSituazione = esito->Situazione;
            FErrore = esito->Errore;
        }
        // Called after the lock is released and the members are set, so the caller finds the new
        // situation in place and may start another read from here.
        if (endProc) endProc();
    };
    if (!FDbReadController->ReadASync(first, last, beach, std::move(prepare), std::move(fine), AForceRead)) return false;
    // The members change only for an accepted request; a refused one leaves the previous situation
    // and its parameters. Clearing the situation after the start cannot wipe the new result: the
    // end procedure is queued to the main thread and cannot run before this call, made on that
    // thread, has returned.
    FDateStart_Included = first;
    FDateEnd_Included = last;
    FBeachId = beach;
    FIncludeConfirm = confirm;
    FIncludeDeparturesWithoutArrivals = departures;
    FSituazione.reset();
    FErrore.clear();
    return true;
}
