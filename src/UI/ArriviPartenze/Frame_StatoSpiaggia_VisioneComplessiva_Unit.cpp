/*
 * Runs the overall view from opening to close. An opening, or a day asked for by one of the grids,
 * sets FObservedDate and starts a pool task that builds the summaries; the result is posted to the
 * main thread and kept only if its run number still equals FRun. Widgets and members are touched
 * on the main thread alone, so they need no lock. A close is ignored while a build is awaited, and
 * otherwise goes through the guest card's question, a Clear and a short timer before FOnClose. An
 * adapter for the window's side view and a function that opens the view directly complete it.
 */
#include "UI/ArriviPartenze/Frame_StatoSpiaggia_VisioneComplessiva_Unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "App/ArriviEPartenze/VisioneComplessiva_Riepiloghi_Unit.h"
#include "UI/ArriviPartenze/Frame_Spot_Resources_All_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_Spot_Resources_Grid_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TScreenOrientationChangedHelper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

TFrame_StatoSpiaggia_VisioneComplessiva::TFrame_StatoSpiaggia_VisioneComplessiva(QWidget* a_owner) : QWidget(a_owner) {
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addStretch(1);
    lblTitolo = new QLabel(this);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(u"font-size: 16pt;"_s);
    top->addWidget(lblTitolo);
    top->addStretch(1);
    sbtnClose = new QPushButton(TTraduci::Id(1539), this);
    sbtnClose->setStyleSheet(u"color: #228B22;"_s);
    top->addWidget(sbtnClose);
    v->addLayout(top);
    tc = new QTabWidget(this);
    tiSummary = new QWidget(tc);
    tiSummayResources = new QWidget(tc);
    tc->addTab(tiSummary, u"Arrivi e partenze"_s);
    tc->addTab(tiSummayResources, u"Situazione risorse"_s);
    auto* l1 = new QVBoxLayout(tiSummary);
    l1->setContentsMargins(0, 0, 0, 0);
    FGrid = new TFrame_Spot_Resources_Grid(tiSummary);
    // The grid only asks for a day; the answer is a new task here, whose result prepares the grid
    // again.
    FGrid->FOnObservedDateChange = [this](TDateTime d) { DayChange(d); };
    l1->addWidget(FGrid);
    // This page gets an empty layout; GridAll_Init puts the all-spots grid in it at the first
    // opening.
    auto* l2 = new QVBoxLayout(tiSummayResources);
    l2->setContentsMargins(0, 0, 0, 0);
    // The third page: a scrolling image section, only sized and emptied here.
    TabItem2 = new QWidget(tc);
    tc->addTab(TabItem2, QString());
    auto* l3 = new QVBoxLayout(TabItem2);
    l3->setContentsMargins(0, 0, 0, 0);
    vsbSezioneImg = new QScrollArea(TabItem2);
    vsbSezioneImg->setWidgetResizable(true);
    auto* contenuto = new QWidget();
    auto* lc = new QVBoxLayout(contenuto);
    lySezioneImg = new QWidget(contenuto);
    auto* li = new QVBoxLayout(lySezioneImg);
    li->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(lySezioneImg);
    Image1->setScaledContents(true);
    li->addWidget(Image1);
    lc->addWidget(lySezioneImg);
    lc->addStretch(1);
    vsbSezioneImg->setWidget(contenuto);
    l3->addWidget(vsbSezioneImg);
    v->addWidget(tc, 1);
    FOrientationChangedHelper = std::make_unique<TScreenOrientationChangedHelper>();
    FOrientationChangedHelper->OnOrientationChanged = [this](const TQBX_GetScreenSize_Result&) {
        TUIExceptionGuard::Esegui(u"VisioneComplessiva.Orientation"_s, [this] { ImageSection_UpdateHeight(); });
    };
    connect(sbtnClose, &QPushButton::clicked, this, [this] { TUIExceptionGuard::Esegui(u"VisioneComplessiva.Close"_s, [this] { sbtnCloseClick(); }); });
    // Connected after the pages are added, because QTabWidget reports a change of current page
    // when the first one is inserted.
    connect(tc, &QTabWidget::currentChanged, this, [this](int) { TUIExceptionGuard::Esegui(u"VisioneComplessiva.Tab"_s, [this] { tcChange(); }); });
}

TFrame_StatoSpiaggia_VisioneComplessiva::~TFrame_StatoSpiaggia_VisioneComplessiva() { PrimaDiChiamareFree(); }

