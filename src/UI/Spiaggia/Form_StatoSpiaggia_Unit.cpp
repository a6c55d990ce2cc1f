#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/BeachView_AggiungiPO_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_CmdReads_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TFormResizedMessage_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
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
using namespace DateTimeCore;

// The map's content: the beach bitmap at the window's zoom.
class TStatoSpiaggia_MappaWidget : public QWidget {
public:
    explicit TStatoSpiaggia_MappaWidget(QWidget* a_parent) : QWidget(a_parent) {}
    const QImage* FBitmap = nullptr;
    float FZoom = 1;
    std::function<bool(bool, bool)> FOnWheel;  // forward, shift: true when handled

    void Aggiorna() {
        const QSize s = FBitmap && !FBitmap->isNull() ? QSize(int(std::ceil(FBitmap->width() * FZoom)),
                                                              int(std::ceil(FBitmap->height() * FZoom)))
                                                      : QSize(1, 1);
        resize(s);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!FBitmap || FBitmap->isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform, FZoom < 1);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(width(), height())), *FBitmap);
    }
    // Presses, drags, taps and double taps go through the viewer's controller.
    void wheelEvent(QWheelEvent* e) override {
        if (FOnWheel && FOnWheel(e->angleDelta().y() > 0, e->modifiers() & Qt::ShiftModifier)) e->accept();
        else QWidget::wheelEvent(e);
    }
};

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
    : QWidget(a_parent), FDip(std::move(a_dip)), FVivo(std::make_shared<bool>(true)) {
    if (!FDip.CmdQueue) FDip.CmdQueue = TCmdQueueController::Instance();
    if (!FDip.PuoModificarePrenotazioni) FDip.PuoModificarePrenotazioni = PuoModificarePrenotazioni_Operatore;
    if (!FDip.Log) FDip.Log = [](const QString& a_line) { StatoSpiaggia_Log_ScriviRisultato(a_line); };
    if (!FDip.ModalitaServer) FDip.ModalitaServer = [] { return TDbLocationCfg_Factory::IsDbLocationRESTServer(); };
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
            if (!FImageViewerController) return;
            FImageViewerController->InfoCella_RipristinaSeNascosto();
            FSelezione->CalloutCellaSelezionata_ImpostaAperto(FImageViewerController->CalloutAperto());
        };
    if (!FDip.Topologia && TCalvexa::Instance().ControllerDelModelloTopologia())
        FDip.Topologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
    if (!FDip.RepositoryController) FDip.RepositoryController = [] { return AppServices().CreateBookingRepositoryController(); };
    if (!FDip.LeggiPrenotazioneCopia) FDip.LeggiPrenotazioneCopia = TBeachView_CmdReads::LeggiCopia_Default();
    if (!FDip.LeggiTestiPrenotazioni) FDip.LeggiTestiPrenotazioni = TBeachView_CmdReads::LeggiTesti_Default();
    FTopologia = FDip.Topologia;
    FTopologyModel_Weak = FTopologia.get();
    TBeachView_Lettura::InstallaHooks();
    FSelezione = std::make_unique<TStatoSpiaggia_Selezione>(static_cast<IStatoSpiaggia_Selezione_Finestra&>(*this));
    FCodaComandi = std::make_unique<TStatoSpiaggia_CodaComandi>(
        static_cast<IStatoSpiaggia_CodaComandi_Finestra&>(*this),
        TStatoSpiaggia_CodaComandi::TDipendenze{FDip.CmdQueue, FDip.Log, FDip.LeggiEventiModificati});
    FMenuLaterale = std::make_unique<TStatoSpiaggia_MenuLaterale>(static_cast<IStatoSpiaggia_MenuLaterale_Finestra&>(*this));
    FSovrapposizioni = std::make_unique<TStatoSpiaggia_Sovrapposizioni>(
        static_cast<IStatoSpiaggia_Sovrapposizioni_Finestra&>(*this),
        TStatoSpiaggia_Sovrapposizioni::TDipendenze{FDip.ChiediConferma, FDip.IstruzioniIniziali_AllaPrimaLettura});
    FPeriodo = std::make_unique<TStatoSpiaggia_PeriodoOsservato>(static_cast<IStatoSpiaggia_Periodo_Finestra&>(*this));
    FLettura = std::make_unique<TStatoSpiaggia_Lettura>(
        static_cast<IStatoSpiaggia_Lettura_Finestra&>(*this), TStatoSpiaggia_Lettura::TDipendenze{FDip.CmdQueue, FDip.ModalitaServer, FDip.ServerConnesso, FDip.Log});
    FCambiStato = std::make_unique<TStatoSpiaggia_CambiStato>(
        static_cast<IStatoSpiaggia_CambiStato_Finestra&>(*this), TStatoSpiaggia_CambiStato::TDipendenze{FDip.RepositoryController, FDip.PuoModificarePrenotazioni,
                                                       FDip.ChiediConferma, FDip.Log});
    FRiquadro = std::make_unique<TStatoSpiaggia_RiquadroADestra>(
        static_cast<IStatoSpiaggia_RiquadroADestra_Finestra&>(*this),
        TStatoSpiaggia_RiquadroADestra::TDipendenze{FDip.LeggiPrenotazioneCopia, FDip.Log});
    FBarraInferiore = std::make_unique<TStatoSpiaggia_BarraInferiore>(static_cast<IStatoSpiaggia_BarraInferiore_Finestra&>(*this),
                                                                      TStatoSpiaggia_BarraInferiore::TDipendenze{FDip.SalvaBarraInferioreVisibile, {}});
    FBarraLaterale = std::make_unique<TStatoSpiaggia_BarraLaterale>(
        static_cast<IStatoSpiaggia_BarraLaterale_Finestra&>(*this), TStatoSpiaggia_BarraLaterale::TDipendenze{FDip.ModalitaServer, FDip.StampaGrigliaArredi,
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
        p.Mappa = static_cast<IStatoSpiaggia_Mappa_Finestra*>(this);
        p.Selezione = FSelezione.get();
        p.Periodo = FPeriodo.get();
        p.Lettura = FLettura.get();
        p.Sovrapposizioni = FSovrapposizioni.get();
        p.BarraLaterale = FBarraLaterale.get();
        p.CambiStato = FCambiStato.get();
        p.Riquadro = FRiquadro.get();
        p.BarraInferiore = FBarraInferiore.get();
        p.MenuLaterale = FMenuLaterale.get();
        FViste = std::make_unique<TStatoSpiaggia_VisteOspitate>(p, std::move(d));
    }
    {
        TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller::TFinestra f;
        f.Finestra = this;
        f.Log = [this](const QString& a_t) { Log(a_t); };
        f.Messaggio = [this](const QString& a_t) { Messaggio(a_t); };
        f.ChiudiComando = [this](int32_t& a_stato) { CmdQueue_CloseCmdState(a_stato); };
        f.VistaAperta = [this] { return FViewApertaEnum; };
        f.VistaAperta_Imposta = [this](TViewAperta_Enum a_v) { FViewApertaEnum = a_v; };
        f.MostraSceltaPeriodoLibero = FDip.MostraSceltaPeriodoLibero;
        f.CelleSelezionate = [this] { return CelleSelezionate(); };
        f.CelleSelezionate_Deseleziona = [this](bool a_refresh) { CelleSelezionate_Deseleziona(a_refresh); };
        f.OsservatoDa = [this] { return FPeriodo->OsservatoDa(); };
        f.OsservatoA = [this] { return FPeriodo->OsservatoA(); };
        f.OsservatoPorzione = [this] { return FPeriodo->OsservatoPorzione(); };
        f.PrenotazioniCaricate = [this](std::function<void()> a_poi) { return FRiquadro->PrenotazioniCaricate(std::move(a_poi)); };
        f.LetturaLock = [this] { return FLettura->Lock(); };
        f.Topologia = [this] { return FTopologyModel_Weak; };
        f.CmdQueue_EnqueueCmd = [this](std::unique_ptr<TCmdQueueItemBase> a_cmd) { return CmdQueue_EnqueueCmd(std::move(a_cmd)); };
        f.Copertura_Mostra = [this] { FViste->ShowOpaque(); };
        f.Copertura_Nascondi = [this] { FViste->HideOpaque(); };
        FSceltaPeriodoLibero = std::make_unique<TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller>(std::move(f));
    }
    FormCreate();
    Abbonamenti_Crea();
}

