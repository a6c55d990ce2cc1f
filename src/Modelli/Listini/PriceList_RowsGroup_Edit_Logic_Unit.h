#pragma once
// The row-group editor without widgets: it works on its own copy of a grid (rows and cells) or of
// a template's rows, moves the boundary between groups, adds and deletes groups, and on saving
// writes the copy back and remembers the rows as a template. Nothing is written back before the
// save; cancelling leaves the inputs as they were.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

class TPriceList_Grid_RowGroup_Prototype_List;
struct TPriceListVMData;

enum class TView_PriceList_RowsGroup_Edit_Mode : uint8_t {
    vplrgem_EditPriceList = 0,  // a copy of a whole grid, rows and cells
    vplrgem_EditRows = 1,       // a copy of a template's rows
};

// One line of the editor's list: the headers of a template (tags -1, -2, -11) or a group (tag =
// its number).
struct TPriceList_RowsGroup_Edit_Item {
    int32_t Tag = 0;
    QString Text;
    QString RightText;  // headers only
    bool IsHeader = false;
    bool HasButtons = false;  // "-" and "+": every group but the last
};

class TPriceList_RowsGroup_Edit_Logic {
public:
    TPriceList_RowsGroup_Edit_Logic();
    ~TPriceList_RowsGroup_Edit_Logic();

    // With no grid, the same as Clear.
    void Prepare_fromPriceListVM(TPriceList_Grid_ViewModel_List* APriceListListVM, TPriceList_Grid_ViewModel* APriceListVM);
    // Raises "Error Message" for a template id that the list lacks.
    void Prepare_AddEditTemplate(TPriceList_Grid_ViewModel_List* APriceListVM, const QString& ATemplateId,
                                 TPriceListVMData* AData);
    void Clear();

    TView_PriceList_RowsGroup_Edit_Mode Mode() const { return FMode; }
    TPriceList_Grid_RowViewModel_List* WorkingRows() const;
    const TPriceList_Grid_ViewModel* WorkingGrid() const { return FGridVM.get(); }
    bool AddOrEditTemplate() const { return FAddOrEditTemplate; }

    QList<TPriceList_RowsGroup_Edit_Item> Items() const;
    // Each answers whether the groups changed.
    bool Plus(int32_t a_groupNumber);
    bool Minus(int32_t a_groupNumber);
    bool AddGroup();
    // "Si desidera eliminare il gruppo "<range>" ?", with the lines about the prices in a grid.
    QString DeleteQuestion(int32_t a_groupNumber) const;
    bool CanDelete(int32_t a_groupNumber) const;
    bool DeleteGroup(int32_t a_groupNumber);
    // The grid mode writes the copy into the input grid and the rows as the template of the last
    // row groups; the template mode writes the template. False (nothing written) without a list.
    [[nodiscard]] bool Save();

private:
    void SaveTemplate();

    TView_PriceList_RowsGroup_Edit_Mode FMode = TView_PriceList_RowsGroup_Edit_Mode::vplrgem_EditPriceList;
    TPriceList_Grid_ViewModel* FInput_PriceListVM_Weak = nullptr;
    TPriceList_Grid_ViewModel_List* FTemplate_PriceListVM_Weak = nullptr;
    TPriceListVMData* FData_Weak = nullptr;
    std::unique_ptr<TPriceList_Grid_ViewModel> FGridVM;
    std::unique_ptr<TPriceList_Grid_RowViewModel_List> FRowsVM;
    bool FAddOrEditTemplate = false;
    QString FTemplateId;
    QString FTemplate_DisplayText;
    TPriceList_GridVM_ModelKind FTemplate_ModelKind = TPriceList_GridVM_ModelKind::plmk_Packet;
    QString FTemplate_ModelId;
    QString FTemplate_SeasonId;
    QString FTemplate_BeachId;
};
