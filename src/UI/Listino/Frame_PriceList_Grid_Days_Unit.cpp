#include "Frame_PriceList_Grid_Days_Unit.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "PriceList_Grid_ViewModel_Unit.h"
#include "PriceList_LeftBar_ViewModel_Unit.h"
#include "PriceList_RowGroupsEdit_ViewController_Unit.h"

using namespace Qt::StringLiterals;

class TFrame_PriceList_Grid_Days::TPopup : public QWidget {};

class TView_PriceList_DuplicateAlterPrice_Controller {};

TPriceList_Grid_Days_TableModel::TPriceList_Grid_Days_TableModel(QObject* a_parent) : QAbstractTableModel(a_parent) {}
int TPriceList_Grid_Days_TableModel::rowCount(const QModelIndex& a_parent) const { return a_parent.isValid() ? 0 : FRows; }
int TPriceList_Grid_Days_TableModel::columnCount(const QModelIndex& a_parent) const { return a_parent.isValid() ? 0 : FColumns; }
QVariant TPriceList_Grid_Days_TableModel::data(const QModelIndex&, int) const { return {}; }
QVariant TPriceList_Grid_Days_TableModel::headerData(int, Qt::Orientation, int) const { return {}; }
Qt::ItemFlags TPriceList_Grid_Days_TableModel::flags(const QModelIndex& a_index) const {
    return a_index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
void TPriceList_Grid_Days_TableModel::SetColumnCount(int) {}
void TPriceList_Grid_Days_TableModel::Reset(int, std::vector<QString>, QStringList) {}
void TPriceList_Grid_Days_TableModel::SetRowCount(int) {}
void TPriceList_Grid_Days_TableModel::SetCell(int, int, const QString&) {}
QString TPriceList_Grid_Days_TableModel::Cell(int, int) const { return {}; }
QString TPriceList_Grid_Days_TableModel::Header(int) const { return {}; }

TFrame_PriceList_Grid_Days::TFrame_PriceList_Grid_Days(QWidget* AOwner) : QWidget(AOwner) {
    auto* l = new QVBoxLayout(this);
    FSg = new QTableView(this);
    FModel = new TPriceList_Grid_Days_TableModel(this);
    FSg->setModel(FModel);
    l->addWidget(FSg);
}
TFrame_PriceList_Grid_Days::~TFrame_PriceList_Grid_Days() = default;
void TFrame_PriceList_Grid_Days::InitAfterSetParent() { FCreated = true; }
void TFrame_PriceList_Grid_Days::SetParentForNonFullScreenModalForms(QWidget* AControl) {
    FParentForNonFullScreenModalForms_Weak = AControl;
}
void TFrame_PriceList_Grid_Days::Prepare(TPriceListVMData* AData, const QString& AGridId) {
    FData_Weak = AData;
    FGridId = AGridId;
    FPrepared = true;
}
void TFrame_PriceList_Grid_Days::Clear() {}
void TFrame_PriceList_Grid_Days::AddRow() {}
void TFrame_PriceList_Grid_Days::ViewRowHeaderEdit_Accept(const TView_PriceList_Grid_RowHeaderEdit_CloseEventArgs&) {}
void TFrame_PriceList_Grid_Days::PrimaDiChiamareFree() {
    FOnFocusChangedProc = nullptr;
    FOnForceSaveGridAndTemplates = nullptr;
    FData_Weak = nullptr;
}
TPriceList_Grid_ViewModel* TFrame_PriceList_Grid_Days::GridVM() const {
    if (!FData_Weak || !FData_Weak->Grids || FGridId.isEmpty()) return nullptr;
    return FData_Weak->Grids->Find_byGridId(FGridId);
}
void TFrame_PriceList_Grid_Days::sgHeaderClick(int) {}
void TFrame_PriceList_Grid_Days::sgCellClick(int, int) {}
bool TFrame_PriceList_Grid_Days::sgKeyDown(int) { return false; }
bool TFrame_PriceList_Grid_Days::sgKeyUp(int, QChar) { return false; }
void TFrame_PriceList_Grid_Days::rBtn_Menu_SelectedRowClick() {}
void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_Menu_GridClick() {}
void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_Menu_SelectedColumnClick() {}
void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_MenuClick() {}
void TFrame_PriceList_Grid_Days::rBtn_ToolbarBottom_RipristinaPersonalizzazioneClick() {}
QPushButton* TFrame_PriceList_Grid_Days::ToolbarButton(int) const { return nullptr; }
QLabel* TFrame_PriceList_Grid_Days::KeyboardLine(int) const { return nullptr; }
bool TFrame_PriceList_Grid_Days::IsPriceColumnHidden(int32_t) const { return false; }
int TFrame_PriceList_Grid_Days::SelectedRow() const { return -1; }
int TFrame_PriceList_Grid_Days::SelectedColumn() const { return -1; }
void TFrame_PriceList_Grid_Days::SelectCell(int, int) {}
bool TFrame_PriceList_Grid_Days::AnyPopupOpen() const { return false; }
QWidget* TFrame_PriceList_Grid_Days::Popup(int) const { return nullptr; }
bool TFrame_PriceList_Grid_Days::PopupIsOpen(int) const { return false; }
QWidget* TFrame_PriceList_Grid_Days::ModalHost() const { return nullptr; }
bool TFrame_PriceList_Grid_Days::eventFilter(QObject* a_watched, QEvent* a_event) { return QWidget::eventFilter(a_watched, a_event); }
