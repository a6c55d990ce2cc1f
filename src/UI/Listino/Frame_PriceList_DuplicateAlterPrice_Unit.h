#pragma once
// "Duplica riga/colonna/griglia" and "Modifica prezzi riga/colonna/griglia": a list of settings
// (source, destination, amount, percentage, rounding) with four pages shown in its place, and a
// preview of the destination's old and new prices computed on a clone of the grid. The live grid
// changes only on "Salva"; the opener redraws it then. Main thread only.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Listini/PriceList_AlterPrice_Helper2_Unit.h"
#include "Modelli/Listini/PriceList_AlterPrice_Helper_Unit.h"

class QStackedLayout;
class QToolButton;
class TFrame_PriceList_AlterPrice_SelectRoundUpMode;
class TFrame_PriceList_Duplicate_SelectColumn;
class TFrame_PriceList_Duplicate_SelectRow;
class TFrame_PriceList_NumericKeyboard;
class TKitToolbar;
class TPriceList_Grid_ViewModel;
class TQBX_ListView;
class TQBX_ListViewItem;

struct TView_PriceList_DuplicateAlterPrice_Args {
    TView_PriceList_DuplicateAlterPrice_Mode Mode = TView_PriceList_DuplicateAlterPrice_Mode::vpldapm_NotSpecified;
    int32_t SourceRowIndexB1 = 0;
    int32_t DestRowIndexB1 = 0;
    int32_t SourceColumnIndexB1 = 0;
    int32_t DestColumnIndexB1 = 0;

    void Clear() { *this = TView_PriceList_DuplicateAlterPrice_Args(); }
};

// The tags of the list's items; preview items carry 500 (the heading) and 500 + i (line i).
enum class TView_PriceList_DuplicateAlterPrice_RowId : int32_t {
    vpldaprid_None = 0,
    vpldaprid_SelectRow = 1,
    vpldaprid_SelectColumn = 2,
    vpldaprid_SelectGrid = 3,
    vpldaprid_DestRow = 4,
    vpldaprid_DestColumn = 5,
    vpldaprid_PriceAbs = 6,
    vpldaprid_PricePerc = 7,
    vpldaprid_Arrotondamento = 8,
    vpldaprid_Preview = 9,
};

