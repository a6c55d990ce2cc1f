/*
 * Lets the operator choose a start date and a number of days for one beach spot, with stepper
 * buttons or by tapping a day on the calendar picture, then save or cancel. FModel decides whether
 * a change is accepted; after an accepted one RefreshAll rewrites the labels, the button states
 * and the picture from the model. Button clicks pass through Deferred, a short one-shot timer with
 * a busy flag shared by related buttons, while calendar taps arrive directly from the event
 * filter. ImpostaModello loads a spot and resets the view, and can be called again for the next
 * one. The outcome leaves through FOnCloseProc.
 */
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "App/StatoSpiaggia_Log_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Disegno/LegendaStato_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PostoSelezionato_Tablet_Unit_detail {

// Delay in milliseconds between a click and its action; clicks on the same flag are dropped
// meanwhile. Qt repeats a held button every 100 ms by default, so a value above that would start
// losing repeats.
constexpr int kDeferMs = 60;
// Legend heights in pixels. The closed one leaves the header row visible, because its button is
// the only way for the operator to open the legend again.
constexpr int kLegendOpen = 212;
constexpr int kLegendClosed = 33;

// Auto-repeat makes a held button emit clicked again and again, so holding it keeps stepping the
// date or the days.
QPushButton* Stepper(const QString& a_text, QWidget* a_parent) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setAutoRepeat(true);
    b->setMinimumSize(54, 36);
    return b;
}

QLabel* Caption(const QString& a_text, QWidget* a_parent) {
    auto* l = new QLabel(a_text, a_parent);
    l->setStyleSheet(u"color:#422F4C;font-weight:bold;"_s);
    return l;
}

// The tap marker: a translucent light-green circle.
class TTapCircle final : public QWidget {
public:
    // The circle sits on top of the calendar viewport, so it must let the mouse through for the
    // next press to reach the calendar below it.
    explicit TTapCircle(QWidget* a_parent) : QWidget(a_parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(41, 34);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // fromRgba keeps the alpha byte: 0xB3 is 179 of 255, about 70 % opaque. The QColor
        // constructor that takes a QRgb would ignore it and hide the day under the circle.
        p.setBrush(QColor::fromRgba(0xB390EE90));
        p.drawEllipse(rect());
    }
};

// Returns null until the root has loaded its data, so StartDateText and EndDateText, which receive
// the result, have to accept a null pointer.
const TStagioni* Stagioni() {
    TCalvexa& root = TCalvexa::Instance();
    return root.CaricaDatiEseguito() ? root.Stagioni() : nullptr;
}

}  // namespace Frame_PostoSelezionato_Tablet_Unit_detail

namespace detail_pst = Frame_PostoSelezionato_Tablet_Unit_detail;

