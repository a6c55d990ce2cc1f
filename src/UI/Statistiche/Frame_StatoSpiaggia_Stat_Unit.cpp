/*
 * Shows the statistics of one beach in tabs, under a waiting overlay while a reading runs. Prepare
 * and SelezionaSpiaggia obtain a request from the controller and pass it to Avvia, which computes
 * on a pool thread and posts the result to Arrivato on the main thread. There the controller
 * decides whether the result is dropped, closes the window or refreshes it through AggiornaViste.
 * Beach, day and statistics live in the controller and the widgets copy them, so the controller
 * has to be called before the views are updated. Closing goes through Chiudi, which stops the
 * controller before it tells the owner.
 */
#include "UI/Statistiche/Frame_StatoSpiaggia_Stat_Unit.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPieSeries>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Kit/Frame_SelezionaSpiaggia_ListBox_Unit.h"
#include "UI/Statistiche/Frame_EquipmentBusyCount_ManyDays_Grid_Unit.h"
#include "UI/Statistiche/Frame_Stat_AvailableAndBusySpots_Unit.h"
#include "UI/Statistiche/Frame_Stat_EquipmentBusyCount_SingleDay_Unit.h"
#include "UI/Statistiche/Frame_Stat_GuestsCount_SingleDay_Unit.h"
#include "Modelli/Statistiche/StatoSpiaggia_Stat_Controller_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_Stat_Unit_detail {
// The label belongs to a_parent, but placing it in a layout is left to the caller. An empty a_nome
// or a_t is fine for labels that are filled later.
QLabel* Testo(QWidget* a_parent, const QString& a_nome, const QString& a_t, const QString& a_stile) {
    auto* l = new QLabel(a_t, a_parent);
    l->setObjectName(a_nome);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(a_stile);
    return l;
}
// QColor::name() gives #rrggbb and drops the alpha, which suits a style sheet: 0xFF1E90FF becomes
// "#1e90ff".
QString Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(); }
}  // namespace Frame_StatoSpiaggia_Stat_Unit_detail
using namespace Frame_StatoSpiaggia_Stat_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Sector row

TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item::TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item(QWidget* AOwner)
    : QWidget(AOwner) {
    // The fixed size keeps the grid regular: five items and four gaps of 20 px take 5 * 100 + 4 *
    // 20 = 580 px, which fits the window's initial 804.
    setFixedSize(100, 132);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    txtTitolo = Testo(this, u"txtTitolo"_s, QString(), u"font-size:12px;font-weight:600;"_s);
    txtTitolo->setFixedHeight(25);
    v->addWidget(txtTitolo);
    auto* area = new QWidget(this);
    auto* g = new QGridLayout(area);
    g->setContentsMargins(0, 0, 0, 0);
    Chart1 = TPieSeriesDataAdapter::NuovoGrafico(false);
    // The chart view takes ownership of Chart1, so the item must not delete it.
    auto* cv = new QChartView(Chart1, area);
    cv->setRenderHint(QPainter::Antialiasing);
    // Mouse events pass through the chart to the widgets beneath it.
    cv->setAttribute(Qt::WA_TransparentForMouseEvents);
    cv->setBackgroundBrush(Qt::transparent);
    cv->setStyleSheet(u"background:transparent;"_s);
    g->addWidget(cv, 0, 0);
    // A light backing keeps the value readable across the slices' edges.
    txtValore = Testo(area, u"txtValore"_s, QString(),
                      u"font-size:13px;font-weight:600;color:#202020;background:rgba(255,255,255,190);border-radius:4px;"
                      u"padding:0 3px;"_s);
    txtValore->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Same cell as the chart, so the value lies over the pie; it was created after the chart view
    // and therefore stacks above it.
    g->addWidget(txtValore, 0, 0, Qt::AlignCenter);
    v->addWidget(area, 1);
}

// A null row empties the title, the value and the pie, so an item can be blanked without being
// removed.
void TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item::ModelToView(const TStatoSpiaggia_Stat_SettoreRiga* ARiga) {
    txtTitolo->setText(ARiga ? ARiga->Titolo : QString());
    txtValore->setText(ARiga ? ARiga->Valore : QString());
    TPieSeriesDataAdapter::Prepare(TPieSeriesDataAdapter::Serie(Chart1), ARiga ? ARiga->Fette : QList<TPieSeriesDataItem>());
}

