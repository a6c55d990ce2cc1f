#pragma once
// The full-window guests list: every booking of the data location read as a guest row on a pool
// task, shown in a grid with the state and flag icons, narrowed by a delayed search, the date
// buttons and the filter column; the right-hand panel corrects the guest's name and flags, the
// guest card edits the whole guest, and the row actions call, write to or remove a guest.
// Repository work (reading, the card's read and store, the panel's save, the removal) never runs
// on the main thread: the repository may be the LAN server.

#include <QHash>
#include <QWidget>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "Modelli/Elenchi/CustomerRowVM_Unit.h"

class QAbstractTableModel;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QListWidget;
class QSlider;
class QTableView;
class QTimer;
class QToolButton;
class IRepository_CustomerList;
class TFrame_Customer_GuestFlags_Edit;
class TFrame_CustomerList_Filter_BookingState;
class TFrame_PriceList_PacketNotSelected;
class TFrame_Prenotazione_Aggiungi_Phone_Cliente;
class TGuestContractList;
class TOpaqueScreenController;
class TPrenotazione;
class TWaitCenterAnimationController;

namespace Frame_CustomerList_feb2018_Unit_detail {
class TGridModel;
}

// The answers of the three-button question.
enum class TCustomerList_Answer { Yes, No, Cancel };

class TFrame_CustomerList_feb2018 : public QWidget {
    Q_OBJECT
public:
    using TRepositoryFactory = std::function<std::shared_ptr<IRepository_CustomerList>()>;
    // The hook that deletes a guest's stored card: true when deleted; it may fill the reason or
    // raise. In this system it deletes nothing.
    using TDeleteHook = std::function<bool(const QString& ABookingId, QString& AMessage)>;
    using TAskYesNoCancel = std::function<TCustomerList_Answer(const QString& AText)>;

    // Grid columns, left to right.
    enum TColumn {
        colStatoTemporale,
        colName,
        colInCorso,
        colGiorniResidui,
        colFlag1,
        colFlag2,
        colFlag3,
        colFlag4,
        colDates,
        colDays,
        colTel,
        colCount
    };

    explicit TFrame_CustomerList_feb2018(QWidget* AOwner = nullptr);
    ~TFrame_CustomerList_feb2018() override;

    void AnimationIn_Start();
    void AnimationIn_End();
    void Android_PremutoBack() {}

    std::function<void()> FOnCloseProc;
    // Where the repositories come from (the system's factory unless a test sets another).
    TRepositoryFactory FRepositoryFactory;
    TDeleteHook FDeleteHook;
    // Yes, No and Cancel with Cancel as the default (a message box unless a test sets another).
    TAskYesNoCancel FAskYesNoCancel;

    // State, for the owner and for tests.
    const TCustomerRowVM_List* Customers() const { return FCustomersVM.get(); }
    QList<TCustomerRowVM*> RowsOnShow() const;
    TCustomerRowVM* SelectedRow() const;
    int32_t DetailRowVMId() const { return FDetail_RowVMId; }
    bool DetailIsModified() const { return FDetail_IsModified; }
    bool DetailIsEnabled() const { return FDetail_IsEnabled; }
    bool ViewDetailEdit_IsOpen() const { return FViewDetailEdit_IsOpen; }
    bool ReadingInProgress() const { return FReadingInProgress; }
    bool WorkInProgress() const { return FWorkInProgress > 0; }
    // 0, 1, 2 for the placeholder's reason; -1 when hidden.
    int EmptyReason() const { return FEmptyReason; }
    TCustomerListFilter_TuttiSullaSpiaggiaNoShow TopFilter() const { return FTopFilter_Dates_CapturedValue; }
    const TPrenotazione* ViewDetailEdit_Booking() const { return FViewDetailEdit_Booking.get(); }