// Builds the widgets and connects the buttons, but reads nothing from the model: date labels stay
// empty and the steppers keep their default look until ImpostaModello calls RefreshAll.
TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet(
    QWidget* AOwner)
    : QWidget(AOwner), FCalendar_DateRect_List(std::make_unique<TCalendarSmall_DateRect_List>()) {
    setObjectName(u"PostoSelezionato_Tablet"_s);
    // Date section and calendar side by side: twice the design's width.
    resize(348 * 2 + 24, 600);
    setAutoFillBackground(true);
    setStyleSheet(u"TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet{background:#A1A1A1;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* rToolbarTop = new QWidget(this);
    rToolbarTop->setFixedHeight(50);
    rToolbarTop->setAttribute(Qt::WA_StyledBackground);
    // The # selector in the style sheet matches this object name. Declarations without a selector
    // would also apply to the child widgets and draw the border around the title.
    rToolbarTop->setObjectName(u"rToolbarTop"_s);
    rToolbarTop->setStyleSheet(u"#rToolbarTop{background:#EFEFEF;border-bottom:1px solid #BE12FF;}"_s);
    auto* topLayout = new QHBoxLayout(rToolbarTop);
    lblTitle = new QLabel(rToolbarTop);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setStyleSheet(u"color:#7BC30D;font-weight:bold;font-size:16pt;border:none;"_s);
    topLayout->addWidget(lblTitle);
    root->addWidget(rToolbarTop);

    auto* rectContent = new QWidget(this);
    rectContent->setAttribute(Qt::WA_StyledBackground);
    rectContent->setObjectName(u"rectContent"_s);
    rectContent->setStyleSheet(u"#rectContent{background:#A1A1A1;}"_s);
    auto* content = new QHBoxLayout(rectContent);
    content->setContentsMargins(16, 8, 16, 8);
    content->setSpacing(24);

    // Date section.
    auto* rDateBack = new QWidget(rectContent);
    rDateBack->setObjectName(u"rDateBack"_s);
    rDateBack->setAttribute(Qt::WA_StyledBackground);
    rDateBack->setStyleSheet(
        u"#rDateBack{background:white;border:1px solid #5E3E6F;border-top:6px solid #800EBC;border-radius:5px;}"_s);
    rDateBack->setFixedWidth(289);
    auto* dates = new QVBoxLayout(rDateBack);
    dates->addWidget(detail_pst::Caption(u"Data iniziale"_s, rDateBack));
    txt_startDate_value = new QLabel(rDateBack);
    txt_startDate_value->setAlignment(Qt::AlignCenter);
    dates->addWidget(txt_startDate_value);
    auto* startRow = new QHBoxLayout();
    sbtn_startDate_dec = detail_pst::Stepper(u"−"_s, rDateBack);
    sbtn_startDate_inc = detail_pst::Stepper(u"+"_s, rDateBack);
    startRow->addWidget(sbtn_startDate_dec);
    startRow->addWidget(sbtn_startDate_inc);
    dates->addLayout(startRow);
    auto* daysRow = new QHBoxLayout();
    txtGG = new QLabel(rDateBack);
    txtGG->setAlignment(Qt::AlignCenter);
    sbtn_days_dec = detail_pst::Stepper(u"−"_s, rDateBack);
    sbtn_days_inc = detail_pst::Stepper(u"+"_s, rDateBack);
    daysRow->addWidget(txtGG, 1);
    daysRow->addWidget(sbtn_days_dec);
    daysRow->addWidget(sbtn_days_inc);
    dates->addLayout(daysRow);
    auto* tenRow = new QHBoxLayout();
    SpeedButton2 = detail_pst::Stepper(u"-10"_s, rDateBack);
    SpeedButton1 = detail_pst::Stepper(u"+10"_s, rDateBack);
    tenRow->addWidget(SpeedButton2);
    tenRow->addWidget(SpeedButton1);
    dates->addLayout(tenRow);
    dates->addWidget(detail_pst::Caption(u"Data finale"_s, rDateBack));
    txtDataFinale_Value = new QLabel(rDateBack);
    txtDataFinale_Value->setAlignment(Qt::AlignCenter);
    dates->addWidget(txtDataFinale_Value);
    dates->addStretch(1);
    content->addWidget(rDateBack, 0, Qt::AlignTop);

    // Calendar section.
    auto* lyHorizCalendar = new QWidget(rectContent);
    auto* cal = new QVBoxLayout(lyHorizCalendar);
    cal->setContentsMargins(0, 0, 0, 0);
    cal->setSpacing(0);
    auto* header = new QWidget(lyHorizCalendar);
    header->setFixedHeight(65);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setObjectName(u"rBtmCalendario_Header"_s);
    header->setStyleSheet(u"#rBtmCalendario_Header{background:#EFFFCD;border-top:6px solid #800EBC;}"_s);
    auto* headerLayout = new QHBoxLayout(header);
    imgCalendarToolbarSpot = new QLabel(header);
    imgCalendarToolbarSpot->setFixedSize(50, 41);
    imgCalendarToolbarSpot->setStyleSheet(u"border:none;"_s);
    headerLayout->addWidget(imgCalendarToolbarSpot);
    txtDisegnoSituazionePosto_Title = new QLabel(header);
    txtDisegnoSituazionePosto_Title->setStyleSheet(u"color:#82A301;border:none;font-weight:bold;"_s);
    headerLayout->addWidget(txtDisegnoSituazionePosto_Title);
    cal->addWidget(header);

    auto* rViewCalendarMiddle = new QWidget(lyHorizCalendar);
    rViewCalendarMiddle->setAttribute(Qt::WA_StyledBackground);
    rViewCalendarMiddle->setObjectName(u"rViewCalendarMiddle"_s);
    // One sheet colours both this widget and the scrolled container created further down. It finds
    // the container by its object name, so the two names must stay equal.
    rViewCalendarMiddle->setStyleSheet(u"#rViewCalendarMiddle, #lyHCalContainer{background:#F3FFE0;}"_s);
    auto* middle = new QVBoxLayout(rViewCalendarMiddle);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    vsbHCal = new QScrollArea(rViewCalendarMiddle);
    vsbHCal->setFrameShape(QFrame::NoFrame);
    vsbHCal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vsbHCal->setWidgetResizable(true);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    auto* lyHCalContainer = new QWidget();
    lyHCalContainer->setObjectName(u"lyHCalContainer"_s);
    lyHCalContainer->setAttribute(Qt::WA_StyledBackground);
    auto* hcal = new QVBoxLayout(lyHCalContainer);
    hcal->setContentsMargins(24, 16 + 12, 0, 4);
    FImageStato = new QLabel(lyHCalContainer);
    // The picture takes no mouse events itself; presses and releases travel up to the viewport,
    // where eventFilter reads them in viewport coordinates.
    FImageStato->setAttribute(Qt::WA_TransparentForMouseEvents);
    FImageStato->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hcal->addWidget(FImageStato, 0, Qt::AlignHCenter | Qt::AlignTop);
    hcal->addStretch(1);
    vsbHCal->setWidget(lyHCalContainer);
    vsbHCal->viewport()->installEventFilter(this);
    middle->addWidget(vsbHCal, 1);
    // A child of the viewport, not of the scrolled container: Calendar_Tap positions it in
    // viewport coordinates, and no layout moves it.
    CircleCalendarImageClick = new detail_pst::TTapCircle(vsbHCal->viewport());
    TimerCalendarImageCircleClick = new QTimer(this);
    TimerCalendarImageCircleClick->setSingleShot(true);
    TimerCalendarImageCircleClick->setInterval(300);
    connect(TimerCalendarImageCircleClick, &QTimer::timeout, this, [this] { CircleCalendarImageClick->hide(); });

    rCalendarLegend_Container = new QWidget(rViewCalendarMiddle);
    rCalendarLegend_Container->setObjectName(u"rCalendarLegend_Container"_s);
    rCalendarLegend_Container->setAttribute(Qt::WA_StyledBackground);
    rCalendarLegend_Container->setStyleSheet(u"#rCalendarLegend_Container{background:#F1E7F4;}"_s);
    rCalendarLegend_Container->setFixedHeight(detail_pst::kLegendOpen);
    auto* legend = new QVBoxLayout(rCalendarLegend_Container);
    legend->setContentsMargins(8, 2, 8, 4);
    auto* legendHeader = new QHBoxLayout();
    legendHeader->addWidget(detail_pst::Caption(u"Legenda"_s, rCalendarLegend_Container), 1);
    rCalendarLegend_ShowHide = new QPushButton(u"▽"_s, rCalendarLegend_Container);
    rCalendarLegend_ShowHide->setFlat(true);
    rCalendarLegend_ShowHide->setToolTip(u"Tocca per chiudere la legenda"_s);
    legendHeader->addWidget(rCalendarLegend_ShowHide);
    legend->addLayout(legendHeader);
    auto* legendRows = new QWidget(rCalendarLegend_Container);
    // ImpostaModello and Legend_Toggle look this widget up by this name, so a rename has to be
    // made in all three places.
    legendRows->setObjectName(u"legendRows"_s);
    auto* rows = new QVBoxLayout(legendRows);
    rows->setContentsMargins(0, 0, 0, 0);
    const struct {
        QString Text;
        QString Style;
    } kRows[] = {{u"Oggi"_s, u"background:white;border:2px solid #1E90FF;"_s},
                 {u"Presenza"_s, u"background:#1E90FF;"_s},
                 {u"No-Show"_s, u"background:#FFFF00;"_s},
                 {u"Occupati da altri"_s, u"background:#FF4500;"_s}};
    for (const auto& r : kRows) {
        auto* row = new QHBoxLayout();
        auto* swatch = new QLabel(legendRows);
        swatch->setFixedSize(22, 18);
        swatch->setStyleSheet(r.Style);
        row->addWidget(swatch);
        row->addWidget(new QLabel(r.Text, legendRows), 1);
        rows->addLayout(row);
    }
    auto* note = new QLabel(u"Tocca un giorno libero per selezionare la data iniziale"_s, legendRows);
    note->setWordWrap(true);
    rows->addWidget(note);
    // Gives Legend_Toggle an opacity property to animate, since a child widget has none of its
    // own. The widget takes ownership of the effect.
    legendRows->setGraphicsEffect(new QGraphicsOpacityEffect(legendRows));
    legend->addWidget(legendRows, 1);
    middle->addWidget(rCalendarLegend_Container);
    cal->addWidget(rViewCalendarMiddle, 1);
    content->addWidget(lyHorizCalendar, 1);
    root->addWidget(rectContent, 1);

    auto* rToolbarBottom = new QWidget(this);
    rToolbarBottom->setFixedHeight(60);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground);
    rToolbarBottom->setObjectName(u"rToolbarBottom"_s);
    rToolbarBottom->setStyleSheet(u"#rToolbarBottom{background:#E8E8E8;}"_s);
    auto* bottom = new QHBoxLayout(rToolbarBottom);
    btnAnnulla = new QPushButton(u"Annulla"_s, rToolbarBottom);
    btnSave = new QPushButton(u"Salva"_s, rToolbarBottom);
    btnSave->setStyleSheet(u"color:#228B22;font-weight:bold;"_s);
    btnAnnulla->setMinimumHeight(44);
    btnSave->setMinimumHeight(44);
    bottom->addWidget(btnAnnulla);
    bottom->addStretch(1);
    bottom->addWidget(btnSave);
    root->addWidget(rToolbarBottom);

    // Every stepper ends in Stepper_Start or Stepper_Days with a signed step, and RefreshSteppers
    // asks the model about the same six steps. A changed step must be changed in both places.
    connect(sbtn_startDate_dec, &QPushButton::clicked, this, [this] { Stepper_Start(-1); });
    connect(sbtn_startDate_inc, &QPushButton::clicked, this, [this] { Stepper_Start(1); });
    connect(sbtn_days_dec, &QPushButton::clicked, this, [this] { Stepper_Days(-1); });
    connect(sbtn_days_inc, &QPushButton::clicked, this, [this] { Stepper_Days(1); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { Stepper_Days(-10); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { Stepper_Days(10); });
    // Annulla and Salva share one flag, so when both are clicked within the delay the first wins
    // and the other click is dropped.
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { Deferred(FCloseTimerExecuting, [this] { Close(false); }); });
    // CanSave is asked when the timer fires, not at the click. A stepper clicked at 0 ms and Salva
    // at 30 ms run at about 60 and 90 ms, so the check sees the dates after the step.
    connect(btnSave, &QPushButton::clicked, this, [this] {
        Deferred(FCloseTimerExecuting, [this] {
            if (FModel.CanSave()) Close(true);
        });
    });
    connect(rCalendarLegend_ShowHide, &QPushButton::clicked, this,
            [this] { Deferred(FCalendarLegend_ButtonTimerExecuting, [this] { Legend_Toggle(); }); });
}

TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::~TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet() {
    PrimaDiChiamareFree();
}

// Detaches the frame from its owner and empties it. The destructor calls it too, so it has to bear
// a second call: each step only sets an empty state again, and the pointers are checked first.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::PrimaDiChiamareFree() {
    // Cleared first, so that a close still waiting in Deferred finds no callback and the owner is
    // not called any more.
    FOnCloseProc = nullptr;
    if (TimerCalendarImageCircleClick) TimerCalendarImageCircleClick->stop();
    FModel.ImpostaModello(FModel.Funzione(), 0, 0, nullptr);
    if (FImageStato) FImageStato->clear();
    if (FCalendar_DateRect_List) FCalendar_DateRect_List->Clear();
}

