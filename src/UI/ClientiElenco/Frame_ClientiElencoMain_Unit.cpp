/*
 * Shows the bookings and the payments chart as two pages of one stack, and leaves the reading
 * itself to FCtrl. The constructor builds the widgets and then hooks the controller's callbacks,
 * which drive the wait overlay, the grid and the error label. A reading starts shortly after the
 * opening animation ends, or from the "Aggiorna" button. Page switches and closing run through
 * short one-shot timers on FRitorno's context, with a flag raised meanwhile to ignore repeated
 * clicks. On teardown the grid must let go of its rows before the controller is destroyed.
 */
#include "UI/ClientiElenco/Frame_ClientiElencoMain_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>

#include "UI/ClientiElenco/Frame_ClientiElenco_Grid_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

#include "UI/Pagamenti/GraficoPagamentiPerGiorno_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElencoMain_Unit_detail {
// Empty text opens no dialog, and without a registered dialog service the message is dropped.
void Mostra(const QString& a_text) {
    if (a_text.isEmpty()) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

// The layout stays open under the line: callers append their content to it and rely on it being a
// QVBoxLayout.
QWidget* PaginaConLineaOro(QWidget* a_parent) {
    auto* page = new QWidget(a_parent);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* line = new QWidget(page);
    line->setFixedHeight(2);
    line->setAttribute(Qt::WA_StyledBackground, true);
    line->setStyleSheet(u"background:#FFD700;"_s);
    l->addWidget(line);
    return page;
}

// White values over a grey chart.
TGraficoPagamentiPerGiorno_Stile StileGrafico() {
    TGraficoPagamentiPerGiorno_Stile s;
    // The value is read as ARGB: alpha 0xFF is opaque, and 0x56 gives 86 for red, green and blue
    // alike.
    s.SfondoGrafico = QColor::fromRgba(0xFF565656u);
    s.EtichetteBianche = true;
    return s;
}
}  // namespace Frame_ClientiElencoMain_Unit_detail

namespace FCEM_D = Frame_ClientiElencoMain_Unit_detail;

// Costruisci comes before the callbacks are set, because they use lblErrore and
// FPerCliente_ViewGrid, which are null until then.
TFrame_ClientiElencoMain::TFrame_ClientiElencoMain(QWidget* AOwner, TPO_DbRead_Controller::TReader a_reader)
    : QWidget(AOwner),
      FCtrl(std::make_unique<TClientiElencoMain_Controller>(std::move(a_reader))),
      FRitorno(std::make_unique<TRitornoAlMainThread>()) {
    setObjectName(u"Frame_ClientiElencoMain"_s);
    resize(412, 524);
    Costruisci();
    // A new wait also hides the error left by the previous reading. The overlay is built at the
    // first wait and reused by the later ones.
    FCtrl->OnAttesa = [this](bool a_on) {
        if (a_on) {
            lblErrore->hide();
            if (!FAttesa) {
                FAttesa = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
                FAttesa->SetColor(0x44FFFFFF);
            }
            FAttesa->MostraAttesa(this, false, true, true);
        } else if (FAttesa) {
            FAttesa->NascondiAttesa();
        }
    };
    FCtrl->OnPrenotazioni = [this](const TElencoDi_Prenotazione* a_list) {
        if (a_list) FPerCliente_ViewGrid->Aggiorna(a_list);
        else FPerCliente_ViewGrid->Clear();
    };
    FCtrl->OnErrore = [this](const QString& a_m) { MostraErrore(a_m); };
    sbtnToolbarIndietro->setText(TTraduci::Id(1637));
}

// Runs while the child widgets still exist, since QWidget deletes them only after this body; the
// grid can therefore still be reached.
TFrame_ClientiElencoMain::~TFrame_ClientiElencoMain() { PrimaDiChiamareFree(); }

// Can be called before the destructor and again by it: once FCtrl is null the second call returns
// early.
void TFrame_ClientiElencoMain::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    OnCloseProc = nullptr;
    if (!FCtrl) return;
    // The grid lets go of the bookings before they go.
    if (FPerCliente_ViewGrid) FPerCliente_ViewGrid->PrimaDiChiamareFree();
    FCtrl->PrimaDiChiamareFree();
    FCtrl.reset();
    // Released after the controller, whose OnAttesa callback uses the overlay and could build it
    // again.
    FAttesa.reset();
}

