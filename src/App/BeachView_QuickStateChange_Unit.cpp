/*
 * Carries out quick changes of a booking's state from the beach window: arrival, departure,
 * no-show and spot displacement done. The entry methods check their input, the operator's right
 * and, where needed, a confirmation, then pass a kind and its parameters to Avvia. Avvia works on
 * a pool thread: it calls the repository operation named by the kind's table row and, on success,
 * has Sostituisci update the shared state. The end is queued back to the application's thread,
 * where Fine reports the outcome and releases the command. A shared alive flag lets a queued end
 * notice that the window has gone.
 */
#include "App/BeachView_QuickStateChange_Unit.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachView_QuickStateChange_Unit_detail {

using K = TQuickStateChange_Kind;
using C = TQuickStateChange_Confirmation;
using P = TQuickStateChange_Params;
using MsgID = TBeachView_SharedState_MsgID;

const QString kNonAutorizzato = u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s;
const QString kTitoloNoShow = u"La procedura No-Show non può essere eseguita.\n"_s;

// Each operation takes its own alternative out of the variant; std::get would throw on another
// one, which the index check in Avvia rules out beforehand.
std::shared_ptr<ISaveBookingResult> OpCheckIn(IBookingRepositoryController& c, const P& p) {
    return c.ModificaPONelRepository_TrasformaInOccupazione(std::get<TFastSetBookingCheckInParams>(p).BookingID);
}
std::shared_ptr<ISaveBookingResult> OpCheckOut(IBookingRepositoryController& c, const P& p) {
    return c.ModificaPONelRepository_Set_CheckOut(std::get<TFastSetBookingCheckOutParams>(p).BookingID);
}
std::shared_ptr<ISaveBookingResult> OpNoShowCheckOut(IBookingRepositoryController& c, const P& p) {
    // The departure stands in for the no-show: check-out parameters from the no-show's.
    const auto& n = std::get<TFastSetBookingNoShowParams>(p);
    TFastSetBookingCheckOutParams o;
    o.CapturedStatus = n.CapturedStatus;
    o.BookingID = n.BookingID;
    return c.ModificaPONelRepository_Set_CheckOut(o.BookingID);
}
std::shared_ptr<ISaveBookingResult> OpNoShow(IBookingRepositoryController& c, const P& p) {
    const auto& n = std::get<TFastSetBookingNoShowParams>(p);
    return c.UpdateBooking_Set_NoShow(n.BookingID, n.BookingSpotID, n.NoShowDescription, n.ObservedDate);
}
std::shared_ptr<ISaveBookingResult> OpDisplacementDone(IBookingRepositoryController& c, const P& p) {
    const auto& d = std::get<TFastSetBookingSpotDisplacementDoneParams>(p);
    return c.ModificaPONelRepository_SpotDisplacement_Done(d.BookingID, d.SpotDisplacementNumber);
}

// clang-format off
const TQuickStateChange_Row kTabella[] = {
    // change               confirmation          params  operation           reason                                        removed prefix  cmd 3
    {K::CheckIn,           C::None,             0, OpCheckIn,          u"Change booking state: CheckIn.",            false,  true,   true},
    {K::CheckOut,          C::CheckOutText,     1, OpCheckOut,         u"Change booking state: CheckOut.",           true,   true,   true},
    {K::NoShow_CheckOut,   C::NoShowCheckText,  2, OpNoShowCheckOut,   u"Change booking state: CheckOut.",           true,   false,  false},
    {K::NoShow,            C::None,             2, OpNoShow,           u"UpdateBooking_Set_NoShow.",                 false,  false,  false},
    {K::DisplacementDone,  C::DisplacementText, 3, OpDisplacementDone, u"Change booking state: Displacement Done.",  false,  true,   false},
};
// clang-format on

const TFastSetBookingParams& Base(const P& a_p) {
    // Binds to the base part of whichever alternative is held, without copying, so the reference
    // is valid only as long as a_p itself.
    return std::visit([](const auto& x) -> const TFastSetBookingParams& { return x; }, a_p);
}

}  // namespace BeachView_QuickStateChange_Unit_detail

