/*
 * Builds snapshots of the topology, packages and equipment that can be queried by id without going
 * back to the live model. The factories walk the model and fill the cache objects, with packages
 * and equipment held as clones and the topology as plain values. TProjectCache holds the current
 * three, builds them together when a requested one is absent, and hands out shared pointers, so a
 * reader can go on using its snapshot after Clear or Update. Model changes are not followed until
 * then. The equipment cache sorted by name stands apart: it is made from a given list and belongs
 * to the caller.
 */
#include "ProjectCaches_Unit.h"

#include <QCollator>
#include <algorithm>
#include <mutex>
#include <vector>

#include "Calvexa_Pacchetti_Unit.h"
#include "Calvexa_Risorse_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "TCalvexa_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"

using namespace Qt::StringLiterals;

// The bodies are empty but must exist, because the destructor of a derived class calls that of its
// base.
IProjectTopologyModelCache::~IProjectTopologyModelCache() = default;
IProjectPacketModelsCache::~IProjectPacketModelsCache() = default;
IProjectEquipmentsModelCache::~IProjectEquipmentsModelCache() = default;
IProjectCache::~IProjectCache() = default;
IEquipmentCacheItem::~IEquipmentCacheItem() = default;
IEquipmentCache::~IEquipmentCache() = default;

