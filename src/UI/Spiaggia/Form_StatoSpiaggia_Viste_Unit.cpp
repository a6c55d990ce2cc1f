// The beach window's side of the views it hosts over the map (the add-booking wizard, the booking
// card, the choosers, the direct booking commands, the side views, the copy view and the
// calendar), the updates of the state on show after a save, the covers of the map, the drop-down
// and date menus, the command dispatch of the bars, the side menu and the shared state, the
// callout's placement, the centring on a spot, the highlights and the option pop-ups.
#include <QApplication>
#include "DateTimeCore_Unit.h"
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

#include "Disegno/BeachView_Options_Cfg_Unit.h"
#include "Disegno/BeachView_SharedState_Unit.h"
#include "BookingRepositoryController_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Disegno/DisegnaInfo_Unit.h"
#include "Exception_Unit.h"
#include "FormatDateTime_Unit.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_CmdReads_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Spiaggia/BeachView_DrawOptionsCfgHelper_Unit.h"
#include "App/BeachView_FastSetParams_Unit.h"
#include "Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Spiaggia/BeachView_MappaGeometria_Unit.h"
#include "App/BeachView_SelectDateMenu_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "App/BeachView_Titolo_Unit.h"
#include "Spiaggia/CmdQueue_Unit.h"
#include "Disegno/FunzioniConversionePixels_Unit.h"
#include "Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "TDbConnectionStatus_Unit.h"
#include "Topologia/TIconeAreaHelper_Unit.h"
#include "Prezzi/TInformazioniTopologia_Unit.h"
#include "Radice/TPassword_Controller_Unit.h"
#include "Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "Topologia/TTopologia_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CodaComandi_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/Frame_CelleSelezionate_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BookingDirectCmd_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"
#include "UI/Spiaggia/BeachView_Controller_Notification_Unit.h"
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Viste_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;
using MsgID = TBeachView_SharedState_MsgID;

// State shared by the views hosted over the map, their commands, the covers, the date menu, the
// highlights and the callout. A command from the queue leaves its state number in one of the
// CmdInterlockedState fields, its view opens over the map, and the view's close handler restores
// the map and hands the number back through CmdQueue_CloseCmdState, so each way out of a show
// method has to reach that call. The window makes the struct in Viste_Crea and empties its links
// in Viste_PrimaDiChiamareFree. Widgets, animations and summaries here are touched on the main
// thread; pool tasks work on copies and come back through queued calls.
struct TStatoSpiaggia_VisteOspitate {
    // Set when an add-booking request is accepted and cleared as soon as ViewAddBooking_Apri
    // starts, so it covers the wait for a running incremental reading, not the time the wizard is
    // open.
    bool FMostraPagina_AggiungiPO_InCorso = false;
    // Set for the 30 ms between a tap on the search button and its command, so that a double tap
    // queues one command.
    bool FPulsanteCerca_ClickInCorso = false;
    // The state number copied from the command that opened the view. It is stored before the view
    // is shown, because the failure paths of the show methods close the command through this field
    // and not through the command item.
    int32_t FView_SelectOneBooking_CmdInterlockedState = 0;
    int32_t FViewBookingDetail_CmdInterlockedState = 0;
    int32_t FViewBookingDirectCmd_CmdInterlockedState = 0;
    // Indexed by the numeric value of the side view's type, like FVisteLaterali below. Both arrays
    // have five places, so the type's values must stay within 0 to 4; a further type needs both
    // arrays longer.
    int32_t FVistaLaterale_CmdInterlockedState[5] = {};
    // Borrowed for one opening only: the close handler moves it out, and an empty member means
    // that no wizard is open.
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> FView_Prenotazione_Aggiungi;
    std::unique_ptr<IStatoSpiaggia_VistaScheda> FView_Prenotazione_Scheda;
    std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> FView_MostraPO_PiuPO_SelezionaUnaPO;
    std::unique_ptr<IStatoSpiaggia_VistaCopia> FView_Copia;
    std::unique_ptr<IStatoSpiaggia_VistaCalendario> FViewSelezionaDateDaCalendario;
    std::unique_ptr<IStatoSpiaggia_VistaLaterale> FVisteLaterali[5];
    // Plain pointer, made on the first direct command and reused for the later ones. Nothing in
    // this file deletes it; on release only its callbacks are cleared.
    TFrame_StatoSpiaggia_BookingDirectCmd* FView_BookingDirectCmd = nullptr;
    std::unique_ptr<TInformazioniTopologia_PiuCelle> FCelleSelezionate_Topologia;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> FCelleSelezionate_StatoPO;
    // The selection's bookings being read for a reading computed on the LAN server, what waits
    // for them, and whether their arrival is being handled (no new read meanwhile).
    bool FPrenotazioniSelezione_InLettura = false;
    // True only while the main thread handles the bookings that just came in.
    // CelleSelezionate_PrenotazioniCaricate answers true meanwhile, which keeps the refresh of the
    // summaries, itself a caller of that method, from starting the same read again without end.
    bool FPrenotazioniSelezione_Arrivate = false;
    // Continuations of callers that were told to wait. They run once, in the order they were
    // added, after the summaries have been refreshed.
    std::vector<std::function<void()>> FPrenotazioniSelezione_Poi;
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> FSelezionaDataDaCalendario_Model;
    // Scroll position and zoom of the map, written by BeforeFullScreen and put back by
    // DopoLaChiusuraDiUnaViewFullScreen. There is one place for each, so the two calls have to
    // come in pairs.
    QPoint FSaveVP;
    float FSaveBitmapScale = 1;
    QWidget* rOpaqueScreen = nullptr;
    QGraphicsOpacityEffect* FOpaqueEffect = nullptr;
    QPropertyAnimation* FOpaqueAnim = nullptr;
    // 0, 1, 2 and 3 in the order of these names. Any other value makes the fades and
    // OpaqueScreen_IsVisible throw.
    int32_t FOpaqueScreenAnimationState = 0;  // osas_Hidden, osas_Visible, osas_In, osas_Out
    // Raised by each show, hide and fade of the cover. A fade's end timer remembers the number it
    // started with and does nothing when the number has moved on, so an old timer cannot finish a
    // newer fade.
    int32_t FOpaqueGenerazione = 0;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FRettangoloSemitrasparenteDiAttesa_Controller;
    QFrame* crSelectDateMenu = nullptr;
    // The index is also the number that SelectDateMenu_Click receives: 0 to 2 are the day before,
    // today and the day after, 3 and 4 this weekend, 5 to 8 next week, 9 the season, 10 cancel.
    QToolButton* FDateMenu_Pulsanti[11] = {};
    QLabel* txtSelectDateMenu_NextWeek_Header = nullptr;
    // The dates computed at the menu's last showing. Buttons 3 to 9 apply these stored dates, so
    // what is applied is what the button's text announced.
    TSelectDateMenu_Dati FDateMenu;
    QVariantAnimation* FViewportAnim = nullptr;
    TDrawOptions_PopupController FPopupController_DrawOptions;
    TFontOptions_PopupController FPopupController_FontOptions;
    TStatoSpiaggia_MenuADiscesaOpzioni FMenuADiscesaOpzioni;
    // Copy of the spot ids last handed to the drawing as highlighted, kept so that Evidenziati can
    // answer without asking the drawing.
    QStringList FEvidenziati;
    std::unique_ptr<TSpotDisplacement_Highlight> FSpotDisplacement;
    // Subscription numbers; -1 means not subscribed, which makes a repeated removal harmless.
    int32_t FSubUIMessage = -1, FSubSharedState = -1, FSubConnessione = -1;
    // FProfondita is how many handlers are running inside one another now; FRientri is the running
    // total of handlers that started inside another and is never set back.
    int32_t FProfondita = 0, FRientri = 0;
};

// Defined here because the struct is complete only in this file: a unique_ptr declared where the
// type is merely announced needs a deleter whose body sees the whole type.
void TStatoSpiaggia_VisteOspitate_Deleter::operator()(TStatoSpiaggia_VisteOspitate* a_p) const { delete a_p; }

namespace Form_StatoSpiaggia_Viste_Unit_detail {

// Counts a handler that starts while another of the window's handlers runs.
class TRientro {
public:
    explicit TRientro(TStatoSpiaggia_VisteOspitate& a_v) : FV(a_v) {
        // The old depth decides. A handler that starts alone sees 0 and is not counted; one
        // started from inside it sees 1, raises the depth to 2 and adds one to FRientri.
        if (FV.FProfondita++ > 0) ++FV.FRientri;
    }
    // Runs on every way out, early returns and exceptions included, so the depth falls back to 0
    // when the outermost handler ends.
    ~TRientro() { --FV.FProfondita; }

private:
    TStatoSpiaggia_VisteOspitate& FV;
};

// The one place that turns a type into an array index.
int Indice(TL a_tipo) { return int(a_tipo); }

// The open-view value that stands for a side view. VistaLaterale_Mostra sets it and compares it
// again before filling the view. This mapping, Comando_DiTipo and Tipo_DiComando must cover the
// same types: a type missing here would be shown while the window says that no view is open.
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

// Builds the queue item that opens a side view. The number passed in is the open-view value, the
// same one VistaAperta_DiTipo gives for the type. A type without a case yields a null item.
std::unique_ptr<TCmdQueueItemBase> Comando_DiTipo(TL a_tipo) {
    switch (a_tipo) {
        case TL::Cerca: return std::make_unique<TCmdQueueItem_ShowViewSearch>(int32_t(VA::va_Cerca));
        case TL::Statistiche: return std::make_unique<TCmdQueueItem_ShowViewStat>(int32_t(VA::va_Stat));
        case TL::Tableau: return std::make_unique<TCmdQueueItem_ShowViewTableau>(int32_t(VA::va_Tableau));
        case TL::ElencoClienti: return std::make_unique<TCmdQueueItem_ShowViewLists>(int32_t(VA::va_ElencoClienti_HtmlBrowser));
        case TL::VisioneComplessiva:
            return std::make_unique<TCmdQueueItem_ShowViewVisioneComplessiva>(int32_t(VA::va_VisioneComplessiva));
    }
    return nullptr;
}

// The reverse of Comando_DiTipo, used when the item comes back from the queue. a_tipo is written
// only when the answer is true, so a caller must not read it after false.
bool Tipo_DiComando(TCmdQueueItemId a_id, TL& a_tipo) {
    switch (a_id) {
        case TCmdQueueItemId::cmdqiid_OpenView_Search: a_tipo = TL::Cerca; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_Stat: a_tipo = TL::Statistiche; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_Tableau: a_tipo = TL::Tableau; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_Lists: a_tipo = TL::ElencoClienti; return true;
        case TCmdQueueItemId::cmdqiid_OpenView_VisioneComplessiva: a_tipo = TL::VisioneComplessiva; return true;
        default: return false;
    }
}

void SendBookingEditMessage(MsgID a_code, const QString& a_bookingId) {
    TBeachView_SharedStateChangedMessage::Send(a_code, std::make_unique<TBeachView_MsgData_BookingEdit>(a_bookingId));
}

// For the user's eyes: the fixed sentence comes first, then the exception's own text. The log
// lines use the bare text instead.
QString TestoErrore(const std::exception& e) {
    return u"Si è verificato un errore.\n\nMessaggio di errore: "_s + ExceptionMessageText(e);
}

// Calls back on every release of the mouse over the widget.
class TClickFilter : public QObject {
public:
    // The filter is a child of the widget it watches, so it goes when the widget goes and nobody
    // has to keep a pointer to it.
    TClickFilter(QWidget* a_w, std::function<void()> a_fn) : QObject(a_w), FFn(std::move(a_fn)) { a_w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            FFn();
            return true;
        }
        // The press is swallowed too, though nothing happens on it: an unhandled press would be
        // passed on to the parent widget, and the window would see half a click.
        return e->type() == QEvent::MouseButtonPress;
    }
    std::function<void()> FFn;
};

}  // namespace Form_StatoSpiaggia_Viste_Unit_detail

using namespace Form_StatoSpiaggia_Viste_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Creation, subscriptions and release

void TForm_StatoSpiaggia::Viste_Crea() {
    // Called once the map's viewer and the bottom bar exist, since both are dereferenced below. It
    // only builds hidden widgets and animations; messages start to arrive with
    // Viste_Abbonamenti_Crea.
    FViste.reset(new TStatoSpiaggia_VisteOspitate);
    auto& V = *FViste;
    V.FCelleSelezionate_Topologia = std::make_unique<TInformazioniTopologia_PiuCelle>();
    V.FCelleSelezionate_StatoPO = std::make_unique<TStatoPO_PiuCelle_UnGiorno>();
    V.FPopupController_DrawOptions.SetParentForm(this);
    V.FPopupController_FontOptions.SetParentForm(this);
    // The two ends of a selected spot move, pinged on the map's content at their spots.
    TSpotDisplacement_Highlight::THooks hooks;
    // The highlighter knows nothing of the map: it asks for a spot's rectangle in content
    // coordinates and hands back the ids to draw. A null list means that the highlight is to be
    // removed, which is not the same call as an empty list.
    hooks.SpotRect = [this](const QString& a_id, QRectF& a_r) { return Cella_Rettangolo(a_id, a_r); };
    hooks.HighlightAndDraw = [this](const QStringList* a_ids) {
        if (a_ids) Evidenzia_DaElenco(*a_ids);
        else Evidenzia_Pulisci();
    };
    V.FSpotDisplacement = std::make_unique<TSpotDisplacement_Highlight>(ImageViewer1->widget(), std::move(hooks));
    TBeachView_Controller_Notification::GetInstance().SetParent(this);

    // The cover that closes whatever floats over the map when touched.
    V.rOpaqueScreen = new QWidget(this);
    V.rOpaqueScreen->setObjectName(u"rOpaqueScreen"_s);
    // A plain QWidget paints a background from its style sheet only with this attribute; without
    // it the cover would take the taps but stay invisible.
    V.rOpaqueScreen->setAttribute(Qt::WA_StyledBackground);
    V.rOpaqueScreen->setStyleSheet(u"#rOpaqueScreen{background:rgba(0,0,34,119);}"_s);
    // The fade works on this effect, not on the colour. The style sheet's alpha of 119 is the
    // darkness when fully shown, and the effect multiplies it: at opacity 0.5 the map is dimmed as
    // if by an alpha of about 60.
    V.FOpaqueEffect = new QGraphicsOpacityEffect(V.rOpaqueScreen);
    V.FOpaqueEffect->setOpacity(0);
    V.rOpaqueScreen->setGraphicsEffect(V.FOpaqueEffect);
    V.FOpaqueAnim = new QPropertyAnimation(V.FOpaqueEffect, "opacity", V.rOpaqueScreen);
    // The timers that end a fade run for 210 ms, just over this duration. Lengthening the fade
    // without them would let a fade-out be cut off before its end.
    V.FOpaqueAnim->setDuration(200);
    V.rOpaqueScreen->hide();
    new TClickFilter(V.rOpaqueScreen, [this] {
        // The callback runs inside Qt's event delivery, which exceptions must not cross, so they
        // end here as a log line.
        try {
            rOpaqueScreenClick();
        } catch (const std::exception& e) {
            Log(u"[BeachView] OpaqueScreen ERROR "_s + ExceptionMessageText(e));
        }
    });

    // The date menu: ready-made periods, computed at each showing.
    V.crSelectDateMenu = new QFrame(this);
    V.crSelectDateMenu->setObjectName(u"crSelectDateMenu"_s);
    // The rule for the header labels selects them by the dynamic property "header", which the
    // helper below sets on each of them; a label without it gets no line above and no bold text.
    V.crSelectDateMenu->setStyleSheet(
        u"#crSelectDateMenu{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #DDDDDD,stop:1 #FFFFFF);"
        u"border:1px solid #BBBBBB;border-radius:4px;}"
        u"QLabel[header=\"1\"]{border-top:2px solid #FF4500;color:#333333;padding-top:4px;font-weight:bold;}"
        u"QToolButton{min-height:38px;font-size:14px;}"_s);
    auto* g = new QGridLayout(V.crSelectDateMenu);
    g->setContentsMargins(10, 10, 10, 10);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    // Makes one button and files it under its index. The index must be below 11, the size of the
    // array, and must have its case in SelectDateMenu_Click, where an unknown number only closes
    // the menu.
    auto pulsante = [&](int a_i, const QString& a_t) {
        auto* b = new QToolButton(V.crSelectDateMenu);
        b->setText(a_t);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // 200 ms after the click, once however often it is tapped meanwhile.
        connect(b, &QToolButton::clicked, this, [this, b, a_i] { ButtonClick(b, [this, a_i] { SelectDateMenu_Click(a_i); }); });
        V.FDateMenu_Pulsanti[a_i] = b;
        return b;
    };
    auto intestazione = [&](const QString& a_t) {
        auto* l = new QLabel(a_t, V.crSelectDateMenu);
        l->setProperty("header", u"1"_s);
        return l;
    };
    g->addWidget(pulsante(0, u"\u25C0"_s), 0, 0);
    g->addWidget(pulsante(1, u"Oggi"_s), 0, 1);
    g->addWidget(pulsante(2, u"\u25B6"_s), 0, 2);
    g->addWidget(intestazione(u"Questa settimana"_s), 1, 0, 1, 3);
    // The texts with ## are placeholders; SelectDateMenu_Mostra replaces them with the computed
    // ones before the menu becomes visible.
    g->addWidget(pulsante(3, u"Sab ##"_s), 2, 0);
    g->addWidget(pulsante(4, u"Dom ##"_s), 2, 1);
    V.txtSelectDateMenu_NextWeek_Header = intestazione(u"Prossima settimana"_s);
    g->addWidget(V.txtSelectDateMenu_NextWeek_Header, 3, 0, 1, 3);
    g->addWidget(pulsante(5, u"Lun ##"_s), 4, 0);
    g->addWidget(pulsante(6, u"Sab ##"_s), 4, 1);
    g->addWidget(pulsante(7, u"Dom ##"_s), 4, 2);
    g->addWidget(pulsante(8, u"7gg"_s), 5, 0, 1, 3);
    g->addWidget(intestazione(u"Lunga durata"_s), 6, 0, 1, 3);
    g->addWidget(pulsante(9, u"Stagionale"_s), 7, 0, 1, 3);
    V.FDateMenu_Pulsanti[9]->setMinimumHeight(54);
    g->addWidget(pulsante(10, u"Annulla"_s), 8, 0, 1, 3);
    V.crSelectDateMenu->setFixedWidth(300);
    V.crSelectDateMenu->hide();

    // One animation serves all centring. Its value is a point whose x and y drive the two scroll
    // bars, so both directions start and end together.
    V.FViewportAnim = new QVariantAnimation(this);
    V.FViewportAnim->setDuration(400);
    V.FViewportAnim->setEasingCurve(QEasingCurve::InOutSine);
    connect(V.FViewportAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& a_v) {
        const QPointF p = a_v.toPointF();
        // Rounded rather than cut off: 10.6 becomes 11. A scroll bar keeps its value within its
        // range, so a target beyond the map's edge simply stops at the edge.
        ImageViewer1->horizontalScrollBar()->setValue(int(std::lround(p.x())));
        ImageViewer1->verticalScrollBar()->setValue(int(std::lround(p.y())));
    });

    // The bottom bar's two option pop-ups exist now.
    FView_BarraComandiInferiore->sbtnPopupOpzioni->setEnabled(true);
    FView_BarraComandiInferiore->sbtnPopupFont->setEnabled(true);
    Titolo_Aggiorna();
}

