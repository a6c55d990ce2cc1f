/*
 * Gives each row a run-wide id and keeps rows in a list that owns them. The searches and ToArray
 * hand out plain pointers into that list, which are valid only until the row is removed by Delete,
 * Clear, a smaller SetCapacity or the list's end. Searches run from the front and give the first
 * match or null.
 */
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

#include <algorithm>
#include <atomic>

namespace {
// Rows are made on pool threads too: the counter is atomic.
std::atomic<int32_t> g_rowViewModelId{0};
}  // namespace

// The atomic increment returns the new value in one step, so rows made at the same time on two
// threads get different ids.
TListView_Row_ViewModel_Base::TListView_Row_ViewModel_Base() : FViewModelId(++g_rowViewModelId) {}

TListView_Row_ViewModel_Base::~TListView_Row_ViewModel_Base() { DeallocaBitmap(); }

// Pointers got from Bitmap() are dead after this; the picture set with SetBitmapWeak is not
// touched.
void TListView_Row_ViewModel_Base::DeallocaBitmap() { FBitmap.reset(); }

void TListView_Row_ViewModel_Base::AssignBitmap(const QImage* a_source) {
    // Copy first: the source may be the row's own picture.
    std::unique_ptr<QImage> copy = a_source ? std::make_unique<QImage>(*a_source) : nullptr;
    DeallocaBitmap();
    FBitmap = std::move(copy);
}

TListView_Row_ViewModel_List_Base::TListView_Row_ViewModel_List_Base() = default;

TListView_Row_ViewModel_List_Base::~TListView_Row_ViewModel_List_Base() = default;

void TListView_Row_ViewModel_List_Base::Clear() { FList.clear(); }

void TListView_Row_ViewModel_List_Base::SetCapacity(int a_value) {
    if (a_value < 0) return;
    // Drops rows from the end: with 5 rows, a value of 3 destroys the last two.
    if (size_t(a_value) < FList.size()) FList.resize(size_t(a_value));
    // reserve can only grow the storage; otherwise shrink_to_fit asks to release the room beyond
    // the rows, which the library may decline.
    if (size_t(a_value) > FList.capacity())
        FList.reserve(size_t(a_value));
    else
        FList.shrink_to_fit();
}

TListView_Row_ViewModel_Base* TListView_Row_ViewModel_List_Base::Internal_Add(
    std::unique_ptr<TListView_Row_ViewModel_Base> a_rowVm) {
    if (!a_rowVm) return nullptr;
    FList.push_back(std::move(a_rowVm));
    // The pointer survives later additions, because a growing vector moves the owning pointers and
    // not the rows.
    return FList.back().get();
}

void TListView_Row_ViewModel_List_Base::Delete(int32_t a_viewModelId) {
    const auto it =
        std::find_if(FList.begin(), FList.end(), [&](const auto& row) { return row->ViewModelId() == a_viewModelId; });
    if (it != FList.end()) FList.erase(it);
}

TListView_Row_ViewModel_Base* TListView_Row_ViewModel_List_Base::Find_ByViewModelId(int32_t a_viewModelId) const {
    for (const auto& row : FList)
        if (row->ViewModelId() == a_viewModelId) return row.get();
    return nullptr;
}

TListView_Row_ViewModel_Base* TListView_Row_ViewModel_List_Base::Find_ByModelId(const QString& a_modelId) const {
    for (const auto& row : FList)
        if (row->ModelId() == a_modelId) return row.get();
    return nullptr;
}

// Rows start with 0 here, so searching for 0 also matches a row whose number was never set.
TListView_Row_ViewModel_Base* TListView_Row_ViewModel_List_Base::Find_ByUserData(int32_t a_value) const {
    for (const auto& row : FList)
        if (row->UserData_Integer() == a_value) return row.get();
    return nullptr;
}

TListView_Row_ViewModel_Base* TListView_Row_ViewModel_List_Base::Find_ByUserData(const QString& a_value) const {
    for (const auto& row : FList)
        if (row->UserData_String() == a_value) return row.get();
    return nullptr;
}

// A snapshot: rows added later do not appear in it.
QList<TListView_Row_ViewModel_Base*> TListView_Row_ViewModel_List_Base::ToArray() const {
    QList<TListView_Row_ViewModel_Base*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& row : FList) out.append(row.get());
    return out;
}
