/*
 * Edits how price-list rows are grouped, working on a private copy that reaches the original only
 * in Save. A Prepare call comes first and fixes the mode: one clones a whole price list, the other
 * clones a template's rows or builds default ones. The listing and editing methods then reach that
 * copy through WorkingRows, whichever object holds it. A successful Save writes the copy back and
 * clears everything, so the next edit needs a new Prepare.
 */
#include "Modelli/Listini/PriceList_RowsGroup_Edit_Logic_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;
using Kind = TPriceList_GridVM_ModelKind;

TPriceList_RowsGroup_Edit_Logic::TPriceList_RowsGroup_Edit_Logic() = default;
TPriceList_RowsGroup_Edit_Logic::~TPriceList_RowsGroup_Edit_Logic() = default;

// Only the copies are owned and freed; the weak pointers are just forgotten, and their objects
// must outlive the edit. FMode keeps its value, which does no harm because WorkingRows answers
// null in both modes once the copies are gone.
void TPriceList_RowsGroup_Edit_Logic::Clear() {
    FInput_PriceListVM_Weak = nullptr;
    FTemplate_PriceListVM_Weak = nullptr;
    FData_Weak = nullptr;
    FGridVM.reset();
    FRowsVM.reset();
    FAddOrEditTemplate = false;
    FTemplateId.clear();
    FTemplate_DisplayText.clear();
    FTemplate_ModelKind = Kind::plmk_Packet;
    FTemplate_ModelId.clear();
    FTemplate_SeasonId.clear();
    FTemplate_BeachId.clear();
}

void TPriceList_RowsGroup_Edit_Logic::Prepare_fromPriceListVM(TPriceList_Grid_ViewModel_List* APriceListListVM,
                                                              TPriceList_Grid_ViewModel* APriceListVM) {
    Clear();
    // Without a price list the object stays cleared, and Save then answers false.
    if (!APriceListVM) return;
    FMode = TView_PriceList_RowsGroup_Edit_Mode::vplrgem_EditPriceList;
    FInput_PriceListVM_Weak = APriceListVM;
    // May be null; Save then skips storing the groups as the last-used template.
    FTemplate_PriceListVM_Weak = APriceListListVM;
    // The whole grid is cloned, not just its rows, because DeleteGroup has to remove prices as
    // well.
    FGridVM = APriceListVM->DeepClone();
}

void TPriceList_RowsGroup_Edit_Logic::Prepare_AddEditTemplate(TPriceList_Grid_ViewModel_List* APriceListVM,
                                                              const QString& ATemplateId, TPriceListVMData* AData) {
    Clear();
    if (!APriceListVM) return;
    FMode = TView_PriceList_RowsGroup_Edit_Mode::vplrgem_EditRows;
    FTemplate_PriceListVM_Weak = APriceListVM;
    FData_Weak = AData;
    FAddOrEditTemplate = true;
    FTemplateId = ATemplateId;
    // An empty id and PriceList_Template_NewTemplate_Id both mean a new template. Any other id
    // must exist in the list, or an exception is raised instead of a new template being started.
    if (!ATemplateId.isEmpty() && ATemplateId != PriceList_Template_NewTemplate_Id) {
        const TPriceList_Grid_RowGroup_Prototype* t = APriceListVM->RowsGroupsTemplates()->Find_byId(ATemplateId);
        if (!t) throw Exception(u"Error Message"_s);
        FTemplate_DisplayText = t->DisplayText;
        FTemplate_ModelKind = t->ModelKind;
        FTemplate_ModelId = t->ModelId;
        FTemplate_SeasonId = t->SeasonId;
        FTemplate_BeachId = t->BeachId;
        FRowsVM = t->Rows()->DeepClone();
    } else {
        // Replaces the plmk_Packet that Clear sets, so a new template begins without a kind and
        // Items leaves out the name line.
        FTemplate_ModelKind = Kind::plmk_NotSpecified;
        FRowsVM = std::make_unique<TPriceList_Grid_RowViewModel_List>();
        TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid_Rows(FRowsVM.get());
    }
}

// In price-list mode the rows live inside FGridVM, in template mode in FRowsVM. The choice depends
// on FMode and not on FAddOrEditTemplate, which Save relies on.
TPriceList_Grid_RowViewModel_List* TPriceList_RowsGroup_Edit_Logic::WorkingRows() const {
    if (FMode == TView_PriceList_RowsGroup_Edit_Mode::vplrgem_EditPriceList) return FGridVM ? FGridVM->Rows() : nullptr;
    return FRowsVM.get();
}