using namespace BeachView_QuickStateChange_Unit_detail;

// A kind without a row throws, so a new kind needs its row in kTabella before it can be started or
// ended.
const TQuickStateChange_Row& TQuickStateChange_Table::Row(TQuickStateChange_Kind a_kind) {
    for (const TQuickStateChange_Row& r : kTabella)
        if (r.Kind == a_kind) return r;
    throw Exception(u"Not implemented. Quick state change: %1."_s.arg(int(a_kind)));
}

TBeachView_QuickStateChange::TBeachView_QuickStateChange(TDipendenze a_dip)
    : FDip(std::move(a_dip)), FVivo(std::make_shared<bool>(true)) {
    // Sostituisci dereferences the lock without a check, so a mutex must exist even when the
    // caller supplies none.
    if (!FDip.Lock) FDip.Lock = std::make_shared<std::recursive_mutex>();
}

TBeachView_QuickStateChange::~TBeachView_QuickStateChange() { PrimaDiChiamareFree(); }

// Ends already queued hold a weak reference to the flag: they find it expired or false and return
// before touching any member. A second call, such as the destructor's after an explicit one, finds
// the pointer null and does nothing.
void TBeachView_QuickStateChange::PrimaDiChiamareFree() {
    if (FVivo) *FVivo = false;
    FVivo.reset();
}

void TBeachView_QuickStateChange::Messaggio(const QString& a_testo) {
    if (FDip.MostraMessaggio) FDip.MostraMessaggio(a_testo);
}

void TBeachView_QuickStateChange::Log(const QString& a_riga) {
    if (FDip.Log) FDip.Log(a_riga);
}

// A missing permission hook counts as a refusal. The refusal is shown here, so callers that go on
// to Fine pass an empty error text to avoid a second message.
bool TBeachView_QuickStateChange::Autorizzato() {
    if (FDip.PuoModificarePrenotazioni && FDip.PuoModificarePrenotazioni()) return true;
    Messaggio(kNonAutorizzato);
    return false;
}

void TBeachView_QuickStateChange::RilasciaComando() { Rilascia(FStatoComando); }

// The stored state is cleared only when it is the one being released: with 9 stored, releasing 7
// closes 7 and leaves 9 in place. Clearing comes before the hook, so a RilasciaComando called from
// within it finds 0 and does not close the same state twice.
void TBeachView_QuickStateChange::Rilascia(int32_t a_statoComando) {
    if (a_statoComando == 0) return;
    if (FStatoComando == a_statoComando) FStatoComando = 0;
    int32_t s = a_statoComando;
    if (FDip.ChiudiStatoComando) FDip.ChiudiStatoComando(s);
}

// ---------------------------------------------------------------------------------------------
// Entries

void TBeachView_QuickStateChange::CheckIn(const QString& a_bookingId, int32_t a_statoComando) {
    if (a_statoComando != 0) FStatoComando = a_statoComando;
    if (FDip.ChiudiPopup) FDip.ChiudiPopup();
    if (a_bookingId.isEmpty()) {
        // No task starts and Fine is not reached on this path, so the command has to be released
        // here.
        Rilascia(a_statoComando);
        return;
    }
    TFastSetBookingCheckInParams p;
    // Captured before the task starts, because Sostituisci later takes the observation period from
    // it; without the hook it stays null and a null period is passed on.
    p.CapturedStatus = FDip.CapturedStatus_Crea ? FDip.CapturedStatus_Crea() : nullptr;
    p.BookingID = a_bookingId;
    if (!Autorizzato()) {
        // With a failed outcome and an empty error, Fine logs, shows nothing more and still
        // releases the command, as the check-in row asks.
        Fine(K::CheckIn, p, false, QString(), a_statoComando);
        return;
    }
    Avvia(K::CheckIn, p, a_statoComando);
}