void TForm_StatoSpiaggia::Viste_Abbonamenti_Crea() {
    auto& V = *FViste;
    // The numbers returned here are the only way to end the subscriptions. The listeners capture
    // the window, so they must be removed before it goes, which Viste_PrimaDiChiamareFree does
    // first.
    auto& mm = TMessageManager::DefaultManager();
    V.FSubUIMessage = mm.SubscribeToMessage<TStatoSpiaggia_UI_Message>(
        [this](const void*, const TStatoSpiaggia_UI_Message& m) { UIMessage_Listener(m); });
    V.FSubSharedState = mm.SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [this](const void*, const TBeachView_SharedStateChangedMessage& m) { SharedState_Listener(m); });
    // A new data location (or another server) changes the caption's device part.
    V.FSubConnessione = mm.SubscribeToMessage<TConnectionStatusChangedMessage>([this](const void*, const TConnectionStatusChangedMessage&) {
        if (QThread::currentThread() == qApp->thread()) Titolo_Aggiorna();
        else QMetaObject::invokeMethod(this, [this] { Titolo_Aggiorna(); }, Qt::QueuedConnection);
    });
}

void TForm_StatoSpiaggia::Viste_Abbonamenti_Rimuovi() {
    if (!FViste) return;
    auto& mm = TMessageManager::DefaultManager();
    // Each number goes back to -1 after the removal, so calling this twice, or before the
    // subscriptions were made, does nothing.
    for (int32_t* id : {&FViste->FSubUIMessage, &FViste->FSubSharedState, &FViste->FSubConnessione}) {
        if (*id >= 0) mm.Unsubscribe(*id);
        *id = -1;
    }
}

void TForm_StatoSpiaggia::Viste_PrimaDiChiamareFree() {
    if (!FViste) return;
    // Messages stop first: a listener that ran during the steps below would find views half taken
    // apart.
    Viste_Abbonamenti_Rimuovi();
    auto& V = *FViste;
    if (V.FViewportAnim) V.FViewportAnim->stop();
    if (V.FSpotDisplacement) V.FSpotDisplacement->PrimaDiChiamareFree();
    V.FSpotDisplacement.reset();
    TBeachView_Controller_Notification::GetInstance().SetParent(nullptr);
    // The views' widgets leave the window: their owners free them.
    auto libera = [](IStatoSpiaggia_Vista* a_v) {
        // The order matters. The close callback goes first, so that hiding or freeing the view
        // cannot call back into the window. Then the widget leaves the window, because Qt deletes
        // the children of a destroyed widget and the view's owner would delete it again.
        if (!a_v) return;
        try {
            a_v->SetOnClose(nullptr);
            if (QWidget* w = a_v->Widget()) {
                w->hide();
                w->setParent(nullptr);
            }
            a_v->PrimaDiChiamareFree();
        } catch (const std::exception&) {
            // Freed all the same.
        }
    };
    libera(V.FView_Prenotazione_Aggiungi.get());
    libera(V.FView_Prenotazione_Scheda.get());
    libera(V.FView_MostraPO_PiuPO_SelezionaUnaPO.get());
    libera(V.FView_Copia.get());
    libera(V.FViewSelezionaDateDaCalendario.get());
    for (auto& v : V.FVisteLaterali) libera(v.get());
    // This frame is only disconnected: its callbacks capture the window and must not run any more.
    if (V.FView_BookingDirectCmd) {
        V.FView_BookingDirectCmd->FOnCloseProc = nullptr;
        V.FView_BookingDirectCmd->FOnSaveProc = nullptr;
    }
    // The borrowed wizard is given back now; the other views stay owned by the struct and are
    // freed with it.
    V.FView_Prenotazione_Aggiungi.reset();
}

int32_t TForm_StatoSpiaggia::Rientri() const { return FViste ? FViste->FRientri : 0; }

const TSpotDisplacement_Highlight* TForm_StatoSpiaggia::SpotDisplacement() const {
    return FViste ? FViste->FSpotDisplacement.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Caption

void TForm_StatoSpiaggia::Titolo_Aggiorna() {
    // The caption is refreshed from creation, from connection changes and after a change of beach.
    // A failure while its parts are gathered is only logged, so none of these is broken by a
    // missing title.
    try {
        setWindowTitle(TStatoSpiaggia_Titolo::Componi(TStatoSpiaggia_Titolo::Raccogli(Spiaggia())));
    } catch (const std::exception& e) {
        Log(u"[BeachView] Caption ERROR "_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Requests

bool TForm_StatoSpiaggia::ViewAddBooking_EnqueueCmd(bool a_usaDateDaCOPIA, const QString& a_cellaId, int32_t a_numeroDiGG,
                                                    TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    // The command takes the date before the number of days, while this method takes the days first
    // and the date last. Keep this in mind when adding an argument, since a number passed in the
    // wrong place may still convert silently.
    return CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
        int32_t(VA::va_PrenotazioneAggiungi), a_usaDateDaCOPIA, a_cellaId, a_data, a_numeroDiGG, a_porzione));
}

bool TForm_StatoSpiaggia::ViewSelectOneBooking_EnqueueCmd() {
    Log(u"[BeachView] EnqueueCmd \"OpenBookingView\".. "_s);
    (void)CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_SelectOneBooking>(
        int32_t(VA::va_PrenotazioneScheda_SelezionaDaElencoDiPO), QString(), 0, 0));
    // True says that the request was taken care of, not that the queue accepted it: the queue's
    // own answer is dropped. ViewBookingDetail_EnqueueCmd does the same.
    return true;
}

bool TForm_StatoSpiaggia::ViewBookingDetail_EnqueueCmd(const QString& a_bookingId, const QString& a_spotId,
                                                       TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    Log(QStringLiteral("[BeachView] EnqueueCmd (cmd id %1) ShowBookingDetailView BookingId: %2, SpotID: %3, Date: %4 (%5)..")
            .arg(2)
            .arg(a_bookingId, a_spotId, FormatDateTime(u"ddddd"_s, a_data))
            .arg(int(a_porzione)));
    (void)CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_EditBooking>(int32_t(VA::va_PrenotazioneScheda),
                                                                                   a_bookingId, a_spotId, a_data, a_porzione));
    return true;
}

bool TForm_StatoSpiaggia::BookingDirectCmd_EnqueueCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId) {
    // The last touched spot and the observed period are read now, when the command is queued, so
    // the item keeps the values of the moment of the request even if it runs later.
    return CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_Booking_DirectCmd>(
        int32_t(VA::va_BookingDirectCmd), a_bookingId, a_cmdId, FSelezione->UltimaCellaToccata(), FPeriodo->OsservatoDa(), FPeriodo->OsservatoA()));
}

bool TForm_StatoSpiaggia::VistaLaterale_EnqueueCmd(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    return CmdQueue_EnqueueCmd(Comando_DiTipo(a_tipo));
}

bool TForm_StatoSpiaggia::Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const {
    // Both the factory and the question must be configured. With a factory but no question the
    // view counts as missing, and its buttons and commands do nothing.
    return FDip.VistaLaterale && FDip.VistaLaterale_Esiste && FDip.VistaLaterale_Esiste(a_tipo);
}

// ---------------------------------------------------------------------------------------------
// Command dispatch

void TForm_StatoSpiaggia::CmdQueue_CloseCmdState(int32_t& a_state) { FCodaComandi->CmdQueue_CloseCmdState(a_state); }

