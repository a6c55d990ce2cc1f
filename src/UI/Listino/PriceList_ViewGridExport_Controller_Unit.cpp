/*
 * Shows one export panel at a time over a parent and keeps it centred through an event filter on
 * that parent. The view signals its end through its close callback, which leads to Closed: the
 * caller is told, the filter is removed, and the view is hidden, released and deleted later. The
 * pointer to the view is the open flag, so the moment it is cleared decides when Show works again.
 */
#include "UI/Listino/PriceList_ViewGridExport_Controller_Unit.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "UI/Listino/Frame_PriceList_GridExport_Unit.h"

TPriceList_ViewGridExport_Controller::TPriceList_ViewGridExport_Controller() = default;

TPriceList_ViewGridExport_Controller::~TPriceList_ViewGridExport_Controller() {
    if (FParent) FParent->removeEventFilter(this);
    FCloseProc = nullptr;
    if (FView_RowsGroupEdit) {
        TFrame_PriceList_GridExport* view = FView_RowsGroupEdit.data();
        // Emptied before the view is released, so a close report raised during the teardown finds
        // neither a callback to run nor a view to take down.
        FView_RowsGroupEdit.clear();
        view->PrimaDiChiamareFree();
        delete view;
    }
}

void TPriceList_ViewGridExport_Controller::Show(QWidget* AParent, TPriceList_Grid_ViewModel* APriceListVM,
                                                std::function<void()> ACloseProc) {
    if (IsOpen() || !AParent) return;
    FCloseProc = std::move(ACloseProc);
    FParent = AParent;
    auto* view = new TFrame_PriceList_GridExport(AParent);
    FView_RowsGroupEdit = view;
    // Connected before Prepare, so a close reported while the view loads the grid already reaches
    // Closed.
    view->FOnCloseProc = [this](bool a_done) { Closed(a_done); };
    view->Prepare(APriceListVM);
    AParent->installEventFilter(this);
    Place();
    view->Animation_In_Start();
    view->raise();
    view->show();
    view->Animation_In_End();
}

TFrame_PriceList_GridExport* TPriceList_ViewGridExport_Controller::View() const { return FView_RowsGroupEdit.data(); }

bool TPriceList_ViewGridExport_Controller::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == FParent.data() && a_event->type() == QEvent::Resize) Place();
    return QObject::eventFilter(a_watched, a_event);
}

void TPriceList_ViewGridExport_Controller::Place() {
    if (!FView_RowsGroupEdit || !FParent) return;
    const int w = std::min(TFrame_PriceList_GridExport::GetDesiredWidth(), FParent->width());
    // Width and height are capped separately. With a desired height of 400, a parent 700 high puts
    // the panel at y = 150, and one 300 high gives it the whole height at y = 0.
    const int h = std::min(TFrame_PriceList_GridExport::GetDesiredHeight(), FParent->height());
    FView_RowsGroupEdit->setGeometry((FParent->width() - w) / 2, (FParent->height() - h) / 2, w, h);
}

void TPriceList_ViewGridExport_Controller::Closed(bool) {
    // The caller hears of the close first, then the view is taken down.
    std::function<void()> proc = std::move(FCloseProc);
    // Emptied before the call, so the callback cannot run twice. The view pointer is still set at
    // this point: IsOpen answers true inside the callback, and a Show from there does nothing. The
    // callback must also leave this controller alive, because the steps below use its members.
    FCloseProc = nullptr;
    if (proc) proc();
    if (FParent) FParent->removeEventFilter(this);
    if (FView_RowsGroupEdit) {
        TFrame_PriceList_GridExport* view = FView_RowsGroupEdit.data();
        FView_RowsGroupEdit.clear();
        view->Animation_Out_Start();
        view->hide();
        view->lower();
        view->Animation_Out_End();
        view->PrimaDiChiamareFree();
        view->deleteLater();  // the close runs inside the view's own timer
    }
}
