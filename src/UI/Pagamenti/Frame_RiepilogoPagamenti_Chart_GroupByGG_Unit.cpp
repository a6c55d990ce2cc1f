/*
 * Draws the rows of a payments summary as bars and lines over a shared day axis. Aggiorna and
 * Clear change FModel and then call Disegna, which throws away the series and axes on the chart
 * and builds new ones from the model. The chart and its view are created once in the constructor
 * and live as long as the frame. The view subclass handles zoom and panning by itself, without
 * touching the model.
 */
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Chart_GroupByGG_Unit.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_RiepilogoPagamenti_Chart_Unit_detail {
// Wheel zoom and horizontal panning with the left button.
class TChartView : public QChartView {
public:
    using QChartView::QChartView;

protected:
    void wheelEvent(QWheelEvent* a_e) override {
        // The two factors are reciprocal, so one step up and one step down bring the chart back to
        // its former scale.
        if (chart()) chart()->zoom(a_e->angleDelta().y() > 0 ? 1.1 : 1 / 1.1);
        // Accepting the event keeps it from going on to a parent widget, which might scroll as
        // well.
        a_e->accept();
    }
    void mousePressEvent(QMouseEvent* a_e) override {
        FLast = a_e->position();
        FDrag = a_e->button() == Qt::LeftButton;
        QChartView::mousePressEvent(a_e);
    }
    void mouseMoveEvent(QMouseEvent* a_e) override {
        if (FDrag && chart()) {
            // A drag from x 100 to x 110 scrolls by -10: the visible range moves left and the
            // drawing follows the pointer. FLast is then moved on, so each event adds just its own
            // step.
            chart()->scroll(FLast.x() - a_e->position().x(), 0);
            FLast = a_e->position();
        }
        QChartView::mouseMoveEvent(a_e);
    }
    void mouseReleaseEvent(QMouseEvent* a_e) override {
        FDrag = false;
        QChartView::mouseReleaseEvent(a_e);
    }

private:
    QPointF FLast;
    bool FDrag = false;
};
}  // namespace Frame_RiepilogoPagamenti_Chart_Unit_detail

TFrame_RiepilogoPagamenti_Chart_GroupByGG::TFrame_RiepilogoPagamenti_Chart_GroupByGG(QWidget* a_owner) : QWidget(a_owner) {
    resize(697, 615);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FChart = new QChart();
    FChart->legend()->setAlignment(Qt::AlignBottom);
    FChart->legend()->setBrush(QColor::fromRgba(0xFFA0D1FFu));
    FChart->legend()->setPen(QColor::fromRgba(0xFFA0D1FFu));
    FChart->legend()->setBackgroundVisible(true);
    FChart->legend()->setLabelColor(Qt::black);
    FChart->legend()->setVisible(true);
    FChart->setTheme(QChart::ChartThemeLight);
    // The view takes ownership of the chart, so FChart needs no delete of its own.
    FView = new Frame_RiepilogoPagamenti_Chart_Unit_detail::TChartView(FChart, this);
    FView->setRenderHint(QPainter::Antialiasing, false);
    l->addWidget(FView);
    Disegna();
}

TFrame_RiepilogoPagamenti_Chart_GroupByGG::~TFrame_RiepilogoPagamenti_Chart_GroupByGG() = default;

void TFrame_RiepilogoPagamenti_Chart_GroupByGG::Clear() {
    FModel.Clear();
    Disegna();
}

void TFrame_RiepilogoPagamenti_Chart_GroupByGG::Aggiorna(const QList<TRiepilogoPagamenti_Item*>& a_items) {
    FModel.Aggiorna(a_items);
    Disegna();
}

void TFrame_RiepilogoPagamenti_Chart_GroupByGG::Disegna() {
    FChart->removeAllSeries();
    // Series go before axes, so no series is still attached to an axis being deleted. removeAxis
    // hands the axis back to the caller, hence the delete; axes() returns a separate list, which
    // the removals don't disturb.
    for (QAbstractAxis* a : FChart->axes()) {
        FChart->removeAxis(a);
        delete a;
    }
    const auto& serie = FModel.Serie();
    // The days on a category axis: the bars and the lines share it, one category per day.
    QStringList giorni;
    // The labels come from the first series alone, so the other series must hold the same days in
    // the same order.
    if (!serie.isEmpty())
        for (const auto& p : serie[0].Punti) giorni << FormatDateTime(u"dd mmm"_s, p.X);
    auto* axisX = new QBarCategoryAxis();
    axisX->append(giorni);
    axisX->setLineVisible(false);
    axisX->setLabelsVisible(true);
    axisX->setLabelsColor(Qt::black);
    auto* axisY = new QValueAxis();
    axisY->setLineVisible(false);
    FChart->addAxis(axisX, Qt::AlignBottom);
    FChart->addAxis(axisY, Qt::AlignLeft);
    double max = 0;
    for (int s = 0; s < serie.size(); ++s) {
        const auto& sr = serie[s];
        if (sr.Barre) {
            auto* set = new QBarSet(sr.Titolo);
            for (const auto& p : sr.Punti) {
                *set << p.Y;
                max = std::max(max, p.Y);
            }
            auto* bars = new QBarSeries();
            bars->setBarWidth(0.2);
            bars->append(set);
            bars->setName(sr.Titolo);
            // A series has to be in the chart before it can be attached to axes that belong to
            // that chart.
            FChart->addSeries(bars);
            bars->attachAxis(axisX);
            bars->attachAxis(axisY);
        } else {
            auto* line = new QLineSeries();
            line->setName(sr.Titolo);
            line->setPointsVisible(true);
            // A Colore of 0 leaves the line with the colour the chart theme gives it.
            if (sr.Colore) line->setColor(QColor::fromRgba(sr.Colore));
            for (int i = 0; i < sr.Punti.size(); ++i) {
                // On a category axis the category at index i is centred on x = i, so the third
                // day's point has x 2 and falls on the third bar.
                line->append(i, sr.Punti[i].Y);
                max = std::max(max, sr.Punti[i].Y);
            }
            FChart->addSeries(line);
            line->attachAxis(axisX);
            line->attachAxis(axisY);
        }
    }
    // The top gets 10 percent of air: a maximum of 200 gives an axis from 0 to 220. With no
    // points, or none above zero, the axis runs from 0 to 1 instead of having no height.
    axisY->setRange(0, max > 0 ? max * 1.1 : 1);
}

void TFrame_RiepilogoPagamenti_Chart_GroupByGG::PrimaDiChiamareFree() { setParent(nullptr); }