// ---------------------------------------------------------------------------------------------
// Window

TFrame_StatoSpiaggia_Stat::TFrame_StatoSpiaggia_Stat(QWidget* AOwner)
    : QWidget(AOwner),
      FCtrl(std::make_unique<TStatoSpiaggia_Stat_Controller>()),
      FAttesa(std::make_unique<TRettangoloSemitrasparenteDiAttesa_Controller>()) {
    setObjectName(u"Frame_StatoSpiaggia_Stat"_s);
    resize(804, 960);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#Frame_StatoSpiaggia_Stat{background:#F4F4F4;}"_s);
    FUniqueViewId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    // The reading's own error text goes into the failure message.
    FCtrl->MessaggioDellaLettura = [](const TBeachView_ReadResult& r) {
        // The cast gives null for a result of another type, and the failure message then gets an
        // empty text from here.
        const auto* l = dynamic_cast<const TBeachView_ReadResult_Lettura*>(&r);
        return l ? l->MessaggioDiErrore() : QString();
    };
    FAttesa->SetColor(0x33000000u);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // Tool bar: back on the left, the title across, compose and beach on the right.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setFixedHeight(44);
    ToolBar1->setAttribute(Qt::WA_StyledBackground);
    ToolBar1->setStyleSheet(u"#ToolBar1{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #F8F8F8,stop:1 #DADADA);"
                            u"border-bottom:1px solid #B0B0B0;}"_s);
    auto* tb = new QGridLayout(ToolBar1);
    tb->setContentsMargins(6, 0, 6, 0);
    lblTitolo = Testo(ToolBar1, u"lblTitolo"_s, QString(), u"font-size:17px;font-weight:600;"_s);
    // The title spans all three columns while the buttons sit in the first and last of the same
    // row, so it is centred on the whole bar and not on the space between them.
    tb->addWidget(lblTitolo, 0, 0, 1, 3);
    btnIndietro = new QPushButton(ToolBar1);
    btnIndietro->setObjectName(u"btnIndietro"_s);
    btnIndietro->setFixedSize(97, 32);
    btnIndietro->setStyleSheet(u"QPushButton{border:1px solid #1E90FF;border-radius:6px;color:#1E90FF;background:#FFFFFF;"
                               u"font-size:14px;padding-left:8px;text-align:left;}"_s);
    tb->addWidget(btnIndietro, 0, 0, Qt::AlignLeft);
    auto* destra = new QHBoxLayout();
    destra->setSpacing(0);
    sbtnInviaEMail = new QToolButton(ToolBar1);
    sbtnInviaEMail->setObjectName(u"sbtnInviaEMail"_s);
    sbtnInviaEMail->setFixedSize(44, 44);
    sbtnInviaEMail->setIcon(QIcon(u":/UI/Immagini/Statistiche/img_compose_24px_1E90FF.svg"_s));
    sbtnInviaEMail->setIconSize(QSize(26, 26));
    sbtnInviaEMail->setAutoRaise(true);
    sbtnSpiaggia = new QToolButton(ToolBar1);
    sbtnSpiaggia->setObjectName(u"sbtnSpiaggia"_s);
    sbtnSpiaggia->setFixedSize(44, 44);
    sbtnSpiaggia->setIcon(QIcon(u":/UI/Immagini/Statistiche/img_information_outline_24px_1E90FF.svg"_s));
    sbtnSpiaggia->setIconSize(QSize(26, 26));
    sbtnSpiaggia->setToolTip(u"Spiaggia"_s);
    sbtnSpiaggia->setAutoRaise(true);
    destra->addWidget(sbtnInviaEMail);
    destra->addWidget(sbtnSpiaggia);
    tb->addLayout(destra, 0, 2, Qt::AlignRight);
    v->addWidget(ToolBar1);

    lySectionToolbarTop = new QWidget(this);
    lySectionToolbarTop->setFixedHeight(96);
    lySectionToolbarTop->hide();
    v->addWidget(lySectionToolbarTop);

    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(u"TabControl1"_s);
    TabControl1->setDocumentMode(true);
    TabControl1->setStyleSheet(u"QTabBar::tab{min-width:134px;height:49px;font-size:13px;padding:0 10px;background:transparent;"
                               u"border:none;border-bottom:3px solid transparent;}"
                               u"QTabBar::tab:selected{color:#1E90FF;border-bottom:3px solid #1E90FF;}"_s);
    // Each page gets a layout at once, because the code below adds its content through
    // layout()->addWidget.
    auto pagina = [&](const QString& a_nome, const QString& a_testo) {
        auto* p = new QWidget(TabControl1);
        p->setObjectName(a_nome);
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        TabControl1->addTab(p, a_testo);
        return p;
    };
    TabItem_GuestsCount = pagina(u"TabItem_GuestsCount"_s, u"Conteggio ospiti"_s);
    TabItem_InventoryCalendar = pagina(u"TabItem_InventoryCalendar"_s, u"Inventario"_s);
    TabItem_EquipmentsCount = pagina(u"TabItem_EquipmentsCount"_s, u"Conteggio allestimenti"_s);
    TabItem_EquipmentsAtSpot = pagina(u"TabItem_EquipmentsAtSpot"_s, u"Allestimento ai posti"_s);
    tiSpazi = pagina(u"tiSpazi"_s, u"Spazi"_s);
    tiPagamenti = pagina(u"tiPagamenti"_s, u"Pagamenti"_s);
    v->addWidget(TabControl1, 1);

    // A totals page: title, a pie between its two captions and values, a line.
    auto totali = [&](QWidget* a_pagina, QLabel*& a_titolo, QChart*& a_chart, QLabel*& a_sx, QLabel*& a_sxValore,
                      QLabel*& a_dx, QLabel*& a_dxValore, const QString& a_sxT, const QString& a_dxT) {
        auto* scroll = new QScrollArea(a_pagina);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // Relies on the layout that pagina has given the page.
        a_pagina->layout()->addWidget(scroll);
        auto* body = new QWidget(scroll);
        scroll->setWidget(body);
        auto* bv = new QVBoxLayout(body);
        bv->setContentsMargins(20, 10, 20, 10);
        a_titolo = Testo(body, QString(), QString(), u"font-size:16px;font-weight:600;"_s);
        bv->addWidget(a_titolo);
        auto* riga = new QHBoxLayout();
        // Builds a caption above its value in one colour and returns the column. The labels go out
        // through the reference parameters into the members that AggiornaViste fills.
        auto colonna = [&](QLabel*& a_cap, QLabel*& a_val, const QString& a_t, uint32_t a_col) {
            auto* c = new QVBoxLayout();
            a_cap = Testo(body, QString(), a_t, u"font-size:14px;color:%1;"_s.arg(Colore(a_col)));
            a_val = Testo(body, QString(), QString(), u"font-size:22px;font-weight:600;color:%1;"_s.arg(Colore(a_col)));
            c->addWidget(a_cap);
            c->addWidget(a_val);
            return c;
        };
        riga->addLayout(colonna(a_sx, a_sxValore, a_sxT, TStatoSpiaggia_Stat_Vista::kColoreLiberi), 1);
        a_chart = TPieSeriesDataAdapter::NuovoGrafico(false);
        auto* cv = new QChartView(a_chart, body);
        cv->setRenderHint(QPainter::Antialiasing);
        cv->setFixedSize(185, 185);
        cv->setBackgroundBrush(Qt::transparent);
        riga->addWidget(cv);
        riga->addLayout(colonna(a_dx, a_dxValore, a_dxT, TStatoSpiaggia_Stat_Vista::kColoreOccupati), 1);
        bv->addLayout(riga);
        bv->addSpacing(30);
        auto* linea = new QFrame(body);
        linea->setFrameShape(QFrame::HLine);
        linea->setStyleSheet(u"color:#D3D3D3;"_s);
        bv->addWidget(linea);
        bv->addSpacing(30);
        // The open column is returned so that each page can append its own ending: the sector grid
        // for the spaces, a plain stretch for the payments.
        return bv;
    };
    QVBoxLayout* spazi = totali(tiSpazi, txtSpaziTotale_Titolo, ChartSpazi_Celle, txtSpaziTotaleLiberi, txtSpaziTotaleLiberiValore,
                                txtSpaziTotaleOccupati, txtSpaziTotaleOccupatiValore, u"Liberi"_s, u"Occupati"_s);
    // Created under the page, then moved under the scrolled body when the layout takes it, so it
    // scrolls with the pie.
    txtOccupazionePerSettore = Testo(tiSpazi, u"txtOccupazionePerSettore"_s, u"Occupazione"_s, u"font-size:16px;font-weight:600;"_s);
    txtOccupazionePerSettore->setFixedHeight(65);
    spazi->addWidget(txtOccupazionePerSettore);
    FlowLayoutSpazi_SettoriOccupati = new QWidget(tiSpazi);
    FSettoriGrid = new QGridLayout(FlowLayoutSpazi_SettoriOccupati);
    FSettoriGrid->setHorizontalSpacing(20);
    FSettoriGrid->setVerticalSpacing(20);
    FSettoriGrid->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    spazi->addWidget(FlowLayoutSpazi_SettoriOccupati);
    spazi->addStretch(1);
    QVBoxLayout* pagamenti = totali(tiPagamenti, txtPagamentiTotale_Titolo, ChartPagamentiTotale, txtPagamentiTotalePagato,
                                    txtPagamentiTotalePagato_Valore, txtPagamentiTotaleNonPagato, txtPagamentiTotaleNonPagato_Valore,
                                    TTraduci::Id(725), TTraduci::Id(726));
    pagamenti->addStretch(1);
    txtPagamentiTotale_Titolo->setText(TTraduci::Id(724));
    // Both pages are hidden, not removed: indexOf still finds them in Traduci, and AggiornaViste
    // goes on filling their labels and charts.
    TabControl1->setTabVisible(TabControl1->indexOf(tiSpazi), false);
    TabControl1->setTabVisible(TabControl1->indexOf(tiPagamenti), false);

    // The sub-views.
    FFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar = new TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar(TabItem_GuestsCount);
    TabItem_GuestsCount->layout()->addWidget(FFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar);
    FView_EquipmentBusyCount_ManyDays_Grid = new TFrame_EquipmentBusyCount_ManyDays_Grid(TabItem_InventoryCalendar);
    TabItem_InventoryCalendar->layout()->addWidget(FView_EquipmentBusyCount_ManyDays_Grid);
    FFrame_Stat_AvailableAndBusySpots = new TFrame_Stat_AvailableAndBusySpots(TabItem_EquipmentsAtSpot);
    TabItem_EquipmentsAtSpot->layout()->addWidget(FFrame_Stat_AvailableAndBusySpots);

    // The beach popup below its button.
    PopupSelezionaSpiaggia = new QFrame(this, Qt::Popup);
    PopupSelezionaSpiaggia->setObjectName(u"crSelezionaSpiaggia"_s);
    PopupSelezionaSpiaggia->setFixedSize(273, 321);
    PopupSelezionaSpiaggia->setStyleSheet(u"#crSelezionaSpiaggia{background:#FFFFFF;border:1px solid #C0C0C0;border-radius:6px;}"_s);
    auto* pv = new QVBoxLayout(PopupSelezionaSpiaggia);
    pv->setContentsMargins(12, 14, 12, 12);
    FView_SelezionaSpiaggia_ListBox = new TFrame_SelezionaSpiaggia_ListBox(PopupSelezionaSpiaggia);
    FView_SelezionaSpiaggia_ListBox->PreparePerVisualizzazioneInCalloutRectangle();
    pv->addWidget(FView_SelezionaSpiaggia_ListBox);
    // The popup closes whether or not a beach was chosen; a_id is used only when a_scelta is true.
    FView_SelezionaSpiaggia_ListBox->FOnSpiaggiaSelezionata = [this](bool a_scelta, const QString& a_id) {
        PopupSelezionaSpiaggia->hide();
        if (a_scelta) SelezionaSpiaggia(a_id);
    };

    connect(btnIndietro, &QPushButton::clicked, this, [this] { ButtonClick(btnIndietro, [this] { btnIndietroClick(); }); });
    // Opened directly, without the delay that ButtonClick puts on the back button.
    connect(sbtnSpiaggia, &QToolButton::clicked, this, [this] { ApriPopup(); });
    // Comes last because it writes to tabs and labels that must already exist.
    Traduci();
}