QList<TPriceList_RowsGroup_Edit_Item> TPriceList_RowsGroup_Edit_Logic::Items() const {
    QList<TPriceList_RowsGroup_Edit_Item> out;
    const TPriceList_Grid_RowViewModel_List* rows = WorkingRows();
    if (!rows) return out;
    // The template's own lines get negative ids, while groups use their index from 1. Plus, Minus
    // and CanDelete refuse anything not above 0, so these lines can't be edited as groups.
    if (FAddOrEditTemplate) {
        QString kind = u"per Pacchetti e Risorse"_s;
        if (FTemplate_ModelKind == Kind::plmk_Packet) kind = u"per Pacchetto"_s;
        if (FTemplate_ModelKind == Kind::plmk_Resource) kind = u"per Risorsa"_s;
        out.append({-1, u"Tipo"_s, kind, true, false});
        if (FTemplate_ModelKind != Kind::plmk_NotSpecified)
            out.append({-2, u"Nome del modello"_s,
                        FTemplate_DisplayText.isEmpty() ? u"Non specificato"_s : FTemplate_DisplayText, true, false});
        out.append({-11, u"Gruppi di file"_s, QString(), true, false});
    }
    const int n = rows->Count();
    for (const TPriceList_Grid_RowViewModel* r : rows->ToArray()) {
        // Values of 0 or below mean unset: a group with start 4 and end 0 reads as from 4 to all
        // the remaining rows.
        const QString from = r->ValueStart <= 0 ? u"non impostato"_s : QString::number(r->ValueStart);
        const QString to = r->ValueEnd <= 0 ? u"tutte le rimanenti"_s : QString::number(r->ValueEnd);
        out.append({r->RowIndexBase1, u"Da fila listino:  "_s + from + u"\n"_s + u"  A fila listino:  "_s + to, QString(),
                    false, r->RowIndexBase1 > 0 && r->RowIndexBase1 < n});
    }
    return out;
}

// Moves the end of a group one row further, so 3-5 becomes 3-6. The last group and a group with an
// open end are refused.
bool TPriceList_RowsGroup_Edit_Logic::Plus(int32_t a_n) {
    TPriceList_Grid_RowViewModel_List* rows = WorkingRows();
    if (!rows || a_n <= 0 || a_n == rows->Count()) return false;
    const TPriceList_Grid_RowViewModel* r = rows->Find(a_n);
    if (!r || r->ValueEnd <= 0) return false;
    rows->ChangeValues(a_n, r->ValueStart, r->ValueEnd + 1);
    return true;
}

bool TPriceList_RowsGroup_Edit_Logic::Minus(int32_t a_n) {
    TPriceList_Grid_RowViewModel_List* rows = WorkingRows();
    if (!rows || a_n <= 0 || a_n == rows->Count()) return false;
    const TPriceList_Grid_RowViewModel* r = rows->Find(a_n);
    // Each of the a_n - 1 groups before this one needs a row, so group a_n can't end before row
    // a_n: group 2 at 2-2 is refused.
    if (!r || r->ValueEnd <= 0 || r->ValueEnd <= a_n) return false;
    const int32_t e = r->ValueEnd - 1;
    int32_t s = r->ValueStart;
    // A one-row group moves up as a whole instead of turning inside out: group 2 at 3-3 becomes
    // 2-2.
    if (e < s) s = e;
    if (s < a_n) return false;  // every earlier group keeps at least one price-list row
    rows->ChangeValues(a_n, s, e);
    return true;
}

bool TPriceList_RowsGroup_Edit_Logic::AddGroup() {
    TPriceList_Grid_RowViewModel_List* rows = WorkingRows();
    // AddRow reports success with a number above 0; without working rows nothing is added.
    return rows && rows->AddRow() > 0;
}

QString TPriceList_RowsGroup_Edit_Logic::DeleteQuestion(int32_t a_n) const {
    const TPriceList_Grid_RowViewModel_List* rows = WorkingRows();
    const TPriceList_Grid_RowViewModel* r = rows ? rows->Find(a_n) : nullptr;
    QString range;
    if (r) {
        // The group's own text wins. Otherwise an open or one-row group shows a single number, as
        // "4", and a longer one shows "4 - 6"; an unknown group leaves the quotes empty.
        if (!r->DisplayText.isEmpty())
            range = r->DisplayText;
        else if (r->ValueEnd == 0 || r->ValueEnd == r->ValueStart)
            range = QString::number(r->ValueStart);
        else
            range = Format(u"%d - %d"_s, {r->ValueStart, r->ValueEnd});
    }
    QString q = Format(u"Si desidera eliminare il gruppo \"%s\" ?"_s, {range});
    if (FMode == TView_PriceList_RowsGroup_Edit_Mode::vplrgem_EditPriceList)
        q += u"\n\nIMPORTANTE!\nVerranno eliminati anche tutti i prezzi in questo gruppo."_s;
    return q;
}

