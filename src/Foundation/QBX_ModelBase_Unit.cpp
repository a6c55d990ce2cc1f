/*
 * The list owns its models through unique pointers, and the raw pointers it hands out stay valid
 * only while the model remains in the list. Lookup by id and removal by object are linear scans
 * that take the first match. A descendant can leave null entries, so reads go through a null check
 * and removals never match one.
 */
#include "Foundation/QBX_ModelBase_Unit.h"

#include <algorithm>

#include "Foundation/TQBX_GUIDHelper_Unit.h"

TObject::~TObject() = default;

TModel_Base::~TModel_Base() = default;

bool TModel_Base::PuoiEliminare() const { return true; }

TModelList_Select_Args_Base::~TModelList_Select_Args_Base() = default;

TModelList_Base::TModelList_Base() : FUID_Di_CreazioneOggetto(TQBX_GUIDHelper::NewGUID_AsString()) {}

TModelList_Base::~TModelList_Base() = default;

bool TModelList_Base::CanAdd() const { return true; }

// EntriesAs builds a new QList, so the caller may reorder it freely, but deleting a model from the
// list leaves its pointer there dangling.
QList<TModel_Base*> TModelList_Base::Select(const TModelList_Select_Args_Base* a_args) const {
    Q_UNUSED(a_args);
    return EntriesAs<TModel_Base>();
}

QList<TModel_Base*> TModelList_Base::SelectAll_ForJSONWriter() const { return EntriesAs<TModel_Base>(); }

TModel_Base* TModelList_Base::GetFirst() const {
    for (const auto& m : FList)
        if (m) return m.get();
    return nullptr;
}

void TModelList_Base::Clear() { FList.clear(); }

// Can be smaller than the vector: entries A, null, B count as 2, so it must not serve as an index
// bound for List().
int TModelList_Base::GetCount() const {
    return int(std::count_if(FList.begin(), FList.end(), [](const auto& m) { return m != nullptr; }));
}

// Relies on Add having already refused null models and asked CanAdd.
void TModelList_Base::AddTaken(std::unique_ptr<TModel_Base> a_model) {
    FList.push_back(std::move(a_model));
    FModificato = true;
}

bool TModelList_Base::Delete(const QString& a_modelId) {
    TModel_Base* found = Find(a_modelId);
    if (!found) return false;
    // Find returns a bare pointer, so a second scan by address gets the iterator that erase needs.
    auto it = std::find_if(FList.begin(), FList.end(), [found](const auto& m) { return m.get() == found; });
    FList.erase(it);
    FModificato = true;
    return true;
}

bool TModelList_Base::Delete(const TModel_Base* a_model) {
    // A null argument goes straight to the end; searched for, it would match a null entry and
    // erase it.
    auto it = a_model
                  ? std::find_if(FList.begin(), FList.end(), [a_model](const auto& m) { return m.get() == a_model; })
                  : FList.end();
    const bool found = it != FList.end();
    if (found) FList.erase(it);
    FModificato = found;
    return found;
}

std::unique_ptr<TModel_Base> TModelList_Base::Extract(const TModel_Base* a_model) {
    if (!a_model) return nullptr;
    auto it = std::find_if(FList.begin(), FList.end(), [a_model](const auto& m) { return m.get() == a_model; });
    if (it == FList.end()) return nullptr;
    // Ownership moves out first, so the erase destroys only an emptied pointer and not the model.
    std::unique_ptr<TModel_Base> out = std::move(*it);
    FList.erase(it);
    return out;
}

TModel_Base* TModelList_Base::Find(const QString& a_modelId) const {
    for (const auto& m : FList)
        if (m && m->GetModelId() == a_modelId) return m.get();
    return nullptr;
}

TViewRepository_Base::~TViewRepository_Base() = default;
TRowViewModelFactoryBase::~TRowViewModelFactoryBase() = default;
TAddEditViewFactory_Base::~TAddEditViewFactory_Base() = default;
