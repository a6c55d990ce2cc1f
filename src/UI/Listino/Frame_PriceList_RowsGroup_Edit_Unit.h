#pragma once
// "Modifica gruppi di file": the panel on which the operator moves the boundary between the row
// groups of a grid (or of a template), adds a group at the end and deletes one. It works on its
// own copy; only a save writes it back, and the close callback tells whether it saved.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Listini/PriceList_RowsGroup_Edit_Logic_Unit.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

class TFrame_PriceList_RowsGroup_Edit : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_RowsGroup_Edit(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_RowsGroup_Edit() override;

    static constexpr int GetDesiredWidth() { return 424; }
    static constexpr int GetDesiredHeight() { return 571; }

    void Prepare_fromPriceListVM(TPriceList_Grid_ViewModel_List* APriceListListVM, TPriceList_Grid_ViewModel* APriceListVM);
    void Prepare_AddEditTemplate(TPriceList_Grid_ViewModel_List* APriceListVM, const QString& ATemplateId,
                                 TPriceListVMData* AData);
    void Clear();
    void PrimaDiChiamareFree();
    void Animation_In_Start();
    void Animation_In_End();
    void Animation_Out_Start() {}
    void Animation_Out_End();

    // A press on a group's "-" (false) or "+" (true); applied 60 ms later, one at a time.
    void lvButtonClick(int32_t a_groupNumber, bool a_plus);
    void sbtnAddRowClick();
    void sbtnDeleteSelectedRowClick();
    void sbtnToolbarTop_CancelAndCloseClick();
    void sbtnToolbarTop_SaveAndCloseClick();

    std::function<void(bool a_saved)> FOnCloseProc;

    const TPriceList_RowsGroup_Edit_Logic& Logic() const { return FLogic; }
    QListWidget* List() const { return lv; }
    QPushButton* DeleteButton() const { return sbtnDeleteSelectedRow; }
    QPushButton* AddButton() const { return sbtnAddRow; }
    // The "-" or "+" button of a group's line, or null.
    QPushButton* GroupButton(int32_t a_groupNumber, bool a_plus) const;
    // Selects the line of that tag.
    void SelectTag(int32_t a_tag);
    bool InstructionsVisible() const;
    QString BottomBarColour() const { return FBottomColour; }

private:
    void FillList();
    void RefreshDeleteButton();
    void SetBottomColour(const QString& a_css);
    void RunClose(bool a_save);

    TPriceList_RowsGroup_Edit_Logic FLogic;
    bool FOnCloseProc_TimerExecuting = false;
    bool FLVButtonClick_TimerExecuting = false;
    bool FLVAddClick_TimerExecuting = false;
    bool FButtonClick_TimerExecuting = false;
    bool FDeleteMode_ConfirmExecuting = false;
    QString FBottomColour;

    QWidget* rInstructionsTop = nullptr;
    QListWidget* lv = nullptr;
    QWidget* rToolbarBottom = nullptr;
    QPushButton* sbtnDeleteSelectedRow = nullptr;
    QPushButton* sbtnAddRow = nullptr;
    QPushButton* sbtnToolbarTop_CancelAndClose = nullptr;
    QPushButton* sbtnToolbarTop_SaveAndClose = nullptr;
};
