/*
 * Puts together the payments summary view: a list page with filters and five tabs, a statistics
 * page, and a modal layer for the CSV export options. The controller reads and computes; it asks
 * the frame for the filter values through LeggiFiltroUI, reports a running search through
 * OnRicerca and announces results through OnViewModels, upon which UpdateUIFromViewModels feeds
 * every tab. The host is expected to prepare the entry animation, then report its end, which
 * starts the first read. Closing goes through the controller's consent, and PrimaDiChiamareFree
 * undoes the links before destruction. Page changes, closing and the first read run on short
 * timers, with flags that block repeated clicks.
 */
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Unit.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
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

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Grid_ViewModel_Unit.h"
#include "Modelli/Pagamenti/RiepilogoTotaliPerMese_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Pagamenti/Frame_ElencoPagamenti_EsportaComeCSV_Opzioni_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Chart_GroupByGG_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Grid_SommePerGruppiGG_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoTotaliPerCliente_Grid_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoTotaliPerPeriodo_Grid_Unit.h"
#include "UI/Pagamenti/GraficoPagamentiPerGiorno_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_RiepilogoPagamenti_Unit_detail {

// A tab's page: the gold strip at its top and the embedded view under it.
QWidget* PaginaTab(QWidget* a_view) {
    // The page starts without a parent because addTab gives it one. Adding a_view to the layout
    // makes the page its parent, which is how the views created with a null parent in Costruisci
    // get an owner.
    auto* page = new QWidget();
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* strip = new QWidget(page);
    strip->setFixedHeight(9);
    strip->setStyleSheet(u"background:#FFFFFF; border-top:2px solid #D4AF37;"_s);
    l->addWidget(strip);
    l->addWidget(a_view, 1);
    return page;
}

// A header over a field, on its light panel.
QWidget* Campo(const QString& a_header, QWidget* a_field, QWidget* a_parent) {
    auto* panel = new QWidget(a_parent);
    panel->setObjectName(u"pnlCampo"_s);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names the panel, so the background isn't inherited by the label and the field
    // inside it.
    panel->setStyleSheet(u"#pnlCampo{background:#F8F8F8;}"_s);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(6, 4, 6, 4);
    auto* h = new QLabel(a_header, panel);
    QFont f = h->font();
    f.setPointSize(13);
    h->setFont(f);
    l->addWidget(h);
    l->addWidget(a_field);
    return panel;
}

// Blue bars, amounts on the axis.
TGraficoPagamentiPerGiorno_Stile StileGrafico() {
    TGraficoPagamentiPerGiorno_Stile s;
    s.ColoreBarre = QColor::fromRgba(0xFF128AFFu);
    return s;
}

}  // namespace Frame_RiepilogoPagamenti_Unit_detail

namespace FRP_D = Frame_RiepilogoPagamenti_Unit_detail;

TFrame_RiepilogoPagamenti::TFrame_RiepilogoPagamenti(QWidget* a_owner) : TFrame_RiepilogoPagamenti(TDipendenze{}, a_owner) {}

TFrame_RiepilogoPagamenti::TFrame_RiepilogoPagamenti(TDipendenze a_dip, QWidget* a_owner)
    : QWidget(a_owner), FDip(std::move(a_dip)) {
    // a_dip has been moved from by now, so the reader is taken from FDip. The controller exists
    // before Costruisci, whose callbacks use it.
    FCtrl = std::make_unique<TRiepilogoPagamenti_Controller>(FDip.Reader);
    Costruisci();
    // The controller's callbacks are set after Costruisci because they work on widgets created
    // there.
    FCtrl->OnRicerca = [this](bool a_inCorso) {
        if (a_inCorso)
            SearchBegin();
        else
            SearchEnd();
    };
    FCtrl->OnViewModels = [this] { UpdateUIFromViewModels(); };
    // The controller pulls the filter when it needs it, so a changed date has no effect until a
    // read or ApplyFilters. The cancelled bookings box lives in the grid's bottom bar and counts
    // as unchecked if the grid is missing.
    FCtrl->LeggiFiltroUI = [this](TDateTime& a_start, TDateTime& a_end, bool& a_includiAnnullate) {
        a_start = DateTimeCore::FromQDate(DateEditFilterDateStart->date());
        a_end = DateTimeCore::FromQDate(DateEditFilterDateEnd->date());
        a_includiAnnullate = FView_Grid_GroupByGG && FView_Grid_GroupByGG->cbFilter_State_Canceled &&
                             FView_Grid_GroupByGG->cbFilter_State_Canceled->isChecked();
    };
    Traduci();
    tc->setCurrentWidget(tiList);
}

