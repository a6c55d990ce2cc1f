#include "ArriviPartenze/Frame_ArriviEPartenze_Unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "ArriviPartenze/Frame_ArriviEPartenze_Grid_Unit.h"
#include "ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"
#include "Arrivi_Stampa_Elenco_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DialogService_Unit.h"
#include "Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Exception_Unit.h"
#include "FormatDateTime_Unit.h"
#include "TQBX_GUIDHelper_Unit.h"
#include "Radice/TPassword_Controller_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "Traduci_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

TFrame_ArriviEPartenze::TFrame_ArriviEPartenze(QWidget* a_owner, TDbReadController_24maggio2019::TLettoreFactory a_lettore)
    : QWidget(a_owner), FView_UID(TQBX_GUIDHelper::NewGUID_AsString()), FLettoreFactory(std::move(a_lettore)) {
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    sbtnToolbarIndietro = new QPushButton(this);
    lblToolbarTitle = new QLabel(this);
    lblToolbarTitle->setAlignment(Qt::AlignCenter);
    lblToolbarTitle->setStyleSheet(u"font-size: 16pt;"_s);
    sbtnAggiorna = new QPushButton(this);
    bar->addWidget(sbtnToolbarIndietro);
    bar->addWidget(lblToolbarTitle, 1);
    bar->addWidget(sbtnAggiorna);
    v->addLayout(bar);
    auto* tc = new QTabWidget(this);
    auto* tab = new QWidget(tc);
    tc->addTab(tab, u"Osserva giorno"_s);
    v->addWidget(tc, 1);
    auto* tv = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout();
    auto sezione = [&](const QString& a_caption) {
        auto* w = new QWidget(tab);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(4, 0, 4, 0);
        auto* c = new QLabel(a_caption, w);
        c->setStyleSheet(u"color: #666666;"_s);
        l->addWidget(c);
        auto* riga = new QHBoxLayout();
        l->addLayout(riga);
        top->addWidget(w);
        return riga;
    };
    QHBoxLayout* s1 = sezione(u"Selezione spiaggia"_s);
    cbSpiaggia = new QComboBox(tab);
    cbSpiaggia->setMinimumWidth(200);
    s1->addWidget(cbSpiaggia);
    QHBoxLayout* s2 = sezione(u"Selezione veloce della data"_s);
    sbtnObservedPeriodDec = new QPushButton(u"\u25C0"_s, tab);
    sbtnObservedPeriodToday = new QPushButton(u"Oggi"_s, tab);
    sbtnObservedPeriodInc = new QPushButton(u"\u25B6"_s, tab);
    for (QPushButton* b : {sbtnObservedPeriodDec, sbtnObservedPeriodToday, sbtnObservedPeriodInc}) s2->addWidget(b);
    QHBoxLayout* s3 = sezione(u"Apri calendario"_s);
    txtObservedDateValue = new QLabel(tab);
    txtObservedDateValue->setStyleSheet(u"color: black;"_s);
    s3->addWidget(txtObservedDateValue);
    QHBoxLayout* s4 = sezione(u"Sommario"_s);
    sbtnPopupSummary = new QPushButton(u"Sommario"_s, tab);
    s4->addWidget(sbtnPopupSummary);
    top->addStretch(1);
    tv->addLayout(top);

    auto* bar2 = new QHBoxLayout();
    sbtnViewElenco = new QPushButton(u"Elenco"_s, tab);
    sbtnViewPosti = new QPushButton(u"Posti"_s, tab);
    sbtnViewSpiaggia = new QPushButton(u"Spiaggia"_s, tab);
    sbtnViewRiepilogo = new QPushButton(u"Riepilogo Allest."_s, tab);
    for (QPushButton* b : {sbtnViewElenco, sbtnViewPosti, sbtnViewSpiaggia, sbtnViewRiepilogo}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        bar2->addWidget(b);
    }
    sbtnViewElenco->setChecked(true);
    bar2->addStretch(1);
    cbObservedGroup = new QComboBox(tab);
    cbObservedGroup->setMinimumWidth(220);
    bar2->addWidget(cbObservedGroup);
    tv->addLayout(bar2);

    lyViews = new QStackedWidget(tab);
    FView_Grid = new TFrame_ArriviEPartenze_Grid(lyViews);
    FView_Grid->FPuoVedereImporti = [this] { return FPuoVedereImporti ? FPuoVedereImporti() : TPassword_Controller::Instance()->IsConnesso_PuoVedereImporti(); };
    FView_Grid->OnBtnPrintProc = [this] { TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Print"_s, [this] { Print(); }); }); };
    FView_Spiaggia = new TFrame_ArriviEPartenze_Spiaggia(lyViews);
    FView_Spiaggia->PreparaRidotto();
    FViewPlaceholder_Sum = new QWidget(lyViews);
    FViewPlaceholder_Spots = new QWidget(lyViews);
    lyViews->addWidget(FView_Grid);
    lyViews->addWidget(FView_Spiaggia);
    lyViews->addWidget(FViewPlaceholder_Sum);
    lyViews->addWidget(FViewPlaceholder_Spots);
    tv->addWidget(lyViews, 1);

    PopupSummary = new QWidget(this, Qt::Popup);
    auto* pg = new QGridLayout(PopupSummary);
    auto valore = [&](int r, const QString& a_caption, QLabel*& a_value) {
        pg->addWidget(new QLabel(a_caption, PopupSummary), r, 0);
        a_value = new QLabel(PopupSummary);
        a_value->setStyleSheet(u"font-weight: bold;"_s);
        pg->addWidget(a_value, r, 1);
    };
    txtSummary_Period = new QLabel(PopupSummary);
    pg->addWidget(txtSummary_Period, 0, 0, 1, 3);
    valore(1, u"Arrivi"_s, txtSummary_Arrivals_Value);
    valore(2, u"Già presenti"_s, txtSummary_ExistingPresences_Value);
    valore(3, u"Con i nuovi arrivi, gli ospiti presenti in spiaggia saranno:"_s, txtSummary_NewPresences_Value);
    valore(4, u"Partenze a fine giornata"_s, txtSummary_Departures_Value);
    valore(5, u"Da confermare"_s, txtSummary_NeedConfirm_Value);
    chkSummaryAddConfirm = new QCheckBox(PopupSummary);
    chkSummaryAddConfirm->setToolTip(u"Vistare questa casella per includere le Prenotazioni da Confermare nella somma."_s);
    chkSummaryAddConfirm->setCursor(Qt::PointingHandCursor);
    pg->addWidget(chkSummaryAddConfirm, 5, 2);

    rOpaque = new QLabel(this);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);
    rOpaque->hide();

    connect(sbtnAggiorna, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(140, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Aggiorna"_s, [this] { AvviaLettura(); }); });
    });
    connect(sbtnToolbarIndietro, &QPushButton::clicked, this, [this] {
        if (FChiusuraInCorso) return;
        FChiusuraInCorso = true;
        if (FOnCloseProc) FOnCloseProc();
    });
    connect(sbtnObservedPeriodDec, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Dec"_s, [this] { ObservedPeriod_ChangeDelta(-1); }); });
    });
    connect(sbtnObservedPeriodInc, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Inc"_s, [this] { ObservedPeriod_ChangeDelta(+1); }); });
    });
    connect(sbtnObservedPeriodToday, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Oggi"_s, [this] { ObservedPeriod_SetOneDay(true, TClock::Today()); }); });
    });
    connect(sbtnPopupSummary, &QPushButton::clicked, this, [this] {
        PopupSummary->adjustSize();
        PopupSummary->move(sbtnPopupSummary->mapToGlobal(QPoint(sbtnPopupSummary->width() / 2 - PopupSummary->width() / 2,
                                                                sbtnPopupSummary->height())));
        PopupSummary->show();
    });
    connect(chkSummaryAddConfirm, &QCheckBox::toggled, this, [this] { SummaryUpdate(); });
    connect(cbObservedGroup, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (FObservedGroup_ComboBoxIndex_IgnoreEvents || i < 0 || i >= FObservedGroup_ComboBoxIndex_Value.size()) return;
        TUIExceptionGuard::Esegui(u"Arrivi.Gruppo"_s, [this, i] { ObservedGroup_ButtonPressed(FObservedGroup_ComboBoxIndex_Value[i]); });
    });
    auto vista = [this](QPushButton* b, TViewId id) {
        connect(b, &QPushButton::clicked, this, [this, id] {
            TTimerOneShot::Start(80, this, [this, id] { TUIExceptionGuard::Esegui(u"Arrivi.Vista"_s, [this, id] { ShowSubView(id); }); });
        });
    };
    vista(sbtnViewElenco, TViewId::vid_ObservePeriod_Grid_Bookings);
    vista(sbtnViewPosti, TViewId::vid_ObservePeriod_ResourcePerSpot);
    vista(sbtnViewSpiaggia, TViewId::vid_ObservePeriod_Beach);
    vista(sbtnViewRiepilogo, TViewId::vid_ObservePeriod_SumResources);
}