int32_t TForm_StatoSpiaggia::Viste_CmdQueue_Esegui(const std::shared_ptr<TCmdQueueItemBase>& a_cmd) {
    // Runs one queued command. 1 means that it was taken on and stays open until its state is
    // closed; 0 that its view is not available or there was nothing to do, with no state kept; -1
    // that it is not one handled here, which includes the add-booking command when no wizard is
    // configured. The furniture grid's print passes on the answer of its own role.
    auto& V = *FViste;
    TRientro rientro(V);
    const int32_t stato = a_cmd->FCmdInterlockedState;
    // This number alone decides the static casts below. An item whose id does not belong to its
    // class would be read as the wrong type, so the id and the class must be kept together
    // wherever items are made.
    const TCmdQueueItemId id = TCmdQueueItemId(a_cmd->FCmdId);
    TL tipo = TL::Cerca;
    switch (id) {
        case TCmdQueueItemId::cmdqiid_OpenView_CreateBooking: {
            if (!FDip.VistaAggiungiPO) return -1;  // the window's own request seam
            auto* c = static_cast<TCmdQueueItem_OpenView_CreateBooking*>(a_cmd.get());
            // Stored before the call, because the wizard's methods close the command through this
            // field, and the call may already fail or return early.
            FViewAddBooking_CmdInterlockedState = stato;
            MostraPagina_Prenota_UnaCella_UnGiornoOPorzione(c->FusaDateDaCOPIA, c->FcellaId, c->FnumeroDiGG, c->Fporzione,
                                                           c->Fdata);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_OpenView_EditBooking: {
            auto* c = static_cast<TCmdQueueItem_OpenView_EditBooking*>(a_cmd.get());
            if (!FDip.VistaScheda) {
                Messaggio(u"La scheda della prenotazione non è disponibile in questa versione."_s);
                return 0;
            }
            V.FViewBookingDetail_CmdInterlockedState = stato;
            ViewBookingDetail_Show_FromCmd_2(c->FBookingId);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_OpenView_SelectOneBooking:
            if (!FDip.VistaSceltaPO) {
                Log(u"[BeachView] OpenBookingView EXIT View not available."_s);
                return 0;
            }
            V.FView_SelectOneBooking_CmdInterlockedState = stato;
            View_MostraPO_PiuPO_SelezionaUnaPO_Mostra();
            return 1;
        case TCmdQueueItemId::cmdqiid_OpenView_BookingDirectCmd: {
            auto* c = static_cast<TCmdQueueItem_OpenView_Booking_DirectCmd*>(a_cmd.get());
            // Check-in and check-out need no panel of their own: the quick-change role takes over
            // both the command and its state. The other direct commands open the panel.
            if (c->FBookingCmdId == MsgID::bvssmid_Booking_CheckIn || c->FBookingCmdId == MsgID::bvssmid_Booking_CheckOut) {
                FCambiStato->DaComando(stato, c->FBookingId, c->FBookingCmdId);  // held until the change ends
                return 1;
            }
            V.FViewBookingDirectCmd_CmdInterlockedState = stato;
            ViewBookingDirectCmd_Show_FromCmd(c->FBookingId, c->FBookingCmdId);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_PrintGrigliaArredi: return FBarraLaterale->GrigliaArredi_Stampa_FromCmd(stato);
        default: break;
    }
    if (Tipo_DiComando(id, tipo)) {
        // Asked again although most buttons ask before queuing: the side menu and the drop-down's
        // search, statistics and overall-view entries queue without asking.
        if (!Vista_Esiste(tipo)) {
            Log(QStringLiteral("[BeachView] View %1 not available.").arg(int(tipo)));
            return 0;
        }
        V.FVistaLaterale_CmdInterlockedState[Indice(tipo)] = stato;
        VistaLaterale_LeggiPoiMostra(tipo);
        return 1;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Full-window views and the covers

void TForm_StatoSpiaggia::Vista_Mostra(QWidget* a_w) {
    if (!a_w) return;
    // setParent hides a widget, so show has to come last. The parent is changed only when needed,
    // since a reused view is usually still a child of the window.
    if (a_w->parentWidget() != this) a_w->setParent(this);
    a_w->setGeometry(rect());
    a_w->raise();
    a_w->show();
}

void TForm_StatoSpiaggia::Vista_Nascondi(QWidget* a_w) {
    if (!a_w) return;
    // Hidden but left as a child, so that a reused view keeps its place in the window. Whoever
    // frees a view takes it out of the window separately.
    a_w->hide();
    a_w->lower();
}

namespace Form_StatoSpiaggia_Viste_Unit_detail {
void Centra(QWidget* a_finestra, QWidget* a_w, int a_altezza) {
    if (!a_w) return;
    if (a_w->parentWidget() != a_finestra) a_w->setParent(a_finestra);
    // The height is a wish, the window the limit. In a window of 1000 by 600, a widget 300 wide
    // with a wished height of 650 becomes 360 by 600 and is placed at x 320, y 0.
    const int h = std::min(a_altezza, a_finestra->height());
    const int w = std::min(std::max(a_w->width(), 360), a_finestra->width());
    a_w->setGeometry((a_finestra->width() - w) / 2, (a_finestra->height() - h) / 2, w, h);
    a_w->raise();
    a_w->show();
}
}  // namespace Form_StatoSpiaggia_Viste_Unit_detail

void TForm_StatoSpiaggia::BeforeFullScreen() {
    auto& V = *FViste;
    Log(u"[BeachView] BeforeFullScren .."_s);
    // Read before the bitmap is freed below: without an image the scrollable area may shrink, and
    // the scroll bars would then give a position cut down to the smaller range.
    V.FSaveVP = QPoint(ImageViewer1->horizontalScrollBar()->value(), ImageViewer1->verticalScrollBar()->value());
    V.FSaveBitmapScale = FZoom;
    ImageViewer1->setEnabled(false);
    // The map's bitmap is freed while it is hidden; closing the view draws it again.
    FBitmapPreparataPerSpiaggiaId.clear();
    // The name of the prepared beach is emptied together with the image, so nothing takes the
    // empty bitmap for a drawing of that beach. Readers of the name fall back to FSpiaggiaId when
    // it is empty.
    FBitmap = QImage();
    Mappa_ImpostaZoom(FZoom);
}

void TForm_StatoSpiaggia::DopoLaChiusuraDiUnaViewFullScreen() {
    auto& V = *FViste;
    // The counterpart of BeforeFullScreen, also called on the failure paths of the show methods.
    // Its own errors are only logged, because the callers still have to close their command after
    // it.
    FViewApertaEnum = VA::va_Nessuna;
    try {
        ImageViewer1->setEnabled(true);
        // Draw, then zoom, then scroll. A scroll bar cuts a value down to its present range:
        // setting 300 while the range is still 0 to 0 would leave 0 and lose the saved position.
        Spiaggia_Ridisegna();
        Mappa_ImpostaZoom(V.FSaveBitmapScale);
        ImageViewer1->horizontalScrollBar()->setValue(V.FSaveVP.x());
        ImageViewer1->verticalScrollBar()->setValue(V.FSaveVP.y());
        // The viewer may move it while it lays itself out.
        const QPoint vp = V.FSaveVP;
        // The position travels by value, because another view opened within these 50 ms would
        // overwrite FSaveVP.
        TTimerOneShot::Start(50, this, [this, vp] {
            ImageViewer1->horizontalScrollBar()->setValue(vp.x());
            ImageViewer1->verticalScrollBar()->setValue(vp.y());
        });
        // The stored tap belongs to the viewer as it was before the view opened. Once it is
        // forgotten, Cella_RettangoloCallout works out the callout's place from the present zoom
        // instead of the old tap.
        FSelezione->UltimaCellaToccata_Pulisci();
        Callout_MostraPerCella(FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId());
    } catch (const std::exception& e) {
        Log(u"[BeachView] AfterFullScreen ERROR "_s + ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::ShowOpaque() {
    RichiedeMainThread("ShowOpaque");
    auto& V = *FViste;
    Log(u"[BeachView] ShowOpaque.."_s);
    // This semi-transparent panel is separate from rOpaqueScreen, with its own controller and none
    // of the fade states below. It is made on first use and kept; the booking chooser and the
    // direct commands stand in front of it.
    if (!V.FRettangoloSemitrasparenteDiAttesa_Controller) {
        V.FRettangoloSemitrasparenteDiAttesa_Controller = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
        V.FRettangoloSemitrasparenteDiAttesa_Controller->SetColor(0x33A0D0A0);
    }
    V.FRettangoloSemitrasparenteDiAttesa_Controller->MostraAttesa(this, false, true, false);
}

void TForm_StatoSpiaggia::HideOpaque() {
    RichiedeMainThread("HideOpaque");
    Log(u"[BeachView] HideOpaque.."_s);
    if (FViste->FRettangoloSemitrasparenteDiAttesa_Controller) FViste->FRettangoloSemitrasparenteDiAttesa_Controller->NascondiAttesa();
}

bool TForm_StatoSpiaggia::OpaqueSemitrasparente_Visibile() const {
    const auto& c = FViste->FRettangoloSemitrasparenteDiAttesa_Controller;
    // Three steps, because the controller appears with the first ShowOpaque and its layout may be
    // null too.
    return c && c->Layout() && c->Layout()->isVisible();
}

int32_t TForm_StatoSpiaggia::OpaqueScreen_Stato() const { return FViste->FOpaqueScreenAnimationState; }

void TForm_StatoSpiaggia::OpaqueScreen_Mostra() {
    RichiedeMainThread("OpaqueScreen_Mostra");
    auto& V = *FViste;
    // Shows the cover at once, without a fade. Stopping the animation and raising the generation
    // keep a running fade from changing the opacity or hiding the cover afterwards.
    V.FOpaqueAnim->stop();
    ++V.FOpaqueGenerazione;
    V.rOpaqueScreen->setGeometry(rect());
    V.rOpaqueScreen->raise();
    V.FOpaqueEffect->setOpacity(1);
    V.rOpaqueScreen->show();
    V.FOpaqueScreenAnimationState = 1;
}

void TForm_StatoSpiaggia::OpaqueScreen_AnimaIngresso() {
    RichiedeMainThread("OpaqueScreen_AnimaIngresso");
    auto& V = *FViste;
    // Nothing to do when the cover is visible or already fading in, so callers need not ask first.
    // A cover that is fading out is turned round.
    switch (V.FOpaqueScreenAnimationState) {
        case 1:
        case 2: return;
        case 0:
        case 3: break;
        default: throw Exception(u"Error Message"_s);
    }
    // Only a hidden cover starts from zero and gets its place: OpaqueScreen_NascondiSubito left it
    // one pixel large outside the window. A cover caught while fading out keeps its size and its
    // present opacity.
    if (V.FOpaqueScreenAnimationState == 0) {
        V.FOpaqueEffect->setOpacity(0);
        V.rOpaqueScreen->setGeometry(rect());
        V.rOpaqueScreen->show();
    }
    V.rOpaqueScreen->raise();
    V.rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // From a fade-out too: the new generation keeps that fade's end from hiding the cover.
    V.FOpaqueScreenAnimationState = 2;
    V.FOpaqueAnim->stop();
    // Starting from the present opacity avoids a flash: a fade-out caught at 0.4 goes on from 0.4
    // to 1.
    V.FOpaqueAnim->setStartValue(V.FOpaqueEffect->opacity());
    V.FOpaqueAnim->setEndValue(1.0);
    V.FOpaqueAnim->start();
    // Taken after the start, so it is the newest number. If a hide or another fade raises it
    // within 210 ms, this timer no longer matches and leaves the state alone.
    const int32_t gen = ++V.FOpaqueGenerazione;
    TTimerOneShot::Start(210, this, [this, gen] {
        if (FViste->FOpaqueGenerazione == gen && FViste->FOpaqueScreenAnimationState == 2) FViste->FOpaqueScreenAnimationState = 1;
    });
}

void TForm_StatoSpiaggia::OpaqueScreen_Nascondi(bool a_animato) {
    RichiedeMainThread("OpaqueScreen_Nascondi");
    auto& V = *FViste;
    // Without animation the cover goes away from any state, even when it is already hidden; only
    // the animated way looks at the state first.
    if (!a_animato) {
        OpaqueScreen_NascondiSubito();
        return;
    }
    switch (V.FOpaqueScreenAnimationState) {
        case 0:
        case 3: return;
        case 1:
        case 2: break;
        default: throw Exception(u"Error Message"_s);
    }
    V.FOpaqueScreenAnimationState = 3;
    // From the first moment of the fade-out taps pass through to the map, so the user need not
    // wait for the cover to vanish.
    V.rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    V.FOpaqueAnim->stop();
    V.FOpaqueAnim->setStartValue(V.FOpaqueEffect->opacity());
    V.FOpaqueAnim->setEndValue(0.0);
    V.FOpaqueAnim->start();
    const int32_t gen = ++V.FOpaqueGenerazione;
    TTimerOneShot::Start(210, this, [this, gen] {
        auto& W = *FViste;
        // Both tests are needed for the reverse case: a new fade-in during these 210 ms changes
        // the generation and the state, and hiding now would remove a cover that was just asked
        // for again.
        if (W.FOpaqueGenerazione != gen || W.FOpaqueScreenAnimationState != 3) return;
        OpaqueScreen_NascondiSubito();
    });
}

void TForm_StatoSpiaggia::OpaqueScreen_NascondiSubito() {
    RichiedeMainThread("OpaqueScreen_NascondiSubito");
    auto& V = *FViste;
    V.FOpaqueAnim->stop();
    // Raised here as well, so a timer still pending from an earlier fade finds another number and
    // does nothing.
    ++V.FOpaqueGenerazione;
    V.FOpaqueScreenAnimationState = 0;
    V.rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    V.rOpaqueScreen->hide();
    V.rOpaqueScreen->lower();
    V.FOpaqueEffect->setOpacity(0);
    // Parked as a single pixel outside the window. Each later showing sets the geometry again, so
    // this size is never seen.
    V.rOpaqueScreen->setGeometry(-2, -2, 1, 1);
    ImageViewer1->viewport()->update();
}

bool TForm_StatoSpiaggia::OpaqueScreen_IsVisible() const {
    // A cover that is fading in counts as visible, one that is fading out does not, matching what
    // a tap meets in each case.
    const int32_t s = FViste->FOpaqueScreenAnimationState;
    if (s < 0 || s > 3) throw Exception(u"Error Message"_s);
    return s == 1 || s == 2;
}

void TForm_StatoSpiaggia::rOpaqueScreenClick() {
    auto& V = *FViste;
    // First match wins: the tour, the pop-ups, the drop-down, the date menu, the calendar, the cover itself.
    if (FSovrapposizioni->IstruzioniIniziali_Visibile()) {
        FSovrapposizioni->IstruzioniIniziali_Nascondi_Conferma();
        return;
    }
    // A pop-up that answers true has dealt with the tap, and nothing below it is asked. Neither
    // branch touches the cover here.
    if (V.FPopupController_DrawOptions.OpaqueScreenClicked()) return;
    if (V.FPopupController_FontOptions.OpaqueScreenClicked()) return;
    if (V.FMenuADiscesaOpzioni.Nascondi()) {
        OpaqueScreen_Nascondi(true);
        return;
    }
    if (FSovrapposizioni->MenuADiscesa_Visibile()) {
        FSovrapposizioni->MenuADiscesa_Nascondi();
        OpaqueScreen_Nascondi(true);
        return;
    }
    if (V.crSelectDateMenu->isVisible()) {
        V.crSelectDateMenu->hide();
        OpaqueScreen_Nascondi(true);
        return;
    }
    // The tap counts as cancelling: false means that the calendar's choice is not applied. The
    // close method also fades the cover out, so it is not done here.
    if (FViewApertaEnum == VA::va_SelezionaData) {
        SelezionaDateDaCalendario_Chiudi(false);
        return;
    }
    OpaqueScreen_Nascondi(true);
}

// ---------------------------------------------------------------------------------------------
// Add-booking wizard

void TForm_StatoSpiaggia::ViewAddBooking_CloseCmd() { CmdQueue_CloseCmdState(FViewAddBooking_CmdInterlockedState); }

void TForm_StatoSpiaggia::MostraPagina_Prenota_UnaCella_UnGiornoOPorzione(bool a_copia, const QString& a_cellaId,
                                                                         int32_t a_giorni, TSingoloGiorno_Porzione_Enum a_porzione,
                                                                         TDateTime a_data) {
    RichiedeMainThread("MostraPagina_Prenota_UnaCella_UnGiornoOPorzione");
    auto& V = *FViste;
    if (V.FMostraPagina_AggiungiPO_InCorso) {
        ViewAddBooking_CloseCmd();
        return;
    }
    V.FMostraPagina_AggiungiPO_InCorso = true;
    // Without a reading in progress the wizard opens within this call. Otherwise this method
    // returns and the timer below goes on, with the command still open in the queue.
    if (!FLettura->LetturaModifiche_InCorso()) {
        ViewAddBooking_Apri(a_copia, a_cellaId, a_giorni, a_porzione, a_data);
        return;
    }
    // A running incremental reading is waited for as a continuation: the wizard opens when it
    // ends, or at the latest after the wait.
    Log(u"[BeachView] AddBooking waits for ReadDiff.."_s);
    auto* t = new QTimer(this);
    // Polling keeps the event loop running, which a blocking wait on the main thread would not.
    // The arguments are copied into the timer's handler, because the command item may be gone by
    // then.
    t->setInterval(50);
    auto orologio = std::make_shared<QElapsedTimer>();
    orologio->start();
    const int32_t attesa = FDip.AttesaAggiungiPO_ms;
    connect(t, &QTimer::timeout, this, [this, t, orologio, attesa, a_copia, a_cellaId, a_giorni, a_porzione, a_data] {
        // With a wait of 5000 ms the reading is asked about 100 times at most, and then the wizard
        // opens even if it is still running. A wait of 0 opens it at the first tick, after 50 ms.
        if (FLettura->LetturaModifiche_InCorso() && orologio->elapsed() < attesa) return;
        // Stopped before anything else: should opening the wizard process events, another tick
        // would open a second one.
        t->stop();
        t->deleteLater();
        // The tick comes from the event loop, outside the command dispatch, so it is counted as a
        // handler of its own.
        TRientro rientro(*FViste);
        ViewAddBooking_Apri(a_copia, a_cellaId, a_giorni, a_porzione, a_data);
    });
    t->start();
}

void TForm_StatoSpiaggia::ViewAddBooking_Apri(bool a_copia, const QString& a_cellaId, int32_t a_giorni,
                                              TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    auto& V = *FViste;
    bool mostrata = false;
    try {
        FViewApertaEnum = VA::va_PrenotazioneAggiungi;
        // Taken before BeforeFullScreen, which empties the name of the drawn beach. The beach on
        // the bitmap wins, because that is the one the user chose the spots on.
        const QString spiaggiaId = FBitmapPreparataPerSpiaggiaId.isEmpty() ? FSpiaggiaId : FBitmapPreparataPerSpiaggiaId;
        V.FMostraPagina_AggiungiPO_InCorso = false;
        std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> w = FDip.VistaAggiungiPO ? FDip.VistaAggiungiPO(this) : nullptr;
        if (!w || !w->Widget()) throw Exception(u"Error Message"_s);
        V.FView_Prenotazione_Aggiungi = w;
        w->SetOnClose([this](bool a_salvata) { ViewAddBooking_Chiudi(a_salvata); });
        BeforeFullScreen();
        w->PreparaPerAnimazioneDiIngresso();
        Vista_Mostra(w->Widget());
        mostrata = true;
        w->AnimazioneDiAperturaTerminata();
        // In this case the dates come with the copy, so the observed period and the arguments for
        // days, portion and date are not used.
        if (a_copia) {
            // The booking prepared from the copy list, for the selected spots and their state.
            w->ImpostaDati_UsaCOPIA(spiaggiaId, V.FCelleSelezionate_StatoPO.get(), V.FCelleSelezionate_Topologia.get());
            return;
        }
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = PeriodoDiOsservazione_DaBarraSuperiore();
        // Without a period the rule gets an empty result and has to decide from the command's
        // arguments alone.
        const TPeriodoDiOsservazione_Risolvi_Result r = periodo ? periodo->Risolvi() : TPeriodoDiOsservazione_Risolvi_Result{};
        const bool tutto = V.FCelleSelezionate_StatoPO && V.FCelleSelezionate_StatoPO->GetPuoiPrenotareTuttoIlGiorno();
        // The rule weighs the requested days, spot, date and portion against the observed period
        // and against whether the selected spots are free for the whole day. The wizard receives
        // its outcome and the two summaries as plain pointers, which the window keeps owning.
        const TAggiungiPO_ImpostaDati dati = TAggiungiPO_ImpostaDati_Regola::Decidi(a_giorni, a_cellaId, a_data, a_porzione, r, tutto);
        w->ImpostaDati(dati, V.FCelleSelezionate_Topologia.get(), V.FCelleSelezionate_StatoPO.get(), spiaggiaId,
                       FPeriodo->OsservatoTuttaLaStagione());
    } catch (const std::exception& e) {
        Log(u"[BeachView] AddBooking ERROR "_s + ExceptionMessageText(e));
        Messaggio(TestoErrore(e));
        V.FMostraPagina_AggiungiPO_InCorso = false;
        if (auto w = std::move(V.FView_Prenotazione_Aggiungi)) {
            // The callback is cleared first, so that the failed wizard cannot start the close
            // handler while it is being put away.
            w->SetOnClose(nullptr);
            Vista_Nascondi(w->Widget());
            if (w->Widget()) w->Widget()->setParent(nullptr);
            // The empty function is there for its capture: it holds the last reference until the
            // next turn of the event loop, so the wizard is not destroyed while one of its own
            // methods may still be on the call stack.
            QTimer::singleShot(0, this, [w] {});
        }
        if (mostrata) DopoLaChiusuraDiUnaViewFullScreen();
        FViewApertaEnum = VA::va_Nessuna;
        ViewAddBooking_CloseCmd();
    }
}

void TForm_StatoSpiaggia::ViewAddBooking_Chiudi(bool a_salvata) {
    auto& V = *FViste;
    TRientro rientro(V);
    // Moved out at once: a second close that arrives during the steps below finds no wizard and no
    // booking to add again.
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> w = std::move(V.FView_Prenotazione_Aggiungi);
    std::unique_ptr<TPrenotazione> salvata;
    try {
        // The booking is taken over even when the wizard reports no save; it is then simply
        // dropped at the end of this method.
        if (w) salvata = w->TakeSavedBooking();
        if (a_salvata && salvata) AggiungiPO_e_Aggiorna(std::move(salvata));
    } catch (const std::exception& e) {
        Log(u"[BeachView] AddBooking Close ERROR "_s + ExceptionMessageText(e));
        Messaggio(TestoErrore(e));
    }
    // A try of its own, so an error while the booking is being added still leaves the wizard
    // hidden and the map restored.
    try {
        if (w) {
            w->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(w->Widget());
            w->AnimazioneDiUscitaTerminata();
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] HIDE AddBookingView ERROR "_s + ExceptionMessageText(e));
        Messaggio(TestoErrore(e));
    }
    // Given back, without the window as parent, after its own close handler has returned.
    if (w) {
        if (w->Widget()) w->Widget()->setParent(nullptr);
        QTimer::singleShot(0, this, [w] {});
    }
    DopoLaChiusuraDiUnaViewFullScreen();
    FViewApertaEnum = VA::va_Nessuna;
    V.FMostraPagina_AggiungiPO_InCorso = false;
    // Last of all, when the map is back and no view is marked as open, so the next command finds
    // the window in its normal state.
    ViewAddBooking_CloseCmd();
}

// ---------------------------------------------------------------------------------------------
// Updates of the state on show

void TForm_StatoSpiaggia::AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking) {
    RichiedeMainThread("AggiungiPO_e_Aggiorna");
    // Copied now, because the booking is moved into the reading below and the message after it
    // still needs the id.
    const QString id = a_booking ? a_booking->Id : QString();
    bool aggiunta = false;
    {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main AddBooking"_s);
        std::lock_guard<std::recursive_mutex> lk(*FLettura->Lock());
        // Only a reading of this type can take a single booking. With no result, a failed reading
        // or another type, nothing is added and the method ends with a full reading.
        auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
        if (rl && rl->FLetturaOK && a_booking) aggiunta = rl->AggiungiPO_e_AggiornaStatoOccupazione(std::move(a_booking));
        if (aggiunta) {
            // The refreshes run inside the locks, so they show exactly the state that the booking
            // was just put into. The lock is recursive, which lets them take it again.
            CelleSelezionate_Aggiorna();
            Spiaggia_Ridisegna();
            TestoSelezione_Aggiorna();
        }
    }
    if (aggiunta) {
        // Sent after the block above has released both locks, so a listener may take them in its
        // own order.
        SendBookingEditMessage(MsgID::bvssmid_AggiuntoBookingASharedData, id);
        return;
    }
    Log(u"[BeachView] LetturaStatoSpiaggia_Avvia AggiungiPO_e_Aggiorna"_s);
    FLettura->LetturaStatoSpiaggia_Avvia(u"AggiungiPO_e_Aggiorna"_s);
}

std::shared_ptr<const ICapturedStatus> TForm_StatoSpiaggia::CapturedStatus_Crea() {
    // Keeps the observed period of this moment. The save can finish later on another thread, when
    // the top bar may already show another period.
    return std::make_shared<TCapturedStatus>(PeriodoDiOsservazione_DaBarraSuperiore());
}

void TForm_StatoSpiaggia::SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId,
                                                   bool a_eliminata) {
    // Assumes the worst: only a replacement that succeeded turns this off. No shared result, a
    // refusal or an exception all lead to a complete new reading.
    bool nuovaLettura = true;
    // The mutex is shared, not borrowed: this copy keeps it alive for the whole update, which may
    // run on a pool thread.
    const std::shared_ptr<std::recursive_mutex> lock = FLettura->Lock();
    const std::weak_ptr<bool> vivo = FVivo;
    try {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main ReplaceBooking"_s);
        std::lock_guard<std::recursive_mutex> lk(*lock);
        if (uso.Result() &&
            TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(
                u"Main ReplaceBooking"_s, a_stato ? a_stato->GetUIObservationPeriodRef() : nullptr, a_bookingId, a_eliminata))
            nuovaLettura = false;
    } catch (const std::exception& e) {
        Log(u"[BeachView] ReplaceBooking ERROR "_s + ExceptionMessageText(e));
        nuovaLettura = true;
    }
    // The replacement above may run on any thread, the refresh only on the main one. A caller on
    // the main thread gets it before this method returns; for others it comes with a later turn of
    // the event loop.
    if (QThread::currentThread() == qApp->thread()) {
        SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, nuovaLettura);
        return;
    }
    QMetaObject::invokeMethod(
        qApp,
        [this, vivo, a_bookingId, a_eliminata, nuovaLettura] {
            // The call is queued on the application object, which outlives the window, so Qt would
            // not drop it. This flag is what tells whether the window may still be used.
            auto v = vivo.lock();
            if (v && *v) SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, nuovaLettura);
        },
        Qt::QueuedConnection);
}

void TForm_StatoSpiaggia::SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) {
    try {
        if (!a_nuovaLettura)
            SendBookingEditMessage(a_eliminata ? MsgID::bvssmid_EliminatoBookingDaSharedData : MsgID::bvssmid_SostituitoBookingInSharedData,
                                   a_bookingId);
        // Goes out in both cases, since the booking was saved either way. Only the message about
        // the shared data depends on the replacement having worked.
        TBeachView_SharedStateChangedMessageFactory::Send_Booking_AfterSave(a_bookingId);
        CelleSelezionate_Aggiorna();
        Spiaggia_Ridisegna();
        TestoSelezione_Aggiorna();
        // The map was redrawn above with what is there; the new reading brings the saved change
        // when it ends.
        if (a_nuovaLettura) {
            Log(u"[BeachView] LetturaStatoSpiaggia_Avvia SostituisciPO_o_Aggiorna"_s);
            FLettura->LetturaStatoSpiaggia_Avvia(u"SostituisciPO_o_Aggiorna"_s);
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] ReplaceBooking ERROR "_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Booking card and chooser of one booking

void TForm_StatoSpiaggia::ViewBookingDetail_Show_FromCmd_2(const QString& a_bookingId) {
    auto& V = *FViste;
    Log(QStringLiteral("[BeachView] ShowBookingDetailView BookingId: %1..").arg(a_bookingId));
    // Unlike the wizard, the card does not wait: during an incremental reading the command is
    // closed and the user has to ask again.
    if (FLettura->LetturaModifiche_InCorso()) {
        Log(u"[BeachView] ShowBookingDetailView ERROR ReadDiffRunning."_s);
        CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
        return;
    }
    if (a_bookingId.isEmpty()) {
        Log(u"[BeachView] ShowBookingDetailView ERROR BookingID is null."_s);
        CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
        return;
    }
    try {
        {
            std::lock_guard<std::recursive_mutex> lk(*FLettura->Lock());
            FViewApertaEnum = VA::va_PrenotazioneScheda;
        }
        if (QWidget* f = focusWidget()) f->clearFocus();
        bool creata = false;
        // The card is created once and kept for all later openings; its callbacks are therefore
        // set here and not at each showing.
        if (!V.FView_Prenotazione_Scheda) {
            Log(u"[BeachView] CreateBookingDetailView Create.."_s);
            V.FView_Prenotazione_Scheda = FDip.VistaScheda(this);
            if (!V.FView_Prenotazione_Scheda || !V.FView_Prenotazione_Scheda->Widget()) throw Exception(u"Error Message"_s);
            V.FView_Prenotazione_Scheda->SetOnClose([this](bool a_conf) { ViewBookingDetail_Chiudi(a_conf); });
            V.FView_Prenotazione_Scheda->SetOnPOSalvata([this](const QString& a_id) {
                Log(QStringLiteral("[BeachView] CreateBookingDetailView SaveProc BookingID: %1..").arg(a_id));
                // A save with the card still open updates the map behind it at once. Closing with
                // confirmation does it again, and then with the card's word on whether the booking
                // was deleted.
                SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), a_id, false);
                Log(QStringLiteral("[BeachView] CreateBookingDetailView SaveProc BookingID: %1 End.").arg(a_id));
            });
            creata = true;
        }
        BeforeFullScreen();
        const QString id = a_bookingId;
        // Holds the id by value, because a card just created is shown 80 ms later, when the
        // command's own string may be gone.
        auto mostra = [this, id] {
            auto& W = *FViste;
            // The view can have been closed during the delay; without this test the card would
            // come up over a map that was already restored.
            if (!W.FView_Prenotazione_Scheda || FViewApertaEnum != VA::va_PrenotazioneScheda) return;
            Log(u"[BeachView] ShowBookingDetailView(Int).."_s);
            Vista_Mostra(W.FView_Prenotazione_Scheda->Widget());
            W.FView_Prenotazione_Scheda->Aggiorna(id, W.FCelleSelezionate_StatoPO.get(), FSpiaggiaId, FPeriodo->OsservatoTuttaLaStagione());
            W.FView_Prenotazione_Scheda->PreparaPerAnimazioneDiIngresso();
            W.FView_Prenotazione_Scheda->AnimazioneDiAperturaTerminata();
            Log(u"[BeachView] ShowBookingDetailView(Int) End."_s);
        };
        if (creata) TTimerOneShot::Start(80, this, mostra);
        else mostra();
    } catch (const std::exception& e) {
        Log(u"[BeachView] ShowBookingDetailView ERROR "_s + ExceptionMessageText(e));
        Messaggio(TestoErrore(e));
        DopoLaChiusuraDiUnaViewFullScreen();
        FViewApertaEnum = VA::va_Nessuna;
        CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
    }
}

void TForm_StatoSpiaggia::ViewBookingDetail_Chiudi(bool a_confermato) {
    auto& V = *FViste;
    TRientro rientro(V);
    Log(QStringLiteral("[BeachView] CreateBookingDetailView CloseProc Result: %1.").arg(a_confermato ? u"True"_s : u"False"_s));
    // Stays empty unless the user confirmed. The closing message below goes out in any case, so
    // its listeners must expect an empty id.
    QString id;
    try {
        Log(u"[BeachView] HIDE BookingDetailView.."_s);
        if (IStatoSpiaggia_VistaScheda* s = V.FView_Prenotazione_Scheda.get()) {
            s->PreparaPerAnimazioneDiUscita();
            s->AnimazioneDiUscitaTerminata();
            if (a_confermato) {
                id = s->POId();
                // The outcome is read before the card is hidden, and the window's state is updated
                // first, so the map drawn on closing already has the change.
                SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), id, s->Eliminata());
            }
            Vista_Nascondi(s->Widget());
        }
    } catch (const std::exception& e) {
        // Shown, and the command is closed all the same.
        Log(u"[BeachView] HIDE BookingDetailView ERROR "_s + ExceptionMessageText(e));
        Messaggio(TestoErrore(e));
        // The card is hidden here as well, since the error may have come before the line that
        // hides it.
        if (V.FView_Prenotazione_Scheda) Vista_Nascondi(V.FView_Prenotazione_Scheda->Widget());
    }
    SendBookingEditMessage(MsgID::bvssmid_View_BookingEdit_Closed, id);
    DopoLaChiusuraDiUnaViewFullScreen();
    FViewApertaEnum = VA::va_Nessuna;
    Log(u"[BeachView] CLOSE Cmd ShowBookingDetailView.."_s);
    CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
}

void TForm_StatoSpiaggia::View_MostraPO_PiuPO_SelezionaUnaPO_Mostra() {
    auto& V = *FViste;
    Log(u"[BeachView] OpenBookingView.."_s);
    // The summary follows the selection. With no selected spot there is nothing to choose from,
    // and the command is closed without opening anything.
    const int32_t n = V.FCelleSelezionate_Topologia ? V.FCelleSelezionate_Topologia->GetNumeroDiCelle() : 0;
    if (n == 0) {
        Log(u"[BeachView] OpenBookingView EXIT SelectedSpots=0."_s);
        CmdQueue_CloseCmdState(V.FView_SelectOneBooking_CmdInterlockedState);
        return;
    }
    try {
        Log(QStringLiteral("[BeachView] OpenBookingView SelectedSpots=%1..").arg(n));
        FViewApertaEnum = VA::va_PrenotazioneScheda_SelezionaDaElencoDiPO;
        // Unlike the card, the chooser does not last: its close handler moves it out of this
        // member, so the next opening makes a new one.
        if (!V.FView_MostraPO_PiuPO_SelezionaUnaPO) {
            V.FView_MostraPO_PiuPO_SelezionaUnaPO = FDip.VistaSceltaPO(this);
            if (!V.FView_MostraPO_PiuPO_SelezionaUnaPO) throw Exception(u"Error Message"_s);
            V.FView_MostraPO_PiuPO_SelezionaUnaPO->SetOnClose([this](bool a_conf) { View_SelectOneBooking_Chiudi(a_conf); });
        }
        ShowOpaque();
        Centra(this, V.FView_MostraPO_PiuPO_SelezionaUnaPO->Widget(), 650);
        // Passed as a plain pointer to a local object, so it is valid only during this call.
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = PeriodoDiOsservazione_DaBarraSuperiore();
        V.FView_MostraPO_PiuPO_SelezionaUnaPO->Aggiorna(V.FCelleSelezionate_Topologia.get(), V.FCelleSelezionate_StatoPO.get(),
                                                        periodo.get());
        V.FView_MostraPO_PiuPO_SelezionaUnaPO->PreparaPerAnimazioneDiIngresso();
        V.FView_MostraPO_PiuPO_SelezionaUnaPO->AnimazioneDiAperturaTerminata();
        Log(u"[BeachView] OpenBookingView End."_s);
    } catch (const std::exception& e) {
        Messaggio(TestoErrore(e));
        // Undoes what may have been shown before the failure; taking the panel away is harmless if
        // it was not reached.
        HideOpaque();
        FViewApertaEnum = VA::va_Nessuna;
        CmdQueue_CloseCmdState(V.FView_SelectOneBooking_CmdInterlockedState);
    }
}

void TForm_StatoSpiaggia::View_SelectOneBooking_Chiudi(bool a_confermato) {
    auto& V = *FViste;
    Log(QStringLiteral("[BeachView] OpenBookingView OnCloseProc Result=%1..").arg(a_confermato ? u"True"_s : u"False"_s));
    QString id;
    std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> v = std::move(V.FView_MostraPO_PiuPO_SelezionaUnaPO);
    try {
        HideOpaque();
        if (v) {
            // Read before PrimaDiChiamareFree below, after which the chooser is not asked anything
            // any more.
            if (a_confermato) id = v->Selezionata_POId();
            v->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            v->PrimaDiChiamareFree();
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] OpenBookingView Close ERROR "_s + ExceptionMessageText(e));
        Messaggio(TestoErrore(e));
    }
    if (v) {
        if (v->Widget()) v->Widget()->setParent(nullptr);
        // Turned into a shared pointer so that the timer's function can be copied. This code runs
        // inside the chooser's own close callback; freeing the chooser here would destroy the
        // function being executed.
        std::shared_ptr<IStatoSpiaggia_VistaSceltaPO> libera(std::move(v));
        QTimer::singleShot(0, this, [libera] {});
    }
    FViewApertaEnum = VA::va_Nessuna;
    Log(u"[BeachView] CLOSE Cmd \"OpenBookingView\".. "_s);
    CmdQueue_CloseCmdState(V.FView_SelectOneBooking_CmdInterlockedState);
    // The chosen booking opens through a command of its own, queued after the chooser's was
    // closed. The portion and the zero date are fillers, since the card's command uses only the
    // id. Without a choice the callout of the last selected spot comes back.
    if (!id.isEmpty()) ViewBookingDetail_EnqueueCmd(id, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    else Callout_MostraPerCella(FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId());
}

// ---------------------------------------------------------------------------------------------
// Direct booking commands

TFrame_StatoSpiaggia_BookingDirectCmd* TForm_StatoSpiaggia::BookingDirectCmdView() const { return FViste->FView_BookingDirectCmd; }

void TForm_StatoSpiaggia::ViewBookingDirectCmd_Show_FromCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId) {
    auto& V = *FViste;
    try {
        // The frame and its dependencies are made once. What belongs to one command, the callbacks
        // with the booking's id and the prepared content, is set again below each time.
        if (!V.FView_BookingDirectCmd) {
            TFrame_StatoSpiaggia_BookingDirectCmd::TDipendenze d;
            d.RepositoryController = FDip.RepositoryController;
            d.PuoModificarePrenotazioni = FDip.PuoModificarePrenotazioni;
            d.MostraMessaggio = [this](const QString& t) { Messaggio(t); };
            d.ApriLink = FDip.ApriLink;
            V.FView_BookingDirectCmd = new TFrame_StatoSpiaggia_BookingDirectCmd(this, std::move(d));
        }
        TFrame_StatoSpiaggia_BookingDirectCmd* v = V.FView_BookingDirectCmd;
        v->FOnCloseProc = [this] { ViewBookingDirectCmd_Chiudi(); };
        // The id is caught by value, so a save that ends late is still applied to the booking it
        // was made for, not to one shown since.
        v->FOnSaveProc = [this, a_bookingId](bool a_eliminata) {
            SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), a_bookingId, a_eliminata);
        };
        FViewApertaEnum = VA::va_BookingDirectCmd;
        ShowOpaque();
        Centra(this, v, 544);
        v->Prepare(a_bookingId, a_cmdId);
    } catch (const std::exception& e) {
        Messaggio(TestoErrore(e));
        // The failure path uses the normal close, which hides the frame and the panel and closes
        // the command in one place.
        ViewBookingDirectCmd_Chiudi();
    }
}

