/*
 * Keeps an ordered list of row ranges, each running from FValoreDa to FValoreA, where the last is
 * open-ended and has FValoreA at 0. The list owns its ranges, and each range points back to the
 * list to find its neighbours by position. Moving one end of a range therefore moves the
 * neighbour's end too, so that the ranges follow on without gaps. The factory fills the list from
 * the model and writes it back.
 */
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"

#include <QObject>
#include <QVariant>
#include <algorithm>
#include <atomic>

#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Rows are made on the main thread only today, but the counter is shared by the whole run.
std::atomic<int32_t> g_fila_ViewModelId{0};

}  // namespace

// -------------------------------------------------------------------------------------------------
// TFila_ViewModel

TFila_ViewModel::TFila_ViewModel(TFile_ViewModel* a_parentList, const TSettoreLogico_Item* a_item)
    : FViewModelId(++g_fila_ViewModelId), FParentList_Weak(a_parentList) {
    if (!a_item) return;
    FModelId = a_item->Id;
    FDisplayText = a_item->DisplayText;
    FValoreDa = a_item->FilaDa;
    FValoreA = a_item->FilaA;
    FCelleModo = a_item->CelleModo;
    FCelleId.DeepCopyFrom(&a_item->CelleId);
}

TFila_ViewModel::~TFila_ViewModel() = default;

int32_t TFila_ViewModel::UltimoViewModelId() { return g_fila_ViewModelId.load(); }

// The new range is open-ended and not yet in the list; the caller has to add it.
std::unique_ptr<TFila_ViewModel> TFila_ViewModel::CreateLast(TFile_ViewModel* a_parentList, int32_t a_valoreDa) {
    auto row = std::make_unique<TFila_ViewModel>(a_parentList);
    row->FValoreDa = a_valoreDa;
    row->FValoreA = 0;
    return row;
}

void TFila_ViewModel::AssociaPulsanti(QObject* a_btnToSub, QObject* a_btnToAdd) {
    FBtn_to_sub = a_btnToSub;
    FBtn_to_add = a_btnToAdd;
}

void TFila_ViewModel::ImpostaVisibilitaPulsanti_To(bool a_visibile) {
    if (FBtn_to_sub) FBtn_to_sub->setProperty("visible", a_visibile);
    if (FBtn_to_add) FBtn_to_add->setProperty("visible", a_visibile);
}

// Searches the list each time, so the answer stays right after additions and removals; -1 without
// a list or before the range is added.
int TFila_ViewModel::IndexInList() const { return FParentList_Weak ? FParentList_Weak->IndexOf(this) : -1; }

bool TFila_ViewModel::IsFirstRow() const { return IndexInList() == 0; }

bool TFila_ViewModel::IsLastRow() const {
    const int i = IndexInList();
    return i >= 0 && i == FParentList_Weak->Count() - 1;
}

TFila_ViewModel* TFila_ViewModel::GetPrevRow() const {
    return FParentList_Weak ? FParentList_Weak->GetRowViewModel_Prev(FViewModelId) : nullptr;
}

TFila_ViewModel* TFila_ViewModel::GetSuccRow() const {
    return FParentList_Weak ? FParentList_Weak->GetRowViewModel_Succ(FViewModelId) : nullptr;
}

// The last range is tested first because its end of 0 is no real row. A range from 3 to 3 gets the
// single-row title.
QString TFila_ViewModel::GetTitle() const {
    if (IsLastRow()) return Format(TTraduci::Id(1525), {FValoreDa}) + u" +"_s;
    if (FValoreA != 0 && FValoreA != FValoreDa) return Format(TTraduci::Id(1526), {FValoreDa, FValoreA});
    return Format(TTraduci::Id(1525), {FValoreDa});
}

// Both ids, the parent list and the buttons stay as they are; only the content is taken over.
void TFila_ViewModel::CopyValuesFrom(const TFila_ViewModel* a_source) {
    if (!a_source || a_source == this) return;
    FDisplayText = a_source->FDisplayText;
    FValoreDa = a_source->FValoreDa;
    FValoreA = a_source->FValoreA;
    FCelleModo = a_source->FCelleModo;
    FCelleId.DeepCopyFrom(&a_source->FCelleId);
}

void TFila_ViewModel::ValoreA_Imposta(int32_t a_valore) { FValoreA = a_valore; }

