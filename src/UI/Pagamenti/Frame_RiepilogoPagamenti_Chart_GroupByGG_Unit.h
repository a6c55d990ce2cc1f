#pragma once
// The payments of a period as a chart: a bar per day with the day's receipts and one line per
// group of booking length, the legend at the bottom, wheel zoom and horizontal panning.

#include <QWidget>
#include <memory>

#include "Modelli/Pagamenti/RiepilogoPagamenti_Chart_Model_Unit.h"

class QChart;
class QChartView;
class TRiepilogoPagamenti_Item;

class TFrame_RiepilogoPagamenti_Chart_GroupByGG : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_RiepilogoPagamenti_Chart_GroupByGG(QWidget* a_owner);
    ~TFrame_RiepilogoPagamenti_Chart_GroupByGG() override;
    void Aggiorna(const QList<TRiepilogoPagamenti_Item*>& a_items);
    void Clear();
    void PrimaDiChiamareFree();

    const TRiepilogoPagamenti_Chart_Model& Model() const { return FModel; }
    QChart* ChartDetail_Days() const { return FChart; }

private:
    void Disegna();

    TRiepilogoPagamenti_Chart_Model FModel;
    QChartView* FView = nullptr;
    QChart* FChart = nullptr;
};
