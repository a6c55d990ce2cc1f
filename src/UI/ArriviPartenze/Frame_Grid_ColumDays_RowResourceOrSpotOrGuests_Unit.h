#pragma once
// A grid of days drawn by itself: one column per day of the model (plus its sum columns), one row
// per model row, the row headers in a panel of their own that scrolls with the grid, and the month
// strip under it. Every per-column and per-row fact the drawing needs is worked out once when the
// model is shown, so a paint only looks things up. The model is shared with the host and never
// changes while shown. Main thread only.

#include <QColor>
#include <QHash>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class QLabel;
class QTableView;
class TFrame_GotoMonthName_HorizontalButtons;
class IGotoDateParams;

enum class TGrid_CountPerDay_ViewKind : uint8_t {
    cpdvk_Resources = 0,
    cpdvk_Spots = 1,
    cpdvk_Spots_IsBusy_perDay = 2,
    cpdvk_Guests = 3,
};

enum class TView_ResourcesPerDay_State : uint8_t {
    vrpds_NotPrepared = 0,
    vrpds_Preparing = 1,
    vrpds_Prepared = 2,
    vrpds_Prepared_NoData = 3,
};

struct TView_ResourcesPerDay_Selected_EventArgs {
    bool IsSelected = false;
    int32_t RowIndex = 0;
    int32_t ColumnIndex = 0;
    QString RowHeaderDisplayText;
    bool IsRowKindTotal = false;
    QString RowModelId;
    TGrid_ColumnKind SelectedColKind = TGrid_ColumnKind::gck_DayData;
    TDateTime Date = 0;
    int32_t CellValue = 0;
};

using TView_ResourcesPerDay_SelectedProc = std::function<void(const TView_ResourcesPerDay_Selected_EventArgs&)>;

namespace Frame_Grid_ColumDays_Unit {
class TGridDaysTableModel;
class TGridDaysDelegate;
class TGridDaysHeader;
class TRowHeadersPanel;
}  // namespace Frame_Grid_ColumDays_Unit

class TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests : public QWidget {
public:
    explicit TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests(QWidget* AOwner = nullptr);
    ~TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests() override;

    void Translate();
    void SetViewState_NotPrepared(const QString& ATitle);
    void SetViewState_Preparing(const QString& ATitle);
    // Shows the model (kept alive here while shown); null clears.
    void Prepare(TGrid_CountPerDay_ViewKind AViewKind, std::shared_ptr<const TGrid_CountResourcePerDay_Model> AModel);
    void Clear();
    TView_ResourcesPerDay_Selected_EventArgs GetEventArgs_SelectedCell() const;
    TView_ResourcesPerDay_Selected_EventArgs GetEventArgs(int32_t ARow, int32_t ACol) const;
    // The month strip's procedure; also callable directly.
    void GotoDate(std::shared_ptr<const IGotoDateParams> AParams);
    void GotoDate(TDateTime ADate);

    TView_ResourcesPerDay_SelectedProc OnSelectedProc;
    TView_ResourcesPerDay_SelectedProc OnCellDoubleClickProc;

    uint32_t SumColumn_Week_Cell_BackgroundColor() const { return 0xFF000000u; }
    uint32_t SumColumn_Month_Cell_BackgroundColor() const { return 0xFF0000CCu; }
    uint32_t SumColumn_Total_Cell_BackgroundColor() const { return 0xFF7000CCu; }

    TView_ResourcesPerDay_State ViewState() const { return FViewState; }
    QString ViewTitle() const { return FViewTitle; }
    QString OverlayText() const;
    TGrid_CountPerDay_ViewKind ViewKind() const { return FViewKind; }
    const TGrid_CountResourcePerDay_Model* Model() const { return FModel.get(); }

    // What the drawing reads, per column and cell.
    int32_t ColumnCount() const { return int32_t(FCols.size()); }
    int32_t RowCount() const { return int32_t(FRows.size()); }
    TGrid_ColumnKind ColumnKind(int32_t ACol) const;
    TDateTime ColumnDate(int32_t ACol) const;
    QString ColumnHeaderText(int32_t ACol) const;
    bool IsEndOfWeek(int32_t ACol) const;
    bool IsEndOfMonth(int32_t ACol) const;
    int32_t ColumnWeekNumber(int32_t ACol) const;
    QString CellText(int32_t ARow, int32_t ACol) const;
    // The cell's own fill (sum colours, booking states); false when it has none.
    bool CellFill(int32_t ARow, int32_t ACol, QColor& AColor) const;
    // The tint over a cell: today, the selected column, a week-end; false when none.
    bool CellTint(int32_t ACol, QColor& AColor) const;
    QColor CellTextColor(int32_t ARow, int32_t ACol) const;
    bool HeaderIsBold(int32_t ACol) const;
    QColor HeaderTextColor(int32_t ACol) const;
    // 4 wide #FF00008B at a month end, else 2 wide #FFFFA500 at a week end; 0 when none.
    int EndBarWidth(int32_t ACol, QColor& AColor) const;
    int32_t ColumnOfDate(TDateTime ADate) const;
    int32_t CurrentRow() const;
    int32_t CurrentColumn() const;
    void SetCurrentCell(int32_t ARow, int32_t ACol);

    QTableView* grid = nullptr;
    QWidget* pb = nullptr;
    QWidget* lyRowHeaders_and_Grid = nullptr;
    QWidget* Rectangle1 = nullptr;
    QLabel* rOpaque = nullptr;
    TFrame_GotoMonthName_HorizontalButtons* FToolbarGotoMonthHorizontalButtons = nullptr;

    // The row-header panel's painting (from its paint event).
    void pbPaint(class QPainter& ACanvas);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    friend class Frame_Grid_ColumDays_Unit::TGridDaysTableModel;
    friend class Frame_Grid_ColumDays_Unit::TGridDaysDelegate;
    friend class Frame_Grid_ColumDays_Unit::TGridDaysHeader;

    struct TCol {
        TGrid_ColumnKind Kind = TGrid_ColumnKind::gck_DayData;
        TDateTime Date = 0;  // day columns only
        int DayOfTheWeek = 0;
        int WeekNumber = 0;
        int32_t SumColumnId = 0;
        QString HeaderText;
        bool IsEndOfWeek = false;
        bool IsEndOfMonth = false;
    };
    struct TRow {
        TGrid_RowKind Kind = TGrid_RowKind::grk_EmptyRow;
        QString Id;
        QString HeaderText;
        bool IsTotal = false;
    };

    void SetViewState(TView_ResourcesPerDay_State AState);
    void BuildColumns();
    void SelectionChanged();

    std::shared_ptr<const TGrid_CountResourcePerDay_Model> FModel;
    TGrid_CountPerDay_ViewKind FViewKind = TGrid_CountPerDay_ViewKind::cpdvk_Resources;
    QString FViewTitle;
    TView_ResourcesPerDay_State FViewState = TView_ResourcesPerDay_State::vrpds_NotPrepared;
    TDateTime FDateStart = 0;
    TDateTime FDateEnd = 0;
    int32_t FRowCount = 0;
    int32_t FDays = 0;
    int32_t FDays_UsedForSUMColumns = 0;
    TDateTime FToday = 0;
    int FHeaderHeight = 60;
    int FDateColumWidth = 50;
    std::vector<TCol> FCols;
    std::vector<TRow> FRows;
    QHash<int64_t, int32_t> FDict_Date_ColumnIndex;
    QHash<int64_t, int32_t> FSumCells;  // (column << 32) | row -> quantity
    Frame_Grid_ColumDays_Unit::TGridDaysTableModel* FTableModel = nullptr;
    bool FDestroying = false;
};