// Leaves the neighbours alone. The end is pulled up when the start passes it: 3 to 4 with a new
// start of 6 becomes 6 to 6. The last range goes back to 0, as the line before would have closed
// it.
void TFila_ViewModel::ValoreDa_Imposta(int32_t a_valore) {
    FValoreDa = a_valore;
    if (FValoreA < a_valore) FValoreA = a_valore;
    if (IsLastRow()) FValoreA = 0;
}

// The next range gives up its first row: 1-2, 3-5, 6+ becomes 1-3, 4-5, 6+.
bool TFila_ViewModel::ValoreA_Aggiungi() {
    ++FValoreA;
    if (TFila_ViewModel* succ = GetSuccRow()) (void)succ->ValoreDa_Aggiungi();
    return true;
}

// The first range refuses, having no range above to take the row it would give up. For 1-2, 3-3,
// 4+ a call on the second gives 1-3, 4-4, 5+.
bool TFila_ViewModel::ValoreDa_Aggiungi() {
    if (IsFirstRow()) return false;
    // Read before the start moves. It is also true for the open last range, whose end is 0.
    const bool unaFilaOAperta = FValoreDa >= FValoreA;
    ++FValoreDa;
    // Written directly: ValoreA_Aggiungi on the previous range would call back into this method
    // and move the start again.
    if (TFila_ViewModel* prev = GetPrevRow()) prev->FValoreA = FValoreDa - 1;
    if (!unaFilaOAperta) return true;
    if (TFila_ViewModel* succ = GetSuccRow()) {
        // A run of one-row-wide rows is pushed down together.
        FValoreA = FValoreDa;
        (void)succ->ValoreDa_Aggiungi();
        return true;
    }
    FValoreA = 0;
    return true;
}

// A range wider than one row gives up its last row; a one-row range has to move up whole. For 1-3,
// 4-4, 5+ a call on the second gives 1-2, 3-3, 4+.
bool TFila_ViewModel::ValoreA_Sottrai() {
    if (FValoreDa < FValoreA) {
        --FValoreA;
    } else if (FValoreA == FValoreDa) {
        if (!ValoreDa_Sottrai()) return false;
        // Moving the start down leaves the end behind, so the end is brought back to keep the
        // range one row wide.
        FValoreA = FValoreDa;
    } else {
        return false;  // the open-ended last row
    }
    if (TFila_ViewModel* succ = GetSuccRow()) succ->ValoreDa_Imposta(FValoreA + 1);
    return true;
}

// Each range above needs at least one row, so the range at index i cannot start below i + 1: the
// third one stops at 3.
bool TFila_ViewModel::ValoreDa_Sottrai() {
    const int i = IndexInList();
    if (FValoreDa <= 1 || FValoreDa <= i + 1) return false;
    --FValoreDa;
    // The previous range shrinks and then sets this start to its own end + 1, the same value when
    // the two were contiguous.
    if (TFila_ViewModel* prev = GetPrevRow()) (void)prev->ValoreA_Sottrai();
    return true;
}

// The last range is judged by its start alone: one starting at 6 contains 6 and 40.
bool TFila_ViewModel::ContieneFila(int32_t a_fila) const {
    if (a_fila <= 0) return false;
    if (IsLastRow()) return a_fila >= FValoreDa;
    return FValoreDa <= a_fila && a_fila <= FValoreA;
}

// -------------------------------------------------------------------------------------------------
// TFile_ViewModel

TFile_ViewModel::TFile_ViewModel() = default;
TFile_ViewModel::~TFile_ViewModel() = default;

// Null outside the list, which is how the first range gets no previous one and the last no next
// one.
TFila_ViewModel* TFile_ViewModel::Row(int a_index) const {
    return a_index >= 0 && a_index < Count() ? FList[size_t(a_index)].get() : nullptr;
}

int TFile_ViewModel::IndexOf(const TFila_ViewModel* a_row) const {
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == a_row) return int(i);
    return -1;
}

QList<TFila_ViewModel*> TFile_ViewModel::ToArray() const {
    QList<TFila_ViewModel*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& row : FList) out.append(row.get());
    return out;
}

void TFile_ViewModel::Clear() { FList.clear(); }

