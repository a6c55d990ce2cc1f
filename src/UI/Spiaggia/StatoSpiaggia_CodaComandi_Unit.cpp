/*
 * Sends the window's commands to the queue and brings the queue's messages back. Each message
 * reaches a static listener that works on a copied context, because it may still be running when
 * the window goes. An incremental reading is requested and merged right there, and only its
 * outcome is posted to the main thread; other commands are posted whole. Either way a shared guard
 * travels with the posted call and holds the command's busy state, and the window is called only
 * after its life flag has been checked.
 */
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Unit.h"

#include <QApplication>
#include <QElapsedTimer>

#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingCache_NovitaDalloStore_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

TStatoSpiaggia_CodaComandi::TStatoSpiaggia_CodaComandi(IStatoSpiaggia_CodaComandi_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {}

// Ends the flow of new messages; a call already posted is stopped by the life flag instead.
TStatoSpiaggia_CodaComandi::~TStatoSpiaggia_CodaComandi() { Abbonamento_Rimuovi(); }

void TStatoSpiaggia_CodaComandi::Abbonamento_Crea() {
    // A second call replaces the subscription, so two listeners never carry out the same command
    // twice.
    Abbonamento_Rimuovi();
    // Runs on the queue thread: it touches only copies, never the window, which it reaches on
    // the main thread after checking that the window still lives.
    TContestoCoda ctx;
    ctx.Finestra = &FFinestra;
    ctx.Log = FDip.Log;
    ctx.Queue = FDip.CmdQueue;
    // Held weakly: the subscription does not keep the flag alive once the window has dropped it.
    ctx.Vivo = FFinestra.Vivo();
    // Shared ownership keeps the mutex in existence for a merge that is still running when the
    // window goes.
    ctx.Lock = FFinestra.LetturaLock();
    ctx.LeggiEventiModificati = FDip.LeggiEventiModificati;
    FCmdQueue_MessageSubscriptionId = TMessageManager::DefaultManager().SubscribeToMessage<TCmdQueueItemMessage>(
        [ctx](const void*, const TCmdQueueItemMessage& m) { CmdQueue_MessageListener(ctx, m); });
}

void TStatoSpiaggia_CodaComandi::Abbonamento_Rimuovi() {
    // Zero counts as a real id, so -1 marks "not subscribed"; resetting to it lets the destructor
    // repeat an earlier removal harmlessly.
    if (FCmdQueue_MessageSubscriptionId >= 0) TMessageManager::DefaultManager().Unsubscribe(FCmdQueue_MessageSubscriptionId);
    FCmdQueue_MessageSubscriptionId = -1;
}

bool TStatoSpiaggia_CodaComandi::CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase> a_cmd) {
    IStatoSpiaggia_CodaComandi_Finestra* f = &FFinestra;
    return BeachView_CmdQueue_EnqueueCmd(FDip.CmdQueue, std::move(a_cmd), [f](const QString& s) { f->Log(s); });
}

void TStatoSpiaggia_CodaComandi::CmdQueue_CloseCmdState(int32_t& a_state) {
    // The caller's variable is zeroed before the state is closed, so a state is closed once: with
    // 5 the first call closes 5 and leaves 0, and a second call stops at s > 0.
    const int32_t s = a_state;
    a_state = 0;
    FFinestra.Log(QStringLiteral("[BeachView] CloseCmdState State: %1..").arg(s));
    if (s > 0 && FDip.CmdQueue) FDip.CmdQueue->CloseState(s);
}

