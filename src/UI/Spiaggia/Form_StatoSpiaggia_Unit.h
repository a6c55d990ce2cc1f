#pragma once
// The beach status window: one beach of the topology as a zoomable, scrollable bitmap in the
// state of the observed day, read off the main thread; cell selection on the map; booking
// requests from the panels of the selection; the command queue's listener; the bottom command
// bar and the overview with its zoom buttons. Views that later screens provide (booking card,
// add-booking wizard, search, lists, statistics...) are reached through seams and their
// commands stay disabled until those views exist.
// The window keeps the map, its drawing and zoom, the selection and the hosted views; each other
// role is a class of its own that reaches the window through its narrow interfaces
// (StatoSpiaggia_Finestra_Unit.h): the reading and its lock, the observed period and the top
// bars, the left bar, the drop-down menu and the tour, the side menu, the quick state changes,
// the selected spot's callout.

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "TDateTime_Unit.h"
#include "IView_Unit.h"
#include "Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class IDiffReadParams;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
enum class TModalitaDiSelezioneCelle_Enum : uint8_t;
class TCmdQueueController;
class TCmdQueueItemBase;
class TDisegnaInfo;
class TSpiaggia_QuickStat_Class;
class TElencoDi_DateEGGConsecutivi;
class TFrame_StatoSpiaggia_BarraComandiInferiore;
class TElencoDi_Prenotazione;
class TFrame_StatoSpiaggia_Opzioni;
class TFrame_CelleSelezionate_RiquadroADestra;
class TFrame_Spiaggia_RiquadroADestra_StatELegenda;
class TFrame_StatoCella_GiornoOPorzione;
class TStatoPO_UnaCella_PiuGiorni;
class TLetturaStatoSpiaggia_Sostituisci_Message;
class TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione;
class TPeriodoDiOsservazione;
class TSpiaggia;
class TTopologia;
class TViewportMover;
class TZoomButtonController;
class TStatoSpiaggia_MappaWidget;
class TSpotDisplacement_Highlight;
class TSpiaggia_ImageViewerController;
class TStatoSpiaggia_MenuLaterale_Message;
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
class TFrame_StatoSpiaggia_BookingDirectCmd;
class TFrame_AggiungiPO_PiuDate_SelezionaUnaData;
class TInformazioniTopologia_PiuCelle;
class TPrenotazione;
class TStatoPO_PiuCelle_UnGiorno;
class TStatoSpiaggia_UI_Message;
enum class TBeachView_SharedState_MsgID : uint8_t;
enum class TStatoSpiaggia_UI_Element : int32_t;
enum class TStatoSpiaggia_VistaLaterale_Tipo : uint8_t;
struct TSelectDateMenu_Dati;
// What the window keeps of the views it hosts over the map (defined with them).
struct TStatoSpiaggia_VisteOspitate;
struct TStatoSpiaggia_VisteOspitate_Deleter {
    void operator()(TStatoSpiaggia_VisteOspitate* a_p) const;
};

// A booking the map asks for: the spots, the first day, the days and the part of the day.
struct TStatoSpiaggia_RichiestaPrenotazione {
    QStringList CelleIds;
    TDateTime Data = 0;
    int32_t NumeroDiGG = 0;
    TSingoloGiorno_Porzione_Enum Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    bool UsaDateDaCopia = false;
};

class TStatoSpiaggia_BarraLaterale;
class TStatoSpiaggia_CambiStato;
class TStatoSpiaggia_Lettura;
class TStatoSpiaggia_PeriodoOsservato;
class TStatoSpiaggia_Sovrapposizioni;
class TStatoSpiaggia_MenuLaterale;
class TStatoSpiaggia_CodaComandi;
class TStatoSpiaggia_Selezione;

