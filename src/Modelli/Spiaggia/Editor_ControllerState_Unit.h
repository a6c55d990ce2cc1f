#pragma once
// The beach, sector and spot on show in a spot-choice or editing view: its topology (held for as
// long as the view uses it) and the three kept as ids with their resolved models.

#include <QString>
#include <memory>

class TCellaNelSettore;
class TSettore;
class TSpiaggia;
class TTopologia;

class TEditor_ControllerState {
public:
    // Forgets the three ids and the models.
    void Clear();
    // Clear, then keeps the topology.
    void SetTopologia(std::shared_ptr<const TTopologia> a_topologia);
    // Keeps the id; the model is the beach of that id in the topology (null for an empty or
    // unknown id, or without topology).
    void SetSpiaggiaId(const QString& a_spiaggiaId);
    // Keeps the id; the model is that sector of the current beach (null for an empty id).
    void SetSettoreId(const QString& a_settoreId);
    // Keeps the id; the model is that spot of the current sector (null for an empty id).
    void SetCellaId(const QString& a_cellaId);
    const TSpiaggia* GetSpiaggia(const QString& a_spiaggiaId) const;
    // Null when the beach is not found.
    const TSettore* GetSettore(const QString& a_spiaggiaId, const QString& a_settoreId) const;
    // Among the spots of the current sector of the current beach; null when either is missing.
    const TCellaNelSettore* GetCella(const QString& a_cellaId) const;
    void PrimaDiChiamareFree() {}

    QString FSpiaggiaId;
    QString FSettoreId;
    QString FCellaId;
    std::shared_ptr<const TTopologia> FTopologiaModel;
    const TSpiaggia* FSpiaggiaModel = nullptr;  // inside FTopologiaModel
    const TSettore* FSettoreModel = nullptr;
    const TCellaNelSettore* FCellaModel = nullptr;
};