void TForm_StatoSpiaggia::ViewBookingDirectCmd_Chiudi() {
    auto& V = *FViste;
    // Errors while hiding end here, so the two lines after it always run and the command cannot
    // stay open.
    try {
        if (V.FView_BookingDirectCmd) Vista_Nascondi(V.FView_BookingDirectCmd);
        HideOpaque();
    } catch (const std::exception& e) {
        Log(u"[BeachView] HIDE BookingDirectCmd ERROR "_s + ExceptionMessageText(e));
    }
    FViewApertaEnum = VA::va_Nessuna;
    CmdQueue_CloseCmdState(V.FViewBookingDirectCmd_CmdInterlockedState);
}

// ---------------------------------------------------------------------------------------------
// Side views: search, statistics, tableau, customer lists, overall view

void TForm_StatoSpiaggia::VistaLaterale_Mostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    auto& V = *FViste;
    const int i = Indice(a_tipo);
    try {
        // Made at the first opening and kept. The close callback is set again at every showing,
        // because it is cheap and the same for all five types.
        if (!V.FVisteLaterali[i]) {
            V.FVisteLaterali[i] = FDip.VistaLaterale(a_tipo, this);
            if (!V.FVisteLaterali[i] || !V.FVisteLaterali[i]->Widget()) throw Exception(u"Error Message"_s);
        }
        IStatoSpiaggia_VistaLaterale* v = V.FVisteLaterali[i].get();
        v->SetOnClose([this, a_tipo](bool) {
            // After the view's own handler has returned.
            QTimer::singleShot(0, this, [this, a_tipo] { VistaLaterale_Chiudi(a_tipo); });
        });
        // The order keeps the map's position right: it is saved first, then the view covers the
        // map.
        BeforeFullScreen();
        FViewApertaEnum = VistaAperta_DiTipo(a_tipo);
        v->PreparaPerAnimazioneDiIngresso();
        Vista_Mostra(v->Widget());
        v->AnimazioneDiAperturaTerminata();
        // Fills the view, with a try of its own because for the customer lists it runs from a
        // timer, outside the surrounding one. An error here is told to the user and leaves the
        // view open.
        auto prepara = [this, a_tipo] {
            IStatoSpiaggia_VistaLaterale* w = FViste->FVisteLaterali[Indice(a_tipo)].get();
            // Guards the delayed run: if the user closed the view or another one opened before the
            // timer fired, there is nothing left to fill.
            if (!w || FViewApertaEnum != VistaAperta_DiTipo(a_tipo)) return;
            try {
                const std::unique_ptr<TPeriodoDiOsservazione> periodo = PeriodoDiOsservazione_DaBarraSuperiore();
                w->Prepara(FSpiaggiaId, periodo.get());
            } catch (const std::exception& e) {
                Messaggio(TestoErrore(e));
            }
        };
        // The lists are filled at the next turn of the event loop, once the view is on show.
        if (a_tipo == TL::ElencoClienti) QTimer::singleShot(0, this, prepara);
        else prepara();
    } catch (const std::exception& e) {
        Messaggio(TestoErrore(e));
        DopoLaChiusuraDiUnaViewFullScreen();
        FViewApertaEnum = VA::va_Nessuna;
        CmdQueue_CloseCmdState(V.FVistaLaterale_CmdInterlockedState[i]);
    }
}