// At this point the child widgets are still alive, since QWidget's destructor deletes them
// afterwards; the clean-up can therefore still reach the sector items and the list box.
TFrame_StatoSpiaggia_Stat::~TFrame_StatoSpiaggia_Stat() { PrimaDiChiamareFree(); }

// Covers the texts that do not depend on the beach. The window title and the two totals titles are
// set by Prepare and AggiornaViste.
void TFrame_StatoSpiaggia_Stat::Traduci() {
    btnIndietro->setText(u"\u2039 "_s + TTraduci::Id(692));
    TabControl1->setTabText(TabControl1->indexOf(tiSpazi), TTraduci::Id(695));
    TabControl1->setTabText(TabControl1->indexOf(tiPagamenti), TTraduci::Id(698));
    txtSpaziTotaleLiberi->setText(TTraduci::Id(706));
    txtSpaziTotaleOccupati->setText(TTraduci::Id(707));
    txtOccupazionePerSettore->setText(TTraduci::Id(1703));
    txtPagamentiTotalePagato->setText(TTraduci::Id(725));
    txtPagamentiTotaleNonPagato->setText(TTraduci::Id(726));
}

bool TFrame_StatoSpiaggia_Stat::OverlayVisible() const { return FOverlay; }

// Empties the figures of the former beach before asking for the new ones, so that old values do
// not stand under the overlay. The tabs return to the guests count.
void TFrame_StatoSpiaggia_Stat::Prepare(const QString& ABeachId) {
    CheckMainThread();
    // Makes the next refresh that has statistics read the equipment list again. A change of beach
    // through SelezionaSpiaggia keeps the list.
    FEquipmentsSortedByNameValid = false;
    PopupSelezionaSpiaggia->hide();
    lblTitolo->setText(TTraduci::Id(693));
    txtSpaziTotale_Titolo->clear();
    txtSpaziTotaleLiberiValore->clear();
    txtSpaziTotaleOccupatiValore->clear();
    txtPagamentiTotale_Titolo->clear();
    txtPagamentiTotalePagato_Valore->clear();
    txtPagamentiTotaleNonPagato_Valore->clear();
    // Goes before ElencoSpiagge_Aggiorna, which takes the beach to mark from the controller.
    const TStatoSpiaggia_Stat_Richiesta r = FCtrl->Prepare(ABeachId);
    ElencoSpiagge_Aggiorna();
    TabControl1->setCurrentWidget(TabItem_GuestsCount);
    Avvia(r);
}

