/*
 * Books the selected spots on their free days, either at once or after the user picks a stretch.
 * AggiungiSuGiorniLiberi builds the occupancy of the selection under its locks, lets
 * TAggiungiPO_SuGiorniLiberi::Decidi choose, and then queues a create-booking command, opens the
 * chooser through Mostra or does nothing. The chooser's close callback reaches Chiudi, which
 * queues the same kind of command for the picked stretch. FCellaId and FStato carry the spot and
 * its occupancy from one step to the other.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaSceltaPeriodoLibero_Controller_Unit.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/BeachView_AggiungiPO_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "UI/Spiaggia/Frame_AggiungiPO_PiuDate_SelezionaUnaData_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;

TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller(TFinestra a_finestra)
    : FF(std::move(a_finestra)) {}

TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::~TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller() = default;

void TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::AggiungiSuGiorniLiberi(const QString& a_cellaId) {
    const QStringList sel = FF.CelleSelezionate();
    if (sel.isEmpty()) {
        FF.Messaggio(u"Selezionare una cella alla volta, oppure limitare l'osservazione della spiaggia al periodo libero per entrambi i posti."_s);
        return;
    }
    if (FF.OsservatoDa() <= 0) return;
    // The selection's bookings still on the LAN server are read first; this runs again then.
    if (!FF.PrenotazioniCaricate([this, a_cellaId] { AggiungiSuGiorniLiberi(a_cellaId); })) return;
    auto stato = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] AddBooking"_s);
        std::lock_guard<std::recursive_mutex> lk(*FF.LetturaLock());
        TBeachView_ReadResult* res = uso.Result();
        // Without a completed reading the occupancy is unknown, so the request ends here rather
        // than take the spots for free.
        if (!res || !res->FLetturaOK || !res->StatoPerSelezione()) return;
        std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
        stato->Crea(sel, res->StatoPerSelezione(), FF.Topologia(), nullptr);
    }
    const TPeriodoDiOsservazione_Risolvi_Result r =
        TBeachView_Lettura::Periodo(FF.OsservatoDa(), FF.OsservatoA(), FF.OsservatoPorzione())->Risolvi();
    // The locks are released by now: the decision works on stato, and on the current time, so the
    // same selection can give another answer later.
    TAggiungiPO_SuGiorniLiberi_Esito esito = TAggiungiPO_SuGiorniLiberi::Decidi(*stato, int(sel.size()), r, TClock::Now(), a_cellaId);
    switch (esito.Tipo) {
        case TAggiungiPO_SuGiorniLiberi_Esito::TTipo::Prenota:
            FF.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
                2, false, esito.CellaId, esito.Data, esito.NumeroDiGG, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
            break;
        case TAggiungiPO_SuGiorniLiberi_Esito::TTipo::Scegli:
            FCellaId = a_cellaId;
            // The chooser gets whole days: 5 June 08:00 becomes 5 June 00:00. Ownership of the
            // offers and of the state passes to Mostra.
            Mostra(esito.Testo, std::move(esito.Offerti), std::move(stato), DateTimeCore::DateOf(r.DataOraDa),
                   DateTimeCore::DateOf(r.DataOraA));
            break;
        case TAggiungiPO_SuGiorniLiberi_Esito::TTipo::Nessuno: break;
    }
}

void TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::Mostra(const QString& a_testo, std::unique_ptr<TElencoDi_DateEGGConsecutivi> a_offerti,
                                                               std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_stato, TDateTime a_da,
                                                               TDateTime a_a) {
    // A screen that sets this hook shows the offers itself: the list is lent for the call and
    // freed on return, and FStato stays as it was.
    if (FF.MostraSceltaPeriodoLibero) {
        FF.MostraSceltaPeriodoLibero(a_testo, a_offerti.get());
        return;
    }
    if (!a_offerti) return;
    QWidget* finestra = FF.Finestra;
    try {
        if (!FVista) {
            FVista = new TFrame_AggiungiPO_PiuDate_SelezionaUnaData(finestra);
            FVista->SetOnClose([this](bool a_ok) { Chiudi(a_ok); });
        }
        TFrame_AggiungiPO_PiuDate_SelezionaUnaData* v = FVista;
        // Kept in a member because the chooser gets a raw pointer to it below and stays open after
        // this method returns.
        FStato = std::move(a_stato);
        FF.VistaAperta_Imposta(VA::va_PrenotazioneAggiungi_SelezionaDataDaElencoDiDateLibere);
        FF.Copertura_Mostra();
        // 650 high, centred over the window.
        const int h = std::min(650, finestra->height()), w = std::min(std::max(v->width(), 360), finestra->width());
        // For a 1200 x 800 window and a chooser 500 wide: w = 500, h = 650, top left at (350, 75).
        v->setGeometry((finestra->width() - w) / 2, (finestra->height() - h) / 2, w, h);
        v->raise();
        v->show();
        v->ImpostaModello(a_testo, a_da, a_a, a_offerti.get(), FStato.get());
        v->PreparaPerAnimazioneDiIngresso();
        v->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        FF.Messaggio(ExceptionMessageText(e));
        FF.Copertura_Nascondi();
        FF.VistaAperta_Imposta(VA::va_Nessuna);
    }
}

void TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::Chiudi(bool a_confermato) {
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData* v = FVista;
    if (!v) return;
    FF.Copertura_Nascondi();
    v->hide();
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    QString cella = FCellaId;
    // An offer made without a spot id falls back to the first spot of the state, so this has to
    // come before FStato is released.
    if (cella.isEmpty() && FStato) cella = FStato->GetCellaId_First();
    const TDateTime da = v->Selezionata_DataDa();
    const int32_t giorni = v->Selezionata_GG();
    FStato.reset();
    // Confirming with no stretch picked counts as a cancel: the selection is cleared instead of a
    // booking of 0 days being queued.
    if (a_confermato && giorni > 0 && da > 0)
        FF.CmdQueue_EnqueueCmd(
            std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(2, false, cella, da, giorni, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
    else
        FF.CelleSelezionate_Deseleziona(true);
}

void TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::PrimaDiChiamareFree() {
    // The chooser is a child of the window, which deletes it; here it is just told to prepare.
    if (FVista) FVista->PrimaDiChiamareFree();
    FStato.reset();
}
