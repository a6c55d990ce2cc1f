/*
 * Brings one changed booking into the shared reading result, and asks for a full reading when the
 * merge cannot be made. AggiungiPO_e_Aggiorna takes a booking object and runs on the main thread;
 * SostituisciPO_o_Aggiorna works from a booking id and splits in two: the merge on the calling
 * thread, under the locks, then the messages and redraw on the main thread.
 * AnnullaPrenotazione_o_TerminaOccupazione changes the repository on a pool task, then goes
 * through that same replacement. Work queued to the main thread tests the window's Vivo flag
 * before it touches this object.
 */
#include "UI/Spiaggia/StatoSpiaggia_AggiornaStato_Unit.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>
#include <utility>

#include "App/BeachView_FastSetParams_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"

using namespace Qt::StringLiterals;
using MsgID = TBeachView_SharedState_MsgID;

namespace {
void SendBookingEditMessage(MsgID a_code, const QString& a_bookingId) {
    TBeachView_SharedStateChangedMessage::Send(a_code, std::make_unique<TBeachView_MsgData_BookingEdit>(a_bookingId));
}
}  // namespace

TStatoSpiaggia_AggiornaStato::TStatoSpiaggia_AggiornaStato(TFinestra a_finestra) : FF(std::move(a_finestra)) {}

void TStatoSpiaggia_AggiornaStato::AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking) {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("AggiungiPO_e_Aggiorna");
    // Copied now because the booking is moved away by the merge, while the message at the end
    // still needs its id.
    const QString id = a_booking ? a_booking->Id : QString();
    bool aggiunta = false;
    {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main AddBooking"_s);
        std::lock_guard<std::recursive_mutex> lk(*FF.LetturaLock());
        // The cast gives null when there is no result or it is of another kind; aggiunta then
        // stays false and a full reading follows.
        auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
        if (rl && rl->FLetturaOK && a_booking) {
            // The drawing is told the new version is this booking's: its map caches take that booking alone.
            std::lock_guard<std::recursive_mutex> bookings(rl->BookingsLock());
            // Built before the merge and registered after it, so it is given the bookings in both
            // states; a refused merge registers nothing.
            const TCambioPrenotazioneInPosto cambio(rl->Bookings(), id);
            aggiunta = rl->AggiungiPO_e_AggiornaStatoOccupazione(std::move(a_booking));
            if (aggiunta) cambio.Registra(rl->Bookings());
        }
        if (aggiunta) {
            FF.CelleSelezionate_Aggiorna();
            FF.Spiaggia_Ridisegna();
            FF.TestoSelezione_Aggiorna();
        }
    }
    // The block above has ended, so both locks are released before the message goes out.
    if (aggiunta) {
        SendBookingEditMessage(MsgID::bvssmid_AggiuntoBookingASharedData, id);
        return;
    }
    FF.Log(u"[BeachView] LetturaStatoSpiaggia_Avvia AggiungiPO_e_Aggiorna"_s);
    FF.Periodo_AvviaLettura(u"AggiungiPO_e_Aggiorna"_s);
}

std::shared_ptr<const ICapturedStatus> TStatoSpiaggia_AggiornaStato::CapturedStatus_Crea() {
    return std::make_shared<TCapturedStatus>(FF.PeriodoDiOsservazione_DaBarraSuperiore());
}

void TStatoSpiaggia_AggiornaStato::Sostituisci(const QString& a_bookingId, bool a_eliminata) {
    SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), a_bookingId, a_eliminata);
}

void TStatoSpiaggia_AggiornaStato::SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId,
                                                           bool a_eliminata) {
    // Starts true and only a successful merge clears it, so a missing result, a refusal and a
    // caught exception all end in a full reading.
    bool nuovaLettura = true;
    // Held outside the try so the mutex outlives the guard that locks it, even if the window lets
    // go of its own pointer meanwhile.
    const std::shared_ptr<std::recursive_mutex> lock = FF.LetturaLock();
    const std::weak_ptr<bool> vivo = FF.Vivo();
    try {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main ReplaceBooking"_s);
        std::lock_guard<std::recursive_mutex> lk(*lock);
        if (uso.Result() &&
            TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(
                u"Main ReplaceBooking"_s, a_stato ? a_stato->GetUIObservationPeriodRef() : nullptr, a_bookingId, a_eliminata))
            nuovaLettura = false;
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] ReplaceBooking ERROR "_s + ExceptionMessageText(e));
        nuovaLettura = true;
    }
    if (QThread::currentThread() == qApp->thread()) {
        SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, nuovaLettura);
        return;
    }
    // The id and flags travel by value, since the caller's references may be gone when the queued
    // step runs; Vivo is tested there and not here, because the window may close in between.
    QMetaObject::invokeMethod(
        qApp,
        [this, vivo, a_bookingId, a_eliminata, nuovaLettura] {
            auto v = vivo.lock();
            if (v && *v) SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, nuovaLettura);
        },
        Qt::QueuedConnection);
}