void TForm_StatoSpiaggia::VistaLaterale_LeggiPoiMostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    RichiedeMainThread("VistaLaterale_LeggiPoiMostra");
    // The panel stays while the task reads. It is taken away first thing in the answer, whether
    // the read worked or not.
    Attesa_Mostra();
    const bool server = FDip.ModalitaServer && FDip.ModalitaServer();
    const std::shared_ptr<std::recursive_mutex> lock = FLettura->Lock();
    // The task gets copies of the functions it calls and a shared hold on the lock, so it can
    // finish even if the window goes away. The window pointer itself is looked at only back on the
    // main thread.
    const auto leggiCopia = FDip.LeggiPrenotazioneCopia;
    const auto leggiTesti = FDip.LeggiTestiPrenotazioni;
    const auto log = FDip.Log;
    QPointer<TForm_StatoSpiaggia> self(this);
    QThreadPool::globalInstance()->start([=] {
        // 1: the view opens; 0: it has nothing to show.
        uint8_t r = 1;
        QString errore;
        try {
            // The answer is ignored: texts that could not be read do not keep the view from
            // opening. An exception does, through the handler below.
            const auto testi = [&] { (void)TBeachView_CmdReads::Repository_Read_BookingTexts_Sync(server, lock.get(), leggiTesti); };
            switch (a_tipo) {
                case TL::Tableau:
                case TL::Cerca:
                case TL::VisioneComplessiva: testi(); break;
                case TL::ElencoClienti:
                case TL::Statistiche:
                    // The first pass decides. After 1 a second pass with false follows, and the
                    // statistics read the texts as well; after 2 only the texts are read; after 0
                    // nothing more is read and the view does not open.
                    r = TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(true, lock.get(), leggiCopia);
                    if (r == 1) {
                        (void)TBeachView_CmdReads::DeviCaricarePOSingoloGiorno(false, lock.get(), leggiCopia);
                        if (a_tipo == TL::Statistiche) testi();
                    } else if (r == 2) {
                        testi();
                    }
                    break;
            }
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
            // An empty text means success to the answer below, so a nameless exception gets a text
            // of its own.
            if (errore.isEmpty()) errore = u"Errore di lettura."_s;
            if (log) log(u"[BeachView] View read ERROR "_s + errore);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, a_tipo, r, errore] {
                // The guard becomes null when the window is destroyed; the test of FViste after it
                // covers a window that still exists but has no hosted views any more.
                if (!self) return;
                TForm_StatoSpiaggia* w = self.data();
                if (!w->FViste) return;
                w->Attesa_Nascondi();
                // A reference, because closing works on the stored field itself. The successful
                // way leaves it open for VistaLaterale_Chiudi.
                int32_t& stato = w->FViste->FVistaLaterale_CmdInterlockedState[Indice(a_tipo)];
                if (!errore.isEmpty()) {
                    w->Messaggio(errore);
                    w->CmdQueue_CloseCmdState(stato);
                    return;
                }
                if (r == 0) {
                    // Nothing to show is not an error, so the command ends without a message.
                    w->CmdQueue_CloseCmdState(stato);
                    return;
                }
                w->VistaLaterale_Mostra(a_tipo);
            },
            Qt::QueuedConnection);
    });
}

void TForm_StatoSpiaggia::VistaLaterale_Chiudi(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    auto& V = *FViste;
    TRientro rientro(V);
    const int i = Indice(a_tipo);
    QString apri, spot;
    TDateTime da = 0;
    int32_t giorni = 0;
    bool aggiungi = false;
    try {
        if (IStatoSpiaggia_VistaLaterale* v = V.FVisteLaterali[i].get()) {
            v->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            if (a_tipo == TL::Tableau) {
                // Both answers are read while the view is at hand and acted on only after its
                // command is closed. Opening a booking comes first; a new booking is looked at
                // only when no id was given.
                apri = v->Tableau_ApriPOId();
                if (apri.isEmpty()) aggiungi = v->Tableau_Aggiungi(spot, da, giorni);
            }
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] HIDE View ERROR "_s + ExceptionMessageText(e));
        Messaggio(TestoErrore(e));
    }
    DopoLaChiusuraDiUnaViewFullScreen();
    FViewApertaEnum = VA::va_Nessuna;
    CmdQueue_CloseCmdState(V.FVistaLaterale_CmdInterlockedState[i]);
    // Queued as a new command, not opened from here, so the side view's own command is already
    // finished.
    if (!apri.isEmpty()) {
        FSelezione->UltimaCellaToccata_Pulisci();
        ViewBookingDetail_EnqueueCmd(apri, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    } else if (aggiungi) {
        const TSpiaggia* s = Spiaggia();
        // The tableau may name a spot that this beach does not have; then no wizard opens and the
        // remembered touch is cleared.
        if (s && s->TrovaCella_perId(spot)) {
            // No finger touched the map here, so the spot is remembered without a tap position,
            // and the callout is placed from the present zoom.
            FSelezione->UltimaCellaToccata_ImpostaSenzaTocco(spot);
            Callout_MostraPerCella(spot);
            // The time of day is dropped, since the wizard is asked for whole days.
            ViewAddBooking_EnqueueCmd(false, spot, giorni, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, DateOf(da));
        } else {
            FSelezione->UltimaCellaToccata_Pulisci();
        }
    }
    // Closing the overall view recomputes the occupancy of the observed period.
    if (a_tipo == TL::VisioneComplessiva) SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), QString(), false);
}

// ---------------------------------------------------------------------------------------------
// Copy view and the quick check-in

void TForm_StatoSpiaggia::View_Copia_Mostra() {
    auto& V = *FViste;
    // The copy view does not come through the command queue, so there is no state to close and
    // each refusal can just return.
    if (FLettura->LetturaModifiche_InCorso()) return;
    int32_t codice = 0;
    // The code tells why the selection cannot be copied, and the same class turns it into the text
    // for the user.
    if (!TCopia_Controllo::PuoiEseguire(V.FCelleSelezionate_StatoPO.get(), codice)) {
        Messaggio(TCopia_Controllo::Messaggio(codice));
        return;
    }
    if (!FDip.VistaCopia) {
        Messaggio(u"La copia della prenotazione non è disponibile in questa versione."_s);
        return;
    }
    try {
        FViewApertaEnum = VA::va_Copia;
        if (!V.FView_Copia) {
            V.FView_Copia = FDip.VistaCopia(this);
            if (!V.FView_Copia || !V.FView_Copia->Widget()) throw Exception(u"Error Message"_s);
            V.FView_Copia->SetOnClose([this](bool a_conf) { View_Copia_Chiudi(a_conf); });
        }
        // Shown without BeforeFullScreen: the map's bitmap stays in memory behind it, which is why
        // closing this view neither redraws the map nor restores its position.
        Vista_Mostra(V.FView_Copia->Widget());
        V.FView_Copia->ImpostaModello(V.FCelleSelezionate_StatoPO.get());
        V.FView_Copia->PreparaPerAnimazioneDiIngresso();
        V.FView_Copia->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        Messaggio(TestoErrore(e));
        FViewApertaEnum = VA::va_Nessuna;
    }
}

void TForm_StatoSpiaggia::View_Copia_Chiudi(bool a_confermato) {
    auto& V = *FViste;
    // Taken out of the member, so each opening makes a fresh view. It lives on in the timer below
    // until its close callback has returned.
    std::unique_ptr<IStatoSpiaggia_VistaCopia> v = std::move(V.FView_Copia);
    try {
        if (v) {
            v->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            v->PrimaDiChiamareFree();
        }
    } catch (const std::exception& e) {
        Messaggio(TestoErrore(e));
    }
    if (v) {
        if (v->Widget()) v->Widget()->setParent(nullptr);
        std::shared_ptr<IStatoSpiaggia_VistaCopia> libera(std::move(v));
        QTimer::singleShot(0, this, [libera] {});
    }
    FViewApertaEnum = VA::va_Nessuna;
    // The callout comes back only after cancelling.
    if (!a_confermato) Callout_MostraPerCella(FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId());
}

