/*
 * Runs the arrivals and departures view: the choice of day, beach and group on top, five result
 * tabs below. A reading started by AvviaLettura ends in EndOfReading, which refills the group
 * list, the summary, the sub-views and the active tab from the situation held by the factory. Slow
 * work goes to the thread pool through RunTask or ViewGrid_Update and comes back to the main
 * thread, where a generation counter tells whether its result is still wanted. Two statistics are
 * shared with those tasks under a lock. InitOnce must have made the factory before any reading can
 * start.
 */
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QThread>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <cmath>
#include <QFontMetricsF>

#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "UI/ArriviPartenze/ArriviEPartenze_VistaHelpers_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_ColumDays_RowResourceOrSpotOrGuests_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_Date_BookingsCount_GuestsCount_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_Date_Spot_Resources_Unit.h"
#include "UI/ArriviPartenze/GridResourcesPerDay_ModelFactory_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/Calendar_CfgTypes_Unit.h"
#include "Foundation/Calendar_SeasonModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/Layout_Disegno_Regole_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/Grid_Date_BookingsCounts_GuestsCount_Unit.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Modelli/Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "UI/Calendario/Frame_Calendar_Multicolumn_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Kit/TCalloutRettangolo_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"
#include "Printing/Arrivi_Stampa_Elenco_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Frame_ArriviEPartenze_Unit_detail {

// The text of a tool-bar row's buttons that are not selected (the selected one is white on blue).
constexpr uint32_t kTestoRiga = 0xFF0A4D9C;

// The day buttons: one blue, their pictures and text white, the arrows black.
const QString kStileGiorno =
    u"QPushButton { background: #5AA6EA; border: none; border-radius: 6px; }"
    u"QPushButton:hover { background: #74B5EE; }"
    u"QPushButton:pressed { background: #3B8FDB; }"
    u"QPushButton:disabled { background: #C5CFD8; }"
    u"QLabel { color: white; background: transparent; font-size: 14px; font-weight: bold; }"_s;

// Makes an empty push button whose face is built from child labels instead of its own text and
// icon. The horizontal layout is installed here because Immagine and Testo append to it through
// layout() without testing it, so a button has to come from this function before it is handed to
// them.
QPushButton* PulsanteGiorno(QWidget* a_parent, const QString& a_nome, const QString& a_descrizione) {
    auto* b = new QPushButton(a_parent);
    b->setObjectName(a_nome);
    b->setToolTip(a_descrizione);
    b->setAccessibleName(a_descrizione);
    b->setMinimumHeight(40);
    b->setStyleSheet(kStileGiorno);
    auto* l = new QHBoxLayout(b);
    l->setContentsMargins(10, 4, 10, 4);
    l->setSpacing(4);
    return b;
}

// Appends a fixed 24 by 24 picture cell to the button and returns it, so the caller can set the
// pixmap later. A null image leaves the cell empty but still takes its place, which keeps the
// button's width right before the picture arrives.
QLabel* Immagine(QPushButton* a_pulsante, const QImage& a_img) {
    auto* i = new QLabel(a_pulsante);
    i->setFixedSize(24, 24);
    // The label lies over the button, so without this attribute a click on the picture would land
    // on the label and the button would not be pressed.
    i->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!a_img.isNull()) i->setPixmap(QPixmap::fromImage(a_img));
    a_pulsante->layout()->addWidget(i);
    return i;
}

// Appends a caption in the same way as Immagine. The label is not returned, so its text stays as
// given here; the button owns it as its parent.
void Testo(QPushButton* a_pulsante, const QString& a_testo) {
    auto* t = new QLabel(a_testo, a_pulsante);
    t->setAttribute(Qt::WA_TransparentForMouseEvents);
    a_pulsante->layout()->addWidget(t);
}

// A row of tool-bar buttons (text, tag) drawn on a_box, as wide as its longest text asks, the
// first one selected.
std::unique_ptr<TButtons_PaintBoxController> Riga(QWidget* a_box, std::initializer_list<std::pair<QString, int32_t>> a_pulsanti) {
    // The controller is returned to the caller, who has to keep it as long as a_box shows the row.
    // No selection callback is set yet, so selecting the first button below cannot start a change
    // of view.
    auto c = std::make_unique<TButtons_PaintBoxController>(a_box, TButtons_PaintBoxController_ButtonStyle::bpbcbs_Toolbar);
    QFont f = a_box->font();
    f.setPixelSize(14);
    const QFontMetricsF fm(f);
    qreal lunga = 0;
    // The longest text is measured at 14 pixels while the buttons are added, because the box is
    // sized from one common width for the whole row.
    for (const auto& [testo, tag] : a_pulsanti) {
        (void)c->Add(testo, tag, kTestoRiga);
        lunga = std::max(lunga, fm.horizontalAdvance(testo));
    }
    // Width is the number of buttons times the longest text plus 18, rounded up, plus 2. Four
    // buttons whose longest text measures 112.3 need 4 x 130.3 = 521.2, which becomes 522 and then
    // 524 pixels. The size is fixed before PrepareViewItems so the items are laid out on the final
    // box.
    a_box->setFixedSize(int(std::ceil(qreal(a_pulsanti.size()) * (lunga + 18))) + 2, 40);
    c->PrepareViewItems();
    c->SetSelectedIndex(0);
    a_box->setCursor(Qt::PointingHandCursor);
    return c;
}

}  // namespace Frame_ArriviEPartenze_Unit_detail

namespace FAEP_D = Frame_ArriviEPartenze_Unit_detail;

