// The beach window's left bar (tab strip and side lists), its horizontal days calendar, the
// spot moves marked done from the move list, and the print of the furnishings grid.
#include "Printing/TPrinterHelper_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"

#include <QApplication>
#include <QPointer>
#include <QToolButton>
#include "Foundation/DateTimeCore_Unit.h"
#include <QBoxLayout>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include "App/BeachView_CmdReads_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/GrigliaArredi/GrigliaArredi_Stampa_Fmx_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Spiaggia/BeachView_LeftBar_Unit.h"
#include "UI/Spiaggia/Frame_CalendarioOrizzontalePosti_Unit.h"

using namespace Qt::StringLiterals;
using MsgID = TBeachView_SharedState_MsgID;

TStatoSpiaggia_BarraLaterale::TStatoSpiaggia_BarraLaterale(IStatoSpiaggia_BarraLaterale_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {}

TStatoSpiaggia_BarraLaterale::~TStatoSpiaggia_BarraLaterale() = default;

void TStatoSpiaggia_BarraLaterale::Crea(QBoxLayout* a_centro, QBoxLayout* a_colonnaMappa) {
    // A print function given by the caller is kept; the default fills only an empty one.
    // GrigliaArredi_Stampa_FromCmd copies this function when a print starts and reports a failed
    // print if it is still empty, so Crea has to run first.
    if (!FDip.StampaGrigliaArredi)
        FDip.StampaGrigliaArredi = [](const QString& a_beachId, const TElencoDi_Prenotazione* a_bookings, TDateTime a_day,
                                      QString& a_errore) {
            return TGrigliaArredi_Stampa_Fmx::Print_fromBookingList(a_beachId, a_bookings, a_day, a_errore);
        };
    lyBarraLateraleSinistra_TabColorati = new QWidget(FFinestra.Finestra());
    lyBarraLateraleSinistra_TabColorati->setObjectName(u"lyBarraLateraleSinistra_TabColorati"_s);
    lyBarraLateraleSinistra_TabColorati->setFixedWidth(43);
    auto* l = new QVBoxLayout(lyBarraLateraleSinistra_TabColorati);
    l->setContentsMargins(0, 0, 0, 0);
    FView_BarraLateraleSinistra_TabColorati = new TFrame_BarraLaterale_TabColorati(lyBarraLateraleSinistra_TabColorati);
    l->addWidget(FView_BarraLateraleSinistra_TabColorati);
    lyLeftBar_ViewsContainer = new QWidget(FFinestra.Finestra());
    lyLeftBar_ViewsContainer->setObjectName(u"lyLeftBar_ViewsContainer"_s);
    // Indexes 0 and 1 put the strip leftmost and the lists right beside it, before whatever
    // a_centro already holds.
    a_centro->insertWidget(0, lyBarraLateraleSinistra_TabColorati);
    a_centro->insertWidget(1, lyLeftBar_ViewsContainer);
    FLeftBarController = new TBeachView_LeftBar_Controller(lyLeftBar_ViewsContainer);
    FLeftBarController->FMostraErrore = [this](const QString& a_testo) { FFinestra.Messaggio(a_testo); };
    // Esc closes the side list on show as a second press of its button does, and leaves the
    // window open; while the list still slides its buttons take no press, nor does Esc.
    TKitTastiera::Strato(lyLeftBar_ViewsContainer, [tab = QPointer<TFrame_BarraLaterale_TabColorati>(FView_BarraLateraleSinistra_TabColorati)] {
        // The QPointer becomes null when the strip is destroyed, so a handler that outlives it
        // does nothing.
        if (!tab) return;
        for (QToolButton* b : {tab->PulsanteArrivi(), tab->PulsantePartenze(), tab->PulsanteCronologia(), tab->PulsanteSpostamenti()})
            if (b->isChecked() && b->isEnabled()) {
                // The click goes through the button itself, so closing by Esc follows the same
                // path as closing by mouse. The return below comes even when the click is skipped,
                // so no later button is tried.
                if (!b->testAttribute(Qt::WA_TransparentForMouseEvents)) b->click();
                return;
            }
    });

    lyHorizontalCalendar = new QWidget(FFinestra.Finestra());
    lyHorizontalCalendar->setObjectName(u"lyHorizontalCalendar"_s);
    lyHorizontalCalendar->setFixedHeight(50);
    auto* lc = new QVBoxLayout(lyHorizontalCalendar);
    lc->setContentsMargins(0, 0, 0, 0);
    FViewHCalendar = new TFrame_CalendarioOrizzontalePosti(lyHorizontalCalendar);
    lc->addWidget(FViewHCalendar);
    FViewHCalendar->FOnDateClickProc = [this](TDateTime a_day, TCalendarMouseAction a_action) {
        CalendarioOrizzontale_DateClick(a_day, a_action);
    };
    a_colonnaMappa->insertWidget(0, lyHorizontalCalendar);
}

void TStatoSpiaggia_BarraLaterale::PrimaDiChiamareFree() {
    // The controller leaves the shared-state messages before the window goes.
    delete FLeftBarController;
    // Cleared so that Controller() gives null from here on rather than a dangling pointer, and a
    // second call deletes null, which does nothing.
    FLeftBarController = nullptr;
}

void TStatoSpiaggia_BarraLaterale::PrimaAttivazione() {
    if (FView_BarraLateraleSinistra_TabColorati) FView_BarraLateraleSinistra_TabColorati->Prepare();
    // The arrows are drawn from the start: the switch shows it.
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(44);
}

// Takes the range that was read from the shared reading and the range in view from its drawing
// period. Without a valid reading, or when a bound of the read range is missing, the method
// returns early and the calendar keeps what it shows.
void TStatoSpiaggia_BarraLaterale::CalendarioOrizzontale_Aggiorna() {
    if (!FViewHCalendar) return;
    TDateTime letturaDa = 0, letturaA = 0, vistaDa = 0, vistaA = 0;
    {
        // The guard lasts only for this block. The four dates are copied out as values, so the
        // reading is no longer held while the calendar is prepared.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"HCalendar"_s);
        TBeachView_ReadResult* res = uso.Valido();
        if (!res || !res->GetPeriodoLetturaDb(letturaDa, letturaA)) return;
        if (const TPeriodoDiOsservazione* p = res->PeriodoDisegno()) {
            const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
            if (r.Valido) {
                vistaDa = DateTimeCore::DateOf(r.DataOraDa);
                vistaA = DateTimeCore::DateOf(r.DataOraA);
            }
        }
    }
    // Cut to whole days before the test below, so that a reading from 14:30 on 10 June still
    // starts the calendar on 10 June.
    letturaDa = DateTimeCore::DateOf(letturaDa);
    letturaA = DateTimeCore::DateOf(letturaA);
    if (letturaDa <= 0 || letturaA <= 0) return;
    // One missing bound replaces both, so the range in view never joins a start from the reading
    // to an end from the window.
    if (vistaDa <= 0 || vistaA <= 0) {
        vistaDa = FFinestra.OsservatoDa();
        vistaA = FFinestra.OsservatoA();
    }
    FViewHCalendar->Prepare(letturaDa, letturaA, vistaDa, vistaA);
}

// A left click without Shift observes the single day. Another action, or Shift held, observes a
// range between the touched day and the start of the period in the bar. With the bar starting on
// 10 June, touching 14 June gives 10 to 14 June, touching 7 June gives 7 to 10 June, and touching
// 10 June gives that day alone.
void TStatoSpiaggia_BarraLaterale::CalendarioOrizzontale_DateClick(TDateTime a_day, TCalendarMouseAction a_action) {
    try {
        const TDateTime giorno = DateTimeCore::DateOf(a_day);
        if (giorno <= 0) return;
        // Applied after the click has ended, never inside it.
        if (a_action == TCalendarMouseAction::cms_MouseLeft && !FFinestra.KeyShift_IsPressed()) {
            // The window is the context object, so Qt drops the waiting call if the window is
            // destroyed first. The inner try is needed because the outer one has already been left
            // when the call runs.
            QMetaObject::invokeMethod(
                FFinestra.Finestra(),
                [this, giorno] {
                    try {
                        FFinestra.PeriodoDiOsservazione_Imposta_Giorno(giorno);
                    } catch (const std::exception& e) {
                        FFinestra.Messaggio(ExceptionMessageText(e));
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        // From the start of the period the top bar shows (or today) to the day touched.
        TDateTime inizio = TClock::Today();
        // Resolved during the click and captured by value, so the range starts from the period the
        // bar had when the day was touched, even if the bar changes before the timer fires.
        if (const std::unique_ptr<TPeriodoDiOsservazione> p = FFinestra.PeriodoDiOsservazione_DallaBarra()) {
            const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
            if (r.Valido && r.DataOraDa > 0) inizio = DateTimeCore::DateOf(r.DataOraDa);
        }
        TTimerOneShot::Start(60, FFinestra.Finestra(), [this, inizio, giorno] {
            try {
                // Equal ends use the single-day call; otherwise min and max put the earlier date
                // first, so touching a day before the start never gives a reversed range.
                if (giorno == inizio) FFinestra.PeriodoDiOsservazione_Imposta_Giorno(giorno);
                else FFinestra.PeriodoDiOsservazione_Imposta_DaA(std::min(inizio, giorno), std::max(inizio, giorno));
            } catch (const std::exception& e) {
                FFinestra.Messaggio(ExceptionMessageText(e));
            }
        });
    } catch (const std::exception& e) {
        FFinestra.Messaggio(ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_BarraLaterale::SharedState(const TBeachView_SharedStateChangedMessage& a_msg) {
    switch (a_msg.FMsgID) {
        case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_Visible:
        case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_NotVisible:
            // The map draws the moves anyway while their list is on screen.
            FFinestra.SpostamentiPosti_ListaMostrataONascosta();
            break;
        case MsgID::bvssmid_SpotDisplacement_Selected_SetDone_Confirm: {
            QString id;
            int32_t num = 0;
            // id and num are used only when Resolve succeeds; a message whose data does not
            // resolve is dropped without a word to the operator.
            if (!TBeachView_MsgData_SpotDisplacement::Resolve(a_msg.MsgData(), id, num)) break;
            // Asked once the message has been delivered to every list.
            const std::weak_ptr<bool> vivo = FFinestra.Vivo();
            // The alive flag is captured weakly and tested when the call arrives. An expired
            // pointer or a false flag both mean the window is closing, and the question is then
            // not asked.
            QMetaObject::invokeMethod(
                FFinestra.Finestra(),
                [this, vivo, id, num] {
                    auto v = vivo.lock();
                    if (v && *v) FFinestra.SpotDisplacement_SetDone_Confirm(id, num);
                },
                Qt::QueuedConnection);
            break;
        }
        default: break;
    }
}

// Only queues the print and returns the queue's answer. The work itself is in
// GrigliaArredi_Stampa_FromCmd, which receives the command's state.
bool TStatoSpiaggia_BarraLaterale::GrigliaArredi_EnqueueCmd() {
    FFinestra.Log(u"[BeachView] EnqueueCmd \"PrintGrigliaArredi\".."_s);
    return FFinestra.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_PrintGrigliaArredi>(0));
}

// Built and printed on a pool task from the reading on show (a one-day observation has its
// bookings read again first); the command ends with the print, also when it fails.
int32_t TStatoSpiaggia_BarraLaterale::GrigliaArredi_Stampa_FromCmd(int32_t a_stato) {
    // Kept in a field because the closing step must hand this same state to
    // CmdQueue_CloseCmdState, and because GrigliaArredi_StampaInCorso reports a print as running
    // while it is not zero.
    FPrintGrigliaArredi_CmdInterlockedState = a_stato;
    // What the task needs from the window is read here, before the task starts, and copied into
    // it. The pool thread then works on these copies and comes back to the window only through the
    // queued call at the end.
    const QString spiaggia = FFinestra.SpiaggiaId();
    const TDateTime osservatoDa = FFinestra.OsservatoDa();
    // The grid covers one day: with 10 to 14 June observed it is printed for 10 June, and with no
    // observed start it is printed for today.
    const TDateTime giorno = osservatoDa > 0 ? DateTimeCore::DateOf(osservatoDa) : TClock::Today();
    const auto stampa = FDip.StampaGrigliaArredi;
    const bool server = FDip.ModalitaServer && FDip.ModalitaServer();
    // The task holds its own shared_ptr to the mutex, so the mutex stays alive even if the window
    // closes while the bookings are being read.
    const std::shared_ptr<std::recursive_mutex> lock = FFinestra.LetturaLock();
    const auto leggiCopia = FDip.LeggiPrenotazioneCopia;
    const auto leggiTesti = FDip.LeggiTestiPrenotazioni;
    const std::weak_ptr<bool> vivo = FFinestra.Vivo();
    FFinestra.Attesa_Mostra();
    QThreadPool::globalInstance()->start([=, this] {
        QString errore;
        bool ok = false;
        try {
            // The answer chooses the preparation: 1 repeats the call with false, 2 reads the
            // booking texts, and another value above zero goes straight to the copy. With 0 no
            // copy is made, and the print ends with the same message as when the shared reading is
            // not valid.
            const uint8_t r = TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(true, lock.get(), leggiCopia);
            if (r == 1) (void)TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(false, lock.get(), leggiCopia);
            else if (r == 2) (void)TBeachView_CmdReads::Repository_Read_BookingTexts_Sync(server, lock.get(), leggiTesti);
            // The bookings are copied under the lock and printed without it.
            std::unique_ptr<TElencoDi_Prenotazione> copia;
            if (r > 0) {
                TCalvexa_TieniDati progetto;
                TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main GeneraGrigliaArredi"_s);
                if (TBeachView_ReadResult* res = uso.Valido()) {
                    std::lock_guard<std::recursive_mutex> lk(res->BookingsLock());
                    copia = res->Bookings()->DeepClone();
                }
            }
            if (!copia) errore = u"Errore: i dati della spiaggia non sono disponibili."_s;
            else if (!stampa) errore = u"Errore: Stampa griglia arredi non riusciuta."_s;
            else {
                TCalvexa_TieniDati progetto;
                ok = stampa(spiaggia, copia.get(), giorno, errore);
            }
        } catch (const std::exception& e) {
            // The exception must stay inside the task, since one that escapes a pool thread ends
            // the program. ok is still false here, so the failure reaches the operator through the
            // closing step below, which also gives the command's state back.
            errore = ExceptionMessageText(e);
        }
        // Posted to qApp so that it runs on the main thread, where the window may be touched. The
        // context object here is the application and not the window, so the alive flag is what
        // stops the call once the window has gone.
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, ok, errore] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                FFinestra.Attesa_Nascondi();
                FFinestra.CmdQueue_CloseCmdState(FPrintGrigliaArredi_CmdInterlockedState);
                // A cancelled print is recognised from its error text and closes without a
                // message. Other failures show their own text, or the general one when the print
                // function left it empty.
                if (!ok && !TPrinterLayer::IsCancelled(errore))
                    FFinestra.Messaggio(u"Stampa non riuscita\n"_s +
                              (errore.isEmpty() ? u"Errore: Stampa griglia arredi non riusciuta."_s : errore));
            },
            Qt::QueuedConnection);
    });
    return 1;
}
