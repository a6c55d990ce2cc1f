#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_CmdReads_Unit.h"
#include "App/BeachView_DisegnoDellaMappa_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TFormResizedMessage_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CursoreMappa_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Mappa_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Messaggi_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Periodo_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Adattatore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaOspitata_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VistaSceltaPeriodoLibero_Controller_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"
#include "UI/Spiaggia/ViewportMover_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"

using namespace Qt::StringLiterals;

namespace {

QWidget* ZoomRect(QWidget* a_parent, const QString& a_text, const QString& a_tip) {
    auto* r = new QLabel(a_text, a_parent);
    r->setAlignment(Qt::AlignCenter);
    r->setFixedSize(52, 36);
    r->setAutoFillBackground(true);
    QPalette pal = r->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(0xFF83B1F1));
    pal.setColor(QPalette::WindowText, Qt::white);
    r->setPalette(pal);
    QFont f = r->font();
    f.setBold(true);
    r->setFont(f);
    r->setFrameShape(QFrame::Box);
    r->setCursor(Qt::PointingHandCursor);
    r->setToolTip(a_tip);
    return r;
}

// Calls back on every event of one type on the widget it watches (a label's clicks, a resize).
class TEventoFilter : public QObject {
public:
    TEventoFilter(QWidget* a_w, QEvent::Type a_tipo, std::function<void()> a_fn)
        : QObject(a_w), FTipo(a_tipo), FFn(std::move(a_fn)) {
        a_w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == FTipo) FFn();
        return false;
    }
    QEvent::Type FTipo;
    std::function<void()> FFn;
};

bool PuoModificarePrenotazioni_Operatore() {
    const TPassword_Controller* pc = TPassword_Controller::Instance();
    return pc && pc->UltimoAccesso_PuoModificarePrenotazioni();
}