TFrame_ArriviEPartenze::~TFrame_ArriviEPartenze() { PrimaDiChiamareFree(); }

void TFrame_ArriviEPartenze::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseProc = nullptr;
    ++FTotalsGeneration;
    if (FSituazioneFactory) FSituazioneFactory->PrimaDiChiamareFree();
    if (FComboBoxController_Spiaggia) FComboBoxController_Spiaggia->PrimaDiChiamareFree();
    if (FView_Grid) FView_Grid->PrimaDiChiamareFree();
    if (FView_Spiaggia) FView_Spiaggia->PrimaDiChiamareFree();
}

std::shared_ptr<const TSituazioneArriviEPartenze> TFrame_ArriviEPartenze::Situazione() const {
    return FSituazioneFactory ? FSituazioneFactory->Situazione() : nullptr;
}

void TFrame_ArriviEPartenze::Overlay_Show(const QString& a_text) {
    rOpaque->setText(a_text);
    rOpaque->setGeometry(rect());
    rOpaque->raise();
    rOpaque->show();
}

void TFrame_ArriviEPartenze::Overlay_Hide() {
    rOpaque->hide();
    rOpaque->setGeometry(-10, -10, 1, 1);
}

void TFrame_ArriviEPartenze::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (rOpaque->isVisible()) rOpaque->setGeometry(rect());
}