// Must bear being called more than once, since the adapter calls it and the destructor calls it
// again: each step either tests its object or can be repeated. FOnClose goes first, so a close
// timer still pending finds no handler to call.
void TFrame_StatoSpiaggia_VisioneComplessiva::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    if (FOrientationChangedHelper) {
        FOrientationChangedHelper->PrimaDiChiamareFree();
        FOrientationChangedHelper.reset();
    }
    Orientations_Restore();  // a view freed while open gives them back too
    if (Image1) Image1->clear();
    ++FRun;  // a task still running drops its summaries
    FRiepilogoDifferenze.reset();
    FSummaryResources.reset();
}

// Creates the all-spots grid at most once; it belongs to its tab page, and later calls return at
// once.
void TFrame_StatoSpiaggia_VisioneComplessiva::GridAll_Init() {
    if (FGridSummaryResourcesAll) return;
    FGridSummaryResourcesAll = new TFrame_Spot_Resources_All_Grid(tiSummayResources);
    FGridSummaryResourcesAll->FOnObservedDateChange = [this](TDateTime d) { DayChange(d); };
    tiSummayResources->layout()->addWidget(FGridSummaryResourcesAll);
}

// A missing or unresolved period is passed on as day 0, which AggiornaGiorno turns into today.
void TFrame_StatoSpiaggia_VisioneComplessiva::Aggiorna(const TPeriodoDiOsservazione* a_periodo, const QString& a_beachId) {
    TDateTime giorno = 0;
    if (a_periodo) {
        const TPeriodoDiOsservazione_Risolvi_Result r = a_periodo->Risolvi();
        if (r.Valido) giorno = DateOf(r.DataOraDa);
    }
    AggiornaGiorno(giorno, a_beachId);
}

void TFrame_StatoSpiaggia_VisioneComplessiva::AggiornaGiorno(TDateTime a_observedDate, const QString& a_beachId) {
    FIsCreateViewModelsTaskRunning = false;
    // A completed close leaves this flag set, so a view that is opened again must clear it or its
    // close button would not respond.
    FClosing = false;
    FRiepilogoDifferenze.reset();
    FSummaryResources.reset();
    FObservedBeachId = a_beachId;
    // The time of day is cut off, so 45000.75 becomes 45000; zero or a negative value means today.
    FObservedDate = a_observedDate > 0 ? DateOf(a_observedDate) : TClock::Today();
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    lblTitolo->setText(t && t->Spiagge() ? t->Spiagge()->GetName(a_beachId) : QString());
    GridAll_Init();
    {
        // Signals are blocked so that choosing the page does not run tcChange before the new
        // summaries exist.
        QSignalBlocker b(tc);
        tc->setCurrentWidget(tiSummayResources);
    }
    tc->tabBar()->hide();
    FGrid->Clear();
    FGridSummaryResourcesAll->Clear();
    // Landscape only while open; a second opening keeps the set remembered by the first.
    if (!FSaveOrientations_Held) {
        FSaveOrientations = TQBX_ScreenOrientationsController::Instance().ReadLast();
        FSaveOrientations_Held = true;
    }
    TQBX_ScreenOrientationsController::Instance().Imposta(TScreenOrientationFlag::soLandscape);
    ImageSection_UpdateHeight();
    RiepilogoDifferenze_Task_Start();
}

// The held flag makes this work once per opening: after a close, the later call from
// PrimaDiChiamareFree finds nothing to give back. If the remembered set is empty, all orientations
// are allowed instead.
void TFrame_StatoSpiaggia_VisioneComplessiva::Orientations_Restore() {
    if (!FSaveOrientations_Held) return;
    FSaveOrientations_Held = false;
    if (FSaveOrientations)
        TQBX_ScreenOrientationsController::Instance().Imposta(FSaveOrientations);
    else
        TQBX_ScreenOrientationsController::Instance().Imposta_All();
}

// A picture of 1600 by 900 shown 800 wide gives 800 * 900 / 1600 = 450. The product is taken in 64
// bits so that large pictures cannot overflow an int. Without a picture the height stays as it is,
// which also avoids dividing by zero.
void TFrame_StatoSpiaggia_VisioneComplessiva::ImageSection_UpdateHeight() {
    if (!Image1 || !lySezioneImg) return;
    const QPixmap pm = Image1->pixmap();
    if (pm.isNull() || pm.width() <= 0) return;
    lySezioneImg->setFixedHeight(int(qint64(Image1->width()) * pm.height() / pm.width()));
}

