#pragma once
// The second step of the price-list editor's left bar: the seasonal grid's entry and the seasons
// of a chosen season year, with the commands to add, edit and delete a season and the offer to
// copy the seasons of an earlier year. Every choice and command goes to the owner through the
// callbacks; the list never writes to the repository. Main thread only.

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>

#include "UI/Listino/Frame_PriceList_LeftBar_List_Base_Unit.h"

class QComboBox;
class QListWidgetItem;
class QPushButton;
class TPriceList_LeftBar_List_Seasons_RowViewModel;
class TPriceList_LeftBar_List_Seasons_ViewModel;

class TFrame_PriceList_LeftBar_List_Seasons : public TFrame_PriceList_LeftBar_List_Base {
    Q_OBJECT
public:
    static constexpr int kYears = 5;

    explicit TFrame_PriceList_LeftBar_List_Seasons(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_LeftBar_List_Seasons() override;

    // The season year of today: the calendar year, the next one from October on.
    static int32_t CurrentSeasonYear();

    void Prepare(TPriceList_LeftBar_List_Seasons_ViewModel* AVM, int32_t ASelectRowVMId);
    void Clear();

    std::function<void(int32_t ARowVMId)> FOnSeasonClickProc;
    std::function<void(bool AFocused)> FOnFocusChangedProc;
    std::function<void(const QString& ASeasonId)> FOnAddSeasonProc;
    std::function<void(int32_t ARowVMId, const QString& ASeasonId)> FOnDeletedProc;
    std::function<void(int32_t AFromYear, int32_t AToYear)> FOnCopySeasons;

    void cbYearChange();
    void lvItemClick(QListWidgetItem* a_item) override;
    void sbtnToolbarBottom_AddClick() override;
    void sbtnToolbarBottom_EditClick() override;
    void sbtnToolbarBottom_DeleteClick() override;
    void sbtnCopySeasonsClick();

    QComboBox* ComboYear() const { return cbYear; }
    QPushButton* CopyButton() const { return sbtnCopySeasons; }
    int32_t CopyFromYear() const { return FCopySeasons_FromYear; }
    int32_t CopyToYear() const { return FCopySeasons_ToYear; }
    int32_t SelectedYear() const;
    int32_t SelectedRowVMId() const;

protected:
    // The focus is the list's own at once; Insert adds a season as the add button does.
    void ListFocusChanged(bool a_focused) override;
    bool ListTakesKeys() const override { return FListViewIsFocused; }
    void InsertKey() override { sbtnToolbarBottom_AddClick(); }

private:
    void FillList(int32_t a_year, int32_t a_selectRowVMId, const QString& a_selectModelId = QString());
    void RefreshCopyButton();
    void RefreshButtons();
    void RefreshBold();
    bool IsFixedRow(const TPriceList_LeftBar_List_Seasons_RowViewModel* a_row) const;
    TPriceList_LeftBar_List_Seasons_RowViewModel* SelectedRow() const;
    int CountSeasonsOfYear(int32_t a_year) const;
    void StartDelete();

    TPriceList_LeftBar_List_Seasons_ViewModel* FVM_Weak = nullptr;
    bool FListView_ItemClick_TimerExecuting = false;
    bool FDeleteMode_ConfirmExecuting = false;
    bool FListViewIsFocused = false;
    int FListView_SelectedItemIndex = -1;
    QHash<int, int32_t> FDict_RowId_Year;
    QHash<int32_t, int> FDict_Year_RowId;
    bool FComboBox_Year_IgnoreChangeEvent = false;
    int32_t FLast_SelectRowVMId = 0;
    int32_t FCopySeasons_FromYear = 0;
    int32_t FCopySeasons_ToYear = 0;
    bool FFilling = false;

    QComboBox* cbYear = nullptr;
    QPushButton* sbtnCopySeasons = nullptr;
};