// Runs a_fn once after kDeferMs. While a_flag is set further calls are dropped, not queued. The
// timer keeps a reference to the flag, so pass only a member of this frame: with this as context,
// Qt discards the pending call when the frame is destroyed, and the reference is not used after
// that.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::Deferred(bool& a_flag, std::function<void()> a_fn) {
    if (a_flag) return;
    a_flag = true;
    QTimer::singleShot(detail_pst::kDeferMs, this, [&a_flag, fn = std::move(a_fn)] {
        // Reset before the action runs, so an exception cannot leave the buttons blocked and the
        // action itself may call Deferred again.
        a_flag = false;
        try {
            // An exception must not escape into Qt's event loop; it is logged, and the operator
            // sees no message.
            fn();
        } catch (const std::exception& e) {
            StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] "_s + ExceptionMessageText(e));
        }
    });
}

// Loads a spot, or none when the parameters are null. The model has to be set before RefreshAll,
// which reads everything from it; title, icon and legend follow. Since the frame can be reused,
// each branch also overwrites or clears what the previous spot left behind.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::ImpostaModello(
    TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum AFunzione, const QString& AMoveTo_SourceDisplayText,
    TDateTime AMoveTo_SourceDateStart, TDateTime AMoveTo_SourceDateEnd, int32_t AMoveTo_SourceDays,
    TDateTime a_startDate, std::shared_ptr<const ISelectedSpotParams> ASelectedSpotParams) {
    FMoveTo_SourceDisplayText = AMoveTo_SourceDisplayText;
    FMoveTo_SourceDateStart = AMoveTo_SourceDateStart;
    FMoveTo_SourceDateEnd = AMoveTo_SourceDateEnd;
    FMoveTo_SourceDays = AMoveTo_SourceDays;
    // A marker still showing from a tap on the previous spot would otherwise stay over the new
    // calendar.
    TimerCalendarImageCircleClick->stop();
    CircleCalendarImageClick->hide();
    FModel.ImpostaModello(AFunzione, AMoveTo_SourceDays, a_startDate, std::move(ASelectedSpotParams));
    RefreshAll();
    const ISelectedSpotParams* params = FModel.Params();
    if (params && params->GetSpotModelRef()) {
        const QString id = params->GetSpotId();
        lblTitle->setText(
            FModel.Title(TSpot_PriceListRow_Helper::DeterminaFilePerListino_DaFileESettori(id)));
        TIconeArea_Insieme_Enum insieme = 0;
        txtDisegnoSituazionePosto_Title->setText(u"Stato del posto\n"_s + SpotId_ResolveCode(id, insieme));
        // The spot's own icon set; a spot of a project not loaded is found by its model.
        QImage icona;
        // A TipoCella above zero selects the icon set directly; with zero or less the image is
        // looked up from the spot id.
        const TIconeArea_Insieme_Enum set = params->GetSpotModelRef()->TipoCella;
        if (set > 0) (void)LegendaStato_CaricaImmagine_Insieme(set, true, &icona);
        else LegendaStato_CaricaImmagine(id, true, &icona);
        // When no image was loaded the label gets an empty pixmap, so the previous spot's icon
        // does not remain. Scaling keeps the proportions inside 50 x 41: a 100 x 100 icon becomes
        // 41 x 41.
        imgCalendarToolbarSpot->setPixmap(icona.isNull() ? QPixmap()
                                                         : QPixmap::fromImage(icona.scaled(50, 41, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        imgCalendarToolbarSpot->clear();
        lblTitle->clear();
        txtDisegnoSituazionePosto_Title->setText(u"Stato del posto"_s);
    }
    // Each spot starts with the legend open. This is done at once, without the animation, by
    // setting the same height and opacity that Legend_Toggle ends on.
    if (!FCalendarLegen_IsOpen) {
        FCalendarLegen_IsOpen = true;
        rCalendarLegend_Container->setFixedHeight(detail_pst::kLegendOpen);
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(
                rCalendarLegend_Container->findChild<QWidget*>(u"legendRows"_s)->graphicsEffect()))
            effect->setOpacity(1);
    }
    rCalendarLegend_ShowHide->setToolTip(u"Tocca per chiudere la legenda"_s);
}

// A close requested from outside counts as a cancel and runs at once, without the delay of the
// buttons.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::CloseView() { Close(false); }

void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::PreparaPerAnimazioneDiIngresso() {}

// Close and AnimazioneDiUscitaTerminata leave the calendar label empty, so the picture is drawn
// again from the model once the frame has opened.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::AnimazioneDiAperturaTerminata() { Calendar_Disegna(); }

void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::AnimazioneDiUscitaTerminata() { FImageStato->clear(); }

// Shares its flag with Stepper_Days, so a single date change can be pending at a time. When
// MoveStart refuses the step nothing is redrawn.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::Stepper_Start(int32_t a_delta) {
    Deferred(FButtonTimerExecuting, [this, a_delta] {
        if (FModel.MoveStart(a_delta)) RefreshAll();
    });
}

// The refusal by StepDays matters most for the ±10 buttons, which can be clicked even when the
// step is not allowed.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::Stepper_Days(int32_t a_step) {
    Deferred(FButtonTimerExecuting, [this, a_step] {
        if (FModel.StepDays(a_step)) RefreshAll();
    });
}

