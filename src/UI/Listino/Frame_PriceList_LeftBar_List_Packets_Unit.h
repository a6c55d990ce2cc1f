#pragma once
// The first step of the price-list editor's left bar: the packages of a chosen beach and the
// resources, with a three-way filter and the commands to add, edit and delete. Every choice and
// command goes to the owner through the callbacks; the list never writes to the repository.
// Main thread only.

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Base_Unit.h"

class QComboBox;
class QFrame;
class QListWidgetItem;
class QPushButton;
class TFrame_PriceList_PacketNotSelected;
class TPriceList_LeftBar_List_Packets_ViewModel;

enum class TPriceList_PacketList_ViewMode : uint8_t {
    plplvm_PacketsAndResources = 0,
    plplvm_Packets = 1,
    plplvm_Resources = 2,
};

class TFrame_PriceList_LeftBar_List_Packets : public TFrame_PriceList_LeftBar_List_Base {
    Q_OBJECT
public:
    explicit TFrame_PriceList_LeftBar_List_Packets(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_LeftBar_List_Packets() override;

    // Shows the rows (not owned) and selects the row of that id (0: none).
    void Prepare(TPriceList_LeftBar_List_Packets_ViewModel* AVM, int32_t ASelectRowVMId);
    void Clear();

    std::function<void(int32_t ARowVMId)> FOnSelectRowProc;
    std::function<void(bool AFocused)> FOnFocusChangedProc;
    std::function<void(int32_t ARowVMId, TPriceList_GridVM_ModelKind AModelKind, const QString& AModelId)> FOnAddPacketProc;
    std::function<void(int32_t ARowVMId, TPriceList_GridVM_ModelKind AModelKind, const QString& AModelId)> FOnDeletedProc;

    // Handlers (public so that tests drive them as the controls do).
    void cbBeachChange();
    void sbtnMode_AllClick() { ModeClick(TPriceList_PacketList_ViewMode::plplvm_PacketsAndResources); }
    void sbtnMode_PacketsClick() { ModeClick(TPriceList_PacketList_ViewMode::plplvm_Packets); }
    void sbtnMode_ResourcesClick() { ModeClick(TPriceList_PacketList_ViewMode::plplvm_Resources); }
    void lvItemClick(QListWidgetItem* a_item) override;
    void sbtnToolbarBottom_AddClick() override;
    void sbtnPopupCloseClick();
    void btnPopup_AddPacketClick() { PopupAddClick(TPriceList_GridVM_ModelKind::plmk_Packet); }
    void btnPopup_AddResourceClick() { PopupAddClick(TPriceList_GridVM_ModelKind::plmk_Resource); }
    void sbtnToolbarBottom_EditClick() override;
    void sbtnToolbarBottom_DeleteClick() override;

    // For tests and screenshots.
    QComboBox* ComboBeach() const { return cbBeach; }
    QFrame* PopupAdd() const { return FPopupAdd; }
    TFrame_PriceList_PacketNotSelected* ViewEmpty() const { return FView_Empty; }
    bool PlaceholderShown() const;
    TPriceList_PacketList_ViewMode ViewMode() const { return FViewMode; }
    // Row id of the selected item, 0 for none.
    int32_t SelectedRowVMId() const;
    // The beach chosen in the selector; empty when none.
    QString SelectedBeachId() const;

protected:
    // The focus is told 20 ms later; Insert opens the add popup.
    void ListFocusChanged(bool a_focused) override;
    bool ListTakesKeys() const override;
    void InsertKey() override { OpenPopupAdd(); }
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void ModeClick(TPriceList_PacketList_ViewMode a_mode);
    void ApplyModeButtons();
    void FillList(const QString& a_beachId, int32_t a_selectRowVMId);
    void RefreshBold();
    void RefreshDeleteButton();
    void OpenPopupAdd();
    void ClosePopupAdd();
    void PopupAddClick(TPriceList_GridVM_ModelKind a_kind);
    void StartDelete();
    void ShowPlaceholder(bool a_show);

    TPriceList_LeftBar_List_Packets_ViewModel* FVM_Weak = nullptr;
    int32_t FLastPrepare_SelectRowVMId = 0;
    bool FListView_ItemClick_TimerExecuting = false;
    bool FDeleteMode_ConfirmExecuting = false;
    bool FViewMode_IsValid = false;
    TPriceList_PacketList_ViewMode FViewMode = TPriceList_PacketList_ViewMode::plplvm_PacketsAndResources;
    bool FStatPageId_ButtonTimerExecuting = false;
    bool FPopupAdd_ImagesLoaded = false;
    bool FFilling = false;
    TFrame_PriceList_PacketNotSelected* FView_Empty = nullptr;
    QHash<int, QString> FDict_RowId_BeachId;
    bool FComboBox_Beach_IgnoreChangeEvent = false;

    QComboBox* cbBeach = nullptr;
    QWidget* rViewMode = nullptr;
    QPushButton* sbtnMode_All = nullptr;
    QPushButton* sbtnMode_Packets = nullptr;
    QPushButton* sbtnMode_Resources = nullptr;
    QWidget* lineMode_All = nullptr;
    QWidget* lineMode_Packets = nullptr;
    QWidget* lineMode_Resources = nullptr;
    QWidget* lvBack = nullptr;
    QFrame* FPopupAdd = nullptr;
    QPushButton* btnPopup_AddPacket = nullptr;
    QPushButton* btnPopup_AddResource = nullptr;
    QPushButton* sbtnPopupClose = nullptr;
};