class TForm_StatoSpiaggia : public QWidget,
                            public IViewClose,
                            public IViewOnClose,
                            public IViewAnimation,
                            private IStatoSpiaggia_CambiStato_Finestra,
                            private IStatoSpiaggia_BarraLaterale_Finestra,
                            private IStatoSpiaggia_Lettura_Finestra,
                            private IStatoSpiaggia_Periodo_Finestra,
                            private IStatoSpiaggia_Sovrapposizioni_Finestra,
                            private IStatoSpiaggia_MenuLaterale_Finestra,
                            private IStatoSpiaggia_CodaComandi_Finestra,
                            private IStatoSpiaggia_Selezione_Finestra {
    Q_OBJECT
public:
    enum class TViewAperta_Enum : int32_t {
        va_Nessuna = 0,
        va_PrenotazioneAggiungi_SelezionaDataDaElencoDiDateLibere,
        va_PrenotazioneAggiungi,
        va_PrenotazioneScheda_SelezionaDaElencoDiPO,
        va_PrenotazioneScheda,
        va_SelezionaData,
        va_Cerca,
        va_Copia,
        va_VisioneComplessiva,
        va_Tableau,
        va_ElencoClienti_HtmlBrowser,
        va_Stat,
        va_BookingDirectCmd,
    };

    // What the window needs from the rest of the program; every member has a default.
    // The bookings are read through the beach-state reading and changed through the booking
    // repository controller, both on the configured data location.
    struct TDipendenze {
        std::shared_ptr<const TTopologia> Topologia;   // default: the loaded project's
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
    // Asks the operator before the window's own close box closes the map.
    void ChiudiLaFinestra_ChiediConferma();

    // Beach and period
    // That beach (the topology's start beach when empty); false without a topology.
    bool CaricaTopologia(const QString& a_spiaggiaId = QString(), bool a_ridisegna = false);
    void Topologia_Scarica(bool a_ridisegna);
    // The observed period and the top command bars.
    TStatoSpiaggia_PeriodoOsservato& Periodo() const { return *FPeriodo; }
    // The reading of the beach state, its lock, its bar and the incremental reading's timer.
    TStatoSpiaggia_Lettura& Lettura() const { return *FLettura; }

    // Drawing and zoom
    void Spiaggia_Ridisegna();
    void ImpostaZoom(bool a_bestFit, float a_zoom);
    void Zoom_FullWidth();
    void Zoom_FullHeight();
    void Zoom_Full() { ImpostaZoom(true, 0); }
    void Zoom_1() { ImpostaZoom(false, 1); }
    void Wheel(bool a_avanti, bool a_shift);
    // The scale kept within the wheel's and the steps' limits (0.25 to 2); the fits go below.
    static float Zoom_Limita(float a_scale);
    // The bottom command bar, its show button in the map's corner, and where they sit.
    void BarraComandiInferiore_Show(bool a_animate);
    void BarraComandiInferiore_Davanti();
    void BarraComandiInferiore_Hide(bool a_animate);
    bool BarraComandiInferiore_Visibile() const;
    QWidget* BarraInferioreComandi_PulsanteMostra() const { return lyBarraInferioreComandi_Mostra; }
    void sbtnBarraInferioreComandi_MostraClick();
    void BarraInferioreComandi_Posiziona();
    // Remembers in the beach's options whether the bar is shown.
    void BarraComandiInferiore_SalvaVisibile(bool a_visibile);

    // Selection: a point of the map's content (zoomed pixels).
    void Mappa_ClickSuCella(QPointF a_contentPoint);
    // A double tap on the map asks for the overall view.
    void Mappa_DoppioTap();
    // The spot last touched, the selected spot's callout and what its quick no-show may do.
    TStatoSpiaggia_Selezione& Selezione() const { return *FSelezione; }
    // The map's touches, its ping and the selected spot's callout.
    TSpiaggia_ImageViewerController* ImageViewerController() const override { return FImageViewerController; }
    void CelleSelezionate_Deseleziona(bool a_refresh) override;
    int32_t CelleSelezionate_Count() const override;
    // Sets the mode in the top bar; with a_seguiBarra the window takes it from there.
    void ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum a_modalita, bool a_seguiBarra);
    // The top bar's mode becomes the window's; back to one spot keeps only the last selected.
    void ModalitaDiSelezioneCelle_DaUI();
    TModalitaDiSelezioneCelle_Enum ModalitaDiSelezioneCelle() const;
    // The content point at the centre of a spot (tests and keyboard use).
    bool CentroCella(const QString& a_cellaId, QPointF& a_contentPoint) const;
    // Scrolls so that the spot is in view.
    void CentraSuCella(const QString& a_cellaId);

    // State for tests and the other views
    QString SpiaggiaId() const override { return FSpiaggiaId; }
    float Zoom() const override { return FZoom; }
    QStringList CelleSelezionate() const override;
    int32_t DisegniCount() const { return FDisegnaCount; }
    const TSpiaggia_QuickStat_Class* QuickStat() const { return FDisegno_QuickStat.get(); }
    TFrame_Spiaggia_RiquadroADestra_StatELegenda* RiquadroStat() const { return FRiquadroStat; }
    // The right box's page of one selected spot (null until a spot is first selected alone).
    TFrame_StatoCella_GiornoOPorzione* RiquadroUnaCella() const { return FView_UnaCella_UnGiorno; }
    TFrame_CelleSelezionate_RiquadroADestra* RiquadroADestra() const { return FRiquadroADestra; }
    // The side menu in its drawer on the left.
    TStatoSpiaggia_MenuLaterale& MenuLateraleSinistro() const { return *FMenuLaterale; }
    const QImage& Bitmap() const { return FBitmap; }
    QScrollArea* ImageViewer() const { return ImageViewer1; }
    TFrame_StatoSpiaggia_BarraComandiInferiore* BarraComandiInferiore() const { return FView_BarraComandiInferiore; }
    TViewportMover* ViewportMover() const { return FWorld.get(); }
    // The drop-down menu and the guided tour.
    TStatoSpiaggia_Sovrapposizioni& Sovrapposizioni() const { return *FSovrapposizioni; }
    TViewAperta_Enum ViewAperta() const { return FViewApertaEnum; }
    // The chooser of one free stretch, once it was first shown (null before).
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData* VistaSceltaPeriodoLibero() const { return FView_AggiungiPO_PiuDate_SelezionaUnaData; }
    bool TimerResize_Attivo() const;
    bool KeyShift_IsPressed() const override { return FKeyShift_IsPressed; }

    // ---- Views hosted over the map, commands and menus (Form_StatoSpiaggia_Viste_Unit.cpp)
    // Caption: the application, the beach, the operator and the network device.
    void Titolo_Aggiorna();
    // Requests: they only enqueue.
    bool ViewAddBooking_EnqueueCmd(bool a_usaDateDaCOPIA, const QString& a_cellaId, int32_t a_numeroDiGG,
                                   TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    bool ViewSelectOneBooking_EnqueueCmd();
    bool ViewBookingDetail_EnqueueCmd(const QString& a_bookingId, const QString& a_spotId,
                                      TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    bool BookingDirectCmd_EnqueueCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId);
    bool VistaLaterale_EnqueueCmd(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    // A saved booking into the state on show (ownership passes), the map redrawn in place; a
    // full reading when that cannot be done.
    void AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking);
    // A saved (or deleted) booking re-read into the state on show for the captured period; from
    // any thread: the messages and the refresh run on the main thread. The caller keeps the
    // window alive meanwhile.
    void SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId, bool a_eliminata);
    std::shared_ptr<const ICapturedStatus> CapturedStatus_Crea() override;
    // Full-window views and the covers of the map.
    void BeforeFullScreen();
    void DopoLaChiusuraDiUnaViewFullScreen();
    void ShowOpaque();
    void HideOpaque();
    bool OpaqueSemitrasparente_Visibile() const;
    void OpaqueScreen_Mostra();
    void OpaqueScreen_AnimaIngresso() override;
    void OpaqueScreen_Nascondi(bool a_animato) override;
    int32_t OpaqueScreen_Stato() const;  // 0 hidden, 1 visible, 2 fading in, 3 fading out
    void rOpaqueScreenClick();
    // Menus: the drop-down's entries, the date menu, the calendar.
    void MenuADiscesa_Esegui(int32_t a_voce) override;
    void SelectDateMenu_Mostra();
    void SelectDateMenu_Hide_Period(TDateTime a_da, TDateTime a_a);
    bool SelectDateMenu_Visibile() const;
    QWidget* SelectDateMenu() const;
    const TSelectDateMenu_Dati& SelectDateMenu_Dati() const;
    // Index 0 yesterday, 1 today, 2 tomorrow, 3 this Saturday, 4 this Sunday, 5..8 next week's
    // Monday, Saturday, Sunday and seven days, 9 season, 10 cancel.
    void SelectDateMenu_Click(int32_t a_pulsante);
    void SelezionaDateDaCalendario_Mostra();
    void SelezionaDateDaCalendario_Chiudi(bool a_confermato);
    // Messages of the bars, of the side menu and of the shared state.
    void UIMessage_Listener(const TStatoSpiaggia_UI_Message& a_msg);
    void UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element a_element);
    void SharedState_Listener(const TBeachView_SharedStateChangedMessage& a_msg);
    // Selected spots: their topology and their bookings on the observed day.
    const TInformazioniTopologia_PiuCelle* CelleSelezionate_Topologia() const;
    const TStatoPO_PiuCelle_UnGiorno* CelleSelezionate_StatoPO() const;
    void CelleSelezionate_Riepiloghi_Aggiorna();
    // A reading computed on the LAN server brings no bookings: true when those of the selected
    // spots are in; otherwise they are read on a task (one read at a time), put in on the main
    // thread, the selection's state and the right box made again, then a_poi runs (also when a
    // read failed: it then works with what is in).
    bool CelleSelezionate_PrenotazioniCaricate(std::function<void()> a_poi = {});
    bool CelleSelezionate_PrenotazioniInLettura() const;
    // Callout and centring (content coordinates of the viewer).
    bool Cella_RettangoloCallout(const QString& a_cellaId, QRectF& a_r) const;
    bool Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const;
    void Callout_MostraPerCella(const QString& a_cellaId);
    void Viewport_CentraSuCellaSeUnica(const QStringList& a_ids);
    bool Viewport_CentraSuCella(const QString& a_cellaId);
    void Viewport_Anima(QPointF a_target);
    bool Viewport_Animazione_InCorso() const;
    int32_t Viewport_Animazione_DurataMs() const;
    // Highlights.
    void Evidenzia_Pulisci();
    void Evidenzia_DaElenco(const QStringList& a_ids);
    void Evidenzia_PerColore(int32_t a_colorId);
    void Evidenzia_RigaListino(int32_t a_spotEntityKind, int32_t a_rowIndexBase1);
    QStringList Evidenziati() const;
    // Copy view and the quick check-in.
    void View_Copia_Mostra();
    void FastSetBookingCheckIn(const QString& a_bookingId);
    // The option pop-ups (bottom bar codes 53 and 54).
    void DrawOptionsPopup_Commuta();
    void FontOptionsPopup_Commuta();
    bool DrawOptionsPopup_Visibile() const;
    bool FontOptionsPopup_Visibile() const;
    QWidget* DrawOptionsPopup() const;
    // The options panel under the drop-down (null until first shown).
    bool OpzioniMenu_Visibile() const;
    TFrame_StatoSpiaggia_Opzioni* OpzioniMenu() const;
    QWidget* FontOptionsPopup() const;
    TFrame_StatoSpiaggia_BookingDirectCmd* BookingDirectCmdView() const;
    // Re-entries of the window's command handlers (a handler running inside another): stays 0.
    int32_t Rientri() const;
    // The marks of the selected spot move (for tests).
    const TSpotDisplacement_Highlight* SpotDisplacement() const;

    // ---- The left bar, the horizontal calendar, the grid print
    TStatoSpiaggia_BarraLaterale& BarraLaterale() const { return *FBarraLaterale; }
    // Asks the operator and stores the move as done; answers the list with a shared-state code.
    void SpotDisplacement_SetDone_Confirm(const QString& a_bookingId, int32_t a_number) override;
    // The wait panel over the map while a view command reads.
    bool Attesa_Visibile() const;

    // ---- The opaque screen and the bottom bar
    void OpaqueScreen_NascondiSubito();
    bool OpaqueScreen_IsVisible() const override;
    void BarraComandiInferiore_Crea();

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
    void Resize_Esegui();
    void ImageViewer1Resize();
    void Attesa_Mostra() override;
    void Attesa_Nascondi() override;
    void Abbonamenti_Crea();
    void Abbonamenti_Rimuovi();
    void CelleSelezionate_Aggiorna();
    void TestoSelezione_Aggiorna();
    // The statistics box with no spot selected, the selection's summary otherwise.
    void RiquadroADestra_Pagina();
    // One spot selected: its state on the right box's page of one spot.
    void RiquadroADestra_UnaCella_Aggiorna();
    void BarraComandiInferiore_AggiornaModello();
    void ViewportMover_Aggiorna(bool a_invalidate);
    void DrawOptions_Ricarica();
    void DrawOptions_SalvaZoom();
    const TSpiaggia* Spiaggia() const override;
    void MenuLaterale(int32_t a_code, float a_value);
    void CmdQueue_Esegui(std::shared_ptr<TCmdQueueItemBase> a_cmd) override;
    bool CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase> a_cmd) override;
    // A state read after a save replaces the one on show, and the map follows at once.
    void MessageListener_LetturaStatoSpiaggia_Sostituisci(const TLetturaStatoSpiaggia_Sostituisci_Message& a_msg);
    void MessageListener_StatoPO_GiornoOPorzione_RichiedeAzione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg);
    void AggiungiSuGiorniLiberi(const QString& a_cellaId);
    // On a pool task through the booking repository controller; the outcome is shown and the
    // booking replaced in the state on show.
    void AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId);
    // The stretches offered for the spots of a_stato within the observed days a_da..a_a.
    void SceltaPeriodoLibero(const QString& a_testo, std::unique_ptr<TElencoDi_DateEGGConsecutivi> a_offerti,
                             std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> a_stato, TDateTime a_da, TDateTime a_a);
    void View_AggiungiPO_PiuDate_Chiudi(bool a_confermato);
    void Messaggio(const QString& a_testo) override;
    void Log(const QString& a_line) override;
    void RichiedeMainThread(const char* a_where) const;
    // The views' side (Form_StatoSpiaggia_Viste_Unit.cpp).
    void Viste_Crea();
    void Viste_Abbonamenti_Crea();
    void Viste_Abbonamenti_Rimuovi();
    void Viste_PrimaDiChiamareFree();
    // The queued commands of the views; true when the command stays open with its view.
    // -1: not a view command; 0: done (its state given back); 1: its view keeps it open.
    int32_t Viste_CmdQueue_Esegui(const std::shared_ptr<TCmdQueueItemBase>& a_cmd);
    bool Viste_MenuLaterale(const TStatoSpiaggia_MenuLaterale_Message& a_msg);
    bool Viste_RichiestaPrenotazione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg);
    void CmdQueue_CloseCmdState(int32_t& a_state) override;
    void MostraPagina_Prenota_UnaCella_UnGiornoOPorzione(bool a_copia, const QString& a_cellaId, int32_t a_giorni,
                                                         TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data);
    void ViewAddBooking_Apri(bool a_copia, const QString& a_cellaId, int32_t a_giorni, TSingoloGiorno_Porzione_Enum a_porzione,
                             TDateTime a_data);
    void ViewAddBooking_Chiudi(bool a_salvata);
    void ViewAddBooking_CloseCmd();
    void View_MostraPO_PiuPO_SelezionaUnaPO_Mostra();
    void View_SelectOneBooking_Chiudi(bool a_confermato);
    void ViewBookingDetail_Show_FromCmd_2(const QString& a_bookingId);
    void ViewBookingDetail_Chiudi(bool a_confermato);
    void ViewBookingDirectCmd_Show_FromCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId);
    void ViewBookingDirectCmd_Chiudi();
    void VistaLaterale_Mostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    // The reads the view needs, on a task behind the wait panel, then the view; a read that
    // raises or finds nothing to show gives the command's state back.
    void VistaLaterale_LeggiPoiMostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    void VistaLaterale_Chiudi(TStatoSpiaggia_VistaLaterale_Tipo a_tipo);
    void View_Copia_Chiudi(bool a_confermato);
    void SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) override;
    // The map's content at that zoom (the bitmap may be empty).
    void Mappa_ImpostaZoom(float a_zoom);
    // A zoom set, limited as the steps are (a_limita) or only from above, as a fit is.
    void ImpostaZoom_Esegui(bool a_bestFit, float a_zoom, bool a_limita);
    void Vista_Mostra(QWidget* a_w);
    void Vista_Nascondi(QWidget* a_w);
    bool Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const override;

    TDipendenze FDip;
    TAddEditViewCloseProc FOnCloseProc;
    bool FPuoiChiudereFinestra = false;
    int32_t FViewAnimationStateEnum = 0;  // 1 entry running, 2 entry ended, 3 exit running, 4 exit ended
    bool FFormActivateRicevuto = false;
    bool FEseguitoAggiornamentoDopoFormActivate = false;
    bool FCaricaTopologiaQuando_FormActivate = false;
    bool FKeyShift_IsPressed = false;
    bool FBarraInferioreComandi_MostraClick_InCorso = false;
    bool FBarraLetturaInCorso_Aggiorna_InCorso = false;
    TViewAperta_Enum FViewApertaEnum = TViewAperta_Enum::va_Nessuna;
    int32_t FDisegnaCount = 0;
    int32_t FUIDisableCount = 0;
    std::shared_ptr<const TTopologia> FTopologia;  // kept alive for a reading that runs on
    const TTopologia* FTopologyModel_Weak = nullptr;
    QString FSpiaggiaId;
    QString FBitmapPreparataPerSpiaggiaId;
    bool FLast_DrawBitmap_AltaQualita = false;
    bool FDraw_SpotDisplacements = false;  // guests' spot moves are drawn
    std::unique_ptr<TDisegnaInfo> FDisegnoInfo;
    QImage FBitmap;
    float FZoom = 1;

    std::unique_ptr<TStatoSpiaggia_Lettura> FLettura;
    std::unique_ptr<TStatoSpiaggia_PeriodoOsservato> FPeriodo;
    std::unique_ptr<TSpiaggia_QuickStat_Class> FDisegno_QuickStat;

    int32_t FMessageSubscriberId_RichiestaDiPrenotazione_GiornoOPorzione = -1;
    int32_t FMenuLaterale_MessageSubscriberId = -1;
    int32_t FSostituisci_MessageSubscriptionId = -1;
    int32_t FViewAddBooking_CmdInterlockedState = 0;
    int32_t FCmd_SetObservationPeriod_CmdInterlockedState = 0;
    QString FAggiungiPO_CellaId;  // the spot a choice of free stretches was offered for
    TFrame_AggiungiPO_PiuDate_SelezionaUnaData* FView_AggiungiPO_PiuDate_SelezionaUnaData = nullptr;  // a child
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FAggiungiPO_PiuDate_Stato;  // what the chooser shows, while open
    QTimer* TimerResize = nullptr;  // one shot, 800 ms
    std::shared_ptr<bool> FVivo;  // the queue thread's hand-over checks it before touching the window

    // Controls
    QScrollArea* ImageViewer1;
    TStatoSpiaggia_MappaWidget* FMappa;
    QWidget* lyStatoCella_Destra;
    QLabel* txtStatoCella;
    TFrame_Spiaggia_RiquadroADestra_StatELegenda* FRiquadroStat = nullptr;  // the right box's statistics page
    TFrame_CelleSelezionate_RiquadroADestra* FRiquadroADestra = nullptr;
    TFrame_StatoCella_GiornoOPorzione* FView_UnaCella_UnGiorno = nullptr;
    // The state the one-spot page shows, kept as long as it shows it.
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> FUnaCella_Stato;
    std::unique_ptr<TStatoSpiaggia_MenuLaterale> FMenuLaterale;
    std::unique_ptr<TStatoSpiaggia_CodaComandi> FCodaComandi;
    QToolButton* sbtnPrenota;
    QWidget* lyViewportMover;
    QWidget* rZoom_FullWidth;
    QWidget* rZoom_FullHeight;
    QWidget* rZoom_Full;
    QWidget* rZoom_1;
    QWidget* rComandiInferiore;
    QWidget* lyBarraInferioreComandi_Mostra;
    QToolButton* sbtnBarraInferioreComandi_Mostra;
    QLabel* rWait;
    TFrame_StatoSpiaggia_BarraComandiInferiore* FView_BarraComandiInferiore = nullptr;
    std::unique_ptr<TViewportMover> FWorld;
    TSpiaggia_ImageViewerController* FImageViewerController = nullptr;  // a child of the viewer
    std::unique_ptr<TStatoSpiaggia_Selezione> FSelezione;
    std::unique_ptr<TStatoSpiaggia_VisteOspitate, TStatoSpiaggia_VisteOspitate_Deleter> FViste;
    std::unique_ptr<TStatoSpiaggia_Sovrapposizioni> FSovrapposizioni;
    // A hiding's end step applies only to the hiding that started it.
    int32_t FBarraGenerazione = 0;
    bool FBarraInChiusura = false;
    std::unique_ptr<TZoomButtonController> FZoomButtonControllerFullWidth, FZoomButtonControllerFullHeight,
        FZoomButtonControllerFull, FZoomButtonControllerNormal;

    std::unique_ptr<TStatoSpiaggia_BarraLaterale> FBarraLaterale;

    // ---- Quick state changes from the map
