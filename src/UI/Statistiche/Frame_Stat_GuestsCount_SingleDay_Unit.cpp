/*
 * Draws the guest counts of one day as round counters, a sum box, a notice with an estimate
 * switch, and a pie. The texts and slices come from a view model that the host owns and the grid
 * holds by reference; Refresh copies it whole into the widgets. A date press, a Prepare or a click
 * on the switch first changes the model and then calls Refresh, with no background task in
 * between. TPieSeriesDataAdapter builds the chart and refills its series.
 */
#include "UI/Statistiche/Frame_Stat_GuestsCount_SingleDay_Unit.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPen>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "UI/Statistiche/Frame_Stat_SingleDay_Base_Unit.h"
#include "UI/Statistiche/Frame_Stat_ToolbarTop_SelectSingleDateButtons_Unit.h"

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Pie

void TPieSeriesDataAdapter::Prepare(QPieSeries* ASeries, const QList<TPieSeriesDataItem>& AItems) {
    // Serie returns null for a missing or empty chart, and its result can be passed straight in.
    if (!ASeries) return;
    // Deletes the old slices, so no pointer to a slice may be kept across calls.
    ASeries->clear();
    // Starts below zero so that even a count of 0 is recorded; the massimo > 0 test further down
    // then rules out a pie with nothing but empty slices.
    qreal massimo = -1;
    QPieSlice* maggiore = nullptr;
    for (const TPieSeriesDataItem& it : AItems) {
        QPieSlice* s = ASeries->append(it.LegendDisplayText, it.Count);
        s->setColor(QColor::fromRgba(it.Color));
        // A thin outline shows the pale slices on white; an empty slice draws nothing.
        if (it.Count > 0) s->setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
        else s->setPen(Qt::NoPen);
        // The property is set by NuovoGrafico; a series without it reads as false and shows no
        // labels. Empty slices get none either, as their labels would point at nothing.
        s->setLabelVisible(ASeries->property("etichette").toBool() && it.Count > 0);
        s->setLabelFont([] {
            QFont f;
            f.setPixelSize(13);
            return f;
        }());
        // A strict comparison, so the first of equal slices wins: with counts 3, 5, 5 the second
        // item is the one drawn out.
        if (it.Count > massimo) {
            massimo = it.Count;
            maggiore = s;
        }
    }
    // The biggest slice drawn out by a quarter of the radius (the guests' pie).
    if (maggiore && massimo > 0 && ASeries->property("esplodi").toBool()) {
        maggiore->setExploded(true);
        maggiore->setExplodeDistanceFactor(0.25);
    }
}

// Null counts as an empty list, which clears the pie.
void TPieSeriesDataAdapter::Prepare(QPieSeries* ASeries, const IPieSeriesDataItems* AItems) {
    Prepare(ASeries, AItems ? AItems->ToArray() : QList<TPieSeriesDataItem>());
}

// One flag decides three things: with ALabels the slices are labelled, the biggest is drawn out,
// and the pie shrinks to 0.6 of the plot area to leave room for both; otherwise it fills 0.9. The
// chart has no parent, so the caller must give it an owner, as QChartView does for the chart it is
// built with.
QChart* TPieSeriesDataAdapter::NuovoGrafico(bool ALabels) {
    auto* c = new QChart();
    auto* s = new QPieSeries(c);
    // Dynamic properties carry the choice along with the series, so Prepare needs nothing but the
    // series itself.
    s->setProperty("etichette", ALabels);
    s->setProperty("esplodi", ALabels);
    s->setPieSize(ALabels ? 0.6 : 0.9);
    c->addSeries(s);
    c->legend()->hide();
    c->setBackgroundVisible(false);
    c->setMargins(QMargins(0, 0, 0, 0));
    c->setAnimationOptions(QChart::NoAnimation);
    return c;
}