// Walkways, games and pools cannot be selected: the core's rule.
bool Cella_Selezionabile(const TCellaNelSettore* a_cella) {
    return a_cella && !TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(a_cella->TipoCella);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
TForm_StatoSpiaggia::TForm_StatoSpiaggia(TDipendenze a_dip, QWidget* a_parent)
    : QWidget(a_parent), FDip(std::move(a_dip)) {
    FStato.FVivo = std::make_shared<bool>(true);
    if (!FDip.CmdQueue) FDip.CmdQueue = TCmdQueueController::Instance();
    if (!FDip.PuoModificarePrenotazioni) FDip.PuoModificarePrenotazioni = PuoModificarePrenotazioni_Operatore;
    if (!FDip.Log) FDip.Log = [](const QString& a_line) { StatoSpiaggia_Log_ScriviRisultato(a_line); };
    if (!FDip.ModalitaServer) FDip.ModalitaServer = [] { return TClientSideRepositoryFactory::DatiSulServer(); };
    if (!FDip.ChiediConferma)
        FDip.ChiediConferma = [](const QString& t) {
            auto d = TDialogService::Get();
            return d && d->ChiediSiNo(t);
        };
    if (!FDip.ServerConnesso) FDip.ServerConnesso = [] { return ClientConnection_IsOnServer(); };
    if (!FDip.LeggiEventiModificati)
        FDip.LeggiEventiModificati = [](const IDiffReadParams& p) { return TREST_GetBookingEvents::GetBookingEvents_Diff(p); };
    if (!FDip.InfoCella_Ripristina)
        FDip.InfoCella_Ripristina = [this] {
            if (!FStato.FImageViewerController) return;
            FStato.FImageViewerController->InfoCella_RipristinaSeNascosto();
            FStato.FSelezione->CalloutCellaSelezionata_ImpostaAperto(FStato.FImageViewerController->CalloutAperto());
        };
    if (!FDip.Topologia && !FDip.TopologiaDelProgetto)
        FDip.TopologiaDelProgetto = []() -> std::shared_ptr<const TTopologia> {
            const TControllerDelModelloTopologia* c = TCalvexa::Instance().ControllerDelModelloTopologia();
            return c ? c->TopologiaCondivisa() : nullptr;
        };
    if (!FDip.Topologia && FDip.TopologiaDelProgetto) FDip.Topologia = FDip.TopologiaDelProgetto();
    if (!FDip.RepositoryController) FDip.RepositoryController = [] { return AppServices().CreateBookingRepositoryController(); };
    if (!FDip.LeggiPrenotazioneCopia) FDip.LeggiPrenotazioneCopia = TBeachView_CmdReads::LeggiCopia_Default();
    if (!FDip.LeggiTestiPrenotazioni) FDip.LeggiTestiPrenotazioni = TBeachView_CmdReads::LeggiTesti_Default();
    FStato.FTopologia = FDip.Topologia;
    FStato.FTopologyModel_Weak = FStato.FTopologia.get();
    FStato.FTopologiaDelProgetto = FDip.TopologiaDelProgetto;
    TBeachView_Lettura::InstallaHooks();
    FStato.FFinestra = this;
    FStato.FComandi = this;
    FStato.FDip = TStatoSpiaggia_Stato::TDipendenze{FDip.CmdQueue, FDip.Log, FDip.MostraMessaggio,
                                                    FDip.ApriAggiungiPrenotazione, FDip.PuoModificarePrenotazioni};
    FAdattatoreFinestra = std::make_unique<TStatoSpiaggia_Finestra_Adattatore>(FStato);
    FAdattatoreMappa = std::make_unique<TStatoSpiaggia_Mappa_Adattatore>(FStato);
    FAdattatoreSelezione = std::make_unique<TStatoSpiaggia_Selezione_Adattatore>(FStato);
    FAdattatoreCodaComandi = std::make_unique<TStatoSpiaggia_CodaComandi_Adattatore>(FStato);
    FAdattatoreMenuLaterale = std::make_unique<TStatoSpiaggia_MenuLaterale_Adattatore>(FStato);
    FAdattatoreSovrapposizioni = std::make_unique<TStatoSpiaggia_Sovrapposizioni_Adattatore>(FStato);
    FAdattatorePeriodo = std::make_unique<TStatoSpiaggia_Periodo_Adattatore>(FStato);
    FAdattatoreLettura = std::make_unique<TStatoSpiaggia_Lettura_Adattatore>(FStato);
    FAdattatoreCambiStato = std::make_unique<TStatoSpiaggia_CambiStato_Adattatore>(FStato);
    FAdattatoreRiquadro = std::make_unique<TStatoSpiaggia_RiquadroADestra_Adattatore>(FStato);
    FAdattatoreBarraInferiore = std::make_unique<TStatoSpiaggia_BarraInferiore_Adattatore>(FStato);
    FAdattatoreBarraLaterale = std::make_unique<TStatoSpiaggia_BarraLaterale_Adattatore>(FStato);
    FAdattatoreMessaggi = std::make_unique<TStatoSpiaggia_Messaggi_Adattatore>(FStato);
    FStato.FServizi = FAdattatoreFinestra.get();
    FStato.FMappaDisegno = FAdattatoreMappa.get();
    FStato.FSelezione = std::make_unique<TStatoSpiaggia_Selezione>(*FAdattatoreSelezione);
    FStato.FCodaComandi = std::make_unique<TStatoSpiaggia_CodaComandi>(
        *FAdattatoreCodaComandi,
        TStatoSpiaggia_CodaComandi::TDipendenze{FDip.CmdQueue, FDip.Log, FDip.LeggiEventiModificati});
    FStato.FMenuLaterale = std::make_unique<TStatoSpiaggia_MenuLaterale>(*FAdattatoreMenuLaterale);
    FStato.FSovrapposizioni = std::make_unique<TStatoSpiaggia_Sovrapposizioni>(
        *FAdattatoreSovrapposizioni,
        TStatoSpiaggia_Sovrapposizioni::TDipendenze{FDip.ChiediConferma, FDip.IstruzioniIniziali_AllaPrimaLettura});
    FStato.FPeriodo = std::make_unique<TStatoSpiaggia_PeriodoOsservato>(*FAdattatorePeriodo);
    FStato.FLettura = std::make_unique<TStatoSpiaggia_Lettura>(
        *FAdattatoreLettura,
        TStatoSpiaggia_Lettura::TDipendenze{FDip.CmdQueue, FDip.ModalitaServer, FDip.ServerConnesso, FDip.Log});
    FStato.FCambiStato = std::make_unique<TStatoSpiaggia_CambiStato>(
        *FAdattatoreCambiStato,
        TStatoSpiaggia_CambiStato::TDipendenze{FDip.RepositoryController, FDip.PuoModificarePrenotazioni,
                                               FDip.ChiediConferma, FDip.Log});
    FStato.FRiquadro = std::make_unique<TStatoSpiaggia_RiquadroADestra>(
        *FAdattatoreRiquadro, TStatoSpiaggia_RiquadroADestra::TDipendenze{FDip.LeggiPrenotazioneCopia, FDip.Log});
    FStato.FBarraInferiore = std::make_unique<TStatoSpiaggia_BarraInferiore>(
        *FAdattatoreBarraInferiore, TStatoSpiaggia_BarraInferiore::TDipendenze{FDip.SalvaBarraInferioreVisibile, {}});
    FStato.FBarraLaterale = std::make_unique<TStatoSpiaggia_BarraLaterale>(
        *FAdattatoreBarraLaterale,
        TStatoSpiaggia_BarraLaterale::TDipendenze{FDip.ModalitaServer, FDip.StampaGrigliaArredi,
                                                  FDip.LeggiPrenotazioneCopia, FDip.LeggiTestiPrenotazioni});
    {
        TStatoSpiaggia_VisteOspitate::TDipendenze d;
        d.VistaAggiungiPO = FDip.VistaAggiungiPO;
        d.VistaScheda = FDip.VistaScheda;
        d.VistaSceltaPO = FDip.VistaSceltaPO;
        d.VistaCopia = FDip.VistaCopia;
        d.VistaCalendario = FDip.VistaCalendario;
        d.VistaLaterale_Esiste = FDip.VistaLaterale_Esiste;
        d.VistaLaterale = FDip.VistaLaterale;
        d.MostraCalloutCella = FDip.MostraCalloutCella;
        d.RepositoryController = FDip.RepositoryController;
        d.ApriLink = FDip.ApriLink;
        d.PuoModificarePrenotazioni = FDip.PuoModificarePrenotazioni;
        d.ModalitaServer = FDip.ModalitaServer;
        d.Log = FDip.Log;
        d.AttesaAggiungiPO_ms = FDip.AttesaAggiungiPO_ms;
        d.LeggiPrenotazioneCopia = FDip.LeggiPrenotazioneCopia;
        d.LeggiTestiPrenotazioni = FDip.LeggiTestiPrenotazioni;
        TStatoSpiaggia_VisteOspitate::TParti p;
        p.Mappa = FAdattatoreMappa.get();
        p.Selezione = FStato.FSelezione.get();
        p.Periodo = FStato.FPeriodo.get();
        p.Lettura = FStato.FLettura.get();
        p.Sovrapposizioni = FStato.FSovrapposizioni.get();
        p.BarraLaterale = FStato.FBarraLaterale.get();
        p.CambiStato = FStato.FCambiStato.get();
        p.Riquadro = FStato.FRiquadro.get();
        p.BarraInferiore = FStato.FBarraInferiore.get();
        p.MenuLaterale = FStato.FMenuLaterale.get();
        FStato.FViste = std::make_unique<TStatoSpiaggia_VisteOspitate>(p, std::move(d));
    }
    {
        TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::TFinestra f;
        f.Finestra = this;
        f.Log = [this](const QString& a_t) { FAdattatoreFinestra->Log(a_t); };
        f.Messaggio = [this](const QString& a_t) { FAdattatoreFinestra->Messaggio(a_t); };
        f.ChiudiComando = [this](int32_t& a_stato) { FAdattatoreFinestra->CmdQueue_CloseCmdState(a_stato); };
        f.VistaAperta = [this] { return FStato.FViewApertaEnum; };
        f.VistaAperta_Imposta = [this](TViewAperta_Enum a_v) { FStato.FViewApertaEnum = a_v; };
        f.MostraSceltaPeriodoLibero = FDip.MostraSceltaPeriodoLibero;
        f.CelleSelezionate = [this] { return CelleSelezionate(); };
        f.CelleSelezionate_Deseleziona = [this](bool a_refresh) { CelleSelezionate_Deseleziona(a_refresh); };
        f.OsservatoDa = [this] { return FStato.FPeriodo->OsservatoDa(); };
        f.OsservatoA = [this] { return FStato.FPeriodo->OsservatoA(); };
        f.OsservatoPorzione = [this] { return FStato.FPeriodo->OsservatoPorzione(); };
        f.PrenotazioniCaricate = [this](std::function<void()> a_poi) {
            return FStato.FRiquadro->PrenotazioniCaricate(std::move(a_poi));
        };
        f.LetturaLock = [this] { return FStato.FLettura->Lock(); };
        f.Topologia = [this] { return FStato.FTopologyModel_Weak; };
        f.CmdQueue_EnqueueCmd = [this](std::unique_ptr<TCmdQueueItemBase> a_cmd) {
            return FAdattatoreFinestra->CmdQueue_EnqueueCmd(std::move(a_cmd));
        };
        f.Copertura_Mostra = [this] { FStato.FViste->ShowOpaque(); };
        f.Copertura_Nascondi = [this] { FStato.FViste->HideOpaque(); };
        FStato.FSceltaPeriodoLibero =
            std::make_unique<TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller>(std::move(f));
    }
    FormCreate();
    FAdattatoreMessaggi->Abbonamenti_Crea();
}

TForm_StatoSpiaggia::TForm_StatoSpiaggia(QWidget* a_parent) : TForm_StatoSpiaggia(TDipendenze(), a_parent) {}

TForm_StatoSpiaggia::~TForm_StatoSpiaggia() { PrimaDiChiamareFree(); }

void TForm_StatoSpiaggia::FormCreate() {
    setWindowTitle(u"Stato spiaggia"_s);
    resize(1056, 596);
    FStato.FDisegnoInfo = std::make_unique<TDisegnaInfo>();
    FStato.FDisegnoInfo->FInModalitaEditazione = false;
    FStato.FDisegnoMappa = std::make_unique<TBeachView_DisegnoDellaMappa>();
    // Made here, on the window's thread, though it draws on its own: it loads the map's fonts.
    (void)GetBeachDrawer();
    FStato.FDisegno_QuickStat = std::make_unique<TSpiaggia_QuickStat_Class>();
    // Many resizes in a row (a drag of the border) do the layout work once.
    TimerResize = new QTimer(this);
    TimerResize->setSingleShot(true);
    TimerResize->setInterval(800);
    connect(TimerResize, &QTimer::timeout, this, [this] {
        TimerResize->stop();
        QMetaObject::invokeMethod(
            this,
            [this] {
                TFormResizedMessage::Send(TFormId::fid_BeachView);
                FStato.FBarraInferiore->Posiziona();
            },
            Qt::QueuedConnection);
    });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    FStato.FPeriodo->Crea(root);

    FStato.FLettura->Crea_Barra(root);

    auto* centro = new QHBoxLayout();
    centro->setContentsMargins(0, 0, 0, 0);
    centro->setSpacing(0);
    root->addLayout(centro, 1);

    auto* colonnaMappa = new QVBoxLayout();
    colonnaMappa->setSpacing(0);
    FStato.ImageViewer1 = new QScrollArea(this);
    FStato.ImageViewer1->setWidgetResizable(false);
    FStato.ImageViewer1->setFrameShape(QFrame::NoFrame);
    FStato.ImageViewer1->setStyleSheet(u"QScrollArea{background:#E8DCC0;}"_s);
    FStato.FMappa = new TStatoSpiaggia_MappaWidget(FStato.ImageViewer1);
    FStato.FMappa->FBitmap = &FStato.FBitmap;
    FStato.FMappa->FOnWheel = [this](bool a_avanti, bool a_shift) {
        const TSpiaggia* s = FAdattatoreMappa->Spiaggia();
        int32_t righe = 0;
        if (s)
            for (const auto& st : s->Settori()->ReadOnlyList())
                for (const auto& c : st->Celle()->List()) righe = std::max(righe, c->RigaFisica);
        if (righe > 40 && !a_shift) return false;  // a long beach scrolls
        Wheel(a_avanti, a_shift);
        return true;
    };
    FStato.ImageViewer1->setWidget(FStato.FMappa);
    FStato.FImageViewerController = new TSpiaggia_ImageViewerController(FStato.ImageViewer1, FStato.FMappa, [this] {
        TImageViewer_Stato v;
        v.BitmapPresente = !FStato.FBitmap.isNull();
        v.BitmapWidth = FStato.FBitmap.width();
        v.BitmapHeight = FStato.FBitmap.height();
        v.VPX = float(FStato.ImageViewer1->horizontalScrollBar()->value());
        v.VPY = float(FStato.ImageViewer1->verticalScrollBar()->value());
        v.Zoom = FStato.FZoom;
        v.ImageControlPresente = true;
        v.ImageControlWidth = float(FStato.FMappa->width());
        v.ImageControlHeight = float(FStato.FMappa->height());
        return v;
    });
    FStato.FImageViewerController->OnShortClick = [this](TSpiaggia_ImageViewerController*,
                                                         const TouchXY_to_CanvasXY_Result& r) {
        try {
            Mappa_ClickSuCella(QPointF(r.TouchX + r.VPX, r.TouchY + r.VPY));
        } catch (const std::exception& e) {
            FAdattatoreFinestra->Messaggio(ExceptionMessageText(e));
        }
    };
    // A double tap on the map asks for the overall view.
    FStato.FImageViewerController->OnDoubleTap_Restore = [this] {
        try {
            FAdattatoreFinestra->CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_ShowViewVisioneComplessiva>(0));
        } catch (const std::exception& e) {
            FAdattatoreFinestra->Messaggio(ExceptionMessageText(e));
        }
    };
    FStato.FImageViewerController->MappaCentrale()->SetBitmapProvider(
        [this]() -> const QImage* { return &FStato.FBitmap; });
    // The map by the keyboard: a cursor on its spots, Enter a tap on the spot; the selected
    // spot's callout comes next to Tab.
    {
        TStatoSpiaggia_CursoreMappa::TDipendenze c;
        c.Posti = [this] {
            QList<TStatoSpiaggia_CursoreMappa::TPosto> r;
            const TSpiaggia* s = FAdattatoreMappa->Spiaggia();
            const auto* conv = FStato.FDisegnoInfo ? FStato.FDisegnoInfo->FConvertitoreMetriPixels.get() : nullptr;
            if (!s || !conv || FStato.FBitmap.isNull()) return r;
            for (const auto& st : s->Settori()->ReadOnlyList())
                for (const auto& cella : st->Celle()->List())
                    if (cella->Visibile) {
                        const QPointF a = conv->Metri_to_Pixel(QPointF(cella->Layout_PosX, cella->Layout_PosY)) * FStato.FZoom;
                        const QPointF b = conv->Metri_to_Pixel(QPointF(cella->Layout_PosX + cella->Layout_Larghezza,
                                                                       cella->Layout_PosY + cella->Layout_Altezza)) *
                                          FStato.FZoom;
                        r.append({cella->CellaId, QRectF(a, b).normalized()});
                    }
            return r;
        };
        c.Selezionato = [this] { return CelleSelezionate_Count() > 0 ? FAdattatoreMappa->CelleSelezionate_Ultima() : QString(); };
        c.Tocca = [this](QPointF a_p) {
            try {
                Mappa_ClickSuCella(a_p);
            } catch (const std::exception& e) {
                FAdattatoreFinestra->Messaggio(ExceptionMessageText(e));
            }
        };
        FCursoreMappa = new TStatoSpiaggia_CursoreMappa(FStato.ImageViewer1, FStato.FMappa, std::move(c));
        TKitTastiera::FermateDopo(FCursoreMappa->Fermata(), [this]() -> QWidget* {
            return FStato.FImageViewerController ? FStato.FImageViewerController->Callout() : nullptr;
        });
    }
    colonnaMappa->addWidget(FStato.ImageViewer1, 1);
    FStato.FBarraInferiore->Crea(colonnaMappa);
    centro->addLayout(colonnaMappa, 1);

    QVBoxLayout* destra = FStato.FRiquadro->Crea();
    lyViewportMover = new QWidget(FStato.FRiquadro->Contenitore());
    lyViewportMover->setFixedSize(260, 135);
    auto* lvm = new QVBoxLayout(lyViewportMover);
    lvm->setContentsMargins(0, 0, 0, 0);
    lvm->setSpacing(0);
    auto* mondo = new QWidget(lyViewportMover);
    lvm->addWidget(mondo, 1);
    auto* lyZoom = new QWidget(lyViewportMover);
    lyZoom->setFixedHeight(46);
    auto* lz = new QHBoxLayout(lyZoom);
    lz->setContentsMargins(4, 4, 4, 6);
    rZoom_FullWidth = ZoomRect(lyZoom, u"\u2194"_s, u"Visualizza l'intera larghezza della spiaggia."_s);
    rZoom_FullHeight = ZoomRect(lyZoom, u"\u2195"_s, u"Visualizza l'intera altezza della spiaggia."_s);
    rZoom_Full = ZoomRect(lyZoom, u"Tutto"_s, u"Visualizza l'intera spiaggia."_s);
    rZoom_1 = ZoomRect(lyZoom, u"1:1"_s, u"Dimensione normale"_s);
    for (QWidget* w : {rZoom_FullWidth, rZoom_FullHeight, rZoom_Full, rZoom_1}) lz->addWidget(w);
    lvm->addWidget(lyZoom);
    destra->addWidget(lyViewportMover);
    centro->addWidget(FStato.FRiquadro->Contenitore());
    FStato.FBarraLaterale->Crea(centro, colonnaMappa);
    FStato.FPeriodo->BarraSuperiore_Area()->raise();
    new TEventoFilter(rZoom_FullWidth, QEvent::MouseButtonRelease, [this] { Zoom_FullWidth(); });
    new TEventoFilter(rZoom_FullHeight, QEvent::MouseButtonRelease, [this] { Zoom_FullHeight(); });
    new TEventoFilter(rZoom_Full, QEvent::MouseButtonRelease, [this] { Zoom_Full(); });
    new TEventoFilter(rZoom_1, QEvent::MouseButtonRelease, [this] { ImpostaZoom(false, 1); });
    FZoomButtonControllerFullWidth = std::make_unique<TZoomButtonController>(rZoom_FullWidth);
    FZoomButtonControllerFullHeight = std::make_unique<TZoomButtonController>(rZoom_FullHeight);
    FZoomButtonControllerFull = std::make_unique<TZoomButtonController>(rZoom_Full);
    FZoomButtonControllerNormal = std::make_unique<TZoomButtonController>(rZoom_1);

    FStato.FWorld = std::make_unique<TViewportMover>(mondo);
    FStato.FWorld->FBitmapProvider = [this]() -> const QImage* { return &FStato.FBitmap; };
    FStato.FWorld->FOnPosChanged = [this](float x, float y) {
        FStato.ImageViewer1->horizontalScrollBar()->setValue(int(x));
        FStato.ImageViewer1->verticalScrollBar()->setValue(int(y));
    };
    auto vpChanged = [this] {
        if (FStato.FWorld) FStato.FWorld->ViewportChanged(FStato.ImageViewer1);
    };
    connect(FStato.ImageViewer1->horizontalScrollBar(), &QScrollBar::valueChanged, this, vpChanged);
    connect(FStato.ImageViewer1->verticalScrollBar(), &QScrollBar::valueChanged, this, vpChanged);

    FStato.rWait = new QLabel(u"Attendere"_s, this);
    FStato.rWait->setAlignment(Qt::AlignCenter);
    FStato.rWait->setFixedSize(216, 66);
    FStato.rWait->setStyleSheet(u"background:white;border:1px solid #999;border-radius:8px;font-size:16px;"_s);
    FStato.rWait->hide();

    FStato.FLettura->Crea_Copertura(FStato.ImageViewer1);

    // Brings the hidden bottom bar back; it sits in the map's bottom-right corner.
    FStato.FBarraInferiore->Crea_PulsanteMostra(FStato.ImageViewer1);
    new TEventoFilter(FStato.ImageViewer1, QEvent::Resize, [this] {
        FStato.FBarraInferiore->Posiziona();
        FStato.FLettura->Copertura_Posiziona();
    });
    FStato.FViste->Crea();
    FStato.FSovrapposizioni->Crea();
    FStato.FSovrapposizioni->MenuADiscesa_Prepara();
    FAdattatoreMappa->TestoSelezione_Aggiorna();
}