// Starts one reading. The controller must have issued the request already, because the overlay
// follows its running flag. The request is copied into the task, so the caller's local may go out
// of scope.
void TFrame_StatoSpiaggia_Stat::Avvia(const TStatoSpiaggia_Stat_Richiesta& ARichiesta) {
    AggiornaOverlay();
    QPointer<TFrame_StatoSpiaggia_Stat> self(this);
    QThreadPool::globalInstance()->start([self, ARichiesta] {
        // Esegui catches what its computation raises.
        auto risultato = std::make_shared<std::unique_ptr<TStatoSpiaggia_Stat_Risultato>>(TStatoSpiaggia_Stat_Controller::Esegui(ARichiesta));
        // The receiver is qApp and not the window, so the pool thread never touches a window that
        // may be going away; self is tested once the call runs on the main thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, risultato] {
                // The window is gone: the result is released here, on the main thread.
                if (!self) return;
                // The captured shared pointer is const in this lambda but its target is not, so
                // the unique_ptr inside can still be moved out.
                self->Arrivato(std::move(*risultato));
            },
            Qt::QueuedConnection);
    });
}

// Brings the overlay in line with the controller's running flag. It can be called after any change
// of state, as it does nothing when the two already agree.
void TFrame_StatoSpiaggia_Stat::AggiornaOverlay() {
    const bool mostra = FCtrl->UpdateThreadRunning();
    if (mostra == FOverlay) return;
    FOverlay = mostra;
    if (mostra) {
        FAttesa->MostraAttesa(this, false, true, true);
        // Raised above the sibling widgets, including sub-views created after the overlay was.
        if (FAttesa->Layout()) FAttesa->Layout()->raise();
    } else {
        FAttesa->NascondiAttesa();
    }
}