    // The controls, by their names.
    QPushButton* sbtnClose = nullptr;
    QLineEdit* edtSearch = nullptr;
    QTimer* TimerSeachEdit = nullptr;
    std::array<QToolButton*, 5> sbtnTopFilter_Dates{};  // Tutti, Presenti, No-Show, Arrivi, Partenze
    QPushButton* sbtnFilter_ClearAll = nullptr;
    QLabel* txtFilter_GuestFlags_Header = nullptr;
    QLabel* txtFilter_TemporalState_Header = nullptr;
    QLabel* txtFilter_DepartureDays_Header = nullptr;
    QLabel* txtFilter_Days_Header = nullptr;
    QLabel* txtFilter_AmountDue_Header = nullptr;
    QSlider* tbFilter_DepartureDays = nullptr;
    QSlider* tbFilter_Days = nullptr;
    QSlider* tbFilter_AmoundDue = nullptr;
    // The contract types, kept hidden: the rows carry no contract type yet.
    QListWidget* lvFilter = nullptr;
    QTimer* TimerFilterDepartureDays = nullptr;
    QTimer* TimerFilterDays = nullptr;
    QTimer* TimerFilterAmountDue = nullptr;
    QLabel* txtGridCount = nullptr;
    QTableView* sg = nullptr;
    QPushButton* sbtnSelectedRow_Delete = nullptr;
    QPushButton* sbtnSelectedRowOpen = nullptr;
    QPushButton* sbtnExportCSV = nullptr;
    QPushButton* sbtnLoad = nullptr;
    QLineEdit* edtCustomerName = nullptr;
    QLabel* txtTelValue = nullptr;
    QLabel* txtEmailValue = nullptr;
    QLabel* txtDomiciliatoPressoValue = nullptr;
    QLabel* txtDetailBookingState = nullptr;
    QPushButton* sbtnDetail_Skype = nullptr;
    QPushButton* sbtnDetail_email = nullptr;
    QPushButton* btnDetailSave = nullptr;
    QPushButton* btnDetailCancel = nullptr;
    QWidget* lyCustomerList = nullptr;
    TFrame_Customer_GuestFlags_Edit* FView_Edit_GuestFlags = nullptr;
    TFrame_CustomerList_Filter_BookingState* FView_Filter_TemporalState = nullptr;
    TFrame_Customer_GuestFlags_Edit* FView_Filter_GuestFlags = nullptr;
    TFrame_PriceList_PacketNotSelected* FView_Empty_Grid = nullptr;
    TFrame_Prenotazione_Aggiungi_Phone_Cliente* FView_DetailEdit = nullptr;

    // The handlers, as the buttons call them (queued where the screen queues them).
    void sbtnLoadClick();
    void sbtnCloseClick();
    void sbtnFilter_ClearAllClick();
    void lvFilterItemClick(int a_row);
    int32_t TypesOfContractFilter() const { return FTypesOfContract_CapturedValue; }
    void sbtnSelectedRow_DeleteClick();
    void sbtnSelectedRowOpenClick();
    void sbtnExportCSVClick();
    void sgCellDblClick(int ARow);
    void sgHeaderClick(int AColumn);
    void btnDetailSaveClick();
    void btnDetailCancelClick();
    void sbtnDetail_SkypeClick();
    void sbtnDetail_emailClick();
    // Selects a grid row as the operator would (the row-change rule applies).
    void SelectGridRow(int ARow);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BuildLayout();
    QWidget* BuildTopBar();
    QWidget* BuildLeftFilters();
    QWidget* BuildGridSection();
    QWidget* BuildDetail();

    void Repository_ReadAll_Async();
    void UpdateLookupTables_ASync();
    void Grid_Refresh(int32_t ASelectRowVMId);
    void Grid_RefreshRow(int32_t ARowVMId);
    void WriteHeaders();
    void UpdateCounter(int AShown, int ATotal);
    void View_Empty_Show(int AReason);
    void View_Empty_Hide();
    void ClearAllFilters();
    void UpdateClearAllButton();
    void WriteSectionHeaders();
    void SearchStart();
    void TrackBarTimerFired(QSlider* ABar);

