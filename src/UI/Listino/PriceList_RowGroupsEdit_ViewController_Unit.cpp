/*
 * Runs one editor at a time as a child laid over a parent widget. Showing it stores the caller's
 * callback, fills the view, and installs an event filter on the parent that recentres the view at
 * each resize. The view's own close callback ends in Closed, which undoes all this and reports
 * last. Guarded pointers cover a parent or view destroyed from outside.
 */
#include "UI/Listino/PriceList_RowGroupsEdit_ViewController_Unit.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "UI/Listino/Frame_PriceList_RowsGroup_Edit_Unit.h"

TPriceList_RowGroupsEdit_ViewController::TPriceList_RowGroupsEdit_ViewController() = default;

TPriceList_RowGroupsEdit_ViewController::~TPriceList_RowGroupsEdit_ViewController() {
    if (FParent) FParent->removeEventFilter(this);
    // The callback is dropped before the view is torn down, so destroying the controller while the
    // editor is open reports nothing to the caller.
    FCloseProc = nullptr;
    if (FView_RowsGroupEdit) {
        FView_RowsGroupEdit->PrimaDiChiamareFree();
        delete FView_RowsGroupEdit.data();
    }
}

void TPriceList_RowGroupsEdit_ViewController::Show_fromPriceListVM(QWidget* AParent,
                                                                   TPriceList_Grid_ViewModel_List* APriceListListVM,
                                                                   TPriceList_Grid_ViewModel* APriceListVM,
                                                                   std::function<void(bool)> ACloseProc) {
    if (IsOpen() || !AParent) return;
    FCloseProc = std::move(ACloseProc);
    FParent = AParent;
    auto* view = new TFrame_PriceList_RowsGroup_Edit(AParent);
    FView_RowsGroupEdit = view;
    view->Prepare_fromPriceListVM(APriceListListVM, APriceListVM);
    view->FOnCloseProc = [this](bool a_saved) { Closed(a_saved); };
    AParent->installEventFilter(this);
    Place();
    view->Animation_In_Start();
    view->show();
    view->raise();
    view->Animation_In_End();
}

TFrame_PriceList_RowsGroup_Edit* TPriceList_RowGroupsEdit_ViewController::View() const {
    return FView_RowsGroupEdit.data();
}

bool TPriceList_RowGroupsEdit_ViewController::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == FParent.data() && a_event->type() == QEvent::Resize) Place();
    // The resize is only watched: the base filter answers false, so the parent still receives its
    // event.
    return QObject::eventFilter(a_watched, a_event);
}

void TPriceList_RowGroupsEdit_ViewController::Place() {
    if (!FView_RowsGroupEdit || !FParent) return;
    // The size is capped by the parent's. With a desired width of 600, a parent 1000 wide gives x
    // = 200, and a parent 500 wide gives w = 500 and x = 0.
    const int w = std::min(TFrame_PriceList_RowsGroup_Edit::GetDesiredWidth(), FParent->width());
    const int h = std::min(TFrame_PriceList_RowsGroup_Edit::GetDesiredHeight(), FParent->height());
    FView_RowsGroupEdit->setGeometry((FParent->width() - w) / 2, (FParent->height() - h) / 2, w, h);
}

void TPriceList_RowGroupsEdit_ViewController::Closed(bool a_saved) {
    if (FParent) FParent->removeEventFilter(this);
    if (FView_RowsGroupEdit) {
        TFrame_PriceList_RowsGroup_Edit* view = FView_RowsGroupEdit.data();
        // Cleared at once, though the view lives until the event loop deletes it, so IsOpen is
        // already false when the callback runs and the callback may open a new editor.
        FView_RowsGroupEdit.clear();
        view->Animation_Out_Start();
        view->Animation_Out_End();
        view->hide();
        view->deleteLater();  // the close runs inside the view's own timer
    }
    // Moved to a local first: a callback that opens the editor again stores a new FCloseProc,
    // which must not be overwritten afterwards. The call is the last step and no member is read
    // after it.
    std::function<void(bool)> proc = std::move(FCloseProc);
    FCloseProc = nullptr;
    if (proc) proc(a_saved);
}
