#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

#include <QApplication>
#include "Foundation/DateTimeCore_Unit.h"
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
#include <utility>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "App/BeachView_CmdReads_Unit.h"
#include "App/BeachView_CmdQueueItems_Unit.h"
#include "Modelli/Spiaggia/BeachView_DrawOptionsCfgHelper_Unit.h"
#include "App/BeachView_FastSetParams_Unit.h"
#include "Modelli/Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Spiaggia/BeachView_MappaGeometria_Unit.h"
#include "App/BeachView_SelectDateMenu_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "App/BeachView_Titolo_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Disegno/FunzioniConversionePixels_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/ClientiElenco/StatoSpiaggia_VistaElenchi_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/StatoSpiaggia_VistaCerca_Unit.h"
#include "UI/Statistiche/StatoSpiaggia_VistaStatistiche_Unit.h"
#include "UI/ArriviPartenze/Frame_StatoSpiaggia_VisioneComplessiva_Unit.h"
#include "UI/Tableau/StatoSpiaggia_VistaTableau_Unit.h"
#include "UI/Spiaggia/Frame_ApriPO_PiuPO_SelezionaUnaPO_Unit.h"
#include "UI/Spiaggia/Frame_Copia_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaDateDaCalendario_Unit.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BookingDirectCmd_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"
#include "UI/Spiaggia/BeachView_Controller_Notification_Unit.h"
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PopupStatoGrande_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;
using VA = TStatoSpiaggia_VistaAperta_Enum;
using TL = TStatoSpiaggia_VistaLaterale_Tipo;
using MsgID = TBeachView_SharedState_MsgID;

using OSAS = TOpaqueScreeenAnimationStateEnum;

struct TStatoSpiaggia_VisteOspitate::TStato {
    int32_t FViewAddBooking_CmdInterlockedState = 0;
    bool FMostraPagina_AggiungiPO_InCorso = false;
    bool FPulsanteCerca_ClickInCorso = false;
    int32_t FView_SelectOneBooking_CmdInterlockedState = 0;
    int32_t FViewBookingDetail_CmdInterlockedState = 0;
    int32_t FViewBookingDirectCmd_CmdInterlockedState = 0;
    int32_t FVistaLaterale_CmdInterlockedState[5] = {};
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> FView_Prenotazione_Aggiungi;
    std::unique_ptr<IStatoSpiaggia_VistaScheda> FView_Prenotazione_Scheda;
    std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> FView_MostraPO_PiuPO_SelezionaUnaPO;
    std::unique_ptr<IStatoSpiaggia_VistaCopia> FView_Copia;
    std::unique_ptr<IStatoSpiaggia_VistaCalendario> FViewSelezionaDateDaCalendario;
    std::unique_ptr<IStatoSpiaggia_VistaLaterale> FVLaterali[5];
    TFrame_StatoSpiaggia_BookingDirectCmd* FView_BookingDirectCmd = nullptr;
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> FSelezionaDataDaCalendario_Model;
    QPoint FSaveVP;
    float FSaveBitmapScale = 1;
    // The selected spot's callout was open when a full-window view hid it.
    bool FCalloutDaRipristinare = false;
    QWidget* rOpaqueScreen = nullptr;
    QGraphicsOpacityEffect* FOpaqueEffect = nullptr;
    QPropertyAnimation* FOpaqueAnim = nullptr;
    TOpaqueScreeenAnimationStateEnum FOpaqueScreenAnimationState = TOpaqueScreeenAnimationStateEnum::osas_Hidden;
    int32_t FOpaqueGenerazione = 0;
    std::unique_ptr<TRettangoloSemitrasparenteDiAttesa_Controller> FRettangoloSemitrasparenteDiAttesa_Controller;
    QFrame* crSelectDateMenu = nullptr;
    QToolButton* FDateMenu_Pulsanti[11] = {};
    QLabel* txtSelectDateMenu_NextWeek_Header = nullptr;
    TSelectDateMenu_Dati FDateMenu;
    QVariantAnimation* FViewportAnim = nullptr;
    TDrawOptions_PopupController FPopupController_DrawOptions;
    TFontOptions_PopupController FPopupController_FontOptions;
    TStatoSpiaggia_MenuADiscesaOpzioni FMenuADiscesaOpzioni;
    QStringList FEvidenziati;
    std::unique_ptr<TSpotDisplacement_Highlight> FSpotDisplacement;
    std::unique_ptr<TStatoSpiaggia_PopupStatoGrande> FPopupStatoGrande;
    int32_t FSubUIMessage = -1, FSubSharedState = -1, FSubConnessione = -1;
    int32_t FProfondita = 0, FRientri = 0;
};

namespace StatoSpiaggia_VisteOspitate_Unit_detail {

// Counts a handler that starts while another of the window's handlers runs.
class TRientro {
public:
    explicit TRientro(TStatoSpiaggia_VisteOspitate::TStato& a_v) : FV(a_v) {
        if (FV.FProfondita++ > 0) ++FV.FRientri;
    }
    ~TRientro() { --FV.FProfondita; }

private:
    TStatoSpiaggia_VisteOspitate::TStato& FV;
};

int Indice(TL a_tipo) { return int(a_tipo); }

void RichiedeMainThread(const char* a_where) {
    if (QThread::currentThread() != qApp->thread()) throw Exception(u"Not UI Thread. "_s + QString::fromLatin1(a_where));
}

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

QString TestoErrore(const std::exception& e) {
    return u"Si è verificato un errore.\n\nMessaggio di errore: "_s + ExceptionMessageText(e);
}

// Calls back on every release of the mouse over the widget.
class TClickFilter : public QObject {
public:
    TClickFilter(QWidget* a_w, std::function<void()> a_fn) : QObject(a_w), FFn(std::move(a_fn)) { a_w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            FFn();
            return true;
        }
        return e->type() == QEvent::MouseButtonPress;
    }
    std::function<void()> FFn;
};

}  // namespace StatoSpiaggia_VisteOspitate_Unit_detail

using namespace StatoSpiaggia_VisteOspitate_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Creation, subscriptions and release

TStatoSpiaggia_VisteOspitate::TStatoSpiaggia_VisteOspitate(IStatoSpiaggia_Viste_Finestra& a_finestra, TDipendenze a_dip)
    : FFinestra(a_finestra), FDip(std::move(a_dip)) {
    // The add-booking wizard: the shared point-of-sale view, borrowed for each opening.
    if (!FDip.VistaAggiungiPO && TPOS_SharedViewController::PuoiCreareVista())
        FDip.VistaAggiungiPO = [](QWidget* a_finestra) {
            return TPOS_SharedViewController::GetOrCreatePOSView_InPrestito(a_finestra, TPOS_SharedViewController::Owner_StatoSpiaggia);
        };
    // The booking card, made once and kept (once registered).
    if (!FDip.VistaScheda && TFrame_Prenotazione_Scheda_Phone::Registrata())
        FDip.VistaScheda = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaScheda> {
            return std::make_unique<TFrame_Prenotazione_Scheda_Phone>(a_finestra);
        };
    // The observed-period picker, made once and kept.
    if (!FDip.VistaCalendario)
        FDip.VistaCalendario = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaCalendario> {
            return std::make_unique<TFrame_SelezionaDateDaCalendario>(a_finestra);
        };
    // The chooser of one booking among several and the copy of dates, made at each opening.
    if (!FDip.VistaSceltaPO)
        FDip.VistaSceltaPO = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> {
            return std::make_unique<TFrame_ApriPO_PiuPO_SelezionaUnaPO>(a_finestra);
        };
    if (!FDip.VistaCopia)
        FDip.VistaCopia = [](QWidget* a_finestra) -> std::unique_ptr<IStatoSpiaggia_VistaCopia> {
            return std::make_unique<TFrame_Copia>(a_finestra);
        };
    // The search, the lists browser, the statistics, the overall view of the day and the tableau are the side views that exist; the others stay off until theirs do.
    if (!FDip.VistaLaterale && !FDip.VistaLaterale_Esiste) {
        FDip.VistaLaterale_Esiste = [](TStatoSpiaggia_VistaLaterale_Tipo t) {
            return t == TStatoSpiaggia_VistaLaterale_Tipo::ElencoClienti || t == TStatoSpiaggia_VistaLaterale_Tipo::Cerca ||
                   t == TStatoSpiaggia_VistaLaterale_Tipo::Statistiche ||
                   t == TStatoSpiaggia_VistaLaterale_Tipo::VisioneComplessiva || t == TStatoSpiaggia_VistaLaterale_Tipo::Tableau;
        };
        FDip.VistaLaterale = [](TStatoSpiaggia_VistaLaterale_Tipo t, QWidget* w) -> std::unique_ptr<IStatoSpiaggia_VistaLaterale> {
            switch (t) {
                case TStatoSpiaggia_VistaLaterale_Tipo::ElencoClienti: return StatoSpiaggia_VistaElenchi_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::Cerca: return StatoSpiaggia_VistaCerca_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::Statistiche: return StatoSpiaggia_VistaStatistiche_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::VisioneComplessiva: return StatoSpiaggia_VistaComplessiva_Crea(w);
                case TStatoSpiaggia_VistaLaterale_Tipo::Tableau: return StatoSpiaggia_VistaTableau_Crea(w);
                default: return nullptr;
            }
        };
    }
}

TStatoSpiaggia_VisteOspitate::~TStatoSpiaggia_VisteOspitate() = default;

