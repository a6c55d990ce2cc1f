/*
 * Holds the editor's working state in two halves tied by text: a grid of strings, and a list that
 * owns the view models. A non-empty cell is expected to carry a key such as "VM12", which the
 * controller parses back to an id and looks up in the list. The grid knows nothing of view models,
 * so inserting or removing rows and columns just shifts texts, and whoever drops a key must also
 * delete its view model. The controller also keeps two independent positions, the selection and
 * the edit focus.
 */
#include "Modelli/GridEditor/GridEditor_ViewModel_Unit.h"

#include <algorithm>
#include <atomic>

#include "Modelli/Topologia/TSettore_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Shared by the whole process and raised before use, so the first id is 1 and ids are not reused
// after a deletion. Key texts rely on this: an old key cannot resolve to a newer view model.
std::atomic<int32_t> g_cellVM_ViewModelId{0};
}  // namespace

// -------------------------------------------------------------------------------------------------
// TCellVM

TCellVM::TCellVM() : FViewModelId(++g_cellVM_ViewModelId), FCellClone(std::make_unique<TCellaNelSettore>()) {}
TCellVM::~TCellVM() = default;

int32_t TCellVM::UltimoViewModelId() { return g_cellVM_ViewModelId.load(); }

// -------------------------------------------------------------------------------------------------
// TCellVM_List

TCellVM_List::TCellVM_List() = default;
TCellVM_List::~TCellVM_List() = default;

// The dictionary holds plain pointers to objects owned by the list, so it is emptied before they
// are destroyed.
void TCellVM_List::Clear() {
    FDict_VmId_Cell.clear();
    FList.clear();
}

// Walkway numbers count too: with elements 12 and 90003 the result is 90003. An empty list gives
// 0.
int32_t TCellVM_List::GetMaxNumber() const {
    int32_t result = 0;
    for (const auto& vm : FList) result = std::max(result, vm->FNumero);
    return result;
}

// Walkways are numbered from 90001 up, and the offset is taken off here: 90003 counts as 3.
// Walkways at 90000 or below are ignored.
int32_t TCellVM_List::GetMaxNumber_Passerella() const {
    int32_t result = 0;
    for (const auto& vm : FList)
        if (TIconeAreaHelper::Insieme_IsPasserella(vm->FIconaInsieme) && vm->FNumero > 90000)
            result = std::max(result, vm->FNumero - 90000);
    return result;
}

void TCellVM_List::Add(std::unique_ptr<TCellVM> a_cellVM) {
    if (!a_cellVM) return;
    // Must come before the move below, which leaves a_cellVM null.
    FDict_VmId_Cell.insert(a_cellVM->FViewModelId, a_cellVM.get());
    FList.push_back(std::move(a_cellVM));
}

void TCellVM_List::Delete_ByVMId(int32_t a_vmId) {
    FDict_VmId_Cell.remove(a_vmId);
    const auto it = std::find_if(FList.begin(), FList.end(),
                                 [a_vmId](const std::unique_ptr<TCellVM>& vm) { return vm->FViewModelId == a_vmId; });
    if (it != FList.end()) FList.erase(it);
}

TCellVM* TCellVM_List::Find_ByVMId(int32_t a_vmId) const {
    if (TCellVM* vm = FDict_VmId_Cell.value(a_vmId, nullptr)) return vm;
    // Reached only when the dictionary has no entry, so looking up an unknown id costs a full
    // scan.
    for (const auto& vm : FList)
        if (vm->FViewModelId == a_vmId) return vm.get();
    return nullptr;
}

// The pointers are borrowed: each is valid only until its view model is deleted or the list is
// cleared.
QList<TCellVM*> TCellVM_List::ToArray() const {
    QList<TCellVM*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& vm : FList) out.append(vm.get());
    return out;
}

// -------------------------------------------------------------------------------------------------
// TGridEditor_Griglia

QString TGridEditor_Griglia::Cell(int32_t a_col, int32_t a_row) const {
    // A position outside the grid reads like an empty cell.
    return CellExists(a_col, a_row) ? FCells[size_t(Index(a_col, a_row))] : QString();
}