// The cast is unchecked: it holds for charts whose first series is a pie, as in those made by
// NuovoGrafico.
QPieSeries* TPieSeriesDataAdapter::Serie(QChart* AChart) {
    return AChart && !AChart->series().isEmpty() ? static_cast<QPieSeries*>(AChart->series().first()) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The guests of one day

namespace Frame_Stat_GuestsCount_SingleDay_Unit_detail {
// Makes a label with its size, and optionally weight, in its own style sheet: 14 and true give
// "font-size:14px;font-weight:600;".
QLabel* Testo(QWidget* a_parent, const QString& a_t, int a_px, bool a_bold = false) {
    auto* l = new QLabel(a_t, a_parent);
    l->setStyleSheet(u"font-size:%1px;%2"_s.arg(a_px).arg(a_bold ? u"font-weight:600;"_s : QString()));
    return l;
}
}  // namespace Frame_Stat_GuestsCount_SingleDay_Unit_detail
using namespace Frame_Stat_GuestsCount_SingleDay_Unit_detail;

// AModel is kept by reference, so it must stay alive for as long as this widget reads it.
TFrame_Stat_GuestsCount_SingleDay::TFrame_Stat_GuestsCount_SingleDay(TGuestsCount_SingleDay_ViewModel& AModel, QWidget* AOwner)
    : QWidget(AOwner), FModel(AModel) {
    setObjectName(u"Frame_Stat_GuestsCount_SingleDay"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Lets the body follow the width of the scroll area, so the wrapped texts fit and scrolling is
    // mostly vertical.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* body = new QWidget(scroll);
    body->setObjectName(u"GuestsBody"_s);
    // The selector by object name keeps the white background on the body itself; a bare rule would
    // pass to its children too.
    body->setStyleSheet(u"#GuestsBody{background:#FFFFFF;}"_s);
    scroll->setWidget(body);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(20, 12, 20, 12);
    v->setSpacing(12);

    txtGuestsCountSectionTitle = Testo(body, QString(), 14, true);
    txtGuestsCountSectionTitle->setAlignment(Qt::AlignCenter);
    v->addWidget(txtGuestsCountSectionTitle);

    // Three round counters.
    auto* contatori = new QHBoxLayout();
    contatori->addStretch(1);
    // a_valore is a reference to the member pointer: the lambda stores the new label there, and
    // Refresh later writes the number into it.
    auto contatore = [&](const QString& a_caption, uint32_t a_colore, QLabel*& a_valore) {
        auto* box = new QVBoxLayout();
        auto* cerchio = new QLabel(body);
        cerchio->setFixedSize(96, 96);
        cerchio->setAlignment(Qt::AlignCenter);
        // The radius of 48 is half of the 96-pixel side, which makes the square label a circle.
        // name() yields #RRGGBB, so the alpha of a_colore is dropped.
        cerchio->setStyleSheet(u"background:%1;border:2px solid #D0D0D0;border-radius:48px;font-size:18px;font-weight:600;"_s.arg(
            QColor::fromRgba(a_colore).name()));
        a_valore = cerchio;
        auto* cap = Testo(body, a_caption, 14);
        cap->setAlignment(Qt::AlignCenter);
        box->addWidget(cerchio, 0, Qt::AlignHCenter);
        box->addWidget(cap);
        contatori->addLayout(box);
        contatori->addSpacing(24);
    };
    contatore(u"Adulti"_s, TGuestsCount_SingleDay_ViewModel::kColorAdults, txtGuestsCountAdults);
    contatore(u"Minori"_s, TGuestsCount_SingleDay_ViewModel::kColorMinors, txtGuestsCountMinors);
    contatore(u"Bambini"_s, TGuestsCount_SingleDay_ViewModel::kColorChildren, txtGuestsCountChildren);
    contatori->addStretch(1);
    v->addLayout(contatori);

    // The sum box.
    auto* somma = new QFrame(body);
    somma->setObjectName(u"lyGuestsSum"_s);
    somma->setStyleSheet(u"#lyGuestsSum{border:1px solid #E0E0E0;border-radius:6px;}"_s);
    auto* g = new QGridLayout(somma);
    g->setHorizontalSpacing(10);
    // Adds one grid row with the sign, the caption and the value in columns 0 to 2, and returns
    // the value label through a_valore. Row 3 is left for the line, so the total goes in row 4.
    auto riga = [&](int a_r, const QString& a_segno, const QString& a_t, QLabel*& a_valore, bool a_bold) {
        g->addWidget(Testo(somma, a_segno, 14), a_r, 0);
        g->addWidget(Testo(somma, a_t, 14, a_bold), a_r, 1);
        a_valore = Testo(somma, QString(), 14, a_bold);
        a_valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(a_valore, a_r, 2);
    };
    riga(0, QString(), u"Adulti"_s, txtSumGuests_Adults, false);
    riga(1, u"+"_s, u"Minori"_s, txtSumGuests_Minors, false);
    riga(2, u"+"_s, u"Stima ospiti non registrati"_s, txtSumGuests_NotSpecified, false);
    auto* linea = new QFrame(somma);
    linea->setFrameShape(QFrame::HLine);
    g->addWidget(linea, 3, 0, 1, 3);
    riga(4, u"="_s, u"Totale ospiti"_s, txtSumGuests_Total, true);
    // The caption column takes the spare width, which pushes the values to the right edge.
    g->setColumnStretch(1, 1);
    auto* sommaRiga = new QHBoxLayout();
    sommaRiga->addStretch(1);
    somma->setMinimumWidth(360);
    sommaRiga->addWidget(somma);
    sommaRiga->addStretch(1);
    v->addLayout(sommaRiga);

    // The notice.
    Text_NotRegisteredGuests_Description = Testo(body, QString(), 13);
    Text_NotRegisteredGuests_Description->setWordWrap(true);
    Text_NotRegisteredGuests_Description->setAlignment(Qt::AlignCenter);
    v->addWidget(Text_NotRegisteredGuests_Description);
    auto* domanda = new QHBoxLayout();
    Text_NotRegisteredGuests_AddEstimate = Testo(
        body,
        u"Includi nel conteggio un (1) ospite per ciascuna prenotazione registrata senza indicare il numero di ospiti ?"_s, 13);
    Text_NotRegisteredGuests_AddEstimate->setWordWrap(true);
    Switch_NotRegisteredGuests_AddEstimate = new QCheckBox(body);
    Switch_NotRegisteredGuests_AddEstimate->setObjectName(u"Switch_NotRegisteredGuests_AddEstimate"_s);
    domanda->addWidget(Text_NotRegisteredGuests_AddEstimate, 1);
    domanda->addWidget(Switch_NotRegisteredGuests_AddEstimate);
    v->addLayout(domanda);
    connect(Switch_NotRegisteredGuests_AddEstimate, &QCheckBox::toggled, this, [this](bool a_on) {
        // toggled also fires when Refresh calls setChecked; without this guard that would write
        // back to the model and start a second Refresh inside the first.
        if (FRiempiendo) return;
        FModel.SetEstimateSwitchOn(a_on);
        // Everything is read again and not just the switch, because the model's sums and pie may
        // change with the estimate.
        Refresh();
    });

    Chart1 = TPieSeriesDataAdapter::NuovoGrafico(true);
    // The view takes ownership of the chart, so Chart1 is valid just as long as ChartView1.
    ChartView1 = new QChartView(Chart1, body);
    ChartView1->setRenderHint(QPainter::Antialiasing);
    ChartView1->setBackgroundBrush(Qt::white);
    ChartView1->setMinimumHeight(300);
    // Mouse events pass through to what lies beneath, so the wheel over the pie can still scroll
    // the page.
    ChartView1->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->addWidget(ChartView1, 1);
    // Has to stay last: Refresh uses the label, switch and chart pointers without checking them.
    Refresh();
}

QPieSeries* TFrame_Stat_GuestsCount_SingleDay::Series1() const { return TPieSeriesDataAdapter::Serie(Chart1); }

void TFrame_Stat_GuestsCount_SingleDay::Refresh() {
    // Raised until the end of the method to mute the switch's handler; an early return in between
    // would leave the switch dead to the user.
    FRiempiendo = true;
    txtGuestsCountSectionTitle->setText(FModel.TitleText());
    txtGuestsCountAdults->setText(FModel.AdultsText());
    txtGuestsCountMinors->setText(FModel.MinorsText());
    txtGuestsCountChildren->setText(FModel.ChildrenText());
    txtSumGuests_Adults->setText(FModel.SumAdultsText());
    txtSumGuests_Minors->setText(FModel.SumMinorsText());
    txtSumGuests_NotSpecified->setText(FModel.SumNotSpecifiedText());
    txtSumGuests_Total->setText(FModel.SumTotalText());
    Text_NotRegisteredGuests_Description->setText(FModel.NoticeDescriptionText());
    Text_NotRegisteredGuests_AddEstimate->setVisible(FModel.EstimateSwitchVisible());
    Switch_NotRegisteredGuests_AddEstimate->setVisible(FModel.EstimateSwitchVisible());
    Switch_NotRegisteredGuests_AddEstimate->setEnabled(FModel.EstimateSwitchEnabled());
    // A disabled switch also lets mouse events through to the body instead of receiving them.
    Switch_NotRegisteredGuests_AddEstimate->setAttribute(Qt::WA_TransparentForMouseEvents, !FModel.EstimateSwitchEnabled());
    // May emit toggled, which is why FRiempiendo must still be true here.
    Switch_NotRegisteredGuests_AddEstimate->setChecked(FModel.EstimateSwitchOn());
    // The object returned by PieItems() lives until the end of this statement, long enough for
    // Prepare to copy the items out; the raw pointer must not be stored.
    TPieSeriesDataAdapter::Prepare(Series1(), FModel.PieItems().get());
    FRiempiendo = false;
}

// ---------------------------------------------------------------------------------------------
// The view with the tool bar

TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar::TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar(QWidget* AOwner)
    : QWidget(AOwner), FHost(std::make_unique<TStat_GuestsCount_SingleDay_Host>()) {
    setObjectName(u"Frame_Stat_GuestsCount_SingleDay_SelectDateToolbar"_s);
    QVBoxLayout* v = nullptr;
    // Called by its qualified name because this class derives from QWidget and not from the base
    // that offers it. It sets v and FView_SelectDateButtons, and the section it returns is given a
    // white background.
    TFrame_Stat_SingleDay_Base::SezioneDelGiorno(this, v, FHost->Toolbar(), FView_SelectDateButtons)
        ->setStyleSheet(u"#lySectionTop{background:#FFFFFF;}"_s);
    // The grid refers to a model inside FHost, so replacing FHost would leave it reading a
    // destroyed object.
    FViewGrid = new TFrame_Stat_GuestsCount_SingleDay(FHost->View(), this);
    v->addWidget(FViewGrid, 1);
    lyToolbarBottom = TFrame_Stat_SingleDay_Base::BarraInferiore(this, v, btnOpenInExcel);
    // Refreshes the grid as well as the buttons: no callback delivers the new day's numbers later,
    // so they have to be read here.
    FView_SelectDateButtons->OnAfterPress = [this] { Refresh(); };
}

TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar::~TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar() = default;

void TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar::Prepare(
    const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat, TDateTime ADay) {
    // Comes before Refresh, which would otherwise show the previous day's counts again.
    FHost->Prepare(ABeachId, std::move(AStat), ADay);
    Refresh();
}

void TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar::Refresh() {
    FView_SelectDateButtons->Refresh();
    FViewGrid->Refresh();
}
