#pragma once
// The beach status window: one beach of the topology as a zoomable, scrollable bitmap in the
// state of the observed day, read off the main thread; cell selection on the map; booking
// requests from the panels of the selection; the command queue's listener; the bottom command
// bar and the overview with its zoom buttons. Views that later screens provide (booking card,
// add-booking wizard, search, lists, statistics...) are reached through seams and their
// commands stay disabled until those views exist.
// The window keeps the map, its drawing and zoom, and the selection; each other role is a class
// of its own that reaches the window through its narrow interfaces (StatoSpiaggia_Finestra_Unit.h):
// the reading and its lock, the observed period and the top bars, the left bar, the drop-down
// menu and the tour, the side menu, the quick state changes, the selected spot's callout, the
// right box of the selected spots, the bottom bar, and the hosted views with the covers, menus
// and highlights over the map. Each interface is answered by a small adapter of its own
// (StatoSpiaggia_*_Adattatore_Unit.h), which the window hands to the role; the adapters work over
// the window's state (StatoSpiaggia_Stato_Unit.h), which the window owns, and ask the window
// itself only for the operations it keeps (IStatoSpiaggia_Form_Comandi), so none of them includes
// this header. The map adapter also does the map's drawing, zoom and selection refresh for the
// window itself.

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "Foundation/IView_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

class IDiffReadParams;
class QLabel;
class QScrollArea;
class QTimer;
enum class TModalitaDiSelezioneCelle_Enum : uint8_t;
class TBeachView_DisegnoDellaMappa;
class TCmdQueueController;
class TCmdQueueItemBase;
class TDisegnaInfo;
class TSpiaggia_QuickStat_Class;
class TElencoDi_DateEGGConsecutivi;
class TElencoDi_Prenotazione;
class TLetturaStatoSpiaggia_Sostituisci_Message;
class TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione;
class TPeriodoDiOsservazione;
class TSpiaggia;
class TTopologia;
class TViewportMover;
class TZoomButtonController;
class TStatoSpiaggia_MappaWidget;
class TSpiaggia_ImageViewerController;
class TStatoSpiaggia_CursoreMappa;
class IBookingRepositoryController;
class ICapturedStatus;
class IStatoSpiaggia_VistaAggiungiPO;
class IStatoSpiaggia_VistaCalendario;
class IStatoSpiaggia_VistaCopia;
class IStatoSpiaggia_VistaLaterale;
class IStatoSpiaggia_VistaScheda;
class IStatoSpiaggia_VistaSceltaPO;
class QRectF;
class QUrl;
class TBeachView_QuickStateChange;
class TBeachView_SharedStateChangedMessage;
class TBookingTexts_List;
class TFrame_AggiungiPO_PiuDate_SelezionaUnaData;
class TInformazioniTopologia_PiuCelle;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;
enum class TBeachView_SharedState_MsgID : uint8_t;
enum class TStatoSpiaggia_VistaLaterale_Tipo : uint8_t;

class TStatoSpiaggia_BarraInferiore;
class TStatoSpiaggia_BarraLaterale;
class TStatoSpiaggia_RiquadroADestra;
class TStatoSpiaggia_CambiStato;
class TStatoSpiaggia_Lettura;
class TStatoSpiaggia_PeriodoOsservato;
class TStatoSpiaggia_Sovrapposizioni;
class TStatoSpiaggia_MenuLaterale;
class TStatoSpiaggia_CodaComandi;
class TStatoSpiaggia_Selezione;
class TStatoSpiaggia_VisteOspitate;
class TStatoSpiaggia_VistaSceltaPeriodoLibero_Controller;

class TStatoSpiaggia_Finestra_Adattatore;
class TStatoSpiaggia_BarraInferiore_Adattatore;
class TStatoSpiaggia_BarraLaterale_Adattatore;
class TStatoSpiaggia_CambiStato_Adattatore;
class TStatoSpiaggia_CodaComandi_Adattatore;
class TStatoSpiaggia_Lettura_Adattatore;
class TStatoSpiaggia_Mappa_Adattatore;
class TStatoSpiaggia_MenuLaterale_Adattatore;
class TStatoSpiaggia_Messaggi_Adattatore;
class TStatoSpiaggia_Periodo_Adattatore;
class TStatoSpiaggia_RiquadroADestra_Adattatore;
class TStatoSpiaggia_Selezione_Adattatore;
class TStatoSpiaggia_Sovrapposizioni_Adattatore;

