/*
 * Resolves a beach id against the topology held at that moment, so SetTopologia has to run before
 * SetSpiaggiaId.
 */
#include "Editor_ControllerState_Unit.h"

#include "TTopologia_Unit.h"

void TEditor_ControllerState::Clear() {
    FSpiaggiaId.clear();
    FTopologiaModel.reset();
    // The beach lives inside the topology released above, so a pointer kept here could dangle.
    FSpiaggiaModel = nullptr;
}

void TEditor_ControllerState::SetTopologia(std::shared_ptr<const TTopologia> a_topologia) {
    Clear();
    FTopologiaModel = std::move(a_topologia);
}

void TEditor_ControllerState::SetSpiaggiaId(const QString& a_spiaggiaId) {
    FSpiaggiaId = a_spiaggiaId;
    FSpiaggiaModel = GetSpiaggia(a_spiaggiaId);
}

const TSpiaggia* TEditor_ControllerState::GetSpiaggia(const QString& a_spiaggiaId) const {
    if (!FTopologiaModel || a_spiaggiaId.isEmpty() || !FTopologiaModel->Spiagge()) return nullptr;
    return FTopologiaModel->Spiagge()->Find(a_spiaggiaId);
}
