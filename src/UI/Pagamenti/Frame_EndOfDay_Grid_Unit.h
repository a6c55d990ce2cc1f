#pragma once
// The end of day's list: one grid row per booking to close with a check mark, the toolbar that
// applies one bulk action to the checked rows (handed over as a booking action message to the
// procedure the end of day installs), the empty-state placeholder and the selected guest's
// panel. It never reads or writes bookings: the rows belong to the end of day.

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class QTextBrowser;
class TBookingActionMessage;
class TEndOfDay_Grid_RowsViewModel;
class TFrame_PriceList_PacketNotSelected;
enum class TCheckAction : int32_t;
enum class TEndOfDay_EmptyReason : uint8_t;

class TFrame_EndOfDay_Grid : public QWidget {
public:
    explicit TFrame_EndOfDay_Grid(QWidget* a_owner = nullptr);
    ~TFrame_EndOfDay_Grid() override;

    // Empties the grid and shows the reading placeholder.
    void Clear();
    // Shows the rows (not owned) of the day 80 ms later; check marks start cleared.
    void Update(bool AFilterExists, TEndOfDay_Grid_RowsViewModel* ARows, TDateTime ADay);
    void Grid_UpdateRow_byBookingId(const QString& ABookingId);

    // Receives each bulk action and takes it over.
    std::function<void(std::unique_ptr<TBookingActionMessage>)> FOnChangeStateProc;

    // Handlers.
    void sgCellClick(int a_row, int a_column);
    void sgSelectCell();
    void sbtnToolbarCheckAllClick();
    void sbtnToolbarCheckNoneClick();
    void PopupBoxToolbarCheckChange();
    void sbtnToolbarCheckExecuteClick();

    // What is on show (the host and tests read it).
    int32_t GridRowsCount() const { return FGrid_BookingRowsCount; }
    bool IsChecked(int a_gridRow) const;
    int32_t CheckedCount() const;
    bool ToolbarActive() const { return FToolbarActive; }
    TCheckAction SelectedAction() const;
    void SelectAction(TCheckAction a_action);
    TDateTime ObservedDate() const { return FGrid_ObservedDate; }

    QTableView* sg;
    QWidget* rToolbarCheck;
    QPushButton* sbtnToolbarCheckAll;
    QPushButton* sbtnToolbarCheckNone;
    QComboBox* PopupBoxToolbarCheck;
    QPushButton* sbtnToolbarCheckExecute;
    QLabel* txtToolbarCheckedCount;
    QLabel* txtInstructions;
    QLabel* txtKeys1;
    QLabel* txtKeys2;
    QTextBrowser* WebBrowserSelectedGuests;
    // "Imposta stato": opened by a click on a row's guest, paid or state cell; each command acts
    // on that row alone, as the toolbar's action of the same name would.
    QFrame* PopupChangeState = nullptr;
    QPushButton* sbtnPopupMenu_ChangeStateTo_PaidChekout = nullptr;
    QPushButton* sbtnPopupMenu_ChangeStateTo_Chekout = nullptr;
    QPushButton* sbtnPopupMenu_ChangeStateTo_Cancel = nullptr;
    QPushButton* sbtnPopupMenu_ChangeStateTo_Delete = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    void PopupChangeState_Apri(int a_gridRow);
    // The row the pop-up acts on, -1 when closed.
    int PopupChangeState_Riga() const { return FPopupRiga; }
    TFrame_PriceList_PacketNotSelected* FView_Empty = nullptr;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;
    void resizeEvent(QResizeEvent* a_event) override;

private:
    class TModel;
    void Costruisci();
    void GridStyle();
    void EmptyGrid();
    void FillGrid();
    void AdattaColonne();
    void Viewport_Mouse(QEvent* a_event);
    int FRigaCheckPremuta = -1;  // the check cell's row a left press (or double click) began on
    void ShowPlaceholder(TEndOfDay_EmptyReason AReason);
    void HidePlaceholder();
    void GuestPanel_Update();
    void Toolbar_Update();
    void KeysColour(bool a_focus);
    void CheckAll(bool a_value);
    // The keys the bottom lines announce, on the grid's current row; true when one was taken.
    bool TastoSullaRiga(int a_qtKey, const QString& a_testo);
    void PopupChangeState_Crea();
    void PopupChangeState_Esegui(TCheckAction a_action);
    int FPopupRiga = -1;

    TModel* FModel;
    QWidget* FGridArea = nullptr;
    int32_t FGrid_BookingRowsCount = 0;
    QHash<int32_t, int32_t> FDict_RowVMId_GridRowIndex;
    QHash<int32_t, int32_t> FDict_GridRowIndex_RowVMId;
    QHash<int32_t, bool> FDict_RowVMId_IsChecked;
    TDateTime FGrid_ObservedDate = 0;
    bool FGrid_FilterExists = false;
    TEndOfDay_Grid_RowsViewModel* FGridVM_Weak = nullptr;
    QHash<int32_t, TCheckAction> FDict_RowIndex_CheckAction;
    bool FToolbarActive = false;
    uint64_t FUpdateSerial = 0;  // a later Update or Clear drops a pending fill
};
