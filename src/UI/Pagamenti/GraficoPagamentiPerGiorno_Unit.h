#pragma once
// The payments-by-day chart page shared by the payments summary and the customers' main frame: a
// blue bar with "Indietro" and "Riepilogo" over a bar chart of the payments of each day.
#include <QColor>
#include <QList>
#include <QPair>
#include <optional>

#include "Foundation/TDateTime_Unit.h"

class QChart;
class QPushButton;
class QWidget;

struct TGraficoPagamentiPerGiorno_Pagina {
    QWidget* Pagina = nullptr;
    QPushButton* Indietro = nullptr;
    QChart* Grafico = nullptr;
};

// How the bars look: the summary colours its bars and shows the amounts on the axis; the customers'
// frame writes them in white over a grey chart.
struct TGraficoPagamentiPerGiorno_Stile {
    std::optional<QColor> SfondoGrafico;
    std::optional<QColor> ColoreBarre;
    bool EtichetteBianche = false;  // values on the bars and day names in white, no value axis
};

TGraficoPagamentiPerGiorno_Pagina GraficoPagamentiPerGiorno_CreaPagina(QWidget* a_parent,
                                                                       const TGraficoPagamentiPerGiorno_Stile& a_stile);
// Removes the series and the axes.
void GraficoPagamentiPerGiorno_Svuota(QChart* a_grafico);
// One bar a day ("dd mmm"), after emptying the chart.
void GraficoPagamentiPerGiorno_Riempi(QChart* a_grafico, const QList<QPair<TDateTime, double>>& a_serie,
                                      const TGraficoPagamentiPerGiorno_Stile& a_stile);
