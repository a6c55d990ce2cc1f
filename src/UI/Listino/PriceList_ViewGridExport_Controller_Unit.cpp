#include "Listino/PriceList_ViewGridExport_Controller_Unit.h"

#include <QEvent>
#include <QWidget>

#include "Listino/Frame_PriceList_GridExport_Unit.h"

TPriceList_ViewGridExport_Controller::TPriceList_ViewGridExport_Controller() = default;
TPriceList_ViewGridExport_Controller::~TPriceList_ViewGridExport_Controller() = default;
void TPriceList_ViewGridExport_Controller::Show(QWidget*, TPriceList_Grid_ViewModel*, std::function<void()>) {}
TFrame_PriceList_GridExport* TPriceList_ViewGridExport_Controller::View() const { return FView_RowsGroupEdit.data(); }
bool TPriceList_ViewGridExport_Controller::eventFilter(QObject* a_watched, QEvent* a_event) {
    return QObject::eventFilter(a_watched, a_event);
}
void TPriceList_ViewGridExport_Controller::Place() {}
void TPriceList_ViewGridExport_Controller::Closed(bool) {}
