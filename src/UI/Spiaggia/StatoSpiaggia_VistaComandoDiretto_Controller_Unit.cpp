/*
 * Runs a direct command on one booking in a small view that is created at the first opening and
 * reused. Apri binds the view to the booking, shows it over the cover and lets Prepare start the
 * command; Chiudi hides both and closes the command held in FCmdInterlockedState.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaComandoDiretto_Controller_Unit.h"

#include <utility>

#include "Foundation/Exception_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BookingDirectCmd_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;

TStatoSpiaggia_VistaComandoDiretto_Controller::TStatoSpiaggia_VistaComandoDiretto_Controller(TFinestra a_finestra)
    : FF(std::move(a_finestra)) {}

void TStatoSpiaggia_VistaComandoDiretto_Controller::Apri(int32_t a_stato, const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId) {
    FCmdInterlockedState = a_stato;
    try {
        if (!FVista) {
            TFrame_StatoSpiaggia_BookingDirectCmd::TDipendenze d;
            d.RepositoryController = FF.RepositoryController;
            d.PuoModificarePrenotazioni = FF.PuoModificarePrenotazioni;
            d.MostraMessaggio = [this](const QString& t) { FF.Messaggio(t); };
            d.ApriLink = FF.ApriLink;
            FVista = new TFrame_StatoSpiaggia_BookingDirectCmd(FF.Finestra, std::move(d));
        }
        TFrame_StatoSpiaggia_BookingDirectCmd* v = FVista;
        v->FOnCloseProc = [this] { Chiudi(); };
        // Set again at each opening because it captures the booking id: a handler left from
        // booking A would replace A after a change to booking B.
        v->FOnSaveProc = [this, a_bookingId](bool a_eliminata) { FF.Sostituisci(a_bookingId, a_eliminata); };
        FF.VistaAperta_Imposta(VA::va_BookingDirectCmd);
        FF.Copertura_Mostra();
        StatoSpiaggia_VistaOspitata::Centra(FF.Finestra, v, 544);
        v->Prepare(a_bookingId, a_cmdId);
    } catch (const std::exception& e) {
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        // Chiudi doubles as the clean-up of a failed opening. FVista may still be null then, if
        // creating the view threw.
        Chiudi();
    }
}

void TStatoSpiaggia_VistaComandoDiretto_Controller::Chiudi() {
    try {
        if (FVista) StatoSpiaggia_VistaOspitata::Nascondi(FVista);
        FF.Copertura_Nascondi();
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] HIDE BookingDirectCmd ERROR "_s + ExceptionMessageText(e));
    }
    // Outside the try, so the command is closed even when hiding throws; otherwise it would stay
    // held.
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    FF.ChiudiComando(FCmdInterlockedState);
}

void TStatoSpiaggia_VistaComandoDiretto_Controller::PrimaDiChiamareFree() {
    if (!FVista) return;
    // Both handlers capture this controller, so they are cleared before it goes away. The view is
    // not deleted here, being a child of the window.
    FVista->FOnCloseProc = nullptr;
    FVista->FOnSaveProc = nullptr;
}