class TForm_StatoSpiaggia : public QWidget,
                            public IViewClose,
                            public IViewOnClose,
                            public IViewAnimation,
                            public IStatoSpiaggia_Form_Comandi {
    Q_OBJECT
public:
    using TViewAperta_Enum = TStatoSpiaggia_VistaAperta_Enum;

    // What the window needs from the rest of the program; every member has a default.
    // The bookings are read through the beach-state reading and changed through the booking
    // repository controller, both on the configured data location.
    struct TDipendenze {
        std::shared_ptr<const TTopologia> Topologia;   // default: the loaded project's
        // The project's topology as it is now (default, when Topologia is not given: the loaded
        // project's): the window takes a newer one whenever it loads its beach (each showing,
        // each change of beach), and its beach selector lists it, so a beach just drawn is
        // offered. Not set: the window keeps Topologia.
        std::function<std::shared_ptr<const TTopologia>()> TopologiaDelProgetto;
        TCmdQueueController* CmdQueue = nullptr;       // default: the process-wide queue
        std::function<bool()> PuoModificarePrenotazioni;  // default: the logged-in operator's rights
        // Opens the add-booking view for the request (later screens); default: a message.
        std::function<void(const TStatoSpiaggia_RichiestaPrenotazione&)> ApriAggiungiPrenotazione;
        std::function<void(const QString& a_testo)> MostraMessaggio;  // default: the dialog service
        std::function<bool(const QString& a_testo)> ChiediConferma;   // yes/no, default no; default: the dialog service
        // Offers the free stretches of the selection to choose from, under a header text that
        // may be empty (later screens); default: the header as a message.
        std::function<void(const QString& a_testo, const TElencoDi_DateEGGConsecutivi* a_offerti)> MostraSceltaPeriodoLibero;
        std::function<void(const QString&)> Log;  // "[BeachView]" lines; default: the beach-state reading log
        std::function<bool()> ModalitaServer;  // default: the bookings live on the LAN server
        std::function<bool()> ServerConnesso;  // default: the server link says connected
        // The changed bookings since the markers of the state on show, as the server answers
        // (on the queue thread); default: the LAN server's booking events.
        std::function<QString(const IDiffReadParams&)> LeggiEventiModificati;
        // Brings back the selected spot's information the viewer hid (later screens); default: nothing.
        std::function<void()> InfoCella_Ripristina;
        // The guided tour starts at the window's first reading unless completed once (the
        // program's own window asks for it; embedded and test windows start it from the menu).
        bool IstruzioniIniziali_AllaPrimaLettura = false;
        // Stores, on a pool task, that the beach's bottom bar is shown again; default: the
        // beach's drawing options.
        std::function<void(const QString& a_spiaggiaId)> SalvaBarraInferioreVisibile;

        // Views of later screens, hosted over the map; a command whose view is missing stays
        // disabled (its menu entry off, its command refused with a message or closed at once).
        // The add-booking wizard, borrowed for each opening and given back on close.
        std::function<std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO>(QWidget* a_finestra)> VistaAggiungiPO;
        // The booking card, created once.
        std::function<std::unique_ptr<IStatoSpiaggia_VistaScheda>(QWidget* a_finestra)> VistaScheda;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaSceltaPO>(QWidget* a_finestra)> VistaSceltaPO;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaCopia>(QWidget* a_finestra)> VistaCopia;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaCalendario>(QWidget* a_finestra)> VistaCalendario;
        // Search, statistics, tableau, lists and overall view: whether each exists, and its creation.
        std::function<bool(TStatoSpiaggia_VistaLaterale_Tipo)> VistaLaterale_Esiste;
        std::function<std::unique_ptr<IStatoSpiaggia_VistaLaterale>(TStatoSpiaggia_VistaLaterale_Tipo, QWidget*)> VistaLaterale;
        // The callout of the selected spot at a rectangle of the viewer (later screens); default: none.
        std::function<void(const QRectF& a_rettangolo, const QString& a_cellaId)> MostraCalloutCella;
        // Default: the application's booking repository controller.
        std::function<std::shared_ptr<IBookingRepositoryController>()> RepositoryController;
        std::function<bool(const QUrl&)> ApriLink;  // default: the system's program
        // Prints the beach's furnishings grid of the day from the bookings (on a pool task);
        // false with the reason. Default: the system's default printer.
        std::function<bool(const QString& a_beachId, const TElencoDi_Prenotazione* a_bookings, TDateTime a_day, QString& a_errore)>
            StampaGrigliaArredi;
        // How long an add-booking request waits for a running incremental reading.
        int32_t AttesaAggiungiPO_ms = 5000;
        // What the view commands read on a task before their view opens: a fresh copy of one
        // booking (default: the booking repository controller) and the server's booking texts
        // (default: the LAN server's, asked only when the bookings live there).
        std::function<std::unique_ptr<TPrenotazione>(const QString& a_id, QString& a_errore)> LeggiPrenotazioneCopia;
        std::function<std::unique_ptr<TBookingTexts_List>()> LeggiTestiPrenotazioni;
    };

    explicit TForm_StatoSpiaggia(QWidget* a_parent = nullptr);
    explicit TForm_StatoSpiaggia(TDipendenze a_dip, QWidget* a_parent = nullptr);
    ~TForm_StatoSpiaggia() override;

    // Lifecycle
    void CloseView() override;
    void SetOnClose(TAddEditViewCloseProc a_onCloseProc) override { FOnCloseProc = std::move(a_onCloseProc); }
    void PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) override;
    void AnimazioneDiAperturaTerminata() override { FViewAnimationStateEnum = 2; }
    void PreparaPerAnimazioneDiUscita() override { FViewAnimationStateEnum = 3; }
    void AnimazioneDiUscitaTerminata() override { FViewAnimationStateEnum = 4; }
    void PrimaDiChiamareFree();
    // Every activation; the first after an entry preparation loads the beach and today's state.
    void FormActivate();

    // Beach and period
    // That beach (the topology's start beach when empty); false without a topology.
    bool CaricaTopologia(const QString& a_spiaggiaId = QString(), bool a_ridisegna = false) override;
    // The observed period and the top command bars.
    TStatoSpiaggia_PeriodoOsservato& Periodo() const { return *FStato.FPeriodo; }
    // The reading of the beach state, its lock, its bar and the incremental reading's timer.
    TStatoSpiaggia_Lettura& Lettura() const { return *FStato.FLettura; }

    // Zoom (the drawing is the map adapter's)
    void ImpostaZoom(bool a_bestFit, float a_zoom) override;
    void Zoom_FullWidth();
    void Zoom_FullHeight();
    void Zoom_Full() { ImpostaZoom(true, 0); }
    void Wheel(bool a_avanti, bool a_shift);
    // The scale kept within the wheel's and the steps' limits (0.25 to 2); the fits go below.
    static float Zoom_Limita(float a_scale);
    // The bottom command bar and its show button in the map's corner.
    TStatoSpiaggia_BarraInferiore& BarraInferiore() const { return *FStato.FBarraInferiore; }

    // Selection: a point of the map's content (zoomed pixels).
    void Mappa_ClickSuCella(QPointF a_contentPoint);
    // The spot last touched, the selected spot's callout and what its quick no-show may do.
    TStatoSpiaggia_Selezione& Selezione() const { return *FStato.FSelezione; }
    // The map's touches, its ping and the selected spot's callout.
    TSpiaggia_ImageViewerController* ImageViewerController() const { return FStato.FImageViewerController; }
    // The map's cursor of the keyboard.
    TStatoSpiaggia_CursoreMappa* CursoreMappa() const { return FCursoreMappa; }
    void CelleSelezionate_Deseleziona(bool a_refresh) override;
    int32_t CelleSelezionate_Count() const { return FStato.CelleSelezionate_Count(); }
    // Sets the mode in the top bar; with a_seguiBarra the window takes it from there (back to
    // one spot keeps only the last selected).
    void ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra) override;
    TModalitaDiSelezioneCelle_Enum ModalitaDiSelezioneCelle() const { return FStato.ModalitaDiSelezioneCelle(); }
    // The content point at the centre of a spot (tests and keyboard use).
    bool CentroCella(const QString& a_cellaId, QPointF& a_contentPoint) const {
        return FStato.CentroCella(a_cellaId, a_contentPoint);
    }
    // Scrolls so that the spot is in view.
    void CentraSuCella(const QString& a_cellaId);

    // State for tests and the other views
    QString SpiaggiaId() const { return FStato.FSpiaggiaId; }
    float Zoom() const { return FStato.FZoom; }
    QStringList CelleSelezionate() const { return FStato.CelleSelezionate(); }
    int32_t DisegniCount() const { return FStato.FDisegnaCount; }
    const TBeachView_DisegnoDellaMappa& DisegnoMappa() const { return *FStato.FDisegnoMappa; }
    const TSpiaggia_QuickStat_Class* QuickStat() const { return FStato.FDisegno_QuickStat.get(); }
    // The right box of the selected spots and the summaries of the selection.
    TStatoSpiaggia_RiquadroADestra& Riquadro() const { return *FStato.FRiquadro; }
    // The side menu in its drawer on the left.
    TStatoSpiaggia_MenuLaterale& MenuLateraleSinistro() const { return *FStato.FMenuLaterale; }
    const QImage& Bitmap() const { return FStato.FBitmap; }
    QScrollArea* ImageViewer() const { return FStato.ImageViewer1; }
    TViewportMover* ViewportMover() const { return FStato.FWorld.get(); }
    // The drop-down menu and the guided tour.
    TStatoSpiaggia_Sovrapposizioni& Sovrapposizioni() const { return *FStato.FSovrapposizioni; }
    TViewAperta_Enum ViewAperta() const { return FStato.FViewApertaEnum; }
    // The chooser of one free stretch, once it was first shown (null before).
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData* VistaSceltaPeriodoLibero() const;
    bool TimerResize_Attivo() const;
    bool KeyShift_IsPressed() const { return FStato.FKeyShift_IsPressed; }

    // The views hosted over the map with their commands, the covers, menus and highlights.
    TStatoSpiaggia_VisteOspitate& Viste() const { return *FStato.FViste; }
    void FastSetBookingCheckIn(const QString& a_bookingId);

    // ---- The left bar, the horizontal calendar, the grid print
    TStatoSpiaggia_BarraLaterale& BarraLaterale() const { return *FStato.FBarraLaterale; }
    // The wait panel over the map while a view command reads.
    bool Attesa_Visibile() const;

