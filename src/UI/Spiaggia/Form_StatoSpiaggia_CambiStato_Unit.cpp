// The beach window's side of the quick state changes from the map: it hands the requests of the
// direct booking command, of the panels and of the move list to the quick-change controller and
// gives it the window's dialogs, right check, reading lock, refresh and command queue.
#include <QApplication>
#include <QThread>

#include "App/BeachView_QuickStateChange_Unit.h"
#include "Disegno/BeachView_SharedState_Unit.h"
#include "Exception_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

TBeachView_QuickStateChange* TForm_StatoSpiaggia::CambiStato() {
    if (FCambiStato) return FCambiStato.get();
    TBeachView_QuickStateChange::TDipendenze d;
    const std::weak_ptr<bool> vivo = FVivo;
    auto vive = [vivo] {
        const auto v = vivo.lock();
        return v && *v;
    };
    d.RepositoryController = FDip.RepositoryController;
    d.PuoModificarePrenotazioni = FDip.PuoModificarePrenotazioni;
    d.ChiediConferma = FDip.ChiediConferma;
    d.MostraMessaggio = [this, vive](const QString& t) {
        if (vive()) Messaggio(t);
    };
    d.CapturedStatus_Crea = [this] { return CapturedStatus_Crea(); };
    d.Lock = FLetturaStatoSpiaggia_Lock;
    d.DopoSostituzione = [this, vive](const QString& a_id, bool a_eliminata, bool a_nuovaLettura) {
        if (vive()) SostituisciPO_o_Aggiorna_MainThread(a_id, a_eliminata, a_nuovaLettura);
    };
    d.ChiudiStatoComando = [this, vive](int32_t& a_stato) {
        if (vive()) CmdQueue_CloseCmdState(a_stato);
    };
    d.ChiudiPopup = [this, vive] {
        if (vive() && FCalloutCellaSelezionata_Aperto) CalloutCellaSelezionata_Nascondi();
    };
    d.Log = FDip.Log;
    FCambiStato = std::make_shared<TBeachView_QuickStateChange>(std::move(d));
    return FCambiStato.get();
}

void TForm_StatoSpiaggia::CambioStato_DaComando(int32_t a_stato, const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId) {
    using MsgID = TBeachView_SharedState_MsgID;
    TBeachView_QuickStateChange* c = CambiStato();
    try {
        if (a_cmdId == MsgID::bvssmid_Booking_CheckIn) {
            c->CheckIn(a_bookingId, a_stato);
            return;
        }
        // The question is asked once the command's delivery has returned.
        const std::weak_ptr<bool> vivo = FVivo;
        QMetaObject::invokeMethod(
            this,
            [this, vivo, a_stato, a_bookingId] {
                const auto v = vivo.lock();
                if (!v || !*v) return;
                try {
                    CambiStato()->CheckOut_Conferma(a_bookingId, a_stato);
                } catch (const std::exception& e) {
                    Messaggio(ExceptionMessageText(e));
                    CambiStato()->RilasciaComando();
                }
            },
            Qt::QueuedConnection);
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
        c->RilasciaComando();
    }
}

void TForm_StatoSpiaggia::FastSetBookingCheckIn(const QString& a_bookingId) {
    if (QThread::currentThread() != qApp->thread()) {
        const std::weak_ptr<bool> vivo = FVivo;
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, a_bookingId] {
                const auto v = vivo.lock();
                if (v && *v) FastSetBookingCheckIn(a_bookingId);
            },
            Qt::QueuedConnection);
        return;
    }
    try {
        CambiStato()->CheckIn(a_bookingId);
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::FastSetNoShowConfirm() {
    RichiedeMainThread("FastSetNoShowConfirm");
    try {
        CambiStato()->NoShow_Conferma(FSetNoShowCapturedData.get());
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::SpotDisplacement_SetDone_Confirm(const QString& a_bookingId, int32_t a_number) {
    RichiedeMainThread("SpotDisplacement_SetDone_Confirm");
    try {
        CambiStato()->SpotDisplacement_SetDone_Conferma(a_bookingId, a_number);
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
    }
}
