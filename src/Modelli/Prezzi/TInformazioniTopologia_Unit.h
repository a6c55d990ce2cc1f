#pragma once
// What the screens of the beach map, the booking card and the booking wizard need to know of
// the spots the operator chose, without holding the topology: the beach, sector, code, icon set
// and grid place of one spot, and of several spots indexed by id.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TCellaNelSettore;
class TElencoDiIdStringa;
class TSettore;
class TSpiaggia;
class TTopologia;

class TInformazioniTopologia_UnaCella {
public:
    // Every text empty, every number 0.
    TInformazioniTopologia_UnaCella();
    ~TInformazioniTopologia_UnaCella();
    TInformazioniTopologia_UnaCella(const TInformazioniTopologia_UnaCella&) = delete;
    TInformazioniTopologia_UnaCella& operator=(const TInformazioniTopologia_UnaCella&) = delete;

    // The spot of a_cellaId in the topology (the root's when null): its beach (the found one
    // when a_spiaggiaId is empty), the sector id as given, code, own icon set and grid place.
    // Null when the spot is not there or there is no topology. The beach, sector and spot
    // objects are not used.
    static std::unique_ptr<TInformazioniTopologia_UnaCella> Risolvi(
        const TTopologia* a_topologia, const TSpiaggia* a_spiaggia, const TSettore* a_settore,
        const TCellaNelSettore* a_cella, const QString& a_spiaggiaId, const QString& a_settoreId,
        const QString& a_cellaId);
    static std::unique_ptr<TInformazioniTopologia_UnaCella> Risolvi(const TTopologia* a_topologia,
                                                                    const QString& a_cellaId);
    static std::unique_ptr<TInformazioniTopologia_UnaCella> Risolvi(const TTopologia* a_topologia,
                                                                    const QString& a_spiaggiaId,
                                                                    const QString& a_cellaId);

    std::unique_ptr<TInformazioniTopologia_UnaCella> DeepClone() const;
    // Every field; a null source empties the texts and zeroes the numbers.
    void DeepCopyFrom(const TInformazioniTopologia_UnaCella* a_source);

    const QString& SpiaggiaId() const { return FSpiaggiaId; }
    const QString& SettoreId() const { return FSettoreId; }
    const QString& CellaId() const { return FCellaId; }
    bool SpiaggiaId_Exists() const { return !FSpiaggiaId.isEmpty(); }
    bool SettoreId_Exists() const { return !FSettoreId.isEmpty(); }
    bool CellaId_Exists() const { return !FCellaId.isEmpty(); }
    // The ProgettoUID of the topology the information was taken from.
    const QString& TopologyId() const { return FTopologyId; }
    const QString& SpotCode() const { return FSpotCode; }
    // The spot's own icon set as stored.
    TIconeArea_Insieme_Enum SpotKind() const { return FSpotKind; }
    const QString& SpotKindAsText() const { return FSpotKindAsText; }
    // Colonna and RigaFisica of the spot.
    int32_t PosX() const { return FPosX; }
    int32_t PosY() const { return FPosY; }

private:
    QString FSpiaggiaId;
    QString FSettoreId;
    QString FCellaId;
    QString FTopologyId;
    QString FSpotCode;
    TIconeArea_Insieme_Enum FSpotKind = 0;
    QString FSpotKindAsText;
    int32_t FPosX = 0;
    int32_t FPosY = 0;
};

// Several spots in insertion order, found by exact (case-sensitive) id; no id twice.
class TInformazioniTopologia_PiuCelle {
public:
    TInformazioniTopologia_PiuCelle();
    ~TInformazioniTopologia_PiuCelle();
    TInformazioniTopologia_PiuCelle(const TInformazioniTopologia_PiuCelle&) = delete;
    TInformazioniTopologia_PiuCelle& operator=(const TInformazioniTopologia_PiuCelle&) = delete;

    void Clear();
    // Resolves and appends the spot; nothing for an empty id, an id held already or a spot the
    // topology does not hold.
    void Add(const TTopologia* a_topologia, const QString& a_cellaId);
    // Add of every id in order (a repeated id is held once).
    void AddArray(const TTopologia* a_topologia, const QStringList& a_cellaIdArray);
    // Clear, then AddArray.
    void Aggiorna(const TTopologia* a_topologia, const QStringList& a_cellaIdArray);
    TInformazioniTopologia_UnaCella* Find(const QString& a_cellaId) const;
    int GetNumeroDiCelle() const { return int(FList.size()); }
    // The first in insertion order, or null.
    TInformazioniTopologia_UnaCella* GetFirst() const;
    // The spots (still owned here) by PosY, then PosX.
    QList<TInformazioniTopologia_UnaCella*> ToArray() const;
    // The distinct non-empty beach ids / spot ids in list order; the caller owns the list.
    std::unique_ptr<TElencoDiIdStringa> To_SpiaggiaId_Array() const;
    std::unique_ptr<TElencoDiIdStringa> To_CellaId_Array() const;
    // The price-list rows of the spots, ascending, repeated rows kept.
    QList<int32_t> GetFile(bool a_usaTabellaFileESettori) const;
    std::unique_ptr<TInformazioniTopologia_PiuCelle> DeepClone() const;
    // Clear, then a copy of every spot of the source in its order.
    void DeepCopyFrom(const TInformazioniTopologia_PiuCelle* a_source);

private:
    void Aggiungi(std::unique_ptr<TInformazioniTopologia_UnaCella> a_cella);

    std::vector<std::unique_ptr<TInformazioniTopologia_UnaCella>> FList;
    QHash<QString, int> FIndice;
};