// Tests only that the group exists. That at least one group must remain is checked in DeleteGroup,
// so this can be true where the deletion is still refused.
bool TPriceList_RowsGroup_Edit_Logic::CanDelete(int32_t a_n) const {
    const TPriceList_Grid_RowViewModel_List* rows = WorkingRows();
    return rows && a_n > 0 && rows->Find(a_n);
}

bool TPriceList_RowsGroup_Edit_Logic::DeleteGroup(int32_t a_n) {
    TPriceList_Grid_RowViewModel_List* rows = WorkingRows();
    // CanDelete runs first and covers the null case, so rows can be dereferenced after it.
    if (!CanDelete(a_n) || rows->Count() <= 1) return false;
    // The prices are removed under the same group number as the row, before the row itself goes.
    // Template mode has no FGridVM and so no cells to remove.
    if (FMode == TView_PriceList_RowsGroup_Edit_Mode::vplrgem_EditPriceList) FGridVM->Cells()->DeleteRow(a_n);
    rows->DeleteRow(a_n, true);
    return true;
}

// Needs a template list and working rows to be present; the pointer to the list is used unchecked
// here, and Save tests it before calling.
void TPriceList_RowsGroup_Edit_Logic::SaveTemplate() {
    TPriceList_Grid_RowGroup_Prototype_List* list = FTemplate_PriceListVM_Weak->RowsGroupsTemplates();
    TPriceList_Grid_RowGroup_Prototype* t = nullptr;
    std::unique_ptr<TPriceList_Grid_RowGroup_Prototype> created;
    if (!FTemplateId.isEmpty() && FTemplateId != PriceList_Template_NewTemplate_Id) t = list->Find_byId(FTemplateId);
    // An id that is not in the list yet is created under that same id, which is how the last-used
    // template comes into being on its first save; later saves overwrite it. Only a new template
    // gets a fresh GUID.
    if (!t) {
        created = std::make_unique<TPriceList_Grid_RowGroup_Prototype>();
        created->Id = !FTemplateId.isEmpty() && FTemplateId != PriceList_Template_NewTemplate_Id
                          ? FTemplateId
                          : TQBX_GUIDHelper::NewGUID_AsString();
        t = created.get();
    }
    t->DisplayText = FTemplate_DisplayText;
    t->ModelKind = FTemplate_ModelKind;
    t->ModelId = FTemplate_ModelId;
    t->SeasonId = FTemplate_SeasonId;
    t->BeachId = FTemplate_BeachId;
    t->Rows()->DeepCopy(WorkingRows());
    // The list takes ownership only once the template is completely filled in.
    if (created) list->Add(std::move(created));
}

bool TPriceList_RowsGroup_Edit_Logic::Save() {
    if (FAddOrEditTemplate) {
        if (!FTemplate_PriceListVM_Weak) return false;
        SaveTemplate();
        Clear();
        return true;
    }
    if (!FInput_PriceListVM_Weak || !FGridVM) return false;
    // Overwrites the caller's price list with the edited clone, rows and prices together.
    FInput_PriceListVM_Weak->DeepCopy(FGridVM.get());
    if (FTemplate_PriceListVM_Weak) {
        // SaveTemplate is reused by filling the template fields with the fixed last-rows identity.
        // FMode still says price list, so WorkingRows supplies the rows just edited; this has to
        // happen before Clear frees them.
        FAddOrEditTemplate = true;
        FTemplateId = PriceList_Template_LastRows_Id;
        FTemplate_DisplayText = PriceList_Template_LastRows_DisplayText;
        // No kind and no ids, so these groups are not tied to one package, season or beach.
        FTemplate_ModelKind = Kind::plmk_NotSpecified;
        FTemplate_ModelId.clear();
        FTemplate_SeasonId.clear();
        FTemplate_BeachId.clear();
        SaveTemplate();
    }
    Clear();
    return true;
}
