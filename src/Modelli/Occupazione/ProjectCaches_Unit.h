#pragma once
// Read-only snapshots of the project's master data with look-ups by id, for the statistics that
// ask about packages, equipment and spots for every booked spot of every day: the topology cache
// of the spots, the package cache with each package's equipment quantities, the equipment cache
// with a long text of quantities, the process-wide cache bundling the three, and the equipment
// cache in name order of the equipment grids. Built once, then only read: safe on any thread.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TElencoDi_Pacchetto;
class TPacchetto;
class TRisorsa;
class TRisorse;
class TTopologia;

class TCellaNelSettore;
class TSettore;
class TSpiaggia;

// Every spot's beach, sector, code, kind and price-list row, every beach's label and ordered
// spots, from the topology as it was when the cache was built. Unknown ids never raise.
class IProjectTopologyModelCache {
public:
    virtual ~IProjectTopologyModelCache();
    // "Codice | Nome" when both are set, else the one set; empty for an unknown beach.
    virtual QString GetBeachCodeAndName(const QString& ABeachId) const = 0;
    virtual QString GetBeachId(const QString& ASpotId) const = 0;
    virtual QString GetSectorId(const QString& ASpotId) const = 0;
    // The code, else the number, else the number in the sector (numbers above 0); empty when unknown.
    virtual QString GetSpotCode(const QString& ASpotId) const = 0;
    // -1 for an unknown spot.
    virtual int32_t GetSpotKind(const QString& ASpotId) const = 0;
    virtual int32_t GetSpotPriceListRow(const QString& ASpotId) const = 0;
    virtual QStringList GetSortedSpotsId(const QString& ABeachId) const = 0;
};

// The building side: one spot at a time. A spot id met a second time is skipped (and logged).
class IProjectTopologyModelCache_Write : public IProjectTopologyModelCache {
public:
    virtual void Add(const TSpiaggia* ABeach, const TSettore* ASector, const TCellaNelSettore* ACell) = 0;
};

struct TProjectTopologyModelCacheFactory {
    TProjectTopologyModelCacheFactory() = delete;
    // Every spot of every sector of every beach, in list order. Raises "Argument is null:
    // Topology." for no topology.
    static std::shared_ptr<const IProjectTopologyModelCache> CreateProjectTopologyModelCache(const TTopologia* ATopologia);
    // An empty one, to be filled through Add.
    static std::shared_ptr<IProjectTopologyModelCache_Write> CreateEmpty(int32_t ACapacity = 0);
};

struct TPacketEquipmentsQtyCacheItem {
    QString EquipmentId;
    int32_t Qty = 0;
};

class IProjectPacketModelsCache {
public:
    virtual ~IProjectPacketModelsCache();
    virtual const TPacchetto* GetPacketModel(const QString& APacketId) const = 0;
    // By beach name, then package name.
    virtual QList<const TPacchetto*> GetPacketsSortedByName() const = 0;
    // (equipment id, quantity) of each resource of the package; empty for an unknown package.
    virtual QList<TPacketEquipmentsQtyCacheItem> GetPacketEquipmentsQty(const QString& APacketId) const = 0;
};

struct TProjectPacketModelsCacheFactory {
    TProjectPacketModelsCacheFactory() = delete;
    // Deep copies; a repeated id raises "Duplicates not allowed".
    static std::shared_ptr<const IProjectPacketModelsCache> CreateProjectPacketModelsCache(const TElencoDi_Pacchetto* APackets);
    static std::shared_ptr<const IProjectPacketModelsCache> CreateProjectPacketModelsCache(const QList<TPacchetto*>& APackets);
};

class IProjectEquipmentsModelCache {
public:
    virtual ~IProjectEquipmentsModelCache();
    virtual const TRisorsa* GetEquipment(const QString& AEquipmentId) const = 0;
    virtual void SortEquipmentsIdByListPriorityToArray(QStringList& AEquipmentIds) const = 0;
    // "2 x Lettino, 1 x Ombrellone" in list priority order; "Error Message" for an unknown id.
    virtual QString GetDisplayTextLong(const QHash<QString, int32_t>* AQty) const = 0;
};

struct TProjectEquipmentsModelCacheFactory {
    TProjectEquipmentsModelCacheFactory() = delete;
    // "Argument is null: ProjectEquipments." for no resources.
    static std::shared_ptr<const IProjectEquipmentsModelCache> CreateEquipmentsModelCache(const TRisorse* AProjectEquipments);
};

class IProjectCache {
public:
    virtual ~IProjectCache();
    virtual void Clear() = 0;
    // All three parts again from the loaded project (its published snapshot).
    virtual void Update() = 0;
    // A missing part rebuilds all three first.
    virtual std::shared_ptr<const IProjectTopologyModelCache> GetTopology() = 0;
    virtual std::shared_ptr<const IProjectPacketModelsCache> GetPackets() = 0;
    virtual std::shared_ptr<const IProjectEquipmentsModelCache> GetEquipments() = 0;
};

// The process-wide project cache (any thread; rebuilds are serialised).
std::shared_ptr<IProjectCache> GetProjectCache();

class IEquipmentCacheItem {
public:
    virtual ~IEquipmentCacheItem();
    virtual QString GetEquipmentId() const = 0;
    virtual QString GetEquipmentName() const = 0;
    virtual int32_t GetInventoryQty() const = 0;
    virtual QString GetImageName() const = 0;
};

class IEquipmentCache {
public:
    virtual ~IEquipmentCache();
    virtual QList<std::shared_ptr<const IEquipmentCacheItem>> GetEquipmentsSortedByName() const = 0;
    [[nodiscard]] virtual bool GetEquipmentName(const QString& AEquipmentId, QString& AName) const = 0;
    [[nodiscard]] virtual bool GetInventoryQty(const QString& AEquipmentId, int32_t& AQty) const = 0;
};

struct TEquipmentCacheFactory {
    TEquipmentCacheFactory() = delete;
    // Items by display name (plural name, else name, else code, else "no-name"); a repeated id
    // raises "Duplicates not allowed".
    static std::shared_ptr<const IEquipmentCache> CreateEquipmentCache(const QList<TRisorsa*>& AEquipments);
};
