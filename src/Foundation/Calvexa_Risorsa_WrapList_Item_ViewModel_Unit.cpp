/*
 * Numbers the tile view models from one shared counter and stores them in a list that owns them.
 * The plain pointers handed out stay valid while the list grows, because only the unique_ptrs
 * move; Clear or the list's destruction ends them.
 */
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"

#include <atomic>

namespace {
// Atomic, so view models made on different threads still get different ids.
std::atomic<int32_t> g_ultimoViewModelId{0};
}  // namespace

TCalvexa_Risorsa_WrapList_Item_ViewModel::TCalvexa_Risorsa_WrapList_Item_ViewModel()
    : FViewModelId(++g_ultimoViewModelId) {}

TCalvexa_Risorsa_WrapList_Item_ViewModel::~TCalvexa_Risorsa_WrapList_Item_ViewModel() = default;

TCalvexa_Risorsa_WrapList_Item_ViewModel_List::~TCalvexa_Risorsa_WrapList_Item_ViewModel_List() = default;

void TCalvexa_Risorsa_WrapList_Item_ViewModel_List::Clear() { FItems.clear(); }

TCalvexa_Risorsa_WrapList_Item_ViewModel* TCalvexa_Risorsa_WrapList_Item_ViewModel_List::Add(
    std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel> a_item) {
    if (!a_item) return nullptr;
    FItems.push_back(std::move(a_item));
    return FItems.back().get();
}

TCalvexa_Risorsa_WrapList_Item_ViewModel* TCalvexa_Risorsa_WrapList_Item_ViewModel_List::Find_byViewModelId(
    int32_t a_vmId) const {
    // A linear search, as in Find_byModelId.
    for (const auto& vm : FItems)
        if (vm->ViewModelId() == a_vmId) return vm.get();
    return nullptr;
}

TCalvexa_Risorsa_WrapList_Item_ViewModel* TCalvexa_Risorsa_WrapList_Item_ViewModel_List::Find_byModelId(
    const QString& a_modelId) const {
    // A view model without a model id holds an empty one, so an empty search would otherwise match
    // it.
    if (a_modelId.isEmpty()) return nullptr;
    for (const auto& vm : FItems)
        if (vm->ModelId() == a_modelId) return vm.get();
    return nullptr;
}

QList<TCalvexa_Risorsa_WrapList_Item_ViewModel*> TCalvexa_Risorsa_WrapList_Item_ViewModel_List::ToArray() const {
    QList<TCalvexa_Risorsa_WrapList_Item_ViewModel*> out;
    out.reserve(int(FItems.size()));
    for (const auto& vm : FItems) out.append(vm.get());
    return out;
}
