#pragma once
// The free and busy spots of a beach on one day: every spot, free or with each booking that
// holds it that day (dates, days, guest with telephone and e-mail, package, the equipment on the
// spot), with the spot's icon free or busy; and the view that puts the single-date tool bar over
// the grid. The rows are built on a pool task; only the newest day's rows reach the grid.

#include <QString>
#include <QWidget>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "UI/Statistiche/Frame_Stat_SingleDay_Base_Unit.h"

class QPushButton;
class QTableWidget;
class TBookings_Equipments_Spots_SumPerDayList;
class TStat_AvailableAndBusySpots_GridVM;
class TStat_AvailableAndBusySpots_Host;

class TFrame_Stat_AvailableAndBusySpots_Grid : public QWidget {
public:
    explicit TFrame_Stat_AvailableAndBusySpots_Grid(QWidget* AOwner);
    // Fills the grid (null empties it).
    void Fill(const TStat_AvailableAndBusySpots_GridVM* ARows);
    // Left and right padding of a header section, in pixels.
    static constexpr int kHeaderPadding = 4;
    QTableWidget* sg = nullptr;
};

class TFrame_Stat_AvailableAndBusySpots : public TFrame_Stat_SingleDay_Base {
public:
    explicit TFrame_Stat_AvailableAndBusySpots(QWidget* AOwner);
    ~TFrame_Stat_AvailableAndBusySpots() override;
    // Main thread only.
    void Prepare(const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                 TDateTime ADay);
    TStat_AvailableAndBusySpots_Host& Host() { return *FHost; }

    TFrame_Stat_AvailableAndBusySpots_Grid* FViewGrid = nullptr;
    QPushButton* btnOpenInExcel = nullptr;

private:
    std::unique_ptr<TStat_AvailableAndBusySpots_Host> FHost;
};