void TForm_StatoSpiaggia::PrimaDiChiamareFree() {
    if (!FStato.FVivo) return;
    *FStato.FVivo = false;
    FAdattatoreMessaggi->Abbonamenti_Rimuovi();
    FStato.FBarraLaterale->PrimaDiChiamareFree();
    FStato.FSovrapposizioni->PrimaDiChiamareFree();
    FStato.FViste->PrimaDiChiamareFree();
    FStato.FSceltaPeriodoLibero->PrimaDiChiamareFree();
    FStato.FLettura->PrimaDiChiamareFree();
    // The callout's stops are no longer asked for (the window's state goes before its widgets).
    if (FCursoreMappa) {
        TKitTastiera::FermateDopo(FCursoreMappa->Fermata(), {});
        FCursoreMappa->PrimaDiChiamareFree();
    }
    if (FStato.FImageViewerController) {
        FStato.FImageViewerController->PrimaDiChiamareFree();
        delete FStato.FImageViewerController;
        FStato.FImageViewerController = nullptr;
    }
    FStato.FSelezione->SetNoShowCapturedData_Pulisci();
    FStato.FBarraInferiore->PrimaDiChiamareFree();
    FStato.FPeriodo->PrimaDiChiamareFree();
    // A frame still drawn in the background finishes or gives up; its end finds the window gone.
    if (FStato.FDisegnoMappa) FStato.FDisegnoMappa->Attendi();
    FStato.FVivo.reset();
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TForm_StatoSpiaggia::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("PreparaPerAnimazioneDiIngresso");
    FViewAnimationStateEnum = 1;
    FEseguitoAggiornamentoDopoFormActivate = false;
    FStato.FCaricaTopologiaQuando_FormActivate = true;
    FStato.FDisegnaCount = 0;
    FPuoiChiudereFinestra = false;
    ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
    CelleSelezionate_Deseleziona(false);
    FAdattatoreMappa->CelleSelezionate_Aggiorna();
    FStato.FBitmap = QImage();
    FStato.FMappa->Aggiorna();
    // A window already active gets no new activation: the first one's work runs all the same.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) FormActivate();
    });
}