TForm_StatoSpiaggia::TForm_StatoSpiaggia(QWidget* a_parent) : TForm_StatoSpiaggia(TDipendenze(), a_parent) {}

TForm_StatoSpiaggia::~TForm_StatoSpiaggia() { PrimaDiChiamareFree(); }

void TForm_StatoSpiaggia::FormCreate() {
    setWindowTitle(u"Stato spiaggia"_s);
    resize(1056, 596);
    FDisegnoInfo = std::make_unique<TDisegnaInfo>();
    FDisegnoInfo->FInModalitaEditazione = false;
    FDisegno_QuickStat = std::make_unique<TSpiaggia_QuickStat_Class>();
    // Many resizes in a row (a drag of the border) do the layout work once.
    TimerResize = new QTimer(this);
    TimerResize->setSingleShot(true);
    TimerResize->setInterval(800);
    connect(TimerResize, &QTimer::timeout, this, [this] {
        TimerResize->stop();
        QMetaObject::invokeMethod(this, [this] { Resize_Esegui(); }, Qt::QueuedConnection);
    });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    FPeriodo->Crea(root);

    FLettura->Crea_Barra(root);

    auto* centro = new QHBoxLayout();
    centro->setContentsMargins(0, 0, 0, 0);
    centro->setSpacing(0);
    root->addLayout(centro, 1);

    auto* colonnaMappa = new QVBoxLayout();
    colonnaMappa->setSpacing(0);
    ImageViewer1 = new QScrollArea(this);
    ImageViewer1->setWidgetResizable(false);
    ImageViewer1->setFrameShape(QFrame::NoFrame);
    ImageViewer1->setStyleSheet(u"QScrollArea{background:#E8DCC0;}"_s);
    FMappa = new TStatoSpiaggia_MappaWidget(ImageViewer1);
    FMappa->FBitmap = &FBitmap;
    FMappa->FOnWheel = [this](bool a_avanti, bool a_shift) {
        const TSpiaggia* s = Spiaggia();
        int32_t righe = 0;
        if (s)
            for (const auto& st : s->Settori()->ReadOnlyList())
                for (const auto& c : st->Celle()->List()) righe = std::max(righe, c->RigaFisica);
        if (righe > 40 && !a_shift) return false;  // a long beach scrolls
        Wheel(a_avanti, a_shift);
        return true;
    };
    ImageViewer1->setWidget(FMappa);
    FImageViewerController = new TSpiaggia_ImageViewerController(ImageViewer1, FMappa, [this] {
        TImageViewer_Stato v;
        v.BitmapPresente = !FBitmap.isNull();
        v.BitmapWidth = FBitmap.width();
        v.BitmapHeight = FBitmap.height();
        v.VPX = float(ImageViewer1->horizontalScrollBar()->value());
        v.VPY = float(ImageViewer1->verticalScrollBar()->value());
        v.Zoom = FZoom;
        v.ImageControlPresente = true;
        v.ImageControlWidth = float(FMappa->width());
        v.ImageControlHeight = float(FMappa->height());
        return v;
    });
    FImageViewerController->OnShortClick = [this](TSpiaggia_ImageViewerController*, const TouchXY_to_CanvasXY_Result& r) {
        try {
            Mappa_ClickSuCella(QPointF(r.TouchX + r.VPX, r.TouchY + r.VPY));
        } catch (const std::exception& e) {
            Messaggio(ExceptionMessageText(e));
        }
    };
    FImageViewerController->OnDoubleTap_Restore = [this] {
        try {
            Mappa_DoppioTap();
        } catch (const std::exception& e) {
            Messaggio(ExceptionMessageText(e));
        }
    };
    FImageViewerController->MappaCentrale()->SetBitmapProvider([this]() -> const QImage* { return &FBitmap; });
    colonnaMappa->addWidget(ImageViewer1, 1);
    FBarraInferiore->Crea(colonnaMappa);
    centro->addLayout(colonnaMappa, 1);

    QVBoxLayout* destra = FRiquadro->Crea();
    lyViewportMover = new QWidget(FRiquadro->Contenitore());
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
    centro->addWidget(FRiquadro->Contenitore());
    FBarraLaterale->Crea(centro, colonnaMappa);
    FPeriodo->BarraSuperiore_Area()->raise();
    new TEventoFilter(rZoom_FullWidth, QEvent::MouseButtonRelease, [this] { Zoom_FullWidth(); });
    new TEventoFilter(rZoom_FullHeight, QEvent::MouseButtonRelease, [this] { Zoom_FullHeight(); });
    new TEventoFilter(rZoom_Full, QEvent::MouseButtonRelease, [this] { Zoom_Full(); });
    new TEventoFilter(rZoom_1, QEvent::MouseButtonRelease, [this] { Zoom_1(); });
    FZoomButtonControllerFullWidth = std::make_unique<TZoomButtonController>(rZoom_FullWidth);
    FZoomButtonControllerFullHeight = std::make_unique<TZoomButtonController>(rZoom_FullHeight);
    FZoomButtonControllerFull = std::make_unique<TZoomButtonController>(rZoom_Full);
    FZoomButtonControllerNormal = std::make_unique<TZoomButtonController>(rZoom_1);

    FWorld = std::make_unique<TViewportMover>(mondo);
    FWorld->FBitmapProvider = [this]() -> const QImage* { return &FBitmap; };
    FWorld->FOnPosChanged = [this](float x, float y) {
        ImageViewer1->horizontalScrollBar()->setValue(int(x));
        ImageViewer1->verticalScrollBar()->setValue(int(y));
    };
    auto vpChanged = [this] {
        if (FWorld) FWorld->ViewportChanged(ImageViewer1);
    };
    connect(ImageViewer1->horizontalScrollBar(), &QScrollBar::valueChanged, this, vpChanged);
    connect(ImageViewer1->verticalScrollBar(), &QScrollBar::valueChanged, this, vpChanged);

    rWait = new QLabel(u"Attendere"_s, this);
    rWait->setAlignment(Qt::AlignCenter);
    rWait->setFixedSize(216, 66);
    rWait->setStyleSheet(u"background:white;border:1px solid #999;border-radius:8px;font-size:16px;"_s);
    rWait->hide();

    FLettura->Crea_Copertura(ImageViewer1);

    // Brings the hidden bottom bar back; it sits in the map's bottom-right corner.
    FBarraInferiore->Crea_PulsanteMostra(ImageViewer1);
    new TEventoFilter(ImageViewer1, QEvent::Resize, [this] { ImageViewer1Resize(); });
    FViste->Crea();
    FSovrapposizioni->Crea();
    FSovrapposizioni->MenuADiscesa_Prepara();
    TestoSelezione_Aggiorna();
}