// Asks the model about the very steps the clicks would make, so look and behaviour agree.
// Disabling a button that is being held also ends its auto-repeat at the limit.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::RefreshSteppers() {
    const auto paint = [](QPushButton* a_button, bool a_enabled) {
        a_button->setEnabled(a_enabled);
        a_button->setStyleSheet(a_enabled ? u"color:#FF0000;font-weight:bold;"_s : u"color:#D3D3D3;"_s);
    };
    paint(sbtn_startDate_dec, FModel.CanMoveStart(-1));
    paint(sbtn_startDate_inc, FModel.CanMoveStart(1));
    paint(sbtn_days_dec, FModel.CanStepDays(-1));
    paint(sbtn_days_inc, FModel.CanStepDays(1));
    // The ±10 buttons stay enabled and ignore what is not allowed.
    SpeedButton2->setStyleSheet(FModel.CanStepDays(-10) ? u"color:#FF0000;"_s : u"color:#D3D3D3;"_s);
    SpeedButton1->setStyleSheet(FModel.CanStepDays(10) ? u"color:#FF0000;"_s : u"color:#D3D3D3;"_s);
}

// To be called after every accepted change of the model, because the labels, the buttons and the
// picture do not follow it by themselves.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::RefreshAll() {
    const TStagioni* stagioni = detail_pst::Stagioni();
    txt_startDate_value->setText(FModel.StartDateText(stagioni));
    txtDataFinale_Value->setText(FModel.EndDateText(stagioni));
    txtGG->setText(FModel.DaysText());
    RefreshSteppers();
    btnSave->setEnabled(FModel.CanSave());
    Calendar_Disegna();
}