// Builds the whole widget tree at once but reads no data: the factory and the beach list are made
// later by InitOnce, on the first opening. The reader factory received here is just stored until
// then.
TFrame_ArriviEPartenze::TFrame_ArriviEPartenze(QWidget* a_owner, TDbReadController_24maggio2019::TLettoreFactory a_lettore)
    : QWidget(a_owner), FView_UID(TQBX_GUIDHelper::NewGUID_AsString()), FLettoreFactory(std::move(a_lettore)) {
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // The tool bar as the other full-window views draw it: the title centred over the whole
    // width, the flat back button on the left, the refresh button (hidden) on the right. The
    // texts are there from the start, so the bar is never seen blank.
    auto* bar = new TKitToolbar(this, 48);
    bar->setObjectName(u"ToolBar1"_s);
    bar->SetColoreSfondo(0xFFFFFFFF);
    bar->SetColoreLinea(0xFFD0D0D0);
    lblToolbarTitle = bar->Titolo();
    lblToolbarTitle->setObjectName(u"lblToolbarTitle"_s);
    lblToolbarTitle->setStyleSheet(u"QLabel { color: #202020; font-size: 18px; font-weight: bold; }"_s);
    const QString pulsante = u"QPushButton { border: none; background: transparent; color: #1E90FF; font-size: 15px; padding: 4px 10px; }"
                             u"QPushButton:pressed { background: rgba(0, 0, 0, 34); border-radius: 4px; }"
                             u"QPushButton:disabled { color: #C0C0C0; }"_s;
    sbtnToolbarIndietro = new QPushButton(bar);
    sbtnToolbarIndietro->setObjectName(u"sbtnToolbarIndietro"_s);
    sbtnToolbarIndietro->setStyleSheet(pulsante);
    sbtnToolbarIndietro->setCursor(Qt::PointingHandCursor);
    sbtnAggiorna = new QPushButton(bar);
    sbtnAggiorna->setObjectName(u"sbtnAggiorna"_s);
    sbtnAggiorna->setStyleSheet(pulsante);
    sbtnAggiorna->setCursor(Qt::PointingHandCursor);
    sbtnAggiorna->hide();
    bar->SetPulsanteSinistro(sbtnToolbarIndietro);
    bar->SetPulsanteDestro(sbtnAggiorna);
    // The captions are set before the bar is shown. InitOnce calls the same method again, so a
    // translation that became available in the meantime replaces them.
    TestiToolbar();
    v->addWidget(bar);
    // The tabs must be added in the order of TTabId, because ActiveTab and ShowTab cast between
    // the tab index and that enum with no table in between. A tab inserted in the middle needs the
    // enum changed too.
    tcRisultati = new QTabWidget(this);
    QTabWidget* tc = tcRisultati;
    auto* tab = new QWidget(tc);
    tc->addTab(tab, u"Osserva giorno"_s);
    auto* corpo = new QVBoxLayout();
    corpo->setContentsMargins(9, 9, 9, 9);
    corpo->addWidget(tc, 1);
    v->addLayout(corpo, 1);
    auto* tv = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout();
    // Adds one captioned block to the top row and returns the inner row for the caller to fill. It
    // captures by reference, which works because it is called just inside this constructor, while
    // tab and top exist.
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
    s2->setSpacing(4);
    // Three buttons of one picture: the calendar, with the arrow of the day before or after.
    sbtnObservedPeriodDec = FAEP_D::PulsanteGiorno(tab, u"sbtnObservedPeriodDec"_s, u"Giorno precedente"_s);
    imgObservedPeriod_Dec_Arrow = FAEP_D::Immagine(sbtnObservedPeriodDec, ArriviEPartenze_Style().ArrowPrev());
    imgbaseline_calendar_today_white_48dp = FAEP_D::Immagine(sbtnObservedPeriodDec, ArriviEPartenze_Style().CalendarToday());
    sbtnObservedPeriodToday = FAEP_D::PulsanteGiorno(tab, u"sbtnObservedPeriodToday"_s, u"Oggi"_s);
    // Left empty on purpose: AnimazioneDiAperturaTerminata copies the calendar picture of the
    // previous-day button into this cell and into the one of the next-day button.
    imgObservedPeriod_Today_Calendar = FAEP_D::Immagine(sbtnObservedPeriodToday, QImage());
    FAEP_D::Testo(sbtnObservedPeriodToday, u"Oggi"_s);
    sbtnObservedPeriodInc = FAEP_D::PulsanteGiorno(tab, u"sbtnObservedPeriodInc"_s, u"Giorno successivo"_s);
    imgObservedPeriod_Inc_Calendar = FAEP_D::Immagine(sbtnObservedPeriodInc, QImage());
    imgObservedPeriod_Inc_Arrow = FAEP_D::Immagine(sbtnObservedPeriodInc, ArriviEPartenze_Style().ArrowNext());
    for (QPushButton* b : {sbtnObservedPeriodDec, sbtnObservedPeriodToday, sbtnObservedPeriodInc}) {
        // A button is as wide as what it holds: its own size ignores its pictures.
        b->setMinimumWidth(b->layout()->sizeHint().width());
        s2->addWidget(b);
    }
    QHBoxLayout* s3 = sezione(u"Apri calendario"_s);
    sbtnObservedDate_ShowCalendar = new QPushButton(tab);
    sbtnObservedDate_ShowCalendar->setMinimumSize(180, 44);
    sbtnObservedDate_ShowCalendar->setCursor(Qt::PointingHandCursor);
    auto* calL = new QHBoxLayout(sbtnObservedDate_ShowCalendar);
    calL->setContentsMargins(6, 2, 6, 2);
    txtObservedDateValue = new QLabel(sbtnObservedDate_ShowCalendar);
    txtObservedDateValue->setStyleSheet(u"color: black;"_s);
    txtObservedDateValue->setAlignment(Qt::AlignCenter);
    // The date is drawn by a label lying on the button, so the label lets the mouse through and a
    // click on the text still opens the calendar.
    txtObservedDateValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    calL->addWidget(txtObservedDateValue);
    s3->addWidget(sbtnObservedDate_ShowCalendar);
    QHBoxLayout* s4 = sezione(u"Sommario"_s);
    sbtnPopupSummary = new QPushButton(u"Sommario"_s, tab);
    s4->addWidget(sbtnPopupSummary);
    top->addStretch(1);
    tv->addLayout(top);

    auto* bar2 = new QHBoxLayout();
    pbObservedPeriod_SelectView = new QWidget(tab);
    pbObservedPeriod_SelectView->setObjectName(u"pbObservedPeriod_SelectView"_s);
    // The row can be built before lyViews and its pages exist, because its callback acts on a
    // later selection by the user and not while the row is being made.
    ButtonsController_SelectView_Init();
    bar2->addWidget(pbObservedPeriod_SelectView);
    bar2->addStretch(1);
    cbObservedGroup = new QComboBox(tab);
    cbObservedGroup->setMinimumWidth(220);
    bar2->addWidget(cbObservedGroup);
    tv->addLayout(bar2);

    lyViews = new QStackedWidget(tab);
    FView_Grid = new TFrame_ArriviEPartenze_Grid(lyViews);
    // The permission is asked at each call and not copied now, so a FPuoVedereImporti assigned
    // after construction is honoured. Without one, the password controller decides.
    // Print_OnPrinter uses the same rule, so the printed list and the grid agree on showing
    // amounts.
    FView_Grid->FPuoVedereImporti = [this] { return FPuoVedereImporti ? FPuoVedereImporti() : TPassword_Controller::Instance()->IsConnesso_PuoVedereImporti(); };
    // The delay lets the click handler return before the print dialog opens. The timer is tied to
    // this view, and the work runs inside the exception guard because Qt does not support
    // exceptions that leave an event handler.
    FView_Grid->OnBtnPrintProc = [this] { TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Print"_s, [this] { Print(); }); }); };
    FView_Spiaggia = new TFrame_ArriviEPartenze_Spiaggia(lyViews);
    FView_Spiaggia->PreparaRidotto();
    // The id is captured by value, since the reference passed to the callback may no longer be
    // valid when the timer fires 80 ms later.
    FView_Grid->OnBookingEditProc = [this](const QString& a_id) {
        TTimerOneShot::Start(80, this, [this, a_id] { TUIExceptionGuard::Esegui(u"Arrivi.Scheda"_s, [this, a_id] { ViewBookingEdit_Show(a_id); }); });
    };
    lvRisorse = new QListWidget(lyViews);
    lvRisorse->setIconSize(QSize(32, 32));
    FViewPlaceholder_Sum = lvRisorse;
    FViewGrid_Date_Spot_Resources = new TFrame_Grid_Date_Spot_Resources(lyViews);
    // The pages are switched by widget pointer in ShowSubView, so their order in the stack has no
    // meaning, unlike the order of the tabs.
    lyViews->addWidget(FView_Grid);
    lyViews->addWidget(FView_Spiaggia);
    lyViews->addWidget(FViewPlaceholder_Sum);
    lyViews->addWidget(FViewGrid_Date_Spot_Resources);
    tv->addWidget(lyViews, 1);

    // Equipment per day.
    auto* tabRes = new QWidget(tc);
    tc->addTab(tabRes, u"Riepilogo allestimenti"_s);
    auto* vr = new QVBoxLayout(tabRes);
    vr->setContentsMargins(0, 0, 0, 0);
    auto* barRes = new QHBoxLayout();
    barRes->setContentsMargins(8, 4, 8, 4);
    barRes->addWidget(new QLabel(u"Significato del valore visualizzato"_s, tabRes));
    cbGridResourceCountPerDay_CountContains = new QComboBox(tabRes);
    barRes->addWidget(cbGridResourceCountPerDay_CountContains);
    barRes->addSpacing(24);
    barRes->addWidget(new QLabel(u"Visualizza le colonne contenenti la somma"_s, tabRes));
    // The check box and its colour sample are returned through references to the member pointers,
    // so each call both creates the pair and stores it. ViewGridResourcesPerDay_Init relies on all
    // three pairs being set.
    const auto somma = [&](const QString& a_text, QCheckBox*& a_chk, QLabel*& a_preview) {
        a_chk = new QCheckBox(a_text, tabRes);
        a_preview = new QLabel(tabRes);
        a_preview->setFixedSize(14, 14);
        barRes->addWidget(a_chk);
        barRes->addWidget(a_preview);
    };
    somma(u"Settimanale"_s, chkGridResourceCountPerDay_SumWeek, rGridResourceCountPerDay_SumWeek);
    somma(u"Mensile"_s, chkGridResourceCountPerDay_SumMonth, rGridResourceCountPerDay_SumMonth);
    somma(u"Totale"_s, chkGridResourceCountPerDay_SumTotal, rGridResourceCountPerDay_SumTotal);
    barRes->addStretch(1);
    SwitchGridResourceCountPerDay_ShowDetailSpots = new QCheckBox(u"Visualizza posti"_s, tabRes);
    barRes->addWidget(SwitchGridResourceCountPerDay_ShowDetailSpots);
    vr->addLayout(barRes);
    Splitter_GridResourcesPerDay = new QSplitter(Qt::Vertical, tabRes);
    FViewGridResourcesPerDay = new TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests(Splitter_GridResourcesPerDay);
    lyGridResourcePerDay_Detail = new QWidget(Splitter_GridResourcesPerDay);
    // The pane needs a layout from the start: its spot grid is created on first use by
    // ViewGridResourcesPerDay_Detail_Spots_Update, which adds it through layout() without a test.
    lyGridResourcePerDay_Detail->setMinimumHeight(0);
    (new QVBoxLayout(lyGridResourcePerDay_Detail))->setContentsMargins(0, 0, 0, 0);
    Splitter_GridResourcesPerDay->addWidget(FViewGridResourcesPerDay);
    Splitter_GridResourcesPerDay->addWidget(lyGridResourcePerDay_Detail);
    // The same 160 is the lower bound used when the detail pane is opened, so the sizes asked of
    // the splitter agree with what the grid accepts.
    FViewGridResourcesPerDay->setMinimumHeight(160);
    vr->addWidget(Splitter_GridResourcesPerDay, 1);

    // Spot kinds per day.
    FViewGridSpotKindPerDay = new TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests(tc);
    tc->addTab(FViewGridSpotKindPerDay, u"Riepilogo posti"_s);

    // Busy days.
    auto* tabBusy = new QWidget(tc);
    tc->addTab(tabBusy, u"Giorni occupati"_s);
    auto* vb = new QVBoxLayout(tabBusy);
    vb->setContentsMargins(0, 0, 0, 0);
    auto* barBusy = new QHBoxLayout();
    barBusy->setContentsMargins(8, 4, 8, 4);
    pbGridBusyDays_VisibleDetail = new QWidget(tabBusy);
    pbGridBusyDays_VisibleDetail->setObjectName(u"pbGridBusyDays_VisibleDetail"_s);
    barBusy->addWidget(pbGridBusyDays_VisibleDetail);
    barBusy->addSpacing(24);
    pbGridBusyDays_DetailCellOrColumn = new QWidget(tabBusy);
    pbGridBusyDays_DetailCellOrColumn->setObjectName(u"pbGridBusyDays_DetailCellOrColumn"_s);
    barBusy->addWidget(pbGridBusyDays_DetailCellOrColumn);
    barBusy->addStretch(1);
    vb->addLayout(barBusy);
    Splitter_Grid_BusyDays_Details = new QSplitter(Qt::Vertical, tabBusy);
    FViewGridSpotIsBusyPerDay = new TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests(Splitter_Grid_BusyDays_Details);
    FViewGridSpotIsBusyPerDay->setMinimumHeight(160);
    lyGridBusyDays_Detail = new QWidget(Splitter_Grid_BusyDays_Details);
    (new QVBoxLayout(lyGridBusyDays_Detail))->setContentsMargins(0, 0, 0, 0);
    Splitter_Grid_BusyDays_Details->addWidget(FViewGridSpotIsBusyPerDay);
    Splitter_Grid_BusyDays_Details->addWidget(lyGridBusyDays_Detail);
    // The pane stays hidden until a detail is chosen. GridBusyDays_Details_Update takes the hidden
    // state as its sign to share out the height when it shows the pane.
    lyGridBusyDays_Detail->hide();
    vb->addWidget(Splitter_Grid_BusyDays_Details, 1);

    // Guests per date.
    FView_Grid_Date_GuestsCount = new TFrame_Grid_Date_BookingsCount_GuestsCount(tc);
    tc->addTab(FView_Grid_Date_GuestsCount, u"Totali"_s);

    // The holders are shared pointers because pool tasks keep a copy of them: a task still running
    // when the view is destroyed goes on with a valid lock and statistic.
    FStat_Date_SpotKind_Count = std::make_shared<Frame_ArriviEPartenze_Unit::TStatHolder<TStat_Date_SpotKind_Count>>();
    FStat_Spots_Dates_IsBusy = std::make_shared<Frame_ArriviEPartenze_Unit::TStatHolder<TStat_Spots_Dates_IsBusy>>();
    // Has to follow the creation of the grid, the detail pane and the filter controls, all of
    // which it uses without testing them.
    ViewGridResourcesPerDay_Init();

    // The summary: a callout hanging from its button, with its shadow around it.
    PopupSummary = new QWidget(this, Qt::Popup);
    PopupSummary->setAttribute(Qt::WA_TranslucentBackground);
    auto* pl = new QVBoxLayout(PopupSummary);
    pl->setContentsMargins(10, 2, 10, 12);
    auto* fumetto = new TCalloutRettangolo(PopupSummary);
    fumetto->setObjectName(u"PopupSummary_Callout"_s);
    fumetto->ImpostaCallout(TCalloutRettangolo::TLato::Alto, 23, 11);
    fumetto->OmbraAttiva(true);
    fumetto->setStyleSheet(u"QLabel { color: #303030; background: transparent; font-size: 14px; }"_s);
    pl->addWidget(fumetto);
    auto* pg = new QGridLayout(fumetto);
    pg->setContentsMargins(16, 11 + 12, 16, 12);
    pg->setHorizontalSpacing(14);
    // Adds a caption and its bold value at row r and stores the value label in the member passed
    // by reference. AvviaLettura and SummaryUpdate write to these five labels.
    auto valore = [&](int r, const QString& a_caption, QLabel*& a_value) {
        pg->addWidget(new QLabel(a_caption, fumetto), r, 0);
        a_value = new QLabel(fumetto);
        a_value->setStyleSheet(u"font-weight: bold;"_s);
        a_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pg->addWidget(a_value, r, 1);
    };
    txtSummary_Period = new QLabel(fumetto);
    txtSummary_Period->setStyleSheet(u"color: #1E6FC0; font-weight: bold;"_s);
    pg->addWidget(txtSummary_Period, 0, 0, 1, 3);
    valore(1, u"Arrivi"_s, txtSummary_Arrivals_Value);
    valore(2, u"Già presenti"_s, txtSummary_ExistingPresences_Value);
    valore(3, u"Con i nuovi arrivi, gli ospiti presenti in spiaggia saranno:"_s, txtSummary_NewPresences_Value);
    valore(4, u"Partenze a fine giornata"_s, txtSummary_Departures_Value);
    valore(5, u"Da confermare"_s, txtSummary_NeedConfirm_Value);
    chkSummaryAddConfirm = new QCheckBox(fumetto);
    chkSummaryAddConfirm->setToolTip(u"Vistare questa casella per includere le Prenotazioni da Confermare nella somma."_s);
    chkSummaryAddConfirm->setCursor(Qt::PointingHandCursor);
    pg->addWidget(chkSummaryAddConfirm, 5, 2);

    // A direct child of the view and in no layout, so it can cover everything. Its geometry has to
    // be set by hand in Overlay_Show and again in resizeEvent.
    rOpaque = new QLabel(this);
    rOpaque->setObjectName(u"rOpaque"_s);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);
    rOpaque->hide();

    connect(sbtnAggiorna, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(140, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Aggiorna"_s, [this] { AvviaLettura(); }); });
    });
    connect(sbtnToolbarIndietro, &QPushButton::clicked, this, [this] {
        // The flag is raised before the callback and lowered at the next opening, so a second
        // click during the closing does not ask the owner to close twice.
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
        // The pop-up must have its final size before it is placed, since the offset uses its
        // width. With a button 100 wide and a pop-up 300 wide, x is 50 - 150 = -100 from the
        // button's left edge, which centres one under the other.
        PopupSummary->adjustSize();
        PopupSummary->move(sbtnPopupSummary->mapToGlobal(QPoint(sbtnPopupSummary->width() / 2 - PopupSummary->width() / 2,
                                                                sbtnPopupSummary->height())));
        PopupSummary->show();
    });
    // Including the bookings to confirm changes just how the texts are worked out from the
    // situation already read, so no new reading is started.
    connect(chkSummaryAddConfirm, &QCheckBox::toggled, this, [this] { SummaryUpdate(); });
    connect(cbObservedGroup, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        // The index is checked against the parallel list of groups, because the combo box holds
        // the texts alone. The flag keeps out changes made while the box is being refilled.
        if (FObservedGroup_ComboBoxIndex_IgnoreEvents || i < 0 || i >= FObservedGroup_ComboBoxIndex_Value.size()) return;
        TUIExceptionGuard::Esegui(u"Arrivi.Gruppo"_s, [this, i] { ObservedGroup_ButtonPressed(FObservedGroup_ComboBoxIndex_Value[i]); });
    });
    connect(sbtnObservedDate_ShowCalendar, &QPushButton::clicked, this, [this] {
        // Queued so that the button finishes handling its click before the calendar is created and
        // laid over the view.
        QMetaObject::invokeMethod(this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Calendario"_s, [this] { View_CalendarMulticolumn_Show(); }); },
                                  Qt::QueuedConnection);
    });
    // Connected after all the tabs were added: adding the first one changes the current index, and
    // that must not start a preparation during construction. The preparation itself waits 30 ms so
    // the new tab can be shown first.
    connect(tcRisultati, &QTabWidget::currentChanged, this, [this](int) {
        TTimerOneShot::Start(30, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Tab"_s, [this] { Tabs_PrepareActive(); }); });
    });
    FViewGridSpotIsBusyPerDay->OnSelectedProc = [this](const TView_ResourcesPerDay_Selected_EventArgs&) {
        if (FViewGridSpotIsBusyPerDay_Details_Visible) GridBusyDays_Details_Update();
    };
}

// The owner may have called PrimaDiChiamareFree already; its flag makes this second call do
// nothing.
TFrame_ArriviEPartenze::~TFrame_ArriviEPartenze() { PrimaDiChiamareFree(); }

