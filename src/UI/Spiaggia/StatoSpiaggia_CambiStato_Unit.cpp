/*
 * Runs check-in, check-out, no-show and finished spot moves through one
 * TBeachView_QuickStateChange, which Controller() builds at its first call and keeps. The
 * controller reaches the window through callbacks, and those that show, refresh or close something
 * test the window's alive flag first. A standard exception thrown by a change becomes a message to
 * the operator, and on the path of a queued command the held command is released too.
 */
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Unit.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

#include "App/BeachView_QuickStateChange_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_CambiStato_Unit_detail {
// Throws on a wrong thread and does not move the work to the right one. Its callers run it before
// their own try, so this exception goes to whoever called them and is not shown as a message.
void RichiedeMainThread(const char* a_where) {
    if (QThread::currentThread() != qApp->thread())
        throw Exception(u"Not UI Thread. "_s + QString::fromLatin1(a_where));
}
}  // namespace StatoSpiaggia_CambiStato_Unit_detail

TStatoSpiaggia_CambiStato::TStatoSpiaggia_CambiStato(IStatoSpiaggia_CambiStato_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {}

TStatoSpiaggia_CambiStato::~TStatoSpiaggia_CambiStato() = default;

TBeachView_QuickStateChange* TStatoSpiaggia_CambiStato::Controller() {
    if (FCambiStato) return FCambiStato.get();
    TBeachView_QuickStateChange::TDipendenze d;
    const std::weak_ptr<bool> vivo = FFinestra.Vivo();
    // The callbacks may run after the window has begun to close. The weak pointer lets them notice
    // this without prolonging the flag's life; an expired pointer and a false flag both count as
    // closed.
    auto vive = [vivo] {
        const auto v = vivo.lock();
        return v && *v;
    };
    IStatoSpiaggia_CambiStato_Finestra* f = &FFinestra;
    d.RepositoryController = FDip.RepositoryController;
    d.PuoModificarePrenotazioni = FDip.PuoModificarePrenotazioni;
    d.ChiediConferma = FDip.ChiediConferma;
    d.MostraMessaggio = [f, vive](const QString& t) {
        if (vive()) f->Messaggio(t);
    };
    d.CapturedStatus_Crea = [f] { return f->CapturedStatus_Crea(); };
    d.Lock = FFinestra.LetturaLock();
    d.DopoSostituzione = [f, vive](const QString& a_id, bool a_eliminata, bool a_nuovaLettura) {
        if (vive()) f->SostituisciPO_o_Aggiorna_MainThread(a_id, a_eliminata, a_nuovaLettura);
    };
    d.ChiudiStatoComando = [f, vive](int32_t& a_stato) {
        if (vive()) f->CmdQueue_CloseCmdState(a_stato);
    };
    d.ChiudiPopup = [f, vive] {
        if (vive()) f->CalloutCellaSelezionata_ChiudiSeAperto();
    };
    d.Log = FDip.Log;
    FCambiStato = std::make_shared<TBeachView_QuickStateChange>(std::move(d));
    return FCambiStato.get();
}

// Check-in starts at once, while every id other than bvssmid_Booking_CheckIn takes the check-out
// path. a_stato goes along to the controller, so a failure in either path must end in
// RilasciaComando or the command would stay held.
void TStatoSpiaggia_CambiStato::DaComando(int32_t a_stato, const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId) {
    using MsgID = TBeachView_SharedState_MsgID;
    TBeachView_QuickStateChange* c = Controller();
    try {
        if (a_cmdId == MsgID::bvssmid_Booking_CheckIn) {
            c->CheckIn(a_bookingId, a_stato);
            return;
        }
        // The question is asked once the command's delivery has returned.
        const std::weak_ptr<bool> vivo = FFinestra.Vivo();
        QMetaObject::invokeMethod(
            FFinestra.Finestra(),
            [this, vivo, a_stato, a_bookingId] {
                const auto v = vivo.lock();
                if (!v || !*v) return;
                // A try of its own, because the call runs from the event loop after DaComando has
                // returned and its catch can no longer act.
                try {
                    Controller()->CheckOut_Conferma(a_bookingId, a_stato);
                } catch (const std::exception& e) {
                    FFinestra.Messaggio(ExceptionMessageText(e));
                    Controller()->RilasciaComando();
                }
            },
            Qt::QueuedConnection);
    } catch (const std::exception& e) {
        FFinestra.Messaggio(ExceptionMessageText(e));
        c->RilasciaComando();
    }
}

// Off the main thread it posts itself to qApp and returns before the check-in has run. The posted
// call then finds itself on the main thread and goes on to the controller, whose messages and
// refresh touch widgets.
void TStatoSpiaggia_CambiStato::CheckIn(const QString& a_bookingId) {
    if (QThread::currentThread() != qApp->thread()) {
        const std::weak_ptr<bool> vivo = FFinestra.Vivo();
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, a_bookingId] {
                const auto v = vivo.lock();
                if (v && *v) CheckIn(a_bookingId);
            },
            Qt::QueuedConnection);
        return;
    }
    try {
        Controller()->CheckIn(a_bookingId);
    } catch (const std::exception& e) {
        FFinestra.Messaggio(ExceptionMessageText(e));
    }
}

// Unlike CheckIn it must already be called on the main thread. a_dati stays the caller's property
// and is only passed on to the controller.
void TStatoSpiaggia_CambiStato::NoShow_Conferma(const ISetNoShowCapturedData* a_dati) {
    StatoSpiaggia_CambiStato_Unit_detail::RichiedeMainThread("FastSetNoShowConfirm");
    try {
        Controller()->NoShow_Conferma(a_dati);
    } catch (const std::exception& e) {
        FFinestra.Messaggio(ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_CambiStato::SpotDisplacement_SetDone_Conferma(const QString& a_bookingId, int32_t a_number) {
    StatoSpiaggia_CambiStato_Unit_detail::RichiedeMainThread("SpotDisplacement_SetDone_Confirm");
    try {
        Controller()->SpotDisplacement_SetDone_Conferma(a_bookingId, a_number);
    } catch (const std::exception& e) {
        FFinestra.Messaggio(ExceptionMessageText(e));
    }
}