// Draws the spot's state with the chosen period on top, and records where each day lies so that
// Calendar_Tap can turn a point into a date.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::Calendar_Disegna() {
    // Emptied before the early return, so that without a state a tap cannot hit a day of the
    // previous picture.
    FCalendar_DateRect_List->Clear();
    const TStatoPO_UnaCella_PiuGiorni* state = FModel.State();
    if (!state) {
        FImageStato->clear();
        return;
    }
    TBitmapQuadratiniGiorni q;
    // The same F3FFE0 as the container's style sheet, so the picture shows no edge against its
    // background.
    q.FColoreSfondo = 0xFFF3FFE0;
    q.ImpostaDaStato2(state);
    const TDateTime start = FModel.SelectedStartDate();
    // Without a start date or with zero days there is no period to mark, and the plain state is
    // drawn.
    if (start > 0 && FModel.NumeroDiGG() > 0) {
        q.FColoriOccupato_Usa = true;
        q.ColoreOccupato_Clear();
        // The loop includes both ends: from 10 June to an EndDate of 12 June it marks three days
        // under kMarkerId, which then gets its own colours.
        const TDateTime end = FModel.EndDate();
        for (TDateTime d = start; d <= end; d = DateTimeCore::IncDay(d, 1))
            (void)q.ImpostaGiornoStato_Occupato_UnaPO(TBitmapQuadratiniGiorni::kMarkerId, d);
        (void)q.ColoreOccupato_Set(TBitmapQuadratiniGiorni::kMarkerId, 0xFF00FFFF, 0xFFFFFFFF);
        q.FDictDateText_Enable = true;
        q.DictDateText_Clear();
        // With one day, start and end are the same square, so both signs go into one text. A
        // period from 10 to 12 June shows ">" on the 10th and "<" on the 12th.
        if (FModel.NumeroDiGG() == 1) {
            q.DictDateText_Set(start, u"><"_s);
        } else {
            q.DictDateText_Set(start, u">"_s);
            q.DictDateText_Set(end, u"<"_s);
        }
        // Has to be the id under which the days were marked above.
        q.FSelectedId = TBitmapQuadratiniGiorni::kMarkerId;
    }
    const ISelectedSpotParams* params = FModel.Params();
    if (params && !params->GetBookingIdTemporary().isEmpty()) {
        // Set again because the block above is skipped when no period is chosen. The colours are
        // not cleared here, as that would lose those of the marker.
        q.FColoriOccupato_Usa = true;
        (void)q.ColoreOccupato_Set(params->GetBookingIdTemporary(), 0xFFFFFF00, 0xFFFF0000);
    }
    // Fills both the bitmap and the list of day rectangles, so the two describe the same drawing.
    const int h = q.Disegna(FCalendarBitmap, 240, true, FCalendar_DateRect_List.get());
    FImageStato->setPixmap(QPixmap::fromImage(FCalendarBitmap));
    // The bitmap's width is in device pixels and the label's in logical ones: 480 pixels at a
    // ratio of 2 give 240. The height h is used undivided. The label must fit the picture, since
    // taps are read in label coordinates.
    FImageStato->setFixedSize(FCalendarBitmap.width() / std::max<qreal>(1, FCalendarBitmap.devicePixelRatio()),
                              std::max(1, h));
}