void TStatoSpiaggia_VisteOspitate::Crea() {
    FV = std::make_unique<TStato>();
    auto& V = *FV;
    V.FPopupController_DrawOptions.SetParentForm(FFinestra.Finestra());
    V.FPopupController_FontOptions.SetParentForm(FFinestra.Finestra());
    // The two ends of a selected spot move, pinged on the map's content at their spots.
    TSpotDisplacement_Highlight::THooks hooks;
    hooks.SpotRect = [this](const QString& a_id, QRectF& a_r) { return Cella_Rettangolo(a_id, a_r); };
    hooks.HighlightAndDraw = [this](const QStringList* a_ids) {
        if (a_ids) Evidenzia_DaElenco(*a_ids);
        else Evidenzia_Pulisci();
    };
    V.FSpotDisplacement = std::make_unique<TSpotDisplacement_Highlight>(FFinestra.MappaViewer()->widget(), std::move(hooks));
    // The big pop-up of the selected spot, over the semi-transparent cover.
    TStatoSpiaggia_PopupStatoGrande::TDipendenze popup;
    popup.NascondiPingCalloutMappa = [this] { NascondiPingCalloutMappa(); };
    popup.ShowOpaque = [this] { ShowOpaque(); };
    popup.HideOpaque = [this] { HideOpaque(); };
    popup.Callout_Riposiziona = [this] { Callout_Riposiziona(false); };
    popup.Log = [this](const QString& a_line) { FFinestra.Log(a_line); };
    V.FPopupStatoGrande = std::make_unique<TStatoSpiaggia_PopupStatoGrande>(FFinestra.Finestra(), std::move(popup));
    TBeachView_Controller_Notification::GetInstance().SetParent(FFinestra.Finestra());

    // The cover that closes whatever floats over the map when touched.
    V.rOpaqueScreen = new QWidget(FFinestra.Finestra());
    V.rOpaqueScreen->setObjectName(u"rOpaqueScreen"_s);
    V.rOpaqueScreen->setAttribute(Qt::WA_StyledBackground);
    V.rOpaqueScreen->setStyleSheet(u"#rOpaqueScreen{background:rgba(0,0,34,119);}"_s);
    V.FOpaqueEffect = new QGraphicsOpacityEffect(V.rOpaqueScreen);
    V.FOpaqueEffect->setOpacity(0);
    V.rOpaqueScreen->setGraphicsEffect(V.FOpaqueEffect);
    V.FOpaqueAnim = new QPropertyAnimation(V.FOpaqueEffect, "opacity", V.rOpaqueScreen);
    V.FOpaqueAnim->setDuration(200);
    V.rOpaqueScreen->hide();
    new TClickFilter(V.rOpaqueScreen, [this] {
        try {
            rOpaqueScreenClick();
        } catch (const std::exception& e) {
            FFinestra.Log(u"[BeachView] OpaqueScreen ERROR "_s + ExceptionMessageText(e));
        }
    });

    // The date menu: ready-made periods, computed at each showing.
    V.crSelectDateMenu = new QFrame(FFinestra.Finestra());
    V.crSelectDateMenu->setObjectName(u"crSelectDateMenu"_s);
    V.crSelectDateMenu->setStyleSheet(
        u"#crSelectDateMenu{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #DDDDDD,stop:1 #FFFFFF);"
        u"border:1px solid #BBBBBB;border-radius:4px;}"
        u"QLabel[header=\"1\"]{border-top:2px solid #FF4500;color:#333333;padding-top:4px;font-weight:bold;}"
        u"QToolButton{min-height:38px;font-size:14px;}"_s);
    auto* g = new QGridLayout(V.crSelectDateMenu);
    g->setContentsMargins(10, 10, 10, 10);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    auto pulsante = [&](int a_i, const QString& a_t) {
        auto* b = new QToolButton(V.crSelectDateMenu);
        b->setText(a_t);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // 200 ms after the click, once however often it is tapped meanwhile.
        QObject::connect(b, &QToolButton::clicked, FFinestra.Finestra(), [this, b, a_i] { ButtonClick(b, [this, a_i] { SelectDateMenu_Click(a_i); }); });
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

    V.FViewportAnim = new QVariantAnimation(FFinestra.Finestra());
    V.FViewportAnim->setDuration(400);
    V.FViewportAnim->setEasingCurve(QEasingCurve::InOutSine);
    QObject::connect(V.FViewportAnim, &QVariantAnimation::valueChanged, FFinestra.Finestra(), [this](const QVariant& a_v) {
        const QPointF p = a_v.toPointF();
        FFinestra.MappaViewer()->horizontalScrollBar()->setValue(int(std::lround(p.x())));
        FFinestra.MappaViewer()->verticalScrollBar()->setValue(int(std::lround(p.y())));
    });

    // The bottom bar's two option pop-ups exist now.
    FFinestra.BarraComandiInferiore()->sbtnPopupOpzioni->setEnabled(true);
    FFinestra.BarraComandiInferiore()->sbtnPopupFont->setEnabled(true);
    Titolo_Aggiorna();
}

void TStatoSpiaggia_VisteOspitate::Abbonamenti_Crea() {
    auto& V = *FV;
    auto& mm = TMessageManager::DefaultManager();
    V.FSubUIMessage = mm.SubscribeToMessage<TStatoSpiaggia_UI_Message>(
        [this](const void*, const TStatoSpiaggia_UI_Message& m) { UIMessage_Listener(m); });
    V.FSubSharedState = mm.SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [this](const void*, const TBeachView_SharedStateChangedMessage& m) { SharedState_Listener(m); });
    // A new data location (or another server) changes the caption's device part.
    V.FSubConnessione = mm.SubscribeToMessage<TConnectionStatusChangedMessage>([this](const void*, const TConnectionStatusChangedMessage&) {
        if (QThread::currentThread() == qApp->thread()) Titolo_Aggiorna();
        else QMetaObject::invokeMethod(FFinestra.Finestra(), [this] { Titolo_Aggiorna(); }, Qt::QueuedConnection);
    });
}

void TStatoSpiaggia_VisteOspitate::Abbonamenti_Rimuovi() {
    if (!FV) return;
    auto& mm = TMessageManager::DefaultManager();
    for (int32_t* id : {&FV->FSubUIMessage, &FV->FSubSharedState, &FV->FSubConnessione}) {
        if (*id >= 0) mm.Unsubscribe(*id);
        *id = -1;
    }
}

void TStatoSpiaggia_VisteOspitate::PrimaDiChiamareFree() {
    if (!FV) return;
    Abbonamenti_Rimuovi();
    auto& V = *FV;
    if (V.FViewportAnim) V.FViewportAnim->stop();
    if (V.FSpotDisplacement) V.FSpotDisplacement->PrimaDiChiamareFree();
    V.FSpotDisplacement.reset();
    if (V.FPopupStatoGrande) V.FPopupStatoGrande->PrimaDiChiamareFree();
    TBeachView_Controller_Notification::GetInstance().SetParent(nullptr);
    // The views' widgets leave the window: their owners free them.
    auto libera = [](IStatoSpiaggia_Vista* a_v) {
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
    for (auto& v : V.FVLaterali) libera(v.get());
    if (V.FView_BookingDirectCmd) {
        V.FView_BookingDirectCmd->FOnCloseProc = nullptr;
        V.FView_BookingDirectCmd->FOnSaveProc = nullptr;
    }
    V.FView_Prenotazione_Aggiungi.reset();
}

int32_t TStatoSpiaggia_VisteOspitate::Rientri() const { return FV ? FV->FRientri : 0; }

const TSpotDisplacement_Highlight* TStatoSpiaggia_VisteOspitate::SpotDisplacement() const {
    return FV ? FV->FSpotDisplacement.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Caption

void TStatoSpiaggia_VisteOspitate::Titolo_Aggiorna() {
    try {
        FFinestra.Finestra()->setWindowTitle(TStatoSpiaggia_Titolo::Componi(TStatoSpiaggia_Titolo::Raccogli(FFinestra.Spiaggia())));
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] Caption ERROR "_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Requests

bool TStatoSpiaggia_VisteOspitate::ViewAddBooking_EnqueueCmd(bool a_usaDateDaCOPIA, const QString& a_cellaId, int32_t a_numeroDiGG,
                                                    TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    return FFinestra.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_CreateBooking>(
        int32_t(VA::va_PrenotazioneAggiungi), a_usaDateDaCOPIA, a_cellaId, a_data, a_numeroDiGG, a_porzione));
}

bool TStatoSpiaggia_VisteOspitate::ViewSelectOneBooking_EnqueueCmd() {
    FFinestra.Log(u"[BeachView] EnqueueCmd \"OpenBookingView\".. "_s);
    (void)FFinestra.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_SelectOneBooking>(
        int32_t(VA::va_PrenotazioneScheda_SelezionaDaElencoDiPO), QString(), 0, 0));
    return true;
}

bool TStatoSpiaggia_VisteOspitate::ViewBookingDetail_EnqueueCmd(const QString& a_bookingId, const QString& a_spotId,
                                                       TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    FFinestra.Log(QStringLiteral("[BeachView] EnqueueCmd (cmd id %1) ShowBookingDetailView BookingId: %2, SpotID: %3, Date: %4 (%5)..")
            .arg(2)
            .arg(a_bookingId, a_spotId, FormatDateTime(u"ddddd"_s, a_data))
            .arg(int(a_porzione)));
    (void)FFinestra.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_EditBooking>(int32_t(VA::va_PrenotazioneScheda),
                                                                                   a_bookingId, a_spotId, a_data, a_porzione));
    return true;
}

bool TStatoSpiaggia_VisteOspitate::BookingDirectCmd_EnqueueCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId) {
    return FFinestra.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_OpenView_Booking_DirectCmd>(
        int32_t(VA::va_BookingDirectCmd), a_bookingId, a_cmdId, FFinestra.UltimaCellaToccata(), FFinestra.OsservatoDa(), FFinestra.OsservatoA()));
}

void TStatoSpiaggia_VisteOspitate::StampaBitmapSpiaggia() {
    RichiedeMainThread("StampaBitmapSpiaggia");
    const std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
    if (!periodo) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = periodo->Risolvi();
    if (!r.Valido) return;
    const TDateTime da = DateTimeCore::DateOf(r.DataOraDa), a = DateTimeCore::DateOf(r.DataOraA);
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;
    const TSpiaggia* spiaggia = topologia ? topologia->Spiagge()->Find(FFinestra.SpiaggiaId()) : nullptr;
    if (!spiaggia) throw Exception(u"Nessuna spiaggia da stampare."_s);
    QString percorso;
    {
        // The reading on show, held while the picture is drawn from it.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), QStringLiteral("StampaBitmapSpiaggia"));
        TBeachView_ReadResult* res = uso.Valido();
        std::unique_lock<std::recursive_mutex> lock;
        if (res) lock = std::unique_lock<std::recursive_mutex>(res->BookingsLock());
        (void)TabellaCelleLibereOccupate_CreaImmagineSpiaggia(res ? res->Bookings() : nullptr, spiaggia, FFinestra.DisegnoInfo(),
                                                             periodo.get(), res ? res->StatoCelle() : nullptr, percorso, da, a);
    }
    if (percorso.isEmpty()) throw Exception(u"Non è stato possibile disegnare la spiaggia da stampare."_s);
    TPrintBitmap_ViewSettingsController::Instance().Show(FFinestra.Finestra(), percorso, false);
}

bool TStatoSpiaggia_VisteOspitate::VistaLaterale_EnqueueCmd(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    return FFinestra.CmdQueue_EnqueueCmd(Comando_DiTipo(a_tipo));
}

bool TStatoSpiaggia_VisteOspitate::Vista_Esiste(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) const {
    return FDip.VistaLaterale && FDip.VistaLaterale_Esiste && FDip.VistaLaterale_Esiste(a_tipo);
}

// ---------------------------------------------------------------------------------------------
// Command dispatch