// Runs on the main thread for every result that finds the window alive. The controller judges the
// result, the overlay is settled next, and only then does the window close or refresh.
void TFrame_StatoSpiaggia_Stat::Arrivato(std::unique_ptr<TStatoSpiaggia_Stat_Risultato> ARisultato) {
    ++FResultsArrived;
    TStatoSpiaggia_Stat_Controller::TEsito esito = TStatoSpiaggia_Stat_Controller::TEsito::Scartato;
    try {
        esito = FCtrl->Consegna(std::move(ARisultato));
    } catch (const std::exception& e) {
        // Never left with the overlay on.
        FCtrl->Chiudi();
        AggiornaOverlay();
        if (MostraMessaggio) MostraMessaggio(ExceptionMessageText(e));
        return;
    }
    // Before the switch, so that a discarded result also updates the overlay: it stays on if the
    // controller still reports a reading.
    AggiornaOverlay();
    switch (esito) {
        case TStatoSpiaggia_Stat_Controller::TEsito::Scartato: return;
        case TStatoSpiaggia_Stat_Controller::TEsito::Chiudi: Chiudi(); return;
        case TStatoSpiaggia_Stat_Controller::TEsito::Aggiorna: break;
    }
    try {
        // A failure while filling the widgets is reported but leaves the window open, with
        // whatever was already copied. The callback MostraMessaggio takes precedence over the
        // dialog service.
        AggiornaViste();
    } catch (const std::exception& e) {
        const QString m = u"Si è verificato un errore.\n\n"_s + ExceptionMessageText(e);
        if (MostraMessaggio) MostraMessaggio(m);
        else if (auto d = TDialogService::Get()) d->MostraMessaggio(m);
    }
}

