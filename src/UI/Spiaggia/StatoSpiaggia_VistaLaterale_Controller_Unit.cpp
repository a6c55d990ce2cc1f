/*
 * Opens one kind of full view over the map, set by FTipo at construction, and keeps it for later
 * openings. LeggiPoiApri reads the data the kind needs on a pool thread, then returns to the main
 * thread to call Mostra or to close the command. Mostra shows the view and fills it from the top
 * bar's period, and Chiudi hides it and reports through Chiusa what was chosen in it.
 * FCmdInterlockedState holds the command from the start of the reading until a failure, an empty
 * result or the close.
 */
#include "UI/Spiaggia/StatoSpiaggia_VistaLaterale_Controller_Unit.h"

#include <QApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "App/BeachView_CmdReads_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;
using VA = TStatoSpiaggia_VistaAperta_Enum;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;

namespace {
// Used both to record the open view and to check later that it is still the open one, so the two
// always agree. A value outside the cases gives va_Nessuna.
VA VistaAperta_DiTipo(TL a_tipo) {
    switch (a_tipo) {
        case TL::Cerca: return VA::va_Cerca;
        case TL::Statistiche: return VA::va_Stat;
        case TL::Tableau: return VA::va_Tableau;
        case TL::ElencoClienti: return VA::va_ElencoClienti_HtmlBrowser;
        case TL::VisioneComplessiva: return VA::va_VisioneComplessiva;
    }
    return VA::va_Nessuna;
}
}  // namespace

TStatoSpiaggia_VistaLaterale_Controller::TStatoSpiaggia_VistaLaterale_Controller(TStatoSpiaggia_VistaLaterale_Tipo a_tipo, TFinestra a_finestra)
    : FTipo(a_tipo), FF(std::move(a_finestra)) {}

TStatoSpiaggia_VistaLaterale_Controller::~TStatoSpiaggia_VistaLaterale_Controller() = default;

void TStatoSpiaggia_VistaLaterale_Controller::Mostra() {
    try {
        if (!FVista) {
            FVista = FF.Vista(FTipo, FF.Finestra);
            if (!FVista || !FVista->Widget()) throw Exception(u"Error Message"_s);
        }
        IStatoSpiaggia_VistaLaterale* v = FVista.get();
        // Set again at each opening; the flag passed by the view is ignored, since the result is
        // read from the view itself in Chiudi.
        v->SetOnClose([this](bool) {
            // After the view's own handler has returned.
            QTimer::singleShot(0, FF.Finestra, [this] { Chiudi(); });
        });
        FF.SchermoIntero_Prima();
        FF.VistaAperta_Imposta(VistaAperta_DiTipo(FTipo));
        v->PreparaPerAnimazioneDiIngresso();
        StatoSpiaggia_VistaOspitata::Mostra(FF.Finestra, v->Widget());
        v->AnimazioneDiAperturaTerminata();
        auto prepara = [this] {
            IStatoSpiaggia_VistaLaterale* w = FVista.get();
            // Matters when the filling is queued: if the customer list is closed before the next
            // turn, VistaAperta gives va_Nessuna instead of its own value and nothing is filled.
            if (!w || FF.VistaAperta() != VistaAperta_DiTipo(FTipo)) return;
            // A queued run is outside the try of Mostra, so it needs its own. An error here shows
            // a message and leaves the view open.
            try {
                const std::unique_ptr<TPeriodoDiOsservazione> periodo = FF.PeriodoDiOsservazione_DaBarraSuperiore();
                w->Prepara(FF.SpiaggiaId(), periodo.get());
            } catch (const std::exception& e) {
                FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
            }
        };
        // The lists are filled at the next turn of the event loop, once the view is on show.
        if (FTipo == TL::ElencoClienti) QTimer::singleShot(0, FF.Finestra, prepara);
        else prepara();
    } catch (const std::exception& e) {
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
        FF.SchermoIntero_Dopo();
        FF.VistaAperta_Imposta(VA::va_Nessuna);
        FF.ChiudiComando(FCmdInterlockedState);
    }
}