int32_t TStatoSpiaggia_VisteOspitate::CmdQueue_Esegui(const std::shared_ptr<TCmdQueueItemBase>& a_cmd) {
    auto& V = *FV;
    TRientro rientro(V);
    const int32_t stato = a_cmd->FCmdInterlockedState;
    const TCmdQueueItemId id = TCmdQueueItemId(a_cmd->FCmdId);
    TL tipo = TL::Cerca;
    switch (id) {
        case TCmdQueueItemId::cmdqiid_OpenView_CreateBooking: {
            if (!FDip.VistaAggiungiPO) return -1;  // the window's own request seam
            auto* c = static_cast<TCmdQueueItem_OpenView_CreateBooking*>(a_cmd.get());
            V.FViewAddBooking_CmdInterlockedState = stato;
            MostraPagina_Prenota_UnaCella_UnGiornoOPorzione(c->FusaDateDaCOPIA, c->FcellaId, c->FnumeroDiGG, c->Fporzione,
                                                           c->Fdata);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_OpenView_EditBooking: {
            auto* c = static_cast<TCmdQueueItem_OpenView_EditBooking*>(a_cmd.get());
            if (!FDip.VistaScheda) {
                FFinestra.Messaggio(u"La scheda della prenotazione non è disponibile in questa versione."_s);
                return 0;
            }
            V.FViewBookingDetail_CmdInterlockedState = stato;
            ViewBookingDetail_Show_FromCmd_2(c->FBookingId);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_OpenView_SelectOneBooking:
            if (!FDip.VistaSceltaPO) {
                FFinestra.Log(u"[BeachView] OpenBookingView EXIT View not available."_s);
                return 0;
            }
            V.FView_SelectOneBooking_CmdInterlockedState = stato;
            View_MostraPO_PiuPO_SelezionaUnaPO_Mostra();
            return 1;
        case TCmdQueueItemId::cmdqiid_OpenView_BookingDirectCmd: {
            auto* c = static_cast<TCmdQueueItem_OpenView_Booking_DirectCmd*>(a_cmd.get());
            if (c->FBookingCmdId == MsgID::bvssmid_Booking_CheckIn || c->FBookingCmdId == MsgID::bvssmid_Booking_CheckOut) {
                FFinestra.CambiStato_DaComando(stato, c->FBookingId, c->FBookingCmdId);  // held until the change ends
                return 1;
            }
            V.FViewBookingDirectCmd_CmdInterlockedState = stato;
            ViewBookingDirectCmd_Show_FromCmd(c->FBookingId, c->FBookingCmdId);
            return 1;
        }
        case TCmdQueueItemId::cmdqiid_PrintGrigliaArredi: return FFinestra.GrigliaArredi_Stampa_FromCmd(stato);
        default: break;
    }
    if (Tipo_DiComando(id, tipo)) {
        if (!Vista_Esiste(tipo)) {
            FFinestra.Log(QStringLiteral("[BeachView] View %1 not available.").arg(int(tipo)));
            return 0;
        }
        if (tipo == TL::ElencoClienti && FFinestra.MenuADiscesa_StampaBitmapSpiaggia_Richiesta()) {
            // The print of the drawing: the command ends here, also when the print fails.
            FFinestra.MenuADiscesa_StampaBitmapSpiaggia(false);
            try {
                StampaBitmapSpiaggia();
            } catch (const std::exception& e) {
                FFinestra.Messaggio(TestoErrore(e));
            }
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

void TStatoSpiaggia_VisteOspitate::Vista_Mostra(QWidget* a_w) {
    if (!a_w) return;
    if (a_w->parentWidget() != FFinestra.Finestra()) a_w->setParent(FFinestra.Finestra());
    a_w->setGeometry(FFinestra.Finestra()->rect());
    a_w->raise();
    a_w->show();
}

void TStatoSpiaggia_VisteOspitate::Vista_Nascondi(QWidget* a_w) {
    if (!a_w) return;
    a_w->hide();
    a_w->lower();
}

namespace StatoSpiaggia_VisteOspitate_Unit_detail {
void Centra(QWidget* a_finestra, QWidget* a_w, int a_altezza) {
    if (!a_w) return;
    if (a_w->parentWidget() != a_finestra) a_w->setParent(a_finestra);
    const int h = std::min(a_altezza, a_finestra->height());
    const int w = std::min(std::max(a_w->width(), 360), a_finestra->width());
    a_w->setGeometry((a_finestra->width() - w) / 2, (a_finestra->height() - h) / 2, w, h);
    a_w->raise();
    a_w->show();
}
}  // namespace StatoSpiaggia_VisteOspitate_Unit_detail

void TStatoSpiaggia_VisteOspitate::BeforeFullScreen() {
    auto& V = *FV;
    FFinestra.Log(u"[BeachView] BeforeFullScren .."_s);
    // Nothing of the map stays over the view or acts under it; the callout comes back at the close.
    V.FCalloutDaRipristinare = V.FCalloutDaRipristinare || FFinestra.CalloutCellaSelezionata_Aperto();
    NascondiPingCalloutMappa();
    TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController();
    if (ivc) ivc->NascondiElementi_PerSubView();
    V.FSaveVP = QPoint(FFinestra.MappaViewer()->horizontalScrollBar()->value(), FFinestra.MappaViewer()->verticalScrollBar()->value());
    V.FSaveBitmapScale = FFinestra.Zoom();
    FFinestra.MappaViewer()->setEnabled(false);
    if (ivc) ivc->SetEnabled(false);
    // The map's bitmap is freed while it is hidden; closing the view draws it again.
    FFinestra.Mappa_LiberaBitmap();
}

void TStatoSpiaggia_VisteOspitate::DopoLaChiusuraDiUnaViewFullScreen() {
    auto& V = *FV;
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    try {
        FFinestra.MappaViewer()->setEnabled(true);
        if (TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController()) ivc->SetEnabled(true);
        FFinestra.Spiaggia_Ridisegna();
        FFinestra.Mappa_ImpostaZoom(V.FSaveBitmapScale);
        FFinestra.MappaViewer()->horizontalScrollBar()->setValue(V.FSaveVP.x());
        FFinestra.MappaViewer()->verticalScrollBar()->setValue(V.FSaveVP.y());
        // The viewer may move it while it lays itself out.
        const QPoint vp = V.FSaveVP;
        TTimerOneShot::Start(50, FFinestra.Finestra(), [this, vp] {
            FFinestra.MappaViewer()->horizontalScrollBar()->setValue(vp.x());
            FFinestra.MappaViewer()->verticalScrollBar()->setValue(vp.y());
        });
        FFinestra.UltimaCellaToccata_Pulisci();
        if (TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController()) ivc->InvalidaPosizionePing();
        if (std::exchange(V.FCalloutDaRipristinare, false)) FFinestra.CalloutCellaSelezionata_Aggiorna();
        Callout_MostraPerCella(FFinestra.CelleSelezionate_Ultima());
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] AfterFullScreen ERROR "_s + ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_VisteOspitate::Callout_Riposiziona(bool a_nascondiMappa) {
    FFinestra.UltimaCellaToccata_Pulisci();
    if (TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController()) {
        ivc->Nascondi_Ping_Callout_Mappa(a_nascondiMappa, true, true);
        ivc->InvalidaPosizionePing();
    }
    FFinestra.CalloutCellaSelezionata_Aggiorna();
    Callout_MostraPerCella(FFinestra.CelleSelezionate_Ultima());
}

// ---------------------------------------------------------------------------------------------
// The big pop-up of the selected spot

void TStatoSpiaggia_VisteOspitate::ClickSuTestoNumeroDiCelleSelezionate() {
    // The right box shows the selection already when it is on show.
    if (!FFinestra.RiquadroADestra_Visibile()) (void)PopupGrande_Mostra();
}

bool TStatoSpiaggia_VisteOspitate::PopupGrande_Mostra() {
    QWidget* viewer = FFinestra.MappaViewer();
    return FV->FPopupStatoGrande->PopupGrande_Mostra(FFinestra.CelleSelezionate_Topologia(), FFinestra.CelleSelezionate_StatoPO_ConSpiaggia(),
                                                     FFinestra.BarraSuperiore_Area(), viewer ? viewer->height() : 0);
}

void TStatoSpiaggia_VisteOspitate::PopupGrande_Nascondi() { FV->FPopupStatoGrande->PopupGrande_Nascondi(); }

void TStatoSpiaggia_VisteOspitate::PopupGrande_ChiudiPerRichiesta(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione) {
    using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
    switch (a_azione) {
        // The requests that leave the map for a view or change a booking from the pop-up's page.
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione:
        case A::Messaggio_StatoCellaALato_ApriCalendario:
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow: FV->FPopupStatoGrande->PopupGrande_NascondiSenzaCallout(); break;
        default: break;
    }
}

TStatoSpiaggia_PopupStatoGrande* TStatoSpiaggia_VisteOspitate::PopupGrande() const { return FV ? FV->FPopupStatoGrande.get() : nullptr; }

void TStatoSpiaggia_VisteOspitate::NascondiPingCalloutMappa() {
    // The selection's callout and its ping, kept to come back; then the overview bar.
    FFinestra.CalloutCellaSelezionata_Nascondi();
    if (TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController()) ivc->Nascondi_Ping_Callout_Mappa(true, true, true);
}

void TStatoSpiaggia_VisteOspitate::ShowOpaque() {
    RichiedeMainThread("ShowOpaque");
    auto& V = *FV;
    FFinestra.Log(u"[BeachView] ShowOpaque.."_s);
    if (!V.FRettangoloSemitrasparenteDiAttesa_Controller) {
        V.FRettangoloSemitrasparenteDiAttesa_Controller = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
        V.FRettangoloSemitrasparenteDiAttesa_Controller->SetColor(0x33A0D0A0);
    }
    V.FRettangoloSemitrasparenteDiAttesa_Controller->MostraAttesa(FFinestra.Finestra(), false, true, false);
}

void TStatoSpiaggia_VisteOspitate::HideOpaque() {
    RichiedeMainThread("HideOpaque");
    FFinestra.Log(u"[BeachView] HideOpaque.."_s);
    if (FV->FRettangoloSemitrasparenteDiAttesa_Controller) FV->FRettangoloSemitrasparenteDiAttesa_Controller->NascondiAttesa();
}

bool TStatoSpiaggia_VisteOspitate::OpaqueSemitrasparente_Visibile() const {
    const auto& c = FV->FRettangoloSemitrasparenteDiAttesa_Controller;
    return c && c->Layout() && c->Layout()->isVisible();
}

int32_t TStatoSpiaggia_VisteOspitate::OpaqueScreen_Stato() const { return int32_t(FV->FOpaqueScreenAnimationState); }

void TStatoSpiaggia_VisteOspitate::OpaqueScreen_Mostra() {
    RichiedeMainThread("OpaqueScreen_Mostra");
    auto& V = *FV;
    V.FOpaqueAnim->stop();
    ++V.FOpaqueGenerazione;
    V.rOpaqueScreen->setGeometry(FFinestra.Finestra()->rect());
    V.rOpaqueScreen->raise();
    V.FOpaqueEffect->setOpacity(1);
    V.rOpaqueScreen->show();
    V.FOpaqueScreenAnimationState = OSAS::osas_Visible;
}

void TStatoSpiaggia_VisteOspitate::OpaqueScreen_AnimaIngresso() {
    RichiedeMainThread("OpaqueScreen_AnimaIngresso");
    auto& V = *FV;
    switch (V.FOpaqueScreenAnimationState) {
        case OSAS::osas_Visible:
        case OSAS::osas_In: return;
        case OSAS::osas_Hidden:
        case OSAS::osas_Out: break;
        default: throw Exception(u"Error Message"_s);
    }
    if (V.FOpaqueScreenAnimationState == OSAS::osas_Hidden) {
        V.FOpaqueEffect->setOpacity(0);
        V.rOpaqueScreen->setGeometry(FFinestra.Finestra()->rect());
        V.rOpaqueScreen->show();
    }
    V.rOpaqueScreen->raise();
    V.rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // From a fade-out too: the new generation keeps that fade's end from hiding the cover.
    V.FOpaqueScreenAnimationState = OSAS::osas_In;
    V.FOpaqueAnim->stop();
    V.FOpaqueAnim->setStartValue(V.FOpaqueEffect->opacity());
    V.FOpaqueAnim->setEndValue(1.0);
    V.FOpaqueAnim->start();
    const int32_t gen = ++V.FOpaqueGenerazione;
    TTimerOneShot::Start(210, FFinestra.Finestra(), [this, gen] {
        if (FV->FOpaqueGenerazione == gen && FV->FOpaqueScreenAnimationState == OSAS::osas_In) FV->FOpaqueScreenAnimationState = OSAS::osas_Visible;
    });
}

void TStatoSpiaggia_VisteOspitate::OpaqueScreen_Nascondi(bool a_animato) {
    RichiedeMainThread("OpaqueScreen_Nascondi");
    auto& V = *FV;
    if (!a_animato) {
        OpaqueScreen_NascondiSubito();
        return;
    }
    switch (V.FOpaqueScreenAnimationState) {
        case OSAS::osas_Hidden:
        case OSAS::osas_Out: return;
        case OSAS::osas_Visible:
        case OSAS::osas_In: break;
        default: throw Exception(u"Error Message"_s);
    }
    V.FOpaqueScreenAnimationState = OSAS::osas_Out;
    V.rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    V.FOpaqueAnim->stop();
    V.FOpaqueAnim->setStartValue(V.FOpaqueEffect->opacity());
    V.FOpaqueAnim->setEndValue(0.0);
    V.FOpaqueAnim->start();
    const int32_t gen = ++V.FOpaqueGenerazione;
    TTimerOneShot::Start(210, FFinestra.Finestra(), [this, gen] {
        auto& W = *FV;
        if (W.FOpaqueGenerazione != gen || W.FOpaqueScreenAnimationState != OSAS::osas_Out) return;
        OpaqueScreen_NascondiSubito();
    });
}

void TStatoSpiaggia_VisteOspitate::OpaqueScreen_NascondiSubito() {
    RichiedeMainThread("OpaqueScreen_NascondiSubito");
    auto& V = *FV;
    V.FOpaqueAnim->stop();
    ++V.FOpaqueGenerazione;
    V.FOpaqueScreenAnimationState = OSAS::osas_Hidden;
    V.rOpaqueScreen->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    V.rOpaqueScreen->hide();
    V.rOpaqueScreen->lower();
    V.FOpaqueEffect->setOpacity(0);
    V.rOpaqueScreen->setGeometry(-2, -2, 1, 1);
    FFinestra.MappaViewer()->viewport()->update();
}

bool TStatoSpiaggia_VisteOspitate::OpaqueScreen_IsVisible() const {
    switch (FV->FOpaqueScreenAnimationState) {
        case OSAS::osas_Visible:
        case OSAS::osas_In: return true;
        case OSAS::osas_Hidden:
        case OSAS::osas_Out: return false;
        default: throw Exception(u"Error Message"_s);
    }
}

void TStatoSpiaggia_VisteOspitate::rOpaqueScreenClick() {
    auto& V = *FV;
    // First match wins: the tour, the pop-ups, the drop-down, the date menu, the calendar, the cover itself.
    if (FFinestra.IstruzioniIniziali_Visibile()) {
        FFinestra.IstruzioniIniziali_Nascondi_Conferma();
        return;
    }
    if (V.FPopupController_DrawOptions.OpaqueScreenClicked()) return;
    if (V.FPopupController_FontOptions.OpaqueScreenClicked()) return;
    if (V.FMenuADiscesaOpzioni.Nascondi()) {
        OpaqueScreen_Nascondi(true);
        return;
    }
    if (FFinestra.MenuADiscesa_Visibile()) {
        FFinestra.MenuADiscesa_Nascondi();
        OpaqueScreen_Nascondi(true);
        return;
    }
    if (V.crSelectDateMenu->isVisible()) {
        V.crSelectDateMenu->hide();
        OpaqueScreen_Nascondi(true);
        return;
    }
    if (FFinestra.VistaAperta() == VA::va_SelezionaData) {
        SelezionaDateDaCalendario_Chiudi(false);
        return;
    }
    OpaqueScreen_Nascondi(true);
}

// ---------------------------------------------------------------------------------------------
// Add-booking wizard

void TStatoSpiaggia_VisteOspitate::ViewAddBooking_CloseCmd() { FFinestra.CmdQueue_CloseCmdState(FV->FViewAddBooking_CmdInterlockedState); }

void TStatoSpiaggia_VisteOspitate::MostraPagina_Prenota_UnaCella_UnGiornoOPorzione(bool a_copia, const QString& a_cellaId,
                                                                         int32_t a_giorni, TSingoloGiorno_Porzione_Enum a_porzione,
                                                                         TDateTime a_data) {
    RichiedeMainThread("MostraPagina_Prenota_UnaCella_UnGiornoOPorzione");
    auto& V = *FV;
    if (V.FMostraPagina_AggiungiPO_InCorso) {
        ViewAddBooking_CloseCmd();
        return;
    }
    V.FMostraPagina_AggiungiPO_InCorso = true;
    if (!FFinestra.LetturaModifiche_InCorso()) {
        ViewAddBooking_Apri(a_copia, a_cellaId, a_giorni, a_porzione, a_data);
        return;
    }
    // A running incremental reading is waited for as a continuation: the wizard opens when it
    // ends, or at the latest after the wait.
    FFinestra.Log(u"[BeachView] AddBooking waits for ReadDiff.."_s);
    auto* t = new QTimer(FFinestra.Finestra());
    t->setInterval(50);
    auto orologio = std::make_shared<QElapsedTimer>();
    orologio->start();
    const int32_t attesa = FDip.AttesaAggiungiPO_ms;
    QObject::connect(t, &QTimer::timeout, FFinestra.Finestra(), [this, t, orologio, attesa, a_copia, a_cellaId, a_giorni, a_porzione, a_data] {
        if (FFinestra.LetturaModifiche_InCorso() && orologio->elapsed() < attesa) return;
        t->stop();
        t->deleteLater();
        TRientro rientro(*FV);
        ViewAddBooking_Apri(a_copia, a_cellaId, a_giorni, a_porzione, a_data);
    });
    t->start();
}

void TStatoSpiaggia_VisteOspitate::ViewAddBooking_Apri(bool a_copia, const QString& a_cellaId, int32_t a_giorni,
                                              TSingoloGiorno_Porzione_Enum a_porzione, TDateTime a_data) {
    auto& V = *FV;
    bool mostrata = false;
    try {
        FFinestra.VistaAperta_Imposta(VA::va_PrenotazioneAggiungi);
        const QString spiaggiaId = FFinestra.SpiaggiaId_Disegnata();
        V.FMostraPagina_AggiungiPO_InCorso = false;
        std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> w = FDip.VistaAggiungiPO ? FDip.VistaAggiungiPO(FFinestra.Finestra()) : nullptr;
        if (!w || !w->Widget()) throw Exception(u"Error Message"_s);
        V.FView_Prenotazione_Aggiungi = w;
        w->SetOnClose([this](bool a_salvata) { ViewAddBooking_Chiudi(a_salvata); });
        BeforeFullScreen();
        w->PreparaPerAnimazioneDiIngresso();
        Vista_Mostra(w->Widget());
        mostrata = true;
        w->AnimazioneDiAperturaTerminata();
        if (a_copia) {
            // The booking prepared from the copy list, for the selected spots and their state.
            w->ImpostaDati_UsaCOPIA(spiaggiaId, FFinestra.CelleSelezionate_StatoPO(), FFinestra.CelleSelezionate_Topologia());
            return;
        }
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
        const TPeriodoDiOsservazione_Risolvi_Result r = periodo ? periodo->Risolvi() : TPeriodoDiOsservazione_Risolvi_Result{};
        const bool tutto = FFinestra.CelleSelezionate_StatoPO() && FFinestra.CelleSelezionate_StatoPO()->GetPuoiPrenotareTuttoIlGiorno();
        const TAggiungiPO_ImpostaDati dati = TAggiungiPO_ImpostaDati_Regola::Decidi(a_giorni, a_cellaId, a_data, a_porzione, r, tutto);
        w->ImpostaDati(dati, FFinestra.CelleSelezionate_Topologia(), FFinestra.CelleSelezionate_StatoPO(), spiaggiaId,
                       FFinestra.OsservatoTuttaLaStagione());
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] AddBooking ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(TestoErrore(e));
        V.FMostraPagina_AggiungiPO_InCorso = false;
        if (auto w = std::move(V.FView_Prenotazione_Aggiungi)) {
            w->SetOnClose(nullptr);
            Vista_Nascondi(w->Widget());
            if (w->Widget()) w->Widget()->setParent(nullptr);
            QTimer::singleShot(0, FFinestra.Finestra(), [w] {});
        }
        if (mostrata) DopoLaChiusuraDiUnaViewFullScreen();
        FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
        ViewAddBooking_CloseCmd();
    }
}

void TStatoSpiaggia_VisteOspitate::ViewAddBooking_Chiudi(bool a_salvata) {
    auto& V = *FV;
    TRientro rientro(V);
    std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> w = std::move(V.FView_Prenotazione_Aggiungi);
    std::unique_ptr<TPrenotazione> salvata;
    try {
        if (w) salvata = w->TakeSavedBooking();
        if (a_salvata && salvata) AggiungiPO_e_Aggiorna(std::move(salvata));
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] AddBooking Close ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(TestoErrore(e));
    }
    try {
        if (w) {
            w->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(w->Widget());
            w->AnimazioneDiUscitaTerminata();
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] HIDE AddBookingView ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(TestoErrore(e));
    }
    // Given back, without the window as parent, after its own close handler has returned.
    if (w) {
        if (w->Widget()) w->Widget()->setParent(nullptr);
        QTimer::singleShot(0, FFinestra.Finestra(), [w] {});
    }
    DopoLaChiusuraDiUnaViewFullScreen();
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    V.FMostraPagina_AggiungiPO_InCorso = false;
    ViewAddBooking_CloseCmd();
}

// ---------------------------------------------------------------------------------------------
// Updates of the state on show

void TStatoSpiaggia_VisteOspitate::AggiungiPO_e_Aggiorna(std::unique_ptr<TPrenotazione> a_booking) {
    RichiedeMainThread("AggiungiPO_e_Aggiorna");
    const QString id = a_booking ? a_booking->Id : QString();
    bool aggiunta = false;
    {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main AddBooking"_s);
        std::lock_guard<std::recursive_mutex> lk(*FFinestra.LetturaLock());
        auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
        if (rl && rl->FLetturaOK && a_booking) {
            // The drawing is told the new version is this booking's: its map caches take that booking alone.
            std::lock_guard<std::recursive_mutex> bookings(rl->BookingsLock());
            const TCambioPrenotazioneInPosto cambio(rl->Bookings(), id);
            aggiunta = rl->AggiungiPO_e_AggiornaStatoOccupazione(std::move(a_booking));
            if (aggiunta) cambio.Registra(rl->Bookings());
        }
        if (aggiunta) {
            FFinestra.CelleSelezionate_Aggiorna();
            FFinestra.Spiaggia_Ridisegna();
            FFinestra.TestoSelezione_Aggiorna();
        }
    }
    if (aggiunta) {
        SendBookingEditMessage(MsgID::bvssmid_AggiuntoBookingASharedData, id);
        return;
    }
    FFinestra.Log(u"[BeachView] LetturaStatoSpiaggia_Avvia AggiungiPO_e_Aggiorna"_s);
    FFinestra.Periodo_AvviaLettura(u"AggiungiPO_e_Aggiorna"_s);
}

std::shared_ptr<const ICapturedStatus> TStatoSpiaggia_VisteOspitate::CapturedStatus_Crea() {
    return std::make_shared<TCapturedStatus>(FFinestra.PeriodoDiOsservazione_DaBarraSuperiore());
}

void TStatoSpiaggia_VisteOspitate::SostituisciPO_o_Aggiorna(std::shared_ptr<const ICapturedStatus> a_stato, const QString& a_bookingId,
                                                   bool a_eliminata) {
    bool nuovaLettura = true;
    const std::shared_ptr<std::recursive_mutex> lock = FFinestra.LetturaLock();
    const std::weak_ptr<bool> vivo = FFinestra.Vivo();
    try {
        // Lock order: the shared result's use first, then the window's reading lock.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Main ReplaceBooking"_s);
        std::lock_guard<std::recursive_mutex> lk(*lock);
        if (uso.Result() &&
            TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(
                u"Main ReplaceBooking"_s, a_stato ? a_stato->GetUIObservationPeriodRef() : nullptr, a_bookingId, a_eliminata))
            nuovaLettura = false;
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] ReplaceBooking ERROR "_s + ExceptionMessageText(e));
        nuovaLettura = true;
    }
    if (QThread::currentThread() == qApp->thread()) {
        SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, nuovaLettura);
        return;
    }
    QMetaObject::invokeMethod(
        qApp,
        [this, vivo, a_bookingId, a_eliminata, nuovaLettura] {
            auto v = vivo.lock();
            if (v && *v) SostituisciPO_o_Aggiorna_MainThread(a_bookingId, a_eliminata, nuovaLettura);
        },
        Qt::QueuedConnection);
}

void TStatoSpiaggia_VisteOspitate::SostituisciPO_o_Aggiorna_MainThread(const QString& a_bookingId, bool a_eliminata, bool a_nuovaLettura) {
    try {
        if (!a_nuovaLettura)
            SendBookingEditMessage(a_eliminata ? MsgID::bvssmid_EliminatoBookingDaSharedData : MsgID::bvssmid_SostituitoBookingInSharedData,
                                   a_bookingId);
        TBeachView_SharedStateChangedMessageFactory::Send_Booking_AfterSave(a_bookingId);
        FFinestra.CelleSelezionate_Aggiorna();
        FFinestra.Spiaggia_Ridisegna();
        FFinestra.TestoSelezione_Aggiorna();
        if (a_nuovaLettura) {
            FFinestra.Log(u"[BeachView] LetturaStatoSpiaggia_Avvia SostituisciPO_o_Aggiorna"_s);
            FFinestra.Periodo_AvviaLettura(u"SostituisciPO_o_Aggiorna"_s);
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] ReplaceBooking ERROR "_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Booking card and chooser of one booking

void TStatoSpiaggia_VisteOspitate::ViewBookingDetail_Show_FromCmd_2(const QString& a_bookingId) {
    auto& V = *FV;
    FFinestra.Log(QStringLiteral("[BeachView] ShowBookingDetailView BookingId: %1..").arg(a_bookingId));
    if (FFinestra.LetturaModifiche_InCorso()) {
        FFinestra.Log(u"[BeachView] ShowBookingDetailView ERROR ReadDiffRunning."_s);
        FFinestra.CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
        return;
    }
    if (a_bookingId.isEmpty()) {
        FFinestra.Log(u"[BeachView] ShowBookingDetailView ERROR BookingID is null."_s);
        FFinestra.CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
        return;
    }
    try {
        {
            std::lock_guard<std::recursive_mutex> lk(*FFinestra.LetturaLock());
            FFinestra.VistaAperta_Imposta(VA::va_PrenotazioneScheda);
        }
        if (QWidget* f = FFinestra.Finestra()->focusWidget()) f->clearFocus();
        bool creata = false;
        if (!V.FView_Prenotazione_Scheda) {
            FFinestra.Log(u"[BeachView] CreateBookingDetailView Create.."_s);
            V.FView_Prenotazione_Scheda = FDip.VistaScheda(FFinestra.Finestra());
            if (!V.FView_Prenotazione_Scheda || !V.FView_Prenotazione_Scheda->Widget()) throw Exception(u"Error Message"_s);
            V.FView_Prenotazione_Scheda->SetOnClose([this](bool a_conf) { ViewBookingDetail_Chiudi(a_conf); });
            V.FView_Prenotazione_Scheda->SetOnPOSalvata([this](const QString& a_id) {
                FFinestra.Log(QStringLiteral("[BeachView] CreateBookingDetailView SaveProc BookingID: %1..").arg(a_id));
                SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), a_id, false);
                FFinestra.Log(QStringLiteral("[BeachView] CreateBookingDetailView SaveProc BookingID: %1 End.").arg(a_id));
            });
            creata = true;
        }
        BeforeFullScreen();
        const QString id = a_bookingId;
        auto mostra = [this, id] {
            auto& W = *FV;
            if (!W.FView_Prenotazione_Scheda || FFinestra.VistaAperta() != VA::va_PrenotazioneScheda) return;
            FFinestra.Log(u"[BeachView] ShowBookingDetailView(Int).."_s);
            Vista_Mostra(W.FView_Prenotazione_Scheda->Widget());
            W.FView_Prenotazione_Scheda->Aggiorna(id, FFinestra.CelleSelezionate_StatoPO(), FFinestra.SpiaggiaId(), FFinestra.OsservatoTuttaLaStagione());
            W.FView_Prenotazione_Scheda->PreparaPerAnimazioneDiIngresso();
            W.FView_Prenotazione_Scheda->AnimazioneDiAperturaTerminata();
            FFinestra.Log(u"[BeachView] ShowBookingDetailView(Int) End."_s);
        };
        if (creata) TTimerOneShot::Start(80, FFinestra.Finestra(), mostra);
        else mostra();
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] ShowBookingDetailView ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(TestoErrore(e));
        DopoLaChiusuraDiUnaViewFullScreen();
        FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
        FFinestra.CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
    }
}