namespace ProjectCaches_Unit_detail {
// Called by both Add methods and by the TEquipmentCache constructor. It does not return, so the
// code after a call runs for a new id alone.
[[noreturn]] void Duplicate() { throw Exception(u"Duplicates not allowed"_s); }

// ---- topology

struct TSpotInfo {
    QString Code;
    // An unknown spot id yields a default TSpotInfo from QHash::value, so these defaults are what
    // the getters return for it: an empty code and -1 for kind and row.
    int32_t Kind = -1;
    int32_t PriceListRow = -1;
};

// Everything is copied out in the constructor and no pointer into the topology is kept, so the
// topology may change or go away afterwards. The hashes are not modified after construction, which
// lets several threads read them without a lock.
class TProjectTopologyModelCache final : public IProjectTopologyModelCache {
public:
    explicit TProjectTopologyModelCache(const TTopologia* a_topologia) {
        if (!a_topologia || !a_topologia->Spiagge()) return;
        for (const auto& beach : a_topologia->Spiagge()->List()) {
            if (!beach) continue;
            // Stored before the sectors are looked at, so a beach without sectors still has its
            // name and its list of spots.
            FBeachCodeAndName.insert(beach->Id, beach->GetCodiceENome());
            FBeachSortedSpots.insert(beach->Id, beach->GetSpotIds_Sorted());
            if (!beach->Settori()) continue;
            for (const auto& sector : beach->Settori()->ReadOnlyList()) {
                if (!sector || !sector->Celle()) continue;
                for (const auto& cell : sector->Celle()->List()) {
                    if (!cell) continue;
                    TSpotInfo info;
                    // The first usable source gives the code: the spot's own text, then its
                    // number, then its number within the sector. With an empty Codice, Numero 0
                    // and NumeroNelSettore 7 the code is "7"; when none applies it stays empty.
                    if (!cell->Codice.isEmpty()) info.Code = cell->Codice;
                    else if (cell->Numero > 0) info.Code = QString::number(cell->Numero);
                    else if (cell->NumeroNelSettore > 0) info.Code = QString::number(cell->NumeroNelSettore);
                    info.Kind = cell->TipoCella;
                    // This is the row as stored in the spot. TSpot_PriceListRow_Helper differs: it
                    // gives row 1 to any kind that is not an umbrella.
                    info.PriceListRow = cell->FilaPerListino;
                    // insert replaces an existing entry, so a spot id met twice keeps the data of
                    // its last place.
                    FSpots.insert(cell->CellaId, info);
                }
            }
        }
    }
    QString GetBeachCodeAndName(const QString& ABeachId) const override { return FBeachCodeAndName.value(ABeachId); }
    QStringList GetSortedSpotsId(const QString& ABeachId) const override { return FBeachSortedSpots.value(ABeachId); }
    QString GetSpotCode(const QString& ASpotId) const override { return FSpots.value(ASpotId).Code; }
    int32_t GetSpotKind(const QString& ASpotId) const override { return FSpots.value(ASpotId).Kind; }
    int32_t GetSpotPriceListRow(const QString& ASpotId) const override { return FSpots.value(ASpotId).PriceListRow; }

private:
    QHash<QString, QString> FBeachCodeAndName;
    QHash<QString, QStringList> FBeachSortedSpots;
    QHash<QString, TSpotInfo> FSpots;
};

// ---- packages

class TProjectPacketModelsCache final : public IProjectPacketModelsCache {
public:
    // Takes ownership of the clone. The duplicate check comes before anything is stored, so a
    // refused clone is destroyed with the parameter and the cache is unchanged. The raw pointer in
    // the hash stays valid when FOwned grows, since the vector moves the unique_ptr and not the
    // package.
    void Add(std::unique_ptr<TPacchetto> a_copy) {
        const QString id = a_copy->PacchettoId();
        if (FDict_PacketId_PacketModel.contains(id)) Duplicate();
        FDict_PacketId_PacketModel.insert(id, a_copy.get());
        FOwned.push_back(std::move(a_copy));
    }
    const TPacchetto* GetPacketModel(const QString& APacketId) const override {
        return FDict_PacketId_PacketModel.value(APacketId, nullptr);
    }
    // Sorts a fresh list of pointers on each call and leaves FOwned in its order of insertion. The
    // packages still belong to the cache, so the pointers must not outlive it.
    QList<const TPacchetto*> GetPacketsSortedByName() const override {
        QList<TPacchetto*> all;
        for (const auto& p : FOwned) all.append(p.get());
        TElencoDi_Pacchetto::Internal_SortArray(all, TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NomeSpiaggia_e_NomePacchetto);
        return QList<const TPacchetto*>(all.begin(), all.end());
    }
    // Looks for a stored list first and otherwise builds it from the package's resources. The lock
    // is not held while building: two threads may both build the list for the same package, and
    // the later insert replaces the earlier one with equal content, as the packages held here are
    // not changed.
    QList<TPacketEquipmentsQtyCacheItem> GetPacketEquipmentsQty(const QString& APacketId) const override {
        {
            std::lock_guard<std::mutex> lk(FQtyLock);
            const auto it = FDict_PacketId_ArrayOfQty.constFind(APacketId);
            if (it != FDict_PacketId_ArrayOfQty.constEnd()) return it.value();
        }
        const TPacchetto* p = GetPacketModel(APacketId);
        // An unknown id gives an empty list and is not remembered, so the hash does not grow with
        // ids that match no package.
        if (!p) return {};
        QList<TPacketEquipmentsQtyCacheItem> out;
        for (const TPacchetto_Risorsa* r : p->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO))
            if (r) out.append({r->RisorsaId(), r->Qta()});
        std::lock_guard<std::mutex> lk(FQtyLock);
        FDict_PacketId_ArrayOfQty.insert(APacketId, out);
        return out;
    }

private:
    std::vector<std::unique_ptr<TPacchetto>> FOwned;
    QHash<QString, TPacchetto*> FDict_PacketId_PacketModel;
    // Filled on first request; readers on several threads share the cache.
    mutable std::mutex FQtyLock;
    mutable QHash<QString, QList<TPacketEquipmentsQtyCacheItem>> FDict_PacketId_ArrayOfQty;
};

// ---- equipment models

class TProjectEquipmentsModelCache final : public IProjectEquipmentsModelCache {
public:
    void Add(std::unique_ptr<TRisorsa> a_copy) {
        const QString id = a_copy->RisorsaId();
        if (FDict.contains(id)) Duplicate();
        FDict.insert(id, a_copy.get());
        FOwned.push_back(std::move(a_copy));
    }
    const TRisorsa* GetEquipment(const QString& AEquipmentId) const override { return FDict.value(AEquipmentId, nullptr); }
    // Sorts the caller's list in place, looking the priorities up in the cached clones rather than
    // in the live equipment.
    void SortEquipmentsIdByListPriorityToArray(QStringList& AEquipmentIds) const override {
        TRisorse::Sort_Ids_ByListPriorityToArray(AEquipmentIds, &FDict);
    }
    // Joins quantities and names in list priority order. With 2 of "Lettino" ahead of 1 of
    // "Sdraio" the text is "2 x Lettino, 1 x Sdraio". A quantity of 0 is not skipped and appears
    // as "0 x".
    QString GetDisplayTextLong(const QHash<QString, int32_t>* AQty) const override {
        if (!AQty || AQty->isEmpty()) return {};
        QStringList ids = AQty->keys();
        SortEquipmentsIdByListPriorityToArray(ids);
        QStringList parts;
        for (const QString& id : ids) {
            if (id.isEmpty()) continue;
            const TRisorsa* r = GetEquipment(id);
            // An id without a cached model raises instead of being dropped, so the text cannot
            // silently leave out part of the quantities.
            if (!r || !AQty->contains(id)) throw Exception(u"Error Message"_s);
            parts.append(Format(u"%d x %s"_s, {AQty->value(id), r->Nome()}));
        }
        return parts.join(u", "_s);
    }

private:
    std::vector<std::unique_ptr<TRisorsa>> FOwned;
    TDict_ResourceId_Resource FDict;
};

