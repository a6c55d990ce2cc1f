/*
 * Answers the window's common services by forwarding each call to the object that FStato holds for
 * it. Nothing is kept here but the reference, so an adapter must not outlive the state, and the
 * parts it forwards to must exist before the call. Only the log and the message box cope with a
 * callback that was not set.
 */
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

#include <QLabel>

#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

QWidget* TStatoSpiaggia_Finestra_Adattatore::Finestra() { return FStato.FFinestra; }

void TStatoSpiaggia_Finestra_Adattatore::Log(const QString& a_line) {
    if (FStato.FDip.Log) FStato.FDip.Log(a_line);
}

void TStatoSpiaggia_Finestra_Adattatore::Messaggio(const QString& a_testo) {
    // The window's own callback comes first, then the application's dialog service; with neither,
    // the message is dropped.
    if (FStato.FDip.MostraMessaggio) FStato.FDip.MostraMessaggio(a_testo);
    else if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

std::weak_ptr<bool> TStatoSpiaggia_Finestra_Adattatore::Vivo() const { return FStato.FVivo; }

void TStatoSpiaggia_Finestra_Adattatore::Attesa_Mostra() {
    QLabel* w = FStato.rWait;
    // Centred again at each show, since the window may have been resized: a panel 200 wide in a
    // window of 1000 goes to x = 400.
    w->move((FStato.FFinestra->width() - w->width()) / 2, (FStato.FFinestra->height() - w->height()) / 2);
    w->raise();
    w->show();
}

void TStatoSpiaggia_Finestra_Adattatore::Attesa_Nascondi() {
    FStato.rWait->hide();
    FStato.rWait->lower();
}

bool TStatoSpiaggia_Finestra_Adattatore::CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase> a_cmd) {
    return FStato.FCodaComandi->CmdQueue_EnqueueCmd(std::move(a_cmd));
}

void TStatoSpiaggia_Finestra_Adattatore::CmdQueue_CloseCmdState(int32_t& a_state) {
    FStato.FCodaComandi->CmdQueue_CloseCmdState(a_state);
}

std::shared_ptr<std::recursive_mutex> TStatoSpiaggia_Finestra_Adattatore::LetturaLock() const {
    return FStato.FLettura->Lock();
}