// Copies the controller's state into all tabs, the hidden ones included. Without statistics the
// equipment and spot views are left as they were, while the totals and the guests count are still
// updated.
void TFrame_StatoSpiaggia_Stat::AggiornaViste() {
    CheckMainThread();
    const TStatoSpiaggia_Stat_Vista v = FCtrl->Vista();
    const std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList>& stat = FCtrl->Stat();
    const QString beach = FCtrl->BeachId();
    const TDateTime giorno = FCtrl->SelectedDate();
    lblTitolo->setText(v.Titolo);

    txtSpaziTotale_Titolo->setText(v.SpaziTitolo);
    txtSpaziTotaleLiberiValore->setText(v.SpaziLiberi);
    txtSpaziTotaleOccupatiValore->setText(v.SpaziOccupati);
    TPieSeriesDataAdapter::Prepare(TPieSeriesDataAdapter::Serie(ChartSpazi_Celle), v.SpaziFette);

    // Deleting an item also takes it out of the grid, so the new rows start from an empty layout.
    // The list must be cleared with it, or its pointers would dangle.
    for (auto* r : FOccupazioneSettore_ViewList) delete r;
    FOccupazioneSettore_ViewList.clear();
    for (int i = 0; i < v.Settori.size(); ++i) {
        auto* r = new TFrame_StatoSpiaggia_Stat_OccupazioneSettore_Item(FlowLayoutSpazi_SettoriOccupati);
        r->ModelToView(&v.Settori[i]);
        // Five items to a row: i = 7 goes to row 1, column 2.
        FSettoriGrid->addWidget(r, i / 5, i % 5);
        FOccupazioneSettore_ViewList.append(r);
    }

    if (stat) {
        // Created once and reused; later refreshes only call Prepare on it.
        if (!FView_EquipmentBusyCount_SingleDay_Grid) {
            FView_EquipmentBusyCount_SingleDay_Grid = new TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar(TabItem_EquipmentsCount);
            TabItem_EquipmentsCount->layout()->addWidget(FView_EquipmentBusyCount_SingleDay_Grid);
        }
        FView_EquipmentBusyCount_SingleDay_Grid->Prepare(beach, stat, giorno);
        if (!FEquipmentsSortedByNameValid) {
            // Kept as a member because FEquipmentsSortedByName holds plain pointers to the
            // resources: the data has to be held for as long as the list is used.
            FDatiRisorse = TCalvexa::Instance().Dati();
            FEquipmentsSortedByName = FDatiRisorse && FDatiRisorse->Risorse
                                          ? FDatiRisorse->Risorse->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome)
                                          : QList<TRisorsa*>();
            // Set even when there was no catalogue and the list is empty, so the lookup is not
            // repeated until Prepare clears the flag.
            FEquipmentsSortedByNameValid = true;
        }
        FView_EquipmentBusyCount_ManyDays_Grid->Prepare(stat, FEquipmentsSortedByName);
    }

    txtPagamentiTotalePagato_Valore->setText(v.PagamentiPagato);
    txtPagamentiTotaleNonPagato_Valore->setText(v.PagamentiNonPagato);
    TPieSeriesDataAdapter::Prepare(TPieSeriesDataAdapter::Serie(ChartPagamentiTotale), v.PagamentiFette);

    // Called with null statistics too, since this view has a state of its own for missing data;
    // the spots view on the next line is skipped instead.
    FFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar->Prepare(beach, stat, giorno);
    if (stat) FFrame_Stat_AvailableAndBusySpots->Prepare(beach, stat, giorno);

    // Shown last, when the views already hold the state that the message refers to.
    if (!v.MessaggioErrore.isEmpty()) {
        if (MostraMessaggio) MostraMessaggio(v.MessaggioErrore);
        else if (auto d = TDialogService::Get()) d->MostraMessaggio(v.MessaggioErrore);
    }
}