TFrame_RiepilogoPagamenti::~TFrame_RiepilogoPagamenti() { PrimaDiChiamareFree(); }

// Builds the whole widget tree once: the list page, the statistics page and the modal layer, then
// connects the buttons. The order of the addTab calls fixes the tab indexes, and
// PreparaPerAnimazioneDiIngresso counts on index 0 being the guests' tab.
void TFrame_RiepilogoPagamenti::Costruisci() {
    setObjectName(u"Frame_RiepilogoPagamenti"_s);
    // A page over the whole window paints its own background: what lies under it (the window's
    // menu bar) never shows through beside its buttons.
    setAutoFillBackground(true);
    resize(1024, 720);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    root->addWidget(tc);

    // ---- the list page
    tiList = new QWidget(tc);
    auto* lList = new QVBoxLayout(tiList);
    lList->setContentsMargins(0, 0, 0, 0);
    lList->setSpacing(0);

    auto* toolbar = new QWidget(tiList);
    toolbar->setFixedHeight(40);
    auto* lTb = new QHBoxLayout(toolbar);
    lTb->setContentsMargins(4, 0, 4, 0);
    sbtnToolbarIndietro = new QPushButton(u"Chiudi"_s, toolbar);
    sbtnToolbarIndietro->setFixedWidth(80);
    lblToolbarTitle = new QLabel(u"Riepilogo pagamenti"_s, toolbar);
    lblToolbarTitle->setAlignment(Qt::AlignCenter);
    QFont tf = lblToolbarTitle->font();
    tf.setBold(true);
    lblToolbarTitle->setFont(tf);
    sbtnAggiorna = new QPushButton(u"\u21BB"_s, toolbar);
    sbtnAggiorna->setToolTip(u"Aggiorna"_s);
    sbtnAggiorna->setFixedWidth(60);
    SpeedButton1 = new QPushButton(u"Stat"_s, toolbar);
    SpeedButton1->setFixedWidth(56);
    lTb->addWidget(sbtnToolbarIndietro);
    lTb->addWidget(lblToolbarTitle, 1);
    lTb->addWidget(sbtnAggiorna);
    lTb->addWidget(SpeedButton1);
    lList->addWidget(toolbar);

    auto* band = new QWidget(tiList);
    band->setFixedHeight(97);
    auto* lBand = new QHBoxLayout(band);
    lBand->setSpacing(12);
    DateEditFilterDateStart = new QDateEdit(band);
    DateEditFilterDateStart->setCalendarPopup(true);
    DateEditFilterDateStart->setDisplayFormat(u"dd/MM/yyyy"_s);
    DateEditFilterDateEnd = new QDateEdit(band);
    DateEditFilterDateEnd->setCalendarPopup(true);
    DateEditFilterDateEnd->setDisplayFormat(u"dd/MM/yyyy"_s);
    ButtonFiltersApply = new QPushButton(u"Aggiorna"_s, band);
    lBand->addStretch(1);
    lBand->addWidget(FRP_D::Campo(u"A partire da"_s, DateEditFilterDateStart, band));
    lBand->addWidget(FRP_D::Campo(u"Fino a"_s, DateEditFilterDateEnd, band));
    lBand->addWidget(ButtonFiltersApply, 0, Qt::AlignBottom);
    lBand->addStretch(1);
    lList->addWidget(band);
    lList->addSpacing(12);

    tcList = new QTabWidget(tiList);
    FPerCliente_ViewGrid = new TFrame_RiepilogoTotaliPerCliente_Grid(nullptr, FDip.Repository);
    FView_Grid_GroupByGG = new TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG(nullptr);
    FPerGiorno_ViewGrid = new TFrame_RiepilogoTotaliPerGiorno_Grid(nullptr);
    FPerMese_ViewGrid = new TFrame_RiepilogoTotaliPerMese_Grid(nullptr);
    FView_Chart_GroupByGG = new TFrame_RiepilogoPagamenti_Chart_GroupByGG(nullptr);
    tcList->addTab(FRP_D::PaginaTab(FPerCliente_ViewGrid), u"Ospiti"_s);
    tcList->addTab(FRP_D::PaginaTab(FView_Grid_GroupByGG), u"Pagamenti"_s);
    tcList->addTab(FRP_D::PaginaTab(FPerGiorno_ViewGrid), u"Per giorno"_s);
    tcList->addTab(FRP_D::PaginaTab(FPerMese_ViewGrid), u"Per mese"_s);
    tcList->addTab(FRP_D::PaginaTab(FView_Chart_GroupByGG), u"Grafico"_s);
    lList->addWidget(tcList, 1);
    tc->addWidget(tiList);

    // Toggling the box goes to ApplyFilters, like the filter button, and not to
    // ReadFromRepository.
    FView_Grid_GroupByGG->FOnFilterChangeProc = [this] { FCtrl->ApplyFilters(); };
    FView_Grid_GroupByGG->FOnElencoPagamentiEsportaComeCSVProc = [this] { View_ElencoPagamenti_EsportaComeCSV_Opzioni_Show(); };

    // ---- the statistics page
    {
        // The helper builds the page and returns it with its back button and its chart; the frame
        // keeps all three to connect the button and to fill or empty the chart.
        const TGraficoPagamentiPerGiorno_Pagina pagina = GraficoPagamentiPerGiorno_CreaPagina(tc, FRP_D::StileGrafico());
        tiDetail = pagina.Pagina;
        sbtnDetail_Toolbar_Back = pagina.Indietro;
        ChartDetail_Days = pagina.Grafico;
    }
    tc->addWidget(tiDetail);

    // ---- the modal layer over everything
    lyModalView = new QWidget(this);
    lyModalView->setObjectName(u"lyModalView"_s);
    lyModalView->setAttribute(Qt::WA_StyledBackground, true);
    lyModalView->setStyleSheet(u"#lyModalView{background:rgba(66,67,68,200);}"_s);
    // Neither the layer nor this container is in a layout of the frame, so resizeEvent and
    // ModalView_Show have to place them by hand.
    lyModalViewContainer = new QWidget(lyModalView);
    lyModalView->hide();

    connect(sbtnToolbarIndietro, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Chiudi"_s, [this] { sbtnToolbarIndietroClick(); }); });
    connect(sbtnAggiorna, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Aggiorna"_s, [this] { sbtnAggiornaClick(); }); });
    connect(ButtonFiltersApply, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Filtri"_s, [this] { ButtonFiltersApplyClick(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Stat"_s, [this] { ShowPage_Stat(); }); });
    connect(sbtnDetail_Toolbar_Back, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Indietro"_s, [this] { HidePage_Stat(); }); });
}

void TFrame_RiepilogoPagamenti::Traduci() {
    sbtnToolbarIndietro->setText(TTraduci::Id(1637));
    if (FPerGiorno_ViewGrid) FPerGiorno_ViewGrid->Traduci();
}

void TFrame_RiepilogoPagamenti::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Until Costruisci has created the layer there is nothing to place.
    if (!lyModalView) return;
    lyModalView->setGeometry(rect());
    if (FView_ElencoPagamenti_EsportaComeCSV_Opzioni) {
        const QSize s = FView_ElencoPagamenti_EsportaComeCSV_Opzioni->size();
        // The container is centred on the frame: a view of 400 by 300 in a frame of 1024 by 720
        // goes to x 312, y 210.
        lyModalViewContainer->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    }
}

