#pragma once
// The all-spots grid of the observed day: one row per booking on each booked spot with its kind
// of day, today's equipment and what differs from yesterday, yesterday's and tomorrow's, the
// counters of the kinds of day, the selected spot's details, the CSV export and the print; on the
// right the guest card of the selected row. The rows are built on a pool task from a summary
// held in shared ownership; a newer Prepare or a Clear drops an older task's result. Main thread
// only otherwise.

#include <cstdint>
#include <functional>
#include <memory>

#include "UI/ArriviPartenze/Frame_Spot_Resources_Grid_Base_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TFrame_Customer_GuestFlags_Edit;
class TGrid_Resources_Differences_ViewModelItem;
class TGrid_Resources_Differences_ViewModelList;
class TGuestCard_Controller;
class IRepository_CustomerList;
class TSummary_All;
class QVariantAnimation;

class TFrame_Spot_Resources_All_Grid : public TFrame_Spot_Resources_Grid_Base {
public:
    // The save question's answers.
    enum class TRisposta { Yes, No, Cancel };
    using TRowBuilder = std::function<std::unique_ptr<TGrid_Resources_Differences_ViewModelList>(const TSummary_All&)>;

    explicit TFrame_Spot_Resources_All_Grid(QWidget* a_owner = nullptr);
    ~TFrame_Spot_Resources_All_Grid() override;

    void Prepare(const QString& a_beachId, std::shared_ptr<const TSummary_All> a_summary);
    void Clear();

    // The full height of the selected spot's section (it slides to 0 when collapsed).
    static constexpr int kSpotSectionHeight = 260;
    bool SpotSectionCollapsed() const { return FSpotSectionCollapsed; }

    // The guest card has unsaved changes.
    bool NeedSaveDetail() const { return FDetail_IsModified; }
    // Asks; the callback gets Yes only after a successful save, Cancel after a failed one.
    void ConfirmSaveDetail(std::function<void(TRisposta)> a_callback);

    // What tests replace: the row builder (the differences list by default), the repository, the
    // links' opener, the save question and the right to see amounts.
    TRowBuilder FRowBuilder;
    std::function<std::shared_ptr<IRepository_CustomerList>()> FRepositoryFactory;
    std::function<bool(const QString&)> FLinkOpener;
    std::function<TRisposta(const QString&)> FAskSave;
    std::function<bool()> FPuoVedereImporti;
    std::function<void(const QString&)> FShowMessage;

    const TGrid_Resources_Differences_ViewModelList* GridVM() const { return FGridVM.get(); }
    bool RowTaskRunning() const { return FTaskRunning; }
    int32_t DetailRowVMId() const { return FDetail_RowVMId; }

    QPushButton* sbtnExport = nullptr;
    QPushButton* sbtPrintList = nullptr;
    QWidget* lySection_Detail_Spot = nullptr;
    QPushButton* lyDetailSpot_Show = nullptr;
    QLabel* txtCount_Today_DayKind_ArrivoEPartenza = nullptr;
    QLabel* txtCount_Today_DayKind_ArrivoEDueOPiuGG = nullptr;
    QLabel* txtCount_Today_DayKind_ArrivoSpostamento = nullptr;
    QLabel* txtCount_Today_DayKind_Giorno2DiN = nullptr;
    QLabel* txtCount_Today_DayKind_Partenze = nullptr;
    QLabel* img_booking = nullptr;
    QLabel* txtSpotDetails_Resources_Changed = nullptr;
    QLabel* txtSpotDetail_Resources_All = nullptr;
    QLabel* txtSpotDetail_Resources_Diff = nullptr;
    QWidget* lySection_RightDetail = nullptr;
    QLineEdit* edtCustomerName = nullptr;
    TFrame_Customer_GuestFlags_Edit* FView_Edit_GuestFlags = nullptr;
    QLabel* txtTelValue = nullptr;
    QLabel* txtEmailValue = nullptr;
    QLabel* txtDomiciliatoPressoValue = nullptr;
    QLabel* txtDetailBookingState = nullptr;
    QPushButton* sbtnDetail_Skype = nullptr;
    QPushButton* sbtnDetail_email = nullptr;
    QPushButton* btnDetailSave = nullptr;
    QPushButton* btnDetailCancel = nullptr;

    // The handlers, public for the tests that drive the frame.
    void sbtnExportClick();
    void sbtPrintListClick();
    void btnDetailSaveClick();
    void btnDetailCancelClick();
    void sbtnDetail_SkypeClick();
    void sbtnDetail_emailClick();
    void SelectRow(int a_row);
    // Prepare_TaskExecute's main-thread part, for a list built elsewhere.
    void Prepare_TaskExecute(std::unique_ptr<TGrid_Resources_Differences_ViewModelList> a_list);

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    void Beach_Changed() override { Grid_Fill(); }

private:
    TGrid_Resources_Differences_ViewModelItem* SelectedRow() const;
    int RowOfVMId(int32_t a_id) const;
    void Grid_Fill();
    void SpotGlyphs_Cache();
    void Grid_WriteRow(int a_row, const TGrid_Resources_Differences_ViewModelItem& a_item);
    void Toolbar_UpdateEnabled();
    void Toolbar_Disable();
    void SpotDetail_Update();
    void Resize();
    void OnSelChanged();
    void Detail_LoadSelected();
    void Detail_Load(const TGrid_Resources_Differences_ViewModelItem* a_row);
    void Detail_Clear();
    void Detail_SetEnabled(bool a_value);
    void Detail_UpdateButtons();
    // Locks the grid and the card and asks whether to save the card; Detail_Unlock ends the lock.
    TRisposta Detail_AskSave();
    void Detail_Unlock();
    [[nodiscard]] bool Detail_Save(QString& AErrorText);
    bool Detail_SaveAndRewrite();
    void Grid_Disable_ConfirmChangeRow();
    void Message(const QString& a_text);

    std::shared_ptr<const TSummary_All> FList;
    std::unique_ptr<TGrid_Resources_Differences_ViewModelList> FGridVM;
    std::unique_ptr<TGuestCard_Controller> FCard;
    uint64_t FGeneration = 0;
    bool FTaskRunning = false;
    bool FStampaInCorso = false;
    int32_t FDetail_RowVMId = 0;
    bool FDetail_IsModified = false;
    bool FDetail_IsEnabled = false;
    bool FDetail_IgnoreTracking = false;
    bool FGrid_OnSelChanged_Executing = false;
    bool FSpotSectionCollapsed = false;
    QVariantAnimation* FSpotSectionAnimation = nullptr;
    int FLastRow = -1;
};