// Wires the equipment tab: selection, double click, the meaning of the values, the sum columns and
// the switch of the detail pane. The starting states are set before the signals are connected, so
// nothing is prepared while the view is being built.
void TFrame_ArriviEPartenze::ViewGridResourcesPerDay_Init() {
    FViewGridResourcesPerDay->OnSelectedProc = [this](const TView_ResourcesPerDay_Selected_EventArgs& a) {
        if (FViewGridResourcesPerDay_Detail_Spots_Visible) ViewGridResourcesPerDay_Detail_Spots_Update(a);
    };
    // A double click toggles the detail. Closing works from any cell, while opening needs a real
    // day cell: selected, with a date, in a day column, not on a total row and with a resource id.
    FViewGridResourcesPerDay->OnCellDoubleClickProc = [this](const TView_ResourcesPerDay_Selected_EventArgs& a) {
        if (FViewGridResourcesPerDay_Detail_Spots_Visible)
            ViewGridResourcesPerDay_Detail_Spots_Hide();
        else if (a.IsSelected && a.Date > 0 && a.SelectedColKind == TGrid_ColumnKind::gck_DayData && !a.IsRowKindTotal &&
                 !a.RowModelId.isEmpty())
            ViewGridResourcesPerDay_Detail_Spots_Show(a);
    };
    // Puts the pane and the switch in the same closed state from the start. The detail grid does
    // not exist yet, which the method allows for.
    ViewGridResourcesPerDay_Detail_Spots_Hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cbGridResourceCountPerDay_CountContains, chkGridResourceCountPerDay_SumWeek,
                                                      chkGridResourceCountPerDay_SumMonth, chkGridResourceCountPerDay_SumTotal,
                                                      SwitchGridResourceCountPerDay_ShowDetailSpots})
        w->setCursor(Qt::PointingHandCursor);
    // The samples take their colours from the grid's own getters, so they keep matching the sum
    // columns if the grid changes its colours.
    const auto colore = [](QLabel* l, uint32_t c) { l->setStyleSheet(u"background: %1;"_s.arg(QColor::fromRgba(c).name(QColor::HexArgb))); };
    colore(rGridResourceCountPerDay_SumWeek, FViewGridResourcesPerDay->SumColumn_Week_Cell_BackgroundColor());
    colore(rGridResourceCountPerDay_SumMonth, FViewGridResourcesPerDay->SumColumn_Month_Cell_BackgroundColor());
    colore(rGridResourceCountPerDay_SumTotal, FViewGridResourcesPerDay->SumColumn_Total_Cell_BackgroundColor());
    {
        const QSignalBlocker b(cbGridResourceCountPerDay_CountContains);
        // The order of these two texts carries meaning: index 0 is read elsewhere as including the
        // package. Adding or moving an entry requires changing the currentIndex() == 0 tests as
        // well.
        cbGridResourceCountPerDay_CountContains->addItems({u"Include pacchetto"_s, u"Solo allestimenti aggiuntivi"_s});
        cbGridResourceCountPerDay_CountContains->setCurrentIndex(0);
    }
    ResourcesPerDay_Previews_Update();
    connect(cbGridResourceCountPerDay_CountContains, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        TUIExceptionGuard::Esegui(u"Arrivi.ResCount"_s, [this] { ViewGridResourcesPerDay_Prepare_Async(); });
    });
    // A sum column is part of the model and not a display option, so each toggle builds the model
    // again. The samples are updated at once, without waiting for it.
    for (QCheckBox* c : {chkGridResourceCountPerDay_SumWeek, chkGridResourceCountPerDay_SumMonth, chkGridResourceCountPerDay_SumTotal})
        connect(c, &QCheckBox::toggled, this, [this] {
            ResourcesPerDay_Previews_Update();
            TUIExceptionGuard::Esegui(u"Arrivi.ResSum"_s, [this] { ViewGridResourcesPerDay_Prepare_Async(); });
        });
    connect(SwitchGridResourceCountPerDay_ShowDetailSpots, &QCheckBox::toggled, this, [this](bool a_on) {
        // The flag is raised when the code itself moves the switch in Show or Hide. Without it,
        // opening the detail by double click would come back here and repeat the work.
        if (FViewGridResourcesPerDay_Detail_Spots_SwitchIgnoreEvent) return;
        ResourcesPerDay_Previews_Update();
        TUIExceptionGuard::Esegui(u"Arrivi.ResSwitch"_s, [this, a_on] {
            if (a_on) {
                const TView_ResourcesPerDay_Selected_EventArgs a = FViewGridResourcesPerDay->GetEventArgs_SelectedCell();
                if (FViewGridResourcesPerDay_Detail_Spots_Visible) ViewGridResourcesPerDay_Detail_Spots_Update(a);
                else ViewGridResourcesPerDay_Detail_Spots_Show(a);
            } else if (FViewGridResourcesPerDay_Detail_Spots_Visible) {
                ViewGridResourcesPerDay_Detail_Spots_Hide();
            }
        });
    });
}

// Cuts the view loose from whatever could still call it, in this order: the flag that stops
// RunTask from delivering, the generation counters, the callbacks of the children, then the
// children's own shutdown. It can be called more than once; later calls return at the flag.
void TFrame_ArriviEPartenze::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseProc = nullptr;
    ++FTotalsGeneration;
    FGridBusyDays_ButtonsController_VisibleDetail.reset();
    FGridBusyDays_ButtonsController_CellOrColumn.reset();
    FButtonsController_Observedperiod_SelectView.reset();
    // Advancing every counter makes results computed for an older number fail their comparison.
    // The totals have their own counter, advanced above, because ViewGrid_Update does not go
    // through RunTask and does not test FLiberato.
    for (uint64_t* g : {&FGen_ResourcesPerDay, &FGen_ResourcesPerDay_Detail, &FGen_SpotKind, &FGen_SpotIsBusy, &FGen_SpotIsBusy_Detail,
                        &FGen_SpotIsBusy_Beach, &FGen_DateSpotResources, &FGen_Guests, &FGen_Calendar})
        ++*g;
    // The callbacks go first, so a grid that changes its selection while it is being emptied
    // cannot reach back into this view.
    for (TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* g : {FViewGridResourcesPerDay, FViewGridSpotKindPerDay, FViewGridSpotIsBusyPerDay})
        if (g) {
            g->OnSelectedProc = nullptr;
            g->OnCellDoubleClickProc = nullptr;
        }
    if (FView_Grid) FView_Grid->OnBookingEditProc = nullptr;
    if (FViewGrid_Date_Spot_Resources) FViewGrid_Date_Spot_Resources->PrimaDiChiamareFree();
    if (FViewGridResourcesPerDay_Detail_Spots) FViewGridResourcesPerDay_Detail_Spots->PrimaDiChiamareFree();
    if (FViewGridSpotIsBusyPerDay_Detail_Spots) FViewGridSpotIsBusyPerDay_Detail_Spots->PrimaDiChiamareFree();
    if (FViewGridSpotIsBusyPerDay_Detail_Beach) FViewGridSpotIsBusyPerDay_Detail_Beach->PrimaDiChiamareFree();
    if (FView_Grid_Date_GuestsCount) FView_Grid_Date_GuestsCount->PrimaDiChiamareFree();
    if (FView_SchedaPrenotazione) {
        // The close and save callbacks would call ReplaceBooking and start a new reading, so they
        // are removed before the card is told to shut down.
        FView_SchedaPrenotazione->SetOnClose(nullptr);
        FView_SchedaPrenotazione->SetOnPOSalvata(nullptr);
        FView_SchedaPrenotazione->PrimaDiChiamareFree();
    }
    if (FSituazioneFactory) FSituazioneFactory->PrimaDiChiamareFree();
    if (FComboBoxController_Spiaggia) FComboBoxController_Spiaggia->PrimaDiChiamareFree();
    if (FView_Grid) FView_Grid->PrimaDiChiamareFree();
    if (FView_Spiaggia) FView_Spiaggia->PrimaDiChiamareFree();
}

// Returns shared ownership of the current situation, or null before InitOnce. Callers keep the
// result in a local variable, so the situation they work on stays alive even if the factory is
// cleared meanwhile.
std::shared_ptr<const TSituazioneArriviEPartenze> TFrame_ArriviEPartenze::Situazione() const {
    return FSituazioneFactory ? FSituazioneFactory->Situazione() : nullptr;
}

// Covers the view with a message. Raising it is needed each time, because the calendar or the
// booking card may have been raised above it since the last use.
void TFrame_ArriviEPartenze::Overlay_Show(const QString& a_text) {
    rOpaque->setText(a_text);
    rOpaque->setGeometry(rect());
    rOpaque->raise();
    rOpaque->show();
}

// Besides hiding the label, it is parked as a single pixel outside the view. Overlay_Show gives it
// the full size again.
void TFrame_ArriviEPartenze::Overlay_Hide() {
    rOpaque->hide();
    rOpaque->setGeometry(-10, -10, 1, 1);
}

void TFrame_ArriviEPartenze::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // isHidden, not isVisible: the main window shows the overlay before the view itself is shown
    // and sized, and a child of a hidden view is never "visible".
    if (!rOpaque->isHidden()) rOpaque->setGeometry(rect());
}

// The first opening announces a preparation because InitOnce is still to come; later openings show
// the title alone. The beach picker is restored here after PreparaPerAnimazioneDiUscita disabled
// and hid it.
void TFrame_ArriviEPartenze::PreparaPerAnimazioneDiIngresso() {
    cbSpiaggia->setEnabled(true);
    cbSpiaggia->show();
    Overlay_Show(FNeedInit ? u"Arrivi e Partenze\nPreparazione in corso.."_s : u"Arrivi e Partenze"_s);
}

// Starts the real work of an opening once the view is in place. The 160 ms pause lets the last
// frame and the overlay be painted before the set-up occupies the main thread.
void TFrame_ArriviEPartenze::AnimazioneDiAperturaTerminata() {
    for (QWidget* w : std::initializer_list<QWidget*>{sbtnObservedDate_ShowCalendar, sbtnObservedPeriodDec, sbtnObservedPeriodToday,
                                                      sbtnObservedPeriodInc, cbSpiaggia, sbtnPopupSummary, cbObservedGroup})
        w->setCursor(Qt::PointingHandCursor);
    // The three day buttons show one calendar: the previous-day button's.
    for (QLabel* l : {imgObservedPeriod_Today_Calendar, imgObservedPeriod_Inc_Calendar}) l->setPixmap(imgbaseline_calendar_today_white_48dp->pixmap());
    TTimerOneShot::Start(160, this, [this] {
        TUIExceptionGuard::Esegui(u"Arrivi.Ingresso"_s, [this] {
            // The flag is lowered before InitOnce runs, and the factory it makes is kept between
            // openings. The steps after it need that factory, so this block has to stay first.
            if (FNeedInit) {
                FNeedInit = false;
                InitOnce();
            }
            SummaryUpdate();
            // Passes false because the reading must wait until the group list, the sub-view and
            // the overlay are ready; AvviaLettura is called explicitly at the end. Each opening
            // therefore starts from today.
            ObservedPeriod_SetOneDay(false, TClock::Today());
            FChiusuraInCorso = false;
            GroupRefill();
            ShowSubView(TViewId::vid_ObservePeriod_Grid_Bookings);
            Overlay_Show(u"Arrivi e Partenze\nLettura dati.."_s);
            AvviaLettura();
        });
    });
}

// The drop-down list is a window of its own and would stay on screen while the view slides away,
// so it is closed before the picker is hidden.
void TFrame_ArriviEPartenze::PreparaPerAnimazioneDiUscita() {
    cbSpiaggia->hidePopup();
    cbSpiaggia->clearFocus();
    cbSpiaggia->setEnabled(false);
    cbSpiaggia->hide();
    Overlay_Show(u"Arrivi e Partenze\nChiusura in corso"_s);
}

// Releases the data of this opening but keeps the widgets and the factory for the next one. The
// totals counter is advanced first, so a list still being built is dropped on arrival and does not
// fill the closed view.
void TFrame_ArriviEPartenze::AnimazioneDiUscitaTerminata() {
    ++FTotalsGeneration;
    FView_Grid->Clear();
    FView_Spiaggia->Pulisci();
    FPerCliente_Riepilogo.reset();
    if (FSituazioneFactory) FSituazioneFactory->Clear();
    Tabs_MarkNotPrepared();
}

// Runs once, at the first opening, so the cost of the beach list and of the factory is not paid
// when the view is merely created.
void TFrame_ArriviEPartenze::InitOnce() {
    FSituazioneFactory = std::make_unique<TSituazioneArriviEPartenze_Factory>(FLettoreFactory);
    FComboBoxController_Spiaggia = std::make_unique<TComboBoxController_Spiagge>(cbSpiaggia, false, true, false);
    (void)FComboBoxController_Spiaggia->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_TutteLeSpiagge, QString());
    // Assigned after the initial selection above, so that choosing the default entry by code does
    // not start a reading.
    FComboBoxController_Spiaggia->OnUserSelect = [this](TComboBoxSpiagge_SelezioneTipo_Enum, const QString& a_id) {
        // The beach is stored at once and the reading follows after 140 ms. AvviaLettura takes the
        // id from the member when it runs, so the latest choice counts if the user changes it
        // again within that time.
        FSpiaggiaId = a_id;
        TTimerOneShot::Start(140, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.Spiaggia"_s, [this] { AvviaLettura(); }); });
    };
    GridBusyDays_ButtonsController_VisibleDetail_Init();
    GridBusyDays_ButtonsController_CellOrColumn_Init();
    TestiToolbar();
    GroupRefill();
}

void TFrame_ArriviEPartenze::TestiToolbar() {
    lblToolbarTitle->setText(TTraduci::Id(1730));
    sbtnToolbarIndietro->setText(TTraduci::Id(1667));
    sbtnAggiorna->setText(TTraduci::Id(1668));
}

