/*
 * Draws the guest and resource statistics as pie charts with their figures beside them. The first
 * frame shows one day's guests in two halves, the head counts by age and the composition by kind
 * of party, each filled by its own update method. The second shows three titled pies for the
 * resources picked from a usage table. The numbers, slices and colours come from
 * TStat_RecuperaOspiti; the code here only places and writes them. Every chart is created with one
 * pie series that stays in place, and updates replace only its slices.
 */
#include "UI/Pagamenti/Frame_Stat_DA_FARE_RECUPERA_Unit.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Modelli/Statistiche/Stat_RecuperaOspiti_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Stat_DA_FARE_RECUPERA_Unit_detail {

// The empty pie series goes in at once and the chart owns it. Serie counts on it being the first
// series, so nothing else should be added ahead of it.
QChart* NuovoGrafico(bool a_legenda) {
    auto* c = new QChart();
    c->addSeries(new QPieSeries(c));
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(2, 2, 2, 2));
    c->legend()->setVisible(a_legenda);
    c->legend()->setAlignment(Qt::AlignBottom);
    return c;
}

// The view takes ownership of the chart and the parent widget owns the view, so the chart pointers
// kept by the frames are never deleted by them.
QChartView* Vista(QChart* a_chart, QWidget* a_parent, int a_h) {
    auto* v = new QChartView(a_chart, a_parent);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(a_h);
    return v;
}

// The cast is unchecked and holds only for charts made by NuovoGrafico, whose first series is a
// pie. A null chart or one without series gives null, which Riempi and both iClear methods accept.
QPieSeries* Serie(QChart* a_chart) {
    return a_chart && !a_chart->series().isEmpty() ? static_cast<QPieSeries*>(a_chart->series().first()) : nullptr;
}

// Replaces the slices and keeps the series: clear deletes the old slices, so no slice pointer may
// be held across an update. An empty list leaves an empty pie.
void Riempi(QPieSeries* a_s, const QList<TStat_Fetta>& a_fette) {
    if (!a_s) return;
    a_s->clear();
    for (const TStat_Fetta& f : a_fette) {
        QPieSlice* slice = a_s->append(f.Etichetta, f.Valore);
        // A colour without opacity leaves the slice the chart theme's own colour.
        if (qAlpha(f.Colore) != 0) slice->setColor(QColor::fromRgba(f.Colore));
        // Hides the text around the pie only; the label still names the slice in the legend of
        // charts that show one.
        slice->setLabelVisible(false);
    }
}