void TForm_StatoSpiaggia::ImageViewer1Resize() {
    FBarraInferiore->Posiziona();
    FLettura->Copertura_Posiziona();
}

void TForm_StatoSpiaggia::Abbonamenti_Crea() {
    auto& mm = TMessageManager::DefaultManager();
    FMessageSubscriberId_RichiestaDiPrenotazione_GiornoOPorzione =
        mm.SubscribeToMessage<TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione>(
            [this](const void*, const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& m) {
                MessageListener_StatoPO_GiornoOPorzione_RichiedeAzione(m);
            });
    FMenuLaterale_MessageSubscriberId = mm.SubscribeToMessage<TStatoSpiaggia_MenuLaterale_Message>(
        [this](const void*, const TStatoSpiaggia_MenuLaterale_Message& m) {
            if (!FViste->MenuLaterale(m)) MenuLaterale(m.MenuItemId(), m.FBitmapScale);
        });
    FCodaComandi->Abbonamento_Crea();
    // A state read after a save replaces the one on show, and the map follows at once.
    FSostituisci_MessageSubscriptionId = mm.SubscribeToMessage<TLetturaStatoSpiaggia_Sostituisci_Message>(
        [this](const void*, const TLetturaStatoSpiaggia_Sostituisci_Message& m) {
            MessageListener_LetturaStatoSpiaggia_Sostituisci(m);
        });
    FViste->Abbonamenti_Crea();
}

void TForm_StatoSpiaggia::MessageListener_LetturaStatoSpiaggia_Sostituisci(const TLetturaStatoSpiaggia_Sostituisci_Message& a_msg) {
    auto data = a_msg.TakeData();
    if (!data) return;
    {
        std::lock_guard<std::recursive_mutex> lk(*FLettura->Lock());
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::move(data), true);
    }
    // That state covers the season: the bar says so, without reading it again.
    try {
        FPeriodo->PeriodoDiOsservazione_Applica(*TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale(), false, QString());
    } catch (const std::exception& e) {
        Log(u"[BeachView] "_s + ExceptionMessageText(e));
    }
    TTimerOneShot::Start(30, this, [this] { FLettura->LetturaStatoSpiaggia_RisultatoDisponibile(); });
}

void TForm_StatoSpiaggia::Abbonamenti_Rimuovi() {
    auto& mm = TMessageManager::DefaultManager();
    FCodaComandi->Abbonamento_Rimuovi();
    for (int32_t* id : {&FMessageSubscriberId_RichiestaDiPrenotazione_GiornoOPorzione, &FMenuLaterale_MessageSubscriberId,
                        &FSostituisci_MessageSubscriptionId}) {
        if (*id >= 0) mm.Unsubscribe(*id);
        *id = -1;
    }
    FViste->Abbonamenti_Rimuovi();
}

void TForm_StatoSpiaggia::PrimaDiChiamareFree() {
    if (!FVivo) return;
    *FVivo = false;
    Abbonamenti_Rimuovi();
    FBarraLaterale->PrimaDiChiamareFree();
    FSovrapposizioni->PrimaDiChiamareFree();
    FViste->PrimaDiChiamareFree();
    FSceltaPeriodoLibero->PrimaDiChiamareFree();
    FLettura->PrimaDiChiamareFree();
    if (FImageViewerController) {
        FImageViewerController->PrimaDiChiamareFree();
        delete FImageViewerController;
        FImageViewerController = nullptr;
    }
    FSelezione->SetNoShowCapturedData_Pulisci();
    FBarraInferiore->PrimaDiChiamareFree();
    FPeriodo->PrimaDiChiamareFree();
    FVivo.reset();
}

void TForm_StatoSpiaggia::RichiedeMainThread(const char* a_where) const {
    if (QThread::currentThread() != qApp->thread())
        throw Exception(u"Not UI Thread. "_s + QString::fromLatin1(a_where));
}

void TForm_StatoSpiaggia::Log(const QString& a_line) {
    if (FDip.Log) FDip.Log(a_line);
}

void TForm_StatoSpiaggia::Messaggio(const QString& a_testo) {
    if (FDip.MostraMessaggio) FDip.MostraMessaggio(a_testo);
    else if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TForm_StatoSpiaggia::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    RichiedeMainThread("PreparaPerAnimazioneDiIngresso");
    FViewAnimationStateEnum = 1;
    FEseguitoAggiornamentoDopoFormActivate = false;
    FCaricaTopologiaQuando_FormActivate = true;
    FDisegnaCount = 0;
    FPuoiChiudereFinestra = false;
    ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
    CelleSelezionate_Deseleziona(false);
    CelleSelezionate_Aggiorna();
    FBitmap = QImage();
    FMappa->Aggiorna();
    // A window already active gets no new activation: the first one's work runs all the same.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) FormActivate();
    });
}

void TForm_StatoSpiaggia::FormActivate() {
    RichiedeMainThread("FormActivate");
    FFormActivateRicevuto = true;
    TFormResizedMessage::Send(TFormId::fid_BeachView);
    TTimerOneShot::Start(520, this, [this] { FBarraInferiore->Posiziona(); });
    if (FEseguitoAggiornamentoDopoFormActivate) return;
    FEseguitoAggiornamentoDopoFormActivate = true;
    // The operator or the data location may have changed while the window was hidden.
    FViste->Titolo_Aggiorna();
    FBarraLaterale->PrimaAttivazione();
    FDraw_SpotDisplacements = true;
    ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
    if (!FCaricaTopologiaQuando_FormActivate) return;
    FCaricaTopologiaQuando_FormActivate = false;
    // Each showing starts from the beach last shown and today's state.
    TTimerOneShot::Start(80, this, [this] {
        CaricaTopologia(TBeachView_SharedState::Instance()->DrawOptions_Load_LastBeachId(), false);
        FPeriodo->Imposta_Oggi_MattinaOPomeriggio(true);
    });
}

