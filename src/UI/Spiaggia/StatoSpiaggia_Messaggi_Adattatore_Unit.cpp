/*
 * Receives the program's messages and turns each into a call on the part of the window that does
 * the work, found through the shared FStato. Booking requests become a queued command, a call on a
 * hosted view or a change to the selection; side menu entries reach the window when no hosted view
 * takes them; a newly read state is put in the shared state before the map is told.
 * Abbonamenti_Crea needs the command queue and the hosted views to exist already.
 * Abbonamenti_Rimuovi undoes it and has to run before this object goes, since the handlers hold
 * its pointer.
 */
#include "UI/Spiaggia/StatoSpiaggia_Messaggi_Adattatore_Unit.h"

#include <QWidget>
#include <mutex>

#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaSceltaPeriodoLibero_Controller_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

// Call it once for each Abbonamenti_Rimuovi: a second call would overwrite the ids needed to
// unsubscribe the first handlers.
void TStatoSpiaggia_Messaggi_Adattatore::Abbonamenti_Crea() {
    auto& mm = TMessageManager::DefaultManager();
    FMessageSubscriberId_RichiestaDiPrenotazione_GiornoOPorzione =
        mm.SubscribeToMessage<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione>(
            [this](const void*, const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& m) {
                MessageListener_StatoPO_GiornoOPorzione_RichiedeAzione(m);
            });
    // The hosted views are asked first; MenuLaterale runs only if they return false, so an entry
    // is carried out by one side, not both.
    FMenuLaterale_MessageSubscriberId = mm.SubscribeToMessage<TStatoSpiaggia_MenuLaterale_Message>(
        [this](const void*, const TStatoSpiaggia_MenuLaterale_Message& m) {
            if (!FStato.FViste->MenuLaterale(m)) MenuLaterale(m.MenuItemId(), m.FBitmapScale);
        });
    FStato.FCodaComandi->Abbonamento_Crea();
    // A state read after a save replaces the one on show, and the map follows at once.
    FSostituisci_MessageSubscriptionId = mm.SubscribeToMessage<TLetturaStatoSpiaggia_Sostituisci_Message>(
        [this](const void*, const TLetturaStatoSpiaggia_Sostituisci_Message& m) {
            MessageListener_LetturaStatoSpiaggia_Sostituisci(m);
        });
    FStato.FViste->Abbonamenti_Crea();
}

void TStatoSpiaggia_Messaggi_Adattatore::Abbonamenti_Rimuovi() {
    auto& mm = TMessageManager::DefaultManager();
    FStato.FCodaComandi->Abbonamento_Rimuovi();
    // An id of -1 means no subscription. Resetting each one makes a second removal skip these
    // three.
    for (int32_t* id : {&FMessageSubscriberId_RichiestaDiPrenotazione_GiornoOPorzione, &FMenuLaterale_MessageSubscriberId,
                        &FSostituisci_MessageSubscriptionId}) {
        if (*id >= 0) mm.Unsubscribe(*id);
        *id = -1;
    }
    FStato.FViste->Abbonamenti_Rimuovi();
}

void TStatoSpiaggia_Messaggi_Adattatore::MessageListener_LetturaStatoSpiaggia_Sostituisci(
    const TLetturaStatoSpiaggia_Sostituisci_Message& a_msg) {
    auto data = a_msg.TakeData();
    // A message with no data leaves the state, the bar and the map as they are.
    if (!data) return;
    {
        // The lock covers just the replacement and is released at the end of the block, before the
        // bar and the timer are dealt with.
        std::lock_guard<std::recursive_mutex> lk(*FStato.FLettura->Lock());
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::move(data), true);
    }
    // That state covers the season: the bar says so, without reading it again.
    try {
        FStato.FPeriodo->PeriodoDiOsservazione_Applica(*TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale(),
                                                       false, QString());
    } catch (const std::exception& e) {
        // Only logged: the new state is already in place, so the map must still be refreshed below
        // even if the bar could not be.
        FStato.FServizi->Log(u"[BeachView] "_s + ExceptionMessageText(e));
    }
    // The timer's lambda takes the window's state rather than this adapter, and looks up FLettura
    // when it fires, 30 ms later, once this message has been handled.
    TStatoSpiaggia_Stato* stato = &FStato;
    TTimerOneShot::Start(30, FStato.FFinestra,
                         [stato] { stato->FLettura->LetturaStatoSpiaggia_RisultatoDisponibile(); });
}