QLabel* Testo(const QString& a_t, int a_size, bool a_bold, QWidget* a_parent) {
    auto* l = new QLabel(a_t, a_parent);
    QFont f = l->font();
    f.setPointSize(a_size);
    f.setBold(a_bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace Frame_Stat_DA_FARE_RECUPERA_Unit_detail

namespace SDFR_D = Frame_Stat_DA_FARE_RECUPERA_Unit_detail;

TFrame_Stat_DA_FARE_RECUPERA_OSPITI::TFrame_Stat_DA_FARE_RECUPERA_OSPITI(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Stat_DA_FARE_RECUPERA_OSPITI"_s);
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // rule names the object, so it does not spread to the child widgets and depends on the object
    // name set above.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Stat_DA_FARE_RECUPERA_OSPITI{background:#FFFFFF;}"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // The body follows the width of the scroll area; when the minimum heights of the charts need
    // more room than there is, it scrolls instead of squeezing them.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(scroll);
    auto* body = new QWidget(scroll);
    scroll->setWidget(body);
    auto* l = new QVBoxLayout(body);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(10);

    // Totals: three tiles, then the chart and its heading.
    auto* tiles = new QHBoxLayout();
    // The label arguments are references to the frame's member pointers, so each call creates the
    // widgets and also sets the members that the update methods write to later.
    auto tile = [&](QLabel*& a_value, QLabel*& a_label, const QString& a_text) {
        auto* t = new QWidget(body);
        t->setObjectName(u"tile"_s);
        t->setAttribute(Qt::WA_StyledBackground, true);
        // The rule is tied to the object name so that the border and rounding apply to the tile
        // and are not repeated on the two labels inside it.
        t->setStyleSheet(u"#tile{background:#F4F8FB; border:1px solid #DCE6EE; border-radius:8px;}"_s);
        auto* tl = new QVBoxLayout(t);
        a_value = SDFR_D::Testo(QString(), 24, true, t);
        a_label = SDFR_D::Testo(a_text, 14, false, t);
        tl->addWidget(a_value);
        tl->addWidget(a_label);
        tiles->addWidget(t);
    };
    tile(txtPersoneTotali_Adulti_Valore, txtPersoneTotali_Adulti, u"ADULTI"_s);
    tile(txtPersoneTotali_Minori_Valore, txtPersoneTotali_Minori, u"MINORI"_s);
    tile(txtPersoneTotali_Children_Valore, txtPersoneTotali_Children, u"BAMBINI"_s);
    l->addLayout(tiles);
    ChartPersoneTotali = SDFR_D::NuovoGrafico(true);
    ChartPersoneTotali->setAnimationOptions(QChart::NoAnimation);
    l->addWidget(SDFR_D::Vista(ChartPersoneTotali, body, 240));
    l->addWidget(SDFR_D::Testo(u"Conteggio Ospiti"_s, 15, true, body));

    // Composition: the chart, its heading and four legend rows.
    ChartSpazi_Gruppi = SDFR_D::NuovoGrafico(false);
    l->addWidget(SDFR_D::Vista(ChartSpazi_Gruppi, body, 220));
    txtComposizione = SDFR_D::Testo(u"Composizione"_s, 15, true, body);
    l->addWidget(txtComposizione);
    auto* legend = new QGridLayout();
    auto row = [&](int a_r, QLabel*& a_label, const QString& a_text, uint32_t a_colour, QLabel*& a_value) {
        a_label = new QLabel(a_text, body);
        auto* swatch = new QWidget(body);
        swatch->setFixedSize(28, 16);
        swatch->setAttribute(Qt::WA_StyledBackground, true);
        // name() gives only red, green and blue, so the opacity is dropped: 0x80FF0000 would
        // become #ff0000, a solid swatch.
        swatch->setStyleSheet(u"background:"_s + QColor::fromRgba(a_colour).name() + u"; border-radius:3px;"_s);
        a_value = new QLabel(body);
        a_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        legend->addWidget(a_label, a_r, 0);
        legend->addWidget(swatch, a_r, 1);
        legend->addWidget(a_value, a_r, 2);
    };
    // The swatches use the colour constants of TStat_RecuperaOspiti, the class that also supplies
    // the slices of the pie above. A legend colour is therefore changed there, not here.
    row(0, txtCompSingoli, u"Singoli"_s, TStat_RecuperaOspiti::kSingoli, txtSingoliValore);
    row(1, txtCompCoppie, u"Coppie"_s, TStat_RecuperaOspiti::kCoppie, txtCoppieValore);
    row(2, txtCompFamiglie, u"Famiglie"_s, TStat_RecuperaOspiti::kFamiglie, txtFamiglieValore);
    row(3, txtCompGruppi, u"Gruppi"_s, TStat_RecuperaOspiti::kGruppi, txtGruppiValore);
    l->addLayout(legend);
    l->addStretch(1);
}

QPieSeries* TFrame_Stat_DA_FARE_RECUPERA_OSPITI::SeriesPersoneTotali() const { return SDFR_D::Serie(ChartPersoneTotali); }
QPieSeries* TFrame_Stat_DA_FARE_RECUPERA_OSPITI::SeriesComposizione() const { return SDFR_D::Serie(ChartSpazi_Gruppi); }

// Replaces the Italian texts given in the constructor with those of the text table, and can be run
// again at any time since it touches no figures.
void TFrame_Stat_DA_FARE_RECUPERA_OSPITI::Translate() {
    txtPersoneTotali_Adulti->setText(TTraduci::Id(715));
    txtPersoneTotali_Minori->setText(TTraduci::Id(716));
    txtComposizione->setText(TTraduci::Id(719));
    txtCompSingoli->setText(TTraduci::Id(720));
    txtCompCoppie->setText(TTraduci::Id(721));
    txtCompFamiglie->setText(TTraduci::Id(722));
    txtCompGruppi->setText(TTraduci::Id(723));
}

void TFrame_Stat_DA_FARE_RECUPERA_OSPITI::iClear() {
    for (QLabel* l : {txtPersoneTotali_Adulti_Valore, txtPersoneTotali_Minori_Valore, txtSingoliValore, txtCoppieValore,
                      txtFamiglieValore, txtGruppiValore})
        l->clear();
    // Only the slices go; the series stays in the chart, so the next iUpdate can fill it again.
    if (QPieSeries* s = SeriesComposizione()) s->clear();
}

// Fills the composition half: the four legend values and their pie. The head counts are left to
// iUpdate2, so a full refresh of the frame needs both calls.
void TFrame_Stat_DA_FARE_RECUPERA_OSPITI::iUpdate(const TBookings_Equipments_Spots_SumPerDayList* ASource, TDateTime ADay) {
    std::unique_ptr<TBookingsSum_ForPeriod> s = TStat_RecuperaOspiti::SommeDelGiorno(ASource, ADay);
    // With no sums for the day the frame is left as it was, so the previous figures stay on screen
    // unless iClear was called first.
    if (!s) return;
    txtSingoliValore->setText(QString::number(s->TotaleOspiteTipo_Singoli()));
    txtCoppieValore->setText(QString::number(s->TotaleOspiteTipo_Coppie()));
    txtFamiglieValore->setText(QString::number(s->TotaleOspiteTipo_Famiglie()));
    // The groups figure is worked out by TStat_RecuperaOspiti from the day's sums, while the other
    // three are totals read directly.
    txtGruppiValore->setText(QString::number(TStat_RecuperaOspiti::Gruppi(*s)));
    SDFR_D::Riempi(SeriesComposizione(), TStat_RecuperaOspiti::Composizione(*s));
}

// Fills the head count half and asks for the day's sums again by itself, so it does not depend on
// iUpdate having run, nor on the order of the two. The sums object belongs to this call and is
// freed on return.
void TFrame_Stat_DA_FARE_RECUPERA_OSPITI::iUpdate2(const TBookings_Equipments_Spots_SumPerDayList* ASource, TDateTime ADay) {
    std::unique_ptr<TBookingsSum_ForPeriod> s = TStat_RecuperaOspiti::SommeDelGiorno(ASource, ADay);
    if (!s) return;
    txtPersoneTotali_Adulti_Valore->setText(QString::number(s->TotaleAdulti()));
    txtPersoneTotali_Minori_Valore->setText(QString::number(s->TotaleMinori()));
    txtPersoneTotali_Children_Valore->setText(QString::number(s->TotaleBambini()));
    SDFR_D::Riempi(SeriesPersoneTotali(), TStat_RecuperaOspiti::Conteggi(*s));
}

TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI{background:#FFFFFF;}"_s);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    // Builds one column, a title over its pie, and sets the two member pointers through the
    // reference arguments. The title text is only a starting value, replaced at the first update.
    auto block = [&](QLabel*& a_title, QChart*& a_chart) {
        auto* b = new QWidget(this);
        auto* bl = new QVBoxLayout(b);
        bl->setContentsMargins(0, 0, 0, 0);
        a_title = SDFR_D::Testo(u"Ombrelloni"_s, 14, true, b);
        a_title->setWordWrap(false);
        a_chart = SDFR_D::NuovoGrafico(false);
        bl->addWidget(a_title);
        bl->addWidget(SDFR_D::Vista(a_chart, b, 180), 1);
        // The same stretch for each block keeps the three columns sharing the width evenly.
        l->addWidget(b, 1);
    };
    block(txtRisorsa1Titolo, ChartRisorsa1);
    block(txtRisorsa2Titolo, ChartRisorsa2);
    block(txtRisorsa3Titolo, ChartRisorsa3);
}

QPieSeries* TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::Series(QChart* AChart) { return SDFR_D::Serie(AChart); }

void TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::iClear() {
    for (QLabel* t : {txtRisorsa1Titolo, txtRisorsa2Titolo, txtRisorsa3Titolo}) t->clear();
    for (QChart* c : {ChartRisorsa1, ChartRisorsa2, ChartRisorsa3})
        if (QPieSeries* s = Series(c)) s->clear();
}

// Shares out the ids chosen by PrimeTreRisorse over the three panels, in the order returned.
void TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::Internal_TabRisorse_ChartInAlto_Aggiorna(const TRisorse* AResources,
                                                                                              const QHash<QString, int32_t>& AUsage) {
    const QStringList ids = TStat_RecuperaOspiti::PrimeTreRisorse(AUsage);
    // The two arrays run in parallel: a title and a chart with the same index belong to the same
    // block.
    QLabel* titles[] = {txtRisorsa1Titolo, txtRisorsa2Titolo, txtRisorsa3Titolo};
    QChart* charts[] = {ChartRisorsa1, ChartRisorsa2, ChartRisorsa3};
    // All three panels are rewritten each time, even with fewer ids. With two ids, the third panel
    // gets an empty id instead of keeping the resource of the previous update.
    for (int i = 0; i < 3; ++i)
        Internal_TabRisorse_ChartInAlto_ImpostaChart(AResources, AUsage, i < ids.size() ? ids[i] : QString(), titles[i], charts[i]);
}

void TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI::Internal_TabRisorse_ChartInAlto_ImpostaChart(
    const TRisorse* AResources, const QHash<QString, int32_t>& AUsage, const QString& AId, QLabel* ATitle, QChart* AChart) {
    // Title and slices start empty, so whatever Risorsa leaves unset shows as a blank title or an
    // empty pie, not as old content.
    QString title;
    QList<TStat_Fetta> slices;
    TStat_RecuperaOspiti::Risorsa(AResources, AUsage, AId, title, slices);
    if (ATitle) ATitle->setText(title);
    SDFR_D::Riempi(Series(AChart), slices);
}