void TForm_StatoSpiaggia::changeEvent(QEvent* a_event) {
    QWidget::changeEvent(a_event);
    if (a_event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm_StatoSpiaggia::CloseView() {
    try {
        FLettura->Timer_Ferma();
        FBitmapPreparataPerSpiaggiaId.clear();
        FBitmap = QImage();
        Topologia_Scarica(false);
        FMappa->Aggiorna();
        if (FOnCloseProc) FOnCloseProc(0, false);
        FPuoiChiudereFinestra = true;
        close();
    } catch (const std::exception& e) {
        Log(u"[BeachView] CloseView ERROR "_s + ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::closeEvent(QCloseEvent* a_event) {
    // A view over the map must be closed first; the window's own close box asks first.
    if (!FPuoiChiudereFinestra) {
        a_event->ignore();
        if (FViewApertaEnum != TViewAperta_Enum::va_Nessuna) return;
        QTimer::singleShot(0, this, [this] { ChiudiLaFinestra_ChiediConferma(); });
        return;
    }
    FormClose();
    a_event->accept();
}

void TForm_StatoSpiaggia::ChiudiLaFinestra_ChiediConferma() {
    const QString testo = FViewApertaEnum == TViewAperta_Enum::va_Nessuna ? u"Si desidera chiudere la vista spiaggia ?"_s
                                                                          : TTraduci::Id(874);
    if (FDip.ChiediConferma && FDip.ChiediConferma(testo)) CloseView();
}

void TForm_StatoSpiaggia::FormClose() {
    FLettura->Timer_Ferma();
    // A beach left zoomed far out comes back at its stored zoom.
    if (FZoom < 0.5f && FDisegnoInfo && FDisegnoInfo->FCfg && FDisegnoInfo->FCfg->FBitmapScale.Raw() > 0)
        FZoom = float(TBeachView_Zoom::Clamp(FDisegnoInfo->FCfg->FBitmapScale.ToDouble()));
    ImageViewer1->horizontalScrollBar()->setValue(0);
    ImageViewer1->verticalScrollBar()->setValue(0);
    FLettura->LetturaStatoSpiaggia_Termina();
}

void TForm_StatoSpiaggia::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    FPeriodo->BarraSuperiore_Layout();
    FMenuLaterale->Posiziona();
    // The cover stays over the whole window.
    if (QWidget* c = findChild<QWidget*>(u"rOpaqueScreen"_s, Qt::FindDirectChildrenOnly); c && c->isVisible()) c->setGeometry(rect());
    if (FFormActivateRicevuto) TimerResize->start();
}

bool TForm_StatoSpiaggia::TimerResize_Attivo() const { return TimerResize->isActive(); }

void TForm_StatoSpiaggia::Resize_Esegui() {
    TFormResizedMessage::Send(TFormId::fid_BeachView);
    FBarraInferiore->Posiziona();
}

void TForm_StatoSpiaggia::keyPressEvent(QKeyEvent* a_event) {
    if (a_event->key() == Qt::Key_Escape && FViste && FViste->Creata() && FViste->TastoEsc()) {
        a_event->accept();
        return;
    }
    if (a_event->modifiers() & Qt::ShiftModifier || a_event->key() == Qt::Key_Shift) FKeyShift_IsPressed = true;
    QWidget::keyPressEvent(a_event);
}

void TForm_StatoSpiaggia::keyReleaseEvent(QKeyEvent* a_event) {
    if (a_event->key() == Qt::Key_Shift) FKeyShift_IsPressed = false;
    QWidget::keyReleaseEvent(a_event);
}

bool TForm_StatoSpiaggia::CaricaTopologia(const QString& a_spiaggiaId, bool a_ridisegna) {
    RichiedeMainThread("CaricaTopologia");
    Topologia_Scarica(false);
    FTopologyModel_Weak = FTopologia.get();
    if (!FTopologyModel_Weak) return false;
    QString id = a_spiaggiaId;
    if (id.isEmpty() || !FTopologyModel_Weak->Spiagge()->Find(id)) id = FTopologyModel_Weak->GetSpiaggiaIdDaSelezionareAllAvvio();
    if (!FTopologyModel_Weak->Spiagge()->Find(id)) {
        const auto& list = FTopologyModel_Weak->Spiagge()->List();
        id = list.empty() ? QString() : list.front()->Id;
    }
    FSpiaggiaId = id;
    if (FSpiaggiaId.isEmpty()) return true;
    TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(FSpiaggiaId);
    DrawOptions_Ricarica();
    FZoom = FDisegnoInfo->FCfg->FBitmapScale.Raw() > 0 ? float(TBeachView_Zoom::Clamp(FDisegnoInfo->FCfg->FBitmapScale.ToDouble()))
                                                        : 1.0f;
    FBitmapPreparataPerSpiaggiaId.clear();
    if (FWorld) FWorld->InvalidateWorldBitmap();
    FBarraInferiore->AggiornaModello();
    if (FDisegnoInfo->FCfg->FBarraInBassoVisibile) FBarraInferiore->Show(false);
    else FBarraInferiore->Hide(false);
    if (a_ridisegna) {
        Spiaggia_Ridisegna();
        ViewportMover_Aggiorna(true);
    }
    FViste->Titolo_Aggiorna();
    return true;
}

void TForm_StatoSpiaggia::Topologia_Scarica(bool a_ridisegna) {
    CelleSelezionate_Deseleziona(false);
    FBitmapPreparataPerSpiaggiaId.clear();
    FCaricaTopologiaQuando_FormActivate = false;
    FTopologyModel_Weak = nullptr;
    FSpiaggiaId.clear();
    FBarraInferiore->AggiornaModello();
    if (FViste->Creata()) FViste->Titolo_Aggiorna();
    if (a_ridisegna) {
        Spiaggia_Ridisegna();
        TestoSelezione_Aggiorna();
    }
}

const TSpiaggia* TForm_StatoSpiaggia::Spiaggia() const {
    if (!FTopologyModel_Weak || FSpiaggiaId.isEmpty()) return nullptr;
    return FTopologyModel_Weak->Spiagge()->Find(FSpiaggiaId);
}

void TForm_StatoSpiaggia::DrawOptions_Ricarica() {
    if (!FSpiaggiaId.isEmpty()) TBeachView_SharedState::Instance()->DrawOptions_CopyIn(FSpiaggiaId, FDisegnoInfo->FCfg.get());
}

void TForm_StatoSpiaggia::DrawOptions_SalvaZoom() {
    if (FSpiaggiaId.isEmpty()) return;
    auto copia = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(FSpiaggiaId);
    if (!copia) return;
    copia->FZoomMode = FDisegnoInfo->FCfg->FZoomMode;
    copia->FBitmapScale = FDisegnoInfo->FCfg->FBitmapScale;
    TBeachView_SharedState::Instance()->DrawOptions_Save(copia.get(), false);
    DrawOptions_Ricarica();
}

// ---------------------------------------------------------------------------------------------
// Observed period and reading

void TForm_StatoSpiaggia::Attesa_Mostra() {
    rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
    rWait->raise();
    rWait->show();
}

void TForm_StatoSpiaggia::Attesa_Nascondi() {
    rWait->hide();
    rWait->lower();
}

bool TForm_StatoSpiaggia::Attesa_Visibile() const { return rWait->isVisible(); }

// ---------------------------------------------------------------------------------------------
// Drawing and zoom

void TForm_StatoSpiaggia::Spiaggia_Ridisegna() {
    RichiedeMainThread("Spiaggia_Ridisegna");
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    TBeachView_SharedState_Uso uso(ss, u"[BeachView] DrawBeach"_s);
    TBeachView_ReadResult* res = uso.Result();
    FDisegno_QuickStat->Clear();
    FDisegno_QuickStat->BeachId = FSpiaggiaId;
    QString bid;
    int32_t dn = 0;
    if (ss->SpotDisplacement_GetSelected(bid, dn)) {
        FDisegnoInfo->FSpotDisplacement_Selected_BookingId = bid;
        FDisegnoInfo->FSpotDisplacement_Selected_DispNum = dn;
    } else {
        FDisegnoInfo->FSpotDisplacement_Selected_BookingId.clear();
        FDisegnoInfo->FSpotDisplacement_Selected_DispNum = 0;
    }
    const TSpiaggia* spiaggia = Spiaggia();
    if (!spiaggia) {
        ImageViewer1->hide();
        return;
    }
    if (res && !res->FLetturaOK) return;  // the previous picture stays
    ++FDisegnaCount;
    // Bookings changed from another thread (a save) wait until this drawing has read them.
    std::unique_lock<std::recursive_mutex> bookingsLock;
    if (res) bookingsLock = std::unique_lock<std::recursive_mutex>(res->BookingsLock());
    const TPeriodoDiOsservazione* periodo = res ? res->PeriodoDisegno() : nullptr;
    TDisegnaSpiaggia* drawer = GetBeachDrawer();
    const bool alta = FDisegnoInfo->FCfg->FAltaQualita;
    if (FBitmap.isNull() || FBitmapPreparataPerSpiaggiaId != FSpiaggiaId || FLast_DrawBitmap_AltaQualita != alta) {
        TDisegnaSpiaggia::PreparaBitmap(FDisegnoInfo.get(), spiaggia, &FBitmap);
        FBitmapPreparataPerSpiaggiaId = FSpiaggiaId;
        FLast_DrawBitmap_AltaQualita = alta;
    }
    if (FBitmap.isNull()) return;
    // The renderer clears what its background leaves (each band its own rows).
    const bool pulisci = FDisegnoInfo->FPulisciBitmap;
    FDisegnoInfo->FPulisciBitmap = true;
    // The window's bitmap is painted by the renderer alone: after a save only the bands of the
    // changed spots are drawn again.
    FDisegnoInfo->FBitmapSoloDelRenderer = true;
    drawer->SetQualiColori(FDisegnoInfo->FCfg->FColori);
    const bool barra = FDisegnoInfo->FCfg->FCella_MostraBarraGiorniLiberi;
    // A one-day drawing has no free days to show under the spots.
    if (periodo) {
        const TPeriodoDiOsservazione_Risolvi_Result r = periodo->Risolvi();
        if (r.Valido && DateOf(r.DataOraDa) == DateOf(r.DataOraA)) FDisegnoInfo->FCfg->FCella_MostraBarraGiorniLiberi = false;
    }
    FDisegnoInfo->FDraw_SpotDisplacements = FDraw_SpotDisplacements || ss->FSideBar_SpotDisplacement_IsVisible;
    QElapsedTimer t;
    t.start();
    (void)drawer->DisegnaSpiaggia(FDisegnoInfo.get(), periodo, res ? res->StatoCelle() : nullptr,
                                  res ? res->Bookings() : nullptr, spiaggia, &FBitmap, res ? res->GiorniLiberi() : nullptr);
    TRisorseOccupateCount_Stat risorse;
    if (auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(res); rl && rl->Lettura() && periodo)
        risorse.IsValid = rl->Lettura()->GetRisorseOccupateNelPeriodo(periodo, risorse.SedieOccupateCount, risorse.SdraioOccupateCount);
    if (bookingsLock.owns_lock()) bookingsLock.unlock();
    FDisegnoInfo->FPulisciBitmap = pulisci;
    FDisegnoInfo->FCfg->FCella_MostraBarraGiorniLiberi = barra;
    ss->SpotDisplacement_DrawInfo_Set(drawer->SpotDisplacement_DrawList_GetTakeOwnership());
    FDisegno_QuickStat->DeepCopy(&drawer->QuickStats());
    Log(QStringLiteral("[BeachView] DrawBeach #%1 in %2 ms.").arg(FDisegnaCount).arg(t.elapsed()));
    FMappa->FZoom = FZoom;
    FMappa->Aggiorna();
    ImageViewer1->show();
    if (FDisegnaCount == 1 && FDisegnoInfo->FCfg->FZoomMode != TZoomMode_Enum::zm_Abs) ImpostaZoom(true, 0);
    FRiquadro->Disegno_Aggiorna(FDisegno_QuickStat.get(), risorse);
}

void TForm_StatoSpiaggia::ImpostaZoom(bool a_bestFit, float a_zoom) { ImpostaZoom_Esegui(a_bestFit, a_zoom, true); }

void TForm_StatoSpiaggia::ImpostaZoom_Esegui(bool a_bestFit, float a_zoom, bool a_limita) {
    if (FUIDisableCount != 0 || FBitmap.isNull() || (!a_bestFit && !a_limita && !(a_zoom > 0))) return;
    // The viewport the zoom moves is the window's doing: no overview bar over the top rows for it.
    struct TDalProgramma {
        TSpiaggia_ImageViewerController* C;
        explicit TDalProgramma(TSpiaggia_ImageViewerController* a_c) : C(a_c) {
            if (C) C->SetViewportDalProgramma(true);
        }
        ~TDalProgramma() {
            if (C) C->SetViewportDalProgramma(false);
        }
    } dalProgramma(FImageViewerController);
    const float vw = ImageViewer1->viewport()->width(), vh = ImageViewer1->viewport()->height();
    bool selezioneInVista = false;
    {
        QPointF c;
        const QString ultima = FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId();
        if (!ultima.isEmpty() && CentroCella(ultima, c))
            selezioneInVista = QRectF(ImageViewer1->horizontalScrollBar()->value(), ImageViewer1->verticalScrollBar()->value(), vw, vh)
                                   .contains(c);
    }
    if (a_bestFit) {
        // Fitting may go below the smallest step of the buttons: the whole beach must show.
        FZoom = float(TBeachView_Zoom::Adatta(vw, vh, FBitmap.width(), FBitmap.height()));
        FDisegnoInfo->FCfg->FZoomMode = TZoomMode_Enum::zm_BestFit;
        FMappa->FZoom = FZoom;
        FMappa->Aggiorna();
    } else {
        // The fits of one side may go below the lower limit; the steps and the bar may not.
        const float s = a_limita ? float(TBeachView_Zoom::Limita(a_zoom)) : float(std::min(double(a_zoom), TBeachView_Zoom::kMax));
        const float o = FZoom;
        const QPointF vp(ImageViewer1->horizontalScrollBar()->value(), ImageViewer1->verticalScrollBar()->value());
        FZoom = s;
        FDisegnoInfo->FCfg->FZoomMode = TZoomMode_Enum::zm_Abs;
        FMappa->FZoom = FZoom;
        FMappa->Aggiorna();
        const QPointF nvp = TBeachView_Zoom::ViewportAfterZoom(vp, o, s, vw, vh);
        ImageViewer1->horizontalScrollBar()->setValue(int(std::lround(nvp.x())));
        ImageViewer1->verticalScrollBar()->setValue(int(std::lround(nvp.y())));
    }
    // The spot the operator selected stays in view, as it was before the zoom.
    const QString ultima = FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId();
    if (selezioneInVista && !ultima.isEmpty()) {
        QPointF c;
        if (CentroCella(ultima, c)) ImageViewer1->ensureVisible(int(c.x()), int(c.y()), 40, 40);
    }
    FDisegnoInfo->FCfg->FBitmapScale = Currency::FromRaw(TBeachView_Zoom::ToStored(FZoom));
    DrawOptions_SalvaZoom();
    FBarraInferiore->AggiornaModello();
    TBeachView_SharedStateChangedMessage::Send(TBeachView_SharedState_MsgID::bvssmid_BeachView_ImageViewer_ZoomChanged);
    ViewportMover_Aggiorna(false);
    // The callout and the ping lie in the map's content: they follow its new size.
    if (FSelezione->CalloutCellaSelezionata_Aperto() && FImageViewerController) {
        FImageViewerController->InvalidaPosizionePing();
        FSelezione->CalloutCellaSelezionata_Aggiorna();
    }
}

void TForm_StatoSpiaggia::Zoom_FullWidth() {
    ImpostaZoom_Esegui(false, float(TBeachView_Zoom::FitSide(ImageViewer1->viewport()->width(), FBitmap.width())), false);
}

void TForm_StatoSpiaggia::Zoom_FullHeight() {
    ImpostaZoom_Esegui(false, float(TBeachView_Zoom::FitSide(ImageViewer1->viewport()->height(), FBitmap.height())), false);
}

float TForm_StatoSpiaggia::Zoom_Limita(float a_scale) { return float(TBeachView_Zoom::Limita(a_scale)); }

void TForm_StatoSpiaggia::Wheel(bool a_avanti, bool) {
    // Out of a fit below the lower limit the zoom stays as it is; in, it goes to the limit or above.
    const float z = float(TBeachView_Zoom::Passo(FZoom, a_avanti));
    if (z != FZoom) ImpostaZoom(false, z);
}

int32_t TForm_StatoSpiaggia::CelleSelezionate_Count() const {
    return FDisegnoInfo && FDisegnoInfo->FCelleSelezionate ? FDisegnoInfo->FCelleSelezionate->Count() : 0;
}

void TForm_StatoSpiaggia::ViewportMover_Aggiorna(bool a_invalidate) {
    if (!FWorld) return;
    FWorld->Mostra(ImageViewer1, a_invalidate);
    FWorld->ViewportChanged(ImageViewer1);
}

void TForm_StatoSpiaggia::MenuLaterale(int32_t a_code, float a_value) {
    switch (a_code) {
        case StatoSpiaggia_MenuId::kBitmapScale: ImpostaZoom(false, a_value); break;
        case StatoSpiaggia_MenuId::kZoomSchermoIntero: Zoom_Full(); break;
        case StatoSpiaggia_MenuId::kNascondiBarraInferiore:
            FBarraInferiore->SalvaVisibile(false);
            FBarraInferiore->Hide(true);
            break;
        case StatoSpiaggia_MenuId::kRidisegna: Spiaggia_Ridisegna(); break;
        case 5: FMenuLaterale->MenuLaterale_Nascondi(); break;  // the side menu's own close button
        default: break;  // the option pop-ups come with their own screens
    }
}

// ---------------------------------------------------------------------------------------------
// Selection

QStringList TForm_StatoSpiaggia::CelleSelezionate() const {
    return FDisegnoInfo && FDisegnoInfo->FCelleSelezionate ? FDisegnoInfo->FCelleSelezionate->ToArray() : QStringList();
}

bool TForm_StatoSpiaggia::CentroCella(const QString& a_cellaId, QPointF& a_contentPoint) const {
    const TSpiaggia* s = Spiaggia();
    if (!s) return false;
    const auto* conv = FDisegnoInfo->FConvertitoreMetriPixels.get();
    for (const auto& st : s->Settori()->ReadOnlyList())
        for (const auto& c : st->Celle()->List())
            if (c->CellaId == a_cellaId) {
                const QPointF m(c->Layout_PosX + c->Layout_Larghezza / 2, c->Layout_PosY + c->Layout_Altezza / 2);
                a_contentPoint = conv->Metri_to_Pixel(m) * FZoom;  // bitmap pixels at the zoom
                return true;
            }
    return false;
}

void TForm_StatoSpiaggia::CentraSuCella(const QString& a_cellaId) {
    QPointF p;
    if (!CentroCella(a_cellaId, p)) return;
    ImageViewer1->ensureVisible(int(p.x()), int(p.y()), ImageViewer1->viewport()->width() / 4,
                                ImageViewer1->viewport()->height() / 4);
}

void TForm_StatoSpiaggia::Mappa_ClickSuCella(QPointF a_contentPoint) {
    RichiedeMainThread("Mappa_ClickSuCella");
    FSelezione->UltimaCellaToccata_Pulisci();
    const TSpiaggia* s = Spiaggia();
    if (!s || FZoom <= 0) return;
    // The click is a point of the map's content: in the viewer, the viewport plus the touch.
    TImageViewer_Stato viewer;
    viewer.BitmapPresente = !FBitmap.isNull();
    viewer.BitmapWidth = FBitmap.width();
    viewer.BitmapHeight = FBitmap.height();
    viewer.VPX = float(ImageViewer1->horizontalScrollBar()->value());
    viewer.VPY = float(ImageViewer1->verticalScrollBar()->value());
    viewer.Zoom = FZoom;
    viewer.ImageControlPresente = true;
    viewer.ImageControlWidth = float(FMappa->width());
    viewer.ImageControlHeight = float(FMappa->height());
    const TouchXY_to_CanvasXY_Result tocco = TTouchXYHelper::TouchXY_to_CanvasXY(
        &viewer, float(a_contentPoint.x()) - viewer.VPX, float(a_contentPoint.y()) - viewer.VPY);
    QPointF metri;
    if (!TTouchXYHelper::GetTouchPosInMeters(tocco, FDisegnoInfo->FConvertitoreMetriPixels.get(), metri)) return;
    TCellaNelSettore* cella = s->TrovaCella_perPosizione(FDisegnoInfo->FCfg->FAumentaDimensioneElementi, metri, false, false);
    bool cambiata = false;
    auto* sel = FDisegnoInfo->FCelleSelezionate.get();
    if (Cella_Selezionabile(cella)) {
        FSelezione->UltimaCellaToccata_Imposta(cella->CellaId, tocco);
        switch (FDisegnoInfo->FModalitaDiSelezioneCelle) {
            case TModalitaDiSelezioneCelle_Enum::UnaCella:
                if (sel->Exists(cella->CellaId)) {
                    // A second click deselects while the callout is open; with the callout
                    // closed it only brings the spot's information back.
                    if (FSelezione->CalloutCellaSelezionata_Aperto()) {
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
    if (cambiata) {
        CelleSelezionate_Aggiorna();
        Spiaggia_Ridisegna();
        TestoSelezione_Aggiorna();
    }
}

void TForm_StatoSpiaggia::Mappa_DoppioTap() {
    CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_ShowViewVisioneComplessiva>(0));
}

void TForm_StatoSpiaggia::CelleSelezionate_Deseleziona(bool a_refresh) {
    if (!FDisegnoInfo || FDisegnoInfo->FCelleSelezionate->Count() == 0) return;
    FDisegnoInfo->FCelleSelezionate->Clear();
    if (a_refresh) {
        CelleSelezionate_Aggiorna();
        Spiaggia_Ridisegna();
        TestoSelezione_Aggiorna();
    }
}

void TForm_StatoSpiaggia::ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra) {
    // Setting the bar from here is not the operator's change: its handler stays quiet.
    ++FUIDisableCount;
    FPeriodo->BarraSuperiore()->ModalitaDiSelezioneCelle_ImpostaNellaUI(a_modalita);
    --FUIDisableCount;
    if (a_seguiBarra) ModalitaDiSelezioneCelle_DaUI();
}

void TForm_StatoSpiaggia::ModalitaDiSelezioneCelle_DaUI() {
    if (FUIDisableCount != 0 || !FDisegnoInfo) return;
    if (FPeriodo->BarraSuperiore()->ModalitaDiSelezioneCelle_DeterminaDaUI() == TModalitaDiSelezioneCelle_Enum::PiuCelle) {
        FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::PiuCelle;
        FPeriodo->BarraSuperiore()->AggiornaStatoToolbar(FDisegnoInfo->FModalitaDiSelezioneCelle, CelleSelezionate_Count());
        return;
    }
    FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::UnaCella;
    if (FDisegnoInfo->FCelleSelezionate->EliminaTutteTranneUltima()) {
        CelleSelezionate_Aggiorna();
        Spiaggia_Ridisegna();
        TestoSelezione_Aggiorna();
    }
}

TModalitaDiSelezioneCelle_Enum TForm_StatoSpiaggia::ModalitaDiSelezioneCelle() const {
    return FDisegnoInfo ? FDisegnoInfo->FModalitaDiSelezioneCelle : TModalitaDiSelezioneCelle_Enum::SelezioneNonConsentita;
}

void TForm_StatoSpiaggia::CelleSelezionate_Aggiorna() {
    FRiquadro->Riepiloghi_Aggiorna();
    FSelezione->CalloutCellaSelezionata_ImpostaAperto(FDisegnoInfo->FCelleSelezionate->Count() > 0);
    if (FSelezione->CalloutCellaSelezionata_Aperto()) FViste->Callout_MostraPerCella(FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId());
    FRiquadro->PulsantePrenota_Abilita(FDisegnoInfo->FCelleSelezionate->Count() > 0);
    FRiquadro->Pagina();
    TestoSelezione_Aggiorna();
    FSelezione->CalloutCellaSelezionata_Aggiorna();
}

void TForm_StatoSpiaggia::TestoSelezione_Aggiorna() {
    RichiedeMainThread("MAIN THREAD! TForm_StatoSpiaggia.TestoSelezione_Aggiorna()");
    const int n = FDisegnoInfo ? FDisegnoInfo->FCelleSelezionate->Count() : 0;
    // In the bar's fixed box: the window keeps its width whatever the count.
    FPeriodo->BarraSuperiore()->NumeroDiCelleSelezionate_Imposta(n, true);
    FPeriodo->BarraSuperiore()->AggiornaStatoToolbar(ModalitaDiSelezioneCelle(), n);
    FPeriodo->BarraSuperiore_StatoInfo_Aggiorna();
}

// ---------------------------------------------------------------------------------------------
// Command queue

bool TForm_StatoSpiaggia::CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase> a_cmd) {
    return FCodaComandi->CmdQueue_EnqueueCmd(std::move(a_cmd));
}

// On the main thread, handed over by the queue's listener.
void TForm_StatoSpiaggia::CmdQueue_Esegui(std::shared_ptr<TCmdQueueItemBase> a_cmd) {
    // Every exit gives the busy state back: none of these kinds opens a view that keeps it.
    TCmdStateGuard guard(FDip.CmdQueue, a_cmd->FCmdInterlockedState);
    try {
        // The views' commands: a command whose view stays open gives its state back on close.
        const int32_t vista = FViste->CmdQueue_Esegui(a_cmd);
        if (vista == 1) {
            (void)guard.Release();
            return;
        }
        if (vista == 0) return;
        switch (TCmdQueueItemId(a_cmd->FCmdId)) {
            case TCmdQueueItemId::cmdqiid_SetObservationPeriod: {
                auto* c = static_cast<TCmdQueueItem_SetObservationPeriod*>(a_cmd.get());
                if (c->FModel) FPeriodo->PeriodoDiOsservazione_Applica(*c->FModel, true, QString());
                else
                    FPeriodo->PeriodoDiOsservazione_Applica(
                        *TSelezionaDataDaCalendarioModelFactory::Prepare_Date(TClock::Today(),
                                                                              TSingoloGiorno_Porzione_Enum::TuttoIlGiorno),
                        true, QString());
                break;
            }
            case TCmdQueueItemId::cmdqiid_OpenView_CreateBooking: {
                auto* c = static_cast<TCmdQueueItem_OpenView_CreateBooking*>(a_cmd.get());
                TStatoSpiaggia_RichiestaPrenotazione r;
                r.CelleIds = c->FcellaId.isEmpty() ? CelleSelezionate() : QStringList{c->FcellaId};
                r.Data = c->Fdata;
                r.NumeroDiGG = c->FnumeroDiGG;
                r.Porzione = c->Fporzione;
                r.UsaDateDaCopia = c->FusaDateDaCOPIA;
                if (FDip.ApriAggiungiPrenotazione) FDip.ApriAggiungiPrenotazione(r);
                else Messaggio(u"L'aggiunta di prenotazioni dalla mappa non è disponibile in questa versione."_s);
                break;
            }
            default:
                Log(u"[BS] CmdQueue. Not implemented."_s);
                break;
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] CmdQueue ERROR "_s + ExceptionMessageText(e));
        Messaggio(ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Booking requests from the panels

void TForm_StatoSpiaggia::MessageListener_StatoPO_GiornoOPorzione_RichiedeAzione(
    const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg) {
    using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
    try {
        FViste->PopupGrande_ChiudiPerRichiesta(a_msg.FAzione);
        switch (a_msg.FAzione) {
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi:
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione:
                CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
                    2, a_msg.FAzione == A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione,
                    a_msg.FCellaId, a_msg.FData, a_msg.FMassimoNumeroDiGG, a_msg.FPorzione));
                break;
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi:
                FSceltaPeriodoLibero->AggiungiSuGiorniLiberi(a_msg.FCellaId);
                break;
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Elimina: {
                if (!FDip.PuoModificarePrenotazioni || !FDip.PuoModificarePrenotazioni()) {
                    Messaggio(u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s);
                    break;
                }
                FViste->AnnullaPrenotazione_o_TerminaOccupazione(a_msg.FPOId);
                break;
            }
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NascondiCalloutSullaCella:
                FSelezione->CalloutCellaSelezionata_Nascondi();
                break;
            case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA:
                break;
            default:
                if (!FViste->RichiestaPrenotazione(a_msg))
                    Log(QStringLiteral("[BeachView] Booking request %1 not available.").arg(int(a_msg.FAzione)));
                break;
        }
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::Mappa_ImpostaZoom(float a_zoom) {
    FZoom = a_zoom;
    FMappa->FZoom = a_zoom;
    FMappa->Aggiorna();
}

// ---------------------------------------------------------------------------------------------
// What the roles ask of the window

void TForm_StatoSpiaggia::CalloutCellaSelezionata_ChiudiSeAperto() { FSelezione->CalloutCellaSelezionata_ChiudiSeAperto(); }

bool TForm_StatoSpiaggia::CalloutCellaSelezionata_Aperto() const { return FSelezione->CalloutCellaSelezionata_Aperto(); }

QString TForm_StatoSpiaggia::CelleSelezionate_Ultima() const { return FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId(); }

TSingoloGiorno_Porzione_Enum TForm_StatoSpiaggia::OsservatoPorzione() const { return FPeriodo->OsservatoPorzione(); }

void TForm_StatoSpiaggia::CelleSelezionate_PrenotazioniArrivate() {
    if (FSelezione->CalloutCellaSelezionata_Aperto()) FSelezione->CalloutCellaSelezionata_Aggiorna();
}

TBeachView_Options_Cfg_Item* TForm_StatoSpiaggia::DisegnoOpzioni() const { return FDisegnoInfo ? FDisegnoInfo->FCfg.get() : nullptr; }

QRectF TForm_StatoSpiaggia::Cella_RettangoloNelContenuto(const TCellaNelSettore& a_cella) const {
    const auto* conv = FDisegnoInfo->FConvertitoreMetriPixels.get();
    const QPointF tl = conv->Metri_to_Pixel(QPointF(a_cella.Layout_PosX, a_cella.Layout_PosY)) * FZoom;
    const QPointF br = conv->Metri_to_Pixel(QPointF(a_cella.Layout_PosX + a_cella.Layout_Larghezza,
                                                    a_cella.Layout_PosY + a_cella.Layout_Altezza)) *
                       FZoom;
    return QRectF(tl, br);
}

std::unique_ptr<TPeriodoDiOsservazione> TForm_StatoSpiaggia::PeriodoDiOsservazione_DallaBarra() {
    return FPeriodo->PeriodoDiOsservazione_DallaBarra();
}

void TForm_StatoSpiaggia::SpostamentiPosti_ListaMostrataONascosta() {
    if (!FDraw_SpotDisplacements) Spiaggia_Ridisegna();
}

TBeachView_QuickStateChange* TForm_StatoSpiaggia::CambiStato() { return FCambiStato->Controller(); }

void TForm_StatoSpiaggia::FastSetBookingCheckIn(const QString& a_bookingId) { FCambiStato->CheckIn(a_bookingId); }

void TForm_StatoSpiaggia::SpotDisplacement_SetDone_Confirm(const QString& a_bookingId, int32_t a_number) {
    FCambiStato->SpotDisplacement_SetDone_Conferma(a_bookingId, a_number);
}

std::shared_ptr<std::recursive_mutex> TForm_StatoSpiaggia::LetturaLock() const { return FLettura->Lock(); }

void TForm_StatoSpiaggia::Lettura_BarraSuperiore_Mostra(bool a_visibile) { FPeriodo->BarraSuperiore_Area()->setVisible(a_visibile); }

void TForm_StatoSpiaggia::Lettura_Mostra(bool a_validi) {
    if (!a_validi) {
        ImageViewer1->hide();
        return;
    }
    ImageViewer1->show();
    CelleSelezionate_Aggiorna();
    Spiaggia_Ridisegna();
    ViewportMover_Aggiorna(true);
    FBarraLaterale->CalendarioOrizzontale_Aggiorna();
}

void TForm_StatoSpiaggia::Lettura_PrimaTerminata() { FSovrapposizioni->IstruzioniIniziali_DopoPrimaLettura(); }

void TForm_StatoSpiaggia::LetturaModifiche_Mostra() {
    CelleSelezionate_Aggiorna();
    Spiaggia_Ridisegna();
    TestoSelezione_Aggiorna();
}

int32_t TForm_StatoSpiaggia::Lettura_NumeroDiCelle() const {
    return FTopologyModel_Weak ? FTopologyModel_Weak->NumeroTotaleDiCelle(QStringList()) : 0;
}

TDateTime TForm_StatoSpiaggia::OsservatoDa() const { return FPeriodo->OsservatoDa(); }

TDateTime TForm_StatoSpiaggia::OsservatoA() const { return FPeriodo->OsservatoA(); }

bool TForm_StatoSpiaggia::OsservatoTuttaLaStagione() const { return FPeriodo->OsservatoTuttaLaStagione(); }

std::unique_ptr<TPeriodoDiOsservazione> TForm_StatoSpiaggia::PeriodoDiOsservazione_DaBarraSuperiore() {
    return FPeriodo->PeriodoDiOsservazione_DaBarraSuperiore();
}

void TForm_StatoSpiaggia::PeriodoDiOsservazione_Imposta_Giorno(TDateTime a_data) { FPeriodo->PeriodoDiOsservazione_Imposta_Giorno(a_data); }

void TForm_StatoSpiaggia::PeriodoDiOsservazione_Imposta_DaA(TDateTime a_da, TDateTime a_a) {
    FPeriodo->PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
}

void TForm_StatoSpiaggia::Periodo_AvviaLettura(const QString& a_motivo) { FLettura->LetturaStatoSpiaggia_Avvia(a_motivo); }

void TForm_StatoSpiaggia::ReadDiff_Terminata(bool a_aggiorna) { FLettura->ReadDiff_Terminata(a_aggiorna); }

void TForm_StatoSpiaggia::CmdQueue_CloseCmdState(int32_t& a_state) { FCodaComandi->CmdQueue_CloseCmdState(a_state); }

// ---------------------------------------------------------------------------------------------
// What the hosted views ask of the window

QString TForm_StatoSpiaggia::SpiaggiaId_Disegnata() const {
    return FBitmapPreparataPerSpiaggiaId.isEmpty() ? FSpiaggiaId : FBitmapPreparataPerSpiaggiaId;
}

void TForm_StatoSpiaggia::Mappa_LiberaBitmap() {
    FBitmapPreparataPerSpiaggiaId.clear();
    FBitmap = QImage();
    Mappa_ImpostaZoom(FZoom);
}

std::shared_ptr<const ICapturedStatus> TForm_StatoSpiaggia::CapturedStatus_Crea() { return FViste->CapturedStatus_Crea(); }

void TForm_StatoSpiaggia::OpaqueScreen_AnimaIngresso() { FViste->OpaqueScreen_AnimaIngresso(); }

void TForm_StatoSpiaggia::OpaqueScreen_Nascondi(bool a_animato) { FViste->OpaqueScreen_Nascondi(a_animato); }

bool TForm_StatoSpiaggia::OpaqueScreen_IsVisible() const { return FViste->OpaqueScreen_IsVisible(); }

void TForm_StatoSpiaggia::MenuADiscesa_Esegui(int32_t a_voce) { FViste->MenuADiscesa_Esegui(a_voce); }

void TForm_StatoSpiaggia::SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) {
    FViste->SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, a_nuovaLettura);
}

bool TForm_StatoSpiaggia::Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const { return FViste->Vista_Esiste(a_tipo); }

TFrame_AggiungiPO_PiuDate_SelezionaUnaData* TForm_StatoSpiaggia::VistaSceltaPeriodoLibero() const { return FSceltaPeriodoLibero->Vista(); }