// Raising FRun makes a running task's result stale. That result returns before it resets the
// running flag, so the flag has to be reset here.
void TFrame_StatoSpiaggia_VisioneComplessiva::Clear() {
    ++FRun;
    FIsCreateViewModelsTaskRunning = false;
    FGrid->Clear();
    if (FGridSummaryResourcesAll) FGridSummaryResourcesAll->Clear();
    FRiepilogoDifferenze.reset();
    FSummaryResources.reset();
}

void TFrame_StatoSpiaggia_VisioneComplessiva::RiepilogoDifferenze_Task_Start() {
    FGrid->Clear();
    if (FGridSummaryResourcesAll) FGridSummaryResourcesAll->Clear();
    FRiepilogoDifferenze.reset();
    FSummaryResources.reset();
    FGridSummaryResourcesAll_NeedsUpdateView = false;
    FIsCreateViewModelsTaskRunning = true;
    // Run number, day and state are copied into locals, so the task does not read members that may
    // change or vanish meanwhile. If run 4 is still building when run 5 starts, its result finds
    // FRun at 5 and is dropped.
    const uint64_t run = ++FRun;
    const TDateTime giorno = FObservedDate;
    TBeachView_SharedState* stato = FSharedState ? FSharedState : TBeachView_SharedState::Instance();
    QPointer<TFrame_StatoSpiaggia_VisioneComplessiva> self(this);
    QThreadPool::globalInstance()->start([self, run, giorno, stato] {
        TVisioneComplessiva_Riepiloghi r;
        QString errore;
        // An exception must not leave a pool task, so its text is carried to the main thread and
        // shown there.
        try {
            r = TVisioneComplessiva_Riepiloghi::Build(giorno, stato);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        // Posted to qApp because the view may be gone by then. The QPointer is tested on the main
        // thread, where widgets are deleted, so the view cannot vanish from another thread between
        // the test and its use.
        QMetaObject::invokeMethod(qApp, [self, run, r, errore] {
            // Only the newest run lands; an older one's summaries just go.
            if (!self || self->FRun != run) return;
            self->FRiepilogoDifferenze = r.DeparturesArrivals;
            self->FSummaryResources = r.All;
            TUIExceptionGuard::Esegui(u"VisioneComplessiva.Summaries"_s, [&] {
                self->UpdateViews();
                self->tcChange();
            });
            // From here on the close button acts again; until then sbtnCloseClick returns at once.
            self->FIsCreateViewModelsTaskRunning = false;
            // The grids stay empty; the operator is told why instead of seeing an empty day.
            if (!errore.isEmpty()) TDialogService::Get()->MostraMessaggio(errore);
        }, Qt::QueuedConnection);
    });
}

// Each grid is either prepared from its summary or emptied. If the all-spots grid does not exist
// yet, the flag leaves its filling to tcChange, when its page is shown.
void TFrame_StatoSpiaggia_VisioneComplessiva::UpdateViews() {
    if (!FRiepilogoDifferenze)
        FGrid->Clear();
    else
        FGrid->Prepare(FObservedBeachId, FRiepilogoDifferenze);
    if (!FSummaryResources) {
        if (FGridSummaryResourcesAll) FGridSummaryResourcesAll->Clear();
    } else if (FGridSummaryResourcesAll) {
        FGridSummaryResourcesAll_NeedsUpdateView = false;
        FGridSummaryResourcesAll->Prepare(FObservedBeachId, FSummaryResources);
    } else {
        FGridSummaryResourcesAll_NeedsUpdateView = true;
    }
}

void TFrame_StatoSpiaggia_VisioneComplessiva::ShowTab(QWidget* a_tab) { tc->setCurrentWidget(a_tab); }

// Does something only when the all-spots page is current and its filling was put off. The flag is
// lowered before Prepare, so coming back to the page does not fill it twice.
void TFrame_StatoSpiaggia_VisioneComplessiva::tcChange() {
    if (tc->currentWidget() != tiSummayResources || !FGridSummaryResourcesAll_NeedsUpdateView) return;
    GridAll_Init();
    FGridSummaryResourcesAll_NeedsUpdateView = false;
    if (FSummaryResources) FGridSummaryResourcesAll->Prepare(FObservedBeachId, FSummaryResources);
}

// The new day must be stored before the task starts, since the task copies it. FObservedBeachId is
// left alone, so the new summaries are prepared for the beach given at the opening, not for one
// picked in a chooser since.
void TFrame_StatoSpiaggia_VisioneComplessiva::DayChange(TDateTime a_date) {
    FGrid->Clear();
    if (FGridSummaryResourcesAll) FGridSummaryResourcesAll->Clear();
    FRiepilogoDifferenze.reset();
    FSummaryResources.reset();
    FObservedDate = DateOf(a_date);
    RiepilogoDifferenze_Task_Start();
}

// FClosing swallows further clicks while the question is open or the close timer runs; only Cancel
// lowers it here. The question is asked only when the all-spots page is current, and its answer
// arrives in a callback, which therefore checks that the view still exists.
void TFrame_StatoSpiaggia_VisioneComplessiva::sbtnCloseClick() {
    if (FIsCreateViewModelsTaskRunning || FClosing) return;
    FClosing = true;
    if (tc->currentWidget() == tiSummayResources && FGridSummaryResourcesAll && FGridSummaryResourcesAll->NeedSaveDetail()) {
        QPointer<TFrame_StatoSpiaggia_VisioneComplessiva> self(this);
        FGridSummaryResourcesAll->ConfirmSaveDetail([self](TFrame_Spot_Resources_All_Grid::TRisposta r) {
            if (!self) return;
            if (r == TFrame_Spot_Resources_All_Grid::TRisposta::Cancel) {
                self->FClosing = false;
                return;
            }
            self->DoOnClose_Internal();
        });
        return;
    }
    DoOnClose_Internal();
}

// The summaries are released and the orientations given back before the host hears of the close.
// FOnClose is read when the timer fires, so a handler removed in the meantime is not called.
void TFrame_StatoSpiaggia_VisioneComplessiva::DoOnClose_Internal() {
    Clear();
    if (Image1) Image1->clear();
    Orientations_Restore();
    TTimerOneShot::Start(100, this, [this] {
        if (FOnClose) FOnClose();
    });
}

namespace Frame_StatoSpiaggia_VisioneComplessiva_Unit {

// Fits the frame to the window's side-view interface. The frame is a child of the window, which
// may delete it first: the QPointer then turns null, the forwarding methods do nothing, and the
// destructor does not delete it again.
class TVistaComplessiva final : public IStatoSpiaggia_VistaLaterale {
public:
    explicit TVistaComplessiva(QWidget* a_finestra) : FFrame(new TFrame_StatoSpiaggia_VisioneComplessiva(a_finestra)) {
        FFrame->hide();
    }
    ~TVistaComplessiva() override {
        if (FFrame) {
            FFrame->PrimaDiChiamareFree();
            delete FFrame.data();
        }
    }
    QWidget* Widget() override { return FFrame; }
    // The frame's close carries no argument, so the host's handler is given false each time.
    void SetOnClose(std::function<void(bool)> a_proc) override {
        if (FFrame) FFrame->FOnClose = [a_proc] {
            if (a_proc) a_proc(false);
        };
    }
    void Prepara(const QString& a_spiaggiaId, const TPeriodoDiOsservazione* a_periodo) override {
        if (FFrame) FFrame->Aggiorna(a_periodo, a_spiaggiaId);
    }
    // Releases the summaries and drops a build still running, but keeps the frame for the next
    // Prepara.
    void AnimazioneDiUscitaTerminata() override {
        if (FFrame) FFrame->Clear();
    }
    void PrimaDiChiamareFree() override {
        if (FFrame) FFrame->PrimaDiChiamareFree();
    }

private:
    QPointer<TFrame_StatoSpiaggia_VisioneComplessiva> FFrame;
};

}  // namespace Frame_StatoSpiaggia_VisioneComplessiva_Unit

std::unique_ptr<IStatoSpiaggia_VistaLaterale> StatoSpiaggia_VistaComplessiva_Crea(QWidget* a_finestra) {
    return std::make_unique<Frame_StatoSpiaggia_VisioneComplessiva_Unit::TVistaComplessiva>(a_finestra);
}

// The view frees itself, so the returned pointer must not be used after the close. deleteLater is
// needed because FOnClose runs from inside the view: deleting it there would destroy the handler
// while it executes. The geometry is taken from the parent once and does not follow later resizes.
TFrame_StatoSpiaggia_VisioneComplessiva* ApriVistaGeneraleGiorno(QWidget* a_parent, TDateTime a_observedDate,
                                                                 const QString& a_beachId) {
    auto* v = new TFrame_StatoSpiaggia_VisioneComplessiva(a_parent);
    QPointer<TFrame_StatoSpiaggia_VisioneComplessiva> p(v);
    v->FOnClose = [p] {
        if (p) p->deleteLater();
    };
    if (a_parent) v->setGeometry(a_parent->rect());
    v->AggiornaGiorno(a_observedDate, a_beachId);
    v->show();
    v->raise();
    return v;
}