void TStatoSpiaggia_AggiornaStato::SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) {
    try {
        // Only a merge is announced as such; the after-save message and the refresh run in both
        // cases, and the full reading starts last.
        if (!a_nuovaLettura)
            SendBookingEditMessage(a_eliminata ? MsgID::bvssmid_EliminatoBookingDaSharedData : MsgID::bvssmid_SostituitoBookingInSharedData,
                                   a_bookingId);
        TBeachView_SharedStateChangedMessageFactory::Send_Booking_AfterSave(a_bookingId);
        FF.CelleSelezionate_Aggiorna();
        FF.Spiaggia_Ridisegna();
        FF.TestoSelezione_Aggiorna();
        if (a_nuovaLettura) {
            FF.Log(u"[BeachView] LetturaStatoSpiaggia_Avvia SostituisciPO_o_Aggiorna"_s);
            FF.Periodo_AvviaLettura(u"SostituisciPO_o_Aggiorna"_s);
        }
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] ReplaceBooking ERROR "_s + ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_AggiornaStato::AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId) {
    if (a_bookingId.isEmpty()) {
        FF.Messaggio(u"Nessuna prenotazione indicata."_s);
        return;
    }
    FF.Log(u"[BeachView] Command: Delete booking."_s);
    // Captured before the task starts, as it reads the top bar: the replacement then uses the
    // period shown when the command was given, even if the user changes it meanwhile.
    const std::shared_ptr<const ICapturedStatus> stato = CapturedStatus_Crea();
    auto factory = FF.RepositoryController;
    const std::weak_ptr<bool> vivo = FF.Vivo();
    // The task itself works on its own copies, such as the factory; this object is touched again
    // only in the queued step.
    QThreadPool::globalInstance()->start([this, factory, stato, a_bookingId, vivo] {
        QString testo;
        bool modificata = false, eliminata = false;
        try {
            auto ctrl = factory ? factory() : nullptr;
            QString errore;
            // The booking is read afresh, and its state in the repository, not the one on the map,
            // chooses between check-out and deletion. A missing controller also gives null, with
            // errore still empty, hence the general text.
            const std::unique_ptr<TPrenotazione> attuale = ctrl ? ctrl->LeggiPODalRepository_Copia(a_bookingId, errore) : nullptr;
            if (!attuale) {
                testo = errore.isEmpty() ? u"La prenotazione non è stata modificata."_s : errore;
            } else if (attuale->Stato() == TPOTipo_Enum::POTipo_Occupazione) {
                // Freeing an occupied spot checks the guest out: the booking and its payments stay.
                const std::shared_ptr<ISaveBookingResult> esito =
                    ctrl->ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(a_bookingId);
                if (!esito || !esito->GetSuccess())
                    testo = esito && !esito->GetErrorMessage().isEmpty() ? esito->GetErrorMessage()
                                                                        : u"La prenotazione non è stata modificata."_s;
                else {
                    modificata = true;
                    testo = u"Occupazione terminata."_s;
                }
            } else if (attuale->Stato() == TPOTipo_Enum::POTipo_Prenotazione) {
                // A booking not yet arrived is deleted, as its question said.
                if (ctrl->Repository_Delete(a_bookingId, errore)) {
                    modificata = eliminata = true;
                    testo = u"Prenotazione eliminata."_s;
                } else {
                    testo = errore.isEmpty() ? u"La prenotazione non è stata eliminata."_s : errore;
                }
            } else {
                testo = u"La prenotazione non è stata modificata."_s;
            }
        } catch (const std::exception& e) {
            testo = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, stato, a_bookingId, testo, modificata, eliminata] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                // Already on the main thread, the replacement runs straight through, so the map is
                // refreshed before the text is shown. A check-out arrives as modificata true and
                // eliminata false, a deletion as both true.
                if (modificata) SostituisciPO_o_Aggiorna(stato, a_bookingId, eliminata);
                FF.Messaggio(testo);
            },
            Qt::QueuedConnection);
    });
}
