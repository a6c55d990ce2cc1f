/*
 * Builds the payments chart page and fills its bar chart. The page is made once, with an empty
 * chart whose pointer goes back to the caller in the returned struct. That pointer is then passed
 * to the fill step, which empties the chart first, so it can be called again with new data. The
 * same style should go to both steps: the page reads the background from it, the fill reads the
 * bar and label colours.
 */
#include "UI/Pagamenti/GraficoPagamentiPerGiorno_Unit.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;

TGraficoPagamentiPerGiorno_Pagina GraficoPagamentiPerGiorno_CreaPagina(QWidget* a_parent,
                                                                       const TGraficoPagamentiPerGiorno_Stile& a_stile) {
    TGraficoPagamentiPerGiorno_Pagina p;
    p.Pagina = new QWidget(a_parent);
    p.Pagina->setObjectName(u"tiDetail"_s);
    p.Pagina->setAttribute(Qt::WA_StyledBackground, true);
    p.Pagina->setStyleSheet(u"#tiDetail{background:#565656;}"_s);
    auto* l = new QVBoxLayout(p.Pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* barra = new QWidget(p.Pagina);
    barra->setObjectName(u"tbDetail"_s);
    barra->setAttribute(Qt::WA_StyledBackground, true);
    barra->setStyleSheet(u"#tbDetail{background:#128AFF;} QLabel{color:white; font-weight:bold;}"_s);
    barra->setFixedHeight(50);
    auto* lBarra = new QHBoxLayout(barra);
    p.Indietro = new QPushButton(u"Indietro"_s, barra);
    p.Indietro->setFlat(true);
    p.Indietro->setStyleSheet(u"color:#FFD993;"_s);
    auto* titolo = new QLabel(u"Riepilogo"_s, barra);
    titolo->setAlignment(Qt::AlignCenter);
    lBarra->addWidget(p.Indietro);
    lBarra->addWidget(titolo, 1);
    // An empty space as wide as the back button balances it on the right, so the stretched title
    // is centred on the whole bar and not just on what the button leaves.
    lBarra->addSpacing(p.Indietro->sizeHint().width());
    l->addWidget(barra);
    p.Grafico = new QChart();
    p.Grafico->legend()->hide();
    p.Grafico->setBackgroundRoundness(0);
    if (a_stile.SfondoGrafico) p.Grafico->setBackgroundBrush(*a_stile.SfondoGrafico);
    auto* vista = new QChartView(p.Grafico, p.Pagina);  // owns the chart
    vista->setRenderHint(QPainter::Antialiasing);
    l->addWidget(vista, 1);
    return p;
}

void GraficoPagamentiPerGiorno_Svuota(QChart* a_grafico) {
    if (!a_grafico) return;
    a_grafico->removeAllSeries();
    // axes() returns a list by value, so removing axes inside the loop does not disturb it.
    // removeAxis hands the axis back to the caller, hence the delete; removeAllSeries has already
    // deleted the series with their bar sets.
    for (QAbstractAxis* a : a_grafico->axes()) {
        a_grafico->removeAxis(a);
        delete a;
    }
}

void GraficoPagamentiPerGiorno_Riempi(QChart* a_grafico, const QList<QPair<TDateTime, double>>& a_serie,
                                      const TGraficoPagamentiPerGiorno_Stile& a_stile) {
    if (!a_grafico) return;
    GraficoPagamentiPerGiorno_Svuota(a_grafico);
    auto* set = new QBarSet(u"Pagamenti"_s);
    if (a_stile.ColoreBarre) set->setColor(*a_stile.ColoreBarre);
    QStringList giorni;
    // Values and day names are appended in step: the n-th bar stands over the n-th category.
    for (const auto& [giorno, valore] : a_serie) {
        *set << valore;
        giorni << FormatDateTime(u"dd mmm"_s, giorno);
    }
    if (a_stile.EtichetteBianche) set->setLabelColor(Qt::white);
    auto* serie = new QBarSeries();
    // A bar takes a fifth of the width of its category.
    serie->setBarWidth(0.2);
    if (a_stile.EtichetteBianche) serie->setLabelsVisible(true);
    serie->append(set);
    a_grafico->addSeries(serie);
    auto* ax = new QBarCategoryAxis();
    ax->append(giorni);
    if (a_stile.EtichetteBianche) ax->setLabelsColor(Qt::white);
    a_grafico->addAxis(ax, Qt::AlignBottom);
    // An axis can be attached only once both it and the series belong to the chart, so addSeries
    // and addAxis come first.
    serie->attachAxis(ax);
    auto* ay = new QValueAxis();
    if (a_stile.EtichetteBianche)
        ay->setVisible(false);
    else
        ay->setLabelFormat(u"%.0f"_s);
    // Added and attached even when hidden, since it still scales the bars.
    a_grafico->addAxis(ay, Qt::AlignLeft);
    serie->attachAxis(ay);
}