// Two levels of pages: tc switches between list and chart detail, while tcList holds the tabs
// inside the list page.
void TFrame_ClientiElencoMain::Costruisci() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    tc->setObjectName(u"tc"_s);
    v->addWidget(tc);

    tiList = new QWidget(tc);
    tiList->setObjectName(u"tiList"_s);
    tiList->setAttribute(Qt::WA_StyledBackground, true);
    // The #tiList selector keeps the white background on this widget; a bare rule would reach its
    // children too.
    tiList->setStyleSheet(u"#tiList{background:white;}"_s);
    auto* lList = new QVBoxLayout(tiList);
    lList->setContentsMargins(0, 0, 0, 0);
    lList->setSpacing(0);
    auto* tb = new QWidget(tiList);
    tb->setFixedHeight(40);
    auto* tbl = new QHBoxLayout(tb);
    tbl->setContentsMargins(6, 2, 6, 2);
    sbtnToolbarIndietro = new QPushButton(tb);
    sbtnToolbarIndietro->setObjectName(u"sbtnToolbarIndietro"_s);
    lblToolbarTitle = new QLabel(u"Riepilogo pagamenti"_s, tb);
    lblToolbarTitle->setAlignment(Qt::AlignCenter);
    QFont tf = lblToolbarTitle->font();
    tf.setBold(true);
    lblToolbarTitle->setFont(tf);
    sbtnAggiorna = new QPushButton(u"Aggiorna"_s, tb);
    sbtnAggiorna->setObjectName(u"sbtnAggiorna"_s);
    SpeedButton1 = new QPushButton(u"Stat"_s, tb);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    tbl->addWidget(sbtnToolbarIndietro);
    tbl->addWidget(lblToolbarTitle, 1);
    tbl->addWidget(sbtnAggiorna);
    tbl->addWidget(SpeedButton1);
    lList->addWidget(tb);
    lList->addSpacing(12);
    tcList = new QTabWidget(tiList);
    tcList->setObjectName(u"tcList"_s);
    auto* pagamenti = FCEM_D::PaginaConLineaOro(tcList);
    pagamenti->setObjectName(u"tiList_Grid_GroupByGG"_s);
    auto* ospiti = FCEM_D::PaginaConLineaOro(tcList);
    ospiti->setObjectName(u"tiPerCliente_Grid"_s);
    auto* grafico = FCEM_D::PaginaConLineaOro(tcList);
    grafico->setObjectName(u"tiList_ChartDays"_s);
    FPerCliente_ViewGrid = new TFrame_ClientiElenco_Grid(ospiti);
    // The cast is needed because QLayout::addWidget takes no stretch; the factor 1 gives the grid
    // all the height under the line.
    static_cast<QVBoxLayout*>(ospiti->layout())->addWidget(FPerCliente_ViewGrid, 1);
    // The stretch takes the spare height, so the 2-pixel line stays at the top of the tab.
    static_cast<QVBoxLayout*>(pagamenti->layout())->addStretch();
    static_cast<QVBoxLayout*>(grafico->layout())->addStretch();
    tcList->addTab(pagamenti, u"Pagamenti"_s);
    tcList->addTab(ospiti, u"Ospiti"_s);
    tcList->addTab(grafico, u"Grafico"_s);
    lList->addWidget(tcList, 1);
    lblErrore = new QLabel(tiList);
    lblErrore->setObjectName(u"lblErrore"_s);
    lblErrore->setWordWrap(true);
    lblErrore->setAlignment(Qt::AlignCenter);
    lblErrore->setStyleSheet(u"color:#B00020;background:#FFF3F3;padding:8px;"_s);
    lblErrore->hide();
    lList->addWidget(lblErrore);
    tc->addWidget(tiList);

    {
        // The page comes with its own back button and chart; the pointers are kept here to connect
        // the button and to fill or empty the chart.
        const TGraficoPagamentiPerGiorno_Pagina pagina = GraficoPagamentiPerGiorno_CreaPagina(tc, FCEM_D::StileGrafico());
        tiDetail = pagina.Pagina;
        sbtnDetail_Toolbar_Back = pagina.Indietro;
        ChartDetail_Days = pagina.Grafico;
    }
    tc->addWidget(tiDetail);

    // Exceptions must not travel through Qt's signal dispatch, so the button handlers run through
    // TUIExceptionGuard, each under its own label.
    connect(sbtnToolbarIndietro, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"ClientiElencoMain.Chiudi"_s, [this] { sbtnToolbarIndietroClick(); }); });
    connect(sbtnAggiorna, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"ClientiElencoMain.Aggiorna"_s, [this] { sbtnAggiornaClick(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"ClientiElencoMain.Stat"_s, [this] { SpeedButton1Click(); }); });
    connect(sbtnDetail_Toolbar_Back, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"ClientiElencoMain.Indietro"_s, [this] { sbtnDetail_Toolbar_BackClick(); }); });
}