void TForm_StatoSpiaggia::AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId) {
    if (a_bookingId.isEmpty()) {
        Messaggio(u"Nessuna prenotazione indicata."_s);
        return;
    }
    Log(u"[BeachView] Command: Delete booking."_s);
    // Taken on the main thread at the moment of the request: the task may not read the top bar,
    // and the user may change the period while it runs.
    const std::shared_ptr<const ICapturedStatus> stato = CapturedStatus_Crea();
    auto factory = FDip.RepositoryController;
    const std::weak_ptr<bool> vivo = FVivo;
    // The window's pointer travels with the task but is used only in the queued answer, after the
    // check that the window is still alive.
    QThreadPool::globalInstance()->start([this, factory, stato, a_bookingId, vivo] {
        QString testo;
        bool modificata = false, eliminata = false;
        try {
            auto ctrl = factory ? factory() : nullptr;
            QString errore;
            // What happens depends on the booking as it is stored now, not on the state drawn on
            // the map, which may be older. Without a copy nothing is changed and the reason
            // becomes the message.
            const std::unique_ptr<TPrenotazione> attuale = ctrl ? ctrl->LeggiPODalRepository_Copia(a_bookingId, errore) : nullptr;
            if (!attuale) {
                testo = errore.isEmpty() ? u"La prenotazione non è stata modificata."_s : errore;
            } else if (attuale->Stato() == TPOTipo_Enum::POTipo_Occupazione) {
                // Freeing an occupied spot checks the guest out: the booking and its payments stay.
                const std::shared_ptr<ISaveBookingResult> esito =
                    ctrl->ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(a_bookingId);
                // A missing result counts as a failure just like an unsuccessful one; the result's
                // own text is preferred when there is one.
                if (!esito || !esito->GetSuccess())
                    testo = esito && !esito->GetErrorMessage().isEmpty() ? esito->GetErrorMessage()
                                                                        : u"La prenotazione non è stata modificata."_s;
                else {
                    modificata = true;
                    testo = u"Occupazione terminata."_s;
                }
            } else if (attuale->Stato() == TPOTipo_Enum::POTipo_Prenotazione) {
                // A booking not yet arrived is deleted, as its question said.
                if (ctrl->Repository_Delete(a_bookingId, errore)) {
                    // Both flags matter to the update: a finished occupation sets only modificata
                    // and the booking is replaced on the map, a deletion sets both and it is
                    // removed.
                    modificata = eliminata = true;
                    testo = u"Prenotazione eliminata."_s;
                } else {
                    testo = errore.isEmpty() ? u"La prenotazione non è stata eliminata."_s : errore;
                }
            } else {
                // Neither occupied nor booked: nothing is written, and the user is told so.
                testo = u"La prenotazione non è stata modificata."_s;
            }
        } catch (const std::exception& e) {
            testo = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, stato, a_bookingId, testo, modificata, eliminata] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                // Update first, message after: the message may wait for the user, and the map
                // should already be right behind it. After a failure the map is left as it is.
                if (modificata) SostituisciPO_o_Aggiorna(stato, a_bookingId, eliminata);
                Messaggio(testo);
            },
            Qt::QueuedConnection);
    });
}

// ---------------------------------------------------------------------------------------------
// Drop-down menu

