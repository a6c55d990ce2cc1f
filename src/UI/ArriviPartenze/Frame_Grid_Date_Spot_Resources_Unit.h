#pragma once
// The rows of spots and their equipment day by day as a grid of twenty columns, narrowed by a
// search field and sorted by a header click (both on a pool task, only the newest one lands),
// and saved as a CSV file of the rows shown (whole or not at all; a failure names its reason).
// The rows list is shared with the host and never changes while shown. Main thread only.

#include <cstdint>

#include "UI/ArriviPartenze/Frame_Grid_Date_Base_Unit.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"

class QLineEdit;
class QTimer;

enum class TView_Grid_Date_Spot_Resources_ColumnId : uint8_t {
    vgdpr_cid_NotSpecified = 0,
    vgdpr_cid_ObservedDate = 1,
    vgdpr_cid_BeachName = 2,
    vgdpr_cid_SlotKind_Image = 3,
    vgdpr_cid_SlotKind = 4,
    vgdpr_cid_SlotCodeOrNumber = 5,
    vgdpr_cid_SlotPriceListRowNumber = 6,
    vgdpr_cid_SlotDayNofM = 7,
    vgdpr_cid_SlotResources = 8,
    vgdpr_cid_SlotResources_Code = 9,
    vgdpr_cid_SlotResourcesDiff_Code = 10,
    vgdpr_cid_Diff_EquipmentChanged = 11,
    vgdpr_cid_Diff_BookingChanged = 12,
    vgdpr_cid_SlotDateKind = 13,
    vgdpr_cid_SlotPacketName = 14,
    vgdpr_cid_GuestName = 15,
    vgdpr_cid_GuestRequests = 16,
    vgdpr_cid_GuestPhone = 17,
    vgdpr_cid_GuestEmail = 18,
    vgdpr_cid_BookingCode = 19,
};

namespace Frame_Grid_Date_Spot_Resources_Unit {
class TRowsTableModel;
using TRows = TFrame_Grid_Date_Rows<TGrid_Date_Spot_Resources_RowVMs, TGrid_Date_Spot_Resources_RowArray, TGrid_Date_Spot_Resources_OrderBy,
                                    TGrid_Date_Spot_Resources_OrderBy::gdsr_ob_None, TGrid_Date_Spot_Resources_OrderBy::gdsr_ob_ObservedDate>;
}  // namespace Frame_Grid_Date_Spot_Resources_Unit

class TFrame_Grid_Date_Spot_Resources : public Frame_Grid_Date_Spot_Resources_Unit::TRows {
public:
    explicit TFrame_Grid_Date_Spot_Resources(QWidget* AOwner = nullptr);
    ~TFrame_Grid_Date_Spot_Resources() override;

    void RemoveFocus() override;
    void Translate();
    void PrimaDiChiamareFree() override;

    // Filter and sort on a task; the newest request lands.
    void Refresh() override;
    // Asks for the file, then writes the rows shown on a task.
    void SaveAsCSV();

    TView_Grid_Date_Spot_Resources_State ViewState() const { return GridViewState(); }
    QString HeaderText(int AColumn) const;
    static int ColumnCount();

    QLineEdit* edtFilterText = nullptr;
    QLabel* txtDiffInfo = nullptr;
    QPushButton* btnSaveAsCSV = nullptr;
    QTimer* TimerFilterText = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    TGrid_Date_Spot_Resources_OrderBy ColumnOrder(int AColumn) const override;
    void SetModelRows(TGrid_Date_Spot_Resources_RowArray ARows) override;
    void BeforeShowingRows() override;
    void AfterFill() override;

private:
    bool FFilterTextEnabled = false;
    int FSaveGridViewportPosition = 0;
    bool FNeedRestoreGridViewportPosition = false;
    Frame_Grid_Date_Spot_Resources_Unit::TRowsTableModel* FModel = nullptr;
};