// Without a topology or its beaches the list keeps its entries, but the selection is still set
// from the controller.
void TFrame_StatoSpiaggia_Stat::ElencoSpiagge_Aggiorna() {
    if (const TTopologia* t = TCalvexa::Instance().GetTopologia(); t && t->Spiagge())
        FView_SelezionaSpiaggia_ListBox->AggiornaElenco(t->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia));
    FView_SelezionaSpiaggia_ListBox->SetSelezionatoId(FCtrl->BeachId());
}

void TFrame_StatoSpiaggia_Stat::ApriPopup() {
    // The project's beaches as they are now: one saved in the editor while this view is open too.
    ElencoSpiagge_Aggiorna();
    // The middle of the button's lower edge, in screen coordinates, because a Qt::Popup is a
    // window of its own.
    const QPoint sotto = sbtnSpiaggia->mapToGlobal(QPoint(sbtnSpiaggia->width() / 2, sbtnSpiaggia->height()));
    // Centres the popup under the button: with a middle at x = 722 and a width of 273, the left
    // edge is 722 - 136 = 586.
    PopupSelezionaSpiaggia->move(sotto.x() - PopupSelezionaSpiaggia->width() / 2, sotto.y());
    PopupSelezionaSpiaggia->show();
}

// r is filled by CambiaSpiaggia and is used only when that returns true; otherwise the selection
// stays and no reading starts.
void TFrame_StatoSpiaggia_Stat::SelezionaSpiaggia(const QString& ABeachId) {
    TStatoSpiaggia_Stat_Richiesta r;
    if (!FCtrl->CambiaSpiaggia(ABeachId, r)) return;
    FView_SelezionaSpiaggia_ListBox->SetSelezionatoId(ABeachId);
    Avvia(r);
}

// The controller may refuse to close at once. The window then stays open, and a later result can
// still close it through the Chiudi outcome in Arrivato.
void TFrame_StatoSpiaggia_Stat::PremutoPulsanteChiudiNellaFormParent() {
    if (FCtrl->RichiediChiusura()) Chiudi();
}

// Unlike the parent's button, this does not ask RichiediChiusura: the controller is stopped and
// the window closes even during a reading.
void TFrame_StatoSpiaggia_Stat::btnIndietroClick() {
    FCtrl->Chiudi();
    AggiornaOverlay();
    Chiudi();
}

// The owner's handler comes last because it may dispose of the window; add no access to members
// after it.
void TFrame_StatoSpiaggia_Stat::Chiudi() {
    PopupSelezionaSpiaggia->hide();
    FCtrl->Chiudi();
    AggiornaOverlay();
    if (OnCloseProc) OnCloseProc();
}

// Detaches the window from its owner and drops what it holds. The destructor calls it as well, so
// it has to tolerate running after an earlier call.
void TFrame_StatoSpiaggia_Stat::PrimaDiChiamareFree() {
    // Cleared first, so nothing that follows can call back into the owner.
    OnCloseProc = nullptr;
    if (FCtrl) FCtrl->Chiudi();
    for (auto* r : FOccupazioneSettore_ViewList) delete r;
    FOccupazioneSettore_ViewList.clear();
    // The plain pointers go before the data they point into is released.
    FEquipmentsSortedByName.clear();
    FDatiRisorse.reset();
    if (FView_SelezionaSpiaggia_ListBox) FView_SelezionaSpiaggia_ListBox->PrimaDiChiamareFree();
}