void TFrame_ArriviEPartenze::PreparaPerAnimazioneDiIngresso() {
    cbSpiaggia->setEnabled(true);
    cbSpiaggia->show();
    Overlay_Show(FNeedInit ? u"Arrivi e Partenze\nPreparazione in corso.."_s : u"Arrivi e Partenze"_s);
}

void TFrame_ArriviEPartenze::AnimazioneDiAperturaTerminata() {
    TTimerOneShot::Start(160, this, [this] {
        TUIExceptionGuard::Esegui(u"Arrivi.Ingresso"_s, [this] {
            if (FNeedInit) {
                FNeedInit = false;
                InitOnce();
            }
            SummaryUpdate();
            ObservedPeriod_SetOneDay(false, TClock::Today());
            FChiusuraInCorso = false;
            GroupRefill();
            ShowSubView(TViewId::vid_ObservePeriod_Grid_Bookings);
            Overlay_Show(u"Arrivi e Partenze\nLettura dati.."_s);
            AvviaLettura();
        });
    });
}

void TFrame_ArriviEPartenze::PreparaPerAnimazioneDiUscita() {
    cbSpiaggia->hidePopup();
    cbSpiaggia->clearFocus();
    cbSpiaggia->setEnabled(false);
    cbSpiaggia->hide();
    Overlay_Show(u"Arrivi e Partenze\nChiusura in corso"_s);
}

void TFrame_ArriviEPartenze::AnimazioneDiUscitaTerminata() {
    ++FTotalsGeneration;
    FView_Grid->Clear();
    FView_Spiaggia->Pulisci();
    FPerCliente_Riepilogo.reset();
    if (FSituazioneFactory) FSituazioneFactory->Clear();
}

void TFrame_ArriviEPartenze::InitOnce() {
    FSituazioneFactory = std::make_unique<TSituazioneArriviEPartenze_Factory>(FLettoreFactory);
    FComboBoxController_Spiaggia = std::make_unique<TComboBoxController_Spiagge>(cbSpiaggia, false, true, false);
    (void)FComboBoxController_Spiaggia->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_TutteLeSpiagge, QString());
    FComboBoxController_Spiaggia->OnUserSelect = [this](TComboBoxSpiagge_SelezioneTipo_Enum, const QString& a_id) {
        FSpiaggiaId = a_id;
        TTimerOneShot::Start(140, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Spiaggia"_s, [this] { AvviaLettura(); }); });
    };
    lblToolbarTitle->setText(TTraduci::Id(1730));
    sbtnToolbarIndietro->setText(TTraduci::Id(1667));
    sbtnAggiorna->setText(TTraduci::Id(1668));
    GroupRefill();
}