void TFrame_ArriviEPartenze::ObservedPeriod_SetOneDay(bool a_read, TDateTime a_date) {
    const TDateTime d = a_date == 0 ? TClock::Today() : DateOf(a_date);
    FObservedPeriod = TObservedPeriod{d, 0, 1};
    txtObservedDateValue->setText(FormatDateTime(u"d mmmm yyyy"_s, d) + u'\n' + FormatDateTime(u"dddd"_s, d));
    // Must follow the change of period, since the state of the today button depends on the new
    // start date.
    DayButtons_Update();
    if (a_read) AvviaLettura();
}

// Moves by whole days from the observed day, or from today if none is set yet: 45000 with -1 gives
// 44999. The shift has a meaning for a single day, so a period of any other length is refused with
// an exception.
void TFrame_ArriviEPartenze::ObservedPeriod_ChangeDelta(int a_delta) {
    if (FObservedPeriod.Days != 0 && FObservedPeriod.Days != 1) throw Exception(u"Error Message"_s);
    const TDateTime base = FObservedPeriod.DateStart == 0 ? TClock::Today() : FObservedPeriod.DateStart;
    ObservedPeriod_SetOneDay(true, DateOf(base + a_delta));
}

// The today button is off while a reading runs and when today is already observed. It has to be
// called after each change of either condition.
void TFrame_ArriviEPartenze::DayButtons_Update() {
    sbtnObservedPeriodToday->setEnabled(!FAggiornamentoInCorso && FObservedPeriod.DateStart != TClock::Today());
}

// Leaves the reading state. The flag is cleared first, because UpdateCanPrint and
// DayButtons_Update both read it and would otherwise keep their buttons disabled.
void TFrame_ArriviEPartenze::LetturaTerminata() {
    FAggiornamentoInCorso = false;
    sbtnAggiorna->setEnabled(true);
    UpdateCanPrint();
    DayButtons_Update();
    Overlay_Hide();
}

// Starts a reading for the observed period and beach and returns at once; EndOfReading follows
// through the callback. One reading runs at a time: a call made meanwhile, or before InitOnce,
// does nothing.
void TFrame_ArriviEPartenze::AvviaLettura() {
    if (FAggiornamentoInCorso || !FSituazioneFactory) return;
    FAggiornamentoInCorso = true;
    sbtnAggiorna->setEnabled(false);
    UpdateCanPrint();
    // The figures of the previous period are blanked so they cannot be taken for the new ones. The
    // period label keeps its text until SummaryUpdate has a situation again.
    for (QLabel* l : {txtSummary_Arrivals_Value, txtSummary_ExistingPresences_Value, txtSummary_NewPresences_Value,
                      txtSummary_Departures_Value, txtSummary_NeedConfirm_Value})
        l->clear();
    DayButtons_Update();
    FSituazioneFactory->Clear();
    // The callback holds a guarded pointer, which turns null if the view is destroyed before the
    // reading ends.
    QPointer<TFrame_ArriviEPartenze> self(this);
    const bool avviata = FSituazioneFactory->ReadASync(FObservedPeriod.DateStart, FObservedPeriod.DateEnd, FSpiaggiaId, true, true, [self] {
        if (self) TUIExceptionGuard::Esegui(u"Arrivi.FineLettura"_s, [self] { self->EndOfReading(); });
    });
    // Refused: no end callback will come, so the view leaves its reading state now.
    if (!avviata) {
        // Called before the message so that the overlay is gone and the buttons work again while
        // the dialog is open.
        LetturaTerminata();
        const QString e = FSituazioneFactory->ErroreUltimaLettura();
        if (!e.isEmpty()) TDialogService::Get()->MostraMessaggio(e);
    }
}

// Spreads the current situation over the view. It runs after a reading and also after a change of
// group, where the data is the same and just the filter differs. The statistics are dropped before
// the tabs are prepared, since those rebuild from them, and LetturaTerminata comes last so the
// overlay covers the refill.
void TFrame_ArriviEPartenze::EndOfReading() {
    // The statistics follow the readings: built again at their next use from this one.
    {
        // A pool task may be building or reading this statistic through a raw pointer. It holds
        // the same lock for the whole time, so the object cannot be destroyed under it.
        std::lock_guard l(FStat_Date_SpotKind_Count->Lock);
        FStat_Date_SpotKind_Count->Stat.reset();
    }
    {
        std::lock_guard l(FStat_Spots_Dates_IsBusy->Lock);
        FStat_Spots_Dates_IsBusy->Stat.reset();
    }
    GroupRefill();
    SummaryUpdate();
    ViewGrid_Update();
    // The map is drawn now if it is on show and otherwise emptied; ShowSubView fills it when the
    // user switches to it.
    if (FVisibleViewId == TViewId::vid_ObservePeriod_Beach)
        FView_Spiaggia->Aggiorna(FObservedGroup, Situazione());
    else
        FView_Spiaggia->Pulisci();
    SumResources_Refill();
    Tabs_PrepareActive();
    LetturaTerminata();
}

// Rebuilds the list of groups, whose texts depend on the situation, and keeps the user's choice.
// The choice is remembered as a group and not as an index, because the new list may place it
// elsewhere.
void TFrame_ArriviEPartenze::GroupRefill() {
    const int idx = cbObservedGroup->currentIndex();
    // An empty box has index -1, which falls back to the unfiltered group. That is the case at the
    // first opening.
    const TVista_Enum prima = idx >= 0 && idx < FObservedGroup_ComboBoxIndex_Value.size() ? FObservedGroup_ComboBoxIndex_Value[idx]
                                                                                          : TVista_Enum::vq_NoFilter;
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    // Clearing and refilling moves the current index several times, and the texts and the parallel
    // list are out of step in between, so the group handler is kept quiet until both are complete.
    FObservedGroup_ComboBoxIndex_IgnoreEvents = true;
    cbObservedGroup->clear();
    FObservedGroup_ComboBoxIndex_Value.clear();
    for (const TArriviEPartenze_GroupEntry& e : TArriviEPartenze_Summary::GroupEntries(s.get())) {
        cbObservedGroup->addItem(e.Text);
        FObservedGroup_ComboBoxIndex_Value << e.Group;
    }
    // If the remembered group is missing from the new list, indexOf gives -1 and the box shows no
    // selection, while FObservedGroup keeps the group.
    cbObservedGroup->setCurrentIndex(int(FObservedGroup_ComboBoxIndex_Value.indexOf(prima)));
    FObservedGroup_ComboBoxIndex_IgnoreEvents = false;
    FObservedGroup = prima;
}

// Works without a situation too: the null pointer is passed on and the summary supplies the texts
// for that case. The period alone is left as it was.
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

// Applies a group without going back to the database: EndOfReading filters the situation already
// held. The 80 ms delay lets the box close and repaint before the refill starts.
void TFrame_ArriviEPartenze::ObservedGroup_ButtonPressed(TVista_Enum a_group) {
    FObservedGroup = a_group;
    FObservedGroup_ComboBoxIndex_IgnoreEvents = true;
    cbObservedGroup->setCurrentIndex(int(FObservedGroup_ComboBoxIndex_Value.indexOf(a_group)));
    FObservedGroup_ComboBoxIndex_IgnoreEvents = false;
    TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.GruppoRun"_s, [this] { EndOfReading(); }); });
}

// Builds the totals per customer for the chosen group on a pool thread and hands them to the
// booking grid. It does not use RunTask because it has its own counter and its own running flag.
void TFrame_ArriviEPartenze::ViewGrid_Update() {
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    const uint64_t g = ++FTotalsGeneration;
    // With no situation the grid is emptied at once. The counter was already advanced, so a list
    // still being built for the earlier situation is discarded when it arrives.
    if (!s) {
        FTotalsRunning = false;
        FPerCliente_Riepilogo.reset();
        FView_Grid->Aggiorna(nullptr);
        return;
    }
    FTotalsRunning = true;
    // Group and dates are copied here because the worker must not read members that the main
    // thread can change while it runs. The shared pointer to the situation is captured as well,
    // which keeps the bookings alive even if the factory is cleared.
    const TVista_Enum gruppo = FObservedGroup;
    const TDateTime giorno = FObservedPeriod.DateStart, fine = FObservedPeriod.DateEnd;
    QPointer<TFrame_ArriviEPartenze> self(this);
    // Built beside the list on show, which stays until the new one is swapped in here.
    QThreadPool::globalInstance()->start([self, s, gruppo, giorno, fine, g] {
        auto lista = std::make_shared<TRiepilogoTotaliPerCliente_List>();
        QString errore;
        // An exception must not leave a pool thread, so its text is carried to the main thread.
        // The half-built list is released, and the grid then receives null.
        try {
            TRiepilogoTotaliPerCliente_Filter f;
            f.SetObservedDateStart(giorno);
            f.SetObservedDateEnd(fine);
            f.SetObservedDayForSlots(giorno);
            lista->CreaRiepilogoPrenotazione(s->GetBookings_forView(gruppo, TBookingsArrivalState_OrderBy::basob_GuestName), nullptr,
                                             &f, nullptr);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
            lista.reset();
        }
        // Posted to qApp and not to the view, because the view may be gone by now; the guarded
        // pointer is tested in the main thread, where the view is also destroyed.
        QMetaObject::invokeMethod(qApp, [self, lista, errore, g] {
            // A different number means a newer request exists. That request owns the running flag,
            // so this one leaves it untouched.
            if (!self || self->FTotalsGeneration != g) return;
            self->FTotalsRunning = false;
            self->FPerCliente_Riepilogo = lista;
            if (!errore.isEmpty()) TDialogService::Get()->MostraMessaggio(errore);
            TUIExceptionGuard::Esegui(u"Arrivi.Totali"_s, [self] { self->FView_Grid->Aggiorna(self->FPerCliente_Riepilogo); });
        }, Qt::QueuedConnection);
    });
}

// Switches the page of the first tab and fills it from the situation at hand. The id is stored
// first because EndOfReading and Tabs_PrepareActive look at it to decide what to refill.
void TFrame_ArriviEPartenze::ShowSubView(TViewId a_id) {
    FVisibleViewId = a_id;
    switch (a_id) {
    case TViewId::vid_ObservePeriod_Grid_Bookings:
        // The map is emptied when the list returns, and a later visit draws it again from the
        // current situation.
        FView_Spiaggia->Pulisci();
        lyViews->setCurrentWidget(FView_Grid);
        break;
    case TViewId::vid_ObservePeriod_Beach:
        lyViews->setCurrentWidget(FView_Spiaggia);
        if (Situazione()) FView_Spiaggia->Aggiorna(FObservedGroup, Situazione());
        else FView_Spiaggia->SetViewState_SelectADay();
        break;
    case TViewId::vid_ObservePeriod_SumResources:
        lyViews->setCurrentWidget(FViewPlaceholder_Sum);
        SumResources_Refill();
        break;
    case TViewId::vid_ObservePeriod_ResourcePerSpot:
        lyViews->setCurrentWidget(FViewGrid_Date_Spot_Resources);
        ViewGridDateSpotResources_Prepare_Async();
        break;
    default: throw Exception(u"Error Message"_s);
    }
    // The row shows the sub-view on show, whoever asked for it.
    if (FButtonsController_Observedperiod_SelectView) FButtonsController_Observedperiod_SelectView->SetSelectedTag(int32_t(a_id));
}

// The buttons carry the enum value as their tag, so their order on the bar is free and does not
// have to follow TViewId.
void TFrame_ArriviEPartenze::ButtonsController_SelectView_Init() {
    FButtonsController_Observedperiod_SelectView =
        FAEP_D::Riga(pbObservedPeriod_SelectView, {{u"Elenco"_s, int32_t(TViewId::vid_ObservePeriod_Grid_Bookings)},
                                                   {u"Posti"_s, int32_t(TViewId::vid_ObservePeriod_ResourcePerSpot)},
                                                   {u"Spiaggia"_s, int32_t(TViewId::vid_ObservePeriod_Beach)},
                                                   {u"Riepilogo Allest."_s, int32_t(TViewId::vid_ObservePeriod_SumResources)}});
    FButtonsController_Observedperiod_SelectView->SetOnSelectionChangedProc([this](int32_t a_index) {
        int32_t tag = -1;
        if (!FButtonsController_Observedperiod_SelectView->Index_to_Tag(a_index, tag)) return;
        // The chosen view is kept in a member and read when the timer fires, so two quick presses
        // both end on the last one.
        FButtonsController_Observedperiod_ViewId = TViewId(tag);
        TTimerOneShot::Start(80, this, [this] {
            TUIExceptionGuard::Esegui(u"Arrivi.Vista"_s, [this] { ShowSubView(FButtonsController_Observedperiod_ViewId); });
        });
    });
}

// Works like the row of the sub-views, but the change is passed on at once:
// GridBusyDays_VisibleDetail_ButtonPressed has its own delay before it touches the panes.
void TFrame_ArriviEPartenze::GridBusyDays_ButtonsController_VisibleDetail_Init() {
    using D = TView_Grid_BusyDays_DetailId;
    FGridBusyDays_ButtonsController_VisibleDetail =
        FAEP_D::Riga(pbGridBusyDays_VisibleDetail, {{u"Non visibile"_s, int32_t(D::vgbddid_None)},
                                                    {u"Elenco posti"_s, int32_t(D::vgbddid_Grid)},
                                                    {u"Posti sulla spiaggia"_s, int32_t(D::vgbddid_Beach)}});
    FGridBusyDays_ButtonsController_VisibleDetail->SetOnSelectionChangedProc([this](int32_t a_index) {
        int32_t tag = -1;
        if (!FGridBusyDays_ButtonsController_VisibleDetail->Index_to_Tag(a_index, tag)) return;
        TUIExceptionGuard::Esegui(u"Arrivi.BusyDetail"_s, [this, tag] { GridBusyDays_VisibleDetail_ButtonPressed(D(tag)); });
    });
}