protected:
    void closeEvent(QCloseEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;
    void changeEvent(QEvent* a_event) override;
    void keyPressEvent(QKeyEvent* a_event) override;
    void keyReleaseEvent(QKeyEvent* a_event) override;

private:
    void FormCreate();
    // Once a close was allowed: the timers stop, the zoom and viewport go back, the reading ends.
    void FormClose();

    TDipendenze FDip;
    // The window's common services, and what each role asks of the window (made before the roles,
    // freed after them).
    std::unique_ptr<TStatoSpiaggia_Finestra_Adattatore> FAdattatoreFinestra;
    std::unique_ptr<TStatoSpiaggia_Mappa_Adattatore> FAdattatoreMappa;
    std::unique_ptr<TStatoSpiaggia_Selezione_Adattatore> FAdattatoreSelezione;
    std::unique_ptr<TStatoSpiaggia_CodaComandi_Adattatore> FAdattatoreCodaComandi;
    std::unique_ptr<TStatoSpiaggia_MenuLaterale_Adattatore> FAdattatoreMenuLaterale;
    std::unique_ptr<TStatoSpiaggia_Sovrapposizioni_Adattatore> FAdattatoreSovrapposizioni;
    std::unique_ptr<TStatoSpiaggia_Periodo_Adattatore> FAdattatorePeriodo;
    std::unique_ptr<TStatoSpiaggia_Lettura_Adattatore> FAdattatoreLettura;
    std::unique_ptr<TStatoSpiaggia_CambiStato_Adattatore> FAdattatoreCambiStato;
    std::unique_ptr<TStatoSpiaggia_RiquadroADestra_Adattatore> FAdattatoreRiquadro;
    std::unique_ptr<TStatoSpiaggia_BarraInferiore_Adattatore> FAdattatoreBarraInferiore;
    std::unique_ptr<TStatoSpiaggia_BarraLaterale_Adattatore> FAdattatoreBarraLaterale;
    std::unique_ptr<TStatoSpiaggia_Messaggi_Adattatore> FAdattatoreMessaggi;
    // The map, the beach on show and the roles, as the adapters work over them (its roles freed
    // before the adapters).
    TStatoSpiaggia_Stato FStato;
    TAddEditViewCloseProc FOnCloseProc;
    bool FPuoiChiudereFinestra = false;
    int32_t FViewAnimationStateEnum = 0;  // 1 entry running, 2 entry ended, 3 exit running, 4 exit ended
    bool FFormActivateRicevuto = false;
    bool FEseguitoAggiornamentoDopoFormActivate = false;
    bool FBarraLetturaInCorso_Aggiorna_InCorso = false;
    int32_t FCmd_SetObservationPeriod_CmdInterlockedState = 0;
    QTimer* TimerResize = nullptr;  // one shot, 800 ms
    TStatoSpiaggia_CursoreMappa* FCursoreMappa = nullptr;  // a child of the map's viewer

    // Controls
    QWidget* lyViewportMover;
    QWidget* rZoom_FullWidth;
    QWidget* rZoom_FullHeight;
    QWidget* rZoom_Full;
    QWidget* rZoom_1;
    std::unique_ptr<TZoomButtonController> FZoomButtonControllerFullWidth, FZoomButtonControllerFullHeight,
        FZoomButtonControllerFull, FZoomButtonControllerNormal;

    // ---- Quick state changes from the map
public:
    // The controller of the quick changes, made on first use.
    TBeachView_QuickStateChange* CambiStato();
};