// Brings a view that may have been used before back to its starting state: first page, first tab,
// no export layer, and the flags that block clicks lowered. After a successful close this is where
// the close button is enabled again.
void TFrame_RiepilogoPagamenti::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    tc->setCurrentWidget(tiList);
    tcList->setCurrentIndex(0);
    FTabControl_InTransition = false;
    FChiusuraInCorso = false;
    sbtnToolbarIndietro->setEnabled(true);
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_InCorso;
    // The filter covers the whole current year: on any day of 2031 it runs from 1 January to 31
    // December 2031. Setting the dates starts no search, since no handler is connected to their
    // changes.
    const int anno = DateTimeCore::ToQDate(TClock::Today()).year();
    DateEditFilterDateStart->setDate(QDate(anno, 1, 1));
    DateEditFilterDateEnd->setDate(QDate(anno, 12, 31));
    DateEditFilterDateStart->clearFocus();
    DateEditFilterDateEnd->clearFocus();
    ButtonFiltersApply->clearFocus();
    ModalView_Hide();
}

void TFrame_RiepilogoPagamenti::AnimazioneDiAperturaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_Terminata;
    // The read waits for the end of the animation and another 120 ms, so its work doesn't compete
    // with the drawing of the opening view.
    TTimerOneShot::Start(120, this, [this] {
        TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Lettura"_s, [this] {
            if (FCtrl) FCtrl->ReadFromRepository();
        });
    });
}