// A null booking yields the bare question. A guest name made only of blanks counts as not
// specified; otherwise the name is shown untrimmed.
QString TBeachView_QuickStateChange::CheckOut_TestoConferma(const TPrenotazione* a_booking) {
    QString t = u"Impostare la prenotazione come \"partito\" ?\n\n"_s;
    if (!a_booking) return t;
    t += u"Codice: "_s + a_booking->Codice + u"\n"_s;
    const QString ospite = a_booking->OspiteNome.trimmed();
    t += ospite.isEmpty() ? u"Ospite: (nome non specificato)\n"_s : u"Ospite: "_s + a_booking->OspiteNome + u"\n"_s;
    t += a_booking->Pagato ? u"Pagato/Chiuso: SI"_s : u"Pagato/Chiuso: NO"_s;
    return t;
}

void TBeachView_QuickStateChange::CheckOut_Conferma(const QString& a_bookingId, int32_t a_statoComando) {
    if (a_statoComando != 0) FStatoComando = a_statoComando;
    if (a_bookingId.isEmpty()) {
        Rilascia(a_statoComando);
        return;
    }
    // The right is asked before the question: a refused operator is not asked for nothing.
    const bool autorizzato = Autorizzato();
    bool si = false;
    if (autorizzato) {
        // The text is built from a private copy, so the booking on show can change while the
        // question is open.
        const std::unique_ptr<TPrenotazione> copia = TBeachView_SharedState::Instance()->GetBooking_Copy(a_bookingId);
        // Without a confirmation hook the answer is no, so the departure is not recorded unasked.
        si = FDip.ChiediConferma && FDip.ChiediConferma(CheckOut_TestoConferma(copia.get()));
    }
    // A refused right and a declined question end alike: the command is released and listeners are
    // told of the cancellation, with the booking's id.
    if (!si) {
        Rilascia(a_statoComando);
        TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_Booking_CheckOut_ConfirmCancel,
                                                   std::make_unique<TBeachView_MsgData_BookingEdit>(a_bookingId));
        return;
    }
    TFastSetBookingCheckOutParams p;
    p.CapturedStatus = FDip.CapturedStatus_Crea ? FDip.CapturedStatus_Crea() : nullptr;
    p.BookingID = a_bookingId;
    Avvia(K::CheckOut, p, a_statoComando);
}

void TBeachView_QuickStateChange::NoShow_Conferma(const ISetNoShowCapturedData* a_dati) {
    TFastSetNoShowActualAction azione = TFastSetNoShowActualAction::fsns_No;
    QString testo;
    // The check fills both outputs: azione selects the branch below, while testo is the reason
    // when it fails and the question to ask when a departure is proposed.
    if (!TSetNoShowCapturedDataHelper::CanSetNoShowFast(a_dati, azione, testo)) {
        // The check's reason may already carry the heading: shown once.
        Messaggio(testo.startsWith(kTitoloNoShow) ? testo : kTitoloNoShow + testo);
        return;
    }
    // No command state belongs to this entry, hence the plain return here and the 0 given to Avvia
    // below.
    if (!Autorizzato()) return;
    TFastSetBookingNoShowParams p;
    p.CapturedStatus = FDip.CapturedStatus_Crea ? FDip.CapturedStatus_Crea() : nullptr;
    p.BookingID = a_dati->GetBookingID();
    p.BookingSpotID = QString();  // every spot of the booking on that day
    p.ObservedDate = a_dati->GetObservedDate();
    p.NoShowDescription = QString();
    switch (azione) {
        // On a single day or on the last day the no-show is recorded as a departure, after a
        // confirmation; the plain no-show below starts without a question.
        case TFastSetNoShowActualAction::fsns_CheckOut_SingleDay:
        case TFastSetNoShowActualAction::fsns_CheckOut_LastDay:
            if (!FDip.ChiediConferma || !FDip.ChiediConferma(testo)) return;
            Avvia(K::NoShow_CheckOut, p, 0);
            return;
        case TFastSetNoShowActualAction::fsns_NoShow: Avvia(K::NoShow, p, 0); return;
        default: throw Exception(u"Not implemented. No-Show Action: %1."_s.arg(int(azione)));
    }
}