// Chooses whether the details follow the selected cell or the whole selected day. It is built by
// InitOnce, so code that runs earlier must allow for a null controller.
void TFrame_ArriviEPartenze::GridBusyDays_ButtonsController_CellOrColumn_Init() {
    using S = TView_Grid_BusyDays_DetailSourceId;
    FGridBusyDays_ButtonsController_CellOrColumn = FAEP_D::Riga(
        pbGridBusyDays_DetailCellOrColumn, {{u"Selezionato"_s, int32_t(S::vgbddsid_SelectedCell)}, {u"Tutti"_s, int32_t(S::vgbddsid_SelectedColumn)}});
    FGridBusyDays_ButtonsController_CellOrColumn->SetOnSelectionChangedProc([this](int32_t a_index) {
        int32_t tag = -1;
        if (!FGridBusyDays_ButtonsController_CellOrColumn->Index_to_Tag(a_index, tag)) return;
        TUIExceptionGuard::Esegui(u"Arrivi.BusySource"_s, [this, tag] { GridBusyDays_CellOrColumn_ButtonPressed(S(tag)); });
    });
}


// Runs a_work on a pool thread and a_done on the main thread with its result. R needs a default
// constructor, because a_done also runs when a_work throws and then gets a default value: a null
// pointer, false or an empty struct. Callers count on that call to leave their waiting state, so
// they must accept the empty value. The method is a template defined here and can be used from
// this source alone.
template <class R>
void TFrame_ArriviEPartenze::RunTask(std::function<R()> a_work, std::function<void(R)> a_done) {
    ++FTasksRunning;
    // a_work must not use the view, which may disappear while it runs. a_done may capture this
    // directly, as it is called after the guarded pointer has been tested on the main thread.
    QPointer<TFrame_ArriviEPartenze> self(this);
    QThreadPool::globalInstance()->start([self, a_work = std::move(a_work), a_done = std::move(a_done)]() mutable {
        // Held by a shared pointer so the result can cross to the main thread inside the posted
        // function without being copied.
        auto result = std::make_shared<R>();
        QString errore;
        try {
            *result = a_work();
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(qApp, [self, result, errore, a_done = std::move(a_done)]() mutable {
            if (!self) return;
            // Counted down before the test on FLiberato, so the count stays right for a view that
            // is shut down but not yet destroyed.
            --self->FTasksRunning;
            if (self->FLiberato) return;
            if (!errore.isEmpty()) TDialogService::Get()->MostraMessaggio(errore);
            TUIExceptionGuard::Esegui(u"Arrivi.Task"_s, [&] { a_done(std::move(*result)); });
        }, Qt::QueuedConnection);
    });
}

// A plain cast of the tab index, which is why the order of addTab in the constructor must follow
// TTabId.
TFrame_ArriviEPartenze::TTabId TFrame_ArriviEPartenze::ActiveTab() const { return TTabId(tcRisultati->currentIndex()); }

void TFrame_ArriviEPartenze::ShowTab(TTabId a_id) { tcRisultati->setCurrentIndex(int(a_id)); }

// Bookings still to confirm belong in the details when nothing is filtered or when they are the
// very group being observed; for other groups they are left out.
bool TFrame_ArriviEPartenze::IncludeConfirm() const {
    return FObservedGroup == TVista_Enum::vq_NoFilter || FObservedGroup == TVista_Enum::vq_Arrivals_NeedConfirm;
}

// Used when the view closes. The counters are advanced before the grids are emptied, so a model
// still being built cannot fill them again afterwards.
void TFrame_ArriviEPartenze::Tabs_MarkNotPrepared() {
    for (uint64_t* g : {&FGen_ResourcesPerDay, &FGen_SpotKind, &FGen_SpotIsBusy, &FGen_DateSpotResources, &FGen_Guests}) ++*g;
    FViewGridResourcesPerDay->Clear();
    FViewGridResourcesPerDay->SetViewState_NotPrepared(u"Risorse"_s);
    FViewGridSpotKindPerDay->Clear();
    FViewGridSpotKindPerDay->SetViewState_NotPrepared(u"Posti"_s);
    FViewGridSpotIsBusyPerDay->Clear();
    FViewGridSpotIsBusyPerDay->SetViewState_NotPrepared(u"Posti"_s);
    FView_Grid_Date_GuestsCount->Clear();
    FViewGrid_Date_Spot_Resources->Clear();
}

// Prepares the tab on show and marks the others as not prepared, so their cost is paid when they
// are opened. It is called after a change of tab and at the end of EndOfReading.
void TFrame_ArriviEPartenze::Tabs_PrepareActive() {
    if (FLiberato) return;
    switch (ActiveTab()) {
    case TTabId::tab_ObservePeriod:
        if (FVisibleViewId == TViewId::vid_ObservePeriod_ResourcePerSpot) ViewGridDateSpotResources_Prepare_Async();
        break;
    case TTabId::tab_ResourcesPerDay: ViewGridResourcesPerDay_Prepare_Async(); break;
    case TTabId::tab_SpotKindPerDay: ViewGridSpotKindPerDay_Prepare_Async(); break;
    case TTabId::tab_SpotsIsBusy: ViewGridSpotIsBusyPerDay_Prepare_Async(); break;
    case TTabId::tab_GuestsCount: View_GridDateGuestsCount_Prepare_Async(); break;
    }
    // Leaving a tab cancels its preparation: if a task started with number 4 and the counter is
    // now 5, its result is ignored. That ignored result would also have enabled the filter
    // controls again, so they are enabled here instead.
    if (ActiveTab() != TTabId::tab_ResourcesPerDay) {
        ++FGen_ResourcesPerDay;
        FViewGridResourcesPerDay->SetViewState_NotPrepared(u"Risorse"_s);
        ResourcesPerDay_Controls_SetEnabled(true);
    }
    if (ActiveTab() != TTabId::tab_SpotKindPerDay) {
        ++FGen_SpotKind;
        FViewGridSpotKindPerDay->SetViewState_NotPrepared(u"Posti"_s);
    }
    if (ActiveTab() != TTabId::tab_SpotsIsBusy) {
        ++FGen_SpotIsBusy;
        FViewGridSpotIsBusyPerDay->SetViewState_NotPrepared(u"Posti"_s);
    }
    if (ActiveTab() != TTabId::tab_GuestsCount) {
        ++FGen_Guests;
        FView_Grid_Date_GuestsCount->SetViewState_NotPrepared(QString());
    }
}

// ---- equipment per day

void TFrame_ArriviEPartenze::ResourcesPerDay_Previews_Update() {
    // The samples act as a legend, so each one is shown just while its sum column is asked for.
    rGridResourceCountPerDay_SumWeek->setVisible(chkGridResourceCountPerDay_SumWeek->isChecked());
    rGridResourceCountPerDay_SumMonth->setVisible(chkGridResourceCountPerDay_SumMonth->isChecked());
    rGridResourceCountPerDay_SumTotal->setVisible(chkGridResourceCountPerDay_SumTotal->isChecked());
}

// The filters are off while a model is being built, so that their state and the model on its way
// agree. The switch of the detail pane is not among them and stays usable.
void TFrame_ArriviEPartenze::ResourcesPerDay_Controls_SetEnabled(bool a_value) {
    for (QWidget* w : std::initializer_list<QWidget*>{cbGridResourceCountPerDay_CountContains, chkGridResourceCountPerDay_SumWeek,
                                                      chkGridResourceCountPerDay_SumMonth, chkGridResourceCountPerDay_SumTotal})
        w->setEnabled(a_value);
}

// Rebuilds the equipment grid with the chosen meaning and sums. The detail below is reset too,
// because the selected cell it described belongs to the grid being replaced.
void TFrame_ArriviEPartenze::ViewGridResourcesPerDay_Prepare_Async() {
    FViewGridResourcesPerDay->SetViewState_Preparing(u"Totali risorse"_s);
    if (FViewGridResourcesPerDay_Detail_Spots) FViewGridResourcesPerDay_Detail_Spots->SetViewState_NotPrepared(u" "_s);
    // The controls are read here, on the main thread, and their values are captured; widgets must
    // not be touched from the pool.
    const bool pacchetti = cbGridResourceCountPerDay_CountContains->currentIndex() == 0;
    const bool w = chkGridResourceCountPerDay_SumWeek->isChecked();
    const bool m = chkGridResourceCountPerDay_SumMonth->isChecked();
    const bool t = chkGridResourceCountPerDay_SumTotal->isChecked();
    ResourcesPerDay_Controls_SetEnabled(false);
    const uint64_t g = ++FGen_ResourcesPerDay;
    using TModel = std::shared_ptr<const TGrid_CountResourcePerDay_Model>;
    RunTask<TModel>([pacchetti, w, m, t] { return TModel(TGridResourcesPerDay_ModelFactory::Create_fromSharedData(pacchetti, w, m, t)); },
                    [this, g](TModel a_model) {
                        if (g != FGen_ResourcesPerDay) return;  // a newer preparation is on its way
                        // The model is passed on before it is moved into the member. The other
                        // order would hand the grid an empty pointer.
                        FViewGridResourcesPerDay->Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Resources, a_model);
                        FGridResourcesPerDay_Model = std::move(a_model);
                        // Also reached after an error, when RunTask supplies a null model, so a
                        // failed preparation does not leave the filters disabled.
                        ResourcesPerDay_Controls_SetEnabled(true);
                    });
}

// Opens the detail pane, from the switch or from a double click, and brings the switch into line
// without setting off its handler again.
void TFrame_ArriviEPartenze::ViewGridResourcesPerDay_Detail_Spots_Show(const TView_ResourcesPerDay_Selected_EventArgs& a_cell) {
    FViewGridResourcesPerDay_Detail_Spots_SwitchIgnoreEvent = true;
    SwitchGridResourceCountPerDay_ShowDetailSpots->setChecked(true);
    FViewGridResourcesPerDay_Detail_Spots_SwitchIgnoreEvent = false;
    FViewGridResourcesPerDay_Detail_Spots_Visible = true;
    if (FViewGridResourcesPerDay_Detail_Spots) FViewGridResourcesPerDay_Detail_Spots->show();
    // The pane returns to the height it had when last closed, but at least 180. With 240
    // remembered and a splitter 600 high, the sizes are 360 and 240. If the splitter is 300 high,
    // 160 and 240 are asked for and Qt scales them to the space available.
    const int h = std::max(180, int(FViewGridResourcesPerDay_Detail_Spots_Height));
    lyGridResourcePerDay_Detail->show();
    const int total = Splitter_GridResourcesPerDay->height();
    Splitter_GridResourcesPerDay->setSizes({std::max(160, total - h), h});
    lyGridResourcePerDay_Detail->setMinimumHeight(0);
    ViewGridResourcesPerDay_Detail_Spots_Update(a_cell);
}

// Closes the pane and cancels a query still under way. The grid inside is emptied and kept for the
// next opening.
void TFrame_ArriviEPartenze::ViewGridResourcesPerDay_Detail_Spots_Hide() {
    FViewGridResourcesPerDay_Detail_Spots_SwitchIgnoreEvent = true;
    SwitchGridResourceCountPerDay_ShowDetailSpots->setChecked(false);
    FViewGridResourcesPerDay_Detail_Spots_SwitchIgnoreEvent = false;
    if (FViewGridResourcesPerDay_Detail_Spots) {
        FViewGridResourcesPerDay_Detail_Spots->RemoveFocus();
        FViewGridResourcesPerDay_Detail_Spots->SetViewState_NoData(QString());
        FViewGridResourcesPerDay_Detail_Spots->hide();
    }
    // The height must be taken before the flag is cleared and the pane hidden. The test on the
    // flag keeps a call on an already closed pane from storing a height that the user never chose.
    if (FViewGridResourcesPerDay_Detail_Spots_Visible && lyGridResourcePerDay_Detail->height() > 1)
        FViewGridResourcesPerDay_Detail_Spots_Height = lyGridResourcePerDay_Detail->height();
    FViewGridResourcesPerDay_Detail_Spots_Visible = false;
    ++FGen_ResourcesPerDay_Detail;
    lyGridResourcePerDay_Detail->hide();
}