void TFrame_ArriviEPartenze::ObservedPeriod_SetOneDay(bool a_read, TDateTime a_date) {
    const TDateTime d = a_date == 0 ? TClock::Today() : DateOf(a_date);
    FObservedPeriod_DateStart = d;
    FObservedPeriod_DateEnd = 0;
    FObservedPeriod_Days = 1;
    txtObservedDateValue->setText(FormatDateTime(u"d mmmm yyyy"_s, d) + u'\n' + FormatDateTime(u"dddd"_s, d));
    DayButtons_Update();
    if (a_read) AvviaLettura();
}

void TFrame_ArriviEPartenze::ObservedPeriod_ChangeDelta(int a_delta) {
    if (FObservedPeriod_Days != 0 && FObservedPeriod_Days != 1) throw Exception(u"Error Message"_s);
    const TDateTime base = FObservedPeriod_DateStart == 0 ? TClock::Today() : FObservedPeriod_DateStart;
    ObservedPeriod_SetOneDay(true, DateOf(base + a_delta));
}

void TFrame_ArriviEPartenze::DayButtons_Update() {
    sbtnObservedPeriodToday->setEnabled(!FAggiornamentoInCorso && FObservedPeriod_DateStart != TClock::Today());
}

void TFrame_ArriviEPartenze::LetturaTerminata() {
    FAggiornamentoInCorso = false;
    sbtnAggiorna->setEnabled(true);
    FView_Grid->SetCanPrint(Situazione() != nullptr);
    DayButtons_Update();
    Overlay_Hide();
}

void TFrame_ArriviEPartenze::AvviaLettura() {
    if (FAggiornamentoInCorso || !FSituazioneFactory) return;
    FAggiornamentoInCorso = true;
    sbtnAggiorna->setEnabled(false);
    FView_Grid->SetCanPrint(false);
    for (QLabel* l : {txtSummary_Arrivals_Value, txtSummary_ExistingPresences_Value, txtSummary_NewPresences_Value,
                      txtSummary_Departures_Value, txtSummary_NeedConfirm_Value})
        l->clear();
    DayButtons_Update();
    FSituazioneFactory->Clear();
    QPointer<TFrame_ArriviEPartenze> self(this);
    const bool avviata = FSituazioneFactory->ReadASync(FObservedPeriod_DateStart, FObservedPeriod_DateEnd, FSpiaggiaId, true, true, [self] {
        if (self) TUIExceptionGuard::Esegui(u"Arrivi.FineLettura"_s, [self] { self->EndOfReading(); });
    });
    // Refused: no end callback will come, so the view leaves its reading state now.
    if (!avviata) {
        LetturaTerminata();
        const QString e = FSituazioneFactory->ErroreUltimaLettura();
        if (!e.isEmpty()) TDialogService::Get()->MostraMessaggio(e);
    }
}

void TFrame_ArriviEPartenze::EndOfReading() {
    GroupRefill();
    SummaryUpdate();
    ViewGrid_Update();
    if (FVisibleViewId == TViewId::vid_ObservePeriod_Beach)
        FView_Spiaggia->Aggiorna(FObservedGroup, Situazione());
    else
        FView_Spiaggia->Pulisci();
    LetturaTerminata();
}

void TFrame_ArriviEPartenze::GroupRefill() {
    const int idx = cbObservedGroup->currentIndex();
    const TVista_Enum prima = idx >= 0 && idx < FObservedGroup_ComboBoxIndex_Value.size() ? FObservedGroup_ComboBoxIndex_Value[idx]
                                                                                          : TVista_Enum::vq_NoFilter;
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    FObservedGroup_ComboBoxIndex_IgnoreEvents = true;
    cbObservedGroup->clear();
    FObservedGroup_ComboBoxIndex_Value.clear();
    for (const TArriviEPartenze_GroupEntry& e : TArriviEPartenze_Summary::GroupEntries(s.get())) {
        cbObservedGroup->addItem(e.Text);
        FObservedGroup_ComboBoxIndex_Value << e.Group;
    }
    cbObservedGroup->setCurrentIndex(int(FObservedGroup_ComboBoxIndex_Value.indexOf(prima)));
    FObservedGroup_ComboBoxIndex_IgnoreEvents = false;
    FObservedGroup = prima;
}

void TFrame_ArriviEPartenze::SummaryUpdate() {
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    const TArriviEPartenze_Summary::TTexts t = TArriviEPartenze_Summary::Texts(s.get(), chkSummaryAddConfirm->isChecked());
    txtSummary_Arrivals_Value->setText(t.Arrivals);
    txtSummary_ExistingPresences_Value->setText(t.ExistingPresences);
    txtSummary_NewPresences_Value->setText(t.NewPresences);
    txtSummary_Departures_Value->setText(t.Departures);
    txtSummary_NeedConfirm_Value->setText(t.NeedConfirm);
    if (s) txtSummary_Period->setText(t.Period);
}