void TStatoSpiaggia_CodaComandi::CmdQueue_MessageListener(const TContestoCoda& a_ctx, const TCmdQueueItemMessage& a_msg) {
    if (!a_msg.Cmd()) return;
    const auto& log = a_ctx.Log;
    if (log)
        log(QStringLiteral("[BeachView] CmdQueue CmdId: %1 \"%2\", IState: %3.")
                .arg(a_msg.Cmd()->FCmdId)
                .arg(a_msg.Cmd()->FCmdDisplayText)
                .arg(a_msg.Cmd()->FCmdInterlockedState));
    // From here the command is shared, so the posted call can hold a copy and the last holder
    // frees it.
    std::shared_ptr<TCmdQueueItemBase> cmd(a_msg.GetCmd_TakeOwnership());
    IStatoSpiaggia_CodaComandi_Finestra* self = a_ctx.Finestra;
    const std::weak_ptr<bool> vivo = a_ctx.Vivo;
    // The guard gives the busy state back once the work has ended on the main thread, or at
    // once if the window is gone before that.
    auto guard = std::make_shared<TCmdStateGuard>(a_ctx.Queue, cmd->FCmdInterlockedState);
    // The id alone vouches for the static_cast below; no other check of the item's type is made.
    if (TCmdQueueItemId(cmd->FCmdId) == TCmdQueueItemId::cmdqiid_ReadDiffBookingStateFromServer) {
        // The request and the merge run here, on the queue thread; the main thread only redraws.
        if (log) log(QStringLiteral("[BeachView] Cmd ReadDiffBookings Execute (ilock %1)..").arg(cmd->FCmdInterlockedState));
        bool aggiorna = false;
        try {
            std::shared_ptr<const IDiffReadParams> params =
                static_cast<TCmdQueueItem_ReadDiffBookingStateFromServer*>(cmd.get())->GetDiffReadParams();
            // The parameters have their own shared pointer and the guard already has the state's
            // number, so the command can be freed before the request starts.
            cmd.reset();
            if (log) log(u"[BeachView] ReadDiffBookings Start.."_s);
            // Caught just below: the reading counts as ended without changes.
            if (!params) throw Exception(u"Argument is null: DiffReadParams."_s);
            aggiorna = ReadDiff_ReadAndUpdate(a_ctx, *params);
        } catch (const std::exception& e) {
            // Execution goes on after the error with aggiorna still false, so the end of the
            // reading is posted and the window hears of it.
            if (log) log(u"[BeachView] [ReadNewBookings] ERROR thread "_s + ExceptionMessageText(e));
        }
        // Posted to the application object, not to the window, which may be gone by the time the
        // call runs.
        QMetaObject::invokeMethod(
            qApp,
            [self, vivo, g = std::move(guard), aggiorna, log]() mutable {
                auto v = vivo.lock();
                if (v && *v) self->ReadDiff_Terminata(aggiorna);
                if (log) log(u"[BeachView] CLOSE Cmd ReadDiffBookings.."_s);
                // Released last, so the busy state stays taken until the window has dealt with the
                // end of the reading.
                g.reset();
            },
            Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        qApp,
        [self, cmd, guard, vivo] {
            auto v = vivo.lock();
            // Leaving here destroys the posted call and its guard, which gives the state back
            // without the command being run.
            if (!v || !*v) return;
            // The opposite order to the reading's: the state is given back first, so it is not
            // held while the window carries out the command.
            guard->Release();
            self->CmdQueue_Esegui(cmd);
        },
        Qt::QueuedConnection);
}

bool TStatoSpiaggia_CodaComandi::ReadDiff_ReadAndUpdate(const TContestoCoda& a_ctx, const IDiffReadParams& a_params) {
    const auto& log = a_ctx.Log;
    if (log) log(u"[BeachView] [ReadAndUpdate] start.."_s);
    bool aggiorna = false;
    if (log) log(u"[BeachView] [ReadDiff] read (raw) bookings events.."_s);
    const QString raw = a_ctx.LeggiEventiModificati ? a_ctx.LeggiEventiModificati(a_params) : QString();
    if (log) log(QStringLiteral("[BeachView] [ReadDiff] %1 chars..").arg(raw.size()));
    std::shared_ptr<IParseBookingEventsResult> parsed;
    // Text that is not recognised leaves parsed null, so the merge below is skipped and the result
    // is false.
    if (TBookingEvents_Factory::IsBookingEventsResults(raw)) {
        if (log) log(u"[BeachView] [ReadAndUpdate] bookings events to list.."_s);
        parsed = BookingEventsParserJSON_Crea(raw);
    } else if (log) {
        log(QStringLiteral("[BeachView] [ReadAndUpdate] ERROR bookings events text.\nRaw result (%1 bytes):\n>>>")
                .arg(raw.size()) +
            raw + u"<<<."_s);
    }
    if (parsed && parsed->GetSuccess() && parsed->GetBookingListRef() && parsed->GetBookingListRef()->Count() > 0) {
        // Holds the ids of the bookings received, whether or not the merge ends up counting them.
        QStringList cambiate;
        for (const auto& b : parsed->GetBookingListRef()->List())
            if (b) cambiate << b->Id;
        // Lock order: the shared result's use first, then the window's reading lock.
        if (log) log(u"[BeachView] [ReadDiff] GData lock.."_s);
        // Started before the shared result is taken, so the logged time is the wait for it, not
        // how long it is held.
        QElapsedTimer t;
        t.start();
        {
            // The enclosing braces end this use before the cache is read again further down.
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main LeggiModificatiNellaRete_Leggi_Aggiorna"_s);
            if (log) log(QStringLiteral("[BeachView] [ReadDiff] GData lock #%1 in %2 ms.").arg(uso.Token()).arg(t.elapsed()));
            // The cast gives null when there is no result or it is of another kind; then, as with
            // a reading that did not succeed, nothing is merged.
            auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            const bool valido = rl && rl->FLetturaOK;
            if (log)
                log(QStringLiteral("[BeachView] [ReadDiff] GData valid: %1, ChangedBookingsCount: %2.")
                        .arg(valido ? u"True"_s : u"False"_s)
                        .arg(parsed->GetBookingListRef()->Count()));
            // Counted beside the state on show first; the window's reading lock is taken only to
            // put the bookings in, so the map is drawn meanwhile.
            if (log) log(u"[BeachView] [ReadDiff] Bookings lock.."_s);
            // Filled in by the merge; it stays 0 when the merge is skipped.
            double msSottoBlocco = 0;
            const int32_t unite =
                valido ? rl->UnisciModificate(*parsed, a_params.GetObservedPeriod(), a_ctx.Lock.get(), &msSottoBlocco) : 0;
            if (log) log(QStringLiteral("[BeachView] [ReadDiff] Bookings lock held %1 ms.").arg(qRound(msSottoBlocco)));
            if (log) log(QStringLiteral("[BeachView] [ReadDiff] Updated bookings count: %1.").arg(unite));
            // Receiving bookings is not enough: if 3 arrive and 0 are merged, the map is not
            // redrawn and the cache is not read again.
            aggiorna = unite > 0;
        }
        if (log) log(u"[BeachView] [ReadDiff] All locks removed.."_s);
        // Before the map is drawn again, so that a tap on it finds the store's copies.
        if (aggiorna) TBookingCache_NovitaDalloStore::RileggiUnite(cambiate);
    }
    if (log) log(u"[BeachView] [ReadAndUpdate] End."_s);
    return aggiorna;
}