// Shows which spots use the selected resource on the selected day, creating the grid on first use.
void TFrame_ArriviEPartenze::ViewGridResourcesPerDay_Detail_Spots_Update(const TView_ResourcesPerDay_Selected_EventArgs& a_cell) {
    if (!FViewGridResourcesPerDay_Detail_Spots) {
        FViewGridResourcesPerDay_Detail_Spots = new TFrame_Grid_Date_Spot_Resources(lyGridResourcePerDay_Detail);
        lyGridResourcePerDay_Detail->layout()->addWidget(FViewGridResourcesPerDay_Detail_Spots);
        FViewGridResourcesPerDay_Detail_Spots->HideToolbars();
    }
    FViewGridResourcesPerDay_Detail_Spots->show();
    // Sum columns, total rows and an empty selection have no single resource and day to look up.
    const bool valida = a_cell.IsSelected && a_cell.Date > 0 && a_cell.SelectedColKind == TGrid_ColumnKind::gck_DayData &&
                        !a_cell.IsRowKindTotal && !a_cell.RowModelId.isEmpty();
    // Advanced before the validity test, so selecting an invalid cell also cancels the query of
    // the previous one and its rows cannot appear late.
    const uint64_t g = ++FGen_ResourcesPerDay_Detail;
    if (!valida) {
        FViewGridResourcesPerDay_Detail_Spots->SetTitle(QString());
        FViewGridResourcesPerDay_Detail_Spots->SetViewState_NotPrepared(u" "_s);
        return;
    }
    // The task below captures by value and uses just these locals. Naming a member inside it would
    // silently capture this and bring the view into the pool thread.
    const QString risorsa = a_cell.RowModelId;
    const TDateTime giorno = a_cell.Date;
    const QString testo = a_cell.RowHeaderDisplayText;
    const bool pacchetti = cbGridResourceCountPerDay_CountContains->currentIndex() == 0;
    FViewGridResourcesPerDay_Detail_Spots->SetViewState_Preparing();
    using TRows = std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs>;
    RunTask<TRows>(
        [=] {
            return TRows(TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromCache(giorno, giorno, false, pacchetti, QString(), risorsa,
                                                                                   QString(), nullptr));
        },
        [this, g, giorno, testo](TRows a_rows) {
            // Moving quickly over the cells starts several queries, which may end in any order;
            // the counter lets the latest one alone fill the grid.
            if (g != FGen_ResourcesPerDay_Detail || !FViewGridResourcesPerDay_Detail_Spots) return;
            if (a_rows && a_rows->Count() > 0) {
                FViewGridResourcesPerDay_Detail_Spots->SetTitle(
                    Format(u"In data %s, \"%s\" è usato da:"_s, {FormatDateTime(u"dddd d mmmm yyyy"_s, giorno), testo}));
                FViewGridResourcesPerDay_Detail_Spots->Prepare(a_rows);
                FViewGridResourcesPerDay_Detail_Spots_Model = std::move(a_rows);
            } else {
                // A null result, as after an error, and an empty one are treated alike: the title
                // goes and the message takes the place of the rows.
                FViewGridResourcesPerDay_Detail_Spots->SetTitle(QString());
                FViewGridResourcesPerDay_Detail_Spots->SetViewState_NoData(
                    Format(u"\"%s\" non è usato %s"_s, {testo, FormatDateTime(u"ddd d mmm yyyy"_s, giorno)}));
            }
        });
}

// ---- spot kinds, busy days, guests, spots with their equipment

void TFrame_ArriviEPartenze::ViewGridSpotKindPerDay_Prepare_Async() {
    // Counts the busy spots of each kind per day. The statistic behind it is also used by the
    // calendar, so whichever asks first builds it and the other finds it ready.
    FViewGridSpotKindPerDay->SetViewState_Preparing(u"Posti"_s);
    const uint64_t g = ++FGen_SpotKind;
    const auto holder = FStat_Date_SpotKind_Count;
    using TModel = std::shared_ptr<const TGrid_CountResourcePerDay_Model>;
    RunTask<TModel>(
        [holder] {
            // Held while the model is created too, since the factory receives a raw pointer to the
            // statistic and EndOfReading could reset it in the meantime.
            std::lock_guard l(holder->Lock);
            if (!holder->Stat) holder->Stat = TStat_Date_SpotKind_Count_Factory::Create_fromSharedData();
            return TModel(TView_Grid_CountSpotKindPerDay_ModelFactory::CreateModel_fromSpots(holder->Stat.get()));
        },
        [this, g](TModel a_model) {
            if (g != FGen_SpotKind) return;
            FViewGridSpotKindPerDay->Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Spots, a_model);
            FGridSpotKindPerDay_Model = std::move(a_model);
        });
}

// Same scheme as the spot kinds, with its own statistic and lock, so the two tabs do not wait for
// each other.
void TFrame_ArriviEPartenze::ViewGridSpotIsBusyPerDay_Prepare_Async() {
    FViewGridSpotIsBusyPerDay->SetViewState_Preparing(u"Preparazione in corso"_s);
    const uint64_t g = ++FGen_SpotIsBusy;
    const auto holder = FStat_Spots_Dates_IsBusy;
    using TModel = std::shared_ptr<const TGrid_CountResourcePerDay_Model>;
    RunTask<TModel>(
        [holder] {
            std::lock_guard l(holder->Lock);
            if (!holder->Stat) holder->Stat = TStat_Spots_Dates_IsBusy_Factory().Create_fromSharedData();
            return TModel(TView_Grid_SpotPerDay_IsBusy_ModelFactory::CreateModel_AllSpots_perDay(holder->Stat.get()));
        },
        [this, g](TModel a_model) {
            if (g != FGen_SpotIsBusy) return;
            FViewGridSpotIsBusyPerDay->Prepare(TGrid_CountPerDay_ViewKind::cpdvk_Spots_IsBusy_perDay, a_model);
            FGridSpotIsBusyPerDay_Model = std::move(a_model);
            // The details depend on this model, whose cell tags name the bookings, so an open pane
            // is refreshed after the new model has been stored.
            if (FViewGridSpotIsBusyPerDay_Details_Visible) GridBusyDays_Details_Update();
        });
}

// Does not depend on the observed day or beach: the task receives no captured value at all, just
// the counter travels with the result.
void TFrame_ArriviEPartenze::View_GridDateGuestsCount_Prepare_Async() {
    FView_Grid_Date_GuestsCount->SetViewState_Preparing();
    const uint64_t g = ++FGen_Guests;
    using TLines = std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs>;
    RunTask<TLines>([] { return TLines(TGrid_Date_BookingsCounts_GuestsCount_ColumnVMs_Factory().Create_fromCache(0, 0, false, QString())); },
                    [this, g](TLines a_lines) {
                        if (g != FGen_Guests) return;
                        FView_Grid_Date_GuestsCount->Prepare(a_lines);
                        FGrid_Date_GuestsCount_RowVMs = std::move(a_lines);
                    });
}

// Lists the spots of the observed period with their equipment, limited to the bookings of the
// chosen group. Both ShowSubView and Tabs_PrepareActive start it, and the counter keeps the later
// result.
void TFrame_ArriviEPartenze::ViewGridDateSpotResources_Prepare_Async() {
    FViewGrid_Date_Spot_Resources->SetViewState_Preparing();
    const uint64_t g = ++FGen_DateSpotResources;
    const TDateTime da = FObservedPeriod.DateStart;
    const TDateTime a = FObservedPeriod.DateEnd;
    const bool conferma = IncludeConfirm();
    const QString spiaggia = FSpiaggiaId;
    // The ids are collected on the main thread as plain strings, so the task holds no pointer into
    // the situation. Without a situation the list is empty, but it is still passed as a list and
    // not as a null pointer.
    QStringList ids;
    if (const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione())
        for (const TPrenotazione* po : s->GetBookings_forView(FObservedGroup, TBookingsArrivalState_OrderBy::basob_GuestName))
            if (po) ids << po->Id;
    using TRows = std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs>;
    RunTask<TRows>(
        [=] {
            // Without a start date there is nothing to look up, and the grid is given null.
            if (da <= 0) return TRows();
            std::unique_ptr<TGrid_Date_Spot_Resources_RowVMs> rows =
                TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromCache(da, a, conferma, true, spiaggia, QString(), QString(), &ids);
            if (rows) {
                // The equipment differences are worked out from all the bookings of the shared
                // reading and not from the filtered ids. If no valid reading is at hand, the rows
                // are delivered without them.
                const TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"View_ArriviEPartenze VisioneComplessiva Task"_s);
                if (const TBeachView_ReadResult* r = uso.Valido()) {
                    TSummary_All summary;
                    QList<const TPrenotazione*> tutte;
                    // The list collects borrowed pointers, so the lock has to cover the loop, the
                    // summary and the view model built from it.
                    std::lock_guard l(r->BookingsLock());
                    for (const std::unique_ptr<TPrenotazione>& po : r->Bookings()->List()) tutte << po.get();
                    summary.CreaRiepilogoDifferenze(rows->GetObservedDateStart(), tutte);
                    rows->SetEquipmentDifferences(TGrid_Resources_Differences_ViewModel_Factory::CreateVM(summary));
                }
            }
            return TRows(std::move(rows));
        },
        [this, g](TRows a_rows) {
            if (g != FGen_DateSpotResources) return;
            FViewGrid_Date_Spot_Resources->Prepare(a_rows);
            FGridDateSpotResources_RowVMs = std::move(a_rows);
        });
}

// Stores the choice, selects the matching button and refreshes after 80 ms. The refresh reads the
// members when it runs, so the last of several presses decides.
void TFrame_ArriviEPartenze::GridBusyDays_VisibleDetail_ButtonPressed(TView_Grid_BusyDays_DetailId a_id) {
    FViewGridSpotIsBusyPerDay_Details_Visible = a_id != TView_Grid_BusyDays_DetailId::vgbddid_None;
    FViewGridSpotIsBusyPerDay_Details_VisibleDetailId = a_id;
    if (FGridBusyDays_ButtonsController_VisibleDetail) FGridBusyDays_ButtonsController_VisibleDetail->SetSelectedTag(int32_t(a_id));
    TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.BusyUpd"_s, [this] { GridBusyDays_Details_Update(); }); });
}

// Changes the source of the details without changing whether they are visible; with the pane
// closed, the refresh just confirms that it stays hidden.
void TFrame_ArriviEPartenze::GridBusyDays_CellOrColumn_ButtonPressed(TView_Grid_BusyDays_DetailSourceId a_id) {
    FViewGridSpotIsBusyPerDay_Details_CellOrColumnId = a_id;
    if (FGridBusyDays_ButtonsController_CellOrColumn) FGridBusyDays_ButtonsController_CellOrColumn->SetSelectedTag(int32_t(a_id));
    TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"Arrivi.BusyUpd"_s, [this] { GridBusyDays_Details_Update(); }); });
}

// Brings the pane under the busy-days grid into line with the chosen detail. The spot list and the
// map share the pane, so each branch hides the other and advances its counter, which stops a late
// result from filling the hidden one.
void TFrame_ArriviEPartenze::GridBusyDays_Details_Update() {
    if (!FViewGridSpotIsBusyPerDay) return;
    const auto nascondiSpiaggia = [this] {
        ++FGen_SpotIsBusy_Beach;
        if (FViewGridSpotIsBusyPerDay_Detail_Beach) {
            FViewGridSpotIsBusyPerDay_Detail_Beach->Pulisci();
            FViewGridSpotIsBusyPerDay_Detail_Beach->hide();
        }
    };
    if (!FViewGridSpotIsBusyPerDay_Details_Visible) {
        FViewGridSpotIsBusyPerDay_Details_VisibleDetailId = TView_Grid_BusyDays_DetailId::vgbddid_None;
        nascondiSpiaggia();
        ++FGen_SpotIsBusy_Detail;
        lyGridBusyDays_Detail->hide();
        return;
    }
    // A pane marked visible with no detail chosen falls back to the list of spots, so the switch
    // below has something to show.
    if (FViewGridSpotIsBusyPerDay_Details_VisibleDetailId == TView_Grid_BusyDays_DetailId::vgbddid_None)
        FViewGridSpotIsBusyPerDay_Details_VisibleDetailId = TView_Grid_BusyDays_DetailId::vgbddid_Grid;
    // The height is shared out when the pane appears and is otherwise left as the user dragged it.
    // With 600 available the sizes are 370 and 230; with 350 the grid is still asked to keep 160.
    if (!lyGridBusyDays_Detail->isVisible()) {
        lyGridBusyDays_Detail->show();
        const int total = Splitter_Grid_BusyDays_Details->height();
        Splitter_Grid_BusyDays_Details->setSizes({std::max(160, total - 230), 230});
    }
    // Read once here, so the chosen detail works on the same cell even if the selection moves
    // while its task runs.
    const TView_ResourcesPerDay_Selected_EventArgs cell = FViewGridSpotIsBusyPerDay->GetEventArgs_SelectedCell();
    switch (FViewGridSpotIsBusyPerDay_Details_VisibleDetailId) {
    case TView_Grid_BusyDays_DetailId::vgbddid_Grid:
        nascondiSpiaggia();
        ViewGridSpotIsBusyPerDay_Detail_Spots_Update(cell);
        break;
    case TView_Grid_BusyDays_DetailId::vgbddid_Beach:
        ++FGen_SpotIsBusy_Detail;
        if (FViewGridSpotIsBusyPerDay_Detail_Spots) {
            FViewGridSpotIsBusyPerDay_Detail_Spots->RemoveFocus();
            FViewGridSpotIsBusyPerDay_Detail_Spots->SetViewState_NoData(QString());
            FViewGridSpotIsBusyPerDay_Detail_Spots->hide();
        }
        ViewGridSpotIsBusyPerDay_Detail_Beach_Update(cell);
        break;
    default: throw Exception(u"Error Message"_s);
    }
}