void TStatoSpiaggia_VisteOspitate::ViewBookingDetail_Chiudi(bool a_confermato) {
    auto& V = *FV;
    TRientro rientro(V);
    FFinestra.Log(QStringLiteral("[BeachView] CreateBookingDetailView CloseProc Result: %1.").arg(a_confermato ? u"True"_s : u"False"_s));
    QString id;
    try {
        FFinestra.Log(u"[BeachView] HIDE BookingDetailView.."_s);
        if (IStatoSpiaggia_VistaScheda* s = V.FView_Prenotazione_Scheda.get()) {
            s->PreparaPerAnimazioneDiUscita();
            s->AnimazioneDiUscitaTerminata();
            if (a_confermato) {
                id = s->POId();
                SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), id, s->Eliminata());
            }
            Vista_Nascondi(s->Widget());
        }
    } catch (const std::exception& e) {
        // Shown, and the command is closed all the same.
        FFinestra.Log(u"[BeachView] HIDE BookingDetailView ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(TestoErrore(e));
        if (V.FView_Prenotazione_Scheda) Vista_Nascondi(V.FView_Prenotazione_Scheda->Widget());
    }
    SendBookingEditMessage(MsgID::bvssmid_View_BookingEdit_Closed, id);
    DopoLaChiusuraDiUnaViewFullScreen();
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    FFinestra.Log(u"[BeachView] CLOSE Cmd ShowBookingDetailView.."_s);
    FFinestra.CmdQueue_CloseCmdState(V.FViewBookingDetail_CmdInterlockedState);
}

