/*
 * Builds the side menu's controls in the constructor and turns what the user does with them into
 * saved settings and delayed messages. Prepara stores the beach id and the drawing info and loads
 * the control values while FUIDisableCount is raised, so the callbacks wired in the constructor
 * stay quiet during the load. A user's change on the view tab runs through one of those callbacks
 * to a Save_ call for that beach, then to DopoSalvataggio, which brings the configuration in
 * memory up to date and queues message 9. The buttons go straight to Internal_InviaMsg, which lets
 * a single message wait at a time.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Spiaggia/BeachView_DrawOptionsCfgHelper_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/TPulsanteFlagController_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_TestoInBasso_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_MenuLaterale_Unit_detail {

// The Italian words are used when the table gives an empty text for the id: if 515 has none, the
// caption reads "Cerca".
QString ML_Testo(int a_id, const QString& a_italiano) {
    const QString t = TTraduci::Id(a_id);
    return t.isEmpty() ? a_italiano : t;
}

// The heading goes into the layout at the moment of the call, so the place of the call among the
// other addWidget lines decides where it stands on the page. It is born without text; Traduci
// writes it.
QLabel* ML_Intestazione(QWidget* a_parent, QVBoxLayout* a_v) {
    auto* l = new QLabel(a_parent);
    l->setStyleSheet(u"color:#555555;font-weight:bold;padding:10px 0 4px 12px;border-bottom:1px solid #ECECEC;"_s);
    a_v->addWidget(l);
    return l;
}

// The button belongs to a_parent, but putting it into a layout is left to the caller.
QToolButton* ML_Pulsante(QWidget* a_parent, const QString& a_testo, int a_w, int a_h) {
    auto* b = new QToolButton(a_parent);
    b->setText(a_testo);
    b->setFixedSize(a_w, a_h);
    b->setStyleSheet(u"QToolButton{background:white;border:1px solid #D3D3D3;border-radius:4px;color:#444444;}"_s);
    return b;
}

// The magnifying glass of "Cerca", drawn: no font of the desk is sure to hold a glyph for it.
QIcon ML_IconaLente(int a_lato) {
    // Twice the pixels with a ratio of 2 keeps the drawing sharp on dense screens while the
    // painter still works in logical units: for a side of 26 the pixmap has 52 x 52 pixels and the
    // coordinates run from 0 to 26.
    QPixmap px(a_lato * 2, a_lato * 2);
    px.setDevicePixelRatio(2.0);
    // A new pixmap has undefined content, so it is cleared before the painter starts.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = a_lato;
    QPen pen(QColor(0x44, 0x44, 0x44), l * 0.12, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // All measures are fractions of the side, so the picture scales with it. The lens spans 0.12
    // to 0.64, with its centre at 0.38 and a radius of 0.26; along the diagonal its rim lies near
    // 0.56, which is why the handle can start at 0.58 and seem joined to it.
    const QRectF lente(l * 0.12, l * 0.12, l * 0.52, l * 0.52);
    p.drawEllipse(lente);
    pen.setWidthF(l * 0.16);
    // The painter holds its own copy of the pen, so the thicker width counts only once the pen is
    // set again.
    p.setPen(pen);
    p.drawLine(QPointF(l * 0.58, l * 0.58), QPointF(l * 0.86, l * 0.86));
    // Painting must be over before the icon takes its copy of the pixmap.
    p.end();
    return QIcon(px);
}

// The scroll area takes ownership of the content, and has no parent itself until addTab gives it
// one. The content follows the width of the area, and since the horizontal bar is off, anything
// wider than that is cut.
QScrollArea* ML_Scorrevole(QWidget* a_contenuto) {
    auto* s = new QScrollArea;
    s->setFrameShape(QFrame::NoFrame);
    s->setWidgetResizable(true);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->setWidget(a_contenuto);
    return s;
}

}  // namespace Frame_StatoSpiaggia_MenuLaterale_Unit_detail

using namespace Frame_StatoSpiaggia_MenuLaterale_Unit_detail;

TFrame_StatoSpiaggia_MenuLaterale::TFrame_StatoSpiaggia_MenuLaterale(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"TFrame_StatoSpiaggia_MenuLaterale"_s);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so. The rule below selects by object name, so the white is not imposed on the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#TFrame_StatoSpiaggia_MenuLaterale{background:white;}"_s);
    resize(320, 736);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // The title band with the close button.
    auto* barra = new QWidget(this);
    barra->setObjectName(u"rTitleBack"_s);
    barra->setAttribute(Qt::WA_StyledBackground);
    barra->setStyleSheet(u"#rTitleBack{background:#F9F9F9;border-bottom:1px solid #FFD700;}"_s);
    barra->setFixedHeight(50);
    auto* hb = new QHBoxLayout(barra);
    hb->setContentsMargins(16, 0, 4, 0);
    lblTitolo = new QLabel(barra);
    lblTitolo->setStyleSheet(u"color:#444444;font-weight:bold;font-size:16pt;"_s);
    sbtnChiudi = new QToolButton(barra);
    sbtnChiudi->setFixedWidth(96);
    sbtnChiudi->setStyleSheet(u"QToolButton{color:#228B22;font-size:12pt;border:none;}"_s);
    hb->addWidget(lblTitolo, 1);
    hb->addWidget(sbtnChiudi);
    v->addWidget(barra);

    tc = new QTabWidget(this);
    tc->setDocumentMode(true);
    tc->setStyleSheet(u"QTabBar::tab{width:96px;} QTabBar::tab:selected{color:#228B22;border-bottom:2px solid #228B22;}"_s);
    v->addWidget(tc, 1);

    // Actions.
    auto* azioni = new QWidget;
    // The page has no parent yet: ML_Scorrevole passes it to a scroll area at the end of the
    // block, once its layout is filled. The other two pages are built the same way.
    auto* va = new QVBoxLayout(azioni);
    va->setContentsMargins(12, 12, 12, 12);
    auto* comandi = new QGridLayout;
    // Pictures of our own: a font's glyph for a house or a rising line is not sure to be there.
    sbtnEsci = ML_Pulsante(azioni, QString(), 44, 44);
    sbtnEsci->setIcon(QIcon(u":/UI/Immagini/Spiaggia/img_home_24px_555555.svg"_s));
    sbtnEsci->setIconSize(QSize(28, 28));
    sbtnCerca = ML_Pulsante(azioni, QString(), 44, 44);
    sbtnCerca->setIcon(ML_IconaLente(26));
    sbtnCerca->setIconSize(QSize(26, 26));
    sbtnStatistiche = ML_Pulsante(azioni, QString(), 44, 44);
    sbtnStatistiche->setIcon(QIcon(u":/UI/Immagini/Spiaggia/img_trending_up_24px_555555.svg"_s));
    sbtnStatistiche->setIconSize(QSize(28, 28));
    txtHome = new QLabel(azioni);
    txtCerca = new QLabel(azioni);
    txtStatistiche = new QLabel(azioni);
    // The two arrays run in parallel and the index is also the grid column, so a button and its
    // caption must keep the same position in both.
    QToolButton* tre[] = {sbtnEsci, sbtnCerca, sbtnStatistiche};
    QLabel* didascalie[] = {txtHome, txtCerca, txtStatistiche};
    for (int i = 0; i < 3; ++i) {
        comandi->addWidget(tre[i], 0, i, Qt::AlignHCenter);
        didascalie[i]->setAlignment(Qt::AlignHCenter);
        didascalie[i]->setStyleSheet(u"color:#444444;"_s);
        comandi->addWidget(didascalie[i], 1, i, Qt::AlignHCenter);
    }
    // The top bar's pictures for the same two commands, with their names beside.
    sbtnTableau = ML_Pulsante(azioni, u"Tableau"_s, 80, 41);
    sbtnTableau->setIcon(QIcon(u":/UI/Immagini/Spiaggia/img_tableau_24px_555555.svg"_s));
    // It opens the lists of the observed period (guests, spots, grid), as "Elenchi" of the
    // drop-down menu does: it bears that name.
    sbtnClientiHtml = ML_Pulsante(azioni, u"Elenchi"_s, 80, 41);
    sbtnClientiHtml->setIcon(QIcon(u":/UI/Immagini/Spiaggia/img_list_24px_555555.svg"_s));
    for (QToolButton* b : {sbtnTableau, sbtnClientiHtml}) {
        b->setIconSize(QSize(20, 20));
        // A tool button with an icon shows the icon alone by default; without this style the words
        // given to ML_Pulsante would not be seen.
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    sbtnClientiHtml->setToolTip(u"Elenchi di ospiti e posti del periodo osservato"_s);
    sbtnShareAction = ML_Pulsante(azioni, u"Condividi"_s, 80, 41);
    sbtnShareAction->hide();  // sharing the beach picture is not offered
    comandi->addWidget(sbtnTableau, 2, 0, Qt::AlignHCenter);
    comandi->addWidget(sbtnClientiHtml, 2, 1, Qt::AlignHCenter);
    va->addLayout(comandi);
    txtSezioneSelezionaSpiaggia = ML_Intestazione(azioni, va);
    lySelezionaSpiaggia = new QWidget(azioni);
    auto* ls = new QVBoxLayout(lySelezionaSpiaggia);
    ls->setContentsMargins(0, 0, 0, 0);
    FViewElencoSpiaggeSelezionabili = new TFrame_SelezionaSpiaggia(lySelezionaSpiaggia);
    ls->addWidget(FViewElencoSpiaggeSelezionabili);
    // The width the menu gives may put the tiles onto more lines than when they were filled.
    FViewElencoSpiaggeSelezionabili->OnElencoHeightChanged = [this](int32_t a_h) { lySelezionaSpiaggia->setFixedHeight(a_h); };
    va->addWidget(lySelezionaSpiaggia);
    // The stretch takes the spare height, so the sections stay packed at the top of the page.
    va->addStretch(1);
    tiAzioni = ML_Scorrevole(azioni);

    // View settings.
    auto* vista = new QWidget;
    auto* vv = new QVBoxLayout(vista);
    vv->setContentsMargins(0, 0, 0, 12);
    txtSezioneContenuto = ML_Intestazione(vista, vv);
    FView_TestoInBasso = new TFrame_StatoSpiaggia_Opzioni_TestoInBasso(vista);
    vv->addWidget(FView_TestoInBasso);
    FView_Filter_AmountDue = new TFrame_BeachCfg_SpotSymbol_AmountDue(vista);
    FView_Filter_AmountDue->setFixedHeight(128);
    vv->addWidget(FView_Filter_AmountDue);
    txtSezioneSegnalato_Header = ML_Intestazione(vista, vv);
    auto* flag = new QGridLayout;
    // The pointers come in by reference, so each call fills the two members it is given. Picture
    // and caption share a column, in rows 0 and 1.
    const auto bandiera = [&](QLabel*& a_img, QLabel*& a_txt, int a_col) {
        a_img = new QLabel(vista);
        a_img->setFixedSize(44, 44);
        a_img->setAlignment(Qt::AlignCenter);
        a_img->setCursor(Qt::PointingHandCursor);
        a_txt = new QLabel(vista);
        a_txt->setAlignment(Qt::AlignHCenter);
        flag->addWidget(a_img, 0, a_col, Qt::AlignHCenter);
        flag->addWidget(a_txt, 1, a_col, Qt::AlignHCenter);
    };
    bandiera(imgFlagSegnalato, txtFlagSegnalato, 0);
    bandiera(imgMostraArrivi, txtMostraArrivi, 1);
    imgFlagSegnalato->setObjectName(u"imgFlagSegnalato"_s);
    imgMostraArrivi->setObjectName(u"imgMostraArrivi"_s);
    vv->addLayout(flag);
    txtSezioneVisualizzazione = ML_Intestazione(vista, vv);
    // The heading is hidden but must exist, because Traduci writes its text like that of the
    // others.
    txtSezioneVisualizzazione->hide();
    vv->addStretch(1);
    tiVista = ML_Scorrevole(vista);

    // Options.
    auto* opzioni = new QWidget;
    auto* vo = new QVBoxLayout(opzioni);
    vo->setContentsMargins(28, 0, 0, 0);
    FOpzioniZoom = new TFrame_StatoSpiaggia_Opzioni(opzioni);
    // The panel's own title is looked up by object name; if no child bears that name, nothing is
    // hidden.
    if (auto* t = FOpzioniZoom->findChild<QWidget*>(u"RectangleTitolo"_s)) t->hide();
    vo->addWidget(FOpzioniZoom);
    vo->addStretch(1);
    tiOpzioni = ML_Scorrevole(opzioni);

    // The order of these three calls fixes the tab indexes 0, 1 and 2 by which Traduci sets the
    // captions, so the two places must change together.
    tc->addTab(tiAzioni, QString());
    tc->addTab(tiVista, QString());
    tc->addTab(tiOpzioni, QString());

    FPulsanteSegnalatoController = std::make_unique<TPulsanteFlagController>();
    FPulsanteArriviController = std::make_unique<TPulsanteFlagController>();
    // With no offset the shadow spreads evenly and looks like an orange glow around the label. The
    // label owns the effect; the pointer returned is only lent to the controller.
    const auto effetto = [](QWidget* a_w) {
        auto* e = new QGraphicsDropShadowEffect(a_w);
        e->setColor(QColor(0xFF, 0xA5, 0x00));
        e->setOffset(0);
        e->setBlurRadius(12);
        a_w->setGraphicsEffect(e);
        return e;
    };
    FPulsanteSegnalatoController->Imposta(imgFlagSegnalato, txtFlagSegnalato, effetto(imgFlagSegnalato),
                                          TPulsanteFlagController_QualeEnum::pfc_q_Segnalato);
    FPulsanteArriviController->Imposta(imgMostraArrivi, txtMostraArrivi, effetto(imgMostraArrivi),
                                       TPulsanteFlagController_QualeEnum::pfc_q_Arrivo);

    // The view settings are saved for the beach on show, then the map is asked to redraw.
    FView_TestoInBasso->FOnModificato = [this](bool a_libero, TDisegno_TestoNellaCella_Quale_Enum2 a_valore) {
        // Two reasons to ignore the call: Prepara is loading the controls, or no drawing info has
        // been given, as is the case before the first Prepara.
        if (FUIDisableCount != 0 || !FDisegnoInfo_Weak) return;
        TBeachView_SharedState_DrawOptionsCfgHelper::Save_SpotText(FShareSheet_SpiaggiaId, a_libero, a_valore);
        DopoSalvataggio();
    };
    FPulsanteSegnalatoController->OnChange = [this](TPulsanteFlagController_QualeEnum, bool a_on) {
        if (FUIDisableCount != 0) return;
        TBeachView_SharedState_DrawOptionsCfgHelper::Save_Boolean(FShareSheet_SpiaggiaId, TBeachDrawOption::bdo_FlagSegnalato, a_on);
        DopoSalvataggio();
    };
    FPulsanteArriviController->OnChange = [this](TPulsanteFlagController_QualeEnum, bool a_on) {
        if (FUIDisableCount != 0) return;
        TBeachView_SharedState_DrawOptionsCfgHelper::Save_Boolean(FShareSheet_SpiaggiaId, TBeachDrawOption::bdo_FlagArrivo, a_on);
        DopoSalvataggio();
    };
    FView_Filter_AmountDue->OnChangeProc = [this](Currency a_importo, int32_t a_giorni) {
        if (FUIDisableCount != 0 || !FDisegnoInfo_Weak) return;
        // The on/off state is derived from the amount: 25 is saved as on with 25, while 0 is saved
        // as off. The number of days goes along in both cases.
        TBeachView_SharedState_DrawOptionsCfgHelper::Save_SpotSymbol_ResiduoDaPagare(FShareSheet_SpiaggiaId, a_importo > Currency(0),
                                                                                     a_importo, a_giorni);
        DopoSalvataggio();
    };
    sbtnChiudi->setObjectName(u"sbtnChiudi"_s);
    sbtnEsci->setObjectName(u"sbtnEsci"_s);
    sbtnCerca->setObjectName(u"sbtnCerca"_s);
    sbtnStatistiche->setObjectName(u"sbtnStatistiche"_s);
    sbtnTableau->setObjectName(u"sbtnTableau"_s);
    sbtnClientiHtml->setObjectName(u"sbtnClientiHtml"_s);
    sbtnShareAction->setObjectName(u"sbtnShareAction"_s);
    // Passing this as the context ends each connection when the frame is destroyed.
    connect(sbtnCerca, &QToolButton::clicked, this, [this] { sbtnCercaClick(); });
    connect(sbtnStatistiche, &QToolButton::clicked, this, [this] { sbtnStatisticheClick(); });
    connect(sbtnTableau, &QToolButton::clicked, this, [this] { sbtnTableauClick(); });
    connect(sbtnEsci, &QToolButton::clicked, this, [this] { sbtnEsciClick(); });
    connect(sbtnChiudi, &QToolButton::clicked, this, [this] { sbtnChiudiClick(); });
    connect(sbtnClientiHtml, &QToolButton::clicked, this, [this] { sbtnClientiHtmlClick(); });
    // Comes last because it writes into the labels, tabs and child frames created above.
    Traduci();
}

TFrame_StatoSpiaggia_MenuLaterale::~TFrame_StatoSpiaggia_MenuLaterale() {
    // The callbacks capture this, so they are taken away while the frame is still whole. The
    // controllers are destroyed after this body and before the base class deletes the child labels
    // they were given.
    if (FPulsanteSegnalatoController) FPulsanteSegnalatoController->OnChange = nullptr;
    if (FPulsanteArriviController) FPulsanteArriviController->OnChange = nullptr;
}

// Writes captions only and touches no setting, so it can be run again at any time. Prepara does
// so, and the menu then shows whatever the table holds at that moment.
void TFrame_StatoSpiaggia_MenuLaterale::Traduci() {
    lblTitolo->setText(ML_Testo(510, u"Impostazioni"_s));
    sbtnChiudi->setText(u"    "_s + ML_Testo(511, u"Chiudi"_s));
    tc->setTabText(0, ML_Testo(2589, u"Azioni"_s));
    tc->setTabText(1, ML_Testo(2590, u"Vista"_s));
    tc->setTabText(2, ML_Testo(2591, u"Opzioni"_s));
    txtSezioneContenuto->setText(ML_Testo(512, u"Contenuto"_s));
    txtSezioneVisualizzazione->setText(ML_Testo(513, u"Visualizzazione"_s));
    txtSezioneSegnalato_Header->setText(ML_Testo(2528, u"Segnalazione"_s));
    txtHome->setText(ML_Testo(514, u"Home"_s));
    txtCerca->setText(ML_Testo(515, u"Cerca"_s));
    txtStatistiche->setText(ML_Testo(516, u"Statistiche"_s));
    txtSezioneSelezionaSpiaggia->setText(ML_Testo(524, u"Seleziona spiaggia"_s));
    FViewElencoSpiaggeSelezionabili->Traduci();
    FOpzioniZoom->Traduci();
    FView_TestoInBasso->Traduci();
}

// Goes back to the first tab without reloading any value; Prepara does both.
void TFrame_StatoSpiaggia_MenuLaterale::PreparaPrimaDiVisualizzare() { tc->setCurrentWidget(tiAzioni); }

// Without a drawing info, or with one that has no configuration, the beach list is still renewed
// but the setting controls keep the values they had.
void TFrame_StatoSpiaggia_MenuLaterale::Prepara(const QString& a_periodo, const QString& a_spiaggiaId, TDisegnaInfo* a_disegnoInfo,
                                                float a_bitmapScale, const TTopologia* a_topologia) {
    FShareSheet_SpiaggiaPeriodo = a_periodo;
    FShareSheet_SpiaggiaId = a_spiaggiaId;
    // Raised before any control is written, because writing a control may fire its callback, which
    // would save the values just read as if the user had chosen them. It is a counter and not a
    // flag, so nested raises stay closed until the last one is undone.
    ++FUIDisableCount;
    FView_TestoInBasso->PushDisableUI();
    try {
        tc->setCurrentWidget(tiAzioni);
        Traduci();
        // The pointer is borrowed and used again by later callbacks, so the object must live until
        // another Prepara replaces it.
        FDisegnoInfo_Weak = a_disegnoInfo;
        ElencoSpiagge_Aggiorna(a_topologia, a_spiaggiaId);
        TBeachView_Options_Cfg_Item* cfg = a_disegnoInfo ? a_disegnoInfo->FCfg.get() : nullptr;
        if (cfg) {
            FOpzioniZoom->ImpostaModello(a_spiaggiaId, cfg);
            FOpzioniZoom->ImpostaBitmapScale(a_bitmapScale);
            FView_TestoInBasso->ImpostaVista(cfg->FSpotTextFree, cfg->FSpotTextBusy);
            FPulsanteSegnalatoController->SetIsPressed(cfg->FDisegnaFlag_Segnalato);
            FPulsanteArriviController->SetIsPressed(cfg->FDisegnaFlag_Arrivo);
            FView_Filter_AmountDue->SetValues(cfg->FMostraSimboloDaPagare, cfg->FMostraSimboloDaPagare_TotaleResiduo,
                                              cfg->FMostraSimboloDaPagare_GiorniResidui);
        }
    } catch (...) {
        // The counters are brought back before the exception goes on. A counter left at 1 would
        // silence the callbacks and Internal_InviaMsg for as long as the menu lives.
        FView_TestoInBasso->PopDisableUI();
        --FUIDisableCount;
        throw;
    }
    FView_TestoInBasso->PopDisableUI();
    --FUIDisableCount;
}

void TFrame_StatoSpiaggia_MenuLaterale::ElencoSpiagge_Aggiorna(const TTopologia* a_topologia, const QString& a_spiaggiaId) {
    if (a_topologia) FViewElencoSpiaggeSelezionabili->Aggiorna(a_topologia, a_spiaggiaId);
    else FViewElencoSpiaggeSelezionabili->Aggiorna();
    // The container has a fixed height and does not grow by itself, so it is measured after the
    // tiles are made; otherwise it would keep the height of the former list. OnElencoHeightChanged
    // covers later changes of width.
    lySelezionaSpiaggia->setFixedHeight(FViewElencoSpiaggeSelezionabili->GetElencoHeight());
}

void TFrame_StatoSpiaggia_MenuLaterale::DopoSalvataggio() {
    // The copy needs an id, a drawing info and its configuration; when one is missing only the
    // message goes out. Copying before sending means the configuration is already up to date when
    // the receivers run.
    if (!FShareSheet_SpiaggiaId.isEmpty() && FDisegnoInfo_Weak && FDisegnoInfo_Weak->FCfg)
        TBeachView_SharedState::Instance()->DrawOptions_CopyIn(FShareSheet_SpiaggiaId, FDisegnoInfo_Weak->FCfg.get());
    Internal_InviaMsg(9);
}

// The first request wins. If sbtnCerca is tapped and then sbtnStatistiche before the timer fires,
// message 1 is sent and message 2 is dropped. Despite its name, the mark tells only that a message
// is waiting, not which one.
void TFrame_StatoSpiaggia_MenuLaterale::Internal_InviaMsg(int32_t a_menuItemId) {
    if (FUIDisableCount != 0 || FInvioMessaggioInCorso_MenuId) return;
    FInvioMessaggioInCorso_MenuId = true;
    TTimerOneShot::Start(40, this, [this, a_menuItemId] {
        // The mark clears even when a receiver raises; the exception stays inside the timer.
        try {
            TStatoSpiaggia_MessageFactory::SendMessage_MenuId(a_menuItemId);
        } catch (const std::exception&) {
        }
        // Cleared after the receivers return, so a request made while they are running is dropped
        // as well.
        FInvioMessaggioInCorso_MenuId = false;
    });
}
