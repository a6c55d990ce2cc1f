/*
 * Resolves the chosen ids against the held topology, from beach to sector to spot, and keeps the
 * results as plain pointers. Each setter looks up through the ids stored before it, so the calls
 * go topology, beach, sector, spot. A setter touches only its own level: after a new beach, the
 * sector and spot ids and models stay as they were until their own setters run again.
 */
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"

#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

void TEditor_ControllerState::Clear() {
    FSpiaggiaId.clear();
    FSettoreId.clear();
    FCellaId.clear();
    FTopologiaModel.reset();
    FSpiaggiaModel = nullptr;
    FSettoreModel = nullptr;
    FCellaModel = nullptr;
}

void TEditor_ControllerState::SetTopologia(std::shared_ptr<const TTopologia> a_topologia) {
    // Clear goes first because the three model pointers belong to the old topology and could
    // dangle once it is replaced.
    Clear();
    FTopologiaModel = std::move(a_topologia);
}

void TEditor_ControllerState::SetSpiaggiaId(const QString& a_spiaggiaId) {
    FSpiaggiaId = a_spiaggiaId;
    FSpiaggiaModel = GetSpiaggia(a_spiaggiaId);
}

void TEditor_ControllerState::SetSettoreId(const QString& a_settoreId) {
    FSettoreId = a_settoreId;
    FSettoreModel = a_settoreId.isEmpty() ? nullptr : GetSettore(FSpiaggiaId, a_settoreId);
}

void TEditor_ControllerState::SetCellaId(const QString& a_cellaId) {
    FCellaId = a_cellaId;
    FCellaModel = a_cellaId.isEmpty() ? nullptr : GetCella(a_cellaId);
}

const TSpiaggia* TEditor_ControllerState::GetSpiaggia(const QString& a_spiaggiaId) const {
    if (!FTopologiaModel || a_spiaggiaId.isEmpty() || !FTopologiaModel->Spiagge()) return nullptr;
    return FTopologiaModel->Spiagge()->Find(a_spiaggiaId);
}

const TSettore* TEditor_ControllerState::GetSettore(const QString& a_spiaggiaId, const QString& a_settoreId) const {
    const TSpiaggia* s = GetSpiaggia(a_spiaggiaId);
    if (!s || !s->Settori()) return nullptr;
    return s->Settori()->Find(a_settoreId);
}

const TCellaNelSettore* TEditor_ControllerState::GetCella(const QString& a_cellaId) const {
    const TSettore* st = GetSettore(FSpiaggiaId, FSettoreId);
    if (!st || !st->Celle()) return nullptr;
    return st->Celle()->TrovaCella(a_cellaId);
}