// ---- the process-wide cache

class TProjectCache final : public IProjectCache {
public:
    // Drops this object's references only; a snapshot still held by a reader lives until that
    // reader lets go. The next getter call builds all three again.
    void Clear() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        FTopology.reset();
        FPackets.reset();
        FEquipments.reset();
    }
    void Update() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        // The local shared pointer keeps the data root alive while the three snapshots are built
        // from it.
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        FTopology = TProjectTopologyModelCacheFactory::CreateProjectTopologyModelCache(dati ? dati->Topologia.get() : nullptr);
        FPackets = TProjectPacketModelsCacheFactory::CreateProjectPacketModelsCache(dati ? dati->Pacchetti.get() : nullptr);
        // The equipment factory raises on null, unlike the other two, so missing equipment is
        // given an empty cache here. Leaving the pointer null would make GetEquipments run Update
        // at every call.
        if (dati && dati->Risorse) FEquipments = TProjectEquipmentsModelCacheFactory::CreateEquipmentsModelCache(dati->Risorse.get());
        else FEquipments = std::make_shared<TProjectEquipmentsModelCache>();
    }
    std::shared_ptr<const IProjectTopologyModelCache> GetTopology() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        if (!FTopology) Update();
        return FTopology;
    }
    std::shared_ptr<const IProjectPacketModelsCache> GetPackets() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        if (!FPackets) Update();
        return FPackets;
    }
    std::shared_ptr<const IProjectEquipmentsModelCache> GetEquipments() override {
        std::lock_guard<std::recursive_mutex> lk(FLock);
        if (!FEquipments) Update();
        return FEquipments;
    }

private:
    // Recursive because the getters call Update while already holding it; a plain mutex would lock
    // the thread against itself.
    std::recursive_mutex FLock;
    std::shared_ptr<const IProjectTopologyModelCache> FTopology;
    std::shared_ptr<const IProjectPacketModelsCache> FPackets;
    std::shared_ptr<const IProjectEquipmentsModelCache> FEquipments;
};

// ---- equipment in name order

class TEquipmentCacheItem final : public IEquipmentCacheItem {
public:
    TEquipmentCacheItem(QString a_id, QString a_name, int32_t a_qty, QString a_image)
        : FEquipmentId(std::move(a_id)), FEquipmentName(std::move(a_name)), FInventoryQty(a_qty), FImageName(std::move(a_image)) {}
    QString GetEquipmentId() const override { return FEquipmentId; }
    QString GetEquipmentName() const override { return FEquipmentName; }
    int32_t GetInventoryQty() const override { return FInventoryQty; }
    QString GetImageName() const override { return FImageName; }

private:
    QString FEquipmentId;
    QString FEquipmentName;
    int32_t FInventoryQty;
    QString FImageName;
};