void TFrame_RiepilogoPagamenti::PreparaPerAnimazioneDiUscita() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_InCorso;
}

void TFrame_RiepilogoPagamenti::AnimazioneDiUscitaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_Terminata;
}

void TFrame_RiepilogoPagamenti::CloseView() {
    // PrimaDiChiamareFree empties this callback, so a close that arrives after it does nothing.
    if (FOnCloseProc) FOnCloseProc();
}

QString TFrame_RiepilogoPagamenti::GetUniqueViewId() {
    // The id is made at the first request and then stays the same for the life of the view.
    if (FUniqueViewId.isEmpty()) FUniqueViewId = QUuid::createUuid().toString();
    return FUniqueViewId;
}

void TFrame_RiepilogoPagamenti::sbtnAggiornaClick() {
    if (FCtrl) FCtrl->ReadFromRepository();
}

void TFrame_RiepilogoPagamenti::ButtonFiltersApplyClick() {
    ButtonFiltersApply->clearFocus();
    // Applies the dates through ApplyFilters; sbtnAggiornaClick is the one that asks for a new
    // read.
    if (FCtrl) FCtrl->ApplyFilters();
}

void TFrame_RiepilogoPagamenti::SearchBegin() {
    // The waiting overlay is created at the first search and reused by the following ones.
    // SearchEnd tests it, so an end without a beginning has no effect.
    if (!FRettangoloSemitrasparenteDiAttesa_Controller) {
        FRettangoloSemitrasparenteDiAttesa_Controller = std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>();
        FRettangoloSemitrasparenteDiAttesa_Controller->SetColor(0x44FFFFFFu);
    }
    FRettangoloSemitrasparenteDiAttesa_Controller->MostraAttesa(this, false, true, true);
}

void TFrame_RiepilogoPagamenti::SearchEnd() {
    if (FRettangoloSemitrasparenteDiAttesa_Controller) FRettangoloSemitrasparenteDiAttesa_Controller->NascondiAttesa();
}

void TFrame_RiepilogoPagamenti::UpdateUIFromViewModels() {
    if (!FCtrl) return;
    // The views on show keep what they read (the payments list the grid points at) until the next result.
    FViewModelsOnShow = FCtrl->PaymentsViewModels();
    FPerCliente_ViewGrid->Aggiorna(FCtrl->BookingList(), FCtrl->VisibleBookingsID());
    // The months and days of the period: each payment on its own day, whatever its booking's stay.
    TPeriodoPagamenti periodo;
    // Without a filter the period keeps the default values of TPeriodoPagamenti. The dates come
    // from the filter the view models were computed with, not from the date fields, which the user
    // may have changed since.
    if (const auto& filtro = FCtrl->ViewModelsFilter()) {
        periodo.DataDa = filtro->GetDateStart();
        periodo.DataA = filtro->GetDateEnd();
    }
    // One walk of the bookings for both pages.
    const auto lettura = std::make_shared<const TRiepilogoTotaliPerPeriodo_Lettura>(TRiepilogoTotaliPerPeriodo_Lettura::Leggi(
        FCtrl->BookingList() ? FCtrl->BookingList()->Array() : QList<TPrenotazione*>(), FCtrl->VisibleBookingsID().get(),
        periodo));
    // Both pages get the same reading through a shared pointer, together with the period it was
    // made for. The period passed here must match the one given to Leggi, or totals and days would
    // disagree.
    FPerMese_ViewGrid->Aggiorna(FCtrl->BookingList(), FCtrl->VisibleBookingsID(), periodo, lettura);
    FPerGiorno_ViewGrid->Aggiorna(FCtrl->BookingList(), FCtrl->VisibleBookingsID(), periodo, lettura);
    // If there are no payment view models, the grid and the chart keep what they show, while the
    // guest, month and day pages have already been updated.
    if (FViewModelsOnShow) {
        // The grid model passes to the grid as a unique_ptr, while the payments list stays with
        // FViewModelsOnShow. The cast is there because Aggiorna takes a non-const pointer; the
        // grid just stores it and hands it out.
        FView_Grid_GroupByGG->Aggiorna(const_cast<TElencoPagamenti*>(FViewModelsOnShow->GetPaymentList()),
                                       FViewModelsOnShow->GetGridVmTakeOwnsership());
        FView_Chart_GroupByGG->Aggiorna(FViewModelsOnShow->GetRP_SortedArray());
    }
}

