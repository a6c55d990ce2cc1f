#pragma once
// Opens the row-group editor over a grid inside a parent widget, keeps it centred at its desired
// size while the parent is resized, and reports once, when it closes, whether it saved.

#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class QWidget;
class TFrame_PriceList_RowsGroup_Edit;
class TPriceList_Grid_ViewModel;
class TPriceList_Grid_ViewModel_List;

class TPriceList_RowGroupsEdit_ViewController : public QObject {
public:
    TPriceList_RowGroupsEdit_ViewController();
    ~TPriceList_RowGroupsEdit_ViewController() override;

    // A second call while the editor is open does nothing. ACloseProc(saved) runs once.
    void Show_fromPriceListVM(QWidget* AParent, TPriceList_Grid_ViewModel_List* APriceListListVM,
                              TPriceList_Grid_ViewModel* APriceListVM, std::function<void(bool)> ACloseProc);

    bool IsOpen() const { return !FView_RowsGroupEdit.isNull(); }
    TFrame_PriceList_RowsGroup_Edit* View() const;

protected:
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void Place();
    void Closed(bool a_saved);

    std::function<void(bool)> FCloseProc;
    QPointer<TFrame_PriceList_RowsGroup_Edit> FView_RowsGroupEdit;  // owned while open
    QPointer<QWidget> FParent;
};