void TGridEditor_Griglia::SetCell(int32_t a_col, int32_t a_row, const QString& a_text) {
    if (CellExists(a_col, a_row)) FCells[size_t(Index(a_col, a_row))] = a_text;
}

// Discards every text and resets the sizes to the defaults; a zero or negative dimension leaves
// the grid untouched.
void TGridEditor_Griglia::ImpostaDimensioni(int32_t a_cols, int32_t a_rows) {
    if (a_cols <= 0 || a_rows <= 0) return;
    FCols = a_cols;
    FRows = a_rows;
    FCells.assign(size_t(a_cols) * size_t(a_rows), QString());
    FColWidths.assign(size_t(a_cols), kColonnaLarghezza);
    FRowHeight = kRigaAltezza;
}

int32_t TGridEditor_Griglia::ColWidth(int32_t a_col) const {
    return a_col >= 0 && a_col < FCols ? FColWidths[size_t(a_col)] : 0;
}

void TGridEditor_Griglia::ImpostaLarghezzaColonne(int32_t a_width) { FColWidths.assign(size_t(FCols), a_width); }

// Sums the widths to the left: with columns 40 wide, column 2 starts at 80. An index past the end
// gives the total width.
int32_t TGridEditor_Griglia::ColLeft(int32_t a_col) const {
    int32_t x = 0;
    for (int32_t c = 0; c < std::min(a_col, FCols); ++c) x += FColWidths[size_t(c)];
    return x;
}

// The right edge belongs to the next column: with widths of 40, x 39 is column 0 and x 40 is
// column 1. Beyond the last column the answer is -1.
int32_t TGridEditor_Griglia::ColAt(int32_t a_x) const {
    if (a_x < 0) return -1;
    int32_t x = 0;
    for (int32_t c = 0; c < FCols; ++c) {
        x += FColWidths[size_t(c)];
        if (a_x < x) return c;
    }
    return -1;
}

void TGridEditor_Griglia::SvuotaCelle() {
    for (QString& s : FCells) s.clear();
}

bool TGridEditor_Griglia::IsColumnEmpty(int32_t a_col) const {
    if (a_col < 0 || a_col >= FCols) return true;
    for (int32_t r = 0; r < FRows; ++r)
        if (!FCells[size_t(Index(a_col, r))].isEmpty()) return false;
    return true;
}

bool TGridEditor_Griglia::IsRowEmpty(int32_t a_row) const {
    if (a_row < 0 || a_row >= FRows) return true;
    for (int32_t c = 0; c < FCols; ++c)
        if (!FCells[size_t(Index(c, a_row))].isEmpty()) return false;
    return true;
}

void TGridEditor_Griglia::InserisciColonna(int32_t a_col) {
    // A position equal to FCols is allowed and appends at the right.
    a_col = std::clamp(a_col, 0, FCols);
    std::vector<QString> cells(size_t(FCols + 1) * size_t(FRows));
    // Cells lie row after row, so a wider row moves nearly all of them. Inserting at 1 in a
    // 3-column grid takes column 2 of row 1 from index 5 to 1 * 4 + 3 = 7. FCols must keep the old
    // count until the copy ends.
    for (int32_t r = 0; r < FRows; ++r)
        for (int32_t c = 0; c < FCols; ++c)
            cells[size_t(r * (FCols + 1) + (c < a_col ? c : c + 1))] = std::move(FCells[size_t(Index(c, r))]);
    ++FCols;
    FCells = std::move(cells);
    FColWidths.push_back(kColonnaLarghezza);
}

void TGridEditor_Griglia::InserisciRiga(int32_t a_row) {
    a_row = std::clamp(a_row, 0, FRows);
    // A whole row is one contiguous block, so later rows shift down without being rebuilt.
    FCells.insert(FCells.begin() + ptrdiff_t(a_row) * FCols, size_t(FCols), QString());
    ++FRows;
}