// Recognises taps on the calendar. Positions are stored with the scroll offset added, so scrolling
// counts as movement: a press at y 100 with offset 0 and a release at y 100 with offset 50 are 50
// pixels apart for FTap.
bool TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == vsbHCal->viewport()) {
        const int offset = vsbHCal->verticalScrollBar()->value();
        if (a_event->type() == QEvent::MouseButtonPress) {
            const QPointF p = static_cast<QMouseEvent*>(a_event)->position();
            FCalendar_Click_StopWatch.restart();
            FTap.Press(p.x(), p.y() + offset, 0);
        } else if (a_event->type() == QEvent::MouseButtonRelease) {
            const QPointF p = static_cast<QMouseEvent*>(a_event)->position();
            // A release with no timed press before it counts as 0 ms.
            const int64_t ms = FCalendar_Click_StopWatch.isValid() ? FCalendar_Click_StopWatch.elapsed() : 0;
            // The tap acts on the pressed point, not the released one. Subtracting the current
            // offset returns it to viewport coordinates: a press at y 100 with offset 40 is stored
            // as 140, and if the offset is now 60 the same day lies at y 80.
            const QPoint press(int(FTap.PressX()), int(FTap.PressY()) - offset);
            if (FTap.Release(p.x(), p.y() + offset, ms)) {
                try {
                    Calendar_Tap(press);
                } catch (const std::exception& e) {
                    StatoSpiaggia_Log_ScriviRisultato(u"[BeachView] "_s + ExceptionMessageText(e));
                }
            }
        }
    }
    // The base class does not consume the event, so the scroll area still receives it.
    return QWidget::eventFilter(a_watched, a_event);
}