// Keeps the items in the order received and does no sorting itself: the name order comes from
// CreateEquipmentCache.
class TEquipmentCache final : public IEquipmentCache {
public:
    explicit TEquipmentCache(QList<std::shared_ptr<const IEquipmentCacheItem>> a_items) : FItems(std::move(a_items)) {
        // Reads FItems and not a_items, which has already been moved from at this point.
        for (int i = 0; i < FItems.size(); ++i) {
            const QString id = FItems[i]->GetEquipmentId();
            if (FDict_EquipmentId_Index.contains(id)) Duplicate();
            FDict_EquipmentId_Index.insert(id, i);
            FDict_EquipmentId_Name.insert(id, FItems[i]->GetEquipmentName());
            FDict_EquipmentId_InventoryQty.insert(id, FItems[i]->GetInventoryQty());
        }
    }
    QList<std::shared_ptr<const IEquipmentCacheItem>> GetEquipmentsSortedByName() const override { return FItems; }
    // Returns false for an unknown id and then leaves AName as the caller had it; GetInventoryQty
    // treats AQty the same way.
    bool GetEquipmentName(const QString& AEquipmentId, QString& AName) const override {
        const auto it = FDict_EquipmentId_Name.constFind(AEquipmentId);
        if (it == FDict_EquipmentId_Name.constEnd()) return false;
        AName = it.value();
        return true;
    }
    bool GetInventoryQty(const QString& AEquipmentId, int32_t& AQty) const override {
        const auto it = FDict_EquipmentId_InventoryQty.constFind(AEquipmentId);
        if (it == FDict_EquipmentId_InventoryQty.constEnd()) return false;
        AQty = it.value();
        return true;
    }

private:
    QList<std::shared_ptr<const IEquipmentCacheItem>> FItems;
    QHash<QString, int> FDict_EquipmentId_Index;
    QHash<QString, QString> FDict_EquipmentId_Name;
    QHash<QString, int32_t> FDict_EquipmentId_InventoryQty;
};
}  // namespace ProjectCaches_Unit_detail

namespace PC_detail = ProjectCaches_Unit_detail;

std::shared_ptr<const IProjectTopologyModelCache> TProjectTopologyModelCacheFactory::CreateProjectTopologyModelCache(
    const TTopologia* ATopologia) {
    return std::make_shared<PC_detail::TProjectTopologyModelCache>(ATopologia);
}

// A null package list becomes an empty one, so the result is an empty cache and not an error.
std::shared_ptr<const IProjectPacketModelsCache> TProjectPacketModelsCacheFactory::CreateProjectPacketModelsCache(
    const TElencoDi_Pacchetto* APackets) {
    return CreateProjectPacketModelsCache(
        APackets ? APackets->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)
                 : QList<TPacchetto*>());
}

std::shared_ptr<const IProjectPacketModelsCache> TProjectPacketModelsCacheFactory::CreateProjectPacketModelsCache(
    const QList<TPacchetto*>& APackets) {
    auto cache = std::make_shared<PC_detail::TProjectPacketModelsCache>();
    // Null entries are skipped, while two packages with the same id raise from Add and no cache is
    // returned.
    for (const TPacchetto* p : APackets)
        if (p) cache->Add(p->DeepClone());
    return cache;
}

std::shared_ptr<const IProjectEquipmentsModelCache> TProjectEquipmentsModelCacheFactory::CreateEquipmentsModelCache(
    const TRisorse* AProjectEquipments) {
    if (!AProjectEquipments) throw Exception(u"Argument is null: ProjectEquipments."_s);
    auto cache = std::make_shared<PC_detail::TProjectEquipmentsModelCache>();
    for (const TRisorsa* r : AProjectEquipments->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_NON_SPECIFICATO))
        if (r) cache->Add(r->DeepClone());
    return cache;
}

// The static local is initialised once, even when several threads make the first call together, so
// all callers share one cache and its lock.
std::shared_ptr<IProjectCache> GetProjectCache() {
    static const std::shared_ptr<IProjectCache> s_cache = std::make_shared<PC_detail::TProjectCache>();
    return s_cache;
}

std::shared_ptr<const IEquipmentCache> TEquipmentCacheFactory::CreateEquipmentCache(const QList<TRisorsa*>& AEquipments) {
    QList<std::shared_ptr<const IEquipmentCacheItem>> items;
    for (const TRisorsa* r : AEquipments) {
        if (!r) continue;
        // The plural name is preferred, then the name, then the code, so the sort below never
        // meets an empty text.
        QString name = r->NomePlurale();
        if (name.isEmpty()) name = r->Nome();
        if (name.isEmpty()) name = r->Codice();
        if (name.isEmpty()) name = u"no-name"_s;
        items.append(std::make_shared<PC_detail::TEquipmentCacheItem>(r->RisorsaId(), name, r->Quantita(), r->ImageName()));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Collation follows the default locale rather than character codes. The sort is stable, so
    // items whose names compare equal, such as several "no-name" entries, stay in input order. It
    // must come before the cache is constructed, which records each item's position.
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        return collator.compare(a->GetEquipmentName(), b->GetEquipmentName()) < 0;
    });
    return std::make_shared<PC_detail::TEquipmentCache>(std::move(items));
}