void TStatoSpiaggia_Messaggi_Adattatore::MessageListener_StatoPO_GiornoOPorzione_RichiedeAzione(
    const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg) {
    using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
    IStatoSpiaggia_Finestra& finestra = *FStato.FServizi;
    // Whatever a request throws ends as a message to the operator instead of travelling back into
    // the message manager.
    try {
        // Comes before the switch, so the large pop-up has had its chance to close before the
        // action opens anything else.
        FStato.FViste->PopupGrande_ChiudiPerRichiesta(a_msg.FAzione);
        switch (a_msg.FAzione) {
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi:
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione:
                // Both actions queue the same command and differ in one flag, true only for the
                // copy. The view is opened when the queue runs the command, not here.
                finestra.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
                    2, a_msg.FAzione == A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione,
                    a_msg.FCellaId, a_msg.FData, a_msg.FMassimoNumeroDiGG, a_msg.FPorzione));
                break;
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi:
                FStato.FSceltaPeriodoLibero->AggiungiSuGiorniLiberi(a_msg.FCellaId);
                break;
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina: {
                // A permission callback that is not set counts as a refusal, the same as one that
                // answers false: the operator gets the message and the booking is not touched.
                if (!FStato.FDip.PuoModificarePrenotazioni || !FStato.FDip.PuoModificarePrenotazioni()) {
                    finestra.Messaggio(u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s);
                    break;
                }
                FStato.FViste->AnnullaPrenotazione_o_TerminaOccupazione(a_msg.FPOId);
                break;
            }
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NascondiCalloutSullaCella:
                FStato.FSelezione->CalloutCellaSelezionata_Nascondi();
                break;
            // Listed on its own so that it does not fall into the default, where it would be
            // offered to the hosted views and perhaps logged.
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA:
                break;
            default:
                // Actions without a case here are offered to the hosted views; one they refuse
                // leaves a line in the log and nothing on screen.
                if (!FStato.FViste->RichiestaPrenotazione(a_msg))
                    finestra.Log(QStringLiteral("[BeachView] Booking request %1 not available.").arg(int(a_msg.FAzione)));
                break;
        }
    } catch (const std::exception& e) {
        finestra.Messaggio(ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_Messaggi_Adattatore::MenuLaterale(int32_t a_code, float a_value) {
    switch (a_code) {
        // The only entry that uses a_value, as the zoom to set. The full screen entry passes true
        // and 0 instead.
        case StatoSpiaggia_MenuId::kBitmapScale: FStato.FComandi->ImpostaZoom(false, a_value); break;
        case StatoSpiaggia_MenuId::kZoomSchermoIntero: FStato.FComandi->ImpostaZoom(true, 0); break;
        case StatoSpiaggia_MenuId::kNascondiBarraInferiore:
            // The choice is saved as well as applied, so it is recorded apart from the bar's
            // present state.
            FStato.FBarraInferiore->SalvaVisibile(false);
            FStato.FBarraInferiore->Hide(true);
            break;
        case StatoSpiaggia_MenuId::kRidisegna: FStato.FMappaDisegno->Spiaggia_Ridisegna(); break;
        case 5: FStato.FMenuLaterale->MenuLaterale_Nascondi(); break;  // the side menu's own close button
        default: break;  // the option pop-ups come with their own screens
    }
}
