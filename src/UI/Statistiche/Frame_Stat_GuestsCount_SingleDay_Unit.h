#pragma once
// The guests count of one day: three counters (adults, minors, children), the sum with the
// estimate for bookings registered without guest numbers, the notice with its switch, and the
// pie; and the view that puts the single-date tool bar over it. They show the view model and
// the host of the core and forward the switch and the tool bar.

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Statistiche/GuestsCount_SingleDay_ViewModel_Unit.h"

class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QPushButton;
class TBookings_Equipments_Spots_SumPerDayList;
class TFrame_Stat_ToolbarTop_SelectSingleDateButtons;

// Loads slices into a pie series: cleared, then one slice per item in order (value, label,
// colour); null items only clear it; nothing without a series.
struct TPieSeriesDataAdapter {
    static void Prepare(QPieSeries* ASeries, const IPieSeriesDataItems* AItems);
    static void Prepare(QPieSeries* ASeries, const QList<TPieSeriesDataItem>& AItems);
    // A chart with one pie series: no legend, no title, transparent, marks size 13 on #FFE1FFF0.
    static QChart* NuovoGrafico(bool ALabels);
    static QPieSeries* Serie(QChart* AChart);
};

class TFrame_Stat_GuestsCount_SingleDay : public QWidget {
public:
    explicit TFrame_Stat_GuestsCount_SingleDay(TGuestsCount_SingleDay_ViewModel& AModel, QWidget* AOwner);
    // Copies the model into the controls.
    void Refresh();
    QPieSeries* Series1() const;

    QLabel* txtGuestsCountSectionTitle = nullptr;
    QLabel* txtGuestsCountAdults = nullptr;
    QLabel* txtGuestsCountMinors = nullptr;
    QLabel* txtGuestsCountChildren = nullptr;
    QLabel* txtSumGuests_Adults = nullptr;
    QLabel* txtSumGuests_Minors = nullptr;
    QLabel* txtSumGuests_NotSpecified = nullptr;
    QLabel* txtSumGuests_Total = nullptr;
    QLabel* Text_NotRegisteredGuests_Description = nullptr;
    QLabel* Text_NotRegisteredGuests_AddEstimate = nullptr;
    QCheckBox* Switch_NotRegisteredGuests_AddEstimate = nullptr;
    QChart* Chart1 = nullptr;
    QChartView* ChartView1 = nullptr;

private:
    TGuestsCount_SingleDay_ViewModel& FModel;
    bool FRiempiendo = false;
};

class TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar : public QWidget {
public:
    explicit TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar(QWidget* AOwner);
    ~TFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar() override;
    // Main thread only; a null statistics object shows the state without data.
    void Prepare(const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                 TDateTime ADay);
    TStat_GuestsCount_SingleDay_Host& Host() { return *FHost; }

    TFrame_Stat_ToolbarTop_SelectSingleDateButtons* FView_SelectDateButtons = nullptr;
    TFrame_Stat_GuestsCount_SingleDay* FViewGrid = nullptr;
    QWidget* lyToolbarBottom = nullptr;
    QPushButton* btnOpenInExcel = nullptr;

private:
    void Refresh();
    std::unique_ptr<TStat_GuestsCount_SingleDay_Host> FHost;
};