void TStatoSpiaggia_VisteOspitate::View_MostraPO_PiuPO_SelezionaUnaPO_Mostra() {
    auto& V = *FV;
    FFinestra.Log(u"[BeachView] OpenBookingView.."_s);
    const int32_t n = FFinestra.CelleSelezionate_Topologia() ? FFinestra.CelleSelezionate_Topologia()->GetNumeroDiCelle() : 0;
    if (n == 0) {
        FFinestra.Log(u"[BeachView] OpenBookingView EXIT SelectedSpots=0."_s);
        FFinestra.CmdQueue_CloseCmdState(V.FView_SelectOneBooking_CmdInterlockedState);
        return;
    }
    try {
        FFinestra.Log(QStringLiteral("[BeachView] OpenBookingView SelectedSpots=%1..").arg(n));
        FFinestra.VistaAperta_Imposta(VA::va_PrenotazioneScheda_SelezionaDaElencoDiPO);
        if (!V.FView_MostraPO_PiuPO_SelezionaUnaPO) {
            V.FView_MostraPO_PiuPO_SelezionaUnaPO = FDip.VistaSceltaPO(FFinestra.Finestra());
            if (!V.FView_MostraPO_PiuPO_SelezionaUnaPO) throw Exception(u"Error Message"_s);
            V.FView_MostraPO_PiuPO_SelezionaUnaPO->SetOnClose([this](bool a_conf) { View_SelectOneBooking_Chiudi(a_conf); });
        }
        ShowOpaque();
        Centra(FFinestra.Finestra(), V.FView_MostraPO_PiuPO_SelezionaUnaPO->Widget(), 650);
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
        V.FView_MostraPO_PiuPO_SelezionaUnaPO->Aggiorna(FFinestra.CelleSelezionate_Topologia(), FFinestra.CelleSelezionate_StatoPO(),
                                                        periodo.get());
        V.FView_MostraPO_PiuPO_SelezionaUnaPO->PreparaPerAnimazioneDiIngresso();
        V.FView_MostraPO_PiuPO_SelezionaUnaPO->AnimazioneDiAperturaTerminata();
        FFinestra.Log(u"[BeachView] OpenBookingView End."_s);
    } catch (const std::exception& e) {
        FFinestra.Messaggio(TestoErrore(e));
        HideOpaque();
        FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
        FFinestra.CmdQueue_CloseCmdState(V.FView_SelectOneBooking_CmdInterlockedState);
    }
}

void TStatoSpiaggia_VisteOspitate::View_SelectOneBooking_Chiudi(bool a_confermato) {
    auto& V = *FV;
    FFinestra.Log(QStringLiteral("[BeachView] OpenBookingView OnCloseProc Result=%1..").arg(a_confermato ? u"True"_s : u"False"_s));
    QString id;
    std::unique_ptr<IStatoSpiaggia_VistaSceltaPO> v = std::move(V.FView_MostraPO_PiuPO_SelezionaUnaPO);
    try {
        HideOpaque();
        if (v) {
            if (a_confermato) id = v->Selezionata_POId();
            v->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            v->PrimaDiChiamareFree();
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] OpenBookingView Close ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(TestoErrore(e));
    }
    if (v) {
        if (v->Widget()) v->Widget()->setParent(nullptr);
        std::shared_ptr<IStatoSpiaggia_VistaSceltaPO> libera(std::move(v));
        QTimer::singleShot(0, FFinestra.Finestra(), [libera] {});
    }
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    FFinestra.Log(u"[BeachView] CLOSE Cmd \"OpenBookingView\".. "_s);
    FFinestra.CmdQueue_CloseCmdState(V.FView_SelectOneBooking_CmdInterlockedState);
    if (!id.isEmpty()) ViewBookingDetail_EnqueueCmd(id, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    else Callout_MostraPerCella(FFinestra.CelleSelezionate_Ultima());
}

// ---------------------------------------------------------------------------------------------
// Direct booking commands

TFrame_StatoSpiaggia_BookingDirectCmd* TStatoSpiaggia_VisteOspitate::BookingDirectCmdView() const { return FV->FView_BookingDirectCmd; }

void TStatoSpiaggia_VisteOspitate::ViewBookingDirectCmd_Show_FromCmd(const QString& a_bookingId, TBeachView_SharedState_MsgID a_cmdId) {
    auto& V = *FV;
    try {
        if (!V.FView_BookingDirectCmd) {
            TFrame_StatoSpiaggia_BookingDirectCmd::TDipendenze d;
            d.RepositoryController = FDip.RepositoryController;
            d.PuoModificarePrenotazioni = FDip.PuoModificarePrenotazioni;
            d.MostraMessaggio = [this](const QString& t) { FFinestra.Messaggio(t); };
            d.ApriLink = FDip.ApriLink;
            V.FView_BookingDirectCmd = new TFrame_StatoSpiaggia_BookingDirectCmd(FFinestra.Finestra(), std::move(d));
        }
        TFrame_StatoSpiaggia_BookingDirectCmd* v = V.FView_BookingDirectCmd;
        v->FOnCloseProc = [this] { ViewBookingDirectCmd_Chiudi(); };
        v->FOnSaveProc = [this, a_bookingId](bool a_eliminata) {
            SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), a_bookingId, a_eliminata);
        };
        FFinestra.VistaAperta_Imposta(VA::va_BookingDirectCmd);
        ShowOpaque();
        Centra(FFinestra.Finestra(), v, 544);
        v->Prepare(a_bookingId, a_cmdId);
    } catch (const std::exception& e) {
        FFinestra.Messaggio(TestoErrore(e));
        ViewBookingDirectCmd_Chiudi();
    }
}

void TStatoSpiaggia_VisteOspitate::ViewBookingDirectCmd_Chiudi() {
    auto& V = *FV;
    try {
        if (V.FView_BookingDirectCmd) Vista_Nascondi(V.FView_BookingDirectCmd);
        HideOpaque();
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] HIDE BookingDirectCmd ERROR "_s + ExceptionMessageText(e));
    }
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    FFinestra.CmdQueue_CloseCmdState(V.FViewBookingDirectCmd_CmdInterlockedState);
}

// ---------------------------------------------------------------------------------------------
// Side views: search, statistics, tableau, customer lists, overall view

void TStatoSpiaggia_VisteOspitate::VistaLaterale_Mostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    auto& V = *FV;
    const int i = Indice(a_tipo);
    try {
        if (!V.FVLaterali[i]) {
            V.FVLaterali[i] = FDip.VistaLaterale(a_tipo, FFinestra.Finestra());
            if (!V.FVLaterali[i] || !V.FVLaterali[i]->Widget()) throw Exception(u"Error Message"_s);
        }
        IStatoSpiaggia_VistaLaterale* v = V.FVLaterali[i].get();
        v->SetOnClose([this, a_tipo](bool) {
            // After the view's own handler has returned.
            QTimer::singleShot(0, FFinestra.Finestra(), [this, a_tipo] { VistaLaterale_Chiudi(a_tipo); });
        });
        BeforeFullScreen();
        FFinestra.VistaAperta_Imposta(VistaAperta_DiTipo(a_tipo));
        v->PreparaPerAnimazioneDiIngresso();
        Vista_Mostra(v->Widget());
        v->AnimazioneDiAperturaTerminata();
        auto prepara = [this, a_tipo] {
            IStatoSpiaggia_VistaLaterale* w = FV->FVLaterali[Indice(a_tipo)].get();
            if (!w || FFinestra.VistaAperta() != VistaAperta_DiTipo(a_tipo)) return;
            try {
                const std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
                w->Prepara(FFinestra.SpiaggiaId(), periodo.get());
            } catch (const std::exception& e) {
                FFinestra.Messaggio(TestoErrore(e));
            }
        };
        // The lists are filled at the next turn of the event loop, once the view is on show.
        if (a_tipo == TL::ElencoClienti) QTimer::singleShot(0, FFinestra.Finestra(), prepara);
        else prepara();
    } catch (const std::exception& e) {
        FFinestra.Messaggio(TestoErrore(e));
        DopoLaChiusuraDiUnaViewFullScreen();
        FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
        FFinestra.CmdQueue_CloseCmdState(V.FVistaLaterale_CmdInterlockedState[i]);
    }
}

