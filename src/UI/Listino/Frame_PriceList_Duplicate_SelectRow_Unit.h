#pragma once
// The pages of the duplicate/alter view: the pickers of the source row and of the source column
// (never the destination), and the rounding picker with its preview of fifteen amounts. Each page
// reports through its close callback 100 ms after the tap, one report per tap.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Modelli/Listini/PriceList_AlterPrice_Helper_Unit.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TKitToolbar;
class TPriceList_Grid_ViewModel;
class TQBX_ListView;
class TQBX_ListViewItem;

// What the row and column pickers share: a list of the grid's rows (or columns), "Salva" enabled
// only for a selection other than the destination; the callback gets the chosen index, -1 for back.
class TFrame_PriceList_Duplicate_SelectBase : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_Duplicate_SelectBase(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_Duplicate_SelectBase() override;

    void Animation_In_Start();
    void Animation_In_End();
    void Animation_Out_End();
    void Clear();
    void PrimaDiChiamareFree();

    void lvItemClick(TQBX_ListViewItem* a_item);
    void SaveClick();
    void BackClick();

    std::function<void(int32_t)> FOnCloseProc;

    TQBX_ListView* List() const { return lv; }
    QToolButton* SaveButton() const { return FSave; }
    int32_t CurrentSelected() const { return FCurrentSelected; }
    // The list text of one row or column, as it is drawn on two lines.
    virtual QString ItemText(int32_t a_indexB1) const = 0;

protected:
    void PrepareBase(const TPriceList_Grid_ViewModel* AVM, int32_t ASelected, int32_t ADest);
    virtual int32_t ItemCount() const = 0;
    virtual QString DestinationRefusal() const = 0;
    void FillList();
    void RedrawItem(TQBX_ListViewItem* a_item);
    void RefreshSave();
    void DoOnClose_Timer(int32_t a_value);

    const TPriceList_Grid_ViewModel* FInput_VM_Weak = nullptr;
    int32_t FInput_Dest = 0;
    int32_t FCurrentSelected = 0;
    bool FOnCloseProc_TimerExecuting = false;
    TKitToolbar* FToolbar = nullptr;
    TQBX_ListView* lv = nullptr;
    QToolButton* FSave = nullptr;
    QToolButton* FBack = nullptr;
};

class TFrame_PriceList_Duplicate_SelectRow : public TFrame_PriceList_Duplicate_SelectBase {
    Q_OBJECT
public:
    explicit TFrame_PriceList_Duplicate_SelectRow(QWidget* a_owner = nullptr);
    void Prepare(const TPriceList_Grid_ViewModel* APriceListVM, int32_t ASelectedRowIndexB1, int32_t ADestRowIndexB1);
    QString ItemText(int32_t a_indexB1) const override;

protected:
    int32_t ItemCount() const override;
    QString DestinationRefusal() const override;
};

class TFrame_PriceList_Duplicate_SelectColumn : public TFrame_PriceList_Duplicate_SelectBase {
    Q_OBJECT
public:
    explicit TFrame_PriceList_Duplicate_SelectColumn(QWidget* a_owner = nullptr);
    void Prepare(const TPriceList_Grid_ViewModel* AGridVM, int32_t ASelectedColumnIndexB1, int32_t ADestColumnIndexB1);
    QString ItemText(int32_t a_indexB1) const override;

protected:
    int32_t ItemCount() const override;
    QString DestinationRefusal() const override;
};

// "Arrotondamento": five mode buttons over a list of sample amounts and their rounding.
class TFrame_PriceList_AlterPrice_SelectRoundUpMode : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_AlterPrice_SelectRoundUpMode(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_AlterPrice_SelectRoundUpMode() override;

    void Prepare(TAlterPrice_RoundUpMode AMode);
    // A mode button: the mode and its preview change 100 ms later.
    void UpdatePreview_Timer(TAlterPrice_RoundUpMode AMode);
    void SaveClick();
    void BackClick();
    void PrimaDiChiamareFree();

    TAlterPrice_RoundUpMode Mode() const { return FMode; }
    std::function<void(bool)> FOnCloseProc;

    QPushButton* ModeButton(TAlterPrice_RoundUpMode a_mode) const;
    QListWidget* List() const { return FList; }
    QToolButton* SaveButton() const { return FSave; }

private:
    void RebuildList();
    void DoOnClose_Timer(bool a_accepted);

    TAlterPrice_RoundUpMode FMode = TAlterPrice_RoundUpMode::aprm_None;
    bool FOnCloseProc_TimerExecuting = false;
    QPushButton* FModeButtons[5] = {};
    QListWidget* FList = nullptr;
    QToolButton* FSave = nullptr;
    QToolButton* FBack = nullptr;
};