void TFrame_RiepilogoPagamenti::sbtnToolbarIndietroClick() {
    // The flag is raised at the first click and stays raised after a successful close, so the
    // clearing and CloseView run once. PreparaPerAnimazioneDiIngresso lowers it for the next
    // opening.
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    sbtnToolbarIndietro->setEnabled(false);
    // Moves the focus away and closes the on-screen keyboard; the returned delay is used at the
    // end, so that CloseView waits for it.
    const int delay = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(sbtnToolbarIndietro);
    QString messaggio;
    // A read or a computation in flight works on this view's data: the view stays until it ends.
    if (!FCtrl || !FCtrl->PuoiChiudere(messaggio)) {
        // A refused close puts the flag and the button back, so the user can try again. An empty
        // message from the controller is replaced with a default one.
        FChiusuraInCorso = false;
        sbtnToolbarIndietro->setEnabled(true);
        if (const auto d = TDialogService::Get()) d->MostraMessaggio(messaggio.isEmpty() ? u"Attendere."_s : messaggio);
        return;
    }
    // The views are emptied before the controller is closed, so they don't go on showing its
    // results while the close delay runs.
    FView_Grid_GroupByGG->Clear();
    FView_Chart_GroupByGG->Clear();
    FCtrl->Chiudi();
    StatClear();
    // The lower bound matters because of the cast: a delay of -1 would become 4294967295 ms and
    // the view would stay open.
    TTimerOneShot::Start(static_cast<uint32_t>(std::max(0, delay)), this,
                         [this] { TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.CloseView"_s, [this] { CloseView(); }); });
}

void TFrame_RiepilogoPagamenti::StatClear() { GraficoPagamentiPerGiorno_Svuota(ChartDetail_Days); }

void TFrame_RiepilogoPagamenti::ShowPage_Stat() {
    // The flag covers both directions, so a click on either button is ignored while a page change
    // is waiting for its timer.
    if (FTabControl_InTransition) return;
    FTabControl_InTransition = true;
    // With no results there is no page change, and the flag must be lowered here because no timer
    // will do it.
    if (!FCtrl || !FCtrl->PaymentsViewModels()) {
        FTabControl_InTransition = false;
        return;
    }
    // The chart is filled while the list page is still on show, so the statistics page appears
    // complete 80 ms later.
    GraficoPagamentiPerGiorno_Riempi(ChartDetail_Days, FCtrl->SerieStatistica(), FRP_D::StileGrafico());
    TTimerOneShot::Start(80, this, [this] {
        tc->setCurrentWidget(tiDetail);
        FTabControl_InTransition = false;
    });
}

void TFrame_RiepilogoPagamenti::HidePage_Stat() {
    if (FTabControl_InTransition) return;
    FTabControl_InTransition = true;
    // The list page was left as it was, so going back needs no refilling.
    TTimerOneShot::Start(80, this, [this] {
        tc->setCurrentWidget(tiList);
        FTabControl_InTransition = false;
    });
}

void TFrame_RiepilogoPagamenti::View_ElencoPagamenti_EsportaComeCSV_Opzioni_Show() {
    // The options view is created at the first export and kept. The container takes the view's
    // size before the layout is installed, so the layout doesn't squeeze the view into the
    // container's initial size.
    if (!FView_ElencoPagamenti_EsportaComeCSV_Opzioni) {
        FView_ElencoPagamenti_EsportaComeCSV_Opzioni = new TFrame_ElencoPagamenti_EsportaComeCSV_Opzioni(lyModalViewContainer);
        const QSize s = FView_ElencoPagamenti_EsportaComeCSV_Opzioni->size();
        lyModalViewContainer->resize(s);
        auto* l = new QVBoxLayout(lyModalViewContainer);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(FView_ElencoPagamenti_EsportaComeCSV_Opzioni);
        FView_ElencoPagamenti_EsportaComeCSV_Opzioni->FOnCloseProc = [this] { ModalView_Hide(); };
        // The first showing is queued, so it runs from the event loop once the new view is in
        // place; later calls show the layer directly. With this as context, the call is dropped if
        // the frame is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { TUIExceptionGuard::Esegui(u"RiepilogoPagamenti.Esporta"_s, [this] { ModalView_Show(); }); },
            Qt::QueuedConnection);
        return;
    }
    ModalView_Show();
}

void TFrame_RiepilogoPagamenti::ModalView_Show() {
    if (!FView_ElencoPagamenti_EsportaComeCSV_Opzioni) return;
    std::shared_ptr<const TElencoPagamenti> elenco;
    // The list pointer shares ownership with the whole set of view models. An export can thus go
    // on using it even if a new search replaces the controller's results meanwhile. Without
    // results the pointer stays null and is passed to Prepare as such.
    if (const std::shared_ptr<TPaymentsViewModels>& vm = FCtrl ? FCtrl->PaymentsViewModels() : nullptr;
        vm && vm->GetPaymentList())
        elenco = std::shared_ptr<const TElencoPagamenti>(vm, vm->GetPaymentList());
    // The geometry is set again at each showing, because on the first one the options view didn't
    // yet exist at the last resizeEvent.
    lyModalView->setGeometry(rect());
    const QSize s = FView_ElencoPagamenti_EsportaComeCSV_Opzioni->size();
    lyModalViewContainer->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    // Raising puts the layer over the stacked pages, so it takes the clicks meant for them until
    // ModalView_Hide.
    lyModalView->raise();
    lyModalView->show();
    lyModalViewContainer->show();
    FView_ElencoPagamenti_EsportaComeCSV_Opzioni->show();
    FView_ElencoPagamenti_EsportaComeCSV_Opzioni->Prepare(std::move(elenco));
}

void TFrame_RiepilogoPagamenti::ModalView_Hide() {
    // The view may not exist yet, as when PreparaPerAnimazioneDiIngresso calls this before any
    // export. It is hidden and not deleted, so the next export finds it again.
    if (FView_ElencoPagamenti_EsportaComeCSV_Opzioni) FView_ElencoPagamenti_EsportaComeCSV_Opzioni->hide();
    lyModalViewContainer->hide();
    lyModalView->hide();
    lyModalView->lower();
}

void TFrame_RiepilogoPagamenti::PrimaDiChiamareFree() {
    // The destructor calls this too, so the flag makes a second call harmless after an explicit
    // one.
    if (FFreed) return;
    FFreed = true;
    // The callback goes first, so a CloseView still waiting on its timer finds nothing to call.
    FOnCloseProc = nullptr;
    if (FRettangoloSemitrasparenteDiAttesa_Controller) FRettangoloSemitrasparenteDiAttesa_Controller.reset();
    if (FView_Chart_GroupByGG) FView_Chart_GroupByGG->PrimaDiChiamareFree();
    if (FPerMese_ViewGrid) FPerMese_ViewGrid->PrimaDiChiamareFree();
    if (FPerGiorno_ViewGrid) FPerGiorno_ViewGrid->PrimaDiChiamareFree();
    if (FPerCliente_ViewGrid) FPerCliente_ViewGrid->PrimaDiChiamareFree();
    // The controller is released after the views, so results don't reach views that have already
    // been detached.
    if (FCtrl) FCtrl->PrimaDiChiamareFree();
    // The view models go last, after the controller has been told to stop, because the grid still
    // points at the payments list they hold.
    FViewModelsOnShow.reset();
}
