/*
 * Runs the full readings of the beach state and the timed incremental ones, and drives the bar and
 * the cover shown meanwhile. A full reading passes through Lettura_Avvia to the controller and
 * comes back in OnDataReceived, which publishes the result in the shared state under FLock; a
 * short timer then lets LetturaStatoSpiaggia_RisultatoDisponibile update the window. An
 * incremental one is queued by TimerLeggiModificatiTimer and closed by ReadDiff_Terminata.
 * FInCorso and FLetturaModificheNellaRete_InCorso keep the two kinds from overlapping. Crea_Barra
 * and Crea_Copertura must run before the first reading, because the code that shows progress uses
 * their widgets without checking them.
 */
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_Lettura_Unit_detail {
// Called first by the methods that start a reading, so a call from another thread throws before it
// touches a widget or a flag. The name passed in ends up in the exception's text.
void RichiedeMainThread(const char* a_where) {
    if (QThread::currentThread() != qApp->thread())
        throw Exception(u"Not UI Thread. "_s + QString::fromLatin1(a_where));
}
}  // namespace StatoSpiaggia_Lettura_Unit_detail

TStatoSpiaggia_Lettura::TStatoSpiaggia_Lettura(IStatoSpiaggia_Lettura_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {
    QWidget* w = FFinestra.Finestra();
    TimerLeggiModificati = new QTimer(w);
    // Four seconds from the end of one attempt to the next, not from start to start: the handler
    // stops the timer, and the code that ends the attempt starts it again.
    TimerLeggiModificati->setInterval(4000);
    QObject::connect(TimerLeggiModificati, &QTimer::timeout, w, [this] {
        // Qt does not support exceptions that leave a slot and cross the event loop, so they end
        // here in the log.
        try {
            TimerLeggiModificatiTimer();
        } catch (const std::exception& e) {
            FFinestra.Log(u"[BeachView] [ReadDiffTimer] ERROR "_s + ExceptionMessageText(e));
        }
    });
    // A slow network gets its explanation only once the reading has taken a while.
    Timer_LetturaInCorso_Timeout1 = new QTimer(w);
    Timer_LetturaInCorso_Timeout1->setSingleShot(true);
    Timer_LetturaInCorso_Timeout1->setInterval(5000);
    QObject::connect(Timer_LetturaInCorso_Timeout1, &QTimer::timeout, w, [this] { Timer_LetturaInCorso_Timeout1Timer(); });
}

TStatoSpiaggia_Lettura::~TStatoSpiaggia_Lettura() = default;

// Builds the bar hidden, in the place the top bar leaves free. The window is the context of the
// connections, so they end with it.
void TStatoSpiaggia_Lettura::Crea_Barra(QVBoxLayout* a_root) {
    QWidget* w = FFinestra.Finestra();
    lyLetturaInCorso = new QWidget(w);
    auto* lb = new QHBoxLayout(lyLetturaInCorso);
    lb->setContentsMargins(80, 4, 12, 4);
    txtLetturaInCorso = new QLabel(lyLetturaInCorso);
    sbtnBarraLetturaInCorso_Aggiorna = new QToolButton(lyLetturaInCorso);
    sbtnBarraLetturaInCorso_Aggiorna->setText(u"\u21BB"_s);
    sbtnLetturaInCorso_Info = new QToolButton(lyLetturaInCorso);
    sbtnLetturaInCorso_Info->setText(u"i"_s);
    // Enabled later, either by the five-second timer or by a failed reading.
    sbtnLetturaInCorso_Info->setEnabled(false);
    sbtnLetturaInCorso_Esci = new QToolButton(lyLetturaInCorso);
    sbtnLetturaInCorso_Esci->setText(u"Close"_s);
    lb->addWidget(sbtnBarraLetturaInCorso_Aggiorna);
    lb->addWidget(txtLetturaInCorso, 1);
    lb->addWidget(sbtnLetturaInCorso_Info);
    lb->addWidget(sbtnLetturaInCorso_Esci);
    QObject::connect(sbtnLetturaInCorso_Info, &QToolButton::clicked, w, [this] { sbtnLetturaInCorso_InfoClick(); });
    lyLetturaInCorso->setFixedHeight(50);
    // A long error text is cut, never widening the window.
    lyLetturaInCorso->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lyLetturaInCorso->hide();
    a_root->addWidget(lyLetturaInCorso);
    QObject::connect(sbtnBarraLetturaInCorso_Aggiorna, &QToolButton::clicked, w, [this] { sbtnBarraLetturaInCorso_AggiornaClick(); });
    QObject::connect(sbtnLetturaInCorso_Esci, &QToolButton::clicked, w, [this] { FFinestra.Lettura_Esci(); });
}

void TStatoSpiaggia_Lettura::Crea_Copertura(QWidget* a_mappa) {
    FMappa = a_mappa;
    // While a reading runs the map is covered and takes no clicks.
    rOpaqueScreen_Lettura = new QWidget(a_mappa);
    rOpaqueScreen_Lettura->setObjectName(u"rOpaqueScreen_Lettura"_s);
    rOpaqueScreen_Lettura->setAttribute(Qt::WA_StyledBackground);
    // An alpha of 119 out of 255 is about 47%, so the map stays visible, darkened, under the
    // cover.
    rOpaqueScreen_Lettura->setStyleSheet(u"#rOpaqueScreen_Lettura{background:rgba(0,0,34,119);}"_s);
    rOpaqueScreen_Lettura->hide();
}

void TStatoSpiaggia_Lettura::Copertura_Posiziona() {
    // The cover is in no layout, so it has to be given the map's size again whenever that changes.
    // Before Crea_Copertura there is nothing to place.
    if (rOpaqueScreen_Lettura) rOpaqueScreen_Lettura->setGeometry(FMappa->rect());
}

// Also forgets the last request, so a later Lettura_Ripeti would start from the top bar's period.
// The published state is left alone, unlike in LetturaStatoSpiaggia_Termina.
void TStatoSpiaggia_Lettura::PrimaDiChiamareFree() {
    // A reading still running ends on its own thread; its result is dropped with the controller.
    if (FController) FController->PrimaDiChiamareFree();
    FController.reset();
    FInizializzato = false;
    FLastBookingsReadFilter.reset();
    FLastBookingsReadObservationPeriod.reset();
    FLastBookingsReadDebugText.clear();
}

// Drops the controller and the published state but keeps the last request, so Lettura_Ripeti can
// still run it. The next reading builds a new controller through InizializzaSeNecessario.
void TStatoSpiaggia_Lettura::LetturaStatoSpiaggia_Termina() {
    // A reading still running ends on its own thread; its result is dropped with the controller.
    if (FController) FController->PrimaDiChiamareFree();
    FController.reset();
    FInizializzato = false;
    FInCorso = false;
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
}

void TStatoSpiaggia_Lettura::Timer_Ferma() {
    Timer_LetturaInCorso_Timeout1->stop();
    TimerLeggiModificati->stop();
}

void TStatoSpiaggia_Lettura::LetturaStatoSpiaggia_Avvia(const QString& a_motivo) {
    StatoSpiaggia_Lettura_Unit_detail::RichiedeMainThread("LetturaStatoSpiaggia_Avvia");
    FFinestra.Attesa_Mostra();
    std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
    // With no valid period nothing is started, and the wait panel shown above has to be taken away
    // again.
    if (!periodo) {
        FFinestra.Attesa_Nascondi();
        return;
    }
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> filtro = FiltroLettura_PerPeriodo(periodo.get());
    Lettura_Avvia(std::move(filtro), std::move(periodo), a_motivo);
}

std::shared_ptr<const IRepository_Prenotazioni_Select_Args> TStatoSpiaggia_Lettura::FiltroLettura_PerPeriodo(
    const TPeriodoDiOsservazione* a_periodo) const {
    return TBeachView_Lettura::FiltroLettura_PerPeriodo(a_periodo, FFinestra.OsservatoTuttaLaStagione());
}

void TStatoSpiaggia_Lettura::Lettura_Avvia(std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro,
                                           std::unique_ptr<TPeriodoDiOsservazione> a_periodo, const QString& a_motivo) {
    StatoSpiaggia_Lettura_Unit_detail::RichiedeMainThread("Lettura_Avvia");
    // Must come before the filter and the period are moved into the controller below, and before
    // the early return, so that a postponed request is remembered too.
    LastBookingsRead_Memorizza(a_filtro.get(), a_periodo.get(), a_motivo);
    // During an incremental reading the state is changing under it: this reading follows it.
    if (FLetturaModificheNellaRete_InCorso) {
        // Only the fact and the latest reason are kept, not the filter and the period:
        // ReadDiff_Terminata starts again from the period the top bar shows by then. Several
        // requests made during one incremental reading therefore become a single full reading.
        FLettura_DopoReadDiff = true;
        FLettura_DopoReadDiff_Motivo = a_motivo;
        FFinestra.Attesa_Nascondi();
        return;
    }
    // No incremental reading may start from a state about to be replaced; the timer starts again
    // once a valid state is on show.
    TimerLeggiModificati_Ferma(u"Lettura_Avvia "_s + a_motivo);
    InizializzaSeNecessario();
    FInCorso = true;
    LetturaInCorso_MostraUI();
    // A reading already running keeps this one as the next: it is read as soon as that ends.
    QString errore;
    bool accodata = false;
    if (!FController->AvviaLetturaDelloStatoSpiaggaNelPeriodo(u"Vista Spiaggia"_s, std::move(a_filtro), std::move(a_periodo),
                                                              FFinestra.Lettura_Topologia(), errore, &accodata)) {
        FFinestra.Log(u"[BeachView] "_s + errore + u" ("_s + a_motivo + u")"_s);
        FInCorso = false;
        FFinestra.Attesa_Nascondi();
        LetturaInCorso_NascondiUI();
    }
}

void TStatoSpiaggia_Lettura::LastBookingsRead_Memorizza(const IRepository_Prenotazioni_Select_Args* a_filtro,
                                                        const TPeriodoDiOsservazione* a_periodo, const QString& a_motivo) {
    // Deep copies, because the originals go to the controller. A null argument leaves a null here,
    // which Lettura_Ripeti takes as no request to repeat.
    FLastBookingsReadFilter = a_filtro ? std::shared_ptr<const IRepository_Prenotazioni_Select_Args>(a_filtro->DeepClone())
                                       : nullptr;
    FLastBookingsReadObservationPeriod = a_periodo ? a_periodo->DeepClone() : nullptr;
    FLastBookingsReadDebugText = a_motivo;
}

// Repeats the last request with the same filter and period, even if the top bar has changed since.
// Without a stored pair it reads the top bar's period instead.
void TStatoSpiaggia_Lettura::Lettura_Ripeti() {
    if (!FLastBookingsReadFilter || !FLastBookingsReadObservationPeriod) {
        LetturaStatoSpiaggia_Avvia(FLastBookingsReadDebugText);
        return;
    }
    FFinestra.Attesa_Mostra();
    // Cloned once more, so that the stored pair is not given away and can be repeated again.
    Lettura_Avvia(std::shared_ptr<const IRepository_Prenotazioni_Select_Args>(FLastBookingsReadFilter->DeepClone()),
                  FLastBookingsReadObservationPeriod->DeepClone(), FLastBookingsReadDebugText);
}

void TStatoSpiaggia_Lettura::sbtnBarraLetturaInCorso_AggiornaClick() {
    // Shared by every window of this kind: one refresh at a time.
    static bool s_inCorso = false;
    if (s_inCorso) return;
    s_inCorso = true;
    try {
        Lettura_Ripeti();
    } catch (const std::exception& e) {
        // The error is shown and goes no further, so the flag below is released and the button
        // works again.
        FFinestra.Messaggio(ExceptionMessageText(e));
    }
    s_inCorso = false;
}

void TStatoSpiaggia_Lettura::InizializzaSeNecessario() {
    // Both conditions matter: after a close the flag is false and the controller is gone, and a
    // new one is built here.
    if (FInizializzato && FController) return;
    Timer_LetturaInCorso_Timeout1->stop();
    sbtnBarraLetturaInCorso_Aggiorna->setEnabled(false);
    sbtnLetturaInCorso_Info->setEnabled(false);
    sbtnLetturaInCorso_Esci->setEnabled(false);
    FController = std::make_unique<TLetturaStatoSpiaggia_Controller>(u"BeachView"_s);
    // The callback holds a plain this, so the controller must be closed with PrimaDiChiamareFree
    // before this object is destroyed.
    FController->SetOnDataReceivedProc(
        [this](std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> r) { OnDataReceived(std::move(r)); });
    FInizializzato = true;
}

// The mutex is recursive: the same thread may lock it again, but each lock needs its own unlock on
// that thread.
void TStatoSpiaggia_Lettura::LetturaStatoSpiaggia_Lock(const QString&) { FLock->lock(); }

void TStatoSpiaggia_Lettura::LetturaStatoSpiaggia_Unlock(const QString&) { FLock->unlock(); }

// Records the outcome that the bar, the timer and DiffRead_PuoiAvviare rely on later. A null
// result counts as a failed reading. After a success, a failure and another success the counters
// are 3 read, 2 good and 1 failed, and the error text is empty again.
void TStatoSpiaggia_Lettura::AggiornaContatori(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_res) {
    // A reading that lost its bookings list (the database refused the query) failed.
    FUltimaLettura_Riuscita = a_res && a_res->LetturaOK() && a_res->POList();
    ++FReadCount;
    if (FUltimaLettura_Riuscita) ++FReadCount_OK;
    else ++FReadCount_Errore;
    if (!a_res) FUltimaLettura_Errore = u"La lettura prenotazioni non ha restituito un risultato."_s;
    else if (FUltimaLettura_Riuscita) FUltimaLettura_Errore.clear();
    else if (!a_res->MessaggioDiErrore().isEmpty())
        FUltimaLettura_Errore = u"La lettura prenotazioni non è riuscita. "_s + a_res->MessaggioDiErrore();
    else FUltimaLettura_Errore = u"La lettura prenotazioni non è riuscita. Errore non disponibile."_s;
}

void TStatoSpiaggia_Lettura::OnDataReceived(std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_res) {
    try {
        std::lock_guard<std::recursive_mutex> lk(*FLock);
        // Comes before the result is moved into the shared state below, while a_res can still be
        // examined.
        AggiornaContatori(a_res.get());
        // Only a good reading replaces the published state; after a failed one the previous state,
        // if there was one, stays in place.
        if (FUltimaLettura_Riuscita) {
            const int32_t celle = FFinestra.Lettura_NumeroDiCelle();
            TBeachView_SharedState::Instance()->DataFromRep_Set(
                std::make_shared<TBeachView_ReadResult_Lettura>(std::move(a_res), celle), true);
        } else if (a_res) {
            a_res->PrimaDiChiamareFree();
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BookingsStateController.OnDataReceived] ERROR "_s + ExceptionMessageText(e));
    }
    // Outside the try and the lock, so it also runs when publishing threw: otherwise the cover and
    // the wait panel would stay up.
    TTimerOneShot::Start(30, FFinestra.Finestra(), [this] { LetturaStatoSpiaggia_RisultatoDisponibile(); });
}

void TStatoSpiaggia_Lettura::LetturaStatoSpiaggia_RisultatoDisponibile() {
    // A newer reading asked meanwhile runs now: the map waits for it, the newest state.
    FInCorso = FController && (FController->IsWaiting() || FController->HasQueuedReading());
    // The bar and the cover stay as they are; the reading that follows comes back here when it
    // ends.
    if (FInCorso) return;
    LetturaInCorso_NascondiUI();
    const bool primaLettura = !FPrimaLettura_RisultatoRicevuto;
    // Set whatever the outcome, so Lettura_PrimaTerminata is called once even if the first reading
    // failed.
    FPrimaLettura_RisultatoRicevuto = true;
    {
        // Held from the check to the end of the drawing, so that a reading published meanwhile
        // cannot replace the state between the two. The first-reading call below is made after it
        // is released.
        std::lock_guard<std::recursive_mutex> lk(*FLock);
        const bool validi = TBeachView_SharedState::Instance()->DataFromRep_ExistsAndValid();
        FFinestra.Lettura_Mostra(validi);
        // Without a valid state there is nothing to merge changes into, so the timer stays
        // stopped.
        if (validi) TimerLeggiModificati->start();
    }
    if (primaLettura) FFinestra.Lettura_PrimaTerminata();
}

// Qt's isVisible is also false while a parent is hidden, so this answers false for a hidden window
// even during a reading.
bool TStatoSpiaggia_Lettura::OpaqueScreenLettura_Visibile() const { return rOpaqueScreen_Lettura->isVisible(); }

// Disables the map as well as covering it, so the keyboard cannot reach it either.
// LetturaInCorso_NascondiUI is the counterpart and undoes all of this only after a good reading.
void TStatoSpiaggia_Lettura::LetturaInCorso_MostraUI() {
    FFinestra.Lettura_BarraSuperiore_Mostra(false);
    lyLetturaInCorso->show();
    txtLetturaInCorso->setText(TTraduci::Id(875));
    txtLetturaInCorso->setStyleSheet(u"color:#1E90FF;font-size:15px;"_s);
    sbtnBarraLetturaInCorso_Aggiorna->setEnabled(false);
    sbtnLetturaInCorso_Info->setEnabled(false);
    sbtnLetturaInCorso_Esci->setEnabled(false);
    FMappa->setEnabled(false);
    // Sized here too, since the map may have changed size while the cover was hidden.
    rOpaqueScreen_Lettura->setGeometry(FMappa->rect());
    rOpaqueScreen_Lettura->raise();
    rOpaqueScreen_Lettura->show();
    FFinestra.Attesa_Mostra();
    // Starting it again restarts the five seconds, so each reading gets its full wait before the
    // explanation is offered.
    Timer_LetturaInCorso_Timeout1->start();
}

// The outcome of the last finished reading decides what follows. After a good one the top bar and
// the map come back; after a failed one, or when none has ended yet, the map stays disabled and
// the bar turns into an error message with its buttons enabled.
void TStatoSpiaggia_Lettura::LetturaInCorso_NascondiUI() {
    Timer_LetturaInCorso_Timeout1->stop();
    FFinestra.Attesa_Nascondi();
    rOpaqueScreen_Lettura->hide();
    if (FReadCount > 0 && FUltimaLettura_Riuscita) {
        lyLetturaInCorso->hide();
        txtLetturaInCorso->clear();
        sbtnBarraLetturaInCorso_Aggiorna->setEnabled(false);
        sbtnLetturaInCorso_Info->setEnabled(false);
        sbtnLetturaInCorso_Esci->setEnabled(false);
        FFinestra.Lettura_BarraSuperiore_Mostra(true);
        FMappa->setEnabled(true);
    } else {
        BarraLetturaInCorso_MostraErrore();
    }
}

void TStatoSpiaggia_Lettura::BarraLetturaInCorso_MostraErrore() {
    // The stored error can be empty when the controller refused the very first reading, as no
    // result has set it; the general text is used then. The advice on the network is added in both
    // cases.
    const QString err = FUltimaLettura_Errore.isEmpty() ? u"Errore durante connessione al Server."_s : FUltimaLettura_Errore;
    lyLetturaInCorso->show();
    txtLetturaInCorso->setText(err + u" Verificare la connessione di rete, oppure riavviare il Server."_s);
    txtLetturaInCorso->setStyleSheet(u"color:#FFA500;font-size:15px;"_s);
    sbtnBarraLetturaInCorso_Aggiorna->setEnabled(true);
    sbtnLetturaInCorso_Info->setEnabled(true);
    // Close must work here, because the top bar is still hidden and the map disabled.
    sbtnLetturaInCorso_Esci->setEnabled(true);
}

void TStatoSpiaggia_Lettura::Timer_LetturaInCorso_Timeout1Timer() {
    Timer_LetturaInCorso_Timeout1->stop();
    sbtnLetturaInCorso_Info->setEnabled(true);
}

void TStatoSpiaggia_Lettura::sbtnLetturaInCorso_InfoClick() {
    if (!sbtnLetturaInCorso_Info->isEnabled()) return;
    FFinestra.Messaggio(u"Se la rete è lenta o condivisa, l'operazione può impiegare anche un minuto."_s);
}

bool TStatoSpiaggia_Lettura::LetturaInCorso_InfoAbilitato() const { return sbtnLetturaInCorso_Info->isEnabled(); }

bool TStatoSpiaggia_Lettura::Timer_LetturaInCorso_Timeout1_Attivo() const { return Timer_LetturaInCorso_Timeout1->isActive(); }

QString TStatoSpiaggia_Lettura::TestoLettura() const {
    // Empty also while the window itself is hidden, since the bar then does not count as visible.
    return lyLetturaInCorso->isVisible() ? txtLetturaInCorso->text() : QString();
}

// ---------------------------------------------------------------------------------------------
// Modified-bookings timer and incremental reading

bool TStatoSpiaggia_Lettura::TimerLeggiModificati_Attivo() const { return TimerLeggiModificati->isActive(); }

void TStatoSpiaggia_Lettura::TimerLeggiModificati_Ferma(const QString&) { TimerLeggiModificati->stop(); }

// An incremental reading needs a good full reading to build on, no other reading under way and no
// view over the map. A callback that was not set counts as a no, so without ModalitaServer or
// ServerConnesso none is started.
bool TStatoSpiaggia_Lettura::DiffRead_PuoiAvviare() const {
    return FDip.ModalitaServer && FDip.ModalitaServer() && FDip.ServerConnesso && FDip.ServerConnesso() &&
           !FFinestra.Lettura_VistaAperta() && !FInCorso && !FLetturaModificheNellaRete_InCorso && FReadCount > 0 &&
           FUltimaLettura_Riuscita;
}

void TStatoSpiaggia_Lettura::TimerLeggiModificatiTimer() {
    StatoSpiaggia_Lettura_Unit_detail::RichiedeMainThread("TimerLeggiModificatiTimer");
    // Stopped first, so it cannot fire again while this attempt is under way; each normal end of
    // the attempt starts it again.
    TimerLeggiModificati->stop();
    std::shared_ptr<const IDiffReadParams> params;
    bool puoi = false;
    if (FDip.ModalitaServer && FDip.ModalitaServer()) {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main TimerLeggiModificatiTimer"_s);
        {
            std::lock_guard<std::recursive_mutex> lk(*FLock);
            // Only a state that came from a reading carries the marks needed below; any other kind
            // gives null and the attempt is given up.
            auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            if (rl && rl->FLetturaOK) {
                const std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
                const TLetturaStatoSpiaggiaNelPeriodo_Risultato* l = rl->Lettura();
                // The parameters take the latest modification time and the last event ids from the
                // state on show, so they must be read under the lock, before a merge can change
                // them.
                params = std::make_shared<TDiffReadParams>(periodo.get(), l->ModTimeMax, l->LastModifiedBookingEventsId,
                                                           l->LastModifiedResourceEventId,
                                                           l->LastModifiedDisplacementEventId, 0);
                puoi = DiffRead_PuoiAvviare();
            }
        }
    }
    if (!puoi || !params) {
        // In local mode there is no peer to read from; either reason is said once while it lasts.
        const QString motivo = FDip.ModalitaServer && FDip.ModalitaServer()
                                   ? u"[BeachView] [ReadDiffTimer] EXIT Cannot start read diff. re-enable timer."_s
                                   : u"[BeachView] [ReadDiffTimer] Local mode: no changes to read from a peer."_s;
        // The same reason is logged once: three refused attempts in a row, about 12 seconds, give
        // one line. A successful check clears the stored reason, so a later refusal is logged
        // again.
        if (motivo != FReadDiff_UltimoMotivo) FFinestra.Log(motivo);
        FReadDiff_UltimoMotivo = motivo;
        TimerLeggiModificati->start();
        return;
    }
    FReadDiff_UltimoMotivo.clear();
    // Set on the main thread before the task starts, so a full reading asked from now on is
    // postponed, and the end of the command cannot come before the flag is up.
    FLetturaModificheNellaRete_InCorso = true;
    // Enqueued from a pool task; a refusal gives the timer back on the main thread.
    TCmdQueueController* q = FDip.CmdQueue;
    // The task works on copies of the queue pointer, the log and the parameters, because the
    // window may close while it runs. The log function is therefore called from a pool thread and
    // must accept that.
    auto log = FDip.Log;
    std::weak_ptr<bool> vivo = FFinestra.Vivo();
    QThreadPool::globalInstance()->start([this, q, log, vivo, params] {
        if (log) log(u"[BeachView] [ReadDiffTimer] task.."_s);
        if (log) log(u"[BeachView] EnqueueCmd ReadDiffBookings.."_s);
        const bool ok = BeachView_CmdQueue_EnqueueCmd(
            q, std::make_unique<TCmdQueueItem_ReadDiffBookingStateFromServer>(0, params), log);
        if (ok) return;
        if (log) log(u"[BeachView] [ReadDiffTimer] ERROR enqueue cmd. re-enable timer."_s);
        // Posted to the application object, which does not depend on the window, and run on the
        // main thread, where the flag and the timer belong.
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo] {
                // The life flag is checked before this is touched: it may be gone with its owner,
                // or still exist and hold false.
                auto v = vivo.lock();
                if (!v || !*v) return;
                FLetturaModificheNellaRete_InCorso = false;
                TimerLeggiModificati->start();
            },
            Qt::QueuedConnection);
    });
}

void TStatoSpiaggia_Lettura::ReadDiff_Terminata(bool a_aggiorna) {
    // Cleared before anything else: with the flag still up, the full reading started below would
    // be postponed again and never run.
    FLetturaModificheNellaRete_InCorso = false;
    try {
        if (a_aggiorna) {
            std::lock_guard<std::recursive_mutex> lk(*FLock);
            // The state may have been dropped while the command was running; there is nothing to
            // draw then.
            if (TBeachView_SharedState::Instance()->DataFromRep_ExistsAndValid()) FFinestra.LetturaModifiche_Mostra();
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] [ReadDiff] ERROR "_s + ExceptionMessageText(e));
    }
    // A reading asked meanwhile reads the whole state now; it gives the timer back itself.
    if (FLettura_DopoReadDiff) {
        // Cleared before the call, so one postponed request gives one reading.
        FLettura_DopoReadDiff = false;
        LetturaStatoSpiaggia_Avvia(FLettura_DopoReadDiff_Motivo);
        return;
    }
    // Reached also when nothing was merged or the drawing threw, so the four-second rounds go on.
    TimerLeggiModificati->start();
}