TFila_ViewModel* TFile_ViewModel::AddRowFromModel(const TSettoreLogico_Item* a_item) {
    if (!a_item) return nullptr;
    FList.push_back(std::make_unique<TFila_ViewModel>(this, a_item));
    return FList.back().get();
}

// The range that was last is closed at two rows to make room: 5+ becomes 5-6 and the new one is
// 7+. An empty list starts at row 1.
TFila_ViewModel* TFile_ViewModel::AddRow_Last() {
    int32_t da = 1;
    if (!FList.empty()) {
        TFila_ViewModel* last = FList.back().get();
        last->FValoreA = last->FValoreDa + 1;
        da = last->FValoreDa + 2;
    }
    FList.push_back(TFila_ViewModel::CreateLast(this, da));
    return FList.back().get();
}

TFila_ViewModel* TFile_ViewModel::GetRowViewModel(int32_t a_viewModelId) const {
    for (const auto& row : FList)
        if (row->FViewModelId == a_viewModelId) return row.get();
    return nullptr;
}

TFila_ViewModel* TFile_ViewModel::GetRowViewModel_Prev_Succ(int32_t a_viewModelId, bool a_prev) const {
    for (size_t i = 0; i < FList.size(); ++i) {
        if (FList[i]->FViewModelId != a_viewModelId) continue;
        return Row(a_prev ? int(i) - 1 : int(i) + 1);
    }
    return nullptr;
}

TFila_ViewModel* TFile_ViewModel::GetRowViewModel_Prev(int32_t a_viewModelId) const {
    return GetRowViewModel_Prev_Succ(a_viewModelId, true);
}

TFila_ViewModel* TFile_ViewModel::GetRowViewModel_Succ(int32_t a_viewModelId) const {
    return GetRowViewModel_Prev_Succ(a_viewModelId, false);
}

void TFile_ViewModel::EliminaRiga(int32_t a_viewModelId) {
    // An unknown id gives a null row, which IndexOf does not find, so nothing is removed.
    const int k = IndexOf(GetRowViewModel(a_viewModelId));
    if (k < 0) return;
    // The row goes with its own values (text, mode, spots); its row numbers join the row above
    // it, or the row below when it was the first, so every other row keeps its values and the
    // list stays contiguous.
    const TFila_ViewModel* r = FList[size_t(k)].get();
    // For 1-2, 3-4, 5+, removing the second or the first leaves 1-4, 5+. Removing the last hands
    // its 0 to the range above, which becomes 3+.
    if (k > 0)
        FList[size_t(k - 1)]->FValoreA = r->FValoreA;
    else if (Count() > 1)
        FList[1]->FValoreDa = r->FValoreDa;
    // Frees the row r points to, so its values have to be handed over before this.
    FList.erase(FList.begin() + k);
    if (!FList.empty()) FList.back()->FValoreA = 0;
}

// -------------------------------------------------------------------------------------------------
// TFile_ViewModel_Factory

std::unique_ptr<TFile_ViewModel> TFile_ViewModel_Factory::CreateVM(const TSettoreLogico_List* a_list) {
    // A null model list gives an empty view model, not a null one.
    auto vm = std::make_unique<TFile_ViewModel>();
    if (!a_list) return vm;
    for (const TSettoreLogico_Item* item : a_list->ToArray(TSettoreLogico_List_OrderBy_Enum::sl_ob_Fila_09))
        (void)vm->AddRowFromModel(item);
    return vm;
}

// The model's ranges are cleared and built anew from the view model, in list order.
bool TFile_ViewModel_Factory::ViewModel_to_Model(TFile_ViewModel* a_vm, TSettoreLogico_List* a_list) {
    if (!a_vm || !a_list) return false;
    a_list->ClearFile();
    for (TFila_ViewModel* row : a_vm->ToArray()) {
        auto item = std::make_unique<TSettoreLogico_Item>();
        // A range made in the editor takes the new item's id and keeps it, so a later save writes
        // the same id again.
        if (row->FModelId.isEmpty())
            row->FModelId = item->Id;
        else
            item->Id = row->FModelId;
        item->DisplayText = row->FDisplayText;
        item->FilaDa = row->FValoreDa;
        item->FilaA = row->FValoreA;
        item->CelleModo = row->FCelleModo;
        item->CelleId.DeepCopyFrom(&row->FCelleId);
        (void)a_list->AddRow(std::move(item));
    }
    return true;
}