void TGridEditor_Griglia::RimuoviColonna(int32_t a_col) {
    if (a_col < 0 || a_col >= FCols) return;
    std::vector<QString> cells(size_t(FCols - 1) * size_t(FRows));
    for (int32_t r = 0; r < FRows; ++r)
        for (int32_t c = 0; c < FCols; ++c)
            if (c != a_col) cells[size_t(r * (FCols - 1) + (c < a_col ? c : c - 1))] = std::move(FCells[size_t(Index(c, r))]);
    --FCols;
    FCells = std::move(cells);
    FColWidths.erase(FColWidths.begin() + a_col);
}

void TGridEditor_Griglia::RimuoviRiga(int32_t a_row) {
    if (a_row < 0 || a_row >= FRows) return;
    const auto first = FCells.begin() + ptrdiff_t(a_row) * FCols;
    FCells.erase(first, first + FCols);
    --FRows;
}

// -------------------------------------------------------------------------------------------------
// TGridController

TGridController::TGridController() = default;
TGridController::~TGridController() = default;

QString TGridController::CellVMId_to_CellText(int32_t a_vmId) { return u"VM"_s + QString::number(a_vmId); }

// Accepts "VM" followed by digits only: "VM12" gives 12, while "VM", "vm12" and "VM-3" give -1.
// The digit check comes first because toInt alone would take a sign; a number too large for it
// also gives -1.
int32_t TGridController::CellText_to_CellVMId(const QString& a_cellText) {
    if (!a_cellText.startsWith(u"VM"_s, Qt::CaseSensitive)) return -1;
    const QStringView tail = QStringView(a_cellText).mid(2);
    if (tail.isEmpty()) return -1;
    for (const QChar ch : tail)
        if (ch < u'0' || ch > u'9') return -1;
    bool ok = false;
    const int32_t id = tail.toInt(&ok);
    return ok ? id : -1;
}

// The edit focus is not reset here.
void TGridController::Clear() {
    Deselect();
    FVMList.Clear();
}

TCellVM* TGridController::CreateVM_and_Add() {
    auto vm = std::make_unique<TCellVM>();
    TCellVM* raw = vm.get();
    FVMList.Add(std::move(vm));
    return raw;
}

TCellVM* TGridController::Find_ByCellText(const QString& a_cellText) const {
    const int32_t id = CellText_to_CellVMId(a_cellText);
    // Covers both the -1 of an unreadable text and "VM0", since ids start at 1.
    return id < 1 ? nullptr : Find_ByVMId(id);
}

void TGridController::Select_ByColAndRow(int32_t a_col, int32_t a_row) {
    FIsSelected = true;
    FSelected_Col = a_col;
    FSelected_Row = a_row;
}

void TGridController::Deselect() {
    FIsSelected = false;
    FSelected_Col = -1;
    FSelected_Row = -1;
}

bool TGridController::IsSelected_ByColAndRow(int32_t a_col, int32_t a_row) const {
    return FIsSelected && FSelected_Col == a_col && FSelected_Row == a_row;
}

bool TGridController::GetSelected(int32_t& a_col, int32_t& a_row) const {
    a_col = FSelected_Col;
    a_row = FSelected_Row;
    return FIsSelected;
}

// With nothing selected the focus falls on the top left cell, so a focus exists after every call.
void TGridController::SetEditFocus_CopyFromSelected() {
    FHasEditFocus = true;
    FEditFocus_Col = FIsSelected ? FSelected_Col : 0;
    FEditFocus_Row = FIsSelected ? FSelected_Row : 0;
}

void TGridController::SetEditFocus_ByColAndRow(int32_t a_col, int32_t a_row) {
    FHasEditFocus = true;
    FEditFocus_Col = a_col;
    FEditFocus_Row = a_row;
}

bool TGridController::IsEditFocus_ByColAndRow(int32_t a_col, int32_t a_row) const {
    return FHasEditFocus && FEditFocus_Col == a_col && FEditFocus_Row == a_row;
}

// Counts view models, not grid cells: one whose key has left the grid still counts until it is
// deleted. The caller owns the result.
std::unique_ptr<TTopologia_ContaElementiNellaSpiaggia_PerIcona_List> TGridController::ContaElementi() const {
    auto list = std::make_unique<TTopologia_ContaElementiNellaSpiaggia_PerIcona_List>();
    for (const TCellVM* vm : FVMList.ToArray()) list->Add(vm->FIconaInsieme);
    return list;
}