void TForm_StatoSpiaggia::MenuADiscesa_Esegui(int32_t a_voce) {
    RichiedeMainThread("MenuADiscesa_Esegui");
    TRientro rientro(*FViste);
    try {
        // The focus is taken from the entry and from the menu before it is hidden, so a later key
        // press does not trigger the hidden button again.
        if (QToolButton* b = FSovrapposizioni->MenuADiscesa_Pulsante(a_voce)) b->clearFocus();
        if (FSovrapposizioni->MenuADiscesa()) FSovrapposizioni->MenuADiscesa()->clearFocus();
        FSovrapposizioni->MenuADiscesa_Nascondi();
        switch (a_voce) {
            case 0:
                // The only entry with a fade; the others that remove the cover do it at once.
                OpaqueScreen_Nascondi(true);
                VistaLaterale_EnqueueCmd(TL::Cerca);
                break;
            case 1:
                OpaqueScreen_Nascondi(false);
                VistaLaterale_EnqueueCmd(TL::Statistiche);
                break;
            case 2:
                OpaqueScreen_Nascondi(false);
                VistaLaterale_EnqueueCmd(TL::VisioneComplessiva);
                break;
            case 3:
                OpaqueScreen_Nascondi(false);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_Tableau);
                break;
            case 4:
                OpaqueScreen_Nascondi(false);
                // Entries 4 and 7 send the same command, and this switch decides whether it opens
                // the lists or prints the drawing. It is set before the command each time, so a
                // value left by an earlier print does not count.
                FSovrapposizioni->MenuADiscesa_StampaBitmapSpiaggia(false);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_ElencoClientiHtmlBrowser);
                break;
            case 5: FSovrapposizioni->IstruzioniIniziali_Avvia(); break;  // over the cover as it is
            case 6:
                OpaqueScreen_Nascondi(false);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_PrintGrigliaArredi);
                break;
            case 7:
                // The lists command prints the drawing instead of opening its view.
                OpaqueScreen_Nascondi(false);
                FSovrapposizioni->MenuADiscesa_StampaBitmapSpiaggia(true);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_ElencoClientiHtmlBrowser);
                break;
            // The cover is left in place: the options panel asks for it, and
            // OpaqueScreen_AnimaIngresso does nothing when it is already visible.
            case 8: UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_PopupOpzioni); break;
            default: Log(QStringLiteral("[BeachView] Menu entry %1 not available.").arg(a_voce)); break;
        }
    } catch (const std::exception& e) {
        // The text is shown without the general error sentence used by the views.
        Messaggio(ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Date menu and calendar

QWidget* TForm_StatoSpiaggia::SelectDateMenu() const { return FViste->crSelectDateMenu; }
bool TForm_StatoSpiaggia::SelectDateMenu_Visibile() const { return FViste->crSelectDateMenu->isVisible(); }
const TSelectDateMenu_Dati& TForm_StatoSpiaggia::SelectDateMenu_Dati() const { return FViste->FDateMenu; }

void TForm_StatoSpiaggia::SelectDateMenu_Mostra() {
    RichiedeMainThread("SelectDateMenu_Mostra");
    auto& V = *FViste;
    // Computed at every showing, because the window can stay open past midnight and the weekend,
    // next week and the season depend on the day.
    V.FDateMenu = TSelectDateMenu_Calcolo::Calcola();
    const TSelectDateMenu_Dati& m = V.FDateMenu;
    auto* b = V.FDateMenu_Pulsanti;
    b[0]->setToolTip(FormatDateTime(u"ddddd"_s, m.Ieri));
    b[2]->setToolTip(FormatDateTime(u"ddddd"_s, m.Domani));
    b[3]->setText(m.ThisSaturday_Testo);
    // A day the calculation does not offer stays visible but cannot be tapped, so the grid keeps
    // its shape.
    b[3]->setEnabled(m.ThisSaturday_Abilitato);
    b[4]->setText(m.ThisSunday_Testo);
    b[4]->setEnabled(m.ThisSunday_Abilitato);
    V.txtSelectDateMenu_NextWeek_Header->setText(m.NextWeek_Header);
    b[5]->setText(m.NextWeek_Mon_Testo);
    b[6]->setText(m.NextWeek_Sat_Testo);
    b[7]->setText(m.NextWeek_Sun_Testo);
    b[9]->setText(m.Season_Testo);
    b[9]->setEnabled(m.Season_Abilitato);
    OpaqueScreen_AnimaIngresso();
    // The size is worked out after the texts are set, and the menu is brought back to the centre,
    // because hiding it moves it out of the window. It is raised last, above the cover that the
    // fade-in has just raised.
    V.crSelectDateMenu->adjustSize();
    V.crSelectDateMenu->move((width() - V.crSelectDateMenu->width()) / 2, 50);
    V.crSelectDateMenu->raise();
    V.crSelectDateMenu->show();
}

void TForm_StatoSpiaggia::SelectDateMenu_Click(int32_t a_pulsante) {
    const TSelectDateMenu_Dati& m = FViste->FDateMenu;
    switch (a_pulsante) {
        // Dates count in days, so subtracting 1.0 goes back one day and DateOf drops the hours:
        // 45000.6 becomes 44999.6 and then 44999. The clock is read at the click, not when the
        // menu was shown.
        case 0: SelectDateMenu_Hide_Period(DateOf(TClock::Now() - 1.0), 0); break;
        case 1: SelectDateMenu_Hide_Period(TClock::Today(), 0); break;
        case 2: SelectDateMenu_Hide_Period(DateOf(TClock::Now() + 1.0), 0); break;
        case 3: SelectDateMenu_Hide_Period(m.ThisSaturday, 0); break;
        case 4: SelectDateMenu_Hide_Period(m.ThisSunday, 0); break;
        case 5: SelectDateMenu_Hide_Period(m.NextWeek_Mon, 0); break;
        case 6: SelectDateMenu_Hide_Period(m.NextWeek_Sat, 0); break;
        case 7: SelectDateMenu_Hide_Period(m.NextWeek_Sun, 0); break;
        // The one button besides the season that gives a real period: from next week's Monday to
        // its Sunday. The single days pass 0 as their end.
        case 8: SelectDateMenu_Hide_Period(m.NextWeek_Mon, m.NextWeek_Sun); break;
        case 9: SelectDateMenu_Hide_Period(m.Season_Da, m.Season_A); break;
        default: SelectDateMenu_Hide_Period(0, 0); break;  // "Annulla"
    }
}

void TForm_StatoSpiaggia::SelectDateMenu_Hide_Period(TDateTime a_da, TDateTime a_a) {
    // Hidden, behind the rest and out of the window, keeping its size.
    QFrame* menu = FViste->crSelectDateMenu;
    menu->hide();
    menu->lower();
    // A menu 300 wide goes to x -400, fully outside with a margin of 100. The next showing places
    // it again.
    menu->move(-(menu->width() + 100), -(menu->height() + 100));
    OpaqueScreen_Nascondi(true);
    // Zero as the start is how the cancel button arrives here: the menu and the cover are gone and
    // the period stays as it was.
    if (a_da <= 0) return;
    // Waits for the cover's fade of 200 ms, so loading the new period does not make it stutter. An
    // end of 0 means a single day.
    TTimerOneShot::Start(200, this, [this, a_da, a_a] {
        if (a_a > 0) PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
        else PeriodoDiOsservazione_Imposta_Giorno(a_da);
    });
}

void TForm_StatoSpiaggia::SelezionaDateDaCalendario_Mostra() {
    RichiedeMainThread("SelezionaDateDaCalendario_Mostra");
    auto& V = *FViste;
    if (FLettura->LetturaModifiche_InCorso() || !FDip.VistaCalendario) return;
    try {
        // The calendar will change the observed period, so the selection is dropped and the mode
        // goes back to a single spot before it opens, even if the user then cancels.
        CelleSelezionate_Deseleziona(true);
        ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = PeriodoDiOsservazione_DaBarraSuperiore();
        V.FSelezionaDataDaCalendario_Model =
            periodo ? TCalendarPeriodModelHelper::CreatePeriodAsCalendarModel(periodo.get()) : nullptr;
        // Without a period there is no model to show; a calendar left from an earlier opening is
        // put away instead.
        if (!V.FSelezionaDataDaCalendario_Model) {
            if (V.FViewSelezionaDateDaCalendario) Vista_Nascondi(V.FViewSelezionaDateDaCalendario->Widget());
            return;
        }
        if (!V.FViewSelezionaDateDaCalendario) {
            V.FViewSelezionaDateDaCalendario = FDip.VistaCalendario(this);
            if (!V.FViewSelezionaDateDaCalendario || !V.FViewSelezionaDateDaCalendario->Widget())
                throw Exception(u"Error Message"_s);
            V.FViewSelezionaDateDaCalendario->SetOnClose([this](bool a_conf) {
                // The close is delayed to the next turn of the event loop, after the calendar's
                // own handler has returned. A tap on the cover closes it directly, because there
                // no calendar code is running.
                QTimer::singleShot(0, this, [this, a_conf] { SelezionaDateDaCalendario_Chiudi(a_conf); });
            });
        }
        V.FViewSelezionaDateDaCalendario->ImpostaModello(V.FSelezionaDataDaCalendario_Model);
        FViewApertaEnum = VA::va_SelezionaData;
        // The cover is raised first and the calendar after it by Centra; the other way round it
        // would lie under the cover.
        OpaqueScreen_AnimaIngresso();
        Centra(this, V.FViewSelezionaDateDaCalendario->Widget(), 730);
        V.FViewSelezionaDateDaCalendario->PreparaPerAnimazioneDiIngresso();
        V.FViewSelezionaDateDaCalendario->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        Messaggio(TestoErrore(e));
        FViewApertaEnum = VA::va_Nessuna;
    }
}

void TForm_StatoSpiaggia::SelezionaDateDaCalendario_Chiudi(bool a_confermato) {
    auto& V = *FViste;
    try {
        if (a_confermato && V.FViewSelezionaDateDaCalendario) {
            // No choice is possible even with confirmation, and then the period stays. The choice
            // is kept as the model and applied to the top bar.
            if (auto scelta = V.FViewSelezionaDateDaCalendario->Scelta()) {
                V.FSelezionaDataDaCalendario_Model = scelta;
                FPeriodo->PeriodoDiOsservazione_Applica(*scelta, true, u"SelezionaDateDaCalendario_UtenteHaPremutoPulsanteModale"_s);
            }
        }
    } catch (const std::exception& e) {
        Messaggio(TestoErrore(e));
    }
    OpaqueScreen_Nascondi(true);
    // Hidden, not freed: the next opening reuses it with a new model.
    if (V.FViewSelezionaDateDaCalendario) {
        V.FViewSelezionaDateDaCalendario->PreparaPerAnimazioneDiUscita();
        Vista_Nascondi(V.FViewSelezionaDateDaCalendario->Widget());
        V.FViewSelezionaDateDaCalendario->AnimazioneDiUscitaTerminata();
    }
    FViewApertaEnum = VA::va_Nessuna;
    Callout_MostraPerCella(FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId());
}

// ---------------------------------------------------------------------------------------------
// Messages

void TForm_StatoSpiaggia::UIMessage_Listener(const TStatoSpiaggia_UI_Message& a_msg) {
    TRientro rientro(*FViste);
    try {
        // Each element passes through both steps. The three highlight elements do nothing in the
        // first one, because they need the message's data, which only this method has.
        UIMessage_ExecuteCmd_FromUIElement(a_msg.FFromElement);
        switch (a_msg.FFromElement) {
            case TStatoSpiaggia_UI_Element::ssuie_Draw_Highlight_by_ColorId: Evidenzia_PerColore(a_msg.FColorId); break;
            case TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList:
                Evidenzia_RigaListino(a_msg.FSpotEntityKind, a_msg.FRowIndexBase1);
                break;
            case TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel: Evidenzia_Pulisci(); break;
            default: break;
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] UIMessage ERROR "_s + ExceptionMessageText(e));
        Messaggio(ExceptionMessageText(e));
    }
}

void TForm_StatoSpiaggia::UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element a_element) {
    using E = TStatoSpiaggia_UI_Element;
    auto& V = *FViste;
    switch (a_element) {
        case E::ssuie_Pulsante_SelezionaUno: ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true); break;
        case E::ssuie_Pulsante_SelezionaPiu: ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::PiuCelle, true); break;
        case E::ssuie_Pulsante_RimuoviSelezione: CelleSelezionate_Deseleziona(true); break;
        case E::ssuie_Pulsante_MostraNascondiCalloutSelezione:
            // Works as a switch on the callout of the selection. Either way the top bar's
            // information is refreshed afterwards.
            if (FSelezione->CalloutCellaSelezionata_Aperto()) {
                FSelezione->CalloutCellaSelezionata_Nascondi();
            } else {
                // The map's own callout of the selection, and the hosted one where it exists.
                FSelezione->CalloutCellaSelezionata_Aggiorna();
                Callout_MostraPerCella(FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId());
            }
            FPeriodo->BarraSuperiore_StatoInfo_Aggiorna();
            break;
        case E::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI: FPeriodo->BarraSuperiore_PeriodoModificato(); break;
        case E::ssuie_Pulsante_SelezionaDataDaCalendario: SelezionaDateDaCalendario_Mostra(); break;
        case E::ssuie_Pulsante_Cerca:
            if (V.FPulsanteCerca_ClickInCorso || !Vista_Esiste(TL::Cerca)) break;
            V.FPulsanteCerca_ClickInCorso = true;
            TTimerOneShot::Start(30, this, [this] {
                // The timer runs after the listener has returned, so its try no longer covers this
                // call. The flag is released after the catch, so a failed search does not lock the
                // button.
                try {
                    VistaLaterale_EnqueueCmd(TL::Cerca);
                } catch (const std::exception& e) {
                    Log(u"[BeachView] Search ERROR "_s + ExceptionMessageText(e));
                }
                FViste->FPulsanteCerca_ClickInCorso = false;
            });
            break;
        case E::ssuie_Pulsante_MenuADiscesa_AltoDestra:
            // Shown a moment later, once the handler of the button that sent the message is
            // finished.
            TTimerOneShot::Start(40, this, [this] {
                try {
                    FSovrapposizioni->MenuADiscesa_Mostra();
                } catch (const std::exception& e) {
                    Log(u"[BeachView] Menu ERROR "_s + ExceptionMessageText(e));
                }
            });
            break;
        case E::ssuie_Pulsante_SelectDateMenu_Show:
            // Queued, so the menu opens after the sender of the message has returned. The same
            // holds for the two period changes below.
            QMetaObject::invokeMethod(this, [this] { SelectDateMenu_Mostra(); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_SelectDate_Today:
            QMetaObject::invokeMethod(this, [this] { PeriodoDiOsservazione_Imposta_Giorno(TClock::Today()); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_SelectDate_Season:
            QMetaObject::invokeMethod(this, [this] { FPeriodo->PeriodoDiOsservazione_Imposta_Stagione(); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_Tableau:
            if (Vista_Esiste(TL::Tableau)) VistaLaterale_EnqueueCmd(TL::Tableau);
            break;
        case E::ssuie_Pulsante_ElencoClientiHtmlBrowser:
            if (Vista_Esiste(TL::ElencoClienti)) VistaLaterale_EnqueueCmd(TL::ElencoClienti);
            break;
        case E::ssuie_Pulsante_PrintGrigliaArredi: FBarraLaterale->GrigliaArredi_EnqueueCmd(); break;
        // The delay lets the button's own handler end first; closing may lead to the window being
        // destroyed, and with it the button that is still handling its click.
        case E::ssuie_Pulsante_ChiudiViewStatoSpiaggia: TTimerOneShot::Start(30, this, [this] { CloseView(); }); break;
        case E::ssuie_Pulsante_PopupOpzioni:
            // The options panel over the cover; a tap on the cover closes both.
            if (FUIDisableCount == 0 && !FSpiaggiaId.isEmpty() &&
                V.FMenuADiscesaOpzioni.Mostra(this, FSpiaggiaId, FDisegnoInfo->FCfg.get())) {
                // Reached only when the panel could be shown. The cover rises above everything, so
                // the panel has to be raised again after it or it would be dimmed and out of
                // reach.
                OpaqueScreen_AnimaIngresso();
                if (QWidget* c = V.FMenuADiscesaOpzioni.Contenitore()) c->raise();
            }
            break;
        case E::ssuie_Pulsante_MostraNascondiMenuLaterale: FMenuLaterale->MenuLaterale_MostraNascondi(); break;
        // The big selection pop-up comes with its own screen.
        case E::ssuie_Pulsante_NumeroDiCelleSelezionate: Log(QStringLiteral("[BeachView] UI element %1 not available.").arg(int(a_element))); break;
        case E::ssuie_Draw_Highlight_by_ColorId:
        case E::ssuie_Draw_SpotEntityKind_RowPriceList:
        case E::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel: break;  // the listener runs them after this
    }
}

bool TForm_StatoSpiaggia::Viste_MenuLaterale(const TStatoSpiaggia_MenuLaterale_Message& a_msg) {
    namespace M = StatoSpiaggia_MenuIdViste;
    // True means that the entry was recognised, also when it failed and the user saw a message;
    // false leaves the message to the caller. This way an error here is not followed by a second
    // handling.
    try {
        switch (a_msg.MenuItemId()) {
            case M::kCerca: VistaLaterale_EnqueueCmd(TL::Cerca); return true;
            case M::kStatistiche: VistaLaterale_EnqueueCmd(TL::Statistiche); return true;
            case M::kTableau: VistaLaterale_EnqueueCmd(TL::Tableau); return true;
            case M::kElenchi: VistaLaterale_EnqueueCmd(TL::ElencoClienti); return true;
            case M::kGrigliaArredi: FBarraLaterale->GrigliaArredi_EnqueueCmd(); return true;
            case M::kChiudi: CloseView(); return true;
            case StatoSpiaggia_MenuId::kColore:
                // Save, reload, redraw: the drawing uses the loaded options, so without the reload
                // the map would be drawn in the old colour. The font size below follows the same
                // steps.
                TBeachView_SharedState_DrawOptionsCfgHelper::SaveTheme(FSpiaggiaId, a_msg.FColor);
                DrawOptions_Ricarica();
                Spiaggia_Ridisegna();
                return true;
            case M::kFontSize:
                TBeachView_SharedState_DrawOptionsCfgHelper::SaveFontSizePerc(FSpiaggiaId, a_msg.FFontSizePerc);
                DrawOptions_Ricarica();
                Spiaggia_Ridisegna();
                return true;
            case M::kCambiaSpiaggia:
                // The selected ids belong to the beach being left, so they go first; no refresh is
                // asked for, because the new beach is drawn right after. The caption follows last,
                // since it names the beach on show.
                CelleSelezionate_Deseleziona(false);
                TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(a_msg.FSpiaggiaIdSelezionata);
                (void)CaricaTopologia(a_msg.FSpiaggiaIdSelezionata, true);
                Titolo_Aggiorna();
                return true;
            case M::kSpostamenti_Si:
            case M::kSpostamenti_No:
            case M::kSpostamenti_Inverti:
                // Yes and no set the value whatever it was, so repeating them changes nothing; the
                // third entry turns it round.
                FDraw_SpotDisplacements = a_msg.MenuItemId() == M::kSpostamenti_Si  ? true
                                          : a_msg.MenuItemId() == M::kSpostamenti_No ? false
                                                                                    : !FDraw_SpotDisplacements;
                Spiaggia_Ridisegna();
                return true;
            case M::kOpaqueScreen_Mostra: OpaqueScreen_Mostra(); return true;
            case M::kOpaqueScreen_Nascondi: OpaqueScreen_Nascondi(false); return true;
            case StatoSpiaggia_MenuId::kDrawOptionsPopup: DrawOptionsPopup_Commuta(); return true;
            case StatoSpiaggia_MenuId::kFontOptionsPopup: FontOptionsPopup_Commuta(); return true;
            default: return false;
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] SideMenu ERROR "_s + ExceptionMessageText(e));
        Messaggio(ExceptionMessageText(e));
        return true;
    }
}

bool TForm_StatoSpiaggia::Viste_RichiestaPrenotazione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg) {
    using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
    // Translates a panel's request into a command or a view. False means that the action is not
    // handled here and the caller has to deal with it, as with the add-booking requests.
    switch (a_msg.FAzione) {
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda:
            Log(u"[BeachView] ShowBookingDetailView(Msg).."_s);
            ViewBookingDetail_EnqueueCmd(a_msg.FPOId, a_msg.FCellaId, a_msg.FPorzione, a_msg.FData);
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds:
            ViewSelectOneBooking_EnqueueCmd();
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa: FastSetBookingCheckIn(a_msg.FPOId); return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia: View_Copia_Mostra(); return true;
        case A::Messaggio_StatoCellaALato_ApriCalendario:
            // Opened after the panel's own handler has returned.
            TTimerOneShot::Start(20, this, [this] { SelezionaDateDaCalendario_Mostra(); });
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow: FCambiStato->NoShow_Conferma(FSelezione->SetNoShowCapturedData().get()); return true;
        default: return false;
    }
}

void TForm_StatoSpiaggia::SharedState_Listener(const TBeachView_SharedStateChangedMessage& a_msg) {
    if (QThread::currentThread() != qApp->thread()) {
        // Handled on the main thread, with a copy of what it carries.
        QString id;
        // The message belongs to its sender and is gone when this call returns, so the booking's
        // id is copied out now and a new message is built from it on the main thread.
        const bool conId = TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id);
        const MsgID code = a_msg.FMsgID;
        const std::weak_ptr<bool> vivo = FVivo;
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, code, id, conId] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                const TBeachView_SharedStateChangedMessage m(code, conId ? std::make_unique<TBeachView_MsgData_BookingEdit>(id)
                                                                          : nullptr);
                // Calls this same method again; now on the main thread, the test at the top lets
                // it through.
                SharedState_Listener(m);
            },
            Qt::QueuedConnection);
        return;
    }
    try {
        QString id;
        switch (a_msg.FMsgID) {
            case MsgID::bvssmid_Booking_Edit:
                if (TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id))
                    ViewBookingDetail_EnqueueCmd(id, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
                break;
            case MsgID::bvssmid_Booking_CheckIn:
            case MsgID::bvssmid_Booking_CheckOut:
            case MsgID::bvssmid_Booking_Tel:
            case MsgID::bvssmid_Booking_Email:
            case MsgID::bvssmid_Booking_Delete:
                // The five direct commands share one way: the message id itself travels in the
                // command and decides later what is done. A message without a booking id is
                // ignored.
                if (TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id)) BookingDirectCmd_EnqueueCmd(id, a_msg.FMsgID);
                break;
            case MsgID::bvssmid_HighlightSpots: {
                QString testo;
                const QStringList* sl = nullptr;
                if (TBeachView_MsgData_HighlightSpots::Resolve(a_msg.MsgData(), testo, sl) && sl) {
                    // Centring happens only for a single spot; the highlight is drawn for all of
                    // them.
                    Viewport_CentraSuCellaSeUnica(*sl);
                    Evidenzia_DaElenco(*sl);
                }
                break;
            }
            case MsgID::bvssmid_HighlightSpots_Remove: Evidenzia_Pulisci(); break;
            case MsgID::bvssmid_SpotDisplacement_Selected:
            case MsgID::bvssmid_SpotDisplacement_Deselected:
                if (FViste->FSpotDisplacement) FViste->FSpotDisplacement->SpotDisplacement_AggiornaEvidenziazione();
                break;
            case MsgID::bvssmid_BeachView_ImageViewer_ZoomChanged:
                // The spots' rectangles grow and shrink with the zoom, so the ping has to start
                // again at their new places.
                if (FViste->FSpotDisplacement) FViste->FSpotDisplacement->SpotDisplacement_RiavviaPing();
                break;
            case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_Visible:
            case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_NotVisible:
            case MsgID::bvssmid_SpotDisplacement_Selected_SetDone_Confirm: FBarraLaterale->SharedState(a_msg); break;
            default: break;
        }
    } catch (const std::exception& e) {
        Log(u"[BeachView] SharedState ERROR "_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Selected spots, callout, centring

const TInformazioniTopologia_PiuCelle* TForm_StatoSpiaggia::CelleSelezionate_Topologia() const {
    return FViste ? FViste->FCelleSelezionate_Topologia.get() : nullptr;
}

const TStatoPO_PiuCelle_UnGiorno* TForm_StatoSpiaggia::CelleSelezionate_StatoPO() const {
    return FViste ? FViste->FCelleSelezionate_StatoPO.get() : nullptr;
}

void TForm_StatoSpiaggia::CelleSelezionate_Riepiloghi_Aggiorna() {
    if (!FViste) return;
    auto& V = *FViste;
    // Empty ids are left out, so both summaries are built from the same list and agree on the
    // number of spots.
    QStringList ids;
    for (const QString& id : CelleSelezionate())
        if (!id.isEmpty()) ids << id;
    V.FCelleSelezionate_Topologia->Aggiorna(FTopologyModel_Weak, ids);
    {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[CREATE INFO]"_s);
        std::lock_guard<std::recursive_mutex> lk(*FLettura->Lock());
        TBeachView_ReadResult* res = uso.Result();
        // Any missing part empties the state instead of keeping the old one, so a panel never
        // shows bookings of a reading that has failed.
        if (res && res->FLetturaOK && res->StatoPerSelezione() && FTopologyModel_Weak && Spiaggia()) {
            // Taken third, after the other two, because the state is built from the bookings
            // themselves. The other methods here that need all three keep this order, which rules
            // out a deadlock between them.
            std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
            V.FCelleSelezionate_StatoPO->Crea(ids, res->StatoPerSelezione(), FTopologyModel_Weak, nullptr);
        } else {
            V.FCelleSelezionate_StatoPO->Clear();
        }
    }
    // With what is in now; bookings still on the server come later and this runs again.
    if (!ids.isEmpty()) (void)CelleSelezionate_PrenotazioniCaricate();
}

bool TForm_StatoSpiaggia::CelleSelezionate_PrenotazioniInLettura() const {
    return FViste && FViste->FPrenotazioniSelezione_InLettura;
}

bool TForm_StatoSpiaggia::CelleSelezionate_PrenotazioniCaricate(std::function<void()> a_poi) {
    // True means that the caller can go on now, and then a_poi is not called: the caller does its
    // work itself. False means that a read is running and a_poi will run when it ends. Errors and
    // readings that came complete answer true, so a caller never waits for nothing.
    RichiedeMainThread("CelleSelezionate_PrenotazioniCaricate");
    if (!FViste) return true;
    auto& V = *FViste;
    // While the last read's outcome is being handled the selection works with what came.
    if (V.FPrenotazioniSelezione_Arrivate) return true;
    if (V.FPrenotazioniSelezione_InLettura) {
        // One read at a time: later callers join the one that is running, and the check after its
        // end looks at spots selected meanwhile.
        if (a_poi) V.FPrenotazioniSelezione_Poi.push_back(std::move(a_poi));
        return false;
    }
    const QStringList sel = CelleSelezionate();
    TLetturaStatoSpiaggiaNelPeriodo_Risultato::TDaCaricare mancanti;
    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* lettura = nullptr;
    QString token;
    try {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] SelectionBookings"_s);
        std::lock_guard<std::recursive_mutex> lk(*FLettura->Lock());
        auto* res = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Valido());
        // Only a reading computed on the server can arrive without its bookings; for the others
        // there is nothing to fetch.
        if (!res || !res->Lettura() || !res->Lettura()->DeserializzatoDaCalcoloSulServer) return true;
        std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
        mancanti = res->Lettura()->PrenotazioniDaCaricare(sel);
        // The address is remembered only to recognise the reading later. Since a new one could be
        // placed at the same address, its token is kept as well.
        lettura = res->Lettura();
        token = lettura->Token_ClientRequestRest;
    } catch (const std::exception& e) {
        Log(u"[BeachView] SelectionBookings ERROR "_s + ExceptionMessageText(e));
        return true;
    }
    if (mancanti.Celle.isEmpty()) return true;
    if (a_poi) V.FPrenotazioniSelezione_Poi.push_back(std::move(a_poi));
    V.FPrenotazioniSelezione_InLettura = true;
    Log(QStringLiteral("[BeachView] SelectionBookings read %1 of %2 spots..").arg(mancanti.PrenotazioniId.size()).arg(mancanti.Celle.size()));
    // Read on a pool task with no lock held; put in on the main thread in one short step.
    const auto leggi = FDip.LeggiPrenotazioneCopia;
    const auto log = FDip.Log;
    const std::weak_ptr<bool> vivo = FVivo;
    // The three locks were released at the end of the block above, so a slow server holds up
    // neither the drawing nor a new reading. The window's pointer is used only in the queued
    // answer.
    QThreadPool::globalInstance()->start([this, vivo, leggi, log, mancanti, lettura, token] {
        // Shared, because the function queued to the main thread must be copyable and the bookings
        // themselves are not.
        auto copie = std::make_shared<std::vector<std::unique_ptr<TPrenotazione>>>();
        bool tutte = true;
        // One failure does not stop the others: what could be read is still delivered, and the
        // failed ids are written to the log.
        for (const QString& id : mancanti.PrenotazioniId) {
            QString errore;
            std::unique_ptr<TPrenotazione> b;
            try {
                if (leggi) b = leggi(id, errore);
            } catch (const std::exception& e) {
                errore = ExceptionMessageText(e);
            }
            if (b) {
                copie->push_back(std::move(b));
            } else {
                tutte = false;
                if (log) log(QStringLiteral("[BeachView] SelectionBookings ERROR %1 %2").arg(id, errore));
            }
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, mancanti, lettura, token, copie, tutte] {
                auto v = vivo.lock();
                if (!v || !*v || !FViste) return;
                auto& V = *FViste;
                try {
                    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] SelectionBookings"_s);
                    std::lock_guard<std::recursive_mutex> lk(*FLettura->Lock());
                    // Only into the reading they were read for: a newer one starts with none in.
                    auto* res = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Valido());
                    // The stored address is compared first and read only when it is that of the
                    // valid reading, so a freed one is never touched. If one of three bookings
                    // failed, the two that came are put in with an empty list of spots, so no spot
                    // passes for complete.
                    if (res && res->Lettura() == lettura && lettura->Token_ClientRequestRest == token)
                        (void)res->MettiPrenotazioniCaricate(tutte ? mancanti.Celle : QStringList(), std::move(*copie));
                } catch (const std::exception& e) {
                    Log(u"[BeachView] SelectionBookings ERROR "_s + ExceptionMessageText(e));
                }
                copie->clear();
                // Both flags change before the refresh: the read is over, and its outcome is being
                // handled.
                V.FPrenotazioniSelezione_InLettura = false;
                V.FPrenotazioniSelezione_Arrivate = true;
                std::vector<std::function<void()>> poi;
                // The list is emptied before its functions run, so one that asks for another read
                // does not change the list being walked through.
                poi.swap(V.FPrenotazioniSelezione_Poi);
                try {
                    // First the summaries, then the right box and the callout that are made from
                    // them, and the waiting callers last, so those find everything up to date.
                    CelleSelezionate_Riepiloghi_Aggiorna();
                    RiquadroADestra_Pagina();
                    // An open callout was made with what was in before: it tells the bookings now.
                    if (FSelezione->CalloutCellaSelezionata_Aperto()) FSelezione->CalloutCellaSelezionata_Aggiorna();
                    for (auto& f : poi)
                        if (f) f();
                } catch (const std::exception& e) {
                    Messaggio(ExceptionMessageText(e));
                }
                // Tested again, because a continuation may have led to the window's views being
                // released.
                if (FViste) FViste->FPrenotazioniSelezione_Arrivate = false;
                // The selection may have moved on to other spots meanwhile (spots whose read just
                // failed are tried again only with those, so a server that is down is not asked
                // over and over).
                if (!FViste) return;
                const QStringList ora = CelleSelezionate();
                // Read for A and B, with B and C selected now: C was not in the request, so the
                // method runs again. If C's bookings are already in, that call finds nothing
                // missing and starts no read.
                if (std::any_of(ora.begin(), ora.end(), [&](const QString& c) { return !c.isEmpty() && !mancanti.Celle.contains(c); }))
                    (void)CelleSelezionate_PrenotazioniCaricate();
            },
            Qt::QueuedConnection);
    });
    return false;
}