// The chart is emptied first, so old figures do not stand beside the error. The label stays after
// the dialog is closed, until the next wait begins.
void TFrame_ClientiElencoMain::MostraErrore(const QString& a_text) {
    StatClear();
    lblErrore->setText(a_text);
    lblErrore->show();
    FCEM_D::Mostra(a_text);
}

// Made at the first request and then kept, so the view answers with the same id for its whole
// life.
QString TFrame_ClientiElencoMain::GetUniqueViewId() {
    if (FUniqueViewId.isEmpty()) FUniqueViewId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return FUniqueViewId;
}

void TFrame_ClientiElencoMain::CloseView() {
    if (OnCloseProc) OnCloseProc();
}

// A successful close leaves FChiusuraInCorso set and the back button disabled; both are restored
// here so that the view can be shown again.
void TFrame_ClientiElencoMain::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    tc->setCurrentWidget(tiList);
    tcList->setCurrentIndex(0);
    FTabControl_InTransition = false;
    FChiusuraInCorso = false;
    sbtnToolbarIndietro->setEnabled(true);
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_InCorso;
}

void TFrame_ClientiElencoMain::AnimazioneDiAperturaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_Terminata;
    // The reading waits for the end of the animation plus 120 ms, so the two do not compete for
    // the UI thread.
    TTimerOneShot::Start(120, FRitorno->Context(), [this] { AvviaLettura(); });
}

void TFrame_ClientiElencoMain::PreparaPerAnimazioneDiUscita() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_InCorso;
}

void TFrame_ClientiElencoMain::AnimazioneDiUscitaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_Terminata;
}

// The returned value is ignored because the outcome arrives through the callbacks. FCtrl is null
// after PrimaDiChiamareFree, and then nothing starts.
void TFrame_ClientiElencoMain::AvviaLettura() {
    if (FCtrl) (void)FCtrl->AvviaLettura();
}

void TFrame_ClientiElencoMain::sbtnAggiornaClick() { AvviaLettura(); }

// The flag and the disabled button stop a second close. A refusal from PuoiChiudere undoes both
// and shows its message; an accepted close leaves them set until the next opening.
void TFrame_ClientiElencoMain::sbtnToolbarIndietroClick() {
    if (!FCtrl || FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    sbtnToolbarIndietro->setEnabled(false);
    const int delay = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(this);
    QString messaggio;
    if (!FCtrl->PuoiChiudere(messaggio)) {
        FChiusuraInCorso = false;
        sbtnToolbarIndietro->setEnabled(true);
        FCEM_D::Mostra(messaggio);
        return;
    }
    FCtrl->Chiudi();
    StatClear();
    // The lower bound matters for the unsigned cast: 0 becomes 1 and 250 stays 250, while a bare
    // -1 would turn into 4294967295 ms.
    TTimerOneShot::Start(static_cast<uint32_t>(std::max(1, delay)), FRitorno->Context(), [this] { CloseView(); });
}

void TFrame_ClientiElencoMain::StatClear() { GraficoPagamentiPerGiorno_Svuota(ChartDetail_Days); }

// Fills the chart before the page is shown, from the series the controller holds at that moment.
// With clicks at 0 and 40 ms the second is ignored, as the switch ends at 70.
void TFrame_ClientiElencoMain::SpeedButton1Click() {
    if (!FCtrl || FTabControl_InTransition) return;
    FTabControl_InTransition = true;
    GraficoPagamentiPerGiorno_Riempi(ChartDetail_Days, FCtrl->SerieGrafico(), FCEM_D::StileGrafico());
    TTimerOneShot::Start(70, FRitorno->Context(), [this] {
        tc->setCurrentWidget(tiDetail);
        FTabControl_InTransition = false;
    });
}

// Shares the transition flag with SpeedButton1Click, so the two switches cannot overlap. The chart
// keeps its bars, which the next opening replaces.
void TFrame_ClientiElencoMain::sbtnDetail_Toolbar_BackClick() {
    if (FTabControl_InTransition) return;
    FTabControl_InTransition = true;
    TTimerOneShot::Start(70, FRitorno->Context(), [this] {
        tc->setCurrentWidget(tiList);
        FTabControl_InTransition = false;
    });
}
