#pragma once
// "Modelli di gruppi di file": the list of the row-group templates that new price grids take,
// with which the operator adds, edits and deletes templates. Everything is done on a copy of the
// editor's grid list; "SALVA" writes the templates file (on a pool task) and only when the write
// succeeded hands the copy to the editor's data and closes. Main thread only.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TFrame_PriceList_RowsGroup_Edit;
class TPriceList_Grid_ViewModel_List;
class TPriceList_Grid_RowGroup_Prototype_List;
struct TPriceListVMData;

class TFrame_PriceList_RowsGroups_TemplateList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 424;
    static constexpr int kHeight = 571;

    explicit TFrame_PriceList_RowsGroups_TemplateList(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_RowsGroups_TemplateList() override;

    void Prepare(TPriceListVMData* AData);
    void Clear();
    void PrimaDiChiamareFree();
    void Animation_In_Start();
    void Animation_In_End();
    void Animation_Out_Start() {}
    void Animation_Out_End();

    std::function<void(bool a_saved)> FOnCloseProc;
    // The write of the templates; replaceable by tests. Runs on a pool thread.
    using TSaveTemplatesFn = std::function<bool(const TPriceList_Grid_RowGroup_Prototype_List*)>;
    static void SetSaveTemplatesFn(TSaveTemplatesFn a_fn);

    void lvItemClick(QListWidgetItem* a_item);
    void sbtnAddRowClick();
    void sbtnDeleteSelectedRowClick();
    void sbtnToolbarBottom_DeleteMode_ConfirmClick();
    void sbtnToolbarBottom_DeleteMode_CancelClick();
    void sbtnToolbarTop_CancelAndCloseClick();
    void sbtnToolbarTop_SaveAndCloseClick();

    QListWidget* List() const { return lv; }
    QPushButton* DeleteButton() const { return sbtnDeleteSelectedRow; }
    QPushButton* AddButton() const { return sbtnAddRow; }
    QLabel* TxtListEmpty() const { return txtListEmpty; }
    bool ListEmptyShown() const;
    bool DeleteMode() const { return FDeleteMode; }
    bool EditorShown() const;
    TFrame_PriceList_RowsGroup_Edit* Editor() const { return FView_AddEdit; }
    TPriceList_Grid_ViewModel_List* Copy() const { return FPriceListVM_Copy.get(); }
    bool SaveRunning() const { return FSaveRunning; }
    // Ticks the item of that template's view-model id (delete mode).
    void Tick(int32_t a_tag, bool a_on);

private:
    void FillList();
    void RefreshDeleteButton();
    void OpenEditor(int32_t a_tag);
    void EndDeleteMode();
    void RunClose(bool a_save);
    void FinishClose(bool a_saved);

    bool FOnCloseProc_TimerExecuting = false;
    bool FLVButtonClick_TimerExecuting = false;
    bool FLVAddClick_TimerExecuting = false;
    bool FButtonClick_TimerExecuting = false;
    bool FDeleteMode_ConfirmExecuting = false;
    bool FDeleteMode = false;
    bool FSaveRunning = false;
    TPriceListVMData* FData_Weak = nullptr;
    std::unique_ptr<TPriceList_Grid_ViewModel_List> FPriceListVM_Copy;
    TFrame_PriceList_RowsGroup_Edit* FView_AddEdit = nullptr;

    QWidget* lyMainListContainer = nullptr;
    QWidget* lyViewAddEditContainer = nullptr;
    QListWidget* lv = nullptr;
    QWidget* lyListEmpty = nullptr;
    QLabel* txtListEmpty = nullptr;
    QLabel* txtDescription = nullptr;
    QWidget* lyToolbarBottom_Normal = nullptr;
    QWidget* lyToolbarBottom_Delete = nullptr;
    QPushButton* sbtnDeleteSelectedRow = nullptr;
    QPushButton* sbtnAddRow = nullptr;
    QPushButton* sbtnToolbarBottom_DeleteMode_Confirm = nullptr;
    QPushButton* sbtnToolbarBottom_DeleteMode_Cancel = nullptr;
    QPushButton* sbtnToolbarTop_CancelAndClose = nullptr;
    QPushButton* sbtnToolbarTop_SaveAndClose = nullptr;
};

// Shows the templates list over a parent for the editor's data; the close procedure is called
// once when it closes.
class TPriceList_RowsGroupsTemplateList_ViewController : public QObject {
    Q_OBJECT
public:
    TPriceList_RowsGroupsTemplateList_ViewController();
    ~TPriceList_RowsGroupsTemplateList_ViewController() override;

    void Show(QWidget* AParent, TPriceListVMData* AData, std::function<void()> ACloseProc);
    bool IsVisible() const { return FIsVisible; }
    TFrame_PriceList_RowsGroups_TemplateList* View() const { return FView_RowsGroupEdit.data(); }

private:
    void ViewClosed(bool a_saved);

    std::function<void()> FCloseProc;
    QPointer<TFrame_PriceList_RowsGroups_TemplateList> FView_RowsGroupEdit;
    QPointer<QWidget> FParent;
    bool FIsVisible = false;
};