namespace Form_StatoSpiaggia_Viste_Unit_detail {
// What the viewer shows now: its zoom, no image offset, canvas scale 1 (the taps' own conversion).
TouchXY_to_CanvasXY_Result ToccoOrigine(float a_zoom) {
    TouchXY_to_CanvasXY_Result t;
    // Stands in for a real tap, so the geometry functions can be used without one. The fields not
    // set here keep their defaults.
    t.RisultatoValido = true;
    t.Zoom = a_zoom;
    t.BitmapCanvasScale = 1;
    return t;
}
}  // namespace Form_StatoSpiaggia_Viste_Unit_detail

bool TForm_StatoSpiaggia::Cella_RettangoloCallout(const QString& a_cellaId, QRectF& a_r) const {
    const TSpiaggia* s = Spiaggia();
    const TCellaNelSettore* c = s ? s->TrovaCella_perId(a_cellaId) : nullptr;
    if (!c || !FDisegnoInfo) return false;
    // The tap just made on this spot, else the viewer as it is now.
    const TouchXY_to_CanvasXY_Result t = FSelezione->UltimaCellaToccata_E(a_cellaId) ? FSelezione->UltimaCellaToccata_Tocco() : ToccoOrigine(FZoom);
    a_r = TBeachView_MappaGeometria::Cella_RettangoloCallout(*FDisegnoInfo->FConvertitoreMetriPixels, t, *c,
                                                             float(devicePixelRatioF()));
    return true;
}

bool TForm_StatoSpiaggia::Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const {
    const TSpiaggia* s = Spiaggia();
    const TCellaNelSettore* c = s ? s->TrovaCella_perId(a_cellaId) : nullptr;
    if (!c || !FDisegnoInfo) return false;
    // Uses the viewer as it is now and never the stored tap: centring and the ping concern spots
    // that nobody may have touched.
    a_r = TBeachView_MappaGeometria::Cella_RettangoloCentratura(*FDisegnoInfo->FConvertitoreMetriPixels, ToccoOrigine(FZoom), *c);
    return true;
}

void TForm_StatoSpiaggia::Callout_MostraPerCella(const QString& a_cellaId) {
    // The hosted callout is optional; without it this method does nothing, which is why the other
    // methods call it freely after closing a view.
    if (a_cellaId.isEmpty() || !FDip.MostraCalloutCella) return;
    QRectF r;
    if (!Cella_RettangoloCallout(a_cellaId, r)) return;
    // The summary is empty when no valid reading is at hand; a callout would have no bookings to
    // tell.
    if (FViste && FViste->FCelleSelezionate_StatoPO && FViste->FCelleSelezionate_StatoPO->GetNumeroDiCelle() == 0) return;
    // Into the viewer's own coordinates.
    r.translate(-ImageViewer1->horizontalScrollBar()->value(), -ImageViewer1->verticalScrollBar()->value());
    // Scrolling has been taken off: a left edge at 900 on the map, with the scroll bar at 700, is
    // passed on as 200.
    FDip.MostraCalloutCella(r, a_cellaId);
}

void TForm_StatoSpiaggia::Viewport_CentraSuCellaSeUnica(const QStringList& a_ids) {
    // With several spots no single position suits them all, so the map stays where it is.
    if (a_ids.size() != 1) return;
    for (const QString& id : a_ids)
        if (!id.isEmpty()) {
            (void)Viewport_CentraSuCella(id);
            return;
        }
}

bool TForm_StatoSpiaggia::Viewport_CentraSuCella(const QString& a_cellaId) {
    QRectF r;
    if (!Cella_Rettangolo(a_cellaId, r)) return false;
    // Needs the size of the viewport and not of the whole viewer, whose frame and scroll bars do
    // not show the map.
    Viewport_Anima(TBeachView_MappaGeometria::Viewport_PerCentrare(r, float(ImageViewer1->viewport()->width()),
                                                                    float(ImageViewer1->viewport()->height())));
    return true;
}

void TForm_StatoSpiaggia::Viewport_Anima(QPointF a_target) {
    RichiedeMainThread("Viewport_Anima");
    auto* a = FViste->FViewportAnim;
    // Stopped first, then started from where the scroll bars are now: a second request during a
    // movement changes its direction without a jump.
    a->stop();
    const float s = float(devicePixelRatioF());
    const QPointF t(TBeachView_MappaGeometria::Allinea(float(a_target.x()), s), TBeachView_MappaGeometria::Allinea(float(a_target.y()), s));
    a->setStartValue(QPointF(ImageViewer1->horizontalScrollBar()->value(), ImageViewer1->verticalScrollBar()->value()));
    a->setEndValue(t);
    a->start();
}

bool TForm_StatoSpiaggia::Viewport_Animazione_InCorso() const {
    return FViste->FViewportAnim->state() == QAbstractAnimation::Running;
}

int32_t TForm_StatoSpiaggia::Viewport_Animazione_DurataMs() const { return FViste->FViewportAnim->duration(); }

// ---------------------------------------------------------------------------------------------
// Highlights

QStringList TForm_StatoSpiaggia::Evidenziati() const { return FViste->FEvidenziati; }

void TForm_StatoSpiaggia::Evidenzia_Pulisci() {
    // The drawing's table and the copy in FEvidenziati always change together, and the redraw
    // comes after both, because only it makes the change visible.
    FDisegnoInfo->Dict_SpotId_Int_Clear();
    FViste->FEvidenziati.clear();
    Spiaggia_Ridisegna();
}

void TForm_StatoSpiaggia::Evidenzia_DaElenco(const QStringList& a_ids) {
    // Replaces the former highlight. An empty list is allowed and leaves no spot highlighted.
    FDisegnoInfo->Dict_SpotId_Int_SetSpotIdsFromStringList(&a_ids);
    FViste->FEvidenziati = a_ids;
    Spiaggia_Ridisegna();
}

void TForm_StatoSpiaggia::Evidenzia_PerColore(int32_t a_colorId) {
    QStringList sl;
    // Tells apart two cases that both leave the list empty. A valid period without a spot of that
    // colour clears the old highlight; without a valid reading the highlight on show stays.
    bool valido = false;
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main Highlight"_s);
        TBeachView_ReadResult* res = uso.Valido();
        const TPeriodoDiOsservazione* periodo = res ? res->PeriodoDisegno() : nullptr;
        if (res && periodo) {
            const TPeriodoDiOsservazione_Risolvi_Result r = periodo->Risolvi();
            if (r.Valido) {
                std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
                sl = TBeachView_Evidenzia::SpotIds_PerColore(res->Bookings(), a_colorId, r);
                valido = true;
            }
        }
    }
    // Outside the block, so the redraw runs after the shared result and the bookings have been
    // released.
    if (valido) Evidenzia_DaElenco(sl);
}

void TForm_StatoSpiaggia::Evidenzia_RigaListino(int32_t a_spotEntityKind, int32_t a_rowIndexBase1) {
    // The ids must belong to the beach on the bitmap. Only while no bitmap is prepared does the
    // current beach stand in for it.
    const QString beach = FBitmapPreparataPerSpiaggiaId.isEmpty() ? FSpiaggiaId : FBitmapPreparataPerSpiaggiaId;
    const QStringList* sl =
        TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(beach, a_rowIndexBase1, TIconeArea_Insieme_TipoEnum(a_spotEntityKind));
    // A row unknown to the cache gives a null list, which is treated as empty: the earlier
    // highlight goes away.
    Evidenzia_DaElenco(sl ? *sl : QStringList());
}

// ---------------------------------------------------------------------------------------------
// Option pop-ups

void TForm_StatoSpiaggia::DrawOptionsPopup_Commuta() {
    // A switch: the same button shows the pop-up and hides it. It is placed at that button, or
    // without an anchor when the bottom bar does not exist, and works on the configuration that
    // the drawing uses.
    auto& c = FViste->FPopupController_DrawOptions;
    if (c.IsVisible()) c.Hide();
    // Only over a drawing of a beach of the topology.
    else if (!FBitmap.isNull() && Spiaggia())
        (void)c.Show(FView_BarraComandiInferiore ? FView_BarraComandiInferiore->sbtnPopupOpzioni : nullptr, Spiaggia(),
                      FDisegnoInfo->FCfg.get());
}

void TForm_StatoSpiaggia::FontOptionsPopup_Commuta() {
    auto& c = FViste->FPopupController_FontOptions;
    if (c.IsVisible()) c.Hide();
    // Only over a drawing of a beach of the topology.
    else if (!FBitmap.isNull() && Spiaggia())
        (void)c.Show(FView_BarraComandiInferiore ? FView_BarraComandiInferiore->sbtnPopupFont : nullptr, Spiaggia(),
                      FDisegnoInfo->FCfg.get());
}

bool TForm_StatoSpiaggia::DrawOptionsPopup_Visibile() const { return FViste->FPopupController_DrawOptions.IsVisible(); }
bool TForm_StatoSpiaggia::FontOptionsPopup_Visibile() const { return FViste->FPopupController_FontOptions.IsVisible(); }
QWidget* TForm_StatoSpiaggia::DrawOptionsPopup() const { return FViste->FPopupController_DrawOptions.View(); }
QWidget* TForm_StatoSpiaggia::FontOptionsPopup() const { return FViste->FPopupController_FontOptions.View(); }
bool TForm_StatoSpiaggia::OpzioniMenu_Visibile() const { return FViste->FMenuADiscesaOpzioni.IsVisible(); }
TFrame_StatoSpiaggia_Opzioni* TForm_StatoSpiaggia::OpzioniMenu() const { return FViste->FMenuADiscesaOpzioni.View(); }

// ---------------------------------------------------------------------------------------------
// Right box: the page of one selected spot

void TForm_StatoSpiaggia::RiquadroADestra_UnaCella_Aggiorna() {
    // Throws instead of moving to the main thread, since callers expect the page to be up to date
    // when this returns.
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread."_s);
    const int n = FDisegnoInfo ? FDisegnoInfo->FCelleSelezionate->Count() : 0;
    // The page describes exactly one spot; with none or several it is hidden but kept for the next
    // single selection.
    if (n != 1) {
        if (FView_UnaCella_UnGiorno) FView_UnaCella_UnGiorno->hide();
        return;
    }
    // Made on first use and placed right under the right box, with a stretch of 1 so that it takes
    // the free height.
    if (!FView_UnaCella_UnGiorno) {
        FView_UnaCella_UnGiorno = new TFrame_StatoCella_GiornoOPorzione(lyStatoCella_Destra);
        FView_UnaCella_UnGiorno->ImpostaBordiArrotondati(false);
        if (auto* l = qobject_cast<QVBoxLayout*>(lyStatoCella_Destra->layout()))
            l->insertWidget(l->indexOf(FRiquadroADestra) + 1, FView_UnaCella_UnGiorno, 1);
    }
    FView_UnaCella_UnGiorno->SetPulsanteChiudiVisibile(false);
    // The spot over the observed day, half day or period (the selection's state covers the whole
    // reading, a season maybe): its bookings there, and the day a free row would book.
    TSpiaggia* spiaggia = FTopologyModel_Weak && FTopologyModel_Weak->Spiagge() ? FTopologyModel_Weak->Spiagge()->Find(FSpiaggiaId) : nullptr;
    // A copy of the period in the top bar, so the page follows what the user is looking at now.
    const std::unique_ptr<TPeriodoDiOsservazione> periodo = PeriodoDiOsservazione_DaBarraSuperiore();
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> stato;
    if (spiaggia && periodo) {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"[BeachView] OneSpotPage"_s);
        std::lock_guard<std::recursive_mutex> lk(*FLettura->Lock());
        // Without a valid reading the state stays null, and the method leaves before touching the
        // page.
        if (TBeachView_ReadResult* res = uso.Valido()) {
            std::lock_guard<std::recursive_mutex> bl(res->BookingsLock());
            // value(0) gives an empty id for an empty selection, where plain indexing would be an
            // error.
            stato = TStatoPO_UnaCella_PiuGiorni::CreaStato(periodo.get(), CelleSelezionate().value(0), res->Bookings(), spiaggia,
                                                           QString(), QString());
        }
    }
    // Without the spot's state the page shows what it showed.
    if (!stato) return;
    // Kept in the window and not in a local variable, because the page receives only a pointer to
    // it and may use it after this method has returned.
    FUnaCella_Stato = std::move(stato);
    FView_UnaCella_UnGiorno->Aggiorna(FUnaCella_Stato.get(), FUnaCella_Stato->Spiaggia());
    FView_UnaCella_UnGiorno->show();
}