    void Detail_ShowSelectedRow();
    void Detail_Clear();
    void Detail_SetEnabled(bool AValue);
    void Detail_UpdateButtons();
    void Detail_MarkModified();
    // Saves the panel on a task; the continuation gets the outcome (the message already shown).
    void Detail_Save(std::function<void(bool AOk)> ADone);
    void OnGridSelectionChanged(int ANewRow);
    void Grid_Disable_ConfirmChangeRow(int ANewRow);
    void Grid_SelectRowOf(int32_t ARowVMId);
    void SetBusy(bool ABusy);

    void View_DetailEdit_Show(int AGridRow);
    void View_DetailEdit_Create();
    void View_DetailEdit_Show_Internal();
    void View_DetailEdit_Closed(bool ASaved);
    void View_DetailEdit_Hide();
    void DeleteSelectedRow_Confirm();

    void Overlay_Show(bool AWithWait);
    void Overlay_Hide();
    std::shared_ptr<IRepository_CustomerList> NewRepository() const;
    TCustomerList_Answer Ask(const QString& AText);
    void ShowMessage(const QString& AText);
    // Runs the work on a pool task and the continuation on the main thread with this frame as
    // context; an exception of the work becomes its message.
    void RunTask(std::function<void()> AWork, std::function<void()> ADone);

    std::unique_ptr<Frame_CustomerList_feb2018_Unit_detail::TGridModel> FGridModel;
    QButtonGroup* FTopDatesGroup = nullptr;
    QWidget* FLeftFilters = nullptr;
    QWidget* FGridSection = nullptr;
    QWidget* FDetailSection = nullptr;

    bool FInitAfterCreate_Executed = false;
    TDateTime FObservedDate = 0;
    std::unique_ptr<TCustomerRowVM_List> FCustomersVM;
    TCustomerRowVM_List_OrderBy FCustomers_OrderBy = TCustomerRowVM_List_OrderBy::crvmlob_Name;
    bool FCustomers_OrderByASC = true;
    bool FGrid_OnSelChanged_Executing = false;
    bool FGrid_SelectingByCode = false;
    int32_t FDetail_RowVMId = 0;
    bool FDetail_IsModified = false;
    bool FDetail_IsEnabled = false;
    bool FDetail_IgnoreTracking = false;
    bool FSearchEdit_Ignore = false;
    QString FSearchEdit_CapturedText;
    Currency FFilter_AmountDue_CapturedValue;
    int32_t FFilter_Days_CapturedValue = 0;
    int32_t FFilter_DepartureDays_CapturedValue = 0;
    std::unique_ptr<TGuestContractList> FTypesOfContract;
    int32_t FTypesOfContract_CapturedValue = 0;
    QHash<int32_t, int32_t> FDict_LVRowTag_TypeOfContractId;
    TCustomerListFilter_BookingTemporalState FFilterTemporalState_CapturedValue =
        TCustomerListFilter_BookingTemporalState::clf_bts_None;
    TCustomer_Flag FFilter_GuestFlags_CapturedValue = TCustomer_Flag::cf_NotSpecified;
    TCustomerListFilter_TuttiSullaSpiaggiaNoShow FTopFilter_Dates_CapturedValue =
        TCustomerListFilter_TuttiSullaSpiaggiaNoShow::clf_tsp_Tutti;
    std::unique_ptr<TOpaqueScreenController> FOpaqueController;
    std::unique_ptr<TWaitCenterAnimationController> FWaitController;
    int FEmptyReason = -1;
    bool FViewDetailEdit_IsOpen = false;
    std::unique_ptr<TPrenotazione> FViewDetailEdit_Booking;
    int FViewDetailEdit_GridRowIndexB0 = -1;
    int32_t FViewDetailEdit_RowViewModelId = 0;
    QString FViewDetailEdit_CustomerId;
    QString FViewDetailEdit_BookingId;
    bool FReadingInProgress = false;
    int FReadGeneration = 0;
    int FWorkInProgress = 0;
    bool FDeleteInProgress = false;
    static std::atomic<int> FCreationCounter;
};
