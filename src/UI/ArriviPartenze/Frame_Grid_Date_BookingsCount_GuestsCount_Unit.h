#pragma once
// One line per day and beach with its bookings, adults, minors and children, sorted by a header
// click on a pool task (only the newest sort lands) and saved as a CSV file of the lines shown
// (whole or not at all; a failure names its reason). Main thread only.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Elenchi/Grid_Date_BookingsCounts_GuestsCount_Unit.h"

class QLabel;
class QPushButton;
class QTableView;

namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit {
// The same four states as the spot-resources grid, this unit's own type.
enum class TView_Grid_Date_Spot_Resources_State : uint8_t {
    vgdsrs_NonAggiornato = 0,
    vgdsrs_AggiornamentoInCorso = 1,
    vgdsrs_Aggiornato = 2,
    vgdsrs_Aggiornato_NoData = 3,
};
class TLinesTableModel;
}  // namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit

class TFrame_Grid_Date_BookingsCount_GuestsCount : public QWidget {
public:
    using TState = Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TView_Grid_Date_Spot_Resources_State;

    explicit TFrame_Grid_Date_BookingsCount_GuestsCount(QWidget* AOwner = nullptr);
    ~TFrame_Grid_Date_BookingsCount_GuestsCount() override;

    void Prepare(std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> ALines);
    void Clear();
    void SetViewState_NotPrepared(const QString& AText);
    void SetViewState_Preparing();
    void SetViewState_NoData(const QString& AText);
    void SetTitle(const QString& AText);
    void HideToolbars();
    void RemoveFocus();
    void PrimaDiChiamareFree();

    void HeaderClick(int AColumn);
    void Refresh();
    void SaveToFile();

    TState ViewState() const { return FViewState; }
    TGrid_Date_BookingsCounts_GuestsCount_OrderBy OrderBy() const { return FOrderBy; }
    bool OrderBy_ASC() const { return FOrderBy_ASC; }
    const TGrid_Date_BookingsCounts_GuestsCount_Array& SortedArray() const { return FSortedArray; }
    bool RefreshRunning() const { return FRefreshRunning; }
    QString CellText(int ARow, int AColumn) const;
    QString OverlayText() const;

    std::function<void(const QString&)> FShowMessage;

    QWidget* rTitle = nullptr;
    QLabel* txtTitle = nullptr;
    QWidget* rToolbarFilter = nullptr;
    QTableView* sgDetail = nullptr;
    QWidget* rToobarBottom = nullptr;
    QLabel* txtRowCount_FilterInfo = nullptr;
    QPushButton* sbtnSaveToFile = nullptr;
    QLabel* rOpaque = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SetViewState(TState AState);
    void Fill(TGrid_Date_BookingsCounts_GuestsCount_Array AArray);

    TState FViewState = TState::vgdsrs_NonAggiornato;
    bool FDestructorCalled = false;
    QString FState_NotPrepared_Text;
    QString FState_Prepared_NoData_Text;
    std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> FRowVMs;
    TGrid_Date_BookingsCounts_GuestsCount_OrderBy FOrderBy = TGrid_Date_BookingsCounts_GuestsCount_OrderBy::gdbcgc_ob_None;
    bool FOrderBy_ASC = false;
    bool FRefreshRunning = false;
    uint64_t FRefreshGeneration = 0;
    TGrid_Date_BookingsCounts_GuestsCount_Array FSortedArray;
    Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TLinesTableModel* FModel = nullptr;
};