class TFrame_PriceList_DuplicateAlterPrice : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPreviewTag = 500;
    static constexpr int kDelayMs = 100;
    static constexpr int kDesiredWidth = 460;
    static constexpr int kDesiredHeight = 640;

    explicit TFrame_PriceList_DuplicateAlterPrice(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_DuplicateAlterPrice() override;

    // Raises "Error Message" for vpldapm_NotSpecified; with no grid only empties the list.
    void Prepare(const TView_PriceList_DuplicateAlterPrice_Args& AArgs, TPriceList_Grid_ViewModel* APriceListVM);
    void Clear();
    void PrimaDiChiamareFree();
    void ParentForm_KeyUp(int, QChar) {}
    void Animation_In_Start() {}
    void Animation_In_End() {}
    void Animation_Out_Start() {}
    void Animation_Out_End() {}

    void lvItemClick(TQBX_ListViewItem* a_item);
    void SaveClick();
    void BackClick();

    std::function<void(bool)> FOnCloseProc;

    // What the operator sees, for the tests.
    QString TitleText() const;
    TQBX_ListView* List() const { return lv; }
    TQBX_ListViewItem* ItemByTag(int32_t a_tag) const;
    // The detail shown right of a setting ("0", the amount, "10,00%", "0.5"...).
    QString SettingDetail(int32_t a_tag) const;
    // The preview lines in list order.
    QStringList PreviewLines() const;
    QToolButton* SaveButton() const { return FSave; }
    QToolButton* BackButton() const { return FBack; }
    // 0 the list, 1 source row, 2 source column, 3 keyboard, 4 rounding.
    int CurrentPage() const;
    TFrame_PriceList_Duplicate_SelectRow* View_SelectRow() const { return FView_SelectRow; }
    TFrame_PriceList_Duplicate_SelectColumn* View_SelectCol() const { return FView_SelectCol; }
    TFrame_PriceList_NumericKeyboard* View_PriceAbs() const { return FView_PriceAbs; }
    TFrame_PriceList_AlterPrice_SelectRoundUpMode* View_RoundUp() const { return FView_RoundUp; }
    TAlterPriceData AlterData() const;
    int32_t SourceRowIndexB1() const { return FArgs_SourceRowIndexB1; }
    int32_t SourceColumnIndexB1() const { return FArgs_SourceColumnIndexB1; }

private:
    void FillList();
    TQBX_ListViewItem* FindOrAdd(int32_t a_tag);
    void RedrawSetting(int32_t a_tag);
    void UpdatePreview();
    void OpenPage(int a_page);
    void BackToList();
    void DoOnClose_Timer(bool a_save);
    [[nodiscard]] bool Execute(TPriceList_Grid_ViewModel* a_vm) const;

    TView_PriceList_DuplicateAlterPrice_Args FArgs;
    int32_t FArgs_SourceRowIndexB1 = 0;
    int32_t FArgs_SourceColumnIndexB1 = 0;
    Currency FArgs_PriceAbs;
    Currency FArgs_PricePerc;
    TAlterPrice_RoundUpMode FArgs_RoundUpMode = TAlterPrice_RoundUpMode::aprm_05;
    bool FSourceRowIndexB1_Modified = false;
    bool FSourceColumnIndexB1_Modified = false;
    bool FPriceAbs_Modified = false;
    bool FPricePerc_Modified = false;
    bool FRoundUp_Modified = false;
    QString FDest_Text;
    TPriceList_Grid_ViewModel* FInput_PriceListVM_Weak = nullptr;
    TFrame_PriceList_Duplicate_SelectRow* FView_SelectRow = nullptr;
    TFrame_PriceList_Duplicate_SelectColumn* FView_SelectCol = nullptr;
    TFrame_PriceList_NumericKeyboard* FView_PriceAbs = nullptr;
    TFrame_PriceList_AlterPrice_SelectRoundUpMode* FView_RoundUp = nullptr;
    TView_PriceList_DuplicateAlterPrice_Mode FListView_PreviewMode = TView_PriceList_DuplicateAlterPrice_Mode::vpldapm_NotSpecified;
    bool FOnCloseProc_TimerExecuting = false;
    bool FLVItemClick_TimerExecuting = false;

    QStackedLayout* FPages = nullptr;
    QWidget* FListPage = nullptr;
    QWidget* FContainers[4] = {};
    TKitToolbar* FToolbar = nullptr;
    TQBX_ListView* lv = nullptr;
    QToolButton* FSave = nullptr;
    QToolButton* FBack = nullptr;
};

// Shows the view for one use over a parent, centred, and frees it when it closes.
class TView_PriceList_DuplicateAlterPrice_Controller : public QObject {
public:
    TView_PriceList_DuplicateAlterPrice_Controller();
    ~TView_PriceList_DuplicateAlterPrice_Controller() override;

    // ACloseProc(accepted) runs once, before the view goes.
    void Show(QWidget* AParent, const TView_PriceList_DuplicateAlterPrice_Args& AArgs,
              TPriceList_Grid_ViewModel* APriceListVM, std::function<void(bool)> ACloseProc);
    bool IsOpen() const { return !FView_RowsGroupEdit.isNull(); }
    TFrame_PriceList_DuplicateAlterPrice* View() const { return FView_RowsGroupEdit.data(); }

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void View_RowsGroupEdit_Create();
    void Place();
    void Closed(bool a_accepted);

    std::function<void(bool)> FCloseProc;
    QPointer<TFrame_PriceList_DuplicateAlterPrice> FView_RowsGroupEdit;
    QPointer<QWidget> FParent;
};
