/*
 * Opens the add-booking wizard for a queued command and takes it through to its close. Apri stores
 * the command state, waits on a timer if an incremental reading is running, then hands over to
 * Mostra, which borrows the view, shows it and fills it. The view's close handler leads to Chiudi,
 * which passes a saved booking to the window and then undoes what Mostra set up.
 * FCmdInterlockedState is shared by these steps: a refused opening, a failed one and a normal
 * close each end in ChiudiComando. Errors are logged and shown as a message, not passed on to the
 * caller.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaAggiungiPO_Controller_Unit.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;

TStatoSpiaggia_VistaAggiungiPO_Controller::TStatoSpiaggia_VistaAggiungiPO_Controller(TFinestra a_finestra) : FF(std::move(a_finestra)) {}

TStatoSpiaggia_VistaAggiungiPO_Controller::~TStatoSpiaggia_VistaAggiungiPO_Controller() = default;

void TStatoSpiaggia_VistaAggiungiPO_Controller::ChiudiComando() { FF.ChiudiComando(FCmdInterlockedState); }

void TStatoSpiaggia_VistaAggiungiPO_Controller::Apri(int32_t a_stato, bool a_copia, const QString& a_cellaId, int32_t a_giorni,
                                                    TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    // Stored before anything else, because every later exit, including the refusal just below,
    // closes the command with this value.
    FCmdInterlockedState = a_stato;
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("MostraPagina_Prenota_UnaCella_UnGiornoOPorzione");
    if (FApertura_InCorso) {
        ChiudiComando();
        return;
    }
    // Stays set while the timer below is waiting, so a second Apri in that time is turned away
    // instead of starting a second timer.
    FApertura_InCorso = true;
    if (!FF.LetturaModifiche_InCorso()) {
        Mostra(a_copia, a_cellaId, a_giorni, a_porzione, a_data);
        return;
    }
    // A running incremental reading is waited for as a continuation: the wizard opens when it
    // ends, or at the latest after the wait.
    FF.Log(u"[BeachView] AddBooking waits for ReadDiff.."_s);
    // The window is both parent of the timer and context of the connection, so a window destroyed
    // during the wait takes the pending opening with it.
    auto* t = new QTimer(FF.Finestra);
    t->setInterval(50);
    // Shared because the lambda outlives this call: a local clock would be gone at the first tick.
    auto orologio = std::make_shared<QElapsedTimer>();
    orologio->start();
    const int32_t attesa = FF.Attesa_ms;
    // The arguments are captured by value, since the reference a_cellaId may no longer be valid
    // when the timer fires.
    QObject::connect(t, &QTimer::timeout, FF.Finestra, [this, t, orologio, attesa, a_copia, a_cellaId, a_giorni, a_porzione, a_data] {
        // With the default 5000 ms, a tick at 4990 ms still returns while the reading runs; the
        // next, about 50 ms later, opens the wizard even if the reading has not ended.
        if (FF.LetturaModifiche_InCorso() && orologio->elapsed() < attesa) return;
        // Stopped before Mostra so that no further tick can open the wizard twice; deleteLater is
        // used because the timer is still emitting its signal.
        t->stop();
        t->deleteLater();
        TStatoSpiaggia_Rientro rientro(FF.Rientri);
        Mostra(a_copia, a_cellaId, a_giorni, a_porzione, a_data);
    });
    t->start();
}

void TStatoSpiaggia_VistaAggiungiPO_Controller::Mostra(bool a_copia, const QString& a_cellaId, int32_t a_giorni,
                                                      TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    // Tells the error path whether the wizard got on screen, and so whether SchermoIntero_Dopo has
    // to be called there.
    bool mostrata = false;
    try {
        FF.VistaAperta_Imposta(VA::va_PrenotazioneAggiungi);
        const QString spiaggiaId = FF.SpiaggiaId_Disegnata();
        FApertura_InCorso = false;
        std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> w = FF.Vista ? FF.Vista(FF.Finestra) : nullptr;
        // An unset factory, a null view and a view without a widget all end here, before FVista is
        // assigned, so the error path has no view to take down.
        if (!w || !w->Widget()) throw Exception(u"Error Message"_s);
        FVista = w;
        w->SetOnClose([this](bool a_salvata) { Chiudi(a_salvata); });
        FF.SchermoIntero_Prima();
        w->PreparaPerAnimazioneDiIngresso();
        StatoSpiaggia_VistaOspitata::Mostra(FF.Finestra, w->Widget());
        mostrata = true;
        w->AnimazioneDiAperturaTerminata();
        if (a_copia) {
            // The booking prepared from the copy list, for the selected spots and their state.
            w->ImpostaDati_UsaCOPIA(spiaggiaId, FF.CelleSelezionate_StatoPO(), FF.CelleSelezionate_Topologia());
            return;
        }
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = FF.PeriodoDiOsservazione_DaBarraSuperiore();
        // Without an observed period the rule below receives a default-constructed result.
        const TPeriodoDiOsservazione_Risolvi_Result r = periodo ? periodo->Risolvi() : TPeriodoDiOsservazione_Risolvi_Result{};
        const TStatoPO_PiuCelle_UnGiorno* stato = FF.CelleSelezionate_StatoPO();
        // No state for the selected spots counts as not bookable for the whole day.
        const bool tutto = stato && stato->GetPuoiPrenotareTuttoIlGiorno();
        const TAggiungiPO_ImpostaDati dati = TAggiungiPO_ImpostaDati_Regola::Decidi(a_giorni, a_cellaId, a_data, a_porzione, r, tutto);
        w->ImpostaDati(dati, FF.CelleSelezionate_Topologia(), FF.CelleSelezionate_StatoPO(), spiaggiaId, FF.OsservatoTuttaLaStagione());
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] AddBooking ERROR "_s + ExceptionMessageText(e));
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        FApertura_InCorso = false;
        // Moving out leaves FVista empty at once. The close handler is removed before hiding, so
        // the view can no longer call Chiudi for an opening that failed.
        if (auto w = std::move(FVista)) {
            w->SetOnClose(nullptr);
            StatoSpiaggia_VistaOspitata::Nascondi(w->Widget());
            if (w->Widget()) w->Widget()->setParent(nullptr);
            // The empty lambda only holds a reference: the view lives at least until the next turn
            // of the event loop, even if this was the last owner.
            QTimer::singleShot(0, FF.Finestra, [w] {});
        }
        if (mostrata) FF.SchermoIntero_Dopo();
        FF.VistaAperta_Imposta(VA::va_Nessuna);
        ChiudiComando();
    }
}

void TStatoSpiaggia_VistaAggiungiPO_Controller::Chiudi(bool a_salvata) {
    TStatoSpiaggia_Rientro rientro(FF.Rientri);
    // The local pointer keeps the view alive while its own close handler, which called this
    // method, is still on the stack.
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> w = std::move(FVista);
    std::unique_ptr<TPrenotazione> salvata;
    try {
        // Taken whether or not a_salvata is true; a booking taken without confirmation is dropped
        // when this method returns.
        if (w) salvata = w->TakeSavedBooking();
        if (a_salvata && salvata) FF.AggiungiPO_e_Aggiorna(std::move(salvata));
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] AddBooking Close ERROR "_s + ExceptionMessageText(e));
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
    }
    // A separate try, so the wizard is hidden even when adding the booking has failed.
    try {
        if (w) {
            w->PreparaPerAnimazioneDiUscita();
            StatoSpiaggia_VistaOspitata::Nascondi(w->Widget());
            w->AnimazioneDiUscitaTerminata();
        }
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] HIDE AddBookingView ERROR "_s + ExceptionMessageText(e));
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
    }
    // Given back, without the window as parent, after its own close handler has returned.
    if (w) {
        // A Qt parent deletes its children, so the widget is detached to keep the window from
        // destroying something the view's owner still uses.
        if (w->Widget()) w->Widget()->setParent(nullptr);
        QTimer::singleShot(0, FF.Finestra, [w] {});
    }
    FF.SchermoIntero_Dopo();
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    FApertura_InCorso = false;
    // Comes last, when the open view and the opening flag are already reset, so the command ends
    // with the controller ready for another opening.
    ChiudiComando();
}

void TStatoSpiaggia_VistaAggiungiPO_Controller::PrimaDiChiamareFree() {
    // Libera needs the pointer while FVista still holds the view, hence the reset afterwards.
    StatoSpiaggia_VistaOspitata::Libera(FVista.get());
    FVista.reset();
}