// The point is needed in two systems: viewport coordinates place the circle, picture coordinates
// find the day. With the label's corner at (30, 18) in the viewport, a tap at (100, 60) is looked
// up at (70, 42). The circle appears even when the model then refuses the day.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::Calendar_Tap(const QPoint& a_viewportPoint) {
    const QPoint inImage = FImageStato->mapFrom(vsbHCal->viewport(), a_viewportPoint);
    const QPoint inViewport = a_viewportPoint;
    // Centres the 41 x 34 circle on the finger with whole-number halves: a tap at (100, 60) puts
    // its corner at (80, 43).
    CircleCalendarImageClick->move(inViewport.x() - CircleCalendarImageClick->width() / 2,
                                   inViewport.y() - CircleCalendarImageClick->height() / 2);
    CircleCalendarImageClick->raise();
    CircleCalendarImageClick->show();
    // Starting a running timer restarts it, so a second quick tap gets its full 300 ms.
    TimerCalendarImageCircleClick->start();
    QRectF rect;
    // A point outside the squares is not filtered here; TapDay judges whatever date comes back.
    // The rectangle is an output the call requires and is not used.
    const TDateTime d = FCalendar_DateRect_List->GetDateFromPosXY(inImage.x(), inImage.y(), rect);
    if (FModel.TapDay(d)) RefreshAll();
}

