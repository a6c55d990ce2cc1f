#pragma once
// The rows of spots and their equipment day by day as a grid of twenty columns, narrowed by a
// search field and sorted by a header click (both on a pool task, only the newest one lands),
// and saved as a CSV file of the rows shown (whole or not at all; a failure names its reason).
// The rows list is shared with the host and never changes while shown. Main thread only.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Elenchi/Grid_Date_Spot_Resources_RowVM_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

enum class TView_Grid_Date_Spot_Resources_State : uint8_t {
    vgdsrs_NonAggiornato = 0,
    vgdsrs_AggiornamentoInCorso = 1,
    vgdsrs_Aggiornato = 2,
    vgdsrs_Aggiornato_NoData = 3,
};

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
}

class TFrame_Grid_Date_Spot_Resources : public QWidget {
public:
    explicit TFrame_Grid_Date_Spot_Resources(QWidget* AOwner = nullptr);
    ~TFrame_Grid_Date_Spot_Resources() override;

    void Prepare(std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> ARowVMs);
    void Clear();
    void SetViewState_NotPrepared(const QString& AText);
    void SetViewState_Preparing();
    void SetViewState_NoData(const QString& AText);
    void SetTitle(const QString& AText);
    void HideToolbars();
    void RemoveFocus();
    void Translate();
    void PrimaDiChiamareFree();

    // A header click on that grid column: same order flips, another sorts ascending.
    void HeaderClick(int AColumn);
    // Filter and sort on a task; the newest request lands.
    void Refresh();
    // Asks for the file, then writes the rows shown on a task.
    void SaveAsCSV();

    TView_Grid_Date_Spot_Resources_State ViewState() const { return FViewState; }
    TGrid_Date_Spot_Resources_OrderBy OrderBy() const { return FOrderBy; }
    bool OrderBy_ASC() const { return FOrderBy_ASC; }
    const TGrid_Date_Spot_Resources_RowArray& SortedArray() const { return FSortedArray; }
    bool RefreshRunning() const { return FRefreshRunning; }
    QString CellText(int ARow, int AColumn) const;
    QString HeaderText(int AColumn) const;
    QString OverlayText() const;
    static int ColumnCount();

    std::function<void(const QString&)> FShowMessage;

    QLabel* txtTitle = nullptr;
    QWidget* rTitle = nullptr;
    QWidget* rToolbarFilter = nullptr;
    QLineEdit* edtFilterText = nullptr;
    QLabel* txtDiffInfo = nullptr;
    QTableView* sgDetail = nullptr;
    QWidget* rToobarBottom = nullptr;
    QLabel* txtRowCount_FilterInfo = nullptr;
    QPushButton* btnSaveAsCSV = nullptr;
    QLabel* rOpaque = nullptr;
    QTimer* TimerFilterText = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SetViewState(TView_Grid_Date_Spot_Resources_State AState);
    void Fill(TGrid_Date_Spot_Resources_RowArray AArray);

    TView_Grid_Date_Spot_Resources_State FViewState = TView_Grid_Date_Spot_Resources_State::vgdsrs_NonAggiornato;
    bool FDestructorCalled = false;
    QString FState_NotPrepared_Text;
    QString FState_Prepared_NoData_Text;
    std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> FRowVMs;
    TGrid_Date_Spot_Resources_OrderBy FOrderBy = TGrid_Date_Spot_Resources_OrderBy::gdsr_ob_None;
    bool FOrderBy_ASC = false;
    bool FFilterTextEnabled = false;
    bool FRefreshRunning = false;
    uint64_t FRefreshGeneration = 0;
    int FSaveGridViewportPosition = 0;
    bool FNeedRestoreGridViewportPosition = false;
    TGrid_Date_Spot_Resources_RowArray FSortedArray;
    Frame_Grid_Date_Spot_Resources_Unit::TRowsTableModel* FModel = nullptr;
};