namespace Frame_ArriviEPartenze_Unit {
// The titles of the busy-days details, by source and by whether anything was found.
QString BusyDetailTitle(TView_Grid_BusyDays_DetailSourceId a_source, bool a_found, TDateTime a_day, const QString& a_spot) {
    // For the selected cell both texts name the spot; for the whole day the spot is not used. A
    // spot called A12 with nothing found gives "A12" non è usato followed by the short date. A
    // value outside the enum ends in the exception below.
    switch (a_source) {
    case TView_Grid_BusyDays_DetailSourceId::vgbddsid_SelectedCell:
        return a_found ? Format(u"In data %s, \"%s\" è usato da:"_s, {FormatDateTime(u"dddd d mmmm yyyy"_s, a_day), a_spot})
                       : Format(u"\"%s\" non è usato %s"_s, {a_spot, FormatDateTime(u"ddd d mmm yyyy"_s, a_day)});
    case TView_Grid_BusyDays_DetailSourceId::vgbddsid_SelectedColumn:
        return Format(a_found ? u"Presenti in data %s:"_s : u"Nessuno presente in data %s:"_s, {FormatDateTime(u"dddd d mmmm yyyy"_s, a_day)});
    }
    throw Exception(u"Error Message"_s);
}
}  // namespace Frame_ArriviEPartenze_Unit

// The counterpart of ViewGridResourcesPerDay_Detail_Spots_Update for the busy days: it looks up by
// spot instead of by resource and follows IncludeConfirm and the chosen beach.
void TFrame_ArriviEPartenze::ViewGridSpotIsBusyPerDay_Detail_Spots_Update(const TView_ResourcesPerDay_Selected_EventArgs& a_cell) {
    if (!FViewGridSpotIsBusyPerDay_Detail_Spots) {
        FViewGridSpotIsBusyPerDay_Detail_Spots = new TFrame_Grid_Date_Spot_Resources(lyGridBusyDays_Detail);
        lyGridBusyDays_Detail->layout()->addWidget(FViewGridSpotIsBusyPerDay_Detail_Spots);
        FViewGridSpotIsBusyPerDay_Detail_Spots->HideToolbars();
    }
    FViewGridSpotIsBusyPerDay_Detail_Spots->show();
    // An invalid selection must cancel the earlier query as well, so the counter moves before the
    // early return.
    const uint64_t g = ++FGen_SpotIsBusy_Detail;
    const bool valida = a_cell.IsSelected && a_cell.Date > 0 && a_cell.SelectedColKind == TGrid_ColumnKind::gck_DayData &&
                        !a_cell.IsRowKindTotal && !a_cell.RowModelId.isEmpty();
    if (!valida) {
        FViewGridSpotIsBusyPerDay_Detail_Spots->SetTitle(QString());
        FViewGridSpotIsBusyPerDay_Detail_Spots->SetViewState_NotPrepared(u" "_s);
        return;
    }
    const auto source = FViewGridSpotIsBusyPerDay_Details_CellOrColumnId;
    const TDateTime giorno = a_cell.Date;
    // The spot limits the query just for the selected cell. For the whole day it is left out, and
    // the title built later follows the same source.
    const QString spot = source == TView_Grid_BusyDays_DetailSourceId::vgbddsid_SelectedCell ? a_cell.RowModelId : QString();
    const QString testo = a_cell.RowHeaderDisplayText;
    const bool conferma = IncludeConfirm();
    const QString spiaggia = FSpiaggiaId;
    FViewGridSpotIsBusyPerDay_Detail_Spots->SetViewState_Preparing();
    using TRows = std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs>;
    RunTask<TRows>(
        [=] {
            return TRows(TGrid_Date_Spot_Resources_RowVMs_Factory::Create_fromCache(giorno, giorno, conferma, true, spiaggia, QString(), spot,
                                                                                   nullptr));
        },
        [this, g, source, giorno, testo](TRows a_rows) {
            if (g != FGen_SpotIsBusy_Detail || !FViewGridSpotIsBusyPerDay_Detail_Spots) return;
            const bool trovati = a_rows && a_rows->Count() > 0;
            const QString titolo = Frame_ArriviEPartenze_Unit::BusyDetailTitle(source, trovati, giorno, testo);
            if (trovati) {
                FViewGridSpotIsBusyPerDay_Detail_Spots->SetTitle(titolo);
                FViewGridSpotIsBusyPerDay_Detail_Spots->Prepare(a_rows);
                FViewGridSpotIsBusyPerDay_Detail_Spots_Model = std::move(a_rows);
            } else {
                // With nothing found the same sentence becomes the message of the empty grid, so
                // the title is cleared to avoid showing it twice.
                FViewGridSpotIsBusyPerDay_Detail_Spots->SetTitle(QString());
                FViewGridSpotIsBusyPerDay_Detail_Spots->SetViewState_NoData(titolo);
            }
        });
}

// Marks on the map the spots held by the bookings of the selected cell. The map widget is created
// on first use in its reduced form, like the one of the first tab.
void TFrame_ArriviEPartenze::ViewGridSpotIsBusyPerDay_Detail_Beach_Update(const TView_ResourcesPerDay_Selected_EventArgs& a_cell) {
    if (!FViewGridSpotIsBusyPerDay_Detail_Beach) {
        FViewGridSpotIsBusyPerDay_Detail_Beach = new TFrame_ArriviEPartenze_Spiaggia(lyGridBusyDays_Detail);
        lyGridBusyDays_Detail->layout()->addWidget(FViewGridSpotIsBusyPerDay_Detail_Beach);
        FViewGridSpotIsBusyPerDay_Detail_Beach->PreparaRidotto();
    }
    FViewGridSpotIsBusyPerDay_Detail_Beach->show();
    const uint64_t g = ++FGen_SpotIsBusy_Beach;
    const bool valida = a_cell.IsSelected && a_cell.Date > 0 && a_cell.SelectedColKind == TGrid_ColumnKind::gck_DayData &&
                        !a_cell.IsRowKindTotal && !a_cell.RowModelId.isEmpty() && a_cell.RowIndex >= 0 && a_cell.ColumnIndex >= 0;
    // The bookings come from the tags of the model, so there is nothing to mark until the grid has
    // been prepared. The map is emptied and asks for a day.
    if (!FGridSpotIsBusyPerDay_Model || !valida) {
        FViewGridSpotIsBusyPerDay_Detail_Beach->Pulisci();
        FViewGridSpotIsBusyPerDay_Detail_Beach->SetViewState_SelectADay();
        return;
    }
    // Taken on the main thread from the stored model; from here on the task works with the ids
    // alone.
    const QStringList bookingIds = FGridSpotIsBusyPerDay_Model->GetCellTagsString(a_cell.RowModelId, a_cell.Date);
    const TDateTime giorno = a_cell.Date;
    const QString testo = a_cell.RowHeaderDisplayText;
    const auto source = FViewGridSpotIsBusyPerDay_Details_CellOrColumnId;
    const QString ultima = FViewGridSpotIsBusyPerDay_Detail_Beach_LastValidBeachId;
    struct TEsito {
        QStringList SpotIds;
        QString BeachId;
    };
    FViewGridSpotIsBusyPerDay_Detail_Beach->SetViewState_Preparing();
    RunTask<TEsito>(
        [=] {
            TEsito e;
            const TCalvexa_TieniDati tieni;
            // The shared pointer keeps the topology alive for the whole loop, which is needed
            // because the beach found by TrovaCella is used through a raw pointer.
            const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
            for (const QString& id : bookingIds) {
                // Each booking is a copy owned by this pass of the loop, and its slots are
                // borrowed from it, so just their ids are kept. An id no longer present gives null
                // and is skipped.
                const std::unique_ptr<TPrenotazione> po = TBeachView_SharedState::Instance()->GetBooking_Copy(id);
                if (!po) continue;
                for (const TPosizioneSullaSpiaggia* pss : po->SelectSlots_byDateRange(QString(), giorno, giorno, true)) {
                    // A spot can occur in more than one slot of the day, or in more than one
                    // booking, and is marked once.
                    if (!pss || e.SpotIds.contains(pss->CellaId)) continue;
                    e.SpotIds << pss->CellaId;
                    // The map shows one beach, so the first spot that leads to one decides. The
                    // slot's own beach id is preferred; if it is empty, the spot is looked up in
                    // the topology, and if that fails too the next new spot is tried.
                    if (e.BeachId.isEmpty()) {
                        e.BeachId = pss->SpiaggiaId;
                        if (e.BeachId.isEmpty() && dati && dati->Topologia) {
                            TSpiaggia* b = nullptr;
                            TSettore* st = nullptr;
                            TCellaNelSettore* c = nullptr;
                            if (dati->Topologia->TrovaCella(pss->CellaId, b, st, c) && b) e.BeachId = b->Id;
                        }
                    }
                }
            }
            // With no booking found the map stays on the last beach shown, so moving over free
            // cells does not make it jump or vanish.
            if (e.BeachId.isEmpty()) e.BeachId = ultima;
            QThread::msleep(30);
            return e;
        },
        [this, g, giorno, testo, source](TEsito e) {
            if (g != FGen_SpotIsBusy_Beach || !FViewGridSpotIsBusyPerDay_Detail_Beach) return;
            // An empty id is not stored, otherwise one failed lookup would lose the beach used as
            // the fallback.
            if (!e.BeachId.isEmpty()) FViewGridSpotIsBusyPerDay_Detail_Beach_LastValidBeachId = e.BeachId;
            FViewGridSpotIsBusyPerDay_Detail_Beach->SetTitle(Frame_ArriviEPartenze_Unit::BusyDetailTitle(source, !e.SpotIds.isEmpty(), giorno, testo));
            FViewGridSpotIsBusyPerDay_Detail_Beach->Prepare(TVista_Enum::vq_Presences_All, e.SpotIds, e.BeachId);
        });
}

// ---- the booking card

void TFrame_ArriviEPartenze::ViewBookingEdit_Create() {
    // The card is created once and then reused for later bookings.
    if (FView_SchedaPrenotazione) return;
    if (FCreaScheda) {
        FView_SchedaPrenotazione = FCreaScheda(this);
    } else {
        auto* card = new TFrame_Prenotazione_Scheda_Phone(this);
        card->hide();
        card->InizializzaDopoParent();
        FView_SchedaPrenotazione = card;
    }
    // A card supplied by FCreaScheda can be null; ViewBookingEdit_Show tests for this after the
    // call and gives up.
    if (!FView_SchedaPrenotazione) return;
    QWidget* w = FView_SchedaPrenotazione->Widget();
    w->hide();
    w->setParent(this);
    FView_SchedaPrenotazione->SetOnClose([this](bool a_flag) {
        TUIExceptionGuard::Esegui(u"Arrivi.SchedaChiusa"_s, [this, a_flag] { ViewBookingEdit_Closed(a_flag); });
    });
    // The id is asked of the card and the argument is ignored. The card stays open after a save,
    // so the booking is replaced behind it and is not marked as deleted.
    FView_SchedaPrenotazione->SetOnPOSalvata([this](const QString&) {
        if (!FView_SchedaPrenotazione) return;
        const QString id = FView_SchedaPrenotazione->POId();
        TUIExceptionGuard::Esegui(u"Arrivi.SchedaSalvata"_s, [this, id] { ReplaceBooking(id, false); });
    });
}

// Opens the card in two steps: a task checks that the booking can still be read, then the main
// thread creates or reuses the card. A booking that is not found leaves the view as it is.
void TFrame_ArriviEPartenze::ViewBookingEdit_Show(const QString& a_id) {
    if (a_id.isEmpty()) return;
    const auto crea = FCreaBookingController;
    RunTask<bool>(
        [crea, a_id] {
            const std::shared_ptr<IBookingRepositoryController> c = crea ? crea() : AppServices().CreateBookingRepositoryController();
            if (!c) return false;
            QString errore;
            return c->LeggiPODalRepository_Copia_Retry(a_id, errore) != nullptr;  // the copy is only a check
        },
        [this, a_id](bool a_esiste) {
            if (!a_esiste) return;
            // Noted before the creation, which would make the test false. A newly made card gets
            // 80 ms for the event loop to run before it is filled; an existing one is shown
            // straight away.
            const bool nuova = !FView_SchedaPrenotazione;
            ViewBookingEdit_Create();
            if (!FView_SchedaPrenotazione) return;
            if (nuova)
                TTimerOneShot::Start(80, this, [this, a_id] { TUIExceptionGuard::Esegui(u"Arrivi.SchedaMostra"_s, [this, a_id] { ViewBookingEdit_ShowCard(a_id); }); });
            else
                ViewBookingEdit_ShowCard(a_id);
        });
}

// Fills the card before it is laid over the view, so the previous booking is not seen. The two
// entry steps are called one after the other because no animation runs here.
void TFrame_ArriviEPartenze::ViewBookingEdit_ShowCard(const QString& a_id) {
    if (!FView_SchedaPrenotazione) return;
    FView_SchedaPrenotazione->Aggiorna(a_id, nullptr, QString(), false);
    QWidget* w = FView_SchedaPrenotazione->Widget();
    w->setGeometry(rect());
    w->raise();
    w->show();
    FView_SchedaPrenotazione->PreparaPerAnimazioneDiIngresso();
    FView_SchedaPrenotazione->AnimazioneDiAperturaTerminata();
}