void TStatoSpiaggia_VistaLaterale_Controller::LeggiPoiApri(int32_t a_stato) {
    FCmdInterlockedState = a_stato;
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("VistaLaterale_LeggiPoiMostra");
    FF.Attesa_Mostra();
    // An unset ModalitaServer counts as false.
    const bool server = FF.ModalitaServer && FF.ModalitaServer();
    // The lock, the readers and the log are copied on the main thread, so the task works on its
    // own copies and does not read FF.
    const std::shared_ptr<std::recursive_mutex> lock = FF.LetturaLock();
    const auto leggiCopia = FF.LeggiPrenotazioneCopia;
    const auto leggiTesti = FF.LeggiTestiPrenotazioni;
    const auto log = FF.Log_DaTask;
    const TL tipo = FTipo;
    // Becomes null if the window is destroyed during the reading; it is tested only back on the
    // main thread, where widgets are destroyed.
    QPointer<QWidget> self(FF.Finestra);
    QThreadPool::globalInstance()->start([=, this] {
        // 1: the view opens; 0: it has nothing to show.
        uint8_t r = 1;
        QString errore;
        try {
            const auto testi = [&] { (void)TBeachView_CmdReads::Repository_Read_BookingTexts_Sync(server, lock.get(), leggiTesti); };
            switch (tipo) {
                case TL::Tableau:
                case TL::Cerca:
                case TL::VisioneComplessiva: testi(); break;
                case TL::ElencoClienti:
                case TL::Statistiche:
                    // The result steers the rest. With 1 a second call with false follows, and
                    // Statistiche also reads the texts; with 2 both kinds read only the texts;
                    // with 0 nothing more is read. Both 1 and 2 open the view, because only 0 is
                    // refused below.
                    r = TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(true, lock.get(), leggiCopia);
                    if (r == 1) {
                        (void)TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(false, lock.get(), leggiCopia);
                        if (tipo == TL::Statistiche) testi();
                    } else if (r == 2) {
                        testi();
                    }
                    break;
            }
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
            // An empty text would pass for success on the main thread, which recognises a failure
            // by errore not being empty.
            if (errore.isEmpty()) errore = u"Errore di lettura."_s;
            if (log) log(u"[BeachView] View read ERROR "_s + errore);
        }
        // Queued on the application object, which lives in the main thread, because Mostra and the
        // messages work on widgets.
        QMetaObject::invokeMethod(
            qApp,
            [this, self, r, errore] {
                if (!self) return;
                // Hidden before the result is looked at, so the wait indicator goes away on error,
                // on an empty result and on success.
                FF.Attesa_Nascondi();
                if (!errore.isEmpty()) {
                    FF.Messaggio(errore);
                    FF.ChiudiComando(FCmdInterlockedState);
                    return;
                }
                // Nothing to show: the command ends without a message and without creating the
                // view.
                if (r == 0) {
                    FF.ChiudiComando(FCmdInterlockedState);
                    return;
                }
                Mostra();
            },
            Qt::QueuedConnection);
    });
}

void TStatoSpiaggia_VistaLaterale_Controller::Chiudi() {
    TStatoSpiaggia_Rientro rientro(FF.Rientri);
    TScelta scelta;
    try {
        if (IStatoSpiaggia_VistaLaterale* v = FVista.get()) {
            v->PreparaPerAnimazioneDiUscita();
            StatoSpiaggia_VistaOspitata::Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            if (FTipo == TL::Tableau) {
                // Read after hiding, and only for Tableau. A booking to open takes precedence:
                // Tableau_Aggiungi, which receives the spot, date and days fields of scelta, is
                // called only if ApriPOId is empty.
                scelta.ApriPOId = v->Tableau_ApriPOId();
                if (scelta.ApriPOId.isEmpty()) scelta.Aggiungi = v->Tableau_Aggiungi(scelta.SpotId, scelta.DataDa, scelta.Giorni);
            }
        }
    } catch (const std::exception& e) {
        FF.Log(u"[BeachView] HIDE View ERROR "_s + ExceptionMessageText(e));
        FF.Messaggio(StatoSpiaggia_VistaOspitata::TestoErrore(e));
    }
    // These steps follow an error as well, so the window never stays in the state of an open view.
    FF.SchermoIntero_Dopo();
    FF.VistaAperta_Imposta(VA::va_Nessuna);
    FF.ChiudiComando(FCmdInterlockedState);
    // Called last, when the command is already closed, so the receiver can start a new opening
    // from the choice. For kinds other than Tableau, scelta keeps its default values.
    if (FF.Chiusa) FF.Chiusa(scelta);
}

void TStatoSpiaggia_VistaLaterale_Controller::PrimaDiChiamareFree() { StatoSpiaggia_VistaOspitata::Libera(FVista.get()); }
