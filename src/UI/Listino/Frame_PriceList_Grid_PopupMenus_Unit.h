#pragma once
// The price grid's three popup menus (the whole grid, a selected row, a selected column) and the
// editor of the price-list rows a grid row covers. None of them changes the grid: each closes by
// handing a command record to FOnCloseProc 60 ms after the tap, and the grid carries it out.

#include <QList>
#include <QString>
#include <QWidget>

#include "Modelli/Listini/PriceList_Grid_RowEditHelper_Unit.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TPriceList_Grid_ViewModel;

class TFrame_PriceList_Grid_PopupMenu_Base : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_Grid_PopupMenu_Base(QWidget* a_owner = nullptr);

    // Escape closes without a command; other keys are ignored.
    void ParentForm_KeyUp(int AKey, QChar AKeyChar);
    // The back button of the top bar.
    void BackClick();

    TView_PriceList_Grid_RowHeaderEdit_CloseProc FOnCloseProc;

    QString TitleText() const;
    // The button of a command, or null.
    QPushButton* Button(TView_PriceList_Grid_RowHeaderEdit_CmdId a_cmd) const;
    const QList<TPriceList_Grid_MenuItem>& Items() const { return FItems; }

protected:
    void Build(const QString& a_title, const QList<TPriceList_Grid_MenuItem>& a_items);
    void DoOnCloseProc_Timer(TView_PriceList_Grid_RowHeaderEdit_CmdId a_cmd);

    int32_t FRowIndexB1 = 0;
    int32_t FColumnIndexB1 = 0;

private:
    QLabel* FTitle = nullptr;
    QWidget* FContent = nullptr;
    QVBoxLayout* FContentLayout = nullptr;
    QList<TPriceList_Grid_MenuItem> FItems;
    QList<QPushButton*> FButtons;
};

class TFrame_PriceList_Grid_PopupMenu_Grid_Commands : public TFrame_PriceList_Grid_PopupMenu_Base {
    Q_OBJECT
public:
    using TFrame_PriceList_Grid_PopupMenu_Base::TFrame_PriceList_Grid_PopupMenu_Base;
    void Prepare(const TPriceList_Grid_ViewModel* AVM);
};

class TFrame_PriceList_Grid_PopupMenu_SelectedRow_Commands : public TFrame_PriceList_Grid_PopupMenu_Base {
    Q_OBJECT
public:
    using TFrame_PriceList_Grid_PopupMenu_Base::TFrame_PriceList_Grid_PopupMenu_Base;
    void Prepare(const TPriceList_Grid_ViewModel* AVM, int32_t ARowIndexB1);
};

class TFrame_PriceList_Grid_PopupMenu_SelectedColumn_Commands : public TFrame_PriceList_Grid_PopupMenu_Base {
    Q_OBJECT
public:
    using TFrame_PriceList_Grid_PopupMenu_Base::TFrame_PriceList_Grid_PopupMenu_Base;
    void Prepare(const TPriceList_Grid_ViewModel* AVM, int32_t AColumnIndexB1);
};

// Which price-list rows of the beach a grid row applies to: a stepper for the first and one for
// the last (the open last row shows "Tutte le altre").
class TFrame_PriceList_Grid_RowEdit_Integers : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_Grid_RowEdit_Integers(QWidget* a_owner = nullptr);

    void Prepare(const TPriceList_Grid_ViewModel* AVM, int32_t ARowIndexB1);
    // Escape cancels, Enter saves.
    void ParentForm_KeyUp(int AKey, QChar AKeyChar);
    void SaveClick();
    void CancelClick();

    TView_PriceList_Grid_RowHeaderEdit_CloseProc FOnCloseProc;

    const TPriceList_Grid_RowRange_Editor& Editor() const { return FEditor; }
    QString StartText() const;
    QString EndText() const;
    QPushButton* StartMinus() const { return FStartMinus; }
    QPushButton* StartPlus() const { return FStartPlus; }
    QPushButton* EndMinus() const { return FEndMinus; }
    QPushButton* EndPlus() const { return FEndPlus; }

private:
    void Redraw();
    void Close(const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs& a_args);

    TPriceList_Grid_RowRange_Editor FEditor;
    QLabel* FTitle = nullptr;
    QLabel* FStart = nullptr;
    QLabel* FEnd = nullptr;
    QPushButton* FStartMinus = nullptr;
    QPushButton* FStartPlus = nullptr;
    QPushButton* FEndMinus = nullptr;
    QPushButton* FEndPlus = nullptr;
};
