#pragma once
// The first step of the price-list editor's left bar: the packages of a chosen beach and the
// resources, with a three-way filter and the commands to add, edit and delete. Every choice and
// command goes to the owner through the callbacks; the list never writes to the repository.
// Main thread only.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TFrame_PriceList_PacketNotSelected;
class TPriceList_LeftBar_List_Packets_ViewModel;

enum class TPriceList_PacketList_ViewMode : uint8_t {
    plplvm_PacketsAndResources = 0,
    plplvm_Packets = 1,
    plplvm_Resources = 2,
};

class TFrame_PriceList_LeftBar_List_Packets : public QWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 60;
    static constexpr uint32_t kToolbarFill = 0xFFC8D4DE;
    static constexpr uint32_t kToolbarFill_Delete = 0xFFFF4500;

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
    void lvItemClick(QListWidgetItem* a_item);
    void sbtnToolbarBottom_AddClick();
    void sbtnPopupCloseClick();
    void btnPopup_AddPacketClick() { PopupAddClick(TPriceList_GridVM_ModelKind::plmk_Packet); }
    void btnPopup_AddResourceClick() { PopupAddClick(TPriceList_GridVM_ModelKind::plmk_Resource); }
    void sbtnToolbarBottom_EditClick();
    void sbtnToolbarBottom_DeleteClick();

    // For tests and screenshots.
    QComboBox* ComboBeach() const { return cbBeach; }
    QListWidget* List() const { return lv; }
    QPushButton* DeleteButton() const { return sbtnToolbarBottom_Delete; }
    QPushButton* EditButton() const { return sbtnToolbarBottom_Edit; }
    QPushButton* AddButton() const { return sbtnToolbarBottom_Add; }
    QFrame* PopupAdd() const { return FPopupAdd; }
    TFrame_PriceList_PacketNotSelected* ViewEmpty() const { return FView_Empty; }
    bool PlaceholderShown() const;
    TPriceList_PacketList_ViewMode ViewMode() const { return FViewMode; }
    QString ToolbarFillCss() const { return FToolbarFill; }
    // Row id of the selected item, 0 for none.
    int32_t SelectedRowVMId() const;
    // The texts of the list's items in order, headers and the empty footer included.
    QStringList ItemTexts() const;
    void SelectRow(int32_t a_rowVMId);
    // The beach chosen in the selector; empty when none.
    QString SelectedBeachId() const;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;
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
    void SetToolbarFill(uint32_t a_argb);
    void ShowPlaceholder(bool a_show);

    TPriceList_LeftBar_List_Packets_ViewModel* FVM_Weak = nullptr;
    int32_t FLastPrepare_SelectRowVMId = 0;
    bool FListView_ItemClick_TimerExecuting = false;
    bool FButtonClick_TimerExecuting = false;
    bool FDeleteMode_ConfirmExecuting = false;
    bool FViewMode_IsValid = false;
    TPriceList_PacketList_ViewMode FViewMode = TPriceList_PacketList_ViewMode::plplvm_PacketsAndResources;
    bool FStatPageId_ButtonTimerExecuting = false;
    bool FPopupAdd_ImagesLoaded = false;
    bool FFilling = false;
    TFrame_PriceList_PacketNotSelected* FView_Empty = nullptr;
    QHash<int, QString> FDict_RowId_BeachId;
    bool FComboBox_Beach_IgnoreChangeEvent = false;
    QString FToolbarFill;

    QComboBox* cbBeach = nullptr;
    QWidget* rViewMode = nullptr;
    QPushButton* sbtnMode_All = nullptr;
    QPushButton* sbtnMode_Packets = nullptr;
    QPushButton* sbtnMode_Resources = nullptr;
    QWidget* lineMode_All = nullptr;
    QWidget* lineMode_Packets = nullptr;
    QWidget* lineMode_Resources = nullptr;
    QWidget* lvBack = nullptr;
    QListWidget* lv = nullptr;
    QWidget* rToolbarBottom = nullptr;
    QPushButton* sbtnToolbarBottom_Delete = nullptr;
    QPushButton* sbtnToolbarBottom_Add = nullptr;
    QPushButton* sbtnToolbarBottom_Edit = nullptr;
    QFrame* FPopupAdd = nullptr;
    QPushButton* btnPopup_AddPacket = nullptr;
    QPushButton* btnPopup_AddResource = nullptr;
    QPushButton* sbtnPopupClose = nullptr;
};