void TForm_StatoSpiaggia::FormActivate() {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("FormActivate");
    FFormActivateRicevuto = true;
    TFormResizedMessage::Send(TFormId::fid_BeachView);
    TTimerOneShot::Start(520, this, [this] { FStato.FBarraInferiore->Posiziona(); });
    if (FEseguitoAggiornamentoDopoFormActivate) return;
    FEseguitoAggiornamentoDopoFormActivate = true;
    // The operator or the data location may have changed while the window was hidden.
    FStato.FViste->Titolo_Aggiorna();
    FStato.FBarraLaterale->PrimaAttivazione();
    FStato.FDraw_SpotDisplacements = true;
    ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
    if (!FStato.FCaricaTopologiaQuando_FormActivate) return;
    FStato.FCaricaTopologiaQuando_FormActivate = false;
    // Each showing starts from the beach last shown and today's state.
    TTimerOneShot::Start(80, this, [this] {
        CaricaTopologia(TBeachView_SharedState::Instance()->DrawOptions_Load_LastBeachId(), false);
        FStato.FPeriodo->Imposta_Oggi_MattinaOPomeriggio(true);
    });
}

void TForm_StatoSpiaggia::changeEvent(QEvent* a_event) {
    QWidget::changeEvent(a_event);
    if (a_event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm_StatoSpiaggia::CloseView() {
    try {
        FStato.FLettura->Timer_Ferma();
        FStato.FBitmapPreparataPerSpiaggiaId.clear();
        FStato.FBitmap = QImage();
        FAdattatoreMappa->Topologia_Scarica(false);
        FStato.FMappa->Aggiorna();
        if (FOnCloseProc) FOnCloseProc(0, false);
        FPuoiChiudereFinestra = true;
        close();
    } catch (const std::exception& e) {
        FAdattatoreFinestra->Log(u"[BeachView] CloseView ERROR "_s + ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::closeEvent(QCloseEvent* a_event) {
    // A view over the map must be closed first; the window's own close box asks first.
    if (!FPuoiChiudereFinestra) {
        a_event->ignore();
        if (FStato.FViewApertaEnum != TViewAperta_Enum::va_Nessuna) return;
        QTimer::singleShot(0, this, [this] {
            const QString testo = FStato.FViewApertaEnum == TViewAperta_Enum::va_Nessuna
                                      ? u"Si desidera chiudere la vista spiaggia ?"_s
                                      : TTraduci::Id(874);
            if (FDip.ChiediConferma && FDip.ChiediConferma(testo)) CloseView();
        });
        return;
    }
    FormClose();
    a_event->accept();
}

void TForm_StatoSpiaggia::FormClose() {
    FStato.FLettura->Timer_Ferma();
    // A beach left zoomed far out comes back at its stored zoom.
    if (FStato.FZoom < 0.5f && FStato.FDisegnoInfo && FStato.FDisegnoInfo->FCfg &&
        FStato.FDisegnoInfo->FCfg->FBitmapScale.Raw() > 0)
        FStato.FZoom = float(TBeachView_Zoom::Clamp(FStato.FDisegnoInfo->FCfg->FBitmapScale.ToDouble()));
    FStato.ImageViewer1->horizontalScrollBar()->setValue(0);
    FStato.ImageViewer1->verticalScrollBar()->setValue(0);
    FStato.FLettura->LetturaStatoSpiaggia_Termina();
}

void TForm_StatoSpiaggia::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    FStato.FPeriodo->BarraSuperiore_Layout();
    FStato.FMenuLaterale->Posiziona();
    // The views over the map (the card, the wizard, the lists) take the window's new size.
    StatoSpiaggia_VistaOspitata::Adatta(this);
    // The cover stays over the whole window.
    if (QWidget* c = findChild<QWidget*>(u"rOpaqueScreen"_s, Qt::FindDirectChildrenOnly); c && c->isVisible()) c->setGeometry(rect());
    if (FFormActivateRicevuto) TimerResize->start();
}

bool TForm_StatoSpiaggia::TimerResize_Attivo() const { return TimerResize->isActive(); }

void TForm_StatoSpiaggia::keyPressEvent(QKeyEvent* a_event) {
    if (a_event->key() == Qt::Key_Escape && FStato.FViste && FStato.FViste->Creata() && FStato.FViste->TastoEsc()) {
        a_event->accept();
        return;
    }
    if (a_event->modifiers() & Qt::ShiftModifier || a_event->key() == Qt::Key_Shift) FStato.FKeyShift_IsPressed = true;
    QWidget::keyPressEvent(a_event);
}

void TForm_StatoSpiaggia::keyReleaseEvent(QKeyEvent* a_event) {
    if (a_event->key() == Qt::Key_Shift) FStato.FKeyShift_IsPressed = false;
    QWidget::keyReleaseEvent(a_event);
}

bool TForm_StatoSpiaggia::CaricaTopologia(const QString& a_spiaggiaId, bool a_ridisegna) {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("CaricaTopologia");
    FAdattatoreMappa->Topologia_Scarica(false);
    // Nothing of the old topology is on show now: a newer one of the project (a beach saved in
    // the editor) comes in here; a reading still running keeps the one it was given.
    bool nuova = false;
    if (FStato.FTopologiaDelProgetto)
        if (std::shared_ptr<const TTopologia> t = FStato.FTopologiaDelProgetto(); t && t != FStato.FTopologia) {
            FStato.FTopologia = std::move(t);
            nuova = true;
        }
    FStato.FTopologyModel_Weak = FStato.FTopologia.get();
    if (!FStato.FTopologyModel_Weak) return false;
    QString id = a_spiaggiaId;
    if (id.isEmpty() || !FStato.FTopologyModel_Weak->Spiagge()->Find(id))
        id = FStato.FTopologyModel_Weak->GetSpiaggiaIdDaSelezionareAllAvvio();
    if (!FStato.FTopologyModel_Weak->Spiagge()->Find(id)) {
        const auto& list = FStato.FTopologyModel_Weak->Spiagge()->List();
        id = list.empty() ? QString() : list.front()->Id;
    }
    FStato.FSpiaggiaId = id;
    // A side menu left open lists the beaches of this topology, this one highlighted.
    FStato.FMenuLaterale->ElencoSpiagge_Aggiorna();
    if (FStato.FSpiaggiaId.isEmpty()) return true;
    TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(FStato.FSpiaggiaId);
    FAdattatoreMappa->DrawOptions_Ricarica();
    FStato.FZoom = FStato.FDisegnoInfo->FCfg->FBitmapScale.Raw() > 0
                       ? float(TBeachView_Zoom::Clamp(FStato.FDisegnoInfo->FCfg->FBitmapScale.ToDouble()))
                       : 1.0f;
    // A beach never zoomed by hand (one just drawn has the default options) opens whole, as
    // "Tutto" shows it, whichever beach was on show before.
    FStato.FZoomDaAdattare = FStato.FDisegnoInfo->FCfg->FZoomMode != TZoomMode_Enum::zm_Abs;
    FStato.FBitmapPreparataPerSpiaggiaId.clear();
    if (FStato.FWorld) FStato.FWorld->InvalidateWorldBitmap();
    FStato.FBarraInferiore->AggiornaModello();
    if (FStato.FDisegnoInfo->FCfg->FBarraInBassoVisibile) FStato.FBarraInferiore->Show(false);
    else FStato.FBarraInferiore->Hide(false);
    if (a_ridisegna) {
        FAdattatoreMappa->Spiaggia_Ridisegna();
        FAdattatoreMappa->ViewportMover_Aggiorna(true);
        // The state on show was read over the old topology: read again over the new one (a
        // showing reads anyway).
        if (nuova) FStato.FLettura->LetturaStatoSpiaggia_Avvia(u"Topologia"_s);
    }
    FStato.FViste->Titolo_Aggiorna();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The wait panel

bool TForm_StatoSpiaggia::Attesa_Visibile() const { return FStato.rWait->isVisible(); }

// ---------------------------------------------------------------------------------------------
// Drawing and zoom

void TForm_StatoSpiaggia::ImpostaZoom(bool a_bestFit, float a_zoom) { FAdattatoreMappa->ImpostaZoom_Esegui(a_bestFit, a_zoom, true); }

void TForm_StatoSpiaggia::Zoom_FullWidth() {
    FAdattatoreMappa->ImpostaZoom_Esegui(
        false, float(TBeachView_Zoom::FitSide(FStato.ImageViewer1->viewport()->width(), FStato.FBitmap.width())),
        false);
}

void TForm_StatoSpiaggia::Zoom_FullHeight() {
    FAdattatoreMappa->ImpostaZoom_Esegui(
        false, float(TBeachView_Zoom::FitSide(FStato.ImageViewer1->viewport()->height(), FStato.FBitmap.height())),
        false);
}

float TForm_StatoSpiaggia::Zoom_Limita(float a_scale) { return float(TBeachView_Zoom::Limita(a_scale)); }

void TForm_StatoSpiaggia::Wheel(bool a_avanti, bool) {
    // Out of a fit below the lower limit the zoom stays as it is; in, it goes to the limit or above.
    const float z = float(TBeachView_Zoom::Passo(FStato.FZoom, a_avanti));
    if (z != FStato.FZoom) ImpostaZoom(false, z);
}

// ---------------------------------------------------------------------------------------------
// Selection

void TForm_StatoSpiaggia::CentraSuCella(const QString& a_cellaId) {
    QPointF p;
    if (!CentroCella(a_cellaId, p)) return;
    FStato.ImageViewer1->ensureVisible(int(p.x()), int(p.y()), FStato.ImageViewer1->viewport()->width() / 4,
                                       FStato.ImageViewer1->viewport()->height() / 4);
}

void TForm_StatoSpiaggia::Mappa_ClickSuCella(QPointF a_contentPoint) {
    StatoSpiaggia_VistaOspitata::RichiedeMainThread("Mappa_ClickSuCella");
    FStato.FSelezione->UltimaCellaToccata_Pulisci();
    const TSpiaggia* s = FAdattatoreMappa->Spiaggia();
    if (!s || FStato.FZoom <= 0) return;
    // The click is a point of the map's content: in the viewer, the viewport plus the touch.
    TImageViewer_Stato viewer;
    viewer.BitmapPresente = !FStato.FBitmap.isNull();
    viewer.BitmapWidth = FStato.FBitmap.width();
    viewer.BitmapHeight = FStato.FBitmap.height();
    viewer.VPX = float(FStato.ImageViewer1->horizontalScrollBar()->value());
    viewer.VPY = float(FStato.ImageViewer1->verticalScrollBar()->value());
    viewer.Zoom = FStato.FZoom;
    viewer.ImageControlPresente = true;
    viewer.ImageControlWidth = float(FStato.FMappa->width());
    viewer.ImageControlHeight = float(FStato.FMappa->height());
    const TouchXY_to_CanvasXY_Result tocco = TTouchXYHelper::TouchXY_to_CanvasXY(
        &viewer, float(a_contentPoint.x()) - viewer.VPX, float(a_contentPoint.y()) - viewer.VPY);
    QPointF metri;
    if (!TTouchXYHelper::GetTouchPosInMeters(tocco, FStato.FDisegnoInfo->FConvertitoreMetriPixels.get(), metri)) return;
    TCellaNelSettore* cella =
        s->TrovaCella_perPosizione(FStato.FDisegnoInfo->FCfg->FAumentaDimensioneElementi, metri, false, false);
    bool cambiata = false;
    auto* sel = FStato.FDisegnoInfo->FCelleSelezionate.get();
    if (Cella_Selezionabile(cella)) {
        FStato.FSelezione->UltimaCellaToccata_Imposta(cella->CellaId, tocco);
        switch (FStato.FDisegnoInfo->FModalitaDiSelezioneCelle) {
            case TModalitaDiSelezioneCelle_Enum::UnaCella:
                if (sel->Exists(cella->CellaId)) {
                    // A second click deselects while the callout is open; with the callout
                    // closed it only brings the spot's information back.
                    if (FStato.FSelezione->CalloutCellaSelezionata_Aperto()) {
                        sel->Clear();
                        cambiata = true;
                    } else if (FDip.InfoCella_Ripristina) {
                        FDip.InfoCella_Ripristina();
                    }
                } else {
                    sel->Clear();
                    sel->Add(cella->CellaId);
                    cambiata = true;
                }
                break;
            case TModalitaDiSelezioneCelle_Enum::PiuCelle:
                sel->Invert(cella->CellaId);
                cambiata = true;
                break;
            case TModalitaDiSelezioneCelle_Enum::SelezioneNonConsentita: break;
        }
    } else if (sel->Count() > 0) {
        sel->Clear();
        cambiata = true;
    }
    if (cambiata) FAdattatoreMappa->SelezioneCambiata_Mostra();
}

void TForm_StatoSpiaggia::CelleSelezionate_Deseleziona(bool a_refresh) {
    if (!FStato.FDisegnoInfo || FStato.FDisegnoInfo->FCelleSelezionate->Count() == 0) return;
    FStato.FDisegnoInfo->FCelleSelezionate->Clear();
    if (a_refresh) FAdattatoreMappa->SelezioneCambiata_Mostra();
}

void TForm_StatoSpiaggia::ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra) {
    // Setting the bar from here is not the operator's change: its handler stays quiet.
    ++FStato.FUIDisableCount;
    FStato.FPeriodo->BarraSuperiore()->ModalitaDiSelezioneCelle_ImpostaNellaUI(a_modalita);
    --FStato.FUIDisableCount;
    // The top bar's mode becomes the window's; back to one spot keeps only the last selected.
    if (!a_seguiBarra || FStato.FUIDisableCount != 0 || !FStato.FDisegnoInfo) return;
    if (FStato.FPeriodo->BarraSuperiore()->ModalitaDiSelezioneCelle_DeterminaDaUI() ==
        TModalitaDiSelezioneCelle_Enum::PiuCelle) {
        FStato.FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::PiuCelle;
        FStato.FPeriodo->BarraSuperiore()->AggiornaStatoToolbar(FStato.FDisegnoInfo->FModalitaDiSelezioneCelle,
                                                                CelleSelezionate_Count());
        return;
    }
    FStato.FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::UnaCella;
    if (FStato.FDisegnoInfo->FCelleSelezionate->EliminaTutteTranneUltima())
        FAdattatoreMappa->SelezioneCambiata_Mostra();
}

// ---------------------------------------------------------------------------------------------
// Roles

TBeachView_QuickStateChange* TForm_StatoSpiaggia::CambiStato() { return FStato.FCambiStato->Controller(); }

void TForm_StatoSpiaggia::FastSetBookingCheckIn(const QString& a_bookingId) {
    FStato.FCambiStato->CheckIn(a_bookingId);
}

TFrame_AggiungiPO_PiuDate_SelezionaUnaData* TForm_StatoSpiaggia::VistaSceltaPeriodoLibero() const {
    return FStato.FSceltaPeriodoLibero->Vista();
}
