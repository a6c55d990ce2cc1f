/*
 * Executes one queued command at a time for the beach window. The hosted views are offered the
 * command first, and what they do not take is handled here by its id: setting the observed period
 * or asking for a new booking. A guard on the command's state surrounds the whole run, so the
 * state is given back on return unless a view has kept it.
 */
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Adattatore_Unit.h"

#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

void TStatoSpiaggia_CodaComandi_Adattatore::CmdQueue_Esegui(std::shared_ptr<TCmdQueueItemBase> a_cmd) {
    // Every exit gives the busy state back: none of these kinds opens a view that keeps it.
    TCmdStateGuard guard(FStato.FDip.CmdQueue, a_cmd->FCmdInterlockedState);
    try {
        // The views' commands: a command whose view stays open gives its state back on close.
        const int32_t vista = FStato.FViste->CmdQueue_Esegui(a_cmd);
        // With 1 the view now holds the state, so the guard is released and leaves it alone. With
        // 0 the command is finished and the guard gives the state back on return. Other values
        // mean the views did not take it, and the switch below decides.
        if (vista == 1) {
            (void)guard.Release();
            return;
        }
        if (vista == 0) return;
        switch (TCmdQueueItemId(a_cmd->FCmdId)) {
            case TCmdQueueItemId::cmdqiid_SetObservationPeriod: {
                // static_cast checks nothing at run time, so the id and the class of the queued
                // item must agree, here and in the case below.
                auto* c = static_cast<TCmdQueueItem_SetObservationPeriod*>(a_cmd.get());
                // A command without a model means today, for the whole day.
                if (c->FModel) FStato.FPeriodo->PeriodoDiOsservazione_Applica(*c->FModel, true, QString());
                else
                    FStato.FPeriodo->PeriodoDiOsservazione_Applica(
                        *TSelezionaDataDaCalendarioModelFactory::Prepare_Date(
                            TClock::Today(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno),
                        true, QString());
                break;
            }
            case TCmdQueueItemId::cmdqiid_OpenView_CreateBooking: {
                auto* c = static_cast<TCmdQueueItem_OpenView_CreateBooking*>(a_cmd.get());
                TStatoSpiaggia_RichiestaPrenotazione r;
                // A spot named by the command wins over the selection: with A1 selected and
                // FcellaId holding B7, the request is for B7 alone. An empty FcellaId takes all
                // the selected spots.
                r.CelleIds = c->FcellaId.isEmpty() ? FStato.CelleSelezionate() : QStringList{c->FcellaId};
                r.Data = c->Fdata;
                r.NumeroDiGG = c->FnumeroDiGG;
                r.Porzione = c->Fporzione;
                r.UsaDateDaCopia = c->FusaDateDaCOPIA;
                if (FStato.FDip.ApriAggiungiPrenotazione) FStato.FDip.ApriAggiungiPrenotazione(r);
                else Messaggio(u"L'aggiunta di prenotazioni dalla mappa non è disponibile in questa versione."_s);
                break;
            }
            default:
                Log(u"[BS] CmdQueue. Not implemented."_s);
                break;
        }
    } catch (const std::exception& e) {
        // The guard was made outside the try, so it is still alive here and gives the state back
        // after the error has been logged and shown.
        Log(u"[BeachView] CmdQueue ERROR "_s + ExceptionMessageText(e));
        Messaggio(ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_CodaComandi_Adattatore::ReadDiff_Terminata(bool a_aggiorna) {
    FStato.FLettura->ReadDiff_Terminata(a_aggiorna);
}