void TBeachView_QuickStateChange::SpotDisplacement_SetDone_Conferma(const QString& a_bookingId, int32_t a_numero) {
    if (a_bookingId.isEmpty() || a_numero <= 0) return;
    // Selected before the right and the question are checked. In this code only a successful Fine
    // removes the selection; a refusal, a cancellation or a failure leaves it.
    TBeachView_SharedState::Instance()->SpotDisplacement_Select(a_bookingId, a_numero);
    TFastSetBookingSpotDisplacementDoneParams p;
    p.BookingID = a_bookingId;
    p.SpotDisplacementNumber = a_numero;
    if (!Autorizzato()) {
        // Going through Fine sends listeners the failed message, whereas a declined question below
        // sends the cancel message. FInCorso is untouched, as no task was started.
        Fine(K::DisplacementDone, p, false, QString(), 0);
        return;
    }
    if (!FDip.ChiediConferma || !FDip.ChiediConferma(u"Impostare lo spostamento come eseguito ?"_s)) {
        TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_SpotDisplacement_SetDone_ConfirmCancel);
        return;
    }
    p.CapturedStatus = FDip.CapturedStatus_Crea ? FDip.CapturedStatus_Crea() : nullptr;
    Avvia(K::DisplacementDone, p, 0);
}

// ---------------------------------------------------------------------------------------------
// The task and the end

bool TBeachView_QuickStateChange::Sostituisci(const std::shared_ptr<std::recursive_mutex>& a_lock, const ICapturedStatus* a_stato,
                                              const QString& a_bookingId, bool a_eliminata, const QString& a_reason) {
    // Lock order: the shared result's use first, then the window's reading lock.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), a_reason);
    std::lock_guard<std::recursive_mutex> lk(*a_lock);
    // With no result on show there is nothing to replace, and true asks the caller for a new
    // reading.
    if (!uso.Result()) return true;
    // The answer is inverted: true from the shared state means the booking was dealt with in
    // place, so no new reading is needed.
    return !TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(
        a_reason, a_stato ? a_stato->GetUIObservationPeriodRef() : nullptr, a_bookingId, a_eliminata);
}