void TFrame_ArriviEPartenze::ObservedGroup_ButtonPressed(TVista_Enum a_group) {
    FObservedGroup = a_group;
    FObservedGroup_ComboBoxIndex_IgnoreEvents = true;
    cbObservedGroup->setCurrentIndex(int(FObservedGroup_ComboBoxIndex_Value.indexOf(a_group)));
    FObservedGroup_ComboBoxIndex_IgnoreEvents = false;
    TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.GruppoRun"_s, [this] { EndOfReading(); }); });
}

void TFrame_ArriviEPartenze::ViewGrid_Update() {
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    const uint64_t g = ++FTotalsGeneration;
    if (!s) {
        FTotalsRunning = false;
        FPerCliente_Riepilogo.reset();
        FView_Grid->Aggiorna(nullptr);
        return;
    }
    FTotalsRunning = true;
    const TVista_Enum gruppo = FObservedGroup;
    const TDateTime giorno = FObservedPeriod_DateStart;
    QPointer<TFrame_ArriviEPartenze> self(this);
    // Built beside the list on show, which stays until the new one is swapped in here.
    QThreadPool::globalInstance()->start([self, s, gruppo, giorno, g] {
        auto lista = std::make_shared<TRiepilogoTotaliPerCliente_List>();
        QString errore;
        try {
            TRiepilogoTotaliPerCliente_Filter f;
            f.SetObservedDateStart(giorno);
            f.SetObservedDateEnd(0);
            f.SetObservedDayForSlots(giorno);
            lista->CreaRiepilogoPrenotazione(s->GetBookings_forView(gruppo, TBookingsArrivalState_OrderBy::basob_GuestName), nullptr,
                                             &f, nullptr);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
            lista.reset();
        }
        QMetaObject::invokeMethod(qApp, [self, lista, errore, g] {
            if (!self || self->FTotalsGeneration != g) return;
            self->FTotalsRunning = false;
            self->FPerCliente_Riepilogo = lista;
            if (!errore.isEmpty()) TDialogService::Get()->MostraMessaggio(errore);
            TUIExceptionGuard::Esegui(u"Arrivi.Totali"_s, [self] { self->FView_Grid->Aggiorna(self->FPerCliente_Riepilogo); });
        }, Qt::QueuedConnection);
    });
}

void TFrame_ArriviEPartenze::ShowSubView(TViewId a_id) {
    FVisibleViewId = a_id;
    switch (a_id) {
    case TViewId::vid_ObservePeriod_Grid_Bookings:
        FView_Spiaggia->Pulisci();
        lyViews->setCurrentWidget(FView_Grid);
        sbtnViewElenco->setChecked(true);
        break;
    case TViewId::vid_ObservePeriod_Beach:
        lyViews->setCurrentWidget(FView_Spiaggia);
        sbtnViewSpiaggia->setChecked(true);
        if (Situazione()) FView_Spiaggia->Aggiorna(FObservedGroup, Situazione());
        else FView_Spiaggia->SetViewState_SelectADay();
        break;
    case TViewId::vid_ObservePeriod_SumResources:
        lyViews->setCurrentWidget(FViewPlaceholder_Sum);
        sbtnViewRiepilogo->setChecked(true);
        break;
    case TViewId::vid_ObservePeriod_ResourcePerSpot:
        lyViews->setCurrentWidget(FViewPlaceholder_Spots);
        sbtnViewPosti->setChecked(true);
        break;
    }
}

void TFrame_ArriviEPartenze::Print() {
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    if (!s) return;
    const bool puo = FPuoVedereImporti ? FPuoVedereImporti() : TPassword_Controller::Instance()->IsConnesso_PuoVedereImporti();
    TArrivi_Stampa_Elenco_Fmx stampa;
    QString err;
    const QString titolo = TVista_EnumHelper::ToDisplayText(FObservedGroup) + u" - "_s + s->GetDatesText();
    if (!stampa.Print_UseCfg(TTraduci::Id(1730), titolo, s.get(), FPerCliente_Riepilogo.get(), FObservedGroup,
                             TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName, puo, &err) &&
        !err.isEmpty())
        TDialogService::Get()->MostraMessaggio(err);
}
