#pragma once
// The beach on show in a spot-choice or editing map: its topology (held for as long as the map
// uses it) and the beach, kept as an id with its model.

#include <QString>
#include <memory>

class TSpiaggia;
class TTopologia;

class TEditor_ControllerState {
public:
    // Forgets the id and the models.
    void Clear();
    // Clear, then keeps the topology.
    void SetTopologia(std::shared_ptr<const TTopologia> a_topologia);
    // Keeps the id; the model is the beach of that id in the topology (null for an empty or
    // unknown id, or without topology).
    void SetSpiaggiaId(const QString& a_spiaggiaId);
    const TSpiaggia* GetSpiaggia(const QString& a_spiaggiaId) const;
    void PrimaDiChiamareFree() {}

    QString FSpiaggiaId;
    std::shared_ptr<const TTopologia> FTopologiaModel;
    const TSpiaggia* FSpiaggiaModel = nullptr;  // inside FTopologiaModel
};