void TBeachView_QuickStateChange::Avvia(TQuickStateChange_Kind a_kind, TQuickStateChange_Params a_params, int32_t a_statoComando) {
    const TQuickStateChange_Row& riga = TQuickStateChange_Table::Row(a_kind);
    // Checked before the counter goes up and the task is queued, so a mismatch throws to the
    // caller and leaves no operation counted as running.
    if (a_params.index() != riga.ParamsIndex) throw Exception(u"Quick state change: wrong parameters."_s);
    const QString reason = QString::fromUtf16(riga.Reason);
    Log(u"[BeachView] "_s + reason + u" Start.."_s);
    // Matched by the decrement in the queued end, which is skipped when the window has gone.
    ++FInCorso;
    // The task holds copies only: the window may be gone when it ends.
    const auto factory = FDip.RepositoryController;
    const std::shared_ptr<std::recursive_mutex> lock = FDip.Lock;
    const auto log = FDip.Log;
    const std::weak_ptr<bool> vivo = FVivo;
    QThreadPool::globalInstance()->start([this, a_kind, a_params, a_statoComando, factory, lock, log, vivo, reason] {
        const TQuickStateChange_Row& r = TQuickStateChange_Table::Row(a_kind);
        const TFastSetBookingParams& base = Base(a_params);
        bool ok = false, nuovaLettura = false;
        QString errore;
        try {
            // The controller is obtained inside the task, on the pool thread, so the factory must
            // be callable from there; a null factory or controller becomes an ordinary failure.
            const std::shared_ptr<IBookingRepositoryController> ctrl = factory ? factory() : nullptr;
            if (!ctrl) throw Exception(u"Archivio prenotazioni non disponibile."_s);
            // No lock is held across the call.
            const std::shared_ptr<ISaveBookingResult> esito = r.Operation(*ctrl, a_params);
            // A null outcome is a failure too, and an empty error text gets a generic one, so that
            // Fine has something to show.
            ok = esito && esito->GetSuccess();
            if (!ok) {
                errore = esito ? esito->GetErrorMessage() : QString();
                if (errore.isEmpty()) errore = u"Salvataggio non riuscito."_s;
            }
        } catch (const std::exception& e) {
            ok = false;
            errore = ExceptionMessageText(e);
            if (errore.isEmpty()) errore = u"Salvataggio non riuscito."_s;
        }
        if (ok) {
            // The booking is already saved at this point, so an error while updating the data on
            // show does not turn ok to false; it is logged and a new reading is requested instead.
            try {
                nuovaLettura = Sostituisci(lock, base.CapturedStatus.get(), base.BookingID, r.ReplaceAsRemoved, reason);
            } catch (const std::exception& e) {
                if (log) log(u"[BeachView] "_s + reason + u" ReplaceBooking ERROR "_s + ExceptionMessageText(e));
                nuovaLettura = true;
            }
        }
        // The context object is the application, not the window, which may no longer exist when
        // the task ends.
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, a_kind, a_params, a_statoComando, ok, errore, nuovaLettura] {
                // This has to come before any use of this; the flag is read on the application's
                // thread, so the window should be released there too.
                const auto v = vivo.lock();
                if (!v || !*v) return;
                --FInCorso;
                // An exception from the hook is caught here so that Fine still runs and the
                // command is released.
                try {
                    if (ok && FDip.DopoSostituzione)
                        FDip.DopoSostituzione(Base(a_params).BookingID, TQuickStateChange_Table::Row(a_kind).ReplaceAsRemoved,
                                              nuovaLettura);
                } catch (const std::exception& e) {
                    Log(u"[BeachView] ReplaceBooking ERROR "_s + ExceptionMessageText(e));
                }
                Fine(a_kind, a_params, ok, errore, a_statoComando);
            },
            Qt::QueuedConnection);
    });
}

// Reached from the queued end and directly from refused entries. Errors in the reporting part are
// caught and logged, so the release on the last line is still carried out.
void TBeachView_QuickStateChange::Fine(TQuickStateChange_Kind a_kind, const TQuickStateChange_Params& a_params, bool a_ok,
                                       const QString& a_errore, int32_t a_statoComando) {
    const TQuickStateChange_Row& r = TQuickStateChange_Table::Row(a_kind);
    Log(u"[BeachView] "_s + QString::fromUtf16(r.Reason) + (a_ok ? u" End."_s : u" ERROR "_s + a_errore));
    try {
        // For an error "X", a failed check-in shows "Errore." with X on the next line, while a
        // failed no-show shows just X.
        if (!a_ok && !a_errore.isEmpty()) Messaggio(r.ErrorPrefixed ? u"Errore.\n"_s + a_errore : a_errore);
        if (a_kind == K::DisplacementDone) {
            const auto& d = std::get<TFastSetBookingSpotDisplacementDoneParams>(a_params);
            // Deselected before the message goes out, so that listeners reacting to it find the
            // selection already cleared.
            if (a_ok) TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
            TBeachView_SharedStateChangedMessage::Send(
                a_ok ? MsgID::bvssmid_SpotDisplacement_SetDone_OK : MsgID::bvssmid_SpotDisplacement_SetDone_Failed,
                std::make_unique<TBeachView_MsgData_SpotDisplacement>(d.BookingID, d.SpotDisplacementNumber));
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] "_s + QString::fromUtf16(r.Reason) + u" ERROR "_s + ExceptionMessageText(e));
    }
    // Only the check-in and check-out rows ask for this; the other kinds are started with 0, for
    // which Rilascia does nothing anyway.
    if (r.ReleasesCommand3) Rilascia(a_statoComando);
}