// Opens or closes the legend in 200 ms. The open flag flips at once, and height, opacity and
// tooltip are all derived from it. No start values are set, so a toggle during a running animation
// continues from the height reached.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::Legend_Toggle() {
    auto* rows = rCalendarLegend_Container->findChild<QWidget*>(u"legendRows"_s);
    auto* effect = rows ? qobject_cast<QGraphicsOpacityEffect*>(rows->graphicsEffect()) : nullptr;
    FCalendarLegen_IsOpen = !FCalendarLegen_IsOpen;
    const int to = FCalendarLegen_IsOpen ? detail_pst::kLegendOpen : detail_pst::kLegendClosed;
    auto* group = new QParallelAnimationGroup(this);
    // Both limits have to move together, because the container has a fixed height. Shrinking only
    // the maximum from 212 to 33 would leave the minimum at 212 and the legend open.
    for (const QByteArray& prop : {QByteArrayLiteral("minimumHeight"), QByteArrayLiteral("maximumHeight")}) {
        auto* a = new QPropertyAnimation(rCalendarLegend_Container, prop, group);
        a->setDuration(200);
        a->setEasingCurve(QEasingCurve::OutExpo);
        a->setEndValue(to);
        group->addAnimation(a);
    }
    // Without the effect the height still animates; only the fade is left out.
    if (effect) {
        auto* a = new QPropertyAnimation(effect, "opacity", group);
        a->setDuration(200);
        a->setEasingCurve(QEasingCurve::OutExpo);
        a->setEndValue(FCalendarLegen_IsOpen ? 1.0 : 0.0);
        group->addAnimation(a);
    }
    // The group deletes itself and its animations when it ends, so toggling does not pile them up
    // under the frame.
    group->start(QAbstractAnimation::DeleteWhenStopped);
    rCalendarLegend_ShowHide->setToolTip(FCalendarLegen_IsOpen ? u"Tocca per chiudere la legenda"_s
                                                               : u"Tocca per aprire la legenda"_s);
}

// Common end of saving and cancelling. BeginClose can refuse, and then nothing is reported. A save
// passes the days first and the start date second; a cancel passes zeros for both.
void TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet::Close(bool a_saved) {
    if (!FModel.BeginClose()) return;
    FImageStato->clear();
    if (!FOnCloseProc) return;
    // The call goes through a copy because the owner may replace FOnCloseProc, or clear it through
    // PrimaDiChiamareFree, which would destroy the function object while it is still running.
    const TView_OnCloseProc proc = FOnCloseProc;  // the owner may load another spot from inside
    if (a_saved)
        proc(true, FModel.NumeroDiGG(), FModel.SelectedStartDate());
    else
        proc(false, 0, 0);
}