void TStatoSpiaggia_VisteOspitate::VistaLaterale_LeggiPoiMostra(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    RichiedeMainThread("VistaLaterale_LeggiPoiMostra");
    FFinestra.Attesa_Mostra();
    const bool server = FDip.ModalitaServer && FDip.ModalitaServer();
    const std::shared_ptr<std::recursive_mutex> lock = FFinestra.LetturaLock();
    const auto leggiCopia = FDip.LeggiPrenotazioneCopia;
    const auto leggiTesti = FDip.LeggiTestiPrenotazioni;
    const auto log = FDip.Log;
    QPointer<QWidget> self(FFinestra.Finestra());
    QThreadPool::globalInstance()->start([=, this] {
        // 1: the view opens; 0: it has nothing to show.
        uint8_t r = 1;
        QString errore;
        try {
            const auto testi = [&] { (void)TBeachView_CmdReads::Repository_Read_BookingTexts_Sync(server, lock.get(), leggiTesti); };
            switch (a_tipo) {
                case TL::Tableau:
                case TL::Cerca:
                case TL::VisioneComplessiva: testi(); break;
                case TL::ElencoClienti:
                case TL::Statistiche:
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
            if (errore.isEmpty()) errore = u"Errore di lettura."_s;
            if (log) log(u"[BeachView] View read ERROR "_s + errore);
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, self, a_tipo, r, errore] {
                if (!self) return;
                TStatoSpiaggia_VisteOspitate* w = this;
                        w->FFinestra.Attesa_Nascondi();
                int32_t& stato = w->FV->FVistaLaterale_CmdInterlockedState[Indice(a_tipo)];
                if (!errore.isEmpty()) {
                    w->FFinestra.Messaggio(errore);
                    w->FFinestra.CmdQueue_CloseCmdState(stato);
                    return;
                }
                if (r == 0) {
                    w->FFinestra.CmdQueue_CloseCmdState(stato);
                    return;
                }
                w->VistaLaterale_Mostra(a_tipo);
            },
            Qt::QueuedConnection);
    });
}

void TStatoSpiaggia_VisteOspitate::VistaLaterale_Chiudi(TStatoSpiaggia_VistaLaterale_Tipo a_tipo) {
    auto& V = *FV;
    TRientro rientro(V);
    const int i = Indice(a_tipo);
    QString apri, spot;
    TDateTime da = 0;
    int32_t giorni = 0;
    bool aggiungi = false;
    try {
        if (IStatoSpiaggia_VistaLaterale* v = V.FVLaterali[i].get()) {
            v->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            if (a_tipo == TL::Tableau) {
                apri = v->Tableau_ApriPOId();
                if (apri.isEmpty()) aggiungi = v->Tableau_Aggiungi(spot, da, giorni);
            }
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] HIDE View ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(TestoErrore(e));
    }
    DopoLaChiusuraDiUnaViewFullScreen();
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    FFinestra.CmdQueue_CloseCmdState(V.FVistaLaterale_CmdInterlockedState[i]);
    if (!apri.isEmpty()) {
        FFinestra.UltimaCellaToccata_Pulisci();
        ViewBookingDetail_EnqueueCmd(apri, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    } else if (aggiungi) {
        const TSpiaggia* s = FFinestra.Spiaggia();
        if (s && s->TrovaCella_perId(spot)) {
            FFinestra.UltimaCellaToccata_ImpostaSenzaTocco(spot);
            Callout_MostraPerCella(spot);
            ViewAddBooking_EnqueueCmd(false, spot, giorni, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, DateOf(da));
        } else {
            FFinestra.UltimaCellaToccata_Pulisci();
        }
    }
    // Closing the overall view recomputes the occupancy of the observed period.
    if (a_tipo == TL::VisioneComplessiva) SostituisciPO_o_Aggiorna(CapturedStatus_Crea(), QString(), false);
}

// ---------------------------------------------------------------------------------------------
// Copy view and the quick check-in

void TStatoSpiaggia_VisteOspitate::View_Copia_Mostra() {
    auto& V = *FV;
    if (FFinestra.LetturaModifiche_InCorso()) return;
    int32_t codice = 0;
    if (!TCopia_Controllo::PuoiEseguire(FFinestra.CelleSelezionate_StatoPO(), codice)) {
        FFinestra.Messaggio(TCopia_Controllo::Messaggio(codice));
        return;
    }
    if (!FDip.VistaCopia) {
        FFinestra.Messaggio(u"La copia della prenotazione non è disponibile in questa versione."_s);
        return;
    }
    try {
        FFinestra.VistaAperta_Imposta(VA::va_Copia);
        NascondiPingCalloutMappa();
        if (!V.FView_Copia) {
            V.FView_Copia = FDip.VistaCopia(FFinestra.Finestra());
            if (!V.FView_Copia || !V.FView_Copia->Widget()) throw Exception(u"Error Message"_s);
            V.FView_Copia->SetOnClose([this](bool a_conf) { View_Copia_Chiudi(a_conf); });
        }
        Vista_Mostra(V.FView_Copia->Widget());
        V.FView_Copia->ImpostaModello(FFinestra.CelleSelezionate_StatoPO());
        V.FView_Copia->PreparaPerAnimazioneDiIngresso();
        V.FView_Copia->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        FFinestra.Messaggio(TestoErrore(e));
        FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    }
}

void TStatoSpiaggia_VisteOspitate::View_Copia_Chiudi(bool a_confermato) {
    auto& V = *FV;
    std::unique_ptr<IStatoSpiaggia_VistaCopia> v = std::move(V.FView_Copia);
    try {
        if (v) {
            v->PreparaPerAnimazioneDiUscita();
            Vista_Nascondi(v->Widget());
            v->AnimazioneDiUscitaTerminata();
            v->PrimaDiChiamareFree();
        }
    } catch (const std::exception& e) {
        FFinestra.Messaggio(TestoErrore(e));
    }
    if (v) {
        if (v->Widget()) v->Widget()->setParent(nullptr);
        std::shared_ptr<IStatoSpiaggia_VistaCopia> libera(std::move(v));
        QTimer::singleShot(0, FFinestra.Finestra(), [libera] {});
    }
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    if (!a_confermato) {
        // Nothing copied: the selected spot's callout comes back.
        if (TSpiaggia_ImageViewerController* ivc = FFinestra.ImageViewerController()) ivc->InvalidaPosizionePing();
        FFinestra.CalloutCellaSelezionata_Aggiorna();
        Callout_MostraPerCella(FFinestra.CelleSelezionate_Ultima());
    }
}

void TStatoSpiaggia_VisteOspitate::AnnullaPrenotazione_o_TerminaOccupazione(const QString& a_bookingId) {
    if (a_bookingId.isEmpty()) {
        FFinestra.Messaggio(u"Nessuna prenotazione indicata."_s);
        return;
    }
    FFinestra.Log(u"[BeachView] Command: Delete booking."_s);
    const std::shared_ptr<const ICapturedStatus> stato = CapturedStatus_Crea();
    auto factory = FDip.RepositoryController;
    const std::weak_ptr<bool> vivo = FFinestra.Vivo();
    QThreadPool::globalInstance()->start([this, factory, stato, a_bookingId, vivo] {
        QString testo;
        bool modificata = false, eliminata = false;
        try {
            auto ctrl = factory ? factory() : nullptr;
            QString errore;
            const std::unique_ptr<TPrenotazione> attuale = ctrl ? ctrl->LeggiPODalRepository_Copia(a_bookingId, errore) : nullptr;
            if (!attuale) {
                testo = errore.isEmpty() ? u"La prenotazione non è stata modificata."_s : errore;
            } else if (attuale->Stato() == TPOTipo_Enum::POTipo_Occupazione) {
                // Freeing an occupied spot checks the guest out: the booking and its payments stay.
                const std::shared_ptr<ISaveBookingResult> esito =
                    ctrl->ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(a_bookingId);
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
                    modificata = eliminata = true;
                    testo = u"Prenotazione eliminata."_s;
                } else {
                    testo = errore.isEmpty() ? u"La prenotazione non è stata eliminata."_s : errore;
                }
            } else {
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
                if (modificata) SostituisciPO_o_Aggiorna(stato, a_bookingId, eliminata);
                FFinestra.Messaggio(testo);
            },
            Qt::QueuedConnection);
    });
}

// ---------------------------------------------------------------------------------------------
// Drop-down menu

