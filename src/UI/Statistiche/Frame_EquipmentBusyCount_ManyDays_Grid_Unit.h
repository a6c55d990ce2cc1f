#pragma once
// The inventory calendar: one row per equipment item (the names stay on the left while the days
// scroll), one column per day of the statistics period with an empty column before each new
// month, day headers with month, day and weekday (weekends marked), and three toggles for what
// a cell shows: in use, available or inventory. The cells are looked up in the view model at
// paint time, so a toggle only repaints; the columns are rebuilt only when the period changes.

#include <QList>
#include <QWidget>
#include <memory>

#include "Modelli/Statistiche/View_EquipmentsBusyCount_ManyDays_Grid_VM_Unit.h"

class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class TBookings_Equipments_Spots_SumPerDayList;
class TRisorsa;

class TFrame_EquipmentBusyCount_ManyDays_Grid : public QWidget {
public:
    explicit TFrame_EquipmentBusyCount_ManyDays_Grid(QWidget* AOwner);
    ~TFrame_EquipmentBusyCount_ManyDays_Grid() override;

    // The statistics (kept alive here) and the project's equipment in name order.
    void Prepare(std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> AStat, const QList<TRisorsa*>& AEquipments);

    void btnCellValue_BusyQtyClick();
    void btnCellValue_AvailableQtyClick();
    void btnCellValue_InventoryQtyClick();
    // A click on a cell of the view at (row, column of the layout).
    void sgSelectCell(int ACol, int ARow);

    const TGridLayout* GridLayout() const { return FGridLayout.get(); }
    const TView_EquipmentsBusyCount_ManyDays_Grid_VM* GridVM() const { return FGridVM.get(); }
    const TEquipmentBusyCount_ManyDays_GridState& State() const { return FState; }
    // Layouts built since creation (a Prepare for the same period keeps it).
    int LayoutsBuilt() const { return FLayoutsBuilt; }

    QToolButton* btnCellValue_BusyQty = nullptr;
    QToolButton* btnCellValue_AvailableQty = nullptr;
    QToolButton* btnCellValue_InventoryQty = nullptr;
    QLabel* txtToolbarTop_CellContentButtons_Info = nullptr;
    QTableView* sg = nullptr;
    QPushButton* btnOpenInExcel = nullptr;

    class TModel;
    class THeader;

private:
    void SetValueKind(TDayCellValue AKind);
    void Pulsanti();

    TEquipmentBusyCount_ManyDays_GridState FState;
    std::shared_ptr<const TBookings_Equipments_Spots_SumPerDayList> FData;
    std::shared_ptr<const IEquipmentCache> FEquipmentCache;
    std::unique_ptr<TGridLayout> FGridLayout;
    std::unique_ptr<TView_EquipmentsBusyCount_ManyDays_Grid_VM> FGridVM;
    TModel* FModel = nullptr;
    int FLayoutsBuilt = 0;
};
