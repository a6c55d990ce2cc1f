#pragma once
// The equipment count of one day: the grid of every equipment item with its inventory, the
// quantity in use that day and what is available, and the view that puts the single-date tool
// bar over it. The rows are built on a pool task at each change of day; only the newest day's
// rows reach the grid.

#include <QString>
#include <QWidget>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "UI/Statistiche/Frame_Stat_SingleDay_Base_Unit.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TBookings_Equipments_Spots_SumPerDayList;
class TEquipmentBusyCount_SingleDay_RowsVM;
class TEquipmentBusyCount_SingleDay_RowsVM_GridRowIndexHelper;
class TStat_EquipmentBusyCount_SingleDay_Host;

class TFrame_EquipmentBusyCount_SingleDay_Grid : public QWidget {
public:
    explicit TFrame_EquipmentBusyCount_SingleDay_Grid(QWidget* AOwner);
    ~TFrame_EquipmentBusyCount_SingleDay_Grid() override;
    // Null clears.
    void Prepare(const TEquipmentBusyCount_SingleDay_RowsVM* ARows);
    void Clear();

    QLabel* txtDates = nullptr;
    QTableWidget* sg = nullptr;
    TDateTime ObservedDate() const { return FObservedDate; }

private:
    TDateTime FObservedDate = 0;
    std::unique_ptr<TEquipmentBusyCount_SingleDay_RowsVM_GridRowIndexHelper> FEquipmentBusyCountRowsVMHelper;
};

class TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar : public TFrame_Stat_SingleDay_Base {
public:
    explicit TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar(QWidget* AOwner);
    ~TFrame_Stat_EquipmentBusyCount_SingleDay_SelectDateToolbar() override;
    // Main thread only.
    void Prepare(const QString& ABeachId, std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat,
                 TDateTime ADay);
    TStat_EquipmentBusyCount_SingleDay_Host& Host() { return *FHost; }

    TFrame_EquipmentBusyCount_SingleDay_Grid* FViewGrid = nullptr;
    QWidget* lyToolbarBottom = nullptr;
    QPushButton* btnOpenInExcel = nullptr;

private:
    std::unique_ptr<TStat_EquipmentBusyCount_SingleDay_Host> FHost;
};