void TStatoSpiaggia_VisteOspitate::MenuADiscesa_Esegui(int32_t a_voce) {
    RichiedeMainThread("MenuADiscesa_Esegui");
    TRientro rientro(*FV);
    try {
        FFinestra.MenuADiscesa_TogliFocus(a_voce);
        FFinestra.MenuADiscesa_Nascondi();
        switch (a_voce) {
            case 0:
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
                FFinestra.MenuADiscesa_StampaBitmapSpiaggia(false);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_ElencoClientiHtmlBrowser);
                break;
            case 5: FFinestra.IstruzioniIniziali_Avvia(); break;  // over the cover as it is
            case 6:
                OpaqueScreen_Nascondi(false);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_PrintGrigliaArredi);
                break;
            case 7:
                // The lists command prints the drawing instead of opening its view.
                OpaqueScreen_Nascondi(false);
                FFinestra.MenuADiscesa_StampaBitmapSpiaggia(true);
                UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_ElencoClientiHtmlBrowser);
                break;
            case 8: UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element::ssuie_Pulsante_PopupOpzioni); break;
            default: FFinestra.Log(QStringLiteral("[BeachView] Menu entry %1 not available.").arg(a_voce)); break;
        }
    } catch (const std::exception& e) {
        FFinestra.Messaggio(ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Date menu and calendar

QWidget* TStatoSpiaggia_VisteOspitate::SelectDateMenu() const { return FV->crSelectDateMenu; }
bool TStatoSpiaggia_VisteOspitate::SelectDateMenu_Visibile() const { return FV->crSelectDateMenu->isVisible(); }
const TSelectDateMenu_Dati& TStatoSpiaggia_VisteOspitate::SelectDateMenu_Dati() const { return FV->FDateMenu; }

void TStatoSpiaggia_VisteOspitate::SelectDateMenu_Mostra() {
    RichiedeMainThread("SelectDateMenu_Mostra");
    auto& V = *FV;
    V.FDateMenu = TSelectDateMenu_Calcolo::Calcola();
    const TSelectDateMenu_Dati& m = V.FDateMenu;
    auto* b = V.FDateMenu_Pulsanti;
    b[0]->setToolTip(FormatDateTime(u"ddddd"_s, m.Ieri));
    b[2]->setToolTip(FormatDateTime(u"ddddd"_s, m.Domani));
    b[3]->setText(m.ThisSaturday_Testo);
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
    V.crSelectDateMenu->adjustSize();
    V.crSelectDateMenu->move((FFinestra.Finestra()->width() - V.crSelectDateMenu->width()) / 2, 50);
    V.crSelectDateMenu->raise();
    V.crSelectDateMenu->show();
}

void TStatoSpiaggia_VisteOspitate::SelectDateMenu_Click(int32_t a_pulsante) {
    const TSelectDateMenu_Dati& m = FV->FDateMenu;
    switch (a_pulsante) {
        case 0: SelectDateMenu_Hide_Period(DateOf(TClock::Now() - 1.0), 0); break;
        case 1: SelectDateMenu_Hide_Period(TClock::Today(), 0); break;
        case 2: SelectDateMenu_Hide_Period(DateOf(TClock::Now() + 1.0), 0); break;
        case 3: SelectDateMenu_Hide_Period(m.ThisSaturday, 0); break;
        case 4: SelectDateMenu_Hide_Period(m.ThisSunday, 0); break;
        case 5: SelectDateMenu_Hide_Period(m.NextWeek_Mon, 0); break;
        case 6: SelectDateMenu_Hide_Period(m.NextWeek_Sat, 0); break;
        case 7: SelectDateMenu_Hide_Period(m.NextWeek_Sun, 0); break;
        case 8: SelectDateMenu_Hide_Period(m.NextWeek_Mon, m.NextWeek_Sun); break;
        case 9: SelectDateMenu_Hide_Period(m.Season_Da, m.Season_A); break;
        default: SelectDateMenu_Hide_Period(0, 0); break;  // "Annulla"
    }
}

void TStatoSpiaggia_VisteOspitate::SelectDateMenu_Hide_Period(TDateTime a_da, TDateTime a_a) {
    // Hidden, behind the rest and out of the window, keeping its size.
    QFrame* menu = FV->crSelectDateMenu;
    menu->hide();
    menu->lower();
    menu->move(-(menu->width() + 100), -(menu->height() + 100));
    OpaqueScreen_Nascondi(true);
    if (a_da <= 0) return;
    TTimerOneShot::Start(200, FFinestra.Finestra(), [this, a_da, a_a] {
        if (a_a > 0) FFinestra.PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
        else FFinestra.PeriodoDiOsservazione_Imposta_Giorno(a_da);
    });
}

void TStatoSpiaggia_VisteOspitate::SelezionaDateDaCalendario_Mostra() {
    RichiedeMainThread("SelezionaDateDaCalendario_Mostra");
    auto& V = *FV;
    if (FFinestra.LetturaModifiche_InCorso() || !FDip.VistaCalendario) return;
    try {
        FFinestra.CelleSelezionate_Deseleziona(true);
        FFinestra.ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true);
        const std::unique_ptr<TPeriodoDiOsservazione> periodo = FFinestra.PeriodoDiOsservazione_DaBarraSuperiore();
        V.FSelezionaDataDaCalendario_Model =
            periodo ? TCalendarPeriodModelHelper::CreatePeriodAsCalendarModel(periodo.get()) : nullptr;
        if (!V.FSelezionaDataDaCalendario_Model) {
            if (V.FViewSelezionaDateDaCalendario) Vista_Nascondi(V.FViewSelezionaDateDaCalendario->Widget());
            return;
        }
        if (!V.FViewSelezionaDateDaCalendario) {
            V.FViewSelezionaDateDaCalendario = FDip.VistaCalendario(FFinestra.Finestra());
            if (!V.FViewSelezionaDateDaCalendario || !V.FViewSelezionaDateDaCalendario->Widget())
                throw Exception(u"Error Message"_s);
            V.FViewSelezionaDateDaCalendario->SetOnClose([this](bool a_conf) {
                QTimer::singleShot(0, FFinestra.Finestra(), [this, a_conf] { SelezionaDateDaCalendario_Chiudi(a_conf); });
            });
        }
        NascondiPingCalloutMappa();
        V.FViewSelezionaDateDaCalendario->ImpostaModello(V.FSelezionaDataDaCalendario_Model);
        FFinestra.VistaAperta_Imposta(VA::va_SelezionaData);
        OpaqueScreen_AnimaIngresso();
        Centra(FFinestra.Finestra(), V.FViewSelezionaDateDaCalendario->Widget(), 730);
        V.FViewSelezionaDateDaCalendario->PreparaPerAnimazioneDiIngresso();
        V.FViewSelezionaDateDaCalendario->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        FFinestra.Messaggio(TestoErrore(e));
        FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    }
}

void TStatoSpiaggia_VisteOspitate::SelezionaDateDaCalendario_Chiudi(bool a_confermato) {
    auto& V = *FV;
    try {
        if (a_confermato && V.FViewSelezionaDateDaCalendario) {
            if (auto scelta = V.FViewSelezionaDateDaCalendario->Scelta()) {
                V.FSelezionaDataDaCalendario_Model = scelta;
                FFinestra.PeriodoDiOsservazione_DaCalendario(*scelta);
            }
        }
    } catch (const std::exception& e) {
        FFinestra.Messaggio(TestoErrore(e));
    }
    OpaqueScreen_Nascondi(true);
    if (V.FViewSelezionaDateDaCalendario) {
        V.FViewSelezionaDateDaCalendario->PreparaPerAnimazioneDiUscita();
        Vista_Nascondi(V.FViewSelezionaDateDaCalendario->Widget());
        V.FViewSelezionaDateDaCalendario->AnimazioneDiUscitaTerminata();
    }
    FFinestra.VistaAperta_Imposta(VA::va_Nessuna);
    Callout_MostraPerCella(FFinestra.CelleSelezionate_Ultima());
}

// ---------------------------------------------------------------------------------------------
// Messages

void TStatoSpiaggia_VisteOspitate::UIMessage_Listener(const TStatoSpiaggia_UI_Message& a_msg) {
    TRientro rientro(*FV);
    try {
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
        FFinestra.Log(u"[BeachView] UIMessage ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(ExceptionMessageText(e));
    }
}

void TStatoSpiaggia_VisteOspitate::UIMessage_ExecuteCmd_FromUIElement(TStatoSpiaggia_UI_Element a_element) {
    using E = TStatoSpiaggia_UI_Element;
    auto& V = *FV;
    switch (a_element) {
        case E::ssuie_Pulsante_SelezionaUno: FFinestra.ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::UnaCella, true); break;
        case E::ssuie_Pulsante_SelezionaPiu: FFinestra.ModalitaDiSelezioneCelle_Imposta(TModalitaDiSelezioneCelle_Enum::PiuCelle, true); break;
        case E::ssuie_Pulsante_RimuoviSelezione: FFinestra.CelleSelezionate_Deseleziona(true); break;
        case E::ssuie_Pulsante_MostraNascondiCalloutSelezione:
            if (FFinestra.CalloutCellaSelezionata_Aperto()) {
                FFinestra.CalloutCellaSelezionata_Nascondi();
            } else {
                // The map's own callout of the selection, and the hosted one where it exists.
                FFinestra.CalloutCellaSelezionata_Aggiorna();
                Callout_MostraPerCella(FFinestra.CelleSelezionate_Ultima());
            }
            FFinestra.BarraSuperiore_StatoInfo_Aggiorna();
            break;
        case E::ssuie_UtenteModificaPeriodoDiOsservazioneNellaUI: FFinestra.BarraSuperiore_PeriodoModificato(); break;
        case E::ssuie_Pulsante_SelezionaDataDaCalendario: SelezionaDateDaCalendario_Mostra(); break;
        case E::ssuie_Pulsante_Cerca:
            if (V.FPulsanteCerca_ClickInCorso || !Vista_Esiste(TL::Cerca)) break;
            V.FPulsanteCerca_ClickInCorso = true;
            TTimerOneShot::Start(30, FFinestra.Finestra(), [this] {
                try {
                    VistaLaterale_EnqueueCmd(TL::Cerca);
                } catch (const std::exception& e) {
                    FFinestra.Log(u"[BeachView] Search ERROR "_s + ExceptionMessageText(e));
                }
                FV->FPulsanteCerca_ClickInCorso = false;
            });
            break;
        case E::ssuie_Pulsante_MenuADiscesa_AltoDestra:
            TTimerOneShot::Start(40, FFinestra.Finestra(), [this] {
                try {
                    FFinestra.MenuADiscesa_Mostra();
                } catch (const std::exception& e) {
                    FFinestra.Log(u"[BeachView] Menu ERROR "_s + ExceptionMessageText(e));
                }
            });
            break;
        case E::ssuie_Pulsante_SelectDateMenu_Show:
            QMetaObject::invokeMethod(FFinestra.Finestra(), [this] { SelectDateMenu_Mostra(); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_SelectDate_Today:
            QMetaObject::invokeMethod(FFinestra.Finestra(), [this] { FFinestra.PeriodoDiOsservazione_Imposta_Giorno(TClock::Today()); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_SelectDate_Season:
            QMetaObject::invokeMethod(FFinestra.Finestra(), [this] { FFinestra.PeriodoDiOsservazione_Imposta_Stagione(); }, Qt::QueuedConnection);
            break;
        case E::ssuie_Pulsante_Tableau:
            if (Vista_Esiste(TL::Tableau)) VistaLaterale_EnqueueCmd(TL::Tableau);
            break;
        case E::ssuie_Pulsante_ElencoClientiHtmlBrowser:
            if (Vista_Esiste(TL::ElencoClienti)) VistaLaterale_EnqueueCmd(TL::ElencoClienti);
            break;
        case E::ssuie_Pulsante_PrintGrigliaArredi: FFinestra.GrigliaArredi_EnqueueCmd(); break;
        case E::ssuie_Pulsante_ChiudiViewStatoSpiaggia: TTimerOneShot::Start(30, FFinestra.Finestra(), [this] { FFinestra.CloseView(); }); break;
        case E::ssuie_Pulsante_PopupOpzioni:
            // The options panel over the cover; a tap on the cover closes both.
            if (FFinestra.UI_Disabilitata() || FFinestra.SpiaggiaId().isEmpty()) break;
            if (!V.FMenuADiscesaOpzioni.IsVisible()) PannelliOpzioni_ChiudiTranne(TPannelloOpzioni::Menu);
            if (V.FMenuADiscesaOpzioni.Mostra(FFinestra.Finestra(), FFinestra.SpiaggiaId(), FFinestra.DisegnoInfo()->FCfg.get())) {
                OpaqueScreen_AnimaIngresso();
                if (QWidget* c = V.FMenuADiscesaOpzioni.Contenitore()) c->raise();
            }
            break;
        case E::ssuie_Pulsante_MostraNascondiMenuLaterale: FFinestra.MenuLaterale_MostraNascondi(); break;
        case E::ssuie_Pulsante_NumeroDiCelleSelezionate: ClickSuTestoNumeroDiCelleSelezionate(); break;
        case E::ssuie_Draw_Highlight_by_ColorId:
        case E::ssuie_Draw_SpotEntityKind_RowPriceList:
        case E::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel: break;  // the listener runs them after this
    }
}

bool TStatoSpiaggia_VisteOspitate::MenuLaterale(const TStatoSpiaggia_MenuLaterale_Message& a_msg) {
    namespace M = StatoSpiaggia_MenuIdViste;
    try {
        switch (a_msg.MenuItemId()) {
            case M::kCerca: VistaLaterale_EnqueueCmd(TL::Cerca); return true;
            case M::kStatistiche: VistaLaterale_EnqueueCmd(TL::Statistiche); return true;
            case M::kTableau: VistaLaterale_EnqueueCmd(TL::Tableau); return true;
            case M::kElenchi: VistaLaterale_EnqueueCmd(TL::ElencoClienti); return true;
            case M::kGrigliaArredi: FFinestra.GrigliaArredi_EnqueueCmd(); return true;
            case M::kChiudi: FFinestra.CloseView(); return true;
            case StatoSpiaggia_MenuId::kColore:
                TBeachView_SharedState_DrawOptionsCfgHelper::SaveTheme(FFinestra.SpiaggiaId(), a_msg.FColor);
                FFinestra.DrawOptions_Ricarica();
                FFinestra.Spiaggia_Ridisegna();
                return true;
            case M::kFontSize:
                TBeachView_SharedState_DrawOptionsCfgHelper::SaveFontSizePerc(FFinestra.SpiaggiaId(), a_msg.FFontSizePerc);
                FFinestra.DrawOptions_Ricarica();
                FFinestra.Spiaggia_Ridisegna();
                return true;
            case M::kCambiaSpiaggia:
                FFinestra.CelleSelezionate_Deseleziona(false);
                TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(a_msg.FSpiaggiaIdSelezionata);
                (void)FFinestra.CaricaTopologia(a_msg.FSpiaggiaIdSelezionata, true);
                Titolo_Aggiorna();
                return true;
            case M::kSpostamenti_Si:
            case M::kSpostamenti_No:
            case M::kSpostamenti_Inverti:
                FFinestra.Draw_SpotDisplacements_Imposta(a_msg.MenuItemId() == M::kSpostamenti_Si   ? true
                                                         : a_msg.MenuItemId() == M::kSpostamenti_No ? false
                                                                                                   : !FFinestra.Draw_SpotDisplacements());
                FFinestra.Spiaggia_Ridisegna();
                return true;
            case M::kOpaqueScreen_Mostra: OpaqueScreen_Mostra(); return true;
            case M::kOpaqueScreen_Nascondi: OpaqueScreen_Nascondi(false); return true;
            case StatoSpiaggia_MenuId::kDrawOptionsPopup: DrawOptionsPopup_Commuta(); return true;
            case StatoSpiaggia_MenuId::kFontOptionsPopup: FontOptionsPopup_Commuta(); return true;
            default: return false;
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] SideMenu ERROR "_s + ExceptionMessageText(e));
        FFinestra.Messaggio(ExceptionMessageText(e));
        return true;
    }
}

bool TStatoSpiaggia_VisteOspitate::RichiestaPrenotazione(const TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione& a_msg) {
    using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
    switch (a_msg.FAzione) {
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda:
            FFinestra.Log(u"[BeachView] ShowBookingDetailView(Msg).."_s);
            ViewBookingDetail_EnqueueCmd(a_msg.FPOId, a_msg.FCellaId, a_msg.FPorzione, a_msg.FData);
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds:
            ViewSelectOneBooking_EnqueueCmd();
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Occupa: FFinestra.CambiStato_CheckIn(a_msg.FPOId); return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia: View_Copia_Mostra(); return true;
        case A::Messaggio_StatoCellaALato_ApriCalendario:
            TTimerOneShot::Start(20, FFinestra.Finestra(), [this] { SelezionaDateDaCalendario_Mostra(); });
            return true;
        case A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ImpostaNoShow: FFinestra.CambiStato_NoShow(); return true;
        default: return false;
    }
}

void TStatoSpiaggia_VisteOspitate::SharedState_Listener(const TBeachView_SharedStateChangedMessage& a_msg) {
    if (QThread::currentThread() != qApp->thread()) {
        // Handled on the main thread, with a copy of what it carries.
        QString id;
        const bool conId = TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id);
        const MsgID code = a_msg.FMsgID;
        const std::weak_ptr<bool> vivo = FFinestra.Vivo();
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, code, id, conId] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                const TBeachView_SharedStateChangedMessage m(code, conId ? std::make_unique<TBeachView_MsgData_BookingEdit>(id)
                                                                          : nullptr);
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
                if (TBeachView_MsgData_BookingEdit::Resolve(a_msg.MsgData(), id)) BookingDirectCmd_EnqueueCmd(id, a_msg.FMsgID);
                break;
            case MsgID::bvssmid_HighlightSpots: {
                QString testo;
                const QStringList* sl = nullptr;
                if (TBeachView_MsgData_HighlightSpots::Resolve(a_msg.MsgData(), testo, sl) && sl) {
                    Viewport_CentraSuCellaSeUnica(*sl);
                    Evidenzia_DaElenco(*sl);
                }
                break;
            }
            case MsgID::bvssmid_HighlightSpots_Remove: Evidenzia_Pulisci(); break;
            case MsgID::bvssmid_SpotDisplacement_Selected:
            case MsgID::bvssmid_SpotDisplacement_Deselected:
                if (FV->FSpotDisplacement) FV->FSpotDisplacement->SpotDisplacement_AggiornaEvidenziazione();
                break;
            case MsgID::bvssmid_BeachView_ImageViewer_ZoomChanged:
                if (FV->FSpotDisplacement) FV->FSpotDisplacement->SpotDisplacement_RiavviaPing();
                break;
            case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_Visible:
            case MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_NotVisible:
            case MsgID::bvssmid_SpotDisplacement_Selected_SetDone_Confirm: FFinestra.BarraLaterale_SharedState(a_msg); break;
            default: break;
        }
    } catch (const std::exception& e) {
        FFinestra.Log(u"[BeachView] SharedState ERROR "_s + ExceptionMessageText(e));
    }
}

// ---------------------------------------------------------------------------------------------
// Selected spots, callout, centring

namespace StatoSpiaggia_VisteOspitate_Unit_detail {
// What the viewer shows now: its zoom, no image offset, canvas scale 1 (the taps' own conversion).
TouchXY_to_CanvasXY_Result ToccoOrigine(float a_zoom) {
    TouchXY_to_CanvasXY_Result t;
    t.RisultatoValido = true;
    t.Zoom = a_zoom;
    t.BitmapCanvasScale = 1;
    return t;
}
}  // namespace StatoSpiaggia_VisteOspitate_Unit_detail

bool TStatoSpiaggia_VisteOspitate::Cella_RettangoloCallout(const QString& a_cellaId, QRectF& a_r) const {
    const TSpiaggia* s = FFinestra.Spiaggia();
    const TCellaNelSettore* c = s ? s->TrovaCella_perId(a_cellaId) : nullptr;
    if (!c || !FFinestra.DisegnoInfo()) return false;
    // The tap just made on this spot, else the viewer as it is now.
    TouchXY_to_CanvasXY_Result t;
    if (!FFinestra.UltimaCellaToccata_Tocco(a_cellaId, t)) t = ToccoOrigine(FFinestra.Zoom());
    a_r = TBeachView_MappaGeometria::Cella_RettangoloCallout(*FFinestra.DisegnoInfo()->FConvertitoreMetriPixels, t, *c,
                                                             float(FFinestra.Finestra()->devicePixelRatioF()));
    return true;
}

bool TStatoSpiaggia_VisteOspitate::Cella_Rettangolo(const QString& a_cellaId, QRectF& a_r) const {
    const TSpiaggia* s = FFinestra.Spiaggia();
    const TCellaNelSettore* c = s ? s->TrovaCella_perId(a_cellaId) : nullptr;
    if (!c || !FFinestra.DisegnoInfo()) return false;
    a_r = TBeachView_MappaGeometria::Cella_RettangoloCentratura(*FFinestra.DisegnoInfo()->FConvertitoreMetriPixels, ToccoOrigine(FFinestra.Zoom()), *c);
    return true;
}

void TStatoSpiaggia_VisteOspitate::Callout_MostraPerCella(const QString& a_cellaId) {
    if (a_cellaId.isEmpty() || !FDip.MostraCalloutCella) return;
    QRectF r;
    if (!Cella_RettangoloCallout(a_cellaId, r)) return;
    if (FFinestra.CelleSelezionate_StatoPO()->GetNumeroDiCelle() == 0) return;
    // Into the viewer's own coordinates.
    r.translate(-FFinestra.MappaViewer()->horizontalScrollBar()->value(), -FFinestra.MappaViewer()->verticalScrollBar()->value());
    FDip.MostraCalloutCella(r, a_cellaId);
}

void TStatoSpiaggia_VisteOspitate::Viewport_CentraSuCellaSeUnica(const QStringList& a_ids) {
    if (a_ids.size() != 1) return;
    for (const QString& id : a_ids)
        if (!id.isEmpty()) {
            (void)Viewport_CentraSuCella(id);
            return;
        }
}

bool TStatoSpiaggia_VisteOspitate::Viewport_CentraSuCella(const QString& a_cellaId) {
    QRectF r;
    if (!Cella_Rettangolo(a_cellaId, r)) return false;
    Viewport_Anima(TBeachView_MappaGeometria::Viewport_PerCentrare(r, float(FFinestra.MappaViewer()->viewport()->width()),
                                                                    float(FFinestra.MappaViewer()->viewport()->height())));
    return true;
}

void TStatoSpiaggia_VisteOspitate::Viewport_Anima(QPointF a_target) {
    RichiedeMainThread("Viewport_Anima");
    auto* a = FV->FViewportAnim;
    a->stop();
    const float s = float(FFinestra.Finestra()->devicePixelRatioF());
    const QPointF t(TBeachView_MappaGeometria::Allinea(float(a_target.x()), s), TBeachView_MappaGeometria::Allinea(float(a_target.y()), s));
    a->setStartValue(QPointF(FFinestra.MappaViewer()->horizontalScrollBar()->value(), FFinestra.MappaViewer()->verticalScrollBar()->value()));
    a->setEndValue(t);
    a->start();
}

bool TStatoSpiaggia_VisteOspitate::Viewport_Animazione_InCorso() const {
    return FV->FViewportAnim->state() == QAbstractAnimation::Running;
}

int32_t TStatoSpiaggia_VisteOspitate::Viewport_Animazione_DurataMs() const { return FV->FViewportAnim->duration(); }

// ---------------------------------------------------------------------------------------------
// Highlights

QStringList TStatoSpiaggia_VisteOspitate::Evidenziati() const { return FV->FEvidenziati; }

void TStatoSpiaggia_VisteOspitate::Evidenzia_Pulisci() {
    FFinestra.DisegnoInfo()->Dict_SpotId_Int_Clear();
    FV->FEvidenziati.clear();
    FFinestra.Spiaggia_Ridisegna();
}

void TStatoSpiaggia_VisteOspitate::Evidenzia_DaElenco(const QStringList& a_ids) {
    FFinestra.DisegnoInfo()->Dict_SpotId_Int_SetSpotIdsFromStringList(&a_ids);
    FV->FEvidenziati = a_ids;
    FFinestra.Spiaggia_Ridisegna();
}

void TStatoSpiaggia_VisteOspitate::Evidenzia_PerColore(int32_t a_colorId) {
    QStringList sl;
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
    if (valido) Evidenzia_DaElenco(sl);
}

void TStatoSpiaggia_VisteOspitate::Evidenzia_RigaListino(int32_t a_spotEntityKind, int32_t a_rowIndexBase1) {
    const QString beach = FFinestra.SpiaggiaId_Disegnata();
    const QStringList* sl =
        TSpot_PriceListRow_Helper::Cache_Get_Beach_RowIndex_SpotIds(beach, a_rowIndexBase1, TIconeArea_Insieme_TipoEnum(a_spotEntityKind));
    Evidenzia_DaElenco(sl ? *sl : QStringList());
}

// ---------------------------------------------------------------------------------------------
// Option pop-ups

void TStatoSpiaggia_VisteOspitate::DrawOptionsPopup_Commuta() {
    auto& c = FV->FPopupController_DrawOptions;
    if (c.IsVisible()) {
        c.Hide();
    } else if (FFinestra.Mappa_HaBitmap() && FFinestra.Spiaggia()) {
        // Only over a drawing of a beach of the topology, and alone.
        PannelliOpzioni_ChiudiTranne(TPannelloOpzioni::Disegno);
        (void)c.Show(FFinestra.BarraComandiInferiore() ? FFinestra.BarraComandiInferiore()->sbtnPopupOpzioni : nullptr, FFinestra.Spiaggia(),
                     FFinestra.DisegnoInfo()->FCfg.get());
    }
}

void TStatoSpiaggia_VisteOspitate::FontOptionsPopup_Commuta() {
    auto& c = FV->FPopupController_FontOptions;
    if (c.IsVisible()) {
        c.Hide();
    } else if (FFinestra.Mappa_HaBitmap() && FFinestra.Spiaggia()) {
        PannelliOpzioni_ChiudiTranne(TPannelloOpzioni::Testo);
        (void)c.Show(FFinestra.BarraComandiInferiore() ? FFinestra.BarraComandiInferiore()->sbtnPopupFont : nullptr, FFinestra.Spiaggia(),
                     FFinestra.DisegnoInfo()->FCfg.get());
    }
}

// The option panels change the same drawing: one at a time, the one asked for closes the others.
void TStatoSpiaggia_VisteOspitate::PannelliOpzioni_ChiudiTranne(TPannelloOpzioni a_tenuto) {
    auto& V = *FV;
    if (a_tenuto != TPannelloOpzioni::Disegno && V.FPopupController_DrawOptions.IsVisible()) V.FPopupController_DrawOptions.Hide();
    if (a_tenuto != TPannelloOpzioni::Testo && V.FPopupController_FontOptions.IsVisible()) V.FPopupController_FontOptions.Hide();
    if (a_tenuto != TPannelloOpzioni::Menu && V.FMenuADiscesaOpzioni.Nascondi()) OpaqueScreen_Nascondi(false);
}

bool TStatoSpiaggia_VisteOspitate::TastoEsc() {
    auto& V = *FV;
    const bool galleggia = V.FPopupController_DrawOptions.IsVisible() || V.FPopupController_FontOptions.IsVisible() ||
                           V.FMenuADiscesaOpzioni.IsVisible() || FFinestra.MenuADiscesa_Visibile() || V.crSelectDateMenu->isVisible();
    if (!galleggia) return false;
    rOpaqueScreenClick();
    return true;
}

bool TStatoSpiaggia_VisteOspitate::DrawOptionsPopup_Visibile() const { return FV->FPopupController_DrawOptions.IsVisible(); }
bool TStatoSpiaggia_VisteOspitate::FontOptionsPopup_Visibile() const { return FV->FPopupController_FontOptions.IsVisible(); }
QWidget* TStatoSpiaggia_VisteOspitate::DrawOptionsPopup() const { return FV->FPopupController_DrawOptions.View(); }
QWidget* TStatoSpiaggia_VisteOspitate::FontOptionsPopup() const { return FV->FPopupController_FontOptions.View(); }
bool TStatoSpiaggia_VisteOspitate::OpzioniMenu_Visibile() const { return FV->FMenuADiscesaOpzioni.IsVisible(); }
TFrame_StatoSpiaggia_Opzioni* TStatoSpiaggia_VisteOspitate::OpzioniMenu() const { return FV->FMenuADiscesaOpzioni.View(); }