// Called by the card when it closes. With a_flag the booking may have changed, so it is read
// again; otherwise the card is just put away.
void TFrame_ArriviEPartenze::ViewBookingEdit_Closed(bool a_flag) {
    if (!FView_SchedaPrenotazione) return;
    TLayoutDisegno_OpzioniSalvate::BeachViewOptions_ClearSavedCopy();
    QString id;
    bool eliminata = false;
    // Id and deletion state are taken before the exit steps, since the card is told to finish its
    // work before ReplaceBooking is called.
    if (a_flag) {
        id = FView_SchedaPrenotazione->POId();
        eliminata = FView_SchedaPrenotazione->Eliminata();
    }
    QWidget* w = FView_SchedaPrenotazione->Widget();
    FView_SchedaPrenotazione->PreparaPerAnimazioneDiUscita();
    w->hide();
    FView_SchedaPrenotazione->AnimazioneDiUscitaTerminata();
    w->lower();
    // Twice the longer side is outside the view on both axes: for 1200 by 800 the card goes to
    // 2400, 2400. ViewBookingEdit_ShowCard puts it back with setGeometry.
    const int l = std::max(width(), height());
    w->move(2 * l, 2 * l);
    if (a_flag) ReplaceBooking(id, eliminata);
}

// Brings one booking of the shared reading up to date after an edit or a deletion, then reads the
// situation again. An observed day must be set, otherwise it throws before any task starts.
void TFrame_ArriviEPartenze::ReplaceBooking(const QString& a_id, bool a_deleted) {
    const TDateTime primo = DateOf(FObservedPeriod.DateStart);
    if (primo <= 0) throw Exception(u"Error Message"_s);
    // Re-read on a task (the repository may be the server); the reading is recomputed for its own
    // observation period, so the beach map that drew it stays on its day.
    RunTask<bool>(
        [a_id, a_deleted] {
            return TBeachView_SharedState::Instance()->SostituisciPO_o_Aggiorna(u"Main ReplaceBooking"_s, nullptr, a_id, a_deleted);
        },
        [this](bool) {
            // The outcome is not examined: the view reads again whether or not the booking was
            // replaced. A reading already under way is left to finish.
            if (!FAggiornamentoInCorso) AvviaLettura();
        });
}

// ---- the calendar

void TFrame_ArriviEPartenze::View_CalendarMulticolumn_CreateView() {
    // Created at the first use and kept hidden between uses, so its last mode can be taken up
    // again.
    if (FView_CalendarMulticolumn) return;
    FView_CalendarMulticolumn = new TFrame_Calendar_Multicolumn(this);
    FView_CalendarMulticolumn->hide();
    // The calendar reports a range, but it is opened here for one day, so the start is enough and
    // the end is ignored.
    FView_CalendarMulticolumn->SetOnCloseProc([this](bool a_ok, bool, TDateTime a_start, TDateTime) {
        TUIExceptionGuard::Esegui(u"Arrivi.CalendarioChiuso"_s, [this, a_ok, a_start] { View_CalendarMulticolumn_Closed(a_ok, a_start); });
    });
}

// Prepares the seasons and the busy percentage of each day in the pool, then fills and shows the
// calendar. A second request before the first is ready makes the first result useless, and the
// counter drops it.
void TFrame_ArriviEPartenze::View_CalendarMulticolumn_Show() {
    const bool nuovo = !FView_CalendarMulticolumn;
    View_CalendarMulticolumn_CreateView();
    const uint64_t g = ++FGen_Calendar;
    const auto holder = FStat_Date_SpotKind_Count;
    struct TContenuti {
        std::shared_ptr<TCalendar_Seasons> Seasons;
        std::shared_ptr<TCalendar_Stat_perDay> Stat;
    };
    RunTask<TContenuti>(
        [holder, nuovo] {
            if (nuovo) QThread::msleep(80);
            const TCalvexa_TieniDati tieni;
            const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
            TContenuti c;
            c.Seasons = TArriviEPartenze_Calendario::Seasons(dati ? dati->Stagioni.get() : nullptr);
            // Taken after the seasons are ready and held through PercentBusy, which reads the
            // statistic by raw pointer. The statistic built here is the one the spot-kinds tab
            // will find.
            std::lock_guard l(holder->Lock);
            if (!holder->Stat) holder->Stat = TStat_Date_SpotKind_Count_Factory::Create_fromSharedData();
            c.Stat = TArriviEPartenze_Calendario::PercentBusy(holder->Stat.get(), dati ? dati->Topologia.get() : nullptr);
            return c;
        },
        [this, g](TContenuti c) {
            if (g != FGen_Calendar || !FView_CalendarMulticolumn) return;
            // The calendar takes its contents by unique pointer, while the task's result holds
            // them by shared pointer, so they are copied. A missing statistic becomes an empty
            // one.
            auto seasons = std::make_unique<TCalendar_Seasons>();
            if (c.Seasons)
                for (const TCalendar_Season* s : c.Seasons->ToSortedArray()) seasons->Add(std::make_unique<TCalendar_Season>(*s));
            auto stat = std::make_unique<TCalendar_Stat_perDay>(c.Stat ? *c.Stat : TCalendar_Stat_perDay());
            FView_CalendarMulticolumn->DayContent_Seasons_Prepare(std::move(seasons));
            FView_CalendarMulticolumn->DayContent_Stat_Prepare(std::move(stat));
            FView_CalendarMulticolumn->setGeometry(rect());
            FView_CalendarMulticolumn->raise();
            FView_CalendarMulticolumn->show();
            auto sel = std::make_unique<TCalendar_ShowParams_InitialSelection>();
            sel->CanSelectOneDay = true;
            sel->CanSelectTwoOrMoreDays = false;
            sel->InitialSelection = false;
            auto cfg = std::make_unique<TCalendar_ShowParams_Cfg>();
            // The mode of the last accepted choice is reused. On the first use nothing is stored,
            // and the one-day selection is taken.
            cfg->SelectionKind = FView_CalendarMulticolumn_Cfg_SelectionKind_Last == TCalendar_SelectionKind::csk_NotSpecified
                                     ? TCalendar_SelectionKind::csk_OneDay
                                     : FView_CalendarMulticolumn_Cfg_SelectionKind_Last;
            cfg->DayContent = FView_CalendarMulticolumn_Cfg_DayContent_Last;
            FView_CalendarMulticolumn->Prepare(std::move(sel), std::move(cfg));
        });
}

// Hides the calendar and parks it beyond the top left corner: one of 1000 by 700 goes to -1010,
// -710. View_CalendarMulticolumn_Show sets the full geometry before showing it again.
void TFrame_ArriviEPartenze::View_CalendarMulticolumn_Hide() {
    if (!FView_CalendarMulticolumn) return;
    FView_CalendarMulticolumn->hide();
    FView_CalendarMulticolumn->lower();
    FView_CalendarMulticolumn->move(-(FView_CalendarMulticolumn->width() + 10), -(FView_CalendarMulticolumn->height() + 10));
}

void TFrame_ArriviEPartenze::View_CalendarMulticolumn_Closed(bool a_picked, TDateTime a_day) {
    // Mode and day content are remembered when a day is picked; after a cancel the earlier ones
    // stay.
    if (a_picked && FView_CalendarMulticolumn) {
        FView_CalendarMulticolumn_Cfg_SelectionKind_Last = FView_CalendarMulticolumn->SelectionKind();
        FView_CalendarMulticolumn_Cfg_DayContent_Last = FView_CalendarMulticolumn->DayContent();
    }
    View_CalendarMulticolumn_Hide();
    if (!a_picked) return;
    // The calendar is already hidden, and the 60 ms let the view repaint before the new period is
    // read.
    TTimerOneShot::Start(60, this, [this, a_day] {
        TUIExceptionGuard::Esegui(u"Arrivi.CalendarioGiorno"_s, [this, a_day] { ObservedPeriod_SetOneDay(true, a_day); });
    });
}

// ---- printing

void TFrame_ArriviEPartenze::UpdateCanPrint() {
    // Printing needs a situation, no reading and no other print under way. It is called whenever
    // one of the three changes, because the grid does not check them by itself.
    FView_Grid->SetCanPrint(Situazione() != nullptr && !FAggiornamentoInCorso && !FStampaInCorso);
}

// The dates come from the situation and not from the observed period, so the title names what was
// actually read. It is empty when there is none.
QString TFrame_ArriviEPartenze::PrintTitle() const {
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    if (!s) return {};
    return TArriviEPartenze_Stampa::Titolo(FObservedGroup, s->FDateStart_Included, s->FDateEnd_Included);
}

void TFrame_ArriviEPartenze::Print() {
    // The conditions are tested again because the request arrives through a timer, 80 ms after the
    // click, and a reading may have begun since.
    if (!Situazione() || FAggiornamentoInCorso || FStampaInCorso) {
        UpdateCanPrint();
        return;
    }
    const std::unique_ptr<TPrinter> printer = TPrinter::Create();
    if (!printer) {
        UpdateCanPrint();
        return;
    }
    // The dialog runs its own event loop, so the view stays alive behind it. The flag keeps a
    // second print from starting during that time.
    FStampaInCorso = true;
    UpdateCanPrint();
    try {
        // The dialog proposes the default printer, or the PDF file named after the list.
        QString e;
        (void)TPrinterHelper::SelectDefaultPrinter(printer.get(), e);
        printer->Title = PrintTitle();
        if (TPrinterLayer::ExecuteDialog(*printer)) {
            // The dialog can be accepted with no printer chosen, so the default one is tried
            // again. Printing goes on just if that leaves an active printer that can be set by its
            // device name.
            if (!printer->ActivePrinter()) (void)TPrinterHelper::SelectDefaultPrinter(printer.get(), e);
            if (printer->ActivePrinter() &&
                TPrinterHelper::SetActivePrinter_ByDeviceName(printer.get(), printer->ActivePrinter()->Device, e))
                Print_OnPrinter(printer.get());
            else
                TDialogService::Get()->MostraMessaggio(
                    e.isEmpty() ? u"Non è possibile stampare perché non è stata trovata una stampante."_s : e);
        }
    } catch (...) {
        // The flag is cleared before the exception is passed on; otherwise printing would stay
        // disabled for as long as the view exists.
        FStampaInCorso = false;
        UpdateCanPrint();
        throw;
    }
    FStampaInCorso = false;
    UpdateCanPrint();
}

// Prints the observed group in order of guest name, the order ViewGrid_Update also asks for. The
// local shared pointer keeps the situation alive during the print.
void TFrame_ArriviEPartenze::Print_OnPrinter(TPrinter* a_printer) {
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    if (!s) return;
    const bool puo = FPuoVedereImporti ? FPuoVedereImporti() : TPassword_Controller::Instance()->IsConnesso_PuoVedereImporti();
    const QString titolo = PrintTitle();
    TArrivi_Stampa_Elenco_Fmx stampa;
    QString err;
    if (!stampa.Print_UseCfg(titolo, titolo, s.get(), FPerCliente_Riepilogo.get(), FObservedGroup,
                             TBookingsArrivalState_OrderBy::basob_GuestName, puo, &err, a_printer))
        TDialogService::Get()->MostraMessaggio(err.isEmpty() ? u"Stampa non riuscita."_s : err);
}

// Refills the list of equipment from the situation: what is used by the guests present, then the
// morning, then the afternoon. Without a situation the list stays empty.
void TFrame_ArriviEPartenze::SumResources_Refill() {
    // Painting is suspended while the list is emptied and filled, so it does not flicker; the last
    // line must be reached to turn it on again.
    lvRisorse->setUpdatesEnabled(false);
    lvRisorse->clear();
    const std::shared_ptr<const TSituazioneArriviEPartenze> s = Situazione();
    if (s) {
        TFrame_IMMAGINI* immagini = TFrame_IMMAGINI::GetInstance();
        const auto intestazione = [this](const QString& a_text) {
            // An item built with the list as its parent adds itself and belongs to the list, which
            // deletes it at the next clear.
            auto* i = new QListWidgetItem(a_text, lvRisorse);
            QFont f = i->font();
            f.setBold(true);
            i->setFont(f);
            // Enabled but not selectable, so a heading looks like normal text and cannot be
            // chosen.
            i->setFlags(Qt::ItemIsEnabled);
        };
        const auto righe = [&](const TElencoDiRisorseImpiegate* a_list) {
            for (const TRisorsaImpiegataItem* r : a_list->ToArray()) {
                // A quantity of 2 of a resource named Lettino reads "2 x Lettino". The picture is
                // optional: with no image store, no name or no match, the row has text alone.
                auto* i = new QListWidgetItem(Format(u"%d x %s"_s, {r->Qta, r->RisorsaNome}), lvRisorse);
                if (const QImage* img = immagini && !r->RisorsaImg.isEmpty() ? immagini->GetBitmapByName(r->RisorsaImg) : nullptr)
                    i->setIcon(QIcon(QPixmap::fromImage(*img)));
            }
        };
        if (s->FResources_Presence && s->FResources_Presence->Count() > 0) {
            intestazione(u"Allestimento per gli ospiti presenti:"_s);
            righe(s->FResources_Presence.get());
        } else {
            intestazione(u"Nessun allestimento per gli ospiti presenti."_s);
        }
        if (s->FRisorseMattina && s->FRisorseMattina->Count() > 0) {
            intestazione(TTraduci::Id(1663));
            righe(s->FRisorseMattina.get());
        } else {
            intestazione(TTraduci::Id(1662));
        }
        // Unlike the two sections above, an empty afternoon adds no heading at all.
        if (s->FRisorsePomeriggio && s->FRisorsePomeriggio->Count() > 0) {
            intestazione(TTraduci::Id(1664));
            righe(s->FRisorsePomeriggio.get());
        }
    }
    lvRisorse->setUpdatesEnabled(true);
}