public:
    // The controller of the quick changes, made on first use.
    TBeachView_QuickStateChange* CambiStato();

private:
    std::unique_ptr<TStatoSpiaggia_CambiStato> FCambiStato;

    // ---- What the roles ask of the window
    QWidget* Finestra() override { return this; }
    std::weak_ptr<bool> Vivo() const override { return FVivo; }
    std::shared_ptr<std::recursive_mutex> LetturaLock() const override;
    std::shared_ptr<const TTopologia> Lettura_Topologia() const override { return FTopologia; }
    int32_t Lettura_NumeroDiCelle() const override;
    void Lettura_BarraSuperiore_Mostra(bool a_visibile) override;
    void Lettura_Mostra(bool a_validi) override;
    void Lettura_PrimaTerminata() override;
    void LetturaModifiche_Mostra() override;
    bool Lettura_VistaAperta() const override { return FViewApertaEnum != TViewAperta_Enum::va_Nessuna; }
    void Lettura_Esci() override { CloseView(); }
    void CalloutCellaSelezionata_ChiudiSeAperto() override;
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DallaBarra() override;
    TDateTime OsservatoDa() const override;
    TDateTime OsservatoA() const override;
    bool OsservatoTuttaLaStagione() const override;
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore() override;
    void PeriodoDiOsservazione_Imposta_Giorno(TDateTime a_data) override;
    void PeriodoDiOsservazione_Imposta_DaA(TDateTime a_da, TDateTime a_a) override;
    void Periodo_AvviaLettura(const QString& a_motivo) override;
    void ReadDiff_Terminata(bool a_aggiorna) override;
    TDisegnaInfo* MenuLaterale_DisegnoInfo() const override { return FDisegnoInfo.get(); }
    const TTopologia* MenuLaterale_Topologia() const override { return FTopologia.get(); }
    void SpostamentiPosti_ListaMostrataONascosta() override;
    bool CalloutCellaSelezionata_Aperto() const override;
    bool Selezione_Disponibile() const override { return FDisegnoInfo != nullptr; }
    QString CelleSelezionate_Ultima() const override;
    const TTopologia* Selezione_Topologia() const override { return FTopologyModel_Weak; }
    TSingoloGiorno_Porzione_Enum OsservatoPorzione() const override;
    QRectF Cella_RettangoloNelContenuto(const TCellaNelSettore& a_cella) const override;
};
